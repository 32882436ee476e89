#include "kernel/load/libmap/lib_mapping.h"

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/location_map.h"
#include "shared/libdir/lib_dir.h"
#include "shared/base/pools.h"
#include "shared/base/tool_hooks.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

static opened_lib_rec *opened_libs;

void map_message(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    tool_hooks.report_error(fmt, ap);
    va_end(ap);
}

static inline bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static inline bool is_name_char(int c)
{
    return is_letter(c) || (c >= '0' && c <= '9') || c == '_';
}

// ---- Environment references ----

int expand_env_vars(char *text, int size)
{
    if (!text || size <= 0)
        return -1;
    char out[EXPAND_MAX + 1];
    int limit = size - 1 < EXPAND_MAX ? size - 1 : EXPAND_MAX;
    int n = 0;
    bool overflow = false;
    for (const char *p = text; *p && !overflow;) {
        if (*p != '$') {
            if (n < limit)
                out[n++] = *p++;
            else
                overflow = true;
            continue;
        }
        const char *q = p + 1;
        bool brace = *q == '{';
        if (brace)
            q++;
        const char *name = q;
        while (is_name_char((unsigned char)*q))
            q++;
        size_t len = (size_t)(q - name);
        if (brace && *q == '}')
            q++;
        p = q;
        if (len == 0)
            continue;   // a '$' without a name is dropped
        char var[EXPAND_MAX + 1];
        if (len > EXPAND_MAX)
            len = EXPAND_MAX;
        memcpy(var, name, len);
        var[len] = '\0';
        const char *value = tool_hooks.get_env(var);
        if (!value)
            value = location_map_lookup(var);
        if (!value)
            continue;   // an unknown reference is dropped
        size_t vlen = strlen(value);
        if ((size_t)(limit - n) < vlen) {
            overflow = true;
            break;
        }
        memcpy(out + n, value, vlen);
        n += (int)vlen;
    }
    if (overflow) {
        map_message("ERROR: Could not expand %s: the result is too long\n", text);
        return -1;
    }
    out[n] = '\0';
    memcpy(text, out, (size_t)n + 1);
    return 0;
}

// ---- Section library and "others" ----

void libmap_warn_old_style(const char *value)
{
    static const char prefix[] = "$TAVREL/";
    if (strncmp(value, prefix, sizeof prefix - 1) != 0)
        return;
    const char *rest = value + sizeof prefix - 1;
    if (strlen(rest) >= 3 && strncmp(rest, "..", 2) != 0)
        map_message("WARNING: Found old-style library mapping '$TAVREL'. It should be "
                    "'$TAVREL/..'. Please edit the sorvan.ini file to fix this problem.\n");
}

int libmap_ini_lookup(const char *logical, const char *ini, char *result, int size)
{
    if (!logical || !ini || !result || size <= 0)
        return 0;
    result[0] = '\0';
    char current[INI_PATH_SIZE];
    snprintf(current, sizeof current, "%s", ini);
    for (int visited = 1;; visited++) {
        // A file that cannot be read where it is named is searched for.
        char found[INI_PATH_SIZE];
        const char *reading = current;
        if (access(current, R_OK) != 0) {
            int code;
            int err = errno;
            if (!ini_file_search(current, found, sizeof found, nullptr, &code)) {
                map_message("ERROR: Could not open %s: %s\n", current, strerror(err));
                return 0;
            }
            reading = found;
        }
        // Values are read up to LIBMAP_VALUE_SIZE - 1 characters and may
        // grow to EXPAND_MAX when their references are expanded.
        char value[EXPAND_MAX + 1];
        ini_read_variable(INI_LIBRARY_SECTION, logical, "", value, LIBMAP_VALUE_SIZE, reading);
        libmap_warn_old_style(value);
        if (expand_env_vars(value, sizeof value) != 0)
            return -1;
        if (value[0]) {
            if (snprintf(result, (size_t)size, "%s", value) >= size) {
                map_message("ERROR: The mapping of %s in %s is too long\n", logical, current);
                return -1;
            }
            return 1;
        }
        char others[EXPAND_MAX + 1];
        ini_read_variable(INI_LIBRARY_SECTION, "others", "", others, LIBMAP_VALUE_SIZE, reading);
        if (expand_env_vars(others, sizeof others) != 0)
            return -1;
        if (!others[0])
            return 0;
        if (strcmp(others, current) == 0) {
            map_message("ERROR: The 'others' clause in %s is self-referencing\n", current);
            return 0;
        }
        if (visited > LIBMAP_MAX_FILES) {
            map_message("ERROR: Recursive reference in 'others' clause in %s to %s\n", current,
                        others);
            return 0;
        }
        snprintf(current, sizeof current, "%s", others);
    }
}

// ---- Opened libraries ----

const opened_lib_rec *libmap_opened() { return opened_libs; }

