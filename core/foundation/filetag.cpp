/*
 * Encodes and decodes the tagged blocks and strings that make up a record. A writer calls Begin,
 * writes its payload and calls End, which goes back to fill in the length; a reader calls Next
 * until it answers false, and Next seeks past whatever the last block left unread. WriteString and
 * ReadString pick the UTF-16 or GBK form from g_bNlfFileFlag at the moment of the call, so both
 * sides need the same value. Bounds come from the device's size() and pos().
 */
#include "foundation/filetag.h"

#include <QtCore/QTextCodec>

#include <algorithm>
#include <limits>
#include <cstdio>

bool g_bNlfFileFlag = false;
bool g_bMissingHigherInfo = false;
bool g_bTraceReadString = false;

namespace {

constexpr int kMaxGbkUnits = kNlfMaxStringUnits;

QTextCodec *gbkCodec()
{
    // Looked up on the first call and kept. Null when Qt has no such codec: encodeGbk then writes
    // '?' for whatever is not ASCII, and DxGbkToString falls back to Latin-1.
    static QTextCodec *const s_pCodec = QTextCodec::codecForName("GBK");
    return s_pCodec;
}

// End of what may be read: the device end, or nEnd when that comes first.
qint64 readBound(QIODevice *pDevice, qint64 nEnd)
{
    const qint64 nSize = pDevice->size();
    return (nEnd >= 0 && nEnd < nSize) ? nEnd : nSize;
}

qint64 bytesBefore(QIODevice *pDevice, qint64 nEnd)
{
    // The position may already lie past the bound; the result is then 0, so that callers never
    // hand read() a negative size.
    return std::max<qint64>(0, readBound(pDevice, nEnd) - pDevice->pos());
}

// GBK bytes of text, character by character, stopping before the character
// that would take the result past nMaxBytes.
QByteArray encodeGbk(const QString &text, int nMaxBytes)
{
    QByteArray out;
    out.reserve(std::min(nMaxBytes, int(text.size()) * 2));
    QTextCodec *pCodec = gbkCodec();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        QByteArray bytes;
        // U+0000 does not take the ASCII path and ends up as '?', which keeps 0 bytes out of the
        // result.
        if (c.unicode() != 0 && c.unicode() < 0x80) {
            bytes = QByteArray(1, char(c.unicode()));
        } else {
            if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
                ++i; // GBK has no form for characters outside the BMP
            else if (!c.isSurrogate() && c.unicode() != 0 && pCodec) {
                QTextCodec::ConverterState state;
                bytes = pCodec->fromUnicode(&c, 1, &state);
                // A GBK form is one or two bytes and never holds a 0.
                if (state.invalidChars > 0 || state.remainingChars > 0 || bytes.size() > 2
                    || bytes.contains('\0'))
                    bytes.clear();
            }
            if (bytes.isEmpty())
                bytes = QByteArray(1, '?');
        }
        // Stopping before the append keeps a two-byte character whole: with nMaxBytes 3, two
        // Chinese characters yield 2 bytes, not 3.
        if (out.size() + bytes.size() > nMaxBytes)
            break;
        out += bytes;
    }
    return out;
}

void writeNative(const QString &text, QIODevice *pDevice)
{
    const quint32 nBytes = quint32(text.size()) * 2;
    DxWrite<quint32>(pDevice, nBytes);
    if (nBytes == 0)
        return;
    QByteArray buf(int(nBytes), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), buf.data() + 2 * i);
    pDevice->write(buf);
}

void writeGbk(const QString &text, QIODevice *pDevice)
{
    int n = text.size();
    if (n > kMaxGbkUnits) {
        n = kMaxGbkUnits;
        if (text.at(n - 1).isHighSurrogate())
            --n; // never split a surrogate pair
    }
    if (n == 0) {
        DxWrite<quint8>(pDevice, 0);
        return;
    }
    // The length follows from the UTF-16 units, not from the encoded bytes: "AB" gives 5 and is
    // stored as 05 41 42 00 00 00. A unit needs at most two GBK bytes, so 2n suffices and at least
    // one 0 ends the string.
    const int nLength = 2 * n + 1;
    QString stored = text.left(n);
    // readGbk stops at the first 0, so text after an embedded U+0000 is dropped here; nLength
    // still counts it and the padding fills the gap.
    const int nNul = stored.indexOf(QChar(0));
    if (nNul >= 0)
        stored.truncate(nNul);
    QByteArray bytes = encodeGbk(stored, nLength - 1);
    bytes.append(nLength - bytes.size(), '\0');
    DxWrite<quint8>(pDevice, quint8(nLength));
    pDevice->write(bytes);
}

