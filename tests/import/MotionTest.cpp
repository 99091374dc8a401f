/*
 * Checks node animation, skinning and morphing by importing an animated draft, letting time pass
 * and comparing positions or bounds. Animations made here last one second, so a model that loops
 * is halfway through after 0.5 or 2.5 seconds. Expected values have z negated against the numbers
 * in the draft.
 */
#include "animation/StateMachine.h"
#include "import/GltfDraft.h"

namespace arshow {
namespace {

class MotionTest : public ImportFixture {
protected:
    /// Adds a channel with keys at 0 and 1 seconds to the animation "Wave".
    void Animate(int node, const char* path, const char* type, const std::vector<float>& values,
                 const char* interpolation = "LINEAR") {
        const Json sampler = {{"input", draft.AddAccessor("SCALAR", {0, 1})},
                              {"output", draft.AddAccessor(type, values)},
                              {"interpolation", interpolation}};
        Json& wave = draft.json["animations"][0];
        wave["name"] = "Wave";
        // The size is read before the sampler is pushed below, so it is the index that sampler
        // will get. It is 0 while the list does not exist yet.
        wave["channels"].push_back(
            {{"sampler", wave["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
        wave["samplers"].push_back(sampler);
    }

    GltfDraft draft;
};

TEST_F(MotionTest, LoopsItsFirstAnimationOnNodesWhateverTheirNames) {
    draft.Set("/nodes",
              R"([{"name": "a/b", "children": [1, 2, 3]}, {"name": "Arm"}, {"name": "Arm"}, {}, {}])");
    Animate(1, "translation", "VEC3", {0, 0, 2, 9, 9, 9}, "STEP");
    // The second key is a quarter turn about y with its signs flipped. Blending must take the
    // short way, which is 45 degrees at half time.
    Animate(2, "rotation", "VEC4", {0, 0, 0, 1, 0, -0.707107f, 0, -0.707107f});
    // Each key holds an in-tangent, a value and an out-tangent. At half time the value 2 counts
    // 0.5 and the out-tangent 8 counts 0.125, giving (1, 0, 1).
    Animate(3, "translation", "VEC3", {0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 0, 0}, "CUBICSPLINE");
    // Node 4 is outside the scene, so this channel has nothing to move and must do no harm.
    Animate(4, "scale", "VEC3", {1, 1, 1, 2, 2, 2});
    const auto limbs = Import(draft)->Child("a_b")->Children();
    Pass(2.5f);
    EXPECT_EQ(limbs[0]->LocalPosition(), Vector3(0, 0, -2));
    EXPECT_THAT(limbs[1]->Right(), IsCloseTo(glm::normalize(Vector3(1, 0, 1))));
    EXPECT_THAT(limbs[2]->LocalPosition(), IsCloseTo(Vector3(1, 0, -1)));
}

TEST_F(MotionTest, JointsBendASkinWhereverItsNodeIs) {
    draft.Set("/nodes", R"([{"name": "Body", "mesh": 0, "skin": 0, "translation": [7, 7, 7]},
                            {"children": [2]}, {"translation": [0, 1, 1]}])");
    draft.Set("/scenes/0/nodes", "[0, 1]").Set("/skins/0/joints", "[1, 2]");
    draft.json["skins"][0]["inverseBindMatrices"] = draft.AddAccessor(
        "MAT4",
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, -1, 1});
    Json& attributes = draft.Primitive()["attributes"];
    // Index 99 names no joint, but its weight is 0, so it must be ignored.
    attributes["JOINTS_0"] = draft.AddAccessor<std::uint8_t>("VEC4", {0, 0, 0, 99, 0, 0, 0, 0, 0, 1, 0, 0});
    attributes["WEIGHTS_0"] =
        draft.AddAccessor<std::uint8_t>("VEC4", {255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0}, true);
    // At half time joint 1 is at (0, 2, 3). The third vertex, (0, 1, 1), is at the joint's origin
    // after the inverse bind matrix and so lands there too. The body's own shift of 7 has no part
    // in it.
    Animate(2, "translation", "VEC3", {0, 1, 1, 0, 3, 5});

    const auto renderer = Import(draft)->Child<Renderer>("Body");
    Pass(0.5f);
    EXPECT_THAT(renderer->WorldBounds().Min(), IsCloseTo(Vector3(0, 0, -3)));
    EXPECT_THAT(renderer->WorldBounds().Max(), IsCloseTo(Vector3(1, 2, -1)));

    draft.Set("/skins/0/joints", "[1]");
    EXPECT_THAT([&] { Import(draft); }, FailsWith("a joint that skin 0 lacks"));
}

TEST_F(MotionTest, MorphsEveryPrimitive) {
    // Target 0 moves the second vertex: 1 + 0.25 * 4 = 2 in x at rest. At half time the weights
    // are 0 and 0.5, so target 1 moves the first vertex to z = 1 + 0.5 * 4 = 3.
    draft.Primitive()["targets"] = {{{"POSITION", draft.AddAccessor("VEC3", {0, 0, 0, 4, 0, 0, 0, 0, 0})}},
                                    {{"POSITION", draft.AddAccessor("VEC3", {0, 0, 4, 0, 0, 0, 0, 0, 0})}}};
    draft.json["meshes"][0]["primitives"].push_back(draft.Primitive());
    draft.Set("/meshes/0/weights", "[0.25, 0]");
    Animate(0, "weights", "SCALAR", {0, 0, 0, 1});

    const auto last = Import(draft)->FindAllBelow<Renderer>().at(1);
    EXPECT_THAT(last->WorldBounds().Max(), IsCloseTo(Vector3(2, 1, -1)));
    Pass(0.5f);
    EXPECT_THAT(last->WorldBounds().Max(), IsCloseTo(Vector3(1, 1, -1)));
    EXPECT_THAT(last->WorldBounds().Min(), IsCloseTo(Vector3(0, 0, -3)));
}

TEST_F(MotionTest, AStateMachineTakesOverAModelsAnimations) {
    Animate(0, "translation", "VEC3", {0, 0, 0, 1, 0, 0});
    folder.Write("model.glb", draft.AsBinary());
    for (const char* clips : {"[]", R"(["model.glb#Wave"])"}) {
        const auto model =
            Instantiate(fmt::format(R"({{"model": "model.glb", "components": [{{"type": "StateMachine",
            "clips": {}, "states": [{{"name": "Once", "clip": "Wave"}}]}}]}})",
                                    clips));
        Pass(1.5f);
        // The state plays once and holds its end. If the model's own loop still ran, x would be
        // 0.5.
        EXPECT_EQ(model->Child("Body")->LocalPosition().x, 1) << clips;
    }
}

}  // namespace
}  // namespace arshow
