#!/usr/bin/env python3
"""Writes a one-module Verilog regression design from a gate-level
description: the module's unit in the test kit's text form (top.s), its
Verilog twin (top.v) and the macro that shows its values (run.do).

    make_vl_design.py DESCRIPTION DESIGN_DIR

The description has one statement a line ('//' starts a comment):

    timescale 1ns 100ps          unit and precision
    wire NAME [WIDTH [up]] [tied]
                                 a net of that width (1 when left out);
                                 up: declared [0:WIDTH-1]; tied: the net
                                 stands for the expression its assignment
                                 gives (a constant tied to a port)
    net TYPE NAME [WIDTH]        a net of another type (wand wor tri triand
                                 trior tri0 tri1 trireg supply0 supply1)
                                 either may end with a net delay #D[,D[,D]]
                                 (a trireg's third value: its charge decay)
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
                                 their two sides first; buf and not
                                 may have several outputs: OUT... IN)
    show T...                    the times at which every net is shown
    watch PATH...                hierarchical nets shown too (u1.y)
    shown NAME...                show only these nets and registers

A design of several modules gives each its section, the first the top:

    module NAME                  begins a module (its unit NAME.s)
    param NAME VALUE             an integer parameter
    specparam NAME VALUE         an integer specparam
    assign NET = PARAM           a parameter's value as a constant source
    inst MODULE NAME [#(V,...)] CONN...
                                 an instance: its parameters overridden
                                 in order (V a value or a parameter of the
                                 module, whose value the override follows), its ports connected in order
                                 (NET, NET[I] a bit, or - for none) or by
                                 name (.P(NET));
                                 @LIB names its library, !V the version
                                 text the unit must have
    defparam PATH.PARAM = VALUE  a defparam (PATH: instance names; a
                                 parameter of the module itself is given
                                 by its object, with no lookup)
    unconnected_drive pull0|pull1
                                 the module's unconnected inputs pulled
    celldefine                   the module's instances are cells
    inline MODULE NAME           an instance whose module's code is inlined
                                 into this one (MODULE: nets and constant
                                 assignments only)
    udp NAME ROW; ROW; ...       a combinational user-defined primitive
                                 (its unit NAME.s), rows "0 ? : 1"
    sudp NAME ROW; ROW; ...      a sequential one, rows "p 1 : ? : 1"
                                 (inputs : state : next state or -); a
                                 last row "initial V" gives its start state
    uinst UDP NAME [#(D,...)] [(S0,S1)] OUT IN...
                                 an instance of either, with its delays
                                 and drive strengths
    vinst ENTITY NAME [#(V,...)] CONNS
                                 an instance of a VHDL entity: the values
                                 (integers, 2.5 reals, "texts") go to its
                                 generics in order

Timing checks (the twin writes them in the module's specify block):

    tchk $KIND(ARG, ...)         a timing check as in Verilog ($setup,
                                 $hold, $setuphold, $recovery, $removal,
                                 $recrem, $skew, $width, $period,
                                 $nochange); an event is [posedge|negedge|
                                 edge[01,x1]] NET [&&& COND], COND one of
                                 NET, ~NET, (NET == 1), (NET == 0); limits
                                 are numbers in the module's unit; the
                                 notifier is a register; $setuphold's
                                 delayed reference and data nets are its
                                 eighth and ninth arguments

    path [if (C)|ifnone] (IN... *> OUT...) = D[, D...]
                                 a module path ('=>' a parallel one; the
                                 first input may be posedge IN or negedge
                                 IN with OUT written (Q +: D)); C is NET or
                                 !NET; delays in the module's unit

Behaviour (the twin takes these lines as they are, with ';' added):

    reg NAME [WIDTH]             a register, x at the start
    memory NAME WIDTH WORDS      a memory of WORDS words [0:WORDS-1], x at
                                 the start; a statement NAME[I] = CONST
                                 stores a word
    memory NAME WIDTH LEFT RIGHT the same, its words addressed [LEFT:RIGHT]
    integer NAME, time NAME      an integer (32 bits) or time (64 bits) variable
    real NAME, event NAME        a real variable, a named event ('-> NAME'
                                 triggers it)
    initial [NAME] ... end       a thread that runs once from time zero
    always [NAME] ... end        a thread that runs its body again and again
    always @(EDGE SIG) [NAME] ... end
                                 a thread of fixed sensitivity that runs its
                                 body (without waits) on each change of SIG
                                 (EDGE posedge, negedge or none)
    task NAME [DIR:ARG[:WIDTH]...] ... endtask
                                 a task, called with 'call NAME'; with its
                                 arguments (DIR input, output or inout),
                                 called from another module as 'call
                                 INST.NAME(ACTUAL, ...)': the call is checked
                                 and its arguments found at the end of
                                 elaboration
    hazards                      the threads tell the hazard detection
                                 (-hazards) what they read and write
    ordered                      the module's nets, registers, parameters and
                                 instances take slots of an ordered child
                                 table (vl_create_ord_tbl), in name order
    unnamed                      the module's ports are expressions ({a})
                                 with no names of their own

    at T COMMAND                 the macro stops at T (in the module's unit)
                                 and types COMMAND there, after the values
                                 shown at T (a force command, say)
    once T COMMAND               the same in the first run only (a command
                                 the kernel replays itself after restart,
                                 such as when)
    twin TEXT                    a line only the twin has, as it is (the
                                 statements that model the session's
                                 commands: a force, a release, a driver)

    run T... [restarts N]        the macro runs each T in turn (in the module's
                                 unit), restarts and runs them again (N times,
                                 once when left out); the twin finishes one
                                 unit after their sum

Statements of a body, one a line: '#D', '#D STATEMENT', '@(EDGE SIG)',
'NAME = EXPR', 'NAME <= EXPR', 'NAME <= #D EXPR', 'force NAME = EXPR',
'release NAME', 'force NET[I] = EXPR', 'force NET[H:L] = EXPR',
'release NET[I]', 'release NET[H:L]', 'assign NAME = EXPR', 'deassign NAME', '-> EVENT', 'call TASK',
'disable BLOCK', 'begin : BLOCK' ... 'end', and 'fork' ... 'join' with one
child statement a line. '#NAME' waits for a register's value in the
module's unit. EXPR is CONST, NAME, ~NAME or NAME OP OPERAND
(OP one of + - & | ^), or a system function call '$NAME' or '$NAME(...)'.
Delays are whole numbers in the module's unit.
A system task call '$NAME(ARG, ...)' or '$NAME' is a statement too; its
arguments are "texts", registers, nets, instances (the module instance's
scope), $time, $stime, $realtime or empty.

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


class ParamRef(str):
    """An override that names a parameter of the instantiating module."""


def parse_value(text):
    if text.startswith('"'):
        return text.strip('"')
    if text[0].isalpha() or text[0] == '_':
        return ParamRef(text)
    return float(text) if '.' in text else int(text)


def value_words(v):
    """A parameter value's words and its type label: 8 bits a character,
    the first the most significant; a real as its double."""
    if isinstance(v, str):
        bits = 8 * len(v)
        n = 0
        for ch in v:
            n = n << 8 | ord(ch)
        words = []
        for k in range((bits + 31) // 32):
            words += [(n >> (32 * k)) & 0xFFFFFFFF, 0]
        return words, bits
    if isinstance(v, float):
        lo, hi = struct.unpack('<II', struct.pack('<d', v))
        return [lo, hi], 'real'
    return [v & 0xFFFFFFFF, 0], 32


class Design:
    def __init__(self, name='top'):
        self.name = name
        self.timescale = None
        self.nets = []          # (name, width, whole)
        self.types = {}         # name: net type
        self.net_delays = {}    # name: the values of its net delay
        self.ascending = set()  # nets declared [0:WIDTH-1]
        self.var_kinds = {}     # registers declared integer, time, real, event or memory
        self.items = []         # ('assign'|'gate', ...)
        self.times = []
        self.run = None         # run length of a design shown by its system tasks
        self.watch = []         # hierarchical paths shown
        self.ports = []         # (direction, name)
        self.lines = []         # the twin's statements
        self.regs = []          # (name, width)
        self.mems = []          # (name, width, left, right): memories [left:right]
        self.threads = []       # (kind, name, edge, signal, body)
        self.twin_only = []     # lines only the twin has
        self.commands = []      # (time, macro command) of the session
        self.tasks = {}         # name: body
        self.task_args = {}     # name: [(direction, name, width)]
        self.hazards = False    # the threads tell the hazard detection their accesses
        self.ordered = False    # children in slots of an ordered table
        self.unnamed = False    # ports given as expressions, without names
        self.shown = None       # the names shown, or None for all
        self.lines_of = {}      # a body item: its line in the twin
        self.twin_line = 0
        self.params = []        # (name, value)
        self.insts = []         # (module, name, overrides, connections)
        self.defparams = []     # (path parts, value)
        self.modules = [self]   # the top first
        self.named = False
        self.vhdl = set()       # names of instances of VHDL entities
        self.pull = -1          # unconnected_drive: -1 none, 0 pull0, 1 pull1
        self.cell = False       # celldefine: the module's instances are cells
        self.udps = []          # (name, rows) of the design
        self.udp_insts = set()  # names of instances of UDPs
        self.udp_strengths = {}  # a UDP instance's name: its drive strengths
        self.specparams = set()  # the names of its params that are specparams
        self.inst_options = {}  # instance name: its library and version texts
        self.inlines = []       # (module, name) of inlined instances
        self.tied = set()       # nets that carry an expression connected to a port or terminal
        self.tchks = []         # timing checks: their Verilog text
        self.tchk_lines = {}    # a timing check: its line in the twin
        self.paths = []         # module paths: their Verilog text
        self.path_lines = {}

    def net(self, name):
        for i, n in enumerate(self.nets):
            if n[0] == name:
                return i, n
        raise SystemExit('unknown net ' + name)

    def param(self, name):
        for i, p in enumerate(self.params):
            if p[0] == name:
                return i
        return None

    def slot(self, name):
        """The child's slot: its place in name order among the module's
        named children when the module is ordered, else 0."""
        if not self.ordered:
            return '#0'
        names = sorted([n for n, _, _ in self.nets] + [n for n, _ in self.regs] + [n for n, _ in self.params] +
                       [i[1] for i in self.insts] + [m[0] for m in self.mems])
        return '#%d' % (names.index(name) + 1)

    def module(self, name):
        for m in self.modules:
            if m.name == name:
                return m
        raise SystemExit('unknown module ' + name)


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
    top = Design()
    d = top
    raw_lines = [raw.split('//')[0].strip() for raw in open(path)]
    raw_lines = [line for line in raw_lines if line]
    while raw_lines:
        line = raw_lines.pop(0)
        words = line.split()
        if words[0] == 'reg':
            d.regs.append((words[1], int(words[2]) if len(words) > 2 else 1))
            continue
        if words[0] == 'memory':
            bounds = (int(words[3]), int(words[4])) if len(words) > 4 else (0, int(words[3]) - 1)
            d.mems.append((words[1], int(words[2])) + bounds)
            continue
        if words[0] in ('integer', 'time', 'real', 'event'):
            d.regs.append((words[1], {'integer': 32, 'time': 64, 'real': 64, 'event': 1}[words[0]]))
            d.var_kinds[words[1]] = words[0]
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
        if words[0] == 'twin':
            d.twin_only.append(line[len('twin'):].strip())
            continue
        if words[0] in ('at', 'once'):
            d.commands.append((int(words[1]), line.split(None, 2)[2], words[0] == 'once'))
            continue
        if words[0] == 'shown':
            d.shown = words[1:]
            continue
        if words[0] == 'hazards':
            d.hazards = True
            continue
        if words[0] == 'ordered':
            d.ordered = True
            continue
        if words[0] == 'unnamed':
            d.unnamed = True
            continue
        if words[0] == 'task':
            if words[2:]:
                d.task_args[words[1]] = [(a.split(':')[0], a.split(':')[1],
                                          int(a.split(':')[2]) if a.count(':') > 1 else 1) for a in words[2:]]
            d.tasks[words[1]] = read_body(raw_lines, 'endtask')
            continue
        if words[0] in ('wire', 'whole', 'net') and words[-1].startswith('#'):
            d.net_delays[words[2] if words[0] == 'net' else words[1]] = words[-1][1:].split(',')
            words = words[:-1]
        if words[0] == 'module':
            if not top.named:
                top.name = words[1]
                top.named = True
            else:
                d = Design(words[1])
                d.modules = top.modules
                top.modules.append(d)
                d.timescale = None
        elif words[0] == 'timescale':
            d.timescale = (words[1], words[2])
        elif words[0] in ('wire', 'whole'):
            width = int(words[2]) if len(words) > 2 and words[2].isdigit() else 1
            d.nets.append((words[1], width, words[0] == 'whole'))
            if 'up' in words[3:]:
                d.ascending.add(words[1])
            if 'tied' in words[2:]:
                d.tied.add(words[1])
        elif words[0] == 'net':
            width = int(words[3]) if len(words) > 3 else 1
            d.nets.append((words[2], width, False))
            d.types[words[2]] = words[1]
        elif words[0] in ('param', 'specparam'):
            d.params.append((words[1], int(words[2])))
            if words[0] == 'specparam':
                d.specparams.add(words[1])
        elif words[0] in ('inst', 'vinst'):
            rest = words[3:]
            overrides = []
            if rest and rest[0].startswith('#('):
                overrides = [parse_value(v) for v in rest[0][2:-1].split(',')]
                rest = rest[1:]
            for word in [w for w in rest if w[0] in '@!']:
                d.inst_options[words[2]] = d.inst_options.get(words[2], {})
                d.inst_options[words[2]]['library' if word[0] == '@' else 'version'] = word[1:]
                rest.remove(word)
            d.insts.append((words[1], words[2], overrides, rest))
            if words[0] == 'vinst':
                d.vhdl.add(words[2])
        elif words[0] == 'defparam':
            target, value = line[len('defparam'):].split('=')
            d.defparams.append((target.strip().split('.'), int(value)))
        elif words[0] == 'inline':
            d.inlines.append((words[1], words[2]))
        elif words[0] in ('udp', 'sudp'):
            rows = [r.strip() for r in line.split(None, 2)[2].split(';') if r.strip()]
            top.udps.append((words[1], rows, words[0] == 'sudp'))
        elif words[0] == 'uinst':
            rest = words[3:]
            delays = []
            if rest and rest[0].startswith('#('):
                delays = [parse_value(v) for v in rest[0][2:-1].split(',')]
                rest = rest[1:]
            if rest and rest[0].startswith('('):
                d.udp_strengths[words[2]] = parse_strengths(rest[0])
                rest = rest[1:]
            d.insts.append((words[1], words[2], delays, rest))
            d.udp_insts.add(words[2])
        elif words[0] == 'unconnected_drive':
            d.pull = {'pull0': 0, 'pull1': 1}[words[1]]
        elif words[0] == 'celldefine':
            d.cell = True
        elif words[0] == 'watch':
            d.watch += words[1:]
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
        elif words[0] == 'tchk':
            d.tchks.append(line[len('tchk'):].strip().rstrip(';'))
        elif words[0] == 'path':
            d.paths.append(line[len('path'):].strip().rstrip(';'))
        elif words[0] == 'show':
            d.times = [int(t) for t in words[1:]]
        elif words[0] == 'run':
            if 'restarts' in words:
                k = words.index('restarts')
                d.restarts = int(words[k + 1])
                words = words[:k]
            d.run = [int(t) for t in words[1:]]
        else:
            raise SystemExit('unknown statement: ' + line)
    return top


def shown(d):
    """The top's nets and registers (all, or those of its 'shown' line) and
    the watched paths: (label, examine path, width, twin format)."""
    items = [(name, name, width, '%v' if width == 1 else '%b') for name, width, _ in d.nets
             if d.shown is None or name in d.shown]
    for path in d.watch:
        parts = path.split('.')
        m = d
        for inst in parts[:-1]:
            m = d.module([i[0] for i in m.insts + m.inlines if i[1] == inst][0])
        width = m.net(parts[-1])[1][1]
        items.append((path, '/'.join(parts), width, '%v' if width == 1 else '%b'))
    items += [(name, name, width, '%b') for name, width in d.regs if d.shown is None or name in d.shown]
    return items


def write_module_twin(d, w, top):
    if d.ports:
        w('module %s(%s);\n' % (d.name, ', '.join(('{%s}' if d.unnamed else '%s') % name
                                                  for _, name in d.ports)))
        for direction, name in d.ports:
            width = d.net(name)[1][1]
            w('  %s %s%s;\n' % (direction, '[%d:0] ' % (width - 1) if width > 1 else '', name))
    else:
        w('module %s;\n' % d.name)
    for name, value in d.params:
        w('  %s %s = %d;\n' % ('specparam' if name in d.specparams else 'parameter', name, value))
    for name, width, _ in d.nets:
        bounds = '[0:%d] ' % (width - 1) if name in d.ascending else '[%d:0] ' % (width - 1)
        delay = '#(%s) ' % ', '.join(d.net_delays[name]) if name in d.net_delays else ''
        w('  %s %s%s%s;\n' % (d.types.get(name, 'wire'), bounds if width > 1 else '', delay, name))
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
        if name in d.var_kinds:
            w('  %s %s;\n' % (d.var_kinds[name], name))
            continue
        w('  reg %s%s;\n' % ('[%d:0] ' % (width - 1) if width > 1 else '', name))
    for name, width, left, right in d.mems:
        w('  reg %s%s [%d:%d];\n' % ('[%d:0] ' % (width - 1) if width > 1 else '', name, left, right))
    if d.tchks or d.paths:
        w('  specify\n')
        for k, text in enumerate(d.paths):
            d.path_lines[k] = d.twin_line + 1
            head, delays = text.rsplit('=', 1)
            w('    %s= (%s);\n' % (head, delays.strip()))
        for k, text in enumerate(d.tchks):
            d.tchk_lines[k] = d.twin_line + 1
            w('    %s;\n' % text)
        w('  endspecify\n')
    for module, name, overrides, conns in d.insts:
        params = ' #(%s)' % ', '.join(str(v) for v in overrides) if overrides else ''
        if name in d.udp_strengths:
            # The reference takes no strengths on a UDP instance: the twin
            # drives the output through a buffer of those strengths, which
            # drives the net as the instance's own driver would.
            strengths = d.udp_strengths[name][2].replace(',', ', ')
            w('  wire %s__out;\n  buf %s (%s, %s__out);\n' % (name, strengths, conns[0], name))
            conns = ['%s__out' % name] + conns[1:]
        text = ', '.join('' if c == '-' else c for c in conns)
        # A name beginning with $ ($e) is written escaped.
        vname = '\\%s ' % name if name.startswith('$') else name
        w('  %s%s %s (%s);\n' % (module, params, vname, text))
    for module, name in d.inlines:
        w('  %s %s ();\n' % (module, name))
    for parts, value in d.defparams:
        w('  defparam %s = %d;\n' % ('.'.join(parts), value))
    for name, body in d.tasks.items():
        w('  task %s;\n' % name)
        for direction, arg, width in d.task_args.get(name, []):
            w('    %s %s%s;\n' % (direction, '[%d:0] ' % (width - 1) if width > 1 else '', arg))
        w('    begin\n')
        write_twin_body(w, body, '      ', d)
        w('    end\n  endtask\n')
    for kind, name, edge, signal, body in d.threads:
        control = ''
        if signal:
            control = ' @(%s%s)' % ('' if edge == 'any' else edge + ' ', signal)
        w('  %s%s begin%s\n' % (kind, control, ' : ' + name if name else ''))
        write_twin_body(w, body, '    ', d)
        w('  end\n')
    for text in d.twin_only:
        w('  %s\n' % text)
    if top:
        items = shown(d)
        fmt = ' '.join('%s=%s' % (label, f) for label, _, _, f in items)
        args = ', '.join(label for label, _, _, _ in items)
        w('  initial begin\n')
        last = 0
        for t in d.times:
            w('    #%d $strobe("%%0d %s", $time, %s);\n' % (t - last, fmt, args))
            last = t
        if any(m.threads for m in d.modules) and d.times:
            w('    #1 $finish;\n')
        if d.run is not None:
            w('    #%d $finish;\n' % (sum(d.run) + 1))
        w('  end\n')
    w('endmodule\n')


def write_twin(d, out):
    # The twin's line numbers are the threads' statement lines.
    def w(text):
        out.write(text)
        for m in d.modules:
            m.twin_line += text.count('\n')
    for m in d.modules:
        m.twin_line = 0
    w('// Twin of %s, written by make_vl_design.py.\n' %
      ('top.s' if len(d.modules) == 1 else ', '.join(m.name + '.s' for m in d.modules)))
    for i, m in enumerate(d.modules):
        if m.timescale:
            w('`timescale %s/%s\n' % m.timescale)
        if m.pull >= 0:
            w('`unconnected_drive pull%d\n' % m.pull)
        if m.cell:
            w('`celldefine\n')
        write_module_twin(m, w, i == 0)
        if m.cell:
            w('`endcelldefine\n')
        if m.pull >= 0:
            w('`nounconnected_drive\n')
    for name, rows, sequential in d.udps:
        n = len(udp_symbols(rows[0].split(':')[0]))
        ins = ['i%d' % k for k in range(n)]
        start = ''.join("  initial o = 1'b%s;\n" % r.split()[1] for r in rows if r.startswith('initial'))
        rows = [r for r in rows if not r.startswith('initial')]
        w('primitive %s(o, %s);\n  output o;\n%s  input %s;\n%s  table\n' %
          (name, ', '.join(ins), '  reg o;\n' if sequential else '', ', '.join(ins), start))
        for r in rows:
            w('    %s;\n' % r)
        w('  endtable\nendprimitive\n')


def twin_statement(text):
    words = text.split()
    if words[0] == 'call':
        return text.split(None, 1)[1] + ';'
    if words[0].startswith('#') and len(words) > 2 and words[1] == 'call':
        return words[0] + ' ' + text.split(None, 2)[2] + ';'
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
    shown_text = ' '.join('%s=[examine %s]' % (label, path) for label, path, _, _ in shown(d))
    # Run lengths in the module's time unit (a unit of 1).
    unit = ' ' + d.timescale[0].lstrip('1') if d.timescale else ''

    def session(first):
        lines = []
        last = 0
        for t in sorted(set(d.times) | set(t for t, _, _ in d.commands)):
            if t > last:
                lines.append('run %d%s' % (t - last, unit))
            if t in d.times:
                lines.append('puts "%d %s"' % (t, shown_text))
            lines += [c for at, c, once in d.commands if at == t and (first or not once)]
            last = t
        for t in d.run or []:
            lines.append('run %d%s' % (t, unit))
        return lines
    lines = session(True)
    again = (['restart'] + session(False)) * getattr(d, 'restarts', 1)
    out.write('\n'.join(lines + again + ['quit -f']) + '\n')


EDGES = {'posedge': 13, 'negedge': 50, 'any': 255}
# The time functions an argument may call: their result widths (0 a real).
TIME_FUNCTIONS = {'$time': 64, '$stime': 32, '$realtime': 0}
# Tasks whose calls follow their arguments' changes.
MONITORS = ('$monitor', '$monitorb', '$monitoro', '$monitorh')
# The kernel's tasks that never follow their arguments; any other call
# with objects among its arguments (a user task) gets asynchronous code.
KERNEL_TASKS = ('$display', '$displayb', '$displayo', '$displayh', '$write', '$writeb', '$writeo', '$writeh',
                '$strobe', '$strobeb', '$strobeo', '$strobeh', '$monitoron', '$monitoroff', '$timeformat',
                '$printtimescale', '$stop', '$finish', '$time', '$stime', '$realtime', '$dumpvars')


def split_call(text):
    """'$name(a, "b, c", d)' as ('$name', ['a', '"b, c"', 'd']); no
    parentheses: no arguments."""
    if '(' not in text:
        return text.strip(), []
    name, inner = text[:text.index('(')].strip(), text[text.index('(') + 1:text.rindex(')')]
    args, depth, quoted, word = [], 0, False, ''
    i = 0
    while i < len(inner):
        c = inner[i]
        if quoted:
            word += c
            if c == '\\':
                word += inner[i + 1]
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
            word += c
        elif c == ',' and depth == 0:
            args.append(word.strip())
            word = ''
        else:
            depth += {'(': 1, ')': -1}.get(c, 0)
            word += c
        i += 1
    args.append(word.strip())
    return name, args
OPS = {'+': 'vl_reg_add', '-': 'vl_reg_sub', '&': 'vl_reg_and', '|': 'vl_reg_or', '^': 'vl_reg_xor'}


class Behaviour:
    """The registers and threads of a design in the kit's text form: the
    data they take in the region, the records and texts they lay down, the
    elaboration calls and the threads' code (one routine)."""

    def __init__(self, d, data, lab):
        self.d = d
        self.data = data
        self.lab = lab
        self.records = []       # constant-area records (word aligned)
        self.texts = []         # texts, laid down last
        self.first = []         # phase-2 calls before the nets' (the registers)
        self.elab = []          # phase-2 calls after them
        self.scopes = []        # phase-2 calls opening the tasks' and blocks' scopes
        self.code = []          # the threads' routine
        self.later = []         # code of fork children and force threads
        self.label = 0
        self.temp = 200
        self.widths = {}
        self.regs = {}
        self.activations = {}
        self.scratch = self.take(4 * 64) if d.threads or d.task_args else 0
        self.rtn = None
        self.line = 0
        self.phase3 = []        # phase-3 calls: external task calls found and checked
        ticks = 1
        if d.timescale:
            # Delays count the design's resolution: the finest precision.
            ticks = 10 ** (unit_index(d.timescale[0]) - getattr(d, 'resolution', unit_index(d.timescale[1])))
        self.ticks = ticks
        self.reg_labels = {}
        for j, (name, width) in enumerate(d.regs):
            names, decl, rtype = self.new_label(), self.new_label(), self.new_label()
            self.reg_labels[j] = (names, decl, rtype)
            obj = self.take(36)
            storage = self.take(8 * ((width + 31) // 32))
            self.regs[name] = (j, width, obj, storage)
            self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (names, name))
            acc = {'integer': 281, 'time': 283, 'real': 282, 'event': 280}.get(d.var_kinds.get(name), 30)
            # A real variable and a named event have their type as full type too.
            word = acc | (acc << 16) if acc in (280, 282) else acc
            self.records.append('STATIC_LABEL %s\n.word %d 0 0\nSTATIC_DATA %s\n.word 0 0 0\n' % (decl, word, names))
            self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % rtype)
            if d.var_kinds.get(name) == 'real':
                self.first.append(call('vl_init_type', rtype, '#15', '#0', '#0'))
            else:
                self.first.append(call('vl_init_type', rtype, '#10', '#%d' % (width - 1), '#0'))
            self.first.append(call('vl_init_var', d.slot(name), '&[esi+%d]' % obj, decl, rtype,
                                   '&[esi+%d]' % storage))
        # Memories: a word type, the memory's array type over it (two
        # planes of the word's bytes a word), storage for every word.
        self.mems = {}
        for name, width, left, right in d.mems:
            count = abs(left - right) + 1
            names, decl, wtype, mtype = self.new_label(), self.new_label(), self.new_label(), self.new_label()
            obj = self.take(36)
            storage = self.take(count * 2 * ((width + 7) // 8))
            self.mems[name] = (width, obj, storage, mtype)
            self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (names, name))
            self.records.append('STATIC_LABEL %s\n.word 38 0 0\nSTATIC_DATA %s\n.word 0 0 0\n' % (decl, names))
            self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % wtype)
            self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % mtype)
            self.first.append(call('vl_init_type', wtype, '#10', '#%d' % (width - 1), '#0'))
            self.first.append(call('vl_init_array_desc', mtype, '#%d' % left, '#%d' % right, wtype))
            self.first.append(call('vl_init_var', d.slot(name), '&[esi+%d]' % obj, decl, mtype,
                                   '&[esi+%d]' % storage))

    def formals(self):
        """The tasks' arguments: registers of the task's scope, their
        declarations marked with the direction (1 input, 2 output, 3 inout)."""
        self.task_inits = {}
        j = len(self.d.regs)
        for task, args in self.d.task_args.items():
            inits = self.task_inits[task] = []
            for direction, name, width in args:
                names, decl, rtype = self.new_label(), self.new_label(), self.new_label()
                self.reg_labels[j] = (names, decl, rtype)
                obj = self.take(36)
                storage = self.take(8 * ((width + 31) // 32))
                self.regs[name] = (j, width, obj, storage)
                code = {'input': 1, 'output': 2, 'inout': 3}[direction]
                self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (names, name))
                self.records.append('STATIC_LABEL %s\n.word %d 0 0\nSTATIC_DATA %s\n.word 0 %d 0\n' %
                                    (decl, 30, names, code))
                self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % rtype)
                inits.append(call('vl_init_type', rtype, '#10', '#%d' % (width - 1), '#0'))
                inits.append(call('vl_init_var', '#0', '&[esi+%d]' % obj, decl, rtype, '&[esi+%d]' % storage))
                j += 1

    def rtype(self, j):
        return self.reg_labels[j][2]

    def take(self, n):
        at = self.data
        self.data += (n + 3) & ~3
        return at

    def new_label(self):
        # From the unit's own numbering of labels.
        self.label += 1
        return 'L%d' % self.lab('behaviour', self.label)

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
                        'L%d' % block_label(self.lab, 1200, i), '&[esi+%d]' % (24 * i)))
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
        if name in self.mems:
            out.append(call('vl_queue_var', '&[esi+%d]' % self.mems[name][1], '#%d' % edge))
            return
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
        if d in self.regs:
            # A register's value as the delay: the kernel scales it in the
            # running thread's module into the 64-bit ticks it waits.
            j, width, obj, storage = self.regs[d]
            at = self.take(8)
            p, t = self.expr(out, d, width)
            out.append(call('vl_scale_delay', '&[esi+%d]' % at, p, t))
            r = self.new_label()
            out.append(call('vl_delay_thread', 'm4[esi+%d]' % at, 'm4[esi+%d]' % (at + 4), r))
            self.wait(out, r)
            return
        t = int(d) * self.ticks
        r = self.new_label()
        out.append(call('vl_delay_thread', '#%d' % (t & 0xFFFFFFFF), '#%d' % (t >> 32), r))
        self.wait(out, r)

    def statement(self, out, text):
        words = text.split()
        if words[0].startswith('#'):
            self.delay(out, words[0][1:])
            if len(words) > 1:
                self.statement(out, text.strip()[len(words[0]):].strip())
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
        if words[0] == '->':
            out.append(call('vl_dequeue_var_events', '&[esi+%d]' % self.regs[words[1]][2], '#1'))
            return
        if words[0] == 'release' and '[' in words[1]:
            obj, _, kind, sel = self.net_select(words[1])
            out.append(call('vl_%s_release' % kind, '&[esi+%d]' % obj, sel))
            return
        if words[0] in ('release', 'deassign'):
            obj = self.regs[words[1]][2] if words[1] in self.regs else 24 * self.net(words[1])[0]
            out.append(call('vl_release', '&[esi+%d]' % obj, '#%d' % (words[0] == 'release')))
            return
        if words[0] == 'call' and '.' in words[1]:
            self.external_call(out, text.split(None, 1)[1])
            return
        if words[0] == 'call':
            self.block(out, words[1], self.d.tasks[words[1]])
            return
        if words[0].startswith('$'):
            self.system_call(out, text, 0)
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
        if '[' in target and target[:target.index('[')] in self.mems:
            # A memory word's store: the index and the value as constants.
            width, obj, storage, mtype = self.mems[target[:target.index('[')]]
            index = self.const("32'b" + bin(int(target[target.index('[') + 1:-1]))[2:], 32)
            p, t = self.expr(out, ' '.join(words[2:]), width)
            out.append(call('vl_reg_memasgn', '&[esi+%d]' % storage, mtype, p, t, index,
                            'm4[esi+%d]' % (obj + 20), result=self.new_temp() + '/l'))
            return
        j, width, obj, storage = self.regs[target]
        if words[1] == '=' and words[2].startswith('$'):
            # A system function's result assigned.
            call_text = ' '.join(words[2:])
            if split_call(call_text)[0] == '$getpattern':
                # Its result has the width of its argument's word and
                # is checked against the register it is assigned to.
                real = self.d.var_kinds.get(target) == 'real'
                p = self.system_call(out, call_text, 1, 'L999' if real else self.rtype(j))
                word = split_call(call_text)[1][0]
                t = self.type_of_width(self.mems[word[:word.index('[')]][0] if '[' in word else width)
            else:
                p = self.system_call(out, call_text, 1)
                t = self.type_of_width(32)
            out.append(call('vl_reg_asgn', '&[esi+%d]' % storage, self.rtype(j), p, t,
                            'm4[esi+%d]' % (obj + 20), result=self.new_temp() + '/l'))
            return
        if words[1] == '=' and self.d.var_kinds.get(target) == 'real':
            # A real literal, as its double.
            label = self.new_label()
            lo, hi = struct.unpack('<II', struct.pack('<d', float(words[2])))
            self.records.append('STATIC_LABEL %s\nSTATIC_DOUBLE #%d, #%d\n' % (label, lo, hi))
            out.append(call('vl_reg_asgn', '&[esi+%d]' % storage, self.rtype(j), label, self.rtype(j),
                            'm4[esi+%d]' % (obj + 20), result=self.new_temp() + '/l'))
            return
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

    def external_call(self, out, text):
        """A call of a task of another module instance: at the end of
        elaboration its node is found and the call checked, and each of
        its arguments found; the statement hands the inputs over, runs the
        task in a child thread and takes the outputs back."""
        path, actuals = split_call(text)
        parts = path.split('.')
        m = self.d
        for inst in parts[:-1]:
            m = self.d.module([i[0] for i in m.insts if i[1] == inst][0])
        formals = m.task_args.get(parts[-1], [])
        line = self.line
        callee = self.take(4)
        t = self.new_temp()
        names = [self.text(p) for p in parts]
        self.phase3.append(call('vl_obj_lookup', '#0', '#0', '#%d' % line, '#256', *names, '#0', result=t))
        self.phase3.append('        STORE4 m4[esi+%d], %s' % (callee, t))
        flags = ['#%d' % (1 if a in self.regs else 0) for a in reversed(actuals)]
        self.phase3.append(call('vl_check_ext_call', '%s/l' % t, '#%d' % line, '#%d' % len(actuals), *flags))
        slots = []
        for direction, name, width in formals[:len(actuals)]:
            at = self.take(4)
            t = self.new_temp()
            self.phase3.append(call('vl_obj_lookup', '#0', '#0', '#%d' % line, '#1', *names, self.text(name), '#0',
                                    result=t))
            self.phase3.append('        STORE4 m4[esi+%d], %s/l' % (at, t))
            slots.append(at)
        for (direction, name, width), actual, at in zip(formals, actuals, slots):
            if direction != 'output':
                p, ty = self.operand(out, actual, width, 0)
                out.append(call('vl_obj_asgn', 'm4[esi+%d]' % at, p, ty, result=self.new_temp() + '/l'))
        tag, back = self.new_label(), self.new_label()
        out.append(call('vl_call_external', 'm4[esi+%d]' % callee, tag))
        self.wait(out, back)
        for (direction, name, width), actual, at in zip(formals, actuals, slots):
            if direction != 'input' and actual in self.regs:
                j, rw, obj, storage = self.regs[actual]
                dst = '&[esi+%d]' % (self.scratch + 64 * 2)
                out.append(call('vl_obj_ref', dst, self.rtype(j), 'm4[esi+%d]' % at))
                out.append(call('vl_reg_asgn', '&[esi+%d]' % storage, self.rtype(j), dst, self.rtype(j),
                                'm4[esi+%d]' % (obj + 20), result=self.new_temp() + '/l'))
        # The task's thread returns here and ends, which wakes the caller.
        self.later.append('%s:\n        C_CALL_PROC @vl_end_thread\n        WAIT' % tag)

    def text(self, body):
        label = self.new_label()
        self.texts.append('STATIC_LABEL %s\n.asciz "%s"\n' % (label, body))
        return label

    def instance(self, name, count, asynch, as_function):
        # The call's instance: made in phase 2, its pointer in a word of the
        # region's data.
        slot = self.take(4)
        t = self.new_temp()
        self.elab.append(call('vl_systf_create_instance', self.text(name), '#%d' % count, asynch,
                              '#%d' % as_function, '#0', '#%d' % self.line, result=t))
        self.elab.append('        STORE4 m4[esi+%d], %s/l' % (slot, t))
        return 'm4[esi+%d]' % slot

    def system_call(self, out, text, as_function, target=None):
        """A system task call statement, or a function call whose result
        storage is returned; target: the type label of the register the
        result is assigned to, for a function that checks it."""
        name, args = split_call(text)
        asynch = '#0'
        watched = [a for a in args if a in self.regs or self.net(a)]
        if name in MONITORS or (name not in KERNEL_TASKS and watched):
            asynch = self.new_label()
        inst = self.instance(name, len(args), asynch, as_function)
        for n, a in enumerate(args, 1):
            if a == '':
                params = ('#0', '#0', '#0', '#0', '#0')
            elif a.startswith('"'):
                params = ('#0', '#1', self.text(a[1:-1]), '#0', '#0')
            elif a in TIME_FUNCTIONS:
                width = TIME_FUNCTIONS[a]
                fn = self.instance(a, 0, '#0', 1)
                self.elab.append(call('vl_systf_sizetf', fn, '#0', result=self.new_temp() + '/l'))
                # The argument's code reads the function's result into it.
                code = self.new_label()
                r = self.new_temp()
                self.later.append('%s:\n        SIM_ENTRY' % code)
                self.later.append(call('vl_systf_calltf', fn, result=r))
                self.later.append(call('vl_systf_update_param', inst, '#%d' % n, '%s/l' % r, '#0', '#0'))
                self.later.append('        WAIT')
                rtype = 'L999' if width == 0 else self.type_of_width(width)
                params = (rtype, '#15' if width == 0 else '#10', '#0', code, '#0')
            elif a.lstrip('-').isdigit():
                # A constant: no object, its value given at once.
                value = self.new_label()
                self.records.append('STATIC_LABEL %s\n.word %d 0\n' % (value, int(a) & 0xFFFFFFFF))
                params = (self.type_of_width(32), '#10', '#0', '#0', '#0')
                self.elab.append(call('vl_systf_create_param', inst, '#%d' % n, *params))
                self.elab.append(call('vl_systf_update_param', inst, '#%d' % n, value, '#0', '#0'))
                continue
            elif '[' in a and a[:a.index('[')] in self.mems:
                # A word of a memory at a constant address: a memory select
                # on the memory, its index given once as the select (as a
                # bit of a net is).
                width, obj, storage, mtype = self.mems[a[:a.index('[')]]
                index = self.new_label()
                self.records.append('STATIC_LABEL %s\n.word %d 0\n' % (index, int(a[a.index('[') + 1:-1])))
                params = (self.type_of_width(width), '#12', '&[esi+%d]' % obj, '#0', '#1')
                self.elab.append(call('vl_systf_create_param', inst, '#%d' % n, *params))
                self.elab.append(call('vl_systf_update_param', inst, '#%d' % n, '#0', index, self.type_of_width(32)))
                continue
            elif a in self.regs:
                j, _, obj, _ = self.regs[a]
                params = (self.rtype(j), '#11', '&[esi+%d]' % obj, '#0', '#1')
            elif a in self.mems:
                # A whole memory: its array type and object.
                _, obj, _, mtype = self.mems[a]
                params = (mtype, '#10', '&[esi+%d]' % obj, '#0', '#1')
            elif a.endswith(']') and ':' in a and self.net(a.split('[')[0]):
                # A part of a net (NAME[H:L]): read-only, of its own type,
                # the range in the net's indices as its select.
                name, bounds = a[:-1].split('[')
                high, low = (int(x) for x in bounds.split(':'))
                i, _ = self.net(name)
                part = self.new_label()
                self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % part)
                self.elab.append(call('vl_init_type', part, '#10', '#%d' % high, '#%d' % low))
                params = (part, '#10', '&[esi+%d]' % (24 * i), '#0', '#1')
                self.elab.append(call('vl_systf_create_param', inst, '#%d' % n, *params))
                self.elab.append(call('vl_systf_update_param', inst, '#%d' % n, '#0', '#0', part))
                continue
            elif a.endswith(']') and '[' in a and self.net(a.split('[')[0]):
                # A bit of a net (NAME[K]): a bit select with its index.
                name, index = a[:-1].split('[')
                i, _ = self.net(name)
                select = self.new_label()
                self.records.append('STATIC_LABEL %s\n.word %d 0\n' % (select, int(index) & 0xFFFFFFFF))
                params = (self.type_of_width(1), '#12', '&[esi+%d]' % (24 * i), '#0', '#1')
                self.elab.append(call('vl_systf_create_param', inst, '#%d' % n, *params))
                self.elab.append(call('vl_systf_update_param', inst, '#%d' % n, '#0', select, self.type_of_width(32)))
                continue
            elif a in [n for _, n, _, _ in self.d.insts]:
                # A module instance: its scope, by the word phase 0 keeps.
                k = [n for _, n, _, _ in self.d.insts].index(a)
                params = ('#0', '#10', 'm4[esi+%d]' % (self.insts_at + 4 * k), '#0', '#0')
            else:
                i, _ = self.net(a)
                params = ('L%d' % block_label(self.lab, 1200, i), '#10', '&[esi+%d]' % (24 * i), '#0', '#1')
            self.elab.append(call('vl_systf_create_param', inst, '#%d' % n, *params))
        if asynch != '#0':
            # The asynchronous thread: on a change of any watched argument
            # the task hears of its values.
            loop = self.new_label()
            self.later.append('%s:\n        SIM_ENTRY\n%s:' % (asynch, loop))
            # A whole memory among the arguments is watched too: a store
            # into any of its words wakes the thread.
            for a in watched + [a for a in args if a in self.mems]:
                self.sensitize(self.later, a, EDGES['any'])
            self.wait(self.later)
            self.later.append(call('vl_clear_triggers'))
            self.later.append(call('vl_systf_pvc', inst))
            self.later.append('        JUMP %s' % loop)
        if as_function:
            r = self.new_temp()
            self.elab.append(call('vl_systf_sizetf', inst, target or '#0', result=self.new_temp() + '/l'))
            out.append(call('vl_systf_calltf', inst, result=r))
            return '%s/l' % r
        out.append(call('vl_systf_calltf', inst, result=self.new_temp() + '/l'))
        return None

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
                # A task with arguments has an entry of its own, which a
                # call from another module runs in a thread of its own.
                entry = '#0'
                if name in self.d.task_args:
                    entry = self.new_label()
                    code = ['%s:\n        SIM_ENTRY' % entry]
                    self.body(code, self.d.tasks[name])
                    code.append('        VL_RETURN')
                    self.later += code
                self.scopes.append(call('vl_task_open', '#0', '#0', '&[esi+%d]' % scope, decl, entry))
                self.scopes += self.task_inits.get(name, [])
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

    def net_select(self, target):
        """A bit NAME[I] or part NAME[H:L] of a net: the net's object word,
        the select's width and the routine suffix with its first argument
        (the index as a 32-bit constant, or the part's type)."""
        name, sel = target[:-1].split('[')
        i, width = self.net(name)
        if ':' in sel:
            h, l = (int(x) for x in sel.split(':'))
            label = self.new_label()
            self.records.append('STATIC_LABEL %s\nSTATIC_DATA fill:48\n' % label)
            self.elab.append(call('vl_init_type', label, '#10', '#%d' % h, '#%d' % l))
            return 24 * i, abs(h - l) + 1, 'slice', label
        return 24 * i, 1, 'index', self.const("32'b" + format(int(sel), '032b'), 32)

    def force(self, out, target, text, force):
        if '[' in target:
            obj, width, kind, sel = self.net_select(target)
            rec = self.take(20)
            first, loop, again = self.new_label(), self.new_label(), self.new_label()
            out.append(call('vl_start_%s_force' % kind, '&[esi+%d]' % obj, sel, '&[esi+%d]' % rec))
            out.append(call('vl_run_force', '#0', '&[esi+%d]' % rec, first, again))
            code = ['%s:\n        SIM_ENTRY\n%s:' % (first, loop)]
            p, t = self.expr(code, text, width)
            code.append(call('vl_%s_force' % kind, '&[esi+%d]' % obj, sel, p, t, '&[esi+%d]' % rec))
            for name in self.names_in(text):
                self.sensitize(code, name, 255)
            self.wait(code, again)
            code.append(call('vl_clear_triggers'))
            code.append('        JUMP %s' % loop)
            self.later += code
            return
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
                self.line = line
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
        self.formals()
        for name in self.d.task_args:
            self.activation(name)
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


