#include "hvowebstartdata.h"

#include <QSettings>

namespace {

const char kHostsEnv[] = "DRAVIX_WEBSTART_HOSTS";
const char kHostsKey[] = "WebStart/Hosts";
// The maker's document service as the built-in sample start names it.
const char kDefaultHost[] = "http://www.example.com";

// The scheme and authority of a service, or an empty URL when the two
// fields say anything beyond an http(s) scheme, a host and a port.
QUrl serviceAuthority(const QString &scheme, const QString &host)
{
    const QString lower = scheme.toLower();
    if (lower != QLatin1String("http") && lower != QLatin1String("https"))
        return QUrl();
    const QUrl url(lower + QLatin1String("://") + host, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != lower || url.host().isEmpty() || !url.path().isEmpty()
        || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()
        || url.authority().compare(host, Qt::CaseInsensitive) != 0)
        return QUrl();
    return url;
}

int effectivePort(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

HvoWebStartData::HvoWebStartData()
    : m_strOther(QStringLiteral("other")), m_strUploadPath(QStringLiteral("//XXGJ//GraphSave.aspx")),
      m_strDownloadPath(QStringLiteral("//XXGJ//ClientGetGraphAjax.aspx?ID=")),
      m_strEleType(QStringLiteral("DRAVIX"))
{
}

QString HvoWebStartData::SchemeName()
{
    return QStringLiteral("HalvoStudyToolQ");
}

QString HvoWebStartData::StartKey()
{
    return SchemeName() + QLatin1String("://?info=");
}

bool HvoWebStartData::TryParseWebStartPara(QString msg)
{
    // Searching without regard to case finds the key where lower-casing both
    // would, and the position stays one in msg itself.
    const QString key = StartKey();
    const int at = msg.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const QStringList parts = msg.mid(at + key.size()).split(QLatin1Char('@'), Qt::KeepEmptyParts);
    if (parts.size() < 5)
        return m_bParsed;
    m_strEleType = parts.at(0);
    m_strPageID = parts.at(1);
    m_strID = parts.at(2);
    m_strScheme = parts.at(3);
    m_strHost = parts.at(4);
    m_bParsed = true;
    return true;
}

QString HvoWebStartData::DefaultHost()
{
    return QLatin1String(kDefaultHost);
}

QStringList HvoWebStartData::AllowedHosts()
{
    const QByteArray env = qgetenv(kHostsEnv);
    if (!env.isEmpty())
        return QString::fromUtf8(env).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QSettings().value(QLatin1String(kHostsKey), QStringList{DefaultHost()}).toStringList();
}

bool HvoWebStartData::IsAllowedHost(const QString &scheme, const QString &host, const QStringList &allowed)
{
    const QUrl wanted = serviceAuthority(scheme, host);
    if (wanted.isEmpty())
        return false;
    for (const QString &entry : allowed) {
        const QString trimmed = entry.trimmed();
        const int sep = trimmed.indexOf(QLatin1String("://"));
        if (sep <= 0)
            continue;
        const QUrl service = serviceAuthority(trimmed.left(sep), trimmed.mid(sep + 3));
        if (!service.isEmpty() && service.scheme() == wanted.scheme() && service.host() == wanted.host()
            && effectivePort(service) == effectivePort(wanted))
            return true;
    }
    return false;
}

bool HvoWebStartData::IsAllowedHost() const
{
    return IsAllowedHost(m_strScheme, m_strHost, AllowedHosts());
}

QUrl HvoWebStartData::serviceUrl(const QString &pathAndQuery) const
{
    if (!IsAllowedHost())
        return QUrl();
    const QUrl authority = serviceAuthority(m_strScheme, m_strHost);
    const QUrl url = QUrl::fromEncoded(authority.toEncoded() + pathAndQuery.toUtf8(), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

QUrl HvoWebStartData::DownloadUrl() const
{
    if (m_strID.isEmpty())
        return QUrl();
    return serviceUrl(m_strDownloadPath + QString::fromLatin1(QUrl::toPercentEncoding(m_strID)));
}

QUrl HvoWebStartData::UploadUrl() const
{
    return serviceUrl(m_strUploadPath);
}

QByteArray HvoWebStartData::UploadBody(const QString &document, const QString &picture, int y, int baseY,
                                       int height) const
{
    const auto facadeText = [](QString text) { return text.replace(QLatin1String("%2B"), QLatin1String("+")); };
    const QPair<const char *, QString> fields[] = {
        {"ID", m_strID},
        {"EleType", m_strEleType},
        {"PageID", m_strPageID},
        {"GraphParam", facadeText(document)},
        {"ImageParam", facadeText(picture)},
        {"picFirstLineY", QString::number(y)},
        {"picFirstLineBaseYPos", QString::number(baseY)},
        {"picFirstLineHeight", QString::number(height)},
    };
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += field.first;
        body += '=';
        body += QUrl::toPercentEncoding(field.second);
    }
    return body;
}

QString HvoWebStartData::ReplyText(QByteArray body)
{
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    return QString::fromUtf8(body);
}
