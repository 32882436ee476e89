// The EDIF reader beyond the scanner: arbitrary text parsed form by form
// and built into design records, as the converter reads a file, then the
// link pass over what was built. The first byte sets the switch that drops
// unknown forms. A bad file ends the converter with an exit code: exit is
// wrapped (-Wl,--wrap=exit) and jumps back here, and the next case starts
// afresh (the reader and the walk reset themselves when they begin).
#include "fuzz_input.h"
#include "../devtools/exit_trap.h"
#include "edif/design_builder.h"
#include "edif/design_records.h"
#include "edif/edif_scanner.h"
#include "edif/edif_tree.h"
#include "edif/link_pass.h"
#include "edif/pelto_program.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The design records of one case come from one zeroed block, given back
// (cleared as far as it was used) before the next case.
constexpr unsigned RECORD_BYTES = 16u << 20;
char *record_block;
unsigned record_used = RECORD_BYTES;

void fresh_records()
{
    if (!record_block)
        record_block = static_cast<char *>(calloc(1, RECORD_BYTES));
    else
        memset(record_block, 0, record_used);
    rec_records.next = record_block;
    rec_records.left = RECORD_BYTES;
}

void note_records_used()
{
    bool inside = rec_records.next >= record_block && rec_records.next <= record_block + RECORD_BYTES;
    record_used = inside ? (unsigned)(rec_records.next - record_block) : RECORD_BYTES;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The reader writes into the text and may read sixteen zero bytes
    // past its end.
    static std::vector<char> text;
    text.assign(reinterpret_cast<const char *>(data + 1), reinterpret_cast<const char *>(data + size));
    size_t length = text.size();
    text.resize(length + 16, '\0');
    scan_skip_switch = data[0] & 1;
    fresh_records();
    if (setjmp(fuzz::exit_trap) == 0) {
        fuzz::exit_trap_armed = true;
        design_lists lists = walk_file_forms(text.data(), length);
        // As the converter links: the designs once per design, the cells
        // after the first.
        bool first = true;
        for (design_rec *d = lists.designs; d; d = d->next) {
            link_designs(lists.designs, lists.libraries);
            if (first)
                link_cells(lists.libraries);
            first = false;
        }
    }
    fuzz::exit_trap_armed = false;
    pelto_log_drop();
    ne_reset_records();
    note_records_used();
    scan_skip_switch = 1;
    return 0;
}
