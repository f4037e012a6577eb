#include "hvosimpleform.h"

#include "hvoaboutdialog.h"
#include "hvobottombar.h"
#include "hvodataconfig.h"
#include "hvoeditorcore.h"
#include "hvofloattoolbar.h"
#include "hvomessagebox.h"
#include "hvonativewindowstyle.h"
#include "hvopopuptoolbar.h"
#include "hvoqnjyhelper.h"
#include "hvoshelllog.h"
#include "hvoshellstyle.h"
#include "hvosubjecttoolbar.h"
#include "hvotitlebar.h"
#include "hvotoolbarmanager.h"
#include "hvowebstartpath.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>

bool bFloatVisible = false;

namespace {

const char kPushQuestion[] = "使用了新的内容，是否保存当前内容";
const char kCloseQuestion[] = "是否保存当前内容";
const char kSaveFailed[] = "保存信息失败";

// How often held content looks whether the dialog in the way has closed.
const int kHeldRetryMs = 100;

// Set on each pop-up bar: whether a press on it closes the pop-up bars.
const char kPressClosesPopBars[] = "hvoPressClosesPopBars";

} // namespace

HvoSimpleForm::HvoSimpleForm(HvoEditorCore *core, HvoToolBarManager *manager, HvoQNJYHelper *platform,
                             QWidget *parent)
    : QWidget(parent),
      m_pCore(core),
      m_pManager(manager),
      m_pPlatform(platform),
      m_headForm(new HvoSimpleHeadForm),
      m_tailForm(new HvoSimpleTailForm),
      m_fixedToolBar(new HvoSimpleFixedToolBarForm(manager)),
      m_sizeBase(800, 600),
      m_layout(new QGridLayout),
      m_pWebStart(new HvoWebStartPath(this)),
      m_colorBack(Qt::white),
      m_colorBorder(194, 194, 194),
      m_strFontFamily(QApplication::font().family()),
      m_pHeldTimer(new QTimer(this)),
      m_pEscape(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    setProperty("topwin", true);
    m_pEscape->setContext(Qt::WindowShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &HvoSimpleForm::CloseVisiblePopBars);
    m_pHeldTimer->setInterval(kHeldRetryMs);
    connect(m_pHeldTimer, &QTimer::timeout, this, &HvoSimpleForm::OpenHeldContent);

    QObject *facade = m_pCore ? m_pCore->SignalObject() : nullptr;
    if (m_pCore)
        m_pCore->LoadNeedFonts();

    connect(qApp, SIGNAL(focusChanged(QWidget*,QWidget*)), this, SLOT(OnAppFocusChanged(QWidget*,QWidget*)));
    connect(m_headForm, SIGNAL(closeHead()), this, SLOT(CloseHead_Event()));
    connect(m_headForm, SIGNAL(minHead()), this, SLOT(MinHead_Event()));
    connect(m_headForm, SIGNAL(maxHead()), this, SLOT(MaxHead_Event()));
    connect(m_headForm, SIGNAL(moveFrame(QPoint)), this, SLOT(OnMoveFrameByHead(QPoint)));
    connect(m_tailForm, SIGNAL(save()), this, SLOT(OnTailSave()));
    connect(m_tailForm, SIGNAL(dropAndQuit()), this, SLOT(OnTailDropAndQuit()));
    connect(m_fixedToolBar, SIGNAL(showMoreTB()), this, SLOT(OnShowMoreTB()));
    connect(m_fixedToolBar, SIGNAL(closeMoreTB()), this, SLOT(OnCloseMoreTB()));
    connect(m_fixedToolBar, SIGNAL(showPopTB(QString)), this, SLOT(OnShowPopTB(QString)));
    connect(m_fixedToolBar, SIGNAL(showPopTBInPos(QPoint,QString)), this, SLOT(OnShowPopTBInPos(QPoint,QString)));
    connect(m_fixedToolBar, SIGNAL(closePopTB()), this, SLOT(onClosePopTBWhenOtherBtn()));
    if (facade) {
        connect(this, SIGNAL(testDravixQtCoreSIG(QString)), facade, SLOT(testSLOT(QString)));
        connect(this, SIGNAL(DeriveBarForceUpdateSignal()), facade, SLOT(DeriveBarForceUpdateSlot()));
        connect(facade, SIGNAL(testSIG(QString)), this, SLOT(TestDravixQtCoreSLOT(QString)));
    }
    if (m_pManager)
        connect(m_pManager, SIGNAL(tbFuncProxy(QString)), this, SLOT(OnFuncByTBManager(QString)));
    if (facade) {
        connect(facade, SIGNAL(updateMenuStateByTypeset(bool,ushort,int)), m_fixedToolBar,
                SLOT(MenuStateByTypesetUpdate(bool,ushort,int)));
        connect(facade, SIGNAL(updateMenuStrStateByTypeset(QString,ushort,int)), m_fixedToolBar,
                SLOT(MenuStrStateByTypesetUpdate(QString,ushort,int)));
    }

    m_pFloatToolBar = new HvoSimpleFloatToolBarSimple(manager);
    connect(m_pFloatToolBar, SIGNAL(aboutApp()), this, SLOT(OnAboutAPP()));
    connect(m_pFloatToolBar, SIGNAL(toolFunc(QString)), this, SLOT(OnDrawConent(QString)));
    if (facade) {
        connect(facade, SIGNAL(updateMenuStateByTypeset(bool,ushort,int)), m_pFloatToolBar,
                SLOT(MenuStateByTypesetUpdate(bool,ushort,int)));
        connect(facade, SIGNAL(updateDeriveBarByTypeset(ushort*,int,QVector<ushort>)), m_pFloatToolBar,
                SLOT(DeriveBarByTypesetUpdate(ushort*,int,QVector<ushort>)));
    }

    m_mapPopToolBar.clear();

    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        connect(screens.first(), &QScreen::logicalDotsPerInchChanged, this,
                &HvoSimpleForm::MWlogicalDotsPerInchChanged);
        connect(screens.first(), &QScreen::availableGeometryChanged, this,
                &HvoSimpleForm::MWavailableGeometryChanged);
    }

    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_headForm, 0, 0, 1, 2);
    m_layout->addWidget(m_fixedToolBar, 1, 0, 1, 2);
    m_pEditForm = m_pCore ? m_pCore->GetDravixFrom() : nullptr;
    if (m_pEditForm) {
        m_layout->addWidget(m_pEditForm, 2, 0);
    } else {
        // No editor: the area stays empty but keeps its place.
        m_layout->setRowStretch(2, 1);
    }
    m_layout->setColumnStretch(0, 1);
    // The floating bar stands beside the editor, hidden until asked for:
    // over the page it would hide the top of what is being drawn.
    m_pFloatToolBar->hide();
    m_layout->addWidget(m_pFloatToolBar, 2, 1);
    m_layout->addWidget(m_tailForm, 3, 0, 1, 2);
    setLayout(m_layout);

    AdjustWindowSize();

    connect(m_pWebStart, &HvoWebStartPath::openWebData, this, &HvoSimpleForm::OpenDravixByWebData);
    connect(m_pWebStart, &HvoWebStartPath::closeRequested, this, &QWidget::close);

    HandContextMenuActions();

    m_headForm->installEventFilter(this);
    m_tailForm->installEventFilter(this);
    m_fixedToolBar->installEventFilter(this);
    m_pFloatToolBar->installEventFilter(this);

    if (m_pPlatform)
        connect(m_pPlatform, SIGNAL(FormualToolDataChanged(QString)), this, SLOT(QNJYChangeDravixData(QString)));
}

