#pragma once

#include <thread>

#include "java/FedDevice.h"
#include "java/JavaHost.h"
#include "player/Player.h"

namespace arshow {

/// The player that a Java object stands for, with its device and host. It keeps the threads to the rules of
/// that class, and refuses the calls that break them.
class Embedding {
public:
    Embedding(JNIEnv* env, jobject self, const PlayerSettings& settings);

    static void Start(JNIEnv* env, jobject self, const PlayerSettings& settings);
    static void Close(JNIEnv* env, jobject self);

    /// For any thread. The player cannot be closed while `use` runs, which must not call into Java.
    static void Feed(JNIEnv* env, jobject self, const std::function<void(Embedding&)>& use);
    /// For the player's thread, and not from inside a message.
    static void Drive(JNIEnv* env, jobject self, const std::function<void(Embedding&)>& use);

    FedDevice device;
    JavaHost host;
    Player player;

private:
    static bool IsRunning(JNIEnv* env, jobject self);
    void RequireOwnThreadOutsideMessages() const;

    jni::GlobalRef owner;
    const std::thread::id thread = std::this_thread::get_id();
    bool isDriven = false;
};

}  // namespace arshow
