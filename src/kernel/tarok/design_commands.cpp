// The kernel's design commands: LoadDesign, CloseDesign and restart, and the
// binding of the elaboration driver and the loader into the kernel program.
#include "kernel/tarok/design_commands.h"
#include "kernel/verilog/sdf/sdf_verilog.h"
#include "kernel/verilog/sdf/sdf_vital.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/foreign/fli_host.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/foreign/vpi_internal.h"

#include "kernel/commands/cover_bind.h"
#include "kernel/commands/fe_link.h"
#include "kernel/commands/switching.h"
#include "kernel/commands/command_table.h"
#include "kernel/commands/quit_command.h"
#include "kernel/commands/restart_replay.h"
#include "kernel/commands/rising_edge.h"
#include "kernel/commands/settings.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/commands/value_parse.h"
#include "kernel/commands/vcd_reader.h"
#include "kernel/foreign/include/veriuser.h"
#include "kernel/commands/vcd_writer.h"
#include "kernel/verilog/systf_dump.h"
#include "kernel/verilog/systf_math.h"

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/foreign/dl_libs.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/arg_files.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/load/units/du_load.h"
#include "kernel/tarok/kernel_main.h"
#include "kernel/tarok/report_context.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_utility.h"
#include "tkgui/tclrpc.h"
#include "kernel/vhdl/user_file.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/signals.h"
#include "kernel/load/elab/generics.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_gates.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_negconstraint.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tcl.h>

// One design-unit word: [library.]primary[(secondary)], the library
// defaulting to the work library; a word with a path before its last '.'
// takes that path as the library. A word of any other shape is the name of
// a primary unit of the work library as it stands. 0 only for a word too
// long for the name fields.
static int plain_name(const std::string &text)
{
    return !text.empty() && text.find_first_of(".()/") == std::string::npos;
}

int parse_design_unit(const char *word, design_unit_name *out)
{
    out->library[0] = out->primary[0] = out->secondary[0] = 0;
    out->has_secondary = 0;
    std::string w = word;
    std::string work = startup_options.work_library ? startup_options.work_library : "work";
    std::string library = work, primary = w, secondary;
    size_t dot = w.rfind('.');
    size_t slash = w.rfind('/');
    std::string unit = w;
    std::string lib_part;
    int has_library = 0;
    if (dot != std::string::npos && slash != std::string::npos && slash < dot) {
        lib_part = w.substr(0, dot);
        unit = w.substr(dot + 1);
        has_library = 1;
    } else if (dot != std::string::npos) {
        lib_part = w.substr(0, dot);
        unit = w.substr(dot + 1);
        has_library = plain_name(lib_part);
        if (!has_library)
            unit = w;
    }
    std::string unit_primary = unit, unit_secondary;
    size_t open = unit.find('(');
    if (open != std::string::npos && unit.back() == ')') {
        unit_primary = unit.substr(0, open);
        unit_secondary = unit.substr(open + 1, unit.size() - open - 2);
    }
    int fits = (has_library || unit == w) && plain_name(unit_primary) &&
               (open == std::string::npos || (unit.back() == ')' && plain_name(unit_secondary)));
    if (fits) {
        if (has_library)
            library = lib_part;
        primary = unit_primary;
        secondary = unit_secondary;
    }
    if (library.empty() || primary.empty() || library.size() >= sizeof out->library ||
        primary.size() >= sizeof out->primary || secondary.size() >= sizeof out->secondary)
        return 0;
    strcpy(out->library, library.c_str());
    strcpy(out->primary, primary.c_str());
    strcpy(out->secondary, secondary.c_str());
    out->has_secondary = !secondary.empty();
    return 1;
}

static int design_loaded_once;

// The restart clean-up of a load, a restart or a close: restart_hooks,
// then the reset. reload_hooks follow once a design is loaded again.
static int reset_kernel(int full)
{
    cb_list_call(&cb_restart);
    int ok = kernel_reset_for_restart(full);
    if (full) {
        hier_reset();
        dl_unload_unkept();
    }
    return ok;
}

