// Text resources, configuration lists, style sheets, fill bitmaps and the
// keyed information box of the core library's configuration object.
#include "resources/coreresources.h"
#include "windows/afxmessagebox.h"
#include "windows/dxconfig.h"
#include "windows/dxconfigimpl.h"

#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// A configuration object over files of the test's own, to read fixtures
// through the same code as the shipped resources.
class FixtureConfig
{
public:
    // Serves only as a holder of static members, so no object of it can be made.
    FixtureConfig() = delete;
    DXCONFIG_DECLARE_MEMBERS
    static QString s_root;
};
// Path of the temporary directory with a closing slash, set in initTestCase. It is empty until
// then, so nothing may be read through FixtureConfig earlier.
QString FixtureConfig::s_root;

namespace {
// Tells the configuration code where FixtureConfig's files lie. The root is a function, not a
// constant, because the temporary directory is known only at run time, after static
// initialisation.
struct FixtureTraits
{
    using Owner = FixtureConfig;
    static QString resourceRoot() { return FixtureConfig::s_root; }
    // The fixtures are files on disk, so there are no compiled-in resources to register.
    static void initResources() {}
};
} // namespace

// Stands outside the unnamed namespaces because FixtureConfig is a global class, and members of a
// class can be defined only in a namespace that encloses it.
DXCONFIG_DEFINE(FixtureConfig, FixtureTraits)

namespace {
// Reads the shipped texts as a plain list in which repeated keys still stand one by one, unlike
// the table in CDXConfig. The list stays empty if the resource cannot be opened, so a caller must
// check for that before counting.
DXConfigFormat::TextEntries shippedEntries()
{
    QFile file(QStringLiteral(":/DravixCore/config/TextResource_zh_CN.xml"));
    DXConfigFormat::TextEntries entries;
    if (file.open(QIODevice::ReadOnly))
        DXConfigFormat::readTextResource(file, entries);
    return entries;
}

// Stops at the first zero byte, as the length is taken from the C string. Data with a zero byte in
// it needs the QByteArray constructor with a length, as the "binary" row of the text fixtures
// does.
QByteArray utf8(const char* text) { return QByteArray(text); }

// The string literals among the arguments of a call whose argument list
// starts at open (after its parenthesis), leaving out those in braces
// (lists of fillers).
QStringList literalArguments(const QString& source, int open)
{
    QStringList out;
    // The call's own parenthesis is already open, so depth starts at 1 and the scan ends when it
    // falls to 0. For f("a", g("b"), {"c"}) with open just after the first parenthesis, depth goes
    // 1, 2, 1, 0 and the result is a and b; c is passed over because braces is 1 there.
    int depth = 1, braces = 0;
    for (int i = open; i < source.size() && depth > 0; ++i) {
        const QChar c = source.at(i);
        // Strings are consumed whole before brackets are looked at, so a parenthesis or brace
        // inside a literal does not change the counts.
        if (c == QLatin1Char('"')) {
            QString literal;
            for (++i; i < source.size() && source.at(i) != QLatin1Char('"'); ++i) {
                // The backslash is dropped and the character after it taken as it is, so an
                // escaped quote does not end the literal.
                if (source.at(i) == QLatin1Char('\\'))
                    ++i;
                literal += source.at(i);
            }
            // Neighbouring literals are not joined: "a" "b" gives two entries.
            if (braces == 0)
                out << literal;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char('{')) {
            ++braces;
        } else if (c == QLatin1Char('}')) {
            --braces;
        }
    }
    return out;
}
} // namespace

