#ifndef FILETAG_H
#define FILETAG_H

// Block-tagged records on a QIODevice: raw little-endian values, blocks of
// u16 tag + u32 length + payload, a lone u16 0 closing every block list, and
// strings in the two file flavours (native UTF-16LE, Windows-compatible GBK).

#include "foundation/dravixglobal.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QSysInfo>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

// Flavour of every record read or written now: false = native (UTF-16
// strings), true = Windows-compatible (GBK strings, remapped styles).
extern bool g_bNlfFileFlag;
// Set by any reader that meets a block it does not know (newer data).
extern bool g_bMissingHigherInfo;

// The flavour of what is read and written while the scope lives; the switch
// is as it was before on every way out. Only the load or save of a file (or
// of the document exchanged with a host) uses the file's flavour: what the
// program keeps in memory for itself (undo images, its own clipboard format,
// group files, copies of objects) is always native, whatever file is open,
// so that it reads back what it wrote.
class CDXFlavourScope
{
public:
    explicit CDXFlavourScope(bool bNlf) : m_bOld(g_bNlfFileFlag) { g_bNlfFileFlag = bNlf; }
    ~CDXFlavourScope() { g_bNlfFileFlag = m_bOld; }
    CDXFlavourScope(const CDXFlavourScope &) = delete;
    CDXFlavourScope &operator=(const CDXFlavourScope &) = delete;

private:
    bool m_bOld;
};

// The flavour of the program's own data in memory.
struct CDXNativeFlavour : CDXFlavourScope
{
    CDXNativeFlavour() : CDXFlavourScope(false) {}
};
// Debug switch: when set, string and descriptor readers trace what they
// read (positions and strings) to stdout.
// Off by default, since the trace shows document content.
extern bool g_bTraceReadString;

// Writer of one block. Begin with length 0 reserves the length field and
// End patches it; a non-zero length is written as given and End leaves it.
class CSaveFileBlockTag
{
public:
    CSaveFileBlockTag() = default;
    void Begin(QIODevice *pDevice, quint16 nTag, quint32 nLength = 0);
    void End();

private:
    QIODevice *m_pDevice = nullptr;
    qint64 m_nLengthPos = 0; // 0 = nothing to patch
};

// Reader cursor over one block list. Next() moves to the following block
// (skipping what the caller left unread) and answers whether a block is
// there that lies wholly within the device and within the limit (the end
// of the enclosing block, when the cursor was made with one).
class CLoadFileBlockTag
{
public:
    CLoadFileBlockTag() = default;
    // A cursor for a list nested in a block: nothing past nEnd is read.
    explicit CLoadFileBlockTag(qint64 nEnd) : m_nLimit(nEnd) {}

    bool Next(QIODevice *pDevice, quint16 &nTag, quint32 &nLength);

    // After Next() answered true: the position just past the current block.
    // Hand it to the cursor of a nested list to bound that list.
    qint64 GetBlockEnd() const { return m_nCursor; }
    // Bytes of the current block still unread at the device's position
    // (never negative). Check counts read from data against this.
    qint64 BytesLeft(QIODevice *pDevice) const;

private:
    qint64 m_nCursor = 0;
    qint64 m_nLimit = -1; // -1 = bounded by the device only
    bool m_bStarted = false;
    bool m_bEnded = false;
};

// The most UTF-16 code units a string of the Windows-compatible flavour
// holds (its u8 length allows 2n + 1 <= 255 bytes).
constexpr int kNlfMaxStringUnits = 127;

// Strings in the flavour g_bNlfFileFlag selects. The Windows-compatible
// flavour holds at most kNlfMaxStringUnits UTF-16 code units; longer strings are cut at a
// character boundary. Characters without a GBK form are written as '?'.
// ReadString reads no byte at or past nEnd when nEnd >= 0; it answers
// whether the length field and every byte it names were there (a cut
// string keeps what was there).
void WriteString(const QString &text, QIODevice *pDevice);
bool ReadString(QString &text, QIODevice *pDevice, qint64 nEnd = -1);

// GBK <-> Unicode with the rules of the Windows-compatible flavour: each
// character becomes its GBK bytes or '?' (never a 0 byte), lone surrogates
// included. Used by the string writer and by every GBK text record.
// nMaxBytes cuts the result before the character that would not fit whole.
QByteArray DxStringToGbk(const QString &text, int nMaxBytes = -1);
QString DxGbkToString(const QByteArray &gbk);

class CHalvoCharConversion
{
public:
    QByteArray &AnsiToUtf8(const QByteArray &gbk, QByteArray &utf8) const;
    QByteArray &Utf8ToAnsi(const char *utf8, QByteArray &gbk) const;
};

// Raw little-endian values of their natural width. DxRead answers false
// and leaves the value unchanged when the device cannot deliver it whole.
template <typename T>
inline void DxWrite(QIODevice *pDevice, T value)
{
    static_assert(std::is_arithmetic<T>::value && !std::is_same<T, bool>::value, "raw numbers only");
    char buf[sizeof(T)];
    if constexpr (std::is_floating_point<T>::value) {
        memcpy(buf, &value, sizeof(T)); // doubles are stored as their 8 raw bytes
    } else {
        qToLittleEndian(value, buf);
    }
    pDevice->write(buf, sizeof(T));
}

