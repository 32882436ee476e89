// The link transport: channel records, framing, the receive routine, the
// synchronous and asynchronous calls, making and closing links.
#include "tkgui/tclrpc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/random_bytes.h"
#include "tkgui/link_token.h"
#include "tkgui/tclrpc_internal.h"

int   rpc_debug_flags = 0;
int   rpc_token_wait_ms = 5000;
FILE *rpc_trace_file = nullptr;
static int rpc_own_error_count = 0;
int  *rpc_error_count_word = &rpc_own_error_count;

static Tcl_HashTable rpc_channel_table;
static int   rpc_table_made = 0;
static char *rpc_process_name = nullptr;
static int   rpc_in_call = 0;
// The newest server's token (what the programs it starts are given).
static char  rpc_token_text[RPC_TOKEN_CHARS + 1];

// Process-wide buffers: element conversion and message formatting only
// grow, so a message costs no allocation beyond list splitting.
static char       *rpc_element_buf = nullptr;
static int         rpc_element_size = 0;
static Tcl_DString rpc_format_text;
static int         rpc_format_made = 0;

const char *rpc_process_name_text()
{
    return rpc_process_name ? rpc_process_name : "NoName";
}

void rpc_trace(const char *file, int line, const char *routine)
{
    if (!(rpc_debug_flags & RPC_TRACE_ROUTINES))
        return;
    const char *base = strrchr(file, '/');
    fprintf(rpc_trace_file ? rpc_trace_file : stderr, "trace(%s): %s:%d\"%s\"\n", rpc_process_name_text(),
            base ? base + 1 : file, line, routine);
    fflush(rpc_trace_file ? rpc_trace_file : stderr);
}

void rpc_trace_line(int flag, const char *fmt, ...)
{
    if (!(rpc_debug_flags & flag))
        return;
    FILE *f = rpc_trace_file ? rpc_trace_file : stderr;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(f, fmt, ap);
    va_end(ap);
    fflush(f);
}

const char *rpc_current_token()
{
    if (rpc_token_text[0])
        return rpc_token_text;
    const char *env = getenv(RPC_TOKEN_VARIABLE);
    return env ? env : "";
}

// Makes a fresh token for a new server and puts it in the environment
// that started programs inherit. 0 on success.
int rpc_make_token(char out[RPC_TOKEN_CHARS + 1])
{
    unsigned char raw[RPC_TOKEN_CHARS / 2];
    if (plat_random_bytes(raw, sizeof raw) != 0)
        return -1;
    static const char hex[] = "0123456789abcdef";
    for (size_t i = 0; i < sizeof raw; i++) {
        out[2 * i] = hex[raw[i] >> 4];
        out[2 * i + 1] = hex[raw[i] & 15];
    }
    out[RPC_TOKEN_CHARS] = 0;
    memcpy(rpc_token_text, out, RPC_TOKEN_CHARS + 1);
    setenv(RPC_TOKEN_VARIABLE, out, 1);
    return 0;
}

// ---- Records and the channel table ----

rpc_channel_rec *rpc_record_of(const char *name)
{
    if (!rpc_table_made || !name)
        return nullptr;
    Tcl_HashEntry *e = Tcl_FindHashEntry(&rpc_channel_table, name);
    return e ? static_cast<rpc_channel_rec *>(Tcl_GetHashValue(e)) : nullptr;
}

int rpc_table_exists()
{
    return rpc_table_made;
}

static void reply_list_free(rpc_reply_rec *r)
{
    while (r) {
        rpc_reply_rec *next = r->next;
        Tcl_DStringFree(&r->result);
        Tcl_DStringFree(&r->error_info);
        ckfree(reinterpret_cast<char *>(r));
        r = next;
    }
}

// A connection leaves its server's list of those that have not shown the
// token (it has shown it, or it is going), and its timer stops.
static void unproven_forget(rpc_channel_rec *rec)
{
    if (rec->token_timer) {
        Tcl_DeleteTimerHandler(rec->token_timer);
        rec->token_timer = nullptr;
    }
    rpc_channel_rec *server = rec->server;
    if (!server)
        return;
    int n = server->unproven_count;
    for (int i = 0; i < n; i++) {
        if (server->unproven[i] != rec)
            continue;
        for (int j = i + 1; j < n; j++)
            server->unproven[j - 1] = server->unproven[j];
        server->unproven[--server->unproven_count] = nullptr;
        return;
    }
}

// Frees a record once nobody holds it (Tcl_EventuallyFree's free routine).
static void rpc_record_free(char *data)
{
    rpc_channel_rec *rec = reinterpret_cast<rpc_channel_rec *>(data);
    unproven_forget(rec);
    reply_list_free(rec->replies);
    reply_list_free(rec->free_replies);
    Tcl_DStringFree(&rec->pending_error_info);
    free(rec->connect_proc);
    free(rec->close_proc);
    free(rec->name);
    free(rec->in_buf);
    if (rec->server)
        Tcl_Release(rec->server);
    ckfree(data);
}

