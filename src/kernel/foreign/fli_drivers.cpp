// Drivers for foreign code: kernel drivers owned by one
// "<foreign_architecture>" process per region, found again, split into
// element drivers, handed to another process, and scheduled by kind.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signals.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"

#include <cstring>

// What tvrDriverIdT points at.
struct fli_driver_rec {
    // The signal after fli_unalias, which may differ from the handle the caller passed. An element
    // record takes its signal from the array signal's elements.
    signal_rec *signal;
    type_desc *array_type;          // array drivers: the layout of the element drivers
    // Set for an array driver, null otherwise. The code below tells the two kinds apart by this
    // pointer, so a record must never fill both this and driver.
    driver_rec **array_drivers;     // array drivers: one driver per element
    driver_rec *driver;             // scalar drivers
    // Built by elements_of on first request and then kept, so repeated requests hand out the same
    // element handles.
    fli_driver_rec **elements;      // element records, made on demand
};
// Five pointers in 20 bytes means 4-byte pointers. The scheduling code depends on that width too,
// as it carries addresses in a long.
static_assert(sizeof(fli_driver_rec) == 20);

// ------------------------------------------------------ owner processes

struct owner_node {
    process_rec **owner;            // a 48-byte record whose first word is the process
    owner_node *next;
};
static owner_node *owners;

// Walks the list for a process whose region is current_region and makes one on a miss, so drivers
// created in the same region share an owner. The result depends on current_region at the moment of
// the call, not on the signal's region.
static process_rec *owner_of_current_region(void)
{
    for (owner_node *n = owners; n; n = n->next)
        if ((*n->owner)->region == current_region)
            return *n->owner;
    process_rec **record = static_cast<process_rec **>(nofree_alloc(48));
    *record = new_process("<foreign_architecture>", never_called, nullptr, 0);
    owner_node *n = static_cast<owner_node *>(nofree_alloc(sizeof(owner_node)));
    n->owner = record;
    n->next = owners;
    owners = n;
    return *record;
}

void fli_drivers_reset(void)
{
    // Only the list head is dropped, as the nodes came from nofree_alloc. The next driver created
    // starts a new list with a new owner process.
    owners = nullptr;
}

// ---------------------------------------------------------- creating

static bool is_array(const signal_rec *s)
{
    // A signal without a type counts as no array.
    return s->type && s->type->kind == TD_ARRAY;
}

extern "C" fli_driver_rec * tvr_CreateDriver(signal_rec *signal);
static fli_driver_rec * tvr_CreateDriver_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_CreateDriver");
        return nullptr;
    }
    signal_rec *s = fli_unalias(signal);
    // A record signal gets null without any message, unlike a null handle, which is reported.
    if (!s || !s->type || s->type->kind == TD_RECORD)
        return nullptr;
    // The counter is compared again at the end, so only errors raised during this call make it
    // fail; errors counted earlier do not matter.
    int errors_before = elab_error;
    process_rec *owner = owner_of_current_region();
    fli_driver_rec *d = static_cast<fli_driver_rec *>(nofree_alloc(sizeof(fli_driver_rec)));
    memset(d, 0, sizeof *d);
    d->signal = s;
    if (is_array(s)) {
        // The element signals must exist before the array driver is created, since s->elements is
        // passed to that call.
        if (!s->elements)
            granulate(s);
        int n = fli_scalar_count(s->type);
        // A count of 0 still allocates one slot, so the request is never for zero bytes.
        d->array_drivers = static_cast<driver_rec **>(nofree_alloc(sizeof(driver_rec *) * (size_t)(n ? n : 1)));
        // tvr_FindDriver makes the same choice, so created and found drivers of one signal
        // schedule with the same layout.
        d->array_type = s->image_type ? s->image_type : s->type;
        tarok_create_array_driver(0, d->array_drivers, d->array_type, s->elements, s->type, 0, s->value);
        // Slots may be null after the call above; those are skipped here and tolerated later by
        // tvr_SetDriverOwner.
        for (int i = 0; i < n; i++)
            if (d->array_drivers[i])
                d->array_drivers[i]->owner = owner;
    } else {
        d->driver = new_signal_driver(s, s->type, s->value, nullptr);
        if (d->driver)
            d->driver->owner = owner;
    }
    if (elab_error != errors_before)
        return nullptr;
    return d;
}

