/*
 * Checks the toolbox and context-menu tables in DXUI against expected values written out as test
 * rows, and against what the records refer to: shared rows, texts, form slots and math symbols. A
 * tab leads to its groups and a group to its items, all arrays with separate counts, so the tests
 * walk them by index. initTestCase has to load the resources and texts first, because captions are
 * resolved through HvoDataConfig. Two traits shape many loops: the format and formula tabs share
 * one group array, and some groups end in blank records that still count.
 */
#include "toolboxtables.h"
#include "hvodataconfig.h"
#include "resources/coreuiresources.h"
#include "../formslots.h"
#include "mathsymbols.h"
#include "../../common/toolboxrows.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

namespace {

const QString kImages = QStringLiteral(":/CoreUIRes/images/");

// Turns "517,518" into the list 517, 518. Empty parts are skipped, so an empty string gives an
// empty list, which handlers() reads as "no restriction". A part that is no number would become 0.
QList<int> intList(const QString& text)
{
    QList<int> list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << part.toInt();
    return list;
}

// The tab is a position in subjectTabs and is not range-checked, so callers must pass a valid one.
// The result points into the table itself and is null when the tab has no such group, which
// callers check before using it.
const ToolBoxGroupStruct* findGroup(int tab, int groupId)
{
    const SubjectTabStruct& t = DXUI::subjectTabs[tab];
    for (int i = 0; i < t.groupCount; ++i) {
        if (t.groups[i].id == groupId)
            return &t.groups[i];
    }
    return nullptr;
}

// Id 0 marks a blank record. groups() separately proves that the blank ones sit at the end and
// have no other content.
bool isFilled(const ToolBoxItemStruct& item)
{
    return item.id != 0;
}

} // namespace

class TestToolBoxTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tabs_data();
    void tabs();
    void formatTabSharesFormulaGroups();
    void groups_data();
    void groups();
    void itemRows_data();
    void itemRows();
    void itemsAreTheSharedRows();
    void handlers_data();
    void handlers();
    void symbolRuns_data();
    void symbolRuns();
    void noDuplicateIdWithinSubject_data();
    void noDuplicateIdWithinSubject();
    void contextRows_data();
    void contextRows();
    void textResourceFile();
    void itemTexts_data();
    void itemTexts();
    void everyItemHasItsText();
};

// QtTest calls this before any data function or test, and a failed QVERIFY here skips the rest of
// the run. The resources are registered before the texts are asked for, as the text file is itself
// a resource under ":/CoreUIRes/config".
void TestToolBoxTables::initTestCase()
{
    DravixInitCoreUIResources();
    QVERIFY(HvoDataConfig::iniTexttResource("TextResource_zh_CN.xml"));
    QVERIFY(HvoDataConfig::initConfig());
}

void TestToolBoxTables::tabs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("groupIds");
    QTest::addColumn<int>("actionGroup");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("specialId");

    // Used for both the format and the formula row, since the two tabs list the same groups in the
    // same order.
    const QString formula = "46,47,48,49,410,411,412,413,414,415,416";
    QTest::newRow("format") << 0 << "格式" << "s_format.png" << formula << 1 << false << 9000;
    QTest::newRow("formula") << 1 << "公式" << "s_gongshi.png" << formula << 1 << false << -1;
    QTest::newRow("symbol") << 2 << "符号" << "s_symbol2.png" << "517,518,519,520,521,522" << 1
                            << false << -1;
    QTest::newRow("math") << 3 << "数学" << "s_math.png" << "10,11,12,13,14,15,16,17,18,19,110"
                          << 1 << true << -1;
    QTest::newRow("physics") << 4 << "物理" << "s_phy.png" << "20,21,22,23,24" << 1 << false << -1;
    QTest::newRow("chemistry") << 5 << "化学" << "s_chem.png" << "30,31,32,33" << 1 << false << -1;
    QTest::newRow("chinese") << 6 << "语文" << "s_china2.png" << "623,624" << 1 << false << -1;
    QTest::newRow("more") << 7 << "更多" << "s_more.png" << "725,726" << 2 << false << 9001;
}

void TestToolBoxTables::tabs()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(QString, groupIds);
    QFETCH(int, actionGroup);
    QFETCH(bool, selected);
    QFETCH(int, specialId);

    const SubjectTabStruct& tab = DXUI::subjectTabs[index];
    // The stored index must equal the position in the array, because the other tests use the
    // position alone to name a tab.
    QCOMPARE(tab.index, index);
    QCOMPARE(tab.name, name);
    QCOMPARE(tab.icon, ":/CoreUIRes/images2/subject/" + icon);
    QCOMPARE(tab.actionGroup, actionGroup);
    QCOMPARE(tab.selected, selected);
    QCOMPARE(tab.specialId, specialId);
    QVERIFY(tab.groups);
    // The ids are gathered in table order and compared as a list, so a group that is moved,
    // missing or added fails just as a wrong id does.
    QList<int> ids;
    for (int i = 0; i < tab.groupCount; ++i)
        ids << tab.groups[i].id;
    QCOMPARE(ids, intList(groupIds));
    // Readers pass the name through the texts; no key may equal it.
    QCOMPARE(HvoDataConfig::getTextResource(tab.name), tab.name);
}

