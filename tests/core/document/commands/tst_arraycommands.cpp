// Object arrays: counts and offsets of the copies, refusals, and that the
// copies are made without the system clipboard.
#include "commandtestutil.h"

#include "foundation/deriveclassinfo.h"
#include "shapes/picture.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest>

namespace {

using Command = void (CDXDraTypesetArea::*)();

} // namespace

class tst_ArrayCommands : public QObject
{
    Q_OBJECT

private slots:
    void matrix_data();
    void matrix();
    void line_data();
    void line();
    void circle();
    void beyondLine_data();
    void beyondLine();
    void refused_data();
    void refused();
    void group();
    void inLine_data();
    void inLine();
};

void tst_ArrayCommands::matrix_data()
{
    QTest::addColumn<bool>("outline");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("copies");

    // The source takes one cell of the grid, so a filled 3 x 4 gives 12 - 1 = 11 copies. The
    // outline also drops the inner cells: 3 x 4 has 1 x 2 of them, giving 12 - 2 - 1 = 9, and 4 x
    // 4 has 2 x 2, giving 16 - 4 - 1 = 11.
    QTest::newRow("filled 3 x 4") << false << 3 << 4 << 11;
    QTest::newRow("outline 3 x 4") << true << 3 << 4 << 9;
    QTest::newRow("filled 1 x 1") << false << 1 << 1 << 0;
    QTest::newRow("outline 1 x 1") << true << 1 << 1 << 0;
    QTest::newRow("outline 4 x 4") << true << 4 << 4 << 11;
    QTest::newRow("no rows") << false << 0 << 4 << 0;
}

void tst_ArrayCommands::matrix()
{
    QFETCH(bool, outline);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, copies);

    // The text put on the clipboard must still be there at the end, which shows that the copies
    // did not travel through it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Doc d;
    Box *b = d.box(1000, 2000, 300, 200);
    d.root().m_pFocusDrawObject = b;
    // Typing one character leaves exactly one step in the undo history. Without it, the later
    // check could not tell an array that clears the history from a refused one that leaves it
    // alone.
    d.area->m_nCaretPos = 1;
    d.area->Char(QChar('x'), 0);
    QVERIFY(d.root().m_undoHistory.Count() > 0);
    // The columns come before the rows in this data, and the horizontal pitch before the vertical
    // one. Swapping the first two would still pass for the square grids.
    d.dialogs.m_arrayRect = {cols, rows, 5.0, 2.505};

    (d.root().*(outline ? &CDXDraTypesetArea::OnDrawObjectArrayRect : &CDXDraTypesetArea::OnDrawObjectArrayRectFill))();

    const QVector<QPoint> offsets = copyOffsets(d, b);
    QCOMPARE(offsets.size(), copies);
    // k runs through the copies while the loops run through the cells, so the order of filing is
    // checked too: row by row, left to right, with skipped cells not advancing k.
    int k = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            if ((i == 0 && j == 0) || (outline && !(i == 0 || i == rows - 1 || j == 0 || j == cols - 1)))
                continue;
            // The vertical pitch 2.505 becomes 251 units before it is multiplied by the row. Row 2
            // is therefore expected at 502, where multiplying 250.5 first would give 501.
            QCOMPARE(offsets.at(k++), QPoint(j * 500, i * 251));
        }
    for (CDrawObject *o : qAsConst(d.area->m_arrFloatObject))
        QCOMPARE(o->GetClass(), b->GetClass());
    // After an array the focus is on the copy filed last. With no copies there is nothing to move
    // it to, so the check is left out.
    if (copies)
        QCOMPARE(d.root().m_pFocusDrawObject, d.area->m_arrFloatObject.last());
    // A refused count, or one that gives no copy, changes nothing; an array
    // clears the history.
    QCOMPARE(d.root().m_undoHistory.Count(), copies == 0 ? 1 : 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void tst_ArrayCommands::line_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("v");
    QTest::addColumn<QVector<QPoint>>("expected");

    QTest::newRow("one") << 1 << 10.0 << 0.0 << QVector<QPoint>{};
    QTest::newRow("three across") << 3 << 10.0 << 0.0 << QVector<QPoint>{{1000, 0}, {2000, 0}};
    // Each step is made a whole number before it is repeated: 1.234 gives 123, so the second copy
    // stands at 246 and not at 247, as 246.8 would round. The vertical -0.006 is less than one
    // unit and is expected to come out as 0.
    QTest::newRow("diagonal, rounded") << 3 << 1.234 << -0.006 << QVector<QPoint>{{123, 0}, {246, 0}};
}

