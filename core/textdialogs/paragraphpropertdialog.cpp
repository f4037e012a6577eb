/*
 * Shows one paragraph format in two combos and seven millimetre boxes and takes back only what the
 * user changed. The table kBoxes drives the boxes: setupUi creates them from it, and OnInitDialog
 * and DoDataExchange reach the fields through its member pointers. OnInitDialog also records in
 * m_dShown what each box really displays, and DoDataExchange compares against that. All work is
 * done on the copy m_paraDescr, which the caller reads after the dialog closes.
 */
#include "textdialogs/paragraphpropertdialog.h"

#include "dialogs/dialogcontrols.h"
#include "textdialogs/numberformat.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>

using namespace DXDialogControls;

namespace {

// The spin boxes in the order of m_pBox, with where they stand: group,
// label key, position, object name and the field they edit.
struct BoxRow
{
    // nGroup indexes the groups array of setupUi. x is a column, 0 or 1, which setupUi turns into
    // a pixel position, whereas y is already in pixels.
    int nGroup;
    const char* label;
    int x, y;
    const char* name;
    // Exactly one of the two pointers is set in each row. The code tests pSigned and otherwise
    // uses pUnsigned, so a row with neither would dereference null.
    qint16 CParaDescr::*pSigned;
    quint16 CParaDescr::*pUnsigned;
};

// The row number is also the index into m_pBox and m_dShown; a new row needs both arrays and the
// loops over 7 enlarged.
const BoxRow kBoxes[7] = {
    {0, "DlgParagraphPropertDialogLabel_3", 0, 20, "leftIndent", &CParaDescr::m_nLeftIndent, nullptr},
    {0, "DlgParagraphPropertDialogLabel_4", 1, 20, "rightIndent", &CParaDescr::m_nRightIndent, nullptr},
    {0, "DlgParagraphPropertDialogLabel_5", 0, 50, "firstIndent", &CParaDescr::m_nFirstIndent, nullptr},
    {0, "DlgParagraphPropertDialogLabel_6", 1, 50, "hangIndent", &CParaDescr::m_nHangIndent, nullptr},
    {1, "DlgParagraphPropertDialogLabel_7", 0, 20, "spaceBefore", &CParaDescr::m_nSpaceBefore, nullptr},
    {1, "DlgParagraphPropertDialogLabel_8", 1, 20, "spaceAfter", &CParaDescr::m_nSpaceAfter, nullptr},
    {1, "DlgParagraphPropertDialogLabel_9", 0, 50, "lineSpace", nullptr, &CParaDescr::m_nLineSpace},
};

// The position of a key is the stored value, for example 3 for justified; reordering the keys
// would change the meaning of existing formats.
const char* const kAlignKeys[] = {"DlgParagraphPropertDialogComboBoxLeft", "DlgParagraphPropertDialogComboBoxCenter",
                                  "DlgParagraphPropertDialogComboBoxRight", "DlgParagraphPropertDialogComboBoxJustify",
                                  "DlgParagraphPropertDialogComboBoxDispersion"};
const char* const kCharAlignKeys[] = {"DlgParagraphPropertDialogComboBox_2Auto", "DlgParagraphPropertDialogComboBox_2Top",
                                      "DlgParagraphPropertDialogComboBox_2Center",
                                      "DlgParagraphPropertDialogComboBox_2BasicLine",
                                      "DlgParagraphPropertDialogComboBox_2Bottom"};

QComboBox* combo(QWidget* parent, const QRect& rect, const char* const* keys, int count, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setGeometry(rect);
    box->setObjectName(QLatin1String(name));
    for (int i = 0; i < count; ++i)
        box->addItem(Text(keys[i]), i);
    return box;
}

} // namespace

// format is only read, and may be null, in which case the default m_paraDescr is shown. Results
// never go back through the pointer.
CDXParagraphPropertDialog::CDXParagraphPropertDialog(CParaDescr* format, QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    if (format)
        m_paraDescr = *format;
    OnInitDialog();
}

