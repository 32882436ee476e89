// VHDL reads: READ of every textio type and the standard-logic READ and
// HREAD from a LINE holding arbitrary text, and READLINE and READ of the
// elements of a text or binary file holding arbitrary bytes. The first
// byte chooses the routine, the second the length of an array read.
#include "fuzz_input.h"
#include "kernel/core/composite.h"
#include "kernel/core/temp_heap.h"
#include "kernel/util/callback_lists.h"
#include "kernel/vhdl/textio.h"
#include "kernel/vhdl/textio_stdlogic.h"
#include "kernel/vhdl/user_file.h"
#include "shared/text/time_values.h"
#include "support/report_hook.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int keep_report(int, const char *) { return 0; }

namespace {

const char *no_stdin(const char *) { return nullptr; }
void no_write(const char *, int) {}
void no_flush() {}

// Builds the 256-value character enumeration on the first call and returns the same static
// descriptor afterwards; a nonzero size marks it as built. The names must be static too, since the
// descriptor only points at them.
const type_desc *character_type()
{
    static type_desc td;
    static const char *names[256];
    static char texts[256][4];
    if (!td.size) {
        for (int i = 0; i < 256; i++) {
            // Each name is the character between single quotes, so 65 gives 'A' in its quotes. The
            // fourth byte stays zero from static storage and ends the name; for i = 0 the name
            // already ends after the first quote.
            texts[i][0] = '\'';
            texts[i][1] = (char)i;
            texts[i][2] = '\'';
            names[i] = texts[i];
        }
        td.kind = TD_ENUM;
        td.direction = 1;
        td.size = 1;
        td.right.w.lo = 255;
        td.high.w.lo = 255;
        td.element = (void *)names;
    }
    return &td;
}

// The index runs upwards from 1 to n, so n = 0 gives the bounds 1 to 0, an empty string.
type_desc string_td(int32_t n)
{
    type_desc td;
    memset(&td, 0, sizeof td);
    init_array_desc(&td, 0, 1, n, 1, character_type());
    return td;
}

// Starts from a null line and lets the append make it; the caller frees the result.
textio_line_rec *line_of(const std::string &text)
{
    textio_line_rec *l = nullptr;
    textio_line_append(&l, text.data(), (int32_t)text.size(), TS_LEFT, 0);
    return l;
}

// The name goes in as a string with its length in a descriptor, without a terminating zero. The
// open's status is not passed on: callers test the record's stream before they read, then close
// and destroy the record themselves.
user_file_rec *open_file(const std::string &name, const type_desc *element)
{
    user_file_rec *f = nullptr;
    vhdl_file_create_desc(&f);
    type_desc name_td = string_td((int32_t)name.size());
    int32_t status = -1;
    vhdl_file_open(f, element, &name_td, name.data(), 0, &status);
    return f;
}

// Every READ of one LINE, over and over while the line holds text.
void read_scalars(textio_line_rec **l, int type, int good_present)
{
    // A READ that takes nothing would repeat for ever, so the loop ends when the length stays the
    // same, and after 64 rounds in any case. The shared empty line is recognised by its address.
    // The line goes in by reference because a READ may replace it.
    for (int i = 0; i < 64 && *l && *l != &textio_empty_line; i++) {
        int64_t value = 0;
        uint8_t good = 0;
        int32_t before = textio_line_length(*l);
        textio_read(type, good_present, l, &value, &good);
        if (*l && *l != &textio_empty_line && textio_line_length(*l) == before)
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static bool ready;
    // The hooks, file limit, time resolution and character type are set once and hold for all
    // later inputs of the process. The hooks give no file for standard input and drop transcript
    // output.
    if (!ready) {
        vhdl_io_hooks_reset();
        vhdl_io_hooks.gui_ask_for_stdin = no_stdin;
        vhdl_io_hooks.transcript_write = no_write;
        vhdl_io_hooks.transcript_write_line = no_write;
        vhdl_io_hooks.transcript_flush = no_flush;
        user_file_limit = 40;
        time_set_resolution(0);
        textio_note_enum_desc(character_type());
        ready = true;
    }
    int c0 = data[0], c1 = data[1];
    std::string text = fuzz::text_of(data + 2, size - 2);
    int n = c1 % 80;
    type_desc td = string_td(n);
    // The spare byte keeps the buffer nonempty when n is 0.
    std::vector<uint8_t> out((size_t)n + 1, 9);
    uint8_t good = 0;
    textio_line_rec *l = line_of(text);
    switch (c0 % 8) {
    case 0:
    case 1:
        // Bits 3 to 5 give the type, 1 to 8, and bit 6 whether the READ has a GOOD parameter: 89
        // is case 1 with type 4 and GOOD present.
        read_scalars(&l, 1 + c0 / 8 % 8, c0 / 64 % 2);
        break;
    case 2:
        // Bit 3 chooses a string or a bit vector and bit 4 the GOOD parameter: 26 reads a string
        // with GOOD.
        textio_read_array((c0 & 8) ? TV_STRING : TV_BIT_VECTOR, (c0 >> 4) & 1, &l, &td, out.data(), &good);
        break;
    case 3: {
        uint8_t v = 0;
        // Bits 3 to 5 choose the routine; the odd numbers are the forms that also report through
        // good.
        switch (c0 / 8 % 8) {
        case 0: textio_read_stdl(&l, &v); break;
        case 1: textio_read_stdl_bool(&l, &v, &good); break;
        case 2: textio_read_stdlv(&l, &td, out.data()); break;
        case 3: textio_read_stdlv_bool(&l, &td, out.data(), &good); break;
        case 4: textio_hread_stdlv(&l, &td, out.data()); break;
        case 5: textio_hread_stdlv_bool(&l, &td, out.data(), &good); break;
        case 6: textio_hread_bv(&l, &td, out.data()); break;
        default: textio_hread_bv_bool(&l, &td, out.data(), &good); break;
        }
        break;
    }
    case 4: {
        tvrTime64T t;
        const char *cursor = text.c_str();
        int count = (int)text.size();
        textio_scan_time(&cursor, &count, c0 & 8, &t);
        // The scan may stop at the terminating zero but not beyond it; a cursor outside the text
        // is a finding.
        if (cursor < text.c_str() || cursor > text.c_str() + text.size())
            abort();
        break;
    }
    case 5:
    case 6: {
        // A text file: every line read, then the READs of the chosen type.
        std::string path = std::string(fuzz::scratch_dir()) + "/t.txt";
        FILE *f = fopen(path.c_str(), "wb");
        if (!f)
            abort();
        if (!text.empty() && fwrite(text.data(), 1, text.size(), f) != text.size())
            abort();
        fclose(f);
        type_desc text_type;
        memset(&text_type, 0, sizeof text_type);
        // Bounds 1 to 0 leave the length of the element open; this is the same descriptor that
        // string_td(0) gives.
        init_array_desc(&text_type, 0, 1, 0, 1, character_type());
        user_file_rec *uf = open_file(path, &text_type);
        // The stream is tested first, so a file that did not open is never asked for its end. The
        // limit of 200 bounds the work for one input.
        for (int i = 0; i < 200 && uf->stream && !vhdl_file_end(uf); i++) {
            textio_line_rec *r = nullptr;
            textio_readline(uf, &r);
            // The READs may replace r, so the line freed below is whatever they left in it.
            read_scalars(&r, 1 + c0 / 8 % 8, 1);
            if (r)
                textio_line_free(r);
        }
        vhdl_file_close(uf);
        vhdl_file_destroy_desc(uf);
        break;
    }
    default: {
        // A binary file of elements of 1, 4 or 8 bytes, or of strings.
        std::string path = std::string(fuzz::scratch_dir()) + "/t.bin";
        FILE *f = fopen(path.c_str(), "wb");
        if (!f)
            abort();
        if (!text.empty() && fwrite(text.data(), 1, text.size(), f) != text.size())
            abort();
        fclose(f);
        type_desc element;
        memset(&element, 0, sizeof element);
        // Bits 3 and 4 choose the element: 0, 1 and 2 give integers of 1, 4 and 8 bytes, 3 gives
        // strings. So 15 comes here with 4-byte integers.
        bool strings = (c0 / 8) % 4 == 3;
        if (strings) {
            element = string_td(0);
        } else {
            element.kind = TD_INTEGER;
            element.size = (c0 / 8) % 4 == 0 ? 1 : (c0 / 8) % 4 == 1 ? 4 : 8;
        }
        user_file_rec *uf = open_file(path, &element);
        for (int i = 0; i < 200 && uf->stream && !vhdl_file_end(uf); i++) {
            if (strings) {
                int32_t got = -1;
                // Each string is read into the same array of n elements, whatever length the file
                // claims, so a longer one must not run past out.
                file_read_array(uf, &td, out.data(), &got);
            } else {
                // Eight bytes hold the largest of the integer elements.
                uint64_t v = 0;
                file_read(uf, &v);
            }
        }
        vhdl_file_close(uf);
        vhdl_file_destroy_desc(uf);
        break;
    }
    }
    // The line was made before the switch, so it is freed here for the cases that never read it as
    // well.
    if (l)
        textio_line_free(l);
    // Files, run-end callbacks and temporary storage outlive a call, so they are cleared here to
    // keep one input from affecting the next.
    vhdl_file_close_all();
    cb_list_free(&cb_run_end);
    temp_heap_purge();
    return 0;
}
