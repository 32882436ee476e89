/*
 * Runs the converter from command line to output files and provides the logs, overwrite check and
 * output bookkeeping that the writers use. pelto_main parses the options, then reads each input
 * into memory, has it walked into design lists and passes these to convert_file, which links them
 * and calls the writers. Messages go through pelto_log to one or both log files and can be held
 * back in a buffer until they are released or dropped. Fatal errors call exit with a code, and an
 * exit handler then writes out held messages and an end marker file.
 */
#include "edif/pelto_program.h"
#include "edif/design_builder.h"
#include "edif/edif_parser.h"
#include "edif/edif_scanner.h"
#include "edif/edif_tree.h"
#include "edif/link_pass.h"
#include "edif/mgi_writer.h"
#include "edif/netlist_writer.h"
#include "edif/record_lookup.h"
#include "edif/support.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char PROGRAM_NAME[] = "pelto";
static const char PROGRAM_VERSION[] = "1.4a";
static const char PROGRAM_NOTICE[] = "EDIF to Tremola layout netlist converter";

// The values are positional and must follow the field order of pelto_settings.
pelto_settings pelto_opts = {0, 1, 0, nullptr, DIALECT_DEFAULT, nullptr, nullptr, nullptr};
// These three point at literals until an option replaces them with an allocated copy, so they must
// not be freed or written through.
const char *mgi_key = "VELK";
const char *mgi_property_prefix = "LPM";
const char *mgi_cell_prefix = "MG_";
const char *pelto_current_file;

// ---- logs -------------------------------------------------------------------------

static FILE  *first_log;
static FILE  *second_log;
// Formatting buffer shared by all messages; it grows to the longest one so far and is kept between
// calls.
static char  *msg_buf;
static size_t msg_cap;

// Messages kept back: each is its target as one byte, then its zero-ended text.
static int    log_holding;
static char  *held;
static size_t held_len;
static size_t held_cap;

static void write_message(int where, const char *text)
{
    // A log that is not open yet, or could not be opened, is passed over silently.
    if ((where & LOG_FIRST) && first_log) fputs(text, first_log);
    if ((where & LOG_SECOND) && second_log) fputs(text, second_log);
}

static int hold_message(int where, const char *text)
{
    // Two extra bytes hold the target and the ending zero, so the message "ab" takes four.
    size_t n = strlen(text) + 2;
    if (held_len + n > held_cap) {
        size_t cap = held_cap ? held_cap : 1024;
        while (cap < held_len + n) cap *= 2;
        char *b = (char *)realloc(held, cap);
        // The old buffer is still valid after a failed realloc and keeps its messages; the 0 makes
        // pelto_log write this one directly.
        if (!b) return 0;
        held = b;
        held_cap = cap;
    }
    held[held_len] = (char)where;
    memcpy(held + held_len + 1, text, n - 1);
    held_len += n;
    return 1;
}

void pelto_log_hold()
{
    log_holding = 1;
    // Starts with an empty buffer, so messages still held from an earlier hold are discarded.
    held_len = 0;
}

void pelto_log_release()
{
    log_holding = 0;
    for (size_t at = 0; at < held_len;) {
        const char *text = held + at + 1;
        write_message(held[at], text);
        // Steps over the target byte, the text and its zero, the same size that hold_message
        // added.
        at += strlen(text) + 2;
    }
    held_len = 0;
}

void pelto_log_drop()
{
    log_holding = 0;
    // Only the length is reset; the buffer stays allocated for the next hold.
    held_len = 0;
}

