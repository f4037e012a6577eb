#ifndef PAGEINFO_H
#define PAGEINFO_H

#include <QtCore/QtGlobal>

// The tallest page a document file keeps (0.01 mm): a taller one is read
// back at this height, so page setup offers no taller one.
constexpr qint32 kDXMaxPageHeight = 59400;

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
