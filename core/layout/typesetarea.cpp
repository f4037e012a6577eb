// Text model of the typeset areas: construction, copies, the embedded-object
// list, the area, object-list and selection records, and pasting an area.

#include "layout/typesetarea.h"

#include "layout/documentroot.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryhelpers.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include "foundation/drawobjectfactory.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Nesting depth of object lists being read: areas inside objects inside
// areas. Damaged data must not recurse without end.
int s_nLoadDepth = 0;
constexpr int kMaxLoadDepth = 24;

struct LoadDepthGuard
{
    LoadDepthGuard() { ++s_nLoadDepth; }
    ~LoadDepthGuard() { --s_nLoadDepth; }
};

// Bytes of the GBK file form of one UTF-16 code unit.
struct GbkUnit
{
    bool bDouble = false;
    // GBK has no form for the unit: the text holds '?' for it, and the
    // unit itself goes to record DX_TAG_UNICODE.
    bool bLost = false;
    char b0 = 0;
    char b1 = 0;
};

GbkUnit MeasureGbkForm(QChar c)
{
    GbkUnit u;
    const QString s(c);
    const int nUtf8 = s.toUtf8().size();
    const QByteArray gbk = DxStringToGbk(s);
    // A unit below 256 without a GBK form is its own byte, which reads back
    // as it; any other is the single '?' it reads back as (as a pair, '?'
    // and 0, it would shrink at the next save; as a 0 it would read back as
    // no character at all).
    u.bLost = c.unicode() >= 256 && gbk == "?";
    if (gbk.size() == 2 || (nUtf8 == 3 && !u.bLost)) {
        u.bDouble = true;
        u.b0 = gbk.isEmpty() ? 0 : gbk.at(0);
        u.b1 = gbk.size() > 1 ? gbk.at(1) : 0;
    } else {
        u.b0 = u.bLost ? '?' : c.unicode() < 256 ? char(c.unicode()) : gbk.at(0);
    }
    return u;
}

// The 16-bit units of a text or id array as stored in memory.
inline const quint16 *Units(const QChar *p) { return reinterpret_cast<const quint16 *>(p); }
inline quint16 *Units(QChar *p) { return reinterpret_cast<quint16 *>(p); }
inline const quint16 *Units(const quint16 *p) { return p; }
inline quint16 *Units(quint16 *p) { return p; }

// Font ids are checked block by block: a block whose largest value lies
// below the filler holds neither fillers nor object marks, and its largest
// value is found in one vectorised pass.
constexpr int kIdBlock = 64;

inline quint16 LargestId(const quint16 *p, int n)
{
    quint16 m = 0;
    if (n == kIdBlock) {
        for (int i = 0; i < kIdBlock; ++i)
            m = std::max(m, p[i]);
        return m;
    }
    for (int i = 0; i < n; ++i)
        m = std::max(m, p[i]);
    return m;
}

// Calls fn(first, end) for each block of ids[0, n) whose largest value is
// at least wFrom.
template <typename Fn>
void ForBlocksReaching(const quint16 *pIds, int n, quint16 wFrom, Fn fn)
{
    for (int b = 0; b < n; b += kIdBlock) {
        const int e = std::min(n, b + kIdBlock);
        if (LargestId(pIds + b, e - b) >= wFrom)
            fn(b, e);
    }
}

// A character that names an object the list does not hold goes back to
// plain text in font 0, as a character that stands for nothing.
void DropStrayObjectMarks(quint16 *pIds, int n, int nObjects)
{
    ForBlocksReaching(pIds, n, DX_OBJECT_MARK, [&](int b, int e) {
        for (int i = b; i < e; ++i) {
            const quint16 w = pIds[i];
            if ((w & DX_OBJECT_MARK) && (w & 0x7FFF) >= nObjects)
                pIds[i] = 0;
        }
    });
}

// The GBK file forms of the code units, packed: first byte, second byte,
// and the flags below. Each unit's form is worked out once, when a text
// first holds it: texts of whole documents are converted unit by unit.
enum : quint32 { kFormDouble = 1u << 16, kFormLost = 1u << 17, kFormKnown = 1u << 18 };

quint32 *GbkFormTable()
{
    static std::unique_ptr<quint32[]> s_pForms(new quint32[0x10000]());
    return s_pForms.get();
}

Q_NEVER_INLINE quint32 LearnGbkForm(quint32 *pForms, quint16 c)
{
    const GbkUnit u = MeasureGbkForm(QChar(c));
    const quint32 f = uchar(u.b0) | quint32(uchar(u.b1)) << 8 | (u.bDouble ? quint32(kFormDouble) : 0u)
            | (u.bLost ? quint32(kFormLost) : 0u) | kFormKnown;
    pForms[c] = f;
    return f;
}

inline quint32 GbkForm(quint32 *pForms, quint16 c)
{
    const quint32 f = pForms[c];
    return Q_LIKELY(f & kFormKnown) ? f : LearnGbkForm(pForms, c);
}

// The character a double-byte GBK form stands for in a text record (a space
// when it stands for none); never 0.
QChar DecodeGbkPair(const QByteArray &pair)
{
    const CHalvoCharConversion conv;
    QByteArray utf8;
    conv.AnsiToUtf8(pair, utf8);
    const int nZero = utf8.indexOf('\0');
    const QString s = QString::fromUtf8(nZero >= 0 ? utf8.left(nZero) : utf8);
    return s.isEmpty() ? QChar(32) : s.at(0);
}

// Rebuilds the text of a GBK text record from its bytes and the font-id
// record as read (n values, lined up with the bytes): one character per
// value that is not a filler, a value followed by a filler taking two
// bytes. Writes the characters to pOut and answers how many. Each pair is
// decoded once for all texts (0 in the table = not yet).
int DecodeGbkText(const QByteArray &bytes, const quint16 *pLoaded, int n, quint16 *pOut)
{
    static std::unique_ptr<quint16[]> s_pPairs(new quint16[0x10000]());
    quint16 *pPairs = s_pPairs.get();
    const uchar *pBytes = reinterpret_cast<const uchar *>(bytes.constData());
    const int nBytes = bytes.size();
    int nOut = 0;
    for (int i = 0; i < n; ++i) {
        if (pLoaded[i] == DX_FONT_FILLER)
            continue;
        if (i + 1 < n && pLoaded[i + 1] == DX_FONT_FILLER) {
            if (i + 2 <= nBytes) {
                quint16 &c = pPairs[(pBytes[i] << 8) | pBytes[i + 1]];
                if (Q_UNLIKELY(c == 0))
                    c = DecodeGbkPair(bytes.mid(i, 2)).unicode();
                pOut[nOut++] = c;
            } else {
                pOut[nOut++] = DecodeGbkPair(bytes.mid(i, 2)).unicode();
            }
            ++i; // the filler
        } else {
            pOut[nOut++] = i < nBytes ? pBytes[i] : 0;
        }
    }
    return nOut;
}

