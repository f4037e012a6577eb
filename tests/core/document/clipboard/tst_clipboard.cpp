/*
 * Tests how the editor copies to the clipboard, what a paste makes of its own format, plain text,
 * images and LaTeX, and how undo and redo treat the paste. Small cases run on Document, a bare
 * root with one paragraph area, where the selection is set by hand through m_nBlockStart and
 * m_nCaretPos. Larger cases run on EditorDoc, which can draw, save and open, so that whole
 * documents are compared byte by byte. All tests share the one system clipboard, so a test fills
 * it before it pastes. The LaTeX parser is also tested alone, with a sink that records its calls
 * as text; the same notation then drives the formula tools for comparison.
 */
#include "../undo/editordoc.h"

#include "document/dratypesetarea.h"
#include "document/latexparser.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "shapes/picture.h"
#include "testfonts.h"

#include "../../../common/bitmaprows.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <QtTest>

#include <functional>
#include <memory>

using Select = std::function<void(EditorDoc &)>;
// QFETCH reads a column through QVariant, which needs the type known to the meta-type system.
// Paste is an alias of the same std::function type, so this one declaration serves both; a second
// one for Paste would not compile.
Q_DECLARE_METATYPE(Select)
using Paste = std::function<void(EditorDoc &)>;

namespace {

// The result goes into the font list of a Document, where its index is the id that type() takes.
CFontDescr* font(const QString& family, double points, bool bold = false)
{
    auto* f = new CFontDescr;
    f->m_Font.setFamily(family);
    f->m_Font.setPointSizeF(points);
    f->m_Font.setBold(bold);
    return f;
}

// A root whose caret sits in one paragraph area of the document.
struct Document
{
    // Members are destroyed in reverse order, so the area goes before the root it was made with.
    // Keep this order.
    CDXDraTypesetArea root;
    std::unique_ptr<CDXParaTypesetArea> area;

    // The position of a font in the list is its id: fonts[0] is id 0. One default paragraph
    // descriptor is added, and the area becomes the current one, where copy and paste look for the
    // caret.
    explicit Document(QVector<CFontDescr*> fonts)
    {
        root.m_arrFontDescr = fonts;
        root.m_arrParaDescr << new CParaDescr;
        root.m_nViewWidth = 600;
        root.m_nViewHeight = 800;
        area = std::make_unique<CDXParaTypesetArea>(&root);
        area->Init(240);
        root.m_pCurTypesetArea = area.get();
    }
    // This runs before the members are destroyed, so the root no longer points at the area when
    // the area goes.
    ~Document() { root.m_pCurTypesetArea = nullptr; }

