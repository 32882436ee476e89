// Modal dialogs for the launcher, standing where the Windows dialog
// resources stood: a white dialog of a given size in dialog units, holding
// pictures, static texts, a check box and push buttons, with a timer, mouse
// and paint callbacks for what the dialog draws itself, and message boxes
// with a beep. It runs over Tk in one interpreter of the program.
//
// Coordinates are window pixels of the dialog's client area; dialog units
// convert with the dialog font's base units (6 by 13 pixels: x * 6 / 4,
// y * 13 / 8).
//
// For tests:
//   TVR_MESSAGE_LOG   message boxes and beeps are appended to this file
//                     ("[<title>] <text>", "[beep]") instead of being shown
//   TVR_DIALOG_LOG    dialog events are appended: "open <id>", "end <id>
//                     <result>", "tick <timer>", "text <control> <text>",
//                     "draw <colour> <text>", "check <control> <0|1>"
//   TVR_DIALOG_SCRIPT a Tcl script evaluated when each modal dialog has
//                     appeared, with the global "dialog" holding its id;
//                     widgets are ".d<id>.c" (the client area) and
//                     ".d<id>.c.w<control>", and "dlg_rect <control>" gives
//                     a control's "left top right bottom".
#pragma once

struct dlg_dialog;

struct dlg_rect {
    int left, top, right, bottom;
};

// What the dialog's callbacks receive.
struct dlg_callbacks {
    void (*init)(dlg_dialog *d, void *data);                // after the controls exist
    void (*paint)(dlg_dialog *d, void *data);               // draw the dialog's own items
    void (*mouse_move)(dlg_dialog *d, void *data, int x, int y);
    void (*button_up)(dlg_dialog *d, void *data, int x, int y);
    void (*double_click)(dlg_dialog *d, void *data, int x, int y);
    void (*timer)(dlg_dialog *d, void *data, int timer);
    void (*command)(dlg_dialog *d, void *data, int control); // button clicked, box toggled
};

// Starts the layer: an interpreter with Tk, the program's main window kept
// hidden. 0, or -1 with the reason in error.
int dlg_init(const char *app_name, char *error, int size);
// Whether dlg_init succeeded.
int dlg_ready();

int dlg_du_x(int du);
int dlg_du_y(int du);

// A dialog of width by height dialog units, titled; shown by dlg_run.
dlg_dialog *dlg_create(int id, const char *title, int width_du, int height_du,
                       const dlg_callbacks *callbacks, void *data);
// Controls, positioned in dialog units.
void dlg_add_picture(dlg_dialog *d, int control, int x, int y, int w, int h, const char *caption);
void dlg_add_static(dlg_dialog *d, int control, int x, int y, int w, int h, const char *text);
void dlg_add_check_box(dlg_dialog *d, int control, int x, int y, int w, int h, const char *label);
void dlg_add_button(dlg_dialog *d, int control, int x, int y, int w, int h, const char *label);

void dlg_set_text(dlg_dialog *d, int control, const char *text);
void dlg_set_check(dlg_dialog *d, int control, int checked);
int  dlg_get_check(dlg_dialog *d, int control);
// A control's rectangle in window pixels; all zero for an unknown control.
dlg_rect dlg_control_rect(dlg_dialog *d, int control);
dlg_rect dlg_client_rect(dlg_dialog *d);

// Drawing in paint: text centred in a rectangle, transparent background,
// colour as 0xRRGGBB, a font given as family, size in tenths of a point
// and italic.
void dlg_draw_text(dlg_dialog *d, dlg_rect r, const char *text, unsigned rgb, const char *family,
                   int tenths, int italic);
// The dialog's font (given on each repaint).
void dlg_set_font(dlg_dialog *d, const char *family, int tenths);
// Asks for a repaint of the dialog's own items.
void dlg_invalidate(dlg_dialog *d);

void dlg_set_timer(dlg_dialog *d, int timer, int period_ms);
void dlg_kill_timer(dlg_dialog *d, int timer);

// Shows the dialog modally until dlg_end; the result given there.
int  dlg_run(dlg_dialog *d);
void dlg_end(dlg_dialog *d, int result);
void dlg_destroy(dlg_dialog *d);

// The warning beep, and a message box with an OK button (error icon when
// error is set).
void dlg_beep();
void dlg_message_box(const char *title, const char *text, int error);

// The number of top-level windows of the display whose class is cls (the
// children of the root window, and their children where a window manager
// frames them).
int dlg_count_windows_of_class(const char *cls);
