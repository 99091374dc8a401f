/*
 * Looks up the host's activity anew for each request and calls its methods by name, turning Java
 * exceptions into C++ errors.
 */
#include "java/JavaHost.h"

namespace arshow {
namespace {

class JavaActivity final : public HostActivity {
public:
    JavaActivity(JNIEnv* env, jobject activity) : activity(env, activity) {}

    void Call(const std::string& method, const std::string& value) override {
        JNIEnv* env = activity.Env();
        const jni::LocalFrame frame(env);
        jmethodID id =
            env->GetMethodID(env->GetObjectClass(activity.Get()), method.c_str(), "(Ljava/lang/String;)V");
        // An unknown name leaves id null and an exception pending; this throws before either can
        // reach the call below.
        jni::ThrowIfJavaDid(env, fmt::format("The activity has no method void {}(String)", method));
        // If the text cannot be made, the call is skipped and the exception left pending is
        // reported by the next line.
        if (jstring argument = jni::ToJava(env, value)) env->CallVoidMethod(activity.Get(), id, argument);
        jni::ThrowIfJavaDid(env, fmt::format("The activity's {} failed", method));
    }

private:
    jni::GlobalRef activity;
};

}  // namespace

std::shared_ptr<HostActivity> JavaHost::CurrentActivity() {
    JNIEnv* env = playerClass.Env();
    const jni::LocalFrame frame(env);
    auto* type = static_cast<jclass>(playerClass.Get());
    jfieldID field = env->GetStaticFieldID(type, "currentActivity", "Ljava/lang/Object;");
    jni::ThrowIfJavaDid(env, "The player's class has no currentActivity");
    // A null field is no fault: it gives a null activity.
    jobject activity = env->GetStaticObjectField(type, field);
    return activity ? std::make_shared<JavaActivity>(env, activity) : nullptr;
}

}  // namespace arshow
