// Every label, check box, radio button, push button and group title of the
// editor's dialogs and property pages shows its whole text in the program's
// interface font, as the dialog opens (its fonts adapted to the screen's
// resolution), and runs into no neighbour. The property pages are those of
// every object of the factory, in the property dialog its command opens;
// the dialogs are those of the core's provider, run as the commands run
// them. CTest runs this at 96 dpi and at scale 2 as well.
#include "../dialogtestutil.h"
#include "../../geometry/constructionfixture.h"
#include "../../../common/testfonts.h"

#include "document/commanddialogs.h"
#include "document/pinyin.h"
#include "foundation/fontdescr.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "layout/columntypesetarea.h"
#include "properties/dlgproperty.h"
#include "tables/tableformula.h"
#include "properties/objectpropertysheet.h"
#include "textdialogs/dxgeneraldialog.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include "runmodal.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTabWidget>

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <functional>
#include <map>
#include <memory>

namespace {

// The text a widget counts as showing in covered. Labels and the button classes have one; for the
// rest, group boxes with a title included, the result is empty, so covered does not test them as
// the text that runs over, though they can still be the neighbour that is run into.
QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return QString();
}

// Expects a width in needed, set against the widget's whole width. The wrapped labels in cutText
// build their own message because there the height is what falls short.
QString described(QWidget *w, const QString &text, int needed)
{
    return QStringLiteral("%1 \"%2\" needs %3 of %4 pixels")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(needed)
        .arg(w->width());
}

// What of a widget's text does not fit it: empty when all shows.
QString cutText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // A label with a picture has no text to measure; asked by value, the pixmap is null when
        // none is set.
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return QString();
        // A wrapped label breaks its text to the width it has, so lack of room shows as missing
        // height. A label 100 wide and 30 high whose text takes 48 at that width is reported as
        // needing 48 of 30.
        if (label->wordWrap()) {
            const int h = label->heightForWidth(label->width());
            return h > label->height() ? QStringLiteral("%1 \"%2\" needs %3 of %4 pixels of height")
                                             .arg(QString::fromLatin1(w->metaObject()->className()), label->text())
                                             .arg(h)
                                             .arg(label->height())
                                       : QString();
        }
        // The size hint includes the label's margins and indent, so it compares with the full
        // widget width. An exact fit passes.
        const int needed = label->sizeHint().width();
        return needed > label->width() ? described(w, label->text(), needed) : QString();
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        auto *button = static_cast<QAbstractButton *>(w);
        if (button->text().isEmpty())
            return QString();
        // The hint covers the indicator and its spacing as well as the text, which is why it is
        // held against the whole button.
        const int needed = button->sizeHint().width();
        return needed > button->width() ? described(w, button->text(), needed) : QString();
    }
    // A push button's size hint also has the style's padding and may have a minimum width, so a
    // button narrower than its hint can still show its whole text. The text is therefore measured
    // by itself.
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        if (button->text().isEmpty())
            return QString();
        // The label is drawn in the button's contents rectangle.
        QStyleOptionButton option;
        // initFrom takes over the rectangle, state and font metrics but knows nothing of buttons;
        // text, icon and flatness have to be filled in before the style is asked for the contents
        // rectangle.
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // With TextShowMnemonic the ampersand of a shortcut takes no width: "&OK" measures as
        // "OK".
        int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        // The test is against the contents, the message about the whole button, so the style's
        // border is added back. With a button of 80, contents of 70 and a text of 76 it says 86 of
        // 80, not 76 of 80.
        return needed > contents.width() ? described(w, button->text(), needed + button->width() - contents.width())
                                         : QString();
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return QString();
        // The minimum hint has room for the title and, when the group has a layout, for what the
        // layout holds. A group too narrow for its contents is thus reported under its title too.
        const int needed = group->minimumSizeHint().width();
        return needed > group->width() ? described(w, group->title(), needed) : QString();
    }
    // Other kinds, such as line edits, lists and tool buttons, are not measured and count as
    // fitting.
    return QString();
}

