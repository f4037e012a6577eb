// Measurement and line breaking under pinned fonts.

#include "layouttestutil.h"

#include <QtCore/QRandomGenerator>
#include <QtTest>

// Checks which characters belong on a line and that edits keep the line table right. The tests go
// from the smallest unit upward: the length of one word unit, the breaking of whole texts, the
// one-line area, then edits that mend an existing table. Each test builds its own TestRoot, so no
// test sees another's fonts, caret or selection. Qt Test pairs a slot with its "_data" slot by
// name, and QFETCH finds a column by name and type, so both must be renamed together.
class tst_TypesetBreak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordUnits_data();
    void wordUnits();
    void breaking_data();
    void breaking();
    void emptyAreaHasFontHeight();
    void charAreaNeverBreaks();
    void lineTableEdits();
    void relayoutMatchesFullLayout_data();
    void relayoutMatchesFullLayout();
};

// Skipping here skips all the tests of the class, since Qt Test runs none of them after a QSKIP in
// initTestCase. The expected breaks depend on glyph widths, so they hold only with the pinned
// fonts.
void tst_TypesetBreak::initTestCase()
{
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

// A unit is what the breaker may not split while it fits on a line. In "ab  cd\r" the unit at 0 is
// "ab" and both spaces, so 4; control characters that end a line give 0.
void tst_TypesetBreak::wordUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("len");

    QTest::newRow("word takes its trailing spaces") << "ab  cd\r" << 0 << 4;
    QTest::newRow("word with tab") << "ab\tcd\r" << 0 << 3;
    QTest::newRow("space alone") << " ab\r" << 0 << 1;
    QTest::newRow("cjk is one unit") << QString::fromUtf8("中文\r") << 0 << 1;
    QTest::newRow("word stops before cjk") << QString::fromUtf8("ab中\r") << 0 << 2;
    QTest::newRow("paragraph end") << "ab\r" << 2 << 0;
    QTest::newRow("page break") << "a\x0c\r" << 1 << 0;
    // The text has two characters, so position 5 lies outside it and must give 0 rather than a
    // read beyond the end.
    QTest::newRow("past the end") << "a\r" << 5 << 0;
}

void tst_TypesetBreak::wordUnits()
{
    QFETCH(QString, text);
    QFETCH(int, pos);
    QFETCH(int, len);
    TestRoot t;
    // The area is far wider than the texts, so its width plays no part in the result.
    auto a = makeArea(t, 1000, text);
    QCOMPARE(a->GetNextWordLen(pos), long(len));
}