bool readNative(QString &text, QIODevice *pDevice, qint64 nEnd)
{
    text.clear();
    quint32 nBytes = 0;
    if (bytesBefore(pDevice, nEnd) < 4) {
        pDevice->read(bytesBefore(pDevice, nEnd)); // a cut length field: empty
        return false;
    }
    DxRead(pDevice, nBytes);
    // The count comes from the data: read only what is really there.
    const qint64 nTake = std::min<qint64>(nBytes, bytesBefore(pDevice, nEnd));
    if (nTake <= 0)
        return nBytes == 0;
    QByteArray buf = pDevice->read(nTake);
    const bool bWhole = quint32(buf.size()) == nBytes;
    // A string cut inside a code unit keeps the byte that is there; the
    // missing one counts as 0. An odd count that is all there names no
    // further unit.
    if (buf.size() % 2 == 1 && !bWhole)
        buf.append('\0');
    // A count of 6 with only 3 bytes present was padded to 4 and gives 2 units, with false as the
    // answer.
    const int nUnits = buf.size() / 2;
    text.resize(nUnits);
    for (int i = 0; i < nUnits; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(buf.constData() + 2 * i));
    return bWhole;
}

bool readGbk(QString &text, QIODevice *pDevice, qint64 nEnd)
{
    text.clear();
    quint8 nLength = 0;
    if (bytesBefore(pDevice, nEnd) < 1 || !DxRead(pDevice, nLength))
        return false;
    if (nLength == 0)
        return true;
    // The padding is read along with the text, so that the device stands at the next field even
    // when the text ends sooner.
    QByteArray buf = pDevice->read(std::min<qint64>(nLength, bytesBefore(pDevice, nEnd)));
    const bool bWhole = buf.size() == nLength;
    const int nZero = buf.indexOf('\0');
    if (nZero >= 0)
        buf.truncate(nZero);
    text = DxGbkToString(buf);
    if (g_bTraceReadString) {
        DxTracePos("[ReadString] pFile->pos 1 =", pDevice);
        std::printf("[ReadString] str = %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
    return bWhole;
}

} // namespace

void CSaveFileBlockTag::Begin(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    m_pDevice = pDevice;
    DxWrite<quint16>(pDevice, nTag);
    // The tag has just been written, so a real position is at least 2 and 0 is free to mean
    // "nothing to patch".
    m_nLengthPos = nLength == 0 ? pDevice->pos() : 0;
    DxWrite<quint32>(pDevice, nLength);
}

void CSaveFileBlockTag::End()
{
    if (!m_pDevice || m_nLengthPos <= 0)
        return;
    const qint64 nPos = m_pDevice->pos();
    // The device must stand just past the payload. The length leaves out its own 4 bytes: with the
    // field at 12 and the device at 24 it is 24 - 12 - 4 = 8.
    const qint64 nLength = nPos - m_nLengthPos - 4;
    if (nLength >= 0 && nLength <= qint64(0xffffffffu) && m_pDevice->seek(m_nLengthPos)) {
        DxWrite<quint32>(m_pDevice, quint32(nLength));
        m_pDevice->seek(nPos);
    }
    m_nLengthPos = 0;
}

bool CLoadFileBlockTag::Next(QIODevice *pDevice, quint16 &nTag, quint32 &nLength)
{
    if (!pDevice || m_bEnded)
        return false;
    // The list starts where the device stands at the first call, not where it stood when the
    // cursor was made, so the fields before the list must be read by then.
    if (!m_bStarted) {
        m_nCursor = pDevice->pos();
        m_bStarted = true;
    }
    const qint64 nBound = readBound(pDevice, m_nLimit);
    // Positions are 64-bit, so a crafted length cannot wrap the cursor back.
    if (m_nCursor + 2 > nBound || !pDevice->seek(m_nCursor)) {
        m_bEnded = true;
        return false;
    }
    quint16 nReadTag = 0;
    if (!DxRead(pDevice, nReadTag)) {
        m_bEnded = true;
        return false;
    }
    if (nReadTag == 0) {
        m_nCursor += 2;
        m_bEnded = true;
        return false;
    }
    nTag = nReadTag;
    quint32 nReadLength = 0;
    if (m_nCursor + 6 > nBound || !DxRead(pDevice, nReadLength)) {
        m_bEnded = true;
        return false;
    }
    // Tag and length take 6 bytes: a block at 100 with length 20 ends at 126, where the next call
    // seeks.
    const qint64 nNext = m_nCursor + 6 + qint64(nReadLength);
    // Both outputs are already set when an overrunning block is refused below; use them only after
    // true.
    nLength = nReadLength;
    if (nNext > nBound) {
        m_bEnded = true; // overruns the device or the enclosing block
        return false;
    }
    m_nCursor = nNext;
    return true;
}

qint64 CLoadFileBlockTag::BytesLeft(QIODevice *pDevice) const
{
    if (!pDevice || !m_bStarted)
        return 0;
    return bytesBefore(pDevice, m_nCursor);
}

void WriteString(const QString &text, QIODevice *pDevice)
{
    if (g_bNlfFileFlag)
        writeGbk(text, pDevice);
    else
        writeNative(text, pDevice);
}

bool ReadString(QString &text, QIODevice *pDevice, qint64 nEnd)
{
    return g_bNlfFileFlag ? readGbk(text, pDevice, nEnd) : readNative(text, pDevice, nEnd);
}

QByteArray DxStringToGbk(const QString &text, int nMaxBytes)
{
    return encodeGbk(text, nMaxBytes < 0 ? std::numeric_limits<int>::max() : nMaxBytes);
}

bool DxHasBytes(QIODevice *pDevice, qint64 nBytes, qint64 nEnd)
{
    return pDevice && bytesBefore(pDevice, nEnd) >= nBytes;
}

void DxTracePos(const char *pLabel, QIODevice *pDevice)
{
    if (!g_bTraceReadString || !pDevice)
        return;
    std::printf("%s %lld\n", pLabel, static_cast<long long>(pDevice->pos()));
    std::fflush(stdout);
}

QString DxGbkToString(const QByteArray &gbk)
{
    QTextCodec *pCodec = gbkCodec();
    return pCodec ? pCodec->toUnicode(gbk) : QString::fromLatin1(gbk);
}

QByteArray &CHalvoCharConversion::AnsiToUtf8(const QByteArray &gbk, QByteArray &utf8) const
{
    utf8 = DxGbkToString(gbk).toUtf8();
    return utf8;
}

QByteArray &CHalvoCharConversion::Utf8ToAnsi(const char *utf8, QByteArray &gbk) const
{
    gbk = utf8 ? DxStringToGbk(QString::fromUtf8(utf8)) : QByteArray();
    return gbk;
}

// Blocks are stepped over unread, and reading the end mark leaves the device behind the list. An
// empty list leaves the flag as it was.
void DxSkipTrailingBlocks(QIODevice *pDevice, qint64 nEnd)
{
    CLoadFileBlockTag cursor(nEnd);
    quint16 nTag = 0;
    quint32 nLength = 0;
    while (cursor.Next(pDevice, nTag, nLength))
        g_bMissingHigherInfo = true;
}

namespace {
// Little-endian order makes the first n bytes the low ones: 0x12345678 with n 2 is written as 78
// 56. A larger n is cut to the width of the type.
template <typename T>
void writeFirstBytes(QIODevice &device, T value, int n)
{
    char buf[sizeof(T)];
    qToLittleEndian(value, buf);
    n = std::clamp(n, 0, int(sizeof(T)));
    if (n > 0)
        device.write(buf, n);
}

template <typename T>
void readFirstBytes(QIODevice &device, T &value, int n)
{
    char buf[sizeof(T)];
    // The buffer starts with the current value, so bytes not read keep theirs: 0x1234 with n 1 and
    // an incoming FF becomes 0x12FF.
    qToLittleEndian(value, buf);
    n = std::clamp(n, 0, int(sizeof(T)));
    if (n > 0 && device.read(buf, n) > 0)
        value = qFromLittleEndian<T>(buf);
}
} // namespace

void DxQtCorrect_write(QIODevice &device, quint16 value, int n) { writeFirstBytes(device, value, n); }
void DxQtCorrect_write(QIODevice &device, quint32 value, int n) { writeFirstBytes(device, value, n); }
void DxQtCorrect_write(QIODevice &device, char value, int n) { writeFirstBytes(device, quint8(value), n); }
void DxQtCorrect_write(QIODevice &device, quint8 value, int n) { writeFirstBytes(device, value, n); }

// Adds no closing 0; the buffer must have room for n bytes.
void DxQtCorrect_read(QIODevice &device, char *buffer, int n)
{
    if (buffer && n > 0)
        device.read(buffer, n);
}

void DxQtCorrect_read(QIODevice &device, quint16 &value, int n) { readFirstBytes(device, value, n); }
void DxQtCorrect_read(QIODevice &device, quint8 &value, int n) { readFirstBytes(device, value, n); }

int DxQtCorrect_Max3(int a, int b, int c) { return std::max({a, b, c}); }
