#!/usr/bin/env python3
"""Writes a one-module Verilog regression design from a gate-level
description: the module's unit in the test kit's text form (top.s), its
Verilog twin (top.v) and the macro that shows its values (run.do).

    make_vl_design.py DESCRIPTION DESIGN_DIR

The description has one statement a line ('//' starts a comment):

    timescale 1ns 100ps          unit and precision
    wire NAME [WIDTH]            a net of that width (1 when left out)
    net TYPE NAME [WIDTH]        a net of another type (wand wor tri triand
                                 trior tri0 tri1 trireg supply0 supply1)
    whole NAME WIDTH             a net kept as one packed value
    port DIR NAME                a port of the module on a declared net
                                 (DIR input, output or inout)
    assign [#D[,D[,D]]] [(S0,S1)] NAME = CONST | NET
                                 a continuous assignment; CONST is a
                                 sized binary literal (4'b10z1)
    gate KIND [#D[,D[,D]]] [(S0,S1)] OUT IN...
                                 a gate primitive (and nand nor or xor
                                 xnor buf not bufif0 bufif1 notif0 notif1
                                 nmos pmos cmos rnmos rpmos rcmos pullup
                                 pulldown, and the switches tran rtran
                                 tranif0 tranif1 rtranif0 rtranif1 with
                                 their two sides first)
    show T...                    the times at which every net is shown
    shown NAME...                show only these nets and registers

Behaviour (the twin takes these lines as they are, with ';' added):

    reg NAME [WIDTH]             a register, x at the start
    initial [NAME] ... end       a thread that runs once from time zero
    always [NAME] ... end        a thread that runs its body again and again
    always @(EDGE SIG) [NAME] ... end
                                 a thread of fixed sensitivity that runs its
                                 body (without waits) on each change of SIG
                                 (EDGE posedge, negedge or none)
    task NAME ... endtask        a task, called with 'call NAME'
    hazards                      the threads tell the hazard detection
                                 (-hazards) what they read and write

Statements of a body, one a line: '#D', '#D STATEMENT', '@(EDGE SIG)',
'NAME = EXPR', 'NAME <= EXPR', 'NAME <= #D EXPR', 'force NAME = EXPR',
'release NAME', 'assign NAME = EXPR', 'deassign NAME', 'call TASK',
'disable BLOCK', 'begin : BLOCK' ... 'end', and 'fork' ... 'join' with one
child statement a line. EXPR is CONST, NAME, ~NAME or NAME OP OPERAND
(OP one of + - & | ^). Delays are whole numbers in the module's unit.

Strengths are names (supply strong pull weak highz). A delay is a number
(1.5 in the module's unit) or min:typ:max. The twin prints one
$strobe line per time, "<time> name=value ...", scalars with %v and
vectors with %b; run.do shows the same line from the kernel's examine at
each time, then again after a restart.
"""
import struct
import sys

GATE_TYPES = {
    'and': 144, 'nand': 146, 'nor': 148, 'or': 150, 'xor': 152, 'xnor': 154, 'buf': 156, 'not': 158,
    'bufif0': 160, 'bufif1': 162, 'notif0': 164, 'notif1': 166, 'nmos': 168, 'pmos': 170, 'cmos': 172,
    'rnmos': 174, 'rpmos': 176, 'rcmos': 178, 'pullup': 192, 'pulldown': 194,
    'rtran': 180, 'rtranif0': 182, 'rtranif1': 184, 'tran': 186, 'tranif0': 188, 'tranif1': 190,
}
SWITCHES = ('rtran', 'rtranif0', 'rtranif1', 'tran', 'tranif0', 'tranif1')
STRENGTHS = {'highz': 0, 'weak': 3, 'pull': 5, 'strong': 6, 'supply': 7}
UNITS = {'fs': 0, 'ps': 3, 'ns': 6, 'us': 9, 'ms': 12, 's': 15}
NET_TYPES = {'wire': 260, 'wand': 261, 'wor': 262, 'tri': 263, 'triand': 264, 'trior': 265, 'tri0': 266,
             'tri1': 267, 'trireg': 268, 'supply0': 269, 'supply1': 270}


def unit_index(text):
    for suffix in sorted(UNITS, key=len, reverse=True):
        if text.endswith(suffix):
            number = text[:-len(suffix)]
            return UNITS[suffix] + {'1': 0, '10': 1, '100': 2}[number]
    raise SystemExit('bad time unit ' + text)