// Widths are given as sample texts, not numbers, so the rows hold for whatever advances the pinned
// fonts have. The expected lines joined together must give the input text again, control
// characters included.
void tst_TypesetBreak::breaking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("font");
    // The line holds exactly the advance of this text; a word split by
    // characters measures each character alone.
    QTest::addColumn<QString>("fits");
    // Summing single advances can differ from measuring the string at once, through kerning or
    // rounding, so rows that break inside a run must size the line the way the breaker measures
    // it.
    QTest::addColumn<bool>("perChar");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("break after trailing spaces")
            << "aaa  bbb\r" << 0 << "aaa  " << false << QStringList{"aaa  ", "bbb\r"};
    // The line is exactly as wide as "aa bb", so an exact fit counts as fitting, and the paragraph
    // end needs no room of its own.
    QTest::newRow("two words fit") << "aa bb\r" << 0 << "aa bb" << false << QStringList{"aa bb\r"};
    QTest::newRow("cjk breaks per character")
            << QString::fromUtf8("中文字符\r") << 1 << QString::fromUtf8("中文") << true
            << QStringList{QString::fromUtf8("中文"), QString::fromUtf8("字符\r")};
    QTest::newRow("long word split by characters")
            << "nnnnnnnnnn\r" << 0 << "nnnn" << true << QStringList{"nnnn", "nnnn", "nn\r"};
    // A word of many lines is cut a line's part at a time; the spaces after
    // it and the next word go with its last part.
    const QString line(40, QChar('n'));
    QTest::newRow("word of many lines split by characters")
            << line.repeated(25) + QString(30, QChar('n')) + QChar(13) << 0 << line << true
            << (QStringList() << QVector<QString>(25, line).toList() << QString(30, QChar('n')) + QChar(13));
    // 17 lines of 40 take 680 of the 700 letters. The last 20 leave enough room for the two spaces
    // and "bb", so breaking must carry on on that same line after the split word.
    QTest::newRow("word of many lines, then a word")
            << line.repeated(17) + QString(20, QChar('n')) + QStringLiteral("  bb\r") << 0 << line << true
            << (QStringList() << QVector<QString>(17, line).toList()
                              << QString(20, QChar('n')) + QStringLiteral("  bb\r"));
    // The word has 300 letters and the line holds 400, so a long word must not be cut or moved
    // down merely because of its length.
    QTest::newRow("long word that fits after a word stays on its line")
            << QStringLiteral("ab ") + QString(300, QChar('n')) + QChar(13) << 0 << QString(400, QChar('n')) << true
            << QStringList{QStringLiteral("ab ") + QString(300, QChar('n')) + QChar(13)};
    // The literal is in two pieces because a hex escape takes all the hex digits that follow:
    // "\x0ccd" would be read as one escape. In the result the 12 joins the line of the 13 and does
    // not make an empty line.
    QTest::newRow("13 then 12 ends one line")
            << "ab\r\x0c" "cd\r" << 0 << "abcdefgh" << false << QStringList{"ab\r\x0c", "cd\r"};
    QTest::newRow("page break alone ends a line")
            << "ab\x0c" "cd\r" << 0 << "abcdefgh" << false << QStringList{"ab\x0c", "cd\r"};
    // A line takes at least one character even if that is too wide, otherwise breaking could not
    // advance. The closing 13 stays with the second W.
    QTest::newRow("character wider than the line stands alone")
            << "WW\r" << 0 << "" << false << QStringList{"W", "W\r"};
    QTest::newRow("empty paragraphs") << "\r\r\r" << 0 << "a" << false << QStringList{"\r", "\r", "\r"};
}

void tst_TypesetBreak::breaking()
{
    QFETCH(QString, text);
    QFETCH(int, font);
    QFETCH(QString, fits);
    QFETCH(bool, perChar);
    QFETCH(QStringList, lines);
    TestRoot t;
    int pixels = t.advance(font, fits);
    if (perChar) {
        pixels = 0;
        for (QChar c : fits)
            pixels += t.advance(font, QString(c));
    }
    // Font ids run parallel to the text, one for each character, the paragraph end included.
    auto a = makeArea(t, pixels, text, QVector<quint16>(text.size(), quint16(font)));
    QCOMPARE(lineTexts(*a), lines);
    // An empty string means that no fault was found; otherwise the string becomes the failure
    // message.
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    // Lines are stacked: each starts below the one before it.
    for (long i = 1; i < a->GetLineCount(); ++i)
        QVERIFY(a->GetLineYPos(i) >= a->GetLineYPos(i - 1) + a->GetLineHeight(i - 1));
}

// An area without typed text still has one line, as high as font 0. The stored height and the
// freshly calculated one must agree, both converted from pixels in the same way.
void tst_TypesetBreak::emptyAreaHasFontHeight()
{
    TestRoot t;
    auto a = makeArea(t, 200);
    QCOMPARE(a->GetLineCount(), 1L);
    const QFontMetrics fm(t.pixelFont(0));
    QCOMPARE(a->GetLineHeight(0), t.root.PixelToMM(fm.height()));
    QCOMPARE(a->CalcLineHeight(0), t.root.PixelToMM(fm.height()));
}

