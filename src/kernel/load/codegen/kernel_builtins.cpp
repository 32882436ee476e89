// The built-in slots whose routines and data this kernel links: bound over
// the table when the kernel starts, so that tools which read the table's
// names and write masks never link the kernel.
#include "kernel/load/codegen/kernel_builtins.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/priority_process.h"
#include "kernel/core/ssa_process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/arith/arith_builtins.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/units/du_load.h"
#include "kernel/load/codefile/builtin_table.h"
#include "shared/base/messages.h"

extern "C" uint64_t double_to_time(double value, int32_t unit);

#define BIND(name, f) { name, reinterpret_cast<void *>(&f) }
struct slot_binding {
    const char *name;
    void       *address;
};
static const slot_binding kernel_slots[] = {
    BIND("&now", now),
    BIND("assert_msg", assert_msg),
    BIND("time_tick_val", time_tick_val),
    BIND("time_tick_pos", time_tick_pos),
    BIND("double_to_time", double_to_time),
    // The design-unit loader.
    BIND("set_export_table", set_export_table),
    BIND("Config_indirect_call", Config_indirect_call),
    // Arithmetic.
    BIND("tarok_fneg", tarok_fneg),
    BIND("tarok_fabs", tarok_fabs),
    BIND("tarok_fadd", tarok_fadd),
    BIND("tarok_fsub", tarok_fsub),
    BIND("tarok_fmult", tarok_fmult),
    BIND("tarok_fdiv", tarok_fdiv),
    BIND("tarok_fexp", tarok_fexp),
    BIND("tarok_flt", tarok_flt),
    BIND("tarok_fleq", tarok_fleq),
    BIND("tarok_fgt", tarok_fgt),
    BIND("tarok_fgeq", tarok_fgeq),
    BIND("tarok_feq", tarok_feq),
    BIND("tarok_fneq", tarok_fneq),
    BIND("tarok_int_to_real", tarok_int_to_real),
    BIND("tarok_real_to_int", tarok_real_to_int),
    BIND("tarok_mult", tarok_mult),
    BIND("tarok_div", tarok_div),
    BIND("tarok_exp", tarok_exp),
    BIND("tarok_rem", tarok_rem),
    BIND("tarok_mod", tarok_mod),
    BIND("vl_mult", vl_mult),
    BIND("vl_umult", vl_umult),
    BIND("vl_div", vl_div),
    BIND("vl_udiv", vl_udiv),
    BIND("vl_rem", vl_rem),
    BIND("vl_urem", vl_urem),
    BIND("tarok_mult64_32", tarok_mult64_32),
    BIND("tarok_mult32_64", tarok_mult32_64),
    BIND("tarok_div64_return_32", tarok_div64_return_32),
    BIND("tarok_int64_to_real", tarok_int64_to_real),
    BIND("tarok_real_to_int64", tarok_real_to_int64),
    BIND("tarok_div64_32", tarok_div64_32),
    // Type descriptors of VHDL and Verilog types.
    BIND("init_scalar_desc", init_scalar_desc),
    BIND("init_enum_desc", init_enum_desc),
    BIND("init_float_desc", init_float_desc),
    BIND("init_time_desc", init_time_desc),
    BIND("vl_infix_td", vl_infix_td),
    BIND("vl_init_type", vl_init_type),
    BIND("vl_init_type_vreg", vl_init_type_vreg),
    BIND("vl_index_td", vl_index_td),
    BIND("vl_max_of_tds", vl_max_of_tds),
    BIND("vl_sum_of_tds", vl_sum_of_tds),
    BIND("vl_replicate_td", vl_replicate_td),
    BIND("vl_init_array_desc", vl_init_array_desc),
    BIND("vl_init_array_desc_vreg", vl_init_array_desc_vreg),
    BIND("vl_malloc", vl_malloc),
    BIND("vl_governing_td", vl_governing_td),
    BIND("vl_init_td", vl_init_td),
    // Composite values and type descriptors.
    BIND("concat_array_array", concat_array_array),
    BIND("concat_array_arrayelem", concat_array_arrayelem),
    BIND("concat_array_elem", concat_array_elem),
    BIND("concat_arrayelem_array", concat_arrayelem_array),
    BIND("concat_elem_array", concat_elem_array),
    BIND("concat_arrayelems", concat_arrayelems),
    BIND("concat_elems", concat_elems),
    BIND("concat_array_elem64", concat_array_elem64),
    BIND("concat_elem64_array", concat_elem64_array),
    BIND("concat_elems64", concat_elems64),
    BIND("array_and", array_and),
    BIND("array_or", array_or),
    BIND("array_nand", array_nand),
    BIND("array_nor", array_nor),
    BIND("array_xor", array_xor),
    BIND("array_xnor", array_xnor),
    BIND("array_not", array_not),
    BIND("array_and_1164", array_and_1164),
    BIND("array_nand_1164", array_nand_1164),
    BIND("array_or_1164", array_or_1164),
    BIND("array_nor_1164", array_nor_1164),
    BIND("array_xor_1164", array_xor_1164),
    BIND("array_xnor_1164", array_xnor_1164),
    BIND("array_not_1164", array_not_1164),
    BIND("array_equal", array_equal),
    BIND("array_not_equal", array_not_equal),
    BIND("array_lt", array_lt),
    BIND("array_leq", array_leq),
    BIND("array_assign", array_assign),
    BIND("array_to_string", array_to_string),
    BIND("array_shift", array_shift),
    BIND("array_sll", array_sll),
    BIND("array_srl", array_srl),
    BIND("array_sll_1164", array_sll_1164),
    BIND("array_srl_1164", array_srl_1164),
    BIND("array_sla", array_sla),
    BIND("array_sra", array_sra),
    BIND("array_rol", array_rol),
    BIND("array_ror", array_ror),
    BIND("slice_array", slice_array),
    BIND("init_array_desc", init_array_desc),
    BIND("init_array", init_array),
    BIND("make_td", make_td),
    // Signal-assignment, lookup, priority-encoder and conditional processes.
    BIND("init_sig_assign_char", init_sig_assign_char),
    BIND("init_sig_assign_array", init_sig_assign_array),
    BIND("init_1164_custom_lookup", init_1164_custom_lookup),
    BIND("init_char_priority_encoder", init_char_priority_encoder),
    BIND("init_char_if_else_process", init_char_if_else_process),
    BIND("init_atomic_char_if_else_process", init_atomic_char_if_else_process),
};
#undef BIND

int kernel_builtins_bind()
{
    int n = 0;
    for (const slot_binding &b : kernel_slots) {
        int slot = builtin_lookup(b.name);
        if (slot < 0) {
            rt_report(SEV_FATAL, "TAROK Internal Error: no built-in slot %s\n", b.name);
            continue;
        }
        builtin_bind(slot, b.address);
        n++;
    }
    return n;
}
