// The tools that edit two selected lines, run through the root's commands
// and the mouse: what they leave of the lines, that they leave no object of
// their own and no undo step, the line break's new piece, and the round
// join of two lines.
#include "../constructionchecks.h"

#include "foundation/hotjoin.h"
#include "geometry/constructions.h"

#include <QtTest>

#include <cmath>

namespace {

// The selection of the two lines, as shift-clicks make it.
void select(ConstructionDoc& d, CGeometryObject* first, CGeometryObject* second)
{
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = first;
    d.root.AddTempComboObj(second, true);
    if (d.root.m_pTempCombo)
        d.root.m_pFocusDrawObject = d.root.m_pTempCombo;
}

QString lineEnds(CGeometryObject* line)
{
    const QPoint a = ConstructionDoc::at(line, 0), b = ConstructionDoc::at(line, 1);
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
}

// The figures of the front list, groups left out.
QVector<CGeometryObject*> figures(ConstructionDoc& d)
{
    QVector<CGeometryObject*> out;
    for (CDrawObject* o : *d.area->GetObjectList(0x40))
        if (!dynamic_cast<CGeometryCombo*>(o))
            out << static_cast<CGeometryObject*>(o);
    return out;
}

// The two lines made a group whose hot join holds a's point 1 on b's
// point 0, as a snap at their corner makes it.
CGeometryCombo* snappedInAGroup(ConstructionDoc& d, CGeometryObject* a, CGeometryObject* b)
{
    select(d, a, b);
    CGeometryCombo* group = d.root.CreateDrawObjectGroup();
    if (group) {
        auto* join = new CHotJoin;
        join->m_pContainer = b;
        join->m_nContainerPoint = 0;
        join->m_pActor = a;
        join->m_nActorPoint = 1;
        group->m_listHotJoin.append(join);
    }
    d.root.LoseFocus();
    return group;
}

QByteArray savedDocument(CDXDraTypesetArea& root)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return root.SaveFile(&buffer) ? buffer.data() : QByteArray();
}

} // namespace

class tst_LineTools : public QObject
{
    Q_OBJECT

private slots:
    void editsBothLines_data();
    void editsBothLines();
    void lineBreak_data();
    void lineBreak();
    void roundJoin_data();
    void roundJoin();
    void roundJoinAtSixtyDegrees();
    void roundJoinRemovesTheHotJoin();
    void roundJoinRefused();
    void groundRoundJoinUndo_data();
    void groundRoundJoinUndo();
    void roundJoinLineDeletedBeforeThePress();
    void roundJoinPictures_data();
    void roundJoinPictures();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
};

