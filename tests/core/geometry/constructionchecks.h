#ifndef CONSTRUCTIONCHECKS_H
#define CONSTRUCTIONCHECKS_H

// Checks the construction tests share: a class's record read back and
// written again, and a picture of objects in panels against its reference.

#include "constructionfixture.h"

#include "../../common/referenceimage.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>
#include <memory>

// An object of class id, prepared, written in the flavour, read into a
// fresh object of its class and written again: empty when both records are
// the same and every record was understood, else what went wrong.
inline QString RecordRoundTripFault(int id, bool windows, const std::function<void(CGeometryObject*)>& prepare)
{
    g_bNlfFileFlag = windows;
    std::unique_ptr<CGeometryObject> made(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QString fault;
    if (!made || !back || made->GetClass() != id) {
        fault = QStringLiteral("the factory makes no object answering %1").arg(id);
    } else {
        made->m_nX = 1200;
        made->m_nY = -300;
        made->m_propLine.m_nWidth = 40;
        prepare(made.get());
        const QByteArray first = recordOf(made.get());
        g_bMissingHigherInfo = false;
        QBuffer in;
        in.setData(first);
        in.open(QIODevice::ReadOnly);
        if (!back->Read(&in))
            fault = QStringLiteral("the record is not read back");
        else if (g_bMissingHigherInfo)
            fault = QStringLiteral("a record of the class is not its own");
        else if (recordOf(back.get()) != first)
            fault = QStringLiteral("written again: %1, first: %2")
                        .arg(QString::fromLatin1(recordOf(back.get()).toHex()), QString::fromLatin1(first.toHex()));
    }
    g_bNlfFileFlag = false;
    return fault;
}

// The objects drawn on white over the page rectangle (0, 0)-(cols * w,
// rows * h), grey lines between its panels, against the reference picture
// at path (QFINDTESTDATA's answer) named name.
inline QString PanelPictureFault(ConstructionDoc& d, const QVector<CDrawObject*>& shown, int cols, int rows, int w, int h,
                                 const QString& path, const QString& name)
{
    const QPoint origin = d.root.LogicCoordToDeviceCoord(QPoint(0, 0));
    QImage image(QSize(int(d.root.MMToPixel(cols * w)), int(d.root.MMToPixel(rows * h))), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-origin);
        painter.setPen(QColor(200, 200, 200));
        for (int i = 1; i < cols; ++i)
            painter.drawLine(d.root.LogicCoordToDeviceCoord(QPoint(i * w, 0)), d.root.LogicCoordToDeviceCoord(QPoint(i * w, rows * h)));
        for (int i = 1; i < rows; ++i)
            painter.drawLine(d.root.LogicCoordToDeviceCoord(QPoint(0, i * h)), d.root.LogicCoordToDeviceCoord(QPoint(cols * w, i * h)));
        for (CDrawObject* o : shown)
            o->Draw(painter);
    }
    return ReferenceImage::Mismatch(image, path, name);
}

#endif // CONSTRUCTIONCHECKS_H
