/*
 * Describes each operation on a root once, in a macro list, and derives from it both the operation
 * codes here and the table that runs and prints them. A caller builds a DXRootCall from a code and
 * an integer, adds the font fields if the operation is OnFont, and passes it on with a root. The
 * call is plain data that holds no root, so it can be stored, compared as text or run later. A new
 * operation needs just one new row in the list, since code, name and function all come from that
 * row.
 */
#ifndef MAINWINDOWCALLS_H
#define MAINWINDOWCALLS_H

// What the main window's command slots, keys and tool bars ask of the
// current document's root: one operation with its arguments. The window
// runs the call on the root; a test can take the calls instead and read
// each one as text.

#include <QtCore/QString>

// A forward declaration is enough because the calls in the list are only text until a macro
// expands them. The enumeration below drops that column. A source file that does expand it needs
// the full class, and also the argument kinds and the helpers fontChange and pending, which the
// rows name but this header does not declare.
class CDXDraTypesetArea;

// X(name, argument kind, call on the root r with the call c)
#define DX_MAINWINDOW_ROOT_CALLS(X)                                                            \
    X(OnUndo, None, r->OnUndo())                                                               \
    X(OnRedo, None, r->OnRedo())                                                               \
    X(OnCopy, None, r->OnCopy())                                                               \
    X(OnCut, None, r->OnCut())                                                                 \
    X(OnPaste, None, r->OnPaste())                                                             \
    X(OnDelete, None, r->OnDelete())                                                           \
    X(OnSelectAll, None, r->OnSelectAll())                                                     \
    X(OnEditCopyRectPicture, None, r->OnEditCopyRectPicture())                                 \
    X(OnEditFind, None, r->OnEditFind())                                                       \
    X(OnEditContinue, Bool, r->OnEditContinue(c.number != 0))                                  \
    X(ViewParaMark, Int, r->ViewParaMark(c.number))                                            \
    X(ViewRulerHorz, Int, r->ViewRulerHorz(c.number))                                          \
    X(ViewRulerVert, Int, r->ViewRulerVert(c.number))                                          \
    X(OnZoom, None, r->OnZoom())                                                               \
    X(OnToolbarZoom, Int, r->OnToolbarZoom(c.number))                                          \
    X(OnFontDialog, None, r->OnFont())                                                         \
    X(OnFont, Font, fontChange(r, c))                                                          \
    X(OnParaDialog, None, r->OnPara())                                                         \
    X(OnPara, Int, r->OnPara(c.number))                                                        \
    X(ChangeCurrentPara, Int, r->ChangeCurrentPara(c.number))                                  \
    X(ItemSignAndNumber, None, r->ItemSignAndNumber())                                         \
    X(MultiLevelNumber, None, r->MultiLevelNumber())                                           \
    X(InsertContent, Bool, r->InsertContent(c.number != 0))                                    \
    X(ColumnTypeset, None, r->ColumnTypeset())                                                 \
    X(InsertSeparator, None, r->InsertSeparator())                                             \
    X(InsertPageNumber, None, r->InsertPageNumber())                                           \
    X(OnDrawObject, Int, r->OnDrawObject(unsigned(c.number)))                                  \
    X(InsertMathSymbol, Int, r->InsertMathSymbol(unsigned(c.number)))                          \
    X(OptionMathMode, Int, r->OptionMathMode(c.number))                                        \
    X(OptionKeyPointMode, Int, r->OptionKeyPointMode(c.number))                                \
    X(OptionHotJoinMode, Int, r->OptionHotJoinMode(c.number))                                  \
    X(OptionInsertObjectContinue, Int, r->OptionInsertObjectContinue(c.number))                \
    X(OnObjectProperty, None, r->OnObjectProperty())                                           \
    X(OnObjectTextRalation, None, r->OnObjectTextRalation())                                   \
    X(OnPropertyHyperlink, None, r->OnPropertyHyperlink())                                     \
    X(OnDrawObjectRotate, None, r->OnDrawObjectRotate())                                       \
    X(OnDrawObjectGroup, None, r->OnDrawObjectGroup())                                         \
    X(OnDrawObjectGroupCancel, None, r->OnDrawObjectGroupCancel())                             \
    X(ObjectOrder, Int, r->ObjectOrder(c.number))                                              \
    X(ChangeObjectTextRalation, Int, r->ChangeObjectTextRalation(quint8(c.number)))            \
    X(OnDrawObjectAlignLeft, None, r->OnDrawObjectAlignLeft())                                 \
    X(OnDrawObjectAlignCenter, None, r->OnDrawObjectAlignCenter())                             \
    X(OnDrawObjectAlignRight, None, r->OnDrawObjectAlignRight())                               \
    X(OnDrawObjectAlignTop, None, r->OnDrawObjectAlignTop())                                   \
    X(OnDrawObjectAlignMiddle, None, r->OnDrawObjectAlignMiddle())                             \
    X(OnDrawObjectAlignBottom, None, r->OnDrawObjectAlignBottom())                             \
    X(OnDrawObjectAverageHorz, None, r->OnDrawObjectAverageHorz())                             \
    X(OnDrawObjectAverageVert, None, r->OnDrawObjectAverageVert())                             \
    X(ImageRotateFlip, Int, r->ImageRotateFlip(c.number))                                      \
    X(OnDrawObjectSaveAsPicture, None, r->OnDrawObjectSaveAsPicture())                         \
    X(SaveAsDrawObjectGroup, None, r->SaveAsDrawObjectGroup())                                 \
    X(InsertFileObject, None, r->InsertFileObject())                                           \
    X(InsertDiskResource, Int, r->InsertDiskResource(c.number))                                \
    X(HotPointMove, None, r->HotPointMove())                                                   \
    X(OnOptionDrawObject, None, r->OnOptionDrawObject())                                       \
    X(OnMoveObject, None, r->OnMoveObject())                                                   \
    X(OnMoveObjectHorz, None, r->OnMoveObjectHorz())                                           \
    X(OnMoveObjectVert, None, r->OnMoveObjectVert())                                           \
    X(OnMousePickPointOrLine, None, r->OnMousePickPointOrLine())                               \
    X(DrawobjectRectSelect, None, r->DrawobjectRectSelect())                                   \
    X(OnSelectPlusMode, None, r->OnSelectPlusMode())                                           \
    X(OnSelectMinusMode, None, r->OnSelectMinusMode())                                         \
    X(TableInsertTable, None, r->TableInsertTable())                                           \
    X(TableBiasHead, None, r->TableBiasHead())                                                 \
    X(TableCellProperty, None, r->TableCellProperty())                                         \
    X(TableInsertRow, Bool, r->TableInsertRow(c.number != 0))                                  \
    X(TableInsertCol, Bool, r->TableInsertCol(c.number != 0))                                  \
    X(TableDeleteRow, None, r->TableDeleteRow())                                               \
    X(TableDeleteCol, None, r->TableDeleteCol())                                               \
    X(TableMergeCell, None, r->TableMergeCell())                                               \
    X(TableSplitCell, None, r->TableSplitCell())                                               \
    X(OnDrawObjectArrayRectFill, None, r->OnDrawObjectArrayRectFill())                         \
    X(OnDrawObjectArrayLine, None, r->OnDrawObjectArrayLine())                                 \
    X(OnDrawObjectArrayRect, None, r->OnDrawObjectArrayRect())                                 \
    X(OnDrawObjectArrayCircle, None, r->OnDrawObjectArrayCircle())                             \
    X(OnDrawObjectArrayBeyondLine, None, r->OnDrawObjectArrayBeyondLine())                     \
    X(AutoAddPinyin, None, r->AutoAddPinyin())                                                 \
    X(AutoConvPinyin, None, r->AutoConvPinyin())                                               \
    X(OnChemistryTransfer, None, r->OnChemistryTransfer())                                     \
    X(OnPageSetup, None, r->OnPageSetup())                                                     \
    X(SlideSwitchPage, None, r->SlideSwitchPage())                                             \
    X(OnFilePrintPreview, None, pending(r))                                                    \
    X(phicsWorldStart, None, r->phicsWorldStart())                                             \
    X(phicsWorldEnd, None, r->phicsWorldEnd())                                                 \
    X(phicsWorldArtilleryFire, None, r->phicsWorldArtilleryFire())                             \
    X(OnKey, Int, r->OnKey(c.number))                                                          \
    X(OnChar, Char, r->OnChar(QChar(ushort(c.number))))

