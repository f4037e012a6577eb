#ifndef ZORSDKHELPERS_H
#define ZORSDKHELPERS_H

// Small implementations of the SDK interfaces that a client builds into its
// own code: a string writer over std::basic_string and a reference-counted
// base for objects the client hands to the SDK (its listeners).

#include "zorsdk.h"

#include <atomic>
#include <cstring>
#include <string>

namespace zor {

template <class T>
class StdStringAdapterT final : public IStringWriterT<T>
{
public:
    StdStringAdapterT() = default;
    explicit StdStringAdapterT(std::basic_string<T> text) : m_str(std::move(text)) {}

    // Replaces the content; a null text leaves it as it is.
    void Write(const T *text, std::size_t count) override
    {
        if (text)
            m_str.assign(text, count);
    }
    void Clear() override { m_str.clear(); }

    const std::basic_string<T> &str() const { return m_str; }

private:
    std::basic_string<T> m_str;
};

// Reference counting for an object that implements interface I. The SDK may
// take and drop references on threads of its own, so the count changes only
// atomically. With DeleteOnLastRelease the last Release deletes the object.
template <class I, bool DeleteOnLastRelease>
class CSimpleComObject : public I
{
public:
    ZResult QueryInterface(const char *iid, void **out) override
    {
        if (!iid || !out)
            return ZR_INVALIDARG;
        if (std::strcmp(iid, IUnknown::kIid) == 0 || std::strcmp(iid, I::kIid) == 0) {
            *out = static_cast<I *>(this);
            AddRef();
            return ZR_OK;
        }
        return ZR_NOINTERFACE;
    }
    std::int32_t AddRef() override { return m_nRef.fetch_add(1, std::memory_order_relaxed) + 1; }
    std::int32_t Release() override
    {
        const std::int32_t n = m_nRef.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (n == 0 && DeleteOnLastRelease)
            delete this;
        return n;
    }

    virtual ~CSimpleComObject() = default;

protected:
    CSimpleComObject() = default;
    CSimpleComObject(const CSimpleComObject &) = delete;
    CSimpleComObject &operator=(const CSimpleComObject &) = delete;

private:
    std::atomic<std::int32_t> m_nRef{0};
};

} // namespace zor

#endif // ZORSDKHELPERS_H