void TestToolBoxTables::formatTabSharesFormulaGroups()
{
    // This compares the array pointers, not the contents: an equal copy would fail. handlers()
    // relies on the shared address to count the formula groups once; with a copy their 155 items
    // would be counted twice.
    QCOMPARE(DXUI::subjectTabs[0].groups, DXUI::subjectTabs[1].groups);
    QCOMPARE(DXUI::subjectTabs[0].groupCount, DXUI::subjectTabs[1].groupCount);
}

void TestToolBoxTables::groups_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<QString>("captionKey");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<int>("filled");

    // count is the length of the item array and filled is how many records at its start are in
    // use. They differ only for groups 725 (50 and 31) and 726 (20 and 11). The formula groups are
    // listed under tab 1 alone, as tab 0 points to the same array.
    struct Row { int tab; int id; const char* key; const char* caption; const char* icon; int count; int filled; };
    const Row rows[] = {
        {1, 46, "118", "括号", "ToolBoxFormulaBlanketHua", 30, 30},
        {1, 47, "127", "分式/根式/方框", "ToolBoxFormulaFenshi", 12, 12},
        {1, 48, "1800", "通用算术式", "ToolBoxFormulaArithmeticAdditionTwonumber", 12, 12},
        {1, 49, "20002", "映射框", "ToolBoxFormulaMapFrameTwo", 6, 6},
        {1, 410, "1316", "上下标", "ToolBoxFormulaLabel0Rightup", 15, 15},
        {1, 411, "139", "顶线和底线", "ToolBoxFormulaLineArc", 11, 11},
        {1, 412, "133", "标签箭头", "ToolBoxFormulaArrowRUp", 12, 12},
        {1, 413, "137", "求和符", "ToolBoxFormulaSigma", 5, 5},
        {1, 414, "135", "积分", "ToolBoxFormulaJifen", 20, 20},
        {1, 415, "136", "乘积和集合论", "ToolBoxFormulaChengjiChengji", 20, 20},
        {1, 416, "138", "矩阵", "ToolBoxFormulaJuzhenX2y1", 12, 12},
        {2, 517, "149", "关系符号", "ToolBoxSynbolRelation03", 23, 23},
        {2, 518, "147", "运算符号", "ToolBoxSymbolOperationMenu", 23, 23},
        {2, 519, "9288", "箭头符号", "ToolBoxSymbolArrowMenu", 26, 26},
        {2, 520, "143", "逻辑和集合符号", "ToolBoxSymbolLogicMenu", 22, 22},
        {2, 521, "148", "其他符号", "ToolBoxSymbolOtherMenu", 43, 43},
        {2, 522, "144", "希腊字母", "ToolBoxSymbolGreekMenu", 52, 52},
        {3, 10, "189", "点和线", "ToolBoxGeometryPointLineLine", 31, 31},
        {3, 11, "391", "曲线", "ToolBoxGeometryBasicEllipseArc", 11, 11},
        {3, 12, "110", "三角形", "ToolBoxGeometryBasicTriangle", 16, 16},
        {3, 13, "157", "圆", "ToolBoxGeometryBasicCircle", 15, 15},
        {3, 14, "9286", "多边形", "ToolBoxGeometryBasicRectangle", 28, 28},
        {3, 15, "188", "立体几何图形", "ToolBoxGeometrySolidCubiod", 14, 14},
        {3, 16, "162", "解析几何图形", "ToolBoxGeometryAnalyticCoordinate", 19, 19},
        {3, 17, "380", "标注", "ToolBoxGeometryBasicDimensionHorZ", 9, 9},
        {3, 18, "390", "图形阵列化", "ToolBoxGeometryDrawObjectArrayRectill", 5, 5},
        {3, 19, "9287", "箭头", "ToolBoxGeometryArrowexRight", 26, 26},
        {3, 110, "142", "流程图", "ToolBoxGeometryFlowchartStorageinside", 34, 34},
        {4, 20, "164", "力学/热学", "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringCircle", 38, 38},
        {4, 21, "168", "电学", "ToolBoxPhysicsElectricsElementSource", 42, 42},
        {4, 22, "169", "电磁学", "ToolBoxPhysicsElectromagenticsMagneticFieldIn", 20, 20},
        {4, 23, "166", "光学", "ToolBoxPhysicsOpticsSun", 12, 12},
        {4, 24, "20003", "物理实物图", "ToolBoxPhysicsPracticalityLight", 63, 63},
        {5, 30, "173", "化学器件", "ToolBoxChemistyApparatusChemistryBeaker", 48, 48},
        {5, 31, "196", "方程式与物质结构", "ToolBoxChemistryStructChemistryEquationTransfer", 5, 5},
        {5, 32, "192", "有机化学", "ToolBoxChemistryOrganicBond1", 30, 30},
        {5, 33, "20004", "成套装置图", "ToolBoxChemistryWholesetMakeOxygen", 22, 22},
        {6, 623, "384", "拼音", "ToolBoxSymbolPinyinMenu", 32, 32},
        {6, 624, "20008", "语文", "ToolBoxArtChineseGeomeryFontStroke", 4, 4},
        {7, 725, "88888", "物理实验", "ToolBoxSymbolPinyinMenu", 50, 31},
        {7, 726, "88889", "电路实验", "ToolBoxSymbolPinyinMenu", 20, 11},
    };
    // The row is named after the group id, so one group can be run by itself from the command
    // line. Captions hold Chinese text and are decoded as UTF-8, while image names are plain
    // Latin-1.
    for (const Row& r : rows) {
        QTest::addRow("%d", r.id) << r.tab << r.id << r.key << QString::fromUtf8(r.caption)
                                  << QString::fromLatin1(r.icon) << r.count << r.filled;
    }
}

