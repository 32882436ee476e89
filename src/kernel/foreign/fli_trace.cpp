// The call trace of the foreign interfaces and its replay files: state,
// level filters, the five files and their heads, object naming, the
// printers, recorded callbacks, closing and the control routines.
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/include/veriuser.h"
#include "kernel/foreign/include/vpi_user.h"

#include "kernel/commands/transcript_output.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_table.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/bintree.h"
#include "kernel/util/callback_lists.h"
#include "platform/dynamic_library.h"
#include "shared/base/pools.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Master switch of the trace: the printers return at once while it is 0. fli_trace_open sets it
// after the requested files are open, and fli_trace_close clears it. Because writing() tests it
// too, fli_trace_close turns it on again for a moment to get its last log line out.
int fli_trace_on;

// Indexed by the TK_ kind, so the order has to follow that enumeration. The entries are more than
// labels: fli_trace_arg_handle writes them as the C cast in front of tvr_lkup in the replay, so
// each has to stay a valid type name there.
const char *const fli_trace_kind_text[TK_KIND_COUNT] = {
    "tvrComponentIdT", "tvrDriverIdT", "tvrDriverIdT *", "handle",  "void *",
    "tvrInterfaceListT *", "void *", "tvrProcessIdT", "tvrRegionIdT", "tvrSignalIdT",
    "tvrSignalIdT *", "tvrTypeIdT", "tvrVariableIdT", "exprinfoID", "nodeinfoID", "vpiHandle",
};