// Checks two configuration classes: CDXConfig over the shipped resources and FixtureConfig over
// files written to a temporary directory. Qt Test runs the slots in the order of their
// declaration. CDXConfig's static tables live on from one slot to the next, while those of
// FixtureConfig are cleared before every slot and data row, so a fixture test must set up whatever
// it expects to find.
class tst_DXConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Where collectReport puts messages. It is static because a Qt message handler is a plain
    // function with no object to hold a list; null means that messages are dropped.
    static QStringList* s_reports;

    // Keeps the text alone, so lists of reports are compared by wording and order, not by message
    // type or source position.
    static void collectReport(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (s_reports)
            s_reports->append(text);
    }

    void writeFixture(const QString& name, const QByteArray& bytes)
    {
        // Matches the place FixtureConfig reads from: s_root is the same directory, and the files
        // stand under config/ in it. The file is closed, and so written out, when this function
        // returns, before a test starts to read it.
        QFile file(m_dir.filePath(QStringLiteral("config/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Empties the tables but leaves the files on disk, so a test that needs a file to be absent
    // must remove it itself.
    static void resetFixture()
    {
        // The flag is kept apart from the table, so clearing the table alone would not bring back
        // the state before loading.
        FixtureConfig::s_hasTextResource = false;
        FixtureConfig::s_textResource.clear();
        FixtureConfig::s_FontSize.clear();
        FixtureConfig::s_Zoom.clear();
        FixtureConfig::s_textStyle.clear();
        FixtureConfig::s_FontStyle.clear();
        FixtureConfig::s_uiFillBitmap.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Opening a file for writing does not create its directory, so writeFixture needs this one
        // to exist.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("config")));
        FixtureConfig::s_root = m_dir.path() + QLatin1Char('/');
    }
    // Qt Test calls this before each test function and again before each of its data rows.
    void init() { resetFixture(); }

    // Must run first: nothing is loaded yet in this process.
    void textBeforeAndAfterLoading()
    {
        // A key without a text comes back as itself, which makes the two states easy to tell
        // apart: the same lookup gives 9000 here and the Chinese label after loading.
        QCOMPARE(CDXConfig::getTextResource(QStringLiteral("9000")), QStringLiteral("9000"));
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QCOMPARE(CDXConfig::getTextResource(QStringLiteral("9000")), QString::fromUtf8("新建(&N)"));
    }

    // Besides plain keys, the rows hold several that the file gives more than once, such as 133,
    // 1800 and 3105, and some that must not be found.
    void shippedTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // The texts go through fromUtf8 because they hold Chinese characters; the key doubles as
        // the row's name.
        const auto row = [](const char* key, const char* text) {
            QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(text);
        };
        row("9000", "新建(&N)");
        row("1800", "通用算术式");
        row("133", "标签箭头");
        row("3105", "木块");
        row("DlgHyperLinkDialogLabel", "分类(&L)");
        row("DlgHyperLinkDialogWindowTitle", "选择分类资源");
        row("CPropertyChemistryElectronTransferArrow", "正确");
        row("dxphicsobjectpositonconstriantdlgpushButton_2", "退出");
        row("DlgFindObjectDialogWindowTitle", "查找对象");
        row("CFontOrderDialogOnBnClickedStrokeFileName", "stroke.dat");
        row("MACTypesetAreaDefaultFontDescr", "HvoSimSun");
        row("CDrawObject_Geometry_FontStrokeBasicFontShowFontName", "楷体");
        row("IDS_INPUTNUMBERDIALOG_LEVEL", "层数");
        // An entry with an empty text is still an entry: the lookup gives an empty string, not the
        // key.
        row("9215", "");
        row("37001", "无");
        row("37932", "无");
        // This key and the two below have no entry and come back unchanged. Lookup is exact, so
        // neither the lower-case form of an existing key nor one with a leading space finds its
        // text.
        row("NoSuchKey", "NoSuchKey");
        row("ids_inputnumberdialog_level", "ids_inputnumberdialog_level");
        row(" 9000", " 9000");
    }
    void shippedTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Loaded in each row, so that a single row can also be run alone.
        CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
        QCOMPARE(CDXConfig::getTextResource(key), text);
    }

    // The shipped file repeats thirteen entries; each repeated key keeps one
    // entry, so the table is that much smaller than the file.
    void shippedRepeatedKeys()
    {
        const DXConfigFormat::TextEntries entries = shippedEntries();
        // Without this check a resource that failed to open would show up only as a confusing
        // difference in the counts below.
        QVERIFY(!entries.isEmpty());
        QHash<QString, int> occurrences;
        for (const auto& entry : entries)
            ++occurrences[entry.first];
        QHash<QString, int> repeated;
        for (auto it = occurrences.cbegin(); it != occurrences.cend(); ++it) {
            if (it.value() > 1)
                repeated.insert(it.key(), it.value());
        }
        // Ten keys stand twice and one four times, which makes 10 * 1 + 3 = 13 surplus entries,
        // the number taken off the size below.
        const QHash<QString, int> expected{
            {"133", 2}, {"1800", 2}, {"3105", 2}, {"DlgHyperLinkDialogLabel", 2},
            {"DlgHyperLinkDialogWindowTitle", 2}, {"DlgHyperLinkDialogPushButton", 2},
            {"DlgHyperLinkDialogPushButton_2", 2}, {"CPropertyGeometryAnalyticDigitalWindowTitle", 2},
            {"CPropertyChemistryElectronTransferArrow", 4},
            {"dxphicsobjectpositonconstriantdlgpushButton", 2},
            {"dxphicsobjectpositonconstriantdlgpushButton_2", 2}};
        QCOMPARE(repeated, expected);
        CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
        // Loading adds to the table instead of replacing it, so this count holds only while no
        // other text file has been loaded into CDXConfig in this process.
        QCOMPARE(CDXConfig::s_textResource.size(), entries.size() - 13);
    }

    void reloadingTextsChangesNothing()
    {
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        // A copy, since the second loading writes into the same static table. As loading merges,
        // it must overwrite each key with an equal text and add none.
        const QMap<QString, QString> once = CDXConfig::s_textResource;
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QCOMPARE(CDXConfig::s_textResource, once);
    }

    // The rows also serve textsReadAheadAsAtOnce, so a row added here is checked for reading at
    // once and for reading ahead.
    void textFixtures_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("lookups"); // key, expected text, key, ...
        QTest::newRow("later entry wins")
            << utf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><context><item id=\"k\" value=\"first\"/>"
                    "<item id=\"k\" value=\"second\"/></context>")
            << true << QStringList{"k", "second"};
        // Here m is given as 1 and then 7, c as 2 and then 4. The later value must win although
        // other keys come between and the keys are not sorted.
        QTest::newRow("keys out of order, a key given again later")
            << utf8("<context><item id=\"m\" value=\"1\"/><item id=\"c\" value=\"2\"/><item id=\"x\" value=\"3\"/>"
                    "<item id=\"c\" value=\"4\"/><item id=\"a\" value=\"5\"/><item id=\"z\" value=\"6\"/>"
                    "<item id=\"m\" value=\"7\"/></context>")
            << true << QStringList{"m", "7", "c", "4", "x", "3", "a", "5", "z", "6"};
        // The file is read as text: a carriage return of its own goes.
        QTest::newRow("carriage returns")
            << utf8("<context>\r\n<item id=\"cr\" value=\"a\rb\"/>\r\n<item id=\"k\" value=\"v\"/>\r\n</context>\r\n")
            << true << QStringList{"cr", "ab", "k", "v"};
        // The entry inside the comment is not read, so looking up c gives c itself.
        QTest::newRow("any tag is an entry, comments are not")
            << utf8("<context><!-- <item id=\"c\" value=\"x\"/> --><fontitem id=\"f\" value=\"font\"/>"
                    "<whatever id=\"w\" value=\"w1\"/></context>")
            << true << QStringList{"f", "font", "w", "w1", "c", "c"};
        QTest::newRow("entities decoded")
            << utf8("<context><item id=\"9000\" value=\"新建(&amp;N) &lt;x&gt;\"/></context>")
            << true << QStringList{"9000", QString::fromUtf8("新建(&N) <x>")};
        // An item without a value is kept with an empty text, so nv gives an empty string and not
        // nv. An item without an id is kept under the empty key.
        QTest::newRow("missing value is empty")
            << utf8("<context><item id=\"nv\"/><item value=\"no id\"/></context>")
            << true << QStringList{"nv", "", "", "no id"};
        // The group is a child of the root and counts as an entry itself; the item inside it lies
        // one level too deep, so deep comes back as the key.
        QTest::newRow("only children of the root")
            << utf8("<context><group id=\"g\" value=\"G\"><item id=\"deep\" value=\"D\"/></group></context>")
            << true << QStringList{"g", "G", "deep", "deep"};
        QTest::newRow("empty root loads nothing")
            << utf8("<context/>") << true << QStringList{"k", "k"};
        // The item k is complete and stands before the fault, yet its lookup gives k: a file is
        // taken as a whole or not at all.
        QTest::newRow("unclosed element")
            << utf8("<context><item id=\"k\" value=\"v\"/><item id=\"j\" value=\"w\">") << false
            << QStringList{"k", "k", "j", "j"};
        QTest::newRow("bad entity")
            << utf8("<context><item id=\"k\" value=\"&bogus;\"/></context>") << false << QStringList{"k", "k"};
        QTest::newRow("two roots")
            << utf8("<context><item id=\"k\" value=\"v\"/></context><context/>") << false
            << QStringList{"k", "k"};
        QTest::newRow("empty file") << QByteArray() << false << QStringList{"k", "k"};
        // The length is given because the data starts with a zero byte, at which a C string would
        // end.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<", 4) << false << QStringList{"k", "k"};
    }
    void textFixtures()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, read);
        QFETCH(QStringList, lookups);
        writeFixture(QStringLiteral("texts.xml"), xml);
        QCOMPARE(FixtureConfig::iniTexttResource(QStringLiteral("texts.xml")), read);
        if (!read)
            QVERIFY2(FixtureConfig::s_textResource.isEmpty(), "a file that is not read must add nothing");
        // The list holds pairs, so the loop goes in steps of two and takes each key with the
        // expected text after it.
        for (int i = 0; i + 1 < lookups.size(); i += 2)
            QCOMPARE(FixtureConfig::getTextResource(lookups.at(i)), lookups.at(i + 1));
    }

    // A file read ahead on a thread of its own gives what reading it at
    // once gives: the same table, whether the table held texts before or
    // not, the same result and the same fault report. A missing file is
    // the last row.
    void textsReadAheadAsAtOnce_data()
    {
        textFixtures_data();
        // These bytes are a mark for the test, not file content: on seeing them it removes the
        // file instead of writing it.
        QTest::newRow("missing file") << QByteArray("missing") << false << QStringList{"k", "k"};
    }
    void textsReadAheadAsAtOnce()
    {
        QFETCH(QByteArray, xml);
        const QString name = QStringLiteral("ahead.xml");
        // The rows share one file name, so the file left by the row before must go.
        if (xml == "missing")
            QFile::remove(m_dir.filePath(QStringLiteral("config/") + name));
        else
            writeFixture(name, xml);
        // The keys k and c also occur in fixtures, so a file that is read may replace them, while
        // zz occurs in none and must outlast every reading. The empty table beside it covers a
        // first loading.
        const QMap<QString, QString> earlier{{"k", "earlier"}, {"c", "earlier c"}, {"zz", "kept"}};
        for (const QMap<QString, QString>& before : {QMap<QString, QString>(), earlier}) {
            // Puts the table and flag into the same starting state, reads once in the chosen way
            // and hands back the messages. It holds no check, as a failing one would return before
            // the handler and the debug setting are restored.
            const auto readOnce = [&](bool ahead, QStringList& reports) {
                FixtureConfig::s_textResource = before;
                FixtureConfig::s_hasTextResource = !before.isEmpty();
                s_reports = &reports;
                QLoggingCategory* log = QLoggingCategory::defaultCategory();
                const bool debugOn = log->isDebugEnabled();
                // Logging rules can switch debug messages off, and these would then not reach the
                // handler. The earlier setting is put back after the reading.
                log->setEnabled(QtDebugMsg, true);
                // Installed only after s_reports points to the list, and taken out before the
                // pointer is cleared, so messages from the reading have somewhere to go.
                const QtMessageHandler old = qInstallMessageHandler(collectReport);
                // Only starts the reading; the call to iniTexttResource below is what brings the
                // texts into the table in both ways.
                if (ahead)
                    FixtureConfig::readTextResourceAhead(name);
                const bool read = FixtureConfig::iniTexttResource(name);
                qInstallMessageHandler(old);
                log->setEnabled(QtDebugMsg, debugOn);
                s_reports = nullptr;
                return read;
            };
            QStringList atOnceReports, aheadReports;
            const bool atOnce = readOnce(false, atOnceReports);
            // The table and the flag are copied because the second run starts by overwriting them.
            const QMap<QString, QString> atOnceTable = FixtureConfig::s_textResource;
            const bool atOnceHas = FixtureConfig::s_hasTextResource;
            QCOMPARE(readOnce(true, aheadReports), atOnce);
            QCOMPARE(FixtureConfig::s_textResource, atOnceTable);
            QCOMPARE(FixtureConfig::s_hasTextResource, atOnceHas);
            QCOMPARE(aheadReports, atOnceReports);
            // Ties reports to failure: a reading that succeeds logs nothing, and one that fails
            // logs at least one message.
            QCOMPARE(aheadReports.isEmpty(), atOnce);
            // Texts from before must still be there even in the rows where the file cannot be
            // read.
            if (!before.isEmpty())
                QCOMPARE(FixtureConfig::getTextResource(QStringLiteral("zz")), QStringLiteral("kept"));
        }
    }

    // What was read ahead serves the file it was read from, once: a reading
    // of another file drops it, and a later reading reads the file as it is
    // then.
    void textsReadAheadServeTheirFileOnce()
    {
        // The two files give the same key different texts, so the text found tells which file was
        // used.
        writeFixture(QStringLiteral("ahead.xml"), utf8("<context><item id=\"k\" value=\"ahead\"/></context>"));
        writeFixture(QStringLiteral("other.xml"), utf8("<context><item id=\"k\" value=\"other\"/></context>"));
        FixtureConfig::readTextResourceAhead(QStringLiteral("ahead.xml"));
        QVERIFY(FixtureConfig::iniTexttResource(QStringLiteral("other.xml")));
        QCOMPARE(FixtureConfig::getTextResource(QStringLiteral("k")), QStringLiteral("other"));

        FixtureConfig::readTextResourceAhead(QStringLiteral("ahead.xml"));
        // A second call while one is pending changes nothing.
        FixtureConfig::readTextResourceAhead(QStringLiteral("other.xml"));
        QVERIFY(FixtureConfig::iniTexttResource(QStringLiteral("ahead.xml")));
        QCOMPARE(FixtureConfig::getTextResource(QStringLiteral("k")), QStringLiteral("ahead"));
        // The file changes after its reading was used. Getting "changed" below shows that the old
        // content was not kept for a second loading.
        writeFixture(QStringLiteral("ahead.xml"), utf8("<context><item id=\"k\" value=\"changed\"/></context>"));
        QVERIFY(FixtureConfig::iniTexttResource(QStringLiteral("ahead.xml")));
        QCOMPARE(FixtureConfig::getTextResource(QStringLiteral("k")), QStringLiteral("changed"));
    }

    // The program's own start: the shipped texts read ahead make the table
    // that reading them at once makes.
    void shippedTextsReadAhead()
    {
        // The tables of CDXConfig are shared with the other tests, so their state is saved here
        // and put back at the end.
        const QMap<QString, QString> saved = CDXConfig::s_textResource;
        const bool savedHas = CDXConfig::s_hasTextResource;
        // Loading merges into what is there, so leftover texts could hide entries that the file no
        // longer gives.
        CDXConfig::s_textResource.clear();
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        const QMap<QString, QString> atOnce = CDXConfig::s_textResource;
        // Guards the comparison below, which two empty tables would also pass.
        QVERIFY(atOnce.size() > 1000);
        // Emptied again, or the table would equal atOnce even if the reading ahead brought
        // nothing.
        CDXConfig::s_textResource.clear();
        CDXConfig::s_hasTextResource = false;
        CDXConfig::readTextResourceAhead(QStringLiteral("TextResource_zh_CN.xml"));
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QVERIFY(CDXConfig::s_hasTextResource);
        QCOMPARE(CDXConfig::s_textResource, atOnce);
        CDXConfig::s_textResource = saved;
        CDXConfig::s_hasTextResource = savedHas;
    }

    // The quick reader takes plain documents, the shipped files among them,
    // and leaves every other one to QXmlStreamReader; either way the
    // elements read, and whether the document is read at all, are those of
    // QXmlStreamReader.
    void plainReaderReadsAsTheFullParser_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // The root counts as depth 1. Text entries are its children and have depth 2;
        // configuration items lie inside a group and have depth 3.
        QTest::addColumn<int>("depth");
        // Whether DXPlainXml must take the document itself. False does not mean that the document
        // is faulty, only that it must be left to QXmlStreamReader.
        QTest::addColumn<bool>("plain");
        // A file that cannot be opened gives empty bytes, which the test refuses before anything
        // else. Text mode turns each CR LF into a line feed.
        const auto shipped = [](const char* path) {
            QFile file(QString::fromLatin1(path));
            return file.open(QIODevice::ReadOnly | QIODevice::Text) ? file.readAll() : QByteArray();
        };
        QTest::newRow("shipped core texts") << shipped(":/DravixCore/config/TextResource_zh_CN.xml") << 2 << true;
        QTest::newRow("shipped config") << shipped(":/DravixCore/config/config.xml") << 3 << true;
        // Read from the source tree, not from the compiled-in resources, so the sources must be
        // present where the test runs.
        QTest::newRow("shipped interface texts")
            << shipped(DRAVIX_SOURCE_DIR "/coreui/resources/TextResource_zh_CN.xml") << 2 << true;
        QTest::newRow("entities and quotes")
            << utf8("<r><i id='a&amp;b' value=\"&lt;&gt;&quot;&apos; 'x'\"/><i value='\"'/></r>") << 2 << true;
        QTest::newRow("line ends, comments and text between")
            << utf8("<?xml version=\"1.0\"?>\r\n<!-- a -->\r\n<r>text<!----><i id=\"k\" value=\"v\"></i >\r\n</r>\n<!-- b -->")
            << 2 << true;
        // Covers UTF-8 sequences of one to four bytes next to entities, where copying in runs
        // could go wrong. It includes the bounds: EF BF BD is U+FFFD and allowed, whereas EF BF
        // BE, in a row below, is U+FFFE and no XML character.
        QTest::newRow("characters of every length beside entities")
            << utf8("<r><i id=\"k\" value=\"a\xC3\xA9\xE4\xB8\xAD\xF0\x9D\x84\x9E&amp;\xE4\xB8\xAD&lt;&gt;\xEF\xBF\xBD\"/>"
                    "<i id=\"e\" value=\"\"/><i id='&quot;' value='&apos;\xF4\x8F\xBF\xBD'/></r>")
            << 2 << true;
        // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 does not allow.
        QTest::newRow("surrogate in three bytes") << utf8("<r><i id=\"k\" value=\"\xE4\xB8\xAD\xED\xA0\x80\"/></r>") << 2 << false;
        // E0 80 AF spells the slash, U+002F, in three bytes where one is due; UTF-8 allows only
        // the shortest form.
        QTest::newRow("overlong three bytes") << utf8("<r><i id=\"k\" value=\"\xE0\x80\xAF\"/></r>") << 2 << false;
        QTest::newRow("U+FFFE") << utf8("<r><i id=\"k\" value=\"\xE4\xB8\xAD\xEF\xBF\xBE\"/></r>") << 2 << false;
        // A three-byte character with its last byte cut off at the end of the data: the decoder
        // must notice this without reading past the end.
        QTest::newRow("three-byte lead at the end") << utf8("<r><i id=\"k\" value=\"v\"/></r>\xE4\xB8") << 2 << false;
        // Well-formed XML, but with an entity beyond the named ones, so the quick reader must step
        // aside and the full parser supplies the value.
        QTest::newRow("character reference")
            << utf8("<r><i id=\"k\" value=\"&#x41;&#66;\"/></r>") << 2 << false;
        // XML turns a tab or line feed in an attribute value into a space. The quick reader leaves
        // such values to the full parser instead of passing them on unchanged.
        QTest::newRow("tab and line feed normalised in a value")
            << utf8("<r><i id=\"k\" value=\"a\tb\nc\"/></r>") << 2 << false;
        QTest::newRow("byte-order mark") << utf8("\xEF\xBB\xBF<r><i id=\"k\" value=\"v\"/></r>") << 2 << false;
        QTest::newRow("document type")
            << utf8("<!DOCTYPE r><r><i id=\"k\" value=\"v\"/></r>") << 2 << false;
        QTest::newRow("CDATA") << utf8("<r><![CDATA[<i/>]]><i id=\"k\"/></r>") << 2 << false;
        QTest::newRow("name beyond ASCII") << utf8("<r><\xC3\xA9 id=\"k\" value=\"v\"/></r>") << 2 << false;
        QTest::newRow("standalone declaration")
            << utf8("<?xml version=\"1.0\" standalone=\"yes\"?><r><i id=\"k\"/></r>") << 2 << false;
        QTest::newRow("double hyphen in a comment") << utf8("<r><!-- a -- b --><i id=\"k\"/></r>") << 2 << false;
        QTest::newRow("attribute given twice") << utf8("<r><i id=\"k\" id=\"j\"/></r>") << 2 << false;
        QTest::newRow("attributes run together") << utf8("<r><i id=\"k\"value=\"v\"/></r>") << 2 << false;
        QTest::newRow("CDATA end in text") << utf8("<r>]]><i id=\"k\"/></r>") << 2 << false;
        QTest::newRow("less-than in a value") << utf8("<r><i id=\"<\"/></r>") << 2 << false;
        QTest::newRow("unclosed") << utf8("<r><i id=\"k\" value=\"v\"/>") << 2 << false;
        QTest::newRow("control character") << utf8("<r><i id=\"\x01\"/></r>") << 2 << false;
        QTest::newRow("broken UTF-8") << utf8("<r><i id=\"\xE6\x96\"/></r>") << 2 << false;
        // Forty levels of balanced tags, well-formed but nested too deep for the quick reader.
        QTest::newRow("deep nesting") << QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40) << 2 << false;
    }
    void plainReaderReadsAsTheFullParser()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, depth);
        QFETCH(bool, plain);
        QVERIFY(!xml.isEmpty());
        QVector<DXPlainXml::Element> quick;
        // Asks the quick reader alone, to see that it takes or leaves the document as the row
        // says. Its elements are not compared here but through forEachElementAt below.
        QCOMPARE(DXPlainXml::elementsAt(xml, depth, quick), plain);

        // Makes a callback that writes each element as one line: an element i with id k and value
        // v becomes i|k|v| followed by its size. The inner lambda takes any element type with
        // name() and attribute(), so one text form serves both readers.
        const auto collect = [](QStringList& out) {
            return [&out](const auto& element) {
                out << element.name() + QLatin1Char('|') + element.attribute(QLatin1String("id")) + QLatin1Char('|')
                           + element.attribute(QLatin1String("value")) + QLatin1Char('|')
                           + element.attribute(QLatin1String("size"));
            };
        };
        QStringList got, expected;
        // Each reader moves the position of its device, so each gets a buffer of its own over the
        // same bytes.
        QBuffer first(&xml), second(&xml);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        const bool read = DXConfigFormat::forEachElementAt(first, depth, collect(got), nullptr);
        // The reference: this call goes to the stream reader, whatever the document looks like.
        const bool streamRead = DXConfigFormat::forEachStreamElementAt(second, depth, collect(expected), nullptr);
        QCOMPARE(read, streamRead);
        // After a failed reading only the failure itself has to agree; the elements handed over
        // before the fault are not compared.
        if (read)
            QCOMPARE(got, expected);
        // Keeps the comparison meaningful, since two empty lists would also be equal.
        if (plain)
            QVERIFY2(read && !got.isEmpty(), "a plain document is read and has elements");
    }

    void missingTextFile()
    {
        QVERIFY(!FixtureConfig::iniTexttResource(QStringLiteral("absent.xml")));
        // The failure has to be reported for both classes, whether or not a table was filled
        // before.
        QVERIFY(!CDXConfig::iniTexttResource(QStringLiteral("absent.xml")));
        QCOMPARE(FixtureConfig::getTextResource(QStringLiteral("9000")), QStringLiteral("9000"));
    }

    void shippedConfig()
    {
        QVERIFY(CDXConfig::initConfig());
        const QVector<FontSizeItem>& sizes = CDXConfig::s_FontSize;
        QCOMPARE(sizes.size(), 16);
        QCOMPARE(sizes.first().dis, QString::fromUtf8("初号"));
        QCOMPARE(sizes.first().size, 42.0);
        QCOMPARE(sizes.at(10).dis, QString::fromUtf8("五号"));
        QCOMPARE(sizes.at(10).size, 10.5);
        QCOMPARE(sizes.last().dis, QString::fromUtf8("八号"));
        QCOMPARE(sizes.last().size, 5.0);

        QCOMPARE(CDXConfig::s_FontStyle.size(), 4);
        QCOMPARE(CDXConfig::s_FontStyle.at(3).id, 4);
        QCOMPARE(CDXConfig::s_FontStyle.at(3).text, QString::fromUtf8("粗斜体"));

        QStringList zoomIds;
        for (const ZoomItem& zoom : CDXConfig::s_Zoom)
            zoomIds << zoom.id;
        // The ids stand in the order of the file, not sorted by number. The last three are not
        // percentages: index 10 holds id 6 with the label for text width, and index 12 holds id 5
        // with the one for the whole page.
        QCOMPARE(zoomIds, QString::fromLatin1("1200 600 300 200 150 100 75 50 25 10 6 4 5").split(' '));
        QCOMPARE(CDXConfig::s_Zoom.at(10).zoomPerc, QString::fromUtf8("文字宽度"));
        QCOMPARE(CDXConfig::s_Zoom.at(12).zoomPerc, QString::fromUtf8("整页"));

        QCOMPARE(CDXConfig::s_textStyle.size(), 5);
        QCOMPARE(CDXConfig::s_textStyle.at(2).id, QStringLiteral("3"));
        QCOMPARE(CDXConfig::s_textStyle.at(2).style, QString::fromUtf8("第1级标题  一、"));

        // The comparison depends on order too, so the keys must come in ascending order.
        QCOMPARE(CDXConfig::s_uiFillBitmap.keys(), (QList<int>{100, 101, 102, 103, 104, 105}));
    }

    // Reading again replaces the lists instead of appending a second copy.
    void reloadingConfigRepeatsNothing()
    {
        QVERIFY(CDXConfig::initConfig());
        // If the second reading appended, s_FontSize would hold 32 items below instead of 16.
        QVERIFY(CDXConfig::initConfig());
        QCOMPARE(CDXConfig::s_FontSize.size(), 16);
        QCOMPARE(CDXConfig::s_Zoom.size(), 13);
        QCOMPARE(CDXConfig::s_textStyle.size(), 5);
        QCOMPARE(CDXConfig::s_FontStyle.size(), 4);
        QCOMPARE(CDXConfig::s_uiFillBitmap.size(), 6);
    }

    void fillBitmaps_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("Circle") << 100 << ":/DravixCore/images/Circle.png";
        QTest::newRow("Lever") << 101 << ":/DravixCore/images/Lever.png";
        QTest::newRow("Bevel") << 102 << ":/DravixCore/images/Bevel.png";
        QTest::newRow("brick") << 103 << ":/DravixCore/images/brick.png";
        QTest::newRow("Ice") << 104 << ":/DravixCore/images/Ice.png";
        QTest::newRow("Grass") << 105 << ":/DravixCore/images/Grass.png";
        // An id without an entry must give an empty path, and with it a null pixmap.
        QTest::newRow("unknown") << 99 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void fillBitmaps()
    {
        QFETCH(int, id);
        QFETCH(QString, path);
        QVERIFY(CDXConfig::initConfig());
        QCOMPARE(CDXConfig::GetFillBitmapPath(id), path);
        const QPixmap pixmap = CDXConfig::CreateFillBitmap(id);
        // Works in both directions: an unknown id gives a null pixmap, and for a known id the
        // image must really load, not just have a path.
        QCOMPARE(pixmap.isNull(), path.isEmpty());
        // Reading a map with operator[] would add an empty entry for the id asked for; the row
        // "unknown" asks for 99.
        QVERIFY2(!CDXConfig::s_uiFillBitmap.contains(99), "a lookup must insert nothing");
    }

    void configFixtures_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("sizes");      // dis=size;...
        QTest::addColumn<QString>("zooms");      // id=label;...
        QTest::addColumn<QString>("fontStyles"); // id=text;...
        QTest::addColumn<QString>("bitmaps");    // id=path;...
        // The fontitem stands in the zoom group and still lands among the sizes, because the tag
        // alone decides the list.
        QTest::newRow("items known by tag, not by group")
            << utf8("<contents><zoom><fontitem dis=\"a\" size=\"1\"/><zoomitem id=\"50\" zoomPerc=\"50%\"/></zoom>"
                    "<other><fontstyle id=\"7\" text=\"t\"/></other></contents>")
            << true << "a=1" << "50=50%" << "7=t" << "";
        // An empty size reads as 0, a missing dis as an empty string and a missing id as 0, which
        // gives y=0, =3 and 0=none in the joined form.
        QTest::newRow("numbers and missing attributes")
            << utf8("<contents><g><fontitem dis=\"x\" size=\"10.5\"/><fontitem dis=\"y\" size=\"\"/>"
                    "<fontitem size=\"3\"/><fontstyle text=\"none\"/></g></contents>")
            << true << "x=10.5;y=0;=3" << "" << "0=none" << "";
        // Only depth 3 counts: top lies at depth 2 and deep at depth 4, so ok is the one item
        // read.
        QTest::newRow("items directly under the root or deeper are not read")
            << utf8("<contents><fontitem dis=\"top\" size=\"1\"/><g><h><fontitem dis=\"deep\" size=\"2\"/></h>"
                    "<fontitem dis=\"ok\" size=\"3\"/></g></contents>")
            << true << "ok=3" << "" << "" << "";
        QTest::newRow("unknown and differently cased tags skipped")
            << utf8("<contents><g><FontItem dis=\"a\" size=\"1\"/><thing/></g></contents>")
            << true << "" << "" << "" << "";
        QTest::newRow("a repeated fill id replaces the path")
            << utf8("<contents><g><fillbitmapitem id=\"100\" filbitmappath=\":/a.png\"/>"
                    "<fillbitmapitem id=\"100\" filbitmappath=\":/b.png\"/></g></contents>")
            << true << "" << "" << "" << "100=:/b.png";
        // The item a is complete before the fault but must not appear. The expected old=1 is the
        // entry that the test puts in before reading.
        QTest::newRow("malformed keeps what was there")
            << utf8("<contents><g><fontitem dis=\"a\" size=\"1\"/></g>") << false << "old=1" << "" << "" << "";
        QTest::newRow("mismatched tags")
            << utf8("<contents><g><fontitem dis=\"a\" size=\"1\"/></h></contents>") << false << "old=1" << "" << ""
            << "";
        QTest::newRow("empty file") << QByteArray() << false << "old=1" << "" << "" << "";
    }
    void configFixtures()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, read);
        QFETCH(QString, sizes);
        QFETCH(QString, zooms);
        QFETCH(QString, fontStyles);
        QFETCH(QString, bitmaps);
        // Makes both outcomes visible: a successful reading must drop this entry, even if the file
        // has no sizes at all, and a failed one must leave it as the only one.
        FixtureConfig::s_FontSize = {{QStringLiteral("old"), 1.0}};
        writeFixture(QStringLiteral("config.xml"), xml);
        QCOMPARE(FixtureConfig::initConfig(), read);

        QStringList got;
        // QString::number writes no trailing zeros, so 1.0 becomes 1 and 10.5 stays 10.5, as the
        // rows spell them.
        for (const FontSizeItem& item : FixtureConfig::s_FontSize)
            got << item.dis + QLatin1Char('=') + QString::number(item.size);
        QCOMPARE(got.join(QLatin1Char(';')), sizes);
        got.clear();
        for (const ZoomItem& item : FixtureConfig::s_Zoom)
            got << item.id + QLatin1Char('=') + item.zoomPerc;
        QCOMPARE(got.join(QLatin1Char(';')), zooms);
        got.clear();
        for (const FontStyleItem& item : FixtureConfig::s_FontStyle)
            got << QString::number(item.id) + QLatin1Char('=') + item.text;
        QCOMPARE(got.join(QLatin1Char(';')), fontStyles);
        got.clear();
        for (auto it = FixtureConfig::s_uiFillBitmap.cbegin(); it != FixtureConfig::s_uiFillBitmap.cend(); ++it)
            got << QString::number(it.key()) + QLatin1Char('=') + it.value();
        QCOMPARE(got.join(QLatin1Char(';')), bitmaps);
    }

    void missingConfigFile()
    {
        FixtureConfig::s_Zoom = {{QStringLiteral("100"), QStringLiteral("100%")}};
        // The configuration fixtures leave their last file behind, and the reset before each test
        // clears only the tables.
        QFile::remove(m_dir.filePath(QStringLiteral("config/config.xml")));
        QVERIFY(!FixtureConfig::initConfig());
        QCOMPARE(FixtureConfig::s_Zoom.size(), 1);
    }

    void styleSheets_data()
    {
        QTest::addColumn<QString>("name");
        // The name of the sheet that must be equal; empty means that the sheet itself must be
        // empty.
        QTest::addColumn<QString>("sameAs");
        QTest::newRow("upper case") << "COFFEE" << "coffee";
        QTest::newRow("mixed case") << "Coffee" << "coffee";
        QTest::newRow("default is empty") << "default" << "";
        QTest::newRow("missing is empty") << "nosuchstyle" << "";
    }
    void styleSheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, sameAs);
        CDXConfig::initConfig(); // registers the resources
        const QString sheet = CDXConfig::loadStyleSheet(name);
        if (sameAs.isEmpty()) {
            QVERIFY(sheet.isEmpty());
            return;
        }
        QCOMPARE(sheet, CDXConfig::loadStyleSheet(sameAs));
        // Two empty sheets would pass the comparison above, so some known parts of the sheet are
        // looked for as well.
        for (const char* selector : {"QDockWidget", "QMainWindow", "QMenuBar::item:pressed", "QMenu::icon:checked",
                                     "QToolButton:checked", "QToolTip", "#FFD79D", "darkkhaki"})
            QVERIFY2(sheet.contains(QLatin1String(selector)), selector);
        QVERIFY(QFile::exists(QStringLiteral(":/DravixCore/qss/pagefold.qss")));
    }

    void messageBoxShowsTheKeysText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("known") << "IDS_INPUTNUMBERDIALOG_LEVEL" << QString::fromUtf8("层数");
        QTest::newRow("missing") << "IDS_NO_SUCH_MESSAGE" << "IDS_NO_SUCH_MESSAGE";
    }
    void messageBoxShowsTheKeysText()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
        QString shown;
        // This and the other starting values differ from what is expected, so the checks at the
        // end fail if the box was never seen.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool parentless = false;
        // AfxMessageBox does not return until the box is closed, so the look at the box is queued
        // beforehand and runs inside the box's own event loop. The locals captured by reference
        // are still alive then, as this function is waiting in that call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            icon = box->icon();
            parentless = box->parentWidget() == nullptr;
            // Closes the box, which ends its event loop and lets AfxMessageBox return.
            box->accept();
        });
        AfxMessageBox(key);
        QCOMPARE(shown, text);
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(parentless);
    }

    // Every text key the core's sources hand to a message box or fetch with
    // getTextResource, and every "IDS_" key they name, has a text of its
    // own: no box shows a bare key. A key with %1 or ending in "_" is
    // completed by the code (with .arg, or a number).
    void everyMessageKeyHasText()
    {
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        const QMap<QString, QString>& texts = CDXConfig::s_textResource;
        // Tells whether a key leads to a text that is not empty. A complete key is looked up
        // directly; one that the code completes becomes a pattern, and a single matching key with
        // a text is enough.
        auto resolves = [&](const QString& key) {
            if (key.contains(QLatin1Char('%')) || key.endsWith(QLatin1Char('_'))) {
                QString pattern = QRegularExpression::escape(key);
                // Escaping has put a backslash before the percent sign, so the search is for
                // backslash, percent and digit. A key A_%1 becomes A_\%1 and then A_\d+, which
                // matches A_12. A key A_ gets the digits added at its end instead.
                pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral("\\d+"));
                if (key.endsWith(QLatin1Char('_')))
                    pattern += QStringLiteral("\\d+");
                const QRegularExpression re(QLatin1Char('^') + pattern + QLatin1Char('$'));
                for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                    if (re.match(it.key()).hasMatch() && !it.value().isEmpty())
                        return true;
                return false;
            }
            // A key without an entry and one with an empty text both give an empty string here, so
            // both count as missing.
            return !texts.value(key).isEmpty();
        };
        // The functions that show the text of a key or fetch it.
        static const QRegularExpression call(QStringLiteral(
            "\\b(getTextResource|Message|AfxMessageBox|arrayMessage|inform|DXFileText|ExprSetMessage|ExprTextResource)\\s*\\("));
        // Finds such keys anywhere in a source, also where they are only stored or passed on. The
        // quotes on both sides mean that the key must fill the whole literal.
        static const QRegularExpression idsKey(QStringLiteral("\"(IDS_[A-Za-z0-9_]+)\""));
        QStringList missing;
        int keys = 0;
        QDirIterator files(QStringLiteral(DRAVIX_SOURCE_DIR "/core"), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            QStringList found;
            for (auto m = idsKey.globalMatch(source); m.hasNext();)
                found << m.next().captured(1);
            // The pattern ends with the opening parenthesis, so capturedEnd() is the first
            // position after it, just where literalArguments has to start.
            for (auto m = call.globalMatch(source); m.hasNext();)
                found << literalArguments(source, m.next().capturedEnd());
            for (const QString& key : qAsConst(found)) {
                // A key with the prefix inside a matched call is found by both searches and
                // counted twice; this number only shows that enough was scanned.
                ++keys;
                if (!resolves(key))
                    missing << QStringLiteral("%1 (%2)").arg(key, QFileInfo(file.fileName()).fileName());
            }
        }
        // If the source directory were not there, the loop would find no files, and an empty list
        // of missing keys would look like success.
        QVERIFY2(keys > 100, "the sources were not found");
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("keys without a text: ") + missing.join(QStringLiteral(", "))));
    }

    // Qt's own standard buttons speak Chinese once the translation is in;
    // without it installed nothing changes and nothing fails.
    void qtTranslation()
    {
        QDialogButtonBox before(QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel);
        // Taken before the translation is loaded, to compare with when no translation file exists.
        const QString english = before.button(QDialogButtonBox::Save)->text();
        QTranslator* translator = DravixLoadQtTranslation();
        // The expected result depends on whether Qt's file is installed, so the test looks for it
        // itself. Without it the loader must return null and leave the button's text alone; only
        // after these checks is the rest skipped.
        if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_zh_CN.qm"))) {
            QVERIFY(!translator);
            QCOMPARE(QDialogButtonBox(QDialogButtonBox::Save).button(QDialogButtonBox::Save)->text(), english);
            QSKIP("Qt's Chinese translation (qttranslations5-l10n) is not installed");
        }
        QVERIFY(translator);
        // A second call must hand back the translator already in use, not install another one.
        QCOMPARE(DravixLoadQtTranslation(), translator);
        QDialogButtonBox after(QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel);
        QCOMPARE(after.button(QDialogButtonBox::Save)->text(), QString::fromUtf8("保存"));
        QCOMPARE(after.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("取消"));
        // Takes the translation out again before the object is deleted, so that the application is
        // left with no pointer to it.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
};

// Null outside a reading in textsReadAheadAsAtOnce.
QStringList* tst_DXConfig::s_reports = nullptr;

// Creates a QApplication, which the message boxes, button boxes and pixmaps in these tests need.
QTEST_MAIN(tst_DXConfig)
#include "tst_dxconfig.moc"
