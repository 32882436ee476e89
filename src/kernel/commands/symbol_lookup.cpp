/*
 * Maps machine addresses to the loaded module and function symbol that hold them. sym_initialize
 * finds the program's directory first and then builds the module list, because the module types
 * are decided by comparing paths with that directory. The list is a snapshot, sorted by base so
 * that module_of can search it by halves. Each module's ELF symbols are read the first time
 * symbol_of needs them, or ahead of time by sym_preload_symbols. All of this state is file-wide
 * and kept until sym_reset_for_test.
 */
#include "kernel/commands/symbol_lookup.h"

#include <elf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/load/srcmap/srcmap.h"
#include "platform/exec_memory.h"
#include "platform/program_path.h"
#include "platform/thread_sampler.h"
#include "shared/base/pools.h"

namespace {

// The heap's answer, or the end of the kernel when memory is exhausted.
template <class T> T *checked(T *p)
{
    mem_check_alloc(p);
    return p;
}

// One function symbol, with its start already moved to the loaded address. A name is kept as an
// offset, so it stays valid in the copied name text after the file image is freed.
struct sym_entry {
    uintptr_t start;
    uint32_t size;
    uint32_t name;   // offset into the module's name text
};

// One loaded module. The linked list owns the entry along with its file, symbols and names;
// modules_sorted only points at the same entries.
struct module_entry {
    module_entry *next;
    uintptr_t base, end, bias;
    int type;
    char *file;
    int code_count;
    uintptr_t code_start[8], code_end[8];
    int symbols_read;        // 0 not yet, 1 read (maybe none)
    sym_entry *symbols;
    int symbol_count;
    char *names;
};

int sym_failed;
int sym_ready;
char program_directory[520];
module_entry *module_list;
module_entry **modules_sorted;
int module_count;
int modules_built;
char symbol_name[1024];

// The library folders of the system: a module whose file lies below one is
// the system's, not the user's.
const char *const system_directories[] = {"/lib/", "/lib32/", "/usr/lib/", "/usr/lib32/", "/usr/local/lib/"};

// An empty directory matches nothing. Without that test an unknown program directory would be a
// prefix of every path and make user modules count as system ones. The directories end in a slash,
// so "/lib/" does not match "/library/x.so".
int path_starts(const char *path, const char *dir)
{
    size_t n = strlen(dir);
    return n && strncmp(path, dir, n) == 0;
}

int collect_module(const plat_module *m, void *)
{
    module_entry *e = checked(static_cast<module_entry *>(calloc(1, sizeof(module_entry))));
    e->base = m->base;
    e->end = m->end;
    e->bias = m->bias;
    e->code_count = m->code_count;
    memcpy(e->code_start, m->code_start, sizeof e->code_start);
    memcpy(e->code_end, m->code_end, sizeof e->code_end);
    const char *path = m->path;
    char program[520];
    // An empty module_list marks the first visit, so this test has to come before the entry is
    // linked in below.
    if (!path[0] && !module_list && plat_program_path(program, sizeof program))
        path = program;   // the program itself comes first, without a name
    e->file = checked(static_cast<char *>(strdup(path)));
    e->next = module_list;
    module_list = e;
    module_count++;
    return 0;
}

int by_base(const void *a, const void *b)
{
    uintptr_t x = (*(module_entry *const *)a)->base, y = (*(module_entry *const *)b)->base;
    // Compares instead of subtracting, since the difference of two addresses need not fit in an
    // int.
    return x < y ? -1 : x > y;
}

void modules_build(void)
{
    modules_built = 1;
    plat_modules_visit(collect_module, nullptr);
    if (!module_count)
        return;
    modules_sorted = checked(static_cast<module_entry **>(calloc((size_t)module_count, sizeof *modules_sorted)));
    int i = 0;
    for (module_entry *e = module_list; e; e = e->next)
        modules_sorted[i++] = e;
    qsort(modules_sorted, (size_t)module_count, sizeof *modules_sorted, by_base);
    // The address of a function compiled into this code identifies the kernel's own module,
    // whatever its file is called.
    uintptr_t own = (uintptr_t)(void *)&modules_build;
    for (i = 0; i < module_count; i++) {
        module_entry *e = modules_sorted[i];
        // The kernel test comes first because the kernel's own file can lie in the program
        // directory, where the next test would call it a system module.
        if (own >= e->base && own < e->end)
            e->type = MODULE_KERNEL;
        else if (!e->file[0] || path_starts(e->file, program_directory))
            e->type = MODULE_SYSTEM;   // an unnamed module is the system's (the vdso)
        else {
            e->type = MODULE_USER;
            for (const char *d : system_directories)
                if (path_starts(e->file, d))
                    e->type = MODULE_SYSTEM;
        }
    }
}

// Finds the module by binary search, then checks its end, because there can be gaps between
// modules. With modules at 0x1000-0x2000 and 0x5000-0x6000, address 0x3000 first finds the lower
// one and is then refused, as it is past 0x2000. An empty list leaves found at -1 and the array
// untouched.
module_entry *module_of(uintptr_t address)
{
    int lo = 0, hi = module_count - 1, found = -1;
    while (lo <= hi) {   // the last module whose base is not above the address
        int mid = (lo + hi) / 2;
        if (modules_sorted[mid]->base <= address) {
            found = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (found < 0 || address >= modules_sorted[found]->end)
        return nullptr;
    return modules_sorted[found];
}

int sym_by_start(const void *a, const void *b)
{
    uintptr_t x = ((const sym_entry *)a)->start, y = ((const sym_entry *)b)->start;
    return x < y ? -1 : x > y;
}

// Reads the function symbols of the module's file: .symtab when there is
// one, else .dynsym.
void module_read_symbols(module_entry *e)
{
    // Set before anything can fail, so a file that cannot be used is tried once only. Such a
    // module keeps a symbol count of 0 and its lookups find nothing.
    e->symbols_read = 1;
    FILE *f = fopen(e->file, "rb");
    if (!f)
        return;
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    // Also catches a failed ftell, whose -1 is below the header size.
    if (size < (long)sizeof(Elf32_Ehdr)) {
        fclose(f);
        return;
    }
    uint8_t *image = static_cast<uint8_t *>(malloc((size_t)size));
    if (!image || fread(image, 1, (size_t)size, f) != (size_t)size) {
        free(image);
        fclose(f);
        return;
    }
    fclose(f);
    const Elf32_Ehdr *eh = reinterpret_cast<const Elf32_Ehdr *>(image);
    // Subtracts instead of adding offset and bytes, so that large header values cannot wrap round.
    // For a 1000-byte file, offset 900 with 200 bytes fails because only 100 are left.
    auto inside = [&](uint64_t offset, uint64_t bytes) { return offset <= (uint64_t)size && bytes <= (uint64_t)size - offset; };
    if (memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS32 ||
        eh->e_shentsize != sizeof(Elf32_Shdr) || !inside(eh->e_shoff, (uint64_t)eh->e_shnum * sizeof(Elf32_Shdr))) {
        free(image);
        return;
    }
    const Elf32_Shdr *sh = reinterpret_cast<const Elf32_Shdr *>(image + eh->e_shoff);
    const Elf32_Shdr *table = nullptr;
    // The first pass looks for the full table and the second for the dynamic one. The link index
    // is checked before it is used to reach the string section.
    for (int pass = 0; pass < 2 && !table; pass++)
        for (int i = 0; i < eh->e_shnum; i++)
            if (sh[i].sh_type == (pass ? SHT_DYNSYM : SHT_SYMTAB) && sh[i].sh_link < eh->e_shnum &&
                sh[i].sh_entsize == sizeof(Elf32_Sym) && inside(sh[i].sh_offset, sh[i].sh_size) &&
                inside(sh[sh[i].sh_link].sh_offset, sh[sh[i].sh_link].sh_size)) {
                table = &sh[i];
                break;
            }
    if (!table) {
        free(image);
        return;
    }
    const Elf32_Shdr *strings = &sh[table->sh_link];
    const Elf32_Sym *syms = reinterpret_cast<const Elf32_Sym *>(image + table->sh_offset);
    int n = (int)(table->sh_size / sizeof(Elf32_Sym));
    const char *text = reinterpret_cast<const char *>(image + strings->sh_offset);
    uint32_t text_size = strings->sh_size;
    // The extra element keeps the request above zero bytes when the table is empty; calloc may
    // answer null for zero, which checked would take for exhausted memory.
    e->symbols = checked(static_cast<sym_entry *>(calloc((size_t)n + 1, sizeof(sym_entry))));
    e->names = checked(static_cast<char *>(malloc(text_size + 1)));
    memcpy(e->names, text, text_size);
    // Ends the text even when the section's last name has no terminator of its own.
    e->names[text_size] = 0;
    // Symbol values in a shared object or position-independent program are relative to the load
    // bias, those in a fixed executable are already absolute. With bias 0x40000000, value 0x1200
    // becomes 0x40001200.
    uintptr_t bias = eh->e_type == ET_DYN ? e->bias : 0;
    for (int i = 0; i < n; i++) {
        int type = ELF32_ST_TYPE(syms[i].st_info);
        // Keeps functions defined in this module that have a usable name. Undefined symbols are
        // imports and have no code here.
        if ((type != STT_FUNC && type != STT_GNU_IFUNC) || syms[i].st_shndx == SHN_UNDEF ||
            syms[i].st_name >= text_size || !text[syms[i].st_name])
            continue;
        sym_entry *s = &e->symbols[e->symbol_count++];
        s->start = bias + syms[i].st_value;
        s->size = syms[i].st_size;
        s->name = syms[i].st_name;
    }
    qsort(e->symbols, (size_t)e->symbol_count, sizeof(sym_entry), sym_by_start);
    free(image);
}

// Returns a pointer into the module's own symbol array, or null. The first call for a module may
// read its file and allocate, so callers that must not do that check symbols_read beforehand.
const sym_entry *symbol_of(module_entry *e, uintptr_t address)
{
    if (!e->symbols_read)
        module_read_symbols(e);
    int lo = 0, hi = e->symbol_count - 1, best = -1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (e->symbols[mid].start <= address) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Of the symbols at or below the address, the nearest one whose extent
    // holds it (aliases and nested sizes: look a few back).
    for (int i = best; i >= 0 && i > best - 8; i--) {
        // With A at 0x100 of size 0x80 and B at 0x120 of size 0x10, address 0x150 starts at B,
        // which ends at 0x130, and steps back to A, which reaches 0x180. A symbol of size 0 counts
        // as one byte and matches its start only.
        const sym_entry *s = &e->symbols[i];
        if (address < s->start + (s->size ? s->size : 1))
            return s;
    }
    return nullptr;
}

}  // namespace

int sym_initialize(void)
{
    if (sym_failed)
        return -1;
    if (sym_ready)
        return 0;
    char path[520];
    program_directory[0] = 0;
    if (plat_program_path(path, sizeof path)) {
        char *slash = strrchr(path, '/');
        if (slash) {
            // Cuts after the slash, not at it, so that the prefix test matches whole directory
            // names.
            slash[1] = 0;
            snprintf(program_directory, sizeof program_directory, "%s", path);
        }
    }
    sym_ready = 1;
    if (!modules_built)
        modules_build();
    return 0;
}

const char *sym_program_directory(void) { return program_directory; }

int sym_module_type(uintptr_t address)
{
    if (sym_initialize() != 0)
        return MODULE_NONE;
    if (!modules_built)
        modules_build();
    module_entry *e = module_of(address);
    return e ? e->type : MODULE_NONE;
}

// Answers 0 instead of building a missing list, because building allocates.
uintptr_t sym_module_base(uintptr_t address)
{
    if (!modules_built)
        return 0;
    module_entry *e = module_of(address);
    return e ? e->base : 0;
}

int sym_lookup_address(uintptr_t address, const char **name, uintptr_t *start, int *module_type)
{
    *name = nullptr;
    *start = 0;
    *module_type = MODULE_NONE;
    if (sym_initialize() != 0)
        return -1;
    *module_type = sym_module_type(address);
    module_entry *e = module_of(address);
    if (!e)
        return -1;
    const sym_entry *s = symbol_of(e, address);
    if (!s)
        return -1;
    // Copied into one static buffer that the next lookup overwrites; names longer than 1023
    // characters are cut.
    snprintf(symbol_name, sizeof symbol_name, "%s", e->names + s->name);
    *name = symbol_name;
    *start = s->start;
    return 0;
}

void sym_preload_symbols(void)
{
    if (sym_initialize() != 0)
        return;
    for (int i = 0; i < module_count; i++)
        if (!modules_sorted[i]->symbols_read)
            module_read_symbols(modules_sorted[i]);
}

int sym_lookup_loaded(uintptr_t address, char *buffer, int size)
{
    if (!modules_built)
        return 0;
    module_entry *e = module_of(address);
    // This test keeps symbol_of from opening the file: a module whose symbols have not been read
    // is reported as not found.
    if (!e || !e->symbols_read)
        return 0;
    const sym_entry *s = symbol_of(e, address);
    if (!s)
        return 0;
    snprintf(buffer, (size_t)size, "%s", e->names + s->name);
    return 1;
}

int stack_walk_is_code_section(uintptr_t module_base, uintptr_t address)
{
    if (!modules_built)
        return 0;
    module_entry *e = module_of(module_base);
    // The first argument has to be the exact base of a module; an address further inside it is
    // refused.
    if (!e || e->base != module_base)
        return 0;
    for (int i = 0; i < e->code_count; i++)
        if (address >= e->code_start[i] && address < e->code_end[i])
            return 1;
    return 0;
}

int stack_walk_is_code_address_of(uintptr_t address)
{
    if (address < 0x10000)
        return 0;
    uintptr_t base = sym_module_base(address);
    // An address inside a module is decided by that module's segments alone, so its data is never
    // looked up as generated code.
    if (base)
        return stack_walk_is_code_section(base, address);
    // Outside every module: the kernel's executable areas, or a design
    // unit's code in the pool arena (where kernel helpers return to).
    return plat_exec_contains((const void *)address) ||
           du_of_code_address_built((const uint8_t *)address) != nullptr;
}

void sym_reset_for_test(void)
{
    while (module_list) {
        module_entry *e = module_list;
        module_list = e->next;
        free(e->file);
        free(e->symbols);
        free(e->names);
        free(e);
    }
    // Frees just the pointer array, as the entries went with the list above. Clearing the flags
    // below makes the next sym_initialize start afresh.
    free(modules_sorted);
    modules_sorted = nullptr;
    module_count = 0;
    modules_built = 0;
    sym_ready = 0;
    sym_failed = 0;
}
