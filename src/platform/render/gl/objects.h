#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/core/math.h"

/// Owners of OpenGL objects, private to the platform. All need a current context, also to be
/// destroyed.
namespace paws::gl {

/// Owns one name made by a `glGen...` function.
template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &_id); }
  Object(Object&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
  }
  ~Object() { Delete(1, &_id); }

  GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds `buffer` to `target` and replaces its contents with those of a contiguous container.
template <typename Container>
void Upload(const Buffer& buffer, GLenum target, const Container& data, GLenum usage) {
  const auto bytes = std::as_bytes(std::span(data));
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// Feeds an attribute from the bound array buffer. Integer types are normalised to 0..1 or -1..1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// A linked pair of shaders.
class Program {
 public:
  /// The sources come without their `#version` and `precision` lines. Throws with the compiler's
  /// log.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const;

  /// Set a uniform of the program in use.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, const Vec2& value) const;
  void Set(const char* name, const Vec3& value) const;
  void Set(const char* name, const Vec4& value) const;
  void Set(const char* name, const Mat4& value) const;
  GLint Location(const char* name) const;

 private:
  GLuint _id = 0;
};

}  // namespace paws::gl
