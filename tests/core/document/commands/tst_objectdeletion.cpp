// Deleting focused objects, groups and multi-selections with the Delete
// key, and the undo step each deletion leaves. Run under the sanitizers:
// every case undoes, redoes and clears the history, so an object that both
// the page and a record hold is caught when one of them frees it.

#include "commandtestutil.h"

#include "foundation/drawobjectfactory.h"

#include <QtTest>

#include <functional>

namespace {

// Object lists of the area, in list order; anything the area holds is read
// once, so that a freed object in a list is caught.
struct Lists
{
    QVector<CDrawObject *> front, around, back;
    bool operator==(const Lists &o) const { return front == o.front && around == o.around && back == o.back; }
};

Lists listsOf(CDXParaTypesetArea &a)
{
    Lists l{a.m_arrFloatObject, a.m_arrAroundObject, a.m_arrBackObject};
    for (const QVector<CDrawObject *> *list : {&l.front, &l.around, &l.back})
        for (CDrawObject *o : *list)
            (void)o->GetRect();
    return l;
}

// The multi-selection's group is selection state, not part of the page.
QString describe(const Lists &l, const QMap<CDrawObject *, QString> &names, CDrawObject *selection)
{
    auto part = [&](const QVector<CDrawObject *> &v) {
        QStringList s;
        for (CDrawObject *o : v)
            if (o != selection)
                s << names.value(o, QStringLiteral("?"));
        return s.join(',');
    };
    return QStringLiteral("front[%1] around[%2] back[%3]").arg(part(l.front), part(l.around), part(l.back));
}

// Members of a group by name, in member order; "-" for no group.
QString membersOf(CGeometryObject *group, const QMap<CDrawObject *, QString> &names)
{
    auto *g = dynamic_cast<CGeometryCombo *>(group);
    if (!g)
        return QStringLiteral("-");
    QStringList s;
    for (CGeometryObject *m : g->Members())
        s << names.value(m, QStringLiteral("?"));
    return s.join(',');
}

// A document of three lines and rectangles made by the factory.
struct DeleteDoc : Doc
{
    QMap<CDrawObject *, QString> names;

    DeleteDoc()
    {
        area->m_strText = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj ").repeated(4) + QChar(13);
        area->m_arrwFontDsr = QVector<quint16>(area->m_strText.size(), 0);
        area->m_arrdwEndCharOfPara = {qint32(area->m_strText.size())};
        area->Typeset(DX_TYPESET_ALL, -1);
    }

    CGeometryObject *rect(const QString &name, int x, int y, int w, int h, quint8 relation = 0x40)
    {
        const QRect r = area->GetRect();
        QPoint corners[4] = {QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h)};
        auto *o = dynamic_cast<CGeometryObject *>(
                area->InsertGeometryObject(100, relation, 0, QRect(r.left() + x, r.top() + y, w, h), corners));
        names.insert(o, name);
        if (relation & 0x30) {
            // Shapes are put in front of the text when made; the wrap mode
            // is the user's later choice.
            area->m_arrFloatObject.removeAll(o);
            o->SetTextRelation(relation);
            area->m_arrAroundObject.append(o);
            area->ChangeAroundBlock(o, 0);
            area->Typeset(DX_TYPESET_ALL, -1);
        }
        return o;
    }
    // Makes the multi-selection of the objects a permanent group.
    CGeometryCombo *group(const QString &name, const QVector<CGeometryObject *> &members)
    {
        select(members);
        CGeometryCombo *g = root().CreateDrawObjectGroup();
        names.insert(g, name);
        return g;
    }
    CGeometryObject *at(int i) { return dynamic_cast<CGeometryObject *>(area->m_arrFloatObject.at(i)); }
    void pressDelete() { root().OnKey(Qt::Key_Delete); }
    QString lists() { return describe(listsOf(*area), names, root().m_pTempCombo); }
};

using Setup = std::function<void(DeleteDoc &)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_ObjectDeletion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deleteSelection_data();
    void deleteSelection();
    void groupLeftWithOneMemberIsDissolved_data();
    void groupLeftWithOneMemberIsDissolved();
    void wrapBlockGoesWithItsObject();
};

