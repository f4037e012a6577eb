/*
 * Lets the user set style, width, alignment and counting basis of a page-number field, and writes
 * them into the field object on OK. The constructor builds the widgets, loads the object's values,
 * then connects the radios so that setEV enables one row of the group at a time. The level list
 * has three entries that stand for the first, second and third numbered heading levels, not for
 * raw level indexes. The constructor therefore turns a stored index into an entry, and
 * DoDataExchange turns the entry back by the same count over the area's level list.
 */
#include "textdialogs/expressionpagenodialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/dratypesetarea.h"
#include "tables/expressionobject.h"
#include "textdialogs/numberformat.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <cmath>

using namespace DXDialogControls;

namespace {

// The value of m_byHeadingLevel that selects the start number; anything else is read as an index
// into the area's level list.
constexpr quint8 kNoLevel = 0xFF;
const char* const kAlignKeys[] = {"DlgParagraphPropertDialogComboBoxLeft", "DlgParagraphPropertDialogComboBoxCenter",
                                  "DlgParagraphPropertDialogComboBoxRight"};
const char* const kLevelKeys[] = {"CExpressionPagenoDialogcomboBox_3", "CExpressionPagenoDialogcomboBox_3_2",
                                  "CExpressionPagenoDialogcomboBox_3_3"};

// Item data equals the index, so the order of the keys fixes the value that DoDataExchange stores
// from currentIndex().
QComboBox* combo(QWidget* parent, const QRect& rect, const char* name, const char* const* keys, int count)
{
    auto* box = Named(new QComboBox(parent), name);
    box->setGeometry(rect);
    for (int i = 0; i < count; ++i)
        box->addItem(Text(keys[i]), i);
    return box;
}

} // namespace

// Both pointers may be null: without an object the widgets keep their defaults and the start row
// is chosen, without an area the level index is used directly as the entry.
CExpressionPagenoDialog::CExpressionPagenoDialog(CDXDraTypesetArea* area, CPagenoInterfacialExpressionObject* object,
                                                 QWidget* parent)
    : CDXDialog(parent)
    , m_pArea(area)
    , m_pObject(object)
{
    setupUi();
    if (m_pObject) {
        // The list has kStyleCount entries, so a style of 17 or more is shown as entry 0.
        m_pStyle->setCurrentIndex(m_pObject->m_byNumberStyle < DXNumberFormat::kStyleCount
                                          ? m_pObject->m_byNumberStyle
                                          : 0);
        // The object holds hundredths of the box's unit: 1200 is shown as 12, and DoDataExchange
        // multiplies by 100 again.
        m_pWidth->setValue(int(std::lround(m_pObject->m_nFieldWidth / 100.0)));
        m_pAlign->setCurrentIndex(m_pObject->m_byAlign < 3 ? m_pObject->m_byAlign : 0);
        m_pStart->setValue(m_pObject->m_nStartNumber);
    }
    // Connected before either radio is checked below, so that the first setChecked already runs
    // setEV.
    connect(m_pStartRadio, &QRadioButton::toggled, this, &CExpressionPagenoDialog::setEV);
    connect(m_pLevelRadio, &QRadioButton::toggled, this, &CExpressionPagenoDialog::setEV);
    const quint8 level = m_pObject ? m_pObject->m_byHeadingLevel : kNoLevel;
    if (level == kNoLevel) {
        m_pStartRadio->setChecked(true);
    } else {
        // The entry k whose numbered level the field names.
        int k = level;
        // A level counts as numbered when its m_nKind is below 2. With kinds 0, 5, 1 and level 2,
        // only level 0 counts among the earlier ones, so k becomes 1, the second entry. A level
        // that is not numbered itself skips the count and keeps its own index as k.
        if (m_pArea && level < CDXDraTypesetArea::kLevelCount && m_pArea->m_arrListLevel[level].m_nKind < 2) {
            k = 0;
            for (int i = 0; i < level; ++i)
                k += m_pArea->m_arrListLevel[i].m_nKind < 2 ? 1 : 0;
        }
        m_pLevel->setCurrentIndex(k < m_pLevel->count() ? k : 0);
        m_pLevelRadio->setChecked(true);
    }
    setEV();
}

