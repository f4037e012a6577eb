// Web-start messages, the services they may reach, and the addresses and
// form bodies built from them.
#include "hvowebstartdata.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lists the fields in the order they have in a message, so a row can be compared with its text
// from left to right.
QStringList fieldsOf(const HvoWebStartData &d)
{
    return {d.m_strEleType, d.m_strPageID, d.m_strID, d.m_strScheme, d.m_strHost};
}

// Puts the start key in front and drops the result. Refused fields therefore give an object that
// still has its initial values, which some rows rely on.
HvoWebStartData parsed(const QString &fields)
{
    HvoWebStartData d;
    d.TryParseWebStartPara(HvoWebStartData::StartKey() + fields);
    return d;
}

} // namespace

class tst_HvoWebStartData : public QObject
{
    Q_OBJECT

private slots:
    // Sends the settings to a temporary directory, so that the clear() in init() cannot touch a
    // user's real ones. Names, format and path have to be set before the first default-constructed
    // QSettings.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("DravixTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_hvowebstartdata"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }
    // Runs before every row and empties both places that can override the allowed hosts, so no
    // test inherits the list of an earlier one.
    void init()
    {
        qunsetenv("DRAVIX_WEBSTART_HOSTS");
        QSettings().clear();
    }

    void initialValues()
    {
        const HvoWebStartData d;
        QCOMPARE(fieldsOf(d), (QStringList{"DRAVIX", "", "", "", ""}));
        QCOMPARE(d.m_strOther, QStringLiteral("other"));
        QCOMPARE(d.m_strUploadPath, QStringLiteral("//XXGJ//GraphSave.aspx"));
        QCOMPARE(d.m_strDownloadPath, QStringLiteral("//XXGJ//ClientGetGraphAjax.aspx?ID="));
        QVERIFY(!d.m_bParsed);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("fields");

        // What a refused message leaves behind: the initial values, with no field partly filled
        // in.
        const QStringList none{"DRAVIX", "", "", "", ""};
        QTest::newRow("key as written") << "HalvoStudyToolQ://?info=DRAVIX@36@116@http@host" << true
                                        << QStringList{"DRAVIX", "36", "116", "http", "host"};
        QTest::newRow("key in lower case, fields keep case")
            << "halvostudytoolq://?info=Ele@Pg@Id@HTTP@Host.Example" << true
            << QStringList{"Ele", "Pg", "Id", "HTTP", "Host.Example"};
        QTest::newRow("key in upper case after other text")
            << "open HALVOSTUDYTOOLQ://?INFO=a@b@c@d@e" << true << QStringList{"a", "b", "c", "d", "e"};
        // Five fields are needed and the rest are dropped, so "f" and "g" do not end up in the
        // host.
        QTest::newRow("further fields ignored") << "HalvoStudyToolQ://?info=a@b@c@d@e@f@g" << true
                                                << QStringList{"a", "b", "c", "d", "e"};
        // Four separators make five empty fields. The count decides whether a message parses, not
        // the content; an empty host is turned down later by the host check.
        QTest::newRow("empty fields kept") << "HalvoStudyToolQ://?info=@@@@" << true
                                           << QStringList{"", "", "", "", ""};
        QTest::newRow("four fields") << "HalvoStudyToolQ://?info=a@b@c@d" << false << none;
        // The key must match with exactly two slashes. A third one makes the message foreign to
        // this parser.
        QTest::newRow("three slashes") << "halvostudytoolq:///?info=a@b@c@d@e" << false << none;
        QTest::newRow("other scheme") << "qndravix://7@0@1@abc" << false << none;
        QTest::newRow("empty") << "" << false << none;
    }
    void parse()
    {
        QFETCH(QString, msg);
        QFETCH(bool, result);
        QFETCH(QStringList, fields);
        HvoWebStartData d;
        QCOMPARE(d.TryParseWebStartPara(msg), result);
        QCOMPARE(fieldsOf(d), fields);
        QCOMPARE(d.m_bParsed, result);
    }

    // The parsed flag belongs to the object, not to the last call. A later message with too few
    // fields changes no field and still returns true, while one without the key returns false and
    // leaves the flag set.
    void earlierParseKept()
    {
        HvoWebStartData d = parsed("a@b@c@d@e");
        QVERIFY2(d.TryParseWebStartPara(HvoWebStartData::StartKey() + "x@y@z@w"),
                 "too few fields after an earlier start still count as parsed");
        QCOMPARE(fieldsOf(d), (QStringList{"a", "b", "c", "d", "e"}));
        QVERIFY2(!d.TryParseWebStartPara("no key here"), "a message without the key is refused");
        QVERIFY(d.m_bParsed);
    }

    void allowedHost_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<bool>("result");

