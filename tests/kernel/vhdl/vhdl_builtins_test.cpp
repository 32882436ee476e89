// The built-in table holds the VHDL library's routines under their names.
#include "vhdl_fixture.h"

#include "kernel/load/codefile/builtin_table.h"
#include "kernel/vhdl/textio_stdlogic.h"

TEST(VhdlBuiltins, SlotsHoldTheRoutines)
{
    struct {
        const char *name;
        void *address;
    } rows[] = {
#define ROW(f) {#f, reinterpret_cast<void *>(&f)}
        ROW(vhdl_file_open), ROW(vhdl_file_close), ROW(vhdl_file_create_desc),
        ROW(vhdl_file_destroy_desc), ROW(file_read), ROW(file_read_array), ROW(file_write),
        ROW(vhdl_file_end), ROW(file_write_array), ROW(file_write_64),
        ROW(textio_read), ROW(textio_read_array), ROW(textio_write), ROW(textio_write_array),
        ROW(textio_write_64), ROW(textio_write_time), ROW(textio_readline), ROW(textio_writeline),
        ROW(deallocate_array), ROW(value_to_image), ROW(image_to_value_32), ROW(image_to_value_64),
        ROW(textio_read_stdl), ROW(textio_read_stdl_bool), ROW(textio_read_stdlv),
        ROW(textio_read_stdlv_bool), ROW(textio_hread_stdlv), ROW(textio_hread_stdlv_bool),
        ROW(textio_hread_bv), ROW(textio_hread_bv_bool),
#undef ROW
    };
    for (const auto &r : rows) {
        int slot = builtin_lookup(r.name);
        ASSERT_GE(slot, 0) << r.name;
        EXPECT_EQ(builtin_table[slot].address, r.address) << r.name;
    }
}
