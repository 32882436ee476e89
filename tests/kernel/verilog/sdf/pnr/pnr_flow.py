#!/usr/bin/env python3
"""The place-and-route flow on real SDF: a design of ../designs synthesised
by yosys's synth_ice40 and placed and routed by nextpnr-ice40, its SDF and
routed netlist (yosys `read_json; write_verilog -noattr -norename`).
nextpnr writes equal triples; each (v:v:v) becomes (v/2:v:3v/2) in
DESIGN3.sdf, so each selector has its own values. The netlist becomes kit
units (netlist_to_kit.py with the design's testbench and models.txt, then
the design generator), and the kernel program runs the testbench with
-sdfmin, -sdftyp and -sdfmax /tb/u=DESIGN3.sdf; Icarus runs the netlist
itself with models.v and $sdf_annotate of a copy holding only the
selected values, each INTERCONNECT a delayed assignment. The testbench
shows each change of the outputs ("change TIME NAME VALUE"); the last
value shown at a time is compared.

usage: pnr_flow.py kernel WORK [DESIGN]
                                   the stored netlist and SDF of tiny (when
                                   left out), counter or alu: the kernel's
                                   changes equal the stored gold
                                   (gold.SEL.txt, DESIGN.gold.SEL.txt)
       pnr_flow.py icarus WORK [DESIGN]
                                   the same through Icarus (--update:
                                   write them)
       pnr_flow.py fresh WORK [DESIGN]
                                   yosys and nextpnr anew (tiny when left
                                   out; counter, alu, mixer): the kernel's
                                   and Icarus's changes on the new files
                                   agree (the mixer's with -sdfmax only),
                                   and the annotation reports nothing
                                   (--store: the new netlist and SDF
                                   become the stored ones)
kernel needs TVR_TAROK, TVR_PALWIN, TVR_TCL and TVR_PSMASM; a missing
tool exits 77."""
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, '..', '..', '..', '..', 'regress', 'make_vl_design.py')
SELECTORS = ('min', 'typ', 'max')
# Each design: its device and package, how long its testbench runs (ps),
# and the selectors it is run with (the mixer's thousand cells once, with
# the largest delays: the smaller designs take all three).
DESIGNS = {'tiny': ('--hx1k', 'tq144', 50000, SELECTORS), 'counter': ('--hx1k', 'tq144', 5600000, SELECTORS),
           'alu': ('--hx1k', 'tq144', 440000, SELECTORS), 'mixer': ('--hx8k', 'ct256', 1500000, ('max',))}


def skip(text):
    print(text + ': skipped')
    sys.exit(77)


def need(*tools):
    for t in tools:
        if not shutil.which(t):
            skip(t + ' not found')