static void table_remove(rpc_channel_rec *rec)
{
    if (!rpc_table_made || !rec->name)
        return;
    Tcl_HashEntry *e = Tcl_FindHashEntry(&rpc_channel_table, rec->name);
    if (e && Tcl_GetHashValue(e) == rec)
        Tcl_DeleteHashEntry(e);
}

void rpc_record_release_eventually(rpc_channel_rec *rec)
{
    if (rec->freed)
        return;
    rec->freed = 1;
    table_remove(rec);
    Tcl_EventuallyFree(rec, rpc_record_free);
}

void rpc_store_record(rpc_channel_rec *rec)
{
    if (!rpc_table_made) {
        Tcl_InitHashTable(&rpc_channel_table, TCL_STRING_KEYS);
        rpc_table_made = 1;
    }
    int fresh = 0;
    Tcl_HashEntry *e = Tcl_CreateHashEntry(&rpc_channel_table, rec->name, &fresh);
    if (!fresh) {
        // A name that Tcl gave again: the old record's link is long gone.
        rpc_channel_rec *old = static_cast<rpc_channel_rec *>(Tcl_GetHashValue(e));
        if (old != rec) {
            Tcl_DeleteHashEntry(e);
            if (!old->freed) {
                old->freed = 1;
                Tcl_EventuallyFree(old, rpc_record_free);
            }
            e = Tcl_CreateHashEntry(&rpc_channel_table, rec->name, &fresh);
        }
    }
    Tcl_SetHashValue(e, rec);
}

static char *copy_or_null(const char *text)
{
    return text && *text ? strdup(text) : nullptr;
}

rpc_channel_rec *rpc_record_new(Tcl_Interp *interp, const char *name)
{
    rpc_channel_rec *rec = reinterpret_cast<rpc_channel_rec *>(ckalloc(sizeof(rpc_channel_rec)));
    memset(rec, 0, sizeof *rec);
    rec->interp = interp;
    rec->name = strdup(name ? name : "");
    Tcl_DStringInit(&rec->pending_error_info);
    return rec;
}

// ---- Formatting and writing ----

int rpc_format_message(Tcl_DString *out, char tag, int status, const char *payload)
{
    Tcl_DStringSetLength(out, 0);
    int flags = 0;
    int room = Tcl_ScanElement(payload, &flags);
    if (room + 1 > rpc_element_size) {
        int size = room + 1 < 1024 ? 1024 : room + 1;
        char *grown = static_cast<char *>(realloc(rpc_element_buf, size));
        if (!grown)
            return -1;
        rpc_element_buf = grown;
        rpc_element_size = size;
    }
    int length = Tcl_ConvertElement(payload, rpc_element_buf, flags);
    char status_text[16] = "";
    int body = length + 1;
    if (tag == 'x')
        body = snprintf(status_text, sizeof status_text, "%d", status) + length + 2;
    if (body > RPC_MAX_BODY)
        return -1;
    char head[40];
    if (tag == 'x')
        snprintf(head, sizeof head, "%c %08d %s ", tag, body, status_text);
    else
        snprintf(head, sizeof head, "%c %08d ", tag, body);
    Tcl_DStringAppend(out, head, -1);
    Tcl_DStringAppend(out, rpc_element_buf, length);
    return 0;
}

Tcl_DString *rpc_format(char tag, int status, const char *payload)
{
    if (!rpc_format_made) {
        Tcl_DStringInit(&rpc_format_text);
        rpc_format_made = 1;
    }
    if (rpc_format_message(&rpc_format_text, tag, status, payload) != 0)
        return nullptr;
    return &rpc_format_text;
}

// One write of the whole message; the byte count written, or -1.
int rpc_write(rpc_channel_rec *rec, Tcl_DString *msg, int line)
{
    if (!rec->output)
        return -1;
    int length = Tcl_DStringLength(msg);
    int wrote = Tcl_Write(rec->output, Tcl_DStringValue(msg), length);
    if (wrote != length) {
        fprintf(stderr, "RPC(%s): Write Error (line %d): %d %s (pid %d)\n", rpc_process_name_text(), line,
                Tcl_GetErrno(), Tcl_ErrnoMsg(Tcl_GetErrno()), (int)getpid());
        return -1;
    }
    rpc_trace_line(RPC_TRACE_WRITE, "write(%s,%s): <%s>\n", rpc_process_name_text(), rec->name,
                   Tcl_DStringValue(msg));
    return wrote;
}

// Sends one formatted message; -1 when it cannot be framed or written.
static int rpc_send(rpc_channel_rec *rec, char tag, int status, const char *payload, int line)
{
    Tcl_DString *msg = rpc_format(tag, status, payload);
    if (!msg) {
        fprintf(stderr, "RPC(%s): message of %u bytes too long for channel %s\n", rpc_process_name_text(),
                (unsigned)strlen(payload), rec->name);
        return -1;
    }
    return rpc_write(rec, msg, line);
}

// ---- Closing ----

