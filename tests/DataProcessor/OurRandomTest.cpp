#include "OurRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(OurRandom, IsTheMinimalStandardGenerator) {
    OurRandom::setSeed(1);
    for (int32_t expected : {16807, 282475249, 1622650073}) EXPECT_EQ(OurRandom::getRandom(), expected);
}

TEST(OurRandom, RangesTakeOneDrawUnlessTheirBoundsAreEqual) {
    OurRandom::setSeed(1);
    EXPECT_EQ(OurRandom::getRandomAtRange(5, 5), 5);
    EXPECT_EQ(OurRandom::getRandomAtRange(9, -3), -3 + 16807 % 13);
    EXPECT_EQ(OurRandom::getRandomAtRange(INT32_MIN, INT32_MAX), INT32_MIN + 282475249);
}

}  // namespace