def parse_strengths(word):
    inner = word.strip('()').split(',')
    s0, s1 = (w.strip() for w in inner)
    return STRENGTHS[s0[:-1]], STRENGTHS[s1[:-1]], word


def parse_const(text):
    width, digits = text.split("'b")
    width = int(width)
    aval = bval = 0
    for i, c in enumerate(reversed(digits)):
        a, b = {'0': (0, 0), '1': (1, 0), 'z': (0, 1), 'x': (1, 1)}[c]
        aval |= a << i
        bval |= b << i
    return width, aval, bval


class Design:
    def __init__(self):
        self.timescale = None
        self.nets = []          # (name, width, whole)
        self.types = {}         # name: net type
        self.items = []         # ('assign'|'gate', ...)
        self.times = []
        self.ports = []         # (direction, name)
        self.lines = []         # the twin's statements
        self.regs = []          # (name, width)
        self.threads = []       # (kind, name, edge, signal, body)
        self.tasks = {}         # name: body
        self.hazards = False    # the threads tell the hazard detection their accesses
        self.shown = None       # the names shown, or None for all
        self.lines_of = {}      # a body item: its line in the twin
        self.twin_line = 0

    def net(self, name):
        for i, n in enumerate(self.nets):
            if n[0] == name:
                return i, n
        raise SystemExit('unknown net ' + name)


def read_body(lines, closer):
    body = []
    while lines:
        line = lines.pop(0)
        if line == closer:
            return body
        if line.startswith('begin'):
            body.append(('block', line.split(':')[1].strip(), read_body(lines, 'end')))
        elif line == 'fork':
            body.append(('fork', read_body(lines, 'join')))
        else:
            body.append(('stmt', line))
    raise SystemExit('missing ' + closer)


def read(path):
    d = Design()
    raw_lines = [raw.split('//')[0].strip() for raw in open(path)]
    raw_lines = [line for line in raw_lines if line]
    while raw_lines:
        line = raw_lines.pop(0)
        words = line.split()
        if words[0] == 'reg':
            d.regs.append((words[1], int(words[2]) if len(words) > 2 else 1))
            continue
        if words[0] in ('initial', 'always'):
            edge = signal = None
            rest = words[1:]
            if '@(' in line:
                inner = line[line.index('@(') + 2:line.index(')')].split()
                edge, signal = (inner[0], inner[1]) if len(inner) == 2 else ('any', inner[0])
                rest = line[line.index(')') + 1:].split()
            d.threads.append((words[0], rest[0] if rest else None, edge, signal, read_body(raw_lines, 'end')))
            continue
        if words[0] == 'shown':
            d.shown = words[1:]
            continue
        if words[0] == 'hazards':
            d.hazards = True
            continue
        if words[0] == 'task':
            d.tasks[words[1]] = read_body(raw_lines, 'endtask')
            continue
        if words[0] == 'timescale':
            d.timescale = (words[1], words[2])
        elif words[0] in ('wire', 'whole'):
            width = int(words[2]) if len(words) > 2 else 1
            d.nets.append((words[1], width, words[0] == 'whole'))
        elif words[0] == 'net':
            width = int(words[3]) if len(words) > 3 else 1
            d.nets.append((words[2], width, False))
            d.types[words[2]] = words[1]
        elif words[0] == 'assign':
            rest = words[1:]
            delay = None
            strengths = None
            if rest[0].startswith('#'):
                delay = rest[0][1:].split(',')
                rest = rest[1:]
            if rest[0].startswith('('):
                strengths = parse_strengths(rest[0])
                rest = rest[1:]
            target, _, source = rest[0], rest[1], rest[2]
            d.items.append(('assign', target, source, delay, strengths))
        elif words[0] == 'gate':
            kind = words[1]
            rest = words[2:]
            delay = None
            strengths = None
            if rest and rest[0].startswith('#'):
                delay = rest[0][1:].split(',')
                rest = rest[1:]
            if rest and rest[0].startswith('('):
                strengths = parse_strengths(rest[0])
                rest = rest[1:]
            d.items.append(('gate', kind, rest, delay, strengths))
        elif words[0] == 'port':
            d.ports.append((words[1], words[2]))
        elif words[0] == 'show':
            d.times = [int(t) for t in words[1:]]
        else:
            raise SystemExit('unknown statement: ' + line)
    return d