// The link's own close: once per record. Runs the close procedure, drops
// the replies, the table entry and the receive handler; the Tcl channel
// stays open and the record stays allocated.
void rpc_channel_close(rpc_channel_rec *rec)
{
    RPC_TRACE("rpc_channel_close");
    unproven_forget(rec);
    if (rec->closing)
        return;
    rec->closing = 1;
    Tcl_Preserve(rec);
    Tcl_Interp *interp = rec->interp;
    Tcl_Obj *saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    // An interpreter being deleted runs no more scripts.
    if (rec->close_proc && !Tcl_InterpDeleted(interp)) {
        char *proc = rec->close_proc;
        rec->close_proc = nullptr;
        if (Tcl_EvalEx(interp, proc, -1, TCL_EVAL_GLOBAL) != TCL_OK)
            fprintf(stderr, "RPC(%s): Error executing closeProc %s: %s\n", rpc_process_name_text(), proc,
                    Tcl_GetStringResult(interp));
        free(proc);
    }
    reply_list_free(rec->replies);
    reply_list_free(rec->free_replies);
    rec->replies = rec->free_replies = nullptr;
    table_remove(rec);
    if (rec->input && rec->handler_set)
        Tcl_DeleteChannelHandler(rec->input, tvr_DoIt, rec);
    rec->handler_set = 0;
    Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    Tcl_Release(rec);
}

// Tcl's close handler of every link channel: the channel is going, so the
// record forgets it, closes the link and is freed once nobody holds it.
static void rpc_channel_gone(ClientData data)
{
    rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(data);
    RPC_TRACE("rpc_channel_gone");
    rec->close_handler_set = 0;
    rpc_channel_close(rec);
    rec->input = rec->output = nullptr;
    rec->waiting = 0;
    rpc_record_release_eventually(rec);
}

void rpc_watch_channel(rpc_channel_rec *rec)
{
    Tcl_CreateChannelHandler(rec->input, TCL_READABLE | TCL_EXCEPTION, tvr_DoIt, rec);
    rec->handler_set = 1;
    Tcl_CreateCloseHandler(rec->input, rpc_channel_gone, rec);
    rec->close_handler_set = 1;
}

// Ends the link and gives the channel up (end of file, a broken stream,
// a refused peer): the link closes, the interpreter lets the channel go
// and the record is freed once nobody holds it.
void rpc_channel_drop(rpc_channel_rec *rec)
{
    RPC_TRACE("rpc_channel_drop");
    Tcl_Preserve(rec);
    rec->waiting = 0;
    rpc_channel_close(rec);
    Tcl_Channel chan = rec->input;
    if (chan && rec->close_handler_set) {
        Tcl_DeleteCloseHandler(chan, rpc_channel_gone, rec);
        rec->close_handler_set = 0;
    }
    rec->input = rec->output = nullptr;
    if (chan) {
        if (Tcl_IsChannelRegistered(rec->interp, chan))
            Tcl_UnregisterChannel(rec->interp, chan);
        else
            Tcl_Close(nullptr, chan);
    }
    rpc_record_release_eventually(rec);
    Tcl_Release(rec);
}

struct rpc_abort_event_rec {
    Tcl_Event        header;
    rpc_channel_rec *rec;
};

// Queued after a bad header: drops the link from the event loop.
static int rpc_abort_event(Tcl_Event *ev, int)
{
    rpc_channel_rec *rec = reinterpret_cast<rpc_abort_event_rec *>(ev)->rec;
    RPC_TRACE("rpc_abort_event");
    if (!rec->freed)
        rpc_channel_drop(rec);
    Tcl_Release(rec);
    return 1;
}

static void rpc_queue_abort(rpc_channel_rec *rec)
{
    rpc_abort_event_rec *ev = reinterpret_cast<rpc_abort_event_rec *>(ckalloc(sizeof(rpc_abort_event_rec)));
    ev->header.proc = rpc_abort_event;
    ev->header.nextPtr = nullptr;
    ev->rec = rec;
    Tcl_Preserve(rec);
    Tcl_QueueEvent(&ev->header, TCL_QUEUE_TAIL);
}

// ---- Receiving ----

static rpc_reply_rec *reply_take(rpc_channel_rec *rec)
{
    rpc_reply_rec *r = rec->free_replies;
    if (r) {
        rec->free_replies = r->next;
        Tcl_DStringSetLength(&r->result, 0);
        Tcl_DStringSetLength(&r->error_info, 0);
    } else {
        r = reinterpret_cast<rpc_reply_rec *>(ckalloc(sizeof(rpc_reply_rec)));
        Tcl_DStringInit(&r->result);
        Tcl_DStringInit(&r->error_info);
    }
    r->status = 0;
    r->next = nullptr;
    return r;
}

// Takes the newest queued reply; it goes to the free list for reuse.
static rpc_reply_rec *rpc_pop_reply(rpc_channel_rec *rec)
{
    rpc_reply_rec *r = rec->replies;
    if (!r)
        return nullptr;
    rec->replies = r->next;
    r->next = rec->free_replies;
    rec->free_replies = r;
    return r;
}

