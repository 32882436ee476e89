/*
 * Keeps a library's _info file in memory: it is read and parsed into units with attribute lines,
 * searched and changed there, and written back through a temporary file. A primary unit is
 * reachable in two ways, through the library's linked list and through a name tree whose entry
 * heads a chain of same-named units, newest first. unit_add_in and unit_remove must keep both in
 * step. Units and lines come from a pool and are unlinked, not freed. Once lib_release_all has
 * dropped the trees, adding and writing are refused.
 */
#include "shared/libdir/lib_dir.h"

#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/base/tool_hooks.h"
#include "shared/libdir/rbt_tree.h"
#include "shared/text/vhdl_literals.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The process-wide list of libraries read, newest first.
static lib_dir *libraries_read;

// ---- Allocation: everything here lives in the "no free pool" ----

static char *nofree_copy(const char *text, size_t len)
{
    char *copy = (char *)nofree_alloc(len + 1);
    memcpy(copy, text, len);
    copy[len] = '\0';
    return copy;
}

static char *nofree_strdup(const char *text)
{
    return nofree_copy(text, strlen(text));
}

static void *tree_alloc(size_t size) { return nofree_alloc(size); }
// Tree nodes go away with the pool.
static void tree_free(void *) {}

// ---- Names ----

static inline int fold_ascii(int c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

int unit_name_compare(const char *a, const char *b)
{
    if (a[0] == '\\' && b[0] == '\\')
        return strcmp(a, b);
    const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
    for (;; p++, q++) {
        int c = fold_ascii(*p), d = fold_ascii(*q);
        if (c != d || c == 0)
            return c - d;
    }
}

// The tree hands over a bare name as the key and a unit as the stored item, so a search needs no
// dummy unit.
static int unit_tree_compare(const void *key, const void *item)
{
    return unit_name_compare((const char *)key, ((const lib_unit *)item)->name);
}

static lib_dir *lib_new(const char *path)
{
    lib_dir *lib = (lib_dir *)nofree_alloc(sizeof(lib_dir));
    memset(lib, 0, sizeof *lib);
    lib->path = nofree_strdup(path);
    lib->format = LIB_FORMAT_DEFAULT;
    lib->units = rbt_create(unit_tree_compare, tree_alloc, tree_free);
    return lib;
}

static lib_unit *unit_new(lib_dir *lib, int kind, const char *name)
{
    lib_unit *u = (lib_unit *)nofree_alloc(sizeof(lib_unit));
    memset(u, 0, sizeof *u);
    u->name = nofree_strdup(name);
    u->kind = (char)kind;
    u->library = lib;
    return u;
}

// ---- Finding units ----

lib_unit *lib_find_primary(lib_dir *lib, const char *name, int exact)
{
    if (!lib || !name)
        return nullptr;
    lib_unit *u = (lib_unit *)rbt_find(lib->units, name);
    if (!u) {
        // A Verilog module may be named as an extended identifier.
        size_t len = strlen(name);
        if (exact || len < 3 || name[0] != '\\' || name[len - 1] != '\\')
            return nullptr;
        char *plain = (char *)mem_zalloc(len);
        memcpy(plain, name + 1, len - 2);
        lib_unit *found = nullptr;
        // The tree ignores case for the plain name, so the exact spelling is checked here, along
        // the whole chain.
        for (u = (lib_unit *)rbt_find(lib->units, plain); u; u = u->older) {
            if (u->kind == 'v' && strcmp(u->name, plain) == 0) {
                found = u;
                break;
            }
        }
        mem_free(plain);
        return found;
    }
    // The chain may hold names that differ only in case; an exact spelling wins over the newest
    // entry.
    for (lib_unit *x = u; x; x = x->older)
        if (strcmp(x->name, name) == 0)
            return x;
    // A different spelling is accepted only when it is unambiguous. With Top alone, TOP finds it;
    // with Top and top both present, TOP finds nothing.
    if (!exact && !u->older)
        return u;
    return nullptr;
}

lib_unit *lib_find_secondary(lib_unit *primary, const char *name)
{
    if (!primary)
        return nullptr;
    if (!name)
        return primary;
    // Secondaries of a 'v' unit are matched by exact case, and the name "verilog" stands for the
    // primary itself. Other kinds use the case rules of unit_name_compare.
    if (primary->kind == 'v') {
        if (strcmp(name, "verilog") == 0)
            return primary;
        for (lib_unit *s = primary->secondaries; s; s = s->next)
            if (strcmp(s->name, name) == 0)
                return s;
        return nullptr;
    }
    for (lib_unit *s = primary->secondaries; s; s = s->next)
        if (unit_name_compare(s->name, name) == 0)
            return s;
    return nullptr;
}

lib_unit *lib_find_unit(lib_dir *lib, const char *primary, const char *secondary)
{
    return lib_find_secondary(lib_find_primary(lib, primary, 0), secondary);
}

lib_unit *lib_find_unit_exact(lib_dir *lib, const char *primary, const char *secondary)
{
    return lib_find_secondary(lib_find_primary(lib, primary, 1), secondary);
}

// ---- Changing units ----

// While a file is read, new units follow the ones read before them, so
// that writing the library back gives the same order.
struct lib_read_state {
    lib_unit  *last_primary;  // tail of the file-order list; null: look it up
};

static void unlink_unit(lib_unit **head, lib_unit *u)
{
    // p points at the link to change rather than at a unit, so the head needs no special case.
    for (lib_unit **p = head; *p; p = &(*p)->next) {
        if (*p == u) {
            *p = u->next;
            break;
        }
    }
    u->next = nullptr;
}

void unit_remove(lib_unit *u)
{
    if (!u)
        return;
    // A secondary is linked only from its primary, so neither the tree nor the library's list is
    // touched.
    if (u->primary) {
        unlink_unit(&u->primary->secondaries, u);
        return;
    }
    lib_dir *lib = u->library;
    unlink_unit(&lib->first, u);
    lib_unit *held = (lib_unit *)rbt_find(lib->units, u->name);
    // The tree knows only the head of a name chain. Removing the head must hand its place to the
    // next older unit, or the rest of the chain could no longer be found.
    if (held == u) {
        rbt_delete(lib->units, u->name);
        if (u->older)
            rbt_insert(lib->units, u->older->name, u->older);
    } else {
        for (lib_unit *x = held; x; x = x->older) {
            if (x->older == u) {
                x->older = u->older;
                break;
            }
        }
    }
    u->older = nullptr;
}

static lib_unit *unit_add_in(lib_dir *lib, int kind, const char *primary, const char *secondary,
                             lib_read_state *reading)
{
    lib_unit *existing = lib_find_unit_exact(lib, primary, secondary);
    if (existing) {
        // Adding the same primary again reuses the object: its secondaries and its place in the
        // lists stay, and only its attribute lines are dropped. Pointers held to it remain valid.
        if (!secondary && !existing->primary && existing->kind == kind) {
            existing->attrs = nullptr;
            return existing;
        }
        // An optimized module or primitive lives beside its source unit.
        bool beside = (kind == 'u' && existing->kind == 'U') ||
                      (kind == 'q' && existing->kind == 'v');
        if (!beside) {
            // The remembered tail is about to leave the list. Appending to it afterwards would
            // lose the new units, so the tail is looked up again at the next primary.
            if (reading && existing == reading->last_primary)
                reading->last_primary = nullptr;
            unit_remove(existing);
        }
    }

    if (secondary) {
        // Looked up only after the removal above, which can take out the primary itself: for a 'v'
        // unit the name "verilog" resolves to it. Without an owner nothing is added.
        lib_unit *owner = lib_find_unit_exact(lib, primary, nullptr);
        if (!owner)
            return nullptr;
        lib_unit *u = unit_new(lib, kind, secondary);
        u->primary = owner;
        if (reading) {
            lib_unit **tail = &owner->secondaries;
            while (*tail)
                tail = &(*tail)->next;
            *tail = u;
        } else {
            u->next = owner->secondaries;
            owner->secondaries = u;
        }
        return u;
    }

    lib_unit *u = unit_new(lib, kind, primary);
    if (reading) {
        // Walks the list only when no tail is remembered; otherwise each append is a single step,
        // however many units the file holds.
        if (!reading->last_primary && lib->first) {
            reading->last_primary = lib->first;
            while (reading->last_primary->next)
                reading->last_primary = reading->last_primary->next;
        }
        if (reading->last_primary)
            reading->last_primary->next = u;
        else
            lib->first = u;
        reading->last_primary = u;
    } else {
        u->next = lib->first;
        lib->first = u;
    }
    void **slot = rbt_insert(lib->units, u->name, u);
    // A slot means the tree already has an entry for this name and did not take the new unit, so
    // it must be joined to the chain by hand.
    if (slot) {
        lib_unit *held = (lib_unit *)*slot;
        if (reading) {
            // Units of one name are written newest first: the one read
            // first stays the newest.
            while (held->older)
                held = held->older;
            held->older = u;
        } else {
            // The new unit becomes the head of its chain and is the first one later searches see.
            u->older = held;
            *slot = u;
        }
    }
    return u;
}

lib_unit *unit_add(lib_dir *lib, int kind, const char *primary, const char *secondary)
{
    // A released library has lost its units: it takes no new ones.
    if (!lib || !primary || !lib->units)
        return nullptr;
    return unit_add_in(lib, kind, primary, secondary, nullptr);
}

// ---- Attribute lines ----

static lib_attr *attr_new(int letter, const char *text, size_t len)
{
    lib_attr *a = (lib_attr *)nofree_alloc(sizeof(lib_attr));
    // Room for the letter, the text and the terminator: 'D' with "ieee" is stored as "Dieee" in 6
    // bytes. Callers that want the text alone start at text + 1.
    a->text = (char *)nofree_alloc(len + 2);
    a->text[0] = (char)letter;
    memcpy(a->text + 1, text, len);
    a->text[len + 1] = '\0';
    a->next = nullptr;
    return a;
}

const char *unit_attr_find(const lib_unit *unit, int letter)
{
    return unit_attr_find_nth(unit, letter, 0);
}

const char *unit_attr_find_nth(const lib_unit *unit, int letter, int n)
{
    if (!unit)
        return nullptr;
    // n counts down only on lines with the right letter, because && skips the decrement on the
    // others. The result still begins with the letter.
    for (const lib_attr *a = unit->attrs; a; a = a->next)
        if (a->text[0] == letter && n-- == 0)
            return a->text;
    return nullptr;
}

int unit_attr_count(const lib_unit *unit, int letter)
{
    int n = 0;
    if (unit)
        for (const lib_attr *a = unit->attrs; a; a = a->next)
            n += a->text[0] == letter;
    return n;
}

static inline bool is_blank(int c) { return c == ' ' || c == '\t'; }

// Copies [start, start+len) into buf of size bytes; false when it does not fit.
static bool put_word(char *buf, int size, const char *start, size_t len)
{
    if (len + 1 > (size_t)size)
        return false;
    memcpy(buf, start, len);
    buf[len] = '\0';
    return true;
}

int unit_dep_split(const char *line, char *library, char *primary, char *secondary,
                   char *word, int size)
{
    if (!line || size <= 0)
        return 0;
    const char *p = line;
    if (*p == 'D')
        p++;
    char *out[4] = {library, primary, secondary, word};
    char words[4][2048];
    size_t lens[4];
    int n = 0;
    // The plain branch ends a word at the first blank, so a word that opens with a backslash goes
    // to the identifier scanner instead, and reading resumes where its cursor stopped.
    bool extended = strchr(p, '\\') != nullptr;
    for (;;) {
        while (is_blank(*p))
            p++;
        if (*p == '\0')
            break;
        // A fifth word makes the whole line invalid.
        if (n == 4)
            return 0;
        const char *start = p;
        size_t len;
        if (extended && *p == '\\') {
            int count = (int)strlen(p + 1);
            const char *cursor = p + 1;
            int success = 1;
            const char *id = scan_extended_identifier(&count, &cursor, &success, 1);
            if (!success)
                return 0;
            start = id;
            len = strlen(id);
            p = cursor;
        } else {
            while (*p && !is_blank(*p))
                p++;
            len = (size_t)(p - start);
        }
        if (len >= sizeof words[0])
            return 0;
        memcpy(words[n], start, len);
        words[n][len] = '\0';
        lens[n] = len;
        n++;
    }
    // "Dieee numeric_std x" gives library ieee, primary numeric_std, an empty secondary and the
    // final word x.
    if (n == 3) {
        // library, primary, final word: no secondary.
        memcpy(words[3], words[2], lens[2] + 1);
        lens[3] = lens[2];
        words[2][0] = '\0';
        lens[2] = 0;
    } else if (n != 4) {
        return 0;
    }
    // The caller's buffers are untouched until the whole line has parsed. A word too long for its
    // buffer still returns 0, and buffers before it may then be filled.
    for (int i = 0; i < 4; i++)
        if (!put_word(out[i], size, words[i], lens[i]))
            return 0;
    return n;
}

int unit_has_dependency(const lib_unit *unit, const char *library, const char *primary,
                        const char *secondary)
{
    if (!unit)
        return 0;
    char lib[1024], prim[1024], sec[1024], word[1024];
    for (const lib_attr *a = unit->attrs; a; a = a->next) {
        if (a->text[0] != 'D')
            continue;
        // Lines that cannot be split, or hold a word of 1024 bytes or more, count as no match.
        // Names are compared by exact case, and a null secondary matches any.
        if (!unit_dep_split(a->text, lib, prim, sec, word, sizeof lib))
            continue;
        if (strcmp(lib, library) == 0 && strcmp(prim, primary) == 0 &&
            (!secondary || strcmp(sec, secondary) == 0))
            return 1;
    }
    return 0;
}

lib_attr *unit_take_deps(lib_unit *unit)
{
    lib_attr *taken = nullptr;
    if (!unit)
        return nullptr;
    for (lib_attr **p = &unit->attrs; *p;) {
        lib_attr *a = *p;
        if (a->text[0] == 'D') {
            *p = a->next;
            // Each line goes to the front, so the taken list is in reverse order: D1, D2, D3 come
            // back as D3, D2, D1. The lines left on the unit keep their order.
            a->next = taken;
            taken = a;
        } else {
            p = &a->next;
        }
    }
    return taken;
}

static void unit_filter_attrs(lib_unit *unit, bool (*keep)(int letter, int arg), int arg)
{
    if (!unit)
        return;
    // After an unlink p stays put, since the link it points at now leads to the next line to test.
    for (lib_attr **p = &unit->attrs; *p;) {
        if (keep((*p)->text[0], arg))
            p = &(*p)->next;
        else
            *p = (*p)->next;
    }
}

static bool letter_differs(int letter, int arg) { return letter != arg; }
static bool letter_kept(int letter, int)
{
    // strchr also finds the terminator of its string, so letter 0 has to be excluded first or it
    // would be kept.
    return letter != '\0' && strchr("DFILOVdlnotw", letter) != nullptr;
}

void unit_remove_attrs(lib_unit *unit, int letter)
{
    unit_filter_attrs(unit, letter_differs, letter);
}

void unit_keep_attrs(lib_unit *unit)
{
    unit_filter_attrs(unit, letter_kept, 0);
}

lib_attr *unit_add_attr(lib_unit *unit, int letter, const char *text)
{
    if (!unit)
        return nullptr;
    if (!text)
        text = "";
    lib_attr *a = attr_new(letter, text, strlen(text));
    // New lines go to the front, so unit_attr_find returns the one added last. Parsing appends
    // instead, to keep the file's order.
    a->next = unit->attrs;
    unit->attrs = a;
    return a;
}

lib_attr *unit_set_attr(lib_unit *unit, int letter, const char *text)
{
    if (!unit)
        return nullptr;
    if (!text)
        text = "";
    // A line shared by the whole unit or the whole library is not repeated.
    lib_unit *owner = unit->primary ? unit->primary : unit;
    // Records whether the primary has any line of this letter, even with other text. Such a line
    // takes precedence over the library's.
    bool letter_seen = false;
    for (lib_attr *a = owner->attrs; a; a = a->next) {
        if (a->text[0] != letter)
            continue;
        letter_seen = true;
        if (strcmp(a->text + 1, text) == 0)
            return a;
    }
    // The library's line counts only while the primary has none of this letter. Otherwise the text
    // is added to the unit, even if the library has the same one.
    if (!letter_seen)
        for (lib_attr *a = unit->library->attrs; a; a = a->next)
            if (a->text[0] == letter && strcmp(a->text + 1, text) == 0)
                return a;
    return unit_add_attr(unit, letter, text);
}

// ---- Reading ----

static void lib_parse(lib_dir *lib, const char *file, const char *buf, size_t size)
{
    lib_read_state reading = {nullptr};
    // Lines before the first unit belong to the library; each accepted unit then moves the tail to
    // its own list.
    lib_attr **attr_tail = &lib->attrs;
    lib_unit *primary = nullptr;
    bool skipping = false;   // attribute lines of a unit that was refused
    int line_no = 0;
    const char *p = buf, *end = buf + size;

    while (p < end) {
        const char *start = p;
        while (p < end && *p != '\n' && *p != '\r')
            p++;
        const char *line_end = p;
        // A carriage return followed by a newline is consumed as one line end.
        if (p < end) {
            p++;
            if (p < end && (*p == '\n' || *p == '\r'))
                p++;
        }
        line_no++;
        size_t len = (size_t)(line_end - start);
        if (len == 0)
            continue;
        // A NUL inside a line ends its text.
        const char *nul = (const char *)memchr(start, '\0', len);
        if (nul)
            len = (size_t)(nul - start);
        if (len == 0)
            continue;
        int letter = (unsigned char)start[0];
        const char *text = start + 1;
        size_t text_len = len - 1;

        if (lib_is_primary_kind(letter) || lib_is_secondary_kind(letter)) {
            char *name = nofree_copy(text, text_len);
            lib_unit *u = nullptr;
            if (text_len == 0) {
                hook_print_message("Error - reading %s: the unit on line %d has no name\n", file, line_no);
            } else if (lib_is_primary_kind(letter)) {
                u = unit_add_in(lib, letter, name, nullptr, &reading);
                primary = u;
            } else if (!primary) {
                hook_print_message("Error - reading %s: the secondary unit %s on line %d has no primary unit\n",
                           file, name, line_no);
            } else {
                u = unit_add_in(lib, letter, primary->name, name, &reading);
                // The primary may have been replaced by the secondary's lookup.
                primary = u ? u->primary : nullptr;
            }
            // Attribute lines behind a refused unit are dropped; otherwise they would be attached
            // to the unit before it.
            skipping = u == nullptr;
            if (u) {
                attr_tail = &u->attrs;
                while (*attr_tail)
                    attr_tail = &(*attr_tail)->next;
            }
        } else if (letter == 'm') {
            // The text in the file buffer is not terminated at the line's end, so the digits are
            // copied, at most 31 of them, before strtol sees them.
            char digits[32];
            size_t n = text_len < sizeof digits - 1 ? text_len : sizeof digits - 1;
            memcpy(digits, text, n);
            digits[n] = '\0';
            lib->format = (int)strtol(digits, nullptr, 10);
        } else if (!skipping) {
            lib_attr *a = attr_new(letter, text, text_len);
            *attr_tail = a;
            attr_tail = &a->next;
        }
    }
}

static char *info_file_name(const char *path)
{
    size_t len = strlen(path);
    // sizeof counts the terminator too: "work" needs 4 + 7 = 11 bytes for "work/_info". The caller
    // frees the result with mem_free.
    char *file = (char *)mem_zalloc(len + sizeof "/_info");
    memcpy(file, path, len);
    memcpy(file + len, "/_info", sizeof "/_info");
    return file;
}

// "<text of file>: <system's reason>" through the program's message hook.
static void read_failure(const char *fmt, const char *file)
{
    // Taken first, because snprintf may change errno before the reason is printed.
    int err = errno;
    char text[REPORT_BUFFER_SIZE];
    snprintf(text, sizeof text, fmt, file);
    hook_print_message("%s: %s\n", text, strerror(err));
}

lib_dir *lib_read_info(const char *path)
{
    if (!path || strcmp(path, "-") == 0)
        return nullptr;
    char *file = info_file_name(path);
    // Declared ahead of the first goto, since C++ does not allow a jump past an initialization.
    // The cleanup at done relies on these starting values.
    lib_dir *lib = nullptr;
    char *buf = nullptr;
    struct stat st;
    size_t got = 0;
    FILE *f = fopen(file, "rb");
    if (!f) {
        read_failure("Error - cannot read %s", file);
        goto done;
    }
    if (fstat(fileno(f), &st) != 0) {
        read_failure("Error - cannot stat %s", file);
        goto done;
    }
    // A file too large for the address space is an error, not the end of
    // the process.
    buf = (char *)heap_calloc((size_t)st.st_size + 1);
    if (!buf) {
        errno = ENOMEM;
        read_failure("Error - reading %s", file);
        goto done;
    }
    got = fread(buf, 1, (size_t)st.st_size, f);
    // A file that shrank after fstat gives a short read without a stream error. errno would then
    // carry no reason, so EIO is supplied.
    if (got != (size_t)st.st_size || ferror(f)) {
        if (!ferror(f))
            errno = EIO;
        read_failure("Error - reading %s", file);
        goto done;
    }
    lib = lib_new(path);
    lib_parse(lib, file, buf, got);
    // Only a library that was read completely joins the list. Reading a path again puts a second
    // lib_dir ahead of the first; lib_find_or_read avoids that.
    lib->next = libraries_read;
    libraries_read = lib;
done:
    if (f)
        fclose(f);
    heap_free(buf);
    mem_free(file);
    return lib;
}

lib_dir *lib_find_or_read(const char *path)
{
    if (!path)
        return nullptr;
    // Paths are compared as text, so "work" and "./work" are two separate libraries.
    for (lib_dir *lib = libraries_read; lib; lib = lib->next)
        if (strcmp(lib->path, path) == 0)
            return lib;
    return lib_read_info(path);
}

void lib_release_all()
{
    // The lib_dir objects outlive their trees, so next can still be followed here. A null units
    // pointer marks the library as released for anyone still holding it.
    for (lib_dir *lib = libraries_read; lib; lib = lib->next) {
        rbt_destroy(lib->units);
        lib->units = nullptr;
    }
    libraries_read = nullptr;
}

// ---- Writing ----

static void write_attrs(FILE *f, const lib_attr *a)
{
    for (; a; a = a->next)
        fprintf(f, "%s\n", a->text);
}

static void write_name_chain(void *item, void *data)
{
    FILE *f = (FILE *)data;
    // Writes newest first, which unit_add_in relies on when it puts later units of a name at the
    // old end of the chain.
    for (const lib_unit *u = (const lib_unit *)item; u; u = u->older) {
        fprintf(f, "%c%s\n", u->kind, u->name);
        write_attrs(f, u->attrs);
        for (const lib_unit *s = u->secondaries; s; s = s->next) {
            fprintf(f, "%c%s\n", s->kind, s->name);
            write_attrs(f, s->attrs);
        }
    }
}

int lib_write_info(lib_dir *lib)
{
    if (!lib)
        return -1;
    char *file = info_file_name(lib->path);
    if (!lib->units) {
        // Released: writing it would empty the library's table of contents.
        errno = EINVAL;
        report_errno("Error - cannot write %s", file);
        mem_free(file);
        return -1;
    }
    size_t len = strlen(file);
    char *temp = (char *)mem_zalloc(len + 32);
    // The temporary file sits beside the target, so rename can replace it in one step, and the
    // process number keeps concurrent writers apart.
    snprintf(temp, len + 32, "%s.%d.new", file, (int)getpid());

    int status = -1;
    int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno == EEXIST) {
        // Left behind by an earlier process of the same number.
        unlink(temp);
        fd = open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
    }
    FILE *f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!f) {
        report_errno("Error - cannot write %s", file);
        // The descriptor is open but has no stream to close it, so it is closed here and the empty
        // file removed.
        if (fd >= 0) {
            close(fd);
            unlink(temp);
        }
        mem_free(temp);
        mem_free(file);
        return -1;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat st;
    // Without an old file the mode stays 0666 reduced by the umask.
    if (stat(file, &st) == 0)
        fchmod(fd, st.st_mode & 07777);

    fprintf(f, "%c%d\n", 'm', lib->format);
    write_attrs(f, lib->attrs);
    // Goes through the tree rather than the linked list, so units of one name are written
    // together, each followed by its secondaries.
    rbt_walk(lib->units, write_name_chain, f);

    // The data must reach the disk before the rename. Otherwise a crash could leave the library's
    // name on an incomplete file.
    bool ok = fflush(f) == 0 && !ferror(f) && fsync(fd) == 0;
    int saved = errno;
    if (fclose(f) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && rename(temp, file) != 0) {
        ok = false;
        saved = errno;
    }
    if (ok) {
        status = 0;
    } else {
        unlink(temp);
        // unlink may have overwritten errno, so the reason of the first failure is put back before
        // it is reported.
        errno = saved;
        report_errno("Error - cannot write %s", file);
    }
    mem_free(temp);
    mem_free(file);
    return status;
}

// Visits only the process-wide list, so libraries dropped by lib_release_all are no longer written
// from here.
void lib_write_dirty()
{
    for (lib_dir *lib = libraries_read; lib; lib = lib->next) {
        if (lib->dirty) {
            lib_write_info(lib);
            lib->dirty = 0;
        }
    }
}
