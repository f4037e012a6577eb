/*
 * Edits copies of the numbering of the heading levels, one level at a time. Load spreads the
 * current level's copy over m_values and the controls, Store gathers it back, and a change of the
 * list row runs Store for the old level before Load for the new one. A level's format string holds
 * its own part and parts for earlier levels; LoadPrelevel and StorePrelevel move one of those
 * earlier parts at a time. m_bLoading silences the handlers while code fills the controls.
 * DoDataExchange writes the copies to the document.
 */
#include "textdialogs/titlenumberstyledialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/dratypesetarea.h"
#include "textdialogs/numberformat.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace DXDialogControls;
using DXNumberFormat::CLevelFormat;
using DXNumberFormat::Field;

namespace {

// This value in m_nKind marks a level without numbering, in heading and contents levels alike.
constexpr quint8 kNotNumbered = CItemDescr::FreeEntry;

void sunken(QWidget* parent, const QRect& rect, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setGeometry(rect);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
}

QLineEdit* edit(QWidget* parent, const QRect& rect, const char* name)
{
    auto* box = Named(new QLineEdit(parent), name);
    box->setGeometry(rect);
    return box;
}

QComboBox* combo(QWidget* parent, const QRect& rect, const char* name)
{
    auto* box = Named(new QComboBox(parent), name);
    box->setGeometry(rect);
    return box;
}

} // namespace

CDXTitleNumberStyleDialog::CDXTitleNumberStyleDialog(CDXDraTypesetArea* area, QWidget* parent)
    : CDXDialog(parent)
    , m_pArea(area)
{
    // Without a document the copies keep their defaults, and DoDataExchange stops after storing
    // the current level.
    if (area)
        for (int i = 0; i < kLevels; ++i)
            m_arrLevel[i] = area->m_arrListLevel[i];
    setupUi();
    // Needs the copies above, since Load reads them. It runs before the connections are made, so
    // filling the controls calls no handler here.
    OnInitDialog();
    connect(m_pList, &QListWidget::currentRowChanged, this, &CDXTitleNumberStyleDialog::OnSelchangeListLevel);
    connect(m_pNumbered, &QCheckBox::toggled, this, &CDXTitleNumberStyleDialog::OnCheckLevel);
    connect(m_pPreLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDXTitleNumberStyleDialog::OnSelendokComboPrelevel);
    connect(m_pPreFlag, &QCheckBox::toggled, this, &CDXTitleNumberStyleDialog::OnCheckPrelevel);
    connect(m_pAlign, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDXTitleNumberStyleDialog::OnEnable);
    connect(m_pBullet, &QRadioButton::toggled, this, &CDXTitleNumberStyleDialog::OnRadio1);
    connect(m_pNumber, &QRadioButton::toggled, this, &CDXTitleNumberStyleDialog::OnRadio2);
}

