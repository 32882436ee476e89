// VHDL file objects and the open-file cache.
#include "kernel/vhdl/user_file.h"

#include "kernel/core/composite.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/util/callback_lists.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

// Connects file objects to C streams, opening, closing and reopening the streams behind the
// objects' backs. Each object is a record on one list kept in order of use: user_file_touch
// reopens a closed stream and moves the record to the head, while close_oldest_file searches from
// the tail and saves the position for the next reopen. Writers of the same file in the same mode
// share one stream through a ring of records. Reads and writes first check the record, then send
// STD_INPUT and STD_OUTPUT through vhdl_io_hooks and other files through their stream.
static_assert(sizeof(off_t) == 8, "user files need 64-bit stream positions");

user_file_rec *user_file_list;
int user_file_open_count;
int user_file_limit = 40;
int delay_file_open;
int absent_is_empty;
const char *std_input_name;
const char *std_output_name;
char stdin_prompt_text[STDIN_PROMPT_SIZE];
const type_desc *vhdl_character_type;

// The STD_INPUT line that file READ consumes character by character. It
// holds a whole reply however long, so nothing the user typed is lost.
static char *stdin_char_buffer;
// Characters from position up to length are still unread. The length stays below the room, which
// leaves a place for the closing NUL.
static size_t stdin_char_length;
static size_t stdin_char_room;
static size_t stdin_char_position;

// Both tables are indexed by mode_index. The first serves an open with no saved position, where
// "w" may empty the file.
static const char *const open_modes[6] = {"rb", "w", "a", "rb", "wb", "ab"};
// Used when a saved position exists. "r+" keeps what was already written, which "w" would erase,
// and lets the seek decide where the next write lands, which "a" would not.
static const char *const reopen_modes[6] = {"rb", "r+", "r+", "rb", "r+b", "r+b"};

// ------------------------------------------------------------------ hooks

static const char *console_ask_for_stdin(const char *prompt)
{
    // getline grows and reuses this one buffer, so a reply lasts only until the next call.
    static char *line;
    static size_t room;
    if (prompt && *prompt) {
        fputs(prompt, stdout);
        fflush(stdout);
    }
    ssize_t n = getline(&line, &room, stdin);
    if (n < 0)
        return nullptr;
    return line;
}

static void console_transcript_write(const char *bytes, int length)
{
    fwrite(bytes, 1, (size_t)length, stdout);
}

static void console_transcript_write_line(const char *bytes, int length)
{
    fwrite(bytes, 1, (size_t)length, stdout);
    // The length test comes first, so an empty text never reads bytes[-1]; it still gives an empty
    // line.
    if (length == 0 || bytes[length - 1] != '\n')
        fputc('\n', stdout);
}

static void console_transcript_flush(void) { fflush(stdout); }

// Without a GUI or Tcl event loop there is nothing to service and no break
// can be pending.
static int console_kernel_service(void) { return 1; }

static FILE *plain_fopen(const char *name, const char *mode) { return fopen(name, mode); }

vhdl_io_hooks_t vhdl_io_hooks = {
    console_ask_for_stdin, console_transcript_write, console_transcript_write_line,
    console_transcript_flush, console_kernel_service, plain_fopen,
};

void vhdl_io_hooks_reset(void)
{
    vhdl_io_hooks = {console_ask_for_stdin, console_transcript_write,
                     console_transcript_write_line, console_transcript_flush,
                     console_kernel_service, plain_fopen};
}

// --------------------------------------------------------------- settings

void vhdl_files_read_settings(void)
{
    user_file_limit = ini_read_int("ConcurrentFileLimit", 40);
    delay_file_open = ini_read_int("DelayFileOpen", 0);
}

void SetDelayFileOpen(int value) { delay_file_open = value; }
int GetDelayFileOpen(void) { return delay_file_open; }

void textio_note_enum_desc(const type_desc *td)
{
    // The first match wins until vhdl_file_close_all clears it; later enumerations are ignored.
    if (vhdl_character_type || !td || td->kind != TD_ENUM)
        return;
    // Widened to 64 bits so the subtraction cannot overflow. Bounds 0 and 127 give 128 literals,
    // which passes; BIT with 0 and 1 gives 2, which does not.
    int64_t count = (int64_t)td_high(td) - td_low(td) + 1;
    if (count > 100)
        vhdl_character_type = td;
}

