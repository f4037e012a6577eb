/*
 * Checks that line, fill and arrow records write fixed bytes and read them back, and that they
 * give the expected pens, brushes, head sizes and pixels. Where a test has a _data method, Qt Test
 * runs that first and then the test once per row; QFETCH finds columns by name, so names and types
 * must agree in both. The bytes depend on a flavour, native or windows, chosen by a FlavourScope
 * object. Byte tests compare hex text and then read into a fresh record, while drawing tests paint
 * on small images.
 */
#include "tst_records.h"
#include "recordtestutil.h"

#include "foundation/propertyrecords.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtTest/QtTest>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Plays the bitmap provider for the brush test. Number 101 gives red and any other number blue, so
// a brush built from the wrong number shows in the colour of its texture.
QPixmap fakeFillBitmap(int nId)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(nId == 101 ? Qt::red : Qt::blue);
    return pixmap;
}

// The four records behind one interface, for the cases they share.
enum RecordKind { LineRecord, FillRecord, LineArrowRecord, ArrowRecord };

// Holds one record of each type, and the kind passed to a method picks the one it works on. The
// other three stay as they were, so a test can loop over the kinds without templates.
struct AnyRecord
{
    tagPropertyLine line;
    tagPropertyFill fill;
    tagPropertyLineArrow lineArrow;
    tagPropertyArrow arrow;

    // The default branch serves ArrowRecord, and would also take a value outside the enum.
    void write(int kind, QIODevice *d) const
    {
        switch (kind) {
        case LineRecord: line.Write(d); break;
        case FillRecord: fill.Write(d); break;
        case LineArrowRecord: lineArrow.Write(d); break;
        default: arrow.Write(d); break;
        }
    }
    bool read(int kind, QIODevice *d)
    {
        switch (kind) {
        case LineRecord: return line.Read(d);
        case FillRecord: return fill.Read(d);
        case LineArrowRecord: return lineArrow.Read(d);
        default: return arrow.Read(d);
        }
    }
    // The record of one kind, extras included where the flavour keeps them.
    bool sameAs(int kind, const AnyRecord &o, bool bExtras) const
    {
        // The plain == of the line and fill records must not look at the extras: a native read
        // brings them back as 0, and such a record still has to equal its source. The extras are
        // therefore compared here by hand, on request.
        switch (kind) {
        case LineRecord:
            return line == o.line && (!bExtras || (line.m_nExtra1 == o.line.m_nExtra1 && line.m_nExtra2 == o.line.m_nExtra2));
        case FillRecord:
            return fill == o.fill && (!bExtras || (fill.m_nExtra1 == o.fill.m_nExtra1 && fill.m_nExtra2 == o.fill.m_nExtra2));
        case LineArrowRecord:
            return lineArrow == o.lineArrow;
        default:
            return arrow == o.arrow;
        }
    }
};

// Sets a few fields in each record. A read that wrongly fills part of a record can be noticed only
// where these values differ from those of a fresh one, so keep them away from the defaults.
AnyRecord unusualRecords()
{
    AnyRecord r;
    r.line.m_nStyle = 3;
    r.line.m_nWidth = 77;
    r.line.m_nExtra1 = 4;
    r.fill.m_nKind = 3;
    r.fill.m_nPattern = 11;
    r.fill.m_nExtra2 = 8;
    r.lineArrow.m_nEndKind = 2;
    r.arrow.m_nKind = 4;
    r.arrow.m_nWidth = 90;
    return r;
}

} // namespace

