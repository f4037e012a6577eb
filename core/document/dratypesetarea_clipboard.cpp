// Copy and paste through the system clipboard: the own format "__cfDravix"
// (the global block and the selected text or object in the file's block
// framing), plain text, and the LaTeX subset pasted as formula input.

#include "document/dratypesetarea.h"

#include "document/latexparser.h"
#include "document/macrorecords.h"
#include "document/macrorootstate.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "shapes/picture.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <memory>

namespace {

const QString kOwnFormat = QStringLiteral("__cfDravix");
constexpr quint16 kGlobal = 2;
constexpr quint16 kText = 10;
constexpr quint16 kObject = 1031;

// The own data of the last copy of a multi-selection: pasted, it becomes a
// multi-selection again rather than a group.
QByteArray& multiSelectionCopy()
{
    static QByteArray bytes;
    return bytes;
}

// Every derive parent of a copied object must be a group: a constructed
// object cannot live without the objects it is built from.
bool copiableObject(CDrawObject* object)
{
    auto* geometry = dynamic_cast<CGeometryObject*>(object);
    if (!geometry)
        return false;
    for (CGeometryObject* parent : geometry->m_arrDeriveParent) {
        if (!dynamic_cast<CGeometryCombo*>(parent))
            return false;
    }
    return true;
}

// Deletes the selection a paste replaces; true when there was one, whose
// deletion then begins the paste's undo step (an anchor at the caret
// selects nothing, and the paste is a step of its own).
bool deleteReplacedSelection(CDXTypesetArea* area)
{
    const int length = area->m_strText.size();
    area->DeleteSelection();
    return area->m_strText.size() < length;
}

template <typename T>
QVector<quint16> idMap(const QVector<T*>& from, CDXDocumentRoot* to, int (CDXDocumentRoot::*findOrAdd)(T*, bool))
{
    QVector<quint16> map;
    map.reserve(from.size());
    for (T* descr : from) {
        const int id = descr ? (to->*findOrAdd)(descr, true) : 0;
        map.append(quint16(id < 0 ? 0 : id));
    }
    return map;
}

} // namespace

bool CDXDraTypesetArea::OnCopy()
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    const bool textSelected = area && m_nBlockStart >= 0 && m_nBlockStart != area->m_nCaretPos;
    const bool objectSelected = copiableObject(m_pFocusDrawObject);
    if (!textSelected && !objectSelected)
        return false;
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite))
        return false;
    // The own format is native whatever file is open; the paste reads it so.
    const CDXNativeFlavour native;
    SaveFileGlobal(&buffer, true);
    CSaveFileBlockTag block;
    if (objectSelected) {
        CDXTypesetArea* parent = m_pFocusDrawObject->GetParentTypesetArea();
        if (!parent)
            return false;
        block.Begin(&buffer, kObject, 0);
        parent->WriteSelectObject(&buffer, m_pFocusDrawObject);
    } else {
        block.Begin(&buffer, kText, 0);
        area->WriteSelection(&buffer, -1, -1, true);
    }
    block.End();
    DxWriteEndMark(&buffer);

    auto mime = std::make_unique<QMimeData>();
    mime->setData(kOwnFormat, buffer.data());
    multiSelectionCopy() = objectSelected && m_pTempCombo && m_pFocusDrawObject == m_pTempCombo
            ? buffer.data() : QByteArray();
    buffer.close();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->clear(QClipboard::Clipboard);
    if (area && m_nBlockStart != -1) {
        const qint64 from = qBound<qint64>(0, qMin(m_nBlockStart, area->m_nCaretPos), area->m_strText.size());
        const qint64 to = qBound<qint64>(0, qMax(m_nBlockStart, area->m_nCaretPos), area->m_strText.size());
        mime->setText(area->m_strText.mid(int(from), int(to - from)));
    }
    clipboard->setMimeData(mime.release(), QClipboard::Clipboard);
    return true;
}

void CDXDraTypesetArea::OnCut()
{
    CDXTypesetArea* area = m_pCurTypesetArea;
    // Only what reached the clipboard is deleted: an object that cannot be
    // copied, or a failed copy, leaves the document as it was.
    if (m_pFocusDrawObject && !copiableObject(m_pFocusDrawObject))
        return;
    const bool text = !m_pFocusDrawObject && area && m_nBlockStart >= 0 && m_nBlockStart != area->m_nCaretPos;
    const qint64 anchor = m_nBlockStart;
    if (!OnCopy())
        return;
    // Undo puts the selection back with the text.
    CMacroBase* first = nullptr;
    if (text) {
        auto* state = new CMacroRootState(area, int(area->m_nCaretPos));
        state->m_undo.nBlockStart = anchor;
        if (AddUndoMacro(state))
            first = state;
    }
    OnKey(Qt::Key_Delete);
    m_undoHistory.JoinStep(first);
}

