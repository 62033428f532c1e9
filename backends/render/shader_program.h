// Compiles and links a vertex + fragment program; failures carry the driver's log.
#pragma once

#include <string>
#include <string_view>

#include "backends/render/gl_objects.h"

namespace ovr::render {

// `name` says which program failed. Returns an empty program and fills `error` on failure.
GlProgram buildProgram(const GlApi& gl, std::string_view name, const char* vertexSource,
                       const char* fragmentSource, std::string& error);

}  // namespace ovr::render
