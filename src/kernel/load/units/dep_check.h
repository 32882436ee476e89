// The dependency check of design units: a unit is up to date when every
// unit it was compiled against still carries the version text recorded for
// it, and each of those is up to date in turn.
#pragma once

struct dep_rec;

// One recorded dependency of a unit.
struct dep_entry {
    dep_rec   *unit;          // the record of the unit depended on
    char       version[33];   // the version text recorded for it
    dep_entry *next;
};

// One unit examined by the check; kept on the unit's library entry.
struct dep_rec {
    char      *library;
    char      *primary;
    char      *secondary;     // null without
    dep_entry *deps;          // newest first
    char       version[33];   // the unit's own version text
    int        flags;         // DEP_VISITED, DEP_OUT_OF_DATE
    dep_rec   *next;          // process-wide list
};
// DEP_FAILED: the unit could not be read or one of its lines was bad.
enum { DEP_VISITED = 1, DEP_OUT_OF_DATE = 2, DEP_FAILED = 4 };

// Version texts are kept to 32 characters, cut the same way wherever they
// are compared.
constexpr int DEP_VERSION_MAX = 32;

// The library the name "work" stands for in dependency lines.
extern const char *du_current_library;

// The unit's version text when it and everything it depends on are up to
// date, else null (after the messages when report is set).
const char *dep_check_unit(const char *library, const char *primary, const char *secondary, int report);
// Frees every dependency-check record (restart).
void dep_list_clear();

dep_rec *dep_find(const char *library, const char *primary, const char *secondary);
dep_rec *dep_add(const char *library, const char *primary, const char *secondary);
dep_rec *dep_find_or_add(const char *library, const char *primary, const char *secondary);
int      dep_visit(dep_rec *rec);
int      dep_read_unit(dep_rec *rec);
int      dep_add_dependency(dep_rec *rec, const char *library, const char *primary, const char *secondary,
                            const char *version);