// Decides between the text and binary halves of the mode tables in vhdl_file_open. An array of a
// two-literal enumeration fails the count and is handled as binary.
bool user_file_is_text(const type_desc *element)
{
    if (!element || element->kind != TD_ARRAY)
        return false;
    const type_desc *e = td_element(element);
    if (!e || e->kind != TD_ENUM || e->size != 1)
        return false;
    int64_t count = (int64_t)td_high(e) - td_low(e) + 1;
    return count == 128 || count == 256;
}

// ------------------------------------------------------------------ list

static void list_unlink(user_file_rec *f)
{
    // A record with no predecessor moves the head only when it is the head, so unlinking a record
    // that is not on the list leaves the list unchanged.
    if (f->previous)
        f->previous->next = f->next;
    else if (user_file_list == f)
        user_file_list = f->next;
    if (f->next)
        f->next->previous = f->previous;
    f->next = f->previous = nullptr;
}

// Puts a new record at the tail, the least recently used end, until its first touch moves it to
// the head.
static void list_append(user_file_rec *f)
{
    f->next = f->previous = nullptr;
    if (!user_file_list) {
        user_file_list = f;
        return;
    }
    user_file_rec *last = user_file_list;
    while (last->next)
        last = last->next;
    last->next = f;
    f->previous = last;
}

static void list_push_head(user_file_rec *f)
{
    f->previous = nullptr;
    f->next = user_file_list;
    if (user_file_list)
        user_file_list->previous = f;
    user_file_list = f;
}

// A null ring, as in a zeroed record, counts as alone too.
static bool ring_alone(const user_file_rec *f) { return f->ring == f || !f->ring; }

// The ring is singly linked, so the predecessor is found by walking round it. With A to B to C to
// A, removing B links A to C and leaves B pointing to itself.
static void ring_leave(user_file_rec *f)
{
    user_file_rec *p = f->ring;
    while (p && p->ring != f)
        p = p->ring;
    if (p)
        p->ring = f->ring;
    f->ring = f;
}

// Inserts f just after member. f must be alone, or its former neighbours would still point to it,
// and member's ring must already be closed.
static void ring_join(user_file_rec *f, user_file_rec *member)
{
    f->ring = member->ring;
    member->ring = f;
}

// ------------------------------------------------------------ the cache

static void user_file_flush_cb(void *, void *) { user_file_flush_all(); }

// Closes at most one stream and returns 1, or 0 when none qualifies; user_file_reopen relies on
// that 0 to stop retrying.
int close_oldest_file(void)
{
    user_file_rec *last = user_file_list;
    while (last && last->next)
        last = last->next;
    for (user_file_rec *f = last; f; f = f->previous) {
        // Shared streams are passed over because the other ring members hold the same FILE
        // pointer, which would dangle after the close. The standard streams are not the cache's to
        // close.
        if (!f->stream || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT | UF_OWN_STD_STREAM |
                                       UF_ABSENT_EMPTY)) || !ring_alone(f))
            continue;
        // The position must be taken before fclose. It is what user_file_reopen seeks to, so the
        // next read or write carries on where this one stopped.
        user_file_set_saved(f, ftello(f->stream));
        mem_hold_enter();
        if (fclose(f->stream) != 0)
            fprintf(stderr, "close_oldest_file: fclose failed: %d %s\n", errno, strerror(errno));
        mem_hold_leave();
        f->stream = nullptr;
        user_file_open_count--;
        return 1;
    }
    return 0;
}