    // Puts text in at the caret without the editor's input path, so no undo record is asked for
    // here. The text and the font array must stay equally long, one id a character. A new area
    // already holds its closing "\r", so typing "abc" gives "abc\r" with the caret at 3.
    void type(const QString& text, quint16 fontId)
    {
        const int at = int(area->m_nCaretPos);
        area->m_strText.insert(at, text);
        area->m_arrwFontDsr.insert(at, text.size(), fontId);
        area->m_nCaretPos = at + text.size();
        // The arrays were changed directly, so the lines have to be set again before a test relies
        // on them.
        area->Typeset(0, -1);
    }
};

// The blocks of data in the file's framing, each tag with its content, up
// to and with the end mark (tag 0).
QList<QPair<quint16, QByteArray>> blocksOf(const QByteArray& data)
{
    // A block is a 2-byte tag, a 4-byte length and the content, both numbers little-endian. The
    // bytes 0a 00 03 00 00 00 and three more are tag 10 with 3 bytes of content, and the next
    // block starts at 9.
    QList<QPair<quint16, QByteArray>> blocks;
    int pos = 0;
    while (pos + 2 <= data.size()) {
        const quint16 tag = qFromLittleEndian<quint16>(data.constData() + pos);
        // The end mark has no length field, so it is recognised before the length is read. A tag
        // with too few bytes behind it for a length also ends the list, with empty content.
        if (tag == 0 || pos + 6 > data.size()) {
            blocks.append({tag, QByteArray()});
            break;
        }
        const int length = int(qFromLittleEndian<quint32>(data.constData() + pos + 2));
        blocks.append({tag, data.mid(pos + 6, length)});
        pos += 6 + length;
    }
    return blocks;
}

// Keeps the order of the blocks and the closing 0, so one comparison such as {2, 10, 0} checks
// which blocks there are, their order and that the data is closed.
QList<quint16> blockTags(const QByteArray& data)
{
    QList<quint16> tags;
    for (const auto& block : blocksOf(data))
        tags << block.first;
    return tags;
}

// The body text's block of a saved document, without the descriptor
// tables, which keep what an undone edit added.
QByteArray bodyOf(const QByteArray& saved)
{
    // The first block with tag 10 counts. Without one the result is empty, and two empty results
    // would compare equal, so a caller has to check for that.
    for (const auto& block : blocksOf(saved))
        if (block.first == 10)
            return block.second;
    return QByteArray();
}

// Seeds for the clipboard fuzz target, written when DRAVIX_CLIPBOARD_SEEDS
// names a folder: what a copy really puts on the clipboard.
void writeSeed(const QString& name, const QByteArray& data)
{
    // In a normal run the variable is unset and nothing is written.
    const QByteArray dir = qgetenv("DRAVIX_CLIPBOARD_SEEDS");
    if (dir.isEmpty())
        return;
    QFile seed(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
    // One zero byte goes in front of the data, so a seed is not byte for byte what the clipboard
    // held. A folder that can't be written to is passed over without failing the test.
    if (seed.open(QIODevice::WriteOnly))
        seed.write(QByteArray(1, '\0') + data);
}

// Events as text: [id] an object, > the Right key, | the Enter key.
class RecordingSink : public DXLaTexSink
{
public:
    QString events;
    void insertObject(int id) override { events += QStringLiteral("[%1]").arg(id); }
    void typeChar(QChar c) override { events += c; }
    // Any key but Enter is recorded as >, so the text does not tell Right from other keys.
    void pressKey(int key) override { events += key == Qt::Key_Enter ? QLatin1Char('|') : QLatin1Char('>'); }
};

} // namespace

// Qt Test finds the tests through the private slots and runs them in this order. A slot ending in
// _data is not a test but fills the rows for the slot of the same name, which then runs once a
// row.
class tst_Clipboard : public QObject
{
    Q_OBJECT

private slots:
    void copyNeedsASelection();
    void copyAndPasteMapsFonts();
    void copyAndPasteObject();
    void pastedObjectsUndone_data();
    void pastedObjectsUndone();
    void pastedInlineObjectStandsInTheText_data();
    void pastedInlineObjectStandsInTheText();
    void plainTextLineEnds_data();
    void plainTextLineEnds();
    void damagedOwnDataChangesNothing();
    void imageOnlyPastesPicture_data();
    void imageOnlyPastesPicture();
    void pastedBitmapHoldsNoStrayBits();
    void latexEvents_data();
    void latexEvents();
    void latexValue_data();
    void latexValue();
    void latexPasteDropsWhiteSpace();
    void latexPasteMatchesFormulaTools_data();
    void latexPasteMatchesFormulaTools();
    void pasteIsOneUndoStep_data();
    void pasteIsOneUndoStep();
};

// A copy with nothing selected must fail and also leave the clipboard alone. The text "before" is
// the marker that shows it was not overwritten or emptied.
void tst_Clipboard::copyNeedsASelection()
{
    Document doc({font(TestFonts::latin(), 12)});
    doc.type(QStringLiteral("abc"), 0);
    auto* mark = new QMimeData;
    mark->setText(QStringLiteral("before"));
    QGuiApplication::clipboard()->setMimeData(mark);
    // An anchor of -1 means that there is no selection.
    doc.root.m_nBlockStart = -1;
    QVERIFY(!doc.root.OnCopy());
    doc.root.m_nBlockStart = doc.area->m_nCaretPos; // an empty selection
    QVERIFY(!doc.root.OnCopy());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// Font ids are positions in a document's own list, so a paste has to translate them. A font that
// the target already has is reused, and one that it lacks is appended.
void tst_Clipboard::copyAndPasteMapsFonts()
{
    CFontDescr* shared = font(TestFonts::latin(), 12);
    CFontDescr* special = font(TestFonts::cjk(), 20, true);
    Document source({shared, special});
    source.type(QStringLiteral("xy"), 0);
    source.type(QStringLiteral("AB"), 1);
    // The text is now "xyAB\r" with the ids 0, 0, 1, 1. Anchor 1 and caret 4 select "yAB", so the
    // copied part uses both fonts.
    source.root.m_nBlockStart = 1;
    source.area->m_nCaretPos = 4; // "yAB"
    QVERIFY(source.root.OnCopy());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->text(), QStringLiteral("yAB"));
    QCOMPARE(blockTags(mime->data(QStringLiteral("__cfDravix"))), (QList<quint16>{2, 10, 0}));
    writeSeed(QStringLiteral("copied_text.bin"), mime->data(QStringLiteral("__cfDravix")));

    // The shared font is id 0 in the source but id 1 here, so ids taken over unchanged would show
    // up as wrong.
    Document target({font(TestFonts::kai(), 9), font(TestFonts::latin(), 12)});
    target.root.m_nBlockStart = -1;
    const int before = target.root.m_arrFontDescr.size();
    target.root.OnPaste();
    QCOMPARE(target.area->m_strText.left(3), QStringLiteral("yAB"));
    QVERIFY2(target.root.m_arrFontDescr.size() == before + 1, "only the font the target lacks is added");
    QVERIFY(*target.root.m_arrFontDescr[before] == *special);
    const quint16 added = quint16(before);
    // "y" goes from id 0 to 1, where the equal font stands. "A" and "B" go from id 1 to 2, the
    // place of the font just appended.
    QCOMPARE(target.area->m_arrwFontDsr.mid(0, 3), (QVector<quint16>{1, added, added}));
    QCOMPARE(target.area->m_nCaretPos, qint64(3));
}

// A group member selected alone is copied as an object (no plain text) and
// pasted into the other document's floating objects.
void tst_Clipboard::copyAndPasteObject()
{
    Document source({font(TestFonts::latin(), 12)});
    auto* group = new CGeometryCombo;
    auto* member = new CGeometryCombo(4, 3000, 1500);
    // Both objects stand in the area's list as well; the membership set by AddMember comes on top
    // of that.
    for (CGeometryCombo* object : {group, member}) {
        object->m_pParent = source.area.get();
        object->SetTextRelation(0x40);
        source.area->GetObjectList(0x40)->append(object);
    }
    group->AddMember(member);
    // The focus is on the member and not on its group, so only the member is to be copied.
    source.root.m_pFocusDrawObject = member;
    source.root.m_nBlockStart = -1;
    // Emptied first, so that text left by an earlier test can't be taken for text from this copy.
    QGuiApplication::clipboard()->clear();
    QVERIFY(source.root.OnCopy());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // The object's block, tag 1031, stands where a text copy has tag 10.
    QCOMPARE(blockTags(mime->data(QStringLiteral("__cfDravix"))), (QList<quint16>{2, 1031, 0}));
    QVERIFY2(!mime->hasText(), "no plain text without a text selection");
    writeSeed(QStringLiteral("copied_object.bin"), mime->data(QStringLiteral("__cfDravix")));

    Document target({font(TestFonts::kai(), 9)});
    target.root.m_nBlockStart = -1;
    // Pasted objects go to the lists of the document body, the root.
    QVector<CDrawObject*>* front = target.root.GetObjectList(0x40);
    const int before = front->size();
    target.root.OnPaste();
    QCOMPARE(front->size(), before + 1);
    QCOMPARE(front->last()->GetClass(), 999);
    QCOMPARE(front->last()->m_nWidth, 3000);
    // The object floats, so the text stays the lone paragraph end of an empty area.
    QCOMPARE(target.area->m_strText, QStringLiteral("\r"));
    // The focus was set by hand, so it is cleared by hand before the source and its objects go.
    source.root.m_pFocusDrawObject = nullptr;
}

void tst_Clipboard::pastedObjectsUndone_data()
{
    QTest::addColumn<Select>("select");
    QTest::addColumn<int>("objects");   // objects the paste adds, groups included
    QTest::addColumn<int>("members");   // members of the pasted group, 0 = none
    QTest::addColumn<bool>("selection"); // the pasted objects are a multi-selection
    // The lambda is wrapped in Select because a row's value must have exactly the type of its
    // column.
    QTest::newRow("rectangle") << Select([](EditorDoc &d) {
        d.draw(100, QPoint(60, 80), QPoint(160, 140));
    }) << 1 << 0 << false;
    // Grouping makes a third object that stands in the document beside its two members, hence 3
    // objects and 2 members.
    QTest::newRow("group") << Select([](EditorDoc &d) {
        CDrawObject *a = d.draw(100, QPoint(60, 80), QPoint(160, 140));
        auto *b = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(220, 120), QPoint(300, 200)));
        d.root()->m_pFocusDrawObject = a;
        d.root()->AddTempComboObj(b, true);
        d.root()->OnDrawObjectGroup();
    }) << 3 << 2 << false;
    // The selection's group is only temporary and is left out of the count, hence 2 objects and no
    // lasting group.
    QTest::newRow("multi-selection") << Select([](EditorDoc &d) {
        CDrawObject *a = d.draw(100, QPoint(60, 80), QPoint(160, 140));
        auto *b = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(220, 120), QPoint(300, 200)));
        // As a shift-click selects: the selection's group takes the focus.
        d.root()->m_pFocusDrawObject = a;
        d.root()->AddTempComboObj(b, true);
        d.root()->m_pFocusDrawObject = d.root()->m_pTempCombo;
    }) << 2 << 0 << true;
}

