/*
 * pli_types.h: the fixed-width types of the Verilog programming language
 * interfaces (veriuser.h, acc_user.h, vpi_user.h), defined once.
 */
#ifndef PLI_TYPES
#define PLI_TYPES

typedef int            PLI_INT32;
typedef unsigned int   PLI_UINT32;
typedef short          PLI_INT16;
typedef unsigned short PLI_UINT16;
typedef char           PLI_BYTE8;
typedef unsigned char  PLI_UBYTE8;

#endif