int user_file_reopen(user_file_rec *f, int32_t *status, int severity)
{
    bool reading = user_file_for_reading(f);
    // The name "-" means the process's own stream. It is not added to user_file_open_count, and
    // the flag keeps both the cache and close_record from closing it.
    if (strcmp(f->name, "-") == 0) {
        f->stream = reading ? stdin : stdout;
        f->flags |= UF_OWN_STD_STREAM;
        for (user_file_rec *r = f->ring; r && r != f; r = r->ring)
            r->stream = f->stream;
        if (status)
            *status = OPEN_OK;
        return 1;
    }
    for (;;) {
        if (user_file_open_count > user_file_limit)
            close_oldest_file();
        // Output may still sit in the stream's buffer when a run ends, so a writer has the flush
        // callback registered before it is opened.
        if (!reading)
            cb_list_add(&cb_run_end, user_file_flush_cb, nullptr);
        int64_t saved = user_file_saved(f);
        FILE *s;
        // Zero means nothing to resume. A writer closed by the cache after 500 bytes has 500
        // saved, so it is opened with "r+" and moved to byte 500; a first open uses "w" and starts
        // empty.
        if (saved) {
            s = vhdl_io_hooks.kernel_fopen(f->name, reopen_modes[f->mode_index]);
            if (s && fseeko(s, (off_t)saved, SEEK_SET) != 0)
                fprintf(stderr, "Error in positioning user file \"%s\"\n", f->name);
        } else {
            s = vhdl_io_hooks.kernel_fopen(f->name, open_modes[f->mode_index]);
        }
        if (s) {
            f->stream = s;
            // Ring members must all see the new stream, or another writer would open the file a
            // second time.
            for (user_file_rec *r = f->ring; r && r != f; r = r->ring)
                r->stream = s;
            // Counts streams, not records: a ring of three writers adds one.
            user_file_open_count++;
            if (status)
                *status = OPEN_OK;
            return 1;
        }
        // Kept now because the calls below may change errno before it is reported.
        int err = errno;
        // The process is out of descriptors, so one stream is given up and the open is tried
        // again. The loop ends once nothing more can be closed.
        if (err == EMFILE && close_oldest_file())
            continue;
        // The stream stays null and the read routines take that as end of file. The flag stops
        // user_file_touch from trying the open again.
        if (absent_is_empty && reading) {
            f->flags |= UF_ABSENT_EMPTY;
            if (status)
                *status = OPEN_OK;
            return 1;
        }
        // A caller that passed a status gets the code and no message; without one the failure is
        // reported at the given severity.
        if (status)
            *status = reading ? NAME_ERROR : MODE_ERROR;
        else
            rt_report(severity, "Cannot open file %s: %s", f->name, strerror(err));
        return 0;
    }
}

int user_file_touch(user_file_rec *f)
{
    // A record without a name has nothing to open and still returns 1, so callers check that the
    // file is open first.
    int ok = 1;
    if (!f->stream && !(f->flags & (UF_STD_INPUT | UF_STD_OUTPUT | UF_ABSENT_EMPTY)) && f->name)
        ok = user_file_reopen(f, nullptr, SEV_FATAL);
    // Moving the record to the head keeps the order that close_oldest_file depends on.
    if (user_file_list != f) {
        list_unlink(f);
        list_push_head(f);
    }
    return ok;
}

void user_file_flush_all(void)
{
    for (user_file_rec *f = user_file_list; f; f = f->next)
        if (f->stream && !user_file_for_reading(f)) {
            mem_hold_enter();
            fflush(f->stream);
            mem_hold_leave();
        }
}

// ---------------------------------------------------------- file objects

extern "C" void vhdl_file_create_desc(user_file_rec **object)
{
    // Records are reused, not released: the first one whose UF_IN_USE is clear is taken, and a new
    // one is allocated only when all are in use.
    user_file_rec *f = user_file_list;
    while (f && (f->flags & UF_IN_USE))
        f = f->next;
    if (!f) {
        f = (user_file_rec *)nofree_alloc(sizeof(user_file_rec));
        memset(f, 0, sizeof *f);
        list_append(f);
    }
    f->stream = nullptr;
    f->flags = UF_IN_USE;
    f->ring = f;
    *object = f;
}

// Closes the record's stream (or leaves its ring) and makes it free.
static void close_record(user_file_rec *f)
{
    // Only the last user of a shared stream closes it. Any other just leaves the ring, and the
    // remaining writers keep the stream.
    if (ring_alone(f)) {
        if (f->stream && !(f->flags & UF_OWN_STD_STREAM)) {
            mem_hold_enter();
            int rc = fclose(f->stream);
            int err = errno;
            mem_hold_leave();
            user_file_open_count--;
            if (rc != 0)
                rt_report(SEV_FATAL, "Error closing file %s: %s", f->name ? f->name : "",
                          strerror(err));
        } else if (f->stream == stdout) {
            fflush(stdout);
        }
    } else {
        ring_leave(f);
    }
    if (f->name)
        sim_free(f->name);
    f->name = nullptr;
    f->stream = nullptr;
    user_file_set_saved(f, 0);
    // The record still belongs to its file object and can be opened again; the callers that give
    // it up clear the flags afterwards.
    f->flags = UF_IN_USE;
    f->ring = f;
}

