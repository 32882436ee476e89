/*
 * Sends formatted Verilog output to files chosen by a descriptor in which one bit stands for one
 * channel. $fopen claims the lowest free slot and returns a word with just that slot's bit set, so
 * descriptors can be combined with a bitwise or. The display tasks format through the shared
 * display state and pass the text to vl_mcd_puts, which spreads it over the slots. A slot owns its
 * record, name and stream until close_slot releases them.
 */
#include "kernel/verilog/file_tasks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/util/callback_lists.h"
#include "kernel/verilog/display.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

user_file_rec *fopen_slot_table[FOPEN_SLOTS + 1] = {};

static void report_write_error(const user_file_rec *f)
{
    rt_report(SEV_ERROR, "Error writing Verilog user file, %s", f->name);
}

void vl_mcd_puts(uint32_t mcd, const char *text)
{
    if (mcd & 1u)
        systf_args.transcript(text);
    size_t n = strlen(text);
    // The shift ends the loop once no higher bit is left: for descriptor 6 slots 1 and 2 are
    // written, and at i = 3 the shifted value is 0. A set bit whose slot is empty is skipped.
    for (int i = 1; i <= FOPEN_SLOTS && (mcd >> i); i++) {
        user_file_rec *f = fopen_slot_table[i];
        if (!((mcd >> i) & 1u) || !f)
            continue;
        if (fwrite(text, 1, n, f->stream) != n || ferror(f->stream)) {
            report_write_error(f);
            // The stream's error flag is sticky; left set, it would make the ferror test report
            // later writes that succeed.
            clearerr(f->stream);
        }
    }
}

void fopen_flush_all(void *, void *)
{
    for (int i = 1; i <= FOPEN_SLOTS; i++) {
        user_file_rec *f = fopen_slot_table[i];
        if (f && fflush(f->stream) != 0) {
            report_write_error(f);
            clearerr(f->stream);
        }
    }
}

// Closes slot i; text still buffered that cannot be written is reported.
static void close_slot(int i)
{
    user_file_rec *f = fopen_slot_table[i];
    if (!f)
        return;
    // fclose ends the stream even when it fails, so the record is released either way. The report
    // comes first because it uses the name.
    if (fclose(f->stream) != 0)
        report_write_error(f);
    mem_free(f->name);
    mem_free(f);
    fopen_slot_table[i] = nullptr;
}

void fopen_close_all()
{
    for (int i = 1; i <= FOPEN_SLOTS; i++)
        close_slot(i);
}

static void warn_fofiw(const char *name)
{
    if (systf_options.nowarn_fofiw)
        return;
    size_t size = strlen(name) + 64;
    char *text = (char *)malloc(size);
    if (!text)
        return;
    snprintf(text, size, "Failed to open file \"%s\" for writing", name);
    systf_args.message(TF_MSG_WARNING, nullptr, "FOFIW", text);
    free(text);
}

// Opens the file for writing; null after the open-failure warning. A name
// over the limit, or one whose expansion does not fit, is never cut: it
// fails as a whole.
static FILE *open_for_writing(const char *given, char **expanded)
{
    *expanded = nullptr;
    size_t len = strlen(given);
    if (len > (size_t)FOPEN_NAME_MAX) {
        warn_fofiw(given);
        return nullptr;
    }
    // Sized for the limit and not for the given name, because the expansion rewrites the text in
    // place.
    char *name = (char *)malloc(FOPEN_NAME_MAX + 1);
    if (!name)
        return nullptr;
    memcpy(name, given, len + 1);
    if (strchr(name, '$') && expand_env_vars(name, FOPEN_NAME_MAX + 1) != 0) {
        warn_fofiw(given);
        free(name);
        return nullptr;
    }
    // A name that is empty, perhaps only after expansion, counts as a failed open.
    FILE *fp = name[0] ? fopen(name, "w") : nullptr;
    if (!fp) {
        warn_fofiw(name);
        free(name);
        return nullptr;
    }
    if (systf_options.unbuffered_output)
        setvbuf(fp, nullptr, _IONBF, 0);
    *expanded = name;
    return fp;
}

