// wlfcheckdump: reads a closed waveform log with the independent checker and
// prints its symbol tree, then one line per record of every logged scalar
// piece, by name:
//
//   NAME TIME DELTA VALUE
//
// NAME is the piece's path (array elements as "(i)", record fields as
// ".f"; a piece with aliases has a line under each name), TIME in resolution ticks, VALUE an enumeration literal without
// quotes, a Verilog vector or net as its bits (left first, 0 1 Z X), an integer in decimal, a real with 17 digits (and a point or an exponent), or "-nolog-" when
// logging of the piece stops. With --archives, each archive number's
// records in the form of the log library's dump program. Exit status 1 when the checker refuses the
// file (its message on standard error).
#include "wlf_checker.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TypeText {
    std::string kind;               // scalar, real, enum, array, record, time, reg ...
    int64_t left = 0, right = 0;
    uint32_t element = 0;           // array
    std::vector<std::string> literals;
    std::vector<std::pair<std::string, uint32_t>> fields;
};

// A Verilog vector logged whole: its 32-bit chunks (value word low, X/Z
// word high), printed together as one bit string whenever one changes.
struct VlVector {
    int64_t width = 0;
    std::vector<uint64_t> chunks;
    // A net kept bit by bit: its bits, the left bound's first, each set
    // from its own number's records (a strength-coded byte: 0 1 Z X in
    // its low two bits); a bit with no number stays "-".
    bool net = false;
    std::string bits;
    // A memory word: its bytes (value plane, then X/Z plane), each its own
    // number's piece.
    bool word = false;
    std::vector<uint8_t> bytes;
};

struct PieceName {
    std::string name;
    const TypeText *type;
    VlVector *vector = nullptr;
    size_t chunk = 0;
};

std::map<uint32_t, TypeText> types;
// The names of each number: an object's own, and its aliases'.
std::map<uint32_t, std::vector<PieceName>> pieces;
std::deque<VlVector> vectors;   // addresses stay put as it grows

uint32_t field_number(const std::string &word, const char *key)
{
    size_t k = strlen(key);
    return word.compare(0, k, key) == 0 ? (uint32_t)std::stoul(word.substr(k)) : 0;
}

void name_pieces(const std::string &name, uint32_t type, uint32_t *next)
{
    const TypeText &t = types[type];
    if (t.kind == "array") {
        int64_t step = t.right >= t.left ? 1 : -1;
        for (int64_t i = t.left;; i += step) {
            name_pieces(name + "(" + std::to_string(i) + ")", t.element, next);
            if (i == t.right)
                break;
        }
        return;
    }
    if (t.kind == "record") {
        for (auto &f : t.fields)
            name_pieces(name + "." + f.first, f.second, next);
        return;
    }
    pieces[(*next)++].push_back(PieceName{name, &t});
}