// A pasted object, group or multi-selection comes with its membership and
// goes again with one undo step; redo brings it back.
void tst_Clipboard::pastedObjectsUndone()
{
    QFETCH(Select, select);
    QFETCH(int, objects);
    QFETCH(int, members);
    QFETCH(bool, selection);
    QTemporaryDir dir;
    EditorDoc d;
    select(d);
    // The objects of the document, without a multi-selection's group.
    auto standing = [&d]() {
        // Works on a copy of the list. m_pTempCombo is read at the time of the call, because the
        // paste of a multi-selection makes a new one; without a multi-selection it is null and
        // nothing is removed.
        QVector<CDrawObject *> out = d.body()->m_arrFloatObject;
        out.removeAll(d.root()->m_pTempCombo);
        return out;
    };
    const QVector<CDrawObject *> old = standing();
    const QString path = dir.filePath(QStringLiteral("paste.dvx"));
    const QByteArray before = d.save(path);
    QVERIFY(d.root()->OnCopy());
    d.root()->OnPaste();
    d.root()->OnIdle();
    // The pasted objects are found by pointer: whatever stands now and did not before the paste.
    QVector<CDrawObject *> pasted;
    for (CDrawObject *object : standing())
        if (!old.contains(object))
            pasted << object;
    QCOMPARE(pasted.size(), objects);
    CGeometryCombo *group = nullptr;
    for (CDrawObject *object : qAsConst(pasted))
        if (auto *g = dynamic_cast<CGeometryCombo *>(object))
            group = g;
    QCOMPARE(group ? group->Members().size() : 0, members);
    if (group) {
        QCOMPARE(d.root()->m_pFocusDrawObject, group);
        for (CGeometryObject *member : group->Members()) {
            QVERIFY(pasted.contains(member));
            // A pasted member must belong to the pasted group alone, with no tie left to the group
            // it was copied from.
            QCOMPARE(member->m_arrDeriveParent, QVector<CGeometryObject *>{group});
        }
    }
    CGeometryCombo *temp = d.root()->m_pTempCombo;
    QCOMPARE(temp != nullptr, selection);
    if (selection) {
        QCOMPARE(d.root()->m_pFocusDrawObject, temp);
        QCOMPARE(temp->Members().size(), objects);
        for (CGeometryObject *member : temp->Members())
            QVERIFY(pasted.contains(member));
    }
    const QByteArray after = d.save(path);
    QVERIFY(after != before);

    d.root()->OnUndo();
    d.root()->OnIdle();
    // Compares pointers and their order, so undo must leave the original objects in place and not
    // rebuild them.
    QCOMPARE(standing(), old);
    const QByteArray undone = d.save(path);
    QVERIFY2(undone == before, "the paste is undone whole");
    d.root()->OnRedo();
    d.root()->OnIdle();
    const QByteArray redone = d.save(path);
    QVERIFY2(redone == after, "the paste is redone whole");
}

