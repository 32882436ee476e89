// The link between the kernel and the shell: Tcl scripts sent both ways
// over a Tcl channel (a TCP socket on the local host) in framed messages.
// Each side may run a script in the other's interpreter and wait for the
// result (tvr_RPC), or send it without waiting (tvr_RDO).
//
// A message is "<tag> <length> <payload>": the tag 'e' (request with
// reply), 'a' (request without reply), 'r' (reply) or 'x' (error
// information, with a status before the payload), a blank, the number of
// bytes after the first ten as eight zero-padded digits, then a blank and
// the payload as one Tcl list element.
#pragma once
#include <tcl.h>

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

// Formats one message into out (a Tcl_DString the caller owns).
void rpc_format_message(Tcl_DString *out, char tag, int status, const char *payload);

extern int rpc_debug_flags;
extern const char *rpc_process_name_text();
