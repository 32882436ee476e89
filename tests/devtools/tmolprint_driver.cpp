// A small object engine and a driver for the printing library: loads the
// library, hands it the engine's routine table, checks the protocol
// version and plays a script of primitive calls, one a line, printing each
// answer ("true", "false", "nil" or an integer).
//
//   open | start | page | end | libmain | wep
//   gc X Y W H FONT TX TY          the graphics context of later calls
//   line X1 Y1 X2 Y2
//   rect OX OY EX EY
//   string X Y TEXT...             longstring X Y N   (N letters "W")
//   title TEXT...
//   poly OX OY COUNT CLOSED X1 Y1 X2 Y2 ...   (the array holds the points given)
#include "platform/shared_lib.h"
#include "platform/st_engine.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Objects: odd handles are small integers, even ones index the object
// table (0 nil, 2 true, 4 false).
enum obj_kind { K_SPECIAL, K_POINTERS, K_ARRAY, K_BYTES };
// kind decides which field counts: slots for K_POINTERS and K_ARRAY, bytes for K_BYTES, neither
// for K_SPECIAL.
struct object {
    obj_kind            kind;
    std::vector<up_oop> slots;
    std::string         bytes;
};
// The three entries reserve indexes 0 to 2 for nil, true and false. A handle is twice its index,
// so the first object made later gets handle 6.
std::vector<object> objects = {{K_SPECIAL, {}, {}}, {K_SPECIAL, {}, {}}, {K_SPECIAL, {}, {}}};
constexpr up_oop NIL = 0, TRUE_OOP = 2, FALSE_OOP = 4;

// push_back may move the table, so a pointer from deref must not be kept across this call. Handles
// stay valid, because entries are not removed.
up_oop new_object(obj_kind k, size_t slots, const std::string &bytes = "")
{
    objects.push_back({k, std::vector<up_oop>(slots, NIL), bytes});
    return (up_oop)(objects.size() - 1) * 2;
}
// Gives null for integers and for handles past the table. Nil, true and false do give an object,
// which the accessors below turn away by its kind.
object *deref(up_oop o) { return (o & 1) || o / 2 >= objects.size() ? nullptr : &objects[o / 2]; }
up_oop int_oop(int v) { return ((up_oop)v << 1) | 1; }

up_oop CtoSTbool(int v) { return v ? TRUE_OOP : FALSE_OOP; }
up_oop CtoSTint(int v) { return int_oop(v); }
int STtoCbool(up_oop o) { return o == TRUE_OOP; }
// The cast to a signed type comes before the shift so that negative numbers survive: -20 is stored
// as -39, and -39 >> 1 is -20 again. Anything that is not an integer reads as 0.
int STtoCint(up_oop o) { return (o & 1) ? (int32_t)o >> 1 : 0; }
int isInteger(up_oop o) { return o & 1; }
up_oop nil() { return NIL; }
// Indexes start at 1, and i is tested against 1 before the cast, so a negative one can't turn into
// a huge size_t. Reading past the end answers nil, which is what the library gets when a
// polyline's count exceeds its array.
up_oop basicAt(up_oop o, int i)
{
    object *x = deref(o);
    return x && x->kind == K_ARRAY && i >= 1 && (size_t)i <= x->slots.size() ? x->slots[i - 1] : NIL;
}
// Goes through unsigned char so that bytes above 127 come back as 128 to 255 and not as negative
// numbers.
int byteAt(up_oop o, int i)
{
    object *x = deref(o);
    return x && x->kind == K_BYTES && i >= 1 && (size_t)i <= x->bytes.size()
               ? (unsigned char)x->bytes[i - 1]
               : 0;
}
// Copies at most size - 1 bytes and then ends the string: with size 4 and "WWWWW" it copies three
// letters, puts the zero at index 3 and returns 3. If the object has no bytes, it returns 0 and
// leaves the buffer untouched.
int copySTtoCstring(up_oop o, char *buffer, int size)
{
    object *x = deref(o);
    if (!x || x->kind != K_BYTES || size < 1)
        return 0;
    int n = (int)x->bytes.size() < size - 1 ? (int)x->bytes.size() : size - 1;
    memcpy(buffer, x->bytes.data(), n);
    buffer[n] = 0;
    return n;
}
up_oop instVarAt(up_oop o, int i)
{
    object *x = deref(o);
    return x && x->kind == K_POINTERS && i >= 1 && (size_t)i <= x->slots.size() ? x->slots[i - 1] : NIL;
}
// Returns v even when the object or index is unsuitable and nothing was stored.
up_oop instVarAtPut(up_oop o, int i, up_oop v)
{
    object *x = deref(o);
    if (x && x->kind == K_POINTERS && i >= 1 && (size_t)i <= x->slots.size())
        x->slots[i - 1] = v;
    return v;
}
[[noreturn]] void unused_slot()
{
    fprintf(stderr, "the library called an engine routine it does not use\n");
    abort();
}

