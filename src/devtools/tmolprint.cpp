// TMOLPRINT: the printing library of the layout tool. The object engine
// loads it and hands it its table of user-primitive routines; the layout
// tool calls its exports as primitives to print a drawing. One printer
// device context exists at a time; each drawing call reads its clip, font
// and offset from the engine's graphics-context object.
#include "platform/print_device.h"
#include "platform/st_engine.h"

#include <string.h>

#define TMOL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

up_routine *engine;

template <typename F>
F routine(int slot)
{
    return (F)engine[slot];
}

up_oop st_bool(int v) { return routine<UPCtoSTbool_fn>(UP_SLOT_CtoSTbool)(v); }
up_oop st_int(int v) { return routine<UPCtoSTint_fn>(UP_SLOT_CtoSTint)(v); }
up_oop st_nil() { return routine<UPnil_fn>(UP_SLOT_nil)(); }
int c_bool(up_oop o) { return routine<UPSTtoCbool_fn>(UP_SLOT_STtoCbool)(o); }
up_oop ivar(up_oop o, int i) { return routine<UPinstVarAt_fn>(UP_SLOT_instVarAt)(o, i); }
int byte_at(up_oop o, int i) { return routine<UPbyteAt_fn>(UP_SLOT_byteAt)(o, i); }
up_oop basic_at(up_oop o, int i) { return routine<UPbasicAt_fn>(UP_SLOT_basicAt)(o, i); }

// An integer of the engine; anything else counts as 0.
int c_int(up_oop o)
{
    if (!routine<UPisInteger_fn>(UP_SLOT_isInteger)(o))
        return 0;
    return routine<UPSTtoCint_fn>(UP_SLOT_STtoCint)(o);
}

int ivar_int(up_oop o, int i) { return c_int(ivar(o, i)); }

void set_ivar(up_oop o, int i, up_oop v)
{
    routine<UPinstVarAtPut_fn>(UP_SLOT_instVarAtPut)(o, i, v);
}

constexpr int TEXT_MAX = 4095;

// A string of the engine, at most 4095 characters.
int copy_text(up_oop o, char *buffer)
{
    int n = routine<UPcopySTtoCstring_fn>(UP_SLOT_copySTtoCstring)(o, buffer, TEXT_MAX + 1);
    buffer[TEXT_MAX] = 0;
    return n < 0 ? 0 : (n > TEXT_MAX ? TEXT_MAX : n);
}

const char GRAPHICS_FAILURE[] = "Graphics failure";
const char NOT_INITIALISED[] = "The printer has not been properly initialised.\nPrinting abandoned";
const char CONTEXT_NOT_INITIALISED[] = "Printer context not initialised";

void failure(const char *text) { plat_message_box(text, GRAPHICS_FAILURE, PD_ICON_WARNING); }

struct printer_state {
    pd_dc     *dc;
    int        horzres, vertres;
    int        margin_x, margin_y;
    pd_region *page_clip;
};
printer_state printer;

// Clip, text alignment, background and font from the graphics context; the
// call's own clip region, or null.
pd_region *set_up(up_oop gc)
{
    pd_region *clip = nullptr;
    int x = ivar_int(gc, 2), y = ivar_int(gc, 3), w = ivar_int(gc, 4), h = ivar_int(gc, 5);
    if (w != 0 || h != 0) {
        clip = pd_create_rect_region(x, y, x + w, y + h);
        pd_select_clip(printer.dc, clip);
    }
    up_oop font = ivar(gc, 9);
    pd_select_font(printer.dc, byte_at(font, 1) | byte_at(font, 2) << 8);
    return clip;
}

void restore(pd_region *clip)
{
    pd_select_clip(printer.dc, printer.page_clip);
    if (clip)
        pd_delete_region(clip);
    pd_select_font(printer.dc, PD_SYSTEM_FONT);
}

}  // namespace

TMOL_EXPORT int UPLoadInitialize(up_routine *table)
{
    engine = table;
    return UP_PROTOCOL_VERSION;
}

TMOL_EXPORT int LibMain() { return 1; }
TMOL_EXPORT int WEP() { return 1; }

