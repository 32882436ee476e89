#!/bin/sh
# A PLI client traced and replayed through the kernel program: the design
# of DESIGN_DIR runs with -trace_foreign 3 -tag orig, the trace's top file
# is compiled against the interface's headers into the replay object,
# which runs in place of the client with the tag replay. Both runs print
# the same design transcript, both logs list the same calls, arguments and
# time stamps once addresses are masked, and the replay, data and init
# files are written again unchanged. The client's access routines (names,
# values, gate delays, the collecting and variadic ones) are in the log
# with their arguments and in the replay. A VPI client is traced and
# replayed the same way: its task registrations, its calls with handles,
# integers and texts, and its callback, value and time records from the
# data file, the calls its tasks and callbacks make replayed by their
# stubs; a handle the trace never returned gives the error line.
#   pli_trace.sh PSMASM DESIGN_DIR WORK_DIR
# Needs TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_FLI_INCLUDE, TVR_KIT_UNITS.
set -eu
asm=$1
design=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" > build.txt 2>&1
"$asm" --lib lib/work "$design/top.s" >> build.txt 2>&1 || { cat build.txt; exit 1; }
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
gcc -m32 -std=gnu17 -Wall -Werror -O2 -fPIC -shared -I"$TVR_FLI_INCLUDE" -o pli_trace.so \
    "$design/pli_trace.c" >> build.txt 2>&1 || { cat build.txt; exit 1; }

run() {   # $1: PLI object, $2: tag, $3: transcript
    status=0
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT -u TVR_COSIM_TRACE TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$work" "$TVR_TAROK" -c -trace_foreign 3 -tag "$2" -pli "$1" -do "$design/trace.do" work.top \
        < /dev/null > "$3" 2>&1 || status=$?
    if [ "$status" != 0 ]; then
        echo "tarok ended with status $status"; cat "$3"; exit 1
    fi
}
fail() { echo "$1"; shift; for f in "$@"; do echo "== $f"; cat "$f"; done; exit 1; }

run pli_trace.so orig orig.txt
for line in 'Invoking Veriuser PLI file registry function init_usertfs in file pli_trace.so' \
            'Entering tvr_RegisterUserTF' '    arg 1 is (p_tfcell) = { 1, 0, (p_tffn)NULL, (p_tffn)NULL, (p_tffn)$watch_calltf,' \
            'Entering acc_vcl_add' '    arg 2 is (consumer_function) vcl_callback_0 for user callback func trace_' \
            'Entering tf_nump' 'Entering acc_vcl_delete' '    arg 2 is (char*) = "2 change of b to 1\n"' \
            'Entering acc_fetch_name' '    returned (char*) = "b"' 'Entering acc_fetch_fullname' \
            'Entering acc_fetch_value' '    arg 2 is (char*) = "%b"' '    arg 3 is (p_acc_value) = NULL' \
            'Entering acc_fetch_range' 'Entering acc_fetch_delays' 'Entering acc_replace_delays' \
            '    arg 2 is (double) = 3' '    arg 3 is (double) = 4' 'Entering acc_collect' \
            '    arg 1 is (routine) acc_next_net' 'Entering acc_count' 'Entering acc_free' 'Entering acc_set_scope' \
            'Entering acc_handle_tchk' '    arg 2 is (int) = 366 (0x16e)' '    arg 5 is (char*) = "w"' \
            'Entering acc_handle_modpath' 'Entering acc_set_value' '    arg 2 is (p_setval_value) = trace_' \
            'Entering tf_getlongp' 'Entering tf_long_to_real' 'Entering acc_version' 'Entering acc_product_version' \
            'Entering tf_dumpfilename' '    returned (char*) = "dump.vcd"'; do
    grep -qF -- "$line" tvr_trace_orig || fail "the log lacks: $line" tvr_trace_orig
done
# The changed gate delays are replayed (the design's own events depend on
# them), and the collected array is freed by its trace name.
for line in 'acc_replace_delays( (handle)tvr_lkup("trace_' '(double)3, (double)4 );' \
            'acc_count( acc_next_net, (handle)tvr_lkup("trace_' 'acc_free( (void *)tvr_lkup("trace_' \
            '(void) tf_getlongp( trace_' '(void) tf_long_to_real( 0, 0, trace_'; do
    grep -qF -- "$line" tvr_data_orig.c || fail "the replay lacks: $line" tvr_data_orig.c
