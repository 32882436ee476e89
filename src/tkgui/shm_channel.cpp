#include "tkgui/shm_channel.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/shm_area.h"
#include "tkgui/link_token.h"

void (*shm_exit_routine)(int code) = Tcl_Exit;
static int peer_end_unexpected(void) { return 0; }
int (*shm_peer_end_expected)(void) = peer_end_unexpected;

namespace {

enum {
    SHM_READY_READ   = 1,
    SHM_READY_WRITE  = 2,
    SHM_NOTIFY_FAIL  = 8,
    SHM_WATCH_PEER   = 16,
    SHM_PEER_ENDED   = 32,
};

struct shm_server_rec;

// The longest accept line taken: "client<pid>-<n> <token>" fits well.
enum { SHM_ACCEPT_LINE_MAX = 128 };

struct shm_channel_rec {
    char            *name;            // "Shm%ld" of the mapping's descriptor
    plat_shm_t       map;
    Tcl_Channel      chan;
    unsigned         own_notifier;    // this side's wake token
    shm_half        *read_half;
    uint32_t         read_cursor;     // offset of the next unread byte
    shm_half        *write_half;
    int              blocking;        // recorded, not used
    int              state;
    int              allowed;         // access bits and exception
    int              watch;
    int              creator;
    int              peer_exit_code;  // 0 none; -1 for a peer that ended with 0
    Tcl_Interp      *interp;
    shm_channel_rec *next;            // shm_watch_list
    // Beyond the shared words:
    char            *map_name;        // the mapping's name while it is linked
    int              wake_fd;
    unsigned         peer_pid;        // known from start-up or the accept
    unsigned         serial;          // names the record in queued events
    int              event_queued;
    shm_server_rec  *server;
    shm_channel_rec *all_next;        // every open record
};

struct shm_server_rec {
    Tcl_Channel      chan;
    char            *name;
    shm_accept_proc *accept;
    Tcl_Interp      *interp;
    ClientData       data;
    shm_server_rec  *next;
    char            *token;
    int              accepted;
};

shm_channel_rec *shm_watch_list = nullptr;
shm_channel_rec *shm_all_list = nullptr;
shm_server_rec  *shm_server_list = nullptr;
int              shm_source_made = 0;
char            *shm_prefix = nullptr;
unsigned         shm_next_serial = 0;
Tcl_ThreadId     shm_main_thread;

char *text_copy(const char *text)
{
    char *p = static_cast<char *>(ckalloc(strlen(text) + 1));
    return strcpy(p, text);
}

const char *prefix_text()
{
    return shm_prefix ? shm_prefix : "";
}

uint32_t count_load(shm_half *h)
{
    return __atomic_load_n(&h->count, __ATOMIC_ACQUIRE);
}

void count_store(shm_half *h, uint32_t v)
{
    __atomic_store_n(&h->count, v, __ATOMIC_RELEASE);
}

uint32_t word_load(uint32_t *w)
{
    return __atomic_load_n(w, __ATOMIC_ACQUIRE);
}

void word_store(uint32_t *w, uint32_t v)
{
    __atomic_store_n(w, v, __ATOMIC_RELEASE);
}

shm_channel_rec *record_by_serial(shm_channel_rec *list, unsigned serial, int on_watch_list)
{
    for (shm_channel_rec *r = list; r; r = on_watch_list ? r->next : r->all_next)
        if (r->serial == serial)
            return r;
    return nullptr;
}

// Wakes the reader of the write half.
void notify_peer(shm_channel_rec *rec)
{
    unsigned pid = word_load(&rec->write_half->reader_process);
    unsigned token = word_load(&rec->write_half->reader_notifier);
    if (pid && token) {
        int error = plat_wake_send(pid, token);
        if (error && error != ECONNREFUSED && error != ENOENT) {
            fprintf(stderr, "Notify Error: %d-%s 0x%lx %d\n", rec->creator, rec->name, (unsigned long)token, error);
            rec->state |= SHM_NOTIFY_FAIL;
        }
    }
    Tcl_Time zero = {0, 0};
    Tcl_SetMaxBlockTime(&zero);
}

// ---- Peer watch ----

struct shm_exit_event {
    Tcl_Event header;
    unsigned  serial;
    int       code;
    int       error;
};

// On the main thread: the peer has ended, so this process ends too.
int ExitEvent(Tcl_Event *ev, int)
{
    shm_exit_event *e = reinterpret_cast<shm_exit_event *>(ev);
    shm_channel_rec *rec = record_by_serial(shm_all_list, e->serial, 0);
    // A channel closed before its peer ended leaves nothing to do.
    if (!rec)
        return 1;
    if (e->error)
        fprintf(stderr, "ExitEvent: lastError=%d\n", e->error);
    rec->peer_exit_code = e->code ? e->code : -1;
    if (rec->interp)
        Tcl_UnregisterChannel(rec->interp, rec->chan);
    if (shm_peer_end_expected())
        return 1;
    fprintf(stderr, "Trouble with peer processes (%d), exiting.\n", e->code);
    fflush(stderr);
    shm_exit_routine(e->code);
    return 1;
}

// On the watch thread: reaches the main thread through its event queue.
void peer_ended(void *data, int code, int error)
{
    shm_exit_event *ev = reinterpret_cast<shm_exit_event *>(ckalloc(sizeof(shm_exit_event)));
    ev->header.proc = ExitEvent;
    ev->header.nextPtr = nullptr;
    ev->serial = static_cast<unsigned>(reinterpret_cast<uintptr_t>(data));
    ev->code = code;
    ev->error = error;
    Tcl_ThreadQueueEvent(shm_main_thread, &ev->header, TCL_QUEUE_TAIL);
    Tcl_ThreadAlert(shm_main_thread);
}

// Tells the peer this side's process (the reader of the read half).
void Tcl_OpenShmChannel(shm_channel_rec *rec)
{
    if (word_load(&rec->read_half->reader_process) == 0)
        word_store(&rec->read_half->reader_process, (uint32_t)getpid());
}

void shm_start_peer_watch(shm_channel_rec *rec)
{
    unsigned told = word_load(&rec->write_half->reader_process);
    if (told) {
        // A peer known from start-up is watched as known; the word only
        // says that the peer has come.
        unsigned pid = rec->peer_pid ? rec->peer_pid : told;
        int error = plat_peer_watch_start(pid, peer_ended, reinterpret_cast<void *>((uintptr_t)rec->serial));
        if (error)
            fprintf(stderr, "start_front_end: CreateThread error: %d\n", error);
        else
            rec->state |= SHM_WATCH_PEER;
    }
    Tcl_OpenShmChannel(rec);
}

// ---- The channel driver ----

int shm_block_mode_proc(ClientData data, int mode)
{
    static_cast<shm_channel_rec *>(data)->blocking = mode == TCL_MODE_BLOCKING;
    return 0;
}

void wake_drain(ClientData data, int)
{
    plat_wake_drain(static_cast<shm_channel_rec *>(data)->wake_fd);
}

void list_remove(shm_channel_rec **head, shm_channel_rec *rec, int watch_list)
{
    for (shm_channel_rec **p = head; *p; p = watch_list ? &(*p)->next : &(*p)->all_next)
        if (*p == rec) {
            *p = watch_list ? rec->next : rec->all_next;
            return;
        }
}

void server_rec_free(char *data)
{
    shm_server_rec *s = reinterpret_cast<shm_server_rec *>(data);
    ckfree(s->name);
    ckfree(s->token);
    ckfree(data);
}

// The server's channel is closing: its record leaves the list and is
// freed once the accept routine no longer holds it.
void server_free(shm_server_rec *s)
{
    for (shm_server_rec **p = &shm_server_list; *p; p = &(*p)->next)
        if (*p == s) {
            *p = s->next;
            break;
        }
    s->chan = nullptr;
    Tcl_EventuallyFree(s, server_rec_free);
}

int shm_close_proc(ClientData data, Tcl_Interp *)
{
    shm_channel_rec *rec = static_cast<shm_channel_rec *>(data);
    if (rec->server)
        server_free(rec->server);
    list_remove(&shm_watch_list, rec, 1);
    list_remove(&shm_all_list, rec, 0);
    if (rec->map_name && rec->creator)
        plat_shm_unlink(rec->map_name);
    if (rec->wake_fd >= 0) {
        Tcl_DeleteFileHandler(rec->wake_fd);
        plat_wake_close(rec->wake_fd);
    }
    plat_shm_close(&rec->map);
    ckfree(rec->map_name);
    ckfree(rec->name);
    ckfree(reinterpret_cast<char *>(rec));
    return 0;
}

int shm_input_proc(ClientData data, char *buf, int n, int *error)
{
    shm_channel_rec *rec = static_cast<shm_channel_rec *>(data);
    if (!(rec->state & SHM_WATCH_PEER))
        shm_start_peer_watch(rec);
    uint32_t count = count_load(rec->read_half);
    int result;
    if (count == 0 || (int32_t)count < 0) {
        if (rec->peer_exit_code) {
            rec->peer_exit_code = 0;
            rec->state &= ~SHM_PEER_ENDED;
            result = 0;
        } else {
            *error = EAGAIN;
            result = -1;
        }
    } else if (count > SHM_DATA_BYTES - rec->read_cursor) {
        // The peer's count runs past the half: the link is broken.
        fprintf(stderr, "SHM(%s): channel %s broken: count %u\n", prefix_text(), rec->name, (unsigned)count);
        *error = EIO;
        result = -1;
    } else {
        uint32_t k = (uint32_t)n < count ? (uint32_t)n : count;
        memcpy(buf, rec->read_half->data + rec->read_cursor, k);
        if (k < count) {
            rec->read_cursor += k;
            count_store(rec->read_half, count - k);
        } else {
            rec->read_cursor = 0;
            count_store(rec->read_half, 0);
        }
        result = (int)k;
    }
    rec->state &= ~SHM_READY_READ;
    notify_peer(rec);
    return result;
}

int shm_output_proc(ClientData data, const char *buf, int n, int *error)
{
    shm_channel_rec *rec = static_cast<shm_channel_rec *>(data);
    if (count_load(rec->write_half) != 0) {
        *error = EAGAIN;
        return -1;
    }
    uint32_t k = n < (int)SHM_DATA_BYTES ? (uint32_t)n : (uint32_t)SHM_DATA_BYTES;
    memcpy(rec->write_half->data, buf, k);
    count_store(rec->write_half, k);
    rec->state &= ~SHM_READY_WRITE;
    notify_peer(rec);
    return (int)k;
}

void shm_watch_proc(ClientData data, int mask);

int shm_get_handle_proc(ClientData data, int, ClientData *handle)
{
    *handle = reinterpret_cast<ClientData>((intptr_t) static_cast<shm_channel_rec *>(data)->map.fd);
    return TCL_OK;
}

Tcl_ChannelType shm_channel_type = {
    const_cast<char *>("Shm"),
    TCL_CHANNEL_VERSION_5,
    shm_close_proc,
    shm_input_proc,
    shm_output_proc,
    nullptr,   // seek
    nullptr,   // set option
    nullptr,   // get option
    shm_watch_proc,
    shm_get_handle_proc,
    nullptr,   // close2
    shm_block_mode_proc,
    nullptr,   // flush
    nullptr,   // handler
    nullptr,   // wide seek
    nullptr,   // thread action
    nullptr,   // truncate
};

// ---- The event source ----

struct shm_channel_event {
    Tcl_Event header;
    unsigned  serial;
};

void shm_setup_proc(ClientData, int flags)
{
    if (!(flags & TCL_FILE_EVENTS))
        return;
    Tcl_Time zero = {0, 0};
    for (shm_channel_rec *r = shm_watch_list; r; r = r->next) {
        // A peer that ends before this side has read anything must still
        // be seen: the watch starts as soon as the peer is known.
        if (!(r->state & SHM_WATCH_PEER))
            shm_start_peer_watch(r);
        if (r->watch & TCL_READABLE) {
            if (word_load(&r->read_half->reader_notifier) == 0)
                word_store(&r->read_half->reader_notifier, r->own_notifier);
            if (count_load(r->read_half) != 0)
                Tcl_SetMaxBlockTime(&zero);
        }
        if ((r->watch & TCL_WRITABLE) && count_load(r->write_half) == 0)
            Tcl_SetMaxBlockTime(&zero);
        if ((r->watch & TCL_EXCEPTION) && r->peer_exit_code)
            Tcl_SetMaxBlockTime(&zero);
    }
}

int shm_event_proc(Tcl_Event *ev, int flags)
{
    if (!(flags & TCL_FILE_EVENTS))
        return 0;
    shm_channel_rec *r = record_by_serial(shm_watch_list, reinterpret_cast<shm_channel_event *>(ev)->serial, 1);
    if (!r)
        return 1;
    r->event_queued = 0;
    int mask = 0;
    if (r->state & SHM_NOTIFY_FAIL) {
        mask = TCL_READABLE | TCL_EXCEPTION;
        r->state &= ~SHM_NOTIFY_FAIL;
    } else {
        if ((r->allowed & TCL_READABLE) && (r->state & SHM_READY_READ))
            mask |= TCL_READABLE;
        if ((r->allowed & TCL_WRITABLE) && (r->state & SHM_READY_WRITE))
            mask |= TCL_WRITABLE;
        if (r->state & SHM_PEER_ENDED)
            mask |= TCL_EXCEPTION;
    }
    mask &= r->watch;
    // A readiness nobody watches any more is forgotten: the check finds it
    // again while it is watched, and kept it would queue an event on every
    // pass, so that a loop serving the pending events never ends.
    if (!(mask & TCL_READABLE))
        r->state &= ~SHM_READY_READ;
    if (!(mask & TCL_WRITABLE))
        r->state &= ~SHM_READY_WRITE;
    if (mask)
        Tcl_NotifyChannel(r->chan, mask);
    return 1;
}

void shm_check_proc(ClientData, int flags)
{
    if (!(flags & TCL_FILE_EVENTS))
        return;
    for (shm_channel_rec *r = shm_watch_list; r; r = r->next) {
        if ((r->watch & TCL_READABLE) && count_load(r->read_half) != 0)
            r->state |= SHM_READY_READ;
        if ((r->watch & TCL_WRITABLE) && count_load(r->write_half) == 0)
            r->state |= SHM_READY_WRITE;
        if ((r->watch & TCL_EXCEPTION) && r->peer_exit_code)
            r->state |= SHM_PEER_ENDED;
        if (r->watch && (r->state & (SHM_READY_READ | SHM_READY_WRITE | SHM_PEER_ENDED | SHM_NOTIFY_FAIL)) &&
            !r->event_queued) {
            shm_channel_event *ev = reinterpret_cast<shm_channel_event *>(ckalloc(sizeof(shm_channel_event)));
            ev->header.proc = shm_event_proc;
            ev->header.nextPtr = nullptr;
            ev->serial = r->serial;
            r->event_queued = 1;
            Tcl_QueueEvent(&ev->header, TCL_QUEUE_TAIL);
        }
    }
}

void shm_exit_handler(ClientData)
{
    Tcl_DeleteEventSource(shm_setup_proc, shm_check_proc, nullptr);
    shm_source_made = 0;
}

// Names still linked at exit are removed, so no mapping outlives both.
void shm_unlink_at_exit()
{
    for (shm_channel_rec *r = shm_all_list; r; r = r->all_next)
        if (r->map_name && r->creator)
            plat_shm_unlink(r->map_name);
}

void shm_event_source_init()
{
    if (shm_source_made)
        return;
    shm_source_made = 1;
    shm_main_thread = Tcl_GetCurrentThread();
    Tcl_CreateEventSource(shm_setup_proc, shm_check_proc, nullptr);
    Tcl_CreateExitHandler(shm_exit_handler, nullptr);
    static int at_exit_set = 0;
    if (!at_exit_set) {
        at_exit_set = 1;
        atexit(shm_unlink_at_exit);
    }
}

void shm_watch_proc(ClientData data, int mask)
{
    shm_channel_rec *rec = static_cast<shm_channel_rec *>(data);
    shm_event_source_init();
    rec->watch = rec->allowed & mask;
    if (rec->watch) {
        shm_channel_rec *r = shm_watch_list;
        while (r && r != rec)
            r = r->next;
        if (!r) {
            rec->next = shm_watch_list;
            shm_watch_list = rec;
        }
        Tcl_Time zero = {0, 0};
        Tcl_SetMaxBlockTime(&zero);
    } else {
        list_remove(&shm_watch_list, rec, 1);
    }
}

shm_channel_rec *record_of_channel(Tcl_Channel chan)
{
    if (!chan || Tcl_GetChannelType(chan) != &shm_channel_type)
        return nullptr;
    return static_cast<shm_channel_rec *>(Tcl_GetChannelInstanceData(chan));
}

void set_error(Tcl_Interp *interp, const char *a, const char *name, const char *b, int error)
{
    if (!interp)
        return;
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, a, name, b, error ? Tcl_ErrnoMsg(error) : "", nullptr);
}

