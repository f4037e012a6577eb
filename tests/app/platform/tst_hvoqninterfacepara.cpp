// Start parameters from the launcher's shared-memory segments or a string,
// and URL-scheme opens arriving as file-open events.
#include "hvoopeneventfilter.h"
#include "hvoqninterfacepara.h"

#include <QFileOpenEvent>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Message texts in order of arrival, filled by the handler and counted by the tests. The handler
// is set once for the whole run and captures nothing, so init() empties the list before each row.
QStringList g_boxes;

// Low byte first on any host, without byte order mark or terminator, so the size is two bytes per
// UTF-16 unit: "内" (U+5185) becomes 85 51.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

QByteArray lengthHead(qint32 length)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(length, bytes.data());
    return bytes;
}

// A segment as the launcher leaves it; gone with the object.
std::unique_ptr<QSharedMemory> segment(const QString &key, const QByteArray &bytes)
{
    auto sm = std::make_unique<QSharedMemory>();
    sm->setNativeKey(key);
    // A segment can't be created with size zero, so empty content still gets one byte. Creation
    // also fails when the key already exists, and callers must check for the null result.
    if (!sm->create(qMax(1, bytes.size())))
        return nullptr;
    sm->lock();
    memcpy(sm->data(), bytes.constData(), size_t(bytes.size()));
    sm->unlock();
    return sm;
}

} // namespace

