#ifndef FORMULAPINYIN_H
#define FORMULAPINYIN_H

// The pinyin formulas: a pinyin label (a hanzi with its reading above
// it), a pinyin word (the reading of one hanzi) and a pinyin frame (words
// on a four-line pinyin grid).

#include "formula/formulabracket.h"
#include "formula/formulalabel.h"
#include "foundation/propertyrecords.h"

#include <QtCore/QString>

enum : quint16 {
    DX_TAG_PINYIN = 40005,
    DX_TAG_PINYIN_FRAME = 40006,
};

class CDrawObject_Formula_Label_Up_Pinyin : public CDrawObject_Formula_Label_Up
{
public:
    // Set: the hanzi is not shown on screen but printed.
    quint8 m_byHanziPrintOnly = 0;

    int GetClass() override { return 1351; }
    bool Init(int nSize) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;

    CDXTypesetArea *HanziArea() { return m_arrSubArea.value(0); }
    CDXTypesetArea *PinyinArea() { return m_arrSubArea.value(1); }

protected:
    CDXTypesetArea *CreateBodyArea() override;
    CDXTypesetArea *CreateNoteArea() override;
    QVector<int> GetSubAreaClasses() override { return {9811, 9814}; }
    // Syllables wider than their characters would touch those of the
    // labels beside them: the pinyin keeps a gap that grows with its size.
    long GetSlotSideGap(CDXTypesetArea *pSlot) override;
};

class CDrawObject_Formula_Pinyin_Word : public CDrawObject_Formula_OneArea
{
public:
    // The hanzi the word stands for.
    QString m_strHanzi;

    int GetClass() override { return 1352; }
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    long GetLeftGap() override { return 0; }
    long GetRightGap() override { return 0; }
    long GetTopGap() override { return 0; }
    long GetBottomGap() override { return 0; }
};

class CDrawObject_Formula_Pinyin_Frame : public CDrawObject_Formula_OneArea
{
public:
    CDrawObject_Formula_Pinyin_Frame();

    quint8 m_byLineSetting = 1;
    // The four grid lines; invisible (no pen) until the user picks a style.
    tagPropertyLine m_lineProperty;

    int GetClass() override { return 1353; }
    bool HasPropertyDialog() override { return true; }
    bool Init(int nSize) override;
    // One page: the grid lines.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles) override;
    void OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet) override;
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

#endif // FORMULAPINYIN_H
