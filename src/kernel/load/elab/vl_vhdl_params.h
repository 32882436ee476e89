// Verilog parameters and VHDL generics across the two languages.
#pragma once
#include <cstdint>

struct hier_rec;
struct type_desc;

// The generic of the parameter's name for a module under a VHDL region
// (posted by the instantiation, or a command-line override): kind 0
// integer, 1 real, 2 text of the given length. 0 when there is none.
int vl_param_from_vhdl_generic(const char *name, int *kind, int32_t *integer, double *real, const char **text,
                               int32_t *length);
// The next value of the Verilog instance's list posted as the generic of
// that name and type, converted by the type's kind (region: the entity's).
void vl_params_from_vhdl_generics(hier_rec *region, const char *name, const type_desc *type);
// Binds both into the generics and the parameters.
void vl_vhdl_params_bind(void);
