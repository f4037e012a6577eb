// Points to lines and characters in the document body: a click, a drag and
// the pointer over a link find the line the full look over every line finds,
// in one column, in columns side by side, with lines of mixed heights and
// with page breaks, all over the pages and about them.

#include "pagestestutil.h"

#include "document/dxdocument.h"
#include "foundation/hyperlink.h"
#include "layout/typesetroot.h"

#include <QtCore/QScopeGuard>
#include <QtTest>

namespace {

// The line and character a point falls on, by the look over every line.
long walkedCharPos(CDXTypesetArea &a, QPoint pt, long &nLine)
{
    const long yRel = DXRoot::DeviceYToLogic(&a, pt.y()) - a.GetRect().top();
    const long x = DXRoot::DeviceXToLogic(&a, pt.x());
    const long nFound = a.CDXTypesetArea::FindLineAt(yRel, x);
    nLine = nFound < 0 ? a.GetLineCount() - 1 : nFound;
    return a.GetCharPos(nLine, pt.x(), nullptr);
}

// Paragraphs of a few words; every third one in a second, larger font.
QString bodyText(int nParagraphs, bool bPageBreaks)
{
    QString s;
    for (int i = 0; i < nParagraphs; ++i) {
        s += QStringLiteral("line %1 of the lesson text").arg(i);
        if (i % 5 == 2)
            s += QStringLiteral(" with a second line that wraps past the page edge");
        s += (bPageBreaks && i % 7 == 6) ? QChar(12) : QChar(13);
    }
    return s + QChar(13);
}

enum Layout { OneColumn, MixedHeights, PageBreaks, Columns };

void build(DocRoot &d, int layout)
{
    d.root.m_nPageGap = 12;
    d.root.m_nPageLeftGap = 7;
    const QString text = bodyText(40, layout == PageBreaks);
    if (layout == MixedHeights) {
        auto *f = new CFontDescr;
        f->m_Font = QFont(TestFonts::latin());
        f->m_Font.setPointSizeF(26.0);
        d.root.m_arrFontDescr.append(f);
    }
    d.setText(text);
    if (layout == MixedHeights) {
        // Every third paragraph taller, the first word of the next shorter
        // than the rest of its line.
        int para = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (para % 3 == 1)
                d.root.m_arrwFontDsr[i] = 1;
            if (text.at(i) == QChar(13))
                ++para;
        }
        d.root.Typeset(DX_TYPESET_ALL, -1);
    }
    if (layout == Columns)
        d.makeSection(3, d.root.GetLineCount() - 4, {4000, 4000}, {0, 500});
    for (const int at : {0, 120, 400}) {
        auto *pLink = new tagHyperLink;
        pLink->m_nKind = tagHyperLink::PathLink;
        pLink->m_nStart = at;
        pLink->m_nEnd = at + 12;
        pLink->m_strTarget = QStringLiteral("lesson/%1").arg(at);
        d.root.m_listHyperLink.append(pLink);
    }
}

// Device points over the pages, the gaps between them, and about the text:
// above the first line, below the last, left and right of the lines.
QVector<QPoint> sweep(DocRoot &d)
{
    const QRect last = d.root.GetLineRect(d.root.GetLineCount() - 1);
    const long right = d.root.LogicXCoordToDeviceCoord(d.root.m_nPageWidth) + 30;
    const long bottom = d.root.LogicYCoordToDeviceCoord(last.bottom()) + 40;
    QVector<QPoint> points;
    for (long y = -20; y <= bottom; y += 3)
        for (long x = -15; x <= right; x += 41)
            points << QPoint(int(x), int(y));
    return points;
}

} // namespace

class tst_PointToLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (TestFonts::latin().isEmpty())
            QSKIP("pinned test fonts are not installed");
    }
    void lookUpMatchesTheWalk_data();
    void lookUpMatchesTheWalk();
    void clickDragAndLinkShape_data() { lookUpMatchesTheWalk_data(); }
    void clickDragAndLinkShape();
    void lookUpFollowsChanges_data();
    void lookUpFollowsChanges();
};

void tst_PointToLine::lookUpMatchesTheWalk_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("one column") << int(OneColumn);
    QTest::newRow("mixed heights") << int(MixedHeights);
    QTest::newRow("page breaks") << int(PageBreaks);
    QTest::newRow("columns") << int(Columns);
}

void tst_PointToLine::lookUpMatchesTheWalk()
{
    QFETCH(int, layout);
    DocRoot d(6000, 10000);
    build(d, layout);
    QVERIFY(d.root.GetPageCount() > 3);
    for (const QPoint &pt : sweep(d)) {
        long nLine = -2, nWalked = -2;
        const long at = d.root.GetCharPos(pt, nLine);
        const long walked = walkedCharPos(d.root, pt, nWalked);
        if (nLine != nWalked || at != walked)
            QFAIL(qPrintable(QStringLiteral("at (%1, %2): line %3 char %4, the walk line %5 char %6")
                                 .arg(pt.x()).arg(pt.y()).arg(nLine).arg(at).arg(nWalked).arg(walked)));
    }
}

