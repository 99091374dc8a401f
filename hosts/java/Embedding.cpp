#include "java/Embedding.h"

namespace arshow {
namespace {

struct Slot {
    std::mutex mutex;
    std::unique_ptr<Embedding> running;
    /// From the start of a player until the end of its shutdown.
    bool taken = false;
};

/// Never destroyed: a player that the host leaves open ends with the process, after the JVM is gone.
Slot& slot = *new Slot;

}  // namespace

Embedding::Embedding(JNIEnv* env, jobject self, const PlayerSettings& settings)
    : host(env, env->GetObjectClass(self)), player(settings), owner(env, self) {}

bool Embedding::IsRunning(JNIEnv* env, jobject self) {
    return slot.running && env->IsSameObject(slot.running->owner.Get(), self);
}

void Embedding::RequireOwnThreadOutsideMessages() const {
    if (thread != std::this_thread::get_id())
        jni::RefuseState("This call belongs to the thread that made the player");
    if (isDriven) jni::RefuseState("This call cannot be made from inside a message");
}

void Embedding::Start(JNIEnv* env, jobject self, const PlayerSettings& settings) {
    const std::lock_guard lock(slot.mutex);
    if (slot.taken) jni::RefuseState("A player is running already");
    slot.running = std::make_unique<Embedding>(env, self, settings);
    slot.taken = true;
}

void Embedding::Close(JNIEnv* env, jobject self) {
    std::unique_lock lock(slot.mutex);
    if (!IsRunning(env, self)) return;
    slot.running->RequireOwnThreadOutsideMessages();
    std::unique_ptr<Embedding> closing = std::move(slot.running);

    // Shutting down may send a last message, from which the host may call.
    lock.unlock();
    closing.reset();
    lock.lock();
    slot.taken = false;
}

void Embedding::Feed(JNIEnv* env, jobject self, const std::function<void(Embedding&)>& use) {
    const std::lock_guard lock(slot.mutex);
    if (!IsRunning(env, self)) jni::RefuseState("The player has been shut down");
    use(*slot.running);
}

void Embedding::Drive(JNIEnv* env, jobject self, const std::function<void(Embedding&)>& use) {
    // Only this thread can close the player, so it stays without the lock.
    std::unique_ptr<Embedding, void (*)(Embedding*)> driven(nullptr,
                                                            [](Embedding* done) { done->isDriven = false; });
    Feed(env, self, [&](Embedding& running) {
        running.RequireOwnThreadOutsideMessages();
        running.isDriven = true;
        driven.reset(&running);
    });
    use(*driven);
}

}  // namespace arshow
