#include "kernel/verilog/vl_hazard.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/qv_actions.h"
#include "shared/base/messages.h"

// Records come from blocks of 1024 (8200 bytes with the block's link and
// count), kept and reused from one step to the next.
struct hzrd_block {
    hzrd_block *next;
    uint32_t used;
    hzrd_rec records[1024];
};
static_assert(sizeof(hzrd_block) == 8200);

// A list element: a record in a triggered-by, reader or writer list.
struct hzrd_link {
    hzrd_link *next;
    hzrd_rec *record;
};
struct hzrd_link_block {
    hzrd_link_block *next;
    uint32_t used;
    hzrd_link links[1024];
};

// The step's state: the blocks in use, the threads given a record and the
// variables given lists, forgotten together at the step's end.
static hzrd_block *blocks = nullptr, *current_block = nullptr;
static hzrd_link_block *link_blocks = nullptr, *current_link_block = nullptr;
static vl_thread **threads = nullptr;
static uint32_t thread_count = 0, thread_room = 0;
static vl_var_object **variables = nullptr;
static uint32_t variable_count = 0, variable_room = 0;

static void default_name(process_rec *p, char *buffer, int size)
{
    snprintf(buffer, (size_t)size, "%s", p && p->name ? p->name : "<anonymous>");
}
void (*hzrd_process_name)(process_rec *process, char *buffer, int size) = default_name;

template <typename T> static void remember(T ***list, uint32_t *count, uint32_t *room, T *item)
{
    if (*count == *room) {
        uint32_t n = *room ? *room * 2 : 64;
        T **grown = (T **)core_free_alloc(n * sizeof(T *));
        if (*list) {
            memcpy(grown, *list, *count * sizeof(T *));
            core_free(*list);
        }
        *list = grown;
        *room = n;
    }
    (*list)[(*count)++] = item;
}

static hzrd_rec *new_record(vl_thread *t)
{
    if (!current_block || current_block->used == 1024) {
        hzrd_block *b = current_block ? current_block->next : blocks;
        if (!b) {
            b = (hzrd_block *)core_free_alloc(sizeof(hzrd_block));
            if (current_block)
                current_block->next = b;
            else
                blocks = b;
        }
        current_block = b;
        b->used = 0;
    }
    hzrd_rec *r = &current_block->records[current_block->used++];
    r->triggered_by = nullptr;
    r->thread = t;
    return r;
}

static hzrd_link *new_link(hzrd_rec *record, hzrd_link *next)
{
    if (!current_link_block || current_link_block->used == 1024) {
        hzrd_link_block *b = current_link_block ? current_link_block->next : link_blocks;
        if (!b) {
            b = (hzrd_link_block *)core_free_alloc(sizeof(hzrd_link_block));
            if (current_link_block)
                current_link_block->next = b;
            else
                link_blocks = b;
        }
        current_link_block = b;
        b->used = 0;
    }
    hzrd_link *l = &current_link_block->links[current_link_block->used++];
    l->next = next;
    l->record = record;
    return l;
}

static hzrd_rec *record_of(vl_thread *t)
{
    if (!t->hazard) {
        t->hazard = new_record(t);
        remember(&threads, &thread_count, &thread_room, t);
    }
    return (hzrd_rec *)t->hazard;
}

// Only named threads take part, and only variables of value kinds.
static vl_thread *taking_part(void)
{
    vl_thread *t = current_vl_thread;
    return t && t->process && t->process->name ? t : nullptr;
}
static int watched(const vl_var_object *v)
{
    uint32_t k = vl_var_acc(v);
    return k == VL_ACC_REG || k == VL_ACC_MEMORY || k == VL_ACC_INTEGER || k == VL_ACC_REAL || k == VL_ACC_TIME;
}

// Whether the earlier record is reachable from the current one through the
// triggered-by lists (the earlier thread woke this one, directly or not).
static int reaches(hzrd_rec *from, hzrd_rec *to)
{
    hzrd_rec *stack[256];
    hzrd_rec *seen[256];
    int depth = 0, seen_count = 0;
    stack[depth++] = from;
    while (depth) {
        hzrd_rec *r = stack[--depth];
        if (r == to)
            return 1;
        for (hzrd_link *l = r->triggered_by; l; l = l->next) {
            int known = 0;
            for (int i = 0; i < seen_count; i++)
                known |= seen[i] == l->record;
            if (known)
                continue;
            if (seen_count < 256)
                seen[seen_count++] = l->record;
            if (depth < 256)
                stack[depth++] = l->record;
        }
    }
    return 0;
}

static void append_bounded(char *text, size_t size, size_t *n, const char *piece)
{
    size_t room = size - 1 - *n;
    size_t k = strlen(piece);
    if (k > room)
        k = room;
    memcpy(text + *n, piece, k);
    *n += k;
    text[*n] = '\0';
}