namespace {

// Lists longer than this are written as NULL.
constexpr int LIST_TEXT_MAX = 1948;
// Counts source bytes, not written ones. An escaped byte can take four characters ("\ooo"), so the
// escape buffers hold STRING_TEXT_MAX * 4 + 8: 2047 bytes need at most 8188 characters and a
// terminator.
constexpr int STRING_TEXT_MAX = 2047;

// One named object. The same record sits in both trees: by_name uses the record's own name string
// as its key and by_address the traced address. The record owns the name, while the address
// belongs to the traced program and is just compared.
struct trace_object {
    char *name;
    const void *address;
};

// One run of a user callback. The text holds the C statements that repeat the calls the routine
// made, ending in its return statement. It stays null until fli_trace_callback_return stores it,
// and write_stubs takes null as an empty case.
struct recorded_call {
    long argument;
    char *text;
    recorded_call *next;
};

// Stands in the replay for one user routine in one role. The list of calls is kept in the order of
// the runs, since its position becomes the case number in the written stub; last_call makes
// appending a run cheap. The stub owns its strings and its calls.
struct callback_stub {
    char *trace_name;
    char *stub_name;
    const void *routine;
    recorded_call *calls, *last_call;
    callback_stub *next;
};

// Size of the per-descriptor tables. The bitmap packs 32 descriptors into a word, so 4096 of them
// take 128 words. Larger descriptors are handled apart in fli_trace_arg_descriptor.
constexpr int DESCRIPTOR_LIMIT = 4096;
constexpr int REGISTRATION_LIMIT = 4096;

// The whole state of the one trace a process can have at a time. fli_trace_open resets what
// belongs to a run and fli_trace_close releases it; the tag and quit_added outlive a close.
struct trace_state {
    int level;
    char *tag;
    int suspended;
    // 1 while the kernel or a traced routine is running, 0 while user code is. A traced routine
    // entered with it set was called from inside and is counted in nesting instead of being
    // written. It starts at 1 because the kernel runs first.
    int suppress = 1;
    // Depth of traced routines called from within the outermost traced one. Any value but 0 mutes
    // the writers, so an interface routine built on others shows up as one call.
    int nesting;
    // Number of the argument the next printer writes, from 1. It also chooses the separator, so a
    // printer has to increase it after its replay text and its log line.
    int argument;
    const char *routine;
    // Class of the outermost call now running, tested by filters_pass. The class entries set these
    // flags and the matching exits clear them.
    int run_class, create_class;
    int run_filter, run_create_filter;
    int no_reuse;
    int name_counter;
    bintree *by_name, *by_address;
    FILE *log, *replay, *data, *init, *top;
    callback_stub *stubs[STUB_KIND_COUNT];
    // Replay text of the callback being recorded. cb_used leaves out the terminator, which
    // cb_append keeps in place, so the buffer can be copied as a string at any moment. A single
    // buffer serves nested callbacks: the outer text is moved to its callback_frame meanwhile.
    char *cb_text;
    size_t cb_size, cb_used;
    int callback_count;
    int in_callback;
    // A single slot for fli_trace_user_code_begin and its end, so one such pair has to finish
    // before the next begins. Callbacks, which do nest, use the frames instead.
    int saved_nesting;
    recorded_call *recording;
    char *replay_name;
    // Number of the current replay function, and of its case in the top file. replay_pending says
    // that a new function was announced but its head is not written yet; replay_open says that its
    // body still lacks the closing brace.
    int replay_counter;
    int replay_pending;
    int replay_direct;
    int replay_open;
    int top_started;
    int stamp_hi;
    uint32_t stamp_lo, stamp_delta;
    int stamp_valid;
    int force_stamp;
    // Stays set after a close, so that opening a second trace in the same process does not add
    // quit_close to the quit list again.
    int quit_added;
    int vpi_call;
    // One bit for each entry of the table in va_list_twin, set when that twin's definition has
    // gone to the data file.
    int va_twins;
    // The descriptors of I/O-ready registrations the data file has a
    // replay descriptor for, and whether it has the routine making them.
    int descriptor_helper;
    uint32_t descriptors_seen[DESCRIPTOR_LIMIT / 32];
    // The input registrations: each descriptor's latest, and the callbacks
    // recorded for each.
    int registration_of[DESCRIPTOR_LIMIT];
    // Numbers the input registrations in the order they are made. The number becomes part of the
    // constant trace_reg_N_firings, whose value is known at the close.
    int registration_count;
    int registration_firings[REGISTRATION_LIMIT];
};

// What a callback interrupts (a VPI write can run callbacks at once, inside
// another callback): the traced call and the outer callback's recording,
// restored when the callback returns.
struct callback_frame {
    int nesting;
    const char *routine;
    int vpi_call;
    // The number printed at the callback's entry, kept so that its return line shows the same one
    // even when inner callbacks have raised callback_count since.
    int number;
    int in_callback;
    recorded_call *recording;
    char *text;
};
// Callbacks nested deeper than this still run and are still counted in frame_count, but their
// surroundings are not saved. So frame_count can exceed the size of the array and has to be tested
// before it is used as an index.
constexpr int CALLBACK_DEPTH = 32;
callback_frame frames[CALLBACK_DEPTH];
int frame_count;

trace_state T;

// Indexed by stub kind and added to the user's name in stub_for. The suffix keeps the stubs of one
// task apart: the calltf and the checktf of a task t become t_calltf and t_checktf.
const char *const stub_suffix[STUB_KIND_COUNT] = {"", "_checktf", "_sizetf", "_calltf", "_misctf", "", "_cb"};

// ------------------------------------------------------ the writers

int filters_pass(void)
{
    if (T.run_filter && !T.run_class)
        return 0;
    if (T.run_create_filter && !T.run_class && !T.create_class)
        return 0;
    return 1;
}

// The common gate of the log, data and replay writers. A printer that takes a name, makes a stub
// or writes to the init file tests it itself where that must not happen for a call kept out.
int writing(void) { return fli_trace_on && !T.suspended && T.nesting == 0 && filters_pass(); }

// Writes the simulation time if it differs from the last one written, so a run of calls in the
// same iteration shares one time line. force_stamp asks for a line regardless; stamp_valid is 0
// after an open, when there is no earlier time to compare with.
void stamp(void)
{
    if (!T.log)
        return;
    if (T.force_stamp || !T.stamp_valid || T.stamp_hi != now.hi || T.stamp_lo != now.lo ||
        T.stamp_delta != delta_count) {
        fprintf(T.log, "Time (%d, %u); Iteration %d\n", now.hi, now.lo, (int)delta_count);
        T.stamp_hi = now.hi;
        T.stamp_lo = now.lo;
        T.stamp_delta = delta_count;
        T.stamp_valid = 1;
        T.force_stamp = 0;
    }
}

__attribute__((format(printf, 2, 3))) void log_line(int with_stamp, const char *fmt, ...)
{
    if (!T.log || !writing())
        return;
    if (with_stamp)
        stamp();
    va_list ap;
    va_start(ap, fmt);
    vfprintf(T.log, fmt, ap);
    va_end(ap);
}

// Adds n bytes to the recorded text, growing the buffer fourfold until the bytes and a terminator
// fit. With 4090 bytes used, 10 more need 4101, so a buffer of 4096 becomes 16384. The bytes need
// not be terminated.
void cb_append(const char *text, size_t n)
{
    if (T.cb_used + n + 1 > T.cb_size) {
        size_t size = T.cb_size ? T.cb_size : 4096;
        while (T.cb_used + n + 1 > size)
            size *= 4;
        T.cb_text = static_cast<char *>(mem_realloc(T.cb_text, size));
        T.cb_size = size;
    }
    memcpy(T.cb_text + T.cb_used, text, n);
    T.cb_used += n;
    T.cb_text[T.cb_used] = 0;
}

__attribute__((format(printf, 1, 2))) void replay_text(const char *fmt, ...)
{
    if (!T.replay || !writing())
        return;
    va_list ap;
    va_start(ap, fmt);
    // Calls made inside a recorded callback belong in the body of that routine's stub in the data
    // file, not in the running replay function. Their text is therefore collected in cb_text until
    // the callback returns.
    if (T.in_callback) {
        char small[512];
        va_list again;
        // The first vsnprintf uses up ap, so a copy is taken beforehand for the second pass. That
        // pass is needed when the text does not fit in the 512 bytes; n then tells the exact
        // length to allocate.
        va_copy(again, ap);
        int n = vsnprintf(small, sizeof small, fmt, ap);
        if (n < (int)sizeof small) {
            cb_append(small, (size_t)n);
        } else {
            char *big = static_cast<char *>(mem_zalloc((size_t)n + 1));
            vsnprintf(big, (size_t)n + 1, fmt, again);
            cb_append(big, (size_t)n);
            mem_free(big);
        }
        va_end(again);
    } else {
        vfprintf(T.replay, fmt, ap);
    }
    va_end(ap);
}

// Used for the data file. A null file means that no replay was asked for, so printers can call
// this without testing the level.
__attribute__((format(printf, 2, 3))) void file_text(FILE *f, const char *fmt, ...)
{
    if (!f || !writing())
        return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(f, fmt, ap);
    va_end(ap);
}

// The init file stops only while suspended.
__attribute__((format(printf, 1, 2))) void init_text(const char *fmt, ...)
{
    // The level filters are not tested here. Callers test writing() first, or a call kept out of
    // the replay would leave assignments to a record that the data file never declared.
    if (!T.init || T.suspended || T.nesting)
        return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(T.init, fmt, ap);
    va_end(ap);
}

// An error both to the transcript and to the log.
__attribute__((format(printf, 1, 2))) void trace_error(const char *fmt, ...)
{
    // Longer messages are cut to the buffer. Neither the filters nor the nesting hold an error
    // back, so a printer that should stay quiet for a call kept out has to test writing() before
    // calling this.
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    transcript_printf("%s", text);
    if (T.log)
        fputs(text, T.log);
}

// Depends on T.argument still being the number of the argument about to be written: the first
// follows the opening parenthesis with a space, later ones get a comma.
const char *separator(void) { return T.argument == 1 ? " " : ", "; }

// ------------------------------------------------------ object naming

int compare_names(const void *key, const void *item)
{
    return strcmp(static_cast<const char *>(key), static_cast<const trace_object *>(item)->name);
}

// Compares the addresses as integers, because C++ does not define the order of pointers to
// unrelated objects. As in compare_names, the left side is the bare key and the right side a
// stored record.
int compare_addresses(const void *key, const void *item)
{
    uintptr_t a = reinterpret_cast<uintptr_t>(key);
    uintptr_t b = reinterpret_cast<uintptr_t>(static_cast<const trace_object *>(item)->address);
    return a < b ? -1 : a > b ? 1 : 0;
}

// Finds the object without naming it. Before a trace is opened and after it is closed there are no
// trees, and nothing is known.
trace_object *known(const void *address)
{
    return T.by_address ? static_cast<trace_object *>(bintree_find(T.by_address, address)) : nullptr;
}

// The object's trace name: a new "trace_%d" unless the address is known
// (and names may be reused and no new one is asked for).
const char *name_object(const void *address, int fresh)
{
    // The result belongs to the object and is valid until free_tables; code that keeps a name
    // longer copies it, as stub_for does. Without an open trace a constant is returned and nothing
    // is stored.
    if (!T.by_address)
        return "trace_none";
    trace_object *o = known(address);
    if (o && !fresh && !T.no_reuse) {
        log_line(0, "(Object %s = 0x%lx referenced)\n", o->name, (unsigned long)(uintptr_t)address);
        return o->name;
    }
    char name[32];
    snprintf(name, sizeof name, "trace_%d", T.name_counter++);
    trace_object *n = static_cast<trace_object *>(mem_zalloc(sizeof *n));
    n->name = mem_strdup(name);
    n->address = address;
    // The key has to be the record's own copy of the name: the local buffer is gone when this
    // returns, while the tree goes on comparing with the key.
    bintree_insert(T.by_name, n->name, n);
    bintree_insert(T.by_address, address, n);
    log_line(0, "(Object %s = 0x%lx created)\n", n->name, (unsigned long)(uintptr_t)address);
    return n->name;
}

// A fresh name for a data-file object (no address).
const char *data_name(char *out, size_t size)
{
    // Takes its number from the counter that name_object uses, so a data record and a traced
    // object cannot get the same identifier. Several printers take a number even when the filters
    // drop their text, so gaps in the numbering are normal.
    snprintf(out, size, "trace_%d", T.name_counter++);
    return out;
}

int free_object(void *item)
{
    trace_object *o = static_cast<trace_object *>(item);
    mem_free(o->name);
    mem_free(o);
    return 0;
}

// The name tree goes first, while the strings that are its keys still exist. The records are then
// freed through the address tree alone, since both trees point to the same ones.
void free_tables(void)
{
    if (T.by_name)
        bintree_destroy(T.by_name);
    if (T.by_address) {
        bintree_visit(T.by_address, free_object);
        bintree_destroy(T.by_address);
    }
    T.by_name = T.by_address = nullptr;
}

// ------------------------------------------------------ stubs

callback_stub *find_stub(const void *routine, int *kind_out)
{
    // Searches the kinds in order, so a routine with stubs of several kinds is found under the
    // lowest one. kind_out may be null.
    for (int k = 0; k < STUB_KIND_COUNT; k++)
        for (callback_stub *s = T.stubs[k]; s; s = s->next)
            if (s->routine == routine) {
                if (kind_out)
                    *kind_out = k;
                return s;
            }
    return nullptr;
}

// Each list is popped from its head through a reference, which leaves all heads null. The routine
// can thus be called again at once, as happens when a trace is closed and a new one opened.
void free_stubs(void)
{
    for (callback_stub *&list : T.stubs) {
        while (callback_stub *s = list) {
            list = s->next;
            while (recorded_call *c = s->calls) {
                s->calls = c->next;
                mem_free(c->text);
                mem_free(c);
            }
            mem_free(s->trace_name);
            mem_free(s->stub_name);
            mem_free(s);
        }
    }
}

// Declared ahead because write_stubs has to call it first, while its definition stands with the
// descriptor code further down.
void write_descriptor_firings(void);

// Writes the stubs at the close, when the recorded runs are complete. A stub counts its own runs
// and switches on the count: a routine that ran twice gets case 0 and case 1, and a third run in
// the replay matches no case and returns 0. Plain fprintf is used, so filters do not matter here.
void write_stubs(void)
{
    if (!T.data)
        return;
    // Has to come before the stubs: their recorded text can name the trace_reg_N_firings
    // constants, which C requires to be declared first.
    write_descriptor_firings();
    for (callback_stub *list : T.stubs)
        for (callback_stub *s = list; s; s = s->next) {
            if (s->calls)
                fprintf(T.data, "\nstatic int %s_cnt = 0;\n", s->stub_name);
            // The empty parameter list leaves the parameters unspecified in C, so one form of stub
            // can stand for routines with different arguments. The casts written at the places of
            // use supply the type.
            fprintf(T.data, "static int %s () { /* user func %s */\n", s->stub_name, s->trace_name);
            if (s->calls) {
                fprintf(T.data, "switch (%s_cnt++) {\n", s->stub_name);
                int n = 0;
                // A recorded text ends with its own return statement, so the break after it
                // matters just for a run that has no text, such as one still active when the trace
                // is closed.
                for (recorded_call *c = s->calls; c; c = c->next) {
                    fprintf(T.data, "case %d:\n%sbreak;\n", n++, c->text ? c->text : "");
                }
                fprintf(T.data, "}\n");
            }
            fprintf(T.data, "return 0;\n}\n");
        }
}

// A restart unloads the replay's library and loads it again, which would
// start its counts at 0 again and replay the first load's calls on the new
// design: the counts are kept in the process's environment while the
// library is unloaded, and a library loaded again sets up its data again.
void write_kept_counts(void)
{
    fprintf(T.top, "/* The counts outlive an unload of this library (a restart) in the\n"
                   " * environment; loaded again, it sets up its data again. */\n"
                   "#include <stdio.h>\n#include <stdlib.h>\n");
    // The position in this array is the number in the environment variable's name. Entry 0 is the
    // count of the top file's function, and the stubs' counts follow. Saving and restoring walk
    // the same array, so the numbers agree on both sides.
    fprintf(T.top, "static int *const kept_counts[] = { &count");
    for (callback_stub *list : T.stubs)
        for (callback_stub *s = list; s; s = s->next)
            if (s->calls)
                fprintf(T.top, ", &%s_cnt", s->stub_name);
    fprintf(T.top, ", NULL };\n");
    // The doubled percent signs here and below survive this fprintf as single ones, for the
    // snprintf in the written code. For a routine f, entry 2 is kept as TVR_REPLAY_f_2.
    fprintf(T.top, "static void kept_name(char *name, int i) { snprintf(name, 64, \"TVR_REPLAY_%s_%%d\", i); }\n",
            T.replay_name);
    fprintf(T.top, "__attribute__((destructor)) static void keep_counts(void)\n{\n    char name[64], text[16];\n"
                   "    for (int i = 0; kept_counts[i]; i++) {\n        kept_name(name, i);\n"
                   "        snprintf(text, sizeof text, \"%%d\", *kept_counts[i]);\n        setenv(name, text, 1);\n"
                   "    }\n}\n");
    // The written constructor runs when the library is loaded. Variables absent from the
    // environment, as on a first load, leave the counts at 0. A restored count above 0 means that
    // case 0 has run already, and with it the call that sets up the data, so the constructor makes
    // that call itself.
    fprintf(T.top, "__attribute__((constructor)) static void take_counts(void)\n{\n    char name[64];\n"
                   "    for (int i = 0; kept_counts[i]; i++) {\n        kept_name(name, i);\n"
                   "        const char *text = getenv(name);\n        if (text)\n"
                   "            *kept_counts[i] = atoi(text);\n    }\n    if (count > 0)\n"
                   "        trace_init_structs();\n}\n");
}

// Gives fli_trace_close the signature of the quit list. If the trace is already off by then, the
// close returns without doing anything.
void quit_close(void *, void *) { fli_trace_close(); }

// Builds the file name from the stem, the optional tag and the suffix: tvr_replay with the tag a
// and .c gives tvr_replay_a.c, and without a tag tvr_replay.c. fli_trace_open writes the same
// names into the top file's includes, so the two have to change together. Mode "w" replaces a file
// of that name.
FILE *open_one(const char *stem, const char *suffix)
{
    char name[1024];
    if (T.tag && *T.tag)
        snprintf(name, sizeof name, "%s_%s%s", stem, T.tag, suffix);
    else
        snprintf(name, sizeof name, "%s%s", stem, suffix);
    return kernel_fopen(name, "w");
}

// The pointer is cleared as well, so that a second close does nothing and the writers, which test
// their file first, stop writing to it.
void close_file(FILE **f)
{
    if (*f)
        fclose(*f);
    *f = nullptr;
}

// The replay cannot write a list of arguments: a routine that takes one is
// replayed through a variadic twin in the data file (written at its first
// use), which makes the list and calls the routine with it.
const char *va_list_twin(const char *name)
{
    static const struct {
        const char *routine, *twin, *definition;
    } twins[] = {
        {"vpi_vprintf", "trace_vpi_vprintf",
         "static PLI_INT32 trace_vpi_vprintf(const PLI_BYTE8 *format, ...)\n"
         "{\n    va_list ap;\n    va_start(ap, format);\n    PLI_INT32 r = vpi_vprintf(format, ap);\n"
         "    va_end(ap);\n    return r;\n}\n"},
        {"vpi_mcd_vprintf", "trace_vpi_mcd_vprintf",
         "static PLI_INT32 trace_vpi_mcd_vprintf(PLI_UINT32 mcd, const PLI_BYTE8 *format, ...)\n"
         "{\n    va_list ap;\n    va_start(ap, format);\n    PLI_INT32 r = vpi_mcd_vprintf(mcd, format, ap);\n"
         "    va_end(ap);\n    return r;\n}\n"},
    };
    for (int i = 0; i < (int)(sizeof twins / sizeof twins[0]); i++) {
        if (strcmp(name, twins[i].routine) != 0)
            continue;
        // The bit is set just when the definition is really written. A first use that the filters
        // drop leaves it clear, and the definition then comes with the first use that reaches the
        // replay.
        if (T.replay && writing() && !(T.va_twins & (1 << i))) {
            T.va_twins |= 1 << i;
            file_text(T.data, "%s", twins[i].definition);
        }
        return twins[i].twin;
    }
    return nullptr;
}

// Start of a traced call. If user code calls A and A calls B, A finds suppress 0, sets it and is
// written; B finds it set and raises nesting to 1, which mutes B's printers. B's exit lowers
// nesting to 0 again, and A's exit then logs and clears suppress.
void enter_common(const char *name)
{
    T.argument = 1;
    T.routine = name;
    if (T.suppress) {
        T.nesting++;
        return;
    }
    // This order matters: the writers below require nesting to be 0, and suppress has to be set
    // before the routine's own work calls other traced routines.
    T.nesting = 0;
    T.suppress = 1;
    log_line(1, "%sEntering %s\n", "\n", name);
    // This call cannot be replayed, so it is written as a C comment. fli_trace_args_done writes
    // the closing half for the same routine name; the two tests have to match, or the comment
    // would run on into later calls.
    if (strcmp(name, "tf_read_restart") == 0)
        replay_text("/* (void) %s(", name);
    else if (const char *twin = va_list_twin(name))
        replay_text("(void) %s(", twin);
    else
        replay_text("(void) %s(", name);
}

// Joins the elements into one text. The element routine writes an item at the given place and
// returns its length, and the first item gets an empty separator. Once LIST_TEXT_MAX is reached,
// overflow is set and the text is left unfinished, so callers have to look at overflow before
// using it. Their buffers are 64 bytes larger than the limit.
void list_text(char *out, int room, const char *open, const char *close, int count,
               int (*element)(char *at, int room, int index, const void *items, const char *sep), const void *items,
               const char *sep, int *overflow)
{
    int used = snprintf(out, (size_t)room, "%s", open);
    *overflow = 0;
    for (int i = 0; i < count; i++) {
        int n = element(out + used, room - used, i, items, i ? sep : "");
        if (n < 0 || used + n >= LIST_TEXT_MAX) {
            *overflow = 1;
            return;
        }
        used += n;
    }
    int n = snprintf(out + used, (size_t)(room - used), "%s", close);
    if (used + n >= LIST_TEXT_MAX)
        *overflow = 1;
}

int byte_element(char *at, int room, int i, const void *items, const char *sep)
{
    return snprintf(at, (size_t)room, "%s0x%x", sep, static_cast<const unsigned char *>(items)[i]);
}
// Written as the bit pattern, so a negative value appears as its 32-bit two's complement: -1 is
// 0xffffffff.
int int_element(char *at, int room, int i, const void *items, const char *sep)
{
    return snprintf(at, (size_t)room, "%s0x%x", sep, static_cast<const int *>(items)[i]);
}
int double_element(char *at, int room, int i, const void *items, const char *sep)
{
    return snprintf(at, (size_t)room, "%s%g", sep, static_cast<const double *>(items)[i]);
}

// The stub of a user routine of a kind: found, or made (appended to its
// list, its forward declaration in the data file).
callback_stub *stub_for(const void *routine, const char *name, int stub_kind)
{
    // Naming the routine also puts its address in the table, where fli_trace_callback_enter looks
    // for it when the callback runs.
    const char *trace_name = name_object(routine, 0);
    // Compares within one kind only, so a routine used both as calltf and as checktf gets two
    // stubs with different names.
    for (callback_stub *x = T.stubs[stub_kind]; x; x = x->next)
        if (x->routine == routine)
            return x;
    callback_stub *s = static_cast<callback_stub *>(mem_zalloc(sizeof *s));
    s->routine = routine;
    s->trace_name = mem_strdup(trace_name);
    char stub[128];
    // The user's name is preferred and the trace name is the fallback: $show as a calltf gives
    // $show_calltf, and a VPI callback without a name might be trace_12_cb. The dollar sign is
    // kept below, as the common C compilers accept it in identifiers.
    snprintf(stub, sizeof stub, "%s%s", name && *name ? name : trace_name, stub_suffix[stub_kind]);
    // The name is an identifier of the replay's C: a task name's other
    // bytes must not become code.
    for (char *p = stub; *p; p++)
        if (!((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '_' ||
              *p == '$'))
            *p = '_';
    s->stub_name = mem_strdup(stub);
    callback_stub **tail = &T.stubs[stub_kind];
    while (*tail)
        tail = &(*tail)->next;
    *tail = s;
    // The body is not written before the close, but records in the data file refer to the stub at
    // once, which this declaration allows. The callers test writing() beforehand, so that it is
    // not dropped.
    file_text(T.data, "static int %s ();    /* forward decl for %s */\n", s->stub_name, trace_name);
    return s;
}

} // namespace

// ------------------------------------------------------ escaping

int fli_trace_c_escape(const char *text, long length, int newline_flag, char *out, int room)
{
    // Stops at length or at the first zero byte, whichever comes first. The return value is the
    // number of characters written, without the terminator; room has to be at least 1.
    int used = 0;
    for (long i = 0; i < length && text[i]; i++) {
        unsigned char c = (unsigned char)text[i];
        char piece[8];
        // Other control bytes and bytes above 126 become a backslash with three octal digits. The
        // fixed width matters: a byte 7 followed by the digit 1 is written \0071, which C reads as
        // two characters, since an octal escape takes at most three digits.
        if (c == '\\')
            strcpy(piece, "\\\\");
        else if (c == '"')
            strcpy(piece, "\\\"");
        else if (c == '\n')
            strcpy(piece, newline_flag ? "\\n" : " ");
        else if (c < 32 || c > 126)
            snprintf(piece, sizeof piece, "\\%03o", c);
        else {
            piece[0] = (char)c;
            piece[1] = 0;
        }
        int n = (int)strlen(piece);
        // An escape that does not fit whole is left out, because half of one would change the
        // meaning of the closing quote the caller adds. The comparison also keeps a byte for the
        // terminator.
        if (used + n >= room)
            break;
        memcpy(out + used, piece, (size_t)n);
        used += n;
    }
    out[used] = 0;
    return used;
}

// ------------------------------------------------------ opening and closing

void fli_trace_open(int level, const char *tag)
{
    // A trace that is already running is left as it is: its level and files do not change until it
    // is closed.
    if (fli_trace_on || level <= 0)
        return;
    T.level = level;
    // A caller may pass the stored tag itself. Without this test it would be freed first and
    // copied afterwards.
    if (tag != T.tag) {
        mem_free(T.tag);
        T.tag = tag ? mem_strdup(tag) : nullptr;
    }
    // This bit of the level turns off the reuse of names: name_object then makes a new name at
    // each call, even for an address it knows.
    T.no_reuse = (level & 0x40000000) != 0;
    T.name_counter = 0;
    T.callback_count = 0;
    T.stamp_valid = 0;
    T.va_twins = 0;
    T.descriptor_helper = 0;
    memset(T.descriptors_seen, 0, sizeof T.descriptors_seen);
    // Filling with bytes of -1 gives ints of -1 as well, the mark for a descriptor without a
    // counted registration. 0 would not do, as it is the first registration's number.
    memset(T.registration_of, -1, sizeof T.registration_of);
    memset(T.registration_firings, 0, sizeof T.registration_firings);
    T.registration_count = 0;
    T.by_name = bintree_create(compare_names, nullptr, nullptr);
    T.by_address = bintree_create(compare_addresses, nullptr, nullptr);
    T.run_filter = T.run_create_filter = 0;
    int ok = 1;
    // Bits 1 and 4 ask for the log, bits 2 and 8 for the replay files; 4 and 8 also switch on
    // their filter. Level 3 thus gives both kinds of output unfiltered, and level 4 a log of
    // run-class calls.
    if (level & (1 | 4)) {
        T.log = open_one("tvr_trace", "");
        ok = T.log != nullptr;
        T.run_filter = (level & 4) != 0;
    }
    if (ok && (level & (2 | 8))) {
        T.run_create_filter = (level & 8) != 0;
        T.cb_size = 4096;
        T.cb_text = static_cast<char *>(mem_zalloc(T.cb_size));
        T.cb_text[0] = 0;
        T.cb_used = 0;
        // Each file is opened only if the one before it was, so the top file being open proves
        // that all four are, and one test is enough.
        T.replay = open_one("tvr_replay", ".c");
        T.data = T.replay ? open_one("tvr_data", ".c") : nullptr;
        T.init = T.data ? open_one("tvr_init", ".c") : nullptr;
        T.top = T.init ? open_one("tvr_top", ".c") : nullptr;
        ok = T.top != nullptr;
        if (ok) {
            fprintf(T.data, "/* trace of tvr foreign interface, data part */\n\n");
            fprintf(T.init, "/* trace of tvr foreign interface, data initialization part */\n\n");
            // The body of this function is filled by init_text during the trace and closed by
            // fli_trace_close. It exists because some records are set by assignments, which C
            // allows only inside a function.
            fprintf(T.init, "void trace_init_structs() {\n");
            fprintf(T.replay, "/* trace of tvr foreign interface, code part */\n");
            fprintf(T.top, "/* trace of tvr foreign interface, top level */\n");
            fprintf(T.top, "#define NULL (void*)0\n");
            fprintf(T.top, "#include \"tvr.h\"\n");
            fprintf(T.top, "/* delete the following two lines if VHDL only */\n");
            fprintf(T.top, "#include \"veriuser.h\"\n");
            fprintf(T.top, "#include \"acc_user.h\"\n");
            char name[1024];
            const char *sep = T.tag && *T.tag ? "_" : "";
            const char *tg = T.tag && *T.tag ? T.tag : "";
            // The order of the includes matters to C: the data file declares the records and stubs
            // that the replay and init files use.
            for (const char *stem : {"tvr_data", "tvr_replay", "tvr_init"}) {
                snprintf(name, sizeof name, "%s%s%s.c", stem, sep, tg);
                fprintf(T.top, "#include \"%s\"\n", name);
            }
        }
    }
    // Takes back all that was set up, so that a failed open leaves the trace closed and a later
    // one can start afresh. T.level goes back to 0, which tvr_TraceOn then returns.
    if (!ok) {
        // The opener has said which file; the trace stays off.
        for (FILE **f : {&T.log, &T.replay, &T.data, &T.init, &T.top})
            close_file(f);
        mem_free(T.cb_text);
        T.cb_text = nullptr;
        T.cb_size = T.cb_used = 0;
        free_tables();
        T.level = 0;
        return;
    }
    fli_trace_on = 1;
    if (!T.quit_added)
        cb_list_add(&cb_quit, quit_close, nullptr);
    T.quit_added = 1;
    free_stubs();
}

// Finishes the files and releases the state of the trace. The order is strict: the stubs are
// written while the data file is open, and they are freed after write_kept_counts has listed them
// in the top file.
void fli_trace_close(void)
{
    if (!fli_trace_on)
        return;
    // Suspension, nesting and filters are lifted first, as the closing log line still passes
    // through writing() and any of them would swallow it.
    T.suspended = 0;
    T.nesting = 0;
    T.run_filter = T.run_create_filter = 0;
    write_stubs();
    fli_trace_on = 0;
    T.level = 0;
    free_tables();
    if (T.log) {
        // log_line needs the trace to be on, so it is turned on for this one line. The forced
        // stamp gives the end of the trace its time even if the time was already written.
        T.force_stamp = 1;
        fli_trace_on = 1;
        log_line(1, "\nEnd of foreign interface trace\n");
        fli_trace_on = 0;
    }
    close_file(&T.log);
    close_file(&T.data);
    if (T.init)
        fprintf(T.init, "}\n");
    close_file(&T.init);
    // The last replay function has no successor whose announcement would close it, as
    // fli_trace_foreign_arch does for the earlier ones.
    if (T.replay && T.replay_open)
        fprintf(T.replay, "\n} /* end of replay_%s_%d */\n\n", T.replay_name, T.replay_counter);
    close_file(&T.replay);
    if (T.top && T.top_started) {
        // The two braces end the switch and the function that fli_trace_foreign_arch opened when
        // it started the top file.
        fprintf(T.top, "}\n} /* end of init func */\n\n");
        write_kept_counts();
    }
    close_file(&T.top);
    free_stubs();
    mem_free(T.cb_text);
    T.cb_text = nullptr;
    T.cb_size = T.cb_used = 0;
    mem_free(T.replay_name);
    T.replay_name = nullptr;
    T.replay_open = T.replay_pending = T.top_started = 0;
    T.replay_counter = 0;
    T.in_callback = 0;
    T.suppress = 1;
    // The trace can be closed from inside a callback, when frames still hold saved texts. Deeper
    // levels than the array has are counted but have no text, hence both limits.
    for (int i = 0; i < frame_count && i < CALLBACK_DEPTH; i++) {
        mem_free(frames[i].text);
        frames[i].text = nullptr;
    }
    frame_count = 0;
}

// Opens a plain log with no replay. Suppress is cleared first, so the next traced routine counts
// as called by user code.
void fli_trace_start(const char *tag)
{
    T.suppress = 0;
    fli_trace_open(1, tag);
}

void fli_trace_open_for_load(void)
{
    if (foreign_options.trace_level > 0)
        fli_trace_open(foreign_options.trace_level, foreign_options.trace_tag);
}

// ------------------------------------------------------ entry and exit

void fli_trace_enter(const char *name)
{
    if (fli_trace_on)
        enter_common(name);
}

void fli_trace_enter_run(const char *name)
{
    if (!fli_trace_on)
        return;
    // The class is set for an outermost call only, and before enter_common: that routine sets
    // suppress, and its own entry line already has to pass the filter. A nested call must not
    // change the class of the call it serves.
    if (!T.suppress)
        T.run_class = 1;
    enter_common(name);
}

void fli_trace_enter_create(const char *name)
{
    if (!fli_trace_on)
        return;
    if (!T.suppress)
        T.create_class = 1;
    enter_common(name);
}

void fli_trace_enter_class(const char *name, int trace_class)
{
    if (trace_class == TC_RUN)
        fli_trace_enter_run(name);
    else if (trace_class == TC_CREATE)
        fli_trace_enter_create(name);
    else
        fli_trace_enter(name);
}

// Ends a traced call. At nesting 0 it is the outermost one: control goes back to user code, so
// suppress is cleared and the next call will be written. Otherwise just one level is taken off. It
// has to be paired with one entry, or the depth is wrong for the calls that follow.
void fli_trace_exit(void)
{
    if (!fli_trace_on)
        return;
    if (T.nesting == 0) {
        log_line(1, "Exiting %s\n", T.routine ? T.routine : "");
        T.suppress = 0;
        T.vpi_call = 0;
    } else {
        T.nesting--;
    }
}

void fli_trace_exit_named(const char *name)
{
    if (!fli_trace_on)
        return;
    // Nested calls overwrite T.routine, so the exit line could show an inner routine. Here the
    // caller supplies the name again, which counts only for the outermost call.
    if (T.nesting == 0)
        T.routine = name;
    fli_trace_exit();
}

void fli_trace_exit_run(void)
{
    if (!fli_trace_on)
        return;
    // Read before the exit, while nesting still describes this call. The class is cleared
    // afterwards, so that the exit line passes the same filter as the entry line.
    int outer = T.nesting == 0;
    fli_trace_exit();
    if (outer)
        T.run_class = 0;
}

void fli_trace_exit_create(void)
{
    if (!fli_trace_on)
        return;
    int outer = T.nesting == 0;
    fli_trace_exit();
    if (outer)
        T.create_class = 0;
}

void fli_trace_exit_class(int trace_class)
{
    if (trace_class == TC_RUN)
        fli_trace_exit_run();
    else if (trace_class == TC_CREATE)
        fli_trace_exit_create();
    else
        fli_trace_exit();
}

// Ends the argument list of an outermost call. Normally it closes the parenthesis in the replay;
// when fli_trace_foreign_arch has announced a new section, it writes the head of the next replay
// function instead.
void fli_trace_args_done(void)
{
    if (!fli_trace_on || T.suspended || T.nesting)
        return;
    if (T.replay_pending && T.top) {
        T.replay_pending = 0;
        // For a routine f with the counter at 1, the top file gets case 1 with a call that puts
        // replay_f_1 on the load-done callbacks, or calls it directly if replay_direct is set.
        // Case 0 sets up the data first, since the replay functions use those records.
        fprintf(T.top, "case %d:\n", T.replay_counter);
        if (T.replay_counter == 0)
            fprintf(T.top, "trace_init_structs();\n");
        if (T.replay_direct)
            fprintf(T.top, "replay_%s_%d();\n", T.replay_name, T.replay_counter);
        else
            fprintf(T.top, "tvr_AddLoadDoneCB( replay_%s_%d, NULL);\n", T.replay_name, T.replay_counter);
        fprintf(T.top, "break;\n");
        fprintf(T.replay, "\nvoid replay_%s_%d() {\n\n", T.replay_name, T.replay_counter);
        T.replay_open = 1;
    } else if (T.routine && strcmp(T.routine, "tf_read_restart") == 0) {
        replay_text(" ); NOTE: Cannot Replay */\n");
    } else {
        replay_text(" );\n");
    }
}

// ------------------------------------------------------ arguments

void fli_trace_arg_int(int value)
{
    if (!fli_trace_on)
        return;
    replay_text("%s%d", separator(), value);
    log_line(0, "    arg %d is (int) = %d (0x%x)\n", T.argument, value, (unsigned)value);
    // The number goes up even when the filters keep the text out, so the printers that follow work
    // with the right position.
    T.argument++;
}

namespace {

// The routines of the data file that make a replay's descriptors and
// drain them as the traced run's callbacks drained theirs.
const char descriptor_helper_text[] =
    "#include <sys/ioctl.h>\n#include <sys/socket.h>\n#include <unistd.h>\n"
    "/* In place of a descriptor of the traced process, which names another\n"
    " * file here: an end of a new pipe or socketpair (made[0], the other end\n"
    " * made[1]), ready as the traced one was: a watched reading end holds a\n"
    " * byte when the traced run's callback ran (firings times). A removal of\n"
    " * a descriptor never made here passes the traced number. */\n"
    "static int trace_descriptor(int *made, int traced, int socket, int input, int registering, int firings)\n{\n"
    "    int waiting = 0;\n"
    "    if (!registering)\n        return made[0] >= 0 ? made[0] : traced;\n"
    "    if (made[0] < 0) {\n"
    "        if ((socket ? socketpair(AF_UNIX, SOCK_STREAM, 0, made) : pipe(made)) != 0)\n"
    "            return made[0] = made[1] = -1;\n"
    "        if (!input) {\n            int end = made[0];\n            made[0] = made[1];\n"
    "            made[1] = end;\n        }\n    }\n"
    "    if (input && firings > 0 && ioctl(made[0], FIONREAD, &waiting) == 0 && waiting == 0 &&\n"
    "        write(made[1], \"r\", 1) != 1)\n        return -1;\n"
    "    return made[0];\n}\n"
    "/* A recorded run of an input callback: its byte is read, and another one\n"
    " * written when the callback ran again in the traced run. */\n"
    "static void trace_descriptor_fired(int *made, int firing, int firings)\n{\n"
    "    char byte;\n"
    "    if (made[0] >= 0 && read(made[0], &byte, 1) == 1 && firing < firings && write(made[1], \"r\", 1) != 1)\n"
    "        made[0] = -1;\n}\n";

// Tests the descriptor's bit in the table: descriptor 70 is bit 6 of word 2. Values outside the
// table count as unknown, so the index stays in range.
int descriptor_known(int descriptor)
{
    return descriptor >= 0 && descriptor < DESCRIPTOR_LIMIT &&
           (T.descriptors_seen[descriptor / 32] & (1u << (descriptor % 32))) != 0;
}

// The count of each input registration's recorded callbacks, which the
// data file's routines read (written before the stubs that use them).
void write_descriptor_firings(void)
{
    // Enumeration constants serve here because they are complete C declarations. Registrations
    // that never fired get 0, so a name used by the replay has a definition in any case.
    if (!T.data)
        return;
    for (int r = 0; r < T.registration_count; r++)
        fprintf(T.data, "enum { trace_reg_%d_firings = %d };\n", r, T.registration_firings[r]);
}

} // namespace

// A descriptor number means nothing in the replaying process, so the replay passes a call to the
// written trace_descriptor. Input registration 0 of pipe descriptor 5 is written as
// trace_descriptor(trace_fd_5, 5, 0, 1, 1, trace_reg_0_firings). The log keeps the plain number.
void fli_trace_arg_descriptor(int descriptor, int socket, int input, int registering)
{
    if (!fli_trace_on)
        return;
    if (T.data && writing() && descriptor >= 0 && descriptor < DESCRIPTOR_LIMIT) {
        // The helper routines and the pair of a descriptor are written at their first use and once
        // only; a second definition would keep the data file from compiling.
        if (!T.descriptor_helper)
            file_text(T.data, "%s", descriptor_helper_text);
        T.descriptor_helper = 1;
        if (!descriptor_known(descriptor))
            file_text(T.data, "static int trace_fd_%d[2] = { -1, -1 };\n", descriptor);
        T.descriptors_seen[descriptor / 32] |= 1u << (descriptor % 32);
        char firings[48] = "0";
        if (registering && input && T.registration_count < REGISTRATION_LIMIT) {
            // The number stored here and the one in the text below are the same, because the count
            // is raised after it is used. The replay gets a name instead of a value, as the number
            // of firings is not known until the close.
            T.registration_of[descriptor] = T.registration_count;
            snprintf(firings, sizeof firings, "trace_reg_%d_firings", T.registration_count++);
        } else if (registering) {
            // An output registration, or one beyond the limit, is not counted. Clearing the entry
            // keeps later firings of this descriptor from being added to an earlier input
            // registration.
            T.registration_of[descriptor] = -1;
        }
        replay_text("%strace_descriptor(trace_fd_%d, %d, %d, %d, %d, %s)", separator(), descriptor, descriptor,
                    socket ? 1 : 0, input ? 1 : 0, registering ? 1 : 0, firings);
    } else if (T.data && registering && descriptor >= DESCRIPTOR_LIMIT) {
        // Beyond the table: the traced number would name a file of the
        // replaying process; the replayed registration fails instead.
        replay_text("%s-1", separator());
    } else {
        replay_text("%s%d", separator(), descriptor);
    }
    log_line(0, "    arg %d is (int) = %d (0x%x)\n", T.argument, descriptor, (unsigned)descriptor);
    T.argument++;
}

void fli_trace_descriptor_fired(int descriptor)
{
    if (!fli_trace_on || !T.recording || !descriptor_known(descriptor))
        return;
    int registration = T.registration_of[descriptor];
    if (registration < 0)
        return;
    // The recording's own text, whatever the level's filters: without it the
    // replayed descriptor stays ready and its callback runs for ever.
    char text[128];
    // Firings count from 1, and the replay writes a further byte while the firing is below the
    // total. With three firings, the first and second write one and the third does not, so the
    // descriptor then stops being ready.
    int firing = ++T.registration_firings[registration];
    snprintf(text, sizeof text, "trace_descriptor_fired(trace_fd_%d, %d, trace_reg_%d_firings);\n", descriptor, firing,
             registration);
    cb_append(text, strlen(text));
}

void fli_trace_arg_long(long value)
{
    if (!fli_trace_on)
        return;
    replay_text("%s%ld", separator(), value);
    log_line(0, "    arg %d is (long) = %ld (0x%lx)\n", T.argument, value, (unsigned long)value);
    T.argument++;
}

void fli_trace_arg_double(double value)
{
    if (!fli_trace_on)
        return;
    // %g writes 1.0 as 1, which C would take for an int. The cast keeps the argument a double
    // where no prototype converts it.
    replay_text("%s(double)%g", separator(), value);
    log_line(0, "    arg %d is (double) = %g\n", T.argument, value);
    T.argument++;
}

void fli_trace_arg_int_ptr(const int *value)
{
    if (!fli_trace_on)
        return;
    if (!value) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (int *) = NULL\n", T.argument);
    } else {
        // A pointer argument is replayed as a one-element array in the data file, filled with the
        // value found at the time of the call. Its name then passes the address of the replay's
        // own storage.
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static int %s[1] = {0x%x};\n", name, (unsigned)*value);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (int *) = {0x%x}\n", T.argument, (unsigned)*value);
    }
    T.argument++;
}

