# The browser build compiles no tests; the backends' test targets only need the names.
foreach(t gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${t})
    add_library(GTest::${t} INTERFACE IMPORTED)
  endif()
endforeach()
set(GTest_FOUND TRUE)
