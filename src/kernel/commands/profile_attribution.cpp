/*
 * Turns the raw stack samples collected by the profiler into a call tree with sample counts.
 * profile_attribute_samples drains the sample blocks; each sample's addresses are resolved to
 * named entries, filtered, and walked down from profile_root, adding to the counts on the way.
 * Three hash tables hold the address entries, the interned names and the tree nodes, and all of
 * these live in one pool that exists from the first attribution until profiler_reset. Since names
 * are interned, tree nodes are matched by comparing name pointers. A separate part maps kernel
 * action indexes to display categories and does not depend on the pool.
 */
#include "kernel/commands/profile_attribution.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/commands/debug_command.h"
#include "kernel/commands/symbol_lookup.h"
#include "kernel/core/action_table.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/vital_triggers.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/pools.h"

// Samples that attribute_sample rejected as a whole; entries dropped from a sample that was kept
// are not counted.
uint32_t profile_discarded_samples;
// An alias, not a copy: writing it changes profiler_flags.
int &profile_image_stripped = profiler_flags.image_stripped;
// When set, unresolved entries are kept even if the image is stripped.
int keep_unknown;
// When set, all addresses of one statement are counted as its start address, and source names show
// a line range. Entries named earlier keep their names until profiler_reset.
int collapse_sections;
// Static and not in the pool, but its children are pool memory, so it has to be cleared whenever
// the pool is made or destroyed. Its under count is the number of kept samples.
profile_node profile_root;

namespace {

// The table sizes, each about four times the one before.
constexpr uint32_t table_sizes[] = {8009, 32003, 128021, 512009, 2097143, 8388581};
constexpr int TABLE_SIZE_COUNT = sizeof table_sizes / sizeof table_sizes[0];

// Owns the bucket arrays, entries, names and tree nodes. Null means that the tables have no
// buckets and must not be searched.
mem_pool *profile_pool;

// Chained hashing: a bucket holds the head of a list whose link is inside the entries, next for
// address entries and names, chain for tree nodes.
struct hash_table {
    void **buckets;
    uint32_t size, entries;
    int size_index;
};
hash_table tables[3];   // pc, name, tree
enum { T_PC, T_NAME, T_TREE };

// The zero fill matters: it makes bucket arrays start empty and gives new nodes null links and
// zero counts.
void *pool_zalloc(size_t n)
{
    void *p = pool_alloc(profile_pool, n);
    memset(p, 0, n);
    return p;
}

void table_make(hash_table *t)
{
    t->size_index = 0;
    t->size = table_sizes[0];
    t->entries = 0;
    t->buckets = static_cast<void **>(pool_zalloc(sizeof(void *) * t->size));
}

void profile_pool_make(void)
{
    // An existing pool is kept, so later batches of samples add to the same tree.
    if (profile_pool)
        return;
    profile_pool = pool_create(false, "profile pool");
    memset(&profile_root, 0, sizeof profile_root);
    for (hash_table &t : tables)
        table_make(&t);
}

uint32_t pc_bucket(uintptr_t key, uint32_t size) { return (uint32_t)(key % size); }
// Hashes by the two pointers that child_of compares, after swapping the halves of the name's low
// 32 bits. Name 0x12345678 becomes 0x56781234, and a parent of 0x1000 turns that into 0x56780234
// before the remainder. A node's parent and name stay fixed once it is created, so table_grow
// finds the same value again.
uint32_t tree_bucket(const profile_node *parent, const profile_name *name, uint32_t size)
{
    uint32_t n = (uint32_t)(uintptr_t)name;
    n = (n >> 16) | (n << 16);
    return (n ^ (uint32_t)(uintptr_t)parent) % size;
}

// After an insertion: more than twice as many entries as buckets makes the
// table the next size, every entry rehashed.
void table_grow(int which)
{
    hash_table *t = &tables[which];
    // The first table has 8009 buckets, so it holds 16018 entries and the 16019th moves it to
    // 32003. At the largest size the table stays as it is and its chains simply get longer.
    if (t->entries <= 2 * t->size || t->size_index + 1 >= TABLE_SIZE_COUNT)
        return;
    uint32_t size = table_sizes[t->size_index + 1];
    void **buckets = static_cast<void **>(pool_zalloc(sizeof(void *) * size));
    for (uint32_t i = 0; i < t->size; i++) {
        void *p = t->buckets[i];
        while (p) {
            uint32_t b;
            void *next;
            // Each branch reads the entry's link before overwriting it with the head of the new
            // bucket; otherwise the rest of the old chain would be lost.
            if (which == T_PC) {
                profile_pc_entry *e = static_cast<profile_pc_entry *>(p);
                next = e->next;
                b = pc_bucket(e->key, size);
                e->next = static_cast<profile_pc_entry *>(buckets[b]);
            } else if (which == T_NAME) {
                profile_name *e = static_cast<profile_name *>(p);
                next = e->next;
                b = e->hash % size;
                e->next = static_cast<profile_name *>(buckets[b]);
            } else {
                profile_node *e = static_cast<profile_node *>(p);
                next = e->chain;
                b = tree_bucket(e->parent, e->entry->name, size);
                e->chain = static_cast<profile_node *>(buckets[b]);
            }
            buckets[b] = p;
            p = next;
        }
    }
    t->buckets = buckets;   // the old array stays in the pool until reset
    t->size = size;
    t->size_index++;
}

// Returns the one record for a given text, so two names are equal exactly when their pointers are.
// child_of and tree_bucket depend on that.
profile_name *name_intern(const char *text)
{
    uint32_t h = profile_name_hash(text);
    hash_table *t = &tables[T_NAME];
    uint32_t b = h % t->size;
    for (profile_name *n = static_cast<profile_name *>(t->buckets[b]); n; n = n->next)
        if (n->hash == h && strcmp(n->text, text) == 0)
            return n;
    profile_name *n = static_cast<profile_name *>(pool_zalloc(sizeof(profile_name)));
    n->hash = h;
    // The text is copied because callers pass a buffer on their own stack.
    n->text = pool_strdup(profile_pool, text);
    n->next = static_cast<profile_name *>(t->buckets[b]);
    t->buckets[b] = n;
    t->entries++;
    // Growing comes after linking, so the new entry is rehashed with the others. The bucket index
    // b is for the old size and must not be used after this call.
    table_grow(T_NAME);
    return n;
}

// Formats into a naming buffer, cut at its size.
__attribute__((format(printf, 2, 3))) void name_format(char *buffer, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buffer, PROFILE_NAME_SIZE, fmt, ap);
    va_end(ap);
}

