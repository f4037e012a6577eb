#ifndef FORMULATESTUTIL_H
#define FORMULATESTUTIL_H

// Formulas made in a document body and their records.

#include "../document/commands/commandtestutil.h"
#include "../../fuzz/formula/formulafuzzids.h"

#include "formula/formula.h"
#include "formula/formulapinyin.h"
#include "foundation/drawobjectfactory.h"
#include "windows/dravixqtcore.h"

#include <QtCore/QBuffer>

// The slot family, the sign families and the Song family drawn with the
// pinned files, through the editor's own font mapping.
inline void pinFormulaFonts()
{
    TestFonts::serif();
    TestFonts::maths();
    TestFonts::cjk();
    DravixQtCore core;
    core.LoadNeedFonts();
}

// Every id of the formula rows of the class-id table.
inline QVector<int> formulaIds() { return DXFormulaTableIds(); }

// Puts text with the slot's own font into slot i.
inline void setSlotText(CDrawObject_Formula *f, int i, const QString &text)
{
    CDXTypesetArea *a = f->m_arrSubArea.at(i);
    const quint16 id = a->m_arrwFontDsr.last();
    a->m_strText = text + QChar(13);
    a->m_arrwFontDsr = QVector<quint16>(a->m_strText.size(), id);
    a->Typeset(DX_TYPESET_ALL, -1);
}

inline QByteArray formulaRecord(CDrawObject *f, bool nlf)
{
    const bool old = g_bNlfFileFlag;
    g_bNlfFileFlag = nlf;
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    f->Write(&b);
    g_bNlfFileFlag = old;
    return b.data();
}

// Reads a record into a new object of the class; ok tells Read's answer.
inline CDrawObject *readFormula(int id, const QByteArray &bytes, bool nlf, CDrawObject *parent, bool *ok)
{
    const bool old = g_bNlfFileFlag;
    g_bNlfFileFlag = nlf;
    CDrawObject *o = DXCreateDrawObject(id);
    o->m_pParent = parent;
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    *ok = o->Read(&b);
    g_bNlfFileFlag = old;
    return o;
}

// A property sheet that is accepted (1) or cancelled (0) at once.
class AnswerSheet : public CDXPropertyDialogHandle
{
public:
    explicit AnswerSheet(int answer) : m_nAnswer(answer) {}
    int Exec() override { return m_nAnswer; }
    void ReinitPage(int) override {}
    int m_nAnswer;
};

// Property sheets of the document answer `answer`.
inline void answerSheets(Doc &d, int answer)
{
    d.dialogs.m_makeProperty = [answer](CDrawObject *) { return new AnswerSheet(answer); };
}

// A formula of class id made in the document body (Init at 12 pt) with
// texts in its slots.
inline std::unique_ptr<CDrawObject_Formula> makeFormula(Doc &d, int id, const QStringList &texts = {})
{
    answerSheets(d, 1);
    std::unique_ptr<CDrawObject_Formula> f(dynamic_cast<CDrawObject_Formula *>(DXCreateDrawObject(id)));
    if (!f)
        return f;
    f->m_pParent = d.area.get();
    f->m_nAnchorLine = 0;
    if (!f->Init(240))
        return nullptr;
    for (int i = 0; i < texts.size() && i < f->m_arrSubArea.size(); ++i)
        setSlotText(f.get(), i, texts.at(i));
    f->RecalcSize();
    f->ResetSubAreaPos();
    return f;
}

#endif // FORMULATESTUTIL_H
