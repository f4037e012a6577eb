// Text formatting commands: font attributes through find-or-add, the font
// dialog, math mode, tool-bar zoom, list numbering and the formatting
// controls.
#include "commandtestutil.h"

#include "document/macrorecords.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"

#include <QtTest>
#include <QtWidgets/QComboBox>

namespace {

QList<CFontDescr> tableCopy(CDXDraTypesetArea &root)
{
    QList<CFontDescr> out;
    for (CFontDescr *f : qAsConst(root.m_arrFontDescr))
        out.append(*f);
    return out;
}

// Font table entries are only ever added: the old ones stay as they were.
QString tableKept(const QList<CFontDescr> &before, CDXDraTypesetArea &root)
{
    if (root.m_arrFontDescr.size() < before.size())
        return QStringLiteral("font table shrank");
    for (int i = 0; i < before.size(); ++i)
        if (!(*root.m_arrFontDescr.at(i) == before.at(i)))
            return QStringLiteral("font %1 edited in place").arg(i);
    return QString();
}

} // namespace

class tst_FontCommands : public QObject
{
    Q_OBJECT

private slots:
    void caretAttribute_data();
    void caretAttribute();
    void selectionAttribute_data();
    void selectionAttribute();
    void fontDialog();
    void mathModeOff();
    void toolbarZoom_data();
    void toolbarZoom();
    void newListNumber();
    void fontControls();
    void sizeAfterObjectsAtSelectionStart();
};

void tst_FontCommands::caretAttribute_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("expectedWeight");

    QTest::newRow("bold off from 75") << 3 << 75 << 50;
    QTest::newRow("bold on from 57") << 3 << 57 << 75;
    QTest::newRow("bold on from 50") << 3 << 50 << 75;
    QTest::newRow("size keeps weight") << 1 << 57 << 57;
}

// Without a selection the caret font changes to a found-or-added copy;
// one record, whose undo gives the old caret font back.
void tst_FontCommands::caretAttribute()
{
    QFETCH(int, kind);
    QFETCH(int, weight);
    QFETCH(int, expectedWeight);

    Doc d;
    d.t.root.m_arrFontDescr.at(0)->m_Font.setWeight(weight);
    d.area->m_nCaretPos = 1;
    const QList<CFontDescr> before = tableCopy(d.root());
    QString family;

    d.root().OnFont(kind, family, 20.0, 0xff000000);

    const int id = d.root().GetCurrentCaretFontID();
    QVERIFY(id != 0);
    QCOMPARE(tableKept(before, d.root()), QString());
    CFontDescr *f = d.root().GetFontDescr(id);
    QCOMPARE(f->m_Font.weight(), expectedWeight);
    QCOMPARE(f->m_Font.pointSizeF(), kind == 1 ? 20.0 : 12.0);
    QCOMPARE(d.area->m_arrwFontDsr, QVector<quint16>(3, 0));
    QCOMPARE(d.root().m_undoHistory.Count(), 1);
    QVERIFY(d.root().m_bModified);

    // The same change again finds the copy instead of adding another.
    d.root().OnUndo();
    QCOMPARE(int(d.root().m_wCaretFontID), 0);
    const int fonts = d.root().m_arrFontDescr.size();
    d.root().OnFont(kind, family, 20.0, 0xff000000);
    QCOMPARE(int(d.root().GetCurrentCaretFontID()), id);
    QCOMPARE(d.root().m_arrFontDescr.size(), fonts);

    // Typing takes the caret font.
    d.area->Char(QChar('x'), 0);
    QCOMPARE(int(d.area->m_arrwFontDsr.at(1)), id);
}

void tst_FontCommands::selectionAttribute_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");

    QTest::newRow("italic forwards") << 4 << QString() << 0 << 2;
    QTest::newRow("underline backwards") << 5 << QString() << 3 << 1;
    QTest::newRow("family") << 0 << TestFonts::cjk() << 1 << 4;
    QTest::newRow("size") << 1 << QString() << 0 << 5;
}