// A failed load or restart leaves error code 2 unless a code was set
// already, so a batch run whose design did not load does not end with 0.
static int load_failed_result(Tcl_Interp *interp)
{
    if (!kernel_error_code)
        kernel_error_code = 2;
    Tcl_SetObjResult(interp, Tcl_NewStringObj("Error loading design", -1));
    return TCL_ERROR;
}

// Elaboration code serves the link's events, so a design command can
// arrive while a load runs; resetting the kernel under it would pull the
// design out from under the running code.
// The same holds while a run is active (a when body, or a shell request
// served inside the run): the dispatcher still holds the design's records.
static int refused_while_loading(Tcl_Interp *interp, const char *command)
{
    if (run_active) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s: not allowed while a run is active", command));
        return 1;
    }
    if (!loading_flag)
        return 0;
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s: a design is being loaded", command));
    return 1;
}

// Nothing of a design that failed to load may run: what was loaded is
// closed, so the commands that need a design answer as without one. The
// list of units asked for stays (the full reset would clear it), so a
// restart tries the load again, unless a fatal error stopped a LoadDesign.
static void close_failed_load(void)
{
    design_list_entry *asked = design_list;
    design_list = nullptr;
    reset_kernel(1);
    design_list = asked;
    for (design_list_entry *e = design_list; e; e = e->next) {
        e->unit = nullptr;
        e->region = nullptr;
    }
    design_reset_hooks.bp_id_counter_reset();
    design_reset_hooks.profiler_off();
    design_loaded_once = 0;
}

static int load_stopped_fatally;

static int start_elaboration(Tcl_Interp *interp)
{
    load_stopped_fatally = 0;
    // A new load or a restart may run again after a fatal stop.
    fatal_stop = 0;
    load_break_request = 0;
    du_load_abort = 0;
    load_abort_flag = 0;
    instantiation_depth_reset();
    int loaded_before = design_loaded_once;
    design_loaded_once = 1;
    settings_before_load();
    // What the start-up handshake of a cosimulation answers.
    load_status = 1;
    if (!elaborate_design(path_separator_text)) {
        // The reset below forgets the fatal stop; LoadDesign still asks.
        load_stopped_fatally = fatal_stop;
        close_failed_load();
        return load_failed_result(interp);
    }
    load_status = 0;
    if (loaded_before)
        cb_list_call(&cb_restart_done);
    return TCL_OK;
}

// How the kernel itself was started (its shell, link, transcript and
// start-up command) stays as it is when a load parses its words again.
struct process_start_state {
    char ui_mode;
    int batch_mode, gui, interactive, cosim, slave, keepstdout, close_stdin;
    int installcolormap, design_named, mpf, restore, link_kind, lmc, malloc_block_size;
    char *shell_log, *title, *assert_file, *do_command;
};

static process_start_state take_process_start_state(void)
{
    startup_options_t &s = startup_options;
    process_start_state kept = {s.ui_mode, s.batch_mode, s.gui, s.interactive, s.cosim,
                                s.slave, s.keepstdout, s.close_stdin, s.installcolormap,
                                s.design_named, s.mpf, s.restore, s.link_kind, s.lmc, s.malloc_block_size,
                                s.shell_log, s.title, s.assert_file, s.do_command};
    // The parse frees what the slots hold: the texts in use are taken out.
    s.shell_log = s.title = s.assert_file = s.do_command = nullptr;
    return kept;
}

