// Both shared libraries loaded into one process, as in the shell. The UI-core
// library's configuration must keep its own state and read its own files;
// the core configuration linked into this test stands for the core's.
#include "hvodataconfig.h"
#include "hvotoolbarmanager.h"
#include "windows/dxconfig.h"

#include <QComboBox>
#include <QtTest>

#include <memory>

#include <dlfcn.h>

class tst_ConfigSeparation : public QObject
{
    Q_OBJECT

private slots:
    void bothLibrariesAreLoaded_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("core") << "libDravixQtCore.so.1";
        QTest::newRow("ui-core") << "libDravixQtCoreUI.so.1";
    }
    void bothLibrariesAreLoaded()
    {
        QFETCH(QString, library);
        void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
        QVERIFY2(handle, "the library is not loaded into the test");
        dlclose(handle);
    }

    void textsAreSeparate()
    {
        const QString shared = QStringLiteral("9000");
        const QString coreOnly = QStringLiteral("MACTypesetAreaDefaultFontDescr");
        const QString differs = QStringLiteral("CDrawObject_Geometry_FontStrokeBasicFontShowFontName");

        QVERIFY(HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QCOMPARE(HvoDataConfig::getTextResource(shared), QString::fromUtf8("新建(&N)"));
        QCOMPARE(HvoDataConfig::getTextResource(coreOnly), coreOnly);
        QCOMPARE(HvoDataConfig::getTextResource(differs), QString::fromUtf8("楷体_GB2312"));
        QVERIFY2(!CDXConfig::s_hasTextResource, "loading one object's texts loaded the other's");
        QCOMPARE(CDXConfig::getTextResource(shared), shared);

        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QCOMPARE(CDXConfig::getTextResource(coreOnly), QStringLiteral("HvoSimSun"));
        QCOMPARE(CDXConfig::getTextResource(differs), QString::fromUtf8("楷体"));
        QCOMPARE(HvoDataConfig::getTextResource(coreOnly), coreOnly);
        QCOMPARE(HvoDataConfig::getTextResource(differs), QString::fromUtf8("楷体_GB2312"));
    }

    // The two files hold the same texts (scripts/sync_text_resources.py
    // copies entries across); only the font names and the analytic items'
    // texts (712 to 776, each named after its curve in the editor's toolbox)
    // differ on purpose.
    void sharedKeysAgree()
    {
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QVERIFY(HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QSet<QString> different{QStringLiteral("MACTypesetAreaDefaultFontDescr"),
                                QStringLiteral("CDrawObject_Geometry_FontStrokeBasicFontShowFontName")};
        for (int id : {712, 713, 720, 721, 722, 723, 761, 762, 763, 771, 772, 773, 774, 775, 776})
            different.insert(QString::number(id));
        for (auto it = CDXConfig::s_textResource.cbegin(); it != CDXConfig::s_textResource.cend(); ++it) {
            if (different.contains(it.key()) || !HvoDataConfig::s_textResource.contains(it.key()))
                continue;
            QVERIFY2(HvoDataConfig::s_textResource.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("the libraries' texts of \"%1\" differ").arg(it.key())));
        }
    }

    void listsAreSeparate()
    {
        QVERIFY(CDXConfig::s_FontSize.isEmpty());
        QVERIFY(HvoDataConfig::initConfig());
        QCOMPARE(HvoDataConfig::s_FontSize.size(), 16);
        QVERIFY(CDXConfig::s_FontSize.isEmpty());
        QVERIFY(CDXConfig::initConfig());
        QCOMPARE(CDXConfig::s_FontSize.size(), 16);
        QCOMPARE(HvoDataConfig::s_FontSize.size(), 16);
    }

    void recentFilesAreSeparate()
    {
        HvoDataConfig::updateRecentFiles(QStringLiteral("ui.nlf"));
        QCOMPARE(HvoDataConfig::getRecentFileID(QStringLiteral("ui.nlf")), 100001);
        QVERIFY(!CDXConfig::isExistsRecentFile(QStringLiteral("ui.nlf")));
        CDXConfig::updateRecentFiles(QStringLiteral("core.nlf"));
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("core.nlf")), 100001);
        QCOMPARE(HvoDataConfig::getRecentFilePathByPos(0), QStringLiteral("ui.nlf"));
    }

    // The tool-bar manager files its boxes in the library's own registry:
    // 1 paragraph style, 2 family, 3 size. (The core's registries are not
    // linked into this test: they would bring the core's whole meta-object
    // code in a second time beside the core library.)
    void boxesAreRegisteredInTheLibrary()
    {
        HvoToolBarManager manager;
        std::unique_ptr<QWidget> bar(manager.GetFormattingToolBar());
        const QList<QComboBox*> boxes = bar->findChildren<QComboBox*>();
        for (int id : {1, 2, 3}) {
            QObject* box = HvoDataConfig::getUIObject(id);
            QVERIFY2(box && boxes.contains(qobject_cast<QComboBox*>(box)), qPrintable(QString::number(id)));
            QCOMPARE(HvoDataConfig::getIDByUIObject(box), id);
        }
        QVERIFY(HvoDataConfig::getUIObject(1) != HvoDataConfig::getUIObject(2));
        QCOMPARE(HvoDataConfig::getAction(9212), nullptr);
        QVERIFY(!HvoDataConfig::setActionEnAbled(9212, false));
        bar.reset();
        QCOMPARE(HvoDataConfig::getUIObject(2), nullptr);
    }

    // The UI-core library reads the core library's style sheets, which
    // resolve because both are in the process.
    void styleSheetsResolveAcrossLibraries()
    {
        const QString sheet = HvoDataConfig::loadStyleSheet(QStringLiteral("coffee"));
        QVERIFY(sheet.contains(QLatin1String("QToolBar")));
        QCOMPARE(sheet, CDXConfig::loadStyleSheet(QStringLiteral("COFFEE")));
    }
};

QTEST_MAIN(tst_ConfigSeparation)
#include "tst_configseparation.moc"
