#ifndef DXDIALOG_H
#define DXDIALOG_H

#include "textdialogs/dxgeneraldialog.h"

// Base of the command dialogs: modal, without minimise, maximise or help
// buttons, and one OK and Cancel sequence made of overridable steps. Each
// dialog connects its own buttons to okSlots() and cancelSlots(); Escape and
// the close button reject directly.
class CDXDialog : public CDXGeneralDialog
{
    Q_OBJECT

public:
    explicit CDXDialog(QWidget* parent = nullptr);

    // Controls to public members.
    virtual void DoDataExchange();
    // False keeps the dialog open.
    virtual bool inputValidation();
    // The dialog's own first step of OK, with its own messages; false keeps
    // the dialog open and nothing is stored.
    virtual bool independentProcess();
    // Asked by Cancel; false keeps the dialog open.
    virtual bool closeIndependentProcess();

public slots:
    virtual void okSlots();
    virtual void cancelSlots();
};

#endif // DXDIALOG_H