// A process name cut to the room from its front, so that the process's
// own name at the end stays: "..." and the last room - 4 characters.
static const char *name_tail(const char *name, size_t room, char *buffer)
{
    size_t k = strlen(name);
    if (k < room)
        return name;
    if (room < 8)
        return "";
    memcpy(buffer, "...", 3);
    memcpy(buffer + 3, name + k - (room - 4), room - 4);
    buffer[room - 1] = '\0';
    return buffer;
}

static void report(const char *kind, vl_var_object *v, hzrd_rec *earlier, hzrd_rec *now)
{
    static char first[16384], second[16384];
    char text[512], first_cut[512], second_cut[512];
    hzrd_process_name(earlier->thread->process, first, (int)sizeof first);
    hzrd_process_name(now->thread->process, second, (int)sizeof second);
    // The text is bounded: long process names share the room left by the
    // rest, each cut from its front, and the text never goes past its end.
    const char *name = v->decl && v->decl->name ? v->decl->name : "";
    size_t fixed = strlen(kind) + strlen(" hazard detected on ") + strlen(name) + strlen(":\n\t") +
                   strlen(" followed by\n\t");
    size_t room = fixed < sizeof text - 1 ? (sizeof text - 1 - fixed) / 2 + 1 : 0;
    if (room > sizeof first_cut)
        room = sizeof first_cut;
    size_t n = 0;
    const char *pieces[] = {kind, " hazard detected on ", name, ":\n\t", name_tail(first, room, first_cut),
                            " followed by\n\t", name_tail(second, room, second_cut)};
    for (const char *piece : pieces)
        append_bounded(text, sizeof text, &n, piece);
    rt_report(SEV_ERROR, "%s", text);
    v->aux->readers = nullptr;
    v->aux->writers = nullptr;
}

// An access of another record in the list that the current thread was not
// woken by is a hazard; 1 when reported.
static int check(const char *kind, vl_var_object *v, void *list, hzrd_rec *now)
{
    for (hzrd_link *l = (hzrd_link *)list; l; l = l->next) {
        if (l->record == now || reaches(now, l->record))
            continue;
        report(kind, v, l->record, now);
        return 1;
    }
    return 0;
}

static int listed(void *list, hzrd_rec *r)
{
    for (hzrd_link *l = (hzrd_link *)list; l; l = l->next)
        if (l->record == r)
            return 1;
    return 0;
}

static vl_var_aux_rec *aux_for(vl_var_object *v)
{
    vl_var_aux_rec *a = vl_var_aux(v);
    if (!a->readers && !a->writers)
        remember(&variables, &variable_count, &variable_room, v);
    return a;
}

void hzrd_add_reader(vl_var_object *v)
{
    vl_thread *t = taking_part();
    if (!hazard_check_active || !t || !watched(v))
        return;
    hzrd_rec *r = record_of(t);
    vl_var_aux_rec *a = aux_for(v);
    if (check("Write/Read", v, a->writers, r))
        return;
    if (!listed(a->readers, r))
        a->readers = new_link(r, (hzrd_link *)a->readers);
}

void hzrd_add_writer(vl_var_object *v)
{
    vl_thread *t = taking_part();
    if (!hazard_check_active || !t || !watched(v))
        return;
    hzrd_rec *r = record_of(t);
    vl_var_aux_rec *a = aux_for(v);
    if (check("Read/Write", v, a->readers, r) || check("Write/Write", v, a->writers, r))
        return;
    if (!listed(a->writers, r))
        a->writers = new_link(r, (hzrd_link *)a->writers);
}

void hzrd_trigger(vl_thread *woken)
{
    vl_thread *t = current_vl_thread;
    if (!hazard_check_active || !t || !woken || t == woken)
        return;
    hzrd_rec *by = record_of(t);
    hzrd_rec *r = record_of(woken);
    if (!listed(r->triggered_by, by))
        r->triggered_by = new_link(by, r->triggered_by);
}

void hzrd_reset(void)
{
    for (uint32_t i = 0; i < variable_count; i++)
        if (variables[i]->aux) {
            variables[i]->aux->readers = nullptr;
            variables[i]->aux->writers = nullptr;
        }
    variable_count = 0;
    for (uint32_t i = 0; i < thread_count; i++)
        threads[i]->hazard = nullptr;
    thread_count = 0;
    current_block = nullptr;
    current_link_block = nullptr;
}

static void trigger_hook(vl_thread *t) { hzrd_trigger(t); }

void vl_hazard_enable(void)
{
    hazard_check_active = 1;
    dispatch_hooks.hzrd_reset = hzrd_reset;
    vl_thread_hooks.hzrd_trigger = trigger_hook;
}
