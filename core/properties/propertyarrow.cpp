/*
 * Lays out and exchanges the rows that edit an arrowhead, once for a page with a single record and
 * twice for a page with both ends of a line. The page constructors call Build(), which makes the
 * controls and starts the watchers. OnInitDialog() passes the record's fields to Show(), and
 * DoDataExchange() passes the same fields by reference to Take(). The watchers tell Take() which
 * fields the user changed, so Show() has to come first.
 */
#include "properties/propertyarrow.h"

#include "properties/comboboxline.h"
#include "properties/fillcolor.h"
#include "properties/linetables.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>


namespace {

// Arrowhead sizes are 16-bit hundredths of a millimetre.
constexpr double kMaxSizeMM = 327.67;
// Kinds 0 to 5 are shown as their own index; Show() turns higher ones into -1.
constexpr int kArrowKinds = 6;

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

QDoubleSpinBox* sizeSpin(QWidget* parent, int x, int y)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setGeometry(x, y, 81, 22);
    spin->setDecimals(2);
    spin->setRange(0.0, kMaxSizeMM);
    return spin;
}

// 1.15 * 100 comes out just below 115 and would be cut to 114 without rounding. The bounds keep
// the cast to 16 bits from wrapping.
quint16 hundredths(double mm) { return quint16(qBound(0, qRound(mm * 100.0), 32767)); }

} // namespace

void CDXArrowControls::Build(QWidget* parent, const char* const labelKeys[7], int labelX, int controlX, int unitX,
                             bool atStart)
{
    // The controls belong to parent and live as long as it does. Before this the pointers are
    // null, so Show() and Take() must not run earlier.
    m_pKind = new CComboBoxLineArrowType(parent);
    m_pKind->setGeometry(controlX, 30, 121, 22);
    m_pKind->m_bArrowAtStart = atStart ? 1 : 0;
    m_pKind->changeArrow();
    m_pLength = sizeSpin(parent, controlX, 60);
    m_pWidth = sizeSpin(parent, controlX, 90);
    m_pColor = new CMyComboBox(parent);
    m_pColor->setGeometry(controlX, 120, 121, 22);
    m_pStyle = new CComboBoxLineType(parent);
    m_pStyle->setGeometry(controlX, 150, 121, 22);
    m_pStyle->changeArrow();

    struct Row
    {
        const char* key;
        QWidget* buddy; // null: a unit label
        int x, y, w;
    };
    // Seven labels cover five rows: entries 2 and 4 are the units and stand at the height of the
    // control before them. A buddy lets a label's mnemonic move the focus to its control.
    const Row rows[] = {{labelKeys[0], m_pKind, labelX, 30, 54},  {labelKeys[1], m_pLength, labelX, 60, 54},
                        {labelKeys[2], nullptr, unitX, 60, 31},   {labelKeys[3], m_pWidth, labelX, 90, 54},
                        {labelKeys[4], nullptr, unitX, 90, 31},   {labelKeys[5], m_pColor, labelX, 120, 54},
                        {labelKeys[6], m_pStyle, labelX, 150, 54}};
    for (const Row& row : rows) {
        auto* label = new QLabel(text(row.key), parent);
        label->setGeometry(row.x, row.y, row.w, 21);
        if (row.buddy)
            label->setBuddy(row.buddy);
    }
    // Watching needs the controls to exist, so it starts last.
    m_kind.Watch(m_pKind);
    m_style.Watch(m_pStyle);
    m_length.Watch(m_pLength);
    m_width.Watch(m_pWidth);
}

void CDXArrowControls::Show(quint8 kind, quint16 length, quint16 width, quint32 colour, quint32 style)
{
    // The spin box ends at 327.67, so a stored 40000 (400 mm) cannot be shown in full; Take()
    // leaves it at 40000 while the field is untouched.
    m_length.Show(length / 100.0);
    m_width.Show(width / 100.0);
    // The style goes through the table, with -1 for a code it lacks, while the kind is its own
    // index.
    m_style.Show(DXLineStyleIndex(int(style)));
    m_kind.Show(kind < kArrowKinds ? kind : -1);
    m_pColor->SetColor(colour);
}

