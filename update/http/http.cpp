// The network plugin: one HTTP GET through QNetworkAccessManager.
#include "update/http/http.h"

#include "buildinfo.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

namespace {

class NetworkRequest final : public http::Request {
public:
    NetworkRequest(const QUrl &url, qint64 maxBytes, http::Finished finished)
        : m_maxBytes(maxBytes)
        , m_finished(std::move(finished))
    {
        m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkRequest request(url);
        // The program names itself, not the library's generic browser name.
        request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(QByteArray("Tarvolen/") + ShortVersion));
        m_reply = m_manager.get(request);
        // The body is taken in as it arrives, and the network thread may run
        // only this far ahead of it: a busy game never lets a server fill
        // its memory.
        m_reply->setReadBufferSize(ReadAhead);
        QObject::connect(m_reply, &QNetworkReply::readyRead, &m_context, [this] { takeIn(); });
        // Queued: the answer is handled from the event loop, never inside the
        // reply's own signal (an abort finishes it at once).
        QObject::connect(
            m_reply, &QNetworkReply::finished, &m_context, [this] { finish(); }, Qt::QueuedConnection);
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
    void takeIn()
    {
        if (m_tooLarge || !m_reply) return;
        m_content += m_reply->readAll();
        if (m_content.size() > m_maxBytes) {
            m_tooLarge = true;
            m_content.clear();
            m_reply->abort();
        }
    }

    void finish()
    {
        if (!m_reply) return;
        takeIn();
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        http::Response response;
        response.networkError = int(reply->error());
        response.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.tooLarge = m_tooLarge;
        response.content = std::move(m_content);
        reply->deleteLater();
        // The receiver may destroy this request: nothing may follow the call.
        m_finished(response);
    }

    QNetworkAccessManager m_manager;
    QObject m_context; // ends the connections with the request
    QPointer<QNetworkReply> m_reply;
    static constexpr qint64 ReadAhead = 256 * 1024;

    QByteArray m_content;
    qint64 m_maxBytes;
    bool m_tooLarge = false;
    http::Finished m_finished;
};

class NetworkPlugin final : public QObject, public http::Network {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVOLEN_NETWORK_IID)
    Q_INTERFACES(http::Network)
    Q_DISABLE_COPY_MOVE(NetworkPlugin)

public:
    NetworkPlugin() = default;

    std::unique_ptr<http::Request> get(const QUrl &url, qint64 maxBytes, http::Finished finished) override
    {
        return std::make_unique<NetworkRequest>(url, maxBytes, std::move(finished));
    }
};

} // namespace

#include "http.moc"
