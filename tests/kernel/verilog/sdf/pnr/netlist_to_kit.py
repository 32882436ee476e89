#!/usr/bin/env python3
"""Turns a routed netlist (yosys `read_json; write_verilog -norename` of
nextpnr-ice40's --write output) into the design generator's form: the
netlist's module with its nets, ports and cells, escaped names kept as
their plain text (\\$gbuf_x  becomes $gbuf_x), each ICESTORM_LC's LUT_INIT
split into the parameters L0..L15 of the test model, followed by the
testbench (first, the top) and the models, the cell's other parameters
after them in the models' order. Vector nets keep their width ([W-1:0] or
[0:W-1]) and bit-selects of them in connections; a net whose escaped name
holds brackets (\\x[3] , a net of its own) has them as underscores; an
assignment from a bit of a vector to a net nothing else uses (the netlist's
alias of each port bit) is left out.

usage: netlist_to_kit.py NETLIST TESTBENCH MODELS > design.txt
Cells other than ICESTORM_LC, SB_IO and SB_GB, ranges not ending at 0 and
statements not understood are refused with a message (exit 1)."""
import re
import sys

# The logic cell's parameters after LUT_INIT's bits, in the models' order.
LC_PARAMS = ('DFF_ENABLE', 'CARRY_ENABLE', 'CIN_CONST', 'CIN_SET', 'NEG_CLK', 'ASYNC_SR', 'SET_NORESET')
CELLS = ('ICESTORM_LC', 'SB_IO', 'SB_GB')


def fail(text):
    sys.stderr.write('netlist_to_kit: %s\n' % text)
    sys.exit(1)


def plain(name):
    """The identifier's text: an escaped one without its backslash and
    the blank that ends it."""
    name = name.strip()
    return name[1:] if name.startswith('\\') else name


def net_name(name):
    """A net's name: an escaped one's brackets as underscores (x[3] is a
    bit-select in the generator's form); a bit-select as it is."""
    name = name.strip()
    if name.startswith('\\'):
        return name[1:].replace('[', '_').replace(']', '_')
    return name


def number(text):
    """A Verilog number: 16'h3fc0, 1'h1, 32'd25, 7."""
    m = re.fullmatch(r"(\d+)?'([hdbo])([0-9a-fA-F_]+)", text.strip())
    if not m:
        return int(text)
    return int(m.group(3).replace('_', ''), {'h': 16, 'd': 10, 'b': 2, 'o': 8}[m.group(2)])


# An identifier: escaped (up to white space) or plain.
IDENT = r'(?:\\\S+\s|[A-Za-z_][\w$]*)'
# A bit of a vector net.
BIT = r'[A-Za-z_][\w$]*\[\d+\]'


def statements(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'\(\*.*?\*\)', '', text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    # Split at the semicolons outside escaped names.
    out, cur, i = [], '', 0
    while i < len(text):
        c = text[i]
        if c == '\\':
            m = re.match(r'\\\S+\s', text[i:])
            cur += m.group(0)
            i += len(m.group(0))
            continue
        if c == ';':
            out.append(cur.strip())
            cur = ''
        else:
            cur += c
        i += 1
    return [s for s in out if s]


def convert(netlist):
    body = statements(open(netlist).read())
    lines = []
    head = body[0]
    m = re.match(r'module\s+(' + IDENT + r')', head)
    if not m:
        fail('no module')
    module = plain(m.group(1))
    lines.append('module %s' % module)
    lines.append('timescale 1ps 1ps')
    nets, ports, cells, assigns = [], [], [], []
    widths = {}
    ascending = set()
    consts = set()
    for s in body[1:]:
        s = s.strip()
        if s.startswith('endmodule'):
            break
        word = s.split(None, 1)[0]
        if word in ('input', 'output', 'inout', 'wire'):
            rest = s[len(word):].strip()
            width = 1
            r = re.match(r'\[\s*(\d+)\s*:\s*(\d+)\s*\]\s*', rest)
            if r:
                left, right = int(r.group(1)), int(r.group(2))
                if min(left, right) != 0:
                    fail('range not ending at 0: ' + s)
                width = abs(left - right) + 1
                rest = rest[r.end():]
            name = net_name(rest)
            if r:
                widths[name] = width
                if left < right:
                    ascending.add(name)
            if word == 'wire':
                if name not in nets:
                    nets.append(name)
            else:
                ports.append((word, name))
        elif word == 'assign':
            dst, src = s[len('assign'):].split('=')
            assigns.append((net_name(dst), net_name(src)))
        else:
            m = re.match(r'(' + IDENT + r')\s*(#\s*\((.*?)\)\s*)?(' + IDENT + r')\s*\((.*)\)\s*$', s, re.S)
            if not m:
                fail('statement not understood: ' + s)
            kind = plain(m.group(1))
            if kind not in CELLS:
                fail('cell type without a model: ' + kind)
            params = dict((p, v.strip()) for p, v in re.findall(r'\.(\w+)\s*\(([^)]*)\)', m.group(3) or ''))
            conns = []
            for port, net in re.findall(r'\.(\w+)\s*\(\s*(' + BIT + '|' + IDENT + r"|\d+'[hbd][0-9a-fA-F]+)?\s*\)",
                                        m.group(5)):
                if not net:
                    continue
                if "'" in net:
                    consts.add(number(net))
                    net = 'tie%d' % number(net)
                conns.append((port, net_name(net)))
            cells.append((kind, plain(m.group(4)), params, conns))
    # The aliases of the ports' bits (assign \q[0]  = q[0]): left out when
    # nothing else reads or drives them.
    used = set(n.split('[')[0] for _, _, _, conns in cells for _, n in conns)
    used |= set(src.split('[')[0] for _, src in assigns)
    kept = []
    for dst, src in assigns:
        if src.endswith(']') and dst not in used and dst not in [p for _, p in ports]:
            nets.remove(dst)
            continue
        if src.endswith(']') or dst.endswith(']'):
            fail('assignment of a bit: %s = %s' % (dst, src))
        kept.append((dst, src))
    assigns = kept
    for _, name in ports:
        if name not in nets:
            nets.append(name)
    for v in sorted(consts):
        nets.append('tie%d' % v)
    for n in nets:
        lines.append('wire %s' % n + (' %d' % widths[n] if n in widths else '') + (' up' if n in ascending else ''))
    for direction, name in ports:
        lines.append('port %s %s' % (direction, name))
    for v in sorted(consts):
        lines.append("assign tie%d = 1'b%d" % (v, v))
    for dst, src in assigns:
        lines.append('assign %s = %s' % (dst, src))
    for kind, name, params, conns in cells:
        overrides = ''
        if kind == 'ICESTORM_LC':
            init = number(params.get('LUT_INIT', '0'))
            values = [(init >> i) & 1 for i in range(16)] + [number(params.get(p, '0')) for p in LC_PARAMS]
            overrides = ' #(%s)' % ','.join(str(v) for v in values)
        lines.append('inst %s %s%s %s' % (kind, name, overrides,
                                           ' '.join('.%s(%s)' % (p, n) for p, n in conns)))
    return lines


def main():
    if len(sys.argv) != 4:
        fail('usage: netlist_to_kit.py NETLIST TESTBENCH MODELS')
    netlist = convert(sys.argv[1])
    sys.stdout.write(open(sys.argv[2]).read().rstrip('\n') + '\n')
    sys.stdout.write('\n'.join(netlist) + '\n')
    sys.stdout.write(open(sys.argv[3]).read())


if __name__ == '__main__':
    main()
