/*
 * Checks ray casts at detected planes, anchors placed on them, and the visuals that show them.
 * Coordinates are relative to the device's start, 1.5 m above the floor, so the floor lies at y =
 * -1.5.
 */
#include "ar/Anchor.h"
#include "ar/PlaneSession.h"
#include "ar/PlaneVisual.h"
#include "ar/Rig.h"

namespace arshow {
namespace {

/// The device starts 1.5 m above the floor, and has seen the floor ahead and the walls at z = 4 and x = 3.
struct PlaneRig : Rig {
    PlaneRig() {
        top->Add<PlaneSession>();
        Run(3);
        Look({0, 1.5f, 0}, {3, 1, 2});
    }
};

TEST(Planes, ARayMeetsThoseOfTheKindThatIsAskedForNearestFirst) {
    PlaneRig rig;
    // The ray drops 1 for every 2 ahead: it meets the floor at z = 3 and the wall's plane at z =
    // 4, where y = -2 is below the floor and hence outside the wall's polygon.
    const Ray ray{{0, 0, 0}, Normalized({0, -1, 2})};
    std::vector<PlaneHit> hits;
    CastAtPlanes(ray, PlaneFinding::Both, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_THAT(hits[0].pose.position, IsCloseTo({0, -1.5f, 3}));
    EXPECT_TRUE(hits[0].insidePolygon);
    EXPECT_THAT(hits[1].pose.position, IsCloseTo({0, -2, 4}));
    EXPECT_FALSE(hits[1].insidePolygon);

    // Each cast replaces the contents of the vector, so the two earlier hits are gone.
    CastAtPlanes(ray, PlaneFinding::Vertical, hits);
    EXPECT_EQ(hits.size(), 1u);
    CastAtPlanes({{0, 0, 0}, Normalized({0, -1, -1})}, PlaneFinding::Horizontal, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].insidePolygon) << "the floor behind has not been seen";
    CastAtPlanes({{0, -2, 3}, kUp}, PlaneFinding::Horizontal, hits);
    EXPECT_TRUE(hits.empty()) << "a plane has one side";
}

TEST(Planes, AFollowerLiesFlatOnItsAnchorUntilThatIsDetached) {
    PlaneRig rig;
    std::vector<PlaneHit> hits;
    CastAtPlanes({{0, 0, 1}, kRight}, PlaneFinding::Vertical, hits);
    const auto anchor = Make<Anchor>(hits.at(0));
    const auto object = SceneObject::Create("Follower");
    object->Add<AnchorFollower>()->Follow(anchor);
    EXPECT_THAT(object->Position(), IsCloseTo({3, 0, 1}));
    EXPECT_THAT(object->EulerAngles(), IsCloseTo({90, 90, 0}, 0.1f));

    anchor->Detach();
    // Still following, the object would be pulled back to the wall within these steps.
    object->SetPosition({});
    rig.Run(2);
    EXPECT_THAT(object->Position(), IsCloseTo({0, 0, 0}));
}

TEST(Planes, EachGetsOneVisualThatGrowsWithIt) {
    PlaneRig rig;
    const auto finder = rig.top->Add<PlaneFinder>();
    finder->visual = Make<Template>("Visual");
    finder->visual->Root()->Add<PlaneVisual>();
    rig.Run(2);
    const auto visual = rig.top->GetBelow<PlaneVisual>();
    EXPECT_GT(visual->WorldBounds().Min().z, -1);
    // Looking back extends the known floor to z = -4; the visual already there has to grow, as the
    // single child at the end confirms.
    rig.Look({0, 1.5f, 0}, {0, 0, -3});
    EXPECT_NEAR(visual->WorldBounds().Min().z, -4, 0.02f);
    EXPECT_NEAR(visual->WorldBounds().center.y, -1.5f, 0.001f);
    EXPECT_EQ(rig.top->Children().size(), 1u);
}

}  // namespace
}  // namespace arshow