// The width of 10 is far too small for the text, which must stay on one line all the same.
void tst_TypesetBreak::charAreaNeverBreaks()
{
    TestRoot t;
    auto a = makeArea<CDXCharTypesetArea>(t, 10, "some words that never fit\r");
    QCOMPARE(a->GetLineCount(), 1L);
    // GetLineEnd is exclusive and GetLinePos inclusive: for these 26 characters they give 26 and
    // 25.
    QCOMPARE(a->GetLineEnd(0), long(a->m_strText.size()));
    // Starting at -1 shows that GetLinePos fills in both values even though it returns false here.
    long s = -1, e = -1;
    QVERIFY(!a->GetLinePos(0, s, e));
    QCOMPARE(s, 0L);
    QCOMPARE(e, long(a->m_strText.size() - 1));

    // A fresh one-line area has the height of its paragraph end's font.
    CDXCharTypesetArea fresh(&t.root);
    fresh.Init(0);
    QCOMPARE(long(fresh.m_nLineHeight), fresh.CalcLineHeight(0));
    QCOMPARE(fresh.m_nLineAscent, fresh.m_nLineHeight);
    QCOMPARE(fresh.m_nHeight, fresh.m_nLineHeight);
}

void tst_TypesetBreak::lineTableEdits()
{
    TestRoot t;
    // Three paragraphs of one line each.
    auto a = makeArea(t, 1000, "ab\rcd\ref\r");
    QCOMPARE(lineTexts(*a), (QStringList{"ab\r", "cd\r", "ef\r"}));
    QCOMPARE(a->GetLineNo(0), 0L);
    QCOMPARE(a->GetLineNo(3), 1L);
    // A position beyond the text belongs to the last line.
    QCOMPARE(a->GetLineNo(99), 2L);
    long s = 0, e = 0;
    QVERIFY(a->GetLinePos(1, s, e));
    QCOMPARE(s, 3L);
    QCOMPARE(e, 5L);

    // Removing a middle line's whole content removes the line; the lines
    // after keep their own ends shifted.
    a->m_strText.remove(3, 3);
    // Text and font ids are cut by hand, and together, before the line table is mended; the -3
    // passed below is the change in length.
    a->m_arrwFontDsr.remove(3, 3);
    a->ChangeBehindCaretLine(-3, 3);
    QCOMPARE(lineTexts(*a), (QStringList{"ab\r", "ef\r"}));

    // Typing a paragraph end inside a line inserts a line.
    a->m_nCaretPos = 1;
    // With the caret at 1, "ab\r" is split into "a\r" and "b\r", and the line after it moves down
    // one place in the table.
    a->Char(QChar(13), Qt::Key_Return);
    QCOMPARE(lineTexts(*a), (QStringList{"a\r", "b\r", "ef\r"}));
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    // ... and deleting it removes the line again.
    a->m_nCaretPos = 2;
    // Backspace at 2 removes the character before the caret, the 13 at index 1, which joins the
    // two lines.
    a->Char(QChar(), Qt::Key_Backspace);
    QCOMPARE(lineTexts(*a), (QStringList{"ab\r", "ef\r"}));
}

void tst_TypesetBreak::relayoutMatchesFullLayout_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("pixels");
    // The widths run from 63 pixels for seed 1 to 178 for seed 6, so each seed also meets
    // different breaks.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << int(40 + 23 * seed);
}