void TestToolBoxTables::groups()
{
    QFETCH(int, tab);
    QFETCH(int, groupId);
    QFETCH(QString, captionKey);
    QFETCH(QString, caption);
    QFETCH(QString, icon);
    QFETCH(int, itemCount);
    QFETCH(int, filled);

    const ToolBoxGroupStruct* group = findGroup(tab, groupId);
    QVERIFY2(group, "group missing from its tab");
    QCOMPARE(group->idText, captionKey);
    // The group stores only a text key. Comparing the resolved caption as well catches a change in
    // the text file that leaves the table untouched.
    QCOMPARE(HvoDataConfig::getTextResource(group->idText), caption);
    QCOMPARE(group->icon, kImages + icon + ".png");
    QCOMPARE(group->itemCount, itemCount);
    QVERIFY(group->items);

    for (int i = 0; i < group->itemCount; ++i) {
        const ToolBoxItemStruct& item = group->items[i];
        // Names the failing record as group and position, such as "725/31", because blank records
        // have no id to report.
        const QByteArray where = QByteArray::number(groupId) + '/' + QByteArray::number(i);
        // For group 725, positions 0 to 30 must be filled and 31 to 49 blank. A gap in the middle
        // fails on the isFilled check below, and an extra record at the end fails here.
        if (i >= filled) {
            // Trailing records are value-initialised and still counted.
            QVERIFY2(item.id == 0 && item.kind == 0 && item.handlerKind == 0 && item.shortcut == 0,
                     where.constData());
            QVERIFY2(item.idText.isEmpty() && item.icon.isEmpty() && item.handlerName.isEmpty()
                         && item.activeIcon.isEmpty(),
                     where.constData());
            continue;
        }
        QVERIFY2(isFilled(item), where.constData());
        QCOMPARE(item.kind, 3);
        QCOMPARE(item.handlerKind, 2);
        // The text key of an item is its id in decimal, which is what lets everyItemHasItsText
        // look texts up by idText.
        QCOMPARE(item.idText, QString::number(item.id));
        QVERIFY2(item.activeIcon.isEmpty(), where.constData());
        // The 4 is the length of ".png", so the path must hold at least one character of file name
        // between the folder and the suffix.
        QVERIFY2(item.icon.startsWith(kImages) && item.icon.size() > kImages.size() + 4,
                 qPrintable(item.icon));
        // Both spellings are accepted because resource paths are case-sensitive and a few images,
        // such as that of item 3603, really end in ".PNG".
        QVERIFY2(item.icon.endsWith(".png") || item.icon.endsWith(".PNG"), qPrintable(item.icon));
        // Handlers are stored as text, so the compiler cannot notice a renamed slot. An empty
        // target means that the name matches no toolbox slot.
        QVERIFY2(!FormSlots::toolboxTarget(item.handlerName).isEmpty(),
                 qPrintable(item.handlerName + " is no toolbox slot of the form"));
    }
}