HvoSimpleForm::~HvoSimpleForm()
{
    for (HvoSimplePopToolBarForm *bar : qAsConst(m_mapPopToolBar))
        bar->removeEventFilter(this);
    // Shown pop-up bars are children and end with the window; one never
    // shown has no parent and is ours to delete.
    for (HvoSimplePopToolBarForm *bar : qAsConst(m_mapPopToolBar))
        if (!bar->parent())
            delete bar;
    m_mapPopToolBar.clear();
    if (m_pFloatToolBar && m_pFloatToolBar->isWindow())
        m_pFloatToolBar->close();
    delete m_pFloatToolBar;
    m_pFloatToolBar = nullptr;
}

void HvoSimpleForm::CalcSizeByDPI(const QSize &base, QSize &minSize, QSize &maxSize)
{
    minSize = base;
    maxSize = base;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double dpi = screen->logicalDotsPerInch();
    // The window is sized in the screen's own (logical) pixels, as the
    // available size is: the whole area less a margin, whatever the dpi.
    const QSize avail = screen->availableSize();
    const int maxW = qMax(1, avail.width() - 10);
    const int maxH = qMax(1, avail.height() - 10);
    minSize = QSize(qMin(HvoShellStyle::ScaledBy(base.width(), dpi), maxW),
                    qMin(HvoShellStyle::ScaledBy(base.height(), dpi), maxH));
    maxSize = QSize(maxW, maxH);
}

