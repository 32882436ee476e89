/*
 * Keeps the list of SDF file requests and takes them through reading, mapping and applying, with
 * sdf_state shared by all steps. Options append requests; sdf_read_files parses the files into
 * pool memory and hands the list to the VITAL hook; sdf_annotate_verilog later applies the same
 * records through the Verilog hook and frees the pools. The records therefore have to last from
 * the first call to the second. A failure is sticky: after one bad file, later files of the same
 * run return 0 too.
 */
#include "kernel/verilog/sdf/sdf_annotator.h"

#include "kernel/core/core_message.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/verilog/sdf/sdf_parser.h"
#include "kernel/verilog/sdf/sdf_scanner.h"
#include "shared/base/pools.h"
#include "shared/compress/lzw_reader.h"
#include "shared/libdir/rbt_tree.h"

#include <cstring>

// The values are positional, so a field added to or moved in sdf_annotator_state needs the same
// change here. new_file starts true because the first file read only sets scanner_used and relies
// on this.
sdf_annotator_state sdf_state = {
    nullptr, nullptr, nullptr, 1, 0, false, false, false, false, true, false,
    true, true, true, false, false, false, SDF_MULTISOURCE_MAX, false, false,
    {}, nullptr, nullptr, nullptr, nullptr, nullptr,
};

const char *const sdf_selector_name[3] = {"minimum", "typical", "maximum"};

namespace {

void *request_cell_alloc(size_t size) { return heap_calloc(size); }

// Frees just the argument and the record: file_name and instance_path point into argument, and the
// cells belong to the delay pool.
void free_request(void *data)
{
    sdf_option_rec *request = (sdf_option_rec *)data;
    heap_free(request->argument);
    heap_free(request);
}

// The identifier table's nodes and texts live in the "sdf pool".
void *identifier_node_alloc(size_t size) { return pool_alloc_free(sdf_state.sdf_pool, size); }
void identifier_node_free(void *block) { tvr_memfree(sdf_state.sdf_pool, block); }

// Keys of the identifier table are (text, length) pairs; items are stored
// terminated texts with their length in the word before them. Strings may
// hold any byte, a NUL too, so texts are compared by their bytes and
// lengths, never by looking for the end of text.
struct counted_text {
    const char *text;
    int         length;
};

int stored_length(const char *stored)
{
    int length;
    memcpy(&length, stored - sizeof length, sizeof length);
    return length;
}

// Orders by the bytes both texts have, then puts the shorter first: key "ab" against stored "abc"
// finds two equal bytes and returns -1. The two arguments have different layouts and cannot be
// swapped.
int identifier_compare(const void *key, const void *item)
{
    const counted_text *k = (const counted_text *)key;
    const char *stored = (const char *)item;
    int length = stored_length(stored);
    int common = k->length < length ? k->length : length;
    int cmp = memcmp(k->text, stored, (size_t)common);
    if (cmp != 0)
        return cmp;
    return k->length < length ? -1 : k->length > length ? 1 : 0;
}

int plain_input(char *buf, int max) { return (int)fread(buf, 1, (size_t)max, sdf_state.file); }

// Asks for at most 4096 bytes per call, whatever room the scanner offers, so a count below max
// does not by itself mean the end of the file.
int compressed_input(char *buf, int max) { return lzw_read(buf, max < 4096 ? max : 4096); }

void print_banner_top(const sdf_option_rec *request)
{
    core_printf("#\n");
    core_printf("# ******************************* SDF Annotator ********************************\n");
    core_printf("#\n");
    core_printf("# Reading %s timing from SDF file \"%s\".\n", sdf_selector_name[request->selector],
                request->file_name);
}

void print_summary()
{
    core_printf("#\n");
    core_printf("# Summary of constructs read: \n");
    core_printf("#\n");
    for (int kind = 0; kind < SDF_CONSTRUCT_KINDS; kind++)
        if (sdf_state.counters[kind] != 0)
            core_printf("# %16s = %10u\n", sdf_construct_name[kind], sdf_state.counters[kind]);
    core_printf("#\n");
    core_printf("# ******************************************************************************\n");
}

}  // namespace

// Splits arg in place, so both names are pointers into the one block that free_request releases.
// "/top/u1=a.sdf" gives the instance "/top/u1" and the file "a.sdf". As the first '=' decides, a
// file name that holds one needs a leading '=': "=x=1.sdf" gives the file "x=1.sdf" and no
// instance.
void sdf_add_option(int selector, char *arg)
{
    sdf_option_rec *request = (sdf_option_rec *)heap_calloc(sizeof(sdf_option_rec));
    mem_check_alloc(request);
    request->argument = arg;
    request->selector = selector;
    request->timescale = 6;
    request->divider = '.';
    char *eq = strchr(arg, '=');
    if (eq) {
        *eq = '\0';
        request->file_name = eq + 1;
        request->instance_path = (arg[0] == '\0' || strcmp(arg, "/") == 0) ? nullptr : arg;
    } else {
        request->file_name = arg;
        request->instance_path = nullptr;
    }
    slist_cell *cell = slist_insert_after(sdf_state.requests_tail, request, request_cell_alloc);
    if (!sdf_state.requests)
        sdf_state.requests = cell;
    sdf_state.requests_tail = cell;
}

