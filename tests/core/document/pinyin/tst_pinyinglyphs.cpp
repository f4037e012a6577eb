// Every letter the pinyin readings are written with, and every letter of the
// pinyin palette, draws with ink in the document's Song family, and the
// text after it is placed where the drawn letter ends.
#include "../../layout/layouttestutil.h"

#include "document/mathsymbols.h"
#include "document/pinyin.h"
#include "layout/typesetroot.h"
#include "windows/dravixqtcore.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <set>

namespace {

// A line of text in one font, drawn at zoom 1.
struct Line
{
    TestRoot t;
    std::unique_ptr<FixedArea> area = makeArea(t, 700, QStringLiteral("\r"));
    QImage image;

    Line() { t.root.m_pCurTypesetArea = area.get(); }

    void typeset()
    {
        area->Typeset(DX_TYPESET_ALL, -1);
        image = QImage(800, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        area->DrawNormal(painter, nullptr);
    }
    // Device x of the left edge of the character at pos.
    int x(long pos)
    {
        const qint64 packed = area->GetCharPoint(pos, nullptr, false);
        const QPoint logic(int(qint32(quint32(quint64(packed) & 0xFFFFFFFFu))), 0);
        return DXRoot::LogicToDevice(area.get(), logic + area->GetRect().topLeft()).x();
    }
    // Columns [from, to) of the image that hold ink in rows [top, bottom).
    QVector<int> inkedColumns(int from, int to, int top = 0, int bottom = 200) const
    {
        QVector<int> columns;
        for (int cx = std::max(0, from); cx < std::min(to, image.width()); ++cx)
            for (int cy = std::max(0, top); cy < std::min(bottom, image.height()); ++cy)
                if (qGray(image.pixel(cx, cy)) < 160) {
                    columns << cx;
                    break;
                }
        return columns;
    }
    // The base line of the first line, in device pixels.
    int baseLine()
    {
        const QRect rc = area->GetLineRect(0);
        return DXRoot::LogicToDevice(area.get(), QPoint(rc.left(), rc.top() + int(area->GetLineAscent(0)))).y();
    }
};

// The letter at pos, between spaces, has ink in its cell, and the body of
// the letter (the lower half of the x-height, below any tone mark) stays
// inside the cell: the text after it is placed where the letter drawn ends.
void checkLetter(Line &line, long pos, const QString &what)
{
    const int left = line.x(pos);
    const int right = line.x(pos + 1);
    QVERIFY2(right > left, qPrintable(what + ": the letter takes no room"));
    const QVector<int> ink = line.inkedColumns(left, right);
    QVERIFY2(!ink.isEmpty(), qPrintable(what + ": the letter draws nothing"));
    const int base = line.baseLine();
    const QFont font = line.area->GetScreenFont(line.t.root.m_arrFontDescr.at(line.area->m_arrwFontDsr.at(int(pos))));
    const int xHeight = QFontMetrics(font).xHeight();
    const QVector<int> body = line.inkedColumns(left - 8, right + 8, base - xHeight / 2, base);
    QVERIFY2(!body.isEmpty(), qPrintable(what + ": no body on the base line"));
    QVERIFY2(body.first() >= left - 1 && body.last() <= right,
             qPrintable(QStringLiteral("%1: drawn over %2..%3, measured %4..%5")
                            .arg(what).arg(body.first()).arg(body.last()).arg(left).arg(right - 1)));
}

} // namespace

class tst_PinyinGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The Song family through the editor's own mapping, as a document
        // names it.
        QVERIFY(!TestFonts::cjk().isEmpty());
        DravixQtCore core;
        core.LoadNeedFonts();
    }

    void tableLetters_data()
    {
        QTest::addColumn<QString>("letter");
        const CPinyinTable &table = CPinyinTable::Builtin();
        QVERIFY(table.SyllableCount() > 1000);
        std::set<ushort> letters;
        for (int i = 0; i < table.SyllableCount(); ++i)
            for (const QChar c : table.Syllable(i))
                letters.insert(c.unicode());
        for (const ushort c : letters)
            QTest::newRow(qPrintable(QStringLiteral("U+%1 %2").arg(c, 4, 16, QLatin1Char('0')).arg(QChar(c))))
                << QString(QChar(c));
    }
    // The readings the pinyin commands write are in the document's fonts:
    // a new document's is the Song family.
    void tableLetters()
    {
        QFETCH(QString, letter);
        Line line;
        const int song = line.t.addFont(QStringLiteral("HvoSimSun"), 36);
        line.area->m_strText = letter + QStringLiteral("  ") + letter + QStringLiteral("\r");
        line.area->m_arrwFontDsr = QVector<quint16>(line.area->m_strText.size(), quint16(song));
        line.typeset();
        checkLetter(line, 0, letter);
        if (!QTest::currentTestFailed())
            checkLetter(line, 3, letter);
    }

    void paletteLetters_data()
    {
        QTest::addColumn<uint>("id");
        for (uint id = 37901; id <= 37932; ++id)
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }
    // The 32 letters of the pinyin palette, typed at the caret.
    void paletteLetters()
    {
        QFETCH(uint, id);
        Line line;
        CFontDescr *body = line.t.root.m_arrFontDescr.at(1);
        body->m_Font.setPointSize(36);
        line.area->m_strText = QStringLiteral("  \r");
        line.area->m_arrwFontDsr = {1, 1, 1};
        line.area->m_nCaretPos = 1;
        line.t.root.m_wCaretFontID = 1;
        line.t.root.InsertMathSymbol(id);
        QCOMPARE(line.area->m_strText.size(), 4);
        line.typeset();
        const tagMathSymbolRef *symbol = FindMathSymbol(id);
        QVERIFY(symbol);
        checkLetter(line, 1, QString::number(id) + QLatin1Char(' ') + symbol->chUnicode);
    }
};

QTEST_MAIN(tst_PinyinGlyphs)
#include "tst_pinyinglyphs.moc"
