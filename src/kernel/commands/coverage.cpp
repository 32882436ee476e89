/*
 * Turns the line counters that loaded units carry into per-file coverage figures, prints them,
 * reads a printed report back, and answers the Tcl coverage commands. The counters in the units
 * are the source; the sorted tables are copies, built on demand and thrown away by flag when the
 * counters may have changed. Counts from a reloaded report whose lines match no loaded unit can be
 * kept in a separate list, which the report prints after the tables. The tables borrow their file
 * names, so they must be let go when the units are freed.
 */
#include "kernel/commands/coverage.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/pools.h"

// Shared by the functions here: the two tables with their built flag, and the list of extra files,
// which lives on when the tables are rebuilt.
coverage_state_t coverage_state;

static const char UNKNOWN_FILE[] = "<unknown file>";

int coverage_enabled() { return elab_options.coverage; }

// Lowers the flag and frees nothing: the old tables stay allocated until the next build replaces
// them, so this is cheap to call whenever counters move on.
void coverage_tables_stale() { coverage_state.tables_built = 0; }

// Both tables go together, because the file records point into the entries. The names are not
// freed, as they are not owned by the entries.
static void free_tables()
{
    mem_free(coverage_state.entries);
    mem_free(coverage_state.files);
    coverage_state.entries = nullptr;
    coverage_state.files = nullptr;
    coverage_state.entry_count = 0;
    coverage_state.file_count = 0;
}

// Extra files own their names and lines, unlike the table entries. A caller must also null
// last_extra, which would otherwise point at freed memory.
static void free_extra()
{
    cov_extra_file *f = coverage_state.extra;
    while (f) {
        // Taken before the node is freed, since the link lies inside it.
        cov_extra_file *next = f->next;
        for (cov_extra_line *l = f->first; l;) {
            cov_extra_line *n = l->next;
            mem_free(l);
            l = n;
        }
        mem_free(f->name);
        mem_free(f);
        f = next;
    }
    coverage_state.extra = nullptr;
}

// Clears the counters in the units themselves, not the table copies, so built tables must be
// marked stale alongside. A unit without a line table is passed over.
static void zero_counts()
{
    for (du_rec *u = du_list_first(); u; u = u->next)
        for (uint32_t i = 0; u->lines && i < u->line_count; i++)
            u->lines[i].count = 0;
}

static uint32_t add_saturated(uint32_t a, uint32_t b)
{
    // The test subtracts instead of adding, so it can't wrap. For example COV_SATURATED - 2 plus 5
    // gives COV_SATURATED, and a count once saturated stays so.
    if (a == COV_SATURATED || b == COV_SATURATED || a > COV_SATURATED - b)
        return COV_SATURATED;
    return a + b;
}

// Orders by file name, then by line. Merging needs equal lines side by side, and find_file needs
// the names in strcmp order. Lines are compared, not subtracted, as a difference might not fit an
// int.
static int by_file_line(const void *a, const void *b)
{
    const cov_line_entry *x = static_cast<const cov_line_entry *>(a);
    const cov_line_entry *y = static_cast<const cov_line_entry *>(b);
    int c = strcmp(x->file, y->file);
    if (c)
        return c;
    return x->line < y->line ? -1 : x->line > y->line ? 1 : 0;
}

// Never gives null, so the sort and the merge can compare names without a test. Items with no
// known file gather under one placeholder name.
static const char *item_file(du_rec *u, const line_item &it)
{
    const char *name = du_source_file_name(u, it.file_index);
    return name ? name : UNKNOWN_FILE;
}

