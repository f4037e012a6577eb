// What formulas draw: reviewed reference pictures of every family, filled
// and empty, at 100 % and 200 %; no slot boxes in exported pictures; the
// operator sign staying black after a colour change; the pinyin grid.

#include "../document/view/viewtestutil.h"
#include "formulatestutil.h"
#include "../../common/recordingpainter.h"

#include "../../common/referenceimage.h"

#include "formula/formula.h"
#include "layout/typesetroot.h"
#include "properties/comboboxline.h"
#include "properties/dlgproperty.h"
#include "properties/dxcoredialogs.h"
#include "properties/propertyline.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QTabWidget>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

class tst_FormulaDrawing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void referencePictures_data();
    void referencePictures();
    void exportShowsNoSlotBoxes();
    void editMarksShowAndHideTogether_data();
    void editMarksShowAndHideTogether();
    void colourLeavesTheSignBlack();
    void arithmeticSigns_data();
    void arithmeticSigns();
    void pinyinGrid_data();
    void pinyinGrid();
    void pinyinFramePage_data();
    void pinyinFramePage();
};

namespace {

// One formula of each family with the texts of its filled form.
struct Sample
{
    int id;
    QStringList texts;
};

const QVector<Sample> &samples()
{
    static const QVector<Sample> s = {
            {1001, {"a", "b"}},          {1003, {"1", "2"}},           {1005, {"x", "y"}},
            {1229, {"a", "b"}},          {1098, {"n", "x+y"}},         {1091, {"k", "T"}},
            {1100, {"x", "3"}},          {1101, {"2"}},                {1204, {"x=1\ry=2"}},
            {1250, {"ab"}},              {1303, {"lim", "n", "x"}},    {1309, {"x", "2", "i"}},
            {1316, {"2", "i"}},          {1403, {"a", "i", "n"}},      {1504, {"f", "0", "1"}},
            {1610, {"AB"}},              {1623, {"AB"}},               {1703, {"1", "2", "3", "4"}},
            {1802, {"12", "34", "5", "51"}}, {1806, {"12", "345", "60", "48", "36", "4140"}},
            {1262, {"144", "12"}},       {1807, {"7", "3", "21", "21", "0"}},
            {1808, {"2", "12", "6"}},    {1904, {"a", "b", "c", "f", "1", "2", "3", "g", "A", "B", "C"}},
            {1910, {"1", "2", "3"}},     {1351, {"好", "hao"}},
    };
    return s;
}

// A document of one paragraph per family holding its formula filled, then
// empty. The counts asked are answered with 1 level, 3 elements, 2 x 2.
void buildSamples(HostForm &form, FakeDialogs &dialogs)
{
    dialogs.m_nNumber = 1;
    dialogs.m_dimension = {2, 2};
    CDXDraTypesetArea *root = form.root();
    CDXTypesetArea *body = form.text();
    int n = 0;
    for (const Sample &sample : samples()) {
        for (bool filled : {true, false}) {
            const qint64 at = body->m_nCaretPos;
            root->OnDrawObject(unsigned(sample.id));
            auto *f = dynamic_cast<CDrawObject_Formula *>(body->GetDrawObject(at));
            QVERIFY2(f, qPrintable(QStringLiteral("class %1 was not inserted").arg(sample.id)));
            if (filled)
                for (int i = 0; i < f->m_arrSubArea.size() && i < sample.texts.size(); ++i)
                    setSlotText(f, i, sample.texts.at(i));
            root->m_pCurTypesetArea = body;
            body->m_nCaretPos = at + 1;
            root->OnChar(QChar(' '));
        }
        for (int k = 0; k < 3; ++k)
            root->OnChar(QChar(' '));
        // Three families a line.
        if (++n % 3 == 0)
            root->OnKey(Qt::Key_Return);
    }
    body->Typeset(DX_TYPESET_ALL, -1);
    root->OnIdle();
}

// The page layer drawn at a zoom, as the view shows it.
QImage paintPages(CDXDraTypesetArea *root, int percent)
{
    root->OnToolbarZoom(percent);
    root->m_nScrollX = 0;
    root->m_nScrollY = 0;
    root->GetRootTextArea()->Typeset(DX_TYPESET_ALL, -1);
    // The formulas and a margin around them.
    CDXTypesetArea *body = root->GetRootTextArea();
    QRect all;
    for (long i = 0; i < body->m_strText.size(); ++i)
        if (CDrawObject *f = body->GetDrawObject(i))
            all |= f->GetRect();
    const QPoint corner = root->LogicCoordToDeviceCoord(all.bottomRight());
    const int width = corner.x() + 20;
    const int height = corner.y() + 20;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    root->PaintPageLayer(painter, image.size());
    return image;
}

// Pixels inside rect that are not white.
int ink(const QImage &image, const QRect &rect)
{
    int n = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

// Pixels of the grey of an empty slot's box on the outline of rect.
int boxPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    for (int x = rect.left(); x <= rect.right() + 1; ++x)
        for (int y : {rect.top(), rect.bottom() + 1})
            n += image.rect().contains(x, y) && image.pixel(x, y) == qRgb(128, 128, 128);
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y)
        for (int x : {rect.left(), rect.right() + 1})
            n += image.rect().contains(x, y) && image.pixel(x, y) == qRgb(128, 128, 128);
    return n;
}

