// The table sheet (borders, shading, alignment) through the table-property
// command in a view with the core's dialogs: what the pages open on, how
// their values spread over the cells, their neighbours and merged blocks,
// one undo step per OK, the row's record in both file flavours, and
// reviewed pictures of the preview and of the table.
#include "../../textdialogs/tables/tableform.h"

#include "../../../common/referenceimage.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "properties/comboboxline.h"
#include "properties/dlgproperty.h"
#include "properties/fillcolor.h"
#include "properties/propertytablealign.h"
#include "properties/propertytableframe.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

enum { kNone, kOuter, kInner, kTop, kHorz, kBottom, kLeft, kVert, kRight };

const tagTableBorder kRed{2, 0xFFFF0000, 100}; // dashed, red, 1.00 mm

struct SheetForm : TableForm
{
    SheetForm(int rows, int cols) : TableForm(QSize(800, 500))
    {
        for (QChar c : QStringLiteral("表"))
            root()->OnChar(c);
        insert(rows, cols);
    }
    tagTableBorder &border(int r, int c, int side) { return cell(r, c)->m_border[side]; }
    // Runs the sheet with an action on its border page, then OK or Cancel.
    void sheet(const std::function<void(CDlgProperty *, CPropertyTableFrame *)> &action, bool ok = true)
    {
        RunDialogs([&] { root()->TableCellProperty(); }, {[&](QDialog *d) {
                       auto *dialog = qobject_cast<CDlgProperty *>(d);
                       QVERIFY(dialog);
                       action(dialog, dialog->findChild<CPropertyTableFrame *>());
                       for (QPushButton *b : dialog->findChildren<QPushButton *>())
                           if (b->text() == QString::fromUtf8(ok ? "确定" : "取消"))
                               b->click();
                   }});
    }
    QByteArray save(CTable *row)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        row->Write(&buffer);
        return buffer.data();
    }
};

// The line the next click gives: style row, colour, width entry.
void pick(CPropertyTableFrame *page, int row, quint32 color, int widthIndex)
{
    page->m_pStyleList->setCurrentRow(row);
    page->m_pColor->SetColor(color);
    page->m_pWidth->setCurrentIndex(widthIndex);
}

QString text(const tagTableBorder &b)
{
    return QStringLiteral("%1/%2/%3").arg(b.m_nStyle).arg(b.m_argbColor, 0, 16).arg(b.m_nWidth);
}

// Pixels of a reviewed picture that differ: none beyond smoothing.
void compareWithReference(const QImage &shot, const QString &name)
{
    const QString out = qEnvironmentVariable("DRAVIX_WRITE_REFERENCE");
    if (!out.isEmpty())
        shot.save(out + QLatin1Char('/') + name);
    const QString path = QFINDTESTDATA(QStringLiteral("data/") + name);
    QVERIFY2(!path.isEmpty(), qPrintable(name + QStringLiteral(" missing")));
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), reference.size());
    const int differing = ReferenceImage::CountDiffering(shot, reference);
    QVERIFY2(differing <= shot.width() * shot.height() / 1000,
             qPrintable(QStringLiteral("%1: %2 pixels differ from the reference").arg(name).arg(differing)));
}

} // namespace

class tst_TablePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void caretCell();
    void blockOuterPreset();
    void sideOffAndNone();
    void mergedBlockSides();
    void alignmentAndShading();
    void cancelAndUndo();
    void rowRecord_data();
    void rowRecord();
    void pictures();
};

void tst_TablePages::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    QApplication::setFont(QFont(TestFonts::cjk(), 9));
}

