// The built-in slots whose routines and data this kernel links: bound over
// the table when the kernel starts, so that tools which read the table's
// names and write masks never link the kernel.
#include "kernel/load/codegen/kernel_builtins.h"

#include <cstddef>
#include <cstdio>

#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signals.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/triggers.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/priority_process.h"
#include "kernel/core/ssa_process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/arith/arith_builtins.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/elab/process_location.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/elab/attr_builtins.h"
#include "kernel/load/elab/composite_builtins.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/units/du_load.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_udp_create.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/verilog/vl_prim_hooks.h"
#include "kernel/verilog/vl_restart.h"
#include "kernel/verilog/vl_tchk.h"
#include "kernel/verilog/vl_mitd.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/vl_instance.h"
#include "kernel/load/elab/vl_vhdl_params.h"
#include "shared/base/messages.h"

// Connects the kernel's routines and data to the places that reach them indirectly: built-in slots
// found by name, and hook structures filled with function pointers, variable addresses and option
// values. kernel_builtins_bind is the way in: it sets the run-time hooks, then the Verilog hooks,
// then binds the slots and returns the sum of what the binders report. The small static functions
// between are adapters that cast untyped pointers, turn a missing result into an empty string or
// join a few calls into one. Many of them read current_region, current_process or
// current_vl_thread when they are called, so their answer depends on what is being elaborated or
// run at that moment. The command line options are copied by value, so they must be settled before
// binding.
extern "C" uint64_t double_to_time(double value, int32_t unit);

