// The independent log reader of wlf_checker.h.
#include "wlf_checker.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace wlfcheck {
namespace {

// The layout, spelled out again.
constexpr uint64_t PARCEL = 8192;
// A parcel ends in a 12-byte trailer, 8192 - 8180: a 4-byte stream word, then an 8-byte
// continuation offset, as stream() and cont() read them.
constexpr uint32_t DATA = 8180;     // data bytes of a parcel
// Ordinary records must end by byte 8178. That keeps byte 8179 free, so a one-byte opcode 25 or 26
// still fits in the data area after the last record.
constexpr uint32_t LAST_RECORD_BYTE = 8178;
constexpr uint32_t SKIP_BYTE_MAX = 8179;

// Thrown for the first violation found and caught in check_closed and check_live, which copy both
// members into the Result. cut marks input that ends too early or is not a whole number of
// parcels, as opposed to content that breaks the layout.
struct Fail {
    std::string what;
    bool cut;
};

// As this never returns, callers may go on to use what they have just tested, as ref() does with
// its iterator.
[[noreturn]] void fail(const std::string &what, bool cut = false)
{
    throw Fail{what, cut};
}

// Three unsigned long long values are passed whatever the format uses, so a format may hold at
// most three conversions, all of the ll size. The text is cut at 255 characters. Names read from
// the file are appended outside, so a percent sign in a name is not taken as a conversion.
std::string fmt(const char *f, unsigned long long a = 0, unsigned long long b = 0,
                unsigned long long c = 0)
{
    char buf[256];
    snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// A bounds-checked, big-endian view of the file's bytes. It holds a reference, so the string must
// outlive it and whatever reads through it.
struct File {
    const std::string &bytes;
    uint64_t size() const { return bytes.size(); }
    void need(uint64_t off, uint64_t n) const
    {
        // Callers ask for at least one byte; the message names the last byte wanted, off + n - 1.
        if (off + n > size())
            fail(fmt("file ends at %llu before byte %llu", size(), off + n - 1), true);
    }
    uint8_t u8(uint64_t off) const
    {
        need(off, 1);
        return (uint8_t)bytes[off];
    }
    uint32_t u32(uint64_t off) const
    {
        need(off, 4);
        uint32_t v = 0;
        // Most significant byte first: 00 00 01 00 gives 256. The cast to uint8_t matters where
        // char is signed, since a byte of 0x80 or more would otherwise be sign-extended and set
        // the upper bits.
        for (int i = 0; i < 4; i++)
            v = v << 8 | (uint8_t)bytes[off + i];
        return v;
    }
    uint64_t u64(uint64_t off) const { return (uint64_t)u32(off) << 32 | u32(off + 4); }
    // 0 on header parcels, the segment number on data parcels. In a live file 0 also stands for a
    // data parcel not yet finished.
    uint32_t stream(uint64_t parcel) const { return u32(parcel + DATA); }
    // 0 means that nothing follows. The result need not be a parcel start: for the event stream it
    // can point into a parcel, behind a start block. The header reader checks the alignment
    // itself.
    uint64_t cont(uint64_t parcel) const
    {
        uint64_t c = u64(parcel + DATA + 4);
        if (c != 0 && c >= size())
            fail(fmt("continuation %llu of parcel %llu lies behind the end", c, parcel), true);
        return c;
    }
};

// ------------------------------------------------------ header stream

struct GroupReader {
    // The reader is a position and nothing more, so copying it gives an independent look-ahead;
    // region() depends on this.
    const File &f;
    uint64_t parcel = 0;
    uint32_t pos = 0;
    std::set<uint64_t> seen{0};

    // Moves to the next header parcel. Offsets must rise from one parcel to the next, and the set
    // of visited parcels is kept because check_closed later compares it with the place of the data
    // parcels.
    void next_parcel()
    {
        if (f.stream(parcel) != 0)
            fail(fmt("header parcel %llu has stream word %llu", parcel, f.stream(parcel)));
        uint64_t c = f.cont(parcel);
        if (c == 0)
            fail("header stream ends early", true);
        if (c % PARCEL != 0)
            fail(fmt("header continuation %llu is not a parcel start", c));
        if (c <= parcel && parcel != 0)
            fail("header parcels do not grow toward the end");
        if (!seen.insert(c).second)
            fail("header stream loops");
        // The whole parcel must be present, trailer included, before anything in it is read.
        f.need(c, PARCEL);
        parcel = c;
        pos = 0;
    }
    // A group of n bytes, never split across data areas.
    uint64_t group(uint32_t n)
    {
        // A group that does not fit leaves the rest of the data area unused. With pos at 8178, a
        // 4-byte group would end at 8182, beyond 8180, so it is read from byte 0 of the next
        // parcel.
        if (pos + n > DATA)
            next_parcel();
        uint64_t at = parcel + pos;
        f.need(at, n);
        pos += n;
        return at;
    }
    uint32_t g8() { return f.u8(group(1)); }
    uint32_t g16()
    {
        uint64_t at = group(2);
        return (uint32_t)f.u8(at) << 8 | f.u8(at + 1);
    }
    uint32_t g32() { return f.u32(group(4)); }
    uint64_t g64() { return f.u64(group(8)); }
    // A string is a length and its text. Lengths up to 254 take one byte; a byte of 255 announces
    // a 32-bit length. Unlike a group, the text may run on across any number of parcels.
    std::string str()
    {
        uint32_t len = g8();
        if (len == 255) {
            len = g32();
            // The long form is accepted just for lengths that need it, so a length has a single
            // valid encoding: 254 is one byte, 255 is the byte 255 followed by a 32-bit 255.
            if (len < 255)
                fail("long string form with a short length");
        }
        std::string s;
        while (s.size() < len) {
            // The length may have ended exactly at the end of the data area, or the previous piece
            // filled it, so the move comes before the piece is measured.
            if (pos >= DATA)
                next_parcel();
            uint32_t piece = DATA - pos;
            if (piece > len - s.size())
                piece = (uint32_t)(len - s.size());
            f.need(parcel + pos, piece);
            s.append(f.bytes, parcel + pos, piece);
            pos += piece;
        }
        return s;
    }
    // The last header parcel reached has an empty trailer.
    void finish()
    {
        if (f.stream(parcel) != 0 || f.cont(parcel) != 0)
            fail("the last header parcel's trailer is not {0, 0}");
    }
};

// ----------------------------------------------------------- symbols

struct Type {
    // The tag of the record that defined the type; lay() chooses the layout by it.
    int tag;
    // Bounds as written, in either direction. They stay 0 for reals, enumerations and records.
    int64_t left, right;
    uint32_t count;         // enum literals, record fields
    uint32_t element;       // array element type
    // Type numbers of a record's fields in declaration order, which is also the order of their
    // archive numbers.
    std::vector<uint32_t> fields;
};

// What an archive number's records must look like.
struct Piece {
    int payload;    // 0, 1, 4, 8; -1 any of 4 and 8; -2 unchecked
    uint32_t literals;  // enum: the payload stays below this (0: unchecked)
};

// Reads the region tree through the caller's GroupReader, held by reference so that check_closed
// can finish the header from where the tree ends. Along the way it builds the text dump and the
// map from archive number to expected payload that decode() checks records against. finish() must
// run after the tree, for the rules that depend on later records.
struct Symbols {
    GroupReader &g;
    uint32_t archive_count;

    Symbols(GroupReader &reader, uint32_t archives) : g(reader), archive_count(archives) {}
    std::map<uint32_t, Type> types;
    // Type numbers must rise, so this alone shows a repeated number or one out of order.
    uint32_t highest_type = 0;
    // Filled by put() alone, one entry per archive number that an object owns; aliases add none.
    std::map<uint32_t, Piece> pieces;
    std::vector<std::pair<uint32_t, uint32_t>> signal_ranges;   // tag 10 [first, first+count)
    std::vector<uint32_t> alias_targets;
    std::set<uint32_t> opaque;   // numbers objects use that have no record
    std::string out;

    // The dump program splits these lines at white space and looks for words such as first=, type=
    // and bits=, so their form is an interface and not just display.
    void line(int depth, const std::string &s)
    {
        out.append((size_t)depth * 2, ' ');
        out += s;
        out += '\n';
    }
    // Demands that the type's record has already been read. Element and field types are checked
    // this way before their owner is stored, so type references point backwards and the recursion
    // in lay() must end.
    const Type &ref(uint32_t n)
    {
        auto it = types.find(n);
        if (it == types.end())
            fail(fmt("type %llu used before its record", n));
        return it->second;
    }
    // Both bounds count, in either direction: 7 and 0 give 8, 3 and 3 give 1. The result is never
    // 0, so a null range cannot be told from its bounds here.
    static uint64_t span(const Type &t) { return (uint64_t)(t.left <= t.right ? t.right - t.left : t.left - t.right) + 1; }

    // Lays out the pieces of a value of type n from archive number first;
    // gives the count.
    uint64_t lay(uint32_t n, uint64_t first, bool place)
    {
        // With place false this only counts, which lets object() compare a recorded count before
        // any number is claimed. A number in opaque with no type record takes one archive number
        // with an unchecked payload.
        if (!types.count(n) && opaque.count(n))
            return put(first, {-2, 0}, place);   // access or file type
        const Type &t = ref(n);
        switch (t.tag) {
        // Integers take 4 bytes and physical values 8; the type record does not say which, so
        // either is accepted.
        case 3: return put(first, {-1, 0}, place);
        case 4: case 17: return put(first, {8, 0}, place);
        // Up to 256 literals the position fits one byte (0 to 255); with 257 it takes 4. The
        // literal count goes along so that check_shape can refuse positions beyond the last
        // literal.
        case 5: return put(first, {t.count <= 256 ? 1 : 4, t.count}, place);
        case 6: {
            // One element is measured without claiming numbers, then the elements are placed at
            // that stride. Four one-number elements from 10 take 10, 11, 12 and 13. When only
            // counting, the loop stops at once, so a huge array costs no more than its element.
            uint64_t each = lay(t.element, first, false);
            uint64_t k = span(t);
            for (uint64_t i = 0; place && i < k; i++)
                lay(t.element, first + i * each, true);
            return each * k;
        }
        case 7: {
            // Fields can span different amounts, so the place of a field is the running sum of
            // those before it.
            uint64_t at = first;
            for (uint32_t fld : t.fields)
                at += lay(fld, at, place);
            return at - first;
        }
        case 18: case 19: {
            // One number for every 32 bits or part of them: a width of 32 gives 31 / 32 + 1 = 1, a
            // width of 33 gives 2. The payload is 8 bytes, a value word and an X/Z word.
            uint64_t k = (span(t) - 1) / 32 + 1;
            for (uint64_t i = 0; place && i < k; i++)
                put(first + i, {8, 0}, true);
            return k;
        }
        case 20: {
            // A net has one number per bit, each with a one-byte payload.
            uint64_t k = span(t);
            for (uint64_t i = 0; place && i < k; i++)
                put(first + i, {1, 0}, true);
            return k;
        }
        case 21: case 22: {
            // A memory word: its value plane, then its X/Z plane, each of
            // the bytes its width needs; one-byte pieces.
            uint64_t k = 2 * ((span(t) + 7) / 8);
            // A 9-bit word needs 2 bytes per plane, so k is 2 * ((9 + 7) / 8) = 4 numbers.
            for (uint64_t i = 0; place && i < k; i++)
                put(first + i, {1, 0}, true);
            return k;
        }
        default:
            return 0;
        }
    }
    // Claims one archive number, or merely counts it when place is false. The result of 1 lets the
    // leaf cases of lay() return it directly as their span.
    uint64_t put(uint64_t number, Piece p, bool place)
    {
        if (place) {
            // The number is still 64 bits wide here, so one that runs past the 32-bit range is
            // refused instead of being shortened by the cast below.
            if (number == 0 || number > archive_count)
                fail(fmt("archive number %llu outside 1..%llu", number, archive_count));
            // emplace leaves an existing entry alone and reports it, which is how two objects
            // claiming the same number are found.
            if (!pieces.emplace((uint32_t)number, p).second)
                fail(fmt("archive number %llu belongs to two objects", number));
        }
        return 1;
    }

    // An object's type: access and file types have a number but no
    // record, so a number not (yet) defined is taken as one of them and
    // checked at the end.
    uint32_t object_type(uint32_t n)
    {
        // The guess is settled in finish(): if a record for this number turns up later, the object
        // used its type too early and the file is refused.
        if (!types.count(n))
            opaque.insert(n);
        return n;
    }

    void type_record(int tag, int depth)
    {
        Type t{tag, 0, 0, 0, 0, {}};
        uint32_t n = g.g32();
        // Gaps are allowed, since access and file types use up numbers without having records.
        // Number 0 fails too, as highest_type starts at 0.
        if (n <= highest_type)
            fail(fmt("type number %llu after %llu", n, highest_type));
        highest_type = n;
        std::string text = fmt("type %llu ", n);
        switch (tag) {
        case 3: case 18: case 19: case 20: case 21: case 22:
            // The cast to int32_t comes before the widening so that negative bounds keep their
            // sign: FF FF FF FF becomes -1 and not 4294967295.
            t.left = (int32_t)g.g32();
            t.right = (int32_t)g.g32();
            text += (tag == 3 ? "scalar" : tag == 18 ? "reg" : tag == 19 ? "reg_signed"
                      : tag == 20 ? "net" : tag == 21 ? "memelem" : "memelem_signed");
            text += fmt(" %lld %lld", (unsigned long long)t.left, (unsigned long long)t.right);
            break;
        case 4: {
            // The two reads happen in file order because the declarators of one declaration are
            // evaluated left to right. The bounds are only printed, not stored in the type.
            uint64_t l = g.g64(), r = g.g64();
            double dl, dr;
            memcpy(&dl, &l, 8);
            memcpy(&dr, &r, 8);
            char b[80];
            snprintf(b, sizeof b, "real %g %g", dl, dr);
            text += b;
            break;
        }
        case 17:
            t.left = (int64_t)g.g64();
            t.right = (int64_t)g.g64();
            text += fmt("time %lld %lld", (unsigned long long)t.left, (unsigned long long)t.right);
            break;
        case 5:
            t.count = g.g32();
            text += fmt("enum %llu", t.count);
            // The literals go into the dump text; for checking, their number is enough.
            for (uint32_t i = 0; i < t.count; i++)
                text += " " + g.str();
            break;
        case 6:
            t.left = (int32_t)g.g32();
            t.right = (int32_t)g.g32();
            t.element = g.g32();
            // Called for its check alone: the element type must already have a record.
            ref(t.element);
            text += fmt("array %lld %lld", (unsigned long long)t.left, (unsigned long long)t.right) +
                    fmt(" of %llu", t.element);
            break;
        case 7:
            t.count = g.g32();
            text += fmt("record %llu", t.count);
            for (uint32_t i = 0; i < t.count; i++) {
                // Name and type are read in separate statements because both advance the reader,
                // and the name comes first in the file.
                std::string name = g.str();
                uint32_t ft = g.g32();
                ref(ft);
                t.fields.push_back(ft);
                text += " " + name + fmt(":%llu", ft);
            }
            break;
        }
        // Stored after its references were checked, so a type that names itself fails as
        // undefined.
        types[n] = t;
        line(depth, text);
    }

    static void check_escaped(const std::string &name)
    {
        if (name.empty() || name[0] != '\\')
            return;
        // Inner backslashes come in pairs; a single one closes the name
        // or stands before a bracketed index.
        for (size_t i = 1; i < name.size(); i++) {
            if (name[i] != '\\')
                continue;
            // The pair is tested first and skipped whole, or its second half would be judged as a
            // single backslash.
            if (i + 1 < name.size() && name[i + 1] == '\\') {
                i++;
                continue;
            }
            if (i + 1 == name.size() || name[i + 1] == '[')
                continue;
            fail("extended identifier not in escaped form: " + name);
        }
    }

    // Reads one region and, by recursion, those inside it, up to its end tag 9. The caller has
    // already consumed the opening tag 8. Kind 11 is the root, allowed outermost and nowhere else;
    // kind 12 is a process region, which holds variables and types but no other objects and no
    // regions.
    void region(int depth, bool is_root)
    {
        std::string name = g.str();
        int kind = (int)g.g8();
        std::string text = "region " + name + fmt(" %llu", kind);
        if (is_root && kind != 11)
            fail("the outermost region is not the root");
        if (!is_root && kind == 11)
            fail("a root region inside another region");
        // Kinds 1 and 6 have two more names behind the kind byte and kind 1 a third. Failing to
        // read them would leave the reader in the middle of text, and the next byte would be taken
        // for a tag.
        if (kind == 1 || kind == 6) {
            std::string lib = g.str();
            std::string unit = g.str();
            text += " " + lib + " " + unit;
            if (kind == 1) {
                std::string secondary = g.str();
                text += " " + secondary;
            }
        } else if (kind == 5 || kind == 14) {
            fail(fmt("region kind %llu is readable but never written", kind));
        } else if (kind < 1 || kind > 13) {
            fail(fmt("region kind %llu unknown", kind));
        }
        if (kind != 12)
            check_escaped(name);
        line(depth, text);
        // Objects (with their types), then process regions, then regions.
        int phase = 0;
        for (;;) {
            int tag = (int)g.g8();
            if (tag == 9)
                break;
            switch (tag) {
            case 3: case 4: case 5: case 6: case 7: case 17: case 18: case 19: case 20:
            case 21: case 22:
                // Types must come before the first nested region, as objects do, so what a nested
                // region refers to from here is already known.
                if (phase > 0)
                    fail("type record after the process regions");
                type_record(tag, depth + 1);
                break;
            case 10: case 16: case 23: case 24: case 25:
                if (kind == 12)
                    fail("object record inside a process region");
                if (phase > 0)
                    fail("object record after a process or sub-region");
                object(tag, depth + 1);
                break;
            case 26:
                // No phase test is needed here: a process region cannot contain regions, so its
                // phase stays 0.
                if (kind != 12)
                    fail("variable record outside a process region");
                object(tag, depth + 1);
                break;
            case 8: {
                if (kind == 12)
                    fail("region inside a process region");
                // Peek at the kind byte to keep process regions first.
                GroupReader peek = g;
                // The copy has its own parcel and position, so reading the name and kind through
                // it leaves g in place, and region() then reads the same bytes again. The name may
                // cross into another parcel, which the copy follows on its own.
                peek.str();
                int sub = (int)peek.g8();
                if (sub == 12) {
                    // phase moves from 0 to 1 at the first process region and to 2 at the first
                    // other region; a process region after that would take it back.
                    if (phase > 1)
                        fail("process region after a sub-region");
                    phase = 1;
                } else {
                    phase = 2;
                }
                region(depth + 1, false);
                break;
            }
            default:
                fail(fmt("unknown tag %llu", tag));
            }
        }
        line(depth, "end");
    }

    // Reads one object record, claims its archive numbers through lay() or put(), and adds its
    // dump line. Fields are read in file order, one declarator or statement each, because every
    // read moves the reader.
    void object(int tag, int depth)
    {
        switch (tag) {
        case 10: {
            uint32_t first = g.g32();
            std::string name = g.str();
            uint32_t count = g.g32(), type = g.g32(), mode = g.g8();
            check_escaped(name);
            if (mode > 3)
                fail("port mode outside 0..3");
            // Counted first and claimed below, so a wrong count is reported as such and not as a
            // clash of archive numbers.
            uint64_t want = lay(type, first, false);
            const Type &t = ref(type);
            bool derivable = t.tag != 21 && t.tag != 22;
            // A null array range spans no number.
            if (derivable && want != count && !(count == 0 && t.tag == 6))
                fail(fmt("signal count %llu, its type spans %llu", count, want));
            // An object that spans no number must claim none. For an array with bounds 0 and -1, a
            // null range when ascending, span() gives 2, so laying it out would take numbers that
            // belong to others.
            if (count)
                lay(type, first, true);
            // Kept as a half-open range for the alias check; with a count of 0 it contains
            // nothing.
            signal_ranges.push_back({first, first + count});
            line(depth, "signal " + name + fmt(" first=%llu count=%llu", first, count) +
                            fmt(" type=%llu mode=%llu", type, mode));
            break;
        }
        case 16: {
            uint32_t first = g.g32();
            std::string name = g.str();
            uint32_t type = g.g32(), mode = g.g8();
            check_escaped(name);
            ref(type);
            if (mode > 3)
                fail("port mode outside 0..3");
            // An alias shares numbers that a signal owns, so nothing is claimed. The check waits
            // for finish(), as the signal may stand later in the tree.
            alias_targets.push_back(first);
            line(depth, "alias " + name + fmt(" first=%llu type=%llu mode=%llu", first, type, mode));
            break;
        }
        case 23: {
            std::string name = g.str();
            uint32_t type = g.g32(), n = g.g32();
            check_escaped(name);
            const Type &t = ref(type);
            if (t.tag == 20 && span(t) != n)
                fail("net bit count differs from its type's width");
            std::string bits;
            bool any = false;
            for (uint32_t i = 0; i < n; i++) {
                uint32_t a = g.g32();
                // 0 stands for a bit that is not logged. It claims nothing but stays in the list
                // to hold its place: in 5,0,6 the middle bit has no records.
                if (a) {
                    any = true;
                    put(a, {1, 0}, true);
                }
                bits += (i ? "," : "") + std::to_string(a);
            }
            if (!any)
                fail("net record with no logged bit");
            line(depth, "net " + name + fmt(" type=%llu bits=", type) + bits);
            break;
        }
        case 24: {
            uint32_t first = g.g32();
            std::string name = g.str();
            uint32_t type = g.g32();
            check_escaped(name);
            // The record has no count, so the type alone decides how many numbers from first
            // belong to the object.
            lay(type, first, true);
            line(depth, "value " + name + fmt(" first=%llu type=%llu", first, type));
            break;
        }
        case 25: {
            uint32_t first = g.g32();
            std::string name = g.str();
            check_escaped(name);
            // An event has no value: its records must come with an empty payload.
            put(first, {0, 0}, true);
            line(depth, "event " + name + fmt(" first=%llu", first));
            break;
        }
        case 26: {
            uint32_t first = g.g32();
            std::string name = g.str();
            // The type may lack a record here, unlike a signal's, since variables can be of access
            // or file type; such a variable must have a count of 1.
            uint32_t count = g.g32(), type = object_type(g.g32());
            uint64_t want = lay(type, first, false);
            if (want != count)
                fail(fmt("variable count %llu, its type spans %llu", count, want));
            lay(type, first, true);
            line(depth, "variable " + name + fmt(" first=%llu count=%llu type=%llu", first, count, type));
            break;
        }
        }
    }

    void finish(uint32_t type_count)
    {
        // A number assumed to be an access or file type must have stayed without a record to the
        // end, and must lie within 1 to type_count.
        for (uint32_t n : opaque)
            if (types.count(n) || n == 0 || n > type_count)
                fail(fmt("type %llu used before its record", n));
        // The header count may exceed the highest record number, because the last types may be
        // ones without records.
        if (type_count < highest_type)
            fail("header type count below the highest type number");
        for (uint32_t a : alias_targets) {
            bool inside = false;
            // A signal with first=10 and count=4 holds 10 to 13; an alias to 14 is refused unless
            // another signal holds it.
            for (auto &r : signal_ranges)
                inside |= a >= r.first && a < r.second;
            if (!inside)
                fail(fmt("alias refers to %llu, which no signal holds", a));
        }
    }
};

// -------------------------------------------------------- event stream

struct Decoder {
    // Walks the event records and keeps the state they build up: position, segment, time, delta
    // and the current value of each logged archive. decode() uses one for the main stream, and
    // read_block() a fresh one per start block, so that reading a block leaves the stream's state
    // alone.
    const File &f;
    // Set for a file still being written, where a stream word of 0 means an unfinished parcel and
    // not an error.
    bool live;
    const std::map<uint32_t, Piece> *pieces;   // null: no symbol map
    // The first start or change record of an archive sets its shape; later ones must use the same.
    std::map<uint32_t, int> shapes;            // archive -> shape seen

    Decoder(const File &file, bool is_live, const std::map<uint32_t, Piece> *map)
        : f(file), live(is_live), pieces(map)
    {
    }

    // Decoding state.
    uint64_t pos = 0;
    uint32_t segment = 0;
    uint64_t time = 0;
    uint32_t delta = 0;
    bool first_delta = false;
    // Counts applied records; the parcel switch and the end mark are left out. The delta rule for
    // opcode 30 relies on it to recognise the second record.
    uint64_t records = 0;
    std::map<uint32_t, uint64_t> value;        // logged archives -> value
    std::set<uint32_t> stopped;                // under nolog
    bool ended = false;

    // Masking works because the parcel size is a power of two: position 20000 lies in the parcel
    // at 16384, at offset 3616.
    uint64_t parcel() const { return pos & ~(PARCEL - 1); }
    uint32_t off() const { return (uint32_t)(pos & (PARCEL - 1)); }

    // Sets the position and takes the segment number from the parcel's trailer. A stream word of
    // 0, accepted in a live file, keeps the previous segment. Time, delta and values carry over.
    void enter(uint64_t at)
    {
        pos = at;
        uint64_t p = parcel();
        f.need(p, PARCEL);
        uint32_t s = f.stream(p);
        if (s == 0 && !live)
            fail(fmt("data parcel %llu has stream word 0 in a closed file", p));
        if (s != 0)
            segment = s;
    }

    struct Record {
        int op;
        uint32_t archive;
        uint64_t payload;
        uint32_t size;
    };

    // Decodes the record at pos without moving or changing any state, so callers may look at a
    // record first and then let step() read it again and apply it.
    Record read()
    {
        if (off() > SKIP_BYTE_MAX)
            fail(fmt("record at data offset %llu", off()));
        Record r{f.u8(pos), 0, 0, 1};
        // Opcodes 0 to 11 are changes and 12 to 23 starts, with the same twelve shapes. The shape
        // divided by 4 picks the width of the archive number, the remainder the payload size.
        // Opcode 18 is shape 6: a 2-byte number and a 4-byte payload, 7 bytes in all.
        if (r.op <= 23) {
            int shape = r.op % 12;
            static const int widths[3] = {1, 2, 4}, payloads[4] = {0, 1, 4, 8};
            int w = widths[shape / 4], p = payloads[shape % 4];
            r.size = 1 + (uint32_t)(w + p);
            f.need(pos, r.size);
            for (int i = 0; i < w; i++)
                r.archive = r.archive << 8 | f.u8(pos + 1 + (uint64_t)i);
            for (int i = 0; i < p; i++)
                r.payload = r.payload << 8 | f.u8(pos + 1 + (uint64_t)w + (uint64_t)i);
        } else if (r.op == 24) {
            r.size = 5;
            r.archive = f.u32(pos + 1);
        } else if (r.op == 27 || r.op == 29) {
            r.size = 2;
            r.payload = f.u8(pos + 1);
        } else if (r.op == 28) {
            r.size = 9;
            r.payload = f.u64(pos + 1);
        } else if (r.op == 30) {
            r.size = 5;
            r.payload = f.u32(pos + 1);
        } else if (r.op != 25 && r.op != 26) {
            // Opcodes 25 and 26 pass through with the initial size of 1; whatever else has no
            // layout above is refused.
            fail(fmt("opcode %llu at %llu", r.op, pos));
        }
        // A 9-byte record at offset 8170 ends on byte 8178 and passes; at 8171 it fails.
        if (r.op != 25 && r.op != 26 && off() + r.size - 1 > LAST_RECORD_BYTE)
            fail(fmt("record of opcode %llu at data offset %llu crosses the fill limit", r.op, off()));
        return r;
    }

    void check_shape(const Record &r)
    {
        int shape = r.op % 12;
        if (r.archive == 0)
            fail("archive number 0");
        // The fewest bytes that hold the number: archive 300 needs at least the 2-byte form. A
        // wider form than needed is accepted, provided the archive keeps to it.
        int minimal = r.archive < 256 ? 0 : r.archive < 65536 ? 1 : 2;
        if (shape / 4 < minimal)
            fail(fmt("archive %llu written in too few bytes", r.archive));
        // Start and change opcodes reduce to the same shape, so a change must match its start
        // record in number width and payload size.
        auto [it, fresh] = shapes.emplace(r.archive, shape);
        if (!fresh && it->second != shape)
            fail(fmt("archive %llu changes shape", r.archive));
        if (pieces) {
            auto p = pieces->find(r.archive);
            if (p == pieces->end())
                fail(fmt("archive %llu has no object", r.archive));
            static const int payloads[4] = {0, 1, 4, 8};
            int pay = payloads[shape % 4];
            int want = p->second.payload;
            // A want of -2 meets neither condition, so an access or file variable may have any
            // payload size.
            if ((want >= 0 && pay != want) || (want == -1 && pay != 4 && pay != 8))
                fail(fmt("archive %llu payload %llu bytes, its type wants %llu", r.archive, pay,
                         (unsigned long long)want));
            // With 4 literals the positions 0 to 3 pass and 4 fails.
            if (p->second.literals && r.payload >= p->second.literals)
                fail(fmt("archive %llu enumeration position %llu", r.archive, r.payload));
        }
    }

    // Applies one record; returns 0 at the end of the stream, else 1. The
    // records reached go to out when it is given.
    int step(std::vector<Event> *out)
    {
        // The state changes only after the record has passed its checks, as fail() leaves by
        // exception.
        Record r = read();
        switch (r.op) {
        case 25: {
            // The next position comes from the trailer, so this returns before the common code
            // that would add the record's size and count it.
            uint64_t c = f.cont(parcel());
            if (c == 0)
                fail("opcode 25 in a parcel without continuation");
            enter(c);
            return 1;
        }
        case 26:
            if (f.cont(parcel()) != 0)
                fail("end of stream in a parcel with a continuation");
            if (!live && f.stream(parcel()) == 0)
                fail("end of stream in an unfinished parcel");
            ended = true;
            return 0;
        case 27:
            // A step is one byte and so moves time by 1 to 255; a new time starts again at delta
            // 0.
            if (r.payload == 0)
                fail("time step of 0");
            time += r.payload;
            delta = 0;
            break;
        case 28:
            time = r.payload;
            delta = 0;
            break;
        case 29:
        case 30:
            if (r.op == 29 && r.payload >= 256)
                fail("opcode 29 with a delta of 256 or more");
            // A delta below 256 belongs in the short form, opcode 29. The exception is the second
            // record of a stream that opened with opcode 28 in segment 1.
            if (r.op == 30 && r.payload < 256 && !(records == 1 && first_delta))
                fail("opcode 30 with a delta below 256");
            // Time records have already set the delta to 0, so a delta record of 0 straight after
            // one is refused as well.
            if (r.payload == delta)
                fail("delta record repeats the current delta");
            delta = (uint32_t)r.payload;
            break;
        case 24:
            // Logging can stop only for an archive with a current value. Removing that value means
            // a later change needs a new start record first.
            if (!value.count(r.archive))
                fail(fmt("nolog of archive %llu, which is not logged", r.archive));
            value.erase(r.archive);
            stopped.insert(r.archive);
            if (out)
                out->push_back({r.archive, time, delta, 0, EV_NOLOG});
            break;
        default:
            check_shape(r);
            // A start record is also accepted for an archive that is already logged; it replaces
            // the value.
            if (r.op >= 12) {
                value[r.archive] = r.payload;
                stopped.erase(r.archive);
                if (out)
                    out->push_back({r.archive, time, delta, r.payload, EV_START});
            } else {
                // Keeps to the order start, then changes, until a nolog record ends it.
                if (!value.count(r.archive))
                    fail(fmt("change of archive %llu before its start record", r.archive));
                value[r.archive] = r.payload;
                if (out)
                    out->push_back({r.archive, time, delta, r.payload, EV_CHANGE});
            }
            break;
        }
        // Only the stream's opening time may be followed by a short delta
        // in the long form.
        if (records == 0)
            first_delta = r.op == 28 && segment == 1;
        // Raised after the test above, so that during the next step a count of 1 means one record
        // came before.
        records++;
        pos += r.size;
        return 1;
    }
};

// Reads a segment's start block from its entry up to the offset where the
// previous segment continued: start records only.
std::map<uint32_t, uint64_t> read_block(const File &f, bool live,
                                        const std::map<uint32_t, Piece> *pieces,
                                        const Entry &e, uint64_t block_end)
{
    // Starts with no values, so the result holds what the block itself states and nothing from the
    // stream.
    Decoder d(f, live, pieces);
    d.enter(e.offset);
    if (live && d.segment == 0)
        d.segment = e.segment;
    if (d.segment != e.segment)
        fail(fmt("segment %llu's first parcel has stream word %llu", e.segment, d.segment));
    // The end is known by position alone, since the block has no end mark. If the records do not
    // land on block_end exactly, reading goes on until something that is not a start record fails.
    while (d.pos != block_end) {
        Decoder::Record r = d.read();
        if (r.op == 25) {
            d.step(nullptr);
            continue;
        }
        // Tested before step(), so the failure names the block instead of some rule of the event
        // stream.
        if (r.op < 12 || r.op > 23)
            fail(fmt("segment %llu's start block holds opcode %llu", e.segment, r.op));
        // No output is given: the stream has its own records for these archives, and the block's
        // would show up as extra events.
        d.step(nullptr);
    }
    return d.value;
}

// Follows the event stream from the first entry to its end, collecting the events. At each
// crossing into another segment it compares that segment's entry and start block with the state
// decoded so far. A difference is not an error at once: it goes into pending and must be settled
// by the archive's next record.
void decode(const File &f, bool live, const std::map<uint32_t, Piece> *pieces,
            const std::vector<Entry> &entries, Result &res)
{
    // Archives whose state in a start block runs ahead of the stream, each
    // with the record that must come as its next one: {kind, value}.
    std::map<uint32_t, std::pair<int, uint64_t>> pending;
    int time_records = 0;
    if (entries.empty())
        fail("no segment entry");
    Decoder d(f, live, pieces);
    // A stream that begins at a later segment has no opening time record, so the entry supplies
    // time and delta.
    d.time = entries[0].time;
    d.delta = entries[0].delta;
    d.enter(entries[0].offset);
    if (live && d.segment == 0)
        d.segment = entries[0].segment;   // still unfinished
    if (d.segment != entries[0].segment)
        fail("the first segment's parcel has another stream word");
    std::map<uint32_t, size_t> entry_of;
    for (size_t i = 0; i < entries.size(); i++)
        entry_of[entries[i].segment] = i;
    // A later segment is read first from its start block when it is where
    // decoding begins; from segment 1 the stream begins with its time.
    if (entries[0].segment == 1 && !live) {
        // Only a look; the loop below applies the record.
        Decoder::Record r = d.read();
        if (r.op != 28)
            fail("segment 1 does not begin with opcode 28");
    }
    if (entries[0].segment != 1) {
        // Begin by the block, which decoding from an entry reads first.
        while (true) {
            Decoder::Record r = d.read();
            if (r.op == 25) {
                d.step(nullptr);
                continue;
            }
            if (r.op < 12 || r.op > 23)
                break;
            // When decoding begins in a later segment, the block is the sole source of the current
            // values, so its start records are reported as events at the entry's time.
            d.step(&res.events);
        }
    }
    uint32_t seg = d.segment;
    uint64_t guard = 0;
    // Skips the events of the opening block, so the loop looks at stream records alone.
    size_t seen = res.events.size();
    while (d.step(&res.events)) {
        // Records since the last boundary settle its pending values.
        for (; seen < res.events.size(); seen++) {
            // A step adds at most one event; steps that change time, delta or parcel add none.
            const Event &ev = res.events[seen];
            auto p = pending.find(ev.archive);
            if (p == pending.end())
                continue;
            // Kind and value must both agree, except that a nolog record has no value to compare.
            // Once matched the entry goes, so later records of the archive are free.
            if (ev.kind != p->second.first ||
                (ev.kind != EV_NOLOG && ev.value != p->second.second))
                fail(fmt("archive %llu's state in a start block is not its next record", ev.archive));
            pending.erase(p);
        }
        if (!pending.empty()) {
            // Looks at the opcode about to be applied. The first time record seen with something
            // still pending is let through; the second fails.
            uint8_t op = f.u8(d.pos);
            if (op == 27 || op == 28) {
                if (++time_records >= 2)
                    fail(fmt("archive %llu's value in a start block never follows", pending.begin()->first));
            }
        }
        // A continuation may point backwards within its segment, which would let damaged input run
        // in circles; this bounds the number of steps.
        if (++guard > 100000000)
            fail("event stream does not end");
        // The segment changes only in enter(), so this is true right after a continuation was
        // followed. d.pos is then the first byte behind the start block, which is the end that
        // read_block() needs.
        if (d.segment != seg) {
            if (d.segment < seg)
                fail("segment numbers go back along the stream");
            // Crossed into a later segment behind its start block.
            auto it = entry_of.find(d.segment);
            if (it == entry_of.end())
                fail(fmt("segment %llu has no entry", d.segment));
            const Entry &e = entries[it->second];
            // The entry must allow decoding to begin at this segment, so its time and delta have
            // to equal those reached by reading everything before it.
            if (e.time != d.time || e.delta != d.delta)
                fail(fmt("segment %llu's entry time or delta differs from the stream's", e.segment));
            std::map<uint32_t, uint64_t> block = read_block(f, live, pieces, e, d.pos);
            // The block carries the state current when it was written,
            // which can be that of the records that follow it at once (the
            // record whose lack of room began the segment, and others of the
            // same instant): a value that differs must come as the
            // archive's next record, a change; a piece that is only now
            // starting or resuming, as its start record; a piece that is
            // now stopping, as its nolog record; all before time moves on
            // twice.
            pending.clear();
            time_records = 0;
            // If the stream has archive 7 at 1 and the block says 0, the next record of 7 must be
            // a change to 0. If the stream has no value for 7, it must be a start record with the
            // block's value.
            for (auto &[a, v] : block) {
                auto it = d.value.find(a);
                if (it == d.value.end())
                    pending[a] = {EV_START, v};
                else if (it->second != v)
                    pending[a] = {EV_CHANGE, v};
            }
            // An archive logged in the stream but absent from the block must have a nolog record
            // as its next one.
            for (auto &[a, v] : d.value)
                if (!block.count(a))
                    pending[a] = {EV_NOLOG, 0};
            res.segments_crossed++;
            seg = d.segment;
        }
    }
    if (!d.ended)
        fail("event stream without end");
    // The stream can end before a second time record, so leftovers are checked here too.
    if (!pending.empty())
        fail(fmt("archive %llu's value in a start block never follows", pending.begin()->first));
    if (!live && d.segment != entries.back().segment)
        fail("the stream ends outside the last segment");
    // Only a warning: the events themselves are consistent, and the result stays ok.
    if (!live && res.end_time < d.time)
        res.warnings.push_back("header end time before the last decoded time");
}

}  // namespace

// Checks a finished file in the order its parts depend on each other: header fields, segment
// table, symbol tree, then the events against the map the tree produced. ok is set after the last
// check; on failure the result keeps what had been filled in, along with the message.
Result check_closed(const std::string &bytes)
{
    Result res;
    File f{bytes};
    try {
        if (f.size() % PARCEL != 0)
            fail(fmt("file size %llu is not a whole number of parcels", f.size()), true);
        // One parcel for the header and at least one for the event stream.
        if (f.size() < 2 * PARCEL)
            fail("file shorter than two parcels", true);
        GroupReader g{f};
        uint64_t m = g.group(2);
        if (f.u8(m) != 0x10 || f.u8(m + 1) != 0x76)
            fail("bad magic");
        uint32_t version = g.g16();
        if (version != 10)
            fail(fmt("version %llu", version));
        res.resolution = (int32_t)g.g32();
        if (res.resolution < 0 || res.resolution > 17)
            fail("resolution index outside 0..17");
        res.end_time = g.g64();
        res.end_delta = g.g32();
        res.type_count = g.g32();
        res.archive_count = g.g32();
        for (;;) {
            uint64_t off = g.g64();
            // An offset of 0 ends the table; parcel 0 is the header, so no segment can start
            // there.
            if (off == 0)
                break;
            // The members are read in file order because a braced list is evaluated left to right.
            Entry e{off, g.g32(), g.g64(), g.g32()};
            if (off % PARCEL != 0 || off < PARCEL)
                fail(fmt("segment entry offset %llu", off));
            f.need(off, PARCEL);
            if (f.stream(off) != e.segment)
                fail(fmt("segment %llu's first parcel has stream word %llu", e.segment, f.stream(off)));
            if (!res.entries.empty()) {
                // The first entry may have any number, since earlier segments can have been
                // dropped; from there on the numbers rise by one.
                if (e.segment != res.entries.back().segment + 1)
                    fail("segment numbers are not consecutive");
                if (e.time < res.entries.back().time)
                    res.warnings.push_back("segment entry times go back");
            }
            res.entries.push_back(e);
        }
        if (g.g8() != 8)
            fail("no region record behind the checkpoint table");
        Symbols s(g, res.archive_count);
        s.region(0, true);
        g.finish();
        // Header parcels after the first are new parcels behind every
        // parcel of the data stream, dropped segments' parcels included.
        uint64_t last_data = 0;
        // A nonzero stream word marks a data parcel, so this ends with the last one in the file,
        // whether or not the segment table still leads to it.
        for (uint64_t p = PARCEL; p < f.size(); p += PARCEL)
            if (f.stream(p) != 0)
                last_data = p;
        for (uint64_t p : g.seen)
            if (p != 0 && p < last_data)
                fail(fmt("header parcel %llu lies before data parcel %llu", p, last_data));
        // Runs before decode(), so a broken symbol tree is reported ahead of record errors that
        // may follow from it.
        s.finish(res.type_count);
        res.symbols = s.out;
        decode(f, false, &s.pieces, res.entries, res);
        res.ok = true;
    } catch (const Fail &e) {
        res.error = e.what;
        res.cut = e.cut;
    }
    return res;
}

// Checks a file still being written. The header is not read: the caller supplies the segment
// entries, and with no symbol map the records are checked for form and order but not against
// object types. An empty list of entries is refused by decode().
Result check_live(const std::string &bytes, const std::vector<Entry> &announced)
{
    Result res;
    File f{bytes};
    try {
        if (f.size() % PARCEL != 0)
            fail("file size is not a whole number of parcels", true);
        res.entries = announced;
        decode(f, true, nullptr, announced, res);
        res.ok = true;
    } catch (const Fail &e) {
        res.error = e.what;
        res.cut = e.cut;
    }
    return res;
}

}  // namespace wlfcheck
