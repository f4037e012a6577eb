// The editor toolbox's items in a real main window over the built-in
// tables: each item's action calls its handler with its id, the texts the
// buttons show, the shortcuts, and what a few items do to a real document.

#include "mainwindowtestutil.h"

#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"
#include "windows/dxaction.h"
#include "windows/dxdragpushbutton.h"
#include "windows/dxflowlayout.h"
#include "windows/dxtoolbox.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QToolButton>

#include <memory>

namespace {

// What the window asks of the root for an item.
QString expectedCall(const DXUI::ToolBoxActionStruct& item)
{
    if (!item.pfnFunc)
        return QString();
    if (item.pfnFunc == &CDXMainWindow::InsertMathSymbol)
        return QStringLiteral("InsertMathSymbol(%1)").arg(item.nID);
    if (item.pfnFunc == &CDXMainWindow::AutoAddPinyin)
        return QStringLiteral("AutoAddPinyin()");
    if (item.pfnFunc == &CDXMainWindow::AutoConvPinyin)
        return QStringLiteral("AutoConvPinyin()");
    if (item.pfnFunc == &CDXMainWindow::DrawObjectArray) {
        static const char* const arrays[] = {"OnDrawObjectArrayRectFill()", "OnDrawObjectArrayLine()",
                                             "OnDrawObjectArrayRect()", "OnDrawObjectArrayCircle()",
                                             "OnDrawObjectArrayBeyondLine()"};
        return QLatin1String(arrays[item.nID - 9248]);
    }
    if (item.nID == 9271)
        return QStringLiteral("OnChemistryTransfer()");
    return QStringLiteral("OnDrawObject(%1)").arg(item.nID);
}

} // namespace

class tst_ToolBoxActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyItemCallsItsHandler();
    void withoutDocumentNothingHappens();
    void texts_data();
    void texts();
    void experimentItemsNamed();
    void experimentItemsPlaceWhatTheyShow();
    void scienceIconsReadAtSixteenPixels();
    void shortcutsAreUnambiguous();
    void ctrlMinusInsertsOneFraction();
    void symbolsTypeTheirCharacters();
    void netOfTheFocusedSolid();
    void drawingItemsPrepareTheirObjects();

private:
    QList<QPushButton*> headers(int tab) const;
    // Opens every group of every tab; the buttons in table order.
    QVector<QToolButton*> openAll();
    void record();

    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<HostedWindow> m_hosted;
    QStringList m_calls;
};

void tst_ToolBoxActions::initTestCase()
{
    DravixInitCoreResources();
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QCOMPARE(DXUI::toolBoxTables().pTabs, &DXUI::toolBoxTabs[0]);
}

void tst_ToolBoxActions::init()
{
    m_dialogs.reset(new WindowDialogs);
    m_hosted.reset(new HostedWindow);
    m_calls.clear();
}

void tst_ToolBoxActions::cleanup()
{
    m_hosted.reset();
    m_dialogs.reset();
}

void tst_ToolBoxActions::record()
{
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
}

QList<QPushButton*> tst_ToolBoxActions::headers(int tab) const
{
    QList<QPushButton*> list;
    QWidget* page = m_hosted->window->toolBox()->widget(tab);
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (!dynamic_cast<CDXDragPushButton*>(button) && button->isCheckable())
            list << button;
    return list;
}

QVector<QToolButton*> tst_ToolBoxActions::openAll()
{
    CDXToolBox* box = m_hosted->window->toolBox();
    QVector<QToolButton*> buttons;
    for (int t = 0; t < DXUI::toolBoxTabCount; ++t) {
        box->setCurrentIndex(t);
        const DXUI::ToolBoxTabStruct& tab = DXUI::toolBoxTabs[t];
        for (int g = 0; g < tab.nGroupCount; ++g) {
            const QString title = CDXConfig::getTextResource(tab.pGroups[g].strTitleKey);
            QPushButton* header = nullptr;
            for (QPushButton* button : headers(t))
                if (button->text() == title)
                    header = button;
            if (!header)
                return {};
            header->click();
            CDXFlowLayout* flow = box->getFlowLayout(title);
            for (int i = 0; flow && i < flow->count(); ++i)
                buttons << qobject_cast<QToolButton*>(flow->itemAt(i)->widget());
        }
    }
    return buttons;
}

