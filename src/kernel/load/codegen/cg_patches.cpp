// Code patches: a CALL to a stop routine written over the first 5 bytes of
// a statement, so that the running code stops there; the stop routine moves
// its return address back by 5, and once the saved bytes are back the
// statement runs as if nothing had happened.
#include "kernel/load/codegen/cg_private.h"

#include "kernel/load/srcmap/srcmap.h"
#include "shared/base/pools.h"

#include <cstring>

static code_patch *patches;
static int         patch_count;

// The instruction pointer interrupted by a break signal: a patch must never
// cover it, or the resumed code would land inside the planted CALL.
uint8_t *cg_interrupted_ip;
void (*code_patch_change_seam)();

// The list changes in the main flow (breakpoints, step planning, the poll,
// the undo at a run's end) and in the break signal's handler, which plants
// a stop whatever the main flow was doing: an allocation, or a change of
// this list. So the handler allocates nothing (its records come from a
// reserve of its own) and never touches a list whose change it
// interrupted: while a change is under way (list_busy) its plant waits in
// a slot, and the change makes it as soon as it is over. The handler
// always leaves list_busy as it found it, so the main flow's own count
// stays right however the two interleave.
enum { SIGNAL_RECORDS = 8 };
static volatile int list_busy;
static volatile int signal_depth;
static code_patch   signal_records[SIGNAL_RECORDS];
static bool         signal_record_used[SIGNAL_RECORDS];
struct waiting_plant {
    uint8_t *address;   // claimed by the handler; taken by the change's end
    void (*routine)();
};
static waiting_plant waiting[SIGNAL_RECORDS];

static code_patch *code_patch_plant(uint8_t *address, void (*routine)(), bool *waits = nullptr);

// The step and stop calls that a stop under foreign code took out with the
// breakpoints (code_patches_set_aside), to be planted again when the
// foreign call returns (code_patches_put_back), with the poll's pending
// stop and step plant.
struct aside_patch {
    uint8_t *address;
    void (*routine)();
};
static aside_patch *aside;
static int          aside_count, aside_room;
static bool         aside_fresh, aside_stop_waiting;
static uint8_t     *aside_step_pending;

static void aside_drop()
{
    aside_count = 0;
    aside_stop_waiting = false;
    aside_step_pending = nullptr;
}

void code_patch_signal_enter() { signal_depth = signal_depth + 1; }
void code_patch_signal_leave() { signal_depth = signal_depth - 1; }

// Plants that waited for the change just over. A handler may claim a slot
// again while this runs: a slot is read whole before it is given back.
static void plant_waiting()
{
    for (waiting_plant &w : waiting) {
        if (!w.address)
            continue;
        void (*routine)() = w.routine;
        if (uint8_t *address = __atomic_exchange_n(&w.address, nullptr, __ATOMIC_SEQ_CST))
            code_patch_plant(address, routine);
    }
}

static void list_enter()
{
    list_busy = list_busy + 1;
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
}

static void list_leave()
{
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
    list_busy = list_busy - 1;
    if (list_busy == 0)
        plant_waiting();
}