def three_values(text):
    """Each (v:v:v) of nextpnr's file as (v/2:v:3v/2)."""
    def spread(m):
        a, b, c = m.group(1), m.group(2), m.group(3)
        if a == b == c:
            v = int(a)
            return '(%d:%d:%d)' % (v // 2, v, v * 3 // 2)
        return m.group(0)
    return re.sub(r'\((\d+):(\d+):(\d+)\)', spread, text)


def one_value(text, selector):
    """The copy holding only the selected value of each triple."""
    k = SELECTORS.index(selector)
    return re.sub(r'\((\d+):(\d+):(\d+)\)', lambda m: '(%s)' % m.group(1 + k), text)


# A cell instance of the written netlist: its name (escaped or plain), then
# its connections one a line up to ");".
INSTANCE = re.compile(r'(\\\S+|[A-Za-z_][\w$]*)\s*\(\s*\n((?:\s*\..*\n)*?)\s*\);')


def interconnects_in_netlist(netlist_text, sdf_text):
    """Icarus reads no INTERCONNECT: each becomes, in its copy of the
    netlist, a continuous assignment with the rise and fall delays between
    the source net and the destination pin (inertial, as a port delay);
    the file it reads keeps the other constructs."""
    netlist_text = re.sub(r'\(\*.*?\*\)', '', netlist_text, flags=re.S)
    pins = {}
    kept = []
    for k, line in enumerate(sdf_text.splitlines()):
        m = re.match(r'\s*\(INTERCONNECT\s+(\S+)\s+(\S+)\s+\((\d+)\)\s+\((\d+)\)\)\s*$', line)
        if not m:
            kept.append(line)
            continue
        inst, pin = m.group(2).replace('\\', '').rsplit('/', 1)
        pins.setdefault(inst, {})[pin] = ('sdf_ic_%d' % k, m.group(3), m.group(4))
    extra = []

    def rewrite(m):
        name = m.group(1)
        name = name[1:] if name.startswith('\\') else name
        wanted = pins.pop(name, None)
        if not wanted:
            return m.group(0)
        conns = m.group(2)
        for pin, (wire, rise, fall) in wanted.items():
            c = re.search(r'\.%s\((.*?)\)\s*(,|\n)' % re.escape(pin), conns)
            if not c:
                sys.exit('no pin %s of %s in the netlist' % (pin, name))
            extra.append('  wire %s;\n  assign #(%s, %s) %s = %s;\n' % (wire, rise, fall, wire, c.group(1)))
            conns = conns[:c.start()] + '.%s(%s)%s' % (pin, wire, c.group(2)) + conns[c.end():]
        return m.group(0)[:m.start(2) - m.start(0)] + conns + m.group(0)[m.end(2) - m.start(0):]
    netlist_text = INSTANCE.sub(rewrite, netlist_text)
    if pins:
        sys.exit('no instance %s in the netlist' % sorted(pins)[0])
    # Icarus leaves an inout port on a bit of an input vector unconnected
    # (z): the pin reads the bit through a net of its own.
    inputs = set(re.findall(r'^\s*input\s+\[[^]]*\]\s*(\w+)\s*;', netlist_text, re.M))

    def pin_net(m):
        if m.group(2) not in inputs:
            return m.group(0)
        wire = 'sdf_pin_%d' % len(extra)
        extra.append('  wire %s;\n  assign %s = %s;\n' % (wire, wire, m.group(1)))
        return '.PACKAGE_PIN(%s)' % wire
    netlist_text = re.sub(r'\.PACKAGE_PIN\(((\w+)\[\d+\])\)', pin_net, netlist_text)
    last = netlist_text.rindex('endmodule')
    kept = re.sub(r'\(DELAY\s*\(ABSOLUTE\s*\)\s*\)', '', '\n'.join(kept) + '\n')
    return netlist_text[:last] + ''.join(extra) + netlist_text[last:], kept


# The designs whose netlist and SDF are kept beside this script.
STORED = ('tiny', 'counter', 'alu')


def stored(design):
    return os.path.join(HERE, design + '_net.v'), os.path.join(HERE, design + '.sdf')


def gold(design, sel):
    return os.path.join(HERE, 'gold.%s.txt' % sel if design == 'tiny' else '%s.gold.%s.txt' % (design, sel))


def testbench(design):
    return os.path.join(HERE, 'tb.txt' if design == 'tiny' else 'tb_%s.txt' % design)


def place_and_route(work, design):
    need('yosys', 'nextpnr-ice40')
    device, package, _, _ = DESIGNS[design]
    src = os.path.join(HERE, '..', 'designs', design + '.v')
    json = os.path.join(work, design + '.json')
    routed = os.path.join(work, design + '_routed.json')
    sdf = os.path.join(work, design + '.sdf')
    net = os.path.join(work, design + '_net.v')
    subprocess.run(['yosys', '-q', '-p', 'synth_ice40 -top %s -json %s' % (design, json), src], check=True,
                   capture_output=True)
    subprocess.run(['nextpnr-ice40', device, '--package', package, '--json', json, '--sdf', sdf, '--write',
                    routed, '--pcf-allow-unconstrained', '--seed', '1', '-q'], check=True, capture_output=True)
    subprocess.run(['yosys', '-q', '-p', 'read_json %s; write_verilog -noattr -norename %s' % (routed, net)],
                   check=True, capture_output=True)
    return net, sdf


def changes(text):
    """The last value each output shows at each time, after time 0 (the
    outputs start unknown and settle in deltas both simulators order their
    own way), in time order."""
    last = {}
    for t, name, v in re.findall(r'^change\s+(\d+) (\S+) (\S+)$', text, re.M):
        if int(t) > 0:
            last[(int(t), name)] = v
    return ''.join('%d %s %s\n' % (t, name, v) for (t, name), v in sorted(last.items()))


def kernel_changes(work, design, netlist, sdf3):
    for v in ('TVR_TAROK', 'TVR_PALWIN', 'TVR_TCL', 'TVR_PSMASM'):
        if not os.environ.get(v):
            skip(v + ' not set')
    kit = os.path.join(work, 'kit')
    shutil.rmtree(kit, ignore_errors=True)
    os.makedirs(kit)
    text = os.path.join(work, 'design.txt')
    with open(text, 'w') as f:
        subprocess.run([sys.executable, os.path.join(HERE, 'netlist_to_kit.py'), netlist, testbench(design),
                        os.path.join(HERE, 'models.txt')], stdout=f, check=True)
    subprocess.run([sys.executable, GENERATOR, text, kit], check=True)
    lib = os.path.join(work, 'lib', 'work')
    shutil.rmtree(os.path.join(work, 'lib'), ignore_errors=True)
    for unit in sorted(os.listdir(kit)):
        if unit.endswith('.s'):
            subprocess.run([os.environ['TVR_PSMASM'], '--lib', lib, os.path.join(kit, unit)], check=True)
    with open(os.path.join(work, 'sorvan.ini'), 'w') as f:
        f.write('[library]\nwork = lib/work\n')
    annotated = '%s3.sdf' % design
    shutil.copy(sdf3, os.path.join(work, annotated))
    with open(os.path.join(work, 'run.do'), 'w') as f:
        f.write('run %d ps\nquit -f\n' % DESIGNS[design][2])
    env = dict(os.environ)
    for v in ('SORVAN', 'DEBUG_PALWIN_EXE', 'STDOUT'):
        env.pop(v, None)
    env.update(TAVREL_EXE=os.environ['TVR_PALWIN'], TAVREL_TCL=os.environ['TVR_TCL'], TAVREL=work)
    out = {}
    sdf_text = open(sdf3).read()
    for sel in DESIGNS[design][3]:
        p = subprocess.run([os.environ['TVR_TAROK'], '-c', '-do', 'run.do', '-sdf' + sel, '/tb/u=' + annotated,
                            '+sdf_verbose', '+nowarnTFMPC', 'work.tb'], cwd=work, env=env, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=300)
        text = p.stdout + p.stderr
        with open(os.path.join(work, 'kernel.%s.txt' % sel), 'w') as f:
            f.write(text)
        if p.returncode != 0:
            print(text[-20000:])
            sys.exit('the kernel run with -sdf%s failed' % sel)
        for bad in ('ERROR', 'WARNING', 'Warning', 'Error'):
            if bad in text:
                print(text[-20000:])
                sys.exit('the kernel run with -sdf%s reported: %s' % (sel, bad))
        # The verbose summary counts what the file holds: every cell
        # found, every IOPATH, SETUPHOLD and INTERCONNECT written (each
        # INTERCONNECT into one scalar input port).
        expected = {'Cell instances': len(re.findall(r'\(CELL\s', sdf_text)), 'Module path delays': sdf_text.count('(IOPATH'),
                    'Timing checks': sdf_text.count('(SETUPHOLD'), 'Scalar MIPDs': sdf_text.count('(INTERCONNECT')}
        for what, count in expected.items():
            if not re.search(r'^#     %s\s*=\s*%d$' % (what, count), text, re.M):
                print(text[-20000:])
                sys.exit('the kernel run with -sdf%s: not "%s = %d"' % (sel, what, count))
        out[sel] = changes(text)
    return out


def icarus_changes(work, design, netlist, sdf3):
    need('iverilog', 'vvp')
    kit = os.path.join(work, 'ikit')
    shutil.rmtree(kit, ignore_errors=True)
    os.makedirs(kit)
    # The testbench's twin, as the generator writes it, with the
    # annotation and the end; the netlist and the models as they are.
    tb_text = os.path.join(kit, 'tb.txt')
    shutil.copy(testbench(design), tb_text)
    subprocess.run([sys.executable, GENERATOR, tb_text, kit], check=True)
    tb = open(os.path.join(kit, 'top.v')).read()
    annotated = '%s1.sdf' % design
    tb = tb[:tb.index('endmodule')] + (
        '  initial $sdf_annotate("%s", u);\n'
        '  initial #%d $finish;\n' % (annotated, DESIGNS[design][2])) + 'endmodule\n'
    with open(os.path.join(kit, 'tb.v'), 'w') as f:
        f.write(tb)
    out = {}
    three = open(sdf3).read()
    netlist_text = open(netlist).read()
    for sel in DESIGNS[design][3]:
        text, sdf = interconnects_in_netlist(netlist_text, one_value(three, sel))
        with open(os.path.join(kit, 'net.v'), 'w') as f:
            f.write('`timescale 1ps/1ps\n' + text)
        with open(os.path.join(kit, annotated), 'w') as f:
            f.write(sdf)
        sim = os.path.join(kit, 'sim')
        subprocess.run(['iverilog', '-gspecify', '-o', sim, os.path.join(kit, 'tb.v'), os.path.join(kit, 'net.v'),
                        os.path.join(HERE, 'models.v')], check=True, capture_output=True)
        p = subprocess.run(['vvp', '-n', sim], cwd=kit, capture_output=True, text=True, timeout=300)
        with open(os.path.join(work, 'icarus.%s.txt' % sel), 'w') as f:
            f.write(p.stdout + p.stderr)
        if p.returncode != 0:
            print(p.stdout + p.stderr)
            sys.exit('Icarus failed')
        out[sel] = changes(p.stdout)
    return out


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    mode, work = sys.argv[1], os.path.abspath(sys.argv[2])
    design = sys.argv[3] if len(sys.argv) > 3 and not sys.argv[3].startswith('-') else 'tiny'
    if design not in DESIGNS or (mode != 'fresh' and design not in STORED):
        sys.exit(__doc__)
    os.makedirs(work, exist_ok=True)
    netlist, sdf = stored(design)
    if mode == 'fresh':
        netlist, sdf = place_and_route(work, design)
        if '--store' in sys.argv:
            for made, kept in zip((netlist, sdf), stored(design)):
                shutil.copy(made, kept)
    sdf3 = os.path.join(work, '%s3.sdf.in' % design)
    with open(sdf3, 'w') as f:
        f.write(three_values(open(sdf).read()))
    failures = []
    if mode == 'icarus':
        got = icarus_changes(work, design, netlist, sdf3)
        for sel in DESIGNS[design][3]:
            if '--update' in sys.argv:
                with open(gold(design, sel), 'w') as f:
                    f.write(got[sel])
            elif open(gold(design, sel)).read() != got[sel]:
                failures.append('Icarus -%s:\n%s' % (sel, got[sel]))
    elif mode == 'kernel':
        got = kernel_changes(work, design, netlist, sdf3)
        for sel in DESIGNS[design][3]:
            if not got[sel] or open(gold(design, sel)).read() != got[sel]:
                failures.append('kernel -sdf%s:\n%s' % (sel, got[sel]))
    elif mode == 'fresh':
        ours = kernel_changes(work, design, netlist, sdf3)
        theirs = icarus_changes(work, design, netlist, sdf3)
        for sel in DESIGNS[design][3]:
            if not theirs[sel]:
                failures.append('-%s: Icarus shows no change' % sel)
            elif ours[sel] != theirs[sel]:
                failures.append('-%s: kernel\n%sIcarus\n%s' % (sel, ours[sel], theirs[sel]))
    else:
        sys.exit(__doc__)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