// Where a widget shows something: a label or a check or radio button the
// part its text takes (by its alignment), any other widget all of it.
QRect inkedRect(QWidget *w)
{
    // The geometry is in the parent's coordinates, so the results for two siblings can be compared
    // directly.
    const QRect r = w->geometry();
    int width = r.width();
    Qt::Alignment align = Qt::AlignLeft;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->wordWrap())
            return r;
        // Capped at the label's width, since a widget does not paint outside itself; a text wider
        // than that is for cutText to report.
        width = std::min(label->sizeHint().width(), r.width());
        align = label->alignment();
    } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        width = std::min(w->sizeHint().width(), r.width());
    }
    // QRect::right() is the last pixel inside, hence the + 1. A label at 10 with width 100 and a
    // text of 40 gives 70 to 109 when right-aligned, and starts at 10 + (100 - 40) / 2 = 40 when
    // centred. The height is left whole whatever the vertical alignment.
    if (align & Qt::AlignRight)
        return QRect(r.right() + 1 - width, r.top(), width, r.height());
    if (align & Qt::AlignHCenter)
        return QRect(r.left() + (r.width() - width) / 2, r.top(), width, r.height());
    return QRect(r.left(), r.top(), width, r.height());
}

// A text that runs into a sibling shown beside it: a widened text taking
// the room of its neighbour. Group boxes and frames hold their siblings'
// neighbours, not text, and are left out.
QString covered(QWidget *w)
{
    // Push buttons are passed over as the running text but stay in the loop below as neighbours.
    if (shownText(w).isEmpty() || qobject_cast<QPushButton *>(w))
        return QString();
    QWidget *parent = w->parentWidget();
    if (!parent)
        return QString();
    // Both rectangles lose a pixel on every side before the test, so a collision takes an overlap
    // of three pixels. A text over 10 to 109 shrinks to 11 to 108: a neighbour starting at 108
    // shrinks to 109 and passes, one starting at 107 shrinks to 108 and is reported.
    const QRect text = inkedRect(w);
    for (QObject *o : parent->children()) {
        auto *other = qobject_cast<QWidget *>(o);
        // Labels and scroll areas are QFrames by inheritance yet show content, so they are taken
        // back out of the frame exception. A child that is a window has its geometry in screen
        // coordinates and cannot be compared.
        if (!other || other == w || !other->isVisibleTo(parent) || other->isWindow() || qobject_cast<QGroupBox *>(other)
            || (qobject_cast<QFrame *>(other) && !qobject_cast<QLabel *>(other) && !qobject_cast<QAbstractScrollArea *>(other)))
            continue;
        // Rectangles that only touch along one pixel's edge are not counted.
        if (text.adjusted(1, 1, -1, -1).intersects(inkedRect(other).adjusted(1, 1, -1, -1)))
            return QStringLiteral("%1 \"%2\" runs into %3 %4")
                .arg(QString::fromLatin1(w->metaObject()->className()), shownText(w),
                     QString::fromLatin1(other->metaObject()->className()), shownText(other));
    }
    return QString();
}

// The cut and colliding texts of the widgets shown in top, added to faults.
void addShownFaults(QWidget *top, QStringList &faults)
{
    // The search goes through all levels below top, but not top itself. isVisibleTo follows the
    // parents up to top, so widgets on a tab that is not current are skipped; cutTexts brings
    // those tabs forward.
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top))
            continue;
        // A report already in the list is dropped, because cutTexts calls this again for every tab
        // and meets the widgets outside the tabs each time.
        for (const QString &cut : {cutText(w), covered(w)})
            if (!cut.isEmpty() && !faults.contains(cut))
                faults << cut;
    }
}

// The faults of the widgets shown in top, and of every tab of its tab
// widgets, each tab made current in turn.
QStringList cutTexts(QWidget *top)
{
    QStringList faults;
    addShownFaults(top, faults);
    for (QTabWidget *tabs : top->findChildren<QTabWidget *>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            addShownFaults(top, faults);
        }
        // Put back so that the next tab widget is looked at with this one as the dialog opened it.
        tabs->setCurrentIndex(current);
    }
    return faults;
}

