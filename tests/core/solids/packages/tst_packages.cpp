// Object packages: the lookup and its messages; package pictures made from
// them and reloaded; the object-group loader and its placing.
#include "../solidtestutil.h"

#include "../../../common/testfonts.h"
#include "../../foundation/objects/objecttestutil.h"

#include "document/filemessage.h"
#include "document/objectgroupfile.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "layout/floattypesetarea.h"
#include "shapes/textframe.h"
#include "solids/loadgroup.h"
#include "solids/objectpackage.h"
#include "solids/packagepicture.h"
#include "windows/dxconfig.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Messages of the running test, each kept as "title|text". init() empties the list before each
// test row, so a test can compare the whole list and so prove that nothing else was said.
QStringList g_messages;
void recordMessage(DXFileMessageKind, const QString& title, const QString& text) { g_messages << title + '|' + text; }

// A package of (name, bytes) entries; each entry may carry its own offset
// and size in place of the true ones.
struct Entry
{
    QByteArray name; // UTF-8
    QByteArray data;
    // A negative offset or size means that package() works out the true one. Zero is therefore a
    // real value, which the "offset 0" row uses to write a false directory entry.
    qint64 offset = -1;
    qint64 size = -1;
};

// Builds the package in memory: an 18 byte head (6 of magic and three 32 bit numbers), a 50 byte
// directory record per entry, then the data in the same order. For three entries of 2, 3 and 4
// bytes the data begins at 18 + 3 * 50 = 168, the entries stand at 168, 170 and 173, and the end
// of data is 177. A negative end writes that true total; another value writes a false one.
QByteArray package(const QVector<Entry>& entries, quint32 version = 0x01000000, qint64 end = -1)
{
    const QTextCodec* codec = QTextCodec::codecForName("GB2312");
    int offset = 18 + 50 * entries.size();
    int total = offset;
    for (const Entry& e : entries)
        total += e.data.size();
    Bytes out;
    out.raw("NLOPKG").u32(version).u32(quint32(entries.size())).u32(quint32(end >= 0 ? end : total));
    for (const Entry& e : entries) {
        // A name must take at most 42 bytes in GB2312: a shorter one is filled up with zeros, but
        // a longer one is not cut and would shift the records after it.
        QByteArray name = codec->fromUnicode(QString::fromUtf8(e.name));
        name.append(QByteArray(42 - name.size(), '\0'));
        out.raw(name).u32(quint32(e.offset >= 0 ? e.offset : offset)).u32(quint32(e.size >= 0 ? e.size : e.data.size()));
        // Advances by the true length even where the entry carries a false size, so that the
        // entries after it keep correct offsets.
        offset += e.data.size();
    }
    for (const Entry& e : entries)
        out.raw(e.data);
    return out;
}

// A physics picture whose package is the test's own, of known sizes.
class TestApparatus : public CDrawObject_Geometry_Physics_Apparatus_Picture
{
public:
    // The id must have a row in the class table, because the result of the search is dereferenced
    // at once. An empty entry keeps the name the class itself gives.
    TestApparatus(int id, QString entry = QString())
        : CDrawObject_Geometry_Physics_Apparatus_Picture(*DXFindClassIdRow(id)), m_strEntry(entry)
    {
    }
    const char* GetPackageName() override { return "test/Physics.dat"; }
    QString GetEntryName() override
    {
        return m_strEntry.isEmpty() ? CDrawObject_Geometry_Physics_Apparatus_Picture::GetEntryName() : m_strEntry;
    }
    QString m_strEntry;
};

// A chemistry set of the library's package.
class TestSet : public CDrawObject_Geometry_Package_LoadGroup
{
public:
    // The entry name is fixed here and handed out by GetEntryName(), so a test can ask Init() for
    // a set that is in the package or for one that is not.
    explicit TestSet(QString entry) : CDrawObject_Geometry_Package_LoadGroup(4, 4000, 2000), m_strEntry(entry) {}
    int GetClass() override { return 5001; }
    const char* GetPackageName() override { return "chemistry.dat"; }
    QString GetEntryName() override { return m_strEntry; }
    QString m_strEntry;
};