void pelto_log(int where, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    // The first vsnprintf uses up ap, so a second pass into a larger buffer needs its own copy.
    va_copy(ap2, ap);
    // On the first call the buffer is null with size 0, which vsnprintf allows: it writes nothing
    // and returns the length needed.
    int n = vsnprintf(msg_buf, msg_cap, fmt, ap);
    va_end(ap);
    if (n < 0) { va_end(ap2); return; }
    if ((size_t)n + 1 > msg_cap) {
        // Doubles until the text and its zero fit: a message of 1500 characters takes the first
        // buffer from 1024 to 2048 bytes.
        size_t cap = msg_cap ? msg_cap : 1024;
        while (cap < (size_t)n + 1) cap *= 2;
        char *b = (char *)realloc(msg_buf, cap);
        if (!b) { va_end(ap2); return; }
        msg_buf = b;
        msg_cap = cap;
        vsnprintf(msg_buf, msg_cap, fmt, ap2);
    }
    va_end(ap2);
    // A message that cannot be kept is written at once rather than lost.
    if (log_holding && hold_message(where, msg_buf)) return;
    write_message(where, msg_buf);
}

void pelto_flush_logs()
{
    if (first_log) fflush(first_log);
    if (second_log) fflush(second_log);
}

static void write_end_marker()
{
    // Held messages are written and both logs flushed before the marker file is created, so
    // whoever sees the marker finds the logs complete up to this point.
    pelto_log_release();
    pelto_flush_logs();
    FILE *f = fopen("ckstdio.end", "w");
    if (f) {
        fputs("end\n", f);
        fclose(f);
    }
}

// ---- message pump and page-stop writer ------------------------------------------------

void (*pelto_pump_hook)();
int pelto_pump_countdown = 1000;

void pelto_pump_now()
{
    // The count starts again even when no hook is set.
    pelto_pump_countdown = 1000;
    if (pelto_pump_hook) pelto_pump_hook();
}

static int page_checked, page_on, page_count;

void page_stop_write(FILE *f, const char *text)
{
    if (!f) return;
    // The terminal test is made once, on the first stream that is not null, and its answer holds
    // for all later calls.
    if (!page_checked) {
        page_checked = 1;
        page_on = isatty(fileno(f));
    }
    if (page_on) {
        page_count++;
        // Counts calls, not line breaks, so each text should be one line. The prompt first appears
        // before the 23rd text.
        if (page_count >= 24 - 1) {
            fputs("--More--", f);
            fflush(f);
            int c = getchar();
            if (c == 3) exit(1);
            // Return leaves the count at the limit, so the next text prompts again and output
            // moves on line by line. Another key starts a new page, with the text about to be
            // written as its first line.
            if (c != '\n' && c != '\r') page_count = 1;
        }
    }
    fputs(text, f);
    fflush(f);
}

