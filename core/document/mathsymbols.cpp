/*
 * Turns the symbol palettes' ids into a code, a font family and a Unicode character, and tells
 * drawing code what a code in a symbol-encoded font shows. Two constant tables carry the data:
 * runs of palette ids, and the Unicode meaning of font positions. The id list and the per-family
 * glyph tables are built from them on first use and then shared, unchanged, by the lookups. Both
 * builders read the same glyph list, so a symbol found by id and the same code met in text show
 * the same character.
 */
#include "mathsymbols.h"

#include <algorithm>

// The same text stands in kFamilyNames at HN. familyName returns this string while familyOf
// compares with the array, so the two must stay equal or the family would no longer map back to
// its own number.
const QString strSymbolFamilySTName = QStringLiteral("HvoSimSun");

namespace {

// The values index kFamilyNames and the arrays of GlyphTables. A new family goes before
// FamilyCount, with its name at the same position in kFamilyNames.
enum Family : quint8 { HS, HN, EX, E1, E2, ES, EU, MT, UX, NS, FamilyCount };

// HN is strSymbolFamilySTName; the names are UTF-8.
const char* const kFamilyNames[FamilyCount] = {
    "HvoSymbol", "HvoSimSun", "Euclid Extra", "Euclid Math One", "Euclid Math Two",
    "Euclid Symbol", "Euclid", "MT Extra", "Torvel Extra", "新宋体",
};

// A run of consecutive ids whose codes are consecutive too.
struct SymbolRun
{
    quint16 id;
    quint8 family;
    quint16 code;
    // Number of ids in the run, the first included. {37101, EX, 0x004B, 5} stands for ids
    // 37101..37105 with codes 0x4B..0x4F.
    quint8 count;
};

// Runs stand in ascending id order and do not overlap, which is what gives the built table its id
// order. A run longer than one pushes the next id along: the one at 37319 has 6 ids, so the
// following run starts at 37325.
const SymbolRun kSymbolRuns[] = {
    // relations
    {37001, E2, 0x0084, 1}, {37002, E2, 0x0085, 1}, {37003, HS, 0x00A3, 1}, {37004, HS, 0x00B3, 1},
    {37005, EX, 0x003D, 1}, {37006, EX, 0x003F, 1}, {37007, EX, 0x0070, 1}, {37008, EX, 0x0066, 1},
    {37009, EX, 0x003C, 1}, {37010, EX, 0x003E, 1}, {37011, EX, 0x003A, 1}, {37012, HS, 0x00BB, 1},
    {37013, EX, 0x003B, 1}, {37014, HS, 0x0040, 1}, {37015, HN, 0x2260, 1}, {37016, HN, 0x2261, 1},
    {37017, EX, 0x0040, 1}, {37018, EX, 0x0041, 1}, {37019, EX, 0x0042, 1}, {37020, HN, 0x221D, 1},
    {37021, HN, 0x223D, 1}, {37022, HN, 0x224C, 1}, {37023, UX, 0x00F9, 1},
    // ellipses
    {37101, EX, 0x004B, 5},
    // operations
    {37201, HS, 0x00B1, 1}, {37202, EX, 0x006D, 1}, {37203, HN, 0xFF0B, 1}, {37204, HN, 0xFF0D, 1},
    {37205, HN, 0x00D7, 1}, {37206, ES, 0x002A, 1}, {37207, HN, 0x00F7, 1}, {37208, HS, 0x00C5, 1},
    {37209, HS, 0x00C4, 1}, {37210, EX, 0x0065, 1}, {37211, HN, 0xFF0E, 1}, {37212, EX, 0x0067, 1},
    {37213, HS, 0x00B7, 1}, {37214, EX, 0x006F, 1}, {37215, HS, 0x00E1, 1}, {37216, HS, 0x00F1, 1},
    {37217, EX, 0x00A7, 1}, {37218, EX, 0x00A8, 1},
    // arrows
    {37301, HS, 0x00AB, 1}, {37302, HS, 0x00AE, 1}, {37303, HS, 0x00AC, 1}, {37304, EX, 0x0062, 1},
    {37305, HN, 0x2191, 1}, {37306, HS, 0x00AF, 1}, {37307, HS, 0x00DB, 1}, {37308, HS, 0x00DE, 1},
    {37309, HS, 0x00DC, 1}, {37310, EX, 0x0063, 1}, {37311, HS, 0x00DD, 1}, {37312, HS, 0x00DF, 1},
    {37313, EX, 0x005C, 1}, {37314, EX, 0x005A, 1}, {37315, EX, 0x005B, 1}, {37316, EX, 0x005F, 1},
    {37317, EX, 0x005D, 1}, {37318, EX, 0x005E, 1}, {37319, EX, 0x0080, 6}, {37325, EX, 0x0061, 1},
    {37326, HS, 0x00BF, 1},
    // logic
    {37401, HN, 0x2234, 1}, {37402, HN, 0x2235, 1}, {37403, HS, 0x0027, 1}, {37404, HS, 0x0024, 1},
    {37405, HS, 0x0022, 1}, {37406, HS, 0x00D8, 1}, {37407, HS, 0x00D9, 1}, {37408, HS, 0x00DA, 1},
    // sets
    {37501, HS, 0x00CE, 1}, {37502, HS, 0x00CF, 1}, {37503, HS, 0x00C8, 1}, {37504, HS, 0x00C7, 1},
    {37505, MT, 0x0055, 1}, {37506, MT, 0x0049, 1}, {37507, HS, 0x00CC, 1}, {37508, HS, 0x00C9, 1},
    {37509, HS, 0x00CD, 1}, {37510, HS, 0x00CA, 1}, {37511, HS, 0x00CB, 1}, {37512, HS, 0x00C6, 1},
    {37513, E2, 0x00DC, 1}, {37514, E1, 0x00F0, 1},
    // other signs
    {37601, HN, 0x2202, 1}, {37602, HS, 0x00C3, 1}, {37603, HS, 0x00C1, 1}, {37604, HS, 0x00C2, 1},
    {37605, HS, 0x00C0, 1}, {37606, EX, 0x00A1, 5}, {37611, HN, 0x221E, 1}, {37612, EX, 0x0068, 1},
    {37613, EX, 0x0044, 1}, {37614, EX, 0x006C, 1}, {37615, HS, 0x0044, 1}, {37616, HS, 0x00D1, 1},
    {37617, HS, 0x0057, 1}, {37618, EX, 0x004A, 1}, {37619, HS, 0x00E0, 1}, {37620, HS, 0x0053, 1},
    {37621, HS, 0x00D5, 1}, {37622, EX, 0x0043, 1}, {37623, HS, 0x00F2, 1}, {37624, HS, 0x00B0, 1},
    {37625, ES, 0x00A2, 1}, {37626, HN, 0x2033, 1}, {37627, EU, 0x0025, 1}, {37628, EU, 0x2030, 1},
    {37629, HN, 0x2030, 1}, {37630, HN, 0x2103, 1}, {37631, HN, 0x2236, 1}, {37632, HN, 0x2237, 1},
    {37633, HS, 0x00D0, 1}, {37634, MT, 0x0052, 1}, {37635, MT, 0x0053, 1}, {37636, HS, 0x005E, 1},
    {37637, EX, 0x0050, 1}, {37638, HN, 0x2225, 1}, {37639, EX, 0x0056, 4}, {37643, EX, 0x0064, 1},
    // Greek letters of the symbol font, lower case and capitals
    {37701, HS, 0x0061, 26},
    {37801, HS, 0x0041, 26},
    // pinyin letters
    {37901, HN, 0x0251, 1}, {37902, HN, 0x0101, 1}, {37903, HN, 0x00E1, 1}, {37904, HN, 0x01CE, 1},
    {37905, HN, 0x00E0, 1}, {37906, HN, 0x014D, 1}, {37907, HN, 0x00F3, 1}, {37908, HN, 0x01D2, 1},
    {37909, HN, 0x00F2, 1}, {37910, HN, 0x0113, 1}, {37911, HN, 0x00E9, 1}, {37912, HN, 0x011B, 1},
    {37913, NS, 0x00E8, 1}, {37914, HN, 0x00EA, 1}, {37915, HN, 0x012B, 1}, {37916, HN, 0x00ED, 1},
    {37917, HN, 0x01D0, 1}, {37918, HN, 0x00EC, 1}, {37919, HN, 0x016B, 1}, {37920, HN, 0x00FA, 1},
    {37921, HN, 0x01D4, 1}, {37922, HN, 0x00F9, 1}, {37923, HN, 0x01D6, 1}, {37924, HN, 0x01D8, 1},
    {37925, HN, 0x01DA, 1}, {37926, HN, 0x01DC, 1}, {37927, HN, 0x00FC, 1}, {37928, NS, 0xE7C7, 1},
    {37929, HN, 0x0144, 1}, {37930, HN, 0x0148, 1}, {37931, HN, 0x01F9, 1}, {37932, HN, 0x0261, 1},
};

// Unicode characters of the font positions above that are not Unicode.
struct LegacyGlyph
{
    quint8 family;
    // Compared after unicodeOf has folded the 0xF020-0xF0FF range, so symbol fonts are listed here
    // by their plain position below 0x100.
    quint16 code;
    quint16 unicode;
};

// A family and code pair may stand here only once: unicodeOf takes the first match while
// buildGlyphTables keeps the last, so a duplicate would make the two disagree. The reverse is not
// unique, as EX 0x83, 0x84 and 0x85 share 0x21CC, so the list cannot be used to get from Unicode
// back to a code.
const LegacyGlyph kLegacyGlyphs[] = {
    // HvoSymbol: the Symbol font encoding
    {HS, 0x22, 0x2200}, {HS, 0x24, 0x2203}, {HS, 0x27, 0x220B}, {HS, 0x40, 0x2245},
    {HS, 0x41, 0x0391}, {HS, 0x42, 0x0392}, {HS, 0x43, 0x03A7}, {HS, 0x44, 0x0394},
    {HS, 0x45, 0x0395}, {HS, 0x46, 0x03A6}, {HS, 0x47, 0x0393}, {HS, 0x48, 0x0397},
    {HS, 0x49, 0x0399}, {HS, 0x4A, 0x03D1}, {HS, 0x4B, 0x039A}, {HS, 0x4C, 0x039B},
    {HS, 0x4D, 0x039C}, {HS, 0x4E, 0x039D}, {HS, 0x4F, 0x039F}, {HS, 0x50, 0x03A0},
    {HS, 0x51, 0x0398}, {HS, 0x52, 0x03A1}, {HS, 0x53, 0x03A3}, {HS, 0x54, 0x03A4},
    {HS, 0x55, 0x03A5}, {HS, 0x56, 0x03C2}, {HS, 0x57, 0x03A9}, {HS, 0x58, 0x039E},
    {HS, 0x59, 0x03A8}, {HS, 0x5A, 0x0396}, {HS, 0x5E, 0x22A5},
    {HS, 0x61, 0x03B1}, {HS, 0x62, 0x03B2}, {HS, 0x63, 0x03C7}, {HS, 0x64, 0x03B4},
    {HS, 0x65, 0x03B5}, {HS, 0x66, 0x03C6}, {HS, 0x67, 0x03B3}, {HS, 0x68, 0x03B7},
    {HS, 0x69, 0x03B9}, {HS, 0x6A, 0x03D5}, {HS, 0x6B, 0x03BA}, {HS, 0x6C, 0x03BB},
    {HS, 0x6D, 0x03BC}, {HS, 0x6E, 0x03BD}, {HS, 0x6F, 0x03BF}, {HS, 0x70, 0x03C0},
    {HS, 0x71, 0x03B8}, {HS, 0x72, 0x03C1}, {HS, 0x73, 0x03C3}, {HS, 0x74, 0x03C4},
    {HS, 0x75, 0x03C5}, {HS, 0x76, 0x03D6}, {HS, 0x77, 0x03C9}, {HS, 0x78, 0x03BE},
    {HS, 0x79, 0x03C8}, {HS, 0x7A, 0x03B6},
    {HS, 0xA3, 0x2264}, {HS, 0xAB, 0x2194}, {HS, 0xAC, 0x2190}, {HS, 0xAE, 0x2192},
    {HS, 0xAF, 0x2193}, {HS, 0xB0, 0x00B0}, {HS, 0xB1, 0x00B1}, {HS, 0xB3, 0x2265},
    {HS, 0xB7, 0x2022}, {HS, 0xBB, 0x2248}, {HS, 0xBF, 0x21B5}, {HS, 0xC0, 0x2135},
    {HS, 0xC1, 0x2111}, {HS, 0xC2, 0x211C}, {HS, 0xC3, 0x2118}, {HS, 0xC4, 0x2297},
    {HS, 0xC5, 0x2295}, {HS, 0xC6, 0x2205}, {HS, 0xC7, 0x2229}, {HS, 0xC8, 0x222A},
    {HS, 0xC9, 0x2283}, {HS, 0xCA, 0x2287}, {HS, 0xCB, 0x2284}, {HS, 0xCC, 0x2282},
    {HS, 0xCD, 0x2286}, {HS, 0xCE, 0x2208}, {HS, 0xCF, 0x2209}, {HS, 0xD0, 0x2220},
    {HS, 0xD1, 0x2207}, {HS, 0xD5, 0x220F}, {HS, 0xD8, 0x00AC}, {HS, 0xD9, 0x2227},
    {HS, 0xDA, 0x2228}, {HS, 0xDB, 0x21D4}, {HS, 0xDC, 0x21D0}, {HS, 0xDD, 0x21D1},
    {HS, 0xDE, 0x21D2}, {HS, 0xDF, 0x21D3}, {HS, 0xE0, 0x25CA}, {HS, 0xE1, 0x27E8},
    {HS, 0xF1, 0x27E9}, {HS, 0xF2, 0x222B},
    // Euclid Extra
    {EX, 0x3A, 0x223C}, {EX, 0x3B, 0x224D}, {EX, 0x3C, 0x22B2}, {EX, 0x3D, 0x226A},
    {EX, 0x3E, 0x22B3}, {EX, 0x3F, 0x226B}, {EX, 0x40, 0x225C}, {EX, 0x41, 0x2259},
    {EX, 0x42, 0x2250}, {EX, 0x43, 0x2210}, {EX, 0x44, 0x019B}, {EX, 0x4A, 0x2127},
    {EX, 0x4B, 0x2026}, {EX, 0x4C, 0x22EF}, {EX, 0x4D, 0x22EE}, {EX, 0x4E, 0x22F0},
    {EX, 0x4F, 0x22F1}, {EX, 0x50, 0x2225}, {EX, 0x56, 0x25B3}, {EX, 0x57, 0x25A1},
    {EX, 0x58, 0x25AD}, {EX, 0x59, 0x25B1}, {EX, 0x5A, 0x2197}, {EX, 0x5B, 0x2199},
    {EX, 0x5C, 0x2922}, {EX, 0x5D, 0x2198}, {EX, 0x5E, 0x2196}, {EX, 0x5F, 0x2921},
    {EX, 0x61, 0x21A6}, {EX, 0x62, 0x2195}, {EX, 0x63, 0x21D5}, {EX, 0x64, 0x25CB},
    {EX, 0x65, 0x2299}, {EX, 0x66, 0x227B}, {EX, 0x67, 0x22C5}, {EX, 0x68, 0x210F},
    {EX, 0x6C, 0x2113}, {EX, 0x6D, 0x2213}, {EX, 0x6F, 0x2218}, {EX, 0x70, 0x227A},
    // equilibrium arrows; Unicode has no harpoons of unequal length
    {EX, 0x80, 0x21C4}, {EX, 0x81, 0x2942}, {EX, 0x82, 0x21C6}, {EX, 0x83, 0x21CC},
    {EX, 0x84, 0x21CC}, {EX, 0x85, 0x21CC},
    {EX, 0xA1, 0x211D}, {EX, 0xA2, 0x2124}, {EX, 0xA3, 0x2102}, {EX, 0xA4, 0x211A},
    {EX, 0xA5, 0x2115}, {EX, 0xA7, 0x27E6}, {EX, 0xA8, 0x27E7},
    // Euclid Math One, Euclid Math Two, Euclid Symbol, MT Extra
    {E1, 0xF0, 0x2201},
    {E2, 0x84, 0x2A7D}, {E2, 0x85, 0x2A7E}, {E2, 0xDC, 0x2ACB},
    {ES, 0x2A, 0x2217}, {ES, 0xA2, 0x2032},
    {MT, 0x49, 0x2229}, {MT, 0x52, 0x2221}, {MT, 0x53, 0x2222}, {MT, 0x55, 0x222A},
    // Torvel Extra: a relation sign and the integral signs of that font
    {UX, 0x24, 0x222B}, {UX, 0xBC, 0x222E}, {UX, 0xBD, 0x222F}, {UX, 0xBE, 0x2230},
    {UX, 0xC0, 0x222C}, {UX, 0xC1, 0x222D}, {UX, 0xF9, 0x2252},
    // 新宋体 keeps m with acute in its private area
    {NS, 0xE7C7, 0x1E3F},
};

// The caller must pass a value below FamilyCount; the index is not checked.
QString familyName(quint8 family)
{
    return family == HN ? strSymbolFamilySTName : QString::fromUtf8(kFamilyNames[family]);
}

// The match is exact, letter case included. An unknown name gives -1, which unicodeOf accepts.
int familyOf(const QString& name)
{
    for (int f = 0; f < FamilyCount; ++f) {
        if (name == QString::fromUtf8(kFamilyNames[f]))
            return f;
    }
    return -1;
}

// Folds the high alias range first and then looks for the position. For HS, 0xF061 becomes 0x61
// and yields 0x03B1. A family of -1 is not folded and matches no entry, so the code comes back
// unchanged.
QChar unicodeOf(int family, quint16 code)
{
    // Symbol-encoded fonts answer their positions 0x20-0xFF at 0xF020-0xF0FF
    // too; the Song families are Unicode fonts.
    if (family >= 0 && family != HN && family != NS && code >= 0xF020 && code <= 0xF0FF)
        code = quint16(code - 0xF000);
    for (const LegacyGlyph& glyph : kLegacyGlyphs) {
        if (glyph.family == family && glyph.code == code)
            return QChar(glyph.unicode);
    }
    // A folded code without an entry returns its folded form: EX 0xF020 gives 0x20.
    return QChar(code);
}

// Expands the runs in order into one entry per id.
QVector<tagMathSymbolRef> buildTable()
{
    QVector<tagMathSymbolRef> table;
    for (const SymbolRun& run : kSymbolRuns) {
        for (int k = 0; k < run.count; ++k) {
            tagMathSymbolRef entry;
            entry.wID = quint16(run.id + k);
            entry.wCode = quint16(run.code + k);
            entry.strFamily = familyName(run.family);
            // Looked up for the shifted code, not for the start of the run: id 37703 is the third
            // of the run at 37701, so its code is 0x63 and its character 0x03C7.
            entry.chUnicode = unicodeOf(run.family, entry.wCode);
            table.append(entry);
        }
    }
    return table;
}

// Per family, what its codes show; only the families that have font
// positions are used.
struct GlyphTables
{
    MathSymbolGlyphTable table[FamilyCount];
    // Set for a family with at least one entry in kLegacyGlyphs. HN and EU have none, so
    // MathSymbolGlyphs gives null for them and their characters are taken as Unicode.
    bool legacy[FamilyCount] = {};
};

// Works in two passes: every code below 0x100 first shows itself, then the listed positions are
// overwritten. Without the first pass, unlisted positions would show a null character.
GlyphTables buildGlyphTables()
{
    GlyphTables t;
    for (int f = 0; f < FamilyCount; ++f)
        for (int c = 0; c < 256; ++c)
            t.table[f].low[c] = QChar(ushort(c));
    for (const LegacyGlyph& glyph : kLegacyGlyphs) {
        MathSymbolGlyphTable& table = t.table[glyph.family];
        t.legacy[glyph.family] = true;
        if (glyph.code < 0x100) {
            // Set again for each low glyph of the family, with the same result, since it depends
            // on the family alone.
            table.low[glyph.code] = QChar(glyph.unicode);
            // As unicodeOf reads them: the Song families are Unicode fonts.
            table.symbolArea = glyph.family != HN && glyph.family != NS;
        } else {
            // Codes from 0x100 up do not fit the low array. MathSymbolGlyph searches this list
            // only for 0xE000-0xF8FF, so an entry outside that range would be honoured by
            // unicodeOf but not by drawing.
            table.privateCodes.append({glyph.code, QChar(glyph.unicode)});
        }
    }
    return t;
}

} // namespace