void CDXTitleNumberStyleDialog::setupUi()
{
    resize(406, 455);
    setWindowTitle(Text("DlgTitleNumberStyleDialogWindoxTitle"));
    m_pList = Named(new QListWidget(this), "levels");
    m_pList->setGeometry(20, 40, 61, 361);
    Label(this, "DlgTitleNumberStyleDialoglabel", QRect(20, 20, 54, 13), m_pList);
    sunken(this, QRect(79, 20, 20, 381), QFrame::VLine);
    sunken(this, QRect(20, 402, 361, 16), QFrame::HLine);
    sunken(this, QRect(103, 273, 291, 20), QFrame::HLine);

    m_pNumbered = Named(CheckBox(this, "DlgTitleNumberStyleDialogcheckBox", QRect(100, 20, 150, 17)), "numbered");
    m_pBullet = Named(RadioButton(this, "DlgTitleNumberStyleDialogradioButton", QRect(100, 45, 101, 17)), "bullet");
    m_pSymbol = combo(this, QRect(200, 43, 113, 20), "symbol");
    DXNumberFormat::FillSymbols(m_pSymbol);
    m_pChoose = Named(Button(this, "DlgTitleNumberStyleDialogpushButton", QRect(320, 41, 75, 23)), "choose");
    m_pNumber = Named(RadioButton(this, "DlgTitleNumberStyleDialogradioButton_2", QRect(100, 70, 131, 17)), "number");
    m_pStyle = combo(this, QRect(200, 92, 191, 22), "style");
    DXNumberFormat::FillStyles(m_pStyle);
    m_pStyleLabel = Label(this, "DlgTitleNumberStyleDialoglabel_2", QRect(120, 96, 81, 16), m_pStyle);
    m_pPrefix = edit(this, QRect(200, 124, 51, 20), "prefix");
    m_pPrefixLabel = Label(this, "DlgTitleNumberStyleDialoglabel_3", QRect(120, 126, 71, 16), m_pPrefix);
    m_pSuffix = edit(this, QRect(340, 124, 51, 20), "suffix");
    m_pSuffixLabel = Label(this, "DlgTitleNumberStyleDialoglabel_4", QRect(265, 126, 71, 16), m_pSuffix);
    // The range is that of quint16, to which Store casts the start number.
    m_pStart = Named(SpinBox(this, QRect(200, 150, 51, 22), 0, 65535), "start");
    m_pStartLabel = Label(this, "DlgTitleNumberStyleDialoglabel_5", QRect(120, 154, 71, 13), m_pStart);

    auto* group = new QGroupBox(Text("DlgTitleNumberStyleDialoggroupBox"), this);
    group->setGeometry(120, 175, 271, 101);
    m_pPreLevel = combo(group, QRect(80, 18, 51, 22), "preLevel");
    m_pPreLevelLabel = Label(group, "DlgTitleNumberStyleDialoglabel_6", QRect(20, 23, 54, 13), m_pPreLevel);
    m_pPreFlag = Named(CheckBox(group, "DlgTitleNumberStyleDialogcheckBox_2", QRect(144, 22, 101, 17)), "preFlag");
    m_pPreStyle = combo(group, QRect(80, 46, 181, 22), "preStyle");
    DXNumberFormat::FillStyles(m_pPreStyle);
    m_pPreStyleLabel = Label(group, "DlgTitleNumberStyleDialoglabel_7", QRect(20, 51, 54, 13), m_pPreStyle);
    m_pPrePrefix = edit(group, QRect(80, 75, 51, 20), "prePrefix");
    m_pPrePrefixLabel = Label(group, "DlgTitleNumberStyleDialoglabel_8", QRect(20, 79, 54, 13), m_pPrePrefix);
    m_pPreSuffix = edit(group, QRect(210, 75, 51, 20), "preSuffix");
    m_pPreSuffixLabel = Label(group, "DlgTitleNumberStyleDialoglabel_9", QRect(146, 80, 54, 13), m_pPreSuffix);

    m_pAlign = combo(this, QRect(200, 291, 191, 22), "alignment");
    DXNumberFormat::FillAlignments(m_pAlign);
    m_pAlignLabel = Label(this, "DlgTitleNumberStyleDialoglabel_10", QRect(120, 296, 71, 13), m_pAlign);
    m_pLength = Named(DXNumberFormat::LengthBox(this, QRect(200, 324, 51, 22), Field::U16), "length");
    m_pLengthLabel = Label(this, "DlgTitleNumberStyleDialoglabel_11", QRect(120, 329, 71, 13), m_pLength);
    Label(this, "DlgTitleNumberStyleDialoglabel_12", QRect(260, 329, 71, 13));
    m_pIndent = Named(DXNumberFormat::LengthBox(this, QRect(200, 355, 51, 22), Field::U16), "indent");
    m_pIndentLabel = Label(this, "DlgTitleNumberStyleDialoglabel_13", QRect(120, 359, 71, 13), m_pIndent);
    m_pIndentUnit = Label(this, "DlgTitleNumberStyleDialoglabel_14", QRect(260, 356, 51, 20));
    m_pFont = Named(Button(this, "DlgTitleNumberStyleDialogpushButton_2", QRect(316, 322, 75, 23)), "font");
    m_pParagraph = Named(Button(this, "DlgTitleNumberStyleDialogpushButton_3", QRect(316, 355, 75, 23)), "paragraph");
    m_pHanging = Named(CheckBox(this, "DlgTitleNumberStyleDialogcheckBox_3", QRect(120, 390, 181, 17)), "hanging");
    OkCancel(this, "DlgTitleNumberStyleDialogpushButton_4", "DlgTitleNumberStyleDialogpushButton_5", 120, 420, 25);
}

