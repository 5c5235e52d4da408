/*
 * Answers HTTP requests from the event loop of the thread that owns the server. Each connection's
 * bytes gather in a buffer of their own until the blank line that ends the headers has come; the
 * path then picks an answer, which is sent at once, dripped out by a timer or held back. An answer
 * must be set before its request is complete, since it is looked up at that moment.
 */
#include "loopback_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace tamsel::test {

LoopbackServer::LoopbackServer()
{
    connect(this, &QTcpServer::newConnection, this, &LoopbackServer::AcceptAll);
    // No port is named, so the system picks a free one, which Base() reads back.
    if (!listen(QHostAddress::LocalHost))
        qFatal("the test server cannot listen");
}

QString LoopbackServer::Base() const
{
    return QString("http://127.0.0.1:%1").arg(serverPort());
}

void LoopbackServer::AcceptAll()
{
    while (QTcpSocket* socket = nextPendingConnection())
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
}

void LoopbackServer::ReadRequest(QTcpSocket* socket)
{
    QByteArray& request = pending_[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /a HTTP/1.1" splits into "GET", "/a" and the rest, so item 1 is the path.
    const QByteArray path = request.split(' ').value(1);
    requestedPaths << path;
    const Answer answer = answers_.value(path, Answer{.Status = 404});
    if (!answer.Silent)
        Send(socket, answer);
}

void LoopbackServer::Send(QTcpSocket* socket, const Answer& answer)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.Status) + " Test\r\n";
    response += "Content-Type: text/plain\r\n";
    if (answer.SendsLength)
        response += "Content-Length: " + QByteArray::number(answer.Body.size()) + "\r\n";
    if (!answer.Location.isEmpty())
        response += "Location: " + answer.Location + "\r\n";
    response += "Connection: close\r\n\r\n";
    socket->write(response);
    if (answer.Trickles)
        return Trickle(socket, answer.Body);
    socket->write(answer.Body);
    socket->disconnectFromHost();
}

// Never silent for long enough to trip a stall limit, yet never done.
void LoopbackServer::Trickle(QTcpSocket* socket, const QByteArray& body)
{
    auto* timer = new QTimer(socket);
    // `sent` lives on between ticks: a body of 3 bytes goes out on ticks 1 to 3, and tick 4
    // closes.
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent = qsizetype(0)]() mutable {
        if (sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid(sent++, 1));
    });
    timer->start(1000);
}

} // namespace tamsel::test
