// The Quintrell Editor — the whole numbers typed into the figure boxes.
#include "editing/figure_edit.h"

#include <gtest/gtest.h>

#include <limits>

namespace quintrell {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// kMin is one further from zero than -kMax, so -9223372036854775807 is still an exact result, not
// a clamped one.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Digits beyond the 64-bit range are clamped to the nearer limit, not refused:
// 9223372036854775808, one above kMax, gives kMax. The text must still be well formed to its end,
// so a long row of nines followed by x has no value.
TEST(ParseWholeNumberTest, SignAndDigitsOnly) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"00000005", 5},
      {"+7", 7},
      {"-3", -3},
      {"16777216", 16777216},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"n/a", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1a", std::nullopt},
      {"1e3", std::nullopt},
      {"--1", std::nullopt},
      {"1-", std::nullopt},
      {"9223372036854775807", kMax},
      {"-9223372036854775807", -kMax},
      {"9223372036854775808", kMax},
      {"99999999999999999999999", kMax},
      {"-99999999999999999999999", kMin},
      {"99999999999999999999999x", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseWholeNumber(c.text), c.value);
  }
}

}  // namespace
}  // namespace quintrell