// Spot checks of single records, picked for what is unusual about them: order, shortcuts,
// handlers, image names and ids that occur in two subjects. The position counts from 0 within the
// group.
void TestToolBoxTables::itemRows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("shortcut");

    // Table order is kept, ascending or not.
    QTest::newRow("1229 between 1226 and 1227") << 1 << 46 << 22 << 1229 << "ToolBoxFormulaBlanketZheShuZhe.png" << "OnDrawObject" << 0;
    QTest::newRow("1099 last of 46") << 1 << 46 << 29 << 1099 << "ToolBoxFormulaBlanketXiaHuaKuoHao.png" << "OnDrawObject" << 0;
    // The twelve shortcuts.
    QTest::newRow("1202 Ctrl+9") << 1 << 46 << 0 << 1202 << "ToolBoxFormulaBlanketYuan.png" << "OnDrawObject" << 0x04000039;
    // A shortcut is a Qt key code combined with modifier bits. 0x0400005B is Ctrl (0x04000000)
    // with "[" (0x5B), and the next row adds Shift (0x02000000) to give 0x0600005B. A value of 0
    // means no shortcut.
    QTest::newRow("1203 Ctrl+[") << 1 << 46 << 1 << 1203 << "ToolBoxFormulaBlanketFang.png" << "OnDrawObject" << 0x0400005B;
    QTest::newRow("1204 Ctrl+Shift+[") << 1 << 46 << 2 << 1204 << "ToolBoxFormulaBlanketHua.png" << "OnDrawObject" << 0x0600005B;
    QTest::newRow("1206 Ctrl+1") << 1 << 46 << 4 << 1206 << "ToolBoxFormulaBlanketShu.png" << "OnDrawObject" << 0x04000031;
    QTest::newRow("1001 Ctrl+-") << 1 << 47 << 0 << 1001 << "ToolBoxFormulaFenshi.png" << "OnDrawObject" << 0x0400002D;
    QTest::newRow("1101 Ctrl+R") << 1 << 47 << 5 << 1101 << "ToolBoxFormulaGenshi2.png" << "OnDrawObject" << 0x04000052;
    QTest::newRow("1314 Ctrl+U") << 1 << 410 << 0 << 1314 << "ToolBoxFormulaLabel0Rightup.png" << "OnDrawObject" << 0x04000055;
    QTest::newRow("1315 Ctrl+D") << 1 << 410 << 1 << 1315 << "ToolBoxFormulaLabel0Rightdn.png" << "OnDrawObject" << 0x04000044;
    QTest::newRow("1316 Ctrl+K") << 1 << 410 << 2 << 1316 << "ToolBoxFormulaLabel0Rightupdn.png" << "OnDrawObject" << 0x0400004B;
    QTest::newRow("1610 Ctrl+6") << 1 << 411 << 0 << 1610 << "ToolBoxFormulaLineArc.png" << "OnDrawObject" << 0x04000036;
    QTest::newRow("1703 Ctrl+3") << 1 << 416 << 2 << 1703 << "ToolBoxFormulaJuzhenX2y2.png" << "OnDrawObject" << 0x04000033;
    QTest::newRow("130 Ctrl+H") << 3 << 10 << 0 << 130 << "ToolBoxGeometryPointLineLine.png" << "OnDrawObject" << 0x04000048;
    // Handlers other than OnDrawObject.
    QTest::newRow("51498 add pinyin") << 6 << 624 << 0 << 51498 << "ToolBoxArtChineseAutoAddPinyin.png" << "AutoAddPinyin" << 0;
    QTest::newRow("51499 convert pinyin") << 6 << 624 << 1 << 51499 << "ToolBoxArtChineseAutoConvPinyin.png" << "AutoConvPinyin" << 0;
    QTest::newRow("9248 rect array") << 3 << 18 << 0 << 9248 << "ToolBoxGeometryDrawObjectArrayRectill.png" << "DrawObjectArray" << 0;
    QTest::newRow("9252 beyond-line array") << 3 << 18 << 4 << 9252 << "ToolBoxGeometryDrawObjectArrayBeyondLine.png" << "DrawObjectArray" << 0;
    QTest::newRow("9271 transfer") << 5 << 31 << 1 << 9271 << "ToolBoxChemistryStructChemistryTransfer.png" << "OnChemistryTransfer" << 0;
    // Images outside the usual naming.
    QTest::newRow("3603 .PNG") << 4 << 22 << 4 << 3603 << "ToolBoxPhysicsElectromagenticsMagneticFieldUp.PNG" << "OnDrawObject" << 0;
    QTest::newRow("3606 .PNG") << 4 << 22 << 7 << 3606 << "ToolBoxPhysicsElectromagenticsMagneticFieldRight.PNG" << "OnDrawObject" << 0;
    // Items 3310 to 3312 belong to a physics group but use images named for geometry. Item 100 in
    // the math tab has the same image as 3310, so changing that picture changes both.
    QTest::newRow("3310 geometry image") << 4 << 23 << 7 << 3310 << "ToolBoxGeometryBasicRectangle.png" << "OnDrawObject" << 0;
    QTest::newRow("3311 geometry image") << 4 << 23 << 8 << 3311 << "ToolBoxGeometryBasicSquare.png" << "OnDrawObject" << 0;
    QTest::newRow("3312 geometry image") << 4 << 23 << 9 << 3312 << "ToolBoxGeometryBasicTriangle.png" << "OnDrawObject" << 0;
    QTest::newRow("100 rectangle") << 3 << 14 << 0 << 100 << "ToolBoxGeometryBasicRectangle.png" << "OnDrawObject" << 0;
    QTest::newRow("6028 ice") << 7 << 725 << 16 << 6028 << "Ice2.png" << "OnDrawObject" << 0;
    QTest::newRow("6029 grass") << 7 << 725 << 17 << 6029 << "Grass2.png" << "OnDrawObject" << 0;
    QTest::newRow("6032 its own image") << 7 << 725 << 23 << 6032 << "ToolBoxPhysicsActivePressureFloor.png" << "OnDrawObject" << 0;
    // Position 30 is the last filled one of the 31 in group 725; the blank records start right
    // after it.
    QTest::newRow("6044 the last item") << 7 << 725 << 30 << 6044 << "ToolBoxPhysicsActiveOpticsLine.png" << "OnDrawObject" << 0;
    // The same id in two subjects: two records.
    QTest::newRow("3105 physics") << 4 << 20 << 10 << 3105 << "ToolBoxPhysicsMechanicsPhysicsMechanicsBlock.png" << "OnDrawObject" << 0;
    QTest::newRow("3105 chemistry") << 5 << 30 << 47 << 3105 << "ToolBoxPhysicsMechanicsPhysicsMechanicsBlock.png" << "OnDrawObject" << 0;
    QTest::newRow("4306 physics") << 4 << 20 << 35 << 4306 << "ToolBoxPhysicsMechanicsChemistryThermometer.png" << "OnDrawObject" << 0;
    QTest::newRow("4306 chemistry") << 5 << 30 << 32 << 4306 << "ToolBoxChemistyApparatusChemistryThermometer.png" << "OnDrawObject" << 0;
    // Symbols.
    QTest::newRow("37001 first relation") << 2 << 517 << 0 << 37001 << "ToolBoxSynbolRelation01.png" << "InsertMathSymbol" << 0;
    // The omit run starts at position 18 of group 518, so its fifth symbol stands at 18 + 4 = 22,
    // the last position of the group.
    QTest::newRow("37105 operation omit run") << 2 << 518 << 22 << 37105 << "ToolBoxSymbolOperationSymbolOmit05.png" << "InsertMathSymbol" << 0;
    QTest::newRow("37932 last pinyin") << 6 << 623 << 31 << 37932 << "ToolBoxSymbolPinyin32.png" << "InsertMathSymbol" << 0;
}

