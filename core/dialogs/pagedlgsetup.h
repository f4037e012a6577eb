#ifndef PAGEDLGSETUP_H
#define PAGEDLGSETUP_H

#include "textdialogs/dxdialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

// A paper kind: its own, unrotated size in 0.01 mm.
struct tagStandardPageInfo
{
    qint32 nID;
    QString strName; // set from the text resources by each page-setup dialog
    qint32 nWidth;
    qint32 nHeight;
};

// The paper kinds; documents store the row index. The last row is the
// custom size, whose width and height the user types.
constexpr int kStandardPageCount = 17;
constexpr int kCustomPageRow = 16;
extern tagStandardPageInfo StandardPageInfo[kStandardPageCount];

// Paper kind and size, orientation, margins and the symmetric-margins flag.
// Lengths are 0.01 mm in the members the caller sets, and millimetres in the
// boxes. The size is the paper's own: the caller turns it for landscape.
class CPageDlgSetup : public CDXDialog
{
    Q_OBJECT

public:
    explicit CPageDlgSetup(QWidget* parent = nullptr);

    void OnInitDialog();
    // false: members to controls; true: controls to members.
    void updateData(bool save);
    void DoDataExchange() override;
    // The size and margin checks of OK.
    bool independentProcess() override;

    // Shows a 0.01 mm value in a millimetre box.
    static void SetEditValue(QDoubleSpinBox& box, int value);

    bool m_bSymmetricMargins = false;
    qint32 m_nPaperType = -1; // row of StandardPageInfo; -1 none
    qint32 m_nOrientation = 0; // 0 portrait, 1 landscape
    double m_dBottom = 0, m_dLeft = 0, m_dRight = 0, m_dTop = 0, m_dHeight = 0, m_dWidth = 0; // mm
    qint64 m_nBottom = 0, m_nLeft = 0, m_nRight = 0, m_nTop = 0; // 0.01 mm
    qint64 m_nHeight = 0, m_nWidth = 0; // the paper's own size, 0.01 mm

public slots:
    void OnSelchangeComboPageType();
    void changePix();

private:
    void setupUi();

    QComboBox* m_pPaper = nullptr;
    QDoubleSpinBox* m_pWidth = nullptr;
    QDoubleSpinBox* m_pHeight = nullptr;
    QDoubleSpinBox* m_pTop = nullptr;
    QDoubleSpinBox* m_pBottom = nullptr;
    QDoubleSpinBox* m_pLeft = nullptr;
    QDoubleSpinBox* m_pRight = nullptr;
    QRadioButton* m_pPortrait = nullptr;
    QRadioButton* m_pLandscape = nullptr;
    QLabel* m_pPicture = nullptr;
    QCheckBox* m_pSymmetric = nullptr;
};

#endif // PAGEDLGSETUP_H
