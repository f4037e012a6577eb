/*
 * Checks how cell references, column letters, number literals and compiled expression bytes are
 * converted, by comparing the results with fixed values. Slots with a matching _data slot get
 * their rows from it, as Qt Test runs it first; the others carry their inputs in the body. Rows
 * and columns count from 0 in memory, while the text form starts at A1, so A1 is row 0, column 0.
 * The slots share no state and may run in any order.
 */
#include "tables/cellcoord.h"

#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(tagCellCoord)

class tst_CellCoord : public QObject
{
    Q_OBJECT
private slots:
    void parseReference_data();
    void parseReference();
    void rangeResolution();
    void columnTexts_data();
    void columnTexts();
    void coordinateTexts();
    void colRowFromCoord_data();
    void colRowFromCoord();
    void numberLiterals_data();
    void numberLiterals();
    void resolveWraps();
    void codeWalking();
    void partialExpr();
    void copyExprObj();
};

// The columns from row on describe the first corner as stored, where flag 0x10 marks a row
// relative to the base cell and 0x01 a relative column. Rows with used 0 carry zeros after it,
// because parseReference() stops before comparing them.
void tst_CellCoord::parseReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<int>("baseRow");
    QTest::addColumn<int>("baseCol");
    QTest::addColumn<int>("used");   // 0 = no reference
    QTest::addColumn<int>("count");
    // first corner: row, column, flags
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("flags");

    QTest::newRow("A1") << "A1" << false << 0 << 0 << 2 << 1 << 0 << 0 << 0x11;
    QTest::newRow("lower case") << "a1" << false << 0 << 0 << 2 << 1 << 0 << 0 << 0x11;
    QTest::newRow("largest") << "IU32767" << false << 0 << 0 << 7 << 1 << 32766 << 254 << 0x11;
    QTest::newRow("column 256") << "IV1" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("row 32768") << "A32768" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("row 0") << "A0" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    // "$" before the letters fixes the row, before the digits the column.
    QTest::newRow("$A1") << "$A1" << false << 5 << 0 << 3 << 1 << 0 << 0 << 0x01;
    // Relative parts are stored as the distance from the base, modulo the field's size: row 0
    // minus base row 5 gives 65531. The column wraps at 256 instead, so column 0 from base column
    // 1 gives 255 in a later row.
    QTest::newRow("A$1") << "A$1" << false << 5 << 0 << 3 << 1 << 65531 << 0 << 0x10;
    QTest::newRow("$A$1") << "$A$1" << false << 5 << 3 << 4 << 1 << 0 << 0 << 0x00;
    QTest::newRow("absolute flag") << "C4" << true << 5 << 3 << 2 << 1 << 3 << 2 << 0x00;
    QTest::newRow("relative to base") << "A1" << false << 1 << 1 << 2 << 1 << 65535 << 255 << 0x11;
    // A colon demands a second corner, so a missing or incomplete one refuses the whole text
    // instead of returning A1 alone.
    QTest::newRow("colon at end") << "A1:" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("half range") << "A1:B" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("range written backwards") << "B3:A1" << false << 0 << 0 << 5 << 2 << 2 << 1 << 0x11;
    QTest::newRow("letters only") << "x" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("x1 is a cell") << "x1" << false << 0 << 0 << 2 << 1 << 0 << 23 << 0x11;
    QTest::newRow("text after") << "A1B" << false << 0 << 0 << 2 << 1 << 0 << 0 << 0x11;
    QTest::newRow("five letters") << "ABCDE1" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    // At most six digits are taken: A000001 uses 7 characters and gives row 1, index 0, and the
    // last digit stays unread.
    QTest::newRow("seventh digit left") << "A0000011" << false << 0 << 0 << 7 << 1 << 0 << 0 << 0x11;
    QTest::newRow("digit first") << "1A" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("function name") << "log10" << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
}

void tst_CellCoord::parseReference()
{
    QFETCH(QString, text);
    QFETCH(bool, absolute);
    QFETCH(int, baseRow);
    QFETCH(int, baseCol);
    QFETCH(int, used);
    tagCellCoord out[2];
    short got1 = 0;
    const short got = ConvCoordStrToMem(text.constData(), out, got1, absolute,
                                        ushort(baseRow), ushort(baseCol));
    QCOMPARE(int(got), used);
    short count2 = 0;
    // The overload without an output array must use up the same number of characters and report
    // the same count.
    QCOMPARE(int(ConvCoordStrToMem(text, count2, absolute, ushort(baseRow), ushort(baseCol))), used);
    if (used == 0)
        return;
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, flags);
    QCOMPARE(int(got1), count);
    QCOMPARE(int(count2), count);
    QCOMPARE(int(out[0].row), row);
    QCOMPARE(int(out[0].col), col);
    QCOMPARE(int(out[0].flags), flags);
}

