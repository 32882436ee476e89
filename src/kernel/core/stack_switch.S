// Entering, suspending and resuming the generated code of processes
// (i386 System V; position independent, or built position-dependent for
// the kernel program).
//
// A process runs below the entry routine's frame. The entry routine pushes
// the kernel register set (pushad: 32 bytes, the EAX slot 28 bytes above its
// start holds the routine's result) and leaves its address in entry_sp.
// Suspending copies the stack from the current stack pointer up to
// entry_sp into a segment record and returns from the entry routine;
// resuming copies it back to the same addresses and returns into the code.
// Generated code receives the static link in ESI and its variable frame in
// EDI. Each entry routine keeps the outer entry_sp at [ebp-4] and puts it
// back when it returns, so entries nest. The entry for code that never
// suspends, call_process_code_small, and the cell entry_sp are in
// entry_small.S.

        .intel_syntax noprefix
        .text

// Loads the address of the global offset table into ecx; a variable is
// then reached as GLOBAL(name), [ecx + name@GOTOFF]. Built
// position-dependent (the kernel program), nothing is loaded and a
// variable is reached at its own address.
#ifdef __PIC__
#define GOT_IN_ECX(label)                               \
        call label;                                     \
label:  pop ecx;                                        \
        add ecx, offset _GLOBAL_OFFSET_TABLE_ + (. - label)
#define GLOBAL(name) [ecx + name@GOTOFF]
#define GLOBAL_AT(name, offset) [ecx + name@GOTOFF + offset]
#else
#define GOT_IN_ECX(label)
#define GLOBAL(name) [name]
#define GLOBAL_AT(name, offset) [name + offset]
#endif

// The steps between two processes of a run of native processes. When the
// next queued process's action is the plain one (at ACTION) and the code
// hook is still process_call_code_default, the process that ran
// (current_process, left in EAX) is unlinked and the next, in EDX, becomes
// current_process; else the code goes to LEAVE. Uses EBX (and ECX, the
// global offset table, when position independent).
#ifdef __PIC__
#define TEST_CODE_HOOK                                  \
        lea ebx, GLOBAL(process_call_code_default);     \
        cmp GLOBAL_AT(process_hooks, 20), ebx
#else
#define TEST_CODE_HOOK                                  \
        cmp dword ptr [process_hooks + 20], offset process_call_code_default
#endif
#define TAKE_NEXT_PLAIN(action, leave)                  \
        mov eax, GLOBAL(current_process);               \
        mov edx, [eax + 4];                             \
        mov ebx, [edx];                                 \
        mov ebx, [ebx];                                 \
        cmp ebx, action;                                \
        jne leave;                                      \
        TEST_CODE_HOOK;                                 \
        jne leave;                                      \
        TAKE_NEXT

// The process that ran (current_process, in EAX) unlinked and the next, in
// EDX, current_process.
#define TAKE_NEXT                                       \
        mov dword ptr [eax + 4], 0;                     \
        mov GLOBAL(current_process), edx

// The process in EDX about to run: its state (the record's argument,
// offset 20) into EAX and published as proc_desc, its uplevel table (state
// offset 24) as current_uplevel_frames, its static link (20) into ESI and
// its frame (16) into EDI.
#define PUBLISH_PROCESS                                 \
        mov eax, [edx + 20];                            \
        mov GLOBAL(proc_desc), eax;                     \
        mov edx, [eax + 24];                            \
        mov GLOBAL(current_uplevel_frames), edx;        \
        mov esi, [eax + 20];                            \
        mov edi, [eax + 16]

// ------------------------------------------------------------ entering

// uint32_t call_process_code(void *static_link, void *frame, void *code)
        .globl call_process_code
        .type call_process_code, @function
call_process_code:
        push ebp
        mov ebp, esp
        GOT_IN_ECX(.Lgot_cpc)
        push dword ptr GLOBAL(entry_sp)  // [ebp-4]: the outer entry_sp
        // The resume gap (4096 bytes) and the kernel register set (32),
        // the set's start aligned to 16.
        sub esp, 4096 + 32
        and esp, -16
        // The set in pushad's layout (EDI ESI EBP, the stack pointer
        // before the set, EBX EDX ECX EAX), written by moves: only the
        // registers the caller keeps across a call (EDI ESI EBP EBX).
        // Nothing reads the stack pointer's slot, the caller keeps nothing
        // in ECX and EDX, and EAX's slot is written before any popad that
        // takes it (a suspension's result).
        mov [esp + 16], ebx
        mov [esp + 8], ebp
        mov [esp + 4], esi
        mov [esp], edi
        mov GLOBAL(entry_sp), esp
        mov esi, [ebp + 8]
        mov edi, [ebp + 12]
        call dword ptr [ebp + 16]
        .globl call_process_code_return
