// Records through the line page, the arrow pages and the line dialog: what
// the user changes is stored as the tables and codes say, and what the user
// leaves alone goes back as it came, also values the controls cannot show.
#include "properties/comboboxline.h"
#include "properties/fillcolor.h"
#include "properties/propertyarrow.h"
#include "properties/propertyline.h"
#include "textdialogs/linedialog.h"
#include "windows/dxconfig.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>

#include "runmodal.h"

namespace {

// A user's pick of entry i, as the combo reports it.
void pick(QComboBox *combo, int i)
{
    combo->setCurrentIndex(i);
    // The signal is sent by hand because setCurrentIndex does not emit activated, and emits
    // nothing at all when entry i is already current. That happens in the row that picks width=0
    // on a record of width 30: entry 0 is already showing, so activated is the only sign of the
    // pick.
    emit combo->activated(i);
}

// The page's combo boxes of exactly that class, in creation order.
template <class Combo>
QList<QComboBox *> combos(QWidget *page)
{
    QList<QComboBox *> found;
    // findChildren also returns subclasses of QComboBox. Comparing the meta object's address drops
    // them, so combos<QComboBox> yields only the plain boxes and the positions used in act() stay
    // fixed.
    for (QComboBox *c : page->findChildren<QComboBox *>())
        if (c->metaObject() == &Combo::staticMetaObject)
            found << c;
    return found;
}

// Applies "control=value" actions: style/width/cap/join/kind pick an index,
// colour sets a colour, length/width_mm type a value, round sets the box.
void act(QWidget *page, const QString &actions, int group = 0)
{
    // Actions run from left to right. An empty string yields no parts, so the untouched rows pass
    // through here without touching a control.
    for (const QString &a : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = a.section(QLatin1Char('='), 0, 0);
        const QString value = a.section(QLatin1Char('='), 1);
        const QList<QComboBox *> plain = combos<QComboBox>(page);
        // Style, kind and colour use group as the position among combos of their class. Length and
        // width_mm take spin boxes in pairs, so group 1 means boxes 2 and 3. Width, join, cap and
        // round ignore group.
        if (name == QLatin1String("style"))
            pick(combos<CComboBoxLineType>(page).value(group), value.toInt());
        else if (name == QLatin1String("width"))
            pick(combos<CComboBoxLineWidth>(page).value(0), value.toInt());
        else if (name == QLatin1String("join"))
            pick(plain.value(0), value.toInt());
        else if (name == QLatin1String("cap"))
            pick(plain.value(1), value.toInt());
        else if (name == QLatin1String("kind"))
            pick(combos<CComboBoxLineArrowType>(page).value(group), value.toInt());
        else if (name == QLatin1String("colour"))
            static_cast<CMyComboBox *>(combos<CMyComboBox>(page).value(group))->SetColor(value.toUInt(nullptr, 16));
        else if (name == QLatin1String("length"))
            page->findChildren<QDoubleSpinBox *>().value(2 * group)->setValue(value.toDouble());
        else if (name == QLatin1String("width_mm"))
            page->findChildren<QDoubleSpinBox *>().value(2 * group + 1)->setValue(value.toDouble());
        else if (name == QLatin1String("round"))
            page->findChild<QCheckBox *>()->setChecked(value == QLatin1String("1"));
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + a));
    }
}

struct Line
{
    // Width is in hundredths, so 25 stands for 0.25. Cap and join hold stored codes, not combo
    // positions: entry 2 is stored as 0x20 for the cap and as 0x80 for the join.
    int style, width, cap, join;
};

// Builds the record put in as well as the one expected, so the two can differ only in the four
// fields of Line.
tagPropertyLine lineRecord(const Line &l)
{
    tagPropertyLine r;
    r.m_nStyle = l.style;
    r.m_nColor = 0xff112233;
    r.m_nWidth = quint16(l.width);
    r.m_nCapStyle = quint16(l.cap);
    r.m_nJoinStyle = quint16(l.join);
    // No action in act() reaches the two extras, so they have to come back as set here.
    r.m_nExtra1 = 7;
    r.m_nExtra2 = 9;
    return r;
}

} // namespace

// Must stand outside the unnamed namespace and ahead of the first addColumn<Line> or QFETCH, which
// need Line as a metatype.
Q_DECLARE_METATYPE(Line)

class tst_LinePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linePage_data();
    void linePage();
    void arrowPage_data();
    void arrowPage();
    void lineArrowPage();
    void lineDialog_data();
    void lineDialog();
    void lineDialogCancelKeepsTheRecord();
};

