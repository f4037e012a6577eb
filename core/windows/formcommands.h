#ifndef FORMCOMMANDS_H
#define FORMCOMMANDS_H

// The command slots of the editor form and the two command-string readers.
//
// A host's tool bars and toolbox buttons send strings such as
// "OnDrawObject+3700" or "OnFontsize+3+1+HvoSimSun+10.5". The readers resolve
// them only against the table in formcommands.cpp: slot name, parameter
// types and the call the slot makes. Nothing else of the form can be reached
// by a string, so no inherited member ("deleteLater") ever runs.
//
// This file and formcommands.cpp depend on QtCore alone, so the UI-core
// library's tests can compile them and check their strings against the table.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

// What the command slots call: the root area's operations and the form's own
// slots. The form forwards them to its current view; tests record them.
class CFormRootCalls
{
public:
    virtual ~CFormRootCalls() = default;

    // insertion and object arrays
    virtual void OnDrawObject(unsigned int id) = 0;
    virtual void OnDrawObjectArrayRectFill() = 0;
    virtual void OnDrawObjectArrayLine() = 0;
    virtual void OnDrawObjectArrayRect() = 0;
    virtual void OnDrawObjectArrayCircle() = 0;
    virtual void OnDrawObjectArrayBeyondLine() = 0;
    virtual void AutoAddPinyin() = 0;
    virtual void AutoConvPinyin() = 0;
    virtual void InsertMathSymbol(unsigned int id) = 0;
    virtual void TableInsertTable() = 0;
    virtual void InsertDiskResource(int kind) = 0;
    // font and paragraph
    virtual void OnFont(int kind, const QString& family, double size, unsigned int colour) = 0;
    virtual void OnPara(int align) = 0;
    virtual void ChangeCurrentPara(int number) = 0;
    // mouse modes and options
    virtual void OnMoveObject() = 0;
    virtual void OnMoveObjectHorz() = 0;
    virtual void OnMoveObjectVert() = 0;
    virtual void OnMousePickPointOrLine() = 0;
    virtual void DrawobjectRectSelect() = 0;
    virtual void OnSelectPlusMode() = 0;
    virtual void OnSelectMinusMode() = 0;
    virtual void OptionKeyPointMode(int n) = 0;
    virtual void OptionHotJoinMode(int n) = 0;
    virtual void OptionInsertObjectContinue(int n) = 0;
    virtual void OptionMathMode(int n) = 0;
    // objects
    virtual void OnObjectProperty() = 0;
    virtual void OnObjectTextRalation() = 0;
    virtual void OnPropertyHyperlink() = 0;
    virtual void OnDrawObjectRotate() = 0;
    // editing
    virtual void OnSelectAll() = 0;
    virtual void OnCopy() = 0;
    virtual void OnPaste() = 0;
    virtual void OnCut() = 0;
    virtual void OnDelete() = 0;
    virtual void OnEditFind() = 0;
    virtual void OnEditContinue(bool fromStart) = 0;
    virtual void OnUndo() = 0;
    virtual void OnRedo() = 0;
    // dialogs
    virtual void OnFontDialog() = 0;
    virtual void OnParaDialog() = 0;
    virtual void ItemSignAndNumber() = 0;
    virtual void OnChemistryTransfer() = 0;
    // the form's own slots that a tool-bar string may name
    virtual void FormUpdateDocAfterLoadData() = 0;
    virtual void FormOpenDoc() = 0;
    virtual void FormCloseDoc() = 0;
    virtual void FormSave() = 0;
    virtual void FormSavePic() = 0;
    virtual void FormOpen() = 0;
};

// Parameter lists a slot can have.
enum class FormParams : unsigned char {
    None,
    Uint,            // toolbox form: "name+id"
    Int,             // "name+1+int"
    IntString,       // "name+2+int+text"
    IntStringReal,   // "name+3+int+text+number"
};

struct FormCommandArgs
{
    unsigned int id = 0;
    int number = 0;
    QString text;
    double real = 0.0;
};

struct FormCommandRow
{
    const char* name;
    FormParams params;
    // The toolbox form names this slot with an id it does not pass on.
    bool toolboxWithoutId;
    // The form's own slots run with or without a view; command slots need one.
    bool formSlot;
    void (*run)(CFormRootCalls& calls, const FormCommandArgs& args);
};

struct FormCommand
{
    const FormCommandRow* row = nullptr;
    FormCommandArgs args;
};

namespace FormCommands {

// Every slot a command string can name, in the order of the form's slots.
const QVector<FormCommandRow>& table();
// Row of that exact (case-sensitive) slot name, null for none.
const FormCommandRow* find(const QString& name);
// "OnFontsize(int,QString,double)"
QString signature(const FormCommandRow& row);
// Number of parts a tool-bar string reads after its count.
int argumentCount(FormParams params);

// The toolbox form, exactly "name+id". False (and a debug line) for a
// string that names no slot taking that form.
bool parseToolbox(const QString& command, FormCommand* out);
// The tool-bar form, "name+count+args...", with exactly count arguments and
// at least as many as the slot reads. False for anything else.
bool parseToolBar(const QString& command, FormCommand* out);

void run(const FormCommand& command, CFormRootCalls& calls);

} // namespace FormCommands

#endif // FORMCOMMANDS_H
