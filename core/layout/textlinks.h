#ifndef TEXTLINKS_H
#define TEXTLINKS_H

// The hyperlinks over an area's text, in their file order. A keystroke
// moves every link behind it by the same count; when the key touches no
// link's range, that count is kept once, pending for the links that start
// behind the edit, instead of being added to each (see CDXLineEnds). The
// links split into those before the edit place, which the keys there leave
// alone, and those behind it, which move as one. Every reader gets the
// links with the count folded in, except LinkAt, which applies it on the
// fly (the idle step asks for the link at the caret after every key); a reader that may change them (any
// non-const access) also ends what the split knew, and the next key looks
// at every link again.

#include "foundation/hyperlink.h"

#include <QtCore/QList>

#include <algorithm>
#include <climits>

class CDXTextLinks
{
public:
    using List = QList<tagHyperLink *>;

    CDXTextLinks() = default;
    CDXTextLinks(const CDXTextLinks &o) : m_list(o.links()) {}
    CDXTextLinks &operator=(const CDXTextLinks &o)
    {
        if (this != &o)
            list() = o.links();
        return *this;
    }

    // --- reading: the split stays known -----------------------------------------
    int size() const { return m_list.size(); }
    int count() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    tagHyperLink *at(int i) const { return links().at(i); }
    tagHyperLink *value(int i, tagHyperLink *pDefault = nullptr) const { return links().value(i, pDefault); }
    tagHyperLink *first() const { return links().first(); }
    tagHyperLink *last() const { return links().last(); }
    int indexOf(tagHyperLink *p) const { return links().indexOf(p); }
    bool contains(tagHyperLink *p) const { return links().contains(p); }
    List::const_iterator begin() const { return links().constBegin(); }
    List::const_iterator end() const { return links().constEnd(); }
    List::const_iterator constBegin() const { return begin(); }
    List::const_iterator constEnd() const { return end(); }
    operator const List &() const { return links(); }

    // The links, the pending count folded in.
    const List &links() const
    {
        Settle();
        return m_list;
    }

    // --- changing: what the split knew is gone -----------------------------------
    List &list()
    {
        Settle();
        m_bKnown = false;
        m_nOrdered = -1;
        return m_list;
    }
    operator List &() { return list(); }
    tagHyperLink *&operator[](int i) { return list()[i]; }
    tagHyperLink *at(int i) { return list().at(i); }
    tagHyperLink *value(int i, tagHyperLink *pDefault = nullptr) { return list().value(i, pDefault); }
    tagHyperLink *first() { return list().first(); }
    tagHyperLink *last() { return list().last(); }
    List::iterator begin() { return list().begin(); }
    List::iterator end() { return list().end(); }
    void append(tagHyperLink *p) { list().append(p); }
    CDXTextLinks &operator<<(tagHyperLink *p)
    {
        append(p);
        return *this;
    }
    void insert(int i, tagHyperLink *p) { list().insert(i, p); }
    void removeAt(int i) { list().removeAt(i); }
    int removeAll(tagHyperLink *p) { return list().removeAll(p); }
    void clear() { list().clear(); }

    // --- keystrokes -----------------------------------------------------------------
    // n characters were inserted at p (n > 0) or [p, p - n) removed (n < 0);
    // nTextLen is the text's length after the edit. True when the links are
    // moved as the edit asks without a look at each: the split is known,
    // no link before the edit place reaches into the edit, none behind it
    // starts inside it, and the text changed by n since the split was made
    // (the characters of every link are those it had, so it keeps its
    // plain text). False leaves everything to a walk over the links.
    bool ShiftFast(int p, int n, int nTextLen)
    {
        if (!m_bKnown || qint64(nTextLen) != qint64(m_nTextLen) + n)
            return false;
        const qint64 q = n < 0 ? qint64(p) - n : qint64(p);
        if (m_nBeforeEnd > p || m_nBehindStart < q)
            return false;
        m_nBy += n;
        if (m_nBehindStart != INT_MAX)
            m_nBehindStart += n;
        m_nTextLen = nTextLen;
        return true;
    }
    // After a walk that left only links with plain text: the links that
    // start at or behind nAt move as one from now on.
    void KnowSplit(int nAt, int nTextLen)
    {
        Settle();
        m_nSplit = nAt;
        m_nBeforeEnd = INT_MIN;
        m_nBehindStart = INT_MAX;
        for (const tagHyperLink *pLink : qAsConst(m_list)) {
            if (pLink->m_nStart >= nAt)
                m_nBehindStart = std::min(m_nBehindStart, pLink->m_nStart);
            else
                m_nBeforeEnd = std::max(m_nBeforeEnd, pLink->m_nEnd);
        }
        m_nTextLen = nTextLen;
        m_bKnown = true;
        m_nOrdered = -1; // the walk may have been looked at half done
    }

