#!/usr/bin/env python3
"""Writes damaged copies of an uncompressed checkpoint file: cut at every
phase boundary (and one byte either side) and at a dense sample of
offsets, and with single fields altered. Prints one line per copy:
"<file> <expected text>", the text the restore must report.

usage: damage.py GOOD.ckp OUT_DIR"""
import os
import struct
import sys

good_path, out_dir = sys.argv[1], sys.argv[2]
data = open(good_path, "rb").read()


def int64_at(at):
    return struct.unpack_from("<q", data, at)[0]


def phase_end(start):
    """The offset just behind the phase count of the phase that begins at
    start: the first int64 equal to its own distance from start."""
    for at in range(start, len(data) - 7):
        if int64_at(at) == at - start:
            return at + 8
    raise SystemExit("no phase count behind offset %d" % start)


# The header: magic, pid, two pool addresses, the 36-byte time block,
# resolution, time, delta, two reserved words, the log flag, the version
# and platform strings, then its count.
version_len = struct.unpack_from("<i", data, 84)[0]
platform_at = 88 + version_len
platform_len = struct.unpack_from("<i", data, platform_at)[0]
header_end = platform_at + 4 + platform_len + 8
assert int64_at(header_end - 8) == header_end - 8, "header count"
globals_end = phase_end(header_end)
pools_start = globals_end
foreign_end = phase_end(pools_start)
log_end = phase_end(foreign_end)
gui_end = phase_end(log_end)
assert gui_end == len(data), (gui_end, len(data))

cases = []


def emit(name, blob, expect):
    path = os.path.join(out_dir, "bad_%s.ckp" % name)
    with open(path, "wb") as f:
        f.write(blob)
    cases.append((name, expect))


for label, at in (("header", header_end), ("globals", globals_end), ("foreign", foreign_end),
                  ("log", log_end)):
    for d in (-1, 0, 1):
        emit("cut_%s_%+d" % (label, d), data[:at + d], "Aborting restoration of simulator state")
emit("cut_end_-1", data[:-1], "Aborting restoration of simulator state")
step = max(1, len(data) // 60)
for at in range(1, len(data) - 1, step):
    emit("cut_at_%d" % at, data[:at], "Aborting restoration of simulator state")


def altered(at, packed):
    b = bytearray(data)
    b[at:at + len(packed)] = packed
    return bytes(b)


emit("magic", altered(0, struct.pack("<i", 6702)), "bad magic number (1)")
emit("pid", altered(4, struct.pack("<i", struct.unpack_from("<i", data, 4)[0] ^ 0x4000)),
     "Restore file created by a different process.")
res = struct.unpack_from("<i", data, 56)[0]
emit("resolution", altered(56, struct.pack("<i", 3 if res != 3 else 6)), "incompatible resolution")
emit("version", altered(88, b"9"), "written by simulator version 9")
emit("platform", altered(platform_at + 4, b"x"), "platform type x386")
emit("version_length", altered(84, struct.pack("<i", version_len + 1)), "Error reading checkpoint file string.")
emit("header_count", altered(header_end - 8, struct.pack("<q", header_end - 7)), "Byte count error in open phase")
emit("globals_magic", altered(header_end, struct.pack("<i", 1)), "bad magic number (3)")
# The registry's signature: the first globals value (a block of 16 bytes).
emit("signature", altered(header_end + 8, bytes([data[header_end + 8] ^ 1])), "simulator version (another build)")
# The first pool's first block, moved by a page: part of it is neither the
# live block nor free address space.
n_blocks = struct.unpack_from("<i", data, pools_start)[0]
if n_blocks > 0:
    record = pools_start + 4 + 4
    fast = struct.unpack_from("<I", data, record + 20)[0]
    first = record + 44 + (4 + 4 + 1028 if fast else 0)
    addr = struct.unpack_from("<I", data, first)[0]
    emit("moved_block", altered(first, struct.pack("<I", addr + 4096)), "VirtualAlloc error")

# A block listed over the bytes of another pool's block, inside memory the
# pools hold: only the blocks' overlap is wrong.
at = pools_start
firsts = []
for _ in range(8):
    n = struct.unpack_from("<i", data, at)[0]
    at += 4
    if n < 0:
        continue
    fast = struct.unpack_from("<I", data, at + 4 + 20)[0]
    at += 4 + 44 + (4 + 4 + 1028 if fast else 0)
    for b in range(n):
        if b == 0:
            firsts.append(at)
        at += 8 + 4 + struct.unpack_from("<I", data, at + 4)[0]
sized = [(struct.unpack_from("<I", data, f + 4)[0], f) for f in firsts]
if len(sized) > 1:
    big = max(sized)[1]
    small = min(sized)[1]
    if big != small:
        over = struct.unpack_from("<I", data, big)[0] + 8
        emit("overlapping_blocks", altered(small, struct.pack("<I", over)), "bad magic number (3)")
emit("log_flag", altered(foreign_end, struct.pack("<i", 5)), "bad magic number (2)")
emit("gui_count", altered(log_end, struct.pack("<i", 3)), "Aborting restoration of simulator state")

for name, expect in cases:
    print("%s\t%s" % (name, expect))
