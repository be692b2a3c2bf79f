// HTTPSocket: the update check's HTTP client, a control of the update
// window. The network plugin behind it is loaded on the first request.
#pragma once

#include "update/feed.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace http {
class Request;
}

class HTTPSocket final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTTPSocket)

public:
    using Received = std::function<void(const feed::Reply &)>;

    explicit HTTPSocket(QObject *parent = nullptr);
    ~HTTPSocket() override;

    // Starts a GET of `url` and returns at once; `received` gets the reply,
    // or the error, from the event loop. A body past feed::MaxBytes is
    // dropped and reported as too large.
    void Get(const QUrl &url, Received received);
    // Ends the request under way; nothing more is reported.
    void Close();

private:
    std::unique_ptr<http::Request> m_request;
    // Requests ended so far: an answer queued for an earlier one is dropped.
    quint64 m_requests = 0;
};
