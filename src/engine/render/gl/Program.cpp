/*
 * Builds GL programs from packaged shader text and sends them their uniforms. The constructor
 * reads, compiles and links both stages, and a stage that does not compile shows up as a failed
 * link. The setters write to whichever program is in use, so use() has to come before them.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/Application.h"
#include "engine/io/Files.h"

namespace trevant {
namespace {

std::string shaderText(const std::string& file) {
  std::optional<std::string> text = assets().read("shaders/" + file);
  if (!text) throw StartError("The shader " + file + " is missing from " + assets().root().string());
  return *text;
}

void attach(GLuint program, GLenum stage, const std::string& text) {
  // GLSL wants the version before everything else, so it goes ahead of the defines.
  const std::string source = "#version 300 es\n" + text;
  const char* start = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader; it lives on while the program has it attached.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view name, const std::string& defines) : name_(glCreateProgram()) {
  const std::string stem(name);
  attach(name_, GL_VERTEX_SHADER, defines + shaderText("air.glsl") + shaderText(stem + ".vert"));
  attach(name_, GL_FRAGMENT_SHADER, defines + shaderText(stem + ".frag"));
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;

  // A longer log is cut to 255 characters and still ends in a null.
  std::array<char, 256> reason{};
  glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
  throw StartError("The graphics driver refuses the shader " + stem + ": " + reason.data());
}

Program::~Program() { glDeleteProgram(name_); }

void Program::use() const { glUseProgram(name_); }

int Program::locate(std::string_view uniform) {
  // The map keeps views, not copies, so the names must outlive the program. A uniform that was not
  // found stays at -1, which GL ignores, and is not asked for again.
  const auto [entry, added] = locations_.try_emplace(uniform, -1);
  if (added) entry->second = glGetUniformLocation(name_, std::string(uniform).c_str());
  return entry->second;
}

void Program::set(std::string_view uniform, float value) { glUniform1f(locate(uniform), value); }
void Program::set(std::string_view uniform, Vec2 value) { glUniform2fv(locate(uniform), 1, &value.x); }
void Program::set(std::string_view uniform, Vec3 value) { glUniform3fv(locate(uniform), 1, &value.x); }
void Program::set(std::string_view uniform, Vec4 value) { set(uniform, &value, 1); }

void Program::set(std::string_view uniform, const Mat4& value) {
  // The matrix is 16 floats in a row, column by column as GL expects, so nothing is transposed.
  glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, const Vec4* values, std::size_t count) {
  glUniform4fv(locate(uniform), static_cast<GLsizei>(count), &values->x);
}

}  // namespace trevant
