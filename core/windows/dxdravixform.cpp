/*
 * Holds one document view with its scroll bars and turns keys, input-method text, command strings
 * and slot calls into operations on the view's root area. Command strings are parsed and queued
 * for the event loop, while slots and shortcuts run at once; both end in runSlot, which looks the
 * name up in the command table and runs it on the object that calls() picks. A view is replaced
 * rather than reused: makeView builds one and showView deletes the former, so a root pointer must
 * be fetched again after a command has run. Loaded documents are laid out 200 ms later by
 * updateDocAfterLoadData.
 */
#include "windows/dxdravixform.h"

#include "document/commanddialogs.h"
#include "document/dracaret.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/filetag.h"
#include "layout/typesetarea.h"
#include "windows/hostexchange.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>


Q_DECLARE_LOGGING_CATEGORY(lcFormCommands)

namespace {

// Keys that reach the root as codes through OnKey, not as text through OnChar. Space has to be
// listed: keyPressEvent trims the typed text, so a space would otherwise be lost.
const int kSpecialKeys[] = {
    Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Space,  Qt::Key_Tab,    Qt::Key_Home,      Qt::Key_End,    Qt::Key_Left,
    Qt::Key_Up,     Qt::Key_Right,  Qt::Key_Down,
};

// Ctrl shortcuts of the form: a key, with Shift or without, and either a
// command row with its id or one of the form's own file commands.
struct ShortcutRow
{
    int key;
    bool shift;          // Shift must be held as well
    const char* slot;    // a row of the command table
    unsigned int id;     // its id for the toolbox slots
};

// Searched from the top, and the first match wins. A row with shift false also matches while Shift
// is held, so a Shift row must stand before the plain row of its key: Key_BracketLeft with Shift
// stops at 1204, without it the search goes on to 1203.
const ShortcutRow kShortcuts[] = {
    {Qt::Key_Minus, false, "OnDrawObject", 1001},
    {Qt::Key_1, false, "OnDrawObject", 1206},
    {Qt::Key_3, false, "OnDrawObject", 1703},
    {Qt::Key_6, false, "OnDrawObject", 1610},
    {Qt::Key_9, false, "OnDrawObject", 1202},
    {Qt::Key_A, false, "OnSelectAll", 0},
    {Qt::Key_C, false, "OnCopy", 0},
    {Qt::Key_D, false, "OnDrawObject", 1315},
    {Qt::Key_F, false, "OnFind", 0},
    {Qt::Key_G, false, "OnFindGoTo", 0},
    {Qt::Key_H, false, "OnDrawObject", 130},
    {Qt::Key_K, false, "OnDrawObject", 1316},
    {Qt::Key_M, false, "OnMathMode", 0},
    {Qt::Key_O, false, "OnOpen", 0},
    {Qt::Key_P, false, "OnSavePic", 0},
    {Qt::Key_R, false, "OnDrawObject", 1101},
    {Qt::Key_S, false, "OnSave", 0},
    {Qt::Key_U, false, "OnDrawObject", 1314},
    {Qt::Key_V, false, "OnPaste", 0},
    {Qt::Key_X, false, "OnCut", 0},
    {Qt::Key_Y, false, "OnRedo", 0},
    {Qt::Key_Z, false, "OnUndo", 0},
    {Qt::Key_BracketLeft, true, "OnDrawObject", 1204},
    {Qt::Key_BracketLeft, false, "OnDrawObject", 1203},
};

const char kFileFilter[] = "Dravix文件(*.nlf);;所有文件(*.*)";

} // namespace

bool FindSpecialKeyOnCombo(int key)
{
    for (int k : kSpecialKeys) {
        if (k == key)
            return true;
    }
    return false;
}

// Shift and Control have codes above Key_Escape, so keyPressEvent would drop them if they were not
// counted as special here.
bool FindSpecialKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || FindSpecialKeyOnCombo(key);
}

