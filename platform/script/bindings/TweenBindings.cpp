/*
 * Lets scripts start tweens, chain settings on them and join them into sequences. Each tween made
 * here passes through Started(), which counts it on the shared Meter, gives it to the running
 * interpreter to keep and wraps it in a ScriptTween handle. Setting methods return that handle so
 * that calls chain. Callbacks and value setters are tied to Scripts::Caller(), so they belong to
 * the script that made them.
 */
#include "animation/Sequence.h"
#include "script/ScriptClass.h"
#include "script/bindings/Bindings.h"
#include "script/lua/Interpreter.h"

namespace arshow {
namespace {

/// A tween as a script holds it.
struct ScriptTween : Resource {
    // For a sequence this is set from `sequence` by Started(), so the methods of Tween work on
    // both.
    Tween tween;
};

// `sequence` is made for the caller at the time of construction, so a handle can be made only
// while a script is running.
struct ScriptSequence final : ScriptTween {
    Sequence sequence{Scripts::Get().Caller()};
};

/// Counts a tween, or a part of it, among the things that scripts have made.
void Count(Tween tween) {
    lua::Meter& meter = Scripts::Get().Meter();
    try {
        // The tween exists by now, so a refusal has to kill it before passing the error on.
        // Otherwise it would run on without being counted.
        meter.ExpectRoom(1);
    } catch (const Error&) {
        tween.Kill();
        throw;
    }
    meter.Count([tween] { return tween.IsActive(); });
}

/// Makes a new tween the calling script's.
Shared<ScriptTween> Started(const Tween& tween, Shared<ScriptTween> handle = Make<ScriptTween>()) {
    // Counting comes first because it may throw, and then the interpreter keeps nothing and no
    // handle is given out.
    Count(tween);
    Scripts::Get().Meter().Running()->Keep(tween);
    handle->tween = tween;
    return handle;
}

/// Makes a method that returns its object, so that calls chain.
template <class T, class... Parameters>
auto Chained(std::function<void(T&, Parameters...)> method) {
    // `self` is taken as a shared pointer, so the same handle can be returned, while the wrapped
    // method sees a plain reference.
    return [method = std::move(method)](Shared<T> self, Parameters... arguments) {
        method(*self, std::forward<Parameters>(arguments)...);
        return self;
    };
}

template <class T, class F>
void Chain(ScriptClass<T>& type, const std::string& name, F method) {
    // std::function deduces its signature from the lambda, and Chained() reads T and the
    // parameters off that signature. A generic lambda would not work here.
    type.Method(name, Chained(std::function(method)));
}

// No setting is counted, as each changes a tween that Started() has counted already.
void BindSettings() {
    ScriptClass<ScriptTween> tween("Tween");
    Chain(tween, "SetEase", [](ScriptTween& self, Ease ease) { self.tween.SetEase(ease); });
    Chain(tween, "SetDelay", [](ScriptTween& self, float seconds) { self.tween.SetDelay(seconds); });
    Chain(tween, "SetLoops", [](ScriptTween& self, int count, std::optional<LoopType> type) {
        // Without a type, each loop starts over from the beginning.
        self.tween.SetLoops(count, type.value_or(LoopType::Restart));
    });
    Chain(tween, "OnComplete", [](ScriptTween& self, Action call) {
        self.tween.OnComplete(Scripts::Get().Caller(), std::move(call));
    });
    Chain(tween, "Play", [](ScriptTween& self) { self.tween.Play(); });
    Chain(tween, "Pause", [](ScriptTween& self) { self.tween.Pause(); });
    Chain(tween, "Kill", [](ScriptTween& self) { self.tween.Kill(); });
    tween.Property("isActive", [](ScriptTween& self) { return self.tween.IsActive(); });
}

// Append and Join take tweens that were counted when they were made. Callbacks and intervals are
// new parts, so those are counted here.
void BindSequences() {
    ScriptClass<ScriptSequence> sequence("Sequence");
    Chain(sequence, "Append",
          [](ScriptSequence& self, ScriptTween& part) { self.sequence.Append(part.tween); });
    Chain(sequence, "Join", [](ScriptSequence& self, ScriptTween& part) { self.sequence.Join(part.tween); });
    Chain(sequence, "AppendCallback", [](ScriptSequence& self, Action call) {
        // The part is counted under the sequence's own tween, so its room is taken for as long as
        // the sequence is active. When there is no room, Count() kills the whole sequence and
        // throws.
        Count(self.tween);
        self.sequence.AppendCallback(std::move(call));
    });
    Chain(sequence, "AppendInterval", [](ScriptSequence& self, float seconds) {
        Count(self.tween);
        self.sequence.AppendInterval(seconds);
    });

    ScriptStatics("Sequence").Constructor([] {
        const auto handle = Make<ScriptSequence>();
        // The handle is passed in because Started() would otherwise make a plain ScriptTween,
        // which has no Append or Join.
        return Started(handle->sequence, handle);
    });
}

/// To a vector, or along one axis when the goal is an axis's name and a number.
template <Tween (*whole)(const Ref<SceneObject>&, Vector3, float),
          Tween (*along)(const Ref<SceneObject>&, Axis, float, float)>
Shared<ScriptTween> Move(SceneObject& object, const Value& goal, float number, std::optional<float> seconds) {
    // Checked once, before the tween starts, so a refused call leaves nothing running.
    RequireScriptsMayChange(object, "move");
    const auto* name = std::get_if<std::string>(&goal);
    // The third argument changes its meaning: with a vector it is the seconds, with an axis it is
    // the goal, and the seconds follow as the fourth.
    if (!name) return Started(whole(&object, Expect<Vector3>(goal), number));
    // The position in "XYZ" is the axis: "Y" is found at 1 and becomes Axis(1), so the enum has to
    // keep that order. Lowercase letters are not found.
    const auto axis = std::string_view("XYZ").find(*name);
    // The length is tested too, since find() also accepts "XY" and an empty name, both at 0.
    if (name->size() != 1 || axis == std::string_view::npos || !seconds)
        throw Error("expected an axis, a goal and seconds");
    return Started(along(&object, static_cast<Axis>(axis), number, *seconds));
}

void BindShortcuts() {
    ScriptClass<SceneObject>("SceneObject")
        .Method("TweenPosition", Move<TweenPosition, TweenPosition>)
        .Method("TweenLocalPosition", Move<TweenLocalPosition, TweenLocalPosition>)
        .Method("TweenLocalScale",
                [](SceneObject& self, Vector3 to, float seconds) {
                    RequireScriptsMayChange(self, "scale");
                    return Started(TweenLocalScale(&self, to, seconds));
                })
        .Method("TweenLocalAngles", [](SceneObject& self, Vector3 to, float seconds,
                                       std::optional<bool> full) {
            RequireScriptsMayChange(self, "turn");
            // Leaving `full` out is the same as false and takes the shortest way round.
            return Started(TweenLocalAngles(&self, to, seconds, full == true ? Turn::Full : Turn::Shortest));
        });

    ScriptClass<Material>("Material")
        .Method("TweenAlpha",
                [](Shared<Material> self, float to, float seconds) {
                    return Started(TweenMaterialAlpha(Scripts::Get().Caller(), std::move(self), to, seconds));
                })
        .Method("TweenColor", [](const Shared<Material>& self, Color to, float seconds) {
            // Both lambdas hold the material, so it outlives the script's own reference for as
            // long as the tween keeps them.
            return Started(TweenValue(
                Scripts::Get().Caller(), [self] { return self->color; },
                [self](Color now) { self->color = now; }, to, seconds));
        });

    ScriptStatics("Tween")
        .Function("Number",
                  [](float from, float to, float seconds, const Shared<ScriptFunction>& set) {
                      // Refused at once, since a missing function would otherwise show only when
                      // the tween first sets a value.
                      if (!set) ThrowWrongKind(typeid(ScriptFunction));
                      return Started(TweenValue(
                          Scripts::Get().Caller(), [from] { return from; },
                          [set](float now) { set->Call({double(now)}); }, to, seconds));
                  })
        .Function("After", [](float seconds, Action call) {
            const Owner caller = Scripts::Get().Caller();
            // A tween whose step does nothing and which only lasts `seconds`. A wait is therefore
            // counted, kept and can be killed like any other tween.
            return Started(
                StartTween(caller, seconds, [] { return [](float) {}; }).OnComplete(caller, std::move(call)));
        });
}

}  // namespace

void BindTweens() {
    BindSettings();
    BindSequences();
    BindShortcuts();
}

}  // namespace arshow
