// Reads arbitrary bytes as a text-resource file and as a configuration file.
// Wherever the quick plain reader takes a document, QXmlStreamReader must
// find it well-formed and read the same elements with the same attributes.
#include "windows/dxconfigformat.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using Attributes = QVector<QPair<QString, QString>>;
using Elements = QVector<QPair<QString, Attributes>>;

// Collects the elements nested exactly depth levels deep, the root being level 1, in document
// order. With b and c inside a, and d inside c, depth 2 gives b and c. On a false return, out may
// already hold the elements met before the error.
bool streamElements(const QByteArray& bytes, int depth, Elements& out)
{
    QXmlStreamReader xml(bytes);
    // Keeps prefixes as plain parts of names: an undeclared prefix is no error, and xmlns
    // declarations show up among the attributes.
    xml.setNamespaceProcessing(false);
    int level = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The level is raised for every start element, whether or not it is collected, because the
        // && reaches it whenever the first test holds.
        if (token == QXmlStreamReader::StartElement && ++level == depth) {
            Attributes attributes;
            for (const QXmlStreamAttribute& a : xml.attributes())
                attributes.append(qMakePair(a.qualifiedName().toString(), a.value().toString()));
            out.append(qMakePair(xml.qualifiedName().toString(), attributes));
        } else if (token == QXmlStreamReader::EndElement) {
            --level;
        }
    }
    return !xml.hasError();
}

void checkPlainReader(const QByteArray& bytes, int depth)
{
    QVector<DXPlainXml::Element> plain;
    // The check runs one way: the plain reader may refuse any document, but what it accepts must
    // match.
    if (!DXPlainXml::elementsAt(bytes, depth, plain))
        return;
    Elements full;
    if (!streamElements(bytes, depth, full) || full.size() != plain.size())
        std::abort();
    for (int i = 0; i < plain.size(); ++i) {
        const DXPlainXml::Element& e = plain.at(i);
        const Attributes& a = full.at(i).second;
        if (e.name() != full.at(i).first || a.size() != e.attributeCount)
            std::abort();
        for (int k = 0; k < e.attributeCount; ++k) {
            // Compares the name by position and then the value through the lookup by name, so both
            // ways into the element are tested.
            const QByteArray key(e.attributeNames[k].at, e.attributeNames[k].length);
            if (QString::fromLatin1(key) != a.at(k).first || e.attribute(QLatin1String(key)) != a.at(k).second)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    DXConfigFormat::TextEntries entries;
    DXConfigFormat::readTextResource(buffer, entries);
    // The first reader leaves the position where it stopped; the second must start from the
    // beginning.
    buffer.seek(0);
    DXConfigFormat::ConfigLists lists;
    DXConfigFormat::readConfig(buffer, lists);
    for (int depth = 1; depth <= 3; ++depth)
        checkPlainReader(bytes, depth);
    return 0;
}
