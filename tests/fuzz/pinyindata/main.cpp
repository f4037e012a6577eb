// The pinyin reading tables: any bytes in place of either table must be
// refused or read without a fault. Input: u16 LE length of the character
// table, the character table, then the syllable table.
#include "document/pinyin.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t split = qFromLittleEndian<quint16>(data);
    const char *rest = reinterpret_cast<const char *>(data + 2);
    const size_t left = size - 2;
    const size_t hanziSize = split < left ? split : left;
    const QByteArray hanzi(rest, int(hanziSize));
    const QByteArray pinyin(rest + hanziSize, int(left - hanziSize));

    CPinyinTable table;
    if (!table.Load(hanzi, pinyin))
        return 0;
    // Ask for characters the table holds and a few it may not.
    for (int i = 0; i < table.HanziCount() && i < 64; ++i) {
        const QString ch = table.HanziAt(i);
        for (int index : table.Readings(ch))
            table.Syllable(index);
        table.ReadingTexts(ch);
    }
    table.ReadingTexts(QStringLiteral("了"));
    table.ReadingTexts(QString());
    table.HanziAt(-1);
    table.HanziAt(table.HanziCount());
    table.Syllable(table.SyllableCount());
    return 0;
}
