/*
 * Sets up a modal dialog and runs its OK and Cancel steps, whose default versions store nothing
 * and let it close.
 */
#include "textdialogs/dxdialog.h"

CDXDialog::CDXDialog(QWidget* parent)
    : CDXGeneralDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(windowFlags()
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    setModal(true);
}

void CDXDialog::DoDataExchange() {}
bool CDXDialog::inputValidation() { return true; }
bool CDXDialog::independentProcess() { return true; }
bool CDXDialog::closeIndependentProcess() { return true; }

void CDXDialog::okSlots()
{
    // independentProcess() runs before inputValidation(), so whatever it has written stays even if
    // validation then refuses.
    if (!independentProcess() || !inputValidation())
        return;
    DoDataExchange();
    accept();
}

void CDXDialog::cancelSlots()
{
    if (closeIndependentProcess())
        reject();
}
