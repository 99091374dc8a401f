/*
 * Checks how positions, rotations and scales pass down a tree of scene objects, and how the tree
 * is changed, copied and searched. Each test starts from the same chain Base/Arm/Tip, and steps
 * within a test build on one another, so the expected numbers depend on their order.
 */
#include <cmath>

#include "scene/WorldFixture.h"
#include "support/Near.h"

namespace arshow {
namespace {

class Tree : public WorldFixture {
protected:
    // Base turns by 90 degrees, which takes z to x, and doubles lengths. Tip's local (0, 0, 1)
    // thus lies 2 along x from Base, at (3, 0, 0).
    Tree() {
        base->SetLocalPosition({1, 0, 0});
        base->SetLocalEulerAngles({0, 90, 0});
        base->SetLocalScale(Vector3(2));
        tip->SetLocalPosition({0, 0, 1});
    }

    Ref<SceneObject> base = SceneObject::Create("Base");
    Ref<SceneObject> arm = base->AddChild("Arm");
    Ref<SceneObject> tip = arm->AddChild("Tip");
};

TEST_F(Tree, AnObjectFollowsEverythingAboveIt) {
    EXPECT_THAT(tip->Position(), IsCloseTo({3, 0, 0}));
    // Translate goes along the object's own axes unless told otherwise, so Base's z is the world's
    // x.
    base->Translate({0, 0, 1});
    EXPECT_THAT(tip->Position(), IsCloseTo({4, 0, 0}));
    // Tip's offset from Arm, (2, 0, 0), turns to (0, 2, 0) around Arm at (2, 0, 0).
    arm->Rotate({0, 0, 90}, Space::World);
    EXPECT_THAT(tip->Position(), IsCloseTo({2, 2, 0}));
    // Tip's own z now points up. The step is one world unit, although Base has scale 2.
    tip->Translate({0, 0, 1});
    EXPECT_THAT(tip->Position(), IsCloseTo({2, 3, 0}));
    tip->LookAt({2, 3, -5});
    EXPECT_THAT(tip->EulerAngles(), IsCloseTo({0, 180, 0}, 1e-3f));
    // The point is 5 ahead in the world, and 5 / 2 = 2.5 in Tip's scaled space.
    EXPECT_THAT(tip->PointToLocal({2, 3, -5}), IsCloseTo({0, 0, 2.5f}));
}

TEST_F(Tree, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    const auto stretched = SceneObject::Create("Stretched");
    stretched->SetLocalScale({1, 2, 4});
    tip->SetParent(stretched);
    EXPECT_THAT(tip->Position(), IsCloseTo({3, 0, 0}));
    EXPECT_THAT(tip->Forward(), IsCloseTo(kRight));
    // Tip's world scale is 2, and its x, y and z lie along the new parent's z, y and x: 2/4, 2/2
    // and 2/1.
    EXPECT_THAT(tip->LocalScale(), IsCloseTo({0.5f, 1, 2}));

    // An empty parent makes Arm a root. Its local zero, once Base's place, now means the world's
    // origin.
    arm->SetParent({}, Keep::LocalPose);
    EXPECT_THAT(arm->Position(), IsCloseTo({0, 0, 0}));
    EXPECT_EQ(arm->Root(), arm);
}

TEST_F(Tree, ZeroScaleYieldsNoNaN) {
    const auto loose = SceneObject::Create("Loose");
    base->SetLocalScale({0, 0, 0});
    loose->SetParent(tip);
    loose->SetPosition({1, 2, 3});
    EXPECT_THAT(loose->LocalScale(), IsCloseTo({1, 1, 1}));
    tip->SetParent({});
    // Under a zero scale all points fall together at Base's place, so (1, 2, 3) was out of reach.
    EXPECT_THAT(loose->Position(), IsCloseTo({1, 0, 0}));
}

TEST_F(Tree, WhatWouldBreakItIsRefused) {
    EXPECT_THAT([&] { base->SetParent(tip); }, FailsWith("below itself"));
    EXPECT_THAT([&] { tip->SetLocalPosition({NAN, 0, 0}); }, FailsWith("Base/Arm/Tip"));
    EXPECT_THAT([&] { tip->SetLocalEulerAngles({INFINITY, 0, 0}); }, FailsWith("finite"));
    const auto growForEver = [&] {
        // Only an exception ends this loop.
        for (auto leaf = tip;;) leaf = leaf->AddChild("Deeper");
    };
    EXPECT_THAT(growForEver, FailsWith("deep"));
}

TEST_F(Tree, ACopyMayGoBelowItsOriginal) {
    base->Copy(tip);
    // The copy holds the tree as it was before the copy joined it; otherwise it would contain
    // itself.
    EXPECT_TRUE(tip->Child("Base/Arm/Tip")->Children().empty());
}

TEST_F(Tree, SearchesPassOverWhatIsHiddenUnlessAsked) {
    const auto witness = tip->Add<Witness>();
    arm->SetActive(false);
    EXPECT_FALSE(base->FindBelow<Witness>());
    // The search starts at Arm, so Arm's own hidden state does not count.
    EXPECT_EQ(arm->FindBelow<Witness>(), witness);
    EXPECT_EQ(base->FindBelow<Witness>(Among::All), witness);
    EXPECT_FALSE(world.FindObject("Arm/Tip"));
    EXPECT_EQ(world.FindObject("Arm/Tip", Among::All), tip);
    // Whole names must match, without gaps: "rm/Tip" fits only as text, and "Base/Tip" skips a
    // level.
    for (const char* path : {"rm/Tip", "Base/Tip", "ArmTip", "Top/Base", ""}) {
        EXPECT_FALSE(world.FindObject(path, Among::All)) << path;
    }
}

}  // namespace
}  // namespace arshow