extern "C" void vhdl_file_destroy_desc(user_file_rec *f)
{
    if (!f)
        return;
    close_record(f);
    // Without UF_IN_USE the record stays on the list, ready for vhdl_file_create_desc to hand out
    // again.
    f->flags = 0;
}

extern "C" void vhdl_file_close(user_file_rec *f)
{
    if (f)
        close_record(f);
}

// Same file for sharing a write stream: the same name, or two names of one
// existing file (same device and inode). Names that differ only in case are
// different files here.
static bool same_file(const char *a, const char *b)
{
    if (strcmp(a, b) == 0)
        return true;
    struct stat sa, sb;
    // Both files must exist for this test, so two spellings of a file not yet created do not
    // match.
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Prepares the name and mode, then attaches the record to a standard channel, a stream already
// being written, or a stream of its own. With a null status, errors are reported instead of
// returned.
extern "C" void vhdl_file_open(user_file_rec *f, const type_desc *element, const type_desc *name_td,
                               const char *name_data, int32_t kind, int32_t *status)
{
    char name[EXPAND_MAX + 1];
    int32_t n = name_td ? td_length(name_td) : 0;
    bool too_long = n > EXPAND_MAX;
    if (too_long)
        n = EXPAND_MAX;
    int32_t len = 0;
    // The name ends at its first NUL or at the array's length, whichever comes first, since the
    // array need not be terminated.
    while (len < n && name_data[len])
        len++;
    memcpy(name, name_data, (size_t)len);
    name[len] = '\0';

    // The stream alone does not tell: a delayed file, or one the cache has closed, has a null
    // stream but keeps its name and counts as open.
    if (f->stream || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT | UF_ABSENT_EMPTY)) || f->name) {
        if (status)
            *status = STATUS_ERROR;
        else
            rt_report(SEV_ERROR, "Error opening file %s, file already open\n", name);
        return;
    }
    f->element_type = element;
    const char *text = name;
    // A write to ">>run.log" becomes an append to "run.log".
    if (kind == 1 && text[0] == '>' && text[1] == '>') {
        kind = 2;
        text += 2;
    }
    if (kind < 0 || kind > 2)
        kind = 0;
    // Adding 3 selects the binary half of the mode tables: an append (2) to a file of integers
    // gives 5, "ab".
    f->mode_index = (uint16_t)(kind + (user_file_is_text(element) ? 0 : 3));
    user_file_set_saved(f, 0);

    char mapped[EXPAND_MAX + 1];
    // A configured replacement applies only when the whole name matches. Without one the name
    // passes through and is recognised as the channel below.
    if (std_input_name && strcmp(text, "STD_INPUT") == 0)
        text = std_input_name;
    else if (std_output_name && strcmp(text, "STD_OUTPUT") == 0)
        text = std_output_name;
    snprintf(mapped, sizeof mapped, "%s", text);
    if (too_long || expand_env_vars(mapped, sizeof mapped) < 0) {
        // A name that cannot be held whole would open some other file.
        if (status)
            *status = user_file_for_reading(f) ? NAME_ERROR : MODE_ERROR;
        else
            rt_report(SEV_ERROR, "Cannot open file %s: %s", mapped, strerror(ENAMETOOLONG));
        return;
    }
    // Owned by the record; close_record or a failed open gives it back with sim_free.
    f->name = (char *)sim_alloc(strlen(mapped) + 1);
    strcpy(f->name, mapped);

    if (strcmp(f->name, "STD_INPUT") == 0) {
        f->flags |= UF_STD_INPUT;
        return;
    }
    if (strcmp(f->name, "STD_OUTPUT") == 0) {
        f->flags |= UF_STD_OUTPUT;
        return;
    }
    // Writers of one file share a stream so that their output follows on in order; separate
    // streams would each write at their own position. Readers are left out because each needs its
    // own position.
    if (!user_file_for_reading(f)) {
        for (user_file_rec *o = user_file_list; o; o = o->next) {
            if (o == f || !o->name || o->mode_index != f->mode_index ||
                (o->flags & (UF_STD_INPUT | UF_STD_OUTPUT)) || !same_file(o->name, f->name))
                continue;
            ring_join(f, o);
            f->stream = o->stream;
            // When the cache has closed the shared file, whichever record
            // reopens it continues at the saved position.
            user_file_set_saved(f, user_file_saved(o));
            // The record that closes the stream last may be this one, so it must also know that
            // the stream is the process's own.
            f->flags |= o->flags & UF_OWN_STD_STREAM;
            if (status)
                *status = OPEN_OK;
            return;
        }
    }
    // A caller with a status needs the result now, so only opens without one are put off. The
    // first touch then opens the file, and a failure there is fatal.
    if (delay_file_open && !status)
        return;
    if (!user_file_reopen(f, status, SEV_ERROR)) {
        // A failed open leaves the object closed, so a later FILE_OPEN
        // may try again.
        sim_free(f->name);
        f->name = nullptr;
    }
}

