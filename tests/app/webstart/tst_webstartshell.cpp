// The web-start shell: its panel, the form that downloads, opens, saves and
// uploads through a fake editor window against a local document service,
// the window around it, and the DPI test form.
#include "hvoqninterfacepara.h"
#include "hvowebeditor.h"
#include "localhttpserver.h"
#include "mainform.h"
#include "mainwindow.h"
#include "testdpiform.h"
#include "testmsgform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPushButton>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

namespace {

// One message that would have appeared in a box. The parent is null for boxes of the platform
// parser, whose handler is not given one.
struct Box
{
    QWidget *parent;
    QString title;
    QString text;
};
// Filled by both handlers. init() empties it before each row, and some tests empty it midway to
// count only what follows.
QList<Box> g_boxes;

// The editor window as the facade keeps it: one at a time, saving only
// while it is open.
class FakeEditor : public HvoWebEditor
{
public:
    void OpenDravix(const QString &data, QWidget *parent) override
    {
        opened << data;
        host = parent;
        open = true;
    }
    // The outputs are reset before the open check, so after a refusal the caller holds empty
    // values and not leftovers from an earlier save.
    bool SaveDravix(QString &data, QString &picture, int &y, int &baseY, int &height) override
    {
        data.clear();
        picture.clear();
        y = baseY = height = 0;
        if (!open)
            return false;
        data = document;
        picture = preview;
        return true;
    }
    // Counts real closings only. A second call on a closed editor leaves the number as it was, so
    // a test can tell one closing from none.
    void CloseDravix() override
    {
        if (open)
            ++closed;
        open = false;
    }

