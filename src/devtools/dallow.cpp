// dallow: the project set-up library. Its five exports tell the
// development system the screen's dots per inch and where outside programs
// are, open documents, and make a project active for the outside design
// tool. Each fills a buffer of at least 128 bytes that the caller owns.
#include "platform/registry_store.h"
#include "platform/shell_open.h"

#include <stdio.h>
#include <string.h>

#define DALLOW_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr uint32_t BUFFER = 128;

// Puts a value read from the registry into the caller's buffer as text:
// numbers are formatted, strings cut to the buffer and always terminated.
void value_text(char *buffer, uint32_t type, const char *data, uint32_t size)
{
    if ((type == REG_TYPE_DWORD || type == REG_TYPE_BINARY) && size == 4) {
        uint32_t v;
        memcpy(&v, data, 4);
        snprintf(buffer, BUFFER, "%u", v);
        return;
    }
    uint32_t n = size < BUFFER - 1 ? size : BUFFER - 1;
    memcpy(buffer, data, n);
    buffer[n] = 0;
}

// Reads a key's value as text into the buffer; the registry's result.
long read_text(reg_key *key, const char *name, char *buffer)
{
    char data[BUFFER];
    uint32_t type = 0, size = sizeof data;
    long r = reg_query_value(key, name, &type, data, &size);
    if (r == REG_OK)
        value_text(buffer, type, data, size);
    else
        buffer[0] = 0;
    return r;
}

long read_key_default(const char *subkey, char *buffer)
{
    reg_key *key;
    long r = reg_open_key(REG_HKEY_CLASSES_ROOT, subkey, &key);
    if (r != REG_OK)
        return r;
    r = read_text(key, "", buffer);
    reg_close_key(key);
    return r;
}

bool version_text(const char *v)
{
    int dots = 0;
    for (const char *p = v; *p; p++) {
        if (*p == '.')
            dots++;
        else if (*p < '0' || *p > '9')
            return false;
    }
    return dots <= 1;
}

// The open command of the newest key named after one of the prefixes.
long look_up(const char *first, const char *second, char *buffer)
{
    reg_key *root;
    if (reg_open_key(REG_HKEY_CLASSES_ROOT, "", &root) != REG_OK)
        return 1;
    char chosen[256] = "";
    double best = 0;
    bool versioned = false;
    for (uint32_t i = 0;; i++) {
        char name[256];
        uint32_t size = sizeof name;
        long r = reg_enum_key(root, i, name, &size);
        if (r == REG_NO_MORE_ITEMS)
            break;
        if (r != REG_OK)
            continue;
        const char *rest = nullptr;
        if (strncmp(name, first, strlen(first)) == 0)
            rest = name + strlen(first);
        else if (strncmp(name, second, strlen(second)) == 0)
            rest = name + strlen(second);
        if (!rest || !version_text(rest))
            continue;
        if (*rest) {
            double v = 0;
            sscanf(rest, "%lf", &v);
            if (v > best) {
                best = v;
                versioned = true;
                snprintf(chosen, sizeof chosen, "%s", name);
            }
        } else if (!versioned) {
            snprintf(chosen, sizeof chosen, "%s", name);
        }
    }
    reg_close_key(root);
    if (!*chosen)
        return 1;
    char subkey[300];
    snprintf(subkey, sizeof subkey, "%s\\shell\\open\\command", chosen);
    reg_key *key;
    if (reg_open_key(REG_HKEY_CLASSES_ROOT, subkey, &key) != REG_OK)
        return 1;
    long r = read_text(key, "", buffer);
    reg_close_key(key);
    return r;
}

}  // namespace

DALLOW_EXPORT int findacroread(const char *file) { return plat_shell_open(file); }

DALLOW_EXPORT int return_font_size(char *buffer)
{
    reg_key *key;
    if (reg_open_key(REG_HKEY_CURRENT_CONFIG, "Display\\Settings", &key) == REG_OK) {
        long r = read_text(key, "DPIPhysicalX", buffer);
        reg_close_key(key);
        if (r == REG_OK)
            return 0;
    }
    if (reg_open_key(REG_HKEY_CURRENT_CONFIG, "Software\\Fonts", &key) != REG_OK) {
        snprintf(buffer, BUFFER, "%d", 96);
        return 0;
    }
    uint32_t v = 0, type = 0, size = sizeof v;
    long r = reg_query_value(key, "LogPixels", &type, &v, &size);
    snprintf(buffer, BUFFER, "%d", r == REG_OK && size == 4 ? (int)v : 999);
    reg_close_key(key);
    return 0;
}

DALLOW_EXPORT long returnsyn(char *buffer)
{
    return read_key_default("DIOEDA\\Products\\SYNARIO41\\paths\\Bin", buffer);
}

DALLOW_EXPORT char *dallow(const char *directory, const char *name)
{
    static char message[BUFFER];
    char dir[BUFFER], project[BUFFER];
    if (!directory || !name || strlen(directory) >= BUFFER || strlen(name) >= BUFFER) {
        snprintf(message, sizeof message,
                 "Error: The project name or directory is longer than %u characters",
                 BUFFER - 1);
        return message;
    }
    strcpy(dir, directory);
    strcpy(project, name);
    reg_key *key;
    long r = reg_open_key(REG_HKEY_CURRENT_USER, "Software\\Viewlogic\\Workview_Office", &key);
    if (r != REG_OK) {
        snprintf(message, sizeof message, "Trying to get Project key handle. Error %ld", r);
        return message;
    }
    r = reg_set_value(key, "ActiveProject", REG_TYPE_SZ, project, (uint32_t)strlen(project) + 1);
    if (r != REG_OK) {
        snprintf(message, sizeof message,
                 "Error: Setting the Path Key's value got error code %ld", r);
        reg_close_key(key);
        return message;
    }
    r = reg_set_value(key, "ActiveProjectDir", REG_TYPE_SZ, dir, (uint32_t)strlen(dir) + 1);
    if (r != REG_OK) {
        snprintf(message, sizeof message,
                 "Error: Setting the active project path value got error conde %ld", r);
        reg_close_key(key);
        return message;
    }
    r = reg_flush_key(key);
    if (r != REG_OK) {
        snprintf(message, sizeof message, "Error: Flushing key returned error code %ld", r);
        reg_close_key(key);
        return message;
    }
    r = reg_close_key(key);
    if (r != REG_OK) {
        snprintf(message, sizeof message, "Error: Closing key returned error code %ld", r);
        return message;
    }
    return nullptr;
}

DALLOW_EXPORT long returnOrcadCommandString(char *buffer)
{
    if (look_up("OrCADExpressCIS", "OrCADExpress", buffer) == 0)
        return 0;
    long r = look_up("OrCADCaptureCIS", "OrCADCapture", buffer);
    if (r == 0)
        return 0;
    return r > 0 ? 1 : r;
}
