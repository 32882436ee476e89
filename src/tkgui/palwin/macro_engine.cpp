#include "tkgui/palwin/macro_engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "shared/text/text_helpers.h"
#include "tkgui/palwin/gui_messages.h"

macro_rec   *macro_current = nullptr;
int          macro_depth = 0;
int          macro_transcript_mode = MACRO_TRANSCRIPT_OFF;
volatile int macro_command_interrupt = 0;
const char   macro_abort_sentinel[] = "TVRMACROSTOP7Q2K9X4W8N1B6V3C5Z0L2J7H4G9F1D3M";
static_assert(sizeof macro_abort_sentinel == 45, "the sentinel is 44 characters");

static Tcl_Interp      *main_interp = nullptr;
static Tcl_Interp      *user_interp = nullptr;
static Tcl_AsyncHandler macro_break_handler = nullptr;

static char *copy_text(const char *text)
{
    char *copy = (char *)malloc(strlen(text) + 1);
    strcpy(copy, text);
    return copy;
}

static std::string get_main_var(const char *name, const char *element = nullptr)
{
    const char *v = Tcl_GetVar2(main_interp, name, element, TCL_GLOBAL_ONLY);
    return v ? v : "";
}

static void set_priv(const char *element, const char *value)
{
    Tcl_SetVar2(main_interp, "tarokPriv", element, value, TCL_GLOBAL_ONLY);
}

static int take_macro_halt()
{
    int halt = atoi(get_main_var("tarokPriv", "macroHalt").c_str());
    if (halt)
        set_priv("macroHalt", "0");
    return halt;
}

// A macro stopped because of an error: the session's outcome reads it.
static void mark_failed()
{
    set_priv("macroFailed", "1");
}

static bool is_plain_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Tilde substitution and re-joining of the parts; false when the name
// cannot be translated.
static bool translate(const std::string &name, std::string *out)
{
    Tcl_DString buffer;
    const char *path = Tcl_TranslateFileName(nullptr, name.c_str(), &buffer);
    if (!path)
        return false;
    int count = 0;
    const char **parts = nullptr;
    Tcl_SplitPath(path, &count, &parts);
    Tcl_DString joined;
    Tcl_DStringInit(&joined);
    Tcl_JoinPath(count, parts, &joined);
    *out = Tcl_DStringValue(&joined);
    Tcl_DStringFree(&joined);
    Tcl_Free((char *)parts);
    Tcl_DStringFree(&buffer);
    return true;
}

void macro_resolve_file(Tcl_Interp *interp, const char *name, Tcl_DString *resolved)
{
    Tcl_DStringInit(resolved);
    std::string found;
    if (Tcl_GetPathType(name) == TCL_PATH_ABSOLUTE) {
        if (translate(name, &found) && is_plain_file(found))
            Tcl_DStringAppend(resolved, found.c_str(), -1);
        return;
    }
    std::string base = ".";
    if (macro_current) {
        std::string path = macro_current->path;
        size_t slash = path.find_last_of('/');
        if (slash != std::string::npos)
            base = slash ? path.substr(0, slash) : "/";
    }
    const char *list = Tcl_GetVar(interp, "DOPATH", TCL_GLOBAL_ONLY);
    if (!list)
        list = getenv("DOPATH");
    std::string text = list ? list : ".";
    size_t start = 0;
    for (;;) {
        size_t end = text.find(';', start);
        bool last = end == std::string::npos;
        std::string piece = text.substr(start, last ? std::string::npos : end - start);
        if (!(last && piece.empty() && start > 0)) {
            std::string dir = piece.empty() ? base : piece;
            std::string candidate;
            if (translate(dir + "/" + name, &candidate) && is_plain_file(candidate)) {
                Tcl_DStringAppend(resolved, candidate.c_str(), -1);
                return;
            }
        }
        if (last)
            break;
        start = end + 1;
    }
    std::string candidate;
    if (translate(base + "/" + name, &candidate) && is_plain_file(candidate))
        Tcl_DStringAppend(resolved, candidate.c_str(), -1);
}

