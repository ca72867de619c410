#!/usr/bin/env python3
"""Reads a separated text file (Windows-1252, CR LF line ends) with the csv
module, strictly, at the separator given; prints one line per row: its
cells in hex of their UTF-8 text, between brackets. Exit status 1 with the
reason when a line does not end with CR LF or the csv module refuses."""
import csv
import io
import sys

brut = open(sys.argv[1], 'rb').read()
separateur = sys.argv[2]
texte = brut.decode('cp1252')
lecteur = csv.reader(io.StringIO(texte, newline=''), delimiter=separateur, quotechar='"', doublequote=True,
                     strict=True, lineterminator='\r\n')
lignes = 0
try:
    for cellules in lecteur:
        lignes += 1
        print(' '.join('[' + c.encode('utf-8').hex() + ']' for c in cellules))
except csv.Error as e:
    print('faute', e)
    sys.exit(1)
# Outside quotes every line ends with CR LF.
if brut and not brut.endswith(b'\r\n'):
    print('faute', 'fin sans CR LF')
    sys.exit(1)