// Qt reports Shift+Tab as Key_Backtab, hence the two codes. The cast is valid only after the type
// test.
bool IsTabKeyPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Matches rows by the same rule as runShortcut, and the two loops must stay alike. Only toolbox
// rows yield an id: key 1 gives 1206, while C finds the OnCopy row and gives 0, the same as a key
// without a row.
unsigned int FindShortcutObject(int key, bool shift)
{
    for (const ShortcutRow& row : kShortcuts) {
        if (row.key != key || (row.shift && !shift))
            continue;
        return qstrcmp(row.slot, "OnDrawObject") == 0 ? row.id : 0u;
    }
    return 0;
}

// The command slots' calls on the form's current view. A command with no
// view or no root area does nothing.
class CFormViewCalls : public CFormRootCalls
{
public:
    explicit CFormViewCalls(CDXDravixForm* form) : m_form(form) {}

// Operations the root has.
#define DX_FORWARD(name)                                                                          \
    void name() override                                                                          \
    {                                                                                             \
        if (CDXDraTypesetArea* r = root())                                                        \
            r->name();                                                                            \
    }
#define DX_FORWARD_ARG(name, type)                                                                \
    void name(type v) override                                                                    \
    {                                                                                             \
        if (CDXDraTypesetArea* r = root())                                                        \
            r->name(v);                                                                           \
    }

    // The macros declare overrides, so a name or parameter type that the base class lacks fails to
    // compile.
    DX_FORWARD_ARG(OnDrawObject, unsigned int)
    DX_FORWARD(OnDrawObjectArrayRectFill)
    DX_FORWARD(OnDrawObjectArrayLine)
    DX_FORWARD(OnDrawObjectArrayRect)
    DX_FORWARD(OnDrawObjectArrayCircle)
    DX_FORWARD(OnDrawObjectArrayBeyondLine)
    DX_FORWARD(AutoAddPinyin)
    DX_FORWARD(AutoConvPinyin)
    DX_FORWARD_ARG(InsertMathSymbol, unsigned int)
    DX_FORWARD(TableInsertTable)
    DX_FORWARD_ARG(InsertDiskResource, int)
    DX_FORWARD_ARG(OnPara, int)
    DX_FORWARD_ARG(ChangeCurrentPara, int)
    DX_FORWARD(OnMoveObject)
    DX_FORWARD(OnMoveObjectHorz)
    DX_FORWARD(OnMoveObjectVert)
    DX_FORWARD(OnMousePickPointOrLine)
    DX_FORWARD(DrawobjectRectSelect)
    DX_FORWARD(OnSelectPlusMode)
    DX_FORWARD(OnSelectMinusMode)
    DX_FORWARD_ARG(OptionKeyPointMode, int)
    DX_FORWARD_ARG(OptionHotJoinMode, int)
    DX_FORWARD_ARG(OptionInsertObjectContinue, int)
    DX_FORWARD_ARG(OptionMathMode, int)
    DX_FORWARD(OnObjectProperty)
    DX_FORWARD(OnObjectTextRalation)
    DX_FORWARD(OnPropertyHyperlink)
    DX_FORWARD(OnDrawObjectRotate)
    DX_FORWARD(OnSelectAll)
    DX_FORWARD(OnCopy)
    DX_FORWARD(OnPaste)
    DX_FORWARD(OnCut)
    DX_FORWARD(OnDelete)
    DX_FORWARD(OnEditFind)
    DX_FORWARD_ARG(OnEditContinue, bool)
    DX_FORWARD(OnUndo)
    DX_FORWARD(OnRedo)
    DX_FORWARD(ItemSignAndNumber)
    DX_FORWARD(OnChemistryTransfer)
    void OnFontDialog() override
    {
        if (CDXDraTypesetArea* r = root())
            r->OnFont();
    }
    void OnParaDialog() override
    {
        if (CDXDraTypesetArea* r = root())
            r->OnPara();
    }

#undef DX_FORWARD
#undef DX_FORWARD_ARG

