#ifndef MATHSYMBOLS_H
#define MATHSYMBOLS_H

// The math symbols of the symbol palettes: each palette id names a
// character and the font family that holds its glyph. Several families are
// symbol-encoded fonts whose codes are glyph positions, not Unicode; the
// free fonts standing in for them are Unicode fonts, so each such position
// has its Unicode character in one table here.
//
// This file depends on Qt only: the UI-core tests compile it to check their
// palette ids against it.

#include <QChar>
#include <QPair>
#include <QString>
#include <QVector>

// The family of the symbols drawn from the Song font.
extern const QString strSymbolFamilySTName;

struct tagMathSymbolRef
{
    quint16 wID = 0;     // palette command id
    quint16 wCode = 0;   // character code in the family's own encoding
    QString strFamily;   // family name exactly as the editor writes it
    QChar chUnicode;     // the character a Unicode font shows it with
};

// The 221 symbols in id order, built on first use.
const QVector<tagMathSymbolRef>& SymbolIDRefArr();

// The symbol of a palette id; null for ids outside 37000..39999 and for ids
// the table lacks.
const tagMathSymbolRef* FindMathSymbol(unsigned id);

// The Unicode character of a code of a family: the mapped character for a
// symbol-font position the palettes use, else the code itself.
QChar MathSymbolUnicode(const QString& family, quint16 code);

// Whether a character in a family is one of the palette symbols, written
// either with its family's code or with its Unicode character.
bool IsMathSymbol(const QChar& character, const QString& family);

// What the codes of a family whose characters are font positions show: the
// symbol-encoded families, whose fonts answer their positions 0x20-0xFF at
// 0xF020-0xF0FF too, and a Song family with a letter in its private area.
struct MathSymbolGlyphTable
{
    QChar low[256];           // what code c below 0x100 shows
    bool symbolArea = false;  // 0xF020-0xF0FF show as 0x20-0xFF
    // Codes of the private use area and what they show.
    QVector<QPair<ushort, QChar>> privateCodes;
};

// The glyphs of a family that has font positions; null for a family whose
// codes are Unicode. The palettes type a symbol as its code; any other
// Unicode character shows as itself.
const MathSymbolGlyphTable* MathSymbolGlyphs(const QString& family);

// The character that c of a family with these glyphs shows (null glyphs:
// c itself). Text drawing and measuring show characters through this.
inline QChar MathSymbolGlyph(const MathSymbolGlyphTable* glyphs, QChar c)
{
    if (!glyphs)
        return c;
    const ushort u = c.unicode();
    if (u < 0x100)
        return glyphs->low[u];
    if (glyphs->symbolArea && u >= 0xF020 && u <= 0xF0FF)
        return glyphs->low[u - 0xF000];
    if (u >= 0xE000 && u <= 0xF8FF) {
        for (const QPair<ushort, QChar>& code : glyphs->privateCodes) {
            if (code.first == u)
                return code.second;
        }
    }
    return c;
}

#endif // MATHSYMBOLS_H
