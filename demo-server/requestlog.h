#pragma once
// A JSON-lines record of every request: method, raw target, headers and form
// fields. Secrets are masked: passwords, and bearer tokens other than "",
// also where a path carries one.

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <string>

class RequestLog {
public:
    explicit RequestLog(const std::string &path);
    void record(const httplib::Request &req, bool withForm);
    std::string contents();

private:
    std::string m_path;
    std::mutex m_mutex;
    std::ofstream m_out;
};