// In a stripped image kernel code cannot be named reliably, so unresolved entries are left out
// unless keep_unknown asks for them.
int unknown_dropped(void) { return profile_image_stripped && !keep_unknown; }

// Resolves an address once and caches the outcome. The lookup compares the key alone, so kind
// matters only the first time a key is seen, and the name and both flags then stay as they are
// until profiler_reset.
profile_pc_entry *pc_entry_of(uintptr_t key, int kind)
{
    hash_table *t = &tables[T_PC];
    uint32_t b = pc_bucket(key, t->size);
    for (profile_pc_entry *e = static_cast<profile_pc_entry *>(t->buckets[b]); e; e = e->next)
        if (e->key == key)
            return e;
    char buffer[PROFILE_NAME_SIZE];
    int unknown = 0, user = 0;
    const char *name = profile_entry_name(key, kind, buffer, &unknown, &user);
    profile_pc_entry *e = static_cast<profile_pc_entry *>(pool_zalloc(sizeof(profile_pc_entry)));
    e->key = key;
    e->name = name_intern(name);
    e->unknown = (uint8_t)unknown;
    e->user = (uint8_t)user;
    e->next = static_cast<profile_pc_entry *>(t->buckets[b]);
    t->buckets[b] = e;
    t->entries++;
    table_grow(T_PC);
    return e;
}

// Keeps the children in ascending order_key. Into keys 10, 20, 20 another 20 goes last, while 15
// goes between 10 and the first 20.
void sibling_insert(profile_node *parent, profile_node *node)
{
    // Equal keys go after each other: a key not below the last child's is
    // appended at once.
    if (!parent->first_child || parent->last_child->order_key <= node->order_key) {
        node->next_sibling = nullptr;
        if (parent->last_child)
            parent->last_child->next_sibling = node;
        else
            parent->first_child = node;
        parent->last_child = node;
        return;
    }
    // Reached only when the last child's key is greater than the new one, so the node lands before
    // that child and last_child stays correct.
    profile_node **at = &parent->first_child;
    while (*at && (*at)->order_key <= node->order_key)
        at = &(*at)->next_sibling;
    node->next_sibling = *at;
    *at = node;
}

void sibling_unlink(profile_node *parent, profile_node *node)
{
    // The previous sibling is tracked because removing the last child must move last_child back to
    // it, or to null when no child remains.
    profile_node *previous = nullptr;
    for (profile_node **at = &parent->first_child; *at; previous = *at, at = &(*at)->next_sibling)
        if (*at == node) {
            *at = node->next_sibling;
            if (parent->last_child == node)
                parent->last_child = previous;
            node->next_sibling = nullptr;
            return;
        }
}

