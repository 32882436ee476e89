// Bytes from the system's random source (for tokens and secrets).
#pragma once
#include <cstddef>

// Fills buf with n random bytes; 0 on success, -1 when the source fails.
int plat_random_bytes(void *buf, size_t n);