// ---- The Tcl command ----

int ShmCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 4) {
        Tcl_AppendResult(interp, "usage: ", Tcl_GetString(objv[0]), " ShmName mode access", nullptr);
        return TCL_ERROR;
    }
    Tcl_Channel chan =
        shm_channel_open(interp, Tcl_GetString(objv[1]), Tcl_GetString(objv[2]), Tcl_GetString(objv[3]));
    if (!chan)
        return TCL_ERROR;
    Tcl_RegisterChannel(interp, chan);
    Tcl_SetResult(interp, const_cast<char *>(Tcl_GetChannelName(chan)), TCL_VOLATILE);
    return TCL_OK;
}

void refuse_request()
{
    fprintf(stderr, "SHM(%s): refused client request\n", prefix_text());
}

// A transfer that holds no whole accept line is told to the server's
// interpreter as a failed read.
void read_error(shm_server_rec *s)
{
    if (s->interp)
        Tcl_AppendResult(s->interp, "Server Request read error!", nullptr);
}

// One accept line (length bytes, without its newline):
// "client<pid>-<n> <token>", only from the started peer, only with the
// server's token. The client's mapping is opened and handed to the accept
// routine.
void take_accept_line(shm_server_rec *s, const char *line, int length)
{
    char text[SHM_ACCEPT_LINE_MAX + 1];
    memcpy(text, line, length);
    text[length] = 0;
    char map[64];
    unsigned pid = 0, number = 0;
    char tail[2] = "";
    int ok = 0;
    shm_channel_rec *srec = record_of_channel(s->chan);
    const char *blank = (const char *)memchr(text, ' ', length);
    if (blank && blank - text < (int)sizeof map) {
        memcpy(map, text, blank - text);
        map[blank - text] = 0;
        char check[64];
        if (sscanf(map, "client%u-%u%1s", &pid, &number, tail) == 2) {
            snprintf(check, sizeof check, "client%u-%u", pid, number);
            const char *shown = blank + 1;
            int token_ok = rpc_token_equal(shown, (size_t)(text + length - shown), s->token);
            ok = strcmp(check, map) == 0 && srec && srec->peer_pid && pid == srec->peer_pid && token_ok &&
                 s->accepted < 2;
        }
    }
    if (!ok) {
        refuse_request();
        return;
    }
    Tcl_Channel chan = shm_channel_open(nullptr, map, "open", "duplex");
    if (!chan) {
        if (s->interp)
            Tcl_AppendResult(s->interp, "Trouble making client connect", nullptr);
        return;
    }
    shm_channel_rec *crec = record_of_channel(chan);
    // Both sides hold the client's mapping now.
    plat_shm_unlink(map);
    crec->peer_pid = srec->peer_pid;
    s->accepted++;
    if (s->accepted >= 2 && srec->map_name) {
        // The shell's two connections are made: no one else may come.
        plat_shm_unlink(srec->map_name);
        ckfree(srec->map_name);
        srec->map_name = nullptr;
    }
    s->accept(s->data, chan, map, 0);
}