void TestToolBoxTables::itemRows()
{
    QFETCH(int, tab);
    QFETCH(int, groupId);
    QFETCH(int, position);
    QFETCH(int, id);
    QFETCH(QString, icon);
    QFETCH(QString, handler);
    QFETCH(int, shortcut);

    const ToolBoxGroupStruct* group = findGroup(tab, groupId);
    QVERIFY(group);
    // Checked before the record is read, as the items are a bare array and a shortened group would
    // otherwise be read past its end.
    QVERIFY(position < group->itemCount);
    const ToolBoxItemStruct& item = group->items[position];
    QCOMPARE(item.id, id);
    QCOMPARE(item.icon, kImages + icon);
    QCOMPARE(item.handlerName, handler);
    QCOMPARE(item.shortcut, shortcut);
}

// Compares every group with the rows toolBoxRowsOf gives for its id, position by position. Where
// itemRows samples single records, this covers the whole table, blank records included.
void TestToolBoxTables::itemsAreTheSharedRows()
{
    // The shared rows use short handler names and the tables use slot names. A handler not listed
    // here maps to an empty string and so fails against a filled item; a new kind of handler needs
    // an entry.
    static const QMap<QString, QString> slotOf = {
        {QStringLiteral("Draw"), QStringLiteral("OnDrawObject")},
        {QStringLiteral("Symbol"), QStringLiteral("InsertMathSymbol")},
        {QStringLiteral("Array"), QStringLiteral("DrawObjectArray")},
        {QStringLiteral("AddPinyin"), QStringLiteral("AutoAddPinyin")},
        {QStringLiteral("ConvPinyin"), QStringLiteral("AutoConvPinyin")},
        {QStringLiteral("Transfer"), QStringLiteral("OnChemistryTransfer")},
    };
    // The format tab repeats the formula tab's groups; each group once.
    QSet<int> seen;
    for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
        for (int g = 0; g < tab.groupCount; ++g) {
            const ToolBoxGroupStruct& group = tab.groups[g];
            if (seen.contains(group.id))
                continue;
            seen.insert(group.id);
            const QVector<ToolBoxRow> rows = toolBoxRowsOf(group.id, false);
            // The sizes must agree before the loop, which is bounded by the rows but also indexes
            // the table's items.
            QCOMPARE(group.itemCount, rows.size());
            for (int i = 0; i < rows.size(); ++i) {
                const ToolBoxItemStruct& item = group.items[i];
                const ToolBoxRow& row = rows[i];
                // An Empty row stands for a blank record and keeps its place in the list, so the
                // positions on both sides stay in step.
                if (row.scope == ToolBoxRow::Empty) {
                    QCOMPARE(item.id, 0);
                    QVERIFY(item.handlerName.isEmpty() && item.icon.isEmpty());
                    continue;
                }
                QCOMPARE(item.id, row.id);
                QCOMPARE(item.icon, kImages + row.uiImage);
                QCOMPARE(item.handlerName, slotOf.value(row.handler));
                QCOMPARE(item.shortcut, row.shortcut);
            }
        }
    }
    // Guards against a loop that passes by visiting too little. The tabs contribute 11 formula, 6
    // symbol, 11 math, 5 physics, 4 chemistry, 2 Chinese and 2 further groups, which makes 41.
    QCOMPARE(seen.size(), 41);
}

