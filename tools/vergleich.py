#!/usr/bin/env python3
"""Runs the programs of two builds on the same generated inputs and compares
standard output, standard error and exit status byte for byte: a build for
another platform (through its emulator) against the native one, or a changed
build against an older one.

  tools/vergleich.py A B [-n N] [--seed S] [--b-emulator CMD] [--b-crlf]
                      [--schritte FORM [--b-mehr NAMES]]
  tools/vergleich.py --zeilen [-n N] [--seed S]

A and B are build folders (with postrech/postrech, ...) or folders that hold
the four programs directly. --b-emulator runs B's programs through a command
such as qemu-aarch64 or cmake/toolchains/wine.sh; --b-crlf expects B to end
every line with CR LF (Windows), which is checked and then taken as LF.
--schritte FORM (tabelle or json) runs both with --schritte=FORM, so that
their steps on standard error are compared too; with json, --b-mehr names
members (comma-separated) that B's step objects may carry beyond A's, at
their end: a change that adds to the rows and leaves every other byte.
Exits 1 on any difference and prints the first ones. --zeilen runs nothing:
it prints the lines as a JSON list of strings (each byte one character), for
the browser tests, which run them on the page."""
import argparse
import json
import os
import random
import selectors
import shlex
import subprocess
import sys

# The programs, from the list that the build and the other tools read too.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programme.txt")) as liste:
    PROGRAMME = liste.read().split()


def pfad(ordner, programm):
    for kandidat in (os.path.join(ordner, programm, programm), os.path.join(ordner, programm)):
        for endung in ("", ".exe"):
            if os.path.isfile(kandidat + endung):
                return kandidat + endung
    sys.exit(f"{programm} not found in {ordner}")


class Erzeuger:
    """Expressions that reach every path: small and huge numbers, long
    fractions, factorials, functions of large arguments, divisions by zero,
    missing brackets and stray characters."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def zahl(self):
        r = self.r
        k = r.random()
        if k < 0.05:
            return "9" * r.randint(30, 45)
        if k < 0.10:
            return "0." + "0" * r.randint(30, 50) + "1"
        if k < 0.15:
            return str(r.randint(1, 10 ** r.randint(5, 20)))
        if k < 0.20:
            return r.choice(["pi", "e"])
        if k < 0.25:
            return "3" + "0" * r.randint(36, 38)
        s = str(r.randint(0, 10 ** r.randint(0, 4)))
        if r.random() < 0.3:
            s += "." + str(r.randint(0, 999))
        return s

    def ausdruck(self, tiefe):
        r = self.r
        if tiefe == 0 or r.random() < 0.25:
            return self.zahl()
        art = r.randint(0, 8)
        if art < 4:
            return "(" + self.ausdruck(tiefe - 1) + "+-*/"[art] + self.ausdruck(tiefe - 1) + ")"
        if art == 4:
            return "(" + self.ausdruck(tiefe - 1) + "!)"
        return "(" + r.choice(["sin ", "cos ", "tan ", "cot "]) + self.ausdruck(tiefe - 1) + ")"

    def zeile(self):
        s = self.ausdruck(self.r.randint(1, 6))
        k = self.r.random()
        if k < 0.3:
            s = s.replace("(", "").replace(")", "")  # direktrech's precedence
        elif k < 0.35:
            s = s.replace(" ", "")  # function names run into numbers
        return s[:120].encode() + b"\n"


FESTE = [b"(35!)\n", b"(cot 0)\n", b"(cot (0*(0-1)))\n", b"(sin 99999999999999999)\n",
         b"((sin 99999999999999999)!)\n", b"(1/(sin 99999999999999999))\n", b"(1/0)\n",
         b"(cot 0.00000000000000000000000000000000000000001)\n", b"(tan 1.5707964)\n",
         b"(sin 9007199254740991)\n", b"(sin 999999986991104)\n", b"", b"\n", b"\x1a",
         b"(1\r+2)\r\n"]


def lauf(prog, praefix, eingabe, argumente=()):
    """Output, error output and status of one run. It ends when the program
    has ended and its pipes are drained: under wine, helper processes inherit
    the pipes and would hold them open for seconds after the program."""
    p = subprocess.Popen(praefix + [prog, *argumente], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    try:
        p.stdin.write(eingabe)  # a short line: the pipe takes it at once
        p.stdin.close()
    except BrokenPipeError:
        pass
    aus, fehler = p.stdout.fileno(), p.stderr.fileno()
    texte = {aus: b"", fehler: b""}
    with selectors.DefaultSelector() as sel:
        for fd in texte:
            sel.register(fd, selectors.EVENT_READ)
        while sel.get_map():
            beendet = p.poll() is not None
            bereit = sel.select(timeout=0 if beendet else 0.05)
            if not bereit and beendet:
                break
            for key, _ in bereit:
                daten = os.read(key.fd, 65536)
                if daten:
                    texte[key.fd] += daten
                else:
                    sel.unregister(key.fd)
    p.wait()
    p.stdout.close()
    p.stderr.close()
    return texte[aus], texte[fehler], p.returncode


def als_lf(text, crlf):
    """B's bytes as LF text, or None when a line end is not CR LF."""
    if not crlf:
        return text
    if text.count(b"\n") != text.count(b"\r\n"):
        return None
    return text.replace(b"\r\n", b"\n")


