#include "sweeprows.h"

#include "../../common/toolboxrows.h"

#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"

#include <QtCore/QSet>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Sweep {

namespace {

// --- how the user reaches each id -------------------------------------------

// The CTest families, by the factory family of the class-id table.
QString familyOf(const DXClassIdRow& row)
{
    switch (row.family) {
    case DXClassFamily::Geometry: return QStringLiteral("geometry");
    case DXClassFamily::MathFormula: return QStringLiteral("formula");
    case DXClassFamily::FlowChar: return QStringLiteral("flowchart");
    case DXClassFamily::Arrowex: return QStringLiteral("arrows");
    case DXClassFamily::Physics: return QStringLiteral("physics");
    case DXClassFamily::Chemistry: return QStringLiteral("chemistry");
    case DXClassFamily::Art: return QStringLiteral("art");
    case DXClassFamily::Active: return QStringLiteral("active");
    case DXClassFamily::Legacy:
    case DXClassFamily::Table:
    case DXClassFamily::Expression: return QStringLiteral("table");
    }
    return QString();
}

// Ids that commands of the form and the main window arm as the toolbox
// does (text boxes, graph box, header box, chart, hot point, label).
const int kArmingCommandIds[] = {987, 988, 989, 990, 993, 995, 997, 998};
// Ids a command of its own makes: grouping, the net of a solid, the table,
// the transfer arrow, pinyin, the picks and the picture from a file.
const int kCommandIds[] = {999, 860, 861, 862, 863, 864, 865, 9700, 4602, 1351, 1352, 1353, 991, 992, 994};

// The parents the user draws and selects for a construction whose derive
// row takes the multi-selection (or a rule on the selection), by toolbox id;
// the first is selected first. Rows whose parent value is a class id take
// one object of that id.
struct Parents
{
    int id;
    QVector<int> parents;
};
const Parents kParents[] = {
    {303, {120, 120}}, {304, {120, 120}}, {305, {120, 120}}, {307, {120, 120, 120}}, {316, {120, 120, 120}},
    {412, {120, 120, 120}}, {320, {130}}, {321, {130}}, {322, {130}}, {323, {130, 130}}, {314, {130, 130}},
    {315, {130, 130}}, {317, {130, 130}}, {343, {130, 130}}, {611, {130, 130}}, {330, {130, 130}},
    {332, {130, 130}}, {333, {130, 130}}, {334, {130, 130}}, {336, {130, 130}}, {509, {121, 121}},
    {510, {121, 121}}, {511, {121, 121}}, {311, {130, 120}}, {312, {130, 120}}, {331, {130, 121}},
    {507, {121, 120}}, {513, {121, 120}}, {508, {121, 130}}, {610, {120, 130}}, {612, {110, 130}},
    {605, {101}}, {606, {101}}, {900, {121, 121}}, {901, {121, 121}}, {902, {130, 151}}, {988, {100}},
    {998, {100}},
    // Two grounds joined by an arc: drawn on them, with no links kept.
    {3114, {3104, 3104}},
};

// Simulated objects stand in the frame their world belongs to.
int frameOf(int id)
{
    if ((id >= 6012 && id <= 6033) || id == 6061 || id == 6062)
        return 6000;
    if ((id >= 6034 && id <= 6035) || (id >= 6041 && id <= 6060))
        return 6040;
    if (id >= 8011 && id <= 8020)
        return 8010;
    return 0;
}

constexpr int kGroup = 999;
constexpr int kTianZi = 5600, kMiZi = 5601; // the writing grids
constexpr int kGroundJoin = 3114; // made on two selected grounds, no derive row
constexpr int kTableRow = 9700;
constexpr int kLoadGroup = 996;
constexpr int kFirstRing = 4900, kLastRing = 4907; // rings and benzene rings

// --- what the sweep leaves out, and the faults it expects -------------------

enum class NoteKind { Excluded, Known };
struct Note
{
    int first, last;
    unsigned steps;
    NoteKind kind;
    const char* why;
    const char* match; // Known: text the failure must contain
};

// clang-format off
const Note kNotes[] = {
    // The extending and cutting tools rewrite their parent lines and go.
    {330, 333, AllSteps & ~Create, NoteKind::Excluded, "it rewrites its parent lines and removes itself: nothing of its class stays", ""},
    // A table's pages open through the table commands.
    {9700, 9700, Pages | PageEdits, NoteKind::Excluded, "a table row's pages open through the table commands, not the object's", ""},
    // Objects that leave a step out.
    {161, 161, Resize, NoteKind::Excluded, "the points of a finished free-hand curve cannot be dragged", ""},
    {987, 987, Resize, NoteKind::Excluded, "a floating text has no size handles", ""},
    {989, 989, Resize, NoteKind::Excluded, "a floating text has no size handles", ""},
    {998, 998, Resize, NoteKind::Excluded, "a label has no size handles", ""},
    {774, 775, PageEdits, NoteKind::Excluded, "the parabola drawn by the mouse only shows its equation", ""},
    {991, 991, PageEdits, NoteKind::Excluded, "a picked line stores no arrow record: its arrow page changes nothing kept", ""},
    // A click never hits a picked point or line: only the pick selects it.
    {991, 992, Move | Resize | Turn | Group | DeleteUndo, NoteKind::Excluded, "a click never hits it; it is selected only when picked", ""},
    // Confirming the cannon's page fires a ball: every OK adds an object.
    {6030, 6030, Pages | PageEdits, NoteKind::Excluded, "confirming the cannon's page fires a cannon ball, a new object each time", ""},
    // Frames that take their size from their text have no size handles.
    {4600, 4601, Resize, NoteKind::Excluded, "an equation frame takes its size from its text: no size handles", ""},
};

// Faults the sweep found outside the areas being mended elsewhere, too large
// to mend here or against a rule of the design; described in the closing
// notes of the sweep, by id.
struct Described
{
    std::vector<int> ids;
    unsigned steps;
    const char* why;
    const char* match;
};
// (None at present: the ground join's resize, which snaps its end onto a
// ground and joins them, is no undo step now, as grouping is not.)
const std::vector<Described> kDescribed;
// clang-format on

// Pages whose changes the record does not keep, by the file form.
struct Unkept
{
    int first, last;
    const char* keys;
    const char* why;
};
const Unkept kUnkept[] = {
    {121, 122, "LINE2,FILL2", "a circle keeps its complementary arc's line only with an arc or a radius line, its fill never"},
    {180, 180, "LINE2,FILL2", "a circle keeps its complementary arc's line only with an arc or a radius line, its fill never"},
    {181, 181, "FILL2", "an elliptic arc keeps no complementary fill"},
    {302, 305, "LINE2,FILL2", "a circle keeps its complementary arc's line only with an arc or a radius line, its fill never"},
    {407, 408, "LINE2,FILL2", "a circle keeps its complementary arc's line only with an arc or a radius line, its fill never"},
    {505, 506, "LINE2,FILL2", "a circle keeps its complementary arc's line only with an arc or a radius line, its fill never"},
    {601, 602, "LINE2,FILL2", "a circle keeps its complementary arc's line only with an arc or a radius line, its fill never"},
    {8011, 8011, "AMMETER", "a meter keeps neither its value nor its range in the file: they come from the circuit's solve"},
    {8012, 8012, "VOLTMETER", "a meter keeps neither its value nor its range in the file: they come from the circuit's solve"},
};

// What the user types into the creation dialog of a curve given by its
// expression: its page refuses an empty one.
struct Typed
{
    int id;
    const char* fields; // comma-separated, in the page's order
};
const Typed kTyped[] = {{761, "1+x*x/4"}, {762, "1+w/4"}, {763, "t,t*t/4"}};

// Objects that draw nothing while they are not selected, and why.
struct Undrawn
{
    int id;
    const char* why;
};
const Undrawn kUndrawn[] = {
    {992, "a picked point shows its marker only while selected"},
    {991, "a picked line has no pen until its line style is changed"},
    {999, "a group draws its members; its own frame only while selected"},
};

// The title keys of the property pages each object offers, by id range (a
// later range replaces an earlier one); keys without their "IDS_PROPERTY_"
// prefix, "-" for an object that offers no dialog. The pages that depend on
// the object's state are given for the object as the sweep makes it
// (constructions are derived children and do not turn; simulated objects
// stand in their frames and have their items).
struct PageList
{
    int first, last;
    const char* keys;
};
#define LFR "TITLE_LINE,TITLE_FILL,TITLE_ROTATE"
#define LF "TITLE_LINE,TITLE_FILL"
#define CIRCLE_PAGES "TITLE_LINE,TITLE_FILL,ARC_CIRCLE,ARC_RADIUS,LINE2,FILL2"
#define VESSEL "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,LIQUID,TITLE_ROTATE"
const PageList kPages[] = {
    // Basic shapes, block arrows, outline shapes and flow charts.
    {100, 101, LF ",TITLE_USERDEFINE,TITLE_ROTATE"},
    {102, 107, LFR},
    {108, 109, "GRID," LFR},
    {110, 114, LF ",TITLE_USERDEFINE,TITLE_ROTATE"},
    {115, 115, LF ",TITLE_USERDEFINE"},
    {116, 116, LFR},
    {120, 120, "TYPE," LF},
    {121, 121, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {122, 122, CIRCLE_PAGES ",TITLE_ROTATE"},
    {130, 130, "TITLE_LINE,TITLE_ARROW,TITLE_USERDEFINE"},
    {131, 131, "TITLE_LINE,TITLE_USERDEFINE"},
    {132, 132, "TYPE," LF},
    {133, 133, "TITLE_LINE,TITLE_ARROW,TITLE_USERDEFINE"},
    {134, 134, "COORDINATE_AXIS,COORDINATE_AXIS_LINE,TITLE_ARROW"},
    {140, 141, LFR},
    {150, 161, "TITLE_LINE"},
    {170, 172, "TITLE_LINE,ENDLINE,TITLE_FILL"},
    {180, 180, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {181, 181, CIRCLE_PAGES ",TITLE_ROTATE"},
    {2601, 2685, LFR},
    {2700, 2806, LFR},
    // Constructions: their base's pages as a derived child.
    {301, 301, "TITLE_LINE,TITLE_ARROW"},
    {302, 302, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {303, 303, "TITLE_LINE,TITLE_ARROW"},
    {304, 304, CIRCLE_PAGES ",TITLE_ROTATE"},
    {305, 305, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {307, 307, LF},
    {308, 309, "TYPE," LF},
    {310, 312, "TITLE_LINE,TITLE_ARROW"},
    {313, 313, "TITLE_LINE"},
    {314, 315, "TYPE," LF},
    {316, 316, LF},
    {317, 317, "TYPE," LF},
    {320, 322, "TITLE_LINE,ENDLINE,TITLE_FILL"},
    {323, 325, LF},
    {334, 334, "TITLE_LINE"},
    {336, 336, "TITLE_LINE,TITLE_ARROW,TITLE_USERDEFINE"},
    {340, 343, "TITLE_LINE,TITLE_ARROW"},
    {401, 401, "TITLE_LINE"},
    {402, 405, "TITLE_LINE,TITLE_ARROW"},
    {406, 406, "TITLE_LINE"},
    {407, 408, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {409, 410, LF},
    {412, 412, "TITLE_LINE"},
    {501, 501, "TYPE," LF},
    {502, 504, "TITLE_LINE,TITLE_ARROW"},
    {505, 506, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {507, 507, "TITLE_LINE"},
    {508, 509, "TYPE," LF},
    {510, 511, "TITLE_LINE"},
    {512, 513, "TITLE_LINE,TITLE_ARROW"},
    {601, 602, CIRCLE_PAGES ",TITLE_USERDEFINE"},
    {605, 606, LF},
    {610, 610, "TYPE," LF},
    {611, 611, "TITLE_LINE,TITLE_ARROW"},
    {612, 612, LF},
    // Analytic geometry.
    {700, 700, "COORDINATE_AXIS,COORDINATE_AXIS_LINE,COORDAXIS_FONT,XAXIS_GRID,YAXIS_GRID,XAXIS_SMALLGRID,"
               "YAXIS_SMALLGRID,BACKGROUND"},
    {701, 701, "COORDINATE,TITLE_FILL"},
    {702, 763, "EQUATION,TITLE_LINE"},
    {771, 771, "COORDINATE"},
    {772, 775, "EQUATION"},
    {776, 777, LF},
    // Solids.
    {800, 801, "TITLE_LINE,HIDDENLINE,FRONTSIDE,BACKSIDE,TOPSIDE,BOTTOMSIDE,LEFTSIDE,RIGHTSIDE,TITLE_ROTATE"},
    {812, 812, "TITLE_LINE,HIDDENLINE,SIDE,TOPSIDE,BOTTOMSIDE"},
    {821, 821, "TITLE_LINE,HIDDENLINE,SIDE,BOTTOMSIDE,TITLE_ROTATE"},
    {822, 822, "TITLE_LINE,HIDDENLINE,BOTTOMSIDE,SIDE,TITLE_ROTATE"},
    {824, 824, "TITLE_LINE,HIDDENLINE,SIDE,TOPSIDE,BOTTOMSIDE"},
    {830, 830, "TITLE_LINE,HIDDENLINE,SIDE,TOPSIDE,BOTTOMSIDE,TITLE_ROTATE"},
    {831, 831, "TITLE_LINE,HIDDENLINE,SIDE,BOTTOMSIDE,TITLE_ROTATE"},
    {832, 832, "TITLE_LINE,HIDDENLINE,SIDE,TOPSIDE,BOTTOMSIDE,TITLE_ROTATE"},
    {840, 840, LF},
    {841, 841, "TITLE_LINE,HIDDENLINE,SPHERE_FACE,BOTTOMSIDE,TITLE_ROTATE"},
    {851, 851, LFR},
    {852, 852, "TITLE_LINE,LINE_PLANE_INTERSECT,FILL_PLANE1,FILL_PLANE2"},
    {860, 865, LF},
    // Fills, frames, picture, chart, picks, group.
    {900, 902, LF},
    {987, 987, LFR},
    {988, 988, "TYPE," LF},
    {989, 989, LFR},
    {990, 990, LF},
    {991, 991, "TITLE_LINE,TITLE_ARROW"},
    {992, 992, "TYPE," LF},
    {993, 993, LF ",HEADERFOOTER"},
    {994, 994, LFR},
    {995, 995, "TYPE,DATA,TITLEANDAXIS,BACKGROUND,FRAME,DRAW_BACKGROUND,DRAW_FRAME,XGRID1,XGRID2,YGRID1,YGRID2"},
    {997, 999, LF},
    // Formulas: only the pinyin frame has a dialog.
    {1000, 1999, "-"},
    {1353, 1353, "PINYIN_LINE"},
    // Physics symbols.
    {3001, 3014, "TITLE_LINE"},
    {3030, 3031, "TITLE_LINE,TITLE_ROTATE"},
    {3101, 3103, "TITLE_LINE"},
    {3104, 3104, "FLOOR,SHADOW"},
    {3105, 3105, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_USERDEFINE,TITLE_ROTATE"},
    {3106, 3106, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_USERDEFINE"},
    {3107, 3107, "COACH_LINE,WHEEL_LINE,COACH_FILL,WHEEL_FILL,TITLE_ROTATE"},
    {3108, 3109, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE"},
    {3110, 3112, LFR},
    {3113, 3114, "FLOOR,SHADOW,TITLE_USERDEFINE"},
    {3115, 3115, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE"},
    {3116, 3116, "TITLE_LINE"},
    {3120, 3120, "TITLE_LINE,TITLE_ARROW"},
    {3121, 3122, "TITLE_LINE,TITLE_AUXLINE,TITLE_ARROW"},
    {3123, 3123, "TITLE_LINE,TITLE_ARROW"},
    {3130, 3134, LF},
    {3135, 3139, LFR},
    {3140, 3141, LF},
    {3142, 3142, LFR},
    {3201, 3204, "TYPE," LF ",LIQUID_LINE,LIQUID_FILL1,LIQUID_FILL2,LIQUID_FILL3,TITLE_ROTATE"},
    {3301, 3301, LF},
    {3302, 3303, LFR},
    {3304, 3305, "FLOOR,CENTERLINE,TITLE_ROTATE"},
    {3306, 3307, LFR},
    {3310, 3310, "TITLE_ROTATE"},
    {3311, 3312, "TITLE_ROTATE,REFRAC_SUR"},
    {3313, 3314, "TITLE_LINE"},
    {3401, 3401, "TITLE_LINE,USER_DEFINE"},
    {3402, 3402, LFR},
    {3501, 3518, "TYPE,TITLE_LINE"},
    {3506, 3506, "TITLE_LINE,TITLE_ROTATE"},
    {3511, 3512, "TITLE_LINE,TITLE_ROTATE"},
    {3515, 3517, "TITLE_LINE,TITLE_ROTATE"},
    {3519, 3520, LFR},
    {3521, 3522, "TITLE_LINE"},
    {3591, 3595, "TYPE,TITLE_LINE"},
    {3596, 3596, "LINEATION,SCALE,TITLE_FILL,USER_DEFINE"},
    {3597, 3597, "SCALE,TITLE_LINE,METERARC_ARROWLINE,METERARC_ARROWHEAD"},
    {3601, 3606, "TYPE,TITLE_LINE,TITLE_ARROW,TITLE_ROTATE"},
    {3607, 3610, "TITLE_LINE,TITLE_ROTATE"},
    {3611, 3613, "TYPE,CIRCLELINE,INNERLINE,TITLE_FILL"},
    {3620, 3624, "TYPE,FRONTLINE,BACKLINE"},
    {3631, 3632, "TYPE,MAGNETICFIELD_LINE,CIRCLE_LINE,TITLE_FILL"},
    {3700, 3789, LF},
    {3901, 3902, LFR},
    // Chemistry.
    {2900, 2900, "ELECTRON_FORMULA"},
    {2901, 2901, "-"},
    {4001, 4010, VESSEL},
    {4002, 4006, VESSEL ",USER_DEFINE,PLUG,RATIO"},
    {4007, 4007, VESSEL ",USER_DEFINE,PLUG"},
    {4101, 4101, VESSEL ",USER_DEFINE,PLUG"},
    {4102, 4103, VESSEL ",PIPEHOSE"},
    {4104, 4105, VESSEL ",CTRL"},
    {4106, 4106, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE,PLUG,STUFF,USER_DEFINE"},
    {4107, 4107, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND"},
    {4108, 4108, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE,USER_DEFINE,PLUG"},
    {4109, 4109, "CONTOUR_LINE,BACKGROUND,PLUG,TITLE_ROTATE"},
    {4110, 4112, "CONTOUR_LINE,BACKGROUND,RUBBER,USER_COM_DEFINE,USER_SIZE_DEFINE"},
    {4113, 4113, VESSEL ",USER_DEFINE,PLUG"},
    {4201, 4202, VESSEL},
    {4203, 4204, VESSEL ",USER_DEFINE,PLUG,HEAD"},
    {4301, 4301, "CONTOUR_LINE,IRONBAR,IRONBASE"},
    {4302, 4302, VESSEL ",ROPE,ROPE_FILL"},
    {4303, 4303, VESSEL},
    {4304, 4304, VESSEL ",PLUG,SOLID,USER_COM_DEFINE"},
    {4305, 4305, "CONTOUR_LINE,BACKGROUND,STREAMPIPE,PLUG,USER_DEFINE,TITLE_ROTATE"},
    {4306, 4306, "CONTOUR_LINE,BACKGROUND,LIQUID,SCALE"},
    {4307, 4307, "CONTOUR_LINE,BACKGROUND,TITLE_ROTATE,IRONPIN"},
    {4308, 4308, "CONTOUR_LINE,BACKGROUND,TITLE_ROTATE,IRONPIN,ASBESTINENET,USER_DEFINE"},
    {4309, 4310, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE"},
    {4311, 4311, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND"},
    {4312, 4312, "CONTOUR_LINE,FIRE2,FIRE3,FIRE4,TITLE_ROTATE"},
    {4313, 4313, "CONTOUR_LINE,FIRE0,FIRE1,FIRE2,FIRE3,FIRE4,TITLE_ROTATE"},
    {4314, 4314, "CONTOUR_LINE,BACKGROUND,TITLE_ROTATE"},
    {4315, 4315, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE"},
    {4401, 4405, "CONTOUR_LINE,BACKGROUND,TITLE_ROTATE"},
    {4403, 4403, "CONTOUR_LINE,EFFECT_LINE,BACKGROUND,TITLE_ROTATE"},
    {4501, 4501, "ELEMENT,ELECTRON,ELEMENT_FONT,ELECTRON_FONT,CONNER_FONT,ELEMENT_DEFINE"},
    {4600, 4600, LFR},
    {4601, 4601, LF},
    {4602, 4602, "BASIC,TITLE_LINE"},
    {4700, 4716, "PAIBAN,FONT"},
    {4800, 4810, "CHEMISTRY_BOND"},
    // Rings and whole sets turn into groups.
    {4900, 4907, LF},
    {4910, 4910, LFR},
    {5001, 5038, LF},
    // Writing grids.
    {5600, 5601, "TIANZIFRAME,FRAME_LINE,INNER_LINE,TITLE_FILL,FONT"},
    {45500, 45501, "TIANZIFRAME,FRAME_LINE,INNER_LINE,TITLE_FILL,FONT"},
    // Simulation frames and their objects.
    {6000, 6003, LF},
    {6012, 6012, "PHICS_WORLD,PHICS_ACTIVE_WORLD"},
    {6017, 6019, "PHICS_WORLD"},
    {6020, 6020, "TITLE_LINE"},
    {6021, 6021, "TITLE_USERDEFINE,PHICS_WORLD"},
    // The blocks' motion page exchanges nothing (as designed for the simulated
    // bodies); the family leaves it out, as its own tests say.
    {6022, 6023, "PHICS_WORLD"},
    {6024, 6024, "PHICS_WORLD,PHICS_ACTIVE_WORLD"},
    {6025, 6029, "PHICS_WORLD"},
    {6030, 6030, "PHICS_ARTILLERY_WORLD"},
    {6031, 6031, "PHICS_WORLD,PHICS_ACTIVE_WORLD"},
    {6032, 6032, "TITLE_LINE,TITLE_ARROW,TITLE_USERDEFINE"},
    {6033, 6033, "PHICS_WORLD"},
    {6034, 6035, LF ",TITLE_USERDEFINE,TITLE_ROTATE,REFRAC_SUR"},
    {6040, 6041, LF},
    {6042, 6043, LF ",TITLE_USERDEFINE,TITLE_ROTATE,REFRAC_SUR"},
    {6044, 6044, "TITLE_LINE"},
    {6061, 6062, "PHICS_WORLD"},
    {8010, 8010, LF},
    {8011, 8011, "TITLE_LINE,AMMETER"},
    {8012, 8012, "TITLE_LINE,VOLTMETER"},
    {8013, 8014, "TITLE_LINE,RESISTANCE"},
    {8015, 8016, "TITLE_LINE,TITLE_ARROW,TITLE_USERDEFINE"},
    {8017, 8017, "TITLE_LINE,RESISTANCE"},
    {8018, 8020, "TITLE_LINE"},
};
#undef LFR
#undef LF
#undef CIRCLE_PAGES
#undef VESSEL

} // namespace

QString stepName(Step step)
{
    switch (step) {
    case Create: return QStringLiteral("create");
    case Pages: return QStringLiteral("pages");
    case PageEdits: return QStringLiteral("page edits");
    case Move: return QStringLiteral("move");
    case Resize: return QStringLiteral("resize");
    case Turn: return QStringLiteral("turn");
    case Group: return QStringLiteral("group");
    case CopyPaste: return QStringLiteral("copy and paste");
    case CutPaste: return QStringLiteral("cut and paste");
    case DeleteUndo: return QStringLiteral("delete and undo");
    case Files: return QStringLiteral("files");
    case AllSteps: break;
    }
    return QString();
}

int Row::index(Step step) const
{
    int i = 0;
    while ((1u << i) != unsigned(step) && i < 11)
        ++i;
    return i;
}

QString Row::name() const
{
    const QString cls = QString::fromLatin1(table ? table->className : "");
    return QStringLiteral("%1 %2").arg(id).arg(cls.startsWith(QLatin1String("CDrawObject_")) ? cls.mid(12) : cls);
}

QStringList families()
{
    return {QStringLiteral("geometry"), QStringLiteral("formula"),   QStringLiteral("flowchart"),
            QStringLiteral("arrows"),   QStringLiteral("physics"),   QStringLiteral("chemistry"),
            QStringLiteral("art"),      QStringLiteral("active"),    QStringLiteral("table")};
}

QVector<Row> rowsOf(const QString& family, const QVector<int>& deriveBar)
{
    QSet<int> toolbox;
    for (const ToolBoxRow& item : toolBoxRows())
        if (item.handler == QLatin1String("Draw"))
            toolbox.insert(item.id);
    const QSet<int> bar(deriveBar.begin(), deriveBar.end());
    const QSet<int> commands(std::begin(kCommandIds), std::end(kCommandIds));
    const QSet<int> arming(std::begin(kArmingCommandIds), std::end(kArmingCommandIds));

    int count = 0;
    const DXClassIdRow* table = DXClassIdRows(count);
    QVector<Row> rows;
    for (int i = 0; i < count; ++i) {
        Row row;
        row.id = table[i].id;
        row.table = &table[i];
        row.family = familyOf(table[i]);
        if (!family.isEmpty() && row.family != family)
            continue;
        long parent = 0;
        char flag = 0;
        const bool derived = GetDeriveClassInfo(row.id, parent, flag);
        // A bar button of an id without a derive row is never enabled.
        const bool offered = toolbox.contains(row.id) || arming.contains(row.id) || (bar.contains(row.id) && derived);
        row.result = table[i].answeredId;
        // A whole set and a ring give way to the group of what they hold.
        if (DXIsKindOfClass(row.id, kLoadGroup) || (row.id >= kFirstRing && row.id <= kLastRing))
            row.result = kGroup;
        if (commands.contains(row.id)) {
            row.making = Making::Command;
            for (const Parents& p : kParents)
                if (p.id == row.id)
                    row.parents = p.parents;
        } else if (!offered) {
            row.making = Making::None;
        } else if ((row.id >= 1001 && row.id <= 1999) || (row.id >= 2900 && row.id <= 2998)) {
            row.making = Making::Embedded;
        } else if (derived || row.id == kGroundJoin) {
            row.making = Making::Derived;
            if (parent >= 110)
                row.parents = {int(parent)};
            for (const Parents& p : kParents)
                if (p.id == row.id)
                    row.parents = p.parents;
        } else if (const int frame = frameOf(row.id)) {
            row.making = Making::InFrame;
            row.parents = {frame};
        } else {
            row.making = Making::Drawn;
        }
        if (row.making == Making::None) {
            row.excluded = AllSteps;
            const bool grid = row.id == kTianZi || row.id == kMiZi;
            const QString why = grid ? QStringLiteral("the writing grids are made under their toolbox ids 45500 and 45501, "
                                                      "whose rows take them through the steps")
                : table[i].answeredId != row.id
                ? QStringLiteral("read from files only: it makes the class of %1").arg(table[i].answeredId)
                : QStringLiteral("no toolbox item, derive-bar button or command makes it");
            for (QString& w : row.excludedWhy)
                w = why;
        }
        const bool netOrPick = (row.id >= 860 && row.id <= 865) || row.id == 991 || row.id == 992;
        if ((row.making == Making::Derived && derived) || netOrPick) {
            // The clipboard takes no object derived from others.
            for (Step s : {CopyPaste, CutPaste}) {
                row.excluded |= s;
                row.excludedWhy[row.index(s)] = QStringLiteral("derived from its parents: copy takes no derived object");
            }
        }
        const bool inText = (row.id >= 1001 && row.id <= 1999) || (row.id >= 2900 && row.id <= 2998) || row.id == kTableRow;
        if (inText && row.making != Making::None) {
            // An object in a line of text moves with the text: the mouse
            // neither drags nor resizes it with an undo step, and only
            // floating figures join groups.
            for (Step s : {Move, Resize, Turn, Group}) {
                row.excluded |= s;
                row.excludedWhy[row.index(s)] = s == Group ? QStringLiteral("embedded in the text; only floating figures group")
                                                           : QStringLiteral("embedded in the text; it moves with the text, not by a drag");
            }
        }
        for (const Note& note : kNotes) {
            if (row.id < note.first || row.id > note.last)
                continue;
            if (note.kind == NoteKind::Known) {
                row.known.append({note.steps, QString::fromUtf8(note.why), QString::fromUtf8(note.match)});
                continue;
            }
            for (int s = 0; s < 11; ++s) {
                if (!(note.steps & (1u << s)))
                    continue;
                row.excluded |= 1u << s;
                row.excludedWhy[s] = QString::fromUtf8(note.why);
            }
        }
        for (const Described& d : kDescribed)
            if (std::find(d.ids.begin(), d.ids.end(), row.id) != d.ids.end())
                row.known.append({d.steps, QString::fromUtf8(d.why), QString::fromUtf8(d.match)});
        row.leaves = row.id >= 330 && row.id <= 333;
        if (row.id >= 1351 && row.id <= 1353)
            row.unselectedWhy = QStringLiteral("the pinyin commands leave the converted text selected");
        else if (row.id == 4602)
            row.unselectedWhy = QStringLiteral("the transfer command keeps the equation selected");
        for (const Unkept& u : kUnkept) {
            if (row.id < u.first || row.id > u.last)
                continue;
            for (const QString& key : QString::fromLatin1(u.keys).split(QLatin1Char(',')))
                row.unkeptPages << QStringLiteral("IDS_PROPERTY_") + key;
            row.unkeptWhy = QString::fromUtf8(u.why);
        }
        for (const Typed& t : kTyped)
            if (t.id == row.id)
                row.typed = QString::fromLatin1(t.fields).split(QLatin1Char(','));
        for (const Undrawn& u : kUndrawn)
            if (u.id == row.result)
                row.undrawnWhy = QString::fromUtf8(u.why);
        for (const PageList& p : kPages) {
            if (row.id < p.first || row.id > p.last)
                continue;
            row.pagesKnown = true;
            const QString keys = QString::fromLatin1(p.keys);
            row.pages.clear();
            if (keys != QLatin1String("-"))
                for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    row.pages << QStringLiteral("IDS_PROPERTY_") + key;
        }
        rows << row;
    }
    return rows;
}

} // namespace Sweep