// Finds or creates the child of parent with the entry's name. Different addresses with the same
// name, such as several points in one function, share a node, which keeps the entry it was created
// with.
profile_node *child_of(profile_node *parent, profile_pc_entry *entry, uintptr_t order_key)
{
    hash_table *t = &tables[T_TREE];
    uint32_t b = tree_bucket(parent, entry->name, t->size);
    for (profile_node *n = static_cast<profile_node *>(t->buckets[b]); n; n = n->chain)
        if (n->parent == parent && n->entry->name == entry->name) {
            // A node keeps the lowest order key seen for it. If it was first reached from 0x140
            // and now from 0x100, it is taken out and put back at 0x100, as the sibling list must
            // stay sorted. The hash chain is untouched, since the bucket does not depend on this
            // key.
            if (n->order_key > order_key) {
                sibling_unlink(parent, n);
                n->order_key = order_key;
                sibling_insert(parent, n);
            }
            return n;
        }
    profile_node *n = static_cast<profile_node *>(pool_zalloc(sizeof(profile_node)));
    n->parent = parent;
    n->depth = parent->depth + 1;
    n->entry = entry;
    n->order_key = order_key;
    parent->child_count++;
    sibling_insert(parent, n);
    n->chain = static_cast<profile_node *>(t->buckets[b]);
    t->buckets[b] = n;
    t->entries++;
    table_grow(T_TREE);
    return n;
}

// One sample of n entries (outermost first).
void attribute_sample(const uint32_t *entries, const uint8_t *kinds, int n)
{
    profile_pc_entry *kept[PROFILE_STACK_SLOTS + 2];
    int count = 0, user = 0;
    // The array bound limits the entries kept; once it is full, the remaining innermost entries
    // are not looked at.
    for (int i = 0; i < n && count < PROFILE_STACK_SLOTS + 2; i++) {
        uintptr_t key = entries[i];
        // The key is replaced before the lookup, so all addresses of one statement share a single
        // entry. If no range is known, the address stands for itself.
        if (kinds[i] == PK_CODE && collapse_sections) {
            uintptr_t start = 0, last = 0;
            if (profile_naming_hooks.statement_range(key, &start, &last))
                key = start;
        }
        profile_pc_entry *e = pc_entry_of(key, kinds[i]);
        // Skipping here also keeps a dropped entry from marking the sample as user code.
        if (e->unknown && unknown_dropped())
            continue;
        kept[count++] = e;
        user |= e->user;
    }
    // A sample is discarded when no entry survived, or when unknown entries are being dropped and
    // none of the survivors belongs to the user's design.
    if (!count || (!user && unknown_dropped())) {
        profile_discarded_samples++;
        return;
    }
    profile_node *node = &profile_root;
    uintptr_t previous = 0;
    // Each node on the path gains one in under, and the innermost also gains one in in. A sample
    // A, B adds one to under of the root, A and B, and to in of B alone. The order key of a child
    // is the address of its caller; top-level entries get 0 and so stay in the order first seen.
    for (int i = 0; i < count; i++) {
        profile_node *child = child_of(node, kept[i], previous);
        node->under++;
        node = child;
        previous = kept[i]->key;
    }
    node->in++;
    node->under++;
}