// Reads n 16-bit little-endian values straight into p; answers how many
// came whole.
int ReadUnits(QIODevice *pDevice, quint16 *p, int n)
{
    const qint64 nGot = std::max<qint64>(0, pDevice->read(reinterpret_cast<char *>(p), 2 * qint64(n)));
    const int nUnits = int(nGot / 2);
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        qFromLittleEndian<quint16>(p, nUnits, p);
    return nUnits;
}

} // namespace

long DxGbkByteSpan(const QChar *pText, long nFrom, long nTo)
{
    quint32 *pForms = GbkFormTable();
    const quint16 *p = Units(pText);
    long n = 0;
    for (long i = std::max<long>(0, nFrom); i < nTo; ++i)
        n += 1 + ((GbkForm(pForms, p[i]) & kFormDouble) ? 1 : 0);
    return n;
}

CDXTypesetArea::CDXTypesetArea(CDrawObject *pOwner)
    : CDrawObject(0, 0)
{
    m_pParent = pOwner;
}

CDXTypesetArea::~CDXTypesetArea()
{
    qDeleteAll(m_arrEmbedObject);
    m_arrEmbedObject.clear();
}

CDXDraTypesetArea *CDXTypesetArea::GetRoot()
{
    return GetDraTypesetArea();
}

bool CDXTypesetArea::IsTopArea()
{
    // While the root is not an area itself, the area it holds directly is the
    // document's body.
    if (m_pParent == nullptr)
        return true;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    return pRoot && m_pParent == pRoot->GetRootTextArea();
}

bool CDXTypesetArea::Init(int nSize)
{
    if (m_pParent && !IsTopArea())
        m_nAnchorLine = m_pParent->m_nAnchorLine;
    m_strText = QString(QChar(13));
    quint16 wId = 0;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (nSize >= 1 && pRoot && !pRoot->m_arrFontDescr.isEmpty()) {
        CFontDescr copy(*pRoot->m_arrFontDescr.at(0));
        if (qRound(copy.m_Font.pointSizeF() * 20.0) != nSize) {
            copy.m_Font.setPointSizeF(nSize / 20.0);
            const int nId = pRoot->GetFontDsrID(&copy, true);
            wId = nId >= 0 && nId < DX_FONT_FILLER ? quint16(nId) : 0;
        }
    }
    m_arrwFontDsr = {wId};
    m_nCaretPos = 0;
    return true;
}

void CDXTypesetArea::Assign(CDrawObject *pSrc)
{
    CDrawObject::Assign(pSrc);
    auto *pArea = dynamic_cast<CDXTypesetArea *>(pSrc);
    if (!pArea)
        return;
    m_pParent = pArea->m_pParent;
    m_strText = pArea->m_strText;
    m_arrwFontDsr.clear();
    m_arrwFontDsr += pArea->m_arrwFontDsr;
    m_arrEmbedObject.clear();
    for (CDrawObject *pSource : qAsConst(pArea->m_arrEmbedObject)) {
        CDrawObject *pCopy = DXCopyListObject(pSource);
        if (!pCopy) {
            // Keep the indexes of the object marks valid: a class that cannot
            // be copied leaves a hole, which the check turns into a space.
            m_arrEmbedObject.append(nullptr);
            continue;
        }
        // The copy belongs to this area, not to the source's.
        pCopy->m_pParent = this;
        m_arrEmbedObject.append(pCopy);
    }
    if (m_arrEmbedObject.contains(nullptr)) {
        CheckContent(true);
    }
}

void CDXTypesetArea::ResetContent()
{
    const quint16 wLast = m_arrwFontDsr.isEmpty() ? 0 : m_arrwFontDsr.last();
    m_strText = QString(QChar(13));
    m_arrwFontDsr = {quint16((wLast & DX_OBJECT_MARK) || wLast == DX_FONT_FILLER ? 0 : wLast)};
    m_nCaretPos = 0;
    qDeleteAll(m_arrEmbedObject);
    m_arrEmbedObject.clear();
}

void CDXTypesetArea::ReInit()
{
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject))
        if (pObject)
            pObject->ReInit();
}

void CDXTypesetArea::Destory()
{
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject))
        if (pObject)
            pObject->Destory();
}

bool CDXTypesetArea::FindCompare(CDrawObject *pOther)
{
    auto *pArea = dynamic_cast<CDXTypesetArea *>(pOther);
    if (!pArea || pArea->GetClass() != GetClass() || pArea->m_strText != m_strText)
        return false;
    for (int i = 0; i < m_strText.size(); ++i) {
        CDrawObject *pMine = GetDrawObject(i);
        CDrawObject *pTheirs = pArea->GetDrawObject(i);
        if (bool(pMine) != bool(pTheirs))
            return false;
        if (pMine && !pMine->FindCompare(pTheirs))
            return false;
    }
    return true;
}

long CDXTypesetArea::FindTypeset(CDXTypesetArea *, long)
{
    return 0;
}

// --- embedded objects -------------------------------------------------------

CDrawObject *CDXTypesetArea::GetEmbedObject(int i)
{
    return GetDrawObject(i);
}

CDrawObject *CDXTypesetArea::GetDrawObject(long i)
{
    if (i < 0 || i >= m_arrwFontDsr.size() || i >= m_strText.size())
        return nullptr;
    const quint16 w = m_arrwFontDsr.at(int(i));
    if (!(w & DX_OBJECT_MARK))
        return nullptr;
    const int nIndex = w & 0x7FFF;
    return nIndex < m_arrEmbedObject.size() ? m_arrEmbedObject.at(nIndex) : nullptr;
}