// Takes the symbol's own address and drops its type, so the compiler can't check that a routine's
// signature agrees with what callers of the slot pass. For a variable the slot receives the
// address of its storage, not its present value. The name is plain text and has to be spelled as
// the built-in table spells it, since nothing ties it to the symbol.
#define BIND(name, f) { name, reinterpret_cast<void *>(&f) }
// One name and the address to bind under it. The address is untyped because the same list carries
// functions and data. The entries point at string literals and static objects, so nothing here is
// owned or freed.
struct slot_binding {
    const char *name;
    void       *address;
};
// Entries are bound by name and not by position, so the grouping serves the reader and a new entry
// can go into whichever group suits it. The entry for vl_net_to_1bit_reg is written out without
// BIND because that data is const: const_cast has to take the const off, which reinterpret_cast
// may not do.
static const slot_binding kernel_slots[] = {
    BIND("&now", now),
    BIND("assert_msg", assert_msg),
    BIND("time_tick_val", time_tick_val),
    BIND("time_tick_pos", time_tick_pos),
    BIND("double_to_time", double_to_time),
    // The design-unit loader.
    BIND("set_export_table", set_export_table),
    BIND("Config_indirect_call", Config_indirect_call),
    BIND("instantiate", instantiate),
    // The design hierarchy.
    BIND("QvValOf", QvValOf),
    BIND("QvTdOf", QvTdOf),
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
    BIND("init_physical_desc", init_physical_desc),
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
    // Processes and their triggers.
    BIND("trigger_process", trigger_process),
    BIND("array_trigger_process", array_trigger_process),
    BIND("debug_fp_addr", debug_fp_addr),
    BIND("attach_proc_to_edge_signal", attach_proc_to_edge_signal),
    BIND("pop_heap", pop_heap),
    BIND("init_process", init_process),
    BIND("did_entry_change", did_entry_change),
    BIND("tarok_clear_triggers", tarok_clear_triggers),
    BIND("tarok_set_timeout", tarok_set_timeout),
    BIND("tarok_test_timeout", tarok_test_timeout),
    BIND("tarok_clear_timeout", tarok_clear_timeout),
    // Signal and port creation.
    BIND("create_signal", create_signal),
    BIND("post_scalar_item", post_scalar_item),
    BIND("post_array_item", post_array_item),
    BIND("post_value_64", post_value_64),
    BIND("post_value_32", post_value_32),
    BIND("post_value_array", post_value_array),
    BIND("granulate", granulate),
    BIND("create_driver_base", create_driver_base),
    BIND("compress_driver_base", compress_driver_base),
    BIND("tc_sig", tc_sig),
    BIND("tc_sig_aggr", tc_sig_aggr),
    BIND("tc_aggr_sig", tc_aggr_sig),
    BIND("tc_aggr_sig_aggr", tc_aggr_sig_aggr),
    BIND("tc_aggr_const", tc_aggr_const),
    BIND("tc_const", tc_const),
    BIND("tick_last_value_array", tick_last_value_array),
    BIND("tick_last_value_record", tick_last_value_record),
    // Signals: drivers, assignments and attributes.
    BIND("tarok_create_scalar_driver", tarok_create_scalar_driver),
    BIND("tarok_create_int64_driver", tarok_create_int64_driver),
    BIND("tarok_create_array_driver", tarok_create_array_driver),
    BIND("tarok_create_record_driver", tarok_create_record_driver),
    BIND("create_atomic_driver", create_atomic_driver),
    BIND("find_signal_td", find_signal_td),
    BIND("tarok_drive_char", tarok_drive_char),
    BIND("tarok_drive_int32", tarok_drive_int32),
    BIND("tarok_drive_int64", tarok_drive_int64),
    BIND("tarok_drive_char_inertial_not_null", tarok_drive_char_inertial_not_null),
    BIND("tarok_drive_array", tarok_drive_array),
    BIND("tarok_drive_array_null", tarok_drive_array_null),
    BIND("tarok_drive_record", tarok_drive_record),
    BIND("drive_char_zero_delay", drive_char_zero_delay),
    BIND("drive_int32_zero_delay", drive_int32_zero_delay),
    BIND("drive_int64_zero_delay", drive_int64_zero_delay),
    BIND("drive_array_zero_delay", drive_array_zero_delay),
    BIND("drive_char_null_zero_delay", drive_char_null_zero_delay),
    BIND("drive_int32_null_zero_delay", drive_int32_null_zero_delay),
    BIND("drive_int64_null_zero_delay", drive_int64_null_zero_delay),
    BIND("drive_array_null_zero_delay", drive_array_null_zero_delay),
    BIND("tarok_drive_record_zero", tarok_drive_record_zero),
    BIND("tarok_drive_record_null_zero", tarok_drive_record_null_zero),
    BIND("drive_atomic_signal", drive_atomic_signal),
    BIND("tick_event", tick_event),
    BIND("tick_active", tick_active),
    BIND("tick_last_event", tick_last_event),
    BIND("tick_last_active", tick_last_active),
    BIND("tick_last_value", tick_last_value),
    BIND("tick_last_value_64", tick_last_value_64),
    BIND("boolean_attribute", boolean_attribute),
    BIND("time_attribute", time_attribute),
    BIND("tarok_sig_delayed", tarok_sig_delayed),
    BIND("tarok_sig_delayed_array", tarok_sig_delayed_array),
    BIND("tarok_sig_delayed_record", tarok_sig_delayed_record),
    BIND("tarok_sig_attr", tarok_sig_attr),
    BIND("tarok_sig_attr_array", tarok_sig_attr_array),
    BIND("tarok_sig_attr_record", tarok_sig_attr_record),
    // Signal-assignment, lookup, priority-encoder and conditional processes.
    BIND("init_sig_assign_char", init_sig_assign_char),
    BIND("init_sig_assign_array", init_sig_assign_array),
    BIND("init_1164_custom_lookup", init_1164_custom_lookup),
    BIND("init_char_priority_encoder", init_char_priority_encoder),
    BIND("init_char_if_else_process", init_char_if_else_process),
    BIND("init_atomic_char_if_else_process", init_atomic_char_if_else_process),
    // Elaboration code's region data and process marks.
    BIND("init_arch", init_arch),
    BIND("destroy_subregion", destroy_subregion),
    BIND("immediate_process", immediate_process),
    BIND("zero_delay_process", zero_delay_process),
    // The debug code's walk over a unit's objects.
    BIND("start_region", start_region),
    BIND("debug_object", debug_object),
    BIND("vl_debug_object", vl_debug_object),
    BIND("debug_fp_rel", debug_fp_rel),
    BIND("debug_uplevel_addr", debug_uplevel_addr),
    BIND("debug_uplevel_rel", debug_uplevel_rel),
    // Attributes, range checks and run-time errors.
    BIND("tick_rightof", tick_rightof),
    BIND("tick_leftof", tick_leftof),
    BIND("tick_succ", tick_succ),
    BIND("tick_pred", tick_pred),
    BIND("tick_rightof_64", tick_rightof_64),
    BIND("tick_leftof_64", tick_leftof_64),
    BIND("tick_succ_64", tick_succ_64),
    BIND("tick_pred_64", tick_pred_64),
    BIND("tick_val", tick_val),
    BIND("case_range", case_range),
    BIND("check_bounds", check_bounds),
    BIND("int64_check_bounds", int64_check_bounds),
    BIND("float_check_bounds", float_check_bounds),
    BIND("check_length", check_length),
    BIND("tick_driving", tick_driving),
    BIND("tick_driving_value", tick_driving_value),
    BIND("tick_driving_value_64", tick_driving_value_64),
    BIND("tick_driving_value_array", tick_driving_value_array),
    BIND("tick_driving_value_record", tick_driving_value_record),
    BIND("update_array_signal_param", update_array_signal_param),
    BIND("process_reads", process_reads),
    BIND("port_range_error", port_range_error),
    BIND("port_range_check", port_range_check),
    BIND("new_port_range_check", new_port_range_check),
    BIND("port_range_check_64", port_range_check_64),
    BIND("new_port_range_check_64", new_port_range_check_64),
    BIND("runtime_error", runtime_error),
    // Composite values, records, allocators and regions.
    BIND("func_index", func_index),
    BIND("func_index_64", func_index_64),
    BIND("func_index_lval", func_index_lval),
    BIND("func_index_array", func_index_array),
    BIND("func_nth_index", func_nth_index),
    BIND("aggregate_init", aggregate_init),
    BIND("aggregate_range", aggregate_range),
    BIND("aggregate_index", aggregate_index),
    BIND("subelement_range", subelement_range),
    BIND("record_aggregate_init", record_aggregate_init),
    BIND("distr_array_aggregate", distr_array_aggregate),
    BIND("distr_record_aggregate", distr_record_aggregate),
    BIND("array_set", array_set),
    BIND("array_set_64", array_set_64),
    BIND("init_record_desc", init_record_desc),
    BIND("init_access_desc", init_access_desc),
    BIND("alloc_and_init_record", alloc_and_init_record),
    BIND("copy_record", copy_record),
    BIND("field_value_record", field_value_record),
    BIND("field_value_array", field_value_array),
    BIND("tarok_allocate", tarok_allocate),
    BIND("tarok_allocate_64", tarok_allocate_64),
    BIND("tarok_allocate_array", tarok_allocate_array),
    BIND("copy_array_desc", copy_array_desc),
    BIND("init_array_from_val", init_array_from_val),
    BIND("mem_equal", mem_equal),
    BIND("record_equal", record_equal),
    BIND("record_not_equal", record_not_equal),
    BIND("array_gt", array_gt),
    BIND("array_geq", array_geq),
    BIND("convert_array", convert_array),
    BIND("array_to_x01_1164", array_to_x01_1164),
    BIND("array_to_ux01_1164", array_to_ux01_1164),
    BIND("gen_scalar_desc", gen_scalar_desc),
    BIND("gen_enum_desc", gen_enum_desc),
    BIND("gen_float_desc", gen_float_desc),
    BIND("gen_phy_desc", gen_phy_desc),
    BIND("gen_time_desc", gen_time_desc),
    BIND("gen_array_desc", gen_array_desc),
    BIND("block_open", block_open),
    BIND("config_block_open", config_block_open),
    BIND("block_close", block_close),
    BIND("if_generate", if_generate),
    BIND("for_generate", for_generate),
    BIND("construct_instance_path", construct_instance_path),
    // Generics and component bindings.
    BIND("post_generic", post_generic),
    BIND("post_generic_64", post_generic_64),
    BIND("post_generic_array", post_generic_array),
    BIND("generic_lookup", generic_lookup),
    BIND("VitalInitNegconstraintGenerics", VitalInitNegconstraintGenerics),
    BIND("VitalProcessNegconstraintGenerics", VitalProcessNegconstraintGenerics),
    BIND("Post_component_configuration", Post_component_configuration),
    BIND("Find_configuration", Find_configuration),
    BIND("Required_configuration", Required_configuration),
    // Verilog delays and timescales.
    BIND("vl_set_timescale", vl_set_timescale),
    BIND("vl_scale_delay", vl_scale_delay),
    BIND("vl_get_mintypmax", vl_get_mintypmax),
    BIND("vl_create_unit_delay", vl_create_unit_delay),
    BIND("vl_create_driver_delay", vl_create_driver_delay),
    BIND("vl_create_spath_delay", vl_create_spath_delay),
    BIND("vl_create_var_delay", vl_create_var_delay),
    BIND("vl_set_delay", vl_set_delay),
    BIND("vl_expand_delay", vl_expand_delay),
    // Verilog drivers.
    BIND("vl_create_scalar_driver", vl_create_scalar_driver),
    BIND("vl_create_vector_driver", vl_create_vector_driver),
    BIND("vl_init_vector_driver", vl_init_vector_driver),
    BIND("vl_create_atomic_driver", vl_create_atomic_driver),
    BIND("vl_drive_scalar", vl_drive_scalar),
    BIND("vl_drive_scalar_no_delay", vl_drive_scalar_no_delay),
    BIND("vl_drive_vector", vl_drive_vector),
    BIND("vl_drive_vector_no_delay", vl_drive_vector_no_delay),
    BIND("vl_drive_atomic", vl_drive_atomic),
    BIND("vl_drive_atomic_no_delay", vl_drive_atomic_no_delay),
    // Verilog nets.
    BIND("vl_init_net", vl_init_net),
    BIND("vl_net_sel", vl_net_sel),
    BIND("vl_net_bitsel", vl_net_bitsel),
    BIND("vl_net_bitsel_alias", vl_net_bitsel_alias),
    BIND("vl_net_partsel", vl_net_partsel),
    BIND("vl_net_partsel_alias", vl_net_partsel_alias),
    BIND("vl_net_lval_bitsel", vl_net_lval_bitsel),
    BIND("vl_net_lval_bitsel_alias", vl_net_lval_bitsel_alias),
    BIND("vl_is_net", vl_is_net),
    BIND("vl_cache_net", vl_cache_net),
    BIND("vl_net_to_reg", vl_net_to_reg),
    {"vl_net_to_1bit_reg", const_cast<vreg *>(vl_net_to_1bit_reg)},
    BIND("vl_create_contasgn_fast", vl_create_contasgn_fast),
    BIND("vl_create_primitive", vl_create_primitive),
    BIND("vl_create_udp", vl_create_udp),
    BIND("vl_create_conn", vl_create_conn),
    BIND("vl_set_hiconn", vl_set_hiconn),
    BIND("vl_create_ports", vl_create_ports),
    BIND("vl_init_port", vl_init_port),
    BIND("vl_set_loconn", vl_set_loconn),
    BIND("vl_connect_module", vl_connect_module),
    BIND("vl_create_contasgn_prim", vl_create_contasgn_prim),
    BIND("vl_init_phase", vl_init_phase),
    // Verilog timing checks.
    BIND("vl_create_setup", vl_create_setup),
    BIND("vl_create_hold", vl_create_hold),
    BIND("vl_create_skew", vl_create_skew),
    BIND("vl_create_width", vl_create_width),
    BIND("vl_create_period", vl_create_period),
    BIND("vl_create_nochange", vl_create_nochange),
    BIND("vl_create_setuphold", vl_create_setuphold),
    BIND("vl_create_spath", vl_create_spath),
};
#undef BIND

