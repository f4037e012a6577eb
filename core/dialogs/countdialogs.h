#ifndef COUNTDIALOGS_H
#define COUNTDIALOGS_H

// The counts a new object asks before it can be built: one number between
// two bounds, the sides of a polygon, the rows and columns of a matrix, and
// the boxes and frame shape of a mapping frame. Objects reach them through
// the command dialogs' provider (InputNumber, RunPolygonBorderCount and
// their neighbours), never directly.

#include "textdialogs/dxdialog.h"

class QLabel;
class QRadioButton;
class QSpinBox;

// The dialog behind InputNumber; the caller reads its spin box.
class CDXLevelCountDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDXLevelCountDialog(QWidget* parent = nullptr);

    // One whole number from min to max, initial clamped into that range.
    // Title and label are text-resource keys or texts. Min - 1 when
    // cancelled.
    static int Run(const QString& title, const QString& label, int min, int max, int initial);

    QLabel* label() const { return m_pLabel; }
    QSpinBox* spinBox() const { return m_pSpin; }

private:
    QLabel* m_pLabel;
    QSpinBox* m_pSpin;
};

// Sides of a polygon, a ring or the base of a regular solid: 3 to 99.
class CPolygonBorderCountDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CPolygonBorderCountDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();
    bool inputValidation() override;
    void DoDataExchange() override;

    qint32 m_nBorderCount = 6;

private:
    QSpinBox* m_pSpin;
};

// Rows and columns of a matrix. A count below 1 on entry is fixed at 1 and
// not asked; the caller sets the counts and calls OnInitDialog.
class CDXDimensionDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDXDimensionDialog(QWidget* parent = nullptr);

    void OnInitDialog();
    bool inputValidation() override;

    qint16 m_nColumnCount = 0;
    qint16 m_nRowCount = 0;

private slots:
    // Stores the spin boxes into the counts.
    bool independentProcess() override;

private:
    QSpinBox* m_pRows;
    QSpinBox* m_pColumns;
};

// Boxes and frame shape of a mapping frame.
class CDXMapFrameCountDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDXMapFrameCountDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();
    bool inputValidation() override;
    void DoDataExchange() override;

    quint8 m_nShape = 0; // 0 round-top rectangle, 1 ellipse
    qint32 m_nCount = 3;

private:
    QSpinBox* m_pSpin;
    QRadioButton* m_pRoundTop;
    QRadioButton* m_pEllipse;
};

#endif // COUNTDIALOGS_H