// Works in four passes: collect the items of the units, sort them, merge equal lines, then cut the
// result into one record per file. Counts are copied here, so later counting shows only after the
// flag is lowered and a new build runs.
void coverage_build_tables()
{
    if (coverage_state.tables_built)
        return;
    coverage_state.tables_built = 1;
    srcmap_index_all();
    free_tables();

    // An upper bound: end markers and items sharing an address are dropped below, so fewer entries
    // may be filled.
    uint32_t total = 0;
    for (du_rec *u = du_list_first(); u; u = u->next)
        if (u->lines)
            total += u->line_count;
    cov_line_entry *e = static_cast<cov_line_entry *>(mem_zalloc((total ? total : 1) * sizeof *e));
    uint32_t n = 0;
    for (du_rec *u = du_list_first(); u; u = u->next) {
        if (!u->lines)
            continue;
        uint32_t items = u->line_count;
        // Of several items at one code address only the last counts. The
        // end marker (line 0) is no statement: it is the last item, or,
        // when the unit's code continues in a chunk below its first, an
        // item amid the others.
        for (uint32_t j = 0; j < items; j++) {
            const line_item &it = u->lines[j];
            if (it.line == 0)
                continue;
            if (j + 1 < items && u->lines[j + 1].line != 0 && u->lines[j + 1].address == it.address)
                continue;
            e[n++] = {item_file(u, it), it.line, it.count};
        }
    }
    qsort(e, n, sizeof *e, by_file_line);

    // Merges in place: m never passes i, so no entry is overwritten before it is read. Two items
    // of one file and line with counts 3 and 4 become one entry with 7, and it counts as a single
    // line in the totals.
    uint32_t m = 0;
    for (uint32_t i = 0; i < n; i++) {
        if (m && e[m - 1].line == e[i].line && strcmp(e[m - 1].file, e[i].file) == 0)
            e[m - 1].count = add_saturated(e[m - 1].count, e[i].count);
        else
            e[m++] = e[i];
    }

    // Files are counted before the next loop, which nulls names and so would break this comparison
    // with the previous entry.
    uint32_t files = 0;
    for (uint32_t i = 0; i < m; i++)
        if (i == 0 || strcmp(e[i].file, e[i - 1].file) != 0)
            files++;
    cov_file_record *f = static_cast<cov_file_record *>(mem_zalloc((files ? files : 1) * sizeof *f));
    // Holds the running name apart from the entries, because the previous entry's name may already
    // be null.
    const char *current = nullptr;
    uint32_t k = 0;
    for (uint32_t i = 0; i < m; i++) {
        if (!current || strcmp(e[i].file, current) != 0) {
            current = e[i].file;
            f[k++].first = &e[i];
        } else {
            // Only the first entry of a file keeps its name; readers must take it through the
            // record's first pointer.
            e[i].file = nullptr;
        }
        cov_file_record &r = f[k - 1];
        r.lines++;
        if (e[i].count)
            r.hits++;
    }
    for (uint32_t i = 0; i < k; i++)
        f[i].fraction = f[i].lines ? (double)f[i].hits / f[i].lines : 0.0;
    coverage_state.entries = e;
    coverage_state.entry_count = m;
    coverage_state.files = f;
    coverage_state.file_count = k;
}

static double percent(uint32_t hits, uint32_t lines)
{
    return lines ? 100.0 * hits / lines : 0.0;
}