// A reply ends the call that waits on the channel. One that comes while
// no call waits answers nobody (the normal answer that follows a call
// abort, which has already ended the call): it is dropped, so that it can
// neither replace the reply that ended the wait nor be taken by a later
// call. 1 when the reply was queued.
static int queue_reply(rpc_channel_rec *rec, int status, const char *result)
{
    if (!rec->waiting) {
        Tcl_DStringSetLength(&rec->pending_error_info, 0);
        rec->pending_status = 0;
        return 0;
    }
    rpc_reply_rec *r = reply_take(rec);
    r->status = status;
    Tcl_DStringAppend(&r->result, result, -1);
    Tcl_DStringAppend(&r->error_info, Tcl_DStringValue(&rec->pending_error_info),
                      Tcl_DStringLength(&rec->pending_error_info));
    r->next = rec->replies;
    rec->replies = r;
    Tcl_DStringSetLength(&rec->pending_error_info, 0);
    rec->pending_status = 0;
    rec->waiting = 0;
    return 1;
}

// Answers an 'e' request: the error information first when the status is
// not 0, then the result.
static void answer_request(rpc_channel_rec *rec, int status, const char *result)
{
    Tcl_Interp *interp = rec->interp;
    if (status != TCL_OK) {
        const char *info = Tcl_GetVar(interp, "errorInfo", TCL_GLOBAL_ONLY);
        rpc_send(rec, 'x', status, info ? info : "", __LINE__);
        Tcl_SetVar(interp, "errorInfo", "", TCL_GLOBAL_ONLY);
        *rpc_error_count_word = 0;
    }
    rpc_send(rec, 'r', 0, result, __LINE__);
    if (rec->output)
        Tcl_Flush(rec->output);
}

static const char bad_command_text[] = "Bad RPC command received!";

// Acts on one whole message (text of length bytes, NUL-terminated).
static void handle_message(rpc_channel_rec *rec, const char *text, int length)
{
    RPC_TRACE("handle_message");
    Tcl_Interp *interp = rec->interp;
    const char *pn = rpc_process_name_text();
    rpc_trace_line(RPC_TRACE_READ, "read(%s,%s): <%s>\n", pn, rec->name, text);
    char tag = text[0];
    int count = 0;
    const char **parts = nullptr;
    int split = (int)strlen(text) == length && Tcl_SplitList(nullptr, text, &count, &parts) == TCL_OK;
    int wanted = tag == 'x' ? 4 : 3;
    int status_word = 0;
    int well_formed = split && count == wanted;
    if (well_formed && tag == 'x' && Tcl_GetInt(nullptr, parts[2], &status_word) != TCL_OK)
        well_formed = 0;
    if (!well_formed) {
        // Nothing of a frame that does not split into its tag's elements
        // is evaluated: a request is answered with an error (its caller
        // waits), an asynchronous one and error information are dropped,
        // and a reply ends the waiting call with an error.
        const char *body = text + 10;
        if (tag == 'a') {
            fprintf(stderr, "RPC(%s): Bad Async RPC command received! (%s)\n", pn, body);
        } else {
            fprintf(stderr, "RPC(%s): Bad RPC command received! (%s)\n", pn, body);
            if (tag == 'e' && !rec->closing) {
                Tcl_SetVar(interp, "errorInfo", bad_command_text, TCL_GLOBAL_ONLY);
                answer_request(rec, TCL_ERROR, bad_command_text);
            } else if (tag == 'r') {
                Tcl_DStringSetLength(&rec->pending_error_info, 0);
                queue_reply(rec, TCL_ERROR, bad_command_text);
            }
        }
        if (parts)
            Tcl_Free(reinterpret_cast<char *>(parts));
        return;
    }
    if (tag == 'e' || tag == 'a') {
        const char *payload = parts[2];
        if (!Tcl_CommandComplete(payload))
            fprintf(stderr, tag == 'e' ? "RPC(%s): Bad RPC command received! (%s)\n"
                                       : "RPC(%s): Bad Async RPC command received! (%s)\n",
                    pn, payload);
        if (tag == 'a')
            Tcl_SetVar(interp, "rpcFile", rec->name, TCL_GLOBAL_ONLY);
        // A request evaluated inside this one keeps its own mark.
        char outer_answered = rec->answered;
        rec->answered = 0;
        int status = Tcl_EvalEx(interp, payload, -1, TCL_EVAL_GLOBAL);
        char answered = rec->answered;
        rec->answered = outer_answered;
        rpc_trace_line(RPC_TRACE_STATUS, "status(%s): %d\n", pn, status);
        rpc_trace_line(RPC_TRACE_RESULT, "reponse(%s): \"%s\"\n", pn, Tcl_GetStringResult(interp));
        // A call abort during the evaluation has answered the request
        // already; a second answer would end the peer's next call.
        if (tag == 'e' && !rec->closing && rec->output && !answered) {
            // The result text may be replaced by the error answer's
            // formatting; keep it.
            Tcl_Obj *result = Tcl_GetObjResult(interp);
            Tcl_IncrRefCount(result);
            answer_request(rec, status, Tcl_GetString(result));
            Tcl_DecrRefCount(result);
        }
    } else if (tag == 'x') {
        rec->pending_status = status_word;
        if (*parts[3]) {
            Tcl_DStringSetLength(&rec->pending_error_info, 0);
            Tcl_DStringAppend(&rec->pending_error_info, parts[3], -1);
        }
        rpc_trace_line(RPC_TRACE_STATUS, "status(%s): %d\n", pn, status_word);
    } else {
        if (queue_reply(rec, rec->pending_status, parts[2]))
            rpc_trace_line(RPC_TRACE_RESULT, "reponse(%s): \"%s\"\n", pn, Tcl_DStringValue(&rec->replies->result));
    }
    Tcl_Free(reinterpret_cast<char *>(parts));
}

