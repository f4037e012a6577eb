// The whole-set pictures: each set reads its entry of the chemistry package
// into a group of apparatus; a set whose name the text resources lack is
// refused with the reader's message; a document of all of them reads and
// writes back byte for byte; and their pictures.
#include "../../common/referenceimage.h"
#include "../../common/testfonts.h"

#include "chemistry/wholesets.h"
#include "document/dratypesetarea.h"
#include "document/filemessage.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/textresourcehook.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// Each whole set is put on a page through Root::place, then checked in four ways: the classes it
// loads, the refusal of a nameless set, the bytes of a saved and reloaded document, and a picture
// compared with a reference. The text resource and the fonts are loaded once beforehand, since
// entry names and drawing rest on them. The message list, the message handler, the text provider
// and the file flavour flag are global, so init and cleanup put them in a known state around each
// test. The array holds the 22 ids that the document and picture tests walk in this order.
const int kSets[] = {5001, 5002, 5003, 5004, 5005, 5006, 5011, 5012, 5013, 5014, 5021,
                     5022, 5023, 5024, 5031, 5032, 5033, 5034, 5035, 5036, 5037, 5038};

// Filled by recordMessage as "title|text" while a test runs and emptied in init, so its size
// counts the messages of the current test or data row alone.
QStringList g_messages;
void recordMessage(DXFileMessageKind, const QString &title, const QString &text) { g_messages << title + '|' + text; }

// The text resources without the name of set 5012.
QString withoutKey5012(const QString &key)
{
    // A missing name is played by handing the key back unchanged, so the entry name becomes
    // "5012.DGO", which the refusal message is expected to quote.
    return key == QLatin1String("5012") ? key : CDXConfig::getTextResource(key);
}

struct Root
{
    CDXDraTypesetArea root;
    Root()
    {
        // Gives the page a 12 point entry in the test's own Latin face.
        auto *font = new CFontDescr;
        font->m_Font = QFont(TestFonts::latin());
        font->m_Font.setPointSizeF(12);
        root.m_arrFontDescr.append(font);
    }
    // The body runs before the member root is destroyed, so the focus and insert pointers are
    // already null when the page takes its objects down.
    ~Root()
    {
        root.m_pFocusDrawObject = nullptr;
        root.m_pInsertDrawObject = nullptr;
    }
    CDXTypesetArea *area() { return root.GetRootTextArea(); }
    // Places set id at (x, y) as the toolbox does: made, its entry read,
    // then put on the page, where it hands its objects over.
    bool place(int id, int x, int y)
    {
        auto *set = dynamic_cast<CDrawObject_Geometry_Chemistry_Package_LoadGroup *>(DXCreateDrawObject(id));
        if (!set)
            return false;
        // Parent, anchor, relation and position are set before Init, which reads the entry, so the
        // set already knows its page and place by then.
        set->m_pParent = area();
        set->m_nAnchorLine = -1;
        set->SetTextRelation(0x40);
        set->m_nX = x;
        set->m_nY = y;
        // On failure the set is not in the object list yet, so it is deleted here and the page
        // stays as it was.
        if (!set->Init(0)) {
            delete set;
            return false;
        }
        // The set must be in the list before Init2, the step in which it passes its loaded objects
        // to the page.
        area()->GetObjectList(0x40)->append(set);
        set->Init2();
        return true;
    }
    QByteArray save()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // An empty array stands for a failed save, so callers test for emptiness before comparing
        // bytes.
        return root.SaveFile(&buffer) ? buffer.data() : QByteArray();
    }
};

} // namespace

class tst_ChemistrySets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        TestFonts::latin();
        DravixQtCore().LoadNeedFonts();
    }
    void init()
    {
        g_messages.clear();
        DXSetFileMessageHandler(recordMessage);
    }
    // QtTest runs this even after a failed check, so a test that swaps the text provider or the
    // flavour flag need not restore it itself.
    void cleanup()
    {
        DXSetFileMessageHandler(nullptr);
        DxSetTextResourceProvider(&CDXConfig::getTextResource);
        g_bNlfFileFlag = false;
    }
    void entryNames();
    void setLoadsItsApparatus();
    void missingNameIsRefused();
    void documentOfAllSets_data();
    void documentOfAllSets();
    void pictures_data();
    void pictures();
};

void tst_ChemistrySets::entryNames()
{
    QCOMPARE(DXWholeSetEntryName(5012), QString::fromUtf8("装置鉴别Na2CO3和NaHCO3.DGO"));
    QCOMPARE(DXWholeSetEntryName(5038), QString::fromUtf8("集气装置水槽加集气瓶.DGO"));
}

