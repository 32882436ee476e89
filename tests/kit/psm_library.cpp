// Writing an assembled unit into a design library: its code file in the
// unit's directory and its entry in the library's _info, through the
// library-file reader and writer.
#include "psm_text.h"

#include "kernel/load/codefile/code_file.h"
#include "shared/libdir/lib_dir.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

static int make_dir(const std::string &path)
{
    if (mkdir(path.c_str(), 0777) == 0 || errno == EEXIST)
        return 0;
    return -1;
}

static int make_dirs(const std::string &path)
{
    for (size_t i = 1; i <= path.size(); i++)
        if (i == path.size() || path[i] == '/')
            if (make_dir(path.substr(0, i)) != 0)
                return -1;
    return 0;
}

static int primary_kind_of(int kind)
{
    switch (kind) {
    case 'A': return 'E';
    case 'B': return 'P';
    case 'q': return 'v';
    case 'u': return 'U';
    default: return kind;
    }
}

// Adds lines so that they read in the order given (each goes to the front).
static void add_lines(lib_unit *unit, const std::vector<std::string> &lines)
{
    for (size_t i = lines.size(); i-- > 0;)
        unit_add_attr(unit, lines[i][0], lines[i].c_str() + 1);
}

int psm_write_library(const psm_unit &u, const std::string &libdir, const std::vector<uint8_t> &bytes,
                      std::string *err)
{
    if (!u.kind || u.primary.empty()) {
        *err = "the unit has no .unit line";
        return -1;
    }
    if (make_dirs(libdir) != 0) {
        *err = "cannot make library directory " + libdir + ": " + strerror(errno);
        return -1;
    }
    // A new library starts with an empty table of contents.
    std::string info = libdir + "/_info";
    struct stat st;
    if (stat(info.c_str(), &st) != 0) {
        FILE *f = fopen(info.c_str(), "wb");
        if (!f) {
            *err = "cannot create " + info + ": " + strerror(errno);
            return -1;
        }
        fclose(f);
    }
    lib_dir *lib = lib_find_or_read(libdir.c_str());
    if (!lib) {
        *err = "cannot read " + info;
        return -1;
    }
    bool secondary = !u.secondary.empty();
    lib_unit *unit;
    if (secondary) {
        int pk = primary_kind_of(u.kind);
        lib_unit *p = lib_find_unit_exact(lib, u.primary.c_str(), nullptr);
        if (!p || p->kind != pk)
            p = unit_add(lib, pk, u.primary.c_str(), nullptr);
        for (const std::string &line : u.primary_attrs)
            unit_remove_attrs(p, line[0]);
        add_lines(p, u.primary_attrs);
        unit = unit_add(lib, u.kind, u.primary.c_str(), u.secondary.c_str());
    } else {
        unit = unit_add(lib, u.kind, u.primary.c_str(), nullptr);
    }
    if (!unit) {
        *err = "cannot add the unit to " + info;
        return -1;
    }
    add_lines(unit, u.attrs);

    // The unit's directory: the library, the primary's name and, for a
    // secondary, its name; the code file lies beside or inside it.
    std::string dir = libdir + "/" + u.primary;
    if (make_dir(dir) != 0) {
        *err = "cannot make unit directory " + dir + ": " + strerror(errno);
        return -1;
    }
    std::string path = dir;
    if (u.kind == 'A' || u.kind == 'B')
        path += "/" + u.secondary;
    path += code_file_suffix(u.kind);
    FILE *f = fopen(path.c_str(), "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        if (f)
            fclose(f);
        *err = "cannot write " + path;
        return -1;
    }
    if (fclose(f) != 0) {
        *err = "cannot write " + path;
        return -1;
    }
    // A module's VHDL entity, for the component generator, lies beside its
    // code file.
    if (!u.primary_vhd.empty()) {
        if (u.kind != 'v') {
            *err = "only a Verilog module (kind v) has a _primary.vhd";
            return -1;
        }
        std::string vhd = dir + "/_primary.vhd";
        FILE *pf = fopen(vhd.c_str(), "wb");
        if (!pf || fwrite(u.primary_vhd.data(), 1, u.primary_vhd.size(), pf) != u.primary_vhd.size()) {
            if (pf)
                fclose(pf);
            *err = "cannot write " + vhd;
            return -1;
        }
        if (fclose(pf) != 0) {
            *err = "cannot write " + vhd;
            return -1;
        }
    }
    if (lib_write_info(lib) != 0) {
        *err = "cannot write " + info;
        return -1;
    }
    return 0;
}
