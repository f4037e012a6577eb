// Records of the formula objects: round trips in both file flavours,
// truncated records, unknown slot tags, and the slot-area factory.

#include "formulatestutil.h"

#include "formula/formulaareas.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>

class tst_FormulaRecords : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void truncatedIsRefused_data();
    void truncatedIsRefused();
    void unknownSlotTagIsSkipped();
    void slotAreaFactory_data();
    void slotAreaFactory();
    void pinyinLabelLayout();
    void frameNeedsItsSheet();
    void caretMovesBetweenSlots_data();
    void caretMovesBetweenSlots();
    void copyKeepsSlots();
};

namespace {

QStringList slotTexts(CDrawObject_Formula *f)
{
    QStringList out;
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea))
        out << a->m_strText;
    return out;
}

QVector<int> slotClasses(CDrawObject_Formula *f)
{
    QVector<int> out;
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea))
        out << a->GetClass();
    return out;
}

void addRecordRows()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<QStringList>("texts");
    // Print-only flag of a label, line flag of a frame; for a word, 1 leaves
    // it without a hanzi (as the formula tools insert one).
    QTest::addColumn<int>("flag");
    for (bool nlf : {false, true}) {
        const char *tail = nlf ? " gbk" : " native";
        QTest::newRow(QByteArray("label").append(tail).constData()) << 1351 << nlf << QStringList{"好", "hǎo"} << 0;
        QTest::newRow(QByteArray("label print-only").append(tail).constData())
                << 1351 << nlf << QStringList{"你", "nǐ"} << 1;
        QTest::newRow(QByteArray("word").append(tail).constData()) << 1352 << nlf << QStringList{"xué"} << 0;
        QTest::newRow(QByteArray("word without hanzi").append(tail).constData())
                << 1352 << nlf << QStringList{"xué"} << 1;
        QTest::newRow(QByteArray("frame").append(tail).constData()) << 1353 << nlf << QStringList{"ab"} << 1;
        QTest::newRow(QByteArray("frame without lines").append(tail).constData()) << 1353 << nlf << QStringList{""} << 0;
    }
}

void applyFlag(CDrawObject_Formula *f, int flag)
{
    if (auto *l = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f))
        l->m_byHanziPrintOnly = quint8(flag);
    if (auto *w = dynamic_cast<CDrawObject_Formula_Pinyin_Word *>(f))
        w->m_strHanzi = flag ? QString() : QStringLiteral("学");
    if (auto *fr = dynamic_cast<CDrawObject_Formula_Pinyin_Frame *>(f)) {
        fr->m_byLineSetting = quint8(flag);
        fr->m_lineProperty.m_nStyle = 1;
        fr->m_lineProperty.m_nColor = 0xff336699;
    }
}

} // namespace

void tst_FormulaRecords::roundTrip_data() { addRecordRows(); }

void tst_FormulaRecords::roundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    QFETCH(QStringList, texts);
    QFETCH(int, flag);
    Doc d;
    auto f = makeFormula(d, id, texts);
    QVERIFY(f);
    QCOMPARE(f->GetClass(), id);
    applyFlag(f.get(), flag);
    f->m_argbColor = 0xff102030;
    const QByteArray first = formulaRecord(f.get(), nlf);

    bool ok = false;
    std::unique_ptr<CDrawObject> back(readFormula(id, first, nlf, d.area.get(), &ok));
    QVERIFY(ok);
    auto *g = dynamic_cast<CDrawObject_Formula *>(back.get());
    QVERIFY(g);
    QCOMPARE(formulaRecord(g, nlf), first);
    QCOMPARE(g->m_argbColor, 0xff102030u);
    QCOMPARE(slotClasses(g), slotClasses(f.get()));
    QCOMPARE(slotTexts(g), slotTexts(f.get()));
    QVERIFY(g->FindCompare(f.get()));
    for (CDXTypesetArea *a : qAsConst(g->m_arrSubArea))
        QCOMPARE(a->m_pParent, static_cast<CDrawObject *>(g));

    if (auto *l = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(g)) {
        QCOMPARE(int(l->m_byHanziPrintOnly), flag);
        // The flag's block is written only when the flag is set.
        QCOMPARE(first.contains(QByteArray("\x45\x9c\x01\x00\x00\x00", 6)), flag != 0);
    }
    if (auto *w = dynamic_cast<CDrawObject_Formula_Pinyin_Word *>(g))
        QCOMPARE(w->m_strHanzi, flag ? QString() : QStringLiteral("学"));
    if (auto *fr = dynamic_cast<CDrawObject_Formula_Pinyin_Frame *>(g)) {
        QCOMPARE(int(fr->m_byLineSetting), flag);
        QCOMPARE(fr->m_lineProperty.m_nStyle, flag ? 1 : 0);
    }
}

