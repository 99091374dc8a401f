#pragma once

#include "ar/maps/BlockLocalizer.h"
#include "core/Record.h"

namespace arshow {

struct Report {
    std::string Name;
    std::string availabilityStatus;

    void Fields(RecordFields& fields) {
        fields.Add("Name", Name).Add("availabilityStatus", availabilityStatus);
    }
};

/// What "U3d_CheckDevice" tells the host.
struct TryTrackResult {
    /// The name of the frame source that the session chose.
    std::string ARType = "None";
    std::vector<Report> Reports;

    void Fields(RecordFields& fields) { fields.Add("ARType", ARType).Add("Reports", Reports); }
};

/// The device check: tells the host what the session on its object can run on, and leaves the scene.
class TryTrack : public Component {
protected:
    void Awake() override;
    void Start() override;

    virtual void SetValue(const JsonObject& j);

private:
    void OnSessionState(SessionState state);

    TryTrackResult returnValue;
    Ref<ArSession> session;
    Ref<BlockLocalizer> tracker;
    JsonObject scanInfo;
};

}  // namespace arshow
