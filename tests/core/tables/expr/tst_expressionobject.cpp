/*
 * Checks the fields that show a page number, a page count or plain text: their result, size,
 * drawing and stored record. Records pass through memory buffers, and cut or extended copies test
 * how the reader handles a wrong end or unknown blocks. A root with a fixed page count stands in
 * for a laid-out document, while the last slot builds a real one, inserts a page number through
 * the command and reads back the drawn texts. Global file flags affect the records, so they are
 * reset around each slot.
 */
#include "tables/expressionobject.h"

#include "../../layout/pages/pagestestutil.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "layout/floattypesetarea.h"
#include "shapes/textframe.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "testfonts.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {
// A document of a given number of pages.
class CPagedRoot : public CDXDraTypesetArea
{
public:
    explicit CPagedRoot(long pages) : m_nPages(pages) {}
    long GetPageCount() override { return m_nPages; }
    long m_nPages;
};

QByteArray writeRecord(CDrawObject &object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object.Write(&buffer);
    return buffer.data();
}

// A paint device that keeps the texts drawn on it, top to bottom.
class CTextLog : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const
    {
        // Sorting by y puts the texts in page order whatever order they were drawn in; the stable
        // sort keeps the drawing order of texts at the same height.
        QList<QPair<int, QString>> sorted = m_engine.m_texts;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
        QStringList out;
        for (const auto &t : qAsConst(sorted))
            out << t.second;
        return out;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 800;
        case PdmHeight: return 4000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by devicePixelRatioFScale(), so returning the scale itself means a
        // ratio of 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // With all features claimed, QPainter passes the text and its transform on instead of
        // emulating them, so drawTextItem() receives logical points.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            // Mapping through the painter's transform gives a device position, which makes texts
            // from different pages comparable.
            m_texts.append({int(painter()->transform().map(p).y()), item.text()});
        }
        Type type() const override { return User; }
        QList<QPair<int, QString>> m_texts;
    };
    mutable Engine m_engine;
};

// The page-number dialog, accepted with a start number.
class CStartNumber : public CDXCommandDialogs
{
public:
    bool Provides(Kind) const override { return true; }
    bool RunPageNumber(CDXDraTypesetArea *, CPagenoInterfacialExpressionObject *field) override
    {
        field->m_nStartNumber = m_nStart;
        return true;
    }
    int m_nStart = 1;
};

// The returned object belongs to the caller through the unique pointer. Callers cast it to the
// expected class, and a null result fails that check.
std::unique_ptr<CDrawObject> readRecord(const QByteArray &bytes, int id, CDrawObject *parent)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return std::unique_ptr<CDrawObject>(DXReadDrawObjectRecord(&buffer, id, bytes.size(), parent));
}

void writeBlock(QIODevice *device, quint16 tag, const QByteArray &payload)
{
    // A block is a two-byte tag, a four-byte payload length and the payload; the length lets a
    // reader step over a tag it does not know.
    DxWrite<quint16>(device, tag);
    DxWrite<quint32>(device, quint32(payload.size()));
    device->write(payload);
}
} // namespace

class tst_ExpressionObject : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Both flags are globals that outlive a slot, so a slot must not inherit them. cleanup()
        // clears the file flavour as well, since it runs even when a failed comparison has ended
        // the slot early.
        g_bMissingHigherInfo = false;
        g_bNlfFileFlag = false;
    }
    void cleanup() { g_bNlfFileFlag = false; }
    void pageNumbers_data();
    void pageNumbers();
    void pageCount();
    void factoryMakesFields();
    void roundTrip_data();
    void roundTrip();
    void newerBlocksSkipped();
    void truncatedRecords();
    void emptyResultSizedAsZero();
    void shading_data();
    void shading();
    void headerShowsEachPage_data();
    void headerShowsEachPage();
};

void tst_ExpressionObject::pageNumbers_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("page");   // page the field stands on, from 0
    QTest::addColumn<QString>("text");
    QTest::newRow("defaults on the first page") << 1 << 255 << 0 << "1";
    QTest::newRow("start 5, first page") << 5 << 255 << 0 << "5";
    QTest::newRow("start 5, next page") << 5 << 255 << 1 << "6";
    // The text is start plus page index for levels 255 and 0x80, here 5 + 2 = 7. Level 2 ignores
    // the start and shows the page index alone.
    QTest::newRow("start 5, third page") << 5 << 0x80 << 2 << "7";
    QTest::newRow("heading level: the page index") << 5 << 2 << 2 << "2";
}