// ----------------------------------------------------------------- write

static bool write_checks(user_file_rec *f)
{
    // Openness is judged by name or channel flag, since the cache may have closed the stream; the
    // touch at the end brings it back.
    if (!f || !(f->name || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT)))) {
        rt_report(SEV_FATAL, "Attempt to write to an unopened file.");
        return false;
    }
    if (user_file_for_reading(f)) {
        rt_report(SEV_FATAL, "Attempt to write to a file opened for read.");
        return false;
    }
    return user_file_touch(f) != 0;
}

static void keep_prompt(const char *bytes, size_t n)
{
    // Text of up to 127 bytes is kept whole; longer text is cut to its first 126. Each write
    // replaces the previous prompt, so characters written one by one leave only the last.
    if (n > STDIN_PROMPT_SIZE - 1)
        n = STDIN_PROMPT_SIZE - 2;
    memcpy(stdin_prompt_text, bytes, n);
    stdin_prompt_text[n] = '\0';
}

static void stream_write(user_file_rec *f, const void *bytes, size_t n)
{
    if (!f->stream)
        return;
    mem_hold_enter();
    fwrite(bytes, 1, n, f->stream);
    mem_hold_leave();
}

// value holds a scalar itself, but for a record element it holds the address of the record's
// bytes.
extern "C" void file_write(user_file_rec *f, uint32_t value)
{
    if (!write_checks(f))
        return;
    const type_desc *e = f->element_type;
    bool to_std_output = (f->flags & UF_STD_OUTPUT) || f->stream == stdout;
    if (e && e->kind == TD_RECORD) {
        if (to_std_output) {
            rt_report(SEV_FATAL, "Records cannot be written to STD_OUTPUT.");
            return;
        }
        stream_write(f, (const void *)(uintptr_t)value, (size_t)e->size);
        return;
    }
    if (f->flags & UF_STD_OUTPUT) {
        char c = (char)value;
        vhdl_io_hooks.transcript_write(&c, 1);
        keep_prompt(&c, 1);
        return;
    }
    // Writes the first bytes of value as they lie in memory. On a little-endian host these are the
    // low-order ones, so 0x41 with a one-byte element writes the single byte 41.
    size_t size = e && e->size > 0 && e->size <= 4 ? (size_t)e->size : 4;
    stream_write(f, &value, size);
}

extern "C" void file_write_64(user_file_rec *f, uint32_t lo, uint32_t hi)
{
    if (!write_checks(f))
        return;
    // The low word goes first, the order of a 64-bit value in little-endian memory.
    uint32_t words[2] = {lo, hi};
    if (f->flags & UF_STD_OUTPUT) {
        // The channel carries text only; a 64-bit value has no character
        // form, so it is refused like a record.
        rt_report(SEV_FATAL, "Only characters and strings can be written to STD_OUTPUT.");
        return;
    }
    stream_write(f, words, 8);
}

extern "C" void file_write_array(user_file_rec *f, const type_desc *td, const void *data)
{
    if (!write_checks(f))
        return;
    // td->size is the byte size of the whole array, not of one element. A null array writes
    // nothing.
    size_t n = td && td->size > 0 ? (size_t)td->size : 0;
    if (f->flags & UF_STD_OUTPUT) {
        vhdl_io_hooks.transcript_write((const char *)data, (int)n);
        keep_prompt((const char *)data, n);
        return;
    }
    stream_write(f, data, n);
}

