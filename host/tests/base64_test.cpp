/*
 * Checks base64Encode against known pairs, and base64Decode against those pairs in reverse, round
 * trips and malformed input; base64Decode reports success as a bool, writing the bytes to its out
 * string and a message to its error string.
 */
#include "base64.h"

#include <gtest/gtest.h>

namespace folium {
namespace {

TEST(Base64, KnownVectorsBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},  // both alphabet ends and a NUL byte
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(base64Encode(plain), encoded);
    std::string out, error;
    ASSERT_TRUE(base64Decode(encoded, out, error)) << encoded << ": " << error;
    EXPECT_EQ(out, plain);
  }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
  std::string bytes;
  // Since 7 is odd, i * 7 + 3 cycles through all 256 byte values over any 256 consecutive i, so
  // 770 bytes cover each value at least three times.
  for (int i = 0; i < 256 * 3 + 2; ++i) bytes.push_back(static_cast<char>(i * 7 + 3));
  // Lengths 770, 769 and 768 leave remainders 2, 1 and 0 when divided by 3, so every kind of final
  // group is encoded and decoded.
  for (size_t cut : {bytes.size(), bytes.size() - 1, bytes.size() - 2}) {
    std::string plain = bytes.substr(0, cut), out, error;
    ASSERT_TRUE(base64Decode(base64Encode(plain), out, error)) << error;
    EXPECT_EQ(out, plain);
  }
}

// The symbol is the unsigned byte value and the offset is zero-based: '!' at index 4 reads as 33.
// A single data symbol in the last group is a length error; other bad tails are padding errors.
TEST(Base64, DecoderErrorsNameWhatIsWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zm9v!mFy", "Invalid symbol 33, offset 4."},
      {"Zm9v Yg==", "Invalid symbol 32, offset 4."},
      {"Zm=v", "Invalid symbol 61, offset 2."},       // padding in the middle
      {"Zm9vYmFy\n", "Invalid symbol 10, offset 8."},
      {"Zm9vY-==", "Invalid symbol 45, offset 5."},   // URL-safe alphabet is not accepted
      {"\xc3\xa9QQ=", "Invalid symbol 195, offset 0."},
      {"Zm9vY", "Invalid input length"},
      {"Z===", "Invalid input length"},
      {"Zg", "Invalid padding"},
      {"Zg=", "Invalid padding"},
      {"Zm8==", "Invalid padding"},
      {"Zm9v====", "Invalid padding"},
      {"====", "Invalid padding"},
  };
  for (const auto& [input, message] : cases) {
    std::string out, error;
    EXPECT_FALSE(base64Decode(input, out, error)) << input;
    EXPECT_EQ(error, message) << input;
  }
}

// Zh== differs from Zg== only in bits beyond the one decoded byte, and the decoder drops those
// bits instead of refusing.
TEST(Base64, IgnoresUnusedBitsOfTheLastSymbolAsTheWebViewDoes) {
  std::string out, error;
  ASSERT_TRUE(base64Decode("Zh==", out, error)) << error;
  EXPECT_EQ(out, "f");
}

}  // namespace
}  // namespace folium
