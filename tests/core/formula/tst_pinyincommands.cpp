// The root's pinyin commands: labels over the selected Chinese characters
// and the conversion of a selected run into a pinyin frame, each one undo
// step.

#include "formulatestutil.h"

#include "document/macrorecords.h"
#include "document/pinyin.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

// A typical test builds a Doc, fills its body through setText, runs one command of the root and
// reads back the text, the font ids and the undo history. Qt Test runs the private slots in
// declared order and calls a slot once for each row of its partner ending in _data.
class tst_PinyinCommands : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void addPinyin_data();
    void addPinyin();
    void syllablesKeepApart_data();
    void syllablesKeepApart();
    void addPinyinNeedsSelectionAndOptions_data();
    void addPinyinNeedsSelectionAndOptions();
    void convertPinyin_data();
    void convertPinyin();
    void convertCancelledChangesNothing();
    void insertedFormulaTakesCaret();
    void printOnlyHanziIsHiddenOnScreen();
};

namespace {

// The document's dialogs, with the pinyin options a test sets.
class PinyinDialogs : public FakeDialogs
{
public:
    bool RunPinyinOption(tagPinyinOptionDialogData &d) override
    {
        ++m_runs[PinyinOption];
        // The options are written back only on acceptance. On a cancel d stays as the caller
        // passed it, so the command has to go by the return value. The run is counted in both
        // cases.
        if (m_bAccept)
            d = m_pinyin;
        return m_bAccept;
    }
    tagPinyinOptionDialogData m_pinyin;
};

// A body holding text (Chinese characters in the CJK font, id 1) with the
// selection [from, to) and the caret at `to`.
void setText(Doc &d, const QString &text, int from, int to)
{
    CDXTypesetArea *a = d.area.get();
    a->m_strText = text + QChar(13);
    // The font ids run parallel to the text, one for each character including the closing 13, so
    // they are built after the text is in place.
    a->m_arrwFontDsr.clear();
    for (QChar ch : a->m_strText)
        a->m_arrwFontDsr << quint16(IsHanziChar(ch) ? 1 : 0);
    // The single paragraph ends behind its mark: for "你好a" the text holds four characters and the
    // end is 4.
    static_cast<CDXParaTypesetArea *>(a)->m_arrdwEndCharOfPara = {qint32(a->m_strText.size())};
    // Typesetting comes after text, ids and paragraph ends agree. Caret and selection are set
    // last. A `from` of -1 stands for no selection, and a `from` larger than `to` makes a backward
    // selection.
    a->Typeset(DX_TYPESET_ALL, -1);
    a->m_nCaretPos = to;
    d.root().m_nBlockStart = from;
}

// Returns the text of sub-area i without its closing 13, so that tests can compare it with plain
// strings. The formula must have a sub-area i, since at() checks the index.
QString slotText(CDrawObject_Formula *f, int i)
{
    QString t = f->m_arrSubArea.at(i)->m_strText;
    t.chop(1);
    return t;
}

// Collects the formulas in text order by walking the font ids, where DX_OBJECT_MARK tells an
// object from a character. An embedded object that is not a formula would come out as a null
// pointer.
QVector<CDrawObject_Formula *> formulasOf(CDXTypesetArea *a)
{
    QVector<CDrawObject_Formula *> out;
    for (int i = 0; i < a->m_strText.size(); ++i)
        if (a->m_arrwFontDsr.at(i) & DX_OBJECT_MARK)
            out << dynamic_cast<CDrawObject_Formula *>(a->GetDrawObject(i));
    return out;
}

// Holds the parts of an area that an undo has to bring back. Objects are compared by number and by
// their marks in the ids, not by address, so an undo may recreate them. The caret and the layout
// are not compared.
struct Snapshot
{
    QString text;
    QVector<quint16> ids;
    int objects;
    bool operator==(const Snapshot &o) const { return text == o.text && ids == o.ids && objects == o.objects; }
};

Snapshot snap(CDXTypesetArea *a) { return {a->m_strText, a->m_arrwFontDsr, int(a->m_arrEmbedObject.size())}; }

} // namespace

