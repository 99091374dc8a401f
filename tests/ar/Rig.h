#pragma once

#include "ar/Tracking.h"
#include "core/WorkerPool.h"
#include "device/Room.h"
#include "render/Graphics.h"
#include "scene/World.h"
#include "support/LogCatcher.h"
#include "support/Near.h"

namespace arshow {

/// A room, and a world with a main camera and an object for a session.
struct Rig {
    explicit Rig(RoomPlan plan = {}) : room(std::move(plan), 60) {
        camera->tag = "MainCamera";
        camera->Add<Camera>();
    }
    ~Rig() { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.BeginFrame(1 / 30.0f);
            workers.WaitUntilIdle();
            workers.DeliverAnswers();
            room.Step(Time::Delta());
            tracking.Step();
            world.RunStarts();
            world.RunUpdates();
            world.RunRoutinesAndTimedCalls();
            world.DestroyEnded();
        }
    }

    /// Carries the device, and stays long enough for a picture to be found.
    void Look(Vector3 from, Vector3 at) {
        room.Carry({from, LookRotation(at - from)});
        Run(6);
    }

    /// The same in small steps, so that a picture that stays in view is not lost on the way.
    void Walk(Vector3 to, Vector3 at) {
        const Pose from = room.Carried();
        constexpr int kSteps = 15;
        for (int step = 1; step < kSteps; ++step) {
            const float share = float(step) / kSteps;
            room.Carry({glm::mix(from.position, to, share),
                        glm::slerp(from.rotation, LookRotation(at - to), share)});
            Run(1);
        }
        Look(to, at);
    }

    LogCatcher log;
    Room room;
    WorkerPool workers;
    Graphics graphics{{.screen = {160, 120}}};
    Tracking tracking;
    World world;
    Ref<SceneObject> camera = SceneObject::Create("Camera");
    Ref<SceneObject> top = SceneObject::Create("Session");
};

}  // namespace arshow
