/*
 * Passes a contact to the listeners on a collider's object, then to those on its body's object if
 * that is another one.
 */
#include "physics/Contacts.h"

#include "physics/RigidBody.h"

namespace arshow {

void TellListeners(const Ref<Collider>& collider, const std::function<void(ContactListener&)>& tell) {
    std::vector<Ref<SceneObject>> objects{collider->Self()};
    if (const auto body = collider->Body(); body && body->Self() != objects.front())
        objects.push_back(body->Self());

    for (const auto& object : objects) {
        for (const auto& component : object->Components()) {
            auto* listener = dynamic_cast<ContactListener*>(component.Get());
            // Checked right before each call, since an earlier listener may have destroyed or
            // hidden this component.
            if (listener && component.Lives() && component->IsLive()) Guarded([&] { tell(*listener); });
        }
    }
}

}  // namespace arshow
