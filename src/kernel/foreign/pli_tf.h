// User PLI objects and the tf routines they call.
#pragma once

// Binds the loader of PLI objects into the system task layer.
void pli_tf_bind(void);

struct systf_instance_rec;
// A refused tf call: tf_error "PLI function 'routine': argument 'name' is
// NULL" (what null) or "... invalid value for argument 'name'", and the acc
// error flag set.
void pli_tf_refuse(const char *routine, const char *argument, int invalid);
// The "i" forms: makes inst current for the call of the plain routine, whose
// refusals then name the "i" form; pli_tf_unserve puts back what was. A null
// inst is refused (and nothing changes).
struct pli_tf_served {
    systf_instance_rec *current;
    const char *name;
    systf_instance_rec *instance;
};
pli_tf_served pli_tf_serve(void *inst, const char *routine);
void pli_tf_unserve(const pli_tf_served &kept);

// Binds the rebinding of the tasks into the restore of a checkpoint.
void pli_tf_save_bind(void);
// Around the restore's new mapping of the PLI objects: the places recorded
// by the writer are kept, and afterwards the addresses into an object that
// moved are moved with it in the kernel's records.
void pli_places_begin_reload(void);
void pli_places_end_reload(void);