def write_twin(d, out):
    def w(text):
        out.write(text)
        d.twin_line += text.count('\n')
    d.twin_line = 0
    w('// Twin of top.s, written by make_vl_design.py.\n')
    if d.timescale:
        w('`timescale %s/%s\n' % d.timescale)
    if d.ports:
        w('module top(%s);\n' % ', '.join(name for _, name in d.ports))
        for direction, name in d.ports:
            width = d.net(name)[1][1]
            w('  %s %s%s;\n' % (direction, '[%d:0] ' % (width - 1) if width > 1 else '', name))
    else:
        w('module top;\n')
    for name, width, _ in d.nets:
        w('  %s %s%s;\n' % (d.types.get(name, 'wire'), '[%d:0] ' % (width - 1) if width > 1 else '', name))
    n = 0
    for item in d.items:
        if item[0] == 'assign':
            _, target, source, delay, strengths = item
            w('  assign %s%s%s = %s;\n' % ('%s ' % strengths[2] if strengths else '',
                                           '#(%s) ' % ', '.join(delay) if delay else '', target, source))
        else:
            _, kind, terms, delay, strengths = item
            options = ''
            if strengths:
                options += ' ' + strengths[2]
            if delay:
                options += ' #(%s)' % ', '.join(delay)
            w('  %s%s g%d (%s);\n' % (kind, options, n, ', '.join(terms)))
            n += 1
    for name, width in d.regs:
        w('  reg %s%s;\n' % ('[%d:0] ' % (width - 1) if width > 1 else '', name))
    for name, body in d.tasks.items():
        w('  task %s;\n    begin\n' % name)
        write_twin_body(w, body, '      ', d)
        w('    end\n  endtask\n')
    for kind, name, edge, signal, body in d.threads:
        control = ''
        if signal:
            control = ' @(%s%s)' % ('' if edge == 'any' else edge + ' ', signal)
        w('  %s%s begin%s\n' % (kind, control, ' : ' + name if name else ''))
        write_twin_body(w, body, '    ', d)
        w('  end\n')
    nets = [n for n in d.nets if d.shown is None or n[0] in d.shown]
    regs = [r for r in d.regs if d.shown is None or r[0] in d.shown]
    fmt = ' '.join('%s=%s' % (name, '%v' if width == 1 else '%b') for name, width, _ in nets)
    fmt = ' '.join([fmt] * bool(fmt) + ['%s=%%b' % name for name, _ in regs])
    args = ', '.join([name for name, _, _ in nets] + [name for name, _ in regs])
    w('  initial begin\n')
    last = 0
    for t in d.times:
        w('    #%d $strobe("%%0d %s", $time, %s);\n' % (t - last, fmt, args))
        last = t
    if d.threads:
        w('    #1 $finish;\n')
    w('  end\nendmodule\n')


def twin_statement(text):
    words = text.split()
    if words[0] == 'call':
        return words[1] + ';'
    return text + ';'


def write_twin_body(w, body, indent, d=None):
    for item in body:
        if d is not None:
            d.lines_of[id(item)] = d.twin_line + 1
        if item[0] == 'stmt':
            w(indent + twin_statement(item[1]) + '\n')
        elif item[0] == 'block':
            w(indent + 'begin : %s\n' % item[1])
            write_twin_body(w, item[2], indent + '  ', d)
            w(indent + 'end\n')
        else:
            w(indent + 'fork\n')
            write_twin_body(w, item[1], indent + '  ', d)
            w(indent + 'join\n')


def write_macro(d, out):
    shown = ' '.join(['%s=[examine %s]' % (name, name) for name, _, _ in d.nets if d.shown is None or name in d.shown] +
                     ['%s=[examine %s]' % (name, name) for name, _ in d.regs if d.shown is None or name in d.shown])
    lines = []
    last = 0
    # Run lengths in the module's time unit (a unit of 1).
    unit = ' ' + d.timescale[0].lstrip('1') if d.timescale else ''
    for t in d.times:
        lines.append('run %d%s' % (t - last, unit))
        lines.append('puts "%d %s"' % (t, shown))
        last = t
    out.write('\n'.join(lines + ['restart'] + lines + ['quit -f']) + '\n')


EDGES = {'posedge': 13, 'negedge': 50, 'any': 255}
OPS = {'+': 'vl_reg_add', '-': 'vl_reg_sub', '&': 'vl_reg_and', '|': 'vl_reg_or', '^': 'vl_reg_xor'}


