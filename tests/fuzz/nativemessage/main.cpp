// The bytes are what arrives on standard input. They are fed to the frame
// reader once whole and once in pieces whose sizes the input itself picks;
// both must give the same messages, none empty or over the limit.
#include "hvonativemessage.h"

#include <cstdint>
#include <cstdlib>

namespace {

QList<QByteArray> readAll(const char *data, int size, int step, bool *oversized)
{
    HvoNativeFrameReader reader;
    QList<QByteArray> messages;
    HvoNativeFrameReader::Result result = HvoNativeFrameReader::NeedMore;
    for (int at = 0; at < size; at += step) {
        reader.Append(data + at, qMin(step, size - at));
        QByteArray message;
        while ((result = reader.Next(&message)) == HvoNativeFrameReader::Frame) {
            if (message.isEmpty() || quint32(message.size()) > HvoNativeFrameReader::kMaxMessageSize)
                abort();
            messages << message;
        }
        // Only what arrived is held.
        if (reader.Buffered() > at + step)
            abort();
    }
    *oversized = result == HvoNativeFrameReader::Oversized;
    return messages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    const int n = int(size);
    bool wholeOversized = false, piecesOversized = false;
    const QList<QByteArray> whole = readAll(bytes, n, qMax(1, n), &wholeOversized);
    const int step = n > 0 ? 1 + data[0] % 7 : 1;
    const QList<QByteArray> pieces = readAll(bytes, n, step, &piecesOversized);
    if (whole != pieces || wholeOversized != piecesOversized)
        abort();
    // Re-encoding the messages gives back the frames read, empty ones aside.
    QByteArray again;
    for (const QByteArray &message : whole)
        again += HvoNativeFrameReader::Encode(message);
    if (again.size() > n)
        abort();
    return 0;
}
