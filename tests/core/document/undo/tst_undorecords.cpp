// Undo records replayed on real documents: every record after a
// Windows-compatible document was opened, a group's move, resize and turn,
// an object's placement change, and the live instruments.

#include "editordoc.h"

#include "document/macrorecords.h"
#include "chemistry/chemistrytextarea.h"
#include "chemistry/moleculaformula.h"
#include "formula/formula.h"
#include "foundation/paradescr.h"
#include "layout/floattypesetarea.h"
#include "properties/dxcoredialogs.h"
#include "properties/propertyfill.h"
#include "shapes/basiccircle.h"
#include "shapes/picture.h"
#include "simulation/artillery.h"
#include "simulation/circuitelements.h"
#include "simulation/circuitmeters.h"
#include "simulation/liveinstruments.h"
#include "simulation/opticsframe.h"
#include "simulation/physicsitem.h"
#include "subjectpages/physicsvaluepages.h"
#include "tables/table.h"
#include "windows/dxconfig.h"
#include "tables/tabletypesetarea.h"

#include <QtTest>
#include <QtGui/QClipboard>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include "runmodal.h"

#include <cstring>
#include <functional>
#include <typeinfo>
#include <memory>

using Edit = std::function<void(EditorDoc &)>;
using Build = std::function<CGeometryCombo *(EditorDoc &)>;
using GroupEdit = std::function<void(EditorDoc &, CGeometryCombo *)>;
using PageChange = std::function<void(QWidget *)>;
using Reading = std::function<double(CDrawObject *)>;
Q_DECLARE_METATYPE(PageChange)
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(GroupEdit)

namespace {

// The body block (tag 10) of a saved document: its text and objects, without
// the descriptor tables, which keep what an undone edit added.
QByteArray bodyOf(const QByteArray &bytes)
{
    int pos = 0;
    while (pos + 6 <= bytes.size()) {
        const quint16 tag = qFromLittleEndian<quint16>(bytes.constData() + pos);
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos + 2);
        if (tag == 0)
            break;
        if (tag == 10)
            return bytes.mid(pos + 6, int(length));
        pos += 6 + int(length);
    }
    return QByteArray();
}

// The steps recorded from record index first on.
int stepsSince(CDXDraTypesetArea *root, int first)
{
    int steps = 0;
    const QList<CMacroBase *> &records = root->m_undoHistory.m_listUndoMacro;
    for (int i = first; i < records.size(); ++i)
        steps += records.at(i)->m_bStepStart ? 1 : 0;
    return std::max(steps, 1);
}

// Where two saved documents part, for failure messages.
QByteArray difference(const QByteArray &a, const QByteArray &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return QByteArray("saved documents differ at byte ") + QByteArray::number(i) + " of "
            + QByteArray::number(a.size()) + "/" + QByteArray::number(b.size());
}

CTable *rowOn(EditorDoc &d, long line) { return d.body()->IsTableLine(line); }

// The first line of the body that holds a table row.
long firstRowLine(EditorDoc &d)
{
    for (long l = 0; l < d.body()->GetLineCount(); ++l)
        if (rowOn(d, l))
            return l;
    return -1;
}

// The caret into cell col of the row on line, as a click puts it.
void enterCell(EditorDoc &d, long line, int col)
{
    d.body()->m_nCaretPos = d.body()->GetLineStart(line);
    d.root()->m_pCurTypesetArea = rowOn(d, line)->m_ppCell.value(col);
    d.root()->m_pCurTypesetArea->m_nCaretPos = 0;
    d.root()->m_nBlockStart = -1;
}

// Rows on lines first..last select columns [start, start + count).
void selectCells(EditorDoc &d, long first, long last, int start, int count)
{
    for (long l = first; l <= last; ++l) {
        rowOn(d, l)->m_nSelStart = quint8(start);
        rowOn(d, l)->m_nSelCount = quint8(count);
    }
    d.root()->m_pSelectTable = rowOn(d, first);
}

// The position of the first embedded object of the body's text.
long firstObjectChar(EditorDoc &d)
{
    const QVector<quint16> &ids = d.body()->m_arrwFontDsr;
    for (int i = 0; i < ids.size(); ++i)
        if ((ids.at(i) & 0x8000) && ids.at(i) != 0x7FFF)
            return i;
    return -1;
}

// The caret into the first slot of the sample's fraction.
void enterSlot(EditorDoc &d)
{
    CDrawObject_Formula *fraction = nullptr;
    for (CDrawObject *object : qAsConst(d.body()->m_arrEmbedObject))
        if (!fraction)
            fraction = dynamic_cast<CDrawObject_Formula *>(object);
    QVERIFY(fraction && !fraction->m_arrSubArea.isEmpty());
    d.root()->m_pFocusDrawObject = nullptr;
    d.root()->m_pCurTypesetArea = fraction->m_arrSubArea.first();
    d.root()->m_pCurTypesetArea->m_nCaretPos = 0;
    d.root()->m_nBlockStart = -1;
}

// The caret into the sample's text box.
void enterTextBox(EditorDoc &d)
{
    auto *box = dynamic_cast<CGeometryObject *>(d.body()->m_arrFloatObject.value(0));
    QVERIFY(box && box->GetFloatTypesetArea());
    d.root()->m_pFocusDrawObject = nullptr;
    d.root()->m_pCurTypesetArea = box->GetFloatTypesetArea();
    d.root()->m_pCurTypesetArea->m_nCaretPos = 0;
    d.root()->m_nBlockStart = -1;
}

// A rectangle drawn with the toolbox from a to b; it is the object drawn.
void drawRectangle(EditorDoc &d, QPoint a, QPoint b)
{
    CDrawObject *drawn = d.draw(100, a, b);
    QVERIFY2(drawn && drawn->GetClass() == 100, "the rectangle was drawn");
}

// A document of what the edits below work on: Chinese text, a table with
// Chinese cells, a fraction whose slots hold Chinese, and a text box.
void buildSample(EditorDoc &d, PreparedDialogs &dialogs)
{
    d.type(QStringLiteral("语文课本中文"));
    d.key(Qt::Key_Return);
    dialogs.rows = 2;
    dialogs.cols = 3;
    d.root()->TableInsertTable();
    const long line = firstRowLine(d);
    const QStringList cells{QStringLiteral("中文"), QStringLiteral("课本"), QStringLiteral("汉字")};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            enterCell(d, line + r, c);
            d.type(cells.at(c));
        }
    d.toEnd();
    d.root()->OnDrawObject(1001);
    auto *fraction = dynamic_cast<CDrawObject_Formula *>(d.root()->m_pCurTypesetArea->GetAreaOwner());
    QVERIFY(fraction && fraction->m_arrSubArea.size() == 2);
    d.type(QStringLiteral("中文"));
    d.root()->m_pCurTypesetArea = fraction->m_arrSubArea.at(1);
    d.root()->m_pCurTypesetArea->m_nCaretPos = 0;
    d.type(QStringLiteral("课本"));
    d.toEnd();
    // A text box anchored below the table.
    d.key(Qt::Key_Return);
    d.type(QStringLiteral("abc"));
    d.draw(997, QPoint(300, 300), QPoint(420, 360));
    d.type(QStringLiteral("课文中文"));
    d.key(Qt::Key_Escape);
    d.toEnd();
}

} // namespace

class tst_UndoRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void undoAfterOpeningNlf_data();
    void undoAfterOpeningNlf();
    void groupEditUndone_data();
    void groupEditUndone();
    void memberDeletionUndone_data();
    void memberDeletionUndone();
    void liveInstrumentDragUndone_data();
    void liveInstrumentDragUndone();
    void undoneMoveKeepsSize_data();
    void undoneMoveKeepsSize();
    void constructionPutBack_data();
    void constructionPutBack();
    void simulatedBodyEditUndone_data();
    void simulatedBodyEditUndone();
    void pageStateUndone_data();
    void pageStateUndone();
    void cannonShotIsAStep_data();
    void cannonShotIsAStep();
    void deletedBodyKeepsItsMaterial();
    void rheostatSliderDragUndone();
    void copiesAreOfTheObjectsKind();
    void groupingFlattensOldGroups();
    void endingMultiSelection();
    void editedWhileSelected_data();
    void editedWhileSelected();
    void joinCommandsAreNoStep_data();
    void joinCommandsAreNoStep();
    void snapOfADragIsNoStep_data();
    void snapOfADragIsNoStep();
    void snapOfADrawnLineIsNoStep_data();
    void snapOfADrawnLineIsNoStep();
    void deletedSelectionKeepsParagraphRuns_data();
    void deletedSelectionKeepsParagraphRuns();
    void pastedPictureTurns_data();
    void pastedPictureTurns();
    void keysMarkOnlyWhatTheyChange_data();
    void keysMarkOnlyWhatTheyChange();

private:
    QTemporaryDir m_dir;
    QString m_groupFile; // two grouped rectangles
};