    void OnFont(int kind, const QString& family, double size, unsigned int colour) override
    {
        QString text = family; // the root takes the family by reference
        if (CDXDraTypesetArea* r = root())
            r->OnFont(kind, text, size, colour);
    }

    // The calls from here on go to the form itself and need no root test, as the form's methods
    // make their own checks.
    void FormUpdateDocAfterLoadData() override { m_form->updateDocAfterLoadData(); }
    // Named by a command, openDoc starts a new empty document rather than
    // leaving an uninitialised root behind.
    void FormOpenDoc() override { m_form->openDocument(true); }
    void FormCloseDoc() override { m_form->closeDoc(); }
    void FormSave() override { m_form->OnSave(); }
    void FormSavePic() override { m_form->OnSavePic(); }
    void FormOpen() override { m_form->OnOpen(); }

private:
    // Asked anew for each call, so a command that runs after a change of view reaches the new root
    // and not a deleted one.
    CDXDraTypesetArea* root() const { return m_form->GetRootArea(); }

    CDXDravixForm* m_form;
};

CDXDravixForm::CDXDravixForm()
    : QWidget(nullptr)
    , m_pViewCalls(new CFormViewCalls(this))
{
    // Without this attribute Qt sends the form no input-method events, and composed text would not
    // reach inputMethodEvent.
    setAttribute(Qt::WA_InputMethodEnabled);
    m_gridLayout.setContentsMargins(0, 0, 0, 0);
    m_gridLayout.setSpacing(0);
    setLayout(&m_gridLayout);
    setFocus(Qt::MouseFocusReason);
    setFocusPolicy(Qt::StrongFocus);
}

CDXDravixForm::~CDXDravixForm()
{
    // The view goes before the layout it sits in.
    delete m_pDocument;
    m_pDocument = nullptr;
}

// Null until the first document is opened, so callers test the result before using it.
CDXDraTypesetArea* CDXDravixForm::GetRootArea() const
{
    return m_pDocument ? m_pDocument->GetTypesetArea() : nullptr;
}

// Null brings back the form's own calls on its current view. Only the pointer is stored, so the
// object must live as long as it is set here.
void CDXDravixForm::SetCommandCalls(CFormRootCalls* calls)
{
    m_pCalls = calls;
}

CFormRootCalls& CDXDravixForm::calls()
{
    return m_pCalls ? *m_pCalls : *m_pViewCalls;
}

// --- views -------------------------------------------------------------------

void CDXDravixForm::openDoc()
{
    // The form's first document starts empty; a later one waits for the
    // load that follows.
    openDocument(m_pDocument == nullptr);
}

// Replaces the current document at once and puts no question about modified work; OnOpen asks that
// question itself before it shows a new view.
void CDXDravixForm::openDocument(bool newFile)
{
    showView(makeView(newFile));
    // A new, empty document holds nothing to save yet.
    if (CDXDraTypesetArea* root = newFile ? GetRootArea() : nullptr)
        root->SetModifiedFlag(false);
}

// The new view is a child of the form but not yet its current one, so GetRootArea still answers
// for the old view. The caller must either pass it to showView or delete it, as OnOpen does for a
// file that can't be read.
CDXDocument* CDXDravixForm::makeView(bool newFile)
{
    auto* view = new CDXDocument(this);
    view->setObjectName(QStringLiteral("docName"));
    view->MakeScrollBars();
    view->OnNewDocument(newFile);
    return view;
}