void TestToolBoxTables::handlers_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("groups");  // where the handler may appear; empty: anywhere
    QTest::addColumn<bool>("exclusive");  // every item of those groups runs it
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("lastId");

    // The six counts add up to 910, the sum of the filled column in groups_data with the formula
    // groups taken once. Adding or removing an item therefore means changing both places.
    QTest::newRow("OnDrawObject") << "OnDrawObject" << 681 << "" << false << 1 << 65535;
    // 221 is the sum of the seven listed groups: 23 + 23 + 26 + 22 + 43 + 52 + 32.
    QTest::newRow("InsertMathSymbol") << "InsertMathSymbol" << 221
                                      << "517,518,519,520,521,522,623" << true << 37001 << 37932;
    QTest::newRow("DrawObjectArray") << "DrawObjectArray" << 5 << "18" << true << 9248 << 9252;
    // Not exclusive: group 31 has five items, and only 9271 runs this handler. The same holds for
    // group 624, where the two pinyin handlers take one item each.
    QTest::newRow("OnChemistryTransfer") << "OnChemistryTransfer" << 1 << "31" << false << 9271 << 9271;
    QTest::newRow("AutoAddPinyin") << "AutoAddPinyin" << 1 << "624" << false << 51498 << 51498;
    QTest::newRow("AutoConvPinyin") << "AutoConvPinyin" << 1 << "624" << false << 51499 << 51499;
}

// Walks all filled items once per handler and checks the relation both ways: the handler appears
// only in its allowed groups and, if exclusive, those groups hold no other handler. The final
// count catches items that silently changed to a different one.
void TestToolBoxTables::handlers()
{
    QFETCH(QString, handler);
    QFETCH(int, count);
    QFETCH(QString, groups);
    QFETCH(bool, exclusive);
    QFETCH(int, firstId);
    QFETCH(int, lastId);

    const QList<int> allowed = intList(groups);
    int found = 0;
    // Groups are told apart by address here, not by id. That works because the format and formula
    // tabs point to the same array.
    QSet<const ToolBoxGroupStruct*> seenTables;
    for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
        for (int g = 0; g < tab.groupCount; ++g) {
            const ToolBoxGroupStruct& group = tab.groups[g];
            if (seenTables.contains(&group))
                continue;  // the format tab repeats the formula groups
            seenTables.insert(&group);
            // An empty list allows every group. The exclusive check below asks the list directly
            // instead, so it has no effect for a handler without listed groups.
            const bool inAllowed = allowed.isEmpty() || allowed.contains(group.id);
            for (int i = 0; i < group.itemCount; ++i) {
                const ToolBoxItemStruct& item = group.items[i];
                if (!isFilled(item))
                    continue;
                if (exclusive && allowed.contains(group.id))
                    QVERIFY2(item.handlerName == handler,
                             qPrintable(QString("%1 in group %2 runs %3").arg(item.id).arg(group.id).arg(item.handlerName)));
                if (item.handlerName != handler)
                    continue;
                QVERIFY2(inAllowed, qPrintable(QString("%1 in group %2").arg(item.id).arg(group.id)));
                QVERIFY2(item.id >= firstId && item.id <= lastId, qPrintable(item.idText));
                ++found;
            }
        }
    }
    QCOMPARE(found, count);
}