// The selected characters get new ids; undo gives back the area's record
// byte for byte.
void tst_FontCommands::selectionAttribute()
{
    QFETCH(int, kind);
    QFETCH(QString, family);
    QFETCH(int, anchor);
    QFETCH(int, caret);

    Doc d;
    d.area->m_strText = QStringLiteral("abcde\r");
    d.area->m_arrwFontDsr = {0, 0, 1, 0, 0, 0};
    d.area->Typeset(DX_TYPESET_ALL, -1);
    const QByteArray before = recordOf(*d.area);
    const QList<CFontDescr> fonts = tableCopy(d.root());
    d.area->m_nCaretPos = caret;
    d.root().m_nBlockStart = anchor;

    d.root().OnFont(kind, family, 30.0, 0xff000000);

    QCOMPARE(tableKept(fonts, d.root()), QString());
    const int lo = std::min(anchor, caret), hi = std::max(anchor, caret);
    for (int i = 0; i < d.area->m_arrwFontDsr.size(); ++i) {
        const int id = d.area->m_arrwFontDsr.at(i);
        const int old = QVector<int>{0, 0, 1, 0, 0, 0}.at(i);
        if (i < lo || i >= hi) {
            QCOMPARE(id, old);
            continue;
        }
        const QFont &f = d.root().GetFontDescr(id)->m_Font;
        const QFont &o = fonts.at(old).m_Font;
        // Both fonts start upright: the toggle sets italic on all.
        QCOMPARE(f.italic(), kind == 4);
        QCOMPARE(f.underline(), kind == 5);
        QCOMPARE(f.family(), kind == 0 ? family : o.family());
        QCOMPARE(f.pointSizeF(), kind == 1 ? 30.0 : o.pointSizeF());
    }
    QCOMPARE(d.root().m_undoHistory.Count(), 1);
    d.root().OnUndo();
    QCOMPARE_BYTES(recordOf(*d.area), before);
    QCOMPARE(invariantFault(*d.area), QString());
}

void tst_FontCommands::fontDialog()
{
    Doc d;
    d.area->m_nCaretPos = 1;
    d.dialogs.m_editFont = [](CFontDescr &f) { f.m_nColor = 0xffff0000; };
    d.root().OnFont();
    CFontDescr *f = d.root().GetFontDescr(d.root().GetCurrentCaretFontID());
    QVERIFY(f);
    QCOMPARE(f->m_nColor, 0xffff0000u);
    QCOMPARE(d.root().m_arrFontDescr.at(0)->m_nColor, 0xff000000u);

    // Not offered: nothing runs, nothing changes.
    Doc e;
    e.dialogs.m_refused.insert(CDXCommandDialogs::Font);
    e.root().OnFont();
    QCOMPARE(e.dialogs.runs(CDXCommandDialogs::Font), 0);
    QCOMPARE(e.root().m_undoHistory.Count(), 0);
}

void tst_FontCommands::mathModeOff()
{
    Doc d;
    d.t.root.m_arrFontDescr.at(0)->m_Font.setItalic(true);
    d.area->m_nCaretPos = 1;
    CDXDraTypesetArea::m_bMathMode = true;
    d.root().OptionMathMode(-1);
    QVERIFY(!CDXDraTypesetArea::m_bMathMode);
    QVERIFY(!d.root().GetFontDescr(d.root().GetCurrentCaretFontID())->m_Font.italic());

    // An upright caret font stays as it is.
    Doc e;
    e.area->m_nCaretPos = 1;
    e.root().OptionMathMode(1);
    e.root().OptionMathMode(0);
    QCOMPARE(int(e.root().GetCurrentCaretFontID()), 0);
    QCOMPARE(e.root().m_undoHistory.Count(), 0);
}

void tst_FontCommands::toolbarZoom_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("zoom");

    QTest::newRow("1200") << 1200 << 12.0;
    QTest::newRow("5000") << 5000 << 12.0;
    QTest::newRow("10") << 10 << 0.1;
    QTest::newRow("-3") << -3 << 0.1;
    QTest::newRow("11") << 11 << 0.11;
    QTest::newRow("150") << 150 << 1.5;
}

void tst_FontCommands::toolbarZoom()
{
    QFETCH(int, value);
    QFETCH(double, zoom);
    Doc d;
    d.root().OnToolbarZoom(value);
    QCOMPARE(d.root().m_dZoom, zoom);
}