// Takes ownership of the view. Pointers to the former view, its root or its scroll bars are
// dangling once this has run.
void CDXDravixForm::showView(CDXDocument* view)
{
    delete m_pDocument; // with its root area and both scroll bars
    m_pDocument = view;
    // The host's menu actions were given to the former view, so the new one needs them handed over
    // again.
    handContextMenuAction(view);
    // Focus given to the view lands on the form, which is where the key handlers are. The form's
    // own proxy is cleared first, because one leading back to the view would close a loop.
    setFocusProxy(nullptr);
    m_pDocument->setFocusProxy(this);
    QScrollBar* vertical = m_pDocument->m_pVScrollBar;
    QScrollBar* horizontal = m_pDocument->m_pHScrollBar;
    m_gridLayout.addWidget(m_pDocument, 0, 0, 1, 1);
    m_gridLayout.addWidget(vertical, 0, 1, 1, 1);
    m_gridLayout.addWidget(horizontal, 1, 0, 1, 1);

    if (CDXDraTypesetArea* root = GetRootArea()) {
        // The root is the context object of these connections, so Qt drops them when it is
        // destroyed and the captured pointer is not used afterwards.
        connect(vertical, &QScrollBar::valueChanged, root, [root](int v) { root->setVScrollValue(v); });
        connect(horizontal, &QScrollBar::valueChanged, root, [root](int v) { root->setHScrollValue(v); });
        connect(vertical, &QScrollBar::rangeChanged, root,
                [root](int a, int b) { root->OnVScrollRangeChanged(a, b); });
        connect(horizontal, &QScrollBar::rangeChanged, root,
                [root](int a, int b) { root->OnHScrollRangeChanged(a, b); });
        root->OnIdle();
    }
    // Sent last, so receivers find the view in place and its scroll bars connected. In LoadDravix
    // this comes before the data is read, and a failed load sends it a second time for the empty
    // document; OnOpen sends it with the file already read.
    emit openedDoc(m_pDocument);
}

void CDXDravixForm::closeDoc()
{
    // Closing is the host's business; the document stays as it is.
}

void CDXDravixForm::updateDocAfterLoadData()
{
    // Run by a timer, so the root is that of the view shown by now, which may not be the one the
    // load started with.
    CDXDraTypesetArea* root = GetRootArea();
    if (!root)
        return;
    // Laying out what was read is no edit of it.
    const bool modified = root->IsModified();
    if (CDXTypesetArea* text = root->GetRootTextArea()) {
        text->m_nCaretPos = 0;
        text->Typeset(0, -1);
    }
    root->m_pFocusDrawObject = nullptr;
    root->m_bRedraw = true;
    m_pDocument->update();
    root->OnIdle();
    // Puts back the value read before the layout. If the user typed during the 200 ms delay, it
    // was already true and stays true.
    root->SetModifiedFlag(modified);
}

// --- host exchange -----------------------------------------------------------

bool CDXDravixForm::LoadDravix(QString dataBase64Info)
{
    // Before the first document is opened the result is false, even for empty data.
    if (!m_pDocument)
        return false;
    // Empty data is a valid request for a new document, not a failure.
    if (dataBase64Info.isEmpty()) {
        openDocument(true);
        return true;
    }
    // The former document is gone from here on, so a failed load can't bring it back. OnOpen, by
    // contrast, keeps the open document until the file has been read.
    openDocument(false);
    const bool ok = DXLoadExchange(GetRootArea(), dataBase64Info);
    if (!ok) {
        // Nothing half read stays on screen: the host gets false and the
        // user a clean, empty document.
        openDocument(true);
        return false;
    }
    QTimer::singleShot(200, this, &CDXDravixForm::updateDocAfterLoadData);
    return true;
}

// Without a root the result is false and no argument is touched. Otherwise the three first-line
// values come back as 0, and only the two strings are filled by the exchange.
bool CDXDravixForm::SaveDravix(QString& dataBase64Info, QString& picBase64Info, int& picFirstLineY,
                               int& picFirstLineBaseYPos, int& picFirstLineHeight)
{
    CDXDraTypesetArea* root = GetRootArea();
    if (!root)
        return false;
    picFirstLineY = picFirstLineBaseYPos = picFirstLineHeight = 0;
    return DXSaveExchange(root, dataBase64Info, picBase64Info);
}

// --- file dialogs ------------------------------------------------------------

