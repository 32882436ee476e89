// The small entry routine and the entry_sp cell (entry_small.S): the part
// of the process stack code that the code generator links on its own.
#pragma once
#include <cstdint>

extern "C" {
// Where the kernel register set of the innermost entry routine lies.
extern uintptr_t entry_sp;
// Runs generated code with the static link (ESI) and frame (EDI) on the
// current stack, for code that never suspends; returns its EAX.
uint32_t call_process_code_small(void *static_link, void *frame, void *code);
}