void tst_FormulaRecords::truncatedIsRefused_data() { addRecordRows(); }

void tst_FormulaRecords::truncatedIsRefused()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    QFETCH(QStringList, texts);
    QFETCH(int, flag);
    Doc d;
    auto f = makeFormula(d, id, texts);
    QVERIFY(f);
    applyFlag(f.get(), flag);
    const QByteArray whole = formulaRecord(f.get(), nlf);
    for (int n = 0; n < whole.size(); ++n) {
        bool ok = true;
        std::unique_ptr<CDrawObject> back(readFormula(id, whole.left(n), nlf, d.area.get(), &ok));
        QVERIFY2(!ok, qPrintable(QStringLiteral("a record cut to %1 of %2 bytes was taken").arg(n).arg(whole.size())));
    }
}

void tst_FormulaRecords::unknownSlotTagIsSkipped()
{
    Doc d;
    auto f = makeFormula(d, 1351, {"好", "hǎo"});
    QByteArray rec = formulaRecord(f.get(), false);
    // The first slot block follows the object record and the colour; give
    // it a tag no slot class owns.
    QBuffer probe;
    probe.open(QIODevice::WriteOnly);
    f->CDrawObject::Write(&probe);
    const int at = int(probe.data().size()) + 4;
    QCOMPARE(qFromLittleEndian<quint16>(rec.constData() + at), quint16(9811));
    qToLittleEndian<quint16>(9806, rec.data() + at);
    bool ok = false;
    g_bMissingHigherInfo = false;
    std::unique_ptr<CDrawObject> back(readFormula(1351, rec, false, d.area.get(), &ok));
    QVERIFY(ok);
    auto *g = static_cast<CDrawObject_Formula *>(back.get());
    QCOMPARE(slotClasses(g), QVector<int>{9814});
    QVERIFY(g_bMissingHigherInfo);
    g_bMissingHigherInfo = false;
}

void tst_FormulaRecords::slotAreaFactory_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("made");
    for (int id : {9801, 9802, 9803, 9804, 9805, 9811, 9812, 9813, 9814, 9820, 9821})
        QTest::newRow(qPrintable(QString::number(id))) << id << true;
    for (int id : {9806, 9809, 9815, 9819, 9700, 0})
        QTest::newRow(qPrintable(QString::number(id))) << id << false;
}

void tst_FormulaRecords::slotAreaFactory()
{
    QFETCH(int, id);
    QFETCH(bool, made);
    std::unique_ptr<CDXTypesetArea> a(CDrawObject_Formula::DXCreateCDXTypesetArea(id));
    QCOMPARE(bool(a), made);
    if (a) {
        QCOMPARE(a->GetClass(), id);
        QVERIFY(!a->m_pParent);
    }
}

