// The usage report, posted to a local HTTP server: the request's path, content
// type and fields, when it is posted, and what stays out of the log.
#include "hvouserinfocollectservice.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSettings>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Stands in for both fields when a report has no user id, so the tests expect it as nickname and
// id alike.
const QString kNoUser = QStringLiteral("A00000000000B");

struct Request
{
    QByteArray method;
    QByteArray path;
    QByteArray contentType;
    QByteArray body;
};

// Takes one request per connection and answers "ok".
class HttpSink : public QObject
{
public:
    // Port 0 lets the system pick a free port, so host() gives a usable address only after
    // listen() has run here. The sink shares the test's thread and serves connections only while
    // the event loop runs, as it does inside QTRY_COMPARE.
    HttpSink()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // drains them all.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    QList<Request> requests;

private:
    // Runs on each readyRead and may see only part of a request. The bytes gather per socket until
    // the head and the announced body are complete; until then the method returns and waits for
    // the next signal.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request r;
        // Splitting at the line feed leaves a carriage return on each line, which the trimmed()
        // calls remove. The value() calls give empty strings for a malformed first line instead of
        // reading out of range.
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.path = first.value(1);
        // Stays 0 without a Content-Length header, so such a request counts as complete once its
        // head is in.
        int length = 0;
        for (const QByteArray &line : lines.mid(1)) {
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type")
                r.contentType = value;
            else if (name == "content-length")
                length = value.toInt();
        }
        // The 4 is the blank line's "\r\n\r\n". With headEnd 200 and length 90, the request is
        // complete at 294 bytes.
        if (buffer.size() < headEnd + 4 + length)
            return;
        // The body must be copied out before the buffer is removed, because buffer refers to the
        // entry inside m_buffers.
        r.body = buffer.mid(headEnd + 4, length);
        m_buffers.remove(socket);
        requests << r;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Form decoding as a server does it: "+" is a space, then percent-decoding.
QList<QPair<QString, QString>> formFields(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    for (const QByteArray &part : body.split('&')) {
        // A part without "=" gives -1; left(-1) then returns the whole part as the name, and the
        // value stays empty.
        const int eq = part.indexOf('=');
        // The plus signs are replaced before percent-decoding, so that an encoded plus survives:
        // "c%2Bd" becomes "c+d", while "c+d" becomes "c d". Splitting at "&" and "=" likewise
        // comes first, on the raw bytes.
        auto decode = [](QByteArray b) { return QString::fromUtf8(QByteArray::fromPercentEncoding(b.replace('+', ' '))); };
        fields << qMakePair(decode(part.left(eq)), eq < 0 ? QString() : decode(part.mid(eq + 1)));
    }
    return fields;
}

// The order matters, since the lists are compared element by element. The nickname comes before
// the id, the reverse of collect().
QList<QPair<QString, QString>> expectedFields(const QString &nick, const QString &id)
{
    return {{"appname", "DravixQtMAPP-qnjy"}, {"appversion", "1.1.4"}, {"appusernickname", nick}, {"appuserid", id}};
}

using Pairs = QList<QPair<QString, QString>>;

int postsMade(HvoUserInfoCollectService *service)
{
    // Replies stay children of the manager, one per post.
    return service->findChild<QNetworkAccessManager *>()->findChildren<QNetworkReply *>().count();
}

void collect(HvoUserInfoCollectService *service, const QString &id, const QString &nick)
{
    // Calls the slot by name through the meta-object; invokeMethod returns false if no slot
    // matches the name and argument types.
    QVERIFY(QMetaObject::invokeMethod(service, "OnCollectUserInfo", Q_ARG(QString, id), Q_ARG(QString, nick)));
}

QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log << text;
}

// The test environment switches debug output off; this test must see it.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
void enableDebug(QLoggingCategory *category)
{
    // installFilter passes the existing categories to the new filter before it returns, so the
    // previous filter is still null during that first pass.
    if (g_previousFilter)
        g_previousFilter(category);
    category->setEnabled(QtDebugMsg, true);
}

} // namespace

