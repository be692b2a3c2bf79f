// HTTPSocket: the update check's HTTP client.
#include "update/httpsocket.h"

#include "ui/feature.h"
#include "update/http/http.h"

#include <QTimer>

namespace {

// QNetworkReply::UnknownNetworkError, without loading the network to name it.
constexpr int UnknownNetworkError = 99;

} // namespace

HTTPSocket::HTTPSocket(QObject *parent)
    : QObject(parent)
{
}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const QUrl &url, Received received)
{
    Close();
    auto *network = ui::feature<http::Network>(http::PluginName);
    if (!network) {
        // Without the network plugin there is no way to the server.
        // The error comes from the event loop, as a reply would, unless the
        // request is closed first.
        QTimer::singleShot(0, this, [this, request = m_requests, received] {
            if (request != m_requests) return;
            feed::Reply reply;
            reply.networkError = UnknownNetworkError;
            received(reply);
        });
        return;
    }
    m_request = network->get(url, feed::MaxBytes, [this, received](const http::Response &response) {
        // The request is over; the receiver may close this socket's window.
        std::unique_ptr<http::Request> done = std::move(m_request);
        received(response);
    });
}

void HTTPSocket::Close()
{
    ++m_requests;
    m_request.reset();
}
