#!/usr/bin/env python3
"""Writes one stored teacher record (".RES" slot) for every layout of the
resource table, from the layouts' offset tables, and the values a reader
must find in it (data/res_dispositions.txt).

The fixtures are named res_v_<threshold>.bin after the threshold of the
layout (the first version that no longer uses it); the version used to read
them is one release below that threshold (the current layout: 6.0.0).

The expected values follow the readers' rules for what a layout lacks,
with the test's stand-ins for the other tables:
  civility address a -> record a // 100 (0 when not found)
  status address 200 -> record 2; any other -> by ratio
  status by ratio r -> record r (stands for the nearest ratio)
  default status -> record 9
  status values: T2 = T1 // 2, T1 max per week 11, per cycle 22
Run from this folder: python3 generer_dispositions_ressources.py
"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "data")

# Values written into every layout that holds the field.
NOM_COMPOSE = "MARTIN Luc"  # layouts that keep surname and first name together
NOM, PRENOM = "Martin", "Luc"
CODE = "M1"
EFFECTIF, EFFECTIF_CALCULE = 21, 19
MAX_JOUR, MAX_SEMAINE = 6, 25
QUOTA = 1800
CIVILITE = 100
STATUT = 200
RAPPORT_CENTIEMES = 50     # layout 2.0.87: hundredths
RAPPORT_DIX_MILLIEMES = 4500
T1, T1_SEMAINE, T1_CYCLE, T2, T3, MOIS, MENSUEL = 950, 12, 13, 400, 60, 10, 95
MODE_HS = 1
SEMAINES = bytes([0x06, 0, 0, 0, 0, 0, 0])  # weeks 1 and 2
MOT_DE_PASSE, EMAIL, PROPRIETAIRE = "pw", "luc@ex.fr", "OWN"
IDENTIFIANT = 321
NOM_JF, ADR1, ADR2, CP, FIXE, PORTABLE = "Durand", "2 rue Basse", "Appt 3", "69001", "0400000000", "0611111111"
DATE = 44000.5

# Layouts, oldest first: (threshold, size, {field: offset}, extra rules).
# "bloc" names the seven teacher values' offsets (T1, T1 per week, T1 per
# cycle, T2, T3, months, monthly quota) with None where not stored.
DISPOSITIONS = [
    ("2.0.15", 76, dict(nom=0, code=31, effectif=48, genre=56, quota=60, civilite=64), {"separer": True}),
    ("2.0.17", 80, dict(nom=0, code=31, effectif=48, genre=60, quota=64, civilite=68), {"separer": True}),
    ("2.0.86", 84, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, civilite=72),
     {"separer": True}),
    ("2.0.87", 84, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, civilite=72, rapport=76),
     {"separer": True, "rapport": "centiemes"}),
    ("2.0.91", 84, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, civilite=72, rapport=76),
     {"separer": True, "rapport": "dix"}),
    ("2.0.92", 96, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, rapport=76, t1=72, t3=80,
                        civilite=84), {"separer": True, "rapport": "dix"}),
    ("2.0.96", 100, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, rapport=76, t1=72, t3=80,
                         civilite=88), {"separer": True, "rapport": "dix"}),
    ("2.0.104", 104, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, rapport=76, t1=72, t3=84,
                          civilite=92), {"separer": True, "rapport": "dix"}),
    ("2.0.108", 116, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, rapport=76, t1=72, t3=84,
                          mois=92, mensuel=96, mode=100, civilite=104), {"separer": True, "rapport": "dix"}),
    ("2.0.113", 120, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, rapport=76, t1=72, t3=88,
                          mois=96, mensuel=100, mode=104, civilite=108), {"separer": True, "rapport": "dix"}),
    ("3.0.0", 120, dict(nom=0, code=31, effectif=48, max_jour=60, genre=64, quota=68, t1=72, t3=88,
                        mois=96, mensuel=100, mode=104, civilite=108, statut=112), {"separer": True}),
    ("3.0.3", 128, dict(nom=0, code=31, partition=44, effectif=52, max_jour=64, max_semaine=68, genre=72,
                        quota=76, t1=80, t1s=84, t1c=88, t2=92, t3=96, mois=104, mensuel=108, mode=112,
                        civilite=116, statut=120), {"separer": True}),
    ("3.0.31", 136, dict(nom=0, code=31, partition=44, effectif=52, max_jour=64, max_semaine=68, genre=80,
                         quota=84, t1=88, t1s=92, t1c=96, t2=100, t3=104, mois=112, mensuel=116, mode=120,
                         civilite=124, statut=128), {"separer": True}),
    ("3.1.6", 252, dict(nom=0, code=31, partition=44, effectif=52, max_jour=64, max_semaine=68, semaines=72,
                        genre=80, quota=84, t1=88, t1s=92, t1c=96, t2=100, t3=104, mois=112, mensuel=116,
                        mode=120, civilite=124, statut=128, mdp=136, prenom=167, email=198), {}),
    ("3.1.14.0", 248, dict(nom=0, code=31, partition=44, effectif=52, max_jour=64, max_semaine=68, semaines=72,
                           genre=80, quota=84, t1=88, t1s=92, t1c=96, t2=100, t3=104, mois=108, mensuel=112,
                           mode=116, civilite=120, statut=124, mdp=132, prenom=163, email=194), {}),
    ("3.1.99", 256, dict(nom=0, code=31, partition=44, effectif=52, max_jour=64, max_semaine=68, semaines=72,
                         proprietaire=79, identifiant=84, genre=88, quota=92, t1=96, t1s=100, t1c=104, t2=108,
                         t3=112, mois=116, mensuel=120, mode=124, civilite=128, statut=132, mdp=140, prenom=171,
                         email=202), {}),
    ("4.0.3", 268, dict(nom=0, code=31, partition=48, effectif=56, effectif_calcule=64, max_jour=76,
                        max_semaine=80, semaines=84, proprietaire=91, identifiant=96, genre=100, quota=104,
                        t1=108, t1s=112, t1c=116, t2=120, t3=124, mois=128, mensuel=132, mode=136, civilite=140,
                        statut=144, mdp=152, prenom=183, email=214), {}),
    ("4.0.6", 480, dict(nom=0, code=31, partition=48, effectif=56, effectif_calcule=60, max_jour=72,
                        max_semaine=76, semaines=80, proprietaire=87, identifiant=92, genre=96, quota=100,
                        t1=104, t1s=108, t1c=112, t2=116, t3=120, mois=124, mensuel=128, mode=132, civilite=136,
                        statut=140, mdp=148, prenom=179, email=210, nom_jf=261, adr1=292, adr2=353, cp=414,
                        fixe=424, portable=445, date=472), {}),
    ("4.0.9", 480, dict(nom=0, code=31, partition=48, effectif=56, effectif_calcule=60, max_jour=72,
                        max_semaine=76, semaines=80, proprietaire=87, identifiant=92, genre=96, quota=100,
                        t1=104, t1s=108, t1c=112, t2=116, t3=120, mois=124, mensuel=128, mode=132, civilite=136,
                        statut=140, mdp=148, prenom=179, email=210, nom_jf=261, adr1=292, adr2=353, cp=414,
                        fixe=424, portable=445, date=472), {}),
]
COURANT_BASE = dict(ext=0, nom=81, code=112, partition=132, effectif=140, effectif_calcule=144, max_jour=156,
                    max_semaine=160, semaines=164, proprietaire=171, identifiant=176, genre=180, quota=184,
                    t1=188, t1s=192, t1c=196, t2=200, t3=204, mois=208, mensuel=212, mode=216, civilite=220,
                    statut=224, date=552)
TEXTES_4_0_99 = dict(mdp=232, prenom=263, email=294, nom_jf=345, adr1=376, adr2=437, cp=498, fixe=508,
                     portable=529)
TEXTES_COURANTS = dict(mdp=228, prenom=259, email=290, nom_jf=341, adr1=372, adr2=433, cp=494, fixe=504,
                       portable=525)
DISPOSITIONS += [
    ("4.0.99", 560, dict(COURANT_BASE, **TEXTES_4_0_99), {}),
    ("5.0.99", 560, dict(COURANT_BASE, **TEXTES_COURANTS), {}),
    ("courant", 560, dict(COURANT_BASE, **TEXTES_COURANTS, publiee=152), {}),
]

TEXTES = dict(nom=30, code=16, mdp=30, prenom=30, email=50, proprietaire=3, nom_jf=30, adr1=60, adr2=60, cp=5,
              fixe=20, portable=20, ext=80)


def texte(buf, off, maxi, s):
    b = s.encode("cp1252")[:maxi]
    buf[off] = len(b)
    buf[off + 1:off + 1 + len(b)] = b


def version_de_lecture(seuil):
    if seuil == "courant":
        return "6.0.0.0"
    parts = [int(x) for x in seuil.split(".")]
    if len(parts) == 4:  # 3.1.14.0: the release below it, last build
        return "3.1.13.9"
    ma, mi, re = parts
    if re > 0:
        return "%d.%d.%d.0" % (ma, mi, re - 1)
    return "2.99.999.0"  # below 3.0.0


def ecrire(o, regles, taille):
    b = bytearray(taille)
    valeurs = dict(nom=NOM_COMPOSE if regles.get("separer") else NOM, code=CODE, mdp=MOT_DE_PASSE,
                   prenom=PRENOM, email=EMAIL, proprietaire=PROPRIETAIRE, nom_jf=NOM_JF, adr1=ADR1, adr2=ADR2,
                   cp=CP, fixe=FIXE, portable=PORTABLE, ext="EXT-9")
    for champ, maxi in TEXTES.items():
        if champ in o:
            texte(b, o[champ], maxi, valeurs[champ])
    entiers = dict(partition=0, effectif=EFFECTIF, effectif_calcule=EFFECTIF_CALCULE, max_jour=MAX_JOUR,
                   max_semaine=MAX_SEMAINE, quota=QUOTA, civilite=CIVILITE, statut=STATUT, t1=T1,
                   t1s=T1_SEMAINE, t1c=T1_CYCLE, t2=T2, t3=T3, mois=MOIS, mensuel=MENSUEL,
                   identifiant=IDENTIFIANT)
    for champ, v in entiers.items():
        if champ in o:
            struct.pack_into("<i", b, o[champ], v)
    if "rapport" in o:
        v = RAPPORT_CENTIEMES if regles.get("rapport") == "centiemes" else RAPPORT_DIX_MILLIEMES
        struct.pack_into("<i", b, o["rapport"], v)
    if "genre" in o:
        b[o["genre"]] = 0
    if "mode" in o:
        b[o["mode"]] = MODE_HS
    if "semaines" in o:
        b[o["semaines"]:o["semaines"] + 7] = SEMAINES
    if "date" in o:
        struct.pack_into("<d", b, o["date"], DATE)
    if "publiee" in o:
        b[o["publiee"]] = 0
    return b


def attendu(o, regles):
    a = {}
    if regles.get("separer"):
        a["Nom"], a["Prenom"], a["MotDePasse"] = "MARTIN", "Luc", ""
    else:
        a["Nom"] = NOM
        a["Prenom"] = PRENOM if "prenom" in o else ""
        a["MotDePasse"] = MOT_DE_PASSE if "mdp" in o else ""
    a["Code"] = CODE
    a["EMail"] = EMAIL if "email" in o else ""
    a["Proprietaire"] = PROPRIETAIRE if "proprietaire" in o else ""
    a["EffectifSaisi"] = EFFECTIF
    a["EffectifCalcule"] = EFFECTIF_CALCULE if "effectif_calcule" in o else 0
    a["MaxJour"] = MAX_JOUR if "max_jour" in o else 0
    a["MaxSemaine"] = MAX_SEMAINE if "max_semaine" in o else 0
    a["Quota"] = QUOTA
    a["Civilite"] = CIVILITE // 100
    if "statut" in o:
        a["Statut"] = 2
    elif "rapport" in o:
        a["Statut"] = RAPPORT_CENTIEMES * 100 if regles["rapport"] == "centiemes" else RAPPORT_DIX_MILLIEMES
    else:
        a["Statut"] = 9
    a["T1"] = T1 if "t1" in o else QUOTA
    a["T3"] = T3 if "t3" in o else 0
    a["Mois"] = MOIS if "mois" in o else 12
    a["Mensuel"] = MENSUEL if "mensuel" in o else 0
    a["ModeHS"] = MODE_HS if "mode" in o else 0
    if "t2" in o:
        a["T2"], a["T1Semaine"], a["T1Cycle"] = T2, T1_SEMAINE, T1_CYCLE
    else:
        a["T2"], a["T1Semaine"], a["T1Cycle"] = a["T1"] // 2, 11, 22
    a["Semaines"] = SEMAINES.hex() if "semaines" in o else "feffffffffff1f"
    a["Identifiant"] = IDENTIFIANT if "identifiant" in o else 1  # the counter (0) plus one
    a["Publiee"] = 0 if "publiee" in o else 1
    a["NomJeuneFille"] = NOM_JF if "nom_jf" in o else ""
    a["Portable"] = PORTABLE if "portable" in o else ""
    a["Date"] = DATE if "date" in o else 0.0
    return a


def main():
    os.makedirs(SORTIE, exist_ok=True)
    lignes = []
    for seuil, taille, o, regles in DISPOSITIONS:
        nom = "res_v_%s.bin" % seuil
        with open(os.path.join(SORTIE, nom), "wb") as f:
            f.write(bytes(ecrire(o, regles, taille)))
        champs = ";".join("%s=%s" % (k, v) for k, v in attendu(o, regles).items())
        lignes.append("%s;%s;%d;%s" % (nom, version_de_lecture(seuil), taille, champs))
    with open(os.path.join(SORTIE, "res_dispositions.txt"), "w", encoding="cp1252", newline="\n") as f:
        f.write("\n".join(lignes) + "\n")


if __name__ == "__main__":
    main()