int systf_fopen(int, int reason, int)
{
    if (reason == REASON_CHECKTF) {
        int t = systf_args.arg_count() == 1 ? systf_args.arg_type(1) : TF_NULLPARAM;
        if (t == TF_NULLPARAM || t == TF_READONLYREAL || t == TF_READWRITEREAL)
            return systf_arg_error(nullptr);
        return 0;
    }
    if (reason != REASON_CALLTF)
        return 0;
    // The free slot is found before the file is touched: with every slot
    // in use the file is neither truncated nor left open.
    int slot = 0;
    for (int i = 1; i <= FOPEN_SLOTS && !slot; i++)
        if (!fopen_slot_table[i])
            slot = i;
    if (!slot) {
        systf_args.put_int(0, 0);
        return 0;
    }
    char *name;
    FILE *fp = open_for_writing(systf_args.arg_cstring(1), &name);
    if (!fp) {
        systf_args.put_int(0, 0);
        return 0;
    }
    user_file_rec *f = (user_file_rec *)mem_zalloc(sizeof(user_file_rec));
    f->stream = fp;
    // close_slot hands the name to mem_free, so the record needs a pool copy; the malloc'ed
    // original goes back through free.
    f->name = mem_strdup(name);
    free(name);
    f->mode_index = UF_MODE_WRITE;
    f->flags = UF_IN_USE;
    f->next = f;
    f->ring = f;
    fopen_slot_table[slot] = f;
    cb_list_add(&cb_run_end, fopen_flush_all, nullptr);
    // Slot 3 gives 8. Slot 31 sets the sign bit, so the stored result is negative; the tasks cast
    // it back to uint32_t before testing bits.
    systf_args.put_int(0, (int32_t)(1u << slot));
    return 0;
}

int systf_fclose(int, int reason, int)
{
    if (reason == REASON_CHECKTF)
        return systf_args.arg_count() == 1 ? 0 : systf_arg_error(nullptr);
    if (reason != REASON_CALLTF)
        return 0;
    uint32_t mcd = (uint32_t)systf_args.arg_int(1);
    // One descriptor can close several files. Bit 0 is passed over, as the transcript has no slot.
    for (int i = 1; i <= FOPEN_SLOTS; i++)
        if ((mcd >> i) & 1u)
            close_slot(i);
    return 0;
}

// Formats from argument 2 and writes to the descriptor of argument 1.
static void fdisplay_print(int radix, bool newline, bool filter)
{
    uint32_t mcd = (uint32_t)systf_args.arg_int(1);
    if (!mcd)
        return;
    // The filter is raised for this one formatting and dropped before any return, since the other
    // display tasks share the state.
    display_state.monitor_filter = filter;
    int changed = systf_format_args(2, radix);
    display_state.monitor_filter = 0;
    if (display_state.failed || (filter && !changed))
        return;
    if (newline) {
        // The formatted text is kept in the display buffer; a copy with the
        // newline keeps the buffer's growth in one place.
        size_t n = display_state.length;
        char *line = (char *)malloc(n + 2);
        if (!line)
            return;
        memcpy(line, display_state.text, n);
        line[n] = '\n';
        line[n + 1] = '\0';
        vl_mcd_puts(mcd, line);
        free(line);
        return;
    }
    vl_mcd_puts(mcd, display_state.text);
}

int systf_fdisplay(int data, int reason, int)
{
    if (reason == REASON_CALLTF)
        fdisplay_print(data, true, false);
    return 0;
}

int systf_fwrite(int data, int reason, int)
{
    if (reason == REASON_CALLTF)
        fdisplay_print(data, false, false);
    return 0;
}

// The call only asks for a REASON_ROSYNCH callback; the arguments are formatted there, so the text
// shows their values at that later point.
int systf_fstrobe(int data, int reason, int)
{
    if (reason == REASON_CALLTF) {
        if (systf_args.arg_int(1))
            systf_args.rosynchronize(systf_args.current_instance());
    } else if (reason == REASON_ROSYNCH) {
        fdisplay_print(data, true, false);
    }
    return 0;
}

// The call switches on change callbacks and requests a first print. Each REASON_PARAMVC then
// requests another REASON_ROSYNCH, where the printing is done. The work area holds 1 until the
// first print, which therefore ignores the change filter; later prints need a changed argument.
int systf_fmonitor(int data, int reason, int)
{
    void *inst = systf_args.current_instance();
    if (reason == REASON_CALLTF) {
        if (!systf_args.arg_int(1))
            return 0;
        systf_args.asynch_on(inst);
        systf_args.rosynchronize(inst);
        systf_args.set_workarea(inst, 1);
        display_add_fmonitor(inst);
    } else if (reason == REASON_PARAMVC) {
        systf_args.rosynchronize(inst);
    } else if (reason == REASON_ROSYNCH) {
        if (systf_args.get_workarea(inst)) {
            systf_args.set_workarea(inst, 0);
            fdisplay_print(data, true, false);
        } else {
            fdisplay_print(data, true, true);
        }
    }
    return 0;
}
