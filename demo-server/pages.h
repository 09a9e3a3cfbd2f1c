#pragma once
// The back end's own web pages, opened by the client in the browser.

#include <string>

namespace pages {
std::string lupa(const std::string &message = {});
std::string kontak();
std::string info();
}
