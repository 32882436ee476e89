#include "tools/sorvan.h"

#include "platform/process_start.h"
#include "platform/program_path.h"
#include "platform/registry_store.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

const char *const SORVAN_TITLE = "Sorvan " "ULVA " "5.4e";
const char *const SORVAN_KEY = "Software\\Tavrel Incorporated\\Sorvan ULVA 5.4e";
const char *const SORVAN_SECTION = "Startup Section";
const char *const SORVAN_SHOW_VALUE = "Show Startup Dialog";
const char *const SORVAN_READER_KEY = "AcroExch.Document\\protocol\\StdFileEditing\\server";
const char *const SORVAN_SHELL_CLASS = "Palwin";

static const char NOTICE[] = "Copyright (c) Tavrel Incorporated. All rights reserved.";

// Dialog resources and controls.
enum {
    SPLASH_DIALOG = 100, SPLASH_TEXT = 101, SPLASH_PICTURE = 106, SPLASH_TIMER = 1070,
    MENU_DIALOG = 107, MENU_LOGO = 108, MENU_CHECK = 1080, MENU_CLOSE = 1084, MENU_VERSION = 1085,
};
enum { RESULT_CANCEL = 0, RESULT_OK = 1 };

constexpr unsigned BAND_COLOUR = 0x8184FFu;
constexpr unsigned BAND_HOVER_COLOUR = 0x0000FFu;
static const char LABEL_FONT[] = "arial";
constexpr int LABEL_FONT_TENTHS = 180;

// ---- Pure parts ----

std::string sorvan_command_line(const char *program, int argc, char *const argv[])
{
    std::string line = "\"";
    line += program;
    line += "\" -gui ";
    for (int i = 0; i < argc; i++) {
        line += ' ';
        line += argv[i];
    }
    return line;
}

static const char *last_separator(const char *path, const char *end)
{
    for (const char *p = end; p > path;) {
        --p;
        if (*p == '/' || *p == '\\')
            return p;
    }
    return nullptr;
}

int sorvan_kernel_path(const char *self, const char *debug_exe, char *buf, int size)
{
    if (debug_exe && *debug_exe)
        return snprintf(buf, (size_t)size, "%s", debug_exe) < size;
    const char *sep = last_separator(self, self + strlen(self));
    int dir = sep ? (int)(sep - self) + 1 : 0;
    return snprintf(buf, (size_t)size, "%.*starok", dir, self) < size;
}

int sorvan_docs_dir(const char *self, char *buf, int size)
{
    const char *last = last_separator(self, self + strlen(self));
    const char *before = last ? last_separator(self, last) : nullptr;
    if (!before)
        return 0;
    return snprintf(buf, (size_t)size, "%.*sdocs", (int)(before - self) + 1, self) < size;
}

dlg_rect sorvan_band(dlg_rect version_text, dlg_rect check_box, int i)
{
    int c = version_text.bottom;
    int h = (check_box.top - c) / 5;
    int top = c + i * h - h / 2;
    return {version_text.left, top, version_text.right, top + h};
}

int sorvan_band_at(dlg_rect version_text, dlg_rect check_box, int x, int y)
{
    dlg_rect first = sorvan_band(version_text, check_box, 1);
    dlg_rect last = sorvan_band(version_text, check_box, 4);
    if (x < first.left || x >= first.right || y < first.top || y >= last.bottom)
        return 0;
    for (int i = 1; i <= 4; i++) {
        dlg_rect b = sorvan_band(version_text, check_box, i);
        if (y >= b.top && y < b.bottom)
            return i;
    }
    return 0;
}

// ---- Settings ----

static std::string settings_key()
{
    return std::string(SORVAN_KEY) + "\\" + SORVAN_SECTION;
}

int sorvan_read_show_startup()
{
    reg_key *key;
    if (reg_open_key(REG_HKEY_CURRENT_USER, settings_key().c_str(), &key) != REG_OK)
        return 1;
    uint32_t type = 0, value = 1, size = sizeof value;
    long r = reg_query_value(key, SORVAN_SHOW_VALUE, &type, &value, &size);
    reg_close_key(key);
    if (r != REG_OK || type != REG_TYPE_DWORD || size != sizeof value)
        return 1;
    return (int)value;
}

void sorvan_write_show_startup(int value)
{
    reg_key *key;
    if (reg_create_key(REG_HKEY_CURRENT_USER, settings_key().c_str(), &key) != REG_OK)
        return;
    uint32_t v = (uint32_t)value;
    reg_set_value(key, SORVAN_SHOW_VALUE, REG_TYPE_DWORD, &v, sizeof v);
    reg_flush_key(key);
    reg_close_key(key);
}

