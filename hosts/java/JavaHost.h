#pragma once

#include "bridge/Host.h"
#include "java/Jni.h"

namespace arshow {

/// Sends the player's messages to the object in the Java class's static field `currentActivity`.
class JavaHost final : public Host {
public:
    JavaHost(JNIEnv* env, jclass playerClass) : playerClass(env, playerClass) {}

    std::shared_ptr<HostActivity> CurrentActivity() override;

private:
    jni::GlobalRef playerClass;
};

}  // namespace arshow