def block_label(lab, base, index):
    """The label of a net's, constant's or delay's record: in its block of a
    hundred (base + index), past the hundredth from the unit's numbering."""
    return base + index if index < 100 else lab(base, index)


def write_unit(d, out):
    w = out.write
    labels = {}

    def lab(kind, index):
        """Labels of parameters, instances and their texts, numbered from
        200 in order of first use (the translator bounds label numbers by
        the file's size)."""
        if (kind, index) not in labels:
            n = 200 + len(labels)
            # 998 and 999 are the 32-bit and real types, 1000 to 1999 the
            # nets', constants' and delays' records.
            labels[(kind, index)] = n if n < 998 else n + 1002
        return labels[(kind, index)]
    def nlab(base, index):
        return block_label(lab, base, index)
    w('; Module %s, written by make_vl_design.py (top.v is its twin): its net\n' % d.name)
    w('; objects in the region\'s data, six words each, in declaration order.\n')
    if d.params or d.insts:
        w('; Then its parameter objects, eight words each, and a word per instance.\n')
    w('.unit v %s\n.attr V 2001\n.attr F top.v\n\n' % d.name)
    nets_end = 24 * len(d.nets)
    insts_at = nets_end + 32 * len(d.params)
    inline_at = insts_at + 4 * len(d.insts)
    data = inline_at + sum(28 + 24 * len(d.module(m).nets) for m, _ in d.inlines)
    beh = Behaviour(d, data, lab)
    beh.insts_at = insts_at
    beh.threads()
    data = beh.data
    # A word per instance whose overrides follow the module's parameters:
    # its value list, which the defparam rounds bring up to date.
    follow = {}
    for k, (module, name, overrides, conns) in enumerate(d.insts):
        if any(isinstance(v, ParamRef) for v in overrides) and name not in d.vhdl:
            follow[k] = data
            data += 4
    # The word-sized records first, the texts at the end, so that every word
    # stays aligned to 4 bytes.
    texts = []
    for i, (name, width, whole) in enumerate(d.nets):
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (nlab(1000, i), name))
    for i, (name, width, whole) in enumerate(d.nets):
        word = 25 | (NET_TYPES[d.types.get(name, 'wire')] << 16)
        w('STATIC_LABEL L%d\n.word %d %d\nSTATIC_DATA L%d\n.word %d\n' %
          (nlab(1100, i), word, i + 1, nlab(1000, i), (65536 if whole else 0) | (0x4000000 if name in d.net_delays else 0) |
           (0x8000000 if name in d.tied else 0)))
        w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % nlab(1200, i))   # the net's type
        w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % nlab(1300, i))   # a register of its width
    w('STATIC_LABEL L998\nSTATIC_DATA fill:48\n')                # 32-bit register
    w('STATIC_LABEL L999\nSTATIC_DATA fill:48\n')                # real
    values = []     # (label, integer) constant words of parameter values
    for j, (name, value) in enumerate(d.params):
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (lab(2000, j), name))
        kind = 222 if name in d.specparams else 220
        w('STATIC_LABEL L%d\n.word %d %d\nSTATIC_DATA L%d\n' % (lab(1900, j), kind | (200 << 16), j + 1, lab(2000, j)))
        values.append((lab(2100, j), value))
    for k, (module, name, overrides, conns) in enumerate(d.insts):
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (lab(2300, k), name))
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (lab(2400, k), module))
        w('STATIC_LABEL L%d\n.word %d 0 %d\nSTATIC_DATA L%d\n.word 0 0 0\n' %
          (lab(2200, k), (210 | (140 << 16)) if name in d.udp_insts else (20 | (226 << 16)),
           len(d.nets) + k + 1, lab(2300, k)))
        for o, v in enumerate(overrides):
            values.append((lab(2800, (k, o)), v))
    value_types = {}   # label: its type's label
    named_texts = {}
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
        label = nlab(1600, len(delays))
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
                params += [pick + '/l', 'L999']
            else:
                params += [delay_value(v), 'L999']
        call('vl_create_driver_delay', *params, result='t%d' % temp)
        return 't%d/l' % temp

    temp = 1
    phase0 = []
    # A module without a timescale says so (-1), for the warnings of a
    # design that mixes the two.
    units = (unit_index(d.timescale[0]), unit_index(d.timescale[1])) if d.timescale else (-1, -1)
    phase0.append('        C_PARAM #%d\n        C_PARAM #%d\n        C_PARAM #0\n        C_PARAM #0\n'
                  '        C_PARAM #0\n        C_CALL_PROC @vl_set_timescale' % units)
    if d.cell:
        phase0.append('        C_PARAM #1\n        C_CALL_PROC @vl_set_celldefine')
    def text_label(word):
        if word not in named_texts:
            named_texts[word] = lab(2500, len(named_texts))
            texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (named_texts[word], word))
        return 'L%d' % named_texts[word]

    # Phase 0: the parameters, then the instances with their values.
    code0 = []
    c0 = code0.append
    if d.ordered:
        c0('        C_PARAM #%d\n        C_CALL_PROC @vl_create_ord_tbl' %
           (len(d.nets) + len(d.regs) + len(d.params) + len(d.insts)))
    if d.params or d.insts:
        c0('        C_PARAM L998\n        C_PARAM #10\n        C_PARAM #31\n        C_PARAM #0\n'
           '        C_CALL_PROC @vl_init_type')
    for j, (name, value) in enumerate(d.params):
        c0('        C_PARAM %s\n        C_PARAM &[esi+%d]\n        C_PARAM L%d\n        C_PARAM L998\n'
           '        C_PARAM L%d\n        C_PARAM #1\n        C_PARAM #0\n        C_PARAM #0\n'
           '        C_CALL_PROC @vl_init_param' % (d.slot(name), nets_end + 32 * j, lab(1900, j), lab(2100, j)))
    def value_type(label, v):
        words, kind = value_words(v)
        if kind == 'real':
            return 'L999'
        if kind == 32:
            return 'L998'
        t = lab(2900, len(value_types))
        value_types[label] = (t, kind)
        return 'L%d' % t

    def param_value(v):
        # A parameter's value storage in its object.
        return 'm4[esi+%d]' % (nets_end + 32 * d.param(v) + 8)

    def param_list(k, overrides, out):
        for o, v in enumerate(overrides):
            if isinstance(v, ParamRef):
                out('        C_PARAM %s\n        C_PARAM L998\n        C_PARAM #1' % param_value(v))
                continue
            label = lab(2800, (k, o))
            out('        C_PARAM L%d\n        C_PARAM %s\n        C_PARAM #1' % (label, value_type(label, v)))
        out('        C_PARAM #0\n        C_CALL @vl_create_inherited_params, t%d' % (50 + k))
        if k in follow:
            out('        STORE4 m4[esi+%d], t%d' % (follow[k], 50 + k))
        return 't%d/l' % (50 + k)

    if any(isinstance(v, float) for _, _, o, _ in d.insts for v in o):
        c0('        C_PARAM L999\n        C_PARAM #15\n        C_PARAM #0\n        C_PARAM #0\n'
           '        C_CALL_PROC @vl_init_type')
    for k, (module, name, overrides, conns) in enumerate(d.insts):
        plist = '#0'
        if overrides and name not in d.vhdl and name not in d.udp_insts:
            plist = param_list(k, overrides, c0)
        opts = d.inst_options.get(name, {})
        library = text_label(opts['library']) if 'library' in opts else '#0'
        version = text_label(opts['version']) if 'version' in opts else '#0'
        c0('        C_PARAM %s\n        C_PARAM L%d\n        C_PARAM L%d\n        C_PARAM %s\n'
           '        C_PARAM #0\n        C_PARAM #0\n        C_PARAM %s\n        C_PARAM %s\n'
           '        C_CALL @vl_instantiate, t%d\n        STORE4 m4[esi+%d], t%d/l' %
           (d.slot(name), lab(2200, k), lab(2400, k), plist, library, version, 80 + k, insts_at + 4 * k, 80 + k))
    # Phase 1: the defparams, at level 2.
    code1 = []
    for n, (parts, value) in enumerate(d.defparams):
        label = lab(2700, n)
        values.append((label, value))
        if len(parts) == 1 and d.param(parts[0]) is not None:
            # A parameter of the module itself: its object, as a compiler
            # resolves a local name, with no lookup.
            code1.append('        C_PARAM &[esi+%d]\n        C_PARAM L998\n        C_PARAM L%d\n        C_PARAM #1\n'
                         '        C_PARAM #2\n        C_CALL_PROC @vl_param_assign' %
                         (nets_end + 32 * d.param(parts[0]), label))
            continue
        code1.append('        C_PARAM #0\n        C_PARAM #0\n        C_PARAM #%d\n        C_PARAM #32' %
                     (100 + n))
        for part in parts:
            code1.append('        C_PARAM %s' % text_label(part))
        code1.append('        C_PARAM #0\n        C_CALL @vl_obj_lookup, t%d\n'
                     '        LOADINDX_4 t%d, t%d/l, #20\n'
                     '        C_PARAM t%d/l\n        C_PARAM L998\n        C_PARAM L%d\n        C_PARAM #1\n'
                     '        C_PARAM #2\n        C_CALL_PROC @vl_param_assign' %
                     (10 + 2 * n, 11 + 2 * n, 10 + 2 * n, 11 + 2 * n, label))
    # An override that names a parameter follows its value in every round.
    for k, at in follow.items():
        for o, v in enumerate(d.insts[k][2]):
            if isinstance(v, ParamRef):
                code1.append('        C_PARAM #%d\n        C_PARAM m4[esi+%d]\n        C_PARAM %s\n'
                             '        C_PARAM m4[esi+%d]\n        C_CALL_PROC @vl_propagate_param' %
                             (o, at, param_value(v), nets_end + 32 * d.param(v) + 12))
    # Phase 3: the module's own ports, then its instances' connections.
    code3 = []
    if d.ports:
        code3.append('        C_PARAM #%d\n        C_PARAM #%d\n        C_CALL_PROC @vl_connect_module' %
                     (d.pull, 0 if d.unnamed else 1))
    for k, (module, name, overrides, conns) in enumerate(d.insts):
        for conn in conns:
            port = None
            if conn.startswith('.'):
                port, conn = conn[1:].split('(')
                conn = conn.rstrip(')') or '-'
            bit = None
            if conn.endswith(']'):
                # A bit of a vector net: the connection's one piece is its slot.
                conn, bit = conn[:-1].split('[')
            obj = '#0' if conn == '-' or bit else '&[esi+%d]' % (24 * d.net(conn)[0])
            code3.append('        C_PARAM %s\n        C_PARAM %s\n        C_PARAM #0\n        C_PARAM #1\n'
                         '        C_CALL_PROC @vl_create_conn' % (text_label(port) if port else '#0', obj))
            if bit:
                code3.append('        C_PARAM &[esi+%d]\n        C_PARAM %s\n        C_PARAM #0\n        C_PARAM #0\n'
                             '        C_CALL @vl_net_lval_bitsel, t199\n        C_PARAM t199/l\n        C_PARAM #0\n'
                             '        C_CALL_PROC @vl_set_hiconn' %
                             (24 * d.net(conn)[0], beh.const("32'b" + format(int(bit), '032b'), 32)))
        # An entity's generics take the values when it is connected, a
        # UDP's elaboration code takes its delays.
        plist = (param_list(k, overrides, code3.append)
                 if overrides and (name in d.vhdl or name in d.udp_insts) else '#0')
        # A UDP's elaboration code also takes its drive strengths (two
        # zeros: none written, strong).
        s0, s1 = d.udp_strengths[name][:2] if name in d.udp_strengths else (0, 0)
        code3.append('        C_PARAM #0\n        C_PARAM m4[esi+%d]\n        C_PARAM L%d\n        C_PARAM #%d\n'
                     '        C_PARAM #%d\n        C_PARAM %s\n        C_PARAM #0\n        C_PARAM #0\n'
                     '        C_PARAM #0\n        C_CALL_PROC @vl_connect' % (insts_at + 4 * k, lab(2400, k), s0, s1,
                                                                            plist))
    code += beh.first
    for i, (name, width, whole) in enumerate(d.nets):
        left, right = ('#0', '#%d' % (width - 1)) if name in d.ascending else ('#%d' % (width - 1), '#0')
        call('vl_init_type', 'L%d' % nlab(1200, i), '#16' if whole else '#11', left, right)
        call('vl_init_type', 'L%d' % nlab(1300, i), '#10', left, right)
    call('vl_init_type', 'L998', '#10', '#31', '#0')
    call('vl_init_type', 'L999', '#15', '#0', '#0')
    for i, (name, width, whole) in enumerate(d.nets):
        dl = '#0'
        if name in d.net_delays:
            dl = delay_record(d.net_delays[name], temp)
            temp += 1
        call('vl_init_net', d.slot(name), '&[esi+%d]' % (24 * i), 'L%d' % nlab(1100, i),
             '#0' if width == 1 and not whole else 'L%d' % nlab(1200, i), dl, '#1')
    if d.ports:
        call('vl_create_ports', '#%d' % len(d.ports))
        for k, (direction, name) in enumerate(d.ports):
            i, (_, width, _) = d.net(name)
            call('vl_init_port', '#%d' % k, 'L%d' % lab(1800, k), '&[esi+%d]' % (24 * i),
                 '#0' if width == 1 else 'L%d' % nlab(1200, i))
    gate_no = 0
    for item in d.items:
        if item[0] == 'assign':
            _, target, source, delay, strengths = item
            ti, (tname, twidth, twhole) = d.net(target)
            s0, s1 = (strengths[0], strengths[1]) if strengths else (6, 6)
            dl = delay_record(delay, temp) if delay else '#0'
            temp += 1
            tgt = '&[esi+%d]' % (24 * ti + 16) if twhole else 'm4[esi+%d]' % (24 * ti + 16)
            ttype = '#0' if twidth == 1 and not twhole else 'L%d' % nlab(1200, ti)
            if d.param(source) is not None:
                j = d.param(source)
                res = 't%d' % temp
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '#0', '#0', '#%d' % s0, '#%d' % s1,
                     dl, '#2', result=res)
                c('        LOADINDX_4 t%d, %s/l, #20' % (temp + 1, res))
                c('        LOADINDX_4 t%d, t%d/l, #12' % (temp + 2, temp + 1))
                call('vl_reg_asgn_fast', 't%d/l' % (temp + 2), 'L%d' % nlab(1300, ti),
                     'm4[esi+%d]' % (nets_end + 32 * j + 8), 'm4[esi+%d]' % (nets_end + 32 * j + 12))
                temp += 3
            elif "'" in source:
                width, aval, bval = parse_const(source)
                label = nlab(1500, len(consts))
                consts.append((label, aval, bval, width))
                res = 't%d' % temp
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '#0', '#0', '#%d' % s0, '#%d' % s1,
                     dl, '#2', result=res)
                c('        LOADINDX_4 t%d, %s/l, #20' % (temp + 1, res))
                c('        LOADINDX_4 t%d, t%d/l, #12' % (temp + 2, temp + 1))
                call('vl_reg_asgn_fast', 't%d/l' % (temp + 2), 'L%d' % nlab(1300, ti), 'L%d' % label,
                     'L%d' % nlab(1300, ti))
                temp += 3
            elif source in beh.regs:
                # A register as the source: its chain wakes the assignment.
                j, _, obj, _ = beh.regs[source]
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '&[esi+%d]' % obj, beh.reg_labels[j][0],
                     '#%d' % s0, '#%d' % s1, dl, '#2')
            elif '.' in source:
                # A hierarchical source: found once every instance is
                # connected, in phase 3.
                parts = source.split('.')
                n = len(code3)
                code3.append('        C_PARAM #0\n        C_PARAM #0\n        C_PARAM #%d\n        C_PARAM #2\n%s'
                             '        C_PARAM #0\n        C_CALL @vl_obj_lookup, t%d\n'
                             '        LOADINDX_4 t%d, t%d/l, #20\n'
                             '        C_PARAM #%d\n        C_PARAM %s\n        C_PARAM %s\n        C_PARAM t%d/l\n'
                             '        C_PARAM L%d\n        C_PARAM #%d\n        C_PARAM #%d\n        C_PARAM %s\n'
                             '        C_PARAM #2\n        C_CALL_PROC @vl_create_contasgn_fast' %
                             (200 + n, ''.join('        C_PARAM %s\n' % text_label(x) for x in parts),
                              300 + 2 * n, 301 + 2 * n, 300 + 2 * n, twhole, tgt, ttype, 301 + 2 * n,
                              nlab(1000, ti), s0, s1, dl))
            else:
                si, _ = d.net(source)
                call('vl_create_contasgn_fast', '#%d' % twhole, tgt, ttype, '&[esi+%d]' % (24 * si), 'L%d' % nlab(1000, ti),
                     '#%d' % s0, '#%d' % s1, dl, '#2')
        else:
            _, kind, terms, delay, strengths = item
            s0, s1 = (strengths[0], strengths[1]) if strengths else (
                (5, 5) if kind in ('pullup', 'pulldown') else (6, 6))
            # buf and not drive every terminal but the last.
            outputs = 2 if kind in SWITCHES else len(terms) - 1 if kind in ('buf', 'not') else 1
            inputs = len(terms) - outputs
            label = lab(1700, gate_no)
            defs.append((label, GATE_TYPES[kind], kind, inputs, len(terms), gate_no))
            gate_no += 1
            dl = delay_record(delay, temp) if delay else '#0'
            temp += 1
            slots = []
            for t in terms:
                if t in beh.regs:
                    # A register as an input: the implicit wire the kernel
                    # makes for it, driven from the register.
                    res = 't%d' % temp
                    temp += 1
                    call('vl_net_sel', '&[esi+%d]' % beh.regs[t][2], '#0', '#0', result=res)
                    slots.append(res + '/l')
                elif '[' in t and t.split('[')[0] in beh.mems:
                    # A memory word as an input: its implicit wire, kept
                    # equal to the word by the kernel's copying process.
                    name, index = t[:-1].split('[')
                    res = 't%d' % temp
                    temp += 1
                    call('vl_net_lval_bitsel', '&[esi+%d]' % beh.mems[name][1],
                         beh.const("32'b" + format(int(index), '032b'), 32), '#0', '#0', result=res)
                    slots.append(res + '/l')
                else:
                    slots.append('m4[esi+%d]' % (24 * d.net(t)[0] + 16))
            call('vl_create_primitive', '#0', 'L%d' % label, dl, '#%d' % s0, '#%d' % s1,
                 '#%d' % (kind in SWITCHES), *slots)
    for k, text in enumerate(d.paths):
        cond, ifnone, edge, full, ins, outs, pvalues = parse_path(text)
        label = lab(3900, k)
        # Word 7: the condition's text as the source writes it, or 0.
        head = (label, 206 | (230 << 16), d.path_lines.get(k, 0),
                14 if cond and cond[0] != '!' else 13 if cond else 0, edge)
        if cond:
            w('STATIC_LABEL L%d\n.word %d 0 %d 0 0 %d %d\nSTATIC_DATA %s\n.word %d\n' %
              (head + (text_label(cond), ifnone)))
        else:
            w('STATIC_LABEL L%d\n.word %d 0 %d 0 0 %d %d 0 %d\n' % (head + (ifnone,)))
        params = ['#%d' % len(pvalues)]
        for v in pvalues:
            params += [delay_value(v), 'L999']
        dl = 't%d' % (600 + k)
        call('vl_create_spath_delay', *params, result=dl)

        def side_type(names, n):
            total = sum(d.net(x)[1][1] for x in names)
            if total == 1:
                return '#0'
            if len(names) == 1:
                return 'L%d' % nlab(1200, d.net(names[0])[0])
            t = lab(4000, 2 * k + n)
            w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % t)
            call('vl_init_type', 'L%d' % t, '#11', '#%d' % (total - 1), '#0')
            return 'L%d' % t

        def pairs(names):
            out = []
            for x in names:
                i, (_, wd, _) = d.net(x)
                out += ['#0' if wd == 1 else 'L%d' % nlab(1200, i), 'm4[esi+%d]' % (24 * i + 16)]
            return out
        cbits = 'm4[esi+%d]' % (24 * d.net(cond.lstrip('!'))[0] + 16) if cond else '#0'
        call('vl_create_spath', 'L%d' % label, '#%d' % full, cbits, dl + '/l', '#0', '#0', side_type(ins, 0),
             side_type(outs, 1), *pairs(outs), *pairs(ins))
    for k, text in enumerate(d.tchks):
        kind, args = parse_tchk(text)
        label = lab(3800, k)
        # A hierarchy descriptor without a name: kind 208, the check's kind
        # as full type, file index, line, no name, no unit, no children.
        w('STATIC_LABEL L%d\n.word %d 0 %d 0 0 0 0\n' % (label, 208 | (TCHK_KINDS[kind] << 16), d.tchk_lines.get(k, 0)))

        def event(a):
            edge, name, cname, mask = parse_event(a)
            i, (_, width, _) = d.net(name)
            ci = '#0' if cname is None else 'm4[esi+%d]' % (24 * d.net(cname)[0] + 16)
            return ['m4[esi+%d]' % (24 * i + 16), '#0' if width == 1 else 'L%d' % nlab(1200, i), '#%d' % edge,
                    ci, '#%d' % mask]

        def limit(a):
            return [delay_value(a), 'L999']

        def notifier(n):
            a = args[n].strip() if len(args) > n else ''
            return '&[esi+%d]' % beh.regs[a][2] if a else '#0'
        desc = 'L%d' % label
        if kind in ('setup', 'hold', 'recovery', 'skew'):
            routine = 'vl_create_hold' if kind in ('hold', 'recovery') else 'vl_create_' + kind
            call(routine, desc, *limit(args[2]), notifier(3), *event(args[0]), *event(args[1]))
        elif kind == 'removal':
            # The clock (the data event) opens the window.
            call('vl_create_setup', desc, *limit(args[2]), notifier(3), *event(args[1]), *event(args[0]))
        elif kind == 'width':
            threshold = [delay_value(args[2]), 'L999'] if len(args) > 2 and args[2].strip() else ['#0', '#0']
            call('vl_create_width', desc, *limit(args[1]), notifier(3), *event(args[0]), *threshold)
        elif kind == 'period':
            call('vl_create_period', desc, *limit(args[1]), notifier(2), *event(args[0]))
        elif kind == 'nochange':
            call('vl_create_nochange', desc, *limit(args[2]), notifier(4), *event(args[0]), *event(args[1]),
                 *limit(args[3]))
        else:
            # $setuphold: setup, hold; $recrem: its removal half is the
            # setup half (data before reference).
            l1, l2 = (args[2], args[3]) if kind == 'setuphold' else (args[3], args[2])
            def delayed(n):
                a = args[n].strip() if len(args) > n else ''
                if not a:
                    return ['#0', '#0']
                i, (_, wd, _) = d.net(a)
                return ['m4[esi+%d]' % (24 * i + 16), '#0' if wd == 1 else 'L%d' % nlab(1200, i)]
            call('vl_create_setuphold', desc, *limit(l1), notifier(4), *event(args[0]), *event(args[1]),
                 *limit(l2), *delayed(7), *delayed(8))
    for label, aval, bval, width in consts:
        w('STATIC_LABEL L%d\n' % label)
        words = []
        for k in range((width + 31) // 32):
            words += [(aval >> (32 * k)) & 0xFFFFFFFF, (bval >> (32 * k)) & 0xFFFFFFFF]
        w('.word %s\n' % ' '.join(str(x) for x in words))
    # Inlined instances: the child's nets and constant assignments in this
    # unit's code and data, inside vl_inline_open and vl_inline_close.
    at = inline_at
    for k, (module, name) in enumerate(d.inlines):
        m = d.module(module)
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (lab(3000, k), name))
        texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (lab(3100, k), module))
        w('STATIC_LABEL L%d\n.word %d 0 %d\nSTATIC_DATA L%d\n.word 0 0 1\n' %
          (lab(3200, k), 20 | (226 << 16), 900 + k, lab(3000, k)))
        c('        C_PARAM #0\n        C_PARAM #0\n        C_PARAM &[esi+%d]\n        C_PARAM L%d\n'
          '        C_PARAM L%d\n        C_PARAM #0\n        C_PARAM #0\n        C_PARAM #0\n'
          '        C_CALL_PROC @vl_inline_open' % (at, lab(3200, k), lab(3100, k)))
        base = at + 28
        for j, (nname, width, _) in enumerate(m.nets):
            key = 100 * k + j
            texts.append('STATIC_LABEL L%d\n.asciz "%s"\n' % (lab(3300, key), nname))
            w('STATIC_LABEL L%d\n.word %d %d\nSTATIC_DATA L%d\n.word 0\n' %
              (lab(3400, key), 25 | (NET_TYPES[m.types.get(nname, 'wire')] << 16), j + 1, lab(3300, key)))
            w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % lab(3500, key))
            w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % lab(3600, key))
            call('vl_init_type', 'L%d' % lab(3500, key), '#11', '#%d' % (width - 1), '#0')
            call('vl_init_type', 'L%d' % lab(3600, key), '#10', '#%d' % (width - 1), '#0')
            call('vl_init_net', '#0', '&[esi+%d]' % (base + 24 * j), 'L%d' % lab(3400, key),
                 '#0' if width == 1 else 'L%d' % lab(3500, key), '#0', '#1')
        for n, item in enumerate(i for i in m.items if i[0] == 'assign'):
            _, target, source, _, _ = item
            j, (_, width, _) = m.net(target)
            key = 100 * k + j
            cw, aval, bval = parse_const(source)
            label = lab(3700, 100 * k + n)
            values.append((label, None))
            w('STATIC_LABEL L%d\n.word %d %d\n' % (label, aval, bval))
            res = 't%d' % (400 + 3 * n)
            call('vl_create_contasgn_fast', '#0', 'm4[esi+%d]' % (base + 24 * j + 16),
                 '#0' if width == 1 else 'L%d' % lab(3500, key), '#0', '#0', '#6', '#6', '#0', '#2', result=res)
            c('        LOADINDX_4 t%d, %s/l, #20' % (401 + 3 * n, res))
            c('        LOADINDX_4 t%d, t%d/l, #12' % (402 + 3 * n, 401 + 3 * n))
            call('vl_reg_asgn_fast', 't%d/l' % (402 + 3 * n), 'L%d' % lab(3600, key), 'L%d' % label,
                 'L%d' % lab(3600, key))
        c('        C_CALL_PROC @vl_inline_close')
        at = base + 24 * len(m.nets)
    for label, value in values:
        if value is None:
            continue
        w('STATIC_LABEL L%d\n.word %s\n' % (label, ' '.join(str(x) for x in value_words(value)[0])))
    for label, (t, bits) in sorted(value_types.items()):
        w('STATIC_LABEL L%d\nSTATIC_DATA fill:48\n' % t)
        # laid down by vl_init_type in phase 0
        code0.insert(0, '        C_PARAM L%d\n        C_PARAM #10\n        C_PARAM #%d\n        C_PARAM #0\n'
                     '        C_CALL_PROC @vl_init_type' % (t, bits - 1))
    for label, value in delays:
        bits = struct.unpack('<II', struct.pack('<d', value))
        w('STATIC_LABEL L%d\nSTATIC_DOUBLE #%d, #%d\n' % (label, bits[0], bits[1]))
    directions = {'input': 402, 'output': 404, 'inout': 406}
    for k, (direction, name) in enumerate(d.ports):
        i, (_, width, _) = d.net(name)
        w('STATIC_LABEL L%d\n.word %d %d %d\nSTATIC_DATA L%d\n' %
          (lab(1800, k), 35 | ((256 if width > 1 else 0) << 16), directions[direction], i + 1, nlab(1000, i)))
    for label, full, kind, inputs, terms, n in defs:
        texts.append('STATIC_LABEL L%d\n.asciz "g%d"\n' % (lab(1750, n), n))
    for label, full, kind, inputs, terms, n in defs:
        w('STATIC_LABEL L%d\n.word %d %d\nSTATIC_DATA L%d\n.word %d %d\n' %
          (label, 210 | (full << 16), n + 1, lab(1750, n), inputs, terms))
    w(''.join(beh.records))
    w(''.join(texts))
    w(''.join(beh.texts))
    w('\nL3:\n        SIM_ENTRY\n')
    # Every phase starts with init_arch, which gives the region the data
    # area of its first run again: phase 0 sets the timescale and makes the
    # parameters and instances, phase 1 runs the defparams, phase 2 (once
    # the design's resolution is the modules' precision) makes the nets,
    # delays, assignments, gates, registers and threads in that data, and
    # phase 3 connects the ports.
    w('        C_PARAM #%d\n        C_PARAM #0\n        C_PARAM #0\n        C_CALL @init_arch, t0/l\n' % data)
    w('        BNEQ m4@vl_init_phase, #0, L8\n')
    w(''.join(p + '\n' for p in phase0 + code0))
    w('        RETURN\nL8:\n')
    if code1:
        w('        BNEQ m4@vl_init_phase, #1, L10\n')
        w('\n'.join(code1) + '\n')
        w('        RETURN\nL10:\n')
    w('        BNEQ m4@vl_init_phase, #2, L9\n')
    w('\n'.join(code + beh.elab) + '\n')
    w('L9:\n')
    code3 += beh.phase3
    if code3:
        w('        BNEQ m4@vl_init_phase, #3, L11\n')
        w('\n'.join(code3) + '\n')
        w('L11:\n')
    w('        RETURN\n')
    if beh.code or beh.later:
        w('\n; The threads, one routine.\n')
        w('\n'.join(beh.code + beh.later) + '\n        RETURN\n')


