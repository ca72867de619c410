#!/usr/bin/env python3
"""Writes stored course records (".CRS" slots) of every layout, from the
offset tables of the course layouts, as fixtures for the C++ reader, with
the values a reader must find in each (cours_attendus.txt, in Windows-1252,
a blank inside a value written "_").

Each fixture is one stored record named after the layout's class suffix
("crs_2048.bin" is read for bases below 2.0.48 ...). The expectations file
has one line per fixture: its name, then "champ=valeur" pairs, the values
as the record gives them before any reference is looked up:
  genre, etat                 bytes
  semaines, potentielles      the 7 bytes in hexadecimal, byte 0 first
  mobiles                     0 or 1
  differences, mode           bytes
  place, duree, seances       numbers
  matiere, ponderation, ponderation2, typologie, regroupement
                              stored identifiers ("-" where the layout has none)
  valeur, reserve             numbers
  protege, proprietaire       byte and text
  memo                        "t:<text>" for a text, "n:<number>", "-" for none
  effectif                    number
  initiales, date             text and date ("-" where the layout has no stamp)
  code                        the stamp code
  site                        the site's number

Run from this folder: python3 generer_cours.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

CODE_CHANGEMENT_VERSION = 0x800100FF

# Offsets by layout (None: the layout lacks the field). "memo" is
# ("t", offset) for a text[33], ("n", offset) for a number.
COLONNES = ["2048", "20119", "300", "301", "302", "305", "306", "3012", "3027", "317", "4099"]
TAILLES = {"2048": 64, "20119": 76, "300": 88, "301": 108, "302": 108, "305": 112, "306": 192,
           "3012": 192, "3027": 200, "317": 200, "4099": 103}
_ = None
TABLE = {
    "genre":        [_, _, _, 0, 0, 0, 0, 0, 0, 0, 0],
    "etat":         [7, 15, 15, 1, 1, 1, 1, 1, 1, 1, 1],
    "semaines":     [0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2],
    "potentielles": ["=", 7, 7, 9, 9, 9, 9, 9, 9, 9, 9],
    "mobiles":      [_, _, _, 17, 17, 17, 17, 17, 17, 17, 17],
    "differences":  [_, _, _, _, 18, 18, 18, 18, 18, 18, 18],
    "mode":         [_, _, _, 18, 19, 19, 19, 19, 19, 19, 19],
    "place":        [8, 16, 16, 20, 20, 20, 20, 20, 20, 20, 20],
    "duree":        [10, 18, 18, 22, 22, 22, 22, 22, 22, 22, 22],
    "seances":      [_, 20, 20, 24, 24, 24, 24, 24, 24, 24, 24],
    "matiere":      [16, 24, 24, 28, 28, 28, 28, 28, 28, 28, 28],
    "ponderation":  [20, 28, 28, 32, 32, 32, 32, 32, 32, 32, 32],
    "ponderation2": [_, _, _, _, _, _, _, _, 36, 36, 36],
    "typologie":    [24, 32, 32, 36, 36, 36, 36, 36, 40, 40, 40],
    "regroupement": [_, _, _, _, _, _, _, 44, 48, 48, 48],
    "valeur":       [36, 44, 44, 44, 44, 44, 44, 48, 52, 52, 52],
    "reserve":      [56, 64, 64, 64, 64, 64, 64, 68, 72, 72, 69],
    "protege":      [_, 69, 69, 69, 69, 69, 69, 73, 77, 77, 74],
    "proprietaire": [_, 70, 70, 70, 70, 70, 70, 74, 78, 78, 75],
    "memo":         [_, _, _, ("t", 74), ("t", 74), ("t", 74), ("t", 74), ("t", 78), ("t", 82), ("t", 82),
                     ("n", 79)],
    "effectif":     [_, _, _, _, _, 108, 108, 112, 116, 116, 83],
    "initiales":    [_, _, 74, _, _, _, 112, 116, 120, 120, 87],
    "date":         [_, _, 80, _, _, _, 120, 120, 128, 128, 91],
    "code":         [_, _, _, _, _, _, _, _, _, _, 99],
}
# Layouts whose family-differences byte is a flag (true gives 2).
DIFFERENCES_BOOLEENNES = {"302", "305", "306", "3012", "3027"}

# The current layout (102 bytes).
COURANT = {"genre": 0, "etat": 1, "semaines": 2, "potentielles": 9, "mobiles": 16, "differences": 17,
           "mode": 18, "place": 19, "duree": 21, "seances": 23, "matiere": 27, "ponderation": 31,
           "ponderation2": 35, "typologie": 39, "regroupement": 47, "valeur": 51, "reserve": 64,
           "protege": 69, "proprietaire": 70, "memo": ("n", 74), "effectif": 78, "initiales": 82,
           "date": 86, "code": 94, "site": 98}
TAILLE_COURANTE = 102


def semaines(liste):
    b = bytearray(7)
    for s in liste:
        b[s // 8] |= 1 << (s % 8)
    return bytes(b)


def nombre_semaines(b):
    return sum(1 for s in range(1, 53) if b[s // 8] >> (s % 8) & 1)


def texte(buf, off, maxi, s):
    b = s.encode("cp1252")
    buf[off] = len(b)
    b = b[:maxi]
    buf[off + 1:off + 1 + len(b)] = b


def lire_texte(s, maxi):
    return s.encode("cp1252")[:maxi].decode("cp1252")


def ecrire(buf, dispo, valeurs):
    """Writes every field the layout holds; answers the expectations."""
    attendu = {}
    for champ, v in valeurs.items():
        off = dispo.get(champ)
        if champ == "potentielles" and off == "=":
            continue
        if off is None:
            continue
        if champ in ("genre", "etat", "mobiles", "differences", "mode", "protege"):
            buf[off] = v
        elif champ in ("semaines", "potentielles"):
            buf[off:off + 7] = v
        elif champ in ("place", "duree", "seances"):
            struct.pack_into("<H", buf, off, v)
        elif champ in ("matiere", "ponderation", "ponderation2", "typologie", "regroupement", "valeur",
                       "effectif", "site"):
            struct.pack_into("<i", buf, off, v)
        elif champ in ("reserve", "code"):
            struct.pack_into("<I", buf, off, v)
        elif champ in ("proprietaire", "initiales"):
            texte(buf, off, 3, v)
        elif champ == "date":
            struct.pack_into("<d", buf, off, v)
        elif champ == "memo":
            genre, o = off
            if genre == "t":
                texte(buf, o, 33, v)
            else:
                struct.pack_into("<I", buf, o, v)
    return attendu


def attendus(dispo, valeurs, colonne):
    """What a reader of this layout finds, before the references."""
    def a(champ):
        return dispo.get(champ) is not None
    semaines_lues = valeurs["semaines"]
    potentielles = semaines_lues if dispo.get("potentielles") == "=" else valeurs["potentielles"]
    seances = valeurs["seances"] if a("seances") else nombre_semaines(potentielles)
    if a("mobiles"):
        mobiles = valeurs["mobiles"]
    elif a("seances"):
        mobiles = 1 if seances != nombre_semaines(potentielles) else 0
    else:
        mobiles = 0
    differences = 0
    if a("differences"):
        d = valeurs["differences"]
        differences = (2 if d else 0) if colonne in DIFFERENCES_BOOLEENNES else d
    memo = "-"
    if a("memo"):
        genre, _o = dispo["memo"]
        memo = "t:" + lire_texte(valeurs["memo_texte"], 33) if genre == "t" else "n:%d" % valeurs["memo_numero"]
    r = {
        "genre": valeurs["genre"] if a("genre") else 2,
        "etat": valeurs["etat"],
        "semaines": semaines_lues.hex(),
        "potentielles": potentielles.hex(),
        "mobiles": mobiles,
        "differences": differences,
        "mode": valeurs["mode"] if a("mode") else 0,
        "place": valeurs["place"],
        "duree": valeurs["duree"],
        "seances": seances,
        "matiere": valeurs["matiere"],
        "ponderation": valeurs["ponderation"],
        "ponderation2": valeurs["ponderation2"] if a("ponderation2") else "-",
        "typologie": valeurs["typologie"],
        "regroupement": valeurs["regroupement"] if a("regroupement") else "-",
        "valeur": valeurs["valeur"],
        "reserve": valeurs["reserve"],
        "protege": valeurs["protege"] if a("protege") else 0,
        "proprietaire": lire_texte(valeurs["proprietaire"], 3) if a("proprietaire") else "",
        "memo": memo,
        "effectif": valeurs["effectif"] if a("effectif") else 0,
        "initiales": lire_texte(valeurs["initiales"], 3) if a("initiales") else "-",
        "date": repr(valeurs["date"]) if a("date") else "-",
        "code": valeurs["code"] if a("code") else CODE_CHANGEMENT_VERSION,
        "site": valeurs["site"] if a("site") else 0,
    }
    return r


def valeurs_de_base(k):
    """Values that differ from one layout to the next (k: the layout's rank)."""
    return {
        "genre": 1,
        "etat": 2,
        "semaines": semaines([3, 4, 5, 10 + k]),
        "potentielles": semaines([3, 4, 5, 6, 10 + k, 52]),
        "mobiles": 0,
        "differences": 4,
        "mode": 1,
        "place": 40 + k,
        "duree": 2 + k,
        "seances": 4,
        "matiere": 228 * (2 + k),
        "ponderation": 4 * (3 + k),
        "ponderation2": 4 * (5 + k),
        "typologie": 20 * (1 + k),
        "regroupement": 9 * (2 + k),
        "valeur": -1000 - k,
        "reserve": 0xCAFE0000 + k,
        "protege": 1,
        "proprietaire": "AB%d" % (k % 10),
        "memo_texte": "mémo %d" % k,
        "memo_numero": 7 + k,
        "memo": None,
        "effectif": 25 + k,
        "initiales": "XY%d" % (k % 10),
        "date": 45000.5 + k,
        "code": 0x80190200 + k,
        "site": 3 + k,
    }


def dispo_de(colonne):
    k = COLONNES.index(colonne)
    return {champ: offs[k] for champ, offs in TABLE.items()}


def record(dispo, taille, valeurs, colonne):
    b = bytearray(taille)
    v = dict(valeurs)
    if dispo.get("memo") is not None:
        v["memo"] = v["memo_texte"] if dispo["memo"][0] == "t" else v["memo_numero"]
    ecrire(b, dispo, {c: x for c, x in v.items() if c not in ("memo_texte", "memo_numero")})
    return b, attendus(dispo, valeurs, colonne)


def ligne(nom, attendu):
    return nom + " " + " ".join("%s=%s" % (c, str(v).replace(" ", "_")) for c, v in attendu.items())


def main():
    os.makedirs(SORTIE, exist_ok=True)
    fixtures = []
    for k, colonne in enumerate(COLONNES):
        v = valeurs_de_base(k)
        fixtures.append(("crs_%s.bin" % colonne,) + record(dispo_de(colonne), TAILLES[colonne], v, colonne))
    # The cases the layouts' rules turn on.
    v = valeurs_de_base(1)
    v["seances"] = nombre_semaines(v["potentielles"])  # the count of its weeks: fixed sessions
    fixtures.append(("crs_20119_fixe.bin",) + record(dispo_de("20119"), 76, v, "20119"))
    v = valeurs_de_base(3)
    v["differences"] = 0
    fixtures.append(("crs_301_sans_difference.bin",) + record(dispo_de("301"), 108, v, "301"))
    v = valeurs_de_base(4)
    v["differences"] = 1
    fixtures.append(("crs_302_difference.bin",) + record(dispo_de("302"), 108, v, "302"))
    v = valeurs_de_base(8)
    v["memo_texte"] = ""
    fixtures.append(("crs_3027_sans_memo.bin",) + record(dispo_de("3027"), 200, v, "3027"))
    v = valeurs_de_base(8)
    v["memo_texte"] = "abc"
    fixtures.append(("crs_3027_memo_abc.bin",) + record(dispo_de("3027"), 200, v, "3027"))
    v = valeurs_de_base(9)
    v["typologie"] = -1
    fixtures.append(("crs_317_sans_typologie.bin",) + record(dispo_de("317"), 200, v, "317"))
    v = valeurs_de_base(11)
    fixtures.append(("crs_courant.bin",) + record(COURANT, TAILLE_COURANTE, v, "courant"))
    # A length byte above the field's room: the text stops at its room.
    v = valeurs_de_base(11)
    b, a = record(COURANT, TAILLE_COURANTE, v, "courant")
    b[70] = 200
    a["proprietaire"] = (b[71:74]).decode("cp1252")
    fixtures.append(("crs_courant_longueur_excessive.bin", b, a))

    lignes = []
    for nom, donnees, attendu in fixtures:
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(bytes(donnees))
        lignes.append(ligne(nom, attendu))
    with open(os.path.join(SORTIE, "cours_attendus.txt"), "w", encoding="cp1252", newline="\n") as f:
        f.write("\n".join(lignes) + "\n")


if __name__ == "__main__":
    main()
