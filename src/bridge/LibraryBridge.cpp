/*
 * Hands named messages to the host's activity, which it finds at the first send and keeps until
 * Detach.
 */
#include "bridge/LibraryBridge.h"

#include "bridge/Commander.h"

namespace arshow {
namespace {

bool IsSilenced() { return !Commander::Instance() || CurrentCommand().isTest; }

}  // namespace

void LibraryBridge::U3DSendMessage(const std::string& msg) {
    // Send checks this as well, but without the check here the message would still be logged.
    if (IsSilenced()) return;
    LogInfo("===== U3DSendMessage {}", msg);
    Send("U3d_SendMsg", msg);
}

void LibraryBridge::Send(const std::string& method, const std::string& value) {
    if (IsSilenced()) return;
    Guarded([&] {
        if (!jav) jav = &Host::Get();
        // A null answer leaves ajo empty, so the next send asks again.
        if (!ajo) ajo = jav->CurrentActivity();
        LogInfo("======> Android:发送消息={}", value);
        if (!ajo) throw Error("The host has no current activity to receive {}", method);
        ajo->Call(method, value);
    });
}

void LibraryBridge::Detach() {
    ajo.reset();
    jav = nullptr;
}

}  // namespace arshow