// The routines generated code calls without a slot that the kernel's
// process and stack code provides; planted stops call the suspend routines
// directly, so their five-byte calls are what the routines rewind over.

// Inspection reads the loaded units' line maps.
static int unit_code_location(const void *address, const char **file, long *line)
{
    // A negative result means that no source line is known for the address. In that case file and
    // line are left as the caller had them, so they may be used only after a return of 1. On
    // success the answer lies in the shared srcmap_last and is copied out at once, before another
    // lookup can change it.
    if (srcmap_location(static_cast<const uint8_t *>(address)) < 0)
        return 0;
    *file = srcmap_last.file;
    *line = srcmap_last.line;
    return 1;
}
// Tells code of a loaded design unit from other code, such as the kernel's own: the address counts
// as unit code when some unit claims it. The hook wants an int, so the pointer test gives 1 or 0.
static int unit_holds_code(const void *address)
{
    // Only the existence of the unit matters here; which unit it is gets dropped.
    return du_of_code_address(static_cast<const uint8_t *>(address)) != nullptr;
}
// Companion of unit_code_location for stepping through lines. It only gives the untyped address of
// the hook the byte-pointer type that the line map works with, and hands the map's answer back
// unchanged.
static void *unit_next_line_address(const void *address)
{
    return srcmap_next_line_address(static_cast<const uint8_t *>(address));
}

