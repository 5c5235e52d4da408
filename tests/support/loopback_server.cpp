#include "loopback_server.h"

#include <QTcpSocket>

namespace tamsel::test {

LoopbackServer::LoopbackServer()
{
    connect(this, &QTcpServer::newConnection, this, &LoopbackServer::AcceptAll);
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
    response += "Connection: close\r\n\r\n" + answer.Body;
    socket->write(response);
    socket->disconnectFromHost();
}

} // namespace tamsel::test
