#!/usr/bin/env python3
# The accelerated VITAL cells' argument forms for the test kit's
# generators: expression code from a postfix text, the words of a
# function's, a check's and an output's set-up call, and the input
# triggers' control words.
#   expression("s4 s2 #0 lookup2 store:5") -> bytes
# Tokens: sN (push slot N), #V (push the value V), a std_logic letter in
# quotes ('1': push its code), and, or, nand, nor, xor, not, =, /=, <, <=,
# >, >=, land, lor, lnot, lookup1, lookup2, to_x01, store:N,
# store_n:N,M,... (the count pushed just before it), return.
STD = "UX01ZWLH-"
OPERATIONS = {
    "and": 2, "or": 3, "nand": 4, "nor": 5, "xor": 6, "not": 7, "=": 8, "/=": 9, "<": 10, "<=": 11, ">": 12,
    ">=": 13, "land": 14, "lor": 15, "lnot": 16, "lookup1": 17, "lookup2": 18, "to_x01": 19, "return": 22,
}
# initVitalFunction's operation indexes by name.
FUNCTIONS = {
    "and_list": 1, "or_list": 2, "xor_list": 3, "nand_list": 4, "nor_list": 5, "xnor_list": 6,
    "and2": 7, "or2": 8, "xor2": 9, "nand2": 10, "nor2": 11, "xnor2": 12,
    "and3": 13, "or3": 14, "xor3": 15, "nand3": 16, "nor3": 17, "xnor3": 18,
    "and4": 19, "or4": 20, "xor4": 21, "nand4": 22, "nor4": 23, "xnor4": 24,
    "buf": 25, "bufif0": 26, "bufif1": 27, "bufz": 28, "inv": 29, "invif0": 30, "invif1": 31,
    "mux2": 33, "mux4": 34, "mux8": 35, "decoder2": 37, "decoder4": 38, "decoder8": 39,
    "to_x01_vector": 41, "to_x01z_vector": 42, "to_ux01_vector": 43, "resolve": 44,
}
STATE_UPDATE = 1 << 23


def expression(text):
    out = []
    for tok in text.split():
        if tok.startswith("s") and tok[1:].isdigit():
            out += [0, int(tok[1:])]
        elif tok.startswith("#"):
            out += [1, int(tok[1:])]
        elif len(tok) == 3 and tok[0] == tok[2] == "'":
            out += [1, STD.index(tok[1])]
        elif tok.startswith("store:"):
            out += [20, int(tok[6:])]
        elif tok.startswith("store_n:"):
            out += [21] + [int(p) for p in tok[8:].split(",")]
        elif tok in OPERATIONS:
            out.append(OPERATIONS[tok])
        else:
            raise ValueError("unknown expression token %r" % tok)
    return out


def function_words(name, inputs, outputs, count=None):
    """initVitalFunction's words without a result map: the operation, the
    map flag, the output and input counts, the positions."""
    return [FUNCTIONS[name], 0, len(outputs), len(inputs) if count is None else count] + list(inputs) + list(outputs)


def assignment_words(sources, destinations):
    assert len(sources) == len(destinations)
    return [len(sources)] + list(sources) + list(destinations)


def control_word(position, bit=0, condition_bit=None):
    """A state-vector trigger's code: the buffer position in bits 8-15, the
    key bit in bits 0-7, with a condition-word bit (2j) bits 16-22 and the
    update flag."""
    w = (position & 0xFF) << 8 | (bit & 0xFF)
    if condition_bit is not None:
        w |= STATE_UPDATE | (condition_bit & 0x7F) << 16
    return w


def process_words(slot, outputs, inputs, values, records, functions, checks, superopt, previous=0, kept=0,
                  checks_on=1):
    """initVitalProcess's words after the context and region."""
    return [slot, outputs, inputs, previous, kept, values, records, functions, checks, checks_on, superopt]


# The classes a selection-table symbol accepts: X class 0, '0' class 1,
# '1' class 2.
SELECT_ACCEPTS = {"X": (0,), "0": (1,), "1": (2,), "-": (0, 1, 2), "B": (1, 2)}


def selection_table_words(rows):
    """A bit-sliced selection table (initVitalMixedAssignment's table):
    rows of (input symbols, output 0 or 1). The header (blocks, inputs,
    word count), then for each block of 32 rows three words an input (the
    rows accepting the X, '0' and '1' classes) and the output word."""
    n = len(rows[0][0])
    blocks = (len(rows) + 31) // 32
    stride = 3 * n + 1
    words = [0] * (blocks * stride)
    for r, (symbols, out) in enumerate(rows):
        assert len(symbols) == n
        base, bit = (r // 32) * stride, 1 << (r % 32)
        for i, c in enumerate(symbols):
            for k in SELECT_ACCEPTS[c]:
                words[base + 3 * i + k] |= bit
        if out:
            words[base + 3 * n] |= bit
    return [blocks, n, len(words)] + words
