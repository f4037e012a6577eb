// The editor toolbox's tables: against the extract of the item and group
// lists (toolboxitems.tsv, toolboxgroups.tsv), against the shared rows, and
// the handler, shortcut and symbol rules.

#include "document/mathsymbols.h"
#include "resources/coreresources.h"
#include "toolbox/toolboxrecords.h"
#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"
#include "windows/dxtoolbarmanager.h"

#include "../../common/toolboxrows.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QKeySequence>

#include <QtTest>

namespace {

using Handler = void (CDXMainWindow::*)(unsigned int);

// Resource folder of the toolbox images. The extracts and the shared rows give bare file names, so
// the tests put this in front before comparing.
const QString kRoot = QStringLiteral(":/DravixCore/images/");

// Reads a tab-separated extract into rows of fields. A file that can't be opened gives no rows,
// which the callers notice because they compare the row or group count with 41.
QVector<QStringList> readTsv(const char* name)
{
    QVector<QStringList> rows;
    QFile file(QStringLiteral(TOOLBOX_TSV_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Blank lines and lines starting with "#" are not data.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The split keeps empty fields, so a blank column does not shift the ones after it.
        rows.append(QString::fromUtf8(line).split(QLatin1Char('\t')));
    }
    return rows;
}

// Lists the groups of the main tabs, tab by tab and in array order; groups() relies on that order
// to match the extract line by line. The dialog tabs are left out because they point at the same
// group arrays. The pointers lead into the tables themselves, so nothing is to be freed.
QVector<const DXUI::ToolBoxGroupStruct*> allGroups()
{
    QVector<const DXUI::ToolBoxGroupStruct*> groups;
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs)
        for (int g = 0; g < tab.nGroupCount; ++g)
            groups.append(&tab.pGroups[g]);
    return groups;
}

// Linear search by toolbar id; null when no main tab holds it. The first match is enough, since
// groups() checks that the 41 ids differ.
const DXUI::ToolBoxGroupStruct* groupOf(int toolBar)
{
    for (const DXUI::ToolBoxGroupStruct* group : allGroups())
        if (group->nToolBarID == toolBar)
            return group;
    return nullptr;
}

// Turns the handler name of a shared row into the member function a record must hold. "Draw" and
// "Transfer" share one function. An unknown or blank name gives null, which matches a record
// without a handler.
Handler handlerOf(const QString& kind)
{
    static const QMap<QString, Handler> kinds = {
        {QStringLiteral("Draw"), &CDXMainWindow::OnDrawObject},
        {QStringLiteral("Transfer"), &CDXMainWindow::OnDrawObject},
        {QStringLiteral("Symbol"), &CDXMainWindow::InsertMathSymbol},
        {QStringLiteral("Array"), &CDXMainWindow::DrawObjectArray},
        {QStringLiteral("AddPinyin"), &CDXMainWindow::AutoAddPinyin},
        {QStringLiteral("ConvPinyin"), &CDXMainWindow::AutoConvPinyin},
    };
    return kinds.value(kind, nullptr);
}

// True only when all the fields are unset. The strings are tested with isNull(), so a string that
// is empty but not null makes the record count as filled.
bool isEmptyRecord(const DXUI::ToolBoxActionStruct& item)
{
    return item.nID == 0 && item.nStyle == 0 && item.strID.isNull() && item.strIcon.isNull()
        && item.strIconActive.isNull() && item.nFuncType == 0 && !item.pfnFunc && item.nShortcut == 0;
}

} // namespace

// Checks constant tables from several sides: the extracts give ids, order and images, the shared
// rows give handlers and shortcuts, and fixed totals catch a record lost or added. The totals fit
// together: 939 records are 911 items plus 28 empty ones. Most tests walk allGroups(); no test
// changes the tables, so the order of the tests does not matter beyond initTestCase.
class tst_ToolBoxRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tabs_data();
    void tabs();
    void groups();
    void itemsFollowTheExtract();
    void itemsAreTheSharedRows();
    void recordFields();
    void handlerCounts();
    void shortcuts_data();
    void shortcuts();
    void symbolsAreThePaletteTable();
    void texts_data();
    void texts();
    void shownImagesResolve();
};

