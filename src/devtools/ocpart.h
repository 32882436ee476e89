// The symbol generator's part record and its reader of part definition
// files (".def"): one part, its name text and its pins.
#pragma once

struct OcPin {
    char *name;
    char  kind;  // 'I', 'B' or 'O'
    int   bus;
};

struct OcPart {
    char   *part_name;
    char   *name_text;
    OcPin **pins;  // null-terminated
    int     left_count;
    int     right_count;
    int     capacity;
    int     pin_count;
};

OcPart     *readPartFile(const char *path);
OcPart     *createPartRecord(const char *part_name, const char *name_text);
int         addPin(OcPart *part, const char *name, char kind, int bus);
int         getPin(OcPart *part, int index, const char **name, char *kind, int *bus);
const char *getPartName(OcPart *part);
int         getPinCount(OcPart *part);
int         getLeftPinCount(OcPart *part);
int         getRightPinCount(OcPart *part);
int         getMaxNameWidth(OcPart *part);
void        deletePartRecord(OcPart *part);
const char *busPinName(const char *name);
int         getSymbolSize(OcPart *part, int *width, int *height);
