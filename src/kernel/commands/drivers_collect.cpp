/*
 * Hands each pushed signal to the armed hook; unarmed, drops it.
 */
#include "kernel/commands/drivers_collect.h"

void (*driver_array_push_hook)(signal_rec *signal) = nullptr;

void driver_array_push(signal_rec *signal)
{
    if (driver_array_push_hook)
        driver_array_push_hook(signal);
}
