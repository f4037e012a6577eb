// Embedded link targets: shared entries, names, removal.
#include "commandtestutil.h"

#include <QtCore/QTemporaryDir>
#include <QtTest>

class tst_LinkMedia : public QObject
{
    Q_OBJECT

private slots:
    void sharing_data();
    void sharing();
    void removal();
    void unreadable();
};

void tst_LinkMedia::sharing_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QByteArray>("firstBytes");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("secondBytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("name");

    // Two targets share an entry when bytes and extension both match. The second row keeps the
    // bytes but changes wav to mp3, and that alone is enough for two entries.
    QTest::newRow("equal bytes, equal extension") << "a.wav" << QByteArray("RIFF1") << "b.wav" << QByteArray("RIFF1") << 1 << "wav";
    QTest::newRow("equal bytes, other extension") << "a.wav" << QByteArray("RIFF1") << "b.mp3" << QByteArray("RIFF1") << 2 << "wav";
    QTest::newRow("other bytes") << "a.wav" << QByteArray("RIFF1") << "b.wav" << QByteArray("RIFF2") << 2 << "wav";
    QTest::newRow("no dot") << "movie" << QByteArray("x") << "movie2" << QByteArray("x") << 2 << "";
}

void tst_LinkMedia::sharing()
{
    QFETCH(QString, first);
    QFETCH(QByteArray, firstBytes);
    QFETCH(QString, second);
    QFETCH(QByteArray, secondBytes);
    QFETCH(int, entries);
    QFETCH(QString, name);

    QTemporaryDir dir;
    auto write = [&](const QString &file, const QByteArray &bytes) {
        // f closes as the lambda returns, so the bytes are on disk before the document reads the
        // file.
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(first, firstBytes);
    write(second, secondBytes);
    Doc d;
    tagHyperLink a, b;
    a.m_strTarget = dir.filePath(first);
    b.m_strTarget = dir.filePath(second);
    QCOMPARE(d.root().AddEmbedHyperLinkMedia(&a), 0);
    // The return value is the entry's index. With one shared entry the second link gets 1 - 1 = 0,
    // the index of the first; with two it gets 1.
    QCOMPARE(d.root().AddEmbedHyperLinkMedia(&b), entries - 1);
    QCOMPARE(d.root().m_listEmbedHyperLinkMedia.size(), entries);
    const tagEmbedHyperLinkMedia &m = d.root().m_listEmbedHyperLinkMedia.at(0);
    // With an empty name column the entry must carry the whole target path, which depends on the
    // temporary directory and so cannot stand in the table.
    QCOMPARE(m.m_strName, name.isEmpty() ? a.m_strTarget : name);
    QCOMPARE(m.m_Data, firstBytes);
    QCOMPARE(d.root().GetEmbedHyperLinkMedia(&b), long(entries - 1));
}

void tst_LinkMedia::removal()
{
    QTemporaryDir dir;
    for (const char *n : {"a.txt", "b.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each file holds its own name, so the two contents differ. With equal bytes and the
        // common txt extension both links would share one entry, and the size check after the
        // removal would fail.
        f.write(n);
    }
    Doc d;
    tagHyperLink a, b, none;
    a.m_strTarget = dir.filePath("a.txt");
    b.m_strTarget = dir.filePath("b.txt");
    d.root().AddEmbedHyperLinkMedia(&a);
    d.root().AddEmbedHyperLinkMedia(&b);
    QVERIFY(d.root().RemoveEmbedHyperLinkMedia(&a));
    QCOMPARE(d.root().m_listEmbedHyperLinkMedia.size(), 1);
    // An index is a position in the list, not a lasting handle: removing a shifts b from 1 to 0.
    QCOMPARE(d.root().GetEmbedHyperLinkMedia(&b), 0L);
    QVERIFY(!d.root().RemoveEmbedHyperLinkMedia(&none));
    QCOMPARE(d.root().GetEmbedHyperLinkMedia(&none), -1L);
}

void tst_LinkMedia::unreadable()
{
    Doc d;
    tagHyperLink a;
    a.m_strTarget = QStringLiteral("/nonexistent/file.wav");
    // A target that cannot be read gives -1 and must leave no entry behind, as the final check on
    // the list confirms.
    QCOMPARE(d.root().AddEmbedHyperLinkMedia(&a), -1);
    a.m_strTarget.clear();
    QCOMPARE(d.root().AddEmbedHyperLinkMedia(&a), -1);
    QVERIFY(d.root().m_listEmbedHyperLinkMedia.isEmpty());
}

QTEST_MAIN(tst_LinkMedia)
#include "tst_linkmedia.moc"
