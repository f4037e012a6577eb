#ifndef DXPLAINXML_H
#define DXPLAINXML_H

#include <QtCore/QByteArray>
#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cstring>

// A quick reader of the plain XML the configuration files are written in:
// UTF-8 with an optional declaration, elements with attributes, comments,
// text and the five predefined entities. It takes a document only when it
// has proved it well-formed in that plain form; anything else (a byte-order
// mark, a document type, CDATA, processing instructions, character
// references, names beyond ASCII, attribute values that XML would
// normalise, or any fault) makes it give up, and the caller reads the
// document with QXmlStreamReader, whose results and errors then hold.
namespace DXPlainXml {

// An element as the readers see it; its pieces point into the document.
struct Element
{
    // Elements with more are left to the full parser.
    enum { MaxAttributes = 4 };
    struct Span
    {
        const char* at = nullptr;
        int length = 0;
        bool is(QLatin1String text) const
        {
            return length == text.size() && std::memcmp(at, text.data(), size_t(length)) == 0;
        }
    };
    Span tag;
    int attributeCount = 0;
    Span attributeNames[MaxAttributes];
    Span attributeValues[MaxAttributes]; // as written, entities not yet decoded

    bool hasName(QLatin1String text) const { return tag.is(text); }
    QString name() const { return QString::fromLatin1(tag.at, tag.length); }
    // The value with its entities decoded; empty when the element has no
    // such attribute.
    QString attribute(QLatin1String key) const
    {
        for (int i = 0; i < attributeCount; ++i)
            if (attributeNames[i].is(key))
                return decoded(attributeValues[i]);
        return QString();
    }

private:
    // The scanner has proved the document well-formed UTF-8 and let only the
    // five predefined entities through, so the value is turned into UTF-16
    // in one pass, without checks, into a string that is never too short.
    static QString decoded(const Span& value)
    {
        QString out(value.length, Qt::Uninitialized);
        auto* o = reinterpret_cast<ushort*>(out.data());
        const auto* p = reinterpret_cast<const unsigned char*>(value.at);
        const unsigned char* end = p + value.length;
        while (p < end) {
            const unsigned c = *p;
            if (c < 0x80) {
                if (c != '&') {
                    *o++ = ushort(c);
                    ++p;
                } else {
                    p = entity(p, end, o++);
                }
            } else if (c < 0xE0) {
                *o++ = ushort(((c & 0x1F) << 6) | (p[1] & 0x3F));
                p += 2;
            } else if (c < 0xF0) {
                *o++ = ushort(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
                p += 3;
            } else {
                const unsigned cp = (((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F))
                                    - 0x10000;
                *o++ = ushort(0xD800 + (cp >> 10));
                *o++ = ushort(0xDC00 + (cp & 0x3FF));
                p += 4;
            }
        }
        out.resize(int(o - out.utf16()));
        return out;
    }

    // The character of the entity at p, written to o; answers where the
    // value goes on.
    static const unsigned char* entity(const unsigned char* p, const unsigned char* end, ushort* o)
    {
        static const struct { const char* text; char c; } kEntities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& e : kEntities) {
            const size_t n = std::strlen(e.text);
            if (size_t(end - p) >= n && std::memcmp(p, e.text, n) == 0) {
                *o = ushort(e.c);
                return p + n;
            }
        }
        *o = '&';
        return p + 1;
    }
};

namespace Detail {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// True when every byte sequence is well-formed UTF-8 of a character XML
// allows (no controls but tab, line feed and return, no surrogates, no
// U+FFFE or U+FFFF).
inline bool plainCharacters(const char* data, int size)
{
    // 0: a character of its own; 1: refused; 2, 3, 4: the first byte of a
    // sequence of that length.
    static const struct Classes
    {
        unsigned char of[256];
        Classes()
        {
            for (int c = 0; c < 256; ++c)
                of[c] = c < 0x20 ? (c == '\t' || c == '\n' || c == '\r' ? 0 : 1)
                        : c < 0x80 ? 0
                        : (c & 0xE0) == 0xC0 ? 2
                        : (c & 0xF0) == 0xE0 ? 3
                        : (c & 0xF8) == 0xF0 ? 4
                                             : 1;
        }
    } classes;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    while (p < end) {
        // Eight bytes at a time while none is beyond ASCII or below a
        // space; a word that holds one goes byte by byte.
        constexpr quint64 kOnes = 0x0101010101010101ULL;
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if ((word & (kOnes * 0x80)) != 0 || ((word - kOnes * 0x20) & ~word & (kOnes * 0x80)) != 0)
                break;
            p += 8;
        }
        // Runs of three-byte characters, as Chinese text is written.
        while (end - p >= 3 && (p[0] & 0xF0) == 0xE0) {
            if ((p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80)
                return false;
            const unsigned cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF) || cp >= 0xFFFE)
                return false;
            p += 3;
        }
        if (p >= end)
            break;
        const unsigned n = classes.of[*p];
        if (n == 0) {
            ++p;
            continue;
        }
        if (n == 1 || end - p < int(n))
            return false;
        static const unsigned kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
        static const unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        unsigned cp = *p & kLeadMask[n];
        for (unsigned i = 1; i < n; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
            return false;
        p += n;
    }
    return true;
}

class Scanner
{
public:
    Scanner(const QByteArray& bytes, int depth, QVector<Element>& found)
        : m_p(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_depth(depth), m_found(found)
    {
    }

    bool document()
    {
        declaration();
        if (!misc() || m_p >= m_end || *m_p != '<')
            return false;
        if (!element(1))
            return false;
        return misc() && m_p == m_end;
    }

private:
    bool startsWith(const char* text) const
    {
        const size_t n = std::strlen(text);
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, text, n) == 0;
    }

