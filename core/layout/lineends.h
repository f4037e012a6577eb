#ifndef LINEENDS_H
#define LINEENDS_H

// The end characters of an area's lines (or of its paragraph runs). A
// keystroke moves the end of every line behind it by the same count; that
// count is kept once, as a shift pending from one line on, instead of being
// added to every end. The next
// edit at another line folds it into the ends between the two lines only
// (as a gap store moves only what lies between the old and the new gap);
// whatever wants the ends as one vector folds it in whole, once.

#include <QtCore/QVector>

#include <initializer_list>

class CDXLineEnds
{
public:
    CDXLineEnds() = default;
    CDXLineEnds(std::initializer_list<qint32> ends) : m_v(ends) {}
    CDXLineEnds(const QVector<qint32> &ends) : m_v(ends) {}

    int size() const { return m_v.size(); }
    bool isEmpty() const { return m_v.isEmpty(); }
    qint32 at(int i) const { return i >= m_nFrom ? qint32(quint32(m_v.at(i)) + m_nBy) : m_v.at(i); }
    qint32 value(int i, qint32 nDefault = 0) const { return i >= 0 && i < size() ? at(i) : nDefault; }
    qint32 first() const { return at(0); }
    qint32 last() const { return at(size() - 1); }
    void set(int i, qint32 v)
    {
        m_bRising = false;
        m_v[i] = i >= m_nFrom ? qint32(quint32(v) - m_nBy) : v;
    }

    // Every end from line i on moves by n.
    void ShiftFrom(int i, qint32 n)
    {
        if (m_bRising && i >= 0 && i < size())
            m_bRising = qint64(at(i)) + n > (i > 0 ? at(i - 1) : 0);
        MoveShiftTo(i);
        m_nBy += quint32(n);
    }
    void insert(int i, qint32 v)
    {
        m_bRising = false;
        MoveShiftTo(i);
        m_v.insert(i, qint32(quint32(v) - m_nBy));
    }
    void remove(int i, int n)
    {
        m_bRising = false;
        MoveShiftTo(i);
        m_v.remove(i, n);
    }
    void removeAt(int i) { remove(i, 1); }
    void append(qint32 v)
    {
        m_bRising = false;
        m_v.append(qint32(quint32(v) - m_nBy));
    }
    void resize(int n)
    {
        m_bRising = false;
        Settle();
        m_v.resize(n);
    }

    // Whether every end is above the one before and the first above 0 (no
    // line or run is empty). Worked out once after a change other than a
    // shift that keeps it, then kept.
    bool IsRising() const
    {
        if (!m_bRising) {
            const QVector<qint32> &v = values();
            bool bRising = !v.isEmpty() && v.first() > 0;
            for (int i = 1; bRising && i < v.size(); ++i)
                bRising = v.at(i) > v.at(i - 1);
            m_bRising = bRising;
        }
        return m_bRising;
    }
    void clear() { *this = CDXLineEnds(); }
    void swap(QVector<qint32> &o)
    {
        Settle();
        m_v.swap(o);
        m_bRising = false;
    }

    // The first line among [0, nCount) whose end is above nPos; nCount when
    // there is none (the ends increase).
    long UpperBound(long nCount, qint64 nPos) const
    {
        long lo = 0, hi = nCount;
        while (lo < hi) {
            const long mid = lo + (hi - lo) / 2;
            if (qint64(at(int(mid))) <= nPos)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

    // The ends as one vector, the pending shift folded in.
    const QVector<qint32> &values() const
    {
        Settle();
        return m_v;
    }
    operator const QVector<qint32> &() const { return values(); }
    QVector<qint32>::const_iterator constBegin() const { return values().constBegin(); }
    QVector<qint32>::const_iterator constEnd() const { return values().constEnd(); }
    QVector<qint32>::const_iterator begin() const { return constBegin(); }
    QVector<qint32>::const_iterator end() const { return constEnd(); }
    qint32 *data()
    {
        m_bRising = false;
        Settle();
        return m_v.data();
    }
    qint32 &operator[](int i)
    {
        m_bRising = false;
        Settle();
        return m_v[i];
    }
    qint32 &last()
    {
        m_bRising = false;
        Settle();
        return m_v.last();
    }
    bool operator==(const CDXLineEnds &o) const { return values() == o.values(); }
    bool operator!=(const CDXLineEnds &o) const { return !(*this == o); }

private:
    // The shift starts at line i from now on: the ends between its old and
    // its new first line take it in or give it back.
    void MoveShiftTo(int i) const
    {
        i = i < 0 ? 0 : i > m_v.size() ? m_v.size() : i;
        if (m_nBy != 0) {
            qint32 *p = m_v.data();
            for (int k = m_nFrom; k < i; ++k)
                p[k] = qint32(quint32(p[k]) + m_nBy);
            for (int k = i; k < m_nFrom; ++k)
                p[k] = qint32(quint32(p[k]) - m_nBy);
        }
        m_nFrom = i;
        if (i >= m_v.size())
            m_nBy = 0;
    }
    void Settle() const { MoveShiftTo(m_v.size()); }

    mutable QVector<qint32> m_v;
    mutable int m_nFrom = 0;   // first line the shift applies to
    mutable quint32 m_nBy = 0; // the shift, modulo 2^32 as the ends wrap
    mutable bool m_bRising = false; // known rising (see IsRising)
};

#endif // LINEENDS_H