static void set_positional(macro_rec *m)
{
    Tcl_UnsetVar(user_interp, "argc", TCL_GLOBAL_ONLY);
    for (int i = 1; i <= 9; i++) {
        char name[4];
        snprintf(name, sizeof name, "%d", i);
        Tcl_UnsetVar(user_interp, name, TCL_GLOBAL_ONLY);
    }
    char count[16];
    snprintf(count, sizeof count, "%d", m->param_count);
    Tcl_SetVar(user_interp, "argc", count, TCL_GLOBAL_ONLY);
    for (int i = 0; i < m->param_count && i < 9; i++) {
        char name[4];
        snprintf(name, sizeof name, "%d", i + 1);
        Tcl_SetVar(user_interp, name, m->params[i], TCL_GLOBAL_ONLY);
    }
}

static bool skipped_command(const char *text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        text++;
    return !*text || *text == '#' || (text[0] == '-' && text[1] == '-');
}

static int evaluate_command(Tcl_Interp *interp, const char *text, int *abort_count);

// Applies the result rules to status code with result text in interp.
static int judge_result(Tcl_Interp *interp, int code, int *abort_count)
{
    for (;;) {
        std::string result = Tcl_GetStringResult(interp);
        if (result.empty())
            return code;
        if (code == TCL_ERROR) {
            if (result == macro_abort_sentinel) {
                *abort_count = -1;
            } else if (result == "Macro Break") {
                const char *handler = macro_current && *macro_current->onbreak ? macro_current->onbreak
                                                                              : "pause";
                std::string script = handler;
                code = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
                continue;
            } else if (result == "Macro Abort") {
                Tcl_ResetResult(interp);
                code = TCL_OK;
            } else if (result != "0") {
                gui_transcript_error_line("ERROR: ");
                gui_transcript_error_line(result.c_str());
                gui_transcript_error_line("\n");
            }
        } else if (code == TCL_OK &&
                   !(macro_current && macro_current->transcript_mode == MACRO_TRANSCRIPT_QUIETLY)) {
            int count = 0;
            Tcl_Obj **elements = nullptr;
            Tcl_Obj *obj = Tcl_NewStringObj(result.c_str(), -1);
            Tcl_IncrRefCount(obj);
            if (result[0] == '{' && Tcl_ListObjGetElements(nullptr, obj, &count, &elements) == TCL_OK) {
                for (int i = 0; i < count; i++) {
                    std::string line = std::string(Tcl_GetString(elements[i])) + "\n";
                    gui_transcript_line(line.c_str());
                }
            } else {
                gui_transcript_line((result + "\n").c_str());
            }
            Tcl_DecrRefCount(obj);
        }
        return code;
    }
}

static int evaluate_command(Tcl_Interp *interp, const char *text, int *abort_count)
{
    if (skipped_command(text))
        return TCL_OK;
    std::string script = text;
    int code = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
    code = judge_result(interp, code, abort_count);
    int halt = take_macro_halt();
    if (halt == -1)
        return evaluate_command(main_interp, "real_run vcont", abort_count);
    if (halt == -2)
        return TCL_ERROR;
    if (halt > 0 && *abort_count == 0)
        *abort_count = halt;
    return code;
}

// Reads one line in pieces until a newline or the end; false at the end
// of the file with nothing read.
static bool read_line(FILE *file, std::string *line)
{
    line->clear();
    char piece[2048];
    while (fgets(piece, sizeof piece, file)) {
        line->append(piece);
        if (!line->empty() && line->back() == '\n')
            return true;
    }
    return !line->empty();
}

