// Reference pictures of the chemistry objects at 100 % and 200 %, reviewed
// by eye: every vessel with liquid, its stopper switched and turned by 30
// degrees; an electron-transfer equation with its arrows; the electron-dot
// patterns; a benzene ring with a CH3 label.
#include "../formula/formulatestutil.h"
#include "../../common/referenceimage.h"
#include "chemistrypage.h"

#include "chemistry/atomstructure.h"
#include "chemistry/burners.h"
#include "chemistry/conicalflasks.h"
#include "chemistry/gasgenerator.h"
#include "chemistry/electronformula.h"
#include "chemistry/electrontransfer.h"
#include "chemistry/moleculaformula.h"
#include "chemistry/testtubes.h"
#include "chemistry/volumetricvessels.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The order fixes where each vessel lands on the sheet: sixteen ids, three variants each, six to a
// row, make the eight rows that vessels() sizes its picture for. A new id needs a taller sheet and
// new reference pictures.
const int kVessels[] = {4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008,
                        4009, 4010, 4101, 4113, 4102, 4103, 4104, 4105};

// The stopper of a vessel that has one, else null.
tagVesselPlug *plugOf(CDrawObject *object)
{
    // The pointer leads into the object itself, so it is good only as long as the object lives,
    // and writing through it changes the vessel.
    if (auto *t = dynamic_cast<CDrawObject_Chemistry_Test_Tube *>(object))
        return &t->m_plug;
    if (auto *f = dynamic_cast<CDrawObject_Chemistry_Conical_Flask *>(object))
        return &f->m_plug;
    if (auto *v = dynamic_cast<CDrawObject_Chemistry_Measuring_Flask *>(object))
        return &v->m_plug;
    return nullptr;
}

void type(CDXDraTypesetArea &root, CDXTypesetArea *area, const QString &text)
{
    // The area becomes the current one, with its caret at the start, before the first character
    // goes in. It stays current afterwards, which is why sheet() clears it before drawing.
    root.m_pCurTypesetArea = area;
    area->m_nCaretPos = 0;
    for (QChar c : text)
        area->Char(c, 0);
}

QImage sheet(CDXDraTypesetArea &root, QSize size, const QVector<CDrawObject *> &objects)
{
    // No caret in any of them, so no editing frame.
    root.m_pCurTypesetArea = nullptr;
    // A new QImage holds undefined pixels, so the white fill has to come before any painting. The
    // zoom must already be set on the root, since the callers work out the size with it and the
    // shift below depends on it too.
    QImage shot(size, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    // Moves the logical origin to pixel (0, 0) of the picture, whatever device position the root
    // gives it.
    painter.translate(-root.LogicCoordToDeviceCoord(QPoint(0, 0)));
    for (CDrawObject *o : objects)
        o->Draw(painter);
    return shot;
}

// The equation 2Na+Cl2=2NaCl typed into a new electron-transfer equation
// at (500, 500), with its two arrows.
bool makeTransferEquation(Doc &d, CDrawObject_Chemistry_Electron_Transfer_Equation *eq)
{
    // Null is accepted so that callers can pass the result of a dynamic_cast straight in and let
    // one QVERIFY report the failure.
    if (!eq)
        return false;
    eq->m_pParent = d.area.get();
    eq->m_nAnchorLine = -1;
    eq->SetTextRelation(0x40);
    eq->m_nX = 500;
    eq->m_nY = 500;
    if (!eq->Init(0))
        return false;
    eq->Init2();
    type(d.root(), eq->EquationArea(), QStringLiteral("2Na+Cl2=2NaCl"));
    // Callers go on to take arrows 0 and 1 by index, so any other number of arrows counts as a
    // failure here.
    return eq->Arrows().size() == 2;
}

QString compare(const QImage &shot, const QString &name)
{
    // An empty result means the pictures agree; otherwise it is the text the failed test prints.
    // QFINDTESTDATA gives an empty path when the reference is not found.
    return ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
}


} // namespace