// Qt Test calls this slot by its name after every test function and data row, also after a failed
// one. The chooser of addPinyin captures a local list by reference, so it must not stay installed
// once that test returns.
void tst_PinyinCommands::cleanup()
{
    SetPinyinChooser(nullptr);
}

void tst_PinyinCommands::addPinyin_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("backward"); // the caret at the start of the selection
    QTest::addColumn<QString>("text");  // objects shown as '#'
    QTest::addColumn<QString>("hanzi"); // the hanzi slots, joined
    QTest::newRow("show and print") << 0 << "" << "" << false << "##a" << "你好";
    // With mode 1 the hanzi slot holds one ideographic space for each character, while the
    // readings are the same as in the other modes.
    QTest::newRow("neither shown nor printed") << 1 << "" << "" << false << "##a" << "\u3000\u3000";
    QTest::newRow("printed only") << 2 << "" << "" << true << "##a" << "你好";
    QTest::newRow("prefix and suffix") << 0 << "(" << ")" << false << "(#)(#)a" << "你好";
}

// Runs the command over "你好" in "你好a" and checks the labels, the choice of readings, the selection
// and the undo step. A backward row swaps caret and block start, so the later checks use the
// smaller and the larger of the two.
void tst_PinyinCommands::addPinyin()
{
    QFETCH(int, mode);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(bool, backward);
    QFETCH(QString, text);
    QFETCH(QString, hanzi);
    Doc d;
    PinyinDialogs dialogs;
    dialogs.m_pinyin = {mode, prefix, suffix};
    QStringList asked;
    // Answering 0 picks the first reading offered, which is why "hǎo" is expected below. The list
    // of characters asked about shows that a single reading is taken without a question.
    SetPinyinChooser([&](const QString &ch, const QStringList &) {
        asked << ch;
        return 0;
    });
    CDXTypesetArea *a = d.area.get();
    setText(d, QStringLiteral("你好a"), backward ? 3 : 0, backward ? 0 : 3);
    const Snapshot before = snap(a);

    QCOMPARE(d.root().AutoAddPinyin(), 0);
    QString shown = a->m_strText;
    // Marks are written over a copy, one for one, so the indices keep matching the font ids and
    // the comparison does not depend on which character stands for an object.
    for (int i = 0; i < shown.size(); ++i)
        if (a->m_arrwFontDsr.at(i) & DX_OBJECT_MARK)
            shown[i] = QLatin1Char('#');
    QCOMPARE(shown, text + QChar(13));
    const QVector<CDrawObject_Formula *> labels = formulasOf(a);
    QCOMPARE(labels.size(), 2);
    QStringList readings;
    QString hanziSlots;
    for (CDrawObject_Formula *f : labels) {
        auto *l = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f);
        QVERIFY(l);
        QCOMPARE(int(l->m_byHanziPrintOnly), mode == 2 ? 1 : 0);
        hanziSlots += slotText(l, 0);
        readings << slotText(l, 1);
        QCOMPARE(l->m_pParent, static_cast<CDrawObject *>(a));
        QVERIFY(l->m_nWidth > 0 && l->m_nHeight > 0);
    }
    QCOMPARE(readings, (QStringList{QStringLiteral("nǐ"), QStringLiteral("hǎo")}));
    QCOMPARE(hanziSlots, hanzi);
    QCOMPARE(asked, QStringList{QStringLiteral("好")}); // 好 has two readings, 你 one
    // The selection keeps covering what it covered, grown by the labels'
    // prefixes and suffixes.
    const qint64 end = 3 + 2 * (prefix.size() + suffix.size());
    // With "(" and ")" the end is 3 + 2 * (1 + 1) = 7, the length of "(#)(#)a". Without them each
    // label takes the place of one character and the end stays 3.
    QCOMPARE(std::max(a->m_nCaretPos, d.root().m_nBlockStart), end);
    QCOMPARE(std::min(a->m_nCaretPos, d.root().m_nBlockStart), qint64(0));
    QVERIFY(d.root().IsModified());

    // The history counts two records for the whole command, not one for each label: the row with a
    // single label in addPinyinNeedsSelectionAndOptions expects 2 as well.
    QCOMPARE(d.root().m_undoHistory.Count(), 2);
    d.root().OnUndo();
    QVERIFY2(snap(a) == before, "one undo brings back the characters");
    // The formulas are looked up again after the redo, because the pointers in `labels` date from
    // before the undo.
    d.root().OnRedo();
    QCOMPARE(formulasOf(a).size(), 2);
    QCOMPARE(slotText(formulasOf(a).at(1), 1), QStringLiteral("hǎo"));
}