void tst_Clipboard::pastedInlineObjectStandsInTheText_data()
{
    QTest::addColumn<QString>("file");
    // The rows differ only in the suffix of the file, so the same steps run through saving and
    // opening under both names.
    QTest::newRow("native") << "inline.dvx";
    QTest::newRow("windows") << "inline.nlf";
}

// A copied object that stands in the text comes back in the text, at the
// caret, with a character of its own: it is shown, saved and read back,
// and one undo step takes it out again.
void tst_Clipboard::pastedInlineObjectStandsInTheText()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    EditorDoc d;
    d.type(QStringLiteral("ab"));
    auto *rectangle = dynamic_cast<CGeometryObject *>(d.draw(100, QPoint(60, 120), QPoint(120, 160)));
    QVERIFY(rectangle);
    // Moves the drawn rectangle from the floating objects into the text, which gives it an entry
    // in m_arrEmbedObject.
    QVERIFY(d.root()->ChangeObjectTextRalation(1));
    QCOMPARE(d.body()->m_arrEmbedObject.size(), 1);
    // Bit 0x8000 in a character's font word marks a character that stands for an object. The count
    // must match the list of embedded objects, or one of the two has been left behind.
    auto objectChars = [&d]() {
        int n = 0;
        for (quint16 w : qAsConst(d.body()->m_arrwFontDsr))
            n += (w & 0x8000) ? 1 : 0;
        return n;
    };
    const QString path = dir.filePath(file);
    // With the caret at the end the copy lands behind the original, so it is entry 1 of the list.
    d.toEnd();
    d.root()->m_pFocusDrawObject = rectangle;
    QVERIFY(d.root()->OnCopy());
    d.root()->OnPaste();
    d.root()->OnIdle();

    QCOMPARE(d.body()->m_arrEmbedObject.size(), 2);
    QCOMPARE(objectChars(), 2);
    CDrawObject *pasted = d.body()->m_arrEmbedObject.at(1);
    const long at = d.body()->GetEmbedObjectPos(pasted);
    // The object is the last character before the closing "\r". With "ab" and two objects the text
    // has 5 characters, and the pasted object is at 3.
    QCOMPARE(at, long(d.body()->m_strText.size() - 2));
    QCOMPARE(pasted->m_nAnchorLine, qint32(d.body()->GetLineNo(unsigned(at))));
    QCOMPARE(d.root()->m_pFocusDrawObject, pasted);
    const QByteArray after = d.save(path);

    // Opening replaces the content, so the object pointers taken before are not used from here on.
    QVERIFY(d.open(path));
    QCOMPARE(d.body()->m_arrEmbedObject.size(), 2);
    QCOMPARE(objectChars(), 2);
    QVERIFY(d.open(path));
    // Opening and saving again must give the same bytes, so nothing of the object is lost or
    // changed on the way.
    QCOMPARE(d.save(path), after);

    QVERIFY(d.open(path));
    d.toEnd();
    // Taken from the list anew, since the objects are now those read from the file.
    d.root()->m_pFocusDrawObject = d.body()->m_arrEmbedObject.at(0);
    QVERIFY(d.root()->OnCopy());
    d.root()->OnPaste();
    d.root()->OnUndo();
    d.root()->OnIdle();
    // The opened document had two objects and the paste made a third, so one undo has to come back
    // to two.
    QCOMPARE(d.body()->m_arrEmbedObject.size(), 2);
    QCOMPARE(objectChars(), 2);
    QCOMPARE(d.save(path), after);
}

