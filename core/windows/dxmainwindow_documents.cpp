// The main window's file, printing, presentation, view and application
// commands, and the exchange of a whole document with a host.
#include "windows/dxmainwindow.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/filetag.h"
#include "layout/typesetarea.h"
#include "windows/dockhide.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxeditortab.h"
#include "windows/dxmenubar.h"
#include "windows/hostexchange.h"
#include "windows/toolbar.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>

namespace {

const int kToolBarIds[] = {9027, 9028, 9029, 9272};

QString fileNamePart(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace

// --- new, open, close, save ------------------------------------------------------------

void CDXMainWindow::newDocument()
{
    m_pEditorTab->newItem(QString(), true);
}

void CDXMainWindow::openDocument() { openWithDialog("Typesetareadra_Command_FileMenuOpen"); }
void CDXMainWindow::openDocumentMode() { openWithDialog("Typesetareadra_Command_FileMenuopenDocumentMode"); }
void CDXMainWindow::openRTFDocument() { openWithDialog("Typesetareadra_Command_FileMenuopenDocumentRTF"); }

void CDXMainWindow::openWithDialog(const char* filterKey)
{
    const QString path = CDXCommandDialogs::Instance()->GetOpenFileName(this, QStringLiteral("OPEN_Title"),
                                                                        QLatin1String(filterKey));
    if (!path.isEmpty())
        openPath(path, true);
}

void CDXMainWindow::openRecentFile()
{
    auto* action = qobject_cast<CDXAction*>(sender());
    // 9009 only says that there are no recent files.
    if (!action || action->getId() == 9009)
        return;
    const QString path = action->data().toString();
    if (!path.isEmpty())
        openPath(path, true);
}

void CDXMainWindow::pubOpenFile(QString path)
{
    if (!path.isEmpty())
        openPath(path, false);
}

void CDXMainWindow::openPath(const QString& path, bool recordRecent)
{
    CDXDraTypesetArea* current = currentRoot();
    // An untouched document makes room for the file; a modified one stays.
    QWidget* untouched = current && !current->IsModified() ? m_pEditorTab->currentWidget() : nullptr;
    m_pEditorTab->newItem(fileNamePart(path), false);
    QString file = path;
    CDXDraTypesetArea* root = currentRoot();
    if (!root || !root->Load(file)) {
        // The root has said why; the documents stay as they were.
        m_pEditorTab->removeCurrentPage();
        if (untouched)
            m_pEditorTab->setCurrentWidget(untouched);
        return;
    }
    if (untouched) {
        QWidget* opened = m_pEditorTab->currentWidget();
        m_pEditorTab->setCurrentWidget(untouched);
        m_pEditorTab->removeCurrentPage();
        m_pEditorTab->setCurrentWidget(opened);
    }
    root->OnIdle();
    if (recordRecent)
        recordRecentFile(path);
}

void CDXMainWindow::recordRecentFile(const QString& path)
{
    if (m_pMenuBar)
        m_pMenuBar->dyanAddRecentFileMenuAction(path);
}

void CDXMainWindow::closeDocument()
{
    m_pEditorTab->closeDoc();
}

void CDXMainWindow::saveDocument()
{
    saveCurrentDocument();
}

QString CDXMainWindow::askSavePath(const QString& captionKey)
{
    CDXDraTypesetArea* root = currentRoot();
    const QString filterKey = QStringLiteral("Typesetareadra_Command_FileMenuSave");
    // A document with a file opens the dialog on it, in its flavour; a new
    // one on the untitled name.
    const QString current = root ? root->m_strPathName : QString();
    const QString proposed = current.isEmpty() ? CDXConfig::getTextResource(QStringLiteral("SAVE_DefaultName")) : current;
    QString filter = DXFilterOfPath(CDXConfig::getTextResource(filterKey), current);
    const QString path = CDXCommandDialogs::Instance()->GetSaveFileName(captionKey, filterKey, proposed, &filter);
    return DXSavePathForFilter(path, filter);
}

bool CDXMainWindow::saveCurrentDocument()
{
    CDXDraTypesetArea* root = currentRoot();
    if (!root)
        return false;
    QString path = root->m_strPathName;
    const bool chosen = path.isEmpty();
    if (chosen) {
        path = askSavePath(QStringLiteral("SAVE_Title"));
        if (path.isEmpty())
            return false;
    }
    if (!root->Save(path))
        return false;
    m_pEditorTab->setTabText(m_pEditorTab->currentIndex(), fileNamePart(path));
    if (chosen)
        recordRecentFile(path);
    return true;
}

void CDXMainWindow::saveAsDocument()
{
    CDXDraTypesetArea* root = currentRoot();
    if (!root)
        return;
    QString path = askSavePath(QStringLiteral("SAVEAS_Title"));
    if (path.isEmpty())
        return;
    if (!root->Save(path))
        return;
    // The document is now that file, and its tab says so.
    m_pEditorTab->setTabText(m_pEditorTab->currentIndex(), fileNamePart(path));
    recordRecentFile(path);
}

void CDXMainWindow::exitExe()
{
    if (closeAllDocuments())
        QApplication::closeAllWindows();
}

// --- printing ---------------------------------------------------------------------------

void CDXMainWindow::OnFilePrintPreview()
{
    if (!currentRoot())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, qOverload<QPrinter*>(&CDXMainWindow::printDocument));
    // The size of the screen's free area first: where nothing maximises the
    // dialog (no window manager), its own size hint is a strip of tool
    // buttons with no room for a page.
    if (const QScreen* screen = window()->windowHandle() ? window()->windowHandle()->screen() : QGuiApplication::primaryScreen())
        preview.setGeometry(screen->availableGeometry());
    preview.showMaximized();
    preview.exec();
    RootCall(DXRootCall::OnFilePrintPreview);
}

void CDXMainWindow::printDocument(QPrinter* printer)
{
    CDXDraTypesetArea* root = currentRoot();
    CDXTypesetArea* text = root ? root->GetRootTextArea() : nullptr;
    if (!printer || !text)
        return;
    const int pages = int(root->GetPageCount());
    // The user's range, within the document; all pages when none was set.
    int from = printer->fromPage();
    int to = printer->toPage();
    if (from <= 0 && to <= 0) {
        from = 1;
        to = pages;
    }
    from = qBound(1, from, pages);
    to = qBound(from, to, pages);

    QProgressDialog progress(tr("Preparing font samples..."), tr("&Cancel"), from - 1, to, this);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setWindowTitle(tr("Font Sampler"));

    QPainter painter;
    if (!painter.begin(printer))
        return;
    const double keptZoom = root->m_dZoom;
    const qint32 keptLeftGap = root->m_nPageLeftGap;
    const qint32 keptGap = root->m_nPageGap;
    const qint64 keptScrollX = root->m_nScrollX;
    const qint64 keptScrollY = root->m_nScrollY;
    // One page fills the printer's page: the factor comes from the page at
    // zoom 1, whatever the view shows.
    root->m_dZoom = 1.0;
    const double pageWidth = std::max<long>(1, root->MMToPixel(long(root->m_nPageWidth)));
    const double pageHeight = std::max<long>(1, root->MMToPixel(long(root->m_nPageHeight)));
    const QRect viewport = painter.viewport();
    root->m_dZoom = std::min(viewport.width() / pageWidth, viewport.height() / pageHeight);
    root->m_nPageLeftGap = 0;
    root->m_nPageGap = 0;
    root->m_nScrollX = root->m_nScrollY = 0;
    const long printedPageHeight = root->MMToPixel(long(root->m_nPageHeight));

    for (int i = from; i <= to; ++i) {
        if (i > from)
            printer->newPage();
        QCoreApplication::processEvents();
        if (progress.wasCanceled())
            break;
        progress.setValue(i);
        root->m_nDisplayPage = i - 1;
        // The page's offset is the root's scroll as well: what draws in the
        // root's device coordinates (header and footer boxes) puts the
        // painter back to the scroll and lands on the printed page too.
        root->m_nScrollY = qint64(printedPageHeight) * (i - 1);
        painter.save();
        painter.translate(0, -double(root->m_nScrollY));
        text->DrawNormal(painter, nullptr);
        painter.restore();
    }

    root->m_dZoom = keptZoom;
    root->m_nPageLeftGap = keptLeftGap;
    root->m_nPageGap = keptGap;
    root->m_nScrollX = keptScrollX;
    root->m_nScrollY = keptScrollY;
    root->m_nDisplayPage = -1;
    painter.end();
}

void CDXMainWindow::OnFilePageSetup() { RootCall(DXRootCall::OnPageSetup); }

// --- view and presentation ---------------------------------------------------------------

void CDXMainWindow::OnViewFullScreen()
{
    // The window that holds the editor goes full screen, not only its part.
    QWidget* shown = window();
    const bool leaving = shown->isFullScreen();
    if (leaving)
        shown->showMaximized();
    else
        shown->showFullScreen();
    for (int id : kToolBarIds) {
        if (CDXAction* action = CDXConfig::getAction(id))
            action->setChecked(leaving);
        CToolBar::ShowOrHideToolBar(id, leaving);
    }
    if (CDXAction* full = CDXConfig::getAction(9025))
        full->setChecked(!leaving);
    if (m_pDockHide)
        m_pDockHide->ChangeDockSizeBool(leaving ? 2 : 1);
}

void CDXMainWindow::OnSlideSwitchPage() { RootCall(DXRootCall::SlideSwitchPage); }

void CDXMainWindow::OnSlideRun()
{
    CDXDraTypesetArea* source = currentRoot();
    if (!source || !CDXCommandDialogs::IsAvailable(CDXCommandDialogs::SlideShow))
        return;
    // The show runs on a copy made in memory: no file is written, and the
    // document keeps its path and its modified flag.
    QByteArray bytes;
    {
        const CDXNativeFlavour flavour;
        const bool modified = source->IsModified();
        QBuffer out(&bytes);
        const bool saved = source->SaveFile(&out);
        source->SetModifiedFlag(modified);
        if (!saved)
            return;
    }
    // The show hides the rulers; they come back as the user had them.
    const bool horzRuler = CDXDraTypesetArea::m_bShowHorzRuler;
    const bool vertRuler = CDXDraTypesetArea::m_bShowVertRuler;
    m_pEditorTab->newItem(QStringLiteral("SlideTem.dvx"), false);
    CDXDraTypesetArea* copy = currentRoot();
    bool loaded = false;
    {
        const CDXNativeFlavour flavour;
        QBuffer in(&bytes);
        loaded = copy && copy->LoadFile(&in);
    }
    // The show borrows the copy; its tab's view frees it with the tab.
    if (loaded)
        CDXCommandDialogs::Instance()->RunSlideShow(copy);
    CDXDraTypesetArea::m_bShowHorzRuler = horzRuler;
    CDXDraTypesetArea::m_bShowVertRuler = vertRuler;
    m_pEditorTab->removeCurrentPage();
}

// --- help, about, physics ------------------------------------------------------------------

void CDXMainWindow::HelpRun()
{
    // Beside the program, never from wherever the working directory is.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/dialog/66688.chm");
    if (!QFileInfo::exists(path)) {
        CDXCommandDialogs::Instance()->Message(QStringLiteral("CDXMainWindowHelpMissing"), QMessageBox::Warning);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CDXMainWindow::aboutDialog()
{
    showDialog(CDXCommandDialogs::About);
}

void CDXMainWindow::phicsWorldStart() { RootCall(DXRootCall::phicsWorldStart); }
void CDXMainWindow::phicsWorldEnd() { RootCall(DXRootCall::phicsWorldEnd); }
void CDXMainWindow::phicsWorldArtilleryFire() { RootCall(DXRootCall::phicsWorldArtilleryFire); }

// --- host exchange -------------------------------------------------------------------------

bool CDXMainWindow::LoadDravix(const QString& dataBase64Info)
{
    QWidget* previous = m_pEditorTab->currentWidget();
    m_pEditorTab->newItem(QStringLiteral("webdata"), false);
    QWidget* loaded = m_pEditorTab->currentWidget();
    CDXDraTypesetArea* root = currentRoot();
    const bool ok = DXLoadExchange(root, dataBase64Info);
    if (!ok) {
        // What could not be read takes no tab and closes none.
        m_pEditorTab->removeCurrentPage();
        if (previous)
            m_pEditorTab->setCurrentWidget(previous);
        return false;
    }
    // The document shown before goes the way a close goes, with the save
    // question.
    if (previous) {
        m_pEditorTab->setCurrentWidget(previous);
        m_pEditorTab->closeDoc();
        m_pEditorTab->setCurrentWidget(loaded);
    }
    root->m_bRedraw = true;
    if (root->m_pDocument)
        root->m_pDocument->update();
    root->OnIdle();
    return true;
}

bool CDXMainWindow::SaveDravix(QString& dataBase64Info, QString& picBase64Info, int& picFirstLineY,
                               int& picFirstLineBaseYPos, int& picFirstLineHeight)
{
    dataBase64Info.clear();
    picBase64Info.clear();
    picFirstLineY = picFirstLineBaseYPos = picFirstLineHeight = 0;
    CDXDraTypesetArea* root = currentRoot();
    return root && DXSaveExchange(root, dataBase64Info, picBase64Info);
}
