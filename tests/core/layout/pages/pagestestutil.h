#ifndef PAGESTESTUTIL_H
#define PAGESTESTUTIL_H

// A document root with pinned fonts and a small page, for the tests of the
// page and column layers and of the frames.

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"

#include "../../../common/testfonts.h"

#include <QtCore/QBuffer>
#include <QtCore/QStringList>

#include <memory>

struct DocRoot
{
    CDXDraTypesetArea root;

    // bInit false leaves the body empty, as a reader finds it.
    explicit DocRoot(qint32 pageHeight = 20000, qint32 pageWidth = 10000, bool bInit = true)
    {
        auto *f = new CFontDescr;
        f->m_Font = QFont(TestFonts::latin());
        f->m_Font.setPointSizeF(12.0);
        root.m_arrFontDescr.append(f);
        root.m_nPageWidth = pageWidth;
        root.m_nPageHeight = pageHeight;
        root.m_nLeftMargin = root.m_nRightMargin = 500;
        root.m_nTopMargin = root.m_nBottomMargin = 500;
        root.m_nPageGap = 0;
        if (bInit)
            root.Init(0);
        root.m_pCurTypesetArea = &root;
    }
    void setText(const QString &text)
    {
        root.m_strText = text;
        root.m_arrwFontDsr = QVector<quint16>(text.size(), 0);
        root.m_arrwParaDsr = {0};
        root.m_arrdwEndCharOfPara = {qint32(text.size())};
        root.Typeset(DX_TYPESET_ALL, -1);
    }
    // Paragraphs "p0", "p1", ... each one short line.
    static QString paragraphs(int n, const QString &tail = QString())
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QStringLiteral("p%1\r").arg(i);
        return s + tail;
    }
    long lineHeight() { return root.GetLineHeight(0); }
    // Makes lines [first, end) one section of the given columns.
    void makeSection(long first, long end, const QVector<unsigned short> &widths,
                     const QVector<unsigned short> &gaps)
    {
        QVector<int> ends;
        QVector<CColumnAreaInfo *> infos;
        if (first > 0) {
            ends << int(first);
            infos << nullptr;
        }
        auto *info = new CColumnAreaInfo;
        info->m_arrwWidth = widths;
        info->m_arrwGap = gaps;
        ends << int(end);
        infos << info;
        if (end < root.GetLineCount()) {
            ends << int(root.GetLineCount());
            infos << nullptr;
        }
        qDeleteAll(root.m_arrSectionInfo);
        root.m_arrSectionEnd = ends;
        root.m_arrSectionInfo = infos;
        root.Typeset(DX_TYPESET_ALL, -1);
    }
};

inline QByteArray recordOf(CDrawObject &o)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    o.Write(&b);
    return b.data();
}

inline bool readRecord(CDrawObject &o, const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return o.Read(&b);
}

// The record, with the slide entries of the pages there are: those of
// pages that went stay in the table for the pages that come back.
inline QByteArray recordOfPages(CDXDraTypesetArea &r)
{
    const int nPages = r.PageEnds().size();
    const QVector<quint16> slides = r.m_arrwPageSlide;
    r.m_arrwPageSlide.resize(std::min(slides.size(), nPages));
    const QByteArray bytes = recordOf(r);
    r.m_arrwPageSlide = slides;
    return bytes;
}

// Where two records part, for failure messages.
inline QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    if (i == a.size() && i == b.size())
        return QString();
    return QStringLiteral("records differ at byte %1 of %2/%3").arg(i).arg(a.size()).arg(b.size());
}

// Offset of the first raw derived record with this tag, or -1 (a tag is
// searched as its two bytes, good enough for small records of known form).
inline int findTag(const QByteArray &record, quint16 tag, quint32 length)
{
    QByteArray pattern;
    pattern.append(char(tag & 0xFF)).append(char(tag >> 8));
    for (int k = 0; k < 4; ++k)
        pattern.append(char((length >> (8 * k)) & 0xFF));
    return record.indexOf(pattern);
}

// Every line as end:y/height, and the page table's last lines.
inline QStringList linePlaces(CDXDraTypesetArea &r)
{
    QStringList s;
    for (long i = 0; i < r.GetLineCount(); ++i)
        s << QStringLiteral("%1:%2/%3").arg(r.GetLineEnd(i)).arg(r.GetLineYPos(i)).arg(r.GetLineHeight(i));
    return s;
}
inline QString pageEnds(CDXDraTypesetArea &r)
{
    QStringList p;
    for (qint32 e : r.PageEnds())
        p << QString::number(e);
    return p.join(',');
}

#endif // PAGESTESTUTIL_H
