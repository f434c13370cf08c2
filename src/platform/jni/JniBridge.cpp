/*
 * Lets the game load Java classes, create objects and call methods by name alone. The bridge's
 * constructor starts the machine, builds a class loader over the class path and opens the player
 * class through it, in that order. A call on a `JniClass` or `JniObject` runs inside `attempt` and
 * goes to `invoke`, which finds the method, boxes the arguments with `ToJava`, calls it and
 * converts the result with `fromJava`. Objects and classes that outlive a call are held by a
 * `GlobalRef`. `beginFrame` fetches waiting messages from the player class.
 */
#include "platform/jni/JniBridge.h"

#include <ranges>
#include <utility>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "platform/jni/Jni.h"

/// Members are reached by reflection, so that a call needs no signature and Java does the unboxing.
namespace trevant {
namespace {

using namespace jni;

JavaValue invoke(Machine java, Ref type, Ref target, std::string_view name, const JavaArguments& arguments);

/// Runs `work` with local references of its own; a Java exception becomes a warning and an empty result.
template <class Work>
auto attempt(Machine java, std::string_view what, Work work) -> decltype(work()) {
  // The frame closes after the result is built, so `work` must return C++ values or something that
  // owns a `GlobalRef`; a bare local `Ref` would be dead on arrival.
  const LocalFrame frame(java);
  try {
    return work();
  } catch (const Failure& failure) {
    logWarning("Java failed at {}: {}", what, failure.description);
    return {};
  }
}

/// A Java array of what `convert` makes of each item.
template <class Items, class Convert>
Ref arrayOf(Machine java, const char* elementClass, const Items& items, Convert convert) {
  Ref array = java.newArray(elementClass, items.size());
  for (int index = 0; const auto& item : items) {
    // Frees what `convert` made for this item, so a long list does not pile up references; the
    // array, made outside this frame, keeps the item alive.
    const LocalFrame frame(java);
    java.setElement(array, index++, convert(item));
  }
  return array;
}

class JniObject final : public JavaObject {
 public:
  JniObject(Machine java, Ref local) : java_(java), object_(java, local) {}

  Ref get() const { return object_.get(); }
  JavaValue call(std::string_view method, const JavaArguments& arguments) override {
    return attempt(java_, method, [&] { return invoke(java_, java_.classOf(get()), get(), method, arguments); });
  }

 private:
  Machine java_;
  GlobalRef object_;
};

struct ToJava {
  Machine java;

