// The restore's checking pass over arbitrary checkpoint files. The first
// byte chooses a plain (even) or a compressed (odd) file; the rest is the
// file's plain bytes, compressed here for the odd case, with this
// harness's registry signature put in the globals phase's first value so
// that the pass goes on into the pools. Nothing is applied; no input may
// crash or hang the pass.
#include "fuzz_input.h"
#include "kernel/commands/checkpoint.h"
#include "kernel/commands/ckpt_globals.h"
#include "kernel/commands/settings.h"
#include "shared/compress/lzw_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The plain header of a checkpoint with the version "5.4e" and platform
// "i386" ends at 110; the signature follows the globals magic and the
// block's length.
constexpr size_t SIGNATURE_AT = 110 + 4 + 4;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ckpt_global none[1];
    static bool ready = false;
    if (!ready) {
        ckpt_globals_use(none, 0);
        ready = true;
    }
    if (size < 1)
        return 0;
    bool compressed = (data[0] & 1) != 0;
    std::vector<uint8_t> body(data + 1, data + size);
    if (body.size() >= SIGNATURE_AT + 16) {
        uint8_t signature[16];
        ckpt_globals_signature(signature);
        memcpy(body.data() + SIGNATURE_AT, signature, 16);
    }
    std::string path = std::string(fuzz::scratch_dir()) + "/fuzz.ckp";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (compressed) {
        if (!lzw_compress_open(f) || !lzw_write(body.data(), (long)body.size()) || !lzw_compress_finish(f))
            abort();
    } else if (!body.empty() && fwrite(body.data(), 1, body.size(), f) != body.size()) {
        abort();
    }
    fclose(f);
    checkpoint_compress_setting = compressed ? 1 : 0;
    ckpt_check_file(path.c_str());
    return 0;
}
