// A hand-built hierarchy behind the log writer's hierarchy access, a stub
// item list that writes the start block of a new segment, and captures of
// the writer's messages and shell notices.
#pragma once
#include "kernel/commands/log_symbols.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/core_message.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "wlf_checker.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace logfix {

// ------------------------------------------------------------------ types

struct Types {
    // A deque leaves its earlier elements in place when it grows, so the pointers that make hands
    // out stay valid while more types are built. A vector could move them.
    std::deque<type_desc> store;
    // One inner vector for each record type. The type keeps a raw pointer to that vector's data,
    // so a vector must not grow once its record has been made.
    std::deque<std::vector<td_member>> members;
    // std_logic points its type at this array, so the Types object has to outlive the use of that
    // type.
    const char *std_logic_names[9] = {"U", "X", "0", "1", "Z", "W", "L", "H", "-"};

    // The bounds may come in either order: left 7 and right 0 give direction -1, high 7 and low 0.
    // Equal bounds count as ascending. The descriptor stays owned by this object.
    type_desc *make(int kind, int size, int32_t left, int32_t right)
    {
        store.push_back(type_desc{});
        type_desc *t = &store.back();
        t->kind = (int16_t)kind;
        t->size = size;
        t->left.w.lo = left;
        t->right.w.lo = right;
        t->direction = left <= right ? 1 : -1;
        t->high.w.lo = left <= right ? right : left;
        t->low.w.lo = left <= right ? left : right;
        return t;
    }
    type_desc *std_logic()
    {
        type_desc *t = make(TD_ENUM, 1, 0, 8);
        t->element = (void *)std_logic_names;
        return t;
    }
    type_desc *integer() { return make(TD_INTEGER, 4, INT32_MIN, INT32_MAX); }
    // make takes 32-bit bounds, so it gets zeros here and the range is then stored as doubles in
    // left and right; high and low keep the zeros.
    type_desc *real()
    {
        type_desc *t = make(TD_REAL, 8, 0, 0);
        t->left.d = -1e308;
        t->right.d = 1e308;
        return t;
    }
    type_desc *time()
    {
        type_desc *t = make(TD_TIME, 8, 0, 0);
        t->left.i64 = 0;
        t->right.i64 = INT64_MAX;
        return t;
    }
    type_desc *array(type_desc *elem, int32_t left, int32_t right)
    {
        // Both bounds are included: 7 down to 0 is 8 elements, 0 to 1 is 2.
        int32_t n = left <= right ? right - left + 1 : left - right + 1;
        type_desc *t = make(TD_ARRAY, n * elem->size, left, right);
        t->element = elem;
        return t;
    }
    // Fields are packed without padding: a 1-byte field followed by a 4-byte field get offsets 0
    // and 1, and the record's size is 5. The right bound carries the number of fields.
    type_desc *record(std::vector<std::pair<const char *, type_desc *>> fields)
    {
        members.emplace_back();
        int off = 0;
        for (auto &f : fields) {
            members.back().push_back(td_member{f.first, off, f.second});
            off += f.second->size;
        }
        type_desc *t = make(TD_RECORD, off, 0, (int32_t)fields.size());
        // Taken only after the loop, because push_back may move the vector's data while it is
        // being filled.
        t->element = members.back().data();
        return t;
    }
    type_desc *vector(int kind, int32_t left, int32_t right)
    {
        int32_t w = left <= right ? right - left + 1 : left - right + 1;
        // A net takes one unit of size for each bit; the other kinds take 8 for each started group
        // of 32 bits. Width 32 gives 8, while 40 and 64 both give 16.
        int size = kind == TD_NET ? w : ((w - 1) / 32 + 1) * 8;
        type_desc *t = make(kind, size, left, right);
        td_set_width(t, w);
        td_set_vector_flag(t, 1);
        return t;
    }
};

// -------------------------------------------------------------- hierarchy

