#include "external_address.h"

namespace folium {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isExternalAddress(std::string_view address) {
  // Control characters have no place in an address and some openers split
  // their command line on them.
  for (unsigned char c : address) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  // A web address needs its "//": "http:name" would be left to the opener to guess.
  for (std::string_view scheme : {"http://", "https://", "mailto:", "tel:"}) {
    if (startsWithIgnoringCase(address, scheme) && address.size() > scheme.size()) return true;
  }
  return false;
}

}  // namespace folium
