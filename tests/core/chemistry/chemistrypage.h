#ifndef CHEMISTRYPAGE_H
#define CHEMISTRYPAGE_H

// A document with its body and first font, drawn on by mouse as the
// toolbox draws: the structural formulas' tests and pictures.
#include "../../common/testfonts.h"

#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"

#include <QImage>
#include <QPainter>
#include <QVector>

struct Page
{
    CDXDraTypesetArea root;
    Page()
    {
        root.Init(0);
        // The document's first font, as a new document has it.
        auto *font = new CFontDescr;
        font->m_Font = QFont(TestFonts::latin());
        font->m_Font.setPointSizeF(14);
        root.m_arrFontDescr.append(font);
    }
    ~Page()
    {
        root.m_pFocusDrawObject = nullptr;
        root.RemoveTempCombo();
        qDeleteAll(root.m_arrFontDescr);
        root.m_arrFontDescr.clear();
    }
    QPoint device(QPoint doc) { return root.LogicCoordToDeviceCoord(doc) - QPoint(int(root.m_nScrollX), int(root.m_nScrollY)); }
    // Draws class id from a to b (document units) with the mouse; the
    // object or group the root then holds.
    CDrawObject *draw(int id, QPoint a, QPoint b)
    {
        if (!root.InsertReadyObject(DXCreateDrawObject(id), 64))
            return nullptr;
        const QPoint from = device(a), to = device(b);
        // The pointer comes to the start first, and the page marks what
        // the object would join there.
        root.OnMouseMove(from);
        {
            QImage shot(800, 600, QImage::Format_RGB32);
            QPainter painter(&shot);
            root.DrawJoinPoint(painter);
        }
        root.OnLButtonDown(from);
        root.OnMouseMove(from + (to - from) / 2);
        root.OnMouseMove(to);
        root.OnLButtonUp(to);
        return root.m_pFocusDrawObject;
    }
    QVector<CDrawObject *> objects()
    {
        QVector<CDrawObject *> out;
        if (QVector<CDrawObject *> *list = root.GetRootTextArea()->GetObjectList(0x40))
            out = *list;
        return out;
    }
    template <typename T>
    QVector<T *> all()
    {
        QVector<T *> out;
        for (CDrawObject *o : objects())
            if (auto *t = dynamic_cast<T *>(o))
                out << t;
        return out;
    }
};


#endif // CHEMISTRYPAGE_H
