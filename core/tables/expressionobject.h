#ifndef EXPRESSIONOBJECT_H
#define EXPRESSIONOBJECT_H

#include "foundation/drawobject.h"

#include <QFont>
#include <QString>

struct DXClassIdRow;

// A field in a line of text showing a computed text in a document font.
// Subclasses give the text through GetResult.
class CExpressionObject : public CDrawObject
{
public:
    CExpressionObject();

    int GetClass() override { return 9000; }
    void Assign(CDrawObject *source) override;
    bool RecalcSize() override;
    bool Read(QIODevice *device) override;
    bool Write(QIODevice *device) override;
    void DrawNormal(QPainter &painter, QPoint *points) override;
    void ChangeFont(CFontDescr *font) override;
    void ChangeFont(int kind, QString &family, double pointSize, quint32 colour, bool bold,
                    bool italic, bool underline, bool strikeOut) override;
    void AlterFontDsr(QVector<quint16> &fontMap) override;

    virtual QString GetResult();

    QString m_strText;
    QString m_strText2;      // stored, copied and written; not shown
    quint16 m_wFontID = 0;
    qint32 m_nFieldWidth = 0; // chosen in the page-number dialog; not used in drawing
    quint8 m_byAlign = 0;     // likewise

protected:
    // The font of the field at the document's zoom, sized in pixels.
    QFont GetFieldFont();
    // Index of the page the field stands on, from 0.
    long GetPageIndex();
};

// The page number of the page the field stands on.
class CPagenoInterfacialExpressionObject : public CExpressionObject
{
public:
    CPagenoInterfacialExpressionObject() = default;

    int GetClass() override { return 9001; }
    void Assign(CDrawObject *source) override;
    bool Read(QIODevice *device) override;
    bool Write(QIODevice *device) override;
    QString GetResult() override;

    quint8 m_byNumberStyle = 0;    // style of GetNumberString; 0 decimal
    quint8 m_byHeadingLevel = 255; // top bit set: plain page numbering
    qint32 m_nStartNumber = 1;
};

// The number of pages of the document.
class CPagenumsInterfacialExpressionObject : public CExpressionObject
{
public:
    CPagenumsInterfacialExpressionObject() = default;

    int GetClass() override { return 9002; }
    QString GetResult() override;
};

// Makers for the class-id table.
CDrawObject *DXMakeExpressionObject(const DXClassIdRow &row);
CDrawObject *DXMakePagenoExpressionObject(const DXClassIdRow &row);
CDrawObject *DXMakePagenumsExpressionObject(const DXClassIdRow &row);

#endif // EXPRESSIONOBJECT_H
