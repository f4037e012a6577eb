/*
 * Exchanges length-prefixed messages over two file descriptors. A socket notifier living in the
 * reader thread runs readyRead, which feeds the bytes to the frame reader and emits one
 * messageChanged for each complete message. Sending bypasses that thread and writes directly from
 * the caller. The destructor has to stop the thread before the members it uses go away.
 */
#include "hvonativemessage.h"

#include "hvoshelllog.h"

#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <unistd.h>

void HvoNativeFrameReader::Append(const char *data, int size)
{
    if (m_bBroken || size <= 0)
        return;
    // Drop what earlier frames used before the buffer grows.
    if (m_nPos > 0) {
        // m_nPos marks the first unread byte. After a 7-byte frame in a 10-byte buffer it is 7,
        // and this leaves the 3 bytes of the next frame at the front.
        m_buffer.remove(0, m_nPos);
        m_nPos = 0;
    }
    m_buffer.append(data, size);
}

HvoNativeFrameReader::Result HvoNativeFrameReader::Next(QByteArray *message)
{
    for (;;) {
        if (m_bBroken)
            return Oversized;
        if (Buffered() < 4)
            return NeedMore;
        quint32 length = 0;
        // Copied rather than read through a cast, since a frame may start at an offset not aligned
        // for a 32-bit integer.
        memcpy(&length, m_buffer.constData() + m_nPos, sizeof length);
        // Checked before waiting for the body, so an excessive length ends the stream at once. It
        // also keeps the later conversions to int in range.
        if (length > kMaxMessageSize) {
            m_bBroken = true;
            m_buffer.clear();
            m_nPos = 0;
            return Oversized;
        }
        // The position has not moved yet, so the next call reads the same length again. With at
        // least 4 bytes buffered the subtraction cannot go negative.
        if (quint32(Buffered() - 4) < length)
            return NeedMore;
        const int start = m_nPos + 4;
        m_nPos = start + int(length);
        if (length == 0)
            continue;
        *message = m_buffer.mid(start, int(length));
        return Frame;
    }
}

QByteArray HvoNativeFrameReader::Encode(const QByteArray &message)
{
    const quint32 length = quint32(message.size());
    QByteArray frame(reinterpret_cast<const char *>(&length), sizeof length);
    frame += message;
    return frame;
}

HvoNativeMessage::HvoNativeMessage(QObject *parent) : HvoNativeMessage(STDIN_FILENO, STDOUT_FILENO, parent)
{
}

HvoNativeMessage::HvoNativeMessage(int inputFd, int outputFd, QObject *parent)
    : QObject(parent), m_nInputFd(inputFd), m_pReaderThread(new QThread),
      m_pInputNotifier(new QSocketNotifier(inputFd, QSocketNotifier::Read))
{
    if (!m_outputFile.open(outputFd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        qCDebug(lcShell) << "HvoNativeMessage::HvoNativeMessage output not open:" << m_outputFile.errorString();
    // readyRead runs where the notifier fires: in the reader thread.
    connect(m_pInputNotifier, &QSocketNotifier::activated, this, &HvoNativeMessage::readyRead,
            Qt::DirectConnection);
    // Qt refuses to move an object that has a parent to another thread, which is why the notifier
    // is created without one and deleted through finished.
    m_pInputNotifier->moveToThread(m_pReaderThread);
    connect(m_pReaderThread, &QThread::finished, m_pInputNotifier, &QObject::deleteLater);
    qCDebug(lcShell) << "HvoNativeMessage::HvoNativeMessage threadid" << QThread::currentThreadId();
    m_pReaderThread->start(QThread::InheritPriority);
}

HvoNativeMessage::~HvoNativeMessage()
{
    qCDebug(lcShell) << "HvoNativeMessage::~HvoNativeMessage  start threadid" << QThread::currentThreadId();
    m_pReaderThread->quit();
    // Once wait returns, no readyRead can be running, so the frame reader and the output file can
    // be torn down.
    m_pReaderThread->wait();
    delete m_pReaderThread;
    m_outputFile.close();
    qCDebug(lcShell) << "HvoNativeMessage::~HvoNativeMessage end threadid" << QThread::currentThreadId();
}

void HvoNativeMessage::readyRead()
{
    qCDebug(lcShell) << "HvoNativeMessage::readyRead 0 start threadid" << QThread::currentThreadId();
    // One read of what is there: the notifier said the descriptor is
    // readable, so this does not block, and a partial frame waits in the
    // frame reader for the rest.
    char chunk[65536];
    ssize_t got;
    do {
        // A signal may interrupt the read before any data arrives; that is no error, and the read
        // is repeated.
        got = ::read(m_nInputFd, chunk, sizeof chunk);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (got <= 0) {
        // End of input or a broken stream: nothing more will come, and a
        // notifier left on would fire without end.
        if (got < 0)
            qCDebug(lcShell) << "HvoNativeMessage::readyRead read error" << strerror(errno);
        m_pInputNotifier->setEnabled(false);
        return;
    }
    m_frameReader.Append(chunk, int(got));
    QByteArray message;
    for (;;) {
        // One read can bring several frames, so they are drained until the reader wants more
        // bytes; the notifier does not fire for bytes already taken.
        const HvoNativeFrameReader::Result result = m_frameReader.Next(&message);
        if (result == HvoNativeFrameReader::Frame) {
            emit messageChanged(message);
            continue;
        }
        if (result == HvoNativeFrameReader::Oversized) {
            qCDebug(lcShell) << "HvoNativeMessage::readyRead frame longer than" << HvoNativeFrameReader::kMaxMessageSize
                     << "bytes, channel stopped";
            m_pInputNotifier->setEnabled(false);
        }
        break;
    }
}

void HvoNativeMessage::sendMessage(QByteArray message)
{
    // Length and body go out as one buffer, in a single write call on the file.
    m_outputFile.write(HvoNativeFrameReader::Encode(message));
    m_outputFile.flush();
}