call_process_code_return:
        // The code returned (its outermost frame returns here when it was
        // resumed too): the kept registers come back from the set, with
        // the result in EAX.
        mov edi, [esp]
        mov esi, [esp + 4]
        mov ebp, [esp + 8]
        mov ebx, [esp + 16]
        // (The set is left on the stack: leave takes the stack pointer back
        // to the frame.)
entry_return:
        // ebp is the entry routine's frame again (call_process_code's or
        // resume_process_stack's): the outer entry_sp comes back.
        GOT_IN_ECX(.Lgot_er)
        mov edx, [ebp - 4]
        mov GLOBAL(entry_sp), edx
        leave
        ret
        .size call_process_code, . - call_process_code

// void enter_native_processes(void *plain_action) (regparm(1): the
// dispatcher's address of the plain native action in EAX): the
// dispatcher's entry for a run of native processes that are not suspended,
// starting at current_process. The same frame, resume gap, register set
// and entry_sp nesting as call_process_code, made once for the whole run.
// For each process: its state (the record's argument, offset 20) is
// published as proc_desc and its uplevel table (state offset 24) as
// current_uplevel_frames, and its entry word (offset 8) is called with its
// static link (20) in ESI, its frame (16) in EDI and the state in EAX.
// When the code returns and the next queued process's action is the plain
// one and the code hook (process_hooks offset 20) is still
// process_call_code_default, the process that ran is unlinked (its queue
// link cleared), the next becomes current_process and runs in the same
// frame. Otherwise the routine returns with current_process the last
// process entered, still queued; a suspension leaves the routine at once
// through entry_return, in the same state.
        .globl enter_native_processes
        .type enter_native_processes, @function
enter_native_processes:
        push ebp
        mov ebp, esp
        GOT_IN_ECX(.Lgot_enp)
        push dword ptr GLOBAL(entry_sp)  // [ebp-4]: the outer entry_sp
        sub esp, 4096 + 32
        and esp, -16
        mov [esp + 16], ebx
        mov [esp + 8], ebp
        mov [esp + 4], esi
        mov [esp], edi
        // The plain action, in the set's slot that popad skips.
        mov [esp + 12], eax
        mov GLOBAL(entry_sp), esp
        mov edx, GLOBAL(current_process)
.Lenp_enter:
        PUBLISH_PROCESS
        // One call here enters every process's code, so the predictor of
        // its target has only the branch history before it to go on. The
        // tests on bits 8 to 11 of the target (the code bodies lie some
        // hundred bytes apart) put the process into that history: a design
        // that runs its processes in the same order each delta then finds
        // the target predicted, instead of missed nearly every time. (Six
        // tests, bits 6 to 11, and eight, bits 4 to 11, measured slower:
        // the more branches stand between two calls, the less of the path
        // before them the predictor sees; two tests, bits 10 and 11, and
        // none at all were slower too.) The tests change nothing else
        // (each jumps to the next instruction).
        mov edx, [eax + 8]
        test edx, 0x100
        jz 3f
3:      test edx, 0x200
        jz 4f
4:      test edx, 0x400
        jz 5f
5:      test edx, 0x800
        jz 6f
6:      call edx
        .globl enter_native_return
enter_native_return:
        // The code returned (a suspension leaves through entry_return, a
        // resumed run through call_process_code_return): the frame pointer
        // back for the next process's code and the stack walk through it.
        mov ebp, [esp + 8]
        GOT_IN_ECX(.Lgot_enpn)
        TAKE_NEXT_PLAIN([esp + 12], .Lenp_leave)
        jmp .Lenp_enter
.Lenp_leave:
        mov edi, [esp]
        mov esi, [esp + 4]
        mov ebx, [esp + 16]
        mov edx, [ebp - 4]
        mov GLOBAL(entry_sp), edx
        leave
        ret
        .size enter_native_processes, . - enter_native_processes

// Called by a process's code at a wait, after it has left its frame and
// before its return, once the code has found that the return goes to
// enter_native_processes (the code was entered by it, not resumed) and
// that the next queued process has the plain action; EAX holds
// current_process and EDX that next process. When the code hook is still
// the default, so that the routine would run the next process in the same
// frame, this does the routine's steps between the two processes here and
// answers the next process's entry word in EDX, with ESI, EDI and the
// published cells set as the routine sets them, for the code to jump to.
// Each wait then has a jump of its own to the next process, which the
// processor predicts far better than the routine's one call for every
// process. Otherwise EDX is native_chain_stay, which returns the code's 0.
// The code makes the other two tests itself, so that a wait with nothing
// to run after it (the last process of a delta) returns without the call.
        .globl native_chain_next
        .type native_chain_next, @function
