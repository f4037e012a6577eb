#ifndef GAPSTORE_H
#define GAPSTORE_H

// A QString or QVector<quint16> kept with a gap of spare elements at the
// place of the last edit, so that typing and deleting at one place move only
// the elements between the old and the new place of the gap, not everything
// behind it. Element access, mid, insert and remove work across the gap;
// whatever asks for the elements as one run (data, constData, str, the
// conversion, iterators) closes the gap first, which costs what the part
// behind the gap costs, once, until the next edit opens it again.

#include <QtCore/QString>
#include <QtCore/QVector>

#include <algorithm>
#include <cstring>

template <typename C>
class CDXGapStore
{
public:
    using value_type = typename C::value_type;

    CDXGapStore() = default;
    CDXGapStore(const C &c) : m_buf(c) {}
    CDXGapStore(C &&c) : m_buf(std::move(c)) {}
    CDXGapStore &operator=(const C &c)
    {
        m_buf = c;
        m_nGapLen = 0;
        return *this;
    }
    CDXGapStore &operator=(C &&c)
    {
        m_buf = std::move(c);
        m_nGapLen = 0;
        return *this;
    }

    int size() const { return m_buf.size() - m_nGapLen; }
    int length() const { return size(); }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }

    value_type at(int i) const { return m_buf.constData()[phys(i)]; }
    value_type operator[](int i) const { return at(i); }
    value_type &operator[](int i) { return m_buf.data()[phys(i)]; }
    value_type value(int i, value_type def = value_type()) const { return i >= 0 && i < size() ? at(i) : def; }
    value_type first() const { return at(0); }
    value_type front() const { return at(0); }
    value_type last() const { return at(size() - 1); }
    value_type &first() { return (*this)[0]; }
    value_type &last() { return (*this)[size() - 1]; }
    value_type back() const { return at(size() - 1); }

    // n < 0: to the end.
    C mid(int pos, int n = -1) const
    {
        const int sz = size();
        if (pos < 0) {
            if (n >= 0)
                n = std::max(0, n + pos);
            pos = 0;
        }
        if (pos >= sz)
            return C();
        if (n < 0 || n > sz - pos)
            n = sz - pos;
        C out;
        out.resize(n);
        value_type *p = out.data();
        if (m_nGapLen == 0 || pos + n <= m_nGap || pos >= m_nGap) {
            copy(p, m_buf.constData() + phys(pos), n);
            return out;
        }
        const int head = m_nGap - pos;
        copy(p, m_buf.constData() + pos, head);
        copy(p + head, m_buf.constData() + m_nGap + m_nGapLen, n - head);
        return out;
    }
    C left(int n) const { return mid(0, std::max(0, n)); }
    C chopped(int n) const { return mid(0, size() - n); }

    void insert(int pos, value_type c) { insert(pos, &c, 1); }
    void insert(int pos, const C &c) { insert(pos, c.constData(), c.size()); }
    void insert(int pos, int n, value_type c)
    {
        if (n <= 0)
            return;
        openGap(pos, n);
        std::fill_n(m_buf.data() + m_nGap, n, c);
        take(n);
    }
    void insert(int pos, const value_type *p, int n)
    {
        if (n <= 0)
            return;
        if (p >= m_buf.constData() && p < m_buf.constData() + m_buf.size()) {
            C keep; // from this store: openGap may move it
            keep.resize(n);
            copy(keep.data(), p, n);
            insert(pos, keep.constData(), n);
            return;
        }
        openGap(pos, n);
        copy(m_buf.data() + m_nGap, p, n);
        take(n);
    }
    void append(value_type c) { insert(size(), c); }
    void append(const C &c) { insert(size(), c); }
    void prepend(value_type c) { insert(0, c); }
    void prepend(const C &c) { insert(0, c); }
    CDXGapStore &operator+=(value_type c)
    {
        append(c);
        return *this;
    }
    CDXGapStore &operator+=(const C &c)
    {
        append(c);
        return *this;
    }
    CDXGapStore &operator<<(value_type c)
    {
        append(c);
        return *this;
    }

    void remove(int pos, int n)
    {
        const int sz = size();
        if (pos < 0 || pos >= sz || n <= 0)
            return;
        n = std::min(n, sz - pos);
        if (m_nGapLen == 0 && pos + n == sz) {
            m_buf.resize(pos);
            return;
        }
        moveGap(pos + n);
        m_nGap = pos;
        m_nGapLen += n;
    }
    void remove(int pos) { remove(pos, 1); }
    void truncate(int n)
    {
        if (n < size())
            resize(std::max(0, n));
    }
    void clear()
    {
        m_buf.clear();
        m_nGapLen = 0;
    }

    // [pos, pos + n) as one run without closing the gap: a gap inside the
    // range moves to its nearer end, which costs what the range costs.
    const value_type *constRun(int pos, int n) const
    {
        if (m_nGapLen != 0 && pos < m_nGap && pos + n > m_nGap)
            moveGap(m_nGap - pos < pos + n - m_nGap ? pos : pos + n);
        return m_buf.constData() + phys(pos);
    }

    // Contiguous access: closes the gap.
    void resize(int n)
    {
        close();
        m_buf.resize(n);
    }
    value_type *data()
    {
        close();
        return m_buf.data();
    }
    const value_type *data() const { return constData(); }
    const value_type *constData() const
    {
        close();
        return m_buf.constData();
    }
    const C &str() const
    {
        close();
        return m_buf;
    }
    // For code that edits the whole run in place.
    C &edit()
    {
        close();
        return m_buf;
    }
    operator const C &() const { return str(); }
    auto begin() { return edit().begin(); }
    auto end() { return edit().end(); }
    auto begin() const { return str().begin(); }
    auto end() const { return str().end(); }
    auto cbegin() const { return str().cbegin(); }
    auto cend() const { return str().cend(); }

    bool operator==(const C &c) const { return str() == c; }
    bool operator!=(const C &c) const { return str() != c; }

