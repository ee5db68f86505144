#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "net/transfer_control.h"

namespace kuv {

struct HttpResult {
    bool answered = false;  // the server sent a response, whatever its status
    long status = 0;        // the HTTP status of the response
    std::string body;       // the response's text, at most httpBodyLimit bytes
    std::string failure;    // why there is no response; for the developer, never shown
    // libcurl could not be loaded, or it refused an option (too old): no transfer was tried.
    bool unavailable = false;
};

// A version page is a few hundred bytes; a server sending more is not the maker's.
inline constexpr std::size_t httpBodyLimit = std::size_t{1} << 20;

// Fetches one page with GET. Only http and https addresses are requested, redirects included;
// connecting and the whole transfer each end after `timeout`; `control` may cancel it from
// another thread. Blocks: call it off the gui thread.
HttpResult httpGet(const std::string& url, std::chrono::milliseconds timeout,
                   std::shared_ptr<TransferControl> control = {});

}  // namespace kuv