static void put_back_process_start_state(const process_start_state &kept)
{
    startup_options_t &s = startup_options;
    free(s.shell_log);
    free(s.title);
    free(s.assert_file);
    if (s.do_command)
        mem_free(s.do_command);
    s.ui_mode = kept.ui_mode;
    s.batch_mode = kept.batch_mode;
    s.gui = kept.gui;
    s.interactive = kept.interactive;
    s.cosim = kept.cosim;
    s.slave = kept.slave;
    s.keepstdout = kept.keepstdout;
    s.close_stdin = kept.close_stdin;
    s.installcolormap = kept.installcolormap;
    s.design_named = kept.design_named;
    s.mpf = kept.mpf;
    s.restore = kept.restore;
    s.link_kind = kept.link_kind;
    s.lmc = kept.lmc;
    s.malloc_block_size = kept.malloc_block_size;
    s.shell_log = kept.shell_log;
    s.title = kept.title;
    s.assert_file = kept.assert_file;
    s.do_command = kept.do_command;
}

// The kernel's own command line (its words after the program name), taken
// at the first load: its options hold for every load.
static char **command_line_words;
static int command_line_count = -1;
static int command_line_quiet;

static void take_command_line(void)
{
    if (command_line_count >= 0)
        return;
    command_line_count = saved_argv && saved_argc > 1 ? saved_argc - 1 : 0;
    command_line_words = static_cast<char **>(calloc((size_t)command_line_count + 1, sizeof(char *)));
    for (int i = 0; i < command_line_count; i++)
        command_line_words[i] = strdup(saved_argv[i + 1]);
    command_line_quiet = startup_options.quiet;
}

static int option_word(const char *word)
{
    return word[0] == '-' || word[0] == '+';
}

// A load's words are parsed after the command line's options, as one
// command line: argument files are expanded, the options parsed and the
// load's words left name the units (the command line's own units do not
// count). When neither holds an option, the options in force stay and only
// -quiet goes back to the command line's. 0 and *units filled (the caller
// frees it), or the failing step's status.
static int load_words(int objc, Tcl_Obj *const objv[], design_unit_name **units, int *unit_count)
{
    *units = nullptr;
    *unit_count = 0;
    take_command_line();
    int any_option = 0;
    for (int i = 0; i < command_line_count; i++)
        any_option |= option_word(command_line_words[i]);
    for (int i = 1; i < objc; i++)
        any_option |= option_word(Tcl_GetString(objv[i]));
    int base = any_option ? command_line_count : 0;
    int argc = objc + base;
    char **own = static_cast<char **>(calloc((size_t)argc + 1, sizeof(char *)));
    own[0] = strdup("LoadDesign");
    for (int i = 0; i < base; i++)
        own[1 + i] = strdup(command_line_words[i]);
    for (int i = 1; i < objc; i++)
        own[base + i] = strdup(Tcl_GetString(objv[i]));
    const int total = argc;
    if (!any_option)
        startup_options.quiet = command_line_quiet;
    // The parse rewrites the vector in place: the copies are freed from a
    // list of their own.
    char **copies = static_cast<char **>(calloc((size_t)total + 1, sizeof(char *)));
    memcpy(copies, own, sizeof(char *) * (size_t)total);
    char **argv = own;
    int rc = any_option ? scan_arg_files(&argc, &argv) : 0;
    const char *title_word = nullptr;
    if (!rc && any_option) {
        // The -title text stays among the kept words; it names no unit.
        for (int i = 1; i + 1 < argc; i++)
            if (strcmp(argv[i], "-title") == 0)
                title_word = argv[i + 1];
        process_start_state kept = take_process_start_state();
        // The parse starts from the initialisation file's resolution; without
        // -t the load keeps the one set before it (SetResolution).
        int given_resolution = 0;
        for (int i = 1; i < argc; i++)
            if (strcmp(argv[i], "-t") == 0)
                given_resolution = 1;
        int resolution = time_resolution, was_default = default_resolution;
        int explicit_resolution = resolution_explicit;
        loading_flag = 1;
        rc = parse_options(&argc, &argv);
        loading_flag = 0;
        if (!given_resolution) {
            time_set_resolution(resolution);
            default_resolution = was_default;
            resolution_explicit = explicit_resolution;
        }
        if (!rc)
            rc = report_unknown_options(argc, argv);
        collect_library_options();
        put_back_process_start_state(kept);
    }
    if (!rc) {
        *units = static_cast<design_unit_name *>(calloc((size_t)argc, sizeof(design_unit_name)));
        for (int i = 1; i < argc && !rc; i++) {
            int from_command_line = 0;
            for (int k = 1; k <= base; k++)
                from_command_line |= argv[i] == copies[k];
            if (argv[i] == title_word || from_command_line)
                continue;
            if (!parse_design_unit(argv[i], &(*units)[*unit_count])) {
                transcript_printf("LoadDesign: design unit name too long: %s\n", argv[i]);
                rc = 1;
                break;
            }
            (*unit_count)++;
        }
        if (!rc && !*unit_count) {
            transcript_printf("LoadDesign: no design unit named\n");
            rc = 1;
        }
    }
    for (int i = 0; i < total; i++)
        free(copies[i]);
    free(copies);
    free(own);
    if (rc) {
        free(*units);
        *units = nullptr;
    }
    return rc;
}

