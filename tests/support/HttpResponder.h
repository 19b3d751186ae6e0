/*
 * Each accepted connection gets a read handler that gathers bytes until a request head is
 * complete, records the head, looks its path up in the table of answers and writes the reply. All
 * of this is driven by Qt signals, so a test must let the event loop run while it waits. The
 * lookup happens when the request arrives, so an answer can be added or replaced until then.
 */
#pragma once

// A local HTTP/1.1 server on 127.0.0.1 that stands in for a web service: each path answers
// with a fixed status and body, sent with a Content-Length, chunked, ended by closing the
// connection, or never. Records the requests it was sent.
//
//     support::HttpResponder server;
//     server.answer("/a.json", "[1]");
//     window.startDownload(server.url("/a.json"));

#include <QByteArrayList>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace support {

class HttpResponder : public QObject
{
public:
    enum class Framing { Length, Chunked, Close, Stall };

    struct Response
    {
        int status = 200;
        QByteArray body;
        Framing framing = Framing::Length;
    };

    HttpResponder() { listenOn(m_server); }

    void answer(const QByteArray& path, const QByteArray& body, Framing framing = Framing::Length, int status = 200)
    {
        m_responses.insert(path, Response{status, body, framing});
    }
    QString url(const QByteArray& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + QString::fromLatin1(path);
    }
    quint16 port() const { return m_server.serverPort(); }
    // The request heads received so far.
    QByteArrayList requests() const { return m_requests; }

private:
    void listenOn(QTcpServer& server)
    {
        // With no port given the system picks a free one, which url() and port() read back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this, &server] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
        });
    }

    void onRead(QTcpSocket* socket)
    {
        // A head may arrive over several reads, so the partial bytes are kept per socket.
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = pending.left(end);
        pending.clear();
        m_requests << head;
        // "GET /a.json HTTP/1.1" yields "/a.json"; a query string stays part of the key, and an
        // unregistered path gets the 404.
        const QByteArray path = head.split(' ').value(1);
        const Response r = m_responses.value(path, Response{404, "not found", Framing::Length});
        if (r.framing == Framing::Stall)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") +
                           "\r\nContent-Type: application/octet-stream\r\n";
        if (r.framing == Framing::Length) {
            reply += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
        } else if (r.framing == Framing::Chunked) {
            reply += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
            // A 16-byte body goes out as chunks of 7, 7 and 2 bytes; an empty one sends just the
            // terminating zero chunk.
            for (qsizetype at = 0; at < r.body.size(); at += 7) {
                const QByteArray chunk = r.body.mid(at, 7);
                reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            reply += "0\r\n\r\n";
        } else {
            // Without a length, the client learns where the body ends from the disconnect below.
            reply += "Connection: close\r\n\r\n" + r.body;
        }
        socket->write(reply);
        socket->flush();
        // The socket may be deleted before the timer fires, which leaves the guard null.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(20, this, [guard] {
            if (guard)
                guard->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, Response> m_responses;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QByteArrayList m_requests;
};

} // namespace support