protected:
    // Moves the gap's tail back to the end and drops the spare elements.
    void close() const
    {
        if (m_nGapLen == 0)
            return;
        const int tail = m_buf.size() - m_nGap - m_nGapLen;
        value_type *d = m_buf.data();
        std::memmove(static_cast<void *>(d + m_nGap), d + m_nGap + m_nGapLen, sizeof(value_type) * size_t(tail));
        m_buf.resize(m_nGap + tail);
        m_nGapLen = 0;
    }

private:
    int phys(int i) const { return i < m_nGap || m_nGapLen == 0 ? i : i + m_nGapLen; }
    static void copy(value_type *to, const value_type *from, int n)
    {
        std::memcpy(static_cast<void *>(to), from, sizeof(value_type) * size_t(n));
    }
    void take(int n)
    {
        m_nGap += n;
        m_nGapLen -= n;
    }
    // Puts the gap at pos; the elements between the old and the new place
    // move across it.
    void moveGap(int pos) const
    {
        if (m_nGapLen == 0 || pos == m_nGap) {
            m_nGap = pos;
            return;
        }
        value_type *d = m_buf.data();
        if (pos < m_nGap)
            std::memmove(static_cast<void *>(d + pos + m_nGapLen), d + pos, sizeof(value_type) * size_t(m_nGap - pos));
        else
            std::memmove(static_cast<void *>(d + m_nGap), d + m_nGap + m_nGapLen,
                         sizeof(value_type) * size_t(pos - m_nGap));
        m_nGap = pos;
    }
    // A gap of at least n at pos; a new gap also leaves room for the keys
    // that follow.
    void openGap(int pos, int n)
    {
        pos = std::max(0, std::min(pos, size()));
        if (m_nGapLen >= n) {
            moveGap(pos);
            return;
        }
        close();
        const int sz = m_buf.size();
        if (pos == sz && sz < kMinGap) {
            // Short runs, and runs built by appending, stay plain.
            m_buf.resize(sz + n);
            m_nGap = pos;
            m_nGapLen = n;
            return;
        }
        const int len = n + std::max(kMinGap, sz / 32);
        m_buf.resize(sz + len);
        value_type *d = m_buf.data();
        std::memmove(static_cast<void *>(d + pos + len), d + pos, sizeof(value_type) * size_t(sz - pos));
        m_nGap = pos;
        m_nGapLen = len;
    }

    static constexpr int kMinGap = 256;
    mutable C m_buf;
    mutable int m_nGap = 0;
    mutable int m_nGapLen = 0;
};

// The text of a typeset area, with the QString calls its users make.
class CDXGapText : public CDXGapStore<QString>
{
public:
    using CDXGapStore<QString>::CDXGapStore;
    using CDXGapStore<QString>::operator=;
    using CDXGapStore<QString>::insert;

    void insert(int pos, const QChar *p, int n) { CDXGapStore<QString>::insert(pos, p, n); }
    void insert(int pos, QLatin1String s) { insert(pos, QString(s)); }

    bool startsWith(const QString &s) const { return str().startsWith(s); }
    bool startsWith(QChar c) const { return !isEmpty() && at(0) == c; }
    bool endsWith(const QString &s) const { return str().endsWith(s); }
    bool endsWith(QChar c) const { return !isEmpty() && back() == c; }
    template <typename T>
    int indexOf(const T &t, int from = 0) const
    {
        return str().indexOf(t, from);
    }
    template <typename T>
    int lastIndexOf(const T &t, int from = -1) const
    {
        return str().lastIndexOf(t, from);
    }
    template <typename T>
    bool contains(const T &t) const
    {
        return str().contains(t);
    }
    using CDXGapStore<QString>::count;
    template <typename T>
    int count(const T &t) const
    {
        return str().count(t);
    }
    QString trimmed() const { return str().trimmed(); }
};

using CDXGapFontIds = CDXGapStore<QVector<quint16>>;

#endif // GAPSTORE_H
