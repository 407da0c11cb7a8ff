#pragma once
// A linked GLSL ES 3.00 program and its uniform locations.

#include <string>

#include "platform/render/gl.h"

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; the empty string when done, else the compiler's complaint.
  std::string build(const char* vertexSource, const char* fragmentSource);
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
