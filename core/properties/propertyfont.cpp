/*
 * Lets the user choose family, style, size, effects and colour of a font, either as a property
 * page or as a dialog with its own OK and Cancel buttons. OnInitDialog records the incoming font
 * and the texts shown for it, then selects the matching list entries. While the user chooses, the
 * slots write straight into m_fontDescr, which paintEvent draws as the preview. DoDataExchange
 * does not keep that preview font: it starts again from the recorded one and applies only what
 * differs from the texts first shown.
 */
#include "properties/propertyfont.h"

#include "foundation/textresourcehook.h"
#include "foundation/uicontrolhook.h"
#include "properties/fillcolor.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

template <class W> W* placed(W* widget, const QRect& geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

QLineEdit* readOnlyBox(QWidget* parent, const QRect& geometry)
{
    auto* box = placed(new QLineEdit(parent), geometry);
    box->setReadOnly(true);
    return box;
}

// The style-list position a font shows: regular, bold, italic, bold italic.
int stylePosition(const QFont& font)
{
    // Only a weight of exactly Bold counts as bold, so a demi-bold italic font shows position 2,
    // plain italic. Its real weight survives as long as the style text is unchanged.
    const bool bold = font.weight() == QFont::Bold;
    if (font.italic())
        return bold ? 3 : 2;
    return bold ? 1 : 0;
}

QString currentText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

void selectText(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // A text missing from the list clears the current item; the change slots then see an empty
    // text and return without touching the font.
    list->setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

} // namespace

CPropertyFont::CPropertyFont(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    build();
}

// m_bDialog is set in the initializer list because build() reads it to decide on the buttons, and
// the descriptor is stored before OnInitDialog shows it.
CPropertyFont::CPropertyFont(const CFontDescr& descr, QWidget*)
    : CObjectPropertySheet(nullptr)
    , m_bDialog(true)
{
    m_fontDescr = descr;
    build();
    OnInitDialog();
    connect(m_pOk, &QPushButton::clicked, this, &CPropertyFont::okSlots);
    connect(m_pCancel, &QPushButton::clicked, this, &CPropertyFont::cancelSlots);
}

void CPropertyFont::build()
{
    resize(520, 346);
    setWindowTitle(text("CPropertyFontWindowTitle"));
    placed(new QLabel(text("CPropertyFontlabel"), this), QRect(20, 10, 71, 16));
    placed(new QLabel(text("CPropertyFontlabel_2"), this), QRect(240, 10, 71, 16));
    placed(new QLabel(text("CPropertyFontlabel_3"), this), QRect(390, 10, 71, 16));
    m_pFamilyBox = readOnlyBox(this, QRect(20, 30, 211, 20));
    m_pStyleBox = readOnlyBox(this, QRect(240, 30, 131, 20));
    m_pSizeBox = readOnlyBox(this, QRect(390, 30, 111, 20));
    m_pFamilyList = placed(new QListWidget(this), QRect(20, 60, 211, 151));
    m_pStyleList = placed(new QListWidget(this), QRect(240, 60, 131, 151));
    m_pSizeList = placed(new QListWidget(this), QRect(390, 60, 111, 151));
    m_pFamilyList->addItems(QFontDatabase().families());
    for (const FontStyleItem& style : DxFontStyles())
        m_pStyleList->addItem(style.text);
    for (const FontSizeItem& size : DxFontSizes())
        m_pSizeList->addItem(size.dis);

    auto* effects = placed(new QGroupBox(text("CPropertyFontgroupBox"), this), QRect(20, 225, 221, 81));
    m_pStrikeOut = placed(new QCheckBox(text("CPropertyFontcheckBox"), effects), QRect(20, 10, 73, 25));
    m_pUnderline = placed(new QCheckBox(text("CPropertyFontcheckBox_2"), effects), QRect(110, 10, 73, 25));
    placed(new QLabel(text("CPropertyFontlabel_4"), effects), QRect(20, 40, 54, 25));
    m_pColor = placed(new CMyComboBox(effects), QRect(60, 40, 121, 25));
    m_pPreviewGroup = placed(new QGroupBox(text("CPropertyFontgroupBox_2"), this), QRect(280, 225, 221, 81));
    placed(new QGroupBox(m_pPreviewGroup), QRect(10, 11, 201, 61));
    if (m_bDialog) {
        m_pOk = placed(new QPushButton(text("DlgLineDialogPushButton"), this), QRect(180, 320, 61, 25));
        m_pCancel = placed(new QPushButton(text("DlgLineDialogPushButton_2"), this), QRect(300, 320, 61, 25));
    }

    // Connected after the lists are filled, so that filling them cannot reach slots that write to
    // the font.
    connect(m_pFamilyList, &QListWidget::currentRowChanged, this, &CPropertyFont::OnFontNameChange);
    connect(m_pStyleList, &QListWidget::currentRowChanged, this, &CPropertyFont::OnFontStyleChange);
    connect(m_pSizeList, &QListWidget::currentRowChanged, this, &CPropertyFont::OnFontSizeChange);
    connect(m_pUnderline, &QCheckBox::toggled, this, &CPropertyFont::OnCheckUnderLine);
    connect(m_pStrikeOut, &QCheckBox::toggled, this, &CPropertyFont::OnCheckStrikeOut);
    connect(m_pColor, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPropertyFont::OnColor);
}

bool CPropertyFont::applyStyle(const QString& text, QFont& font) const
{
    // The position decides, not the wording: 1 and 3 are bold, 2 and 3 italic. The style list must
    // keep the order that stylePosition assumes. An unknown text leaves the font alone and gives
    // false.
    for (int i = 0; i < 4 && i < m_pStyleList->count(); ++i) {
        if (m_pStyleList->item(i)->text() == text) {
            font.setWeight(i == 1 || i == 3 ? QFont::Bold : QFont::Normal);
            font.setItalic(i >= 2);
            return true;
        }
    }
    return false;
}

bool CPropertyFont::sizeOfName(const QString& name, double& points) const
{
    for (const FontSizeItem& size : DxFontSizes()) {
        if (size.dis == name) {
            points = size.size;
            return true;
        }
    }
    return false;
}

void CPropertyFont::OnInitDialog()
{
    const QPoint group = m_pPreviewGroup->pos();
    // This QRect constructor takes the bottom-right corner as part of the rectangle, so 10 to 210
    // and 11 to 71 make 201 by 61, the size of the inner group box. Adding the group's position
    // turns it into page coordinates.
    m_rcPreview = QRect(group + QPoint(10, 11), group + QPoint(210, 71));
    const QFont& font = m_fontDescr.m_Font;
    // A copy is needed here: font is a reference into the descriptor, which the slots alter during
    // the selections below.
    m_shownFont = font;
    m_pFamilyBox->setText(font.family());
    const int style = stylePosition(font);
    m_pStyleBox->setText(style < m_pStyleList->count() ? m_pStyleList->item(style)->text() : QString());
    QString sizeName;
    for (const FontSizeItem& size : DxFontSizes()) {
        // Sizes within 0.005 point count as equal, and the first entry that fits gives the name. A
        // font set in pixels reports -1 point, so it normally matches nothing and the size box
        // stays empty.
        if (std::fabs(size.size - font.pointSizeF()) < 0.005) {
            sizeName = size.dis;
            break;
        }
    }
    m_pSizeBox->setText(sizeName);
    m_strShownFamily = m_pFamilyBox->text();
    m_strShownStyle = m_pStyleBox->text();
    m_strShownSize = sizeName;
    // Selecting the entries shows them in the preview font, which is the
    // descriptor's own; it gets its shown state back afterwards.
    selectText(m_pFamilyList, m_strShownFamily);
    selectText(m_pStyleList, m_strShownStyle);
    selectText(m_pSizeList, m_strShownSize);
    m_pFamilyBox->setText(m_strShownFamily);
    m_pStyleBox->setText(m_strShownStyle);
    m_pSizeBox->setText(m_strShownSize);
    m_pUnderline->setChecked(font.underline());
    m_pStrikeOut->setChecked(font.strikeOut());
    m_pColor->SetColor(m_fontDescr.m_nColor);
    m_fontDescr.m_Font = m_shownFont;
}

void CPropertyFont::DoDataExchange()
{
    // Starts from the font as it came, so a family, style or size the user
    // did not choose stays exactly as it was.
    QFont font = m_shownFont;
    // The box texts are compared, so choosing another entry and then the first one again also
    // keeps the original value. A font sized in pixels stays so until a size is picked.
    if (m_pFamilyBox->text() != m_strShownFamily)
        font.setFamily(m_pFamilyBox->text());
    if (m_pStyleBox->text() != m_strShownStyle)
        applyStyle(m_pStyleBox->text(), font);
    double points = 0.0;
    if (m_pSizeBox->text() != m_strShownSize && sizeOfName(m_pSizeBox->text(), points))
        font.setPointSizeF(points);
    font.setUnderline(m_pUnderline->isChecked());
    font.setStrikeOut(m_pStrikeOut->isChecked());
    m_fontDescr.m_Font = font;
    m_fontDescr.m_nColor = m_pColor->GetColor();
}

void CPropertyFont::okSlots()
{
    DoDataExchange();
    accept();
}

// DoDataExchange is not run here, so m_fontDescr still holds whatever the preview slots wrote; it
// is the user's result only after okSlots.
void CPropertyFont::cancelSlots() { reject(); }

void CPropertyFont::OnColor()
{
    m_fontDescr.m_nColor = m_pColor->GetColor();
    repaintPreview();
}

void CPropertyFont::OnCheckUnderLine(bool on)
{
    m_fontDescr.m_Font.setUnderline(on);
    repaintPreview();
}

void CPropertyFont::OnCheckStrikeOut(bool on)
{
    m_fontDescr.m_Font.setStrikeOut(on);
    repaintPreview();
}

void CPropertyFont::OnFontNameChange()
{
    const QString family = currentText(m_pFamilyList);
    if (family.isEmpty())
        return;
    m_fontDescr.m_Font.setFamily(family);
    m_pFamilyBox->setText(family);
    repaintPreview();
}

void CPropertyFont::OnFontStyleChange()
{
    const QString style = currentText(m_pStyleList);
    if (style.isEmpty())
        return;
    applyStyle(style, m_fontDescr.m_Font);
    m_pStyleBox->setText(style);
    repaintPreview();
}

void CPropertyFont::OnFontSizeChange()
{
    const QString name = currentText(m_pSizeList);
    if (name.isEmpty())
        return;
    double points = 0.0;
    // A name without a known size still appears in the box, but the font keeps its former size.
    if (sizeOfName(name, points))
        m_fontDescr.m_Font.setPointSizeF(points);
    m_pSizeBox->setText(name);
    repaintPreview();
}

void CPropertyFont::paintEvent(QPaintEvent* event)
{
    CObjectPropertySheet::paintEvent(event);
    // The rectangle stays empty until OnInitDialog sets it, so nothing is previewed before then.
    if (m_rcPreview.isEmpty())
        return;
    QPainter painter(this);
    // Clipping keeps a large font from drawing over the neighbouring controls' area.
    painter.setClipRect(m_rcPreview);
    painter.setFont(m_fontDescr.m_Font);
    painter.setPen(QColor::fromRgba(m_fontDescr.m_nColor));
    painter.drawText(m_rcPreview, Qt::AlignCenter, text("CPropertyDrawText"));
}
