/*
 * Gives Tcl three standard channels whose traffic becomes script calls in the transcript
 * interpreter, with the plain descriptors as the fallback. One static record joins the channels to
 * the commands: registering creates it, and the channel procedures look it up as they run, so the
 * channels may be created first and change over once .trans exists. The prompt set through .trans
 * is what transcript_input hands to AskForStdin. Deleting .trans sends the channels back to the
 * descriptors, and the record is freed when .transinterp is gone as well.
 */
#include "tkgui/palwin/gui_transcript.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static transcript_rec *transcript = nullptr;

// The interpreter in which .trans exists, or null.
static Tcl_Interp *transcript_interp()
{
    // The command is tested and not just the record, since the record outlives .trans while
    // .transinterp still holds it, and its prompt is null by then.
    Tcl_CmdInfo info;
    if (!transcript || !Tcl_GetCommandInfo(transcript->interp, ".trans", &info))
        return nullptr;
    return transcript->interp;
}

// Repeats after short writes and interrupted calls, so the result is either the full count or -1
// with an error code. A write that moves nothing and sets no errno is reported as EIO, which keeps
// the loop from spinning.
static int write_descriptor(int fd, const char *buf, int count, int *error_code)
{
    int done = 0;
    while (done < count) {
        ssize_t n = write(fd, buf + done, (size_t)(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error_code = errno ? errno : EIO;
            return -1;
        }
        done += (int)n;
    }
    return count;
}

static int transcript_output(ClientData data, const char *buf, int count, int *error_code)
{
    *error_code = 0;
    Tcl_SetErrno(0);
    int code = (int)(intptr_t)data;
    // A tvr_message that prints to standard output itself must not come
    // back here: the nested write goes to the descriptor.
    static int depth = 0;
    Tcl_Interp *interp = depth ? nullptr : transcript_interp();
    if (interp) {
        depth++;
        // Built as a list so that text with spaces, brackets or dollars reaches the procedure as
        // one argument and is not evaluated.
        Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(list);
        Tcl_ListObjAppendElement(nullptr, list,
                                 Tcl_NewStringObj(code == TCL_STDERR ? "tvr_error_message" : "tvr_message", -1));
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(buf, count));
        // Output can be written in the middle of another command; saving the state keeps that
        // command's result and error information from being replaced by the message procedure's.
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        int status = Tcl_EvalObjEx(interp, list, 0);
        Tcl_RestoreInterpState(interp, saved);
        Tcl_DecrRefCount(list);
        depth--;
        if (status == TCL_OK)
            return count;
    }
    return write_descriptor(code == TCL_STDERR ? 2 : 1, buf, count, error_code);
}

// The part of an answer that did not fit the channel's buffer; the next
// reads take it before anything is asked again.
static std::string answer_rest;

// Hands out at most size bytes and keeps the remainder. The answer "run 100" with its newline is 8
// bytes: a 5-byte read gets "run 1", the next one "00" and the newline.
static int take_answer_rest(char *buf, int size)
{
    int n = (int)answer_rest.size() < size ? (int)answer_rest.size() : size;
    memcpy(buf, answer_rest.data(), (size_t)n);
    answer_rest.erase(0, (size_t)n);
    return n;
}

