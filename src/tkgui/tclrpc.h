// The link between the kernel and the shell: Tcl scripts sent both ways
// over a Tcl channel (a TCP socket on the loopback address, or a Shm
// channel) in framed messages. Each side may run a script in the other's
// interpreter and wait for the result (tvr_RPC), or send it without
// waiting (tvr_RDO).
//
// A message is "<tag> <length> <payload>": the tag 'e' (request with
// reply), 'a' (request without reply), 'r' (reply) or 'x' (error
// information, with a status before the payload), a blank, the number of
// bytes after the first ten as eight zero-padded digits, then a blank and
// the payload as one Tcl list element.
//
// Every connection a server accepts must first present the server's
// token: 32 lowercase hexadecimal digits and a newline, made per server
// from the system's random source and handed to the programs the server's
// process starts through the environment variable TVR_RPC_TOKEN. Nothing
// is evaluated before it, and a connection is the server's (its connect
// and close procedures run for it, it counts as one of the server's two)
// only once it has shown the token. A server holds at most
// RPC_MAX_UNPROVEN connections that have not shown it yet (a further one
// closes the oldest of them) and closes one that has not shown it within
// rpc_token_wait_ms. A server accepts two connections (the shell's two)
// and refuses any later one.
#pragma once
#include <cstdio>
#include <tcl.h>

// Environment variable that carries the server's token to the client.
#define RPC_TOKEN_VARIABLE "TVR_RPC_TOKEN"
// Length of the token text (128 bits as hexadecimal digits).
enum { RPC_TOKEN_CHARS = 32 };
// Connections a server accepts: the shell's command and request channels.
enum { RPC_MAX_CONNECTIONS = 2 };
// Connections a server holds at a time that have not shown the token.
enum { RPC_MAX_UNPROVEN = 4 };
// Milliseconds a connection has to show the token (5 seconds).
extern int rpc_token_wait_ms;
// The largest body the eight-digit length can frame.
enum { RPC_MAX_BODY = 99999999 };

// Registers the link's Tcl commands; name is the process name used in
// messages ("simulator" in the kernel, "U/I" in the shell).
int tvr_RPC_Init(Tcl_Interp *interp, const char *process_name);
// Runs command in the peer and waits for its result, servicing Tcl events
// of event_flags meanwhile. The peer's status; its result in interp.
int tvr_RPC(Tcl_Interp *interp, const char *channel, const char *command, int event_flags);
// Sends command to the peer without waiting; callback and error_script
// (either may be null) are run here with the peer's result or error. 0
// when the message was written, 1 otherwise.
int tvr_RDO(Tcl_Interp *interp, const char *channel, const char *command, const char *callback,
            const char *error_script);
// Answers a call of the peer that waits on channel with the error text.
int tvr_RPCCallAbort(Tcl_Interp *interp, const char *channel, const char *error_text, int status);
int tvr_RPCClose(Tcl_Interp *interp, const char *channel);
// The channel's waiting flag (a synchronous call on it waits).
int tvr_RPCBlocked(Tcl_Interp *interp, const char *channel);
// Runs the receive routine once unless the last read found no data.
int tvr_RPCRecvIt(Tcl_Interp *interp, const char *channel);
// Accept routine of a listening server (also called by the Shm server).
void tvr_MakeConnection(ClientData server_record, Tcl_Channel channel, char *peer, int port);

// Gives up every link connection of interp that has shown its token (not
// the servers): no close procedure runs, and each peer sees the end of its
// connection. For an exit that cannot tell the peer in order.
void rpc_drop_links(Tcl_Interp *interp);

// Formats one message into out (a Tcl_DString the caller owns). -1 (and
// out empty) when the body would not fit the eight-digit length.
int rpc_format_message(Tcl_DString *out, char tag, int status, const char *payload);

// The word raised by a bad link header and cleared after an error answer:
// the kernel points it at its command_error_count; until then it is a
// word of the link's own.
extern int *rpc_error_count_word;
extern int   rpc_debug_flags;
extern FILE *rpc_trace_file;
const char *rpc_process_name_text();
// The token a connection must present: the newest server's, else the one
// in the environment. Empty when none is known.
const char *rpc_current_token();