// A picture with transparency as it shows on a white page.
QImage onWhite(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

int greyPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(128, 128, 128))
                ++n;
    return n;
}

} // namespace

void tst_FormulaDrawing::initTestCase()
{
    pinFormulaFonts();
}

void tst_FormulaDrawing::referencePictures_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

void tst_FormulaDrawing::referencePictures()
{
    QFETCH(int, percent);
    HostForm form(QSize(1600, 1000));
    FakeDialogs dialogs;
    buildSamples(form, dialogs);
    const QImage shot = paintPages(form.root(), percent);
    const QString name = QStringLiteral("formulas_%1.png").arg(percent);
    const QString fault = ReferenceImage::Mismatch(shot, QFINDTESTDATA(QStringLiteral("data/") + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_FormulaDrawing::exportShowsNoSlotBoxes()
{
    HostForm form;
    FakeDialogs dialogs;
    CDXDraTypesetArea *root = form.root();
    CDXTypesetArea *body = form.text();
    root->OnDrawObject(1001);
    root->m_pCurTypesetArea = body;
    body->m_nCaretPos = 1;
    root->OnIdle();
    auto *f = static_cast<CDrawObject_Formula *>(body->GetDrawObject(0));
    const QRect rc = f->GetRect().adjusted(-100, -100, 100, 100);
    QImage screen(400, 200, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.translate(-root->LogicCoordToDeviceCoord(rc.topLeft()));
        f->DrawNormal(painter, nullptr);
    }
    QVERIFY2(greyPixels(screen) > 0, "on screen an empty slot is a grey dashed box");
    const QImage exported = root->RenderRectToImage(rc, nullptr, 1.0, 0);
    QVERIFY(!exported.isNull());
    QCOMPARE(greyPixels(exported.convertToFormat(QImage::Format_RGB32)), 0);
}

void tst_FormulaDrawing::editMarksShowAndHideTogether_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed"); // into the first slot; the others stay empty
    QTest::newRow("fraction") << 1001 << "1";
    QTest::newRow("n-th root") << 1100 << "x";
}

// The marks that help editing, a paragraph's end and the boxes of empty
// slots, show and hide together on the paragraph-mark switch (inserting a
// formula leaves the switch alone), and neither the document's picture nor
// the preview handed to the host ever holds them.
void tst_FormulaDrawing::editMarksShowAndHideTogether()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    HostForm form(QSize(400, 200));
    FakeDialogs dialogs;
    CDXDraTypesetArea *root = form.root();
    CDXTypesetArea *body = form.text();
    root->ViewParaMark(1);
    for (QChar c : QStringLiteral("ab "))
        root->OnChar(c);
    const qint64 at = body->m_nCaretPos;
    root->OnDrawObject(unsigned(id));
    QVERIFY2(CDXDraTypesetArea::m_bShowParaMark, "a new formula leaves the paragraph marks on");
    auto *f = dynamic_cast<CDrawObject_Formula *>(body->GetDrawObject(at));
    QVERIFY(f && f->m_arrSubArea.size() >= 2);
    for (QChar c : typed)
        root->OnChar(c);
    QCOMPARE(f->m_arrSubArea.at(0)->m_strText, typed + QChar(13));
    // The caret leaves the formula, so that no slot is the caret's.
    root->m_pCurTypesetArea = body;
    body->m_nCaretPos = at + 1;
    root->OnIdle();

    // On the screen: the empty slot's box, and the paragraph mark right of
    // the formula, which ends the line.
    const auto screen = [&] {
        QImage image(400, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        root->PaintPageLayer(painter, image.size());
        return image;
    };
    const QPoint scroll(int(root->m_nScrollX), int(root->m_nScrollY));
    CDXTypesetArea *empty = f->m_arrSubArea.at(1);
    const QRect slotBox = root->LogicCoordToDeviceCoord(empty->GetRect()).translated(-scroll);
    const QRect formula = root->LogicCoordToDeviceCoord(f->GetRect()).translated(-scroll);
    const QRect paraMark(formula.right() + 2, formula.top(), 14, formula.height());
    const QImage shown = screen();
    QVERIFY2(boxPixels(shown, slotBox) > 0, "the empty slot's box shows");
    QVERIFY2(ink(shown, paraMark) > 0, "the paragraph mark shows");
    root->ViewParaMark(0);
    const QImage hidden = screen();
    QCOMPARE(boxPixels(hidden, slotBox), 0);
    QCOMPARE(ink(hidden, paraMark), 0);

    // The host's preview and an exported picture are the same whatever the
    // switch says, and the empty slot leaves no ink in them.
    const auto preview = [&] {
        QBuffer buffer;
        return root->SaveAsImageFile(&buffer) ? buffer.data() : QByteArray();
    };
    const QRect zone = f->GetRect().adjusted(-200, -200, 600, 200);
    const double scale = 2.0;
    const QByteArray previewHidden = preview();
    const QImage exportHidden = root->RenderRectToImage(zone, nullptr, scale, 0);
    root->ViewParaMark(1);
    QVERIFY(!previewHidden.isEmpty());
    QCOMPARE(preview(), previewHidden);
    const QImage exported = onWhite(root->RenderRectToImage(zone, nullptr, scale, 0));
    QCOMPARE(exported, onWhite(exportHidden));
    const QRect emptyInPicture(QPoint(int(root->MMToPixel(long(empty->GetRect().left() - zone.left())) * scale),
                                      int(root->MMToPixel(long(empty->GetRect().top() - zone.top())) * scale)),
                               QPoint(int(root->MMToPixel(long(empty->GetRect().right() - zone.left())) * scale),
                                      int(root->MMToPixel(long(empty->GetRect().bottom() - zone.top())) * scale)));
    QCOMPARE(ink(exported, emptyInPicture.adjusted(-2, -2, 2, 2)), 0);
    QVERIFY2(ink(exported, exported.rect()) > 0, "the formula itself is in the picture");
}

void tst_FormulaDrawing::colourLeavesTheSignBlack()
{
    Doc d;
    auto f = makeFormula(d, 1403, {"x", "i", "n"});
    QString family;
    f->ChangeFont(2, family, 0, 0xffcc0000, false, false, false, false);
    QCOMPARE(f->m_argbColor, 0xffcc0000u);
    RecordingDevice device;
    {
        QPainter painter(&device);
        f->DrawNormal(painter, nullptr);
    }
    const QVector<RecordedText> &texts = device.engine().texts;
    QCOMPARE(texts.size(), 4); // the three slots' text and the sign
    for (int i = 0; i < 3; ++i)
        QCOMPARE(texts.at(i).color.rgba(), 0xffcc0000u);
    QCOMPARE(texts.at(3).color.rgba(), 0xff000000u);
    // The fixed parts of other families take the colour.
    auto frac = makeFormula(d, 1001, {"1", "2"});
    frac->ChangeFont(2, family, 0, 0xff0000cc, false, false, false, false);
    device.engine().clear();
    {
        QPainter painter(&device);
        frac->DrawNormal(painter, nullptr);
    }
    QVERIFY(!device.engine().lines.isEmpty());
    QCOMPARE(device.engine().linePens.last().color().rgba(), 0xff0000ccu);
}

void tst_FormulaDrawing::arithmeticSigns_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("addition") << 1801 << QStringLiteral("CDrawObject_Formula_Arithmetic_Addition_TwoNumberAdd");
    QTest::newRow("three numbers") << 1802 << QStringLiteral("CDrawObject_Formula_Arithmetic_Addition_TwoNumberAdd");
    QTest::newRow("subtraction") << 1803 << QStringLiteral("CDrawObject_Formula_Arithmetic_Addition_TwoNumberMinus");
    QTest::newRow("multiplication") << 1806 << QStringLiteral("CDrawObject_Formula_Arithmetic_Addition_TwoNumberRide");
}

// The signs are the texts of their keys, drawn in the Song family at the
// size of the operator row's first character.
void tst_FormulaDrawing::arithmeticSigns()
{
    QFETCH(int, id);
    QFETCH(QString, key);
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    Doc d;
    auto f = makeFormula(d, id, {"1", "2", "3", "4", "5", "6"});
    RecordingDevice device;
    {
        QPainter painter(&device);
        f->DrawNormal(painter, nullptr);
    }
    const RecordedText sign = device.engine().texts.last();
    QVERIFY(CDXConfig::getTextResource(key) != key);
    QCOMPARE(sign.text, CDXConfig::getTextResource(key));
    QCOMPARE(sign.font.family(), QStringLiteral("HvoSimSun"));
    QCOMPARE(sign.font.pixelSize(), int(d.root().MMToPixel(423)));
}

void tst_FormulaDrawing::pinyinGrid_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("lines");
    QTest::newRow("no line until a style is given") << 0 << 0;
    QTest::newRow("solid") << 1 << 4;
    QTest::newRow("dashed") << 2 << 4;
}