// The bytes of an object-group file: the mark record, the version record and
// an empty object list.
QByteArray groupBytes(int markLength, bool version, double value)
{
    // Each record is a 16 bit tag, a 32 bit length and that many bytes. The right mark length
    // counts the closing zero: one less cuts the zero off, one more adds a second zero, and the
    // visible text of the mark is the same in all three cases.
    Bytes b;
    const QByteArray mark = QByteArray(_szDravixObjectGroupMark) + '\0';
    b.u16(101).u32(quint32(markLength)).raw(mark.left(markLength).leftJustified(markLength, '\0'));
    if (version) {
        // The double is copied as it lies in memory, so the record has the byte order of the
        // machine that runs the test.
        QByteArray v(8, '\0');
        memcpy(v.data(), &value, 8);
        b.u16(102).u32(8).raw(v);
    }
    return b;
}

} // namespace

// Works from the bytes up: the directory lookup, then the pictures made from entries, then whole
// object groups and their placing in a document. The tests share the recorded messages and the
// static text resources of CDXConfig, so a test that changes the texts has to put them back.
class tst_Packages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The package pictures depend on these texts to find their
    // entries, as packagePictureWithoutEntry() shows by changing one.
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void init()
    {
        g_messages.clear();
        DXSetFileMessageHandler(recordMessage);
    }
    // QtTest calls this after a failed test too, so the handler never stays installed between
    // tests.
    void cleanup() { DXSetFileMessageHandler(nullptr); }
    void lookup_data();
    void lookup();
    void libraryPackages();
    void packagePictureSizes_data();
    void packagePictureSizes();
    void packagePictureReload();
    void packagePictureWithoutEntry_data();
    void packagePictureWithoutEntry();
    void everyApparatus();
    void saveImageToFile();
    void groupHead_data();
    void groupHead();
    void groupPlacing();
    void groupFonts();
    void packageSets();
};

// The rows separate two kinds of failure. A head that is cut or has the wrong magic or version
// gives size 0 and a message; a missing entry or a directory that does not fit the file gives size
// 0 silently.
void tst_Packages::lookup_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("message");
    // Each entry's data is its own length written as a digit that often, so lookup() can tell from
    // the size alone which bytes must follow: size 3 means "333".
    const Entry a{"钩码2(实物图).tif", "22"}, b{"钩码(实物图).tif", "333"}, c{"人物-跳.tif", "4444"};
    const QByteArray good = package({a, b, c});
    QTest::newRow("its own entry, not the one before it") << good << QString::fromUtf8("钩码(实物图).tif") << 3 << false;
    // The wanted name lacks the ".tif" of the entry, so a match needs only the beginning of the
    // entry's name. An empty name is the limit of this rule and takes the first entry.
    QTest::newRow("a longer name that begins with it") << good << QString::fromUtf8("人物-跳") << 4 << false;
    QTest::newRow("an empty name: the first entry") << good << QString() << 2 << false;
    QTest::newRow("no such entry") << good << QString::fromUtf8("小车(实物图).tif") << 0 << false;
    // The number 1 is written low byte first. The accepted version 0x01000000 has the same four
    // bytes in reverse, 00 00 00 01.
    QTest::newRow("version bytes 01 00 00 00") << package({a}, 1) << QString() << 0 << true;
    QByteArray magic = good;
    magic[0] = 'n';
    QTest::newRow("wrong magic") << magic << QString() << 0 << true;
    QTest::newRow("cut inside the head") << good.left(12) << QString() << 0 << true;
    QTest::newRow("offset 0") << package({{"x.tif", "55", 0}}) << QString() << 0 << false;
    // The whole package is 18 + 50 + 2 = 70 bytes long, so 900 lies far outside it.
    QTest::newRow("offset past the end of data") << package({{"x.tif", "55", 900}}) << QString() << 0 << false;
    // The offset is the true 68, but 68 + 50 = 118 passes the end of data at 70.
    QTest::newRow("data running past the end of data") << package({{"x.tif", "55", -1, 50}}) << QString() << 0 << false;
    // Here the entry itself is correct; only the end of data in the head, 500, goes beyond the 70
    // bytes of the file.
    QTest::newRow("end of data past the file") << package({{"x.tif", "55"}}, 0x01000000, 500) << QString() << 0 << false;
    // The first record is whole and the second has 20 of its 50 bytes. That is enough to hold the
    // beginning of the wanted name but not its offset and size, so a match on the name alone must
    // not count.
    QTest::newRow("the directory cut short") << good.left(18 + 50 + 20) << QString::fromUtf8("钩码(") << 0 << false;
}

