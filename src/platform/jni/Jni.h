#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// The few JNI idioms that the bridge is made of. Main thread only.
namespace trevant::jni {

struct Referent;
/// A reference to a Java object; null is Java's null. A local one ends with its `LocalFrame`.
using Ref = Referent*;
using Refs = std::initializer_list<Ref>;

/// A Java exception, already cleared on the Java side.
struct Failure {
  std::string description;
};

/// This thread's access to the process's one Java machine; cheap to copy. What runs Java code throws `Failure`.
class Machine {
 public:
  /// Starts the machine from `library` when there is none yet. Throws `StartError`.
  explicit Machine(const std::string& library);

  /// Calls a method that returns an object.
  Ref call(Ref target, const char* name, const char* signature, Refs arguments = {}) const;
  /// These two call a method without parameters.
  int callInt(Ref target, const char* name) const;
  bool callBoolean(Ref target, const char* name) const;

  /// A class of the runtime itself, such as "java/io/File".
  Ref findClass(const char* name) const;
  Ref classOf(Ref object) const;
  bool isA(Ref object, const char* className) const;
  Ref construct(Ref type, const char* signature, Refs arguments = {}) const;
  Ref boxed(bool value) const;
  Ref boxed(int value) const;

  Ref newArray(const char* elementClass, std::size_t size) const;
  int lengthOf(Ref array) const;
  Ref element(Ref array, int index) const;
  void setElement(Ref array, int index, Ref value) const;

  /// Real UTF-8 both ways, which JNI's own string functions do not speak.
  Ref newString(std::string_view text) const;
  std::string textOf(Ref string) const;

 private:
  friend class LocalFrame;
  friend class GlobalRef;
  struct Environment;

  void check() const;
  template <class Result>
  Result checked(Result result) const {
    check();
    return result;
  }
  Ref charsetName() const;

  Environment* env_;
};

/// Releases the local references made during its life.
class LocalFrame {
 public:
  explicit LocalFrame(Machine java);
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame();

 private:
  Machine java_;
};

/// Keeps an object beyond its frame.
class GlobalRef {
 public:
  GlobalRef(Machine java, Ref local);
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  ~GlobalRef();

  Ref get() const { return object_; }

 private:
  Machine java_;
  Ref object_;
};

}  // namespace trevant::jni
