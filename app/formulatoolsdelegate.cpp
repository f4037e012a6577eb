#include "formulatoolsdelegate.h"

#include "hvoqnjyhelper.h"

#include <atomic>
#include <string>

namespace {
std::atomic<int> g_nLiveDelegates{0};
} // namespace

FormulaToolsDelegate::FormulaToolsDelegate(HvoQNJYHelper *owner) : m_pOwner(owner)
{
    ++g_nLiveDelegates;
}

FormulaToolsDelegate::~FormulaToolsDelegate()
{
    --g_nLiveDelegates;
    PrintSDKLine("~FormulaToolsDelegate");
}

int FormulaToolsDelegate::LiveCount()
{
    return g_nLiveDelegates.load();
}

void FormulaToolsDelegate::DetachOwner()
{
    std::lock_guard<std::mutex> lock(m_ownerMutex);
    m_pOwner = nullptr;
}

zor::ZResult FormulaToolsDelegate::DataAvailable(zor::ICommonObject *data)
{
    PrintSDKLine("Activate formula tools...");
    // The object belongs to the caller; it is read, never released here.
    std::string content;
    if (data) {
        content = ReadSDKString(data, zor::kKeyData);
        // A push names its user as well; the identity stays that of the start
        // data, so these are read and not used.
        ReadSDKString(data, zor::kKeyUserId);
        ReadSDKString(data, zor::kKeyUserNickName);
        if (content.empty())
            return zor::ZR_OK;
    }
    {
        std::lock_guard<std::mutex> lock(m_ownerMutex);
        if (m_pOwner)
            m_pOwner->ChangeFormulaToolDataByDelegate(content);
    }
    if (data)
        PrintSDKLine("New data: ", content);
    return zor::ZR_OK;
}