void tst_LinePages::initTestCase()
{
    // A failure here keeps the other test functions from running.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_LinePages::linePage_data()
{
    QTest::addColumn<Line>("in");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<Line>("out");
    QTest::addColumn<int>("widthIndex"); // shown when opened
    QTest::newRow("untouched") << Line{2, 150, 0x10, 0x40} << "" << Line{2, 150, 0x10, 0x40} << 5;
    // Width 30 opens on entry 0, the entry for 25, yet must go back as 30 because nobody picked
    // it.
    QTest::newRow("width 30 kept") << Line{1, 30, 0, 0} << "" << Line{1, 30, 0, 0} << 0;
    QTest::newRow("width 30, 0.25 picked") << Line{1, 30, 0, 0} << "width=0" << Line{1, 25, 0, 0} << 0;
    QTest::newRow("width 600") << Line{1, 600, 0, 0} << "" << Line{1, 600, 0, 0} << 16;
    QTest::newRow("style 7 kept") << Line{7, 25, 0, 0} << "" << Line{7, 25, 0, 0} << 0;
    QTest::newRow("style 7, dotted chosen") << Line{7, 25, 0, 0} << "style=3" << Line{3, 25, 0, 0} << 0;
    QTest::newRow("round ends and corners") << Line{1, 25, 0, 0} << "cap=2 join=2" << Line{1, 25, 0x20, 0x80} << 0;
    // Changing one control must not rewrite the others: the width becomes 600 while cap 5 and join
    // 3 stay.
    QTest::newRow("unknown cap and join kept") << Line{1, 25, 5, 3} << "width=16" << Line{1, 600, 5, 3} << 0;
}

void tst_LinePages::linePage()
{
    QFETCH(Line, in);
    QFETCH(QString, actions);
    QFETCH(Line, out);
    QFETCH(int, widthIndex);
    CPropertyLine page(nullptr);
    // The record has to be in place before OnInitDialog, which sets the controls from it.
    // DoDataExchange later brings the user's changes back into the same member.
    page.m_propertyLine = lineRecord(in);
    page.OnInitDialog();
    // Checked ahead of act(), since an action may move the width combo.
    QCOMPARE(combos<CComboBoxLineWidth>(&page).value(0)->currentIndex(), widthIndex);
    act(&page, actions);
    page.DoDataExchange();
    QCOMPARE(page.m_propertyLine, lineRecord(out));
}

void tst_LinePages::arrowPage_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("outLength");
    QTest::addColumn<int>("outKind");
    QTest::addColumn<quint32>("outColour");
    QTest::newRow("250 shows 2.50") << 250 << 5 << "" << "2.50" << 250 << 5 << 0xff112233u;
    QTest::newRow("2.5 typed") << 250 << 1 << "length=2.5" << "2.50" << 250 << 1 << 0xff112233u;
    QTest::newRow("120 mm kept") << 12000 << 1 << "" << "120.00" << 12000 << 1 << 0xff112233u;
    QTest::newRow("120 mm typed") << 300 << 1 << "length=120" << "3.00" << 12000 << 1 << 0xff112233u;
    // In doubles 0.29 * 100 comes out just below 29, so cutting off the fraction would store 28.
    QTest::newRow("0.29 rounds to 29") << 300 << 1 << "length=0.29" << "3.00" << 29 << 1 << 0xff112233u;
    // The box stops at 327.67, while 40000 would be 400.00. The record must keep its own number,
    // not the one shown.
    QTest::newRow("beyond the range kept") << 40000 << 1 << "" << "327.67" << 40000 << 1 << 0xff112233u;
    // Setting 400 is clamped to 327.67, which the box already shows. Its value does not change,
    // and the record stays at 40000.
    QTest::newRow("beyond the range, top typed") << 40000 << 1 << "length=400" << "327.67" << 40000 << 1
                                                 << 0xff112233u;
    QTest::newRow("kind 9 kept") << 300 << 9 << "" << "3.00" << 300 << 9 << 0xff112233u;
    QTest::newRow("kind and colour chosen") << 300 << 0 << "kind=3 colour=ffff0000" << "3.00" << 300 << 3
                                            << 0xffff0000u;
}