TCHK_KINDS = {'setup': 366, 'hold': 367, 'width': 368, 'period': 369, 'recovery': 370, 'skew': 371,
              'removal': 372, 'recrem': 373, 'nochange': 376, 'setuphold': 377}
TCHK_EDGES = {'01': 1, '10': 2, '0x': 4, 'x1': 8, '1x': 16, 'x0': 32, '0z': 4, 'z1': 8, '1z': 16, 'z0': 32}


def parse_tchk(text):
    """'$setup(d, posedge clk, 2, n)': the kind and the arguments."""
    kind = text[1:text.index('(')].strip()
    inner = text[text.index('(') + 1:text.rindex(')')]
    args, depth, cur = [], 0, ''
    for ch in inner:
        if ch in '([':
            depth += 1
        elif ch in ')]':
            depth -= 1
        if ch == ',' and depth == 0:
            args.append(cur)
            cur = ''
        else:
            cur += ch
    args.append(cur)
    return kind, [a.strip() for a in args]


def parse_path(text):
    """'if (en) (a, b *> y) = 3, 5': condition, ifnone, edge mask, full,
    inputs, outputs, delays."""
    cond, ifnone = None, 0
    if text.startswith('ifnone'):
        ifnone, text = 1, text[6:].strip()
    elif text.startswith('if'):
        text = text[2:].strip()
        cond = text[1:text.index(')')].strip()
        text = text[text.index(')') + 1:].strip()
    head, delays = text.rsplit('=', 1)
    inner = head.strip()[1:-1]
    full = '*>' in inner
    src, dst = inner.split('*>' if full else '=>')
    edge = 0
    src = src.strip()
    for word, mask in (('posedge ', 13), ('negedge ', 50)):
        if src.startswith(word):
            edge, src = mask, src[len(word):]
    dst = dst.strip()
    if dst.startswith('('):
        dst = dst[1:dst.index(' ')]
    ins = [x.strip() for x in src.split(',')]
    outs = [x.strip() for x in dst.split(',')]
    return cond, ifnone, edge, int(full), ins, outs, [v.strip() for v in delays.split(',')]