int sdf_option_switch(const char *opt, const char *arg)
{
    static const char *const selectors[3] = {"-sdfmin", "-sdftyp", "-sdfmax"};
    for (int s = 0; s < 3; s++)
        if (strcmp(opt, selectors[s]) == 0) {
            if (!arg)
                return -1;
            sdf_add_option(s, heap_strdup(arg));
            return 2;
        }
    if (strcmp(opt, "-multisource_delay") == 0) {
        if (!arg)
            return -1;
        if (strcmp(arg, "min") == 0)
            sdf_state.multisource = SDF_MULTISOURCE_MIN;
        else if (strcmp(arg, "max") == 0)
            sdf_state.multisource = SDF_MULTISOURCE_MAX;
        else if (strcmp(arg, "latest") == 0)
            sdf_state.multisource = SDF_MULTISOURCE_LATEST;
        else
            return -1;
        return 2;
    }
    struct flag_switch {
        const char *name;
        bool       *flag;
        bool        value;
    };
    // Each entry carries the value to store because some switches clear a flag and others set one:
    // -sdfnowarn writes false to warnings_on, +sdf_verbose writes true to verbose.
    const flag_switch flags[] = {
        {"-sdfnoerror", &sdf_state.errors_on, false},
        {"+nosdferror", &sdf_state.errors_on, false},
        {"-sdfnowarn", &sdf_state.warnings_on, false},
        {"+nosdfwarn", &sdf_state.warnings_on, false},
        {"+sdf_verbose", &sdf_state.verbose, true},
        {"+sdf_nocheck_celltype", &sdf_state.check_celltype, false},
        {"-synopsys", &sdf_state.synopsys, true},
        {"-synopsis", &sdf_state.synopsys, true},
        {"-vital2.2b", &sdf_state.vital_2_2b, true},
        {"+notimingchecks", &sdf_state.no_timing_checks, true},
        {"+nospecify", &sdf_state.no_timing_checks, true},
    };
    for (const flag_switch &f : flags)
        if (strcmp(opt, f.name) == 0) {
            *f.flag = f.value;
            return 1;
        }
    return 0;
}

void sdf_reset_options()
{
    sdf_state.errors_on = true;
    sdf_state.warnings_on = true;
    sdf_state.check_celltype = true;
    sdf_state.synopsys = false;
    sdf_state.verbose = false;
    sdf_state.vital_2_2b = false;
    sdf_state.no_timing_checks = false;
    sdf_state.multisource = SDF_MULTISOURCE_MAX;
    slist_cell *list = sdf_state.requests;
    while (list) {
        slist_cell *next = list->next;
        free_request(list->data);
        heap_free(list);
        list = next;
    }
    sdf_state.requests = sdf_state.requests_tail = nullptr;
    sdf_state.current = nullptr;
}

void sdf_pools_init()
{
    sdf_state.sdf_pool = pool_create_carried(true, "sdf pool");
    sdf_state.delay_pool = pool_create_carried(false, "sdfdelay pool");
    sdf_state.identifiers = rbt_create(identifier_compare, identifier_node_alloc, identifier_node_free);
    sdf_state.failed = false;
    // These shared nodes lie outside the pools and are indexed by their own value, so filling them
    // again for new pools changes nothing.
    for (int code = 0; code < SDF_COP_COUNT; code++) {
        sdf_cond_operator_nodes[code].kind = SDF_COND_OPERATOR;
        sdf_cond_operator_nodes[code].value = code;
    }
    for (int bit = 0; bit < 2; bit++) {
        sdf_cond_constant_nodes[bit].kind = SDF_COND_CONSTANT;
        sdf_cond_constant_nodes[bit].value = bit;
    }
}

// The null checks and resets let this run twice in a row or before any pool exists. Pointers from
// sdf_intern and sdf_delay_alloc end here, hence the clearing of each request's cells; the
// requests themselves stay.
void sdf_free_pools()
{
    // The identifier table lives in the "sdf pool" and goes with it.
    sdf_state.identifiers = nullptr;
    if (sdf_state.sdf_pool)
        pool_destroy(sdf_state.sdf_pool);
    if (sdf_state.delay_pool)
        pool_destroy(sdf_state.delay_pool);
    sdf_state.sdf_pool = sdf_state.delay_pool = nullptr;
    // The parsed cells went with the pools.
    for (slist_cell *c = sdf_state.requests; c; c = c->next)
        ((sdf_option_rec *)c->data)->cells = nullptr;
}

