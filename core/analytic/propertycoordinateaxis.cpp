/*
 * Builds two property pages for axes and moves their settings between members and widgets. On both
 * pages the constructor makes the widgets and ties the numeric and list boxes to shown-value
 * objects, OnInitDialog writes the members into the boxes, and DoDataExchange writes them back.
 * The shown-value objects let a field the user left alone keep its stored value. The coordinate
 * system's page does this twice, x at index 0 and y at index 1, from one key table. Both pages
 * read a position in their size list as an index into kAxisLabelPoints.
 */
#include "analytic/propertycoordinateaxis.h"

#include "dialogs/dialogcontrols.h"
#include "foundation/geometryhelpers.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <algorithm>

using namespace DXDialogControls;

// The order carries meaning: position 3 in a size list stands for 12 points. A change of order or
// length has to go together with the item texts, kItemCounts and the places that count to 10. The
// extern declaration in the header gives this const array external linkage.
const int kAxisLabelPoints[10] = {16, 15, 14, 12, 10, 9, 8, 7, 6, 5};

// Exact match only, with no rounding to a neighbour: 12 gives 3, 11 gives -1.
int DXAxisLabelSizeIndex(int points)
{
    const int* end = kAxisLabelPoints + 10;
    const int* found = std::find(kAxisLabelPoints, end, points);
    return found == end ? -1 : int(found - kAxisLabelPoints);
}