void tst_ToolBoxActions::everyItemCallsItsHandler()
{
    const QVector<QToolButton*> buttons = openAll();
    QCOMPARE(buttons.size(), 939);
    record();
    int b = 0;
    int items = 0;
    for (const DXUI::ToolBoxTabStruct& tab : DXUI::toolBoxTabs) {
        for (int g = 0; g < tab.nGroupCount; ++g) {
            const DXUI::ToolBoxGroupStruct& group = tab.pGroups[g];
            for (int i = 0; i < group.nItemCount; ++i, ++b) {
                const DXUI::ToolBoxActionStruct& item = group.pItems[i];
                auto* action = qobject_cast<CDXAction*>(buttons[b]->defaultAction());
                QVERIFY(action);
                QCOMPARE(action->getId(), item.nID);
                m_calls.clear();
                buttons[b]->click();
                const QString expected = expectedCall(item);
                const QStringList wanted = expected.isEmpty() ? QStringList() : QStringList{expected};
                QVERIFY2(m_calls == wanted, qPrintable(QStringLiteral("group %1 item %2: %3")
                                                           .arg(group.nToolBarID).arg(item.nID)
                                                           .arg(m_calls.join(QLatin1Char(' ')))));
                if (item.nID) {
                    ++items;
                    QVERIFY2(!action->icon().isNull(), qPrintable(item.strIcon));
                } else {
                    QVERIFY(action->icon().isNull());
                    QVERIFY(buttons[b]->toolTip().isEmpty());
                }
            }
        }
    }
    QCOMPARE(items, 911);
}

void tst_ToolBoxActions::withoutDocumentNothingHappens()
{
    const QVector<QToolButton*> buttons = openAll();
    QCOMPARE(buttons.size(), 939);
    m_hosted->window->closeDocument();
    QVERIFY(!m_hosted->root());
    record();
    for (QToolButton* button : buttons)
        button->click();
    QCOMPARE(m_calls, QStringList());
}

void tst_ToolBoxActions::texts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("rigid-body frame") << 6000 << "刚体实验框";
    QTest::newRow("frame with walls") << 6002 << "刚体实验框（地面、两墙）";
    QTest::newRow("pressure floor") << 6032 << "压力地面";
    QTest::newRow("light source") << 6041 << "光源";
    QTest::newRow("labelled arrow") << 133 << "标签箭头";
    QTest::newRow("column arithmetic") << 1800 << "通用算术式";
    QTest::newRow("symbol") << 37001 << "无";
    QTest::newRow("pinyin") << 37913 << "无";
    QTest::newRow("stroke animation") << 986 << "插入汉字笔画动画";
    // Each analytic item is named after the curve it draws.
    QTest::newRow("ellipse on axes") << 712 << "画坐标系上的椭圆";
    QTest::newRow("hyperbola on axes") << 713 << "画坐标系上的双曲线";
    QTest::newRow("exponential and logarithm") << 720 << "画指数函数和对数函数的曲线";
    QTest::newRow("tangent family") << 723 << "画正切、余切、反正切、反余切函数曲线";
    QTest::newRow("function curve 1") << 761 << "画任意函数曲线-1";
    QTest::newRow("polar curve") << 762 << "画极坐标曲线";
    QTest::newRow("point drawn on axes") << 771 << "在坐标系上任意画点";
    QTest::newRow("hyperbola drawn on axes") << 776 << "在坐标系上任意画双曲线-1";
}

// Every item of the physics experiment group that places an object tells
// what it places, not its id digits.
void tst_ToolBoxActions::experimentItemsNamed()
{
    int placing = 0;
    for (QToolButton* button : openAll()) {
        const int id = qobject_cast<CDXAction*>(button->defaultAction())->getId();
        if (id < 6000 || id > 6099)
            continue;
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
        if (!object)
            continue;
        ++placing;
        QVERIFY2(button->toolTip() != QString::number(id), qPrintable(QStringLiteral("%1 has no name").arg(id)));
    }
    QVERIFY(placing >= 30);
}

void tst_ToolBoxActions::texts()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    for (QToolButton* button : openAll()) {
        if (qobject_cast<CDXAction*>(button->defaultAction())->getId() != id)
            continue;
        QCOMPARE(button->defaultAction()->text(), text);
        QCOMPARE(button->toolTip(), text);
        return;
    }
    QFAIL("no button");
}

