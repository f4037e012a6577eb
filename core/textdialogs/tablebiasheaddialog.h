#ifndef TABLEBIASHEADDIALOG_H
#define TABLEBIASHEADDIALOG_H

#include "foundation/fontdescr.h"
#include "foundation/propertyrecords.h"
#include "textdialogs/dxdialog.h"
#include "textdialogs/linedialog.h"

#include <memory>

struct tagTableBiasHead;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// A cell's diagonal header: whether it has one, its style (one to three
// lines from the corners), its titles, their font and the pen of the lines.
class CTableBiasHeadDialog : public CDXDialog
{
    Q_OBJECT

public:
    static constexpr int kStyles = 5;

    // Shows the header (null: a new one) at once; the caller only runs exec().
    CTableBiasHeadDialog(tagTableBiasHead* head, QWidget* parent = nullptr);
    explicit CTableBiasHeadDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    virtual void OnInitDialog();

    bool m_bDefine = true;
    int m_nStyle = 0;
    QString m_strTitle1, m_strTitle2, m_strTitle3, m_strTitle4;
    CFontDescr m_fontDescr;
    tagPropertyLine m_propertyLine;

    // The line dialog of the last click on the line button; the dialog
    // keeps the last one only.
    std::unique_ptr<CLineDialog> m_pLineDialog;

private slots:
    void setFontSlots();
    void setLineSlots();
    void radioButtonSlots();

private:
    void setupUi();

    QCheckBox* m_pDefine = nullptr;
    QRadioButton* m_pStyle[kStyles] = {};
    QLabel* m_pTitleLabel[4] = {};
    QLineEdit* m_pTitle[4] = {};
};

#endif // TABLEBIASHEADDIALOG_H
