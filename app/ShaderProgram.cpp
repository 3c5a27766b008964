/*
 * Turns two GLSL sources into one linked GL program. The constructor compiles the vertex stage,
 * then the fragment stage, then links them, and at the first failure deletes the GL objects it has
 * made and throws with the driver's log. Once built, the object holds just the program's id, which
 * use() binds and location() queries.
 */
#include "app/ShaderProgram.h"

#include <algorithm>
#include <stdexcept>

#include <epoxy/gl.h>

namespace app {
namespace {

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one byte, so there is a buffer even when the driver reports a length of 0. Returning
  // through c_str() cuts the text at GL's terminating NUL.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log.c_str();
}

GLuint compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::string log = shaderLog(shader);
    glDeleteShader(shader);
    throw std::runtime_error("the " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const char* vertex, const char* fragment) {
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertex);
  GLuint fs = 0;
  // A destructor does not run for an object whose constructor throws, so the vertex shader has to
  // be freed here.
  try {
    fs = compile(name, GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL keeps an attached shader until its program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program_, length, nullptr, log.data());
    glDeleteProgram(program_);
    throw std::runtime_error("the " + name + " shader program does not link: " + std::string(log.c_str()));
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::location(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace app
