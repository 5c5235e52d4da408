#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace tamsel::matrix {

// What the test server sends for one path.
struct Answer {
    int Status = 200;
    QByteArray Body;
    QByteArray Location; // sent as a Location header when not empty
    bool Silent = false; // takes the request and never answers
};

// An HTTP/1.1 server on 127.0.0.1 that answers each path as told (404 for
// any other), one request per connection.
class TestServer : public QTcpServer {
public:
    TestServer();

    QString Base() const;
    void Serve(const QByteArray& path, const Answer& answer) { answers_[path] = answer; }

private:
    void AcceptAll();
    void ReadRequest(QTcpSocket* socket);
    static void Send(QTcpSocket* socket, const Answer& answer);

    QHash<QByteArray, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

} // namespace tamsel::matrix