static void close_design(void);

int LoadDesignCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (refused_while_loading(interp, "LoadDesign"))
        return TCL_ERROR;
    design_unit_name *names = nullptr;
    int count = 0;
    if (load_words(objc, objv, &names, &count)) {
        close_design();
        return load_failed_result(interp);
    }
    if (design_loaded_once || root_region || fatal_stop) {
        reset_kernel(1);
        design_reset_hooks.bp_id_counter_reset();
        fatal_stop = 0;
    } else {
        dl_unload_unkept();
    }
    design_list_clear();
    du_quiet = startup_options.quiet;
    load_failed = 0;
    for (int i = count - 1; i >= 0; i--) {
        design_unit_name *n = &names[i];
        design_list_add(n->library, n->primary, n->has_secondary ? n->secondary : nullptr);
    }
    free(names);
    int rc = start_elaboration(interp);
    // A load stopped by a fatal error closes the design whole: the list of
    // units goes too, so a restart finds no design to load again.
    if (rc != TCL_OK && load_stopped_fatally)
        design_list_clear();
    return rc;
}

static void close_design(void)
{
    reset_kernel(1);
    design_reset_hooks.bp_id_counter_reset();
    fatal_stop = 0;
    design_list_clear();
    load_failed = -1000;
    design_loaded_once = 0;
    design_reset_hooks.profiler_off();
}

int CloseDesignCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    if (refused_while_loading(interp, "CloseDesign"))
        return TCL_ERROR;
    close_design();
    return TCL_OK;
}

int restart_simulation(Tcl_Interp *interp)
{
    if (refused_while_loading(interp, "restart"))
        return TCL_ERROR;
    if (!design_list) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("No Design!", -1));
        return TCL_ERROR;
    }
    fatal_stop = 0;
    // The breakpoints, the when clauses and the environment come back
    // after the design is loaded again.
    Tcl_DString replay;
    Tcl_DStringInit(&replay);
    restart_replay_script(&replay, restart_options.keep_breakpoints);
    // Units whose code did not change are taken back without reading their
    // code files again.
    if (!reset_kernel(0)) {
        // The clean-up was cut short: the kernel is not empty enough to
        // load into, and no run may go on.
        fatal_stop = 1;
        load_failed = 1;
        Tcl_DStringFree(&replay);
        if (!kernel_error_code)
            kernel_error_code = 2;
        Tcl_ResetResult(interp);
        return TCL_ERROR;
    }
    load_failed = 0;
    if (start_elaboration(interp) != TCL_OK) {
        Tcl_DStringFree(&replay);
        Tcl_ResetResult(interp);
        return TCL_ERROR;
    }
    if (Tcl_Eval(interp, Tcl_DStringValue(&replay)) != TCL_OK) {
        fprintf(stderr, "restart: %s\n", Tcl_GetStringResult(interp));
        fflush(stderr);
    }
    Tcl_DStringFree(&replay);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