void tst_Clipboard::plainTextLineEnds_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("text");
    // The "\r" is kept and the "\n" becomes another "\r", so a Windows line end gives two
    // paragraph ends. The last "\r" in the expected text is the one the empty area already had.
    QTest::newRow("windows line end") << "a\r\nb" << "a\r\rb\r";
    QTest::newRow("unix line end") << "a\nb" << "a\rb\r";
    QTest::newRow("tab kept") << "a\tb" << "a\tb\r";
}

void tst_Clipboard::plainTextLineEnds()
{
    QFETCH(QString, clip);
    QFETCH(QString, text);
    Document doc({font(TestFonts::latin(), 12)});
    QGuiApplication::clipboard()->setText(clip);
    doc.root.m_nBlockStart = -1;
    doc.root.OnPaste();
    QCOMPARE(doc.area->m_strText, text);
    QCOMPARE(doc.area->m_arrwFontDsr.size(), text.size());
    // A clipboard character gives one character of text, so "a\r\nb" leaves the caret at 4, in
    // front of the closing "\r".
    QCOMPARE(doc.area->m_nCaretPos, qint64(clip.size()));
    QCOMPARE(doc.area->m_strText.count(QChar(13)), text.count(QChar(13)));
    QVERIFY(doc.area->GetLineCount() >= text.count(QChar(13)));
}

void tst_Clipboard::damagedOwnDataChangesNothing()
{
    Document doc({font(TestFonts::latin(), 12)});
    doc.type(QStringLiteral("keep"), 0);
    QByteArray damaged;
    // Tag 2 with the length 0x00ffffff, 16777215 bytes, and no content behind it. The paste must
    // give up before it touches the text or the font list.
    damaged += QByteArray::fromHex("0200" "ffffff00"); // a global block past the end
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("__cfDravix"), damaged);
    QGuiApplication::clipboard()->setMimeData(mime);
    doc.root.m_nBlockStart = -1;
    doc.root.OnPaste();
    QCOMPARE(doc.area->m_strText, QStringLiteral("keep\r"));
    QCOMPARE(doc.root.m_arrFontDescr.size(), 1);
}

void tst_Clipboard::imageOnlyPastesPicture_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size"); // empty: no picture pasted
    QImage picture(96, 48, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 10, 10, 128));
    // The expected size is 2540 for 96 pixels, so the 48 pixels of the height give 48 * 2540 / 96
    // = 1270.
    QTest::newRow("image only") << picture << QString() << QSize(2540, 1270);
    QTest::newRow("text wins") << picture << "t" << QSize();
    // QSize() counts as empty, which the test takes as "no picture expected". A null image must
    // not leave an empty picture behind.
    QTest::newRow("empty image") << QImage() << QString() << QSize();
}

