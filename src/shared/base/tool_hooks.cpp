// The default hook record: the kernel's own behaviour.
#include "shared/base/tool_hooks.h"
#include "shared/base/messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char *default_get_env(const char *name)
{
    return getenv(name);
}

static int default_put_env(const char *assignment)
{
    const char *eq = strchr(assignment, '=');
    if (!eq || eq == assignment)
        return -1;
    size_t n = (size_t)(eq - assignment);
    char stack_name[256];
    char *name = n < sizeof stack_name ? stack_name : (char *)malloc(n + 1);
    if (!name)
        return -1;
    memcpy(name, assignment, n);
    name[n] = '\0';
    int rc = setenv(name, eq + 1, 1);
    if (name != stack_name)
        free(name);
    return rc;
}

static void default_print_message(const char *fmt, va_list ap)
{
    vfprintf(stdout, fmt, ap);
    fflush(stdout);
}

static void default_report_error(const char *fmt, va_list ap)
{
    vfprintf(stderr, fmt, ap);
    fflush(stderr);
}

static void default_exit(int code)
{
    api_exit(code);
}

static void default_scan_error(const char *fmt, va_list ap)
{
    vfprintf(stdout, fmt, ap);
}

static void default_superblock_added() {}

// Constant-initialised, so that code running before main finds the
// hooks in place.
static constexpr tool_hook_rec DEFAULT_HOOKS = {
    default_get_env,  default_put_env,    default_print_message,   default_report_error,
    default_exit,     default_scan_error, default_superblock_added,
};

constinit const tool_hook_rec tool_hooks_default = DEFAULT_HOOKS;
constinit tool_hook_rec tool_hooks = DEFAULT_HOOKS;

void hook_print_message(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    tool_hooks.print_message(fmt, ap);
    va_end(ap);
}

void hook_report_error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    tool_hooks.report_error(fmt, ap);
    va_end(ap);
}

void hook_scan_error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    tool_hooks.scan_error(fmt, ap);
    va_end(ap);
}

int hook_set_env(const char *name, const char *value)
{
    size_t n = strlen(name), v = strlen(value);
    char *text = (char *)malloc(n + v + 2);
    if (!text)
        return -1;
    memcpy(text, name, n);
    text[n] = '=';
    memcpy(text + n + 1, value, v + 1);
    int rc = tool_hooks.put_env(text);
    free(text);
    return rc;
}
