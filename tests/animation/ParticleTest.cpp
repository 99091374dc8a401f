/*
 * Checks how many particles an effect emits, when they end, and where they are drawn. Effect
 * builds the component from JSON fields and leaves the others at their defaults, which the
 * expected numbers rely on: a duration of 1 s and a lifetime of 1 s. Positions are judged by the
 * colour of the rendered picture, collisions by the event they raise.
 */
#include "animation/AnimationFixture.h"
#include "animation/ParticleSystem.h"

namespace arshow {
namespace {

class ParticleTest : public AnimationFixture {
protected:
    Ref<ParticleSystem> Effect(std::string_view fields) {
        return Instantiate(fmt::format(R"({{"components": [{{"type": "ParticleSystem", {}}}]}})", fields))
            ->Get<ParticleSystem>();
    }

    /// A single red particle that leaves straight up at one unit a second.
    Ref<ParticleSystem> RedDot(std::string_view fields) {
        return Effect(fmt::format(R"("rate": 0, "burst": 1, "loop": false, "radius": 0, "angle": 0,
            "lifetime": [9, 9], "size": [0.4, 0.4], "startColor": "#ff0000", {})",
                                  fields));
    }
};

// The lifetime of 9 s outlasts the test, so the count equals what was emitted. In 2.5 s a rate of
// 30 gives 75, or 15 after a delay of 2 s; a looping burst of 7 comes at 0, 1 and 2 s, which makes
// 21. The huge rate and burst must not overflow on their way to the limit of 50.
TEST_F(ParticleTest, EmitsByRateAndBurst) {
    const std::pair<const char*, int> cases[] = {
        {R"("rate": 30)", 75},
        {R"("rate": 30, "loop": false)", 30},
        {R"("rate": 30, "delay": 2)", 15},
        {R"("rate": 0, "burst": 7)", 21},
        {R"("rate": 0, "burst": 7, "loop": false, "duration": 0)", 7},
        {R"("rate": 1e30, "burst": 2000000000, "maxParticles": 50)", 50},
        {R"("autoPlay": false)", 0}};
    for (const auto& [fields, expected] : cases) {
        const auto effect = Effect(fmt::format(R"("lifetime": [9, 9], {})", fields));
        Pass(2.5f);
        EXPECT_NEAR(effect->ParticleCount(), expected, 1) << fields;
    }
}

TEST_F(ParticleTest, StoppingLetsParticlesLiveOnAndHidingEndsThem) {
    const auto effect = Effect(R"("rate": 100)");
    Pass(2);
    effect->Stop();
    // Of the particles emitted during the last second, those from its later half are still alive:
    // 0.5 * 100 = 50. Another 0.6 s outlasts them all.
    Pass(0.5f);
    EXPECT_NEAR(effect->ParticleCount(), 50, 2);
    Pass(0.6f);
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play();
    Pass(0.5f);
    effect->Self()->SetActive(false);
    EXPECT_EQ(effect->ParticleCount(), 0);
}

// After 0.5 s at speed 1 the dot is 0.5 up, and in Self space it has also followed the object to x
// = 0.5. Scale multiplies speed and gravity alike: at 1.5 the sideways fall is 0.5 * 2 * 0.25 *
// 1.5 = 0.375. Drag of 5 leaves (1 - e^-2.5) / 5 = 0.184.
TEST_F(ParticleTest, AreDrawnWhereTheyHaveGot) {
    const struct {
        const char* fields;
        float scale;
        Vector3 seenAt;
    } cases[] = {{R"("space": "Self")", 1, {0.5f, 0.5f, 0}},
                 {R"("space": "World")", 1, {0, 0.5f, 0}},
                 {R"("space": "World", "gravity": [-2, 0, 0])", 1.5f, {-0.375f, 0.75f, 0}},
                 {R"("gravity": [0, -8, 0])", 1, {0.5f, -0.5f, 0}},
                 {R"("drag": 5)", 1, {0.5f, 0.184f, 0}}};
    for (const auto& [fields, scale, seenAt] : cases) {
        const auto object = RedDot(fields)->Self();
        object->SetLocalScale(Vector3(scale));
        // One frame lets the particle out at the origin before the object moves away.
        Pass(0.05f);
        object->SetPosition({0.5f, 0, 0});
        Pass(0.5f);
        EXPECT_THAT(SeenAt(seenAt), NearColor(kRed, 50)) << fields;
        // The dot's radius is 0.2 times the scale, so a point 0.25 times the scale below its
        // centre must show the background.
        EXPECT_THAT(SeenAt(seenAt - kUp * 0.25f * scale), NearColor(kBackground)) << fields;
        // Otherwise this dot would still be in the picture of the next case.
        object->SetActive(false);
    }
}

TEST_F(ParticleTest, EndAtSolidCollidersAndReportEachOnceAFrame) {
    const auto addWall = [](const char* name, float height, bool isTrigger) {
        const auto wall = SceneObject::Create(name);
        wall->SetPosition({0, height, 0});
        wall->SetLocalScale({9, 0.01f, 9});
        wall->Add<BoxCollider>()->isTrigger = isTrigger;
    };
    addWall("Trigger", 1, true);
    // At speed 10 a particle covers 0.5 a frame, so it steps from 2 to 2.5 across this thin wall;
    // the whole path has to be tested, not just its end. All 20 arrive in the same frame and make
    // one report.
    addWall("Wall", 2.2f, false);
    const auto gust =
        Effect(R"("rate": 0, "burst": 20, "loop": false, "angle": 0, "speed": [10, 10], "collides": true)");
    std::vector<std::string> hits;
    gust->collided.Listen(gust, [&](const Ref<SceneObject>& object) { hits.push_back(object->name); });
    Pass(0.5f);
    EXPECT_THAT(hits, testing::ElementsAre("Wall"));
    EXPECT_EQ(gust->ParticleCount(), 0);
}

}  // namespace
}  // namespace arshow
