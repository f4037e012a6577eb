// The editor program's session as scripts/editor_session.sh runs it on a
// display, here without one: a document file named on the command line, Chinese
// typed through the input method, a text frame drawn from its menu command,
// the document handed out again and opened in a new window; a file with
// floating objects named on the command line as 文件→打开 opens it. With
// DRAVIX_SESSION_SHOTS set to a folder each step leaves a picture there;
// DRAVIX_SESSION_LESSON names a file that gets a copy of the lesson.
#include "hvoeditorhost.h"

#include "../../common/testfonts.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "resources/coreresources.h"
#include "windows/dravixqtcore.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxeditortab.h"
#include "windows/dxmainwindow.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <QtGui/QInputMethodEvent>
#include <QtTest>

class tst_EditorSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void session();
    void rulersStandBesideTheText();
    void commandLineFileOpensAsOpenCommand();

private:
    void shot(QWidget* window, const QString& name);
    int m_step = 0;
};

void tst_EditorSession::initTestCase()
{
    DravixInitCoreResources();
    QVERIFY(!TestFonts::cjk().isEmpty());
    // The lesson's paragraph style takes its name from the texts.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// Dark pixels of the view inside an object's place on the screen.
static int inkIn(CDXDocument* view, CDrawObject* object)
{
    QApplication::processEvents();
    CDXDraTypesetArea* root = view->GetTypesetArea();
    const QRect place = root->LogicCoordToDeviceCoord(object->GetRect())
                            .translated(-int(root->m_nScrollX), -int(root->m_nScrollY));
    const QImage picture = view->grab().toImage();
    int ink = 0;
    for (int y = place.top() + 2; y < place.bottom() - 1; ++y)
        for (int x = place.left() + 2; x < place.right() - 1; ++x)
            if (picture.rect().contains(x, y) && qGray(picture.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

// Where the page's left edge and its top stand on the view: right of the
// vertical ruler and below the horizontal one when they show.
static QPoint pageCorner(CDXDraTypesetArea* root)
{
    return root->LogicCoordToDeviceCoord(QPoint(-root->m_nLeftMargin, 0))
           - QPoint(int(root->m_nScrollX), int(root->m_nScrollY) + root->m_nPageGap);
}

// Closes every modal window that shows while it runs (a dialog's Cancel,
// the end of the slide show), counting them.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!modal && top->isVisible() && top->isModal())
                    modal = top;
            if (modal) {
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
                ++m_nClosed;
            }
        });
        m_timer.start(50);
    }
    int m_nClosed = 0;

private:
    QTimer m_timer;
};

void tst_EditorSession::shot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("DRAVIX_SESSION_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder).arg(++m_step, 2, 10, QLatin1Char('0')).arg(name));
}

void tst_EditorSession::session()
{
    QTemporaryDir folder;
    const QString oldFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    DravixQtCore core;
    core.LoadNeedFonts();

    // A lesson saved as the platform keeps documents.
    QString path = folder.filePath("lesson.nlf");
    {
        CDXDraTypesetArea lesson(nullptr);
        lesson.NewFile();
        lesson.CalcLayout();
        for (QChar c : QString::fromUtf8("第一课："))
            lesson.OnChar(c);
        QVERIFY(lesson.Save(path));
    }
    // scripts/editor_session.sh starts its session from the same lesson.
    const QString keep = qEnvironmentVariable("DRAVIX_SESSION_LESSON");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QVERIFY(QFile::copy(path, keep));
    }
    QString saved;
    {
        HvoEditorHost host(&core);
        host.resize(1600, 1000);
        host.openFile(path);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* window = CDXConfig::getMainWindow();
        QVERIFY(window && window->parentWidget() == &host);
        QCOMPARE(window->geometry(), host.rect());
        // The tab is the file's, the document is the file: one tab, its path.
        QCOMPARE(window->editorTab()->count(), 1);
        QCOMPARE(window->editorTab()->tabText(0), QStringLiteral("lesson.nlf"));
        QCOMPARE(window->currentRoot()->m_strPathName, path);
        shot(&host, "opened");

        // Chinese through the input method, at the end of the text.
        CDXDraTypesetArea* root = window->currentRoot();
        CDXTypesetArea* text = root->GetRootTextArea();
        text->m_nCaretPos = text->GetTextLength() - 1;
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("数学课本"));
        QApplication::sendEvent(window, &commit);
        QVERIFY2(text->m_strText.startsWith(QString::fromUtf8("第一课：数学课本")), qPrintable(text->m_strText));
        shot(&host, "typed");

        // A text frame from its menu command, dragged on the page.
        CDXConfig::getAction(9049)->trigger();
        QVERIFY(root->m_pInsertDrawObject);
        CDXDocument* view = window->currentDocument();
        const QPoint from(view->width() / 2, view->height() / 2), to = from + QPoint(240, 120);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        const QVector<CDrawObject*>& front = *root->GetObjectList(0x40);
        QVERIFY2(front.size() == 1 && front.first()->GetClass() == 989, "the frame is on the page");
        shot(&host, "frame");
        // The caret went into the frame: the next words are its text.
        QInputMethodEvent inFrame;
        inFrame.setCommitString(QString::fromUtf8("课文"));
        QApplication::sendEvent(window, &inFrame);
        QVERIFY(root->m_pCurTypesetArea != text);
        QCOMPARE(root->m_pCurTypesetArea->m_strText.left(2), QString::fromUtf8("课文"));
        QVERIFY2(inkIn(view, front.first()) > 20, "the frame's words show inside the frame");

        QString picture;
        QVERIFY(host.save(saved, picture));
        QVERIFY(!picture.isEmpty());
        host.resize(800, 600);
        QCOMPARE(window->size(), QSize(800, 600));
        shot(&host, "small");
    }
    QVERIFY2(!CDXConfig::getMainWindow(), "the host closes the window it holds");

    // The saved document opens again with its text and its frame.
    HvoEditorHost again(&core);
    again.resize(1600, 1000);
    again.open(saved);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    CDXDraTypesetArea* root = CDXConfig::getMainWindow()->currentRoot();
    QVERIFY(root->GetRootTextArea()->m_strText.contains(QString::fromUtf8("数学课本")));
    bool frame = false;
    for (CDrawObject* object : *root->GetObjectList(0x40))
        frame = frame || object->GetClass() == 989;
    QVERIFY2(frame, "the text frame came back");
    CDXDocument* view = CDXConfig::getMainWindow()->currentDocument();
    for (CDrawObject* object : *root->GetObjectList(0x40))
        QVERIFY2(inkIn(view, object) > 20, "the frame's words show inside the frame");
    shot(&again, "reopened");
    again.close();
    QDir::setCurrent(oldFolder);
}

