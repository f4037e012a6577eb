#include "hvowebstartpath.h"

#include "hvoshelllog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

QString strAppStartPara;

HvoWebStartPath::HvoWebStartPath(QObject *parent) : QObject(parent)
{
    connect(this, &HvoWebStartPath::nwRequestValidInfoChanged, this, &HvoWebStartPath::NWOperate);
}

QNetworkAccessManager *HvoWebStartPath::NetManager()
{
    // Made for the first download: the network stack loads its plug-ins,
    // which the hosted start, with no web start, never needs.
    if (!m_pNetManager) {
        m_pNetManager = new QNetworkAccessManager(this);
        connect(m_pNetManager, &QNetworkAccessManager::finished, this, &HvoWebStartPath::NWRequestFinished);
    }
    return m_pNetManager;
}

void HvoWebStartPath::DealAppStartPara(const QString &para)
{
    strAppStartPara = para;
    QTimer::singleShot(500, this, &HvoWebStartPath::DelayDealAppStartPara);
}

void HvoWebStartPath::DelayDealAppStartPara()
{
    qCDebug(lcShell) << "HvoSimpleForm::DelayDealAppStartPara threadid" << QThread::currentThreadId();
    ReciveUrlSchemeMsg(strAppStartPara);
}

void HvoWebStartPath::ReciveUrlSchemeMsg(const QString &msg)
{
    qCDebug(lcShell) << "HvoSimpleForm::ReciveUrlSchemeMsg msg=" << msg;
    if (!m_webStartData.TryParseWebStartPara(msg)) {
        qCDebug(lcShell) << "HvoSimpleForm::ReciveUrlSchemeMsg parse info error ";
        return;
    }
    // A start names the document service it talks to; only configured
    // services are reached.
    if (!m_webStartData.IsAllowedHost()) {
        qCDebug(lcShell) << "HvoSimpleForm::ReciveUrlSchemeMsg service not allowed:" << m_webStartData.m_strScheme
                 << m_webStartData.m_strHost;
        return;
    }
    m_nRequestType = 0;
    if (m_webStartData.m_strID.isEmpty()) {
        m_pPendingReply = nullptr;
        qCDebug(lcShell) << "HvoSimpleForm::ReciveUrlSchemeMsg dont need download";
        emit nwRequestValidInfoChanged(QString(), m_nRequestType);
        return;
    }
    const QUrl url = m_webStartData.DownloadUrl();
    qCDebug(lcShell) << "HvoSimpleForm::ReciveUrlSchemeMsg download url=" << url.toString();
    m_pPendingReply = NetManager()->get(QNetworkRequest(url));
}

void HvoWebStartPath::NWRequestFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    qCDebug(lcShell) << "HvoSimpleForm::NWRequestFinished threadid" << QThread::currentThreadId();
    if (reply != m_pPendingReply) {
        qCDebug(lcShell) << "HvoSimpleForm::NWRequestFinished no request pending, reply dropped";
        return;
    }
    m_pPendingReply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        qCDebug(lcShell) << "HvoSimpleForm::NWRequestFinished status code=" << status.toInt();
    qCDebug(lcShell) << "HvoSimpleForm::NWRequestFinished reason="
             << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcShell) << "HvoSimpleForm::NWRequestFinished Failed: " << reply->errorString();
        m_nRequestType = -1;
        return;
    }
    const QString text = HvoWebStartData::ReplyText(reply->readAll());
    qCDebug(lcShell) << "HvoSimpleForm::NWRequestFinished received" << text.size() << "characters";
    emit nwRequestValidInfoChanged(text, m_nRequestType);
}

void HvoWebStartPath::NWOperate(const QString &msg, const int &nwType)
{
    // A result nobody waits for neither opens nor closes anything.
    if (m_nRequestType < 0 || nwType < 0) {
        qCDebug(lcShell) << "HvoSimpleForm::NWOperate no request pending, result ignored";
        return;
    }
    m_nRequestType = -1;
    if (nwType != 0)
        emit closeRequested();
    else
        emit openWebData(msg);
}
