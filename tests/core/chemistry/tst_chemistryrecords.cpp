// Records of every chemistry class that stands in a document: written, read
// back and written again byte for byte in both file flavours, and copied.
#include "../formula/formulatestutil.h"

#include "chemistry/apparatuscatalogue.h"
#include "chemistry/atomstructure.h"
#include "chemistry/burettes.h"
#include "chemistry/chemistryequation.h"
#include "chemistry/testtubes.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"

#include <QtCore/QFile>
#include <QtTest>

#include <memory>

namespace {

bool readObject(CDrawObject *object, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return object->Read(&buffer);
}

// The ids of the chemistry text, structural formulas and the vessels built
// so far (rings turn into bonds as they are drawn and are never stored).
QVector<int> storedIds()
{
    QVector<int> ids{2900, 2901, 4600, 4601, 4602, 4800, 4802, 4804, 4806, 4808, 4810, 4910};
    for (int id = 4700; id <= 4716; ++id)
        ids << id;
    int count = 0;
    const DXApparatusRow *rows = DXApparatusRows(count);
    for (int i = 0; i < count; ++i)
        if (DXFindClassIdRow(rows[i].id) && DXFindClassIdRow(rows[i].id)->maker)
            ids << rows[i].id;
    return ids;
}

std::unique_ptr<CDrawObject> made(Doc &d, int id)
{
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    if (!object)
        return object;
    object->m_pParent = d.area.get();
    object->m_nAnchorLine = -1;
    object->SetTextRelation(id < 2999 ? 1 : 0x40);
    if (!object->Init(id < 2999 ? 240 : 0))
        return nullptr;
    object->Init2();
    return object;
}

} // namespace

class tst_ChemistryRecords : public QObject
{
    Q_OBJECT

private slots:
    // The fonts the editor maps at start, so that the atom diagram's Times
    // New Roman is a face the reader finds.
    void initTestCase() { pinFormulaFonts(); }
    void cleanup() { g_bNlfFileFlag = false; g_bMissingHigherInfo = false; }
    void roundTrip_data();
    void roundTrip();
    void apparatusDocument_data();
    void apparatusDocument();
    void catalogueMatchesTheClassTable();
    void readersDeclineOtherTags();
    void formulaCutShortKeepsFittingSlots();
};

void tst_ChemistryRecords::roundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("nlf");
    for (int id : storedIds())
        for (bool nlf : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(nlf ? "nlf" : "native"))) << id << nlf;
}

void tst_ChemistryRecords::roundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    Doc d;
    answerSheets(d, 1);
    g_bNlfFileFlag = nlf;
    std::unique_ptr<CDrawObject> object = made(d, id);
    QVERIFY2(object, "the class is made and initialised");
    QCOMPARE(object->GetClass(), id);
    // Text in the objects that hold some, typed as a user types it.
    CDXTypesetArea *text = nullptr;
    if (auto *formula = dynamic_cast<CDrawObject_Formula *>(object.get()))
        text = formula->m_arrSubArea.value(0);
    else if (auto *frame = dynamic_cast<CGeometryObject *>(object.get()))
        text = frame->GetFloatTypesetArea();
    if (text) {
        d.root().m_pCurTypesetArea = text;
        text->m_nCaretPos = 0;
        for (QChar c : QStringLiteral("Fe2O3"))
            text->Char(c, 0);
        QVERIFY(text->m_strText.startsWith(QStringLiteral("Fe2O3")));
        object->RecalcSize();
    }
    object->m_nX = 1234;
    object->m_nY = 567;
    if (auto *atom = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(object.get())) {
        // A symbol outside ASCII, so that the two string forms differ.
        atom->m_strElement = QStringLiteral("铁");
        atom->m_strRightTop = QStringLiteral("3+");
        atom->m_strLeftTop = QStringLiteral("56");
        atom->m_strLeftBottom = QStringLiteral("26");
    }
    if (auto *g = dynamic_cast<CGeometryObject *>(object.get())) {
        g->m_propLine.m_nColor = 0xff112233;
        g->m_propFill.m_nColor = 0xff445566;
    }
    const QByteArray first = writeObject(object.get());
    // The fuzz target's seeds: flavour byte, class id, record.
    const QString corpus = qEnvironmentVariable("DRAVIX_CHEMISTRY_CORPUS");
    if (!corpus.isEmpty()) {
        QFile seed(QStringLiteral("%1/%2_%3").arg(corpus).arg(id).arg(nlf ? "nlf" : "native"));
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(QByteArray(1, char(nlf ? 1 : 0)) + char(id & 0xff) + char(id >> 8) + first);
    }
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(id));
    back->m_pParent = d.area.get();
    QVERIFY(readObject(back.get(), first));
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    QCOMPARE(writeObject(back.get()).toHex(), first.toHex());
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QVERIFY(copy);
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

