// The device tools end the run on a fatal report by calling exit. In the
// harnesses exit is wrapped (-Wl,--wrap=exit): while a case runs it jumps
// back to the harness, which then starts the next case afresh; at any other
// time it ends the process as usual.
#pragma once
#include <csetjmp>

namespace fuzz {
extern jmp_buf exit_trap;
extern bool exit_trap_armed;
} // namespace fuzz
