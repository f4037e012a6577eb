#ifndef SINGLEDOCTYPESETAREA_H
#define SINGLEDOCTYPESETAREA_H

// The concrete root the editor creates for every document, and the body
// area that holds the root's text while the root is not yet a typeset area
// of its own: the text with its floating objects in front of and behind it.

#include "document/dratypesetarea.h"
#include "layout/linetypesetarea.h"

class CDXRootBodyArea : public CDXLineTypesetArea
{
public:
    explicit CDXRootBodyArea(CDXDraTypesetArea* root);
    ~CDXRootBodyArea() override;

    bool HasFixedWidth() override { return true; }
    QVector<CDrawObject*>* GetObjectList(unsigned char relation) override;
    int GetObjectListCount() override { return 3; }
    QVector<CDrawObject*>* GetObjectListAt(int list) override;
    int GetDrawObjectID(CDrawObject* object, QVector<CDrawObject*>*& list) override;
    bool DeleteDrawObject(CDrawObject* object) override;
    bool SetDrawObjectPos(CDrawObject* object, QPoint topLeft) override;
    void DrawNormal(QPainter& painter, QPoint* offset) override;
    CDrawObject* GetMouseOverDrawObject(QPoint point, CDrawObject* exclude) override;
    void ChangeBehindCaretLine(int n, int pos) override;

    QVector<CDrawObject*> m_arrFrontObject; // 0x40: in front of the text
    QVector<CDrawObject*> m_arrBackObject;  // 0x80: behind the text
};

class CDXSingleDocTypesetArea : public CDXDraTypesetArea
{
public:
    explicit CDXSingleDocTypesetArea(CDXDocument* document);

    int GetClass() override { return 9806; }
    long GetPageCount() override;
    void paintEvent(QPaintEvent* event) override;
};

#endif // SINGLEDOCTYPESETAREA_H