// restart [-force] [-nolist] [-nobreakpoint] [-nowave] [-nolog]: every
// restart sets the four flags; an unknown option is passed over.
static int restart_body(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (refused_while_loading(interp, "restart"))
        return TCL_ERROR;
    restart_options = {1, 1, 1, 1};
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-nolist") == 0)
            restart_options.keep_list = 0;
        else if (strcmp(argv[i], "-nobreakpoint") == 0)
            restart_options.keep_breakpoints = 0;
        else if (strcmp(argv[i], "-nowave") == 0)
            restart_options.keep_wave = 0;
        else if (strcmp(argv[i], "-nolog") == 0)
            restart_options.keep_log = 0;
    }
    return restart_simulation(interp);
}

int RestartCmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return run_intercepted(&restart_intercepts, restart_body, data, interp, argc, argv);
}

// ---- Binding ----

static void load_abort_to_loader(void)
{
    load_break_request = 1;
    load_abort_flag = 1;
    du_load_abort = 1;
}

static void *elaboration_region(void)
{
    return current_region;
}

static void *elaboration_data_area(void)
{
    return current_region ? current_region->data : nullptr;
}

static hier_rec *running_process_region(void)
{
    return proc_desc && proc_desc->process ? static_cast<hier_rec *>(proc_desc->process->region) : nullptr;
}

static void vhdl_file_close_all_step(int) { vhdl_file_close_all(); }

// Before elaboration code runs: the break request is taken back and the
// link's and the windows' pending events are served.
static void serve_pending_events(void)
{
    break_request = 0;
    kernel_service();
}

// The fatal run-time error's text as run control reports it (with the
// execution point; run control then refuses to go on until a new load).
static void fatal_text_from_run_control(char *buffer, size_t size)
{
    char text[RUN_MESSAGE_SIZE];
    text[0] = 0;
    run_report_fatal(text);
    snprintf(buffer, size, "%s", text);
}

// The end of the command loop closes the design.
static void close_design_at_exit(void)
{
    if (design_loaded_once || root_region)
        reset_kernel(1);
}

// A cosimulation host's elaboration: refused when the command line named
// a design; the shell's start-load and ready answers are waited for, and
// a closed link ends the waits as failures.
static int host_design_given(void) { return startup_options.design_named; }
static int host_wait_start_load(void)
{
    // A kernel that never had a shell has no answers to wait for.
    if (!client_channel && !link_broken)
        return 1;
    wait_start_load();
    return !link_broken && client_channel;
}
static int host_wait_gui_ready(int elab_failed)
{
    // The host's elaboration is the design load the shell waits for.
    load_status = elab_failed;
    if (!client_channel && !link_broken)
        return 1;
    cb_list_add(&cb_load_done, load_complete_ack, nullptr);
    int failed = wait_gui_ready(0);
    return !failed && !link_broken && client_channel;
}
static void host_load_error(void) { load_failed = 1; }
// The shell copies the transcript when it is told the kernel quits: what
// the host wrote is in the file before.
static void host_tell_shell_quit(const char *request)
{
    transcript_flush();
    if (!client_channel || link_broken)
        return;
    // A host may end before the shell's handshake is over, while the
    // shell has not yet asked for the transcript's name: it is told the
    // name first (and answers), so that its copy holds the host's lines.
    if (transcript_name) {
        // The name as one list element, quoted for the script.
        Tcl_Obj *name = Tcl_NewStringObj(transcript_name, -1);
        Tcl_Obj *word = Tcl_NewListObj(1, &name);
        Tcl_IncrRefCount(word);
        std::string command = std::string("if {$tarokPriv(transcriptFile) eq {}} {set tarokPriv(transcriptFile) ") +
                              Tcl_GetString(word) + "}";
        Tcl_DecrRefCount(word);
        tvr_RPC(kernel_interp, client_channel, command.c_str(), TCL_ALL_EVENTS);
    }
    tvr_RDO(kernel_interp, client_channel, request, nullptr, nullptr);
}
static void host_close_outputs(void)
{
    // As at the kernel's own end: the shell copies the transcript before it
    // ends, so the file goes only once the shell has.
    close_gui_link();
    wait_children();
    close_transcript_file();
}