void tst_ToolBoxRecords::initTestCase()
{
    DravixInitCoreResources();
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    // Compares addresses, not contents: toolBoxTables() must hand out these very arrays and not
    // copies.
    QCOMPARE(&DXUI::toolBoxTables().pTabs[0], &DXUI::toolBoxTabs[0]);
    QCOMPARE(DXUI::toolBoxTables().nTabCount, 7);
    QCOMPARE(&DXUI::toolBoxTables().pDialogTabs[0], &DXUI::toolBoxTabsDlg[0]);
    QCOMPARE(DXUI::toolBoxTables().nDialogTabCount, 4);
}

// One row per tab, seven main and four dialog ones. The expected group array travels as a
// quintptr, so tabs() compares where it lies and not what it holds.
void tst_ToolBoxRecords::tabs_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<quintptr>("groups");
    QTest::addColumn<int>("count");
    auto row = [](bool dialog, int index, const char* key, const char* title, const char* icon,
                  const DXUI::ToolBoxGroupStruct* groups, int count) {
        QTest::addRow("%s %d", dialog ? "dialog" : "main", index)
            << dialog << index << QString::fromLatin1(key) << QString::fromUtf8(title)
            << QString::fromLatin1(icon) << quintptr(groups) << count;
    };
    // The group counts of the seven main tabs add up to 11 + 5 + 4 + 11 + 6 + 2 + 2 = 41, the
    // total that groups() expects.
    row(false, 0, "Geometry", "几何", "ToolBoxGeometryPointLineMenu.png", DXUI::toolBoxsGeometry, 11);
    row(false, 1, "Physics", "物理", "ToolBoxPhysicsMechanicsMenu.png", DXUI::toolBoxsPhysics, 5);
    row(false, 2, "Chemistry", "化学", "ToolBoxChemistyApparatusMenu.png", DXUI::toolBoxsChemistry, 4);
    row(false, 3, "Formula", "格式", "ToolBoxFormulaBlanketMenu.png", DXUI::toolBoxsFormula, 11);
    row(false, 4, "Symbol", "符号", "ToolBoxSynbolRelationMenu.png", DXUI::toolBoxsSynbol, 6);
    row(false, 5, "ArtChinese", "语文", "ToolBoxArtChineseMenu.png", DXUI::toolBoxsArtChinese, 2);
    row(false, 6, "Experimental", "实验", "ToolBoxExperimentMenu.png", DXUI::toolBoxsActiveView, 2);
    // The dialog tabs reuse four of the main tabs' group arrays under other title keys and in
    // another order, with Formula first.
    row(true, 0, "FormulaGraphic", "公式", "ToolBoxFormulaBlanketMenu.png", DXUI::toolBoxsFormula, 11);
    row(true, 1, "GeomeryGraphic", "几何图形", "ToolBoxGeometryPointLineMenu.png", DXUI::toolBoxsGeometry, 11);
    row(true, 2, "PhysicsGraphic", "物理图形", "ToolBoxPhysicsMechanicsMenu.png", DXUI::toolBoxsPhysics, 5);
    row(true, 3, "ChemistyGraphic", "化学图形", "ToolBoxChemistyApparatusMenu.png", DXUI::toolBoxsChemistry, 4);
}

void tst_ToolBoxRecords::tabs()
{
    QFETCH(bool, dialog);
    QFETCH(int, index);
    const DXUI::ToolBoxTabStruct& tab = dialog ? DXUI::toolBoxTabsDlg[index] : DXUI::toolBoxTabs[index];
    // A tab's stored index must equal its position in its own array; both arrays count from 0.
    QCOMPARE(tab.nIndex, index);
    QTEST(tab.strTitleKey, "key");
    // The key is looked up in the loaded resource, so this fails for a wrong key as well as for a
    // changed text.
    QTEST(CDXConfig::getTextResource(tab.strTitleKey), "title");
    QFETCH(QString, icon);
    QCOMPARE(tab.strIcon, kRoot + icon);
    QTEST(quintptr(tab.pGroups), "groups");
    QTEST(tab.nGroupCount, "count");
}