// An image-only clipboard pastes a picture in front of the text at
// (200, 200), as one undo step.
void tst_Clipboard::imageOnlyPastesPicture()
{
    QFETCH(QImage, image);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    Document doc({font(TestFonts::latin(), 12)});
    auto* mime = new QMimeData;
    mime->setImageData(image);
    if (!text.isEmpty())
        mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
    doc.root.m_nBlockStart = -1;
    QVector<CDrawObject*>* front = doc.root.GetObjectList(0x40);
    const int before = front->size();
    // The number of undo records before the paste; exactly one more is expected after it.
    const int records = doc.root.m_undoHistory.m_listUndoMacro.size();
    doc.root.OnPaste();
    if (size.isEmpty()) {
        QCOMPARE(front->size(), before);
        return;
    }
    QCOMPARE(front->size(), before + 1);
    auto* pasted = dynamic_cast<CDrawObject_Geometry_Picture*>(front->last());
    QVERIFY(pasted);
    QCOMPARE(pasted->m_strSuffix, QStringLiteral("PNG"));
    QCOMPARE(pasted->GetTextRelation(), quint8(0x40));
    QCOMPARE(pasted->GetRect().topLeft(), QPoint(200, 200));
    QCOMPARE(QSize(pasted->m_nWidth, pasted->m_nHeight), size);
    QCOMPARE(pasted->GetImage()->size(), image.size());
    // The fill has an alpha of 128, so this also shows that the transparency survives the way
    // through PNG.
    QCOMPARE(pasted->GetImage()->pixel(3, 3), image.pixel(3, 3));
    QCOMPARE(doc.root.m_undoHistory.m_listUndoMacro.size(), records + 1);

    doc.root.OnUndo();
    QCOMPARE(front->size(), before);
    doc.root.OnRedo();
    QCOMPARE(front->size(), before + 1);
    // The picture is looked up in the list again after undo and redo; the earlier pointer is not
    // used any more.
    QCOMPARE(front->last()->GetClass(), 994);
}

// A pasted image of a bit a pixel whose rows carry set bits past its
// pixels (as a decoder leaves them) is stored with its pixels alone.
void tst_Clipboard::pastedBitmapHoldsNoStrayBits()
{
    // A row of 13 pixels takes 2 bytes at a bit a pixel, which leaves 3 bits past the last pixel.
    QImage image(13, 3, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Sets whole bytes, the 3 spare bits included. The setPixel calls below change only the 13
    // real pixels, so the spare bits stay set.
    image.fill(0xff);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 3 == 0 ? 1 : 0);
    Document doc({font(TestFonts::latin(), 12)});
    auto* mime = new QMimeData;
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
    doc.root.m_nBlockStart = -1;
    QVector<CDrawObject*>* front = doc.root.GetObjectList(0x40);
    const int before = front->size();
    doc.root.OnPaste();
    QCOMPARE(front->size(), before + 1);
    auto* pasted = dynamic_cast<CDrawObject_Geometry_Picture*>(front->last());
    QVERIFY(pasted);
    const QByteArray png(pasted->GetData(), int(pasted->GetDataLen()));
    QCOMPARE(pngStrayRowBits(png, image.width(), image.height()), 0);
    // Both sides are converted to one format, so that only the colours are compared and not how
    // the pixels are stored.
    QCOMPARE(pasted->GetImage()->convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

void tst_Clipboard::latexEvents_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("events");
    // The input has "/" for the backslash, as OnPasteLaTex hands it on. In the result > leaves a
    // slot: the fraction is inserted, a typed, > goes to the denominator, b typed, and > leaves
    // the fraction.
    QTest::newRow("fraction") << "/frac{a}{b}" << "[1001]a>b>";
    QTest::newRow("single characters") << "/frac12" << "[1001]1>2>";
    QTest::newRow("nested root") << "/frac{1}{/sqrt{x}}" << "[1001]1>[1101]x>>";
    QTest::newRow("root without index types no 2") << "/sqrt{x}" << "[1101]x>";
    // The index is written first in LaTeX but typed last, because the radicand is the first slot
    // of object 1100.
    QTest::newRow("root with index") << "/sqrt[3]{x+1}" << "[1100]x+1>3>";
    QTest::newRow("superscript group") << "x^{2}" << "x[1314]2>";
    QTest::newRow("superscript then text") << "x^2y" << "x[1314]2>y";
    QTest::newRow("subscript") << "a_{ij}" << "a[1315]ij>";
    QTest::newRow("cases block") << "/left/{/begin{matrix}a//b/end{matrix}/right.c" << "[1217]a|b>c";
    // A block without its end still gets the closing >, so the caret does not stay inside it.
    QTest::newRow("cases without end") << "/left/{/begin{matrix}a//b" << "[1217]a|b>";
    QTest::newRow("other command typed") << "/alpha" << "/alpha";
    QTest::newRow("caret at the end typed") << "a^" << "a^";
    QTest::newRow("only the slash introduces") << "xfrac12" << "xfrac12";
    QTest::newRow("other introducer typed") << "#frac12" << "#frac12";
    // The open group gives an empty value and uses up nothing. Both slots are left empty with >>,
    // and then "{1" is typed as plain text.
    QTest::newRow("group never closed") << "/frac{1" << "[1001]>>{1";
    QTest::newRow("loose brackets typed") << "{a}" << "{a}";
}

void tst_Clipboard::latexEvents()
{
    QFETCH(QString, input);
    QFETCH(QString, events);
    RecordingSink sink;
    DXParseLaTex(input, sink);
    QCOMPARE(sink.events, events);
}

void tst_Clipboard::latexValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("consumed");
    QTest::newRow("empty") << "" << "" << 0;
    QTest::newRow("single character") << "ab" << "a" << 1;
    // The consumed count includes the brackets: "{ab}" is 4 characters for a value of 2. Inner
    // pairs are counted, so "{a{b}c}" ends at its own bracket and uses 7.
    QTest::newRow("group") << "{ab}c" << "ab" << 4;
    QTest::newRow("nested group") << "{a{b}c}d" << "a{b}c" << 7;
    QTest::newRow("unclosed") << "{a{b}" << "" << 0;
}

