// Documents, group files and the clipboard through the root of a real
// view: what the program writes in memory for itself reads back whatever
// file is open, and documents of earlier ids stay readable.

#include "../undo/editordoc.h"
#include "memberlinks.h"

#include "analytic/analyticcoordinate.h"
#include "formula/formula.h"
#include "physics/grooves.h"
#include "physics/heattubes.h"
#include "subjectpages/liquidtubepages.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest>

#include <typeinfo>

namespace {

// The texts a teacher reads off the objects of a document: every text
// box's text and every axis's two names, in list order.
QStringList textsOf(EditorDoc &d)
{
    QStringList out;
    for (CDrawObject *object : qAsConst(d.body()->m_arrFloatObject)) {
        if (auto *axis = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate *>(object))
            out << axis->m_strXName << axis->m_strYName;
        else if (auto *geometry = dynamic_cast<CGeometryObject *>(object))
            if (object->GetClass() == 997 && geometry->GetFloatTypesetArea())
                out << geometry->GetFloatTypesetArea()->m_strText.chopped(1);
    }
    return out;
}

// A text box holding "课文中文" and an axis named 时间/路程, drawn with the
// toolbox, grouped by the group command.
CGeometryCombo *buildGroup(EditorDoc &d)
{
    d.draw(997, QPoint(60, 200), QPoint(200, 260));
    d.type(QStringLiteral("课文中文"));
    d.key(Qt::Key_Escape);
    auto *box = dynamic_cast<CGeometryObject *>(d.body()->m_arrFloatObject.value(0));
    auto *axis = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate *>(
            d.draw(700, QPoint(260, 200), QPoint(420, 320)));
    if (!box || !axis)
        return nullptr;
    axis->m_strXName = QStringLiteral("时间");
    axis->m_strYName = QStringLiteral("路程");
    d.root()->m_pFocusDrawObject = box;
    d.root()->AddTempComboObj(axis, true);
    d.root()->OnDrawObjectGroup();
    return dynamic_cast<CGeometryCombo *>(d.root()->m_pFocusDrawObject);
}

const QStringList kGroupTexts{QStringLiteral("课文中文"), QStringLiteral("时间"), QStringLiteral("路程")};

} // namespace

class tst_DocumentFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupFileWhicheverDocument_data();
    void groupFileWhicheverDocument();
    void damagedGroupFileLeavesDocument_data();
    void damagedGroupFileLeavesDocument();
    void clipboardAfterOpeningNlf();
    void quarterGrooveOfEarlierId();
    void uTubeOfOneColumn_data();
    void uTubeOfOneColumn();
    void formulaNamedByNoCharacter_data();
    void formulaNamedByNoCharacter();
};