struct Proc {
    const char *name;
    bool native;
    Proc *next;
};

struct Node {
    int kind = 0;
    int full_type = 0;
    const char *name = "";
    log_du_names du{nullptr, nullptr, nullptr};
    Node *first = nullptr;
    Node *last = nullptr;
    Node *next = nullptr;
    bool scope = false;
    bool value = false;            // a Verilog value object
    // A VHDL signal node is its own signal record.
    Node *alias_of = nullptr;
    // Zero stands for a node that is not logged. An alias also keeps zero, as does a non-atomic
    // net, whose numbers are in bits.
    uint32_t archive = 0;
    const type_desc *type = nullptr;
    int port_mode = 0;
    bool atomic = false;
    std::vector<uint32_t> bits;    // non-atomic net: bit table entries
    Proc *processes = nullptr;
};

struct Var {
    const Proc *process;
    const char *name;
    const type_desc *type;
    uint32_t first;
};

struct Hierarchy {
    // Nodes point at each other and tests hold on to them, so growth must not move them; the same
    // goes for procs.
    std::deque<Node> nodes;
    std::deque<Proc> procs;
    std::vector<Var> vars;   // list order: newest first
    Node *root = nullptr;

    // Stores a copy of n and appends it as the parent's last child, so siblings are walked in the
    // order a test creates them. Later changes must go through the returned pointer, not through
    // n. A null parent leaves the node unlinked, which is how a root is made.
    Node *add(Node *parent, Node n)
    {
        nodes.push_back(n);
        Node *p = &nodes.back();
        if (parent) {
            if (parent->last)
                parent->last->next = p;
            else
                parent->first = p;
            parent->last = p;
        }
        return p;
    }
    Node *region(Node *parent, int kind, const char *name, int full = 0)
    {
        Node n;
        n.kind = kind;
        n.full_type = full;
        n.name = name;
        n.scope = true;
        return add(parent, n);
    }
    Node *signal(Node *parent, const char *name, uint32_t archive, const type_desc *type,
                 int mode = 0)
    {
        Node n;
        n.kind = LOG_KIND_SIGNAL;
        n.name = name;
        n.archive = archive;
        n.type = type;
        n.port_mode = mode;
        return add(parent, n);
    }
    // The alias copies the target's type but gets no number of its own; the target's number can be
    // found only by following alias_of.
    Node *alias(Node *parent, const char *name, Node *target, int mode = 0)
    {
        Node *a = signal(parent, name, 0, target->type, mode);
        a->alias_of = target;
        return a;
    }
    Node *vl(Node *parent, int kind, const char *name, uint32_t archive, const type_desc *type)
    {
        Node n;
        n.kind = kind;
        n.name = name;
        n.archive = archive;
        n.type = type;
        n.value = true;
        return add(parent, n);
    }
    Proc *process(Node *region, const char *name, bool native = true)
    {
        procs.push_back(Proc{name, native, nullptr});
        Proc *p = &procs.back();
        // Holding the address of the link, rather than of a process, lets an empty chain and a
        // filled one be extended by the same code, and keeps creation order.
        Proc **link = &region->processes;
        while (*link)
            link = &(*link)->next;
        *link = p;
        return p;
    }
};

// The access functions below are captureless and mostly get just a node or an entry, so they find
// the root and the variable list through this global.
inline Hierarchy *current_hierarchy;

inline const Node *N(const void *p) { return (const Node *)p; }