void tst_UndoRecords::initTestCase()
{
    if (TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
    // The whole sets find their package entries by their names.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    // A group file to insert, saved from a group of two rectangles.
    PreparedDialogs dialogs;
    EditorDoc d;
    CDrawObject *first = d.draw(100, QPoint(60, 80), QPoint(160, 150));
    CDrawObject *second = d.draw(100, QPoint(200, 80), QPoint(300, 150));
    QVERIFY(first && second && first != second);
    d.root()->m_pFocusDrawObject = first;
    d.root()->AddTempComboObj(dynamic_cast<CGeometryObject *>(second), true);
    d.root()->OnDrawObjectGroup();
    auto *group = dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
    QVERIFY(group);
    m_groupFile = m_dir.filePath(QStringLiteral("rectangles.DGO"));
    QVERIFY(d.root()->SaveAsDrawObjectGroup(group, m_groupFile));
}

void tst_UndoRecords::undoAfterOpeningNlf_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("changed"); // what the edit leaves in the body's text, or empty
    QTest::addColumn<QString>("file");    // the document the edit is made in was opened from it

    const auto add = [](const char *name, const Edit &edit, const QString &changed) {
        for (const char *file : {"lesson.nlf", "lesson.dvx"})
            QTest::addRow("%s, %s", name, file) << edit << changed << QString::fromLatin1(file);
    };
    add("typed characters", Edit([](EditorDoc &d) {
        d.selectBody(2, 2);
        d.type(QStringLiteral("汉字"));
    }), QStringLiteral("语文汉字课本中文"));
    add("deleted text", Edit([](EditorDoc &d) {
        d.selectBody(2, 4);
        d.key(Qt::Key_Delete);
    }), QStringLiteral("语文中文"));
    add("deleted paragraph end", Edit([](EditorDoc &d) {
        d.selectBody(5, 7);
        d.key(Qt::Key_Delete);
    }), QString());
    add("bold selection", Edit([](EditorDoc &d) {
        d.selectBody(1, 5);
        QString family;
        d.root()->OnFont(3, family, 0, 0);
    }), QString());
    add("merged cells", Edit([](EditorDoc &d) {
        const long line = firstRowLine(d);
        enterCell(d, line, 0);
        selectCells(d, line, line, 0, 2);
        d.root()->TableMergeCell();
    }), QString());
    add("split cell", Edit([](EditorDoc &d) {
        const long line = firstRowLine(d);
        enterCell(d, line + 1, 1);
        selectCells(d, line + 1, line + 1, 1, 1);
        d.root()->TableSplitCell();
    }), QString());
    add("deleted table rows", Edit([](EditorDoc &d) {
        const long line = firstRowLine(d);
        d.selectBody(d.body()->GetLineStart(line), d.body()->GetLineEnd(line + 1));
        d.key(Qt::Key_Delete);
    }), QString());
    add("deleted fraction", Edit([](EditorDoc &d) {
        const long at = firstObjectChar(d);
        QVERIFY(at >= 0);
        d.selectBody(at, at + 1);
        d.key(Qt::Key_Delete);
    }), QString());
    // An object inserted at the caret takes the selection's place, in one
    // step with the deletion.
    for (int id : {1001, 2900}) {
        add(id == 1001 ? "fraction over a selection" : "chemistry text over a selection", Edit([id](EditorDoc &d) {
            d.selectBody(2, 4);
            const int records = d.root()->m_undoHistory.Count();
            d.root()->OnDrawObject(unsigned(id));
            QCOMPARE(d.root()->m_nBlockStart, qint64(-1));
            QCOMPARE(stepsSince(d.root(), records), 1);
            QCOMPARE(d.root()->m_undoHistory.m_listUndoMacro.at(records)->m_bStepStart, true);
        }), QStringLiteral("语文 中文"));
    }
    add("deleted text box", Edit([](EditorDoc &d) {
        d.root()->m_pFocusDrawObject = d.body()->m_arrFloatObject.value(0);
        QVERIFY(d.root()->m_pFocusDrawObject);
        d.key(Qt::Key_Delete);
        QVERIFY(d.body()->m_arrFloatObject.isEmpty());
    }), QString());
    add("typed over a selection reaching past the end", Edit([](EditorDoc &d) {
        const long end = d.body()->m_strText.size() - 1;
        d.selectBody(end - 2, end - 2);
        d.root()->m_nBlockStart = end + 3;
        d.type(QStringLiteral("汉"));
        QVERIFY(d.body()->m_strText.endsWith(QStringLiteral("a汉\r")));
    }), QString());
    // Objects drawn or inserted while the caret is in another area than
    // the one that takes the object.
    add("rectangle drawn, caret in a table cell", Edit([](EditorDoc &d) {
        enterCell(d, firstRowLine(d), 1);
        drawRectangle(d, QPoint(60, 420), QPoint(160, 470));
    }), QString());
    add("rectangle drawn, caret in a fraction's slot", Edit([](EditorDoc &d) {
        enterSlot(d);
        drawRectangle(d, QPoint(60, 420), QPoint(160, 470));
    }), QString());
    add("rectangle drawn, caret in a text box", Edit([](EditorDoc &d) {
        enterTextBox(d);
        drawRectangle(d, QPoint(60, 420), QPoint(160, 470));
    }), QString());
    add("rectangle drawn into a text box, caret in a table cell", Edit([](EditorDoc &d) {
        enterCell(d, firstRowLine(d), 0);
        drawRectangle(d, QPoint(320, 310), QPoint(360, 340));
        auto *box = dynamic_cast<CGeometryObject *>(d.body()->m_arrFloatObject.value(0));
        QVERIFY(box && d.root()->m_pFocusDrawObject->GetParentTypesetArea() == box->GetFloatTypesetArea());
    }), QString());
    const QString group = m_groupFile;
    add("group file placed, caret in a table cell", Edit([group](EditorDoc &d) {
        enterCell(d, firstRowLine(d), 2);
        auto *dialogs = dynamic_cast<PreparedDialogs *>(CDXCommandDialogs::Instance());
        QVERIFY(dialogs);
        dialogs->objectFile = group;
        d.root()->InsertFileObject();
        QVERIFY2(d.root()->m_pInsertDrawObject, "the group waits to be placed");
        d.click(QPoint(120, 440));
        QVERIFY(!d.root()->m_pInsertDrawObject);
        QVERIFY(dynamic_cast<CGeometryCombo *>(d.body()->m_arrFloatObject.last()));
    }), QString());
    add("moved text box", Edit([](EditorDoc &d) {
        CDrawObject *box = d.body()->m_arrFloatObject.value(0);
        QVERIFY(box);
        const QRect frame = d.root()->LogicCoordToDeviceCoord(box->GetRect());
        // Just left of its frame, where the frame's handle is.
        const QPoint from(frame.left() - 3, (frame.top() + frame.bottom()) / 2);
        d.root()->m_pFocusDrawObject = box;
        d.drag(from, from + QPoint(60, 40));
        QCOMPARE(d.root()->m_pFocusDrawObject, box);
    }), QString());
}

// Undo images, copies and the clipboard are the program's own data: after
// a Windows-compatible document was opened they still read back what they
// wrote, so undo and redo give back the saved bytes of before and after.
void tst_UndoRecords::undoAfterOpeningNlf()
{
    QFETCH(Edit, edit);
    QFETCH(QString, changed);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    buildSample(d, dialogs);
    const QString opened = dir.filePath(file);
    QVERIFY(!d.save(opened).isEmpty());

    QVERIFY(d.open(opened));
    const QString path = dir.filePath(QStringLiteral("check.nlf"));
    const QByteArray before = bodyOf(d.save(path));
    const int records = d.root()->m_undoHistory.Count();
    edit(d);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(d.root()->m_undoHistory.Count() > records, "the edit recorded an undo step");
    if (!changed.isEmpty())
        QCOMPARE(d.body()->m_strText.left(changed.size()), changed);
    const QByteArray after = bodyOf(d.save(path));
    QVERIFY(after != before);

    const int steps = stepsSince(d.root(), records);
    for (int i = 0; i < steps; ++i)
        d.root()->OnUndo();
    d.root()->OnIdle();
    const QByteArray undone = bodyOf(d.save(path));
    QVERIFY2(undone == before, difference(undone, before).constData());
    for (int i = 0; i < steps; ++i)
        d.root()->OnRedo();
    d.root()->OnIdle();
    const QByteArray redone = bodyOf(d.save(path));
    QVERIFY2(redone == after, difference(redone, after).constData());
}

// The objects under two clicks grouped as the user groups them: a click
// on the first, a second one in the plus-selection mode, the group command.
static CGeometryCombo *groupByClicks(EditorDoc &d, QPoint first, QPoint second)
{
    d.click(first);
    d.root()->OnSelectPlusMode();
    d.click(second);
    if (CDXDraTypesetArea::m_fObjectMouseSelectMode == 1)
        d.root()->OnSelectPlusMode();
    d.root()->OnDrawObjectGroup();
    d.root()->OnIdle();
    return dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
}

// Undo gives the saved bytes of before, redo those of after.
static void undoAndRedoGive(EditorDoc &d, const QString &path, const QByteArray &before, const QByteArray &after)
{
    d.root()->OnUndo();
    d.root()->OnIdle();
    const QByteArray undone = d.save(path);
    QVERIFY2(undone == before, difference(undone, before).constData());
    d.root()->OnRedo();
    d.root()->OnIdle();
    const QByteArray redone = d.save(path);
    QVERIFY2(redone == after, difference(redone, after).constData());
}

void tst_UndoRecords::groupEditUndone_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<GroupEdit>("edit");
    QTest::addColumn<bool>("reopened"); // the group is saved, read back and selected before the edit

    const Build rectangles = [](EditorDoc &d) -> CGeometryCombo * {
        CDrawObject *a = d.draw(100, QPoint(60, 80), QPoint(160, 140));
        auto *b = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(220, 120), QPoint(300, 200)));
        d.root()->m_pFocusDrawObject = a;
        d.root()->AddTempComboObj(b, true);
        d.root()->OnDrawObjectGroup();
        return dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
    };
    // A whole apparatus set from the chemistry toolbox: its saved group is
    // selected once it is placed.
    const Build wholeSet = [](EditorDoc &d) -> CGeometryCombo * {
        d.root()->OnDrawObject(5005);
        d.click(QPoint(200, 200));
        return dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
    };
    // A line and a rectangle chosen by clicks: the selection puts its
    // members into the order the constructions read them, the rectangle
    // first.
    const Build lineAndRectangle = [](EditorDoc &d) -> CGeometryCombo * {
        d.draw(130, QPoint(60, 80), QPoint(160, 140));
        d.draw(100, QPoint(220, 120), QPoint(300, 200));
        return groupByClicks(d, QPoint(110, 110), QPoint(220, 160));
    };
    const GroupEdit move = [](EditorDoc &d, CGeometryCombo *group) {
        const QPoint from = d.centreOf(group);
        d.drag(from, from + QPoint(70, 45));
    };
    const GroupEdit resize = [](EditorDoc &d, CGeometryCombo *group) {
        const QPoint corner = d.root()->LogicCoordToDeviceCoord(group->GetRect().bottomRight());
        d.drag(corner, corner + QPoint(60, 30));
    };
    const GroupEdit remove = [](EditorDoc &d, CGeometryCombo *) { d.key(Qt::Key_Delete); };
    QTest::newRow("two rectangles moved") << rectangles << move << false;
    QTest::newRow("two rectangles deleted") << rectangles << remove << false;
    QTest::newRow("two rectangles resized") << rectangles << resize << false;
    QTest::newRow("whole set moved") << wholeSet << move << false;
    QTest::newRow("whole set resized") << wholeSet << resize << false;
    QTest::newRow("line and rectangle moved") << lineAndRectangle << move << false;
    QTest::newRow("line and rectangle reopened and moved") << lineAndRectangle << move << true;
    QTest::newRow("whole set reopened and moved") << wholeSet << move << true;
    QTest::newRow("whole set reopened and resized") << wholeSet << resize << true;
}

// The group the body of an opened document holds.
static CGeometryCombo *groupOfBody(EditorDoc &d)
{
    for (CDrawObject *object : qAsConst(d.body()->m_arrFloatObject)) {
        if (auto *group = dynamic_cast<CGeometryCombo *>(object))
            return group;
    }
    return nullptr;
}

