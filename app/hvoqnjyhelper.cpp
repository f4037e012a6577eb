/*
 * Loads the platform's SDK library at run time and carries the document, the preview and the
 * user's identity between it and the shell. Initialize() loads the library, starts the SDK,
 * fetches its services and hands over the listener; the get and save calls then work through those
 * services and do nothing without them. Shutdown() goes the other way: it answers the platform if
 * nothing was saved, withdraws the listener and only then stops the SDK. Whether the listener was
 * ever handed over decides who may delete it, and this is tracked through all of these steps.
 */
#include "hvoqnjyhelper.h"

#include "formulatoolsdelegate.h"
#include "hvoshelllog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

#if defined(Q_OS_MACOS)
const char kSDKFileName[] = "libzorsdk.dylib";
#else
const char kSDKFileName[] = "libzorsdk.so";
#endif

const char kModeAppId[] = "--zor-appid=formula_tools";
const char kModeFormulaTools[] = "--formula-tools";
const char kSDKPathOption[] = "--zor-sdk-path=\"";

// The self-test logs in with an identifier of the deployment's choosing.
const char kTestLoginEnv[] = "DRAVIX_QNJY_TEST_LOGIN";
const char kTestLoginKey[] = "QNJY/TestLoginId";

void printLine(const char *text)
{
    PrintSDKLine(text);
}

// Texts from the SDK are UTF-8; one too long for a QString is refused
// rather than cut at an arbitrary byte.
QString fromSDKText(const std::string &text)
{
    // QString::fromUtf8 takes its length as an int, so the size must fit before the cast below.
    if (text.size() > std::size_t(std::numeric_limits<int>::max()))
        return QString();
    return QString::fromUtf8(text.data(), int(text.size()));
}

// The environment wins over the stored setting; a variable set to nothing counts as not set.
QString testLoginId()
{
    const QByteArray env = qgetenv(kTestLoginEnv);
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    return QSettings().value(QLatin1String(kTestLoginKey)).toString();
}

} // namespace

// Keeps the last slash, so a file name can be appended directly: "/opt/app/run" gives "/opt/app/".
// Before the application object exists the path comes from the /proc link, as
// applicationFilePath() needs that object.
std::string GetExeDir()
{
    // The path may be of any length: no fixed buffer.
    QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::string();
    return path.left(slash + 1).toStdString();
}

std::string GetSDKPath()
{
    return GetExeDir() + kSDKFileName;
}

// The result code, not the text, tells whether the key was there: a value that is present but
// empty returns "" with found set to true.
std::string ReadSDKString(zor::ICommonObject *object, const char *key, bool *found)
{
    zor::StdStringAdapterT<char> writer;
    const zor::ZResult result = object->GetString(key, &writer);
    if (found)
        *found = result == zor::ZR_OK;
    return writer.str();
}

// The platform's data is the teacher's content and may be megabytes long:
// only its size is logged.
void PrintSDKLine(const char *head, const std::string &text)
{
    if (text.empty())
        qCDebug(lcShell).noquote() << head;
    else
        qCDebug(lcShell).noquote().nospace() << head << text.size() << " bytes";
}

HvoQNJYHelper::HvoQNJYHelper(QObject *parent)
    : QObject(parent), m_pFormulaToolsDelegate(new FormulaToolsDelegate(this))
{
}

// Shutdown() does nothing if the SDK was never loaded, and the listener is then deleted by
// forgetListener(). After a full Shutdown() the listener pointer is already null and the second
// call has no effect.
HvoQNJYHelper::~HvoQNJYHelper()
{
    Shutdown();
    forgetListener();
}

// A listener the SDK never received is still the helper's own.
void HvoQNJYHelper::forgetListener()
{
    if (!m_pFormulaToolsDelegate)
        return;
    // A listener that was handed over is only cut off from the helper, not deleted, since the SDK
    // may still call it.
    m_pFormulaToolsDelegate->DetachOwner();
    if (!m_bListenerHanded)
        delete m_pFormulaToolsDelegate;
    m_pFormulaToolsDelegate = nullptr;
}

// The slots are untyped, so each cast holds only while the index constants match the order of
// kServiceIids. A slot stays null until Initialize() fills it, which is why callers test the
// result.
zor::IQNFormulaToolsService *HvoQNJYHelper::formulaToolsService() const
{
    return static_cast<zor::IQNFormulaToolsService *>(m_pServices[zor::kFormulaToolsServiceIndex]);
}

zor::IQNInfoService *HvoQNJYHelper::infoService() const
{
    return static_cast<zor::IQNInfoService *>(m_pServices[zor::kInfoServiceIndex]);
}

zor::IQNAccountService *HvoQNJYHelper::accountService() const
{
    return static_cast<zor::IQNAccountService *>(m_pServices[zor::kAccountServiceIndex]);
}