void tst_LineTools::editsBothLines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("a0");
    QTest::addColumn<QPoint>("a1");
    QTest::addColumn<QPoint>("b0");
    QTest::addColumn<QPoint>("b1");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("focused");

    const QPoint none(0, 0);
    QTest::newRow("330 A runs to B") << 330 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(5000, -1000) << QPoint(5000, 3000)
                                     << QPoint(2000, 500) << "(0,0)-(5000,0) (5000,-1000)-(5000,3000)" << 0;
    QTest::newRow("330 B runs to A, ends ordered") << 330 << QPoint(0, 0) << QPoint(8000, 0) << QPoint(5000, 3000)
                                                   << QPoint(5000, 1000) << QPoint(5000, 2000)
                                                   << "(0,0)-(8000,0) (5000,0)-(5000,3000)" << 1;
    QTest::newRow("330 crossing: the nearer line loses the press's side")
        << 330 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(3000, -1000) << QPoint(3000, 3000) << QPoint(3500, 200)
        << "(0,0)-(3000,0) (3000,-1000)-(3000,3000)" << 0;
    QTest::newRow("330 crossing, press nearer B") << 330 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(3000, -1000)
                                                  << QPoint(3000, 3000) << QPoint(2800, 2000)
                                                  << "(0,0)-(4000,0) (3000,-1000)-(3000,0)" << 1;
    QTest::newRow("330 lines that do not reach the crossing") << 330 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(5000, 1000)
                                                              << QPoint(6000, 3000) << QPoint(2000, 500)
                                                              << "(0,0)-(4000,0) (5000,1000)-(6000,3000)" << 0;
    QTest::newRow("332 A extended, B keeps its longer piece")
        << 332 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(5000, -1000) << QPoint(5000, 3000) << none
        << "(0,0)-(5000,0) (5000,0)-(5000,3000)" << 0;
    QTest::newRow("332 X in the middle of B keeps the piece after it")
        << 332 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(5000, -1000) << QPoint(5000, 1000) << none
        << "(0,0)-(5000,0) (5000,0)-(5000,1000)" << 0;
    QTest::newRow("332 X inside A near its right end") << 332 << QPoint(4000, 0) << QPoint(0, 0) << QPoint(3500, 1000)
                                                       << QPoint(3500, 3000) << none
                                                       << "(0,0)-(3500,0) (3500,0)-(3500,3000)" << 0;
    QTest::newRow("332 crossing lines stay") << 332 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(3000, -1000)
                                             << QPoint(3000, 3000) << none << "(0,0)-(4000,0) (3000,-1000)-(3000,3000)" << 0;
    QTest::newRow("332 parallel lines stay") << 332 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(0, 1000)
                                             << QPoint(4000, 1000) << none << "(0,0)-(4000,0) (0,1000)-(4000,1000)" << 0;
    QTest::newRow("333 both cut on the press's side") << 333 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(3000, -1000)
                                                      << QPoint(3000, 3000) << QPoint(3500, 2000)
                                                      << "(0,0)-(3000,0) (3000,-1000)-(3000,0)" << 0;
    QTest::newRow("333 press on the other side") << 333 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(3000, -1000)
                                                 << QPoint(3000, 3000) << QPoint(1000, -500)
                                                 << "(3000,0)-(4000,0) (3000,0)-(3000,3000)" << 0;
    QTest::newRow("333 lines that do not cross stay") << 333 << QPoint(0, 0) << QPoint(4000, 0) << QPoint(5000, -1000)
                                                      << QPoint(5000, 3000) << QPoint(3500, 2000)
                                                      << "(0,0)-(4000,0) (5000,-1000)-(5000,3000)" << 0;
}

// The tool changes the lines, focuses the changed one (or A) and leaves
// with its birth: no object of its own and no undo step remain.
void tst_LineTools::editsBothLines()
{
    QFETCH(int, id);
    QFETCH(QPoint, a0);
    QFETCH(QPoint, a1);
    QFETCH(QPoint, b0);
    QFETCH(QPoint, b1);
    QFETCH(QPoint, press);
    QFETCH(QString, expected);
    QFETCH(int, focused);
    ConstructionDoc d;
    CGeometryObject* a = d.line(a0, a1);
    CGeometryObject* b = d.line(b0, b1);
    select(d, a, b);
    QCOMPARE(d.root.InsertDrawObject(id, 64), 1);
    const QPointer<CGeometryObject> tool = d.root.m_pInsertDrawObject;
    if (tool) {
        const QPoint device = d.root.LogicCoordToDeviceCoord(press);
        d.root.OnLButtonDown(device);
        d.root.OnLButtonUp(device);
    }
    QCOMPARE(lineEnds(a) + " " + lineEnds(b), expected);
    QCOMPARE(figures(d), (QVector<CGeometryObject*>{a, b}));
    QVERIFY2(!tool, "the tool is freed once it has left the document");
    QCOMPARE(d.root.m_pFocusDrawObject, static_cast<CDrawObject*>(focused ? b : a));
    QVERIFY(!d.root.m_undoHistory.CanUndo());
}