namespace {

// The pasted text's root-level blocks, read into scratch areas so that
// nothing of a damaged clipboard reaches the document.
struct PastedContent
{
    explicit PastedContent(CDXDraTypesetArea* target)
        : root(nullptr), m_pTarget(target)
    {
    }
    ~PastedContent() { qDeleteAll(objects); }

    bool read(const QByteArray& data, CDXParaTypesetArea* objectArea)
    {
        QBuffer buffer;
        buffer.setData(data);
        if (!buffer.open(QIODevice::ReadOnly))
            return false;
        const CDXNativeFlavour native;
        CLoadFileBlockTag cursor;
        quint16 tag = 0;
        quint32 length = 0;
        bool ok = true;
        while (ok && cursor.Next(&buffer, tag, length)) {
            const qint64 end = cursor.GetBlockEnd();
            switch (tag) {
            case kGlobal:
                ok = root.LoadFileGlobal(&buffer, end);
                break;
            case kText: {
                // Made once the tables are in: making an area may add the
                // default font, which must not shift the pasted ids.
                if (!area)
                    area = std::make_unique<CDXParaTypesetArea>(&root);
                area->m_bFragment = true;
                area->SetRecordEnd(end);
                try {
                    ok = area->Read(&buffer);
                } catch (...) {
                    ok = false;
                }
                area->SetRecordEnd(-1);
                hasText = ok;
                break;
            }
            case kObject: {
                objectPaste = true;
                if (!objectArea)
                    break;
                QBuffer slice;
                slice.setData(buffer.read(end - buffer.pos()));
                slice.open(QIODevice::ReadOnly);
                objectArea->PasteObject(&slice, objects);
                break;
            }
            default:
                g_bMissingHigherInfo = true;
                break;
            }
        }
        return ok;
    }

    CDXDraTypesetArea root;
    std::unique_ptr<CDXParaTypesetArea> area;
    QVector<CDrawObject*> objects;
    bool objectPaste = false;
    bool hasText = false;
    CDXDraTypesetArea* m_pTarget;
};

} // namespace

void CDXDraTypesetArea::OnPaste()
{
    SettleLinePlaces();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime)
        return;
    const QByteArray own = mime->data(kOwnFormat);
    QString text = mime->text();
    CDXTypesetArea* area = m_pCurTypesetArea;
    const bool slideShowInRoot = area && area == AsTypesetArea() && m_nSlidePage >= 0;

    if (!own.isEmpty()) {
        const bool hadSelection = m_nBlockStart >= 0;
        // Objects always go to the root's lists; until the root holds them
        // itself, the paragraph area with the caret takes them.
        auto* objectArea = dynamic_cast<CDXParaTypesetArea*>(AsTypesetArea());
        if (!objectArea)
            objectArea = dynamic_cast<CDXParaTypesetArea*>(area);
        PastedContent pasted(this);
        if (!pasted.read(own, objectArea))
            return;
        QVector<quint16> fontMap = idMap(pasted.root.m_arrFontDescr, this, &CDXDraTypesetArea::GetFontDsrID);
        QVector<quint16> paraMap = idMap(pasted.root.m_arrParaDescr, this, &CDXDraTypesetArea::GetParaDsrID);
        QVector<quint16> itemMap = idMap(pasted.root.m_arrItemDescr, this, &CDXDraTypesetArea::GetItemDsrID);
        if (pasted.objectPaste) {
            if (hadSelection && area)
                area->DeleteSelection();
            for (CDrawObject* object : qAsConst(pasted.objects)) {
                object->AlterFontDsr(fontMap);
                object->AlterParaDsr(paraMap, itemMap);
            }
            // A pasted multi-selection comes without its temporary group
            // and is selected again as a whole.
            auto* temp = own == multiSelectionCopy() && !pasted.objects.isEmpty()
                    ? dynamic_cast<CGeometryCombo*>(pasted.objects.last()) : nullptr;
            QVector<CGeometryObject*> selection;
            if (temp && objectArea) {
                selection = temp->Members();
                for (CGeometryObject* member : qAsConst(selection))
                    member->m_arrDeriveParent.removeOne(temp);
                temp->m_arrDeriveChild.clear();
                pasted.objects.removeLast();
                delete temp;
            }
            if (objectArea) {
                RemoveTempCombo();
                objectArea->AppendObjects(pasted.objects);
                pasted.objects.clear();
            }
            if (selection.size() > 1) {
                m_pFocusDrawObject = selection.first();
                for (int i = 1; i < selection.size(); ++i)
                    AddTempComboObj(selection.at(i), true);
                if (m_pTempCombo)
                    m_pFocusDrawObject = m_pTempCombo;
            }
        } else if (pasted.hasText && pasted.area && area && !slideShowInRoot) {
            const bool replaced = deleteReplacedSelection(area);
            pasted.area->AlterFontDsr(fontMap);
            pasted.area->AlterParaDsr(paraMap, itemMap);
            area->InsertArea(pasted.area.get(), !replaced);
        }
    } else if (!text.isEmpty()) {
        if (!area || slideShowInRoot)
            return;
        if (m_nBlockStart >= 0)
            area->DeleteSelection();
        text.replace(QChar(10), QChar(13));
        const int caret = int(qBound<qint64>(0, area->m_nCaretPos, qMax(0, area->m_strText.size() - 1)));
        const int n = text.size();
        const quint16 font = area->GetCaretFontDsr(caret);
        area->m_strText.insert(caret, text);
        area->m_arrwFontDsr.insert(caret, n, font);
        area->m_nCaretPos = caret;
        area->ChangeBehindCaretLine(n, -1);
        AddUndoMacro(new CMacroSelection(area, caret, caret + n, 0, true));
        area->m_nCaretPos = caret + n;
        area->Typeset(area->GetLineNo(quint32(caret)), -1);
    } else if (!PastePicture(mime)) {
        return;
    }
    if (!AdjustViewport()) {
        m_bRedraw = true;
    }
}

