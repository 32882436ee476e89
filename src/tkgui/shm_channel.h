// The Shm channel: a byte stream both ways between two processes of one
// user through a named shared mapping of two halves. Each half is written
// by one side and read by the other; its count word is the only
// synchronisation (the writer stores the data, then the count; the reader
// copies, then lowers the count). Every read and write wakes the peer's
// event loop; a thread per side watches the other process and ends this
// one when the peer ends.
#pragma once
#include <cstdint>
#include <tcl.h>

enum { SHM_DATA_BYTES = 4096, SHM_AREA_BYTES = 8216 };

// One half: count of unread bytes (0 = empty), the reader's process id,
// the reader's wake token (0 until known), the data.
struct shm_half {
    uint32_t count;
    uint32_t reader_process;
    uint32_t reader_notifier;
    char     data[SHM_DATA_BYTES];
};
struct shm_area {
    shm_half a;   // written by the creator
    shm_half b;   // written by the opener
};
static_assert(sizeof(shm_half) == 4108, "half layout");
static_assert(sizeof(shm_area) == SHM_AREA_BYTES, "area layout");
static_assert(__builtin_offsetof(shm_area, b) == 4108, "half B offset");

// Registers the Tcl command Shm and the event source; prefix names this
// side in messages ("tarok" in the kernel, "U/I" in the shell).
int shm_init(Tcl_Interp *interp, const char *prefix);
// Opens (mode "c..." create, "o..." open) the mapping name with access
// "d..." duplex, "r..." readable or "w..." writable.
Tcl_Channel shm_channel_open(Tcl_Interp *interp, const char *name, const char *mode, const char *access);

typedef void (shm_accept_proc)(ClientData data, Tcl_Channel channel, char *peer, int port);
// The server: the mapping prefix+number; each client's accept line names
// the client's mapping and carries token. accept is called per client.
Tcl_Channel shm_make_server(Tcl_Interp *interp, unsigned number, const char *prefix, shm_accept_proc *accept,
                            ClientData data, const char *token);
// The client: its own mapping "client<pid>-<number>", announced to the
// server's mapping with the token.
Tcl_Channel shm_make_client(Tcl_Interp *interp, unsigned number, const char *server_name, const char *token);
// Ties a Shm channel to its peer process (start-up: the link's server and
// the shell it started); nothing for other channels.
void shm_open_peer_channel(Tcl_Interp *interp, const char *channel_name, unsigned peer_pid);

// The orderly exit that the peer's end leads to (the kernel sets its own).
extern void (*shm_exit_routine)(int code);
// 1 while this side is closing its link, when the peer may end at any
// moment: its end then only drops the channel, and this process ends
// itself with its own code. Never, unless the program sets its own.
extern int (*shm_peer_end_expected)(void);

// 1 when a Shm channel's read half holds unread bytes (0 for others).
int shm_channel_has_input(Tcl_Channel chan);
