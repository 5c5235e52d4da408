/*
 * Answers HTTP requests on the local machine with prepared answers. A new connection is tied to
 * ReadRequest, which gathers the socket's bytes until the request's head is complete, looks up the
 * path and lets Send write the answer and close. A silent answer leaves the connection open with
 * nothing sent.
 */
#include "test_server.h"

#include <QTcpSocket>

namespace tamsel::matrix {

TestServer::TestServer()
{
    connect(this, &QTcpServer::newConnection, this, &TestServer::AcceptAll);
    // No port is given, so the system picks a free one; Base() reads it back for the address.
    if (!listen(QHostAddress::LocalHost))
        qFatal("the test server cannot listen");
}

QString TestServer::Base() const
{
    return QString("http://127.0.0.1:%1").arg(serverPort());
}

void TestServer::AcceptAll()
{
    // One signal can stand for several waiting connections, so the loop takes them until none is
    // left.
    while (QTcpSocket* socket = nextPendingConnection())
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
}

void TestServer::ReadRequest(QTcpSocket* socket)
{
    QByteArray& request = pending_[socket];
    request += socket->readAll();
    // A request may arrive in pieces. The empty line ends its head, and until then the bytes wait
    // in pending_.
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /a HTTP/1.1" splits at the spaces, and part 1 is "/a". A line without a second part
    // gives an empty path.
    const Answer answer = answers_.value(request.split(' ').value(1), Answer{404, {}, {}, false});
    if (!answer.Silent)
        Send(socket, answer);
}

void TestServer::Send(QTcpSocket* socket, const Answer& answer)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.Status) + " Test\r\n";
    response += "Content-Type: text/plain\r\n";
    response += "Content-Length: " + QByteArray::number(answer.Body.size()) + "\r\n";
    if (!answer.Location.isEmpty())
        response += "Location: " + answer.Location + "\r\n";
    response += "Connection: close\r\n\r\n" + answer.Body;
    socket->write(response);
    // Closes after the written bytes have gone out, so the answer is not cut off.
    socket->disconnectFromHost();
}

} // namespace tamsel::matrix