void fli_trace_arg_long_ptr(const long *value)
{
    if (!fli_trace_on)
        return;
    if (!value) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (long *) = NULL\n", T.argument);
    } else {
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static long %s[1] = {0x%lx};\n", name, (unsigned long)*value);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (long *) = {0x%lx}\n", T.argument, (unsigned long)*value);
    }
    T.argument++;
}

void fli_trace_arg_double_ptr(const double *value)
{
    if (!fli_trace_on)
        return;
    if (!value) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (double *) = NULL\n", T.argument);
    } else {
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static double %s[1] = {0.0};\n", name);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (double *) = %s\n", T.argument, name);
    }
    T.argument++;
}

void fli_trace_arg_time64(const tvrTime64T *value)
{
    if (!fli_trace_on)
        return;
    if (!value) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (tvrTime64T *) NULL\n", T.argument);
    } else {
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static tvrTime64T %s[1];\n", name);
        // The value is set by a macro statement, so it goes to the init file's function, not into
        // the declaration. The test stands here because init_text does not look at the filters.
        if (writing())
            init_text("TVR_TIME64_ASGN(%s[0], 0x%x, 0x%x);\n", name, (unsigned)value->hi, value->lo);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (*tvrTime64T) %s: hi=%d, lo=%u\n", T.argument, name, value->hi, value->lo);
    }
    T.argument++;
}

