/*
 * Lets the user edit a bullet or numbering format and choose what to do with it. The dialog works
 * on its own copy of the item: the constructor prepares working values, init() builds the
 * controls, and OnInitDialog() fills them. Radio button and alignment signals then keep the
 * dependent controls enabled or disabled. When okSlots() of the base runs through,
 * DoDataExchange() puts the controls into m_itemDescr and m_nAction for the caller to read. The
 * item passed in is never written.
 */
#include "textdialogs/bulletsandnumberdialog.h"

#include "dialogs/dialogcontrols.h"
#include "textdialogs/numberformat.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace DXDialogControls;
using DXNumberFormat::Field;

namespace {

// The action entries: code and key, by code.
const char* const kActionKeys[9] = {
    "DlgBulletsAndNumberDialogActionCancel",     "DlgBulletsAndNumberDialogActionNew",
    "DlgBulletsAndNumberDialogActionModifythis", "DlgBulletsAndNumberDialogActionModifycontext",
    "DlgBulletsAndNumberDialogActionContinue",   "DlgBulletsAndNumberDialogActionRestart",
    "DlgBulletsAndNumberDialogActionPrevious",   "DlgBulletsAndNumberDialogActionCommonthis",
    "DlgBulletsAndNumberDialogActionCommoncontext"};

void separator(QWidget* parent, int y)
{
    auto* line = new QFrame(parent);
    line->setGeometry(20, y, 291, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

} // namespace

// The order matters: OnInitDialog() shows the copied item and the working values in controls that
// init() has to create first. With a null item, m_itemDescr keeps its defaults. The virtual call
// made here reaches this class's OnInitDialog(), not an override in a derived class.
CDXBulletsAndNumberDialog::CDXBulletsAndNumberDialog(CItemDescr* item, int startType, QWidget* parent)
    : CDXDialog(parent)
    , m_nStartType(startType)
{
    if (item)
        m_itemDescr = *item;
    m_nKind = m_itemDescr.m_nKind;
    // Only a numbering symbol is taken apart into prefix, style and suffix; a bullet's symbol is
    // kept whole. DoDataExchange() makes the same distinction on the way back.
    if (m_nKind != CItemDescr::Bullet)
        m_nStyle = m_itemDescr.AnalyseSymbol(m_strPrefix, m_strSuffix);
    else
        m_strSymbol = m_itemDescr.m_strSymbol;
    init();
    OnInitDialog();
}

// The action list stays empty and no format is shown until OnInitDialog() is called, which reads
// m_nStartType and m_itemDescr; both can be set before that.
CDXBulletsAndNumberDialog::CDXBulletsAndNumberDialog(QWidget* parent)
    : CDXDialog(parent)
{
    init();
}

void CDXBulletsAndNumberDialog::init()
{
    resize(332, 377);
    setWindowTitle(Text("DlgBulletsAndNumberDialogWindowTitle"));
    m_pAction = Named(new QComboBox(this), "action");
    m_pAction->setGeometry(80, 14, 231, 22);
    Label(this, "DlgBulletsAndNumberDialogLabel", QRect(20, 17, 58, 16), m_pAction);
    separator(this, 40);
    m_pBullet = Named(RadioButton(this, "DlgBulletsAndNumberDialogRadioButton", QRect(20, 60, 105, 17)), "bullet");
    m_pNumber = Named(RadioButton(this, "DlgBulletsAndNumberDialogRadioButton_2", QRect(20, 90, 105, 17)), "number");
    m_pSymbol = Named(new QComboBox(this), "symbol");
    m_pSymbol->setGeometry(130, 57, 101, 22);
    DXNumberFormat::FillSymbols(m_pSymbol);
    m_pChoose = Named(Button(this, "DlgBulletsAndNumberDialogPushButton", QRect(236, 56, 75, 23)), "choose");

    m_pStyle = Named(new QComboBox(this), "style");
    m_pStyle->setGeometry(110, 114, 201, 22);
    DXNumberFormat::FillStyles(m_pStyle);
    m_pStyleLabel = Label(this, "DlgBulletsAndNumberDialogLabel_2", QRect(40, 117, 68, 16), m_pStyle);
    m_pPrefix = Named(new QLineEdit(this), "prefix");
    m_pPrefix->setGeometry(110, 144, 66, 20);
    m_pPrefixLabel = Label(this, "DlgBulletsAndNumberDialogLabel_3", QRect(40, 146, 70, 16), m_pPrefix);
    m_pSuffix = Named(new QLineEdit(this), "suffix");
    m_pSuffix->setGeometry(250, 144, 61, 20);
    m_pSuffixLabel = Label(this, "DlgBulletsAndNumberDialogLabel_4", QRect(180, 146, 70, 16), m_pSuffix);
    // The range is that of the quint16 in which DoDataExchange() stores the number, so the cast
    // there loses nothing.
    m_pStart = Named(SpinBox(this, QRect(110, 171, 61, 22), 0, 65535), "start");
    m_pStartLabel = Label(this, "DlgBulletsAndNumberDialogLabel_5", QRect(40, 174, 68, 16), m_pStart);
    separator(this, 194);

    m_pAlign = Named(new QComboBox(this), "alignment");
    m_pAlign->setGeometry(110, 213, 201, 22);
    DXNumberFormat::FillAlignments(m_pAlign);
    Label(this, "DlgBulletsAndNumberDialogLabel_6", QRect(40, 216, 68, 16), m_pAlign);
    m_pLength = Named(DXNumberFormat::LengthBox(this, QRect(110, 242, 61, 22), Field::U16), "length");
    m_pLengthLabel = Label(this, "DlgBulletsAndNumberDialogLabel_7", QRect(40, 245, 68, 16), m_pLength);
    m_pLengthUnit = Label(this, "DlgBulletsAndNumberDialogLabel_8", QRect(180, 245, 40, 16));
    m_pFont = Named(Button(this, "DlgBulletsAndNumberDialogPushButton_2", QRect(237, 242, 75, 23)), "font");
    m_pIndent = Named(DXNumberFormat::LengthBox(this, QRect(110, 272, 61, 22), Field::U16), "indent");
    Label(this, "DlgBulletsAndNumberDialogLabel_9", QRect(40, 275, 68, 16), m_pIndent);
    Label(this, "DlgBulletsAndNumberDialogLabel_10", QRect(180, 275, 40, 16));
    m_pParagraph = Named(Button(this, "DlgBulletsAndNumberDialogPushButton_3", QRect(237, 272, 75, 23)), "paragraph");
    m_pHanging = Named(CheckBox(this, "DlgBulletsAndNumberDialogCheckBox", QRect(40, 310, 200, 17)), "hanging");
    OkCancel(this, "DlgBulletsAndNumberDialogPushButton_4", "DlgBulletsAndNumberDialogPushButton_5", 80, 340, 25);

    for (QWidget* w : {static_cast<QWidget*>(m_pSymbol), static_cast<QWidget*>(m_pChoose)})
        connect(m_pBullet, &QRadioButton::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(m_pStyleLabel), static_cast<QWidget*>(m_pPrefixLabel),
                       static_cast<QWidget*>(m_pSuffixLabel), static_cast<QWidget*>(m_pStartLabel),
                       static_cast<QWidget*>(m_pStyle), static_cast<QWidget*>(m_pPrefix),
                       static_cast<QWidget*>(m_pSuffix), static_cast<QWidget*>(m_pStart)})
        connect(m_pNumber, &QRadioButton::toggled, w, &QWidget::setEnabled);
    // Connected after FillAlignments(), so filling the list does not reach the slot.
    connect(m_pAlign, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDXBulletsAndNumberDialog::comboBox_4IndexChangeSlots);
}

void CDXBulletsAndNumberDialog::OnInitDialog()
{
    m_pAction->clear();
    // The code travels as item data because a row number says nothing about the action: row 0 is
    // code 0, 2 or 1 depending on the start type.
    auto add = [this](int code) { m_pAction->addItem(Text(kActionKeys[code]), code); };
    if (m_nStartType == 10) {
        for (int code : {0, 7, 8})
            add(code);
        m_pAction->setCurrentIndex(0);
    } else if (m_nStartType == 0 || m_nStartType == 1) {
        // Start type 1 gives the codes 2, 3, 6, 0 and start type 0 gives 2, 3, 5, 0; either way
        // code 2 is preselected.
        for (int code : {2, 3, m_nStartType == 1 ? 6 : 5, 0})
            add(code);
        m_pAction->setCurrentIndex(0);
    } else {
        // Start type 3 gives codes 1 and 4 and preselects row 1, which is code 4. Other values
        // that get here, such as 2, offer code 1 alone.
        add(1);
        if (m_nStartType == 3)
            add(4);
        m_pAction->setCurrentIndex(m_nStartType == 3 ? 1 : 0);
    }
    // Enable() reads the current action, so it has to come after the list is filled and a row
    // selected.
    Enable();

    // A value a list lacks selects nothing; the stored one then stays.
    m_pStyle->setCurrentIndex(m_nStyle >= 0 && m_nStyle < DXNumberFormat::kStyleCount ? m_nStyle : -1);
    m_pAlign->setCurrentIndex(m_itemDescr.m_nAlign < DXNumberFormat::kAlignCount ? m_itemDescr.m_nAlign : -1);
    // Lengths are stored in hundredths of the shown unit: 1250 appears as 12.5.
    m_pLength->setValue(m_itemDescr.m_nLength / 100.0);
    m_pIndent->setValue(m_itemDescr.m_nTextIndent / 100.0);
    m_pStart->setValue(m_itemDescr.m_nStartNumber);
    (m_nKind != CItemDescr::Bullet ? m_pNumber : m_pBullet)->setChecked(true);
    m_pHanging->setChecked(m_itemDescr.m_nHangIndent != 0);
    DXNumberFormat::ShowSymbol(m_pSymbol, m_strSymbol);
    m_pPrefix->setText(m_strPrefix);
    m_pSuffix->setText(m_strSuffix);
}

void CDXBulletsAndNumberDialog::Enable()
{
    const bool on = m_pAction->currentData().toInt() != 0;
    for (QWidget* w : {static_cast<QWidget*>(m_pBullet), static_cast<QWidget*>(m_pNumber),
                       static_cast<QWidget*>(m_pLengthUnit), static_cast<QWidget*>(m_pIndent),
                       static_cast<QWidget*>(m_pHanging), static_cast<QWidget*>(m_pFont),
                       static_cast<QWidget*>(m_pParagraph)})
        w->setEnabled(on);
    // Same limit as in comboBox_4IndexChangeSlots(): the length applies from alignment row 3 on,
    // so rows 0 to 2 and no selection leave it disabled.
    m_pLength->setEnabled(on && m_pAlign->currentIndex() > 2);
    const bool bullet = on && m_pBullet->isChecked();
    m_pSymbol->setEnabled(bullet);
    m_pChoose->setEnabled(bullet);
    const bool number = on && m_pNumber->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pStyleLabel), static_cast<QWidget*>(m_pPrefixLabel),
                       static_cast<QWidget*>(m_pSuffixLabel), static_cast<QWidget*>(m_pStartLabel),
                       static_cast<QWidget*>(m_pStyle), static_cast<QWidget*>(m_pPrefix),
                       static_cast<QWidget*>(m_pSuffix), static_cast<QWidget*>(m_pStart)})
        w->setEnabled(number);
}