// The rulers are the process's: shown from the view menu they stand beside
// the text of every tab, and nothing but their commands shows or hides them
// (finding, the print preview and the slide show leave them as they were).
void tst_EditorSession::rulersStandBesideTheText()
{
    DravixQtCore core;
    core.LoadNeedFonts();
    HvoEditorHost host(&core);
    host.resize(1600, 1000);
    host.open(QString());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    CDXMainWindow* window = CDXConfig::getMainWindow();
    QVERIFY(window);
    CDXDraTypesetArea* first = window->currentRoot();
    QVERIFY(!CDXDraTypesetArea::m_bShowVertRuler && !CDXDraTypesetArea::m_bShowHorzRuler);
    QCOMPARE(pageCorner(first), QPoint(0, 0));
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("表格测试"));
    QApplication::sendEvent(window, &commit);

    // A second tab; there both rulers are switched on from the view menu.
    CDXConfig::getAction(9000)->trigger();
    QTRY_COMPARE(window->editorTab()->count(), 2);
    CDXDraTypesetArea* second = window->currentRoot();
    QVERIFY(second != first);
    CDXConfig::getAction(9024)->trigger();
    CDXConfig::getAction(9023)->trigger();
    QVERIFY(CDXDraTypesetArea::m_bShowVertRuler && CDXDraTypesetArea::m_bShowHorzRuler);
    const QPoint beside(second->GetVertRulerWidth(), second->GetHorzRulerHeight());
    QCOMPARE(pageCorner(second), beside);
    // The first tab, shown again, has its page beside the rulers too, and
    // its words where the ruler leaves them.
    window->editorTab()->setCurrentIndex(0);
    QTRY_COMPARE(window->currentRoot(), first);
    QCOMPARE(pageCorner(first), beside);
    const long textRight = first->LogicXCoordToDeviceCoord(first->m_nPageWidth - first->m_nLeftMargin - first->m_nRightMargin)
                           - first->m_nScrollX;
    CDXDocument* view = window->currentDocument();
    QVERIFY2(textRight <= view->width(), qPrintable(QStringLiteral("the text reaches %1 of %2").arg(textRight).arg(view->width())));
    shot(&host, "rulers");

    // Off again from the view menu; then find, the print preview and the
    // slide show, each closed: the rulers stay off.
    CDXConfig::getAction(9024)->trigger();
    CDXConfig::getAction(9023)->trigger();
    QVERIFY(!CDXDraTypesetArea::m_bShowVertRuler && !CDXDraTypesetArea::m_bShowHorzRuler);
    QCOMPARE(pageCorner(first), QPoint(0, 0));
    for (int id : {9019, 9007, 9099}) {
        ModalCloser closer;
        CDXConfig::getAction(id)->trigger();
        QVERIFY2(closer.m_nClosed > 0, qPrintable(QStringLiteral("command %1 showed its window").arg(id)));
        QVERIFY2(!CDXDraTypesetArea::m_bShowVertRuler && !CDXDraTypesetArea::m_bShowHorzRuler,
                 qPrintable(QStringLiteral("the rulers switched on after command %1").arg(id)));
    }
    QCOMPARE(window->editorTab()->count(), 2);
    window->editorTab()->setCurrentIndex(0);
    QTRY_COMPARE(window->currentRoot(), first);
    QCOMPARE(pageCorner(first), QPoint(0, 0));
    host.close();
}