void tst_Packages::lookup()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, wanted);
    QFETCH(int, size);
    QFETCH(bool, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.dat"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    QFile file;
    // The lookup opens the file itself and leaves it standing at the entry's data, which is why
    // the read below needs neither open() nor seek().
    QCOMPARE(int(LocatePictureInPackageFile(file, path, wanted)), size);
    if (size > 0)
        QCOMPARE(file.read(size), QByteArray(size, char('0' + size)));
    const QStringList expected = message
        ? QStringList{QString::fromUtf8("错误|系统文件%1无法打开!").arg(path)}
        : QStringList();
    QCOMPARE(g_messages, expected);
    // A package that cannot be opened gets the message too.
    if (!message) {
        // Done only for rows that expect no message so far; in the others one is already recorded
        // and the count of 1 would not hold.
        QFile missing;
        QCOMPARE(int(LocatePictureInPackageFile(missing, dir.filePath(QStringLiteral("none.dat")), wanted)), 0);
        QCOMPARE(g_messages.size(), 1);
    }
}

void tst_Packages::libraryPackages()
{
    // The library's packages: a picture entry begins "II*", a set the group mark.
    QFile physics;
    const long size = LocatePictureInPackageFile(physics, DXPackagePath("Physics.dat"), QString::fromUtf8("钩码(实物图).tif"));
    QVERIFY(size > 0);
    // The length 4 is given because the literal contains a zero byte, at which a plain conversion
    // would stop.
    QCOMPARE(physics.read(4), QByteArray("II*\0", 4));
    // 钩码2 stands first in the directory; 钩码 finds its own picture all the same.
    QVERIFY(DXReadPackageEntry("Physics.dat", QString::fromUtf8("钩码(实物图).tif"))
            != DXReadPackageEntry("Physics.dat", QString::fromUtf8("钩码2(实物图).tif")));
    QFile sets;
    QVERIFY(LocatePictureInPackageFile(sets, DXPackagePath("chemistry.dat"), QString::fromUtf8("装置制取氧气.DGO")) > 0);
    // Reads on from where the lookup left the file, so the head must begin exactly at the entry's
    // offset.
    QVERIFY(DXReadObjectGroupHead(&sets));
    QVERIFY(g_messages.isEmpty());
}

void tst_Packages::packagePictureSizes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    // Natural size at 96 dpi times the class's scale, truncated.
    QTest::newRow("3702 at 0.25 over 400 x 200 pixels") << 3702 << QSize(2645, 1322);
    // The truncation happens twice, once to hundredths of a millimetre and once after scaling: 200
    // pixels are 200 * 2540 / 96 = 5291.67, cut to 5291, and 5291 * 0.7 = 3703.7 gives 3703.
    // Scaling the uncut value would give 3704.
    QTest::newRow("3713 at 0.7 over 200 x 100 pixels") << 3713 << QSize(3703, 1851);
    QTest::newRow("3788 at 1.0 over 50 x 80 pixels") << 3788 << QSize(1322, 2116);
}

