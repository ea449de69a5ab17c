#include "base64.h"

#include <array>
#include <cstdint>

namespace folium {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> makeDecodeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
  return table;
}

constexpr auto kDecode = makeDecodeTable();

std::string invalidSymbol(std::string_view text, size_t offset) {
  return "Invalid symbol " + std::to_string(static_cast<unsigned char>(text[offset])) + ", offset " +
         std::to_string(offset) + ".";
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  std::string out((n + 2) / 3 * 4, '\0');
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    uint32_t v = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  if (size_t rest = n - i; rest > 0) {
    uint32_t v = uint32_t{in[i]} << 16;
    if (rest == 2) v |= uint32_t{in[i + 1]} << 8;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    *o++ = '=';
  }
  return out;
}

bool base64Decode(std::string_view text, std::string& out, std::string& error) {
  size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const size_t body = text.size() - padding;

  // Symbols first, so a stray character is reported where it is even when the
  // length is also wrong; that is the more useful message for corrupted data.
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < body; ++i) {
    if (kDecode[in[i]] == kInvalid) {
      error = invalidSymbol(text, i);
      return false;
    }
  }
  if (body % 4 == 1) {
    error = "Invalid input length";
    return false;
  }
  if (padding > 2 || text.size() % 4 != 0) {
    error = "Invalid padding";
    return false;
  }

  out.clear();
  out.resize(body / 4 * 3 + (body % 4 == 0 ? 0 : body % 4 - 1));
  char* o = out.data();
  size_t i = 0;
  for (; i + 4 <= body; i += 4) {
    uint32_t v = (uint32_t{kDecode[in[i]]} << 18) | (uint32_t{kDecode[in[i + 1]]} << 12) |
                 (uint32_t{kDecode[in[i + 2]]} << 6) | kDecode[in[i + 3]];
    *o++ = static_cast<char>(v >> 16);
    *o++ = static_cast<char>(v >> 8);
    *o++ = static_cast<char>(v);
  }
  // Unused low bits of the last symbol are ignored, as the web view's atob()
  // does, so whatever the page encodes decodes here too.
  if (size_t rest = body - i; rest > 0) {
    uint32_t v = (uint32_t{kDecode[in[i]]} << 18) | (uint32_t{kDecode[in[i + 1]]} << 12);
    if (rest == 3) v |= uint32_t{kDecode[in[i + 2]]} << 6;
    *o++ = static_cast<char>(v >> 16);
    if (rest == 3) *o++ = static_cast<char>(v >> 8);
  }
  return true;
}

}  // namespace folium
