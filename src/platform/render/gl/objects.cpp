/*
 * Compiles and links shader pairs, sets their uniforms and describes vertex attributes. Building a
 * program goes through Attach for each stage and then links; a failure to compile or link deletes
 * the program and throws with the driver's log. The uniform setters write to whichever program is
 * in use, so Use has to come first.
 */
#include "platform/render/gl/objects.h"

#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace paws::gl {
namespace {

// The version must be the very first line, and fragment shaders have no default precision for
// floats.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = std::string(kPreamble).append(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it goes with the program

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // The constructor that called this will not finish, so its destructor never runs; the program
  // has to go here, and the shaders attached to it go too.
  glDeleteProgram(program);
  throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // With an array buffer bound, the last argument is a byte offset into it, not an address.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _id(glCreateProgram()) {
  Attach(_id, GL_VERTEX_SHADER, vertexSource);
  Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);

  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  InfoLog log{};
  glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
  glDeleteProgram(_id);
  throw std::runtime_error(std::string("a pair of shaders does not link: ") + log.data());
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Use() const { glUseProgram(_id); }

// Gives -1 for a name the linked program does not use, and setting a uniform at -1 does nothing.
GLint Program::Location(const char* name) const { return glGetUniformLocation(_id, name); }

void Program::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(const char* name, const Vec2& value) const {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Vec3& value) const {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const Vec4& value) const {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

// glm stores matrices by column, as OpenGL expects, so nothing is transposed.
void Program::Set(const char* name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace paws::gl
