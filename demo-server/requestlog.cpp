/*
 * Turns each request into one line of JSON appended to a file, and reads that file back whole.
 * record() builds and masks its entry from the request alone and takes the mutex just for the
 * write; contents() takes the same mutex, so it meets whole lines. With an empty path the stream
 * stays closed and record() writes nothing.
 */
#include "requestlog.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <sys/stat.h>

namespace {
std::string lower(std::string s)
{
    // The cast matters: std::tolower is undefined for the negative values a plain char can hold.
    for (char &c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string maskAuthorization(const std::string &value)
{
    const std::string prefix = "Bearer ";
    // A bare "Bearer " stays as it is, so the log still shows that an empty token was sent.
    if (value.rfind(prefix, 0) == 0 && value.size() > prefix.size())
        return prefix + "[token]";
    return value;
}
} // namespace

RequestLog::RequestLog(const std::string &path)
    : m_path(path)
{
    if (!path.empty()) {
        m_out.open(path, std::ios::app);
        ::chmod(path.c_str(), 0600);
    }
}

void RequestLog::record(const httplib::Request &req, bool withForm)
{
    nlohmann::json entry;
    entry["method"] = req.method;
    // The payment page and the listening audio carry the bearer token in their path.
    static const std::regex tokenInPath(R"((/webapi/user/vantro/bayar/|/api/ujian/media/|/api/ujian/sertifikat/\d+/)[^/]+)");
    // "/api/ujian/sertifikat/7/ab12/print" is logged as "/api/ujian/sertifikat/7/[token]/print".
    entry["target"] = std::regex_replace(req.target, tokenInPath, "$1[token]");
    nlohmann::json headers = nlohmann::json::object();
    for (const auto &[name, value] : req.headers) {
        const std::string key = lower(name);
        // httplib adds these four itself; the client did not send them.
        if (key == "remote_addr" || key == "remote_port" || key == "local_addr" || key == "local_port")
            continue;
        headers[key] = key == "authorization" ? maskAuthorization(value) : value;
    }
    entry["headers"] = headers;
    nlohmann::json form = nlohmann::json::array();
    if (withForm && req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
        // Kept in the order sent; httplib's own map would sort them.
        httplib::Params params;
        std::stringstream body(req.body);
        std::string pair;
        while (std::getline(body, pair, '&')) {
            const size_t eq = pair.find('=');
            // Without "=", eq is npos and substr takes the whole pair as the name.
            std::string name = httplib::detail::decode_url(pair.substr(0, eq), true);
            std::string value = eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
            if (name.find("password") != std::string::npos && !value.empty())
                value = "[password]";
            form.push_back({name, value});
        }
    }
    entry["form"] = form;

    std::lock_guard lock(m_mutex);
    if (m_out.is_open()) {
        // The replace handler matters: by default dump() throws on bytes that are not UTF-8.
        m_out << entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        m_out.flush();
    }
}

std::string RequestLog::contents()
{
    std::lock_guard lock(m_mutex);
    std::ifstream in(m_path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
