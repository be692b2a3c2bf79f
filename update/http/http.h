// The network plugin, loaded when the update check first runs: one HTTP
// GET, reported back when it ends.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QtPlugin>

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

// The plugin's one object.
class Network {
public:
    virtual ~Network() = default;
    // Starts a GET of `url` whose body may hold at most `maxBytes`;
    // `finished` is called once, from the event loop, unless the request is
    // destroyed first. Redirects never lead from https down to plain http.
    virtual std::unique_ptr<Request> get(const QUrl &url, qint64 maxBytes, Finished finished) = 0;
};

inline constexpr char PluginName[] = "tarvolen_net";

} // namespace http

#define TARVOLEN_NETWORK_IID "org.example.tarvolen.Network/1"
Q_DECLARE_INTERFACE(http::Network, TARVOLEN_NETWORK_IID)
