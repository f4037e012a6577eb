#ifndef HVOUSERINFOCOLLECTSERVICE_H
#define HVOUSERINFOCOLLECTSERVICE_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Tells the maker's statistics endpoint which platform user runs which
// version of the application: one form-encoded POST whenever the platform's
// user differs from the one last reported. Replies are only logged.
class HvoUserInfoCollectService : public QObject
{
    Q_OBJECT
public:
    static HvoUserInfoCollectService *GetUserInfoCollectServiceInstance();
    static void ReleaseUserInfoCollectServiceInstance();

    bool SendUserInfoCollectServiceToWeb();

    // The endpoint: "http://" + host + "/opermanager/AppUseStatus.aspx". The
    // host comes from the environment variable DRAVIX_STATS_HOST or else the
    // setting "UsageReport/Host"; without one nothing is posted.
    static QString StatisticsHost();
    static QUrl ReportUrl(const QString &host);
    // The form body for a user; every key and value is percent-encoded, so
    // no value can add or override a field.
    static QByteArray ReportBody(const QString &userId, const QString &userNickName);

private slots:
    void NWRequestFinished(QNetworkReply *reply);
    void OnCollectUserInfo(const QString &userID, const QString &userNickName);

private:
    HvoUserInfoCollectService();
    ~HvoUserInfoCollectService() override;

    QNetworkAccessManager *m_pNetworkManager;
    QString m_strUserId;
    QString m_strUserNickName;

    static HvoUserInfoCollectService *pUserInfoCollectServiceInstance;
};

#endif // HVOUSERINFOCOLLECTSERVICE_H
