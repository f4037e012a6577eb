// Stand-in for the education platform's client SDK. The shell loads it with
// the dynamic loader exactly as it loads the platform's library. It hands out
// start data taken from a document file, writes what the shell hands back into
// an output folder, keeps a log of the calls it receives, and can push new
// data from a thread of its own as the platform does. Settings come from the
// environment and are read again by every InitQNEduPlatformSDK:
//
//   ZORSDK_DOCUMENT       native document file handed out as the start "data"
//                         (without it the start object has no "data"; an
//                         empty or unreadable file gives an empty "data")
//   ZORSDK_USER_ID        "userId" of the start data and of pushes
//   ZORSDK_USER_NICKNAME  "userNickName" of the start data and of pushes
//   ZORSDK_NO_INIT_DATA   "1": GetInitData hands out no object
//   ZORSDK_OUTPUT_DIR     folder for calls.log and the data handed back
//   ZORSDK_PUSH           "document": push ZORSDK_PUSH_DOCUMENT once the
//                         listener is set; "null": push a null object
//   ZORSDK_PUSH_DOCUMENT  native document file pushed as "data"

#include "zorbase64.h"
#include "zorsdk.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zor;
using zorstandin::Base64Decode;
using zorstandin::Base64Encode;
using zorstandin::EscapePlus;
using zorstandin::UnescapePlus;

std::string envText(const char *name)
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool readFile(const std::string &path, std::string *bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The platform stores a document as base64 with every "+" carried as "%2B".
// Without a document file the start data is empty; the shell then opens its
// own empty document.
std::string documentValue(const std::string &path)
{
    std::string bytes;
    if (path.empty() || !readFile(path, &bytes))
        return std::string();
    return EscapePlus(Base64Encode(bytes));
}

struct Settings
{
    std::string documentPath;
    std::string userId;
    std::string userNickName;
    bool noInitData = false;
    std::string outputDir;
    std::string push;
    std::string pushDocumentPath;

    static Settings fromEnvironment()
    {
        Settings s;
        s.documentPath = envText("ZORSDK_DOCUMENT");
        s.userId = envText("ZORSDK_USER_ID");
        s.userNickName = envText("ZORSDK_USER_NICKNAME");
        s.noInitData = envText("ZORSDK_NO_INIT_DATA") == "1";
        s.outputDir = envText("ZORSDK_OUTPUT_DIR");
        s.push = envText("ZORSDK_PUSH");
        s.pushDocumentPath = envText("ZORSDK_PUSH_DOCUMENT");
        return s;
    }
    std::string outputPath(const char *name) const
    {
        return outputDir.empty() ? std::string() : outputDir + "/" + name;
    }
};

// Calls arrive from the shell's thread and from the push thread.
class CallLog
{
public:
    void reset(const std::string &path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_path = path;
        if (!m_path.empty())
            std::ofstream(m_path, std::ios::trunc);
    }
    void add(const std::string &line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_path.empty())
            return;
        std::ofstream out(m_path, std::ios::app);
        out << line << '\n';
    }

private:
    std::mutex m_mutex;
    std::string m_path;
};

// Never destroyed: the shell's push thread and its exit handlers may still
// call in while the library's statics are being torn down.
CallLog &g_log = *new CallLog;
std::mutex &g_settingsMutex = *new std::mutex;
Settings &g_settings = *new Settings;

Settings currentSettings()
{
    std::lock_guard<std::mutex> lock(g_settingsMutex);
    return g_settings;
}

// The stand-in's objects answer only the IUnknown identifier.
template <class I>
ZResult queryUnknown(I *self, const char *iid, void **out)
{
    if (!iid || !out)
        return ZR_INVALIDARG;
    if (std::strcmp(iid, IUnknown::kIid) != 0)
        return ZR_NOINTERFACE;
    *out = self;
    self->AddRef();
    return ZR_OK;
}

// Objects the SDK owns for its whole life answer AddRef and Release without
// ever being deleted.
template <class I>
class StaticObject : public I
{
public:
    ZResult QueryInterface(const char *iid, void **out) override { return queryUnknown<I>(this, iid, out); }
    std::int32_t AddRef() override { return 1; }
    std::int32_t Release() override { return 1; }
};

class CommonObject final : public ICommonObject
{
public:
    ZResult QueryInterface(const char *iid, void **out) override
    {
        return queryUnknown<ICommonObject>(this, iid, out);
    }
    std::int32_t AddRef() override { return m_nRef.fetch_add(1) + 1; }
    std::int32_t Release() override
    {
        const std::int32_t n = m_nRef.fetch_sub(1) - 1;
        if (n == 0) {
            if (m_bLogged)
                g_log.add("ReleaseObject");
            delete this;
        }
        return n;
    }

