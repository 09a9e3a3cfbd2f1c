// Stand-in for the test centre's Server API: HTTPS on loopback, data in SQLite.
//
//   demo-server --port 8443 --cert server.pem --key server.key [--db demo.db]
//               [--log requests.jsonl] [--fault-key KEY] [--public DIR]
//               [--month YYYY-MM]   (the month to date the seed around; default: now)
//               [--publish-port N --stream-key-file FILE]
//                 (plain HTTP on loopback for the RTMP server's publish check:
//                  a publisher must present exactly the key in FILE as "psk")

#include "routes.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <ctime>
#include <thread>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

int main(int argc, char *argv[])
{
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0) {
            std::cerr << "unexpected argument " << argv[i] << "\n";
            return 2;
        }
        args[argv[i] + 2] = argv[i + 1];
    }
    if (!args.count("port") || !args.count("cert") || !args.count("key")) {
        std::cerr << "usage: demo-server --port N --cert FILE --key FILE [--db FILE] [--log FILE] [--fault-key KEY] [--public DIR] [--month YYYY-MM]\n";
        return 2;
    }
    const int port = std::atoi(args["port"].c_str());

    try {
        Store store(args.count("db") ? args["db"] : "demo.db", args.count("month") ? args["month"] : "");
        Faults faults;
        RequestLog log(args.count("log") ? args["log"] : "");
        Backend backend{store, faults, log, args.count("fault-key") ? args["fault-key"] : "", port,
                        args.count("public") ? args["public"] : ""};

        httplib::SSLServer server(args["cert"].c_str(), args["key"].c_str());
        if (!server.is_valid()) {
            std::cerr << "demo-server: certificate or key could not be loaded\n";
            return 1;
        }
        // Delayed answers hold a worker each, and idle keep-alive connections
        // would too: plenty of workers, and idle connections closed soon.
        server.new_task_queue = [] { return new httplib::ThreadPool(48); };
        server.set_keep_alive_timeout(1);
        addRoutes(server, backend);
        // Every answer carries its time, as real servers' do (clients compare clocks with it).
        server.set_post_routing_handler([](const httplib::Request &, httplib::Response &res) {
            if (!res.has_header("Date"))
                res.set_header("Date", httpDate(std::time(nullptr)));
        });
        // Runs once an answer has been written: "hold" faults wait for it.
        server.set_logger([&faults](const httplib::Request &, const httplib::Response &) { faults.answered(); });
        if (!server.bind_to_port("127.0.0.1", port)) {
            std::cerr << "demo-server: cannot listen on 127.0.0.1:" << port << "\n";
            return 1;
        }
        std::unique_ptr<httplib::Server> publishCheck;
        std::thread publishThread;
        if (args.count("publish-port")) {
            publishCheck = std::make_unique<httplib::Server>();
            std::string key;
            if (args.count("stream-key-file")) {
                std::ifstream in(args["stream-key-file"]);
                std::getline(in, key);
            }
            publishCheck->Post("/rtmp/publish", [key](const httplib::Request &req, httplib::Response &res) {
                const std::string given = req.has_param("psk") ? req.get_param_value("psk") : "";
                const bool ok = !key.empty() && given.size() == key.size()
                                && CRYPTO_memcmp(given.data(), key.data(), key.size()) == 0;
                res.status = ok ? 200 : 403;
                std::cout << "publish " << (ok ? "accepted" : "refused") << ": " << req.get_param_value("name") << std::endl;
            });
            if (!publishCheck->bind_to_port("127.0.0.1", std::atoi(args["publish-port"].c_str()))) {
                std::cerr << "demo-server: cannot listen on the publish port\n";
                return 1;
            }
            publishThread = std::thread([&] { publishCheck->listen_after_bind(); });
        }
        std::cout << "demo-server listening on https://127.0.0.1:" << port << "/" << std::endl;
        server.listen_after_bind();
        if (publishCheck) {
            publishCheck->stop();
            publishThread.join();
        }
    } catch (const std::exception &e) {
        std::cerr << "demo-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
