// The flow layout as a host builds on it: linked from the shared library
// alone, through its exported symbols, the way the shell makes its pop-up
// tool bars.
#include "windows/dxflowlayout.h"

#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>

class tst_FlowLayoutExport : public QObject
{
    Q_OBJECT

private slots:
    void symbolsAreExported_data();
    void symbolsAreExported();
    void popUpBar();
};

void tst_FlowLayoutExport::symbolsAreExported_data()
{
    QTest::addColumn<QByteArray>("symbol");
    QTest::newRow("CDXFlowLayout(int)") << QByteArray("_ZN13CDXFlowLayoutC1Ei");
    QTest::newRow("CDXFlowLayout(QWidget*, int, int)") << QByteArray("_ZN13CDXFlowLayoutC1EP7QWidgetii");
    QTest::newRow("vtable") << QByteArray("_ZTV13CDXFlowLayout");
    QTest::newRow("heightForWidth") << QByteArray("_ZNK13CDXFlowLayout14heightForWidthEi");
}

void tst_FlowLayoutExport::symbolsAreExported()
{
    QFETCH(QByteArray, symbol);
    void* library = dlopen("libDravixQtCore.so.1", RTLD_NOW | RTLD_NOLOAD);
    QVERIFY2(library, "the test runs on the shared library");
    QVERIFY2(dlsym(library, symbol.constData()), symbol.constData());
    dlclose(library);
}

void tst_FlowLayoutExport::popUpBar()
{
    QWidget bar;
    auto* layout = new CDXFlowLayout(-1);
    bar.setLayout(layout);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(&bar);
        button->setFixedSize(32, 32);
        layout->addWidget(button);
    }
    const int gap = layout->spacing();
    const int width = 2 * 32 + gap + 1;  // two buttons to a row
    QCOMPARE(layout->heightForWidth(width), 2 * 32 + gap);
    layout->setGeometry(QRect(0, 0, width, 200));
    QCOMPARE(layout->itemAt(3)->geometry(), QRect(32 + gap, 32 + gap, 32, 32));
}

QTEST_MAIN(tst_FlowLayoutExport)
#include "tst_flowlayoutexport.moc"
