#ifndef FORMULATOOLSDELEGATE_H
#define FORMULATOOLSDELEGATE_H

#include "zorsdkhelpers.h"

#include <mutex>

class HvoQNJYHelper;

// The listener through which the platform pushes new content. The platform
// calls it, and takes and drops references on it, on threads of its own; it
// only forwards the content to its helper, whose signal crosses to the GUI
// thread queued. The SDK's reference counting decides when it is deleted.
class FormulaToolsDelegate final : public zor::CSimpleComObject<zor::IQNServiceDelegate, true>
{
public:
    explicit FormulaToolsDelegate(HvoQNJYHelper *owner);
    ~FormulaToolsDelegate() override;

    zor::ZResult DataAvailable(zor::ICommonObject *data) override;

    // The helper is going away: later pushes reach nobody. Waits for a push
    // that is being forwarded right now.
    void DetachOwner();

    // Listeners alive in the process, for leak and double-delete checks.
    static int LiveCount();

private:
    std::mutex m_ownerMutex;
    HvoQNJYHelper *m_pOwner;
};

#endif // FORMULATOOLSDELEGATE_H
