// Pinyin commands of the root: a pinyin label over each Chinese character
// of the selection, or the selected run turned into one pinyin frame.

#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "document/pinyin.h"
#include "formula/formulapinyin.h"
#include "foundation/fontdescr.h"
#include "layout/typesetarea.h"

#include <algorithm>

namespace {

// Twips of a font id's size (truncated); 240 when the id names no font.
int fontTwips(CDXDraTypesetArea *pRoot, quint16 wFont)
{
    // A point is 20 twips, so a 10.5 pt font gives 210, and the fallback for an unknown id equals
    // 12 pt.
    CFontDescr *pFont = pRoot->GetFontDescr(wFont);
    return pFont ? int(pFont->m_Font.pointSizeF() * 20.0) : 240;
}

// The text and its font array run in parallel with one entry per character, so both grow by the
// same count at the same place. No layout happens here and the caret stays where it was; callers
// run Typeset once their inserts are done.
void insertText(CDXTypesetArea *pArea, int nPos, const QString &text, quint16 wFont)
{
    pArea->m_strText.insert(nPos, text);
    pArea->m_arrwFontDsr.insert(nPos, text.size(), wFont);
}

// Puts an object into an area's text at nPos as one space.
void embedAt(CDXTypesetArea *pArea, int nPos, CDrawObject *pObject, bool bReplace)
{
    pObject->m_pParent = pArea;
    pArea->m_arrEmbedObject.append(pObject);
    // The mark carries the object's index in m_arrEmbedObject, so the append has to come first:
    // the first object of an area gets index 0, the second index 1.
    const quint16 wMark = quint16(DX_OBJECT_MARK | (pArea->m_arrEmbedObject.size() - 1));
    // Replacing keeps the text length, so positions behind nPos stay valid; inserting moves them
    // by one.
    if (bReplace) {
        pArea->m_strText[nPos] = QLatin1Char(' ');
        pArea->m_arrwFontDsr[nPos] = wMark;
    } else {
        insertText(pArea, nPos, QStringLiteral(" "), wMark);
    }
}

} // namespace

// Labels are put in one step at a time and the caret and anchor are set once at the end. The
// result is 0 on every path, so it tells a caller nothing about success.
int CDXDraTypesetArea::AutoAddPinyin()
{
    CDXTypesetArea *pArea = m_pCurTypesetArea;
    if (!pArea || m_nBlockStart < 0 || m_nBlockStart == pArea->m_nCaretPos)
        return 0;
    if (!CDXCommandDialogs::IsAvailable(CDXCommandDialogs::PinyinOption))
        return 0;
    tagPinyinOptionDialogData option;
    if (!CDXCommandDialogs::Instance()->RunPinyinOption(option))
        return 0;
    const qint64 nCaret = pArea->m_nCaretPos;
    const qint64 nAnchor = m_nBlockStart;
    // Built before the first edit, while the text still matches the old selection. It is filed at
    // the end, or deleted when there was nothing to label.
    auto *pBefore = new CMacroSelection(pArea, int(nCaret), int(nAnchor), 1, true);

    const int nStart = int(std::min(nCaret, nAnchor));
    const int nEnd = int(std::max(nCaret, nAnchor));
    // The label takes the place of its character, so only the prefix and suffix lengthen the text:
    // "(" and ")" make it 2 per label.
    const int nGrowth = option.strPrefix.size() + option.strSuffix.size();
    int nNewEnd = nEnd;
    const QVector<tagPinyinLabelStep> steps = PinyinLabelSteps(
            pArea->m_strText, pArea->m_arrwFontDsr, nStart, nEnd, option.strPrefix.size(),
            option.strSuffix.size(), &nNewEnd);
    for (const tagPinyinLabelStep &step : steps) {
        // Step positions are used as they come, on text that earlier steps have already changed.
        const int c = step.nPos;
        // The font is read before embedAt overwrites this entry with the object mark; the inserts
        // below still need it.
        const quint16 f = pArea->m_arrwFontDsr.at(c);
        auto *pLabel = new CDrawObject_Formula_Label_Up_Pinyin;
        pLabel->m_pParent = pArea;
        pLabel->m_nAnchorLine = qint32(pArea->GetLineNo(unsigned(c)));
        pLabel->Init(fontTwips(this, f));
        pLabel->m_byHanziPrintOnly = option.nMode == 2 ? 1 : 0;
        CDXTypesetArea *pHanzi = pLabel->HanziArea();
        CDXTypesetArea *pPinyin = pLabel->PinyinArea();
        // Mode 1 puts an ideographic space where the character would stand, so its width is kept
        // but nothing shows.
        insertText(pHanzi, 0, option.nMode == 1 ? QString(QChar(0x3000)) : QString(step.chHanzi), f);
        insertText(pPinyin, 0, step.strPinyin, pPinyin->m_arrwFontDsr.last());

        embedAt(pArea, c, pLabel, true);
        // The suffix goes in before the prefix because the label still stands at c. With "(" and
        // ")" the suffix lands at c + 1, then the prefix at c pushes both on, giving "(" at c, the
        // label at c + 1 and ")" at c + 2.
        if (!option.strSuffix.isEmpty())
            insertText(pArea, c + 1, option.strSuffix, f);
        if (!option.strPrefix.isEmpty())
            insertText(pArea, c, option.strPrefix, f);
        if (nGrowth > 0)
            pArea->ChangeBehindCaretLine(nGrowth, c);
        // Both inner areas are laid out before the label is measured, and the label before the
        // line that holds it, since each size rests on the one before.
        pHanzi->Typeset(0, -1);
        pPinyin->Typeset(0, -1);
        pLabel->RecalcSize();
        pLabel->ResetSubAreaPos();
        pArea->Typeset(pArea->GetLineNo(unsigned(c)), -1);
    }
    // No step was applied, so the text, caret and anchor are as they were and the record is
    // dropped.
    if (steps.isEmpty()) {
        delete pBefore;
        return 0;
    }
    // The larger end of the selection follows the text it grew by.
    qint64 nNewCaret = nCaret, nNewAnchor = nAnchor;
    (nCaret > nAnchor ? nNewCaret : nNewAnchor) = nNewEnd;
    pArea->m_nCaretPos = nNewCaret;
    m_nBlockStart = nNewAnchor;
    AddUndoMacro(pBefore);
    AddUndoMacro(new CMacroSelection(pArea, int(nNewCaret), int(nNewAnchor), 0, false));
    SetModifiedFlag(true);
    Repaint();
    return 0;
}