// Levels count from 0 in the code and from 1 on screen: level 0 shows as "1", with the sign text
// behind it when marked.
QString CDXTitleNumberStyleDialog::RowText(int level, bool marked) const
{
    const QString number = QString::number(level + 1);
    return marked ? number + Text("DlgTitleNumberStyleDialogSignPitchOn") : number;
}

void CDXTitleNumberStyleDialog::OnInitDialog()
{
    // The handlers keep still while the list is rebuilt, so Load and OnEnable are called by hand
    // afterwards.
    m_bLoading = true;
    m_pList->clear();
    for (int i = 0; i < kLevels; ++i) {
        const bool numbered = m_pArea && m_pArea->m_arrListLevel[i].m_nKind != kNotNumbered;
        m_pList->addItem(RowText(i, numbered));
    }
    m_nLevel = 0;
    m_pList->setCurrentRow(0);
    m_bLoading = false;
    Load();
    OnEnable();
}

void CDXTitleNumberStyleDialog::Load()
{
    const CItemDescr& level = m_arrLevel[m_nLevel];
    Values& v = m_values;
    v.bNumbered = level.m_nKind != kNotNumbered;
    // Any kind but Number selects the bullet button, an unnumbered level included. Store looks at
    // bNumbered first, so that button does not turn the numbering on.
    v.bBullet = level.m_nKind != CItemDescr::Number;
    v.nAlign = level.m_nAlign;
    v.nStart = level.m_nStartNumber;
    v.bHanging = level.m_nHangIndent != 0;
    // Lengths are held in hundredths: a stored 125 shows as 1.25.
    v.dLength = level.m_nLength / 100.0;
    v.dIndent = level.m_nTextIndent / 100.0;
    QString rest;
    // Both level arguments name the current level. The call needs rest as an output, but nothing
    // reads it here.
    v.nStyle = level.AnalyseMultiSymbol(m_nLevel, m_nLevel, v.strPrefix, v.strSuffix, rest);
    v.strSymbol = level.m_nKind == CItemDescr::Bullet ? level.m_strSymbol : QString();

    m_bLoading = true;
    m_pPreLevel->clear();
    const CLevelFormat format(level.m_strSymbol);
    // Only earlier levels can be included: with m_nLevel 2 the box lists "1" and "2", each with
    // the sign if the format has a part for it.
    for (int j = 0; j < m_nLevel; ++j)
        m_pPreLevel->addItem(RowText(j, format.HasPart(j)), j);
    // The first level has no earlier one. Its index is -1, on which LoadPrelevel shows an empty
    // group and StorePrelevel returns at once.
    m_nPreLevel = m_nLevel > 0 ? 0 : -1;
    m_pPreLevel->setCurrentIndex(m_nPreLevel);
    m_bLoading = false;
    LoadPrelevel();
    UpdateData(false);
}

void CDXTitleNumberStyleDialog::LoadPrelevel()
{
    Values& v = m_values;
    // Reset first, so that an earlier level without a part in the format shows an unchecked box
    // and empty fields, not the values of the one shown before.
    v.bPreFlag = false;
    v.nPreStyle = -1;
    v.strPrePrefix.clear();
    v.strPreSuffix.clear();
    if (m_nPreLevel >= 0) {
        int style = 0;
        QString prefix, suffix;
        if (CLevelFormat(m_arrLevel[m_nLevel].m_strSymbol).ReadPart(m_nPreLevel, style, prefix, suffix)) {
            v.bPreFlag = true;
            v.nPreStyle = style < DXNumberFormat::kStyleCount ? style : -1;
            v.strPrePrefix = prefix;
            v.strPreSuffix = suffix;
        }
    }
    m_bLoading = true;
    m_pPreFlag->setChecked(v.bPreFlag);
    m_pPreStyle->setCurrentIndex(v.nPreStyle);
    m_pPrePrefix->setText(v.strPrePrefix);
    m_pPreSuffix->setText(v.strPreSuffix);
    m_bLoading = false;
}

