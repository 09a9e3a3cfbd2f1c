/*
 * Serves the HTTP side of a language-test and ebook back end: accounts, schedules, payments, test
 * sections, scores, a book shop, a gallery and a few pages. Application routes are registered
 * through Router, which logs the request, passes it to the fault switch under a route name and,
 * where a sign-in is needed, turns the bearer token into a User before the handler runs. Handlers
 * read form fields and path captures, work on the one shared Store and mostly answer JSON. Many
 * refusals still carry status 200 and are told apart by "result". The test controls and the
 * mounted picture folders go to the server directly, past Router.
 */
#include "routes.h"

#include "pages.h"
#include "pdfbuku.h"
#include "ujian.h"

#include <nlohmann/json.hpp>

#include <openssl/crypto.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>

using nlohmann::json;
using httplib::Request;
using httplib::Response;

namespace {

void sendJson(Response &res, int status, const json &body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json; charset=utf-8");
}

std::string field(const Request &req, const char *name)
{
    // An absent field and an empty one look the same here. Callers that must tell them apart ask
    // has_param themselves. httplib keeps query and form fields in the same params, so this serves
    // GET and POST alike.
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// Standard Base64 as a form carries it; "" decodes to "" and anything that is
// not Base64 to nothing.
std::optional<std::string> decodeBase64(const std::string &text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (const char c : text) {
        // Padding is just counted here. The test below then refuses any digit that follows it, so
        // "TQ=A" decodes to nothing.
        if (c == '=') {
            ++padding;
            continue;
        }
        // Line breaks inside the text are skipped. A space is not: a "+" that the form sent
        // unescaped arrives as a space and makes the whole text invalid.
        if (c == '\n' || c == '\r')
            continue;
        const size_t value = alphabet.find(c);
        if (value == std::string::npos || padding > 0)
            return std::nullopt;
        // Each character adds 6 bits, and a byte leaves as soon as 8 are waiting. For "TW" the
        // values are 19 and 22: the buffer holds 19 * 64 + 22 = 1238 with 12 bits, so 1238 >> 4 =
        // 77, "M", goes out and 4 bits wait. Older bits shifted off the top of the unsigned buffer
        // were already written.
        buffer = (buffer << 6) | unsigned(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((buffer >> bits) & 0xff);
        }
    }
    // Padding may be missing altogether: "TQ" and "TQ==" both give "M", and the 4 bits left over
    // are dropped. Three or more "=" are refused.
    if (padding > 2)
        return std::nullopt;
    return out;
}

// The client appends paths to a base URL ending in "/", so a path written with
// a leading "/" arrives with two; both forms reach the same route.
std::string pattern(const std::string &path)
{
    // Characters with a meaning in a regular expression get a backslash, so the path matches
    // literally: "a.b" becomes "a\.b". In the replacement text "$&" stands for the character
    // found.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return "/+" + std::regex_replace(Faults::routeKey(path), special, R"(\$&)");
}

bool fromLoopback(const Request &req)
{
    // A comparison of text: any address starting with "127." counts, and for IPv6 exactly "::1".
    return req.remote_addr.rfind("127.", 0) == 0 || req.remote_addr == "::1";
}

bool sameKey(const std::string &given, const std::string &expected)
{
    // An empty expected key matches nothing, not even an empty given one. The sizes must be
    // compared first, since CRYPTO_memcmp reads the same number of bytes from both sides; its
    // running time does not depend on where they differ.
    return !expected.empty() && given.size() == expected.size()
        && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

using Handler = std::function<void(const Request &, Response &)>;

// Debian's compiled cpp-httplib refuses a form body over 8 KB with 413 (its
// limit is built into the library), and a profile photo in Base64 is larger:
// form posts read their body themselves, up to a size of our own.
constexpr size_t kMaxForm = 16 * 1024 * 1024;

// Turns an ordinary handler into one that httplib calls before the body is read. The handler
// behind it sees a request with body and params filled in, as if httplib had parsed the form.
httplib::Server::HandlerWithContentReader readingForm(Handler handler)
{
    return [handler](const Request &req, Response &res, const httplib::ContentReader &read) {
        std::string body;
        const bool whole = read([&body](const char *data, size_t size) {
            // Returning false stops the reading, so at most kMaxForm bytes are kept in memory. A
            // body of exactly 16777216 bytes still passes; one byte more ends in the 413 below.
            if (body.size() + size > kMaxForm)
                return false;
            body.append(data, size);
            return true;
        });
        if (!whole) {
            res.status = 413;
            return;
        }
        // The request is const, so the form goes into a copy. Its body must be set as well as its
        // params, because the log reads the raw body to keep the order of the fields. Query
        // parameters come along with the copy and the form fields join them.
        Request form = req;
        form.body = body;
        if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") == 0)
            httplib::detail::parse_query_text(body, form.params);
        handler(form, res);
    };
}

// The request a route has logged already on this thread: its own 404 must not
// be logged a second time by the error handler.
thread_local const Request *loggedByRoute = nullptr;

// The registered handlers capture `this`, and the Router itself holds just references, so the
// Router, the server and the backend must all outlive the last request.
struct Router {
    httplib::Server &server;
    Backend &backend;

    // A path with a regular expression for its variable part; `route` names it for the fault switch.
    void addPattern(const char *method, const std::string &regex, const std::string &route, Handler handler)
    {
        Handler wrapped = [this, route, handler](const Request &req, Response &res) {
            // Logged before the fault switch gets the request, so the entry is written whatever
            // answer() then does with the response.
            backend.log.record(req, true);
            loggedByRoute = &req;
            backend.faults.answer(route, req, res, handler);
        };
        // The expression goes in unescaped, and httplib matches it against the whole path, so a
        // route for "show/(\d+)" does not catch "show/5/bayar". Any method other than "GET" is
        // registered as POST, with its body read by readingForm.
        if (std::string(method) == "GET")
            server.Get("/+" + regex, wrapped);
        else
            server.Post("/+" + regex, readingForm(wrapped));
    }

    void add(const char *method, const std::string &path, Handler handler)
    {
        // One key serves twice: as the name for the fault switch and, through pattern(), as the
        // path to match. Variable parts do not work here, since pattern() escapes them; they need
        // addPattern.
        const std::string route = Faults::routeKey(path);
        Handler wrapped = [this, route, handler](const Request &req, Response &res) {
            backend.log.record(req, true);
            loggedByRoute = &req;
            backend.faults.answer(route, req, res, handler);
        };
        if (std::string(method) == "GET")
            server.Get(pattern(path), wrapped);
        else
            server.Post(pattern(path), readingForm(wrapped));
    }

    using AuthedHandler = std::function<void(const Request &, Response &, const User &)>;

    // Handlers that need a signed-in candidate; 401 without a valid bearer token.
    void addAuthed(const char *method, const std::string &path, AuthedHandler handler)
    {
        // The token check sits inside the handler that add() wraps, so a request refused with 401
        // has already been logged and has passed through the fault switch.
        add(method, path, authed(handler));
    }
    void addAuthedPattern(const char *method, const std::string &regex, const std::string &route, AuthedHandler handler)
    {
        addPattern(method, regex, route, authed(handler));
    }

    Handler authed(AuthedHandler handler)
    {
        return [this, handler](const Request &req, Response &res) {
            const std::string auth = req.get_header_value("Authorization");
            const std::string prefix = "Bearer ";
            std::optional<User> user;
            // The size test keeps a bare "Bearer " from reaching the store as an empty token. A
            // missing header, another scheme and an unknown token all end in the same 401.
            if (auth.rfind(prefix, 0) == 0 && auth.size() > prefix.size())
                user = backend.store.userForToken(auth.substr(prefix.size()));
            if (!user) {
                sendJson(res, 401, {{"message", "Unauthenticated."}, {"title", "Sesi anda telah berakhir"}});
                return;
            }
            // The User lives just for this call; a handler must not keep the reference beyond it.
            handler(req, res, *user);
        };
    }
};

// Registers the control routes on the server itself and not through Router, so a fault set on a
// route cannot get in the way of "/__fault/clear", and reading the log does not add a line to it.
void addTestControls(httplib::Server &server, Backend &backend)
{
    // Both conditions must hold: a loopback address and the right key. On refusal the 403 is
    // already in `res`, so a caller has nothing to do but return. Each route copies this lambda,
    // which holds just a reference to the backend.
    const auto allowed = [&backend](const Request &req, Response &res) {
        if (fromLoopback(req) && sameKey(req.get_header_value("X-Fault-Key"), backend.faultKey))
            return true;
        sendJson(res, 403, {{"title", "forbidden"}});
        return false;
    };
    server.Post("/__fault", [&backend, allowed](const Request &req, Response &res) {
        if (!allowed(req, res))
            return;
        Fault f;
        f.mode = field(req, "mode");
        // A missing "ms" becomes 0, because atoi of an empty text is 0. For status, times and
        // bytes has_param is asked first, so that leaving them out keeps the values a new Fault
        // starts with.
        f.ms = std::atoi(field(req, "ms").c_str());
        if (req.has_param("status"))
            f.status = std::atoi(field(req, "status").c_str());
        f.body = field(req, "body");
        f.contentType = field(req, "content_type");
        f.location = field(req, "location");
        if (req.has_param("times"))
            f.times = std::atoi(field(req, "times").c_str());
        if (req.has_param("bytes"))
            f.bytes = std::atoll(field(req, "bytes").c_str());
        backend.faults.set(field(req, "route"), f);
        sendJson(res, 200, {{"result", "success"}});
    });
    server.Post("/__fault/clear", [&backend, allowed](const Request &req, Response &res) {
        if (!allowed(req, res))
            return;
        backend.faults.clear();
        sendJson(res, 200, {{"result", "success"}});
    });
    server.Get("/__ledger", [&backend, allowed](const Request &req, Response &res) {
        if (!allowed(req, res))
            return;
        sendJson(res, 200, backend.store.ledger());
    });
    // A section's document with no answers, for pictures of the exam screen.
    server.Get(R"(/__dokumen/(\d))", [&backend, allowed](const Request &req, Response &res) {
        if (!allowed(req, res))
            return;
        // The route takes a single digit, so stoi gets 0 to 9 and cannot overflow. The test below
        // then keeps the index inside the list of sections before dokumen() uses it.
        const int urutan = std::stoi(req.matches[1]);
        if (urutan >= int(ujian::seksi().size())) {
            res.status = 404;
            return;
        }
        sendJson(res, 200, ujian::dokumen(urutan, field(req, "streaming") == "y", {}));
    });
    server.Get("/__log", [&backend, allowed](const Request &req, Response &res) {
        if (!allowed(req, res))
            return;
        res.set_content(backend.log.contents(), "application/x-ndjson; charset=utf-8");
    });
}

} // namespace

// Call this with the backend's port, publicDir and faultKey already set. The `root` address, the
// picture folders and the presence of the test controls are settled here; a later change reaches
// just those handlers that read the backend at request time.
void addRoutes(httplib::Server &server, Backend &backend)
{
    auto *router = new Router{server, backend}; // lives as long as the server
    Store &store = backend.store;

    router->add("POST", "api/auth/login", [&store](const Request &req, Response &res) {
        const std::string email = field(req, "email");
        const std::string password = field(req, "password");
        // Login answers with real HTTP status codes, 422 for a missing field and 401 for a
        // refusal, while registration below answers 200 and puts "salah" in "result".
        if (email.empty() || password.empty()) {
            sendJson(res, 422, {{"title", "Email dan password wajib diisi"}});
            return;
        }
        const auto token = store.login(email, password);
        if (!token) {
            sendJson(res, 401, {{"title", "Email atau password salah"}});
            return;
        }
        sendJson(res, 200, {{"result", "success"}, {"title", "Login berhasil"}, {"meta", {{"token", *token}}}});
    });

    router->add("POST", "api/auth/register", [&store](const Request &req, Response &res) {
        User u;
        u.nama = field(req, "name");
        u.email = field(req, "email");
        u.hp = field(req, "hp");
        const std::string jk = field(req, "jk");
        // Anything but "1" or "0", a missing field included, is stored as -1. It is not counted as
        // an error, so a registration without jk goes through.
        u.jk = jk == "1" ? 1 : jk == "0" ? 0 : -1;
        const std::string password = field(req, "password");

        // Errors are collected by field name and not returned at the first one, so a client can
        // mark all wrong fields at once.
        json errors = json::object();
        if (u.nama.empty())
            errors["name"] = "Nama wajib diisi";
        static const std::regex emailShape(R"([^@\s]+@[^@\s]+\.[^@\s]+)");
        if (!std::regex_match(u.email, emailShape))
            errors["email"] = "Format email tidak valid";
        else if (store.emailTaken(u.email))
            errors["email"] = "Email sudah terdaftar";
        // size() counts bytes, so a character that takes two bytes in UTF-8 counts twice towards
        // the 6.
        if (password.size() < 6)
            errors["password"] = "Kata sandi minimal 6 karakter";
        // A leading 0 and 8 to 13 more digits, 9 to 14 in total. A number starting with "+" or
        // containing spaces or dashes is refused.
        static const std::regex phoneShape(R"(0[0-9]{8,13})");
        if (!std::regex_match(u.hp, phoneShape))
            errors["hp"] = "Nomor HP tidak valid";
        if (!errors.empty()) {
            // "title" is an object of messages here, while in the success answer below it is plain
            // text.
            sendJson(res, 200, {{"result", "salah"}, {"title", errors}});
            return;
        }
        const std::string token = store.registerUser(u, password);
        // The token stands at the top level here; login puts it inside "meta".
        sendJson(res, 200, {{"result", "success"}, {"title", "Pendaftaran berhasil"}, {"token", token}});
    });

    router->add("GET", "api/kontak", [&backend](const Request &, Response &res) {
        sendJson(res, 200,
                 {{"result", "success"}, {"kontak", "https://127.0.0.1:" + std::to_string(backend.port) + "/kontak"}});
    });

    router->addAuthed("GET", "api/user/profile", [&backend](const Request &, Response &res, const User &u) {
        // Three cases for the photo: none stored gives the default picture, a value starting with
        // "storage/" is a path on this server and gets `root` in front, and anything else is sent
        // unchanged.
        const std::string root = "https://127.0.0.1:" + std::to_string(backend.port) + "/";
        // An uploaded photo is served by this server, under its own address per upload.
        const std::string photo = u.photo.empty()                 ? root + "assets/assets/images/photo_user_default.png"
                                  : u.photo.rfind("storage/", 0) == 0 ? root + u.photo
                                                                     : u.photo;
        sendJson(res, 200,
                 {{"result", "success"},
                  {"data",
                   {{"id", u.id}, {"nama", u.nama}, {"email", u.email}, {"alamat", u.alamat},
                    {"terdaftar", u.terdaftar}, {"photo", photo}}}});
    });

    router->addAuthed("GET", "api/riwayatpembayaran/", [&store](const Request &, Response &res, const User &u) {
        sendJson(res, 200, {{"result", "success"}, {"RiwayatPengisianVantro", store.payments(u.id)}});
    });

    router->addAuthed("GET", "/api/user/profilefull", [&store](const Request &, Response &res, const User &u) {
        sendJson(res, 200, {{"result", "success"}, {"title", store.profileFull(u.id)}});
    });

    router->addAuthed("POST", "/api/user/updateprofil", [&store](const Request &req, Response &res, const User &u) {
        Store::ProfileForm form;
        form.nama = field(req, "name");
        form.hp = field(req, "hp");
        form.hpo = field(req, "hpo");
        form.alamat = field(req, "alamat");
        form.tempatl = field(req, "tempatl");
        form.tanggall = field(req, "tanggall");
        const std::string jk = field(req, "jk");
        // An unknown jk becomes 2 here, not the -1 that registration stores.
        form.jk = jk == "1" ? 1 : jk == "0" ? 0 : 2;
        // A form without "image" decodes to an empty string, which is not a failure: the update
        // goes on with an empty form.photo. Text that is not Base64 is refused here, before the
        // store is touched, so no other field changes either.
        const std::optional<std::string> photo = decodeBase64(field(req, "image"));
        if (!photo) {
            sendJson(res, 200, {{"result", "error"}, {"title", "Foto tidak dapat dibaca"}});
            return;
        }
        form.photo = *photo;
        store.updateProfile(u.id, form);
        sendJson(res, 200, {{"result", "success"}, {"title", "Profil berhasil diubah"}});
    });

    router->addAuthed("POST", "/api/user/gantisandi", [&store](const Request &req, Response &res, const User &u) {
        const std::string password = field(req, "password");
        std::string error;
        // The order matters: changePassword is the step that changes something, so it comes last
        // and runs just when the new password is long enough and repeated correctly. Its false is
        // reported as a wrong old password.
        if (password.size() < 6)
            error = "Password baru minimal 6 karakter";
        else if (password != field(req, "password_confirmation"))
            error = "Konfirmasi password tidak sama";
        else if (!store.changePassword(u.id, field(req, "old_password"), password))
            error = "Password lama salah";
        if (!error.empty())
            sendJson(res, 200, {{"result", "error"}, {"title", error}});
        else
            sendJson(res, 200, {{"result", "success"}, {"title", "Password berhasil diubah"}});
    });

    router->addPattern("GET", R"(storage/profil/(\d+)/(\d+))", "storage/profil/*",
                       [&store](const Request &req, Response &res) {
                           // The first number alone, the user's id, finds the photo. The second
                           // has to be there for the route to match but is not looked at. No token
                           // is asked for, so a plain image request works.
                           const auto bytes = store.photo(std::stoll(req.matches[1]));
                           if (!bytes) {
                               res.status = 404;
                               return;
                           }
                           // JPEG data starts with the bytes ff d8; everything else is labelled
                           // PNG. The size test comes first so that both bytes exist when they are
                           // read.
                           const bool jpeg = bytes->size() > 2 && (*bytes)[0] == '\xff' && (*bytes)[1] == '\xd8';
                           res.set_content(*bytes, jpeg ? "image/jpeg" : "image/png");
                       });

    // Handlers that need this address capture a copy, since the variable is gone once addRoutes
    // returns, long before the last request.
    const std::string root = "https://127.0.0.1:" + std::to_string(backend.port) + "/";
    router->addAuthed("GET", "/api/banner", [&store, root](const Request &, Response &res, const User &) {
        json list = store.banners();
        // Stored picture and link paths are relative and become full addresses here. An empty link
        // stays empty; with `root` in front it would turn into a link to the server's front page.
        for (json &b : list) {
            b["thumbnail"] = root + b["thumbnail"].get<std::string>();
            const std::string link = b["url_link"].get<std::string>();
            if (!link.empty())
                b["url_link"] = root + link;
        }
        sendJson(res, 200, {{"result", "success"}, {"Banner", list}});
    });
    // This route and the next do the same work but differ in the form field they read, "token"
    // here and "firebasetoken" there. The label passed to the store keeps the two sources apart.
    router->addAuthed("POST", "api/firebasetoken", [&store](const Request &req, Response &res, const User &u) {
        store.recordPushToken(u.id, "firebasetoken", field(req, "token"));
        sendJson(res, 200, {{"result", "success"}});
    });
    router->addAuthed("POST", "/api/firebase", [&store](const Request &req, Response &res, const User &u) {
        store.recordPushToken(u.id, "firebase", field(req, "firebasetoken"));
        sendJson(res, 200, {{"result", "success"}});
    });
    router->addAuthed("GET", "api/ujian/jadwal/", [&store](const Request &, Response &res, const User &u) {
        sendJson(res, 200, {{"result", "success"}, {"data", store.schedules(u.id, 0, 0)}});
    });
    router->addAuthedPattern("GET", R"(api/ujian/jadwal/(\d+)/(\d+))", "api/ujian/jadwal/*",
                             [&store](const Request &req, Response &res, const User &u) {
                                 // The first capture is the year and the second the month. The
                                 // route without captures above passes 0 for both.
                                 const int year = std::stoi(req.matches[1]);
                                 const int month = std::stoi(req.matches[2]);
                                 sendJson(res, 200, {{"result", "success"}, {"data", store.schedules(u.id, year, month)}});
                             });
    router->addAuthed("GET", "api/ujian/promo/", [&store](const Request &, Response &res, const User &u) {
        // The store's JSON goes out as it is, without the "result" wrapper that the neighbouring
        // routes use.
        res.set_content(store.promotions(u.id).dump(), "application/json; charset=utf-8");
    });
    router->addAuthedPattern("GET", R"(api/onlineclass/jadwal/(\d+)/(\d+))", "api/onlineclass/jadwal/*",
                             [&store, root](const Request &req, Response &res, const User &) {
                                 json list = store.classes(std::stoi(req.matches[1]), std::stoi(req.matches[2]));
                                 for (json &c : list) {
                                     const std::string t = c["thumbnail"];
                                     if (!t.empty())
                                         c["thumbnail"] = root + t;
                                 }
                                 sendJson(res, 200, {{"result", "success"}, {"OnlineClass", list}});
                             });
    router->addAuthedPattern("GET", R"(api/onlineclass/detail/(\d+))", "api/onlineclass/detail/*",
                             [&store, root](const Request &req, Response &res, const User &) {
                                 auto c = store.classDetail(std::stoll(req.matches[1]));
                                 if (!c) {
                                     sendJson(res, 200, {{"result", "error"}, {"title", "Kelas tidak ditemukan"}});
                                     return;
                                 }
                                 // A reference into the local result, so the edits below change
                                 // what is sent. "result" is added beside "OnlineClass" and
                                 // "OnlineClassImage", because those keys already stand at the top
                                 // level of the answer.
                                 json &detail = *c;
                                 detail["OnlineClass"]["hubungi"] = root + detail["OnlineClass"]["hubungi"].get<std::string>();
                                 for (json &p : detail["OnlineClassImage"]) {
                                     const std::string g = p["gambar"];
                                     // An entry without a picture keeps its empty text and does
                                     // not become an address that leads nowhere useful.
                                     if (!g.empty())
                                         p["gambar"] = root + g;
                                 }
                                 detail["result"] = "success";
                                 sendJson(res, 200, detail);
                             });
    router->addPattern("GET", R"(storage/onlineclassowner/(\d+))", "storage/onlineclassowner/*",
                       [&store, &backend](const Request &req, Response &res) {
                           const auto c = store.classDetail(std::stoll(req.matches[1]));
                           // The picture is the same file for all classes; the id just decides
                           // whether there is one to show.
                           std::ifstream file(backend.publicDir + "/storage/tentor.png", std::ios::binary);
                           // `!c` must stay first, because the next term reads through it. An
                           // unknown class, a class whose "image" is false and a missing file all
                           // give the same 404.
                           if (!c || !(*c)["OnlineClass"]["image"].get<bool>() || !file) {
                               res.status = 404;
                               return;
                           }
                           std::stringstream bytes;
                           bytes << file.rdbuf();
                           res.set_content(bytes.str(), "image/png");
                       });
    router->addAuthedPattern("GET", R"(api/ujian/detailjadwal/(\d+))", "api/ujian/detailjadwal/*",
                             [&store](const Request &req, Response &res, const User &u) {
                                 const auto j = store.schedule(u.id, std::stoll(req.matches[1]));
                                 if (!j)
                                     sendJson(res, 200, {{"result", "error"}, {"title", "Jadwal tidak ditemukan"}});
                                 else
                                     sendJson(res, 200, {{"result", "success"}, {"Ujian", *j}});
                             });
    router->addAuthedPattern("GET", R"(api/ujian/bayar/(\d+))", "api/ujian/bayar/*",
                             [&store](const Request &req, Response &res, const User &u) {
                                 // "cash" is the one accepted method. Although this is a GET, it
                                 // changes state: enrol() signs the candidate up and its answer
                                 // goes out unchanged.
                                 if (field(req, "method") != "cash") {
                                     sendJson(res, 200, {{"result", "error"}, {"title", "Metode pembayaran tidak dikenal"}});
                                     return;
                                 }
                                 sendJson(res, 200, store.enrol(u.id, std::stoll(req.matches[1])));
                             });
    // The payment page: the candidate's token is part of its address.
    const auto paymentPage = [&store](const Request &req, Response &res) {
        // Capture 1 is the token and capture 2 the payment id, so both routes that use this
        // handler must keep that order.
        const auto user = store.userForToken(req.matches[1]);
        const std::string paymentId = req.matches[2];
        // The payment is looked up under the token's own user. An id that belongs to another
        // candidate therefore ends in the same 404 as an unknown token.
        const auto p = user ? store.payment(user->id, paymentId) : std::nullopt;
        if (!p) {
            res.status = 404;
            res.set_content(pages::pembayaran({}, paymentId, false), "text/html; charset=utf-8");
            return;
        }
        // A GET just shows the state, a POST pays. pay() stands left of `||` so that it runs in
        // any case, and `paid` on the right keeps the page showing a paid bill when a second POST
        // makes pay() return false.
        bool paid = (*p)["status"] == "lunas";
        if (req.method == "POST")
            paid = store.pay(user->id, paymentId) || paid;
        res.set_content(pages::pembayaran(*p, paymentId, paid), "text/html; charset=utf-8");
    };
    // Both methods share one fault name, so a fault set on "webapi/bayar" applies to showing the
    // page and to paying.
    router->addPattern("GET", R"(webapi/user/vantro/bayar/([0-9a-f]+)/buka/([A-Za-z0-9-]+))", "webapi/bayar", paymentPage);
    router->addPattern("POST", R"(webapi/user/vantro/bayar/([0-9a-f]+)/buka/([A-Za-z0-9-]+))", "webapi/bayar", paymentPage);

    // Test sections: the next section of a paid test, one answer at a time, the end of a section.
    router->addAuthedPattern("GET", R"(api/ujian/buka/(\d+))", "api/ujian/buka/*",
                             [&store](const Request &req, Response &res, const User &u) {
                                 const long long id = std::stoll(req.matches[1]);
                                 if (!store.enrolled(u.id, id)) {
                                     sendJson(res, 200, {{"result", "error"}, {"title", "Anda belum terdaftar pada tes ini"}});
                                     return;
                                 }
                                 const std::vector<long long> done = store.finishedSections(u.id, id);
                                 const auto &all = ujian::seksi();
                                 // Sends the first section, in the order of ujian::seksi(), that
                                 // is not yet finished. With the first section done, i = 0 is
                                 // skipped and section 1 goes out. dokumen() takes this position,
                                 // not the category id held in all[i], and gets the answers given
                                 // so far along with it.
                                 for (size_t i = 0; i < all.size(); ++i) {
                                     if (std::find(done.begin(), done.end(), all[i]) != done.end())
                                         continue;
                                     sendJson(res, 200, ujian::dokumen(int(i), store.videoRequired(id), store.answers(u.id, id)));
                                     return;
                                 }
                                 sendJson(res, 200, {{"result", "sudah"}, {"title", "Semua section sudah dikerjakan"}});
                             });
    router->addAuthedPattern("GET", R"(api/ujian/jawab/(\d+)/(\d+)/(\d+)/(\d+)/(\d+))", "api/ujian/jawab/*",
                             [&store](const Request &req, Response &res, const User &u) {
                                 const long long id = std::stoll(req.matches[1]);
                                 const long long cat = std::stoll(req.matches[2]);
                                 const long long qc = std::stoll(req.matches[3]);
                                 const long long soal = std::stoll(req.matches[4]);
                                 const long long jawaban = std::stoll(req.matches[5]);
                                 const auto done = store.finishedSections(u.id, id);
                                 // An answer is refused when the candidate is not enrolled, when
                                 // the four numbers do not fit together or when the section is
                                 // finished, which freezes its answers. `qc` is needed for this
                                 // check but is not stored.
                                 if (!store.enrolled(u.id, id) || !ujian::jawabanSah(cat, qc, soal, jawaban)
                                     || std::find(done.begin(), done.end(), cat) != done.end()) {
                                     sendJson(res, 200, {{"result", "gagal"}, {"title", "Jawaban tidak dapat disimpan"}});
                                     return;
                                 }
                                 store.recordAnswer(u.id, id, cat, soal, jawaban);
                                 sendJson(res, 200, {{"result", "success"}});
                             });
    router->addAuthedPattern("GET", R"(api/ujian/simpan/(\d+)/(\d+)/(\d+)/20)", "api/ujian/simpan/*",
                             [&store](const Request &req, Response &res, const User &u) {
                                 // The first two numbers are used; the third just has to be
                                 // present, and the path must end in "20" to reach this route.
                                 const long long id = std::stoll(req.matches[1]);
                                 const long long cat = std::stoll(req.matches[2]);
                                 // A section with no questions is treated as one that does not
                                 // exist.
                                 if (!store.enrolled(u.id, id) || ujian::jumlahSoal(cat) == 0) {
                                     sendJson(res, 200, {{"result", "gagal"}, {"title", "Section tidak ditemukan"}});
                                     return;
                                 }
                                 // From here on "buka" passes over this section and "jawab"
                                 // refuses answers for it.
                                 store.finishSection(u.id, id, cat);
                                 sendJson(res, 200, {{"result", "success"}});
                             });
    router->addAuthed("GET", "api/ujian/histori", [&store](const Request &, Response &res, const User &u) {
        // The whole history goes out as one page, so "last_page" is fixed at 1.
        sendJson(res, 200, {{"result", "success"}, {"exams", {{"data", store.history(u.id)}, {"last_page", 1}}}});
    });
    // Scores from the answer ledger; "belum" before any section is finished.
    const auto hasil = [&store](long long userId, long long id) {
        // Results follow the order of ujian::seksi(), not the order in which sections were
        // finished. Unfinished sections have no entry, so an empty list tells both callers that
        // there is nothing to score yet.
        std::vector<ujian::Hasil> list;
        const auto done = store.finishedSections(userId, id);
        const auto answers = store.answers(userId, id);
        for (const long long cat : ujian::seksi())
            if (std::find(done.begin(), done.end(), cat) != done.end())
                list.push_back(ujian::nilai(cat, answers));
        return list;
    };
    router->addAuthedPattern("GET", R"(api/ujian/nilai/(\d+))", "api/ujian/nilai/*",
                             [&store, hasil](const Request &req, Response &res, const User &u) {
                                 const long long id = std::stoll(req.matches[1]);
                                 if (!store.enrolled(u.id, id)) {
                                     sendJson(res, 200, {{"result", "error"}, {"title", "Tes tidak ditemukan"}});
                                     return;
                                 }
                                 const auto list = hasil(u.id, id);
                                 if (list.empty()) {
                                     sendJson(res, 200, {{"result", "belum"}});
                                     return;
                                 }
                                 nlohmann::json nilai = nlohmann::json::array();
                                 for (const auto &h : list)
                                     nilai.push_back({{"category_name", h.nama}, {"jawab", h.jawab}, {"dilewati", h.dilewati},
                                                      {"benar", h.benar}, {"salah", h.salah}});
                                 // The total covers finished sections only, since `list` holds no
                                 // others. It is sent as text, not as a number. The pass mark is
                                 // included: 450 gives "lulus", 449 gives "tidak".
                                 const int total = ujian::total(list);
                                 sendJson(res, 200, {{"result", "success"}, {"total_nilai", std::to_string(total)},
                                                     {"package", {{"package_name", store.scheduleName(id)}}},
                                                     {"lulus", total >= 450 ? "lulus" : "tidak"}, {"nilai", nilai}});
                             });
    // The certificate, opened in the browser: the token in the path stands for the session.
    router->addPattern("GET", R"(api/ujian/sertifikat/(\d+)/([0-9a-f]+)/print)", "api/ujian/sertifikat/*",
                       [&store, hasil](const Request &req, Response &res) {
                           const long long id = std::stoll(req.matches[1]);
                           const auto user = store.userForToken(req.matches[2]);
                           // hasil() runs just for a known user. An unknown token and a test
                           // without a finished section both lead to the same 404 page, which has
                           // "-" for name and score and no rows.
                           const auto list = user ? hasil(user->id, id) : std::vector<ujian::Hasil>{};
                           if (!user || list.empty()) {
                               res.status = 404;
                               res.set_content(pages::sertifikat("-", "Sertifikat tidak ditemukan", "-", {}),
                                               "text/html; charset=utf-8");
                               return;
                           }
                           std::vector<std::pair<std::string, std::string>> rows;
                           // One row per finished section, with right answers over questions: 30
                           // right out of 40 reads "30/40".
                           for (const auto &h : list)
                               rows.emplace_back(h.nama, std::to_string(h.benar) + "/" + std::to_string(h.jumlah));
                           res.set_content(pages::sertifikat(user->nama, store.scheduleName(id),
                                                             std::to_string(ujian::total(list)), rows),
                                           "text/html; charset=utf-8");
                       });

    // The ebook shop: categories, all books (a page object) and the recommended ones (a bare list),
    // one book's page, its purchase and its PDF.
    enum class Beli { Langsung, Menunggu, Ditolak, Lain, Sudah };
    // `beli` decides what the purchase route does with a book not yet owned: Langsung buys at
    // once, Menunggu goes to pending, Ditolak is refused with a reason, Lain answers a bare
    // "gagal", and Sudah buys but still reports "sudah". It has no effect on a free book, which
    // counts as owned before `beli` is looked at.
    struct Buku {
        int id, kategori;
        // Never null, since the code reads the first character to test them; an empty text means
        // the book has none.
        const char *nama, *author;
        int biaya;
        double rating;
        bool populer;
        // Zero marks the damaged file: the download route then sends text and makes no PDF.
        int halaman;
        double lebar, tinggi; // page size in points
        Beli beli;            // what buying it answers
        int unduhan;
    };
    // Static, so the handlers can use the table without capturing it, and the pointers that
    // cariBuku returns stay valid after addRoutes has returned.
    static const Buku buku[] = {
        {1, 1, "Strategi Jitu TOEFL Listening", "Rina Kartika", 45000, 4.5, true, 24, 420, 595, Beli::Menunggu, 1520},
        {2, 1, "Latihan Structure 500 Soal", "Budi Santoso", 35000, 4, false, 120, 595, 842, Beli::Langsung, 860},
        {3, 1, "Reading Comprehension Lengkap", "Tim ZEVA", 0, 3.5, true, 320, 595, 842, Beli::Langsung, 4210},
        {4, 2, "IELTS Writing Task 1 dan 2", "Sarah Whitfield", 60000, 5, true, 1, 360, 240, Beli::Langsung, 310},
        {5, 2, "Kosakata Akademik Inggris", "Dewi Lestari", 25000, 3, false, 60, 420, 595, Beli::Ditolak, 95},
        {6, 3, "Kanji Dasar JLPT N5", "Hiroshi Tanaka", 30000, 4, false, 48, 420, 595, Beli::Sudah, 240},
        {7, 3, "Tata Bahasa Jepang N4", "Hiroshi Tanaka", 40000, 2.5, true, 36, 420, 595, Beli::Lain, 130},
        {8, 1, "", "", 15000, 3, false, 0, 0, 0, Beli::Langsung, 12}, // no title, no author, a damaged file
    };
    struct Kategori {
        int id;
        const char *judul;
    };
    // Category 4 covers two edge cases at once: it has no title, and no book belongs to it, so its
    // list of books comes back empty.
    static const Kategori kategori[] = {{1, "TOEFL"}, {2, "IELTS"}, {3, "JLPT"}, {4, ""}};
    const auto bukuJson = [root](const Buku &b) {
        json item = {{"id", b.id}, {"thumbnail", root + "banner/banner-ebook.png"}, {"biaya", b.biaya}, {"rating", b.rating}};
        // A book without a title is sent without the key, not with an empty text. The same is done
        // for authors and for category and gallery titles.
        if (*b.nama)
            item["nama"] = b.nama;
        return item;
    };
    const auto pilih = [bukuJson](const Request &req, bool populer) {
        // A missing or non-numeric "kategori" becomes 0, which lets all categories through. With
        // kategori=1 the full list holds books 1, 2, 3 and 8, and the recommended one just 1 and
        // 3.
        const int k = req.has_param("kategori") ? std::atoi(req.get_param_value("kategori").c_str()) : 0;
        json list = json::array();
        for (const Buku &b : buku)
            if ((!populer || b.populer) && (k == 0 || b.kategori == k))
                list.push_back(bukuJson(b));
        return list;
    };
    router->addAuthed("GET", "api/page/ebook/show-all", [pilih](const Request &req, Response &res, const User &) {
        sendJson(res, 200, {{"result", "success"}, {"data", {{"current_page", 1}, {"last_page", 1}, {"data", pilih(req, false)}}}});
    });
    router->addAuthed("GET", "api/page/ebook/show-all-populer", [pilih](const Request &req, Response &res, const User &) {
        sendJson(res, 200, {{"result", "success"}, {"data", pilih(req, true)}});
    });
    router->addAuthed("GET", "api/page/ebook/kategori", [root](const Request &, Response &res, const User &) {
        json list = json::array();
        for (const Kategori &k : kategori) {
            // Three pictures are shared in turn: ids 1, 2, 3 and 4 get pictures 1, 2, 3 and 1.
            json item = {{"id", k.id}, {"thumbnail", root + "kelas/kelas-" + std::to_string(1 + (k.id - 1) % 3) + ".png"}};
            if (*k.judul)
                item["judul"] = k.judul;
            list.push_back(item);
        }
        sendJson(res, 200, {{"result", "success"}, {"data", list}});
    });
    const auto cariBuku = [](const Request &req) -> const Buku * {
        // Reads the first capture, so a route that uses this must have the book's id as its first
        // group. An unknown id gives a null pointer, which callers test before anything else.
        const int id = std::atoi(std::string(req.matches[1]).c_str());
        for (const Buku &b : buku)
            if (b.id == id)
                return &b;
        return nullptr;
    };
    const auto dimiliki = [&store](const User &u, const Buku &b) {
        // A free book is owned without asking the store. For the rest the status must be "lunas";
        // a pending purchase does not count.
        return b.biaya == 0 || store.ebookStatus(u.id, b.id) == "lunas";
    };
    router->addAuthedPattern("GET", R"(api/page/ebook/show/(\d+))", "api/page/ebook/show/*",
                             [root, cariBuku, dimiliki](const Request &req, Response &res, const User &u) {
        const Buku *b = cariBuku(req);
        if (!b) {
            sendJson(res, 200, {{"result", "error"}, {"title", "E-Book tidak ditemukan"}});
            return;
        }
        // Book 8 has no title, so its description says "Buku ini" where others show the name.
        json data = {{"id", b->id}, {"thumbnail", root + "banner/banner-ebook.png"}, {"jumlah_download", b->unduhan},
                     {"harga", b->biaya}, {"rating", b->rating},
                     {"deskripsi", std::string("<p>Buku <b>") + (*b->nama ? b->nama : "ini")
                                       + "</b> membahas materi tes langkah demi langkah, lengkap dengan contoh soal"
                                         " dan pembahasannya.</p><ul><li>" + std::to_string(b->halaman)
                                       + " halaman materi dan latihan</li><li>Kunci jawaban di setiap bab</li>"
                                         "<li>Tips mengatur waktu saat tes</li></ul>"}};
        if (*b->nama)
            data["nama"] = b->nama;
        if (*b->author)
            data["author"] = b->author;
        // "dibeli" comes in several JSON types: 1.0 for a free book, the number 1 for a bought
        // one, the text "1" for book 6 and 0 otherwise. The order matters: dimiliki() is true for
        // free books too, so they must be caught first, and book 6 changes from text to number
        // once its status is "lunas".
        if (b->biaya == 0)
            data["dibeli"] = 1.0; // a free book, owned by everyone
        else if (dimiliki(u, *b))
            data["dibeli"] = 1;
        else if (b->beli == Beli::Sudah)
            data["dibeli"] = "1"; // text, as an older back end sent it: not a purchase
        else
            data["dibeli"] = 0;
        sendJson(res, 200, {{"result", "success"}, {"data", data}});
    });
    router->addAuthedPattern("GET", R"(api/page/ebook/show/(\d+)/bayar)", "api/page/ebook/show/*/bayar",
                             [&store, cariBuku, dimiliki](const Request &req, Response &res, const User &u) {
        const Buku *b = cariBuku(req);
        if (!b) {
            sendJson(res, 200, {{"result", "error"}, {"title", "E-Book tidak ditemukan"}});
            return;
        }
        const std::string nama = *b->nama ? b->nama : "E Book";
        // Ownership is tested first, so a free or paid book is never bought again. A purchase
        // already pending comes next and stays pending whatever `beli` says.
        if (dimiliki(u, *b)) {
            sendJson(res, 200, {{"result", "sudah"}, {"title", "E-Book sudah dibeli"}});
        } else if (store.ebookStatus(u.id, b->id) == "pending" || b->beli == Beli::Menunggu) {
            // The text that beliEbook returns is the answer's title. The last argument is false
            // here and true in the direct purchase below.
            sendJson(res, 200, {{"result", "pending"}, {"title", store.beliEbook(u.id, b->id, nama, b->biaya, false)}});
        } else if (b->beli == Beli::Ditolak) {
            sendJson(res, 200, {{"result", "error"}, {"title", "Pembelian ebook ini sedang ditutup"}});
        } else if (b->beli == Beli::Lain) {
            sendJson(res, 200, {{"result", "gagal"}});
        } else {
            store.beliEbook(u.id, b->id, nama, b->biaya, true);
            // For book 6 the purchase has gone through although "result" says "sudah"; just the
            // title tells it from the answer for a book owned before.
            sendJson(res, 200, {{"result", b->beli == Beli::Sudah ? "sudah" : "success"}, {"title", "Pembelian berhasil"}});
        }
    });
    router->addAuthedPattern("GET", R"(api/download/bank_soal/(\d+))", "api/download/bank_soal/*",
                             [cariBuku, dimiliki](const Request &req, Response &res, const User &u) {
        const Buku *b = cariBuku(req);
        if (!b) {
            // A download is a file and not a JSON answer, so refusals carry a real 404 or 403
            // here, where the other shop routes send 200 with an error in "result".
            sendJson(res, 404, {{"result", "error"}, {"title", "E-Book tidak ditemukan"}});
            return;
        }
        if (!dimiliki(u, *b)) {
            sendJson(res, 403, {{"result", "error"}, {"title", "Konten belum dibeli"}});
            return;
        }
        // A book of zero pages is answered here with text under the PDF type, so buat() is never
        // called with a page count of 0.
        if (b->halaman == 0) {
            res.set_content("Berkas ini rusak dan bukan PDF.", "application/pdf");
            return;
        }
        // Made once per book and kept: the files never change.
        static std::mutex made;
        // Shared by all requests, hence the mutex. The key is the book's id alone, because title,
        // page count and page size come from the fixed table.
        static std::map<int, std::string> files;
        std::string pdf;
        {
            // The lock is held while the PDF is made, so two first requests for the same book
            // build it once and the second waits. `files[b->id]` creates an empty entry, and empty
            // means "not made yet".
            std::lock_guard lock(made);
            auto &file = files[b->id];
            if (file.empty())
                file = pdfbuku::buat(*b->nama ? b->nama : "E Book", b->halaman, b->lebar, b->tinggi);
            // Copied under the lock, so that the response is filled without holding it.
            pdf = file;
        }
        res.set_content(pdf, "application/pdf");
    });

    // The gallery: one page of entries, and one entry with its author.
    struct GaleriEntry {
        // Entry 3 has no author and entry 4 no title. The missing title is left out of the answer,
        // while the missing author is sent as an empty text.
        int id;
        const char *gambar, *title, *content, *penulis, *tanggal;
    };
    static const GaleriEntry galeri[] = {
        {1, "kelas/kelas-1.png", "Kelas Listening Angkatan Desember",
         "Peserta kelas persiapan berlatih mendengarkan percakapan pendek dan panjang bersama tentor.", "Admin ZEVA",
         "12 Desember 2026"},
        {2, "banner/banner-simulasi.png", "Simulasi Tes Gratis Akhir Tahun",
         "Lebih dari seratus peserta mengikuti simulasi tes gratis di kantor ZEVA Bandung.", "Tim Acara", "5 Desember 2026"},
        {3, "kelas/kelas-2.png", "Tata Bahasa untuk Structure",
         "Materi subject-verb agreement dan parallel structure dibahas tuntas dengan kuis di akhir kelas.", "", "28 November 2026"},
        {4, "kelas/kelas-3.png", "", "Foto kegiatan kelas tanya jawab terbuka tentang tes bahasa.", "Admin ZEVA",
         "20 November 2026"},
    };
    router->addAuthed("GET", "api/gallery", [root](const Request &, Response &res, const User &) {
        json data = json::array();
        for (const auto &g : galeri) {
            // The list shows neither date nor author; those come with the single entry below.
            json item = {{"id", g.id}, {"gambar", root + g.gambar}, {"content", g.content}};
            if (*g.title)
                item["title"] = g.title; // one entry has none
            data.push_back(item);
        }
        sendJson(res, 200, {{"result", "success"}, {"gallery", {{"data", data}, {"last_page", 1}}}});
    });
    router->addAuthedPattern("GET", R"(api/gallery/(\d+))", "api/gallery/*", [root](const Request &req, Response &res, const User &) {
        const int id = std::stoi(req.matches[1]);
        for (const auto &g : galeri) {
            if (g.id != id)
                continue;
            json gallery = {{"content", g.content}, {"dibuat", g.tanggal}};
            if (*g.title)
                gallery["title"] = g.title;
            // "dibuat" appears twice with different contents: at the top level it is the author,
            // inside "gallery" it is the date.
            sendJson(res, 200, {{"result", "success"}, {"gambar", root + g.gambar}, {"dibuat", g.penulis}, {"gallery", gallery}});
            return;
        }
        sendJson(res, 200, {{"result", "error"}, {"title", "Galeri tidak ditemukan"}});
    });

    // Listening audio: the token travels in the path, the request carries no headers.
    router->addPattern("GET", R"(api/ujian/media/([0-9a-f]+)/(\d+))", "api/ujian/media/*",
                       [&store, &backend](const Request &req, Response &res) {
                           const long long soal = std::stoll(req.matches[2]);
                           // The file name is built from the parsed number and not from the path
                           // text, so it consists of digits alone, and "007" opens "7.mp3".
                           std::ifstream file(backend.publicDir + "/media/" + std::to_string(soal) + ".mp3", std::ios::binary);
                           // An unknown token, a question without sound and a missing file give
                           // the same bare 404.
                           if (!store.userForToken(req.matches[1]) || !ujian::adaSuara(soal) || !file) {
                               res.status = 404;
                               return;
                           }
                           std::stringstream bytes;
                           bytes << file.rdbuf();
                           res.set_content(bytes.str(), "audio/mpeg");
                       });

    router->add("GET", "info", [](const Request &, Response &res) {
        res.set_content(pages::info(), "text/html; charset=utf-8");
    });

    router->add("GET", "lupa", [](const Request &, Response &res) {
        res.set_content(pages::lupa(), "text/html; charset=utf-8");
    });
    router->add("POST", "lupa", [](const Request &, Response &res) {
        // The form is not read, so the answer is the same for any address and does not tell
        // whether an account exists.
        res.set_content(pages::lupa("Jika email terdaftar, tautan pengaturan ulang kata sandi telah dikirim."),
                        "text/html; charset=utf-8");
    });
    router->add("GET", "kontak", [](const Request &, Response &res) {
        res.set_content(pages::kontak(), "text/html; charset=utf-8");
    });

    // Pictures: the banners and the default profile photo.
    if (!backend.publicDir.empty()) {
        server.set_mount_point("/banner", backend.publicDir + "/banner");
        server.set_mount_point("/assets", backend.publicDir + "/assets");
        server.set_mount_point("/kelas", backend.publicDir + "/kelas");
    }

    // Without a key the control routes are not registered at all, so their paths are unknown ones
    // like any other.
    if (!backend.faultKey.empty())
        addTestControls(server, backend);

    server.set_error_handler([&backend](const Request &req, Response &res) {
        // httplib calls this for error statuses in general, but just a 404 that no route has
        // logged, such as an unknown path, is recorded and given a JSON body here. Others, like
        // the 401 from authed() or the 413 from readingForm, pass through unchanged. The entry is
        // written without form fields.
        if (res.status == 404 && loggedByRoute != &req) {
            backend.log.record(req, false);
            sendJson(res, 404, {{"result", "error"}, {"title", "Halaman tidak ditemukan"}});
        }
    });
}
