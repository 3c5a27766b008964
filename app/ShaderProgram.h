#pragma once
// A linked GLSL program from a vertex and a fragment shader. Needs a current GL context.

#include <string>

namespace app {

/// A GL program object; throws std::runtime_error with the driver's log when a shader does not
/// compile or the program does not link.
class ShaderProgram {
 public:
  /// Compiles and links `vertex` and `fragment` source; `name` labels the error message.
  ShaderProgram(const std::string& name, const char* vertex, const char* fragment);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Makes it the current program.
  void use() const;
  /// The location of uniform `name`; -1 when the program has none of that name (or the
  /// compiler dropped it as unused), which GL ignores on set.
  int location(const char* name) const;

 private:
  unsigned program_ = 0;
};

}  // namespace app