void tst_Packages::packagePictureSizes()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    TestApparatus picture(id);
    QVERIFY(picture.Init(0));
    QCOMPARE(QSize(picture.m_nWidth, picture.m_nHeight), size);
    // Point 2 is the corner opposite the origin, so the defining points must follow the size taken
    // from the picture.
    QCOMPARE(picture.m_ptPoints[2], QPoint(size.width(), size.height()));
    QCOMPARE(picture.m_strSuffix, QStringLiteral(".tif"));
    QVERIFY(!picture.IsCanBeRotated());
    // Not in the package: no object, and nothing said.
    TestApparatus missing(id, QString::fromUtf8("无此项.tif"));
    QVERIFY(!missing.Init(0));
    QVERIFY(g_messages.isEmpty());
}

void tst_Packages::packagePictureReload()
{
    SolidRoot r;
    auto* picture = r.make<CDrawObject_Geometry_Picture>(3702);
    QVERIFY(picture->Init(0));
    const QByteArray entry(picture->GetData(), int(picture->GetDataLen()));
    // A document holding other bytes still shows the package's picture.
    const QByteArray other("not the package's picture");
    // From here the object holds bytes that differ from the package's, so the comparison after
    // reading shows which of the two sources won.
    picture->LoadFromBuffer(other.constData(), quint32(other.size()));
    // An unusual value that only the record can supply: the points come from the document although
    // the picture comes from the package.
    picture->m_ptPoints[1] = QPoint(777, 0);
    std::unique_ptr<CDrawObject> read = readRecord(3702, writeRecord(picture));
    auto* reread = dynamic_cast<CDrawObject_Geometry_Picture*>(read.get());
    QVERIFY(reread && reread->GetImage());
    QCOMPARE(QByteArray(reread->GetData(), int(reread->GetDataLen())), entry);
    QCOMPARE(reread->m_ptPoints[1], QPoint(777, 0));
    // It does not turn: its turn would not survive the next reading.
    QVERIFY(!reread->RotateFlip(2));
    QCOMPARE(QByteArray(reread->GetData(), int(reread->GetDataLen())), entry);
    // 3741 builds the iron wheel and is saved as it.
    std::unique_ptr<CDrawObject> wheel(DXCreateDrawObject(3741));
    QCOMPARE(wheel->GetClass(), 3740);
    QCOMPARE(dynamic_cast<CDrawObject_Geometry_Package_Picture*>(wheel.get())->GetEntryName(),
             QString::fromUtf8("铁轮(实物图).tif"));
    // A plain picture turns.
    auto* plain = r.make<CDrawObject_Geometry_Picture>(994);
    plain->m_strSuffix = QStringLiteral(".tif");
    // The same bytes in an ordinary picture can be turned, so the refusal above comes from the
    // class and not from the data.
    QVERIFY(plain->LoadFromBuffer(entry.constData(), quint32(entry.size())));
    QVERIFY(plain->IsCanBeRotated());
    QVERIFY(plain->RotateFlip(2));
}

void tst_Packages::packagePictureWithoutEntry_data()
{
    QTest::addColumn<bool>("texts"); // the text resources are there
    QTest::addColumn<QString>("name"); // the text of 3702 when they are
    QTest::newRow("no configuration") << false << QString();
    QTest::newRow("a renamed entry") << true << QString::fromUtf8("电流表(新)");
}

