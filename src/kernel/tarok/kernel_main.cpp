#include "kernel/tarok/kernel_main.h"
#include "kernel/foreign/fli_trace.h"

#include <cstdlib>
#include <cstring>
#include <tcl.h>
#include <unistd.h>

#include "kernel/commands/checkpoint.h"
#include "kernel/commands/debug_walker.h"
#include "kernel/commands/quit_command.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/arg_files.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "kernel/util/kernel_utility.h"
#include "kernel/vhdl/user_file.h"
#include "shared/text/time_values.h"
#include "tkgui/shm_channel.h"
#include "platform/pool_arena.h"

void *main_stack_base = nullptr;
int   load_status = -1000;
int   load_abort_flag = 0;
int   kernel_exit_code = 0;
int   kernel_debug = 0;
// Checkpoint compression (CheckpointCompressMode), read by the checkpoint writer.

// ---- Neighbours ----

// No design loaded in this program yet: nothing for the reset to clean.
static void restart_full_reset_absent() {}

static void foreign_trace_start_not_built(const char *)
{
    // NOT-BUILT: foreign_trace_start (the foreign interface's call trace)
    routine_not_built("foreign_trace_start");
}

// While the kernel closes its link the shell may end at any moment.
static int link_is_closing()
{
    return link_closing;
}

// The shared-memory channel type; the peer's end leads to the kernel's
// orderly exit, unless the kernel is closing the link.
static int pipe_channel_init_shm(Tcl_Interp *interp, const char *name)
{
    shm_exit_routine = kernel_exit;
    shm_peer_end_expected = link_is_closing;
    return shm_init(interp, name);
}

static void load_abort_own()
{
    load_abort_flag = 1;
}

static void stop_at_next_statement_default()
{
    stop_at_next_statement();
}

static int native_process_running_default()
{
    return report_hooks.native_vhdl_running();
}

startup_hooks_t startup_hooks;

void startup_hooks_reset()
{
    startup_hooks.refresh_context = ckpt_refresh_context;
    startup_hooks.checkpoint_open = ckpt_startup_open;
    startup_hooks.checkpoint_restore = ckpt_startup_restore;
    startup_hooks.foreign_specs_free = ckpt_foreign_specs_free;
    startup_hooks.initial_memory_block = alloc_initial_pool_block;
    startup_hooks.restart_full_reset = restart_full_reset_absent;
    startup_hooks.foreign_trace_start = foreign_trace_start_not_built;
    startup_hooks.load_abort = load_abort_own;
    startup_hooks.stop_at_next_statement = stop_at_next_statement_default;
    startup_hooks.native_process_running = native_process_running_default;
    startup_hooks.pipe_channel_init = pipe_channel_init_shm;
}

// ---- Small routines ----

void gui_hook_no_op() {}
void service_hook_no_op() {}
void signal_hook_no_op(int) {}
int kernel_return_zero()
{
    return 0;
}

void debug_remove_handlers_note(void *, void *)
{
    if (kernel_debug)
        transcript_printf("DEBUG: kernel remove signal handlers\n");
}

int cosim_trace_init()
{
    if (!getenv("TVR_COSIM_TRACE"))
        return 0;
    startup_hooks.foreign_trace_start("cosim");
    return 1;
}

void trace_env_header()
{
    const char *names[] = {"TAVREL_TCL", "TAVREL", "TAVREL_EXE"};
    for (const char *name : names) {
        const char *value = getenv(name);
        transcript_printf("# %s = %s \n", name, value ? value : "NULL");
    }
}

static void service_event_cb(void *, void *)
{
    kernel_service_event();
}

static void service_idle_cb(void *, void *)
{
    kernel_service_idle();
}

// ---- The start-up sequence ----

void settle_ui_mode(int input_is_terminal)
{
    startup_options_t &s = startup_options;
    if (s.ui_mode == 'c') {
        s.ui_mode = 'i';
    } else if (!s.interactive && !input_is_terminal) {
        s.ui_mode = 'd';
        s.batch_mode = 1;
    } else {
        s.ui_mode = 'e';
    }
}

// The default of a variable of section tarok, from the initialisation
// file's table of the kernel's variables.
const char *startup_default(const char *name)
{
    const ini_key *key = ini_tarok_key(name);
    return key ? key->default_text : "";
}

void startup_read_settings()
{
    char text[256];
    ini_read_string("Resolution", startup_default("Resolution"), text, sizeof text);
    int resolution = resolution_lookup(text);
    time_set_default_resolution(resolution < 0 ? 6 : resolution);
    ini_read_string("PathSeparator", startup_default("PathSeparator"), text, sizeof text);
    if (text[0])
        path_separator_text[0] = text[0];
    checkpoint_compress_mode =
        ini_read_int("CheckpointCompressMode", atoi(startup_default("CheckpointCompressMode")));
    user_file_limit = ini_read_int("ConcurrentFileLimit", atoi(startup_default("ConcurrentFileLimit")));
}

static char trace_words[2048];

