#ifndef PARAGRAPHPROPERTDIALOG_H
#define PARAGRAPHPROPERTDIALOG_H

#include "foundation/paradescr.h"
#include "textdialogs/dxdialog.h"

class QComboBox;
class QDoubleSpinBox;

// One paragraph format: line and character alignment, four indents and
// three spacings in millimetres, each 0 to 99.99. A field whose box the
// user leaves alone goes back as it came, also when the box could not show
// it (a negative or larger value read from a file).
class CDXParagraphPropertDialog : public CDXDialog
{
    Q_OBJECT

public:
    // Shows the format at once; the caller only runs exec().
    CDXParagraphPropertDialog(CParaDescr* format, QWidget* parent = nullptr);
    explicit CDXParagraphPropertDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    virtual void OnInitDialog();

    CParaDescr m_paraDescr;

private:
    void setupUi();

    QComboBox* m_pAlign = nullptr;
    QComboBox* m_pCharAlign = nullptr;
    // Left, right, first-line and hanging indent, space before, after, line spacing.
    QDoubleSpinBox* m_pBox[7] = {};
    double m_dShown[7] = {}; // what each box was given to show
};

#endif // PARAGRAPHPROPERTDIALOG_H