// The attribute lets the compiler check literal formats against their arguments.
static void put(FILE *out, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static void put(FILE *out, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(out, fmt, ap);
    va_end(ap);
    // Flushed after each piece, so the output doesn't linger in the stream's buffer.
    fflush(out);
}

// Builds the format at run time: a width of 12 gives "# %-12s %8s %8s %8s". The leading # makes
// coverage_reload skip the header, and takes the same two columns as the blanks before a file row.
static void report_header(FILE *out, int width)
{
    char fmt[64];
    snprintf(fmt, sizeof fmt, "# %%-%ds %%8s %%8s %%8s\n", width);
    put(out, fmt, "File", "Lines", "Hits", "  %  ");
    put(out, fmt, "----", "-----", "----", "-----");
}

static void listing_head(FILE *out) { put(out, "#\n#   Line    Count\n#   ----    -----\n"); }

// Writes the form coverage_reload reads: a file row has a name and three numbers, a line row a
// line and its count. Without lines there is one header and a row per file; with lines each file
// gets its own header and listing. Nothing is printed if there are no files.
void coverage_report_write(FILE *out, int lines)
{
    coverage_build_tables();
    const coverage_state_t &s = coverage_state;
    int width = 0;
    for (uint32_t i = 0; i < s.file_count; i++)
        width = std::max(width, (int)strlen(s.files[i].first->file));
    // Extra files share the columns, so their names count towards the width too.
    for (const cov_extra_file *x = s.extra; x; x = x->next)
        width = std::max(width, (int)strlen(x->name));
    char row[64];
    snprintf(row, sizeof row, "  %%-%ds %%8lu %%8lu %%8.1f\n", width);
    int first = 1;
    for (uint32_t i = 0; i < s.file_count; i++) {
        const cov_file_record &r = s.files[i];
        if (first || lines)
            report_header(out, width);
        first = 0;
        put(out, row, r.first->file, (unsigned long)r.lines, (unsigned long)r.hits, percent(r.hits, r.lines));
        if (lines) {
            listing_head(out);
            // Names are null past the first entry, but line and count are valid throughout the
            // run.
            for (uint32_t j = 0; j < r.lines; j++)
                put(out, "%8lu %8lu\n", (unsigned long)r.first[j].line, (unsigned long)r.first[j].count);
            put(out, "#\n");
        }
    }
    for (const cov_extra_file *x = s.extra; x; x = x->next) {
        if (first || lines)
            report_header(out, width);
        first = 0;
        put(out, row, x->name, (unsigned long)x->lines, (unsigned long)x->hits, percent(x->hits, x->lines));
        if (lines) {
            listing_head(out);
            for (const cov_extra_line *l = x->first; l; l = l->next)
                put(out, "%8lu %8lu\n", (unsigned long)l->line, (unsigned long)l->count);
            put(out, "#\n");
        }
    }
}

// The extra file last added to, found first.
static cov_extra_file *last_extra;

// Appends at the tail, so files and lines keep the order they were read in. The name is copied
// because the caller's buffer is reused for later rows.
static void extra_add(const char *file, uint32_t line, uint32_t count)
{
    // Rows of one file come together in a report, so the file last used is tried before the list
    // is walked.
    cov_extra_file *f = last_extra;
    if (!f || strcmp(f->name, file) != 0) {
        f = coverage_state.extra;
        while (f && strcmp(f->name, file) != 0)
            f = f->next;
    }
    if (!f) {
        f = static_cast<cov_extra_file *>(mem_zalloc(sizeof *f));
        f->name = mem_strdup(file);
        cov_extra_file **end = &coverage_state.extra;
        while (*end)
            end = &(*end)->next;
        *end = f;
    }
    last_extra = f;
    cov_extra_line *l = static_cast<cov_extra_line *>(mem_zalloc(sizeof *l));
    l->line = line;
    l->count = count;
    if (f->last)
        f->last->next = l;
    else
        f->first = l;
    f->last = l;
    f->lines++;
    if (count)
        f->hits++;
}

// Assigns the count instead of adding it. Returns 1 only if a loaded unit has the line; a line put
// in the extra list still returns 0 and is left out of the number reported as set.
int coverage_reload_line(const char *file, uint32_t line, uint32_t count, int keep)
{
    const srcmap_line_hit *hit = srcmap_line_addresses(file, (int)line);
    if (hit && hit->item) {
        hit->item->count = count;
        return 1;
    }
    if (keep)
        extra_add(file, line, count);
    return 0;
}

// Drops the extra files as well, which coverage_reset leaves in place.
void coverage_clear()
{
    zero_counts();
    free_extra();
    last_extra = nullptr;
    coverage_state.tables_built = 0;
}

enum { RELOAD_LINE_MAX = 520, RELOAD_WORD_MAX = 260 };

// Reads one line of at most RELOAD_LINE_MAX characters; a longer one is
// read to its end and given as empty, so that it is skipped. 0 at the end.
static int read_line(FILE *in, char *buf)
{
    // Room for 520 characters, the newline and the terminator. A last line without a newline is
    // accepted if it has at most 520 characters.
    if (!fgets(buf, RELOAD_LINE_MAX + 2, in))
        return 0;
    size_t n = strlen(buf);
    if (n && buf[n - 1] == '\n')
        return 1;
    if (n > RELOAD_LINE_MAX) {
        int c;
        // Eats the rest of the long line, so that its tail isn't taken for a row of its own.
        while ((c = fgetc(in)) != EOF && c != '\n') {}
        buf[0] = 0;
    }
    return 1;
}

static int parse_ulong(const char *word, unsigned long *v)
{
    // strtoul alone would accept a sign and give 0 for a plain word, so a leading digit is
    // required. Text after the digits is ignored.
    if (!isdigit((unsigned char)word[0]))
        return 0;
    char *end;
    *v = strtoul(word, &end, 10);
    return 1;
}

// Returns the number of lines set in loaded units, or -1 if the file can't be opened. The counters
// are zeroed whether or not keep is given; keep saves the present extra files and stores further
// unmatched lines.
long coverage_reload(const char *path, int keep)
{
    FILE *in = fopen(path, "r");
    // Tested before anything is cleared, so a wrong path leaves the present counts as they are.
    if (!in)
        return -1;
    zero_counts();
    if (!keep) {
        free_extra();
        last_extra = nullptr;
    }
    srcmap_index_all();
    char buf[RELOAD_LINE_MAX + 2];
    // The file that line rows belong to; empty until the first file row, and line rows before that
    // are ignored.
    char current[RELOAD_WORD_MAX + 1] = "";
    unsigned long set = 0;
    while (read_line(in, buf)) {
        const char *p = buf;
        while (isspace((unsigned char)*p))
            p++;
        if (!*p || *p == '#')
            continue;
        size_t wlen = strcspn(p, " \t\r\n\f\v");
        if (wlen > RELOAD_WORD_MAX)
            continue;
        char word[RELOAD_WORD_MAX + 1];
        memcpy(word, p, wlen);
        word[wlen] = 0;
        // The rest: two numbers, then a fourth word for a file row.
        unsigned long a = 0, b = 0;
        char tail[RELOAD_LINE_MAX + 1];
        int got = sscanf(p + wlen, "%lu %lu %520s", &a, &b, tail);
        if (got == 3) {
            memcpy(current, word, wlen + 1);
        } else if (got == 1) {
            unsigned long line;
            if (parse_ulong(word, &line) && current[0] &&
                coverage_reload_line(current, (uint32_t)line, (uint32_t)a, keep))
                set++;
        }
    }
    transcript_printf("Coverage reloaded, %lu lines were set\n", set);
    fclose(in);
    coverage_state.tables_built = 0;
    return (long)set;
}

// A nonzero keep leaves the units untouched, which the full restart needs as their line tables are
// freed with them. The extra files stay either way.
void coverage_reset(int keep)
{
    free_tables();
    coverage_state.tables_built = 0;
    if (!keep)
        zero_counts();
}

// ---------------------------------------------------------------- commands

static int fail(Tcl_Interp *interp, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
static int fail(Tcl_Interp *interp, const char *fmt, ...)
{
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    // The text is on the stack, so Tcl is told to copy it. Messages over 1023 characters are cut.
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_ERROR;
}

static int not_enabled(Tcl_Interp *interp)
{
    return fail(interp, "Code coverage not enabled");
}

static const char SUBCOMMANDS[] = "clear | report | reload";
static const char REPORT_USAGE[] = "[ -file <filename> ] [ -lines ]";
static const char RELOAD_USAGE[] = "<filename> [ -keep ]";

// Options are all checked before the file is opened, so a bad word can't empty an existing report.
// If -file is given twice, the last one counts.
static int report_subcommand(Tcl_Interp *interp, int argc, const char **argv)
{
    const char *file = nullptr;
    int lines = 0;
    for (int i = 2; i < argc; i++) {
        const char *w = argv[i];
        if (strcmp(w, "-l") == 0 || strcmp(w, "-lines") == 0) {
            lines = 1;
        } else if (strcmp(w, "-f") == 0 || strcmp(w, "-file") == 0) {
            if (i + 1 >= argc)
                return fail(interp, "Missing argument to \"%s\"; should be \"%s %s\"", w, "coverage report",
                            REPORT_USAGE);
            file = argv[++i];
        } else {
            return fail(interp, "Invalid option \"%s\"; should be \"%s %s\"", w, "coverage report", REPORT_USAGE);
        }
    }
    FILE *out = stdout;
    if (file) {
        out = fopen(file, "w");
        if (!out)
            return fail(interp, "Can't open output file for writing - %s", file);
    }
    coverage_report_write(out, lines);
    // Closes only what was opened here; stdout must stay open for the rest of the program.
    if (file)
        fclose(out);
    return TCL_OK;
}

static int reload_subcommand(Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 3)
        return fail(interp, "Invalid command; should be \"%s %s\"", "coverage reload", RELOAD_USAGE);
    int keep = 0;
    if (argc > 4 || (argc == 4 && strcmp(argv[3], "-k") != 0 && strcmp(argv[3], "-keep") != 0))
        return fail(interp, "Invalid option \"%s\"; should be \"%s %s\"", argv[3], "coverage reload", RELOAD_USAGE);
    if (argc == 4)
        keep = 1;
    if (coverage_reload(argv[2], keep) < 0)
        return fail(interp, "Can't open file for reading - %s", argv[2]);
    return TCL_OK;
}

int coverage_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // Tested ahead of the arguments, so with coverage off even a malformed command gets this
    // answer.
    if (!coverage_enabled())
        return not_enabled(interp);
    if (argc < 2)
        return fail(interp, "Invalid command; should be \"%s %s\"", argv[0], SUBCOMMANDS);
    const char *sub = argv[1];
    if (strcmp(sub, "report") == 0)
        return report_subcommand(interp, argc, argv);
    if (strcmp(sub, "reload") == 0)
        return reload_subcommand(interp, argc, argv);
    if (strcmp(sub, "clear") == 0) {
        if (argc > 2)
            return fail(interp, "Invalid command; should be \"%s %s\"", argv[0], SUBCOMMANDS);
        coverage_clear();
        return TCL_OK;
    }
    // The word is kept in a buffer of 128 characters: a longer one leaves
    // the error without a text.
    if (strlen(sub) > 128) {
        Tcl_ResetResult(interp);
        return TCL_ERROR;
    }
    return fail(interp, "Invalid option \"%s\"; should be \"%s %s\"", sub, argv[0], SUBCOMMANDS);
}