class tst_HvoUserInfoCollectService : public QObject
{
    Q_OBJECT

private slots:
    // Keeps a proxy configured on the machine from taking the requests meant for the local sink.
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    // Runs after every data row as well as every test. Rows that begin with the same user each
    // expect a post, so no service may carry its last user into the next row.
    void cleanup()
    {
        HvoUserInfoCollectService::ReleaseUserInfoCollectServiceInstance();
        qunsetenv("DRAVIX_STATS_HOST");
    }

    void reportBody_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("sentNick");
        QTest::addColumn<QString>("sentId");

        QTest::newRow("user") << "u-42" << "teacher" << "teacher" << "u-42";
        QTest::newRow("no user") << "" << "" << kNoUser << kNoUser;
        // Without an id the nickname is dropped too, whereas an id without a nickname is sent with
        // an empty nickname.
        QTest::newRow("nickname without id") << "" << "teacher" << kNoUser << kNoUser;
        QTest::newRow("id without nickname") << "u-42" << "" << "" << "u-42";
        QTest::newRow("delimiters in nickname") << "u" << "a&b=c+d" << "a&b=c+d" << "u";
        // Left unescaped, this nickname would decode as an additional appuserid field and the list
        // would have five entries instead of four.
        QTest::newRow("nickname overriding a field") << "u" << "x&appuserid=evil" << "x&appuserid=evil" << "u";
        // The id holds a literal "%2B", so its percent sign must itself be escaped; otherwise it
        // would decode to "+".
        QTest::newRow("percent and space") << "id 1%2B" << "王 老师" << "王 老师" << "id 1%2B";
    }
    void reportBody()
    {
        QFETCH(QString, id);
        QFETCH(QString, nick);
        QFETCH(QString, sentNick);
        QFETCH(QString, sentId);
        const QByteArray body = HvoUserInfoCollectService::ReportBody(id, nick);
        QCOMPARE(formFields(body), expectedFields(sentNick, sentId));
        // The decoder lets a raw space through unchanged, so the field comparison alone would not
        // notice one.
        QVERIFY2(!body.contains(' '), body.constData());
    }

    void reportUrl_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("url");

        QTest::newRow("host") << "stats.example.com" << "http://stats.example.com/opermanager/AppUseStatus.aspx";
        QTest::newRow("host and port") << "127.0.0.1:8080" << "http://127.0.0.1:8080/opermanager/AppUseStatus.aspx";
        // From here on the host is refused with an empty URL: it is empty, or holds a character
        // that would start another part of the URL.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("with path") << "example.com/other" << "";
        QTest::newRow("with query") << "example.com?x=" << "";
        QTest::newRow("with fragment") << "example.com#" << "";
        QTest::newRow("with user") << "me@example.com" << "";
    }
    void reportUrl()
    {
        QFETCH(QString, host);
        QFETCH(QString, url);
        QCOMPARE(HvoUserInfoCollectService::ReportUrl(host).toString(), url);
    }

    void postsWhenUserChanges_data()
    {
        // Calls are pairs of id and nickname, posted pairs are nickname and id: the call {"u1",
        // "n1"} is expected as {"n1", "u1"}.
        QTest::addColumn<Pairs>("calls");
        QTest::addColumn<Pairs>("posted");

        QTest::newRow("new user") << Pairs{{"u1", "n1"}} << Pairs{{"n1", "u1"}};
        QTest::newRow("same pair twice") << Pairs{{"u1", "n1"}, {"u1", "n1"}} << Pairs{{"n1", "u1"}};
        // The placeholder pair posts nothing, yet the empty pair below posts once with the
        // placeholders, so the two count as different users although both would be reported alike.
        QTest::newRow("placeholder pair") << Pairs{{kNoUser, kNoUser}} << Pairs{};
        QTest::newRow("empty pair") << Pairs{{"", ""}} << Pairs{{kNoUser, kNoUser}};
        QTest::newRow("id changes") << Pairs{{"u1", "n1"}, {"u2", "n1"}} << Pairs{{"n1", "u1"}, {"n1", "u2"}};
        QTest::newRow("nickname changes") << Pairs{{"u1", "n1"}, {"u1", "n2"}} << Pairs{{"n1", "u1"}, {"n2", "u1"}};
        QTest::newRow("back to earlier user")
            << Pairs{{"u1", "n1"}, {"u2", "n2"}, {"u1", "n1"}} << Pairs{{"n1", "u1"}, {"n2", "u2"}, {"n1", "u1"}};
    }
    void postsWhenUserChanges()
    {
        QFETCH(Pairs, calls);
        QFETCH(Pairs, posted);

        HttpSink sink;
        qputenv("DRAVIX_STATS_HOST", sink.host().toUtf8());
        HvoUserInfoCollectService *service = HvoUserInfoCollectService::GetUserInfoCollectServiceInstance();
        QCOMPARE(HvoUserInfoCollectService::GetUserInfoCollectServiceInstance(), service);
        for (const auto &c : calls)
            collect(service, c.first, c.second);
        // Counted at once on the sending side. The wait below ends as soon as the numbers match,
        // so it could miss a surplus post still on its way.
        QCOMPARE(postsMade(service), posted.count());
        QTRY_COMPARE(sink.requests.count(), posted.count());

        // Connections run in parallel, so requests may arrive in any order.
        QList<QList<QPair<QString, QString>>> expected, got;
        for (const auto &p : posted)
            expected << expectedFields(p.first, p.second);
        for (const Request &r : sink.requests) {
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.path, QByteArray("/opermanager/AppUseStatus.aspx"));
            QCOMPARE(r.contentType, QByteArray("application/x-www-form-urlencoded;charset-utf-8"));
            got << formFields(r.body);
        }
        // Sorting both lists removes the arrival order but keeps duplicates, so a user posted
        // twice must also arrive twice.
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
    }

    // Without the environment variable the host comes from the settings.
    void hostFromSettings()
    {
        QTemporaryDir dir;
        // Sends the user's settings to the temporary directory, so the test does not write to the
        // real ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        HttpSink sink;
        QSettings().setValue("UsageReport/Host", sink.host());
        QCOMPARE(HvoUserInfoCollectService::StatisticsHost(), sink.host());
        collect(HvoUserInfoCollectService::GetUserInfoCollectServiceInstance(), "u1", "n1");
        QTRY_COMPARE(sink.requests.count(), 1);
        QCOMPARE(formFields(sink.requests.at(0).body), expectedFields("n1", "u1"));
        // The next test expects no host at all, so the key must not outlast this one.
        QSettings().remove("UsageReport/Host");
    }

    void noHostPostsNothing()
    {
        HvoUserInfoCollectService *service = HvoUserInfoCollectService::GetUserInfoCollectServiceInstance();
        collect(service, "u1", "n1");
        QCOMPARE(postsMade(service), 0);
    }

    // The user's identity never reaches the log, also not through the reply.
    void identityStaysOutOfLog()
    {
        HttpSink sink;
        qputenv("DRAVIX_STATS_HOST", sink.host().toUtf8());
        g_previousFilter = QLoggingCategory::installFilter(enableDebug);
        g_log.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        HvoUserInfoCollectService *service = HvoUserInfoCollectService::GetUserInfoCollectServiceInstance();
        collect(service, "secret-id-7", "SecretNick");
        QTRY_COMPARE(sink.requests.count(), 1);
        // The sink has the request before the reply finishes. Waiting for this message brings the
        // reply's own logging into the text checked below.
        QTRY_VERIFY(g_log.join('\n').contains("NWRequestFinished info="));
        // Handler and filter are put back before the checks below, which leave the method when
        // they fail.
        qInstallMessageHandler(previous);
        QLoggingCategory::installFilter(g_previousFilter);
        const QString log = g_log.join('\n');
        // Shows that the request's log line was captured; without it, the missing identity would
        // prove nothing about that line.
        QVERIFY(log.contains("urlinfo="));
        QVERIFY2(!log.contains("secret-id-7") && !log.contains("SecretNick"), qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(tst_HvoUserInfoCollectService)
#include "tst_hvouserinfocollectservice.moc"
