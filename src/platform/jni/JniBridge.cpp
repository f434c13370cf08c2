#include "platform/jni/JniBridge.h"

#include <dlfcn.h>
#include <jni.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <utility>

#include "engine/Application.h"
#include "engine/core/Log.h"

/// Members are reached by reflection, so that a call needs no signature and Java does the boxing.
namespace trevant {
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

/// The process's one Java machine, started from `library` when there is none yet. Throws `StartError`.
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

jmethodID methodOf(JNIEnv* env, jobject target, const char* name, const char* signature) {
  return checked(env, env->GetMethodID(env->GetObjectClass(target), name, signature));
}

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

jobjectArray newArray(JNIEnv* env, const char* elementType, std::size_t size) {
  const jclass type = checked(env, env->FindClass(elementType));
  return checked(env, env->NewObjectArray(static_cast<jsize>(size), type, nullptr));
}

jobject charsetName(JNIEnv* env) { return checked(env, env->NewStringUTF("UTF-8")); }

/// Real UTF-8 both ways, which JNI's own string functions do not speak.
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

/// A failure inside a reflective call arrives wrapped; its cause tells more.
std::string describe(JNIEnv* env, jobject failure) {
  const jobject cause = call(env, failure, "getCause", "()Ljava/lang/Throwable;");
  return textOf(env, call(env, cause != nullptr ? cause : failure, "toString", "()Ljava/lang/String;"));
}

void check(JNIEnv* env) {
  if (env->ExceptionCheck() == JNI_FALSE) return;
  const jobject failure = env->ExceptionOccurred();
  env->ExceptionClear();
  throw Failure{describe(env, failure)};
}

JavaValue invoke(JNIEnv* env, jobject type, jobject target, std::string_view name, const JavaArguments& arguments);

/// Runs `work` with local references of its own; a Java exception becomes a warning and an empty result.
template <class Work>
auto attempt(JNIEnv* env, std::string_view what, Work work) -> decltype(work()) {
  const LocalFrame frame(env);
  try {
    return work();
  } catch (const Failure& failure) {
    logWarning("Java failed at {}: {}", what, failure.description);
    return {};
  }
}

class JniObject final : public JavaObject {
 public:
  JniObject(JNIEnv* env, jobject local) : object_(env, local) {}

  jobject get() const { return object_.get(); }
  JavaValue call(std::string_view method, const JavaArguments& arguments) override {
    JNIEnv* env = object_.env();
    return attempt(env, method, [&] { return invoke(env, env->GetObjectClass(get()), get(), method, arguments); });
  }

 private:
  GlobalRef object_;
};

struct ToJava {
  JNIEnv* env;

  jobject operator()(std::monostate /*null*/) const { return nullptr; }
  jobject operator()(bool value) const { return construct(env, "java/lang/Boolean", "(Z)V", jboolean{value}); }
  jobject operator()(int value) const { return construct(env, "java/lang/Integer", "(I)V", jint{value}); }
  jobject operator()(const std::string& text) const { return newString(env, text); }
  jobject operator()(const std::vector<std::string>& texts) const {
    const jobjectArray array = newArray(env, "java/lang/String", texts.size());
    for (jsize index = 0; const std::string& text : texts) {
      const LocalFrame frame(env);
      env->SetObjectArrayElement(array, index++, newString(env, text));
    }
    return array;
  }
  jobject operator()(const JavaObjectPtr& object) const {
    const auto* real = dynamic_cast<const JniObject*>(object.get());
    return real != nullptr ? real->get() : nullptr;
  }
};

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray array) {
  std::vector<std::string> texts;
  for (jsize index = 0; index < env->GetArrayLength(array); ++index) {
    const LocalFrame frame(env);
    texts.push_back(textOf(env, env->GetObjectArrayElement(array, index)));
  }
  return texts;
}

JavaValue fromJava(JNIEnv* env, jobject value) {
  const auto is = [&](const char* type) { return env->IsInstanceOf(value, checked(env, env->FindClass(type))) != 0; };
  if (value == nullptr) return {};
  if (is("java/lang/Boolean")) {
    return checked(env, env->CallBooleanMethod(value, methodOf(env, value, "booleanValue", "()Z"))) == JNI_TRUE;
  }
  if (is("java/lang/Integer")) return checked(env, env->CallIntMethod(value, methodOf(env, value, "intValue", "()I")));
  if (is("java/lang/String")) return textOf(env, value);
  if (is("[Ljava/lang/String;")) return textsOf(env, static_cast<jobjectArray>(value));
  return std::make_shared<JniObject>(env, value);
}