long CDXTypesetArea::GetEmbedObjectPos(CDrawObject *pObject)
{
    if (!pObject)
        return -1;
    // An object stands once in the text: where it was last met, if it is
    // still there, else in its anchor line, else anywhere. A formula slot
    // is one line, so without the guess each object of a slot that holds
    // many would scan the whole slot.
    const long nHint = pObject->m_nEmbedPosHint;
    if (GetDrawObject(nHint) == pObject)
        return nHint;
    auto found = [pObject](long i) {
        pObject->m_nEmbedPosHint = qint32(i);
        return i;
    };
    const long nLine = pObject->m_nAnchorLine;
    if (nLine >= 0 && nLine < GetLineCount()) {
        const long nEnd = std::min<long>(GetLineEnd(nLine), m_arrwFontDsr.size());
        for (long i = std::max<long>(GetLineStart(nLine), 0); i < nEnd; ++i)
            if (GetDrawObject(i) == pObject)
                return found(i);
    }
    for (long i = 0; i < m_arrwFontDsr.size(); ++i)
        if (GetDrawObject(i) == pObject)
            return found(i);
    return -1;
}

void CDXTypesetArea::ChangeEmbedObjectLine(long nLine, int nDelta)
{
    for (CDrawObject *pObject : qAsConst(m_arrEmbedObject)) {
        if (!pObject || pObject->IsEmbedObject() || DXIsHeaderFooterBox(pObject))
            continue;
        if (pObject->m_nAnchorLine >= nLine) {
            pObject->m_nAnchorLine += nDelta;
            pObject->ResetSubAreaPos();
        }
    }
}

void CDXTypesetArea::ChangeTextBlockBehindCaretLine(int nPos, int n, long &nStart, long &nEnd)
{
    if (n > 0) {
        if (nStart >= nPos)
            nStart += n;
        if (nEnd > nPos)
            nEnd += n;
        return;
    }
    if (n == 0)
        return;
    const long q = long(nPos) - n;
    if (nStart >= q) {
        nStart += n;
        nEnd += n;
    } else if (nStart > nPos) {
        if (nEnd > q) {
            nStart = nPos;
            nEnd += n;
        } else {
            nStart = nEnd = -1;
        }
    } else {
        if (nEnd > nPos && nEnd <= q)
            nEnd = nPos;
        else if (nEnd > q)
            nEnd += n;
    }
}

void CDXTypesetArea::RemoveEmbedObjectAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_arrEmbedObject.size())
        return;
    m_arrEmbedObject.removeAt(nIndex);
    for (quint16 &w : m_arrwFontDsr) {
        if (w != DX_FONT_FILLER && (w & DX_OBJECT_MARK) && int(w & 0x7FFF) > nIndex)
            --w;
    }
}

void CDXTypesetArea::MoveEmbedObject(int nFrom, int nTo)
{
    const int n = m_arrEmbedObject.size();
    if (nFrom < 0 || nFrom >= n || nTo < 0 || nTo >= n || nFrom == nTo)
        return;
    m_arrEmbedObject.move(nFrom, nTo);
    for (quint16 &w : m_arrwFontDsr) {
        if (w == DX_FONT_FILLER || !(w & DX_OBJECT_MARK))
            continue;
        int k = w & 0x7FFF;
        if (k == nFrom)
            k = nTo;
        else if (nFrom < nTo && k > nFrom && k <= nTo)
            --k;
        else if (nFrom > nTo && k >= nTo && k < nFrom)
            ++k;
        w = quint16(DX_OBJECT_MARK | k);
    }
}

void CDXTypesetArea::PermuteEmbedObjects(const QVector<int> &to)
{
    const int n = m_arrEmbedObject.size();
    if (to.size() != n)
        return;
    QVector<CDrawObject *> moved(n, nullptr);
    for (int i = 0; i < n; ++i) {
        const int k = to.at(i);
        if (k < 0 || k >= n || moved.at(k))
            return;
        moved[k] = m_arrEmbedObject.at(i);
    }
    m_arrEmbedObject.swap(moved);
    for (quint16 &w : m_arrwFontDsr) {
        if (w == DX_FONT_FILLER || !(w & DX_OBJECT_MARK))
            continue;
        const int k = w & 0x7FFF;
        if (k < n)
            w = quint16(DX_OBJECT_MARK | to.at(k));
    }
}

int CDXTypesetArea::GetDrawObjectID(CDrawObject *pObject, QVector<CDrawObject *> *&pList)
{
    if (pList && pList != &m_arrEmbedObject)
        return -1;
    if (!pObject || !pObject->IsEmbedObject())
        return -1;
    pList = &m_arrEmbedObject;
    return m_arrEmbedObject.indexOf(pObject);
}

bool CDXTypesetArea::DeleteDrawObject(CDrawObject *pObject)
{
    if (!pObject || !pObject->IsEmbedObject())
        return false;
    const int nIndex = m_arrEmbedObject.indexOf(pObject);
    if (nIndex < 0)
        return false;
    RemoveEmbedObjectAt(nIndex);
    return true;
}

// --- consistency --------------------------------------------------------------