void tst_LineTools::lineBreak_data()
{
    QTest::addColumn<QPoint>("a0");
    QTest::addColumn<QPoint>("a1");
    QTest::addColumn<QPoint>("b0");
    QTest::addColumn<QPoint>("b1");
    QTest::addColumn<QString>("expected");

    QTest::newRow("at x = 1000") << QPoint(0, 0) << QPoint(4000, 0) << QPoint(1000, -1000) << QPoint(1000, 1000)
                                 << "(0,0)-(1000,0) (1000,0)-(4000,0)";
    QTest::newRow("keeps A's direction") << QPoint(4000, 2000) << QPoint(0, 0) << QPoint(0, 2000) << QPoint(4000, 0)
                                         << "(4000,2000)-(2000,1000) (2000,1000)-(0,0)";
    QTest::newRow("vertical A") << QPoint(0, 3000) << QPoint(0, 0) << QPoint(-1000, 1000) << QPoint(1000, 1000)
                                << "(0,3000)-(0,1000) (0,1000)-(0,0)";
    QTest::newRow("refused on A's end") << QPoint(0, 0) << QPoint(4000, 0) << QPoint(4000, -1000) << QPoint(4000, 1000) << "";
    QTest::newRow("refused beyond A") << QPoint(0, 0) << QPoint(4000, 0) << QPoint(5000, -1000) << QPoint(5000, 1000) << "";
    QTest::newRow("refused for parallel lines") << QPoint(0, 0) << QPoint(4000, 0) << QPoint(0, 1000) << QPoint(4000, 1000) << "";
}

// The break cuts A at the crossing and is itself the piece after it, a
// plain line with a new line's pen; refused, it is not made and A stays.
void tst_LineTools::lineBreak()
{
    QFETCH(QPoint, a0);
    QFETCH(QPoint, a1);
    QFETCH(QPoint, b0);
    QFETCH(QPoint, b1);
    QFETCH(QString, expected);
    ConstructionDoc d;
    CGeometryObject* a = d.line(a0, a1);
    CGeometryObject* b = d.line(b0, b1);
    a->m_propLine.m_nWidth = 80;
    select(d, a, b);
    const int made = d.root.InsertDrawObject(336, 64);
    const QVector<CGeometryObject*> all = figures(d);
    if (expected.isEmpty()) {
        QCOMPARE(made, 0);
        QCOMPARE(all, (QVector<CGeometryObject*>{a, b}));
        QCOMPARE(ConstructionDoc::at(a, 0), a0);
        QCOMPARE(ConstructionDoc::at(a, 1), a1);
        return;
    }
    QCOMPARE(made, 1);
    QCOMPARE(all.size(), 3);
    CGeometryObject* piece = all.at(2);
    QCOMPARE(piece->GetClass(), 336);
    QCOMPARE(lineEnds(a) + " " + lineEnds(piece), expected);
    QVERIFY(piece->m_arrDeriveParent.isEmpty());
    QCOMPARE(piece->m_propLine.m_nWidth, CDrawObject_Basic_Line(2, 4000, 0).m_propLine.m_nWidth);
    QCOMPARE(piece->m_nWidth, std::abs(ConstructionDoc::at(piece, 0).x() - ConstructionDoc::at(piece, 1).x()));
    QCOMPARE(piece->m_nHeight, std::abs(ConstructionDoc::at(piece, 0).y() - ConstructionDoc::at(piece, 1).y()));
    // One step: undo takes the piece away and gives A its whole length.
    const QByteArray broken = savedDocument(d.root);
    d.root.OnUndo();
    QCOMPARE(figures(d), (QVector<CGeometryObject*>{a, b}));
    QCOMPARE(ConstructionDoc::at(a, 0), a0);
    QCOMPARE(ConstructionDoc::at(a, 1), a1);
    d.root.OnRedo();
    QCOMPARE(figures(d).size(), 3);
    QCOMPARE(savedDocument(d.root), broken);
    piece = figures(d).at(2);
    // The piece stays as a line of its own through saving and loading.
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    QVERIFY(d.root.SaveFile(&saved));
    ConstructionDoc e;
    QBuffer in;
    in.setData(saved.data());
    in.open(QIODevice::ReadOnly);
    QVERIFY(e.root.LoadFile(&in));
    const QVector<CGeometryObject*> back = figures(e);
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(2)->GetClass(), 336);
    QCOMPARE(lineEnds(back.at(2)), lineEnds(piece));
}

