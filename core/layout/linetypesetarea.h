#ifndef LINETYPESETAREA_H
#define LINETYPESETAREA_H

// Second layer of the area chain: the table of lines that line breaking
// fills in (end character, y, height and base-line offset of each line),
// stored in record 1021.

#include "layout/lineends.h"
#include "layout/typesetarea.h"

#include <climits>

enum : quint16 { DX_TAG_LINETABLE = 1021 };

// How far down a line may stand in a file (0.01 mm, 2.68 km): the reader
// refuses line tables beyond it, and the writer stores none.
constexpr qint32 DX_MAX_LINE_Y = 1 << 28;

class CDXLineTypesetArea : public CDXTypesetArea
{
public:
    explicit CDXLineTypesetArea(CDrawObject *pOwner);
    ~CDXLineTypesetArea() override;

    CDXLineEnds m_arrdwEndCharOfLine;
    CDXLineTable<qint32> m_arrdwLineYPos;
    CDXLineTable<qint32> m_arrdwLineHeight;
    CDXLineTable<qint32> m_arrdwLineAscent;

    int GetClass() override { return 9802; }
    bool Init(int nSize) override;
    void Assign(CDrawObject *pSrc) override;
    void ResetContent() override;

    long GetLineCount() override { return m_arrdwEndCharOfLine.size(); }
    long GetLineStart(long nLine) override;
    long GetLineEnd(long nLine) override;
    long GetLineYPos(long nLine) override;
    long GetLineHeight(long nLine) override;
    long GetLineAscent(long nLine) override;
    void SetLineEnd(long nLine, long nValue) override;
    void SetLineYPos(long nLine, long nValue) override;
    void SetLineHeight(long nLine, long nValue) override;
    void SetLineAscent(long nLine, long nValue) override;
    bool IsHardEOL(long nLine) override;
    long GetLineNo(unsigned long nPos) override;
    bool GetLinePos(long nLine, long &nStart, long &nEnd) override;
    QRect GetLineRect(long nLine) override;
    long FindLineAt(long yRel, long x) override;
    void InsertLine(long nIndex, long nEnd, long nHeight, long nAscent) override;
    bool RemoveLine(long nFirst, long nCount) override;
    long GetLineInterval(long nLine, int *pAbove, int *pAfterPrev, int *pBelow) override;
    void ChangeBehindCaretLine(int n, int nPos) override;
    virtual void GetPageLineRange(long nPage, long &nFirst, long &nLast);

    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    bool OnReloadDeriveProperty() override;
    void OnAfterLoadDeriveProperty() override;
    bool CheckContent(bool bRepair) override;

    // True when the table is the one a fresh area starts with (no record).
    bool IsDefaultLineTable();

    // Lines inserted or removed so far: tables kept per line index by upper
    // layers tell by it whether they still match the lines.
    quint64 m_nLineTableEdits = 0;
    quint64 LineTableEdits() const override { return m_nLineTableEdits; }

protected:
    // Lines from this one on may stand where they stood before the last
    // keystroke, their places still to be worked out (SettleLinePlaces);
    // LONG_MAX when every line is placed.
    long m_nPlacedTo = LONG_MAX;
    bool IsPlacePending() const { return m_nPlacedTo != LONG_MAX; }
    void SettleFrom(long nLine)
    {
        if (nLine >= m_nPlacedTo)
            SettleLinePlaces();
    }

private:
    // Whether the lines stand one below the other (FindLineAt), for the
    // tables of places and heights at these stamps and this many lines.
    bool m_bStackKnown = false;
    bool m_bStacked = false;
    int m_nStackLines = 0;
    quint64 m_nStackYStamp = 0;
    quint64 m_nStackHStamp = 0;
};

// Bytes of the characters [nFrom, nTo) of a text in the GBK file form (nTo
// at most the text's length).
long DxGbkByteSpan(const QChar *pText, long nFrom, long nTo);

#endif // LINETYPESETAREA_H
