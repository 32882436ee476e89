#include "devtools/ocpart.h"

#include "devtools/allocpkg.h"
#include "devtools/cu_report.h"
#include "devtools/strngpkg.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

OcPart *createPartRecord(const char *part_name, const char *name_text)
{
    OcPart *p = (OcPart *)cu_alloc(sizeof(OcPart), "createPartRecord");
    p->part_name = string_copy(part_name);
    p->name_text = string_copy(name_text);
    p->capacity = 5;
    p->pins = (OcPin **)cu_alloc(p->capacity * (int)sizeof(OcPin *), "createPartRecord");
    return p;
}

void deletePartRecord(OcPart *part)
{
    if (!part)
        return;
    for (int i = 0; i < part->pin_count; i++) {
        ap_free(part->pins[i]->name);
        ap_free(part->pins[i]);
    }
    ap_free(part->pins);
    ap_free(part->part_name);
    ap_free(part->name_text);
    ap_free(part);
}

int addPin(OcPart *part, const char *name, char kind, int bus)
{
    if (!part || !name || (kind != 'I' && kind != 'B' && kind != 'O'))
        return 1;
    if (part->pin_count >= part->capacity - 1) {
        // A new table with the old entries and the rest null, so that one
        // null entry always follows the last pin.
        int capacity = part->capacity + 5;
        OcPin **table = (OcPin **)ap_malloc(capacity * (int)sizeof(OcPin *));
        if (!table)
            return 1;
        memcpy(table, part->pins, part->pin_count * sizeof(OcPin *));
        ap_free(part->pins);
        part->pins = table;
        part->capacity = capacity;
    }
    OcPin *pin = (OcPin *)cu_alloc(sizeof(OcPin), "addPin");
    pin->name = string_copy(name);
    pin->kind = kind;
    pin->bus = bus;
    part->pins[part->pin_count++] = pin;
    if (kind == 'O')
        part->right_count++;
    else
        part->left_count++;
    return 0;
}

int getPin(OcPart *part, int index, const char **name, char *kind, int *bus)
{
    if (!part || !part->pins || index < 0 || index >= part->left_count + part->right_count)
        return 1;
    OcPin *pin = part->pins[index];
    if (!pin || !pin->name)
        return 1;
    *name = pin->name;
    *kind = pin->kind;
    *bus = pin->bus;
    return 0;
}

const char *getPartName(OcPart *part) { return part ? part->part_name : nullptr; }
int getPinCount(OcPart *part) { return part ? part->left_count + part->right_count : 0; }
int getLeftPinCount(OcPart *part) { return part ? part->left_count : 0; }
int getRightPinCount(OcPart *part) { return part ? part->right_count : 0; }

int getMaxNameWidth(OcPart *part)
{
    if (!part)
        return 0;
    int in = 0, other = 0;
    for (int i = 0; i < part->pin_count; i++) {
        int n = (int)strlen(part->pins[i]->name);
        int &m = part->pins[i]->kind == 'I' ? in : other;
        if (n > m)
            m = n;
    }
    return in + other;
}

const char *busPinName(const char *name)
{
    static std::string buffer;
    if (!name)
        return nullptr;
    const char *open = strchr(name, '[');
    const char *colon = open ? strchr(open, ':') : nullptr;
    const char *close = colon ? strchr(colon, ']') : nullptr;
    if (!open || !colon || !close || close == colon + 1)
        return nullptr;
    buffer.assign(name, (size_t)(colon - name));
    buffer += ':';
    buffer += colon + 1;
    return buffer.c_str();
}

int getSymbolSize(OcPart *part, int *width, int *height)
{
    if (!part)
        return 1;
    *width = (getMaxNameWidth(part) + 6) * 5;
    int rows = part->left_count > part->right_count ? part->left_count : part->right_count;
    *height = getPinCount(part) == 0 ? 20 : (rows + 1) * 10;
    return 0;
}

// The words of a line, cut at blanks, tabs and line ends. A pin name keeps
// a minus sign ("RESET-N" is one name).
static std::vector<std::string> words_of(const std::string &line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        size_t j = line.find_first_not_of(" \t\r\n", i);
        if (j == std::string::npos)
            break;
        size_t k = line.find_first_of(" \t\r\n", j);
        if (k == std::string::npos)
            k = line.size();
        words.push_back(line.substr(j, k - j));
        i = k;
    }
    return words;
}

OcPart *readPartFile(const char *path)
{
    if (!path || !*path)
        return nullptr;
    FILE *f = fopen(path, "r");
    if (!f)
        return nullptr;
    OcPart *part = nullptr;
    std::string part_name;
    bool have_part_name = false, ended = false;
    char *raw = nullptr;
    size_t cap = 0;
    ssize_t n;
    int line_number = 0;
    while ((n = getline(&raw, &cap, f)) > 0) {
        line_number++;
        std::string line(raw, (size_t)n);
        if (line[0] == '\n')
            continue;
        std::vector<std::string> w = words_of(line);
        if (w.empty())
            continue;
        const std::string &key = w[0];
        if (ended && (key == "$PART" || key == "$PIN" || key == "$END")) {
            cu_fprintf(stdout, "Multiple parts in a file.\n");
            break;
        }
        if (key == "$PART") {
            if (w.size() > 1) {
                part_name = w[1];
                have_part_name = true;
            }
        } else if (key == "$NAME") {
            if (ended)
                cu_fprintf(stdout, "Multiple parts in a file.\n");
            deletePartRecord(part);
            part = createPartRecord(have_part_name ? part_name.c_str() : nullptr,
                                    w.size() > 1 ? w[1].c_str() : "");
        } else if (key == "$PIN") {
            char kind = w.size() > 2 ? w[2][0] : 0;
            if (w.size() < 3 || (kind != 'I' && kind != 'B' && kind != 'O') || !part) {
                while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                    line.pop_back();
                cu_reportf(WARNING, "readPartFile", 0,
                           "Pin ignored at line %d of \"%s\": \"%s\" needs a pin name and the "
                           "kind I, B or O after a $NAME line",
                           line_number, path, line.c_str());
                continue;
            }
            addPin(part, w[1].c_str(), kind, busPinName(w[1].c_str()) ? 1 : 0);
        } else if (key == "$END") {
            ended = true;
        }
    }
    free(raw);
    fclose(f);
    return part;
}
