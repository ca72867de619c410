#!/usr/bin/env python3
"""A strict reader of dBase III files (no library): checks the layout a
reader relies on and prints, one line each, the header lengths, the fields
(name, type, length, decimals), then every record as its values in hex of
their UTF-8 text (read in the OEM page 850; character values without their
trailing blanks), between brackets. Exit status 1 with the reason on a
layout error."""
import datetime
import re
import sys


def faute(message):
    print('faute', message)
    sys.exit(1)


donnees = open(sys.argv[1], 'rb').read()
if len(donnees) < 34 or donnees[0] != 0x03:
    faute('en-tete')
nombre = int.from_bytes(donnees[4:8], 'little')
longueurEntete = int.from_bytes(donnees[8:10], 'little')
longueurEnregistrement = int.from_bytes(donnees[10:12], 'little')
champs = []
position = 32
while donnees[position] != 0x0D:
    d = donnees[position:position + 32]
    if len(d) < 32:
        faute('descripteurs sans fin')
    brut = d[0:11].split(b'\0')[0]
    if any(d[len(brut):11]):
        faute('nom suivi d\'autre chose que des NUL')
    nom = brut.decode('ascii', 'strict')
    if not re.fullmatch(r'[A-Z0-9_]{1,10}', nom.upper()) or nom in [c[0] for c in champs]:
        faute('nom de champ %r' % nom)
    type_ = chr(d[11])
    if type_ not in 'CNDLM' or d[16] == 0:
        faute('champ %s type %r longueur %d' % (nom, type_, d[16]))
    champs.append((nom, type_, d[16], d[17]))
    position += 32
if longueurEntete != position + 2 or donnees[position + 1] != 0:
    faute('longueur d\'en-tete %d, descripteurs jusqu\'a %d' % (longueurEntete, position))
if longueurEnregistrement != 1 + sum(c[2] for c in champs):
    faute('longueur d\'enregistrement %d' % longueurEnregistrement)
if len(donnees) != longueurEntete + nombre * longueurEnregistrement + 1 or donnees[-1] != 0x1A:
    faute('taille %d pour %d enregistrements' % (len(donnees), nombre))
print('entete', longueurEntete, longueurEnregistrement, nombre)
for c in champs:
    print('champ', *c)
for i in range(nombre):
    e = donnees[longueurEntete + i * longueurEnregistrement:longueurEntete + (i + 1) * longueurEnregistrement]
    if e[0:1] != b' ':
        faute('drapeau de l\'enregistrement %d' % (i + 1))
    valeurs, decalage = [], 1
    for nom, type_, longueur, decimales in champs:
        texte = e[decalage:decalage + longueur].decode('cp850')
        decalage += longueur
        if type_ == 'N' and texte.strip():
            if not re.fullmatch(r'[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)', texte.strip()):
                faute('nombre %r dans %s' % (texte, nom))
        if type_ == 'D' and texte.strip():
            datetime.datetime.strptime(texte, '%Y%m%d')
        valeurs.append('[' + texte.rstrip(' ').encode('utf-8').hex() + ']')
    print('valeurs', ' '.join(valeurs))