// A document whose package picture finds no entry in the package keeps the
// picture it holds: it shows it, and saves it again whole.
void tst_Packages::packagePictureWithoutEntry()
{
    QFETCH(bool, texts);
    QFETCH(QString, name);
    QByteArray saved;
    QByteArray picture;
    {
        // The document is made and saved while the texts are still intact, and is gone before they
        // change; only its bytes in saved are carried on.
        SolidRoot r;
        auto* made = r.make<CDrawObject_Geometry_Picture>(3702, 1000, 1000);
        QVERIFY(made && made->Init(0));
        picture = QByteArray(made->GetData(), int(made->GetDataLen()));
        // Guards the last check of this test: an empty array is contained in any other, so a
        // picture without data would pass there unnoticed.
        QVERIFY(picture.size() > 1000);
        QBuffer out(&saved);
        QVERIFY(r.root.SaveFile(&out));
    }
    const QString key = QStringLiteral("3702");
    // Kept to be put back after loading, since the text resources are static and serve the later
    // tests too.
    const QString before = CDXConfig::s_textResource.value(key);
    CDXConfig::s_hasTextResource = texts;
    CDXConfig::s_textResource[key] = name;
    QByteArray again;
    CDrawObject_Geometry_Picture* loaded = nullptr;
    {
        CDXDraTypesetArea root;
        QBuffer in(&saved);
        const bool read = root.LoadFile(&in);
        // The texts are restored before the result of loading is checked. QVERIFY leaves the
        // function on failure, and the changed texts would otherwise stay in force for the tests
        // that follow.
        CDXConfig::s_hasTextResource = true;
        CDXConfig::s_textResource[key] = before;
        QVERIFY(read);
        for (CDrawObject* o : *root.GetObjectList(0x40))
            if (o->GetClass() == 3702)
                loaded = dynamic_cast<CDrawObject_Geometry_Picture*>(o);
        QVERIFY(loaded);
        QCOMPARE(QByteArray(loaded->GetData(), int(loaded->GetDataLen())), picture);
        QVERIFY(loaded->GetImage());
        QBuffer out(&again);
        QVERIFY(root.SaveFile(&out));
    }
    QVERIFY2(again.contains(picture), "the picture is saved again whole");
}

void tst_Packages::everyApparatus()
{
    // Every class finds its picture; the walking figure reads back as itself.
    for (int id = 3700; id <= 3789; ++id) {
        // Leaves out 3753 to 3779, so the loop covers 3700 to 3752 and 3780 to 3789.
        if (id > 3752 && id < 3780)
            continue;
        std::unique_ptr<CDrawObject> made(DXCreateDrawObject(id));
        auto* picture = dynamic_cast<CDrawObject_Geometry_Package_Picture*>(made.get());
        QVERIFY2(picture && picture->Init(0), qPrintable(QString::number(id)));
        QVERIFY(picture->m_nWidth > 0 && picture->m_nHeight > 0);
        // Written and read under the class the object reports, not under id: 3741 makes an object
        // of class 3740, and its record has to be read as that.
        std::unique_ptr<CDrawObject> read = readRecord(picture->GetClass(), writeRecord(picture));
        QCOMPARE(read->GetClass(), id == 3741 ? 3740 : id);
    }
    QVERIFY(g_messages.isEmpty());
}

void tst_Packages::saveImageToFile()
{
    QTemporaryDir dir;
    TestApparatus picture(3702);
    const QString path = dir.filePath(QStringLiteral("out.tif"));
    // A picture that was never given data; saving must report failure for it instead of claiming
    // success.
    CDrawObject_Geometry_Picture empty(4, 6000, 4000);
    QVERIFY2(!empty.SaveImageToFile(path), "nothing to write");
    QVERIFY(picture.Init(0));
    QVERIFY(!picture.SaveImageToFile(dir.filePath(QStringLiteral("no/such/folder/out.tif"))));
    QVERIFY(picture.SaveImageToFile(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file must equal the held data byte for byte, so saving writes the entry as it is and
    // does not encode the image anew.
    QCOMPARE(written.readAll(), QByteArray(picture.GetData(), int(picture.GetDataLen())));
}

void tst_Packages::groupHead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // One more than strlen() because the closing zero belongs to the record.
    const int mark = int(strlen(_szDravixObjectGroupMark)) + 1;
    QTest::newRow("the mark and version 1.0") << groupBytes(mark, true, 1.0) << true;
    QTest::newRow("the mark record a byte longer") << groupBytes(mark + 1, true, 1.0) << false;
    QTest::newRow("the mark record a byte shorter") << groupBytes(mark - 1, true, 1.0) << false;
    QTest::newRow("no version record") << groupBytes(mark, false, 0.0) << false;
    QTest::newRow("version 0.0") << groupBytes(mark, true, 0.0) << false;
}

void tst_Packages::groupHead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    // A head that passes still needs objects: a group without them is no group.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("g.DGO"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The 16 bit zero added here is the empty object list; groupBytes() ends after its records.
    // Loading therefore fails in the accepted row as well, though DXReadObjectGroupHead() passes
    // the same head.
    out.write(bytes + Bytes().u16(0).data());
    out.close();
    QBuffer head;
    head.setData(bytes);
    head.open(QIODevice::ReadOnly);
    QCOMPARE(DXReadObjectGroupHead(&head), accepted);
    CDrawObject_Geometry_LoadGroup placeholder(4, 4000, 2000);
    QVERIFY(!placeholder.LoadFromFile(path));
    // Comparing the complete list also shows that the head check just before, which refuses most
    // rows, recorded no message of its own.
    QCOMPARE(g_messages, QStringList{QString::fromUtf8("错误|") + path + QString::fromUtf8("不是有效的Dravix图形文件！")});
    g_messages.clear();
    QString none = dir.filePath(QStringLiteral("none.DGO"));
    QVERIFY(!placeholder.LoadFromFile(none));
    QCOMPARE(g_messages, QStringList{QString::fromUtf8("错误|文件") + none + QString::fromUtf8("无法打开！")});
}