def parse_event(text):
    """An event: its edge mask (0 for none), net, condition net and mask."""
    edge = 0
    text = text.strip()
    if text.startswith('posedge '):
        edge, text = 13, text[8:]
    elif text.startswith('negedge '):
        edge, text = 50, text[8:]
    elif text.startswith('edge['):
        members, text = text[5:].split(']', 1)
        for m in members.split(','):
            edge |= TCHK_EDGES[m.strip().lower()]
    cname, mask = None, 0
    if '&&&' in text:
        text, cond = (x.strip() for x in text.split('&&&'))
        if cond.startswith('('):
            cname, value = (x.strip() for x in cond.strip('()').split('=='))
            mask = 13 if value.endswith('0') else 14
        elif cond.startswith('~'):
            cname, mask = cond[1:].strip(), 1
        else:
            cname, mask = cond, 2
    return edge, text.strip(), cname, mask


LEVELS = {'0': 1, '1': 2, 'x': 12, 'X': 12, '?': 15, 'b': 3, 'B': 3}


def udp_symbols(text):
    """The symbols of a row's input field: levels, (ab) edges, r f p n *."""
    out, i = [], 0
    while i < len(text):
        if text[i].isspace():
            i += 1
        elif text[i] == '(':
            out.append(text[i:i + 4])
            i += 4
        else:
            out.append(text[i])
            i += 1
    return out