// Grows the record's input buffer to hold at least size bytes.
static int in_buf_reserve(rpc_channel_rec *rec, int size)
{
    if (size <= rec->in_size)
        return 0;
    int grown = rec->in_size < 1024 ? 1024 : rec->in_size;
    while (grown < size)
        grown = grown > (1 << 29) ? size : grown * 2;
    char *p = static_cast<char *>(realloc(rec->in_buf, grown));
    if (!p)
        return -1;
    rec->in_buf = p;
    rec->in_size = grown;
    return 0;
}

static int header_valid(const char *h)
{
    if (!strchr("aerx", h[0]) || h[0] == 0 || h[1] != ' ')
        return 0;
    for (int i = 2; i < 10; i++)
        if (h[i] < '0' || h[i] > '9')
            return 0;
    return 1;
}

// Reads up to want bytes into the input buffer at offset have. The count
// read; 0 when no data is there yet; -1 at end of file; -2 on an error.
static int read_some(rpc_channel_rec *rec, int offset, int want, int line)
{
    int n = Tcl_Read(rec->input, rec->in_buf + offset, want);
    if (n > 0) {
        rec->last_read_empty = 0;
        return n;
    }
    if (Tcl_Eof(rec->input))
        return -1;
    if (n == 0 || Tcl_InputBlocked(rec->input)) {
        rec->last_read_empty = 1;
        return 0;
    }
    fprintf(stderr, "RPC(%s): channel %s read error: (%d) %s (line %d)\n", rpc_process_name_text(), rec->name,
            Tcl_GetErrno(), Tcl_ErrnoMsg(Tcl_GetErrno()), line);
    return -2;
}

// The connection's first bytes: the server's token and a newline.
// 1 when it has been presented, 0 while it is incomplete, -1 when the
// connection has been refused.
static int check_token(rpc_channel_rec *rec)
{
    const int need = RPC_TOKEN_CHARS + 1;
    if (in_buf_reserve(rec, need + 1) != 0)
        return -1;
    while (rec->in_have < need) {
        int n = read_some(rec, rec->in_have, need - rec->in_have, __LINE__);
        if (n == 0)
            return 0;
        if (n < 0) {
            fprintf(stderr, "RPC(%s): connection %s closed before its token\n", rpc_process_name_text(),
                    rec->name);
            rpc_channel_drop(rec);
            return -1;
        }
        rec->in_have += n;
    }
    rec->in_have = 0;
    rpc_channel_rec *server = rec->server;
    int good = server && rpc_token_equal(rec->in_buf, RPC_TOKEN_CHARS, server->token) &&
               rec->in_buf[RPC_TOKEN_CHARS] == '\n';
    if (good && server->accepted >= RPC_MAX_CONNECTIONS)
        good = 0;
    if (!good) {
        fprintf(stderr, "RPC(%s): connection %s refused: bad token\n", rpc_process_name_text(), rec->name);
        rpc_channel_drop(rec);
        return -1;
    }
    rpc_connection_accepted(rec);
    return rec->closing ? -1 : 1;
}