// A click on every item of the two experiment groups starts placing its own
// object, and each item shows a picture of its own: no item that does
// nothing, none that looks like another.
void tst_ToolBoxActions::experimentItemsPlaceWhatTheyShow()
{
    const QVector<QToolButton*> buttons = openAll();
    CDXDraTypesetArea* root = m_hosted->root();
    QVERIFY(root);
    QMap<QString, int> pictures;
    int items = 0;
    for (QToolButton* button : buttons) {
        const int id = qobject_cast<CDXAction*>(button->defaultAction())->getId();
        if (!(id >= 6000 && id <= 6099) && !(id >= 8010 && id <= 8020))
            continue;
        ++items;
        root->DiscardInsertObject();
        button->click();
        QVERIFY2(root->m_pInsertDrawObject, qPrintable(QStringLiteral("%1 places nothing").arg(id)));
        QCOMPARE(root->m_pInsertDrawObject->GetClass(), id);
        const QImage picture = button->icon().pixmap(QSize(16, 16)).toImage();
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        picture.save(&bytes, "PNG");
        const QString key = QString::fromLatin1(bytes.data().toBase64());
        if (id < 8010)
            QVERIFY2(!pictures.contains(key), qPrintable(QStringLiteral("%1 shows the picture of %2").arg(id).arg(pictures.value(key))));
        pictures.insert(key, id);
    }
    root->DiscardInsertObject();
    QCOMPARE(items, 31 + 11);
}

// The physics and chemistry pictures of thin light lines (people, meters,
// glassware) still show firm ink at the 16 pixels a button draws them at.
void tst_ToolBoxActions::scienceIconsReadAtSixteenPixels()
{
    QStringList faint;
    for (QToolButton* button : openAll()) {
        const int id = qobject_cast<CDXAction*>(button->defaultAction())->getId();
        const bool science = (id >= 3000 && id < 4000) || (id >= 6000 && id < 9000) || id == 2900 || id == 2901
                             || (id >= 4000 && id < 5100);
        if (!science || button->icon().isNull())
            continue;
        const QImage icon = button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(16, 16));
        // Pixels at least half as dark as black on a white page.
        int firm = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) / 255.0 * (1.0 - qGray(p) / 255.0) >= 0.5)
                    ++firm;
            }
        if (firm < 6)
            faint << QStringLiteral("%1 (%2 firm pixels)").arg(id).arg(firm);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void tst_ToolBoxActions::shortcutsAreUnambiguous()
{
    const QVector<QToolButton*> buttons = openAll();
    QMap<QKeySequence, int> toolbox;
    for (QToolButton* button : buttons)
        if (!button->defaultAction()->shortcut().isEmpty())
            toolbox[button->defaultAction()->shortcut()] += 1;
    QCOMPARE(toolbox.size(), 12);
    for (auto it = toolbox.cbegin(); it != toolbox.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key().toString()));
    // No menu or tool-bar command of the window takes one of them.
    for (QAction* action : m_hosted->window->findChildren<QAction*>()) {
        if (qobject_cast<CDXAction*>(action) && toolbox.contains(action->shortcut())
            && std::any_of(buttons.cbegin(), buttons.cend(),
                           [action](QToolButton* b) { return b->defaultAction() == action; }))
            continue;
        for (const QKeySequence& keys : action->shortcuts())
            QVERIFY2(!toolbox.contains(keys), qPrintable(action->text() + QLatin1Char(' ') + keys.toString()));
    }
    for (QShortcut* shortcut : m_hosted->window->findChildren<QShortcut*>())
        QVERIFY2(!toolbox.contains(shortcut->key()), qPrintable(shortcut->key().toString()));
}

// Before the group is opened the window's own key handling makes the
// fraction; afterwards the item's shortcut does, and the key goes no
// further.
void tst_ToolBoxActions::ctrlMinusInsertsOneFraction()
{
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    CDXDocument* view = m_hosted->window->currentDocument();
    QVERIFY(view);
    view->setFocus();
    record();
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(m_calls.count(QStringLiteral("OnDrawObject(1001)")), 1);

    openAll();
    QVERIFY(CDXConfig::getAction(1001));
    view->setFocus();
    m_calls.clear();
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(m_calls.count(QStringLiteral("OnDrawObject(1001)")), 1);
}