void tst_ArrayCommands::line()
{
    QFETCH(int, count);
    QFETCH(double, h);
    QFETCH(double, v);
    QFETCH(QVector<QPoint>, expected);

    Doc d;
    Box *b = d.box(1000, 2000, 300, 200);
    d.root().m_pFocusDrawObject = b;
    d.dialogs.m_arrayLine = {count, h, v};
    // The slot takes its count and distances from m_arrayLine, which FakeDialogs::run copies into
    // the dialog data because m_bAccept is true by default.
    d.root().OnDrawObjectArrayLine();
    QCOMPARE(copyOffsets(d, b), expected);
}

void tst_ArrayCommands::circle()
{
    Doc d;
    Box *b = d.box(3000, 2000, 300, 200);
    d.root().m_pFocusDrawObject = b;
    d.dialogs.m_arrayCircle = {4, 10.0};
    d.root().OnDrawObjectArrayCircle();
    // The source is the topmost point of a circle of radius 1000 whose centre lies 1000 below it.
    // Four objects stand 90 degrees apart, so the copies follow on the right, at the bottom and on
    // the left, clockwise on the screen as y grows downwards.
    QCOMPARE(copyOffsets(d, b), (QVector<QPoint>{{1000, 1000}, {0, 2000}, {-1000, 1000}}));

    d.dialogs.m_arrayCircle = {1, 10.0};
    // The focus is put back on the source so that the second run starts from the same object. A
    // count of 1 covers just the source, so the 3 copies of the first run remain the total.
    d.root().m_pFocusDrawObject = b;
    d.root().OnDrawObjectArrayCircle();
    QCOMPARE(copyOffsets(d, b).size(), 3);
}

void tst_ArrayCommands::beyondLine_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("end");
    QTest::addColumn<bool>("lineFirst");
    QTest::addColumn<QVector<int>>("centres"); // along the line from its left

    // The line is 2000 long and takes three copies. Which ends are used decides the number of
    // gaps: both ends give 2 gaps of 1000, neither gives 4 of 500, and a single end gives 3 of
    // 666.67, hence 667 and 1333 after rounding.
    QTest::newRow("both ends") << true << true << false << QVector<int>{0, 1000, 2000};
    QTest::newRow("neither end") << false << false << false << QVector<int>{500, 1000, 1500};
    QTest::newRow("start only") << true << false << true << QVector<int>{0, 667, 1333};
    QTest::newRow("end only") << false << true << false << QVector<int>{667, 1333, 2000};
}

void tst_ArrayCommands::beyondLine()
{
    QFETCH(bool, start);
    QFETCH(bool, end);
    QFETCH(bool, lineFirst);
    QFETCH(QVector<int>, centres);

    // A real arrow line: the command takes it as a line because its class is
    // built on the line's.
    Doc d;
    CGeometryObject *line = nullptr, *object = nullptr;
    if (lineFirst) {
        line = d.made(133, 1000, 3000, 2000, 0);
        // Odd sizes make the centre a whole coordinate: with a width of 201 the right edge is left
        // + 200, so the halving in the checks below loses nothing.
        object = d.box(5000, 5000, 201, 101);
    } else {
        object = d.box(5000, 5000, 201, 101);
        line = d.made(133, 1000, 3000, 2000, 0);
    }
    // The line is focused first in one row and added second in the others, so the command has to
    // find out by itself which of the two objects is the line.
    d.select({lineFirst ? line : object, lineFirst ? object : line});
    d.dialogs.m_arrayBeyond = {3, quint8(start), quint8(end)};

    d.root().OnDrawObjectArrayBeyondLine();

    // The selection of line and object was held in the root's temporary combo, and the command
    // must have dissolved it.
    QVERIFY(!d.root().m_pTempCombo);
    const QVector<CDrawObject *> &list = d.area->m_arrFloatObject;
    // The list holds the line, the source object and three copies. Here the source does not count
    // as one of the three, and it stays where it was, so the copies are found from index 2 on.
    QCOMPARE(list.size(), 5);
    for (int i = 0; i < 3; ++i) {
        const QRect r = rectOf(list.at(2 + i));
        QCOMPARE((r.left() + r.right()) / 2, 1000 + centres[i]);
        QCOMPARE((r.top() + r.bottom()) / 2, 3000);
        QCOMPARE(r.size(), rectOf(object).size());
    }
    QCOMPARE(d.dialogs.m_messages, QStringList());
}

void tst_ArrayCommands::refused_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");

    // Setup picks the selection made in refused(), and command is an index into its table of
    // slots. Setup 0 has no branch there because a new Doc has nothing focused.
    QTest::newRow("nothing focused") << 0 << 0 << "IDS_SELECT_ARRAY_DRAWOBJECT";
    QTest::newRow("derived child") << 1 << 2 << "IDS_DERIVECHILD_CANNOT_ARRAY";
    QTest::newRow("line array without a line") << 2 << 4 << "IDS_SELECT_ARRAYBEYONDLINE";
    QTest::newRow("line array of one object") << 3 << 4 << "IDS_SELECT_ARRAYBEYONDLINE";
    // A dialog that is not provided makes the command do nothing, without a message.
    QTest::newRow("dialog not offered") << 4 << 3 << "";
}

