/*
 * Builds the text report on the loaded design and hands it out line by line through a sink, whose
 * put function writes either to a file or to the transcript. The write command checks its
 * arguments, picks the sink, prints the header and then walks the list of design units. That walk
 * also raises the two unique counters, so the Verilog statistics, which print them, have to come
 * after it. The statistics are copied from the run time's own counters just before they are
 * printed.
 */
#include "kernel/commands/sim_report.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "kernel/commands/transcript_output.h"
#include "kernel/core/process.h"
#include "kernel/core/vl_thread.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_tchk.h"
#include "kernel/verilog/vl_udp_create.h"
#include "kernel/verilog/vl_var.h"
#include "shared/libdir/lib_dir.h"
#include "shared/text/time_values.h"

vl_design_statistics vl_stats;

// Raised by report_design_unit in the forms other than the short one, once per listed unit however
// often it occurs, and set to zero by the write command before each walk.
static uint32_t unique_modules, unique_udps;

// The elaboration's count of module instances stands in until the Verilog
// elaboration keeps its own statistics.
static uint32_t module_instance_total()
{
    return vl_stats.module_instances ? vl_stats.module_instances : (uint32_t)vl_module_instance_count;
}

// The counts the Verilog run time keeps while it builds the design: module
// instances, gates, switches, port delays, assignments, user-defined
// primitives, nets, shared delay records, paths and timing checks. The
// counts it does not keep (functions, tasks, named blocks, system tasks,
// ports, constructs, memories and registers) stay as they are.
void report_collect_verilog_stats(void)
{
    // Each field is assigned, not added to, so collecting again for a second report does not
    // double the numbers.
    vl_design_statistics &s = vl_stats;
    s.module_instances = (uint32_t)vl_module_instance_count;
    s.accel_scalar_cont_assigns = vl_contasgn_stats.scalar;
    s.accel_vector_cont_assigns = vl_contasgn_stats.vector;
    s.accel_primitive_cont_assigns = vl_gate_stats.assignment_gates;
    s.primitives = vl_gate_stats.primitives;
    s.primitives_companion = vl_gate_stats.table_gates;
    s.switches = vl_gate_stats.switches;
    s.mipds = vl_gate_stats.port_delays;
    s.udp_comb_instances = vl_udp_stats.combinational;
    s.udp_seq_instances = vl_udp_stats.sequential;
    // Vector nets kept whole and those kept bit by bit (scalared).
    s.vector_nets = vl_net_object_stats.vector_nets + vl_net_object_stats.whole_nets;
    // This part is already contained in the sum above: with 3 nets kept bit by bit and 5 kept
    // whole, the report shows 8 vector nets and 3 scalared ones.
    s.scalared_vector_nets = vl_net_object_stats.vector_nets;
    s.scalared_cached = vl_net_object_stats.cached_nets;
    s.scalared_bits = vl_net_object_stats.vector_bits;
    s.scalar_nets = vl_net_object_stats.scalar_nets;
    s.simulated_nets = vl_net_object_stats.nets;
    s.driver_delays = vl_delay_stats.records;
    s.path_delays = vl_path_count;
    s.timing_checks = vl_tchk_count;
    // The behaviour's constructs as the threads counted them.
    s.initial_constructs = vl_threads.initial_count;
    s.always_constructs = vl_threads.always_count;
    s.unaccelerated_cont_assigns = vl_threads.contasgn_count;
    s.named_block_instances = vl_scope_stats.blocks;
    s.task_instances = vl_scope_stats.tasks;
    s.function_instances = vl_scope_stats.functions;
}