extern "C" fli_driver_rec * tvr_FindDriver(signal_rec *signal);
// Wraps drivers that already exist and creates none; their owner is left alone. The fields not set
// here are tested later by elements_of and the scheduler, so this relies on fli_alloc returning
// zeroed blocks.
static fli_driver_rec * tvr_FindDriver_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_FindDriver");
        return nullptr;
    }
    signal_rec *s = fli_unalias(signal);
    if (!s || !s->type)
        return nullptr;
    fli_driver_rec *d = static_cast<fli_driver_rec *>(fli_alloc(sizeof(fli_driver_rec)));
    d->signal = s;
    if (is_array(s)) {
        if (!s->elements)
            granulate(s);
        int n = fli_scalar_count(s->type);
        driver_rec **table = static_cast<driver_rec **>(fli_alloc(sizeof(driver_rec *) * (size_t)(n ? n : 1)));
        for (int i = 0; i < n; i++) {
            signal_rec *e = s->elements ? s->elements[i] : nullptr;
            // All or nothing: with 8 elements of which only number 5 has no driver, both blocks
            // are freed and the caller gets null, not a partial driver.
            if (!e || !e->drivers) {
                fli_free(table);
                fli_free(d);
                return nullptr;
            }
            table[i] = static_cast<driver_rec *>(e->drivers);
        }
        d->array_type = s->image_type ? s->image_type : s->type;
        d->array_drivers = table;
        return d;
    }
    if (!s->drivers) {
        fli_free(d);
        return nullptr;
    }
    d->driver = static_cast<driver_rec *>(s->drivers);
    return d;
}

// The element records of an array driver; null for another driver.
static fli_driver_rec **elements_of(fli_driver_rec *d)
{
    if (d->elements)
        return d->elements;
    if (!d->array_drivers)
        return nullptr;
    int n = fli_scalar_count(d->signal->type);
    // The table comes from the free pool, but the records in it come from fli_alloc, so the two
    // must not be released the same way.
    d->elements = static_cast<fli_driver_rec **>(free_pool_alloc(sizeof(fli_driver_rec *) * (size_t)(n ? n : 1)));
    for (int i = 0; i < n; i++) {
        fli_driver_rec *e = static_cast<fli_driver_rec *>(fli_alloc(sizeof(fli_driver_rec)));
        // An element record has no array_drivers, so it behaves as a scalar driver everywhere: it
        // has no subelements and is scheduled through driver.
        e->driver = d->array_drivers[i];
        e->signal = d->signal->elements ? d->signal->elements[i] : nullptr;
        d->elements[i] = e;
    }
    return d->elements;
}

extern "C" fli_driver_rec ** tvr_GetDriverSubelements(fli_driver_rec *driver, fli_driver_rec **buffer);
static fli_driver_rec ** tvr_GetDriverSubelements_body(fli_driver_rec *driver, fli_driver_rec **buffer)
{
    if (!driver) {
        fli_null_arg("driver ID", "tvr_GetDriverSubelements");
        return nullptr;
    }
    fli_driver_rec **elements = elements_of(driver);
    if (!elements)
        return nullptr;
    int n = fli_scalar_count(driver->signal->type);
    // Without a buffer the result is a new heap block. A buffer passed in must have room for n
    // pointers, for example 16 bytes for 4 elements.
    if (!buffer)
        buffer = static_cast<fli_driver_rec **>(heap_calloc(sizeof(fli_driver_rec *) * (size_t)(n ? n : 1)));
    // The caller gets a copy of the table, so overwriting it leaves the cached one intact; the
    // records themselves are shared.
    memcpy(buffer, elements, sizeof(fli_driver_rec *) * (size_t)n);
    return buffer;
}

extern "C" void tvr_SetDriverOwner(fli_driver_rec *driver, process_rec *process);
static void tvr_SetDriverOwner_body(fli_driver_rec *driver, process_rec *process)
{
    // The process is tested first, so when both arguments are null only the process is reported.
    if (!process) {
        fli_null_arg("process ID", "tvr_SetDriverOwner");
        return;
    }
    if (!driver) {
        fli_null_arg("driver ID", "tvr_SetDriverOwner");
        return;
    }
    // For an array this builds the element records if they are not there yet. They point at the
    // same drivers as array_drivers, so the new owner shows through both.
    if (fli_driver_rec **elements = elements_of(driver)) {
        int n = fli_scalar_count(driver->signal->type);
        for (int i = 0; i < n; i++)
            if (elements[i]->driver)
                elements[i]->driver->owner = process;
        return;
    }
    if (driver->driver)
        driver->driver->owner = process;
}

// ---------------------------------------------------------- scheduling