// A document with one font that saved a group of two rectangles.
static QString saveTwoBoxes(QTemporaryDir& dir, const QString& family)
{
    // Saves a text box at the origin and a rectangle at (3000, 1000) as a group, and returns the
    // file's path, or an empty string if saving failed. The group is added to no document; all
    // three objects only name source as their parent.
    CDXDraTypesetArea source;
    auto* font = new CFontDescr;
    font->m_Font = QFont(family);
    source.m_arrFontDescr.append(font);
    auto* box = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame*>(DXCreateDrawObject(997));
    auto* rect = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(100));
    CGeometryCombo group(4, 4000, 2000);
    for (CGeometryObject* o : {static_cast<CGeometryObject*>(box), rect, static_cast<CGeometryObject*>(&group)}) {
        o->m_pParent = &source;
        o->m_nAnchorLine = -1;
    }
    // The text gives the saved box a reference to a font, which groupFonts() follows after
    // loading.
    box->Area()->InsertText("ab", 0);
    rect->m_nX = 3000;
    rect->m_nY = 1000;
    group.AddMember(box);
    group.AddMember(rect);
    // The group's size depends on its members, so it is worked out once both are in and before
    // saving.
    group.CalcSize();
    QString path = dir.filePath(QStringLiteral("two.DGO"));
    const bool ok = source.SaveAsDrawObjectGroup(&group, path);
    // The group lives on the stack and is destroyed after box and rect are deleted. Its list of
    // children is emptied first so that it holds no pointers to deleted objects.
    group.m_arrDeriveChild.clear();
    delete box;
    delete rect;
    return ok ? path : QString();
}