void CDXBulletsAndNumberDialog::comboBox_4IndexChangeSlots(int index)
{
    const bool on = index >= 3;
    m_pLengthLabel->setEnabled(on);
    m_pLengthUnit->setEnabled(on);
    m_pLength->setEnabled(on);
}

void CDXBulletsAndNumberDialog::DoDataExchange()
{
    // Anything but a checked bullet button counts as numbering, so an item of some other kind
    // comes back as Number.
    const int kind = m_pBullet->isChecked() ? CItemDescr::Bullet : CItemDescr::Number;
    m_itemDescr.m_nKind = quint8(kind);
    // Without a selection the index is -1, which the cast would turn into 255; the stored
    // alignment is kept instead.
    if (m_pAlign->currentIndex() >= 0)
        m_itemDescr.m_nAlign = quint8(m_pAlign->currentIndex());
    m_itemDescr.m_nLength = quint16(DXNumberFormat::Hundredths(m_pLength->value()));
    m_itemDescr.m_nTextIndent = quint16(DXNumberFormat::Hundredths(m_pIndent->value()));
    m_itemDescr.m_nStartNumber = quint16(m_pStart->value());
    // With no style row selected, the m_nStyle read from the item is passed on instead of -1, so a
    // style the list lacks is not replaced.
    if (kind == CItemDescr::Number)
        m_itemDescr.m_strSymbol = DXNumberFormat::OwnPart(
                m_pPrefix->text(), m_pStyle->currentIndex() >= 0 ? m_pStyle->currentIndex() : m_nStyle, m_pSuffix->text());
    else
        m_itemDescr.m_strSymbol = m_pSymbol->currentText();
    m_itemDescr.m_nHangIndent = m_pHanging->isChecked() ? 1 : 0;
    // An empty action list yields 0, the same code as the cancel entry.
    m_nAction = m_pAction->currentIndex() >= 0 ? m_pAction->currentData().toInt() : 0;
}
