#!/usr/bin/env python3
"""Annotates files of the shared SDF corpus onto the fixtures of
tests/regress/vl_sdf_corpus, whose instance, cell and port names match
them, through the kernel program (+sdf_verbose, -sdfmax): the transcript
without its loading lines must equal the reviewed table corpus_gold.txt
(each file's constructs read, what was annotated, and every message).

usage: corpus_annotate.py CORPUS_DIR FIXTURE_DIR GOLD WORK [--update]
Needs TVR_TAROK, TVR_PALWIN, TVR_TCL and TVR_PSMASM; exits 77 without
them or without the corpus."""
import os
import shutil
import subprocess
import sys

# The runs: each file (by the name it is copied under beside the run) and
# the instance it is written for. escaped_name.sdf names its paths with a
# divider it does not declare, which stops the load, so it runs alone; so
# do clb.sdf and empty.sdf, which the grammar refuses.
RUNS = ((('real_triple.sdf', '/tb/rt'), ('modulo6.sdf', '/tb/m6'), ('test-device.sdf', '/tb/td'),
         ('fixpoint.sdf', '/tb/td'), ('example4.sdf', '/tb/x4')),
        (('escaped_name.sdf', '/tb'),),
        (('bigchip.sdf', '/tb/bc'), ('celltype.sdf', '/tb/ct'), ('example1.sdf', '/tb/sys'),
         ('example2.sdf', '/tb/e2'), ('example3.sdf', '/tb/e3'), ('test1.sdf', '/tb'),
         ('timings_hx1k.sdf', '/tb/hx')),
        (('clb.sdf', '/tb'),),
        (('empty.sdf', '/tb'),))
REQUESTS = [r for run in RUNS for r in run]


def corpus_file(corpus, name):
    """The corpus file copied as NAME: the file of that name, or the one
    whose name ends in "-NAME" (the corpus prefixes some of its examples)."""
    if os.path.exists(os.path.join(corpus, name)):
        return os.path.join(corpus, name)
    found = sorted(f for f in os.listdir(corpus) if f.endswith('-' + name)) if os.path.isdir(corpus) else []
    return os.path.join(corpus, found[0]) if found else None


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    corpus, fixture, gold, work = (os.path.abspath(a) for a in sys.argv[1:5])
    for v in ('TVR_TAROK', 'TVR_PALWIN', 'TVR_TCL', 'TVR_PSMASM'):
        if not os.environ.get(v):
            print(v + ' not set: skipped')
            return 77
    if not all(corpus_file(corpus, f) for f, _ in REQUESTS):
        print('no corpus at %s: skipped' % corpus)
        return 77
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for unit in sorted(os.listdir(fixture)):
        if unit.endswith('.s'):
            subprocess.run([os.environ['TVR_PSMASM'], '--lib', os.path.join(work, 'lib', 'work'),
                            os.path.join(fixture, unit)], check=True)
    with open(os.path.join(work, 'sorvan.ini'), 'w') as f:
        f.write('[library]\nwork = lib/work\n')
    with open(os.path.join(work, 'q.do'), 'w') as f:
        f.write('quit -f\n')
    env = dict(os.environ)
    for v in ('SORVAN', 'DEBUG_PALWIN_EXE', 'STDOUT'):
        env.pop(v, None)
    env.update(TAVREL_EXE=os.environ['TVR_PALWIN'], TAVREL_TCL=os.environ['TVR_TCL'], TAVREL=work)
    got = ''
    for k, run in enumerate(RUNS):
        args = [os.environ['TVR_TAROK'], '-c', '-do', 'q.do', '+sdf_verbose']
        for name, scope in run:
            shutil.copy(corpus_file(corpus, name), os.path.join(work, name))
            args += ['-sdfmax', '%s=%s' % (scope, name)]
        p = subprocess.run(args + ['work.tb'], cwd=work, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=300)
        got += '== run %d: %s\n' % (k + 1, ' '.join(name for name, _ in run))
        got += ''.join(line + '\n' for line in (p.stdout + p.stderr).splitlines() if not line.startswith('# Loading'))
    if '--update' in sys.argv:
        with open(gold, 'w') as f:
            f.write(got)
        return 0
    want = open(gold).read()
    if got != want:
        print(got)
        print('differs from %s' % gold)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