namespace {

// 文件→打开's dialog, answering one file.
struct OpenFileDialog : CDXCommandDialogs
{
    QString path;
    QString GetOpenFileName(QWidget*, const QString&, const QString&) override { return path; }
};

// Where the floating objects of the open document stand: their lines and
// their places on the page.
QStringList floatingPlaces(CDXDraTypesetArea* root)
{
    QStringList places;
    for (CDrawObject* object : *root->GetObjectList(0x40)) {
        const QRect r = object->GetRect();
        places << QStringLiteral("line %1 at %2,%3").arg(object->m_nAnchorLine).arg(r.x()).arg(r.y());
    }
    return places;
}

} // namespace

// The window lays a document out again for each size its page takes while
// it first shows; a file read before that lost its floating objects' lines.
void tst_EditorSession::commandLineFileOpensAsOpenCommand()
{
    QTemporaryDir folder;
    DravixQtCore core;
    core.LoadNeedFonts();
    QString path = folder.filePath("floating.nlf");
    {
        CDXDraTypesetArea lesson(nullptr);
        lesson.NewFile();
        lesson.CalcLayout();
        for (int paragraph = 0; paragraph < 12; ++paragraph) {
            for (QChar c : QString::fromUtf8("第一课：数学课本"))
                lesson.OnChar(c);
            lesson.OnChar(QChar(13));
        }
        auto* body = dynamic_cast<CDXParaTypesetArea*>(lesson.GetRootTextArea());
        QVERIFY(body);
        QVERIFY(body->InsertGeometryObject(100, 0x40, 0, QRect(3000, 9000, 2000, 1500), nullptr));
        QVERIFY(body->InsertGeometryObject(100, 0x40, 0, QRect(6000, 14000, 2000, 1500), nullptr));
        QCOMPARE(lesson.GetObjectList(0x40)->at(0)->m_nAnchorLine, 9);
        QCOMPARE(lesson.GetObjectList(0x40)->at(1)->m_nAnchorLine, 12);
        QVERIFY(lesson.Save(path));
    }

    // 文件→打开 in the window on the screen.
    QStringList opened;
    {
        HvoEditorHost host(&core);
        host.resize(1600, 1000);
        host.open(QString());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        CDXCommandDialogs* previous = CDXCommandDialogs::Instance();
        OpenFileDialog dialog;
        dialog.path = path;
        CDXCommandDialogs::Install(&dialog);
        CDXConfig::getAction(9001)->trigger();
        CDXCommandDialogs::Install(previous);
        CDXDraTypesetArea* root = CDXConfig::getMainWindow()->currentRoot();
        QCOMPARE(root->m_strPathName, path);
        QTest::qWait(50);
        opened = floatingPlaces(root);
        QCOMPARE(opened.size(), 2);
        QVERIFY2(opened.at(0).startsWith(QLatin1String("line 9 ")) && opened.at(1).startsWith(QLatin1String("line 12 ")),
                 qPrintable(opened.join(QLatin1String("; "))));
    }

    // The same file named on the command line: the program opens it before
    // it shows its window.
    HvoEditorHost host(&core);
    host.resize(1600, 1000);
    host.openFile(path);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_COMPARE(CDXConfig::getMainWindow()->currentRoot()->m_strPathName, path);
    CDXDraTypesetArea* root = CDXConfig::getMainWindow()->currentRoot();
    QTest::qWait(50);
    QCOMPARE(CDXConfig::getMainWindow()->editorTab()->count(), 1);
    QCOMPARE(floatingPlaces(root), opened);

    // 文件→保存 writes them where they stand.
    CDXConfig::getAction(9005)->trigger();
    CDXDraTypesetArea saved(nullptr);
    QVERIFY(saved.Load(path));
    QCOMPARE(saved.GetObjectList(0x40)->size(), 2);
    QCOMPARE(saved.GetObjectList(0x40)->at(0)->m_nAnchorLine, 9);
    QCOMPARE(saved.GetObjectList(0x40)->at(1)->m_nAnchorLine, 12);
    host.close();
}

QTEST_MAIN(tst_EditorSession)
#include "tst_editorsession.moc"
