#pragma once

#include "bridge/Host.h"

namespace arshow {

/// The only way out to the host. Nothing is sent, or logged, in test mode or without a Commander.
class LibraryBridge {
public:
    static void U3DSendMessage(const std::string& msg);
    static void ErrorData(const std::string& value) { Send("U3d_ErrorData", value); }
    static void DebugLog(const std::string& value) { Send("U3d_DebugLog", value); }
    static void UploadData(const std::string& value) { Send("U3d_UploadData", value); }
    static void CheckDevice(const std::string& value) { Send("U3d_CheckDevice", value); }
    static void MapData(const std::string& value) { Send("U3d_MapData", value); }

    static void UnityInit() { U3DSendMessage("UNITY_INIT"); }
    static void UnityLoadFinish() { U3DSendMessage("UNITY_LOADFINISH"); }
    static void UnityGoodGameBack() { U3DSendMessage("UNITY_GOODGAME_BACK"); }
    static void UnityGameFailedBack() { U3DSendMessage("UNITY_GAMEFAILED_BACK"); }
    static void UnityBroken() { U3DSendMessage("UNITY_BROKEN"); }
    static void UnityBack() { U3DSendMessage("UNITY_BACK"); }
    static void UnityGameFailed() { U3DSendMessage("UNITY_GAMEFAILED"); }

    /// Lets go of the host when the player shuts down, so that the next player takes its own.
    static void Detach();

private:
    static void Send(const std::string& method, const std::string& value);

    static inline Host* jav = nullptr;
    static inline std::shared_ptr<HostActivity> ajo;
};

}  // namespace arshow