TMOL_EXPORT up_oop tmolPrintOpenDC(up_oop size)
{
    if (printer.dc) {
        failure("The printer context has not been properly\nclosed by the last program.\n"
                "Printing abandoned");
        return st_bool(0);
    }
    pd_dc *dc;
    if (!pd_print_dialog(&dc)) {
        plat_message_box("PrintDLG(PD_RETURNDC) failed", "Printer Error", PD_ICON_ERROR);
        return st_int(0);
    }
    printer.dc = dc;
    printer.horzres = pd_device_caps(dc, PD_HORZRES);
    printer.vertres = pd_device_caps(dc, PD_VERTRES);
    printer.margin_x = printer.horzres * 5 / 100;
    printer.margin_y = printer.vertres * 5 / 100;
    pd_set_isotropic(dc, printer.horzres, printer.vertres, printer.horzres, printer.vertres,
                     printer.margin_x, printer.margin_y);
    printer.page_clip = pd_create_rect_region(printer.margin_x - 1, printer.margin_y - 1,
                                              printer.horzres - printer.margin_x + 1,
                                              printer.vertres - printer.margin_y + 1);
    pd_select_clip(dc, printer.page_clip);
    set_ivar(size, 1, st_int(printer.horzres - 2 * printer.margin_x));
    set_ivar(size, 2, st_int(printer.vertres - 2 * printer.margin_y));
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintStartDoc()
{
    if (!printer.dc) {
        failure(NOT_INITIALISED);
        return st_bool(0);
    }
    if (!pd_start_doc(printer.dc, "Tremola Display")) {
        failure("Printer Error: Can't start the document");
        return st_nil();
    }
    pd_start_page(printer.dc);
    pd_select_clip(printer.dc, printer.page_clip);
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintNewPage()
{
    if (!printer.dc) {
        failure(CONTEXT_NOT_INITIALISED);
        return st_bool(0);
    }
    pd_end_page(printer.dc);
    pd_start_page(printer.dc);
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintEndDoc()
{
    if (!printer.dc) {
        failure(CONTEXT_NOT_INITIALISED);
        return st_bool(0);
    }
    pd_end_page(printer.dc);
    pd_end_doc(printer.dc);
    if (!pd_delete_dc(printer.dc)) {
        failure("Can't delete device context");
        return st_nil();
    }
    printer.dc = nullptr;
    pd_delete_region(printer.page_clip);
    printer.page_clip = nullptr;
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintLine(up_oop gc, up_oop from, up_oop to)
{
    if (!printer.dc) {
        failure(NOT_INITIALISED);
        return st_bool(0);
    }
    pd_region *clip = set_up(gc);
    pd_move_to(printer.dc, ivar_int(from, 1), ivar_int(from, 2));
    pd_line_to(printer.dc, ivar_int(to, 1), ivar_int(to, 2));
    restore(clip);
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintRectangularBorder(up_oop gc, up_oop origin, up_oop extent)
{
    if (!printer.dc) {
        failure(NOT_INITIALISED);
        return st_bool(0);
    }
    pd_region *clip = set_up(gc);
    int x = ivar_int(origin, 1) + ivar_int(gc, 11), y = ivar_int(origin, 2) + ivar_int(gc, 12);
    pd_rectangle(printer.dc, x, y, x + ivar_int(extent, 1), y + ivar_int(extent, 2));
    restore(clip);
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintString(up_oop gc, up_oop string, up_oop point)
{
    if (!printer.dc) {
        failure(NOT_INITIALISED);
        return st_bool(0);
    }
    static char text[TEXT_MAX + 1];
    int n = copy_text(string, text);
    pd_region *clip = set_up(gc);
    pd_text_out(printer.dc, ivar_int(point, 1), ivar_int(point, 2), text, n);
    restore(clip);
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintTitle(up_oop string)
{
    if (!printer.dc) {
        failure(NOT_INITIALISED);
        return st_bool(0);
    }
    static char text[TEXT_MAX + 1];
    int n = copy_text(string, text);
    pd_region *page = pd_create_rect_region(0, 0, printer.horzres, printer.vertres);
    pd_select_clip(printer.dc, page);
    pd_select_font(printer.dc, PD_ANSI_VAR_FONT);
    pd_text_out(printer.dc, printer.margin_x, -(printer.margin_y / 4), text, n);
    pd_select_clip(printer.dc, printer.page_clip);
    pd_delete_region(page);
    return st_bool(1);
}

TMOL_EXPORT up_oop tmolPrintPolyline(up_oop gc, up_oop points, up_oop origin, up_oop count,
                                     up_oop closed)
{
    if (!printer.dc) {
        failure(NOT_INITIALISED);
        return st_bool(0);
    }
    pd_region *clip = set_up(gc);
    int ox = ivar_int(origin, 1), oy = ivar_int(origin, 2);
    int n = c_int(count);
    int first_x = 0, first_y = 0;
    bool short_array = false;
    // The count comes from the caller: the points are taken only as far as
    // the array holds them.
    for (int i = 1; i <= n; i++) {
        up_oop p = basic_at(points, i);
        if (p == st_nil()) {
            short_array = true;
            break;
        }
        int x = ivar_int(p, 1) + ox, y = ivar_int(p, 2) + oy;
        if (i == 1) {
            first_x = x;
            first_y = y;
            pd_move_to(printer.dc, x, y);
        } else {
            pd_line_to(printer.dc, x, y);
        }
    }
    if (!short_array && n >= 1 && c_bool(closed))
        pd_line_to(printer.dc, first_x, first_y);
    restore(clip);
    if (short_array) {
        failure("The polyline has fewer points than its count");
        return st_bool(0);
    }
    return st_bool(1);
}
