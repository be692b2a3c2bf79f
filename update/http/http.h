// The network library, loaded when the update check first runs: one HTTP
// GET, reported back when it ends.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <memory>

namespace http {

struct Response {
    int networkError = 0; // QNetworkReply::NetworkError; 0 when none
    int httpStatus = 0; // 0 when no HTTP status arrived
    bool tooLarge = false; // the body grew past the limit and was dropped
    QByteArray content;
};

// A request under way. Destroying it aborts it, and then nothing more is
// reported.
class Request {
public:
    virtual ~Request() = default;
};

using Finished = std::function<void(const Response &)>;

} // namespace http

// Starts a GET of `url` whose body may hold at most `maxBytes`; `finished`
// is called once, from the event loop, unless the request is destroyed
// first. Redirects never lead from https down to plain http.
using HttpGetFunction = std::unique_ptr<http::Request>(const QUrl &url, qint64 maxBytes, http::Finished finished);
inline constexpr char NetworkLibrary[] = "tarvolen_net";
inline constexpr char HttpGetSymbol[] = "tarvolen_http_get";
