// Turning and mirroring the focused picture: the picture and its frame
// change as one undo step, and undo and redo bring either state back.
#include "commandtestutil.h"

#include "document/macrorecords.h"
#include "shapes/picture.h"

#include <QtGui/QImage>

#include <QtTest>

namespace {

// Every pixel gets its own colour, so that mirroring or turning changes the image. Colour parts
// end at 255, which limits w and h to 5, as 60 * 4 = 240.
QByteArray png(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(60 * x, 60 * y, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A picture floating in the document's area, focused.
CDrawObject_Geometry_Picture *addPicture(Doc &d, const QString &suffix, unsigned char relation = 0x40)
{
    auto *picture = new CDrawObject_Geometry_Picture(4, 6000, 4000);
    picture->m_strSuffix = suffix;
    const QByteArray bytes = png(3, 2);
    picture->LoadFromBuffer(bytes.constData(), quint32(bytes.size()));
    picture->m_pParent = d.area.get();
    picture->m_byTextRelation = relation;
    // The list must be the one for the relation stored in the picture; onlyObject() looks in the
    // list for 0x40, the default.
    d.area->GetObjectList(relation)->append(picture);
    d.area->SetDrawObjectPos(picture, d.area->GetRect().topLeft() + QPoint(500, 300));
    picture->InitPt1();
    d.root().m_pFocusDrawObject = picture;
    return picture;
}

struct PictureState
{
    // The bytes are a deep copy, so a state taken before a command is not affected by what happens
    // to the picture later.
    QByteArray bytes;
    QSize pixels;
    // Not part of operator==; rotateFlipUndo checks it on its own right after the command.
    QSize frame;
    QVector<QPoint> corners;
    bool operator==(const PictureState &o) const
    {
        // Replays commit the frame from its corners, so the corners tell.
        return bytes == o.bytes && pixels == o.pixels && corners == o.corners;
    }
};

// Gives an empty state for null or for an object that is no picture, since the cast yields null in
// both cases.
PictureState stateOf(CDrawObject *object)
{
    auto *p = dynamic_cast<CDrawObject_Geometry_Picture *>(object);
    if (!p)
        return {};
    return {QByteArray(p->GetData(), int(p->GetDataLen())), p->GetImage() ? p->GetImage()->size() : QSize(),
            QSize(p->m_nWidth, p->m_nHeight), QVector<QPoint>(p->m_ptPoints, p->m_ptPoints + p->m_nPointCount)};
}

// Looks the object up anew each time, so the tests do not depend on undo keeping the same object.
// value(0) gives null on an empty list.
CDrawObject *onlyObject(Doc &d) { return d.area->GetObjectList(0x40)->value(0); }

} // namespace

class tst_PictureCommands : public QObject
{
    Q_OBJECT

private slots:
    void rotateFlipUndo_data();
    void rotateFlipUndo();
    void refusedFormatShowsMessage();
    void onlyPicturesAreTurned();
    void textWrapAppliesToPictures();
    void embeddedPictureRelaysItsLine();
};

void tst_PictureCommands::rotateFlipUndo_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("frame");
    // Only the quarter turns, codes 2 and 3, swap width and height, in pixels as well as in the
    // frame.
    QTest::newRow("mirror left-right") << 0 << QSize(3, 2) << QSize(6000, 4000);
    QTest::newRow("mirror top-bottom") << 1 << QSize(3, 2) << QSize(6000, 4000);
    QTest::newRow("turn 90") << 2 << QSize(2, 3) << QSize(4000, 6000);
    QTest::newRow("turn 270") << 3 << QSize(2, 3) << QSize(4000, 6000);
    QTest::newRow("half turn") << 4 << QSize(3, 2) << QSize(6000, 4000);
}

void tst_PictureCommands::rotateFlipUndo()
{
    QFETCH(int, code);
    QFETCH(QSize, pixels);
    QFETCH(QSize, frame);
    Doc d;
    CDrawObject_Geometry_Picture *picture = addPicture(d, QStringLiteral(".png"));
    // The frame the user gave it: 60 x 40 mm.
    picture->m_nWidth = 6000;
    picture->m_nHeight = 4000;
    // Corner 0 stays as it is; the others follow from it through top right and bottom right to
    // bottom left. InitPt1() is called again once they are changed.
    picture->m_ptPoints[1] = QPoint(6000, 0);
    picture->m_ptPoints[2] = QPoint(6000, 4000);
    picture->m_ptPoints[3] = QPoint(0, 4000);
    picture->InitPt1();
    const PictureState before = stateOf(picture);
    // A turn keeps the top left corner in place. Turning 6000 x 4000 about its centre would
    // instead move that corner by 1000 each way.
    const QPoint topLeft = picture->GetRect().topLeft();

    d.root().ImageRotateFlip(code);
    const PictureState after = stateOf(onlyObject(d));
    QCOMPARE(after.pixels, pixels);
    QCOMPARE(after.frame, frame);
    // Mirrored and half-turned pictures keep both sizes, so for them the bytes are what shows that
    // anything happened.
    QVERIFY2(after.bytes != before.bytes, "the stored picture is re-encoded");
    QCOMPARE(onlyObject(d)->GetRect().topLeft(), topLeft);
    QCOMPARE(d.root().m_undoHistory.Count(), 1);
    QVERIFY(d.dialogs.m_messages.isEmpty());

    d.root().OnUndo();
    // Corners and position are compared first, so a failure there is told apart from one in the
    // bytes or the image.
    QCOMPARE(stateOf(onlyObject(d)).corners, before.corners);
    QCOMPARE(onlyObject(d)->GetRect().topLeft(), topLeft);
    QVERIFY2(stateOf(onlyObject(d)) == before, "undo brings back the bytes, the image and the frame");
    d.root().OnRedo();
    QVERIFY2(stateOf(onlyObject(d)) == after, "redo turns it again");
}

void tst_PictureCommands::refusedFormatShowsMessage()
{
    Doc d;
    // The bytes are the same PNG data as in the other tests, so the refusal depends on the suffix
    // alone.
    CDrawObject_Geometry_Picture *picture = addPicture(d, QStringLiteral(".gif"));
    const PictureState before = stateOf(picture);
    d.root().ImageRotateFlip(2);
    QCOMPARE(d.dialogs.m_messages, QStringList{QStringLiteral("CDXDraTypesetAreaRotateFlip")});
    QVERIFY(stateOf(picture) == before);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
}

void tst_PictureCommands::onlyPicturesAreTurned()
{
    Doc d;
    Box *box = d.box(100, 100, 2000, 1000);
    d.root().m_pFocusDrawObject = box;
    // The written form of the box is compared, which covers whatever writeObject() stores and not
    // just its size.
    const QByteArray before = writeObject(box);
    d.root().ImageRotateFlip(2);
    QCOMPARE(writeObject(box), before);
    d.root().m_pFocusDrawObject = nullptr;
    d.root().ImageRotateFlip(2);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
    QVERIFY(d.dialogs.m_messages.isEmpty());
}

void tst_PictureCommands::textWrapAppliesToPictures()
{
    Doc d;
    addPicture(d, QStringLiteral(".png"));
    d.root().OnObjectTextRalation();
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::TextWrap), 1);
    d.root().m_pFocusDrawObject = d.box(100, 100, 2000, 1000);
    d.root().OnObjectTextRalation();
    // Still one run, from the picture: with a box focused the command opens no dialog.
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::TextWrap), 1);
}