bool CDXTypesetArea::CheckContent(bool bRepair)
{
    bool bOk = true;
    if (m_strText.size() != m_arrwFontDsr.size()) {
        bOk = false;
        if (bRepair) {
            const int n = std::min(m_strText.size(), m_arrwFontDsr.size());
            m_strText.truncate(n);
            m_arrwFontDsr.resize(n);
        }
    }
    if (!m_bFragment && (m_strText.isEmpty() || m_strText.at(m_strText.size() - 1).unicode() != 13)) {
        bOk = false;
        if (bRepair) {
            m_arrwFontDsr.append(GetCaretFontDsr(m_strText.size()));
            m_strText.append(QChar(13));
        }
    }
    // Fillers never stay in memory; object marks must name an existing
    // object, each at most once. An object character is a space. Only
    // blocks holding a filler or a mark need a look at each id.
    QVector<bool> used(m_arrEmbedObject.size(), false);
    const int n = std::min(m_strText.size(), m_arrwFontDsr.size());
    for (int b = 0; b < n; b += kIdBlock) {
        const int e = std::min(n, b + kIdBlock);
        if (LargestId(Units(m_arrwFontDsr.constData()) + b, e - b) < DX_FONT_FILLER)
            continue;
        for (int i = b; i < e; ++i) {
            const quint16 w = m_arrwFontDsr.at(i);
            if (w == DX_FONT_FILLER) {
                bOk = false;
                if (bRepair)
                    Units(m_arrwFontDsr.data())[i] = 0;
                continue;
            }
            if (!(w & DX_OBJECT_MARK))
                continue;
            const int nIndex = w & 0x7FFF;
            const bool bValid = nIndex < m_arrEmbedObject.size() && m_arrEmbedObject.at(nIndex)
                    && !used.at(nIndex) && m_strText.at(i).unicode() != 13
                    && m_strText.at(i).unicode() != 12 && (m_bFragment || i != n - 1);
            if (bValid) {
                used[nIndex] = true;
                if (m_strText.at(i).unicode() != 32) {
                    bOk = false;
                    if (bRepair)
                        m_strText.data()[i] = QChar(32);
                }
            } else {
                bOk = false;
                if (bRepair)
                    Units(m_arrwFontDsr.data())[i] = 0;
            }
        }
    }
    // A hole in the list (an object that could not be created) is dropped.
    for (int i = m_arrEmbedObject.size() - 1; i >= 0; --i) {
        if (!m_arrEmbedObject.at(i)) {
            bOk = false;
            if (bRepair)
                RemoveEmbedObjectAt(i);
        }
    }
    if (m_nCaretPos < 0 || m_nCaretPos > std::max(0, m_strText.size() - 1)) {
        bOk = false;
        if (bRepair)
            m_nCaretPos = std::max(0, m_strText.size() - 1);
    }
    return bOk;
}

bool CDXTypesetArea::ClampFontIds()
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return true;
    const int nCount = pRoot->m_arrFontDescr.size();
    bool bOk = true;
    // Blocks whose ids all lie below the table's size are sound as they are.
    const quint16 wFrom = quint16(std::clamp(nCount, 0, 0xFFFF));
    const int n = m_arrwFontDsr.size();
    for (int b = 0; b < n; b += kIdBlock) {
        const int e = std::min(n, b + kIdBlock);
        if (LargestId(Units(m_arrwFontDsr.constData()) + b, e - b) < wFrom)
            continue;
        quint16 *pIds = Units(m_arrwFontDsr.data());
        for (int i = b; i < e; ++i) {
            const quint16 w = pIds[i];
            if ((w & DX_OBJECT_MARK) || w == DX_FONT_FILLER)
                continue;
            if (int(w) >= nCount) {
                pIds[i] = 0;
                bOk = false;
            }
        }
    }
    return bOk;
}

// An inline object stands in the text only through its character: one that
// no character names is neither drawn nor reached, and would be written
// back as it came. Entries that are not inline are anchored to lines and
// need no character.
void CDXTypesetArea::DropUnnamedObjects()
{
    const int nObjects = m_arrEmbedObject.size();
    if (nObjects == 0)
        return;
    QVector<bool> named(nObjects, false);
    const int n = std::min(m_strText.size(), m_arrwFontDsr.size());
    const quint16 *pIds = Units(m_arrwFontDsr.constData());
    ForBlocksReaching(pIds, n, DX_OBJECT_MARK, [&](int b, int e) {
        for (int i = b; i < e; ++i) {
            const quint16 w = pIds[i];
            if (w != DX_FONT_FILLER && (w & DX_OBJECT_MARK) && int(w & 0x7FFF) < nObjects)
                named[w & 0x7FFF] = true;
        }
    });
    QVector<int> newIndex(nObjects, -1);
    int nKept = 0;
    for (int i = 0; i < nObjects; ++i) {
        CDrawObject *pObject = m_arrEmbedObject.at(i);
        if (named.at(i) || !pObject || !pObject->IsEmbedObject()) {
            newIndex[i] = nKept;
            m_arrEmbedObject[nKept++] = pObject;
            continue;
        }
        DXUnlinkDeriveRelations(pObject);
        delete pObject;
    }
    if (nKept == nObjects)
        return;
    m_arrEmbedObject.resize(nKept);
    quint16 *pAll = Units(m_arrwFontDsr.data());
    const int nAll = m_arrwFontDsr.size();
    ForBlocksReaching(pAll, nAll, DX_OBJECT_MARK, [&](int b, int e) {
        for (int i = b; i < e; ++i) {
            const quint16 w = pAll[i];
            if (w != DX_FONT_FILLER && (w & DX_OBJECT_MARK) && int(w & 0x7FFF) < nObjects)
                pAll[i] = quint16(DX_OBJECT_MARK | newIndex.at(w & 0x7FFF));
        }
    });
}

// --- records ------------------------------------------------------------------

