/* cg_call_small_raw(static link, frame, code, entry_sp cell): runs generated
   code once on the current stack with ESI = static link and EDI = frame.
   Saves the registers that C code keeps (EBX, ESI, EDI, EBP), stores the
   stack address of that saved set in the cell for the code's display of
   subprogram frames (the previous value comes back on return) and returns
   the code's EAX. */
        .text
        .globl  cg_call_small_raw
        .type   cg_call_small_raw, @function
cg_call_small_raw:
        pushl   %ebp
        movl    %esp, %ebp
        subl    $16, %esp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        movl    20(%ebp), %eax
        pushl   (%eax)
        movl    %esp, (%eax)
        movl    8(%ebp), %esi
        movl    12(%ebp), %edi
        movl    16(%ebp), %eax
        call    *%eax
        movl    20(%ebp), %ecx
        popl    %edx
        movl    %edx, (%ecx)
        popl    %edi
        popl    %esi
        popl    %ebx
        leave
        ret
        .size   cg_call_small_raw, .-cg_call_small_raw
        .section .note.GNU-stack,"",@progbits