void tst_FormulaRecords::pinyinLabelLayout()
{
    Doc d;
    auto f = makeFormula(d, 1351, {"好", "hǎo"});
    auto *l = static_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f.get());
    CDXTypesetArea *hanzi = l->HanziArea();
    CDXTypesetArea *pinyin = l->PinyinArea();
    QCOMPARE(hanzi->GetClass(), 9811);
    QCOMPARE(pinyin->GetClass(), 9814);
    // The hanzi slot takes "Times New Roman" at the full size, the pinyin
    // slot the document's first font at three fifths of it.
    CFontDescr *hf = d.root().GetFontDescr(hanzi->m_arrwFontDsr.first());
    CFontDescr *pf = d.root().GetFontDescr(pinyin->m_arrwFontDsr.first());
    QVERIFY(hf && pf);
    QCOMPARE(hf->m_Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(pf->m_Font.family(), d.root().m_arrFontDescr.first()->m_Font.family());
    QCOMPARE(qRound(hf->m_Font.pointSizeF() * 20), 240);
    QCOMPARE(qRound(pf->m_Font.pointSizeF() * 20), 144);
    // Labels type plain text.
    QVERIFY(!hanzi->IsMathMode());
    // The reading sits centred above the character.
    QCOMPARE(f->m_nWidth, std::max(hanzi->m_nWidth, pinyin->m_nWidth));
    QCOMPARE(f->m_nHeight, hanzi->m_nHeight + pinyin->m_nHeight);
    QCOMPARE(pinyin->m_nY, f->m_nY);
    QCOMPARE(hanzi->m_nY, f->m_nY + pinyin->m_nHeight);
    QVERIFY(qAbs(2 * pinyin->m_nX + pinyin->m_nWidth - (2 * hanzi->m_nX + hanzi->m_nWidth)) <= 1);
    int mode = 0;
    QCOMPARE(f->GetBaseLine(mode), hanzi->GetLineAscent(0) + pinyin->m_nHeight);
    QCOMPARE(mode, 3);
    // A slot reports the area holding the formula as its own.
    QCOMPARE(hanzi->GetParentTypesetArea(), static_cast<CDXTypesetArea *>(d.area.get()));
}

void tst_FormulaRecords::frameNeedsItsSheet()
{
    Doc d;
    answerSheets(d, 0);
    std::unique_ptr<CDrawObject> frame(DXCreateDrawObject(1353));
    frame->m_pParent = d.area.get();
    QVERIFY2(!frame->Init(240), "a cancelled sheet inserts no frame");
    QVERIFY(static_cast<CDrawObject_Formula *>(frame.get())->m_arrSubArea.isEmpty());
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 1);

    auto f = makeFormula(d, 1353);
    QVERIFY(f);
    QCOMPARE(f->m_arrSubArea.size(), 1);
    QCOMPARE(f->m_arrSubArea.first()->GetClass(), 9821);
    auto *fr = static_cast<CDrawObject_Formula_Pinyin_Frame *>(f.get());
    QCOMPARE(fr->m_lineProperty.m_nStyle, 0);
    QCOMPARE(fr->m_lineProperty.m_nColor, 7u);
    QCOMPARE(f->m_nHeight, f->m_arrSubArea.first()->m_nHeight + 120);
}

void tst_FormulaRecords::caretMovesBetweenSlots_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from"); // -1: entering from outside
    QTest::addColumn<int>("to");   // -1: leaving the formula
    QTest::newRow("right enters first") << int(Qt::Key_Right) << -1 << 0;
    QTest::newRow("left enters last") << int(Qt::Key_Left) << -1 << 1;
    QTest::newRow("home enters last") << int(Qt::Key_Home) << -1 << 1;
    QTest::newRow("down moves on") << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("right leaves after last") << int(Qt::Key_Right) << 1 << -1;
    QTest::newRow("up moves back") << int(Qt::Key_Up) << 1 << 0;
    QTest::newRow("left leaves before first") << int(Qt::Key_Left) << 0 << -1;
}

void tst_FormulaRecords::caretMovesBetweenSlots()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    Doc d;
    auto f = makeFormula(d, 1351);
    CDXTypesetArea *current = from < 0 ? nullptr : f->m_arrSubArea.at(from);
    CDXTypesetArea *expected = to < 0 ? nullptr : f->m_arrSubArea.at(to);
    QCOMPARE(f->GetActiveTypesetArea(quint32(key), current), expected);
}

void tst_FormulaRecords::copyKeepsSlots()
{
    Doc d;
    auto f = makeFormula(d, 1351, {"好", "hǎo"});
    f->m_argbColor = 0xff00ff00;
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(f.get()));
    auto *g = dynamic_cast<CDrawObject_Formula *>(copy.get());
    QVERIFY(g);
    QCOMPARE(slotTexts(g), slotTexts(f.get()));
    QCOMPARE(g->m_argbColor, 0xff00ff00u);
    QCOMPARE(g->m_pParent, f->m_pParent);
    QCOMPARE(g->m_arrSubArea.first()->m_pParent, static_cast<CDrawObject *>(g));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_FormulaRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formularecords.moc"