void fli_trace_arg_value(const void *buffer, int length, const char *type_text)
{
    if (!fli_trace_on)
        return;
    if (!buffer || length <= 0) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (%s) NULL\n", T.argument, type_text);
        T.argument++;
        return;
    }
    char list[LIST_TEXT_MAX + 64];
    int overflow;
    // The closing text adds a zero element after the value: the bytes 1 and 2 become {0x1,0x2, 0
    // }. If all bytes need two hex digits, 388 of them fit below the limit; a longer value is
    // reported and replayed as NULL.
    list_text(list, sizeof list, "{", ", 0 }", length, byte_element, buffer, ",", &overflow);
    if (overflow) {
        if (writing())
            transcript_printf("ERROR: binary array overflows buffer\n");
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (%s) NULL\n", T.argument, type_text);
    } else {
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static unsigned char %s[] = %s;\n", name, list);
        replay_text("%s(%s)%s", separator(), type_text, name);
        log_line(0, "    arg %d is (%s) %s\n", T.argument, type_text, name);
    }
    T.argument++;
}

static void number_array(const void *values, int count, int is_double)
{
    const char *cast = is_double ? "double" : "int";
    if (!values) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (%s *) NULL\n", T.argument, cast);
        T.argument++;
        return;
    }
    // For ints a count of 0 means that the array ends at its first zero, which it then has to
    // contain. The zero is counted too, so that the replayed routine finds it: 3, 7, 0 gives a
    // count of 3. Doubles are taken by their count alone.
    if (count == 0 && !is_double) {
        const int *v = static_cast<const int *>(values);
        while (v[count])
            count++;
        count++;
    }
    char list[LIST_TEXT_MAX + 64];
    int overflow;
    list_text(list, sizeof list, "{", "}", count, is_double ? double_element : int_element, values,
              is_double ? ", " : ",", &overflow);
    if (overflow) {
        if (writing())
            transcript_printf("ERROR: int array overflows buffer\n");
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (%s *) NULL\n", T.argument, cast);
    } else {
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static %s %s[%d] = %s;\n", cast, name, count, list);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (%s *) %s\n", T.argument, cast, list);
    }
    T.argument++;
}

void fli_trace_arg_int_array(const int *values, int count)
{
    if (fli_trace_on)
        number_array(values, count, 0);
}

void fli_trace_arg_double_array(const double *values, int count)
{
    if (fli_trace_on)
        number_array(values, count, 1);
}

// Handles are addresses and differ between runs, so the replay looks them up by trace name with
// tvr_lkup. That works if the replaying run has its trace on and names its objects in the same
// order. The kind is used as an index and has to be a TK_ value.
void fli_trace_arg_handle(const void *handle, int kind)
{
    if (!fli_trace_on)
        return;
    const char *text = fli_trace_kind_text[kind];
    if (!handle) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d (%s) NULL\n", T.argument, text);
    } else if (trace_object *o = known(handle)) {
        replay_text("%s(%s)tvr_lkup(\"%s\")", separator(), text, o->name);
        log_line(0, "    arg %d (%s) %s = 0x%lx\n", T.argument, text, o->name, (unsigned long)(uintptr_t)handle);
    } else {
        replay_text("%sNULL /* ERROR: arg not supplied by an tvr call */", separator());
        // trace_error ignores the filters, so they are tested here. The replay gets NULL in place
        // of the argument, which keeps the call's argument count right.
        if (writing())
            trace_error("ERROR: arg %d to %s type %s was not supplied by an tvr call\n", T.argument,
                        T.routine ? T.routine : "", text);
    }
    T.argument++;
}

void fli_trace_arg_address(const void *address, int output)
{
    if (!fli_trace_on)
        return;
    // An address that the routine only fills in is written as 0; any other is the raw number from
    // the traced process.
    replay_text("%s(void *)0x%lx", separator(), output ? 0ul : (unsigned long)(uintptr_t)address);
    log_line(0, "    arg %d is (void*) = 0x%lx\n", T.argument, (unsigned long)(uintptr_t)address);
    T.argument++;
}

void fli_trace_arg_buffer(const void *buffer, int size)
{
    if (!fli_trace_on)
        return;
    if (!buffer) {
        replay_text("%sNULL", separator());
    } else {
        char name[32];
        data_name(name, sizeof name);
        // The contents are not recorded. The array just gives the replayed routine a place of the
        // same size to write to.
        file_text(T.data, "static char %s[%d];\n", name, size);
        replay_text("%s%s", separator(), name);
    }
    log_line(0, "    arg %d is (void*) = 0x%lx\n", T.argument, (unsigned long)(uintptr_t)buffer);
    T.argument++;
}

// Shared by the printers for terminated and counted strings. The text is cut to STRING_TEXT_MAX
// bytes, which is what the escape buffer is sized for. The newline flag decides whether a line
// feed is written as an escape or as a space.
static void string_argument(const char *text, long length, int newline)
{
    if (!text) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (char*) = NULL\n", T.argument);
        T.argument++;
        return;
    }
    if (length > STRING_TEXT_MAX)
        length = STRING_TEXT_MAX;
    if (writing()) {
        // The replay's C text fully escaped; the log keeps the plain form
        // with backslashes doubled.
        static char escaped[STRING_TEXT_MAX * 4 + 8];
        fli_trace_c_escape(text, length, newline, escaped, sizeof escaped);
        replay_text("%s\"%s\"", separator(), escaped);
        // Written piece by piece and not through log_line, as it needs its own treatment of
        // backslashes and line feeds. Other bytes reach the log unchanged, unlike in the replay,
        // where they have to form valid C.
        if (T.log) {
            stamp();
            fprintf(T.log, "    arg %d is (char*) = \"", T.argument);
            for (long i = 0; i < length && text[i]; i++) {
                if (text[i] == '\\')
                    fputs("\\\\", T.log);
                else if (text[i] == '\n')
                    fputs(newline ? "\\n" : " ", T.log);
                else
                    fputc(text[i], T.log);
            }
            fputs("\"\n", T.log);
        }
    }
    T.argument++;
}

void fli_trace_arg_string(const char *text, int newline)
{
    if (fli_trace_on)
        string_argument(text, text ? (long)strlen(text) : 0, newline);
}

void fli_trace_arg_string_len(const char *text, int length)
{
    if (fli_trace_on)
        string_argument(text, length, 0);
}

