#pragma once
// A linked GLSL ES 3.00 program and its uniform locations, read once at link time.

#include <string>
#include <utility>
#include <vector>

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
  GLint uniform(const char* name) const;  // -1 when the program has no such uniform

 private:
  void readUniforms();

  GLuint id_ = 0;
  std::vector<std::pair<std::string, GLint>> uniforms_;
};

}  // namespace engine
