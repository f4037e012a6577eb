#ifndef TESTFONTS_H
#define TESTFONTS_H

#include <QString>

// Fonts pinned by file, so that measured layout is the same on every machine.
// Each call registers its file once and answers the family name, or an empty
// string when the Debian font package is missing.
namespace TestFonts {
QString latin();    // DejaVu Sans (fonts-dejavu-core)
QString cjk();      // WenQuanYi Micro Hei (fonts-wqy-microhei)
QString kai();      // AR PL UKai (fonts-arphic-ukai)
QString serif();    // Liberation Serif, upright and italic (fonts-liberation2), which the editor maps Times New Roman to
QString maths();    // STIXGeneral (fonts-stix)
}

#endif // TESTFONTS_H