// Ties an action to a category by name, so the table does not depend on the numbering of the
// actions.
struct category_member {
    int category;
    const char *action;
};
// The number is an index into category_names. profile_init_categories takes the first entry whose
// name matches, so a second entry for the same action would have no effect.
constexpr category_member category_members[] = {
    // 1 <<Internal-Functions>>
    {1, "zero_action_is_undefined"}, {1, "qvkeSENTINEL"}, {1, "qvkeENDRUN"}, {1, "qvkeENDTIME"},
    {1, "qvktSENTINEL"}, {1, "qvktRETURN"}, {1, "qvktDummy"}, {1, "qvksSENTINEL"}, {1, "qvpHiPriSENTINEL"},
    {1, "qvpSENTINEL"}, {1, "qvpSigInitSENTINEL"}, {1, "qvpReturnStatus"}, {1, "qvpBuiltinSingleStep"},
    {1, "qvpStepBlocker"}, {1, "qvkeCancel"}, {1, "qvksNULL"},
    // 2 <<System-Events>>
    {2, "qvkeWAKEUP"}, {2, "qvkeVlWakeupNBA"},
    // 3 <<Process-Triggering>>
    {3, "qvktVHDL_FAST_TRIGS"}, {3, "qvktVHDL_GEN1164_N_TRIGS"}, {3, "qvktVHDL_GEN1164_0_TRIGS"},
    {3, "qvktVHDL_GEN1164_1_TRIGS"}, {3, "qvktVHDL_GEN1164_2_TRIGS"}, {3, "qvktVHDL_GEN1164_3_TRIGS"},
    {3, "qvktVHDL_GEN1164_4_TRIGS"}, {3, "qvktVHDL_FAST_0_TRIGS"}, {3, "qvktVHDL_FAST_1_TRIGS"},
    {3, "qvktVHDL_FAST_2_TRIGS"}, {3, "qvktVHDL_FAST_3_TRIGS"}, {3, "qvktVHDL_FAST_4_TRIGS"},
    {3, "qvktVitalGateTrig0"}, {3, "qvktVitalGateTrig1"}, {3, "qvktVitalGateTrig2"},
    {3, "qvktVitalGateTrig3"}, {3, "qvktVitalTableTrig"}, {3, "qvktVHDL_1164NoQueue"},
    {3, "qvkt1164Priority"}, {3, "qvkt1164PriorityEdge"}, {3, "qvktCharIfSig"}, {3, "qvktCharIfConst"},
    {3, "qvktVitalWire1Pass"}, {3, "qvktVitalWire1Pass01"}, {3, "qvktVitalWire1Pass01Z"},
    {3, "qvktVitalGenPeriodPulseCheck"}, {3, "qvktVitalGenRefTrigger"}, {3, "qvktVitalGenTestTrigger"},
    {3, "qvktVitalGenRRRefTrigger"}, {3, "qvktVitalGenRRTestTrigger"}, {3, "qvktVitalByteUpdate"},
    {3, "qvktVITAL_STATE_VECTOR"}, {3, "qvktVITAL_STATE_VECTOR_TABLE"}, {3, "qvktVITAL_STATE_VECTOR_CACHE"},
    {3, "qvktVitalEdgePath"}, {3, "qvktVitalComparePath"}, {3, "qvktVitalLastEventPath"},
    {3, "qvktVitalEventPath"}, {3, "qvktVHDL_TRIGS"}, {3, "qvktVHDL_EDGE"}, {3, "qvktVcdNet"},
    {3, "qvktVcdBit"}, {3, "qvktVcdStdLogic"}, {3, "qvktToggleBit"}, {3, "qvktToggleStdLogic"},
    {3, "qvktToggleNet"}, {3, "qvktPowerBit"}, {3, "qvktPowerStdLogic"}, {3, "qvktPowerNet"},
    {3, "qvktFloatStdLogicBegin"}, {3, "qvktFloatStdLogicEnd"}, {3, "qvktFloatNetBegin"},
    {3, "qvktFloatNetEnd"}, {3, "qvktContention"}, {3, "qvktCALC_DRIVING_VALUE"}, {3, "qvktSignalRangeck"},
    {3, "qvktVlPosEdgeGroup"}, {3, "qvktVlNegEdgeGroup"}, {3, "qvktCacheNet"}, {3, "qvktVlTrigs"},
    {3, "qvktVlTrigsHzrd"}, {3, "qvktVlProcAppend"}, {3, "qvktVlProcPriorityInsert"}, {3, "qvktVlProcInsert"},
    {3, "qvktVlProcPriorityEdgeInsert"}, {3, "qvktVlProcEdgeInsert"}, {3, "qvktVlFanoutSentinel"},
    {3, "qvktVlPrim0"}, {3, "qvktVlPrim1"}, {3, "qvktVlPrim2"}, {3, "qvktVlPrim3"}, {3, "qvktVlPrim4"},
    {3, "qvktVlPrim"}, {3, "qvktVlMIPD1Pass"}, {3, "qvktVlSetupHoldStart"}, {3, "qvktVlSetupHoldCheck"},
    {3, "qvktVlTchkStartCond"}, {3, "qvktVlSetupStart"}, {3, "qvktVlSetupCheck"}, {3, "qvktVlSkewCheck"},
    {3, "qvktVlHoldStart"}, {3, "qvktVlHoldCheck"}, {3, "qvktVlWidth"}, {3, "qvktVlWidthCond"},
    {3, "qvktVlPeriod"}, {3, "qvktVlPeriodCond"}, {3, "qvktVlNochangeStart"}, {3, "qvktVlNochangeCheck"},
    {3, "qvktVlMITDDst"}, {3, "qvktVlMITDSrc"}, {3, "qvktVlPathIn"}, {3, "qvktVlPathInEdge"},
    {3, "qvktVlPathOutput"}, {3, "qvktVclLogNetObj"}, {3, "qvktVclLogNetBit"}, {3, "qvktVclLogPortObj"},
    {3, "qvktVclLogPortBit"}, {3, "qvktVclStrNetObj"}, {3, "qvktVclStrNetBit"}, {3, "qvktVclStrPortObj"},
    {3, "qvktVclStrPortBit"}, {3, "qvktVclScalReg"}, {3, "qvktVclReal"}, {3, "qvktVclObj"},
    {3, "qvktVclDriver"},
    // 4 <<Driver-Events>>
    {4, "qvkeVitalTransport"}, {4, "qvkeVitalPD"}, {4, "qvkeFloatCheck"}, {4, "qvkeContentionLimit"},
    {4, "qvkeGEN_VHDL"}, {4, "qvkeBYTE"}, {4, "qvkeINT"}, {4, "qvkeCharPE"}, {4, "ComplimentedDriver"},
    {4, "qvkeCharIfElse"}, {4, "qvke1164GenEvent"}, {4, "qvke1164Zero"}, {4, "qvke1164X"}, {4, "qvke1164U"},
    {4, "qvke1164One"}, {4, "qvkeVlPrim"}, {4, "qvkeVlScalarDriver"}, {4, "qvkeVlVectorDriver"},
    {4, "qvkeVlAtomicDriver"}, {4, "qvkeVlMIPD"}, {4, "qvkeVlPathPulse"}, {4, "qvkeCHARGEDECAY"},
    {4, "qvkeNETDELAY"},
    // 5 <<Internalized-Signals>>
    {5, "qvksJUST_CALL_FUNC"}, {5, "qvksATOMIC_ARRAY"}, {5, "qvksBYTE_ETRIGGER"}, {5, "qvks1164_ETRIGGER"},
    {5, "qvksBYTE_ATTRIB"}, {5, "qvksINT_ETRIGGER"}, {5, "qvksVlInit"}, {5, "qvksVlUpdateNet"},
    {5, "qvksVlUpdateAtomic"}, {5, "qvksVlResolveAtomic"}, {5, "qvksVlResolveWire"}, {5, "qvksVlResolveNet"},
    {5, "qvksVlResolveDefault"}, {5, "qvksVlResolveDeferred"}, {5, "qvksVlTempForce"},
    {5, "qvksVlTempForceDone"}, {5, "qvksVlFreezeForce"},
    // 6 <<Signal-Evaluation>>
    {6, "qvksGEN_SIGNAL"},
    // 7 <<Signal-Logging>>
    {7, "qvktARCHIVE"}, {7, "qvktARCHIVE_NET"}, {7, "qvktARCHIVE_VREG"}, {7, "qvktATOMIC_ARCHIVE"},
    // 8 <<System-Processes>>
    {8, "qvpNullACTION"}, {8, "qvpFuncParam"}, {8, "qvpVlCFuncParam"},
    // 9 <<VHDL-Evaluation>>
    {9, "qvpNativeVHDL"}, {9, "qvpNativeVHDLSpecial"},
    // 10 <<Verilog-Evaluation>>
    {10, "qvpNativeVerilog"}, {10, "qvpNativeVerilogSpecial"},
    // 11 <<Internalized-VHDL>>
    {11, "qvpScalarSAZD"}, {11, "qvpScalarSA"}, {11, "qvp1164CustomLookup"}, {11, "qvp1164DRIVE0"},
    {11, "qvp1164DRIVE1"}, {11, "qvp1164DRIVEX"}, {11, "qvp1164DRIVEU"}, {11, "qvp1164Spike0"},
    {11, "qvp1164Spike1"}, {11, "qvp1164SpikeU"}, {11, "qvp1164SpikeX"}, {11, "qvp1164Zero"},
    {11, "qvp1164One"}, {11, "qvp1164U"}, {11, "qvp1164X"}, {11, "qvp1164JustCancelEvent"},
    {11, "qvp1164Priority0"}, {11, "qvp1164Priority1"}, {11, "qvp1164Priority2"}, {11, "qvp1164Priority3"},
    {11, "qvpCharIf"}, {11, "qvpCharElse"}, {11, "qvpCharArrayIf"}, {11, "qvpCharArrayElse"},
    // 12 <<Internalized-Verilog>>
    {12, "qvpVlScalarNofanoutNBA"}, {12, "qvpVlScalarNBA"}, {12, "qvpVlVec32NofanoutNBA"},
    {12, "qvpVlVec32NBA"}, {12, "qvpVlIndexNBA"}, {12, "qvpVlSliceNBA"}, {12, "qvpVlVariableNBA"},
    {12, "qvpVlDrive0"}, {12, "qvpVlDrive1"}, {12, "qvpVlDriveX"}, {12, "qvpVlDriveZ"}, {12, "qvpVlFanout0"},
    {12, "qvpVlFanout1"}, {12, "qvpVlFanoutX"}, {12, "qvpVlFanoutZ"}, {12, "qvpVl0"}, {12, "qvpVl1"},
    {12, "qvpVlX"}, {12, "qvpVlZ"}, {12, "qvpVlAnd"}, {12, "qvpVlNand"}, {12, "qvpVlNor"}, {12, "qvpVlOr"},
    {12, "qvpVlXor"}, {12, "qvpVlXnor"}, {12, "qvpVlBufif0"}, {12, "qvpVlBufif1"}, {12, "qvpVlNotif0"},
    {12, "qvpVlNotif1"}, {12, "qvpVlNmos"}, {12, "qvpVlPmos"}, {12, "qvpVlCmos"}, {12, "qvpVlRnmos"},
    {12, "qvpVlRpmos"}, {12, "qvpVlRcmos"}, {12, "qvpVlPullup"}, {12, "qvpVlPulldown"}, {12, "qvpVlRtran"},
    {12, "qvpVlTran"}, {12, "qvpVlRtranif0"}, {12, "qvpVlRtranif1"}, {12, "qvpVlTranif0"},
    {12, "qvpVlTranif1"}, {12, "qvpVlMIPD"}, {12, "qvpVlBufN"}, {12, "qvpVlBuf"}, {12, "qvpVlNotN"},
    {12, "qvpVlNot"}, {12, "qvpVlScalarContasgn"}, {12, "qvpVlScalarContasgnNoDelay"},
    {12, "qvpVlVectorContasgn"}, {12, "qvpVlVectorContasgnNoDelay"}, {12, "qvpVlAtomicContasgn"},
    {12, "qvpVlAtomicContasgnNoDelay"},
    // 13 <<VITAL-Evaluation>>
    {13, "qvktVitalWire1PassFast"}, {13, "qvktVitalWire1Pass01Fast"}, {13, "qvktVitalWire1Pass01ZFast"},
    {13, "qvpVitalGateDRIVE0"}, {13, "qvpVitalGateDRIVE1"}, {13, "qvpVitalGateDRIVEX"},
    {13, "qvpVitalGateDRIVEU"}, {13, "qvpVitalMT"}, {13, "qvpVitalMT_Tab1"}, {13, "qvpVitalMT_Tab2"},
    {13, "qvpVitalMT_Cache"},
    // 14 <<Verilog-UDPs>>
    {14, "qvktVlUDPComb"}, {14, "qvktVlUDPSeq"}, {14, "qvktVlUDPSeqEdge"}, {14, "qvktVlUDPSeqNotifier"},
    {14, "qvktVlUDPSeqTable"}, {14, "qvktVlUDPSeqEdgeTable"}, {14, "qvktVlUDPSeqLevelTable"},
    // 15 <<Verilog-Timing>>
    {15, "qvpVlNochangeCheck"}, {15, "qvpVlTchkStartCond"}, {15, "qvpVlSetupLC"}, {15, "qvpVlSetupT"},
    {15, "qvpVlSetupLCT"}, {15, "qvpVlSetupTC"}, {15, "qvpVlSetupLCTC"}, {15, "qvpVlHoldT"},
    {15, "qvpVlHoldLCT"}, {15, "qvpVlHoldTC"}, {15, "qvpVlHoldLCTC"}, {15, "qvpVlSetupHoldL"},
    {15, "qvpVlSetupHoldT"}, {15, "qvpVlSetupHoldLT"}, {15, "qvpVlNegSetupL"}, {15, "qvpVlNegSetupT"},
    {15, "qvpVlNegSetupLT"}, {15, "qvpVlNegHoldL"}, {15, "qvpVlNegHoldT"}, {15, "qvpVlNegHoldLT"},
    {15, "qvpVlSkewT"}, {15, "qvpVlSkewLCT"}, {15, "qvpVlSkewTC"}, {15, "qvpVlSkewLCTC"},
    {15, "qvpVlWidthCheck"}, {15, "qvpVlWidthTC"}, {15, "qvpVlWidthLTC"}, {15, "qvpVlPeriodCheck"},
};