// Entries are matched to the fields of log_hierarchy_access by position alone. Many share a
// signature, so two swapped lines would still compile and give wrong answers.
inline const log_hierarchy_access hierarchy_access = {
    []() -> const void * { return current_hierarchy ? current_hierarchy->root : nullptr; },
    [](const void *n) { return N(n)->kind; },
    [](const void *n) { return N(n)->full_type; },
    [](const void *n) { return N(n)->name; },
    [](const void *n, log_du_names *out) { *out = N(n)->du; },
    [](const void *n) -> const void * { return N(n)->first; },
    [](const void *n) -> const void * { return N(n)->next; },
    [](const void *n) -> int { return N(n)->scope; },
    [](const void *n) -> int { return N(n)->value; },
    [](const void *n) -> const void * { return n; },
    [](const void *s) -> const void * { return N(s)->alias_of; },
    [](const void *s) { return N(s)->archive; },
    [](const void *s) { return N(s)->type; },
    [](const void *s) { return N(s)->type; },
    [](const void *s) { return N(s)->port_mode; },
    [](const void *n) { return N(n)->type; },
    [](const void *n) -> int { return N(n)->atomic; },
    [](const void *n) { return N(n)->archive; },
    [](const void *n, int i) {
        const Node *x = N(n);
        // An index outside the table reads as 0, the same as a bit without a number.
        return i >= 0 && (size_t)i < x->bits.size() ? x->bits[(size_t)i] : 0u;
    },
    [](const void *r) -> const void * { return N(r)->processes; },
    [](const void *p) -> const void * { return ((const Proc *)p)->next; },
    [](const void *p) -> int { return ((const Proc *)p)->native; },
    [](const void *p) { return ((const Proc *)p)->name; },
    []() -> const void * {
        return current_hierarchy && !current_hierarchy->vars.empty() ? &current_hierarchy->vars[0]
                                                                     : nullptr;
    },
    [](const void *e) -> const void * {
        // An entry is an address inside vars, and the next one is the element after it until the
        // vector's end. Adding a variable during a walk could move the vector and leave the entry
        // dangling.
        const Var *v = (const Var *)e + 1;
        return v < current_hierarchy->vars.data() + current_hierarchy->vars.size() ? v : nullptr;
    },
    [](const void *e) -> const void * { return ((const Var *)e)->process; },
    [](const void *e) { return ((const Var *)e)->name; },
    [](const void *e) { return ((const Var *)e)->type; },
    [](const void *e) { return ((const Var *)e)->first; },
};

// ---------------------------------------------------------- item list stub

struct Item {
    uint32_t number;
    int shape;
    uint64_t value;
    bool nolog;
};

inline std::vector<Item> items;
// What the writer was given, in order, as the reader should see it.
inline std::vector<wlfcheck::Event> given;
// Per segment number: where in given its start block was written, and the
// block's records.
inline std::map<uint32_t, std::pair<size_t, std::vector<wlfcheck::Event>>> blocks;
inline std::vector<std::string> notices;
inline std::string messages;
inline std::vector<int> exit_codes;

// The shape's remainder by 4 chooses how much of the value a reader should get back: nothing, 1
// byte, 4 bytes or all 8. With remainder 1, 0x1234 is expected as 0x34.
inline uint64_t payload_of(int shape, uint64_t v)
{
    switch (shape % 4) {
    case 0: return 0;
    case 1: return v & 0xff;
    case 2: return v & 0xffffffffu;
    default: return v;
    }
}

// Writes a start record for each item not stopped by nolog and keeps the same records as expected
// events. They go to blocks, not to given, because a reader that begins at segment 1 is not
// expected to report them.
inline void stub_start_block(LogFile *log)
{
    std::vector<wlfcheck::Event> block;
    for (const Item &it : items) {
        if (it.nolog)
            continue;
        log_encode_value(it.number, it.shape, &it.value, WLF_OP_START);
        block.push_back({it.number, time64_uvalue(log_last_time), log_last_delta,
                         payload_of(it.shape, it.value), wlfcheck::EV_START});
    }
    // The stored index is where reading goes on after the block. log_item adds its event to given
    // only after encoding it, so when that encoding begins the segment, the event counts as
    // following the block.
    blocks[log->segment->number] = {given.size(), block};
}

