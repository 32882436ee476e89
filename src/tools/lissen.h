// lissen: lists the design units of a compiled design library, optionally
// with their secondary units and their attribute lines.
#pragma once

// The program: exit code 0, or 1 for a usage error, a library that cannot
// be mapped or read, or a unit that is not found.
int lissen_main(int argc, char **argv);

// The attribute label of a letter, or null for a letter without one.
const char *lissen_attr_label(int letter);
// The name of a product edition by its letter ("unknown object type" for
// any other letter).
const char *lissen_edition_name(int letter);
// The value text of an attribute line (the text after its letter) as the
// long listing writes it, into buf; compile defaults and opcode formats
// are rewritten. Returns buf.
char *lissen_attr_text(int letter, const char *text, char *buf, int size);