void HvoSimpleForm::AdjustWindowSize()
{
    m_fixedToolBar->AdjustWindowSize();
    m_headForm->AdjustWindowSize();
    m_tailForm->AdjustWindowSize();
    if (m_pFloatToolBar)
        m_pFloatToolBar->AdjustWindowSize();
    for (HvoSimplePopToolBarForm *bar : qAsConst(m_mapPopToolBar))
        bar->AdjustWindowSize();
    QSize minSize, maxSize;
    CalcSizeByDPI(m_sizeBase, minSize, maxSize);
    setBaseSize(minSize);
    setMinimumSize(minSize);
    setMaximumSize(maxSize);
    // Centred in the available area, which need not start at the origin.
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(QPoint(), maxSize);
    const QSize outer = frameGeometry().size();
    move(avail.left() + (avail.width() - outer.width()) / 2, avail.top() + (avail.height() - outer.height()) / 2);
}

void HvoSimpleForm::MWlogicalDotsPerInchChanged(double dpi)
{
    // The start-up family stays; only the size follows the resolution.
    QFont font(m_strFontFamily);
    font.setPixelSize(qMax(1, int(14 * dpi / 72)));
    QApplication::setFont(font);
    qCDebug(lcShell) << "HvoSimpleForm::MWlogicalDotsPerInchChanged dpi=" << dpi;
    AdjustWindowSize();
}

void HvoSimpleForm::MWavailableGeometryChanged(const QRect &geometry)
{
    qCDebug(lcShell) << "HvoSimpleForm::MWavailableGeometryChanged geometry=" << geometry;
    AdjustWindowSize();
}

QSize HvoSimpleForm::sizeHint() const
{
    return QWidget::sizeHint();
}

void HvoSimpleForm::paintEvent(QPaintEvent *)
{
    // The editor's empty document is made once the window shows, not on the
    // way to its first paint, and before any content opens.
    if (!m_bPainted) {
        m_bPainted = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pCore)
                m_pCore->EmptyDocument();
        });
    }
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height(), m_colorBack);
    painter.setPen(QPen(m_colorBorder, m_nBorderWidth));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void HvoSimpleForm::ShowFloatToolBarForm()
{
    if (m_pFloatToolBar) {
        m_pFloatToolBar->AdjustWindowSize();
        m_pFloatToolBar->show();
    }
    for (HvoSimplePopToolBarForm *bar : qAsConst(m_mapPopToolBar))
        if (!bar->isHidden())
            bar->raise();
}

void HvoSimpleForm::HideFloatToolBarForm()
{
    if (m_pFloatToolBar)
        m_pFloatToolBar->hide();
}

void HvoSimpleForm::OnShowMoreTB()
{
    ShowFloatToolBarForm();
}

void HvoSimpleForm::OnCloseMoreTB()
{
    HideFloatToolBarForm();
}

HvoSimplePopToolBarForm *HvoSimpleForm::FindOrCreatePopBar(const QString &strKey, bool watch)
{
    HvoSimplePopToolBarForm *bar = m_mapPopToolBar.value(strKey);
    if (bar)
        return bar;
    bar = new HvoSimplePopToolBarForm;
    m_mapPopToolBar.insert(strKey, bar);
    connect(this, SIGNAL(gotoClosePopTB()), bar, SLOT(CommonByTypesetUpdate()));
    connect(bar, SIGNAL(toolFunc(QString)), this, SLOT(OnDrawConent(QString)));
    connect(bar, SIGNAL(closePopTB(QString)), this, SLOT(OnClosePopTB(QString)));
    if (QObject *facade = m_pCore ? m_pCore->SignalObject() : nullptr) {
        connect(facade, SIGNAL(updateDeriveBarByTypeset(ushort*,int,QVector<ushort>)), bar,
                SLOT(DeriveBarByTypesetUpdate(ushort*,int,QVector<ushort>)));
        connect(facade, SIGNAL(updateCommonByTypeset()), bar, SLOT(CommonByTypesetUpdate()));
    }
    // Presses on a bar opened under its button close the pop-up bars; the
    // window follows every bar's showing and hiding for Escape.
    bar->setProperty(kPressClosesPopBars, watch);
    bar->installEventFilter(this);
    return bar;
}

