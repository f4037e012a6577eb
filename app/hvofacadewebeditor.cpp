/*
 * Forwards each call to a temporary facade object that is gone when the call returns, so nothing
 * is kept here between calls.
 */
#include "hvofacadewebeditor.h"

#include "windows/dravixqtcore.h"

void HvoFacadeWebEditor::OpenDravix(const QString &data, QWidget *parent)
{
    DravixQtCore().OpenDravix(data, parent);
}

bool HvoFacadeWebEditor::SaveDravix(QString &data, QString &picture, int &y, int &baseY, int &height)
{
    return DravixQtCore().SaveDravix(data, picture, y, baseY, height);
}

void HvoFacadeWebEditor::CloseDravix()
{
    DravixQtCore().CloseDravix();
}