// True reads the controls into m_values, false shows m_values in the controls. Neither direction
// touches m_arrLevel; that is left to Load, Store and the handlers.
void CDXTitleNumberStyleDialog::UpdateData(bool bSave)
{
    Values& v = m_values;
    if (bSave) {
        v.bNumbered = m_pNumbered->isChecked();
        v.bBullet = !m_pNumber->isChecked();
        v.strSymbol = m_pSymbol->currentText();
        // With nothing selected the index is -1 and the loaded value is kept, which is how a style
        // outside the list survives Store. The alignment below works the same way.
        if (m_pStyle->currentIndex() >= 0)
            v.nStyle = m_pStyle->currentIndex();
        v.strPrefix = m_pPrefix->text();
        v.strSuffix = m_pSuffix->text();
        v.nStart = m_pStart->value();
        if (m_pAlign->currentIndex() >= 0)
            v.nAlign = m_pAlign->currentIndex();
        v.dLength = m_pLength->value();
        v.dIndent = m_pIndent->value();
        v.bHanging = m_pHanging->isChecked();
        v.bPreFlag = m_pPreFlag->isChecked();
        v.nPreStyle = m_pPreStyle->currentIndex();
        v.strPrePrefix = m_pPrePrefix->text();
        v.strPreSuffix = m_pPreSuffix->text();
        return;
    }
    m_bLoading = true;
    m_pNumbered->setChecked(v.bNumbered);
    (v.bBullet ? m_pBullet : m_pNumber)->setChecked(true);
    DXNumberFormat::ShowSymbol(m_pSymbol, v.strSymbol);
    // Values the lists lack select nothing and go back as they came.
    m_pStyle->setCurrentIndex(v.nStyle >= 0 && v.nStyle < DXNumberFormat::kStyleCount ? v.nStyle : -1);
    m_pPrefix->setText(v.strPrefix);
    m_pSuffix->setText(v.strSuffix);
    m_pStart->setValue(v.nStart);
    m_pAlign->setCurrentIndex(v.nAlign < DXNumberFormat::kAlignCount ? v.nAlign : -1);
    m_pLength->setValue(v.dLength);
    m_pIndent->setValue(v.dIndent);
    m_pHanging->setChecked(v.bHanging);
    m_pPreFlag->setChecked(v.bPreFlag);
    m_pPreStyle->setCurrentIndex(v.nPreStyle);
    m_pPrePrefix->setText(v.strPrePrefix);
    m_pPreSuffix->setText(v.strPreSuffix);
    m_bLoading = false;
}

void CDXTitleNumberStyleDialog::StorePrelevel()
{
    // An earlier level is valid only below the current one: for m_nLevel 2 that is 0 or 1.
    if (m_nPreLevel < 0 || m_nPreLevel >= m_nLevel)
        return;
    CItemDescr& level = m_arrLevel[m_nLevel];
    CLevelFormat format(level.m_strSymbol);
    // Stays empty when the box is unchecked, so SetPart then gets an empty part for this earlier
    // level.
    QString part;
    if (m_pPreFlag->isChecked())
        part = DXNumberFormat::LevelPart(m_pPrePrefix->text(), qMax(0, m_pPreStyle->currentIndex()), m_nPreLevel,
                                         m_pPreSuffix->text());
    format.SetPart(m_nPreLevel, part);
    level.m_strSymbol = format.Text();
}

// Writes the controls to the copy of m_nLevel, so m_nLevel must still be the level that the
// controls show. It does not look for "#" itself; CheckNoHash does so before a level change and in
// inputValidation.
void CDXTitleNumberStyleDialog::Store()
{
    UpdateData(true);
    const Values& v = m_values;
    CItemDescr& level = m_arrLevel[m_nLevel];
    level.m_nKind = !v.bNumbered ? kNotNumbered : (v.bBullet ? quint8(CItemDescr::Bullet) : quint8(CItemDescr::Number));
    level.m_nAlign = quint8(v.nAlign);
    level.m_nStartNumber = quint16(v.nStart);
    level.m_nHangIndent = v.bHanging ? 1 : 0;
    level.m_nLength = quint16(DXNumberFormat::Hundredths(v.dLength));
    level.m_nTextIndent = quint16(DXNumberFormat::Hundredths(v.dIndent));
    if (v.bNumbered) {
        // Has to run before the string is parsed below: it rewrites m_strSymbol, and a format
        // parsed earlier would put the old part back.
        StorePrelevel();
        if (v.bBullet) {
            // A bullet's symbol replaces the whole string, including what StorePrelevel has just
            // written to it.
            level.m_strSymbol = v.strSymbol;
        } else {
            CLevelFormat format(level.m_strSymbol);
            format.m_strOwn = DXNumberFormat::OwnPart(v.strPrefix, v.nStyle, v.strSuffix);
            level.m_strSymbol = format.Text();
        }
    } else {
        // A level turned off loses its own part; the rest of the format is written back.
        CLevelFormat format(level.m_strSymbol);
        format.m_strOwn.clear();
        level.m_strSymbol = format.Text();
    }
}

