/*
 * Converts cell references between A1 text, zero-based row and column numbers and the 4-byte
 * records inside compiled expressions, and steps through such expressions. Text is parsed into
 * records whose relative parts are distances from a base cell; ConvMemToRowCol adds the base
 * again, so both sides must use the same wrap-around. The code walkers rely on GetExprInstrSize
 * for the length of each instruction and treat opcode 26 as the end. Some functions work on raw
 * pointers without a length, so their input must be properly terminated. A few plain string and
 * buffer helpers complete the set.
 */
#include "cellcoord.h"

#include "sysfunctable.h"

#include <cstring>

// Writes exactly 4 bytes to out. Row 0x0102 is stored as 02 01, whatever the host's byte order.
void tagCellCoord::ToBytes(char *out) const
{
    out[0] = char(row & 0xFF);
    out[1] = char(row >> 8);
    out[2] = char(col);
    out[3] = char(flags);
}

tagCellCoord tagCellCoord::FromBytes(const char *in)
{
    tagCellCoord c;
    // The casts to unsigned char matter where char is signed: a low byte of 0xFF would otherwise
    // extend to a negative number and overwrite the high byte in the OR.
    c.row = static_cast<unsigned short>(static_cast<unsigned char>(in[0])
                                        | (static_cast<unsigned char>(in[1]) << 8));
    c.col = static_cast<unsigned char>(in[2]);
    c.flags = static_cast<unsigned char>(in[3]);
    return c;
}

