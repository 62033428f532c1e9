// A fresh folder for the running test, inside the program's own temporary
// folder and named for the test, so a file a test writes is never one that
// another test in the same program reads or writes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace ovr::test {

inline std::string freshTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';  // a parameterised test's name holds '/'
  std::string pattern = ::testing::TempDir() + name + ".XXXXXX";  // TempDir() ends in '/'
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder like " << pattern;
  return pattern;
}

}  // namespace ovr::test