// Undoing a move, a resize or the deletion of a group puts the group and
// its members back as they were; redoing does the edit again. (No member class turns within a group,
// so a group is never turned.)
void tst_UndoRecords::groupEditUndone()
{
    QFETCH(Build, build);
    QFETCH(GroupEdit, edit);
    QFETCH(bool, reopened);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    CGeometryCombo *group = build(d);
    QVERIFY2(PreparedDialogs::fileMessages().isEmpty(), qPrintable(PreparedDialogs::fileMessages().join(' ')));
    QVERIFY(group);
    QVERIFY(group->Members().size() >= 2);
    QCOMPARE(d.root()->m_pFocusDrawObject, group);
    const QString path = dir.filePath(QStringLiteral("group.dvx"));
    QByteArray before = d.save(path);
    if (reopened) {
        // As written, the group keeps its frame when it is read and
        // selected again.
        const QString written = dir.filePath(QStringLiteral("written.dvx"));
        QVERIFY(!d.save(written).isEmpty());
        QVERIFY(d.open(written));
        group = groupOfBody(d);
        QVERIFY(group);
        d.root()->m_pFocusDrawObject = group;
        d.root()->OnIdle();
        const QByteArray read = d.save(path);
        QVERIFY2(read == before, difference(read, before).constData());
        before = read;
    }
    const int records = d.root()->m_undoHistory.Count();
    edit(d, group);
    QCOMPARE(d.root()->m_undoHistory.Count(), records + 1);
    const QByteArray after = d.save(path);
    QVERIFY(after != before);

    undoAndRedoGive(d, path, before, after);
}

void tst_UndoRecords::memberDeletionUndone_data()
{
    QTest::addColumn<int>("parent"); // drawn first and selected
    QTest::addColumn<int>("made");   // made on it from the toolbox: it joins the parent in a group
    QTest::newRow("hot point on a rectangle") << 100 << 988;
}

// An object made on another joins it in a group. Deleting it shrinks the
// group's frame; undoing the deletion gives the group its frame back, and
// redo takes the object out again.
void tst_UndoRecords::memberDeletionUndone()
{
    QFETCH(int, parent);
    QFETCH(int, made);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    CDrawObject *base = d.draw(parent, QPoint(60, 80), QPoint(160, 150));
    QVERIFY(base);
    d.click(d.centreOf(base));
    QCOMPARE(d.root()->m_pFocusDrawObject, base);
    CDrawObject *object = d.draw(made, QPoint(200, 150), QPoint(230, 175));
    auto *member = dynamic_cast<CGeometryObject *>(object);
    QVERIFY(member && object != base);
    auto *group = dynamic_cast<CGeometryCombo *>(member->GetComboParent());
    QVERIFY(group);
    d.root()->m_pFocusDrawObject = object;
    const QString path = dir.filePath(QStringLiteral("member.dvx"));
    const QByteArray before = d.save(path);
    d.key(Qt::Key_Delete);
    const QByteArray after = d.save(path);
    QVERIFY(after != before);

    undoAndRedoGive(d, path, before, after);
}

void tst_UndoRecords::liveInstrumentDragUndone_data()
{
    QTest::addColumn<bool>("balance");
    QTest::addColumn<bool>("typed"); // the reading typed on the reading page, not dragged
    QTest::addColumn<bool>("twice"); // after a first drag part of the way
    QTest::newRow("caliper slider dragged") << false << false << false;
    QTest::newRow("spring balance hook dragged") << true << false << false;
    QTest::newRow("caliper reading typed") << false << true << false;
    QTest::newRow("spring balance reading typed") << true << true << false;
    QTest::newRow("caliper slider dragged twice") << false << false << true;
    QTest::newRow("spring balance hook dragged twice") << true << false << true;
    QTest::newRow("caliper reading typed after a drag") << false << true << true;
}

// The undo copy of a live instrument is a live instrument: undoing a drag
// of its slider or hook, or a reading typed on its page, gives back the
// reading and the stop flags with the place. The drags hold the button
// while the mouse moves, so that the part follows before the release.
void tst_UndoRecords::liveInstrumentDragUndone()
{
    QFETCH(bool, balance);
    QFETCH(bool, typed);
    QFETCH(bool, twice);
    CDXCoreDialogs dialogs;
    CDXCommandDialogs::Install(&dialogs);
    EditorDoc d;
    d.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    CDrawDynamic_Calipers *object = balance ? new CDrawDynamic_SpringBalance(5, 1500, 6000)
                                            : new CDrawDynamic_Calipers(5, 12000, 3000);
    d.root()->InsertReadyObject(object, 64);
    d.click(QPoint(60, 60));
    QCOMPARE(d.root()->m_pFocusDrawObject, object);
    struct State
    {
        QPoint handle;
        double value;
        quint8 flags[4];
    };
    auto state = [&]() {
        State s{object->m_ptPoints[4], object->m_dValue, {object->m_bMayMoveLeft, object->m_bMayMoveRight, 0, 0}};
        if (auto *b = dynamic_cast<CDrawDynamic_SpringBalance *>(object)) {
            s.value = b->m_dSpringValue;
            s.flags[2] = b->m_bMayMoveDown;
            s.flags[3] = b->m_bMayMoveUp;
        }
        return s;
    };
    // A press on the body selects the instrument; one on its part drags it.
    auto dragPart = [&](QPoint by) {
        d.click(d.centreOf(object));
        const QPoint part = d.root()->LogicCoordToDeviceCoord(object->m_ptWorkPoints[4]);
        d.pull(part, part + by);
    };
    if (twice) {
        const State start = state();
        dragPart(balance ? QPoint(0, 20) : QPoint(20, 0));
        QVERIFY(state().handle != start.handle);
        QVERIFY(state().value != start.value);
    }
    const State before = state();
    if (typed) {
        // Far out on the page: the part stops and a stop flag drops.
        RunModalExec([&] { d.root()->OnObjectProperty(); return 0; }, [&](QDialog *dialog) {
            QVERIFY(dialog);
            auto *tabs = dialog->findChild<QTabWidget *>();
            QVERIFY(tabs);
            auto *page = qobject_cast<CPropertyActiveCalipers *>(tabs->widget(tabs->count() - 1));
            QVERIFY(page);
            page->edit()->setText(QStringLiteral("30"));
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("确定"))
                    button->click();
        });
    } else {
        // Dragged far out: the part stops and a stop flag drops. The second
        // drag stays in the middle of the scale.
        if (twice)
            dragPart(balance ? QPoint(0, 30) : QPoint(40, 0));
        else
            dragPart(balance ? QPoint(0, 400) : QPoint(900, 0));
    }
    CDXCommandDialogs::Install(nullptr);
    const State dragged = state();
    QVERIFY(dragged.handle != before.handle);
    QVERIFY(dragged.value != before.value);
    QVERIFY((twice && !typed) || memcmp(dragged.flags, before.flags, 4) != 0);

    d.root()->OnUndo();
    const State undone = state();
    QCOMPARE(undone.handle, before.handle);
    QCOMPARE(undone.value, before.value);
    QVERIFY2(memcmp(undone.flags, before.flags, 4) == 0, "the stop flags are those of before");
    d.root()->OnRedo();
    const State redone = state();
    QCOMPARE(redone.handle, dragged.handle);
    QCOMPARE(redone.value, dragged.value);
    QVERIFY(memcmp(redone.flags, dragged.flags, 4) == 0);
}

void tst_UndoRecords::undoneMoveKeepsSize_data()
{
    QTest::addColumn<bool>("intoBox"); // moved into a graph box (it changes area) or within the page
    QTest::newRow("within the page") << false;
    QTest::newRow("into a graph box") << true;
}

// A document holding a rectangle of the factory's 4000 x 2000 (its corner
// points 4000 and 2000 apart, as files of other writers hold it): moved,
// and undone, it is as it was, its size included, every time.
void tst_UndoRecords::undoneMoveKeepsSize()
{
    QFETCH(bool, intoBox);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    const QString file = dir.filePath(QStringLiteral("rectangle.dvx"));
    {
        EditorDoc d;
        if (intoBox)
            d.draw(990, QPoint(300, 60), QPoint(560, 300));
        d.key(Qt::Key_Escape);
        auto *rect = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(100));
        QVERIFY(rect);
        rect->m_pParent = d.body();
        rect->SetTextRelation(0x40);
        rect->m_nAnchorLine = 0;
        rect->m_nX = 1500;
        rect->m_nY = 2500;
        d.body()->GetObjectList(0x40)->append(rect);
        QVERIFY(!d.save(file).isEmpty());
    }
    EditorDoc d;
    QVERIFY(d.open(file));
    CDrawObject *box = intoBox ? d.body()->m_arrFloatObject.value(0) : nullptr;
    CDrawObject *rect = d.body()->m_arrFloatObject.last();
    QVERIFY(rect && rect->GetClass() == 100);
    QCOMPARE(QSize(int(rect->m_nWidth), int(rect->m_nHeight)), QSize(4000, 2000));
    CDXTypesetArea *home = rect->GetParentTypesetArea();
    const QString path = dir.filePath(QStringLiteral("moved.dvx"));
    const QByteArray before = d.save(path);
    const QPoint from = d.centreOf(rect);
    d.click(from);
    QCOMPARE(d.root()->m_pFocusDrawObject, rect);
    d.drag(from, box ? d.centreOf(box) : from + QPoint(90, 50));
    if (box)
        QVERIFY2(rect->GetParentTypesetArea() != home, "the rectangle went into the box");
    const QByteArray after = d.save(path);
    QVERIFY(after != before);
    for (int round = 0; round < 2; ++round) {
        d.root()->OnUndo();
        QCOMPARE(QSize(int(rect->m_nWidth), int(rect->m_nHeight)), QSize(4000, 2000));
        QCOMPARE(rect->GetParentTypesetArea(), home);
        const QByteArray undone = d.save(path);
        QVERIFY2(undone == before, difference(undone, before).constData());
        d.root()->OnRedo();
        const QByteArray redone = d.save(path);
        QVERIFY2(redone == after, difference(redone, after).constData());
    }
}

void tst_UndoRecords::constructionPutBack_data()
{
    QTest::addColumn<int>("parentId");  // the figure drawn and selected
    QTest::addColumn<int>("id");        // the construction made on it
    QTest::addColumn<QString>("edit");  // "move" the figure, or drag its "end"
    QTest::newRow("point on a line, line moved") << 130 << 308 << "move";
    QTest::newRow("point on a line, line's end dragged") << 130 << 308 << "end";
    QTest::newRow("perpendicular, line moved") << 130 << 340 << "move";
    QTest::newRow("parallel, line's end dragged") << 130 << 341 << "end";
    QTest::newRow("horizontal dimension, line moved") << 130 << 320 << "move";
    QTest::newRow("vertical dimension, line moved") << 130 << 321 << "move";
    QTest::newRow("hot point, rectangle moved") << 100 << 988 << "move";
}