void fli_trace_arg_string_array(char *const *texts, int count)
{
    if (!fli_trace_on)
        return;
    if (!texts || count <= 0) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (char **) = NULL\n", T.argument);
        T.argument++;
        return;
    }
    if (writing()) {
        // Worst case: four characters for each byte, and four more for each entry's quotes and
        // comma, with 16 for the braces. The entries "ab" and NULL need at most 16 + 12 + 8 = 36.
        // The loop below stores single characters without testing, so this sum has to stay large
        // enough.
        size_t room = 16;
        for (int i = 0; i < count; i++)
            room += (texts[i] ? strlen(texts[i]) * 4 : 4) + 4;
        char *list = static_cast<char *>(mem_zalloc(room));
        size_t used = (size_t)snprintf(list, room, "{");
        for (int i = 0; i < count; i++) {
            if (i)
                list[used++] = ',';
            // A null entry is written as the bare word NULL, without quotes, so the replay's array
            // holds a null pointer there and not a string.
            if (!texts[i]) {
                used += (size_t)snprintf(list + used, room - used, "NULL");
                continue;
            }
            list[used++] = '"';
            used += (size_t)fli_trace_c_escape(texts[i], (long)strlen(texts[i]), 1, list + used, (int)(room - used));
            list[used++] = '"';
        }
        snprintf(list + used, room - used, " }");
        char name[32];
        data_name(name, sizeof name);
        // An array of pointers in the data file, as the call takes it.
        file_text(T.data, "static char * %s[] = %s;\n", name, list);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (char **) = %s\n", T.argument, list);
        mem_free(list);
    }
    T.argument++;
}

void fli_trace_arg_function(const void *routine)
{
    if (!fli_trace_on)
        return;
    if (!routine) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (tvrVoidFuncPtrT) NULL\n", T.argument);
        T.argument++;
        return;
    }
    if (writing()) {
        // Asked before name_object, which makes the address known. A routine seen for the first
        // time gets a small function in the data file that prints a message; later uses refer to
        // it by name.
        int is_new = known(routine) == nullptr;
        const char *name = name_object(routine, 0);
        if (is_new)
            file_text(T.data, "static void %s () { tvr_PrintMessage(\"User function %s called\\n\"); }\n", name,
                      name);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (tvrVoidFuncPtrT) %s\n", T.argument, name);
    }
    T.argument++;
}

void fli_trace_arg_callback(const void *routine, const char *name, int stub_kind)
{
    fli_trace_arg_callback_cast(routine, name, stub_kind, nullptr);
}

void fli_trace_arg_callback_cast(const void *routine, const char *name, int stub_kind, const char *replay_cast)
{
    if (!fli_trace_on)
        return;
    const char *cast = stub_kind == STUB_CONSUMER ? "consumer_function" : "tvrVoidFuncPtrT";
    if (!routine) {
        replay_text("%sNULL", separator());
        log_line(0, "    arg %d is (%s) NULL\n", T.argument, cast);
        T.argument++;
        return;
    }
    if (writing()) {
        callback_stub *s = stub_for(routine, name, stub_kind);
        replay_text("%s(%s) %s", separator(), replay_cast ? replay_cast : cast, s->stub_name);
        log_line(0, "    arg %d is (%s) %s for user callback func %s\n", T.argument, cast, s->stub_name,
                 s->trace_name);
    }
    T.argument++;
}

// ------------------------------------------------------ results

void fli_trace_return_int(int value)
{
    // This and the other result printers write to the log alone. The replay casts the results of
    // its calls to void, so there is nothing for it to take.
    if (fli_trace_on)
        log_line(0, "    returned (int) %d (0x%x)\n", value, (unsigned)value);
}

void fli_trace_return_long(long value)
{
    if (fli_trace_on)
        log_line(0, "    returned (long) %ld (0x%lx)\n", value, (unsigned long)value);
}

void fli_trace_return_double(double value)
{
    if (fli_trace_on)
        log_line(0, "    returned (double) %g\n", value);
}

void fli_trace_return_time64(const tvrTime64T *value)
{
    if (!fli_trace_on)
        return;
    if (value)
        log_line(0, "    returned (*tvrTime64T): hi=%d, lo=%u\n", value->hi, value->lo);
    else
        log_line(0, "    returned (*tvrTime64T) NULL\n");
}

void fli_trace_return_address(const void *address, const char *type_text)
{
    if (fli_trace_on)
        log_line(0, "    result is (%s) = 0x%lx\n", type_text, (unsigned long)(uintptr_t)address);
}

void fli_trace_return_handle(const void *handle, int kind)
{
    // Tested before name_object, so that a handle the filters keep out uses up no number.
    if (!fli_trace_on || !writing())
        return;
    const char *text = fli_trace_kind_text[kind];
    if (!handle) {
        log_line(0, "    returned (%s) = NULL\n", text);
        return;
    }
    // Naming the result is what lets a later fli_trace_arg_handle find it and write a lookup. The
    // name tables are therefore filled even if the log is not open.
    const char *name = name_object(handle, 0);
    log_line(0, "    returned (%s) %s = 0x%lx\n", text, name, (unsigned long)(uintptr_t)handle);
    if (kind == TK_IFACE_LIST) {
        // The nodes of the list are logged with their own names from the design, and no trace
        // names are given to them here.
        for (const fli_iface_node *n = static_cast<const fli_iface_node *>(handle); n; n = n->next)
            log_line(0, "    (%s = 0x%lx)\n", n->name ? n->name : "", (unsigned long)(uintptr_t)n);
    }
}

void fli_trace_return_array(void *const *handles, int count, int kind)
{
    if (!fli_trace_on || !writing())
        return;
    const char *text = fli_trace_kind_text[kind];
    log_line(0, "    returned array of (%s*) as follows:\n", text);
    if (!handles)
        return;
    // A count of 0 or less means that the array ends at a null handle. With a positive count a
    // null entry still ends the walk early.
    for (int i = 0; (count <= 0 || i < count) && handles[i]; i++) {
        const char *name = name_object(handles[i], 0);
        log_line(0, "(%s = 0x%lx)\n", name, (unsigned long)(uintptr_t)handles[i]);
    }
}

void fli_trace_return_string(const char *text)
{
    if (!fli_trace_on)
        return;
    if (text)
        log_line(0, "    returned (char*) = \"%s\"\n", text);
    else
        log_line(0, "    returned (char*) = NULL\n");
}

void fli_trace_return_string_array(char *const *texts, int count)
{
    if (!fli_trace_on || !writing())
        return;
    if (!texts) {
        log_line(0, "    returned (char**) NULL\n");
        return;
    }
    log_line(0, "    returned (char**) {");
    for (int i = 0; i < count; i++)
        log_line(0, "%s\"%s\"", i ? "," : "", texts[i] ? texts[i] : "");
    log_line(0, " }\n");
}

void fli_trace_return_value(const void *buffer, int length, const char *type_text)
{
    if (!fli_trace_on || !writing())
        return;
    if (!buffer || length <= 0) {
        log_line(0, "    returned (%s) NULL\n", type_text);
        return;
    }
    char list[LIST_TEXT_MAX + 64];
    int overflow;
    list_text(list, sizeof list, "{", ", 0 }", length, byte_element, buffer, ",", &overflow);
    log_line(0, "    returned (%s) %s\n", type_text, overflow ? "NULL" : list);
}

// ------------------------------------------------------ others

void fli_trace_comment(const char *text)
{
    if (!fli_trace_on || !text)
        return;
    log_line(0, "%s", text);
    if (writing() && (T.replay || T.in_callback)) {
        // A comment's text must not close the comment it is written in.
        replay_text("/* ");
        for (const char *p = text; *p; p++) {
            if (p[0] == '*' && p[1] == '/') {
                replay_text("* /");
                p++;
            } else {
                replay_text("%c", *p);
            }
        }
        replay_text(" */\n");
    }
}

// Announces the next init function. The replay function still open is ended, and the new one is
// only marked as pending: fli_trace_args_done writes its head. Suspension is respected, but the
// level filters are not applied.
void fli_trace_foreign_arch(const char *routine, const char *file, int direct, int pli)
{
    if (!fli_trace_on || T.suspended)
        return;
    if (T.replay && T.replay_open) {
        fprintf(T.replay, "\n} /* end of replay_%s_%d */\n", T.replay_name, T.replay_counter);
        // Raised only when a function was open, so the first init function keeps number 0 and the
        // numbers have no gaps. The switch in the top file relies on that, as it counts its own
        // calls from 0.
        T.replay_counter++;
        T.replay_open = 0;
    }
    if (T.replay && T.top) {
        T.replay_pending = 1;
        T.replay_direct = direct;
    }
    if (T.log) {
        T.force_stamp = 1;
        stamp();
        if (pli)
            fprintf(T.log, "\nInvoking Veriuser PLI file registry function %s in file %s\n", routine,
                    file ? file : "");
        else
            fprintf(T.log, "\nElaborating foreign architecture with init func %s%s%s\n", routine,
                    file ? " in file " : "", file ? file : "");
    }
    // The top file has a single function, named after the first init function seen. Each call of
    // it in the replay runs the next case, so later init functions become further cases and no
    // functions of their own.
    if (T.top && !T.top_started) {
        fprintf(T.top, "static int count = 0;\n");
        fprintf(T.top, "\nvoid %s() {\n", routine);
        fprintf(T.top, "switch (count++) {\n");
        T.top_started = 1;
        mem_free(T.replay_name);
        T.replay_name = mem_strdup(routine);
    }
}

// A name inside a comment of the C files: an extended identifier may hold
// "*/", which would end the comment.
static const char *comment_safe(const char *name, char *out, size_t size)
{
    // Keeps three bytes in reserve for a star, the space put after it and the terminator. A name
    // that does not fit is cut, and a null name gives an empty text.
    size_t used = 0;
    for (const char *p = name ? name : ""; *p && used + 3 < size; p++) {
        out[used++] = *p;
        if (p[0] == '*' && p[1] == '/')
            out[used++] = ' ';
    }
    out[used] = 0;
    return out;
}

// Names the region, the list nodes, their types and the port signals, which reach user code
// without being returned by a traced call. Without this they would be unknown to
// fli_trace_arg_handle. The order of the calls fixes the numbers, so changing it would make
// existing replay files look up other objects.
void fli_trace_interface_list(const void *region, const void *generics, const void *ports)
{
    if (!fli_trace_on || T.suspended)
        return;
    const char *name = name_object(region, 0);
    if (T.data)
        fprintf(T.data, "/* %s is (RegionID)0x%lx */\n", name, (unsigned long)(uintptr_t)region);
    if (T.log)
        fprintf(T.log, "\nGenerics Interface List:\n");
    char safe[512];
    for (const fli_iface_node *n = static_cast<const fli_iface_node *>(generics); n; n = n->next) {
        comment_safe(n->name, safe, sizeof safe);
        const char *node = name_object(n, 0);
        // Nodes of the same type share one name, since a known address keeps its name unless the
        // level asks for new ones.
        const char *type = name_object(n->type, 0);
        if (T.data) {
            fprintf(T.data, "/* %s is (tvrInterfaceListT *)0x%lx for generic %s */\n", node,
                    (unsigned long)(uintptr_t)n, safe);
            fprintf(T.data, "/* %s is (TypeID)0x%lx for generic %s */\n", type, (unsigned long)(uintptr_t)n->type, safe);
        }
        if (T.log)
            fprintf(T.log, "%s\n", n->name ? n->name : "");
    }
    if (T.log)
        fprintf(T.log, "\nPorts Interface List:\n");
    for (const fli_iface_node *n = static_cast<const fli_iface_node *>(ports); n; n = n->next) {
        comment_safe(n->name, safe, sizeof safe);
        const char *node = name_object(n, 0);
        const char *type = name_object(n->type, 0);
        const char *signal = name_object(n->value.port, 0);
        if (T.data) {
            fprintf(T.data, "/* %s is (tvrInterfaceListT *)0x%lx for port %s */\n", node,
                    (unsigned long)(uintptr_t)n, safe);
            fprintf(T.data, "/* %s is (TypeID)0x%lx for port %s */\n", type, (unsigned long)(uintptr_t)n->type, safe);
            fprintf(T.data, "/* %s is (SignalID)0x%lx for port %s */\n", signal,
                    (unsigned long)(uintptr_t)n->value.port, safe);
        }
        if (T.log)
            fprintf(T.log, "%s\n", n->name ? n->name : "");
    }
}

// Called before a user routine runs. It saves what the routine interrupts, starts a new recording
// and sets the state so that the routine's own calls count as outermost ones. It has to be paired
// with fli_trace_callback_return.
void fli_trace_callback_enter(const void *routine, int stub_kind, long argument)
{
    if (!fli_trace_on)
        return;
    (void)stub_kind;
    if (frame_count < CALLBACK_DEPTH) {
        callback_frame *f = &frames[frame_count];
        f->nesting = T.nesting;
        f->routine = T.routine;
        f->vpi_call = T.vpi_call;
        f->in_callback = T.in_callback;
        f->recording = T.recording;
        // The text buffer is about to be reused, so the outer callback's unfinished text is
        // copied. Without an outer recording there is nothing worth keeping.
        f->text = T.recording && T.cb_text ? mem_strdup(T.cb_text) : nullptr;
    }
    frame_count++;
    trace_object *o = known(routine);
    callback_stub *s = find_stub(routine, nullptr);
    int number = ++T.callback_count;
    if (frame_count <= CALLBACK_DEPTH)
        frames[frame_count - 1].number = number;
    // Cleared before the tests below: for a routine without a stub no new recording starts, and
    // the outer one must not collect its calls.
    T.recording = nullptr;
    if (!T.suspended) {
        if (!o)
            trace_error("Internal ERROR: callback function (0x%lx) not found in table\n",
                        (unsigned long)(uintptr_t)routine);
        else if (!s)
            trace_error("Internal ERROR: callback function (0x%lx) not found in callback list\n",
                        (unsigned long)(uintptr_t)routine);
    }
    // A run is recorded even while the trace is suspended. It then has little or no text, but it
    // keeps its place, so that the case numbers still match the runs of the routine in the replay.
    if (s && T.replay) {
        recorded_call *c = static_cast<recorded_call *>(mem_zalloc(sizeof *c));
        c->argument = argument;
        c->text = nullptr;
        c->next = nullptr;
        if (s->last_call)
            s->last_call->next = c;
        else
            s->calls = c;
        s->last_call = c;
        T.recording = c;
        T.cb_used = 0;
        if (T.cb_text)
            T.cb_text[0] = 0;
    }
    if (T.log && !T.suspended) {
        T.force_stamp = 1;
        stamp();
        fprintf(T.log, "\nCallback %d: %s = 0x%lx for %s\n", number, o ? o->name : "",
                (unsigned long)(uintptr_t)routine, s ? s->stub_name : "");
    }
    T.nesting = 0;
    T.suppress = 0;
    T.vpi_call = 0;
    // replay_text diverts its output only while there is a recording to hold it, so the flag
    // follows T.recording.
    T.in_callback = T.recording != nullptr;
}