// Compares the groups with the extract line by line, so a group in the wrong place fails even when
// its own values are right. The columns are tab key, toolbar id, title key, title text, item count
// and image.
void tst_ToolBoxRecords::groups()
{
    const QVector<QStringList> rows = readTsv("toolboxgroups.tsv");
    QCOMPARE(rows.size(), 41);
    const QVector<const DXUI::ToolBoxGroupStruct*> groups = allGroups();
    QCOMPARE(groups.size(), 41);
    QSet<int> bars;
    QSet<QString> titles;
    int records = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        const DXUI::ToolBoxGroupStruct& group = *groups[i];
        const QString where = QStringLiteral("group %1").arg(row[1]);
        QVERIFY2(row.size() == 6, qPrintable(where));
        int t = 0;
        // Finds the tab named by the row; t reaching toolBoxTabCount means that no tab has this
        // key.
        while (t < DXUI::toolBoxTabCount && DXUI::toolBoxTabs[t].strTitleKey != row[0])
            ++t;
        QVERIFY2(t < DXUI::toolBoxTabCount, qPrintable(row[0]));
        const DXUI::ToolBoxTabStruct& tab = DXUI::toolBoxTabs[t];
        // The group must lie inside that tab's array, from pGroups up to but not including pGroups
        // + nGroupCount. This ties it to its tab and not just to its place in the flat list.
        QVERIFY2(&group >= tab.pGroups && &group < tab.pGroups + tab.nGroupCount, qPrintable(where));
        QCOMPARE(group.nToolBarID, row[1].toInt());
        QCOMPARE(group.strTitleKey, row[2]);
        QCOMPARE(CDXConfig::getTextResource(group.strTitleKey), row[3]);
        QCOMPARE(group.nItemCount, row[4].toInt());
        QCOMPARE(group.strIcon, kRoot + row[5]);
        bars.insert(group.nToolBarID);
        titles.insert(CDXConfig::getTextResource(group.strTitleKey));
        records += group.nItemCount;
    }
    // Sets drop duplicates, so a size of 41 proves that no two groups share a toolbar id or a
    // title text.
    QCOMPARE(bars.size(), 41);
    QCOMPARE(titles.size(), 41);
    // Counts the empty records too: 911 items and 28 empty ones.
    QCOMPARE(records, 939);

    // The groups no reader uses point at the tables of groups 30, 21 and 22.
    const int unused[][2] = {{2, 30}, {37, 21}, {38, 22}};
    for (int i = 0; i < 3; ++i) {
        // The first number of each pair is the group's own id, the second the group it borrows
        // from. The item table must be the same pointer, not an equal copy.
        QCOMPARE(DXUI::toolBoxs[i].nToolBarID, unused[i][0]);
        const DXUI::ToolBoxGroupStruct* group = groupOf(unused[i][1]);
        QCOMPARE(DXUI::toolBoxs[i].pItems, group->pItems);
        QCOMPARE(DXUI::toolBoxs[i].nItemCount, group->nItemCount);
        QCOMPARE(DXUI::toolBoxs[i].strTitleKey, group->strTitleKey);
    }
    QCOMPARE(DXUI::toolBoxs[0].strIcon, kRoot + QStringLiteral("ToolBoxChemistyApparatusMenu.png"));
}

void tst_ToolBoxRecords::itemsFollowTheExtract()
{
    // The two round-cornered block arrows keep the pictures of their own
    // objects; the list pairs them the other way round.
    const QMap<int, QString> keptWithTheirObjects = {
        {2724, QStringLiteral("ToolBoxGeometryArrowexLeftdowntorightup.png")},
        {2725, QStringLiteral("ToolBoxGeometryArrowexLeftuptorightdown.png")},
    };
    // Collects the rows under their group id in file order, so the position within a group is the
    // record's index.
    QMap<int, QVector<QStringList>> byGroup;
    for (const QStringList& row : readTsv("toolboxitems.tsv"))
        byGroup[row[0].toInt()].append(row);
    // Also fails when the extract could not be read, as the map is then empty.
    QCOMPARE(byGroup.size(), 41);
    int items = 0;
    for (auto it = byGroup.cbegin(); it != byGroup.cend(); ++it) {
        const DXUI::ToolBoxGroupStruct* group = groupOf(it.key());
        QVERIFY2(group, qPrintable(QString::number(it.key())));
        const QVector<QStringList>& rows = it.value();
        // A group may have more records than rows but not fewer. The surplus ones at its end must
        // be empty, which the loop checks.
        QVERIFY2(rows.size() <= group->nItemCount, qPrintable(QString::number(it.key())));
        for (int i = 0; i < group->nItemCount; ++i) {
            const DXUI::ToolBoxActionStruct& item = group->pItems[i];
            const QString where = QStringLiteral("group %1 record %2").arg(it.key()).arg(i + 1);
            if (i >= rows.size()) {
                QVERIFY2(isEmptyRecord(item), qPrintable(where));
                continue;
            }
            QCOMPARE(QString::number(item.nID), rows[i][1]);
            // value(2) gives an empty string when the row has no image column; the image is then
            // not compared, but the id still is.
            QString image = rows[i].value(2);
            // The two ids in the map override the extract's image, so their expected pictures are
            // swapped on purpose.
            if (keptWithTheirObjects.contains(item.nID))
                image = keptWithTheirObjects.value(item.nID);
            if (!image.isEmpty())
                QVERIFY2(item.strIcon == kRoot + image, qPrintable(where + QLatin1Char(' ') + item.strIcon));
            ++items;
        }
    }
    // Matched items only; empty records leave the loop body before the count.
    QCOMPARE(items, 911);
}