// A construction follows its figure while the figure is moved or its end is
// dragged; undoing that puts the construction back as it was saved, byte
// for byte (not followed anew from the restored figure, which can give it
// another frame), and redo gives the bytes of after again, every time.
void tst_UndoRecords::constructionPutBack()
{
    QFETCH(int, parentId);
    QFETCH(int, id);
    QFETCH(QString, edit);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    auto *figure = dynamic_cast<CGeometryObject *>(d.draw(parentId, QPoint(60, 80), QPoint(200, 160)));
    QVERIFY(figure);
    QCOMPARE(figure->GetClass(), parentId);
    d.root()->OnDrawObject(unsigned(id));
    d.root()->OnIdle();
    if (d.root()->m_pInsertDrawObject)
        d.drag(QPoint(240, 150), QPoint(280, 190));
    QCOMPARE(figure->m_arrDeriveChild.size(), 1);
    CGeometryObject *construction = figure->m_arrDeriveChild.first();
    QCOMPARE(construction->GetClass(), id);
    d.key(Qt::Key_Escape);
    const QPoint centre = d.centreOf(figure);
    d.click(centre);
    QCOMPARE(d.root()->m_pFocusDrawObject, figure);

    const QString path = dir.filePath(QStringLiteral("construction.dvx"));
    const QByteArray before = d.save(path);
    const QRect frameBefore = construction->GetRect();
    const int records = d.root()->m_undoHistory.Count();
    if (edit == QLatin1String("end")) {
        const QPoint end = d.root()->LogicCoordToDeviceCoord(figure->GetRect().topLeft() + figure->m_ptPoints[1]);
        d.drag(end, end + QPoint(30, 20));
    } else {
        d.drag(centre, centre + QPoint(50, 30));
    }
    QCOMPARE(d.root()->m_undoHistory.Count(), records + 1);
    QVERIFY2(construction->GetRect() != frameBefore, "the construction followed its figure");
    const QByteArray after = d.save(path);
    for (int round = 0; round < 2; ++round) {
        undoAndRedoGive(d, path, before, after);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_UndoRecords::simulatedBodyEditUndone_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page"); // the title key of the page changed; empty: the body is moved
    QTest::addColumn<bool>("grouped");  // moved in a group with a rectangle of the frame
    QTest::newRow("ball moved") << 6012 << QString() << false;
    QTest::newRow("block moved") << 6022 << QString() << false;
    QTest::newRow("ball moved in a group") << 6012 << QString() << true;
    QTest::newRow("wheel moved in a group") << 6024 << QString() << true;
    QTest::newRow("ball's physics page") << 6012 << QStringLiteral("IDS_PROPERTY_PHICS_WORLD") << false;
    QTest::newRow("ball's motion page") << 6012 << QStringLiteral("IDS_PROPERTY_PHICS_ACTIVE_WORLD") << false;
    QTest::newRow("block's physics page") << 6022 << QStringLiteral("IDS_PROPERTY_PHICS_WORLD") << false;
    QTest::newRow("wheel's motion page") << 6024 << QStringLiteral("IDS_PROPERTY_PHICS_ACTIVE_WORLD") << false;
}

// A body drawn in a simulation frame, moved with the mouse or changed on
// its physics or motion page: undo gives the document of before, redo the
// one of after, its start state in the world and its material included.
void tst_UndoRecords::simulatedBodyEditUndone()
{
    QFETCH(int, id);
    QFETCH(QString, page);
    QFETCH(bool, grouped);
    QTemporaryDir dir;
    EditorDoc d;
    d.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    QTest::mouseMove(d.form.view, QPoint(20, 20));
    d.draw(6000, QPoint(20, 20), QPoint(250, 185));
    QVERIFY(!d.body()->m_arrFloatObject.isEmpty());
    QCOMPARE(d.body()->m_arrFloatObject.last()->GetClass(), 6000);
    QTest::mouseMove(d.form.view, QPoint(70, 50));
    CDrawObject *body = d.draw(id, QPoint(70, 50), QPoint(160, 110));
    QVERIFY(body);
    QCOMPARE(body->GetClass(), id);
    QVERIFY(body->m_pPhysicsItem);
    // Off the centre, where a ball has its centre point.
    const QPoint from = d.centreOf(body) + QPoint(0, 12);
    if (grouped) {
        CDrawObject *partner = d.draw(100, QPoint(180, 60), QPoint(230, 100));
        QVERIFY(partner && partner != body);
        CGeometryCombo *group = groupByClicks(d, from, QPoint(180, 80));
        QVERIFY(group);
        QCOMPARE(group->Members().size(), 2);
        QVERIFY(group->FindMember(dynamic_cast<CGeometryObject *>(body)) >= 0);
    }
    const QString path = dir.filePath(QStringLiteral("body.dvx"));
    const QByteArray before = d.save(path);
    if (page.isEmpty()) {
        if (!grouped) {
            d.click(from);
            QCOMPARE(d.root()->m_pFocusDrawObject, body);
        }
        d.drag(from, from + QPoint(40, 30));
    } else {
        CDXCoreDialogs dialogs;
        CDXCommandDialogs::Install(&dialogs);
        bool found = false;
        RunModalExec([&] { d.root()->OnObjectProperty(); return 0; }, [&](QDialog *dialog) {
            QVERIFY(dialog);
            auto *tabs = dialog->findChild<QTabWidget *>();
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == CDXConfig::getTextResource(page))
                    tabs->setCurrentIndex(i);
            QCOMPARE(tabs->tabText(tabs->currentIndex()), CDXConfig::getTextResource(page));
            // A force not applied is applied first, which lets its numbers be typed.
            if (auto *atStart = tabs->currentWidget()->findChild<QRadioButton *>(QStringLiteral("atStart")))
                if (!atStart->isChecked())
                    atStart->click();
            for (QDoubleSpinBox *box : tabs->currentWidget()->findChildren<QDoubleSpinBox *>()) {
                if (box->isEnabledTo(tabs->currentWidget()) && box->value() + 1 <= box->maximum()) {
                    box->setValue(box->value() + 1);
                    found = true;
                    break;
                }
            }
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("确定"))
                    button->click();
        });
        CDXCommandDialogs::Install(nullptr);
        QVERIFY2(found, "the page has a number to change");
    }
    const QByteArray after = d.save(path);
    QVERIFY(after != before);
    for (int round = 0; round < 2; ++round) {
        d.root()->OnUndo();
        const QByteArray undone = d.save(path);
        QVERIFY2(undone == before, difference(undone, before).constData());
        d.root()->OnRedo();
        const QByteArray redone = d.save(path);
        QVERIFY2(redone == after, difference(redone, after).constData());
    }
}

void tst_UndoRecords::pageStateUndone_data()
{
    QTest::addColumn<int>("frame"); // the simulation frame drawn first; 0: none
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page"); // the title key of the page changed
    QTest::addColumn<PageChange>("change");
    QTest::addColumn<Reading>("reading"); // what the change sets
    QTest::addColumn<bool>("kept");       // the file keeps it
    const PageChange index = [](QWidget *page) {
        auto *refraction = qobject_cast<CPropertyRefractionpropertydlg *>(page);
        QVERIFY(refraction);
        refraction->indexSpin()->setValue(2.4);
    };
    const PageChange angleAndIndex = [index](QWidget *page) {
        index(page);
        qobject_cast<CPropertyRefractionpropertydlg *>(page)->angleSpin()->setValue(-20);
    };
    const Reading bodyIndex = [](CDrawObject *o) { return dynamic_cast<DXLightObject *>(o)->LightRefraction()->m_dInsideIndex; };
    const Reading slab = [](CDrawObject *o) {
        auto *s = static_cast<CDrawObject_photology_Physics_Refraction_surface *>(o);
        return s->m_dIndex * 1000 + s->m_dIncidentAngle;
    };
    const Reading prism = [](CDrawObject *o) {
        auto *s = static_cast<CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral *>(o);
        return s->m_dIndex * 1000 + s->m_dIncidentAngle;
    };
    const PageChange meterValue = [](QWidget *page) {
        auto *edit = page->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->setText(QStringLiteral("0.25"));
    };
    const Reading meter = [](CDrawObject *o) { return static_cast<CDrawDynamic_Ammeter *>(o)->MeterReading(); };
    const PageChange filled = [](QWidget *page) {
        auto *fill = qobject_cast<CPropertyFill *>(page);
        QVERIFY(fill && fill->solidPage());
        QRadioButton *other = fill->solidPage()->fillButton()->isChecked() ? fill->solidPage()->noFillButton()
                                                                           : fill->solidPage()->fillButton();
        other->click();
    };
    const Reading fill2 = [](CDrawObject *o) { return static_cast<CDrawObject_Basic_Circle *>(o)->m_propFill2.m_nKind; };
    const QString refraction = QStringLiteral("IDS_PROPERTY_REFRAC_SUR");
    QTest::newRow("glass block's index") << 6040 << 6042 << refraction << index << bodyIndex << true;
    QTest::newRow("glass prism's index") << 6040 << 6043 << refraction << index << bodyIndex << true;
    QTest::newRow("refracting slab's angle and index") << 0 << 6034 << refraction << angleAndIndex << slab << true;
    QTest::newRow("refracting prism's angle and index") << 0 << 6035 << refraction << angleAndIndex << prism << true;
    QTest::newRow("ammeter's value") << 8010 << 8011 << QStringLiteral("IDS_PROPERTY_AMMETER") << meterValue << meter << false;
    QTest::newRow("voltmeter's value") << 8010 << 8012 << QStringLiteral("IDS_PROPERTY_VOLTMETER") << meterValue << meter
                                       << false;
    QTest::newRow("circle's second fill") << 0 << 121 << QStringLiteral("IDS_PROPERTY_FILL2") << filled << fill2 << false;
}