void tst_LinePages::arrowPage()
{
    QFETCH(int, length);
    QFETCH(int, kind);
    QFETCH(QString, actions);
    QFETCH(QString, shown);
    QFETCH(int, outLength);
    QFETCH(int, outKind);
    QFETCH(quint32, outColour);
    CPropertyArrow page(nullptr);
    page.m_propertyArrow.m_nKind = quint8(kind);
    page.m_propertyArrow.m_nLength = quint16(length);
    page.m_propertyArrow.m_nColor = 0xff112233;
    page.m_propertyArrow.m_nStyle = 8;
    page.OnInitDialog();
    QCOMPARE(page.findChildren<QDoubleSpinBox *>().value(0)->text(), shown);
    act(&page, actions);
    page.DoDataExchange();
    QCOMPARE(int(page.m_propertyArrow.m_nLength), outLength);
    // The test sets no width and no row types one, so 300 is the page's own starting value, left
    // alone.
    QCOMPARE(int(page.m_propertyArrow.m_nWidth), 300);
    QCOMPARE(int(page.m_propertyArrow.m_nKind), outKind);
    QCOMPARE(page.m_propertyArrow.m_nColor, outColour);
    QCOMPARE(page.m_propertyArrow.m_nStyle, 8u);
}

void tst_LinePages::lineArrowPage()
{
    CPropertyLineArrow page(nullptr);
    // A reference into the page, so the checks further down read what DoDataExchange wrote. The
    // copy named before is taken by value and stays as it was.
    tagPropertyLineArrow &a = page.m_propertyLineArrow;
    a.m_nStartStyle = 1;
    a.m_nEndStyle = 3;
    a.m_nStartKind = 2;
    a.m_nEndKind = 5;
    a.m_nEndWidth = 250;
    const tagPropertyLineArrow before = a;
    page.OnInitDialog();
    const QList<QComboBox *> styles = combos<CComboBoxLineType>(&page);
    QCOMPARE(styles.size(), 2);
    QCOMPARE(styles.at(0)->currentIndex(), 1);
    QCOMPARE(styles.at(1)->currentIndex(), 3);
    // The line styles are shown for both ends but cannot be changed here.
    QVERIFY(!styles.at(0)->isEnabled() && !styles.at(1)->isEnabled());
    QCOMPARE(static_cast<CComboBoxLineArrowType *>(combos<CComboBoxLineArrowType>(&page).at(0))->m_bArrowAtStart, 1);
    page.DoDataExchange();
    QCOMPARE(a, before);

    // Group 1 is the end arrow: the second kind combo and spin box 2 * 1 + 1 = 3, where 1.26
    // becomes 126. The start kind must stay 2.
    act(&page, "kind=4 width_mm=1.26", 1);
    page.DoDataExchange();
    QCOMPARE(int(a.m_nEndKind), 4);
    QCOMPARE(int(a.m_nEndWidth), 126);
    QCOMPARE(int(a.m_nStartKind), 2);
    QCOMPARE(a.m_nEndStyle, 3u);
}

void tst_LinePages::lineDialog_data()
{
    QTest::addColumn<Line>("in");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<Line>("out");
    // Cap 0x10 leaves the round box unchecked, just as 0 does, so an untouched box must not be
    // stored as 0.
    QTest::newRow("square cap kept") << Line{1, 25, 0x10, 0x40} << "" << Line{1, 25, 0x10, 0x40};
    QTest::newRow("round box checked") << Line{1, 25, 0x10, 0x40} << "round=1" << Line{1, 25, 0x20, 0x40};
    // Clearing the box stores 0, whereas checking it stores 0x20 over whatever cap was there.
    QTest::newRow("round box cleared") << Line{1, 25, 0x20, 0x40} << "round=0" << Line{1, 25, 0, 0x40};
    QTest::newRow("width 30 kept") << Line{1, 30, 0, 0} << "" << Line{1, 30, 0, 0};
    QTest::newRow("style and width chosen") << Line{7, 30, 0, 0} << "style=2 width=9" << Line{2, 250, 0, 0};
}

void tst_LinePages::lineDialog()
{
    QFETCH(Line, in);
    QFETCH(QString, actions);
    QFETCH(Line, out);
    // The dialog takes its record through the constructor, so unlike the pages it needs no
    // OnInitDialog call before its controls are read.
    CLineDialog dialog(lineRecord(in));
    QCOMPARE(dialog.findChild<QCheckBox *>()->isChecked(), in.cap == 0x20);
    act(&dialog, actions);
    QCOMPARE(RunModal(dialog, [&] { dialog.okSlots(); }), 1);
    QCOMPARE(dialog.m_propertyLine, lineRecord(out));
}

void tst_LinePages::lineDialogCancelKeepsTheRecord()
{
    const tagPropertyLine line = lineRecord(Line{1, 25, 0, 0});
    CLineDialog dialog(line);
    // Three controls are changed before cancelling, so the final comparison shows that none of
    // these edits reached m_propertyLine.
    act(&dialog, "round=1 style=4 width=3");
    QCOMPARE(RunModal(dialog, [&] { dialog.cancelSlots(); }), 0);
    QCOMPARE(dialog.m_propertyLine, line);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_LinePages)
#include "tst_linepages.moc"
