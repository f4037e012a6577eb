#ifndef MEMBERLINKS_H
#define MEMBERLINKS_H

// The derive-link record of a saved object list that holds a group of two
// members (the group at index 2, its members at 0 and 1), and the damages
// file tests make to it.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtEndian>

namespace MemberLinks {

inline QByteArray le(quint32 v, int size)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b.left(size);
}

// Tag 1037: one parent, the group, with members 0 and 1.
inline QByteArray record()
{
    const QByteArray links = le(1, 4) + le(2, 4) + le(2, 2) + le(0, 4) + le(1, 4);
    return le(1037, 2) + le(quint32(links.size()), 4) + links;
}

// Where the record stands in a file, -1 unless it stands there once.
inline int find(const QByteArray& bytes)
{
    const int at = bytes.indexOf(record());
    return at >= 0 && bytes.indexOf(record(), at + 1) < 0 ? at : -1;
}

// count: the links claim more parents than the record holds; loop: the
// group is named a member of itself. Any other damage changes nothing.
inline void damage(QByteArray& bytes, int at, const QString& how)
{
    if (how == QLatin1String("count"))
        bytes.replace(at + 6, 4, le(1000, 4));
    else if (how == QLatin1String("loop"))
        bytes.replace(at + 6 + 10, 4, le(2, 4));
}

} // namespace MemberLinks

#endif // MEMBERLINKS_H
