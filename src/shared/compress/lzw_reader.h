// Reader of the Unix compress format: a 3-byte header (0x1f 0x9d, then the
// largest code width in the low five bits and the block-mode flag in bit 7)
// followed by LZW codes of 9 up to 16 bits, packed from the least
// significant bit up. One compressed stream is open at a time.
#pragma once
#include <cstdio>

// Reads the header from `file`. Nonzero when it carries the compress magic
// and a code width the reader handles; decompression can then begin.
int lzw_decompress_open(FILE *file);

// Up to `count` decompressed bytes into buffer; the number produced, 0 at the
// end of the data. A damaged code stream ends the data (lzw_damaged tells).
int lzw_read(char *buffer, int count);

// Reads and discards the rest of the compressed input of `file`.
void lzw_drain(FILE *file);

// Nonzero when the stream read since lzw_decompress_open held a code that
// no compressor writes, or ended in the middle of a code.
int lzw_damaged();