static bool isAsciiLetter(ushort c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

static bool isAsciiDigit(ushort c)
{
    return c >= '0' && c <= '9';
}

// Setting bit 0x20 turns an ASCII capital into its small letter. The result is meaningful for
// letters alone, so callers test with isAsciiLetter first.
static int letterValue(ushort c)
{
    return (c | 0x20) - 'a';   // A/a = 0
}

// Gives one letter for 0 to 25 and two from there on: 26 is "AA" and 701 is "ZZ". Larger columns
// give an empty string, which the callers below pass on as failure.
QString ConvColNoToCoord(unsigned short col)
{
    if (col < 26)
        return QString(QChar(ushort('A' + col)));
    if (col > 701)
        return QString();
    return QString(QChar(ushort(64 + col / 26))) + QChar(ushort('A' + col % 26));
}

// The reverse of ConvColNoToCoord: "AB" gives (0 + 1) * 26 + 1 = 27. At most two characters are
// looked at, so "B7" gives 1. Text that does not start with an ASCII letter gives -1.
short ConvColCoordToNo(const QString &letters)
{
    if (letters.isEmpty() || !isAsciiLetter(letters.at(0).unicode()))
        return -1;
    const int first = letterValue(letters.at(0).unicode());
    if (letters.size() < 2 || !isAsciiLetter(letters.at(1).unicode()))
        return short(first);
    return short((first + 1) * 26 + letterValue(letters.at(1).unicode()));
}

QString GetCoordFromRowCol(unsigned short row, unsigned short col)
{
    const QString letters = ConvColNoToCoord(col);
    if (letters.isEmpty())
        return QString();
    // Rows count from 0 inside and from 1 in the text, so row 4 and column 27 give "AB5". Adding
    // in int keeps row 65535 from wrapping to 0.
    return letters + QString::number(int(row) + 1);
}

// The corners may come in any order, since rows and columns are sorted separately: columns 3 and 1
// with rows 0 and 4 give "B1:D5". If either corner has no name, the whole result is empty.
QString GetTableAreaStr(unsigned short col1, unsigned short col2,
                        unsigned short row1, unsigned short row2)
{
    const QString first = GetCoordFromRowCol(qMin(row1, row2), qMin(col1, col2));
    const QString last = GetCoordFromRowCol(qMax(row1, row2), qMax(col1, col2));
    if (first.isEmpty() || last.isEmpty())
        return QString();
    return first + QLatin1Char(':') + last;
}

// Reads "AB12" as column 27 and row 11 and ignores what follows the digits. col is written before
// the row is checked, so both outputs count only when the result is true. Rows up to 65536 are
// accepted here, more than kMaxCellRow allows in parseCorner.
bool GetColRowFromCoord(const QString &text, unsigned short &row, unsigned short &col)
{
    if (text.isEmpty() || !text.at(0).isLetter())
        return false;
    const int a = text.at(0).toUpper().unicode() - 'A';
    int pos = 1;
    if (text.size() > 1 && text.at(1).isLetter()) {
        col = static_cast<unsigned short>((a + 1) * 26 + (text.at(1).toUpper().unicode() - 'A'));
        pos = 2;
    } else {
        col = static_cast<unsigned short>(a);
    }
    qint64 value = 0;
    int digits = 0;
    while (pos < text.size() && isAsciiDigit(text.at(pos).unicode())) {
        if (value <= 0xFFFFFF)   // keeps the value from wrapping; far past any row
            value = value * 10 + (text.at(pos).unicode() - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0 || value == 0 || value > 65536)
        return false;
    row = static_cast<unsigned short>(value - 1);
    return true;
}

namespace {
// One corner of a reference: the characters it takes (0 = none) and its record.
int parseCorner(const QChar *text, bool absolute, unsigned short baseRow, unsigned short baseCol,
                tagCellCoord &out)
{
    int pos = 0;
    bool rowAbs = absolute, colAbs = absolute;
    // A "$" before the letters fixes the row, one before the digits the column.
    if (text[pos].unicode() == '$') {
        rowAbs = true;
        ++pos;
    }
    int colNo = 0, letters = 0;
    // Builds a number that counts from 1: "AB" gives 1 * 26 + 2 = 28. The limit kMaxCellCol + 1 is
    // 255, so "IU" is the last column accepted. Stopping after four letters keeps colNo small.
    while (letters < 4 && isAsciiLetter(text[pos].unicode())) {
        colNo = colNo * 26 + letterValue(text[pos].unicode()) + 1;
        ++pos;
        ++letters;
    }
    if (letters == 0 || colNo < 1 || colNo > kMaxCellCol + 1)
        return 0;
    if (text[pos].unicode() == '$') {
        colAbs = true;
        ++pos;
    }
    int rowNo = 0, digits = 0;
    // Six digits stay well inside an int, and the range check then refuses rows above 32767.
    while (digits < 6 && isAsciiDigit(text[pos].unicode())) {
        rowNo = rowNo * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0 || rowNo < 1 || rowNo > kMaxCellRow + 1)
        return 0;
    // The record is written from here on, after all checks, so a refused corner leaves out as it
    // was.
    out.flags = 0;
    if (colAbs) {
        out.col = static_cast<unsigned char>(colNo - 1);
    } else {
        // The distance from the base cell is kept modulo 256. Column A seen from base column 5 is
        // -5, stored as 251; ConvMemToRowCol computes 251 + 5 = 256 and masks it back to 0.
        out.col = static_cast<unsigned char>((colNo - 1 - baseCol) & 0xFF);
        out.flags |= 0x01;
    }
    if (rowAbs) {
        out.row = static_cast<unsigned short>(rowNo - 1);
    } else {
        // The same for rows, modulo 65536: row 3 of the text from base row 9 gives 2 - 9 = -7,
        // stored as 65529, and adding 9 wraps back to 2.
        out.row = static_cast<unsigned short>((rowNo - 1 - baseRow) & 0xFFFF);
        out.flags |= 0x10;
    }
    return pos;
}
} // namespace

short ConvCoordStrToMem(const QChar *text, tagCellCoord *out, short &count, bool absolute,
                        unsigned short baseRow, unsigned short baseCol)
{
    if (!text)
        return 0;
    const ushort c = text[0].unicode();
    if (c != '$' && !isAsciiLetter(c))
        return 0;
    int used = parseCorner(text, absolute, baseRow, baseCol, out[0]);
    if (used == 0)
        return 0;
    // The terminating zero makes this read valid even when the reference ends the text.
    if (text[used].unicode() != ':') {
        count = 1;
        return short(used);
    }
    // A colon commits to a range: "A1:" or "A1:x" gives 0, not the single cell A1. In that case
    // out[0] is already filled but count is not set. "A1:B3" consumes 2 + 1 + 2 = 5 characters and
    // sets count to 2.
    const int second = parseCorner(text + used + 1, absolute, baseRow, baseCol, out[1]);
    if (second == 0)
        return 0;
    count = 2;
    return short(used + 1 + second);
}

// Tells only the length and whether it is a cell or a range; the parsed records are dropped.
short ConvCoordStrToMem(const QString &text, short &count, bool absolute,
                        unsigned short baseRow, unsigned short baseCol)
{
    tagCellCoord pair[2];
    // QString's data is zero-terminated, which the record form relies on.
    return ConvCoordStrToMem(text.constData(), pair, count, absolute, baseRow, baseCol);
}

// Characters above 127 that Qt classes as numbers, such as full-width digits, count as well.
static bool isNumberChar(QChar c)
{
    return isAsciiDigit(c.unicode()) || (c.unicode() > 127 && c.isNumber());
}

// Measures the number at the start of a zero-terminated text and does not convert it. "1.5e3"
// gives 5; null or text without a number gives 0.
short _IsNumberString(const QChar *text)
{
    if (!text)
        return 0;
    int pos = 0, sign = 0;
    if (text[0].unicode() == '+' || text[0].unicode() == '-') {
        sign = 1;
        pos = 1;
    }
    int intDigits = 0, fracDigits = 0;
    while (isNumberChar(text[pos])) {
        ++pos;
        ++intDigits;
    }
    // The point needs a digit on at least one side: "12." and ".5" pass, "." alone does not.
    if (text[pos].unicode() == '.') {
        int p = pos + 1;
        while (isNumberChar(text[p])) {
            ++p;
            ++fracDigits;
        }
        if (intDigits == 0 && fracDigits == 0)
            return 0;
        pos = p;
    }
    if (intDigits == 0 && fracDigits == 0)
        return 0;
    if (text[pos].unicode() == 'e' || text[pos].unicode() == 'E') {
        int p = pos + 1;
        if (text[p].unicode() == '+' || text[p].unicode() == '-')
            ++p;
        int expDigits = 0;
        while (isNumberChar(text[p])) {
            ++p;
            ++expDigits;
        }
        if (expDigits == 0)
            return short(pos - sign);
        pos = p;
    }
    return short(qMin(pos, 32767));
}

// Absolute parts are returned as stored and relative parts get the base added. The column is
// masked to 8 bits and the row cut to 16, matching how parseCorner stored the distances.
bool ConvMemToRowCol(tagCellCoord coord, unsigned short &row, unsigned short &col,
                     unsigned short baseRow, unsigned short baseCol)
{
    row = coord.IsRowRelative() ? static_cast<unsigned short>(coord.row + baseRow) : coord.row;
    col = coord.IsColRelative() ? static_cast<unsigned short>((coord.col + baseCol) & 0xFF)
                                : coord.col;
    return true;
}

bool ConvRangeToRowCol(const tagCellCoord *pair, unsigned short &row1, unsigned short &col1,
                       unsigned short &row2, unsigned short &col2,
                       unsigned short baseRow, unsigned short baseCol)
{
    ConvMemToRowCol(pair[0], row1, col1, baseRow, baseCol);
    ConvMemToRowCol(pair[1], row2, col2, baseRow, baseCol);
    // Relative corners can change order once the base is added and wrapped, so the sorting has to
    // follow the conversion. Rows and columns are swapped independently.
    if (row1 > row2)
        qSwap(row1, row2);
    if (col1 > col2)
        qSwap(col1, col2);
    return true;
}

// The size counts the opcode byte itself. Opcodes 6 and 27 carry their own length: 6 in two
// little-endian bytes, so a length of 10 gives 13, and 27 in one byte. The operand bytes must be
// readable, as they are fetched without a bounds check.
int GetExprInstrSize(const char *instr)
{
    const unsigned char op = static_cast<unsigned char>(instr[0]);
    switch (op) {
    case 0: case 2: return 9;
    case 1: case 3: return 5;
    case 5: case 25: return 3;
    case 6:
        return 3 + (static_cast<unsigned char>(instr[1]) | (static_cast<unsigned char>(instr[2]) << 8));
    case 27: return 2 + static_cast<unsigned char>(instr[1]);
    case 28: return 2;
    case 29: {
        const unsigned id = static_cast<unsigned char>(instr[1]) | (static_cast<unsigned char>(instr[2]) << 8);
        if (id <= unsigned(kSysFuncCount) && __SysFuncTable[id].HasFixedArgs())
            return 3;
        return 4;
    }
    case 30: {
        // The operand is signed: 2 gives 6 and -1 gives 3, while -4 or lower gives 0. A size of 0
        // would hold a walk in place, so loops must stop on it.
        const int n = 4 + static_cast<signed char>(instr[1]);
        return n > 0 ? n : 0;
    }
    default:
        return 1;
    }
}

// Start with position and step both 0; each call first moves past the previous instruction, then
// reports the opcode at the new position. It does not stop at the end by itself, so the caller
// must quit on 26. Opcodes from 128 up come back negative.
short ExprIterator(const char *code, unsigned short &position, unsigned short &step)
{
    position = static_cast<unsigned short>(position + step);
    step = static_cast<unsigned short>(GetExprInstrSize(code + position));
    return static_cast<short>(static_cast<signed char>(code[position]));
}

// Copies whole instructions from offset from up to offset to and ends them with 26, which the
// returned length does not count. An instruction that starts before to is copied in full even if
// it reaches past it. destination needs room for 239 bytes: at most 238 of code and the end mark.
short GetPartialExpr(char *destination, const char *code, short from, short to)
{
    constexpr int kLimit = 239;   // no compiled code is longer
    int pos = 0;
    while (pos < from) {
        if (static_cast<unsigned char>(code[pos]) == 26)
            return 0;
        const int size = GetExprInstrSize(code + pos);
        if (size <= 0 || pos + size > kLimit)
            return 0;
        pos += size;
    }
    // The walk must land exactly on from. With instructions of 5 and 3 bytes, from = 5 is
    // accepted, but 6 lies inside the second one and gives 0 with destination untouched.
    if (pos != from)
        return 0;
    int copied = 0;
    while (pos < to && static_cast<unsigned char>(code[pos]) != 26) {
        const int size = GetExprInstrSize(code + pos);
        if (size <= 0 || copied + size >= kLimit)
            break;
        std::memcpy(destination + copied, code + pos, size_t(size));
        copied += size;
        pos += size;
    }
    destination[copied] = 26;
    return short(copied);
}

// Owns storedBuffer, which must be null or come from new[]. A buffer of the same length is reused,
// any other is replaced, and n = 0 frees it. source must not point into storedBuffer, which may be
// deleted before the copy.
void CopyExprObj(unsigned short &storedLength, char *&storedBuffer, unsigned short n,
                 const char *source)
{
    if (n == 0) {
        delete[] storedBuffer;
        storedBuffer = nullptr;
        storedLength = 0;
        return;
    }
    if (n != storedLength || !storedBuffer) {
        delete[] storedBuffer;
        storedBuffer = new char[n];
        storedLength = n;
    }
    std::memcpy(storedBuffer, source, n);
}

// A null source counts as an empty string. destination must have room for the text and its
// terminating zero.
char *sfstrcpy(char *destination, const char *source)
{
    if (!source)
        destination[0] = 0;
    else
        std::strcpy(destination, source);
    return destination;
}

// Follows strncpy: a shorter source is padded with zeros up to n, while a source of n or more
// characters leaves no terminator. With n = 0 nothing is written, not even for a null source.
char *sfstrncpy(char *destination, const char *source, unsigned long n)
{
    if (n == 0)
        return destination;
    if (!source)
        destination[0] = 0;
    else
        std::strncpy(destination, source, n);
    return destination;
}
