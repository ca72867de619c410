#!/usr/bin/env python3
"""Independent reader of a resource table file (".RES") in the current
layout: a header slot of 560 bytes 0xFF, then 560-byte slots (a slot of all
0xFF is free). Prints the file's size, then one line per record:

    fichier PLAN.RES
    taille 1120
    fiche 560;Nom=Martin;Prenom=Luc;...

Integers are little-endian; texts are a length byte and CP1252 characters.
Teacher-only fields (220 to 559) are printed for teachers only, and a
non-teacher record whose teacher bytes are not all zero is reported.
Several files may be given; each begins with a "fichier <name>" line.
"""
import struct
import sys

TAILLE = 560


def texte(r, off, maxi):
    n = r[off]
    if n > maxi:
        raise ValueError("texte trop long a %d : %d" % (off, n))
    return r[off + 1:off + 1 + n].decode("cp1252")


def i32(r, off):
    return struct.unpack_from("<i", r, off)[0]


def fiche(r):
    c = {}
    c["IdentifiantExterne"] = texte(r, 0, 80)
    c["Nom"] = texte(r, 81, 30)
    c["Code"] = texte(r, 112, 16)
    c["Partition"] = i32(r, 132)
    c["EffectifSaisi"] = i32(r, 140)
    c["EffectifCalcule"] = i32(r, 144)
    c["Publiee"] = r[152]
    c["HorsEnseignement"] = r[153]
    c["MaxJour"] = i32(r, 156)
    c["MaxSemaine"] = i32(r, 160)
    c["Semaines"] = r[164:171].hex()
    c["Proprietaire"] = texte(r, 171, 3)
    c["Identifiant"] = struct.unpack_from("<I", r, 176)[0]
    genre = r[180]
    c["Genre"] = genre
    if genre == 0:
        c["Quota"] = i32(r, 184)
        for k, nom in enumerate(["T1", "T1Semaine", "T1Cycle", "T2", "T3", "Mois", "Mensuel"]):
            c[nom] = i32(r, 188 + 4 * k)
        c["ModeHS"] = r[216]
        c["AdresseCivilite"] = i32(r, 220)
        c["AdresseStatut"] = i32(r, 224)
        c["MotDePasse"] = texte(r, 228, 30)
        c["Prenom"] = texte(r, 259, 30)
        c["EMail"] = texte(r, 290, 50)
        c["NomJeuneFille"] = texte(r, 341, 30)
        c["Adresse1"] = texte(r, 372, 60)
        c["Adresse2"] = texte(r, 433, 60)
        c["CodePostal"] = texte(r, 494, 5)
        c["AdresseVille"] = i32(r, 500)
        c["Fixe"] = texte(r, 504, 20)
        c["Portable"] = texte(r, 525, 20)
        c["Date"] = repr(struct.unpack_from("<d", r, 552)[0])
    else:
        if any(r[220:560]):
            raise ValueError("octets de professeur non nuls pour le genre %d" % genre)
        c["Prenom"] = texte(r, 259, 30)
        if genre == 5:
            c["Occurrences"] = i32(r, 184)
            c["Protection"] = r[188]
            c["IdentifiantSite"] = i32(r, 192)
        elif 1 <= genre <= 4:
            c["AdresseCalendrier"] = i32(r, 184)
            c["AdresseCursus"] = i32(r, 188)
            c["Liens"] = r[192]
    return c


def main(nom):
    data = open(nom, "rb").read()
    print("fichier", nom)
    print("taille", len(data))
    if len(data) < TAILLE or data[:TAILLE] != b"\xff" * TAILLE:
        raise SystemExit("entete absente")
    for pos in range(TAILLE, len(data) - TAILLE + 1, TAILLE):
        r = data[pos:pos + TAILLE]
        if r == b"\xff" * TAILLE:
            continue
        print("fiche %d;%s" % (pos, ";".join("%s=%s" % kv for kv in fiche(r).items())))


if __name__ == "__main__":
    for argument in sys.argv[1:]:
        main(argument)