void tvr_DoIt(ClientData data, int mask)
{
    rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(data);
    RPC_TRACE("tvr_DoIt");
    if (!rec->input || rec->closing)
        return;
    if (mask == TCL_EXCEPTION && Tcl_Eof(rec->input)) {
        tvr_RPCClose(rec->interp, rec->name);
        return;
    }
    Tcl_Preserve(rec);
    Tcl_Interp *interp = rec->interp;
    Tcl_Obj *saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    Tcl_ResetResult(interp);
    const char *pn = rpc_process_name_text();
    if (!rec->authenticated && check_token(rec) <= 0)
        goto finish;
    for (;;) {
        rpc_trace_line(RPC_TRACE_ROUTINES, "attempt read(%s,%s):\n", pn, rec->name);
        if (!rec->input || rec->closing)
            break;
        if (rec->in_need == 0) {
            // The header: kept until all ten bytes have come.
            if (in_buf_reserve(rec, 11) != 0)
                break;
            int n = read_some(rec, rec->in_have, 10 - rec->in_have, __LINE__);
            if (n == -1) {
                rpc_channel_drop(rec);
                break;
            }
            if (n == -2) {
                rpc_channel_drop(rec);
                break;
            }
            rec->in_have += n;
            if (rec->in_have < 10)
                break;
            if (!header_valid(rec->in_buf)) {
                char header[11];
                memcpy(header, rec->in_buf, 10);
                header[10] = 0;
                ++*rpc_error_count_word;
                fprintf(stderr, "tvr_DoIt: incorrect read of header! lenbuf=%s\n", header);
                rpc_queue_abort(rec);
                rec->waiting = 0;
                rec->abort = 1;
                // The stream cannot be followed further.
                if (rec->handler_set)
                    Tcl_DeleteChannelHandler(rec->input, tvr_DoIt, rec);
                rec->handler_set = 0;
                rec->in_have = 0;
                break;
            }
            int body = 0;
            for (int i = 2; i < 10; i++)
                body = body * 10 + (rec->in_buf[i] - '0');
            rec->in_need = 10 + body;
        }
        // The body, taken in pieces as they come; the buffer grows with
        // what has arrived, not with what the header claims.
        while (rec->in_have < rec->in_need) {
            int want = rec->in_need - rec->in_have;
            if (want > 65536)
                want = 65536;
            if (in_buf_reserve(rec, rec->in_have + want + 1) != 0)
                break;
            int n = read_some(rec, rec->in_have, want, __LINE__);
            if (n <= 0) {
                if (n < 0)
                    rpc_channel_drop(rec);
                goto finish;
            }
            rec->in_have += n;
        }
        if (rec->in_have < rec->in_need)
            break;
        rec->in_buf[rec->in_need] = 0;
        {
            int length = rec->in_need;
            rec->in_have = rec->in_need = 0;
            // The buffer may be reused by a nested receive while the
            // message runs: hand the message a copy when that can happen.
            char *text = rec->in_buf;
            int size = rec->in_size;
            rec->in_buf = nullptr;
            rec->in_size = 0;
            handle_message(rec, text, length);
            if (!rec->in_buf) {
                rec->in_buf = text;
                rec->in_size = size;
            } else {
                free(text);
            }
        }
        Tcl_ResetResult(interp);
        if (rec->closing) {
            rec->waiting = 0;
            break;
        }
    }
finish:
    Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    Tcl_Release(rec);
}

// ---- Calls ----

static void poll_timer_proc(ClientData data)
{
    rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(data);
    rec->poll_timer = nullptr;
    rpc_trace_line(RPC_TRACE_ROUTINES, "Timeout Expired (%s,%s)\n", rpc_process_name_text(), rec->name);
    if (!rec->input || rec->closing)
        return;
    if (rec->last_read_empty)
        rec->poll_timer = Tcl_CreateTimerHandler(50, poll_timer_proc, rec);
    else
        tvr_DoIt(rec, TCL_READABLE);
}

int tvr_RPC(Tcl_Interp *interp, const char *channel, const char *command, int event_flags)
{
    RPC_TRACE("tvr_RPC");
    int mode = 0;
    Tcl_Channel chan = Tcl_GetChannel(interp, channel, &mode);
    if (!chan)
        return TCL_ERROR;
    const char *pn = rpc_process_name_text();
    if (!(mode & TCL_READABLE)) {
        fprintf(stderr, "RPC(%s): channel %s wasn't opened for reading\n", pn, channel);
        return TCL_ERROR;
    }
    rpc_channel_rec *rec = rpc_record_of(channel);
    if (!rec || !rec->input) {
        Tcl_AppendResult(interp, "Invalid channel: ", channel, nullptr);
        return TCL_ERROR;
    }
    Tcl_Preserve(rec);
    if (rec->waiting) {
        Tcl_SetResult(interp, const_cast<char *>("This socket busy!"), TCL_STATIC);
        Tcl_Release(rec);
        return TCL_ERROR;
    }
    if (rpc_in_call && rpc_debug_flags)
        fprintf(stderr, "RPC(%s) already active!\n", pn);
    int outer_call = rpc_in_call;
    rpc_in_call = 1;
    rec->waiting = 1;
    int wrote = rpc_send(rec, 'e', 0, command, __LINE__);
    if (wrote < 0) {
        fprintf(stderr, "RPC(%s): stat=%d, errno=%d %s\n", pn, wrote, Tcl_GetErrno(),
                Tcl_ErrnoMsg(Tcl_GetErrno()));
        rec->waiting = 0;
        rpc_in_call = outer_call;
        Tcl_Release(rec);
        return TCL_ERROR;
    }
    Tcl_Flush(rec->output);
    rec->poll_timer = Tcl_CreateTimerHandler(50, poll_timer_proc, rec);
    while (rec->waiting && !rec->closing)
        Tcl_DoOneEvent(event_flags);
    if (rec->poll_timer) {
        Tcl_DeleteTimerHandler(rec->poll_timer);
        rec->poll_timer = nullptr;
    }
    int status;
    rpc_reply_rec *reply = rec->abort ? nullptr : rpc_pop_reply(rec);
    if (rec->abort) {
        Tcl_SetResult(interp, const_cast<char *>("RPC Closed"), TCL_STATIC);
        status = TCL_ERROR;
    } else if (reply) {
        status = reply->status;
        Tcl_SetResult(interp, Tcl_DStringValue(&reply->result), TCL_VOLATILE);
        if (status != TCL_OK && Tcl_DStringLength(&reply->error_info))
            Tcl_AddErrorInfo(interp, Tcl_DStringValue(&reply->error_info));
    } else {
        Tcl_SetResult(interp, const_cast<char *>("RPC Closed"), TCL_STATIC);
        status = TCL_ERROR;
    }
    rec->waiting = 0;
    rpc_in_call = outer_call;
    Tcl_Release(rec);
    return status;
}

