// The recent-files list and its store "recentfiles.dat" in the working
// directory.
#include "windows/dxconfig.h"

#include "configtestutil.h"

namespace {
const QString kStore = QStringLiteral("recentfiles.dat");



// The keys come back in the list's own order, which is by path and not by time of adding.
QStringList listedPaths()
{
    return CDXConfig::s_uiRecentFiles.keys();
}

// The order of the paths matters: each new one takes the next serial, so after init() the first
// gets the id 100001.
void addAll(const QStringList& paths)
{
    for (const QString& path : paths)
        CDXConfig::updateRecentFiles(path);
}
} // namespace

// List and serial are static members of CDXConfig and outlive a case, so the cases depend on
// init() to start from known ids.
class tst_RecentFiles : public QObject
{
    Q_OBJECT

private:
    ScopedWorkingDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.enter());
    }

    // Every case starts as a new process would: empty list, no store.
    void init()
    {
        CDXConfig::s_uiRecentFiles.clear();
        // The serial is raised before it is given out, so the first path added gets 100001.
        CDXConfig::s_recentFileSerial = 100000;
        QFile::remove(kStore);
    }

    // Besides the missing store, this fixes what "not found" looks like: an empty path, position
    // -1 and id 0.
    void startsEmptyWithoutStore()
    {
        CDXConfig::initRelatedData();
        QVERIFY(listedPaths().isEmpty());
        QCOMPARE(CDXConfig::getRecentFilePathByPos(0), QString());
        QCOMPARE(CDXConfig::getRecentFilePos(QStringLiteral("a.nlf")), -1);
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("a.nlf")), 0);
        QVERIFY(!CDXConfig::isExistsRecentFile(QStringLiteral("a.nlf")));
        QCOMPARE(CDXConfig::getRecentFileLeavingNext(), QString());
    }

    void orderedByPathWithIdsByAddition()
    {
        // The ids follow this order, b 100001, c 100002 and a 100003, while positions follow the
        // sorted one.
        addAll({"b.nlf", "c.nlf", "a.nlf"});
        QCOMPARE(listedPaths(), (QStringList{"a.nlf", "b.nlf", "c.nlf"}));
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("a.nlf")), 100003);
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("b.nlf")), 100001);
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("c.nlf")), 100002);
        QCOMPARE(CDXConfig::getRecentFilePos(QStringLiteral("c.nlf")), 2);
        QCOMPARE(CDXConfig::getRecentFilePath(100001), QStringLiteral("b.nlf"));
        QCOMPARE(CDXConfig::getRecentFilePath(7), QString());
        QCOMPARE(CDXConfig::getRecentFilePathByPos(0), QStringLiteral("a.nlf"));
        // Three paths have the positions 0 to 2, so 3 is the first one past the end.
        QCOMPARE(CDXConfig::getRecentFilePathByPos(3), QString());
        QCOMPARE(CDXConfig::getRecentFilePathByPos(-1), QString());
        // Order is by UTF-16 code units, so capitals come first.
        CDXConfig::updateRecentFiles(QStringLiteral("Z.nlf"));
        QCOMPARE(CDXConfig::getRecentFilePathByPos(0), QStringLiteral("Z.nlf"));
    }

    // Adding a listed path again uses up no serial and does not make it younger, so it still
    // leaves a full list at its original turn.
    void addingAListedPathChangesNothing()
    {
        addAll({"a", "b"});
        QVERIFY(CDXConfig::updateRecentFileData());
        const QByteArray before = fileBytes(kStore);
        CDXConfig::updateRecentFiles(QStringLiteral("a"));
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("a")), 100001);
        QCOMPARE(CDXConfig::s_recentFileSerial, 100002);
        QVERIFY(CDXConfig::updateRecentFileData());
        QCOMPARE(fileBytes(kStore), before);
    }

    // A full list drops the path added longest ago, not the one that sorts
    // first, and tells beforehand which one that is.
    void fullListDropsTheOldest_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("dropped");
        // The last path of each row is the one that pushes another out. In "twice full", 6 has
        // already pushed out 1, so 0 pushes out 2.
        QTest::newRow("oldest sorts last") << QStringList{"e", "d", "c", "b", "a", "f"} << "e";
        QTest::newRow("newest sorts first") << QStringList{"b", "c", "d", "e", "f", "a"} << "b";
        QTest::newRow("twice full") << QStringList{"1", "2", "3", "4", "5", "6", "0"} << "2";
    }
    void fullListDropsTheOldest()
    {
        QFETCH(QStringList, added);
        QFETCH(QString, dropped);
        addAll(added.mid(0, added.size() - 1));
        // Asked before the last path is added, since the answer changes with the list.
        QCOMPARE(CDXConfig::getRecentFileLeavingNext(), dropped);
        CDXConfig::updateRecentFiles(added.last());
        QCOMPARE(listedPaths().size(), 5);
        QVERIFY(!CDXConfig::isExistsRecentFile(dropped));
        QVERIFY(CDXConfig::isExistsRecentFile(added.last()));
    }

    // The two ways of adding have different limits: updateRecentFiles holds the list at five by
    // dropping the oldest, while addRecentFiles takes a sixth and then refuses.
    void addAdmitsASixthButNoSeventh()
    {
        addAll({"1", "2", "3", "4", "5"});
        QVERIFY(CDXConfig::addRecentFiles(QStringLiteral("6")));
        QVERIFY(!CDXConfig::addRecentFiles(QStringLiteral("7")));
        // With six paths listed, updating neither drops one nor adds the new one.
        CDXConfig::updateRecentFiles(QStringLiteral("8"));
        QCOMPARE(listedPaths(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    }

    void removals()
    {
        addAll({"a", "b", "c"});
        // A position past the end removes nothing here and still reports success, unlike the
        // unknown path below.
        QVERIFY(CDXConfig::removeRecentFiles(7));
        QCOMPARE(listedPaths().size(), 3);
        QVERIFY(!CDXConfig::removeRecentFiles(QStringLiteral("x")));
        QVERIFY(CDXConfig::removeRecentFiles(QStringLiteral("b")));
        // An int is a position in the sorted list. With b gone, position 0 is a.
        QVERIFY(CDXConfig::removeRecentFiles(0));
        QCOMPARE(listedPaths(), QStringList{"c"});
        QVERIFY(CDXConfig::removeRecentFilesByID(100003));
        QVERIFY(listedPaths().isEmpty());
        // An empty path is a path like any other.
        addAll({QString(), "d"});
        QVERIFY(CDXConfig::removeRecentFiles(7));
        QCOMPARE(listedPaths(), QStringList{"d"});
        QVERIFY(CDXConfig::clearRecentFiles());
        QVERIFY(listedPaths().isEmpty());
        // A path re-added after removal gets a new id.
        CDXConfig::updateRecentFiles(QStringLiteral("d"));
        // Clearing the list does not reset the serial. Five paths were added before, the empty one
        // included, so this is the sixth id.
        QCOMPARE(CDXConfig::getRecentFileID(QStringLiteral("d")), 100006);
    }

    // The store is a big-endian 32-bit count, then for each path its length in bytes and its
    // UTF-16 units, high byte first: "a" is 00000002 0061. Paths are written in sorted order
    // without their ids, so the order of adding is not kept.
    void storeLayout()
    {
        addAll({"b", "a"});
        QVERIFY(CDXConfig::updateRecentFileData(QStringLiteral("ignored")));
        QCOMPARE(fileBytes(kStore), QByteArray::fromHex("00000002" "00000002" "0061" "00000002" "0062"));
        QVERIFY(CDXConfig::clearRecentFiles());
        QVERIFY(CDXConfig::updateRecentFileData());
        QCOMPARE(fileBytes(kStore), QByteArray::fromHex("00000000"));
    }

    void storeRoundTrip()
    {
        const QStringList paths{QString::fromUtf8("/home/用户/文档 1.nlf"), "C:\\a&b.nlf", "z"};
        addAll(paths);
        QVERIFY(CDXConfig::updateRecentFileData());
        // Empties the list in memory, so that what is compared below can only come from the store.
        CDXConfig::clearRecentFiles();
        CDXConfig::initRelatedData();
        QStringList sorted = paths;
        // QString compares by UTF-16 code units, the same order as the list.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(listedPaths(), sorted);
    }

    void unwritableStore()
    {
        QVERIFY(QDir().mkdir(kStore)); // a folder in the store's place
        addAll({"a"});
        QVERIFY(!CDXConfig::updateRecentFileData());
        // init() removes only a file of this name, not a folder.
        QDir().rmdir(kStore);
    }

    // Reading stops at the first fault and never trusts the count.
    void damagedStores_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("paths");
        // One complete entry: a length of 2 bytes and a single UTF-16 unit.
        const QByteArray a = QByteArray::fromHex("000000020061");
        const QByteArray b = QByteArray::fromHex("000000020062");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("short count") << QByteArray::fromHex("0000") << QStringList();
        // The count still limits reading from above: the entry behind a count of 0 is left alone.
        QTest::newRow("zero count") << (QByteArray::fromHex("00000000") + a) << QStringList();
        QTest::newRow("negative count") << (QByteArray::fromHex("ffffffff") + a) << QStringList();
        // With a count far too large, reading ends with the data and keeps both complete paths.
        QTest::newRow("count larger than the file") << (QByteArray::fromHex("7fffffff") + a + b)
                                                     << QStringList{"a", "b"};
        QTest::newRow("ends inside a string") << (QByteArray::fromHex("00000003") + a + QByteArray::fromHex("0000000400"))
                                              << QStringList{"a"};
        QTest::newRow("ends inside a length") << (QByteArray::fromHex("00000002") + a + QByteArray::fromHex("0000"))
                                              << QStringList{"a"};
        // A length of 3 cannot be whole 16-bit units. Reading stops there, so the intact "b"
        // behind it is not reached.
        QTest::newRow("odd byte length") << (QByteArray::fromHex("00000002") + QByteArray::fromHex("00000003006100") + b)
                                         << QStringList();
        // The length is even and so passes as whole units, but far exceeds the two bytes that
        // follow.
        QTest::newRow("huge length") << (QByteArray::fromHex("00000001") + QByteArray::fromHex("7ffffffe0061"))
                                     << QStringList();
        // ffffffff is the length QDataStream writes for a null string. No bytes follow it, it
        // counts as an empty path, and reading goes on.
        QTest::newRow("null string") << (QByteArray::fromHex("00000002") + QByteArray::fromHex("ffffffff") + b)
                                     << QStringList{"", "b"};
        QTest::newRow("repeated path") << (QByteArray::fromHex("00000003") + a + a + b) << QStringList{"a", "b"};
        QByteArray eight = QByteArray::fromHex("00000008");
        // Builds the entries "1" to "8" by putting the character's byte after the zero high byte.
        for (char c = '1'; c <= '8'; ++c)
            eight += QByteArray::fromHex("0000000200") + QByteArray(1, c);
        QTest::newRow("more than six") << eight << QStringList{"1", "2", "3", "4", "5", "6"};
        // Seven equal entries make one path, so the limit of six applies to paths listed and not
        // to entries read; otherwise "b" would be missing.
        QByteArray repeats = QByteArray::fromHex("00000008");
        for (int i = 0; i < 7; ++i)
            repeats += a;
        QTest::newRow("six repeats, then another path") << (repeats + b) << QStringList{"a", "b"};
    }
    void damagedStores()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, paths);
        writeFileBytes(kStore, bytes);
        CDXConfig::initRelatedData();
        QCOMPARE(listedPaths(), paths);
    }
};

QTEST_GUILESS_MAIN(tst_RecentFiles)
#include "tst_recentfiles.moc"
