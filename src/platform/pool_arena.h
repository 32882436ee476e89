// The address range the kernel's memory pools take their super-blocks
// from. It lies at the same place in every run, so that a checkpoint's
// blocks can be mapped again at their addresses in a new process; the
// program re-executes itself once with address randomisation off so that
// its code, its libraries and the arena all load where the writer had them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uintptr_t POOL_ARENA_BASE = 0x80000000u;
constexpr uintptr_t POOL_ARENA_END  = 0xb0000000u;

// Pages with read, write and execute rights at the next free place of the
// arena, zero-filled; null when the arena is full.
void *plat_arena_alloc(size_t size);
// Maps exactly [address, address + size) with read, write and execute
// rights, refusing to replace anything mapped there; 1 on success. The
// arena's next free place moves above the range.
int plat_arena_map_at(uintptr_t address, size_t size);
// 1 when no page of [address, address + size) is mapped.
int plat_range_unmapped(uintptr_t address, size_t size);
// 1 when the range lies in the arena.
int plat_range_in_arena(uintptr_t address, size_t size);

// Runs the program again with address randomisation off, unless it is off
// already (or the system refuses: then it goes on as it is). Sets
// TVR_NO_ASLR in the environment so that the second run does not loop.
void plat_reexec_without_aslr(char **argv);
// Moves the arena's next free place (a restoring process keeps its own
// start-up blocks clear of the checkpoint's).
void plat_arena_set_next(uintptr_t address);