namespace {

// The round join (of lines, or of grounds) pressed at a page point on the
// two selected lines, the mouse let go after it moved by drag (pixels).
CGeometryObject* joinAt(ConstructionDoc& d, CGeometryObject* a, CGeometryObject* b, QPoint press, int id = 334,
                        QPoint drag = QPoint())
{
    select(d, a, b);
    if (d.root.InsertDrawObject(id, 64) != 1)
        return nullptr;
    auto* arc = static_cast<CGeometryObject*>(d.root.m_pInsertDrawObject);
    const QPoint device = d.root.LogicCoordToDeviceCoord(press);
    d.root.OnLButtonDown(device);
    if (!drag.isNull())
        d.root.OnMouseMove(device + drag / 2);
    d.root.OnLButtonUp(device + drag);
    return arc;
}

QString at(CGeometryObject* o, int i)
{
    const QPoint p = ConstructionDoc::at(o, i);
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

} // namespace

void tst_LineTools::roundJoin_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("a0");
    QTest::addColumn<QPoint>("a1");
    QTest::addColumn<QPoint>("b0");
    QTest::addColumn<QPoint>("b1");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drag"); // pixels the mouse moves before the release
    QTest::addColumn<QString>("expected");

    // Arc ends (in either order), its point toward the corner, its frame;
    // then the two lines.
    for (int id : {334, 3114}) {
        QTest::addRow("%d right angle, inner corner", id) << id << QPoint(0, 1000) << QPoint(6000, 1000) << QPoint(6000, 1000) << QPoint(6000, 7000)
                                                   << QPoint(4000, 3000) << QPoint()
                                                   << "(5000,1000) (6000,2000) (5707,1293) (4000,1000) 1000x1000 "
                                                      "(0,1000)-(5000,1000) (6000,2000)-(6000,7000)";
        // The release completes it where it was pressed, however far the
        // mouse went while held.
        QTest::addRow("%d right angle, the mouse moved while held", id)
            << id << QPoint(0, 1000) << QPoint(6000, 1000) << QPoint(6000, 1000) << QPoint(6000, 7000) << QPoint(4000, 3000)
            << QPoint(-40, 30)
            << "(5000,1000) (6000,2000) (5707,1293) (4000,1000) 1000x1000 "
               "(0,1000)-(5000,1000) (6000,2000)-(6000,7000)";
        QTest::addRow("%d right angle, opposite corner", id) << id << QPoint(0, 1000) << QPoint(6000, 1000) << QPoint(6000, 1000) << QPoint(6000, 7000)
                                                      << QPoint(6500, 500) << QPoint()
                                                      << "(6000,0) (7000,1000) (6293,707) (6000,-1000) 1000x1000 "
                                                         "(7000,1000)-(6000,1000) (6000,1000)-(6000,0)";
        QTest::addRow("%d lines drawn the other way", id) << id << QPoint(6000, 7000) << QPoint(6000, 1000) << QPoint(6000, 1000) << QPoint(0, 1000)
                                                   << QPoint(4000, 3000) << QPoint()
                                                   << "(5000,1000) (6000,2000) (5707,1293) (4000,1000) 1000x1000 "
                                                      "(6000,7000)-(6000,2000) (5000,1000)-(0,1000)";
    }
}

// The arc touches both lines, which end where it touches them.
void tst_LineTools::roundJoin()
{
    QFETCH(int, id);
    QFETCH(QPoint, a0);
    QFETCH(QPoint, a1);
    QFETCH(QPoint, b0);
    QFETCH(QPoint, b1);
    QFETCH(QPoint, press);
    QFETCH(QPoint, drag);
    QFETCH(QString, expected);
    // The ground join is committed as a drawn figure at its release first,
    // whose box counts both ends.
    if (id == 3114)
        expected.replace(QLatin1String(" 1000x1000 "), QLatin1String(" 1001x1001 "));
    ConstructionDoc d;
    // The ground join takes two grounds and is a ground itself, made with
    // no links to them.
    const int lineClass = id == 3114 ? 3104 : 130;
    CGeometryObject* a = d.line(a0, a1, lineClass);
    CGeometryObject* b = d.line(b0, b1, lineClass);
    CGeometryObject* arc = joinAt(d, a, b, press, id, drag);
    QVERIFY(arc);
    QCOMPARE(arc->GetClass(), id);
    QCOMPARE(arc->IsDeriveChild(), id == 334);
    QStringList ends{at(arc, 0), at(arc, 1)};
    ends.sort();
    const QPoint corner = arc->GetRect().topLeft();
    const QString got = ends.join(' ') + " " + at(arc, 2)
                        + QStringLiteral(" (%1,%2) %3x%4 ").arg(corner.x()).arg(corner.y()).arg(arc->m_nWidth).arg(arc->m_nHeight)
                        + lineEnds(a) + " " + lineEnds(b);
    QVERIFY2(got == expected, qPrintable(got));
    // Made, it is a plain arc that stays when its lines move.
    d.drag(a, 0, {0, 300});
    d.drag(b, -2, {200, 0});
    QStringList after{at(arc, 0), at(arc, 1)};
    after.sort();
    QCOMPARE(after, ends);
}

