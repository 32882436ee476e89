#include "platform/print_device.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

struct pd_region {
    int x0, y0, x1, y1;
};

struct pd_dc {
    int         page_w = 612, page_h = 792, dpi = 300;
    std::string file = "tmolprint.ps";
    bool        no_start = false, no_delete = false;
    FILE       *out = nullptr;
    int         pages = 0;
    bool        in_page = false;
    int         window_x = 1, window_y = 1, viewport_x = 1, viewport_y = 1;
    int         origin_x = 0, origin_y = 0;
    int         cur_x = 0, cur_y = 0;  // device units
    int         font = PD_SYSTEM_FONT;
    pd_region   clip{0, 0, 0, 0};
    bool        has_clip = false;
};

namespace {

int horzres(const pd_dc *dc) { return dc->page_w * dc->dpi / 72; }
int vertres(const pd_dc *dc) { return dc->page_h * dc->dpi / 72; }

int dev_x(const pd_dc *dc, int x) { return x * dc->viewport_x / dc->window_x + dc->origin_x; }
int dev_y(const pd_dc *dc, int y) { return y * dc->viewport_y / dc->window_y + dc->origin_y; }

// The page's drawing state: device units, y down, one-unit lines, clip and
// font as selected.
void page_state(pd_dc *dc)
{
    double s = 72.0 / dc->dpi;
    fprintf(dc->out, "0 %d translate %.6f %.6f scale 1 setlinewidth\n", dc->page_h, s, -s);
    if (dc->has_clip)
        fprintf(dc->out, "initclip %d %d %d %d rectclip\n", dc->clip.x0, dc->clip.y0,
                dc->clip.x1 - dc->clip.x0, dc->clip.y1 - dc->clip.y0);
}

void font_setup(pd_dc *dc)
{
    int points = dc->font >= PD_POINT_FONT_BASE ? dc->font - PD_POINT_FONT_BASE : 10;
    const char *face = dc->font == PD_SYSTEM_FONT ? "Courier" : "Helvetica";
    fprintf(dc->out, "/%s findfont %d scalefont setfont\n", face, points * dc->dpi / 72);
}

}  // namespace

int pd_print_dialog(pd_dc **out)
{
    *out = nullptr;
    pd_dc *dc = new pd_dc;
    std::string text = getenv("TVR_PRINTER") ? getenv("TVR_PRINTER") : "";
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find(',', at);
        std::string w = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (w == "fail") {
            delete dc;
            return 0;
        }
        if (w.rfind("page=", 0) == 0)
            sscanf(w.c_str() + 5, "%dx%d", &dc->page_w, &dc->page_h);
        else if (w.rfind("dpi=", 0) == 0)
            dc->dpi = atoi(w.c_str() + 4);
        else if (w.rfind("file=", 0) == 0)
            dc->file = w.substr(5);
        else if (w == "nostart")
            dc->no_start = true;
        else if (w == "nodelete")
            dc->no_delete = true;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    if (dc->page_w <= 0 || dc->page_h <= 0 || dc->dpi <= 0) {
        delete dc;
        return 0;
    }
    *out = dc;
    return 1;
}

int pd_device_caps(pd_dc *dc, int index)
{
    return index == PD_HORZRES ? horzres(dc) : index == PD_VERTRES ? vertres(dc) : 0;
}

void pd_set_isotropic(pd_dc *dc, int window_x, int window_y, int viewport_x, int viewport_y,
                      int origin_x, int origin_y)
{
    // Isotropic: one unit is as long across as down, the smaller scale wins.
    if (window_x <= 0 || window_y <= 0 || viewport_x <= 0 || viewport_y <= 0)
        return;
    if ((long long)viewport_x * window_y > (long long)viewport_y * window_x)
        viewport_x = (int)((long long)viewport_y * window_x / window_y);
    else
        viewport_y = (int)((long long)viewport_x * window_y / window_x);
    dc->window_x = window_x;
    dc->window_y = window_y;
    dc->viewport_x = viewport_x;
    dc->viewport_y = viewport_y;
    dc->origin_x = origin_x;
    dc->origin_y = origin_y;
}

pd_region *pd_create_rect_region(int x0, int y0, int x1, int y1)
{
    return new pd_region{x0, y0, x1, y1};
}

void pd_delete_region(pd_region *region) { delete region; }