// Stores the finished text with its recorded run and then restores what the callback interrupted.
// The status is added as a return statement, so the stub gives the kernel the same answer.
void fli_trace_callback_return(long status)
{
    if (!fli_trace_on)
        return;
    if (T.recording) {
        char text[64];
        snprintf(text, sizeof text, "return %ld;\n", status);
        cb_append(text, strlen(text));
        T.recording->text = mem_strdup(T.cb_text);
        T.recording = nullptr;
    }
    int number = T.callback_count;
    T.in_callback = 0;
    T.suppress = 1;
    // The test uses the count before it is lowered. At 32 the frame at index 31 is restored; at 33
    // nothing was saved for this callback, and the count is merely lowered. The values set just
    // above then stay in force.
    if (frame_count > 0 && frame_count-- <= CALLBACK_DEPTH) {
        // The interrupted call and the outer callback's recording go on.
        callback_frame *f = &frames[frame_count];
        number = f->number;
        T.nesting = f->nesting;
        T.routine = f->routine;
        T.vpi_call = f->vpi_call;
        T.recording = f->recording;
        T.in_callback = f->in_callback;
        T.cb_used = 0;
        if (T.cb_text)
            T.cb_text[0] = 0;
        if (f->text) {
            // Puts the outer callback's text back into the shared buffer, so that its next calls
            // are appended where it was interrupted.
            cb_append(f->text, strlen(f->text));
            mem_free(f->text);
            f->text = nullptr;
        }
    }
    if (T.log && !T.suspended)
        fprintf(T.log, "\nCallback %d: returned status = 0x%lx\n", number, (unsigned long)status);
}

// For user code that the kernel runs without a recorded callback. Its calls count as outermost
// until fli_trace_user_code_end restores the depth and suppress.
void fli_trace_user_code_begin(void)
{
    if (!fli_trace_on)
        return;
    T.saved_nesting = T.nesting;
    T.nesting = 0;
    T.suppress = 0;
}

void fli_trace_user_code_end(void)
{
    if (!fli_trace_on)
        return;
    T.suppress = 1;
    T.nesting = T.saved_nesting;
}

// ------------------------------------------------------ control routines

extern "C" int tvr_TraceOn(int level, char *tag)
{
    // A request while a trace is running changes nothing and returns the present level, which is 0
    // when the trace is off.
    if (fli_trace_on || level <= 0)
        return T.level;
    T.suppress = 0;
    fli_trace_open(level, tag);
    if (fli_trace_on) {
        // The trace starts during this call, so the call is written from inside: suppress is
        // cleared to make it an outermost call, and its entry, arguments and exit follow by hand.
        T.suppress = 0;
        fli_trace_enter("tvr_TraceOn");
        fli_trace_arg_int(level);
        fli_trace_arg_string(tag, 0);
        fli_trace_args_done();
        fli_trace_return_int(level);
        fli_trace_exit();
    }
    return T.level;
}

extern "C" void tvr_TraceOff(void)
{
    if (!fli_trace_on)
        return;
    // The call is written in full before the files are closed, so the log and the replay end with
    // it.
    fli_trace_enter("tvr_TraceOff");
    fli_trace_args_done();
    fli_trace_exit();
    fli_trace_close();
}

extern "C" void tvr_TraceSuspend(void)
{
    if (!fli_trace_on)
        return;
    fli_trace_enter("tvr_TraceSuspend");
    fli_trace_args_done();
    fli_trace_exit();
    // Set after the call has been written, so that the suspension itself appears in the log and in
    // the replay.
    T.suspended = 1;
}

extern "C" void tvr_TraceActivate(void)
{
    if (!fli_trace_on)
        return;
    // The entry is written while still suspended (so only the init file
    // would see it); the exit once active again. The replay gets the call
    // once active, so that a replayed suspension ends where it ended.
    fli_trace_enter("tvr_TraceActivate");
    fli_trace_args_done();
    T.suspended = 0;
    replay_text("(void) tvr_TraceActivate( );\n");
    fli_trace_exit();
}

extern "C" void tvr_TraceSkipID(int count)
{
    // Moves the name counter on, to bring the numbers of two runs back into step when one of them
    // names more objects. With the next number at 7, a count of 3 makes the next new object
    // trace_10.
    T.name_counter += count;
    if (T.log)
        fprintf(T.log, "\nCall to tvr_TraceSkipID(%d)\n\n", count);
}

extern "C" int tvr_GetTraceLevel(void) { return T.level; }

// The replay's way from a trace name to an object of its own run. It works while a trace is open,
// since the names live in by_name; an unknown or null name gives an error message and a null
// result.
extern "C" void *tvr_lkup(char *name)
{
    trace_object *o = T.by_name && name ? static_cast<trace_object *>(bintree_find(T.by_name, name)) : nullptr;
    if (o)
        return const_cast<void *>(o->address);
    char text[160];
    snprintf(text, sizeof text, "ERROR: Trace_ID arg %d to next call was not found in trace symbol table\n",
             T.argument);
    transcript_printf("%s", text);
    if (T.log)
        fputs(text, T.log);
    return nullptr;
}

// ------------------------------------------------------ PLI structures

namespace {

// A structure argument: the data file's declaration, the replay names it.
const char *structure_name(char *name, size_t size)
{
    // The name is passed to the replay here, while the caller writes the declaration afterwards.
    // The order between the two files does not matter, because the top file includes the data file
    // first.
    data_name(name, size);
    replay_text("%s%s", separator(), name);
    return name;
}

// Does the whole work for a null argument, including the step to the next number, so callers
// return straight after it.
void null_structure(const char *cast)
{
    replay_text("%sNULL", separator());
    log_line(0, "    arg %d is (%s) = NULL\n", T.argument, cast);
    T.argument++;
}

const char *text_or_empty(const char *t) { return t ? t : ""; }

} // namespace

void fli_trace_arg_location(const s_location *location)
{
    if (!fli_trace_on)
        return;
    if (!location)
        return null_structure("p_location");
    char name[32], list[64];
    structure_name(name, sizeof name);
    // Only the line number is recorded; the pointer in the second field is written as NULL.
    snprintf(list, sizeof list, "{ 0x%x, NULL }", (unsigned)location->line_no);
    file_text(T.data, "static s_location %s[1] = %s;\n", name, list);
    log_line(0, "    arg %d is (p_location) = %s\n", T.argument, list);
    T.argument++;
}

void fli_trace_arg_timescale_info(const s_timescale_info *info)
{
    if (!fli_trace_on)
        return;
    if (!info)
        return null_structure("p_timescale_info");
    char name[32], list[64];
    structure_name(name, sizeof name);
    // The casts to 16 bits stop a negative value from being widened to 32 bits first: -9 is
    // written as 0xfff7 and not as 0xfffffff7.
    snprintf(list, sizeof list, "{ 0x%x, 0x%x }", (unsigned)(uint16_t)info->unit, (unsigned)(uint16_t)info->precision);
    file_text(T.data, "static s_timescale_info %s[1] = %s;\n", name, list);
    log_line(0, "    arg %d is (p_timescale_info) = %s\n", T.argument, list);
    T.argument++;
}

void fli_trace_arg_setval_delay(const s_setval_delay *delay)
{
    if (!fli_trace_on)
        return;
    if (!delay)
        return null_structure("p_setval_delay");
    char name[32];
    structure_name(name, sizeof name);
    file_text(T.data, "static s_setval_delay %s[1];\n", name);
    // The fields are set by statements in the init file's function. The arrow works on the
    // declared array, since its name stands for the address of its single element.
    if (writing()) {
        init_text("%s->time.type = %d;\n", name, delay->time.type);
        init_text("%s->time.low = %d;\n", name, delay->time.low);
        init_text("%s->time.high = %d;\n", name, delay->time.high);
        init_text("%s->time.real = %g;\n", name, delay->time.real);
        init_text("%s->model = %d;\n", name, delay->model);
    }
    log_line(0, "    arg %d is (p_setval_delay) = %s\n", T.argument, name);
    T.argument++;
}

void fli_trace_arg_setval_value(const s_setval_value *value, int size)
{
    if (!fli_trace_on)
        return;
    if (!value)
        return null_structure("p_setval_value");
    char name[32];
    structure_name(name, sizeof name);
    file_text(T.data, "static s_setval_value %s[1];\n", name);
    if (writing()) {
        init_text("%s->format = %d;\n", name, value->format);
        // The format tells which member of the union holds the value, so just that one is read. A
        // format not listed here is replayed with the format field alone.
        switch (value->format) {
        case accBinStrVal: case accOctStrVal: case accDecStrVal: case accHexStrVal: case accStringVal:
            if (value->value.str) {
                static char escaped[STRING_TEXT_MAX * 4 + 8];
                fli_trace_c_escape(value->value.str, STRING_TEXT_MAX, 1, escaped, sizeof escaped);
                init_text("%s->value.str = \"%s\";\n", name, escaped);
            } else {
                init_text("%s->value.str = NULL;\n", name);
            }
            break;
        case accScalarVal: init_text("%s->value.scalar = %d;\n", name, value->value.scalar); break;
        case accIntVal: init_text("%s->value.integer = %d;\n", name, value->value.integer); break;
        case accRealVal: init_text("%s->value.real = %g;\n", name, value->value.real); break;
        case accVectorVal:
            if (value->value.vector && size > 0) {
                // A vector is kept in groups of 32 bits, each with an aval and a bval word. The
                // division rounds up: 32 bits take one group and 33 take two.
                int groups = (size - 1) / 32 + 1;
                char vector[32];
                data_name(vector, sizeof vector);
                file_text(T.data, "static s_acc_vecval %s[%d] = {", vector, groups);
                for (int i = 0; i < groups; i++)
                    file_text(T.data, "%s{ 0x%x, 0x%x }", i ? ", " : " ", (unsigned)value->value.vector[i].aval,
                              (unsigned)value->value.vector[i].bval);
                file_text(T.data, " };\n");
                init_text("%s->value.vector = %s;\n", name, vector);
            } else {
                init_text("%s->value.vector = NULL;\n", name);
            }
            break;
        default: break;
        }
    }
    log_line(0, "    arg %d is (p_setval_value) = %s\n", T.argument, name);
    T.argument++;
}

void fli_trace_arg_tfexprinfo(const s_tfexprinfo *info)
{
    if (!fli_trace_on)
        return;
    if (!info)
        return null_structure("p_tfexprinfo");
    char name[32];
    structure_name(name, sizeof name);
    file_text(T.data, "static s_tfexprinfo %s[1];\n", name);
    if (writing()) {
        static char escaped[STRING_TEXT_MAX * 4 + 8];
        fli_trace_c_escape(text_or_empty(info->expr_string), STRING_TEXT_MAX, 1, escaped, sizeof escaped);
        init_text("%s->expr_type = %d;\n", name, info->expr_type);
        init_text("%s->padding = %d;\n", name, info->padding);
        // This pointer is written as the traced process's number, so it shows what was passed but
        // does not lead to the replay's own data.
        init_text("%s->expr_value_p = (void *)0x%lx;\n", name, (unsigned long)(uintptr_t)info->expr_value_p);
        init_text("%s->real_value = %g;\n", name, info->real_value);
        init_text("%s->expr_string = \"%s\";\n", name, escaped);
        init_text("%s->expr_ngroups = %d;\n", name, info->expr_ngroups);
        init_text("%s->expr_vec_size = %d;\n", name, info->expr_vec_size);
        init_text("%s->expr_sign = %d;\n", name, info->expr_sign);
        init_text("%s->expr_lhs_select = %d;\n", name, info->expr_lhs_select);
        init_text("%s->expr_rhs_select = %d;\n", name, info->expr_rhs_select);
    }
    log_line(0, "    arg %d is (p_tfexprinfo) = %s\n", T.argument, name);
    T.argument++;
}