// Where the current process stands, for lookups of "here".
static uint8_t *current_process_pc()
{
    // Between processes there is no current position, and the null result says so. Code that reads
    // current_code_address has to allow for it.
    return current_process ? static_cast<uint8_t *>(process_current_pc(current_process)) : nullptr;
}

// The single-step report's location of the process stepped into.
static void step_locate(process_rec *process) { step_locate_process(process); }
// Reports name the signal on whose behalf a conversion or resolution runs.
static const char *resolving_signal_name() { return resolving_signal_path(); }
// Restart forgets the generic values and overrides converted so far, the
// port range checks still pending and the aggregate and generate state of
// the elaboration built-ins.
static void value_builtins_restart(int full)
{
    // Only the generic overrides are told whether the restart is full. The two resets after it do
    // the same work for either kind of restart.
    generic_overrides_clear(full);
    // Drops the pending checks of the run that ends, so that run_pending_range_checks, hooked up
    // below, doesn't meet them in the next run.
    range_checks_reset();
    // Clears state left from the previous elaboration, so that the next one starts its aggregates
    // and generates afresh.
    composite_builtins_reset();
}

// A stop requested while a process runs its code stops it at the
// statement after the call in progress; outside the design's code the stop
// is queued for the scheduler to take up.
static void stop_at_caller_statement()
{
    // A zero result means that no patch was planted, and only then is the stop queued. One request
    // therefore leads either to a patch or to a queued stop, not to both.
    if (!plant_step_patch())
        queue_stop_process(RUN_STOP_REQUESTED);
}

