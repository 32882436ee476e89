// The collecting side of the drivers command: while a caller (the foreign
// interface's driving-signals query) has armed the hook, every signal the
// command visits as it walks a signal's drivers and connections is handed
// to it.
#pragma once

struct signal_rec;

// Null while nothing collects.
extern void (*driver_array_push_hook)(signal_rec *signal);
// Called by the drivers command for each signal it visits.
void driver_array_push(signal_rec *signal);
