/*
 * Answers the line questions of the typeset area interface for a text that is one line, so no line
 * table is kept. Line count, position and number are constants, and calls that would add, remove
 * or move lines do nothing. Height and ascent are the two stored values: Init measures them, the
 * setters change them, and they travel in a record of their own.
 */
#ifndef CHARTYPESETAREA_H
#define CHARTYPESETAREA_H

// A typeset area that never breaks its text into lines: the base of the
// small text areas of formula objects and of chemistry equation text.

#include "layout/typesetarea.h"

enum : quint16 { DX_TAG_CHARLINE = 1020 };

class CDXCharTypesetArea : public CDXTypesetArea
{
public:
    explicit CDXCharTypesetArea(CDrawObject *pOwner);
    ~CDXCharTypesetArea() override;

    qint32 m_nLineHeight = 0;
    qint32 m_nLineAscent = 0;

    int GetClass() override { return 9801; }
    bool Init(int nSize) override;
    bool IsNeverBreak() override { return true; }

    long GetLineCount() override { return 1; }
    // Any line number other than 0 starts at the end of the text and is therefore empty.
    long GetLineStart(long nLine) override { return nLine == 0 ? 0 : m_strText.size(); }
    long GetLineEnd(long) override { return m_strText.size(); }
    long GetLineYPos(long) override { return 0; }
    long GetLineHeight(long) override { return m_nLineHeight; }
    long GetLineAscent(long) override { return m_nLineAscent; }
    void SetLineEnd(long, long) override {}
    void SetLineYPos(long, long) override {}
    // Height and ascent ignore the line number, since there is one pair of values for the whole
    // area.
    void SetLineHeight(long, long nValue) override { m_nLineHeight = qint32(nValue); }
    void SetLineAscent(long, long nValue) override { m_nLineAscent = qint32(nValue); }
    void InsertLine(long, long, long, long) override {}
    bool RemoveLine(long, long) override { return false; }
    long GetLineNo(unsigned long) override { return 0; }
    bool IsHardEOL(long) override { return true; }
    bool IsShowParaMark(long) override { return false; }
    bool GetLinePos(long nLine, long &nStart, long &nEnd) override;
    QRect GetLineRect(long nLine) override;
    long GetLineInterval(long nLine, int *pAbove, int *pAfterPrev, int *pBelow) override;

    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    bool OnReloadDeriveProperty() override { return true; }
};

#endif // CHARTYPESETAREA_H
