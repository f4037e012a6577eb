/*
 * Turns formula text into sink events by recursive descent. At each position parse tries a
 * command, a brace block and a script; the first that matches inserts its object, fills the slots
 * through fill, which calls parse again one level deeper, and returns the number of characters it
 * used. Where none matches, the character is typed as it stands.
 */
#include "document/latexparser.h"

#include <QtCore/QStringList>
#include <QtCore/Qt>

namespace {

const QString kIntroducer = QStringLiteral("/");
const QString kBraceOpen = QStringLiteral("/left/{/begin{matrix}");
const QString kBraceClose = QStringLiteral("/end{matrix}/right.");
const QString kRowBreak = QStringLiteral("//");
// Nested groups deeper than this are typed as they stand.
constexpr int kMaxDepth = 64;

void parse(const QString& text, DXLaTexSink& sink, int depth);

// Enters one slot's content, then presses the key that leaves the slot, so slots must be filled in
// the order the keys visit them. "/frac{1}{2}" gives object 1001, "1", Right, "2", Right.
void fill(const QString& slot, DXLaTexSink& sink, int depth, int key = Qt::Key_Right)
{
    parse(slot, sink, depth + 1);
    sink.pressKey(key);
}

// A command after the introducer at i: "frac" or "sqrt"; the characters
// used, 0 when there is none.
int command(const QString& text, int i, DXLaTexSink& sink, int depth)
{
    const int n = text.size();
    // At least one character must follow the word, which also keeps the at(i + 5) below in range;
    // a bare "/frac" at the end is typed as text.
    if (text.mid(i, 1) != kIntroducer || i + 5 >= n)
        return 0;
    const QString word = text.mid(i + 1, 4);
    if (word == QLatin1String("frac")) {
        int a = 0, b = 0;
        const QString num = DXLaTexValue(text.mid(i + 5), QStringLiteral("{"), QStringLiteral("}"), a);
        const QString den = DXLaTexValue(text.mid(i + 5 + a), QStringLiteral("{"), QStringLiteral("}"), b);
        sink.insertObject(kLaTexFraction);
        fill(num, sink, depth);
        fill(den, sink, depth);
        return 5 + a + b;
    }
    if (word == QLatin1String("sqrt")) {
        int k = 0, m = 0;
        QString index;
        if (text.at(i + 5) == QLatin1Char('['))
            index = DXLaTexValue(text.mid(i + 5), QStringLiteral("["), QStringLiteral("]"), k);
        const QString radicand = DXLaTexValue(text.mid(i + 5 + k), QStringLiteral("{"), QStringLiteral("}"), m);
        // A root with an index takes the class with an index slot; a plain
        // square root gets no index at all.
        sink.insertObject(k > 0 ? kLaTexRootWithIndex : kLaTexSquareRoot);
        // The radicand is the first slot and the index the second, the reverse of the text:
        // "/sqrt[3]{x}" gives object 1100, "x", Right, "3", Right, and uses 5 + 3 + 3 = 11
        // characters.
        fill(radicand, sink, depth);
        if (k > 0)
            fill(index, sink, depth);
        return 5 + k + m;
    }
    return 0;
}

int brace(const QString& text, int i, DXLaTexSink& sink, int depth)
{
    if (i + kBraceOpen.size() >= text.size() || text.mid(i, kBraceOpen.size()) != kBraceOpen)
        return 0;
    const int start = i + kBraceOpen.size();
    const int close = text.indexOf(kBraceClose, start);
    // Without a closing part the block takes the rest of the text.
    const int bodyEnd = close >= 0 ? close : text.size();
    const QStringList rows = text.mid(start, bodyEnd - start).split(kRowBreak);
    sink.insertObject(kLaTexBrace);
    // Enter leads from one row to the next and Right leaves the last: "a//b" gives "a", Enter,
    // "b", Right.
    for (int r = 0; r < rows.size(); ++r)
        fill(rows.at(r), sink, depth, r + 1 < rows.size() ? Qt::Key_Enter : Qt::Key_Right);
    return (close >= 0 ? close + kBraceClose.size() : text.size()) - i;
}

int script(const QString& text, int i, DXLaTexSink& sink, int depth)
{
    if (i + 1 >= text.size())
        return 0;
    const QChar c = text.at(i);
    if (c != QLatin1Char('^') && c != QLatin1Char('_'))
        return 0;
    sink.insertObject(c == QLatin1Char('^') ? kLaTexSuperscript : kLaTexSubscript);
    int used = 0;
    const QString value = DXLaTexValue(text.mid(i + 1), QStringLiteral("{"), QStringLiteral("}"), used);
    fill(value, sink, depth);
    // At least 1 even when the group never closes, so parse moves on and types the group's text
    // after an empty script.
    return 1 + used;
}

void parse(const QString& text, DXLaTexSink& sink, int depth)
{
    const int n = text.size();
    int i = 0;
    while (i < n) {
        int used = 0;
        if (depth < kMaxDepth) {
            used = command(text, i, sink, depth);
            if (!used)
                used = brace(text, i, sink, depth);
            if (!used)
                used = script(text, i, sink, depth);
        }
        if (used > 0) {
            i += used;
            continue;
        }
        sink.typeChar(text.at(i));
        ++i;
    }
}

} // namespace

QString DXLaTexValue(const QString& text, const QString& open, const QString& close, int& consumed)
{
    consumed = 0;
    if (text.isEmpty())
        return QString();
    // An argument without brackets is a single character, so "/frac12" is one over two.
    if (!text.startsWith(open)) {
        consumed = 1;
        return text.left(1);
    }
    int level = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.mid(i, open.size()) == open) {
            ++level;
        } else if (text.mid(i, close.size()) == close) {
            // Only the bracket matching the first one ends the group: "{a{b}c}d" gives "a{b}c"
            // with 7 consumed.
            if (--level == 0) {
                consumed = i + close.size();
                return text.mid(open.size(), i - open.size());
            }
        }
    }
    return QString();
}

void DXParseLaTex(const QString& text, DXLaTexSink& sink)
{
    parse(text, sink, 0);
}
