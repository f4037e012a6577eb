#ifndef TABLEFORMULADIALOG_H
#define TABLEFORMULADIALOG_H

#include "tables/runexpr.h"
#include "tables/tableformula.h"
#include "tables/transexpr.h"
#include "textdialogs/dxdialog.h"

class QCheckBox;
class QLineEdit;

// A cell's content as a formula or as plain text. A formula that does not
// compile is refused with the compiler's message. The select button closes
// the dialog so that the user picks cells; shown again, it puts their
// reference where the cursor was, over what was selected.
class CTableFormulaDialog : public CDXDialog, public CDXFormulaDialogHandle
{
    Q_OBJECT

public:
    explicit CTableFormulaDialog(QWidget* parent = nullptr);

    int Exec() override { return exec(); }
    void OnInitDialog() override;
    bool inputValidation() override;
    void DoDataExchange() override;
    virtual void OnOK();

    // Cells ask this dialog for their formulas from now on.
    static void Install();

    char m_szCode[kMaxExprCodeLength + 1] = {};
    unsigned short m_nCodeLen = 0;
    CTransExpr m_transExpr;
    bool m_bFormula = true;
    int m_nSelStart = -1; // where the picked reference goes, -1 nowhere
    int m_nSelLen = -1;

public slots:
    void OnBnClickedTablecell();

private:
    // Compiles the text (trimmed, one leading "=" skipped); the code length.
    unsigned short Compile(const QString& text);

    QCheckBox* m_pFormula;
    QLineEdit* m_pText;
};

#endif // TABLEFORMULADIALOG_H