// Both layouts are low byte first. Native is style (4 bytes), colour (4), width (2), cap (1), join
// (1) and a 2-byte end marker, 14 bytes in total. Windows puts the first extra between width and
// cap and the second after join, which makes 18.
void tst_Records::lineRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<int>("style");
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::addColumn<int>("extra1");
    QTest::addColumn<int>("extra2");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readStyle");

    QTest::newRow("native default") << false << 1 << 0xff000000u << 25 << 0 << 0 << 0 << 0
                                    << hexBytes("01000000 000000ff 1900 00 00 0000") << 1;
    // The colour 0xff123456 is stored as 56 34 12 ff and the width 100 as 64 00. The extras 7 and
    // 9 leave no bytes behind, so they read back as 0.
    QTest::newRow("native round, extras not stored")
        << false << 3 << 0xff123456u << 100 << 0x20 << 0x80 << 7 << 9
        << hexBytes("03000000 563412ff 6400 20 80 0000") << 3;
    // The windows flavour has its own style codes: solid, 1 in the record, is stored as 0, and no
    // pen, 0 in the record, as 5. Reading has to undo this, hence the separate readStyle column.
    QTest::newRow("windows solid") << true << 1 << 0xff000000u << 25 << 0 << 0 << 0 << 0
                                   << hexBytes("00000000 000000ff 1900 0000 00 00 0000 0000") << 1;
    QTest::newRow("windows no pen") << true << 0 << 0xff000000u << 25 << 0 << 0 << 0 << 0
                                    << hexBytes("05000000 000000ff 1900 0000 00 00 0000 0000") << 0;
    // Dash-dot-dot needs a code of its own: 5 already means "no pen".
    QTest::newRow("windows dash-dot-dot") << true << 5 << 0xff000000u << 25 << 0 << 0 << 0 << 0
                                          << hexBytes("69000000 000000ff 1900 0000 00 00 0000 0000") << 5;
    QTest::newRow("windows dash") << true << 2 << 0xff000000u << 25 << 0 << 0 << 0 << 0
                                  << hexBytes("02000000 000000ff 1900 0000 00 00 0000 0000") << 2;
    // The differing extras show their places: 7 comes right after the width 2800, and 9 after the
    // cap and join bytes 10 40.
    QTest::newRow("windows extras carried") << true << 4 << 0xff00ff00u << 40 << 0x10 << 0x40 << 7 << 9
                                            << hexBytes("04000000 00ff00ff 2800 0700 10 40 0900 0000") << 4;
}

void tst_Records::lineRecord()
{
    QFETCH(bool, windows);
    QFETCH(int, style);
    QFETCH(uint, color);
    QFETCH(int, width);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(int, extra1);
    QFETCH(int, extra2);
    QFETCH(QByteArray, bytes);
    QFETCH(int, readStyle);

    // Has to exist before the first Write and stay until after Read, since both must work in the
    // same flavour.
    FlavourScope flavour(windows);
    tagPropertyLine line;
    line.m_nStyle = style;
    line.m_nColor = color;
    line.m_nWidth = quint16(width);
    line.m_nCapStyle = quint16(cap);
    line.m_nJoinStyle = quint16(join);
    line.m_nExtra1 = quint16(extra1);
    line.m_nExtra2 = quint16(extra2);
    // Kept to show that Write translates the style on its way out and leaves the member alone.
    const tagPropertyLine before = line;

    QByteArray written = writeBytes([&](QIODevice *d) { line.Write(d); });
    QCOMPARE(spacedHex(written), spacedHex(bytes));
    QCOMPARE(line.m_nStyle, before.m_nStyle); // writing never remaps the record itself

    QBuffer buf(&written);
    buf.open(QIODevice::ReadOnly);
    tagPropertyLine read;
    QVERIFY(read.Read(&buf));
    // Read must consume the end marker too. If it stopped before the marker, whatever is stored
    // after the record would be read from the wrong place.
    QCOMPARE(buf.pos(), qint64(written.size()));
    QCOMPARE(read.m_nStyle, readStyle);
    QCOMPARE(read.m_nColor, color);
    QCOMPARE(int(read.m_nWidth), width);
    QCOMPARE(int(read.m_nCapStyle), cap);
    QCOMPARE(int(read.m_nJoinStyle), join);
    // Native bytes have no room for the extras, so a fresh record must come back with 0 there
    // whatever was written.
    QCOMPARE(int(read.m_nExtra1), windows ? extra1 : 0);
    QCOMPARE(int(read.m_nExtra2), windows ? extra2 : 0);
}

