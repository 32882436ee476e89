// Object identifiers: the text form in which the kernel, the shell and the
// waveform log library name objects to each other: one kind letter and the
// pointer's value in decimal ("S1234"); the null pointer is "0".
//
// Ids arrive over the link from another process, so IdToPtr only gives
// back pointers that PtrToId handed out and that have not been released:
// every issued (pointer, kind) pair is kept in a registry.
#pragma once

// Letter + up to 10 digits + terminating zero, with room to spare.
constexpr int OBJECT_ID_SIZE = 16;

// Writes the id of ptr into buf (OBJECT_ID_SIZE characters) and records
// the pair as live. Returns buf.
char *PtrToId(const void *ptr, char kind, char *buf);
// The pointer named by id, or null. A text that is not an id of the
// expected kind, or that names no live object, writes an error line to
// standard error; the text "0" is the null pointer and is silent.
void *IdToPtr(const char *id, char kind);

// Forgets an issued id, when the object it names goes away.
void ReleaseId(const void *ptr, char kind);
// Forgets every issued id (a restart frees the objects behind them).
void id_registry_clear();