    // --- looking up: the pending count stays pending ------------------------------
    // The first link (in list order) whose range holds nPos, or null. Links
    // in text order that do not overlap (as the link command keeps them) are
    // bisected; others, which a file may bring, are looked at one by one.
    tagHyperLink *LinkAt(qint64 nPos) const
    {
        if (IsOrdered()) {
            // Their ends rise: the first link ending past nPos is the only
            // one that may hold it.
            const auto it = std::partition_point(m_list.cbegin(), m_list.cend(),
                                                 [&](const tagHyperLink *p) { return EndOf(p) <= nPos; });
            return it != m_list.cend() && StartOf(*it) <= nPos ? *it : nullptr;
        }
        for (tagHyperLink *pLink : m_list)
            if (pLink && StartOf(pLink) <= nPos && nPos < EndOf(pLink))
                return pLink;
        return nullptr;
    }

    // Whether a link may start at nPos or end at nPos + 1; false when the
    // split rules it out without a look at the links.
    bool MayHaveEdgeAt(int nPos) const { return !m_bKnown || m_nBeforeEnd > nPos || m_nBehindStart <= nPos; }

private:
    // A link's place as it stands: the pending count applied to those behind the split.
    qint64 StartOf(const tagHyperLink *p) const { return qint64(p->m_nStart) + (p->m_nStart >= m_nSplit ? m_nBy : 0); }
    qint64 EndOf(const tagHyperLink *p) const { return qint64(p->m_nEnd) + (p->m_nStart >= m_nSplit ? m_nBy : 0); }

    // Whether every link is non-empty and starts at or past the end of the
    // one before. Known until the list is handed out for a change; a fast
    // shift keeps it, since it moves only links that start at or past every
    // end before them.
    bool IsOrdered() const
    {
        if (m_nOrdered < 0) {
            qint64 nEnd = LLONG_MIN;
            m_nOrdered = 1;
            for (const tagHyperLink *pLink : m_list) {
                if (!pLink || StartOf(pLink) < nEnd || EndOf(pLink) <= StartOf(pLink)) {
                    m_nOrdered = 0;
                    break;
                }
                nEnd = EndOf(pLink);
            }
        }
        return m_nOrdered == 1;
    }

    void Settle() const
    {
        if (m_nBy == 0)
            return;
        for (tagHyperLink *pLink : qAsConst(m_list)) {
            if (pLink->m_nStart >= m_nSplit) {
                pLink->m_nStart += m_nBy;
                pLink->m_nEnd += m_nBy;
            }
        }
        m_nBy = 0;
        // The links behind start at or past every end before them (the
        // fast shift keeps it so): the split can stand at their first start.
        m_nSplit = m_nBehindStart;
    }

    List m_list;
    mutable qint32 m_nSplit = 0;   // links with a stored start from here on move by m_nBy
    mutable qint32 m_nBy = 0;      // pending move of those links
    qint32 m_nBeforeEnd = INT_MIN; // last end among the links before the split
    qint32 m_nBehindStart = INT_MAX; // first start among the links behind it, now
    qint32 m_nTextLen = 0;         // the text's length when the links were last moved
    bool m_bKnown = false;
    mutable qint8 m_nOrdered = -1; // IsOrdered's answer, -1 until asked
};

#endif // TEXTLINKS_H
