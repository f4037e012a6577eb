// Every physics drawing object as the factory makes it, drawn on one sheet
// per group at 100 % and 200 %, compared pixel by pixel with reviewed
// reference pictures (DRAVIX_WRITE_REFERENCE=<folder> writes new ones for
// review).
#include "../shapes/shapefixture.h"

#include "../../common/referenceimage.h"
#include "../../common/testfonts.h"

#include "foundation/fontdescr.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The name is part of the reference picture's file name, so renaming a sheet means renaming its
// pictures.
struct Sheet
{
    const char* name;
    int cell; // 0.01 mm
    int columns;
    QVector<int> ids;
};

// Both ends are included, and ids the table can't make under their own number are skipped. Objects
// fill the cells without gaps, so a class added to the table moves all later ones on its sheet and
// changes the picture.
QVector<int> range(int first, int last)
{
    QVector<int> ids;
    for (int id = first; id <= last; ++id) {
        const DXClassIdRow* row = DXFindClassIdRow(id);
        if (row && row->maker && row->answeredId == id)
            ids << id;
    }
    return ids;
}

const QVector<Sheet>& sheets()
{
    // Built once, on the first call; the order of the ranges is the order of the cells.
    static const QVector<Sheet> list = {
        {"circuits", 5000, 8, range(3001, 3099) + range(3501, 3699)},
        {"mechanics", 9000, 6, range(3101, 3199) + range(3901, 3902)},
        {"heat", 3500, 4, range(3201, 3299)},
        {"optics_acoustics", 5000, 8, range(3301, 3309) + range(3401, 3499)},
    };
    return list;
}

bool asksCounts(int id)
{
    return DXIsKindOfClass(id, 3030) || DXIsKindOfClass(id, 3013) || DXIsKindOfClass(id, 3014) || id == 3142;
}

} // namespace

class tst_PhysicsSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void sheet_data();
    void sheet();

private:
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsSheets::initTestCase()
{
    const QString serif = TestFonts::serif();
    const QString cjk = TestFonts::cjk();
    // Other fonts would give other pixels, so without these two the comparison means nothing.
    // QSKIP in initTestCase skips all tests of the class.
    if (serif.isEmpty() || cjk.isEmpty())
        QSKIP("fonts-liberation2 or fonts-wqy-microhei is not installed");
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitution(CFontDescr::DefaultFamily(), cjk);
}

void tst_PhysicsSheets::sheet_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("zoom");
    for (int i = 0; i < sheets().size(); ++i) {
        for (double zoom : {1.0, 2.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %").arg(sheets()[i].name).arg(zoom * 100))) << i << zoom;
    }
}

void tst_PhysicsSheets::sheet()
{
    QFETCH(int, index);
    QFETCH(double, zoom);
    const Sheet& sheet = sheets()[index];
    m_f->root->m_dZoom = zoom;
    QVector<CGeometryObject*> objects;
    for (int i = 0; i < sheet.ids.size(); ++i) {
        // Cells fill row by row: with 8 columns of 5000, object 10 falls in column 2 of row 1, at
        // (10000, 5000), and is placed 5 mm inside that corner.
        const QPoint cell((i % sheet.columns) * sheet.cell, (i / sheet.columns) * sheet.cell);
        CGeometryObject* object = m_f->place(sheet.ids[i], cell.x() + 500, cell.y() + 500);
        QVERIFY(object);
        if (asksCounts(sheet.ids[i]))
            QVERIFY(object->Init(0));
        objects << object;
    }
    // Rounds up, so a partly filled last row gets its space: 17 objects in 8 columns make (17 + 7)
    // / 8 = 3 rows.
    const int rows = (sheet.ids.size() + sheet.columns - 1) / sheet.columns;
    const int side = int(m_f->root->MMToPixel(sheet.cell));
    QImage shot(sheet.columns * side, rows * side, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.translate(-m_f->device(QPoint(0, 0)));
        for (CGeometryObject* object : objects)
            object->Draw(painter);
        // Cell borders, so that an object drawn past its cell shows.
        painter.resetTransform();
        // The borders are laid out in image pixels, so the shift to the document's origin has to
        // be undone first.
        painter.setPen(QColor(220, 220, 220));
        for (int c = 1; c < sheet.columns; ++c)
            painter.drawLine(c * side, 0, c * side, shot.height());
        for (int r = 1; r < rows; ++r)
            painter.drawLine(0, r * side, shot.width(), r * side);
    }

    for (int i = 0; i < sheet.ids.size(); ++i) {
        // The rectangle leaves out the outermost pixels of the cell, since a grey border line
        // would otherwise count as ink and hide an empty cell.
        const QRect r((i % sheet.columns) * side + 1, (i / sheet.columns) * side + 1, side - 2, side - 2);
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += shot.pixel(x, y) != qRgb(255, 255, 255);
        // Checked before the comparison, so that a blank object is reported by its id and not just
        // as a differing picture.
        QVERIFY2(ink > 10, qPrintable(QStringLiteral("%1 drew nothing").arg(sheet.ids[i])));
    }

    const QString name = QStringLiteral("%1_%2.png").arg(sheet.name).arg(int(zoom * 100));
    // QFINDTESTDATA gives an empty path when the picture isn't there, so the name is passed
    // separately, "circuits_200.png" for instance.
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA(QStringLiteral("data/") + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(tst_PhysicsSheets)
#include "tst_physicssheets.moc"
