// Every id of the class-id table through what a teacher does with any
// object, in a real view through the root's commands: made, selected and
// drawn at two zooms; its property pages, an OK without a change and one
// edit per page with undo and redo; moved, resized and turned by the mouse;
// grouped with another object; copied, cut, pasted, deleted and undone;
// saved in both file flavours and read back as the open command reads.
// Each CTest entry runs the rows of one family ("-family name"); a row's
// notes say which steps it leaves out and which faults it expects, and why.
#include "sweepmaker.h"
#include "sweeprows.h"
#include "sweepuser.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"
#include "properties/dlgproperty.h"
#include "properties/objectpropertysheet.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <cstdio>

using namespace Sweep;

namespace {

QString g_family;

// The rectangle of pixels in which two pictures differ; null when equal.
QRect difference(const QImage& a, const QImage& b)
{
    QRect r;
    if (a.size() != b.size())
        return QRect(QPoint(0, 0), a.size());
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (pa[x] != pb[x])
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_Sweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void create_data() { rows(Create); }
    void create();
    void pages_data() { rows(Pages); }
    void pages();
    void pageEdits_data() { rows(PageEdits); }
    void pageEdits();
    void move_data() { rows(Move); }
    void move();
    void resize_data() { rows(Resize); }
    void resize();
    void turn_data() { rows(Turn); }
    void turn();
    void group_data() { rows(Group); }
    void group();
    void copyPaste_data() { rows(CopyPaste); }
    void copyPaste();
    void cutPaste_data() { rows(CutPaste); }
    void cutPaste();
    void deleteUndo_data() { rows(DeleteUndo); }
    void deleteUndo();
    void files_data() { rows(Files); }
    void files();

private:
    void rows(Step step);
    // The row of the current data tag; skips a step the row leaves out.
    const Row* fetch(Step step);
    // Checks a step's outcome, expecting the row's known fault.
    void verdict(const Row& row, Step step, const QString& problem);
    // The row's object made afresh in a new document, focused.
    Made freshObject(const Row& row);

    QVector<Row> m_rows;
    std::unique_ptr<SweepUser> m_user;
};

void tst_Sweep::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    // The fonts the documents name, mapped as the editor maps them at start.
    DravixQtCore().LoadNeedFonts();
    m_user = std::make_unique<SweepUser>();
    m_rows = rowsOf(g_family, deriveBarIds(*m_user));
    QVERIFY2(!m_rows.isEmpty(), qPrintable(QStringLiteral("no rows for the family \"%1\"").arg(g_family)));
}

void tst_Sweep::cleanup()
{
    // A failed row leaves its drag or mode behind; the next starts clean.
    g_bNlfFileFlag = false;
}

void tst_Sweep::rows(Step)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_rows.size(); ++i)
        QTest::newRow(qPrintable(m_rows.at(i).name())) << i;
}

const Row* tst_Sweep::fetch(Step step)
{
    QFETCH(int, index);
    const Row* row = &m_rows.at(index);
    return row;
}

void tst_Sweep::verdict(const Row& row, Step step, const QString& problem)
{
    // A known fault is expected where it shows: a row that passes passes
    // (the fault may be mended for it), a failure of another kind fails.
    const QString why = row.knownFault(step, problem);
    if (!why.isEmpty() && qEnvironmentVariableIsSet("SWEEP_DEBUG"))
        qWarning("%s: known: %s", qPrintable(row.name()), qPrintable(problem));
    if (!why.isEmpty())
        QEXPECT_FAIL("", qPrintable(why), Abort);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(stepName(step), problem)));
}

Made tst_Sweep::freshObject(const Row& row)
{
    m_user->newDocument();
    Made made = makeObject(*m_user, row);
    if (made.object && !made.embedded && !m_user->focusByClick(made.object))
        made.problem = QStringLiteral("no click gives the object the focus");
    return made;
}

#define SWEEP_ROW(step)                                                                                                \
    const Row* rowp = fetch(step);                                                                                     \
    const Row& row = *rowp;                                                                                            \
    if (row.isExcluded(step))                                                                                          \
        QSKIP(qPrintable(row.why(step)));

