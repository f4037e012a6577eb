/*
 * Shows the looked-up text in a stack-built box, whose exec() keeps handling events while the
 * caller waits.
 */
#include "windows/afxmessagebox.h"

#include "windows/dxconfig.h"

#include <QtWidgets/QMessageBox>

void AfxMessageBox(const QString& key)
{
    QMessageBox box(QMessageBox::Information, QString(), CDXConfig::getTextResource(key), QMessageBox::Ok);
    box.exec();
}