QRect HvoSimpleForm::PopBarArea() const
{
    // Inside the window's frame, under the subject tool bar, which stays in
    // sight, and on the screen.
    QRect area = rect().adjusted(m_nBorderWidth, m_nBorderWidth, -m_nBorderWidth, -m_nBorderWidth);
    area.setTop(m_fixedToolBar->geometry().bottom() + 1);
    if (QScreen *screen = QGuiApplication::screenAt(mapToGlobal(rect().center()))) {
        const QRect available = screen->availableGeometry();
        area &= QRect(mapFromGlobal(available.topLeft()), available.size());
    }
    return area;
}

QPoint HvoSimpleForm::PlacePopBar(HvoSimplePopToolBarForm *bar, QPoint at)
{
    const QRect area = PopBarArea();
    bar->SetRoom(area.size());
    const QSize size(bar->minimumWidth(), bar->minimumHeight());
    // Moved in by what it overhangs: left of the right edge, up from the
    // bottom, never over the subject tool bar.
    at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - size.width())));
    at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - size.height())));
    return at;
}

void HvoSimpleForm::ShowPopToolBarForm(const QPoint &pt, const QString &strKey)
{
    HvoSimplePopToolBarForm *bar = FindOrCreatePopBar(strKey, true);
    if (bar->isHidden()) {
        bar->InitPopToolBar(strKey);
        bar->AdjustWindowSize();
        bar->setParent(this);
        bar->move(PlacePopBar(bar, mapFromGlobal(pt)));
        bar->show();
    }
    bar->raise();
    emit DeriveBarForceUpdateSignal();
}

void HvoSimpleForm::ShowPopToolBarForm(QString strKey)
{
    HvoSimplePopToolBarForm *bar = FindOrCreatePopBar(strKey, false);
    bar->InitPopToolBar(strKey);
    const bool wasHidden = bar->isHidden();
    bar->setParent(this);
    const double dpi = HvoShellStyle::LogicalDpi();
    const int d = int(dpi * 72 / 72 + 0.5 + 2);
    const QPoint at = m_fixedToolBar->pos();
    bar->move(PlacePopBar(bar, QPoint(at.x() + 1, at.y() + m_fixedToolBar->height() + d)));
    if (wasHidden)
        bar->show();
    else
        bar->raise();
}

void HvoSimpleForm::CloseVisiblePopBars()
{
    for (HvoSimplePopToolBarForm *bar : m_mapPopToolBar.values()) {
        if (bar->isVisible())
            bar->OnCloseHead();
    }
}

void HvoSimpleForm::UpdatePopBarEscape()
{
    bool visible = false;
    for (HvoSimplePopToolBarForm *bar : qAsConst(m_mapPopToolBar))
        visible = visible || bar->isVisible();
    // Escape is the editor's own while no pop-up bar shows.
    m_pEscape->setEnabled(visible);
}

void HvoSimpleForm::OnShowPopTBInPos(QPoint pt, QString strKey)
{
    ShowPopToolBarForm(pt, strKey);
}

void HvoSimpleForm::OnShowPopTB(QString strkey)
{
    ShowPopToolBarForm(strkey);
}

void HvoSimpleForm::HidePopToolBarForm(const QString &strKey)
{
    HvoSimplePopToolBarForm *bar = m_mapPopToolBar.take(strKey);
    if (bar)
        bar->deleteLater();
}

void HvoSimpleForm::OnClosePopTB(QString strKey)
{
    HidePopToolBarForm(strKey);
}

void HvoSimpleForm::onClosePopTBWhenOtherBtn()
{
    emit gotoClosePopTB();
}

bool HvoSimpleForm::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant closes = watched->property(kPressClosesPopBars);
    if (event->type() == QEvent::MouseButtonPress && (!closes.isValid() || closes.toBool()))
        emit gotoClosePopTB();
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && closes.isValid())
        UpdatePopBarEscape();
    return QWidget::eventFilter(watched, event);
}

void HvoSimpleForm::OnMoveFrameByHead(QPoint pt)
{
    move(frameGeometry().topLeft() + pt);
}

void HvoSimpleForm::CloseHead_Event()
{
    // Closing from the title bar must not lose the edits silently: the same
    // question as a push, which may be called off, and a failed save keeps
    // the window.
    const SaveAnswer answer = AskSaveCurrent(QString::fromUtf8(kCloseQuestion), true);
    if (answer == SaveAnswer::Cancel || (answer == SaveAnswer::Save && !SaveOrTell()))
        return;
    close();
}