// Lines crossing at 60 degrees: the touching points lie R / tan 30 from
// the crossing in the corner of 60 degrees, R / tan 60 in that of 120.
void tst_LineTools::roundJoinAtSixtyDegrees()
{
    {
        ConstructionDoc d;
        const QPoint v(2000, 9000);
        CGeometryObject* a = d.line(v, v + QPoint(8000, 0));
        CGeometryObject* b = d.line(v, v + QPoint(4000, -6928));
        for (auto [press, distance] : {std::pair{QPoint(3000, -800), 1732}, std::pair{QPoint(-2000, -800), 577}}) {
            ConstructionDoc e;
            CGeometryObject* l = e.line(ConstructionDoc::at(a, 0), ConstructionDoc::at(a, 1));
            CGeometryObject* m = e.line(ConstructionDoc::at(b, 0), ConstructionDoc::at(b, 1));
            CGeometryObject* arc = joinAt(e, l, m, v + press);
            QVERIFY(arc);
            for (int i : {0, 1}) {
                const QPoint t = ConstructionDoc::at(arc, i);
                QVERIFY2(std::abs(std::hypot(t.x() - v.x(), t.y() - v.y()) - distance) <= 2,
                         qPrintable(QStringLiteral("touching point %1 at (%2,%3)").arg(i).arg(t.x()).arg(t.y())));
            }
        }
    }
}

// A hot join that snapped the two ends together goes with the corner.
void tst_LineTools::roundJoinRemovesTheHotJoin()
{
    ConstructionDoc d;
    CGeometryObject* a = d.line({0, 1000}, {6000, 1000});
    CGeometryObject* b = d.line({6000, 1000}, {6000, 7000});
    CGeometryCombo* group = snappedInAGroup(d, a, b);
    QVERIFY(group);
    QVERIFY(joinAt(d, a, b, {4000, 3000}));
    QCOMPARE(lineEnds(a), QString("(0,1000)-(5000,1000)"));
    QVERIFY(group->m_listHotJoin.isEmpty());
}

// No round join is made on one line, on parallel lines, or on lines that
// meet outside every page their ends stand in.
void tst_LineTools::roundJoinRefused()
{
    ConstructionDoc d;
    CGeometryObject* a = d.line({0, 1000}, {4000, 1000});
    CGeometryObject* b = d.line({0, 2000}, {4000, 2000});
    select(d, a, b);
    QCOMPARE(d.root.InsertDrawObject(334, 64), 0);
    CGeometryObject* far = d.line({0, 3000}, {4000, 3001});
    select(d, a, far);
    QCOMPARE(d.root.InsertDrawObject(334, 64), 0);
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = a;
    QCOMPARE(d.root.InsertDrawObject(334, 64), 0);
    QCOMPARE(figures(d).size(), 3);
}

// The ground join is one step with what it does to the two grounds (and to
// the group whose hot join snapped their ends together): undo takes the arc
// away and gives them back their corner, redo joins them again.
void tst_LineTools::groundRoundJoinUndo_data()
{
    QTest::addColumn<bool>("snapped");
    QTest::newRow("apart") << false;
    QTest::newRow("snapped in a group") << true;
}

