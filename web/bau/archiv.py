#!/usr/bin/env python3
"""The page's folder as one zip, for a school's server, a course platform or
a stick:

    archiv.py ZIP TOP FOLDER FILE...

writes the FILEs of FOLDER into ZIP under the one directory TOP. The same
files give the same bytes on every build: the entries sorted, every time the
one of the commit, fixed permissions, no extra fields. The time is
SOURCE_DATE_EPOCH if set, else the commit time of the source's HEAD, else
the earliest a zip can hold. ZIP is rewritten only when its bytes change.
"""
import io
import os
import subprocess
import sys
import time
import zipfile

ERSTE_ZEIT = 315532800  # 1980-01-01 00:00 UTC: a zip holds nothing older
LETZTE_ZEIT = 4354819199  # 2107-12-31 23:59:59 UTC: nor anything newer


def zeit():
    if os.environ.get('SOURCE_DATE_EPOCH'):
        sekunden = int(os.environ['SOURCE_DATE_EPOCH'])
    else:
        quelle = os.path.dirname(os.path.abspath(__file__))
        try:
            sekunden = int(subprocess.run(['git', '-C', quelle, 'log', '-1', '--format=%ct'],
                                          capture_output=True, text=True, check=True).stdout)
        except (OSError, subprocess.CalledProcessError, ValueError):
            sekunden = ERSTE_ZEIT
    # A zip's times are local times without a zone; UTC keeps them the
    # same wherever it is built.
    return time.gmtime(min(max(sekunden, ERSTE_ZEIT), LETZTE_ZEIT))[:6]


def eintrag(name, modus, datum):
    info = zipfile.ZipInfo(name, datum)
    info.create_system = 3  # Unix, so that unzip takes the permissions
    info.external_attr = modus << 16
    return info


def packe(oben, ordner, dateien):
    datum = zeit()
    puffer = io.BytesIO()
    with zipfile.ZipFile(puffer, 'w') as archiv:
        # 0x10: the directory flag of MS-DOS, for unpackers that look at it alone
        verzeichnis = eintrag(oben + '/', 0o40755, datum)
        verzeichnis.external_attr |= 0x10
        archiv.writestr(verzeichnis, b'')
        for name in sorted(dateien):
            with open(os.path.join(ordner, name), 'rb') as datei:
                inhalt = datei.read()
            archiv.writestr(eintrag(oben + '/' + name, 0o100644, datum), inhalt,
                            compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)
    return puffer.getvalue()


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip())
    ziel, oben, ordner, dateien = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    inhalt = packe(oben, ordner, dateien)
    try:
        with open(ziel, 'rb') as alt:
            if alt.read() == inhalt:
                return
    except FileNotFoundError:
        pass
    neu = ziel + '.neu'
    with open(neu, 'wb') as datei:
        datei.write(inhalt)
    os.replace(neu, ziel)


if __name__ == '__main__':
    main()
