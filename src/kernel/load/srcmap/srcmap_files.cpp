// Source files of loaded units: their resolved names, the hash of base
// names with the units that use them, and the lookups by address and by
// file and line.
#include "kernel/load/srcmap/srcmap.h"

#include "kernel/load/libmap/lib_mapping.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/text_helpers.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <unistd.h>

srcmap_location_buffers srcmap_last;

// NOT-BUILT: the process layer reports where its code stopped.
static uint8_t *nb_current_code_address()
{
    rt_report(SEV_FATAL, "TAROK Internal Error: current_code_address is not available\n");
    return nullptr;
}
uint8_t *(*current_code_address)() = nb_current_code_address;

static srcmap_entry **buckets;
static char           current_dir[256];
static int            current_dir_read;
static srcmap_line_hit *hits;
static uint32_t       hit_count, hit_capacity;

const char *path_basename(const char *path)
{
    const char *b = path;
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\')
            b = p + 1;
    return b;
}

uint32_t srcmap_elf_hash(const char *text)
{
    uint32_t h = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        h = (h << 4) + *p;
        uint32_t g = h & 0xF0000000u;
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

uint32_t srcmap_name_hash(const char *base_name) { return srcmap_elf_hash(base_name) % SRCMAP_BUCKETS; }

static srcmap_entry *find_entry(const char *base, uint32_t h, int create)
{
    if (!buckets) {
        if (!create)
            return nullptr;
        buckets = static_cast<srcmap_entry **>(mem_zalloc(SRCMAP_BUCKETS * sizeof(srcmap_entry *)));
    }
    uint32_t b = h % SRCMAP_BUCKETS;
    for (srcmap_entry *e = buckets[b]; e; e = e->next)
        if (e->hash == h && strcmp(e->base_name, base) == 0)
            return e;
    if (!create)
        return nullptr;
    srcmap_entry *e = static_cast<srcmap_entry *>(mem_zalloc(sizeof(srcmap_entry)));
    e->hash = h;
    e->base_name = mem_strdup(base);
    e->next = buckets[b];
    buckets[b] = e;
    return e;
}

void srcmap_file_add(const char *name, du_rec *unit, uint32_t index)
{
    const char *base = path_basename(name);
    srcmap_entry *e = find_entry(base, srcmap_elf_hash(base), 1);
    srcmap_use **tail = &e->uses;
    while (*tail)
        tail = &(*tail)->next;
    srcmap_use *u = static_cast<srcmap_use *>(mem_zalloc(sizeof(srcmap_use)));
    u->unit = unit;
    u->file_index = index;
    u->full_name = mem_strdup(name);
    *tail = u;
}

// ---------------------------------------------------------------- unit files

static uint32_t unit_file_count(const du_rec *unit)
{
    if (unit->attr_file_count)
        return unit->attr_file_count;
    return unit->primary && unit->primary->attr_file_count ? 1 : 0;
}

static const char *cwd()
{
    if (!current_dir_read) {
        current_dir_read = 1;
        if (!getcwd(current_dir, sizeof current_dir))
            current_dir[0] = 0;
    }
    return current_dir;
}

static int is_absolute(const char *name) { return name[0] == '/' || (name[0] && name[1] == ':'); }

const char *du_source_file_name(du_rec *unit, uint32_t index)
{
    uint32_t n = unit_file_count(unit);
    if (index >= n)
        return nullptr;
    if (!unit->files) {
        unit->files = static_cast<du_source_file *>(mem_zalloc(n * sizeof(du_source_file)));
        unit->file_count = n;
    }
    if (unit->files[index].name)
        return unit->files[index].name;
    const char *raw = unit->attr_file_count ? unit->attr_files[index] : unit->primary->attr_files[0];
    char name[EXPAND_MAX + 1];
    snprintf(name, sizeof name, "%s", raw);
    expand_env_vars(name, sizeof name);
    char path[2 * EXPAND_MAX + 2];
    snprintf(path, sizeof path, "%s", name);
    if (!is_absolute(name)) {
        const char *dir = unit->compile_dir;
        if (!dir && unit->primary)
            dir = unit->primary->compile_dir;
        if (!dir)
            dir = unit->library_compile_dir;
        if (dir) {
            char d[EXPAND_MAX + 1];
            snprintf(d, sizeof d, "%s", dir);
            expand_env_vars(d, sizeof d);
            if (strcmp(d, cwd()) != 0) {
                char joined[2 * EXPAND_MAX + 2];
                snprintf(joined, sizeof joined, "%s/%s", d, name);
                if (access(joined, F_OK) == 0)
                    snprintf(path, sizeof path, "%s", joined);
            }
        }
    }
    backslash_to_slash(path);
    unit->files[index].name = mem_strdup(path);
    srcmap_file_add(unit->files[index].name, unit, index);
    return unit->files[index].name;
}

const char *du_main_source_file(du_rec *unit) { return du_source_file_name(unit, 0); }

static int is_verilog(const du_rec *u)
{
    return u->kind == 'U' || u->kind == 'q' || u->kind == 'u' || u->kind == 'v';
}

static int parse_position(const du_rec *unit, const char *text, int *file_index, int *line)
{
    *file_index = 0;
    *line = 0;
    if (!text)
        return 0;
    if (is_verilog(unit))
        return sscanf(text, "%d %d", file_index, line) == 2;
    return sscanf(text, "%d", line) == 1;
}

int du_decl_location(const du_rec *unit, int *file_index, int *line)
{
    return parse_position(unit, unit->decl_position, file_index, line);
}

int du_body_location(const du_rec *unit, int *file_index, int *line)
{
    return parse_position(unit, unit->body_position, file_index, line);
}

void srcmap_index_all()
{
    // Names already resolved are kept, so units loaded since the last
    // call are the only ones that add anything.
    for (du_rec *u = du_list_first(); u; u = u->next)
        for (uint32_t i = 0; i < unit_file_count(u); i++) {
            // A name resolved before the hash was last emptied (a restart
            // keeps the unit's table) goes into the hash again.
            int known = u->files && i < u->file_count && u->files[i].name;
            const char *name = du_source_file_name(u, i);
            if (known && name) {
                const char *base = path_basename(name);
                const srcmap_entry *e = find_entry(base, srcmap_elf_hash(base), 0);
                int listed = 0;
                for (const srcmap_use *use = e ? e->uses : nullptr; use && !listed; use = use->next)
                    listed = use->unit == u && use->file_index == i;
                if (!listed)
                    srcmap_file_add(name, u, i);
            }
        }
}

// ---------------------------------------------------------------- address to line

static int is_routine_start(uint32_t kind) { return kind == AM_PROCESS_START || kind == AM_FUNCTION_START; }
static int is_return(uint32_t kind) { return kind == AM_ROUTINE_RETURN || kind == AM_FUNCTION_RETURN; }

// The line item of an address in a routine that lies before the routine's
// first item: its entry (the prologue, a function's clearing and saving of
// its frame, the entry poll), or any code of a routine without items (a
// process without statements). The item at or below such an address is
// the previous routine's, or there is none (i is -1: the first routine of
// the unit that has items, such as a package's function after its
// elaboration code), so the entry takes the routine's first item instead,
// and a routine without items has no line rather than the next routine's
// first one. Any other address keeps its item i; -1 for no line. Code
// that follows a return and ends in another return without a start of its
// own is a continuation that other code jumps to: it, and what follows
// it, keep the item at or below as well.
static int routine_entry_item(const du_rec *u, const uint8_t *address, int i)
{
    int j = du_line_index(u, address);
    if (j < 0)
        return i;
    const uint8_t *item = i >= 0 ? (const uint8_t *)u->lines[i].address : nullptr;
    // The routine that holds the address, when it starts above the item.
    int start = j;
    while (start >= 0 && !is_routine_start(u->addrmap[start].kind) && (!item || u->addrmap[start].address > item))
        start--;
    if (start < 0 || !is_routine_start(u->addrmap[start].kind) ||
        (start < j && u->addrmap[start].address <= item))
        return i;
    for (int k = start; k <= j; k++)
        if (is_return(u->addrmap[k].kind) && k + 1 < (int)u->addrmap_count && is_return(u->addrmap[k + 1].kind))
            return i;
    // The routine ends where the next one starts, or with the unit's code;
    // its items lie in the piece of code the address is in.
    const uint8_t *end = nullptr;
    for (uint32_t k = (uint32_t)start + 1; k < u->addrmap_count && !end; k++)
        if (is_routine_start(u->addrmap[k].kind) || u->addrmap[k].kind == AM_UNIT_END)
            end = u->addrmap[k].address;
    for (const du_code_range *r = u->code_ranges; r; r = r->next)
        if (address >= r->start && address < r->start + r->length && (!end || r->start + r->length < end))
            end = r->start + r->length;
    int n = (int)u->line_count - 1;
    if (i < 0)
        i = 0;
    while (i < n && (const uint8_t *)u->lines[i].address < address)
        i++;
    while (i + 1 < n && u->lines[i + 1].address == u->lines[i].address)
        i++;
    if (i >= n || (end && (const uint8_t *)u->lines[i].address >= end))
        return -1;
    return i;
}

int srcmap_address_to_line(const uint8_t *address, int step)
{
    du_rec *u = du_of_code_address(address);
    if (!u)
        return -1;
    int i = du_line_index_exact(u, address);
    srcmap_last.vhdl = !is_verilog(u);
    // Before the unit's first item the address may still lie in the entry
    // of the routine that holds that item.
    if (i >= 0 || (u->lines && u->line_count > 1 && address < (const uint8_t *)u->lines[0].address))
        i = routine_entry_item(u, address, i);
    if (i < 0) {
        const char *f = du_main_source_file(u);
        snprintf(srcmap_last.file, sizeof srcmap_last.file, "%s", f ? f : "");
        srcmap_last.line = 0;
        return 0;
    }
    const line_item &it = u->lines[i];
    const char *f = du_source_file_name(u, it.file_index);
    snprintf(srcmap_last.file, sizeof srcmap_last.file, "%s", f ? f : "");
    srcmap_last.line = (int)it.line;
    if (step) {
        srcmap_last.step_start = const_cast<uint8_t *>(address);
        srcmap_last.step_end = i + 1 < (int)u->line_count ? static_cast<uint8_t *>(u->lines[i + 1].address) : nullptr;
    }
    return (const uint8_t *)it.address == address;
}

int srcmap_location(const uint8_t *address)
{
    if (address)
        return srcmap_address_to_line(address, 0);
    return srcmap_address_to_line(current_code_address(), 1);
}

// ---------------------------------------------------------------- file and line to code

const srcmap_entry *srcmap_file_lookup(const char *name)
{
    srcmap_index_all();
    char n[EXPAND_MAX + 1];
    snprintf(n, sizeof n, "%s", name);
    backslash_to_slash(n);
    const char *base = path_basename(n);
    return find_entry(base, srcmap_elf_hash(base), 0);
}

static void hit_add(du_rec *u, uint32_t file, line_item *item)
{
    if (hit_count + 1 >= hit_capacity) {
        hit_capacity = hit_capacity ? hit_capacity * 2 : 16;
        hits = static_cast<srcmap_line_hit *>(mem_realloc(hits, hit_capacity * sizeof(srcmap_line_hit)));
    }
    hits[hit_count++] = {u, file, item};
}

static void collect(const srcmap_use *use, int line)
{
    du_rec *u = use->unit;
    if (!u->line_index || u->line_count < 2)
        return;
    line_item *first = du_line_lookup(u, use->file_index, (uint32_t)line);
    if (!first)
        return;
    line_item **end = u->line_index + (u->line_count - 1);
    line_item **p = u->line_index;
    while (*p != first)
        p++;
    for (; p < end && (*p)->file_index == use->file_index && (int)(*p)->line == line; p++)
        hit_add(u, use->file_index, *p);
}

const srcmap_line_hit *srcmap_line_addresses(const char *file, int line)
{
    char name[EXPAND_MAX + 1];
    snprintf(name, sizeof name, "%s", file);
    backslash_to_slash(name);
    const srcmap_entry *e = srcmap_file_lookup(name);
    hit_count = 0;
    if (!e)
        return nullptr;
    for (const srcmap_use *u = e->uses; u; u = u->next)
        if (u->unit->kind != 'C' && strcmp(u->full_name, name) == 0)
            collect(u, line);
    if (!hit_count)
        for (const srcmap_use *u = e->uses; u; u = u->next)
            if (u->unit->kind != 'C')
                collect(u, line);
    if (!hit_count)
        return nullptr;
    hit_add(nullptr, 0, nullptr);
    return hits;
}

du_rec *srcmap_file_line_unit(const char *file, int line)
{
    if (line != 0) {
        const srcmap_line_hit *h = srcmap_line_addresses(file, line);
        return h ? h->unit : nullptr;
    }
    char name[EXPAND_MAX + 1];
    snprintf(name, sizeof name, "%s", file);
    backslash_to_slash(name);
    const srcmap_entry *e = srcmap_file_lookup(name);
    if (!e)
        return nullptr;
    for (const srcmap_use *u = e->uses; u; u = u->next)
        if (u->unit->kind != 'C' && strcmp(u->full_name, name) == 0)
            return u->unit;
    for (const srcmap_use *u = e->uses; u; u = u->next)
        if (u->unit->kind != 'C')
            return u->unit;
    return nullptr;
}

static void append_name(char *out, int size, const char *name)
{
    size_t n = strlen(out);
    snprintf(out + n, size - n, "%s%s", n ? " " : "", name);
}

int srcmap_match_files(const char *name, char *out, int size)
{
    const srcmap_entry *e = srcmap_file_lookup(name);
    if (!e)
        return 0;
    char n[EXPAND_MAX + 1];
    snprintf(n, sizeof n, "%s", name);
    backslash_to_slash(n);
    for (const srcmap_use *u = e->uses; u; u = u->next)
        if (u->unit->kind != 'C' && strcasecmp(u->full_name, n) == 0) {
            append_name(out, size, u->full_name);
            return 1;
        }
    for (const srcmap_use *u = e->uses; u; u = u->next)
        append_name(out, size, u->full_name);
    return 0;
}

const char *srcmap_source_mtime(const char *file, int line)
{
    du_rec *u = srcmap_file_line_unit(file, line);
    if (!u)
        return "";
    if (u->mtime_text)
        return u->mtime_text;
    if (u->primary && u->primary->mtime_text)
        return u->primary->mtime_text;
    return "";
}

void srcmap_reset()
{
    for (du_rec *u = du_list_first(); u; u = u->next) {
        for (uint32_t i = 0; u->files && i < u->file_count; i++)
            mem_free(const_cast<char *>(u->files[i].name));
        mem_free(u->files);
        u->files = nullptr;
        u->file_count = 0;
    }
    if (buckets) {
        for (uint32_t b = 0; b < SRCMAP_BUCKETS; b++)
            while (srcmap_entry *e = buckets[b]) {
                buckets[b] = e->next;
                while (srcmap_use *u = e->uses) {
                    e->uses = u->next;
                    mem_free(u->full_name);
                    mem_free(u);
                }
                mem_free(e->base_name);
                mem_free(e);
            }
        mem_free(buckets);
        buckets = nullptr;
    }
    hit_count = 0;
}
