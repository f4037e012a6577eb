// The command-string readers against a recording target: which strings reach
// which call, and that everything else is ignored.
#include "recordingcalls.h"
#include "uicorestrings.h"

#include "windows/formcommands.h"

#include <QSet>
#include <QtTest>

class TestFormCommands : public QObject
{
    Q_OBJECT

private slots:
    void toolbox_data();
    void toolbox();
    void toolBar_data();
    void toolBar();
    void uiCoreStrings_data();
    void uiCoreStrings();
    void tableNamesAreUnique();
};

namespace {

const QString kBlack = QString::number(0xff000000u);

QStringList runToolbox(const QString& command)
{
    RecordingCalls calls;
    FormCommand parsed;
    if (FormCommands::parseToolbox(command, &parsed))
        FormCommands::run(parsed, calls);
    return calls.calls;
}

QStringList runToolBar(const QString& command)
{
    RecordingCalls calls;
    FormCommand parsed;
    if (FormCommands::parseToolBar(command, &parsed))
        FormCommands::run(parsed, calls);
    return calls.calls;
}

QStringList font(int kind, const QString& family, const QString& size)
{
    return {QStringLiteral("OnFont(%1,%2,%3,%4)").arg(kind).arg(family, size, kBlack)};
}

} // namespace

void TestFormCommands::toolbox_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("object") << "OnDrawObject+3700" << QStringList{"OnDrawObject(3700)"};
    QTest::newRow("three parts") << "OnDrawObject+3700+1" << QStringList();
    QTest::newRow("bare name") << "OnDrawObject" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("unreadable id") << "OnDrawObject+abc" << QStringList{"OnDrawObject(0)"};
    QTest::newRow("empty id") << "OnDrawObject+" << QStringList{"OnDrawObject(0)"};
    QTest::newRow("negative id") << "OnDrawObject+-1" << QStringList{"OnDrawObject(0)"};
    QTest::newRow("largest id") << "OnDrawObject+4294967295" << QStringList{"OnDrawObject(4294967295)"};
    QTest::newRow("id past 32 bits") << "OnDrawObject+4294967296" << QStringList{"OnDrawObject(0)"};
    QTest::newRow("symbol") << "InsertMathSymbol+37001" << QStringList{"InsertMathSymbol(37001)"};
    QTest::newRow("array fill") << "DrawObjectArray+9248" << QStringList{"OnDrawObjectArrayRectFill()"};
    QTest::newRow("array line") << "DrawObjectArray+9249" << QStringList{"OnDrawObjectArrayLine()"};
    QTest::newRow("array rect") << "DrawObjectArray+9250" << QStringList{"OnDrawObjectArrayRect()"};
    QTest::newRow("array circle") << "DrawObjectArray+9251" << QStringList{"OnDrawObjectArrayCircle()"};
    QTest::newRow("array beyond line") << "DrawObjectArray+9252" << QStringList{"OnDrawObjectArrayBeyondLine()"};
    QTest::newRow("array below") << "DrawObjectArray+9247" << QStringList();
    QTest::newRow("array above") << "DrawObjectArray+9253" << QStringList();
    QTest::newRow("pinyin add, id unused") << "AutoAddPinyin+5" << QStringList{"AutoAddPinyin()"};
    QTest::newRow("pinyin convert") << "AutoConvPinyin+9" << QStringList{"AutoConvPinyin()"};
    QTest::newRow("chemistry without id") << "OnChemistryTransfer+9271" << QStringList{"OnChemistryTransfer()"};
    QTest::newRow("slot without uint") << "OnCopy+5" << QStringList();
    QTest::newRow("slot with text args") << "OnFontname+5" << QStringList();
    QTest::newRow("form slot") << "openDoc+1" << QStringList();
    QTest::newRow("inherited member") << "deleteLater+0" << QStringList();
    QTest::newRow("inherited slot") << "close+0" << QStringList();
    QTest::newRow("case differs") << "ondrawobject+3700" << QStringList();
    QTest::newRow("name with spaces") << " OnDrawObject+3700" << QStringList();
}

void TestFormCommands::toolbox()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    QCOMPARE(runToolbox(command), expected);
}