    QStringList opened;
    QWidget *host = nullptr;
    bool open = false;
    int closed = 0;
    // Has '+' already written as %2B while '/' and '=' are plain. An upload must therefore decode
    // it before escaping, or the body would hold %252B.
    QString document = QStringLiteral("Tm9y%2BbGl/0aA==");
    QString preview = QStringLiteral("iVBO%2Bw0K");
};

// A missing box gives a readable marker such as "<no teReceive>", so the comparison fails with the
// name in its output instead of crashing on null.
QString boxText(const QWidget *form, const char *name)
{
    const QTextEdit *edit = form->findChild<QTextEdit *>(QLatin1String(name));
    return edit ? edit->toPlainText() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Null when there is no button of that name. panelWidgets() pins the three names used.
QPushButton *button(const QWidget *form, const char *name)
{
    return form->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class tst_WebStartShell : public QObject
{
    Q_OBJECT

private slots:
    // Replaces the modal boxes of both classes for the whole run, since a real one would block
    // until somebody closed it. boxesArePlainText() calls this again to put the handlers back.
    void initTestCase()
    {
        qRegisterMetaType<QNetworkReply *>();
        const auto capture = [](QWidget *parent, const QString &title, const QString &text) {
            g_boxes << Box{parent, title, text};
        };
        MainForm::SetMessageHandler(capture);
        HvoQNInterfacePara::SetMessageHandler(
            [](const QString &title, const QString &text) { g_boxes << Box{nullptr, title, text}; });
    }
    // A fresh server brings an empty request list and its own port, so the allowed list has to be
    // written again each time.
    void init()
    {
        g_boxes.clear();
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->isListening());
        qputenv("DRAVIX_WEBSTART_HOSTS", m_server->origin().toUtf8());
    }

    void panelWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        // The geometry is fixed by the panel, not by a layout, so the rows hold exact rectangles
        // inside the form's 509 x 731.
        QTest::newRow("teReceive") << "teReceive" << QByteArray("QTextEdit") << QRect(0, 30, 501, 51) << "";
        QTest::newRow("label") << "label" << QByteArray("QLabel") << QRect(0, -10, 72, 41) << "接收信息";
        QTest::newRow("label_2") << "label_2" << QByteArray("QLabel") << QRect(0, 80, 131, 41) << "下载内容地址信息";
        QTest::newRow("teDownloadAddress") << "teDownloadAddress" << QByteArray("QTextEdit") << QRect(0, 120, 501, 51)
                                           << "";
        QTest::newRow("label_3") << "label_3" << QByteArray("QLabel") << QRect(0, 170, 131, 41) << "上传内容地址信息";
        QTest::newRow("teUploadAddress") << "teUploadAddress" << QByteArray("QTextEdit") << QRect(0, 210, 501, 51)
                                         << "";
        QTest::newRow("label_4") << "label_4" << QByteArray("QLabel") << QRect(0, 260, 111, 41) << "下载结果内容";
        QTest::newRow("label_5") << "label_5" << QByteArray("QLabel") << QRect(0, 580, 131, 41) << "上传内容结果";
        QTest::newRow("teDownloadResult") << "teDownloadResult" << QByteArray("QTextEdit") << QRect(0, 300, 501, 121)
                                          << "";
        QTest::newRow("teUploadResult") << "teUploadResult" << QByteArray("QTextEdit") << QRect(0, 620, 501, 41) << "";
        QTest::newRow("teUploadContent") << "teUploadContent" << QByteArray("QTextEdit") << QRect(0, 460, 501, 121)
                                         << "";
        QTest::newRow("label_6") << "label_6" << QByteArray("QLabel") << QRect(0, 420, 111, 41) << "上传内容";
        QTest::newRow("saveBtn") << "saveBtn" << QByteArray("QPushButton") << QRect(380, 680, 111, 28) << "保存并关闭";
        QTest::newRow("closeBtn") << "closeBtn" << QByteArray("QPushButton") << QRect(260, 680, 91, 28) << "关闭";
        QTest::newRow("openBtn") << "openBtn" << QByteArray("QPushButton") << QRect(140, 680, 91, 28) << "打开";
    }
    void panelWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        TestMsgForm form;
        QCOMPARE(form.objectName(), QStringLiteral("TestMsgForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(form.size(), QSize(509, 731));
        QWidget *child = form.findChild<QWidget *>(name);
        QVERIFY2(child, qPrintable(name + " missing"));
        // className() names the exact class, so replacing a widget by a subclass with its own
        // meta-object would fail here.
        QCOMPARE(QByteArray(child->metaObject()->className()), kind);
        QCOMPARE(child->geometry(), geometry);
        // Labels and buttons have a "text" property. QTextEdit has none, so its rows read an
        // invalid variant, which converts to the empty string they expect.
        QCOMPARE(child->property("text").toString(), text);
    }

    // The order of the children is worth pinning because Qt derives the stacking from it, and by
    // default the tab order. Some neighbours overlap by a row of pixels: "label" ends at y = 30,
    // where teReceive begins.
    void panelOrder()
    {
        TestMsgForm form;
        QStringList names;
        for (QObject *child : form.children())
            if (child->isWidgetType())
                names << child->objectName();
        QCOMPARE(names, (QStringList{"teReceive", "label", "label_2", "teDownloadAddress", "label_3",
                                     "teUploadAddress", "label_4", "label_5", "teDownloadResult", "teUploadResult",
                                     "teUploadContent", "label_6", "saveBtn", "closeBtn", "openBtn"}));
    }

    void panelButtons_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("signal"); // 0 open, 1 close, 2 save
        QTest::newRow("open") << QByteArray("openBtn") << 0;
        QTest::newRow("close") << QByteArray("closeBtn") << 1;
        QTest::newRow("save and close") << QByteArray("saveBtn") << 2;
    }
    void panelButtons()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, signal);
        TestMsgForm form;
        QSignalSpy open(&form, &TestMsgForm::openDravix);
        QSignalSpy close(&form, &TestMsgForm::closeDravix);
        QSignalSpy save(&form, &TestMsgForm::saveDravix);
        QPushButton *btn = button(&form, name.constData());
        QVERIFY(btn);
        QTest::mouseClick(btn, Qt::LeftButton);
        // Comparing all three counts also catches a button that sends an extra signal. For signal
        // 1 the expected list is {0, 1, 0}.
        QCOMPARE((QList<int>{open.count(), close.count(), save.count()}),
                 (QList<int>{signal == 0, signal == 1, signal == 2}));
    }

    void panelTextsArePlain_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QByteArray>("box");
        QTest::newRow("receive") << QByteArray("UpdateReceiveMsg") << QByteArray("teReceive");
        QTest::newRow("download address") << QByteArray("UpdateDownloadAddressMsg") << QByteArray("teDownloadAddress");
        QTest::newRow("upload address") << QByteArray("UpdateUploadAddressMsg") << QByteArray("teUploadAddress");
        QTest::newRow("download result") << QByteArray("UpdateDownloadResultMsg") << QByteArray("teDownloadResult");
        QTest::newRow("upload content") << QByteArray("UpdateUploadContentMsg") << QByteArray("teUploadContent");
        QTest::newRow("upload result") << QByteArray("UpdateUploadResultMsg") << QByteArray("teUploadResult");
    }
    void panelTextsArePlain()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QByteArray, box);
        TestMsgForm form;
        // Shown as HTML this would lose its tags and turn &amp; into a single character, so
        // getting it back unchanged proves the box treats it as plain text.
        const QString markup = QStringLiteral("<b>bold</b> <img src=\"x\"> &amp;");
        // The earlier "first" shows that an update replaces the text and does not append. The
        // slots are called by name, so they must stay known to the meta-object system under these
        // names.
        QVERIFY(QMetaObject::invokeMethod(&form, slot.constData(), Q_ARG(QString, "first")));
        QVERIFY(QMetaObject::invokeMethod(&form, slot.constData(), Q_ARG(QString, markup)));
        QCOMPARE(boxText(&form, box.constData()), markup);
        QString result;
        form.GetDownLoadResultMsg(result);
        // The getter reads the download result box alone, so for the other five slots it has to
        // return an empty string.
        QCOMPARE(result, box == "teDownloadResult" ? markup : QString());
    }

    void formLayout()
    {
        MainForm form;
        auto *layout = qobject_cast<QHBoxLayout *>(form.layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget *>(form.MsgForm()));
        QCOMPARE(layout->itemAt(1)->widget(), form.DravixHost());
        // The panel gets 3 parts of the spare width and the editor's host 7.
        QCOMPARE(layout->stretch(0), 3);
        QCOMPARE(layout->stretch(1), 7);
        QCOMPARE(form.RequestType(), -1);
    }

    void sampleStartIsNoWebStart()
    {
        // The built-in sample has three slashes: the platform parser gets it,
        // shows its head-segment box and finds no platform prefix either.
        MainForm form;
        form.TestAdd();
        // The first box comes from the form, with the form as parent, and the second from the
        // platform parser. Both appear before TestAdd() returns.
        QCOMPARE(g_boxes.size(), 2);
        QCOMPARE(g_boxes.at(0).parent, static_cast<QWidget *>(&form));
        QCOMPARE(g_boxes.at(0).title, QStringLiteral("MainForm::ReciveUrlSchemeMsg"));
        QCOMPARE(g_boxes.at(0).text, QStringLiteral("halvostudytoolq:///?info=DRAVIX@36@116@http@www.example.com"));
        QVERIFY(g_boxes.at(1).text.startsWith("m_pHalvoSDKHeadSM attched false"));
        QCOMPARE(boxText(form.MsgForm(), "teReceive"), g_boxes.at(0).text);
        // "error" in both address boxes means that no service was accepted, so a later save has
        // nowhere to go.
        QCOMPARE(boxText(form.MsgForm(), "teDownloadAddress"), QStringLiteral("error"));
        QCOMPARE(boxText(form.MsgForm(), "teUploadAddress"), QStringLiteral("error"));
        QCOMPARE(form.RequestType(), -1);
        QVERIFY(m_server->requests.isEmpty());
    }

    void platformStartString()
    {
        MainForm form;
        // The part after the scheme splits at '@' into 7, 0, 1 and "abc". The trailing slash must
        // not end up in the last field.
        form.ReciveUrlSchemeMsg("qndravix://7@0@1@abc/");
        QCOMPARE(boxText(form.MsgForm(), "teDownloadAddress"),
                 QStringLiteral("m_strWDID=7,m_strMessageHWND=0,m_strWDType=1"));
        QCOMPARE(boxText(form.MsgForm(), "teDownloadResult"), QStringLiteral("abc"));
        // Recognising the platform prefix adds a third box with the parsed values, compared with
        // the two of the sample above.
        QCOMPARE(g_boxes.size(), 3);
        QCOMPARE(g_boxes.at(2).parent, nullptr);
        QCOMPARE(g_boxes.at(2).text, QStringLiteral("m_strWDID=7,m_strMessageHWND=0,m_strWDType=1"));
        QCOMPARE(form.RequestType(), -1);
    }

    void startWithoutId()
    {
        MainForm form;
        // Leaves old text in the box, so the empty string expected below proves that a new start
        // clears it.
        form.MsgForm()->UpdateDownloadResultMsg("old");
        form.ReciveUrlSchemeMsg("HALVOSTUDYTOOLQ://?INFO=DRAVIX@36@@http@" + m_server->hostField());
        QCOMPARE(boxText(form.MsgForm(), "teDownloadAddress"), QStringLiteral("dont need download"));
        // The address box keeps both slashes of the path, whereas the request line on the wire has
        // one.
        QCOMPARE(boxText(form.MsgForm(), "teUploadAddress"), m_server->origin() + "//XXGJ//GraphSave.aspx");
        QCOMPARE(boxText(form.MsgForm(), "teDownloadResult"), QString());
        QCOMPARE(form.RequestType(), -1);
        QVERIFY(m_server->requests.isEmpty());
    }

    void refusedHost_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::newRow("unlisted host") << "DRAVIX@36@116@http@127.0.0.2:9";
        QTest::newRow("host with a path") << "DRAVIX@36@116@http@%1/evil";
        QTest::newRow("other scheme") << "DRAVIX@36@116@https@%1";
    }
    void refusedHost()
    {
        QFETCH(QString, fields);
        MainForm form;
        FakeEditor editor;
        form.SetEditor(&editor);
        // Opened directly, so the form has something it could save. Were the editor closed, the
        // save would fail for that reason and prove nothing about the host.
        editor.OpenDravix("doc", form.DravixHost());
        form.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=" + (fields.contains("%1") ? fields.arg(m_server->hostField())
                                                                                       : fields));
        QCOMPARE(boxText(form.MsgForm(), "teDownloadAddress"), QStringLiteral("error"));
        QCOMPARE(boxText(form.MsgForm(), "teUploadAddress"), QStringLiteral("error"));
        QCOMPARE(form.RequestType(), -1);
        // Nothing goes to a refused service, and the editor keeps its work.
        g_boxes.clear();
        // The refusal comes within the click: the panel and the box report it, no upload becomes
        // pending and the editor stays open with its document.
        QTest::mouseClick(button(form.MsgForm(), "saveBtn"), Qt::LeftButton);
        QCOMPARE(boxText(form.MsgForm(), "teUploadContent"), QStringLiteral("can not upload data"));
        QCOMPARE(g_boxes.size(), 1);
        QCOMPARE(g_boxes.at(0).title, QStringLiteral("保存信息"));
        QCOMPARE(g_boxes.at(0).text, QStringLiteral("保存信息失败"));
        QCOMPARE(editor.closed, 0);
        QCOMPARE(form.RequestType(), -1);
        QVERIFY(m_server->requests.isEmpty());
    }

    // The whole round: the reply fills the result box, the open button hands that text to the
    // editor, the save button posts the editor's content, and the service's answer closes the
    // editor.
    void downloadOpenSaveUpload()
    {
        MainForm form;
        FakeEditor editor;
        form.SetEditor(&editor);
        // Twelve characters, a zero byte, four of junk and the literal's own closing zero make 18.
        // The document ends at the first zero, so only the twelve may show up.
        m_server->setReply(200, "OK", QByteArray("Tm9ybGl0aA==\0junk", 18));
        // The page "3&6" and the id "1 16" both need escaping, so the address and the body further
        // down show whether either was passed on raw.
        form.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@3&6@1 16@http@" + m_server->hostField());
        QCOMPARE(form.RequestType(), 0);
        const QString download = m_server->origin() + "//XXGJ//ClientGetGraphAjax.aspx?ID=1%2016";
        QCOMPARE(boxText(form.MsgForm(), "teDownloadAddress"), download);
        QTRY_COMPARE(boxText(form.MsgForm(), "teDownloadResult"), QStringLiteral("Tm9ybGl0aA=="));
        QCOMPARE(form.RequestType(), -1);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.at(0).method, QByteArray("GET"));
        QCOMPARE(m_server->requests.at(0).target, QByteArray("/XXGJ//ClientGetGraphAjax.aspx?ID=1%2016"));

        QTest::mouseClick(button(form.MsgForm(), "openBtn"), Qt::LeftButton);
        QCOMPARE(editor.opened, QStringList{"Tm9ybGl0aA=="});
        QCOMPARE(editor.host, form.DravixHost());

        // The server answers with whatever reply is set when a request completes, so this must
        // wait until the download is done.
        m_server->setReply(200, "OK", "saved");
        QTest::mouseClick(button(form.MsgForm(), "saveBtn"), Qt::LeftButton);
        // 1 means an upload is awaited. The editor has to stay open until the service has
        // answered, or a failed upload would lose the work.
        QCOMPARE(form.RequestType(), 1);
        QCOMPARE(editor.closed, 0);
        // The expected body follows from the fields and the fake's texts: "3&6" gives 3%266, the
        // plain '/' gives %2F and the two '=' give %3D%3D, while %2B appears as it was.
        const QByteArray body = "ID=1%2016&EleType=DRAVIX&PageID=3%266&GraphParam=Tm9y%2BbGl%2F0aA%3D%3D"
                                "&ImageParam=iVBO%2Bw0K&picFirstLineY=0&picFirstLineBaseYPos=0&picFirstLineHeight=0";
        QCOMPARE(boxText(form.MsgForm(), "teUploadContent"), QString::fromLatin1(body));
        QTRY_COMPARE(boxText(form.MsgForm(), "teUploadResult"), QStringLiteral("saved"));
        QCOMPARE(m_server->requests.size(), 2);
        const LocalHttpServer::Request &upload = m_server->requests.at(1);
        QCOMPARE(upload.method, QByteArray("POST"));
        QCOMPARE(upload.target, QByteArray("/XXGJ//GraphSave.aspx"));
        QCOMPARE(upload.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(upload.body, body);
        // Checked right after the result text appears, so closing the editor and returning to idle
        // belong to handling that same reply.
        QCOMPARE(editor.closed, 1);
        QCOMPARE(form.RequestType(), -1);
        QVERIFY2(g_boxes.size() == 1, "only the received message was shown");
    }

    void failedUploadKeepsEditorOpen()
    {
        MainForm form;
        FakeEditor editor;
        form.SetEditor(&editor);
        // A start without an id accepts the service for uploads but downloads nothing, so the
        // upload is the only request to count.
        form.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        form.OpenDravix();
        QVERIFY(editor.open);
        // Drops the box for the received message; the one counted below is then the failure's.
        g_boxes.clear();
        m_server->setReply(500, "Internal Server Error", "broken");
        form.SaveDravix();
        QCOMPARE(form.RequestType(), 1);
        QTRY_COMPARE(form.RequestType(), -1);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.at(0).target, QByteArray("/XXGJ//GraphSave.aspx"));
        // Only the prefix is compared, because the rest is the network layer's own error text.
        QVERIFY2(boxText(form.MsgForm(), "teUploadResult").startsWith("upload failed: "),
                 qPrintable(boxText(form.MsgForm(), "teUploadResult")));
        QCOMPARE(g_boxes.size(), 1);
        QCOMPARE(g_boxes.at(0).text, QStringLiteral("保存信息失败"));
        QVERIFY(editor.open);
        QCOMPARE(editor.closed, 0);

        // A second try that succeeds closes it.
        m_server->setReply(200, "OK", "ok");
        // No new start is needed for the second try: a failed upload must keep both the parsed
        // fields and the open editor.
        form.SaveDravix();
        QTRY_COMPARE(editor.closed, 1);
        QCOMPARE(boxText(form.MsgForm(), "teUploadResult"), QStringLiteral("ok"));
    }

    // Covers two ways of having nothing to save: an editor that was never opened, whose
    // SaveDravix() returns false, and a form without any editor. Both must say so in the panel and
    // send nothing.
    void saveWithoutEditorWindow()
    {
        MainForm form;
        FakeEditor editor;
        form.SetEditor(&editor);
        form.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        g_boxes.clear();
        form.SaveDravix();
        QCOMPARE(boxText(form.MsgForm(), "teUploadContent"), QStringLiteral("can not upload data"));
        QCOMPARE(g_boxes.size(), 1);
        QCOMPARE(g_boxes.at(0).parent, static_cast<QWidget *>(&form));
        QCOMPARE(g_boxes.at(0).title, QStringLiteral("保存信息"));
        QCOMPARE(form.RequestType(), -1);

        // SetEditor() is never called here, so all three actions have to cope with a missing
        // editor.
        MainForm bare;
        bare.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        bare.SaveDravix();
        bare.OpenDravix();
        bare.CloseDravix();
        QCOMPARE(boxText(bare.MsgForm(), "teUploadContent"), QStringLiteral("can not upload data"));
        QVERIFY(m_server->requests.isEmpty());
    }

    void replyWithoutPendingRequestIgnored()
    {
        // A download answered only after a start without an id replaced it.
        MainForm form;
        FakeEditor editor;
        form.SetEditor(&editor);
        m_server->setHeld(true);
        m_server->setReply(200, "OK", "late");
        form.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@116@http@" + m_server->hostField());
        QTRY_COMPARE(m_server->requests.size(), 1);
        // Takes the place of the pending download. From here on the form awaits nothing, although
        // the server still holds the first request.
        form.ReciveUrlSchemeMsg("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        QCOMPARE(form.RequestType(), -1);
        auto *manager = form.findChild<QNetworkAccessManager *>();
        QVERIFY(manager);
        // Waiting for this signal makes sure the late reply has really come in before the boxes
        // are checked.
        QSignalSpy finished(manager, &QNetworkAccessManager::finished);
        m_server->releaseHeld();
        QTRY_COMPARE(finished.count(), 1);
        // The late text may show up neither as a download nor as the result of an upload.
        QCOMPARE(boxText(form.MsgForm(), "teDownloadResult"), QString());
        QCOMPARE(boxText(form.MsgForm(), "teUploadResult"), QString());
        QCOMPARE(form.RequestType(), -1);
        QCOMPARE(editor.closed, 0);
    }

    void boxesArePlainText()
    {
        // Without a handler both classes show real message boxes again, which is what this test
        // has to look at.
        MainForm::SetMessageHandler(nullptr);
        HvoQNInterfacePara::SetMessageHandler(nullptr);
        // Puts the capturing handlers back even when a failed check leaves the function early.
        // Otherwise the following tests would hang on modal boxes.
        const auto restore = qScopeGuard([this] { initTestCase(); });
        // Both start as AutoText, which would render a message with tags as markup, so a box that
        // never appeared cannot pass for a plain one.
        Qt::TextFormat first = Qt::AutoText, second = Qt::AutoText;
        int seen = 0;
        QTimer timer;
        // The call below blocks inside each box's own event loop. The timer fires there, notes the
        // text format and accepts the box, which lets the call go on to the next one.
        connect(&timer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                (seen++ == 0 ? first : second) = box->textFormat();
                box->accept();
            }
        });
        timer.start(0);
        MainForm form;
        // The message's own box, then the platform parser's box naming it.
        form.ReciveUrlSchemeMsg("<b>not a start</b>");
        QCOMPARE(seen, 2);
        QCOMPARE(first, Qt::PlainText);
        QCOMPARE(second, Qt::PlainText);
    }

    void windowForwardsStart()
    {
        MainWindow window;
        QVERIFY(window.Form());
        QCOMPARE(window.centralWidget(), static_cast<QWidget *>(window.Form()));
        // The window acts on the start at once: the panel is checked straight after the call, with
        // no event loop in between.
        window.DealAppStartPara("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        QCOMPARE(boxText(window.Form()->MsgForm(), "teReceive"),
                 "HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        QCOMPARE(boxText(window.Form()->MsgForm(), "teDownloadAddress"), QStringLiteral("dont need download"));
    }

    // In the program the window's form opens, saves and closes the core
    // library's editor window over its host widget.
    void windowEditsWithTheEditor()
    {
        MainWindow window;
        QWidget *host = window.Form()->DravixHost();
        window.DealAppStartPara("HalvoStudyToolQ://?info=DRAVIX@36@@http@" + m_server->hostField());
        // No editor is set by this test, so a "docName" widget under the host shows that the
        // window brought its own.
        QTest::mouseClick(button(window.Form()->MsgForm(), "openBtn"), Qt::LeftButton);
        QVERIFY2(host->findChild<QWidget *>(QStringLiteral("docName")), "no editor window over the host");

        m_server->setReply(200, "OK", "saved");
        QTest::mouseClick(button(window.Form()->MsgForm(), "saveBtn"), Qt::LeftButton);
        QCOMPARE(window.Form()->RequestType(), 1);
        QTRY_COMPARE(boxText(window.Form()->MsgForm(), "teUploadResult"), QStringLiteral("saved"));
        const QByteArray body = m_server->requests.last().body;
        // Each of the two values is followed by another field, so "=&" right after its name would
        // mean it was empty.
        QVERIFY2(!body.contains("&GraphParam=&") && !body.contains("&ImageParam=&"), body.constData());
        // findChild() also finds hidden widgets, so the editor window has to be gone from the host
        // and not merely out of sight.
        QVERIFY2(!host->findChild<QWidget *>(QStringLiteral("docName")), "the upload closes the editor window");

        // An editor closed by an upload must open again, and the close button must then remove it
        // without a save.
        QTest::mouseClick(button(window.Form()->MsgForm(), "openBtn"), Qt::LeftButton);
        QVERIFY(host->findChild<QWidget *>(QStringLiteral("docName")));
        QTest::mouseClick(button(window.Form()->MsgForm(), "closeBtn"), Qt::LeftButton);
        QVERIFY(!host->findChild<QWidget *>(QStringLiteral("docName")));
    }

    // The window with the editor open, for a look by eye.
    void screenshot_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
        QTest::newRow("800 x 600") << QSize(800, 600);
    }
    // Skipped unless DRAVIX_SHOT_DIR names a directory, so an ordinary run writes no files. The
    // 1600 x 1000 row gives webstart_1600x1000.png.
    void screenshot()
    {
        QFETCH(QSize, size);
        const QString dir = qEnvironmentVariable("DRAVIX_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("set DRAVIX_SHOT_DIR to write the window's screenshots");
        MainWindow window;
        window.resize(size);
        window.show();
        // The picture needs a window that is really on screen with its layout done; the later wait
        // gives the editor time to paint.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(button(window.Form()->MsgForm(), "openBtn"), Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY(window.grab().save(
            dir + QStringLiteral("/webstart_%1x%2.png").arg(size.width()).arg(size.height())));
        QTest::mouseClick(button(window.Form()->MsgForm(), "closeBtn"), Qt::LeftButton);
    }

    void dpiForm()
    {
        TestDPIForm form;
        QCOMPARE(form.objectName(), QStringLiteral("TestDPIForm"));
        QCOMPARE(form.size(), QSize(400, 300));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
        const QList<QPushButton *> buttons = form.findChildren<QPushButton *>();
        // findChildren() searches the whole tree, so this also rules out buttons nested deeper in
        // the form.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.at(0)->objectName(), QStringLiteral("pushButton"));
        QCOMPARE(buttons.at(0)->parentWidget(), static_cast<QWidget *>(&form));
        QCOMPARE(buttons.at(0)->geometry(), QRect(120, 100, 100, 60));
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("PushButton"));
    }

private:
    std::unique_ptr<LocalHttpServer> m_server;
};

// Widgets need a full QApplication, unlike the other tests here, which run on a core application.
QTEST_MAIN(tst_WebStartShell)
#include "tst_webstartshell.moc"
