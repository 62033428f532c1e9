# The header-only JSON library of the native build, seen through the web prefix
# (which links its headers alone, so no other native header is on the path).
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${OVERRUN_WEB_PREFIX}/include")
endif()
set(nlohmann_json_FOUND TRUE)
