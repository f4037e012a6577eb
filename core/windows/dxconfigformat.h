#ifndef DXCONFIGFORMAT_H
#define DXCONFIGFORMAT_H

#include "dxconfigtypes.h"
#include "dxplainxml.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QStringList>
#include <QtCore/QTextCodec>
#include <QtCore/QVector>
#include <QtCore/QXmlStreamReader>

// The file formats behind the configuration objects: the text-resource and
// configuration XML, the recent-files store and the stroke records. Kept
// free of state so that each library's configuration object, and the tests,
// use the one definition.
namespace DXConfigFormat {

using TextEntries = QVector<QPair<QString, QString>>;

struct ConfigLists
{
    QVector<FontSizeItem> fontSize;
    QVector<ZoomItem> zoom;
    QVector<TextStyleItem> textStyle;
    QVector<FontStyleItem> fontStyle;
    QMap<int, QString> fillBitmap;
};

// An element read by QXmlStreamReader, seen as the readers see the
// elements of DXPlainXml.
class StreamElement
{
public:
    explicit StreamElement(const QXmlStreamReader& xml) : m_xml(xml), m_attributes(xml.attributes()) {}
    bool hasName(QLatin1String tag) const { return m_xml.name() == tag; }
    QString name() const { return m_xml.name().toString(); }
    QString attribute(QLatin1String key) const { return m_attributes.value(key).toString(); }

private:
    const QXmlStreamReader& m_xml;
    QXmlStreamAttributes m_attributes;
};

// Calls onElement for every element that stands exactly depth levels deep
// (the root element is depth 1), in document order, as QXmlStreamReader
// reads the document. False, with the reason in error, when the document is
// not well-formed; what was passed to onElement before the fault is then to
// be dropped by the caller.
template <class F>
bool forEachStreamElementAt(QIODevice& device, int depth, F onElement, QString* error)
{
    QXmlStreamReader xml(&device);
    xml.setNamespaceProcessing(false);
    int level = 0;
    bool sawRoot = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++level;
            sawRoot = true;
            if (level == depth)
                onElement(StreamElement(xml));
        } else if (token == QXmlStreamReader::EndElement) {
            --level;
        }
    }
    if (!xml.hasError() && !sawRoot)
        xml.raiseError(QStringLiteral("no root element"));
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// The same, with onElement taking a DXPlainXml::Element or a StreamElement:
// plain documents, as the shipped files are, are read by DXPlainXml, every
// other one by QXmlStreamReader.
template <class F>
bool forEachElementAt(QIODevice& device, int depth, F onElement, QString* error)
{
    // A buffer's bytes are taken as they are, without a copy.
    auto* source = qobject_cast<QBuffer*>(&device);
    QByteArray bytes;
    if (source && source->isReadable() && source->pos() == 0) {
        bytes = source->data();
        source->seek(bytes.size());
    } else {
        bytes = device.readAll();
    }
    QVector<DXPlainXml::Element> plain;
    if (DXPlainXml::elementsAt(bytes, depth, plain)) {
        for (const DXPlainXml::Element& element : qAsConst(plain))
            onElement(element);
        return true;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return forEachStreamElementAt(buffer, depth, onElement, error);
}

// Every child element of the root is one entry, whatever its tag.
inline bool readTextResource(QIODevice& device, TextEntries& entries, QString* error = nullptr)
{
    TextEntries read;
    const bool ok = forEachElementAt(device, 2, [&read](const auto& element) {
        read.append(qMakePair(element.attribute(QLatin1String("id")), element.attribute(QLatin1String("value"))));
    }, error);
    if (ok)
        entries = read;
    return ok;
}

// Item elements are the children of the root's children; each is known by
// its own tag alone, whatever group it stands in.
inline bool readConfig(QIODevice& device, ConfigLists& lists, QString* error = nullptr)
{
    ConfigLists read;
    const bool ok = forEachElementAt(device, 3, [&read](const auto& element) {
        const auto attr = [&element](const char* name) { return element.attribute(QLatin1String(name)); };
        if (element.hasName(QLatin1String("fontitem")))
            read.fontSize.append({attr("dis"), attr("size").toDouble()});
        else if (element.hasName(QLatin1String("zoomitem")))
            read.zoom.append({attr("id"), attr("zoomPerc")});
        else if (element.hasName(QLatin1String("styleitem")))
            read.textStyle.append({attr("id"), attr("style")});
        else if (element.hasName(QLatin1String("fontstyle")))
            read.fontStyle.append({attr("id").toInt(), attr("text")});
        else if (element.hasName(QLatin1String("fillbitmapitem")))
            read.fillBitmap.insert(attr("id").toInt(), attr("filbitmappath"));
    }, error);
    if (ok)
        lists = read;
    return ok;
}

// Recent-files store: int32 count, then the paths as Qt stream strings,
// big-endian. Answers the different paths in file order. Reading stops at
// the first fault of the stream and once maxPaths different paths are read,
// whatever the count claims; every string read takes bytes of the file, so
// the count cannot make it loop for long.
inline QStringList readRecentFiles(QIODevice& device, int maxPaths)
{
    QDataStream in(&device);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 count = 0;
    in >> count;
    QStringList paths;
    for (qint32 i = 0; i < count && paths.size() < maxPaths && in.status() == QDataStream::Ok; ++i) {
        QString path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            break;
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

inline bool writeRecentFiles(QIODevice& device, const QStringList& paths)
{
    QDataStream out(&device);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint32(paths.size());
    for (const QString& path : paths)
        out << path;
    return out.status() == QDataStream::Ok;
}

// Stroke records: five little-endian words per character, each holding six
// codes as base-30 digits, least significant first.
enum { StrokeRecordBytes = 20, StrokeWords = 5, CodesPerWord = 6, StrokeBase = 30 };

inline quint32 packStrokeWord(const qint32* codes)
{
    quint32 word = 0;
    for (int j = CodesPerWord - 1; j >= 0; --j)
        word = word * StrokeBase + quint32(codes[j]);
    return word;
}

inline void unpackStrokeWord(quint32 word, qint32* codes)
{
    for (int j = 0; j < CodesPerWord; ++j) {
        codes[j] = qint32(word % StrokeBase);
        word /= StrokeBase;
    }
}

// A code outside the range would carry into its neighbour when packed.
inline bool strokeCodesStorable(const qint32* codes)
{
    for (int i = 0; i < StrokeOrderRecord::StoredCodes; ++i) {
        if (codes[i] < 0 || codes[i] > StrokeOrderRecord::MaxCode)
            return false;
    }
    return true;
}

inline QByteArray packStrokeRecord(const qint32* codes)
{
    QByteArray bytes(StrokeRecordBytes, '\0');
    for (int k = 0; k < StrokeWords; ++k) {
        const quint32 word = packStrokeWord(codes + k * CodesPerWord);
        for (int b = 0; b < 4; ++b)
            bytes[k * 4 + b] = char((word >> (8 * b)) & 0xFF);
    }
    return bytes;
}

// Bytes missing at the end count as zero.
inline void unpackStrokeRecord(const QByteArray& bytes, qint32* codes)
{
    for (int k = 0; k < StrokeWords; ++k) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b) {
            const int at = k * 4 + b;
            if (at < bytes.size())
                word |= quint32(quint8(bytes.at(at))) << (8 * b);
        }
        unpackStrokeWord(word, codes + k * CodesPerWord);
    }
}

// Hanzi ordinals: the position of a character in the GB2312 hanzi area,
// 94 cells a row from 0xB0A1; 6768 cells of which five (3755 to 3759) are
// empty.
enum { HanziRowLength = 94, HanziCells = 6768, FirstEmptyCell = 3755, EmptyCells = 5 };

inline QTextCodec* gb2312Codec()
{
    return QTextCodec::codecForName("GB2312");
}

// Qt's GB2312 codec is a superset (GBK): it also maps codes outside the
// GB2312 byte range, private-use characters and a few symbols that GBK adds
// inside the GB2312 rows, none of which has a GB2312 code.
inline bool isGb2312Code(int b1, int b2)
{
    struct Cells { int row, first, last; };
    static const Cells gbkOnly[] = {{0xA2, 0xA1, 0xAA}, {0xA6, 0xE0, 0xF5}, {0xA8, 0xBB, 0xC0}};
    if (b1 < 0xA1 || b1 > 0xFE || b2 < 0xA1 || b2 > 0xFE)
        return false;
    for (const Cells& cells : gbkOnly) {
        if (b1 == cells.row && b2 >= cells.first && b2 <= cells.last)
            return false;
    }
    return true;
}

// The formula covers every two-byte GB2312 code; -1 for a string that is
// empty or whose first character has no GB2312 code.
inline int hanziOrdinal(const QString& text)
{
    QTextCodec* codec = gb2312Codec();
    if (text.isEmpty() || !codec || text.at(0).isSurrogate()
        || text.at(0).category() == QChar::Other_PrivateUse)
        return -1;
    const QString first = text.left(1);
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray code = codec->fromUnicode(first.constData(), 1, &state);
    if (state.invalidChars != 0 || code.size() != 2 || codec->toUnicode(code) != first)
        return -1;
    const int b1 = quint8(code.at(0));
    const int b2 = quint8(code.at(1));
    if (!isGb2312Code(b1, b2))
        return -1;
    return ((b1 - 0xB0) & 0xFF) * HanziRowLength + ((b2 - 0xA1) & 0xFF);
}

inline bool isHanziOrdinal(int ordinal)
{
    return ordinal >= 0 && ordinal < HanziCells;
}

// Empty for an ordinal outside the hanzi area or on one of its empty cells.
inline QString hanziOfOrdinal(int ordinal)
{
    QTextCodec* codec = gb2312Codec();
    if (!isHanziOrdinal(ordinal) || !codec)
        return QString();
    QByteArray code(2, '\0');
    code[0] = char(0xB0 + ordinal / HanziRowLength);
    code[1] = char(0xA1 + ordinal % HanziRowLength);
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString text = codec->toUnicode(code.constData(), code.size(), &state);
    if (state.invalidChars != 0 || text.size() != 1 || text.at(0) == QChar::ReplacementCharacter
        || text.at(0).isNull() || text.at(0).category() == QChar::Other_PrivateUse)
        return QString();
    return text;
}

} // namespace DXConfigFormat

#endif // DXCONFIGFORMAT_H