native_chain_next:
        GOT_IN_ECX(.Lgot_ncn)
        TEST_CODE_HOOK
        jne .Lncn_stay
        TAKE_NEXT
        PUBLISH_PROCESS
        mov edx, [eax + 8]
        ret
.Lncn_stay:
        lea edx, GLOBAL(native_chain_stay)
        ret
        .size native_chain_next, . - native_chain_next

// The wait's return when the next process is not run from it.
        .globl native_chain_stay
        .type native_chain_stay, @function
native_chain_stay:
        xor eax, eax
        ret
        .size native_chain_stay, . - native_chain_stay

// ----------------------------------------------------------- suspending

// The shared tail of the suspend routines, entered with the status in eax
// and the rewind (0 or 5) in edx, the routine's frame open and the code's
// own eax, ecx and edx below it. A planted call stands where the code may
// hold values in any register (a function's result after its call, values
// kept over a label): the register set saved is the code's own.
suspend_common:
        GOT_IN_ECX(.Lgot_sc)
        cmp byte ptr GLOBAL(in_foreign_code), 0
        jne suspend_foreign
        cmp dword ptr GLOBAL(entry_sp), 0   // not under any entry routine:
        je suspend_foreign                      // no switch either
        sub [ebp + 4], edx                      // the status forms: back to the call
        push edx                                // the rewind; with the entry's three words: 16 bytes
        pushad                                  // the suspended code's registers
        mov edx, [ebp - 4]
        mov [esp + 28], edx                     // its eax
        mov edx, [ebp - 8]
        mov [esp + 24], edx                     // its ecx
        mov edx, [ebp - 12]
        mov [esp + 20], edx                     // its edx
        mov ebx, esp                            // bottom of the segment
        mov esi, eax
        and esp, -16
        sub esp, 4
        push ebx                                // bottom
        push dword ptr GLOBAL(entry_sp)  // top
        push esi                                // status
        call stack_suspend_prepare              // -> the segment record, or null
        test eax, eax
        jz suspend_kept
        // Copy [bottom, top) into the record's buffer.
        mov esi, ebx
        mov edi, [eax + 16]
        mov ecx, [eax + 12]
        cld
        rep movsb
        sub esp, 12                             // calls into C++ 16-byte aligned
        push eax
        call stack_suspended                    // the copied range is left
        add esp, 12
        pop eax
        GOT_IN_ECX(.Lgot_sw)
        mov esp, GLOBAL(entry_sp)
        mov [esp + 28], eax                     // the entry routine's result
        popad
        jmp entry_return
suspend_kept:
        // Nothing could be saved (no process runs the code: elaboration
        // code, a subprogram run from the kernel): no switch, and the code
        // goes on. A call that was to be made again would find a planted
        // call still there and be made for ever: the rewind is taken back
        // and the code goes on as under foreign code.
        cmp dword ptr [ebp - 16], 0
        jne .Lkept_rewound
        mov esp, ebx
        popad
        mov esp, ebp
        pop ebp
        ret
.Lkept_rewound:
        mov eax, esi                            // the status
        mov edx, [ebp - 16]
        add [ebp + 4], edx
        mov esi, [ebx + 4]                      // the code's esi and ebx (edi is kept)
        mov ebx, [ebx + 16]
suspend_foreign:
        // Foreign code is on the stack, or no switch can be made: a planted
        // call is taken out with the breakpoints and, once the original
        // bytes are back, made again over them (stack_suspend_foreign gives
        // the bytes to go back: 5 or 0). Entered with the status in eax.
        and esp, -16
        sub esp, 8
        push dword ptr [ebp + 4]                // the return address
        push eax                                // the status
        call stack_suspend_foreign
        sub [ebp + 4], eax
        test eax, eax
        jz .Lforeign_kept
        mov eax, [ebp - 4]                      // the original bytes run with
        mov ecx, [ebp - 8]                      // the code's registers
        mov edx, [ebp - 12]
.Lforeign_kept:
        mov esp, ebp
        pop ebp
        ret

#define SUSPEND_ENTRY(name, status, rewind)             \
        .globl name;                                    \
        .type name, @function;                          \