void CDXTypesetArea::WriteTextRecords(QIODevice *pDevice, long nFrom, long nTo, bool bNative,
                                      const QVector<int> *pObjectNumbers)
{
    nFrom = std::max<long>(0, nFrom);
    nTo = std::min<long>(nTo, std::min(m_strText.size(), m_arrwFontDsr.size()));
    nFrom = std::min(nFrom, std::max<long>(0, nTo));
    const int n = int(std::max<long>(0, nTo - nFrom));
    const quint16 *pText = Units(m_strText.constData()) + nFrom;
    const quint16 *pIds = Units(m_arrwFontDsr.constData()) + nFrom;
    auto idAt = [&](int i) -> quint16 {
        quint16 w = pIds[i];
        if (pObjectNumbers && (w & DX_OBJECT_MARK) && w != DX_FONT_FILLER) {
            const int nIndex = w & 0x7FFF;
            if (nIndex < pObjectNumbers->size() && pObjectNumbers->at(nIndex) >= 0)
                w = quint16(DX_OBJECT_MARK | pObjectNumbers->at(nIndex));
        }
        return w;
    };
    if (bNative) {
        CDxRecordBuffer out(pDevice, 12 + 4L * n);
        out.Put<quint16>(DX_TAG_TEXT);
        out.Put<quint32>(quint32(2 * n));
        out.PutUnits(pText, n);
        out.Put<quint16>(DX_TAG_FONTIDS);
        out.Put<quint32>(quint32(2 * n));
        if (!pObjectNumbers) {
            out.PutUnits(pIds, n);
            return;
        }
        for (int i = 0; i < n; ++i)
            out.Put<quint16>(idAt(i));
        return;
    }
    // One pass for the record lengths, which come first; the forms are then
    // known for the passes that write.
    quint32 *pForms = GbkFormTable();
    long nBytes = 0;
    int nLost = 0;
    for (int i = 0; i < n; ++i) {
        const quint32 f = GbkForm(pForms, pText[i]);
        nBytes += (f & kFormDouble) ? 2 : 1;
        nLost += (f & kFormLost) ? 1 : 0;
    }
    CDxRecordBuffer out(pDevice, 13 + 3 * nBytes);
    out.Put<quint16>(DX_TAG_TEXT);
    out.Put<quint32>(quint32(nBytes + 1));
    // In steps of at most a quarter block: room for every unit's widest form.
    constexpr int kStep = CDxRecordBuffer::kBlock / 4;
    for (int from = 0; from < n; from += kStep) {
        const int to = std::min(n, from + kStep);
        char *const pStart = out.Room(2 * (to - from));
        char *p = pStart;
        for (int i = from; i < to; ++i) {
            const quint32 f = pForms[pText[i]];
            p[0] = char(f & 0xFF);
            p[1] = char((f >> 8) & 0xFF);
            p += (f & kFormDouble) ? 2 : 1;
        }
        out.Advance(int(p - pStart));
    }
    out.Put<quint8>(0);
    out.Put<quint16>(DX_TAG_FONTIDS);
    out.Put<quint32>(quint32(2 * nBytes));
    for (int from = 0; from < n; from += kStep) {
        const int to = std::min(n, from + kStep);
        char *const pStart = out.Room(4 * (to - from));
        char *p = pStart;
        for (int i = from; i < to; ++i) {
            qToLittleEndian<quint16>(idAt(i), p);
            qToLittleEndian<quint16>(DX_FONT_FILLER, p + 2);
            p += (pForms[pText[i]] & kFormDouble) ? 4 : 2;
        }
        out.Advance(int(p - pStart));
    }
    if (nLost == 0)
        return;
    // What the '?' stand for: per unit its character index in this text and
    // the unit.
    out.Put<quint16>(DX_TAG_UNICODE);
    out.Put<quint32>(quint32(6 * nLost));
    for (int i = 0; i < n; ++i) {
        if (!(pForms[pText[i]] & kFormLost))
            continue;
        out.Put<quint32>(quint32(i));
        out.Put<quint16>(pText[i]);
    }
}

bool CDXTypesetArea::Write(QIODevice *pDevice)
{
    SettleLinePlaces();
    CDrawObject::Write(pDevice);
    WriteTextRecords(pDevice, 0, m_strText.size(), !g_bNlfFileFlag, nullptr);
    if (!m_arrEmbedObject.isEmpty())
        SaveObjects(pDevice, m_arrEmbedObject, DX_TAG_OBJECTS, true);
    DxWriteEndMark(pDevice);
    return true;
}

bool CDXTypesetArea::Read(QIODevice *pDevice)
{
    SettleLinePlaces();
    CDrawObject::Read(pDevice);
    DXClampGeometry(this);
    const bool bGbk = g_bNlfFileFlag;
    QByteArray gbkBytes;
    bool bHaveGbkText = false;
    // The characters the last GBK text record gave: from, count.
    int nGbkTextStart = 0, nGbkTextChars = 0;
    bool bWellFormed = true;
    // Bounded by the record like the drawing-object part: a record that
    // ends without its end mark ends there.
    CLoadFileBlockTag cursor(GetRecordEnd());
    quint16 nTag = 0;
    quint32 nLength = 0;
    while (cursor.Next(pDevice, nTag, nLength)) {
        const qint64 nLeft = std::min<qint64>(nLength, cursor.BytesLeft(pDevice));
        switch (nTag) {
        case DX_TAG_TEXT:
            if (bGbk) {
                gbkBytes = pDevice->read(nLeft);
                bHaveGbkText = true;
            } else {
                // Straight into the text: the record is its UTF-16 units.
                const int nUnits = int(nLeft / 2);
                const int nOld = m_strText.size();
                m_strText.resize(nOld + nUnits);
                const int nGot = ReadUnits(pDevice, Units(m_strText.data()) + nOld, nUnits);
                if (nGot < nUnits)
                    m_strText.resize(nOld + nGot);
            }
            break;
        case DX_TAG_FONTIDS: {
            if (!bGbk) {
                // The ids as stored are the ids: straight into the array.
                const int nFirstId = m_arrwFontDsr.size();
                m_arrwFontDsr.resize(nFirstId + int(nLeft / 2));
                const int nValues = ReadUnits(pDevice, m_arrwFontDsr.data() + nFirstId, int(nLeft / 2));
                m_arrwFontDsr.resize(nFirstId + nValues);
                break;
            }
            const int nFirstLoaded = m_arrwLoadedFontDsr.size();
            m_arrwLoadedFontDsr.resize(nFirstLoaded + int(nLeft / 2));
            const int nValues = ReadUnits(pDevice, m_arrwLoadedFontDsr.data() + nFirstLoaded, int(nLeft / 2));
            m_arrwLoadedFontDsr.resize(nFirstLoaded + nValues);
            const quint16 *pLoaded = m_arrwLoadedFontDsr.constData() + nFirstLoaded;
            const int nFirstId = m_arrwFontDsr.size();
            m_arrwFontDsr.resize(nFirstId + nValues);
            quint16 *pIds = Units(m_arrwFontDsr.data()) + nFirstId;
            int nIds = 0;
            for (int i = 0; i < nValues; ++i) {
                pIds[nIds] = pLoaded[i];
                nIds += pLoaded[i] != DX_FONT_FILLER ? 1 : 0;
            }
            m_arrwFontDsr.resize(nFirstId + nIds);
            if (bHaveGbkText) {
                // One character per font id: a byte followed by a filler and
                // its partner form one GBK character.
                const int nFirstChar = m_strText.size();
                m_strText.resize(nFirstChar + nIds);
                const int nChars = DecodeGbkText(gbkBytes, pLoaded, nValues, Units(m_strText.data()) + nFirstChar);
                nGbkTextStart = nFirstChar;
                nGbkTextChars = nChars;
                OnReloadDeriveProperty();
            }
            break;
        }
        case DX_TAG_UNICODE: {
            // Only over the '?' of the text just rebuilt, and only units
            // that GBK cannot hold: never a paragraph end or other control.
            const QByteArray bytes = pDevice->read(nLeft);
            for (int k = 0; bGbk && k + 6 <= bytes.size(); k += 6) {
                const quint32 nIndex = qFromLittleEndian<quint32>(bytes.constData() + k);
                const quint16 wUnit = qFromLittleEndian<quint16>(bytes.constData() + k + 4);
                if (nIndex >= quint32(nGbkTextChars) || wUnit < 256)
                    continue;
                const int nAt = nGbkTextStart + int(nIndex);
                if (nAt < m_strText.size() && m_strText.at(nAt) == QLatin1Char('?'))
                    m_strText[nAt] = QChar(wUnit);
            }
            break;
        }
        case DX_TAG_OBJECTS:
            if (!LoadObjects(pDevice, m_arrEmbedObject, cursor.GetBlockEnd()))
                bWellFormed = false;
            break;
        case DX_TAG_OLDTABLE:
            break;
        default:
            g_bMissingHigherInfo = true;
            break;
        }
    }
    OnAfterLoadDeriveProperty();
    DropStrayObjectMarks(Units(m_arrwFontDsr.data()), m_arrwFontDsr.size(), m_arrEmbedObject.size());
    if (!CheckContent(true))
        bWellFormed = false;
    DropUnnamedObjects();
    return bWellFormed;
}

