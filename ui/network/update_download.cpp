#include "ui/network/update_download.h"

#include "core/atomic_file.h"
#include "platform/web_address.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace tamsel::ui {
namespace {

constexpr int kMaximumRedirects = 5;

QNetworkRequest RequestFor(const QUrl& url, std::chrono::milliseconds stallLimit)
{
    QNetworkRequest request(url);
    // Every redirect passes AllowRedirect() first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaximumRedirects);
    // Qt restarts this timer whenever data arrives, so it limits a stall, not
    // the whole transfer.
    request.setTransferTimeout(static_cast<int>(stallLimit.count()));
    return request;
}

// Only to another web address, and never from https down to http.
bool RedirectAllowed(const QUrl& from, const QUrl& to)
{
    const bool downgrade = from.scheme().toLower() == "https" && to.scheme().toLower() == "http";
    return platform::IsWebAddress(to) && !downgrade;
}

bool Succeeded(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

// Written under a temporary name and renamed into place, so that the file
// either holds the whole body or does not exist, and a link in its place is
// replaced rather than written through.
bool SaveWhole(const QByteArray& body, const QString& filePath)
{
    return !WriteFileAtomically(QFile::encodeName(filePath).toStdString(), std::string_view(body.data(), body.size()));
}

} // namespace

UpdateDownload::Outcome UpdateDownload::run(const QUrl& url, const QString& filePath)
{
    cancelled_ = false;
    if (!platform::IsWebAddress(url))
        return Outcome::Failed;
    const std::optional<QByteArray> body = fetch(url);
    if (cancelled_)
        return Outcome::Cancelled;
    if (!body || !SaveWhole(*body, filePath))
        return Outcome::Failed;
    return Outcome::Saved;
}

void UpdateDownload::cancel()
{
    if (reply_.isNull())
        return;
    cancelled_ = true;
    reply_->abort();
}

std::optional<QByteArray> UpdateDownload::fetch(const QUrl& url)
{
    QByteArray body;
    const std::unique_ptr<QNetworkReply> reply(manager_.get(RequestFor(url, stallLimit_)));
    reply_ = reply.get();
    watchTransfer(reply.get(), body);
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A server that sends a byte now and then never stalls; this ends it.
    QTimer totalLimit;
    totalLimit.setSingleShot(true);
    QObject::connect(&totalLimit, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    totalLimit.start(totalLimit_);
    if (!reply->isFinished())
        loop.exec();
    reply_.clear();
    if (reply->isOpen())
        body += reply->readAll();
    if (!Succeeded(*reply) || body.size() > kSizeLimit)
        return std::nullopt;
    return body;
}

// Reads the body as it arrives and aborts the transfer as soon as it is known
// to be too large or is redirected where it may not go.
void UpdateDownload::watchTransfer(QNetworkReply* reply, QByteArray& body)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, from = reply->url()](const QUrl& to) mutable {
        if (!RedirectAllowed(from, to)) {
            reply->abort();
            return;
        }
        from = to;
        emit reply->redirectAllowed();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64, qint64 total) {
        if (total > kSizeLimit)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &body] {
        body += reply->read(kSizeLimit + 1 - body.size());
        if (body.size() > kSizeLimit)
            reply->abort();
    });
}

} // namespace tamsel::ui
