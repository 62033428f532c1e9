#include "backends/render/shader_program.h"

namespace ovr::render {
namespace {

GLuint compile(const GlApi& gl, GLenum stage, const char* source, std::string_view name,
               std::string& error) {
  GLuint shader = gl.CreateShader(stage);
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[2048] = {};
  gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = "RENDER: the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader of program '" + std::string(name) + "' does not compile: " + log;
  gl.DeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram buildProgram(const GlApi& gl, std::string_view name, const char* vertexSource,
                       const char* fragmentSource, std::string& error) {
  GLuint vs = compile(gl, GL_VERTEX_SHADER, vertexSource, name, error);
  if (vs == 0) return {};
  GLuint fs = compile(gl, GL_FRAGMENT_SHADER, fragmentSource, name, error);
  if (fs == 0) {
    gl.DeleteShader(vs);
    return {};
  }
  GlProgram program(gl);
  gl.AttachShader(program.id(), vs);
  gl.AttachShader(program.id(), fs);
  gl.LinkProgram(program.id());
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(program.id(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    gl.GetProgramInfoLog(program.id(), sizeof log, nullptr, log);
    error = "RENDER: program '" + std::string(name) + "' does not link: " + log;
    return {};
  }
  return program;
}

}  // namespace ovr::render
