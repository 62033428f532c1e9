// The few OpenGL 3.3 functions the renderer uses (all of them also in OpenGL ES 3.0), loaded through the context's own
// address lookup. Nothing is linked against libGL, so one process can hold an OSMesa
// context and an SDL/GLX context without their dispatch tables clashing.
#pragma once

#include <GL/glcorearb.h>

#include <string>

namespace ovr::render {

// Returns the address of a GL entry point by name, or null.
using GlProcLookup = void* (*)(const char* name);

#define OVR_RENDER_GL_FUNCTIONS(X)                                 \
  X(PFNGLGETSTRINGPROC, GetString, "glGetString")                  \
  X(PFNGLGETERRORPROC, GetError, "glGetError")                     \
  X(PFNGLGETINTEGERVPROC, GetIntegerv, "glGetIntegerv")            \
  X(PFNGLVIEWPORTPROC, Viewport, "glViewport")                     \
  X(PFNGLCLEARCOLORPROC, ClearColor, "glClearColor")               \
  X(PFNGLCLEARPROC, Clear, "glClear")                              \
  X(PFNGLENABLEPROC, Enable, "glEnable")                           \
  X(PFNGLDISABLEPROC, Disable, "glDisable")                        \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, "glBlendFuncSeparate") \
  X(PFNGLDEPTHFUNCPROC, DepthFunc, "glDepthFunc")                  \
  X(PFNGLDEPTHMASKPROC, DepthMask, "glDepthMask")                  \
  X(PFNGLCULLFACEPROC, CullFace, "glCullFace")                     \
  X(PFNGLFRONTFACEPROC, FrontFace, "glFrontFace")                  \
  X(PFNGLREADPIXELSPROC, ReadPixels, "glReadPixels")               \
  X(PFNGLPIXELSTOREIPROC, PixelStorei, "glPixelStorei")            \
  X(PFNGLFINISHPROC, Finish, "glFinish")                           \
  X(PFNGLCREATESHADERPROC, CreateShader, "glCreateShader")         \
  X(PFNGLSHADERSOURCEPROC, ShaderSource, "glShaderSource")         \
  X(PFNGLCOMPILESHADERPROC, CompileShader, "glCompileShader")      \
  X(PFNGLGETSHADERIVPROC, GetShaderiv, "glGetShaderiv")            \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, "glGetShaderInfoLog") \
  X(PFNGLDELETESHADERPROC, DeleteShader, "glDeleteShader")         \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram, "glCreateProgram")      \
  X(PFNGLATTACHSHADERPROC, AttachShader, "glAttachShader")         \
  X(PFNGLLINKPROGRAMPROC, LinkProgram, "glLinkProgram")            \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv, "glGetProgramiv")         \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, "glGetProgramInfoLog") \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram, "glDeleteProgram")      \
  X(PFNGLUSEPROGRAMPROC, UseProgram, "glUseProgram")               \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, "glGetUniformLocation") \
  X(PFNGLUNIFORM1IPROC, Uniform1i, "glUniform1i")                  \
  X(PFNGLUNIFORM1FPROC, Uniform1f, "glUniform1f")                  \
  X(PFNGLUNIFORM2FPROC, Uniform2f, "glUniform2f")                  \
  X(PFNGLUNIFORM3FPROC, Uniform3f, "glUniform3f")                  \
  X(PFNGLUNIFORM4FPROC, Uniform4f, "glUniform4f")                  \
  X(PFNGLUNIFORM1FVPROC, Uniform1fv, "glUniform1fv")               \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv, "glUniform3fv")               \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, "glUniformMatrix4fv") \
  X(PFNGLGENBUFFERSPROC, GenBuffers, "glGenBuffers")               \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, "glDeleteBuffers")      \
  X(PFNGLBINDBUFFERPROC, BindBuffer, "glBindBuffer")               \
  X(PFNGLBUFFERDATAPROC, BufferData, "glBufferData")               \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData, "glBufferSubData")      \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, "glGenVertexArrays") \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, "glDeleteVertexArrays") \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, "glBindVertexArray") \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, "glEnableVertexAttribArray") \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray, "glDisableVertexAttribArray") \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, "glVertexAttribPointer") \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, "glVertexAttribDivisor") \
  X(PFNGLVERTEXATTRIB4FVPROC, VertexAttrib4fv, "glVertexAttrib4fv") \
  X(PFNGLDRAWELEMENTSPROC, DrawElements, "glDrawElements")         \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, "glDrawElementsInstanced") \
  X(PFNGLDRAWARRAYSPROC, DrawArrays, "glDrawArrays")               \
  X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced, "glDrawArraysInstanced") \
  X(PFNGLGENTEXTURESPROC, GenTextures, "glGenTextures")            \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures, "glDeleteTextures")   \
  X(PFNGLBINDTEXTUREPROC, BindTexture, "glBindTexture")            \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture, "glActiveTexture")      \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D, "glTexImage2D")               \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri, "glTexParameteri")      \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, "glGenerateMipmap")  \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, "glGenFramebuffers") \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, "glDeleteFramebuffers") \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, "glBindFramebuffer") \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, "glFramebufferTexture2D") \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, "glCheckFramebufferStatus") \
  X(PFNGLDRAWBUFFERSPROC, DrawBuffers, "glDrawBuffers")            \
  X(PFNGLREADBUFFERPROC, ReadBuffer, "glReadBuffer")               \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, "glPolygonOffset")      \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, "glGenRenderbuffers") \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, "glDeleteRenderbuffers") \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, "glBindRenderbuffer") \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, "glRenderbufferStorage") \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, "glFramebufferRenderbuffer") \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, "glBlitFramebuffer")

// A table of entry points for one context, with no global state, so two contexts can each have
// their own. Calls read like GL without the prefix: gl.Clear(mask) goes through the pointer found
// for glClear. Nothing may be called until load() has returned true, since an entry not yet filled
// is a null pointer. The GL object owners keep a pointer to this table and use it in their
// destructors, so it must outlive them and stay at the same address.
struct GlApi {
// Turns a row into a member: the glClear row becomes `PFNGLCLEARPROC Clear = nullptr;`. The symbol
// string is unused here but has to be accepted, because the list passes three arguments to
// whichever macro it is given.
#define OVR_RENDER_DECLARE(type, name, symbol) type name = nullptr;
  // Declares one pointer per row, in list order. The null initialisers make an unloaded table
  // recognisable, and the helper macro is undefined straight afterwards so it does not leak into
  // files that include this header.
  OVR_RENDER_GL_FUNCTIONS(OVR_RENDER_DECLARE)
#undef OVR_RENDER_DECLARE

  // Fills every entry; on failure returns false and names the first missing function.
  bool load(GlProcLookup lookup, std::string& error);
};

}  // namespace ovr::render
