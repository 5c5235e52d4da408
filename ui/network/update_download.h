#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace tamsel::ui {

// Fetches the small update file from a web server into a file, in the
// background: start() returns at once and finished() reports the end, so the
// windows keep working meanwhile without a nested event loop.
class UpdateDownload : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Saved, Failed, Cancelled };
    Q_ENUM(Outcome)

    // Bodies over this size are refused: the update file is a few lines.
    static constexpr qint64 kSizeLimit = 64 * 1024;
    static constexpr std::chrono::milliseconds kDefaultStallLimit{30000};
    static constexpr std::chrono::milliseconds kDefaultTotalLimit{60000};

    explicit UpdateDownload(QObject* parent = nullptr);

    // How long the transfer may go without receiving anything before it fails.
    void setStallLimit(std::chrono::milliseconds limit) { stallLimit_ = limit; }
    // How long the whole transfer may take before it fails, however steadily
    // the data trickles in.
    void setTotalLimit(std::chrono::milliseconds limit) { totalLimit_ = limit; }

    // Starts fetching `url` (http or https only) and, only when the whole body
    // arrives with a success status, writes it to `filePath`; a failed
    // transfer leaves no file behind. Any other address fails at once.
    void start(const QUrl& url, const QString& filePath);
    bool isRunning() const { return !reply_.isNull(); }

    // Ends a running transfer, which finishes as Cancelled.
    void cancel();

signals:
    void finished(tamsel::ui::UpdateDownload::Outcome outcome);

private:
    void watchTransfer(QNetworkReply* reply);
    void finish(QNetworkReply* reply);
    Outcome outcomeOf(const QNetworkReply& reply) const;

    QNetworkAccessManager* manager_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QTimer totalTimer_;
    QByteArray body_;
    QString filePath_;
    std::chrono::milliseconds stallLimit_ = kDefaultStallLimit;
    std::chrono::milliseconds totalLimit_ = kDefaultTotalLimit;
    bool cancelled_ = false;
};

} // namespace tamsel::ui
