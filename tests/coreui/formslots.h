#ifndef FORMSLOTS_H
#define FORMSLOTS_H

#include <QString>
#include <QStringList>

// The command slots of the editor form, as the command readers invoke them.
// The form lives in the other library, so the tests keep its slot list here.
namespace FormSlots {

inline const QStringList& signatures()
{
    static const QStringList s_list = {
        // toolbox slots
        "OnDrawObject(uint)", "DrawObjectArray(uint)", "AutoAddPinyin(uint)",
        "AutoConvPinyin(uint)", "InsertMathSymbol(uint)",
        // font and paragraph
        "OnFontsize(int,QString,double)", "OnFontname(int,QString)", "OnFontBold(int,QString)",
        "OnFontItaitc(int,QString)", "OnFontUnderline(int,QString)", "OnLeftAlign(int)",
        "OnCenterAlign(int)", "OnRightAlign(int)", "OnJustifyAlign(int)", "OnParaStyle(int)",
        // mouse modes and options
        "OnMoveDrawObject()", "OnMoveDrawObjectHorz()", "OnMoveDrawObjectVert()",
        "OnSelectPickPointOrLine()", "OnDrawobjectRectSelect()", "OnSelectPlusMode()",
        "OnSelectMinusMode()", "OnDrawobjectKeyPoint()", "OnDrawobjectJoinPoint()",
        "OnDrawobjectContinue()",
        // insertion
        "OnInsertGraphTextBox()", "OnInsertGraphBox()", "OnInsertTextBox()",
        "OnInsertTextBoxVert()", "OnInsertPicture()", "OnInsertChart()",
        "OnDrawobjectGeometryLabel()", "OnTableInsertTable()", "OnInsertDiskResource()",
        // objects
        "OnObjectProperty()", "OnObjectTextRalation()", "OnPropertyHyperlink()",
        "OnDrawobjectRotate()",
        // editing
        "OnSelectAll()", "OnCopy()", "OnPaste()", "OnCut()", "OnDelete()", "OnFind()",
        "OnFindGoTo()", "OnUndo()", "OnRedo()", "OnMathMode()",
        // dialogs
        "OnTypesetFont()", "OnTypesetParagraph()", "OnTypesetBulletsAndNumber()",
        "OnChemistryTransfer()",
    };
    return s_list;
}

inline bool has(const QString& signature)
{
    return signatures().contains(signature);
}

// The slot a tool-bar command string ("name+count+args") reaches, as the
// form's reader resolves it; empty when the reader would run nothing.
inline QString toolBarTarget(const QString& command)
{
    const QStringList parts = command.split(QLatin1Char('+'));
    if (parts.size() < 2)
        return QString();
    const int count = parts.at(1).toInt();
    if (parts.size() != count + 2)
        return QString();
    const QString& name = parts.at(0);
    QString params;
    if (count == 0)
        params = QString();
    else if (QStringList{"OnLeftAlign", "OnCenterAlign", "OnRightAlign", "OnJustifyAlign",
                         "OnParaStyle"}.contains(name))
        params = QStringLiteral("int");
    else if (QStringList{"OnFontname", "OnFontBold", "OnFontItaitc", "OnFontUnderline"}.contains(name)
             && count >= 2)
        params = QStringLiteral("int,QString");
    else if (name == QLatin1String("OnFontsize") && count >= 3)
        params = QStringLiteral("int,QString,double");
    else
        return QString();
    const QString signature = name + QLatin1Char('(') + params + QLatin1Char(')');
    return has(signature) ? signature : QString();
}

// The slot a toolbox command ("name+id") reaches; empty when none.
inline QString toolboxTarget(const QString& name)
{
    if (name == QLatin1String("OnChemistryTransfer"))
        return has(QStringLiteral("OnChemistryTransfer()")) ? QStringLiteral("OnChemistryTransfer()")
                                                            : QString();
    const QString signature = name + QStringLiteral("(uint)");
    return has(signature) ? signature : QString();
}

} // namespace FormSlots

#endif // FORMSLOTS_H
