#!/usr/bin/env python3
"""Turns a routed netlist (yosys `read_json; write_verilog -norename` of
nextpnr-ice40's --write output) into the design generator's form: the
netlist's module with its nets, ports and cells, escaped names kept as
their plain text (\\$gbuf_x  becomes $gbuf_x), each ICESTORM_LC's LUT_INIT
split into the parameters L0..L15 of the test model, followed by the
testbench (first, the top) and the models.

usage: netlist_to_kit.py NETLIST TESTBENCH MODELS > design.txt
Cells other than ICESTORM_LC, SB_IO and SB_GB, vector nets, and cells
using the parts the models leave out (carry, enable, set and reset) are
refused with a message (exit 1)."""
import re
import sys

LC_PARAMS_AT_ZERO = ('ASYNC_SR', 'CARRY_ENABLE', 'CIN_CONST', 'CIN_SET', 'NEG_CLK', 'SET_NORESET')
LC_UNUSED_PORTS = ('CIN', 'CEN', 'SR', 'LO', 'COUT')
CELLS = ('ICESTORM_LC', 'SB_IO', 'SB_GB')


def fail(text):
    sys.stderr.write('netlist_to_kit: %s\n' % text)
    sys.exit(1)


def plain(name):
    """The identifier's text: an escaped one without its backslash and
    the blank that ends it."""
    name = name.strip()
    return name[1:] if name.startswith('\\') else name


def number(text):
    """A Verilog number: 16'h3fc0, 1'h1, 32'd25, 7."""
    m = re.fullmatch(r"(\d+)?'([hdbo])([0-9a-fA-F_]+)", text.strip())
    if not m:
        return int(text)
    return int(m.group(3).replace('_', ''), {'h': 16, 'd': 10, 'b': 2, 'o': 8}[m.group(2)])


# An identifier: escaped (up to white space) or plain.
IDENT = r'(?:\\\S+\s|[A-Za-z_][\w$]*)'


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
    consts = set()
    for s in body[1:]:
        s = s.strip()
        if s.startswith('endmodule'):
            break
        word = s.split(None, 1)[0]
        if word in ('input', 'output', 'inout', 'wire'):
            rest = s[len(word):].strip()
            if rest.startswith('['):
                fail('vector net: ' + s)
            name = plain(rest)
            if word == 'wire':
                if name not in nets:
                    nets.append(name)
            else:
                ports.append((word, name))
        elif word == 'assign':
            dst, src = s[len('assign'):].split('=')
            assigns.append((plain(dst), plain(src)))
        else:
            m = re.match(r'(' + IDENT + r')\s*(#\s*\((.*?)\)\s*)?(' + IDENT + r')\s*\((.*)\)\s*$', s, re.S)
            if not m:
                fail('statement not understood: ' + s)
            kind = plain(m.group(1))
            if kind not in CELLS:
                fail('cell type without a model: ' + kind)
            params = dict((p, v.strip()) for p, v in re.findall(r'\.(\w+)\s*\(([^)]*)\)', m.group(3) or ''))
            conns = []
            for port, net in re.findall(r'\.(\w+)\s*\(\s*(' + IDENT + r"|\d+'[hbd][0-9a-fA-F]+)?\s*\)", m.group(5)):
                if not net:
                    continue
                if "'" in net:
                    consts.add(number(net))
                    net = 'tie%d' % number(net)
                conns.append((port, plain(net)))
            cells.append((kind, plain(m.group(4)), params, conns))
    for _, name in ports:
        if name not in nets:
            nets.append(name)
    for v in sorted(consts):
        nets.append('tie%d' % v)
    for n in nets:
        lines.append('wire %s' % n)
    for direction, name in ports:
        lines.append('port %s %s' % (direction, name))
    for v in sorted(consts):
        lines.append("assign tie%d = 1'b%d" % (v, v))
    for dst, src in assigns:
        lines.append('assign %s = %s' % (dst, src))
    for kind, name, params, conns in cells:
        overrides = ''
        if kind == 'ICESTORM_LC':
            for p in LC_PARAMS_AT_ZERO:
                if number(params.get(p, '0')) != 0:
                    fail('%s: %s is not modelled' % (name, p))
            for port, _ in conns:
                if port in LC_UNUSED_PORTS:
                    fail('%s: port %s is not modelled' % (name, port))
            init = number(params.get('LUT_INIT', '0'))
            values = [(init >> i) & 1 for i in range(16)] + [number(params.get('DFF_ENABLE', '0'))]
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
