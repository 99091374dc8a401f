/*
 * Runs short Lua sources against the scene and checks what they did, both from Lua and from C++.
 * Execute runs a source in the script's environment and returns the errors logged, so an empty
 * list means that all asserts in it held. Pass then moves tweens and destruction on in steps of
 * 0.05 seconds. Names that one Execute leaves for the next must be globals, because each source is
 * a chunk of its own.
 */
#include "animation/ParticleSystem.h"
#include "physics/Collider.h"
#include "render/MeshRenderer.h"
#include "script/ScriptFixture.h"
#include "support/Near.h"

namespace arshow {
namespace {

using namespace testing;

using Bindings = ScriptFixture;

TEST_F(Bindings, MathsReadsAsItIsWritten) {
    // Exact comparison is used where floats hold the results exactly, as in (1, 2, 3) + (2, 2, 2)
    // - (0, 1, 0) = (3, 3, 5), and a tolerance where rotations round. Normalizing zero gives zero,
    // and vectors of different sizes are simply unequal.
    const char* truths[] = {
        "Vector3(1, 2, 3) + Vector3.one * 2 - Vector3.up == Vector3(3, 3, 5)",
        "2 * -Vector2(1, 2) / 4 == Vector2(-0.5, -1) and Vector2(3, 4).length == 5",
        "Vector3.Cross(Vector3.right, Vector3.up) == Vector3.forward and Vector3.zero.normalized == "
        "Vector3()",
        "Vector3.Distance(Quaternion.FromEuler(Vector3(0, 90, 0)) * Vector3.forward, Vector3.right) < 1e-5",
        "math.abs((Quaternion.AngleAxis(20, Vector3.up) * Quaternion.AngleAxis(10, "
        "Vector3.up)).eulerAngles.y - 30) < 0.01",
        "Color.Mix(Color.black, Color(1, 0, 0), 1) == Color(1, 0, 0, 1) and Math.Clamp(5, 0, 2) == 2",
        "tostring(Vector3(1, 2.5, 3)) == '(1, 2.5, 3)' and Vector3.one ~= Vector2.one",
    };
    for (const std::string truth : truths) EXPECT_THAT(Execute("assert(" + truth + ")"), IsEmpty()) << truth;
}

TEST_F(Bindings, ReachObjectsAndTheirComponents) {
    const auto lid = box->AddChild("Lid");
    const auto renderer = lid->Add<MeshRenderer>();
    renderer->mesh = PrimitiveMesh(Primitive::Cube);
    // The test keeps its own hold on the material, to see whether a script's change reaches others
    // who share it.
    const auto shared = renderer->material = Make<Material>();
    lid->Add<BoxCollider>();
    box->Add<ParticleSystem>();

    // A position read in Lua is a copy, so changing place.y has no effect until place is assigned
    // back. The box is then at y = 2, which puts the top of the lid's unit cube at 2.5. "Renderer"
    // and "Collider" are base types that find the derived components. The last line names a copy
    // of the lid after the built-in material's shading, so that C++ can look for it.
    EXPECT_THAT(Execute(R"(
        local place = box.transform.localPosition
        place.y = 2
        box.transform.localPosition = place
        local lid = box:FindChild("Lid")
        assert(({[lid] = true})[box.children[1]] and lid.parent == box and box:FindChild("None") == nil)
        assert(lid:GetComponent("Renderer").bounds.max == Vector3(0.5, 2.5, 0.5))
        assert(box:GetComponent("Collider") == nil and SceneObject.Find("Box/Lid") == lid)
        box:GetComponentBelow("Collider").size = Vector3(1, 2, 3)
        lid:GetComponent("MeshRenderer").material.color = Color(1, 0, 0)
        box:GetComponent("ParticleSystem").shape = "Sphere"
        box:GetComponent("ParticleSystem").sizeOverLife = {1, 2}
        lid:Copy(box).name = BuiltIn.Material("materials/MaskPlane.json").shading)"),
                IsEmpty());
    EXPECT_THAT(box->LocalPosition(), IsCloseTo(Vector3(0, 2, 0)));
    EXPECT_EQ(lid->Get<BoxCollider>()->size, Vector3(1, 2, 3));
    EXPECT_EQ(renderer->material->color, (Color{1, 0, 0, 1}));
    // Writing through the renderer gave it a material of its own and left the shared one white.
    EXPECT_EQ(shared->color, kWhite);
    EXPECT_EQ(box->Get<ParticleSystem>()->shape, EmitterShape::Sphere);
    EXPECT_THAT(box->Get<ParticleSystem>()->sizeOverLife, ElementsAre(1, 2));
    EXPECT_TRUE(box->FindChild("DepthOnly"));
}

// Uses two components of one type, and other types with fields of the same name, so that a value
// landing on the wrong object or in the wrong type's field would show.
TEST_F(Bindings, AFieldIsReadAndWrittenOnItsOwnObjectWhateverItsKind) {
    const auto first = box->Add<BoxCollider>();
    const auto lid = box->AddChild("Lid");
    const auto second = lid->Add<BoxCollider>();
    const auto ball = lid->Add<SphereCollider>();
    const auto renderer = lid->Add<MeshRenderer>();

    EXPECT_THAT(Execute(R"(
        local lid = box:FindChild("Lid")
        local first, second = box:GetComponent("BoxCollider"), lid:GetComponent("BoxCollider")
        local ball = lid:GetComponent("SphereCollider")
        ball.isTrigger = true
        second.center = Vector3(0, 1, 0)
        ball.center = Vector3(2, 0, 0)
        first.size = Vector3(3, 3, 3)
        lid:GetComponent("MeshRenderer").enabled = false
        assert(ball.isTrigger and not first.isTrigger and not second.isTrigger)
        assert(first.center == Vector3.zero and second.center == Vector3.up and ball.center.x == 2)
        assert(second.size == Vector3.one and ball.radius == 0.5)
        assert(first.enabled and ball.enabled and not lid:GetComponent("MeshRenderer").enabled))"),
                IsEmpty());
    EXPECT_TRUE(ball->isTrigger);
    EXPECT_FALSE(first->isTrigger || second->isTrigger);
    EXPECT_EQ(second->center, kUp);
    EXPECT_EQ(ball->center, Vector3(2, 0, 0));
    EXPECT_EQ(first->center, Vector3());
    EXPECT_EQ(first->size, Vector3(3, 3, 3));
    // Had only a stored value changed, the component itself would still be enabled.
    EXPECT_FALSE(renderer->IsEnabled()) << "setting the field reacts on its own object";
    EXPECT_TRUE(first->IsEnabled() && ball->IsEnabled());
}

TEST_F(Bindings, MisuseIsAnErrorThatSaysWhatAndWhere) {
    Execute("gone = SceneObject('Gone') gone:Destroy()");
    // One frame, in which the destroyed object is really removed.
    Pass(0.05f);
    // "exists" can still be read on a destroyed object, where other members are errors.
    EXPECT_THAT(Execute("assert(box.exists and not gone.exists)"), IsEmpty());

    const std::pair<std::string, std::string> cases[] = {
        {"local _ = gone.name", "destroyed"},
        {"\nbox:SetParent(gone)", "destroyed"},
        {"local _ = box.colour", "Box has no member \"colour\""},
        {"box.active = false", "\"active\" cannot be set"},
        {"box.SetActive(true)", "SetActive: the value is no SceneObject"},
        {"box.position = 3", "position: the value is no Vector3"},
        {"box.position = Vector3.one / 0", "not finite"},
        {"box.layer = 32", "no layer"},
        {"box:SetParent(box)", "below itself"},
        {"box:TweenLocalScale(Vector3.one, 1):SetEase('Wobbly')", "SetEase"},
        {"local steps = Sequence() steps:Append(steps)", "Append"},
        {"local _ = 1 + Vector3.one", "__add"},
    };
    for (const auto& [source, reason] : cases) {
        // ElementsAre with one matcher also demands that there is exactly one error.
        EXPECT_THAT(Execute(source), ElementsAre(AllOf(ContainsRegex("^test:[12]: "), HasSubstr(reason))))
            << source;
    }
}

TEST_F(Bindings, ThePlayersOwnObjectsAreSeenButNotTakenApart) {
    const auto holder = SceneObject::Create("Holder");
    const auto own = holder->AddChild("Own");
    // Protection covers this object and whatever would take it along from above, but not its
    // children: Inner may be moved and destroyed.
    own->ProtectFromScripts();
    own->AddChild("Inner");
    const auto renderer = own->Add<MeshRenderer>();
    Table().Set("holder", Ref<Object>(holder));
    Table().Set("own", Ref<Object>(own));

    // Changing Holder would move, hide or destroy Own as well, so it is refused too, with Own's
    // path in the message.
    for (const char* source :
         {"own:Destroy()", "own:SetActive(false)", "own.position = Vector3.one",
          "own.localScale = Vector3.zero", "own.localEulerAngles = Vector3(0, 90, 0)",
          "own:Translate(Vector3.one)", "own:LookAt(Vector3.one)", "own:SetParent(box)",
          "own:TweenLocalPosition(Vector3.one, 1)", "own:TweenLocalScale(Vector3.zero, 1)", "own.layer = 3",
          "holder:Destroy()", "holder:SetActive(false)", "holder.position = Vector3.one",
          "holder:SetParent(box)", "own:GetComponent('MeshRenderer'):Destroy()",
          "own:GetComponent('MeshRenderer').enabled = false"}) {
        EXPECT_THAT(Execute(source), ElementsAre(AllOf(StartsWith("test:1: "), HasSubstr("Holder/Own"),
                                                       HasSubstr("the player's own"))))
            << source;
    }
    // Reading, showing what is already shown, and adding to the protected object are allowed.
    EXPECT_THAT(Execute(R"(
        assert(own.position == Vector3.zero and SceneObject.Find("Holder/Own") == own)
        own:SetActive(true)
        own:FindChild("Inner").position = Vector3.one
        own:FindChild("Inner"):Destroy()
        box:SetParent(own))"),
                IsEmpty());
    // Longer than the one-second tweens refused above, so a tween that had started in spite of its
    // error would show in the checks below. It also lets Inner's destruction take effect.
    Pass(1.1f);
    EXPECT_TRUE(own->IsShown() && renderer->IsEnabled() && own->Parent() == holder);
    EXPECT_EQ(own->LocalPosition(), Vector3());
    EXPECT_EQ(own->LocalScale(), Vector3(1));
    EXPECT_FALSE(own->FindChild("Inner"));
}

TEST_F(Bindings, TweensChainAndFormSequences) {
    // After the delay the move runs from 0.5 to 1.5 seconds, with the joined number beside it. The
    // interval lasts until 2, when "waited" is noted; the scale then grows until 2.25 and returns
    // by 2.5.
    EXPECT_THAT(Execute(R"(notes = ""
        local function note(text) return function() notes = notes .. text end end
        steps = Sequence()
            :Append(box:TweenLocalPosition("X", 2, 1):SetEase("Linear"):OnComplete(note("moved ")))
            :Join(Tween.Number(0, 10, 1, function(now) number = now end))
            :AppendInterval(0.5)
            :AppendCallback(note("waited "))
            :Append(box:TweenLocalScale(Vector3.one * 3, 0.25):SetLoops(2, "Yoyo"))
            :SetDelay(0.5)
            :OnComplete(note("done")))"),
                IsEmpty());
    // At 1 second the linear move is halfway from 0 to 2.
    Pass(1);
    EXPECT_THAT(box->LocalPosition(), IsCloseTo(Vector3(1, 0, 0)));
    // At 2.25 seconds the first of the two loops has just reached its peak.
    Pass(1.25f);
    EXPECT_THAT(box->LocalScale(), IsCloseTo(Vector3(3)));
    Pass(0.5f);
    // The clock stands at 2.75, past the end of the sequence. As second argument of assert, notes
    // becomes the error text if the check fails.
    EXPECT_THAT(
        Execute("assert(notes == 'moved waited done' and number == 10 and not steps.isActive, notes)"),
        IsEmpty());
}

}  // namespace
}  // namespace arshow