inline void capture_message(const char *text) { messages += text; }
inline int capture_notice(const char *text)
{
    notices.push_back(text);
    return 0;
}
inline void capture_exit(int code) { exit_codes.push_back(code); }

// Resets the writer's and the fixture's state for one test.
inline void reset_all(Hierarchy *h)
{
    current_hierarchy = h;
    log_hierarchy = &hierarchy_access;
    log_hooks.log_write_start_block = stub_start_block;
    log_hooks.gui_send_notify = capture_notice;
    log_hooks.kernel_exit = capture_exit;
    core_message_sink = capture_message;
    // This replaces the whole set of options, so a test that wants its own path has to set wav
    // after calling reset_all.
    log_open_options = {"tarok.wlf", "", ""};
    log_file = nullptr;
    log_last_time = {0, 0};
    log_last_delta = 0;
    log_archive_counter = 0;
    parcels_per_segment = 11;
    log_types_reset();
    now = {0, 0};
    delta_count = 0;
    time_set_resolution(6);
    items.clear();
    given.clear();
    blocks.clear();
    notices.clear();
    messages.clear();
    exit_codes.clear();
}

// Moves only the kernel's clock. The writer is told at the next log_item or nolog_item, which call
// log_flush_time before encoding.
inline void set_time(uint64_t t, uint32_t d)
{
    now = time64_make((int64_t)t);
    delta_count = d;
}

// A change or start record of item i at the current time. As in the
// kernel, a piece that starts is in the item list (and a piece that stops
// is marked) before its record is written, so a segment begun by that
// record's lack of room already holds the new state in its start block.
inline void log_item(size_t i, uint64_t v, int base)
{
    Item &it = items[i];
    it.value = v;
    if (base == WLF_OP_START)
        it.nolog = false;
    log_flush_time();
    log_encode_value(it.number, it.shape, &it.value, base);
    given.push_back({it.number, time64_uvalue(now), delta_count, payload_of(it.shape, v),
                     base == WLF_OP_START ? wlfcheck::EV_START : wlfcheck::EV_CHANGE});
}

inline void nolog_item(size_t i)
{
    Item &it = items[i];
    // Marked before encoding, so a segment begun by this very record leaves the item out of its
    // start block.
    it.nolog = true;
    log_flush_time();
    log_encode_nolog(it.number);
    given.push_back({it.number, time64_uvalue(now), delta_count, 0, wlfcheck::EV_NOLOG});
}

// What a reader starting at the first remaining segment should decode.
inline std::vector<wlfcheck::Event> expected_from(uint32_t first_segment)
{
    if (first_segment == 1)
        return given;
    // at throws when no start block was recorded for the segment, so a wrong number fails the test
    // instead of giving an empty list.
    auto &b = blocks.at(first_segment);
    std::vector<wlfcheck::Event> out = b.second;
    // With a block stored at index 5, the result is the block's records followed by given[5] and
    // everything after it.
    out.insert(out.end(), given.begin() + (long)b.first, given.end());
    return out;
}

inline wlfcheck::Entry parse_notice(const std::string &text, uint32_t *first_remaining)
{
    unsigned first = 0, seg = 0, off_lo = 0, t_lo = 0, d = 0;
    int off_hi = 0, t_hi = 0;
    // Offset and time each arrive as two 32-bit halves, the high one first and printed signed. A
    // field that does not parse keeps its zero.
    sscanf(text.c_str(), "wlf_CreateSimFileCheckpoint %u {%u %d %u %d %u %u}", &first, &seg,
           &off_hi, &off_lo, &t_hi, &t_lo, &d);
    if (first_remaining)
        *first_remaining = first;
    // The halves are joined into 64 bits: a high half of 1 and a low half of 16 give 4294967312.
    return {(uint64_t)(uint32_t)off_hi << 32 | off_lo, seg,
            (uint64_t)(uint32_t)t_hi << 32 | t_lo, d};
}

}  // namespace logfix
