// Generics during elaboration: the values an instantiation posts from its
// generic map, the instance's lookup of each generic by name with the
// command-line overrides (-G over the generic map over -g over the default),
// the recording of generic values for the VITAL negative-constraint pass,
// and the component-configuration table of each VHDL region.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/load/startup/generic_override.h"

struct hier_rec;
struct type_desc;

// Values posted for the instance being elaborated, newest first.
extern generic_rec *posted_generics;
// Values recorded between VitalInitNegconstraintGenerics and
// VitalProcessNegconstraintGenerics, and the switch that is on between them.
extern generic_rec *recorded_generics;
extern int recording_generics;
// Set by generic_override_find when its result was posted, not given on the
// command line.
extern int generic_from_map;

// What the generics ask of their neighbours.
struct generic_hook_set {
    // Hands the next parameter value of a Verilog instantiation to the
    // generic of that name and type of the VHDL entity it instantiates
    // (region: the entity's region), posting it.
    void (*vl_params_from_vhdl_generics)(hier_rec *region, const char *name, const type_desc *type);
    // 1 while SDF annotation is active; absent: 0.
    int (*sdf_annotation_active)(void);
    // The annotated value of a generic (a record of its own), or the given
    // result. initial is the generic's default value in place (a time, or
    // the value_desc of an array), null when it has none.
    generic_rec *(*sdf_annotate_generic)(const char *name, const type_desc *type, generic_rec *result,
                                         const void *initial);
    // Verilog name comparison (extended identifiers without their
    // backslashes); 0 when equal. Default: that comparison.
    int (*vl_name_compare)(const char *a, const char *b);
    // The VITAL negative-constraint pass over the recorded values, and the
    // release of the recorded list.
    void (*vital_negconstraint_process)(generic_rec *recorded);
    void (*vital_negconstraint_free)(generic_rec *recorded);
    // A new value block of the type read from the text, or null (the
    // caller releases it with mem_free). Default: the text-to-value reader.
    void *(*kernel_parse_value)(const char *text, const type_desc *type);
};
extern generic_hook_set generic_hooks;
void generic_hooks_reset(void);

// The override (or posted value) that stands for the generic in the current
// region, or null; see the precedence above. A posted value found is taken
// out of the posted list; the caller releases it (generic_rec_release).
generic_rec *generic_override_find(const char *name, int verilog);
// Converts the record's value text for the type; 1 on success.
int convert_generic_value(generic_rec *rec, const type_desc *type);
// Puts a posted or recorded record back on the free list.
void generic_rec_release(generic_rec *rec);
void record_generic_value(const char *name, const type_desc *type, void *destination, int has_value);
// Empties the posted, recorded and free lists; with release also the
// values converted for overrides. The restart entry passes its full flag.
void generic_overrides_clear(int release);

// Component bindings.
struct compbind_item {
    const char *name;
    const char *library;      // library of the unit that posted the binding
    void       *value;
};
int   compbind_name_compare(const void *key, const void *item);
void *compbind_lookup(const char *name);
// Frees a popped region's table (the hierarchy's free_binding_table).
void  compbind_table_free(void *tree);
// The library "work" stands for in the next unit lookup after a successful
// Find_configuration, or null; taking it clears it.
extern const char *config_work_library;
const char *config_work_library_take(void);

extern "C" {
void post_generic(const char *name, const type_desc *type, uint32_t value);
void post_generic_64(const char *name, const type_desc *type, uint32_t lo, uint32_t hi);
void post_generic_array(const char *name, const type_desc *type, const type_desc *array_type, void *data);
void generic_lookup(const char *name, const type_desc *type, void *destination, int32_t has_default);
void VitalInitNegconstraintGenerics(void);
void VitalProcessNegconstraintGenerics(void);
void  Post_component_configuration(const char *name, void *value);
void *Find_configuration(const char *name);
void *Required_configuration(const char *name);
}
