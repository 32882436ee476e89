/*
 * Maps the slot numbers used by compiled units to the addresses of the routines and data they
 * name. The constant table gives each slot a name, a static address where one is known, a write
 * mask and a family, and a parallel array holds addresses bound at run time. builtin_resolve is
 * the way in for a reference: it sends foreign and export references to two installable lookup
 * functions, and for built-ins it prefers a binding to the static address. Bindings and lookups
 * must therefore be installed before the references that need them are resolved. Failures are
 * reported and give null, while a retired slot that is called anyway ends in dummy_fn, which
 * prints an error and leaves through the installed exit function.
 */
#include "kernel/load/codefile/builtin_table.h"

#include "shared/base/messages.h"
#include "shared/numeric/numeric_std.h"
#include "shared/base/pools.h"
#include "shared/numeric/std_logic_arith.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vreg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Compiled code calls the byte copy through the table like any routine; a
// kernel function stands in the slot so the address never is a library
// stub that expects position-independent register set-up.
extern "C" void *builtin_memcpy(void *dst, const void *src, uint32_t n)
{
    // Has the rules of memcpy: the two ranges must not overlap, and dst is returned. The count is
    // a 32-bit value, as compiled code passes it.
    return memcpy(dst, src, n);
}

// Compiled code passes a 64-bit integer as its low and high words and takes
// a 64-bit result in EAX and EDX; the shared routine returns a two-word
// record, which this ABI returns through a hidden pointer instead.
extern "C" uint64_t builtin_int64_abs(uint32_t lo, int32_t hi)
{
    // Relies on the record holding the low word first and the high word second, the same order as
    // the arguments.
    tvrTime64T v = {lo, hi};
    // The routine works on a whole record, so the sign is taken from the high word together with
    // the low one; taking each word's absolute value separately would give wrong results. Example:
    // -5 arrives as lo 0xFFFFFFFB and hi -1, and comes back as lo 5, hi 0.
    tvrTime64T r = int64_abs(v);
    // The high word is made unsigned and then widened before the shift, as a shift by 32 on a
    // 32-bit value is undefined. Example: lo 5 and hi 1 pack to 0x0000000100000005.
    return static_cast<uint64_t>(r.lo) | (static_cast<uint64_t>(static_cast<uint32_t>(r.hi)) << 32);
}

// The VHDL run-time library's routines (src/kernel/vhdl). They are weak
// references: a program that links that library (the kernel, which forces
// its objects in) fills their slots; the tools that only read code files
// leave them null.
extern "C" {
// Only the address of each name is taken in this file, so a bare void f() is enough and says
// nothing about the real parameters. C linkage keeps the symbol free of parameter types, which is
// what lets this declaration match the library's definition. Calling a routine through this
// declaration would pass no arguments.
#define VHDL_LIB(f) __attribute__((weak)) void f();
// A library routine needs an entry in this list as well as its line in the table, because FN can
// only take the address of a declared name. The weak attribute makes the difference between an
// empty slot and a link failure: without it, a program that lacks the library would stop with
// undefined symbols. The four VITAL_BUFIF and VITAL_INVIF names are declared the same way, though
// their slots are marked BF_DATA.
VHDL_LIB(vhdl_file_open)
VHDL_LIB(vhdl_file_close)
VHDL_LIB(vhdl_file_create_desc)
VHDL_LIB(vhdl_file_destroy_desc)
VHDL_LIB(file_read)
VHDL_LIB(file_read_array)
VHDL_LIB(file_write)
VHDL_LIB(vhdl_file_end)
VHDL_LIB(file_write_array)
VHDL_LIB(file_write_64)
VHDL_LIB(textio_read)
VHDL_LIB(textio_read_array)
VHDL_LIB(textio_write)
VHDL_LIB(textio_write_array)
VHDL_LIB(textio_write_64)
VHDL_LIB(textio_write_time)
VHDL_LIB(textio_readline)
VHDL_LIB(textio_writeline)
VHDL_LIB(deallocate_array)
VHDL_LIB(value_to_image)
VHDL_LIB(image_to_value_32)
VHDL_LIB(image_to_value_64)
VHDL_LIB(textio_read_stdl)
VHDL_LIB(textio_read_stdl_bool)
VHDL_LIB(textio_read_stdlv)
VHDL_LIB(textio_read_stdlv_bool)
VHDL_LIB(textio_hread_stdlv)
VHDL_LIB(textio_hread_stdlv_bool)
VHDL_LIB(textio_hread_bv)
VHDL_LIB(textio_hread_bv_bool)
VHDL_LIB(mathr_starstar)
VHDL_LIB(mathr_starstar_irr)
VHDL_LIB(mathr_acos)
VHDL_LIB(mathr_acosh)
VHDL_LIB(mathr_asin)
VHDL_LIB(mathr_asinh)
VHDL_LIB(mathr_atan)
VHDL_LIB(mathr_atan_rrr)
VHDL_LIB(mathr_atanh)
VHDL_LIB(mathr_cbrt)
VHDL_LIB(mathr_ceil)
VHDL_LIB(mathr_cos)
VHDL_LIB(mathr_cosh)
VHDL_LIB(mathr_exp)
VHDL_LIB(mathr_floor)
VHDL_LIB(mathr_realmax)
VHDL_LIB(mathr_realmin)
VHDL_LIB(mathr_log)
VHDL_LIB(mathr_log2)
VHDL_LIB(mathr_log10)
VHDL_LIB(mathr_log_rrr)
VHDL_LIB(mathr_mod)
VHDL_LIB(mathr_round)
VHDL_LIB(mathr_sign)
VHDL_LIB(mathr_sin)
VHDL_LIB(mathr_sinh)
VHDL_LIB(mathr_sqrt)
VHDL_LIB(mathr_tan)
VHDL_LIB(mathr_tanh)
VHDL_LIB(mathr_trunc)
VHDL_LIB(mathr_uniform)
VHDL_LIB(mathc_cmult_cc)
VHDL_LIB(mathc_cmult_rc)
VHDL_LIB(mathc_cmult_cr)
VHDL_LIB(mathc_cmult_pp)
VHDL_LIB(mathc_cmult_rp)
VHDL_LIB(mathc_cmult_pr)
VHDL_LIB(mathc_cplus_cc)
VHDL_LIB(mathc_cplus_rc)
VHDL_LIB(mathc_cplus_cr)
VHDL_LIB(mathc_cplus_pp)
VHDL_LIB(mathc_cplus_rp)
VHDL_LIB(mathc_cplus_pr)
VHDL_LIB(mathc_cminus_cc)
VHDL_LIB(mathc_cminus_rc)
VHDL_LIB(mathc_cminus_cr)
VHDL_LIB(mathc_cminus_pp)
VHDL_LIB(mathc_cminus_rp)
VHDL_LIB(mathc_cminus_pr)
VHDL_LIB(mathc_cdiv_cc)
VHDL_LIB(mathc_cdiv_rc)
VHDL_LIB(mathc_cdiv_cr)
VHDL_LIB(mathc_cdiv_pp)
VHDL_LIB(mathc_cdiv_rp)
VHDL_LIB(mathc_cdiv_pr)
VHDL_LIB(mathc_cabs_c)
VHDL_LIB(mathc_cabs_p)
VHDL_LIB(mathc_arg_c)
VHDL_LIB(mathc_arg_p)
VHDL_LIB(mathc_complex_rr)
VHDL_LIB(mathc_to_polar_c)
VHDL_LIB(mathc_to_complex_p)
VHDL_LIB(mathc_cminus_c)
VHDL_LIB(mathc_cminus_p)
VHDL_LIB(mathc_conj_c)
VHDL_LIB(mathc_conj_p)
VHDL_LIB(mathc_cexp_c)
VHDL_LIB(mathc_cexp_p)
VHDL_LIB(mathc_csqrt_c)
VHDL_LIB(mathc_csqrt_p)
VHDL_LIB(mathc_clog_c)
VHDL_LIB(mathc_clog_p)
VHDL_LIB(VitalAND)
VHDL_LIB(VitalNAND)
VHDL_LIB(VitalOR)
VHDL_LIB(VitalNOR)
VHDL_LIB(VitalXOR)
VHDL_LIB(VitalXNOR)
VHDL_LIB(VitalMUX2)
VHDL_LIB(VitalMUX)
VHDL_LIB(VitalDECODER2)
VHDL_LIB(VitalDECODER)
VHDL_LIB(VitalResolve_95)
VHDL_LIB(VitalCalcDelay2)
VHDL_LIB(VitalCalcDelay3)
VHDL_LIB(VitalExtendToFillDelay)
VHDL_LIB(VitalExtendToFillDelayType)
VHDL_LIB(VitalExtendToFillDelayType01)
VHDL_LIB(VitalTruthTable_scalar)
VHDL_LIB(VitalTruthTable_vector)
VHDL_LIB(VitalStateTable_scalar)
VHDL_LIB(VitalStateTable_vector)
VHDL_LIB(VitalStateTable_scalar_init)
VHDL_LIB(VitalStateTable_vector_init)
VHDL_LIB(VitalTimingCheck_scalar)
VHDL_LIB(VitalTimingCheck_vector)
VHDL_LIB(VitalSetupHoldCheck)
VHDL_LIB(VitalReportViolation)
VHDL_LIB(VitalPeriodCheck)
VHDL_LIB(VitalSetupHoldCheck_95)
VHDL_LIB(VitalSetupHoldCheckArray_95)
VHDL_LIB(VitalRecoveryRemovalCheck_95)
VHDL_LIB(VitalPeriodPulseCheck_95)
VHDL_LIB(VitalGlitch_scalar)
VHDL_LIB(VitalGlitch_vector)
VHDL_LIB(VitalPropagatePathDelay)
VHDL_LIB(VitalPathDelay)
VHDL_LIB(VitalPathDelay01)
VHDL_LIB(VitalPathDelay01Z)
VHDL_LIB(VitalPropagateWireDelay_init)
VHDL_LIB(VitalWireDelay_init)
VHDL_LIB(VitalSignalDelay_init)
VHDL_LIB(initVitalConstantPath)
VHDL_LIB(initVitalEventPath)
VHDL_LIB(initVitalEdgePath)
VHDL_LIB(initVitalComparePath)
VHDL_LIB(initVitalFuncPath)
VHDL_LIB(initVitalExprPath)
VHDL_LIB(initVitalFunction)
VHDL_LIB(initVitalAssignment)
VHDL_LIB(initVitalPathDelay)
VHDL_LIB(init_vital_sig)
VHDL_LIB(initVitalDone)
VHDL_LIB(init_vital_vector_node)
VHDL_LIB(init_vital_scalar_node)
VHDL_LIB(initVitalProcess)
VHDL_LIB(init_vital_vector_sig)
VHDL_LIB(initVitalConstTables)
VHDL_LIB(initVitalBCAssignment)
VHDL_LIB(initVitalMixedAssignment)
VHDL_LIB(initVitalStateNode)
VHDL_LIB(initVitalSetupHoldCheck)
VHDL_LIB(initVitalPeriodPulseCheck)
VHDL_LIB(initVitalRecoveryRemovalCheck)
VHDL_LIB(initVitalTable)
VHDL_LIB(initVitalWireDelay)
VHDL_LIB(initVitalSignalDelay)
VHDL_LIB(initVitalWireDelay01Z)
VHDL_LIB(VitalWireDelay01Z_init)
VHDL_LIB(VITAL_BUFIF0)
VHDL_LIB(VITAL_BUFIF1)
VHDL_LIB(VITAL_INVIF0)
VHDL_LIB(VITAL_INVIF1)
VHDL_LIB(VitalIdent_init)
VHDL_LIB(vital_gate1_init)
VHDL_LIB(vital_gate2_init)
VHDL_LIB(vital_gate3_init)
VHDL_LIB(vital_gate4_init)
VHDL_LIB(vital_gateN_init)
VHDL_LIB(vital_tristate_init)
#undef VHDL_LIB
}

// Fills the slot of a number that is no longer served. The line has to stay in the table, since
// position is the slot number and removing one would shift all the slots after it. The address is
// deliberately not null: builtin_resolve compares with it to tell a retired slot from one that is
// merely unfilled, and a call that gets through still lands in an error message.
#define RETIRED reinterpret_cast<void *>(&dummy_fn)
// Slot 76 is named "memcpy" but holds the local wrapper, so builtin_lookup must be asked for
// "memcpy" and not for the wrapper's name.
#define COPY reinterpret_cast<void *>(&builtin_memcpy)
// Turns a routine into a plain address for the table. For a weak name that was not linked in, the
// address is null, so the slot looks just like one written with nullptr, and both
// builtin_filled_count and builtin_resolve treat it as empty.
#define FN(f) reinterpret_cast<void *>(&f)

