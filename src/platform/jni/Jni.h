#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// The few JNI idioms that the bridge is made of. Main thread only.
namespace trevant::jni {

/// The process's one Java machine, started from `library` when there is none yet. Throws `StartError`.
JNIEnv* startMachine(const std::string& library);

/// Releases the local references made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(capacity); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }

 private:
  static constexpr jint capacity = 64;
  JNIEnv* env_;
};

class GlobalRef {
 public:
  GlobalRef(JNIEnv* env, jobject local) : env_(env), object_(env->NewGlobalRef(local)) {}
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  ~GlobalRef() { env_->DeleteGlobalRef(object_); }

  JNIEnv* env() const { return env_; }
  jobject get() const { return object_; }

 private:
  JNIEnv* env_;
  jobject object_;
};

/// A Java exception, already cleared on the Java side.
struct Failure {
  std::string description;
};

/// Throws `Failure` when Java has thrown.
void check(JNIEnv* env);

template <class Result>
Result checked(JNIEnv* env, Result result) {
  check(env);
  return result;
}

jmethodID methodOf(JNIEnv* env, jobject target, const char* name, const char* signature);

/// Calls a method that returns an object. Like all that follow, it throws `Failure`.
template <class Result = jobject, class... Arguments>
Result call(JNIEnv* env, jobject target, const char* name, const char* signature, Arguments... arguments) {
  const jmethodID method = methodOf(env, target, name, signature);
  return static_cast<Result>(checked(env, env->CallObjectMethod(target, method, arguments...)));
}

template <class... Arguments>
jobject construct(JNIEnv* env, const char* type, const char* signature, Arguments... arguments) {
  const jclass found = checked(env, env->FindClass(type));
  const jmethodID constructor = checked(env, env->GetMethodID(found, "<init>", signature));
  return checked(env, env->NewObject(found, constructor, arguments...));
}

jobjectArray newArray(JNIEnv* env, const char* elementType, std::size_t size);
/// Real UTF-8 both ways, which JNI's own string functions do not speak.
jobject newString(JNIEnv* env, std::string_view text);
std::string textOf(JNIEnv* env, jobject string);

}  // namespace trevant::jni
