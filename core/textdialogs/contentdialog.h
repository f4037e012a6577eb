#ifndef CONTENTDIALOG_H
#define CONTENTDIALOG_H

#include "foundation/itemdescr.h"
#include "textdialogs/dxdialog.h"

#include <QtCore/QVector>

class CDXDraTypesetArea;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The table of contents: for each numbered heading level whether its
// headings are listed and how an entry and its page number look. The dialog
// edits copies of the 32 contents levels; OK writes them all back.
class CContentDialog : public CDXDialog
{
    Q_OBJECT

public:
    static constexpr int kLevels = 32;

    CContentDialog(CDXDraTypesetArea* area, QWidget* parent = nullptr);

    void DoDataExchange() override;
    bool independentProcess() override;
    virtual void OnInitDialog();

    CContentDescr m_arrContent[kLevels]; // the copies

public slots:
    void Enable();
    void OnCheckLevel();
    void OnSelchangeListLevel();
    void comboBoxIndexChangeSlots(int index);
    void OnOK();

private:
    void setupUi();
    void Load();
    void Store();
    void UpdateData(bool bSave);
    // Store, then the copies into the document.
    void WriteBack();
    int CurrentLevel() const { return m_rowLevels.value(m_nRow, -1); }

    CDXDraTypesetArea* m_pArea;
    QVector<int> m_rowLevels; // the heading level of each list row
    int m_nRow = -1;

    struct Values
    {
        bool bIncluded = false;
        int nAlign = -1;
        double dLength = 0.0, dIndent = 0.0;
        bool bLeader = false;
        QString strLeader, strPrefix, strSuffix;
        bool bShow = false, bRight = false;
        double dWidth = 0.0;
    } m_values;

    QListWidget* m_pList;
    QCheckBox* m_pIncluded;
    QGroupBox* m_pNumberGroup;
    QLabel* m_pAlignLabel;
    QComboBox* m_pAlign;
    QLabel* m_pLengthLabel;
    QDoubleSpinBox* m_pLength;
    QLabel* m_pLengthUnit;
    QLabel* m_pIndentLabel;
    QDoubleSpinBox* m_pIndent;
    QLabel* m_pIndentUnit;
    QPushButton* m_pFont;
    QPushButton* m_pParagraph;
    QGroupBox* m_pPageGroup;
    QCheckBox* m_pShow;
    QCheckBox* m_pRight;
    QCheckBox* m_pLeader;
    QComboBox* m_pLeaderText;
    QLabel* m_pPrefixLabel;
    QLineEdit* m_pPrefix;
    QLabel* m_pSuffixLabel;
    QLineEdit* m_pSuffix;
    QLabel* m_pWidthLabel;
    QDoubleSpinBox* m_pWidth;
    QLabel* m_pWidthUnit;
    QPushButton* m_pPageFont;
};

#endif // CONTENTDIALOG_H