// Looks only at fields that are in use: the own prefix and suffix when numbering and the number
// button are on, the earlier level's pair when its box is checked. A "#" left in a field that is
// out of use does not block the user. The first field that holds one is reported, in the order
// they are added.
bool CDXTitleNumberStyleDialog::CheckNoHash(bool bOwn, bool bPrelevel)
{
    const QChar hash(QLatin1Char('#'));
    QVector<QLineEdit*> fields;
    if (bOwn && m_pNumbered->isChecked() && m_pNumber->isChecked())
        fields << m_pPrefix << m_pSuffix;
    if (bPrelevel && m_nPreLevel >= 0 && m_pPreFlag->isChecked())
        fields << m_pPrePrefix << m_pPreSuffix;
    for (QLineEdit* field : qAsConst(fields))
        if (field->text().contains(hash))
            return Refuse("DlgTitleNumberStyleDialogHashMessage", field);
    return true;
}

bool CDXTitleNumberStyleDialog::inputValidation() { return CheckNoHash(true, true); }

// Each group of controls depends on the one before: the numbering box, then bullet or number, then
// a level after the first, then the earlier level's box. Disabled controls keep their values, so
// switching back shows them again.
void CDXTitleNumberStyleDialog::OnEnable()
{
    if (m_bLoading)
        return;
    const bool h = m_pNumbered->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pBullet), static_cast<QWidget*>(m_pNumber),
                       static_cast<QWidget*>(m_pAlignLabel), static_cast<QWidget*>(m_pAlign),
                       static_cast<QWidget*>(m_pIndentLabel), static_cast<QWidget*>(m_pIndent),
                       static_cast<QWidget*>(m_pIndentUnit), static_cast<QWidget*>(m_pHanging),
                       static_cast<QWidget*>(m_pFont), static_cast<QWidget*>(m_pParagraph)})
        w->setEnabled(h);
    // Indexes 0 to 2, and -1 for nothing selected, leave the length disabled; 3 is the first that
    // enables it.
    const bool length = h && m_pAlign->currentIndex() > 2;
    m_pLengthLabel->setEnabled(length);
    m_pLength->setEnabled(length);
    const bool bullet = h && m_pBullet->isChecked();
    m_pSymbol->setEnabled(bullet);
    m_pChoose->setEnabled(bullet);
    const bool n = h && m_pNumber->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pStyleLabel), static_cast<QWidget*>(m_pStyle),
                       static_cast<QWidget*>(m_pPrefixLabel), static_cast<QWidget*>(m_pSuffixLabel),
                       static_cast<QWidget*>(m_pStartLabel), static_cast<QWidget*>(m_pPrefix),
                       static_cast<QWidget*>(m_pSuffix), static_cast<QWidget*>(m_pStart)})
        w->setEnabled(n);
    const bool p = n && m_pList->currentRow() > 0;
    m_pPreLevelLabel->setEnabled(p);
    m_pPreLevel->setEnabled(p);
    m_pPreFlag->setEnabled(p);
    const bool q = p && m_pPreFlag->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pPreStyleLabel), static_cast<QWidget*>(m_pPreStyle),
                       static_cast<QWidget*>(m_pPrePrefixLabel), static_cast<QWidget*>(m_pPrePrefix),
                       static_cast<QWidget*>(m_pPreSuffixLabel), static_cast<QWidget*>(m_pPreSuffix)})
        w->setEnabled(q);
}

