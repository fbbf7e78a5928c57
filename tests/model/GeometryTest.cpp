#include "model/geometry.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace geometry;

TEST(GeometryTest, ContainmentIsHalfOpen) {
    const QRectF r(0, 0, 10, 10);
    EXPECT_TRUE(contains(r, QPointF(0, 0)));
    EXPECT_TRUE(contains(r, QPointF(9.999, 5)));
    EXPECT_FALSE(contains(r, QPointF(10, 5)));
    EXPECT_FALSE(contains(r, QPointF(5, 10)));
    EXPECT_FALSE(contains(QRectF(5, 5, 0, 0), QPointF(5, 5)));
    // A negative size is read standardised: (10, 10, -10, -10) covers 0..10.
    EXPECT_TRUE(contains(QRectF(10, 10, -10, -10), QPointF(0, 0)));
    EXPECT_FALSE(contains(QRectF(10, 10, -10, -10), QPointF(10, 10)));
}

TEST(GeometryTest, TouchingRectanglesIntersect) {
    const QRectF a(0, 0, 10, 10);
    EXPECT_TRUE(intersects(a, QRectF(10, 0, 5, 5)));
    EXPECT_EQ(*intersection(a, QRectF(10, 0, 5, 5)), QRectF(10, 0, 0, 5));
    EXPECT_FALSE(intersects(a, QRectF(10.001, 0, 5, 5)));
    // A zero-size rectangle inside another intersects it.
    EXPECT_TRUE(intersects(a, QRectF(3, 3, 0, 0)));
    EXPECT_EQ(*intersection(a, QRectF(5, 5, 10, 10)), QRectF(5, 5, 5, 5));
}

TEST(GeometryTest, UnionKeepsEmptyRectangles) {
    EXPECT_EQ(united(QRectF(0, 0, 10, 10), QRectF(20, 30, 0, 0)), QRectF(0, 0, 20, 30));
    EXPECT_EQ(united(QRectF(5, 5, 0, 0), QRectF(5, 5, 0, 0)), QRectF(5, 5, 0, 0));
    EXPECT_EQ(united(QRectF(10, 10, -5, -5), QRectF(0, 0, 1, 1)), QRectF(0, 0, 10, 10));
}

TEST(GeometryTest, ReadsRectanglesStandardised) {
    const QRectF r(10, 20, -4, 6);
    EXPECT_EQ(standardized(r), QRectF(6, 20, 4, 6));
    EXPECT_EQ(width(r), 4);
    EXPECT_EQ(minX(r), 6);
    EXPECT_EQ(maxX(r), 10);
    EXPECT_EQ(midX(r), 8);
    EXPECT_FALSE(isEmpty(r));
    EXPECT_TRUE(isEmpty(QRectF(0, 0, 0, 5)));
    EXPECT_TRUE(contains(QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10)));
    EXPECT_FALSE(contains(QRectF(0, 0, 10, 10), QRectF(1, 1, 10, 1)));
    EXPECT_EQ(outset(QRectF(10, 10, -10, -10), 2, 3), QRectF(-2, -3, 14, 16));
}

} // namespace
} // namespace lumadex
