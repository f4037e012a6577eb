// Writes the seed inputs of the analytic fuzz target into a folder: records
// of coordinate systems in both file flavours (first byte), whole and cut
// short.
#include "analytic/analyticcoordinate.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace {

void save(const QDir& folder, const QByteArray& input)
{
    QFile file(folder.filePath(QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex())));
    if (file.open(QIODevice::WriteOnly))
        file.write(input);
}

QByteArray record(CDrawObject* object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    using Change = std::function<void(CDrawObject_Geometry_Analytic_Coordinate&)>;
    const QVector<Change> systems = {
        [](CDrawObject_Geometry_Analytic_Coordinate&) {},
        [](CDrawObject_Geometry_Analytic_Coordinate& c) {
            c.m_bShowYAxis = 0;
            c.m_lineXGrid.m_nStyle = c.m_lineYSmallGrid.m_nStyle = 1;
            c.m_byXDecimals = 3;
            c.m_dXIncrement = 0.25;
            c.m_strXName = QStringLiteral("时间");
        },
        [](CDrawObject_Geometry_Analytic_Coordinate& c) {
            c.m_nXTickSpace = 1;
            c.m_nXMinorCount = 32767;
            c.m_byYLabelMode = 2;
            c.m_nYNamePos = ~0;
            c.m_ptPoints[4] = QPoint(200, 4800);
        },
    };
    for (int flavour = 0; flavour < 2; ++flavour) {
        g_bNlfFileFlag = flavour == 0;
        for (const Change& change : systems) {
            std::unique_ptr<CDrawObject> object(DXCreateDrawObject(700));
            change(*static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(object.get()));
            const QByteArray bytes = record(object.get());
            const char first = char(flavour == 0 ? 1 : 0);
            save(folder, first + bytes);
            save(folder, char(first | 4) + bytes.left(bytes.size() * 2 / 3));
        }
    }
    return 0;
}