int tvr_RDO(Tcl_Interp *interp, const char *channel, const char *command, const char *callback,
            const char *error_script)
{
    RPC_TRACE("tvr_RDO");
    if (!Tcl_GetChannel(interp, channel, nullptr))
        return 1;
    rpc_channel_rec *rec = rpc_record_of(channel);
    if (!rec || !rec->input) {
        Tcl_AppendResult(interp, "tvr_RDO: Bad channel ", channel, nullptr);
        return 1;
    }
    Tcl_Preserve(rec);
    if (callback && !*callback)
        callback = nullptr;
    if (error_script && !*error_script)
        error_script = nullptr;
    Tcl_DString script;
    Tcl_DStringInit(&script);
    // The scripts the peer runs, with the texts substituted as they are.
    auto put = [&script](const char *text) { Tcl_DStringAppend(&script, text, -1); };
    if (callback && error_script) {
        put("if {[catch {"), put(command), put("} tvr_rv]} {    tvr_RDO $rpcFile tvr_RDOError $errorInfo {");
        put(command), put("};     tvr_RDO $rpcFile "), put(error_script), put(" $tvr_rv} else {    tvr_RDO $rpcFile ");
        put(callback), put(" $tvr_rv}");
    } else if (error_script) {
        put("if {[catch {"), put(command), put("} tvr_rv]} {    tvr_RDO $rpcFile tvr_RDOError $errorInfo {");
        put(command), put("};     tvr_RDO $rpcFile "), put(error_script), put(" $tvr_rv}");
    } else if (callback) {
        put("set tvr_rv ["), put(command), put("]; tvr_RDO $rpcFile "), put(callback), put(" $tvr_rv");
    } else {
        put(command), put("\n");
    }
    int wrote = rpc_send(rec, 'a', 0, Tcl_DStringValue(&script), __LINE__);
    Tcl_DStringFree(&script);
    int status = 0;
    if (wrote < 0) {
        fprintf(stderr, "RDO(%s): stat=%d, errno=%d %s\n", rpc_process_name_text(), wrote, Tcl_GetErrno(),
                Tcl_ErrnoMsg(Tcl_GetErrno()));
        status = 1;
    } else {
        Tcl_Flush(rec->output);
    }
    Tcl_Release(rec);
    return status;
}

int tvr_RPCCallAbort(Tcl_Interp *interp, const char *channel, const char *error_text, int status)
{
    RPC_TRACE("tvr_RPCCallAbort");
    rpc_channel_rec *rec = rpc_record_of(channel);
    if (!rec || !rec->output) {
        Tcl_AppendResult(interp, "Invalid channel: ", channel, nullptr);
        return 1;
    }
    rpc_send(rec, 'x', status, error_text, __LINE__);
    rpc_send(rec, 'r', 0, "", __LINE__);
    Tcl_Flush(rec->output);
    rec->answered = 1;
    return 0;
}

int tvr_RPCClose(Tcl_Interp *interp, const char *channel)
{
    RPC_TRACE("tvr_RPCClose");
    if (!channel || !rpc_table_made) {
        Tcl_SetResult(interp, const_cast<char *>("Bad channelName to tvr_RPCClose"), TCL_STATIC);
        return 1;
    }
    rpc_channel_rec *rec = rpc_record_of(channel);
    if (!rec) {
        Tcl_AppendResult(interp, "tvr_RPCClose: Bad channel ", channel, nullptr);
        return 1;
    }
    rpc_channel_close(rec);
    return 0;
}

int tvr_RPCBlocked(Tcl_Interp *interp, const char *channel)
{
    RPC_TRACE("tvr_RPCBlocked");
    if (!channel || !rpc_table_made) {
        Tcl_SetResult(interp, const_cast<char *>("Bad parameters to tvr_RPCBlocked"), TCL_STATIC);
        return 0;
    }
    rpc_channel_rec *rec = rpc_record_of(channel);
    if (!rec) {
        Tcl_AppendResult(interp, "tvr_RPCBlocked: Bad channel ", channel, nullptr);
        return 0;
    }
    return rec->waiting;
}

int tvr_RPCRecvIt(Tcl_Interp *interp, const char *channel)
{
    RPC_TRACE("tvr_RPCRecvIt");
    if (!channel || !rpc_table_made) {
        Tcl_SetResult(interp, const_cast<char *>("Bad parameters to tvr_RPCRecvIt"), TCL_STATIC);
        return -1;
    }
    rpc_channel_rec *rec = rpc_record_of(channel);
    if (!rec || !rec->input) {
        Tcl_AppendResult(interp, "tvr_RPCRecvIt: Bad channel ", channel, nullptr);
        return -1;
    }
    if (rec->last_read_empty && Tcl_InputBuffered(rec->input) == 0)
        return 0;
    tvr_DoIt(rec, TCL_READABLE);
    return 1;
}

// ---- Making links ----