// Each argument is looked at by itself, and a later path option replaces an earlier one. The mode
// switches must match whole; the path option matches by its beginning, which includes the opening
// quote.
void HvoQNJYHelper::ParseCommandLine(int argc, char **argv)
{
    const std::size_t prefixLength = std::strlen(kSDKPathOption);
    for (int i = 0; argv && i < argc; ++i) {
        const char *arg = argv[i];
        if (!arg)
            continue;
        if (std::strcmp(arg, kModeAppId) == 0 || std::strcmp(arg, kModeFormulaTools) == 0) {
            m_bDravixByQNJY = true;
            continue;
        }
        if (std::strncmp(arg, kSDKPathOption, prefixLength) == 0) {
            // Whatever the last character is, it stands for the closing quote.
            const std::size_t length = std::strlen(arg);
            // The prefix has 16 characters, so --zor-sdk-path="/x.so" with its 22 gives 22 - 16 -
            // 1 = 5, "/x.so". The bare prefix leaves the path empty, and LoadModule() then takes
            // the default.
            m_strSDKPath = length > prefixLength
                               ? QString::fromUtf8(arg + prefixLength, int(length - prefixLength - 1))
                               : QString();
        }
    }
}

bool HvoQNJYHelper::LoadModule()
{
    if (m_strSDKPath.isEmpty())
        m_strSDKPath = QString::fromStdString(GetSDKPath());
    // Clears any older error, so that the text read after dlopen() belongs to this load.
    dlerror();
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // and not some later call.
    void *handle = dlopen(m_strSDKPath.toUtf8().constData(), RTLD_NOW);
    const char *error = dlerror();
    if (error && *error)
        emit informationRequested(QStringLiteral("info"),
                                  QStringLiteral("load zorsdk error info=%1").arg(QString::fromLocal8Bit(error)));
    if (!handle)
        return false;
    // The library stays loaded for the life of the process.
    m_pfnGetQNEduPlatformSDK = reinterpret_cast<PFN_GetQNEduPlatformSDK>(dlsym(handle, kGetQNEduPlatformSDKName));
    m_pfnInitQNEduPlatformSDK = reinterpret_cast<PFN_InitQNEduPlatformSDK>(dlsym(handle, kInitQNEduPlatformSDKName));
    m_pfnUninitQNEduPlatformSDK =
        reinterpret_cast<PFN_UninitQNEduPlatformSDK>(dlsym(handle, kUninitQNEduPlatformSDKName));
    // All three entry points are required, because Initialize() and Shutdown() call them without
    // testing them again.
    return m_pfnGetQNEduPlatformSDK && m_pfnInitQNEduPlatformSDK && m_pfnUninitQNEduPlatformSDK;
}

// A failed load leaves both guard flags false, so a later call tries again. After a successful
// load further calls return at once, even when the SDK gave no platform object.
void HvoQNJYHelper::Initialize(int argc, char **argv)
{
    // A binding is made once; once released it is not made again.
    if (m_bLoadedQNJY || m_bReleased)
        return;
    printLine("HvoQNJYHelper::Initialize 1 ...");
    m_bLoadedQNJY = LoadModule();
    if (!m_bLoadedQNJY) {
        emit informationRequested(QStringLiteral("info"),
                                  QStringLiteral("%1=%2").arg(QStringLiteral("sdk is not exist"), m_strSDKPath));
        printLine("HvoQNJYHelper::Initialize error end ...");
        return;
    }
    printLine("HvoQNJYHelper::Initialize 2 ...");
    // The SDK is initialised before its platform object is asked for, and the services are queried
    // from that object.
    m_pfnInitQNEduPlatformSDK(argc, argv);
    printLine("HvoQNJYHelper::Initialize 3 ...");
    m_pfnGetQNEduPlatformSDK(&m_pPlatformSDK);
    if (m_pPlatformSDK) {
        printLine("HvoQNJYHelper::Initialize 4 ...");
        for (int i = 0; i < zor::kServiceCount; ++i)
            m_pPlatformSDK->QueryService(zor::kServiceIids[i], &m_pServices[i]);
        printLine("HvoQNJYHelper::Initialize 5 ...");
        if (formulaToolsService() && m_pFormulaToolsDelegate) {
            // Set before the call, since the SDK may hold and use the listener from that moment
            // on; from here the helper no longer deletes it.
            m_bListenerHanded = true;
            formulaToolsService()->SetListener(m_pFormulaToolsDelegate);
        }
        if (zor::IQNInfoService *info = infoService()) {
            zor::StdStringAdapterT<wchar_t> text;
            info->GetInfo(&text);
        }
    }
    printLine("HvoQNJYHelper::Initialize 6 ...");
}

// Without a service the listener is only stored: the helper owns it, and Initialize() hands it
// over later. Setting the same listener again must not go through forgetListener(), which could
// delete the object about to be stored.
void HvoQNJYHelper::SetFormulaToolListener(FormulaToolsDelegate *listener)
{
    if (listener != m_pFormulaToolsDelegate)
        forgetListener();
    m_pFormulaToolsDelegate = listener;
    if (formulaToolsService()) {
        m_bListenerHanded = true;
        formulaToolsService()->SetListener(listener);
    }
}