// A page that changes what the object's record does not hold (the index of
// a glass body in an optics frame, a meter's value, a circle's second fill)
// makes its own undo step: undone, the value goes back and the step before
// stays (the object is not taken away); redone, it comes back. What the file
// keeps comes back from a saved document in both flavours.
void tst_UndoRecords::pageStateUndone()
{
    QFETCH(int, frame);
    QFETCH(int, id);
    QFETCH(QString, page);
    QFETCH(PageChange, change);
    QFETCH(Reading, reading);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    EditorDoc d;
    d.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    if (frame) {
        QTest::mouseMove(d.form.view, QPoint(20, 20));
        d.draw(frame, QPoint(20, 20), QPoint(400, 300));
        QVERIFY(!d.body()->m_arrFloatObject.isEmpty());
        QCOMPARE(d.body()->m_arrFloatObject.last()->GetClass(), frame);
    }
    QTest::mouseMove(d.form.view, QPoint(70, 50));
    CDrawObject *object = d.draw(id, QPoint(70, 50), QPoint(200, 120));
    QVERIFY(object);
    QCOMPARE(object->GetClass(), id);
    const QString path = dir.filePath(QStringLiteral("page.dvx"));
    const QByteArray before = d.save(path);
    const double was = reading(object);
    const int records = d.root()->m_undoHistory.m_listUndoMacro.size();

    CDXCoreDialogs dialogs;
    CDXCommandDialogs::Install(&dialogs);
    RunModalExec([&] { d.root()->OnObjectProperty(); return 0; }, [&](QDialog *dialog) {
        QVERIFY(dialog);
        auto *tabs = dialog->findChild<QTabWidget *>();
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == CDXConfig::getTextResource(page))
                tabs->setCurrentIndex(i);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), CDXConfig::getTextResource(page));
        change(tabs->currentWidget());
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("确定"))
                button->click();
    });
    CDXCommandDialogs::Install(nullptr);
    const double now = reading(object);
    QVERIFY(now != was);
    QCOMPARE(d.root()->m_undoHistory.m_listUndoMacro.size(), records + 1);
    const QByteArray after = d.save(path);
    QCOMPARE(after != before, kept);

    for (int round = 0; round < 2; ++round) {
        d.root()->OnUndo();
        QCOMPARE(reading(object), was);
        const QByteArray undone = d.save(path);
        QVERIFY2(undone == before, difference(undone, before).constData());
        d.root()->OnRedo();
        QCOMPARE(reading(object), now);
        const QByteArray redone = d.save(path);
        QVERIFY2(redone == after, difference(redone, after).constData());
    }
    if (!kept)
        return;
    for (const QString &name : {QStringLiteral("kept.dvx"), QStringLiteral("kept.nlf")}) {
        const QString file = dir.filePath(name);
        QVERIFY(!d.save(file).isEmpty());
        EditorDoc reader;
        QVERIFY(reader.open(file));
        CDrawObject *back = nullptr;
        std::function<void(CDXTypesetArea *)> find = [&](CDXTypesetArea *area) {
            for (int i = 0; area && !back && i < area->GetObjectListCount(); ++i)
                for (CDrawObject *p : *area->GetObjectListAt(i)) {
                    if (p && p->GetClass() == id)
                        back = p;
                    else if (auto *box = dynamic_cast<CDrawObject_Active_Box *>(p))
                        find(box->ActiveArea());
                }
        };
        find(reader.body());
        QVERIFY2(back, qPrintable(name));
        QVERIFY2(reading(back) == now, qPrintable(QStringLiteral("%1: %2 read back, %3 saved").arg(name).arg(reading(back)).arg(now)));
    }
}

void tst_UndoRecords::cannonShotIsAStep_data()
{
    QTest::addColumn<bool>("command"); // the fire command, not the launch page
    QTest::addColumn<double>("angle"); // typed on the launch page; 0: left as it is
    QTest::newRow("page left as it is") << false << 0.0;
    QTest::newRow("page with a new angle") << false << 55.0;
    QTest::newRow("fire command") << true << 0.0;
}

// A shot of the cannon, by its launch page (which fires on each OK) or by the
// fire command, is one undo step with its ball: undone, the ball goes and
// the page's values come back; redone, the ball is back with its push.
void tst_UndoRecords::cannonShotIsAStep()
{
    QFETCH(bool, command);
    QFETCH(double, angle);
    QTemporaryDir dir;
    EditorDoc d;
    d.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    QTest::mouseMove(d.form.view, QPoint(20, 20));
    d.draw(6000, QPoint(20, 20), QPoint(400, 300));
    QVERIFY(!d.body()->m_arrFloatObject.isEmpty());
    auto *frame = dynamic_cast<CDrawObject_Active_Box *>(d.body()->m_arrFloatObject.last());
    QVERIFY(frame);
    QTest::mouseMove(d.form.view, QPoint(70, 150));
    auto *cannon = dynamic_cast<CDrawObject_Active_Physics_Artillery *>(d.draw(6030, QPoint(70, 150), QPoint(160, 210)));
    QVERIFY(cannon && cannon->m_pPhysicsItem);
    QVector<CDrawObject *> &held = frame->ActiveArea()->m_arrFloatObject;
    const int count = held.size();
    const QString path = dir.filePath(QStringLiteral("cannon.dvx"));
    const QByteArray before = d.save(path);
    const int records = d.root()->m_undoHistory.m_listUndoMacro.size();
    if (command) {
        d.root()->phicsWorldArtilleryFire();
    } else {
        CDXCoreDialogs dialogs;
        CDXCommandDialogs::Install(&dialogs);
        RunModalExec([&] { d.root()->OnObjectProperty(); return 0; }, [&](QDialog *dialog) {
            QVERIFY(dialog);
            if (angle != 0) {
                auto *spin = dialog->findChild<QDoubleSpinBox *>();
                QVERIFY(spin);
                spin->setValue(angle);
            }
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("确定"))
                    button->click();
        });
        CDXCommandDialogs::Install(nullptr);
    }
    QCOMPARE(held.size(), count + 1);
    CDrawObject *ball = held.last();
    QCOMPARE(ball->GetClass(), 6031);
    if (angle != 0)
        QCOMPARE(cannon->m_dAngle, angle);
    QCOMPARE(stepsSince(d.root(), records), 1);
    QVERIFY(d.root()->m_undoHistory.m_listUndoMacro.size() > records);
    const QByteArray after = d.save(path);
    for (int round = 0; round < 2; ++round) {
        d.root()->OnUndo();
        QCOMPARE(held.size(), count);
        QCOMPARE(cannon->m_dAngle, 30.0);
        const QByteArray undone = d.save(path);
        QVERIFY2(undone == before, difference(undone, before).constData());
        d.root()->OnRedo();
        QCOMPARE(held.size(), count + 1);
        QCOMPARE(held.last(), ball);
        auto *item = dynamic_cast<Engine_Physics_Item *>(ball->m_pPhysicsItem);
        QVERIFY2(item && item->m_byApplyForce == 1 && item->m_dForceStrength == cannon->m_dForce,
                 "the ball is back with its push pending");
        const QByteArray redone = d.save(path);
        QVERIFY2(redone == after, difference(redone, after).constData());
    }
}

// A ball of a simulation frame with a mass of its own, deleted and put back
// by undo (and taken out and back again by redo and undo), keeps its mass:
// its body is made again without the class's defaults.
void tst_UndoRecords::deletedBodyKeepsItsMaterial()
{
    EditorDoc d;
    d.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    QTest::mouseMove(d.form.view, QPoint(20, 20));
    d.draw(6000, QPoint(20, 20), QPoint(250, 185));
    QTest::mouseMove(d.form.view, QPoint(70, 50));
    CDrawObject *ball = d.draw(6012, QPoint(70, 50), QPoint(160, 110));
    QVERIFY(ball && ball->GetClass() == 6012);
    auto *item = dynamic_cast<Engine_Physics_Item *>(ball->m_pPhysicsItem);
    QVERIFY(item);
    const double defaultMass = item->m_material.dMass;
    item->m_material.dMass = 2.5;
    ball->adjustshape();
    d.root()->m_pFocusDrawObject = ball;
    d.key(Qt::Key_Delete);
    QVERIFY(!d.root()->m_pFocusDrawObject || d.root()->m_pFocusDrawObject != ball);
    for (int round = 0; round < 2; ++round) {
        d.root()->OnUndo();
        item = dynamic_cast<Engine_Physics_Item *>(ball->m_pPhysicsItem);
        QVERIFY(item && item->m_pBody);
        QVERIFY2(item->m_material.dMass == 2.5,
                 qPrintable(QStringLiteral("mass %1 (the class's %2)").arg(item->m_material.dMass).arg(defaultMass)));
        d.root()->OnRedo();
    }
}

// The circuit lab's rheostat: undoing a drag of its slider (held while the
// mouse moves, as the lab solves along) gives back the slider's resistance
// with its place; redoing gives the dragged one.
void tst_UndoRecords::rheostatSliderDragUndone()
{
    EditorDoc d;
    d.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d.form));
    QTest::mouseMove(d.form.view, QPoint(20, 20));
    d.draw(8010, QPoint(20, 20), QPoint(400, 300));
    QTest::mouseMove(d.form.view, QPoint(70, 150));
    auto *rheostat = dynamic_cast<CDrawDynamic_SlidingResistance *>(d.draw(8013, QPoint(70, 150), QPoint(250, 200)));
    QVERIFY(rheostat);
    const QPoint place = rheostat->m_ptPoints[4];
    const double before = rheostat->SliderResistance();
    d.click(d.centreOf(rheostat));
    const QPoint slider = d.root()->LogicCoordToDeviceCoord(rheostat->m_ptWorkPoints[4]);
    d.pull(slider, slider + QPoint(30, 0));
    const QPoint dragged = rheostat->m_ptPoints[4];
    const double after = rheostat->SliderResistance();
    QVERIFY(dragged != place && after != before);
    for (int round = 0; round < 2; ++round) {
        d.root()->OnUndo();
        QCOMPARE(rheostat->m_ptPoints[4], place);
        QCOMPARE(rheostat->SliderResistance(), before);
        QCOMPARE(rheostat->Record().m_dResistance, before);
        d.root()->OnRedo();
        QCOMPARE(rheostat->m_ptPoints[4], dragged);
        QCOMPARE(rheostat->SliderResistance(), after);
    }
}

// Every copy the program makes of an object (undo copies, backups) is of
// the object's own class, for every class the factory makes and for the
// live instruments it does not make.
void tst_UndoRecords::copiesAreOfTheObjectsKind()
{
    int count = 0;
    const DXClassIdRow *rows = DXClassIdRows(count);
    QVector<CDrawObject *> objects;
    for (int i = 0; i < count; ++i)
        if (CDrawObject *object = DXCreateDrawObject(rows[i].id))
            objects << object;
    objects << new CDrawDynamic_Calipers(5, 6000, 4000) << new CDrawDynamic_SpringBalance(5, 0, 2000);
    QStringList wrong;
    for (CDrawObject *object : qAsConst(objects)) {
        std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object));
        if (!copy || typeid(*copy) != typeid(*object))
            wrong << QString::number(object->GetClass()) + QLatin1Char(' ') + QLatin1String(typeid(*object).name());
    }
    qDeleteAll(objects);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// A loose object grouped with a member of a group of three makes one group
