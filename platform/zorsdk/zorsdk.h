#ifndef ZORSDK_H
#define ZORSDK_H

// Interface of the education platform's client SDK as the shell uses it.
// Every interface is reference-counted in the manner of COM and begins with
// the three IUnknown operations; identifiers are brace-enclosed GUID texts.
// Slots the shell does not use are kept as reserved entries so that every
// operation it does use sits at the slot the platform's library has it at.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define ZORSDK_API extern "C" __declspec(dllexport)
#else
#define ZORSDK_API extern "C" __attribute__((visibility("default")))
#endif

namespace zor {

using ZResult = std::int64_t;

constexpr ZResult ZR_OK = 0;
constexpr ZResult ZR_FAIL = -1;
constexpr ZResult ZR_NOTFOUND = -2;
constexpr ZResult ZR_INVALIDARG = -3;
constexpr ZResult ZR_NOTIMPL = -4;
constexpr ZResult ZR_NOINTERFACE = -5;

// Output-string interface: the caller owns the writer, the SDK writes into it
// during the call it was passed to. Not reference-counted.
template <class T>
class IStringWriterT
{
public:
    virtual void Write(const T *text, std::size_t count) = 0; // slot 0
    virtual void Clear() = 0;                                 // slot 1

protected:
    ~IStringWriterT() = default;
};

class IUnknown
{
public:
    static constexpr const char *kIid = "{B55BF07A-B13C-4FE9-815A-5F9CF8AB6E17}";

    virtual ZResult QueryInterface(const char *iid, void **out) = 0; // slot 0
    virtual std::int32_t AddRef() = 0;                               // slot 1
    virtual std::int32_t Release() = 0;                              // slot 2

protected:
    ~IUnknown() = default;
};

// A set of values under text keys. String values travel as UTF-8 and may be
// null (set with a null value).
class ICommonObject : public IUnknown
{
public:
    virtual ZResult Reserved03() = 0;
    virtual ZResult Reserved04() = 0;
    virtual ZResult Reserved05() = 0;
    virtual ZResult Reserved06() = 0;
    virtual ZResult Reserved07() = 0;
    virtual ZResult Reserved08() = 0;
    virtual ZResult Reserved09() = 0;
    virtual ZResult Reserved10() = 0;
    virtual ZResult SetString(const char *key, const char *value) = 0; // slot 11
    virtual ZResult Reserved12() = 0;
    virtual ZResult Reserved13() = 0;
    virtual ZResult Reserved14() = 0;
    virtual ZResult Reserved15() = 0;
    virtual ZResult Reserved16() = 0;
    virtual ZResult Reserved17() = 0;
    virtual ZResult Reserved18() = 0;
    virtual ZResult Reserved19() = 0;
    virtual ZResult Reserved20() = 0;
    virtual ZResult GetString(const char *key, IStringWriterT<char> *out) = 0; // slot 21

protected:
    ~ICommonObject() = default;
};

class ICommonValueFactory : public IUnknown
{
public:
    virtual ZResult Reserved03() = 0;
    virtual ZResult Reserved04() = 0;
    virtual ZResult Reserved05() = 0;
    // The new object carries one reference, which the caller releases.
    virtual ZResult CreateCommonObject(ICommonObject **out) = 0; // slot 6

protected:
    ~ICommonValueFactory() = default;
};

// The platform calls this on threads of its own.
class _internal_IQNServiceDelegate : public IUnknown
{
public:
    virtual ZResult DataAvailable(ICommonObject *data) = 0; // slot 3

protected:
    ~_internal_IQNServiceDelegate() = default;
};

class IQNServiceDelegate : public _internal_IQNServiceDelegate
{
public:
    static constexpr const char *kIid = "{709CB022-3CCA-4B66-80A6-84009A38DA7D}";

protected:
    ~IQNServiceDelegate() = default;
};

class IQNFormulaToolsService : public IUnknown
{
public:
    virtual ZResult Reserved03() = 0;
    // The service holds a reference on the listener until it is replaced;
    // null removes it.
    virtual ZResult SetListener(IQNServiceDelegate *listener) = 0; // slot 4
    virtual ZResult NotifyNewData(ICommonObject *data) = 0;       // slot 5
    // Writes a referenced start-data object, or leaves *out as it was.
    virtual ZResult GetInitData(ICommonObject **out) = 0; // slot 6

protected:
    ~IQNFormulaToolsService() = default;
};

class IQNAccountService : public IUnknown
{
public:
    virtual ZResult Login(IStringWriterT<wchar_t> *loginId, std::uint32_t *errCode,
                          IStringWriterT<wchar_t> *errMsg) = 0; // slot 3

protected:
    ~IQNAccountService() = default;
};

// The third service: its one operation the shell calls writes a text.
class IQNInfoService : public IUnknown
{
public:
    virtual ZResult GetInfo(IStringWriterT<wchar_t> *out) = 0; // slot 3

protected:
    ~IQNInfoService() = default;
};

class IQNEduPlatformSDK : public IUnknown
{
public:
    // Writes a referenced service pointer, or leaves *out as it was.
    virtual ZResult QueryService(const char *iid, void **out) = 0; // slot 3
    // The factory belongs to the SDK; the caller takes no reference.
    virtual ICommonValueFactory *GetCommonValueFactory() = 0; // slot 4

protected:
    ~IQNEduPlatformSDK() = default;
};

// The six services, in the order the shell queries them.
constexpr int kServiceCount = 6;
constexpr const char *kServiceIids[kServiceCount] = {
    "{77EE83FD-FFF7-4377-B338-04DFD41E31AE}",
    "{74079F46-8A8A-4730-A467-D42F7FE03C61}",
    "{B236E4D8-A671-4851-9DF1-50EB8338E628}", // IQNInfoService
    "{44EAEC38-31FD-48AF-A030-11109809D6EF}", // IQNAccountService
    "{C6802498-E88D-4008-95C6-D1F4E2720B70}",
    "{6AEC41C0-5166-2228-AC79-D1C24EE2CA2B}", // IQNFormulaToolsService
};
constexpr int kInfoServiceIndex = 2;
constexpr int kAccountServiceIndex = 3;
constexpr int kFormulaToolsServiceIndex = 5;

// Keys of the values exchanged with the formula-tools service.
constexpr const char *kKeyData = "data";
constexpr const char *kKeyUserId = "userId";
constexpr const char *kKeyUserNickName = "userNickName";
constexpr const char *kKeyImgData = "imgData";
constexpr const char *kImgDataPrefix = "data:image/png;base64,";

} // namespace zor

// Entry points, resolved by name at run time.
using PFN_InitQNEduPlatformSDK = zor::ZResult (*)(int argc, char **argv);
using PFN_GetQNEduPlatformSDK = zor::ZResult (*)(zor::IQNEduPlatformSDK **out);
using PFN_UninitQNEduPlatformSDK = void (*)();

constexpr const char *kInitQNEduPlatformSDKName = "InitQNEduPlatformSDK";
constexpr const char *kGetQNEduPlatformSDKName = "GetQNEduPlatformSDK";
constexpr const char *kUninitQNEduPlatformSDKName = "UninitQNEduPlatformSDK";

#endif // ZORSDK_H