void tst_ExpressionObject::pageNumbers()
{
    QFETCH(int, start);
    QFETCH(int, level);
    QFETCH(int, page);
    QFETCH(QString, text);
    CPagedRoot root(3);
    CPagenoInterfacialExpressionObject field;
    field.m_pParent = &root;
    field.m_nStartNumber = start;
    field.m_byHeadingLevel = quint8(level);
    // The page is derived from the field's vertical position, so 100 units below a page's top edge
    // puts the field inside that page.
    field.m_nY = page * root.m_nPageHeight + 100;
    QCOMPARE(field.GetResult(), text);
}

void tst_ExpressionObject::pageCount()
{
    CPagedRoot root(12);
    CPagenumsInterfacialExpressionObject field;
    field.m_pParent = &root;
    QCOMPARE(field.GetResult(), QStringLiteral("12"));
    CExpressionObject plain;
    plain.m_strText = QStringLiteral("abc");
    QCOMPARE(plain.GetResult(), QStringLiteral("abc"));
}

void tst_ExpressionObject::factoryMakesFields()
{
    for (int id : {9000, 9001, 9002}) {
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
        QVERIFY(dynamic_cast<CExpressionObject *>(object.get()));
        // The id given to the factory and the id reported by GetClass() must agree, because
        // records are read back by that id.
        QCOMPARE(object->GetClass(), id);
    }
    CPagenoInterfacialExpressionObject field;
    field.m_nStartNumber = 9;
    field.m_byNumberStyle = 1;
    field.m_strText2 = QStringLiteral("x");
    // A clone must carry the members of the derived class too, not just those of CDrawObject.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(&field));
    auto *same = dynamic_cast<CPagenoInterfacialExpressionObject *>(copy.get());
    QVERIFY(same);
    QCOMPARE(same->m_nStartNumber, 9);
    QCOMPARE(int(same->m_byNumberStyle), 1);
    QCOMPARE(same->m_strText2, QStringLiteral("x"));
}