// The server's readable handler. A client writes its accept line in one
// transfer, so the server takes the half's transfers whole, one at a
// time: each holds whole lines, and what follows the last newline (a
// stray writer's part of a line, or more than any accept line) is refused
// with its transfer. Nothing waits for the rest of a line, and nothing of
// one transfer can spoil the next client's line.
void shm_server_accept(ClientData data, int)
{
    shm_server_rec *s = static_cast<shm_server_rec *>(data);
    Tcl_Preserve(s);
    // A bounded number per call: a writer that never stops cannot keep
    // the event loop here (the rest makes the channel readable again).
    for (int round = 0; round < 64 && s->chan; round++) {
        shm_channel_rec *srec = record_of_channel(s->chan);
        if (!srec)
            break;
        if (!(srec->state & SHM_WATCH_PEER))
            shm_start_peer_watch(srec);
        uint32_t count = count_load(srec->read_half);
        if (count == 0)
            break;
        char text[SHM_DATA_BYTES];
        uint32_t offset = srec->read_cursor;
        int whole = count <= SHM_DATA_BYTES - offset;
        if (whole)
            memcpy(text, srec->read_half->data + offset, count);
        srec->read_cursor = 0;
        count_store(srec->read_half, 0);
        srec->state &= ~SHM_READY_READ;
        notify_peer(srec);
        if (!whole) {
            fprintf(stderr, "SHM(%s): channel %s broken: count %u\n", prefix_text(), srec->name, (unsigned)count);
            read_error(s);
            continue;
        }
        int at = 0;
        while (s->chan && at < (int)count) {
            char *end = static_cast<char *>(memchr(text + at, '\n', count - at));
            if (!end) {
                // No whole line: the rest of the transfer is refused.
                refuse_request();
                read_error(s);
                break;
            }
            int length = (int)(end - (text + at));
            if (length > SHM_ACCEPT_LINE_MAX)
                refuse_request();
            else
                take_accept_line(s, text + at, length);
            at += length + 1;
        }
    }
    Tcl_Release(s);
}

}  // namespace

