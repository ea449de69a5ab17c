#pragma once

#include <string_view>

namespace folium {

// Addresses the app hands to the desktop's browser or mail program, whether
// the page asks (open_external) or the student clicks a link: web pages,
// mail and phone numbers only, never a file or a program.
bool isExternalAddress(std::string_view address);

}  // namespace folium