// Both layouts start with the colour and background colour, 4 bytes each. Native goes on with
// kind, then pattern, one byte each. Windows goes on with the extras in 4 and 2 bytes, then a
// pattern code and then the kind, so these last two stand in the opposite order.
void tst_Records::fillRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readPattern");

    QTest::newRow("native solid") << false << 0x80ff0000u << 1 << 0 << hexBytes("0000ff80 ffffffff 01 00 0000") << 0;
    QTest::newRow("native hatch 7") << false << 0xff000000u << 3 << 7 << hexBytes("000000ff ffffffff 03 07 0000")
                                    << 7;
    // Hatches are stored under another code in the windows flavour: pattern 7 becomes 0x20 and has
    // to turn into 7 again on reading.
    QTest::newRow("windows hatch 7") << true << 0xff000000u << 3 << 7
                                     << hexBytes("000000ff ffffffff 05000000 0600 20 03 0000") << 7;
    QTest::newRow("windows hatch 12") << true << 0xff000000u << 3 << 12
                                      << hexBytes("000000ff ffffffff 05000000 0600 00 03 0000") << 12;
    // Patterns 0 and 12 share the code 00, so the difference is lost: 0 is written and 12 comes
    // back. This happens even for a solid fill, where the kind is 1.
    QTest::newRow("windows pattern 0") << true << 0xff000000u << 1 << 0
                                       << hexBytes("000000ff ffffffff 05000000 0600 00 01 0000") << 12;
    // With kind 4 the pattern is a bitmap number and is stored as it is: 101 is 0x65.
    QTest::newRow("windows bitmap 101") << true << 0xff000000u << 4 << 101
                                        << hexBytes("000000ff ffffffff 05000000 0600 65 04 0000") << 101;
}

void tst_Records::fillRecord()
{
    QFETCH(bool, windows);
    QFETCH(uint, color);
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(QByteArray, bytes);
    QFETCH(int, readPattern);

    FlavourScope flavour(windows);
    tagPropertyFill fill;
    fill.m_nColor = color;
    fill.m_nKind = quint8(kind);
    fill.m_nPattern = quint8(pattern);
    // Neither value is 0, so the windows rows show the extras as 05000000 0600, and the native
    // rows show that they are left out.
    fill.m_nExtra1 = 5;
    fill.m_nExtra2 = 6;

    QByteArray written = writeBytes([&](QIODevice *d) { fill.Write(d); });
    QCOMPARE(spacedHex(written), spacedHex(bytes));
    // The stored code must not end up in the record: after writing hatch 7 as 0x20 the member is
    // still 7.
    QCOMPARE(int(fill.m_nPattern), pattern);

    QBuffer buf(&written);
    buf.open(QIODevice::ReadOnly);
    tagPropertyFill read;
    QVERIFY(read.Read(&buf));
    QCOMPARE(buf.pos(), qint64(written.size()));
    QCOMPARE(read.m_nColor, color);
    QCOMPARE(read.m_nBkColor, 0xffffffffu);
    QCOMPARE(int(read.m_nKind), kind);
    QCOMPARE(int(read.m_nPattern), readPattern);
    QCOMPARE(read.m_nExtra1, windows ? 5u : 0u);
}

// Arrow records have the same bytes in both flavours, so one pair of expected strings serves both
// passes of the loop. The start length, width, colour and style are not set here, which makes the
// expected bytes depend on the defaults: 300, 300, opaque black and 1.
void tst_Records::arrowRecords()
{
    tagPropertyLineArrow lineArrow;
    lineArrow.m_nStartKind = 1;
    lineArrow.m_nEndKind = 5;
    lineArrow.m_nEndLength = 100;
    lineArrow.m_nEndWidth = 400;
    lineArrow.m_nEndColor = 0xffff0000;
    lineArrow.m_nEndStyle = 2;
    tagPropertyArrow arrow;
    arrow.m_nKind = 3;
    arrow.m_nLength = 250;
    arrow.m_nWidth = 120;
    arrow.m_nColor = 0xff00ff00;
    arrow.m_nStyle = 3;

    // Start and end values alternate: kinds 01 05, lengths 300 and 100 (2c01 6400), widths 300 and
    // 400 (2c01 9001), then the two colours, the two 4-byte styles and the end marker.
    const QByteArray lineArrowBytes =
        hexBytes("01 05 2c01 6400 2c01 9001 000000ff 0000ffff 01000000 02000000 0000");
    const QByteArray arrowBytes = hexBytes("03 fa00 7800 00ff00ff 03000000 0000");
    for (bool windows : {false, true}) {
        FlavourScope flavour(windows);
        // The two records go into one buffer back to back. The second read succeeds only if the
        // first one stops exactly after its own end marker.
        QByteArray written = writeBytes([&](QIODevice *d) {
            lineArrow.Write(d);
            arrow.Write(d);
        });
        QCOMPARE(spacedHex(written), spacedHex(lineArrowBytes + arrowBytes));
        QBuffer buf(&written);
        buf.open(QIODevice::ReadOnly);
        tagPropertyLineArrow lineArrowRead;
        tagPropertyArrow arrowRead;
        QVERIFY(lineArrowRead.Read(&buf));
        QVERIFY(arrowRead.Read(&buf));
        QVERIFY(lineArrowRead == lineArrow);
        QVERIFY(arrowRead == arrow);
        QCOMPARE(buf.pos(), qint64(written.size()));
    }
    tagPropertyLineArrow other = lineArrow;
    other.m_nEndStyle = 1;
    QVERIFY(other != lineArrow); // every field counts
}