// Equal texts give the same pointer, valid until sdf_free_pools. A block holds the length, the
// bytes and a terminator: with a 4-byte int, "clk" takes 4 + 3 + 1 = 8 bytes, and the result
// points 4 bytes in, just behind the length that stored_length reads. The pools must have been set
// up first.
const char *sdf_intern_length(const char *text, int length)
{
    counted_text key = {text, length};
    const char *stored = (const char *)rbt_find(sdf_state.identifiers, &key);
    if (stored)
        return stored;
    char *block = (char *)pool_alloc(sdf_state.sdf_pool, sizeof length + (size_t)length + 1);
    memcpy(block, &length, sizeof length);
    char *copy = block + sizeof length;
    memcpy(copy, text, (size_t)length);
    copy[length] = '\0';
    rbt_insert(sdf_state.identifiers, &key, copy);
    return copy;
}

const char *sdf_intern(const char *text) { return sdf_intern_length(text, (int)strlen(text)); }

void *sdf_delay_alloc(size_t size)
{
    void *p = pool_alloc(sdf_state.delay_pool, size);
    memset(p, 0, size);
    return p;
}

int sdf_read_file(sdf_option_rec *request)
{
    // Done before the open, since sdf_pools_init clears failed: if the pools were made only after
    // a successful open, a second file could wipe out the failure of the first.
    if (!sdf_state.sdf_pool)
        sdf_pools_init();
    sdf_state.current = request;
    const char *name = request->file_name;
    size_t length = strlen(name);
    // The name needs at least one character before ".Z": "a.Z" counts as compressed, a bare ".Z"
    // does not.
    sdf_state.compressed = length > 2 && name[length - 2] == '.' && name[length - 1] == 'Z';
    sdf_state.file = fopen(name, "r");
    if (!sdf_state.file) {
        sdf_message(name, 0, "Failed to open SDF file");
        sdf_state.failed = true;
        return 0;
    }
    if (sdf_state.compressed && !lzw_decompress_open(sdf_state.file)) {
        fclose(sdf_state.file);
        sdf_state.file = nullptr;
        sdf_message(name, 0, "Failed to initialize reading of compressed SDF file");
        sdf_state.failed = true;
        return 0;
    }
    request->applied = 0;
    if (sdf_state.scanner_used)
        sdf_state.new_file = true;
    else
        sdf_state.scanner_used = true;
    sdf_scanner_start(sdf_state.compressed ? compressed_input : plain_input);
    if (sdf_state.verbose) {
        memset(sdf_state.counters, 0, sizeof sdf_state.counters);
        print_banner_top(request);
    } else if (!sdf_state.kernel_quiet) {
        core_printf("# Loading %s\n", name);
    }
    // The line number and the report flag restart with each file, so a syntax error in one file
    // does not silence the report for the next.
    sdf_state.line = 1;
    sdf_state.syntax_error_reported = false;
    int syntax_error = sdf_parse();
    // A syntax error can stop the parser with compressed data still unread. The drain works on the
    // open file, so it has to come before fclose.
    if (syntax_error && sdf_state.compressed)
        lzw_drain(sdf_state.file);
    fclose(sdf_state.file);
    sdf_state.file = nullptr;
    if (sdf_state.streaming)
        sdf_hooks.sdf_verilog_summary();
    if (sdf_state.verbose)
        print_summary();
    if (syntax_error)
        sdf_state.failed = true;
    return sdf_state.failed ? 0 : 1;
}

int sdf_read_files()
{
    // Records left by an earlier elaboration that ended before its last
    // step go now: the first file makes fresh pools.
    sdf_free_pools();
    sdf_state.failed = false;
    if (!sdf_state.requests)
        return 1;
    bool any_failed = false;
    // The loop goes on after a failure so that the remaining files are still read and can report
    // their own errors, but the VITAL mapping runs only when none of them failed.
    for (slist_cell *c = sdf_state.requests; c; c = c->next)
        if (!sdf_read_file((sdf_option_rec *)c->data))
            any_failed = true;
    if (any_failed || sdf_state.failed)
        return 0;
    if (!sdf_hooks.sdf_annotate_vital(sdf_state.requests))
        sdf_state.failed = true;
    return sdf_state.failed ? 0 : 1;
}

int sdf_annotate_verilog()
{
    if (sdf_state.requests) {
        sdf_hooks.sdf_apply_verilog(sdf_state.requests);
        sdf_hooks.sdf_vital_total();
    }
    // Comes after both hooks, as the parsed cells live in the pools, and leaves failed untouched
    // for the result below.
    sdf_free_pools();
    return sdf_state.failed ? 0 : 1;
}
