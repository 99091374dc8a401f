/*
 * Carries texts, arrays, references and faults between Java and C++. Faults go both ways: a
 * Refusal or other C++ exception becomes a Java exception in ThrowToJava, and a pending Java
 * exception becomes an Error in ThrowIfJavaDid. The conversions check their input first and refuse
 * it by the name that the caller passes.
 */
#include "java/Jni.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace arshow::jni {
namespace {

constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

// Clears the low ten bits, which count within a block of 1024 surrogates: 0xDE00 and 0xDC05 both
// become 0xDC00.
bool IsAmong(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

void RequirePresent(jobject object, const char* name) {
    if (!object) throw Refusal{"java/lang/NullPointerException", fmt::format("{} is null", name)};
}

void Throw(JNIEnv* env, const char* javaClass, const std::string& message) {
    // An exception that is already pending is the earlier cause and stays; the lookups below must
    // not run on top of it either.
    if (env->ExceptionCheck()) return;
    jclass type = env->FindClass(javaClass);
    // If a step fails, the later ones are skipped, and the exception that JNI raised for it
    // reaches Java instead.
    jmethodID make = type ? env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V") : nullptr;
    jstring text = make ? ToJava(env, message) : nullptr;
    jobject exception = text ? env->NewObject(type, make, text) : nullptr;
    if (exception) env->Throw(static_cast<jthrowable>(exception));
}

}  // namespace

void RefuseState(std::string message) {
    throw Refusal{"java/lang/IllegalStateException", std::move(message)};
}

void RefuseArgument(std::string message) {
    throw Refusal{"java/lang/IllegalArgumentException", std::move(message)};
}

void ThrowToJava(JNIEnv* env) noexcept {
    try {
        // Rethrows the current exception to sort it by type, so this may only run inside a catch
        // block.
        throw;
    } catch (const Refusal& refusal) {
        Throw(env, refusal.javaClass, refusal.message);
    } catch (const std::exception& error) {
        Throw(env, "java/lang/RuntimeException", error.what());
    } catch (...) {
        Throw(env, "java/lang/RuntimeException", "The player has failed");
    }
}

void ThrowIfJavaDid(JNIEnv* env, const std::string& what) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return;
    // Cleared first, because JNI allows hardly any call while an exception is pending.
    env->ExceptionClear();

    jmethodID describe = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto* description = static_cast<jstring>(env->CallObjectMethod(thrown, describe));
    // toString is the host's code and may throw or return null; then the error goes without a
    // description.
    const bool described = !env->ExceptionCheck() && description;
    env->ExceptionClear();
    throw Error("{}: {}", what, described ? ToUtf8(env, description, "description") : "an exception");
}

std::string ToUtf8(JNIEnv* env, jstring text, const char* name) {
    RequirePresent(text, name);
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char32_t unit = units[at];
        if (IsAmong(kHighSurrogates, unit) && at + 1 < units.size() &&
            IsAmong(kLowSurrogates, units[at + 1])) {
            // Joins a pair and skips its second half: 0xD83D and 0xDE00 give 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            characters += static_cast<char32_t>(kBeyondBasicPlane + ((unit - kHighSurrogates) << 10) +
                                                (units[++at] - kLowSurrogates));
        } else {
            // Half a pair on its own is no character, and becomes the replacement character.
            characters += IsAmong(kHighSurrogates, unit) || IsAmong(kLowSurrogates, unit) ? U'\uFFFD' : unit;
        }
    }
    return EncodeUtf8(characters);
}

jstring ToJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    // One more than needed, so that data() is not null for an empty text.
    units.reserve(text.size() + 1);
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kBeyondBasicPlane) {
            units.push_back(character);
        } else {
            // The reverse of ToUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give
            // 0xD83D and whose lower ten, 0x200, give 0xDE00.
            units.push_back(kHighSurrogates + ((character - kBeyondBasicPlane) >> 10));
            units.push_back(kLowSurrogates + (character & 0x3FF));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

void RequireLength(JNIEnv* env, jarray array, std::size_t length, const char* name) {
    RequirePresent(array, name);
    const std::size_t actual = env->GetArrayLength(array);
    if (actual != length) RefuseArgument(fmt::format("{} has {} elements, not {}", name, actual, length));
}

std::vector<float> ToFloats(JNIEnv* env, jfloatArray array, const char* name) {
    RequirePresent(array, name);
    std::vector<float> values(env->GetArrayLength(array));
    env->GetFloatArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    if (!std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) {
        RefuseArgument(fmt::format("{} holds what is no finite number", name));
    }
    return values;
}

GlobalRef::GlobalRef(JNIEnv* env, jobject object) : object(env->NewGlobalRef(object)) {
    env->GetJavaVM(&machine);
}

// Asks for the environment anew, as the destroying thread may not be the one that made the
// reference.
GlobalRef::~GlobalRef() { Env()->DeleteGlobalRef(object); }

JNIEnv* GlobalRef::Env() const {
    void* env = nullptr;
    machine->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

LocalFrame::LocalFrame(JNIEnv* env) : env(env) {
    constexpr int kReferences = 16;
    // Throwing from the constructor keeps the destructor from popping a frame that was not pushed.
    if (env->PushLocalFrame(kReferences) != 0) ThrowIfJavaDid(env, "The JVM has no room for a message");
}

}  // namespace arshow::jni