// The connection has shown the token: from now on it is the server's. It
// gets its name in the table and the server's close procedure, counts as
// one of the server's connections, and the connect procedure runs for it.
void rpc_connection_accepted(rpc_channel_rec *rec)
{
    rpc_channel_rec *server = rec->server;
    unproven_forget(rec);
    rec->authenticated = 1;
    server->accepted++;
    free(rec->close_proc);
    rec->close_proc = copy_or_null(server->close_proc);
    rpc_store_record(rec);
    // The server record refers to its newest connection.
    server->input = server->output = rec->input;
    if (server->connect_proc) {
        Tcl_Obj *script = Tcl_NewStringObj(server->connect_proc, -1);
        Tcl_IncrRefCount(script);
        Tcl_ListObjAppendElement(nullptr, script, Tcl_NewStringObj(rec->name, -1));
        Tcl_EvalObjEx(rec->interp, script, TCL_EVAL_GLOBAL);
        Tcl_DecrRefCount(script);
    }
}

// A connection that has not shown the token in time is closed.
static void token_wait_over(ClientData data)
{
    rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(data);
    rec->token_timer = nullptr;
    fprintf(stderr, "RPC(%s): connection %s closed: no token within %d ms\n", rpc_process_name_text(), rec->name,
            rpc_token_wait_ms);
    rpc_channel_drop(rec);
}

void tvr_MakeConnection(ClientData data, Tcl_Channel channel, char *peer, int)
{
    rpc_channel_rec *server = static_cast<rpc_channel_rec *>(data);
    RPC_TRACE("tvr_MakeConnection");
    Tcl_Interp *interp = server->interp;
    if (server->accepted >= RPC_MAX_CONNECTIONS) {
        fprintf(stderr, "RPC(%s): connection from %s refused: the link is complete\n", rpc_process_name_text(),
                peer ? peer : "?");
        Tcl_Close(nullptr, channel);
        return;
    }
    if (Tcl_SetChannelOption(interp, channel, "-blocking", "0") != TCL_OK)
        fprintf(stderr, "RPC(%s): set channel error: %s\n", rpc_process_name_text(), Tcl_GetStringResult(interp));
    Tcl_SetChannelOption(nullptr, channel, "-translation", "binary");
    Tcl_RegisterChannel(interp, channel);
    const char *name = Tcl_GetChannelName(channel);
    rpc_channel_rec *rec = rpc_record_new(interp, name);
    rec->input = rec->output = channel;
    rec->server = server;
    Tcl_Preserve(server);
    rpc_watch_channel(rec);
    if (server->shm_accepted) {
        // The Shm server checked the token in the accept line.
        rpc_connection_accepted(rec);
        return;
    }
    // Until it shows the token the connection is nobody's: it has no
    // close procedure and no name in the table, and it waits a bounded
    // time among a bounded number of its kind. The oldest one makes room.
    if (server->unproven_count == RPC_MAX_UNPROVEN) {
        rpc_channel_rec *oldest = server->unproven[0];
        fprintf(stderr, "RPC(%s): connection %s closed: too many connections without a token\n",
                rpc_process_name_text(), oldest->name);
        rpc_channel_drop(oldest);
    }
    server->unproven[server->unproven_count++] = rec;
    rec->token_timer = Tcl_CreateTimerHandler(rpc_token_wait_ms, token_wait_over, rec);
}

void rpc_drop_links(Tcl_Interp *interp)
{
    if (!rpc_table_made)
        return;
    // Collected first: dropping changes the table.
    int count = 0, room = 8;
    rpc_channel_rec **links = static_cast<rpc_channel_rec **>(malloc(room * sizeof *links));
    Tcl_HashSearch search;
    for (Tcl_HashEntry *e = Tcl_FirstHashEntry(&rpc_channel_table, &search); e && links;
         e = Tcl_NextHashEntry(&search)) {
        rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(Tcl_GetHashValue(e));
        if (rec->interp != interp || !rec->server || !rec->input)
            continue;
        if (count == room) {
            rpc_channel_rec **grown = static_cast<rpc_channel_rec **>(realloc(links, 2 * room * sizeof *links));
            if (!grown)
                break;
            links = grown;
            room *= 2;
        }
        Tcl_Preserve(rec);
        links[count++] = rec;
    }
    for (int i = 0; i < count; i++) {
        rpc_channel_rec *rec = links[i];
        free(rec->close_proc);
        rec->close_proc = nullptr;
        if (!rec->freed)
            rpc_channel_drop(rec);
        Tcl_Release(rec);
    }
    free(links);
}

int rpc_server_begin(rpc_channel_rec *rec)
{
    return rpc_make_token(rec->token);
}

// The TCP server: listens on the loopback address only.
Tcl_Channel rpc_open_tcp_server(Tcl_Interp *interp, int port, rpc_channel_rec *rec)
{
    return Tcl_OpenTcpServer(interp, port, "127.0.0.1", tvr_MakeConnection, rec);
}

void rpc_table_forget(rpc_channel_rec *rec)
{
    table_remove(rec);
}

int rpc_set_process_name(const char *name)
{
    free(rpc_process_name);
    rpc_process_name = strdup(name ? name : "NoName");
    return 0;
}