void fli_trace_arg_tfnodeinfo(const s_tfnodeinfo *info)
{
    if (!fli_trace_on)
        return;
    if (!info)
        return null_structure("p_tfnodeinfo");
    char name[32];
    structure_name(name, sizeof name);
    file_text(T.data, "static s_tfnodeinfo %s[1];\n", name);
    if (writing()) {
        static char escaped[STRING_TEXT_MAX * 4 + 8];
        fli_trace_c_escape(text_or_empty(info->node_symbol), STRING_TEXT_MAX, 1, escaped, sizeof escaped);
        init_text("%s->node_type = %d;\n", name, info->node_type);
        init_text("%s->padding = %d;\n", name, info->padding);
        init_text("%s->node_value.memoryval_p = (void *)0x%lx;\n", name,
                  (unsigned long)(uintptr_t)info->node_value.memoryval_p);
        init_text("%s->node_symbol = \"%s\";\n", name, escaped);
        init_text("%s->node_ngroups = %d;\n", name, info->node_ngroups);
        init_text("%s->node_vec_size = %d;\n", name, info->node_vec_size);
        init_text("%s->node_sign = %d;\n", name, info->node_sign);
        init_text("%s->node_ms_index = %d;\n", name, info->node_ms_index);
        init_text("%s->node_ls_index = %d;\n", name, info->node_ls_index);
        init_text("%s->node_mem_size = %d;\n", name, info->node_mem_size);
        init_text("%s->node_lhs_element = %d;\n", name, info->node_lhs_element);
        init_text("%s->node_rhs_element = %d;\n", name, info->node_rhs_element);
        init_text("%s->node_handle = (void *)0x%lx;\n", name, (unsigned long)(uintptr_t)info->node_handle);
    }
    log_line(0, "    arg %d is (p_tfnodeinfo) = %s\n", T.argument, name);
    T.argument++;
}

void fli_trace_arg_tfcell(const s_tfcell *cell)
{
    if (!fli_trace_on)
        return;
    if (!cell)
        return null_structure("p_tfcell");
    char name[32];
    structure_name(name, sizeof name);
    if (writing()) {
        // The order has to follow the stub kinds from STUB_CHECKTF on, because the kind is
        // computed as STUB_CHECKTF + k.
        const void *routines[4] = {reinterpret_cast<const void *>(cell->checktf), reinterpret_cast<const void *>(cell->sizetf),
                                  reinterpret_cast<const void *>(cell->calltf), reinterpret_cast<const void *>(cell->misctf)};
        const char *stubs[4];
        // An absent routine is written as NULL, so the replay registers a task with the same set
        // of routines. The stubs are made before the record is written, as their declarations have
        // to stand ahead of it in the data file.
        for (int k = 0; k < 4; k++)
            stubs[k] = routines[k] ? stub_for(routines[k], cell->tfname, STUB_CHECKTF + k)->stub_name : "NULL";
        static char escaped[STRING_TEXT_MAX * 4 + 8];
        fli_trace_c_escape(text_or_empty(cell->tfname), STRING_TEXT_MAX, 1, escaped, sizeof escaped);
        char list[STRING_TEXT_MAX * 4 + 600];
        snprintf(list, sizeof list,
                 "{ %d, %d, (p_tffn)%s, (p_tffn)%s, (p_tffn)%s, (p_tffn)%s, \"%s\", 0, NULL, NULL, 0, NULL, NULL, NULL, 0 }",
                 cell->type, cell->data, stubs[0], stubs[1], stubs[2], stubs[3], escaped);
        file_text(T.data, "static s_tfcell %s[1] = { %s };\n", name, list);
        log_line(0, "    arg %d is (p_tfcell) = %s\n", T.argument, list);
    }
    T.argument++;
}

void fli_trace_arg_systf_data(const s_vpi_systf_data *data)
{
    if (!fli_trace_on)
        return;
    if (!data) {
        replay_text("%sNULL", separator());
        log_line(0, "    systf_info is (p_tvr_systf_data) = NULL\n");
        T.argument++;
        return;
    }
    char name[32];
    structure_name(name, sizeof name);
    if (writing()) {
        const void *routines[3] = {reinterpret_cast<const void *>(data->calltf),
                                   reinterpret_cast<const void *>(data->compiletf),
                                   reinterpret_cast<const void *>(data->sizetf)};
        const char *stubs[3];
        // The VPI record has its routines in another order than the stub kinds, so the kinds are
        // listed. Its compiletf is given the checktf kind.
        static const int kinds[3] = {STUB_CALLTF, STUB_CHECKTF, STUB_SIZETF};
        for (int k = 0; k < 3; k++)
            stubs[k] = routines[k] ? stub_for(routines[k], text_or_empty(data->tfname), kinds[k])->stub_name : "NULL";
        static char escaped[STRING_TEXT_MAX * 4 + 8];
        fli_trace_c_escape(text_or_empty(data->tfname), STRING_TEXT_MAX, 1, escaped, sizeof escaped);
        // The record's own field order, so that the replay's initialiser
        // fills the record vpi_register_systf reads. The user data is the
        // traced process's own: the stubs never read it.
        char list[STRING_TEXT_MAX * 4 + 600];
        snprintf(list, sizeof list,
                 "{ %d, %d, \"%s\", (PLI_INT32(*)(PLI_BYTE8 *))%s, (PLI_INT32(*)(PLI_BYTE8 *))%s, "
                 "(PLI_INT32(*)(PLI_BYTE8 *))%s, NULL }",
                 data->type, data->sysfunctype, escaped, stubs[0], stubs[1], stubs[2]);
        file_text(T.data, "static s_tvr_systf_data %s[1] = { %s };\n", name, list);
        log_line(0, "    systf_info is (p_tvr_systf_data) = %s\n", list);
    }
    T.argument++;
}

void fli_trace_arg_acc_value(const s_acc_value *value)
{
    if (!fli_trace_on)
        return;
    if (!value)
        return null_structure("p_acc_value");
    char name[32], list[64];
    structure_name(name, sizeof name);
    // Just the format is replayed, and the value is left to C's zero initialisation of static
    // data.
    snprintf(list, sizeof list, "{ %d }", value->format);
    file_text(T.data, "static s_acc_value %s[1] = { %s };\n", name, list);
    log_line(0, "    arg %d is (p_acc_value) = %s\n", T.argument, list);
    T.argument++;
}

// Searches the interface's own symbol table, which ends at a null name. A routine found there
// exists in the replaying process as well and is passed by its public name; any other is a user
// function. For a null routine the loop ends at once, and fli_trace_arg_function writes NULL.
void fli_trace_arg_routine(const void *routine)
{
    if (!fli_trace_on)
        return;
    const char *name = nullptr;
    for (const fli_symbol *s = fli_symbol_table; routine && s->name; s++)
        if (s->routine == routine) {
            name = s->name;
            break;
        }
    if (!name)
        return fli_trace_arg_function(routine);
    replay_text("%s%s", separator(), name);
    log_line(0, "    arg %d is (routine) %s\n", T.argument, name);
    T.argument++;
}

// ------------------------------------------------------ value-change links

namespace {

constexpr int VCL_TABLE_SIZE = 1024;

// What a traced link really calls. The kernel is given vcl_dispatch and the entry's index instead,
// so an entry has to keep its place while links use it; the code here adds entries and does not
// remove them. use_count is the number of adds less the deletes.
struct vcl_substitute {
    int32_t (*routine)(void *);
    void *user_data;
    int use_count;
};

vcl_substitute vcl_table[VCL_TABLE_SIZE];

// The routine and its user data together form the key, so the same routine with other data is a
// separate entry.
int vcl_lookup(int32_t (*routine)(void *), void *user_data)
{
    for (int i = 0; i < fli_trace_vcl_count; i++)
        if (vcl_table[i].routine == routine && vcl_table[i].user_data == user_data)
            return i;
    return -1;
}

// The kernel calls this in place of a traced link's consumer: the user's
// routine sees its own user data, between the callback printers.
int32_t vcl_dispatch(void *argument)
{
    p_vc_record record = static_cast<p_vc_record>(argument);
    // While a link is traced, its user data is the index in vcl_table and not a pointer. It is
    // compared unsigned, so one test catches all values outside the used part of the table.
    uintptr_t index = (uintptr_t)record->user_data;
    if (index >= (uintptr_t)fli_trace_vcl_count) {
        log_line(0, "TRACE WARNING: vcl callback invoked with invalid substitute user_data (0x%lx).\n",
                 (unsigned long)index);
        return 0;
    }
    vcl_substitute *e = &vcl_table[index];
    // The record is changed in place for the user's routine and set back afterwards, so the kernel
    // gets it back with the index it passed.
    record->user_data = static_cast<PLI_BYTE8 *>(e->user_data);
    fli_trace_callback_enter(reinterpret_cast<const void *>(e->routine), STUB_CONSUMER, (long)(uintptr_t)argument);
    int32_t status = e->routine(argument);
    fli_trace_callback_return(status);
    record->user_data = reinterpret_cast<PLI_BYTE8 *>(index);
    return status;
}

// Writes the user's own routine and data, so it has to run before the pair is replaced; afterwards
// the log and the replay would show vcl_dispatch and an index. Entry 3 gets a stub named
// vcl_callback_3.
void vcl_arguments(int index, int32_t (*routine)(void *), void *user_data)
{
    char name[32];
    snprintf(name, sizeof name, "vcl_callback_%d", index);
    fli_trace_arg_callback(reinterpret_cast<const void *>(routine), name, STUB_CONSUMER);
    fli_trace_arg_address(user_data, 0);
}

void vcl_substitute_pair(int index, int32_t (**consumer)(void *), void **user_data)
{
    *consumer = vcl_dispatch;
    *user_data = reinterpret_cast<void *>((uintptr_t)index);
}

} // namespace

int fli_trace_vcl_count;

void fli_trace_vcl_add(int32_t (**consumer)(void *), void **user_data)
{
    if (!fli_trace_on)
        return;
    int index = vcl_lookup(*consumer, *user_data);
    // With the table full the pair is left as it is: the link works, but its callbacks go straight
    // to the user's routine. Its arguments are still written, under the index just past the table.
    if (index < 0 && fli_trace_vcl_count == VCL_TABLE_SIZE) {
        log_line(0, "TRACE WARNING: number of vcl callback routines exceeds table size.\n");
        vcl_arguments(VCL_TABLE_SIZE, *consumer, *user_data);
        return;
    }
    if (index < 0) {
        index = fli_trace_vcl_count++;
        vcl_table[index] = {*consumer, *user_data, 0};
    }
    vcl_table[index].use_count++;
    vcl_arguments(index, *consumer, *user_data);
    vcl_substitute_pair(index, consumer, user_data);
}

void fli_trace_vcl_delete(int32_t (**consumer)(void *), void **user_data)
{
    if (!fli_trace_on)
        return;
    int index = vcl_lookup(*consumer, *user_data);
    // A pair that was never replaced is left alone, so the caller goes on with the values the user
    // gave.
    if (index < 0) {
        log_line(0, "TRACE WARNING: attempt to delete absent vcl callback (0x%lx, 0x%lx).\n",
                 (unsigned long)(uintptr_t)*consumer, (unsigned long)(uintptr_t)*user_data);
        vcl_arguments(VCL_TABLE_SIZE, *consumer, *user_data);
        return;
    }
    if (vcl_table[index].use_count == 0)
        log_line(0, "TRACE WARNING: attempt to re-delete vcl callback (0x%lx, 0x%lx).\n",
                 (unsigned long)(uintptr_t)*consumer, (unsigned long)(uintptr_t)*user_data);
    else
        vcl_table[index].use_count--;
    vcl_arguments(index, *consumer, *user_data);
    // The kernel knows the link by the substitute pair, so a delete has to ask for that one too.
    // The entry stays in the table even at a use_count of 0, and its index remains valid for
    // dispatch.
    vcl_substitute_pair(index, consumer, user_data);
}

void fli_trace_vcl_find(int32_t (**consumer)(void *), void **user_data)
{
    // Does not test fli_trace_on: a link made while tracing keeps its substitute pair after the
    // trace is closed and can be found only through it.
    int index = vcl_lookup(*consumer, *user_data);
    if (index >= 0)
        vcl_substitute_pair(index, consumer, user_data);
}

// ------------------------------------------------------ the VPI

// A VPI routine called by foreign code, and each message it records: the
// log has the call and the message. A routine without printers of its own
// (those the VPI refuses) is in the replay as a comment.
void fli_trace_vpi_call(const char *routine, const char *message)
{
    if (!fli_trace_on || !routine)
        return;
    if (message) {
        // A message of the traced call itself, or of a call traced by name.
        if (T.vpi_call ? T.nesting == 0 : !T.suppress)
            log_line(0, "    recorded: %s\n", message);
        return;
    }
    if (T.suppress)
        return;
    T.argument = 1;
    T.routine = routine;
    // Entry and exit are written together, and suppress is left alone. No exit has to follow, and
    // messages recorded after this are still accepted.
    log_line(1, "%sEntering %s\n", "\n", routine);
    log_line(0, "Exiting %s\n", routine);
    if (writing() && (T.replay || T.in_callback))
        replay_text("/* %s: not replayed */\n", routine);
}

void fli_trace_vpi_enter(const char *name)
{
    if (!fli_trace_on)
        return;
    // Read before enter_common sets suppress. Only an outermost call sets the flag, which
    // fli_trace_exit clears when that call ends.
    int outer = !T.suppress;
    enter_common(name);
    if (outer)
        T.vpi_call = 1;
}

