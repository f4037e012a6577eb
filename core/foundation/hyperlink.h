#ifndef HYPERLINK_H
#define HYPERLINK_H

// Hyperlinks of objects and text ranges, and the entries of the document's
// hyperlink-media list that embedded link targets refer to.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

struct tagHyperLink
{
    enum { NoLink = 0, PathLink = 1, EmbeddedLink = 2 };

    quint8 m_nKind = NoLink;
    qint32 m_nStart = -1;   // character range of a link on text
    qint32 m_nEnd = -1;
    QString m_strTarget;    // the path or address opened when followed
    QString m_strSecond;    // carried
};

struct tagEmbedHyperLinkMedia
{
    // Implicitly shared: a copy of the entry refers to the same data.
    QByteArray m_Data;
    QString m_strName;
    QList<tagHyperLink *> m_listLinks; // the links that use this entry, not owned

    quint32 GetDataLength() const { return quint32(m_Data.size()); }
};

#endif // HYPERLINK_H