void HvoQNJYHelper::RemoveFormulaToolListener()
{
    // Detached first: once the SDK drops it, the listener may be gone.
    if (m_pFormulaToolsDelegate)
        m_pFormulaToolsDelegate->DetachOwner();
    if (formulaToolsService())
        formulaToolsService()->SetListener(nullptr);
    // Only a listener that never reached the SDK is deleted here; for one handed over,
    // SetListener(nullptr) is the helper's last dealing with it.
    if (!m_bListenerHanded)
        delete m_pFormulaToolsDelegate;
    m_pFormulaToolsDelegate = nullptr;
}

void HvoQNJYHelper::Shutdown()
{
    if (!m_bLoadedQNJY)
        return;
    if (!m_bDataSaved) {
        // The platform always gets an answer.
        printLine("HvoQNJYHelper::Shutdown save data,because of you not save data.");
        // This must come while the SDK is still running, because the answer travels through its
        // service and value factory.
        SaveFormulaToolData(QString(), QString());
    }
    RemoveFormulaToolListener();
    m_pfnUninitQNEduPlatformSDK();
    m_bLoadedQNJY = false;
    m_bReleased = true;
}

QString HvoQNJYHelper::GetFormulaToolData()
{
    QString result;
    // Reset first, so that an early return does not leave the answer of a former call.
    m_bStartDataGiven = false;
    zor::IQNFormulaToolsService *service = formulaToolsService();
    if (!service)
        return result;
    zor::ICommonObject *object = nullptr;
    service->GetInitData(&object);
    if (!object)
        return result;
    const std::string data = ReadSDKString(object, zor::kKeyData, &m_bStartDataGiven);
    const std::string userId = ReadSDKString(object, zor::kKeyUserId);
    const std::string userNickName = ReadSDKString(object, zor::kKeyUserNickName);
    // The three values are already copies in std::string, so the object can be released before
    // they are used.
    object->Release();

    m_strUserId = fromSDKText(userId);
    m_strUserNickName = fromSDKText(userNickName);
    // Emitted before the document is returned, so directly connected receivers know the user
    // before the caller has the content.
    emit CollectUserInfo(m_strUserId, m_strUserNickName);

    result = fromSDKText(data);
    if (!data.empty())
        PrintSDKLine("Init data: ", data);
    else
        printLine("Init data not found.");
    return result;
}

// Each early return leaves m_bDataSaved false, and Shutdown() then sends the empty answer. Once
// the service has been notified, Shutdown() sends nothing more.
void HvoQNJYHelper::SaveFormulaToolData(const QString &data, const QString &img)
{
    zor::IQNFormulaToolsService *service = formulaToolsService();
    if (!m_pPlatformSDK || !service)
        return;
    zor::ICommonValueFactory *factory = m_pPlatformSDK->GetCommonValueFactory();
    if (!factory)
        return;
    zor::ICommonObject *object = nullptr;
    factory->CreateCommonObject(&object);
    if (!object)
        return;
    // A document goes back even without a preview: a missing picture must
    // not cost the user the edited content. Only no document is the empty
    // answer, with both values null.
    if (!data.isEmpty()) {
        object->SetString(zor::kKeyData, data.toUtf8().constData());
        // With no preview the value is the prefix alone, not null, which sets it apart from the
        // empty answer below.
        const QString imgData = QLatin1String(zor::kImgDataPrefix) + img;
        object->SetString(zor::kKeyImgData, imgData.toUtf8().constData());
    } else {
        object->SetString(zor::kKeyData, nullptr);
        object->SetString(zor::kKeyImgData, nullptr);
    }
    service->NotifyNewData(object);
    object->Release();
    m_bDataSaved = true;
}

void HvoQNJYHelper::ChangeFormulaToolDataByDelegate(const std::string &data)
{
    // May run on a thread of the SDK: the signal reaches GUI-thread receivers
    // queued, with its own copy of the text.
    emit FormualToolDataChanged(fromSDKText(data));
}

void HvoQNJYHelper::OperWhenNotQNJY()
{
    printLine("Test is running...");
    std::vector<TestResult> results;
    TestOtherSDK(results);
    int failed = 0;
    // Any code other than 0 counts as one failure: codes 0, 5 and 7 give 2. Without an account
    // service there are no results, and both totals print as 0.
    for (const TestResult &r : results)
        failed += r.nErrCode != 0;
    std::printf("Total cases: %d, Failed cases: %d\n", int(results.size()), failed);
    // Flushed so that the totals appear at once even when stdout is a pipe or a file.
    std::fflush(stdout);
}

void HvoQNJYHelper::TestOtherSDK(std::vector<TestResult> &results)
{
    zor::IQNAccountService *account = accountService();
    if (!account)
        return;
    TestResult result;
    result.strCaseName = L"IQNAccountService::Login";
    zor::StdStringAdapterT<wchar_t> loginId(testLoginId().toStdWString());
    account->Login(&loginId, &result.nErrCode, &result.errMsg);
    results.push_back(result);
    const QString line = QStringLiteral("[%1] errCode: %2, errMsg: %3")
                             .arg(QString::fromStdWString(result.strCaseName))
                             .arg(result.nErrCode)
                             .arg(QString::fromStdWString(result.errMsg.str()));
    printLine(line.toUtf8().constData());
}