// Both parsing tests call TryParseQNStartPara() with one argument that serves twice: as the suffix
// of the two segment names and, when no head segment attaches, as the text to parse. The string
// rows therefore run without segments, while the segment rows pass a unique suffix and put the
// text in shared memory.
class tst_HvoQNInterfacePara : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HvoQNInterfacePara::SetMessageHandler([](const QString &, const QString &text) { g_boxes << text; });
    }
    void init() { g_boxes.clear(); }

    void parseString_data()
    {
        QTest::addColumn<QString>("para");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("fields");

        QTest::newRow("four fields and final slash") << "qndravix://7@0@1@abc/" << true
                                                     << QStringList{"7", "0", "1", "abc"};
        // Fewer than four fields store nothing, unlike the blank id below, where all four are
        // stored and only the result is false.
        QTest::newRow("three fields") << "qndravix://7@0@1" << false << QStringList{"", "", "", ""};
        QTest::newRow("blank id") << "qndravix:// @0@1@abc" << false << QStringList{" ", "0", "1", "abc"};
        QTest::newRow("prefix in other case") << "QNDRAVIX://7@0@1@abc" << false << QStringList{"", "", "", ""};
        QTest::newRow("extra fields ignored") << "qndravix://7@0@1@a@b" << true << QStringList{"7", "0", "1", "a"};
        QTest::newRow("empty fields kept") << "qndravix://7@@@" << true << QStringList{"7", "", "", ""};
        QTest::newRow("prefix repeated inside") << "qndravix://7@0@qndravix://1@c" << true
                                                << QStringList{"7", "0", "1", "c"};
        QTest::newRow("empty") << "" << false << QStringList{"", "", "", ""};
    }
    void parseString()
    {
        QFETCH(QString, para);
        QFETCH(bool, result);
        QFETCH(QStringList, fields);
        HvoQNInterfacePara p;
        QCOMPARE(p.TryParseQNStartPara(para), result);
        QCOMPARE((QStringList{p.m_strWDID, p.m_strMessageHWND, p.m_strWDType, p.m_strContent}), fields);
        QCOMPARE(p.m_bHasWDID, result);
        // The content flag follows the trimmed text and not the result: the blank-id row returns
        // false yet has content "abc".
        QCOMPARE(p.m_bHasContent, !fields.at(3).trimmed().isEmpty());
        // No launcher segments: the head box, then the string itself is parsed.
        QCOMPARE(g_boxes.count(), 1);
        QVERIFY(g_boxes.at(0).startsWith("m_pHalvoSDKHeadSM attched false\nerror="));
        QVERIFY(g_boxes.at(0).endsWith("\nstrHalvoSDKHeadSMName=DravixSDKAPPHeadShareMemory" + para));
    }

    void earlierFieldsKept()
    {
        HvoQNInterfacePara p;
        QVERIFY(p.TryParseQNStartPara("qndravix://7@0@1@abc"));
        // Two fields are too few to store, so the id from the first call remains and the call
        // still returns true.
        QVERIFY(p.TryParseQNStartPara("qndravix://8@0"));
        QCOMPARE(p.m_strWDID, QStringLiteral("7"));
        // Four fields are stored even though the blank id makes the call fail, so the empty fourth
        // one clears the content flag set by the first call.
        QVERIFY(!p.TryParseQNStartPara("qndravix:// @0@1@"));
        QVERIFY(!p.m_bHasContent);
    }

    void parseSegments_data()
    {
        QTest::addColumn<bool>("withHead");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("withContent");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("boxes");

        // 19 UTF-16 units, 38 bytes: 11 units for the prefix, 6 for "9@h@t@" and 2 for the
        // content. A length two bytes shorter, 36, cuts off exactly the last character.
        const QByteArray start = utf16le("qndravix://9@h@t@内容");
        QTest::newRow("both segments") << true << lengthHead(start.size()) << true << start << true << "9"
                                       << "内容" << 0;
        QTest::newRow("length shorter than content")
            << true << lengthHead(start.size() - 2) << true << start << true << "9" << "内" << 0;
        // The length is limited to what the segment holds, so a huge value must not lead to a read
        // past its end.
        QTest::newRow("length far beyond the segment")
            << true << lengthHead(0x7fffffff) << true << start << true << "9" << "内容" << 0;
        // 39 bytes hold 19 whole units; the odd byte left over is dropped.
        QTest::newRow("odd length drops last byte")
            << true << lengthHead(start.size() + 1) << true << start + 'x' << true << "9" << "内容" << 0;
        // Fewer than four bytes can't hold a length, so the head counts as invalid even though 10
        // 00 would read as 16.
        QTest::newRow("two-byte head is negative") << true << QByteArray("\x10\x00", 2) << true << start << false
                                                   << "" << "" << 0;
        QTest::newRow("negative length") << true << lengthHead(-8) << true << start << false << "" << "" << 0;
        QTest::newRow("no content segment") << true << lengthHead(start.size()) << false << QByteArray() << false
                                            << "" << "" << 1;
    }
    void parseSegments()
    {
        QFETCH(bool, withHead);
        QFETCH(QByteArray, head);
        QFETCH(bool, withContent);
        QFETCH(QByteArray, content);
        QFETCH(bool, result);
        QFETCH(QString, id);
        QFETCH(QString, body);
        QFETCH(int, boxes);

        // Shared-memory keys are visible system-wide, so the process id and row name keep parallel
        // runs and rows apart.
        const QString suffix = QStringLiteral("-tst-%1-%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        std::unique_ptr<QSharedMemory> headSegment, contentSegment;
        if (withHead) {
            headSegment = segment("DravixSDKAPPHeadShareMemory" + suffix, head);
            QVERIFY(headSegment);
        }
        if (withContent) {
            contentSegment = segment("DravixSDKAPPContentShareMemory" + suffix, content);
            QVERIFY(contentSegment);
        }
        HvoQNInterfacePara p;
        QCOMPARE(p.TryParseQNStartPara(suffix), result);
        QCOMPARE(p.m_strWDID, id);
        QCOMPARE(p.m_strContent, body);
        QCOMPARE(g_boxes.count(), boxes);
        if (boxes)
            QCOMPARE(g_boxes.at(0), "m_pHalvoSDKContentSM attched false,strHalvoSDKContentSMName="
                                        "DravixSDKAPPContentShareMemory" + suffix);
    }

    void fileOpenEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("signalled");

        // QUrl lowercases the scheme, so the expected text is taken from a parsed URL and not from
        // the literal.
        const QString link = "HalvoStudyToolQ://?info=1@2@3@http@host";
        QTest::newRow("scheme link") << int(QEvent::FileOpen) << link << true << QUrl(link).toString();
        // An open without a URL is still consumed, but no signal is sent.
        QTest::newRow("empty url") << int(QEvent::FileOpen) << "" << true << "";
        QTest::newRow("other event") << int(QEvent::User) << "" << false << "";
    }
    void fileOpenEvents()
    {
        QFETCH(int, type);
        QFETCH(QString, url);
        QFETCH(bool, consumed);
        QFETCH(QString, signalled);
        HvoOpenEventFilter filter;
        QSignalSpy spy(&filter, &HvoOpenEventFilter::fileopen);
        std::unique_ptr<QEvent> event(type == QEvent::FileOpen ? new QFileOpenEvent(QUrl(url))
                                                               : new QEvent(QEvent::Type(type)));
        QCOMPARE(filter.eventFilter(&filter, event.get()), consumed);
        QCOMPARE(spy.count(), signalled.isEmpty() ? 0 : 1);
        if (!signalled.isEmpty())
            QCOMPARE(spy.at(0).at(0).toString(), signalled);
    }
};

QTEST_GUILESS_MAIN(tst_HvoQNInterfacePara)
#include "tst_hvoqninterfacepara.moc"