name:   push ebp;                                       \
        mov ebp, esp;                                   \
        push eax;                                       \
        push ecx;                                       \
        push edx;                                       \
        mov eax, status;                                \
        mov edx, rewind;                                \
        jmp suspend_common;                             \
        .size name, . - name

        SUSPEND_ENTRY(suspend_process, 0, 0)
        SUSPEND_ENTRY(suspend_with_status_2, 2, 5)
        SUSPEND_ENTRY(suspend_with_status_3, 3, 5)
        SUSPEND_ENTRY(suspend_with_status_5, 5, 5)
        SUSPEND_ENTRY(suspend_with_status_6, 6, 5)

// ------------------------------------------------------------- resuming

// uint32_t resume_process_stack(void *chain, void *top, void *bottom,
//                               uint32_t size, void *buffer)
        .globl resume_process_stack
        .type resume_process_stack, @function
resume_process_stack:
        push ebp
        mov ebp, esp
        GOT_IN_ECX(.Lgot_rp)
        push dword ptr GLOBAL(entry_sp)  // [ebp-4]: the outer entry_sp
        // The kernel register set goes back to exactly top; this routine's
        // own frame must lie above it.
        mov eax, [ebp + 12]
        add eax, 32
        cmp esp, eax
        jb resume_refused
        and esp, -16
        sub esp, 8
        push dword ptr [ebp + 20]
        push dword ptr [ebp + 16]
        call stack_resuming                     // the range is made usable
        GOT_IN_ECX(.Lgot_rs)
        mov esp, [ebp + 12]
        add esp, 32
        pushad                                  // the caller's EBX ESI EDI, this frame
        mov GLOBAL(entry_sp), esp
        mov esp, [ebp + 16]                     // bottom
        mov esi, [ebp + 24]
        mov edi, esp
        mov ecx, [ebp + 20]
        cld
        rep movsb
        // The outermost generated frame returns to the return label, and
        // its saved frame pointer is this routine's.
        mov eax, [ebp + 12]
        GOT_IN_ECX(.Lgot_rl)
        lea edx, GLOBAL(call_process_code_return)
        mov [eax - 4], edx
        mov [eax - 8], ebp
        popad                                   // the suspended code's registers
        mov esp, ebp                            // the suspend routine's frame
        pop ebp
        ret
resume_refused:
        and esp, -16
        call stack_resume_refused
        xor eax, eax
        jmp entry_return
        .globl resume_process_stack_end
resume_process_stack_end:
        .size resume_process_stack, . - resume_process_stack

// ------------------------------------------------------ foreign calls

// uint32_t call_foreign(uint32_t a, uint32_t b, void *function, void *context)
// Registers but the two result registers are kept; the context word goes
// to ESI, where generated code reads it.
        .globl call_foreign
        .type call_foreign, @function
call_foreign:
        push ebp
        mov ebp, esp
        GOT_IN_ECX(.Lgot_cf)
        push dword ptr GLOBAL(entry_sp)
        push ebx
        push esi
        push edi
        and esp, -16
        sub esp, 8
        push dword ptr [ebp + 12]
        push dword ptr [ebp + 8]
        mov GLOBAL(entry_sp), esp
        mov esi, [ebp + 20]
        call dword ptr [ebp + 16]
        lea esp, [ebp - 16]
        pop edi
        pop esi
        pop ebx
        GOT_IN_ECX(.Lgot_cfr)
        mov edx, [ebp - 4]
        mov GLOBAL(entry_sp), edx
        leave
        ret
        .size call_foreign, . - call_foreign

// void call_foreign_64(uint32_t a, uint32_t b, void *function, uint32_t *result,
//                      void *context): the 64-bit result, its high word from ECX.
        .globl call_foreign_64
        .type call_foreign_64, @function
call_foreign_64:
        push ebp
        mov ebp, esp
        GOT_IN_ECX(.Lgot_cg)
        push dword ptr GLOBAL(entry_sp)
        push ebx
        push esi
        push edi
        and esp, -16
        sub esp, 8
        push dword ptr [ebp + 12]
        push dword ptr [ebp + 8]
        mov GLOBAL(entry_sp), esp
        mov esi, [ebp + 24]
        call dword ptr [ebp + 16]
        mov edx, [ebp + 20]
        mov [edx], eax
        mov [edx + 4], ecx
        lea esp, [ebp - 16]
        pop edi
        pop esi
        pop ebx
        GOT_IN_ECX(.Lgot_cgr)
        mov edx, [ebp - 4]
        mov GLOBAL(entry_sp), edx
        leave
        ret
        .size call_foreign_64, . - call_foreign_64

        .section .note.GNU-stack, "", @progbits
