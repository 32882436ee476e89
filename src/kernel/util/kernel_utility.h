// Small facilities of the kernel: executable memory for generated code and
// its account, the machine's physical memory, path words, and the escaping
// of backslashes in extended identifiers.
#pragma once
#include <cstddef>
#include <cstdint>

// Runs that a fatal error ended; kept by the command loop and the run driver.
extern int run_error_word;
// Text that separates the elements of hierarchical path names (one character).
extern char path_separator_text[2];

// Committed memory with read, write and execute rights, counted in the
// code-memory account; null when the system has none to give.
void *code_mem_alloc(void *unused, size_t bytes);
// Adds to the account; warns once when it outgrows 1.5 times the physical memory.
void code_mem_account(size_t bytes);
// Bytes counted so far.
uint64_t code_mem_total();

// Physical memory in megabytes, asked once; -1 when the system will not say.
long physical_memory_mb();
long physical_memory_query();

typedef void *(*path_word_alloc_fn)(size_t bytes);
// Splits text into command words, drops every word equal to the path
// separator, and stores copies made through alloc in words (at most
// capacity of them). Returns the count stored.
int split_path_words(const char *text, char **words, int capacity, path_word_alloc_fn alloc);

constexpr long ESCAPED_COMMAND_MAX = 2048;
// In place: from the first backslash on, each further backslash is doubled
// unless it ends the text or a bracketed index follows it. The result is
// cut at 2048 characters, or at what the buffer of `size` bytes holds.
// Returns the new length.
int escape_extended_backslashes_limited(char *path, size_t size);
