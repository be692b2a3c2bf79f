// The network library: one HTTP GET through QNetworkAccessManager.
#include "update/http/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

namespace {

class NetworkRequest final : public http::Request
{
public:
    NetworkRequest(const QUrl &url, qint64 maxBytes, http::Finished finished)
        : m_maxBytes(maxBytes)
        , m_finished(std::move(finished))
    {
        m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        m_reply = m_manager.get(QNetworkRequest(url));
        QObject::connect(m_reply, &QNetworkReply::downloadProgress, &m_context,
                         [this](qint64 received) { checkSize(received); });
        // Queued: the answer is handled from the event loop, never inside the
        // reply's own signal (an abort finishes it at once).
        QObject::connect(m_reply, &QNetworkReply::finished, &m_context, [this] { finish(); },
                         Qt::QueuedConnection);
    }

    ~NetworkRequest() override
    {
        if (m_reply) {
            m_reply->disconnect();
            m_reply->abort();
            delete m_reply;
        }
    }

private:
    void checkSize(qint64 received)
    {
        if (received > m_maxBytes && !m_tooLarge) {
            m_tooLarge = true;
            m_reply->abort();
        }
    }

    void finish()
    {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        if (!reply)
            return;
        http::Response response;
        response.networkError = int(reply->error());
        response.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.tooLarge = m_tooLarge;
        if (!m_tooLarge)
            response.content = reply->readAll();
        reply->deleteLater();
        // The receiver may destroy this request: nothing may follow the call.
        m_finished(response);
    }

    QNetworkAccessManager m_manager;
    QObject m_context; // ends the connections with the request
    QPointer<QNetworkReply> m_reply;
    qint64 m_maxBytes;
    bool m_tooLarge = false;
    http::Finished m_finished;
};

} // namespace

extern "C" Q_DECL_EXPORT std::unique_ptr<http::Request> tarvolen_http_get(const QUrl &url, qint64 maxBytes,
                                                                          http::Finished finished)
{
    return std::make_unique<NetworkRequest>(url, maxBytes, std::move(finished));
}