Tcl_Channel shm_channel_open(Tcl_Interp *interp, const char *name, const char *mode, const char *access)
{
    int create;
    if (mode[0] == 'c')
        create = 1;
    else if (mode[0] == 'o')
        create = 0;
    else {
        Tcl_SetErrno(EINVAL);
        if (interp)
            Tcl_AppendResult(interp, "Unrecognized mode: ", mode, nullptr);
        return nullptr;
    }
    int bits;
    if (access[0] == 'd')
        bits = TCL_READABLE | TCL_WRITABLE;
    else if (access[0] == 'r')
        bits = TCL_READABLE;
    else if (access[0] == 'w')
        bits = TCL_WRITABLE;
    else {
        Tcl_SetErrno(EINVAL);
        if (interp)
            Tcl_AppendResult(interp, "Unrecognized mode: ", access, nullptr);
        return nullptr;
    }
    plat_shm_t map = {-1, nullptr, 0};
    int error = 0;
    if (create) {
        if (plat_shm_create(name, SHM_AREA_BYTES, &map, &error) != 0) {
            set_error(interp, "couldn't open Shm \"", name, "\": ", error);
            return nullptr;
        }
    } else if (plat_shm_open(name, SHM_AREA_BYTES, &map, &error) != 0) {
        set_error(interp, "couldn't open \"", name, "\": ", error);
        return nullptr;
    }
    int wake_fd = -1;
    unsigned token = 0;
    if (plat_wake_open(&wake_fd, &token, &error) != 0) {
        set_error(interp, "couldn't map \"", name, "\": ", error);
        if (create)
            plat_shm_unlink(name);
        plat_shm_close(&map);
        return nullptr;
    }
    shm_channel_rec *rec = reinterpret_cast<shm_channel_rec *>(ckalloc(sizeof(shm_channel_rec)));
    memset(rec, 0, sizeof *rec);
    char text[32];
    snprintf(text, sizeof text, "Shm%ld", (long)map.fd);
    rec->name = text_copy(text);
    rec->map = map;
    shm_area *area = static_cast<shm_area *>(map.addr);
    rec->creator = create;
    rec->read_half = create ? &area->b : &area->a;
    rec->write_half = create ? &area->a : &area->b;
    rec->allowed = bits | TCL_EXCEPTION;
    rec->interp = interp;
    rec->wake_fd = wake_fd;
    rec->own_notifier = token;
    rec->serial = ++shm_next_serial;
    if (create)
        rec->map_name = text_copy(name);
    // Each side names itself as the reader of its read half from the
    // start, so the peer can wake it before its first read.
    word_store(&rec->read_half->reader_process, (uint32_t)getpid());
    word_store(&rec->read_half->reader_notifier, token);
    rec->chan = Tcl_CreateChannel(&shm_channel_type, rec->name, rec, bits);
    if (!rec->chan) {
        if (interp)
            Tcl_AppendResult(interp, "Shm open failed", nullptr);
        shm_close_proc(rec, nullptr);
        return nullptr;
    }
    rec->all_next = shm_all_list;
    shm_all_list = rec;
    shm_event_source_init();
    Tcl_CreateFileHandler(wake_fd, TCL_READABLE, wake_drain, rec);
    return rec->chan;
}

