// The delays of primitives through the access routines.
#pragma once

// How many delays the object takes (2 or 3 for a primitive), 0 for the
// kinds whose delays are not read here.
int acc_delay_count(const void *object);
