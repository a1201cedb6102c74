/*
 * A trivial assertion that passes whenever the test binary links and starts.
 */
#include <gtest/gtest.h>

TEST(Build, TestBinaryRuns) { EXPECT_EQ(1 + 1, 2); }
