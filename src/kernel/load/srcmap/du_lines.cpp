// Line tables, address maps and the code-range table of loaded units.
#include "kernel/load/srcmap/srcmap.h"

#include "shared/base/pools.h"

#include <cstdlib>
#include <cstring>

// ---------------------------------------------------------------- line tables

void du_line_add(du_rec *unit, uint32_t file_index, uint32_t line, uint8_t *address)
{
    // A full table drops the item without a message. It does not grow here, so line_capacity has
    // to cover every item, the end marker included.
    if (!unit->lines || unit->line_count >= unit->line_capacity)
        return;
    line_item *it = &unit->lines[unit->line_count++];
    it->file_index = file_index;
    it->line = line;
    it->address = address;
    it->count = 0;
}

// At one address the lower line comes first. Pointers are compared rather than subtracted, as a
// difference need not fit in the int result.
static int by_address(const void *a, const void *b)
{
    const line_item *x = static_cast<const line_item *>(a), *y = static_cast<const line_item *>(b);
    if (x->address != y->address)
        return x->address < y->address ? -1 : 1;
    if (x->line != y->line)
        return x->line < y->line ? -1 : 1;
    return 0;
}

static int by_file_line(const void *a, const void *b)
{
    const line_item *x = *static_cast<line_item *const *>(a), *y = *static_cast<line_item *const *>(b);
    if (x->file_index != y->file_index)
        return x->file_index < y->file_index ? -1 : 1;
    if (x->line != y->line)
        return x->line < y->line ? -1 : 1;
    if (x->address != y->address)
        return x->address < y->address ? -1 : 1;
    return 0;
}

// Sorts the items by code address and builds the index by file, line and
// address over all items but the end marker.
void du_line_sort(du_rec *unit)
{
    // Run this once, after the end marker has been added: the marker is known by being the last
    // item, which holds only before the sort.
    if (!unit->lines || unit->line_count < 2)
        return;
    // The end marker is the last item added; a unit whose code continues
    // in a chunk below its first leaves it amid the sorted items, so the
    // index skips it by its address rather than by its place.
    void *end = unit->lines[unit->line_count - 1].address;
    qsort(unit->lines, unit->line_count, sizeof(line_item), by_address);
    uint32_t n = unit->line_count - 1;
    unit->line_index = static_cast<line_item **>(mem_zalloc((n ? n : 1) * sizeof(line_item *)));
    uint32_t k = 0, skipped = 0;
    for (uint32_t i = 0; i < unit->line_count && k < n; i++) {
        line_item *it = &unit->lines[i];
        // With a first piece at 0x2000 and a later one ending at 0x1040, the marker sorts into the
        // middle and is skipped there. Line and file are tested too, because a real item may share
        // the address. If nothing matches, the k < n bound leaves out the item sorted last.
        if (!skipped && it->address == end && it->line == 0 && it->file_index == 0) {
            skipped = 1;
            continue;
        }
        // The index points into lines, so the items must not move or be sorted again after this.
        unit->line_index[k++] = it;
    }
    qsort(unit->line_index, n, sizeof(line_item *), by_file_line);
}

// ---------------------------------------------------------------- address maps

static void du_addrmap_grow(du_rec *unit)
{
    uint32_t n = unit->addrmap_capacity ? unit->addrmap_capacity + unit->addrmap_capacity / 2 : 100;
    unit->addrmap = static_cast<du_addrmap_entry *>(mem_realloc(unit->addrmap, n * sizeof(du_addrmap_entry)));
    unit->addrmap_capacity = n;
}

void du_addrmap_add(du_rec *unit, int kind, uint8_t *address)
{
    if (unit->addrmap_count >= unit->addrmap_capacity)
        du_addrmap_grow(unit);
    unit->addrmap[unit->addrmap_count].kind = (uint32_t)kind;
    unit->addrmap[unit->addrmap_count].address = address;
    unit->addrmap_count++;
}

// At equal addresses the higher kind comes last, and du_line_index returns the last one: where a
// routine return (2) and a function start (4) share an address, the function start is found.
static int am_order(const void *a, const void *b)
{
    const du_addrmap_entry *x = static_cast<const du_addrmap_entry *>(a);
    const du_addrmap_entry *y = static_cast<const du_addrmap_entry *>(b);
    if (x->address != y->address)
        return x->address < y->address ? -1 : 1;
    return x->kind < y->kind ? -1 : x->kind > y->kind ? 1 : 0;
}

