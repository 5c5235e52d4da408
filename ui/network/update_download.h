#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

class QNetworkReply;
class QUrl;

namespace tamsel::ui {

// Fetches the small update file from a web server into a file. run() returns
// when the transfer has ended, like a blocking call, but runs the event loop
// meanwhile so that the windows keep painting and timers keep firing.
class UpdateDownload {
public:
    enum class Outcome { Saved, Failed, Cancelled };

    // Bodies over this size are refused: the update file is a few lines.
    static constexpr qint64 kSizeLimit = 64 * 1024;
    static constexpr std::chrono::milliseconds kDefaultStallLimit{30000};
    static constexpr std::chrono::milliseconds kDefaultTotalLimit{60000};

    // How long the transfer may go without receiving anything before it fails.
    void setStallLimit(std::chrono::milliseconds limit) { stallLimit_ = limit; }
    // How long the whole transfer may take before it fails, however steadily
    // the data trickles in.
    void setTotalLimit(std::chrono::milliseconds limit) { totalLimit_ = limit; }

    // Fetches `url` (http or https only) and, only when the whole body arrived
    // with a success status, writes it to `filePath`; a failed transfer
    // leaves no file behind.
    Outcome run(const QUrl& url, const QString& filePath);

    // Ends a running transfer; its run() returns Cancelled.
    void cancel();

private:
    std::optional<QByteArray> fetch(const QUrl& url);
    void watchTransfer(QNetworkReply* reply, QByteArray& body);

    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    std::chrono::milliseconds stallLimit_ = kDefaultStallLimit;
    std::chrono::milliseconds totalLimit_ = kDefaultTotalLimit;
    bool cancelled_ = false;
};

} // namespace tamsel::ui
