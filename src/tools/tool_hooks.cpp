/*
 * Supplies the environment, message and exit functions that tool_install_hooks stores in the
 * shared tool_hooks record. The record's message hooks take a va_list, so the variadic functions
 * are thin wrappers over the same two writers. Both writers flush after each message, which keeps
 * the two streams in order.
 */
#include "tools/tool_hooks.h"
#include "shared/base/tool_hooks.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

const char *tool_getenv(const char *name)
{
    return getenv(name);
}

// "NAME=value"; the environment keeps its own copy.
int tool_putenv(const char *assignment)
{
    const char *eq = strchr(assignment, '=');
    // Only the first equals sign separates: A=b=c sets A to b=c, A= sets an empty value, and =x is
    // refused with -1.
    if (!eq || eq == assignment)
        return -1;
    std::string name(assignment, (size_t)(eq - assignment));
    return setenv(name.c_str(), eq + 1, 1);
}

static void to_stdout(const char *fmt, va_list ap)
{
    vfprintf(stdout, fmt, ap);
    fflush(stdout);
}

static void to_stderr(const char *fmt, va_list ap)
{
    vfprintf(stderr, fmt, ap);
    fflush(stderr);
}

void tool_print_message(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    to_stdout(fmt, ap);
    va_end(ap);
}

void tool_report_error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    to_stdout(fmt, ap);
    va_end(ap);
}

void tool_exit(int code)
{
    fflush(stdout);
    exit(code);
}

void tool_scan_error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    to_stderr(fmt, ap);
    va_end(ap);
}

void tool_nop_hook() {}

static void exit_hook(int code) { tool_exit(code); }

void tool_install_hooks()
{
    tool_hooks.get_env = tool_getenv;
    tool_hooks.put_env = tool_putenv;
    tool_hooks.print_message = to_stdout;
    tool_hooks.report_error = to_stdout;
    tool_hooks.exit_program = exit_hook;
    tool_hooks.scan_error = to_stderr;
    tool_hooks.superblock_added = tool_nop_hook;
}

// Call it after tool_install_hooks, which would point both entries back to standard output.
void tool_hooks_errors_to_stderr()
{
    tool_hooks.print_message = to_stderr;
    tool_hooks.report_error = to_stderr;
}