void tst_ChemistryRecords::apparatusDocument_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

// A document holding one of each apparatus the factory builds reads back
// with the same classes in the same order and the same records, and a
// document read writes itself again byte for byte.
void tst_ChemistryRecords::apparatusDocument()
{
    QFETCH(bool, nlf);
    g_bNlfFileFlag = nlf;
    QVector<int> ids;
    QVector<QByteArray> records;
    auto save = [](CDXDraTypesetArea &root) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        return root.SaveFile(&buffer) ? buffer.data() : QByteArray();
    };
    auto load = [](CDXDraTypesetArea &root, const QByteArray &bytes) {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        return root.LoadFile(&in);
    };
    QByteArray saved;
    {
        CDXDraTypesetArea root;
        CDXTypesetArea *area = root.GetRootTextArea();
        int count = 0;
        const DXApparatusRow *rows = DXApparatusRows(count);
        for (int i = 0; i < count; ++i) {
            auto *object = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(rows[i].id));
            if (!object)
                continue;
            object->m_pParent = area;
            object->SetTextRelation(0x40);
            object->m_nX = 1000 + 3000 * (i % 8);
            object->m_nY = 1000 + 4000 * (i / 8);
            object->m_propLine.m_nColor = 0xff000000 + quint32(rows[i].id);
            area->GetObjectList(0x40)->append(object);
            ids << rows[i].id;
            records << writeObject(object);
        }
        QVERIFY(ids.size() > 16);
        saved = save(root);
        QVERIFY(!saved.isEmpty());
    }
    CDXDraTypesetArea back;
    QVERIFY(load(back, saved));
    QVERIFY2(!g_bMissingHigherInfo, "every block is known");
    const QVector<CDrawObject *> *front = back.GetRootTextArea()->GetObjectList(0x40);
    QCOMPARE(front->size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(front->at(i)->GetClass(), ids[i]);
        QCOMPARE(QByteArray(DXFindClassIdRow(front->at(i)->GetClass())->className),
                 QByteArray(DXFindApparatus(ids[i])->className));
        QCOMPARE(writeObject(front->at(i)).toHex(), records[i].toHex());
    }
    const QByteArray again = save(back);
    CDXDraTypesetArea third;
    QVERIFY(load(third, again));
    QVERIFY2(save(third) == again, "a document read writes the same bytes again");
}

void tst_ChemistryRecords::catalogueMatchesTheClassTable()
{
    int count = 0;
    const DXApparatusRow *rows = DXApparatusRows(count);
    QCOMPARE(count, 48);
    for (int i = 0; i < count; ++i) {
        const DXClassIdRow *row = DXFindClassIdRow(rows[i].id);
        QVERIFY(row);
        QCOMPARE(QByteArray(row->className), QByteArray(rows[i].className));
        QCOMPARE(row->points, rows[i].points);
        QCOMPARE(int(row->DefaultWidth()), rows[i].width);
        QCOMPARE(int(row->DefaultHeight()), rows[i].height);
        if (row->maker) {
            std::unique_ptr<CDrawObject> object(DXCreateDrawObject(rows[i].id));
            auto *g = dynamic_cast<CGeometryObject *>(object.get());
            QVERIFY(g);
            QCOMPARE(g->GetMaxWidthHeightRatio(), rows[i].maxRatio);
        }
    }
}

