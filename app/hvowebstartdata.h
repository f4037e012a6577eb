#ifndef HVOWEBSTARTDATA_H
#define HVOWEBSTARTDATA_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// The parameters of a web start: a message in the application's own URL
// scheme, "HalvoStudyToolQ://?info=" followed by the element type, the page
// id, the document id, the scheme and the host of the document service,
// separated by "@". The addresses of the download and the upload are built
// here, and only for a service host the settings allow.
class HvoWebStartData
{
public:
    HvoWebStartData();

    // Takes the fields of a start message. False when the message carries no
    // start key; a message with too few fields keeps the earlier fields and
    // returns whether one was parsed before.
    bool TryParseWebStartPara(QString msg);

    // The application's scheme name and the key that opens a start message.
    static QString SchemeName();
    static QString StartKey();

    // Service hosts a web start may talk to, as "scheme://host[:port]": the
    // environment variable DRAVIX_WEBSTART_HOSTS (entries separated by
    // commas), else the setting "WebStart/Hosts", else DefaultHost().
    static QStringList AllowedHosts();
    static QString DefaultHost();
    // Whether scheme and host name exactly one allowed service (http or https
    // only, nothing but a host and port in the host field).
    static bool IsAllowedHost(const QString &scheme, const QString &host, const QStringList &allowed);
    bool IsAllowedHost() const;

    // The document to download (needs an id) and the address of the upload;
    // empty when the parsed service is not allowed.
    QUrl DownloadUrl() const;
    QUrl UploadUrl() const;
    // The form body of an upload. The document and picture come in the
    // facade's form ("+" written as "%2B"); every value is percent-encoded
    // whole, so the service decodes the same texts and no value can add or
    // override a field.
    QByteArray UploadBody(const QString &document, const QString &picture, int y, int baseY, int height) const;

    // The text of a service reply: its bytes up to the first zero byte, as
    // UTF-8.
    static QString ReplyText(QByteArray body);

    QString m_strPageID;
    QString m_strID;
    QString m_strScheme;
    QString m_strHost;
    QString m_strOther;
    QString m_strUploadPath;
    QString m_strDownloadPath;
    QString m_strEleType;
    bool m_bParsed = false;

private:
    QUrl serviceUrl(const QString &pathAndQuery) const;
};

#endif // HVOWEBSTARTDATA_H