class tst_ChemistryPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pinFormulaFonts(); }
    // Runs after every data row, also when a QVERIFY has left the test early. The drag type is
    // static, so without this reset one test's value would carry over into the next.
    void cleanup() { CGeometryObject::m_nDragType = -1; }
    void vessels_data();
    void vessels();
    void apparatus_data();
    void apparatus();
    void transferEquation_data();
    void transferEquation();
    void electronDots_data();
    void electronDots();
    void benzeneWithLabel_data();
    void benzeneWithLabel();
    void transferArrowMarksStayOnScreen();
    void atomNucleusHoldsItsSymbol_data();
    void atomNucleusHoldsItsSymbol();
};

static void zoomRows()
{
    // The column name and type must match the QFETCH(double, zoom) in the tests. The row names
    // agree with the number in the picture file names: 2.0 gives int(2.0 * 100), so 200.
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

void tst_ChemistryPictures::vessels_data() { zoomRows(); }

// Two vessels a row, each three times: as made with liquid, with its
// stopper switched, and turned by 30 degrees.
void tst_ChemistryPictures::vessels()
{
    QFETCH(double, zoom);
    Doc d;
    d.root().m_dZoom = zoom;
    const int cellW = 6000, cellH = 7000;
    // Owns the objects, while the second list only points at them for drawing. Being declared
    // after the document, it is destroyed first, so the objects go while their parent area still
    // exists.
    std::vector<std::unique_ptr<CDrawObject>> owned;
    QVector<CDrawObject *> objects;
    int k = 0;
    for (int id : kVessels) {
        for (int variant = 0; variant < 3; ++variant, ++k) {
            auto *v = dynamic_cast<CDrawObject_Chemistry_Beaker *>(DXCreateDrawObject(id));
            owned.emplace_back(v);
            v->m_pParent = d.area.get();
            v->m_nAnchorLine = -1;
            v->SetTextRelation(0x40);
            // k counts pictures, not vessels. The second picture of the third vessel has k = 7, so
            // column 1 and row 1, and stands at (6500, 7500).
            v->m_nX = 500 + (k % 6) * cellW;
            v->m_nY = 500 + (k / 6) * cellH;
            v->m_fillLiquid.m_nKind = 1;
            v->m_fillLiquid.m_nColor = 0xff80b0e0;
            // Point 4 is set to three fifths of the height, multiplied before dividing so that the
            // integer division loses as little as possible: a height of 1000 gives 600.
            v->m_ptPoints[4].ry() = v->m_nHeight * 3 / 5;
            // A vessel without a stopper is left as it is but still takes its cell, so the grid
            // stays three pictures to a vessel.
            if (variant == 1)
                if (tagVesselPlug *plug = plugOf(v))
                    plug->byShown = plug->byShown ? 0 : 1;
            // The angle is in hundredths of a degree.
            if (variant == 2)
                v->SetRotateAngle(3000);
            // Comes last, once position, liquid, stopper and angle are all set.
            v->InitPt1();
            objects << v;
        }
    }
    // Eight rows, because 16 vessels times 3 pictures divided by 6 columns is 8. The logical unit
    // is 0.01 mm, so the width of 37500 is 375 mm before zoom.
    const int w = int(d.root().MMToPixel(6 * cellW + 1500)), h = int(d.root().MMToPixel(8 * cellH + 500));
    const QString name = QStringLiteral("vessels_%1.png").arg(int(zoom * 100));
    const QString mismatch = compare(sheet(d.root(), QSize(w, h), objects), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_ChemistryPictures::apparatus_data() { zoomRows(); }

namespace {

// The apparatus of their own drawing, each as made, with its parts
// switched or a background, and turned (the atom diagram: with marks, and
// without shells).
void vary(CDrawObject *object, int variant)
{
    // The first matching type wins, and what variant 1 means depends on it: here parts are
    // switched off, while the other vessels get a background.
    if (auto *kipp = dynamic_cast<CDrawObject_Chemistry_Elicitation *>(object)) {
        kipp->m_fillLiquid.m_nKind = 1;
        kipp->m_fillLiquid.m_nColor = 0xff80b0e0;
        if (variant == 1)
            kipp->m_bSolid = kipp->m_bTube = kipp->m_bBottomPlug = 0;
    } else if (auto *vessel = dynamic_cast<CDrawObject_Chemistry_Beaker *>(object)) {
        vessel->m_fillLiquid.m_nKind = 1;
        vessel->m_fillLiquid.m_nColor = 0xff80b0e0;
        // The fill is replaced by a fresh one before kind and colour are set, so nothing of the
        // old fill is left over.
        if (variant == 1)
            vessel->m_propFill = tagPropertyFill(), vessel->m_propFill.m_nKind = 1, vessel->m_propFill.m_nColor = 0xfff0e0c0;
    } else if (auto *atom = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(object)) {
        if (variant == 1) {
            atom->m_strLeftTop = QStringLiteral("56");
            atom->m_strLeftBottom = QStringLiteral("26");
            atom->m_strRightTop = QStringLiteral("3+");
        } else if (variant == 2) {
            atom->m_nLayerCount = 0;
        }
        // Leaves before the turn below: variant 2 of an atom is the one without shells, not a
        // rotated one.
        return;
    } else if (variant == 1) {
        // The unchecked cast relies on the caller, which passes only objects it already holds as
        // CGeometryObject.
        auto *g = static_cast<CGeometryObject *>(object);
        g->m_propFill = tagPropertyFill();
        g->m_propFill.m_nKind = 1;
        g->m_propFill.m_nColor = 0xfff0e0c0;
    }
    if (variant == 2)
        static_cast<CGeometryObject *>(object)->SetRotateAngle(3000);
}

} // namespace

void tst_ChemistryPictures::apparatus()
{
    QFETCH(double, zoom);
    Doc d;
    d.root().m_dZoom = zoom;
    const int cellW = 5000, cellH = 5000;
    std::vector<std::unique_ptr<CDrawObject>> owned;
    QVector<CDrawObject *> objects;
    int k = 0;
    // Seventeen ids times three variants make 51 pictures: eight full rows and three in a ninth,
    // hence the 9 * cellH below. The last id fills that ninth row.
    for (int id : {4302, 4303, 4304, 4307, 4308, 4309, 4310, 4312, 4313, 4314, 4315, 4401, 4402, 4403, 4404, 4405, 4501}) {
        for (int variant = 0; variant < 3; ++variant, ++k) {
            auto *g = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id));
            owned.emplace_back(g);
            g->m_pParent = d.area.get();
            g->m_nAnchorLine = -1;
            g->SetTextRelation(0x40);
            g->m_nX = 500 + (k % 6) * cellW;
            g->m_nY = 500 + (k / 6) * cellH;
            // The variation goes in before InitPt1, as in vessels().
            vary(g, variant);
            g->InitPt1();
            objects << g;
        }
    }
    const int w = int(d.root().MMToPixel(6 * cellW + 500)), h = int(d.root().MMToPixel(9 * cellH + 500));
    const QString name = QStringLiteral("apparatus_%1.png").arg(int(zoom * 100));
    const QString mismatch = compare(sheet(d.root(), QSize(w, h), objects), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_ChemistryPictures::transferEquation_data() { zoomRows(); }

void tst_ChemistryPictures::transferEquation()
{
    QFETCH(double, zoom);
    Doc d;
    answerSheets(d, 1);
    d.root().m_dZoom = zoom;
    d.root().m_arrFontDescr.at(0)->m_Font.setPointSizeF(16);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4601));
    // A typed view of the object that the unique_ptr above owns; if the cast fails,
    // makeTransferEquation returns false and the test stops there.
    auto *eq = dynamic_cast<CDrawObject_Chemistry_Electron_Transfer_Equation *>(object.get());
    QVERIFY(makeTransferEquation(d, eq));
    type(d.root(), eq->Arrows().at(0)->m_pUpText, QStringLiteral("-2e"));
    type(d.root(), eq->Arrows().at(1)->m_pDownText, QStringLiteral("+2e"));
    // The typed texts have changed the contents, so the size is worked out anew first and the
    // sub-areas are placed after it.
    eq->RecalcSize();
    eq->ResetSubAreaPos();
    const QString name = QStringLiteral("transfer_%1.png").arg(int(zoom * 100));
    const int side = int(d.root().MMToPixel(6000));
    const QString mismatch = compare(sheet(d.root(), QSize(2 * side, side), {eq}), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_ChemistryPictures::electronDots_data() { zoomRows(); }

// Patterns 1 to 12 on all four sides of Cl, in text.
void tst_ChemistryPictures::electronDots()
{
    QFETCH(double, zoom);
    Doc d;
    d.root().m_dZoom = zoom;
    d.root().m_arrFontDescr.at(0)->m_Font.setPointSizeF(16);
    std::vector<std::unique_ptr<CDrawObject_Formula>> owned;
    QVector<CDrawObject *> objects;
    // The sheet below has room for six columns and two rows of 1500 after a margin of 300, that is
    // 9300 by 3300. More than twelve patterns would run off its lower edge.
    for (int code = 1; code <= CDrawObject_Chemistry_Electron_Formula::kPatternCount; ++code) {
        auto f = makeFormula(d, 2900);
        QVERIFY(f);
        auto *dots = dynamic_cast<CDrawObject_Chemistry_Electron_Formula *>(f.get());
        dots->m_byLeft = dots->m_byRight = dots->m_byTop = dots->m_byBottom = quint8(code);
        type(d.root(), dots->m_arrSubArea.at(0), QStringLiteral("Cl"));
        dots->RecalcSize();
        // Code 8 gives column 1 and row 1, so (1800, 1800). The position is set before
        // ResetSubAreaPos.
        dots->m_nX = 300 + ((code - 1) % 6) * 1500;
        dots->m_nY = 300 + ((code - 1) / 6) * 1500;
        dots->ResetSubAreaPos();
        objects << dots;
        // Moving the pointer hands over ownership without moving the formula, so the raw pointer
        // stored just before stays valid.
        owned.push_back(std::move(f));
    }
    const QString name = QStringLiteral("electrondots_%1.png").arg(int(zoom * 100));
    const QString mismatch = compare(sheet(d.root(), QSize(int(d.root().MMToPixel(9300)), int(d.root().MMToPixel(3300))), objects), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_ChemistryPictures::benzeneWithLabel_data() { zoomRows(); }

void tst_ChemistryPictures::benzeneWithLabel()
{
    QFETCH(double, zoom);
    Page page;
    page.draw(4906, QPoint(2000, 2000), QPoint(2600, 2000));
    page.root.m_pFocusDrawObject = nullptr;
    // A bond from the ring's first corner, and CH3 at its far end.
    page.draw(4800, QPoint(2000, 2000), QPoint(1500, 1700));
    page.root.m_pFocusDrawObject = nullptr;
    // A copy of the list as it stands now, so it has to be fetched again after each later drawing.
    // The test relies on the newest object being the last one.
    QVector<CDrawObject *> objects = *page.root.GetRootTextArea()->GetObjectList(0x40);
    auto *bond = dynamic_cast<CGeometryObject *>(objects.last());
    QVERIFY(bond);
    // An object's points are relative to the top left of its frame, so the two are added to get a
    // place on the page.
    const QPoint end = bond->GetRect().topLeft() + bond->m_ptPoints[1];
    page.draw(4709, end, end);
    page.root.m_pFocusDrawObject = nullptr;
    page.root.m_pCurTypesetArea = page.root.GetRootTextArea();
    // Its hot point taken to the bond's end, as the user drags it there.
    objects = *page.root.GetRootTextArea()->GetObjectList(0x40);
    auto *label = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(objects.last());
    QVERIFY(label);
    label->InitPt1();
    const QPoint hot = label->GetRect().topLeft() + label->m_ptPoints[4];
    // With the bond's end at (1500, 1700) and the hot point at (1560, 1720), the label would move
    // by (-60, -20), which brings the two together.
    label->MovingPos(end.x() - hot.x(), end.y() - hot.y());
    label->ChangePos();
    page.root.m_pFocusDrawObject = label;
    label->AddHotJoin(bond, 1, 0);
    page.root.m_pFocusDrawObject = nullptr;
    page.root.RemoveTempCombo();
    // The bond runs up and to the left, from (2000, 2000) towards (1500, 1700), and the label has
    // to point left, away from the ring. Checked apart from the picture, so a wrong direction is
    // reported as such.
    QCOMPARE(label->CalcDirection(), CDrawObject_Chemistry_Molecula_Formula::Left);
    // Zoom is set only now, so that both rows draw and join the objects under the same conditions
    // and differ just in the rendering.
    page.root.m_dZoom = zoom;
    objects = *page.root.GetRootTextArea()->GetObjectList(0x40);
    QVERIFY(objects.size() >= 8);
    QVector<CDrawObject *> drawn;
    for (CDrawObject *o : objects)
        if (!dynamic_cast<CGeometryCombo *>(o))
            drawn << o;
    const QString name = QStringLiteral("benzene_%1.png").arg(int(zoom * 100));
    const int side = int(page.root.MMToPixel(3500));
    QImage shot(side, side, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        // Painted here and not through sheet(), because this picture starts at (200, 1000) instead
        // of the origin. The block ends the painter before the image is compared.
        QPainter painter(&shot);
        painter.translate(-page.root.LogicCoordToDeviceCoord(QPoint(200, 1000)));
        for (CDrawObject *o : qAsConst(drawn))
            o->Draw(painter);
    }
    const QString mismatch = compare(shot, name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

namespace {

int redPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The condition adds 1 or 0. Pure red counts, a pale red such as (255, 128, 128) does
            // not, and wholly transparent pixels are skipped whatever their colour.
            n += c.alpha() > 0 && c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    return n;
}

} // namespace

// The boxes that show where an electron-transfer arrow's empty texts are
// edit marks: shown with the paragraph marks, never in a picture.
void tst_ChemistryPictures::transferArrowMarksStayOnScreen()
{
    Doc d;
    answerSheets(d, 1);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4601));
    auto *eq = dynamic_cast<CDrawObject_Chemistry_Electron_Transfer_Equation *>(object.get());
    QVERIFY(makeTransferEquation(d, eq));
    eq->RecalcSize();
    eq->ResetSubAreaPos();
    d.root().m_pCurTypesetArea = nullptr;
    const QRect zone(QPoint(0, 0), QPoint(6000, 3000));
    const QSize size(int(d.root().MMToPixel(6000L)), int(d.root().MMToPixel(3000L)));
    // Draws afresh at each call, so every check sees the paragraph-mark setting of that moment.
    const auto screen = [&] { return sheet(d.root(), size, {eq}); };
    d.root().ViewParaMark(1);
    QVERIFY2(redPixels(screen()) > 0, "on the screen the arrows' empty texts show where they are");
    // Taken while the marks are still switched on: that it holds no red therefore comes from
    // rendering to a picture, not from the setting.
    QVERIFY2(redPixels(d.root().RenderRectToImage(zone, eq, 1.0, 0)) == 0, "a picture holds no edit mark");
    d.root().ViewParaMark(0);
    QCOMPARE(redPixels(screen()), 0);
    d.root().ViewParaMark(1);
}

void tst_ChemistryPictures::atomNucleusHoldsItsSymbol_data() { zoomRows(); }

// Atom diagrams drawn from the toolbox by a click (the default size) and by
// drags of several sizes: the nucleus circle holds the element symbol
// however small the drag made it (the symbol is drawn in red to tell it
// from the circle), and the reviewed picture shows them.
void tst_ChemistryPictures::atomNucleusHoldsItsSymbol()
{
    QFETCH(double, zoom);
    Page page;
    struct Drawn
    {
        QPoint size; // of the drag, 0.01 mm; none: a click
        const char *symbol;
    };
    const Drawn drawn[] = {{{0, 0}, "Fe"}, {{1500, 1500}, "Fe"}, {{1000, 2500}, "Fe"},
                           {{1500, 1500}, "Cl"}, {{3000, 6000}, "Fe"}};
    QVector<CDrawObject_Chemistry_Element_Electron *> atoms;
    int x = 1000;
    for (const Drawn &d : drawn) {
        const QPoint a(x, 1000);
        auto *atom = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(page.draw(4501, a, a + d.size));
        QVERIFY(atom);
        page.root.m_pFocusDrawObject = nullptr;
        atom->m_strElement = QString::fromLatin1(d.symbol);
        atoms << atom;
        // The outer shell reaches past the frame on the right.
        x = atom->GetRect().left() + atom->m_nWidth * 8 / 5 + 600;
    }
    page.root.m_pCurTypesetArea = page.root.GetRootTextArea();
    page.root.m_dZoom = zoom;
    const QRect all(QPoint(500, 500), QPoint(x, 7500));
    // Depends on the zoom set just above; its size gives the image and its corner the shift, here
    // and when the centres are located.
    const QRect device = page.root.LogicCoordToDeviceCoord(all);
    const auto shot = [&] {
        QImage image(device.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-device.topLeft());
        for (CDrawObject *atom : qAsConst(atoms))
            atom->Draw(painter);
        return image;
    };
    const QString mismatch = compare(shot(), QStringLiteral("atoms_%1.png").arg(int(zoom * 100)));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Only after the comparison, so that the reference picture shows the symbols in their ordinary
    // colour.
    for (auto *atom : qAsConst(atoms))
        atom->m_fontElement.m_nColor = 0xffff0000;
    const QImage image = shot();
    for (auto *atom : qAsConst(atoms)) {
        // Point 0 is the centre of the nucleus. Taking off the corner of the device rectangle
        // turns it into a pixel of the image, matching the painter's shift.
        const QPoint c = page.root.LogicCoordToDeviceCoord(atom->GetRect().topLeft() + atom->m_ptPoints[0]) - device.topLeft();
        const auto isRed = [&](int px, int py) {
            const QColor k = image.pixelColor(px, py);
            return k.red() > 160 && k.green() < 140 && k.blue() < 140;
        };
        // The circle: the first dark pixel from the centre to the left, up
        // and down (the shells stand to the right).
        int ring = 1 << 20;
        for (const QPoint &step : {QPoint(-1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            for (QPoint q = c; image.rect().contains(q); q += step) {
                const QColor k = image.pixelColor(q);
                // Red has to be ruled out explicitly: pure red has a lightness of about 127, below
                // the limit of 160, so a stroke of the symbol would otherwise pass for the circle.
                if (!isRed(q.x(), q.y()) && k.lightness() < 160) {
                    // The nearest of the three hits counts, and the fraction is dropped, so the
                    // radius is never overstated.
                    ring = std::min(ring, int(std::hypot(q.x() - c.x(), q.y() - c.y())));
                    break;
                }
            }
        }
        double reach = 0;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px)
                if (isRed(px, py) && std::abs(px - c.x()) < 4 * ring && std::abs(py - c.y()) < 4 * ring)
                    reach = std::max(reach, std::hypot(px - c.x(), py - c.y()));
        // A reach of 0 means that no red pixel away from the centre was found, so a missing symbol
        // fails as well. A farthest red pixel at 24.5 in a circle of 30 passes; one at exactly 30
        // does not.
        QVERIFY2(reach > 0 && reach < ring,
                 qPrintable(QStringLiteral("%1 of a %2 x %3 diagram reaches %4 pixels, its circle %5")
                                .arg(atom->m_strElement).arg(atom->m_nWidth).arg(atom->m_nHeight)
                                .arg(reach).arg(ring)));
    }
}

// The moc file has to be included after this because the Q_OBJECT class is declared in a source
// file, not in a header.
QTEST_MAIN(tst_ChemistryPictures)
#include "tst_chemistrypictures.moc"