up_oop point(int x, int y)
{
    up_oop p = new_object(K_POINTERS, 2);
    instVarAtPut(p, 1, int_oop(x));
    instVarAtPut(p, 2, int_oop(y));
    return p;
}

// Integer 0 has handle 1 and prints as "0", so scripts can tell it from nil, which is handle 0.
std::string answer(up_oop o)
{
    if (o == TRUE_OOP)
        return "true";
    if (o == FALSE_OOP)
        return "false";
    if (o == NIL)
        return "nil";
    if (o & 1)
        return std::to_string(STtoCint(o));
    return "object";
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: tmolprint_driver LIBRARY SCRIPT\n");
        return 2;
    }
    void *lib = plat_load_library(argv[1]);
    if (!lib) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], plat_library_error());
        return 2;
    }
    up_routine table[UP_TABLE_SIZE];
    // Fills the whole table first, so that a call through a slot not set below stops with a
    // message instead of jumping to an undefined address.
    for (up_routine &r : table)
        r = (up_routine)unused_slot;
    table[UP_SLOT_CtoSTbool] = (up_routine)CtoSTbool;
    table[UP_SLOT_CtoSTint] = (up_routine)CtoSTint;
    table[UP_SLOT_STtoCbool] = (up_routine)STtoCbool;
    table[UP_SLOT_STtoCint] = (up_routine)STtoCint;
    table[UP_SLOT_basicAt] = (up_routine)basicAt;
    table[UP_SLOT_byteAt] = (up_routine)byteAt;
    table[UP_SLOT_copySTtoCstring] = (up_routine)copySTtoCstring;
    table[UP_SLOT_instVarAt] = (up_routine)instVarAt;
    table[UP_SLOT_instVarAtPut] = (up_routine)instVarAtPut;
    table[UP_SLOT_isInteger] = (up_routine)isInteger;
    table[UP_SLOT_nil] = (up_routine)nil;

    auto sym = [&](const char *name) {
        void *s = plat_library_symbol(lib, name);
        if (!s) {
            fprintf(stderr, "missing export %s\n", name);
            exit(2);
        }
        return s;
    };
    auto init = (int (*)(up_routine *))sym("UPLoadInitialize");
    int version = init(table);
    printf("UPLoadInitialize %d\n", version);
    // Status 3 keeps a version mismatch apart from the 2 used for bad arguments, a missing export
    // or a bad script.
    if (version != UP_PROTOCOL_VERSION)
        return 3;
    // The digit is the number of handles passed. The casts below are unchecked, so each must match
    // the signature of the exported function.
    typedef up_oop (*f0)();
    typedef up_oop (*f1)(up_oop);
    typedef up_oop (*f3)(up_oop, up_oop, up_oop);
    typedef up_oop (*f5)(up_oop, up_oop, up_oop, up_oop, up_oop);

    // Until the first gc command the drawing calls get this context, whose twelve slots are all
    // nil.
    up_oop gc = new_object(K_POINTERS, 12);
    FILE *script = fopen(argv[2], "r");
    if (!script)
        return 2;
    char buf[16384];
    // A line longer than the buffer would arrive in pieces, and the second piece would be taken
    // for a new command.
    while (fgets(buf, sizeof buf, script)) {
        std::string line = buf;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        // The stream still stands at the blank after the last word read, so one character is
        // dropped and further blanks stay in the text. The test for empty is needed because
        // substr(1) throws on an empty string.
        auto rest = [&] {
            std::string r;
            std::getline(in, r);
            return r.empty() ? r : r.substr(1);
        };
        auto text = [&](const std::string &s) { return new_object(K_BYTES, 0, s); };
        up_oop r;
        if (cmd.empty() || cmd[0] == '#') {
            continue;
        } else if (cmd == "open") {
            // The library fills in the page width and height through this object; after a refused
            // open both slots are still nil and print so.
            up_oop size = new_object(K_POINTERS, 2);
            r = ((f1)sym("tmolPrintOpenDC"))(size);
            printf("open %s %s %s\n", answer(r).c_str(), answer(instVarAt(size, 1)).c_str(),
                   answer(instVarAt(size, 2)).c_str());
            continue;
        } else if (cmd == "start") {
            r = ((f0)sym("tmolPrintStartDoc"))();
        } else if (cmd == "page") {
            r = ((f0)sym("tmolPrintNewPage"))();
        } else if (cmd == "end") {
            r = ((f0)sym("tmolPrintEndDoc"))();
        } else if (cmd == "libmain" || cmd == "wep") {
            // These two return a plain C int, not a handle, so the value is printed without going
            // through answer.
            int v = ((int (*)())sym(cmd == "wep" ? "WEP" : "LibMain"))();
            printf("%s %d\n", cmd.c_str(), v);
            continue;
        } else if (cmd == "gc") {
            int x, y, w, h, font, tx, ty;
            in >> x >> y >> w >> h >> font >> tx >> ty;
            gc = new_object(K_POINTERS, 12);
            int vals[] = {x, y, w, h};
            for (int i = 0; i < 4; i++)
                instVarAtPut(gc, i + 2, int_oop(vals[i]));
            // The font travels as two bytes, low byte first: 112 becomes 112, 0 and 300 becomes
            // 44, 1. The braces build a string of exactly two characters, even if one is zero.
            instVarAtPut(gc, 9, new_object(K_BYTES, 0, std::string{(char)(font & 255), (char)(font >> 8)}));
            instVarAtPut(gc, 11, int_oop(tx));
            instVarAtPut(gc, 12, int_oop(ty));
            continue;
        } else if (cmd == "line" || cmd == "rect") {
            int a, b, c, d;
            in >> a >> b >> c >> d;
            r = ((f3)sym(cmd == "line" ? "tmolPrintLine" : "tmolPrintRectangularBorder"))(
                gc, point(a, b), point(c, d));
        } else if (cmd == "string" || cmd == "longstring") {
            int x, y;
            in >> x >> y;
            std::string s = rest();
            if (cmd == "longstring")
                s = std::string(atoi(s.c_str()), 'W');
            r = ((f3)sym("tmolPrintString"))(gc, text(s), point(x, y));
        } else if (cmd == "title") {
            r = ((f1)sym("tmolPrintTitle"))(text(rest()));
        } else if (cmd == "poly") {
            int ox, oy, count, closed;
            in >> ox >> oy >> count >> closed;
            std::vector<up_oop> pts;
            int x, y;
            while (in >> x >> y)
                pts.push_back(point(x, y));
            up_oop array = new_object(K_ARRAY, pts.size());
            // Goes through the table again by handle, since making the array may have moved the
            // objects.
            objects[array / 2].slots = pts;
            // Passes the count from the script, not the number of points read, so a script can
            // claim 9 points and give 2 to test that the library refuses it.
            r = ((f5)sym("tmolPrintPolyline"))(gc, array, point(ox, oy), int_oop(count),
                                               closed ? TRUE_OOP : FALSE_OOP);
        } else {
            fprintf(stderr, "unknown script line: %s\n", line.c_str());
            return 2;
        }
        // Reached only by commands that set r; the others have printed their own line, or nothing,
        // and continued.
        printf("%s %s\n", cmd.c_str(), answer(r).c_str());
    }
    fclose(script);
    return 0;
}
