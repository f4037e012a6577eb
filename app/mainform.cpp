/*
 * Takes a start message from arrival to a saved document. ReciveUrlSchemeMsg parses it and starts
 * a download or, with no id, reports an empty document at once. NWRequestFinished passes a good
 * reply on through nwRequestValidInfoChanged to NWOperate, which shows it in the panel. OpenDravix
 * reads the document back from that panel box, and SaveDravix posts the edited one.
 * m_pPendingReply marks the reply being waited for and m_nRequestType its direction, so both
 * change together as requests start and end.
 */
#include "mainform.h"

#include "hvoshelllog.h"
#include "hvowebeditor.h"
#include "testmsgform.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace {

const QString kReceiveTitle = QStringLiteral("MainForm::ReciveUrlSchemeMsg");
const QString kSaveTitle = QStringLiteral("保存信息");
const QString kSaveFailed = QStringLiteral("保存信息失败");

void showInformation(QWidget *parent, const QString &title, const QString &text)
{
    // The texts come from outside: never read as markup.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MainForm::MessageHandler &messageHandler()
{
    // One handler is shared by all forms and set up on first use, so it can be replaced before a
    // form exists.
    static MainForm::MessageHandler handler = showInformation;
    return handler;
}

} // namespace

void MainForm::SetMessageHandler(MessageHandler handler)
{
    // An empty std::function would throw when called, so passing one brings the default box back.
    messageHandler() = handler ? std::move(handler) : MessageHandler(showInformation);
}

MainForm::MainForm(QWidget *parent)
    : QWidget(parent), m_pNetManager(new QNetworkAccessManager(this)), m_pMsgForm(new TestMsgForm),
      m_pDravixHost(new QWidget), m_pLayout(new QHBoxLayout(this))
{
    // The panel and the host are created without a parent; adding them to this form's layout makes
    // the form their owner. The stretches 3 and 7 give them about 300 and 700 of 1000 spare
    // pixels.
    m_pLayout->addWidget(m_pMsgForm, 3);
    m_pLayout->addWidget(m_pDravixHost, 7);
    connect(m_pNetManager, &QNetworkAccessManager::finished, this, &MainForm::NWRequestFinished);
    // Sender and receiver are the same object, so NWOperate runs inside the emit and has finished
    // when the emit returns.
    connect(this, &MainForm::nwRequestValidInfoChanged, this, &MainForm::NWOperate);
    connect(m_pMsgForm, &TestMsgForm::openDravix, this, &MainForm::OpenDravix);
    connect(m_pMsgForm, &TestMsgForm::closeDravix, this, &MainForm::CloseDravix);
    connect(m_pMsgForm, &TestMsgForm::saveDravix, this, &MainForm::SaveDravix);
    QTimer::singleShot(1000, this, &MainForm::TestAdd);
}

MainForm::~MainForm() = default;

void MainForm::TestAdd()
{
    // Three slashes after the scheme name: the sample is no web start.
    const QStringList fields{QStringLiteral("DRAVIX"), QStringLiteral("36"), QStringLiteral("116"),
                             QStringLiteral("http"), QUrl(HvoWebStartData::DefaultHost()).host()};
    // Gives the scheme in lower case, then ":///?info=DRAVIX@36@116@http@" and the default host.
    ReciveUrlSchemeMsg(HvoWebStartData::SchemeName().toLower() + QLatin1String(":///?info=")
                       + fields.join(QLatin1Char('@')));
}

void MainForm::ReceiveMsg(QByteArray msg)
{
    Q_UNUSED(msg)
}

void MainForm::ReciveUrlSchemeMsg(QString msg)
{
    // The default box blocks here until it is dismissed, so parsing starts after that.
    messageHandler()(this, kReceiveTitle, msg);
    m_pMsgForm->UpdateReceiveMsg(msg);
    const QString error = QStringLiteral("error");

    if (m_webStartData.TryParseWebStartPara(msg)) {
        // A start names the service it talks to; only configured ones are
        // reached.
        if (!m_webStartData.IsAllowedHost()) {
            qCDebug(lcShell) << "MainForm::ReciveUrlSchemeMsg service not allowed:" << m_webStartData.m_strScheme
                     << m_webStartData.m_strHost;
            m_pMsgForm->UpdateDownloadAddressMsg(error);
            m_pMsgForm->UpdateUploadAddressMsg(error);
            return;
        }
        // Set before either branch: the download's reply reads it as its kind, and the branch
        // without a download has NWOperate put it back to -1.
        m_nRequestType = 0;
        m_pMsgForm->UpdateUploadAddressMsg(QString::fromUtf8(m_webStartData.UploadUrl().toEncoded()));
        if (!m_webStartData.m_strID.isEmpty()) {
            const QUrl url = m_webStartData.DownloadUrl();
            m_pMsgForm->UpdateDownloadAddressMsg(QString::fromUtf8(url.toEncoded()));
            // Replaces any earlier awaited reply. If that one still finishes, it no longer matches
            // and is dropped.
            m_pPendingReply = m_pNetManager->get(QNetworkRequest(url));
        } else {
            // Forgets an earlier request, so its late reply cannot overwrite the empty document
            // shown below.
            m_pPendingReply = nullptr;
            m_pMsgForm->UpdateDownloadAddressMsg(QStringLiteral("dont need download"));
            emit nwRequestValidInfoChanged(QString(), 0);
        }
        return;
    }

    // Tried after the web start has failed to parse. This kind of message carries its content
    // itself, so no request is sent.
    if (m_qnInterfacePara.TryParseQNStartPara(msg)) {
        const QString text = QStringLiteral("m_strWDID=%1,m_strMessageHWND=%2,m_strWDType=%3")
                                 .arg(m_qnInterfacePara.m_strWDID, m_qnInterfacePara.m_strMessageHWND,
                                      m_qnInterfacePara.m_strWDType);
        m_pMsgForm->UpdateDownloadAddressMsg(text);
        m_pMsgForm->UpdateDownloadResultMsg(m_qnInterfacePara.m_strContent);
        messageHandler()(nullptr, kReceiveTitle, text);
        return;
    }

    m_pMsgForm->UpdateDownloadAddressMsg(error);
    m_pMsgForm->UpdateUploadAddressMsg(error);
}

