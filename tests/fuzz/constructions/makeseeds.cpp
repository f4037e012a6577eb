// Writes the seed documents of the constructions fuzz target: each family
// of constructions on its parents, in both file flavours (first byte).
#include "../../core/geometry/constructionfixture.h"

#include "geometry/copies.h"
#include "geometry/dimensions.h"
#include "geometry/picks.h"
#include "geometry/regionfills.h"
#include "geometry/tangents.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <functional>

namespace {

// A fill made through the root from the figures selected, as the user
// makes it (the figures and the fill then share a group).
void fillOn(ConstructionDoc& d, int id, const QVector<CGeometryObject*>& figures, QPoint press)
{
    // The selection comes first, since the insertion works from it. The mouse click follows only
    // if the insertion returned 1 and left an object waiting to be placed.
    d.select(figures);
    if (d.root.InsertDrawObject(id, 64) == 1 && d.root.m_pInsertDrawObject) {
        // The scenes give the press in logical coordinates, while the mouse handlers take device
        // ones.
        const QPoint device = d.root.LogicCoordToDeviceCoord(press);
        d.root.OnLButtonDown(device);
        d.root.OnLButtonUp(device);
    }
    // Done whether or not a fill was made, so the next one does not start with this focus.
    d.root.LoseFocus();
}

// The count of the first region-fill record raised beyond what the record
// holds.
QByteArray withDamagedCount(QByteArray bytes)
{
    // Works on its own copy, so the caller's bytes stay whole. The bound leaves room for the ten
    // bytes looked at: two of tag, four of length, four of count.
    for (int i = 0; i + 10 <= bytes.size(); ++i) {
        if (bytes.mid(i, 2) != QByteArray("\x02\x08", 2))
            continue;
        const QByteArray length = bytes.mid(i + 2, 4), count = bytes.mid(i + 6, 4);
        // Tells a real record from a chance 02 08: the length must be the count plus its own four
        // bytes. A length of 100 with a count of 96 fits. Only the lowest bytes are added, so a
        // sum that carries, from a count byte of 252 up, is not recognised.
        if (quint8(length[0]) == quint8(count[0]) + 4 && length.mid(1) == count.mid(1)) {
            // Little-endian 0x7FFFFF00, or 2147483392, while the length keeps its old value. The
            // explicit size 4 is needed because the literal starts with a zero byte and would
            // otherwise count as empty.
            bytes.replace(i + 6, 4, QByteArray("\x00\xff\xff\x7f", 4));
            return bytes;
        }
    }
    // Empty means that no such record was found, and main then writes no damaged seed.
    return QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    using Scene = std::function<void(ConstructionDoc&)>;
    // Each scene gets a document of its own. Within one, parents are made before what is built on
    // them, and a result may itself be a parent later.
    const QVector<Scene> scenes = {
        [](ConstructionDoc& d) {
            CGeometryObject* c = d.circle({5000, 5000}, 2000);
            d.build(501, {c}, {9000, 5000});
            d.build(502, {c}, {5000, 1000});
            d.build(503, {c}, {8000, 8000});
            d.build(504, {c});
            d.build(505, {c});
            d.build(506, {c});
            d.build(512, {c}, {1000, 9000});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* c = d.circle({5000, 5000}, 2000);
            CGeometryObject* l = d.line({1000, 9000}, {9000, 1000});
            // Kept because 610 below takes it as a parent, which gives the document a construction
            // on a construction.
            CGeometryObject* m = d.build(508, {c, l});
            CGeometryObject* p = d.point({11000, 5000});
            auto* t = dynamic_cast<CDrawObject_Geometry_Circle_Point_Tangent*>(d.build(507, {c, p}));
            t->m_byShown = 1;
            d.build(513, {c, p});
            d.build(610, {m, l});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* a = d.circle({4000, 4000}, 2000);
            CGeometryObject* b = d.circle({7000, 4000}, 1200);
            // These centres are 3000 apart with radii 2000 and 1200, so the circles cross. The
            // pair given to 511 lies about 9400 apart with radii 2000 and 600, so those are well
            // separated.
            d.build(509, {a, b});
            d.build(510, {a, b});
            d.build(511, {a, d.circle({12000, 9000}, 600)});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* p = d.point({2000, 2000});
            CGeometryObject* q = d.point({6000, 2500});
            CGeometryObject* r = d.point({3500, 6000});
            d.build(301, {p}, {500, 7000});
            d.build(302, {q}, {6500, 3000});
            d.build(303, {p, q});
            d.build(304, {q, r});
            d.build(305, {r, q});
            d.build(307, {p, q, r});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* l = d.line({1000, 7000}, {8000, 3000});
            CGeometryObject* m = d.build(308, {l}, {2500, 6000});
            d.build(309, {l});
            d.build(310, {l}, {10000, 2000});
            d.build(340, {l}, {6500, 7500});
            d.build(341, {l}, {6000, 1500});
            d.build(342, {l});
            d.build(311, {l, d.point({4000, 1500})});
            d.build(312, {l, m});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* a = d.line({500, 7500}, {11000, 7500});
            CGeometryObject* b = d.line({2000, 9000}, {7000, 1000});
            d.build(314, {a, b});
            d.build(315, {a, b}, {7500, 6000});
            d.build(317, {a, b}, {2500, 6500});
            d.build(343, {a, b}, {9000, 4000});
            // The same two lines as above, handed over in the opposite order.
            d.build(611, {b, a});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* p = d.polygon({5000, 3000}, 1800, 6);
            d.build(601, {p});
            d.build(602, {p});
            d.build(612, {p, d.line({500, 6000}, {11000, 6500})});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* t = d.add(110, {1000, 1000});
            // The points are relative to the position given to add, and width and height are set
            // to their span, 7000 by 5000. Adding (1000, 1000) gives the corners (1000, 6000),
            // (8000, 5500) and (3000, 1000), which are the places the builds below use.
            t->m_ptPoints[0] = QPoint(0, 5000);
            t->m_ptPoints[1] = QPoint(7000, 4500);
            t->m_ptPoints[2] = QPoint(2000, 0);
            t->m_nWidth = 7000;
            t->m_nHeight = 5000;
            t->InitPt1();
            d.build(402, {t}, {1000, 6000});
            d.build(403, {t}, {8000, 5500});
            d.build(404, {t}, {3000, 1000});
            d.build(405, {t}, {3000, 1000});
            d.build(407, {t});
            d.build(408, {t});
            d.build(401, {t}, {1000, 6000});
            d.build(406, {t}, {3000, 1000});
            d.build(988, {t}, {9000, 2000});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* p = d.point({2000, 6000});
            CGeometryObject* q = d.point({4000, 2000});
            CGeometryObject* r = d.point({8000, 5000});
            d.build(306, {p, q, r});
            d.build(412, {r, p, q});
            d.build(316, {p, q, r});
            CGeometryObject* a = d.add(131, {1000, 7000});
            a->m_ptPoints[0] = QPoint(0, 3000);
            a->m_ptPoints[1] = QPoint(5000, 3000);
            a->m_ptPoints[2] = QPoint(3000, 0);
            a->m_nWidth = 5000;
            a->m_nHeight = 3000;
            a->InitPt1();
            d.build(313, {a});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* t = d.add(110, {1000, 1000});
            t->m_ptPoints[0] = QPoint(0, 4000);
            t->m_ptPoints[1] = QPoint(6000, 4000);
            t->m_ptPoints[2] = QPoint(2000, 0);
            t->m_nWidth = 6000;
            t->m_nHeight = 4000;
            t->InitPt1();
            // On the page the corners are (1000, 5000), (7000, 5000) and (3000, 1000). This pick
            // is at the second corner, and the 991 after it is at the middle of the bottom side.
            d.build(992, {t}, {7000, 5000});
            d.build(991, {t}, {4000, 5000});
            // Damaged: indices beyond the triangle's three vertices.
            auto* far = dynamic_cast<CDrawObject_Geometry_Pick_Point*>(d.build(992, {t}, {1000, 5000}));
            // Changed after the build, so the pick has its parent link and only the index is
            // wrong.
            far->m_nPickIndex = 7;
            auto* wide = dynamic_cast<CDrawObject_Geometry_Pick_Line*>(d.build(991, {t}, {2000, 3000}));
            wide->m_nPickIndex2 = -9;
            // Both lines end at (6000, 7000), where they meet at a right angle.
            CGeometryObject* a = d.line({1000, 7000}, {6000, 7000});
            CGeometryObject* b = d.line({6000, 7000}, {6000, 10000});
            d.build(334, {a, b}, {5000, 8000});
            CGeometryObject* piece = d.add(336, {2000, 9000});
            piece->m_ptPoints[1] = QPoint(3000, 500);
            piece->InitPt1();
        },
        [](ConstructionDoc& d) {
            CGeometryObject* rect = d.add(100, {1000, 1000});
            d.build(605, {rect});
            d.build(606, {rect});
            CGeometryObject* t = d.add(110, {1000, 6000});
            d.build(409, {t});
            d.build(410, {t});
            // Object copies, which documents may hold: a point and a
            // triangle inside.
            auto* a = dynamic_cast<CDrawObject_Geometry_Object_Congruence*>(d.add(603, {9000, 1000}));
            // The inner object is set before ChangePos and the parent link is added last. The
            // parent is the rectangle, although the inner object is a point.
            a->SetInner(DXCreateDrawObject(120));
            a->ChangePos();
            a->AddDeriveParent(rect);
            auto* b = dynamic_cast<CDrawObject_Geometry_Object_Congruence*>(d.add(608, {9000, 5000}));
            b->SetInner(DXCreateDrawObject(110));
            b->ChangePos();
            b->AddDeriveParent(t);
        },
        [](ConstructionDoc& d) {
            CGeometryObject* l = d.line({1000, 6000}, {6000, 3000});
            d.build(320, {l}, {2000, 8000});
            d.build(321, {l}, {8000, 4000});
            d.build(322, {l}, {1500, 3000});
            auto* outside = dynamic_cast<CDrawObject_Geometry_Dimension_Horz*>(
                d.build(320, {d.point({2000, 9000}), d.point({2600, 9500})}, {2000, 11000}));
            // The two points measured are only 600 apart across, a narrow span for arrows and
            // text.
            outside->m_byArrowOutside = 1;
            outside->m_byTextPosition = 2;
            CGeometryObject* c = d.circle({10000, 5000}, 1500);
            d.build(324, {c}, {12000, 4000});
            d.build(325, {c}, {10000, 8000});
            CGeometryObject* m = d.line({9000, 9000}, {13000, 10000});
            d.build(323, {l, m}, {7000, 8000});
            // Parallel lines: a mark out of sight.
            d.build(323, {l, d.line({1000, 7000}, {6000, 4000})}, {3000, 7000});
            // These stand without parents, at x 2000, 6000 and 10000.
            for (int id : {170, 171, 172}) {
                CGeometryObject* free = d.add(id, {2000 + (id - 170) * 4000, 13000});
                free->Init2();
            }
        },
        // Region fills on circles, a triangle, a line and curves of a
        // coordinate system; path fills of lines and an arc.
        [](ConstructionDoc& d) {
            CGeometryObject* a = d.circle({3000, 3000}, 2000);
            CGeometryObject* b = d.circle({5500, 3000}, 2000);
            // The centres are 2500 apart with radii of 2000, so this press, 1250 from each, is
            // inside both circles. The press for 901 is inside the first circle only.
            fillOn(d, 900, {a, b}, {4250, 3000});
            fillOn(d, 901, {a, b}, {1800, 3300});
            CGeometryObject* t = d.shape(110, {{1000, 9000}, {7000, 9000}, {4000, 5500}});
            // The press is inside the triangle, above the line, which passes at y 7000 there, and
            // outside the circle.
            fillOn(d, 900, {t, d.line({500, 7500}, {7500, 6500}), d.circle({6500, 8000}, 1000)}, {4000, 6800});
            // The four lines close a loop, but their start and end points do not follow one
            // direction round it. The press is left at (0, 0).
            fillOn(d, 902, {d.line({9000, 1000}, {14000, 1500}), d.line({14000, 5000}, {14000, 1500}),
                            d.line({9500, 5500}, {14000, 5000}), d.line({9000, 1000}, {9500, 5500})}, {});
            // An open path: the arc joins the upper ends of the two lines, and nothing joins the
            // lower ends.
            fillOn(d, 902, {d.line({9000, 10000}, {9000, 7000}), d.shape(151, {{13000, 7000}, {9000, 7000}, {11000, 6000}}),
                            d.line({13000, 7000}, {13000, 10000})}, {});
        },
        [](ConstructionDoc& d) {
            CGeometryObject* system = d.add(700, {1000, 1000});
            // Every curve and its fill stay in the same document, all on the one system.
            for (int id : {702, 711, 712, 713, 720, 721}) {
                CGeometryObject* curve = d.build(id, {system});
                fillOn(d, 900, {system, curve}, ConstructionDoc::at(system, 4) + QPoint(500, -700));
            }
        },
    };
    int written = 0;
    for (bool windows : {false, true}) {
        for (const Scene& scene : scenes) {
            ConstructionDoc d;
            // Set before the scene runs, so that building and saving both happen under the flavour
            // named in the first byte.
            g_bNlfFileFlag = windows;
            scene(d);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            // A failed save or a short write ends the run with 1, so that an incomplete set of
            // seeds does not pass for a good one.
            if (!d.root.SaveFile(&buffer))
                return 1;
            const QByteArray bytes = QByteArray(1, windows ? '\1' : '\0') + buffer.data();
            // The damaged copy is made from the bytes with the flavour already in front, so it
            // needs no prefix of its own.
            for (const QByteArray& seed : {bytes, withDamagedCount(bytes)}) {
                if (seed.isEmpty())
                    continue;
                QFile file(folder.filePath(QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex())));
                if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
                    return 1;
                ++written;
            }
        }
    }
    g_bNlfFileFlag = false;
    // A run that wrote nothing also counts as failed.
    return written > 0 ? 0 : 1;
}
