// Writer of the Unix compress format, fixed at 16-bit codes in block mode
// (header 0x1f 0x9d 0x90). One compressing stream is open at a time; all
// tables are process-wide arrays, so compressing allocates nothing.
#pragma once
#include <cstdio>

// Writes the header to `file` and resets the compressor. 1, or 0 when the
// file reports a write error after the header.
int lzw_compress_open(FILE *file);

// Compresses n more bytes. 1, or 0 once a write of a group of codes has
// failed (the stream is then dead until the next open; nothing more is
// written).
int lzw_write(const void *bytes, long n);

// Emits the pending code and flushes the last group. 1, or 0 after a
// failed write.
int lzw_compress_finish(FILE *file);

// Appends one code to the group buffer and writes a full group out; -1
// flushes the partial group rounded up to whole bytes.
void lzw_output_code(long code);

// Nonzero once a group could not be written completely.
int lzw_compress_failed();