    ZResult Reserved03() override { return ZR_NOTIMPL; }
    ZResult Reserved04() override { return ZR_NOTIMPL; }
    ZResult Reserved05() override { return ZR_NOTIMPL; }
    ZResult Reserved06() override { return ZR_NOTIMPL; }
    ZResult Reserved07() override { return ZR_NOTIMPL; }
    ZResult Reserved08() override { return ZR_NOTIMPL; }
    ZResult Reserved09() override { return ZR_NOTIMPL; }
    ZResult Reserved10() override { return ZR_NOTIMPL; }
    ZResult Reserved12() override { return ZR_NOTIMPL; }
    ZResult Reserved13() override { return ZR_NOTIMPL; }
    ZResult Reserved14() override { return ZR_NOTIMPL; }
    ZResult Reserved15() override { return ZR_NOTIMPL; }
    ZResult Reserved16() override { return ZR_NOTIMPL; }
    ZResult Reserved17() override { return ZR_NOTIMPL; }
    ZResult Reserved18() override { return ZR_NOTIMPL; }
    ZResult Reserved19() override { return ZR_NOTIMPL; }
    ZResult Reserved20() override { return ZR_NOTIMPL; }

    ZResult SetString(const char *key, const char *value) override
    {
        if (!key)
            return ZR_INVALIDARG;
        if (m_bLogged)
            g_log.add(std::string("SetString ") + key + (value ? "=" + std::to_string(std::strlen(value)) : std::string("=null")));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values[key] = value ? std::optional<std::string>(value) : std::nullopt;
        return ZR_OK;
    }
    ZResult GetString(const char *key, IStringWriterT<char> *out) override
    {
        if (!key || !out)
            return ZR_INVALIDARG;
        if (m_bLogged)
            g_log.add(std::string("GetString ") + key);
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_values.find(key);
        if (it == m_values.end())
            return ZR_NOTFOUND;
        if (it->second)
            out->Write(it->second->data(), it->second->size());
        else
            out->Clear();
        return ZR_OK;
    }

    // The stand-in reads the shell's objects without logging its own reads.
    std::optional<std::string> value(const char *key) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_values.find(key);
        return it == m_values.end() ? std::nullopt : it->second;
    }
    void setLogged(bool logged) { m_bLogged = logged; }
    static CommonObject *create(bool logged)
    {
        auto *o = new CommonObject;
        o->m_bLogged = logged;
        o->m_nRef = 1;
        return o;
    }

private:
    CommonObject() = default;
    ~CommonObject() = default;

    std::atomic<std::int32_t> m_nRef{0};
    bool m_bLogged = true;
    mutable std::mutex m_mutex;
    std::map<std::string, std::optional<std::string>> m_values;
};

// An object of the kind the platform hands in: the content and the user.
CommonObject *userObject(const Settings &s, const std::string *data, bool logged)
{
    CommonObject *o = CommonObject::create(false);
    if (data)
        o->SetString(kKeyData, data->c_str());
    o->SetString(kKeyUserId, s.userId.c_str());
    o->SetString(kKeyUserNickName, s.userNickName.c_str());
    o->setLogged(logged);
    return o;
}

class ValueFactory final : public StaticObject<ICommonValueFactory>
{
public:
    ZResult Reserved03() override { return ZR_NOTIMPL; }
    ZResult Reserved04() override { return ZR_NOTIMPL; }
    ZResult Reserved05() override { return ZR_NOTIMPL; }
    ZResult CreateCommonObject(ICommonObject **out) override
    {
        g_log.add("CreateCommonObject");
        if (!out)
            return ZR_INVALIDARG;
        *out = CommonObject::create(true);
        return ZR_OK;
    }
};

class PlainService final : public StaticObject<IUnknown>
{
};

class InfoService final : public StaticObject<IQNInfoService>
{
public:
    ZResult GetInfo(IStringWriterT<wchar_t> *out) override
    {
        g_log.add("GetInfo");
        static const wchar_t kText[] = L"zorsdk stand-in";
        if (out)
            out->Write(kText, sizeof kText / sizeof kText[0] - 1);
        return ZR_OK;
    }
};

// The stand-in accepts every login.
class AccountService final : public StaticObject<IQNAccountService>
{
public:
    ZResult Login(IStringWriterT<wchar_t> *loginId, std::uint32_t *errCode,
                  IStringWriterT<wchar_t> *errMsg) override
    {
        g_log.add("Login");
        if (errCode)
            *errCode = 0;
        if (errMsg)
            errMsg->Clear();
        return ZR_OK;
    }
};

class FormulaToolsService final : public StaticObject<IQNFormulaToolsService>
{
public:
    ZResult Reserved03() override { return ZR_NOTIMPL; }