// Indexed by category number. Entry 0 serves for actions without a category and for numbers out of
// range.
constexpr const char *category_names[] = {
    "UNUSED", "<<Internal-Functions>>", "<<System-Events>>", "<<Process-Triggering>>", "<<Driver-Events>>",
    "<<Internalized-Signals>>", "<<Signal-Evaluation>>", "<<Signal-Logging>>", "<<System-Processes>>",
    "<<VHDL-Evaluation>>", "<<Verilog-Evaluation>>", "<<Internalized-VHDL>>", "<<Internalized-Verilog>>",
    "<<VITAL-Evaluation>>", "<<Verilog-UDPs>>", "<<Verilog-Timing>>"};

// Category by action index, with 0 where no name in category_members matched.
uint8_t category_table[ACT_qvLASTACTION];
// Not cleared by profiler_reset, since the table depends only on the action names.
int categories_made;

}  // namespace

uint32_t profile_name_hash(const char *text)
{
    uint32_t h = 0;
    // Reading signed char gives the same hash whether or not plain char is signed; bytes above 127
    // count as negative. For "ab", h is 97 after the first character and 97 * 16 + 98 = 1650 after
    // the second.
    for (const signed char *p = reinterpret_cast<const signed char *>(text); *p; p++) {
        h = (h << 4) + (uint32_t)(int32_t)*p;
        uint32_t g = h & 0xF0000000u;
        if (g)
            h ^= g >> 24;
        h ^= g;   // also clears the top bits when g is not 0
    }
    return h;
}