void CDXTypesetArea::WriteObjectBlock(QIODevice *pDevice, CDrawObject *pObject, bool bToLineZero)
{
    CSaveFileBlockTag item;
    item.Begin(pDevice, DX_TAG_OBJECT);
    DxWrite<qint32>(pDevice, qint32(pObject->GetClass()));
    const qint32 nOldLine = pObject->m_nAnchorLine;
    const qint32 nOldY = pObject->m_nY;
    if (bToLineZero && nOldLine >= 1) {
        // Exported objects are anchored on the first line, at the same place.
        pObject->m_nY += qint32(GetLineYPos(nOldLine) - GetLineYPos(0));
        pObject->m_nAnchorLine = 0;
    }
    pObject->Write(pDevice);
    pObject->m_nAnchorLine = nOldLine;
    pObject->m_nY = nOldY;
    item.End();
}

void CDXTypesetArea::SaveObjects(QIODevice *pDevice, QVector<CDrawObject *> &list,
                                 unsigned short nTag, bool bDocumentMode)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    CDrawObject *pSkip = bDocumentMode && pRoot ? DXRootTempCombo(pRoot) : nullptr;
    CSaveFileBlockTag block;
    block.Begin(pDevice, nTag);
    for (CDrawObject *pObject : qAsConst(list)) {
        if (!pObject || pObject == pSkip)
            continue;
        WriteObjectBlock(pDevice, pObject, !bDocumentMode);
    }
    QVector<int> parents;
    for (int i = 0; i < list.size(); ++i) {
        CDrawObject *pObject = list.at(i);
        if (pObject && pObject != pSkip && pObject->HasDeriveChild())
            parents.append(i);
    }
    if (!parents.isEmpty()) {
        // Each object's first place in the list, looked up once per link
        // rather than searched for (a group lists thousands of members).
        QHash<CDrawObject *, int> places;
        places.reserve(list.size());
        for (int i = 0; i < list.size(); ++i)
            places.insert(list.at(i), places.value(list.at(i), i));
        CSaveFileBlockTag derive;
        derive.Begin(pDevice, DX_TAG_DERIVE);
        DxWrite<qint32>(pDevice, qint32(parents.size()));
        for (int nIndex : qAsConst(parents)) {
            const QVector<CDrawObject *> children = DXDeriveChildrenOf(list.at(nIndex));
            DxWrite<qint32>(pDevice, nIndex);
            const quint16 nK = quint16(children.size() & 0xFFFF);
            DxWrite<quint16>(pDevice, nK);
            for (int k = 0; k < nK; ++k)
                DxWrite<qint32>(pDevice, qint32(places.value(children.at(k), list.size())));
        }
        derive.End();
    }
    DxWriteEndMark(pDevice);
    block.End();
}

bool CDXTypesetArea::LoadObjects(QIODevice *pDevice, QVector<CDrawObject *> &list, qint64 nEnd)
{
    LoadDepthGuard depth;
    bool bWellFormed = true;
    const int nFirst = list.size();
    CLoadFileBlockTag cursor(nEnd);
    quint16 nTag = 0;
    quint32 nLength = 0;
    while (cursor.Next(pDevice, nTag, nLength)) {
        if (nTag == DX_TAG_OBJECT) {
            qint32 nClass = 0;
            if (s_nLoadDepth > kMaxLoadDepth || !DxRead(pDevice, nClass)) {
                bWellFormed = false;
                continue;
            }
            // The object's record may not reach past its own block.
            QBuffer slice;
            const qint64 nBodyLen = std::max<qint64>(0, cursor.BytesLeft(pDevice));
            slice.setData(pDevice->read(nBodyLen));
            slice.open(QIODevice::ReadOnly);
            CDrawObject *pObject = DXCreateEngineArea(nClass);
            if (pObject) {
                pObject->m_pParent = this;
                if (!pObject->Read(&slice))
                    bWellFormed = false;
            } else {
                // Objects of classes this build does not make keep their
                // record, so that nothing is lost and no index shifts.
                pObject = DXReadDrawObjectRecord(&slice, nClass, -1, this);
            }
            if (!pObject) {
                bWellFormed = false;
                continue;
            }
            DXClampGeometry(pObject);
            list.append(pObject);
        } else if (nTag == DX_TAG_DERIVE) {
            qint32 nCount = 0;
            if (!DxRead(pDevice, nCount) || nCount < 0
                || qint64(nCount) * 6 > cursor.BytesLeft(pDevice)) {
                bWellFormed = false;
                continue;
            }
            // The children each parent is known to list, so that a group of
            // thousands of members is not searched once per member.
            QHash<CDrawObject *, QSet<CDrawObject *>> linked;
            for (qint32 n = 0; n < nCount; ++n) {
                qint32 d = 0;
                quint16 nK = 0;
                if (!DxRead(pDevice, d) || !DxRead(pDevice, nK)
                    || qint64(nK) * 4 > cursor.BytesLeft(pDevice)) {
                    bWellFormed = false;
                    break;
                }
                for (int k = 0; k < nK; ++k) {
                    qint32 e = 0;
                    if (!DxRead(pDevice, e))
                        break;
                    if (d < 0 || d >= list.size() || e < 0 || e >= list.size())
                        continue;
                    CDrawObject *pParent = list.at(d), *pChild = list.at(e);
                    auto known = linked.find(pParent);
                    if (known == linked.end()) {
                        const QVector<CDrawObject *> children = DXDeriveChildrenOf(pParent);
                        known = linked.insert(pParent, QSet<CDrawObject *>(children.cbegin(), children.cend()));
                    }
                    const bool bListed = known->contains(pChild);
                    if (!DXLinkDeriveChild(pParent, pChild, !bListed))
                        bWellFormed = false;
                    else
                        known->insert(pChild);
                }
            }
        } else {
            g_bMissingHigherInfo = true;
        }
    }
    for (int i = nFirst; i < list.size(); ++i) {
        DXResolveGroupJoins(list.at(i));
        DXRestoreDeriveParentOrder(list.at(i));
    }
    return bWellFormed;
}