void tst_Packages::groupPlacing()
{
    QTemporaryDir dir;
    QString path = saveTwoBoxes(dir, TestFonts::latin());
    QVERIFY(!path.isEmpty());
    SolidRoot r;
    r.root.Init(0);
    auto* placeholder = dynamic_cast<CDrawObject_Geometry_LoadGroup*>(DXCreateDrawObject(996));
    // The parent is set before loading because the group's fonts are added to the parent's list,
    // as groupFonts() checks.
    placeholder->m_pParent = &r.root;
    QVERIFY(placeholder->LoadFromFile(path));
    // The two members come first and the group that holds them last; the checks after the click
    // rely on this order.
    QCOMPARE(placeholder->LoadedObjects().size(), 3);
    QVERIFY(!placeholder->HasPropertyDialog());
    QVERIFY(r.root.InsertReadyObject(placeholder, 0x40));
    // The mouse handlers take positions in the visible window, so the scroll offset is taken off
    // here and added again where the click is turned back into a logical position.
    const QPoint click = r.device(QPoint(20000, 10000)) - QPoint(int(r.root.m_nScrollX), int(r.root.m_nScrollY));
    r.root.OnLButtonDown(click);
    r.root.OnLButtonUp(click);
    // The saved group stands where the user clicked, its members as saved,
    // and the placeholder is gone.
    const QVector<CDrawObject*>& front = *r.root.GetObjectList(0x40);
    QCOMPARE(front.size(), 3);
    auto* group = dynamic_cast<CGeometryCombo*>(front.last());
    QVERIFY(group);
    QCOMPARE(r.root.m_pFocusDrawObject, group);
    QVERIFY(!r.root.m_pInsertDrawObject);
    // Compared with the click converted back and not with (20000, 10000) itself, because going
    // through whole device pixels can lose a little.
    QCOMPARE(group->GetRect().topLeft(), r.root.DeviceCoordToLogicCoord(click + QPoint(int(r.root.m_nScrollX), int(r.root.m_nScrollY))));
    QCOMPARE(front[1]->GetRect().topLeft() - front[0]->GetRect().topLeft(), QPoint(3000, 1000));
    for (CDrawObject* o : front)
        QVERIFY(!dynamic_cast<CDrawObject_Geometry_LoadGroup*>(o));
    // One undo step takes the group and its members off again.
    r.root.OnUndo();
    QCOMPARE(r.root.GetObjectList(0x40)->size(), 0);
    r.root.OnRedo();
    QCOMPARE(r.root.GetObjectList(0x40)->size(), 3);
    r.root.m_undoHistory.Clear();
}

void tst_Packages::groupFonts()
{
    QTemporaryDir dir;
    const QString path = saveTwoBoxes(dir, TestFonts::kai());
    SolidRoot r;
    auto* latin = new CFontDescr;
    latin->m_Font = QFont(TestFonts::latin());
    r.root.m_arrFontDescr.append(latin);
    int fonts = r.root.m_arrFontDescr.size();
    QString copy = path;
    // The placeholder is deleted at the end of each round but the document stays, so the font
    // added in round 0 is there to be found in round 1.
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<CDrawObject_Geometry_LoadGroup> placeholder(
            dynamic_cast<CDrawObject_Geometry_LoadGroup*>(DXCreateDrawObject(996)));
        placeholder->m_pParent = &r.root;
        QVERIFY(placeholder->LoadFromFile(copy));
        // The first insertion adds the group's font, the second finds it.
        QCOMPARE(r.root.m_arrFontDescr.size(), fonts + (round == 0));
        auto* box = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame*>(placeholder->LoadedObjects().first());
        QVERIFY(box);
        // The font number of the first character. It must be valid in the list of the receiving
        // document, so looking it up there has to give the family the group was saved with.
        const int id = box->Area()->m_arrwFontDsr.value(0);
        QCOMPARE(r.root.m_arrFontDescr.value(id)->m_Font.family(), QFont(TestFonts::kai()).family());
        fonts = r.root.m_arrFontDescr.size();
    }
}

void tst_Packages::packageSets()
{
    SolidRoot r;
    TestSet set(QString::fromUtf8("装置制取氧气.DGO"));
    set.m_pParent = &r.root;
    QVERIFY(set.Init(0));
    QVERIFY(!set.LoadedObjects().isEmpty());
    // As with a group file, the combining object is the last one loaded.
    QVERIFY(dynamic_cast<CGeometryCombo*>(set.LoadedObjects().last()));
    QVERIFY(g_messages.isEmpty());
    TestSet missing(QString::fromUtf8("装置无此项.DGO"));
    QVERIFY(!missing.Init(0));
    // The reader's message, naming the entry.
    QCOMPARE(g_messages.size(), 1);
    QVERIFY(g_messages.first().contains(QString::fromUtf8("装置无此项.DGO")));
}

// The test class is declared in a source file, so the moc output has to be included after it for
// its slots to be found and run.
QTEST_MAIN(tst_Packages)
#include "tst_packages.moc"
