// Ordered comparisons of when terms go by the watched type: signed 32 and
// 64-bit integers (a count of 256 is above 255 on this little-endian
// machine, negatives below positives), times, reals, enumeration
// positions and arrays element by element; = and /= compare the bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "kernel/commands/when.h"
#include "shared/base/type_desc.h"

namespace {

type_desc make(int16_t kind, int32_t size)
{
    type_desc t{};
    t.kind = kind;
    t.size = size;
    t.direction = 1;
    return t;
}

template <typename T> int holds(int op, type_desc *type, T watched, T compared)
{
    when_expr e{};
    e.op = op;
    e.type = type;
    e.size = (int32_t)sizeof(T);
    e.address = &watched;
    e.compare = &compared;
    return when_eval(&e);
}

TEST(WhenEval, OrderedComparisonsFollowTheType)
{
    type_desc integer = make(TD_INTEGER, 4), time = make(TD_TIME, 8), real = make(TD_REAL, 8),
              colour = make(TD_ENUM, 1);
    EXPECT_TRUE(holds<int32_t>(WHEN_GT, &integer, 256, 255));
    EXPECT_FALSE(holds<int32_t>(WHEN_LT, &integer, 256, 255));
    EXPECT_TRUE(holds<int32_t>(WHEN_LT, &integer, -1, 1));
    EXPECT_TRUE(holds<int32_t>(WHEN_GE, &integer, -5, -5));
    EXPECT_TRUE(holds<int32_t>(WHEN_LE, &integer, -300, 2));
    EXPECT_TRUE(holds<int64_t>(WHEN_GT, &time, int64_t(1) << 32, 5));
    EXPECT_TRUE(holds<int64_t>(WHEN_LT, &time, 999, 1000));
    EXPECT_TRUE(holds<double>(WHEN_LT, &real, -0.5, 0.25));
    EXPECT_TRUE(holds<double>(WHEN_GT, &real, 2.0, 1.5));
    EXPECT_TRUE(holds<uint8_t>(WHEN_GT, &colour, 2, 1));
    EXPECT_TRUE(holds<int32_t>(WHEN_EQ, &integer, 7, 7));
    EXPECT_TRUE(holds<int32_t>(WHEN_NE, &integer, 7, 8));
    EXPECT_FALSE(holds<int32_t>(99, &integer, 7, 7));

    // Arrays of std_logic positions, left element first: "0100" > "0011".
    type_desc logic = make(TD_ENUM, 1);
    type_desc vec = make(TD_ARRAY, 4);
    vec.element = &logic;
    uint8_t a[4] = {2, 3, 2, 2}, b[4] = {2, 2, 3, 3};
    when_expr e{};
    e.op = WHEN_GT;
    e.type = &vec;
    e.size = 4;
    e.address = a;
    e.compare = b;
    EXPECT_TRUE(when_eval(&e));
    e.op = WHEN_LT;
    EXPECT_FALSE(when_eval(&e));

    // Left to right: (t1 or t2) and t3.
    int32_t x = 1, one = 1, two = 2;
    when_expr t1{WHEN_EQ, 4, nullptr, &integer, &x, nullptr, &one, nullptr};
    when_expr t2{WHEN_EQ, 4, nullptr, &integer, &x, nullptr, &two, nullptr};
    when_expr t3{WHEN_EQ, 4, nullptr, &integer, &x, nullptr, &two, nullptr};
    when_expr o{WHEN_OR, 0, &t1, nullptr, nullptr, &t2, nullptr, nullptr};
    when_expr andn{WHEN_AND, 0, &o, nullptr, nullptr, &t3, nullptr, nullptr};
    EXPECT_FALSE(when_eval(&andn));
    EXPECT_TRUE(when_eval(&o));
}

}  // namespace
