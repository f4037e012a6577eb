// Pictures of the fill, rotation and font pages.
#include "shots.h"

#include "foundation/fontdescr.h"
#include "foundation/propertyrecords.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyrotate.h"

#include "testfonts.h"

#include <QtWidgets/QTabWidget>

// Pictures the property pages with sample values, collecting the names of failed pictures through
// a small local helper around Save. Values go in before each page's set-up call, or before
// construction where the constructor takes them.
QStringList Shots::PropertyPages(const QString &dir)
{
    QStringList failed;
    auto save = [&](QWidget *widget, const char *name) {
        if (!Save(widget, dir, QLatin1String(name)))
            failed << QLatin1String(name);
    };
    CPropertyFill fill(nullptr);
    fill.m_propertyFill.m_nKind = 1;
    fill.m_propertyFill.m_nPattern = 4;
    fill.m_propertyFill.m_nColor = 0x80ff8000;
    fill.m_propertyFill.m_nBkColor = 0xffffffff;
    fill.OnInitDialog();
    save(&fill, "fill_solid");
    // The same page object is pictured twice: switching to the tab at index 1 after the first save
    // gives the second picture without another set-up.
    fill.tabWidget()->setCurrentIndex(1);
    save(&fill, "fill_pattern");
    CPropertyRotate rotate(nullptr);
    rotate.resize(300, 100);
    rotate.m_dAngle = 12.5;
    rotate.OnInitDialog();
    save(&rotate, "rotate");
    CFontDescr font;
    font.m_Font.setFamily(TestFonts::cjk());
    font.m_Font.setPointSizeF(14);
    font.m_Font.setWeight(75);
    font.m_Font.setItalic(true);
    font.m_Font.setUnderline(true);
    font.m_nColor = 0xff112233;
    font.m_nDnOff = CFontDescr::kSuperscript;
    // The descriptor is passed to the constructor, so it must be complete by this point.
    CPropertyFont dialog(font, nullptr);
    save(&dialog, "font_dialog");
    return failed;
}
