/*
 * Builds a fixed-size form once, in the constructor, from texts fetched by key; no input is read
 * back, so its single button goes to the cancel slot.
 */
#include "dialogs/dxaboutdialog.h"

#include "dialogs/dialogcontrols.h"

#include <QtGui/QIcon>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace DXDialogControls;

#ifndef DRAVIX_VERSION
// The build may supply the version; this definition lets the file compile when it does not.
#define DRAVIX_VERSION ""
#endif

CDXAboutDialog::CDXAboutDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
}

void CDXAboutDialog::setupUi()
{
    setFixedSize(492, 217);
    setWindowTitle(Text("DlgAboutDialogimageWindowTitle"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("icon"));
    picture->setGeometry(24, 20, 64, 64);
    picture->setPixmap(QIcon(QStringLiteral(":/DravixCore/images/QuilletProg.ico")).pixmap(64, 64));
    QLabel* title = Label(this, "DlgAboutDialoglabel", QRect(104, 24, 200, 24));
    // font() gives a copy, so it is changed and set back; family and size stay as they were.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QLabel* version = Label(this, "DlgAboutDialoglabel_2", QRect(310, 24, 160, 24));
    // The fetched text is a pattern whose place marker, such as %1, arg replaces with the version,
    // so the text under this key has to keep its marker.
    version->setText(version->text().arg(QLatin1String(DRAVIX_VERSION)));
    version->setObjectName(QStringLiteral("version"));
    Label(this, "DlgAboutDialoglabel_3", QRect(104, 64, 370, 20));
    Label(this, "DlgAboutDialoglabel_4", QRect(104, 92, 370, 20));
    Label(this, "DlgAboutDialoglabel_5", QRect(104, 120, 370, 20));
    QPushButton* close = Button(this, "DlgAboutDialogpushButton", QRect(208, 172, 75, 23));
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CDXAboutDialog::cancelSlots);
}
