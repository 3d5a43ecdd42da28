// The Quintrell Editor — where a window goes within the screen's available area.
#include "window/screen_fit.h"

#include <gtest/gtest.h>

namespace quintrell::editor {
namespace {

struct Placement {
  const char* what;
  QRect frame;
  QRect area;
  QPoint expected;
};

class InsideAreaTest : public testing::TestWithParam<Placement> {};

TEST_P(InsideAreaTest, MovesOnlyAsFarAsNeeded) {
  const Placement& p = GetParam();
  EXPECT_EQ(InsideArea(p.frame, p.area), p.expected);
}

// A panel at the top or the left of the screen shifts the available area; a second screen lies
// beside the first.
INSTANTIATE_TEST_SUITE_P(
    Frames, InsideAreaTest,
    testing::Values(
        Placement{"Inside", {231, 115, 559, 581}, {0, 0, 1000, 1000}, {231, 115}},
        Placement{"ExactlyTheArea", {0, 0, 559, 581}, {0, 0, 559, 581}, {0, 0}},
        Placement{"PastTheBottom", {231, 115, 559, 581}, {0, 0, 1000, 666}, {231, 85}},
        Placement{"PastTheRight", {500, 115, 559, 581}, {0, 0, 800, 1000}, {241, 115}},
        Placement{"AboveAndLeftOfAPanel", {0, 0, 300, 200}, {40, 30, 960, 970}, {40, 30}},
        Placement{"TooHigh", {231, 115, 559, 581}, {0, 24, 1000, 476}, {231, 24}},
        Placement{"TooWideAndTooHigh", {231, 115, 559, 581}, {0, 0, 500, 500}, {0, 0}},
        Placement{"OnTheSecondScreen", {1900, 900, 559, 581}, {1920, 0, 1280, 1024}, {1920, 443}}),
    [](const testing::TestParamInfo<Placement>& row) { return row.param.what; });

}  // namespace
}  // namespace quintrell::editor