void tst_Clipboard::latexValue()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, consumed);
    // Starts at a value that no row expects, so the call has to set it even where nothing is
    // consumed.
    int used = -1;
    QCOMPARE(CDXDraTypesetArea::GetLaTexValue(text, QStringLiteral("{"), QStringLiteral("}"), used), value);
    QCOMPARE(used, consumed);
}

// Spaces, tabs and line ends are dropped and the backslash becomes "/", the form the parser takes.
// An unknown command stays as typed text.
void tst_Clipboard::latexPasteDropsWhiteSpace()
{
    Document doc({font(TestFonts::latin(), 12)});
    QGuiApplication::clipboard()->setText(QStringLiteral(" a b\t\\alpha\n"));
    doc.root.m_nBlockStart = -1;
    doc.root.OnPasteLaTex();
    QCOMPARE(doc.area->m_strText, QStringLiteral("ab/alpha\r"));
    // Nesting far deeper than any formula is typed, not recursed into.
    RecordingSink sink;
    // The test is that the parser returns at all from 5000 nested superscripts; what it records is
    // not compared.
    DXParseLaTex(QString(5000, QLatin1Char('^')) + QStringLiteral("x"), sink);
    QVERIFY(!sink.events.isEmpty());
}

namespace {

// Gives the events of RecordingSink as a teacher does: [id] the formula
// tool of that class, > the Right key, | the Enter key, any other
// character typed.
void useFormulaTools(EditorDoc& doc, const QString& events)
{
    // Plays back the notation of RecordingSink. The characters [, > and | always act as commands
    // here, so a row can't have them typed, and a [ needs its ].
    for (int i = 0; i < events.size(); ++i) {
        const QChar c = events.at(i);
        if (c == QLatin1Char('[')) {
            const int end = events.indexOf(QLatin1Char(']'), i);
            doc.root()->OnDrawObject(events.mid(i + 1, end - i - 1).toUInt());
            doc.root()->OnIdle();
            // Moves to the closing bracket, and the loop's own step goes past it. For "[1001]1>"
            // end is 5, the id is "1001", and the next character is 1.
            i = end;
        } else if (c == QLatin1Char('>')) {
            doc.key(Qt::Key_Right);
        } else if (c == QLatin1Char('|')) {
            doc.key(Qt::Key_Enter);
        } else {
            doc.type(c);
        }
    }
}

// Replaces whatever the clipboard held, so a caller can't count on an earlier copy after this.
void pasteLaTex(EditorDoc& doc, const QString& latex)
{
    QGuiApplication::clipboard()->setText(latex);
    doc.root()->OnPasteLaTex();
    doc.root()->OnIdle();
}

} // namespace

// A pasted formula is the one the formula tools make of the same input:
// the same objects with their slots filled, the caret behind them.
void tst_Clipboard::latexPasteMatchesFormulaTools_data()
{
    QTest::addColumn<QString>("latex");
    QTest::addColumn<QString>("tools");
    QTest::newRow("fraction over a root, superscript")
            << "y=\\frac{1}{\\sqrt{x}}+x^{2}" << "y=[1001]1>[1101]x>>+x[1314]2>";
    QTest::newRow("single characters") << "\\frac12" << "[1001]1>2>";
    QTest::newRow("nested fractions") << "\\frac{\\frac{a}{b}}{c}" << "[1001][1001]a>b>>c>";
    QTest::newRow("root with index") << "\\sqrt[3]{x+1}" << "[1100]x+1>3>";
    QTest::newRow("superscript then text") << "x^2y" << "x[1314]2>y";
    QTest::newRow("subscript") << "a_{ij}" << "a[1315]ij>";
    QTest::newRow("cases block") << "\\left\\{\\begin{matrix}a\\\\b\\end{matrix}\\right.c"
                                 << "[1217]a|b>c";
    QTest::newRow("white space and a command typed") << "a b \\alpha" << "ab/alpha";
}