template <typename T>
inline bool DxRead(QIODevice *pDevice, T &value)
{
    static_assert(std::is_arithmetic<T>::value && !std::is_same<T, bool>::value, "raw numbers only");
    char buf[sizeof(T)];
    if (pDevice->read(buf, sizeof(T)) != qint64(sizeof(T)))
        return false;
    if constexpr (std::is_floating_point<T>::value)
        memcpy(&value, buf, sizeof(T));
    else
        value = qFromLittleEndian<T>(buf);
    return true;
}

// Raw little-endian values gathered in memory and handed to the device in
// blocks of at most kBlock bytes: a record of one value per character or
// per line costs one device call per block instead of one per value, and
// the block stays in the cache while it fills.
class CDxRecordBuffer
{
public:
    static constexpr int kBlock = 1 << 16;

    // nReserve: the bytes the record is expected to take.
    CDxRecordBuffer(QIODevice *pDevice, qint64 nReserve)
        : m_pDevice(pDevice), m_nSize(int(std::clamp<qint64>(nReserve, 16, kBlock))), m_pBytes(new char[m_nSize])
    {
    }
    ~CDxRecordBuffer() { Flush(); }
    CDxRecordBuffer(const CDxRecordBuffer &) = delete;
    CDxRecordBuffer &operator=(const CDxRecordBuffer &) = delete;

    template <typename T>
    void Put(T value)
    {
        static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value, "raw integers only");
        qToLittleEndian(value, Room(int(sizeof(T))));
        m_nUsed += int(sizeof(T));
    }
    void PutByte(char c) { Put<quint8>(quint8(c)); }
    // n 16-bit values of an array, in one copy per block; a long run on a
    // little-endian machine goes to the device as it stands in memory.
    void PutUnits(const quint16 *p, qint64 n)
    {
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && 2 * n >= kBlock) {
            Flush();
            m_pDevice->write(reinterpret_cast<const char *>(p), 2 * n);
            return;
        }
        while (n > 0) {
            Room(int(std::min<qint64>(2 * n, kBlock)));
            const qint64 k = std::min<qint64>(n, (m_nSize - m_nUsed) / 2);
            qToLittleEndian<quint16>(p, qsizetype(k), m_pBytes.get() + m_nUsed);
            m_nUsed += int(2 * k);
            p += k;
            n -= k;
        }
    }
    // Space for nBytes (at most kBlock) after what is gathered: the caller
    // writes up to nBytes there and then counts what it wrote with Advance.
    char *Room(int nBytes)
    {
        if (m_nUsed + nBytes > m_nSize) {
            Flush();
            if (nBytes > m_nSize) {
                m_nSize = kBlock;
                m_pBytes.reset(new char[m_nSize]);
            }
        }
        return m_pBytes.get() + m_nUsed;
    }
    void Advance(int nBytes) { m_nUsed += nBytes; }
    void Flush()
    {
        if (m_nUsed > 0)
            m_pDevice->write(m_pBytes.get(), m_nUsed);
        m_nUsed = 0;
    }

private:
    QIODevice *m_pDevice;
    int m_nSize;
    std::unique_ptr<char[]> m_pBytes;
    int m_nUsed = 0;
};

// Whether nBytes can still be read before nEnd (-1 = the device end).
bool DxHasBytes(QIODevice *pDevice, qint64 nBytes, qint64 nEnd = -1);
// Bytes that can still be read before nEnd (-1 = the device end).
qint64 DxBytesLeft(QIODevice *pDevice, qint64 nEnd = -1);

// One step over a block list that, unlike the lenient cursor, tells a clean
// end (the u16 0) from a list that is cut short or a block that overruns
// nEnd (-1 = the device end). On Block, blockEnd is the position past it.
enum class DxBlockStep { Block, End, Broken };
DxBlockStep DxNextBlock(QIODevice *pDevice, qint64 nEnd, quint16 &nTag, quint32 &nLength, qint64 &nBlockEnd);
// One trace line "<label> <pos>" to stdout while g_bTraceReadString is set.
void DxTracePos(const char *pLabel, QIODevice *pDevice);

// Writes the empty block list that closes every record.
inline void DxWriteEndMark(QIODevice *pDevice) { DxWrite<quint16>(pDevice, 0); }
// Skips a record's trailing block list; every block found there is newer
// data and sets g_bMissingHigherInfo. nEnd bounds the list (-1 = device).
void DxSkipTrailingBlocks(QIODevice *pDevice, qint64 nEnd = -1);

// Kept for outside callers: the first n bytes (little-endian) of a value.
DRAVIXCORE_EXPORT void DxQtCorrect_write(QIODevice &device, quint16 value, int n);
DRAVIXCORE_EXPORT void DxQtCorrect_write(QIODevice &device, quint32 value, int n);
DRAVIXCORE_EXPORT void DxQtCorrect_write(QIODevice &device, char value, int n);
DRAVIXCORE_EXPORT void DxQtCorrect_write(QIODevice &device, quint8 value, int n);
DRAVIXCORE_EXPORT void DxQtCorrect_read(QIODevice &device, char *buffer, int n);
DRAVIXCORE_EXPORT void DxQtCorrect_read(QIODevice &device, quint16 &value, int n);
DRAVIXCORE_EXPORT void DxQtCorrect_read(QIODevice &device, quint8 &value, int n);
DRAVIXCORE_EXPORT int DxQtCorrect_Max3(int a, int b, int c);

#endif // FILETAG_H
