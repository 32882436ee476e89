// The message stream of the kernel core. Diagnostics and the default report
// writer print through core_printf; the command layer points the sink at its
// transcript, tests at a capture buffer.
#pragma once

typedef void (*core_message_sink_fn)(const char *text);
// Null means standard output.
extern core_message_sink_fn core_message_sink;

int core_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