void read_symbols(const std::string &text)
{
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> path;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty())
            continue;
        if (w[0] == "region") {
            path.push_back(w[1]);
        } else if (w[0] == "end") {
            path.pop_back();
        } else if (w[0] == "type") {
            TypeText t;
            t.kind = w[2];
            if (t.kind == "enum") {
                for (size_t i = 4; i < w.size(); i++) {
                    std::string l = w[i];
                    if (l.size() == 3 && l[0] == '\'' && l[2] == '\'')
                        l = l.substr(1, 1);
                    t.literals.push_back(l);
                }
            } else if (t.kind == "array") {
                t.left = std::stoll(w[3]);
                t.right = std::stoll(w[4]);
                t.element = (uint32_t)std::stoul(w[6]);
            } else if (t.kind == "reg" || t.kind == "reg_signed" || t.kind == "memelem" ||
                       t.kind == "memelem_signed") {
                t.left = std::stoll(w[3]);
                t.right = std::stoll(w[4]);
            } else if (t.kind == "record") {
                for (size_t i = 4; i < w.size(); i++) {
                    size_t colon = w[i].rfind(':');
                    t.fields.push_back({w[i].substr(0, colon), (uint32_t)std::stoul(w[i].substr(colon + 1))});
                }
            }
            types[(uint32_t)std::stoul(w[1])] = t;
        } else if (w[0] == "signal" || w[0] == "variable" || w[0] == "alias") {
            uint32_t first = 0, type = 0;
            for (auto &s : w) {
                first = first ? first : field_number(s, "first=");
                type = type ? type : field_number(s, "type=");
            }
            std::string name;
            // The root region holds the design's top regions: paths begin
            // below it.
            for (size_t i = 1; i < path.size(); i++)
                name += "/" + path[i];
            // An extended identifier keeps its spaces: the words up to the
            // first field.
            std::string simple = w[1];
            for (size_t i = 2; i < w.size() && w[i].find('=') == std::string::npos; i++)
                simple += " " + w[i];
            name += "/" + simple;
            name_pieces(name, type, &first);
        } else if (w[0] == "net") {
            std::string name;
            for (size_t i = 1; i < path.size(); i++)
                name += "/" + path[i];
            name += "/" + w[1];
            std::string list;
            uint32_t type = 0;
            for (auto &s : w) {
                type = type ? type : field_number(s, "type=");
                if (s.compare(0, 5, "bits=") == 0)
                    list = s.substr(5);
            }
            vectors.emplace_back();
            VlVector *v = &vectors.back();
            v->net = true;
            std::vector<uint32_t> numbers;
            for (size_t at = 0; at <= list.size();) {
                size_t comma = list.find(',', at);
                if (comma == std::string::npos)
                    comma = list.size();
                numbers.push_back((uint32_t)std::stoul(list.substr(at, comma - at)));
                at = comma + 1;
            }
            v->bits.assign(numbers.size(), '-');
            for (size_t b = 0; b < numbers.size(); b++)
                if (numbers[b])
                    pieces[numbers[b]].push_back(PieceName{name, &types[type], v, b});
        } else if (w[0] == "value") {
            // A Verilog value object: a vector's chunks from its first
            // number, least significant first; a real one piece.
            uint32_t first = 0, type = 0;
            for (auto &s : w) {
                first = first ? first : field_number(s, "first=");
                type = type ? type : field_number(s, "type=");
            }
            std::string name;
            for (size_t i = 1; i < path.size(); i++)
                name += "/" + path[i];
            name += "/" + w[1];
            const TypeText &t = types[type];
            const TypeText *e = t.kind == "array" && types.count(t.element) ? &types[t.element] : nullptr;
            if (e && (e->kind == "memelem" || e->kind == "memelem_signed")) {
                // A memory: each word "(i)" over its bytes' numbers.
                int64_t width = (e->left > e->right ? e->left - e->right : e->right - e->left) + 1;
                size_t bytes = (size_t)(2 * ((width + 7) / 8));
                int64_t step = t.left <= t.right ? 1 : -1;
                uint32_t at = first;
                for (int64_t i = t.left;; i += step) {
                    vectors.emplace_back();
                    VlVector *v = &vectors.back();
                    v->word = true;
                    v->width = width;
                    v->bytes.assign(bytes, 0);
                    for (size_t b = 0; b < bytes; b++)
                        pieces[at++].push_back(PieceName{name + "(" + std::to_string(i) + ")", e, v, b});
                    if (i == t.right)
                        break;
                }
                continue;
            }
            if (t.kind != "reg" && t.kind != "reg_signed") {
                pieces[first].push_back(PieceName{name, &t});
                continue;
            }
            vectors.emplace_back();
            VlVector *v = &vectors.back();
            v->width = (t.left > t.right ? t.left - t.right : t.right - t.left) + 1;
            v->chunks.assign((size_t)((v->width - 1) / 32 + 1), 0);
            for (size_t c = 0; c < v->chunks.size(); c++)
                pieces[first + (uint32_t)c].push_back(PieceName{name, &t, v, c});
        }
    }
}

// The whole vector, its left (most significant) bit first: 0, 1, Z, X.
std::string vector_text(const PieceName &p, uint64_t v)
{
    p.vector->chunks[p.chunk] = v;
    std::string text;
    for (int64_t i = p.vector->width - 1; i >= 0; i--) {
        uint64_t c = p.vector->chunks[(size_t)(i / 32)];
        int value = (int)((c >> (i % 32)) & 1), unknown = (int)((c >> (32 + i % 32)) & 1);
        text += unknown ? (value ? 'X' : 'Z') : (value ? '1' : '0');
    }
    return text;
}

