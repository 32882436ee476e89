// The hooks through which the shared code (initialisation file, library
// mapping, the `_info` reader, the memory pools and the literal scanners)
// reaches the program it is built into. The defaults are the kernel's
// behaviour; the command-line tools install their own record at start.
#pragma once
#include <cstdarg>

struct tool_hook_rec {
    // The value of an environment variable, or null.
    const char *(*get_env)(const char *name);
    // Sets a variable from "NAME=value" (the text is the caller's: a hook
    // that keeps it must copy it); 0 on success.
    int (*put_env)(const char *assignment);
    // Information and the library reader's errors (default: standard
    // output, flushed).
    void (*print_message)(const char *fmt, va_list ap);
    // Errors of the initialisation file and the mapping (default: standard
    // error, flushed).
    void (*report_error)(const char *fmt, va_list ap);
    // Ends the program when memory runs out (default: api_exit).
    void (*exit_program)(int code);
    // Messages of the literal scanners (default: standard output).
    void (*scan_error)(const char *fmt, va_list ap);
    // Called when a pool adds a super-block (default: nothing).
    void (*superblock_added)();
};

extern tool_hook_rec tool_hooks;
// The kernel's record, for programs and tests that restore it.
extern const tool_hook_rec tool_hooks_default;

// Callers' forms of the text hooks.
void hook_print_message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void hook_report_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void hook_scan_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// "NAME=value" through put_env; 0 on success.
int hook_set_env(const char *name, const char *value);
