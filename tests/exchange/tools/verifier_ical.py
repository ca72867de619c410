#!/usr/bin/env python3
"""Checks iCalendar files against RFC 5545's rules a reader relies on: UTF-8
without a byte-order mark, every line ended by CR LF and no bare CR or LF,
physical lines of at most 75 octets, folded lines unfolding to content
lines "name[;params]:value", BEGIN/END balanced, and TEXT values escaped
(a backslash only before \\ ; , n or N; no bare ';' or ','; no control
character but a tab). Prints, per file, the unescaped value of each
X-WR-CALNAME, SUMMARY, LOCATION, DESCRIPTION and UID in hex of its UTF-8 text,
and each DTSTART/DTEND as it stands. Exit status 1 with the reason on the
first fault."""
import re
import sys

TEXTE = ('X-WR-CALNAME', 'SUMMARY', 'LOCATION', 'DESCRIPTION', 'UID')


def faute(nom, message):
    print('faute', nom, message)
    sys.exit(1)


def desechapper(nom, valeur):
    resultat, i = '', 0
    while i < len(valeur):
        c = valeur[i]
        if c == '\\':
            if i + 1 >= len(valeur) or valeur[i + 1] not in '\\;,nN':
                faute(nom, 'barre oblique inverse seule dans %r' % valeur)
            resultat += '\n' if valeur[i + 1] in 'nN' else valeur[i + 1]
            i += 2
            continue
        if c in ';,':
            faute(nom, '%r non echappe dans %r' % (c, valeur))
        if (ord(c) < 0x20 and c != '\t') or ord(c) == 0x7F:
            faute(nom, 'caractere de controle dans %r' % valeur)
        resultat += c
        i += 1
    return resultat


for nom in sys.argv[1:]:
    brut = open(nom, 'rb').read()
    if brut.startswith(b'\xef\xbb\xbf'):
        faute(nom, 'BOM')
    try:
        brut.decode('utf-8', 'strict')
    except UnicodeDecodeError as e:
        faute(nom, e)
    if not brut.endswith(b'\r\n'):
        faute(nom, 'fin sans CR LF')
    physiques = brut[:-2].split(b'\r\n')
    for p in physiques:
        if b'\r' in p or b'\n' in p:
            faute(nom, 'CR ou LF seul dans %r' % p)
        if len(p) > 75:
            faute(nom, 'ligne de %d octets' % len(p))
    logiques = []
    for p in physiques:
        if p[:1] in (b' ', b'\t'):
            if not logiques:
                faute(nom, 'pliage en tete')
            logiques[-1] += p[1:]
        else:
            logiques.append(p)
    pile = []
    print('fichier')
    for l in logiques:
        l = l.decode('utf-8')
        m = re.fullmatch(r'([A-Za-z0-9-]+)((?:;[A-Za-z0-9-]+=[^;:,"]*)*):(.*)', l, re.S)
        if not m:
            faute(nom, 'ligne %r' % l)
        propriete, valeur = m.group(1).upper(), m.group(3)
        if propriete == 'BEGIN':
            pile.append(valeur)
        elif propriete == 'END':
            if not pile or pile.pop() != valeur:
                faute(nom, 'END:%s' % valeur)
        elif propriete in TEXTE:
            print(propriete, '[' + desechapper(nom, valeur).encode('utf-8').hex() + ']')
        elif propriete in ('DTSTART', 'DTEND'):
            print(propriete, valeur)
    if pile:
        faute(nom, 'BEGIN sans END: %s' % pile)