void du_addrmap_finish(du_rec *unit)
{
    // The address map lookups search by halves, so this has to run after the last du_addrmap_add
    // and before the first lookup.
    if (unit->addrmap_count > 1)
        qsort(unit->addrmap, unit->addrmap_count, sizeof(du_addrmap_entry), am_order);
}

void du_lines_release(du_rec *unit)
{
    // Clearing line_index makes du_line_lookup return null from here on. The line items themselves
    // are not freed here.
    mem_free(unit->line_index);
    unit->line_index = nullptr;
    mem_free(unit->addrmap);
    unit->addrmap = nullptr;
    unit->addrmap_count = unit->addrmap_capacity = 0;
    for (uint32_t i = 0; unit->files && i < unit->file_count; i++)
        mem_free(const_cast<char *>(unit->files[i].name));
    mem_free(unit->files);
    unit->files = nullptr;
    unit->file_count = 0;
}

// ---------------------------------------------------------------- loaded units and code ranges

struct code_range_entry {
    const uint8_t *start, *end;
    du_rec        *unit;
};

static du_rec          *unit_list;
static du_rec          *unit_last;
static code_range_entry *ranges;
static uint32_t          range_count;
static int               ranges_stale = 1;

// A secondary unit goes after the last unit added, anything else to the
// head: packages and primaries come before the units that use them.
void du_list_add(du_rec *unit)
{
    // Adding P1, P2 and then a secondary S gives the order P2, S, P1; a further package P3 goes in
    // front of P2.
    if (unit_last && unit->secondary_name) {
        unit->next = unit_last->next;
        unit_last->next = unit;
    } else {
        unit->next = unit_list;
        unit_list = unit;
    }
    unit_last = unit;
    ranges_stale = 1;
}

du_rec *du_list_first() { return unit_list; }

void du_list_clear()
{
    // Only forgets the units, without freeing them. The table keeps its old entries, but the stale
    // mark stops lookups from reading them.
    unit_list = nullptr;
    unit_last = nullptr;
    ranges_stale = 1;
}

static int range_order(const void *a, const void *b)
{
    const code_range_entry *x = static_cast<const code_range_entry *>(a);
    const code_range_entry *y = static_cast<const code_range_entry *>(b);
    return x->start < y->start ? -1 : x->start > y->start ? 1 : 0;
}

void du_code_ranges_build()
{
    // A signal's handler reads a current table as it stands: while the
    // table is freed and filled again it must read the units instead.
    ranges_stale = 1;
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
    uint32_t n = 0;
    for (du_rec *u = unit_list; u; u = u->next)
        for (du_code_range *r = u->code_ranges; r; r = r->next)
            n++;
    mem_free(ranges);
    ranges = static_cast<code_range_entry *>(mem_zalloc((n ? n : 1) * sizeof(code_range_entry)));
    range_count = 0;
    for (du_rec *u = unit_list; u; u = u->next)
        for (du_code_range *r = u->code_ranges; r; r = r->next)
            ranges[range_count++] = {r->start, r->start + r->length, u};
    qsort(ranges, range_count, sizeof(code_range_entry), range_order);
    // A signal's handler reads the table once it is marked current: the
    // table is whole before the mark.
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
    ranges_stale = 0;
}

static du_rec *du_of_code_address_in_table(const uint8_t *address)
{
    // Finds the first range that starts above the address; the one before it is the only
    // candidate, so ranges must not overlap. With 0x100-0x180 and 0x200-0x240, address 0x1F0 gives
    // lo = 1 and the first range's end rejects it.
    uint32_t lo = 0, hi = range_count;
    while (lo < hi) {
        uint32_t mid = (lo + hi) / 2;
        if (ranges[mid].start <= address)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0)
        return nullptr;
    const code_range_entry &r = ranges[lo - 1];
    // The start matches on its own, so a piece of length 0 is still found by its address.
    if (address == r.start || address < r.end)
        return r.unit;
    return nullptr;
}

du_rec *du_of_code_address(const uint8_t *address)
{
    if (!address)
        return nullptr;
    // Building allocates memory, so code in a signal's handler needs one of the two functions
    // below, which do not build.
    if (ranges_stale)
        du_code_ranges_build();
    return du_of_code_address_in_table(address);
}

du_rec *du_of_code_address_built(const uint8_t *address)
{
    // While the table is stale, null means "not known", not that the address lies outside every
    // unit.
    if (!address || ranges_stale)
        return nullptr;
    return du_of_code_address_in_table(address);
}