void CDXTypesetArea::WriteSelection(QIODevice *pDevice, long nFrom, long nTo, bool bWithFloating)
{
    if (!pDevice)
        return;
    if (!pDevice->isOpen() && !pDevice->open(QIODevice::ReadWrite))
        return;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const long nAnchor = pRoot ? long(pRoot->m_nBlockStart) : -1;
    const long nCaret = long(m_nCaretPos);
    if (nFrom < 0)
        nFrom = nAnchor < 0 ? nCaret : std::min(nAnchor, nCaret);
    if (nTo < 0)
        nTo = nAnchor < 0 ? nCaret : std::max(nAnchor, nCaret);
    const long nLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    long lo = std::clamp<long>(std::min(nFrom, nTo), 0, nLen);
    long hi = std::clamp<long>(std::max(nFrom, nTo), 0, nLen);

    QVector<int> numbers(m_arrEmbedObject.size(), -1);
    QVector<bool> marked(m_arrEmbedObject.size(), false);
    for (long i = lo; i < hi; ++i) {
        const quint16 w = m_arrwFontDsr.at(int(i));
        if ((w & DX_OBJECT_MARK) && w != DX_FONT_FILLER && int(w & 0x7FFF) < marked.size())
            marked[w & 0x7FFF] = true;
    }
    if (bWithFloating && hi > lo) {
        const long nFirstLine = GetLineNo(lo);
        const long nLastLine = GetLineNo(hi - 1);
        for (int i = 0; i < m_arrEmbedObject.size(); ++i) {
            CDrawObject *pObject = m_arrEmbedObject.at(i);
            if (pObject && !pObject->IsEmbedObject() && pObject->m_nAnchorLine >= nFirstLine
                && pObject->m_nAnchorLine <= nLastLine)
                marked[i] = true;
        }
    }
    int nNext = 0;
    for (int i = 0; i < marked.size(); ++i)
        if (marked.at(i))
            numbers[i] = nNext++;

    DxWrite<qint32>(pDevice, m_nAnchorLine);
    DxWrite<qint32>(pDevice, m_nX);
    DxWrite<qint32>(pDevice, m_nY);
    DxWrite<qint32>(pDevice, m_nWidth);
    DxWrite<qint32>(pDevice, m_nHeight);
    {
        CSaveFileBlockTag derived;
        derived.Begin(pDevice, 2000);
        OnSaveSelectionDeriveProperty(pDevice, lo, hi);
        DxWriteEndMark(pDevice);
        derived.End();
    }
    DxWriteEndMark(pDevice);
    WriteTextRecords(pDevice, lo, hi, true, &numbers);
    {
        CSaveFileBlockTag objects;
        objects.Begin(pDevice, DX_TAG_OBJECTS);
        for (int i = 0; i < m_arrEmbedObject.size(); ++i) {
            if (numbers.at(i) < 0 || !m_arrEmbedObject.at(i))
                continue;
            WriteObjectBlock(pDevice, m_arrEmbedObject.at(i), false);
        }
        DxWriteEndMark(pDevice);
        objects.End();
    }
    DxWriteEndMark(pDevice);
}

void CDXTypesetArea::WriteSelectObject(QIODevice *pDevice, CDrawObject *pObject)
{
    if (!pDevice || !pObject)
        return;
    CDrawObject *pObj = pObject;
    if (DXIsGroup(pObj)) {
        QVector<CDrawObject *> members = DXDeriveChildrenOf(pObj);
        SaveObjects(pDevice, members, 1031, false);
    }
    WriteObjectBlock(pDevice, pObj, true);
    DxWriteEndMark(pDevice);
}

// --- pasting --------------------------------------------------------------------

void CDXTypesetArea::InsertArea(CDXTypesetArea *pSrc, bool bStepStart)
{
    SettleBody();
    if (!pSrc || pSrc == this)
        return;
    pSrc->CheckContent(true);
    const long nLine = GetLineNo(qMax<qint64>(0, m_nCaretPos));
    if (!IsTopArea()) {
        const int nCut = pSrc->m_strText.indexOf(QChar(13));
        if (nCut >= 0) {
            pSrc->m_strText.truncate(nCut);
            pSrc->m_arrwFontDsr.resize(nCut);
        }
    }
    QString strText = pSrc->m_strText;
    QVector<quint16> ids = pSrc->m_arrwFontDsr;
    QVector<bool> moved(pSrc->m_arrEmbedObject.size(), false);
    for (int i = 0; i < ids.size(); ++i) {
        const quint16 w = ids.at(i);
        if (!(w & DX_OBJECT_MARK) || w == DX_FONT_FILLER)
            continue;
        const int nIndex = w & 0x7FFF;
        CDrawObject *pObject = nIndex < moved.size() && !moved.at(nIndex)
                ? pSrc->m_arrEmbedObject.at(nIndex) : nullptr;
        if (!pObject || m_arrEmbedObject.size() >= 0x7FFF) {
            ids[i] = GetCaretFontDsr(int(m_nCaretPos));
            continue;
        }
        moved[nIndex] = true;
        pObject->m_pParent = this;
        pObject->m_nAnchorLine = -1;
        m_arrEmbedObject.append(pObject);
        ids[i] = quint16(DX_OBJECT_MARK | (m_arrEmbedObject.size() - 1));
    }
    // Objects that did not move stay with the source and go with it.
    for (int i = moved.size() - 1; i >= 0; --i)
        if (moved.at(i))
            pSrc->m_arrEmbedObject.removeAt(i);

    const int nAt = int(std::clamp<qint64>(m_nCaretPos, 0, m_strText.size() - 1));
    m_nCaretPos = nAt;
    m_strText.insert(nAt, strText);
    for (int i = 0; i < ids.size(); ++i)
        m_arrwFontDsr.insert(nAt + i, ids.at(i));
    const int n = strText.size();
    ChangeBehindCaretLine(n, -1);
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        pRoot->AddSelectionMacro(this, nAt, nAt + n, 0, bStepStart);
    m_nCaretPos = nAt + n;
    // The lines below the text put in only move, as after a key.
    m_bTextEditRun = true;
    Typeset(nLine, -1);
    m_bTextEditRun = false;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot())
        pRoot->AdjustViewport();
}