// The object of a class id filed in a document body, and whether it
// offers a property dialog.
CDrawObject *placed(ConstructionDoc &d, int id)
{
    // The callers go by the type of the result for ownership: a CGeometryObject is left to the
    // document, anything else is theirs to delete. Null when neither way yields an object.
    if (CGeometryObject *o = d.add(id, QPoint(2000, 2000)))
        return o;
    CDrawObject *o = DXCreateDrawObject(id);
    // The object is given its parent but not handed over to it, so it must be deleted before the
    // document goes. The callers declare the document first for that reason.
    if (o)
        o->m_pParent = d.area;
    return o;
}

// Every page class the objects offer, with the first object that offers
// it and the page's place in that object's dialog.
struct PageOffer
{
    int id = 0;
    // Counted with the empty places of the sheet list, as propertyPages uses it for the index of
    // the tab.
    int page = 0;
};
// Filled on the first call and kept; an empty map is the sign that it has not been filled. The map
// is ordered by class name, and so are the test rows made from it.
const std::map<QString, PageOffer> &offeredPages()
{
    static std::map<QString, PageOffer> pages;
    if (!pages.empty())
        return pages;
    int count = 0;
    const DXClassIdRow *rows = DXClassIdRows(count);
    for (int r = 0; r < count; ++r) {
        // A new document for every class id, so no object meets what an earlier one left behind.
        ConstructionDoc d;
        std::unique_ptr<CDrawObject> owned;
        CDrawObject *object = placed(d, rows[r].id);
        if (!object)
            continue;
        if (!dynamic_cast<CGeometryObject *>(object))
            owned.reset(object);
        QVector<CObjectPropertySheet *> sheets;
        QStringList titles;
        object->CreatePropertyChildDialog(sheets, titles);
        // emplace keeps the entry already there, so the first object to offer a page class stands
        // for it. A null sheet adds nothing but keeps its place: with A, null, B the pages are 0
        // and 2.
        for (int i = 0; i < sheets.size(); ++i)
            if (sheets.at(i))
                pages.emplace(QString::fromLatin1(sheets.at(i)->metaObject()->className()), PageOffer{rows[r].id, i});
        // Just the class names and places are kept. The sheets go first, while the object that
        // made them still exists.
        qDeleteAll(sheets);
    }
    return pages;
}

using DialogRun = std::function<void(CDXCoreDialogs &, CDXDraTypesetArea &)>;

