#pragma once

#include <string>
#include <string_view>

namespace folium {

// Standard alphabet, "=" padding always written.
std::string base64Encode(std::string_view bytes);

// Padding is required. On failure returns false and sets `error` to a text
// naming the offending symbol and its offset, or the bad length or padding.
bool base64Decode(std::string_view text, std::string& out, std::string& error);

}  // namespace folium
