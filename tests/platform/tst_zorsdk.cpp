// The SDK interface's slot layout, the stand-in's codec for the platform's
// base64 texts, and the stand-in as a bare client sees it.
#include "zorbase64.h"
#include "zorsdkhelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace {

// Slot of a virtual operation, read from its member pointer (Itanium C++ ABI:
// a virtual member pointer holds 1 + the byte offset of its vtable entry).
template <class F>
int slotOf(F f)
{
    // The pair is a function word and an adjustment of the object pointer. Another size would mean
    // another layout, and the decoding below would not apply.
    static_assert(sizeof(F) == 2 * sizeof(void *), "Itanium member pointer");
    std::uintptr_t p;
    // Copies the first word only; the adjustment plays no part in the slot.
    std::memcpy(&p, &f, sizeof p);
    // With 8-byte pointers slot 3 is stored as 25, and (25 - 1) / 8 gives 3. An even word is the
    // address of a non-virtual function, and the -1 returned for it matches no expected slot.
    return (p & 1) ? int((p - 1) / sizeof(void *)) : -1;
}

// The size is passed along so that zero bytes inside the array survive; building from the pointer
// alone would stop at the first one.
std::string bytes(const QByteArray &b)
{
    return std::string(b.constData(), std::size_t(b.size()));
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which Qt Test runs
// once per row.
class tst_ZorSdk : public QObject
{
    Q_OBJECT

private slots:
    // A compiled client calls by position in the vtable, so adding, removing or moving a virtual
    // operation shifts every one after it. Inherited operations count too.
    void slotOrder_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("expected");

        QTest::newRow("IUnknown::QueryInterface") << slotOf(&zor::IUnknown::QueryInterface) << 0;
        QTest::newRow("IUnknown::AddRef") << slotOf(&zor::IUnknown::AddRef) << 1;
        QTest::newRow("IUnknown::Release") << slotOf(&zor::IUnknown::Release) << 2;
        QTest::newRow("IQNEduPlatformSDK::QueryService") << slotOf(&zor::IQNEduPlatformSDK::QueryService) << 3;
        QTest::newRow("IQNEduPlatformSDK::GetCommonValueFactory")
            << slotOf(&zor::IQNEduPlatformSDK::GetCommonValueFactory) << 4;
        QTest::newRow("IQNFormulaToolsService::SetListener") << slotOf(&zor::IQNFormulaToolsService::SetListener)
                                                             << 4;
        QTest::newRow("IQNFormulaToolsService::NotifyNewData")
            << slotOf(&zor::IQNFormulaToolsService::NotifyNewData) << 5;
        QTest::newRow("IQNFormulaToolsService::GetInitData") << slotOf(&zor::IQNFormulaToolsService::GetInitData)
                                                             << 6;
        // Pinning one operation at 6 also fixes how many slots lie ahead of it, though those are
        // not named here.
        QTest::newRow("ICommonValueFactory::CreateCommonObject")
            << slotOf(&zor::ICommonValueFactory::CreateCommonObject) << 6;
        QTest::newRow("ICommonObject::Release") << slotOf(&zor::ICommonObject::Release) << 2;
        QTest::newRow("ICommonObject::SetString") << slotOf(&zor::ICommonObject::SetString) << 11;
        QTest::newRow("ICommonObject::GetString") << slotOf(&zor::ICommonObject::GetString) << 21;
        QTest::newRow("IQNServiceDelegate::DataAvailable") << slotOf(&zor::IQNServiceDelegate::DataAvailable) << 3;
        QTest::newRow("IQNInfoService::GetInfo") << slotOf(&zor::IQNInfoService::GetInfo) << 3;
        QTest::newRow("IQNAccountService::Login") << slotOf(&zor::IQNAccountService::Login) << 3;
        // Slot 0 means that nothing precedes Write: this interface does not begin with the three
        // operations of IUnknown.
        QTest::newRow("IStringWriterT<char>::Write") << slotOf(&zor::IStringWriterT<char>::Write) << 0;
        QTest::newRow("IStringWriterT<wchar_t>::Clear") << slotOf(&zor::IStringWriterT<wchar_t>::Clear) << 1;
    }
    void slotOrder()
    {
        QFETCH(int, slot);
        QFETCH(int, expected);
        QCOMPARE(slot, expected);
    }

    void stringWriter()
    {
        zor::StdStringAdapterT<char> w;
        w.Write("first", 5);
        w.Write("2nd", 3);
        QCOMPARE(w.str(), std::string("2nd")); // replaced, not appended
        // A null source is ignored even with a length of 4, and the earlier value stays.
        w.Write(nullptr, 4);
        QCOMPARE(w.str(), std::string("2nd"));
        // The length decides, not a terminator: all five bytes count, including the zero in the
        // middle. The expected string needs its explicit length for the same reason.
        w.Write("ab\0cd", 5);
        QCOMPARE(w.str(), std::string("ab\0cd", 5));
        w.Clear();
        QVERIFY(w.str().empty());
    }

    void base64_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");

        QTest::newRow("empty") << QByteArray() << true;
        // The characters stand for 62 and 48, so the byte is 62 * 4 + 48 / 16 = 251. The next row
        // gives the same byte, as padding may be left off.
        QTest::newRow("one byte padded") << QByteArray("+w==") << true;
        QTest::newRow("one byte unpadded") << QByteArray("+w") << true;
        QTest::newRow("two bytes") << QByteArray("+/8=") << true;
        QTest::newRow("three bytes") << QByteArray("++++") << true;
        // Four characters make three bytes; a fifth brings only 6 bits, too few for another byte.
        QTest::newRow("stray last character") << QByteArray("AAAAA") << false;
        QTest::newRow("padding in the middle") << QByteArray("AA==AAAA") << false;
        QTest::newRow("three pad characters") << QByteArray("A===") << false;
        QTest::newRow("padding on a short text") << QByteArray("AAA=A=") << false;
        // The minus sign belongs to the URL-safe alphabet, which the decoder does not take.
        QTest::newRow("foreign character") << QByteArray("AA-A") << false;
        QTest::newRow("white space") << QByteArray("AA AA") << false;
        // The percent sign is outside the alphabet, so UnescapePlus has to run before the decoder.
        QTest::newRow("escaped plus left in") << QByteArray("%2BAA") << false;
    }
    void base64()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        // A marker value, to show that a refused text leaves the output as it was.
        std::string out = "untouched";
        QCOMPARE(zorstandin::Base64Decode(bytes(text), &out), valid);
        if (!valid) {
            QCOMPARE(out, std::string("untouched"));
            return;
        }
        // Qt's decoder serves as the reference for the bytes only. By default it skips characters
        // it does not know, so validity comes from the column instead.
        QCOMPARE(QByteArray::fromStdString(out), QByteArray::fromBase64(text));
        // The encoder always pads: "+w" comes back as "+w==". That is why the result is compared
        // with Qt's encoding and not with the input text.
        QCOMPARE(zorstandin::Base64Encode(out), bytes(QByteArray::fromBase64(text).toBase64()));
    }

    void plusCarriage_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("carried");

        QTest::newRow("none") << QByteArray("AbC=") << QByteArray("AbC=");
        QTest::newRow("several") << QByteArray("++a+") << QByteArray("%2B%2Ba%2B");
        // An incomplete escape is left alone in both directions.
        QTest::newRow("lone percent") << QByteArray("a%2") << QByteArray("a%2");
    }
    void plusCarriage()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, carried);
        QCOMPARE(zorstandin::EscapePlus(bytes(plain)), bytes(carried));
        QCOMPARE(zorstandin::UnescapePlus(bytes(carried)), bytes(plain));
        // The hex digit may be lower case when unescaping. The replacement works on a copy, since
        // it changes the array in place.
        QCOMPARE(zorstandin::UnescapePlus(bytes(QByteArray(carried).replace("%2B", "%2b"))), bytes(plain));
    }

    // The stand-in's refusals as a bare client meets them.
    void standInRefusals()
    {
        QTemporaryDir dir;
        // Set before the library is loaded and initialised, so the directory is in place whenever
        // the library looks for it.
        qputenv("ZORSDK_OUTPUT_DIR", QFile::encodeName(dir.path()));
        // RTLD_NOW resolves the library's functions at once, so an unresolved one fails here and
        // not in a later call.
        void *handle = dlopen(ZORSDK_LIBRARY_PATH, RTLD_NOW);
        QVERIFY2(handle, dlerror());
        auto init = reinterpret_cast<PFN_InitQNEduPlatformSDK>(dlsym(handle, kInitQNEduPlatformSDKName));
        auto get = reinterpret_cast<PFN_GetQNEduPlatformSDK>(dlsym(handle, kGetQNEduPlatformSDKName));
        auto uninit = reinterpret_cast<PFN_UninitQNEduPlatformSDK>(dlsym(handle, kUninitQNEduPlatformSDKName));
        QVERIFY(init && get && uninit);
        init(0, nullptr);
        zor::IQNEduPlatformSDK *sdk = nullptr;
        get(&sdk);
        QVERIFY(sdk);

        // Starts as a non-null marker, so the check after the refused query can tell an untouched
        // pointer from one that was cleared.
        void *out = &dir;
        QCOMPARE(sdk->QueryService("{6aec41c0-5166-2228-ac79-d1c24ee2ca2b}", &out), zor::ZR_NOINTERFACE);
        QCOMPARE(out, static_cast<void *>(&dir));
        // A missing id and a missing output pointer are both reported as bad arguments, distinct
        // from an id that is well formed but not offered.
        QCOMPARE(sdk->QueryService(nullptr, &out), zor::ZR_INVALIDARG);
        QCOMPARE(sdk->QueryService(zor::kServiceIids[0], nullptr), zor::ZR_INVALIDARG);

        zor::IQNFormulaToolsService *tools = nullptr;
        // The returned code is not looked at; the pointer starts null, so the check below catches
        // a failed query.
        sdk->QueryService(zor::kServiceIids[zor::kFormulaToolsServiceIndex], reinterpret_cast<void **>(&tools));
        QVERIFY(tools);
        zor::ICommonObject *object = nullptr;
        sdk->GetCommonValueFactory()->CreateCommonObject(&object);
        QVERIFY(object);

        // A value that is not base64 is kept as received and not decoded.
        object->SetString(zor::kKeyData, "not base64!");
        object->SetString(zor::kKeyImgData, "image/png;base64,AAAA");
        // A key that was never set must leave the caller's writer alone, not clear it.
        zor::StdStringAdapterT<char> missing("kept");
        QCOMPARE(object->GetString("nothing", &missing), zor::ZR_NOTFOUND);
        QCOMPARE(missing.str(), std::string("kept"));
        tools->NotifyNewData(object);
        object->Release();
        // For each value the text file must exist while its decoded counterpart must not, which
        // separates receiving a value from decoding it.
        QVERIFY(QFile::exists(dir.filePath("data.txt")));
        QVERIFY(!QFile::exists(dir.filePath("document.nlf")));
        QVERIFY(QFile::exists(dir.filePath("imgData.txt")));
        QVERIFY(!QFile::exists(dir.filePath("preview.png"))); // no "data:" prefix
        // Tried while the SDK is still initialised, so the answer concerns the null object and not
        // a closed SDK.
        QCOMPARE(tools->NotifyNewData(nullptr), zor::ZR_INVALIDARG);
        uninit();
        // The temporary directory goes away with this function, so the variable must not keep
        // naming it for the rest of the process.
        qunsetenv("ZORSDK_OUTPUT_DIR");
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_ZorSdk)
#include "tst_zorsdk.moc"