    ZResult SetListener(IQNServiceDelegate *listener) override
    {
        g_log.add(listener ? "SetListener listener" : "SetListener null");
        joinPush();
        IQNServiceDelegate *old = nullptr;
        if (listener)
            listener->AddRef();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            old = m_pListener;
            m_pListener = listener;
        }
        if (old)
            old->Release();
        if (listener)
            startPush(listener);
        return ZR_OK;
    }

    ZResult NotifyNewData(ICommonObject *data) override
    {
        g_log.add("NotifyNewData");
        if (!data)
            return ZR_INVALIDARG;
        // Objects the shell hands in come from this library's factory.
        const auto *o = static_cast<CommonObject *>(data);
        const Settings s = currentSettings();
        const std::optional<std::string> doc = o->value(kKeyData);
        const std::optional<std::string> img = o->value(kKeyImgData);
        if (s.outputDir.empty())
            return ZR_OK;
        writeValue(s.outputPath("data.txt"), s.outputPath("document.nlf"), doc, std::string());
        writeValue(s.outputPath("imgData.txt"), s.outputPath("preview.png"), img, kImgDataPrefix);
        return ZR_OK;
    }

    ZResult GetInitData(ICommonObject **out) override
    {
        g_log.add("GetInitData");
        if (!out)
            return ZR_INVALIDARG;
        const Settings s = currentSettings();
        if (s.noInitData)
            return ZR_NOTFOUND;
        // New content has no document: the platform gives the user alone.
        const std::string data = documentValue(s.documentPath);
        CommonObject *o = userObject(s, s.documentPath.empty() ? nullptr : &data, true);
        *out = o;
        return ZR_OK;
    }

    // Ends a session: no more pushes, the listener's reference is dropped.
    void reset()
    {
        joinPush();
        IQNServiceDelegate *old = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            old = m_pListener;
            m_pListener = nullptr;
        }
        if (old)
            old->Release();
    }

    ~FormulaToolsService() { joinPush(); }

private:
    // Raw text as received, and the decoded bytes beside it. A value that is
    // null or not base64 leaves no decoded file.
    static void writeValue(const std::string &rawPath, const std::string &decodedPath,
                           const std::optional<std::string> &value, const std::string &prefix)
    {
        std::remove(rawPath.c_str());
        std::remove(decodedPath.c_str());
        if (!value)
            return;
        writeFile(rawPath, *value);
        if (value->compare(0, prefix.size(), prefix) != 0)
            return;
        std::string bytes;
        if (Base64Decode(UnescapePlus(value->substr(prefix.size())), &bytes))
            writeFile(decodedPath, bytes);
    }

    void startPush(IQNServiceDelegate *listener)
    {
        const Settings s = currentSettings();
        if (s.push != "document" && s.push != "null")
            return;
        listener->AddRef();
        m_pushThread = std::thread([s, listener] {
            const std::string data = documentValue(s.pushDocumentPath);
            CommonObject *o = s.push == "null" ? nullptr : userObject(s, &data, false);
            const ZResult r = listener->DataAvailable(o);
            g_log.add("DataAvailable " + std::to_string(r));
            if (o)
                o->Release();
            listener->Release();
        });
    }
    void joinPush()
    {
        if (m_pushThread.joinable())
            m_pushThread.join();
    }

    std::mutex m_mutex;
    IQNServiceDelegate *m_pListener = nullptr;
    std::thread m_pushThread;
};

PlainService g_service1;
PlainService g_service2;
InfoService g_infoService;
AccountService g_accountService;
PlainService g_service5;
FormulaToolsService g_formulaToolsService;
ValueFactory g_factory;

IUnknown *const g_services[kServiceCount] = {
    &g_service1, &g_service2, &g_infoService, &g_accountService, &g_service5, &g_formulaToolsService,
};
static_assert(kInfoServiceIndex == 2 && kAccountServiceIndex == 3 && kFormulaToolsServiceIndex == 5,
              "the service objects above follow the order of the identifier table");

class PlatformSDK final : public StaticObject<IQNEduPlatformSDK>
{
public:
    ZResult QueryService(const char *iid, void **out) override
    {
        if (!iid || !out)
            return ZR_INVALIDARG;
        for (int i = 0; i < kServiceCount; ++i) {
            if (std::strcmp(iid, kServiceIids[i]) == 0) {
                g_log.add(std::string("QueryService ") + iid);
                *out = g_services[i];
                return ZR_OK;
            }
        }
        g_log.add(std::string("QueryService ") + iid + " none");
        return ZR_NOINTERFACE;
    }
    ICommonValueFactory *GetCommonValueFactory() override
    {
        g_log.add("GetCommonValueFactory");
        return &g_factory;
    }
};

PlatformSDK g_sdk;

} // namespace

ZORSDK_API zor::ZResult InitQNEduPlatformSDK(int argc, char **argv)
{
    g_formulaToolsService.reset();
    const Settings s = Settings::fromEnvironment();
    {
        std::lock_guard<std::mutex> lock(g_settingsMutex);
        g_settings = s;
    }
    g_log.reset(s.outputPath("calls.log"));
    g_log.add("InitQNEduPlatformSDK argc=" + std::to_string(argc));
    return ZR_OK;
}

ZORSDK_API zor::ZResult GetQNEduPlatformSDK(zor::IQNEduPlatformSDK **out)
{
    g_log.add("GetQNEduPlatformSDK");
    if (!out)
        return ZR_INVALIDARG;
    *out = &g_sdk;
    return ZR_OK;
}

ZORSDK_API void UninitQNEduPlatformSDK()
{
    g_formulaToolsService.reset();
    g_log.add("UninitQNEduPlatformSDK");
}