// Each vessel's reader takes its own tags and its bases', and declines
// the others, which the caller then skips.
void tst_ChemistryRecords::readersDeclineOtherTags()
{
    QBuffer arm;
    arm.setData(QByteArray("\x96\x14", 2));
    arm.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> tube(DXCreateDrawObject(4101));
    QVERIFY(!tube->OnLoadDeriveProperty(&arm, DX_TAG_TEST_TUBE_ARM, 2));
    std::unique_ptr<CDrawObject> sideArm(DXCreateDrawObject(4113));
    QVERIFY(sideArm->OnLoadDeriveProperty(&arm, DX_TAG_TEST_TUBE_ARM, 2));
    QCOMPARE(int(static_cast<CDrawObject_Chemistry_Test_Tube_SideJaws *>(sideArm.get())->m_byArmLength), 150);
    QCOMPARE(int(static_cast<CDrawObject_Chemistry_Test_Tube_SideJaws *>(sideArm.get())->m_byArmRadius), 20);

    // A burette read from a record holding the vessel block only keeps its
    // stopcock's default fill.
    Doc d;
    std::unique_ptr<CDrawObject> beaker(DXCreateDrawObject(4001));
    static_cast<CDrawObject_Chemistry_Beaker *>(beaker.get())->m_fillLiquid.m_nColor = 0xff0000ff;
    const QByteArray record = writeObject(beaker.get());
    std::unique_ptr<CDrawObject> fresh(DXCreateDrawObject(4104));
    std::unique_ptr<CDrawObject> burette(DXCreateDrawObject(4104));
    static_cast<CDrawObject_Chemistry_Acid_Buret *>(burette.get())->m_fillCtrl.m_nColor = 0xff123456;
    const tagPropertyFill before = static_cast<CDrawObject_Chemistry_Acid_Buret *>(fresh.get())->m_fillCtrl;
    static_cast<CDrawObject_Chemistry_Acid_Buret *>(burette.get())->m_fillCtrl = before;
    QVERIFY(readObject(burette.get(), record));
    auto *b = static_cast<CDrawObject_Chemistry_Acid_Buret *>(burette.get());
    QCOMPARE(b->m_fillLiquid.m_nColor, 0xff0000ffu);
    QCOMPARE(b->m_fillCtrl.m_nColor, before.m_nColor);
    QCOMPARE(int(b->m_fillCtrl.m_nKind), int(before.m_nKind));
}

// A formula whose record is cut short may still be kept by its list: the
// slots it read must fit its class, as those of a whole record must.
void tst_ChemistryRecords::formulaCutShortKeepsFittingSlots()
{
    Doc d;
    std::unique_ptr<CDrawObject> object = made(d, 2901);
    auto *f = dynamic_cast<CDrawObject_Formula *>(object.get());
    QVERIFY(f);
    f->AddSubArea(new CChemistryEquationTypesetArea);
    f->m_arrSubArea.last()->Init(240);
    const QByteArray record = writeObject(f);
    for (int cut : {0, 2}) {
        std::unique_ptr<CDrawObject> back(DXCreateDrawObject(2901));
        back->m_pParent = d.area.get();
        QVERIFY(!readObject(back.get(), record.left(record.size() - cut)));
        auto *g = static_cast<CDrawObject_Formula *>(back.get());
        QVERIFY2(g->m_arrSubArea.isEmpty() || g->IsSubAreaListValid(), qPrintable(QString::number(cut)));
    }
}

QTEST_MAIN(tst_ChemistryRecords)
#include "tst_chemistryrecords.moc"