// The module whose delays are converted: that of the current scope (the
// region being elaborated, or the running process's region).
static vl_timescale *current_module_timescale(const char **name, uint32_t *elab_count)
{
    // The unit record's timescale is handed out below as a vl_timescale through a cast, so the two
    // must have the same layout. This check compares sizes only: reordering or retyping fields of
    // equal size passes it, so such a change has to be made on both sides together. The null
    // pointer is not followed, because sizeof doesn't evaluate its operand.
    static_assert(sizeof(((du_rec *)nullptr)->timescale) == sizeof(vl_timescale));
    // A running thread converts in its own module.
    hier_rec *scope = current_vl_thread && current_vl_thread->process && current_vl_thread->process->region
                          ? static_cast<hier_rec *>(current_vl_thread->process->region)
                          : current_region;
    // The running thread's region wins over current_region, and each link from thread to process
    // to region is tested before it is used. If one of them is missing, the scope is
    // current_region. So a thread that runs in one module while current_region names another gets
    // its own module's timescale.
    du_rec *u = hier_du_of(scope);
    if (!u) {
        *name = "";
        *elab_count = 0;
        // Without a unit the caller gets null for the timescale, but name and elab_count are still
        // set, to an empty string and 0. The pointer must be tested before use, while the name can
        // be printed in either case.
        return nullptr;
    }
    *name = u->primary_name ? u->primary_name : "";
    *elab_count = u->elab_count;
    // This points into the unit record itself and is no copy, so a write through it changes the
    // timescale for the whole unit, and the pointer is good only as long as that record exists.
    return reinterpret_cast<vl_timescale *>(&u->timescale);
}
// Verilog messages name the source file of the current unit by its index.
static const char *unit_file_name(int file_index)
{
    // The unit is looked up afresh from current_region on each call, so the same index can name
    // different files as elaboration moves from unit to unit. An index must be used while its own
    // unit is current.
    du_rec *u = hier_du_of(current_region);
    // The index becomes unsigned here, so -1 would be looked up as 4294967295 and not as a
    // negative number.
    const char *name = u ? du_source_file_name(u, (uint32_t)file_index) : nullptr;
    // A missing unit and an unknown index both end as an empty string, so message code can print
    // the result without a null test.
    return name ? name : "";
}
// Shared by three hooks bound below: the run-time errors of net objects, the fatal errors of ports
// and the run-time errors of paths. A change here alters all three.
static void net_runtime_error(const char *text) { vl_runtime_error_hook(text); }

// The hierarchy node of a net object: a walk from the root, taken only when
// a message names the net (a net object's scope word holds a slot index,
// not its region).
static hier_rec *net_node_below(hier_rec *node, const vl_net_object *o, int depth)
{
    // The loop goes along the siblings and the recursion goes down, so depth counts levels of the
    // hierarchy and not nodes visited. A scope with thousands of children still uses one level.
    for (; node; node = node->next_sibling) {
        // The match is on the object's address and not on its name, so nets of the same name in
        // different scopes are not mixed up.
        if (vl_net_node_object(node) == o)
            return node;
        // Bounds the recursion and so the stack. The walk starts at depth 0, and nodes at depth
        // 1000 are still compared, but their children are not entered. A net below that is treated
        // as not found.
        if (depth < 1000 && hier_is_scope(node))
            if (hier_rec *n = net_node_below(hier_first_child(node), o, depth + 1))
                return n;
    }
    // Null tells the parent call to go on with its next sibling. From the outermost call it means
    // that the net has no node in the hierarchy, at least within the depth limit.
    return nullptr;
}

// The source file of the net's own unit, its line, and its full path with
// the bit suffix; a net not yet in the hierarchy is named as declared, in
// the file of the unit being elaborated.
static void kernel_net_describe(vl_net_rec *net, const char **file, long *line, const char **path)
{
    // The path handed back points into this one buffer, so the next call overwrites it. A caller
    // that needs two net names in one message must copy the first. Text beyond 1023 characters is
    // cut off by snprintf.
    static char text[1024];
    // Fills all three results first with the net's declared name and place. The steps below only
    // improve on them, so the early return leaves usable values behind.
    vl_net_describe(net, file, line, path);
    // The net's owner is taken to be its slot in a net object, and the slot leads to the object.
    const vl_net_slot *slot = static_cast<const vl_net_slot *>(net->owner);
    // The costly walk is made only when there is a slot, an object and a root to start from.
    // Testing the object here also means that the search never runs with a null object to match.
    hier_rec *node = slot && slot->object && root_region ? net_node_below(root_region, slot->object, 0) : nullptr;
    if (!node)
        return;
    // The file is replaced only if the node knows one; otherwise the one set by vl_net_describe
    // stays. The line is not touched, so it is still that of the first description.
    if (const char *f = hier_source_file(node))
        *file = f;
    char suffix[24];
    vl_net_object *o = slot->object;
    // The bit's position is the distance of its slot from the object's first slot, which holds
    // only if the slot lies in that object's own array. A slot three places after the first gives
    // 3, and the suffix text is made from that number.
    vl_net_bit_suffix(o, (uint32_t)(slot - vl_net_slots(o)), suffix, sizeof suffix);
    snprintf(text, sizeof text, "%s%s", hier_full_path(node, nullptr, 0), suffix);
    *path = text;
}

// Ports are connected in the scope the elaboration code runs in; messages
// name the instance's source file and line.
static void *port_scope(void) { return current_region; }
static void instance_location(const char **file, long *line)
{
    *file = current_region ? hier_source_file(current_region) : "";
    // The second test is needed for a region that exists but has no known source file; the one
    // above covers only a missing region.
    if (!*file)
        *file = "";
    *line = current_region && current_region->desc ? (long)current_region->desc->line : 0;
}
// The hook passes a hierarchy node, but the port state is reset as a whole, so the argument has no
// use here.
static void ports_reset(hier_rec *) { vl_instance_ports_reset(); }

// The text goes through "%s" because it is a finished message: a percent sign in it, perhaps from
// a name, would otherwise be read as a format. Delays, ports and timing checks all report
// elaboration errors through this function.
static void delay_elab_error(const char *text) { vl_elab_error("%s", text); }
// The warning counterpart, shared by the same three layers and using "%s" for the same reason.
static void delay_warning(const char *text) { vl_elab_warning("%s", text); }

