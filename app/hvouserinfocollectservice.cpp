#include "hvouserinfocollectservice.h"

#include "hvoshelllog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace {

// Stands for a missing user, both as the first stored pair and in the body.
const QString kNoUser = QStringLiteral("A00000000000B");

const char kHostEnv[] = "DRAVIX_STATS_HOST";
const char kHostKey[] = "UsageReport/Host";
const char kReportPath[] = "opermanager/AppUseStatus.aspx";
const char kContentType[] = "application/x-www-form-urlencoded;charset-utf-8";
const char kAppName[] = "DravixQtMAPP-qnjy";
const char kAppVersion[] = "1.1.4";

// application/x-www-form-urlencoded: UTF-8, everything but the unreserved
// characters percent-encoded, a space as "+".
QByteArray formEncode(const QString &text)
{
    return QUrl::toPercentEncoding(text).replace("%20", "+");
}

void appendField(QByteArray &body, const char *key, const QString &value)
{
    if (!body.isEmpty())
        body += '&';
    body += formEncode(QLatin1String(key));
    body += '=';
    body += formEncode(value);
}

} // namespace

HvoUserInfoCollectService *HvoUserInfoCollectService::pUserInfoCollectServiceInstance = nullptr;

HvoUserInfoCollectService *HvoUserInfoCollectService::GetUserInfoCollectServiceInstance()
{
    if (!pUserInfoCollectServiceInstance)
        pUserInfoCollectServiceInstance = new HvoUserInfoCollectService;
    return pUserInfoCollectServiceInstance;
}

void HvoUserInfoCollectService::ReleaseUserInfoCollectServiceInstance()
{
    delete pUserInfoCollectServiceInstance;
    pUserInfoCollectServiceInstance = nullptr;
}

HvoUserInfoCollectService::HvoUserInfoCollectService()
    : m_pNetworkManager(new QNetworkAccessManager(this)), m_strUserId(kNoUser), m_strUserNickName(kNoUser)
{
    connect(m_pNetworkManager, &QNetworkAccessManager::finished, this,
            &HvoUserInfoCollectService::NWRequestFinished);
}

HvoUserInfoCollectService::~HvoUserInfoCollectService()
{
    // Requests in flight are abandoned with their replies.
    delete m_pNetworkManager;
}

void HvoUserInfoCollectService::OnCollectUserInfo(const QString &userID, const QString &userNickName)
{
    if (userID == m_strUserId && userNickName == m_strUserNickName)
        return;
    m_strUserId = userID;
    m_strUserNickName = userNickName;
    SendUserInfoCollectServiceToWeb();
}

QString HvoUserInfoCollectService::StatisticsHost()
{
    const QByteArray env = qgetenv(kHostEnv);
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    return QSettings().value(QLatin1String(kHostKey)).toString();
}

QUrl HvoUserInfoCollectService::ReportUrl(const QString &host)
{
    const QUrl url(QStringLiteral("%1://%2%3")
                       .arg(QStringLiteral("http"), host + QLatin1Char('/'), QLatin1String(kReportPath)),
                   QUrl::StrictMode);
    // The host setting names a host (and port), nothing more.
    if (!url.isValid() || url.host().isEmpty() || url.path() != QLatin1Char('/') + QLatin1String(kReportPath)
        || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

QByteArray HvoUserInfoCollectService::ReportBody(const QString &userId, const QString &userNickName)
{
    const bool noUser = userId.isEmpty();
    QByteArray body;
    appendField(body, "appname", QLatin1String(kAppName));
    appendField(body, "appversion", QLatin1String(kAppVersion));
    appendField(body, "appusernickname", noUser ? kNoUser : userNickName);
    appendField(body, "appuserid", noUser ? kNoUser : userId);
    return body;
}

bool HvoUserInfoCollectService::SendUserInfoCollectServiceToWeb()
{
    const QUrl url = ReportUrl(StatisticsHost());
    if (url.isEmpty()) {
        qCDebug(lcShell) << "HvoUserInfoCollectService::SendUserInfoCollectServiceToWeb() no valid statistics host set";
        return false;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kContentType));
    const QByteArray body = ReportBody(m_strUserId, m_strUserNickName);
    // The user's id and nickname stay out of the log.
    qCDebug(lcShell) << "HvoUserInfoCollectService::SendUserInfoCollectServiceToWeb() urlinfo=" << url.toString();
    qCDebug(lcShell) << "HvoUserInfoCollectService::SendUserInfoCollectServiceToWeb() sendinfo=" << body.size()
             << "bytes";
    m_pNetworkManager->post(request, body);
    return true;
}

void HvoUserInfoCollectService::NWRequestFinished(QNetworkReply *reply)
{
    // Replies stay children of the manager and go with it.
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcShell) << "HvoUserInfoCollectService::NWRequestFinished Failed: " << reply->errorString();
        qCDebug(lcShell) << "HvoUserInfoCollectService::NWRequestFinished status code="
                 << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCDebug(lcShell) << "HvoUserInfoCollectService::NWRequestFinished reason="
                 << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return;
    }
    QByteArray info = reply->readAll();
    const int zero = info.indexOf('\0');
    if (zero >= 0)
        info.truncate(zero);
    qCDebug(lcShell) << "HvoUserInfoCollectService::NWRequestFinished info=" << QString::fromUtf8(info);
}