// Compares each record with the shared rows for image, handler and shortcut, which the extract
// does not fully cover. The empty rows are part of the list here, so the sizes must be equal and
// not merely large enough.
void tst_ToolBoxRecords::itemsAreTheSharedRows()
{
    for (const DXUI::ToolBoxGroupStruct* group : allGroups()) {
        const QVector<ToolBoxRow> rows = toolBoxRowsOf(group->nToolBarID, true);
        QCOMPARE(group->nItemCount, rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const DXUI::ToolBoxActionStruct& item = group->pItems[i];
            const ToolBoxRow& row = rows[i];
            const QString where = QStringLiteral("group %1 record %2").arg(group->nToolBarID).arg(i + 1);
            if (row.scope == ToolBoxRow::Empty) {
                QVERIFY2(isEmptyRecord(item), qPrintable(where));
                continue;
            }
            QCOMPARE(item.nID, row.id);
            QCOMPARE(item.strIcon, kRoot + row.coreImage);
            // A row without a known handler gives null, so this also requires the record to have
            // none.
            QVERIFY2(item.pfnFunc == handlerOf(row.handler), qPrintable(where));
            QCOMPARE(item.nShortcut, row.shortcut);
        }
    }
}

// The values that are the same in all filled records: style 3, function type 2, no active icon,
// and a text id that is the number written out, such as "130" for 130.
void tst_ToolBoxRecords::recordFields()
{
    QSet<QString> images;
    for (const DXUI::ToolBoxGroupStruct* group : allGroups()) {
        for (int i = 0; i < group->nItemCount; ++i) {
            const DXUI::ToolBoxActionStruct& item = group->pItems[i];
            // Empty records have id 0 and would fail the checks below.
            if (item.nID == 0)
                continue;
            QCOMPARE(item.nStyle, 3);
            QCOMPARE(item.strID, QString::number(item.nID));
            QCOMPARE(item.nFuncType, 2);
            QVERIFY(item.strIconActive.isEmpty());
            QVERIFY2(item.strIcon.startsWith(kRoot) && item.strIcon.endsWith(QLatin1String(".png")),
                     qPrintable(item.strIcon));
        }
        // Only the two experiment groups end in empty records.
        const bool trailing = isEmptyRecord(group->pItems[group->nItemCount - 1]);
        // Compared as two booleans, so it fails both when another group ends in an empty record
        // and when 725 or 726 does not. Reading the last record needs a group with at least one.
        QCOMPARE(trailing, group->nToolBarID == 725 || group->nToolBarID == 726);
    }
}