// The dialogs of the core's provider, each run as its command runs it.
const QVector<QPair<const char *, DialogRun>> &dialogRuns()
{
    using P = CDXCoreDialogs;
    using R = CDXDraTypesetArea;
    // The name becomes the test row's tag and the position its data. Every run starts from default
    // data and drops the result. The last two use neither parameter: they reach their dialogs
    // through HanziToPinyin and CDXTableFormulaDialogs, so they rely on initTestCase.
    static const QVector<QPair<const char *, DialogRun>> runs = {
        {"text wrap", [](P &p, R &) { quint8 b = 1; p.RunTextWrap(b); }},
        {"object options", [](P &p, R &) { tagOptionDrawObjectDialogData d; p.RunOptionDrawObject(d); }},
        {"array by rectangle", [](P &p, R &) { tagArrayRectDialogData d; p.RunArrayRect(d); }},
        {"array on a line", [](P &p, R &) { tagArrayLineDialogData d; p.RunArrayLine(d); }},
        {"array on a circle", [](P &p, R &) { tagArrayCircleDialogData d; p.RunArrayCircle(d); }},
        {"array on a given line", [](P &p, R &) { tagArrayBeyondLineDialogData d; p.RunArrayBeyondLine(d); }},
        {"font", [](P &p, R &) { CFontDescr f; p.RunFont(f); }},
        {"paragraph", [](P &p, R &) { CParaDescr f; p.RunParagraph(f); }},
        {"bullets and numbering", [](P &p, R &) { CItemDescr i; int a = 0; p.RunBulletsAndNumber(i, 0, a); }},
        {"heading numbers", [](P &p, R &r) { p.RunTitleNumberStyle(&r); }},
        {"contents", [](P &p, R &r) { p.RunContent(&r); }},
        {"find", [](P &p, R &) {
             tagFindObjectDialogData d;
             QVector<CDrawObject *> samples;
             p.RunFindObject(d, samples);
             // The samples are plain pointers, and whatever the run leaves in the list is freed
             // here.
             qDeleteAll(samples);
         }},
        {"zoom", [](P &p, R &) { tagZoomDialogData d; p.RunZoom(d); }},
        {"page setup", [](P &p, R &) { tagPageSetupDialogData d; p.RunPageSetup(d); }},
        {"slide switch", [](P &p, R &) { tagSlideSwitchDialogData d; p.RunSlideSwitch(d); }},
        {"hyperlink", [](P &p, R &) { tagHyperLinkDialogData d; p.RunHyperLink(d); }},
        {"columns", [](P &p, R &r) { CColumnAreaInfo i; int a = 0; p.RunSnakingColumns(&r, i, a); }},
        {"copy as picture", [](P &p, R &) { tagCopyRectPictureDialogData d; p.RunCopyRectPicture(d); }},
        {"insert table", [](P &p, R &) { tagInsertTableDialogData d; p.RunInsertTable(d); }},
        {"split cells", [](P &p, R &) { tagTableSplitCellDialogData d; p.RunTableSplitCell(d); }},
        {"diagonal header", [](P &p, R &) { tagTableBiasHeadDialogData d; p.RunTableBiasHead(d); }},
        {"pinyin settings", [](P &p, R &) { tagPinyinOptionDialogData d; p.RunPinyinOption(d); }},
        {"object file", [](P &p, R &) { QString path; p.RunSelectObjectFile(path); }},
        {"number", [](P &p, R &) { p.RunInputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL"), QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL_PROMPT"), 1, 10, 3); }},
        {"side count", [](P &p, R &) { int n = 6; p.RunPolygonBorderCount(n); }},
        {"rows and columns", [](P &p, R &) { tagDimensionDialogData d; p.RunDimension(d); }},
        {"map frame", [](P &p, R &) { tagMapFrameCountDialogData d; p.RunMapFrameCount(d); }},
        {"circuit link", [](P &p, R &) { tagCircuitLinkCountDialogData d; p.RunCircuitLinkCount(d); }},
        {"circuit link with meters", [](P &p, R &) { tagCircuitLinkUMCountDialogData d; p.RunCircuitLinkUMCount(d); }},
        {"reading chooser", [](P &, R &) { HanziToPinyin(QStringLiteral("了"), true); }},
        {"cell formula", [](P &, R &) {
             std::unique_ptr<CDXFormulaDialogHandle> dialog(CDXTableFormulaDialogs::Instance()->CreateFormulaDialog());
             dialog->Exec();
         }},
    };
    return runs;
}

} // namespace