void tst_DocumentFiles::initTestCase()
{
    if (TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_DocumentFiles::groupFileWhicheverDocument_data()
{
    QTest::addColumn<QString>("writer"); // the file the writing document was opened from
    QTest::addColumn<QString>("reader");
    QTest::newRow("written and read with .nlf open") << "a.nlf" << "b.nlf";
    QTest::newRow("written with .nlf open, read in a native one") << "a.nlf" << "b.dvx";
    QTest::newRow("written in a native one, read with .nlf open") << "a.dvx" << "b.nlf";
}

// A group saved as a group file comes back with its texts, whatever
// document was open when it was written and when it is inserted.
void tst_DocumentFiles::groupFileWhicheverDocument()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    const QString group = dir.filePath(QStringLiteral("lesson.DGO"));
    {
        EditorDoc d;
        QVERIFY(!d.save(dir.filePath(writer)).isEmpty());
        QVERIFY(d.open(dir.filePath(writer)));
        CGeometryCombo *made = buildGroup(d);
        QVERIFY(made);
        QCOMPARE(made->Members().size(), 2);
        QCOMPARE(textsOf(d), kGroupTexts);
        QString name = group;
        QVERIFY(d.root()->SaveAsDrawObjectGroup(made, name));
    }
    EditorDoc d;
    QVERIFY(!d.save(dir.filePath(reader)).isEmpty());
    QVERIFY(d.open(dir.filePath(reader)));
    dialogs.objectFile = group;
    d.root()->InsertFileObject();
    QVERIFY2(d.root()->m_pInsertDrawObject, "the group waits to be placed");
    d.click(QPoint(120, 160));
    QVERIFY(!d.root()->m_pInsertDrawObject);
    QCOMPARE(textsOf(d), kGroupTexts);
    QVERIFY(dialogs.messages.isEmpty());
}

namespace {

// The offset of the top-level block of a group file with the tag (after
// its mark and version records), -1 when there is none.
int groupBlockAt(const QByteArray &bytes, quint16 tag)
{
    int pos = 26 + 14;
    while (pos + 6 <= bytes.size()) {
        const quint16 t = qFromLittleEndian<quint16>(bytes.constData() + pos);
        if (t == 0)
            break;
        if (t == tag)
            return pos;
        pos += 6 + int(qFromLittleEndian<quint32>(bytes.constData() + pos + 2));
    }
    return -1;
}

} // namespace

void tst_DocumentFiles::damagedGroupFileLeavesDocument_data()
{
    QTest::addColumn<QString>("damage");
    // none: the file as written; count: the group's member links claim more
    // entries than their record holds; loop: the group is named a member of
    // itself; class: an object record too short for its class id; fonts: a
    // font table record that runs past the descriptor block.
    for (const char *damage : {"none", "count", "loop", "class", "fonts"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

// A group file whose object list or descriptor tables are damaged is no
// group: inserting it tells the user, leaves nothing to place and adds no
// descriptor to the open document.
void tst_DocumentFiles::damagedGroupFileLeavesDocument()
{
    QFETCH(QString, damage);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("lesson.DGO"));
    {
        EditorDoc d;
        CGeometryCombo *made = buildGroup(d);
        QVERIFY(made);
        QString name = path;
        QVERIFY(d.root()->SaveAsDrawObjectGroup(made, name));
    }
    QByteArray bytes;
    {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        bytes = saved.readAll();
    }
    const int at = MemberLinks::find(bytes);
    const int list = groupBlockAt(bytes, 1031);
    const int global = groupBlockAt(bytes, 2);
    QVERIFY(at > list && list > 0 && global > 0);
    MemberLinks::damage(bytes, at, damage);
    if (damage == QLatin1String("class")) {
        const QByteArray cut = MemberLinks::le(1036, 2) + MemberLinks::le(2, 4) + MemberLinks::le(0, 2);
        bytes.insert(at, cut);
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + list + 2);
        bytes.replace(list + 2, 4, MemberLinks::le(length + quint32(cut.size()), 4));
    } else if (damage == QLatin1String("fonts")) {
        bytes.replace(global + 6 + 2, 4, MemberLinks::le(0x7FFFFFF0, 4));
    }
    {
        QFile changed(path);
        QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        changed.write(bytes);
    }

    EditorDoc d;
    d.type(QStringLiteral("课文"));
    d.draw(100, QPoint(60, 300), QPoint(160, 360));
    d.key(Qt::Key_Escape);
    const int fonts = d.root()->m_arrFontDescr.size();
    const QVector<CDrawObject *> objects = d.body()->m_arrFloatObject;
    QCOMPARE(objects.size(), 1);
    dialogs.objectFile = path;
    PreparedDialogs::fileMessages().clear();
    d.root()->InsertFileObject();
    if (damage == QLatin1String("none")) {
        QVERIFY2(d.root()->m_pInsertDrawObject, "the group waits to be placed");
        d.click(QPoint(120, 160));
        QCOMPARE(textsOf(d), kGroupTexts);
        QVERIFY(PreparedDialogs::fileMessages().isEmpty());
        return;
    }
    QVERIFY2(!d.root()->m_pInsertDrawObject, "nothing to place");
    QCOMPARE(PreparedDialogs::fileMessages().size(), 1);
    QVERIFY(PreparedDialogs::fileMessages().first().contains(path));
    d.click(QPoint(120, 160));
    QCOMPARE(d.body()->m_arrFloatObject, objects);
    QCOMPARE(d.root()->m_arrFontDescr.size(), fonts);
    QCOMPARE(d.body()->m_strText, QStringLiteral("课文\r"));
}

// Text copied after a .nlf document was opened pastes as it was copied,
// fractions and their slots included.
void tst_DocumentFiles::clipboardAfterOpeningNlf()
{
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    d.type(QStringLiteral("语文"));
    d.root()->OnDrawObject(1001);
    d.type(QStringLiteral("中文"));
    auto *fraction = dynamic_cast<CDrawObject_Formula *>(d.root()->m_pCurTypesetArea->GetAreaOwner());
    QVERIFY(fraction && fraction->m_arrSubArea.size() == 2);
    d.root()->m_pCurTypesetArea = fraction->m_arrSubArea.at(1);
    d.root()->m_pCurTypesetArea->m_nCaretPos = 0;
    d.type(QStringLiteral("课本"));
    d.toEnd();
    d.type(QStringLiteral("汉字"));
    const QString nlf = dir.filePath(QStringLiteral("lesson.nlf"));
    QVERIFY(!d.save(nlf).isEmpty());
    QVERIFY(d.open(nlf));

    const QString text = d.body()->m_strText;
    d.selectBody(0, text.size() - 1);
    QVERIFY(d.root()->OnCopy());
    d.toEnd();
    d.root()->OnPaste();
    d.root()->OnIdle();
    const QString whole = d.body()->m_strText;
    QCOMPARE(whole, text.chopped(1) + text);
    QCOMPARE(d.body()->m_arrEmbedObject.size(), 2);
    const QByteArray copied = d.save(dir.filePath(QStringLiteral("copied.nlf")));
    // The pasted half saves as the copied half does.
    QVERIFY(d.open(dir.filePath(QStringLiteral("copied.nlf"))));
    QCOMPARE(d.body()->m_strText, whole);
    QCOMPARE(d.body()->m_arrEmbedObject.size(), 2);
    for (CDrawObject *object : qAsConst(d.body()->m_arrEmbedObject)) {
        auto *pasted = dynamic_cast<CDrawObject_Formula *>(object);
        QVERIFY(pasted && pasted->m_arrSubArea.size() == 2);
        QCOMPARE(pasted->m_arrSubArea.at(0)->m_strText, QStringLiteral("中文\r"));
        QCOMPARE(pasted->m_arrSubArea.at(1)->m_strText, QStringLiteral("课本\r"));
    }
    QVERIFY(!copied.isEmpty());
}

// Offsets of the objects of class id in a saved document: each object
// block (tag 1036) starts with the class id.
QVector<int> objectsOfClass(const QByteArray &bytes, qint32 id)
{
    QByteArray head(2, '\0'), value(4, '\0');
    qToLittleEndian<quint16>(1036, head.data());
    qToLittleEndian<qint32>(id, value.data());
    QVector<int> at;
    for (int i = bytes.indexOf(head); i >= 0 && i + 10 <= bytes.size(); i = bytes.indexOf(head, i + 1))
        if (bytes.mid(i + 6, 4) == value)
            at << i + 6;
    return at;
}

// The toolbox's quarter groove 3136 is the groove of 3137 and is stored as
// 3137; a document that stored a groove under 3136 reads it as that groove
// with its points, and saves as a document of today.
void tst_DocumentFiles::quarterGrooveOfEarlierId()
{
    QTemporaryDir dir;
    EditorDoc d;
    QCOMPARE(d.draw(3136, QPoint(300, 80), QPoint(420, 160))->GetClass(), 3137);
    d.key(Qt::Key_Delete);
    CDrawObject *groove = d.draw(3137, QPoint(80, 80), QPoint(200, 160));
    QVERIFY(groove);
    const QVector<QPoint> points(static_cast<CGeometryObject *>(groove)->m_ptPoints,
                                 static_cast<CGeometryObject *>(groove)->m_ptPoints + 6);
    const QByteArray today = d.save(dir.filePath(QStringLiteral("today.dvx")));
    QCOMPARE(objectsOfClass(today, 3136).size(), 0);
    const QVector<int> at = objectsOfClass(today, 3137);
    QCOMPARE(at.size(), 1);
    QByteArray earlier = today;
    qToLittleEndian<qint32>(3136, earlier.data() + at.first());
    const QString path = dir.filePath(QStringLiteral("earlier.dvx"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QVERIFY(d.open(path));
    QCOMPARE(d.body()->m_arrFloatObject.size(), 1);
    CDrawObject *read = d.body()->m_arrFloatObject.first();
    QCOMPARE(typeid(*read), typeid(CDrawObject_Physics_Mechanics_Quarter_Flute_Extra));
    QCOMPARE(read->GetClass(), 3137);
    QCOMPARE(QVector<QPoint>(static_cast<CGeometryObject *>(read)->m_ptPoints,
                             static_cast<CGeometryObject *>(read)->m_ptPoints + 6),
             points);
    const QByteArray again = d.save(dir.filePath(QStringLiteral("again.dvx")));
    QVERIFY2(again == today, "saved as 3137");
}

void tst_DocumentFiles::uTubeOfOneColumn_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("native") << "tube.dvx";
    QTest::newRow("windows-compatible") << "tube.nlf";
}

// A U-tube given one liquid column on its type page (seven points) opens
// again with that column, where the teacher left its surfaces, and with
// its liquid.
void tst_DocumentFiles::uTubeOfOneColumn()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    auto *tube = dynamic_cast<CDrawObject_Physics_Calorifics_U_Tube1 *>(d.draw(3202, QPoint(80, 80), QPoint(240, 250)));
    QVERIFY(tube);
    QCOMPARE(tube->GetPointCount(), 9);
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    tube->CreatePropertyChildDialog(pages, titles);
    auto *type = qobject_cast<CPropertyCalorificsUTube *>(pages.value(0));
    QVERIFY(type);
    tube->OnInitPropertyDialogData(0, type);
    type->m_nLiquidSegment = 0;
    type->m_nSurfaceType = 2;
    QVERIFY(tube->OnSavePropertyDialogData(0, type));
    qDeleteAll(pages);
    QCOMPARE(tube->GetPointCount(), 7);
    tube->m_ptPoints[6].ry() -= 50;
    tube->m_LiquidFill1.m_nColor = 0xff2060c0;
    tube->m_bySurfacePercent = 45;
    const QVector<QPoint> points(tube->m_ptPoints, tube->m_ptPoints + 7);

    const QString path = dir.filePath(name);
    const QByteArray saved = d.save(path);
    QVERIFY(!saved.isEmpty());
    QVERIFY(d.open(path));
    QCOMPARE(d.body()->m_arrFloatObject.size(), 1);
    auto *read = dynamic_cast<CDrawObject_Physics_Calorifics_U_Tube1 *>(d.body()->m_arrFloatObject.first());
    QVERIFY(read);
    QCOMPARE(read->ColumnCount(), 1);
    QCOMPARE(QVector<QPoint>(read->m_ptPoints, read->m_ptPoints + read->GetPointCount()), points);
    QCOMPARE(read->m_LiquidFill1.m_nColor, 0xff2060c0u);
    QCOMPARE(int(read->m_bySurfaceType), 2);
    QCOMPARE(int(read->m_bySurfacePercent), 45);
    QVERIFY2(d.save(path) == saved, "saved again as it was read");
}

void tst_DocumentFiles::formulaNamedByNoCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("native") << "lesson.dvx";
    QTest::newRow("windows-compatible") << "lesson.nlf";
}

// A damaged document holds a fraction that no character of its paragraph
// names, before a fraction that one does. It opens with the named one in
// its place and without the other, and is saved without it.
void tst_DocumentFiles::formulaNamedByNoCharacter()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    PreparedDialogs dialogs;
    EditorDoc d;
    d.type(QStringLiteral("ab"));
    d.root()->OnDrawObject(1001);
    d.type(QStringLiteral("1"));
    d.toEnd();
    d.type(QStringLiteral("c"));
    d.root()->OnDrawObject(1001);
    d.type(QStringLiteral("2"));
    d.toEnd();
    d.type(QStringLiteral("d"));
    CDXParaTypesetArea *body = d.body();
    QCOMPARE(body->m_arrEmbedObject.size(), 2);
    const long first = body->GetEmbedObjectPos(body->m_arrEmbedObject.at(0));
    QCOMPARE(first, 2L);
    // Its character becomes a plain space.
    body->m_arrwFontDsr[int(first)] = 0;
    const QString text = body->m_strText;
    const QString path = dir.filePath(name);
    QVERIFY(!d.save(path).isEmpty());

    QVERIFY(d.open(path));
    body = d.body();
    QCOMPARE(body->m_strText, text);
    QCOMPARE(body->m_arrEmbedObject.size(), 1);
    auto *named = dynamic_cast<CDrawObject_Formula *>(body->GetDrawObject(4));
    QVERIFY(named);
    QCOMPARE(body->m_arrEmbedObject.at(0), named);
    QCOMPARE(named->m_arrSubArea.at(0)->m_strText, QStringLiteral("2\r"));
    const QString again = dir.filePath(QStringLiteral("again") + name.mid(name.indexOf(QLatin1Char('.'))));
    const QByteArray saved = d.save(again);
    QCOMPARE(objectsOfClass(saved, named->GetClass()).size(), 1);
    QVERIFY(d.open(again));
    QCOMPARE(d.body()->m_arrEmbedObject.size(), 1);
    QVERIFY(PreparedDialogs::fileMessages().isEmpty());
}

QTEST_MAIN(tst_DocumentFiles)
#include "tst_documentfiles.moc"
