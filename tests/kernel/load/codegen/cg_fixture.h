// Test fixture of the code generator: units written in the kit's text form
// are translated into executable memory, run in place and disassembled by
// objdump.
#pragma once

#include "kernel/load/codegen/codegen.h"
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/srcmap/srcmap.h"
#include "platform/exec_memory.h"
#include "psm_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern std::vector<std::string> reports;

namespace cgtest {

inline void *exec_chunk(size_t size) { return plat_exec_alloc(size); }

// What the translated units of a test hold, freed by release_units().
struct unit_store {
    std::vector<du_rec *>    units;
    std::vector<code_file>   files;
    std::vector<void *>      blocks;
};
inline unit_store &store()
{
    static unit_store s;
    return s;
}
inline void *du_block(size_t size)
{
    void *p = calloc(1, size);
    store().blocks.push_back(p);
    return p;
}
inline void release_units()
{
    srcmap_reset();
    du_list_clear();
    unit_store &s = store();
    for (du_rec *u : s.units) {
        du_lines_release(u);
        delete[] u->attr_files;
        delete u;
    }
    for (code_file &cf : s.files)
        code_file_free(&cf);
    for (void *p : s.blocks)
        free(p);
    s = unit_store{};
}

struct Translated {
    du_rec   *unit = nullptr;
    int       status = -1;
    code_file cf{};
};

// Assembles the text and translates it; the unit joins the loaded units.
inline Translated translate(const std::string &text, const char *label = "work.t(a)")
{
    Translated t;
    psm_unit pu;
    std::string err;
    if (psm_assemble(text, &pu, &err) != 0) {
        ADD_FAILURE() << err;
        return t;
    }
    std::vector<uint8_t> bytes = psm_encode(pu);
    if (code_file_decode(bytes.data(), (uint32_t)bytes.size(), &t.cf) != CF_OK) {
        ADD_FAILURE() << "decode";
        return t;
    }
    t.unit = new du_rec{};
    t.unit->kind = pu.kind ? pu.kind : 'A';
    t.unit->label = label;
    store().units.push_back(t.unit);
    store().files.push_back(t.cf);
    cg_memory.chunk_alloc = exec_chunk;
    cg_memory.du_alloc = du_block;
    t.status = cg_load_unit(&t.cf, t.unit);
    return t;
}

struct Insn {
    uint32_t    offset;
    std::string text;     // mnemonic and operands, blanks collapsed
};

// objdump's reading of the bytes as 32-bit code, Intel syntax.
inline std::vector<Insn> disassemble(const uint8_t *code, size_t n)
{
    std::vector<Insn> out;
    char path[] = "/tmp/cgdisXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return out;
    FILE *f = fdopen(fd, "wb");
    fwrite(code, 1, n, f);
    fclose(f);
    std::string cmd = std::string("objdump -D -b binary -mi386 -M intel ") + path;
    FILE *p = popen(cmd.c_str(), "r");
    char line[512];
    while (p && fgets(line, sizeof line, p)) {
        unsigned off;
        char *tab1 = strchr(line, '\t');
        if (sscanf(line, " %x:", &off) != 1 || !tab1)
            continue;
        char *tab2 = strchr(tab1 + 1, '\t');
        if (!tab2)
            continue;   // continuation line of a long instruction's bytes
        std::string t;
        bool blank = false;
        for (char *c = tab2 + 1; *c && *c != '\n'; c++) {
            if (*c == ' ' || *c == '\t') {
                blank = true;
                continue;
            }
            if (blank && !t.empty())
                t += ' ';
            blank = false;
            t += *c;
        }
        out.push_back({off, t});
    }
    if (p)
        pclose(p);
    unlink(path);
    return out;
}

inline std::vector<std::string> texts(const std::vector<Insn> &v)
{
    std::vector<std::string> s;
    for (auto &i : v)
        s.push_back(i.text);
    return s;
}

}  // namespace cgtest