// An overrun of the VPI's output buffers stops the run as a fatal error.
static void vpi_fatal_to_run_control(void) { fatal_stop = 1; }

// The VITAL run time: its switches from the command line, its restart
// step and the negative-constraint pass of the generics.
static void vital_bind(void)
{
    vital_switches.timing_checks = !timing_options.notimingchecks;
    vital_switches.tchk_messages = timing_options.tchk_msg;
    vital_switches.notifier = timing_options.notifier;
    vital_switches.glitch_messages = timing_options.glitch_msg && vhdl_options.glitch_messages;
    vital_glitch_generation = vhdl_options.glitch_generation;
    vital_gate_state_reset_hook = vital_gate_state_reset;
    generic_hooks.vital_negconstraint_process = vital_negconstraint_process;
    generic_hooks.vital_negconstraint_free = vital_negconstraint_free;
    vital_accel_settings.strict = vhdl_options.strictvital;
    vital_accel_bind();
}

// $test$plusargs reads the plus-options as the PLI's scan does.
static const char *scan_plusargs(const char *text) { return mc_scan_plusargs(const_cast<char *>(text)); }

void design_commands_bind(void)
{
    kernel_builtins_bind();
    elab_bind();
    fli_bind();
    startup_hooks.foreign_trace_start = fli_trace_start;
    pli_systf_bind();
    pli_tf_bind();
    vpi_bind();
    vpi_kernel_hooks.set_fatal_error = vpi_fatal_to_run_control;
    acc_bind();
    fli_host_hooks = {host_design_given, host_wait_start_load, host_wait_gui_ready, host_load_error};
    fli_tell_shell_quit = host_tell_shell_quit;
    fli_close_program_outputs = host_close_outputs;
    elab_hooks.elab_run_unit_code = elab_run_unit_code;
    elab_builtin_hooks.hier_hide_nodebug = hier_hide_nodebug;
    elab_builtin_hooks.serve_events = serve_pending_events;
    elab_builtin_hooks.run_report_fatal = fatal_text_from_run_control;
    startup_hooks.refresh_context = refresh_context;
    startup_hooks.foreign_specs_free = foreign_specs_free;
    startup_hooks.load_abort = load_abort_to_loader;
    startup_hooks.restart_full_reset = close_design_at_exit;
    hier_hooks.running_region = running_process_region;
    process_hooks.current_region = elaboration_region;
    process_hooks.current_static_link = elaboration_data_area;
    process_hooks.region_link_process = region_link_process;
    report_context_bind();
    restart_resets[RR_VHDL_FILES].reset = vhdl_file_close_all_step;
    vital_bind();
    sdf_bind();
    sdf_verilog_bind();
    du_quiet = startup_options.quiet;
    generic_hooks.kernel_parse_value = kernel_parse_value_quiet;
    rising_edge_bind();
    systf_scan_plusargs = scan_plusargs;
    vl_dump_hooks = {vcd_task_set_name, vcd_task_open,     vcd_task_header_written, vcd_task_dump_off,
                     vcd_task_dump_on,  vcd_task_dump_all, vcd_task_set_limit,      vcd_flush,
                     vcd_task_add_scopes, vcd_end_definitions, vcd_task_add_arguments};
}

void design_commands_register(void)
{
    design_commands_bind();
    cover_commands_bind();
    vcd_reader_bind();
    switching_shell_hooks = {gui_user_eval_async, gui_user_eval_print};
    kernel_command_enable_obj("LoadDesign", LoadDesignCmd);
    kernel_command_enable_obj("CloseDesign", CloseDesignCmd);
    kernel_command_enable("restart", RestartCmd);
}