// Sorts the records by handler and compares the totals, so a record given the wrong function
// changes two of them. The rarer handlers are also kept by item id, so that the checks at the end
// can name their items.
void tst_ToolBoxRecords::handlerCounts()
{
    QMap<QString, int> counts;
    QMap<int, Handler> single;
    for (const DXUI::ToolBoxGroupStruct* group : allGroups()) {
        for (int i = 0; i < group->nItemCount; ++i) {
            const DXUI::ToolBoxActionStruct& item = group->pItems[i];
            if (!item.pfnFunc)
                ++counts[QStringLiteral("none")];
            else if (item.pfnFunc == &CDXMainWindow::OnDrawObject)
                ++counts[QStringLiteral("OnDrawObject")];
            else if (item.pfnFunc == &CDXMainWindow::InsertMathSymbol)
                ++counts[QStringLiteral("InsertMathSymbol")];
            else if (item.pfnFunc == &CDXMainWindow::DrawObjectArray)
                ++counts[QStringLiteral("DrawObjectArray")], single.insert(item.nID, item.pfnFunc);
            else
                ++counts[QStringLiteral("pinyin")], single.insert(item.nID, item.pfnFunc);
        }
    }
    // The five totals cover the whole set: 683 + 221 + 5 + 2 + 28 = 939, the record count in
    // groups().
    QCOMPARE(counts.value(QStringLiteral("OnDrawObject")), 683);
    QCOMPARE(counts.value(QStringLiteral("InsertMathSymbol")), 221);
    QCOMPARE(counts.value(QStringLiteral("DrawObjectArray")), 5);
    QCOMPARE(counts.value(QStringLiteral("pinyin")), 2);
    QCOMPARE(counts.value(QStringLiteral("none")), 28);
    // The "pinyin" count takes in whatever no earlier branch matched. With a total of 2, these two
    // checks leave no room for another function.
    QVERIFY(single.value(51498) == &CDXMainWindow::AutoAddPinyin);
    QVERIFY(single.value(51499) == &CDXMainWindow::AutoConvPinyin);
    // Five ids, 9248 to 9252, for a count of 5, so no other item uses DrawObjectArray.
    for (int id = 9248; id <= 9252; ++id)
        QVERIFY(single.value(id) == &CDXMainWindow::DrawObjectArray);
}

// The codes are Qt key codes joined with modifier bits: 0x04000000 is Ctrl and 0x02000000 is
// Shift. So 0x0600005B is Ctrl+Shift plus 0x5B, the "[" key.
void tst_ToolBoxRecords::shortcuts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keys");
    QTest::newRow("130") << 130 << 0x04000048 << "Ctrl+H";
    QTest::newRow("1202") << 1202 << 0x04000039 << "Ctrl+9";
    QTest::newRow("1203") << 1203 << 0x0400005B << "Ctrl+[";
    QTest::newRow("1204") << 1204 << 0x0600005B << "Ctrl+Shift+[";
    QTest::newRow("1206") << 1206 << 0x04000031 << "Ctrl+1";
    QTest::newRow("1001") << 1001 << 0x0400002D << "Ctrl+-";
    QTest::newRow("1101") << 1101 << 0x04000052 << "Ctrl+R";
    QTest::newRow("1314") << 1314 << 0x04000055 << "Ctrl+U";
    QTest::newRow("1315") << 1315 << 0x04000044 << "Ctrl+D";
    QTest::newRow("1316") << 1316 << 0x0400004B << "Ctrl+K";
    QTest::newRow("1610") << 1610 << 0x04000036 << "Ctrl+6";
    QTest::newRow("1703") << 1703 << 0x04000033 << "Ctrl+3";
}

// Each run walks all records for one id, and at the same time collects the ids that have a
// shortcut at all.
void tst_ToolBoxRecords::shortcuts()
{
    QFETCH(int, id);
    QFETCH(int, code);
    int found = 0;
    QSet<int> withShortcut;
    for (const DXUI::ToolBoxGroupStruct* group : allGroups()) {
        for (int i = 0; i < group->nItemCount; ++i) {
            const DXUI::ToolBoxActionStruct& item = group->pItems[i];
            if (item.nShortcut)
                withShortcut.insert(item.nID);
            if (item.nID == id) {
                ++found;
                QCOMPARE(item.nShortcut, code);
            }
        }
    }
    // The id must occur once. A missing id would otherwise pass, since the comparison inside the
    // loop would never run.
    QCOMPARE(found, 1);
    // Twelve is also the number of data rows, so an item outside that list can't have a shortcut.
    QCOMPARE(withShortcut.size(), 12);
    QTEST(QKeySequence(code).toString(), "keys");
}

