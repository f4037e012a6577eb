// Pictures of the text, paragraph and table dialogs and of the table sheet
// at pixel ratio 1 and 2: <name>_1x.png and <name>_2x.png.
#include "shots.h"

#include "../core/dialogs/dialogtestutil.h"
#include "../core/document/view/viewtestutil.h"
#include "../core/layout/pages/pagestestutil.h"
#include "../core/textdialogs/commands/modalchain.h"

#include "document/dratypesetarea.h"
#include "layout/paratypesetarea.h"
#include "properties/dlgproperty.h"
#include "tables/expressionobject.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"
#include "textdialogs/bulletsandnumberdialog.h"
#include "textdialogs/contentdialog.h"
#include "textdialogs/expressionpagenodialog.h"
#include "textdialogs/linedialog.h"
#include "textdialogs/paragraphpropertdialog.h"
#include "textdialogs/pinyindialogs.h"
#include "textdialogs/snakingcolumnsdialog.h"
#include "textdialogs/tablebiasheaddialog.h"
#include "textdialogs/tabledialogs.h"
#include "textdialogs/tableformuladialog.h"
#include "textdialogs/titlenumberstyledialog.h"
#include "textdialogs/typesetformatdialog.h"
#include "windows/dxconfig.h"

#include <QtGui/QPainter>
#include <QtWidgets/QTabWidget>

namespace {

// Renders text and table dialogs into images at two pixel ratios, first a list of separate dialogs
// and then the property sheet of a table made in a live view. The helper shows a widget, draws it
// once per ratio and hides it again, so one widget can be shot repeatedly. For a widget of 300 by
// 200 the images are 300 by 200 and 600 by 400 pixels, with the same logical layout. Each image is
// filled first because a new QImage has undefined contents. A failure is remembered, yet the
// remaining pictures are still written.
bool shoot(QWidget *widget, const QString &dir, const QString &name)
{
    widget->show();
    bool ok = QTest::qWaitForWindowExposed(widget);
    for (int ratio : {1, 2}) {
        QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(widget->palette().window().color());
        widget->render(&image);
        ok = image.save(QStringLiteral("%1/%2_%3x.png").arg(dir, name).arg(ratio)) && ok;
    }
    widget->hide();
    return ok;
}

} // namespace