def ohne_mehr(a, b, namen):
    """B's error output with each step object that is A's object followed by
    members of namen only cut back to A's; any other line stays."""
    zeilen_a, zeilen_b = a.split(b"\n"), b.split(b"\n")
    if len(zeilen_a) != len(zeilen_b):
        return b
    for i, (za, zb) in enumerate(zip(zeilen_a, zeilen_b)):
        if za == zb or not za.startswith(b"{") or not za.endswith(b"}"):
            continue
        mehr = zb[len(za) - 1:]
        if not zb.startswith(za[:-1]) or not mehr.startswith(b","):
            continue
        try:
            glieder = json.loads(b"{" + mehr[1:], object_pairs_hook=lambda p: p)
        except ValueError:
            continue
        if glieder and all(name in namen for name, _ in glieder):
            zeilen_b[i] = za
    return b"\n".join(zeilen_b)


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("a", nargs="?")
    a.add_argument("b", nargs="?")
    a.add_argument("--zeilen", action="store_true", help="print the lines as JSON, run nothing")
    a.add_argument("-n", type=int, default=1000, help="generated lines per program")
    a.add_argument("--seed", type=int, default=20261214)
    a.add_argument("--b-emulator", default="")
    a.add_argument("--b-crlf", action="store_true")
    a.add_argument("--schritte", choices=["tabelle", "json"], help="compare the steps in this form too")
    a.add_argument("--b-mehr", default="", help="members B's JSON steps may add at their end")
    o = a.parse_args()
    gen = Erzeuger(o.seed)
    zeilen = FESTE + [gen.zeile() for _ in range(o.n)]
    if o.zeilen:
        print(json.dumps([z.decode("latin-1") for z in zeilen]))
        return 0
    if o.b is None:
        a.error("A and B are needed")
    praefix_b = shlex.split(o.b_emulator)
    argumente = [f"--schritte={o.schritte}"] if o.schritte else []
    mehr = set(filter(None, o.b_mehr.split(",")))
    if mehr and o.schritte != "json":
        a.error("--b-mehr needs --schritte json")
    laeufe = unterschiede = 0
    ausgaenge = {}
    for programm in PROGRAMME:
        pa, pb = pfad(o.a, programm), pfad(o.b, programm)
        for eingabe in [b""] if programm == "postrech" else zeilen:
            ra = lauf(pa, [], eingabe, argumente)
            out, err, st = lauf(pb, praefix_b, eingabe, argumente)
            err_lf = als_lf(err, o.b_crlf)
            if mehr and err_lf is not None:
                err_lf = ohne_mehr(ra[1], err_lf, mehr)
            rb = (als_lf(out, o.b_crlf), err_lf, st)
            laeufe += 1
            ausgaenge[ra[2]] = ausgaenge.get(ra[2], 0) + 1
            if ra != rb:
                unterschiede += 1
                if unterschiede <= 10:
                    print(f"{programm} {eingabe!r}\n  A: {ra!r}\n  B: {(out, err, st)!r}")
    print(f"{laeufe} runs, exit statuses of A {dict(sorted(ausgaenge.items()))}, "
          f"{unterschiede} differences")
    return 1 if unterschiede else 0


if __name__ == "__main__":
    sys.exit(main())