static int transcript_input(ClientData, char *buf, int size, int *error_code)
{
    *error_code = 0;
    if (!answer_rest.empty())
        return take_answer_rest(buf, size);
    Tcl_Interp *interp = transcript_interp();
    if (!interp) {
        for (;;) {
            // An interrupted read is repeated; a count of 0 is passed on, which Tcl takes as the
            // end of input.
            ssize_t n = read(0, buf, (size_t)size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *error_code = errno;
                return -1;
            }
            return (int)n;
        }
    }
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("AskForStdin", -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(transcript->prompt, -1));
    int status = Tcl_EvalObjEx(interp, list, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(list);
    int result = -1;
    if (status != TCL_OK) {
        *error_code = EIO;
    } else {
        int length = 0;
        const char *answer = Tcl_GetStringFromObj(Tcl_GetObjResult(interp), &length);
        // The answer belongs to the interpreter's result, so it is copied before the saved state
        // is put back.
        answer_rest.assign(answer, (size_t)length);
        // The newline completes the line for the reader. It also makes an empty answer one byte
        // long, where zero bytes would mean end of input.
        answer_rest += '\n';
        result = take_answer_rest(buf, size);
    }
    Tcl_RestoreInterpState(interp, saved);
    return result;
}

static int transcript_close(ClientData, Tcl_Interp *)
{
    // There is nothing to release: the instance data is a plain number, and the descriptors stay
    // open for the fallback.
    return 0;
}

// No events are registered with the notifier, so this driver never reports the channel as readable
// or writable.
static void transcript_watch(ClientData, int) {}

static int transcript_handle(ClientData, int, ClientData *)
{
    // No system handle is offered, as a channel may be served by a script procedure instead of a
    // descriptor.
    return TCL_ERROR;
}

static Tcl_ChannelType transcript_channel_type = {
    "transcript", TCL_CHANNEL_VERSION_2, transcript_close, transcript_input, transcript_output,
    nullptr, nullptr, nullptr, transcript_watch, transcript_handle,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// The instance data is the standard channel's code cast to a pointer, from which transcript_output
// chooses between the error and the ordinary procedure. Output is unbuffered, so the two output
// channels keep their relative order.
void gui_create_transcript_channels()
{
    static const struct {
        const char *name;
        int         code;
        int         mask;
        const char *buffering;
    } channels[] = {
        {"transcript0", TCL_STDIN, TCL_READABLE, "line"},
        {"transcript1", TCL_STDOUT, TCL_WRITABLE, "none"},
        {"transcript2", TCL_STDERR, TCL_WRITABLE, "none"},
    };
    for (const auto &c : channels) {
        Tcl_Channel chan = Tcl_CreateChannel(&transcript_channel_type, c.name, (ClientData)(intptr_t)c.code, c.mask);
        Tcl_SetChannelOption(nullptr, chan, "-translation", "lf");
        Tcl_SetChannelOption(nullptr, chan, "-buffering", c.buffering);
        Tcl_SetStdChannel(chan, c.code);
    }
}

// Options may be shortened to one letter, since their first letters differ. The separate letter
// test keeps an empty option from matching, as comparing zero characters succeeds.
static int trans_command(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    transcript_rec *rec = (transcript_rec *)data;
    const char *name = Tcl_GetString(objv[0]);
    if (objc < 2) {
        Tcl_AppendResult(interp, "wrong # args: should be \"", name, " option ?arg arg ...?\"", nullptr);
        return TCL_ERROR;
    }
    const char *option = Tcl_GetString(objv[1]);
    size_t length = strlen(option);
    if (option[0] == 't' && !strncmp(option, "title", length)) {
        Tcl_Obj *script = Tcl_NewStringObj("wm title .", -1);
        Tcl_IncrRefCount(script);
        if (objc > 2) {
            Tcl_AppendToObj(script, " ", 1);
            // Wrapping the title in a one-element list quotes it, so spaces and brackets stay part
            // of one word. The append copies the text, after which the temporary list can go.
            Tcl_Obj *element = Tcl_NewListObj(1, &objv[2]);
            Tcl_AppendObjToObj(script, element);
            Tcl_DecrRefCount(element);
        }
        Tcl_EvalObjEx(rec->interp, script, TCL_EVAL_GLOBAL);
        Tcl_DecrRefCount(script);
        return TCL_OK;
    }
    if (option[0] == 'h' && !strncmp(option, "hide", length)) {
        Tcl_Eval(rec->interp, "wm withdraw .");
        return TCL_OK;
    }
    if (option[0] == 's' && !strncmp(option, "show", length)) {
        Tcl_Eval(rec->interp, "wm deiconify .");
        return TCL_OK;
    }
    if (option[0] == 'e' && !strncmp(option, "eval", length)) {
        if (objc != 3) {
            Tcl_AppendResult(interp, "wrong # args: should be \"", name, " eval command\"", nullptr);
            return TCL_ERROR;
        }
        Tcl_EvalObjEx(rec->interp, objv[2], 0);
        return TCL_OK;
    }
    if (option[0] == 'p' && !strncmp(option, "prompt", length)) {
        if (objc > 2) {
            const char *text = Tcl_GetString(objv[2]);
            Tcl_Free(rec->prompt);
            rec->prompt = Tcl_Alloc((unsigned)strlen(text) + 1);
            strcpy(rec->prompt, text);
        } else {
            // An empty prompt is shown as a pair of braces, so the reply is not blank.
            Tcl_SetObjResult(interp, Tcl_NewStringObj(*rec->prompt ? rec->prompt : "{}", -1));
        }
        return TCL_OK;
    }
    Tcl_AppendResult(interp, "bad option \"", option, "\": should be hide, show, prompt or title", nullptr);
    return TCL_ERROR;
}

// Runs a script in eval_interp and hands its result to the calling interpreter. "eval" passes the
// script's status on, while "record" also enters it in the history and returns TCL_OK.
static int transinterp_command(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    transcript_rec *rec = (transcript_rec *)data;
    const char *name = Tcl_GetString(objv[0]);
    if (objc < 2) {
        Tcl_AppendResult(interp, "wrong # args: should be \"", name, " option ?arg arg ...?\"", nullptr);
        return TCL_ERROR;
    }
    const char *option = Tcl_GetString(objv[1]);
    Tcl_Obj *script = objc > 2 ? objv[2] : Tcl_NewObj();
    Tcl_IncrRefCount(script);
    int code;
    if (!strcmp(option, "eval")) {
        code = Tcl_EvalObjEx(rec->eval_interp, script, TCL_EVAL_GLOBAL);
    } else if (!strcmp(option, "record")) {
        Tcl_RecordAndEvalObj(rec->eval_interp, script, TCL_EVAL_GLOBAL);
        code = TCL_OK;
    } else {
        Tcl_DecrRefCount(script);
        Tcl_AppendResult(interp, "bad option \"", option, "\": should be eval or record", nullptr);
        return TCL_ERROR;
    }
    Tcl_DecrRefCount(script);
    Tcl_Obj *result = Tcl_GetObjResult(rec->eval_interp);
    // The reference keeps the result alive across the reset: registration makes both interpreters
    // the same one, so the reset would otherwise drop the object about to be set.
    Tcl_IncrRefCount(result);
    Tcl_ResetResult(interp);
    Tcl_SetObjResult(interp, result);
    Tcl_DecrRefCount(result);
    return code;
}

// The record goes with the last of its two commands (deleting the
// interpreter deletes both); the channels then use the descriptors.
static void transcript_release(transcript_rec *rec)
{
    if (--rec->commands > 0)
        return;
    // A newer registration may already have put its own record here, which must stay.
    if (transcript == rec)
        transcript = nullptr;
    free(rec);
}

// Without .trans the channels use the descriptors again.
static void transcript_deleted(ClientData data)
{
    transcript_rec *rec = (transcript_rec *)data;
    Tcl_Free(rec->prompt);
    rec->prompt = nullptr;
    transcript_release(rec);
}

static void transinterp_deleted(ClientData data)
{
    transcript_release((transcript_rec *)data);
}

int gui_register_transcript_commands(Tcl_Interp *interp)
{
    if (!interp)
        return TCL_ERROR;
    transcript_rec *rec = (transcript_rec *)calloc(1, sizeof(transcript_rec));
    rec->interp = interp;
    rec->eval_interp = interp;
    // Eight bytes hold the seven characters of the prompt and the terminating null.
    rec->prompt = Tcl_Alloc(8);
    strcpy(rec->prompt, "stdin> ");
    rec->commands = 2;
    // Set before the commands are created: replacing an older .trans and .transinterp deletes them
    // and releases their record, which then finds that it is no longer the current one.
    transcript = rec;
    Tcl_CreateObjCommand(interp, ".trans", trans_command, rec, transcript_deleted);
    Tcl_CreateObjCommand(interp, ".transinterp", transinterp_command, rec, transinterp_deleted);
    return TCL_OK;
}