def edge_codes(a, b):
    """Edge codes 4..9 (01 10 0x x1 1x x0) from one set of levels to another."""
    e = 0
    for bit, (f, t) in enumerate(((1, 2), (2, 1), (1, 8), (8, 2), (2, 8), (8, 1))):
        if a & f and b & t:
            e |= 1 << (4 + bit)
    return e


def seq_accept(sym):
    """(codes, is an edge) of a sequential input symbol; a level also
    matches the edges that end in it."""
    if sym.startswith('('):
        return edge_codes(LEVELS[sym[1]], LEVELS[sym[2]]), True
    edges = {'r': edge_codes(1, 2), 'f': edge_codes(2, 1),
             'p': edge_codes(1, 2) | edge_codes(1, 8) | edge_codes(8, 2),
             'n': edge_codes(2, 1) | edge_codes(2, 8) | edge_codes(8, 1),
             '*': edge_codes(11, 11)}
    if sym in edges:
        return edges[sym], True
    v = LEVELS[sym]
    return v | edge_codes(11, v), False


def write_udp(name, rows, sequential, out):
    """A UDP's unit: its rows in 32-row blocks, made by vl_create_udp for
    the instance connected. Combinational: per input four words of the rows
    that accept 0, 1, z, x, then the rows that give 0 and those that give 1.
    Sequential: per position (the state first) ten words (the levels, then
    the edges 01 10 0x x1 1x x0), then the rows that keep the state, give 0,
    give 1; level rows before edge rows."""
    parsed = []
    initial = 3
    for r in rows:
        if r.startswith('initial'):
            initial = {'0': 0, '1': 1, 'x': 3}[r.split()[1]]
            continue
        fields = [f.strip() for f in r.split(':')]
        if sequential:
            acc = [seq_accept(x) for x in udp_symbols(fields[0])]
            edge = any(e for _, e in acc)
            parsed.append(([LEVELS[fields[1]]] + [a for a, _ in acc], fields[2], edge))
        else:
            parsed.append(([LEVELS[x] for x in udp_symbols(fields[0])], fields[1], False))
    parsed = [p for p in parsed if not p[2]] + [p for p in parsed if p[2]]
    n = len(parsed[0][0])
    codes = 10 if sequential else 4
    stride = n * codes + (3 if sequential else 2)
    words = [0] * (((len(parsed) + 31) // 32) * stride)
    for k, (ins, o, _) in enumerate(parsed):
        base, bit = (k // 32) * stride, 1 << (k % 32)
        for p, a in enumerate(ins):
            for c in range(codes):
                if a & (1 << c):
                    words[base + codes * p + c] |= bit
        outs = {'-': 0, '0': 1, '1': 2} if sequential else {'0': 0, '1': 1}
        if o in outs:
            words[base + codes * n + outs[o]] |= bit
    if sequential:
        n -= 1
    w = out.write
    w('; UDP %s, written by make_vl_design.py (top.v holds its twin): its\n' % name)
    w('; rows for vl_create_udp, which the connected instance calls.\n')
    w('.unit U %s\n.attr V 2001\n.attr F top.v\n\n' % name)
    w('STATIC_LABEL L100\n.word %s\n' % ' '.join(str(x) for x in words))
    w('\nL3:\n        SIM_ENTRY\n')
    for p in ('#%d' % (142 if sequential else 140), '#0', '#0', '#%d' % initial, '#%d' % n, '#%d' % len(parsed),
              'L100'):
        w('        C_PARAM %s\n' % p)
    w('        C_CALL_PROC @vl_create_udp\n        RETURN\n')


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    d = read(sys.argv[1])
    folder = sys.argv[2]
    scales = [unit_index(m.timescale[1]) for m in d.modules if m.timescale]
    for m in d.modules:
        if scales:
            m.resolution = min(scales)
    with open(folder + '/top.v', 'w') as f:
        write_twin(d, f)
    for m in d.modules:
        with open(folder + '/%s.s' % m.name, 'w') as f:
            write_unit(m, f)
    for name, rows, sequential in d.udps:
        with open(folder + '/%s.s' % name, 'w') as f:
            write_udp(name, rows, sequential, f)
    with open(folder + '/run.do', 'w') as f:
        write_macro(d, f)


if __name__ == '__main__':
    main()