class Behaviour:
    """The registers and threads of a design in the kit's text form: the
    data they take in the region, the records and texts they lay down, the
    elaboration calls and the threads' code (one routine)."""

    def __init__(self, d, data):
        self.d = d
        self.data = data
        self.records = []       # constant-area records (word aligned)
        self.texts = []         # texts, laid down last
        self.first = []         # phase-2 calls before the nets' (the registers)
        self.elab = []          # phase-2 calls after them
        self.scopes = []        # phase-2 calls opening the tasks' and blocks' scopes
        self.code = []          # the threads' routine
        self.later = []         # code of fork children and force threads
        self.label = 99
        self.temp = 200
        self.widths = {}
        self.regs = {}
        self.activations = {}
        self.scratch = self.take(4 * 64) if d.threads else 0
        self.rtn = None
        ticks = 1
        if d.timescale:
            ticks = 10 ** (unit_index(d.timescale[0]) - unit_index(d.timescale[1]))
        self.ticks = ticks
        self.reg_labels = {}
        for j, (name, width) in enumerate(d.regs):
            names, decl, rtype = self.new_label(), self.new_label(), self.new_label()
            self.reg_labels[j] = (names, decl, rtype)
            obj = self.take(36)
            storage = self.take(8 * ((width + 31) // 32))
            self.regs[name] = (j, width, obj, storage)
            self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (names, name))
            self.records.append('STATIC_LABEL %s\n.word %d 0 0\nSTATIC_DATA %s\n.word 0 0 0\n' % (decl, 30, names))
            self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % rtype)
            self.first.append(call('vl_init_type', rtype, '#10', '#%d' % (width - 1), '#0'))
            self.first.append(call('vl_init_var', '#0', '&[esi+%d]' % obj, decl, rtype, '&[esi+%d]' % storage))

    def rtype(self, j):
        return self.reg_labels[j][2]

    def take(self, n):
        at = self.data
        self.data += (n + 3) & ~3
        return at

    def new_label(self):
        # Labels 1000 to 1999 are the nets', gates' and ports' records.
        self.label += 1
        if self.label == 1000:
            self.label = 2000
        return 'L%d' % self.label

    def new_temp(self):
        self.temp += 1
        return 't%d' % self.temp

    def type_of_width(self, width):
        if width not in self.widths:
            label = self.new_label()
            self.widths[width] = label
            self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % label)
            self.elab.append(call('vl_init_type', label, '#10', '#%d' % (width - 1), '#0'))
        return self.widths[width]

    def const(self, text, width):
        _, aval, bval = parse_const(text)
        label = self.new_label()
        words = []
        for k in range((width + 31) // 32):
            words += [(aval >> (32 * k)) & 0xFFFFFFFF, (bval >> (32 * k)) & 0xFFFFFFFF]
        self.records.append('STATIC_LABEL %s\n.word %s\n' % (label, ' '.join(str(x) for x in words)))
        return label

    def net(self, name):
        for i, n in enumerate(self.d.nets):
            if n[0] == name:
                return i, n[1]
        return None

    def width_of(self, name):
        if name in self.regs:
            return self.regs[name][1]
        return self.net(name)[1]

    # Expressions: an operand pointer and type of the given width.
    def operand(self, out, text, width, slot):
        if "'" in text:
            return self.const(text, width), self.type_of_width(width)
        if text.startswith('~'):
            p, t = self.operand(out, text[1:], width, slot)
            dst = '&[esi+%d]' % (self.scratch + 64 * slot)
            out.append(call('vl_reg_invert', dst, self.type_of_width(width), p))
            return dst, self.type_of_width(width)
        dst = '&[esi+%d]' % (self.scratch + 64 * slot)
        if text in self.regs:
            j, rw, obj, storage = self.regs[text]
            if self.d.hazards:
                out.append(call('hzrd_add_reader', '&[esi+%d]' % obj))
            if rw == width:
                return '&[esi+%d]' % storage, self.rtype(j)
            out.append(call('vl_reg_asgn_fast', dst, self.type_of_width(width), '&[esi+%d]' % storage,
                            self.rtype(j)))
            return dst, self.type_of_width(width)
        i, nw = self.net(text)
        out.append(call('vl_net_to_reg', dst, self.type_of_width(width), 'm4[esi+%d]' % (24 * i + 16),
                        'L%d' % (1200 + i), '&[esi+%d]' % (24 * i)))
        return dst, self.type_of_width(width)

    def expr(self, out, text, width):
        words = text.split()
        if len(words) == 3:
            a = self.operand(out, words[0], width, 0)
            b = self.operand(out, words[2], width, 1)
            dst = '&[esi+%d]' % (self.scratch + 128)
            out.append(call(OPS[words[1]], dst, self.type_of_width(width), a[0], b[0]))
            return dst, self.type_of_width(width)
        return self.operand(out, text, width, 2)

    def names_in(self, text):
        return [w.lstrip('~') for w in text.split() if w.lstrip('~') in self.regs or self.net(w.lstrip('~'))]

    def sensitize(self, out, name, edge):
        if name in self.regs:
            out.append(call('vl_queue_var', '&[esi+%d]' % self.regs[name][2], '#%d' % edge))
            return
        i, width = self.net(name)
        routine = 'vl_queue_scalar_net' if width == 1 else 'vl_queue_net'
        out.append(call(routine, '&[esi+%d]' % (24 * i), '#%d' % edge))

    def wait(self, out, label=None):
        label = label or self.new_label()
        out.append('        WAIT %s\n%s:\n        SIM_REENTRY' % (label, label))

    def delay(self, out, d):
        t = int(d) * self.ticks
        r = self.new_label()
        out.append(call('vl_delay_thread', '#%d' % (t & 0xFFFFFFFF), '#%d' % (t >> 32), r))
        self.wait(out, r)

    def statement(self, out, text):
        words = text.split()
        if words[0].startswith('#'):
            self.delay(out, words[0][1:])
            if len(words) > 1:
                self.statement(out, ' '.join(words[1:]))
            return
        if words[0].startswith('@('):
            inner = text[2:text.index(')')].split()
            edge, name = (inner[0], inner[1]) if len(inner) == 2 else ('any', inner[0])
            self.sensitize(out, name, EDGES[edge])
            self.wait(out)
            out.append(call('vl_clear_triggers'))
            rest = text[text.index(')') + 1:].strip()
            if rest:
                self.statement(out, rest)
            return
        if words[0] in ('force', 'assign'):
            self.force(out, words[1], ' '.join(words[3:]), words[0] == 'force')
            return
        if words[0] in ('release', 'deassign'):
            obj = self.regs[words[1]][2] if words[1] in self.regs else 24 * self.net(words[1])[0]
            out.append(call('vl_release', '&[esi+%d]' % obj, '#%d' % (words[0] == 'release')))
            return
        if words[0] == 'call':
            self.block(out, words[1], self.d.tasks[words[1]])
            return
        if words[0] == 'disable':
            act = self.activation(words[1])
            after = self.new_label()
            go = self.new_label()
            t = self.new_temp()
            out.append(call('vl_disable_threads', '&[esi+%d]' % act, after, result=t))
            out.append('        BNEQ %s/l, #0, %s\n        WAIT\n%s:\n        VL_RETURN\n%s:' % (t, go, go, after))
            return
        target = words[0]
        j, width, obj, storage = self.regs[target]
        if words[1] == '=':
            p, t = self.expr(out, ' '.join(words[2:]), width)
            if self.d.hazards:
                out.append(call('hzrd_add_writer', '&[esi+%d]' % obj))
            out.append(call('vl_reg_asgn', '&[esi+%d]' % storage, self.rtype(j), p, t,
                            'm4[esi+%d]' % (obj + 20), result=self.new_temp() + '/l'))
            return
        assert words[1] == '<=', text
        rest = words[2:]
        delay = None
        if rest[0].startswith('#'):
            delay = int(rest[0][1:]) * self.ticks
            rest = rest[1:]
        p, t = self.expr(out, ' '.join(rest), width)
        dyn = [] if delay is None else ['#%d' % (delay & 0xFFFFFFFF), '#%d' % (delay >> 32)]
        dynamic = call('vl_queue_nba' if delay is None else 'vl_delay_nba', '#10', '&[esi+%d]' % obj,
                       '&[esi+%d]' % storage, self.rtype(j), p, t, '#0', *dyn)
        if width > 32:
            out.append(dynamic)
            return
        # A static record for the statement; while it is still pending the
        # statement takes a dynamic one.
        rec = self.take(40)
        self.elab.append(call('vl_init_static_nba', '&[esi+%d]' % rec, '&[esi+%d]' % obj, '&[esi+%d]' % storage,
                              self.rtype(j)))
        busy = self.new_label()
        end = self.new_label()
        out.append('        BNEQ m1[esi+%d], #0, %s' % (rec + 10, busy))
        out.append(call('vl_queue_static_nba' if delay is None else 'vl_delay_static_nba',
                        '&[esi+%d]' % rec, p, *dyn))
        out.append('        JUMP %s\n%s:' % (end, busy))
        out.append(dynamic)
        out.append('%s:' % end)

    def activation(self, name):
        # A task or named block is a scope of ten words in the region's data
        # (a hierarchy node and the head of its activation circle), opened in
        # phase 2 and left at once.
        if name not in self.activations:
            scope = self.take(40)
            names, decl = self.new_label(), self.new_label()
            # A task (504), or a named block: a statement scope (508) of full type 560.
            kind = 504 | (504 << 16) if name in self.d.tasks else 508 | (560 << 16)
            self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (names, name))
            self.records.append('STATIC_LABEL %s\n.word %d 0 0\nSTATIC_DATA %s\n.word 0 0 0\n' % (decl, kind, names))
            if name in self.d.tasks:
                self.scopes.append(call('vl_task_open', '#0', '#0', '&[esi+%d]' % scope, decl, '#0'))
            else:
                self.scopes.append(call('vl_block_open', '#0', '#0', '&[esi+%d]' % scope, decl))
            self.scopes.append(call('vl_scope_exit'))
            self.activations[name] = scope + 36
        return self.activations[name]

    def block(self, out, name, body):
        act = self.activation(name)
        end = self.new_label()
        if self.rtn is None:
            self.rtn = self.new_label()
        out.append(call('vl_push_return', '&[esi+%d]' % act, end))
        self.body(out, body)
        out.append('        VL_RETURN\n%s:' % end)

    def force(self, out, target, text, force):
        if target in self.regs:
            j, width, obj, storage = self.regs[target]
        else:
            i, width = self.net(target)
            obj = 24 * i
        rec = self.take(20)
        first = self.new_label()
        loop = self.new_label()
        again = self.new_label()
        out.append(call('vl_start_force', '&[esi+%d]' % obj, '&[esi+%d]' % rec, '#%d' % force))
        out.append(call('vl_run_force', '#0', '&[esi+%d]' % rec, first, again))
        code = ['%s:\n        SIM_ENTRY\n%s:' % (first, loop)]
        p, t = self.expr(code, text, width)
        code.append(call('vl_force', '&[esi+%d]' % obj, p, t, '&[esi+%d]' % rec))
        for name in self.names_in(text):
            self.sensitize(code, name, 255)
        self.wait(code, again)
        code.append(call('vl_clear_triggers'))
        code.append('        JUMP %s' % loop)
        self.later += code

    def body(self, out, body):
        for item in body:
            line = self.d.lines_of.get(id(item))
            if line:
                out.append('        LINE #%d' % line)
            if item[0] == 'stmt':
                self.statement(out, item[1])
            elif item[0] == 'block':
                self.block(out, item[1], item[2])
            else:
                for child in item[1]:
                    label = self.new_label()
                    out.append(call('vl_init_thread', '#0', label, result=self.new_temp() + '/l'))
                    code = ['%s:\n        SIM_ENTRY' % label]
                    if self.d.lines_of.get(id(child)):
                        code.append('        LINE #%d' % self.d.lines_of[id(child)])
                    self.statement(code, child[1])
                    code.append(call('vl_end_thread'))
                    code.append('        WAIT')
                    self.later += code
                self.wait(out)

    def threads(self):
        for n, (kind, name, edge, signal, body) in enumerate(self.d.threads):
            label = self.new_label()
            name_label = self.new_label()
            if name:
                self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (name_label, name))
            pname = name_label if name else '#0'
            top = self.new_label()
            self.code.append('%s:\n        SIM_ENTRY\n%s:' % (label, top))
            if kind == 'initial':
                self.elab.append(call('vl_create_initial', pname, label, result=self.new_temp() + '/l'))
                self.body(self.code, body)
                self.code.append(call('vl_end_thread'))
                self.code.append('        WAIT')
            elif signal:
                self.elab.append(call('vl_create_always', pname, label, '#1', result=self.new_temp() + '/l'))
                self.sensitize(self.elab, signal, EDGES[edge])
                self.elab.append(call('vl_pop_sensitized_thread'))
                self.body(self.code, body)
                self.code.append('        WAIT %s' % label)
            else:
                self.elab.append(call('vl_create_always', pname, label, '#0', result=self.new_temp() + '/l'))
                self.body(self.code, body)
                self.code.append('        JUMP %s' % top)
        self.elab = self.scopes + self.elab
        if self.rtn:
            self.elab.append(call('vl_set_rtnEntry', self.rtn))
            self.later.append('%s:\n        SIM_ENTRY\n        VL_RETURN' % self.rtn)