// Each run is a stretch of consecutive ids at consecutive positions. Together the runs fill their
// groups: in 518, 18 operation symbols take positions 0 to 17 and 5 omit symbols take 18 to 22.
void TestToolBoxTables::symbolRuns_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("lastId");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("relation") << 2 << 517 << 0 << 37001 << 37023 << "ToolBoxSynbolRelation";
    QTest::newRow("operation") << 2 << 518 << 0 << 37201 << 37218 << "ToolBoxSymbolOperation";
    QTest::newRow("operation omit") << 2 << 518 << 18 << 37101 << 37105 << "ToolBoxSymbolOperationSymbolOmit";
    QTest::newRow("arrow") << 2 << 519 << 0 << 37301 << 37326 << "ToolBoxSymbolArrow";
    QTest::newRow("logic") << 2 << 520 << 0 << 37401 << 37408 << "ToolBoxSymbolLogic";
    QTest::newRow("set") << 2 << 520 << 8 << 37501 << 37514 << "ToolBoxSymbolLogicSymbolSet";
    QTest::newRow("other") << 2 << 521 << 0 << 37601 << 37643 << "ToolBoxSymbolOther";
    QTest::newRow("lower greek") << 2 << 522 << 0 << 37701 << 37726 << "ToolBoxSymbolGreekLowergreek";
    QTest::newRow("capital greek") << 2 << 522 << 26 << 37801 << 37826 << "ToolBoxSymbolGreekCapitalgreek";
    QTest::newRow("pinyin") << 6 << 623 << 0 << 37901 << 37932 << "ToolBoxSymbolPinyin";
}

// The symbol ids are entries of the editor's math-symbol table too.
void TestToolBoxTables::symbolRuns()
{
    QFETCH(int, tab);
    QFETCH(int, groupId);
    QFETCH(int, position);
    QFETCH(int, firstId);
    QFETCH(int, lastId);
    QFETCH(QString, prefix);

    const ToolBoxGroupStruct* group = findGroup(tab, groupId);
    QVERIFY(group);
    // position + lastId - firstId is the index of the run's last item. For the omit run that is 18
    // + 37105 - 37101 = 22, just inside a group of 23.
    QVERIFY(position + lastId - firstId < group->itemCount);
    for (int id = firstId; id <= lastId; ++id) {
        const ToolBoxItemStruct& item = group->items[position + id - firstId];
        QCOMPARE(item.id, id);
        QCOMPARE(item.handlerName, QStringLiteral("InsertMathSymbol"));
        QVERIFY2(FindMathSymbol(unsigned(id)), qPrintable(QString("%1 is no math symbol").arg(id)));
        // Image numbers start again at 01 in each run and have at least two digits, so 37105 in
        // the run from 37101 ends in "05.png" although its position is 22.
        QCOMPARE(item.icon, kImages + prefix + QString::asprintf("%02d.png", id - firstId + 1));
    }
}

void TestToolBoxTables::noDuplicateIdWithinSubject_data()
{
    QTest::addColumn<int>("tab");
    for (int i = 0; i < DXUI::subjectTabCount; ++i)
        QTest::addRow("%d", i) << i;
}

// Ids have to be unique across all groups of one tab, not across tabs: 3105 is in both physics and
// chemistry. The set is new for each row, so tabs do not affect each other.
void TestToolBoxTables::noDuplicateIdWithinSubject()
{
    QFETCH(int, tab);
    const SubjectTabStruct& t = DXUI::subjectTabs[tab];
    QSet<int> ids;
    for (int g = 0; g < t.groupCount; ++g) {
        for (int i = 0; i < t.groups[g].itemCount; ++i) {
            const ToolBoxItemStruct& item = t.groups[g].items[i];
            // Blank records all share id 0, so without this the second one in group 725 would
            // count as a duplicate.
            if (!isFilled(item))
                continue;
            QVERIFY2(!ids.contains(item.id), qPrintable(item.idText + " twice"));
            ids.insert(item.id);
        }
    }
}

void TestToolBoxTables::contextRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("text");

    const QString core = ":/DravixCore/images/";
    // The doubled backslash puts a literal backslash and the letter t into the expected text, not
    // a tab character. The shortcut shown to the user is part of this text.
    QTest::newRow("copy") << 0 << 9013 << core + "MenuEditCopy.png" << "OnCopy" << "复制(&C)\\tCtrl+C";
    QTest::newRow("paste") << 1 << 9015 << core + "MenuEditPaste.png" << "OnPaste" << "粘贴(&P)\\tCtrl+V";
    QTest::newRow("cut") << 2 << 9014 << core + "MenuEditCut.png" << "OnCut" << "剪切(&T)\\tCtrl+X";
    QTest::newRow("delete") << 3 << 9016 << core + "MenuEditDelete.png" << "OnDelete" << "删除\\tDel";
    QTest::newRow("rotate") << 4 << 9243 << core + "ToolBarRotateGraphic.png" << "OnDrawobjectRotate" << "旋转图形";
    // The font action has no image, so its icon must be an empty string and not a path.
    QTest::newRow("font") << 5 << 9038 << QString() << "OnTypesetFont" << "字体(&F)...";
    QTest::newRow("properties") << 6 << 9051 << core + "ToolBarGraphicsProperties.png" << "OnObjectProperty" << "图形属性(&O)...";
}

