#ifndef DXPHICSOBJECTPOSITONCONSTRIANTDLG_H
#define DXPHICSOBJECTPOSITONCONSTRIANTDLG_H

#include "textdialogs/dxdialog.h"

class QRadioButton;

// Whether a simulated body keeps its place or may move.
class dxphicsobjectpositonconstriantdlg : public CDXDialog
{
    Q_OBJECT

public:
    explicit dxphicsobjectpositonconstriantdlg(QWidget* parent = nullptr);

    void OnInitDialog();
    void DoDataExchange() override;

    quint8 m_bMovable = 0;

private:
    QRadioButton* m_pFixed;
    QRadioButton* m_pMovable;
};

#endif // DXPHICSOBJECTPOSITONCONSTRIANTDLG_H
