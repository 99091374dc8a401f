#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "core/Error.h"

// What it takes to cross between Java and C++.
namespace arshow::jni {

/// A fault that reaches the Java caller as an exception of the named class.
struct Refusal {
    const char* javaClass;
    std::string message;
};

[[noreturn]] void RefuseState(std::string message);
[[noreturn]] void RefuseArgument(std::string message);

/// Turns the C++ exception being handled into a Java one.
void ThrowToJava(JNIEnv* env) noexcept;

/// Runs the body of a native method so that no C++ exception reaches the JVM.
template <class Body>
auto Shielded(JNIEnv* env, Body body) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        ThrowToJava(env);
        return decltype(body())();
    }
}

/// Throws the pending Java exception, if there is one, as an Error that starts with `what`.
void ThrowIfJavaDid(JNIEnv* env, const std::string& what);

// Texts cross as UTF-16, because JNI's own UTF-8 spells NUL and the characters beyond the basic plane
// differently.
std::string ToUtf8(JNIEnv* env, jstring text, const char* name);
jstring ToJava(JNIEnv* env, const std::string& text);

/// Refuses an array that is null or not of that length.
void RequireLength(JNIEnv* env, jarray array, std::size_t length, const char* name);
/// Refuses an array that is null or holds what is no finite number.
std::vector<float> ToFloats(JNIEnv* env, jfloatArray array, const char* name);

/// Keeps a Java object alive. It has to be destroyed on a thread of the JVM.
class GlobalRef {
public:
    GlobalRef(JNIEnv* env, jobject object);
    ~GlobalRef();
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    jobject Get() const { return object; }
    /// That of the calling thread.
    JNIEnv* Env() const;

private:
    JavaVM* machine = nullptr;
    jobject object;
};

/// Frees the local references made while it exists: one frame may send any number of messages.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env;
};

}  // namespace arshow::jni
