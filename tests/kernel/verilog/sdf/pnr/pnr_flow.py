#!/usr/bin/env python3
"""The place-and-route flow on real SDF: tiny.v (../designs) placed and
routed for the hx1k by nextpnr-ice40 after yosys's synth_ice40, its SDF
(tiny.sdf) and routed netlist (tiny_net.v, yosys `read_json;
write_verilog -norename`) kept here. nextpnr writes equal triples; each
(v:v:v) becomes (v/2:v:3v/2) in tiny3.sdf, so each selector has its own
values. The netlist becomes kit units (netlist_to_kit.py with tb.txt and
models.txt, then the design generator), and the kernel program runs the
testbench with -sdfmin, -sdftyp and -sdfmax /tb/u=tiny3.sdf, printing
each change of q; Icarus runs the netlist itself with models.v and
$sdf_annotate of a copy holding only the selected values.

usage: pnr_flow.py kernel WORK     the kernel's changes equal gold.SEL.txt
       pnr_flow.py icarus WORK     Icarus's changes equal gold.SEL.txt
                                   (--update: write them)
       pnr_flow.py fresh WORK      yosys and nextpnr anew: the kernel's and
                                   Icarus's changes on the new files agree,
                                   and the annotation reports nothing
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
STOP_NS = 50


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


def interconnects_in_netlist(netlist_text, sdf_text):
    """Icarus reads no INTERCONNECT: each becomes, in its copy of the
    netlist, a continuous assignment with the rise and fall delays between
    the source net and the destination pin (inertial, as a port delay);
    the file it reads keeps the other constructs."""
    extra = []
    kept = []
    for k, line in enumerate(sdf_text.splitlines()):
        m = re.match(r'\s*\(INTERCONNECT\s+(\S+)\s+(\S+)\s+\((\d+)\)\s+\((\d+)\)\)\s*$', line)
        if not m:
            kept.append(line)
            continue
        inst, pin = m.group(2).replace('\\', '').rsplit('/', 1)
        at = re.search(r'(?:\\%s\s|\b%s\b)\s*\(' % (re.escape(inst), re.escape(inst)), netlist_text)
        if not at:
            sys.exit('no instance %s in the netlist' % inst)
        end = netlist_text.index(');', at.end())
        body = netlist_text[at.end():end]
        c = re.search(r'\.%s\((.*?)\)' % re.escape(pin), body)
        if not c:
            sys.exit('no pin %s of %s in the netlist' % (pin, inst))
        wire = 'sdf_ic_%d' % k
        extra.append('  wire %s;\n  assign #(%s, %s) %s = %s;\n' % (wire, m.group(3), m.group(4), wire, c.group(1)))
        body = body[:c.start()] + '.%s(%s)' % (pin, wire) + body[c.end():]
        netlist_text = netlist_text[:at.end()] + body + netlist_text[end:]
    last = netlist_text.rindex('endmodule')
    return netlist_text[:last] + ''.join(extra) + netlist_text[last:], '\n'.join(kept) + '\n'


def place_and_route(work):
    need('yosys', 'nextpnr-ice40')
    src = os.path.join(HERE, '..', 'designs', 'tiny.v')
    json = os.path.join(work, 'tiny.json')
    routed = os.path.join(work, 'tiny_routed.json')
    sdf = os.path.join(work, 'tiny.sdf')
    net = os.path.join(work, 'tiny_net.v')
    subprocess.run(['yosys', '-q', '-p', 'synth_ice40 -top tiny -json ' + json, src], check=True,
                   capture_output=True)
    subprocess.run(['nextpnr-ice40', '--hx1k', '--package', 'tq144', '--json', json, '--sdf', sdf, '--write',
                    routed, '--pcf-allow-unconstrained', '--seed', '1', '-q'], check=True, capture_output=True)
    subprocess.run(['yosys', '-q', '-p', 'read_json %s; write_verilog -norename %s' % (routed, net)], check=True,
                   capture_output=True)
    return net, sdf


def kernel_changes(work, netlist, sdf3):
    for v in ('TVR_TAROK', 'TVR_PALWIN', 'TVR_TCL', 'TVR_PSMASM'):
        if not os.environ.get(v):
            skip(v + ' not set')
    kit = os.path.join(work, 'kit')
    shutil.rmtree(kit, ignore_errors=True)
    os.makedirs(kit)
    design = os.path.join(work, 'design.txt')
    with open(design, 'w') as f:
        subprocess.run([sys.executable, os.path.join(HERE, 'netlist_to_kit.py'), netlist,
                        os.path.join(HERE, 'tb.txt'), os.path.join(HERE, 'models.txt')], stdout=f, check=True)
    subprocess.run([sys.executable, GENERATOR, design, kit], check=True)
    lib = os.path.join(work, 'lib', 'work')
    shutil.rmtree(os.path.join(work, 'lib'), ignore_errors=True)
    for unit in sorted(os.listdir(kit)):
        if unit.endswith('.s'):
            subprocess.run([os.environ['TVR_PSMASM'], '--lib', lib, os.path.join(kit, unit)], check=True)
    with open(os.path.join(work, 'sorvan.ini'), 'w') as f:
        f.write('[library]\nwork = lib/work\n')
    shutil.copy(sdf3, os.path.join(work, 'tiny3.sdf'))
    with open(os.path.join(work, 'run.do'), 'w') as f:
        for v in ('0', '1', 'x'):
            f.write('when {q = %s} {puts "change $now %s"}\n' % (v, v))
        f.write('run %d ns\nquit -f\n' % STOP_NS)
    env = dict(os.environ)
    for v in ('SORVAN', 'DEBUG_PALWIN_EXE', 'STDOUT'):
        env.pop(v, None)
    env.update(TAVREL_EXE=os.environ['TVR_PALWIN'], TAVREL_TCL=os.environ['TVR_TCL'], TAVREL=work)
    out = {}
    for sel in SELECTORS:
        p = subprocess.run([os.environ['TVR_TAROK'], '-c', '-do', 'run.do', '-sdf' + sel, '/tb/u=tiny3.sdf',
                            '+sdf_verbose', '+nowarnTFMPC', 'work.tb'], cwd=work, env=env, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=300)
        text = p.stdout + p.stderr
        with open(os.path.join(work, 'kernel.%s.txt' % sel), 'w') as f:
            f.write(text)
        if p.returncode != 0:
            print(text)
            sys.exit('the kernel run with -sdf%s failed' % sel)
        for bad in ('ERROR', 'WARNING', 'Warning', 'Error'):
            if bad in text:
                print(text)
                sys.exit('the kernel run with -sdf%s reported: %s' % (sel, bad))
        # The verbose summary counts what the file holds: every cell
        # found, every IOPATH, SETUPHOLD and INTERCONNECT written (each
        # INTERCONNECT into one scalar input port).
        sdf_text = open(sdf3).read()
        expected = {'Cell instances': len(re.findall(r'\(CELL\s', sdf_text)), 'Module path delays': sdf_text.count('(IOPATH'),
                    'Timing checks': sdf_text.count('(SETUPHOLD'), 'Scalar MIPDs': sdf_text.count('(INTERCONNECT')}
        for what, count in expected.items():
            if not re.search(r'^#     %s\s*=\s*%d$' % (what, count), text, re.M):
                print(text)
                sys.exit('the kernel run with -sdf%s: not "%s = %d"' % (sel, what, count))
        # q starts unknown, which Icarus does not print as a change.
        changes = [(t, v) for t, v in re.findall(r'^change (\d+)\S* (\S+)$', text, re.M) if (t, v) != ('0', 'x')]
        out[sel] = (''.join('%s %s\n' % (t, {'0': 'St0', '1': 'St1'}.get(v, 'StX')) for t, v in changes), text)
    return out


def icarus_changes(work, netlist, sdf3):
    need('iverilog', 'vvp')
    kit = os.path.join(work, 'ikit')
    shutil.rmtree(kit, ignore_errors=True)
    os.makedirs(kit)
    # The testbench's twin, as the generator writes it, with a change
    # printer; the netlist and the models as they are.
    design = os.path.join(kit, 'tb.txt')
    shutil.copy(os.path.join(HERE, 'tb.txt'), design)
    subprocess.run([sys.executable, GENERATOR, design, kit], check=True)
    tb = open(os.path.join(kit, 'top.v')).read()
    tb = tb[:tb.index('module tb;')] + tb[tb.index('module tb;'):]
    tb = tb[:tb.index('endmodule')] + (
        '  initial $timeformat(-12, 0, "", 0);\n'
        '  initial $sdf_annotate("tiny1.sdf", u);\n'
        '  always @(q) $display("change %t %b", $realtime, q);\n'
        '  initial #%d $finish;\n'.replace('%d', str(STOP_NS))) + 'endmodule\n'
    with open(os.path.join(kit, 'tb.v'), 'w') as f:
        f.write(tb)
    out = {}
    three = open(sdf3).read()
    for sel in SELECTORS:
        text, sdf = interconnects_in_netlist(open(netlist).read(), one_value(three, sel))
        with open(os.path.join(kit, 'net.v'), 'w') as f:
            f.write('`timescale 1ps/1ps\n' + text)
        with open(os.path.join(kit, 'tiny1.sdf'), 'w') as f:
            f.write(sdf)
        sim = os.path.join(kit, 'sim')
        subprocess.run(['iverilog', '-gspecify', '-o', sim, os.path.join(kit, 'tb.v'), os.path.join(kit, 'net.v'),
                        os.path.join(HERE, 'models.v')], check=True, capture_output=True)
        p = subprocess.run(['vvp', '-n', sim], cwd=kit, capture_output=True, text=True, timeout=300)
        if p.returncode != 0:
            print(p.stdout + p.stderr)
            sys.exit('Icarus failed')
        changes = re.findall(r'^change\s+(\d+) (\S+)$', p.stdout, re.M)
        out[sel] = ''.join('%s %s\n' % (t, {'0': 'St0', '1': 'St1'}.get(v, 'StX')) for t, v in changes)
    return out


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    mode, work = sys.argv[1], os.path.abspath(sys.argv[2])
    os.makedirs(work, exist_ok=True)
    netlist, sdf = os.path.join(HERE, 'tiny_net.v'), os.path.join(HERE, 'tiny.sdf')
    if mode == 'fresh':
        netlist, sdf = place_and_route(work)
    sdf3 = os.path.join(work, 'tiny3.sdf.in')
    with open(sdf3, 'w') as f:
        f.write(three_values(open(sdf).read()))
    failures = []
    if mode == 'icarus':
        got = icarus_changes(work, netlist, sdf3)
        for sel in SELECTORS:
            gold = os.path.join(HERE, 'gold.%s.txt' % sel)
            if '--update' in sys.argv:
                with open(gold, 'w') as f:
                    f.write(got[sel])
            elif open(gold).read() != got[sel]:
                failures.append('Icarus -%s:\n%s' % (sel, got[sel]))
    elif mode == 'kernel':
        got = kernel_changes(work, netlist, sdf3)
        for sel in SELECTORS:
            if open(os.path.join(HERE, 'gold.%s.txt' % sel)).read() != got[sel][0]:
                failures.append('kernel -sdf%s:\n%s' % (sel, got[sel][0]))
    elif mode == 'fresh':
        ours = kernel_changes(work, netlist, sdf3)
        theirs = icarus_changes(work, netlist, sdf3)
        for sel in SELECTORS:
            if ours[sel][0] != theirs[sel]:
                failures.append('-%s: kernel\n%sIcarus\n%s' % (sel, ours[sel][0], theirs[sel]))
    else:
        sys.exit(__doc__)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
