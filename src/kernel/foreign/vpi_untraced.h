// The VPI routines of the callback, error, object, property and value
// files (the refused ones too, whose calls leave an error record) are
// compiled under these names (this header comes first in each
// of them); fli_trace_vpi.cpp defines the standard names over them with
// the call trace's printers.
#pragma once
#define vpi_register_cb vpiu_register_cb
#define vpi_remove_cb vpiu_remove_cb
#define vpi_get_cb_info vpiu_get_cb_info
#define vpi_register_systf vpiu_register_systf
#define vpi_get_systf_info vpiu_get_systf_info
#define vpi_chk_error vpiu_chk_error
#define vpi_get_vlog_info vpiu_get_vlog_info
#define vpi_mcd_open vpiu_mcd_open
#define vpi_mcd_close vpiu_mcd_close
#define vpi_handle vpiu_handle
#define vpi_iterate vpiu_iterate
#define vpi_scan vpiu_scan
#define vpi_compare_objects vpiu_compare_objects
#define vpi_free_object vpiu_free_object
#define vpi_handle_by_index vpiu_handle_by_index
#define vpi_handle_by_name vpiu_handle_by_name
#define vpi_get vpiu_get
#define vpi_get_str vpiu_get_str
#define vpi_get_value vpiu_get_value
#define vpi_put_value vpiu_put_value
#define vpi_get_time vpiu_get_time
#define vpi_get_delays vpiu_get_delays
#define vpi_put_delays vpiu_put_delays
#define vpi_printf vpiu_printf
#define vpi_mcd_printf vpiu_mcd_printf
#define vpi_vprintf vpiu_vprintf
#define vpi_mcd_vprintf vpiu_mcd_vprintf
#define vpi_handle_by_multi_index vpiu_handle_by_multi_index
#define vpi_handle_multi vpiu_handle_multi
#define vpi_mcd_name vpiu_mcd_name
#define vpi_mcd_flush vpiu_mcd_flush
#define vpi_flush vpiu_flush
#define vpi_control vpiu_control
#define vpi_get_data vpiu_get_data
#define vpi_put_data vpiu_put_data
#define vpi_get_userdata vpiu_get_userdata
#define vpi_put_userdata vpiu_put_userdata
#include "kernel/foreign/fli_trace.h"