// One call as a value: which operation, and the arguments it may need. Which fields count depends
// on the argument kind in the operation's row. None reads none of them, Int, Bool and Char read
// number, and Font reads all four. Fields an operation does not use are ignored both when it runs
// and when it is printed, so OnUndo with number 5 still reads "OnUndo()".
struct DXRootCall
{
    // Values start at 0 and follow the order of the list without gaps: OnUndo is 0, OnRedo 1,
    // OnCopy 2. They serve as table indices, so no enumerator may be given a value of its own.
    // Inserting a row shifts the later values, so a number stored outside the program would not
    // keep its meaning.
    enum Op {
// Keeps the name and discards the kind and the call. Names must be unique within the list, as a
// repeated enumerator does not compile. Overloads of one root method therefore need separate
// names: OnFontDialog runs OnFont() without arguments, while OnFont runs the one that takes a
// family, size and colour.
#define DX_ROOT_CALL_ENUM(name, kind, call) name,
        // The enumerators land in the scope of DXRootCall, so code outside writes
        // DXRootCall::OnCopy, and names such as OnFont do not clash with functions declared
        // elsewhere.
        DX_MAINWINDOW_ROOT_CALLS(DX_ROOT_CALL_ENUM)
#undef DX_ROOT_CALL_ENUM
    };

