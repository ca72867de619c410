#!/usr/bin/env python3
"""Puts the names of a program's routines into the program itself, in its
.gnu_debugdata section: an ELF file holding only the symbol table of the
program's code, compressed with xz. The debug library that names the
addresses of a stack (elfutils' libdwfl, framework/Debug.h) reads that
section when the program has no symbol table of its own.

The Debian package runs it on the staged program (cmake/Installation.cmake)
just before the package's generator moves the debug information into the
debug-symbols package and strips the program: a stack printed without that
package still names its routines, and with it names its files and lines.

    noms_routines.py <program>

Only the routines the dynamic symbol table does not already name are kept
(functions, local and weak ones too: inline functions and templates are
weak); the compiler's notes (.comment) are taken out, as Debian's
stripping does. objcopy, nm and xz (binutils, xz-utils) do the work.
"""
import os
import subprocess
import sys
import tempfile

GENRES_ROUTINES = {"T", "t", "W"}


def symboles(programme, dynamiques):
    sortie = subprocess.run(["nm", "--format=posix", "--defined-only"] + (["-D"] if dynamiques else []) + [programme],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True).stdout
    noms = set()
    for ligne in sortie.splitlines():
        champs = ligne.split()
        if len(champs) >= 2 and (dynamiques or champs[1] in GENRES_ROUTINES):
            noms.add(champs[0])
    return noms


def main():
    if len(sys.argv) != 2:
        print("usage: noms_routines.py <program>", file=sys.stderr)
        return 2
    programme = sys.argv[1]
    with tempfile.TemporaryDirectory() as dossier:
        gardes = os.path.join(dossier, "symboles")
        with open(gardes, "w") as f:
            f.writelines(n + "\n" for n in sorted(symboles(programme, False) - symboles(programme, True)))
        debug = os.path.join(dossier, "debug")
        noms = os.path.join(dossier, "noms")
        subprocess.run(["objcopy", "--only-keep-debug", programme, debug], check=True)
        subprocess.run(["objcopy", "--strip-all", "--remove-section=.gdb_index", "--remove-section=.comment",
                        "--keep-symbols=" + gardes, debug, noms], check=True)
        subprocess.run(["xz", "--force", noms], check=True)
        # The compiler's notes (.comment) go too, as Debian's stripping does.
        subprocess.run(["objcopy", "--remove-section=.gnu_debugdata", "--remove-section=.comment",
                        "--add-section", ".gnu_debugdata=" + noms + ".xz", programme], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
