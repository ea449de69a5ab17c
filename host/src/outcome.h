#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace folium {

using Json = nlohmann::json;

// What a host command answers: one JSON value, or one plain error text.
struct Outcome {
  bool ok = true;
  Json value;
  std::string error;

  static Outcome success(Json v = nullptr) { return Outcome{true, std::move(v), {}}; }
  static Outcome failure(std::string text) { return Outcome{false, nullptr, std::move(text)}; }
};

}  // namespace folium
