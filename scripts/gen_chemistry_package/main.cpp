// Writes the object-group files of the chemistry package's whole sets with
// the editor's own objects and group writer. The set table comes on the
// standard input (scripts/gen_chemistry_package.py holds it), one line per
// set or object:
//
//   set <entry name>
//   <class id> <x> <y> <width> <height> [turn] [level] [stopper]
//
// in 0.01 mm: the object's frame before it is turned by turn (1/100 degree,
// counter-clockwise on the page) about its centre; level is a liquid
// vessel's level as a fraction of its height from the top (-1: as made);
// stopper 1 shows a tube's or flask's stopper.
//
//   dravix_chemistrysets <folder> < table
#include "chemistry/conicalflasks.h"
#include "chemistry/testtubes.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QtCore/QDir>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Placed
{
    int id = 0;
    QRect frame;
    int turn = 0;
    double level = -1;
    bool stopper = false;
};

struct Set
{
    QString name;
    std::vector<Placed> objects;
};

// The object of a row, its points stretched from the factory's frame to
// the row's and turned.
CGeometryObject *make(CDXDraTypesetArea &root, const Placed &row)
{
    auto *object = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(row.id));
    if (!object)
        return nullptr;
    object->m_pParent = &root;
    object->m_nAnchorLine = -1;
    object->SetTextRelation(0x40);
    if (object->GetPointCount() == 0)
        object->Init(0);
    const double sx = object->m_nWidth ? double(row.frame.width()) / object->m_nWidth : 1.0;
    const double sy = object->m_nHeight ? double(row.frame.height()) / object->m_nHeight : 1.0;
    for (int i = 0; i < object->GetPointCount(); ++i)
        object->m_ptPoints[i] = QPoint(int(object->m_ptPoints[i].x() * sx), int(object->m_ptPoints[i].y() * sy));
    object->m_nX = row.frame.x();
    object->m_nY = row.frame.y();
    object->m_nWidth = row.frame.width();
    object->m_nHeight = row.frame.height();
    if (auto *vessel = dynamic_cast<CDrawObject_Chemistry_Beaker *>(object); vessel && row.level >= 0)
        vessel->m_ptPoints[CDrawObject_Chemistry_Beaker::kLevelPoint].ry() = int(row.frame.height() * row.level);
    if (auto *tube = dynamic_cast<CDrawObject_Chemistry_Test_Tube *>(object))
        tube->m_plug.byShown = row.stopper ? 1 : 0;
    else if (auto *flask = dynamic_cast<CDrawObject_Chemistry_Conical_Flask *>(object))
        flask->m_plug.byShown = row.stopper ? 1 : 0;
    object->InitPt1();
    if (row.turn != 0 && object->IsCanBeRotated())
        object->SetRotateAngle(quint16(row.turn));
    object->ChangePos();
    return object;
}

bool writeSet(const QString &folder, const Set &set)
{
    CDXDraTypesetArea root;
    auto *font = new CFontDescr;
    font->m_Font.setPointSizeF(12.0);
    root.m_arrFontDescr.append(font);
    std::vector<std::unique_ptr<CGeometryObject>> objects;
    for (const Placed &row : set.objects) {
        CGeometryObject *object = make(root, row);
        if (!object) {
            std::fprintf(stderr, "class %d is not built\n", row.id);
            return false;
        }
        objects.emplace_back(object);
    }
    CGeometryCombo group(4, 4000, 2000);
    group.m_pParent = &root;
    group.m_nAnchorLine = -1;
    for (auto &object : objects)
        if (!group.AddMember(object.get()))
            return false;
    group.CalcSize();
    QString path = QDir(folder).filePath(set.name);
    const bool ok = root.SaveAsDrawObjectGroup(&group, path);
    // The group and its members are not the root's: take them off each other.
    group.m_arrDeriveChild.clear();
    for (auto &object : objects)
        object->m_arrDeriveParent.clear();
    return ok;
}

bool readTable(QTextStream &in, std::vector<Set> &sets)
{
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("set "))) {
            sets.push_back({line.mid(4).trimmed(), {}});
            continue;
        }
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (sets.empty() || f.size() < 5)
            return false;
        Placed row;
        row.id = f[0].toInt();
        row.frame = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
        row.turn = f.value(5, QStringLiteral("0")).toInt();
        row.level = f.value(6, QStringLiteral("-1")).toDouble();
        row.stopper = f.value(7, QStringLiteral("0")).toInt() != 0;
        sets.back().objects.push_back(row);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    // The document families mapped as the program maps them.
    DravixQtCore().LoadNeedFonts();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder> < table\n", argv[0]);
        return 2;
    }
    QTextStream in(stdin);
    in.setCodec("UTF-8");
    std::vector<Set> sets;
    if (!readTable(in, sets)) {
        std::fprintf(stderr, "the set table cannot be read\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const Set &set : sets) {
        if (!writeSet(folder, set)) {
            std::fprintf(stderr, "cannot write %s\n", set.name.toUtf8().constData());
            return 1;
        }
    }
    return 0;
}