void tst_ObjectDeletion::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_ObjectDeletion::deleteSelection_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("groups");

    // Every case starts from the rectangles A, B, C, D in front of the text.
    QTest::newRow("one object") << Setup([](DeleteDoc &d) {
        d.root().m_pFocusDrawObject = d.area->m_arrFloatObject.at(1);
    }) << QStringLiteral("front[A,C,D] around[] back[]") << QString();
    QTest::newRow("group with its members") << Setup([](DeleteDoc &d) {
        CGeometryCombo *g = d.group("G", {d.at(0), d.at(2)});
        d.root().m_pFocusDrawObject = g;
    }) << QStringLiteral("front[B,D] around[] back[]") << QStringLiteral("G:A,C");
    QTest::newRow("multi-selection") << Setup([](DeleteDoc &d) {
        d.select({d.at(2), d.at(0), d.at(3)});
    }) << QStringLiteral("front[B] around[] back[]") << QString();
    QTest::newRow("multi-selection with a group member") << Setup([](DeleteDoc &d) {
        d.group("G", {d.at(0), d.at(1), d.at(2)});
        d.root().LoseFocus();
        d.select({d.at(2), d.at(3)});
    }) << QStringLiteral("front[A,B,G] around[] back[]") << QStringLiteral("G:A,B,C");
}

// Delete takes exactly the selection off the page as one undo step; undo
// puts every object back in its place and group, redo takes it off again,
// and a history cleared while the objects are off frees them once.
void tst_ObjectDeletion::deleteSelection()
{
    QFETCH(Setup, setup);
    QFETCH(QString, after);
    QFETCH(QString, groups);

    DeleteDoc d;
    d.rect("A", 100, 100, 1000, 800);
    d.rect("B", 1500, 100, 1000, 800);
    d.rect("C", 100, 1200, 1000, 800);
    d.rect("D", 1500, 1200, 1000, 800);
    setup(d);
    d.root().m_undoHistory.Clear();
    const QString before = d.lists();
    // The group of the row as "name:members", each member naming it.
    auto group = [&]() -> QString {
        if (groups.isEmpty())
            return QString();
        const QString name = groups.section(':', 0, 0);
        auto *g = dynamic_cast<CGeometryCombo *>(d.names.key(name));
        for (CGeometryObject *m : g->Members())
            if (m->GetComboParent() != g)
                return QStringLiteral("%1 not in its group").arg(d.names.value(m));
        return name + ':' + membersOf(g, d.names);
    };
    QCOMPARE(group(), groups);

    d.pressDelete();
    QCOMPARE(d.lists(), after);
    QVERIFY2(!d.root().m_pTempCombo, "the multi-selection ends with the deletion");
    QVERIFY(!d.root().m_pFocusDrawObject);
    QVERIFY(d.root().m_undoHistory.CanUndo());
    d.root().LoseFocus();

    for (int round = 0; round < 2; ++round) {
        d.root().OnUndo();
        QCOMPARE(d.lists(), before);
        QCOMPARE(group(), groups);
        QVERIFY2(!d.root().m_undoHistory.CanUndo(), "the deletion is one undo step");
        d.root().LoseFocus();
        d.root().OnRedo();
        QCOMPARE(d.lists(), after);
        d.root().LoseFocus();
    }
    // The record owns what is off the page; the page keeps the rest.
    d.root().m_undoHistory.Clear();
    QCOMPARE(d.lists(), after);
}

void tst_ObjectDeletion::groupLeftWithOneMemberIsDissolved_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("groupAfter");
    QTest::newRow("two members") << 2 << QStringLiteral("front[B] around[] back[]") << QStringLiteral("-");
    QTest::newRow("three members") << 3 << QStringLiteral("front[B,C,G] around[] back[]") << QStringLiteral("B,C");
}