// --- editing entry points without callers in the editor --------------------------

bool CDXTypesetArea::InsertText(const char *pUtf8, long nPos)
{
    SettleBody();
    if (nPos < 0 || !pUtf8 || !*pUtf8 || nPos > m_strText.size())
        return false;
    const QString s = QString::fromUtf8(pUtf8);
    m_strText.insert(int(nPos), s);
    for (int i = 0; i < s.size(); ++i)
        m_arrwFontDsr.insert(int(nPos) + i, 0);
    ChangeBehindCaretLine(s.size(), int(nPos));
    return true;
}

bool CDXTypesetArea::AppendText(const char *pUtf8)
{
    SettleBody();
    return InsertText(pUtf8, m_strText.size());
}

bool CDXTypesetArea::SetFont(long nFirst, long nEnd, CFontDescr *pFont)
{
    SettleBody();
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pFont || !pRoot || nFirst < 0 || nFirst >= nEnd || nEnd > m_arrwFontDsr.size())
        return false;
    const int nId = pRoot->GetFontDsrID(pFont, true);
    if (nId < 0 || nId >= DX_FONT_FILLER)
        return false;
    for (long i = nFirst; i < nEnd; ++i)
        m_arrwFontDsr[int(i)] = quint16(nId);
    return true;
}

// --- find object ------------------------------------------------------------------

bool CDXTypesetArea::FindObject(CDrawObject *pPattern, bool bFromStart)
{
    return FindObjects({pPattern}, bFromStart);
}

bool CDXTypesetArea::FindObjects(const QVector<CDrawObject *> &patterns, bool bFromStart)
{
    return FindObjectIn({&m_arrEmbedObject}, patterns, bFromStart);
}

bool CDXTypesetArea::FindObject(QVector<CDrawObject *> &list, CDrawObject *pPattern,
                                bool bFromStart)
{
    return FindObjectIn({&list}, {pPattern}, bFromStart);
}

bool CDXTypesetArea::FindObjectIn(const QVector<QVector<CDrawObject *> *> &lists,
                                  const QVector<CDrawObject *> &patterns, bool bFromStart)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || patterns.isEmpty())
        return false;
    // An object's place in the search: its top, then its place in the
    // lists, so that objects of equal tops follow one another in list order
    // instead of each finding the other again.
    using Place = std::pair<long, long>;
    const quint8 nDir = CDXDocumentRoot::m_fFindDirection;
    const bool bBack = nDir == 1;
    CDrawObject *pFocus = pRoot->m_pFocusDrawObject;
    long nFocusAt = -1;
    long nSeq = 0;
    for (const QVector<CDrawObject *> *pList : lists) {
        const int i = pFocus && pList ? pList->indexOf(pFocus) : -1;
        if (i >= 0 && nFocusAt < 0)
            nFocusAt = nSeq + i;
        nSeq += pList ? pList->size() : 0;
    }
    // Without a focused object among them the reference is a height, which
    // takes every object at that height.
    long nRefY = pFocus ? pFocus->GetRect().top()
                        : GetLineYPos(GetLineNo(qMax<qint64>(0, m_nCaretPos))) + GetRect().top();
    if (nDir == 2 && bFromStart) {
        nRefY = 0;
        nFocusAt = -1;
    }
    const Place ref(nRefY, nFocusAt >= 0 ? nFocusAt : (bBack ? std::numeric_limits<long>::max() : -1));
    CDrawObject *pWinner = nullptr;
    Place best;
    nSeq = 0;
    for (const QVector<CDrawObject *> *pList : lists) {
        if (!pList)
            continue;
        for (int i = 0; i < pList->size(); ++i) {
            CDrawObject *pObject = pList->at(i);
            const Place place(pObject ? pObject->GetRect().top() : 0, nSeq + i);
            if (!pObject || pObject == pFocus || (bBack ? !(place < ref) : !(ref < place)))
                continue;
            if (pWinner && (bBack ? !(best < place) : !(place < best)))
                continue;
            bool bLike = false;
            for (CDrawObject *pPattern : patterns)
                bLike = bLike || (pPattern && pObject->FindCompare(pPattern));
            if (!bLike)
                continue;
            pWinner = pObject;
            best = place;
        }
        nSeq += pList->size();
    }
    const long nWinnerTop = best.first;
    if (!pWinner)
        return false;
    // Geometry objects (the objects with a property dialog) take the focus.
    if (pWinner->HasPropertyDialog()) {
        pRoot->m_pFocusDrawObject = pWinner;
        pRoot->m_bRedraw = true;
    }
    // The view centres the object, never above its page's top.
    if (pRoot->m_pDocument) {
        long nTarget = nWinnerTop;
        const QRect rcView = pRoot->GetViewRect();
        const long h = pRoot->PixelToMM(rcView.bottom() + 1 - rcView.top());
        const long nWinnerHeight = pWinner->m_nHeight;
        if (nWinnerHeight < h) {
            const long nPage = pRoot->m_nPageHeight > 0 ? nTarget % pRoot->m_nPageHeight : 0;
            nTarget -= std::min((h - nWinnerHeight) / 2, nPage);
        }
        pRoot->m_nScrollY = pRoot->LogicYCoordToDeviceCoord(nTarget);
        pRoot->m_bRedraw = true;
    }
    return true;
}
