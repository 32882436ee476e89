// The PLA tasks ($async$and$array ... $sync$nor$plane) over a personality
// memory, and $getpattern.
#pragma once

// User data of a PLA task: bit 0 the plane format (else the array format),
// bits 1-2 the operation (0 and, 1 nand, 2 or, 3 nor), bit 3 synchronous.
enum { PLA_PLANE = 1, PLA_OPERATION_SHIFT = 1, PLA_SYNCHRONOUS = 8 };

// Checktf, calltf and misctf of every PLA task.
int pla_checktf(int data, int reason, int argument);
int systf_pla(int data, int reason, int argument);
// $getpattern: checktf and calltf, and its result width (the argument's).
int systf_getpattern(int data, int reason, int argument);
int getpattern_sizetf(int data, int reason, int argument);
