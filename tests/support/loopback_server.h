#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tamsel::test {

// What the server sends for one path.
struct Answer {
    int Status = 200;
    QByteArray Body{};
    QByteArray Location{};   // sent as a Location header when not empty
    bool SendsLength = true; // without it the body ends when the connection closes
    bool Silent = false;     // takes the request and never answers
    bool Trickles = false;   // sends the body one byte a second
};

// An HTTP/1.1 server on 127.0.0.1 that answers each path as told (404 for
// any other), one request per connection, and records the paths asked for.
class LoopbackServer : public QTcpServer {
public:
    LoopbackServer();

    QString Base() const;
    void Serve(const QByteArray& path, const Answer& answer) { answers_[path] = answer; }

    QList<QByteArray> requestedPaths;

private:
    void AcceptAll();
    void ReadRequest(QTcpSocket* socket);
    static void Send(QTcpSocket* socket, const Answer& answer);
    static void Trickle(QTcpSocket* socket, const QByteArray& body);

    QHash<QByteArray, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

} // namespace tamsel::test
