#ifndef RECORDTESTUTIL_H
#define RECORDTESTUTIL_H

#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

// Fixtures are written as spaced hex; QByteArray::fromHex skips the spaces.
inline QByteArray hexBytes(const char *text) { return QByteArray::fromHex(QByteArray(text)); }
inline QByteArray spacedHex(const QByteArray &bytes) { return bytes.toHex(' '); }

// Sets the file flavour for one case and restores the previous one.
class FlavourScope
{
public:
    explicit FlavourScope(bool bWindows) : m_bSaved(g_bNlfFileFlag) { g_bNlfFileFlag = bWindows; }
    ~FlavourScope() { g_bNlfFileFlag = m_bSaved; }
    FlavourScope(const FlavourScope &) = delete;
    FlavourScope &operator=(const FlavourScope &) = delete;

private:
    bool m_bSaved;
};

// Writes with fn into a fresh buffer and answers the bytes.
template <typename Fn>
QByteArray writeBytes(Fn fn)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    fn(&buf);
    buf.close();
    return bytes;
}

#endif // RECORDTESTUTIL_H
