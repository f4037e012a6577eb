#ifndef HVOSIMPLEFORM_H
#define HVOSIMPLEFORM_H

#include <QColor>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class HvoEditorCore;
class HvoQNJYHelper;
class HvoSimpleFixedToolBarForm;
class HvoSimpleFloatToolBarSimple;
class HvoSimpleHeadForm;
class HvoSimplePopToolBarForm;
class HvoSimpleTailForm;
class HvoToolBarManager;
class HvoWebStartPath;
class QGridLayout;
class QShortcut;
class QTimer;

// The hosted shell's one window: title bar, subject tool bar, the editor
// form and the bottom bar, top to bottom, with the floating and pop-up tool
// bars on request. It moves content between the platform and the editor.
class HvoSimpleForm : public QWidget
{
    Q_OBJECT
public:
    // core drives the editor, manager hands out the UI-core bars, platform
    // takes the content handed back; none is owned.
    HvoSimpleForm(HvoEditorCore *core, HvoToolBarManager *manager, HvoQNJYHelper *platform,
                  QWidget *parent = nullptr);
    ~HvoSimpleForm() override;

    void AdjustWindowSize();
    void ShowFloatToolBarForm();
    void HideFloatToolBarForm();
    void ShowPopToolBarForm(const QPoint &pt, const QString &strKey);
    void ShowPopToolBarForm(QString strKey);
    void HidePopToolBarForm(const QString &strKey);
    static void CalcSizeByDPI(const QSize &base, QSize &minSize, QSize &maxSize);

    // The first 25 base64 characters of every native document's head.
    static QString StartDataPrefix();
    // Whether content begins with the native document head.
    static bool IsNativeContent(const QString &content);

    // The font family the window keeps through resolution changes.
    void SetStartupFontFamily(const QString &family) { m_strFontFamily = family; }
    QWidget *EditForm() const { return m_pEditForm; }
    HvoSimpleFloatToolBarSimple *FloatToolBar() const { return m_pFloatToolBar; }
    HvoSimplePopToolBarForm *PopToolBar(const QString &key) const { return m_mapPopToolBar.value(key); }
    // Whether pushed content waits for an open dialog to close.
    bool HasHeldContent() const { return m_bContentHeld; }

signals:
    void testDravixQtCoreSIG(QString data);
    void DeriveBarForceUpdateSignal();
    void gotoClosePopTB();

public slots:
    void MWlogicalDotsPerInchChanged(double dpi);
    void MWavailableGeometryChanged(const QRect &geometry);
    void CloseHead_Event();
    void MinHead_Event();
    void MaxHead_Event();
    void OnMoveFrameByHead(QPoint pt);
    void OnTailSave();
    void OnTailDropAndQuit();
    void OnShowPopTBInPos(QPoint pt, QString strKey);
    void OnShowPopTB(QString strkey);
    void OnClosePopTB(QString strKey);
    void OnShowMoreTB();
    void OnCloseMoreTB();
    void TestFloatVisible(bool);
    void TestDravixQtCoreSLOT(QString data);
    void OnDrawConent(QString strData);
    void OnFuncByTBManager(QString strData);
    void OpenDravixByWebData(const QString &webdata);
    bool SaveDataToWeb();
    void OnAboutAPP();
    void QNJYChangeDravixData(const QString &contentData);
    // given: the platform handed a "data" value, so that even an empty one
    // stands for a document (one that holds nothing).
    void DealQNJYAppStartContent(const QString &contentData, bool given = false);
    void DelayDealQNJYAppStartContent();
    void OnAppFocusChanged(QWidget *old, QWidget *now);
    void onClosePopTBWhenOtherBtn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void OpenHeldContent();
    // Escape closes the pop-up bars on show, kept open or not.
    void CloseVisiblePopBars();

private:
    Q_DISABLE_COPY(HvoSimpleForm)
    enum class SaveAnswer { Save, Drop, Cancel };
    // The save question of a push (no way out but an answer) and of the
    // title bar's close (cancellable).
    SaveAnswer AskSaveCurrent(const QString &text, bool cancellable);
    // Opens content or, when it is no document or the reader refuses it, the
    // empty document with a message; false in that case. Empty content is
    // new content unless emptyIsDocument.
    bool OpenContent(const QString &content, bool emptyIsDocument);
    // Saves, telling the user when it fails; true when the platform got it.
    bool SaveOrTell();
    // Opens pushed content after the save question (when ask).
    void ReplaceContent(const QString &contentData, bool ask);
    void HandContextMenuActions();
    HvoSimplePopToolBarForm *FindOrCreatePopBar(const QString &strKey, bool watch);
    // Where pop-up bars may lie, in window coordinates.
    QRect PopBarArea() const;
    // Where a bar asked for at a point shows, whole, inside that area; a bar
    // taller than the area scrolls.
    QPoint PlacePopBar(HvoSimplePopToolBarForm *bar, QPoint at);
    void UpdatePopBarEscape();
    void GiveEditorFocus();

    HvoEditorCore *m_pCore;
    HvoToolBarManager *m_pManager;
    HvoQNJYHelper *m_pPlatform;
    HvoSimpleHeadForm *m_headForm;
    HvoSimpleTailForm *m_tailForm;
    HvoSimpleFixedToolBarForm *m_fixedToolBar;
    HvoSimpleFloatToolBarSimple *m_pFloatToolBar = nullptr;
    QMap<QString, HvoSimplePopToolBarForm *> m_mapPopToolBar;
    QWidget *m_pEditForm = nullptr;
    QSize m_sizeBase;
    QGridLayout *m_layout;
    HvoWebStartPath *m_pWebStart;
    int m_nBorderWidth = 1;
    QColor m_colorBack;
    QColor m_colorBorder;
    QString m_strFontFamily;
    // Content pushed while a modal dialog was open; opened once none is.
    QString m_strHeldContent;
    bool m_bContentHeld = false;
    bool m_bStartContentGiven = false;
    bool m_bPainted = false;
    QTimer *m_pHeldTimer;
    QShortcut *m_pEscape;
};

// Toggled by TestFloatVisible.
extern bool bFloatVisible;

#endif // HVOSIMPLEFORM_H
