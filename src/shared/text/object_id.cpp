#include "shared/text/object_id.h"
#include "shared/text/char_class.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace {

uint64_t id_key(uintptr_t ptr, char kind)
{
    return ((uint64_t)(unsigned char)kind << 32) | (uint64_t)(uint32_t)ptr;
}

std::unordered_set<uint64_t> &live_ids()
{
    static std::unordered_set<uint64_t> ids;
    return ids;
}

bool is_zero_number(const char *text)
{
    if (!cc_is_digit(text[0]))
        return false;
    for (const char *p = text; *p; p++)
        if (*p != '0')
            return false;
    return true;
}

} // namespace

char *PtrToId(const void *ptr, char kind, char *buf)
{
    if (!ptr) {
        buf[0] = '0';
        buf[1] = '\0';
        return buf;
    }
    snprintf(buf, OBJECT_ID_SIZE, "%c%lu", kind, (unsigned long)(uintptr_t)ptr);
    live_ids().insert(id_key((uintptr_t)ptr, kind));
    return buf;
}

void *IdToPtr(const char *id, char kind)
{
    if (!id)
        return nullptr;
    if (id[0] == kind && cc_is_digit(id[1])) {
        char *end;
        unsigned long long v = strtoull(id + 1, &end, 10);
        if (*end == '\0' && v <= UINT32_MAX && v != 0 &&
            live_ids().count(id_key((uintptr_t)v, kind)))
            return (void *)(uintptr_t)v;
        fprintf(stderr, "IdToPtr: no live object has id \"%s\"\n", id);
        return nullptr;
    }
    if (!is_zero_number(id))
        fprintf(stderr, "IdToPtr: invalid id \"%s\", expected '%c'\n", id, kind);
    return nullptr;
}

void ReleaseId(const void *ptr, char kind)
{
    live_ids().erase(id_key((uintptr_t)ptr, kind));
}

void id_registry_clear()
{
    live_ids().clear();
}