static void run_macro(macro_rec *m)
{
    set_priv("macroHalt", "0");
    int abort_count = 0;
    int remembered_line = 0;
    std::string line;
    for (;;) {
        if (macro_command_interrupt) {
            macro_command_interrupt = 0;
            Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
            Tcl_IncrRefCount(list);
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("macroDialog", -1));
            Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("Control-C interrupt\n", -1));
            Tcl_EvalObjEx(main_interp, list, TCL_EVAL_GLOBAL);
            Tcl_DecrRefCount(list);
            if (take_macro_halt() > 0)
                break;
            continue;
        }
        if (!read_line(m->file, &line))
            break;
        m->line++;
        if (m->transcript_mode == MACRO_TRANSCRIPT_ON)
            gui_transcript_line(line.c_str());
        Tcl_DStringAppend(&m->command, line.c_str(), (int)line.size());
        if (!Tcl_CommandComplete(Tcl_DStringValue(&m->command)))
            continue;
        remembered_line = m->line;
        int code = evaluate_command(user_interp, Tcl_DStringValue(&m->command), &abort_count);
        if (abort_count) {
            m->abort_count = abort_count;
            break;
        }
        if (m->abort_count)
            break;
        Tcl_DStringSetLength(&m->command, 0);
        if (code == TCL_OK)
            continue;

        std::string handler;
        std::string default_action = get_main_var("OnErrorDefaultAction");
        if (*m->onerror) {
            handler = m->onerror;
            gui_print_message("Executing ONERROR command at macro %s line %d\n", m->path, m->line);
        } else if (!default_action.empty()) {
            handler = default_action;
            gui_print_message("Executing global ONERROR command at macro %s line %d\n", m->path, m->line);
        } else {
            handler = "abort all";
            mark_failed();
            gui_print_message("Error in macro %s line %d\n", m->path, m->line);
            const char *info = Tcl_GetVar(user_interp, "errorInfo", TCL_GLOBAL_ONLY);
            if (info && *info)
                gui_print_message("%s\n", info);
        }
        if (evaluate_command(main_interp, handler.c_str(), &abort_count) != TCL_OK) {
            gui_print_message("Error executing ONERROR command: %s\n", Tcl_GetStringResult(main_interp));
            gui_print_message("Aborting macro.\n");
            mark_failed();
            abort_count = 50;
        }
        if (abort_count) {
            m->abort_count = abort_count;
            break;
        }
        if (m->abort_count)
            break;
    }
    if (Tcl_DStringLength(&m->command) > 0 && !Tcl_CommandComplete(Tcl_DStringValue(&m->command))) {
        char text[64];
        snprintf(text, sizeof text, " with incomplete command at line %d\n", remembered_line + 1);
        gui_transcript_error_line((std::string("ERROR: <EOF> reached in ") + m->path + text).c_str());
        m->abort_count = -2;
        mark_failed();
    }
}

static int macro_break_async(ClientData, Tcl_Interp *interp, int code)
{
    if (!interp)
        return code;
    // The command in progress fails with this text, in whichever
    // interpreter it runs; a forwarder carries it back to the macro.
    Tcl_SetObjResult(interp, Tcl_NewStringObj("Macro Break", -1));
    return TCL_ERROR;
}

static void run_macro_file(Tcl_Interp *interp, FILE *file, const char *path, int param_count,
                           Tcl_Obj *const params[]);

static int do_command(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("No filename specified", -1));
        return TCL_ERROR;
    }
    if (!macro_break_handler)
        macro_break_handler = Tcl_AsyncCreate(macro_break_async, nullptr);
    const char *name = Tcl_GetString(objv[1]);
    Tcl_DString resolved;
    macro_resolve_file(main_interp, name, &resolved);
    macro_depth++;
    macro_command_interrupt = 0;
    if (macro_depth > MACRO_NESTING_LIMIT) {
        Tcl_DStringFree(&resolved);
        macro_depth--;
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Macro nesting level exceeds limit of %d (infinite recursion?)",
                                               MACRO_NESTING_LIMIT));
        return TCL_ERROR;
    }
    FILE *file = Tcl_DStringLength(&resolved) ? fopen(Tcl_DStringValue(&resolved), "r") : nullptr;
    if (!file) {
        Tcl_DStringFree(&resolved);
        macro_depth--;
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Cannot open macro file: %s", name));
        return TCL_ERROR;
    }
    run_macro_file(interp, file, Tcl_DStringValue(&resolved), objc - 2, objv + 2);
    Tcl_DStringFree(&resolved);
    return TCL_OK;
}