void tst_ToolBoxActions::symbolsTypeTheirCharacters()
{
    const QVector<QToolButton*> buttons = openAll();
    auto click = [&buttons](int id) {
        for (QToolButton* button : buttons)
            if (qobject_cast<CDXAction*>(button->defaultAction())->getId() == id)
                return button->click(), true;
        return false;
    };
    CDXDraTypesetArea* root = m_hosted->root();
    QVERIFY(root);
    QVERIFY(click(37615));
    QVERIFY(click(37804));
    QVERIFY(click(37913));
    CDXTypesetArea* area = root->m_pCurTypesetArea ? root->m_pCurTypesetArea : root->GetRootTextArea();
    QVERIFY(area);
    // Typed as their codes in their families, shown as the symbols.
    const QString text = area->m_strText;
    QVERIFY2(text.startsWith(QStringLiteral("DDè")), qPrintable(text));
    auto family = [&](int pos) { return root->m_arrFontDescr.at(area->m_arrwFontDsr.at(pos))->m_Font.family(); };
    QCOMPARE(family(0), family(1));
    QCOMPARE(family(0), QStringLiteral("HvoSymbol"));
    QCOMPARE(MathSymbolGlyph(MathSymbolGlyphs(family(0)), text.at(0)), QChar(0x0394));
    QCOMPARE(family(2), QStringLiteral("新宋体"));
}

// The net item stands for the net of the focused cube, which is made at
// once in the cube's place and takes the focus.
void tst_ToolBoxActions::netOfTheFocusedSolid()
{
    const QVector<QToolButton*> buttons = openAll();
    CDXDraTypesetArea* root = m_hosted->root();
    root->OnDrawObject(812);
    QVERIFY(root->m_pInsertDrawObject);
    root->OnLButtonDown(QPoint(100, 100));
    root->OnMouseMove(QPoint(200, 180));
    root->OnLButtonUp(QPoint(200, 180));
    CDrawObject* cube = root->m_pFocusDrawObject;
    QVERIFY(cube);
    QCOMPARE(cube->GetClass(), 812);
    QToolButton* net = nullptr;
    for (QToolButton* button : buttons)
        if (qobject_cast<CDXAction*>(button->defaultAction())->getId() == 9247)
            net = button;
    QVERIFY(net);
    net->click();
    QVERIFY(root->m_pFocusDrawObject && root->m_pFocusDrawObject != cube);
    QCOMPARE(root->m_pFocusDrawObject->GetClass(), 863);
}

// Every item that draws makes its object through the real root: a pending
// object placed by the next drag, or a formula embedded at the caret.
// Constructions wait for their parents on the page and make nothing here.
// The window is closed with the last object still pending, which must not
// leak it.
void tst_ToolBoxActions::drawingItemsPrepareTheirObjects()
{
    const QVector<QToolButton*> buttons = openAll();
    CDXDraTypesetArea* root = m_hosted->root();
    QVERIFY(root);
    QStringList missing;
    int made = 0;
    for (QToolButton* button : buttons) {
        auto* action = qobject_cast<CDXAction*>(button->defaultAction());
        const int id = action->getId();
        long parent = 0;
        char flag = 0;
        // 9247 (the net of the focused solid) and 9271 (the transfer
        // arrow) are commands on a selection, 3114 joins two floors on the
        // page; 986 makes nothing.
        if (action->m_pfnIdHandler != &CDXMainWindow::OnDrawObject || id == 9247 || id == 9271 || id == 3114
            || id == 986 || GetDeriveClassInfo(id, parent, flag))
            continue;
        std::unique_ptr<CDrawObject> factoryMade(DXCreateDrawObject(id));
        const int expected = factoryMade ? factoryMade->GetClass() : -1;
        root->DiscardInsertObject();
        root->m_pCurTypesetArea = root->GetRootTextArea();
        button->click();
        int got = root->m_pInsertDrawObject ? root->m_pInsertDrawObject->GetClass() : -1;
        if (CDrawObject* owner = root->m_pCurTypesetArea->GetAreaOwner())
            got = owner->GetClass();
        if (got < 0 || got != expected)
            missing << QStringLiteral("%1 (made %2)").arg(id).arg(got);
        ++made;
    }
    root->m_pCurTypesetArea = root->GetRootTextArea();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QVERIFY(made > 500);
    QVERIFY(root->m_pInsertDrawObject);
}

QTEST_MAIN(tst_ToolBoxActions)
#include "tst_toolboxactions.moc"