namespace {

void time_text(char *out, size_t size, const s_vpi_time *t)
{
    if (!t)
        snprintf(out, size, "NULL");
    else
        snprintf(out, size, "{ type %d, high %u, low %u, real %g }", t->type, (unsigned)t->high, (unsigned)t->low,
                 t->real);
}

// The value of a record in its format; the log keeps texts plain.
void value_text(char *out, size_t size, const s_vpi_value *v, int with_value)
{
    if (!v) {
        snprintf(out, size, "NULL");
        return;
    }
    int n = snprintf(out, size, "{ format %d", v->format);
    if (n < 0 || (size_t)n >= size)
        return;
    char *at = out + n;
    size_t room = size - (size_t)n;
    // For a record that the routine is to fill, the union may hold anything before the call, so
    // callers pass 0 and only the format is read.
    if (with_value) {
        switch (v->format) {
        case vpiBinStrVal: case vpiOctStrVal: case vpiDecStrVal: case vpiHexStrVal: case vpiStringVal:
            if (v->value.str)
                snprintf(at, room, ", \"%.1000s\" }", v->value.str);
            else
                snprintf(at, room, ", NULL }");
            return;
        case vpiScalarVal: snprintf(at, room, ", scalar %d }", v->value.scalar); return;
        case vpiIntVal: snprintf(at, room, ", integer %d }", v->value.integer); return;
        case vpiRealVal: snprintf(at, room, ", real %g }", v->value.real); return;
        case vpiTimeVal: {
            char t[128];
            time_text(t, sizeof t, v->value.time);
            snprintf(at, room, ", time %s }", t);
            return;
        }
        case vpiVectorVal:
            if (v->value.vector)
                snprintf(at, room, ", vector { 0x%x, 0x%x } }", (unsigned)v->value.vector[0].aval,
                         (unsigned)v->value.vector[0].bval);
            else
                snprintf(at, room, ", NULL }");
            return;
        default: break;
        }
    }
    snprintf(at, room, " }");
}

// A real as C text that reads back as the same double.
void real_text(char *out, size_t size, double d)
{
    // A NaN is the one value that differs from itself. printf's words for NaN and infinity are not
    // C, so compiler builtins are written instead. For finite values, 17 significant digits are
    // enough to get the same double back.
    if (d != d)
        snprintf(out, size, "__builtin_nan(\"\")");
    else if (d > 1.7976931348623157e308 || d < -1.7976931348623157e308)
        snprintf(out, size, "%s__builtin_inf()", d < 0 ? "-" : "");
    else
        snprintf(out, size, "%.17g", d);
}

void time_initialiser(char *out, size_t size, const s_vpi_time *t)
{
    char real[48];
    real_text(real, sizeof real, t->real);
    snprintf(out, size, "{ %d, 0x%x, 0x%x, %s }", t->type, (unsigned)t->high, (unsigned)t->low, real);
}

// The replay's records are the data file's: a call passes the record's
// name, never an address of the traced process. Each writes its own
// records first and returns the name in name.
void time_record(const s_vpi_time *t, char *name, size_t size)
{
    // The record is written at once, so one that refers to it has to be written later.
    // value_record and fli_trace_vpi_arg_cb_data keep to that order.
    data_name(name, size);
    char text[128];
    time_initialiser(text, sizeof text, t);
    file_text(T.data, "static s_vpi_time %s[1] = { %s };\n", name, text);
}

// A value record: its format, and when it is the call's input its value
// (a vector of size bits, size strengths, a time in records of their own).
void value_record(const s_vpi_value *v, int input, int size, char *name, size_t name_size)
{
    static char init[STRING_TEXT_MAX * 4 + 96];
    char part[32], real[48];
    int f = v->format;
    // The fallback has the format alone. It stays in use for an output record, a null pointer in
    // the union and a format not listed below.
    snprintf(init, sizeof init, "{ %d }", f);
    if (input) {
        switch (f) {
        case vpiBinStrVal: case vpiOctStrVal: case vpiDecStrVal: case vpiHexStrVal: case vpiStringVal:
            if (v->value.str) {
                static char escaped[STRING_TEXT_MAX * 4 + 8];
                fli_trace_c_escape(v->value.str, STRING_TEXT_MAX, 1, escaped, sizeof escaped);
                // The union's member is named in the initialiser, because a plain one would go to
                // the first member whatever its type. An integer format with the value 5 becomes {
                // .integer = 5 } in the same way.
                snprintf(init, sizeof init, "{ %d, { .str = (PLI_BYTE8 *)\"%s\" } }", f, escaped);
            }
            break;
        case vpiScalarVal: snprintf(init, sizeof init, "{ %d, { .scalar = %d } }", f, v->value.scalar); break;
        case vpiIntVal: snprintf(init, sizeof init, "{ %d, { .integer = %d } }", f, v->value.integer); break;
        case vpiRealVal:
            real_text(real, sizeof real, v->value.real);
            snprintf(init, sizeof init, "{ %d, { .real = %s } }", f, real);
            break;
        case vpiTimeVal:
            if (v->value.time) {
                time_record(v->value.time, part, sizeof part);
                snprintf(init, sizeof init, "{ %d, { .time = %s } }", f, part);
            }
            break;
        case vpiVectorVal:
            if (v->value.vector) {
                // Without a size one group is written; otherwise 32 bits go into each, rounded up,
                // so 40 bits give two. Strengths below take one element for each bit.
                int groups = size > 0 ? (size - 1) / 32 + 1 : 1;
                data_name(part, sizeof part);
                file_text(T.data, "static s_vpi_vecval %s[%d] = {", part, groups);
                for (int i = 0; i < groups; i++)
                    file_text(T.data, "%s{ 0x%x, 0x%x }", i ? ", " : " ", (unsigned)v->value.vector[i].aval,
                              (unsigned)v->value.vector[i].bval);
                file_text(T.data, " };\n");
                snprintf(init, sizeof init, "{ %d, { .vector = %s } }", f, part);
            }
            break;
        case vpiStrengthVal:
            if (v->value.strength) {
                int count = size > 0 ? size : 1;
                data_name(part, sizeof part);
                file_text(T.data, "static s_vpi_strengthval %s[%d] = {", part, count);
                for (int i = 0; i < count; i++)
                    file_text(T.data, "%s{ %d, %d, %d }", i ? ", " : " ", v->value.strength[i].logic,
                              v->value.strength[i].s0, v->value.strength[i].s1);
                file_text(T.data, " };\n");
                snprintf(init, sizeof init, "{ %d, { .strength = %s } }", f, part);
            }
            break;
        default: break;
        }
    }
    // Named after the records it points to, whose definitions are already in the data file. The
    // array around the record lets its bare name serve as a pointer in the call.
    data_name(name, name_size);
    file_text(T.data, "static s_vpi_value %s[1] = { %s };\n", name, init);
}

void null_record(const char *cast)
{
    replay_text("%sNULL", separator());
    log_line(0, "    arg %d is (%s) = NULL\n", T.argument, cast);
    T.argument++;
}

} // namespace

void fli_trace_vpi_arg_value(const s_vpi_value *value, int input, int size)
{
    if (!fli_trace_on)
        return;
    if (!value)
        return null_record("p_vpi_value");
    // Everything is done under this test, as value_record takes names even when the data file
    // would get nothing.
    if (writing()) {
        char name[32], text[1200];
        value_record(value, input, size, name, sizeof name);
        replay_text("%s%s", separator(), name);
        value_text(text, sizeof text, value, input);
        log_line(0, "    arg %d is (p_vpi_value) = %s\n", T.argument, text);
    }
    T.argument++;
}

void fli_trace_vpi_arg_time(const s_vpi_time *time)
{
    if (!fli_trace_on)
        return;
    if (!time)
        return null_record("p_vpi_time");
    if (writing()) {
        char name[32], text[128];
        time_record(time, name, sizeof name);
        replay_text("%s%s", separator(), name);
        time_text(text, sizeof text, time);
        log_line(0, "    arg %d is (p_vpi_time) = %s\n", T.argument, text);
    }
    T.argument++;
}

void fli_trace_vpi_arg_delay(const s_vpi_delay *delay, int input)
{
    if (!fli_trace_on)
        return;
    if (!delay)
        return null_record("p_vpi_delay");
    if (writing()) {
        char array[32] = "NULL", name[32];
        if (delay->da) {
            // Each delay has three times with min:typ:max and three with
            // pulse limits; a count the routine refuses gets one time.
            int valid = delay->no_of_delays >= 1 && delay->no_of_delays <= 12;
            // The flags multiply: 2 delays with both flags set need 2 * 3 * 3 = 18 times, and with
            // one flag 6. A replayed array smaller than this would be read past its end.
            int count = valid ? delay->no_of_delays * (delay->mtm_flag ? 3 : 1) * (delay->pulsere_flag ? 3 : 1) : 1;
            data_name(array, sizeof array);
            if (input && valid) {
                file_text(T.data, "static s_vpi_time %s[%d] = {", array, count);
                for (int i = 0; i < count; i++) {
                    char text[128];
                    time_initialiser(text, sizeof text, &delay->da[i]);
                    file_text(T.data, "%s%s", i ? ", " : " ", text);
                }
                file_text(T.data, " };\n");
            } else {
                // For output, or for a refused count, the array is declared without values; it
                // only has to exist for the routine.
                file_text(T.data, "static s_vpi_time %s[%d];\n", array, count);
            }
        }
        data_name(name, sizeof name);
        file_text(T.data, "static s_vpi_delay %s[1] = { { %s, %d, %d, %d, %d, %d } };\n", name, array,
                  delay->no_of_delays, delay->time_type, delay->mtm_flag, delay->append_flag, delay->pulsere_flag);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (p_vpi_delay) = { no_of_delays %d, time_type %d, mtm_flag %d, append_flag %d, "
                    "pulsere_flag %d }\n",
                 T.argument, delay->no_of_delays, delay->time_type, delay->mtm_flag, delay->append_flag,
                 delay->pulsere_flag);
    }
    T.argument++;
}

void fli_trace_vpi_arg_cb_data(const s_cb_data *data)
{
    if (!fli_trace_on)
        return;
    if (!data)
        return null_record("p_cb_data");
    if (writing()) {
        // The routine becomes a stub that replays the calls it makes; the
        // user data stays the traced process's own and is not replayed.
        const void *routine = reinterpret_cast<const void *>(data->cb_rtn);
        const char *stub = routine ? stub_for(routine, nullptr, STUB_VPI_CB)->stub_name : "NULL";
        char time[32] = "NULL", value[32] = "NULL", name[32];
        // The time and value records are written before the callback record that names them. Of
        // the value just the format is kept, since the kernel supplies the value when the callback
        // runs.
        if (data->time)
            time_record(data->time, time, sizeof time);
        if (data->value)
            value_record(data->value, 0, 0, value, sizeof value);
        data_name(name, sizeof name);
        file_text(T.data,
                  "static s_cb_data %s[1] = { { %d, (PLI_INT32 (*)(struct t_cb_data *))%s, NULL, %s, %s, %d, "
                  "NULL } };\n",
                  name, data->reason, stub, time, value, data->index);
        // The object is the replaying run's: looked up when the call is made.
        const trace_object *o = data->obj ? known(data->obj) : nullptr;
        if (o) {
            // A comma expression: it first stores the looked-up object in the record and then
            // yields the record as the argument. The lookup cannot be part of the static
            // initialiser, which has to be constant in C.
            replay_text("%s(%s->obj = (vpiHandle)tvr_lkup(\"%s\"), %s)", separator(), name, o->name, name);
        } else if (data->obj) {
            replay_text("%s%s /* ERROR: obj not supplied by an tvr call */", separator(), name);
            trace_error("ERROR: arg %d to %s type %s was not supplied by an tvr call\n", T.argument,
                        T.routine ? T.routine : "", fli_trace_kind_text[TK_VPI_HANDLE]);
        } else {
            replay_text("%s%s", separator(), name);
        }
        char object[64], time_log[128], value_log[1200];
        if (o)
            snprintf(object, sizeof object, "%s", o->name);
        else
            snprintf(object, sizeof object, "0x%lx", (unsigned long)(uintptr_t)data->obj);
        time_text(time_log, sizeof time_log, data->time);
        value_text(value_log, sizeof value_log, data->value, 0);
        log_line(0, "    arg %d is (p_cb_data) = { reason %d, cb_rtn %s, obj %s, time %s, value %s, index %d, "
                    "user_data 0x%lx }\n",
                 T.argument, data->reason, stub, object, time_log, value_log, data->index,
                 (unsigned long)(uintptr_t)data->user_data);
    }
    T.argument++;
}

// For records whose contents are not replayed: a zeroed record of the given type gives the routine
// something to fill. type_text is the C type of the declaration, and cast is the pointer type
// shown in the log.
void fli_trace_vpi_arg_record(const void *record, const char *type_text, const char *cast)
{
    if (!fli_trace_on)
        return;
    if (!record)
        return null_record(cast);
    if (writing()) {
        char name[32];
        data_name(name, sizeof name);
        file_text(T.data, "static %s %s[1];\n", type_text, name);
        replay_text("%s%s", separator(), name);
        log_line(0, "    arg %d is (%s) = %s\n", T.argument, cast, name);
    }
    T.argument++;
}

void fli_trace_vpi_return_value(const s_vpi_value *value)
{
    if (!fli_trace_on || !writing())
        return;
    char text[1200];
    value_text(text, sizeof text, value, 1);
    log_line(0, "    returned (p_vpi_value) %s\n", text);
}

void fli_trace_vpi_return_time(const s_vpi_time *time)
{
    if (!fli_trace_on || !writing())
        return;
    char text[128];
    time_text(text, sizeof text, time);
    log_line(0, "    returned (p_vpi_time) %s\n", text);
}

// Tells whether a routine has a stub in the running trace, which is what fli_trace_callback_enter
// needs to record its run.
int fli_trace_callback_known(const void *routine) { return fli_trace_on && routine && find_stub(routine, nullptr); }

// Tells kernel code from user code by the loaded module: the caller's base address is compared
// with that of this very function. The kernel's base is looked up once and kept. If it cannot be
// found the answer is 0, and the next call tries again.
int fli_trace_kernel_caller(const void *caller)
{
    static const void *kernel_base;
    if (!kernel_base)
        kernel_base = plat_dl_base_of(reinterpret_cast<const void *>(&fli_trace_kernel_caller));
    return kernel_base && plat_dl_base_of(caller) == kernel_base;
}
