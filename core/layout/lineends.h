#ifndef LINEENDS_H
#define LINEENDS_H

// Per-line tables (line ends, places, heights, ascents, bands, columns) and
// the paragraph-run ends. Lines come and go at the place a layout run or an
// edit works at, and everything behind that place moves by one amount (the
// ends by the characters typed, the places by the height a line took or
// gave). A table is kept as a gap store whose gap stands at the last place
// worked at: the values behind the gap hold a shift pending for all of them.
// Working at another place moves only the values between the two places
// across the gap (and folds the shift into them); whatever wants the table
// as one vector closes the gap and folds the shift in whole, once.

#include <QtCore/QVector>

#include <algorithm>
#include <cstring>
#include <initializer_list>

template <typename T>
class CDXLineTable
{
public:
    CDXLineTable() = default;
    CDXLineTable(std::initializer_list<T> v) : m_v(v) {}
    CDXLineTable(const QVector<T> &v) : m_v(v) {}
    CDXLineTable(const CDXLineTable &) = default;
    CDXLineTable(CDXLineTable &&) = default;
    // A table assigned takes a stamp past both its own and the other's (see
    // Stamp).
    CDXLineTable &operator=(const CDXLineTable &o)
    {
        if (this != &o) {
            const quint64 nStamp = std::max(m_nStamp, o.m_nStamp) + 1;
            m_v = o.m_v;
            m_nGap = o.m_nGap;
            m_nGapLen = o.m_nGapLen;
            m_nBy = o.m_nBy;
            m_nStamp = nStamp;
        }
        return *this;
    }
    CDXLineTable &operator=(CDXLineTable &&o) { return *this = static_cast<const CDXLineTable &>(o); }
    CDXLineTable &operator=(const QVector<T> &v)
    {
        m_v = v;
        m_nGap = m_nGapLen = 0;
        m_nBy = 0;
        ++m_nStamp;
        return *this;
    }
    CDXLineTable &operator=(std::initializer_list<T> v) { return *this = QVector<T>(v); }

    int size() const { return m_v.size() - m_nGapLen; }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    T at(int i) const { return i < m_nGap ? m_v.at(i) : T(quint32(m_v.at(i + m_nGapLen)) + m_nBy); }
    T value(int i, T nDefault = T()) const { return i >= 0 && i < size() ? at(i) : nDefault; }
    T first() const { return at(0); }
    T last() const { return at(size() - 1); }
    // Rises with every change of the values (an assignment takes one past
    // both tables' stamps): one that has not risen since a caller looked at
    // the values says they are still the same.
    quint64 Stamp() const { return m_nStamp; }

    void set(int i, T v)
    {
        ++m_nStamp;
        if (i < m_nGap)
            m_v[i] = v;
        else
            m_v[i + m_nGapLen] = T(quint32(v) - m_nBy);
    }

    // Every value from index i on moves by n.
    void ShiftFrom(int i, qint32 n)
    {
        ++m_nStamp;
        MoveGapTo(i);
        m_nBy += quint32(n);
    }
    void insert(int i, T v)
    {
        ++m_nStamp;
        OpenGap(i);
        m_v[m_nGap] = v;
        ++m_nGap;
        --m_nGapLen;
    }
    void remove(int i, int n)
    {
        const int sz = size();
        if (i < 0 || i >= sz || n <= 0)
            return;
        n = std::min(n, sz - i);
        ++m_nStamp;
        MoveGapTo(i);
        m_nGapLen += n;
    }
    void removeAt(int i) { remove(i, 1); }
    void append(T v) { insert(size(), v); }
    void resize(int n) { edit().resize(n); }
    void fill(T v, int n = -1) { edit().fill(v, n); }
    void clear() { *this = QVector<T>(); }

    // The table as one vector, the gap closed and the shift folded in.
    const QVector<T> &values() const
    {
        Settle();
        return m_v;
    }
    // For code that edits the whole table in place.
    QVector<T> &edit()
    {
        ++m_nStamp;
        Settle();
        return m_v;
    }
    operator const QVector<T> &() const { return values(); }
    const T *constData() const { return values().constData(); }
    T *data() { return edit().data(); }
    T &operator[](int i) { return edit()[i]; }
    typename QVector<T>::const_iterator constBegin() const { return values().constBegin(); }
    typename QVector<T>::const_iterator constEnd() const { return values().constEnd(); }
    typename QVector<T>::const_iterator begin() const { return constBegin(); }
    typename QVector<T>::const_iterator end() const { return constEnd(); }
    typename QVector<T>::const_iterator cbegin() const { return constBegin(); }
    typename QVector<T>::const_iterator cend() const { return constEnd(); }
    typename QVector<T>::iterator begin() { return edit().begin(); }
    typename QVector<T>::iterator end() { return edit().end(); }
    // The values from index i on as one run, for a loop that walks them
    // without closing the gap: the gap moves to i, and value k (k >= i) is
    // get(k). Valid until the table is next changed other than by put.
    class Run
    {
    public:
        T get(int k) const { return T(quint32(m_p[k]) + m_nBy); }
        void put(int k, T v) { m_p[k] = T(quint32(v) - m_nBy); }

    private:
        friend class CDXLineTable;
        Run(T *p, quint32 nBy) : m_p(p), m_nBy(nBy) {}
        T *m_p;
        quint32 m_nBy;
    };
    Run RunFrom(int i)
    {
        ++m_nStamp;
        MoveGapTo(i);
        return Run(m_v.data() + m_nGapLen, m_nBy);
    }

