// Compressed files: arbitrary bytes read through the decompressor in
// pieces whose size the first byte chooses, then the rest drained.
#include "fuzz_input.h"
#include "shared/compress/lzw_reader.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    int piece = 1 + data[0] * 37;
    // The stream holds the bytes after the first; one spare byte keeps the
    // buffer nonempty, and is read first when there are no bytes at all.
    std::vector<char> bytes((const char *)data + 1, (const char *)data + size);
    bytes.push_back(0);
    FILE *f = fmemopen(bytes.data(), bytes.size() - 1 ? bytes.size() - 1 : 1, "rb");
    if (!f)
        abort();
    if (size == 1)
        fgetc(f);
    if (lzw_decompress_open(f)) {
        std::vector<char> buf((size_t)piece);
        size_t total = 0;
        int n;
        while ((n = lzw_read(buf.data(), piece)) > 0) {
            if (n > piece)
                abort();
            total += (size_t)n;
            if (total > (64u << 20))
                break;   // a stream that grows without end is not a fault here
        }
        lzw_damaged();
        lzw_drain(f);
    }
    fclose(f);
    return 0;
}