// of four: the old group leaves its area and no member keeps two groups.
void tst_UndoRecords::groupingFlattensOldGroups()
{
    EditorDoc d;
    QVector<CGeometryObject *> shapes;
    for (int i = 0; i < 4; ++i)
        shapes << dynamic_cast<CGeometryObject *>(
                d.draw(100, QPoint(40 + 110 * i, 80), QPoint(120 + 110 * i, 140)));
    d.root()->m_pFocusDrawObject = shapes[0];
    QVERIFY(d.root()->AddTempComboObj(shapes[1], true));
    QVERIFY(d.root()->AddTempComboObj(shapes[2], true));
    d.root()->OnDrawObjectGroup();
    auto *old = dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
    QVERIFY(old);
    QCOMPARE(old->Members().size(), 3);

    d.root()->m_pFocusDrawObject = shapes[3];
    QVERIFY(d.root()->AddTempComboObj(shapes[1], true));
    d.root()->OnDrawObjectGroup();
    auto *group = dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
    QVERIFY(group);
    QCOMPARE(group->Members().size(), 4);
    QVERIFY(!d.root()->m_pTempCombo);
    int groups = 0;
    for (CDrawObject *object : qAsConst(d.body()->m_arrFloatObject))
        groups += dynamic_cast<CGeometryCombo *>(object) ? 1 : 0;
    QCOMPARE(groups, 1);
    QVERIFY(d.body()->m_arrFloatObject.contains(group));
    for (CGeometryObject *shape : qAsConst(shapes)) {
        QVERIFY(group->Members().contains(shape));
        QCOMPARE(shape->m_arrDeriveParent, QVector<CGeometryObject *>{group});
    }
    // The frame holds all four.
    for (CGeometryObject *shape : qAsConst(shapes))
        QVERIFY(group->GetRect().contains(shape->GetRect()));
}

// Ending a multi-selection takes its group out and resets the selection
// and mouse modes; IsOneOfTempComboObj knows the group and its members.
void tst_UndoRecords::endingMultiSelection()
{
    EditorDoc d;
    CDrawObject *a = d.draw(100, QPoint(40, 80), QPoint(120, 140));
    auto *b = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(200, 80), QPoint(280, 140)));
    CDrawObject *c = d.draw(100, QPoint(360, 80), QPoint(440, 140));
    QVERIFY(!d.root()->IsOneOfTempComboObj(a));
    d.root()->m_pFocusDrawObject = a;
    QVERIFY(d.root()->AddTempComboObj(b, true));
    CGeometryCombo *temp = d.root()->m_pTempCombo;
    QVERIFY(temp);
    QVERIFY(!d.root()->IsOneOfTempComboObj(nullptr));
    QVERIFY(d.root()->IsOneOfTempComboObj(temp));
    QVERIFY(d.root()->IsOneOfTempComboObj(a));
    QVERIFY(d.root()->IsOneOfTempComboObj(b));
    QVERIFY(!d.root()->IsOneOfTempComboObj(c));
    CDXDraTypesetArea::m_fObjectMouseSelectMode = 1;
    CDXDraTypesetArea::m_fMouseLButtonMode = 2;
    d.root()->RemoveTempCombo();
    QVERIFY(!d.root()->m_pTempCombo);
    QVERIFY(!d.body()->m_arrFloatObject.contains(temp));
    QVERIFY(b->m_arrDeriveParent.isEmpty());
    QCOMPARE(CDXDraTypesetArea::m_fObjectMouseSelectMode, qint16(0));
    QCOMPARE(CDXDraTypesetArea::m_fMouseLButtonMode, qint16(0));
    QVERIFY(!d.root()->IsOneOfTempComboObj(a));
}

// Steps undone and redone around a multi-selection: a move undone while
// the moved object stands in one and redone once it has ended (the object
// keeps no link to the selection that is gone), and a figure drawn while
// others stand selected, undone once the selection has ended.
void tst_UndoRecords::editedWhileSelected_data()
{
    QTest::addColumn<bool>("drawn"); // else a moved
    QTest::newRow("move undone while selected") << false;
    QTest::newRow("drawn while others are selected") << true;
}

void tst_UndoRecords::editedWhileSelected()
{
    QFETCH(bool, drawn);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edited.dvx"));
    EditorDoc d;
    auto *a = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(40, 80), QPoint(120, 140)));
    auto *b = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(200, 80), QPoint(280, 140)));
    QVERIFY(a && b);
    d.key(Qt::Key_Escape);
    const QByteArray before = d.save(path);
    auto selectBoth = [&] {
        d.root()->LoseFocus();
        d.root()->m_pFocusDrawObject = a;
        QVERIFY(d.root()->AddTempComboObj(b, true));
    };
    if (drawn) {
        selectBoth();
        CDrawObject *c = d.draw(100, QPoint(360, 80), QPoint(440, 140));
        QVERIFY(c && c != a && c != b);
    } else {
        const QPoint from = d.centreOf(a);
        d.click(from);
        d.drag(from, from + QPoint(0, 120));
    }
    d.root()->LoseFocus();
    const QByteArray edited = d.save(path);
    QVERIFY(edited != before);
    if (!drawn)
        selectBoth();
    d.root()->OnUndo();
    QCOMPARE(d.save(path), before);
    d.root()->LoseFocus();
    d.root()->OnRedo();
    QVERIFY2(a->m_arrDeriveParent.isEmpty(), "no link to the selection that ended");
    QCOMPARE(d.save(path), edited);
    d.root()->OnUndo();
    QCOMPARE(d.save(path), before);
}

void tst_UndoRecords::joinCommandsAreNoStep_data()
{
    QTest::addColumn<bool>("hotPoint"); // the hot-point join, else the group command
    QTest::addColumn<QString>("file");
    for (const char *file : {"joined.nlf", "joined.dvx"}) {
        QTest::newRow(qPrintable(QStringLiteral("group, %1").arg(QLatin1String(file))))
                << false << QString::fromLatin1(file);
        QTest::newRow(qPrintable(QStringLiteral("hot-point join, %1").arg(QLatin1String(file))))
                << true << QString::fromLatin1(file);
    }
}

// Grouping and the hot-point join change the groups the objects stand in,
// which no record puts back: neither is an undo step, and the steps made
// before them are not replayed past them. Undo right after them changes
// nothing (the rectangle drawn just before stays where it is); the document
// is marked changed, and the group and its join come back from the file.
void tst_UndoRecords::joinCommandsAreNoStep()
{
    QFETCH(bool, hotPoint);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    const QString path = dir.filePath(file);
    auto *first = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(60, 80), QPoint(160, 140)));
    auto *second = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(220, 120), QPoint(300, 200)));
    QVERIFY(first && second);
    CGeometryObject *loose = nullptr;
    if (hotPoint) {
        // The two stand in a group; a third rectangle is drawn loose after
        // it, an undo step of its own, and is joined to the group's first.
        d.root()->m_pFocusDrawObject = first;
        QVERIFY(d.root()->AddTempComboObj(second, true));
        d.root()->OnDrawObjectGroup();
        loose = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(360, 260), QPoint(440, 320)));
        QVERIFY(loose && !loose->GetComboParent());
        d.root()->m_pFocusDrawObject = loose;
        QVERIFY(d.root()->AddTempComboObj(first, true));
        QVERIFY(d.root()->IsEnableHotPointMove());
    } else {
        d.root()->m_pFocusDrawObject = first;
        QVERIFY(d.root()->AddTempComboObj(second, true));
    }
    QVERIFY(d.root()->m_undoHistory.CanUndo());
    QVERIFY(!d.save(path).isEmpty());
    QVERIFY(!d.root()->IsModified());

    if (hotPoint)
        QVERIFY(d.root()->HotPointMove());
    else
        d.root()->OnDrawObjectGroup();
    d.root()->OnIdle();
    auto *group = dynamic_cast<CGeometryCombo *>(first->GetComboParent());
    QVERIFY(group);
    QCOMPARE(group->Members().size(), hotPoint ? 3 : 2);
    QCOMPARE(group->m_listHotJoin.size(), hotPoint ? 1 : 0);
    QVERIFY(d.root()->IsModified());
    QVERIFY2(!d.root()->m_undoHistory.CanUndo(), "the steps before the command are not undone past it");
    const QByteArray joined = d.save(path);

    d.root()->OnUndo();
    d.root()->OnIdle();
    const QByteArray undone = d.save(path);
    QVERIFY2(undone == joined, difference(undone, joined).constData());
    QVERIFY(!d.root()->m_undoHistory.CanRedo());

    QVERIFY(d.open(path));
    CGeometryCombo *read = groupOfBody(d);
    QVERIFY(read);
    QCOMPARE(read->Members().size(), hotPoint ? 3 : 2);
    QCOMPARE(read->m_listHotJoin.size(), hotPoint ? 1 : 0);
    const QByteArray reopened = d.save(path);
    QVERIFY2(reopened == joined, difference(reopened, joined).constData());
}

// Two objects selected together and made a group (which clears the history).
static void groupTwo(EditorDoc &d, CGeometryObject *first, CGeometryObject *second)
{
    d.root()->m_pFocusDrawObject = first;
    QVERIFY(d.root()->AddTempComboObj(second, true));
    d.root()->OnDrawObjectGroup();
}

// A point of an object in view pixels.
static QPoint viewPoint(EditorDoc &d, CGeometryObject *object, int point)
{
    return d.root()->LogicCoordToDeviceCoord(object->GetRect().topLeft() + object->m_ptPoints[point]);
}

void tst_UndoRecords::snapOfADragIsNoStep_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("file");
    for (const char *file : {"snapped.nlf", "snapped.dvx"})
        for (const char *scene : {"loose line onto a loose rectangle", "loose line onto a grouped rectangle",
                                  "grouped line onto another group", "joined end pulled off, hot joins off"})
            QTest::addRow("%s, %s", scene, file) << QString::fromLatin1(scene) << QString::fromLatin1(file);
}

// Hot joins on for one test, as they were after it.
struct HotJoinsOn
{
    bool on = CDXDraTypesetArea::m_bDrawObjectHotJoinMode;
    HotJoinsOn() { CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true; }
    ~HotJoinsOn() { CDXDraTypesetArea::m_bDrawObjectHotJoinMode = on; }
};

// After a snap that changed the body's group: undo leaves the file as it
// is (no step to take back), and the file keeps the group's members and
// joins.
static void snapKeptByUndoAndFile(EditorDoc &d, const QString &path, int members, int joins)
{
    const QByteArray snapped = d.save(path);
    QVERIFY(!snapped.isEmpty());
    d.root()->LoseFocus();
    d.root()->OnUndo();
    d.root()->OnIdle();
    const QByteArray undone = d.save(path);
    QVERIFY2(undone == snapped, difference(undone, snapped).constData());
    QVERIFY(d.open(path));
    CGeometryCombo *read = groupOfBody(d);
    QVERIFY(read);
    QCOMPARE(read->Members().size(), members);
    QCOMPARE(read->m_listHotJoin.size(), joins);
    const QByteArray reopened = d.save(path);
    QVERIFY2(reopened == snapped, difference(reopened, snapped).constData());
}

