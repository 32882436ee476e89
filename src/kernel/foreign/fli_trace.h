// The call trace of the foreign interfaces: what every interface routine
// prints about its calls (the printers), the callbacks recorded as replay
// stubs, and the trace's own control. The log is readable text; the replay
// files are C that makes the same calls again without the user's library.
//
// A traced routine calls, in this order, one entry printer, one argument
// printer per argument, fli_trace_args_done, then does its work, then at
// most one result printer and one exit printer, all behind one test of
// fli_trace_on.
#pragma once
#include <cstdint>

struct tvrTime64T;
struct t_location;
struct t_timescale_info;
struct t_setval_delay;
struct t_setval_value;
struct t_tfexprinfo;
struct t_tfnodeinfo;
struct t_tfcell;
struct t_vpi_systf_data;
struct t_vpi_value;
struct t_vpi_time;
struct t_vpi_delay;
struct t_cb_data;

// Non-zero while the trace is on.
extern int fli_trace_on;

// The kinds of handle arguments and results; their texts are the casts the
// replay writes (tvr.h defines each).
enum fli_trace_kind {
    TK_COMPONENT, TK_DRIVER, TK_DRIVER_LIST, TK_HANDLE, TK_POINTER, TK_IFACE_LIST, TK_POINTER2,
    TK_PROCESS, TK_REGION, TK_SIGNAL, TK_SIGNAL_LIST, TK_TYPE, TK_VARIABLE, TK_EXPRINFO, TK_NODEINFO,
    TK_VPI_HANDLE,
    TK_KIND_COUNT
};
extern const char *const fli_trace_kind_text[TK_KIND_COUNT];

// The stub kinds of user callback routines.
enum fli_stub_kind {
    STUB_FLI, STUB_CHECKTF, STUB_SIZETF, STUB_CALLTF, STUB_MISCTF, STUB_CONSUMER, STUB_VPI_CB, STUB_KIND_COUNT
};

// Routine classes for the level filters.
enum fli_trace_class { TC_PLAIN, TC_RUN, TC_CREATE };

// Opens the trace at a level and tag (kernel start, -trace_foreign, a host
// beginning elaboration); nothing when it is on already.
void fli_trace_open(int level, const char *tag);
void fli_trace_close(void);
// The kernel start under TVR_COSIM_TRACE: level 1, tag "cosim".
void fli_trace_start(const char *tag);
// The elaboration's hook: opens the trace -trace_foreign asked for.
void fli_trace_open_for_load(void);

void fli_trace_enter(const char *name);
void fli_trace_enter_run(const char *name);
void fli_trace_enter_create(const char *name);
void fli_trace_enter_class(const char *name, int trace_class);
void fli_trace_exit(void);
void fli_trace_exit_named(const char *name);
void fli_trace_exit_run(void);
void fli_trace_exit_create(void);
void fli_trace_exit_class(int trace_class);
void fli_trace_args_done(void);

void fli_trace_arg_int(int value);
// The descriptor or socket of an I/O-ready registration (input: a
// readable one is watched; registering: the routine is not null). The
// log has the number; the replay passes a descriptor it makes itself, ready
// the same way, since the traced process's numbers name other files in the
// replaying one (often the kernel's own).
void fli_trace_arg_descriptor(int descriptor, int socket, int input, int registering);
// An input-ready callback of that descriptor has begun (after
// fli_trace_callback_enter): its recording first drains the replay's
// descriptor as the user's routine drained the traced one.
void fli_trace_descriptor_fired(int descriptor);
void fli_trace_arg_long(long value);
void fli_trace_arg_double(double value);
void fli_trace_arg_int_ptr(const int *value);
void fli_trace_arg_long_ptr(const long *value);
void fli_trace_arg_double_ptr(const double *value);
void fli_trace_arg_time64(const tvrTime64T *value);
void fli_trace_arg_value(const void *buffer, int length, const char *type_text);
void fli_trace_arg_int_array(const int *values, int count);
void fli_trace_arg_double_array(const double *values, int count);
void fli_trace_arg_handle(const void *handle, int kind);
void fli_trace_arg_address(const void *address, int output);
// A buffer the call fills (null stays null): the replay passes a buffer
// of the data file of that size.
void fli_trace_arg_buffer(const void *buffer, int size);
void fli_trace_arg_string(const char *text, int newline);
void fli_trace_arg_string_len(const char *text, int length);
void fli_trace_arg_string_array(char *const *texts, int count);
void fli_trace_arg_function(const void *routine);
void fli_trace_arg_callback(const void *routine, const char *name, int stub_kind);
// The same for a routine whose parameter has another type than
// tvrVoidFuncPtrT: the replay casts its stub to replay_cast, so that the
// replay's C passes the type the routine's declaration in tvr.h asks for.
void fli_trace_arg_callback_cast(const void *routine, const char *name, int stub_kind, const char *replay_cast);

void fli_trace_return_int(int value);
void fli_trace_return_long(long value);
void fli_trace_return_double(double value);
void fli_trace_return_time64(const tvrTime64T *value);
void fli_trace_return_address(const void *address, const char *type_text);
void fli_trace_return_handle(const void *handle, int kind);
void fli_trace_return_array(void *const *handles, int count, int kind);
void fli_trace_return_string(const char *text);
void fli_trace_return_string_array(char *const *texts, int count);
void fli_trace_return_value(const void *buffer, int length, const char *type_text);

