/*
 * Stands in for the object that carries out a form's commands and turns the calls it receives into
 * text, so that a test can compare them with a list of expected strings. The overrides convert
 * their arguments to text and pass them with a name to one private helper, which appends a line to
 * a public list. Nothing is passed on to a document, so a recorded command has no effect there.
 * The list keeps the order of the calls and is not cleared here; a fresh record needs a fresh
 * object.
 */
#ifndef RECORDINGCALLS_H
#define RECORDINGCALLS_H

#include "windows/formcommands.h"

#include <QStringList>

// Writes every call a command slot makes as text, "OnFont(1,HvoSimSun,10.5,4278190080)".
class RecordingCalls : public CFormRootCalls
{
public:
    QStringList calls;

    void OnDrawObject(unsigned int id) override { add("OnDrawObject", {QString::number(id)}); }
    void OnDrawObjectArrayRectFill() override { add("OnDrawObjectArrayRectFill"); }
    void OnDrawObjectArrayLine() override { add("OnDrawObjectArrayLine"); }
    void OnDrawObjectArrayRect() override { add("OnDrawObjectArrayRect"); }
    void OnDrawObjectArrayCircle() override { add("OnDrawObjectArrayCircle"); }
    void OnDrawObjectArrayBeyondLine() override { add("OnDrawObjectArrayBeyondLine"); }
    void AutoAddPinyin() override { add("AutoAddPinyin"); }
    void AutoConvPinyin() override { add("AutoConvPinyin"); }
    void InsertMathSymbol(unsigned int id) override { add("InsertMathSymbol", {QString::number(id)}); }
    void TableInsertTable() override { add("TableInsertTable"); }
    void InsertDiskResource(int kind) override { add("InsertDiskResource", {QString::number(kind)}); }
    void OnFont(int kind, const QString& family, double size, unsigned int colour) override
    {
        // QString::number gives a double at most six significant digits, so 10.5 stays "10.5" and
        // 1000000 becomes "1e+06". The colour is written as an unsigned decimal: opaque black,
        // 0xff000000, reads 4278190080.
        add("OnFont", {QString::number(kind), family, QString::number(size), QString::number(colour)});
    }
    void OnPara(int align) override { add("OnPara", {QString::number(align)}); }
    void ChangeCurrentPara(int number) override { add("ChangeCurrentPara", {QString::number(number)}); }
    void OnMoveObject() override { add("OnMoveObject"); }
    void OnMoveObjectHorz() override { add("OnMoveObjectHorz"); }
    void OnMoveObjectVert() override { add("OnMoveObjectVert"); }
    void OnMousePickPointOrLine() override { add("OnMousePickPointOrLine"); }
    void DrawobjectRectSelect() override { add("DrawobjectRectSelect"); }
    void OnSelectPlusMode() override { add("OnSelectPlusMode"); }
    void OnSelectMinusMode() override { add("OnSelectMinusMode"); }
    void OptionKeyPointMode(int n) override { add("OptionKeyPointMode", {QString::number(n)}); }
    void OptionHotJoinMode(int n) override { add("OptionHotJoinMode", {QString::number(n)}); }
    void OptionInsertObjectContinue(int n) override { add("OptionInsertObjectContinue", {QString::number(n)}); }
    void OptionMathMode(int n) override { add("OptionMathMode", {QString::number(n)}); }
    void OnObjectProperty() override { add("OnObjectProperty"); }
    void OnObjectTextRalation() override { add("OnObjectTextRalation"); }
    void OnPropertyHyperlink() override { add("OnPropertyHyperlink"); }
    void OnDrawObjectRotate() override { add("OnDrawObjectRotate"); }
    void OnSelectAll() override { add("OnSelectAll"); }
    void OnCopy() override { add("OnCopy"); }
    void OnPaste() override { add("OnPaste"); }
    void OnCut() override { add("OnCut"); }
    void OnDelete() override { add("OnDelete"); }
    void OnEditFind() override { add("OnEditFind"); }
    void OnEditContinue(bool fromStart) override { add("OnEditContinue", {fromStart ? "true" : "false"}); }
    void OnUndo() override { add("OnUndo"); }
    void OnRedo() override { add("OnRedo"); }
    // Shares its name with the call that sets a font; the empty brackets tell them apart,
    // "OnFont()" here against "OnFont(1,...)" there.
    void OnFontDialog() override { add("OnFont"); }
    void OnParaDialog() override { add("OnPara"); }
    void ItemSignAndNumber() override { add("ItemSignAndNumber"); }
    void OnChemistryTransfer() override { add("OnChemistryTransfer"); }
    // The form's own actions are written with the prefix "form." and a name that differs from the
    // method's, so an expected list must say "form.OnSave()" and not "FormSave()".
    void FormUpdateDocAfterLoadData() override { add("form.updateDocAfterLoadData"); }
    void FormOpenDoc() override { add("form.openDoc"); }
    void FormCloseDoc() override { add("form.closeDoc"); }
    void FormSave() override { add("form.OnSave"); }
    void FormSavePic() override { add("form.OnSavePic"); }
    void FormOpen() override { add("form.OnOpen"); }

private:
    void add(const char* name, const QStringList& args = {})
    {
        // The + operators bind before <<, so one complete string is appended per call. An empty
        // argument list joins to nothing and leaves "OnCopy()". Commas inside an argument are not
        // escaped.
        calls << QLatin1String(name) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
};

#endif // RECORDINGCALLS_H