// The frame is built completely before the run is deleted, so a failure on the way leaves the text
// as it was.
void CDXDraTypesetArea::AutoConvPinyin()
{
    CDXTypesetArea *pArea = m_pCurTypesetArea;
    if (!pArea || m_nBlockStart < 0 || m_nBlockStart == pArea->m_nCaretPos)
        return;
    const qint64 nCaret = pArea->m_nCaretPos;
    const qint64 nAnchor = m_nBlockStart;
    const int nStart = int(std::clamp<qint64>(std::min(nCaret, nAnchor), 0, pArea->m_strText.size()));
    int nCut = int(std::clamp<qint64>(std::max(nCaret, nAnchor), nStart, pArea->m_strText.size()));
    // The run stops in front of the first embedded object: a selection of 10 to 20 with an object
    // at 15 converts 10 to 15. An object at the very start leaves an empty run, which the check
    // below turns away.
    for (int i = nStart; i < nCut; ++i) {
        if (pArea->m_arrwFontDsr.at(i) & DX_OBJECT_MARK) {
            nCut = i;
            break;
        }
    }
    const QString run = pArea->m_strText.mid(nStart, nCut - nStart);
    if (!std::any_of(run.begin(), run.end(), IsHanziChar))
        return;
    // The selection ends at the cut.
    if (nCaret > nAnchor)
        pArea->m_nCaretPos = nCut;
    else
        m_nBlockStart = nCut;

    // The check above proves the run is not empty, so this entry exists. Its font serves the whole
    // frame.
    const quint16 h = pArea->m_arrwFontDsr.at(nStart);
    const int nTwips = fontTwips(this, h);
    auto *pFrame = new CDrawObject_Formula_Pinyin_Frame;
    pFrame->m_pParent = pArea;
    if (!pFrame->Init(nTwips) || pFrame->m_arrSubArea.isEmpty()) {
        delete pFrame;
        return;
    }
    CDXTypesetArea *pSlot = pFrame->m_arrSubArea.first();
    // Next free place in the slot. A plain character and a word object both take one place, so it
    // moves on by one per piece.
    int p = 0;
    int nWords = 0;
    for (const tagPinyinPiece &piece : PinyinFramePieces(run)) {
        if (!piece.IsWord()) {
            insertText(pSlot, p++, QString(piece.chText), h);
            continue;
        }
        auto *pWord = new CDrawObject_Formula_Pinyin_Word;
        pWord->m_pParent = pSlot;
        pWord->Init(nTwips);
        pWord->m_strHanzi = QString(piece.chText);
        CDXTypesetArea *pWordSlot = pWord->m_arrSubArea.value(0);
        if (pWordSlot) {
            insertText(pWordSlot, 0, piece.strPinyin, h);
            pWordSlot->Typeset(0, -1);
        }
        embedAt(pSlot, p++, pWord, false);
        ++nWords;
    }
    if (nWords == 0) {
        delete pFrame;
        return;
    }
    pSlot->Typeset(0, -1);
    pFrame->ResetSubAreaPos();
    pFrame->RecalcSize();
    // Replacing the run and inserting the frame make one undo step. The
    // records are counted as taken: a full history drops its oldest ones
    // as they come, so its length stays as it was.
    const quint64 nTaken = m_undoHistory.m_nTaken;
    // The deletion works on the caret and anchor set above; the anchor is cleared before the frame
    // goes in at the caret that remains.
    pArea->DeleteSelection();
    m_nBlockStart = -1;
    pArea->InsertEmbedObjectAtCaret(pFrame);
    const int nCount = m_undoHistory.Count();
    // With 40 records taken before and 43 now, nNew is 3; in a history of 50 the loop clears the
    // start flag of 48 and 49, and 47 still opens the step.
    const int nNew = int(std::min<quint64>(m_undoHistory.m_nTaken - nTaken, quint64(nCount)));
    for (int i = nCount - nNew + 1; i < nCount; ++i)
        m_undoHistory.m_listUndoMacro.at(i)->m_bStepStart = false;
    SetModifiedFlag(true);
    Repaint();
}
