#ifndef SNAKINGCOLUMNSDIALOG_H
#define SNAKINGCOLUMNSDIALOG_H

#include "layout/columntypesetarea.h"
#include "textdialogs/dxdialog.h"

#include <QtWidgets/QDoubleSpinBox>

class CDXDraTypesetArea;
class CDXSnakingColumnsDialog;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QSpinBox;

// A width or space box of the columns dialog: its value takes effect when
// it loses the focus.
class CDXDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    CDXDoubleSpinBox(QWidget* parent, CDXSnakingColumnsDialog* dialog);

    CDXSnakingColumnsDialog* m_pDialog;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// Snaking columns: a preset or a count, equal or individual widths and the
// spaces between, always adding up to the text width. The result is one
// column record and the chosen action.
class CDXSnakingColumnsDialog : public CDXDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxColumns = 16;
    static constexpr int kMinWidth = 1300; // 13.00 mm

    CDXSnakingColumnsDialog(CDXDraTypesetArea* area, QWidget* parent = nullptr);
    explicit CDXSnakingColumnsDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    bool inputValidation() override;
    virtual void OnInitDialog();

    void Enable();
    // A width (bSpace false) or space box of row nRow lost the focus.
    void AdjustWidth(int nRow, bool bSpace);
    void AdjustWidthControl_1() { AdjustWidth(0, false); }
    void AdjustWidthControl_2() { AdjustWidth(0, true); }
    void AdjustWidthControl_3() { AdjustWidth(1, false); }
    void AdjustWidthControl_4() { AdjustWidth(1, true); }
    void AdjustWidthControl_5() { AdjustWidth(2, false); }
    void AdjustWidthControl_6() { AdjustWidth(2, true); }

    // The text width the columns share, 0.01 mm.
    int TextWidth() const;

    CDXDraTypesetArea* m_pArea = nullptr;
    CColumnAreaInfo m_columnInfo;
    int m_nFirstRow = 0;
    int m_nWidth[kMaxColumns] = {};
    int m_nSpace[kMaxColumns] = {};
    int m_nAction = 0;
    int m_nPreset = -1;
    bool m_bEqualWidth = true;
    int m_nColumnCount = 0;
    // The count the working widths were computed for; the count box may
    // hold another one until the next computation.
    int m_nCount = 2;

private slots:
    void OnCtrlClick();
    void OnColumnWidth();
    void OnVScroll(int nPos);

private:
    void setupUi();
    void setEqual(bool on);
    void showValue(int row, bool bSpace, int value);

    QComboBox* m_pAction = nullptr;
    QRadioButton* m_pPreset[6] = {}; // one, two, three, left, right, count
    QSpinBox* m_pCount = nullptr;
    QLabel* m_pRowLabel[3] = {};
    CDXDoubleSpinBox* m_pWidthBox[3] = {};
    CDXDoubleSpinBox* m_pSpaceBox[3] = {};
    QScrollBar* m_pScroll = nullptr;
    QCheckBox* m_pEqual = nullptr;
};

#endif // SNAKINGCOLUMNSDIALOG_H