void TestFormCommands::toolBar_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("copy") << "OnCopy+0" << QStringList{"OnCopy()"};
    QTest::newRow("count above 0 for a plain slot") << "OnCopy+1+5" << QStringList();
    QTest::newRow("case differs") << "onCopy+0" << QStringList();
    QTest::newRow("unreadable count") << "OnCopy+x" << QStringList();
    QTest::newRow("empty count") << "OnCopy+" << QStringList();
    QTest::newRow("count past an int") << "OnSelectAll+99999999999999999999" << QStringList();
    QTest::newRow("count past an int by one") << "OnSelectAll+2147483648" << QStringList();
    QTest::newRow("one part") << "OnCopy" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("empty name") << "+0" << QStringList();
    QTest::newRow("trailing empty part") << "OnCopy+0+" << QStringList();
    QTest::newRow("negative count") << "OnCopy+-2" << QStringList();
    QTest::newRow("largest count") << "OnCopy+2147483647" << QStringList();
    QTest::newRow("size") << "OnFontsize+3+1+HvoSimSun+10.5" << font(1, "HvoSimSun", "10.5");
    QTest::newRow("size not a number") << "OnFontsize+3+1+HvoSimSun+big" << font(1, "HvoSimSun", "0");
    QTest::newRow("size nan") << "OnFontsize+3+1+HvoSimSun+nan" << font(1, "HvoSimSun", "0");
    QTest::newRow("size inf") << "OnFontsize+3+1+HvoSimSun+inf" << font(1, "HvoSimSun", "0");
    QTest::newRow("size empty parts") << "OnFontsize+3+1++" << font(1, "", "0");
    QTest::newRow("size short count") << "OnFontsize+2+1+X" << QStringList();
    QTest::newRow("size extra argument") << "OnFontsize+4+1+A+12+z" << font(1, "A", "12");
    QTest::newRow("family") << "OnFontname+2+0+HvoSimSun" << font(0, "HvoSimSun", "0");
    QTest::newRow("bold sets what its kind says") << "OnFontBold+2+0+HvoSimSun" << font(0, "HvoSimSun", "0");
    QTest::newRow("italic") << "OnFontItaitc+2+4+F" << font(4, "F", "0");
    QTest::newRow("underline") << "OnFontUnderline+2+5+F" << font(5, "F", "0");
    QTest::newRow("family parts past count") << "OnFontname+2+0+A+B" << QStringList();
    QTest::newRow("family short count") << "OnFontname+1+0" << QStringList();
    QTest::newRow("family without count") << "OnFontname+0" << QStringList();
    QTest::newRow("align extra ignored") << "OnLeftAlign+2+1+x" << QStringList{"OnPara(1)"};
    QTest::newRow("align by argument") << "OnLeftAlign+1+2" << QStringList{"OnPara(2)"};
    QTest::newRow("align unreadable") << "OnJustifyAlign+1+q" << QStringList{"OnPara(0)"};
    QTest::newRow("paragraph style") << "OnParaStyle+1+30001" << QStringList{"ChangeCurrentPara(30001)"};
    QTest::newRow("toolbox slot") << "OnDrawObject+1+3700" << QStringList();
    QTest::newRow("toolbox slot without id") << "OnDrawObject+0" << QStringList();
    QTest::newRow("inherited member") << "deleteLater+0" << QStringList();
    QTest::newRow("inherited signal") << "destroyed+0" << QStringList();
    QTest::newRow("reader itself") << "FuncByTBManager+1+x" << QStringList();
    QTest::newRow("save with arguments") << "SaveDravix+0" << QStringList();
    QTest::newRow("load with arguments") << "LoadDravix+1+x" << QStringList();
    QTest::newRow("form save") << "OnSave+0" << QStringList{"form.OnSave()"};
    QTest::newRow("form open") << "openDoc+0" << QStringList{"form.openDoc()"};
    QTest::newRow("form picture") << "OnSavePic+0" << QStringList{"form.OnSavePic()"};
    QTest::newRow("chemistry") << "OnChemistryTransfer+0" << QStringList{"OnChemistryTransfer()"};
    QTest::newRow("find next") << "OnFindGoTo+0" << QStringList{"OnEditContinue(true)"};
    QTest::newRow("find") << "OnFind+0" << QStringList{"OnEditFind()"};
    QTest::newRow("math mode") << "OnMathMode+0" << QStringList{"OptionMathMode(-1)"};
    QTest::newRow("font dialog") << "OnTypesetFont+0" << QStringList{"OnFont()"};
    QTest::newRow("paragraph dialog") << "OnTypesetParagraph+0" << QStringList{"OnPara()"};
    QTest::newRow("bullets") << "OnTypesetBulletsAndNumber+0" << QStringList{"ItemSignAndNumber()"};
    QTest::newRow("undo") << "OnUndo+0" << QStringList{"OnUndo()"};
    QTest::newRow("redo") << "OnRedo+0" << QStringList{"OnRedo()"};
    QTest::newRow("select all") << "OnSelectAll+0" << QStringList{"OnSelectAll()"};
}

void TestFormCommands::toolBar()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    QCOMPARE(runToolBar(command), expected);
}

void TestFormCommands::uiCoreStrings_data()
{
    UiCoreStrings::addRows();
}

void TestFormCommands::uiCoreStrings()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);
    QCOMPARE(runToolBar(command), expected);
}

void TestFormCommands::tableNamesAreUnique()
{
    QSet<QString> seen;
    for (const FormCommandRow& row : FormCommands::table()) {
        const QString name = QLatin1String(row.name);
        QVERIFY2(!seen.contains(name), qPrintable(name + " is listed twice"));
        seen.insert(name);
        QCOMPARE(FormCommands::find(name), &row);
        QVERIFY2(row.run, qPrintable(name + " has no call"));
    }
    QVERIFY(!FormCommands::find(QStringLiteral("deleteLater")));
}

QTEST_APPLESS_MAIN(TestFormCommands)
#include "tst_formcommands.moc"