void HvoSimpleForm::MinHead_Event()
{
    MinWinUI(this);
}

void HvoSimpleForm::MaxHead_Event()
{
    if (isMaximized()) {
        showNormal();
        EnableResize(this, true);
    } else {
        EnableResize(this, false);
        showMaximized();
    }
}

void HvoSimpleForm::OnAppFocusChanged(QWidget *old, QWidget *now)
{
    if (old)
        qCDebug(lcShell) << "HvoSimpleForm::OnAppFocusChanged old=" << old->metaObject()->className();
    if (now)
        qCDebug(lcShell) << "HvoSimpleForm::OnAppFocusChanged now=" << now->metaObject()->className();
    if (!now || !isWindow() || now->qt_metacast("CDXDravixForm"))
        return;
    // A box inside the editor form keeps its focus; the form only wants it
    // back from the bars.
    if (m_pEditForm && now != m_pEditForm && !m_pEditForm->isAncestorOf(now) && now->window() == this)
        m_pEditForm->setFocus(Qt::OtherFocusReason);
}

void HvoSimpleForm::OnAboutAPP()
{
    HvoSimpleAboutDialog dialog;
    dialog.exec();
}

// ---- content ---------------------------------------------------------------

QString HvoSimpleForm::StartDataPrefix()
{
    // Head block tag 1, its length 35, mark record 101 of length 17, then the mark.
    static const QString prefix = [] {
        QByteArray head;
        auto u16 = [&head](quint16 v) { head.append(char(v & 0xff)).append(char(v >> 8)); };
        auto u32 = [&head, &u16](quint32 v) { u16(quint16(v & 0xffff)); u16(quint16(v >> 16)); };
        u16(1);
        u32(35);
        u16(101);
        u32(17);
        head.append("Norlith Document");
        head.append('\0');
        return QString::fromLatin1(head.toBase64().left(25));
    }();
    return prefix;
}

bool HvoSimpleForm::IsNativeContent(const QString &content)
{
    // Base64 is case-sensitive: a text in another case decodes to other bytes.
    return content.startsWith(StartDataPrefix(), Qt::CaseSensitive);
}

void HvoSimpleForm::HandContextMenuActions()
{
    if (!m_pManager)
        return;
    QMap<QString, QAction *> *actions = m_pManager->GetContextMenuActions();
    if (!actions)
        return;
    QMap<QString, QAction *> copy = *actions;
    if (m_pCore)
        m_pCore->SetContextMenuAction(copy);
    if (m_pFloatToolBar)
        m_pFloatToolBar->SetContextMenuAction(copy);
}

void HvoSimpleForm::OpenDravixByWebData(const QString &webdata)
{
    OpenContent(webdata, false);
}

bool HvoSimpleForm::OpenContent(const QString &content, bool emptyIsDocument)
{
    qCDebug(lcShell) << "HvoSimpleForm::OpenDravixByWebData threadid" << QThread::currentThreadId();
    const QString empty = m_pCore ? m_pCore->EmptyDocument() : QString();
    // Content that is no document, or that the reader refuses, is never
    // shown half read: the empty document takes its place, and the teacher
    // is told, so that a save does not replace the platform's content
    // unknowingly. No content at all is new content.
    bool opened = false;
    if (m_pCore && IsNativeContent(content))
        opened = m_pCore->OpenDravixForm(content);
    if (!opened && m_pCore && !empty.isEmpty())
        m_pCore->OpenDravixForm(empty);
    HandContextMenuActions();
    const bool refused = !opened && (!content.isEmpty() || emptyIsDocument);
    if (refused)
        HvoMessageBox::Inform(this, QMessageBox::Warning, HvoDataConfig::getTextResource(QStringLiteral("HvoMessageBoxTitle")),
                              HvoDataConfig::getTextResource(QStringLiteral("HvoContentLoadFailed")));
    return !refused;
}

void HvoSimpleForm::DealQNJYAppStartContent(const QString &contentData, bool given)
{
    strAppStartPara = contentData;
    m_bStartContentGiven = given;
    QTimer::singleShot(500, this, &HvoSimpleForm::DelayDealQNJYAppStartContent);
}

void HvoSimpleForm::DelayDealQNJYAppStartContent()
{
    OpenContent(strAppStartPara, m_bStartContentGiven);
    GiveEditorFocus();
}

void HvoSimpleForm::GiveEditorFocus()
{
    if (m_pEditForm)
        m_pEditForm->setFocus(Qt::OtherFocusReason);
}

