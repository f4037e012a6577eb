#ifndef UICORESTRINGS_H
#define UICORESTRINGS_H

#include <QStringList>
#include <QtTest>

// The strings the UI-core library's bars and context actions send (as its
// own tests pin them), each with the call its slot makes: the contract
// between the two libraries.
namespace UiCoreStrings {

inline QStringList font(int kind, const QString& family, const QString& size)
{
    return {QStringLiteral("OnFont(%1,%2,%3,%4)").arg(kind).arg(family, size, QString::number(0xff000000u))};
}

inline void addRows()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    const QString f = QStringLiteral("HvoSimSun");
    QTest::newRow("OnFontname") << "OnFontname+2+0+" + f << font(0, f, "0");
    QTest::newRow("OnFontBold") << "OnFontBold+2+3+" + f << font(3, f, "0");
    QTest::newRow("OnFontItaitc") << "OnFontItaitc+2+4+" + f << font(4, f, "0");
    QTest::newRow("OnFontUnderline") << "OnFontUnderline+2+5+" + f << font(5, f, "0");
    QTest::newRow("OnFontsize") << "OnFontsize+3+1+" + f + "+14" << font(1, f, "14");
    QTest::newRow("OnParaStyle") << "OnParaStyle+1+0" << QStringList{"ChangeCurrentPara(0)"};
    QTest::newRow("OnLeftAlign") << "OnLeftAlign+1+0" << QStringList{"OnPara(0)"};
    QTest::newRow("OnCenterAlign") << "OnCenterAlign+1+1" << QStringList{"OnPara(1)"};
    QTest::newRow("OnRightAlign") << "OnRightAlign+1+2" << QStringList{"OnPara(2)"};
    QTest::newRow("OnJustifyAlign") << "OnJustifyAlign+1+3" << QStringList{"OnPara(3)"};
    const struct { const char* slot; const char* call; } plain[] = {
        {"OnMoveDrawObject", "OnMoveObject()"},
        {"OnMoveDrawObjectHorz", "OnMoveObjectHorz()"},
        {"OnMoveDrawObjectVert", "OnMoveObjectVert()"},
        {"OnSelectPickPointOrLine", "OnMousePickPointOrLine()"},
        {"OnDrawobjectRectSelect", "DrawobjectRectSelect()"},
        {"OnSelectPlusMode", "OnSelectPlusMode()"},
        {"OnSelectMinusMode", "OnSelectMinusMode()"},
        {"OnDrawobjectKeyPoint", "OptionKeyPointMode(-1)"},
        {"OnDrawobjectJoinPoint", "OptionHotJoinMode(-1)"},
        {"OnDrawobjectContinue", "OptionInsertObjectContinue(-1)"},
        {"OnInsertGraphTextBox", "OnDrawObject(997)"},
        {"OnInsertGraphBox", "OnDrawObject(990)"},
        {"OnInsertTextBox", "OnDrawObject(989)"},
        {"OnInsertTextBoxVert", "OnDrawObject(987)"},
        {"OnInsertPicture", "OnDrawObject(994)"},
        {"OnInsertChart", "OnDrawObject(995)"},
        {"OnTableInsertTable", "TableInsertTable()"},
        {"OnInsertDiskResource", "InsertDiskResource(-1)"},
        {"OnObjectProperty", "OnObjectProperty()"},
        {"OnObjectTextRalation", "OnObjectTextRalation()"},
        {"OnPropertyHyperlink", "OnPropertyHyperlink()"},
        {"OnDrawobjectRotate", "OnDrawObjectRotate()"},
        {"OnDrawobjectGeometryLabel", "OnDrawObject(998)"},
        // context actions
        {"OnCopy", "OnCopy()"},
        {"OnPaste", "OnPaste()"},
        {"OnCut", "OnCut()"},
        {"OnDelete", "OnDelete()"},
        {"OnTypesetFont", "OnFont()"},
    };
    for (const auto& row : plain)
        QTest::newRow(row.slot) << QString::fromLatin1(row.slot) + "+0" << QStringList{row.call};
}

} // namespace UiCoreStrings

#endif // UICORESTRINGS_H