void libmap_clear()
{
    for (opened_lib_rec *r = opened_libs; r;) {
        opened_lib_rec *next = r->next;
        mem_free(r->name);
        if (r->owns_path)
            mem_free(r->path);
        mem_free(r->full_path);
        mem_free(r);
        r = next;
    }
    opened_libs = nullptr;
}

char *lib_check_dir(const char *dir)
{
    // The full path comes from the system, without changing the current
    // directory of the whole process; the directory must still be one the
    // process could change into.
    char full[PATH_MAX];
    struct stat st;
    if (stat(dir, &st) != 0 || !S_ISDIR(st.st_mode) || access(dir, X_OK) != 0) {
        map_message("ERROR: Could not access library directory: %s\n", dir);
        return nullptr;
    }
    if (!realpath(dir, full)) {
        map_message("ERROR: Could not get full path of directory: %s\n", dir);
        return nullptr;
    }
    char info[PATH_MAX + 8];
    snprintf(info, sizeof info, "%s/_info", full);
    if (access(info, F_OK) != 0) {
        map_message("ERROR: %s is not a valid library: no info file.\n", dir);
        return nullptr;
    }
    return mem_strdup(full);
}

static opened_lib_rec *opened_push(const char *logical, char *path, int owns, char *full)
{
    opened_lib_rec *r = (opened_lib_rec *)mem_zalloc(sizeof(opened_lib_rec));
    r->name = mem_strdup(logical);
    r->path = path;
    r->owns_path = owns;
    r->full_path = full;
    r->next = opened_libs;
    opened_libs = r;
    return r;
}

opened_lib_rec *lib_open_at(const char *logical, const char *dir)
{
    if (!logical || !dir)
        return nullptr;
    if (strcmp(dir, "-") == 0)
        return opened_push(logical, mem_strdup("-"), 1, nullptr);
    struct stat st;
    if (stat(dir, &st) != 0) {
        map_message("ERROR: Could not open library %s at %s: %s\n", logical, dir, strerror(errno));
        return nullptr;
    }
    char *full = lib_check_dir(dir);
    if (!full)
        return nullptr;
    char *lent = nullptr;
    for (opened_lib_rec *r = opened_libs; r; r = r->next) {
        if (!r->full_path || strcmp(r->full_path, full) != 0)
            continue;
        if (text_equal_nocase(r->name, logical)) {
            mem_free(full);
            return r;
        }
        if (!lent)
            lent = r->path;
    }
    if (lent)
        return opened_push(logical, lent, 0, full);
    return opened_push(logical, mem_strdup(dir), 1, full);
}

const char *lib_map_path(const char *logical)
{
    if (!logical)
        return nullptr;
    if (logical[0] == '/' || (is_letter((unsigned char)logical[0]) && logical[1] == ':'))
        return logical;
    for (opened_lib_rec *r = opened_libs; r; r = r->next)
        if (text_equal_nocase(r->name, logical))
            return r->path;
    const char *ini = ini_file_in_use();
    if (!ini)
        return "-";
    char dir[EXPAND_MAX + 1];
    if (logical[0] == '$') {
        snprintf(dir, sizeof dir, "%s", logical);
        if (expand_env_vars(dir, sizeof dir) != 0 || !dir[0]) {
            map_message("ERROR: Could not expand %s\n", logical);
            return nullptr;
        }
    } else {
        int found = libmap_ini_lookup(logical, ini, dir, sizeof dir);
        // A mapping that could not be expanded names no directory at all.
        if (found < 0)
            return nullptr;
        // An unmapped library is the directory of its name.
        if (found == 0)
            snprintf(dir, sizeof dir, "%s", logical);
    }
    opened_lib_rec *r = lib_open_at(logical, dir);
    return r ? r->path : nullptr;
}

// ---- Units inside a library ----

lib_unit *lib_find_unit_entry(const char *library, const char *primary, const char *secondary)
{
    lib_dir *lib = lib_find_or_read(library);
    if (!lib)
        return nullptr;
    if (secondary && text_equal_nocase(secondary, "_default")) {
        lib_unit *p = lib_find_unit(lib, primary, nullptr);
        return p ? p->secondaries : nullptr;
    }
    return lib_find_unit(lib, primary, secondary);
}

// A unit's directory name: its 'n' line, else its name.
static const char *unit_dir_name(const lib_unit *u)
{
    const char *n = unit_attr_find(u, 'n');
    return n ? n + 1 : u->name;
}

int lib_entry_dir(const lib_unit *unit, char *buf, int size)
{
    if (!unit || !buf || size <= 0)
        return 0;
    const lib_unit *primary = unit->primary ? unit->primary : unit;
    int n;
    if (unit->primary)
        n = snprintf(buf, (size_t)size, "%s/%s/%s", unit->library->path, unit_dir_name(primary),
                     unit_dir_name(unit));
    else
        n = snprintf(buf, (size_t)size, "%s/%s", unit->library->path, unit_dir_name(unit));
    if (n < 0 || n >= size) {
        buf[0] = '\0';
        return 0;
    }
    return 1;
}
