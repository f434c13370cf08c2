#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace trevant {

/// The packaged shaders "`name`.vert" and "`name`.frag", linked.
class Program {
 public:
  /// `defines` is put before both. Throws `StartError`.
  Program(std::string_view name, const std::string& defines);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void use() const;
  /// For the program in use. Uniforms are named by literals; one that the shaders lack is ignored.
  void set(std::string_view uniform, float value);
  void set(std::string_view uniform, Vec2 value);
  void set(std::string_view uniform, Vec3 value);
  void set(std::string_view uniform, Vec4 value);
  void set(std::string_view uniform, const Mat4& value);
  void set(std::string_view uniform, const Vec4* values, std::size_t count);

 private:
  int locate(std::string_view uniform);

  unsigned name_;
  std::map<std::string_view, int> locations_;
};

}  // namespace trevant
