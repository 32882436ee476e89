// The hooks the command-line tools (lissen, cambrel) give the shared code:
// messages and errors on standard output, scanner messages on standard
// error, the plain process exit.
#pragma once

const char *tool_getenv(const char *name);
int tool_putenv(const char *assignment);
void tool_print_message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void tool_report_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void tool_exit(int code);
void tool_scan_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void tool_nop_hook();

// Makes the hooks above the shared code's hook record.
void tool_install_hooks();
// The component generator writes its declaration on standard output: the
// shared code's messages and errors go to standard error there.
void tool_hooks_errors_to_stderr();