void tst_ChemistrySets::setLoadsItsApparatus()
{
    Root r;
    // Declared after the page, so the set is destroyed first, while the area its parent pointer
    // names still exists.
    std::unique_ptr<CDrawObject> made(DXCreateDrawObject(5012));
    auto *set = dynamic_cast<CDrawObject_Geometry_Chemistry_Package_LoadGroup *>(made.get());
    QVERIFY(set);
    QCOMPARE(set->GetClass(), 5012);
    QCOMPARE(set->GetEntryName(), QString::fromUtf8("装置鉴别Na2CO3和NaHCO3.DGO"));
    set->m_pParent = r.area();
    // Only Init is called, without Init2 or a place in the list, so the objects are still with the
    // set and LoadedObjects can be inspected.
    QVERIFY(set->Init(0));
    QVERIFY(g_messages.isEmpty());
    // The stand, clamp, tube, lamp, flame, pipe and the second tube, then
    // the group that holds them.
    QList<int> classes;
    for (CDrawObject *o : set->LoadedObjects())
        classes << o->GetClass();
    QVERIFY(dynamic_cast<CGeometryCombo *>(set->LoadedObjects().last()));
    for (int id : {4301, 4307, 4101, 4302, 4312, 4111})
        QVERIFY2(classes.contains(id), qPrintable(QString::number(id)));
}

void tst_ChemistrySets::missingNameIsRefused()
{
    Root r;
    DxSetTextResourceProvider(&withoutKey5012);
    QVERIFY(!r.place(5012, 1000, 1000));
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(g_messages.first().contains(QStringLiteral("5012.DGO")), qPrintable(g_messages.first()));
    // place returns before its append when Init fails, so nothing of the refused set may remain in
    // the list.
    QVERIFY(r.area()->GetObjectList(0x40)->isEmpty());
}

void tst_ChemistrySets::documentOfAllSets_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("windows") << true;
}

void tst_ChemistrySets::documentOfAllSets()
{
    QFETCH(bool, windows);
    // Set before anything is saved and left alone until cleanup, so that writing, reading and
    // writing again use one flavour.
    g_bNlfFileFlag = windows;
    QByteArray first;
    {
        Root r;
        int k = 0;
        for (int id : kSets) {
            // Two columns 12000 apart and rows 9000 apart: the fourth set has k = 3 and stands at
            // (13000, 10000).
            QVERIFY2(r.place(id, 1000 + (k % 2) * 12000, 1000 + (k / 2) * 9000), qPrintable(QString::number(id)));
            ++k;
        }
        // More than 66 objects for 22 sets shows that the sets handed over their apparatus rather
        // than standing alone in the list.
        QVERIFY(r.area()->GetObjectList(0x40)->size() > 22 * 3);
        first = r.save();
    }
    QVERIFY(!first.isEmpty());
    // A root of its own tables, as a document opened from a file has.
    CDXDraTypesetArea back;
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    QVERIFY(back.LoadFile(&in));
    QVERIFY(!g_bMissingHigherInfo);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(back.SaveFile(&out));
    const QByteArray second = out.data();
    // Sizes are compared first because QCOMPARE prints both numbers, while the byte check below
    // only reports that the contents differ.
    QCOMPARE(second.size(), first.size());
    QVERIFY(second == first);
}

void tst_ChemistrySets::pictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// All 22 sets, two a row.
void tst_ChemistrySets::pictures()
{
    QFETCH(double, zoom);
    Root r;
    int k = 0;
    for (int id : kSets) {
        QVERIFY(r.place(id, 500 + (k % 2) * 12000, 500 + (k / 2) * 9000));
        ++k;
    }
    r.root.m_dZoom = zoom;
    r.root.m_pFocusDrawObject = nullptr;
    r.root.m_pInsertDrawObject = nullptr;
    r.root.m_pCurTypesetArea = nullptr;
    // 22 sets in two columns make 11 rows, so the height is 11 * 9000 plus the 500 margin and the
    // width 2 * 12000 plus 500.
    QImage shot(int(r.root.MMToPixel(24500)), int(r.root.MMToPixel(11 * 9000 + 500)), QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        // Moves the page's logical origin to pixel (0, 0) of the image.
        painter.translate(-r.root.LogicCoordToDeviceCoord(QPoint(0, 0)));
        for (CDrawObject *o : *r.area()->GetObjectList(0x40))
            if (!dynamic_cast<CGeometryCombo *>(o))
                o->Draw(painter);
    }
    // The zoom is part of the name, giving sets_100.png and sets_200.png; an empty mismatch text
    // means the picture agrees.
    const QString name = QStringLiteral("sets_%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(tst_ChemistrySets)
#include "tst_chemistrysets.moc"
