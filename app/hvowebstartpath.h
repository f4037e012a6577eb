#ifndef HVOWEBSTARTPATH_H
#define HVOWEBSTARTPATH_H

#include "hvowebstartdata.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The start message (or start content) between its hand-over and its
// delayed handling; shared by the hosted window's two start paths.
extern QString strAppStartPara;

// The hosted window's web-start path: a start message names a document on
// the document service, which is downloaded and handed to the window to
// open. The window connects openWebData to its OpenDravixByWebData and
// closeRequested to close().
class HvoWebStartPath : public QObject
{
    Q_OBJECT
public:
    explicit HvoWebStartPath(QObject *parent = nullptr);

    // -1 when no web-start result is awaited, 0 while one is.
    int RequestType() const { return m_nRequestType; }
    const HvoWebStartData &WebStartData() const { return m_webStartData; }

signals:
    void nwRequestValidInfoChanged(QString msg, int nwType);
    void openWebData(QString webdata);
    void closeRequested();

public slots:
    void DealAppStartPara(const QString &para);
    void DelayDealAppStartPara();
    void ReciveUrlSchemeMsg(const QString &msg);
    void NWRequestFinished(QNetworkReply *reply);
    void NWOperate(const QString &msg, const int &nwType);

private:
    QNetworkAccessManager *NetManager();

    HvoWebStartData m_webStartData;
    QNetworkAccessManager *m_pNetManager = nullptr;
    int m_nRequestType = -1;
    // The one reply whose result is awaited; every other reply is dropped.
    QNetworkReply *m_pPendingReply = nullptr;
};

#endif // HVOWEBSTARTPATH_H
