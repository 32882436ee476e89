// Copies and comparisons of signal values in the update and zero-delay
// paths: scalars of 1, 4 and 8 bytes (enumerations, integers, times and
// reals) take fixed-size loads and stores instead of a library call; other
// sizes go through memmove and memcmp. Comparison is bytewise either way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

inline bool value_bytes_equal(const void *a, const void *b, size_t n)
{
    switch (n) {
    case 1:
        return *(const uint8_t *)a == *(const uint8_t *)b;
    case 4: {
        uint32_t x, y;
        memcpy(&x, a, 4);
        memcpy(&y, b, 4);
        return x == y;
    }
    case 8: {
        uint64_t x, y;
        memcpy(&x, a, 8);
        memcpy(&y, b, 8);
        return x == y;
    }
    default:
        return memcmp(a, b, n) == 0;
    }
}

// Source and destination may overlap: the value is loaded whole first.
inline void value_bytes_move(void *destination, const void *source, size_t n)
{
    switch (n) {
    case 1:
        *(uint8_t *)destination = *(const uint8_t *)source;
        return;
    case 4: {
        uint32_t x;
        memcpy(&x, source, 4);
        memcpy(destination, &x, 4);
        return;
    }
    case 8: {
        uint64_t x;
        memcpy(&x, source, 8);
        memcpy(destination, &x, 8);
        return;
    }
    default:
        memmove(destination, source, n);
    }
}