void tst_LineTools::groundRoundJoinUndo()
{
    QFETCH(bool, snapped);
    ConstructionDoc d;
    CGeometryObject* a = d.line({0, 1000}, {6000, 1000}, 3104);
    CGeometryObject* b = d.line({6000, 1000}, {6000, 7000}, 3104);
    CGeometryCombo* group = snapped ? snappedInAGroup(d, a, b) : nullptr;
    QVERIFY(group || !snapped);
    const QByteArray before = savedDocument(d.root);
    QVERIFY(joinAt(d, a, b, {4000, 3000}, 3114));
    QCOMPARE(lineEnds(a) + " " + lineEnds(b), QString("(0,1000)-(5000,1000) (6000,2000)-(6000,7000)"));
    if (group)
        QVERIFY(group->m_listHotJoin.isEmpty());
    d.root.LoseFocus();
    const QByteArray joined = savedDocument(d.root);
    d.root.OnUndo();
    QCOMPARE(figures(d).size(), 2);
    QCOMPARE(lineEnds(a) + " " + lineEnds(b), QString("(0,1000)-(6000,1000) (6000,1000)-(6000,7000)"));
    if (group)
        QCOMPARE(group->m_listHotJoin.size(), 1);
    d.root.LoseFocus();
    QCOMPARE(savedDocument(d.root), before);
    d.root.OnRedo();
    QCOMPARE(figures(d).size(), 3);
    QCOMPARE(lineEnds(a) + " " + lineEnds(b), QString("(0,1000)-(5000,1000) (6000,2000)-(6000,7000)"));
    d.root.LoseFocus();
    QCOMPARE(savedDocument(d.root), joined);
}

// A line deleted between the choice of the command and the press is not
// reached: the arc is made where pressed and the other line stays.
void tst_LineTools::roundJoinLineDeletedBeforeThePress()
{
    ConstructionDoc d;
    CGeometryObject* a = d.line({0, 1000}, {6000, 1000});
    CGeometryObject* b = d.line({6000, 1000}, {6000, 7000});
    select(d, a, b);
    QCOMPARE(d.root.InsertDrawObject(334, 64), 1);
    d.root.RemoveTempCombo();
    d.area->GetObjectList(0x40)->removeAll(b);
    delete b;
    d.root.m_pFocusDrawObject = a;
    const QPoint device = d.root.LogicCoordToDeviceCoord({4000, 3000});
    d.root.OnLButtonDown(device);
    d.root.OnLButtonUp(device);
    QCOMPARE(lineEnds(a), QString("(0,1000)-(6000,1000)"));
}

void tst_LineTools::roundJoinPictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// Round joins of a right angle, of its opposite corner and of lines at 60
// degrees (both corners), each in its own panel.
void tst_LineTools::roundJoinPictures()
{
    QFETCH(double, zoom);
    ConstructionDoc d;
    d.root.m_dZoom = zoom;
    QVector<CDrawObject*> shown;
    auto pair = [&](QPoint v, QPoint ea, QPoint eb, QPoint press) {
        CGeometryObject* a = d.line(v - ea, v + ea);
        CGeometryObject* b = d.line(v - eb, v + eb);
        shown << a << b;
        if (CGeometryObject* arc = joinAt(d, a, b, press))
            shown << arc;
    };
    pair({2500, 2500}, {1800, 0}, {0, 1800}, {1800, 3200});
    pair({7000, 2500}, {1800, 0}, {0, 1800}, {7500, 2000});
    pair({2000, 7500}, {3000, 0}, {1500, -2598}, {3500, 7000});
    pair({7500, 7500}, {1500, 0}, {750, -1299}, {6500, 7000});
    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = nullptr;
    const QString name = QStringLiteral("roundjoins_%1.png").arg(int(zoom * 100));
    const QString fault = PanelPictureFault(d, shown, 1, 1, 10000, 10000, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_LineTools::recordsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : {330, 332, 333, 334, 336, 3114})
        for (bool windows : {false, true})
            QTest::addRow("%d %s", id, windows ? "nlf" : "native") << id << windows;
}

// A document may hold any of them (a tool only for the moment of its
// birth): each reads back what it wrote, in both file flavours.
void tst_LineTools::recordsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    const QString fault = RecordRoundTripFault(id, windows, [](CGeometryObject* o) { o->m_ptPoints[1] = QPoint(2500, 900); });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_LineTools)
#include "tst_linetools.moc"