void tst_ExpressionObject::roundTrip_data()
{
    QTest::addColumn<bool>("windowsFlavour");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

void tst_ExpressionObject::roundTrip()
{
    QFETCH(bool, windowsFlavour);
    // The flag stays set through both the write and the read, so a row tests one flavour against
    // itself; cleanup() resets it.
    g_bNlfFileFlag = windowsFlavour;
    CPagedRoot root(2);
    CPagenoInterfacialExpressionObject field;
    field.m_nAnchorLine = 3;
    field.m_nX = 120;
    field.m_nWidth = 400;
    field.m_nHeight = 500;
    field.m_strText = QStringLiteral("abc");
    field.m_strText2 = QString::fromUtf8("页码");
    field.m_wFontID = 4;
    field.m_nFieldWidth = 1234;
    field.m_byAlign = 2;
    field.m_byNumberStyle = 2;
    field.m_byHeadingLevel = 3;
    field.m_nStartNumber = -7;
    const QByteArray bytes = writeRecord(field);

    std::unique_ptr<CDrawObject> read = readRecord(bytes, 9001, &root);
    auto *back = dynamic_cast<CPagenoInterfacialExpressionObject *>(read.get());
    QVERIFY(back);
    QCOMPARE(back->m_pParent, static_cast<CDrawObject *>(&root));
    QCOMPARE(back->m_nAnchorLine, 3);
    QCOMPARE(back->m_nX, 120);
    QCOMPARE(back->m_nWidth, 400);
    QCOMPARE(back->m_strText, QStringLiteral("abc"));
    QCOMPARE(back->m_strText2, QString::fromUtf8("页码"));
    QCOMPARE(int(back->m_wFontID), 4);
    QCOMPARE(back->m_nFieldWidth, 1234);
    QCOMPARE(int(back->m_byAlign), 2);
    QCOMPARE(int(back->m_byNumberStyle), 2);
    QCOMPARE(int(back->m_byHeadingLevel), 3);
    QCOMPARE(back->m_nStartNumber, -7);
    QVERIFY(!g_bMissingHigherInfo);
    // Writing the object read back must reproduce the bytes, which catches a member stored and
    // restored differently even if no line above compares it.
    QCOMPARE(writeRecord(*back), bytes);

    // The plain field and the page count keep their part too.
    CPagenumsInterfacialExpressionObject count;
    count.m_wFontID = 9;
    count.m_strText = QStringLiteral("t");
    std::unique_ptr<CDrawObject> countBack = readRecord(writeRecord(count), 9002, &root);
    auto *c = dynamic_cast<CPagenumsInterfacialExpressionObject *>(countBack.get());
    QVERIFY(c);
    QCOMPARE(int(c->m_wFontID), 9);
    QCOMPARE(c->m_strText, QStringLiteral("t"));
}

void tst_ExpressionObject::newerBlocksSkipped()
{
    // A newer writer's blocks after either end mark are passed over.
    CPagenoInterfacialExpressionObject source;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The qualified call writes the CDrawObject part alone. The rest is laid down by hand: two
    // strings, font id, width, a byte, a block and an end mark, then the page number's own part
    // with its block and end mark.
    source.CDrawObject::Write(&buffer);
    WriteString(QStringLiteral("a"), &buffer);
    WriteString(QStringLiteral("b"), &buffer);
    DxWrite<quint16>(&buffer, 5);
    DxWrite<qint32>(&buffer, 77);
    DxWrite<quint8>(&buffer, 1);
    writeBlock(&buffer, 4711, QByteArray("xy"));
    DxWriteEndMark(&buffer);
    DxWrite<quint8>(&buffer, 3);
    DxWrite<quint8>(&buffer, 255);
    DxWrite<qint32>(&buffer, 11);
    writeBlock(&buffer, 4712, QByteArray("z"));
    DxWriteEndMark(&buffer);
    buffer.close();

    std::unique_ptr<CDrawObject> read = readRecord(buffer.data(), 9001, nullptr);
    auto *back = dynamic_cast<CPagenoInterfacialExpressionObject *>(read.get());
    QVERIFY(back);
    // Skipping a block sets the flag, so a caller can tell that the record held more than was
    // kept. The start number 11 proves that the reader found its place again after block 4711.
    QVERIFY(g_bMissingHigherInfo);
    QCOMPARE(back->m_strText2, QStringLiteral("b"));
    QCOMPARE(int(back->m_wFontID), 5);
    QCOMPARE(back->m_nFieldWidth, 77);
    QCOMPARE(int(back->m_byNumberStyle), 3);
    QCOMPARE(back->m_nStartNumber, 11);
}

void tst_ExpressionObject::truncatedRecords()
{
    CPagenoInterfacialExpressionObject source;
    source.m_strText = QStringLiteral("abc");
    source.m_nStartNumber = 42;
    const QByteArray bytes = writeRecord(source);
    // The cuts run from 0 bytes to one byte short of whole, including cuts after the start
    // number's own bytes but inside the end mark. Read() must fail there and leave m_nStartNumber
    // at 3, so the value may be stored only after the rest has been read.
    for (int n = 0; n < bytes.size(); ++n) {
        CPagenoInterfacialExpressionObject target;
        target.m_nStartNumber = 3;
        target.m_wFontID = 8;
        QBuffer buffer;
        buffer.setData(bytes.left(n));
        buffer.open(QIODevice::ReadOnly);
        target.SetRecordEnd(n);
        const bool whole = target.Read(&buffer);
        QVERIFY2(!whole, qPrintable(QStringLiteral("cut at %1 read as whole").arg(n)));
        if (target.m_nStartNumber != 3)
            QFAIL(qPrintable(QStringLiteral("cut at %1 changed the start number").arg(n)));
    }
}

void tst_ExpressionObject::emptyResultSizedAsZero()
{
    const QString family = TestFonts::latin();
    if (family.isEmpty())
        QSKIP("fonts-dejavu-core is not installed");
    CPagedRoot root(1);
    auto *font = new CFontDescr;
    font->m_Font = QFont(family);
    font->m_Font.setPointSizeF(12);
    root.m_arrFontDescr.append(font);
    CExpressionObject empty, zero;
    empty.m_pParent = zero.m_pParent = &root;
    zero.m_strText = QStringLiteral("0");
    // RecalcSize() returns whether the size changed. An empty result is measured like the text 0,
    // so the field keeps a visible width and height.
    QVERIFY(empty.RecalcSize());
    QVERIFY(empty.m_nWidth > 0 && empty.m_nHeight > 0);
    QVERIFY(zero.RecalcSize());
    QCOMPARE(empty.m_nWidth, zero.m_nWidth);
    QCOMPARE(empty.m_nHeight, zero.m_nHeight);
    QVERIFY(!zero.RecalcSize());   // unchanged size
    zero.m_strText = QStringLiteral("000");
    QVERIFY(zero.RecalcSize());
    QVERIFY(zero.m_nWidth > empty.m_nWidth);
}

void tst_ExpressionObject::shading_data()
{
    QTest::addColumn<int>("displayPage");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("shaded");
    QTest::newRow("screen") << -1 << false << true;
    QTest::newRow("single page") << 0 << false << false;
    QTest::newRow("picture export") << -1 << true << false;
}

void tst_ExpressionObject::shading()
{
    QFETCH(int, displayPage);
    QFETCH(bool, exporting);
    QFETCH(bool, shaded);
    const QString family = TestFonts::latin();
    if (family.isEmpty())
        QSKIP("fonts-dejavu-core is not installed");
    CPagedRoot root(1);
    root.m_nViewWidth = 400;
    root.m_nViewHeight = 400;
    root.m_nDisplayPage = displayPage;
    auto *font = new CFontDescr;
    font->m_Font = QFont(family);
    font->m_Font.setPointSizeF(20);
    root.m_arrFontDescr.append(font);
    CPagenoInterfacialExpressionObject field;
    field.m_pParent = &root;
    field.m_nY = 2000;
    field.RecalcSize();

    QRect meta(0, 0, 1, 1);
    // m_prcMeta is static and points at a local, so it is reset right after drawing; a value left
    // behind would mark later drawing as picture export.
    CDXDraTypesetArea::m_prcMeta = exporting ? &meta : nullptr;
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        field.DrawNormal(painter, nullptr);
    }
    CDXDraTypesetArea::m_prcMeta = nullptr;
    int grey = 0, ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Shading is counted as exact light grey, 192 in all channels, which is too bright to
            // count as ink with its limit of 100.
            grey += p == QColor(Qt::lightGray).rgb();
            ink += qGray(p) < 100;
        }
    QVERIFY2(ink > 0, "the number is drawn");
    QCOMPARE(grey > 0, shaded);
}