du_rec *du_of_code_address_now(const uint8_t *address)
{
    if (!address)
        return nullptr;
    if (!ranges_stale)
        return du_of_code_address_in_table(address);
    // The same answer as the table's, from the units' own ranges: the unit
    // whose piece holds the address, else one whose piece starts there.
    du_rec *starts_here = nullptr;
    // A match on a piece's start is held back until no piece is found with the address in its
    // interior.
    for (du_rec *u = unit_list; u; u = u->next)
        for (du_code_range *r = u->code_ranges; r; r = r->next) {
            if (address > r->start && address < r->start + r->length)
                return u;
            if (address == r->start && !starts_here)
                starts_here = u;
        }
    return starts_here;
}

// ---------------------------------------------------------------- address map lookups

int du_line_index(const du_rec *unit, const uint8_t *address)
{
    // Searches the address map, not the line table. With entries at 0x10, 0x18 and 0x30, address
    // 0x20 gives 1 and 0x08 gives -1. An address past the unit's end still gives the last entry.
    int lo = 0, hi = (int)unit->addrmap_count;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (unit->addrmap[mid].address <= address)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo - 1;
}

int du_line_at(const du_rec *unit, const uint8_t *address, uint8_t **code_address)
{
    int i = du_line_index(unit, address);
    if (i < 0)
        return AM_UNIT_END;
    if (code_address)
        *code_address = unit->addrmap[i].address;
    return (int)unit->addrmap[i].kind;
}

int du_statement_at(const du_rec *unit, const uint8_t *address, uint8_t **start)
{
    int i = du_line_index(unit, address);
    if (i < 0)
        return AM_UNIT_END;
    int kind = (int)unit->addrmap[i].kind;
    int j = i;
    // Walks back to the nearest process or function start, or to entry 0 when there is none;
    // re-entry starts are passed over. With a process start at 0x10 and a body at 0x18, address
    // 0x20 gives start 0x10 but the body's kind.
    while (j > 0 && unit->addrmap[j].kind != AM_PROCESS_START && unit->addrmap[j].kind != AM_FUNCTION_START)
        j--;
    if (start)
        *start = unit->addrmap[j].address;
    return kind;
}

int du_statement_range(const du_rec *unit, const uint8_t *address, uint8_t **end)
{
    int i = du_line_index(unit, address);
    if (i < 0)
        return AM_UNIT_END;
    int kind = (int)unit->addrmap[i].kind;
    uint32_t j = (uint32_t)i + 1;
    while (j < unit->addrmap_count && unit->addrmap[j].kind != AM_ROUTINE_RETURN &&
           unit->addrmap[j].kind != AM_FUNCTION_RETURN)
        j++;
    // The end is inclusive: a return entry at 0x30 gives 0x2F. Without a later return it is the
    // address of the map's last entry itself.
    if (end)
        *end = j < unit->addrmap_count ? unit->addrmap[j].address - 1
                                       : unit->addrmap[unit->addrmap_count - 1].address;
    return kind;
}

line_item *du_line_lookup(const du_rec *unit, uint32_t file_index, uint32_t line)
{
    if (!unit->line_index || unit->line_count < 2)
        return nullptr;
    int lo = 0, hi = (int)unit->line_count - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        const line_item *m = unit->line_index[mid];
        if (m->file_index < file_index || (m->file_index == file_index && m->line < line))
            lo = mid + 1;
        else
            hi = mid;
    }
    // Items of one line are in address order, so this is the line's lowest address. A line without
    // an item gives null, not the next line.
    if (lo < (int)unit->line_count - 1) {
        line_item *m = unit->line_index[lo];
        if (m->file_index == file_index && m->line == line)
            return m;
    }
    return nullptr;
}

int du_line_index_exact(const du_rec *unit, const uint8_t *address)
{
    if (!unit->lines || unit->line_count == 0)
        return -1;
    int n = (int)unit->line_count;
    // Needs the sorted table. The last item only bounds the range, so its own address is already
    // outside.
    if (address < unit->lines[0].address || address >= unit->lines[n - 1].address)
        return -1;
    // The last item whose address is at or below the address (ties resolve
    // to the last of equal addresses).
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (unit->lines[mid].address <= address)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo - 1;
}

uint8_t *srcmap_next_line_address(const uint8_t *address)
{
    du_rec *u = du_of_code_address(address);
    if (!u || !u->lines || u->line_count < 2)
        return nullptr;
    // Finds the first item at or above the address. With items at 0x10, 0x18 and a last one at
    // 0x30, both 0x12 and 0x18 give 0x18, while 0x20 gives null because the last item only marks
    // the end.
    int lo = 0, hi = (int)u->line_count - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if ((const uint8_t *)u->lines[mid].address < address)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < (int)u->line_count - 1 ? static_cast<uint8_t *>(u->lines[lo].address) : nullptr;
}
