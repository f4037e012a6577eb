#ifndef ANALYTICRECORD_H
#define ANALYTICRECORD_H

// Record 2010 of the fixed-form curve parameters: their fields one after
// the other, little-endian, in one block closed by the end of the list.

#include "analytic/analyticargu.h"
#include "foundation/filetag.h"

#include <tuple>

namespace DXAnalyticRecord {

template <class... T>
void Write(QIODevice* device, const T&... fields)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ANALYTIC_ARGU, quint32((sizeof(T) + ...)));
    (DxWrite(device, fields), ...);
    block.End();
    DxWriteEndMark(device);
}

// Reads each record 2010 of the list ending at end into the fields, whole
// or not at all; other records are newer data.
template <class... T>
void Read(QIODevice* device, qint64 end, T&... fields)
{
    CLoadFileBlockTag cursor(end);
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(device, tag, length)) {
        if (tag != DX_TAG_ANALYTIC_ARGU) {
            g_bMissingHigherInfo = true;
            continue;
        }
        if (length < quint32((sizeof(T) + ...)))
            continue;
        std::tuple<T...> read(fields...);
        const bool whole = std::apply([device](auto&... f) { return (DxRead(device, f) && ...); }, read);
        if (whole)
            std::tie(fields...) = read;
    }
}

} // namespace DXAnalyticRecord

#endif // ANALYTICRECORD_H
