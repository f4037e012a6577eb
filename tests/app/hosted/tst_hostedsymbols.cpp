// A hosted session that puts in every symbol of the six groups of the 符号
// tab and of the 拼音 group, each from its pop-up bar kept open, then types
// letters GBK has no form for and pinyin tone letters through the input
// method, and saves with 保存修改. The platform keeps the Windows-compatible
// flavour: read back with the core (nlfdump), the document shows what was
// put in, symbol by symbol.
#include "shelltestutil.h"
#include "hostedtestutil.h"

#include "document/mathsymbols.h"
#include "hvobottombar.h"
#include "hvopopuptoolbar.h"
#include "hvosimpleform.h"
#include "toolboxtables.h"

#include <QInputMethodEvent>
#include <QProcess>

namespace {

// The root text of a saved document as it shows (nlfdump --shown).
QString ShownText(const QString &path)
{
    QProcess dump;
    dump.start(QStringLiteral(NLFDUMP_PATH), {QStringLiteral("--shown"), path});
    if (!dump.waitForFinished(60000) || dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        return QString();
    QString out = QString::fromUtf8(dump.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

// The keys of the symbol groups of the 符号 tab and of the 拼音 group.
QStringList SymbolGroupKeys()
{
    QStringList keys;
    for (const SubjectTabStruct &tab : DXUI::subjectTabs) {
        for (int g = 0; g < tab.groupCount; ++g) {
            const ToolBoxGroupStruct &group = tab.groups[g];
            const bool symbols = tab.name == QStringLiteral("符号");
            const bool pinyin = tab.name == QStringLiteral("语文") && group.id == 623;
            if (symbols || pinyin)
                keys << QStringLiteral("%1+%2+").arg(tab.index).arg(group.id);
        }
    }
    return keys;
}

} // namespace

class tst_HostedSymbols : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellTestInit(); }

    // The editor form is one per process: one session per test program.
    void symbolsAndLettersComeBack()
    {
        const QString out = QStringLiteral(HOSTED_SYMBOLS_OUTPUT);
        QVERIFY(HostedOutputFolder(out));

        HostedParts parts;
        QVERIFY(parts.started);
        QString expected;
        int symbols = 0;
        {
            HvoSimpleForm form(&parts.core, &parts.manager, &parts.platform);
            form.resize(1100, 700);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QWidget *view = HostedView(&form);
            QVERIFY(view);
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));

            const QStringList keys = SymbolGroupKeys();
            QCOMPARE(keys.size(), 7);
            for (const QString &start : keys) {
                // The subject tab, then the group's button on it, opens its bar.
                const QString tab = start.section(QLatin1Char('+'), 0, 0) + QStringLiteral("+-1");
                QAction *tabButton = nullptr, *button = nullptr;
                for (QAction *a : form.findChildren<QAction *>()) {
                    if (a->data().toString() == tab)
                        tabButton = a;
                }
                QVERIFY2(tabButton, qPrintable(tab));
                tabButton->trigger();
                for (QAction *a : form.findChildren<QAction *>()) {
                    if (a->data().toString().startsWith(start) && a->isVisible())
                        button = a;
                }
                QVERIFY2(button, qPrintable(start));
                button->trigger();
                HvoSimplePopToolBarForm *bar = form.PopToolBar(button->data().toString());
                QVERIFY(bar);
                QTRY_VERIFY(bar->isVisible());
                bar->findChild<HvoSimplePopToolBarHeadForm *>()->OnBtnUseFixed();
                for (QToolButton *item : bar->findChildren<QToolButton *>()) {
                    const QString data = item->property("MyData").toString();
                    if (!data.startsWith(QStringLiteral("InsertMathSymbol+")))
                        continue;
                    const tagMathSymbolRef *symbol = FindMathSymbol(data.section(QLatin1Char('+'), 1).toUInt());
                    QVERIFY2(symbol, qPrintable(data));
                    item->click();
                    QTest::qWait(1); // the facade hands the command on through a queued call
                    expected += symbol->chUnicode;
                    ++symbols;
                }
                bar->findChild<HvoSimplePopToolBarHeadForm *>()->OnBtnClose();
            }
            QCOMPARE(symbols, SymbolIDRefArr().size());

            // Letters the GBK text cannot hold (a check mark, a Thai letter, a
            // face beyond the basic plane, ǹ and ḿ), and tone letters it can.
            const QString typed = QString::fromUtf8("✓กǹḿ😀 lǜ nǚ ǎ");
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(form.EditForm(), &commit);
            QTest::qWait(50);
            expected += typed;
            ShellSaveShot(&form, QStringLiteral("hosted-symbols"));

            form.findChild<HvoSimpleTailForm *>()->save();
            QVERIFY2(!form.isVisible(), "a saved window closes");
        }
        const QString shown = ShownText(out + QStringLiteral("/document.nlf"));
        QVERIFY2(shown.startsWith(QStringLiteral("shown: ")), qPrintable(shown));
        const QString back = shown.mid(7);
        QStringList wrong;
        for (int i = 0; i < expected.size(); ++i) {
            const QChar got = i < back.size() ? back.at(i) : QChar();
            if (got != expected.at(i))
                wrong << QStringLiteral("%1: %2 as %3").arg(i).arg(expected.at(i)).arg(got);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 wrong: ").arg(wrong.size()) + wrong.join(QLatin1String(", "))));
        QCOMPARE(back, expected + QStringLiteral("\\r"));
        parts.platform.Shutdown();
    }
};

QTEST_MAIN(tst_HostedSymbols)
#include "tst_hostedsymbols.moc"
