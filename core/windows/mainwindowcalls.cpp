/*
 * Expands the operation list into a table of names, argument kinds and functions, which
 * DXRunRootCall uses to act on a root and toString uses to print a call.
 */
#include "windows/mainwindowcalls.h"

#include "document/dratypesetarea.h"

namespace {

enum ArgumentKind { None, Int, Bool, Char, Font };

struct CallRow
{
    const char* name;
    ArgumentKind kind;
    void (*run)(CDXDraTypesetArea* r, const DXRootCall& c);
};

void fontChange(CDXDraTypesetArea* r, const DXRootCall& c)
{
    QString family = c.text; // the root takes the family by reference
    r->OnFont(c.number, family, c.real, c.colour);
}

// The root has no such operation yet: the command does nothing.
void pending(CDXDraTypesetArea*) {}

// Expanded from the same list as DXRootCall::Op, so an operation's value is its index here;
// reordering one without the other would run the wrong call.
const CallRow kCalls[] = {
#define DX_ROOT_CALL_ROW(name, kind, call) \
    {#name, kind, [](CDXDraTypesetArea* r, const DXRootCall& c) { (void)r; (void)c; call; }},
    DX_MAINWINDOW_ROOT_CALLS(DX_ROOT_CALL_ROW)
#undef DX_ROOT_CALL_ROW
};

} // namespace

QString DXRootCall::toString() const
{
    const CallRow& row = kCalls[op];
    QString arguments;
    switch (row.kind) {
    case None: break;
    case Int: arguments = QString::number(number); break;
    // Any non-zero number counts as true, as it does in the calls themselves.
    case Bool: arguments = number ? QStringLiteral("true") : QStringLiteral("false"); break;
    case Char: arguments = QChar(ushort(number)); break;
    case Font:
        arguments = QStringLiteral("%1,%2,%3,%4").arg(number).arg(text).arg(real).arg(colour);
        break;
    }
    return QLatin1String(row.name) + QLatin1Char('(') + arguments + QLatin1Char(')');
}

void DXRunRootCall(CDXDraTypesetArea* root, const DXRootCall& call)
{
    if (!root)
        return;
    // A command sees the body's lines all placed.
    root->SettleLinePlaces();
    // The index is unchecked, so op must be one of the listed operations.
    kCalls[call.op].run(root, call);
}
