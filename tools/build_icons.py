#!/usr/bin/env python3
"""Builds the program's desktop icon: a white quill on a blue disc, the
wait window's logo (resources/images/LogoQuillonFairePatienter.txt) drawn
as shapes so that every size is sharp.

Writes, under --output, the icon theme's layout:

    hicolor/<n>x<n>/apps/quillon.png   for each size of --sizes
    hicolor/scalable/apps/quillon.svg

The shapes are given once, on a 48 x 48 square, and drawn both as SVG
paths and, for the PNG files, by filling the same polygons with 4 x 4
samples a pixel (Python's standard library only).
"""
import argparse
import math
import os
import struct
import zlib

# Colours of the logo: the disc, its ring, the quill.
BLEU = (0x2F, 0x6F, 0xD0)
BLEU_FONCE = (0x1F, 0x4F, 0x9F)
BLANC = (0xFF, 0xFF, 0xFF)

CENTRE, RAYON, ANNEAU = (24.0, 24.0), 23.0, 1.8


def _courbe(a, b, c, pas=12):
    """The points of the quadratic curve from a to c drawn towards b."""
    return [((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * b[0] + t * t * c[0],
             (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * b[1] + t * t * c[1])
            for t in (i / pas for i in range(1, pas + 1))]


# The quill, from its tip at the lower left to its top at the upper right:
# the vane, a leaf drawn by two curves, then the shaft across it.
POINTE, SOMMET = (11.0, 41.0), (39.5, 8.0)
PLUME = [POINTE] + _courbe(POINTE, (16.0, 17.0), SOMMET) + _courbe(SOMMET, (33.0, 33.0), POINTE)[:-1]


def _trait(a, b, largeur):
    """The rectangle of a stroke of that width from a to b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * largeur / 2, dx / n * largeur / 2
    return [(a[0] + ox, a[1] + oy), (b[0] + ox, b[1] + oy), (b[0] - ox, b[1] - oy), (a[0] - ox, a[1] - oy)]


TIGE = _trait((9.0, 43.5), (34.0, 14.0), 1.6)
# The nib, below the vane's tip.
BEC = _trait((8.0, 44.8), (12.5, 39.5), 1.4)


def _dans_polygone(x, y, points):
    dedans = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            dedans = not dedans
        j = i
    return dedans


def _couleur(x, y):
    """The colour at a point of the 48 x 48 square, or None outside."""
    d = math.hypot(x - CENTRE[0], y - CENTRE[1])
    if d > RAYON:
        return None
    if d > RAYON - ANNEAU:
        return BLEU_FONCE
    if _dans_polygone(x, y, BEC):
        return BLANC
    if _dans_polygone(x, y, TIGE):
        return BLEU
    if _dans_polygone(x, y, PLUME):
        return BLANC
    return BLEU


def pixels(taille, echantillons=4):
    """The icon's RGBA rows at that size."""
    lignes = []
    pas = 48.0 / taille
    n = echantillons * echantillons
    for py in range(taille):
        ligne = bytearray()
        for px in range(taille):
            r = g = b = a = 0
            for sy in range(echantillons):
                for sx in range(echantillons):
                    c = _couleur((px + (sx + 0.5) / echantillons) * pas, (py + (sy + 0.5) / echantillons) * pas)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            # Colours averaged over the covered samples only: the edge
            # keeps the disc's colour and fades by its alpha.
            ligne += bytes((r // a, g // a, b // a, 255 * a // n)) if a else bytes(4)
        lignes.append(bytes(ligne))
    return lignes


def png(largeur, hauteur, lignes):
    def bloc(genre, donnees):
        return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(">I", zlib.crc32(genre + donnees))
    brut = b"".join(b"\0" + ligne for ligne in lignes)
    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0)) +
            bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))


def svg():
    def chemin(points):
        return "M " + " L ".join("%.2f %.2f" % p for p in points) + " Z"
    def hexa(c):
        return "#%02X%02X%02X" % c
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="%s"/>\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="%s"/>\n'
            '  <path d="%s" fill="%s"/>\n'
            '  <path d="%s" fill="%s"/>\n'
            '  <path d="%s" fill="%s"/>\n'
            '</svg>\n') % (CENTRE[0], CENTRE[1], RAYON, hexa(BLEU_FONCE), CENTRE[0], CENTRE[1], RAYON - ANNEAU,
                           hexa(BLEU), chemin(PLUME), hexa(BLANC), chemin(TIGE), hexa(BLEU), chemin(BEC), hexa(BLANC))


def ecrire_si_change(chemin, contenu):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    if os.path.exists(chemin):
        with open(chemin, "rb") as f:
            if f.read() == contenu:
                return
    with open(chemin, "wb") as f:
        f.write(contenu)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--output", required=True)
    p.add_argument("--sizes", default="16,24,32,48,64,128,256")
    p.add_argument("--name", default="quillon")
    args = p.parse_args()
    for taille in (int(t) for t in args.sizes.split(",")):
        ecrire_si_change(os.path.join(args.output, "hicolor", "%dx%d" % (taille, taille), "apps", args.name + ".png"),
                         png(taille, taille, pixels(taille)))
    ecrire_si_change(os.path.join(args.output, "hicolor", "scalable", "apps", args.name + ".svg"), svg().encode())


if __name__ == "__main__":
    main()
