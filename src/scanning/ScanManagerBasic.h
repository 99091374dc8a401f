#pragma once

#include "show/ScanStage.h"

namespace arshow {

class ArSession;
enum class SessionState;

/// Base of the one component in a scene that sets tracking up from the command and tells the Commander how
/// that went. As a stage it also keeps the scan targets by name, and the mask plane that models rise out of.
class ScanManagerBasic : public ScanStage, public ISingletonMono<ScanManagerBasic> {
public:
    using ISingletonMono::Existing;
    using ISingletonMono::Instance;

    /// Stops tracking and destroys the manager and its targets.
    virtual void Release();

protected:
    void Awake() override;
    void Start() override;

    /// Tells the Commander that tracking runs.
    static void ReportRunning();

    /// The component of a kind on the target of that name; empty when there is no such target.
    template <class T>
    Ref<T> FindTarget(const std::string& name) const {
        const auto target = GetScanTarget(name);
        return target ? target->Find<T>() : nullptr;
    }

    JsonObject scanInfo;
    /// The tracking session on the manager's own object, if it has one.
    Ref<ArSession> Session;

private:
    void OnSessionState(SessionState state);
};

}  // namespace arshow
