// Executable memory and machine facts for the rest of the suite.
// This is the only place that knows how the operating system hands out
// pages with execute rights.
#pragma once
#include <cstddef>
#include <cstdint>

// Pages with read, write and execute rights, zero-filled; null on failure.
void *plat_exec_alloc(size_t size);
// Gives back an area from plat_exec_alloc (size as asked).
void plat_exec_free(void *area, size_t size);
// 1 when the address lies in an area plat_exec_alloc handed out and that
// is still held; safe on any thread at any time (no lock, no allocation).
int plat_exec_contains(const void *address);
// Records an executable area mapped by other means (the pools' arena), so
// that plat_exec_contains knows it too.
void plat_exec_note(void *area, size_t size);
// The machine's page size in bytes.
long plat_page_size();
// Physical memory in megabytes (rounded to the nearest one), or -1 when
// the system will not say.
long plat_physical_memory_mb();