// Runs the open file as a macro named path with the given parameters;
// the nesting level was raised by the caller and is lowered here.
static void run_macro_file(Tcl_Interp *interp, FILE *file, const char *path, int param_count, Tcl_Obj *const params[])
{
    macro_rec *m = (macro_rec *)calloc(1, sizeof(macro_rec));
    m->file = file;
    m->path = copy_text(path);
    m->onbreak = copy_text(macro_current ? macro_current->onbreak : "");
    m->onerror = copy_text(macro_current ? macro_current->onerror : "");
    m->transcript_mode = macro_current ? macro_transcript_mode : MACRO_TRANSCRIPT_OFF;
    int saved_mode = macro_transcript_mode;
    macro_transcript_mode = m->transcript_mode;
    Tcl_DStringInit(&m->command);
    m->older = macro_current;
    if (macro_current)
        macro_current->newer = m;
    else
        set_priv("macroStatus", "running");
    macro_current = m;
    m->param_count = param_count;
    m->params = (char **)calloc((size_t)(m->param_count + 1), sizeof(char *));
    for (int i = 0; i < m->param_count; i++)
        m->params[i] = copy_text(Tcl_GetString(params[i]));
    set_positional(m);

    run_macro(m);

    macro_current = m->older;
    if (macro_current) {
        macro_current->newer = nullptr;
        macro_current->abort_count = m->abort_count - 1 > 0 ? m->abort_count - 1 : 0;
        set_positional(macro_current);
        set_priv("onBreak", macro_current->onbreak);
        set_priv("onError", macro_current->onerror);
    } else {
        set_priv("macroStatus", "none");
    }
    macro_transcript_mode = saved_mode;
    macro_depth--;
    fclose(m->file);
    for (int i = 0; i < m->param_count; i++)
        free(m->params[i]);
    free(m->params);
    free(m->onbreak);
    free(m->onerror);
    free(m->path);
    Tcl_DStringFree(&m->command);
    free(m);
    Tcl_ResetResult(main_interp);
    Tcl_ResetResult(interp);
}

// macroText name text: runs the text as a macro named name, as "do" runs
// a file (the start-up command given as text, shown under its own words).
static int macro_text_command(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 3) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("Usage: macroText name text", -1));
        return TCL_ERROR;
    }
    if (!macro_break_handler)
        macro_break_handler = Tcl_AsyncCreate(macro_break_async, nullptr);
    int length = 0;
    const char *text = Tcl_GetStringFromObj(objv[2], &length);
    std::string body(text, (size_t)length);
    if (body.empty() || body.back() != '\n')
        body += '\n';
    FILE *file = fmemopen(body.data(), body.size(), "r");
    if (!file) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Cannot open macro text: %s", Tcl_GetString(objv[1])));
        return TCL_ERROR;
    }
    macro_depth++;
    macro_command_interrupt = 0;
    if (macro_depth > MACRO_NESTING_LIMIT) {
        fclose(file);
        macro_depth--;
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("Macro nesting level exceeds limit of %d (infinite recursion?)",
                                               MACRO_NESTING_LIMIT));
        return TCL_ERROR;
    }
    run_macro_file(interp, file, Tcl_GetString(objv[1]), 0, nullptr);
    return TCL_OK;
}

// One procedure for both handler commands; the client data says which.
static int handler_command(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    bool is_break = data != nullptr;
    const char *command_name = is_break ? "onbreak" : "onerror";
    if (objc > 2)
        Tcl_AppendResult(interp, "Extra arguments Ignored", nullptr);
    if (objc >= 2) {
        const char *text = Tcl_GetString(objv[1]);
        if (!Tcl_CommandComplete(text)) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, command_name, " command is not a complete Tcl command: ", text, nullptr);
            return TCL_ERROR;
        }
        if (macro_current) {
            char **slot = is_break ? &macro_current->onbreak : &macro_current->onerror;
            free(*slot);
            *slot = copy_text(text);
        }
        set_priv(is_break ? "onBreak" : "onError", text);
        return TCL_OK;
    }
    if (macro_current) {
        const char *text = is_break ? macro_current->onbreak : macro_current->onerror;
        Tcl_SetObjResult(interp, Tcl_NewStringObj(*text ? text : "{}", -1));
    }
    return TCL_OK;
}

static int shift_command(ClientData, Tcl_Interp *, int, Tcl_Obj *const[])
{
    macro_rec *m = macro_current;
    if (!m || m->param_count == 0)
        return TCL_OK;
    free(m->params[0]);
    memmove(m->params, m->params + 1, sizeof(char *) * (size_t)m->param_count);
    m->param_count--;
    for (int i = 0; i < m->param_count && i < 9; i++) {
        char name[4];
        snprintf(name, sizeof name, "%d", i + 1);
        Tcl_SetVar(user_interp, name, m->params[i], TCL_GLOBAL_ONLY);
    }
    char count[16];
    snprintf(count, sizeof count, "%d", m->param_count);
    Tcl_SetVar(user_interp, "argc", count, TCL_GLOBAL_ONLY);
    return TCL_OK;
}

static int macro_mark_command(ClientData, Tcl_Interp *, int, Tcl_Obj *const[])
{
    if (macro_break_handler)
        Tcl_AsyncMark(macro_break_handler);
    return TCL_OK;
}