// A gate output after its delay record's delay for the byte's value.
static void gate_output_after_delay(vl_driver_rec *driver, vl_strength b, void *delay)
{
    // The byte holds more than the logic value, so vl_value_of takes the value out to choose the
    // delay, while the whole byte is what gets scheduled. The delay comes untyped from the hook
    // and must point to a vl_delay_rec.
    tvrTime64T d = vl_delay_for_value(static_cast<const vl_delay_rec *>(delay), vl_value_of(b));
    vl_schedule_output(driver, b, d.lo, d.hi);
}

// Timing checks are made in the module instance being elaborated and name
// its source file.
static void *tchk_scope(void) { return current_region; }
// Used by the timing checks and by the paths. The scope is whatever tchk_scope gave, which is null
// when no region is current, and that case gives an empty string like an unknown file does.
static const char *tchk_scope_file(void *scope)
{
    const char *file = scope ? hier_source_file(static_cast<hier_rec *>(scope)) : nullptr;
    return file ? file : "";
}
// Checks and paths are children of their instance, found by kind.
static void specify_link_child(void *scope, void *node)
{
    // Both pointers arrive untyped and the casts don't adjust them, so a check or path record must
    // be passed by the address of its hierarchy node.
    hier_link_child(static_cast<hier_rec *>(scope), static_cast<hier_rec *>(node), 0);
}
// The pulse message names the output net by its full name (the bit of a
// vector as name[i]); the foreign interface's object names may replace it.
static void path_net_full_name(void *scope, const vl_net_rec *net, char *out, int size)
{
    // Every link from net to slot to object may be missing. Each missing one makes the next null,
    // and the name and the suffix then come out empty, so a null net still gives a well-formed
    // string.
    const vl_net_slot *slot = net ? static_cast<const vl_net_slot *>(net->owner) : nullptr;
    const vl_net_object *o = slot ? slot->object : nullptr;
    // Starts empty because it is printed even when there is no object to make a suffix from.
    char suffix[24] = "";
    // As in kernel_net_describe, the bit is the slot's distance from the object's first slot. The
    // const_cast is there only because vl_net_slots takes a pointer to a non-const object.
    if (o)
        vl_net_bit_suffix(o, (uint32_t)(slot - vl_net_slots(const_cast<vl_net_object *>(o))), suffix,
                          sizeof suffix);
    // This path is that of the scope holding the specify path, so the net's declared name still
    // has to be added to it.
    const char *path = scope ? hier_full_path(static_cast<const hier_rec *>(scope), ".", 0) : "";
    if (path && *path == '.')
        path++;   // below the root, as Verilog writes hierarchical names
    // The separating dot is written only after a path that is not empty. A path of ".top.u1" has
    // lost its first dot by now, so with the name q and the suffix [2] it gives "top.u1.q[2]";
    // with an empty path the result is "q[2]". Longer text is cut to size, with its closing zero.
    snprintf(out, (size_t)size, "%s%s%s%s", path ? path : "", path && *path ? "." : "",
             o && o->decl && o->decl->name ? o->decl->name : "", suffix);
}
// A timing check's delayed net bit follows its undelayed bit through a
// port-delay element whose one delay the negative limits decide.
static void *tchk_delay_element(vl_net_rec **delayed, vl_net_rec **undelayed)
{
    // The element leaves through the hook as an untyped pointer and comes back as the first
    // argument of tchk_element_delay, which casts it to vl_mipd_rec. The two functions must keep
    // to the same record type.
    return vl_create_mipd(delayed, undelayed, 196);
}
static void tchk_element_delay(void *element, int64_t ticks)
{
    // Valid only for elements made by tchk_delay_element, since nothing here checks the type.
    vl_mipd_rec *m = static_cast<vl_mipd_rec *>(element);
    // Placeholder values: the record has to be created with some delays, and the loop below then
    // overwrites the slots.
    double zero[3] = {0, 0, 0};
    vl_delay_rec *r = vl_delay_create(0, 0, 3, zero);
    // The record is created from three values but has four slots to fill, and all of them get the
    // same count. With ticks at 250 each slot holds 250, so the delay is the same whichever value
    // the net changes to. The count is stored as a 64-bit time directly and doesn't pass through a
    // double.
    for (int k = 0; k < 4; k++)
        vl_delay_slots(r)[k] = time64_make(ticks);
    // The record is attached only after its slots are filled, so the element doesn't point to a
    // delay that still holds the zeros.
    m->gate.delay = r;
    // Comes last so that the refresh of the inputs works with the new delay and not with the one
    // before it.
    vl_prim_refresh_inputs(m);
}
static void tchk_restart(int)
{
    // The one restart step for timing checks also resets the paths and the vl_mitd state, so
    // neither needs a step of its own in the restart list.
    vl_tchk_reset();
    vl_path_reset();
    vl_mitd_reset();
}

