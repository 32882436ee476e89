// Walks over the scalar elements of a composite signal: its structure
// type (the layout of its element-signal table, one pointer per scalar)
// alone, or together with a value of the signal's type.
#pragma once

struct type_desc;

// Called for every scalar element, arrays from left to right, records field
// by field; a zero result stops the walk.
typedef int (*td_signal_value_visitor)(const type_desc *element_type, void *signal_slot,
                                       const type_desc *value_type, void *value, void *user);
typedef int (*td_signal_visitor)(const type_desc *element_type, void *signal_slot, void *user);

// The structure type and the value type walked in step: the signal table
// advances by the structure's element sizes, the value by the value type's.
// 1, or 0 as soon as the visitor gives 0. An array of byte size 0 has no
// elements.
int td_walk_signal_value(const type_desc *type, void *signals, const type_desc *value_type, void *value,
                         td_signal_value_visitor visitor, void *user);
// The same walk over a signal table alone.
int td_walk_signals(const type_desc *type, void *signals, td_signal_visitor visitor, void *user);
