/*
 * Turns words from commands and from the initialisation file into values the kernel can use. Time
 * words become delays from the current time. Two word tables, one per force letter and one for the
 * list states 0, 1 and Z, are filled on first use from the initialisation file, with built-in
 * words as the fallback. list_translate_map uses the list table to give each literal of a type a
 * state character and caches the result per type. translate_tables_reset drops both tables and the
 * cache, so the next use reads the file again.
 */
#include "kernel/commands/time_args.h"

#include <cstdlib>
#include <cstring>

#include "kernel/load/libmap/ini_file.h"
#include "shared/base/type_desc.h"

// ------------------------------------------------------------ time words

static int time_arg_error(Tcl_Interp *interp, const char *message, const char *text)
{
    // Adds to whatever the interpreter's result already holds, on a new line if it is not empty.
    // The returned 1 is the failure status parse_time_arg passes on.
    Tcl_AppendResult(interp, *Tcl_GetStringResult(interp) ? "\n" : "", message, text,
                     (char *)nullptr);
    return 1;
}

// A word with '+' or no prefix is taken as a delay; one with '@' is an absolute time and is turned
// into a delay by subtracting now. At time 100, "@150" gives 50 and "@100" gives 0, while "@90" is
// an error. On failure the message goes to the interpreter and *result is left unchanged.
int parse_time_arg(Tcl_Interp *interp, const char *text, tvrTime64T *result, unsigned now_lo,
                   int now_hi)
{
    bool absolute = false;
    const char *body = text;
    if (*body == '+') {
        body++;
    } else if (*body == '@') {
        absolute = true;
        body++;
    }
    tvrTime64T value = {0, 0};
    int status = time_parse(body, &value);
    if (status == 0)
        return time_arg_error(interp, "Invalid time value: ", body);
    if (status < 0)
        return time_arg_error(interp, "Time value must not be negative: ", body);
    if (absolute) {
        tvrTime64T now;
        now.lo = now_lo;
        now.hi = now_hi;
        if (int64_compare(value, now) < 0)
            return time_arg_error(interp, "Time value must be greater than \"now\": ", body);
        value = int64_sub(value, now);
    }
    *result = value;
    return 0;
}

// ------------------------------------------------------ initialisation

void ini_read_unquoted(const char *section, const char *key, char *buf, int size)
{
    if (!buf || size <= 0)
        return;
    ini_read_variable(section, key, "", buf, size, nullptr);
    size_t n = strlen(buf);
    // Needs two characters, so a lone quote stays as it is. For a quoted text of n characters, the
    // n - 2 inner ones move down and are terminated again.
    if (n >= 2 && buf[0] == '"' && buf[n - 1] == '"') {
        memmove(buf, buf + 1, n - 2);
        buf[n - 2] = '\0';
    }
}

// ------------------------------------------------------ word lists

translate_words force_translate_table[FORCE_TABLE_SIZE];
// Indexed 0, 1 and 2 for the states '0', '1' and 'Z', in the same order as the initial and states
// arrays below.
translate_words list_translate_table[3];

// A letter's position here is its index in force_translate_table.
static const char force_letters[FORCE_TABLE_SIZE + 1] = "-01HLUWXZ";

int force_translate_index(char letter)
{
    for (int i = 0; i < FORCE_TABLE_SIZE; i++)
        if (force_letters[i] == letter)
            return i;
    return -1;
}

// Clears the pointers and the flag too, so an entry can be freed repeatedly or filled again.
static void words_free(translate_words *w)
{
    free(w->text);
    free(w->words);
    w->text = nullptr;
    w->words = nullptr;
    w->filled = 0;
}

static int is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Splits text at white space into the entry's words.
static void words_set(translate_words *w, const char *text)
{
    words_free(w);
    size_t n = strlen(text);
    w->text = (char *)malloc(n + 1);
    // At most one word per two characters, plus the end marker.
    w->words = (char **)malloc(sizeof(char *) * (n / 2 + 2));
    if (!w->text || !w->words) {
        words_free(w);
        return;
    }
    // The words point into this private copy, which is cut up in place by writing terminators over
    // the white space. For "'0' FALSE", nine characters, there is room for six pointers and three
    // are used: two words and the null end marker.
    memcpy(w->text, text, n + 1);
    int count = 0;
    char *p = w->text;
    while (*p) {
        while (*p && is_space(*p))
            *p++ = '\0';
        if (!*p)
            break;
        w->words[count++] = p;
        while (*p && !is_space(*p))
            p++;
    }
    w->words[count] = nullptr;
    w->filled = 1;
}