// ------------------------------------------------------------------ read

static bool read_checks(user_file_rec *f)
{
    if (!f || !(f->name || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT)))) {
        rt_report(SEV_FATAL, "Attempt to read from an unopened file.");
        return false;
    }
    // UF_STD_OUTPUT is tested as well, because a file named STD_OUTPUT may have been opened in
    // read mode.
    if (!user_file_for_reading(f) || (f->flags & UF_STD_OUTPUT)) {
        rt_report(SEV_FATAL, "Attempt to read from a file opened for write or append.");
        return false;
    }
    return true;
}

// Makes sure the STD_INPUT buffer has a character to give: asks for a new
// line with the last text written to STD_OUTPUT as the prompt, ends it with
// a newline and echoes it to the transcript.
static void stdin_fill(void)
{
    if (stdin_char_position < stdin_char_length)
        return;
    const char *reply = vhdl_io_hooks.gui_ask_for_stdin(stdin_prompt_text);
    // End of input becomes an empty line, so after this call there is at least a newline to read.
    if (!reply)
        reply = "";
    size_t n = strlen(reply);
    bool add_newline = n == 0 || reply[n - 1] != '\n';
    // Room for the reply, an added newline and the NUL: the reply "ab" needs 4 bytes.
    size_t need = n + 2;
    if (need > stdin_char_room) {
        stdin_char_buffer = (char *)mem_realloc(stdin_char_buffer, need);
        mem_check_alloc(stdin_char_buffer);
        stdin_char_room = need;
    }
    memcpy(stdin_char_buffer, reply, n);
    if (add_newline)
        stdin_char_buffer[n++] = '\n';
    stdin_char_buffer[n] = '\0';
    stdin_char_length = n;
    stdin_char_position = 0;
    vhdl_io_hooks.transcript_write(stdin_char_buffer, (int)n);
}

// Reads one byte from a file: 1 read, 0 end of file, -1 error (reported),
// -2 given up after an interrupted read with a break pending.
static int stream_getc(user_file_rec *f, int *c)
{
    for (;;) {
        mem_hold_enter();
        int ch = getc(f->stream);
        int err = errno;
        mem_hold_leave();
        if (ch != EOF) {
            *c = ch;
            return 1;
        }
        if (feof(f->stream))
            return 0;
        // The error mark would otherwise stay on the stream and affect later reads. An interrupted
        // read is repeated unless a break is pending.
        clearerr(f->stream);
        if (err == EINTR) {
            if (!vhdl_io_hooks.kernel_service())
                return -2;
            continue;
        }
        rt_report(SEV_FATAL, "Error while reading %s: %s", f->name, strerror(err));
        return -1;
    }
}

// Reads n bytes of one element: 1 read, 0 end of file before the first
// byte, negative as stream_getc. A file without a stream is at its end.
static int read_element(user_file_rec *f, unsigned char *dest, size_t n)
{
    if (!f->stream)
        return 0;
    for (size_t i = 0; i < n; i++) {
        int c;
        // The end of the file inside an element also gives 0: with 2 bytes left of a 4-byte
        // element, both are stored in dest and 0 is returned.
        int r = stream_getc(f, &c);
        if (r <= 0)
            return r;
        dest[i] = (unsigned char)c;
    }
    return 1;
}

extern "C" void file_read(user_file_rec *f, void *value)
{
    if (!read_checks(f))
        return;
    const type_desc *e = f->element_type;
    size_t size = e && e->size > 0 ? (size_t)e->size : 1;
    if (f->flags & UF_STD_INPUT) {
        if (size != 1) {
            rt_report(SEV_FATAL, "Only characters and strings can be read from STD_INPUT.");
            return;
        }
        stdin_fill();
        *(char *)value = stdin_char_buffer[stdin_char_position++];
        return;
    }
    if (!user_file_touch(f))
        return;
    int r = read_element(f, (unsigned char *)value, size);
    // Only a plain end of file is reported here; stream_getc has already dealt with negative
    // results.
    if (r == 0)
        rt_report(SEV_FATAL, "Read past end of file: %s", f->name);
}

