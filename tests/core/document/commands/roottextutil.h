#ifndef ROOTTEXTUTIL_H
#define ROOTTEXTUTIL_H

// The root's own text set up from paragraphs and their ids.

#include "commandtestutil.h"

// Each paragraph gets its paragraph end; ids are the paragraphs' ids.
inline void setRootText(CDXDraTypesetArea &root, const QStringList &paras, const QVector<int> &ids)
{
    QString text;
    for (const QString &p : paras)
        text += p + QChar(13);
    root.m_strText = text;
    root.m_arrwFontDsr = QVector<quint16>(text.size(), 0);
    root.m_arrdwEndCharOfPara = paraEnds(text);
    root.m_arrwParaDsr.clear();
    for (int id : ids)
        root.m_arrwParaDsr.append(quint16(id));
    root.m_nCaretPos = 0;
    root.m_nBlockStart = -1;
    root.m_nContentStart = root.m_nContentEnd = -1;
    root.m_pCurTypesetArea = &root;
    root.Typeset(DX_TYPESET_ALL, -1);
}

// The id of each paragraph, in text order.
inline QVector<int> paragraphIds(CDXDraTypesetArea &root)
{
    QVector<int> ids;
    const QString &text = root.m_strText;
    for (int start = 0; start < text.size();) {
        ids.append(int(root.GetParaRunDsr(root.GetParaNo(start))));
        const int end = text.indexOf(QChar(13), start);
        start = end < 0 ? text.size() : end + 1;
    }
    return ids;
}

#endif // ROOTTEXTUTIL_H