void tst_Clipboard::latexPasteMatchesFormulaTools()
{
    QFETCH(QString, latex);
    QFETCH(QString, tools);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.dvx"));
    EditorDoc pasted;
    pasteLaTex(pasted, latex);
    const QByteArray pastedBytes = pasted.save(path);
    EditorDoc made;
    useFormulaTools(made, tools);
    // Both documents are saved under the same name, one after the other. That does no harm, as the
    // bytes of the first are already held in memory.
    const QByteArray madeBytes = made.save(path);
    // Two failed saves would both be empty and compare equal.
    QVERIFY(!madeBytes.isEmpty());
    QCOMPARE(pasted.body()->m_strText, made.body()->m_strText);
    // The caret must be back in the body text and not still in a slot of the last formula object.
    QCOMPARE(pasted.root()->m_pCurTypesetArea, static_cast<CDXTypesetArea*>(pasted.body()));
    QCOMPARE(pasted.body()->m_nCaretPos, made.body()->m_nCaretPos);
    QVERIFY2(pastedBytes == madeBytes, "the pasted document is saved as the one the tools made");
}

// One paste is one undo step, however long: undo gives the document of
// before back whole (a selection it replaced included), redo the paste. An
// anchor at the caret selects nothing: the paste is a step of its own.
void tst_Clipboard::pasteIsOneUndoStep_data()
{
    QTest::addColumn<Paste>("paste");
    // The caret stands at 1, so the anchor -1 is no selection, 0 selects the first character, and
    // 1 is an empty selection.
    QTest::addColumn<int>("anchor");
    // The text is captured by value, because the function is kept in the row and runs long after
    // this call has ended.
    auto latex = [](const QString& text) { return Paste([text](EditorDoc& d) { pasteLaTex(d, text); }); };
    const Paste small = latex(QStringLiteral("y=\\frac{1}{\\sqrt{x}}+x^{2}"));
    // Text copied in another document, pasted as the own format.
    const Paste own = [](EditorDoc& d) {
        EditorDoc source;
        source.type(QStringLiteral("ab"));
        source.selectBody(0, 2);
        // On failure this leaves only the lambda, not the test, which is why the test asks
        // currentTestFailed() after the paste.
        QVERIFY(source.root()->OnCopy());
        d.root()->OnPaste();
        d.root()->OnIdle();
    };
    QTest::newRow("LaTeX") << small << -1;
    QTest::newRow("LaTeX over a selection") << small << 0;
    QTest::newRow("LaTeX, anchor at the caret") << small << 1;
    // The piece has 12 characters, and 25 of them make 300.
    QTest::newRow("LaTeX of 300 characters") << latex(QStringLiteral("\\frac{a}{b}+").repeated(25)) << -1;
    QTest::newRow("own text") << own << -1;
    QTest::newRow("own text over a selection") << own << 0;
    QTest::newRow("own text, anchor at the caret") << own << 1;
}

void tst_Clipboard::pasteIsOneUndoStep()
{
    QFETCH(Paste, paste);
    QFETCH(int, anchor);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.dvx"));
    EditorDoc doc;
    doc.type(QStringLiteral("前后"));
    // The caret between the two characters.
    doc.selectBody(1, 1);
    // Set after selectBody, so that the row's anchor is the one that counts.
    doc.root()->m_nBlockStart = anchor;
    const QByteArray before = bodyOf(doc.save(path));
    paste(doc);
    if (QTest::currentTestFailed())
        return;
    const QByteArray after = bodyOf(doc.save(path));
    // Without a body block the comparisons below would hold for two empty arrays.
    QVERIFY(!before.isEmpty());
    QVERIFY(after != before);
    // With the anchor at 0 the first character is selected and replaced by the paste; otherwise it
    // must still be there once.
    QCOMPARE(doc.body()->m_strText.count(QStringLiteral("前")), anchor == 0 ? 0 : 1);

    doc.root()->OnUndo();
    doc.root()->OnIdle();
    QVERIFY2(bodyOf(doc.save(path)) == before, "one undo takes the whole paste back");
    doc.root()->OnRedo();
    doc.root()->OnIdle();
    QVERIFY2(bodyOf(doc.save(path)) == after, "one redo puts it back");
}

// The application object must exist before the tests run, since the clipboard and the fonts need
// it. The exit code is not zero when a test fails.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tst_Clipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboard.moc"