// The handler's plant while a change is under way: it waits in a free slot
// (one already holding the address will do). False when every slot is
// taken: the plant is refused.
static bool plant_later(uint8_t *address, void (*routine)())
{
    for (waiting_plant &w : waiting)
        if (w.address == address)
            return true;
    for (waiting_plant &w : waiting) {
        uint8_t *none = nullptr;
        if (__atomic_compare_exchange_n(&w.address, &none, address, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
            w.routine = routine;
            return true;
        }
    }
    return false;
}

static code_patch *record_new()
{
    if (!signal_depth)
        return static_cast<code_patch *>(mem_zalloc(sizeof(code_patch)));
    for (int i = 0; i < SIGNAL_RECORDS; i++)
        if (!signal_record_used[i]) {
            signal_record_used[i] = true;
            memset(&signal_records[i], 0, sizeof signal_records[i]);
            return &signal_records[i];
        }
    return nullptr;
}

static void record_free(code_patch *p)
{
    if (p >= signal_records && p < signal_records + SIGNAL_RECORDS)
        signal_record_used[p - signal_records] = false;
    else
        mem_free(p);
}

// The unit whose code holds the address; the handler's lookup never builds
// the address table (that allocates).
static du_rec *unit_of(const uint8_t *address)
{
    return signal_depth ? du_of_code_address_now(address) : du_of_code_address(address);
}

static code_patch *code_patch_save(uint8_t *address)
{
    code_patch *p = record_new();
    if (!p)
        return nullptr;
    if (code_patch_change_seam)
        code_patch_change_seam();
    p->address = address;
    memcpy(p->saved, address, 5);
    p->next = patches;
    __atomic_signal_fence(__ATOMIC_SEQ_CST);
    patches = p;
    patch_count++;
    return p;
}

static void code_patch_write_call(uint8_t *address, const void *routine)
{
    uint8_t bytes[5];
    bytes[0] = 0xE8;
    int32_t rel = (int32_t)((uintptr_t)routine - (uintptr_t)(address + 5));
    memcpy(bytes + 1, &rel, 4);
    memcpy(address, bytes, 5);
}

// The 5 bytes at an address of the unit's code lie inside its piece of
// code: a call planted over the last bytes of a piece would be written
// into whatever follows it (another unit's code, the rest of the chunk).
static bool patch_fits_unit(const du_rec *u, const uint8_t *address)
{
    for (const du_code_range *r = u ? u->code_ranges : nullptr; r; r = r->next)
        if (address >= r->start && address < r->start + r->length)
            return r->length >= 5 && address <= r->start + r->length - 5;
    return false;
}

// The address is where a piece of the unit's code ends: no place of its
// code, though it may be the next unit's first byte.
static bool ends_a_piece(const du_rec *u, const uint8_t *address)
{
    for (const du_code_range *r = u ? u->code_ranges : nullptr; r; r = r->next)
        if (address == r->start + r->length)
            return true;
    return false;
}

// The patch planted (or found) at the address, or null. A plant the
// handler could only leave waiting for a change under way also gives null,
// with waits set: the change makes it when it ends.
static code_patch *code_patch_plant(uint8_t *address, void (*routine)(), bool *waits)
{
    if (waits)
        *waits = false;
    if (!address)
        return nullptr;
    if (du_rec *u = unit_of(address))
        if (!patch_fits_unit(u, address))
            return nullptr;
    if (signal_depth && list_busy) {
        bool kept = plant_later(address, routine);
        if (waits)
            *waits = kept;
        return nullptr;
    }
    list_enter();
    code_patch *p = patches;
    while (p && p->address != address)
        p = p->next;
    bool covers_ip = cg_interrupted_ip && cg_interrupted_ip > address && cg_interrupted_ip < address + 5;
    if (!p && !covers_ip && (p = code_patch_save(address)))
        code_patch_write_call(address, reinterpret_cast<const void *>(routine));
    list_leave();
    return p;
}

code_patch *code_patch_apply(uint8_t *address) { return code_patch_plant(address, cg_routines.suspend_with_status_2); }
code_patch *code_patch_step(uint8_t *address) { return code_patch_plant(address, cg_routines.suspend_with_status_3); }
code_patch *code_patch_stop(uint8_t *address) { return code_patch_plant(address, cg_routines.suspend_with_status_5); }

static void code_patch_restore(code_patch *p)
{
    memcpy(p->address, p->saved, 5);
}

const uint8_t *code_patch_saved(const uint8_t *address)
{
    for (code_patch *p = patches; p; p = p->next)
        if (p->address == address)
            return p->saved;
    return nullptr;
}

void code_patch_remove(uint8_t *address)
{
    list_enter();
    for (code_patch **p = &patches; *p; p = &(*p)->next)
        if ((*p)->address == address) {
            code_patch *gone = *p;
            if (code_patch_change_seam)
                code_patch_change_seam();
            *p = gone->next;
            code_patch_restore(gone);
            record_free(gone);
            patch_count--;
            break;
        }
    list_leave();
}

// Every planted call goes, and a step patch still waiting for a poll with
// them: a run that ends without its step's own clean-up (a failure raised
// out of the run) must not leave it for a later run's poll, which would
// plant it into code that may be gone by then.
void code_patches_undo()
{
    // An undo right after a set-aside is the one that takes the set-aside
    // calls out: they wait for the foreign call's end. Any other undo (a
    // run's end, a failure raised out of the foreign call) drops them.
    if (!aside_fresh)
        aside_drop();
    aside_fresh = false;
    step_patch_pending = nullptr;
    break_stop_waiting = false;
    // Only the main flow undoes, and never inside a change of its own: a
    // handler or a change left by a jump (a fault inside it) leaves no
    // mark behind that would defer every later plant. Plants still waiting
    // now waited for such a change: their frames are gone with the jump,
    // and planted after the undo they would stop a later run.
    list_busy = 0;
    signal_depth = 0;
    for (waiting_plant &w : waiting)
        __atomic_store_n(&w.address, nullptr, __ATOMIC_SEQ_CST);
    list_enter();
    while (code_patch *p = patches) {
        if (code_patch_change_seam)
            code_patch_change_seam();
        patches = p->next;
        code_patch_restore(p);
        record_free(p);
    }
    patch_count = 0;
    list_leave();
}

int code_patch_count() { return patch_count; }

// The routine a planted call calls: the patch's CALL rel32 is still in the
// code. The displacement wraps round the address space (code high, kernel
// low), so it is added as an address, not as a pointer offset.
static const void *planted_target(const code_patch *p)
{
    uint32_t rel;
    memcpy(&rel, p->address + 1, 4);
    return reinterpret_cast<const void *>((uintptr_t)p->address + 5 + rel);
}

static void aside_add(uint8_t *address, void (*routine)())
{
    if (aside_count == aside_room) {
        int room = aside_room ? 2 * aside_room : 64;
        aside_patch *grown = static_cast<aside_patch *>(mem_realloc(aside, (size_t)room * sizeof *aside));
        if (!grown)
            return;
        aside = grown;
        aside_room = room;
    }
    aside[aside_count].address = address;
    aside[aside_count].routine = routine;
    aside_count++;
}

void code_patches_set_aside()
{
    void (*step)() = cg_routines.suspend_with_status_3;
    void (*stop)() = cg_routines.suspend_with_status_5;
    bool stops = false;
    for (code_patch *p = patches; p; p = p->next) {
        const void *target = planted_target(p);
        if (target == reinterpret_cast<const void *>(step))
            aside_add(p->address, step);
        else if (target == reinterpret_cast<const void *>(stop)) {
            aside_add(p->address, stop);
            stops = true;
        }
    }
    // A stop call is a stop still wanted. The poll may have put it where
    // it was reached, in the foreign code itself, or code without lines
    // may have none of the statement stops: the next poll after the call
    // stops the run as well.
    if (break_stop_waiting || stops)
        aside_stop_waiting = true;
    if (step_patch_pending)
        aside_step_pending = step_patch_pending;
    aside_fresh = true;
}

void code_patches_put_back()
{
    aside_fresh = false;
    int n = aside_count;
    aside_count = 0;
    for (int i = 0; i < n; i++)
        code_patch_plant(aside[i].address, aside[i].routine);
    if (aside_step_pending && !step_patch_pending)
        step_patch_pending = aside_step_pending;
    if (aside_stop_waiting) {
        break_stop_waiting = true;
        request_poll_soon();
    }
    aside_step_pending = nullptr;
    aside_stop_waiting = false;
}

int arg_pop_length(const uint8_t *a)
{
    if (a[0] == 0x83 && a[1] == 0xC4)
        return 3;
    if (a[0] == 0x81 && a[1] == 0xC4)
        return 6;
    return 0;
}

static int is_branch(const uint8_t *a)
{
    return a[0] == 0xE8 || a[0] == 0xE9 || a[0] == 0xEB || (a[0] >= 0x70 && a[0] <= 0x7F) ||
           (a[0] == 0x0F && a[1] >= 0x80 && a[1] <= 0x8F);
}

// The break poll as generated code writes it inline: ADD [count],1, CMP
// [count],502, a JB over the CALL of the poll's service. Read through a
// patch planted at its first byte.
// The poll's skip: a short JB over exactly one CALL of its service. The
// poll stands for one call into the kernel, so the planner sees only that
// call and never the jump around it.
static int is_poll_skip(const uint8_t *a)
{
    return a[0] == 0x72 && a[1] == 5 && a[2] == 0xE8 &&
           branch_target(a + 2) == reinterpret_cast<const uint8_t *>(&break_poll_service);
}

int inline_poll_length(const uint8_t *at)
{
    const uint8_t *saved = code_patch_saved(at);
    const uint8_t *head = saved ? saved : at;
    if (head[0] != 0x83 || head[1] != 0x05)
        return 0;
    uint8_t b[24];
    memcpy(b, at, sizeof b);
    if (saved)
        memcpy(b, saved, 5);
    uint32_t count = (uint32_t)(uintptr_t)&break_poll_count, a1, a2, limit;
    memcpy(&a1, b + 2, 4);
    memcpy(&a2, b + 9, 4);
    memcpy(&limit, b + 13, 4);
    if (a1 != count || b[6] != 1 || b[7] != 0x81 || b[8] != 0x3D || a2 != count || limit != break_poll_limit ||
        !is_poll_skip(at + 17))
        return 0;
    return (int)sizeof b;
}

static void collect_range(int call_flag, uint8_t *start, uint8_t *end, int depth);

// The first routine return (a wait's or a routine's end) at or after the
// address in the unit's code, or null.
static uint8_t *routine_return_after(const du_rec *u, const uint8_t *at)
{
    int i = du_line_index(u, at);
    for (uint32_t j = i < 0 ? 0 : (uint32_t)i; j < u->addrmap_count; j++) {
        const du_addrmap_entry &e = u->addrmap[j];
        if (e.address >= at && (e.kind == AM_ROUTINE_RETURN || e.kind == AM_FUNCTION_RETURN))
            return e.address;
    }
    return nullptr;
}

// A jump that lands inside a statement's code, not at its start (a loop's
// next pass, the join after a branch): stopping there would show the line
// whose code happens to hold it, often a statement the jump skipped. The
// code from there to the next statement start is followed instead, so that
// the stops are the statements it can go on to. With no statement after it
// in its unit (the join after the last statement of the unit's last
// process, where it waits), the code is followed to its routine's return:
// it goes on in the kernel, or at the return target the step stops at.
static void step_target(int call_flag, uint8_t *at, int depth)
{
    uint8_t *next = srcmap_next_line_address(at);
    if (next && next != at && depth < 4) {
        collect_range(call_flag, at, next, depth + 1);
        code_patch_step(next);
        return;
    }
    if (!next && depth < 4) {
        const du_rec *unit = du_of_code_address(at);
        if (uint8_t *ret = unit ? routine_return_after(unit, at) : nullptr) {
            collect_range(call_flag, at, ret, depth + 1);
            return;
        }
    }
    code_patch_step(at);
}

static void collect_range(int call_flag, uint8_t *start, uint8_t *end, int depth)
{
    // A jump to the end of the walked unit's code leaves the code: no stop.
    const du_rec *unit = du_of_code_address(start);
    uint8_t *a = start;
    int after_push_return = 0;
    while (a && a < end) {
        int n = insn_length(a);
        if (n <= 0)
            break;
        if (is_poll_skip(a)) {
            a += n;
            continue;
        }
        if (is_branch(a)) {
            uint8_t *t = branch_target(a);
            int call = a[0] == 0xE8;
            if (call && t == reinterpret_cast<uint8_t *>(cg_routines.vl_push_return)) {
                after_push_return = 2;
            } else if (t && !call && t > a && t < end) {
                // A jump forward inside the range stays in the statement,
                // which goes on to a planted exit: no stop there.
                after_push_return = 0;
            } else if (t && du_of_code_address(t) && (call || !ends_a_piece(unit, t))) {
                uint8_t *at = t;
                if ((call && call_flag) || (t >= start && t < a) || after_push_return)
                    at = srcmap_next_line_address(t);
                if (!call && at == t && !after_push_return)
                    step_target(call_flag, at, depth);
                else if (!call || call_flag || after_push_return)
                    code_patch_step(at);
                after_push_return = 0;
            } else if (after_push_return)
                after_push_return--;
        }
        a += n;
    }
}

void cg_collect_targets(int call_flag, uint8_t *start, uint8_t *end, uint8_t *extra)
{
    collect_range(call_flag, start, end, 0);
    // The return target and the range's end get no stop where the walked
    // unit's code ends (the end of its last statement): none of its code
    // is there.
    const du_rec *unit = du_of_code_address(start);
    if (extra && !ends_a_piece(unit, extra))
        code_patch_step(extra);
    if (!(extra && end >= extra && end < extra + 5) && !ends_a_piece(unit, end))
        code_patch_step(end);
}

static bool native_code_running()
{
    return (cg_kernel.statement_process && *cg_kernel.statement_process) ||
           (cg_kernel.statement_thread && *cg_kernel.statement_thread);
}

// Break handling: a stop patch at every statement with a line of every
// loaded unit, so that running code stops at its next statement. The
// signal's handler has records for a few patches only, and a stop it
// queued would be reached only once the running code waits (never, for
// code that loops without a call into the kernel): it leaves a request
// that the code's next poll takes up, or else the kernel loop.
void stop_at_next_statement()
{
    bool generated = cg_interrupted_ip && unit_of(cg_interrupted_ip);
    if (!signal_depth) {
        if (!generated) {
            *cg_kernel.service_flag = 1;
            cg_routines.queue_stop_process(8);
            return;
        }
        for (du_rec *u = du_list_first(); u; u = u->next)
            for (uint32_t i = 0; i + 1 < u->line_count; i++)
                if (u->lines[i].line > 0)
                    code_patch_stop(static_cast<uint8_t *>(u->lines[i].address));
        return;
    }
    // Inside a kernel routine that generated code called, that code stops
    // after the call. The frames are walked only while a process or thread
    // runs: otherwise none of them is generated code's, and those of the
    // system's libraries may keep no frame chain to walk.
    if (!generated && native_code_running() && plant_step_patch())
        return;
    if (!generated)
        *cg_kernel.service_flag = 1;
    cg_routines.request_stop_from_signal();
    request_poll_soon();
}

// Set while a break's stops wait at the statements: code may go on to its
// next poll without passing the start of a statement (a loop's way back
// that lands inside one, code without lines), and then stops right after
// that poll.
bool break_stop_waiting;

void stop_at_poll(uint8_t *return_address)
{
    if (break_stop_waiting && unit_of(return_address)) {
        break_stop_waiting = false;
        code_patch_stop(return_address);
        return;
    }
    break_stop_waiting = false;
    uint8_t *outer = cg_interrupted_ip;
    cg_interrupted_ip = return_address;
    stop_at_next_statement();
    cg_interrupted_ip = outer;
    if (unit_of(return_address)) {
        break_stop_waiting = true;
        request_poll_soon();
    }
}

uint8_t *step_point_address(void **frame)
{
    // Kernel frames are chained through their saved frame pointers (the
    // kernel keeps them); the chain ends at a null or non-increasing link.
    for (int depth = 0; frame && depth < 256; depth++) {
        uint8_t *ret = static_cast<uint8_t *>(frame[1]);
        if (unit_of(ret))
            return ret;
        void **up = static_cast<void **>(frame[0]);
        if (up <= frame)
            break;
        frame = up;
    }
    return nullptr;
}

uint8_t *plant_step_patch()
{
    uint8_t *ret = step_point_address(static_cast<void **>(__builtin_frame_address(0)));
    if (!ret)
        return nullptr;
    uint8_t *at = ret + arg_pop_length(ret);
    // A plant refused (the handler's reserve used up, the place not one
    // the unit's code can take) stops nothing: the caller must stop the
    // run some other way.
    bool waits = false;
    if (!code_patch_plant(at, cg_routines.suspend_with_status_5, &waits) && !waits)
        return nullptr;
    *cg_kernel.service_flag = 1;
    srcmap_last.step_start = nullptr;
    srcmap_last.step_end = nullptr;
    return at;
}
