#include "base64.h"

#include <array>
#include <cstdint>
#include <cstring>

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

// Two output symbols per lookup: 12 bits of input at a time.
constexpr std::array<uint16_t, 4096> makePairTable() {
  std::array<uint16_t, 4096> table{};
  for (uint32_t i = 0; i < 4096; ++i) {
    table[i] = static_cast<uint16_t>(static_cast<uint8_t>(kAlphabet[i >> 6]) |
                                     (static_cast<uint8_t>(kAlphabet[i & 63]) << 8));
  }
  return table;
}

constexpr auto kPairs = makePairTable();

}  // namespace

std::string base64Encode(std::string_view bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  std::string out((n + 2) / 3 * 4, '\0');
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    uint32_t v = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
    const uint16_t hi = kPairs[v >> 12], lo = kPairs[v & 4095];
    std::memcpy(o, &hi, 2);  // little-endian: first symbol in the low byte
    std::memcpy(o + 2, &lo, 2);
    o += 4;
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
  const size_t rest = body % 4;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());

  // Decoding runs before the length and padding checks, so a stray character
  // is reported where it is even when the length is also wrong: the more
  // useful message for corrupted data. The loop only notices that some symbol
  // is bad (kInvalid has the high bit set); the scan afterwards says which.
  auto invalidSymbol = [&] {
    size_t at = 0;
    while (kDecode[in[at]] != kInvalid) ++at;
    out.clear();
    error = "Invalid symbol " + std::to_string(in[at]) + ", offset " + std::to_string(at) + ".";
    return false;
  };

  out.resize(body / 4 * 3 + (rest > 1 ? rest - 1 : 0));
  char* o = out.data();
  size_t i = 0;
  for (; i + 4 <= body; i += 4) {
    const uint32_t a = kDecode[in[i]], b = kDecode[in[i + 1]], c = kDecode[in[i + 2]], d = kDecode[in[i + 3]];
    if ((a | b | c | d) & 0x80) return invalidSymbol();
    const uint32_t v = (a << 18) | (b << 12) | (c << 6) | d;
    o[0] = static_cast<char>(v >> 16);
    o[1] = static_cast<char>(v >> 8);
    o[2] = static_cast<char>(v);
    o += 3;
  }
  uint32_t tail = 0;
  for (size_t k = 0; k < rest; ++k) tail |= kDecode[in[i + k]];
  if (tail & 0x80) return invalidSymbol();

  if (rest == 1) {
    out.clear();
    error = "Invalid input length";
    return false;
  }
  if (padding > 2 || text.size() % 4 != 0) {
    out.clear();
    error = "Invalid padding";
    return false;
  }
  // Unused low bits of the last symbol are ignored, as the web view's atob()
  // does, so whatever the page encodes decodes here too.
  if (rest > 0) {
    uint32_t v = (uint32_t{kDecode[in[i]]} << 18) | (uint32_t{kDecode[in[i + 1]]} << 12);
    if (rest == 3) v |= uint32_t{kDecode[in[i + 2]]} << 6;
    *o++ = static_cast<char>(v >> 16);
    if (rest == 3) *o++ = static_cast<char>(v >> 8);
  }
  return true;
}

}  // namespace folium