void tst_PinyinCommands::syllablesKeepApart_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    for (double points : {10.5, 12.0, 24.0, 48.0, 72.0}) {
        // Syllables wider than their characters, and ones narrower.
        QTest::addRow("%g pt wide", points) << points << QStringLiteral("双床庄");
        QTest::addRow("%g pt narrow", points) << points << QStringLiteral("一日");
    }
}

// Labels made side by side keep their syllables apart by a gap that grows
// with the size, so that a large line still reads as separate syllables.
void tst_PinyinCommands::syllablesKeepApart()
{
    QFETCH(double, points);
    QFETCH(QString, text);
    Doc d;
    PinyinDialogs dialogs;
    dialogs.m_pinyin = {0, QString(), QString()};
    SetPinyinChooser([](const QString &, const QStringList &) { return 0; });
    // Font id 1 is the one setText gives to Chinese characters. The size has to change before
    // setText, which typesets the body with it.
    d.root().m_arrFontDescr.at(1)->m_Font.setPointSizeF(points);
    CDXTypesetArea *a = d.area.get();
    setText(d, text, 0, text.size());
    d.root().AutoAddPinyin();
    const QVector<CDrawObject_Formula *> labels = formulasOf(a);
    QCOMPARE(labels.size(), text.size());
    // Each syllable's box: its pinyin area.
    struct Box
    {
        long left, right;
    };
    QVector<Box> boxes;
    for (CDrawObject_Formula *f : labels) {
        auto *l = static_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f);
        CDXTypesetArea *py = l->PinyinArea();
        boxes << Box{py->m_nX, py->m_nX + py->m_nWidth};
    }
    // The pinyin is 3/5 of the character size; a gap of a tenth of its em.
    const long em = long(points * 3 / 5 * 2540 / 72);
    for (int i = 1; i < boxes.size(); ++i) {
        const long gap = boxes[i].left - boxes[i - 1].right;
        QVERIFY2(gap >= em / 10, qPrintable(QStringLiteral("syllables %1 and %2: gap %3 (0.01 mm), em %4")
                                                  .arg(i - 1).arg(i).arg(gap).arg(em)));
    }
}

void tst_PinyinCommands::addPinyinNeedsSelectionAndOptions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("labels");
    QTest::newRow("no selection") << -1 << 1 << true << "你好" << 0;
    QTest::newRow("empty selection") << 1 << 1 << true << "你好" << 0;
    QTest::newRow("options cancelled") << 0 << 2 << false << "你好" << 0;
    QTest::newRow("no Chinese") << 0 << 2 << true << "ab" << 0;
    // A character the table lacks stops the walk; what came before stays.
    QTest::newRow("stops at unknown") << 0 << 3 << true << "你\u9FA6好" << 1;
}

// No chooser is installed here. The one character that gets a label is 你, which has a single
// reading, so no question comes up.
void tst_PinyinCommands::addPinyinNeedsSelectionAndOptions()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, accept);
    QFETCH(QString, text);
    QFETCH(int, labels);
    Doc d;
    PinyinDialogs dialogs;
    dialogs.m_bAccept = accept;
    setText(d, text, from, to);
    d.root().AutoAddPinyin();
    QCOMPARE(formulasOf(d.area.get()).size(), labels);
    // A command that makes no label must leave the history empty, so that the user has no step to
    // undo without effect.
    QCOMPARE(d.root().m_undoHistory.Count(), labels ? 2 : 0);
}