// One line per slot, in slot order: name, address, write mask, family.
// A routine that is not built yet stays null here until its code lands;
// the translator then refuses a unit that names it.
const builtin_slot builtin_table[BUILTIN_COUNT] = {
    /*    0 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*    1 */ { "create_signal", nullptr, 0x02, BF_SIGNAL_CREATION },
    /*    2 */ { "trigger_process", nullptr, 0x00, BF_PROCESSES },
    /*    3 */ { "&now", nullptr, 0x00, BF_DATA },
    /*    4 */ { "vhdl_file_open", FN(vhdl_file_open), 0x00, BF_VHDL_LIBRARY },
    /*    5 */ { "vhdl_file_close", FN(vhdl_file_close), 0x00, BF_VHDL_LIBRARY },
    /*    6 */ { "vhdl_file_create_desc", FN(vhdl_file_create_desc), 0x01, BF_VHDL_LIBRARY },
    /*    7 */ { "vhdl_file_destroy_desc", FN(vhdl_file_destroy_desc), 0x00, BF_VHDL_LIBRARY },
    /*    8 */ { "file_read", FN(file_read), 0x02, BF_VHDL_LIBRARY },
    /*    9 */ { "file_read_array", FN(file_read_array), 0x00, BF_VHDL_LIBRARY },
    /*   10 */ { "file_write", FN(file_write), 0x00, BF_VHDL_LIBRARY },
    /*   11 */ { "vhdl_file_end", FN(vhdl_file_end), 0x00, BF_VHDL_LIBRARY },
    /*   12 */ { "sim_free", FN(sim_free), 0x00, BF_POOLS },
    /*   13 */ { "tarok_allocate", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   14 */ { "pop_heap", nullptr, 0x00, BF_COMPOSITES },
    /*   15 */ { "distr_array_aggregate", nullptr, 0xFC, BF_COMPOSITE_BUILTINS },
    /*   16 */ { "init_process", nullptr, 0x00, BF_PROCESSES },
    /*   17 */ { "init_arch", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*   18 */ { "NULL", nullptr, 0x00, BF_NULL },
    /*   19 */ { "tarok_clear_triggers", nullptr, 0x00, BF_PROCESSES },
    /*   20 */ { "tarok_set_timeout", nullptr, 0x00, BF_PROCESSES },
    /*   21 */ { "tarok_test_timeout", nullptr, 0x00, BF_PROCESSES },
    /*   22 */ { "tarok_clear_timeout", nullptr, 0x00, BF_PROCESSES },
    /*   23 */ { "concat_array_array", nullptr, 0x00, BF_COMPOSITES },
    /*   24 */ { "concat_array_arrayelem", nullptr, 0x00, BF_COMPOSITES },
    /*   25 */ { "concat_array_elem", nullptr, 0x00, BF_COMPOSITES },
    /*   26 */ { "concat_arrayelem_array", nullptr, 0x00, BF_COMPOSITES },
    /*   27 */ { "concat_elem_array", nullptr, 0x00, BF_COMPOSITES },
    /*   28 */ { "concat_arrayelems", nullptr, 0x00, BF_COMPOSITES },
    /*   29 */ { "concat_elems", nullptr, 0x00, BF_COMPOSITES },
    /*   30 */ { "array_and", nullptr, 0x00, BF_COMPOSITES },
    /*   31 */ { "array_or", nullptr, 0x00, BF_COMPOSITES },
    /*   32 */ { "array_nand", nullptr, 0x00, BF_COMPOSITES },
    /*   33 */ { "array_nor", nullptr, 0x00, BF_COMPOSITES },
    /*   34 */ { "array_xor", nullptr, 0x00, BF_COMPOSITES },
    /*   35 */ { "array_equal", nullptr, 0x00, BF_COMPOSITES },
    /*   36 */ { "array_not_equal", nullptr, 0x00, BF_COMPOSITES },
    /*   37 */ { "array_lt", nullptr, 0x00, BF_COMPOSITES },
    /*   38 */ { "array_leq", nullptr, 0x00, BF_COMPOSITES },
    /*   39 */ { "array_gt", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   40 */ { "array_geq", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   41 */ { "record_equal", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   42 */ { "record_not_equal", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   43 */ { "array_not", nullptr, 0x00, BF_COMPOSITES },
    /*   44 */ { "tarok_drive_array", nullptr, 0x00, BF_SIGNALS },
    /*   45 */ { "init_scalar_desc", nullptr, 0x01, BF_ARITH_TYPES },
    /*   46 */ { "init_enum_desc", nullptr, 0x01, BF_ARITH_TYPES },
    /*   47 */ { "init_float_desc", nullptr, 0x01, BF_ARITH_TYPES },
    /*   48 */ { "init_array_desc", nullptr, 0x01, BF_COMPOSITES },
    /*   49 */ { "init_array", nullptr, 0x01, BF_COMPOSITES },
    /*   50 */ { "func_index", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   51 */ { "func_index_lval", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   52 */ { "array_assign", nullptr, 0x01, BF_COMPOSITES },
    /*   53 */ { "tarok_fneg", nullptr, 0x00, BF_ARITH_TYPES },
    /*   54 */ { "tarok_fabs", nullptr, 0x00, BF_ARITH_TYPES },
    /*   55 */ { "tarok_fadd", nullptr, 0x00, BF_ARITH_TYPES },
    /*   56 */ { "tarok_fsub", nullptr, 0x00, BF_ARITH_TYPES },
    /*   57 */ { "tarok_fmult", nullptr, 0x00, BF_ARITH_TYPES },
    /*   58 */ { "tarok_fdiv", nullptr, 0x00, BF_ARITH_TYPES },
    /*   59 */ { "tarok_fexp", nullptr, 0x00, BF_ARITH_TYPES },
    /*   60 */ { "tarok_flt", nullptr, 0x00, BF_ARITH_TYPES },
    /*   61 */ { "tarok_fleq", nullptr, 0x00, BF_ARITH_TYPES },
    /*   62 */ { "tarok_fgt", nullptr, 0x00, BF_ARITH_TYPES },
    /*   63 */ { "tarok_fgeq", nullptr, 0x00, BF_ARITH_TYPES },
    /*   64 */ { "set_export_table", nullptr, 0x00, BF_UNIT_LOADER },
    /*   65 */ { "array_to_string", nullptr, 0x00, BF_COMPOSITES },
    /*   66 */ { "assert_msg", nullptr, 0x00, BF_REPORTS },
    /*   67 */ { "tarok_create_scalar_driver", nullptr, 0x01, BF_SIGNALS },
    /*   68 */ { "create_driver_base", nullptr, 0x01, BF_SIGNAL_CREATION },
    /*   69 */ { "tarok_create_array_driver", nullptr, 0x01, BF_SIGNALS },
    /*   70 */ { "debug_object", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*   71 */ { "init_record_desc", nullptr, 0x01, BF_COMPOSITE_BUILTINS },
    /*   72 */ { "init_access_desc", nullptr, 0x01, BF_COMPOSITE_BUILTINS },
    /*   73 */ { "alloc_and_init_record", nullptr, 0x01, BF_COMPOSITE_BUILTINS },
    /*   74 */ { "field_value_record", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   75 */ { "field_value_array", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   76 */ { "memcpy", COPY, 0x01, BF_MEMCPY },
    /*   77 */ { "func_index_array", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   78 */ { "slice_array", nullptr, 0x00, BF_COMPOSITES },
    /*   79 */ { "instantiate", nullptr, 0x00, BF_KERNEL_RUN },
    /*   80 */ { "copy_array_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   81 */ { "tarok_mult", nullptr, 0x00, BF_ARITH_TYPES },
    /*   82 */ { "tarok_div", nullptr, 0x00, BF_ARITH_TYPES },
    /*   83 */ { "tarok_exp", nullptr, 0x00, BF_ARITH_TYPES },
    /*   84 */ { "tarok_rem", nullptr, 0x00, BF_ARITH_TYPES },
    /*   85 */ { "tarok_mod", nullptr, 0x00, BF_ARITH_TYPES },
    /*   86 */ { "array_trigger_process", nullptr, 0x00, BF_PROCESSES },
    /*   87 */ { "tarok_drive_char", nullptr, 0x00, BF_SIGNALS },
    /*   88 */ { "tarok_drive_int32", nullptr, 0x00, BF_SIGNALS },
    /*   89 */ { "drive_char_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*   90 */ { "drive_int32_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*   91 */ { "drive_array_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*   92 */ { "mem_equal", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   93 */ { "record_aggregate_init", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   94 */ { "aggregate_init", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   95 */ { "aggregate_range", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   96 */ { "aggregate_index", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   97 */ { "block_open", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   98 */ { "block_close", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*   99 */ { "start_region", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  100 */ { "for_generate", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  101 */ { "if_generate", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  102 */ { "immediate_process", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  103 */ { "generic_lookup", nullptr, 0x04, BF_GENERICS },
    /*  104 */ { "post_scalar_item", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  105 */ { "post_array_item", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  106 */ { "func_nth_index", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  107 */ { "tick_rightof", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  108 */ { "tick_leftof", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  109 */ { "tick_succ", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  110 */ { "tick_pred", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  111 */ { "tick_event", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  112 */ { "boolean_attribute", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  113 */ { "time_attribute", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  114 */ { "find_signal_td", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  115 */ { "convert_array", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  116 */ { "init_array_from_val", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  117 */ { "case_range", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  118 */ { "tarok_create_record_driver", nullptr, 0x01, BF_SIGNALS },
    /*  119 */ { "tarok_drive_record", nullptr, 0x00, BF_SIGNALS },
    /*  120 */ { "tarok_sig_delayed", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  121 */ { "tarok_sig_delayed_array", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  122 */ { "tarok_sig_delayed_record", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  123 */ { "tarok_sig_attr", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  124 */ { "tarok_sig_attr_array", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  125 */ { "tarok_sig_attr_record", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  126 */ { "time_tick_val", nullptr, 0x00, BF_REPORTS },
    /*  127 */ { "time_tick_pos", nullptr, 0x00, BF_REPORTS },
    /*  128 */ { "tarok_int_to_real", nullptr, 0x00, BF_ARITH_TYPES },
    /*  129 */ { "tarok_real_to_int", nullptr, 0x00, BF_ARITH_TYPES },
    /*  130 */ { "tarok_allocate_array", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  131 */ { "tick_active", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  132 */ { "tick_last_active", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  133 */ { "tick_last_event", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  134 */ { "tick_last_value", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  135 */ { "tick_last_value_array", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  136 */ { "tick_last_value_record", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  137 */ { "config_block_open", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  138 */ { "Post_component_configuration", nullptr, 0x00, BF_GENERICS },
    /*  139 */ { "Find_configuration", nullptr, 0x00, BF_GENERICS },
    /*  140 */ { "Required_configuration", nullptr, 0x00, BF_GENERICS },
    /*  141 */ { "Config_indirect_call", nullptr, 0x00, BF_UNIT_LOADER },
    /*  142 */ { "file_write_array", FN(file_write_array), 0x00, BF_VHDL_LIBRARY },
    /*  143 */ { "gen_array_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  144 */ { "textio_read", FN(textio_read), 0x01, BF_VHDL_LIBRARY },
    /*  145 */ { "textio_read_array", FN(textio_read_array), 0x1C, BF_VHDL_LIBRARY },
    /*  146 */ { "textio_write", FN(textio_write), 0x02, BF_VHDL_LIBRARY },
    /*  147 */ { "textio_write_array", FN(textio_write_array), 0x02, BF_VHDL_LIBRARY },
    /*  148 */ { "array_and_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  149 */ { "array_nand_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  150 */ { "array_or_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  151 */ { "array_nor_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  152 */ { "array_xor_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  153 */ { "array_not_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  154 */ { "array_to_x01_1164", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  155 */ { "debug_fp_addr", nullptr, 0x00, BF_PROCESSES },
    /*  156 */ { "debug_uplevel_addr", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  157 */ { "debug_fp_rel", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  158 */ { "debug_uplevel_rel", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  159 */ { "NULL", nullptr, 0x00, BF_NULL },
    /*  160 */ { "runtime_error", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  161 */ { "check_bounds", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  162 */ { "float_check_bounds", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  163 */ { "tarok_drive_array_null", nullptr, 0x00, BF_SIGNALS },
    /*  164 */ { "subelement_range", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  165 */ { "tick_val", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  166 */ { "elab_foreign_arch", nullptr, 0x00, BF_FOREIGN },
    /*  167 */ { "post_foreign_port", nullptr, 0x00, BF_FOREIGN },
    /*  168 */ { "post_foreign_generic", nullptr, 0x00, BF_FOREIGN },
    /*  169 */ { "tarok_drive_char_inertial_not_null", nullptr, 0x00, BF_SIGNALS },
    /*  170 */ { "distr_record_aggregate", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  171 */ { "STDLOGIC_AND", nullptr, 0x00, BF_DATA },
    /*  172 */ { "STDLOGIC_NAND", nullptr, 0x00, BF_DATA },
    /*  173 */ { "STDLOGIC_OR", nullptr, 0x00, BF_DATA },
    /*  174 */ { "STDLOGIC_NOR", nullptr, 0x00, BF_DATA },
    /*  175 */ { "STDLOGIC_XOR", nullptr, 0x00, BF_DATA },
    /*  176 */ { "STDLOGIC_NOT", nullptr, 0x00, BF_DATA },
    /*  177 */ { "STDLOGIC_TO_X01", nullptr, 0x00, BF_DATA },
    /*  178 */ { "array_set", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  179 */ { "array_xnor", nullptr, 0x00, BF_COMPOSITES },
    /*  180 */ { "array_sll", nullptr, 0x00, BF_COMPOSITES },
    /*  181 */ { "array_srl", nullptr, 0x00, BF_COMPOSITES },
    /*  182 */ { "array_sla", nullptr, 0x00, BF_COMPOSITES },
    /*  183 */ { "array_sra", nullptr, 0x00, BF_COMPOSITES },
    /*  184 */ { "array_ror", nullptr, 0x00, BF_COMPOSITES },
    /*  185 */ { "array_rol", nullptr, 0x00, BF_COMPOSITES },
    /*  186 */ { "textio_writeline", FN(textio_writeline), 0x02, BF_VHDL_LIBRARY },
    /*  187 */ { "textio_readline", FN(textio_readline), 0x02, BF_VHDL_LIBRARY },
    /*  188 */ { "construct_instance_path", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  189 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  190 */ { "value_to_image", FN(value_to_image), 0x00, BF_VHDL_LIBRARY },
    /*  191 */ { "image_to_value_32", FN(image_to_value_32), 0x00, BF_VHDL_LIBRARY },
    /*  192 */ { "image_to_value_64", FN(image_to_value_64), 0x00, BF_VHDL_LIBRARY },
    /*  193 */ { "tick_driving", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  194 */ { "tick_driving_value", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  195 */ { "tick_driving_value_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  196 */ { "tick_driving_value_array", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  197 */ { "tick_driving_value_record", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  198 */ { "update_array_signal_param", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  199 */ { "init_time_desc", nullptr, 0x01, BF_ARITH_TYPES },
    /*  200 */ { "post_generic", nullptr, 0x00, BF_GENERICS },
    /*  201 */ { "post_generic_64", nullptr, 0x00, BF_GENERICS },
    /*  202 */ { "post_generic_array", nullptr, 0x00, BF_GENERICS },
    /*  203 */ { "tarok_mult64_32", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  204 */ { "tarok_mult32_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  205 */ { "tarok_div64_return_32", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  206 */ { "tarok_int64_to_real", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  207 */ { "tarok_real_to_int64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  208 */ { "tarok_div64_32", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  209 */ { "tick_rightof_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  210 */ { "tick_leftof_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  211 */ { "tick_succ_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  212 */ { "tick_pred_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  213 */ { "tarok_drive_int64", nullptr, 0x00, BF_SIGNALS },
    /*  214 */ { "array_set_64", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  215 */ { "drive_int64_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*  216 */ { "tarok_create_int64_driver", nullptr, 0x01, BF_SIGNALS },
    /*  217 */ { "tarok_allocate_64", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  218 */ { "int64_abs", FN(builtin_int64_abs), 0x00, BF_TIME },
    /*  219 */ { "tick_last_value_64", nullptr, 0x00, BF_SIGNAL_ATTRS },
    /*  220 */ { "init_physical_desc", nullptr, 0x01, BF_ARITH_TYPES },
    /*  221 */ { "textio_write_64", FN(textio_write_64), 0x02, BF_VHDL_LIBRARY },
    /*  222 */ { "textio_write_time", FN(textio_write_time), 0x02, BF_VHDL_LIBRARY },
    /*  223 */ { "drive_atomic_signal", nullptr, 0x00, BF_SIGNALS },
    /*  224 */ { "create_atomic_driver", nullptr, 0x01, BF_SIGNALS },
    /*  225 */ { "post_value_64", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  226 */ { "post_value_32", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  227 */ { "post_value_array", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  228 */ { "double_to_time", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  229 */ { "concat_array_elem64", nullptr, 0x00, BF_COMPOSITES },
    /*  230 */ { "concat_elem64_array", nullptr, 0x00, BF_COMPOSITES },
    /*  231 */ { "concat_elems64", nullptr, 0x00, BF_COMPOSITES },
    /*  232 */ { "zero_delay_process", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  233 */ { "STDLOGIC_TO_UX01", nullptr, 0x00, BF_DATA },
    /*  234 */ { "STDLOGIC_TO_UX01Z", nullptr, 0x00, BF_DATA },
    /*  235 */ { "STDLOGIC_XNOR", nullptr, 0x00, BF_DATA },
    /*  236 */ { "VITAL_BUFIF0", FN(VITAL_BUFIF0), 0x00, BF_DATA },
    /*  237 */ { "VITAL_BUFIF1", FN(VITAL_BUFIF1), 0x00, BF_DATA },
    /*  238 */ { "VITAL_INVIF0", FN(VITAL_INVIF0), 0x00, BF_DATA },
    /*  239 */ { "VITAL_INVIF1", FN(VITAL_INVIF1), 0x00, BF_DATA },
    /*  240 */ { "VitalIdent_init", FN(VitalIdent_init), 0x00, BF_VHDL_LIBRARY },
    /*  241 */ { "vital_tristate_init", FN(vital_tristate_init), 0x00, BF_VHDL_LIBRARY },
    /*  242 */ { "vital_gate1_init", FN(vital_gate1_init), 0x00, BF_VHDL_LIBRARY },
    /*  243 */ { "vital_gate2_init", FN(vital_gate2_init), 0x00, BF_VHDL_LIBRARY },
    /*  244 */ { "vital_gate3_init", FN(vital_gate3_init), 0x00, BF_VHDL_LIBRARY },
    /*  245 */ { "vital_gate4_init", FN(vital_gate4_init), 0x00, BF_VHDL_LIBRARY },
    /*  246 */ { "VitalTimingCheck_vector", FN(VitalTimingCheck_vector), 0xFF, BF_VHDL_LIBRARY },
    /*  247 */ { "VitalTimingCheck_scalar", FN(VitalTimingCheck_scalar), 0xFF, BF_VHDL_LIBRARY },
    /*  248 */ { "VitalSetupHoldCheck", FN(VitalSetupHoldCheck), 0xFF, BF_VHDL_LIBRARY },
    /*  249 */ { "VitalReportViolation", FN(VitalReportViolation), 0x00, BF_VHDL_LIBRARY },
    /*  250 */ { "VitalPeriodCheck", FN(VitalPeriodCheck), 0xFF, BF_VHDL_LIBRARY },
    /*  251 */ { "VitalPropagateWireDelay_init", FN(VitalPropagateWireDelay_init), 0x00, BF_VHDL_LIBRARY },
    /*  252 */ { "VitalCalcDelay2", FN(VitalCalcDelay2), 0x00, BF_VHDL_LIBRARY },
    /*  253 */ { "VitalCalcDelay3", FN(VitalCalcDelay3), 0x00, BF_VHDL_LIBRARY },
    /*  254 */ { "VitalExtendToFillDelay", FN(VitalExtendToFillDelay), 0x00, BF_VHDL_LIBRARY },
    /*  255 */ { "VitalGlitch_vector", FN(VitalGlitch_vector), 0xFF, BF_VHDL_LIBRARY },
    /*  256 */ { "VitalGlitch_scalar", FN(VitalGlitch_scalar), 0xFF, BF_VHDL_LIBRARY },
    /*  257 */ { "VitalPropagatePathDelay", FN(VitalPropagatePathDelay), 0xFF, BF_VHDL_LIBRARY },
    /*  258 */ { "VitalAND", FN(VitalAND), 0x00, BF_VHDL_LIBRARY },
    /*  259 */ { "VitalOR", FN(VitalOR), 0x00, BF_VHDL_LIBRARY },
    /*  260 */ { "VitalXOR", FN(VitalXOR), 0x00, BF_VHDL_LIBRARY },
    /*  261 */ { "VitalNAND", FN(VitalNAND), 0x00, BF_VHDL_LIBRARY },
    /*  262 */ { "VitalNOR", FN(VitalNOR), 0x00, BF_VHDL_LIBRARY },
    /*  263 */ { "VitalXNOR", FN(VitalXNOR), 0x00, BF_VHDL_LIBRARY },
    /*  264 */ { "vital_gateN_init", FN(vital_gateN_init), 0x00, BF_VHDL_LIBRARY },
    /*  265 */ { "VitalMUX", FN(VitalMUX), 0x00, BF_VHDL_LIBRARY },
    /*  266 */ { "VitalMUX2", FN(VitalMUX2), 0x00, BF_VHDL_LIBRARY },
    /*  267 */ { "VitalDECODER", FN(VitalDECODER), 0x00, BF_VHDL_LIBRARY },
    /*  268 */ { "VitalDECODER2", FN(VitalDECODER2), 0x00, BF_VHDL_LIBRARY },
    /*  269 */ { "VitalTruthTable_scalar", FN(VitalTruthTable_scalar), 0x00, BF_VHDL_LIBRARY },
    /*  270 */ { "VitalTruthTable_vector", FN(VitalTruthTable_vector), 0x00, BF_VHDL_LIBRARY },
    /*  271 */ { "VitalStateTable_scalar", FN(VitalStateTable_scalar), 0xFF, BF_VHDL_LIBRARY },
    /*  272 */ { "VitalStateTable_vector", FN(VitalStateTable_vector), 0xFF, BF_VHDL_LIBRARY },
    /*  273 */ { "process_reads", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  274 */ { "initVitalConstantPath", FN(initVitalConstantPath), 0x00, BF_VHDL_LIBRARY },
    /*  275 */ { "initVitalEventPath", FN(initVitalEventPath), 0x00, BF_VHDL_LIBRARY },
    /*  276 */ { "initVitalEdgePath", FN(initVitalEdgePath), 0x00, BF_VHDL_LIBRARY },
    /*  277 */ { "initVitalComparePath", FN(initVitalComparePath), 0x00, BF_VHDL_LIBRARY },
    /*  278 */ { "did_entry_change", nullptr, 0x00, BF_PROCESSES },
    /*  279 */ { "array_to_ux01_1164", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  280 */ { "file_write_64", FN(file_write_64), 0x00, BF_VHDL_LIBRARY },
    /*  281 */ { "deallocate_array", FN(deallocate_array), 0x00, BF_VHDL_LIBRARY },
    /*  282 */ { "array_xnor_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  283 */ { "array_sll_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  284 */ { "array_srl_1164", nullptr, 0x00, BF_COMPOSITES },
    /*  285 */ { "VitalStateTable_scalar_init", FN(VitalStateTable_scalar_init), 0x00, BF_VHDL_LIBRARY },
    /*  286 */ { "VitalStateTable_vector_init", FN(VitalStateTable_vector_init), 0x00, BF_VHDL_LIBRARY },
    /*  287 */ { "VitalExtendToFillDelayType", FN(VitalExtendToFillDelayType), 0x00, BF_VHDL_LIBRARY },
    /*  288 */ { "VitalExtendToFillDelayType01", FN(VitalExtendToFillDelayType01), 0x00, BF_VHDL_LIBRARY },
    /*  289 */ { "VitalPathDelay", FN(VitalPathDelay), 0xFF, BF_VHDL_LIBRARY },
    /*  290 */ { "VitalPathDelay01", FN(VitalPathDelay01), 0xFF, BF_VHDL_LIBRARY },
    /*  291 */ { "VitalPathDelay01Z", FN(VitalPathDelay01Z), 0xFF, BF_VHDL_LIBRARY },
    /*  292 */ { "VitalSignalDelay_init", FN(VitalSignalDelay_init), 0x00, BF_VHDL_LIBRARY },
    /*  293 */ { "initVitalFuncPath", FN(initVitalFuncPath), 0x00, BF_VHDL_LIBRARY },
    /*  294 */ { "initVitalExprPath", FN(initVitalExprPath), 0x00, BF_VHDL_LIBRARY },
    /*  295 */ { "VitalSetupHoldCheck_95", FN(VitalSetupHoldCheck_95), 0xFF, BF_VHDL_LIBRARY },
    /*  296 */ { "VitalSetupHoldCheckArray_95", FN(VitalSetupHoldCheckArray_95), 0xFF, BF_VHDL_LIBRARY },
    /*  297 */ { "VitalRecoveryRemovalCheck_95", FN(VitalRecoveryRemovalCheck_95), 0xFF, BF_VHDL_LIBRARY },
    /*  298 */ { "VitalPeriodPulseCheck_95", FN(VitalPeriodPulseCheck_95), 0xFF, BF_VHDL_LIBRARY },
    /*  299 */ { "VitalResolve_95", FN(VitalResolve_95), 0x00, BF_VHDL_LIBRARY },
    /*  300 */ { "VitalInitNegconstraintGenerics", nullptr, 0x00, BF_GENERICS },
    /*  301 */ { "VitalProcessNegconstraintGenerics", nullptr, 0x00, BF_GENERICS },
    /*  302 */ { "VitalWireDelay_init", FN(VitalWireDelay_init), 0x00, BF_VHDL_LIBRARY },
    /*  303 */ { "VitalWireDelay01Z_init", FN(VitalWireDelay01Z_init), 0x00, BF_VHDL_LIBRARY },
    /*  304 */ { "int64_check_bounds", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  305 */ { "copy_record", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  306 */ { "tarok_feq", nullptr, 0x00, BF_ARITH_TYPES },
    /*  307 */ { "tarok_fneq", nullptr, 0x00, BF_ARITH_TYPES },
    /*  308 */ { "destroy_subregion", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  309 */ { "init_char_priority_encoder", nullptr, 0x00, BF_PRIORITY_PROCESSES },
    /*  310 */ { "init_char_if_else_process", nullptr, 0x00, BF_PRIORITY_PROCESSES },
    /*  311 */ { "init_atomic_char_if_else_process", nullptr, 0x00, BF_PRIORITY_PROCESSES },
    /*  312 */ { "array_shift", nullptr, 0x00, BF_COMPOSITES },
    /*  313 */ { "STDLOGIC_ISX", nullptr, 0x00, BF_DATA },
    /*  314 */ { "stdlogic_rising_edge", nullptr, 0x00, BF_COMMANDS },
    /*  315 */ { "initVitalSetupHoldCheck", FN(initVitalSetupHoldCheck), 0x00, BF_VHDL_LIBRARY },
    /*  316 */ { "initVitalPeriodPulseCheck", FN(initVitalPeriodPulseCheck), 0x00, BF_VHDL_LIBRARY },
    /*  317 */ { "initVitalFunction", FN(initVitalFunction), 0x00, BF_VHDL_LIBRARY },
    /*  318 */ { "initVitalAssignment", FN(initVitalAssignment), 0x00, BF_VHDL_LIBRARY },
    /*  319 */ { "initVitalPathDelay", FN(initVitalPathDelay), 0x00, BF_VHDL_LIBRARY },
    /*  320 */ { "initVitalWireDelay", FN(initVitalWireDelay), 0x00, BF_VHDL_LIBRARY },
    /*  321 */ { "initVitalSignalDelay", FN(initVitalSignalDelay), 0x00, BF_VHDL_LIBRARY },
    /*  322 */ { "initVitalWireDelay01Z", FN(initVitalWireDelay01Z), 0x00, BF_VHDL_LIBRARY },
    /*  323 */ { "initVitalTable", FN(initVitalTable), 0x00, BF_VHDL_LIBRARY },
    /*  324 */ { "init_vital_sig", FN(init_vital_sig), 0x00, BF_VHDL_LIBRARY },
    /*  325 */ { "initVitalDone", FN(initVitalDone), 0x00, BF_VHDL_LIBRARY },
    /*  326 */ { "granulate", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  327 */ { "init_vital_vector_node", FN(init_vital_vector_node), 0x00, BF_VHDL_LIBRARY },
    /*  328 */ { "init_vital_scalar_node", FN(init_vital_scalar_node), 0x00, BF_VHDL_LIBRARY },
    /*  329 */ { "initVitalProcess", FN(initVitalProcess), 0x00, BF_VHDL_LIBRARY },
    /*  330 */ { "init_1164_custom_lookup", nullptr, 0x00, BF_SSA_PROCESSES },
    /*  331 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  332 */ { "init_sig_assign_array", nullptr, 0x00, BF_SSA_PROCESSES },
    /*  333 */ { "init_sig_assign_char", nullptr, 0x00, BF_SSA_PROCESSES },
    /*  334 */ { "stdarith_plus_uuu", FN(stdarith_plus_uuu), 0x00, BF_STD_ARITH },
    /*  335 */ { "stdarith_plus_sss", FN(stdarith_plus_sss), 0x00, BF_STD_ARITH },
    /*  336 */ { "stdarith_plus_uss", FN(stdarith_plus_uss), 0x00, BF_STD_ARITH },
    /*  337 */ { "stdarith_plus_sus", FN(stdarith_plus_sus), 0x00, BF_STD_ARITH },
    /*  338 */ { "stdarith_plus_uiu", FN(stdarith_plus_uiu), 0x00, BF_STD_ARITH },
    /*  339 */ { "stdarith_plus_iuu", FN(stdarith_plus_iuu), 0x00, BF_STD_ARITH },
    /*  340 */ { "stdarith_plus_sis", FN(stdarith_plus_sis), 0x00, BF_STD_ARITH },
    /*  341 */ { "stdarith_plus_iss", FN(stdarith_plus_iss), 0x00, BF_STD_ARITH },
    /*  342 */ { "stdarith_plus_uxu", FN(stdarith_plus_uxu), 0x00, BF_STD_ARITH },
    /*  343 */ { "stdarith_plus_xuu", FN(stdarith_plus_xuu), 0x00, BF_STD_ARITH },
    /*  344 */ { "stdarith_plus_sxs", FN(stdarith_plus_sxs), 0x00, BF_STD_ARITH },
    /*  345 */ { "stdarith_plus_xss", FN(stdarith_plus_xss), 0x00, BF_STD_ARITH },
    /*  346 */ { "stdarith_minus_uuu", FN(stdarith_minus_uuu), 0x00, BF_STD_ARITH },
    /*  347 */ { "stdarith_minus_sss", FN(stdarith_minus_sss), 0x00, BF_STD_ARITH },
    /*  348 */ { "stdarith_minus_uss", FN(stdarith_minus_uss), 0x00, BF_STD_ARITH },
    /*  349 */ { "stdarith_minus_sus", FN(stdarith_minus_sus), 0x00, BF_STD_ARITH },
    /*  350 */ { "stdarith_minus_uiu", FN(stdarith_minus_uiu), 0x00, BF_STD_ARITH },
    /*  351 */ { "stdarith_minus_iuu", FN(stdarith_minus_iuu), 0x00, BF_STD_ARITH },
    /*  352 */ { "stdarith_minus_sis", FN(stdarith_minus_sis), 0x00, BF_STD_ARITH },
    /*  353 */ { "stdarith_minus_iss", FN(stdarith_minus_iss), 0x00, BF_STD_ARITH },
    /*  354 */ { "stdarith_minus_uxu", FN(stdarith_minus_uxu), 0x00, BF_STD_ARITH },
    /*  355 */ { "stdarith_minus_xuu", FN(stdarith_minus_xuu), 0x00, BF_STD_ARITH },
    /*  356 */ { "stdarith_minus_sxs", FN(stdarith_minus_sxs), 0x00, BF_STD_ARITH },
    /*  357 */ { "stdarith_minus_xss", FN(stdarith_minus_xss), 0x00, BF_STD_ARITH },
    /*  358 */ { "stdarith_unary_plus_uu", FN(stdarith_unary_plus_uu), 0x00, BF_STD_ARITH },
    /*  359 */ { "stdarith_unary_plus_ss", FN(stdarith_unary_plus_ss), 0x00, BF_STD_ARITH },
    /*  360 */ { "stdarith_unary_minus_ss", FN(stdarith_unary_minus_ss), 0x00, BF_STD_ARITH },
    /*  361 */ { "stdarith_abs_ss", FN(stdarith_abs_ss), 0x00, BF_STD_ARITH },
    /*  362 */ { "stdarith_mult_uuu", FN(stdarith_mult_uuu), 0x00, BF_STD_ARITH },
    /*  363 */ { "stdarith_mult_sss", FN(stdarith_mult_sss), 0x00, BF_STD_ARITH },
    /*  364 */ { "stdarith_mult_sus", FN(stdarith_mult_sus), 0x00, BF_STD_ARITH },
    /*  365 */ { "stdarith_mult_uss", FN(stdarith_mult_uss), 0x00, BF_STD_ARITH },
    /*  366 */ { "stdarith_lt_uu", FN(stdarith_lt_uu), 0x00, BF_STD_ARITH },
    /*  367 */ { "stdarith_lt_ss", FN(stdarith_lt_ss), 0x00, BF_STD_ARITH },
    /*  368 */ { "stdarith_lt_us", FN(stdarith_lt_us), 0x00, BF_STD_ARITH },
    /*  369 */ { "stdarith_lt_su", FN(stdarith_lt_su), 0x00, BF_STD_ARITH },
    /*  370 */ { "stdarith_lt_ui", FN(stdarith_lt_ui), 0x00, BF_STD_ARITH },
    /*  371 */ { "stdarith_lt_iu", FN(stdarith_lt_iu), 0x00, BF_STD_ARITH },
    /*  372 */ { "stdarith_lt_si", FN(stdarith_lt_si), 0x00, BF_STD_ARITH },
    /*  373 */ { "stdarith_lt_is", FN(stdarith_lt_is), 0x00, BF_STD_ARITH },
    /*  374 */ { "stdarith_lte_uu", FN(stdarith_lte_uu), 0x00, BF_STD_ARITH },
    /*  375 */ { "stdarith_lte_ss", FN(stdarith_lte_ss), 0x00, BF_STD_ARITH },
    /*  376 */ { "stdarith_lte_us", FN(stdarith_lte_us), 0x00, BF_STD_ARITH },
    /*  377 */ { "stdarith_lte_su", FN(stdarith_lte_su), 0x00, BF_STD_ARITH },
    /*  378 */ { "stdarith_lte_ui", FN(stdarith_lte_ui), 0x00, BF_STD_ARITH },
    /*  379 */ { "stdarith_lte_iu", FN(stdarith_lte_iu), 0x00, BF_STD_ARITH },
    /*  380 */ { "stdarith_lte_si", FN(stdarith_lte_si), 0x00, BF_STD_ARITH },
    /*  381 */ { "stdarith_lte_is", FN(stdarith_lte_is), 0x00, BF_STD_ARITH },
    /*  382 */ { "stdarith_gt_uu", FN(stdarith_gt_uu), 0x00, BF_STD_ARITH },
    /*  383 */ { "stdarith_gt_ss", FN(stdarith_gt_ss), 0x00, BF_STD_ARITH },
    /*  384 */ { "stdarith_gt_us", FN(stdarith_gt_us), 0x00, BF_STD_ARITH },
    /*  385 */ { "stdarith_gt_su", FN(stdarith_gt_su), 0x00, BF_STD_ARITH },
    /*  386 */ { "stdarith_gt_ui", FN(stdarith_gt_ui), 0x00, BF_STD_ARITH },
    /*  387 */ { "stdarith_gt_iu", FN(stdarith_gt_iu), 0x00, BF_STD_ARITH },
    /*  388 */ { "stdarith_gt_si", FN(stdarith_gt_si), 0x00, BF_STD_ARITH },
    /*  389 */ { "stdarith_gt_is", FN(stdarith_gt_is), 0x00, BF_STD_ARITH },
    /*  390 */ { "stdarith_gte_uu", FN(stdarith_gte_uu), 0x00, BF_STD_ARITH },
    /*  391 */ { "stdarith_gte_ss", FN(stdarith_gte_ss), 0x00, BF_STD_ARITH },
    /*  392 */ { "stdarith_gte_us", FN(stdarith_gte_us), 0x00, BF_STD_ARITH },
    /*  393 */ { "stdarith_gte_su", FN(stdarith_gte_su), 0x00, BF_STD_ARITH },
    /*  394 */ { "stdarith_gte_ui", FN(stdarith_gte_ui), 0x00, BF_STD_ARITH },
    /*  395 */ { "stdarith_gte_iu", FN(stdarith_gte_iu), 0x00, BF_STD_ARITH },
    /*  396 */ { "stdarith_gte_si", FN(stdarith_gte_si), 0x00, BF_STD_ARITH },
    /*  397 */ { "stdarith_gte_is", FN(stdarith_gte_is), 0x00, BF_STD_ARITH },
    /*  398 */ { "stdarith_eq_uu", FN(stdarith_eq_uu), 0x00, BF_STD_ARITH },
    /*  399 */ { "stdarith_eq_ss", FN(stdarith_eq_ss), 0x00, BF_STD_ARITH },
    /*  400 */ { "stdarith_eq_us", FN(stdarith_eq_us), 0x00, BF_STD_ARITH },
    /*  401 */ { "stdarith_eq_su", FN(stdarith_eq_su), 0x00, BF_STD_ARITH },
    /*  402 */ { "stdarith_eq_ui", FN(stdarith_eq_ui), 0x00, BF_STD_ARITH },
    /*  403 */ { "stdarith_eq_iu", FN(stdarith_eq_iu), 0x00, BF_STD_ARITH },
    /*  404 */ { "stdarith_eq_si", FN(stdarith_eq_si), 0x00, BF_STD_ARITH },
    /*  405 */ { "stdarith_eq_is", FN(stdarith_eq_is), 0x00, BF_STD_ARITH },
    /*  406 */ { "stdarith_neq_uu", FN(stdarith_neq_uu), 0x00, BF_STD_ARITH },
    /*  407 */ { "stdarith_neq_ss", FN(stdarith_neq_ss), 0x00, BF_STD_ARITH },
    /*  408 */ { "stdarith_neq_us", FN(stdarith_neq_us), 0x00, BF_STD_ARITH },
    /*  409 */ { "stdarith_neq_su", FN(stdarith_neq_su), 0x00, BF_STD_ARITH },
    /*  410 */ { "stdarith_neq_ui", FN(stdarith_neq_ui), 0x00, BF_STD_ARITH },
    /*  411 */ { "stdarith_neq_iu", FN(stdarith_neq_iu), 0x00, BF_STD_ARITH },
    /*  412 */ { "stdarith_neq_si", FN(stdarith_neq_si), 0x00, BF_STD_ARITH },
    /*  413 */ { "stdarith_neq_is", FN(stdarith_neq_is), 0x00, BF_STD_ARITH },
    /*  414 */ { "stdarith_shl_uuu", FN(stdarith_shl_uuu), 0x00, BF_STD_ARITH },
    /*  415 */ { "stdarith_shl_sus", FN(stdarith_shl_sus), 0x00, BF_STD_ARITH },
    /*  416 */ { "stdarith_shr_uuu", FN(stdarith_shr_uuu), 0x00, BF_STD_ARITH },
    /*  417 */ { "stdarith_shr_sus", FN(stdarith_shr_sus), 0x00, BF_STD_ARITH },
    /*  418 */ { "stdarith_conv_integer_ii", FN(stdarith_conv_integer_ii), 0x00, BF_STD_ARITH },
    /*  419 */ { "stdarith_conv_integer_ui", FN(stdarith_conv_integer_ui), 0x00, BF_STD_ARITH },
    /*  420 */ { "stdarith_conv_integer_si", FN(stdarith_conv_integer_si), 0x00, BF_STD_ARITH },
    /*  421 */ { "stdarith_conv_integer_xz", FN(stdarith_conv_integer_xz), 0x00, BF_STD_ARITH },
    /*  422 */ { "stdarith_conv_unsigned_iu", FN(stdarith_conv_unsigned_iu), 0x00, BF_STD_ARITH },
    /*  423 */ { "stdarith_conv_unsigned_uu", FN(stdarith_conv_unsigned_uu), 0x00, BF_STD_ARITH },
    /*  424 */ { "stdarith_conv_unsigned_su", FN(stdarith_conv_unsigned_su), 0x00, BF_STD_ARITH },
    /*  425 */ { "stdarith_conv_unsigned_xu", FN(stdarith_conv_unsigned_xu), 0x00, BF_STD_ARITH },
    /*  426 */ { "stdarith_conv_signed_is", FN(stdarith_conv_signed_is), 0x00, BF_STD_ARITH },
    /*  427 */ { "stdarith_conv_signed_us", FN(stdarith_conv_signed_us), 0x00, BF_STD_ARITH },
    /*  428 */ { "stdarith_conv_signed_ss", FN(stdarith_conv_signed_ss), 0x00, BF_STD_ARITH },
    /*  429 */ { "stdarith_conv_signed_xs", FN(stdarith_conv_signed_xs), 0x00, BF_STD_ARITH },
    /*  430 */ { "stdarith_conv_slv_iv", FN(stdarith_conv_slv_iv), 0x00, BF_STD_ARITH },
    /*  431 */ { "stdarith_conv_slv_uv", FN(stdarith_conv_slv_uv), 0x00, BF_STD_ARITH },
    /*  432 */ { "stdarith_conv_slv_sv", FN(stdarith_conv_slv_sv), 0x00, BF_STD_ARITH },
    /*  433 */ { "stdarith_conv_slv_xv", FN(stdarith_conv_slv_xv), 0x00, BF_STD_ARITH },
    /*  434 */ { "stdarith_zeroextend_vv", FN(stdarith_zeroextend_vv), 0x00, BF_STD_ARITH },
    /*  435 */ { "stdarith_signextend_vv", FN(stdarith_signextend_vv), 0x00, BF_STD_ARITH },
    /*  436 */ { "stdarith_conv_integer_ui2", FN(stdarith_conv_integer_ui2), 0x00, BF_STD_ARITH },
    /*  437 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  438 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  439 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  440 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  441 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  442 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  443 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  444 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  445 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  446 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  447 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  448 */ { "initVitalRecoveryRemovalCheck", FN(initVitalRecoveryRemovalCheck), 0x00, BF_VHDL_LIBRARY },
    /*  449 */ { "init_vital_vector_sig", FN(init_vital_vector_sig), 0x00, BF_VHDL_LIBRARY },
    /*  450 */ { "initVitalMixedAssignment", FN(initVitalMixedAssignment), 0x00, BF_VHDL_LIBRARY },
    /*  451 */ { "initVitalConstTables", FN(initVitalConstTables), 0x00, BF_VHDL_LIBRARY },
    /*  452 */ { "initVitalBCAssignment", FN(initVitalBCAssignment), 0x00, BF_VHDL_LIBRARY },
    /*  453 */ { "initVitalStateNode", FN(initVitalStateNode), 0x00, BF_VHDL_LIBRARY },
    /*  454 */ { "func_index_64", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  455 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  456 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  457 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  458 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  459 */ { "tarok_drive_record_zero", nullptr, 0x00, BF_SIGNALS },
    /*  460 */ { "tarok_drive_record_null_zero", nullptr, 0x00, BF_SIGNALS },
    /*  461 */ { "drive_char_null_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*  462 */ { "drive_int32_null_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*  463 */ { "drive_int64_null_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*  464 */ { "drive_array_null_zero_delay", nullptr, 0x00, BF_SIGNALS },
    /*  465 */ { "compress_driver_base", nullptr, 0x01, BF_SIGNAL_CREATION },
    /*  466 */ { "tc_sig", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  467 */ { "tc_sig_aggr", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  468 */ { "tc_aggr_sig", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  469 */ { "tc_aggr_sig_aggr", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  470 */ { "tc_aggr_const", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  471 */ { "tc_const", nullptr, 0x00, BF_SIGNAL_CREATION },
    /*  472 */ { "port_range_error", nullptr, 0xFF, BF_ATTR_CHECKS },
    /*  473 */ { "port_range_check", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  474 */ { "port_range_check_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  475 */ { "textio_hread_stdlv_bool", FN(textio_hread_stdlv_bool), 0x07, BF_VHDL_LIBRARY },
    /*  476 */ { "textio_hread_stdlv", FN(textio_hread_stdlv), 0x03, BF_VHDL_LIBRARY },
    /*  477 */ { "textio_hread_bv_bool", FN(textio_hread_bv_bool), 0x07, BF_VHDL_LIBRARY },
    /*  478 */ { "textio_hread_bv", FN(textio_hread_bv), 0x03, BF_VHDL_LIBRARY },
    /*  479 */ { "textio_read_stdlv_bool", FN(textio_read_stdlv_bool), 0x07, BF_VHDL_LIBRARY },
    /*  480 */ { "textio_read_stdlv", FN(textio_read_stdlv), 0x03, BF_VHDL_LIBRARY },
    /*  481 */ { "textio_read_stdl_bool", FN(textio_read_stdl_bool), 0x07, BF_VHDL_LIBRARY },
    /*  482 */ { "textio_read_stdl", FN(textio_read_stdl), 0x03, BF_VHDL_LIBRARY },
    /*  483 */ { "make_td", nullptr, 0x00, BF_COMPOSITES },
    /*  484 */ { "new_port_range_check", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  485 */ { "new_port_range_check_64", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  486 */ { "gen_time_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  487 */ { "gen_scalar_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  488 */ { "gen_enum_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  489 */ { "gen_float_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  490 */ { "gen_phy_desc", nullptr, 0x00, BF_COMPOSITE_BUILTINS },
    /*  491 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  492 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  493 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  494 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  495 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  496 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  497 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  498 */ { "numstd_abs_ss", FN(numstd_abs_ss), 0x00, BF_NUMERIC_STD },
    /*  499 */ { "numstd_unary_minus_ss", FN(numstd_unary_minus_ss), 0x00, BF_NUMERIC_STD },
    /*  500 */ { "numstd_plus_uuu", FN(numstd_plus_uuu), 0x00, BF_NUMERIC_STD },
    /*  501 */ { "numstd_plus_sss", FN(numstd_plus_sss), 0x00, BF_NUMERIC_STD },
    /*  502 */ { "numstd_plus_unu", FN(numstd_plus_unu), 0x00, BF_NUMERIC_STD },
    /*  503 */ { "numstd_plus_nuu", FN(numstd_plus_nuu), 0x00, BF_NUMERIC_STD },
    /*  504 */ { "numstd_plus_iss", FN(numstd_plus_iss), 0x00, BF_NUMERIC_STD },
    /*  505 */ { "numstd_plus_sis", FN(numstd_plus_sis), 0x00, BF_NUMERIC_STD },
    /*  506 */ { "numstd_minus_uuu", FN(numstd_minus_uuu), 0x00, BF_NUMERIC_STD },
    /*  507 */ { "numstd_minus_sss", FN(numstd_minus_sss), 0x00, BF_NUMERIC_STD },
    /*  508 */ { "numstd_minus_unu", FN(numstd_minus_unu), 0x00, BF_NUMERIC_STD },
    /*  509 */ { "numstd_minus_nuu", FN(numstd_minus_nuu), 0x00, BF_NUMERIC_STD },
    /*  510 */ { "numstd_minus_sis", FN(numstd_minus_sis), 0x00, BF_NUMERIC_STD },
    /*  511 */ { "numstd_minus_iss", FN(numstd_minus_iss), 0x00, BF_NUMERIC_STD },
    /*  512 */ { "numstd_mult_uuu", FN(numstd_mult_uuu), 0x00, BF_NUMERIC_STD },
    /*  513 */ { "numstd_mult_sss", FN(numstd_mult_sss), 0x00, BF_NUMERIC_STD },
    /*  514 */ { "numstd_mult_unu", FN(numstd_mult_unu), 0x00, BF_NUMERIC_STD },
    /*  515 */ { "numstd_mult_nuu", FN(numstd_mult_nuu), 0x00, BF_NUMERIC_STD },
    /*  516 */ { "numstd_mult_sis", FN(numstd_mult_sis), 0x00, BF_NUMERIC_STD },
    /*  517 */ { "numstd_mult_iss", FN(numstd_mult_iss), 0x00, BF_NUMERIC_STD },
    /*  518 */ { "numstd_div_uuu", FN(numstd_div_uuu), 0x00, BF_NUMERIC_STD },
    /*  519 */ { "numstd_div_sss", FN(numstd_div_sss), 0x00, BF_NUMERIC_STD },
    /*  520 */ { "numstd_div_unu", FN(numstd_div_unu), 0x00, BF_NUMERIC_STD },
    /*  521 */ { "numstd_div_nuu", FN(numstd_div_nuu), 0x00, BF_NUMERIC_STD },
    /*  522 */ { "numstd_div_sis", FN(numstd_div_sis), 0x00, BF_NUMERIC_STD },
    /*  523 */ { "numstd_div_iss", FN(numstd_div_iss), 0x00, BF_NUMERIC_STD },
    /*  524 */ { "numstd_rem_uuu", FN(numstd_rem_uuu), 0x00, BF_NUMERIC_STD },
    /*  525 */ { "numstd_rem_sss", FN(numstd_rem_sss), 0x00, BF_NUMERIC_STD },
    /*  526 */ { "numstd_rem_unu", FN(numstd_rem_unu), 0x00, BF_NUMERIC_STD },
    /*  527 */ { "numstd_rem_nuu", FN(numstd_rem_nuu), 0x00, BF_NUMERIC_STD },
    /*  528 */ { "numstd_rem_sis", FN(numstd_rem_sis), 0x00, BF_NUMERIC_STD },
    /*  529 */ { "numstd_rem_iss", FN(numstd_rem_iss), 0x00, BF_NUMERIC_STD },
    /*  530 */ { "numstd_mod_uuu", FN(numstd_mod_uuu), 0x00, BF_NUMERIC_STD },
    /*  531 */ { "numstd_mod_sss", FN(numstd_mod_sss), 0x00, BF_NUMERIC_STD },
    /*  532 */ { "numstd_mod_unu", FN(numstd_mod_unu), 0x00, BF_NUMERIC_STD },
    /*  533 */ { "numstd_mod_nuu", FN(numstd_mod_nuu), 0x00, BF_NUMERIC_STD },
    /*  534 */ { "numstd_mod_sis", FN(numstd_mod_sis), 0x00, BF_NUMERIC_STD },
    /*  535 */ { "numstd_mod_iss", FN(numstd_mod_iss), 0x00, BF_NUMERIC_STD },
    /*  536 */ { "numstd_gt_uu", FN(numstd_gt_uu), 0x00, BF_NUMERIC_STD },
    /*  537 */ { "numstd_gt_ss", FN(numstd_gt_ss), 0x00, BF_NUMERIC_STD },
    /*  538 */ { "numstd_gt_nu", FN(numstd_gt_nu), 0x00, BF_NUMERIC_STD },
    /*  539 */ { "numstd_gt_is", FN(numstd_gt_is), 0x00, BF_NUMERIC_STD },
    /*  540 */ { "numstd_gt_un", FN(numstd_gt_un), 0x00, BF_NUMERIC_STD },
    /*  541 */ { "numstd_gt_si", FN(numstd_gt_si), 0x00, BF_NUMERIC_STD },
    /*  542 */ { "numstd_lt_uu", FN(numstd_lt_uu), 0x00, BF_NUMERIC_STD },
    /*  543 */ { "numstd_lt_ss", FN(numstd_lt_ss), 0x00, BF_NUMERIC_STD },
    /*  544 */ { "numstd_lt_nu", FN(numstd_lt_nu), 0x00, BF_NUMERIC_STD },
    /*  545 */ { "numstd_lt_is", FN(numstd_lt_is), 0x00, BF_NUMERIC_STD },
    /*  546 */ { "numstd_lt_un", FN(numstd_lt_un), 0x00, BF_NUMERIC_STD },
    /*  547 */ { "numstd_lt_si", FN(numstd_lt_si), 0x00, BF_NUMERIC_STD },
    /*  548 */ { "numstd_lte_uu", FN(numstd_lte_uu), 0x00, BF_NUMERIC_STD },
    /*  549 */ { "numstd_lte_ss", FN(numstd_lte_ss), 0x00, BF_NUMERIC_STD },
    /*  550 */ { "numstd_lte_nu", FN(numstd_lte_nu), 0x00, BF_NUMERIC_STD },
    /*  551 */ { "numstd_lte_is", FN(numstd_lte_is), 0x00, BF_NUMERIC_STD },
    /*  552 */ { "numstd_lte_un", FN(numstd_lte_un), 0x00, BF_NUMERIC_STD },
    /*  553 */ { "numstd_lte_si", FN(numstd_lte_si), 0x00, BF_NUMERIC_STD },
    /*  554 */ { "numstd_gte_uu", FN(numstd_gte_uu), 0x00, BF_NUMERIC_STD },
    /*  555 */ { "numstd_gte_ss", FN(numstd_gte_ss), 0x00, BF_NUMERIC_STD },
    /*  556 */ { "numstd_gte_nu", FN(numstd_gte_nu), 0x00, BF_NUMERIC_STD },
    /*  557 */ { "numstd_gte_is", FN(numstd_gte_is), 0x00, BF_NUMERIC_STD },
    /*  558 */ { "numstd_gte_un", FN(numstd_gte_un), 0x00, BF_NUMERIC_STD },
    /*  559 */ { "numstd_gte_si", FN(numstd_gte_si), 0x00, BF_NUMERIC_STD },
    /*  560 */ { "numstd_eq_uu", FN(numstd_eq_uu), 0x00, BF_NUMERIC_STD },
    /*  561 */ { "numstd_eq_ss", FN(numstd_eq_ss), 0x00, BF_NUMERIC_STD },
    /*  562 */ { "numstd_eq_nu", FN(numstd_eq_nu), 0x00, BF_NUMERIC_STD },
    /*  563 */ { "numstd_eq_is", FN(numstd_eq_is), 0x00, BF_NUMERIC_STD },
    /*  564 */ { "numstd_eq_un", FN(numstd_eq_un), 0x00, BF_NUMERIC_STD },
    /*  565 */ { "numstd_eq_si", FN(numstd_eq_si), 0x00, BF_NUMERIC_STD },
    /*  566 */ { "numstd_neq_uu", FN(numstd_neq_uu), 0x00, BF_NUMERIC_STD },
    /*  567 */ { "numstd_neq_ss", FN(numstd_neq_ss), 0x00, BF_NUMERIC_STD },
    /*  568 */ { "numstd_neq_nu", FN(numstd_neq_nu), 0x00, BF_NUMERIC_STD },
    /*  569 */ { "numstd_neq_is", FN(numstd_neq_is), 0x00, BF_NUMERIC_STD },
    /*  570 */ { "numstd_neq_un", FN(numstd_neq_un), 0x00, BF_NUMERIC_STD },
    /*  571 */ { "numstd_neq_si", FN(numstd_neq_si), 0x00, BF_NUMERIC_STD },
    /*  572 */ { "numstd_resize_sns", FN(numstd_resize_sns), 0x00, BF_NUMERIC_STD },
    /*  573 */ { "numstd_resize_unu", FN(numstd_resize_unu), 0x00, BF_NUMERIC_STD },
    /*  574 */ { "numstd_conv_integer_un", FN(numstd_conv_integer_un), 0x00, BF_NUMERIC_STD },
    /*  575 */ { "numstd_conv_integer_un2", FN(numstd_conv_integer_un2), 0x00, BF_NUMERIC_STD },
    /*  576 */ { "numstd_conv_integer_si", FN(numstd_conv_integer_si), 0x00, BF_NUMERIC_STD },
    /*  577 */ { "numstd_conv_unsigned_nu", FN(numstd_conv_unsigned_nu), 0x00, BF_NUMERIC_STD },
    /*  578 */ { "numstd_conv_signed_is", FN(numstd_conv_signed_is), 0x00, BF_NUMERIC_STD },
    /*  579 */ { "numstd_match_xx", FN(numstd_match_xx), 0x00, BF_NUMERIC_STD },
    /*  580 */ { "numstd_array_match_1164", FN(numstd_array_match_1164), 0x00, BF_NUMERIC_STD },
    /*  581 */ { "numstd_to01_uu", FN(numstd_to01_uu), 0x00, BF_NUMERIC_STD },
    /*  582 */ { "numstd_to01_ss", FN(numstd_to01_ss), 0x00, BF_NUMERIC_STD },
    /*  583 */ { "numbit_conv_unsigned_nu", FN(numbit_conv_unsigned_nu), 0x00, BF_NUMERIC_STD },
    /*  584 */ { "numbit_conv_signed_is", FN(numbit_conv_signed_is), 0x00, BF_NUMERIC_STD },
    /*  585 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  586 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  587 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  588 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  589 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  590 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  591 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  592 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  593 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  594 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  595 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  596 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  597 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  598 */ { "check_length", nullptr, 0x00, BF_ATTR_CHECKS },
    /*  599 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  600 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  601 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  602 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  603 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  604 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  605 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  606 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  607 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  608 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  609 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  610 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  611 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  612 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  613 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  614 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  615 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  616 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  617 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  618 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  619 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  620 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  621 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  622 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  623 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  624 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  625 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  626 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  627 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  628 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  629 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  630 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  631 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  632 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  633 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  634 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  635 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  636 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  637 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  638 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  639 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  640 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  641 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  642 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  643 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  644 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  645 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  646 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  647 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  648 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  649 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  650 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  651 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  652 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  653 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  654 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  655 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  656 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  657 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  658 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  659 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  660 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  661 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  662 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  663 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  664 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  665 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  666 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  667 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  668 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  669 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  670 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  671 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  672 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  673 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  674 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  675 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  676 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  677 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  678 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  679 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  680 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  681 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  682 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  683 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  684 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  685 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  686 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  687 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  688 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  689 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  690 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  691 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  692 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  693 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  694 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  695 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  696 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  697 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  698 */ { "vl_reg_to_int", FN(vl_reg_to_int), 0x01, BF_VL_VALUES },
    /*  699 */ { "vl_reg_extract", FN(vl_reg_extract), 0x01, BF_VL_VALUES },
    /*  700 */ { "vl_reg_insert", FN(vl_reg_insert), 0x01, BF_VL_VALUES },
    /*  701 */ { "vl_reg_clear_from", FN(vl_reg_clear_from), 0x01, BF_VL_VALUES },
    /*  702 */ { "vl_reg_replicate", FN(vl_reg_replicate), 0x01, BF_VL_VALUES },
    /*  703 */ { "vl_reg_and", FN(vl_reg_and), 0x01, BF_VL_VALUES },
    /*  704 */ { "vl_reg_nand", FN(vl_reg_nand), 0x01, BF_VL_VALUES },
    /*  705 */ { "vl_reg_or", FN(vl_reg_or), 0x01, BF_VL_VALUES },
    /*  706 */ { "vl_reg_nor", FN(vl_reg_nor), 0x01, BF_VL_VALUES },
    /*  707 */ { "vl_reg_xor", FN(vl_reg_xor), 0x01, BF_VL_VALUES },
    /*  708 */ { "vl_reg_xnor", FN(vl_reg_xnor), 0x01, BF_VL_VALUES },
    /*  709 */ { "vl_reg_combine", FN(vl_reg_combine), 0x01, BF_VL_VALUES },
    /*  710 */ { "vl_reg_invert", FN(vl_reg_invert), 0x01, BF_VL_VALUES },
    /*  711 */ { "vl_reg_red_and", FN(vl_reg_red_and), 0x01, BF_VL_VALUES },
    /*  712 */ { "vl_reg_red_nand", FN(vl_reg_red_nand), 0x01, BF_VL_VALUES },
    /*  713 */ { "vl_reg_red_or", FN(vl_reg_red_or), 0x01, BF_VL_VALUES },
    /*  714 */ { "vl_reg_red_nor", FN(vl_reg_red_nor), 0x01, BF_VL_VALUES },
    /*  715 */ { "vl_reg_red_xor", FN(vl_reg_red_xor), 0x01, BF_VL_VALUES },
    /*  716 */ { "vl_reg_red_xnor", FN(vl_reg_red_xnor), 0x01, BF_VL_VALUES },
    /*  717 */ { "vl_reg_shl", FN(vl_reg_shl), 0x01, BF_VL_VALUES },
    /*  718 */ { "vl_reg_shr", FN(vl_reg_shr), 0x01, BF_VL_VALUES },
    /*  719 */ { "vl_reg_add", FN(vl_reg_add), 0x01, BF_VL_VALUES },
    /*  720 */ { "vl_reg_sub", FN(vl_reg_sub), 0x01, BF_VL_VALUES },
    /*  721 */ { "vl_reg_neg", FN(vl_reg_neg), 0x01, BF_VL_VALUES },
    /*  722 */ { "vl_reg_mul", FN(vl_reg_mul), 0x01, BF_VL_VALUES },
    /*  723 */ { "vl_reg_div", FN(vl_reg_div), 0x01, BF_VL_VALUES },
    /*  724 */ { "vl_reg_mod", FN(vl_reg_mod), 0x01, BF_VL_VALUES },
    /*  725 */ { "vl_reg_relation", FN(vl_reg_relation), 0x01, BF_VL_VALUES },
    /*  726 */ { "vl_reg_eq", FN(vl_reg_eq), 0x01, BF_VL_VALUES },
    /*  727 */ { "vl_reg_neq", FN(vl_reg_neq), 0x01, BF_VL_VALUES },
    /*  728 */ { "vl_reg_match", FN(vl_reg_match), 0x01, BF_VL_VALUES },
    /*  729 */ { "vl_reg_nmatch", FN(vl_reg_nmatch), 0x01, BF_VL_VALUES },
    /*  730 */ { "vl_reg_case", FN(vl_reg_case), 0x00, BF_VL_VALUES },
    /*  731 */ { "vl_reg_casex", FN(vl_reg_casex), 0x00, BF_VL_VALUES },
    /*  732 */ { "vl_reg_casez", FN(vl_reg_casez), 0x00, BF_VL_VALUES },
    /*  733 */ { "vl_reg_bitsel", FN(vl_reg_bitsel), 0x01, BF_VL_VALUES },
    /*  734 */ { "vl_reg_memsel", FN(vl_reg_memsel), 0x01, BF_VL_VALUES },
    /*  735 */ { "vl_reg_partsel", FN(vl_reg_partsel), 0x01, BF_VL_VALUES },
    /*  736 */ { "vl_reg_asgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  737 */ { "vl_reg_bitasgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  738 */ { "vl_reg_memasgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  739 */ { "vl_reg_partasgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  740 */ { "vl_reg_test", FN(vl_reg_test), 0x00, BF_VL_VALUES },
    /*  741 */ { "vl_reg_equality_res", FN(vl_reg_equality_res), 0x01, BF_VL_VALUES },
    /*  742 */ { "vl_reg_not", FN(vl_reg_not), 0x01, BF_VL_VALUES },
    /*  743 */ { "vl_reg_alloc", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  744 */ { "vl_init_net", nullptr, 0x02, BF_VERILOG_RUNTIME },
    /*  745 */ { "vl_init_thread", nullptr, 0x00, BF_VL_THREADS },
    /*  746 */ { "vl_init_sensitized_thread", nullptr, 0x00, BF_VL_THREADS },
    /*  747 */ { "vl_pop_sensitized_thread", nullptr, 0x00, BF_VL_THREADS },
    /*  748 */ { "vl_push_return", nullptr, 0x00, BF_VL_THREADS },
    /*  749 */ { "vl_infix_td", nullptr, 0x00, BF_ARITH_TYPES },
    /*  750 */ { "vl_net_to_reg", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  751 */ { "vl_delay_thread", nullptr, 0x00, BF_TIME_WHEEL },
    /*  752 */ { "vl_create_vector_driver", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  753 */ { "vl_set_rtnEntry", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  754 */ { "vl_net_bitsel", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  755 */ { "vl_net_partsel", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  756 */ { "vl_init_vector_driver", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  757 */ { "vl_queue_var", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  758 */ { "vl_dequeue_var_events", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  759 */ { "vl_clear_triggers", nullptr, 0x00, BF_VL_THREADS },
    /*  760 */ { "vl_drive_vector", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  761 */ { "vl_end_thread", nullptr, 0x00, BF_VL_THREADS },
    /*  762 */ { "vl_disable_threads", nullptr, 0x00, BF_VL_THREADS },
    /*  763 */ { "vl_init_type", nullptr, 0xFF, BF_ARITH_TYPES },
    /*  764 */ { "vl_init_type_vreg", nullptr, 0x01, BF_ARITH_TYPES },
    /*  765 */ { "vl_index_td", nullptr, 0x01, BF_ARITH_TYPES },
    /*  766 */ { "vl_max_of_tds", nullptr, 0x00, BF_ARITH_TYPES },
    /*  767 */ { "vl_sum_of_tds", nullptr, 0x01, BF_ARITH_TYPES },
    /*  768 */ { "vl_replicate_td", nullptr, 0x01, BF_ARITH_TYPES },
    /*  769 */ { "vl_init_array_desc", nullptr, 0x01, BF_ARITH_TYPES },
    /*  770 */ { "vl_init_array_desc_vreg", nullptr, 0x01, BF_ARITH_TYPES },
    /*  771 */ { "vl_block_open", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  772 */ { "vl_init_var", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  773 */ { "vl_scale_delay", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  774 */ { "vl_debug_object", nullptr, 0x00, BF_ELAB_BUILTINS },
    /*  775 */ { "vl_make_stacked_temp", nullptr, 0x00, BF_VL_NBA },
    /*  776 */ { "vl_stacked_temp", nullptr, 0x00, BF_VL_NBA },
    /*  777 */ { "vl_malloc", nullptr, 0x00, BF_ARITH_TYPES },
    /*  778 */ { "vl_fork_nonblocking", nullptr, 0x00, BF_VL_THREADS },
    /*  779 */ { "vl_drive_scalar", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  780 */ { "vl_drive_scalar_no_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  781 */ { "vl_governing_td", nullptr, 0x00, BF_ARITH_TYPES },
    /*  782 */ { "vl_net_lval_bitsel", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  783 */ { "vl_enable_triggers", nullptr, 0x00, BF_VL_THREADS },
    /*  784 */ { "vl_disable_triggers", nullptr, 0x00, BF_VL_THREADS },
    /*  785 */ { "vl_queue_nba", nullptr, 0x00, BF_VL_NBA },
    /*  786 */ { "vl_init_value", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  787 */ { "vl_reg_relation_res", FN(vl_reg_relation_res), 0x01, BF_VL_VALUES },
    /*  788 */ { "QvValOf", nullptr, 0x00, BF_HIERARCHY },
    /*  789 */ { "vl_queue_scalar_net", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  790 */ { "vl_create_always", nullptr, 0x00, BF_VL_THREADS },
    /*  791 */ { "vl_create_var_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  792 */ { "vl_create_spath_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  793 */ { "vl_init_port", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  794 */ { "vl_init_phase", nullptr, 0x00, BF_DATA },
    /*  795 */ { "vl_instantiate", nullptr, 0x00, BF_INSTANCES },
    /*  796 */ { "vl_connect", nullptr, 0x00, BF_INSTANCES },
    /*  797 */ { "vl_param_assign", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  798 */ { "vl_queue_net", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  799 */ { "vl_queue_net_index", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  800 */ { "vl_queue_net_slice", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  801 */ { "vl_create_conn", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  802 */ { "vl_set_hiconn", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  803 */ { "vl_create_ports", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  804 */ { "vl_set_loconn", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  805 */ { "vl_connect_module", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  806 */ { "vl_systf_create_instance", nullptr, 0x00, BF_FOREIGN },
    /*  807 */ { "vl_systf_create_param", nullptr, 0x00, BF_FOREIGN },
    /*  808 */ { "vl_systf_update_param", nullptr, 0x01, BF_FOREIGN },
    /*  809 */ { "vl_systf_pvc", nullptr, 0x00, BF_FOREIGN },
    /*  810 */ { "vl_systf_calltf", nullptr, 0xFF, BF_FOREIGN },
    /*  811 */ { "vl_reg_scalarasgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  812 */ { "vl_systf_sizetf", nullptr, 0x01, BF_FOREIGN },
    /*  813 */ { "vl_create_driver_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  814 */ { "vl_set_delay", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  815 */ { "vl_get_mintypmax", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  816 */ { "vl_delay_nba", nullptr, 0x00, BF_VL_NBA },
    /*  817 */ { "vl_create_spath", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  818 */ { "vl_immediate_process", nullptr, 0x00, BF_VL_THREADS },
    /*  819 */ { "vl_init_param", nullptr, 0x02, BF_VERILOG_RUNTIME },
    /*  820 */ { "vl_set_thread_flags", nullptr, 0x00, BF_VL_THREADS },
    /*  821 */ { "vl_delay_static_nba", nullptr, 0x00, BF_VL_NBA },
    /*  822 */ { "vl_create_scalar_driver", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  823 */ { "vl_expand_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  824 */ { "vl_set_timescale", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  825 */ { "&nba_tail", nullptr, 0x00, BF_DATA },
    /*  826 */ { "vl_obj_lookup", nullptr, 0x00, BF_INSTANCES },
    /*  827 */ { "vl_obj_ref", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  828 */ { "vl_obj_index_ref", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  829 */ { "vl_obj_slice_ref", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  830 */ { "vl_obj_asgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  831 */ { "vl_obj_index_asgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  832 */ { "vl_obj_slice_asgn", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  833 */ { "vl_queue_obj", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  834 */ { "vl_start_force", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  835 */ { "vl_start_index_force", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  836 */ { "vl_start_slice_force", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  837 */ { "vl_force", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  838 */ { "vl_index_force", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  839 */ { "vl_slice_force", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  840 */ { "vl_release", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  841 */ { "vl_index_release", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  842 */ { "vl_slice_release", nullptr, 0x01, BF_VERILOG_RUNTIME },
    /*  843 */ { "vl_run_force", nullptr, 0x02, BF_VL_THREADS },
    /*  844 */ { "vl_create_inherited_params", nullptr, 0xFF, BF_VERILOG_RUNTIME },
    /*  845 */ { "vl_create_unit_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  846 */ { "vl_check_ext_call", nullptr, 0x00, BF_INSTANCES },
    /*  847 */ { "vl_function_open", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  848 */ { "vl_call_external", nullptr, 0x01, BF_VL_THREADS },
    /*  849 */ { "vl_net_to_1bit_reg", nullptr, 0x00, BF_DATA },
    /*  850 */ { "vl_task_open", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  851 */ { "vl_scope_enter", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  852 */ { "vl_scope_exit", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  853 */ { "vl_init_static_nba", nullptr, 0x00, BF_VL_NBA },
    /*  854 */ { "vl_create_primitive", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  855 */ { "vl_create_ord_tbl", nullptr, 0x00, BF_INSTANCES },
    /*  856 */ { "vl_queue_static_nba", nullptr, 0x00, BF_VL_NBA },
    /*  857 */ { "vl_cache_net", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  858 */ { "vl_reg_asgn_fast", FN(vl_reg_asgn_fast), 0x01, BF_VL_VALUES },
    /*  859 */ { "vl_drive_vector_no_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  860 */ { "vl_create_initial", nullptr, 0x00, BF_VL_THREADS },
    /*  861 */ { "hzrd_add_reader", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  862 */ { "hzrd_add_writer", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  863 */ { "QvTdOf", nullptr, 0x00, BF_HIERARCHY },
    /*  864 */ { "vl_nba", nullptr, 0x00, BF_VL_NBA },
    /*  865 */ { "vl_slice_check", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  866 */ { "vl_create_udp", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  867 */ { "vl_is_net", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  868 */ { "vl_net_sel", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  869 */ { "vl_index_check", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  870 */ { "vl_set_celldefine", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  871 */ { "vl_create_contasgn", nullptr, 0x00, BF_VL_THREADS },
    /*  872 */ { "vl_create_contasgn_prim", nullptr, 0x20, BF_VERILOG_RUNTIME },
    /*  873 */ { "vl_propagate_param", nullptr, 0x02, BF_VERILOG_RUNTIME },
    /*  874 */ { "attach_proc_to_edge_signal", nullptr, 0x00, BF_PROCESSES },
    /*  875 */ { "vl_init_td", nullptr, 0x01, BF_ARITH_TYPES },
    /*  876 */ { "vl_create_setuphold", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  877 */ { "vl_create_nochange", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  878 */ { "vl_create_contasgn_fast", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  879 */ { "vl_scalar_net_td", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  880 */ { "vl_scalar_reg_td", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  881 */ { "vl_integer_td", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  882 */ { "vl_unsigned_td", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  883 */ { "vl_time_td", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  884 */ { "vl_real_td", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  885 */ { "vl_create_setup", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  886 */ { "vl_create_hold", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  887 */ { "vl_create_width", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  888 */ { "vl_create_period", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  889 */ { "vl_create_skew", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  890 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  891 */ { "vl_queue_atomic_net", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  892 */ { "vl_create_atomic_driver", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  893 */ { "vl_drive_atomic", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  894 */ { "vl_drive_atomic_no_delay", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  895 */ { "vl_mult", nullptr, 0x00, BF_ARITH_TYPES },
    /*  896 */ { "vl_umult", nullptr, 0x00, BF_ARITH_TYPES },
    /*  897 */ { "vl_div", nullptr, 0x00, BF_ARITH_TYPES },
    /*  898 */ { "vl_udiv", nullptr, 0x00, BF_ARITH_TYPES },
    /*  899 */ { "vl_rem", nullptr, 0x00, BF_ARITH_TYPES },
    /*  900 */ { "vl_urem", nullptr, 0x00, BF_ARITH_TYPES },
    /*  901 */ { "vl_inline_open", nullptr, 0x00, BF_INSTANCES },
    /*  902 */ { "vl_inline_close", nullptr, 0x00, BF_INSTANCES },
    /*  903 */ { "vl_net_lval_bitsel_alias", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  904 */ { "vl_net_partsel_alias", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  905 */ { "vl_queue_net_index_alias", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  906 */ { "vl_queue_net_slice_alias", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  907 */ { "vl_net_bitsel_alias", nullptr, 0x00, BF_VERILOG_RUNTIME },
    /*  908 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  909 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  910 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  911 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  912 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  913 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  914 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  915 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  916 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  917 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  918 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  919 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  920 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  921 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  922 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  923 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  924 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  925 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  926 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  927 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  928 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  929 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  930 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  931 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  932 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  933 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  934 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  935 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  936 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  937 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  938 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  939 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  940 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  941 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  942 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  943 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  944 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  945 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  946 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  947 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  948 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  949 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  950 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  951 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  952 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  953 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  954 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  955 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  956 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  957 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  958 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  959 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  960 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  961 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  962 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  963 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  964 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  965 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  966 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  967 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  968 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  969 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  970 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  971 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  972 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  973 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  974 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  975 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  976 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  977 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  978 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  979 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  980 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  981 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  982 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  983 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  984 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  985 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  986 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  987 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  988 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  989 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  990 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  991 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  992 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  993 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  994 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  995 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  996 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  997 */ { "dummy_fn", RETIRED, 0x00, BF_RETIRED },
    /*  998 */ { "mathr_starstar", FN(mathr_starstar), 0x00, BF_VHDL_LIBRARY },
    /*  999 */ { "mathr_starstar_irr", FN(mathr_starstar_irr), 0x00, BF_VHDL_LIBRARY },
    /* 1000 */ { "mathr_acos", FN(mathr_acos), 0x00, BF_VHDL_LIBRARY },
    /* 1001 */ { "mathr_acosh", FN(mathr_acosh), 0x00, BF_VHDL_LIBRARY },
    /* 1002 */ { "mathr_asin", FN(mathr_asin), 0x00, BF_VHDL_LIBRARY },
    /* 1003 */ { "mathr_asinh", FN(mathr_asinh), 0x00, BF_VHDL_LIBRARY },
    /* 1004 */ { "mathr_atan", FN(mathr_atan), 0x00, BF_VHDL_LIBRARY },
    /* 1005 */ { "mathr_atan_rrr", FN(mathr_atan_rrr), 0x00, BF_VHDL_LIBRARY },
    /* 1006 */ { "mathr_atanh", FN(mathr_atanh), 0x00, BF_VHDL_LIBRARY },
    /* 1007 */ { "mathr_cbrt", FN(mathr_cbrt), 0x00, BF_VHDL_LIBRARY },
    /* 1008 */ { "mathr_ceil", FN(mathr_ceil), 0x00, BF_VHDL_LIBRARY },
    /* 1009 */ { "mathr_cos", FN(mathr_cos), 0x00, BF_VHDL_LIBRARY },
    /* 1010 */ { "mathr_cosh", FN(mathr_cosh), 0x00, BF_VHDL_LIBRARY },
    /* 1011 */ { "mathr_exp", FN(mathr_exp), 0x00, BF_VHDL_LIBRARY },
    /* 1012 */ { "mathr_floor", FN(mathr_floor), 0x00, BF_VHDL_LIBRARY },
    /* 1013 */ { "mathr_realmax", FN(mathr_realmax), 0x00, BF_VHDL_LIBRARY },
    /* 1014 */ { "mathr_realmin", FN(mathr_realmin), 0x00, BF_VHDL_LIBRARY },
    /* 1015 */ { "mathr_log", FN(mathr_log), 0x00, BF_VHDL_LIBRARY },
    /* 1016 */ { "mathr_log2", FN(mathr_log2), 0x00, BF_VHDL_LIBRARY },
    /* 1017 */ { "mathr_log10", FN(mathr_log10), 0x00, BF_VHDL_LIBRARY },
    /* 1018 */ { "mathr_log_rrr", FN(mathr_log_rrr), 0x00, BF_VHDL_LIBRARY },
    /* 1019 */ { "mathr_mod", FN(mathr_mod), 0x00, BF_VHDL_LIBRARY },
    /* 1020 */ { "mathr_round", FN(mathr_round), 0x00, BF_VHDL_LIBRARY },
    /* 1021 */ { "mathr_sign", FN(mathr_sign), 0x00, BF_VHDL_LIBRARY },
    /* 1022 */ { "mathr_sin", FN(mathr_sin), 0x00, BF_VHDL_LIBRARY },
    /* 1023 */ { "mathr_sinh", FN(mathr_sinh), 0x00, BF_VHDL_LIBRARY },
    /* 1024 */ { "mathr_sqrt", FN(mathr_sqrt), 0x00, BF_VHDL_LIBRARY },
    /* 1025 */ { "mathr_tan", FN(mathr_tan), 0x00, BF_VHDL_LIBRARY },
    /* 1026 */ { "mathr_tanh", FN(mathr_tanh), 0x00, BF_VHDL_LIBRARY },
    /* 1027 */ { "mathr_trunc", FN(mathr_trunc), 0x00, BF_VHDL_LIBRARY },
    /* 1028 */ { "mathr_uniform", FN(mathr_uniform), 0x00, BF_VHDL_LIBRARY },
    /* 1029 */ { "mathc_cmult_cc", FN(mathc_cmult_cc), 0x00, BF_VHDL_LIBRARY },
    /* 1030 */ { "mathc_cmult_rc", FN(mathc_cmult_rc), 0x00, BF_VHDL_LIBRARY },
    /* 1031 */ { "mathc_cmult_cr", FN(mathc_cmult_cr), 0x00, BF_VHDL_LIBRARY },
    /* 1032 */ { "mathc_cmult_pp", FN(mathc_cmult_pp), 0x00, BF_VHDL_LIBRARY },
    /* 1033 */ { "mathc_cmult_rp", FN(mathc_cmult_rp), 0x00, BF_VHDL_LIBRARY },
    /* 1034 */ { "mathc_cmult_pr", FN(mathc_cmult_pr), 0x00, BF_VHDL_LIBRARY },
    /* 1035 */ { "mathc_cplus_cc", FN(mathc_cplus_cc), 0x00, BF_VHDL_LIBRARY },
    /* 1036 */ { "mathc_cplus_rc", FN(mathc_cplus_rc), 0x00, BF_VHDL_LIBRARY },
    /* 1037 */ { "mathc_cplus_cr", FN(mathc_cplus_cr), 0x00, BF_VHDL_LIBRARY },
    /* 1038 */ { "mathc_cplus_pp", FN(mathc_cplus_pp), 0x00, BF_VHDL_LIBRARY },
    /* 1039 */ { "mathc_cplus_rp", FN(mathc_cplus_rp), 0x00, BF_VHDL_LIBRARY },
    /* 1040 */ { "mathc_cplus_pr", FN(mathc_cplus_pr), 0x00, BF_VHDL_LIBRARY },
    /* 1041 */ { "mathc_cminus_cc", FN(mathc_cminus_cc), 0x00, BF_VHDL_LIBRARY },
    /* 1042 */ { "mathc_cminus_rc", FN(mathc_cminus_rc), 0x00, BF_VHDL_LIBRARY },
    /* 1043 */ { "mathc_cminus_cr", FN(mathc_cminus_cr), 0x00, BF_VHDL_LIBRARY },
    /* 1044 */ { "mathc_cminus_pp", FN(mathc_cminus_pp), 0x00, BF_VHDL_LIBRARY },
    /* 1045 */ { "mathc_cminus_rp", FN(mathc_cminus_rp), 0x00, BF_VHDL_LIBRARY },
    /* 1046 */ { "mathc_cminus_pr", FN(mathc_cminus_pr), 0x00, BF_VHDL_LIBRARY },
    /* 1047 */ { "mathc_cdiv_cc", FN(mathc_cdiv_cc), 0x00, BF_VHDL_LIBRARY },
    /* 1048 */ { "mathc_cdiv_rc", FN(mathc_cdiv_rc), 0x00, BF_VHDL_LIBRARY },
    /* 1049 */ { "mathc_cdiv_cr", FN(mathc_cdiv_cr), 0x00, BF_VHDL_LIBRARY },
    /* 1050 */ { "mathc_cdiv_pp", FN(mathc_cdiv_pp), 0x00, BF_VHDL_LIBRARY },
    /* 1051 */ { "mathc_cdiv_rp", FN(mathc_cdiv_rp), 0x00, BF_VHDL_LIBRARY },
    /* 1052 */ { "mathc_cdiv_pr", FN(mathc_cdiv_pr), 0x00, BF_VHDL_LIBRARY },
    /* 1053 */ { "mathc_cabs_c", FN(mathc_cabs_c), 0x00, BF_VHDL_LIBRARY },
    /* 1054 */ { "mathc_cabs_p", FN(mathc_cabs_p), 0x00, BF_VHDL_LIBRARY },
    /* 1055 */ { "mathc_arg_c", FN(mathc_arg_c), 0x00, BF_VHDL_LIBRARY },
    /* 1056 */ { "mathc_arg_p", FN(mathc_arg_p), 0x00, BF_VHDL_LIBRARY },
    /* 1057 */ { "mathc_complex_rr", FN(mathc_complex_rr), 0x00, BF_VHDL_LIBRARY },
    /* 1058 */ { "mathc_to_polar_c", FN(mathc_to_polar_c), 0x00, BF_VHDL_LIBRARY },
    /* 1059 */ { "mathc_to_complex_p", FN(mathc_to_complex_p), 0x00, BF_VHDL_LIBRARY },
    /* 1060 */ { "mathc_cminus_c", FN(mathc_cminus_c), 0x00, BF_VHDL_LIBRARY },
    /* 1061 */ { "mathc_cminus_p", FN(mathc_cminus_p), 0x00, BF_VHDL_LIBRARY },
    /* 1062 */ { "mathc_conj_c", FN(mathc_conj_c), 0x00, BF_VHDL_LIBRARY },
    /* 1063 */ { "mathc_conj_p", FN(mathc_conj_p), 0x00, BF_VHDL_LIBRARY },
    /* 1064 */ { "mathc_cexp_c", FN(mathc_cexp_c), 0x00, BF_VHDL_LIBRARY },
    /* 1065 */ { "mathc_cexp_p", FN(mathc_cexp_p), 0x00, BF_VHDL_LIBRARY },
    /* 1066 */ { "mathc_csqrt_c", FN(mathc_csqrt_c), 0x00, BF_VHDL_LIBRARY },
    /* 1067 */ { "mathc_csqrt_p", FN(mathc_csqrt_p), 0x00, BF_VHDL_LIBRARY },
    /* 1068 */ { "mathc_clog_c", FN(mathc_clog_c), 0x00, BF_VHDL_LIBRARY },
    /* 1069 */ { "mathc_clog_p", FN(mathc_clog_p), 0x00, BF_VHDL_LIBRARY },
};

#undef RETIRED
#undef COPY
#undef FN

// Gives other code the number of slots as an object. A const at namespace scope is private to its
// file unless it was declared extern before, so the header's declaration has to stay in view here.
const uint32_t builtin_count = BUILTIN_COUNT;

// Second line of the four resolve errors that point to a mismatch between compiled units and this
// table. It is always passed as a %s argument and never as the format itself. dummy_fn prints a
// similar sentence of its own, so a change of wording has to be made in both places.
static const char out_of_date_text[] =
    "TAROK version is out of date with respect to CORRA. Please recompile libraries with -refresh.";

// Null until builtin_set_unit_lookups is called. builtin_resolve treats a missing function like a
// lookup that found nothing, so resolving a foreign reference too early gives the null foreign
// pointer error and not a crash.
static builtin_foreign_fn foreign_lookup_fn;
// Starts out all null, as static storage does, and a null entry means "not bound". It runs
// parallel to builtin_table and has the same length, so a single range check on the slot number
// covers both arrays. Keeping the bindings apart lets the table itself stay constant.
static void *bound_address[BUILTIN_COUNT];   // bindings made by the kernel's link
// Serves references to the exports of units. Unlike a missing foreign lookup, a missing export
// lookup is reported by builtin_resolve as an internal error of its own.
static builtin_export_fn export_lookup_fn;

// Used when no other exit function is installed. It does not return, which dummy_fn depends on if
// control is not to go back to the compiled code that made the bad call.
static void default_exit(int code)
{
    // Pushes out pending messages before the exit handlers and static destructors start to run, so
    // they are already written if one of those goes wrong.
    fflush(stdout);
    // Ends the process in the ordinary way, running the atexit handlers and closing the open
    // streams, and hands the code on as the exit status.
    exit(code);
}
// Never null: it starts with the default, and builtin_set_exit puts the default back when it is
// given null. dummy_fn calls it without a test on the strength of that.
static builtin_exit_fn exit_fn = default_exit;

// Gives the name for a slot number, for instance "sim_free" for 12. The string belongs to the
// table, lasts as long as the program and must not be freed. Placeholder slots have names too, so
// 18 gives "NULL" and 189 gives "dummy_fn": a non-null result shows that the number is in range,
// not that the slot can be used.
const char *builtin_slot_name(long number)
{
    // The number is signed, so negative values need their own test; without it they would index
    // before the start of the table.
    if (number < 0 || number >= BUILTIN_COUNT)
        return nullptr;
    // Reads the constant table only, so the name is the same whether or not an address has been
    // bound to the slot.
    return builtin_table[number].name;
}

// Gives the write mask listed for a slot, for instance 0x02 for slot 1 and 0xFC for slot 15. The
// mask comes from the table line, so binding another routine to the slot does not change it; a
// replacement has to fit the mask that is already there.
int builtin_write_mask(long number)
{
    // An out-of-range number gives 0, which is also the mask of many valid slots. A caller that
    // must tell the two apart has to check the number by other means, such as builtin_slot_name
    // returning null.
    if (number < 0 || number >= BUILTIN_COUNT)
        return 0;
    return builtin_table[number].write_mask;
}

// Finds a slot number by name with a linear search, which costs up to one string comparison per
// slot. Where a name occurs more than once the lowest slot is returned: "dummy_fn" gives 0 and
// "NULL" gives 18, although 159 has that name too. Later slots with a repeated name can be reached
// by number only.
int builtin_lookup(const char *name)
{
    // strcmp must not be given a null pointer, so a missing name is answered as not found.
    if (!name)
        return -1;
    // The match is exact, including case and any leading ampersand: "&now" gives 3 while "now"
    // gives -1. Names in the table are compared without a null test, so each of the BUILTIN_COUNT
    // entries must have its line; an entry left out at the end would be zero-filled and have a
    // null name.
    for (int i = 0; i < BUILTIN_COUNT; i++)
        if (strcmp(builtin_table[i].name, name) == 0)
            return i;
    // Slot 0 is a valid answer, so callers must test for a negative result and not for zero.
    return -1;
}

// Counts the slots that have an address in the constant table. Retired slots are included, because
// they hold the address of dummy_fn, and addresses added with builtin_bind are not. The result
// also depends on the program: the weak VHDL library slots count only where that library is linked
// in.
int builtin_filled_count()
{
    int n = 0;
    // Looks at the address field alone, neither at the family nor at bound_address, so the count
    // stays the same however many bindings are made.
    for (int i = 0; i < BUILTIN_COUNT; i++)
        if (builtin_table[i].address)
            n++;
    return n;
}

// Gives a slot an address at run time, for slots whose line says nullptr or to replace a static
// address. The last call for a slot wins. Binding null removes the binding, after which
// builtin_resolve falls back to the table. Addresses that were already handed out are not updated,
// so a binding has to be made before the slot is resolved.
void builtin_bind(long number, void *address)
{
    // A number outside the table is ignored without a report. Callers that want to hear about a
    // mistake should bind by name, since builtin_bind_named reports an unknown one.
    if (number >= 0 && number < BUILTIN_COUNT)
        bound_address[number] = address;
}

// Binds by name, which spares the caller from knowing slot numbers and catches misspellings. It
// returns 1 when the binding was made and 0 when no slot has that name. The rule of the first
// match applies here as well, so a repeated name binds only its lowest slot. The address is not
// checked: passing null under a known name clears the binding and still returns 1.
int builtin_bind_named(const char *name, void *address)
{
    // The table names are the ones to use, not those of the C++ functions behind them. Example:
    // "int64_abs" finds slot 218, whose static address is builtin_int64_abs.
    int slot = builtin_lookup(name);
    // Tests for negative because slot 0 is a real slot.
    if (slot < 0) {
        rt_report(SEV_FATAL, "TAROK Internal Error: no built-in slot %s\n", name);
        // Reached if rt_report comes back. The failure is passed on as well as reported, so the
        // caller can stop linking.
        return 0;
    }
    // The range check inside builtin_bind cannot fail here, as the number comes straight from the
    // search.
    builtin_bind(slot, address);
    return 1;
}

// Installs the two functions through which builtin_resolve reaches symbols that have no slot in
// this table. Both are set together, so a caller that wants to change one has to pass the other
// again; null for either takes it away. It has to run before the first foreign or export reference
// is resolved.
void builtin_set_unit_lookups(builtin_foreign_fn foreign, builtin_export_fn exports)
{
    // Asked with the reference number alone, for references of kind -2.
    foreign_lookup_fn = foreign;
    // Asked with both the kind and the number, for references whose kind is zero or more.
    export_lookup_fn = exports;
}

// Chooses what dummy_fn calls after it has printed its message, which lets the host close down in
// its own way. A replacement should not return: if it does, dummy_fn returns too, and the compiled
// code goes on after a call that did nothing.
void builtin_set_exit(builtin_exit_fn fn)
{
    // Null restores the default, which keeps exit_fn callable at all times.
    exit_fn = fn ? fn : default_exit;
}

// Formats the message first, as the kernel's report buffer is shared.
__attribute__((format(printf, 1, 2)))
static void resolve_error(const char *fmt, ...)
{
    // A local buffer, so the text does not lie in the memory that rt_report itself writes to. The
    // resolve messages are one number and one fixed sentence, far below 1000 characters.
    char text[1000];
    va_list ap;
    va_start(ap, fmt);
    // Cuts off text that does not fit and still ends it with a null character, so an overlong
    // message is shortened and does not run past the buffer.
    vsnprintf(text, sizeof text, fmt, ap);
    // Each va_start needs its va_end in the same function, and the list is finished with once the
    // text has been formatted.
    va_end(ap);
    // The finished text goes in as an argument for %s, so a percent sign in it is not taken for a
    // conversion a second time.
    rt_report(SEV_FATAL, "%s", text);
}

// Turns one reference from a compiled unit into an address. Kind -2 is a foreign symbol, zero or
// more names an export and goes to the export lookup, and the remaining negative kinds mean a slot
// of the built-in table. Errors are reported and give null; since rt_report may return, callers
// have to check the result. Example: slot 12 gives sim_free unless something else was bound there,
// and slot 189 gives the empty pointer error unless it was bound.
void *builtin_resolve(int kind, long number)
{
    // Has to be handled before the table code below, which would otherwise take the number of a
    // foreign reference for a slot number.
    if (kind == -2) {
        // A lookup that was never installed and one that found nothing both end up as null here
        // and share one message.
        void *p = foreign_lookup_fn ? foreign_lookup_fn(number) : nullptr;
        if (!p)
            resolve_error("Null foreign pointer (%ld).\n %s", number, out_of_date_text);
        // Null after a failure, which by now has been reported.
        return p;
    }
    // Decided before the range check, because the number of an export is not a slot and may well
    // lie beyond the end of the table.
    if (kind >= 0) {
        // Without this test the call below would go through a null function pointer. The message
        // does not ask for recompiling, as the fault lies in the order of set-up and not in the
        // compiled unit.
        if (!export_lookup_fn) {
            rt_report(SEV_FATAL, "TAROK Internal Error: export_lookup failed\n");
            return nullptr;
        }
        // Handed on as it comes: if the export lookup returns null, nothing is reported here and
        // the caller has to deal with it.
        return export_lookup_fn(kind, number);
    }
    // Covers the reads of both builtin_table and bound_address below, so it must stay ahead of
    // them. A number beyond the table can come from a unit compiled against a longer slot list,
    // hence the advice to recompile in the message.
    if (number < 0 || number >= BUILTIN_COUNT) {
        resolve_error("Built-in function pointer (%ld) out of bounds.\n %s", number, out_of_date_text);
        return nullptr;
    }
    // Points into the constant table, so nothing is copied and there is nothing to release.
    const builtin_slot *s = &builtin_table[number];
    // Tested before the static address, for two reasons. Slots such as 1, create_signal, have
    // nullptr in the table and can only work through a binding, so checking the table first would
    // reject them. It also lets a binding take the place of a static address, or bring a retired
    // slot back into use.
    if (bound_address[number])
        return bound_address[number];
    // Nothing is bound and the table has no address either: the routine has not been bound yet, or
    // its weak library symbol was not linked in. Example: slot 1 without a binding is reported as
    // "Null built-in function pointer (1)."
    if (!s->address) {
        resolve_error("Null built-in function pointer (%ld).\n %s", number, out_of_date_text);
        return nullptr;
    }
    // Recognises a retired slot by its address and not by its name or family, so any line that
    // uses RETIRED is caught. It is refused here, while the reference is being resolved, which is
    // earlier and clearer than letting the call reach dummy_fn at run time. The separate word
    // "Empty" tells this case from a slot that has no address.
    if (s->address == reinterpret_cast<void *>(&dummy_fn)) {
        resolve_error("Empty built-in function pointer (%ld).\n %s", number, out_of_date_text);
        return nullptr;
    }
    // Only an unbound slot with a usable static address gets this far.
    return s->address;
}

// Stands in for routines that no longer exist. It takes no parameters, whatever the caller passed,
// and uses none of them. builtin_resolve refuses slots that hold this address, so it runs only
// when the address was taken from the table in another way or was bound explicitly.
extern "C" void dummy_fn()
{
    // Writes straight to standard output and not through rt_report, so the message does not depend
    // on the reporting code or on what that code does with a fatal report.
    fputs("ERROR: Bad simulator function call. TAROK version is out of date with respect to CORRA. "
          "Please recompile libraries with -refresh.\n", stdout);
    // The installed exit function may end the process without flushing the streams, so the message
    // is pushed out before it is called.
    fflush(stdout);
    // Goes through the pointer and not directly to exit, so that a host which installed its own
    // function gets control. The code 120 is passed to it unchanged, and with default_exit it
    // becomes the exit status of the process.
    exit_fn(120);
}
