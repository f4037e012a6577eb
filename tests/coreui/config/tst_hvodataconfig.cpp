// The UI-core library's configuration object over its own resources.
#include "hvodataconfig.h"

#include <QFile>
#include <QtTest>

class tst_HvoDataConfig : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: nothing is loaded yet in this process.
    void textBeforeAndAfterLoading()
    {
        QCOMPARE(HvoDataConfig::getTextResource(QStringLiteral("9000")), QStringLiteral("9000"));
        QVERIFY(HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        QCOMPARE(HvoDataConfig::getTextResource(QStringLiteral("9000")), QString::fromUtf8("新建(&N)"));
        QVERIFY(!HvoDataConfig::iniTexttResource(QStringLiteral("absent.xml")));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* key, const char* text) {
            QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(text);
        };
        row("MACTypesetAreaDefaultFontDescr", "MACTypesetAreaDefaultFontDescr");
        row("CDrawObject_Geometry_FontStrokeBasicFontShowFontName", "楷体_GB2312");
        row("CFontOrderDialogOnBnClickedStrokeFileName", "stroke.dat");
        row("1800", "通用算术式");
        row("CPropertyChemistryElectronTransferArrow", "正确");
        row("NoSuchKey", "NoSuchKey");
    }
    void texts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        HvoDataConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
        QCOMPARE(HvoDataConfig::getTextResource(key), text);
    }

    void configuration()
    {
        QVERIFY(HvoDataConfig::initConfig());
        QVERIFY(HvoDataConfig::initConfig());
        QCOMPARE(HvoDataConfig::s_FontSize.size(), 16);
        QCOMPARE(HvoDataConfig::s_FontStyle.size(), 4);
        QCOMPARE(HvoDataConfig::s_Zoom.size(), 13);
        QCOMPARE(HvoDataConfig::s_textStyle.size(), 5);
        QCOMPARE(HvoDataConfig::s_textStyle.at(4).style, QString::fromUtf8("第3级标题 (1)、"));
        // The paths name the core library's images.
        QCOMPARE(HvoDataConfig::GetFillBitmapPath(104), QStringLiteral(":/DravixCore/images/Ice.png"));
        QVERIFY(QFile::exists(QStringLiteral(":/CoreUIRes/config/config.xml")));
    }

    // The shell shows derived-object buttons in a bar of its own: the
    // configuration copy makes none, whatever it is asked.
    void deriveFloatBarShowsNothing()
    {
        QVector<ushort> ids{9055, 9063};
        QVERIFY(HvoDataConfig::s_deriveFloatBarShow);
        QVERIFY(HvoDataConfig::ShowDeriveFloatBar(QPoint(10, 10), ids, nullptr));
        HvoDataConfig::setDeriveFloatBarEnable(false);
        QVERIFY(!HvoDataConfig::s_deriveFloatBarShow);
        QVERIFY(HvoDataConfig::ShowDeriveFloatBar(QPoint(10, 10), ids, nullptr));
        HvoDataConfig::HideDeriveFloatBar();
        HvoDataConfig::setDeriveFloatBarEnable(true);
        QCOMPARE(ids.size(), 2);
    }

    // The style sheets are the core library's; without it they are absent.
    void styleSheetsComeFromTheCore()
    {
        QVERIFY(!QFile::exists(QStringLiteral(":/DravixCore/qss/coffee.qss")));
        QCOMPARE(HvoDataConfig::loadStyleSheet(QStringLiteral("coffee")), QString());
    }
};

QTEST_GUILESS_MAIN(tst_HvoDataConfig)
#include "tst_hvodataconfig.moc"
