#ifndef PARAMACROS_H
#define PARAMACROS_H

// Undo records of the paragraph layer: a paragraph-format change and a
// change of a text hyperlink.

#include "layout/macrobase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

class CDXDocumentRoot;
class CDXParaTypesetArea;
struct tagHyperLink;

// Keeps the run tables as they were; undo and redo exchange them with the
// area's and lay the text out again.
class CMacroChangePara : public CMacroModifyBase
{
public:
    CMacroChangePara(CDXParaTypesetArea *pArea, long nStart, long nEnd);
    void Undo() override;

    QVector<quint16> m_arrwParaDsr;
    QVector<qint32> m_arrdwEndCharOfPara;
    qint32 m_nEndPos = 0;
};

// A link of a text range that was added (action 0), removed (action 1) or
// changed (action 2: the record holds the other values, exchanged with the
// link at its index by each replay).
class CMacroTextHyperLink : public CMacroBase
{
public:
    CMacroTextHyperLink(int nIndex, char chKind, long nStart, long nEnd, QString &strFirst,
                        QString &strSecond, CDXTypesetArea *pArea, int nCaret, short nAction,
                        bool bStepStart);
    void Undo() override;
    void Redo() override;

    // Takes the embedded target the link is listed with now: it goes back
    // with the record's values, since the entry may be gone by then.
    void KeepMedia(CDXDocumentRoot *pRoot, tagHyperLink *pLink);

    qint32 m_nIndex = 0;
    quint8 m_byKind = 0;
    qint32 m_nStart = -1;
    qint32 m_nEnd = -1;
    QString m_strFirst;
    QString m_strSecond;
    short m_nAction = 1;
    bool m_bMedia = false;
    QByteArray m_baMedia;
    QString m_strMediaName;

private:
    void Insert();
    void Remove();
    void Exchange();
};

#endif // PARAMACROS_H