def call(routine, *params, result=None):
    lines = ['        C_PARAM %s' % p for p in params]
    lines.append('        C_CALL @%s, %s' % (routine, result) if result else '        C_CALL_PROC @%s' % routine)
    return '\n'.join(lines)


def write_unit(d, out):
    w = out.write
    w('; Module top, written by make_vl_design.py (top.v is its twin): its net\n')
    w('; objects in the region\'s data, six words each, in declaration order.\n')
    w('.unit v top\n.attr V 2001\n.attr F top.v\n\n')
    data = 24 * len(d.nets)
    beh = Behaviour(d, data)
    beh.threads()
    data = beh.data
    # The word-sized records first, the texts at the end, so that every word
    # stays aligned to 4 bytes.
    texts = []
    for i, (name, width, whole) in enumerate(d.nets):
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (1000 + i, name))
    for i, (name, width, whole) in enumerate(d.nets):
        word = 25 | (NET_TYPES[d.types.get(name, 'wire')] << 16)
        w('STATIC_LABEL L%d\n.word %d %d\nSTATIC_DATA L%d\n.word %d\n' %
          (1100 + i, word, i + 1, 1000 + i, 65536 if whole else 0))
        w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % (1200 + i))   # the net's type
        w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % (1300 + i))   # a register of its width
    w('STATIC_LABEL L1400\nSTATIC_DATA fill:48\n')                # 32-bit register
    w('STATIC_LABEL L1401\nSTATIC_DATA fill:48\n')                # real
    consts = []
    delays = []
    defs = []
    code = []
    c = code.append

    def call(routine, *params, result=None):
        for p in params:
            c('        C_PARAM %s' % p)
        if result:
            c('        C_CALL @%s, %s' % (routine, result))
        else:
            c('        C_CALL_PROC @%s' % routine)

    def delay_value(text):
        label = 1600 + len(delays)
        delays.append((label, float(text)))
        return 'L%d' % label

    def delay_record(values, temp):
        params = ['#%d' % len(values)]
        picks = []
        for v in values:
            if ':' in v:
                # min:typ:max: the value the selector picks.
                lo, typ, hi = (delay_value(x) for x in v.split(':'))
                pick = 't%d' % (100 + len(picks) + 10 * temp)
                call('vl_get_mintypmax', lo, typ, hi, result=pick)
                picks.append(pick)
                params += [pick + '/l', 'L1401']
            else:
                params += [delay_value(v), 'L1401']
        call('vl_create_driver_delay', *params, result='t%d' % temp)
        return 't%d/l' % temp

    temp = 1
    phase0 = []
    if d.timescale:
        phase0.append('        C_PARAM #%d\n        C_PARAM #%d\n        C_PARAM #0\n        C_PARAM #0\n'
                      '        C_PARAM #0\n        C_CALL_PROC @vl_set_timescale' %
                      (unit_index(d.timescale[0]), unit_index(d.timescale[1])))
    code += beh.first
    for i, (name, width, whole) in enumerate(d.nets):
        call('vl_init_type', 'L%d' % (1200 + i), '#16' if whole else '#11', '#%d' % (width - 1), '#0')
        call('vl_init_type', 'L%d' % (1300 + i), '#10', '#%d' % (width - 1), '#0')
    call('vl_init_type', 'L1400', '#10', '#31', '#0')
    call('vl_init_type', 'L1401', '#15', '#0', '#0')
    for i, (name, width, whole) in enumerate(d.nets):
        call('vl_init_net', '#0', '&[esi+%d]' % (24 * i), 'L%d' % (1100 + i),
             '#0' if width == 1 and not whole else 'L%d' % (1200 + i), '#0', '#1')
    if d.ports:
        call('vl_create_ports', '#%d' % len(d.ports))
        for k, (direction, name) in enumerate(d.ports):
            i, (_, width, _) = d.net(name)
            call('vl_init_port', '#%d' % k, 'L%d' % (1800 + k), '&[esi+%d]' % (24 * i),
                 '#0' if width == 1 else 'L%d' % (1200 + i))
    gate_no = 0
    for item in d.items:
        if item[0] == 'assign':
            _, target, source, delay, strengths = item
            ti, (tname, twidth, twhole) = d.net(target)
            s0, s1 = (strengths[0], strengths[1]) if strengths else (6, 6)
            dl = delay_record(delay, temp) if delay else '#0'
            temp += 1
            tgt = '&[esi+%d]' % (24 * ti + 16) if twhole else 'm4[esi+%d]' % (24 * ti + 16)
            ttype = '#0' if twidth == 1 and not twhole else 'L%d' % (1200 + ti)
            if "'" in source:
                width, aval, bval = parse_const(source)
                label = 1500 + len(consts)
                consts.append((label, aval, bval, width))
                res = 't%d' % temp
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '#0', '#0', '#%d' % s0, '#%d' % s1,
                     dl, '#2', result=res)
                c('        LOADINDX_4 t%d, %s/l, #20' % (temp + 1, res))
                c('        LOADINDX_4 t%d, t%d/l, #12' % (temp + 2, temp + 1))
                call('vl_reg_asgn_fast', 't%d/l' % (temp + 2), 'L%d' % (1300 + ti), 'L%d' % label,
                     'L%d' % (1300 + ti))
                temp += 3
            elif source in beh.regs:
                # A register as the source: its chain wakes the assignment.
                j, _, obj, _ = beh.regs[source]
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '&[esi+%d]' % obj, beh.reg_labels[j][0],
                     '#%d' % s0, '#%d' % s1, dl, '#2')
            else:
                si, _ = d.net(source)
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '&[esi+%d]' % (24 * si), 'L%d' % (1000 + ti),
                     '#%d' % s0, '#%d' % s1, dl, '#2')
        else:
            _, kind, terms, delay, strengths = item
            s0, s1 = (strengths[0], strengths[1]) if strengths else (
                (5, 5) if kind in ('pullup', 'pulldown') else (6, 6))
            outputs = 2 if kind in SWITCHES else 1
            inputs = len(terms) - outputs
            label = 1700 + gate_no
            defs.append((label, GATE_TYPES[kind], kind, inputs, len(terms), gate_no))
            gate_no += 1
            dl = delay_record(delay, temp) if delay else '#0'
            temp += 1
            slots = ['m4[esi+%d]' % (24 * d.net(t)[0] + 16) for t in terms]
            call('vl_create_primitive', '#0', 'L%d' % label, dl, '#%d' % s0, '#%d' % s1,
                 '#%d' % (kind in SWITCHES), *slots)
    for label, aval, bval, width in consts:
        w('STATIC_LABEL L%d\n' % label)
        words = []
        for k in range((width + 31) // 32):
            words += [(aval >> (32 * k)) & 0xFFFFFFFF, (bval >> (32 * k)) & 0xFFFFFFFF]
        w('.word %s\n' % ' '.join(str(x) for x in words))
    for label, value in delays:
        bits = struct.unpack('<II', struct.pack('<d', value))
        w('STATIC_LABEL L%d\nSTATIC_DOUBLE #%d, #%d\n' % (label, bits[0], bits[1]))
    directions = {'input': 402, 'output': 404, 'inout': 406}
    for k, (direction, name) in enumerate(d.ports):
        i, (_, width, _) = d.net(name)
        w('STATIC_LABEL L%d\n.word %d %d %d\nSTATIC_DATA L%d\n' %
          (1800 + k, 35 | ((256 if width > 1 else 0) << 16), directions[direction], i + 1, 1000 + i))
    for label, full, kind, inputs, terms, n in defs:
        texts.append('STATIC_LABEL L%d\n.asciz "g%d"\n' % (label + 100, n))
    for label, full, kind, inputs, terms, n in defs:
        w('STATIC_LABEL L%d\n.word %d %d\nSTATIC_DATA L%d\n.word %d %d\n' %
          (label, 210 | (full << 16), n + 1, label + 100, inputs, terms))
    w(''.join(beh.records))
    w(''.join(texts))
    w(''.join(beh.texts))
    w('\nL3:\n        SIM_ENTRY\n')
    # Phase 0 lays down the region's data and sets the timescale; phase 2,
    # once the design's resolution is the modules' precision, makes the
    # nets, delays, assignments, gates, registers and threads in that data
    # (the code of every phase runs with the region's data as its static
    # link).
    w('        BNEQ m4@vl_init_phase, #0, L8\n')
    w('        C_PARAM #%d\n        C_PARAM #0\n        C_PARAM #0\n        C_CALL @init_arch, t0/l\n' % data)
    w(''.join(p + '\n' for p in phase0))
    w('        RETURN\nL8:\n        BNEQ m4@vl_init_phase, #2, L9\n')
    w('\n'.join(code + beh.elab) + '\n')
    w('L9:\n        RETURN\n')
    if beh.code:
        w('\n; The threads, one routine.\n')
        w('\n'.join(beh.code + beh.later) + '\n        RETURN\n')


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    d = read(sys.argv[1])
    folder = sys.argv[2]
    with open(folder + '/top.v', 'w') as f:
        write_twin(d, f)
    with open(folder + '/top.s', 'w') as f:
        write_unit(d, f)
    with open(folder + '/run.do', 'w') as f:
        write_macro(d, f)


if __name__ == '__main__':
    main()
