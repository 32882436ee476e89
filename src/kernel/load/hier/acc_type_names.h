// The names of the object type and full type codes (the kinds of the
// design hierarchy among them), as the access routines' type-name query
// and the kernel's region listing show them.
#pragma once
#include <cstdint>

struct acc_type_name {
    int32_t code;
    const char *name;
};
extern const acc_type_name acc_type_names[];
extern const int acc_type_name_count;

// The name of a code ("accNet"), or null for a code without one.
const char *acc_type_name_of(int32_t code);