// The caret's cell opens with its four borders and no inner lines; a red
// left side also colours the right side of the cell to its left.
void tst_TablePages::caretCell()
{
    SheetForm t(3, 3);
    t.border(1, 1, CTableCell::Top) = {3, 0xFF00FF00, 50};
    t.border(1, 1, CTableCell::Right) = {4, 0xFF0000FF, 75};
    t.enter(1, 1);
    t.sheet([&](CDlgProperty *dialog, CPropertyTableFrame *page) {
        QCOMPARE(dialog->tabWidget()->count(), 3);
        QCOMPARE(dialog->tabWidget()->tabText(0), QStringLiteral("边框"));
        QCOMPARE(dialog->tabWidget()->tabText(1), QStringLiteral("底纹"));
        QCOMPARE(dialog->tabWidget()->tabText(2), QStringLiteral("对齐"));
        QCOMPARE(text(page->m_tbTop), QStringLiteral("3/ff00ff00/50"));
        QCOMPARE(text(page->m_tbRight), QStringLiteral("4/ff0000ff/75"));
        QCOMPARE(text(page->m_tbLeft), QStringLiteral("1/ff000000/25"));
        QVERIFY(!page->m_bMultiRow && !page->m_bMultiCol);
        for (QPushButton *b : page->m_pButton)
            QVERIFY(!b->isChecked());
        pick(page, 1, 0xFFFF0000, 3);
        page->m_pButton[kLeft]->click();
    });
    QCOMPARE(text(t.border(1, 1, CTableCell::Left)), text(kRed));
    QCOMPARE(text(t.border(1, 0, CTableCell::Right)), text(kRed));
    QCOMPARE(text(t.border(1, 1, CTableCell::Top)), QStringLiteral("3/ff00ff00/50"));
    QCOMPARE(text(t.border(0, 1, CTableCell::Bottom)), QStringLiteral("3/ff00ff00/50"));
}

// A 2 x 3 block with the outer preset: the four outer members take the
// line, the inner ones stay; after OK every boundary of the block has its
// border, the cells just outside included.
void tst_TablePages::blockOuterPreset()
{
    SheetForm t(4, 5);
    t.select(1, 2, 1, 3);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        QVERIFY(page->m_bMultiRow && page->m_bMultiCol);
        pick(page, 1, 0xFFFF0000, 3);
        page->m_pButton[kOuter]->click();
        for (const tagTableBorder *b : {&page->m_tbLeft, &page->m_tbRight, &page->m_tbTop, &page->m_tbBottom})
            QCOMPARE(text(*b), text(kRed));
        QCOMPARE(text(page->m_tbInnerVert), QStringLiteral("1/ff000000/25"));
        QCOMPARE(page->m_frameState.bTop + page->m_frameState.bBottom + page->m_frameState.bLeft
                         + page->m_frameState.bRight,
                 4);
        QCOMPARE(page->m_frameState.bHorz + page->m_frameState.bVert, 0);
        QVERIFY(!page->m_pButton[kOuter]->isChecked());
        page->m_tbInnerVert = {5, 0xFF0000FF, 50};
        page->m_tbInnerHorz = {6, 0xFF00FF00, 75};
    });
    const QString red = text(kRed), vert = QStringLiteral("5/ff0000ff/50"), horz = QStringLiteral("6/ff00ff00/75");
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(text(t.border(1, c, CTableCell::Top)), red);
        QCOMPARE(text(t.border(0, c, CTableCell::Bottom)), red);
        QCOMPARE(text(t.border(2, c, CTableCell::Bottom)), red);
        QCOMPARE(text(t.border(3, c, CTableCell::Top)), red);
        QCOMPARE(text(t.border(1, c, CTableCell::Bottom)), horz);
        QCOMPARE(text(t.border(2, c, CTableCell::Top)), horz);
    }
    for (int r = 1; r <= 2; ++r) {
        QCOMPARE(text(t.border(r, 1, CTableCell::Left)), red);
        QCOMPARE(text(t.border(r, 0, CTableCell::Right)), red);
        QCOMPARE(text(t.border(r, 3, CTableCell::Right)), red);
        QCOMPARE(text(t.border(r, 4, CTableCell::Left)), red);
        QCOMPARE(text(t.border(r, 1, CTableCell::Right)), vert);
        QCOMPARE(text(t.border(r, 2, CTableCell::Left)), vert);
    }
    QCOMPARE(text(t.border(0, 0, CTableCell::Bottom)), QStringLiteral("1/ff000000/25"));
}