QStringList Shots::TextDialogs(const QString &dir)
{
    QStringList failed;
    DocRoot doc(29700, 21000);
    CDXDraTypesetArea &root = doc.root;
    root.m_nLeftMargin = root.m_nRightMargin = 3175;
    doc.setText(QStringLiteral("p\r"));
    // The first three levels of both lists are switched to numbering before the dialogs that
    // receive this root are built.
    for (int i = 0; i < 3; ++i) {
        root.m_arrListLevel[i].m_nKind = CItemDescr::Number;
        root.m_arrContentLevel[i].m_nKind = CItemDescr::Number;
    }
    root.m_arrListLevel[0].m_strSymbol = QStringLiteral("%5%、");
    root.m_arrListLevel[1].m_strSymbol = QStringLiteral("%0%#%0.0%.");
    root.m_arrListLevel[2].m_strSymbol = QStringLiteral("(%0%)");
    root.m_arrContentLevel[0].m_strLeader = QStringLiteral(".");

    // Several dialogs here take the address of a descriptor. Each descriptor is filled in and
    // declared before its dialog, so it also outlives it.
    CParaDescr para;
    para.m_nLeftIndent = 1200;
    CDXParagraphPropertDialog paragraph(&para);
    CItemDescr numbered;
    numbered.m_nKind = CItemDescr::Number;
    numbered.m_strSymbol = QStringLiteral("第%0%章");
    CDXBulletsAndNumberDialog bullets(&numbered, 0);
    CDXTitleNumberStyleDialog headings(&root);
    CContentDialog contents(&root);
    CPagenoInterfacialExpressionObject field;
    CExpressionPagenoDialog pageNumber(&root, &field);
    CDXSnakingColumnsDialog columns(&root);
    CDXTypesetFormatDialog wrap(48);
    CPinyinOptionDialog pinyin;
    CSelectPinyinDialog readings;
    // The count matches the three readings in the list below; keep the two in step when changing
    // the sample.
    readings.m_nCount = 3;
    readings.m_strHanzi = QStringLiteral("了");
    readings.m_strPinyin = QStringList{QStringLiteral("le"), QStringLiteral("liǎo"), QStringLiteral("liào")};
    readings.OnInitDialog();
    CInsertTableDialog insert;
    CTableSplitCellDialog split;
    tagTableBiasHead head;
    head.m_nStyle = 4;
    head.m_strTitle[0] = QStringLiteral("科目");
    head.m_strTitle[1] = QStringLiteral("成绩");
    head.m_strTitle[2] = QStringLiteral("姓名");
    head.m_strTitle[3] = QStringLiteral("班级");
    CTableBiasHeadDialog bias(&head);
    CTableFormulaDialog formula;
    formula.m_strFormula = QStringLiteral("=SUM(A1:A3)");
    formula.OnInitDialog();
    CLineDialog line(tagPropertyLine{});
    // The list holds plain addresses of the locals above, so it must not outlive this function.
    const QVector<QPair<QWidget *, const char *>> shots{
        {&paragraph, "paragraph"}, {&bullets, "bullets"},   {&headings, "headingnumbering"},
        {&contents, "contents"},   {&pageNumber, "pagenumber"}, {&columns, "columns"},
        {&wrap, "textwrap"},       {&pinyin, "pinyinoption"}, {&readings, "pinyinreadings"},
        {&insert, "inserttable"},  {&split, "splitcell"},     {&bias, "biashead"},
        {&formula, "cellformula"}, {&line, "line"}};
    for (const auto &shot : shots)
        if (!shoot(shot.first, dir, QLatin1String(shot.second)))
            failed << QLatin1String(shot.second);

    // The table sheet of a table in a view, one picture per tab.
    RecordingDialogs dialogs;
    HostForm form;
    form.show();
    form.root()->OnChar(QChar(0x8868));
    // Inserting a table opens a dialog, so the command runs together with a handler that answers
    // it by script: three rows, three columns, then accept.
    RunDialogs([&] { form.root()->TableInsertTable(); },
               {[](QDialog *d) { DialogScript::run(d, QStringLiteral("rows=3 cols=3 ok")); }});
    // If the text area is of another type the cast gives null, the loop below does not run and the
    // missing row is reported.
    auto *area = dynamic_cast<CDXParaTypesetArea *>(form.text());
    CTable *row = nullptr;
    // The search stops at the first line that yields a table row, so text lines before the table
    // are skipped.
    for (long l = 0; area && l < area->GetLineCount() && !row; ++l)
        row = area->IsTableLine(l);
    // Without a row no sheet can be built, so one name stands for all its tabs; failures gathered
    // earlier stay in the list.
    if (!row)
        return failed << QStringLiteral("tablesheet");
    // Every row gets the same selection, starting at 0 with a count of 2, and the view is told the
    // selected table, all before the sheet is constructed from the row.
    for (CTable *r : DXTableRows(row)) {
        r->m_nSelStart = 0;
        r->m_nSelCount = 2;
    }
    form.root()->m_pSelectTable = row;
    CDlgProperty sheet(row, nullptr);
    for (int tab = 0; tab < sheet.tabWidget()->count(); ++tab) {
        sheet.tabWidget()->setCurrentIndex(tab);
        // Tabs are numbered from 0 and the helper adds the ratio, so the first tab gives
        // tablesheet_0_1x.png and tablesheet_0_2x.png.
        const QString name = QStringLiteral("tablesheet_%1").arg(tab);
        if (!shoot(&sheet, dir, name))
            failed << name;
    }
    return failed;
}
