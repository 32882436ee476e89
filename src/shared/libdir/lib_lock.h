// The library lock: the file "<library>/_lock", created exclusively and
// holding "user@host", tells other processes that this one is changing
// the library. A process holds its locks until it exits.
#pragma once

// Takes the lock of the library directory, waiting (and retrying every
// second) while another process holds it. Returns 1 when the lock is held
// afterwards, 0 when it could not be taken (the reason is on standard output).
int lib_lock(const char *library);
// Deletes every lock file this process holds; runs at exit.
void lib_unlock_all();

// Seam for tests: the wait between two tries (milliseconds); null restores
// the real sleep.
void lib_lock_set_sleep(void (*sleep_ms)(int ms));
