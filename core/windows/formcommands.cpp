/*
 * Turns a command string, split at each plus sign, into a table row with typed arguments, and runs
 * that row's call on a CFormRootCalls object. Both readers look the name up in one constant table,
 * check the rest of the string against the row's parameter list and fill a local result. They copy
 * it to the caller only once every check has passed, so a refused string leaves the caller's
 * object unchanged. Parsing makes no call on the form; that happens when the result is handed to
 * run.
 */
#include "windows/formcommands.h"

#include "foundation/fontdescr.h"

#include <QtCore/QLoggingCategory>

#include <cmath>

// With QtInfoMsg as the threshold, debug output of this category is off by default, so the lines
// written by ignore appear only when a logging rule enables it.
Q_LOGGING_CATEGORY(lcFormCommands, "dravix.form.commands", QtInfoMsg)

namespace {

using C = CFormRootCalls;
using A = FormCommandArgs;

// The tool bars pass colours they do not set as opaque black.
constexpr unsigned int kFontColour = 0xff000000u;

// An IntString slot carries no size, so 0.0 goes in its place.
void fontChange(C& c, const A& a) { c.OnFont(a.number, a.text, 0.0, kFontColour); }
// The number in the string decides the alignment, not the slot's name: "OnLeftAlign+1+2" and
// "OnRightAlign+1+2" both end in OnPara(2).
void alignment(C& c, const A& a) { c.OnPara(a.number); }

// "DrawObjectArray+9250" ends in OnDrawObjectArrayRect. An id outside the cases still parses but
// makes no call here, and so does an unreadable one, which arrives as 0.
void objectArray(C& c, const A& a)
{
    switch (a.id) {
    case 9248: c.OnDrawObjectArrayRectFill(); break;
    case 9249: c.OnDrawObjectArrayLine(); break;
    case 9250: c.OnDrawObjectArrayRect(); break;
    case 9251: c.OnDrawObjectArrayCircle(); break;
    case 9252: c.OnDrawObjectArrayBeyondLine(); break;
    default: break;
    }
}

// The body is pasted into a lambda without captures, which is what lets it convert to the row's
// plain function pointer; it may use only c, a and names visible at file scope. Both flags are set
// to false, so a row that needs either one is written out in full.
#define CMD(name, params, body) {name, FormParams::params, false, false, [](C& c, const A& a) { (void)a; body; }}

// Rows are filled by position, in the field order of FormCommandRow. Parsed commands keep pointers
// into this vector, so it must stay constant after it is built. It is built during static
// initialisation, so static initialisers in other source files must not count on it.
const QVector<FormCommandRow> s_table = {
    // toolbox slots
    CMD("OnDrawObject", Uint, c.OnDrawObject(a.id)),
    CMD("DrawObjectArray", Uint, objectArray(c, a)),
    CMD("AutoAddPinyin", Uint, c.AutoAddPinyin()),
    CMD("AutoConvPinyin", Uint, c.AutoConvPinyin()),
    CMD("InsertMathSymbol", Uint, c.InsertMathSymbol(a.id)),
    // font and paragraph
    CMD("OnFontsize", IntStringReal, c.OnFont(a.number, a.text, a.real, kFontColour)),
    CMD("OnFontname", IntString, fontChange(c, a)),
    CMD("OnFontBold", IntString, fontChange(c, a)),
    CMD("OnFontItaitc", IntString, fontChange(c, a)),
    CMD("OnFontUnderline", IntString, fontChange(c, a)),
    CMD("OnLeftAlign", Int, alignment(c, a)),
    CMD("OnCenterAlign", Int, alignment(c, a)),
    CMD("OnRightAlign", Int, alignment(c, a)),
    CMD("OnJustifyAlign", Int, alignment(c, a)),
    CMD("OnParaStyle", Int, c.ChangeCurrentPara(a.number)),
    // mouse modes and options
    CMD("OnMoveDrawObject", None, c.OnMoveObject()),
    CMD("OnMoveDrawObjectHorz", None, c.OnMoveObjectHorz()),
    CMD("OnMoveDrawObjectVert", None, c.OnMoveObjectVert()),
    CMD("OnSelectPickPointOrLine", None, c.OnMousePickPointOrLine()),
    CMD("OnDrawobjectRectSelect", None, c.DrawobjectRectSelect()),
    CMD("OnSelectPlusMode", None, c.OnSelectPlusMode()),
    CMD("OnSelectMinusMode", None, c.OnSelectMinusMode()),
    CMD("OnDrawobjectKeyPoint", None, c.OptionKeyPointMode(-1)),
    CMD("OnDrawobjectJoinPoint", None, c.OptionHotJoinMode(-1)),
    CMD("OnDrawobjectContinue", None, c.OptionInsertObjectContinue(-1)),
    // insertion
    CMD("OnInsertGraphTextBox", None, c.OnDrawObject(997)),
    CMD("OnInsertGraphBox", None, c.OnDrawObject(990)),
    CMD("OnInsertTextBox", None, c.OnDrawObject(989)),
    CMD("OnInsertTextBoxVert", None, c.OnDrawObject(987)),
    CMD("OnInsertPicture", None, c.OnDrawObject(994)),
    CMD("OnInsertChart", None, c.OnDrawObject(995)),
    CMD("OnDrawobjectGeometryLabel", None, c.OnDrawObject(998)),
    CMD("OnTableInsertTable", None, c.TableInsertTable()),
    CMD("OnInsertDiskResource", None, c.InsertDiskResource(-1)),
    // objects
    CMD("OnObjectProperty", None, c.OnObjectProperty()),
    CMD("OnObjectTextRalation", None, c.OnObjectTextRalation()),
    CMD("OnPropertyHyperlink", None, c.OnPropertyHyperlink()),
    CMD("OnDrawobjectRotate", None, c.OnDrawObjectRotate()),
    // editing
    CMD("OnSelectAll", None, c.OnSelectAll()),
    CMD("OnCopy", None, c.OnCopy()),
    CMD("OnPaste", None, c.OnPaste()),
    CMD("OnCut", None, c.OnCut()),
    CMD("OnDelete", None, c.OnDelete()),
    CMD("OnFind", None, c.OnEditFind()),
    CMD("OnFindGoTo", None, c.OnEditContinue(true)),
    CMD("OnUndo", None, c.OnUndo()),
    CMD("OnRedo", None, c.OnRedo()),
    CMD("OnMathMode", None, c.OptionMathMode(-1)),
    // dialogs
    CMD("OnTypesetFont", None, c.OnFontDialog()),
    CMD("OnTypesetParagraph", None, c.OnParaDialog()),
    CMD("OnTypesetBulletsAndNumber", None, c.ItemSignAndNumber()),
    {"OnChemistryTransfer", FormParams::None, true, false, [](C& c, const A&) { c.OnChemistryTransfer(); }},
    // the form's own slots without parameters
    {"updateDocAfterLoadData", FormParams::None, false, true, [](C& c, const A&) { c.FormUpdateDocAfterLoadData(); }},
    {"openDoc", FormParams::None, false, true, [](C& c, const A&) { c.FormOpenDoc(); }},
    {"closeDoc", FormParams::None, false, true, [](C& c, const A&) { c.FormCloseDoc(); }},
    {"OnSave", FormParams::None, false, true, [](C& c, const A&) { c.FormSave(); }},
    {"OnSavePic", FormParams::None, false, true, [](C& c, const A&) { c.FormSavePic(); }},
    {"OnOpen", FormParams::None, false, true, [](C& c, const A&) { c.FormOpen(); }},
};

#undef CMD

// Text that is not a plain decimal number, is negative or exceeds 32 bits gives 0: "abc", "-5" and
// "4294967296" all do.
unsigned int readUint(const QString& text)
{
    bool ok = false;
    const unsigned int v = text.toUInt(&ok, 10);
    return ok ? v : 0u;
}

// The optional flag tells a real "0" from text that could not be read. The argument count needs
// that distinction; an ordinary argument does without it and takes 0.
int readInt(const QString& text, bool* read = nullptr)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (read)
        *read = ok;
    return ok ? v : 0;
}

