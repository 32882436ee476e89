/* The object engine's user-primitive protocol as the printing library sees
 * it: objects are 32-bit handles, and the engine hands the library a table
 * of its routines at load time. Only the slots below are used; what a
 * routine answers for an object of the wrong kind is the engine's choice
 * (the test engine answers nil, 0 or false). */
#pragma once

#include <stdint.h>

typedef uint32_t up_oop;
typedef void    *up_routine;

enum {
    UP_SLOT_CtoSTbool = 10,
    UP_SLOT_CtoSTint = 14,
    UP_SLOT_STtoCbool = 16,
    UP_SLOT_STtoCint = 20,
    UP_SLOT_basicAt = 27,
    UP_SLOT_byteAt = 29,
    UP_SLOT_copySTtoCstring = 40,
    UP_SLOT_instVarAt = 45,
    UP_SLOT_instVarAtPut = 46,
    UP_SLOT_isInteger = 61,
    UP_SLOT_nil = 73,
    UP_TABLE_SIZE = 80,
};

/* The protocol version the engine expects UPLoadInitialize to answer. */
#define UP_PROTOCOL_VERSION 257

typedef up_oop (*UPCtoSTbool_fn)(int value);
typedef up_oop (*UPCtoSTint_fn)(int value);
typedef int (*UPSTtoCbool_fn)(up_oop object);
typedef int (*UPSTtoCint_fn)(up_oop object);
/* Element `index` (from 1) of an indexable object; nil past its end. */
typedef up_oop (*UPbasicAt_fn)(up_oop object, int index);
/* Byte `index` (from 1) of a byte object; 0 past its end. */
typedef int (*UPbyteAt_fn)(up_oop object, int index);
/* Copies at most size - 1 characters of a string and terminates them;
 * answers the number copied. */
typedef int (*UPcopySTtoCstring_fn)(up_oop object, char *buffer, int size);
typedef up_oop (*UPinstVarAt_fn)(up_oop object, int index);
typedef up_oop (*UPinstVarAtPut_fn)(up_oop object, int index, up_oop value);
typedef int (*UPisInteger_fn)(up_oop object);
typedef up_oop (*UPnil_fn)(void);
