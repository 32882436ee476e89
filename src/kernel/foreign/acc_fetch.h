// The fetch routines' shared pieces.
#pragma once
#include "kernel/foreign/acc_object.h"

struct type_desc;

// The type of a value object of the hierarchy (nets, registers, memories,
// parameters, variables, constants, ports), or null.
const type_desc *acc_value_type(const void *object);
