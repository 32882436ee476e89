// The shell's object commands (force, noforce, examine, exa, tvr_gui_find,
// guiLog, guiNolog, searchlog) and the dataset layer's hooks they reach.
#pragma once
#include <string>
#include <vector>

#include "shared/text/time_values.h"
#include <tcl.h>

enum { GUI_ITEM_ERROR = -1, GUI_ITEM_KERNEL = 0, GUI_ITEM_VIRTUAL = 1, GUI_ITEM_OTHER = 2 };
enum { GUI_SELECT_IN = 1, GUI_SELECT_OUT = 2, GUI_SELECT_INOUT = 4, GUI_SELECT_INTERNAL = 8, GUI_SELECT_ALL = 15 };
enum { GUI_FORCE_DEFAULT = 0, GUI_FORCE_DEPOSIT = 1, GUI_FORCE_DRIVE = 2, GUI_FORCE_FREEZE = 3 };
enum { GUI_LOG_RECURSIVE = 1, GUI_LOG_HOWMANY = 2, GUI_LOG_RESET = 4, GUI_LOG_ALL = 8 };
enum { GUI_SEARCH_RISING = 1, GUI_SEARCH_FALLING = 2, GUI_SEARCH_REVERSE = 4, GUI_SEARCH_DELTAS = 8 };

struct gui_force_request {
    int         kind;
    std::string repeat;   // the period as typed, empty when none
    std::string cancel;   // the cancel time as typed, empty when none
    std::string item;
};

struct gui_examine_request {
    int         radix;       // 1 for the default radix
    int         names;       // add each object's path
    int         delta;       // -1 for the last delta
    int         has_time;
    std::string time;
    int         has_expr;
    std::string expr;
    std::string context;
    int         recursive;
    int         selection;
    int         gui;
    int         kernel;
};

struct gui_search_request {
    int         flags;
    int         count;
    int         start_delta;
    int         has_expr;
    std::string expr;
    int         has_value;
    std::string value;
    std::string env;
    std::string start;
};

// What a search of the log found.
struct gui_search_result {
    int        found;
    tvrTime64T time;
    int        delta;
    int        matches;
};

// One object examined in a dataset.
struct gui_examined {
    std::string path;
    int         has_value;
    std::string value;
};

struct gui_object_hooks_rec {
    // The kind of the item the name matches in the current dataset, or
    // GUI_ITEM_ERROR with the message in interp.
    int (*item_kind)(Tcl_Interp *interp, const char *name);
    // The number of virtual objects the name matches.
    int (*virtual_matches)(Tcl_Interp *interp, const char *name);
    // The value converted to the virtual signal's type, split over its
    // elements: a new list of {element-path element-value} in *elements
    // (values in the default radix); an error leaves its message.
    int (*virtual_values)(Tcl_Interp *interp, const char *item, const char *value, Tcl_Obj **elements);
    // The full paths of the elements of every virtual signal the name
    // matches, as a new list in *elements.
    int (*virtual_elements)(Tcl_Interp *interp, const char *name, Tcl_Obj **elements);
    // Appends the matching objects with their values at the request's time;
    // an expression's value goes into *expr_value.
    int (*examine)(Tcl_Interp *interp, const gui_examine_request *request, int count, Tcl_Obj *const patterns[],
                   std::vector<gui_examined> *objects, std::string *expr_value);
    int (*find)(Tcl_Interp *interp, int recursive, int selection, int count, Tcl_Obj *const patterns[]);
    int (*log)(Tcl_Interp *interp, int nolog, int flags, int selection, Tcl_Obj *patterns);
    int (*search)(Tcl_Interp *interp, const gui_search_request *request, int count, Tcl_Obj *const patterns[],
                  gui_search_result *result);
};
extern gui_object_hooks_rec gui_object_hooks;
void gui_object_hooks_reset();

void gui_object_commands_register(Tcl_Interp *main_interp);