void TestToolBoxTables::contextRows()
{
    QFETCH(int, row);
    QFETCH(int, id);
    QFETCH(QString, icon);
    QFETCH(QString, handler);
    QFETCH(QString, text);

    const ContextMenuActionStruct& r = DXUI::contextMenuActions[row];
    QCOMPARE(r.id, id);
    QCOMPARE(r.kind, 3);
    QCOMPARE(r.idText, QString::number(id));
    QCOMPARE(r.icon, icon);
    QVERIFY(r.activeIcon.isEmpty());
    QVERIFY(!r.subMenu);
    QCOMPARE(r.subMenuCount, 0);
    // Context actions carry handler kind 1, while toolbox items carry 2.
    QCOMPARE(r.handlerKind, 1);
    QVERIFY(!r.reserved);
    QCOMPARE(r.handlerName, handler);
    // The shortcut field stays 0 even for copy, paste, cut and delete, whose keys appear only in
    // the text.
    QCOMPARE(r.shortcut, 0);
    QCOMPARE(HvoDataConfig::getTextResource(r.idText), text);
    // The parentheses make a signature without parameters, so a slot of the same name that takes
    // an argument does not satisfy this check.
    QVERIFY2(FormSlots::has(handler + "()"), qPrintable(handler));
}

// A repeated key keeps its last text; a repeat with another text would
// silently hide the first.
void TestToolBoxTables::textResourceFile()
{
    // Reads the XML directly, since a lookup by key yields one text and cannot show that a key was
    // repeated.
    QFile file(":/CoreUIRes/config/TextResource_zh_CN.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QString error;
    int line = 0;
    QVERIFY2(doc.setContent(&file, &error, &line), qPrintable(QString("%1 at line %2").arg(error).arg(line)));
    QMap<QString, QString> keys;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QVERIFY2(e.hasAttribute("id") && e.hasAttribute("value"), qPrintable(e.tagName()));
        const QString key = e.attribute("id");
        // A repeat with the same text is harmless and passes; only a differing one fails.
        QVERIFY2(!keys.contains(key) || keys.value(key) == e.attribute("value"),
                 qPrintable(key + " repeated with another text"));
        keys.insert(key, e.attribute("value"));
    }
    QVERIFY(!keys.contains("MACTypesetAreaDefaultFontDescr"));
}

// Expected text equal to the key means that the file has no text for it, as with 6036, 6045 and
// "NoSuchKey". These rows pin down the fallback that everyItemHasItsText uses to recognise a
// missing text.
void TestToolBoxTables::itemTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("bracket") << "1202" << "小括号或圆括号";
    QTest::newRow("n-th root") << "1100" << "n 次方根";
    QTest::newRow("symbol") << "37001" << "无";
    QTest::newRow("pinyin") << "37932" << "无";
    QTest::newRow("wood block") << "3105" << "木块";
    QTest::newRow("weight") << "6027" << "砝码（1g）";
    QTest::newRow("no class, no text 6036") << "6036" << "6036";
    QTest::newRow("rigid-body frame 6000") << "6000" << "刚体实验框";
    QTest::newRow("no text 6045") << "6045" << "6045";
    QTest::newRow("absent key") << "NoSuchKey" << "NoSuchKey";
    QTest::newRow("font stroke") << "CDrawObject_Geometry_FontStrokeBasicFontShowFontName" << "楷体_GB2312";
}

void TestToolBoxTables::itemTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(HvoDataConfig::getTextResource(key), text);
}

// A lookup that returns the key unchanged counts as missing, which works because item keys are
// bare numbers. Symbols such as 37001 pass, as their stored text differs from the key. An id
// without a text, such as 6036, would fail here if it were added to a group.
void TestToolBoxTables::everyItemHasItsText()
{
    for (const SubjectTabStruct& tab : DXUI::subjectTabs) {
        for (int g = 0; g < tab.groupCount; ++g) {
            const ToolBoxGroupStruct& group = tab.groups[g];
            for (int i = 0; i < group.itemCount; ++i) {
                const ToolBoxItemStruct& item = group.items[i];
                if (!isFilled(item))
                    continue;
                const QString text = HvoDataConfig::getTextResource(item.idText);
                QVERIFY2(text != item.idText && !text.isEmpty(), qPrintable(item.idText + " has no text"));
            }
        }
    }
}

QTEST_MAIN(TestToolBoxTables)
#include "tst_toolboxtables.moc"
