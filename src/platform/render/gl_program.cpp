/*
 * Builds a GL program from two sources and caches its uniform locations, so that later lookups by
 * name need no call into GL. The first error text stops the steps that follow, and `readUniforms`
 * runs only after a successful link.
 */
#include "platform/render/gl_program.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing zero. With no log it is 0, and the one zero byte kept here
  // still makes a valid empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // Both stages share `error`: when both fail, the fragment shader's log replaces the vertex
  // shader's.
  if (!ok) error = infoLog(shader, false);
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

std::string GlProgram::build(const char* vertexSource, const char* fragmentSource) {
  std::string error;
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (error.empty()) {
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) error = infoLog(id_, true);
  }
  if (error.empty()) readUniforms();
  // Reached on failure as well. A shader still attached is only marked here; GL frees it together
  // with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  return error;
}

GLint GlProgram::uniform(const char* name) const {
  for (const auto& [known, location] : uniforms_)
    if (std::strcmp(known.c_str(), name) == 0) return location;
  // GL silently ignores a glUniform call at location -1, so setting a uniform the program lacks
  // does nothing.
  return -1;
}

// Every active uniform by name; an array answers to its bare name as well.
void GlProgram::readUniforms() {
  uniforms_.clear();  // a program built again (a restored context) has its own
  GLint count = 0, longest = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(id_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
  std::vector<char> name(static_cast<std::size_t>(std::max(longest, 1)) + 1, '\0');
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type,
                       name.data());
    std::string text(name.data(), static_cast<std::size_t>(length));
    const GLint location = glGetUniformLocation(id_, text.c_str());
    // An array reported as "uList[0]" is stored as "uList" and "uList[0]" with one location. The
    // short name is taken first because the next line moves the text away.
    if (text.size() > 3 && text.ends_with("[0]")) uniforms_.emplace_back(text.substr(0, text.size() - 3), location);
    uniforms_.emplace_back(std::move(text), location);
  }
}

}  // namespace engine
