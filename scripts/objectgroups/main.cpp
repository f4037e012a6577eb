// Writes object-group files with the editor's own group writer: one per
// name given, each a group of one text box showing the name (without its
// ".DGO"). Used by scripts/gen_object_packages.py for the chemistry package
// until the chemistry apparatus exists.
//
//   dravix_groupwriter <folder> <name.DGO>...
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "layout/floattypesetarea.h"
#include "shapes/textframe.h"
#include "windows/dxconfig.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>

namespace {

bool writeGroup(const QString& folder, const QString& name)
{
    CDXDraTypesetArea root;
    auto* font = new CFontDescr;
    font->m_Font.setPointSizeF(12.0);
    root.m_arrFontDescr.append(font);

    std::unique_ptr<CDrawObject> made(DXCreateDrawObject(997));
    auto* box = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame*>(made.get());
    if (!box)
        return false;
    box->m_pParent = &root;
    box->SetTextRelation(0x40);
    box->m_nAnchorLine = -1;
    // One line of twelve characters fits a frame of 60 by 12 mm.
    box->m_nWidth = 6000;
    box->m_nHeight = 1200;
    if (box->m_nPointCount >= 4) {
        box->m_ptPoints[1] = QPoint(6000, 0);
        box->m_ptPoints[2] = QPoint(6000, 1200);
        box->m_ptPoints[3] = QPoint(0, 1200);
    }
    QString text = name;
    if (text.endsWith(QLatin1String(".DGO"), Qt::CaseInsensitive))
        text.chop(4);
    box->Area()->InsertText(text.toUtf8().constData(), 0);
    box->ResetSubAreaPos();

    CGeometryCombo group(4, box->m_nWidth, box->m_nHeight);
    group.m_pParent = &root;
    group.m_nAnchorLine = -1;
    if (!group.AddMember(box))
        return false;
    group.CalcSize();
    QString path = QDir(folder).filePath(name);
    const bool ok = root.SaveAsDrawObjectGroup(&group, path);
    // The group and the box are not the root's: take them off each other.
    group.m_arrDeriveChild.clear();
    box->m_arrDeriveParent.clear();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name.DGO>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromUtf8(argv[i]);
        if (!writeGroup(folder, name)) {
            std::fprintf(stderr, "cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
