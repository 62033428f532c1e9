// Two states' UI compared element by element: the same controls, texts and images
// (by kind and path), each in the same rectangle within half a pixel.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace ovr::test {

inline std::map<std::string, nlohmann::json> uiRectsOf(const nlohmann::json& state) {
  std::map<std::string, nlohmann::json> out;
  for (const nlohmann::json& e : state["ui"])
    out[e["kind"].get<std::string>() + " " + e["path"].get<std::string>()] = e["rect"];
  return out;
}

// `changed` is the state after the change of shape; `started` that of a start at the shape.
inline void expectSameLayout(const nlohmann::json& changed, const nlohmann::json& started, size_t atLeast) {
  const auto a = uiRectsOf(changed), b = uiRectsOf(started);
  EXPECT_GE(b.size(), atLeast) << "too few drawn elements to compare";
  for (const auto& [what, rect] : b) {
    auto it = a.find(what);
    if (it == a.end()) {
      ADD_FAILURE() << what << " is drawn in a start at the shape but not after the change";
      continue;
    }
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(it->second[i].get<float>(), rect[i].get<float>(), 0.5f) << what;
  }
  for (const auto& [what, rect] : a)
    if (!b.count(what)) ADD_FAILURE() << what << " is drawn after the change but not in a start at the shape";
}

}  // namespace ovr::test
