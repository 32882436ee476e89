// The device tools' settings files and their keyword reader: arbitrary
// text read as the user's initialisation file, as the project's
// configuration file, token by token with keyword values, and through
// the rewriter of either file. The first byte chooses the reader.
#include "exit_trap.h"
#include "fuzz_input.h"
#include "devtools/cu_files.h"
#include "devtools/cu_report.h"
#include "devtools/cu_rewrite.h"
#include "devtools/cu_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void reset_library()
{
    if (cu_rep.list_file)
        fclose(cu_rep.list_file);
    if (cu_rep.design_log)
        fclose(cu_rep.design_log);
    cu_rep = cu_reporter{0, 0, 0, nullptr, nullptr, 0, nullptr, 79, 10, nullptr};
    cu_set_separator('/');
    cu_clear_pending_token();
    cu_set_ini_defaults();
    cu_set_cfg_defaults();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int choice = data[0];
    // A copy the stream reads; one byte more keeps fmemopen's buffer nonempty.
    static std::string text;
    text = fuzz::text_of(data + 1, size - 1);
    text.push_back('\0');
    static FILE *in, *out;
    static char *out_buf;
    static size_t out_size;
    in = fmemopen(text.data(), text.size() - 1 ? text.size() - 1 : 1, "r");
    if (!in)
        abort();
    if (text.size() == 1)
        fgetc(in);
    out = nullptr;
    reset_library();
    if (setjmp(fuzz::exit_trap) == 0) {
        fuzz::exit_trap_armed = true;
        switch (choice % 5) {
        case 0:
            cu_process_ini_file(in, (choice & 8) ? "alu" : nullptr);
            break;
        case 1:
            cu_process_cfg_file(in);
            break;
        case 2: {
            char key[64], value[64];
            for (int i = 0; i < 100000; i++) {
                int kind = cu_next_token(in, key, (choice & 8) ? 8 : (int)sizeof key);
                if (kind == CU_TOKEN_EOF)
                    break;
                if (kind == CU_TOKEN_WORD && cu_get_keyword_value(in, key, value, sizeof value, "fuzz") ==
                                                 CU_TOKEN_EOF)
                    break;
            }
            break;
        }
        default:
            out = open_memstream(&out_buf, &out_size);
            if (choice % 5 == 3)
                cu_update_cfg_sections(in, out);
            else
                cu_update_ini_sections(in, out);
            break;
        }
    }
    fuzz::exit_trap_armed = false;
    if (out)
        fclose(out);
    free(out_buf);
    out_buf = nullptr;
    fclose(in);
    return 0;
}