void tst_Sweep::create()
{
    SWEEP_ROW(Create);
    m_user->newDocument();
    QImage before;
    Made made = makeObject(*m_user, row, [&] {
        m_user->escape();
        before = m_user->picture();
    });
    QString problem = made.problem;
    if (problem.isEmpty() && row.leaves) {
        m_user->escape();
        if (m_user->picture() == before)
            problem = QStringLiteral("it left its parents as they were");
        verdict(row, Create, problem);
        return;
    }
    if (problem.isEmpty() && !made.selected && row.unselectedWhy.isEmpty())
        problem = QStringLiteral("the new object is not selected");
    if (problem.isEmpty() && !row.undrawnWhy.isEmpty()) {
        qWarning("%s: its picture is not compared: %s", qPrintable(row.name()), qPrintable(row.undrawnWhy));
    } else if (problem.isEmpty()) {
        m_user->escape();
        for (int z = 0; z < 2 && problem.isEmpty(); ++z) {
            m_user->zoom(z ? 200 : 100);
            const QImage drawn = m_user->pictureOf(made.object);
            // Of the view's size at this zoom: zoomed in, the bar across
            // shows where the object lies past the right edge.
            QImage white(drawn.size(), QImage::Format_ARGB32_Premultiplied);
            white.fill(Qt::white);
            // The rectangle of a turned object is turned by its rotation, as
            // the picture export takes it.
            QRect valid = made.object->GetViewValidRect();
            if (auto* turned = dynamic_cast<CGeometryObject*>(made.object); turned && turned->IsCanBeRotated()) {
                QPoint centre;
                const double angle = turned->GetRotateInfo(centre);
                if (angle != 0.0)
                    valid = RectZongByRotatePoint(valid, centre, angle);
            }
            const QRect changed = difference(white, drawn);
            if (qEnvironmentVariableIsSet("SWEEP_PICTURES")) {
                QImage marked = drawn;
                QPainter p(&marked);
                p.setPen(Qt::red);
                p.drawRect(m_user->viewRect(valid));
                p.end();
                marked.save(QStringLiteral("%1/%2_%3.png").arg(qEnvironmentVariable("SWEEP_PICTURES")).arg(row.id).arg(z ? 200 : 100));
            }
            const int slack = z ? 6 : 3;
            const QRect allowed = m_user->viewRect(valid).adjusted(-slack, -slack, slack, slack);
            if (changed.isNull())
                problem = QStringLiteral("draws nothing at %1 %").arg(z ? 200 : 100);
            else if (!allowed.contains(changed))
                problem = QStringLiteral("at %1 % it draws %2 outside its rectangle %3")
                              .arg(z ? 200 : 100)
                              .arg(rectText(changed), rectText(allowed));
        }
        m_user->zoom(100);
    }
    verdict(row, Create, problem);
}

void tst_Sweep::pages()
{
    SWEEP_ROW(Pages);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = checkPages(*m_user, row, made);
    verdict(row, Pages, problem);
}

void tst_Sweep::pageEdits()
{
    SWEEP_ROW(PageEdits);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = editPages(*m_user, row, made);
    verdict(row, PageEdits, problem);
}

void tst_Sweep::move()
{
    SWEEP_ROW(Move);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = dragStep(*m_user, made, DragKind::Move);
    verdict(row, Move, problem);
}

void tst_Sweep::resize()
{
    SWEEP_ROW(Resize);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = dragStep(*m_user, made, DragKind::Resize);
    verdict(row, Resize, problem);
}

void tst_Sweep::turn()
{
    SWEEP_ROW(Turn);
    const Made made = freshObject(row);
    QString problem = made.problem;
    auto* g = dynamic_cast<CGeometryObject*>(made.object);
    if (problem.isEmpty() && !(g && g->IsCanBeRotated()))
        QSKIP("the object cannot be turned");
    if (problem.isEmpty())
        problem = dragStep(*m_user, made, DragKind::Turn);
    verdict(row, Turn, problem);
}

void tst_Sweep::group()
{
    SWEEP_ROW(Group);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = groupStep(*m_user, made);
    verdict(row, Group, problem);
}

void tst_Sweep::copyPaste()
{
    SWEEP_ROW(CopyPaste);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = clipboardStep(*m_user, made, false);
    verdict(row, CopyPaste, problem);
}