// Binary search that relies on the build's strcmp order, so the tables must be built first. The
// name has to match in full. With no files hi starts at -1 and the result is null.
static const cov_file_record *find_file(const char *name)
{
    int lo = 0, hi = (int)coverage_state.file_count - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = strcmp(name, coverage_state.files[mid].first->file);
        if (c == 0)
            return &coverage_state.files[mid];
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return nullptr;
}

// Without an argument, gives a list per file of name, lines, hits and fraction, such as "top.v 4 3
// 0.750". With a file, gives one flat list of alternating lines and counts. Extra files are not
// included, as the tables hold loaded units only.
int coverage_data_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (!coverage_enabled())
        return not_enabled(interp);
    if (argc > 2)
        return fail(interp, "Invalid command; should be \"%s %s\"", argv[0], "[file pathname]");
    coverage_build_tables();
    if (!coverage_state.file_count)
        return fail(interp, "No coverage data to report!");
    char num[32];
    if (argc == 1) {
        // Built as a list of lists.
        Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
        for (uint32_t i = 0; i < coverage_state.file_count; i++) {
            const cov_file_record &r = coverage_state.files[i];
            Tcl_Obj *sub = Tcl_NewListObj(0, nullptr);
            Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewStringObj(r.first->file, -1));
            snprintf(num, sizeof num, "%lu", (unsigned long)r.lines);
            Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewStringObj(num, -1));
            snprintf(num, sizeof num, "%lu", (unsigned long)r.hits);
            Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewStringObj(num, -1));
            snprintf(num, sizeof num, "%.3f", r.lines ? (double)r.hits / r.lines : 0.0);
            Tcl_ListObjAppendElement(nullptr, sub, Tcl_NewStringObj(num, -1));
            Tcl_ListObjAppendElement(nullptr, list, sub);
        }
        Tcl_SetObjResult(interp, list);
        return TCL_OK;
    }
    const cov_file_record *r = find_file(argv[1]);
    if (!r)
        return fail(interp, "No coverage data found for file %s", argv[1]);
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (uint32_t j = 0; j < r->lines; j++) {
        snprintf(num, sizeof num, "%lu", (unsigned long)r->first[j].line);
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(num, -1));
        // A saturated count is a lower bound, not an exact number, so it is given as a word that
        // scripts must be ready for.
        if (r->first[j].count == COV_SATURATED)
            snprintf(num, sizeof num, "INF");
        else
            snprintf(num, sizeof num, "%lu", (unsigned long)r->first[j].count);
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(num, -1));
    }
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

// Answers with coverage off too, so a script can ask before using the other commands, which fail
// then.
int coverage_enabled_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc > 1)
        return fail(interp, "Invalid format; should be just \"%s\"", argv[0]);
    char text[16];
    snprintf(text, sizeof text, "%d", coverage_enabled());
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}
