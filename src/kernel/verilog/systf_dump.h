// The dump system tasks ($dumpfile, $dumpvars, $dumpoff, $dumpon,
// $dumpall, $dumplimit, $dumpflush) over the kernel's VCD writer, which
// the kernel binds into vl_dump_hooks (each entry fails visibly until
// then).
#pragma once
#include <cstdint>

struct vl_dump_hooks_t {
    // Each 0, or 1 with the refusal's text in the buffer.
    int (*set_name)(const char *name, char *message, int size);
    int (*open)(char *message, int size);
    int (*header_written)(void);
    int (*dump_off)(char *message, int size);
    int (*dump_on)(char *message, int size);
    int (*dump_all)(char *message, int size);
    void (*set_limit)(int64_t size);
    void (*flush)(void);
    // $dumpvars's objects: every top module (scope_name null) or the scope
    // of that full name with the level; 0, or 1 with the text.
    int (*add_scopes)(int level, const char *scope_name, char *message, int size);
    void (*end_definitions)(void);
    // $dumpvars's arguments 2 to count (scopes with the level, or
    // variables), reached through their acc handles; 0, or 1 with the text.
    int (*add_arguments)(int level, int count, char *message, int size);
};
extern vl_dump_hooks_t vl_dump_hooks;

int systf_dumpfile(int data, int reason, int argument);
int systf_dumpvars(int data, int reason, int argument);
int systf_dumpoff(int data, int reason, int argument);
int systf_dumpon(int data, int reason, int argument);
int systf_dumpall(int data, int reason, int argument);
int systf_dumplimit(int data, int reason, int argument);
int systf_dumpflush(int data, int reason, int argument);