// Builds 4 kinds x 2 flavours x 2 endings, 16 rows. Row names are put together with addRow, which
// formats its text like printf.
void tst_Records::recordsSkipNewerBlocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("cut");

    // Indexed by RecordKind, so the order here must follow the enum.
    const char *names[] = {"line", "fill", "line arrow", "arrow"};
    for (int kind = LineRecord; kind <= ArrowRecord; ++kind)
        for (bool windows : {false, true})
            for (bool cut : {false, true})
                QTest::addRow("%s %s%s", names[kind], windows ? "windows" : "native", cut ? " cut short" : "")
                    << kind << windows << cut;
}

// Checks how a reader treats a record that holds more than it knows, and one that ends too early.
// The first must be read and flagged through g_bMissingHigherInfo; the second must fail and change
// nothing.
void tst_Records::recordsSkipNewerBlocks()
{
    QFETCH(int, kind);
    QFETCH(bool, windows);
    QFETCH(bool, cut);

    FlavourScope flavour(windows);
    const AnyRecord source = unusualRecords();
    QByteArray record = writeBytes([&](QIODevice *d) { source.write(kind, d); });
    record.chop(2); // the end marker: a newer writer appended a block before it
    // The cut goes 3 bytes into the fields: a native line record has 12 bytes without its marker,
    // and 9 of them end in the middle of the width. The longer form adds an unknown block (tag 9,
    // length 2, payload abcd), the end marker, and 0x1234 as the value that follows the record.
    QByteArray bytes = cut ? record.left(record.size() - 3)
                           : record + hexBytes("0900 02000000 abcd 0000 3412");

    // The flag is global. It is cleared here as well as at the end, because a failed check leaves
    // the method early and would skip the last line.
    g_bMissingHigherInfo = false;
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    AnyRecord read;
    // A copy of the fresh record, taken before the read, is what a failed read is measured
    // against. The extras are compared too.
    const AnyRecord untouched = read;
    QCOMPARE(read.read(kind, &buf), !cut);
    if (cut) {
        QVERIFY2(read.sameAs(kind, untouched, true), "a record cut short must stay as it was");
        QVERIFY(!g_bMissingHigherInfo);
    } else {
        // Passing windows as bExtras asks for equal extras just in the flavour that stores them.
        QVERIFY(read.sameAs(kind, source, windows));
        QVERIFY(g_bMissingHigherInfo);
        // Reading the next value shows that the unknown block was skipped by its length and the
        // end marker consumed.
        quint16 nAfter = 0;
        QVERIFY(DxRead(&buf, nAfter));
        QCOMPARE(nAfter, quint16(0x1234));
    }
    g_bMissingHigherInfo = false;
}

