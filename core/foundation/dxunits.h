#ifndef DXUNITS_H
#define DXUNITS_H

// Conversions between document units (0.01 mm), twips and view pixels at the
// logical 72 dpi times the zoom. The document root's conversions call these,
// so records that need them do not depend on the root.

#include <cmath>

constexpr double kDxLogicalDpi = 72.0;

inline long DxMMToPixel(long nMM, double dZoom)
{
    return std::lround(kDxLogicalDpi * double(nMM) * dZoom / 2540.0);
}

inline long DxPixelToMM(long nPixels, double dZoom)
{
    return dZoom > 0 ? long(double(nPixels) * 2540.0 / kDxLogicalDpi / dZoom) : 0;
}

inline double DxDblMMToPixel(double dMM, double dZoom) { return dMM * kDxLogicalDpi * dZoom / 2540.0; }

inline double DxDblTwipsToMM(double dTwips) { return dTwips * 2540.0 / 1440.0; }

inline long DxTwipsToPixel(long nTwips, double dZoom) { return long(double(nTwips) * kDxLogicalDpi * dZoom / 1440.0); }

// Font height in 0.01 mm for a size in points.
inline long DxFontMM(double dPointSize) { return long(dPointSize * 20.0 * 2540.0 / 1440.0); }

#endif // DXUNITS_H
