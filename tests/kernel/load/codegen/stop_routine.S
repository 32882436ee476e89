/* A stop routine for the tests, as the kernel's suspend routines behave:
   the return address moves back over the 5-byte call, then the test's
   handler runs (it undoes the patches), and the statement runs again. */
        .text
        .globl  test_stop_routine
        .type   test_stop_routine, @function
test_stop_routine:
        subl    $5, (%esp)
        pushal
        call    test_stop_handler
        popal
        ret
        .size   test_stop_routine, .-test_stop_routine
        .section .note.GNU-stack,"",@progbits