void fli_trace_comment(const char *text);
// The start of a foreign architecture's initialisation (pli 0) or of a
// PLI registration routine (pli 1): the replay function it begins, which
// the replayed initialisation calls directly (direct 1) or registers as a
// load-done callback (direct 0). A foreign architecture's replay is called
// directly: a registration would itself be traced in the replaying run and
// put its object names out of step with the trace being replayed.
void fli_trace_foreign_arch(const char *routine, const char *file, int direct, int pli);
// The region, generics and ports handed to an initialisation routine.
void fli_trace_interface_list(const void *region, const void *generics, const void *ports);
// A call from the kernel into user code and its return.
void fli_trace_callback_enter(const void *routine, int stub_kind, long argument);
void fli_trace_callback_return(long status);
// Around calls into user code that are not callbacks (initialisation
// routines): calls made there are traced.
void fli_trace_user_code_begin(void);
void fli_trace_user_code_end(void);

// The trace text of a string in C source: backslash, double quote and
// newline escaped, other control bytes and bytes above 126 in octal
// (newline: "\n" when newline_flag, else a blank). At most room - 1 bytes
// of text; returns the length written.
int fli_trace_c_escape(const char *text, long length, int newline_flag, char *out, int room);

// The printers of the PLI and VPI records (acc_user.h, veriuser.h,
// vpi_user.h).
void fli_trace_arg_location(const t_location *location);
void fli_trace_arg_timescale_info(const t_timescale_info *info);
void fli_trace_arg_setval_delay(const t_setval_delay *delay);
// The value's vector has (size - 1) / 32 + 1 groups.
void fli_trace_arg_setval_value(const t_setval_value *value, int size);
void fli_trace_arg_tfexprinfo(const t_tfexprinfo *info);
void fli_trace_arg_tfnodeinfo(const t_tfnodeinfo *info);
void fli_trace_arg_tfcell(const t_tfcell *cell);
void fli_trace_arg_systf_data(const t_vpi_systf_data *data);
// The value record of acc_fetch_value (its format is read for "%%").
void fli_trace_arg_acc_value(const t_setval_value *value);
// A routine of the foreign symbol table (acc_count's and acc_collect's
// next routine) by its name; any other routine as a user function.
void fli_trace_arg_routine(const void *routine);

// Value-change links of traced code: the consumer routine and user data of
// an acc_vcl_add or acc_vcl_delete are printed and replaced by the trace's
// dispatcher and an entry of its substitution table, so that every change
// reaches the user's routine as a recorded callback. Both print the two
// arguments in the call's argument order.
void fli_trace_vcl_add(int32_t (**consumer)(void *), void **user_data);
void fli_trace_vcl_delete(int32_t (**consumer)(void *), void **user_data);
// Untraced: the pair's substitute when a traced call registered it, so
// that a link added while the trace was on is found after it closed.
extern int fli_trace_vcl_count;
void fli_trace_vcl_find(int32_t (**consumer)(void *), void **user_data);

// A VPI routine called by foreign code (message null), or a message it
// recorded.
void fli_trace_vpi_call(const char *routine, const char *message);
// A VPI routine's call with its arguments, called like the other printers
// (enter, arguments, fli_trace_args_done, results, fli_trace_exit); handle
// arguments print as TK_VPI_HANDLE. The replay passes records of the data
// file in place of the caller's records.
void fli_trace_vpi_enter(const char *name);
// A value record: its value is replayed when it is the call's input
// (vpi_put_value; a vector or strengths of size bits), else only its
// format.
void fli_trace_vpi_arg_value(const t_vpi_value *value, int input, int size);
void fli_trace_vpi_arg_time(const t_vpi_time *time);
// A delay record with its array of times, their values replayed when
// input (vpi_put_delays).
void fli_trace_vpi_arg_delay(const t_vpi_delay *delay, int input);
// A callback record: its routine becomes a recorded callback, its object
// is looked up by trace name when the replay calls.
void fli_trace_vpi_arg_cb_data(const t_cb_data *data);
// A record the call fills (type_text the record's type, cast the log's
// pointer type): the replay passes an empty one of the data file.
void fli_trace_vpi_arg_record(const void *record, const char *type_text, const char *cast);
// The value or time a call wrote into its record.
void fli_trace_vpi_return_value(const t_vpi_value *value);
void fli_trace_vpi_return_time(const t_vpi_time *time);
// Whether a traced call registered the routine as a callback.
int fli_trace_callback_known(const void *routine);
// A VPI callback's call into user code on an aligned stack, between the
// callback printers when a traced call registered it.
void vpi_callback_call(int (*routine)(t_cb_data *), t_cb_data *data);
// Whether a traced routine's caller (its return address) lies in the
// kernel itself: the kernel's own calls of the PLI's routines are not
// traced, only those of user code.
int fli_trace_kernel_caller(const void *caller);
#define FLI_TRACE_USER_CALL() (fli_trace_on && !fli_trace_kernel_caller(__builtin_return_address(0)))
