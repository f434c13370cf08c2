#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevant {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

/// An argument or a result. Nothing stands for null, for `void`, and for the result of a call that failed.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, JavaObjectPtr>;
using JavaArguments = std::vector<JavaValue>;

/// The value when it is a `T`, else `fallback`.
template <class T>
T valueOr(const JavaValue& value, T fallback) {
  const T* found = std::get_if<T>(&value);
  return found != nullptr ? *found : fallback;
}

/// Nothing here throws: a missing member or a Java exception is a warning line and an empty result.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual JavaValue call(std::string_view method, const JavaArguments& arguments) = 0;
};

/// An open class; destroying it releases it.
class JavaClass {
 public:
  virtual ~JavaClass() = default;
  /// With the constructor that takes no arguments.
  virtual JavaObjectPtr construct() = 0;
  virtual JavaValue callStatic(std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue staticField(std::string_view name) = 0;
};

/// The way to the Java classes of the Android runtime. Java answers by messages to a scene object, each with one
/// `std::string`, at the beginning of a later frame.
class JavaBridge {
 public:
  /// The engine's own Java class, and its static field that holds the activity.
  static constexpr std::string_view playerClass = "com.trevant.Player";
  static constexpr std::string_view activityField = "currentActivity";

  virtual ~JavaBridge() = default;
  /// Null, with a warning, when there is no such class.
  virtual std::unique_ptr<JavaClass> openClass(std::string_view name) = 0;

  JavaObjectPtr currentActivity();
};

JavaBridge& javaBridge();

/// Hands a message from Java to the scene object of that name, when there is one.
void deliverJavaMessage(std::string_view object, std::string_view method, const std::string& text);

}  // namespace trevant
