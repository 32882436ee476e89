#!/usr/bin/env python3
"""Writes the seed checkpoints of the restore's fuzz harness: a small plain
checkpoint of an empty registry (no pools, then one pool of one block in
free address space), each with the harness's leading byte: 0 plain, 1
compressed by the harness. usage: make_seeds.py OUT_DIR"""
import os
import struct
import sys


def block(b):
    return struct.pack("<i", len(b)) + b


def string(t):
    return block(t.encode() + b"\0")


def phase(b):
    return b + struct.pack("<q", len(b))


def checkpoint(with_pool):
    header = struct.pack("<iiii", 6701, 1, 0, 0) + block(struct.pack("<9i", 0, 0, 12, 1, 0, 126, 1, 0, 0))
    header += struct.pack("<iqiiii", 6, 0, 0, 0, 0, 0) + string("5.4e") + string("i386")
    glob = struct.pack("<i", 6701) + block(bytes(16)) + struct.pack("<ii", 0, 1) + string("tarok") + struct.pack("<i", 0)
    pools = b""
    for i in range(8):
        if with_pool and i == 0:
            address, size = 0x90000000, 64
            record = struct.pack("<11I", 0, 0, 0, address, 0, 0, 0, 0, 0, 0, 0)
            data = struct.pack("<4I", 0, 0, size, size) + bytes(size - 16)
            pools += struct.pack("<i", 1) + block(record) + struct.pack("<II", address, size) + block(data)
        else:
            pools += struct.pack("<i", -10)
    return phase(header) + phase(glob) + phase(pools) + phase(struct.pack("<i", 0)) + phase(struct.pack("<i", 0))


out = sys.argv[1]
for name, pool in (("empty", False), ("one_block", True)):
    body = checkpoint(pool)
    for lead, kind in ((0, "plain"), (1, "compressed")):
        with open(os.path.join(out, "%s_%s" % (kind, name)), "wb") as f:
            f.write(bytes([lead]) + body)