// The PDF reader's command, or 0 when the registry has none.
static int reader_command(char *buf, int size)
{
    reg_key *key;
    if (reg_open_key(REG_HKEY_CLASSES_ROOT, SORVAN_READER_KEY, &key) != REG_OK)
        return 0;
    uint32_t type = 0, n = (uint32_t)size - 1;
    long r = reg_query_value(key, "", &type, buf, &n);
    reg_close_key(key);
    if (r != REG_OK || type != REG_TYPE_SZ)
        return 0;
    buf[n < (uint32_t)size ? n : (uint32_t)size - 1] = '\0';
    return buf[0] != '\0';
}

// ---- The program ----

struct sorvan_run {
    char self[4096];
    int  argc;          // the launcher's arguments, without its name
    char **argv;
    int  band;          // highlighted band of the menu, 0 for none
    int  windows_at_start;
    int  countdown;
};

static std::string title_and_notice()
{
    return std::string(SORVAN_TITLE) + "\n" + NOTICE;
}

// ---- Start-up menu ----

static void menu_init(dlg_dialog *d, void *data)
{
    sorvan_run *run = (sorvan_run *)data;
    dlg_set_text(d, MENU_VERSION, title_and_notice().c_str());
    run->band = 0;
    dlg_set_check(d, MENU_CHECK, sorvan_read_show_startup() == 0);
}

static void menu_paint(dlg_dialog *d, void *data)
{
    sorvan_run *run = (sorvan_run *)data;
    static const char *const labels[] = {nullptr, "Run Sorvan", nullptr, "Sorvan Tutorial", "Users Guide"};
    dlg_rect v = dlg_control_rect(d, MENU_VERSION), c = dlg_control_rect(d, MENU_CHECK);
    for (int i = 1; i <= 4; i++)
        if (labels[i])
            dlg_draw_text(d, sorvan_band(v, c, i), labels[i], i == run->band ? BAND_HOVER_COLOUR : BAND_COLOUR,
                          LABEL_FONT, LABEL_FONT_TENTHS, 1);
    dlg_set_font(d, "lucida", 149);
}

static void menu_move(dlg_dialog *d, void *data, int x, int y)
{
    sorvan_run *run = (sorvan_run *)data;
    int band = sorvan_band_at(dlg_control_rect(d, MENU_VERSION), dlg_control_rect(d, MENU_CHECK), x, y);
    if (band != run->band) {
        run->band = band;
        dlg_invalidate(d);
    }
}

static void start_reader(const char *reader, const char *pdf)
{
    char *argv[] = {const_cast<char *>(reader), const_cast<char *>(pdf), nullptr};
    int error = 0;
    if (plat_process_start(reader, argv, &error) < 0) {
        dlg_beep();
        dlg_message_box(SORVAN_TITLE, "An error has occured attempting to open the document.", 1);
    }
}

static void open_manual(dlg_dialog *d, sorvan_run *run, bool guide)
{
    char reader[1025];
    if (!reader_command(reader, sizeof reader)) {
        dlg_message_box(SORVAN_TITLE,
                        "Adobe Acrobat Reader was not found.  Please install Acrobat Reader and try again.", 1);
        dlg_end(d, RESULT_CANCEL);
        return;
    }
    char docs[4096];
    if (!sorvan_docs_dir(run->self, docs, sizeof docs))
        docs[0] = '\0';
    std::string pdf = std::string(docs) + "/" + (guide ? "ulva_man.pdf" : "ulva_tutor.pdf");
    struct stat st;
    if (stat(pdf.c_str(), &st) != 0) {
        std::string text = guide ? "Unable to find the User's Manual.  It should be located at : "
                                 : "Unable to find the Tutorial.  It should be located at : ";
        dlg_message_box(SORVAN_TITLE, (text + pdf).c_str(), 1);
        return;
    }
    start_reader(reader, pdf.c_str());
}

static void menu_button_up(dlg_dialog *d, void *data, int x, int y)
{
    sorvan_run *run = (sorvan_run *)data;
    switch (sorvan_band_at(dlg_control_rect(d, MENU_VERSION), dlg_control_rect(d, MENU_CHECK), x, y)) {
    case 1: dlg_end(d, RESULT_OK); break;
    case 3: open_manual(d, run, false); break;
    case 4: open_manual(d, run, true); break;
    default: break;
    }
}

