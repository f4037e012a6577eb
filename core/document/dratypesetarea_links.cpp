// Link targets embedded in the document: files whose bytes the document
// carries, shared between links to equal content.
#include "document/dratypesetarea.h"

#include <QtCore/QFile>

namespace {

// An embedded target is read whole into memory; larger files are refused.
constexpr qint64 kMaxEmbeddedBytes = qint64(256) * 1024 * 1024;

} // namespace

int CDXDraTypesetArea::AddEmbedHyperLinkMedia(tagHyperLink* link)
{
    if (!link)
        return -1;
    QFile file(link->m_strTarget);
    if (link->m_strTarget.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxEmbeddedBytes)
        return -1;
    const QByteArray data = file.readAll();
    if (data.size() != file.size())
        return -1;
    file.close();
    const int dot = link->m_strTarget.lastIndexOf(QLatin1Char('.'));
    const QString name = dot >= 0 ? link->m_strTarget.mid(dot + 1) : link->m_strTarget;
    for (int i = 0; i < m_listEmbedHyperLinkMedia.size(); ++i) {
        tagEmbedHyperLinkMedia& media = m_listEmbedHyperLinkMedia[i];
        if (media.m_Data.size() == data.size() && media.m_strName == name && media.m_Data == data) {
            media.m_listLinks.append(link);
            return i;
        }
    }
    tagEmbedHyperLinkMedia media;
    media.m_Data = data;
    media.m_strName = name;
    media.m_listLinks.append(link);
    m_listEmbedHyperLinkMedia.append(media);
    return m_listEmbedHyperLinkMedia.size() - 1;
}

bool CDXDraTypesetArea::RemoveEmbedHyperLinkMedia(tagHyperLink* link)
{
    for (int i = 0; i < m_listEmbedHyperLinkMedia.size(); ++i) {
        QList<tagHyperLink*>& users = m_listEmbedHyperLinkMedia[i].m_listLinks;
        const int at = users.indexOf(link);
        if (at < 0)
            continue;
        users.removeAt(at);
        if (users.isEmpty())
            m_listEmbedHyperLinkMedia.removeAt(i);
        return true;
    }
    return false;
}
