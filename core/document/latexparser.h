#ifndef LATEXPARSER_H
#define LATEXPARSER_H

// The LaTeX subset pasted as formula input: fractions, square roots,
// super- and subscripts and a left-brace block, turned into the input a
// user would give (an object by class id, typed characters, keys).

#include <QtCore/QString>

class DXLaTexSink
{
public:
    virtual ~DXLaTexSink() = default;
    virtual void insertObject(int classId) = 0;
    virtual void typeChar(QChar c) = 0;
    virtual void pressKey(int key) = 0;
};

// Class ids of the formula objects the subset makes: the formula tools'
// square root (radicand only) and n-th root (radicand, then index).
enum DXLaTexClass {
    kLaTexFraction = 1001,
    kLaTexSquareRoot = 1101,
    kLaTexRootWithIndex = 1100,
    kLaTexBrace = 1217,
    kLaTexSuperscript = 1314,
    kLaTexSubscript = 1315
};

// One argument at the start of text: a bracketed group (its content, the
// brackets counted in consumed), else the first character; "" with
// consumed 0 for an empty text or a group that never closes.
QString DXLaTexValue(const QString& text, const QString& open, const QString& close, int& consumed);

// Converts normalised text (no white space, every backslash turned into
// "/") into events; nesting deeper than the sink can take is typed plainly.
void DXParseLaTex(const QString& text, DXLaTexSink& sink);

#endif // LATEXPARSER_H
