/*
 * Edits paper size, orientation and margins, holding each length both in hundredths of a
 * millimetre and in millimetres. updateData(false) fills the widgets from the hundredths, and
 * updateData(true) reads the widgets into both. Choosing a paper row replaces the size from
 * StandardPageInfo, and only the custom row unlocks the size boxes. Landscape does not swap the
 * stored width and height; independentProcess swaps them only to check the margins.
 */
#include "dialogs/pagedlgsetup.h"

#include "dialogs/dialogcontrols.h"
#include "foundation/pageinfo.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>

using namespace DXDialogControls;

// Sizes are in hundredths of a millimetre: 21000 by 29700 is 210 by 297 mm. The row number serves
// as combo index, paper type and text key number, so reordering rows changes the meaning of stored
// paper types. Names stay empty until setupUi fills them.
tagStandardPageInfo StandardPageInfo[kStandardPageCount] = {
    {81, QString(), 21000, 29700}, {82, QString(), 18200, 25700},  {83, QString(), 29700, 42000},
    {84, QString(), 25000, 35400}, {85, QString(), 14800, 21000},  {86, QString(), 21590, 27940},
    {87, QString(), 21590, 35560}, {88, QString(), 18410, 26670},  {89, QString(), 10470, 24130},
    {90, QString(), 11000, 22000}, {91, QString(), 16200, 22900},  {92, QString(), 9840, 19050},
    {93, QString(), 18400, 26000}, {94, QString(), 13000, 18400},  {95, QString(), 14000, 20300},
    {105, QString(), 24000, 18000}, {0, QString(), 0, 0},
};

