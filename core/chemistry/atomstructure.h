#ifndef ATOMSTRUCTURE_H
#define ATOMSTRUCTURE_H

// The atom structure diagram: a nucleus circle with the element symbol and
// up to three corner marks, and concentric shell arcs to one side, each
// broken by the number of its electrons. Points: 0 the nucleus centre, 1 on
// the nucleus circle, 2 and 3 the ends of the outermost shell, which run
// clockwise on the screen from 2 to 3.

#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"

enum : quint16 { DX_TAG_ATOM_STRUCTURE = 2930 };

class CDrawObject_Chemistry_Element_Electron : public CGeometryObject
{
public:
    static constexpr int kMaxShells = 7;

    CDrawObject_Chemistry_Element_Electron(unsigned short n, long width, long height);

    int GetClass() override { return 4501; }
    bool IsCanBeRotated() override { return false; }
    int GetDragTagPoint(QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void Assign(CDrawObject *pSrc) override;

    // The shells drawn: the stored count, at most seven.
    int ShellCount() const { return m_nLayerCount > kMaxShells ? kMaxShells : m_nLayerCount; }

    QString m_strElement = QStringLiteral("Fe");
    QString m_strRightTop;   // the charge
    QString m_strLeftTop;    // the mass number
    QString m_strLeftBottom; // the atomic number
    quint8 m_nLayerCount = 4;
    quint16 m_arrElectronCount[kMaxShells] = {2, 8, 14, 2, 0, 0, 0};
    CFontDescr m_fontElement;
    CFontDescr m_fontElectron;
    CFontDescr m_fontConner;
    tagPropertyLine m_lineElement;
    tagPropertyLine m_lineElectron;

private:
    // Keeps the other end of the outer shell on the circle of the moved one.
    void FollowEnd(int moved, int other);
};

#endif // ATOMSTRUCTURE_H