// which is 0 for addresses, 1 for names and 2 for tree nodes, and is not range checked. Both
// functions return 0 while there is no pool.
uint32_t profile_table_size(int which) { return profile_pool ? tables[which].size : 0; }
uint32_t profile_table_entries(int which) { return profile_pool ? tables[which].entries : 0; }

// Writes file:line, or file:first-last when statements are collapsed, into buffer, which must hold
// PROFILE_NAME_SIZE bytes. Null means that no usable source position is known, and buffer is then
// left unwritten.
const char *profile_source_line(uintptr_t address, char *buffer)
{
    const char *file = nullptr;
    int line = 0;
    if (!profile_naming_hooks.source_line(address, &file, &line) || !file || !file[0] || line == 0)
        return nullptr;
    if (!collapse_sections) {
        name_format(buffer, "%s:%d", file, line);
        return buffer;
    }
    uintptr_t start = 0, last = 0;
    int first_line = line, last_line = line;
    char file_copy[PROFILE_NAME_SIZE];
    // Copied so that the name does not depend on what file points at after the further source_line
    // calls below.
    snprintf(file_copy, sizeof file_copy, "%s", file);
    if (profile_naming_hooks.statement_range(address, &start, &last)) {
        const char *f2 = nullptr;
        int l2 = 0;
        if (profile_naming_hooks.source_line(start, &f2, &l2) && l2)
            first_line = l2;
        if (profile_naming_hooks.source_line(last, &f2, &l2) && l2)
            last_line = l2;
    }
    if (first_line == last_line)
        name_format(buffer, "%s:%d", file_copy, first_line);
    else
        name_format(buffer, "%s:%d-%d", file_copy, first_line, last_line);
    return buffer;
}

