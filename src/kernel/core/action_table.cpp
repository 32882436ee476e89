#include "kernel/core/action_table.h"

#include <cstdlib>

#include "kernel/core/core_message.h"

void **action_addresses = nullptr;
const char **action_names = nullptr;

// The names in index order, as the table holds them.
static const char *const action_name_list[QV_ACTION_COUNT] = {
#define QV_ACTION_NAME(name) #name,
    QV_ACTION_LIST(QV_ACTION_NAME)
#undef QV_ACTION_NAME
};

const char *const *action_name_source(void) { return action_name_list; }

// Address lookups go through a copy of the table sorted by address, so that
// they stay right even if the compiler did not lay the actions out in index
// order; when it did, this is the index order itself.
struct action_by_address {
    uintptr_t address;
    int index;
};
static action_by_address sorted_actions[QV_ACTION_COUNT];
static int sorted_valid = 0;

static int compare_by_address(const void *a, const void *b)
{
    const action_by_address *x = (const action_by_address *)a;
    const action_by_address *y = (const action_by_address *)b;
    if (x->address != y->address)
        return x->address < y->address ? -1 : 1;
    return x->index - y->index;
}

void action_table_index_addresses(void)
{
    for (int i = 0; i < QV_ACTION_COUNT; i++) {
        sorted_actions[i].address = (uintptr_t)action_addresses[i];
        sorted_actions[i].index = i;
    }
    qsort(sorted_actions, QV_ACTION_COUNT, sizeof sorted_actions[0], compare_by_address);
    sorted_valid = 1;
}

void action_table_reset(void)
{
    action_addresses = nullptr;
    action_names = nullptr;
    sorted_valid = 0;
}

int action_index_of(const void *address, int *out_index)
{
    uintptr_t a = (uintptr_t)address;
    if (!sorted_valid || a < sorted_actions[0].address ||
        a > sorted_actions[QV_ACTION_COUNT - 1].address) {
        *out_index = ACT_qvLASTACTION;
        return 0;
    }
    int lo = 0, hi = QV_ACTION_COUNT - 1;
    while (lo < hi) {   // greatest entry with address <= a
        int mid = (lo + hi + 1) / 2;
        if (sorted_actions[mid].address <= a)
            lo = mid;
        else
            hi = mid - 1;
    }
    *out_index = sorted_actions[lo].index;
    return sorted_actions[lo].address == a;
}

const char *action_name_of_index(int index)
{
    if (index < 0 || index >= QV_ACTION_COUNT)
        return "!! INVALID !!";
    return action_names ? action_names[index] : action_name_list[index];
}

int is_action_address(const void *address)
{
    if (!sorted_valid)
        return 0;
    uintptr_t a = (uintptr_t)address;
    return a >= sorted_actions[0].address && a < sorted_actions[QV_ACTION_COUNT - 1].address;
}

int check_action_table_order(void)
{
    int bad = 0;
    for (int i = 0; i + 1 < QV_ACTION_COUNT - 1; i++) {
        if ((uintptr_t)action_addresses[i] > (uintptr_t)action_addresses[i + 1]) {
            core_printf("# Fatal Error: Action table not in ascending order!\n");
            bad++;
        }
    }
    return bad;
}