// A picture standing in the text: a quarter turn makes it taller, and its
// line grows with it.
void tst_PictureCommands::embeddedPictureRelaysItsLine()
{
    Doc d;
    auto *picture = new CDrawObject_Geometry_Picture(4, 6000, 4000);
    picture->m_strSuffix = QStringLiteral(".png");
    const QByteArray bytes = png(3, 2);
    picture->LoadFromBuffer(bytes.constData(), quint32(bytes.size()));
    // Back to a 60 x 40 mm frame, as the user sized it.
    picture->m_nWidth = 6000;
    picture->m_nHeight = 4000;
    picture->m_ptPoints[1] = QPoint(6000, 0);
    picture->m_ptPoints[2] = QPoint(6000, 4000);
    picture->m_ptPoints[3] = QPoint(0, 4000);
    picture->m_pParent = d.area.get();
    picture->m_byTextRelation = 1;
    d.area->m_strText.insert(1, QChar(' '));
    // An embedded object is a placeholder character whose font entry is 0x8000 plus its index in
    // m_arrEmbedObject. The index is taken before the append, so it is the one the picture gets.
    // Text and font entries must stay equally long, hence both inserts at 1.
    d.area->m_arrwFontDsr.insert(1, quint16(0x8000 | d.area->m_arrEmbedObject.size()));
    d.area->m_arrEmbedObject.append(picture);
    // The placeholder moved the paragraph ends by one, so they are computed again before the
    // layout.
    d.area->m_arrdwEndCharOfPara = paraEnds(d.area->m_strText);
    d.area->Typeset(DX_TYPESET_ALL, -1);
    d.root().m_pFocusDrawObject = picture;
    const int before = d.area->GetLineRect(0).height();
    // The upper bound matters for the check after the turn: a line already 6000 high would pass it
    // without growing.
    QVERIFY2(before >= 4000 && before < 6000, qPrintable(QString::number(before)));

    d.root().ImageRotateFlip(2);
    QCOMPARE(QSize(picture->m_nWidth, picture->m_nHeight), QSize(4000, 6000));
    QVERIFY2(d.area->GetLineRect(0).height() >= 6000, "the line is laid out again around the taller picture");
    d.root().m_pFocusDrawObject = nullptr;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_PictureCommands test;
    // qExec returns the number of failed tests, so any failure gives a non-zero exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturecommands.moc"