void tst_ArrayCommands::refused()
{
    QFETCH(int, setup);
    QFETCH(int, command);
    QFETCH(QString, message);
    static const Command commands[] = {&CDXDraTypesetArea::OnDrawObjectArrayRectFill,
                                       &CDXDraTypesetArea::OnDrawObjectArrayRect,
                                       &CDXDraTypesetArea::OnDrawObjectArrayLine,
                                       &CDXDraTypesetArea::OnDrawObjectArrayCircle,
                                       &CDXDraTypesetArea::OnDrawObjectArrayBeyondLine};
    Doc d;
    Box *a = d.box(1000, 1000, 300, 300);
    Box *b = d.box(3000, 1000, 300, 300);
    if (setup == 1) {
        // b becomes a child derived from a. Focusing the child is what leads to the refusal.
        QVERIFY(b->AddDeriveParent(a));
        d.root().m_pFocusDrawObject = b;
    } else if (setup == 2) {
        d.select({a, b});
    } else if (setup == 3) {
        d.root().m_pFocusDrawObject = a;
    } else if (setup == 4) {
        d.root().m_pFocusDrawObject = a;
        // FakeDialogs::Provides now answers false for this one kind, while the other dialogs stay
        // available.
        d.dialogs.m_refused.insert(CDXCommandDialogs::ArrayCircle);
    }
    const int before = d.area->m_arrFloatObject.size();
    (d.root().*commands[command])();
    // An empty message column means that no message was shown at all, not one with an empty key.
    QCOMPARE(d.dialogs.m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(d.area->m_arrFloatObject.size(), before);
}

// A group is copied as a new group of copies of its members, joined as the
// source members are.
void tst_ArrayCommands::group()
{
    Doc d;
    auto *m1 = new CGeometryCombo;
    auto *m2 = new CGeometryCombo;
    CGeometryCombo *source = new CGeometryCombo;
    // The members are filed in the area's float list themselves, as well as being listed in the
    // group. The copied members are checked for the same double entry.
    for (CGeometryCombo *m : {m1, m2}) {
        m->m_pParent = d.area.get();
        m->m_byTextRelation = 0x40;
        m->m_nAnchorLine = -1;
        d.area->m_arrFloatObject.append(m);
    }
    m1->m_nX = 100;
    m2->m_nX = 3000;
    source->m_pParent = d.area.get();
    source->m_byTextRelation = 0x40;
    source->m_nAnchorLine = -1;
    source->AddMember(m1);
    source->AddMember(m2);
    auto *join = new CHotJoin;
    join->m_pContainer = m1;
    join->m_pActor = m2;
    source->m_listHotJoin.append(join);
    d.area->m_arrFloatObject.append(source);
    // The size of the group follows from its members, so it is calculated after both have been
    // added and placed.
    source->CalcSize();
    d.root().m_pFocusDrawObject = source;
    // A count of 2 gives one copy, and 50.0 moves it down by 5000.
    d.dialogs.m_arrayLine = {2, 0.0, 50.0};

    d.root().OnDrawObjectArrayLine();

    // The new group is reached through the focus, which the command moves to the copy.
    auto *copy = dynamic_cast<CGeometryCombo *>(d.root().m_pFocusDrawObject);
    QVERIFY(copy && copy != source);
    QCOMPARE(copy->Members().size(), 2);
    for (int i = 0; i < 2; ++i) {
        CGeometryObject *c = copy->Members().at(i);
        CGeometryObject *s = source->Members().at(i);
        QVERIFY(c != s);
        QCOMPARE(rectOf(c).topLeft(), rectOf(s).topLeft() + QPoint(0, 5000));
        QVERIFY(d.area->m_arrFloatObject.contains(c));
        QCOMPARE(c->m_arrDeriveParent, QVector<CGeometryObject *>{copy});
    }
    QCOMPARE(copy->m_listHotJoin.size(), 1);
    // The copied join has to point at the copied members by position. If it kept the old pointers,
    // the copy would be tied to the source's members; the last check makes sure that the source's
    // own join was not redirected.
    QCOMPARE(copy->m_listHotJoin.first()->m_pContainer, copy->Members().at(0));
    QCOMPARE(copy->m_listHotJoin.first()->m_pActor, copy->Members().at(1));
    QCOMPARE(source->m_listHotJoin.first()->m_pContainer, static_cast<CGeometryObject *>(m1));
}

void tst_ArrayCommands::inLine_data()
{
    QTest::addColumn<int>("command"); // 0 matrix, 1 line, 2 circle
    QTest::addColumn<int>("copies");
    QTest::newRow("matrix 2 x 2") << 0 << 3;
    QTest::newRow("line of 3") << 1 << 2;
    QTest::newRow("circle of 4") << 2 << 3;
}

// Copies of a picture that stands in the text stand in the text too, each
// with its own character right after the one before; the last one keeps
// the focus, and deleting it and undoing gives the text back as it was.
void tst_ArrayCommands::inLine()
{
    QFETCH(int, command);
    QFETCH(int, copies);
    Doc d;
    auto *picture = new CDrawObject_Geometry_Picture(4, 600, 400);
    picture->m_strSuffix = QStringLiteral(".png");
    // A small PNG is built in memory, so the picture has real content to load and the test needs
    // no image file.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    picture->LoadFromBuffer(png.data().constData(), quint32(png.data().size()));
    picture->m_pParent = d.area.get();
    picture->m_byTextRelation = 0x40;
    d.area->m_arrFloatObject.append(picture);
    d.area->SetDrawObjectPos(picture, d.area->GetRect().topLeft() + QPoint(10, 10));
    picture->InitPt1();
    d.root().m_pFocusDrawObject = picture;
    // The picture starts as a floating object. Answering the text wrap dialog with 1 makes the
    // command below move it into the text, which the check on m_arrEmbedObject confirms before any
    // array is made.
    d.dialogs.m_byPlacement = 1;
    d.root().OnObjectTextRalation();
    QCOMPARE(d.area->m_arrEmbedObject, QVector<CDrawObject *>{picture});
    // The index of the picture's character in the text. The copies are expected at at + 1, at + 2
    // and so on.
    const long at = d.area->GetEmbedObjectPos(picture);
    QVERIFY(at >= 0);

    // All three answers are prepared, and the chosen command reads its own. The distances have no
    // effect on where the copies end up, because they are placed by the text.
    d.dialogs.m_arrayRect = {2, 2, 10.0, 10.0};
    d.dialogs.m_arrayLine = {3, 10.0, 0.0};
    d.dialogs.m_arrayCircle = {4, 10.0};
    static const Command commands[] = {&CDXDraTypesetArea::OnDrawObjectArrayRectFill,
                                       &CDXDraTypesetArea::OnDrawObjectArrayLine,
                                       &CDXDraTypesetArea::OnDrawObjectArrayCircle};
    (d.root().*commands[command])();

    const QVector<CDrawObject *> &embedded = d.area->m_arrEmbedObject;
    QCOMPARE(embedded.size(), 1 + copies);
    QVERIFY(d.area->m_arrFloatObject.isEmpty());
    // Every embedded object has one character, the copies in their order
    // behind the source's, all on its line and laid out left to right.
    QSet<int> named;
    for (int i = 0; i < d.area->m_arrwFontDsr.size(); ++i) {
        const quint16 id = d.area->m_arrwFontDsr.at(i);
        // An entry with DX_OBJECT_MARK set belongs to an object's character, and its low 15 bits
        // are the object's id. Collecting the ids in a set shows that no two objects share one.
        if (id & DX_OBJECT_MARK)
            named.insert(id & 0x7FFF);
    }
    QCOMPARE(named.size(), embedded.size());
    for (int k = 0; k <= copies; ++k) {
        CDrawObject *object = embedded.at(k);
        QCOMPARE(d.area->GetEmbedObjectPos(object), at + k);
        QCOMPARE(object->m_nAnchorLine, picture->m_nAnchorLine);
        QVERIFY(object->IsEmbedObject());
        if (k > 0) {
            QCOMPARE(object->GetClass(), picture->GetClass());
            QVERIFY2(object->GetRect().left() > embedded.at(k - 1)->GetRect().left(), "laid out after the one before");
        }
    }
    QCOMPARE(d.root().m_pFocusDrawObject, embedded.last());

    const QString text = d.area->m_strText;
    const QVector<quint16> ids = d.area->m_arrwFontDsr;
    // Delete acts on the focused object, the last copy, and takes its character out of the text
    // with it: one character and one embedded object fewer.
    d.root().OnKey(Qt::Key_Delete);
    QCOMPARE(d.area->m_strText.size(), text.size() - 1);
    QCOMPARE(d.area->m_arrEmbedObject.size(), copies);
    d.root().OnUndo();
    QCOMPARE(d.area->m_strText, text);
    QCOMPARE(d.area->m_arrEmbedObject.size(), 1 + copies);
    QCOMPARE(d.area->m_arrwFontDsr.size(), ids.size());
}

// QTEST_MAIN creates the application object that QGuiApplication::clipboard() depends on.
QTEST_MAIN(tst_ArrayCommands)
#include "tst_arraycommands.moc"