void tst_Sweep::cutPaste()
{
    SWEEP_ROW(CutPaste);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = clipboardStep(*m_user, made, true);
    verdict(row, CutPaste, problem);
}

void tst_Sweep::deleteUndo()
{
    SWEEP_ROW(DeleteUndo);
    const Made made = freshObject(row);
    QString problem = made.problem;
    if (problem.isEmpty())
        problem = deleteStep(*m_user, made);
    verdict(row, DeleteUndo, problem);
}

void tst_Sweep::files()
{
    SWEEP_ROW(Files);
    const Made made = freshObject(row);
    QString problem = made.problem;
    // Drawing an object keeps what it saves: a record that changes when it
    // is first painted makes a later untouched OK a step and a new file.
    if (problem.isEmpty()) {
        const QByteArray before = m_user->saved();
        m_user->snapshot();
        if (m_user->saved() != before)
            problem = QStringLiteral("drawing it changed its saved bytes");
    }
    if (problem.isEmpty())
        problem = filesStep(*m_user);
    verdict(row, Files, problem);
}

namespace {

// One document per family holding an object of every id the family can make
// as the user makes it, for the fuzz targets' seeds: the document in both
// flavours for the load-file target (its first byte picks the flavour), and
// the floating objects (or the text, where the objects stand in it) copied
// for the clipboard target.
int writeSeeds(const QString& loadDir, const QString& clipboardDir)
{
    if (!CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")) || !CDXConfig::initConfig())
        return 1;
    DravixQtCore().LoadNeedFonts();
    SweepUser user;
    const QVector<int> bar = deriveBarIds(user);
    for (const QString& family : families()) {
        user.newDocument();
        // A line of text, so that the whole text can be selected and copied.
        for (QChar c : QString::fromUtf8("例题："))
            user.root()->OnChar(c);
        int made = 0;
        for (const Row& row : rowsOf(family, bar)) {
            if (row.isExcluded(Create) || row.leaves)
                continue;
            if (makeObject(user, row).object)
                ++made;
            user.escape();
            // A seed a fuzzer can still work through quickly.
            if (user.saved().size() > 48 * 1024)
                break;
        }
        if (made == 0)
            continue; // a family whose ids nothing makes
        for (const bool nlf : {false, true}) {
            g_bNlfFileFlag = nlf;
            const QByteArray flavour(1, nlf ? 1 : 0);
            const QByteArray saved = user.saved();
            // The floating objects by a rubber band over the whole view; the
            // text (with what stands in it) when there are none.
            user.root()->DrawobjectRectSelect();
            user.drag(QPoint(1, 1), QPoint(user.view()->width() - 2, user.view()->height() - 2));
            bool copied = user.root()->m_pFocusDrawObject && user.root()->OnCopy();
            if (!copied) {
                user.escape();
                user.root()->OnSelectAll();
                copied = user.root()->OnCopy();
            }
            const QByteArray copy = copied ? QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("__cfDravix"))
                                           : QByteArray();
            user.escape();
            const QString name = QStringLiteral("sweep_%1.%2").arg(family, nlf ? QStringLiteral("nlf") : QStringLiteral("dvx"));
            QFile load(QDir(loadDir).filePath(name)), clip(QDir(clipboardDir).filePath(name));
            std::fprintf(stderr, "%s: %d objects, %d bytes saved, %d copied\n", qPrintable(name), made, int(saved.size()),
                         int(copy.size()));
            if (saved.isEmpty() || copy.isEmpty() || !load.open(QIODevice::WriteOnly) || load.write(flavour + saved) < 1
                || !clip.open(QIODevice::WriteOnly) || clip.write(flavour + copy) < 1)
                return 1;
        }
        g_bNlfFileFlag = false;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // "-family name" picks the rows; QtTest gets the other arguments.
    QVector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "-family") == 0 && i + 1 < argc) {
            g_family = QString::fromLatin1(argv[++i]);
            continue;
        }
        args << argv[i];
    }
    int n = args.size();
    args << nullptr;
    QApplication app(n, args.data());
    if (n == 4 && qstrcmp(args[1], "--write-seeds") == 0)
        return writeSeeds(QString::fromLocal8Bit(args[2]), QString::fromLocal8Bit(args[3]));
    tst_Sweep test;
    return QTest::qExec(&test, n, args.data());
}

#include "tst_sweep.moc"