// Resolves one sampled key to a name in buffer. unknown tells attribute_sample that the entry may
// be dropped, and user that it counts as the user's design; both are cleared first, so each branch
// sets only what applies.
const char *profile_entry_name(uintptr_t key, int kind, char *buffer, int *unknown, int *user)
{
    *unknown = 0;
    *user = 0;
    const char *file = nullptr;
    int line = 0;
    switch (kind) {
    case PK_CODE: {
        // Action addresses are tested before symbols. They get their action name, or count as
        // unknown while unknown entries are being dropped.
        if (profile_naming_hooks.is_action_address(key)) {
            if (!unknown_dropped()) {
                name_format(buffer, "%s", profile_naming_hooks.action_name(key));
                return buffer;
            }
            *unknown = 1;
            name_format(buffer, "<unknown (@0x%lx)>", (unsigned long)key);
            return buffer;
        }
        const char *name = nullptr;
        uintptr_t start = 0;
        int type = MODULE_NONE;
        // The lookup returns 0 on success. A kernel symbol counts as unknown in a stripped image,
        // even though a name was found.
        if (profile_naming_hooks.symbol_lookup(key, &name, &start, &type) == 0 && name) {
            if (type == MODULE_KERNEL && unknown_dropped()) {
                *unknown = 1;
                name_format(buffer, "<unknown (@0x%lx)>", (unsigned long)key);
                return buffer;
            }
            *user = type == MODULE_USER;
            name_format(buffer, "%s", name);
            return buffer;
        }
        // An address without a symbol but with a source line is taken as user code.
        if (profile_source_line(key, buffer)) {
            *user = 1;
            return buffer;
        }
        *unknown = 1;
        name_format(buffer, "<unknown (@0x%lx)>", (unsigned long)key);
        return buffer;
    }
    case PK_PROCESS:
    case PK_PRIMITIVE:
        *user = 1;
        // If no location is found, unknown is set while user stays 1. attribute_sample tests
        // unknown first, so a dropped entry of this kind does not count as user code.
        if (profile_naming_hooks.process_location((void *)key, kind == PK_PRIMITIVE, &file, &line) && file &&
            file[0]) {
            name_format(buffer, "%s:%d", file, line);
            return buffer;
        }
        *unknown = 1;
        name_format(buffer, kind == PK_PROCESS ? "<unknown process (@0x%lx)>" : "<unknown primitive (@0x%lx)>",
                 (unsigned long)key);
        return buffer;
    default: {
        *user = 1;
        // A signal entry is never marked unknown; a missing name becomes an empty one.
        const char *name = profile_naming_hooks.signal_name((void *)key);
        name_format(buffer, "%.519s", name ? name : "");
        return buffer;
    }
    }
}

