#include "platform/dialog_layer.h"

#include <tcl.h>
#include <tk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int MAX_CONTROLS = 16;
constexpr int MAX_TIMERS = 4;

struct control_rec {
    int      id;
    dlg_rect rect;
    char     kind;   // 'p' picture, 's' static, 'c' check box, 'b' button
};

struct timer_rec {
    dlg_dialog       *dialog;
    int               id;
    int               period;
    Tcl_TimerToken    token;
};

Tcl_Interp *interp;

} // namespace

struct dlg_dialog {
    int                 id;
    std::string         path;       // ".d<id>"
    dlg_callbacks       cb;
    void               *data;
    int                 width, height;
    control_rec         controls[MAX_CONTROLS];
    int                 control_count;
    timer_rec           timers[MAX_TIMERS];
    bool                paint_pending;
    bool                ended;
    int                 result;
    std::string         font;
    dlg_dialog         *next;
};

namespace {

dlg_dialog *dialogs;

void log_line(const char *var, const std::string &line)
{
    const char *file = getenv(var);
    if (!file || !*file)
        return;
    if (FILE *f = fopen(file, "a")) {
        for (char c : line)
            fputs(c == '\n' ? "\\n" : std::string(1, c).c_str(), f);
        fputc('\n', f);
        fclose(f);
    }
}

// A Tcl word of any text.
std::string quoted(const char *text)
{
    Tcl_Obj *o = Tcl_NewStringObj(text, -1);
    Tcl_Obj *list = Tcl_NewListObj(1, &o);
    Tcl_IncrRefCount(list);
    std::string s = Tcl_GetString(list);
    Tcl_DecrRefCount(list);
    return s;
}

int eval(const std::string &script)
{
    int rc = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
    if (rc != TCL_OK)
        fprintf(stderr, "dialog: %s\n", Tcl_GetStringResult(interp));
    return rc;
}

dlg_dialog *find_dialog(int id)
{
    for (dlg_dialog *d = dialogs; d; d = d->next)
        if (d->id == id)
            return d;
    return nullptr;
}

control_rec *find_control(dlg_dialog *d, int control)
{
    for (int i = 0; i < d->control_count; i++)
        if (d->controls[i].id == control)
            return &d->controls[i];
    return nullptr;
}

std::string canvas(dlg_dialog *d) { return d->path + ".c"; }
std::string widget(dlg_dialog *d, int control) { return canvas(d) + ".w" + std::to_string(control); }

control_rec *add_control(dlg_dialog *d, int control, char kind, int x, int y, int w, int h)
{
    if (d->control_count == MAX_CONTROLS)
        return nullptr;
    control_rec *c = &d->controls[d->control_count++];
    c->id = control;
    c->kind = kind;
    c->rect = {dlg_du_x(x), dlg_du_y(y), dlg_du_x(x + w), dlg_du_y(y + h)};
    return c;
}

void do_paint(dlg_dialog *d)
{
    d->paint_pending = false;
    eval(canvas(d) + " delete paint");
    if (d->cb.paint)
        d->cb.paint(d, d->data);
}

void paint_idle(ClientData data)
{
    dlg_dialog *d = (dlg_dialog *)data;
    if (d->paint_pending)
        do_paint(d);
}

void timer_fired(ClientData data)
{
    timer_rec *t = (timer_rec *)data;
    t->token = Tcl_CreateTimerHandler(t->period, timer_fired, t);
    log_line("TVR_DIALOG_LOG", "tick " + std::to_string(t->id));
    if (t->dialog->cb.timer)
        t->dialog->cb.timer(t->dialog, t->dialog->data, t->id);
}

// dlg_event ID what ?args?: the widgets' bindings call back into C.
int event_command(ClientData, Tcl_Interp *ip, int objc, Tcl_Obj *const objv[])
{
    int id, a = 0, b = 0;
    if (objc < 3 || Tcl_GetIntFromObj(ip, objv[1], &id) != TCL_OK)
        return TCL_ERROR;
    dlg_dialog *d = find_dialog(id);
    if (!d)
        return TCL_OK;
    const char *what = Tcl_GetString(objv[2]);
    if (objc > 3 && Tcl_GetIntFromObj(ip, objv[3], &a) != TCL_OK)
        return TCL_ERROR;
    if (objc > 4 && Tcl_GetIntFromObj(ip, objv[4], &b) != TCL_OK)
        return TCL_ERROR;
    if (!strcmp(what, "move") && d->cb.mouse_move)
        d->cb.mouse_move(d, d->data, a, b);
    else if (!strcmp(what, "up") && d->cb.button_up)
        d->cb.button_up(d, d->data, a, b);
    else if (!strcmp(what, "double") && d->cb.double_click)
        d->cb.double_click(d, d->data, a, b);
    else if (!strcmp(what, "command")) {
        control_rec *c = find_control(d, a);
        if (c && c->kind == 'c')
            log_line("TVR_DIALOG_LOG", "check " + std::to_string(a) + " " + std::to_string(dlg_get_check(d, a)));
        if (d->cb.command)
            d->cb.command(d, d->data, a);
    } else if (!strcmp(what, "close"))
        dlg_end(d, 0);
    return TCL_OK;
}

// dlg_rect CONTROL: the control's rectangle in the dialog shown last.
int rect_command(ClientData, Tcl_Interp *ip, int objc, Tcl_Obj *const objv[])
{
    int control;
    if (objc != 2 || Tcl_GetIntFromObj(ip, objv[1], &control) != TCL_OK || !dialogs)
        return TCL_ERROR;
    dlg_rect r = dlg_control_rect(dialogs, control);
    char text[64];
    snprintf(text, sizeof text, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
    Tcl_SetObjResult(ip, Tcl_NewStringObj(text, -1));
    return TCL_OK;
}

std::string colour(unsigned rgb)
{
    char text[16];
    snprintf(text, sizeof text, "#%06x", rgb & 0xFFFFFFu);
    return text;
}

std::string tk_font(const char *family, int tenths, int italic)
{
    std::string f = "{" + std::string(family) + "} " + std::to_string((tenths + 5) / 10);
    return "[list " + f + (italic ? " italic" : "") + "]";
}

} // namespace

int dlg_init(const char *app_name, char *error, int size)
{
    if (interp)
        return 0;
    Tcl_FindExecutable(nullptr);
    Tcl_Interp *ip = Tcl_CreateInterp();
    Tcl_SetVar(ip, "argv0", app_name, TCL_GLOBAL_ONLY);
    if (Tcl_Init(ip) != TCL_OK || Tk_Init(ip) != TCL_OK) {
        snprintf(error, (size_t)size, "%s", Tcl_GetStringResult(ip));
        Tcl_DeleteInterp(ip);
        return -1;
    }
    interp = ip;
    Tcl_CreateObjCommand(ip, "dlg_event", event_command, nullptr, nullptr);
    Tcl_CreateObjCommand(ip, "dlg_rect", rect_command, nullptr, nullptr);
    eval("wm withdraw .; tk appname " + quoted(app_name));
    return 0;
}

int dlg_ready() { return interp != nullptr; }

int dlg_du_x(int du) { return du * 6 / 4; }
int dlg_du_y(int du) { return du * 13 / 8; }

dlg_dialog *dlg_create(int id, const char *title, int width_du, int height_du,
                       const dlg_callbacks *callbacks, void *data)
{
    if (!interp)
        return nullptr;
    dlg_dialog *d = new dlg_dialog();
    d->id = id;
    d->path = ".d" + std::to_string(id);
    d->cb = *callbacks;
    d->data = data;
    d->width = dlg_du_x(width_du);
    d->height = dlg_du_y(height_du);
    d->next = dialogs;
    dialogs = d;
    std::string ids = std::to_string(id), c = canvas(d);
    eval("toplevel " + d->path + " -background white; wm withdraw " + d->path + "; wm title " + d->path + " " +
         quoted(title) + "; wm resizable " + d->path + " 0 0; wm protocol " + d->path +
         " WM_DELETE_WINDOW {dlg_event " + ids + " close}");
    eval("canvas " + c + " -width " + std::to_string(d->width) + " -height " + std::to_string(d->height) +
         " -background white -highlightthickness 0 -borderwidth 0; pack " + c);
    eval("bind " + c + " <Motion> {dlg_event " + ids + " move %x %y}; bind " + c +
         " <ButtonRelease-1> {dlg_event " + ids + " up %x %y}; bind " + c + " <Double-Button-1> {dlg_event " +
         ids + " double %x %y}");
    return d;
}

void dlg_add_picture(dlg_dialog *d, int control, int x, int y, int w, int h, const char *caption)
{
    control_rec *r = add_control(d, control, 'p', x, y, w, h);
    if (!r)
        return;
    dlg_rect a = r->rect;
    std::string c = canvas(d);
    // The picture: bands of blue deepening downwards, with the caption.
    int bands = 8;
    for (int i = 0; i < bands; i++) {
        int top = a.top + (a.bottom - a.top) * i / bands, bottom = a.top + (a.bottom - a.top) * (i + 1) / bands;
        unsigned shade = 0x3050c0u - (unsigned)i * 0x040810u;
        eval(c + " create rectangle " + std::to_string(a.left) + " " + std::to_string(top) + " " +
             std::to_string(a.right) + " " + std::to_string(bottom) + " -outline {} -fill " + colour(shade));
    }
    eval(c + " create text " + std::to_string((a.left + a.right) / 2) + " " + std::to_string((a.top + a.bottom) / 2) +
         " -text " + quoted(caption) + " -fill white -font {Helvetica 20 bold}");
}

void dlg_add_static(dlg_dialog *d, int control, int x, int y, int w, int h, const char *text)
{
    control_rec *r = add_control(d, control, 's', x, y, w, h);
    if (!r)
        return;
    dlg_rect a = r->rect;
    eval(canvas(d) + " create text " + std::to_string((a.left + a.right) / 2) + " " +
         std::to_string((a.top + a.bottom) / 2) + " -justify center -width " + std::to_string(a.right - a.left) +
         " -fill black -font {Helvetica 8} -tags c" + std::to_string(control) + " -text " + quoted(text));
}

static void add_window(dlg_dialog *d, control_rec *r, const std::string &create)
{
    std::string w = widget(d, r->id);
    eval(create);
    eval(canvas(d) + " create window " + std::to_string(r->rect.left) + " " + std::to_string(r->rect.top) +
         " -anchor nw -window " + w + " -width " + std::to_string(r->rect.right - r->rect.left) + " -height " +
         std::to_string(r->rect.bottom - r->rect.top));
}

void dlg_add_check_box(dlg_dialog *d, int control, int x, int y, int w, int h, const char *label)
{
    control_rec *r = add_control(d, control, 'c', x, y, w, h);
    if (!r)
        return;
    std::string ids = std::to_string(d->id), cs = std::to_string(control);
    add_window(d, r, "checkbutton " + widget(d, control) + " -text " + quoted(label) +
                         " -variable dlg_check(" + ids + "," + cs +
                         ") -anchor w -background white -activebackground white -highlightthickness 0"
                         " -font {Helvetica 8} -command {dlg_event " + ids + " command " + cs + "}");
}

void dlg_add_button(dlg_dialog *d, int control, int x, int y, int w, int h, const char *label)
{
    control_rec *r = add_control(d, control, 'b', x, y, w, h);
    if (!r)
        return;
    std::string ids = std::to_string(d->id), cs = std::to_string(control);
    add_window(d, r, "button " + widget(d, control) + " -text " + quoted(label) +
                         " -font {Helvetica 8} -command {dlg_event " + ids + " command " + cs + "}");
}

void dlg_set_text(dlg_dialog *d, int control, const char *text)
{
    eval(canvas(d) + " itemconfigure c" + std::to_string(control) + " -text " + quoted(text));
    log_line("TVR_DIALOG_LOG", "text " + std::to_string(control) + " " + text);
}

void dlg_set_check(dlg_dialog *d, int control, int checked)
{
    std::string var = "dlg_check(" + std::to_string(d->id) + "," + std::to_string(control) + ")";
    Tcl_SetVar(interp, var.c_str(), checked ? "1" : "0", TCL_GLOBAL_ONLY);
}

int dlg_get_check(dlg_dialog *d, int control)
{
    std::string var = "dlg_check(" + std::to_string(d->id) + "," + std::to_string(control) + ")";
    const char *v = Tcl_GetVar(interp, var.c_str(), TCL_GLOBAL_ONLY);
    return v && strcmp(v, "0") != 0 && *v;
}

dlg_rect dlg_control_rect(dlg_dialog *d, int control)
{
    control_rec *c = find_control(d, control);
    return c ? c->rect : dlg_rect{0, 0, 0, 0};
}

dlg_rect dlg_client_rect(dlg_dialog *d)
{
    return {0, 0, d->width, d->height};
}

void dlg_draw_text(dlg_dialog *d, dlg_rect r, const char *text, unsigned rgb, const char *family, int tenths,
                   int italic)
{
    eval(canvas(d) + " create text " + std::to_string((r.left + r.right) / 2) + " " +
         std::to_string((r.top + r.bottom) / 2) + " -anchor center -tags paint -fill " + colour(rgb) + " -font " +
         tk_font(family, tenths, italic) + " -text " + quoted(text));
    log_line("TVR_DIALOG_LOG", "draw " + colour(rgb) + " " + text);
}

void dlg_set_font(dlg_dialog *d, const char *family, int tenths)
{
    d->font = std::string(family) + " " + std::to_string(tenths);
}

void dlg_invalidate(dlg_dialog *d)
{
    if (d->paint_pending)
        return;
    d->paint_pending = true;
    Tcl_DoWhenIdle(paint_idle, d);
}

void dlg_set_timer(dlg_dialog *d, int timer, int period_ms)
{
    dlg_kill_timer(d, timer);
    for (timer_rec &t : d->timers)
        if (!t.dialog) {
            t = {d, timer, period_ms, nullptr};
            t.token = Tcl_CreateTimerHandler(period_ms, timer_fired, &t);
            return;
        }
}

void dlg_kill_timer(dlg_dialog *d, int timer)
{
    for (timer_rec &t : d->timers)
        if (t.dialog && t.id == timer) {
            Tcl_DeleteTimerHandler(t.token);
            t = {nullptr, 0, 0, nullptr};
        }
}

int dlg_run(dlg_dialog *d)
{
    // The most recent dialog answers dlg_rect.
    if (dialogs != d) {
        for (dlg_dialog **l = &dialogs; *l; l = &(*l)->next)
            if (*l == d) {
                *l = d->next;
                break;
            }
        d->next = dialogs;
        dialogs = d;
    }
    d->ended = false;
    d->result = 0;
    if (d->cb.init)
        d->cb.init(d, d->data);
    eval("wm deiconify " + d->path + "; raise " + d->path);
    log_line("TVR_DIALOG_LOG", "open " + std::to_string(d->id));
    do_paint(d);
    if (const char *script = getenv("TVR_DIALOG_SCRIPT")) {
        if (*script) {
            Tcl_SetVar(interp, "dialog", std::to_string(d->id).c_str(), TCL_GLOBAL_ONLY);
            eval("update idletasks; source " + quoted(script));
        }
    }
    while (!d->ended)
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
    for (timer_rec &t : d->timers)
        if (t.dialog)
            dlg_kill_timer(d, t.id);
    eval("wm withdraw " + d->path);
    log_line("TVR_DIALOG_LOG", "end " + std::to_string(d->id) + " " + std::to_string(d->result));
    return d->result;
}

void dlg_end(dlg_dialog *d, int result)
{
    d->ended = true;
    d->result = result;
}

void dlg_destroy(dlg_dialog *d)
{
    if (!d)
        return;
    for (dlg_dialog **l = &dialogs; *l; l = &(*l)->next)
        if (*l == d) {
            *l = d->next;
            break;
        }
    Tcl_CancelIdleCall(paint_idle, d);
    eval("destroy " + d->path);
    delete d;
}

void dlg_beep()
{
    const char *log = getenv("TVR_MESSAGE_LOG");
    if (log && *log) {
        log_line("TVR_MESSAGE_LOG", "[beep]");
        return;
    }
    if (interp)
        eval("bell");
}

void dlg_message_box(const char *title, const char *text, int error)
{
    fprintf(stderr, "[%s] %s\n", title, text);
    const char *log = getenv("TVR_MESSAGE_LOG");
    if (log && *log) {
        log_line("TVR_MESSAGE_LOG", std::string("[") + title + "] " + text);
        return;
    }
    if (interp)
        eval(std::string("tk_messageBox -type ok -icon ") + (error ? "error" : "warning") + " -title " +
             quoted(title) + " -message " + quoted(text));
}

static bool has_class(Display *dpy, Window w, const char *cls)
{
    XClassHint hint = {nullptr, nullptr};
    if (!XGetClassHint(dpy, w, &hint))
        return false;
    bool match = hint.res_class && strcmp(hint.res_class, cls) == 0;
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return match;
}

int dlg_count_windows_of_class(const char *cls)
{
    if (!interp)
        return 0;
    Display *dpy = Tk_Display(Tk_MainWindow(interp));
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count))
        return 0;
    int found = 0;
    for (unsigned i = 0; i < count; i++) {
        if (has_class(dpy, children[i], cls)) {
            found++;
            continue;
        }
        // A window manager's frame holds the client window one level down.
        Window r2, p2, *inner = nullptr;
        unsigned n2 = 0;
        if (XQueryTree(dpy, children[i], &r2, &p2, &inner, &n2)) {
            for (unsigned j = 0; j < n2; j++)
                if (has_class(dpy, inner[j], cls))
                    found++;
            if (inner)
                XFree(inner);
        }
    }
    if (children)
        XFree(children);
    return found;
}
