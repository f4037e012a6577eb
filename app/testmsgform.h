#ifndef TESTMSGFORM_H
#define TESTMSGFORM_H

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

// The web-start shell's panel: shows the received message, both addresses,
// the download result, the upload body and the upload's answer, and offers
// open, close and save-and-close of the editor window. Every text it shows
// comes from outside and is shown as plain text.
class TestMsgForm : public QWidget
{
    Q_OBJECT
public:
    explicit TestMsgForm(QWidget *parent = nullptr);
    ~TestMsgForm() override;

    void GetDownLoadResultMsg(QString &out) const;

signals:
    void openDravix();
    void closeDravix();
    void saveDravix();

public slots:
    void UpdateReceiveMsg(QString msg);
    void UpdateDownloadAddressMsg(QString msg);
    void UpdateUploadAddressMsg(QString msg);
    void UpdateDownloadResultMsg(QString msg);
    void UpdateUploadContentMsg(QString msg);
    void UpdateUploadResultMsg(QString msg);

private slots:
    void on_closeBtn_clicked();
    void on_saveBtn_clicked();
    void on_openBtn_clicked();

private:
    void retranslateUi();

    QTextEdit *teReceive;
    QLabel *label;
    QLabel *label_2;
    QTextEdit *teDownloadAddress;
    QLabel *label_3;
    QTextEdit *teUploadAddress;
    QLabel *label_4;
    QLabel *label_5;
    QTextEdit *teDownloadResult;
    QTextEdit *teUploadResult;
    QTextEdit *teUploadContent;
    QLabel *label_6;
    QPushButton *saveBtn;
    QPushButton *closeBtn;
    QPushButton *openBtn;
};

#endif // TESTMSGFORM_H
