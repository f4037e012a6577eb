#ifndef HVONATIVEMESSAGE_H
#define HVONATIVEMESSAGE_H

#include <QByteArray>
#include <QFile>
#include <QObject>

class QSocketNotifier;
class QThread;

// Splits the bytes arriving on the channel into frames: a 32-bit length in
// the machine's byte order, then that many message bytes. Memory grows only
// with the bytes that arrived, never with an announced length.
class HvoNativeFrameReader
{
public:
    enum Result { Frame, NeedMore, Oversized };

    // The longest message accepted; a longer announcement means the peer
    // speaks something else, and the stream cannot be resynchronised.
    static constexpr quint32 kMaxMessageSize = 64u * 1024u * 1024u;

    void Append(const char *data, int size);
    // The next complete, non-empty message. Empty frames are consumed
    // silently; after Oversized every later call says Oversized.
    Result Next(QByteArray *message);
    int Buffered() const { return m_buffer.size() - m_nPos; }

    // One frame as it goes on the wire.
    static QByteArray Encode(const QByteArray &message);

private:
    QByteArray m_buffer;
    int m_nPos = 0;
    bool m_bBroken = false;
};

// Length-prefixed messages with the process at the other end of standard
// input and standard output, as native-messaging hosts exchange them.
// Input is read on a thread of its own and announced by messageChanged;
// sendMessage writes in the caller's thread.
class HvoNativeMessage : public QObject
{
    Q_OBJECT
public:
    explicit HvoNativeMessage(QObject *parent = nullptr);
    // The same over other descriptors; they stay open afterwards.
    HvoNativeMessage(int inputFd, int outputFd, QObject *parent = nullptr);
    ~HvoNativeMessage() override;

signals:
    void messageChanged(QByteArray message);

public slots:
    void sendMessage(QByteArray message);

private slots:
    void readyRead();

private:
    int m_nInputFd;
    QFile m_outputFile;
    QThread *m_pReaderThread;
    QSocketNotifier *m_pInputNotifier;
    // Only the reader thread touches it.
    HvoNativeFrameReader m_frameReader;
};

#endif // HVONATIVEMESSAGE_H
