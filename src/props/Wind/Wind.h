#pragma once

#include "physics/Collider.h"

// What a gust is made of.
namespace arshow {

/// Turns the windmills that the colliding particles of its object hit.
class Wind final : public Component {
protected:
    void Awake() override;
};

/// Carries a gust the way the camera looks, until it has gone far enough or enters a trigger.
class WindEffect final : public Component, public ContactListener {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerEnter(const Ref<Collider>& /*other*/) override { Self()->Destroy(); }

protected:
    void Start() override { initPos = Self()->Position(); }
    void Update() override;

private:
    /// Units a second.
    float speed = 0;
    float distanceDestory = 0;
    Vector3 initPos;
};

}  // namespace arshow