void CExpressionPagenoDialog::setupUi()
{
    resize(400, 300);
    setWindowTitle(Text("CExpressionPagenoDialogWindowTitle"));
    m_pStyle = Named(new QComboBox(this), "style");
    m_pStyle->setGeometry(120, 38, 100, 22);
    DXNumberFormat::FillStyles(m_pStyle);
    Label(this, "CExpressionPagenoDialoglabel", QRect(30, 40, 88, 16), m_pStyle);
    m_pWidth = Named(SpinBox(this, QRect(100, 70, 61, 22), 0, 99), "width");
    Label(this, "CExpressionPagenoDialoglabel_2", QRect(30, 75, 68, 16), m_pWidth);
    m_pAlign = combo(this, QRect(290, 70, 60, 22), "alignment", kAlignKeys, 3);
    Label(this, "CExpressionPagenoDialoglabel_3", QRect(200, 75, 80, 16), m_pAlign);
    Named(Button(this, "CExpressionPagenoDialogpushButton_3", QRect(30, 100, 100, 23)), "font");

    // Both radios are children of this group box, so Qt's auto-exclusion clears one when the other
    // is checked; setEV and DoDataExchange rely on that.
    auto* group = new QGroupBox(Text("CExpressionPagenoDialoggroupBox"), this);
    group->setGeometry(30, 130, 321, 101);
    // The radios have no text of their own: each row reads as one phrase.
    m_pStartRadio = Named(new QRadioButton(group), "startRadio");
    m_pStartRadio->setGeometry(30, 22, 20, 17);
    m_pStartLabel = Label(group, "CExpressionPagenoDialogradioButton", QRect(50, 25, 68, 16));
    m_pStart = Named(SpinBox(group, QRect(120, 20, 61, 22), 0, 99), "start");
    m_pLevelRadio = Named(new QRadioButton(group), "levelRadio");
    m_pLevelRadio->setGeometry(30, 60, 20, 17);
    m_pLevel = combo(group, QRect(50, 60, 101, 22), "level", kLevelKeys, 3);
    m_pLevelLabel = Label(group, "CExpressionPagenoDialoglabel_4", QRect(170, 65, 100, 16));
    OkCancel(this, "CExpressionPagenoDialogpushButton", "CExpressionPagenoDialogpushButton_2", 80, 250, 75);
}

// Each row is greyed by the other row's radio. The radios themselves stay enabled, since otherwise
// the user could not switch back.
void CExpressionPagenoDialog::setEV()
{
    m_pLevel->setEnabled(!m_pStartRadio->isChecked());
    m_pLevelLabel->setEnabled(!m_pStartRadio->isChecked());
    m_pStartLabel->setEnabled(!m_pLevelRadio->isChecked());
    m_pStart->setEnabled(!m_pLevelRadio->isChecked());
}

void CExpressionPagenoDialog::DoDataExchange()
{
    if (!m_pObject)
        return;
    // qMax turns the -1 of a combo without a selection into 0, because a cast to quint8 would make
    // it 255.
    m_pObject->m_byNumberStyle = quint8(qMax(0, m_pStyle->currentIndex()));
    m_pObject->m_nStartNumber = m_pStart->value();
    m_pObject->m_nFieldWidth = m_pWidth->value() * 100;
    m_pObject->m_nWidth = m_pObject->m_nFieldWidth;
    m_pObject->m_byAlign = quint8(qMax(0, m_pAlign->currentIndex()));
    // The start number above is stored in either case; kNoLevel is what tells that it applies.
    if (m_pStartRadio->isChecked()) {
        m_pObject->m_byHeadingLevel = kNoLevel;
        return;
    }
    // Entry k stands for the (k + 1)-th numbered heading level.
    const int k = qMax(0, m_pLevel->currentIndex());
    // k itself is the fallback when there is no area or it has fewer than k + 1 numbered levels.
    int level = k, count = 0;
    for (int i = 0; m_pArea && i < CDXDraTypesetArea::kLevelCount; ++i) {
        if (m_pArea->m_arrListLevel[i].m_nKind > 1)
            continue;
        // The comparison uses the count before this level. With kinds 0, 5, 1 and k = 1, level 0
        // raises the count to 1, level 1 is skipped and level 2 matches, which reverses the
        // constructor's example.
        if (count++ == k) {
            level = i;
            break;
        }
    }
    m_pObject->m_byHeadingLevel = quint8(level);
}
