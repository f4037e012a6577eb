/*
 * Listens on a free loopback port and turns the bytes of each connection into a parsed request
 * that a test can inspect. Reads are gathered per socket until the headers and the announced body
 * are complete; the request is then recorded and either answered or, while held, parked until
 * release. Status, reason and body are read at the moment of answering, so a test must set them
 * before the request arrives or before it releases held ones. All of this runs in signal handlers,
 * so the test has to keep its event loop turning.
 */
#ifndef LOCALHTTPSERVER_H
#define LOCALHTTPSERVER_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

// A one-request-per-connection HTTP server on 127.0.0.1 that records what it
// receives and answers every request with the same status and body.
class LocalHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };

    LocalHttpServer()
    {
        // Tests reach only this server, never through a proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Port 0 lets the system pick a free port, which is why the address helpers ask the server
        // for it.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
            }
        });
    }

    bool isListening() const { return m_server.isListening(); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString hostField() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    void setReply(int status, const QByteArray &reason, const QByteArray &body)
    {
        m_status = status;
        m_reason = reason;
        m_body = body;
    }
    // Requests are received but not answered until released.
    void setHeld(bool held) { m_held = held; }
    void releaseHeld()
    {
        m_held = false;
        // The list is copied and emptied first, so the loop runs over a list that nothing else
        // changes.
        const auto waiting = m_waiting;
        m_waiting.clear();
        for (QTcpSocket *socket : waiting)
            answer(socket);
    }

    QList<Request> requests;

private:
    void onData(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        // A request may arrive in several reads. Nothing is consumed until it is complete, so
        // every read parses the buffer again from its first byte.
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        // Without a Content-Length the body counts as empty and a GET is complete at the blank
        // line. The 4 below is the size of that "\r\n\r\n".
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() - end - 4 < length)
            return;
        request.body = buffer.mid(end + 4, length);
        m_buffers.remove(socket);
        requests << request;
        if (m_held)
            m_waiting << socket;
        else
            answer(socket);
    }
    void answer(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + m_reason + "\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
        // Qt sends the bytes still waiting to be written before it closes the connection, so the
        // reply is not cut off.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    QList<QTcpSocket *> m_waiting;
    bool m_held = false;
    int m_status = 200;
    QByteArray m_reason = "OK";
    QByteArray m_body;
};

#endif // LOCALHTTPSERVER_H