// Compares two sets of ids, so a palette symbol missing from the toolbox fails just as a toolbox
// symbol missing from the palette does. Order is not checked. As handlerCounts() finds 221 such
// records for 221 different ids, no symbol appears twice.
void tst_ToolBoxRecords::symbolsAreThePaletteTable()
{
    QSet<int> palette;
    for (const tagMathSymbolRef& symbol : SymbolIDRefArr())
        palette.insert(symbol.wID);
    QCOMPARE(palette.size(), 221);
    QSet<int> typed;
    for (const DXUI::ToolBoxGroupStruct* group : allGroups())
        for (int i = 0; i < group->nItemCount; ++i)
            if (group->pItems[i].pfnFunc == &CDXMainWindow::InsertMathSymbol)
                typed.insert(group->pItems[i].nID);
    QCOMPARE(typed, palette);
}

void tst_ToolBoxRecords::texts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // A key without a text comes back unchanged, so "6036" is expected as its own text.
    QTest::newRow("no class, no text: its id") << "6036" << "6036";
    QTest::newRow("rigid-body frame") << "6000" << "刚体实验框";
    QTest::newRow("optics frame") << "6040" << "光学实验框";
    QTest::newRow("item 133 and group 412") << "133" << "标签箭头";
    QTest::newRow("item 1800 and group 48") << "1800" << "通用算术式";
    QTest::newRow("symbol") << "37615" << "无";
    QTest::newRow("pinyin") << "37913" << "无";
    QTest::newRow("stroke animation") << "986" << "插入汉字笔画动画";
    QTest::newRow("ellipse on axes") << "712" << "画坐标系上的椭圆";
}

void tst_ToolBoxRecords::texts()
{
    QFETCH(QString, key);
    QTEST(CDXConfig::getTextResource(key), "text");
}

// What the toolbox shows: every item's image at 16 x 16 (its twin at
// 32 x 32) and every tab's at 64 x 16. Group images are never shown.
void tst_ToolBoxRecords::shownImagesResolve()
{
    // A missing or unreadable image loads as a null QImage of size 0 x 0, so the size check covers
    // existence too.
    auto check = [](const QString& path, QSize size) {
        const QImage image(path);
        QVERIFY2(image.size() == size, qPrintable(path));
        const QString twin = path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
        QVERIFY2(QImage(twin).size() == size * 2, qPrintable(twin));
    };
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs)
        check(tab.strIcon, QSize(64, 16));
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabsDlg)
        check(tab.strIcon, QSize(64, 16));
    int items = 0;
    for (const DXUI::ToolBoxGroupStruct* group : allGroups())
        for (int i = 0; i < group->nItemCount; ++i)
            if (!group->pItems[i].strIcon.isEmpty()) {
                check(group->pItems[i].strIcon, QSize(16, 16));
                ++items;
            }
    // Empty records have no icon and are skipped, which leaves the same 911 items that
    // itemsFollowTheExtract() counts.
    QCOMPARE(items, 911);
    // Group images: a tab's image where a tab names the same file, the menu
    // image for "MenuFileNew.png" (no reader shows a group image), else an
    // image of the group's own at 32 x 32.
    QSet<QString> tabImages;
    // The main tabs are enough here: the dialog tabs name images that main tabs use as well.
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs)
        tabImages.insert(tab.strIcon);
    for (const DXUI::ToolBoxGroupStruct* group : allGroups()) {
        // The tab images are asked for first, because a group that borrows one has to match the
        // tab's size and not the 32 x 32 of a group's own image.
        if (tabImages.contains(group->strIcon))
            check(group->strIcon, QSize(64, 16));
        else if (group->strIcon.endsWith(QLatin1String("/MenuFileNew.png")))
            check(group->strIcon, QSize(16, 16));
        else
            check(group->strIcon, QSize(32, 32));
    }
    // These groups belong to no tab, so the loop above misses them. The first one names the
    // Chemistry tab's image and is therefore expected at 64 x 16.
    for (const DXUI::ToolBoxGroupStruct& group : DXUI::toolBoxs)
        check(group.strIcon, tabImages.contains(group.strIcon) ? QSize(64, 16) : QSize(32, 32));
    for (const QString& image : CDXToolBarManager::NavigationImages())
        check(kRoot + image, QSize(16, 16));
    // The counter-check: an unknown name under the same folder must load as null, so the size
    // checks above can really fail.
    QVERIFY(QImage(kRoot + QStringLiteral("NoSuchImage.png")).isNull());
}

QTEST_MAIN(tst_ToolBoxRecords)
#include "tst_toolboxrecords.moc"
