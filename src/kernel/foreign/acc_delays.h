// The delays of primitives through the access routines.
#pragma once

// How many delays the object takes (2 or 3 for a primitive), 0 for the
// kinds whose delays are not read here.
int acc_delay_count(const void *object);

struct vl_path_rec;
// Sets a path's reject and error limits as the fractions of its delays;
// refuses fractions outside 0.0 .. 1.0 or an error fraction below the
// reject one (1 on success, 0 refused). A path without delays keeps its
// limits.
int acc_path_set_pulsere(vl_path_rec *path, double reject, double error);
// Binds the path code's pulse-limit step to the rule above.
void acc_delays_bind(void);