int shm_init(Tcl_Interp *interp, const char *prefix)
{
    Tcl_CreateObjCommand(interp, "Shm", ShmCmd, nullptr, nullptr);
    shm_event_source_init();
    if (shm_prefix)
        ckfree(shm_prefix);
    shm_prefix = text_copy(prefix ? prefix : "");
    return 0;
}

// Whether one of this process's open channels made the area of this name.
static int shm_area_made_here(const char *name)
{
    for (shm_channel_rec *r = shm_all_list; r; r = r->all_next)
        if (r->map_name && strcmp(r->map_name, name) == 0)
            return 1;
    return 0;
}

Tcl_Channel shm_make_server(Tcl_Interp *interp, unsigned number, const char *prefix, shm_accept_proc *accept,
                            ClientData data, const char *token)
{
    char name[64];
    snprintf(name, sizeof name, "%s%u", prefix, number);
    // A server's name carries its process number, so an area of that name
    // that this process did not make was left by an ended process that had
    // the same number (one killed before it could remove it): no live peer
    // can be using it, and it is removed before the new one is made.
    if (number == (unsigned)getpid() && !shm_area_made_here(name))
        plat_shm_unlink(name);
    Tcl_Channel chan = shm_channel_open(interp, name, "create", "duplex");
    if (!chan) {
        if (interp) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "Trouble making server", nullptr);
        }
        return nullptr;
    }
    if (Tcl_SetChannelOption(interp, chan, "-blocking", "0") != TCL_OK)
        fprintf(stderr, "SHM(%s): set channel error: %s\n", prefix_text(), interp ? Tcl_GetStringResult(interp) : "");
    Tcl_SetChannelOption(nullptr, chan, "-translation", "binary");
    shm_server_rec *s = reinterpret_cast<shm_server_rec *>(ckalloc(sizeof(shm_server_rec)));
    memset(s, 0, sizeof *s);
    s->chan = chan;
    s->name = text_copy(name);
    s->accept = accept;
    s->interp = interp;
    s->data = data;
    s->token = text_copy(token ? token : "");
    s->next = shm_server_list;
    shm_server_list = s;
    record_of_channel(chan)->server = s;
    Tcl_CreateChannelHandler(chan, TCL_READABLE | TCL_EXCEPTION, shm_server_accept, s);
    return chan;
}