void profile_attribute_samples(void)
{
    if (profile_last_block && profile_last_block->free >= 1) {
        *profile_last_block->entry_cursor = 0;
        *profile_last_block->kind_cursor = 0;
    }
    // Must run before the first attribute_sample, because a table without buckets has size 0 and
    // the bucket index is a remainder by that size.
    profile_pool_make();
    if (profile_dump_file) {
        fclose(profile_dump_file);
        profile_dump_file = nullptr;
    }
    profile_sample_block *b = profile_first_block;
    while (b) {
        int used = PROFILE_BLOCK_ENTRIES - b->free;
        int i = 0;
        // A sample runs up to an entry whose address and kind are both 0; an address of 0 with
        // another kind still belongs to it. Addresses 5 7 0 9 0, with kind 0 at the zeros, give
        // one sample of two entries and one of one. The end of the used part also closes a sample,
        // so none continues into the next block.
        while (i < used && (b->entries[i] != 0 || b->kinds[i] != 0)) {
            int start = i;
            while (i < used && (b->entries[i] != 0 || b->kinds[i] != 0))
                i++;
            attribute_sample(&b->entries[start], &b->kinds[start], i - start);
            i++;   // the 0/0 that closed the sample
        }
        // The link is read before the block is freed. Blocks are consumed here, so no sample is
        // attributed twice.
        profile_sample_block *next = b->next;
        free(b);
        b = next;
    }
    // Leaves the collector with no blocks and a count of 0; the tree and its counts remain until
    // profiler_reset.
    profile_first_block = profile_last_block = nullptr;
    profile_sample_count.store(0);
}

// Destroying the pool frees all nodes, names and tables at once, so pointers into the tree are
// invalid afterwards. The tables and the root are zeroed because they pointed into the pool; the
// next attribution starts again with the smallest tables. Sample blocks not yet attributed are
// left alone.
void profiler_reset(void)
{
    profile_discarded_samples = 0;
    profile_miss_count.store(0);
    if (profile_pool)
        pool_destroy(profile_pool);
    profile_pool = nullptr;
    memset(tables, 0, sizeof tables);
    memset(&profile_root, 0, sizeof profile_root);
    gen_update_signal = nullptr;
    profile_vital_wire_process = nullptr;
    profiled_item = nullptr;
}

void profile_init_categories(void)
{
    if (categories_made)
        return;
    categories_made = 1;
    memset(category_table, 0, sizeof category_table);
    // Compares each action name with the list once, so later lookups are a plain array read.
    for (int i = 0; i < ACT_qvLASTACTION; i++) {
        const char *name = action_name_of_index(i);
        for (const category_member &m : category_members)
            if (name && strcmp(m.action, name) == 0) {
                category_table[i] = (uint8_t)m.category;
                break;
            }
    }
    // Runs over the finished table and reports each action still at 0, such as one added to the
    // kernel but not to category_members.
    for (int i = 0; i < ACT_qvLASTACTION; i++)
        if (category_table[i] == 0)
            transcript_printf("error: missing category for action %s\n", action_name_of_index(i));
}

int profile_category_of(int action_index)
{
    if (action_index < 0 || action_index >= ACT_qvLASTACTION)
        return 0;
    return category_table[action_index];
}

const char *profile_category_name(int category)
{
    // The limit 15 is the last index of category_names and has to grow with it.
    if (category < 0 || category > 15)
        return category_names[0];
    return category_names[category];
}

// Tests the image by looking up this function's own address: if even that has no symbol, the image
// is taken as stripped. The lookup returns 0 on success, so any other result sets the flag.
void profile_check_stripped(void)
{
    const char *name = nullptr;
    uintptr_t start = 0;
    int type = 0;
    profile_image_stripped =
        sym_lookup_address((uintptr_t)(void *)&profile_check_stripped, &name, &start, &type) != 0;
}

// Kept plus discarded samples since the last reset. Samples still waiting in blocks are not
// included.
uint32_t profile_total_samples(void) { return profile_root.under + profile_discarded_samples; }
