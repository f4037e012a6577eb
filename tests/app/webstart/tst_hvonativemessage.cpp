// Length-prefixed messages over a pair of descriptors: the frame reader on
// its own, and the channel with its reader thread over pipes.
#include "hvonativemessage.h"

#include <QThread>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Builds the expected wire form independently of the code under test: four length bytes in the
// machine's order, then the body. "hello" becomes 05 00 00 00 and five letters on a little-endian
// machine, 9 bytes in all.
QByteArray frame(const QByteArray &message)
{
    const quint32 length = quint32(message.size());
    return QByteArray(reinterpret_cast<const char *>(&length), 4) + message;
}

// A length with no body behind it, for frames that are cut short or announce too much.
QByteArray lengthOnly(quint32 length)
{
    return QByteArray(reinterpret_cast<const char *>(&length), 4);
}

// Owns both ends of a pipe and closes them when it goes out of scope. Tests declare it before the
// channel, so the descriptors outlive the channel that borrows them.
struct Pipe
{
    // If pipe() fails both ends stay -1, which valid() reports and the destructor skips.
    int fd[2] = {-1, -1};
    Pipe() { (void)::pipe(fd); }
    ~Pipe()
    {
        closeWrite();
        if (fd[0] >= 0)
            ::close(fd[0]);
    }
    bool valid() const { return fd[0] >= 0 && fd[1] >= 0; }
    // Succeeds only when every byte was taken. The call blocks while the pipe is full, so a large
    // write needs someone reading at the other end.
    bool write(const QByteArray &bytes) const
    {
        return ::write(fd[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    void closeWrite()
    {
        if (fd[1] >= 0)
            ::close(fd[1]);
        // Marks the end as closed, so the destructor does not close the same number again after a
        // test has closed it early.
        fd[1] = -1;
    }
    // Drains what is in the pipe without waiting for more. A blocking read would hang here as long
    // as a write end is open, so the descriptor is non-blocking for the loop and then gets its old
    // flags back.
    QByteArray readAvailable() const
    {
        QByteArray all;
        const int flags = fcntl(fd[0], F_GETFL);
        fcntl(fd[0], F_SETFL, flags | O_NONBLOCK);
        char chunk[4096];
        ssize_t got;
        while ((got = ::read(fd[0], chunk, sizeof chunk)) > 0)
            all.append(chunk, int(got));
        fcntl(fd[0], F_SETFL, flags);
        return all;
    }
};

} // namespace

// Lets the enum travel through a QVariant, which the "last" column and QFETCH need.
Q_DECLARE_METATYPE(HvoNativeFrameReader::Result)

class tst_HvoNativeMessage : public QObject
{
    Q_OBJECT

private slots:
    void frameReader_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<HvoNativeFrameReader::Result>("last");
        QTest::addColumn<int>("buffered");

        using L = QList<QByteArray>;
        const quint32 max = HvoNativeFrameReader::kMaxMessageSize;
        QTest::newRow("one frame") << L{frame("hello")} << L{"hello"} << HvoNativeFrameReader::NeedMore << 0;
        // The frame has 9 bytes. The first piece carries the length and "ab", the second "cde".
        QTest::newRow("body in two pieces") << L{frame("abcde").left(6), frame("abcde").mid(6)} << L{"abcde"}
                                            << HvoNativeFrameReader::NeedMore << 0;
        QTest::newRow("length in two pieces") << L{frame("xy").left(2), frame("xy").mid(2)} << L{"xy"}
                                              << HvoNativeFrameReader::NeedMore << 0;
        QTest::newRow("two frames together") << L{frame("one") + frame("two")} << L{"one", "two"}
                                             << HvoNativeFrameReader::NeedMore << 0;
        // An empty frame is consumed but yields no message, so only "after" comes out.
        QTest::newRow("empty frame holds nothing back") << L{frame("") + frame("after")} << L{"after"}
                                                        << HvoNativeFrameReader::NeedMore << 0;
        QTest::newRow("binary body") << L{frame(QByteArray("\0\xff\0", 3))} << L{QByteArray("\0\xff\0", 3)}
                                     << HvoNativeFrameReader::NeedMore << 0;
        // Four length bytes and 5 of the 10 announced body bytes stay buffered, hence 9.
        QTest::newRow("truncated body waits") << L{lengthOnly(10) + "12345"} << L{}
                                              << HvoNativeFrameReader::NeedMore << 9;
        QTest::newRow("truncated length waits") << L{QByteArray("\x03\x00", 2)} << L{}
                                                << HvoNativeFrameReader::NeedMore << 2;
        // The limit itself is still a legal length. The reader keeps the 4 + 3 bytes and waits.
        QTest::newRow("largest length waits for its bytes")
            << L{lengthOnly(max) + "abc"} << L{} << HvoNativeFrameReader::NeedMore << 7;
        // One above the limit is refused. The frame before it is still delivered, but everything
        // behind it is dropped, since a bad length leaves no way to tell where the next frame
        // starts.
        QTest::newRow("oversized length refused")
            << L{frame("ok") + lengthOnly(max + 1) + "abc" + frame("lost")} << L{"ok"}
            << HvoNativeFrameReader::Oversized << 0;
        // The good frame arrives in a later chunk and is still not delivered, so a refusal must
        // outlast the Append() that caused it.
        QTest::newRow("all-ones length refused") << L{lengthOnly(0xffffffffu), frame("lost")} << L{}
                                                 << HvoNativeFrameReader::Oversized << 0;
    }
    void frameReader()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, messages);
        QFETCH(HvoNativeFrameReader::Result, last);
        QFETCH(int, buffered);
        HvoNativeFrameReader reader;
        QList<QByteArray> got;
        HvoNativeFrameReader::Result result = HvoNativeFrameReader::NeedMore;
        for (const QByteArray &chunk : chunks) {
            reader.Append(chunk.constData(), chunk.size());
            QByteArray message;
            // Each chunk is drained before the next is added, so after the loops result holds the
            // answer that followed the last chunk.
            while ((result = reader.Next(&message)) == HvoNativeFrameReader::Frame)
                got << message;
        }
        QCOMPARE(got, messages);
        QCOMPARE(result, last);
        QCOMPARE(reader.Buffered(), buffered);
    }

    // Pins the moment of delivery: nothing after 6 of 9 bytes, the message once the rest is there,
    // and no second copy afterwards.
    void splitBodyEmittedAfterSecondPiece()
    {
        HvoNativeFrameReader reader;
        const QByteArray bytes = frame("abcde");
        QByteArray message;
        reader.Append(bytes.constData(), 6);
        QCOMPARE(reader.Next(&message), HvoNativeFrameReader::NeedMore);
        reader.Append(bytes.constData() + 6, bytes.size() - 6);
        QCOMPARE(reader.Next(&message), HvoNativeFrameReader::Frame);
        QCOMPARE(message, QByteArray("abcde"));
        QCOMPARE(reader.Next(&message), HvoNativeFrameReader::NeedMore);
    }

    void encode_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("littleEndian");
        QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("\x03\0\0\0abc", 7);
        QTest::newRow("empty") << QByteArray() << QByteArray("\0\0\0\0", 4);
        // 300 is 0x012c, so the low byte 2c comes first, then 01.
        QTest::newRow("300 bytes") << QByteArray(300, 'z') << QByteArray("\x2c\x01\0\0", 4) + QByteArray(300, 'z');
    }
    void encode()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, littleEndian);
        // This comparison holds on any machine because frame() uses the same byte order. The
        // literal bytes below fit little-endian machines only.
        QCOMPARE(HvoNativeFrameReader::Encode(message), frame(message));
        if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            QSKIP("the wire length is in the machine's order");
        QCOMPARE(HvoNativeFrameReader::Encode(message), littleEndian);
    }

    void channelReceives()
    {
        Pipe in, out;
        QVERIFY(in.valid() && out.valid());
        QList<QByteArray> got;
        QList<QThread *> threads;
        QObject receiver;
        {
            HvoNativeMessage channel(in.fd[0], out.fd[1]);
            // The receiver lives in the test's thread and is the connection's context, so a signal
            // raised on the reader thread is queued and the lambda runs here. That lets the lists
            // go without a lock.
            connect(&channel, &HvoNativeMessage::messageChanged, &receiver, [&](const QByteArray &message) {
                got << message;
                threads << QThread::currentThread();
            });
            QVERIFY(in.write(frame("first") + frame("") + frame("second")));
            QTRY_COMPARE(got.size(), 2);
            // Cut at byte 3, inside the length, and again at 50003, inside the body, so the reader
            // has to join both across separate writes.
            const QByteArray third = frame(QByteArray(100000, 'q'));
            QVERIFY(in.write(third.left(3)));
            QVERIFY(in.write(third.mid(3, 50000)));
            QVERIFY(in.write(third.mid(50003)));
            QTRY_COMPARE(got.size(), 3);
            // End of input stops the reader without a message.
            in.closeWrite();
        }
        QCOMPARE(got.at(0), QByteArray("first"));
        QCOMPARE(got.at(1), QByteArray("second"));
        QCOMPARE(got.at(2), QByteArray(100000, 'q'));
        for (QThread *thread : threads)
            QCOMPARE(thread, QThread::currentThread());
        QVERIFY(out.readAvailable().isEmpty());
    }

    void channelSends_data()
    {
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::newRow("three bytes") << QList<QByteArray>{"abc"};
        QTest::newRow("empty and binary") << QList<QByteArray>{QByteArray(), QByteArray("\0\x01", 2)};
        QTest::newRow("several") << QList<QByteArray>{"a", QByteArray(5000, 'b'), "{\"k\":1}"};
    }
    void channelSends()
    {
        QFETCH(QList<QByteArray>, messages);
        Pipe in, out;
        QVERIFY(in.valid() && out.valid());
        QByteArray expected;
        {
            // The channel is destroyed while its input is still open and silent, so its destructor
            // has to finish without an end of input to wake the reader.
            HvoNativeMessage channel(in.fd[0], out.fd[1]);
            for (const QByteArray &message : messages) {
                channel.sendMessage(message);
                expected += frame(message);
            }
        }
        QCOMPARE(out.readAvailable(), expected);
        // The descriptors stay the caller's.
        QVERIFY(fcntl(out.fd[1], F_GETFD) != -1);
        QVERIFY(fcntl(in.fd[0], F_GETFD) != -1);
    }
};

// A core application is enough: it supplies the event loop for queued signals and needs no
// display.
QTEST_GUILESS_MAIN(tst_HvoNativeMessage)
#include "tst_hvonativemessage.moc"