// The arguments are input as well as output: they must hold the record's values on entry, since an
// untouched field is not written.
void CDXArrowControls::Take(quint8& kind, quint16& length, quint16& width, quint32& colour, quint32& style) const
{
    if (m_length.Touched())
        length = hundredths(m_pLength->value());
    if (m_width.Touched())
        width = hundredths(m_pWidth->value());
    if (m_style.Touched())
        style = quint32(fLineStyleArr[m_pStyle->currentIndex()]);
    if (m_kind.Touched())
        kind = quint8(m_pKind->currentIndex());
    // The colour has no watcher and is written on every call, as the box reports it.
    colour = m_pColor->GetColor();
}

// --- one arrowhead ---------------------------------------------------------------

CPropertyArrow::CPropertyArrow(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(343, 228);
    static const char* const keys[7] = {"CPropertyArrowLabel",   "CPropertyArrowLabel_2", "CPropertyArrowLabel_3",
                                        "CPropertyArrowLabel_4", "CPropertyArrowLabel_5", "CPropertyArrowLabel_6",
                                        "CPropertyArrowLabel_7"};
    m_controls.Build(this, keys, 40, 100, 190, false);
    setWindowTitle(text("CPropertyArrowTitle"));
}

void CPropertyArrow::OnInitDialog()
{
    const tagPropertyArrow& a = m_propertyArrow;
    m_controls.Show(a.m_nKind, a.m_nLength, a.m_nWidth, a.m_nColor, a.m_nStyle);
}

void CPropertyArrow::DoDataExchange()
{
    tagPropertyArrow& a = m_propertyArrow;
    // The order has to match the call of Show(): length and width share a type, so swapping them
    // would still compile.
    m_controls.Take(a.m_nKind, a.m_nLength, a.m_nWidth, a.m_nColor, a.m_nStyle);
}

// --- both ends of a line ---------------------------------------------------------

CPropertyLineArrow::CPropertyLineArrow(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(491, 292);
    auto* startGroup = new QGroupBox(text("CPropertyLineArrowGroupBox"), this);
    startGroup->setGeometry(20, 20, 221, 181);
    auto* endGroup = new QGroupBox(text("CPropertyLineArrowGroupBox_2"), this);
    endGroup->setGeometry(250, 20, 221, 181);
    static const char* const startKeys[7] = {"CPropertyLineArrowLabel",   "CPropertyLineArrowLabel_2",
                                             "CPropertyLineArrowLabel_3", "CPropertyLineArrowLabel_4",
                                             "CPropertyLineArrowLabel_5", "CPropertyLineArrowLabel_6",
                                             "CPropertyLineArrowLabel_7"};
    static const char* const endKeys[7] = {"CPropertyLineArrowLabel_22", "CPropertyLineArrowLabel_23",
                                           "CPropertyLineArrowLabel_24", "CPropertyLineArrowLabel_25",
                                           "CPropertyLineArrowLabel_26", "CPropertyLineArrowLabel_27",
                                           "CPropertyLineArrowLabel_28"};
    // Positions count from the corner of each group, so both ends use the same numbers: the unit
    // labels end at 170 + 31 = 201, inside the 221 wide box.
    m_start.Build(startGroup, startKeys, 20, 80, 170, true);
    m_end.Build(endGroup, endKeys, 20, 80, 170, false);
    // With the boxes disabled the user cannot touch a style, so Take() hands both back as they
    // were.
    m_start.m_pStyle->setEnabled(false);
    m_end.m_pStyle->setEnabled(false);
    setWindowTitle(text("CPropertyLineArrowTitle"));
}

void CPropertyLineArrow::OnInitDialog()
{
    const tagPropertyLineArrow& a = m_propertyLineArrow;
    m_start.Show(a.m_nStartKind, a.m_nStartLength, a.m_nStartWidth, a.m_nStartColor, a.m_nStartStyle);
    m_end.Show(a.m_nEndKind, a.m_nEndLength, a.m_nEndWidth, a.m_nEndColor, a.m_nEndStyle);
}

void CPropertyLineArrow::DoDataExchange()
{
    tagPropertyLineArrow& a = m_propertyLineArrow;
    m_start.Take(a.m_nStartKind, a.m_nStartLength, a.m_nStartWidth, a.m_nStartColor, a.m_nStartStyle);
    m_end.Take(a.m_nEndKind, a.m_nEndLength, a.m_nEndWidth, a.m_nEndColor, a.m_nEndStyle);
}
