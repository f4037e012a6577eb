#ifndef COMMANDTESTUTIL_H
#define COMMANDTESTUTIL_H

// A document for the root's commands: a body area with floating lists,
// rectangle shapes placed in it, and a dialog provider that answers with
// prepared values and records the messages shown.

#include "../../layout/para/paratestutil.h"

#include "document/commanddialogs.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"

#include <QtCore/QBuffer>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

// A rectangle (four corner points) of a class the factory knows by id.
class Box : public CGeometryObject
{
public:
    Box(int id = 100) : CGeometryObject(4, 1000, 1000), m_nId(id) {}
    int GetClass() override { return m_nId; }
    bool IsCanBeRotated() override { return m_bRotates; }
    double GetRotateInfo(QPoint &centre) override
    {
        centre = GetRect().center();
        return m_dAngle;
    }

    // Floating at (x, y) with size w x h (rectangle right = x + w - 1).
    void place(int x, int y, int w, int h)
    {
        m_nAnchorLine = -1;
        m_nX = x;
        m_nY = y;
        m_nWidth = w;
        m_nHeight = h;
        SetPointCount(4);
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(w - 1, 0);
        m_ptPoints[2] = QPoint(w - 1, h - 1);
        m_ptPoints[3] = QPoint(0, h - 1);
        InitPt1();
    }

    int m_nId;
    bool m_bRotates = true;
    double m_dAngle = 0.25;
};

// Answers every dialog with what a test set up; counts the runs.
class FakeDialogs : public CDXCommandDialogs
{
public:
    FakeDialogs() { Install(this); }
    ~FakeDialogs() override { Install(nullptr); }

    bool Provides(Kind kind) const override { return !m_refused.contains(kind); }
    CDXPropertyDialogHandle *CreatePropertyDialog(CDrawObject *object) override
    {
        ++m_runs[ObjectProperty];
        return m_makeProperty ? m_makeProperty(object) : nullptr;
    }
    bool RunOptionDrawObject(tagOptionDrawObjectDialogData &d) override { return run(OptionDrawObject, d, m_option); }
    bool RunTextWrap(quint8 &b) override { return run(TextWrap, b, m_byPlacement); }
    bool RunArrayRect(tagArrayRectDialogData &d) override { return run(ArrayRect, d, m_arrayRect); }
    bool RunArrayLine(tagArrayLineDialogData &d) override { return run(ArrayLine, d, m_arrayLine); }
    bool RunArrayCircle(tagArrayCircleDialogData &d) override { return run(ArrayCircle, d, m_arrayCircle); }
    bool RunArrayBeyondLine(tagArrayBeyondLineDialogData &d) override { return run(ArrayBeyondLine, d, m_arrayBeyond); }
    bool RunFont(CFontDescr &f) override
    {
        ++m_runs[Font];
        if (m_editFont)
            m_editFont(f);
        return m_bAccept;
    }
    bool RunZoom(tagZoomDialogData &d) override
    {
        m_zoomIn = d;
        return run(Zoom, d, m_zoom);
    }
    bool RunPageSetup(tagPageSetupDialogData &d) override
    {
        m_pageIn = d;
        if (m_editPage)
            m_editPage(d);
        ++m_runs[PageSetup];
        return m_bAccept;
    }
    bool RunSlideSwitch(tagSlideSwitchDialogData &d) override
    {
        m_slideIn = d;
        return run(SlideSwitch, d, m_slide);
    }
    bool RunHyperLink(tagHyperLinkDialogData &d) override
    {
        m_linkIn = d;
        return run(HyperLink, d, m_link);
    }
    int RunInputNumber(const QString &title, const QString &label, int min, int max, int initial) override
    {
        m_numberIn = {title, label, min, max, initial};
        ++m_runs[InputNumber];
        return m_bAccept ? m_nNumber : min - 1;
    }
    bool RunDimension(tagDimensionDialogData &d) override
    {
        m_dimensionIn = d;
        return run(Dimension, d, m_dimension);
    }
    bool RunMapFrameCount(tagMapFrameCountDialogData &d) override { return run(MapFrameCount, d, m_mapFrame); }
    QMessageBox::StandardButton Message(const QString &key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString &) override
    {
        m_messages << key;
        return m_answer;
    }

    int runs(Kind kind) const { return m_runs.value(kind); }