void MainForm::NWRequestFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Comes before the check for the awaited reply, so dropped replies are freed too. Deletion
    // waits for the event loop because the reply is still emitting its signal.
    reply->deleteLater();
    qCDebug(lcShell) << "MainForm::NWRequestFinished  start threadid" << QThread::currentThreadId();
    if (reply != m_pPendingReply) {
        qCDebug(lcShell) << "MainWindow::NWRequestFinished no request pending, reply dropped";
        return;
    }
    m_pPendingReply = nullptr;
    // Kept in a local because NWOperate resets m_nRequestType to -1 during the emit, and the close
    // below still has to know that this was an upload.
    const int kind = m_nRequestType;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The attribute is invalid when no HTTP answer came, for example after a refused connection.
    if (status.isValid())
        qCDebug(lcShell) << "MainWindow::NWRequestFinished status code=" << status.toInt();
    qCDebug(lcShell) << "MainWindow::NWRequestFinished reason="
             << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcShell) << "MainWindow::NWRequestFinished Failed: " << reply->errorString();
        // NWOperate is not reached on this path, so the state is reset here. The editor window
        // stays open.
        m_nRequestType = -1;
        if (kind == 1)
            uploadFailed(reply->errorString());
        return;
    }
    const QString text = HvoWebStartData::ReplyText(reply->readAll());
    qCDebug(lcShell) << "MainWindow::NWRequestFinished received" << text.size() << "characters";
    emit nwRequestValidInfoChanged(text, kind);
    // The document is on the service now; only then may its window go.
    if (kind == 1)
        CloseDravix();
}

void MainForm::NWOperate(QString msg, int nwType)
{
    qCDebug(lcShell) << "MainWindow::NWOperate  start threadid" << QThread::currentThreadId();
    if (nwType != 0)
        m_pMsgForm->UpdateUploadResultMsg(msg);
    else
        m_pMsgForm->UpdateDownloadResultMsg(msg);
    m_nRequestType = -1;
}

void MainForm::OpenDravix()
{
    QString document;
    // The panel's box is the one store of the downloaded text, so edits made in it are what the
    // editor opens.
    m_pMsgForm->GetDownLoadResultMsg(document);
    if (m_pEditor)
        m_pEditor->OpenDravix(document, m_pDravixHost);
}

void MainForm::CloseDravix()
{
    if (m_pEditor)
        m_pEditor->CloseDravix();
}

void MainForm::SaveDravix()
{
    const QUrl url = m_webStartData.UploadUrl();
    QString document, picture;
    int y = 0, baseY = 0, height = 0;
    // Nothing is saved for a service that is not known; the editor window
    // stays open either way so the work is not lost.
    if (url.isEmpty() || !m_pEditor || !m_pEditor->SaveDravix(document, picture, y, baseY, height)) {
        m_pMsgForm->UpdateUploadContentMsg(QStringLiteral("can not upload data"));
        messageHandler()(this, kSaveTitle, kSaveFailed);
        return;
    }
    // From here the next awaited reply counts as an upload; NWRequestFinished closes the editor
    // window once it succeeds.
    m_nRequestType = 1;
    const QByteArray body = m_webStartData.UploadBody(document, picture, y, baseY, height);
    m_pMsgForm->UpdateUploadContentMsg(QString::fromLatin1(body));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Takes over the wait from a download that is still running, whose reply is then dropped.
    m_pPendingReply = m_pNetManager->post(request, body);
}

void MainForm::uploadFailed(const QString &reason)
{
    m_pMsgForm->UpdateUploadResultMsg(QStringLiteral("upload failed: ") + reason);
    messageHandler()(this, kSaveTitle, kSaveFailed);
}