void tst_FormulaDrawing::pinyinGrid()
{
    QFETCH(int, style);
    QFETCH(int, lines);
    Doc d;
    auto f = makeFormula(d, 1353, {"xué"});
    auto *frame = static_cast<CDrawObject_Formula_Pinyin_Frame *>(f.get());
    frame->m_lineProperty.m_nStyle = style;
    RecordingDevice device;
    {
        QPainter painter(&device);
        f->DrawNormal(painter, nullptr);
    }
    QVector<QLineF> grid;
    for (int i = 0; i < device.engine().lines.size(); ++i)
        if (device.engine().linePens.at(i).style() == Qt::PenStyle(style))
            grid << device.engine().lines.at(i);
    QCOMPARE(grid.size(), lines);
    if (!lines)
        return;
    // The default colour has no alpha; the lines are drawn opaque, and the
    // stored value stays as it was.
    QCOMPARE(frame->m_lineProperty.m_nColor, 7u);
    QCOMPARE(device.engine().linePens.last().color().alpha(), 255);
    CDXTypesetArea *a = f->m_arrSubArea.first();
    const int baseline = DXRoot::LogicToDevice(d.area.get(), QPoint(0, a->GetRect().top() + int(a->GetLineAscent(0)))).y();
    QVERIFY2(qAbs(grid.at(2).y1() - baseline) <= 1,
             qPrintable(QStringLiteral("third line at %1, the text's baseline at %2").arg(grid.at(2).y1()).arg(baseline)));
    QCOMPARE(grid.at(1).y1() - grid.at(0).y1(), grid.at(2).y1() - grid.at(1).y1());
}

