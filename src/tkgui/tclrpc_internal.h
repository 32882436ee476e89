// The link transport's records and its routines shared between its files
// (the calls, the Tcl commands and the Shm channel).
#pragma once
#include <cstdarg>
#include <tcl.h>

#include "tkgui/tclrpc.h"

// Debug flags of rpc_debug_flags.
enum {
    RPC_TRACE_READ     = 1,
    RPC_TRACE_WRITE    = 2,
    RPC_TRACE_STATUS   = 4,
    RPC_TRACE_RESULT   = 8,
    RPC_TRACE_ROUTINES = 16,
};

struct rpc_reply_rec {
    int            status;       // a Tcl return code
    Tcl_DString    result;
    Tcl_DString    error_info;
    rpc_reply_rec *next;
};

struct rpc_channel_rec {
    Tcl_Channel      input;
    Tcl_Channel      output;            // the same channel for every link made here
    Tcl_Interp      *interp;
    char            *connect_proc;      // listening servers only
    char            *close_proc;
    rpc_reply_rec   *replies;           // newest first
    rpc_reply_rec   *free_replies;
    int              pending_status;    // from the last 'x'
    Tcl_DString      pending_error_info;
    char             waiting;           // a tvr_RPC on this channel waits
    char             closing;
    short            abort;             // the link broke while a call waited
    char            *name;              // the Tcl channel's name
    // What has come of the message being received: in_have bytes of the
    // header and body (in_need in all once the header is known).
    char            *in_buf;
    int              in_size;
    int              in_have;
    int              in_need;
    char             last_read_empty;   // the input's last read found no data
    char             handler_set;
    char             close_handler_set;
    char             freed;             // handed to Tcl_EventuallyFree
    char             authenticated;     // the connection showed the token
    char             shm_accepted;      // server: the Shm accept checked the token
    char             answered;          // the request being evaluated was answered by a call abort
    int              accepted;          // server: connections accepted
    rpc_channel_rec *server;            // accepted connections: their server
    Tcl_TimerToken   poll_timer;
    char             token[RPC_TOKEN_CHARS + 1];   // server: what connections present
    // Connections that have not shown the token yet: the server's, oldest
    // first; each has a timer that closes it when the wait is over.
    rpc_channel_rec *unproven[RPC_MAX_UNPROVEN];
    int              unproven_count;
    Tcl_TimerToken   token_timer;
};

void rpc_trace(const char *file, int line, const char *routine);
void rpc_trace_line(int flag, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
#define RPC_TRACE(routine) rpc_trace(__FILE__, __LINE__, routine)

void tvr_DoIt(ClientData data, int mask);
rpc_channel_rec *rpc_record_new(Tcl_Interp *interp, const char *name);
rpc_channel_rec *rpc_record_of(const char *name);
int  rpc_table_exists();
void rpc_store_record(rpc_channel_rec *rec);
void rpc_table_forget(rpc_channel_rec *rec);
void rpc_record_release_eventually(rpc_channel_rec *rec);
void rpc_watch_channel(rpc_channel_rec *rec);
void rpc_channel_close(rpc_channel_rec *rec);
void rpc_channel_drop(rpc_channel_rec *rec);
void rpc_connection_accepted(rpc_channel_rec *rec);
int  rpc_server_begin(rpc_channel_rec *rec);
Tcl_Channel rpc_open_tcp_server(Tcl_Interp *interp, int port, rpc_channel_rec *rec);
int  rpc_make_token(char out[RPC_TOKEN_CHARS + 1]);
int  rpc_set_process_name(const char *name);