// Restart: the count of Verilog module instances.
static void instance_count_step(int) { vl_instance_count_reset(); }

// The system tasks convert between unit exponents (-15 .. 2), the delay
// layer between unit indices (0 .. 17).
static double time_convert_exponents(double value, int from_unit, int to_unit)
{
    // Adding 15 maps the exponents -15 to 2 onto the indices 0 to 17: -9 becomes 6 and -12 becomes
    // 3. The range is not checked, so an exponent outside it would become an index outside the
    // layer's range. Both units are shifted alike, which keeps their distance.
    return vl_time_convert(value, from_unit + 15, to_unit + 15);
}

// Fills the hooks of the Verilog layers and copies their options. The layers' own bind calls stand
// among the assignments, so when moving a line, check whether the bind call beside it sets the
// same hook.
static void bind_verilog_routines()
{
    vl_prim_hooks.schedule_output = gate_output_after_delay;
    vl_net_object_hooks.file_name = unit_file_name;
    vl_net_object_hooks.runtime_error = net_runtime_error;
    vl_net_bind_kernel();
    // Assigned after vl_net_bind_kernel, so this description function stands whatever that call
    // put into the hooks.
    vl_net_hooks.describe = kernel_net_describe;
    vl_delay_hooks.current_module = current_module_timescale;
    vl_delay_hooks.elab_error = delay_elab_error;
    vl_delay_hooks.warning = delay_warning;
    vl_time_convert_hook = time_convert_exponents;
    // Lets the elaboration code ask for the Verilog precision through its hooks, without naming
    // the Verilog layer.
    elab_hooks.vl_time_precision = vl_time_precision;
    restart_resets[RR_VL_RESTART].reset = vl_restart_reset;
    vl_elab_phases_bind();
    vl_instance_bind();
    vl_vhdl_params_bind();
    // The instance counter is one step in the Verilog list of restart steps, filled in by index
    // like the timing check step further down.
    vl_restart_steps[VL_RESTART_INSTANCE_COUNTER].reset = instance_count_step;
    // Set as a function and not as a region, because the current region changes during elaboration
    // and must be read at each call.
    vl_port_hooks.current_scope = port_scope;
    vl_port_hooks.instance_location = instance_location;
    vl_port_hooks.fatal = net_runtime_error;
    vl_port_hooks.error = delay_elab_error;
    vl_port_hooks.warning = delay_warning;
    elab_hooks.vl_instance_ports_reset = ports_reset;
    // From here on, option values are copied and not referred to. A later change to timing_options
    // doesn't reach these variables, so the options have to be read before this function runs.
    vl_warn_tfmpc = timing_options.warn_tfmpc;
    vl_warn_pcdpc = timing_options.warn_pcdpc;
    // The command line's choices for the Verilog run time.
    vl_delay_selector = timing_options.delay_selection;
    vl_warn_tscale = timing_options.warn_tscale;
    vl_warn_decay = timing_options.warn_decay;
    vl_warn_tran = timing_options.warn_tran;
    vl_tchk_bind();
    // Follows vl_tchk_bind, so these assignments are the last word on the hooks they name.
    vl_tchk_verilog_hooks.current_scope = tchk_scope;
    vl_tchk_verilog_hooks.scope_file = tchk_scope_file;
    vl_tchk_verilog_hooks.link_child = specify_link_child;
    vl_tchk_verilog_hooks.elab_error = delay_elab_error;
    vl_tchk_verilog_hooks.elab_warning = delay_warning;
    vl_tchk_verilog_hooks.create_delay_element = tchk_delay_element;
    vl_tchk_verilog_hooks.set_element_delay = tchk_element_delay;
    elab_hooks.vl_tchk_update_delayed_nets = vl_tchk_update_delayed_nets;
    vl_restart_steps[VL_RESTART_TIMING_CHECKS].reset = tchk_restart;
    // The options that say "no" are turned round here, because the switches say what is on: with
    // notimingchecks set, timing_checks becomes 0. The options named without "no" are copied as
    // they are.
    vl_tchk_switches.timing_checks = !timing_options.notimingchecks;
    // The nospecify option is copied to two places, here for the timing checks and below for the
    // paths. Both must follow it, or one half of the specify blocks would stay active.
    vl_tchk_switches.specify = !timing_options.nospecify;
    vl_tchk_switches.messages = timing_options.tchk_msg;
    vl_tchk_switches.notifier = timing_options.notifier;
    // Another inverted option: setting no_neg_tchk turns the handling of negative limits off.
    vl_tchk_switches.negative = !timing_options.no_neg_tchk;
    vl_tchk_switches.ntc_warn = timing_options.ntc_warn;
    vl_path_bind();
    vl_mitd_bind();
    // Paths share the scope, file and link functions of the timing checks, since both become
    // children of the instance being elaborated.
    vl_path_hooks.current_scope = tchk_scope;
    vl_path_hooks.scope_file = tchk_scope_file;
    vl_path_hooks.link_child = specify_link_child;
    vl_path_hooks.net_name = path_net_full_name;
    vl_path_hooks.runtime_error = net_runtime_error;
    vl_path_switches.specify = !timing_options.nospecify;
    vl_path_switches.path_edge = !timing_options.no_path_edge;
    vl_path_switches.alt_delays = timing_options.alt_path_delays;
    vl_path_switches.transport = timing_options.transport_path_delays;
    vl_path_switches.transport_int = timing_options.transport_int_delays;
    vl_path_switches.pulse_msg = timing_options.pulse_msg;
    vl_path_switches.on_detect = timing_options.pulse_e_ondetect;
    vl_path_switches.pulse_r = timing_options.pulse_r;
    vl_path_switches.pulse_e = timing_options.pulse_e;
}