namespace {

constexpr qint64 kMinSide = kDXMinPageSide;     // 30 mm
constexpr qint64 kMaxWidth = kDXMaxPageWidth;    // 3200 mm
constexpr qint64 kMaxHeight = kDXMaxPageHeight;  // 594 mm: what a document keeps
constexpr qint64 kMinTextSide = kDXMinTextSide;  // what the margins must leave

// The box accepts four decimals but only two are kept: 279.4567 mm is stored as 27946. Its range
// only excludes negative lengths; the page limits are checked in independentProcess.
QDoubleSpinBox* lengthBox(QWidget* parent, const QRect& rect, const char* name)
{
    QDoubleSpinBox* box = DoubleSpinBox(parent, rect, 0.0, 10000000.0, 4, 1.0);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Millimetres to 0.01 mm, to the nearest: 279.4 mm is 27940, not 27939.
qint64 hundredths(double mm) { return std::llround(mm * 100.0); }

// Both limits are allowed themselves: 3000 passes and 2999 does not.
bool inRange(qint64 value, qint64 max) { return value >= kMinSide && value <= max; }

} // namespace

CPageDlgSetup::CPageDlgSetup(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    // Shows the members' initial values; values a caller sets later reach the widgets through
    // OnInitDialog.
    updateData(false);
}

void CPageDlgSetup::setupUi()
{
    setFixedSize(461, 262);
    setWindowTitle(Text("DlgPageSetUpWindowTitle"));

    auto* size = new QGroupBox(Text("DlgPageSetUpgroupBox"), this);
    size->setGeometry(10, 6, 215, 124);
    m_pPaper = new QComboBox(size);
    m_pPaper->setObjectName(QStringLiteral("paper"));
    m_pPaper->setGeometry(58, 24, 142, 22);
    for (int row = 0; row < kStandardPageCount; ++row) {
        // The key uses the row plus one in two digits: row 0 reads DlgPageSetUplabel01 and row 9
        // DlgPageSetUplabel10, which is not the key DlgPageSetUplabel_10 used below. The name also
        // goes into the shared table.
        StandardPageInfo[row].strName = Text(qPrintable(QStringLiteral("DlgPageSetUplabel%1").arg(row + 1, 2, 10, QLatin1Char('0'))));
        m_pPaper->addItem(StandardPageInfo[row].strName);
    }
    m_pWidth = lengthBox(size, QRect(58, 58, 100, 22), "width");
    m_pHeight = lengthBox(size, QRect(58, 90, 100, 22), "height");
    Label(size, "DlgPageSetUplabel", QRect(12, 25, 44, 20), m_pPaper);
    Label(size, "DlgPageSetUplabel_2", QRect(12, 59, 44, 20), m_pWidth);
    Label(size, "DlgPageSetUplabel_3", QRect(12, 91, 44, 20), m_pHeight);
    Label(size, "DlgPageSetUplabel_4", QRect(164, 59, 40, 20));
    Label(size, "DlgPageSetUplabel_5", QRect(164, 91, 40, 20));

    auto* orientation = new QGroupBox(Text("DlgPageSetUpgroupBox_2"), this);
    orientation->setGeometry(10, 136, 215, 84);
    m_pPicture = new QLabel(orientation);
    m_pPicture->setObjectName(QStringLiteral("picture"));
    m_pPicture->setGeometry(16, 22, 48, 52);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPortrait = RadioButton(orientation, "DlgPageSetUpradioButton", QRect(90, 24, 100, 20));
    m_pLandscape = RadioButton(orientation, "DlgPageSetUpradioButton_2", QRect(90, 52, 100, 20));
    m_pPortrait->setObjectName(QStringLiteral("portrait"));
    m_pLandscape->setObjectName(QStringLiteral("landscape"));

    auto* margins = new QGroupBox(Text("DlgPageSetUpgroupBox_3"), this);
    margins->setGeometry(235, 6, 216, 214);
    m_pTop = lengthBox(margins, QRect(46, 24, 110, 22), "top");
    m_pBottom = lengthBox(margins, QRect(46, 58, 110, 22), "bottom");
    m_pLeft = lengthBox(margins, QRect(46, 92, 110, 22), "left");
    m_pRight = lengthBox(margins, QRect(46, 126, 110, 22), "right");
    const char* const labels[] = {"DlgPageSetUplabel_7", "DlgPageSetUplabel_8", "DlgPageSetUplabel_9",
                                  "DlgPageSetUplabel_10"};
    const char* const units[] = {"DlgPageSetUplabel_11", "DlgPageSetUplabel_12", "DlgPageSetUplabel_13",
                                 "DlgPageSetUplabel_14"};
    // Labels, units and boxes are matched by position, so the three lists must keep the same
    // order. The step of 34 follows the boxes' spacing: for i = 2 the label is at 93, beside the
    // left margin's box at 92.
    QDoubleSpinBox* const boxes[] = {m_pTop, m_pBottom, m_pLeft, m_pRight};
    for (int i = 0; i < 4; ++i) {
        Label(margins, labels[i], QRect(16, 25 + 34 * i, 28, 20), boxes[i]);
        Label(margins, units[i], QRect(162, 25 + 34 * i, 40, 20));
    }
    m_pSymmetric = CheckBox(margins, "DlgPageSetUpcheckBox", QRect(16, 172, 180, 20));
    m_pSymmetric->setObjectName(QStringLiteral("symmetric"));

    OkCancel(this, "DlgPageSetUppushButton", "DlgPageSetUppushButton_2", 140, 230, 30);
    // Connected only after the rows are added: the first added row becomes current and emits this
    // signal, and the slot would then use size boxes that did not exist yet.
    connect(m_pPaper, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPageDlgSetup::OnSelchangeComboPageType);
    // Switching orientation toggles both buttons, so changePix can run twice; it reads the
    // portrait button's state instead of the signal's argument, which makes the repeat harmless.
    connect(m_pPortrait, &QRadioButton::toggled, this, &CPageDlgSetup::changePix);
    connect(m_pLandscape, &QRadioButton::toggled, this, &CPageDlgSetup::changePix);
}

void CPageDlgSetup::OnInitDialog() { updateData(false); }

void CPageDlgSetup::SetEditValue(QDoubleSpinBox& box, int value) { box.setValue(value / 100.0); }

void CPageDlgSetup::updateData(bool save)
{
    // The three arrays run in parallel: the same index must name the same length in each.
    QDoubleSpinBox* const boxes[] = {m_pBottom, m_pLeft, m_pRight, m_pTop, m_pHeight, m_pWidth};
    double* const mm[] = {&m_dBottom, &m_dLeft, &m_dRight, &m_dTop, &m_dHeight, &m_dWidth};
    qint64* const hundredth[] = {&m_nBottom, &m_nLeft, &m_nRight, &m_nTop, &m_nHeight, &m_nWidth};
    if (save) {
        m_nPaperType = m_pPaper->currentIndex();
        m_nOrientation = m_pPortrait->isChecked() ? 0 : 1;
        m_bSymmetricMargins = m_pSymmetric->isChecked();
        for (int i = 0; i < 6; ++i) {
            *mm[i] = boxes[i]->value();
            *hundredth[i] = hundredths(*mm[i]);
        }
        return;
    }
    // The millimetres are taken before the combo is set, because a changed row runs
    // OnSelchangeComboPageType, which overwrites m_nWidth and m_nHeight with the table's size.
    for (int i = 0; i < 6; ++i)
        *mm[i] = *hundredth[i] / 100.0;
    // A paper kind the table does not have (a document keeps the row in a
    // byte) opens on the custom row with the document's own size.
    if (m_nPaperType < -1 || m_nPaperType >= kStandardPageCount)
        m_nPaperType = kCustomPageRow;
    // -1 is let through and clears the selection; the slot ignores it, and the size boxes are
    // locked below.
    m_pPaper->setCurrentIndex(m_nPaperType);
    (m_nOrientation == 0 ? m_pPortrait : m_pLandscape)->setChecked(true);
    // Called directly because setChecked emits nothing when the button is already checked. The
    // size boxes are enabled or locked here for the same reason: an unchanged row emits no signal.
    changePix();
    m_pWidth->setEnabled(m_nPaperType == kCustomPageRow);
    m_pHeight->setEnabled(m_nPaperType == kCustomPageRow);
    // This has to come after the combo is set. For a custom page of 100 by 200 mm the slot may
    // just have put the table's size in the boxes, and this loop puts 100 and 200 back.
    for (int i = 0; i < 6; ++i)
        boxes[i]->setValue(*mm[i]);
    m_pSymmetric->setChecked(m_bSymmetricMargins);
}

void CPageDlgSetup::DoDataExchange() { updateData(true); }

void CPageDlgSetup::OnSelchangeComboPageType()
{
    const int row = m_pPaper->currentIndex();
    if (row < 0)
        return;
    // The custom row starts from the size of the row the dialog opened on.
    const int from = row == kCustomPageRow && m_nPaperType >= 0 && m_nPaperType < kStandardPageCount ? m_nPaperType
                                                                                                       : row;
    // m_nPaperType changes only in updateData, not here. Opened on row 0, the dialog offers 210 by
    // 297 mm when the custom row is chosen, even if row 4 was picked in between.
    m_nWidth = StandardPageInfo[from].nWidth;
    m_nHeight = StandardPageInfo[from].nHeight;
    SetEditValue(*m_pWidth, int(m_nWidth));
    SetEditValue(*m_pHeight, int(m_nHeight));
    m_pWidth->setEnabled(row == kCustomPageRow);
    m_pHeight->setEnabled(row == kCustomPageRow);
}

void CPageDlgSetup::changePix()
{
    m_pPicture->setPixmap(QPixmap(m_pPortrait->isChecked() ? QStringLiteral(":/DravixCore/images/pagevert.bmp")
                                                           : QStringLiteral(":/DravixCore/images/pagehorz.bmp")));
}

bool CPageDlgSetup::independentProcess()
{
    // The widgets are read first, so the checks see what the user entered; the members keep those
    // values even when the input is refused.
    updateData(true);
    if (!inRange(m_nWidth, kMaxWidth))
        return Refuse("DlgPageSetUpWarningMessage", m_pWidth);
    if (!inRange(m_nHeight, kMaxHeight))
        return Refuse("DlgPageSetUpWarningMessage_2", m_pHeight);
    // Margins apply to the page as it is laid: 210 by 297 mm in landscape is 297 wide, so left and
    // right are measured against 297. The size limits above apply to the unswapped values.
    const qint64 laidWidth = m_nOrientation == 0 ? m_nWidth : m_nHeight;
    const qint64 laidHeight = m_nOrientation == 0 ? m_nHeight : m_nWidth;
    // Equality is refused too, so the text must keep more than kMinTextSide between the margins.
    // Only the first failing check is reported, with its box passed to Refuse.
    if (m_nLeft + m_nRight >= laidWidth - kMinTextSide)
        return Refuse("DlgPageSetUpWarningMessage_3", m_pLeft);
    if (m_nTop + m_nBottom >= laidHeight - kMinTextSide)
        return Refuse("DlgPageSetUpWarningMessage_4", m_pTop);
    return true;
}
