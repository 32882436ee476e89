// The stochastic queue tasks: $q_initialize, $q_add, $q_remove, $q_exam
// and $q_full over a list of queues, newest first, each with its entries
// newest first and the statistics of its arrivals and waits.
#include "kernel/verilog/systf_queue.h"

#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "kernel/verilog/systf_time.h"

#include <cstdlib>

namespace {
enum { Q_DONE = 0, Q_FULL = 1, Q_NO_QUEUE = 2, Q_EMPTY = 3, Q_UNSUPPORTED = 4, Q_NEGATIVE_LENGTH = 5,
       Q_ID_IN_USE = 6 };

struct q_entry {
    int32_t job;
    int32_t inform;
    int32_t arrival;
    q_entry *next;            // the next older entry
};

// length is the number of entries on the list, and largest is the highest value it has reached.
// The interarrival fields and shortest_wait outlive the entries they were measured from, so
// removing a job doesn't erase its share of the statistics.
struct q_rec {
    int32_t id;
    int32_t type;             // 1 first in first out, 2 last in first out
    int32_t max_length;
    int32_t length;
    int32_t largest;
    int32_t last_arrival;     // -1: none yet
    int32_t interarrival_sum;
    int32_t interarrival_count;
    int32_t shortest_wait;    // -1: none yet
    q_entry *entries;         // newest first
    q_rec *next;
};
}  // namespace

// The list owns its records and their entries, each allocated by calloc and released by free.
static q_rec *queues;

void systf_queue_reset()
{
    // A restart forgets every queue, and its memory is returned.
    while (q_rec *q = queues) {
        // The head moves on before the free, so no link is read from released memory; the entries
        // below go the same way.
        queues = q->next;
        while (q_entry *e = q->entries) {
            q->entries = e->next;
            free(e);
        }
        free(q);
    }
}

static q_rec *find(int32_t id)
{
    for (q_rec *q = queues; q; q = q->next)
        if (q->id == id)
            return q;
    return nullptr;
}

static int32_t now32(void) { return systf_gettime_low(); }

// Answers every reason but the task call, when only the number of arguments is looked at and no
// value is read.
static int count_check(int n)
{
    if (systf_args.arg_count() != n)
        return systf_arg_error(nullptr);
    return 0;
}

// The code goes to argument n and the routine still returns 0, so a refused operation shows only
// in the caller's status argument.
static int status(int n, int code)
{
    systf_args.put_int(n, code);
    return 0;
}

int systf_q_initialize(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return count_check(4);
    int32_t id = systf_args.arg_int(1), type = systf_args.arg_int(2), max = systf_args.arg_int(3);
    // The order of the tests decides the code when several apply: an id in use wins over a bad
    // type, and that over a negative length. A length of 0 is accepted, and such a queue is full
    // from the start.
    if (find(id))
        return status(4, Q_ID_IN_USE);
    if (type != 1 && type != 2)
        return status(4, Q_UNSUPPORTED);
    if (max < 0)
        return status(4, Q_NEGATIVE_LENGTH);
    q_rec *q = (q_rec *)calloc(1, sizeof(q_rec));
    if (!q)
        return status(4, 7);
    q->id = id;
    q->type = type;
    q->max_length = max;
    q->last_arrival = -1;
    q->shortest_wait = -1;
    q->next = queues;
    queues = q;
    return status(4, Q_DONE);
}

int systf_q_add(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return count_check(4);
    q_rec *q = find(systf_args.arg_int(1));
    if (!q)
        return status(4, Q_NO_QUEUE);
    if (q->length >= q->max_length)
        return status(4, Q_FULL);
    // Allocated before any field of the queue changes, so running out of memory leaves entries and
    // statistics as they were.
    q_entry *e = (q_entry *)calloc(1, sizeof(q_entry));
    if (!e)
        return status(4, 7);
    int32_t now = now32();
    e->job = systf_args.arg_int(2);
    e->inform = systf_args.arg_int(3);
    e->arrival = now;
    e->next = q->entries;
    q->entries = e;
    // The first arrival has no earlier one to measure from. Arrivals at 10, 14 and 20 give a sum
    // of 10 over a count of 2.
    if (q->last_arrival >= 0) {
        q->interarrival_sum += now - q->last_arrival;
        q->interarrival_count++;
    }
    q->last_arrival = now;
    if (++q->length > q->largest)
        q->largest = q->length;
    return status(4, Q_DONE);
}

int systf_q_remove(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return count_check(4);
    q_rec *q = find(systf_args.arg_int(1));
    if (!q)
        return status(4, Q_NO_QUEUE);
    if (!q->entries)
        return status(4, Q_EMPTY);
    // link addresses the pointer that holds the chosen entry, so unlinking works alike at the head
    // and further down. Type 2 stays at the head, the newest entry; type 1 walks the whole list.
    q_entry **link = &q->entries;
    if (q->type == 1)
        while ((*link)->next)
            link = &(*link)->next;     // the oldest is last
    q_entry *e = *link;
    *link = e->next;
    q->length--;
    int32_t wait = now32() - e->arrival;
    if (q->shortest_wait < 0 || wait < q->shortest_wait)
        q->shortest_wait = wait;
    systf_args.put_int(2, e->job);
    systf_args.put_int(3, e->inform);
    free(e);
    return status(4, Q_DONE);
}

int systf_q_exam(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return count_check(4);
    q_rec *q = find(systf_args.arg_int(1));
    if (!q)
        return status(4, Q_NO_QUEUE);
    // -1 stays as the answer where there is nothing to measure. An unknown statistic returns
    // before argument 3 is written.
    int32_t now = now32(), value = -1;
    switch (systf_args.arg_int(2)) {
    case 1:
        value = q->length;
        break;
    case 2:
        value = q->interarrival_count ? q->interarrival_sum / q->interarrival_count : -1;
        break;
    case 3:
        value = q->largest;
        break;
    case 4:
        value = q->shortest_wait;
        // Jobs still waiting count too. The head arrived last and so has waited least, which makes
        // it the only entry to compare: a recorded 8 and a head that came 5 ago give 5.
        if (q->entries) {
            int32_t wait = now - q->entries->arrival;
            if (value < 0 || wait < value)
                value = wait;
        }
        break;
    case 5:
        for (q_entry *e = q->entries; e; e = e->next)
            if (now - e->arrival > value)
                value = now - e->arrival;
        break;
    case 6:
        if (q->entries) {
            int64_t sum = 0;
            for (q_entry *e = q->entries; e; e = e->next)
                sum += now - e->arrival;
            // A non-empty list means length is at least 1, so the division is defined. Waits of 3,
            // 4 and 6 give 13 / 3 = 4.
            value = (int32_t)(sum / q->length);
        }
        break;
    default:
        return status(4, Q_UNSUPPORTED);
    }
    systf_args.put_int(3, value);
    return status(4, Q_DONE);
}

int systf_q_full(int, int reason, int)
{
    if (reason != REASON_CALLTF)
        return count_check(2);
    q_rec *q = find(systf_args.arg_int(1));
    if (!q) {
        // An unknown queue reports itself as full: the function result, argument 0, is 1 beside
        // status 2.
        status(2, Q_NO_QUEUE);
        systf_args.put_int(0, 1);
        return 0;
    }
    status(2, Q_DONE);
    systf_args.put_int(0, q->length >= q->max_length);
    return 0;
}
