// The hosted window's web-start path against a local document service.
#include "hvowebstartpath.h"
#include "localhttpserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

// Each test makes its own path object and talks to a fresh server, so request counts start at zero
// and can be compared exactly.
class tst_HvoWebStartPath : public QObject
{
    Q_OBJECT

private slots:
    // The spies on QNetworkAccessManager::finished store the signal's argument in a QVariant,
    // which needs this pointer type to be registered.
    void initTestCase() { qRegisterMetaType<QNetworkReply *>(); }
    // The port is known only once the server listens, so the allowed list is rewritten for every
    // row. Without that the path would refuse the server's address.
    void init()
    {
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->isListening());
        qputenv("DRAVIX_WEBSTART_HOSTS", m_server->origin().toUtf8());
    }

    void download_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("reply");
        // The path as it goes on the wire: Qt merges the leading slashes of
        // the service's "//XXGJ//" path.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("opened");

        QTest::newRow("document id") << "116" << QByteArray("Tm9ybGl0aA==") << QByteArray("/XXGJ//ClientGetGraphAjax.aspx?ID=116")
                                     << "Tm9ybGl0aA==";
        QTest::newRow("body up to its first zero byte")
            << "7" << QByteArray("doc\0tail", 8) << QByteArray("/XXGJ//ClientGetGraphAjax.aspx?ID=7") << "doc";
        // The id "1&ID=2 #" has to reach the service as one value, with '&', '=', the blank and
        // '#' all escaped.
        QTest::newRow("id cannot add a parameter")
            << "1&ID=2 #" << QByteArray("x") << QByteArray("/XXGJ//ClientGetGraphAjax.aspx?ID=1%26ID%3D2%20%23")
            << "x";
    }
    void download()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, target);
        QFETCH(QString, opened);
        m_server->setReply(200, "OK", reply);
        HvoWebStartPath path;
        QSignalSpy open(&path, &HvoWebStartPath::openWebData);
        QSignalSpy close(&path, &HvoWebStartPath::closeRequested);
        // Passing both values to one arg() call fills the markers in a single pass, so a percent
        // sign in the id could not be taken for a marker.
        path.ReciveUrlSchemeMsg(QStringLiteral("HalvoStudyToolQ://?info=DRAVIX@36@%1@http@%2")
                                    .arg(id, m_server->hostField()));
        // 0 means a download is awaited and -1 that nothing is. This can be checked without a
        // race, because the reply is handled only when the event loop runs in the next line.
        QCOMPARE(path.RequestType(), 0);
        QTRY_COMPARE(open.count(), 1);
        QCOMPARE(open.at(0).at(0).toString(), opened);
        QCOMPARE(close.count(), 0);
        QCOMPARE(path.RequestType(), -1);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.at(0).method, QByteArray("GET"));
        QCOMPARE(m_server->requests.at(0).target, target);
    }

    // Handling a start has two steps here: DealAppStartPara() only stores the text, and
    // DelayDealAppStartPara() acts on it. No event loop runs between the calls and the checks, so
    // the opening must happen inside the second call.
    void startParaIsKeptForTheDelayedStart()
    {
        HvoWebStartPath path;
        QSignalSpy open(&path, &HvoWebStartPath::openWebData);
        const QString msg = "halvostudytoolq://?info=DRAVIX@36@@http@" + m_server->hostField();
        path.DealAppStartPara(msg);
        QCOMPARE(strAppStartPara, msg);
        QCOMPARE(open.count(), 0);
        path.DelayDealAppStartPara();
        QCOMPARE(open.count(), 1);
        QVERIFY2(open.at(0).at(0).toString().isEmpty(), "without an id the built-in empty document opens");
        QVERIFY(m_server->requests.isEmpty());
    }

    // "%1" stands for the server's host and port, which do not exist yet when the rows are built.
    void startRefused_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::newRow("no start key") << "qndravix://7@0@1@abc";
        QTest::newRow("too few fields") << "HalvoStudyToolQ://?info=DRAVIX@36@116@http";
        // init() allows just the test server's origin, so this other loopback address is not on
        // the list.
        QTest::newRow("host not configured") << "HalvoStudyToolQ://?info=DRAVIX@36@116@http@127.0.0.2:1";
        QTest::newRow("host carrying a path") << "HalvoStudyToolQ://?info=DRAVIX@36@116@http@%1/x";
        QTest::newRow("scheme not http") << "HalvoStudyToolQ://?info=DRAVIX@36@116@file@%1";
        // No request would be needed without an id, yet the service is still checked before
        // anything opens.
        QTest::newRow("refused even without an id") << "HalvoStudyToolQ://?info=DRAVIX@36@@ftp@%1";
    }
    void startRefused()
    {
        QFETCH(QString, msg);
        HvoWebStartPath path;
        QSignalSpy open(&path, &HvoWebStartPath::openWebData);
        QSignalSpy close(&path, &HvoWebStartPath::closeRequested);
        // Some rows have no marker, and arg() would print a warning for them.
        path.ReciveUrlSchemeMsg(msg.contains("%1") ? msg.arg(m_server->hostField()) : msg);
        QCOMPARE(path.RequestType(), -1);
        QCOMPARE(open.count(), 0);
        // An allowed start afterwards is the only request the service sees.
        m_server->setReply(200, "OK", "later");
        path.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@5@http@" + m_server->hostField());
        QTRY_COMPARE(open.count(), 1);
        // Had the refused start sent anything, there would be two requests here.
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.at(0).target, QByteArray("/XXGJ//ClientGetGraphAjax.aspx?ID=5"));
        QCOMPARE(close.count(), 0);
    }

    void failedDownloadChangesNothing()
    {
        m_server->setReply(500, "Internal Server Error", "oops");
        HvoWebStartPath path;
        QSignalSpy open(&path, &HvoWebStartPath::openWebData);
        QSignalSpy close(&path, &HvoWebStartPath::closeRequested);
        QSignalSpy result(&path, &HvoWebStartPath::nwRequestValidInfoChanged);
        path.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@116@http@" + m_server->hostField());
        // First wait until the server has the request, then until the path is idle again. The
        // failure must clear the pending state without a result, an opened document or a close.
        QTRY_COMPARE(m_server->requests.size(), 1);
        QTRY_COMPARE(path.RequestType(), -1);
        QCOMPARE(result.count(), 0);
        QCOMPARE(open.count(), 0);
        QCOMPARE(close.count(), 0);
    }

    void replyWithoutPendingRequestIgnored()
    {
        // The download is answered only after a start without an id has
        // replaced it; its late reply must neither open nor close anything.
        m_server->setHeld(true);
        m_server->setReply(200, "OK", "late document");
        HvoWebStartPath path;
        QSignalSpy open(&path, &HvoWebStartPath::openWebData);
        QSignalSpy close(&path, &HvoWebStartPath::closeRequested);
        path.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@116@http@" + m_server->hostField());
        // The path makes its network manager for its first download.
        QNetworkAccessManager *manager = path.findChild<QNetworkAccessManager *>();
        QVERIFY(manager);
        // Marks the point at which the first request is over. Without it the checks that nothing
        // opened could pass simply because the late reply had not arrived yet.
        QSignalSpy finished(manager, &QNetworkAccessManager::finished);
        QTRY_COMPARE(m_server->requests.size(), 1);
        path.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        QCOMPARE(open.count(), 1);
        QCOMPARE(path.RequestType(), -1);
        m_server->releaseHeld();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(open.count(), 1);
        QCOMPARE(close.count(), 0);

        // A result handed over directly while nothing is awaited.
        path.NWOperate(QStringLiteral("stray"), -1);
        // Tried with both codes, -1 and 1, because neither may open or close anything while no
        // request is pending.
        path.NWOperate(QStringLiteral("stray"), 1);
        QCOMPARE(open.count(), 1);
        QCOMPARE(close.count(), 0);
    }

    void replyOfAnotherManagerIgnored()
    {
        m_server->setReply(200, "OK", "foreign");
        HvoWebStartPath path;
        QSignalSpy open(&path, &HvoWebStartPath::openWebData);
        QNetworkAccessManager other;
        // Wires a foreign manager to the path's own slot. Its reply succeeds with status 200, so
        // it has to be turned away for some other reason than an error.
        connect(&other, &QNetworkAccessManager::finished, &path, &HvoWebStartPath::NWRequestFinished);
        QSignalSpy otherFinished(&other, &QNetworkAccessManager::finished);
        other.get(QNetworkRequest(QUrl(m_server->origin() + "/x")));
        QTRY_COMPARE(otherFinished.count(), 1);
        QCOMPARE(open.count(), 0);
        // A null reply must be tolerated too.
        path.NWRequestFinished(nullptr);
        QCOMPARE(open.count(), 0);
    }

private:
    std::unique_ptr<LocalHttpServer> m_server;
};

QTEST_GUILESS_MAIN(tst_HvoWebStartPath)
#include "tst_hvowebstartpath.moc"
