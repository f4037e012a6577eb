// Prints what a native document holds, for checks by script: the root
// text (UTF-8, control characters escaped) and one line per object of the
// root text with its list, class id, rectangle and point count; below a
// simulation frame, one "inside:" line per object of its area, ending in
// "body" when the object is bound to a rigid body of the frame's world.
// With --shown, one line only: the root text as it shows, each character
// through its font family's glyphs (a position of a symbol font as the
// symbol it draws).
//
//   nlfdump [--shown] FILE
//
// Exits 1 when the file cannot be read or is no native document.
#include "document/dratypesetarea.h"
#include "document/mathsymbols.h"
#include "foundation/fontdescr.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"
#include "resources/coreresources.h"
#include "simulation/activebox.h"
#include "simulation/physicsitem.h"
#include "windows/dravixqtcore.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DravixInitCoreResources();
    const bool shown = argc == 3 && QByteArray(argv[1]) == "--shown";
    if (argc != 2 && !shown) {
        std::fprintf(stderr, "usage: nlfdump [--shown] FILE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    // A family the machine lacks reads back as the Song family: the shown
    // text needs the editor's families, as the editor has them.
    DravixQtCore core;
    if (shown)
        core.LoadNeedFonts();
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "nlfdump: cannot open %s\n", path);
        return 1;
    }
    g_bNlfFileFlag = file.fileName().endsWith(QLatin1String(".nlf"), Qt::CaseInsensitive);
    CDXDraTypesetArea root;
    if (!root.LoadFile(&file)) {
        std::fprintf(stderr, "nlfdump: %s is no readable native document\n", path);
        return 1;
    }
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    CDXTypesetArea* area = root.GetRootTextArea();
    QString text = area ? area->m_strText.str() : QString();
    if (shown && area) {
        for (int i = 0; i < text.size() && i < area->m_arrwFontDsr.size(); ++i) {
            const CFontDescr* font = root.GetFontDescr(area->m_arrwFontDsr.at(i));
            if (font)
                text[i] = MathSymbolGlyph(MathSymbolGlyphs(font->m_Font.family()), text.at(i));
        }
    }
    text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QChar(12), QLatin1String("\\f"));
    if (shown) {
        out << "shown: " << text << '\n';
        return 0;
    }
    out << "text: " << text << '\n';
    const struct { unsigned char relation; const char* name; } lists[] = {
        {0x01, "embedded"}, {0x40, "front"}, {0x10, "around"}, {0x80, "behind"}};
    auto dump = [&](auto& self, CDXTypesetArea* in, const char* head) -> void {
        for (const auto& list : lists) {
            QVector<CDrawObject*>* objects = in ? in->GetObjectList(list.relation) : nullptr;
            if (!objects)
                continue;
            for (CDrawObject* object : *objects) {
                const QRect r = object->GetRect();
                auto* geometry = dynamic_cast<CGeometryObject*>(object);
                auto* item = dynamic_cast<Engine_Physics_Item*>(object->m_pPhysicsItem);
                out << head << list.name << " class " << object->GetClass() << " at " << r.x() << ',' << r.y()
                    << " size " << r.width() << 'x' << r.height() << " points "
                    << (geometry ? geometry->m_nPointCount : 0) << (item && item->m_pBody ? " body" : "") << '\n';
                if (auto* frame = dynamic_cast<CDrawObject_Active_Box*>(object))
                    self(self, frame->ActiveArea(), "  inside: ");
            }
        }
    };
    dump(dump, area, "object: ");
    return 0;
}