void tst_PinyinCommands::convertPinyin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("frame"); // the frame's slot, words shown as '#'
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("fullHistory"); // the history holds all the records it keeps
    // Two words side by side get a space between them, while a letter that follows a word does
    // not. In the next row the letter already parts the words, and the selection runs backward
    // from 4 to 0.
    QTest::newRow("two characters and a letter") << "你好a" << 0 << 3 << "# #a" << QStringList{"nǐ", "hǎo"} << false;
    QTest::newRow("letter between") << "x你a好" << 4 << 0 << "x#a#" << QStringList{"nǐ", "hǎo"} << false;
    QTest::newRow("after a full history") << "你好a" << 0 << 3 << "# #a" << QStringList{"nǐ", "hǎo"} << true;
}

// Turns the selected run into one frame, then checks the words in its slot, that drawing does not
// move them, and that one undo removes everything the command recorded.
void tst_PinyinCommands::convertPinyin()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, frame);
    QFETCH(QStringList, words);
    QFETCH(bool, fullHistory);
    Doc d;
    PinyinDialogs dialogs;
    answerSheets(d, 1);
    // The command asks for the frame's properties, so the factory that answerSheets set up is
    // passed on to the dialogs of this test.
    dialogs.m_makeProperty = d.dialogs.m_makeProperty;
    CDXTypesetArea *a = d.area.get();
    setText(d, text, from, to);
    // Earlier typing-font changes, never replayed here.
    for (int i = 0; fullHistory && i < CUndoHistory::kMaxRecords; ++i)
        QVERIFY(d.root().AddUndoMacro(new CMacroChangeFont(a, 0, 0)));
    const Snapshot before = snap(a);
    // Records are counted through m_nTaken and not through Count(), because a history that is
    // already full does not grow by the records it takes.
    const quint64 takenBefore = d.root().m_undoHistory.m_nTaken;

    d.root().AutoConvPinyin();
    const QVector<CDrawObject_Formula *> frames = formulasOf(a);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first()->GetClass(), 1353);
    // What remains in the body is the frame and the closing 13. The letters of the run have moved
    // into the frame's slot along with the words.
    QCOMPARE(a->m_strText.size(), 2);
    CDXTypesetArea *slot = frames.first()->m_arrSubArea.first();
    QString shown = slot->m_strText;
    QStringList readings;
    QString hanzi;
    for (int i = 0; i < shown.size(); ++i) {
        if (slot->m_arrwFontDsr.at(i) & DX_OBJECT_MARK) {
            shown[i] = QLatin1Char('#');
            auto *w = dynamic_cast<CDrawObject_Formula_Pinyin_Word *>(slot->GetDrawObject(i));
            // QVERIFY leaves the test on failure, so w is not used when the object is no pinyin
            // word.
            QVERIFY(w);
            readings << slotText(w, 0);
            hanzi += w->m_strHanzi;
        }
    }
    QCOMPARE(shown, frame + QChar(13));
    QCOMPARE(readings, words);
    QCOMPARE(hanzi, QStringLiteral("你好"));
    // Drawing the frame keeps where its words stand, which they save.
    QVector<qint32> placed;
    for (CDrawObject *w : qAsConst(slot->m_arrEmbedObject))
        placed << w->m_nX;
    {
        QImage image(400, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        frames.first()->Draw(painter);
    }
    QVector<qint32> drawn;
    for (CDrawObject *w : qAsConst(slot->m_arrEmbedObject))
        drawn << w->m_nX;
    QCOMPARE(drawn, placed);

    // One step of all the records the command made.
    const int taken = int(d.root().m_undoHistory.m_nTaken - takenBefore);
    d.root().OnUndo();
    // The redo index has moved back over all the records of the command. On a history that was
    // empty before, Count() equals `taken` and the index is 0.
    QCOMPARE(d.root().m_undoHistory.m_nRedoIndex, d.root().m_undoHistory.Count() - taken);
    QVERIFY2(snap(a) == before, "one undo brings back the run");
}