// Leaves the widgets at their initial state. A caller that fills m_paraDescr afterwards has to
// call OnInitDialog before exec(), or the fields are not shown.
CDXParagraphPropertDialog::CDXParagraphPropertDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
}

void CDXParagraphPropertDialog::setupUi()
{
    resize(421, 323);
    setWindowTitle(Text("DlgParagraphPropertDialogWindowTitle"));
    auto* align = new QGroupBox(Text("DlgParagraphPropertDialogGroupBox"), this);
    align->setGeometry(10, 20, 401, 51);
    m_pAlign = combo(align, QRect(90, 20, 81, 22), kAlignKeys, 5, "align");
    m_pCharAlign = combo(align, QRect(300, 20, 81, 22), kCharAlignKeys, 5, "charAlign");
    Label(align, "DlgParagraphPropertDialogLabel", QRect(8, 23, 81, 16), m_pAlign);
    Label(align, "DlgParagraphPropertDialogLabel_2", QRect(217, 23, 82, 16), m_pCharAlign);

    QGroupBox* groups[2];
    groups[0] = new QGroupBox(Text("DlgParagraphPropertDialogGroupBox_2"), this);
    groups[0]->setGeometry(10, 90, 401, 81);
    groups[1] = new QGroupBox(Text("DlgParagraphPropertDialogGroupBox_3"), this);
    groups[1]->setGeometry(10, 190, 401, 80);
    for (int i = 0; i < 7; ++i) {
        const BoxRow& row = kBoxes[i];
        QWidget* group = groups[row.nGroup];
        const int x = row.x == 0 ? 90 : 300;
        // The toolkit's range, 0.00 to 99.99 with two decimals.
        m_pBox[i] = new QDoubleSpinBox(group);
        m_pBox[i]->setGeometry(x, row.y, 71, 22);
        m_pBox[i]->setObjectName(QLatin1String(row.name));
        Label(group, row.label, QRect(x - 79, row.y + 3, 78, 16), m_pBox[i]);
    }
    OkCancel(this, "DlgParagraphPropertDialogPushButton", "DlgParagraphPropertDialogPushButton_2", 250, 290, 5);
}

void CDXParagraphPropertDialog::OnInitDialog()
{
    // For a value beyond the five entries Qt clears the selection to -1, which DoDataExchange
    // recognises.
    m_pAlign->setCurrentIndex(m_paraDescr.m_nAlign);
    m_pCharAlign->setCurrentIndex(m_paraDescr.m_nCharAlign);
    for (int i = 0; i < 7; ++i) {
        const BoxRow& row = kBoxes[i];
        const int value = row.pSigned ? int(m_paraDescr.*row.pSigned) : int(m_paraDescr.*row.pUnsigned);
        m_pBox[i]->setValue(value / 100.0);
        // Read back from the box, not computed, because the box clamps and rounds. A field of -500
        // is displayed as 0.00, so 0.00 is recorded; if the box still says 0.00 on OK, the field
        // remains -500.
        m_dShown[i] = m_pBox[i]->value();
    }
}

void CDXParagraphPropertDialog::DoDataExchange()
{
    // An alignment the lists lack stays as it came.
    if (m_pAlign->currentIndex() >= 0)
        m_paraDescr.m_nAlign = quint8(m_pAlign->currentIndex());
    if (m_pCharAlign->currentIndex() >= 0)
        m_paraDescr.m_nCharAlign = quint8(m_pCharAlign->currentIndex());
    for (int i = 0; i < 7; ++i) {
        const BoxRow& row = kBoxes[i];
        // Exact comparison of doubles works here since both sides come from value() of the same
        // box. Typing a new number and then the old one again counts as no change.
        if (m_pBox[i]->value() == m_dShown[i])
            continue;
        // At most 99.99 becomes 9999, which fits both field types, so the casts below lose
        // nothing.
        const int value = DXNumberFormat::Hundredths(m_pBox[i]->value());
        if (row.pSigned)
            m_paraDescr.*row.pSigned = qint16(value);
        else
            m_paraDescr.*row.pUnsigned = quint16(value);
    }
}
