// The root's commands with the core's dialogs answered as a user would:
// what each dialog opens on, and what the command makes of the answer.
#include "../../document/commands/commandtestutil.h"
#include "../dialogtestutil.h"

#include "windows/dxconfig.h"

#include "runmodal.h"

namespace {

using Command = void (CDXDraTypesetArea::*)();

// Runs a command whose dialog the script answers.
void answered(CDXDraTypesetArea &root, Command command, const QString &script)
{
    RunModalExec([&] { (root.*command)(); return 0; }, [&](QDialog *dialog) { DialogScript::run(dialog, script); });
}

// Offsets of the objects filed after the source, relative to it.
QVector<QPoint> copyOffsets(Doc &d, CDrawObject *source)
{
    QVector<QPoint> out;
    const QVector<CDrawObject *> &list = d.area->m_arrFloatObject;
    for (int i = list.indexOf(source) + 1; i < list.size(); ++i)
        out << rectOf(list.at(i)).topLeft() - rectOf(source).topLeft();
    return out;
}

} // namespace

class tst_RootDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrays_data();
    void arrays();
    void arrayOnLine_data();
    void arrayOnLine();
    void drawingOptions_data();
    void drawingOptions();
};

void tst_RootDialogs::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// Expected offsets (0.01 mm) from the array formulas, worked out apart.
void tst_RootDialogs::arrays_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QVector<QPoint>>("offsets");

    enum { RectFill, RectOutline, Line, Circle };
    QTest::newRow("matrix 3 x 2 at 20/10") << int(RectFill) << "ok"
                                           << QVector<QPoint>{{2000, 0}, {4000, 0}, {0, 1000}, {2000, 1000}, {4000, 1000}};
    QTest::newRow("outline 3 x 3") << int(RectOutline) << "vertCount=3 ok"
                                   << QVector<QPoint>{{2000, 0}, {4000, 0}, {0, 1000}, {4000, 1000},
                                                      {0, 2000}, {2000, 2000}, {4000, 2000}};
    QTest::newRow("matrix refused, then cancelled") << int(RectFill) << "horzCount=0 ok open cancel" << QVector<QPoint>{};
    QTest::newRow("line defaults") << int(Line) << "ok"
                                   << QVector<QPoint>{{2000, 0}, {4000, 0}, {6000, 0}, {8000, 0}};
    QTest::newRow("line 1.15 mm") << int(Line) << "count=3 horzInterval=1.15 vertInterval=0.5 ok"
                                  << QVector<QPoint>{{115, 50}, {230, 100}};
    QTest::newRow("line of 1") << int(Line) << "count=1 ok" << QVector<QPoint>{};
    QTest::newRow("circle of 4 at 10 mm") << int(Circle) << "count=4 radius=10 ok"
                                          << QVector<QPoint>{{1000, 1000}, {0, 2000}, {-1000, 1000}};
    QTest::newRow("circle defaults") << int(Circle) << "ok"
                                     << QVector<QPoint>{{4330, 2500}, {4330, 7499}, {0, 10000}, {-4330, 7500}, {-4330, 2500}};
    QTest::newRow("circle cancelled") << int(Circle) << "count=3 cancel" << QVector<QPoint>{};
}

void tst_RootDialogs::arrays()
{
    QFETCH(int, command);
    QFETCH(QString, script);
    QFETCH(QVector<QPoint>, offsets);
    static const Command commands[] = {&CDXDraTypesetArea::OnDrawObjectArrayRectFill,
                                       &CDXDraTypesetArea::OnDrawObjectArrayRect,
                                       &CDXDraTypesetArea::OnDrawObjectArrayLine,
                                       &CDXDraTypesetArea::OnDrawObjectArrayCircle};
    Doc d;
    RecordingDialogs dialogs;
    Box *b = d.box(20000, 2000, 300, 200);
    d.root().m_pFocusDrawObject = b;
    answered(d.root(), commands[command], script);
    QCOMPARE(copyOffsets(d, b), offsets);
}

// One copy on a line from (1000, 3000) to (3000, 3000): its centre.
void tst_RootDialogs::arrayOnLine_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("centreX");

    QTest::newRow("start and end: start") << "count=1 ok" << 1000;
    QTest::newRow("start only") << "count=1 end ok" << 1000;
    QTest::newRow("end only") << "count=1 start ok" << 3000;
    QTest::newRow("neither: midpoint") << "count=1 start end ok" << 2000;
}

void tst_RootDialogs::arrayOnLine()
{
    QFETCH(QString, script);
    QFETCH(int, centreX);

    Doc d;
    RecordingDialogs dialogs;
    CGeometryObject *object = d.box(5000, 5000, 201, 101);
    CGeometryObject *line = d.made(133, 1000, 3000, 2000, 0);
    d.select({object, line});
    answered(d.root(), &CDXDraTypesetArea::OnDrawObjectArrayBeyondLine, script);
    const QVector<CDrawObject *> &list = d.area->m_arrFloatObject;
    QCOMPARE(list.size(), 3);
    const QRect r = rectOf(list.last());
    QCOMPARE((r.left() + r.right()) / 2, centreX);
    QCOMPARE((r.top() + r.bottom()) / 2, 3000);
}

void tst_RootDialogs::drawingOptions_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("sizeInfo");
    QTest::addColumn<bool>("focusInfo");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("angleAfter");
    QTest::addColumn<bool>("sizeAfter");
    QTest::addColumn<bool>("focusAfter");

    QTest::newRow("first opening") << 15 << false << false << "?angle=15 ?sizeInfo=clear ?focusInfo=clear ok" << 15
                                   << false << false;
    QTest::newRow("90 chosen") << 15 << false << false << "angle=90 ok" << 90 << false << false;
    QTest::newRow("after 90") << 90 << false << false << "?angle=90 angle=1 focusInfo ok" << 1 << false << true;
    QTest::newRow("after 1") << 1 << false << true << "?angle=1 ?focusInfo=checked sizeInfo ok" << 1 << true << true;
    QTest::newRow("not in the table: 90") << 7 << true << false << "?angle=90 ?sizeInfo=checked ok" << 90 << true
                                          << false;
    QTest::newRow("cancel") << 30 << false << false << "angle=45 sizeInfo focusInfo cancel" << 30 << false << false;
}

void tst_RootDialogs::drawingOptions()
{
    QFETCH(int, angle);
    QFETCH(bool, sizeInfo);
    QFETCH(bool, focusInfo);
    QFETCH(QString, script);
    QFETCH(int, angleAfter);
    QFETCH(bool, sizeAfter);
    QFETCH(bool, focusAfter);

    Doc d;
    RecordingDialogs dialogs;
    CDXDraTypesetArea::m_byLineShiftStepAngle = quint8(angle);
    CDXDraTypesetArea::m_bDispInfoWhenChangingSize = sizeInfo;
    CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject = focusInfo;
    answered(d.root(), &CDXDraTypesetArea::OnOptionDrawObject, script);
    QCOMPARE(int(CDXDraTypesetArea::m_byLineShiftStepAngle), angleAfter);
    QCOMPARE(CDXDraTypesetArea::m_bDispInfoWhenChangingSize, sizeAfter);
    QCOMPARE(CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject, focusAfter);
}

QTEST_MAIN(tst_RootDialogs)
#include "tst_rootdialogs.moc"