static void menu_command(dlg_dialog *d, void *, int control)
{
    if (control == MENU_CHECK)
        sorvan_write_show_startup(dlg_get_check(d, MENU_CHECK) ? 0 : 1);
    else if (control == MENU_CLOSE)
        dlg_end(d, RESULT_CANCEL);
}

static int run_menu(sorvan_run *run)
{
    dlg_callbacks cb = {};
    cb.init = menu_init;
    cb.paint = menu_paint;
    cb.mouse_move = menu_move;
    cb.button_up = menu_button_up;
    cb.command = menu_command;
    dlg_dialog *d = dlg_create(MENU_DIALOG, SORVAN_TITLE, 220, 223, &cb, run);
    dlg_add_picture(d, MENU_LOGO, 0, 0, 220, 62, SORVAN_TITLE);
    dlg_add_static(d, MENU_VERSION, 10, 64, 200, 18, "Version Number");
    dlg_add_check_box(d, MENU_CHECK, 10, 186, 130, 12, "Dont show me this dialog again");
    dlg_add_button(d, MENU_CLOSE, 160, 202, 50, 14, "Close");
    int result = dlg_run(d);
    dlg_destroy(d);
    return result;
}

// ---- Splash ----

static void start_kernel(sorvan_run *run)
{
    char program[4096];
    if (!sorvan_kernel_path(run->self, getenv("DEBUG_TAROK_EXE"), program, sizeof program))
        program[0] = '\0';
    char **argv = (char **)calloc((size_t)run->argc + 3, sizeof(char *));
    int error = 0, pid = -1;
    if (argv) {
        argv[0] = program;
        argv[1] = const_cast<char *>("-gui");
        for (int i = 0; i < run->argc; i++)
            argv[i + 2] = run->argv[i];
        pid = plat_process_start(program, argv, &error);
        free(argv);
    }
    if (pid < 0) {
        dlg_beep();
        dlg_message_box("Fatal Error", "Fatal Error in Sorvan, error attempting to launch tarok.", 1);
    }
}

static void splash_init(dlg_dialog *d, void *data)
{
    sorvan_run *run = (sorvan_run *)data;
    run->windows_at_start = dlg_count_windows_of_class(SORVAN_SHELL_CLASS);
    run->countdown = 3;
    start_kernel(run);
    dlg_set_text(d, SPLASH_TEXT, title_and_notice().c_str());
    dlg_set_timer(d, SPLASH_TIMER, 1000);
}

static void splash_timer(dlg_dialog *d, void *data, int timer)
{
    sorvan_run *run = (sorvan_run *)data;
    if (timer != SPLASH_TIMER)
        return;
    if (run->countdown <= 0) {
        dlg_kill_timer(d, SPLASH_TIMER);
        dlg_end(d, RESULT_OK);
    } else if (dlg_count_windows_of_class(SORVAN_SHELL_CLASS) > run->windows_at_start) {
        run->countdown = 0;
    } else {
        run->countdown--;
    }
}

static void splash_double_click(dlg_dialog *, void *, int, int)
{
    sorvan_write_show_startup(1);
}

static void run_splash(sorvan_run *run)
{
    dlg_callbacks cb = {};
    cb.init = splash_init;
    cb.timer = splash_timer;
    cb.double_click = splash_double_click;
    dlg_dialog *d = dlg_create(SPLASH_DIALOG, SORVAN_TITLE, 247, 205, &cb, run);
    dlg_add_picture(d, SPLASH_PICTURE, 0, 0, 247, 205, SORVAN_TITLE);
    dlg_add_static(d, SPLASH_TEXT, 4, 183, 239, 20, "");
    dlg_run(d);
    dlg_destroy(d);
}

int sorvan_main(int argc, char **argv)
{
    static sorvan_run run;
    if (!plat_program_path(run.self, sizeof run.self))
        snprintf(run.self, sizeof run.self, "%s", argv[0]);
    run.argc = argc - 1;
    run.argv = argv + 1;
    bool version = false;
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], "-version") == 0)
            version = true;

    char error[512];
    if (dlg_init("sorvan", error, sizeof error) != 0) {
        fprintf(stderr, "sorvan: %s\n", error);
        return 1;
    }
    if (version) {
        run_menu(&run);
        return 0;
    }
    if (sorvan_read_show_startup() != 0 && run_menu(&run) != RESULT_OK)
        return 0;
    run_splash(&run);
    return 0;
}