void CDXDravixForm::OnOpen()
{
    if (!GetRootArea())
        return;
    QString name = QFileDialog::getOpenFileName(this, QStringLiteral("打开文件"), QString(),
                                                QString::fromUtf8(kFileFilter));
    if (name.isEmpty() || !QFile::exists(name))
        return;
    // The file is read into a view of its own; only a document that was
    // read takes the place of the open one.
    std::unique_ptr<CDXDocument> view(makeView(false));
    if (!view->GetTypesetArea()->Load(name))
        return; // the root has said why
    // Asked only after the file has been read, so an unreadable file costs the user no question.
    // If the user keeps the open document, the unique_ptr deletes the new view on return.
    if (!keepOrSaveModifiedWork())
        return;
    // Ownership passes to the form here. Any saving of the old document has to be finished by now,
    // since showView deletes it.
    showView(view.release());
    QTimer::singleShot(200, this, &CDXDravixForm::updateDocAfterLoadData);
}

// The form holds one document: typed work goes only once the user has
// saved or dropped it.
bool CDXDravixForm::keepOrSaveModifiedWork()
{
    // True means the open document may go. The tests run from left to right, so the dialog appears
    // only for a root with modified work.
    CDXDraTypesetArea* root = GetRootArea();
    return !root || !root->IsModified() || CDXCommandDialogs::MayDropModifiedWork([this] { return saveDocument(); });
}

void CDXDravixForm::OnSave()
{
    saveDocument();
}

// True only if the file was written; a missing root, a cancelled dialog and a failed write all
// give false. A document that already has a path is saved there without a dialog.
bool CDXDravixForm::saveDocument()
{
    CDXDraTypesetArea* root = GetRootArea();
    if (!root)
        return false;
    QString path = root->m_strPathName;
    if (path.isEmpty()) {
        // A name typed without an extension takes the chosen filter's, so the
        // open command lists the file and it is written in that flavour.
        QString filter;
        path = DXSavePathForFilter(QFileDialog::getSaveFileName(nullptr, tr("Save File"), QStringLiteral("untitled"),
                                                                QString::fromUtf8(kFileFilter), &filter),
                                   filter);
        // An empty path counts as a cancelled dialog, so no error message is shown.
        if (path.isEmpty())
            return false;
    }
    if (root->Save(path))
        return true;
    QMessageBox::information(this, QStringLiteral("错误"), QStringLiteral("保存文件失败"), QMessageBox::Ok);
    return false;
}