void tst_ExpressionObject::headerShowsEachPage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("from 1") << 1 << QStringList{"1", "2", "3"};
    QTest::newRow("from 5") << 5 << QStringList{"5", "6", "7"};
}

// A page number put into a header box through the command shows, on every
// page the box is drawn on, the number of that page.
void tst_ExpressionObject::headerShowsEachPage()
{
    QFETCH(int, start);
    QFETCH(QStringList, shown);
    if (TestFonts::latin().isEmpty())
        QSKIP("fonts-dejavu-core is not installed");
    CStartNumber dialogs;
    dialogs.m_nStart = start;
    CDXCommandDialogs::Install(&dialogs);
    DocRoot d(3000);
    d.setText(DocRoot::paragraphs(30));
    // Three pages are needed because three different numbers are expected from the one field.
    QVERIFY(d.root.GetPageCount() >= 3);
    auto *box = new CDrawObject_Geometry_HeaderFooterBox(3000, 900);
    box->m_pParent = &d.root;
    d.root.m_arrFloatObject.append(box);
    d.root.SetDrawObjectPos(QPoint(1000, 100), box);
    box->Init(240);
    box->Init2();
    CFloatTypesetArea *area = box->Area();
    // The command inserts at the caret of the current area, so the box's area must be made current
    // first. The dialog stays installed until the command has returned, as it supplies the start
    // number.
    d.root.m_pCurTypesetArea = area;
    area->m_nCaretPos = 0;
    d.root.InsertPageNumber();
    CDXCommandDialogs::Install(nullptr);
    QCOMPARE(area->m_arrEmbedObject.size(), 1);
    d.root.m_nViewWidth = 400;
    // The view is three page heights tall and unscrolled, so the box is painted on three pages and
    // the log holds three numbers.
    d.root.m_nViewHeight = int(d.root.MMToPixel(3 * 3000));
    d.root.m_nScrollY = 0;
    CTextLog log;
    {
        QPainter painter(&log);
        d.root.DrawObjectBeyondText(painter);
    }
    QCOMPARE(log.texts(), shown);
    // The current area is handed back to the root and the undo history emptied before the document
    // goes away.
    d.root.m_pCurTypesetArea = &d.root;
    d.root.m_undoHistory.Clear();
}

// Fonts and painting need an application object, so the main that creates one is used.
QTEST_MAIN(tst_ExpressionObject)
#include "tst_expressionobject.moc"