// A line end dragged onto a rectangle's corner snaps there, and the hot
// join makes a group, takes the line into the rectangle's group or merges
// the two groups; with hot joins off, pulling a joined end away drops its
// join. No record puts groups or joins back: the drag is no undo step and
// the steps before it are not replayed past it (the rectangle drawn just
// before stays), as after grouping. The file keeps the groups and joins.
void tst_UndoRecords::snapOfADragIsNoStep()
{
    QFETCH(QString, scene);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    const QString path = dir.filePath(file);
    HotJoinsOn hotJoins;
    auto *line = dynamic_cast<CGeometryObject *>(d.draw(130, QPoint(60, 80), QPoint(160, 140)));
    auto *rect = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(220, 220), QPoint(300, 300)));
    QVERIFY(line && rect && line->GetClass() == 130);
    const bool pullOff = scene.startsWith(QLatin1String("joined"));
    if (scene.contains(QLatin1String("grouped rectangle")) || scene.startsWith(QLatin1String("grouped line"))) {
        auto *other = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(360, 260), QPoint(440, 320)));
        QVERIFY(other);
        groupTwo(d, rect, other);
    }
    if (scene.startsWith(QLatin1String("grouped line"))) {
        auto *partner = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(60, 300), QPoint(140, 360)));
        QVERIFY(partner);
        groupTwo(d, line, partner);
        QVERIFY(line->GetComboParent() && line->GetComboParent() != rect->GetComboParent());
    }
    const QPoint corner = viewPoint(d, rect, 0);
    if (pullOff) {
        d.root()->m_pFocusDrawObject = line;
        d.pull(viewPoint(d, line, 1), corner + QPoint(2, 1));
        QVERIFY(line->GetComboParent());
        CDXDraTypesetArea::m_bDrawObjectHotJoinMode = false;
    }
    // An undo step of its own just before the drag.
    QVERIFY(d.draw(100, QPoint(460, 80), QPoint(520, 130)));
    QVERIFY(d.root()->m_undoHistory.CanUndo());
    auto groupOf = [](CGeometryObject *o) { return dynamic_cast<CGeometryCombo *>(o->GetComboParent()); };
    const int joinsBefore = groupOf(rect) ? groupOf(rect)->m_listHotJoin.size() : 0;

    d.root()->m_pFocusDrawObject = line;
    d.root()->OnIdle();
    d.pull(viewPoint(d, line, 1), pullOff ? corner + QPoint(60, -70) : corner + QPoint(2, 1));
    CGeometryCombo *group = groupOf(line);
    QVERIFY2(group && group == groupOf(rect), "line and rectangle stand in one group");
    if (pullOff) {
        QCOMPARE(group->m_listHotJoin.size(), joinsBefore - 1);
        QVERIFY(viewPoint(d, line, 1) != corner);
    } else {
        QCOMPARE(viewPoint(d, line, 1), corner);
        QCOMPARE(group->m_listHotJoin.size(), joinsBefore + 1);
    }
    QCOMPARE(group->Members().size(), scene.startsWith(QLatin1String("grouped line")) ? 4
                                      : scene.contains(QLatin1String("grouped rectangle")) ? 3 : 2);
    QCOMPARE(groupOfBody(d), group);
    const int members = group->Members().size(), joins = group->m_listHotJoin.size();
    QVERIFY(d.root()->IsModified());
    QVERIFY2(!d.root()->m_undoHistory.CanUndo(), "the steps before the snap are not undone past it");
    snapKeptByUndoAndFile(d, path, members, joins);
}

void tst_UndoRecords::snapOfADrawnLineIsNoStep_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("file");
    for (const char *file : {"drawn.nlf", "drawn.dvx"})
        for (const char *scene : {"from a loose rectangle", "from a grouped rectangle", "between two groups",
                                  "in the open"})
            QTest::addRow("%s, %s", scene, file) << QString::fromLatin1(scene) << QString::fromLatin1(file);
}

// A line drawn from a rectangle's corner snaps its start there and joins
// it: the join makes a group or takes the line into the rectangle's group;
// a wire drawn on to another group's corner merges the two groups. As for a
// snapped drag, no record puts the groups back: the drawing is no undo
// step and the steps before it are not replayed past it; the file keeps
// the groups and joins. A line drawn away from any object stays a plain
// step that undo takes back.
void tst_UndoRecords::snapOfADrawnLineIsNoStep()
{
    QFETCH(QString, scene);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    const QString path = dir.filePath(file);
    HotJoinsOn hotJoins;
    auto *rect = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(220, 220), QPoint(300, 300)));
    auto *other = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(360, 260), QPoint(440, 320)));
    QVERIFY(rect && other);
    const bool open = scene == QLatin1String("in the open");
    const bool merge = scene == QLatin1String("between two groups");
    int members = 2;
    // A group stands by the line drawn in the open too: one that it leaves alone.
    if (scene == QLatin1String("from a grouped rectangle") || merge || open) {
        groupTwo(d, rect, other);
        members = 3;
    }
    CGeometryObject *far = nullptr;
    if (merge) {
        auto *third = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(60, 300), QPoint(140, 360)));
        far = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(60, 400), QPoint(140, 460)));
        QVERIFY(third && far);
        groupTwo(d, third, far);
        QVERIFY(far->GetComboParent() && far->GetComboParent() != rect->GetComboParent());
        members = 5;
    }
    // An undo step of its own just before the line.
    QVERIFY(d.draw(100, QPoint(460, 80), QPoint(520, 130)));
    QVERIFY(d.root()->m_undoHistory.CanUndo());
    const QByteArray before = d.save(path);
    auto groupOf = [](CGeometryObject *o) { return dynamic_cast<CGeometryCombo *>(o->GetComboParent()); };

    const QPoint corner = viewPoint(d, rect, 0);
    const QPoint from = open ? QPoint(60, 80) : corner + QPoint(2, 1);
    const QPoint to = merge ? viewPoint(d, far, 0) + QPoint(1, 2) : from + QPoint(-90, -70);
    // A plain line snaps its start only; a circuit wire snaps both ends.
    const int id = merge ? 8018 : 130;
    auto *line = dynamic_cast<CGeometryObject *>(d.draw(id, from, to));
    QVERIFY(line && line->GetClass() == id);
    QVERIFY(d.root()->IsModified());
    if (open) {
        QVERIFY(!groupOf(line));
        QCOMPARE(groupOf(rect)->Members().size(), 2);
        QVERIFY2(d.root()->m_undoHistory.CanUndo(), "a line drawn in the open is a step");
        d.root()->LoseFocus();
        d.root()->OnUndo();
        d.root()->OnIdle();
        const QByteArray undone = d.save(path);
        QVERIFY2(undone == before, difference(undone, before).constData());
        return;
    }
    CGeometryCombo *group = groupOf(line);
    QVERIFY2(group && group == groupOf(rect), "line and rectangle stand in one group");
    QCOMPARE(viewPoint(d, line, 0), corner);
    if (merge) {
        QCOMPARE(groupOf(far), group);
        QCOMPARE(viewPoint(d, line, 1), viewPoint(d, far, 0));
    }
    QCOMPARE(group->Members().size(), members);
    QCOMPARE(group->m_listHotJoin.size(), merge ? 2 : 1);
    QCOMPARE(groupOfBody(d), group);
    QVERIFY2(!d.root()->m_undoHistory.CanUndo(), "the steps before the snap are not undone past it");
    snapKeptByUndoAndFile(d, path, members, merge ? 2 : 1);
}


// The alignment of each paragraph of the body, in text order, as layout
// reads it (the format of its line).
static QString alignments(EditorDoc &d)
{
    QString out;
    const QString text = d.body()->m_strText;
    for (int start = 0; start < text.size();) {
        CParaDescr *format = nullptr;
        d.body()->GetParaDsr(d.body()->GetLineNo(unsigned(start)), &format, nullptr, nullptr);
        out += format ? QChar('0' + format->m_nAlign) : QChar('?');
        const int end = text.indexOf(QChar(13), start);
        start = end < 0 ? text.size() : end + 1;
    }
    return out;
}

// The format id of each character's paragraph run.
static QVector<int> runIds(EditorDoc &d)
{
    QVector<int> ids;
    for (int i = 0; i < d.body()->m_strText.size(); ++i)
        ids << int(d.body()->GetParaRunDsr(d.body()->GetParaNo(i)));
    return ids;
}

void tst_UndoRecords::deletedSelectionKeepsParagraphRuns_data()
{
    QTest::addColumn<bool>("bold"); // the selection made bold, else deleted
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("aligned"); // each paragraph's alignment after the edit
    QTest::addColumn<QString>("file");
    // "ab|cd|ef|gh|" (| the paragraph ends at 2, 5, 8, 11): ab and cd
    // centred (1), ef right (2), gh justified (3), each alignment a run.
    // The paragraph whose end stays keeps its own format, and so does a
    // paragraph the deletion starts right after.
    struct Row { const char *name; bool bold; int from, to; const char *aligned; };
    const Row rows[] = {
        {"within a paragraph", false, 0, 1, "1123"},
        {"across a paragraph end in one run", false, 1, 4, "123"},
        {"across a run end, from mid paragraph", false, 4, 7, "123"},
        {"across a run end, from a paragraph start", false, 3, 7, "123"},
        {"across two run ends, from a paragraph start", false, 3, 10, "13"},
        {"across two run ends, backwards", false, 10, 3, "13"},
        {"across two run ends, from mid paragraph", false, 1, 10, "3"},
        {"whole middle run", false, 6, 9, "113"},
        {"bold across two run ends", true, 1, 10, "1123"},
        {"bold from a paragraph start", true, 3, 7, "1123"},
    };
    for (const char *file : {"runs.nlf", "runs.dvx"})
        for (const Row &row : rows)
            QTest::addRow("%s, %s", row.name, file) << row.bold << row.from << row.to
                                                  << QString::fromLatin1(row.aligned) << QString::fromLatin1(file);
}

