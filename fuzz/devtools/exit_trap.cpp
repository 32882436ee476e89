#include "exit_trap.h"

#include <cstdlib>

namespace fuzz {
jmp_buf exit_trap;
bool exit_trap_armed;
} // namespace fuzz

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status)
{
    if (fuzz::exit_trap_armed) {
        fuzz::exit_trap_armed = false;
        longjmp(fuzz::exit_trap, 1);
    }
    __real_exit(status);
}