void pd_select_clip(pd_dc *dc, pd_region *region)
{
    if (!region)
        return;
    dc->clip = *region;
    dc->has_clip = true;
    if (dc->in_page)
        fprintf(dc->out, "initclip %d %d %d %d rectclip\n", region->x0, region->y0,
                region->x1 - region->x0, region->y1 - region->y0);
}

void pd_move_to(pd_dc *dc, int x, int y)
{
    dc->cur_x = dev_x(dc, x);
    dc->cur_y = dev_y(dc, y);
}

void pd_line_to(pd_dc *dc, int x, int y)
{
    int nx = dev_x(dc, x), ny = dev_y(dc, y);
    if (dc->in_page)
        fprintf(dc->out, "newpath %d %d moveto %d %d lineto stroke\n", dc->cur_x, dc->cur_y, nx, ny);
    dc->cur_x = nx;
    dc->cur_y = ny;
}

void pd_rectangle(pd_dc *dc, int x0, int y0, int x1, int y1)
{
    if (!dc->in_page)
        return;
    int a = dev_x(dc, x0), b = dev_y(dc, y0), c = dev_x(dc, x1), d = dev_y(dc, y1);
    fprintf(dc->out, "newpath %d %d moveto %d %d lineto %d %d lineto %d %d lineto closepath stroke\n",
            a, b, c - 1, b, c - 1, d - 1, a, d - 1);
}

void pd_text_out(pd_dc *dc, int x, int y, const char *text, int length)
{
    if (!dc->in_page)
        return;
    font_setup(dc);
    fprintf(dc->out, "gsave %d %d translate 1 -1 scale 0 0 moveto (", dev_x(dc, x), dev_y(dc, y));
    for (int i = 0; i < length; i++) {
        unsigned char c = (unsigned char)text[i];
        if (c == '(' || c == ')' || c == '\\')
            fprintf(dc->out, "\\%c", c);
        else if (c < 32 || c > 126)
            fprintf(dc->out, "\\%03o", c);
        else
            fputc(c, dc->out);
    }
    fprintf(dc->out, ") show grestore\n");
}

void pd_select_font(pd_dc *dc, int handle) { dc->font = handle; }

int pd_start_doc(pd_dc *dc, const char *name)
{
    if (dc->no_start || dc->out)
        return 0;
    dc->out = fopen(dc->file.c_str(), "w");
    if (!dc->out)
        return 0;
    fprintf(dc->out, "%%!PS-Adobe-3.0\n%%%%Title: %s\n%%%%Creator: TMOLPRINT\n%%%%Pages: (atend)\n"
                     "%%%%BoundingBox: 0 0 %d %d\n%%%%EndComments\n"
                     "%%%%BeginSetup\n<< /PageSize [%d %d] >> setpagedevice\n%%%%EndSetup\n",
            name, dc->page_w, dc->page_h, dc->page_w, dc->page_h);
    dc->pages = 0;
    return 1;
}

int pd_start_page(pd_dc *dc)
{
    if (!dc->out || dc->in_page)
        return 0;
    dc->pages++;
    fprintf(dc->out, "%%%%Page: %d %d\ngsave\n", dc->pages, dc->pages);
    dc->in_page = true;
    page_state(dc);
    return 1;
}

int pd_end_page(pd_dc *dc)
{
    if (!dc->in_page)
        return 0;
    fprintf(dc->out, "grestore\nshowpage\n");
    dc->in_page = false;
    return 1;
}

int pd_end_doc(pd_dc *dc)
{
    if (!dc->out)
        return 0;
    if (dc->in_page)
        pd_end_page(dc);
    fprintf(dc->out, "%%%%Trailer\n%%%%Pages: %d\n%%%%EOF\n", dc->pages);
    int ok = fclose(dc->out) == 0;
    dc->out = nullptr;
    return ok;
}

int pd_delete_dc(pd_dc *dc)
{
    if (dc->no_delete)
        return 0;
    if (dc->out)
        pd_end_doc(dc);
    delete dc;
    return 1;
}

void plat_message_box(const char *text, const char *title, int icon)
{
    fprintf(stderr, "[%s] %s\n", title, text);
    if (const char *log = getenv("TVR_MESSAGE_LOG")) {
        if (FILE *f = fopen(log, "a")) {
            fprintf(f, "[%s] ", title);
            for (const char *p = text; *p; p++)
                fputs(*p == '\n' ? "\\n" : std::string(1, *p).c_str(), f);
            fputc('\n', f);
            fclose(f);
        }
    }
}