// The separate declaration carries the attribute that makes the compiler check each format against
// its arguments.
static void line(report_sink *out, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void line(report_sink *out, const char *fmt, ...)
{
    // Text beyond 1023 characters is cut here. The sinks add the closing newline, so a "\n" at
    // either end of a format yields a blank line.
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    out->put(out, buf);
}

static char unit_kind(const du_rec *u)
{
    // The kind in the library entry wins; the unit's own kind is used only when there is no entry.
    return u->lib_entry ? u->lib_entry->kind : (char)u->kind;
}

// Lets optional names go to %s, which must not be given a null pointer.
static const char *text(const char *s) { return s ? s : ""; }

void report_project_root(const char *project, char *out, int size)
{
    // The last separator at or before the fifth-last character (the name
    // ends in ".mpf"); both separators count.
    int n = (int)strlen(project);
    // For "/a/b.mpf" the length is 8, so the search starts at index 3, finds the separator at
    // index 2 and the result is "/a". A bare "top.mpf" leaves cut at -1 and gives ".".
    int cut = -1;
    for (int i = n - 5; i >= 0; i--)
        if (project[i] == '\\' || project[i] == '/') {
            cut = i;
            break;
        }
    if (cut <= 0) {
        snprintf(out, size, ".");
        return;
    }
    // Keeps the directory, with its terminator, within the 512 bytes that report_header passes; a
    // longer path is shortened.
    if (cut > 510)
        cut = 510;
    snprintf(out, size, "%.*s", cut, project);
}

void report_header(report_sink *out)
{
    time_t now = time(nullptr);
    char when[64];
    snprintf(when, sizeof when, "%s", ctime(&now));
    // ctime ends its text with a newline, which would otherwise split the title line.
    when[strcspn(when, "\n")] = 0;
    line(out, "\nSIMULATION REPORT          Generated on %s\n", when);

    // The line grows by one entry for each top-level unit, for example "Design simulated:
    // work.top(rtl) work.glbl".
    char design[1024] = "Design simulated:";
    for (hier_rec *top = root_region ? static_cast<hier_rec *>(root_region->first_child) : nullptr; top;
         top = top->next_sibling) {
        // A region without a descriptor gets kind 0, which must match neither wanted kind, because
        // the descriptor is dereferenced right after the test.
        int kind = top->desc ? (int)(top->desc->kind_type & 0xFFFF) : 0;
        if (kind != accModule && kind != accArchitecture)
            continue;
        du_rec *u = top->desc->unit;
        if (!u)
            continue;
        // The text is measured again for each entry, and the write is limited to the space left,
        // so a long list of tops is cut short instead of overrunning the array.
        size_t n = strlen(design);
        if (u->secondary_name)
            snprintf(design + n, sizeof design - n, " %s.%s(%s)", text(u->library), text(u->primary_name),
                     u->secondary_name);
        else
            snprintf(design + n, sizeof design - n, " %s.%s", text(u->library), text(u->primary_name));
    }
    line(out, "%s", design);
    line(out, "Number of signals/nets in design: %ld", (long)signal_create_state.signal_count);
    line(out, "Number of processes in design: %d", (int)initial_process_count);
    line(out, "\nSimulator Parameters:\n");
    // getcwd also fails when the path and its terminator do not fit in these 130 bytes; the report
    // then shows the system's error text and goes on.
    char cwd[130];
    if (getcwd(cwd, sizeof cwd))
        line(out, "    Current directory: %s", cwd);
    else
        line(out, "    Current directory: (could not get cwd): %s", strerror(errno));
    const char *project = ini_file_in_use();
    line(out, "    Project file: %s", text(project));
    if (project && is_project_file(project)) {
        char root[512];
        report_project_root(project, root, sizeof root);
        line(out, "    Project root directory: %s", root);
    }
    line(out, "    Simulation time resolution: %s", resolution_table[time_resolution].name);
    line(out, "\nList of Design units used:\n");
}

// Prints one unit, as a single line in the short form and as a block of lines otherwise. Only the
// block form raises the unique counters.
void report_design_unit(report_sink *out, du_rec *u, int form)
{
    char kind = unit_kind(u);
    const char *file = text(du_main_source_file(u));
    if (form == REPORT_SHORT) {
        // A secondary name settles the wording before the kind is looked at, so primary name top
        // with secondary name rtl is listed as Entity 'top(rtl)'.
        if (u->secondary_name) {
            line(out, "%d occurrences of Entity '%s(%s)' from library %s. Source file is %s", (int)u->elab_count,
                 text(u->primary_name), u->secondary_name, text(u->library), file);
            return;
        }
        const char *what = kind == 'B' ? "Package Body" : kind == 'C' ? "Configuration" : kind == 'P' ? "Package"
                         : kind == 'U' ? "UDP" : kind == 'v' ? "Module" : "Unknown Design Unit";
        line(out, "%d occurrences of %s '%s' from library %s. Source file is %s", (int)u->elab_count, what,
             text(u->primary_name), text(u->library), file);
        return;
    }
    switch (kind) {
    case 'B': line(out, "    Package Body: %s", text(u->primary_name)); break;
    case 'C': line(out, "    Configuration: %s", text(u->primary_name)); break;
    case 'P': line(out, "    Package: %s", text(u->primary_name)); break;
    case 'U':
        line(out, "    UDP: %s", text(u->primary_name));
        unique_udps++;
        break;
    // Both kinds count as modules; 'q' differs in having an architecture line as well.
    case 'v': case 'q':
        line(out, "    Module: %s", text(u->primary_name));
        unique_modules++;
        if (kind == 'q')
            line(out, "    Architecture: %s", text(u->secondary_name));
        break;
    default:
        // Other kinds are recognised as an entity with its architecture by their secondary name
        // alone.
        if (u->secondary_name) {
            line(out, "    Entity: %s", text(u->primary_name));
            line(out, "    Architecture: %s", u->secondary_name);
        }
        break;
    }
    line(out, "    Library: %s", text(u->library));
    line(out, "    Source File: %s", file);
    // The extra newline leaves a blank line between one unit's block and the next.
    line(out, "    Occurrences: %d\n", (int)u->elab_count);
}

// Expects vl_stats to be collected and the unit walk to be finished, since it reads the totals of
// both.
void report_verilog_stats(report_sink *out)
{
    const vl_design_statistics &s = vl_stats;
    line(out, "Verilog details:\n");
    line(out, "    Modules (unique): %u", unique_modules);
    line(out, "    Module instances: %u", module_instance_total());
// Prints a line only when its first argument is not zero, so a design without switches has no
// switches line. The further numbers on a line, such as those in parentheses, are not tested. It
// expands to a bare if, so each use must stand as a statement of its own.
#define OPT(v, ...) if (v) line(out, __VA_ARGS__)
    OPT(s.function_instances, "    Function instances: %u", s.function_instances);
    OPT(s.task_instances, "    Task instances: %u", s.task_instances);
    OPT(s.named_block_instances, "    Named block instances: %u", s.named_block_instances);
    OPT(s.system_task_instances, "    System task instances: %u", s.system_task_instances);
    OPT(s.vector_ports, "    Vector ports: %u (%u total bits)", s.vector_ports, s.vector_port_bits);
    OPT(s.scalar_ports, "    Scalar ports: %u", s.scalar_ports);
    OPT(s.unaccelerated_cont_assigns, "    Unaccelerated continuous assignments: %u", s.unaccelerated_cont_assigns);
    OPT(s.accel_scalar_cont_assigns, "    Accelerated scalar continuous assignments: %u",
        s.accel_scalar_cont_assigns);
    OPT(s.accel_vector_cont_assigns, "    Accelerated vector continuous assignments: %u",
        s.accel_vector_cont_assigns);
    OPT(s.accel_primitive_cont_assigns, "    Accelerated primitive continuous assignments: %u",
        s.accel_primitive_cont_assigns);
    OPT(s.primitives, "    Primitives: %u (%u)", s.primitives, s.primitives_companion);
    OPT(s.switches, "    Switches: %u", s.switches);
    OPT(unique_udps, "    UDPs (unique): %u", unique_udps);
    OPT(s.udp_comb_instances, "    UDP instances (combinatorial): %u (%u)", s.udp_comb_instances,
        s.udp_comb_companion);
    OPT(s.udp_seq_instances, "    UDP instances (sequential): %u (%u)", s.udp_seq_instances, s.udp_seq_companion);
    OPT(s.mipds, "    MIPDs: %u", s.mipds);
    OPT(s.initial_constructs, "    Initial constructs: %u", s.initial_constructs);
    OPT(s.always_constructs, "    Always constructs: %u", s.always_constructs);
    OPT(s.vector_nets, "    Vector nets: %u", s.vector_nets);
    OPT(s.scalared_vector_nets, "    Scalared vector nets: %u (%u cached, %u total bits)", s.scalared_vector_nets,
        s.scalared_cached, s.scalared_bits);
    OPT(s.scalar_nets, "    Scalar nets: %u", s.scalar_nets);
    OPT(s.implicit_nets, "    Implicit nets: %u", s.implicit_nets);
    // The count decides for both lines; the byte total is not tested separately.
    if (s.memories) {
        line(out, "    Memories: %u", s.memories);
        line(out, "    Memories (storage in bytes): %u", s.memory_bytes);
    }
    if (s.registers) {
        line(out, "    Registers: %u", s.registers);
        line(out, "    Registers (storage in bytes): %u", s.register_bytes);
    }
    OPT(s.registers_with_acc_handles, "    Registers with PLI ACC handles: %u", s.registers_with_acc_handles);
    OPT(s.accel_nba_targets, "    Accelerated non-blocking assignment targets: %u", s.accel_nba_targets);
#undef OPT
    // These two lines are printed even when the count is zero.
    line(out, "    Simulated nets: %u", s.simulated_nets);
    line(out, "    Driver delays (unique): %u", s.driver_delays);
    if (s.path_delays)
        line(out, "    Path delays: %u", s.path_delays);
    if (s.timing_checks)
        line(out, "    Timing checks: %u", s.timing_checks);
}

namespace {
// Adds the open file to the plain sink. The file stays null when the report goes to the
// transcript.
struct file_sink : report_sink {
    FILE *file;
};
// The cast back to file_sink is valid because this function is installed only on a sink of that
// type.
void put_file(report_sink *s, const char *text) { fprintf(static_cast<file_sink *>(s)->file, "%s\n", text); }
// The text is passed as an argument, not as the format, so a percent sign in a path or name is
// printed as it stands.
void put_transcript(report_sink *, const char *text) { transcript_printf("%s\n", text); }
}

static int usage(Tcl_Interp *interp)
{
    // TCL_STATIC fits a string literal: Tcl keeps the pointer and neither copies nor frees it.
    Tcl_SetResult(interp, const_cast<char *>("usage: write report ?-l|-s? ?filename?"), TCL_STATIC);
    return TCL_ERROR;
}

// Without -l or -s the report has the header and the unit blocks; -l adds the Verilog statistics,
// and -s leaves only one line per unit. The command's result is the file name, or an empty text
// when the report went to the transcript.
int tvr_write_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2 || strcmp(argv[1], "report") != 0)
        return usage(interp);
    int form = REPORT_DEFAULT, forms = 0;
    const char *name = nullptr;
    for (int i = 2; i < argc; i++) {
        if (strcmp(argv[i], "-l") == 0 || strcmp(argv[i], "-s") == 0) {
            // The old value is tested, so the first form option passes and a second one is
            // refused, even the same one repeated.
            if (forms++)
                return usage(interp);
            form = argv[i][1] == 'l' ? REPORT_LONG : REPORT_SHORT;
        } else if (argv[i][0] == '-' || name) {
            // Refuses unknown options and a second file name; a file name therefore cannot begin
            // with '-'.
            return usage(interp);
        } else {
            name = argv[i];
        }
    }
    file_sink sink;
    sink.put = put_transcript;
    sink.file = nullptr;
    if (name) {
        // Opened only after all arguments have been checked, so a usage error leaves an existing
        // file alone.
        sink.file = kernel_fopen(name, "w");
        if (!sink.file) {
            // Reported on the transcript and to the caller.
            transcript_printf("Cannot open report file: %s\n", name);
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("Cannot open report file: %s", name));
            return TCL_ERROR;
        }
        sink.put = put_file;
    }
    // Without this reset, a second report on a design with 4 modules would show 8.
    unique_modules = unique_udps = 0;
    if (form != REPORT_SHORT)
        report_header(&sink);
    for (du_rec *u = du_list_first(); u; u = u->next) {
        du_main_source_file(u);
        report_design_unit(&sink, u, form);
    }
    // Foreign modules would follow here; the foreign-library loader lists
    // none.
    if (form == REPORT_LONG) {
        // Must run before the test below, so that the total and the printed numbers come from the
        // current counters. A design without module instances gets no Verilog section.
        report_collect_verilog_stats();
        if (module_instance_total())
            report_verilog_stats(&sink);
    }
    if (sink.file)
        fclose(sink.file);
    // TCL_VOLATILE makes Tcl take its own copy, as the argument string need not outlive this call.
    Tcl_SetResult(interp, const_cast<char *>(name ? name : ""), TCL_VOLATILE);
    return TCL_OK;
}