void tst_PointToLine::clickDragAndLinkShape()
{
    QFETCH(int, layout);
    DocRoot d(6000, 10000);
    build(d, layout);
    CDXDocument view;
    view.resize(4000, 20000);
    view.m_pTypesetArea = &d.root;
    d.root.m_pDocument = &view;
    const auto detach = qScopeGuard([&] {
        view.m_pTypesetArea = nullptr;
        d.root.m_pDocument = nullptr;
    });
    const long last = d.root.m_strText.size() - 1;
    bool bHand = false;
    for (const QPoint &pt : sweep(d)) {
        long nLine = -1;
        const long walked = walkedCharPos(d.root, pt, nLine);
        const long expected = std::clamp<long>(walked, 0, last);
        d.root.m_nBlockStart = -1;
        d.root.LButtonDown(pt);
        QCOMPARE(d.root.m_nCaretPos, expected);
        // A drag from the start of the text to the point.
        d.root.m_nCaretPos = 0;
        d.root.m_nBlockStart = 0;
        d.root.m_bLButtonDown = 1;
        d.root.MouseMove(pt);
        d.root.m_bLButtonDown = 0;
        QCOMPARE(d.root.m_nCaretPos, walked == 0 ? 0L : expected);
        d.root.m_nBlockStart = -1;
        // The pointer's shape: the hand over a link character only.
        view.setCursor(Qt::WaitCursor);
        d.root.OnSetCursor(pt);
        if (view.cursor().shape() == Qt::PointingHandCursor) {
            bHand = true;
            QVERIFY(d.root.m_listHyperLink.LinkAt(walked));
        } else if (view.cursor().shape() == Qt::IBeamCursor) {
            QVERIFY(!d.root.m_listHyperLink.LinkAt(walked));
        }
    }
    QVERIFY(bHand);
}

enum Change { IntoColumns, LineMovedUp, KeysTyped, PlacesAssigned, PlacesEdited };

void tst_PointToLine::lookUpFollowsChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("the lines made into columns") << int(IntoColumns);
    QTest::newRow("a line moved up") << int(LineMovedUp);
    QTest::newRow("keys typed") << int(KeysTyped);
    QTest::newRow("the places assigned") << int(PlacesAssigned);
    QTest::newRow("the places edited in place") << int(PlacesEdited);
}

// The look-up keeps what it learnt of how the lines stand while they stay
// as they were: after a change, every point still finds the line the look
// over every line finds.
void tst_PointToLine::lookUpFollowsChanges()
{
    QFETCH(int, change);
    DocRoot d(6000, 10000);
    build(d, OneColumn);
    auto lookUps = [&] {
        for (const QPoint &pt : sweep(d)) {
            long nLine = -2, nWalked = -2;
            const long at = d.root.GetCharPos(pt, nLine);
            const long walked = walkedCharPos(d.root, pt, nWalked);
            if (nLine != nWalked || at != walked)
                return QStringLiteral("at (%1, %2): line %3 char %4, the walk line %5 char %6")
                    .arg(pt.x()).arg(pt.y()).arg(nLine).arg(at).arg(nWalked).arg(walked);
        }
        return QString();
    };
    QCOMPARE(lookUps(), QString());
    const long lines = d.root.GetLineCount();
    const long k = lines / 2;
    switch (change) {
    case IntoColumns:
        d.makeSection(3, lines - 4, {4000, 4000}, {0, 500});
        break;
    case LineMovedUp:
        d.root.SetLineYPos(k, d.root.GetLineYPos(k - 6));
        break;
    case KeysTyped:
        d.root.m_nBlockStart = -1;
        d.root.m_nCaretPos = d.root.GetLineStart(4) + 3;
        for (int i = 0; i < 120; ++i)
            d.root.OnChar(QChar(i % 7 == 6 ? ' ' : 'a' + i % 26));
        QVERIFY(d.root.GetLineCount() > lines);
        break;
    case PlacesAssigned: {
        QVector<qint32> places = d.root.m_arrdwLineYPos.values();
        std::swap(places[int(k)], places[int(k) + 3]);
        d.root.m_arrdwLineYPos = places;
        break;
    }
    case PlacesEdited:
        d.root.m_arrdwLineYPos[int(k)] = d.root.m_arrdwLineYPos.at(int(k) + 4);
        break;
    }
    QCOMPARE(lookUps(), QString());
}

QTEST_MAIN(tst_PointToLine)
#include "tst_pointtoline.moc"