// Infinite or undefined sizes would reach the font code; they read as 0
// like any other text that is not a number.
double readReal(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Returns false every time, so a reader can log the reason and refuse the string in one return
// statement.
bool ignore(const QString& command, const char* why)
{
    qCDebug(lcFormCommands) << "command ignored:" << command << why;
    return false;
}

} // namespace

namespace FormCommands {

const QVector<FormCommandRow>& table() { return s_table; }

// The row returned belongs to the table, so callers keep the pointer without freeing it.
const FormCommandRow* find(const QString& name)
{
    for (const FormCommandRow& row : s_table) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

// parseToolBar relies on these numbers before it indexes the parts: a result of 3 guarantees that
// positions 2, 3 and 4 exist.
int argumentCount(FormParams params)
{
    switch (params) {
    case FormParams::None: return 0;
    case FormParams::Uint: return 1;
    case FormParams::Int: return 1;
    case FormParams::IntString: return 2;
    case FormParams::IntStringReal: return 3;
    }
    return 0;
}

QString signature(const FormCommandRow& row)
{
    // Indexed by the enumerator's value, so the order must follow FormParams. OnFontBold has
    // IntString, value 3, which gives "OnFontBold(int,QString)".
    static const char* const lists[] = {"", "uint", "int", "int,QString", "int,QString,double"};
    return QLatin1String(row.name) + QLatin1Char('(') + QLatin1String(lists[int(row.params)])
           + QLatin1Char(')');
}

bool parseToolbox(const QString& command, FormCommand* out)
{
    // Empty parts are kept, so "OnDrawObject+" still has two parts and its id reads as 0.
    const QStringList parts = command.split(QLatin1Char('+'));
    if (parts.size() != 2)
        return ignore(command, "needs a name and an id");
    const FormCommandRow* row = find(parts.at(0));
    if (!row)
        return ignore(command, "names no command slot");
    FormCommand result;
    result.row = row;
    // A row with this flag skips the id altogether: "OnChemistryTransfer+12" is accepted and
    // args.id stays 0. Other rows must take a Uint, so "OnCopy+1" is refused.
    if (!row->toolboxWithoutId) {
        if (row->params != FormParams::Uint)
            return ignore(command, "slot takes no id");
        result.args.id = readUint(parts.at(1));
    }
    // A null out is allowed and only tests whether the string is acceptable.
    if (out)
        *out = result;
    return true;
}

// "OnFontsize+3+1+HvoSimSun+10.5" has five parts and count 3, and 5 equals 3 + 2, so number
// becomes 1, text the family and real 10.5.
bool parseToolBar(const QString& command, FormCommand* out)
{
    const QStringList parts = command.split(QLatin1Char('+'));
    if (parts.size() < 2)
        return ignore(command, "needs a name and a count");
    // The count says how the string is built: one that cannot be read (not
    // a number, or past what a count can be) says nothing about it.
    bool countRead = false;
    // Held in 64 bits so that adding 2 below cannot overflow, even for a count of 2147483647.
    const qint64 count = readInt(parts.at(1), &countRead);
    if (!countRead)
        return ignore(command, "count is not a number");
    // This also refuses negative counts, because at least two parts exist by now. A plus sign
    // inside the text adds a part and must be counted too.
    if (qint64(parts.size()) != count + 2)
        return ignore(command, "count does not match its arguments");
    const FormCommandRow* row = find(parts.at(0));
    if (!row)
        return ignore(command, "names no command slot");
    FormCommand result;
    result.row = row;
    if (count == 0) {
        if (row->params != FormParams::None)
            return ignore(command, "slot needs arguments");
    } else {
        // The toolbox's id slots have no tool-bar form.
        if (row->params == FormParams::None || row->params == FormParams::Uint)
            return ignore(command, "slot takes no tool-bar arguments");
        // Surplus arguments pass: "OnLeftAlign+2+1+x" runs with number 1 and the last part is not
        // read.
        if (count < argumentCount(row->params))
            return ignore(command, "fewer arguments than the slot reads");
        // Unlike the count, an unreadable number does not refuse the string; it becomes 0.
        result.args.number = readInt(parts.at(2));
        if (row->params != FormParams::Int)
            result.args.text = parts.at(3);
        if (row->params == FormParams::IntStringReal) {
            result.args.real = readReal(parts.at(4));
            // A size no font can take makes the string as malformed as a
            // wrong count; one that is not a number reads as 0, no size.
            if (result.args.real != 0.0 && !DXIsFontPoints(result.args.real))
                return ignore(command, "font size out of range");
        }
    }
    if (out)
        *out = result;
    return true;
}

// A default-constructed command has no row and does nothing. formSlot is not consulted here, so
// whether a view is needed must be settled by the caller.
void run(const FormCommand& command, CFormRootCalls& calls)
{
    if (command.row && command.row->run)
        command.row->run(calls, command.args);
}

} // namespace FormCommands