// The tests gather their faults in a list and check it once at the end, so one failed row names
// all its texts. Where a dialog is opened through RunModalExec, a flag records that it came up,
// since an empty list would also result from no dialog at all.
class tst_DialogTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs this before any data function, and a failure here stops the remaining
        // tests. The texts and the configuration must be in place before the first object or
        // dialog is made.
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QVERIFY(CDXConfig::initConfig());
        CDXConfig::initRelatedData();
        CDXCoreDialogs::InstallCellAndReadingDialogs();
        // The hosted program's interface font, through the editor's mapping.
        QVERIFY(!TestFonts::cjk().isEmpty());
        DravixQtCore core;
        core.LoadNeedFonts();
        // Set after the fonts are loaded and before any widget exists, as the measured widths
        // follow from this font.
        QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 12));
    }
    void cleanupTestCase() { SetPinyinChooser(nullptr); }

    void propertyPages_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("page");
        for (const auto &offer : offeredPages())
            QTest::newRow(qPrintable(offer.first)) << offer.second.id << offer.second.page;
    }
    void propertyPages()
    {
        QFETCH(int, id);
        QFETCH(int, page);
        ConstructionDoc d;
        CDrawObject *object = placed(d, id);
        // Declared between document and dialog: destruction runs backwards, so the dialog goes
        // first, then an object owned here, then the document.
        std::unique_ptr<CDrawObject> owned(dynamic_cast<CGeometryObject *>(object) ? nullptr : object);
        CDlgProperty dialog(object, nullptr);
        dialog.tabWidget()->setCurrentIndex(page);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList faults;
        // Searches the one page alone; the buttons around the tabs are left to dialogButtons.
        addShownFaults(dialog.tabWidget()->widget(page), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void dialogButtons()
    {
        // The property dialog's own buttons.
        ConstructionDoc d;
        CDlgProperty dialog(d.add(100, QPoint(2000, 2000)), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList faults;
        // Direct children only, which leaves out the push buttons inside the property pages.
        // cutText gives an empty string for a button that fits, and those are removed before the
        // check.
        for (QPushButton *b : dialog.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
            faults << cutText(b);
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The line dialog of the diagonal header's line button.
    void lineDialog()
    {
        CDXCoreDialogs provider;
        QStringList faults;
        bool opened = false;
        RunModalExec([&] { tagTableBiasHeadDialogData d; provider.RunTableBiasHead(d); return 0; },
                     [&](QDialog *head) {
                         QVERIFY(head);
                         auto *line = head->findChild<QPushButton *>(QStringLiteral("line"));
                         QVERIFY(line);
                         // Queued before the click, because click() does not return while the line
                         // dialog is modal; the timer fires inside that dialog's event loop. The
                         // names captured by reference are still alive then.
                         QTimer::singleShot(0, [&] {
                             if (auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                                 // The header dialog is modal as well, so the active one has to be
                                 // a different dialog to count as the line dialog.
                                 opened = shown != head;
                                 faults = cutTexts(shown);
                                 // Ends the inner event loop and lets click() return; the texts
                                 // have to be measured before it.
                                 shown->reject();
                             }
                         });
                         line->click();
                     });
        QVERIFY2(opened, "the line dialog opened");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The main window's dialogs that open without waiting: the customise
    // dialog with its pages, and the about box.
    void windowDialogs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("customise") << int(CDXCommandDialogs::Customise);
        QTest::newRow("about") << int(CDXCommandDialogs::About);
    }
    void windowDialogs()
    {
        QFETCH(int, kind);
        CDXCoreDialogs provider;
        QWidget window;
        window.show();
        // These dialogs are not waited for and may delete themselves; the QPointer then turns null
        // and the delete below does nothing.
        QPointer<QDialog> dialog = kind == CDXCommandDialogs::About
                                       ? provider.RunAbout(&window)
                                       : provider.Show(CDXCommandDialogs::Kind(kind), &window);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        const QStringList faults = cutTexts(dialog.data());
        // Deleted before the check, since a failing QVERIFY2 returns from the function at once.
        delete dialog.data();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void providerDialogs_data()
    {
        QTest::addColumn<int>("dialog");
        const auto &runs = dialogRuns();
        for (int i = 0; i < runs.size(); ++i)
            QTest::newRow(runs.at(i).first) << i;
    }
    void providerDialogs()
    {
        QFETCH(int, dialog);
        ConstructionDoc d;
        RecordingDialogs provider;
        QStringList faults;
        bool opened = false;
        RunModalExec([&] { dialogRuns().at(dialog).second(provider, d.root); return 0; },
                     [&](QDialog *shown) {
                         // The callback can be given null, which leaves opened false and fails the
                         // row below.
                         opened = shown != nullptr;
                         if (shown)
                             faults = cutTexts(shown);
                     });
        QVERIFY2(opened, "the dialog opened");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_DialogTexts)
#include "tst_dialogtexts.moc"