// Deleting a selected stretch of text moves the paragraph-run ends with the
// text: the paragraphs before the one it starts in and the text after it
// stay in their runs, and the paragraphs left whole keep their formats.
// Making it bold changes no run. The file keeps it; undo
// gives the bytes of before, redo those of after (for bold, which leaves the
// new font in the document's table, the runs of before and after).
void tst_UndoRecords::deletedSelectionKeepsParagraphRuns()
{
    QFETCH(bool, bold);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, aligned);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    const QString path = dir.filePath(file);
    for (const char *paragraph : {"ab", "cd", "ef"}) {
        d.type(QString::fromLatin1(paragraph));
        d.key(Qt::Key_Return);
    }
    d.type(QStringLiteral("gh"));
    QCOMPARE(d.body()->m_strText, QStringLiteral("ab\rcd\ref\rgh\r"));
    d.selectBody(0, 4);
    d.root()->OnPara(1);
    d.selectBody(7, 7);
    d.root()->OnPara(2);
    d.root()->OnIdle();
    QCOMPARE(alignments(d), QStringLiteral("1123"));
    const QVector<int> runsBefore = runIds(d);
    const QByteArray before = d.save(path);

    d.selectBody(from, to);
    QString expected = QStringLiteral("ab\rcd\ref\rgh\r");
    QVector<int> runsExpected = runsBefore;
    if (bold) {
        QString family;
        d.root()->OnFont(3, family, 0, 0);
        d.root()->OnIdle();
    } else {
        d.key(Qt::Key_Delete);
        expected.remove(std::min(from, to), std::abs(to - from));
        runsExpected.remove(std::min(from, to), std::abs(to - from));
    }
    QCOMPARE(d.body()->m_strText, expected);
    const int lo = std::min(from, to), paraStart = lo > 0 ? expected.lastIndexOf(QChar(13), lo - 1) + 1 : 0;
    const QVector<int> runsAfter = runIds(d);
    QCOMPARE(runsAfter.mid(0, paraStart), runsExpected.mid(0, paraStart));
    QCOMPARE(runsAfter.mid(lo), runsExpected.mid(lo));
    if (bold)
        QCOMPARE(runsAfter, runsBefore);
    QCOMPARE(alignments(d), aligned);
    const QByteArray after = d.save(path);

    d.root()->OnUndo();
    d.root()->OnIdle();
    QCOMPARE(alignments(d), QStringLiteral("1123"));
    QCOMPARE(runIds(d), runsBefore);
    const QByteArray undone = d.save(path);
    QVERIFY2(bold || undone == before, difference(undone, before).constData());
    d.root()->OnRedo();
    d.root()->OnIdle();
    QCOMPARE(runIds(d), runsAfter);
    const QByteArray redone = d.save(path);
    QVERIFY2(redone == after, difference(redone, after).constData());

    QVERIFY(d.open(path));
    QCOMPARE(d.body()->m_strText, expected);
    QCOMPARE(alignments(d), aligned);
    const QByteArray reopened = d.save(path);
    QVERIFY2(reopened == after, difference(reopened, after).constData());
}

void tst_UndoRecords::pastedPictureTurns_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");
    for (const char *file : {"picture.nlf", "picture.dvx"})
        for (int code = 0; code < 5; ++code)
            QTest::addRow("%d, %s", code, file) << code << QString::fromLatin1(file);
}

// A picture pasted from the clipboard as an image, turned or mirrored by
// the picture commands: its pixels and frame change as the command says,
// the stored bytes hold the new pixels, undo and redo give the bytes of
// before and after, and the file keeps it.
void tst_UndoRecords::pastedPictureTurns()
{
    QFETCH(int, code);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    const QString path = dir.filePath(file);
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgba(80 * x, 120 * y, 40, 255 - 60 * x));
    QGuiApplication::clipboard()->setImage(image);
    d.root()->OnPaste();
    d.root()->OnIdle();
    auto *picture = dynamic_cast<CDrawObject_Geometry_Picture *>(d.body()->GetObjectList(0x40)->value(0));
    QVERIFY(picture && picture->GetImage());
    d.click(d.centreOf(picture));
    QCOMPARE(d.root()->m_pFocusDrawObject, static_cast<CDrawObject *>(picture));
    const QSize frame(picture->m_nWidth, picture->m_nHeight);
    const QByteArray before = d.save(path);

    d.root()->ImageRotateFlip(code);
    d.root()->OnIdle();
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char(','))));
    const QImage turned = code == 0   ? image.mirrored(true, false)
                          : code == 1 ? image.mirrored(false, true)
                          : code == 4 ? image.mirrored(true, true)
                                      : image.transformed(QTransform().rotate(code == 2 ? 90 : 270));
    const auto same = [&turned](const QImage &shown) {
        if (shown.size() != turned.size())
            return false;
        for (int y = 0; y < turned.height(); ++y)
            for (int x = 0; x < turned.width(); ++x)
                if (shown.pixel(x, y) != turned.pixel(x, y))
                    return false;
        return true;
    };
    QVERIFY2(same(picture->GetImage()->convertToFormat(QImage::Format_ARGB32)), "the shown pixels are turned");
    QImage stored;
    QVERIFY(stored.loadFromData(QByteArray(picture->GetData(), int(picture->GetDataLen()))));
    QVERIFY2(same(stored.convertToFormat(QImage::Format_ARGB32)), "the stored bytes hold the turned pixels");
    const bool quarter = code == 2 || code == 3;
    QCOMPARE(QSize(picture->m_nWidth, picture->m_nHeight), quarter ? frame.transposed() : frame);
    const QByteArray after = d.save(path);
    QVERIFY(after != before);
    undoAndRedoGive(d, path, before, after);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(d.open(path));
    auto *read = dynamic_cast<CDrawObject_Geometry_Picture *>(d.body()->GetObjectList(0x40)->value(0));
    QVERIFY(read && read->GetImage());
    QVERIFY2(same(read->GetImage()->convertToFormat(QImage::Format_ARGB32)), "the file keeps the turned pixels");
    QCOMPARE(QSize(read->m_nWidth, read->m_nHeight), quarter ? frame.transposed() : frame);
    const QByteArray reopened = d.save(path);
    QVERIFY2(reopened == after, difference(reopened, after).constData());
}

// A double click as the hand makes it: the second press comes as the
// double click, and the button is released after it.
static void doubleClick(EditorDoc &d, QPoint at)
{
    d.click(at);
    QTest::mouseDClick(d.form.view, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(d.form.view, Qt::LeftButton, Qt::NoModifier, at);
    d.root()->OnIdle();
}

void tst_UndoRecords::keysMarkOnlyWhatTheyChange_data()
{
    QTest::addColumn<Edit>("setup"); // leaves the caret where the key goes
    QTest::addColumn<int>("key");        // 0: the text is typed
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QString>("file");

    const Edit atBodyEnd = [](EditorDoc &d) {
        d.type(QStringLiteral("ab"));
        d.toEnd();
    };
    const Edit atBodyStart = [](EditorDoc &d) {
        d.type(QStringLiteral("ab"));
        d.selectBody(0, 0);
    };
    // A double click in a graph box puts the caret into its text, which
    // takes no typing.
    const Edit inGraphBox = [](EditorDoc &d) {
        d.draw(990, QPoint(100, 100), QPoint(360, 300));
        CDrawObject *box = d.body()->m_arrFloatObject.value(0);
        QVERIFY(box && box->GetClass() == 990);
        doubleClick(d, d.centreOf(box));
        QVERIFY2(dynamic_cast<CGraphboxFloatTypesetArea *>(d.root()->m_pCurTypesetArea), "the caret is in the box");
        QVERIFY(!d.root()->m_pFocusDrawObject);
    };
    // A CH3 label from the toolbox, the caret behind its text.
    const Edit inLabel = [](EditorDoc &d) {
        d.root()->OnDrawObject(4709);
        d.click(QPoint(200, 200));
        auto *label = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(d.body()->m_arrFloatObject.value(0));
        QVERIFY(label);
        doubleClick(d, d.centreOf(label));
        CDXTypesetArea *area = d.root()->m_pCurTypesetArea;
        QVERIFY2(dynamic_cast<CChemistryMoleculaFloatTypesetArea *>(area), "the caret is in the label");
        QCOMPARE(area->m_strText, QStringLiteral("CH3\r"));
        d.root()->m_pFocusDrawObject = nullptr;
        area->m_nCaretPos = 3;
    };
    struct Row
    {
        const char *name;
        Edit setup;
        int key;
        const char *text;
        bool changes;
    };
    const Row rows[] = {
        {"Delete at the end of the text", atBodyEnd, Qt::Key_Delete, "", false},
        {"Backspace at the start of the text", atBodyStart, Qt::Key_Backspace, "", false},
        {"Backspace behind a letter", atBodyEnd, Qt::Key_Backspace, "", true},
        {"a letter typed into a graph box", inGraphBox, 0, "x", false},
        {"Return in a graph box", inGraphBox, Qt::Key_Return, "", false},
        {"Backspace in a chemistry label", inLabel, Qt::Key_Backspace, "", false},
        {"a letter typed into a chemistry label", inLabel, 0, "O", true},
    };
    for (const char *file : {"keys.nlf", "keys.dvx"})
        for (const Row &row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(row.name), QLatin1String(file))))
                    << row.setup << row.key << QString::fromLatin1(row.text) << row.changes
                    << QString::fromLatin1(file);
}

// A key that changes nothing leaves the modified flag and the undo history
// as they were; one that changes the document marks it and is one step,
// which undo and redo replay exactly.
void tst_UndoRecords::keysMarkOnlyWhatTheyChange()
{
    QFETCH(Edit, setup);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, changes);
    QFETCH(QString, file);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    setup(d);
    if (QTest::currentTestFailed())
        return;
    const QString path = dir.filePath(file);
    QVERIFY(!d.root()->m_bLButtonDown);
    CDXTypesetArea *const area = d.root()->m_pCurTypesetArea;
    const long caret = long(area->m_nCaretPos);
    const QByteArray before = d.save(path);
    QVERIFY(!before.isEmpty());
    QVERIFY(!d.root()->IsModified());
    const int records = d.root()->m_undoHistory.Count();
    const int redo = d.root()->m_undoHistory.m_nRedoIndex;

    if (key)
        d.key(key);
    else
        d.type(text);

    QCOMPARE(d.root()->IsModified(), changes);
    if (!changes) {
        QCOMPARE(d.root()->m_undoHistory.Count(), records);
        QCOMPARE(d.root()->m_undoHistory.m_nRedoIndex, redo);
        QCOMPARE(d.root()->m_pCurTypesetArea, area);
        QCOMPARE(long(area->m_nCaretPos), caret);
        const QByteArray after = d.save(path);
        QVERIFY2(after == before, difference(after, before).constData());
        return;
    }
    QVERIFY(d.root()->m_undoHistory.Count() > records);
    QCOMPARE(stepsSince(d.root(), records), 1);
    const QByteArray after = d.save(path);
    QVERIFY(after != before);
    undoAndRedoGive(d, path, before, after);
}

QTEST_MAIN(tst_UndoRecords)
#include "tst_undorecords.moc"
