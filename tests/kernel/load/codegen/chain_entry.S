/* An entry routine for the tests, laid out as the kernel's entry for a run
   of processes: the code is called with its static link in ESI and its
   frame in EDI from just below a 16-byte aligned register set whose word
   12 bytes in holds the plain action; test_chain_return is the return
   address of that call.
   uint32_t test_chain_enter(void *code, void *static_link, void *frame,
                             void *plain_action) */
        .text
        .globl  test_chain_enter
        .type   test_chain_enter, @function
test_chain_enter:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        subl    $48, %esp
        andl    $-16, %esp
        movl    20(%ebp), %eax
        movl    %eax, 12(%esp)
        movl    12(%ebp), %esi
        movl    16(%ebp), %edi
        call    *8(%ebp)
        .globl  test_chain_return
test_chain_return:
        leal    -12(%ebp), %esp
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
        .size   test_chain_enter, .-test_chain_enter
        .section .note.GNU-stack,"",@progbits