/// The public method of that name that takes so many arguments.
jobject findMethod(JNIEnv* env, jobject type, std::string_view name, std::size_t count) {
  const auto methods = call<jobjectArray>(env, type, "getMethods", "()[Ljava/lang/reflect/Method;");
  const auto matches = [&](jsize index) {
    const LocalFrame frame(env);
    const jobject method = env->GetObjectArrayElement(methods, index);
    const jint parameters = checked(env, env->CallIntMethod(method, methodOf(env, method, "getParameterCount", "()I")));
    return std::cmp_equal(parameters, count) &&
           textOf(env, call(env, method, "getName", "()Ljava/lang/String;")) == name;
  };
  for (jsize index = 0; index < env->GetArrayLength(methods); ++index) {
    if (matches(index)) return env->GetObjectArrayElement(methods, index);
  }
  throw Failure{"there is no such method"};
}

JavaValue invoke(JNIEnv* env, jobject type, jobject target, std::string_view name, const JavaArguments& arguments) {
  const jobject method = findMethod(env, type, name, arguments.size());
  const jobjectArray boxed = newArray(env, "java/lang/Object", arguments.size());
  for (jsize index = 0; const JavaValue& argument : arguments) {
    env->SetObjectArrayElement(boxed, index++, std::visit(ToJava{env}, argument));
  }
  return fromJava(
      env, call(env, method, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", target, boxed));
}

class JniClass final : public JavaClass {
 public:
  JniClass(JNIEnv* env, jobject local) : env_(env), type_(env, local) {}

  JavaObjectPtr construct() override {
    return attempt(env_, "a constructor", [&]() -> JavaObjectPtr {
      const auto type = static_cast<jclass>(type_.get());
      const jmethodID constructor = checked(env_, env_->GetMethodID(type, "<init>", "()V"));
      return std::make_shared<JniObject>(env_, checked(env_, env_->NewObject(type, constructor)));
    });
  }
  JavaValue callStatic(std::string_view method, const JavaArguments& arguments) override {
    return attempt(env_, method, [&] { return invoke(env_, type_.get(), nullptr, method, arguments); });
  }
  JavaValue staticField(std::string_view name) override {
    return attempt(env_, name, [&] {
      const jobject field =
          call(env_, type_.get(), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", newString(env_, name));
      return fromJava(env_, call(env_, field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", jobject{}));
    });
  }

 private:
  JNIEnv* env_;
  GlobalRef type_;
};

jobject addressOf(JNIEnv* env, std::string_view path) {
  const jobject file = construct(env, "java/io/File", "(Ljava/lang/String;)V", newString(env, path));
  return call(env, call(env, file, "toURI", "()Ljava/net/URI;"), "toURL", "()Ljava/net/URL;");
}

/// Each launch has a class loader of its own, so that Java's statics start afresh too.
std::unique_ptr<GlobalRef> createLoader(JNIEnv* env, const std::string& classPath) {
  std::vector<std::string> entries;
  for (const auto entry : std::views::split(classPath, ':')) entries.emplace_back(entry.begin(), entry.end());
  // An empty entry would stand for the working folder.
  std::erase(entries, "");
  const jobjectArray addresses = newArray(env, "java/net/URL", entries.size());
  for (jsize index = 0; const std::string& entry : entries) {
    const LocalFrame frame(env);
    env->SetObjectArrayElement(addresses, index++, addressOf(env, entry));
  }
  return std::make_unique<GlobalRef>(env, construct(env, "java/net/URLClassLoader", "([Ljava/net/URL;)V", addresses));
}

}  // namespace

struct JniBridge::Session {
  JNIEnv* env;
  std::unique_ptr<GlobalRef> loader;
  std::unique_ptr<JavaClass> player;
};

JniBridge::JniBridge(const std::string& library, const std::string& classPath)
    : session_(std::make_unique<Session>(Session{startMachine(library)})) {
  JNIEnv* env = session_->env;
  session_->loader = attempt(env, "the class path", [&] { return createLoader(env, classPath); });
  if (!session_->loader) throw StartError("The setting \"javaClassPath\" cannot be used");
  session_->player = openClass(playerClass);
}

JniBridge::~JniBridge() = default;

std::unique_ptr<JavaClass> JniBridge::openClass(std::string_view name) {
  JNIEnv* env = session_->env;
  return attempt(env, name, [&]() -> std::unique_ptr<JavaClass> {
    return std::make_unique<JniClass>(env, call(env, session_->loader->get(), "loadClass",
                                                "(Ljava/lang/String;)Ljava/lang/Class;", newString(env, name)));
  });
}

void JniBridge::beginFrame() {
  if (!session_->player) return;
  constexpr std::size_t textsOfAMessage = 3;
  const auto texts = valueOr<std::vector<std::string>>(session_->player->callStatic("takeMessages", {}), {});
  for (std::size_t at = 0; at + textsOfAMessage <= texts.size(); at += textsOfAMessage) {
    deliverJavaMessage(texts[at], texts[at + 1], texts[at + 2]);
  }
}

}  // namespace trevant
