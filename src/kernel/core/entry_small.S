// The entry routine for generated code that never suspends (elaboration
// code, subprograms run from the kernel), and the cell entry_sp that every
// entry routine keeps: the address of the innermost entry's saved kernel
// register set. Generated code finds the display of its subprogram frames
// just below that address. This file needs nothing else of the kernel, so
// the code generator and its tests link it alone.
//
// uint32_t call_process_code_small(void *static_link, void *frame, void *code)
// runs the code with ESI = static link and EDI = frame behind a 16-byte
// reserve, with the same register set and entry_sp handling as
// call_process_code (the outer entry_sp is kept at [ebp-4] and comes back
// on return), and returns its EAX.

        .intel_syntax noprefix

        .bss
        .align 4
        .globl entry_sp
        .type entry_sp, @object
        .size entry_sp, 4
entry_sp:
        .zero 4

        .text
        .globl call_process_code_small
        .type call_process_code_small, @function
call_process_code_small:
        push ebp
        mov ebp, esp
        call .Lgot
.Lgot:  pop ecx
        add ecx, offset _GLOBAL_OFFSET_TABLE_ + (. - .Lgot)
        push dword ptr [ecx + entry_sp@GOTOFF]  // [ebp-4]: the outer entry_sp
        sub esp, 16
        and esp, -16
        pushad                                  // the kernel register set
        mov [ecx + entry_sp@GOTOFF], esp
        mov esi, [ebp + 8]
        mov edi, [ebp + 12]
        call dword ptr [ebp + 16]
        mov [esp + 28], eax                     // the result, through popad
        popad
        call .Lgot2
.Lgot2: pop ecx
        add ecx, offset _GLOBAL_OFFSET_TABLE_ + (. - .Lgot2)
        mov edx, [ebp - 4]
        mov [ecx + entry_sp@GOTOFF], edx
        leave
        ret
        .size call_process_code_small, . - call_process_code_small

        .section .note.GNU-stack, "", @progbits