void tst_CellCoord::rangeResolution()
{
    tagCellCoord out[2];
    short count = 0;
    const QString text = QStringLiteral("B3:A1");
    QCOMPARE(int(ConvCoordStrToMem(text.constData(), out, count, false, 0, 0)), 5);
    QCOMPARE(int(out[1].row), 0);   // stored in written order
    QCOMPARE(int(out[1].col), 0);
    unsigned short r1, c1, r2, c2;
    // Resolving sorts the corners, so B3:A1 gives rows 0 to 2 and columns 0 to 1 although the
    // first stored corner is the larger one.
    QVERIFY(ConvRangeToRowCol(out, r1, c1, r2, c2, 0, 0));
    QCOMPARE(int(r1), 0);
    QCOMPARE(int(r2), 2);
    QCOMPARE(int(c1), 0);
    QCOMPARE(int(c2), 1);

    char bytes[4];
    out[0].ToBytes(bytes);
    // The stored form is the row with its low byte first, then column and flags. The explicit
    // length 4 matters because the second byte is 0 and would end a C string.
    QCOMPARE(QByteArray(bytes, 4), QByteArray("\x02\x00\x01\x11", 4));
    const tagCellCoord back = tagCellCoord::FromBytes(bytes);
    QCOMPARE(int(back.row), 2);
    QCOMPARE(int(back.col), 1);
    QCOMPARE(int(back.flags), 0x11);
}

void tst_CellCoord::columnTexts_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("letters");
    QTest::newRow("0") << 0 << "A";
    QTest::newRow("25") << 25 << "Z";
    QTest::newRow("26") << 26 << "AA";
    QTest::newRow("51") << 51 << "AZ";
    QTest::newRow("254") << 254 << "IU";
    QTest::newRow("701") << 701 << "ZZ";
    // Two letters reach index 26 + 26 * 26 - 1 = 701; the next column has no text and gives an
    // empty string.
    QTest::newRow("702") << 702 << "";
}

void tst_CellCoord::columnTexts()
{
    QFETCH(int, col);
    QFETCH(QString, letters);
    QCOMPARE(ConvColNoToCoord(ushort(col)), letters);
    if (!letters.isEmpty())
        QCOMPARE(int(ConvColCoordToNo(letters.toLower())), col);
}

void tst_CellCoord::coordinateTexts()
{
    QCOMPARE(ConvColCoordToNo(QStringLiteral("ab")), short(27));
    QCOMPARE(ConvColCoordToNo(QStringLiteral("1a")), short(-1));
    QCOMPARE(ConvColCoordToNo(QString()), short(-1));
    QCOMPARE(ConvColCoordToNo(QStringLiteral("B7")), short(1));   // the digit ends the column
    QCOMPARE(GetCoordFromRowCol(0, 0), QStringLiteral("A1"));
    QCOMPARE(GetCoordFromRowCol(9, 27), QStringLiteral("AB10"));
    QCOMPARE(GetTableAreaStr(0, 0, 0, 0), QStringLiteral("A1:A1"));
    // The arguments run last column, first column, last row, first row: 3, 1, 9, 2 becomes B3:D10.
    // Column 800 lies past ZZ, so the area text below is null.
    QCOMPARE(GetTableAreaStr(3, 1, 9, 2), QStringLiteral("B3:D10"));
    QVERIFY(GetTableAreaStr(800, 0, 0, 0).isNull());
}

void tst_CellCoord::colRowFromCoord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("B12:C3") << "B12:C3" << true << 11 << 1;
    QTest::newRow("ab3") << "ab3" << true << 2 << 27;
    QTest::newRow("letter only") << "B" << false << 0 << 0;
    QTest::newRow("row 0") << "C0" << false << 0 << 0;
    QTest::newRow("digit first") << "1B" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
    QTest::newRow("huge row") << "A99999999999999999999" << false << 0 << 0;
}

void tst_CellCoord::colRowFromCoord()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    unsigned short row = 0xBEEF, col = 0xBEEF;
    QCOMPARE(GetColRowFromCoord(text, row, col), ok);
    if (ok) {
        QFETCH(int, row);
        QFETCH(int, col);
        QCOMPARE(int(row), row);
        QCOMPARE(int(col), col);
    }
}

void tst_CellCoord::numberLiterals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    // The expected length is that of the numeric prefix. An exponent counts if digits follow it,
    // so 12.5e yields 4 without its e, while 1e+5 is taken whole.
    QTest::newRow("12.5e") << "12.5e" << 4;
    QTest::newRow("1e+5") << "1e+5" << 4;
    QTest::newRow(".5") << ".5" << 2;
    QTest::newRow("point alone") << "." << 0;
    QTest::newRow("5.") << "5." << 2;
    QTest::newRow("signed") << "-12" << 3;
    QTest::newRow("signed, bare e") << "-1e" << 1;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("digits then name") << "12ab" << 2;
    QTest::newRow("exponent sign without digits") << "3e-x" << 1;
}

void tst_CellCoord::numberLiterals()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(int(_IsNumberString(text.constData())), length);
}

void tst_CellCoord::resolveWraps()
{
    tagCellCoord c;
    c.row = 65535;
    c.col = 250;
    c.flags = 0x11;
    unsigned short row, col;
    QVERIFY(ConvMemToRowCol(c, row, col, 3, 10));
    QCOMPARE(int(row), 2);       // 65535 + 3 mod 65536
    QCOMPARE(int(col), 4);       // 250 + 10 mod 256
    c.flags = 0x00;
    QVERIFY(ConvMemToRowCol(c, row, col, 3, 10));
    QCOMPARE(int(row), 65535);
    QCOMPARE(int(col), 250);
}

