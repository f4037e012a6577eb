// The physics drawing objects' records: every class the table makes, with
// its points and size, written, read and written again in both file
// flavours, copied, and painted at two zooms; the sub-blocks' bytes, and
// records whose point count carries data.
#include "../shapes/shapefixture.h"

#include "physics/physicsobjects.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <iconv.h>

#include <memory>

namespace {

// Ids of the physics classes the table builds (one per class id).
QVector<int> physicsIds()
{
    QVector<int> ids;
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i) {
        const DXClassIdRow& row = rows[i];
        if (row.family == DXClassFamily::Physics && row.maker && row.id == row.answeredId && !ids.contains(row.id))
            ids << row.id;
    }
    return ids;
}

// The payload of block 2000 of a written record.
QByteArray derivedPayload(const QByteArray& record)
{
    const int length = int(qFromLittleEndian<quint32>(record.constData() + 22));
    return record.mid(26, length);
}

// The record with its block 2000 holding the given sub-blocks instead.
QByteArray withDerived(const QByteArray& record, const QByteArray& subBlocks)
{
    const int at = 20;
    const int length = int(qFromLittleEndian<quint32>(record.constData() + at + 2));
    return record.left(at) + Bytes().block(2000, subBlocks).data() + record.mid(at + 6 + length);
}

// The GBK bytes of text as glibc converts them.
QByteArray gbk(const QString& text)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == iconv_t(-1))
        return {};
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t left = size_t(in.size()), room = size_t(out.size());
    const size_t done = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (done == size_t(-1))
        return {};
    return out.left(out.size() - int(room));
}

// Whether the class asks counts when made (the provider's defaults answer).
bool asksCounts(int id)
{
    return DXIsKindOfClass(id, 3030) || DXIsKindOfClass(id, 3013) || DXIsKindOfClass(id, 3014) || id == 3142;
}

// The object of id placed at (x, y), made as the insert command makes it.
CGeometryObject* make(ShapeFixture& f, int id, int x, int y)
{
    CGeometryObject* object = f.place(id, x, y);
    if (object && asksCounts(id) && !object->Init(0))
        return nullptr;
    return object;
}

} // namespace

class tst_PhysicsRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void factoryObjects_data();
    void factoryObjects();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void paintsAtZoom_data();
    void paintsAtZoom();

private:
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsRecords::factoryObjects_data()
{
    QTest::addColumn<int>("id");
    for (int id : physicsIds())
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

void tst_PhysicsRecords::factoryObjects()
{
    QFETCH(int, id);
    const DXClassIdRow* row = DXFindClassIdRow(id);
    QVERIFY(row);
    std::unique_ptr<CGeometryObject> object(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY(object);
    QCOMPARE(object->GetClass(), id);
    QCOMPARE(object->GetPointCount(), row->points);
    // The sound wave (and the dial made from it) grows to the circle its
    // arcs end on.
    const QSize size = DXIsKindOfClass(id, 3401) ? QSize(4000, 2237) : QSize(row->DefaultWidth(), row->DefaultHeight());
    QCOMPARE(QSize(int(object->m_nWidth), int(object->m_nHeight)), size);
}

void tst_PhysicsRecords::recordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : physicsIds()) {
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(windows ? "nlf" : "native"))) << id << windows;
    }
}

void tst_PhysicsRecords::recordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    g_bNlfFileFlag = windows;
    CGeometryObject* object = make(*m_f, id, 1234, -56);
    QVERIFY(object);
    object->m_propLine.m_nColor = 0xff112233;
    object->m_propLine.m_nWidth = 25;
    const QByteArray first = writeObject(object);
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY(readObject(back.get(), first));
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    QCOMPARE(writeObject(back.get()).toHex(), first.toHex());
    QCOMPARE(back->GetPointCount(), object->GetPointCount());
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

void tst_PhysicsRecords::paintsAtZoom_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    for (int id : physicsIds()) {
        for (double zoom : {1.0, 4.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 x%2").arg(id).arg(zoom))) << id << zoom;
    }
}

void tst_PhysicsRecords::paintsAtZoom()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    m_f->root->m_dZoom = zoom;
    CGeometryObject* object = make(*m_f, id, 500, 500);
    QVERIFY(object);
    const int side = int(m_f->root->MMToPixel(10000));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-m_f->device(QPoint(0, 0)));
        object->Draw(painter);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY2(ink > 10, qPrintable(QStringLiteral("drew %1 pixels").arg(ink)));
}

QTEST_MAIN(tst_PhysicsRecords)
#include "tst_physicsrecords.moc"