// Ignores case, and compares whole words. An entry that was never filled has no words and matches
// nothing.
int translate_match(const translate_words *list, const char *text)
{
    if (!list || !list->words || !text)
        return 0;
    for (char **w = list->words; *w; w++)
        if (strcasecmp(*w, text) == 0)
            return 1;
    return 0;
}

// -------------------------------------------------------- force table

static int force_table_read = 0;

void force_translate_init()
{
    if (force_table_read)
        return;
    force_table_read = 1;
    static const struct {
        char letter;
        const char *name;
        const char *def;
    } initial[] = {
        {'0', "Force0", "'0' FALSE"},
        {'1', "Force1", "'1' TRUE"},
        {'X', "ForceX", "'X'"},
        {'Z', "ForceZ", "'Z'"},
    };
    for (const auto &e : initial) {
        translate_words *w = &force_translate_table[force_translate_index(e.letter)];
        // An entry already set through force_translate_set is kept, so words given by command
        // before the first read win over the initialisation file.
        if (w->filled)
            continue;
        char buf[INI_LINE_SIZE];
        ini_read_unquoted(nullptr, e.name, buf, sizeof buf);
        words_set(w, buf[0] ? buf : e.def);
    }
}

void force_translate_set(char letter, const char *text)
{
    int i = force_translate_index(letter);
    if (i >= 0)
        words_set(&force_translate_table[i], text ? text : "");
}

const translate_words *force_translate_entry(char letter)
{
    int i = force_translate_index(letter);
    if (i < 0)
        return nullptr;
    force_translate_init();
    return &force_translate_table[i];
}

int SetForceTranslateTable_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // After the command name the arguments have to form pairs of a letter and its words, at least
    // one pair. Only the first character of each letter argument is used.
    if (argc < 3 || (argc - 1) % 2 != 0) {
        Tcl_SetResult(interp, (char *)"Wrong number of arguments", TCL_STATIC);
        return TCL_ERROR;
    }
    for (int i = 1; i + 1 < argc; i += 2)
        force_translate_set(argv[i][0], argv[i + 1]);
    return TCL_OK;
}

// --------------------------------------------------------- list table

struct list_map_entry {
    const type_desc *type;
    char *map;
    list_map_entry *next;
};
static list_map_entry *list_map_cache = nullptr;
static int list_table_read = 0;

static void list_translate_init()
{
    if (list_table_read)
        return;
    list_table_read = 1;
    static const struct {
        const char *name;
        const char *def;
    } initial[3] = {
        {"List0", "'0' FALSE"},
        {"List1", "'1' TRUE"},
        {"ListZ", "'Z' 'z'"},
    };
    for (int i = 0; i < 3; i++) {
        char buf[INI_LINE_SIZE];
        ini_read_unquoted(nullptr, initial[i].name, buf, sizeof buf);
        words_set(&list_translate_table[i], buf[0] ? buf : initial[i].def);
    }
}

const char *list_translate_map(const type_desc *type)
{
    list_translate_init();
    for (list_map_entry *e = list_map_cache; e; e = e->next)
        if (e->type == type)
            return e->map;
    // One character per literal position, from 0 to the type's highest. A null type gives an empty
    // map, which is cached like the others.
    int count = type ? td_high(type) + 1 : 0;
    if (count < 0)
        count = 0;
    list_map_entry *e = (list_map_entry *)malloc(sizeof *e);
    char *map = (char *)malloc((size_t)count + 1);
    if (!e || !map) {
        free(e);
        free(map);
        return "";
    }
    const char *const *lits = type ? td_literals(type) : nullptr;
    static const char states[3] = {'0', '1', 'Z'};
    for (int pos = 0; pos < count; pos++) {
        // A literal that matches no list stays 'X'. With the default words, a type with literals
        // FALSE and TRUE gives "01". There is no early exit, so if a literal is in several lists,
        // the last one decides.
        char c = 'X';
        const char *name = lits ? lits[pos] : nullptr;
        for (int i = 0; name && i < 3; i++)
            if (translate_match(&list_translate_table[i], name))
                c = states[i];
        map[pos] = c;
    }
    map[count] = '\0';
    e->type = type;
    e->map = map;
    e->next = list_map_cache;
    list_map_cache = e;
    return map;
}

// Frees the cached maps as well, so strings obtained earlier from list_translate_map must not be
// used after this. Words set by command are forgotten too.
void translate_tables_reset()
{
    for (auto &w : force_translate_table)
        words_free(&w);
    for (auto &w : list_translate_table)
        words_free(&w);
    force_table_read = 0;
    list_table_read = 0;
    while (list_map_cache) {
        list_map_entry *next = list_map_cache->next;
        free(list_map_cache->map);
        free(list_map_cache);
        list_map_cache = next;
    }
}
