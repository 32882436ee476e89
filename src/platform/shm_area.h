// Named shared memory between two processes of one user, the wake-up of a
// peer's event loop and the watch for a peer's end.
#pragma once
#include <cstddef>

// A mapping of a name: its descriptor and its address.
struct plat_shm_t {
    int    fd;
    void  *addr;
    size_t size;
};

// Creates a new mapping of size bytes under name (refused when the name
// exists), readable and writable by this user only, zero-filled. 0, or
// -1 with *error set to the system error number.
int  plat_shm_create(const char *name, size_t size, plat_shm_t *out, int *error);
// Opens an existing mapping. Refused (EACCES) unless it belongs to this
// user, has mode 0600 and has exactly size bytes.
int  plat_shm_open(const char *name, size_t size, plat_shm_t *out, int *error);
void plat_shm_close(plat_shm_t *shm);
// Removes the name; those that hold the mapping keep it.
void plat_shm_unlink(const char *name);

// A wake-up receiver of this process: a descriptor that becomes readable
// when a peer sends to (this process id, token). 0 with *fd and *token set.
int  plat_wake_open(int *fd, unsigned *token, int *error);
void plat_wake_close(int fd);
// Sends one wake-up to the receiver (pid, token). 0, or the system error
// number (ECONNREFUSED when there is no such receiver).
int  plat_wake_send(unsigned pid, unsigned token);
// Takes the pending wake-ups of a receiver.
void plat_wake_drain(int fd);

// Exit code reported for a peer whose own code cannot be had (a process
// that is not this one's child).
enum { PLAT_PEER_LOST_CODE = 18 };

// Watches process pid from a thread of its own; when it ends, calls
// ended(data, exit code, system error) on that thread. The exit code is
// the child's code (128 + signal when a signal ended it), else
// PLAT_PEER_LOST_CODE. 0, or the system error number.
int  plat_peer_watch_start(unsigned pid, void (*ended)(void *data, int code, int error), void *data);
// 1 when pid is a child of this process.
int  plat_is_child(unsigned pid);