// The widths fit a scale of 72 px to 2540 units: 100 gives 2.8, drawn as 3, and 5.7 at zoom 2,
// drawn as 6. A width of 10 would give 0.3, but the pen does not go below 1 px.
void tst_Records::linePen_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::addColumn<bool>("dragShape");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<int>("dragType");
    QTest::addColumn<bool>("focusNoTags");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<uint>("penColor");
    QTest::addColumn<int>("penCap");
    QTest::addColumn<int>("penJoin");

    const uint rec = 0xff112233u; // the record's colour, drawn opaque
    QTest::newRow("width 10 at 100%") << 1 << 10 << 0 << 0 << false << false << -1 << false << 1.0
                                      << int(Qt::SolidLine) << 1 << rec << int(Qt::FlatCap) << int(Qt::MiterJoin);
    QTest::newRow("width 50 stays 1 px") << 1 << 50 << 0 << 0 << false << false << -1 << false << 1.0
                                         << int(Qt::SolidLine) << 1 << rec << int(Qt::FlatCap) << int(Qt::MiterJoin);
    // Cap 0x20 is round and 0x10 square; join 0x80 is round and 0x40 bevel. Codes outside the
    // known ones fall back to flat and miter, as the row with 0x30 and 0x50 shows.
    QTest::newRow("width 100") << 2 << 100 << 0x20 << 0x80 << false << false << -1 << false << 1.0
                               << int(Qt::DashLine) << 3 << rec << int(Qt::RoundCap) << int(Qt::RoundJoin);
    QTest::newRow("width 100 at 200%") << 1 << 100 << 0x10 << 0x40 << false << false << -1 << false << 2.0
                                       << int(Qt::SolidLine) << 6 << rec << int(Qt::SquareCap) << int(Qt::BevelJoin);
    QTest::newRow("unknown cap and join") << 1 << 25 << 0x30 << 0x50 << false << false << -1 << false << 1.0
                                          << int(Qt::SolidLine) << 1 << rec << int(Qt::FlatCap) << int(Qt::MiterJoin);
    QTest::newRow("style 7 drawn as 5") << 7 << 25 << 0 << 0 << false << false << -1 << false << 1.0
                                        << int(Qt::DashDotDotLine) << 1 << rec << int(Qt::FlatCap) << int(Qt::MiterJoin);
    // For a pen without style the remaining columns are fillers; linePen() does not compare them.
    QTest::newRow("no pen") << 0 << 25 << 0 << 0 << false << false << -1 << false << 1.0 << int(Qt::NoPen) << 1
                            << 0xff000000u << int(Qt::SquareCap) << int(Qt::BevelJoin);
    // With drag type -2 the record is ignored: dashed and 3 px wide in the record, it is drawn as
    // a solid 1 px outline in a fixed colour.
    QTest::newRow("drag outline") << 2 << 100 << 0 << 0 << true << false << -2 << false << 1.0 << int(Qt::SolidLine)
                                  << 1 << 0xff6666ccu << int(Qt::SquareCap) << int(Qt::BevelJoin);
    // Drag type -4 draws the record's own pen, even in drag mode. If that pen has style 0 there
    // would be nothing to see, so the next row expects the fixed outline instead.
    QTest::newRow("new object sized") << 2 << 100 << 0 << 0 << true << false << -4 << false << 1.0
                                      << int(Qt::DashLine) << 3 << rec << int(Qt::FlatCap) << int(Qt::MiterJoin);
    QTest::newRow("new object without pen") << 0 << 100 << 0 << 0 << true << false << -4 << false << 1.0
                                            << int(Qt::SolidLine) << 1 << 0xff6666ccu << int(Qt::SquareCap)
                                            << int(Qt::BevelJoin);
    // Highlight wins over the drag shape, and the result is no line at all.
    QTest::newRow("highlight while dragging") << 2 << 100 << 0 << 0 << true << true << -4 << false << 1.0
                                              << int(Qt::NoPen) << 1 << 0xff000000u << int(Qt::SquareCap)
                                              << int(Qt::BevelJoin);
    // Highlight alone changes the pen only together with bFocusHasNoDragTags: a solid blue line of
    // 3 px, even for a record without a pen. Without that mode, the next row expects the record's
    // pen.
    QTest::newRow("highlight, focus without tags") << 0 << 100 << 0 << 0 << false << true << -1 << true << 1.0
                                                   << int(Qt::SolidLine) << 3 << 0xff0000ffu << int(Qt::FlatCap)
                                                   << int(Qt::MiterJoin);
    QTest::newRow("highlight keeps the record") << 2 << 100 << 0 << 0 << false << true << -1 << false << 1.0
                                                << int(Qt::DashLine) << 3 << rec << int(Qt::FlatCap)
                                                << int(Qt::MiterJoin);
}

