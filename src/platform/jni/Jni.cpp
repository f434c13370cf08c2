/*
 * Wraps the raw JNI environment in C++ calls that report Java exceptions as `Failure`.
 * `startMachine` loads the Java library and yields the environment pointer that copies of a
 * `Machine` share. Results of Java calls pass through `checked`, which hands them on when `check`
 * finds no exception and throws otherwise. References made on the way are local, so callers open a
 * `LocalFrame` around their work and use `GlobalRef` for what must outlast it.
 */
#include "platform/jni/Jni.h"

#include <dlfcn.h>
#include <jni.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Application.h"

namespace trevant::jni {
namespace {

constexpr jint frameCapacity = 64;

JNIEnv* api(void* environment) { return static_cast<JNIEnv*>(environment); }

template <class Raw = jobject>
Raw raw(Ref reference) {
  return reinterpret_cast<Raw>(reference);
}

Ref wrapped(jobject reference) { return reinterpret_cast<Ref>(reference); }

// Packs references alone (`.l`), so a primitive argument has to be boxed before it gets here.
std::vector<jvalue> valuesOf(Refs arguments) {
  std::vector<jvalue> values;
  for (Ref argument : arguments) values.push_back({.l = raw(argument)});
  return values;
}

// Yields null with a Java exception pending when there is no such method; callers pass the ID
// through `checked` before using it.
jmethodID methodOf(JNIEnv* env, Ref target, const char* name, const char* signature) {
  return env->GetMethodID(env->GetObjectClass(raw(target)), name, signature);
}

// With JAVA_HOME at /opt/jdk this gives /opt/jdk/lib/server/libjvm.so if that file exists; with
// the variable unset or the file missing, the path fixed at build time is used. The overload with
// an error code makes a failed look-up count as a missing file instead of throwing.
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

void* startMachine(const std::string& library) {
  // A machine can neither be unloaded nor started twice, so it stays for the life of the process.
  void* loaded = dlopen((library.empty() ? defaultLibrary() : library).c_str(), RTLD_NOW);
  if (loaded == nullptr) throw StartError(std::string("Java cannot be loaded (setting \"javaLibrary\"): ") + dlerror());

  JavaVM* machine = nullptr;
  void* env = nullptr;
  jsize running = 0;
  functionIn<decltype(JNI_GetCreatedJavaVMs)>(loaded, "JNI_GetCreatedJavaVMs")(&machine, 1, &running);
  // The first option leaves interrupts to the game.
  std::array<std::string, 3> words{"-Xrs", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
  // The options hold bare pointers into `words`, which must therefore live until the machine is
  // created.
  std::array<JavaVMOption, 3> options{{{words[0].data()}, {words[1].data()}, {words[2].data()}}};
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = options.size(), .options = options.data()};
  // A machine that already runs is joined and keeps the options it began with; `arguments` count
  // for a new one alone.
  const jint result =
      running > 0 ? machine->AttachCurrentThread(&env, nullptr)
                  : functionIn<decltype(JNI_CreateJavaVM)>(loaded, "JNI_CreateJavaVM")(&machine, &env, &arguments);
  if (result != JNI_OK) throw StartError("The Java machine does not start");
  return env;
}

}  // namespace

Machine::Machine(const std::string& library) : env_(static_cast<Environment*>(startMachine(library))) {}

void Machine::check() const {
  if (api(env_)->ExceptionCheck() == JNI_FALSE) return;
  Ref failure = wrapped(api(env_)->ExceptionOccurred());
  // Has to come before the calls below: JNI allows hardly any call while an exception is pending,
  // and `call` would find this same one again in `check`.
  api(env_)->ExceptionClear();
  // A failure inside a reflective call arrives wrapped; its cause tells more.
  Ref cause = call(failure, "getCause", "()Ljava/lang/Throwable;");
  throw Failure{textOf(call(cause != nullptr ? cause : failure, "toString", "()Ljava/lang/String;"))};
}

Ref Machine::call(Ref target, const char* name, const char* signature, Refs arguments) const {
  const jmethodID method = checked(methodOf(api(env_), target, name, signature));
  return wrapped(checked(api(env_)->CallObjectMethodA(raw(target), method, valuesOf(arguments).data())));
}

int Machine::callInt(Ref target, const char* name) const {
  return checked(api(env_)->CallIntMethod(raw(target), checked(methodOf(api(env_), target, name, "()I"))));
}

bool Machine::callBoolean(Ref target, const char* name) const {
  return checked(api(env_)->CallBooleanMethod(raw(target), checked(methodOf(api(env_), target, name, "()Z")))) != 0;
}

Ref Machine::findClass(const char* name) const { return wrapped(checked(api(env_)->FindClass(name))); }

Ref Machine::classOf(Ref object) const { return wrapped(api(env_)->GetObjectClass(raw(object))); }

bool Machine::isA(Ref object, const char* className) const {
  return api(env_)->IsInstanceOf(raw(object), raw<jclass>(findClass(className))) != 0;
}

Ref Machine::construct(Ref type, const char* signature, Refs arguments) const {
  const jmethodID constructor = checked(api(env_)->GetMethodID(raw<jclass>(type), "<init>", signature));
  return wrapped(checked(api(env_)->NewObjectA(raw<jclass>(type), constructor, valuesOf(arguments).data())));
}

Ref Machine::boxed(bool value) const {
  return construct(findClass("java/lang/Boolean"), "(Ljava/lang/String;)V", {newString(value ? "true" : "false")});
}

// `construct` passes references alone, so the value travels as text: 7 becomes the string "7",
// which Integer's constructor parses.
Ref Machine::boxed(int value) const {
  return construct(findClass("java/lang/Integer"), "(Ljava/lang/String;)V", {newString(std::to_string(value))});
}

Ref Machine::newArray(const char* elementClass, std::size_t size) const {
  const auto type = raw<jclass>(findClass(elementClass));
  return wrapped(checked(api(env_)->NewObjectArray(static_cast<jsize>(size), type, nullptr)));
}

int Machine::lengthOf(Ref array) const { return api(env_)->GetArrayLength(raw<jarray>(array)); }

Ref Machine::element(Ref array, int index) const {
  return wrapped(checked(api(env_)->GetObjectArrayElement(raw<jobjectArray>(array), index)));
}

void Machine::setElement(Ref array, int index, Ref value) const {
  api(env_)->SetObjectArrayElement(raw<jobjectArray>(array), index, raw(value));
  check();
}

// Plain ASCII reads the same in JNI's modified UTF-8, so this one string can be made without
// `newString`, which itself needs it.
Ref Machine::charsetName() const { return wrapped(checked(api(env_)->NewStringUTF("UTF-8"))); }

// Hands Java the raw bytes and lets its String constructor decode them, so the array's size counts
// bytes, not characters: "é" takes 2.
Ref Machine::newString(std::string_view text) const {
  const auto size = static_cast<jsize>(text.size());
  const jbyteArray bytes = checked(api(env_)->NewByteArray(size));
  api(env_)->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  return construct(findClass("java/lang/String"), "([BLjava/lang/String;)V", {wrapped(bytes), charsetName()});
}

// Java's null and an empty string both come out as empty text.
std::string Machine::textOf(Ref string) const {
  if (string == nullptr) return {};
  Ref bytes = call(string, "getBytes", "(Ljava/lang/String;)[B", {charsetName()});
  const int size = lengthOf(bytes);
  std::string text(static_cast<std::size_t>(size), '\0');
  api(env_)->GetByteArrayRegion(raw<jbyteArray>(bytes), 0, size, reinterpret_cast<jbyte*>(text.data()));
  return text;
}

LocalFrame::LocalFrame(Machine java) : java_(java) { api(java_.env_)->PushLocalFrame(frameCapacity); }

// Popping with null carries no reference out, so a `Ref` made inside the frame must not be used
// afterwards.
LocalFrame::~LocalFrame() { api(java_.env_)->PopLocalFrame(nullptr); }

GlobalRef::GlobalRef(Machine java, Ref local)
    : java_(java), object_(wrapped(api(java.env_)->NewGlobalRef(raw(local)))) {}

GlobalRef::~GlobalRef() { api(java_.env_)->DeleteGlobalRef(raw(object_)); }

}  // namespace trevant::jni