  Ref operator()(std::monostate /*null*/) const { return nullptr; }
  Ref operator()(bool value) const { return java.boxed(value); }
  Ref operator()(int value) const { return java.boxed(value); }
  Ref operator()(const std::string& text) const { return java.newString(text); }
  Ref operator()(const std::vector<std::string>& texts) const {
    return arrayOf(java, "java/lang/String", texts, *this);
  }
  Ref operator()(const JavaObjectPtr& object) const {
    // A null pointer, or an object that is no `JniObject`, reaches Java as null.
    const auto* real = dynamic_cast<const JniObject*>(object.get());
    return real != nullptr ? real->get() : nullptr;
  }
};

std::vector<std::string> textsOf(Machine java, Ref array) {
  std::vector<std::string> texts;
  for (int index = 0; index < java.lengthOf(array); ++index) {
    const LocalFrame frame(java);
    texts.push_back(java.textOf(java.element(array, index)));
  }
  return texts;
}

JavaValue fromJava(Machine java, Ref value) {
  // Must come first, since JNI counts null as an instance of any class. The result of a void
  // method ends here too.
  if (value == nullptr) return {};
  if (java.isA(value, "java/lang/Boolean")) return java.callBoolean(value, "booleanValue");
  if (java.isA(value, "java/lang/Integer")) return java.callInt(value, "intValue");
  if (java.isA(value, "java/lang/String")) return java.textOf(value);
  if (java.isA(value, "[Ljava/lang/String;")) return textsOf(java, value);
  // Other types stay Java objects: a method returning the long 5 gives a `JniObject` around a
  // Long, not a number.
  return std::make_shared<JniObject>(java, value);
}

/// The public method of that name that takes so many arguments.
Ref findMethod(Machine java, Ref type, std::string_view name, std::size_t count) {
  Ref methods = java.call(type, "getMethods", "()[Ljava/lang/reflect/Method;");
  const auto matches = [&](int index) {
    const LocalFrame frame(java);
    Ref method = java.element(methods, index);
    return std::cmp_equal(java.callInt(method, "getParameterCount"), count) &&
           java.textOf(java.call(method, "getName", "()Ljava/lang/String;")) == name;
  };
  // The first match wins and argument types play no part, so of two overloads with equally many
  // parameters the one that Java lists first is called.
  for (int index = 0; index < java.lengthOf(methods); ++index) {
    // Fetched afresh, because the reference that `matches` held ended with its own frame.
    if (matches(index)) return java.element(methods, index);
  }
  throw Failure{"there is no such method"};
}

// For a static method `target` is null. The arguments 7 and "a" become an Object array of an
// Integer and a String, and Java unboxes the Integer if the parameter is an int.
JavaValue invoke(Machine java, Ref type, Ref target, std::string_view name, const JavaArguments& arguments) {
  Ref method = findMethod(java, type, name, arguments.size());
  Ref boxed = arrayOf(java, "java/lang/Object", arguments,
                      [&](const JavaValue& argument) { return std::visit(ToJava{java}, argument); });
  return fromJava(
      java, java.call(method, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", {target, boxed}));
}

class JniClass final : public JavaClass {
 public:
  JniClass(Machine java, Ref local) : java_(java), type_(java, local) {}

  JavaObjectPtr construct() override {
    return attempt(java_, "a constructor", [&]() -> JavaObjectPtr {
      return std::make_shared<JniObject>(java_, java_.construct(type_.get(), "()V"));
    });
  }
  JavaValue callStatic(std::string_view method, const JavaArguments& arguments) override {
    return attempt(java_, method, [&] { return invoke(java_, type_.get(), nullptr, method, arguments); });
  }
  JavaValue staticField(std::string_view name) override {
    return attempt(java_, name, [&] {
      Ref field =
          java_.call(type_.get(), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", {java_.newString(name)});
      return fromJava(java_, java_.call(field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", {Ref{}}));
    });
  }

 private:
  Machine java_;
  GlobalRef type_;
};

// `toURI` ends the address of an existing folder with '/', by which URLClassLoader tells folders
// from archives.
Ref addressOf(Machine java, std::string_view path) {
  Ref file = java.construct(java.findClass("java/io/File"), "(Ljava/lang/String;)V", {java.newString(path)});
  return java.call(java.call(file, "toURI", "()Ljava/net/URI;"), "toURL", "()Ljava/net/URL;");
}

/// Each launch has a class loader of its own, so that Java's statics start afresh too.
std::unique_ptr<GlobalRef> createLoader(Machine java, const std::string& classPath) {
  std::vector<std::string> entries;
  for (const auto entry : std::views::split(classPath, ':')) entries.emplace_back(entry.begin(), entry.end());
  // An empty entry would stand for the working folder.
  std::erase(entries, "");
  Ref addresses = arrayOf(java, "java/net/URL", entries, [&](const auto& entry) { return addressOf(java, entry); });
  return std::make_unique<GlobalRef>(
      java, java.construct(java.findClass("java/net/URLClassLoader"), "([Ljava/net/URL;)V", {addresses}));
}

}  // namespace

// The loader has to be set before `openClass` is used, which reads it unchecked.
struct JniBridge::Session {
  Machine java;
  std::unique_ptr<GlobalRef> loader;
  std::unique_ptr<JavaClass> player;
};

JniBridge::JniBridge(const std::string& library, const std::string& classPath)
    : session_(std::make_unique<Session>(Session{Machine(library)})) {
  const Machine java = session_->java;
  session_->loader = attempt(java, "the class path", [&] { return createLoader(java, classPath); });
  // `attempt` gives null after a Java exception; without a loader no class could be opened, so the
  // start ends here. A missing player class is milder: `player` stays null and `beginFrame` does
  // nothing.
  if (!session_->loader) throw StartError("The setting \"javaClassPath\" cannot be used");
  session_->player = openClass(playerClass);
}

JniBridge::~JniBridge() = default;

// `loadClass` wants dotted names, such as "java.io.File", unlike `findClass` with its slashes.
std::unique_ptr<JavaClass> JniBridge::openClass(std::string_view name) {
  const Machine java = session_->java;
  return attempt(java, name, [&]() -> std::unique_ptr<JavaClass> {
    Ref loader = session_->loader->get();
    return std::make_unique<JniClass>(
        java, java.call(loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", {java.newString(name)}));
  });
}

void JniBridge::beginFrame() {
  if (!session_->player) return;
  constexpr std::size_t textsOfAMessage = 3;
  const auto texts = valueOr<std::vector<std::string>>(session_->player->callStatic("takeMessages", {}), {});
  // Messages lie flat in groups of three: 7 texts give the messages at 0 and 3, and the odd one at
  // 6 is left out since 6 + 3 > 7.
  for (std::size_t at = 0; at + textsOfAMessage <= texts.size(); at += textsOfAMessage) {
    deliverJavaMessage(texts[at], texts[at + 1], texts[at + 2]);
  }
}

}  // namespace trevant
