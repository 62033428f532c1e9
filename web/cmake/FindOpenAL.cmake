# Emscripten's OpenAL is a JavaScript library over Web Audio, linked by -lopenal.
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")
endif()
set(OpenAL_FOUND TRUE)
