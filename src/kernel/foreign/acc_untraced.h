// The access routines of the fetch, value and delay files are
// compiled under these names (this header comes first in each of them);
// acc_traced.cpp defines the standard names over them with the call
// trace's printers.
#pragma once
#define acc_fetch_name accu_fetch_name
#define acc_fetch_fullname accu_fetch_fullname
#define acc_fetch_defname accu_fetch_defname
#define acc_fetch_type accu_fetch_type
#define acc_fetch_fulltype accu_fetch_fulltype
#define acc_fetch_type_str accu_fetch_type_str
#define acc_fetch_location accu_fetch_location
#define acc_fetch_index accu_fetch_index
#define acc_fetch_direction accu_fetch_direction
#define acc_fetch_range accu_fetch_range
#define acc_fetch_size accu_fetch_size
#define acc_fetch_paramtype accu_fetch_paramtype
#define acc_fetch_paramval accu_fetch_paramval
#define acc_fetch_precision accu_fetch_precision
#define acc_fetch_timescale_info accu_fetch_timescale_info
#define acc_fetch_delay_mode accu_fetch_delay_mode
#define acc_fetch_argc accu_fetch_argc
#define acc_fetch_argv accu_fetch_argv
#define acc_fetch_itfarg accu_fetch_itfarg
#define acc_fetch_tfarg accu_fetch_tfarg
#define acc_fetch_itfarg_int accu_fetch_itfarg_int
#define acc_fetch_tfarg_int accu_fetch_tfarg_int
#define acc_fetch_itfarg_str accu_fetch_itfarg_str
#define acc_fetch_tfarg_str accu_fetch_tfarg_str
#define acc_fetch_attribute accu_fetch_attribute
#define acc_fetch_attribute_int accu_fetch_attribute_int
#define acc_fetch_attribute_str accu_fetch_attribute_str
#define acc_fetch_edge accu_fetch_edge
#define acc_fetch_polarity accu_fetch_polarity
#define acc_fetch_value accu_fetch_value
#define acc_set_value accu_set_value
#define acc_append_delays accu_append_delays
#define acc_replace_delays accu_replace_delays
#define acc_fetch_delays accu_fetch_delays
#define acc_fetch_pulsere accu_fetch_pulsere
#define acc_append_pulsere accu_append_pulsere
#define acc_replace_pulsere accu_replace_pulsere
#define acc_set_pulsere accu_set_pulsere
