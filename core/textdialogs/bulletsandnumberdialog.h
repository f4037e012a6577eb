#ifndef BULLETSANDNUMBERDIALOG_H
#define BULLETSANDNUMBERDIALOG_H

#include "foundation/itemdescr.h"
#include "textdialogs/dxdialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// A bullet or numbering format and what to do with it: the actions offered
// depend on the start mode the command gives (0, 1: the paragraph is in a
// list, 2, 3: it is not, 10: it is a heading level).
class CDXBulletsAndNumberDialog : public CDXDialog
{
    Q_OBJECT

public:
    // The item may be null (the defaults); the values show at once.
    CDXBulletsAndNumberDialog(CItemDescr* item, int startType, QWidget* parent = nullptr);
    explicit CDXBulletsAndNumberDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    virtual void OnInitDialog();

    int m_nAction = 0; // 0-8, the item data of the chosen action
    CItemDescr m_itemDescr;
    int m_nStartType = 2;

private slots:
    void comboBox_4IndexChangeSlots(int index);

private:
    void init();
    void Enable();

    // Working values between the item and the controls.
    int m_nKind = 0;
    int m_nStyle = 0;
    QString m_strPrefix, m_strSuffix, m_strSymbol;

    QComboBox* m_pAction;
    QRadioButton* m_pBullet;
    QRadioButton* m_pNumber;
    QComboBox* m_pSymbol;
    QPushButton* m_pChoose;
    QLabel* m_pStyleLabel;
    QComboBox* m_pStyle;
    QLabel* m_pPrefixLabel;
    QLineEdit* m_pPrefix;
    QLabel* m_pSuffixLabel;
    QLineEdit* m_pSuffix;
    QLabel* m_pStartLabel;
    QSpinBox* m_pStart;
    QComboBox* m_pAlign;
    QLabel* m_pLengthLabel;
    QDoubleSpinBox* m_pLength;
    QLabel* m_pLengthUnit;
    QDoubleSpinBox* m_pIndent;
    QPushButton* m_pFont;
    QPushButton* m_pParagraph;
    QCheckBox* m_pHanging;
};

#endif // BULLETSANDNUMBERDIALOG_H