bool HvoSimpleForm::SaveDataToWeb()
{
    QString data, img;
    int a = 0, b = 0, c = 0;
    if (!m_pCore || !m_pCore->SaveDravixForm(data, img, a, b, c)) {
        qCDebug(lcShell) << "MainForm::SaveDataToWeb " << QString::fromUtf8(kSaveFailed);
        return false;
    }
    if (m_pPlatform)
        m_pPlatform->SaveFormulaToolData(data, img);
    return true;
}

bool HvoSimpleForm::SaveOrTell()
{
    if (SaveDataToWeb())
        return true;
    HvoMessageBox::Inform(this, QMessageBox::Warning, QStringLiteral("保存"), QString::fromUtf8(kSaveFailed));
    return false;
}

void HvoSimpleForm::OnTailSave()
{
    // The window closes only when the platform has the content.
    if (SaveOrTell())
        close();
}

void HvoSimpleForm::OnTailDropAndQuit()
{
    if (m_pPlatform)
        m_pPlatform->SaveFormulaToolData(QString(), QString());
    close();
}

HvoSimpleForm::SaveAnswer HvoSimpleForm::AskSaveCurrent(const QString &text, bool cancellable)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("保存"), text, QMessageBox::NoButton, this);
    QPushButton *drop = box.addButton(QStringLiteral("放 弃"), QMessageBox::RejectRole);
    QPushButton *save = box.addButton(QStringLiteral("保 存"), QMessageBox::AcceptRole);
    box.setDefaultButton(drop);
    if (cancellable) {
        // Closing the window can be called off: Escape and the box's close
        // button cancel.
        box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(box.button(QMessageBox::Cancel));
        box.setDefaultButton(save);
    } else {
        // New content comes whatever the answer: only the two buttons close the box.
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    }
    HvoMessageBox::Prepare(box);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == drop)
        return SaveAnswer::Drop;
    return cancellable ? SaveAnswer::Cancel : SaveAnswer::Drop;
}

void HvoSimpleForm::QNJYChangeDravixData(const QString &contentData)
{
    const bool fromPlatform = qobject_cast<HvoQNJYHelper *>(sender()) != nullptr;
    // A load replaces the objects an open dialog may point to: held until no
    // dialog is open. A later push replaces a held one.
    if (QApplication::activeModalWidget()) {
        m_strHeldContent = contentData;
        m_bContentHeld = true;
        m_pHeldTimer->start();
        return;
    }
    ReplaceContent(contentData, fromPlatform);
}

void HvoSimpleForm::OpenHeldContent()
{
    if (!m_bContentHeld) {
        m_pHeldTimer->stop();
        return;
    }
    if (QApplication::activeModalWidget())
        return;
    const QString content = m_strHeldContent;
    m_bContentHeld = false;
    m_strHeldContent.clear();
    m_pHeldTimer->stop();
    // Held content came from the platform: asked about as a push is.
    ReplaceContent(content, m_pPlatform != nullptr);
}

void HvoSimpleForm::ReplaceContent(const QString &contentData, bool ask)
{
    if (ask && AskSaveCurrent(QString::fromUtf8(kPushQuestion), false) == SaveAnswer::Save)
        SaveOrTell();
    // The question is itself a dialog: a push held meanwhile is the newest.
    QString content = contentData;
    if (m_bContentHeld) {
        content = m_strHeldContent;
        m_bContentHeld = false;
        m_strHeldContent.clear();
        m_pHeldTimer->stop();
    }
    OpenDravixByWebData(content);
    if (m_pFloatToolBar)
        m_pFloatToolBar->hide();
    GiveEditorFocus();
}

void HvoSimpleForm::OnDrawConent(QString strData)
{
    if (m_pCore)
        m_pCore->DrawContent(strData);
}

void HvoSimpleForm::OnFuncByTBManager(QString strData)
{
    if (m_pCore)
        m_pCore->FuncByTBManager(strData);
}

void HvoSimpleForm::TestFloatVisible(bool)
{
    if (!bFloatVisible) {
        bFloatVisible = true;
        ShowFloatToolBarForm();
    } else {
        bFloatVisible = false;
        if (m_pFloatToolBar)
            m_pFloatToolBar->hide();
    }
}

void HvoSimpleForm::TestDravixQtCoreSLOT(QString data)
{
    qCDebug(lcShell) << "HvoSimpleForm::TestDravixQtCoreSLOT【" << data << "】";
}