void tst_Records::linePen()
{
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(bool, dragShape);
    QFETCH(bool, highlight);
    QFETCH(int, dragType);
    QFETCH(bool, focusNoTags);
    QFETCH(double, zoom);
    QFETCH(int, penStyle);
    QFETCH(int, penWidth);
    QFETCH(uint, penColor);
    QFETCH(int, penCap);
    QFETCH(int, penJoin);

    tagPropertyLine line;
    line.m_nStyle = style;
    line.m_nColor = 0x40112233; // alpha is not used
    line.m_nWidth = quint16(width);
    line.m_nCapStyle = quint16(cap);
    line.m_nJoinStyle = quint16(join);
    tagDrawModes modes;
    modes.bDrawDragShape = dragShape;
    modes.bHighLight = highlight;
    modes.nDragType = dragType;
    modes.bFocusHasNoDragTags = focusNoTags;
    modes.dZoom = zoom;

    // Starts from a green pen of 9 px, values that no row expects, so a property GetPen forgets to
    // set is noticed.
    QPen pen(Qt::green, 9);
    line.GetPen(pen, modes);
    QCOMPARE(int(pen.style()), penStyle);
    if (penStyle != Qt::NoPen) {
        QCOMPARE(pen.width(), penWidth);
        QCOMPARE(uint(pen.color().rgba()), penColor);
        QCOMPARE(int(pen.capStyle()), penCap);
        QCOMPARE(int(pen.joinStyle()), penJoin);
    }

    // The painter is declared after the image and so is destroyed before it, as Qt requires. The
    // image is not filled because no pixel of it is read.
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    QPen kept;
    // SelectPen must both put the pen on the painter and hand the same pen back through its second
    // argument.
    line.SelectPen(painter, kept, modes);
    QCOMPARE(painter.pen(), kept);
    QCOMPARE(int(painter.pen().style()), penStyle);
}

// The brush keeps the alpha of the record's colour (0x80), unlike the pen, which is drawn opaque.
// keptPattern is the pattern the record holds after GetBrush, which may differ from the one set
// before.
void tst_Records::fillBrush_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("dragShape");
    QTest::addColumn<bool>("bitmaps");
    QTest::addColumn<int>("brushStyle");
    QTest::addColumn<uint>("brushColor");
    QTest::addColumn<int>("keptPattern");

    const uint rec = 0x80ff0000u;
    const uint preset = 0xff00ff00u; // the caller's brush, left alone
    QTest::newRow("none") << 0 << 0 << false << false << int(Qt::NoBrush) << 0u << 0;
    QTest::newRow("solid keeps alpha") << 1 << 0 << false << false << int(Qt::SolidPattern) << rec << 0;
    // Hatch numbers match the values of Qt::BrushStyle: 12 is BDiagPattern, 14 DiagCrossPattern
    // and 7 Dense6Pattern.
    QTest::newRow("hatch 12") << 3 << 12 << false << false << int(Qt::BDiagPattern) << rec << 12;
    // An unsupported hatch is replaced in the record as well as in the brush: GetBrush turns 20
    // into 14 here, and 9 into 7 in the next row. Asking for a brush can therefore change what is
    // written later.
    QTest::newRow("hatch 20 becomes 14") << 3 << 20 << false << false << int(Qt::DiagCrossPattern) << rec << 14;
    QTest::newRow("hatch 9 becomes 7") << 3 << 9 << false << false << int(Qt::Dense6Pattern) << rec << 7;
    QTest::newRow("bitmap") << 4 << 101 << false << true << int(Qt::TexturePattern) << preset << 101;
    QTest::newRow("bitmap without provider") << 4 << 101 << false << false << int(Qt::CrossPattern) << preset << 101;
    // For a gradient GetBrush leaves the brush it was given, so the green cross pattern from
    // fillBrush() is expected unchanged.
    QTest::newRow("gradient left to owner") << 2 << 0 << false << false << int(Qt::CrossPattern) << preset << 0;
    QTest::newRow("drag outline") << 1 << 0 << true << false << int(Qt::NoBrush) << 0u << 0;
}