// Deleting a member leaves the group; a group of one is no group and goes,
// its last member free. Undo brings back the member, the group and the
// hot join between them.
void tst_ObjectDeletion::groupLeftWithOneMemberIsDissolved()
{
    QFETCH(int, members);
    QFETCH(QString, after);
    QFETCH(QString, groupAfter);

    DeleteDoc d;
    QVector<CGeometryObject *> objs;
    objs << d.rect("A", 100, 100, 1000, 800) << d.rect("B", 1500, 100, 1000, 800);
    if (members > 2)
        objs << d.rect("C", 100, 1200, 1000, 800);
    CGeometryCombo *g = d.group("G", objs);
    auto *join = new CHotJoin;
    join->m_pContainer = objs.at(0);
    join->m_pActor = objs.at(1);
    join->m_nContainerPoint = 1;
    join->m_nActorPoint = 0;
    g->m_listHotJoin.append(join);
    const QString before = d.lists();
    const QString membersBefore = membersOf(g, d.names);
    d.root().m_undoHistory.Clear();

    d.root().m_pFocusDrawObject = objs.at(0);
    d.pressDelete();
    QCOMPARE(d.lists(), after);
    CGeometryObject *rest = objs.at(1);
    QCOMPARE(membersOf(rest->GetComboParent(), d.names), groupAfter);
    if (members == 2)
        QVERIFY2(rest->m_arrDeriveParent.isEmpty(), "the last member no longer names the group");

    for (int round = 0; round < 2; ++round) {
        d.root().OnUndo();
        QCOMPARE(d.lists(), before);
        QCOMPARE(membersOf(objs.at(0)->GetComboParent(), d.names), membersBefore);
        QCOMPARE(rest->GetComboParent(), g);
        QCOMPARE(g->m_listHotJoin.size(), 1);
        QCOMPARE(g->m_listHotJoin.first()->m_pContainer, objs.at(0));
        QCOMPARE(g->m_listHotJoin.first()->m_pActor, objs.at(1));
        QVERIFY(!d.root().m_undoHistory.CanUndo());
        d.root().LoseFocus();
        d.root().OnRedo();
        QCOMPARE(d.lists(), after);
        QCOMPARE(membersOf(rest->GetComboParent(), d.names), groupAfter);
        d.root().LoseFocus();
    }
    d.root().m_undoHistory.Clear();
    QCOMPARE(d.lists(), after);
}

// A deleted object that kept the text out of its area takes its wrap block
// with it, and the text flows over the place again; undo brings both back.
void tst_ObjectDeletion::wrapBlockGoesWithItsObject()
{
    DeleteDoc d;
    const QVector<qint32> fullWidth = d.area->m_arrdwEndCharOfLine;
    CGeometryObject *w = d.rect("W", 0, 0, 3000, 2000, 0x30);
    d.rect("F", 5000, 0, 500, 500);
    const QVector<qint32> wrapped = d.area->m_arrdwEndCharOfLine;
    QVERIFY2(wrapped != fullWidth, "the fixture's object pushes text aside");
    QVERIFY(d.area->GetAroundBlock(w));
    const QString before = d.lists();
    d.root().m_undoHistory.Clear();

    d.root().m_pFocusDrawObject = w;
    d.pressDelete();
    QCOMPARE(d.lists(), QStringLiteral("front[F] around[] back[]"));
    QVERIFY2(d.area->m_listAroundBlock.isEmpty(), "no block stays behind for the deleted object");
    QCOMPARE(d.area->m_arrdwEndCharOfLine.values(), fullWidth);

    for (int round = 0; round < 2; ++round) {
        d.root().OnUndo();
        QCOMPARE(d.lists(), before);
        QVERIFY(d.area->GetAroundBlock(w));
        QCOMPARE(d.area->m_arrdwEndCharOfLine.values(), wrapped);
        d.root().LoseFocus();
        d.root().OnRedo();
        QCOMPARE(d.lists(), QStringLiteral("front[F] around[] back[]"));
        QVERIFY(d.area->m_listAroundBlock.isEmpty());
        QCOMPARE(d.area->m_arrdwEndCharOfLine.values(), fullWidth);
    }
    d.root().m_undoHistory.Clear();
    QVERIFY(d.area->m_listAroundBlock.isEmpty());
}

QTEST_MAIN(tst_ObjectDeletion)
#include "tst_objectdeletion.moc"
