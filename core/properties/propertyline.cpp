/*
 * Edits one line record through five drop-down controls. CDXLineControls moves colour, pen style
 * and width between record and controls, translating style and width to positions in the shared
 * line tables; the page itself adds the corner join and the end cap, which travel as Qt's own
 * codes. OnInitDialog shows the record and DoDataExchange writes to it, in both cases after the
 * constructor has attached the controls with Watch.
 */
#include "properties/propertyline.h"

#include "properties/comboboxline.h"
#include "properties/fillcolor.h"
#include "properties/linetables.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

QWidget* column(QWidget* page, const QRect& geometry)
{
    auto* widget = new QWidget(page);
    widget->setGeometry(geometry);
    auto* layout = new QVBoxLayout(widget);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
}

} // namespace

// Has to run before Show or Take, which use the three pointers without testing them.
void CDXLineControls::Watch(CMyComboBox* color, CComboBoxLineType* style, CComboBoxLineWidth* width)
{
    m_pColor = color;
    m_pStyle = style;
    m_pWidth = width;
    m_style.Watch(style);
    m_width.Watch(width);
}

void CDXLineControls::Show(const tagPropertyLine& line)
{
    m_pColor->SetColor(line.m_nColor);
    m_style.Show(DXLineStyleIndex(line.m_nStyle));
    m_width.Show(DXLineWidthIndex(line.m_nWidth));
}

void CDXLineControls::Take(tagPropertyLine& line) const
{
    // The colour is written back every time; style and width only when touched, because a value
    // the tables lack has no position from which it could be restored.
    line.m_nColor = m_pColor->GetColor();
    // The list position is used directly as the table index, so the entries of both lists have to
    // stand in table order.
    if (m_style.Touched())
        line.m_nStyle = fLineStyleArr[m_pStyle->currentIndex()];
    if (m_width.Touched())
        line.m_nWidth = fLineWidthArr[m_pWidth->currentIndex()];
}

CPropertyLine::CPropertyLine(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    QWidget* labels = column(this, QRect(20, 20, 56, 141));
    QWidget* controls = column(this, QRect(100, 20, 261, 141));
    auto* color = new CMyComboBox(controls);
    auto* style = new CComboBoxLineType(controls);
    auto* width = new CComboBoxLineWidth(controls);
    m_pJoin = new QComboBox(controls);
    m_pCap = new QComboBox(controls);
    const char* const labelKeys[] = {"DlgPropertyLineDialogLabelColor", "DlgPropertyLineDialogLabelLinear",
                                     "DlgPropertyLineDialogLabelLineWidth", "DlgPropertyLineDialogLabelLineEndpoint",
                                     "DlgPropertyLineDialogLabelLineDotted"};
    // Captions and controls pair up by position: the join list goes with the LineEndpoint key and
    // the cap list with the LineDotted key. Moving an entry in one array alone would mislabel a
    // control.
    QWidget* const rows[] = {color, style, width, m_pJoin, m_pCap};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(text(labelKeys[i]), labels);
        label->setBuddy(rows[i]);
        labels->layout()->addWidget(label);
        controls->layout()->addWidget(rows[i]);
    }
    // The item data is the code that gets stored, so the entries may be reordered freely. A round
    // join, for example, is stored as 128 and found again by that number, not by its place.
    m_pJoin->addItem(text("DlgPropertyLineDialogComboLineEndpointMiter"), int(Qt::MiterJoin));
    m_pJoin->addItem(text("DlgPropertyLineDialogComboLineEndpointBevel"), int(Qt::BevelJoin));
    m_pJoin->addItem(text("DlgPropertyLineDialogComboLineEndpointRound"), int(Qt::RoundJoin));
    m_pCap->addItem(text("DlgPropertyLineDialogLabelLineDottedFlat"), int(Qt::FlatCap));
    m_pCap->addItem(text("DlgPropertyLineDialogLabelLineDottedSquare"), int(Qt::SquareCap));
    m_pCap->addItem(text("DlgPropertyLineDialogLabelLineDottedRound"), int(Qt::RoundCap));
    setWindowTitle(text("DlgPropertyLineTitle"));
    style->changeArrow();
    m_line.Watch(color, style, width);
    m_join.Watch(m_pJoin);
    m_cap.Watch(m_pCap);
}

void CPropertyLine::OnInitDialog()
{
    m_line.m_pColor->EnableAutomaticButton(text("DlgPropertyFillColorButtonAuto"), 0xff000000);
    m_line.m_pColor->EnableOtherButton(text("DlgPropertyFillColorpushButton"));
    m_line.Show(m_propertyLine);
    // findData gives -1 for a code the list does not hold, which leaves nothing to select.
    m_join.Show(m_pJoin->findData(int(m_propertyLine.m_nJoinStyle)));
    m_cap.Show(m_pCap->findData(int(m_propertyLine.m_nCapStyle)));
}

void CPropertyLine::DoDataExchange()
{
    m_line.Take(m_propertyLine);
    // The test matters for a list without a selection: its data would read as 0, which is the flat
    // cap, and for the join below the miter join.
    if (m_cap.Touched())
        m_propertyLine.m_nCapStyle = quint16(m_pCap->currentData().toUInt());
    if (m_join.Touched())
        m_propertyLine.m_nJoinStyle = quint16(m_pJoin->currentData().toUInt());
}