extern "C" void tvr_ScheduleDriver(fli_driver_rec *driver, long value, long delay, int mode);
static void tvr_ScheduleDriver_body(fli_driver_rec *driver, long value, long delay, int mode)
{
    if (!driver) {
        fli_null_arg("driver ID", "tvr_ScheduleDriver");
        return;
    }
    // Only mode 1 selects transport; any other value, not just 0, gives inertial.
    uint32_t kind = mode == 1 ? DRIVE_TRANSPORT : DRIVE_INERTIAL;
    uint32_t ticks = (uint32_t)delay;
    const type_desc *t = driver->signal ? driver->signal->type : nullptr;
    if (driver->array_drivers) {
        // For an array, value is the address of the element values; 0 schedules nothing and prints
        // no message.
        if (value)
            tarok_drive_array(driver->array_type, driver->array_drivers, t, reinterpret_cast<const void *>(value),
                              ticks, 0, kind, 0, 0, 0);
        return;
    }
    driver_rec *d = driver->driver;
    if (!d || !t)
        return;
    // These kinds need 64 bits, more than a long holds here, so value is the address of two 32-bit
    // words, passed on in memory order. A null address is ignored.
    if (t->kind == TD_FLOAT || t->kind == TD_TIME || t->kind == TD_REAL) {
        const uint32_t *w = reinterpret_cast<const uint32_t *>(value);
        if (w)
            tarok_drive_int64(d, w[0], w[1], ticks, 0, kind, 0, 0);
    } else if (t->size == 1) {
        // Only the low byte counts: 258 drives 2, and -1 drives 255.
        tarok_drive_char(d, (uint32_t)value & 0xff, ticks, 0, kind, 0, 0);
    } else {
        tarok_drive_int32(d, (uint32_t)value, ticks, 0, kind, 0, 0);
    }
}

// ------------------------------------------------------ traced entries

extern "C" fli_driver_rec * tvr_CreateDriver(signal_rec *signal)
{
    // With tracing off the entry goes straight to the body. Otherwise the arguments are logged
    // before the body runs and the result after it, an order the other entries keep too.
    if (!fli_trace_on)
        return tvr_CreateDriver_body(signal);
    fli_trace_enter_class("tvr_CreateDriver", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    fli_driver_rec * r = tvr_CreateDriver_body(signal);
    fli_trace_return_handle(r, TK_DRIVER);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" fli_driver_rec * tvr_FindDriver(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_FindDriver_body(signal);
    fli_trace_enter_class("tvr_FindDriver", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    fli_driver_rec * r = tvr_FindDriver_body(signal);
    fli_trace_return_handle(r, TK_DRIVER);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" fli_driver_rec ** tvr_GetDriverSubelements(fli_driver_rec *driver, fli_driver_rec **buffer)
{
    if (!fli_trace_on)
        return tvr_GetDriverSubelements_body(driver, buffer);
    fli_trace_enter_class("tvr_GetDriverSubelements", TC_CREATE);
    fli_trace_arg_handle(driver, TK_DRIVER);
    // Logged as an address, since the buffer's contents are not filled in until the body runs.
    fli_trace_arg_address(buffer, 1);
    fli_trace_args_done();
    fli_driver_rec ** r = tvr_GetDriverSubelements_body(driver, buffer);
    fli_trace_return_array((void *const *)r, 0, TK_DRIVER);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" void tvr_SetDriverOwner(fli_driver_rec *driver, process_rec *process)
{
    if (!fli_trace_on)
        return tvr_SetDriverOwner_body(driver, process);
    fli_trace_enter_class("tvr_SetDriverOwner", TC_PLAIN);
    fli_trace_arg_handle(driver, TK_DRIVER);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_args_done();
    tvr_SetDriverOwner_body(driver, process);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" void tvr_ScheduleDriver(fli_driver_rec *driver, long value, long delay, int mode)
{
    if (!fli_trace_on)
        return tvr_ScheduleDriver_body(driver, value, delay, mode);
    fli_trace_enter_class("tvr_ScheduleDriver", TC_RUN);
    fli_trace_arg_handle(driver, TK_DRIVER);
    // Logged as a plain number even when it is the address of an array or 64-bit value, so the
    // values behind it are not passed to the trace.
    fli_trace_arg_long((long)value);
    fli_trace_arg_long((long)delay);
    fli_trace_arg_int((int)mode);
    fli_trace_args_done();
    tvr_ScheduleDriver_body(driver, value, delay, mode);
    fli_trace_exit_class(TC_RUN);
}