bool CDXDraTypesetArea::PastePicture(const QMimeData* mime)
{
    if (!mime || !mime->hasImage())
        return false;
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    QBuffer png;
    if (image.isNull() || !png.open(QIODevice::WriteOnly) || !DXWithClearRowEnds(image).save(&png, "PNG"))
        return false;
    // Like pasted objects, the picture goes to the lists of the document's
    // own text, whichever area holds the caret.
    auto* area = dynamic_cast<CDXParaTypesetArea*>(AsTypesetArea());
    if (!area)
        area = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    if (!area)
        return false;
    auto picture = std::make_unique<CDrawObject_Geometry_Picture>(4, 6000, 4000);
    picture->m_pParent = area;
    picture->m_strSuffix = QStringLiteral("PNG");
    if (!picture->LoadFromBuffer(png.data().constData(), quint32(png.data().size())))
        return false;
    picture->SetTextRelation(0x40);
    area->GetObjectList(0x40)->append(picture.get());
    area->SetDrawObjectPos(picture.get(), QPoint(200, 200));
    picture->InitPt1();
    AddUndoMacro(new CMacroDrawObject(area, 0, picture.release(), true));
    return true;
}

void CDXDraTypesetArea::OnPasteLaTex()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    QString text = clipboard->text(QClipboard::Clipboard);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    AnalyticalLaTex(text);
}

namespace {

// Drives the root as the user would: the formula tool of a class id, typed
// characters and keys; the formula objects take the caret through their slots.
class RootLaTexSink : public DXLaTexSink
{
public:
    explicit RootLaTexSink(CDXDraTypesetArea* root) : m_pRoot(root) {}
    void insertObject(int classId) override { m_pRoot->OnDrawObject(unsigned(classId)); }
    void typeChar(QChar c) override { m_pRoot->OnChar(c); }
    void pressKey(int key) override { m_pRoot->OnKey(key); }

private:
    CDXDraTypesetArea* m_pRoot;
};

} // namespace

void CDXDraTypesetArea::AnalyticalLaTex(QString text)
{
    // Without a current area the caret stands in the body text, as for typing.
    auto current = [this] { return m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea(); };
    CDXTypesetArea* area = current();
    if (!area || text.isEmpty())
        return;
    // As a text paste: the selection goes first, and the paste is undone
    // with it.
    const bool replaced = deleteReplacedSelection(area);
    const int length = area->m_strText.size();
    area->m_nCaretPos = qBound<qint64>(0, area->m_nCaretPos, qMax(0, length - 1));
    const int start = int(area->m_nCaretPos);
    // Every object, character and key would be a step of its own, more
    // than the history keeps for a long formula: the whole conversion is
    // recorded once, as the range it inserted.
    const bool wasDisabled = m_undoHistory.m_bDisableUndo;
    m_undoHistory.m_bDisableUndo = true;
    RootLaTexSink sink(this);
    DXParseLaTex(text, sink);
    m_undoHistory.m_bDisableUndo = wasDisabled;
    const int end = start + area->m_strText.size() - length;
    if (end == start)
        return;
    // The events leave the caret behind what they inserted; a caret left
    // elsewhere means the range is not known, and no record could undo it.
    if (current() == area && area->m_nCaretPos == end)
        AddUndoMacro(new CMacroSelection(area, start, end, 0, !replaced));
    else
        AddUndoMacro(new CMacroEmpty);
}

QString CDXDraTypesetArea::GetLaTexValue(QString text, QString open, QString close, int& consumed)
{
    return DXLaTexValue(text, open, close, consumed);
}
