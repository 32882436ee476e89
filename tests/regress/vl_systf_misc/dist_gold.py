#!/usr/bin/env python3
"""The $display lines of the design's draws block, computed from the
$dist_ functions' definitions (the minimal standard generator with its
mask, and each distribution's formula), independently of the kernel: the
lines of gold.txt between "20 uniform" and "20 chi square"."""
import math

MASK = 123459876


def s32(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x & 0x80000000 else x


def draw(seed):
    s = s32(seed ^ MASK)
    k = int(s / 127773)                     # toward zero
    s = s * 16807 - k * 2147483647
    if s < 0:
        s += 2147483647
    return s * (1.0 / 2147483647.0), s32(s ^ MASK)


def trunc(x):
    return int(x) & 0xFFFFFFFF


seed = 5
lines = []
u, seed = draw(seed)
lines.append(("uniform", trunc(-10 + u * 110), seed))
while True:
    u1, seed = draw(seed)
    u2, seed = draw(seed)
    x, y = 2 * u1 - 1, 2 * u2 - 1
    r = x * x + y * y
    if 0 < r < 1:
        break
lines.append(("normal", trunc(50 + 10 * x * math.sqrt(-2 * math.log(r) / r)), seed))
u, seed = draw(seed)
lines.append(("exponential", trunc(-30 * math.log(1 - u)), seed))
g, t, n = math.exp(-4), 1.0, 0
while True:
    u, seed = draw(seed)
    t *= u
    n += 1
    if t < g:
        break
lines.append(("poisson", trunc(n - 1), seed))
t = 1.0
for _ in range(3):
    u, seed = draw(seed)
    t *= u
lines.append(("erlang", trunc(-math.log(t) * 20 / 3), seed))
lines.append(("erlang 0", 0, seed))
for name, d, s in lines:
    print("20 %s d=%d s=%d" % (name, d, s & 0xFFFFFFFF))