done
[ "$(grep -c '^2 change of b to 1$\|^3 change of b to 0$' orig.txt)" = 2 ] || fail "the client's changes are missing" orig.txt
# The access routine reads its argument through the tf routines: the
# kernel's own calls are not in the trace, the client's one call of
# tf_igetp is.
calls=$(grep -c '^Entering tf_igetp$' tvr_trace_orig || true)
[ "$calls" = 1 ] || fail "tf_igetp is in the log $calls times: once by the client, never by the kernel" tvr_trace_orig
# The "i" forms are traced under their own names, the instance as the
# handle tf_getinstance returned, and replayed by its trace name: never
# the traced process's address.
for line in 'Entering tf_inump' 'Entering tf_igettime' 'Entering tf_ispname' 'Entering acc_fetch_itfarg_int' \
            '    returned (void *) trace_' '    arg 1 (void *) trace_' '    arg 2 (void *) trace_' \
            '    arg 2 (handle) trace_'; do
    grep -qF -- "$line" tvr_trace_orig || fail "the log lacks: $line" tvr_trace_orig
done
for line in '(void) tf_getinstance( );' '(void) tf_scale_realdelay( (void *)tvr_lkup("trace_' \
            '(void) tf_inump( (void *)tvr_lkup("trace_' '(void) tf_igetp( 1, (void *)tvr_lkup("trace_' \
            '(void) acc_fetch_itfarg_int( 1, (handle)tvr_lkup("trace_' '(void) tf_igettime( (void *)tvr_lkup("trace_'; do
    grep -qF -- "$line" tvr_data_orig.c || fail "the replay lacks: $line" tvr_data_orig.c
done
! grep -E '(tf_i[a-z_]*|tf_scale_realdelay|itfarg_int)\( .*0x[0-9a-f]*[1-9a-f]' tvr_data_orig.c ||
    fail "an instance is replayed as an address of the traced process" tvr_data_orig.c
grep -qx '\*\* instance: 1 argument, value 0 (0), at 4 in top, scaled 2' orig.txt || fail "the instance's line" orig.txt
grep -q '(void) tf_gettime( );' tvr_data_orig.c || fail "the tf calls are not replayed" tvr_data_orig.c
grep -q 'change of b to 1' tvr_data_orig.c || fail "the consumer's recorded calls are missing" tvr_data_orig.c

# The top file as the user compiles it, the PLI include lines kept.
gcc -m32 -std=gnu17 -fPIC -shared -Werror=implicit-function-declaration -I"$TVR_FLI_INCLUDE" \
    -o replay.so tvr_top_orig.c > replay_build.txt 2>&1 || fail "the replay does not compile" replay_build.txt
run ./replay.so replay replay.txt

design_lines() { grep -E '^([0-9]+ |unwatched|\*\* )' "$1" || true; }
design_lines orig.txt > orig.lines
design_lines replay.txt > replay.lines
diff -u orig.lines replay.lines || fail "the replay's transcript differs"
mask() { sed -e 's/0x[0-9a-f]*/0x#/g' -e 's/in file [^ ]*$/in file #/' "$1"; }
mask tvr_trace_orig > orig.log
mask tvr_trace_replay > replay.log
diff -u orig.log replay.log || fail "the replay's log differs"
for stem in replay data init; do
    cmp "tvr_${stem}_orig.c" "tvr_${stem}_replay.c" || { diff -u "tvr_${stem}_orig.c" "tvr_${stem}_replay.c"; exit 1; }
done

# A VPI client's calls, traced and replayed the same way: its task
# registrations, handle, integer and text calls, and the records of its
# callbacks, values and times replayed from the data file.
gcc -m32 -std=gnu17 -Wall -Werror -O2 -fPIC -shared -I"$TVR_FLI_INCLUDE" -o vpi_trace.so \
    "$design/vpi_trace.c" >> build.txt 2>&1 || { cat build.txt; exit 1; }