void tst_Records::fillBrush()
{
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(bool, dragShape);
    QFETCH(bool, bitmaps);
    QFETCH(int, brushStyle);
    QFETCH(uint, brushColor);
    QFETCH(int, keptPattern);

    tagPropertyFill fill;
    fill.m_nColor = 0x80ff0000;
    fill.m_nBkColor = 0x10abcdef;
    fill.m_nKind = quint8(kind);
    fill.m_nPattern = quint8(pattern);
    tagDrawModes modes;
    modes.bDrawDragShape = dragShape;
    if (bitmaps)
        modes.pfnFillBitmap = fakeFillBitmap;

    // A recognisable brush, so that the rows where GetBrush should do nothing can be told from
    // those where it sets one.
    QBrush brush(QColor(Qt::green), Qt::CrossPattern);
    fill.GetBrush(brush, modes);
    QCOMPARE(int(brush.style()), brushStyle);
    if (brushStyle != Qt::NoBrush)
        QCOMPARE(uint(brush.color().rgba()), brushColor);
    if (brushStyle == Qt::TexturePattern)
        QCOMPARE(brush.texture().toImage().pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(int(fill.m_nPattern), keptPattern);

    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Select also sets the background: the colour 0x10abcdef loses its alpha and arrives as
    // 0xffabcdef.
    fill.Select(painter, modes);
    QCOMPARE(int(painter.backgroundMode()), int(Qt::OpaqueMode));
    QCOMPARE(painter.background().color().rgba(), 0xffabcdefu); // background drawn opaque
    // Select has no preset brush to leave alone. Where GetBrush kept the cross pattern, the
    // painter still has its own default, which is no brush.
    QCOMPARE(int(painter.brush().style()), brushStyle == Qt::CrossPattern ? int(Qt::NoBrush) : brushStyle);
}

// Angles are in radians, counter-clockwise from the right, and the rows run from 0 up to 7/4 pi,
// not into negative values. Screen y grows downwards, so going from y = 50 to y = 0 is up, pi / 2.
// Two equal points have no direction and give 0.
void tst_Records::directionAngle_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("angle");

    QTest::newRow("straight up on screen") << QPoint(10, 50) << QPoint(10, 0) << kPi / 2;
    QTest::newRow("straight down") << QPoint(0, 0) << QPoint(0, 10) << 3 * kPi / 2;
    QTest::newRow("coincident") << QPoint(4, 4) << QPoint(4, 4) << 0.0;
    QTest::newRow("right") << QPoint(0, 0) << QPoint(10, 0) << 0.0;
    QTest::newRow("left") << QPoint(0, 0) << QPoint(-10, 0) << kPi;
    QTest::newRow("right and down") << QPoint(0, 0) << QPoint(10, 10) << 7 * kPi / 4;
    QTest::newRow("left and up") << QPoint(0, 0) << QPoint(-10, -10) << 3 * kPi / 4;
}

void tst_Records::directionAngle()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, angle);
    QVERIFY2(std::abs(tagPropertyLineArrow::DirectionAngle(from, to) - angle) < 1e-9,
             qPrintable(QString::number(tagPropertyLineArrow::DirectionAngle(from, to))));
}

// shortenBy is how much of the line the head replaces: a triangle its full length, notched and
// diamond heads half of it, an open head nothing. The diamond row uses an odd length, 27, so that
// a whole-number division, giving 13 and not 13.5, would fail.
void tst_Records::arrowShortening_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("halfWidth");
    QTest::addColumn<double>("shortenBy");
    QTest::addColumn<int>("lengthAfter");
    QTest::addColumn<int>("halfWidthAfter");

    QTest::newRow("none") << 0 << 28 << 14 << 0.0 << 28 << 14;
    QTest::newRow("triangle") << 1 << 28 << 14 << 28.0 << 28 << 14;
    QTest::newRow("open") << 2 << 28 << 14 << 0.0 << 28 << 14;
    QTest::newRow("notched") << 3 << 28 << 14 << 14.0 << 28 << 14;
    QTest::newRow("diamond") << 4 << 27 << 14 << 13.5 << 27 << 14;
    // A circle needs equal measures, so both are reduced to the smaller one: 3 and 6 become 3 and
    // 3, and the line loses half of that, 1.5.
    QTest::newRow("circle, length smaller") << 5 << 3 << 6 << 1.5 << 3 << 3;
    QTest::newRow("circle, width smaller") << 5 << 10 << 4 << 2.0 << 4 << 4;
}

void tst_Records::arrowShortening()
{
    QFETCH(int, kind);
    QFETCH(int, length);
    QFETCH(int, halfWidth);
    QFETCH(double, shortenBy);
    QFETCH(int, lengthAfter);
    QFETCH(int, halfWidthAfter);

    // ShortenBy changes both sizes through its arguments, so it gets variables of its own and the
    // fetched row values stay as they are.
    long nLength = length;
    long nHalfWidth = halfWidth;
    QCOMPARE(tagPropertyLineArrow::ShortenBy(quint8(kind), nLength, nHalfWidth), shortenBy);
    QCOMPARE(int(nLength), lengthAfter);
    QCOMPARE(int(nHalfWidth), halfWidthAfter);
}

