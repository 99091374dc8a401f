/*
 * Registers the value types that scripts calculate with: vectors, quaternions and colors, and the
 * functions under Math. A type takes two steps: ScriptClass adds what works on a value, and
 * ScriptStatics fills the global of the same name with the constructor, constants and functions.
 * Operators are plain methods under Lua's metamethod names, which the metatable of boxed values
 * looks up like any other member.
 */
#include <algorithm>

#include "script/ScriptClass.h"
#include "script/bindings/Bindings.h"

namespace arshow {
namespace {

using Number = std::optional<float>;

// One body serves two, three and four axes, as V::length() gives the number of axes at compile
// time.
template <class V>
void BindVector(const std::string& name) {
    ScriptClass<V> vector(name);
    for (int axis = 0; axis < V::length(); ++axis) {
        // The braces make a one-letter name: axis 1 gives "y". `axis` is captured by value because
        // the loop is over when a script calls these. The setter changes its first argument in
        // place, and the caller stores that back in the script's box.
        vector.Property(
            {"xyzw"[axis]}, [axis](V& v) { return v[axis]; }, [axis](V& v, float to) { v[axis] = to; });
    }
    // `normalized` gives zero for a vector shorter than 1e-5, where dividing by the length would
    // blow up or give NaN.
    vector.Property("length", [](V& v) { return glm::length(v); })
        .Property("normalized", [](V& v) { return glm::length(v) < 1e-5f ? V() : glm::normalize(v); })
        .Method("__add", [](V a, V b) { return a + b; })
        .Method("__sub", [](V a, V b) { return a - b; })
        .Method("__mul", [](V v, float factor) { return v * factor; })
        .Method("__div", [](V v, float divisor) { return v / divisor; })
        .Method("__unm", [](V v) { return -v; });

    ScriptStatics(name)
        .Constructor([](Number x, Number y, Number z, Number w) {
            // Missing numbers count as 0, and narrowing from Vector4 drops the axes that V lacks:
            // Vector2(3) is (3, 0), and a third number given to it has no effect.
            return V(Vector4(x.value_or(0), y.value_or(0), z.value_or(0), w.value_or(0)));
        })
        .Constant("zero", V(0))
        .Constant("one", V(1))
        .Function("Dot", [](V a, V b) { return glm::dot(a, b); })
        .Function("Distance", [](V a, V b) { return glm::distance(a, b); })
        .Function("Mix", [](V from, V to, float share) { return glm::mix(from, to, share); });
}

void BindQuaternion() {
    ScriptClass<Quaternion>("Quaternion")
        .Property("x", [](Quaternion& q) { return q.x; })
        .Property("y", [](Quaternion& q) { return q.y; })
        .Property("z", [](Quaternion& q) { return q.z; })
        .Property("w", [](Quaternion& q) { return q.w; })
        .Property("eulerAngles", ToEuler)
        .Property("inverse", [](Quaternion& q) { return glm::inverse(q); })
        .Method("__mul", [](Quaternion q, const Value& other) -> Value {
            // `q * v` rotates a vector and `q * p` joins two rotations, p being applied first.
            // Expect() deals with an operand of any other kind.
            if (const auto* vector = std::get_if<Vector3>(&other)) return q * *vector;
            return q * Expect<Quaternion>(other);
        });

    ScriptStatics("Quaternion")
        .Constructor(
            [](float x, float y, float z, float w) { return glm::normalize(Quaternion(w, x, y, z)); })
        .Constant("identity", Quaternion())
        .Function("FromEuler", FromEuler)
        .Function("AngleAxis", AngleAxis)
        .Function("LookRotation",
                  [](Vector3 forward, const std::optional<Vector3>& up) {
                      return LookRotation(forward, up.value_or(kUp));
                  })
        .Function("Mix",
                  [](Quaternion from, Quaternion to, float share) { return glm::slerp(from, to, share); });
}

void BindColor() {
    ScriptClass<Color>("Color")
        .Member("r", &Color::r)
        .Member("g", &Color::g)
        .Member("b", &Color::b)
        .Member("a", &Color::a);
    ScriptStatics("Color")
        .Constructor([](float r, float g, float b, Number a) {
            return Color{r, g, b, a.value_or(1)};
        })
        .Constant("white", kWhite)
        .Constant("black", kBlack)
        .Constant("clear", kClear)
        .Function("Mix", Mix);
}

}  // namespace

void BindMaths() {
    BindVector<Vector2>("Vector2");
    BindVector<Vector3>("Vector3");
    BindVector<Vector4>("Vector4");
    // Adds to the Vector3 global that BindVector() has begun; these make sense in three dimensions
    // only.
    ScriptStatics("Vector3")
        .Constant("right", kRight)
        .Constant("up", kUp)
        .Constant("forward", kForward)
        .Function("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); })
        .Function("SignedAngle", SignedAngle);
    BindQuaternion();
    BindColor();

    ScriptStatics("Math")
        .Function("Clamp",
                  [](double value, double low, double high) { return std::min(std::max(value, low), high); })
        .Function("Mix", [](double from, double to, double share) { return from + (to - from) * share; })
        .Function("WrapDegrees", WrapDegrees)
        .Function("DeltaDegrees", DeltaDegrees);
}

}  // namespace arshow
