// Binds the foreign interface into the kernel.
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/vpi_internal.h"

#include "kernel/commands/ckpt_foreign.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/vl_vhdl_ports.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/load/units/du_load.h"
#include "kernel/core/fail_guard.h"
#include "shared/base/messages.h"

static void *load_foreign_entry(const char *entry_text)
{
    return fli_load_foreign_object(entry_text);
}

static void foreign_arch_entry(const char *attribute)
{
    elab_foreign_arch(attribute);
}

static void bind_slot(const char *name, void *address)
{
    builtin_bind_named(name, address);
}

// The checkpoint's warning: some foreign architecture was elaborated and
// one registered no save callback.
static int missing_save_callbacks(void)
{
    return fli_foreign_arch_seen && fli_missing_save_cb;
}

// The net below port bit i: the port's low connection as the access
// routines find it after elaboration.
static vl_net_rec *low_net(vl_port_rec *, uint32_t bit, void *cookie)
{
    vl_net_slot *e = acc_port_loconn(static_cast<acc_port_rec *>(cookie), bit);
    return e ? e->net : nullptr;
}

// A VHDL signal joined to a Verilog module port or port bit, given by the
// handle the access routines answer for it; the Verilog side reports a
// refused join.
static void connect_verilog_port(void *handle, signal_rec *signal)
{
    int32_t kind = acc_kind_of(handle);
    acc_port_rec *port = nullptr;
    int32_t element = -1;
    if (kind == accPort) {
        port = static_cast<acc_port_rec *>(handle);
    } else if (kind == accPortBit) {
        port = acc_bit_parent_port(handle, &element);
    }
    if (!port || !port->port) {
        transcript_printf("ERROR: tvr_ConnectVerilogPort(): handle is not a Verilog port or port bit\n");
        return;
    }
    vl_connect_port_nets_to_vhdl(port->port, element, low_net, port, signal);
}

static int foreign_break_pending(void) { return fli_break_request; }

// The trace's hooks: -trace_foreign opens it when a design is loaded,
// TVR_COSIM_TRACE at the kernel's start; a foreign process runs between
// the callback printers.
static void trace_open(void) { fli_trace_open_for_load(); }
static int trace_on(void) { return fli_trace_on; }
static void trace_process_enter(void *function) { fli_trace_callback_enter(function, STUB_FLI, 0); }
static void trace_process_return(void *) { fli_trace_callback_return(0); }

void fli_bind(void)
{
    du_hooks.load_foreign = load_foreign_entry;
    elab_hooks.elab_foreign_arch = foreign_arch_entry;
    bind_slot("elab_foreign_arch", (void *)elab_foreign_arch);
    bind_slot("post_foreign_port", (void *)post_foreign_port);
    bind_slot("post_foreign_generic", (void *)post_foreign_generic);
    restart_resets[RR_FLI_LISTS].reset = fli_reset_lists;
    process_hooks.foreign_call = fli_call_out1;
    ckpt_foreign_hooks.missing_save_callbacks = missing_save_callbacks;
    ckpt_foreign_hooks.reload_foreign_archs = fli_reload_foreign_archs;
    ckpt_foreign_hooks.pool_slot = fli_pool_slot;
    fli_verilog_hooks.connect_port_to_vhdl = connect_verilog_port;
    elab_builtin_hooks.foreign_break_pending = foreign_break_pending;
    elab_hooks.environment_callbacks = fli_environment_at_elab_end;
    elab_hooks.fli_trace_open = trace_open;
    process_hooks.foreign_trace_on = trace_on;
    process_hooks.fli_trace_callback_enter = trace_process_enter;
    process_hooks.fli_trace_callback_return = trace_process_return;
    vpi_trace_call = fli_trace_vpi_call;
    pli_trace_bind();
    fli_commands_bind();
    acc_names_bind();
    checkpoint_hooks.ckpt_set_filename = fli_set_checkpoint_name;
}