run vpi_trace.so vpi vpi.txt
for line in 'Invoking Veriuser PLI file registry function init_usertfs in file vpi_trace.so' \
            'Entering vpi_register_systf' 'Entering vpi_handle_by_name' '    arg 1 is (char*) = "top.nothing"' \
            '    recorded: vpi_handle_by_name()' 'Entering vpi_printf' '    arg 2 is (char*) = "started 1\n"' \
            '    systf_info is (p_tvr_systf_data) = { 1, 0, "$watch", (PLI_INT32(*)(PLI_BYTE8 *))$watch_calltf,' \
            '    arg 1 is (p_cb_data) = { reason 1, cb_rtn trace_' '    returned (p_vpi_value) { format 6, integer 1 }' \
            '    returned (p_vpi_time) { type 2, high 0, low 3, real 0 }' '    arg 2 is (char*) = "3 vchange of b to 0\n"' \
            '    arg 2 is (p_vpi_value) = { format 9, vector { 0x1, 0x0 } }' '    arg 3 is (p_vpi_time) = NULL' \
            'Entering vpi_vprintf' '    arg 2 is (char*) = "3 more text\n"' 'Entering vpi_mcd_vprintf' \
            '    arg 3 is (char*) = "mcd\n"' '    recorded: vpi_vprintf(): INTERNAL - Function not implemented.'; do
    grep -qF -- "$line" tvr_trace_vpi || fail "the VPI log lacks: $line" tvr_trace_vpi vpi.txt
done
vpi_lines() { grep -E '^([0-9]+ vchange|watch|unwatched|later|started|refused|flush|vprintf)' "$1" || true; }
vpi_lines vpi.txt > vpi.lines
cat > vpi.expected <<'END'
refused: vpi_handle_by_name(): ERROR - Cannot find an object matching the name "top.nothing".
flush: vpi_flush(): INTERNAL - Function not implemented.
vprintf: vpi_vprintf(): INTERNAL - Function not implemented.
vprintf: vpi_mcd_vprintf(): INTERNAL - Function not implemented.
started 1
1 vchange of b to 1
watch top.b same 1 size 1 type 48
3 vchange of b to 0
unwatched 1
later b is 0
END
diff -u vpi.expected vpi.lines || fail "the VPI client's lines differ" vpi.txt
# The task's calls, the value-change callback's calls (inside the write),
# and the time callback's lie between their callback's printers.
inside() {   # $1: text of the callback's first line, $2: a call in it
    awk -v head="$1" -v call="$2" '
        index($0, head) == 1 && !/returned status/ { inside = 1; next }
        inside && /^Callback [0-9]+: returned status/ { inside = 0 }
        inside && $0 == call { found = 1 }
        END { exit !found }' tvr_trace_vpi
}
inside 'Callback 1: ' 'Entering vpi_register_cb' || fail "the task's calls are not its callback's" tvr_trace_vpi
inside 'Callback 2: ' 'Entering vpi_get_value' || fail "the value-change calls are not its callback's" tvr_trace_vpi
grep -q '^Callback 2: trace_[0-9]* = 0x[0-9a-f]* for trace_[0-9]*_cb$' tvr_trace_vpi ||
    fail "the value-change callback is not recorded" tvr_trace_vpi
# The calls are C of the replay, not comments; the records are the data
# file's, the callbacks its stubs, with no address of the traced process.
! grep -q 'not replayed' tvr_replay_vpi.c tvr_data_vpi.c || fail "VPI calls are left unreplayed" tvr_replay_vpi.c tvr_data_vpi.c
for line in '(void) vpi_register_systf( trace_' '(void) vpi_handle_by_name( "top.nothing", NULL );' \
            '(void) vpi_chk_error( trace_' '(void) vpi_flush( );' '(void) vpi_printf( "%s", "started 1\n" );' \
            '(void) trace_vpi_vprintf( "%s", "3 more text\n" );' '(void) trace_vpi_mcd_vprintf( 1, "%s", "mcd\n" );'; do
    grep -qF -- "$line" tvr_replay_vpi.c || fail "the VPI replay lacks: $line" tvr_replay_vpi.c
