#!/usr/bin/env python3
"""Writes base preferences blocks (the control file's content) as fixtures.

  smp_6_0_7.bin    current layout: 64-byte header of 16-bit words (version
                   6.0.7 at 0/2/4, build at 22, places per day 6, days per
                   week 8 (the count of the working days), hours per day
                   10, working days 12, midday 14,
                   spacings 18/20, contributions per year 28, teacher
                   default 32, half-board 34-40, recomputation inverted 42,
                   grouping 44, legacy display 46, management by students
                   48, headcounts 50); then default contribution, HSS
                   threshold and maximum, HSA threshold and maximum, T1
                   cycle, T3 minimum (u32 each); first date (f64); locked
                   weeks (7 bytes); last verification and repair (f64),
                   errors (u16, u16); 18 bytes of hour labels per place;
                   42 counters; half-board kinds; web root file (text);
                   web option; establishment name (string[255]); server
                   backup and archive; closure, journal; 36-byte sites
                   record; automatic backup; link option; automatic export;
                   modules and apprentice-centre switches; a sized block of
                   4 zero bytes.
  smp_3_1_5.bin    a 3.1.5 block: working days in the old numbering, a
                   dropped u32 after the default contribution, the two T1
                   maxima, 25 counters, old web-publication data.
  smp_2_0_100.bin  a 2.0.100 block: 172 skipped bytes, 7-byte hour labels,
                   no counters, nothing after the labels.

Texts are a u32 length and their CP1252 bytes. Run from this folder:
python3 generer_preferences_base.py
"""
import datetime
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")
LUNDI = float((datetime.date(2026, 9, 7) - datetime.date(1899, 12, 30)).days)


class Bloc:
    def __init__(self):
        self.b = bytearray()

    def u8(self, v):
        self.b += struct.pack("<B", v)

    def u16(self, v):
        self.b += struct.pack("<H", v)

    def u32(self, v):
        self.b += struct.pack("<I", v & 0xFFFFFFFF)

    def f64(self, v):
        self.b += struct.pack("<d", v)

    def zeros(self, n):
        self.b += bytes(n)

    def texte(self, s):
        o = s.encode("cp1252")
        self.u32(len(o))
        self.b += o

    def courte(self, s, n):
        o = s.encode("cp1252")
        self.b += bytes([len(o)]) + o + bytes(n - len(o))

    def entete(self, mots):
        e = bytearray(64)
        for offset, valeur in mots.items():
            struct.pack_into("<H", e, offset, valeur)
        self.b += e


def courant():
    o = Bloc()
    o.entete({0: 6, 2: 0, 4: 7, 6: 4, 8: 5, 10: 2, 12: 0x3E, 14: 2, 18: 1, 20: 2, 22: 2, 28: 0, 32: 10,
              34: 1, 36: 1, 38: 2, 40: 1, 42: 1, 44: 1, 46: 3, 48: 1, 50: 1})
    for v in (1234, 3, 4, 5, 6, 2, 1):
        o.u32(v)
    o.f64(LUNDI - 7)
    o.b += bytes([0x0E, 0, 0, 0, 0, 0, 0])
    o.f64(LUNDI + 1)
    o.f64(LUNDI + 2)
    o.u16(5)
    o.u16(7)
    debuts = [("08h00", 1, 0), ("08h30", 0, 1), ("09h00", 1, 1), ("09h30", 0, 0)]
    fins = [("08h30", 1, 1), ("09h00", 0, 0), ("09h30", 1, 0), ("10h00", 1, 1)]
    for d, f in zip(debuts, fins):
        for texte, ecran, impression in (d, f):
            o.courte(texte, 6)
            o.u8(ecran)
            o.u8(impression)
    compteurs = [100 + i for i in range(42)]
    compteurs[7], compteurs[15], compteurs[16], compteurs[17] = 7007, 1515, 1616, 1717
    for c in compteurs:
        o.u32(c)
    o.u8(9)
    o.texte("/web/accueil.htm")
    o.u8(1)
    o.courte("Lyc\u00e9e du Parc", 255)
    o.u8(0); o.u32(6); o.texte("/serveur"); o.f64(LUNDI + 1.25)
    o.u8(0); o.f64(0.25); o.u32(9); o.texte("/archives"); o.f64(LUNDI + 2.25)
    o.u8(1); o.u8(1); o.u32(9)
    o.b += sites()
    o.u8(1); o.texte("/sauve/"); o.u32(3); o.f64(LUNDI + 0.5)
    o.u8(1)
    o.texte("/export"); o.u8(1); o.u8(2); o.f64(0.75); o.u32(5); o.u8(0)
    o.u8(1); o.u8(1)
    o.u32(4); o.u32(0)
    return bytes(o.b)


def sites():
    """Sites on, pause 1 at 2, pause 2 off at 3, pause 3 at 4, maxima 5 and 6."""
    s = bytearray(36)
    s[0] = 1
    s[4] = 1
    struct.pack_into("<i", s, 8, 2)
    struct.pack_into("<i", s, 16, 3)
    s[20] = 1
    struct.pack_into("<i", s, 24, 4)
    struct.pack_into("<ii", s, 28, 5, 6)
    return bytes(s)


def v315():
    o = Bloc()
    o.entete({0: 3, 2: 1, 4: 5, 22: 9, 6: 2, 8: 5, 10: 2, 12: 0x1F, 14: 7, 28: 1, 32: 11, 42: 1, 44: 1,
              48: 1})
    for v in (500, 99, 3600, 310, 144000, 13100, 1111, 2222, 4, 18000):
        o.u32(v)
    o.f64(LUNDI)
    o.b += bytes([0x06, 0, 0, 0, 0, 0, 0])
    o.zeros(7 + 14)
    o.f64(LUNDI + 3); o.f64(0); o.u16(1); o.u16(2)
    for texte in ("08h00", "09h00", " 9h00", "10h00"):
        o.courte(texte, 6)
        o.u8(1)
        o.u8(0)
    for i in range(25):
        o.u32(1000 + i)
    o.u8(17)
    o.texte("/pub/index.html")
    o.courte("COLLEGE", 255)
    o.u8(1); o.u32(0); o.texte("  /srv  "); o.f64(0)
    o.u8(1); o.f64(0.5); o.u32(3); o.texte("/arch"); o.f64(0)
    o.zeros(1319 + 33)
    o.u32(2); o.u32(8); o.zeros(16)
    return bytes(o.b)


def v20100():
    o = Bloc()
    o.entete({0: 2, 2: 0, 4: 100, 6: 2, 8: 6, 10: 2, 12: 0x55, 28: 1})
    for v in (30, 0, 3400, 1, 2, 3, 77, 5, 17000):
        o.u32(v)
    o.zeros(172)
    o.f64(LUNDI)
    o.zeros(7)
    o.zeros(14)
    for texte in ("08h00", "09h00", "09h00", "10h00"):
        o.courte(texte, 6)
    return bytes(o.b)


def main():
    for nom, octets in (("smp_6_0_7.bin", courant()), ("smp_3_1_5.bin", v315()), ("smp_2_0_100.bin", v20100())):
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(octets)


if __name__ == "__main__":
    main()
