#ifndef EXPRESSIONPAGENODIALOG_H
#define EXPRESSIONPAGENODIALOG_H

#include "textdialogs/dxdialog.h"

class CDXDraTypesetArea;
class CPagenoInterfacialExpressionObject;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The format of a new page-number field: style, width, alignment, and
// either a start value or the heading level within which pages count. OK
// writes the field itself.
class CExpressionPagenoDialog : public CDXDialog
{
    Q_OBJECT

public:
    CExpressionPagenoDialog(CDXDraTypesetArea* area, CPagenoInterfacialExpressionObject* object,
                            QWidget* parent = nullptr);

    void DoDataExchange() override;
    // The command does not call it; the level list stays the three fixed
    // entries.
    virtual void OnInitDialog() {}

private slots:
    void setEV();

private:
    void setupUi();

    CDXDraTypesetArea* m_pArea;
    CPagenoInterfacialExpressionObject* m_pObject;

    QComboBox* m_pStyle;
    QSpinBox* m_pWidth;
    QComboBox* m_pAlign;
    QRadioButton* m_pStartRadio;
    QLabel* m_pStartLabel;
    QSpinBox* m_pStart;
    QRadioButton* m_pLevelRadio;
    QComboBox* m_pLevel;
    QLabel* m_pLevelLabel;
};

#endif // EXPRESSIONPAGENODIALOG_H
