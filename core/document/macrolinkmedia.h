#ifndef MACROLINKMEDIA_H
#define MACROLINKMEDIA_H

// Keeps an object's link listed with its embedded target across undo and
// redo of a change of the object: the copies those replays put in place
// carry the link's values but are listed with no entry. One record acts
// when undo replays it, one when redo does; each lists the link with the
// target it had at that point of the change.

#include "layout/macrobase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class CMacroObjectLinkMedia : public CMacroBase
{
public:
    // Takes the target the object's link has now.
    CMacroObjectLinkMedia(CDXTypesetArea *pArea, CDrawObject *pObject, bool bOnUndo);
    void Undo() override
    {
        if (m_bOnUndo)
            Apply();
    }
    void Redo() override
    {
        if (!m_bOnUndo)
            Apply();
    }

    bool m_bMedia = false;
    QByteArray m_baMedia;
    QString m_strMediaName;

private:
    void Apply();
    bool m_bOnUndo;
    int m_nObjectList = -1;
    long m_nObjectIndex = -1;
};

#endif // MACROLINKMEDIA_H
