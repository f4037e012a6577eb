/*
 * Lays out the panel at fixed coordinates and moves texts and clicks between it and its owner. The
 * Update slots each replace the content of one box, and the three buttons are passed on as
 * signals, so the panel itself knows nothing of requests or the editor. The download result box is
 * also read back, through GetDownLoadResultMsg, when the document is opened.
 */
#include "testmsgform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Creates a widget owned by the parent and placed in the parent's coordinates. The name matters
// for the buttons, whose click slots are found by it.
template <typename T>
T *child(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    T *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

TestMsgForm::TestMsgForm(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TestMsgForm"));
    resize(509, 731);
    // There is no layout, so the boxes do not follow a resize. A caption's box starts 40 pixels
    // below it: label_2 at 80, its address box at 120.
    teReceive = child<QTextEdit>(this, "teReceive", 0, 30, 501, 51);
    label = child<QLabel>(this, "label", 0, -10, 72, 41);
    label_2 = child<QLabel>(this, "label_2", 0, 80, 131, 41);
    teDownloadAddress = child<QTextEdit>(this, "teDownloadAddress", 0, 120, 501, 51);
    label_3 = child<QLabel>(this, "label_3", 0, 170, 131, 41);
    teUploadAddress = child<QTextEdit>(this, "teUploadAddress", 0, 210, 501, 51);
    label_4 = child<QLabel>(this, "label_4", 0, 260, 111, 41);
    label_5 = child<QLabel>(this, "label_5", 0, 580, 131, 41);
    teDownloadResult = child<QTextEdit>(this, "teDownloadResult", 0, 300, 501, 121);
    teUploadResult = child<QTextEdit>(this, "teUploadResult", 0, 620, 501, 41);
    teUploadContent = child<QTextEdit>(this, "teUploadContent", 0, 460, 501, 121);
    label_6 = child<QLabel>(this, "label_6", 0, 420, 111, 41);
    saveBtn = child<QPushButton>(this, "saveBtn", 380, 680, 111, 28);
    closeBtn = child<QPushButton>(this, "closeBtn", 260, 680, 91, 28);
    openBtn = child<QPushButton>(this, "openBtn", 140, 680, 91, 28);
    // The boxes show outside texts; nothing in them is markup.
    for (QTextEdit *edit : findChildren<QTextEdit *>())
        edit->setAcceptRichText(false);
    retranslateUi();
    // Connects slots named on_<object name>_<signal> to children of that name, such as
    // on_saveBtn_clicked to saveBtn. It must run after the buttons exist and are named; renaming
    // one without its slot leaves the button dead.
    QMetaObject::connectSlotsByName(this);
}

TestMsgForm::~TestMsgForm() = default;

void TestMsgForm::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("TestMsgForm", "Form"));
    label->setText(QCoreApplication::translate("TestMsgForm", "接收信息"));
    label_2->setText(QCoreApplication::translate("TestMsgForm", "下载内容地址信息"));
    label_3->setText(QCoreApplication::translate("TestMsgForm", "上传内容地址信息"));
    label_4->setText(QCoreApplication::translate("TestMsgForm", "下载结果内容"));
    label_5->setText(QCoreApplication::translate("TestMsgForm", "上传内容结果"));
    label_6->setText(QCoreApplication::translate("TestMsgForm", "上传内容"));
    saveBtn->setText(QCoreApplication::translate("TestMsgForm", "保存并关闭"));
    closeBtn->setText(QCoreApplication::translate("TestMsgForm", "关闭"));
    openBtn->setText(QCoreApplication::translate("TestMsgForm", "打开"));
}

void TestMsgForm::GetDownLoadResultMsg(QString &out) const
{
    // Returns the box's present content, including anything typed into it since the download.
    out = teDownloadResult->toPlainText();
}

void TestMsgForm::UpdateReceiveMsg(QString msg)
{
    teReceive->setPlainText(msg);
}

void TestMsgForm::UpdateDownloadAddressMsg(QString msg)
{
    teDownloadAddress->setPlainText(msg);
}

void TestMsgForm::UpdateUploadAddressMsg(QString msg)
{
    teUploadAddress->setPlainText(msg);
}

void TestMsgForm::UpdateDownloadResultMsg(QString msg)
{
    teDownloadResult->setPlainText(msg);
}

void TestMsgForm::UpdateUploadContentMsg(QString msg)
{
    teUploadContent->setPlainText(msg);
}

void TestMsgForm::UpdateUploadResultMsg(QString msg)
{
    teUploadResult->setPlainText(msg);
}

void TestMsgForm::on_closeBtn_clicked()
{
    // Asks for a close without saving first.
    emit closeDravix();
}

void TestMsgForm::on_saveBtn_clicked()
{
    // Asks for the save alone; the owner closes the editor window after the upload has succeeded.
    emit saveDravix();
}

void TestMsgForm::on_openBtn_clicked()
{
    emit openDravix();
}