void CDXTitleNumberStyleDialog::OnSelchangeListLevel()
{
    if (m_bLoading)
        return;
    // The list already stands on the new row here, while m_nLevel and the controls still belong to
    // the old one.
    const int row = m_pList->currentRow();
    if (row < 0 || row == m_nLevel)
        return;
    // A refused field keeps the user on the old level: the row is put back with the handlers
    // silenced, and nothing is stored.
    if (!CheckNoHash(true, true)) {
        m_bLoading = true;
        m_pList->setCurrentRow(m_nLevel);
        m_bLoading = false;
        return;
    }
    // The order matters: Store writes to m_arrLevel[m_nLevel], so after the assignment it would
    // overwrite the new level with the values of the old one.
    Store();
    m_nLevel = row;
    Load();
    OnEnable();
}

void CDXTitleNumberStyleDialog::OnCheckLevel()
{
    if (m_bLoading)
        return;
    // Only the sign in the list follows at once; the kind in the copy waits for Store.
    if (QListWidgetItem* item = m_pList->item(m_nLevel))
        item->setText(RowText(m_nLevel, m_pNumbered->isChecked()));
    OnEnable();
}

void CDXTitleNumberStyleDialog::OnSelendokComboPrelevel()
{
    if (m_bLoading)
        return;
    const int index = m_pPreLevel->currentIndex();
    if (index == m_nPreLevel)
        return;
    // Only the earlier level's fields are checked, since this change stores nothing else. The own
    // prefix and suffix stay in their controls until the level is stored.
    if (!CheckNoHash(false, true)) {
        m_bLoading = true;
        m_pPreLevel->setCurrentIndex(m_nPreLevel);
        m_bLoading = false;
        return;
    }
    // Runs while m_nPreLevel is still the old index, because the fields hold that level's part.
    StorePrelevel();
    m_nPreLevel = index;
    LoadPrelevel();
    OnEnable();
}

void CDXTitleNumberStyleDialog::OnCheckPrelevel()
{
    // At -1 the box has no item whose text could be changed.
    if (m_bLoading || m_nPreLevel < 0)
        return;
    m_pPreLevel->setItemText(m_nPreLevel, RowText(m_nPreLevel, m_pPreFlag->isChecked()));
    OnEnable();
    // With no style selected the first one is shown, the same that StorePrelevel falls back to.
    if (m_pPreStyle->currentIndex() < 0)
        m_pPreStyle->setCurrentIndex(0);
}

// Switching between bullet and number toggles both buttons, so this handler and OnRadio2 both run.
// Only the one whose button was turned on writes the kind; both refresh the enabled state.
void CDXTitleNumberStyleDialog::OnRadio1(bool on)
{
    if (m_bLoading)
        return;
    if (on)
        m_arrLevel[m_nLevel].m_nKind = CItemDescr::Bullet;
    OnEnable();
}

void CDXTitleNumberStyleDialog::OnRadio2(bool on)
{
    if (m_bLoading)
        return;
    if (on)
        m_arrLevel[m_nLevel].m_nKind = CItemDescr::Number;
    OnEnable();
}

void CDXTitleNumberStyleDialog::DoDataExchange()
{
    // Until this call the last edits of the current level exist only in the controls; the other
    // levels were stored when the user left them.
    Store();
    if (!m_pArea)
        return;
    for (int i = 0; i < kLevels; ++i) {
        const CItemDescr& level = m_arrLevel[i];
        m_pArea->m_arrListLevel[i] = level;
        // The contents level takes the number settings; one that is left
        // out of the contents stays out.
        CContentDescr& content = m_pArea->m_arrContentLevel[i];
        const bool left = content.m_nKind == kNotNumbered;
        content.m_nKind = left ? kNotNumbered : level.m_nKind;
        // These settings are copied to a left-out level too; only its kind is held back.
        content.m_strSymbol = level.m_strSymbol;
        content.m_nStartNumber = level.m_nStartNumber;
        content.m_nAlign = level.m_nAlign;
        content.m_nLength = level.m_nLength;
        content.m_nTextIndent = level.m_nTextIndent;
        content.m_nFontID = level.m_nFontID;
        content.m_nParaFormat = level.m_nParaFormat;
        content.m_nHangIndent = level.m_nHangIndent;
    }
}
