#ifndef MAINFORM_H
#define MAINFORM_H

#include "hvoqninterfacepara.h"
#include "hvowebstartdata.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

class HvoWebEditor;
class QHBoxLayout;
class QNetworkAccessManager;
class QNetworkReply;
class TestMsgForm;

// The web-start shell: takes a start message, downloads the document it
// names, opens it in the full editor window over its host widget and
// uploads the saved document with its preview. The panel beside the editor
// shows every step.
class MainForm : public QWidget
{
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    // The editor window's operations; not owned. Without one, opening does
    // nothing and saving fails.
    void SetEditor(HvoWebEditor *editor) { m_pEditor = editor; }

    TestMsgForm *MsgForm() const { return m_pMsgForm; }
    QWidget *DravixHost() const { return m_pDravixHost; }
    // -1 when no reply is awaited, 0 for a download, 1 for an upload.
    int RequestType() const { return m_nRequestType; }

    // Where the information boxes go; by default a plain-text box.
    using MessageHandler = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
    static void SetMessageHandler(MessageHandler handler);

signals:
    void nwRequestValidInfoChanged(QString msg, int nwType);

public slots:
    void TestAdd();
    void ReceiveMsg(QByteArray msg);
    void ReciveUrlSchemeMsg(QString msg);
    void NWRequestFinished(QNetworkReply *reply);
    void NWOperate(QString msg, int nwType);
    void OpenDravix();
    void CloseDravix();
    void SaveDravix();

private:
    void uploadFailed(const QString &reason);

    HvoQNInterfacePara m_qnInterfacePara;
    HvoWebStartData m_webStartData;
    QNetworkAccessManager *m_pNetManager;
    int m_nRequestType = -1;
    TestMsgForm *m_pMsgForm;
    QWidget *m_pDravixHost;
    QHBoxLayout *m_pLayout;
    HvoWebEditor *m_pEditor = nullptr;
    // The one reply whose result is awaited; every other reply is dropped.
    QNetworkReply *m_pPendingReply = nullptr;
};

#endif // MAINFORM_H