namespace {

// Lengths of 16-bit hundredths of a millimetre, as millimetres.
constexpr double kMaxLength = 327.67;
// Largest signed 16-bit value, the type of m_nXMinorCount and m_nYMinorCount. The number axis's
// page uses the same cap for its quint16 count.
constexpr int kMaxCount = 32767;
constexpr double kMaxIncrement = 1000000;
// Digits after the point a label can show.
constexpr int kMaxDecimals = 15;

// A QRect made from two points includes both, so the width is r - l + 1: corners(90, 50, 180, 71)
// is 91 wide and 22 high. Direct QRect(x, y, w, h) calls stand beside it, so check which notation
// a line uses before changing numbers.
QRect corners(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

// Item texts come from keys made of the prefix and a running number: count 3 with first 1 reads
// the keys ending in 1, 2 and 3.
void fill(QComboBox* combo, const char* prefix, int count, int first)
{
    // Without this, a second OnInitDialog would double the items. It also drops the current
    // choice, so the value has to be shown after the fill.
    combo->clear();
    for (int i = 0; i < count; ++i)
        combo->addItem(CDXConfig::getTextResource(QLatin1String(prefix) + QString::number(first + i)));
}

// The keys of one axis's widgets, in the order of the rows.
struct AxisKeys
{
    const char* group;
    const char* show;
    const char* labels[10];
    const char* units[3];
    const char* combos[4]; // mode, position, size, side: item keys end in the item number
};

// Label r is placed at rows[r] in BuildAxis, so the order here decides which text stands beside
// which box. It does not follow the numbers in the keys: the third x row uses _6, the fourth _5.
const AxisKeys kAxisKeys[2] = {
    {"CPropertyCoordinateAxisgroupBox",
     "CPropertyCoordinateAxischeckBox",
     {"CPropertyCoordinateAxislabel", "CPropertyCoordinateAxislabel_2", "CPropertyCoordinateAxislabel_6",
      "CPropertyCoordinateAxislabel_5", "CPropertyCoordinateAxislabel_7", "CPropertyCoordinateAxislabel_8",
      "CPropertyCoordinateAxislabel_9", "CPropertyCoordinateAxislabel_10", "CPropertyCoordinateAxislabel_11",
      "CPropertyCoordinateAxislabel_12"},
     {"CPropertyCoordinateAxislabel_3", "CPropertyCoordinateAxislabel_4", "CPropertyCoordinateAxislabel_13"},
     {"CPropertyCoordinateAxiscomboBoxItem_", "CPropertyCoordinateAxiscomboBox_2Item_",
      "CPropertyCoordinateAxiscomboBox_3Item_", "CPropertyCoordinateAxiscomboBox_4Item_"}},
    {"CPropertyCoordinateAxisgroupBox_2",
     "CPropertyCoordinateAxischeckBox_2",
     {"CPropertyCoordinateAxislabel_14", "CPropertyCoordinateAxislabel_15", "CPropertyCoordinateAxislabel_19",
      "CPropertyCoordinateAxislabel_18", "CPropertyCoordinateAxislabel_20", "CPropertyCoordinateAxislabel_21",
      "CPropertyCoordinateAxislabel_22", "CPropertyCoordinateAxislabel_23", "CPropertyCoordinateAxislabel_24",
      "CPropertyCoordinateAxislabel_25"},
     {"CPropertyCoordinateAxislabel_16", "CPropertyCoordinateAxislabel_17", "CPropertyCoordinateAxislabel_26"},
     {"CPropertyCoordinateAxiscomboBox_5Item_", "CPropertyCoordinateAxiscomboBox_6Item_",
      "CPropertyCoordinateAxiscomboBox_7Item_", "CPropertyCoordinateAxiscomboBox_8Item_"}},
};
// Same order as AxisKeys::combos. The 10 has to equal the length of kAxisLabelPoints, because
// sizeText turns a list position straight into an entry of that table.
const int kItemCounts[4] = {3, 2, 10, 2};

// The size a combo's text stands for, or the text kept when none is picked.
QString sizeText(const CDXShownChoice& shown, const QComboBox* combo, const QString& stored)
{
    const int i = combo->currentIndex();
    // A stored size of 11 points has no place in the list, so unless the user picks another one
    // its text goes back as it was. A pick at position 3 returns "12".
    if (!shown.Touched() || i < 0 || i >= 10)
        return stored;
    return QString::number(kAxisLabelPoints[i]);
}

} // namespace

// --- the coordinate system's page ----------------------------------------------------------

CPropertyCoordinateAxis::CPropertyCoordinateAxis(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(550, 380);
    BuildAxis(0);
    BuildAxis(1);
}

// Everything is a child of the axis's group box, so the rectangles are relative to it and one set
// of coordinates serves both axes. The group box also deletes its children.
void CPropertyCoordinateAxis::BuildAxis(int i)
{
    const AxisKeys& k = kAxisKeys[i];
    Axis& a = m_axis[i];
    a.group = new QGroupBox(Text(k.group), this);
    a.group->setGeometry(i == 0 ? corners(20, 10, 270, 370) : corners(280, 10, 530, 370));
    QWidget* g = a.group;
    a.show = CheckBox(g, k.show, corners(10, 20, 82, 50));
    // Top edges of the label rows. The boxes below repeat these numbers in their own rectangles,
    // so moving a row means changing both. Side and distance share the last row.
    const int rows[10] = {50, 80, 110, 140, 170, 200, 230, 260, 290, 320};
    for (int r = 0; r < 10; ++r)
        Label(g, k.labels[r], QRect(10, rows[r], 80, 21));
    // The three units stand beside spacing, height and name distance, the fields measured as
    // lengths.
    Label(g, k.units[0], QRect(190, 50, 40, 21));
    Label(g, k.units[1], QRect(190, 80, 40, 21));
    Label(g, k.units[2], QRect(210, 320, 35, 21));
    a.space = DoubleSpinBox(g, corners(90, 50, 180, 71), 0.01, kMaxLength);
    a.height = DoubleSpinBox(g, corners(90, 80, 180, 101), 0, kMaxLength);
    a.increment = DoubleSpinBox(g, corners(90, 110, 180, 131), 0.01, kMaxIncrement);
    a.minor = SpinBox(g, corners(90, 140, 180, 161), 1, kMaxCount);
    a.mode = new QComboBox(g);
    a.mode->setGeometry(corners(90, 170, 230, 191));
    a.position = new QComboBox(g);
    a.position->setGeometry(corners(90, 200, 230, 221));
    a.size = new QComboBox(g);
    a.size->setGeometry(corners(90, 230, 230, 251));
    a.decimals = SpinBox(g, corners(90, 260, 180, 281), 0, kMaxDecimals);
    a.name = new QLineEdit(g);
    a.name->setGeometry(corners(90, 290, 230, 309));
    a.side = new QComboBox(g);
    a.side->setGeometry(corners(90, 320, 150, 341));
    a.distance = DoubleSpinBox(g, corners(150, 320, 200, 341), 0, kMaxLength);

    // Each box is tied to its shown-value object once, here. A new field needs this call, a Show
    // in OnInitDialog and a Take or Touched test in DoDataExchange.
    Shown& s = m_shown[i];
    s.space.Watch(a.space);
    s.height.Watch(a.height);
    s.increment.Watch(a.increment);
    s.distance.Watch(a.distance);
    s.minor.Watch(a.minor);
    s.decimals.Watch(a.decimals);
    s.mode.Watch(a.mode);
    s.position.Watch(a.position);
    s.size.Watch(a.size);
    s.side.Watch(a.side);
}

void CPropertyCoordinateAxis::OnInitDialog()
{
    struct Fields
    {
        bool show;
        double space, height, increment;
        int minor, mode, position, decimals, side;
        QString size, name;
        double distance;
    };
    // Must follow the order of Fields exactly. Five int members stand in a row there, so two
    // swapped entries would still compile and put, say, the decimals into the position list.
    const Fields f[2] = {{m_bShowX, m_dXTickSpace, m_dXTickHeight, m_dXIncrement, m_nXMinorCount, m_nXLabelMode,
                          m_nXLabelPos, m_nXDecimals, m_nXNameSide, m_strXLabelSize, m_strXName, m_dXNameDist},
                         {m_bShowY, m_dYTickSpace, m_dYTickHeight, m_dYIncrement, m_nYMinorCount, m_nYLabelMode,
                          m_nYLabelPos, m_nYDecimals, m_nYNameSide, m_strYLabelSize, m_strYName, m_dYNameDist}};
    for (int i = 0; i < 2; ++i) {
        const AxisKeys& k = kAxisKeys[i];
        Axis& a = m_axis[i];
        Shown& s = m_shown[i];
        QComboBox* combos[4] = {a.mode, a.position, a.size, a.side};
        // Lists are filled before the Show calls, since an empty combo box has no position to
        // select.
        for (int c = 0; c < 4; ++c)
            fill(combos[c], k.combos[c], kItemCounts[c], 1);
        a.show->setChecked(f[i].show);
        s.space.Show(f[i].space);
        s.height.Show(f[i].height);
        s.increment.Show(f[i].increment);
        s.minor.Show(f[i].minor);
        s.decimals.Show(f[i].decimals);
        s.distance.Show(f[i].distance);
        s.mode.Show(f[i].mode);
        s.position.Show(f[i].position);
        s.side.Show(f[i].side);
        QString size = f[i].size;
        // Goes from text to points to list position: 12 points select position 3, while 11 points
        // give -1.
        s.size.Show(DXAxisLabelSizeIndex(CHFontStringToPoint(size)));
        a.name->setText(f[i].name);
    }
}

// The check box and the name show their members in full, so they are copied back unconditionally.
// The other fields pass through Shown and may leave the member as it is.
void CPropertyCoordinateAxis::DoDataExchange()
{
    for (int i = 0; i < 2; ++i) {
        const Axis& a = m_axis[i];
        const Shown& s = m_shown[i];
        const bool x = i == 0;
        (x ? m_bShowX : m_bShowY) = a.show->isChecked();
        s.space.Take(x ? m_dXTickSpace : m_dYTickSpace);
        s.height.Take(x ? m_dXTickHeight : m_dYTickHeight);
        s.increment.Take(x ? m_dXIncrement : m_dYIncrement);
        s.minor.Take(x ? m_nXMinorCount : m_nYMinorCount);
        s.decimals.Take(x ? m_nXDecimals : m_nYDecimals);
        s.distance.Take(x ? m_dXNameDist : m_dYNameDist);
        // The stored value is the list position, counted from 0 although the item keys start at 1.
        // Skipping an untouched box keeps a stored number the list has no entry for.
        if (s.mode.Touched())
            (x ? m_nXLabelMode : m_nYLabelMode) = a.mode->currentIndex();
        if (s.position.Touched())
            (x ? m_nXLabelPos : m_nYLabelPos) = a.position->currentIndex();
        if (s.side.Touched())
            (x ? m_nXNameSide : m_nYNameSide) = a.side->currentIndex();
        QString& size = x ? m_strXLabelSize : m_strYLabelSize;
        size = sizeText(s.size, a.size, size);
        (x ? m_strXName : m_strYName) = a.name->text();
    }
}

// --- the number axis's page ------------------------------------------------------------

CPropertyBasicCoordinateAxis::CPropertyBasicCoordinateAxis(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    // The lists of this page are filled once, here, with keys counted from 0; OnInitDialog then
    // just selects an item.
    resize(489, 336);
    setWindowTitle(Text("CPropertyBasicCoordinateAxisTitle"));
    m_pOriginAtTop = CheckBox(this, "CPropertyBasicCoordinateAxisCheckBox", QRect(40, 20, 90, 17));
    m_pShowOriginTick = CheckBox(this, "CPropertyBasicCoordinateAxisCheckBox_2", QRect(140, 20, 103, 17));
    m_pOrigin = new QLineEdit(Text("CPropertyBasicCoordinateAxisLineEdit"), this);
    m_pOrigin->setGeometry(120, 50, 71, 20);
    Label(this, "CPropertyBasicCoordinateAxisLabel", QRect(40, 50, 61, 21), m_pOrigin);
    m_pInterval = DoubleSpinBox(this, QRect(120, 80, 71, 22), 0.01, kMaxLength);
    Label(this, "CPropertyBasicCoordinateAxisLabel_2", QRect(40, 80, 61, 21), m_pInterval);
    m_pHeight = DoubleSpinBox(this, QRect(120, 110, 71, 22), 0, kMaxLength);
    Label(this, "CPropertyBasicCoordinateAxisLabel_3", QRect(40, 110, 61, 21), m_pHeight);
    // Negative increments are accepted on this page, whereas the coordinate system's page starts
    // at 0.01.
    m_pIncrement = DoubleSpinBox(this, QRect(120, 140, 71, 22), -kMaxIncrement, kMaxIncrement);
    Label(this, "CPropertyBasicCoordinateAxisLabel_4", QRect(40, 140, 61, 21), m_pIncrement);
    m_pMinor = SpinBox(this, QRect(120, 170, 71, 22), 1, kMaxCount);
    Label(this, "CPropertyBasicCoordinateAxisLabel_5", QRect(40, 170, 65, 21), m_pMinor);
    m_pMode = new QComboBox(this);
    m_pMode->setGeometry(120, 200, 141, 22);
    fill(m_pMode, "CPropertyBasicCoordinateAxisComboBox_text_", 3, 0);
    Label(this, "CPropertyBasicCoordinateAxisLabel_6", QRect(40, 200, 78, 22), m_pMode);
    m_pPosition = new QComboBox(this);
    m_pPosition->setGeometry(120, 230, 141, 22);
    fill(m_pPosition, "CPropertyBasicCoordinateAxisComboBox_2_text_", 2, 0);
    Label(this, "CPropertyBasicCoordinateAxisLabel_7", QRect(40, 230, 78, 22), m_pPosition);
    m_pFontSize = new QComboBox(this);
    m_pFontSize->setGeometry(120, 260, 141, 22);
    fill(m_pFontSize, "CPropertyBasicCoordinateAxisComboBox_3_text_", 10, 0);
    // The points travel along as item data, but sizeText goes by position, so the items must stay
    // in the order of the table.
    for (int i = 0; i < 10; ++i)
        m_pFontSize->setItemData(i, kAxisLabelPoints[i]);
    Label(this, "CPropertyBasicCoordinateAxisLabel_8", QRect(40, 260, 78, 22), m_pFontSize);
    m_pDecimals = SpinBox(this, QRect(120, 290, 71, 22), 0, kMaxDecimals);
    Label(this, "CPropertyBasicCoordinateAxisLabel_9", QRect(40, 290, 65, 21), m_pDecimals);

    m_shownInterval.Watch(m_pInterval);
    m_shownHeight.Watch(m_pHeight);
    m_shownIncrement.Watch(m_pIncrement);
    m_shownMinor.Watch(m_pMinor);
    m_shownDecimals.Watch(m_pDecimals);
    m_shownMode.Watch(m_pMode);
    m_shownPosition.Watch(m_pPosition);
    m_shownFontSize.Watch(m_pFontSize);
}

CPropertyBasicCoordinateAxis::~CPropertyBasicCoordinateAxis() = default;

void CPropertyBasicCoordinateAxis::OnInitDialog()
{
    m_pOriginAtTop->setChecked(m_bOriginAtTop != 0);
    m_pShowOriginTick->setChecked(m_bShowOriginTick != 0);
    // Six significant digits are shown: 1.23456789 appears as 1.23457. The text is kept so
    // DoDataExchange can tell whether it was edited.
    m_strShownOrigin = QString::number(m_dblOriginValue, 'g', 6);
    m_pOrigin->setText(m_strShownOrigin);
    m_shownInterval.Show(m_dblTickInterval);
    m_shownHeight.Show(m_dblTickHeight);
    m_shownIncrement.Show(m_dblTickIncrement);
    m_shownMinor.Show(m_wMinorTickCount);
    m_shownMode.Show(m_nLabelMode);
    m_shownPosition.Show(m_nLabelPosition);
    // A copy is passed on, so the member keeps its text whatever the call does with its argument.
    QString size = m_strLabelFontSize;
    m_shownFontSize.Show(DXAxisLabelSizeIndex(CHFontStringToPoint(size)));
    m_shownDecimals.Show(m_nDecimals);
    initDefValidate(m_pOrigin, DXValidator::Real);
}

void CPropertyBasicCoordinateAxis::DoDataExchange()
{
    // Flags go back as 0 or 1; another nonzero value loaded before is stored as 1.
    m_bOriginAtTop = m_pOriginAtTop->isChecked() ? 1 : 0;
    m_bShowOriginTick = m_pShowOriginTick->isChecked() ? 1 : 0;
    // The origin went out with 6 digits: unchanged, it goes back whole.
    if (m_pOrigin->text() != m_strShownOrigin)
        m_dblOriginValue = DXFieldValue(m_pOrigin);
    m_shownInterval.Take(m_dblTickInterval);
    m_shownHeight.Take(m_dblTickHeight);
    m_shownIncrement.Take(m_dblTickIncrement);
    m_shownMinor.Take(m_wMinorTickCount);
    m_shownDecimals.Take(m_nDecimals);
    // Mode and position start at -1, and stay so when the user picks nothing.
    if (m_shownMode.Touched())
        m_nLabelMode = m_pMode->currentIndex();
    if (m_shownPosition.Touched())
        m_nLabelPosition = m_pPosition->currentIndex();
    m_strLabelFontSize = sizeText(m_shownFontSize, m_pFontSize, m_strLabelFontSize);
}