void tst_FormulaDrawing::pinyinFramePage_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("a solid style chosen") << true;
    QTest::newRow("cancelled") << false;
}

// A new pinyin frame opens its property dialog: one line page under its
// title; OK with a solid style inserts a frame that draws its grid, Cancel
// inserts nothing.
void tst_FormulaDrawing::pinyinFramePage()
{
    QFETCH(bool, accept);
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    Doc d;
    CDXCoreDialogs dialogs;
    CDXCommandDialogs::Install(&dialogs);
    QString title;
    int pages = 0;
    // Owned here, so that it cannot fire after the test when no dialog ran.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<CDlgProperty *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        pages = dialog->m_vecPages.size();
        title = dialog->tabWidget()->tabText(0);
        if (!accept) {
            dialog->cancelAction();
            return;
        }
        auto *style = dialog->m_vecPages.first()->findChild<CComboBoxLineType *>();
        if (style)
            style->setCurrentIndex(1);
        dialog->okAction();
    });
    answer.start(0);
    std::unique_ptr<CDrawObject> o(DXCreateDrawObject(1353));
    o->m_pParent = d.area.get();
    const bool inserted = o->Init(240);
    CDXCommandDialogs::Install(&d.dialogs);
    QCOMPARE(pages, 1);
    QCOMPARE(title, QStringLiteral("拼音线"));
    QCOMPARE(inserted, accept);
    auto *frame = static_cast<CDrawObject_Formula_Pinyin_Frame *>(o.get());
    if (!accept) {
        QVERIFY(frame->m_arrSubArea.isEmpty());
        return;
    }
    QCOMPARE(frame->m_lineProperty.m_nStyle, 1);
    frame->m_nAnchorLine = 0;
    frame->ResetSubAreaPos();
    frame->RecalcSize();
    RecordingDevice device;
    {
        QPainter painter(&device);
        frame->DrawNormal(painter, nullptr);
    }
    int solid = 0;
    for (const QPen &pen : qAsConst(device.engine().linePens))
        solid += pen.style() == Qt::SolidLine && pen.color().alpha() == 255;
    QCOMPARE(solid, 4);

    // The page shows the frame's record and hands it back; other pages are
    // no pages of the frame.
    CPropertyLine page;
    frame->m_lineProperty.m_nWidth = 75;
    frame->OnInitPropertyDialogData(0, &page);
    QCOMPARE(page.m_propertyLine, frame->m_lineProperty);
    page.m_propertyLine.m_nStyle = 3;
    QVERIFY(!frame->OnSavePropertyDialogData(1, &page));
    QCOMPARE(frame->m_lineProperty.m_nStyle, 1);
    QVERIFY(frame->OnSavePropertyDialogData(0, &page));
    QCOMPARE(frame->m_lineProperty.m_nStyle, 3);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_FormulaDrawing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formuladrawing.moc"
