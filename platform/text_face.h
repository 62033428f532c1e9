// The faces a text is drawn in: the labels' plain face, or the titles' display face.
#pragma once

#include <optional>
#include <string_view>

namespace ovr {

enum class TextFace { Ui, Display };

// The face a stored name stands for: "ui" or "display"; none for any other name.
inline std::optional<TextFace> textFaceNamed(std::string_view name) {
  if (name == "ui") return TextFace::Ui;
  if (name == "display") return TextFace::Display;
  return std::nullopt;
}

}  // namespace ovr