void tst_PinyinCommands::convertCancelledChangesNothing()
{
    Doc d;
    PinyinDialogs dialogs;
    // A sheet answering 0 cancels, where convertPinyin uses 1 to accept. The sheet must still have
    // been shown once.
    dialogs.m_makeProperty = [](CDrawObject *) { return new AnswerSheet(0); };
    setText(d, QStringLiteral("你好"), 0, 2);
    const Snapshot before = snap(d.area.get());
    d.root().AutoConvPinyin();
    QVERIFY(snap(d.area.get()) == before);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
    QCOMPARE(dialogs.runs(CDXCommandDialogs::ObjectProperty), 1);
}

void tst_PinyinCommands::insertedFormulaTakesCaret()
{
    Doc d;
    PinyinDialogs dialogs;
    setText(d, QStringLiteral("ab"), -1, 1);
    d.root().OnDrawObject(1351);
    const QVector<CDrawObject_Formula *> f = formulasOf(d.area.get());
    QCOMPARE(f.size(), 1);
    QCOMPARE(f.first()->GetClass(), 1351);
    QCOMPARE(d.root().m_pCurTypesetArea, f.first()->GetInitActiveArea());
    // The four characters are a, the formula, b and the closing 13. With no selection nothing was
    // replaced.
    QCOMPARE(d.area->m_strText.size(), 4);

    // In the one-line slot only a formula may go: a plain inline object is
    // refused; an electron-dot formula and a nested label are taken.
    CDXTypesetArea *slot = d.root().m_pCurTypesetArea;
    QCOMPARE(d.root().InsertReadyObject(new TestShape, 1), 0);
    QCOMPARE(slot->m_arrEmbedObject.size(), 0);
    d.root().OnDrawObject(2900);
    QCOMPARE(slot->m_arrEmbedObject.size(), 1);
    // Inserting a formula moves the current area into it, as the first insertion showed. Area and
    // caret are therefore put back to just before the closing 13 of the outer slot.
    d.root().m_pCurTypesetArea = slot;
    slot->m_nCaretPos = slot->m_strText.size() - 1;
    d.root().OnDrawObject(1351);
    QCOMPARE(slot->m_arrEmbedObject.size(), 2);
}

void tst_PinyinCommands::printOnlyHanziIsHiddenOnScreen()
{
    Doc d;
    PinyinDialogs dialogs;
    setText(d, QStringLiteral("x"), -1, 0);
    auto f = makeFormula(d, 1351, {"好", "hǎo"});
    auto *label = static_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f.get());
    label->m_byHanziPrintOnly = 1;
    // Tells whether drawing the hanzi area leaves any pixel that is not white. m_prcMeta is a
    // static pointer, so it is cleared again before `meta` goes out of scope, and the painter ends
    // before the pixels are read.
    auto inked = [&](bool picture) {
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QRect meta(0, 0, 1, 1);
        CDXDraTypesetArea::m_prcMeta = picture ? &meta : nullptr;
        {
            QPainter painter(&image);
            label->HanziArea()->DrawNormal(painter, nullptr);
        }
        CDXDraTypesetArea::m_prcMeta = nullptr;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    QVERIFY2(!inked(false), "on screen the hanzi is not drawn");
    QVERIFY2(inked(true), "in a picture it is");
    label->m_byHanziPrintOnly = 0;
    // The same screen drawing now leaves ink, which shows that the flag caused the empty image
    // above and not a misplaced area.
    QVERIFY(inked(false));
}

// The application object has to exist before the test creates fonts, images and dialogs. The
// return value is nonzero when a check fails.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_PinyinCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pinyincommands.moc"