void CDXDravixForm::OnSavePic()
{
    CDXDraTypesetArea* root = GetRootArea();
    if (!root)
        return;
    // The time makes the proposed names differ: at 14:05:09.123 the name is t14-05-09-123. Hyphens
    // are used because Windows allows no colons in file names.
    const QString proposed = QStringLiteral("t") + QTime::currentTime().toString(QStringLiteral("hh-mm-ss-zzz"));
    const QString pictures = QStringLiteral("图片文件(*.png)");
    QString filter;
    QString name = QFileDialog::getSaveFileName(nullptr, tr("保存为图片"), proposed,
                                                pictures + QStringLiteral(";;所有文件(*.*)"), &filter);
    if (name.isEmpty())
        return;
    // What is written is a PNG: under the picture filter its name says so.
    if (filter == pictures && !name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        name += QLatin1String(".png");
    // Handed over unopened; opening it for writing is left to the root.
    QFile file(name);
    if (!root->SaveAsImageFile(&file))
        QMessageBox::information(this, QStringLiteral("错误"), QStringLiteral("保存文件失败"), QMessageBox::Ok);
}

// --- command strings ---------------------------------------------------------

void CDXDravixForm::DrawContent(const QString& command)
{
    // Toolbox commands need a document, whereas FuncByTBManager queues its command without one, so
    // that commands on the form itself can still run.
    if (!m_pDocument)
        return;
    qCDebug(lcFormCommands).noquote() << "  CDXDravixForm::DrawContent data=" + command;
    FormCommand parsed;
    if (FormCommands::parseToolbox(command, &parsed))
        queueCommand(parsed);
    // The view's focus proxy is the form, so this brings the keyboard back to keyPressEvent after
    // a click in the toolbox, whether or not the command was understood.
    m_pDocument->setFocus(Qt::OtherFocusReason);
}

void CDXDravixForm::FuncByTBManager(const QString& command)
{
    qCDebug(lcFormCommands).noquote() << "CDXDravixForm::FuncByTBManager data=" + command;
    FormCommand parsed;
    if (FormCommands::parseToolBar(command, &parsed))
        queueCommand(parsed);
    if (m_pDocument)
        m_pDocument->setFocus(Qt::OtherFocusReason);
}

// The arguments are copied into the queued call, but the row is held by pointer and must still
// exist when the call runs. It must not be null either, as its name is read before runSlot tests
// anything.
void CDXDravixForm::queueCommand(const FormCommand& command)
{
    // Runs from the event loop, against the view current at that moment;
    // dropped with the form.
    QMetaObject::invokeMethod(
        this, [this, command] { runSlot(command.row->name, command.args); }, Qt::QueuedConnection);
}

// The common gate for slots, shortcuts and queued strings. A name missing from the table is
// dropped without a message.
void CDXDravixForm::runSlot(const char* name, const FormCommandArgs& args)
{
    FormCommand command;
    command.row = FormCommands::find(QLatin1String(name));
    command.args = args;
    // With no root, a command runs only if its row is marked formSlot or if SetCommandCalls has
    // supplied another receiver.
    if (!command.row || (!command.row->formSlot && !GetRootArea() && !m_pCalls))
        return;
    FormCommands::run(command, calls());
}

// The actions are kept as well as passed on, because the view that gets them now goes when the
// next document is shown.
void CDXDravixForm::SetContextMenuAction(QMap<QString, QAction*>& actions)
{
    m_mapContextMenuAction.clear();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        m_mapContextMenuAction.insert(it.key(), it.value());
    if (m_pDocument)
        m_pDocument->SetContextMenuAction(actions);
}

// Entries whose action is null are left out, so the view gets no menu key without an action.
void CDXDravixForm::handContextMenuAction(CDXDocument* view)
{
    QMap<QString, QAction*> actions;
    for (auto it = m_mapContextMenuAction.cbegin(); it != m_mapContextMenuAction.cend(); ++it)
        if (it.value())
            actions.insert(it.key(), it.value());
    view->SetContextMenuAction(actions);
}

void CDXDravixForm::DeriveBarForceUpdate()
{
    if (CDXDraTypesetArea* root = GetRootArea())
        root->DeriveBarForceUpdate();
}

// --- the command slots -----------------------------------------------------

namespace {
// These helpers set only the fields a slot needs and leave the others at the defaults of
// FormCommandArgs. A font size of 12.5 travels in real, the family in text and the type in number.
FormCommandArgs idArg(uint id)
{
    FormCommandArgs a;
    a.id = id;
    return a;
}
FormCommandArgs intArg(int n, const QString& text = QString(), double real = 0.0)
{
    FormCommandArgs a;
    a.number = n;
    a.text = text;
    a.real = real;
    return a;
}
} // namespace

// Slots run before they return, unlike the queued command strings. The name is a plain string that
// must match a row of the command table; the compiler won't catch a misspelling, and the slot
// would then do nothing.
void CDXDravixForm::OnDrawObject(uint id) { runSlot("OnDrawObject", idArg(id)); }
void CDXDravixForm::DrawObjectArray(uint id) { runSlot("DrawObjectArray", idArg(id)); }
void CDXDravixForm::AutoAddPinyin(uint id) { runSlot("AutoAddPinyin", idArg(id)); }
void CDXDravixForm::AutoConvPinyin(uint id) { runSlot("AutoConvPinyin", idArg(id)); }
void CDXDravixForm::InsertMathSymbol(uint id) { runSlot("InsertMathSymbol", idArg(id)); }
void CDXDravixForm::OnFontsize(int type, QString fontfamily, double fontSize)
{
    runSlot("OnFontsize", intArg(type, fontfamily, fontSize));
}
void CDXDravixForm::OnFontname(int type, QString fontfamily) { runSlot("OnFontname", intArg(type, fontfamily)); }
void CDXDravixForm::OnFontBold(int type, QString fontfamily) { runSlot("OnFontBold", intArg(type, fontfamily)); }
void CDXDravixForm::OnFontItaitc(int type, QString fontfamily) { runSlot("OnFontItaitc", intArg(type, fontfamily)); }
void CDXDravixForm::OnFontUnderline(int type, QString fontfamily)
{
    runSlot("OnFontUnderline", intArg(type, fontfamily));
}
void CDXDravixForm::OnLeftAlign(int alignStyle) { runSlot("OnLeftAlign", intArg(alignStyle)); }
void CDXDravixForm::OnCenterAlign(int alignStyle) { runSlot("OnCenterAlign", intArg(alignStyle)); }
void CDXDravixForm::OnRightAlign(int alignStyle) { runSlot("OnRightAlign", intArg(alignStyle)); }
void CDXDravixForm::OnJustifyAlign(int alignStyle) { runSlot("OnJustifyAlign", intArg(alignStyle)); }
void CDXDravixForm::OnParaStyle(int paraStyle) { runSlot("OnParaStyle", intArg(paraStyle)); }

// The # operator turns the method's name into the lookup string, so the two can't drift apart.
#define DX_PLAIN_SLOT(name) \
    void CDXDravixForm::name() { runSlot(#name); }
// A name added here also needs a declaration in the class and a row in the command table.
DX_PLAIN_SLOT(OnMoveDrawObject)
DX_PLAIN_SLOT(OnMoveDrawObjectHorz)
DX_PLAIN_SLOT(OnMoveDrawObjectVert)
DX_PLAIN_SLOT(OnSelectPickPointOrLine)
DX_PLAIN_SLOT(OnDrawobjectRectSelect)
DX_PLAIN_SLOT(OnSelectPlusMode)
DX_PLAIN_SLOT(OnSelectMinusMode)
DX_PLAIN_SLOT(OnDrawobjectKeyPoint)
DX_PLAIN_SLOT(OnDrawobjectJoinPoint)
DX_PLAIN_SLOT(OnDrawobjectContinue)
DX_PLAIN_SLOT(OnInsertGraphTextBox)
DX_PLAIN_SLOT(OnInsertGraphBox)
DX_PLAIN_SLOT(OnInsertTextBox)
DX_PLAIN_SLOT(OnInsertTextBoxVert)
DX_PLAIN_SLOT(OnInsertPicture)
DX_PLAIN_SLOT(OnInsertChart)
DX_PLAIN_SLOT(OnDrawobjectGeometryLabel)
DX_PLAIN_SLOT(OnTableInsertTable)
DX_PLAIN_SLOT(OnInsertDiskResource)
DX_PLAIN_SLOT(OnObjectProperty)
DX_PLAIN_SLOT(OnObjectTextRalation)
DX_PLAIN_SLOT(OnPropertyHyperlink)
DX_PLAIN_SLOT(OnDrawobjectRotate)
DX_PLAIN_SLOT(OnSelectAll)
DX_PLAIN_SLOT(OnCopy)
DX_PLAIN_SLOT(OnPaste)
DX_PLAIN_SLOT(OnCut)
DX_PLAIN_SLOT(OnDelete)
DX_PLAIN_SLOT(OnFind)
DX_PLAIN_SLOT(OnFindGoTo)
DX_PLAIN_SLOT(OnUndo)
DX_PLAIN_SLOT(OnRedo)
DX_PLAIN_SLOT(OnMathMode)
DX_PLAIN_SLOT(OnTypesetFont)
DX_PLAIN_SLOT(OnTypesetParagraph)
DX_PLAIN_SLOT(OnTypesetBulletsAndNumber)
DX_PLAIN_SLOT(OnChemistryTransfer)
#undef DX_PLAIN_SLOT

// --- input -------------------------------------------------------------------

bool CDXDravixForm::event(QEvent* e)
{
    // Caught here because QWidget::event uses Tab to move the focus before keyPressEvent would see
    // it. Shift+Tab also reaches the root as plain Key_Tab. The event is consumed even without a
    // root.
    if (IsTabKeyPress(e)) {
        // Tab stays in the document instead of moving the focus on.
        if (CDXDraTypesetArea* root = GetRootArea())
            root->OnKey(Qt::Key_Tab);
        return true;
    }
    return QWidget::event(e);
}

// Runs only the first matching row, and at once, so the view may have been replaced when this
// returns.
void CDXDravixForm::runShortcut(int key, bool shift)
{
    for (const ShortcutRow& row : kShortcuts) {
        if (row.key != key || (row.shift && !shift))
            continue;
        runSlot(row.slot, idArg(row.id));
        return;
    }
}

void CDXDravixForm::keyPressEvent(QKeyEvent* e)
{
    CDXDraTypesetArea* root = GetRootArea();
    if (!root) {
        // Ignoring the event lets Qt offer it to the parent widget.
        e->ignore();
        return;
    }
    const int key = e->key();
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (mods & Qt::ControlModifier) {
        // A key pressed with Ctrl first runs its shortcut, if it has one, and then goes to the
        // root's OnKey as well. The return below keeps it from being typed as text.
        runShortcut(key, mods & Qt::ShiftModifier);
        if ((root = GetRootArea())) // the shortcut may have replaced the view
            root->OnKey(key);
        return;
    }
    if (((mods & Qt::ShiftModifier) && FindSpecialKeyOnCombo(key)) || FindSpecialKey(key)) {
        root->OnKey(key);
        return;
    }
    // Painting is held back so that a text of several characters doesn't repaint the view for each
    // of them.
    m_pDocument->setAttribute(Qt::WA_UpdatesDisabled, true);
    // Qt's codes from Key_Escape (0x01000000) up stand for keys without a printable character. F5
    // is 0x01000034 and is dropped; A is 0x41 and goes on. Updates must be switched on again on
    // this path too, or the view would stop painting.
    if (key >= Qt::Key_Escape) {
        m_pDocument->setAttribute(Qt::WA_UpdatesDisabled, false);
        return;
    }
    const QString text = e->text().trimmed();
    for (const QChar ch : text)
        root->OnChar(ch);
    // Clearing the attribute directly asks for no repaint, unlike setUpdatesEnabled(true), so the
    // repaint has to be requested below.
    m_pDocument->setAttribute(Qt::WA_UpdatesDisabled, false);
    // What the typing changed may reach past the square around the caret (a
    // chemical equation or a formula grows, the line wraps anew): the
    // repaint it asked for while updates were off comes now, for the view.
    const bool redraw = root->m_bRedraw;
    QPoint caret;
    if (DraCaret* c = root->GetCaret())
        caret = c->getCaretPos();
    // Paints a square of 100 by 100 around the caret immediately: for a caret at (200, 80) it
    // starts at (150, 30). Without a caret the point stays (0, 0).
    m_pDocument->repaint(QRect(caret - QPoint(50, 50), QSize(100, 100)));
    // The full update is only queued, so the typed character shows first and the rest of the view
    // follows from the event loop.
    if (redraw)
        m_pDocument->update();
}

void CDXDravixForm::inputMethodEvent(QInputMethodEvent* e)
{
    CDXDraTypesetArea* root = GetRootArea();
    if (!root)
        return;
    // Only committed text is entered; the text still being composed is not. The loop goes by
    // UTF-16 units, so a character outside the basic plane arrives as two OnChar calls. Nothing is
    // trimmed here, so committed spaces are kept.
    for (const QChar ch : e->commitString())
        root->OnChar(ch);
    e->accept();
}

void CDXDravixForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The size passed on is that of the whole form, including the room taken by the scroll bars,
    // not that of the view.
    if (CDXDraTypesetArea* root = GetRootArea())
        root->ChangeImageByResizeDocWin(e->size());
}
