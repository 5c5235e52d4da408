#include "ui/network/update_download.h"

#include "core/atomic_file.h"
#include "platform/web_address.h"
#include "ui/text_conversion.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
    return !WriteFileAtomically(ToUtf8(filePath), std::string_view(body.data(), static_cast<std::size_t>(body.size())));
}

} // namespace

UpdateDownload::UpdateDownload(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this))
{
    // A server that sends a byte now and then never stalls; this ends it.
    totalTimer_.setSingleShot(true);
    connect(&totalTimer_, &QTimer::timeout, this, [this] {
        if (reply_)
            reply_->abort();
    });
}

void UpdateDownload::start(const QUrl& url, const QString& filePath)
{
    cancelled_ = false;
    body_.clear();
    filePath_ = filePath;
    if (!platform::IsWebAddress(url)) {
        emit finished(Outcome::Failed);
        return;
    }
    QNetworkReply* reply = manager_->get(RequestFor(url, stallLimit_));
    reply_ = reply;
    watchTransfer(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    totalTimer_.start(totalLimit_);
}

void UpdateDownload::cancel()
{
    if (reply_.isNull())
        return;
    cancelled_ = true;
    reply_->abort();
}

void UpdateDownload::finish(QNetworkReply* reply)
{
    totalTimer_.stop();
    reply_.clear();
    reply->deleteLater();
    if (reply->isOpen())
        body_ += reply->readAll();
    emit finished(outcomeOf(*reply));
}

UpdateDownload::Outcome UpdateDownload::outcomeOf(const QNetworkReply& reply) const
{
    if (cancelled_)
        return Outcome::Cancelled;
    if (!Succeeded(reply) || body_.size() > kSizeLimit || !SaveWhole(body_, filePath_))
        return Outcome::Failed;
    return Outcome::Saved;
}

// Reads the body as it arrives and aborts the transfer as soon as it is known
// to be too large or is redirected where it may not go.
void UpdateDownload::watchTransfer(QNetworkReply* reply)
{
    connect(reply, &QNetworkReply::redirected, this, [reply, from = reply->url()](const QUrl& to) mutable {
        if (!RedirectAllowed(from, to)) {
            reply->abort();
            return;
        }
        from = to;
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64, qint64 total) {
        if (total > kSizeLimit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        body_ += reply->read(kSizeLimit + 1 - body_.size());
        if (body_.size() > kSizeLimit)
            reply->abort();
    });
}

} // namespace tamsel::ui
