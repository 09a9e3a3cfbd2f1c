#pragma once
// The back end's own web pages, opened by the client in the browser.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace pages {
std::string lupa(const std::string &message = {});
std::string kontak();
std::string info();
// The payment of one enrolment; an empty record when it is not found.
// The printable certificate of a test; `rows` holds the sections' names and counts.
std::string sertifikat(const std::string &nama, const std::string &tes, const std::string &total,
                       const std::vector<std::pair<std::string, std::string>> &rows);
std::string pembayaran(const nlohmann::json &record, const std::string &paymentId, bool paid);
}