// After every random edit, laying out from the edited line must give exactly
// the line table of a layout of the whole text.
void tst_TypesetBreak::relayoutMatchesFullLayout()
{
    QFETCH(quint32, seed);
    QFETCH(int, pixels);
    TestRoot t;
    auto a = makeArea(t, pixels);
    // The generator is seeded from the row, so a failing step can be reached again by running the
    // same row.
    QRandomGenerator rng(seed);
    // Repeated characters weigh the choice: letters are common, while paragraph ends and the page
    // break turn up now and then.
    const QString alphabet = QString::fromUtf8("aaaabbbcc   WWiil..中文字\r\r\x0c");
    for (int step = 0; step < 400; ++step) {
        const long len = a->m_strText.size();
        // bounded() excludes its limit, so the caret is at most on the last character and nothing
        // is typed behind the final paragraph end.
        a->m_nCaretPos = rng.bounded(int(len));
        t.root.m_pCurTypesetArea = a.get();
        // Of ten values, 0 to 5 type a character, 6 and 7 send a deleting key, 8 embeds an object
        // and 9 acts on a selection.
        const int op = rng.bounded(10);
        if (op < 6) {
            const QChar c = alphabet.at(rng.bounded(alphabet.size()));
            // Characters above 127 get font 1; the others get either font, so lines mix heights
            // and ascents.
            t.root.m_wCaretFontID = quint16(c.unicode() > 127 ? 1 : rng.bounded(2));
            // The caret font is stored with its area and position, so all three are set for the
            // place where the character goes.
            t.root.m_pCaretFontArea = a.get();
            t.root.m_nCaretFontPos = a->m_nCaretPos;
            if (c.unicode() == 13)
                a->Char(c, Qt::Key_Return);
            else if (c.unicode() == 12)
                a->Char(c, 12);
            else
                a->Char(c, 0);
        } else if (op < 8) {
            a->Char(QChar(), op == 7 ? 14 : Qt::Key_Backspace);
        } else if (op < 9) {
            // An embedded one-line area of some width.
            auto *slot = new CDXCharTypesetArea(a.get());
            slot->Init(0);
            // One to five letters, as the upper bound is excluded. The font ids below must be
            // resized to match, and RecalcSize comes before the insertion so that the line is laid
            // out with the real width.
            slot->m_strText = QString(rng.bounded(1, 6), QChar('m')) + QChar(13);
            slot->m_arrwFontDsr = QVector<quint16>(slot->m_strText.size(), 0);
            slot->RecalcSize();
            a->InsertEmbedObjectAtCaret(slot);
        } else {
            // The anchor may fall before, after or on the caret, so both directions and an empty
            // selection occur.
            t.root.m_nBlockStart = rng.bounded(int(len));
            a->Char(QChar(), 14);
        }
        // -1 means no selection; without this reset the next step's key would act on the old
        // anchor.
        t.root.m_nBlockStart = -1;
        QString fault = invariantFault(*a);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fault)));

        FixedArea full(&t.root);
        // The copy must own its embedded objects: their parent has to be the new area, or laying
        // it out would work on objects tied to the edited one.
        full.Assign(a.get());
        for (CDrawObject *o : qAsConst(full.m_arrEmbedObject))
            QVERIFY(o->m_pParent == &full);
        full.Typeset(DX_TYPESET_ALL, -1);
        // Control characters are spelled out so that a failure message shows where the paragraphs
        // and pages end.
        const QString where = QStringLiteral("step %1, text \"%2\"").arg(step).arg(
                QString(a->m_strText).replace('\r', "\\r").replace('\x0c', "\\f"));
        // Texts are compared first, as a wrong break would also upset the numbers below. Those are
        // compared exactly, since both tables come from the same arithmetic.
        QVERIFY2(lineTexts(*a) == lineTexts(full),
                 qPrintable(where + ": " + lineTexts(*a).join('|') + " vs " + lineTexts(full).join('|')));
        QVERIFY2(a->m_arrdwLineYPos == full.m_arrdwLineYPos, qPrintable(where + ": y differs"));
        QVERIFY2(a->m_arrdwLineHeight == full.m_arrdwLineHeight, qPrintable(where + ": heights differ"));
        QVERIFY2(a->m_arrdwLineAscent == full.m_arrdwLineAscent, qPrintable(where + ": ascents differ"));
    }
}

QTEST_MAIN(tst_TypesetBreak)
#include "tst_typesetbreak.moc"