extern "C" int tvr_main(int argc, char **argv)
{
    int frame = 0;
    main_stack_base = &frame;
    debug_empty_hook();
    transcript_stream = nullptr;
    transcript_output_install();
    transcript_collect_start();
    kernel_debug = getenv("TVR_KERNEL_DEBUG") != nullptr;
    if (!startup_hooks.refresh_context)
        startup_hooks_reset();
    ckpt_bind();
    mem_failure_exit = kernel_exit;
    install_signal_handlers();

    // A host may have parsed its options before (tvr_ParseTarokArgs).
    free(startup_options.work_library);
    startup_options.work_library = strdup("work");
    set_install_root(argv[0]);
    ini_file_locate();

    startup_read_settings();

    const char *ipc = getenv("TVR_IPC_TYPE");
    startup_options.link_kind = ipc && strcmp(ipc, "sockets") == 0 ? LINK_SOCKETS : LINK_SHARED_MEMORY;
    int link_kind = startup_options.link_kind;

    int trace_used = 0;
    if (getenv("TVR_COSIM_TRACE")) {
        // The last byte stays 0, so every word copied ends.
        for (int i = 0; i < argc && trace_used < (int)sizeof trace_words - 1; i++) {
            int n = (int)strlen(argv[i]) + 1;
            if (trace_used + n > (int)sizeof trace_words - 1)
                n = (int)sizeof trace_words - 1 - trace_used;
            memcpy(trace_words + trace_used, argv[i], n);
            trace_used += n;
        }
    }

    load_status = -1000;
    int rc = scan_arg_files(&argc, &argv);
    if (rc)
        exit(rc);
    loading_flag = 1;
    options_reset();
    startup_options.link_kind = link_kind;
    rc = parse_options(&argc, &argv);
    if (rc)
        exit(rc);
    loading_flag = 0;
    rc = report_unknown_options(argc, argv);
    if (rc)
        exit(rc);

    tarok_tcl_init();

    if (!startup_options.restore) {
        startup_hooks.initial_memory_block();
    } else {
        startup_hooks.refresh_context();
        if (startup_hooks.checkpoint_open())
            kernel_exit(1);
    }

    cb_list_add_and_call(&cb_save_begin, gui_checkpoint_prepare, nullptr);
    cb_list_add_and_call(&cb_sim_status, service_idle_cb, nullptr);
    cb_list_add(&cb_sim_resume, service_event_cb, nullptr);
    cb_list_add(&cb_quit, debug_remove_handlers_note, nullptr);

    open_assert_file();

    startup_options_t &s = startup_options;
    settle_ui_mode(isatty(0));
    // The code generator's settings hold for every unit translated from
    // here on, after a restart or a new load too.
    cg_config.coverage = elab_options.coverage;
    cg_config.batch_mode = s.batch_mode;

    start_front_end();

    // Design data made before this point would be lost to a restore and is
    // a fault of the start-up itself.
    rc = free_pool_premature_check();
    if (rc)
        exit(rc);

    if (s.restore) {
        startup_hooks.foreign_specs_free();
        startup_hooks.checkpoint_restore();
        transcript_printf("# Simulation kernel restore completed\n");
    }

    collect_library_options();

    if (cosim_trace_init())
        trace_env_header();
    // The start under the trace is traced as the call it is.
    if (fli_trace_on) {
        char *words[64];
        int count = 0;
        for (int at = 0; at < trace_used && count < 64; at += (int)strlen(trace_words + at) + 1)
            words[count++] = trace_words + at;
        fli_trace_enter("tvr_main");
        fli_trace_arg_int(count);
        fli_trace_arg_string_array(words, count);
        fli_trace_args_done();
    }

    cb_list_add_and_call(&cb_sim_status, service_idle_cb, nullptr);
    cb_list_add(&cb_sim_resume, service_event_cb, nullptr);

    // The shell may announce the load while the handshake waits for its
    // answers: the load-done callback is in place before.
    if ((s.cosim || s.slave) && s.design_named)
        cb_list_add(&cb_load_done, load_complete_ack, nullptr);
    gui_send_kernel_ready(s.restore, s.cosim || s.slave);
    s.restore = 0;

    int result = 0;
    if ((s.cosim || s.slave) && s.design_named) {
        wait_start_load();
        result = wait_gui_ready(1);
    } else if (!s.cosim && !s.slave) {
        kernel_interactive_loop(stdin, 1);
        cb_list_call(&cb_quit);
        startup_hooks.restart_full_reset();
        close_gui_link();
        wait_children();
        close_transcript_file();
        result = 0;
    } else {
        run_error_word = 0;
        result = 0;
    }
    int status = kernel_exit_code ? kernel_exit_code : kernel_error_code ? kernel_error_code : result;
    if (fli_trace_on) {
        fli_trace_return_int(status);
        fli_trace_exit();
    }
    return status;
}

int program_entry(int argc, char **argv)
{
    // One fixed layout for every run, so that a checkpoint's pool blocks and
    // the code they call are where a cold restore puts them again.
    plat_reexec_without_aslr(argv);
    ckpt_startup_prepare(argc, argv);
    return tvr_main(argc, argv);
}