        const QStringList local{"http://127.0.0.1:5000", "https://docs.example.org"};
        QTest::newRow("listed host and port") << "http" << "127.0.0.1:5000" << local << true;
        QTest::newRow("scheme and host in other case") << "HTTPS" << "Docs.Example.ORG" << local << true;
        // 443 is the default port of https, so writing it out names the same service as the listed
        // entry without a port.
        QTest::newRow("default port written out") << "https" << "docs.example.org:443" << local << true;
        QTest::newRow("other port") << "http" << "127.0.0.1:5001" << local << false;
        // Leaving the port out means 80 for http, which is not the listed 5000.
        QTest::newRow("port left out") << "http" << "127.0.0.1" << local << false;
        QTest::newRow("other scheme") << "https" << "127.0.0.1:5000" << local << false;
        QTest::newRow("unlisted host") << "http" << "evil.example.net" << local << false;
        // This row and the next two hold a listed address with something behind it. The host field
        // must be a bare host and port, or it could bend the address built from it.
        QTest::newRow("host with a path") << "http" << "127.0.0.1:5000/x" << local << false;
        QTest::newRow("host with a query") << "http" << "127.0.0.1:5000?a=b" << local << false;
        QTest::newRow("host with a fragment") << "http" << "127.0.0.1:5000#x" << local << false;
        QTest::newRow("scheme carrying a host") << "http://127.0.0.1:5000#" << "x" << local << false;
        // A list entry cannot widen the set of schemes: file here and ftp in the next row are
        // refused although they are listed.
        QTest::newRow("file scheme") << "file" << "" << QStringList{"file://"} << false;
        QTest::newRow("ftp even when listed") << "ftp" << "h" << QStringList{"ftp://h"} << false;
        QTest::newRow("empty host") << "http" << "" << local << false;
        QTest::newRow("blank in host") << "http" << "127.0.0.1 :5000" << local << false;
        // The match comes from the last entry, whose surrounding blanks must not matter. The
        // others lack a scheme or carry a path, and must not spoil the rest of the list.
        QTest::newRow("malformed entries skipped")
            << "http" << "h" << QStringList{"h", "://h", "http://h/x", " http://h "} << true;
        QTest::newRow("empty list") << "http" << "h" << QStringList{} << false;
    }
    void allowedHost()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        QFETCH(QStringList, allowed);
        QFETCH(bool, result);
        QCOMPARE(HvoWebStartData::IsAllowedHost(scheme, host, allowed), result);
    }

    // Walks up the order of precedence: the built-in host, then the settings, then the
    // environment. Each source replaces the one before instead of adding to it, so the settings
    // are left in place when the variable is set.
    void hostSources()
    {
        QCOMPARE(HvoWebStartData::AllowedHosts(), QStringList{HvoWebStartData::DefaultHost()});
        QVERIFY2(parsed(QStringLiteral("a@b@c@http@") + QUrl(HvoWebStartData::DefaultHost()).host())
                     .IsAllowedHost(),
                 "the built-in service is allowed by default");
        QSettings().setValue("WebStart/Hosts", QStringList{"http://a", "https://b"});
        QCOMPARE(HvoWebStartData::AllowedHosts(), (QStringList{"http://a", "https://b"}));
        QVERIFY(!parsed("a@b@c@http@www.example.com").IsAllowedHost());
        // The empty entry between the two commas is dropped.
        qputenv("DRAVIX_WEBSTART_HOSTS", "http://c:81,,http://d");
        QCOMPARE(HvoWebStartData::AllowedHosts(), (QStringList{"http://c:81", "http://d"}));
    }

    void urls_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("upload");

        const QString base = "http://127.0.0.1:5000";
        QTest::newRow("plain id") << "DRAVIX@36@116@http@127.0.0.1:5000"
                                  << base + "//XXGJ//ClientGetGraphAjax.aspx?ID=116" << base + "//XXGJ//GraphSave.aspx";
        // '&' becomes %26 and '=' becomes %3D, so the whole "1&ID=2" stays the value of one
        // parameter.
        QTest::newRow("id cannot add a parameter")
            << "DRAVIX@36@1&ID=2@http@127.0.0.1:5000" << base + "//XXGJ//ClientGetGraphAjax.aspx?ID=1%26ID%3D2"
            << base + "//XXGJ//GraphSave.aspx";
        // The blank, '#' and '/' are escaped, and the last character goes out as its three UTF-8
        // bytes E4 B8 AD.
        QTest::newRow("id with blank, fragment mark and non-ASCII")
            << "DRAVIX@36@a b#c/中@http@127.0.0.1:5000"
            << base + "//XXGJ//ClientGetGraphAjax.aspx?ID=a%20b%23c%2F%E4%B8%AD" << base + "//XXGJ//GraphSave.aspx";
        // A missing id rules out the download only; the document can still be uploaded.
        QTest::newRow("empty id: nothing to download") << "DRAVIX@36@@http@127.0.0.1:5000" << ""
                                                       << base + "//XXGJ//GraphSave.aspx";
        QTest::newRow("refused host") << "DRAVIX@36@116@http@127.0.0.2:5000" << "" << "";
        // The key followed by nothing is one empty field, so parsing fails and neither address
        // exists.
        QTest::newRow("nothing parsed") << "" << "" << "";
    }
    void urls()
    {
        QFETCH(QString, fields);
        QFETCH(QString, download);
        QFETCH(QString, upload);
        qputenv("DRAVIX_WEBSTART_HOSTS", "http://127.0.0.1:5000");
        const HvoWebStartData d = parsed(fields);
        // Comparing the encoded bytes shows the double slashes and each escape exactly. An empty
        // QUrl encodes to an empty string, which is how "no address" is written in the rows.
        QCOMPARE(QString::fromLatin1(d.DownloadUrl().toEncoded()), download);
        QCOMPARE(QString::fromLatin1(d.UploadUrl().toEncoded()), upload);
    }

    void uploadBody_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("picture");
        // The three numbers are passed to UploadBody() in this order and come out as
        // picFirstLineY, picFirstLineBaseYPos and picFirstLineHeight.
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("plain values")
            << "DRAVIX@36@116@http@h" << "AAAA" << "BBBB" << QList<int>{0, 0, 0}
            << QByteArray("ID=116&EleType=DRAVIX&PageID=36&GraphParam=AAAA&ImageParam=BBBB"
                          "&picFirstLineY=0&picFirstLineBaseYPos=0&picFirstLineHeight=0");
        // The texts arrive with '+' already written as %2B but '/' and '=' left plain.
        // "ab%2Bc/d==" must go out as "ab%2Bc%2Fd%3D%3D"; escaping it as it stands would turn %2B
        // into %252B.
        QTest::newRow("base64 texts decode as the facade wrote them")
            << "DRAVIX@36@116@http@h" << "ab%2Bc/d==" << "%2B%2Bx" << QList<int>{12, -3, 40}
            << QByteArray("ID=116&EleType=DRAVIX&PageID=36&GraphParam=ab%2Bc%2Fd%3D%3D&ImageParam=%2B%2Bx"
                          "&picFirstLineY=12&picFirstLineBaseYPos=-3&picFirstLineHeight=40");
        // Splitting at '@' gives the type "E&ID=9", the page "1&GraphParam=x" and the id "7 8=9".
        // Each must stay inside its own value, so the body has one ID and one GraphParam.
        QTest::newRow("fields cannot add or override fields")
            << "E&ID=9@1&GraphParam=x@7 8=9@http@h" << "d" << "p" << QList<int>{0, 0, 0}
            << QByteArray("ID=7%208%3D9&EleType=E%26ID%3D9&PageID=1%26GraphParam%3Dx&GraphParam=d&ImageParam=p"
                          "&picFirstLineY=0&picFirstLineBaseYPos=0&picFirstLineHeight=0");
        QTest::newRow("UTF-8 values") << "元素@页@号@http@h" << "" << "" << QList<int>{0, 0, 0}
                                      << QByteArray("ID=%E5%8F%B7&EleType=%E5%85%83%E7%B4%A0&PageID=%E9%A1%B5"
                                                    "&GraphParam=&ImageParam="
                                                    "&picFirstLineY=0&picFirstLineBaseYPos=0&picFirstLineHeight=0");
    }
    void uploadBody()
    {
        QFETCH(QString, fields);
        QFETCH(QString, document);
        QFETCH(QString, picture);
        QFETCH(QList<int>, lines);
        QFETCH(QByteArray, body);
        const HvoWebStartData d = parsed(fields);
        QCOMPARE(d.UploadBody(document, picture, lines.at(0), lines.at(1), lines.at(2)), body);
    }

    void replyText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("abc") << "abc";
        // The text ends at the first zero byte, so "cd" is lost even though the array holds 6
        // bytes.
        QTest::newRow("up to the first zero byte") << QByteArray("ab\0cd\0", 6) << "ab";
        QTest::newRow("zero first") << QByteArray("\0ab", 3) << "";
        QTest::newRow("UTF-8") << QByteArray("\xe4\xb8\xad") << "中";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void replyText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QCOMPARE(HvoWebStartData::ReplyText(body), text);
    }

private:
    // A member, so the directory lasts for the whole run and is removed with the test object.
    QTemporaryDir m_settingsDir;
};

QTEST_GUILESS_MAIN(tst_HvoWebStartData)
#include "tst_hvowebstartdata.moc"
