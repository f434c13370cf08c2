#include "platform/jni/Jni.h"

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"

namespace trevant::jni {
namespace {

std::string defaultLibrary() {
  const char* home = std::getenv("JAVA_HOME");
  const auto underHome = std::filesystem::path(home != nullptr ? home : "") / "lib/server/libjvm.so";
  std::error_code ignored;
  return home != nullptr && std::filesystem::exists(underHome, ignored) ? underHome.string() : BUILD_JVM_LIBRARY;
}

template <class Function>
Function* functionIn(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (found == nullptr) throw StartError("The setting \"javaLibrary\" names no Java machine");
  return reinterpret_cast<Function*>(found);
}

jobject charsetName(JNIEnv* env) { return checked(env, env->NewStringUTF("UTF-8")); }

/// A failure inside a reflective call arrives wrapped; its cause tells more.
std::string describe(JNIEnv* env, jobject failure) {
  const jobject cause = call(env, failure, "getCause", "()Ljava/lang/Throwable;");
  return textOf(env, call(env, cause != nullptr ? cause : failure, "toString", "()Ljava/lang/String;"));
}

}  // namespace

JNIEnv* startMachine(const std::string& library) {
  // A machine can neither be unloaded nor started twice, so it stays for the life of the process.
  void* loaded = dlopen((library.empty() ? defaultLibrary() : library).c_str(), RTLD_NOW);
  if (loaded == nullptr) throw StartError(std::string("Java cannot be loaded (setting \"javaLibrary\"): ") + dlerror());

  JavaVM* machine = nullptr;
  void* env = nullptr;
  jsize running = 0;
  functionIn<decltype(JNI_GetCreatedJavaVMs)>(loaded, "JNI_GetCreatedJavaVMs")(&machine, 1, &running);
  // The first option leaves interrupts to the game.
  std::array<std::string, 3> words{"-Xrs", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
  std::array<JavaVMOption, 3> options{{{words[0].data()}, {words[1].data()}, {words[2].data()}}};
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = options.size(), .options = options.data()};
  const jint result =
      running > 0 ? machine->AttachCurrentThread(&env, nullptr)
                  : functionIn<decltype(JNI_CreateJavaVM)>(loaded, "JNI_CreateJavaVM")(&machine, &env, &arguments);
  if (result != JNI_OK) throw StartError("The Java machine does not start");
  return static_cast<JNIEnv*>(env);
}

void check(JNIEnv* env) {
  if (env->ExceptionCheck() == JNI_FALSE) return;
  const jobject failure = env->ExceptionOccurred();
  env->ExceptionClear();
  throw Failure{describe(env, failure)};
}

jmethodID methodOf(JNIEnv* env, jobject target, const char* name, const char* signature) {
  return checked(env, env->GetMethodID(env->GetObjectClass(target), name, signature));
}

jobjectArray newArray(JNIEnv* env, const char* elementType, std::size_t size) {
  const jclass type = checked(env, env->FindClass(elementType));
  return checked(env, env->NewObjectArray(static_cast<jsize>(size), type, nullptr));
}

jobject newString(JNIEnv* env, std::string_view text) {
  const auto size = static_cast<jsize>(text.size());
  const jbyteArray bytes = checked(env, env->NewByteArray(size));
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  return construct(env, "java/lang/String", "([BLjava/lang/String;)V", bytes, charsetName(env));
}

std::string textOf(JNIEnv* env, jobject string) {
  if (string == nullptr) return {};
  const auto bytes = call<jbyteArray>(env, string, "getBytes", "(Ljava/lang/String;)[B", charsetName(env));
  const jsize size = env->GetArrayLength(bytes);
  std::string text(static_cast<std::size_t>(size), '\0');
  env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
  return text;
}

}  // namespace trevant::jni
