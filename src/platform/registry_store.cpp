#include "platform/registry_store.h"

#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char *hive_names[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                      "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_CONFIG"};

struct value_rec {
    uint32_t    type;
    std::string data;
};

std::string root_dir()
{
    if (const char *r = getenv("TVR_REGISTRY_ROOT"))
        return r;
    const char *home = getenv("HOME");
    return std::string(home ? home : ".") + "/.tvr-registry";
}

// The directory of a key; false for a path that would leave the store.
bool key_dir(reg_hive hive, const char *subkey, std::string &out)
{
    if ((int)hive < 0 || hive > REG_HKEY_CURRENT_CONFIG)
        return false;
    out = root_dir() + "/" + hive_names[hive];
    std::string part;
    for (const char *p = subkey;; p++) {
        if (*p == '\\' || *p == 0) {
            if (part == "." || part == ".." || part.find('/') != std::string::npos)
                return false;
            if (!part.empty())
                out += "/" + part;
            part.clear();
            if (!*p)
                break;
        } else {
            part += *p;
        }
    }
    return true;
}

bool is_dir(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> fault_lines(const std::string &dir)
{
    std::vector<std::string> lines;
    FILE *f = fopen((dir + "/faults").c_str(), "r");
    if (!f)
        return lines;
    char buf[512];
    while (fgets(buf, sizeof buf, f)) {
        std::string l = buf;
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r' || l.back() == ' '))
            l.pop_back();
        lines.push_back(l);
    }
    fclose(f);
    return lines;
}

bool has_fault(const std::string &dir, const std::string &what)
{
    std::vector<std::string> l = fault_lines(dir);
    return std::find(l.begin(), l.end(), what) != l.end();
}

std::string hex(const std::string &data)
{
    static const char digits[] = "0123456789abcdef";
    std::string h;
    for (unsigned char c : data) {
        h += digits[c >> 4];
        h += digits[c & 15];
    }
    return h;
}

bool unhex(const std::string &h, std::string &out)
{
    if (h.size() % 2)
        return false;
    out.clear();
    for (size_t i = 0; i < h.size(); i += 2) {
        char pair[3] = {h[i], h[i + 1], 0};
        char *end;
        long v = strtol(pair, &end, 16);
        if (*end)
            return false;
        out += (char)v;
    }
    return true;
}

}  // namespace

struct reg_key {
    std::string                      dir;
    std::map<std::string, value_rec> values;
    bool                             dirty = false;
};

static void load_values(reg_key *k)
{
    FILE *f = fopen((k->dir + "/values").c_str(), "r");
    if (!f)
        return;
    char *line = nullptr;
    size_t cap = 0;
    while (getline(&line, &cap, f) > 0) {
        std::string l = line;
        if (!l.empty() && l.back() == '\n')
            l.pop_back();
        size_t t1 = l.find('\t'), t2 = t1 == std::string::npos ? t1 : l.find('\t', t1 + 1);
        if (t2 == std::string::npos)
            continue;
        value_rec v;
        v.type = (uint32_t)strtoul(l.substr(t1 + 1, t2 - t1 - 1).c_str(), nullptr, 10);
        std::string name;
        if (unhex(l.substr(t2 + 1), v.data) && unhex(l.substr(0, t1), name))
            k->values[name] = v;
    }
    free(line);
    fclose(f);
}

static long open_dir(const std::string &dir, reg_key **out)
{
    *out = nullptr;
    if (!is_dir(dir))
        return REG_NOT_FOUND;
    if (has_fault(dir, "deny"))
        return REG_ACCESS_DENIED;
    reg_key *k = new reg_key;
    k->dir = dir;
    load_values(k);
    *out = k;
    return REG_OK;
}

long reg_open_key(reg_hive hive, const char *subkey, reg_key **out)
{
    std::string dir;
    if (!key_dir(hive, subkey ? subkey : "", dir)) {
        *out = nullptr;
        return REG_NOT_FOUND;
    }
    return open_dir(dir, out);
}

long reg_create_key(reg_hive hive, const char *subkey, reg_key **out)
{
    std::string dir;
    if (!key_dir(hive, subkey ? subkey : "", dir)) {
        *out = nullptr;
        return REG_NOT_FOUND;
    }
    for (size_t at = 1; at != std::string::npos;) {
        at = dir.find('/', at + 1);
        std::string part = dir.substr(0, at);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            *out = nullptr;
            return REG_ACCESS_DENIED;
        }
    }
    return open_dir(dir, out);
}

long reg_query_value(reg_key *key, const char *name, uint32_t *type, void *data, uint32_t *size)
{
    auto it = key->values.find(name ? name : "");
    if (it == key->values.end())
        return REG_NOT_FOUND;
    uint32_t n = (uint32_t)it->second.data.size();
    if (type)
        *type = it->second.type;
    if (data && n > *size) {
        *size = n;
        return REG_MORE_DATA;
    }
    if (data)
        memcpy(data, it->second.data.data(), n);
    *size = n;
    return REG_OK;
}

long reg_set_value(reg_key *key, const char *name, uint32_t type, const void *data, uint32_t size)
{
    std::string n = name ? name : "";
    if (has_fault(key->dir, "fail set") || has_fault(key->dir, "fail set " + n))
        return REG_ACCESS_DENIED;
    key->values[n] = {type, std::string((const char *)data, size)};
    key->dirty = true;
    return REG_OK;
}

long reg_flush_key(reg_key *key)
{
    if (has_fault(key->dir, "fail flush"))
        return REG_ACCESS_DENIED;
    if (!key->dirty)
        return REG_OK;
    std::string tmp = key->dir + "/values.XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0)
        return REG_ACCESS_DENIED;
    FILE *f = fdopen(fd, "w");
    for (auto &v : key->values)
        fprintf(f, "%s\t%u\t%s\n", hex(v.first).c_str(), v.second.type, hex(v.second.data).c_str());
    bool ok = fflush(f) == 0 && fsync(fd) == 0;
    ok = fclose(f) == 0 && ok;
    if (!ok || chmod(tmp.c_str(), 0644) != 0 ||
        rename(tmp.c_str(), (key->dir + "/values").c_str()) != 0) {
        unlink(tmp.c_str());
        return REG_ACCESS_DENIED;
    }
    key->dirty = false;
    return REG_OK;
}

long reg_close_key(reg_key *key)
{
    if (!key)
        return REG_NOT_FOUND;
    long r = has_fault(key->dir, "fail close") ? REG_ACCESS_DENIED : reg_flush_key(key);
    delete key;
    return r;
}

long reg_enum_key(reg_key *key, uint32_t index, char *name, uint32_t *size)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(key->dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && is_dir(key->dir + "/" + n))
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    if (index >= names.size())
        return REG_NO_MORE_ITEMS;
    const std::string &n = names[index];
    if (n.size() + 1 > *size)
        return REG_MORE_DATA;
    memcpy(name, n.c_str(), n.size() + 1);
    *size = (uint32_t)n.size();
    return REG_OK;
}