    void declaration()
    {
        for (const char* d : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                              "<?xml version=\"1.0\"?>"}) {
            if (startsWith(d)) {
                m_p += std::strlen(d);
                return;
            }
        }
    }

    void spaces()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }

    bool comment()
    {
        m_p += 4; // "<!--"
        for (const char* q = m_p; q + 1 < m_end; ++q) {
            if (q[0] == '-' && q[1] == '-') {
                if (q + 2 >= m_end || q[2] != '>')
                    return false; // "--" inside a comment
                m_p = q + 3;
                return true;
            }
        }
        return false;
    }

    // Spaces and comments, as they may stand around the root element.
    bool misc()
    {
        for (;;) {
            spaces();
            if (m_p >= m_end || !startsWith("<!--"))
                return true;
            if (!comment())
                return false;
        }
    }

    bool name(Element::Span& out)
    {
        if (m_p >= m_end || !isNameStart(*m_p))
            return false;
        out.at = m_p;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        out.length = int(m_p - out.at);
        return true;
    }

    static bool entityAt(const char* p, const char* end)
    {
        for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
            const size_t n = std::strlen(e);
            if (size_t(end - p) >= n && std::memcmp(p, e, n) == 0)
                return true;
        }
        return false;
    }

    bool attributeValue(Element::Span& out)
    {
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        out.at = m_p;
        while (m_p < m_end && *m_p != quote) {
            const char c = *m_p;
            if (c == '<' || c == '\t' || c == '\n' || c == '\r' || (c == '&' && !entityAt(m_p, m_end)))
                return false;
            ++m_p;
        }
        if (m_p >= m_end)
            return false;
        out.length = int(m_p - out.at);
        ++m_p;
        return true;
    }

    // Text between tags: the readers skip it, but it must be well-formed.
    bool text()
    {
        while (m_p < m_end && *m_p != '<') {
            if (*m_p == '&' && !entityAt(m_p, m_end))
                return false;
            if (*m_p == ']' && startsWith("]]>"))
                return false;
            ++m_p;
        }
        return true;
    }

    bool element(int level)
    {
        // Deeper nesting is left to the full parser, which needs no stack
        // for it.
        if (level > kMaxLevel)
            return false;
        Element e;
        ++m_p; // '<'
        if (!name(e.tag))
            return false;
        for (;;) {
            const char* before = m_p;
            spaces();
            if (m_p >= m_end)
                return false;
            if (*m_p == '/' || *m_p == '>')
                break;
            if (m_p == before || e.attributeCount == Element::MaxAttributes)
                return false;
            Element::Span key, value;
            if (!name(key))
                return false;
            spaces();
            if (m_p >= m_end || *m_p != '=')
                return false;
            ++m_p;
            spaces();
            if (!attributeValue(value))
                return false;
            for (int i = 0; i < e.attributeCount; ++i)
                if (e.attributeNames[i].length == key.length && std::memcmp(e.attributeNames[i].at, key.at, size_t(key.length)) == 0)
                    return false; // an attribute given twice
            e.attributeNames[e.attributeCount] = key;
            e.attributeValues[e.attributeCount] = value;
            ++e.attributeCount;
        }
        if (level == m_depth)
            m_found.append(e);
        if (*m_p == '/') {
            ++m_p;
            if (m_p >= m_end || *m_p != '>')
                return false;
            ++m_p;
            return true;
        }
        ++m_p; // '>'
        for (;;) {
            if (!text() || m_p >= m_end)
                return false;
            if (startsWith("</")) {
                m_p += 2;
                Element::Span end;
                if (!name(end) || end.length != e.tag.length || std::memcmp(end.at, e.tag.at, size_t(end.length)) != 0)
                    return false;
                spaces();
                if (m_p >= m_end || *m_p != '>')
                    return false;
                ++m_p;
                return true;
            }
            if (startsWith("<!--")) {
                if (!comment())
                    return false;
            } else if (m_p + 1 < m_end && isNameStart(m_p[1])) {
                if (!element(level + 1))
                    return false;
            } else {
                return false; // CDATA, a document type, a processing instruction
            }
        }
    }

    static constexpr int kMaxLevel = 32;
    const char* m_p;
    const char* m_end;
    int m_depth;
    QVector<Element>& m_found;
};

} // namespace Detail

// The elements standing exactly depth levels deep (the root is depth 1), in
// document order; false, with found left empty, when the document is not
// one this reader takes.
inline bool elementsAt(const QByteArray& bytes, int depth, QVector<Element>& found)
{
    found.clear();
    if (!Detail::plainCharacters(bytes.constData(), bytes.size()))
        return false;
    // About one element to a line of the shipped files.
    found.reserve(bytes.size() / 48 + 16);
    Detail::Scanner scanner(bytes, depth, found);
    if (scanner.document())
        return true;
    found.clear();
    return false;
}

} // namespace DXPlainXml

#endif // DXPLAINXML_H