void tst_Records::arrowLineDrawing()
{
    // At 400 %: the start triangle is 34 px long and 2 x 17 px wide; the end
    // circle takes the smaller of 11 (length 100) and 23 (half of 400) px.
    tagPropertyLineArrow lineArrow;
    lineArrow.m_nStartKind = 1;
    lineArrow.m_nStartColor = 0xff0000ff;
    lineArrow.m_nEndKind = 5;
    lineArrow.m_nEndLength = 100;
    lineArrow.m_nEndWidth = 400;
    lineArrow.m_nEndColor = 0xffff0000;
    tagDrawModes modes;
    modes.dZoom = 4.0;

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read, so that the drawing is
        // complete by then.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        lineArrow.DrawArrowLine(painter, QPoint(20, 50), QPoint(180, 50), modes);
    }
    // One pixel to look at, the colour it must have, and the text shown when it differs. The
    // triangle has its tip at x = 20, so at x = 45 its half width is 25 x 17 / 34 = 12.5: 5 px off
    // the axis is inside, 20 px is outside. The point (170, 36) lies 17 px from the line's end,
    // where a circle of radius 23 would still cover it.
    struct Probe
    {
        QPoint at;
        QRgb color;
        const char *what;
    } probes[] = {
        {{45, 45}, qRgb(0, 0, 255), "inside the start triangle"},
        {{45, 30}, qRgb(255, 255, 255), "outside the start triangle"},
        {{100, 50}, qRgb(0, 0, 0), "the line"},
        {{170, 50}, qRgb(255, 0, 0), "inside the end circle"},
        {{170, 36}, qRgb(255, 255, 255), "outside a circle of the smaller size"},
        {{150, 50}, qRgb(0, 0, 0), "the line before the circle"},
    };
    for (const Probe &p : probes)
        QVERIFY2(image.pixel(p.at) == p.color, p.what);

    // With highlight the filled heads take the highlight colour, or the
    // second one where the head already has the first.
    modes.bHighLight = true;
    // Wipes the first drawing, so that the pixels below can come only from the highlighted one.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        lineArrow.DrawArrowLine(painter, QPoint(20, 50), QPoint(180, 50), modes);
    }
    // The first highlight colour is red and the second blue: the blue start head turns red, and
    // the end head, red already, turns blue.
    QCOMPARE(image.pixel(45, 45), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(170, 50), qRgb(0, 0, 255));
}

void tst_Records::singleArrowDrawing()
{
    // A diamond 28 px long and 2 x 14 px wide (half width halved after the
    // conversion), pointing right from its tip, in the caller's colour.
    tagPropertyArrow arrow;
    arrow.m_nKind = DX_ARROW_DIAMOND;
    arrow.m_nLength = 1000;
    arrow.m_nWidth = 1000;
    arrow.m_nColor = 0xff00ff00; // kept with the record, not drawn
    QImage image(60, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        arrow.DrawArrow(painter, QPoint(10, 50), 0.0, 25, 0xffff0000);
    }
    // The diamond reaches from x = 10 to 38 and is widest, 14 px to either side, at x = 24. At x =
    // 20 it extends 10 px from the axis, so y = 45 is inside; at x = 16 it extends 6 px, so y = 40
    // is outside. The points at x = 40 and x = 5 lie beyond its two ends.
    QCOMPARE(image.pixel(20, 45), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(30, 50), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(16, 40), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(40, 50), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(5, 50), qRgb(255, 255, 255));

    // An open head is two strokes: nothing between them is filled.
    arrow.m_nKind = DX_ARROW_OPEN;
    // Clears the filled diamond, which would otherwise still cover (30, 50).
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        arrow.DrawArrow(painter, QPoint(10, 50), 0.0, 25, 0xff0000ff);
    }
    QCOMPARE(image.pixel(10, 50), qRgb(0, 0, 255));
    // The upper stroke rises 14 px over a length of 28 px, so 14 px after the tip it is 7 px above
    // the axis, at (24, 43).
    QCOMPARE(image.pixel(24, 43), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(30, 50), qRgb(255, 255, 255));
}
