/*
 * Turns a pair of GLSL sources into a linked program, adapting them to WebGL2 when built with
 * Emscripten. buildProgram compiles the vertex stage, then the fragment stage, and links them; the
 * first step to fail writes the driver's log into `error` and yields an empty program.
 */
#include "backends/render/shader_program.h"

#include <string>
#include <string_view>

namespace ovr::render {
namespace {

// The shaders are written for GL 3.3 core; WebGL2 reads the same code as GLSL ES 3.00
// once the version line says so and floats, ints and shadow samplers have a precision.
std::string forContext(const char* source) {
#ifdef __EMSCRIPTEN__
  std::string_view text(source);
  constexpr std::string_view desktop = "#version 330 core";
  // Only the version text is cut, so the source's own line break still follows the new header. The
  // old line cannot stay, since GLSL wants #version ahead of all other code.
  if (text.starts_with(desktop)) text.remove_prefix(desktop.size());
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n" +
         std::string(text);
#else
  return source;
#endif
}

GLuint compile(const GlApi& gl, GLenum stage, const char* source, std::string_view name,
               std::string& error) {
  GLuint shader = gl.CreateShader(stage);
  const std::string text = forContext(source);
  const char* code = text.c_str();
  // GL copies the source during this call, so `text` only has to live until it returns.
  gl.ShaderSource(shader, 1, &code, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // Zero-filled so that it reads as an empty string if the driver writes no log.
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
    // The vertex shader is not yet attached to a program, so nothing else would free it.
    gl.DeleteShader(vs);
    return {};
  }
  GlProgram program(gl);
  gl.AttachShader(program.id(), vs);
  gl.AttachShader(program.id(), fs);
  gl.LinkProgram(program.id());
  // A shader attached to a program is only marked for deletion here; GL frees it once the program
  // goes.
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
