// A printer device for the printing library, shaped after the Windows
// device context it stood on: a print dialog that answers a printer, the
// isotropic mapping, rectangular clip regions, lines, rectangles, text and
// fonts, and documents of pages. Output is PostScript with one DSC page per
// page, in device units (one unit a printer dot).
//
// The dialog's printer comes from TVR_PRINTER, a comma-separated list:
//   fail          the dialog fails
//   page=WxH      the paper in points (default 612x792)
//   dpi=N         printer dots per inch (default 300)
//   file=F        the PostScript file (default "tmolprint.ps")
//   nostart, nodelete   starting a document, or deleting the context, fails
//
// Message boxes are written to standard error as "[<title>] <text>" and,
// when TVR_MESSAGE_LOG names a file, appended to it one per line with the
// text's line ends written as "\n".
#pragma once

struct pd_dc;
struct pd_region;

enum { PD_HORZRES = 8, PD_VERTRES = 10 };

// Font handles the device knows: its system font, its variable-pitch ANSI
// font, and 100 + n for a font n points high.
enum { PD_SYSTEM_FONT = 1, PD_ANSI_VAR_FONT = 2, PD_POINT_FONT_BASE = 100 };

enum { PD_ICON_WARNING = 1, PD_ICON_ERROR = 2 };

// 1 and the device context, or 0 when the dialog fails.
int  pd_print_dialog(pd_dc **out);
int  pd_device_caps(pd_dc *dc, int index);
void pd_set_isotropic(pd_dc *dc, int window_x, int window_y, int viewport_x, int viewport_y,
                      int origin_x, int origin_y);
pd_region *pd_create_rect_region(int x0, int y0, int x1, int y1);
void pd_delete_region(pd_region *region);
// Regions are in device units; the selected region replaces the last.
void pd_select_clip(pd_dc *dc, pd_region *region);
void pd_move_to(pd_dc *dc, int x, int y);
void pd_line_to(pd_dc *dc, int x, int y);
void pd_rectangle(pd_dc *dc, int x0, int y0, int x1, int y1);  // outline only
void pd_text_out(pd_dc *dc, int x, int y, const char *text, int length);  // at the baseline
void pd_select_font(pd_dc *dc, int handle);
int  pd_start_doc(pd_dc *dc, const char *name);
int  pd_start_page(pd_dc *dc);
int  pd_end_page(pd_dc *dc);
int  pd_end_doc(pd_dc *dc);
int  pd_delete_dc(pd_dc *dc);

void plat_message_box(const char *text, const char *title, int icon);