    // Explicit, so a bare operation code does not turn into a call unnoticed. The number may be
    // left out for operations without arguments; for a Bool operation pass 1 or 0, as in
    // DXRootCall(DXRootCall::TableInsertRow, 1). The font fields keep their defaults and are set
    // afterwards.
    explicit DXRootCall(Op which, int n = 0) : op(which), number(n) {}

    // Has no default, as the constructor always demands one. It is used as an index without a
    // range check, so an integer cast to Op must lie within the list.
    Op op;
    // The rows convert it to what the root expects. Bool rows test it against 0, so 2 is also
    // true. OnDrawObject and InsertMathSymbol cast it to unsigned, so -1 becomes 4294967295.
    // ChangeObjectTextRalation keeps the low 8 bits, so 257 arrives as 1. OnChar keeps the low 16
    // bits as one UTF-16 unit, so 65 is "A" and a character beyond that range does not fit in one
    // call.
    int number = 0;      // the integer, bool, key code or character of the call
    // Copied into a local string before the call, so whatever the root does to its reference, this
    // field stays as it was.
    QString text;        // OnFont: the family
    // Stays 0.0 unless the caller sets it, and is passed to the root unchecked.
    double real = 0.0;   // OnFont: the point size
    // The top byte is the alpha, so the default is opaque black. toString prints the value in
    // decimal, which is why 0xff000000 shows as 4278190080.
    unsigned int colour = 0xff000000u; // OnFont: the colour

    // "ObjectOrder(3)", "TableInsertRow(true)", "OnFont(1,HvoSimSun,10.5,4278190080)".
    QString toString() const;
};

// Runs the call on the root.
void DXRunRootCall(CDXDraTypesetArea* root, const DXRootCall& call);

#endif // MAINWINDOWCALLS_H