static int transcript_command(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        const char *word = macro_transcript_mode == MACRO_TRANSCRIPT_OFF       ? "OFF"
                           : macro_transcript_mode == MACRO_TRANSCRIPT_ON      ? "ON"
                           : macro_transcript_mode == MACRO_TRANSCRIPT_QUIETLY ? "QUIETLY"
                                                                               : "?";
        Tcl_SetObjResult(interp, Tcl_ObjPrintf(" Macro transcripting is turned %s.", word));
        return TCL_OK;
    }
    const char *arg = Tcl_GetString(objv[1]);
    int mode = 0;
    if (!strcasecmp(arg, "on"))
        mode = MACRO_TRANSCRIPT_ON;
    else if (!strcasecmp(arg, "off"))
        mode = MACRO_TRANSCRIPT_OFF;
    else if (!strcasecmp(arg, "quietly"))
        mode = MACRO_TRANSCRIPT_QUIETLY;
    else if (!strcasecmp(arg, "-q")) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(macro_transcript_mode == MACRO_TRANSCRIPT_ON ? "1" : "0", -1));
        return TCL_OK;
    } else {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("transcript: unknown argument: %s", arg));
        return TCL_ERROR;
    }
    macro_transcript_mode = mode;
    if (macro_current)
        macro_current->transcript_mode = mode;
    return TCL_OK;
}

static int status_command(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (!macro_current) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("No interrupted macro", -1));
        return TCL_OK;
    }
    if (objc >= 2 && !strcmp(Tcl_GetString(objv[1]), "file")) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(macro_current->path, -1));
        return TCL_OK;
    }
    if (objc >= 2 && !strcmp(Tcl_GetString(objv[1]), "line")) {
        Tcl_SetObjResult(interp, Tcl_NewIntObj(macro_current->line));
        return TCL_OK;
    }
    std::string default_action = get_main_var("OnErrorDefaultAction");
    Tcl_Obj *out = Tcl_NewObj();
    for (macro_rec *m = macro_current; m; m = m->older) {
        Tcl_AppendPrintfToObj(out, "Macro %s at line %d%s", m->path, m->line,
                              m == macro_current ? " (Current macro)\n" : "\n");
        Tcl_Obj *element = Tcl_NewListObj(0, nullptr);
        Tcl_ListObjAppendElement(nullptr, element,
                                 Tcl_NewStringObj(first_line_excerpt(Tcl_DStringValue(&m->command)), -1));
        Tcl_AppendPrintfToObj(out, "    command executing: %s\n", Tcl_GetString(element));
        Tcl_DecrRefCount(element);
        if (*m->onbreak) {
            Tcl_Obj *handler = Tcl_NewListObj(0, nullptr);
            Tcl_ListObjAppendElement(nullptr, handler, Tcl_NewStringObj(first_line_excerpt(m->onbreak), -1));
            Tcl_AppendPrintfToObj(out, "    ONBREAK commands: %s\n", Tcl_GetString(handler));
            Tcl_DecrRefCount(handler);
        }
        if (*m->onerror)
            Tcl_AppendPrintfToObj(out, "    ONERROR commands: %s\n", first_line_excerpt(m->onerror));
        else if (!default_action.empty())
            Tcl_AppendPrintfToObj(out, "    ONERROR commands: %s\n", first_line_excerpt(default_action.c_str()));
    }
    Tcl_SetObjResult(interp, out);
    return TCL_OK;
}

void macro_engine_register(Tcl_Interp *main, Tcl_Interp *user)
{
    main_interp = main;
    user_interp = user;
    Tcl_CreateObjCommand(main, "do", do_command, nullptr, nullptr);
    Tcl_CreateObjCommand(main, "onerror", handler_command, nullptr, nullptr);
    Tcl_CreateObjCommand(main, "onbreak", handler_command, (ClientData)1, nullptr);
    Tcl_CreateObjCommand(main, "shift", shift_command, nullptr, nullptr);
    Tcl_CreateObjCommand(main, "macroMark", macro_mark_command, nullptr, nullptr);
    Tcl_CreateObjCommand(main, "transcript", transcript_command, nullptr, nullptr);
    Tcl_CreateObjCommand(main, "status", status_command, nullptr, nullptr);
    Tcl_CreateObjCommand(main, "macroText", macro_text_command, nullptr, nullptr);
}