// Joins the kernel's core, the code generator and the loader through their hooks. Nothing but
// assignments happens here, so their order among themselves doesn't matter.
static void bind_runtime_routines()
{
    // The hook gets the wrapper and not the planting routine of the same name, so that a stop
    // which can't be planted is queued instead of being lost.
    report_hooks.plant_step_patch = stop_at_caller_statement;
    report_hooks.resolving_signal_name = resolving_signal_name;
    driver_create_hooks.check_multiple_drivers = check_multiple_drivers;
    kernel_reset_hooks.creation_tables_reset = signal_create_reset;
    // Stored as a function, since the position of the running process has to be found anew at each
    // lookup.
    current_code_address = current_process_pc;
    process_inspect_hooks.code_location = unit_code_location;
    process_inspect_hooks.next_line_address = unit_next_line_address;
    process_inspect_hooks.in_unit_code = unit_holds_code;
    cg_routines.td_relocate_chain = td_relocate_chain;
    cg_routines.range_error_long = range_error_long;
    cg_routines.set_current_statement = note_current_statement;
    // The same routine is also given to cg_routines just above. If the statement routine is ever
    // replaced, both places have to change together.
    cg_kernel.statement_note = note_current_statement;
    // What is stored is the address of the variable, not the thread it holds now. Threads change
    // during the run, and a copied pointer would go stale; the same goes for proc_desc and
    // current_process below.
    cg_kernel.statement_thread = reinterpret_cast<void **>(&current_vl_thread);
    cg_kernel.statement_process = reinterpret_cast<void **>(&proc_desc);
    // Computed from the structure itself, so it follows when fields are added to QvProcState or
    // moved in it, and the code is rebuilt. A number written by hand would not.
    cg_kernel.statement_entry_offset = (int32_t)offsetof(QvProcState, entry);
    // The address of the flag and not its value, so that a change of stepping mode during the run
    // is seen.
    cg_kernel.single_step = &tarok_single_step;
    cg_kernel.native_chain_next = native_chain_next;
    cg_kernel.chain_return = reinterpret_cast<const void *>(enter_native_return);
    cg_kernel.running_process = reinterpret_cast<void **>(&current_process);
    cg_routines.suspend_process = suspend_process;
    cg_routines.suspend_with_status_2 = suspend_with_status_2;
    cg_routines.suspend_with_status_3 = suspend_with_status_3;
    cg_routines.suspend_with_status_5 = suspend_with_status_5;
    cg_routines.queue_stop_process = queue_stop_process;
    cg_routines.request_stop_from_signal = request_stop_from_signal;
    cg_routines.take_stop_from_signal = take_stop_from_signal;
    du_hooks.elaborate_package_code = elab_package_code;
    process_hooks.region_link_process = region_link_process;
    process_hooks.region_add_process = region_add_process;
    // A stop that comes while foreign code is on the stack takes every
    // planted call out, stop and step patches with the breakpoints, so that
    // the code under the patch runs its own bytes; all of them are planted
    // again when the foreign call returns.
    process_hooks.bp_remove_all = code_patches_undo;
    process_hooks.patches_set_aside = code_patches_set_aside;
    process_hooks.patches_put_back = code_patches_put_back;
    // Goes through step_locate, which only gives the routine the signature that the hook expects.
    dispatch_hooks.step_locate_process = step_locate;
    kernel_init_hooks.run_pending_range_checks = run_pending_range_checks;
    hier_hooks.free_binding_table = compbind_table_free;
    record_init_hook = record_init;
    // On restart this one entry clears the generic overrides, the pending range checks and the
    // composite state together, through value_builtins_restart.
    restart_resets[RR_GENERIC_OVERRIDES].reset = value_builtins_restart;
}

// Must run before anything uses the slots or the hooks. The result is the sum of what the three
// sources of bindings return, which lets the caller judge how much was bound.
int kernel_builtins_bind()
{
    // Both calls set hooks only and add nothing to the returned count.
    bind_runtime_routines();
    bind_verilog_routines();
    int n = vl_thread_builtins_bind();
    n += vl_instance_slots_bind();
    // Each name is looked up on its own, and its result is added without being tested. A name that
    // could not be bound would therefore show only in the total, not as an error at this point.
    for (const auto &b : kernel_slots)
        n += builtin_bind_named(b.name, b.address);
    return n;
}