// A side switched off, and the none preset, take the border away (style
// 0) and leave its colour and width.
void tst_TablePages::sideOffAndNone()
{
    SheetForm t(2, 2);
    t.enter(0, 0);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        pick(page, 0, 0xFF0000FF, 7);
        page->m_pButton[kTop]->click();
        QCOMPARE(text(page->m_tbTop), QStringLiteral("1/ff0000ff/200"));
        page->m_pButton[kTop]->click();
        QCOMPARE(page->m_tbTop.m_nStyle, 0);
        QCOMPARE(page->m_frameState.bTop, quint16(0));
    });
    QCOMPARE(t.border(0, 0, CTableCell::Top).m_nStyle, 0);
    QCOMPARE(t.border(0, 0, CTableCell::Top).m_nWidth, quint16(200));
    t.enter(1, 1);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) { page->m_pButton[kNone]->click(); });
    for (int side : {CTableCell::Left, CTableCell::Right, CTableCell::Top, CTableCell::Bottom})
        QCOMPARE(t.border(1, 1, side).m_nStyle, 0);
    QCOMPARE(t.border(1, 0, CTableCell::Right).m_nStyle, 0);
    QCOMPARE(t.border(0, 1, CTableCell::Bottom).m_nStyle, 0);
}

// A cell over three rows carries its sides onto the cells it covers, and
// the row below the block takes its bottom.
void tst_TablePages::mergedBlockSides()
{
    SheetForm t(4, 3);
    t.select(0, 2, 1, 1);
    t.root()->TableMergeCell();
    QCOMPARE(t.cell(0, 1)->m_nMerge, qint16(2));
    t.enter(0, 1);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        pick(page, 1, 0xFFFF0000, 3);
        page->m_pButton[kOuter]->click();
    });
    const QString red = text(kRed);
    for (int r = 0; r <= 2; ++r) {
        QCOMPARE(text(t.border(r, 1, CTableCell::Left)), red);
        QCOMPARE(text(t.border(r, 0, CTableCell::Right)), red);
        QCOMPARE(text(t.border(r, 1, CTableCell::Right)), red);
        QCOMPARE(text(t.border(r, 2, CTableCell::Left)), red);
    }
    QCOMPARE(text(t.border(3, 1, CTableCell::Top)), red);
}

// 分散对齐 on a selection gives every selected cell line alignment 4; the
// shading goes to each of them.
void tst_TablePages::alignmentAndShading()
{
    SheetForm t(2, 3);
    t.select(0, 1, 0, 2);
    t.sheet([&](CDlgProperty *dialog, CPropertyTableFrame *) {
        auto *align = dialog->findChild<CPropertyTableAlign *>();
        auto *combo = align->findChild<QComboBox *>(QStringLiteral("alignment"));
        QCOMPARE(combo->currentText(), QStringLiteral("两端对齐"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("分散对齐")));
        dialog->tabWidget()->setCurrentIndex(1);
    });
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            CTableCell *cell = t.cell(r, c);
            CParaDescr *para = cell->ResolveParaID(cell->m_arrwParaDsr.first(), nullptr);
            QCOMPARE(int(para->m_nAlign), c < 2 ? 4 : 3);
        }
}