std::string value_text(const PieceName &p, uint64_t v)
{
    if (p.vector && p.vector->word) {
        // Bit i: the value plane's and the X/Z plane's bit, left first.
        VlVector *w = p.vector;
        w->bytes[p.chunk] = (uint8_t)v;
        size_t half = w->bytes.size() / 2;
        std::string text;
        for (int64_t i = w->width - 1; i >= 0; i--) {
            int value = (w->bytes[(size_t)i / 8] >> (i % 8)) & 1, unknown = (w->bytes[half + (size_t)i / 8] >> (i % 8)) & 1;
            text += unknown ? (value ? 'X' : 'Z') : (value ? '1' : '0');
        }
        return text;
    }
    if (p.vector && p.vector->net) {
        p.vector->bits[p.chunk] = "01ZX"[v & 3];
        return p.vector->bits;
    }
    if (p.vector)
        return vector_text(p, v);
    const TypeText &t = *p.type;
    char b[64];
    if (t.kind == "enum")
        return v < t.literals.size() ? t.literals[v] : "?" + std::to_string(v);
    if (t.kind == "real") {
        double d;
        memcpy(&d, &v, 8);
        snprintf(b, sizeof b, "%.17g", d);
        // A real always shows it is one.
        if (!strpbrk(b, ".eEni"))
            strcat(b, ".0");
        return b;
    }
    if (t.kind == "scalar") {
        // Integers travel in 4 bytes, physical values in 8.
        int64_t n = v >> 32 ? (int64_t)v : (int64_t)(int32_t)(uint32_t)v;
        snprintf(b, sizeof b, "%" PRId64, n);
        return b;
    }
    snprintf(b, sizeof b, "%" PRIu64, v);
    return b;
}

}  // namespace

// Each archive number's records as the log library's dump prints them:
// its start, changes and stops, then the end of the log with its last value.
static void print_archives(const wlfcheck::Result &r)
{
    std::map<uint32_t, std::vector<const wlfcheck::Event *>> by_archive;
    for (const wlfcheck::Event &e : r.events)
        by_archive[e.archive].push_back(&e);
    for (auto &kv : by_archive) {
        printf("archive %u\n", kv.first);
        uint64_t last = 0;
        for (const wlfcheck::Event *e : kv.second) {
            const char *reason = e->kind == wlfcheck::EV_START ? "WLF_STARTLOG"
                                 : e->kind == wlfcheck::EV_NOLOG ? "WLF_ENDLOG"
                                                                 : "WLF_EVENT";
            uint64_t value = e->kind == wlfcheck::EV_NOLOG ? last : e->value;
            printf("  %" PRIu64 " %u %" PRIu64 " %s\n", e->time, e->delta, value, reason);
            last = value;
        }
        if (kv.second.back()->kind != wlfcheck::EV_NOLOG)
            printf("  %" PRIu64 " %u %" PRIu64 " WLF_ENDLOG\n", r.end_time, r.end_delta, last);
    }
}

int main(int argc, char **argv)
{
    bool archives = argc == 3 && strcmp(argv[1], "--archives") == 0;
    if (argc != 2 && !archives) {
        fprintf(stderr, "usage: wlfcheckdump [--archives] FILE\n");
        return 2;
    }
    if (archives)
        argv++;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        fprintf(stderr, "wlfcheckdump: cannot open %s\n", argv[1]);
        return 2;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    wlfcheck::Result r = wlfcheck::check_closed(bytes);
    if (!r.ok) {
        fprintf(stderr, "wlfcheckdump: %s\n", r.error.c_str());
        return 1;
    }
    if (archives) {
        print_archives(r);
        return 0;
    }
    printf("# resolution %d end %" PRIu64 " %u types %u archives %u segments %zu first %u crossed %u\n",
           r.resolution, r.end_time, r.end_delta, r.type_count, r.archive_count, r.entries.size(),
           r.entries.empty() ? 0 : r.entries[0].segment, r.segments_crossed);
    fputs(r.symbols.c_str(), stdout);
    printf("# changes\n");
    read_symbols(r.symbols);
    for (const wlfcheck::Event &e : r.events) {
        auto it = pieces.find(e.archive);
        if (it == pieces.end()) {
            printf("#%u %" PRIu64 " %u %s\n", e.archive, e.time, e.delta,
                   e.kind == wlfcheck::EV_NOLOG ? "-nolog-" : std::to_string(e.value).c_str());
            continue;
        }
        for (const PieceName &p : it->second)
            printf("%s %" PRIu64 " %u %s\n", p.name.c_str(), e.time, e.delta,
                   e.kind == wlfcheck::EV_NOLOG ? "-nolog-" : value_text(p, e.value).c_str());
    }
    return 0;
}