// The pointer leads into a static table and stays valid until the program ends, so callers may
// keep it and must not delete it. An unknown family gives null, just like a Unicode one.
const MathSymbolGlyphTable* MathSymbolGlyphs(const QString& family)
{
    static const GlyphTables tables = buildGlyphTables();
    const int f = familyOf(family);
    return f >= 0 && tables.legacy[f] ? &tables.table[f] : nullptr;
}

const QVector<tagMathSymbolRef>& SymbolIDRefArr()
{
    // Built once and not changed afterwards, so the entry pointers that FindMathSymbol hands out
    // stay valid.
    static const QVector<tagMathSymbolRef> table = buildTable();
    return table;
}

const tagMathSymbolRef* FindMathSymbol(unsigned id)
{
    // Rejects ids outside the palette range before the table is searched. Being in the range does
    // not make an id known: 37024 passes here, is not in the table and ends as null.
    if (id < 37000 || id > 39999)
        return nullptr;
    for (const tagMathSymbolRef& entry : SymbolIDRefArr()) {
        if (entry.wID == id)
            return &entry;
    }
    return nullptr;
}

// For a family name not in kFamilyNames the code is returned as it is, even in 0xF020-0xF0FF.
QChar MathSymbolUnicode(const QString& family, quint16 code)
{
    return unicodeOf(familyOf(family), code);
}

// The family must match too: 0x2264 counts in HvoSymbol, as does its code 0x00A3, but the same
// characters in an unlisted family do not. The 0xF020-0xF0FF aliases are not folded here, so
// 0xF0A3 is not recognised.
bool IsMathSymbol(const QChar& character, const QString& family)
{
    const QVector<tagMathSymbolRef>& table = SymbolIDRefArr();
    return std::any_of(table.begin(), table.end(), [&](const tagMathSymbolRef& entry) {
        return entry.strFamily == family
               && (entry.wCode == character.unicode() || entry.chUnicode == character);
    });
}
