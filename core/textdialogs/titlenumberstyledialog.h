#ifndef TITLENUMBERSTYLEDIALOG_H
#define TITLENUMBERSTYLEDIALOG_H

#include "foundation/itemdescr.h"
#include "textdialogs/dxdialog.h"

class CDXDraTypesetArea;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The numbering of the document's 32 heading levels. The dialog edits
// copies; OK writes them to the document and hands each level's number
// settings on to its contents level. A "#" in a prefix or suffix would end
// the level's own part of the format, so it is refused.
class CDXTitleNumberStyleDialog : public CDXDialog
{
    Q_OBJECT

public:
    static constexpr int kLevels = 32;

    CDXTitleNumberStyleDialog(CDXDraTypesetArea* area, QWidget* parent = nullptr);

    void DoDataExchange() override;
    bool inputValidation() override;
    virtual void OnInitDialog();

    // The current level's copy to the controls and back.
    void Load();
    void Store();

    CItemDescr m_arrLevel[kLevels]; // the copies
    int m_nLevel = 0;               // the current level, 0-31

private slots:
    void OnEnable();
    void OnSelchangeListLevel();
    void OnCheckLevel();
    void OnSelendokComboPrelevel();
    void OnCheckPrelevel();
    void OnRadio1(bool on);
    void OnRadio2(bool on);

private:
    void setupUi();
    void LoadPrelevel();
    void StorePrelevel();
    void UpdateData(bool bSave);
    // False, with the message and the focus on the field, when a prefix or
    // suffix about to be stored holds a "#".
    bool CheckNoHash(bool bOwn, bool bPrelevel);
    QString RowText(int level, bool marked) const;

    CDXDraTypesetArea* m_pArea;

    // The edited values of the current level.
    struct Values
    {
        bool bNumbered = false;
        bool bBullet = true;
        QString strSymbol;
        int nStyle = 0;
        QString strPrefix, strSuffix;
        int nStart = 1;
        int nAlign = 0;
        double dLength = 0.0, dIndent = 0.0;
        bool bHanging = true;
        bool bPreFlag = false;
        int nPreStyle = -1;
        QString strPrePrefix, strPreSuffix;
    } m_values;
    int m_nPreLevel = -1; // the earlier level the group shows, -1 none
    bool m_bLoading = false; // controls being filled: the handlers keep still

    QListWidget* m_pList;
    QCheckBox* m_pNumbered;
    QRadioButton* m_pBullet;
    QComboBox* m_pSymbol;
    QPushButton* m_pChoose;
    QRadioButton* m_pNumber;
    QLabel* m_pStyleLabel;
    QComboBox* m_pStyle;
    QLabel* m_pPrefixLabel;
    QLineEdit* m_pPrefix;
    QLabel* m_pSuffixLabel;
    QLineEdit* m_pSuffix;
    QLabel* m_pStartLabel;
    QSpinBox* m_pStart;
    QLabel* m_pPreLevelLabel;
    QComboBox* m_pPreLevel;
    QCheckBox* m_pPreFlag;
    QLabel* m_pPreStyleLabel;
    QComboBox* m_pPreStyle;
    QLabel* m_pPrePrefixLabel;
    QLineEdit* m_pPrePrefix;
    QLabel* m_pPreSuffixLabel;
    QLineEdit* m_pPreSuffix;
    QLabel* m_pAlignLabel;
    QComboBox* m_pAlign;
    QLabel* m_pLengthLabel;
    QDoubleSpinBox* m_pLength;
    QLabel* m_pIndentLabel;
    QDoubleSpinBox* m_pIndent;
    QLabel* m_pIndentUnit;
    QPushButton* m_pFont;
    QPushButton* m_pParagraph;
    QCheckBox* m_pHanging;
};

#endif // TITLENUMBERSTYLEDIALOG_H