done
for line in 'static PLI_INT32 trace_vpi_vprintf(const PLI_BYTE8 *format, ...)' \
            'static PLI_INT32 trace_vpi_mcd_vprintf(PLI_UINT32 mcd, const PLI_BYTE8 *format, ...)' \
            'static s_tvr_systf_data trace_' '(PLI_INT32(*)(PLI_BYTE8 *))$watch_calltf' \
            '(void) vpi_handle( 85, NULL );' '(void) vpi_iterate( 89, (vpiHandle)tvr_lkup("trace_' \
            '(void) vpi_scan( (vpiHandle)tvr_lkup("trace_' '(void) vpi_free_object( (vpiHandle)tvr_lkup("trace_' \
            '(void) vpi_compare_objects( (vpiHandle)tvr_lkup("trace_' '(void) vpi_get( 1, (vpiHandle)tvr_lkup("trace_' \
            '(void) vpi_get_str( 3, (vpiHandle)tvr_lkup("trace_' '(void) vpi_remove_cb( (vpiHandle)tvr_lkup("trace_' \
            'static s_vpi_value trace_' 'static s_vpi_vecval trace_' 'static s_vpi_time trace_' \
            'static s_cb_data trace_' '(PLI_INT32 (*)(struct t_cb_data *))trace_' \
            '(void) vpi_put_value( (vpiHandle)tvr_lkup("trace_' '(void) vpi_get_time( NULL, trace_' \
            '(void) vpi_printf( "%s", "1 vchange of b to 1\n" );' '(void) vpi_printf( "%s", "later b is 0\n" );'; do
    grep -qF -- "$line" tvr_data_vpi.c || fail "the VPI data lacks: $line" tvr_data_vpi.c
done
grep -qE '^\(void\) vpi_register_cb\( \(trace_[0-9]+->obj = \(vpiHandle\)tvr_lkup\("trace_[0-9]+"\), trace_[0-9]+\) \);$' \
    tvr_data_vpi.c || fail "the callback record's object is not looked up" tvr_data_vpi.c
! grep -E 'static s_(cb_data|vpi_value|vpi_time|tvr_systf_data) .*0x[0-9a-f]{5,}' tvr_data_vpi.c ||
    fail "a record holds an address of the traced process" tvr_data_vpi.c
gcc -m32 -std=gnu17 -fPIC -shared -Werror=implicit-function-declaration -I"$TVR_FLI_INCLUDE" \
    -o vpi_replay.so tvr_top_vpi.c > vpi_replay_build.txt 2>&1 || fail "the VPI replay does not compile" vpi_replay_build.txt
run ./vpi_replay.so vpireplay vpi_replay.txt
vpi_lines vpi_replay.txt > vpi_replay.lines
diff -u vpi.lines vpi_replay.lines || fail "the VPI replay's transcript differs" vpi_replay.txt
mask tvr_trace_vpi > vpi.log
mask tvr_trace_vpireplay > vpi_replay.log
diff -u vpi.log vpi_replay.log || fail "the VPI replay's log differs"
for stem in replay data init; do
    cmp "tvr_${stem}_vpi.c" "tvr_${stem}_vpireplay.c" || { diff -u "tvr_${stem}_vpi.c" "tvr_${stem}_vpireplay.c"; exit 1; }
done

# A handle the trace never returned (found while it was suspended): the
# call and the callback record that pass it say so and replay NULL.
gcc -m32 -std=gnu17 -Wall -Werror -O2 -fPIC -shared -I"$TVR_FLI_INCLUDE" -o vpi_unknown.so \
    "$design/vpi_unknown.c" >> build.txt 2>&1 || { cat build.txt; exit 1; }
run vpi_unknown.so unknown unknown.txt
for line in 'ERROR: arg 2 to vpi_get type vpiHandle was not supplied by an tvr call' \
            'ERROR: arg 1 to vpi_register_cb type vpiHandle was not supplied by an tvr call'; do
    grep -qxF -- "$line" unknown.txt || fail "the transcript lacks: $line" unknown.txt
    grep -qxF -- "$line" tvr_trace_unknown || fail "the log lacks: $line" tvr_trace_unknown
done
grep -qxF '(void) tvr_TraceActivate( );' tvr_replay_unknown.c || fail "the replay stays suspended" tvr_replay_unknown.c
grep -qF '(void) vpi_get( 4, NULL /* ERROR: arg not supplied by an tvr call */ );' tvr_replay_unknown.c ||
    fail "the unknown handle is not replayed as NULL" tvr_replay_unknown.c
grep -qE '^\(void\) vpi_register_cb\( trace_[0-9]+ /\* ERROR: obj not supplied by an tvr call \*/ \);$' \
    tvr_replay_unknown.c || fail "the unknown object is not left out" tvr_replay_unknown.c
! grep -q 'vpi_handle_by_name' tvr_trace_unknown || fail "a suspended call is in the log" tvr_trace_unknown
echo "traced and replayed"
