#ifndef PAGEINFO_H
#define PAGEINFO_H

#include <QtCore/QtGlobal>

#include <algorithm>

// The tallest page a document file keeps (0.01 mm): a taller one is read
// back at this height, so page setup offers no taller one.
constexpr qint32 kDXMaxPageHeight = 59400;
// What else page setup admits (0.01 mm): sides from 30 mm, pages up to
// 3200 mm across, margins that leave more than 10 mm of text each way.
constexpr qint32 kDXMinPageSide = 3000;
constexpr qint32 kDXMaxPageWidth = 320000;
constexpr qint32 kDXMinTextSide = 1000;

// A page side of a file brought within [1, max]. Smaller pages than page
// setup offers are kept: the page follows the view, and a small or zoomed
// view gives one.
inline qint32 DXBoundPageSide(qint32 side, qint32 max) { return std::clamp(side, 1, max); }

// The two margins across a side (as bounded above) of a file made no less
// than 0 and, where they leave too little text between them, shrunk in
// proportion until they leave just enough (none on a side too small for it).
inline void DXBoundMargins(qint32 side, qint32& first, qint32& second)
{
    const qint64 room = std::max<qint64>(0, qint64(side) - kDXMinTextSide - 1);
    qint64 a = std::clamp<qint64>(first, 0, side);
    qint64 b = std::clamp<qint64>(second, 0, side);
    if (a + b > room) {
        const qint64 sum = a + b;
        a = a * room / sum;
        b = b * room / sum;
    }
    first = qint32(a);
    second = qint32(b);
}

// Page setup of a document, 0.01 mm (A4 with the usual margins by default).
struct tagDXPageInfo
{
    qint64 m_nPageWidth = 21000;
    qint64 m_nPageHeight = 29700;
    qint64 m_nLeftMargin = 3170;
    qint64 m_nRightMargin = 3170;
    qint64 m_nTopMargin = 2540;
    qint64 m_nBottomMargin = 2540;
    quint16 m_nFlags = 0; // its use lies with the page setup
};

#endif // PAGEINFO_H