Tcl_Channel shm_make_client(Tcl_Interp *interp, unsigned number, const char *server_name, const char *token)
{
    char name[64];
    snprintf(name, sizeof name, "client%u-%u", (unsigned)getpid(), number);
    Tcl_Channel own = shm_channel_open(interp, name, "create", "duplex");
    if (!own) {
        if (interp) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "couldn't open client channel", nullptr);
        }
        return nullptr;
    }
    Tcl_Channel server = shm_channel_open(interp, server_name, "open", "duplex");
    if (!server) {
        if (interp) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "couldn't open server channel", nullptr);
        }
        Tcl_Close(nullptr, own);
        return nullptr;
    }
    // The accept line goes straight into the server's half, waiting a
    // bounded time for it to be empty.
    shm_channel_rec *srec = record_of_channel(server);
    char line[160];
    int n = snprintf(line, sizeof line, "%s %s\n", name, token ? token : "");
    int written = 0;
    for (int tries = 0; tries < 2000 && !written; tries++) {
        if (count_load(srec->write_half) == 0) {
            memcpy(srec->write_half->data, line, n);
            count_store(srec->write_half, n);
            notify_peer(srec);
            written = 1;
        } else {
            usleep(1000);
        }
    }
    Tcl_Close(nullptr, server);
    if (!written) {
        if (interp) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "count's write to server", nullptr);
        }
        Tcl_Close(nullptr, own);
        return nullptr;
    }
    return own;
}

void shm_open_peer_channel(Tcl_Interp *interp, const char *channel_name, unsigned peer_pid)
{
    Tcl_Channel chan = Tcl_GetChannel(interp, channel_name, nullptr);
    shm_channel_rec *rec = record_of_channel(chan);
    if (!rec)
        return;
    rec->peer_pid = peer_pid;
    Tcl_OpenShmChannel(rec);
}

int shm_channel_has_input(Tcl_Channel chan)
{
    shm_channel_rec *rec = record_of_channel(chan);
    return rec && count_load(rec->read_half) != 0;
}