// Fills data up to its length and stores the number of elements read. A text or STD_INPUT read
// also stops after a line end, which is stored and counted. A null array reads nothing and reports
// no end of file.
extern "C" void file_read_array(user_file_rec *f, const type_desc *td, void *data, int32_t *length)
{
    if (!read_checks(f))
        return;
    int32_t count = td ? td_length(td) : 0;
    const type_desc *e = td ? td_element(td) : nullptr;
    size_t esize = e && e->size > 0 ? (size_t)e->size : 1;
    unsigned char *out = (unsigned char *)data;
    int32_t got = 0;
    if (f->flags & UF_STD_INPUT) {
        if (esize != 1) {
            rt_report(SEV_FATAL, "Only characters and strings can be read from STD_INPUT.");
            return;
        }
        while (got < count) {
            stdin_fill();
            char c = stdin_char_buffer[stdin_char_position++];
            out[got++] = (unsigned char)c;
            // The rest of the reply stays buffered for the next read.
            if (c == '\n' || c == '\r')
                break;
        }
        if (length)
            *length = got;
        return;
    }
    if (!user_file_touch(f))
        return;
    bool text = f->mode_index == UF_MODE_READ;
    while (got < count) {
        if (text) {
            if (!f->stream) {
                if (got == 0)
                    rt_report(SEV_FATAL, "Read past end of file: %s", f->name);
                break;
            }
            int c;
            int r = stream_getc(f, &c);
            if (r == 0 && got == 0)
                rt_report(SEV_FATAL, "Read past end of file: %s", f->name);
            if (r <= 0)
                break;
            // CR LF is stored as one newline: "ab\r\ncd" gives "ab\n" and length 3. A lone CR ends
            // the line as itself, and the character read after it is pushed back, so "ab\rcd"
            // leaves "cd" for the next read.
            if (c == '\r') {
                int d;
                int r2 = stream_getc(f, &d);
                if (r2 == 1 && d == '\n') {
                    out[got++] = '\n';
                    break;
                }
                out[got++] = '\r';
                if (r2 == 1) {
                    ungetc(d, f->stream);
                    break;
                }
                break;
            }
            out[got++] = (unsigned char)c;
            if (c == '\n')
                break;
            continue;
        }
        // Only whole elements are counted. Ten bytes read as 4-byte elements give a length of 2,
        // though the last two bytes have been stored in the third place.
        int r = read_element(f, out + (size_t)got * esize, esize);
        if (r == 0 && got == 0)
            rt_report(SEV_FATAL, "Read past end of file: %s", f->name);
        if (r <= 0)
            break;
        got++;
    }
    // An end of file after the first element is not an error; the shorter length tells the caller.
    if (length)
        *length = got;
}

extern "C" int32_t vhdl_file_end(user_file_rec *f)
{
    if (!f || !(f->name || (f->flags & (UF_STD_INPUT | UF_STD_OUTPUT)))) {
        rt_report(SEV_FATAL, "Attempt to call END_FILE on an unopened file.");
        return 1;
    }
    // A file that cannot be read is always at its end.
    if (!user_file_for_reading(f) || (f->flags & UF_STD_OUTPUT))
        return 1;
    if (!user_file_touch(f))
        return 1;
    // STD_INPUT has no end, since stdin_fill asks for another line whenever the buffer runs out.
    if (f->flags & UF_STD_INPUT)
        return 0;
    if (!f->stream)
        return 1;
    // The end shows only when a read is tried, so one character is read and pushed back for the
    // next read. A read error also counts as the end.
    int c;
    int r = stream_getc(f, &c);
    if (r != 1)
        return 1;
    mem_hold_enter();
    ungetc(c, f->stream);
    mem_hold_leave();
    return 0;
}

// --------------------------------------------------------------- restart

void vhdl_file_close_all(void)
{
    // Closing the head and unlinking it each time empties the list; shared streams close when
    // their last ring member is reached.
    while (user_file_list) {
        user_file_rec *f = user_file_list;
        close_record(f);
        f->flags = 0;
        list_unlink(f);
    }
    user_file_open_count = 0;
    // Lets textio_note_enum_desc choose again from the enumerations filled after the restart.
    vhdl_character_type = nullptr;
    // Drops typed text not yet read but keeps the buffer and its room for reuse.
    stdin_char_length = stdin_char_position = 0;
    stdin_prompt_text[0] = '\0';
}