    QSet<int> m_refused;
    bool m_bAccept = true;
    QMap<int, int> m_runs;
    QStringList m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    std::function<CDXPropertyDialogHandle *(CDrawObject *)> m_makeProperty;
    std::function<void(CFontDescr &)> m_editFont;
    std::function<void(tagPageSetupDialogData &)> m_editPage;
    tagOptionDrawObjectDialogData m_option;
    quint8 m_byPlacement = 1;
    tagArrayRectDialogData m_arrayRect;
    tagArrayLineDialogData m_arrayLine;
    tagArrayCircleDialogData m_arrayCircle;
    tagArrayBeyondLineDialogData m_arrayBeyond;
    tagZoomDialogData m_zoom, m_zoomIn;
    tagPageSetupDialogData m_pageIn;
    tagSlideSwitchDialogData m_slide, m_slideIn;
    tagHyperLinkDialogData m_link, m_linkIn;
    // Counts: the number dialog answers m_nNumber.
    struct NumberAsked
    {
        QString title, label;
        int min = 0, max = 0, initial = 0;
    };
    int m_nNumber = 1;
    NumberAsked m_numberIn;
    tagDimensionDialogData m_dimension = {2, 3}, m_dimensionIn;
    tagMapFrameCountDialogData m_mapFrame;

private:
    template <typename T>
    bool run(Kind kind, T &data, const T &answer)
    {
        ++m_runs[kind];
        if (m_bAccept)
            data = answer;
        return m_bAccept;
    }
};

// A document whose current area is a paragraph area.
struct Doc
{
    TestRoot t;
    std::unique_ptr<FixedPara> area = makePara(t, 600, QStringLiteral("ab\r"));
    FakeDialogs dialogs;

    Doc()
    {
        area->m_nAnchorLine = -1;
        t.root.m_pCurTypesetArea = area.get();
    }
    ~Doc()
    {
        t.root.m_pFocusDrawObject = nullptr;
        t.root.RemoveTempCombo();
        t.root.m_undoHistory.Clear();
    }
    CDXDraTypesetArea &root() { return t.root; }

    // A box floating in front of the text; anchored, it hangs on a line as
    // the area files it (its rectangle then ends at x + w, else x + w - 1).
    Box *box(int x, int y, int w, int h, unsigned char relation = 0x40, bool anchored = false)
    {
        auto *b = new Box;
        b->place(x, y, w, h);
        b->m_pParent = area.get();
        b->m_byTextRelation = relation;
        area->GetObjectList(relation)->append(b);
        if (anchored) {
            const QRect r = area->GetRect();
            area->SetDrawObjectPos(QPoint(r.left() + x, r.top() + y), b);
            b->InitPt1();
        }
        return b;
    }
    // An object made by the factory, floating at (x, y) with size w x h.
    CGeometryObject *made(int id, int x, int y, int w, int h, unsigned char relation = 0x40)
    {
        auto *o = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id));
        Q_ASSERT(o);
        o->m_nAnchorLine = -1;
        o->m_nX = x;
        o->m_nY = y;
        o->m_nWidth = w;
        o->m_nHeight = h;
        o->m_pParent = area.get();
        o->m_byTextRelation = relation;
        area->GetObjectList(relation)->append(o);
        o->InitPt1();
        return o;
    }
    // Focuses the first object and selects the others with it.
    void select(const QVector<CGeometryObject *> &objects)
    {
        root().m_pFocusDrawObject = objects.first();
        for (int i = 1; i < objects.size(); ++i)
            root().AddTempComboObj(objects.at(i), true);
        if (root().m_pTempCombo)
            root().m_pFocusDrawObject = root().m_pTempCombo;
    }
};

inline QRect rectOf(CDrawObject *o) { return o->GetRect(); }

// Offsets of the objects filed after the source, relative to it (the copies
// an array command made).
inline QVector<QPoint> copyOffsets(Doc &d, CDrawObject *source)
{
    QVector<QPoint> out;
    const QVector<CDrawObject *> &list = d.area->m_arrFloatObject;
    for (int i = list.indexOf(source) + 1; i < list.size(); ++i)
        out << rectOf(list.at(i)).topLeft() - rectOf(source).topLeft();
    return out;
}

inline QByteArray writeObject(CDrawObject *object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->Write(&buffer);
    return buffer.data();
}

#endif // COMMANDTESTUTIL_H
