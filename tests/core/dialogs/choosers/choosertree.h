#ifndef CHOOSERTREE_H
#define CHOOSERTREE_H

// A folder of sample files for the choosers: pictures of known sizes, two
// object-group files written by the core, a text file, a malformed group
// and two subfolders.

#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

namespace ChooserTree {

// A picture of w x h pixels, a colour band on white.
inline bool writePicture(const QString &path, int w, int h, const char *format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(w / 4, h / 4, w / 2, h / 2), QColor(40, 90, 200));
    painter.end();
    return image.save(path, format);
}

// A saved group of two rectangles side by side, w x h (0.01 mm), written
// by the core.
inline bool writeGroup(const QString &path, int w, int h)
{
    CDXDraTypesetArea root;
    root.NewFile();
    CGeometryCombo group;
    std::unique_ptr<CGeometryObject> members[2];
    for (int i = 0; i < 2; ++i) {
        members[i].reset(dynamic_cast<CGeometryObject *>(DXCreateDrawObject(100)));
        if (!members[i])
            return false;
        CGeometryObject &member = *members[i];
        member.m_pParent = &root;
        member.m_nX = 100 + i * w / 2;
        member.m_nY = 200;
        member.m_nWidth = w / 2;
        member.m_nHeight = h;
        member.m_ptPoints[1] = QPoint(w / 2, 0);
        member.m_ptPoints[2] = QPoint(w / 2, h);
        member.m_ptPoints[3] = QPoint(0, h);
        group.AddMember(&member);
    }
    group.m_nX = 100;
    group.m_nY = 200;
    group.m_nWidth = w;
    group.m_nHeight = h;
    QString name = path;
    const bool saved = root.SaveAsDrawObjectGroup(&group, name);
    for (auto &member : members)
        group.RemoveMember(member.get());
    return saved;
}

// The sample tree: pictures, groups, a text file, a malformed group and two
// folders each holding one picture (the same row in both).
struct Tree
{
    QTemporaryDir dir;
    bool ok = false;
    Tree()
    {
        const QString d = dir.path() + QLatin1Char('/');
        QDir(d).mkpath(QStringLiteral("one"));
        QDir(d).mkpath(QStringLiteral("two"));
        QFile text(d + QStringLiteral("notes.txt"));
        QFile bad(d + QStringLiteral("broken.DGO"));
        ok = writePicture(d + QStringLiteral("wide.png"), 800, 100, "PNG")
             && writePicture(d + QStringLiteral("tall.jpg"), 100, 800, "JPG")
             && writePicture(d + QStringLiteral("big.TIF"), 1000, 1000, "TIFF")
             && writePicture(d + QStringLiteral("small.png"), 40, 20, "PNG")
             && writePicture(d + QStringLiteral("one/a.png"), 40, 20, "PNG")
             && writePicture(d + QStringLiteral("two/b.png"), 200, 60, "PNG")
             && writeGroup(d + QStringLiteral("narrow.dgo"), 3000, 1500)
             && writeGroup(d + QStringLiteral("broad.DGO"), 50000, 2000) && text.open(QIODevice::WriteOnly)
             && text.write("plain text\n") > 0 && bad.open(QIODevice::WriteOnly)
             && bad.write(QByteArray("\x01\x00\x10\x00\x00\x00garbage-not-a-group", 24)) > 0;
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace ChooserTree

#endif // CHOOSERTREE_H
