// The VITAL negative-constraint calculation over the generics a cell
// instance recorded between VitalInitNegconstraintGenerics and
// VitalProcessNegconstraintGenerics: the internal clock and signal delays
// (ticd, tisd) from the negative setup and hold limits, the biased
// propagation delays (tbpd), and the limits and delays biased by them.
#pragma once

struct generic_rec;

void vital_negconstraint_process(generic_rec *recorded);
// Gives every recorded node back to the free list with its owned value.
void vital_negconstraint_free(generic_rec *recorded);

// The SDF location of the construct that annotated a generic, when there
// is one (1, with the file and line). Default: none.
extern int (*vital_generic_location)(const generic_rec *rec, const char **file, int *line);
void vital_generic_location_default(void);