void tst_CellCoord::codeWalking()
{
    // 5 1 0 | 1 rec | 29 sum(48) n=2 | 6 "a" | 27 "x" | 26
    const QByteArray code("\x05\x01\x00" "\x01\x00\x00\x00\x11" "\x1d\x30\x00\x02"
                          "\x06\x02\x00\x61\x00" "\x1b\x01\x78" "\x1d\x08\x00" "\x1a", 24);
    // The positions follow from the instruction sizes. Opcode 5 has a two-byte operand, 6 a
    // two-byte length in bytes before its text, 27 a one-byte length before a name. Opcode 29 has
    // a two-byte function id, and an argument count byte if the function takes a variable number,
    // as function 48 does and function 8 does not.
    const QVector<int> expectOps{5, 1, 29, 6, 27, 29, 26};
    const QVector<int> expectPos{0, 3, 8, 12, 17, 20, 23};
    // pos and step carry the walk from one call to the next and both start at 0. The limit of 20
    // ends the loop if the end code 26 is not met.
    unsigned short pos = 0, step = 0;
    QVector<int> ops, positions;
    for (;;) {
        const short op = ExprIterator(code.constData(), pos, step);
        ops << op;
        positions << pos;
        if (op == 26 || ops.size() > 20)
            break;
    }
    QCOMPARE(ops, expectOps);
    QCOMPARE(positions, expectPos);
    QCOMPARE(GetExprInstrSize("\x1d\x09\x00"), 3);   // sin: fixed count
    QCOMPARE(GetExprInstrSize("\x1d\x30\x00\x05"), 4);
    QCOMPARE(GetExprInstrSize("\x1e\x03"), 7);
    QCOMPARE(GetExprInstrSize("\x1e\x80"), 0);      // reserved, negative size
    QCOMPARE(GetExprInstrSize("\x1c\x00"), 2);
    QCOMPARE(GetExprInstrSize("\x9b"), 1);
}

void tst_CellCoord::partialExpr()
{
    const QByteArray code("\x05\x01\x00" "\x05\x02\x00" "\x09" "\x05\x03\x00" "\x0b" "\x1a", 12);
    char dest[240];
    // From an instruction start up to another.
    QCOMPARE(int(GetPartialExpr(dest, code.constData(), 3, 7)), 4);
    // The returned length 4 leaves out the end code 26 appended after the copied bytes, so the
    // buffer needs one byte more than the result.
    QCOMPARE(QByteArray(dest, 5), QByteArray("\x05\x02\x00\x09\x1a", 5));
    // Not an instruction start.
    QCOMPARE(int(GetPartialExpr(dest, code.constData(), 4, 7)), 0);
    // Past the end code.
    QCOMPARE(int(GetPartialExpr(dest, code.constData(), 20, 30)), 0);
    // Up to the end stops at the end code.
    QCOMPARE(int(GetPartialExpr(dest, code.constData(), 7, 200)), 4);
    QCOMPARE(QByteArray(dest, 5), QByteArray("\x05\x03\x00\x0b\x1a", 5));
}

void tst_CellCoord::copyExprObj()
{
    unsigned short len = 0;
    char *buf = nullptr;
    CopyExprObj(len, buf, 3, "abc");
    QCOMPARE(int(len), 3);
    QCOMPARE(QByteArray(buf, 3), QByteArray("abc"));
    char *const first = buf;
    CopyExprObj(len, buf, 3, "xyz");
    // The void pointer casts make QCOMPARE compare addresses; it would compare char pointers as C
    // strings.
    QCOMPARE(static_cast<void *>(buf), static_cast<void *>(first));   // same length: buffer kept
    QCOMPARE(QByteArray(buf, 3), QByteArray("xyz"));
    CopyExprObj(len, buf, 5, "12345");
    QCOMPARE(int(len), 5);
    QCOMPARE(QByteArray(buf, 5), QByteArray("12345"));
    CopyExprObj(len, buf, 0, nullptr);
    QCOMPARE(int(len), 0);
    QVERIFY(!buf);

    // The z filling shows which calls write: a null source gives an empty string, while a count of
    // 0 leaves the earlier text ab in place.
    char dest[8] = "zzzzzzz";
    QCOMPARE(static_cast<void *>(sfstrcpy(dest, nullptr)), static_cast<void *>(dest));
    QCOMPARE(dest[0], '\0');
    sfstrcpy(dest, "ab");
    QCOMPARE(QByteArray(dest), QByteArray("ab"));
    sfstrncpy(dest, "q", 0);
    QCOMPARE(QByteArray(dest), QByteArray("ab"));
    sfstrncpy(dest, nullptr, 3);
    QCOMPARE(dest[0], '\0');
}

QTEST_APPLESS_MAIN(tst_CellCoord)
#include "tst_cellcoord.moc"
