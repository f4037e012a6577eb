#ifndef CELLCOORD_H
#define CELLCOORD_H

#include <QString>

// One cell reference as compiled expression code carries it: 4 bytes,
// little-endian row, then column, then the relative flags (low nibble: the
// column is relative, high nibble: the row is relative).
struct tagCellCoord
{
    unsigned short row = 0;
    unsigned char col = 0;
    unsigned char flags = 0;

    bool IsColRelative() const { return (flags & 0x0F) != 0; }
    bool IsRowRelative() const { return (flags & 0xF0) != 0; }

    // Byte-exact form used in code, independent of the host's byte order.
    void ToBytes(char *out) const;
    static tagCellCoord FromBytes(const char *in);
};

// Largest column and row the A1 notation names (0-based).
constexpr int kMaxCellCol = 254;
constexpr int kMaxCellRow = 32766;

QString ConvColNoToCoord(unsigned short col);
short ConvColCoordToNo(const QString &letters);
QString GetCoordFromRowCol(unsigned short row, unsigned short col);
QString GetTableAreaStr(unsigned short col1, unsigned short col2,
                        unsigned short row1, unsigned short row2);
bool GetColRowFromCoord(const QString &text, unsigned short &row, unsigned short &col);

// Parses a cell or range reference at the start of a zero-terminated text.
// Returns the characters consumed (0 = none); out needs room for two records.
short ConvCoordStrToMem(const QChar *text, tagCellCoord *out, short &count, bool absolute,
                        unsigned short baseRow, unsigned short baseCol);
short ConvCoordStrToMem(const QString &text, short &count, bool absolute,
                        unsigned short baseRow, unsigned short baseCol);
short _IsNumberString(const QChar *text);

bool ConvMemToRowCol(tagCellCoord coord, unsigned short &row, unsigned short &col,
                     unsigned short baseRow, unsigned short baseCol);
bool ConvRangeToRowCol(const tagCellCoord *pair, unsigned short &row1, unsigned short &col1,
                       unsigned short &row2, unsigned short &col2,
                       unsigned short baseRow, unsigned short baseCol);

// Walking compiled code. Sizes are those of the byte-code format; an opcode
// whose size cannot be known (reserved 30 with a negative operand) gives 0.
int GetExprInstrSize(const char *instr);
short ExprIterator(const char *code, unsigned short &position, unsigned short &step);
short GetPartialExpr(char *destination, const char *code, short from, short to);
void CopyExprObj(unsigned short &storedLength, char *&storedBuffer, unsigned short n,
                 const char *source);
char *sfstrcpy(char *destination, const char *source);
char *sfstrncpy(char *destination, const char *source, unsigned long n);

#endif // CELLCOORD_H
