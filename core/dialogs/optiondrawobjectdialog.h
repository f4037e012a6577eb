#ifndef OPTIONDRAWOBJECTDIALOG_H
#define OPTIONDRAWOBJECTDIALOG_H

#include "textdialogs/dxdialog.h"

class QCheckBox;
class QComboBox;

// The editor-wide drawing options: the angle step of Shift-drags and the
// two auxiliary-information switches. Opens on the root's current settings.
class COptionDrawObjectDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit COptionDrawObjectDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();
    // m_nStepAngle becomes the chosen angle in degrees.
    void DoDataExchange() override;

    // The entry of _AngleRef for an angle; 8 (90) when none of the others.
    static int AngleIndex(int nAngle);

    bool m_bShowSizeInfo = false;
    bool m_bShowFocusInfo = false;
    int m_nStepAngle = 0; // an index of _AngleRef until the exchange

private:
    void setupUi();

    QComboBox* m_pAngle = nullptr;
    QCheckBox* m_pSizeInfo = nullptr;
    QCheckBox* m_pFocusInfo = nullptr;
};

#endif // OPTIONDRAWOBJECTDIALOG_H