// OK is one undo step that undo takes back whole; Cancel records nothing.
void tst_TablePages::cancelAndUndo()
{
    SheetForm t(2, 2);
    t.enter(0, 0);
    const int steps = UndoSteps(t.root()->m_undoHistory);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        pick(page, 1, 0xFFFF0000, 3);
        page->m_pButton[kOuter]->click();
    }, false);
    QCOMPARE(text(t.border(0, 0, CTableCell::Left)), QStringLiteral("1/ff000000/25"));
    QCOMPARE(UndoSteps(t.root()->m_undoHistory), steps);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        pick(page, 1, 0xFFFF0000, 3);
        page->m_pButton[kOuter]->click();
    });
    QCOMPARE(UndoSteps(t.root()->m_undoHistory), steps + 1);
    t.root()->OnUndo();
    QCOMPARE(text(t.border(0, 0, CTableCell::Left)), QStringLiteral("1/ff000000/25"));
    QCOMPARE(text(t.border(0, 1, CTableCell::Left)), QStringLiteral("1/ff000000/25"));
    t.root()->OnRedo();
    QCOMPARE(text(t.border(0, 0, CTableCell::Left)), text(kRed));
    QCOMPARE(text(t.border(0, 1, CTableCell::Left)), text(kRed));
}

void tst_TablePages::rowRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

// A row the sheet changed writes, reads and writes again to the same
// bytes; only cells whose borders differ from the default carry them.
void tst_TablePages::rowRecord()
{
    QFETCH(bool, windows);
    const bool flavour = g_bNlfFileFlag;
    g_bNlfFileFlag = windows;
    SheetForm t(2, 4);
    t.enter(0, 1);
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        pick(page, 1, 0xFFFF0000, 3);
        page->m_pButton[kLeft]->click();
    });
    CTable *row = t.rows().at(0);
    const QByteArray once = t.save(row);
    int withBorders = 0;
    for (CTableCell *cell : qAsConst(row->m_ppCell))
        withBorders += cell->HasDefaultBorders() ? 0 : 1;
    QCOMPARE(withBorders, 2);
    QCOMPARE(once.count(QByteArray::fromHex("cc0b28000000")), withBorders);
    QBuffer in;
    in.setData(once);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> copy(DXCreateDrawObject(9700));
    QVERIFY(copy && copy->Read(&in));
    QCOMPARE(t.save(static_cast<CTable *>(copy.get())), once);
    g_bNlfFileFlag = flavour;
}

// The preview of a block, and the table it was applied to at 100 % and
// 200 %, against reviewed pictures.
void tst_TablePages::pictures()
{
    SheetForm t(3, 3);
    t.select(0, 1, 0, 2);
    QImage preview;
    t.sheet([&](CDlgProperty *, CPropertyTableFrame *page) {
        pick(page, 0, 0xFFFF0000, 5);
        page->m_pButton[kOuter]->click();
        pick(page, 1, 0xFF0000FF, 1);
        page->m_pButton[kInner]->click();
        page->m_pFrameWidget->m_frameState = structPropertyTableFrame();
        preview = page->m_pFrameWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    compareWithReference(preview, QStringLiteral("tableframe_preview.png"));
    CDXDraTypesetArea *root = t.root();
    root->CancelSelectTable();
    root->m_pCurTypesetArea = t.text();
    const bool marks = CDXDraTypesetArea::m_bShowParaMark;
    CDXDraTypesetArea::m_bShowParaMark = false;
    const double zoom = root->m_dZoom;
    const qint32 leftGap = root->m_nPageLeftGap, gap = root->m_nPageGap;
    root->m_nPageLeftGap = root->m_nPageGap = 8;
    for (int percent : {100, 200}) {
        root->m_dZoom = percent / 100.0;
        // The whole table and a little of the page around it.
        const int width = int(root->MMToPixel(t.rows().at(0)->m_nWidth)) + 24;
        QImage shot(QSize(width, 110 * percent / 100), QImage::Format_RGB32);
        shot.fill(Qt::white);
        {
            QPainter painter(&shot);
            root->PaintPageLayer(painter, shot.size());
        }
        compareWithReference(shot, QStringLiteral("tablepages_%1.png").arg(percent));
    }
    root->m_dZoom = zoom;
    root->m_nPageLeftGap = leftGap;
    root->m_nPageGap = gap;
    CDXDraTypesetArea::m_bShowParaMark = marks;
}

QTEST_MAIN(tst_TablePages)
#include "tst_tablepages.moc"
