#pragma once
// The back end's own web pages, opened by the client in the browser.

#include <nlohmann/json.hpp>

#include <string>

namespace pages {
std::string lupa(const std::string &message = {});
std::string kontak();
std::string info();
// The payment of one enrolment; an empty record when it is not found.
std::string pembayaran(const nlohmann::json &record, const std::string &paymentId, bool paid);
}