// Each usage line is a format string, so "%%" prints as one "%".
static void usage_lines(const char *const *lines)
{
    char text[256];
    for (; *lines; lines++) {
        // A line is cut at 255 characters. The unused argument 0 is ignored by formats that hold
        // nothing but "%%".
        snprintf(text, sizeof text, *lines, 0);
        page_stop_write(first_log, text);
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
void pelto_usage_long()
{
    static const char *const lines[] = {
        "\n",
        "pelto <fn> [<switch-options>] [<value-options>] [-help]\n",
        "\n",
        "where:\n",
        "  <fn> is the EDIF input design file;\n",
        "<switch-options> are:\n",
        " -f\tforce overwrite of any existing files;\n",
        " -w\tforce overwrite of any existing files;\n",
        " -h\tdisplays this message;\n",
        "<value-options> are:\n",
        " -od <out_dir_arg> is an alternate directory to write Tremola files to;\n",
        " -of <out_file_arg> is an alternate top-level Tremola file name; if the \".net\"\n",
        "\tfile name extension is left off, it will be added for the user.\n",
        " -mgi <mgi_file_arg> scan netlist for Tremola MGI component definitions\n",
        "\tWrite them to the specified file.\n",
        " -p <part_arg> overrides PART property attached to the EDIF design record\n",
        "\tin the EDIF file; Note: You must specify one or the other.\n",
        "\n",
        nullptr,
    };
    usage_lines(lines);
}

void pelto_usage_short()
{
    static const char *const lines[] = {
        "\n",
        "pelto <fn> [<switch-options>] [<value options>] [-help]\n",
        "\n",
        "where:\n",
        "\n",
        "\t-help - will display help on all the options\n",
        "\n",
        "\tswitch-options - are of the form: -<switch_name>\n",
        "\n",
        "\tvalue-options  - are of the form: -<value_name> <value_argument>\n",
        "\n",
        "example%% pelto mydesign.edn -f -of mydesign.tmol\n",
        "\n",
        "where:\n",
        "\n",
        "\t-f is a switch-option\n",
        "\n",
        "\t-of mydesign.tmol is a value-option name/argument pair\n",
        "\n",
        nullptr,
    };
    usage_lines(lines);
}
#pragma GCC diagnostic pop

// ---- output files ----------------------------------------------------------------------

static char *must(char *text, int line)
{
    // Passes the text through, or ends the program. The line comes from the caller, so the message
    // points at the failed allocation and not at this helper.
    if (!text) {
        pelto_log(LOG_FIRST, "Out of memory in file %s at line %d\n", __FILE__, line);
        exit(1);
    }
    return text;
}

char *pelto_clean_name(const char *name)
{
    // EDIF puts an ampersand before identifiers that could not otherwise start as they do; only
    // that first one is dropped, so &12ab gives 12ab. The caller frees the result.
    if (name[0] == '&') name++;
    char *c = str_dup(name);
    if (!c) { pelto_log(LOG_FIRST, "Out of memory in file %s at line %d\n", __FILE__, __LINE__); exit(1); }
    for (char *q = c; *q; q++)
        if (!is_file_name_char((unsigned char)*q)) *q = '_';
    return c;
}

char *pelto_output_name(const char *base, const char *ext)
{
    char *joined = must(str_join(base, ext), __LINE__);
    // Base and extension are cleaned before the directory is put in front, so the path given by
    // the user stays as typed.
    char *clean = pelto_clean_name(joined);
    free(joined);
    char *full = must(pelto_opts.output_dir ? str_join(pelto_opts.output_dir, clean) : str_dup(clean),
                      __LINE__);
    free(clean);
    struct stat st;
    // A successful stat means the name is taken. Without the force option the user is asked, and
    // end of input or an answer not starting with Y or y ends the program with code 1. The
    // returned name belongs to the caller.
    if (!pelto_opts.force_overwrite && stat(full, &st) == 0) {
        printf("overwrite %s? ", full);
        fflush(stdout);
        char answer[256];
        if (!fgets(answer, sizeof answer, stdin) || (answer[0] != 'Y' && answer[0] != 'y')) {
            printf("\nexiting ...\n");
            fflush(stdout);
            exit(1);
        }
    }
    return full;
}

// Name of the output still being written, kept so that a failed run can remove the partial file;
// null when there is none.
static char *open_output;

FILE *pelto_open_write(const char *name)
{
    FILE *f = fopen(name, "w");
    if (!f) {
        pelto_log(LOG_BOTH, "\n");
        pelto_log(LOG_BOTH, "Error: Could not open \"%s\" for write.\n", name);
        pelto_usage_long();
        exit(17);
    }
    // Only one name is remembered, so opening a second output drops the first from
    // pelto_discard_output's reach.
    free(open_output);
    open_output = str_dup(name);
    return f;
}

void pelto_discard_output()
{
    // The writer closes its stream before calling this. Once pelto_output_done has run, there is
    // no name left and nothing is removed.
    if (open_output) remove(open_output);
    pelto_output_done();
}

void pelto_output_done()
{
    free(open_output);
    open_output = nullptr;
}

// ---- conversion --------------------------------------------------------------------------

static int convert_file(design_lists lists)
{
    if (!lists.designs) {
        pelto_log(LOG_BOTH, "Error: No design records found in %s", pelto_current_file);
        exit(10);
    }
    int any_instances = 0;
    int first = 1;
    for (design_rec *d = lists.designs; d; d = d->next) {
        // Runs on every round over the whole design list, while link_cells runs on the first round
        // only. Both come before the writers, which follow the links.
        link_designs(lists.designs, lists.libraries);
        if (first) {
            link_cells(lists.libraries);
            first = 0;
        }
        if (!d->top_cell) {
            pelto_log(LOG_BOTH, "Error: cell %s not found for design %s\n", d->cell_name ? d->cell_name : "",
                      d->name ? d->name : "");
            exit(12);
        }
        // A design whose top cell is empty is skipped without a message as long as another design
        // in the file has instances; the hints appear only if none has.
        if (d->top_cell->instances) {
            any_instances = 1;
            if (pelto_opts.write_component_file)
                write_component_file(d->top_cell, lists.libraries, pelto_opts.component_file);
            if (pelto_opts.write_netlist) write_netlist(d->top_cell, lists.libraries, pelto_opts.dialect);
        }
    }
    if (!any_instances) {
        static const char *const hints[] = {
            "Error: Bad EDIF input file. No INSTANCE records found in the top-level cell.\n",
            "Tremola file not written.\n",
            "Hints:\n",
            "  1. Check for the existance of a DESIGN record at the bottom of the EDIF\n",
            "     file. It should contain a CELLREF record naming the top-level CELL.\n",
            "  2. If your the top-level cell does not contain any instances then the Tremola\n",
            "     file cannot be generated.\n",
            "  3. EDIF2Tremola only recognizes views of type NETLIST and will skip over other\n",
            "     view types not recognized. Try running EDIF2Tremola with the -ns (no-skip)\n",
            "     option to find out which EDIF records (if any) are being skipped.\n",
            nullptr,
        };
        // Printed through "%s" so that a percent sign in a hint would not be taken as a format.
        for (const char *const *h = hints; *h; h++) pelto_log(LOG_BOTH, "%s", *h);
    }
    return 0;
}

// The whole file, followed by sixteen zero bytes that the reader may read.
static char *read_whole(FILE *f, size_t *len)
{
    constexpr size_t PAD = 16;
    // n + PAD never exceeds cap, which keeps room for the zero bytes at the end. The first read
    // asks for 65536 - 16 = 65520 bytes; if all arrive, the buffer doubles before the next read,
    // so the size asked for is never zero.
    size_t cap = 1 << 16, n = 0;
    char *b = (char *)malloc(cap);
    for (;;) {
        // Stands at the top of the loop to catch both the first malloc and the realloc at the
        // bottom.
        if (!b) { pelto_log(LOG_FIRST, "Out of memory in file %s at line %d\n", __FILE__, __LINE__); exit(1); }
        size_t got = fread(b + n, 1, cap - n - PAD, f);
        n += got;
        if (n + PAD < cap) {
            // A short read alone does not end the loop; it stops at end of file or when nothing
            // more arrives.
            if (got == 0 || feof(f)) break;
            continue;
        }
        cap *= 2;
        b = (char *)realloc(b, cap);
    }
    memset(b + n, 0, PAD);
    *len = n;
    return b;
}

// ---- command line --------------------------------------------------------------------------

enum opt_action {
    OPT_HELP, OPT_NONE, OPT_FORCE, OPT_NOSKIP, OPT_DIALECT0, OPT_DIALECT1, OPT_NONET,
    OPT_PART, OPT_IGNORED_VALUE, OPT_OD, OPT_OF, OPT_MGI, OPT_MGIKEY, OPT_MGIPP, OPT_MGICP,
};

// One accepted option: its exact word, whether it uses up the following word, and what pelto_main
// does with it.
struct option_def {
    const char *word;
    int         takes_value;
    opt_action  action;
};

// Words must be in lower case here, because pelto_main lowers the typed word before comparing.
// Entries with OPT_NONE are accepted without effect, and -l also swallows its value.
static constexpr option_def options[] = {
    {"-h", 0, OPT_HELP},          {"-help", 0, OPT_HELP},       {"-x", 0, OPT_NONE},
    {"-n", 0, OPT_NONE},          {"-f", 0, OPT_FORCE},         {"-w", 0, OPT_FORCE},
    {"-noio", 0, OPT_NONE},       {"-addio", 0, OPT_NONE},      {"-ns", 0, OPT_NOSKIP},
    {"-nt", 0, OPT_NONE},         {"-booledozer", 0, OPT_DIALECT0},
    {"-meridan", 0, OPT_DIALECT1}, {"-garvel", 0, OPT_DIALECT0}, {"-none", 0, OPT_DIALECT0},
    {"-synopsys", 0, OPT_DIALECT0}, {"-viewlogic", 0, OPT_DIALECT0},
    {"-nonet", 0, OPT_NONET},     {"-p", 1, OPT_PART},          {"-l", 1, OPT_IGNORED_VALUE},
    {"-od", 1, OPT_OD},           {"-of", 1, OPT_OF},           {"-mgi", 1, OPT_MGI},
    {"-mgikey", 1, OPT_MGIKEY},   {"-mgipp", 1, OPT_MGIPP},     {"-mgicp", 1, OPT_MGICP},
};

static char *copy_value(const char *v)
{
    char *c = str_dup(v);
    if (!c) { pelto_log(LOG_FIRST, "Out of memory in file %s at line %d\n", __FILE__, __LINE__); exit(1); }
    return c;
}

char **pelto_command_words(int argc, char **argv, int *count)
{
    // Starts at 1 for the ending zero, then adds each argument and one blank. For the arguments "a
    // b" and "c" this gives 1 + 4 + 2 = 7, and 7 / 2 + 3 = 6 slots hold pelto, a, b, c and the
    // closing null.
    size_t len = 1;
    for (int i = 1; i < argc; i++) len += strlen(argv[i]) + 1;
    char *line = (char *)malloc(len);
    // At most one word per two characters of the line, plus element 0 and the end.
    char **words = (char **)calloc(len / 2 + 3, sizeof(char *));
    if (!line || !words) {
        // The logs are not open this early, so the message goes to stderr.
        fprintf(stderr, "pelto: out of memory\n");
        exit(1);
    }
    char *q = line;
    for (int i = 1; i < argc; i++) {
        if (i > 1) *q++ = ' ';
        size_t n = strlen(argv[i]);
        memcpy(q, argv[i], n);
        q += n;
    }
    *q = 0;
    int n = 0;
    // The path the program was started by is replaced with its fixed name.
    words[n++] = copy_value(PROGRAM_NAME);
    for (char *p = line; *p;) {
        while (*p == ' ') p++;
        if (!*p) break;
        char *start = p;
        while (*p && *p != ' ') p++;
        // Each word gets its own writable memory, which matters because pelto_main lowers option
        // words in place.
        char *w = (char *)malloc((size_t)(p - start) + 1);
        if (!w) {
            fprintf(stderr, "pelto: out of memory\n");
            exit(1);
        }
        memcpy(w, start, (size_t)(p - start));
        w[p - start] = 0;
        words[n++] = w;
    }
    words[n] = nullptr;
    free(line);
    *count = n;
    return words;
}

int pelto_main(int argc, char **argv)
{
    first_log = fopen("ckstdio.out", "w");
    // Registered before the first possible exit, so the end marker is written on the error paths
    // as well as after a normal return.
    atexit(write_end_marker);

    char line[512];
    snprintf(line, sizeof line, "Program %s version %s.\n", PROGRAM_NAME, PROGRAM_VERSION);
    page_stop_write(first_log, line);
    snprintf(line, sizeof line, "%s.\n", PROGRAM_NOTICE);
    page_stop_write(first_log, line);

    if (argc < 2) {
        pelto_usage_short();
        exit(18);
    }

    static name_list *inputs;
    for (int i = 1; i < argc; i++) {
        char *w = argv[i];
        // Words without a leading dash are input files and may stand before, between or after the
        // options.
        if (w[0] != '-') {
            if (!name_list_push(&inputs, w, 0)) {
                pelto_log(LOG_FIRST, "Out of memory in file %s at line %d\n", __FILE__, __LINE__);
                exit(1);
            }
            continue;
        }
        // Lowers only the option word: -OF works like -of, while its value is fetched separately
        // below and keeps its case.
        for (char *q = w; *q; q++)
            if (*q >= 'A' && *q <= 'Z') *q = (char)(*q - 'A' + 'a');
        const option_def *o = nullptr;
        for (const option_def &d : options)
            if (strcmp(d.word, w) == 0) { o = &d; break; }
        // An unknown word and a value option at the end of the line are treated alike, with the
        // short usage and code 19.
        if (!o || (o->takes_value && i + 1 >= argc)) {
            pelto_usage_short();
            exit(19);
        }
        // The next word is taken whatever it looks like, so "-of -f" names the output -f and does
        // not force overwriting.
        const char *value = o->takes_value ? argv[++i] : nullptr;
        switch (o->action) {
        // Ends the program at once, so words after the help option are not looked at.
        case OPT_HELP: pelto_usage_long(); exit(1);
        case OPT_NONE: break;
        case OPT_FORCE: pelto_opts.force_overwrite = 1; break;
        case OPT_NOSKIP: scan_skip_switch = 0; break;
        case OPT_DIALECT0: pelto_opts.dialect = DIALECT_DEFAULT; break;
        case OPT_DIALECT1: pelto_opts.dialect = DIALECT_MERIDAN; break;
        case OPT_NONET: pelto_opts.write_netlist = 0; break;
        case OPT_PART: pelto_opts.part = copy_value(value); break;
        case OPT_IGNORED_VALUE: break;
        case OPT_OD: pelto_opts.output_dir = copy_value(value); break;
        case OPT_OF: pelto_opts.output_file = copy_value(value); break;
        case OPT_MGI:
            pelto_opts.write_component_file = 1;
            pelto_opts.component_file = copy_value(value);
            break;
        case OPT_MGIKEY: mgi_key = copy_value(value); break;
        case OPT_MGIPP: mgi_property_prefix = copy_value(value); break;
        case OPT_MGICP: mgi_cell_prefix = copy_value(value); break;
        }
    }

    // Its place depends on the -od option, so this log opens only after parsing; earlier messages
    // reach the first log alone.
    char *log_name = must(pelto_opts.output_dir ? str_join(pelto_opts.output_dir, "pelto.log")
                                                : str_dup("pelto.log"),
                          __LINE__);
    second_log = fopen(log_name, "w");
    free(log_name);
    if (second_log) {
        // Option words appear here in lower case, since the parsing loop changed them in place.
        for (int i = 0; i < argc; i++) fprintf(second_log, "%s ", argv[i]);
        fprintf(second_log, "\n");
        fflush(second_log);
        fprintf(second_log, "Program %s version %s.\n", PROGRAM_NAME, PROGRAM_VERSION);
        fprintf(second_log, "%s\n", PROGRAM_NOTICE);
    }

    if (!inputs) {
        pelto_usage_short();
        exit(19);
    }

    int result = 0;
    // Files are converted one at a time, and an error in one exits the program, so the files after
    // it are not read.
    for (name_list *e = inputs; e; e = e->next) {
        pelto_current_file = e->text;
        // A directory opens for reading on this system but holds no text.
        struct stat st;
        FILE *f = stat(e->text, &st) == 0 && S_ISDIR(st.st_mode) ? nullptr : fopen(e->text, "rb");
        if (!f) {
            pelto_log(LOG_BOTH, "\n");
            pelto_log(LOG_BOTH, "Error: Could not open \"%s\" for read.\n", e->text);
            pelto_usage_long();
            exit(16);
        }
        pelto_log(LOG_BOTH, "Reading EDIF netlist file %s ...\n", e->text);
        size_t len;
        char *text = read_whole(f, &len);
        fclose(f);
        design_lists lists = walk_file_forms(text, len);
        // The design records hold the tree's texts but none of its records,
        // whose memory serves the link pass and the writers instead.
        ne_release_records(rec_add_chunk);
        scan_skip_switch = 1;
        result = convert_file(lists);
        // The text buffer is kept until the writers are done with this file.
        free(text);
    }
    // convert_file returns 0 whenever it returns, so failures show only through the exit codes
    // above.
    return result;
}
