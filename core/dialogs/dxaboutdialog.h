#ifndef DXABOUTDIALOG_H
#define DXABOUTDIALOG_H

#include "textdialogs/dxdialog.h"

// The program's title, version and notices, with its icon and a close
// button.
class CDXAboutDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDXAboutDialog(QWidget* parent = nullptr);

private:
    void setupUi();
};

#endif // DXABOUTDIALOG_H