// A new list is numbered above every list of its format, whatever their
// numbers, and takes the last free slot.
void tst_FontCommands::newListNumber()
{
    Doc d;
    auto item = [](int format, int serial, int kind = CItemDescr::Bullet) {
        auto *i = new CItemDescr;
        i->m_nParaFormat = quint16(format);
        i->m_nListSerial = quint16(serial);
        i->m_nKind = quint8(kind);
        return i;
    };
    d.root().m_arrItemDescr = {item(0, 0), item(0, 3), item(0, 0, CItemDescr::FreeEntry), item(1, 9),
                               item(0, 0, CItemDescr::FreeEntry), item(0, 1)};
    CItemDescr fresh;
    fresh.m_nParaFormat = 0;
    fresh.m_nListSerial = 7;
    const int slot = d.root().AddNewListItem(fresh);
    QCOMPARE(slot, 4);
    QCOMPARE(int(fresh.m_nListSerial), 4);
    QCOMPARE(int(d.root().m_arrItemDescr.at(4)->m_nListSerial), 4);
    QCOMPARE(int(d.root().m_arrItemDescr.at(4)->m_nKind), int(CItemDescr::Bullet));

    // Another format starts at 0 and, with no free slot left, is appended.
    CItemDescr other;
    other.m_nParaFormat = 5;
    QCOMPARE(d.root().AddNewListItem(other), 2);
    CItemDescr third;
    third.m_nParaFormat = 5;
    QCOMPARE(d.root().AddNewListItem(third), 6);
    QCOMPARE(int(d.root().m_arrItemDescr.at(6)->m_nListSerial), 1);
}

void tst_FontCommands::fontControls()
{
    Doc d;
    QComboBox family, size;
    family.addItems({TestFonts::latin(), TestFonts::cjk()});
    for (int pt : {9, 12, 14})
        size.addItem(QString::number(pt), pt);
    CDXConfig::insertCombo(9212, &family);
    CDXConfig::insertCombo(9213, &size);
    CDXAction bold(9214, nullptr), italic(9215, nullptr), underline(9216, nullptr);

    CFontDescr f(*d.root().m_arrFontDescr.at(1));
    f.m_Font.setWeight(75);
    f.m_Font.setUnderline(true);
    d.root().OnUpdateFont(f);

    QCOMPARE(family.currentText(), TestFonts::cjk());
    QCOMPARE(size.currentData().toInt(), 12);
    QVERIFY(bold.isChecked());
    QVERIFY(!italic.isChecked());
    QVERIFY(underline.isChecked());
    // A family the box does not list (the document's own, which a free font
    // stands in for) shows all the same, not the family shown before.
    f.m_Font.setFamily(QStringLiteral("HvoSimSun"));
    d.root().OnUpdateFont(f);
    QCOMPARE(family.currentText(), QStringLiteral("HvoSimSun"));
    CDXConfig::removeCombo(9212);
    CDXConfig::removeCombo(9213);
}

// A selection that begins with embedded objects (characters under their
// pinyin, formulas): once a size is set, the caret font and the size box
// hold that size, not the size of the text before the selection.
void tst_FontCommands::sizeAfterObjectsAtSelectionStart()
{
    Doc d;
    QComboBox size;
    for (int pt : {9, 12, 14, 30})
        size.addItem(QString::number(pt), pt);
    CDXConfig::insertCombo(9213, &size);
    d.area->m_strText = QStringLiteral("abcde\r");
    d.area->m_arrwFontDsr = {0, 0, 0, 0, 0, 0};
    d.area->Typeset(DX_TYPESET_ALL, -1);
    d.area->m_nCaretPos = 2;
    d.root().m_nBlockStart = -1;
    d.area->InsertEmbedObjectAtCaret(DXCreateDrawObject(100));
    QVERIFY2(d.area->GetCharFontID(2) & DX_OBJECT_MARK, qPrintable(QString::number(d.area->GetCharFontID(2))));
    d.root().m_nBlockStart = 2;
    d.area->m_nCaretPos = 5;
    QString family;
    d.root().OnFont(1, family, 30.0, 0xff000000);
    QCOMPARE(d.root().GetFontDescr(d.root().GetCurrentCaretFontID())->m_Font.pointSizeF(), 30.0);
    d.root().OnUpdateFont(*d.root().GetFontDescr(d.root().GetCurrentCaretFontID()));
    QCOMPARE(size.currentData().toInt(), 30);
    CDXConfig::removeCombo(9213);
}

QTEST_MAIN(tst_FontCommands)
#include "tst_fontcommands.moc"