    bool operator==(const CDXLineTable &o) const { return values() == o.values(); }
    bool operator!=(const CDXLineTable &o) const { return !(*this == o); }
    bool operator==(const QVector<T> &o) const { return values() == o; }
    bool operator!=(const QVector<T> &o) const { return values() != o; }

protected:
    // The gap stands at index i from now on: the values between its old and
    // its new place cross it, and take in or give back the shift.
    void MoveGapTo(int i) const
    {
        const int sz = size();
        i = i < 0 ? 0 : i > sz ? sz : i;
        if (i == m_nGap)
            return;
        if (m_nGapLen == 0 && m_nBy == 0) {
            m_nGap = i;
            return;
        }
        T *d = m_v.data();
        if (i < m_nGap) {
            const int n = m_nGap - i;
            if (m_nGapLen != 0)
                std::memmove(static_cast<void *>(d + i + m_nGapLen), d + i, sizeof(T) * size_t(n));
            if (m_nBy != 0)
                for (T *p = d + i + m_nGapLen, *e = p + n; p != e; ++p)
                    *p = T(quint32(*p) - m_nBy);
        } else {
            const int n = i - m_nGap;
            T *p = d + m_nGap;
            if (m_nGapLen != 0)
                std::memmove(static_cast<void *>(p), p + m_nGapLen, sizeof(T) * size_t(n));
            if (m_nBy != 0)
                for (T *e = p + n; p != e; ++p)
                    *p = T(quint32(*p) + m_nBy);
        }
        m_nGap = i;
    }
    // A gap of at least one at index i; a new gap leaves room for the lines
    // that follow.
    void OpenGap(int i)
    {
        const int sz = size();
        i = i < 0 ? 0 : i > sz ? sz : i;
        if (m_nGapLen > 0) {
            MoveGapTo(i);
            return;
        }
        if (i == sz && sz < kMinGap) {
            // Short tables, and tables built by appending, stay plain.
            Settle();
            m_v.resize(sz + 1);
            m_nGap = i;
            m_nGapLen = 1;
            return;
        }
        MoveGapTo(i);
        const int nLen = std::max(kMinGap, sz / 32);
        m_v.resize(m_v.size() + nLen);
        T *d = m_v.data();
        std::memmove(static_cast<void *>(d + i + nLen), d + i, sizeof(T) * size_t(sz - i));
        m_nGapLen = nLen;
    }
    void Settle() const
    {
        if (m_nGapLen == 0 && m_nBy == 0)
            return;
        MoveGapTo(size());
        m_v.resize(m_nGap);
        m_nGapLen = 0;
        m_nBy = 0;
    }

private:
    static constexpr int kMinGap = 64;
    mutable QVector<T> m_v;
    mutable int m_nGap = 0;    // index of the first value behind the gap
    mutable int m_nGapLen = 0; // spare entries in m_v at m_nGap
    mutable quint32 m_nBy = 0; // the shift behind the gap, modulo 2^32
    quint64 m_nStamp = 0;
};

// The end characters of an area's lines (or of its paragraph runs). A
// keystroke moves the end of every line behind it by the same count: the
// count is kept pending behind the gap at the caret's line.
class CDXLineEnds : public CDXLineTable<qint32>
{
    using Base = CDXLineTable<qint32>;

public:
    CDXLineEnds() = default;
    CDXLineEnds(std::initializer_list<qint32> ends) : Base(ends) {}
    CDXLineEnds(const QVector<qint32> &ends) : Base(ends) {}
    CDXLineEnds &operator=(const QVector<qint32> &v)
    {
        Base::operator=(v);
        m_bRising = false;
        return *this;
    }
    CDXLineEnds &operator=(std::initializer_list<qint32> v) { return *this = QVector<qint32>(v); }

    using Base::last;
    void set(int i, qint32 v)
    {
        m_bRising = false;
        Base::set(i, v);
    }
    void ShiftFrom(int i, qint32 n)
    {
        if (m_bRising && i >= 0 && i < size())
            m_bRising = qint64(at(i)) + n > (i > 0 ? at(i - 1) : 0);
        Base::ShiftFrom(i, n);
    }
    void insert(int i, qint32 v)
    {
        m_bRising = false;
        Base::insert(i, v);
    }
    void remove(int i, int n)
    {
        m_bRising = false;
        Base::remove(i, n);
    }
    void removeAt(int i) { remove(i, 1); }
    void append(qint32 v)
    {
        m_bRising = false;
        Base::append(v);
    }
    void resize(int n)
    {
        m_bRising = false;
        Base::resize(n);
    }
    void clear() { *this = CDXLineEnds(); }
    void swap(QVector<qint32> &o)
    {
        edit().swap(o);
        m_bRising = false;
    }
    qint32 *data()
    {
        m_bRising = false;
        return Base::data();
    }
    qint32 &operator[](int i)
    {
        m_bRising = false;
        return Base::operator[](i);
    }
    qint32 &last()
    {
        m_bRising = false;
        return edit().last();
    }
    QVector<qint32> &edit()
    {
        m_bRising = false;
        return Base::edit();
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

private:
    mutable bool m_bRising = false; // known rising (see IsRising)
};

#endif // LINEENDS_H
