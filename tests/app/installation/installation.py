"""The installed program: `cmake --install` into a folder (DESTDIR), the
desktop files checked by the desktop's own tools, then the installed
program started offscreen on the sample base with a scripted login.

The Debian packages made by cpack (the program's and its debug symbols')
pass Debian's checker (lintian) without an error or a warning; unpacked
into a folder (dpkg-deb, no root needed), they hold the manual page and
Debian's documents, a program stripped of its debug information whose
stack names its routines (`quillon --verifier`), and with the debug
symbols' package unpacked beside it, its files and lines too. The
package's program is started on the sample base as the installed one is.

The installed program must show what the program of the build tree shows:
the login dialog and the main window are captured by both (the build
tree's program just before and just after the installed one, the clock of
the main window showing one of their two minutes) and must be the same
pictures. A language module or a picture that the installed program does
not find changes them (the start-up stops without its module; a missing
picture leaves its button blank).

    installation.py --build <build folder> --programme <build's quillon>
                    --base-exemple <quillon_base_exemple> --dossier <work folder>

Debian's python3 and python3-pil; desktop-file-validate, xmllint,
update-mime-database, cpack, dpkg-deb, readelf and lintian (scripts/setup.sh
installs them).
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys

from PIL import Image, ImageChops

PREFIXE = "/usr"
TAILLES_ICONES = (16, 24, 32, 48, 64, 128, 256)
TYPE_BASE = "application/x-quillon-base"
# Where a distribution may put the shared MIME database's schema.
SCHEMAS_MIME = ("/usr/share/shared-mime-info/shared-mime-info.xsd",
                "/usr/share/xml/shared-mime-info/shared-mime-info.xsd",
                "/usr/share/shared-mime-info/shared-mime-info.rng")
CAPTURES = ("connexion.png", "fenetre_principale.png")
# Debian's documents of the package and its manual page.
DOCUMENTS_PAQUET = ("share/doc/quillon/copyright", "share/doc/quillon/changelog.Debian.gz",
                    "share/man/man1/quillon.1.gz", "share/lintian/overrides/quillon")


class Echec(Exception):
    pass


def verifier(condition, message):
    if not condition:
        raise Echec(message)


def executer(commande, **kw):
    r = subprocess.run(commande, capture_output=True, text=True, **kw)
    return r.returncode, r.stdout + r.stderr


def installer(build, racine):
    shutil.rmtree(racine, ignore_errors=True)
    env = dict(os.environ, DESTDIR=racine)
    code, sortie = executer(["cmake", "--install", build, "--prefix", PREFIXE], env=env)
    verifier(code == 0, "cmake --install: %d\n%s" % (code, sortie))
    return racine + PREFIXE


def taille_png(chemin):
    with open(chemin, "rb") as f:
        tete = f.read(24)
    verifier(tete[:8] == b"\x89PNG\r\n\x1a\n" and tete[12:16] == b"IHDR", chemin + ": not a PNG file")
    return struct.unpack(">II", tete[16:24])


def verifier_fichiers(usr):
    partage = os.path.join(usr, "share")
    for f in ("bin/quillon", "share/quillon/quillon_fr.qlm", "share/quillon/Config.lng",
              "share/quillon/ZVSkin2008.skn", "share/applications/quillon.desktop",
              "share/mime/packages/quillon.xml", "share/icons/hicolor/scalable/apps/quillon.svg") + DOCUMENTS_PAQUET:
        verifier(os.path.isfile(os.path.join(usr, f)), "not installed: " + f)
    verifier(os.access(os.path.join(usr, "bin/quillon"), os.X_OK), "bin/quillon is not executable")
    images = os.path.join(partage, "quillon", "images")
    verifier(os.path.isdir(images) and len(os.listdir(images)) > 100, "the pictures are not installed: " + images)
    for t in TAILLES_ICONES:
        icone = os.path.join(partage, "icons", "hicolor", "%dx%d" % (t, t), "apps", "quillon.png")
        verifier(os.path.isfile(icone), "not installed: " + icone)
        verifier(taille_png(icone) == (t, t), "%s: %s pixels" % (icone, taille_png(icone)))
    code, sortie = executer(["xmllint", "--noout", os.path.join(partage, "icons/hicolor/scalable/apps/quillon.svg")])
    verifier(code == 0, "the SVG icon: " + sortie)


def verifier_entree_bureau(usr):
    entree = os.path.join(usr, "share", "applications", "quillon.desktop")
    code, sortie = executer(["desktop-file-validate", entree])
    # Hints are advice; warnings and errors fail.
    fautes = [l for l in sortie.splitlines() if "error:" in l or "warning:" in l]
    verifier(code == 0 and not fautes, "desktop-file-validate:\n" + sortie)
    with open(entree, encoding="utf-8") as f:
        cles = dict(l.rstrip("\n").split("=", 1) for l in f if "=" in l and not l.startswith("#"))
    # The menu starts the installed program, with the file opened from the
    # file manager as its argument, and offers it for the bases.
    verifier(cles.get("Exec", "").split()[:2] == ["quillon", "%f"], "Exec: " + cles.get("Exec", ""))
    verifier(TYPE_BASE in cles.get("MimeType", "").split(";"), "MimeType: " + cles.get("MimeType", ""))
    verifier(cles.get("Icon") == "quillon", "Icon: " + cles.get("Icon", ""))


def verifier_type_mime(usr, dossier):
    paquet = os.path.join(usr, "share", "mime", "packages", "quillon.xml")
    code, sortie = executer(["xmllint", "--noout", paquet])
    verifier(code == 0, "xmllint: " + sortie)
    schemas = [s for s in SCHEMAS_MIME if os.path.isfile(s)]
    for s in schemas:
        option = "--relaxng" if s.endswith(".rng") else "--schema"
        code, sortie = executer(["xmllint", "--noout", option, s, paquet])
        verifier(code == 0, "xmllint against %s: %s" % (s, sortie))
    if not schemas:
        print("no schema of the shared MIME database installed: well-formedness and update-mime-database only")
    # The desktop's own tool builds a database of the package alone: no
    # complaint, and ".SMP" files (any case) are bases.
    mime = os.path.join(dossier, "mime")
    shutil.rmtree(mime, ignore_errors=True)
    os.makedirs(os.path.join(mime, "packages"))
    shutil.copy(paquet, os.path.join(mime, "packages"))
    env = dict(os.environ, XDG_DATA_DIRS=dossier)
    code, sortie = executer(["update-mime-database", "-V", mime], env=env)
    plaintes = [l for l in sortie.splitlines() if "warning" in l.lower() or "error" in l.lower()]
    verifier(code == 0 and not plaintes, "update-mime-database:\n" + sortie)
    with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
        globs = f.read()
    verifier("%s:*.smp" % TYPE_BASE in globs, "globs2:\n" + globs)


def paquets(build, dossier):
    """The Debian packages made by cpack in the folder: the program's and
    its debug symbols' (answers their paths)."""
    shutil.rmtree(dossier, ignore_errors=True)
    code, sortie = executer(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                             "-B", dossier], cwd=build)
    verifier(code == 0, "cpack: %d\n%s" % (code, sortie))
    # The staging folders are as big as the packages' contents.
    shutil.rmtree(os.path.join(dossier, "_CPack_Packages"), ignore_errors=True)
    faits = sorted(os.listdir(dossier))
    programme = [f for f in faits if f.startswith("quillon_") and f.endswith(".deb")]
    symboles = [f for f in faits if f.startswith("quillon-dbgsym_") and f.endswith(".ddeb")]
    verifier(len(programme) == 1 and len(symboles) == 1, "cpack made %s" % faits)
    return os.path.join(dossier, programme[0]), os.path.join(dossier, symboles[0])


def verifier_lintian(*fichiers):
    """Debian's checker: neither an error nor a warning (its overrides, each
    with its reason, are the package's own)."""
    code, sortie = executer(["lintian"] + list(fichiers))
    fautes = [l for l in sortie.splitlines() if l[:2] in ("E:", "W:")]
    verifier(not fautes and code == 0, "lintian (%d):\n%s" % (code, sortie))


def sections(programme):
    code, sortie = executer(["readelf", "--section-headers", "--wide", programme])
    verifier(code == 0, "readelf: " + sortie)
    return set(re.findall(r"\]\s+(\.\S+)", sortie))


def appel_verifie(programme, dossier):
    """The call stack `quillon --verifier` prints under its check."""
    env = environnement(dossier)
    code, sortie = executer([programme, "--verifier"], env=env, timeout=120)
    verifier(code == 0 and "ok   call stack named" in sortie, "%s --verifier: %d\n%s" % (programme, code, sortie))
    lignes = sortie.splitlines()
    return lignes[lignes.index("ok   call stack named") + 1].strip()


def verifier_paquet(deb, ddeb, dossier):
    """The packages unpacked into a folder: the program's files, Debian's
    documents, a stripped program; its stack named by routine alone, then
    with the debug symbols unpacked beside it by file and line too. Answers
    the unpacked program."""
    racine = os.path.join(dossier, "racine-paquet")
    shutil.rmtree(racine, ignore_errors=True)
    code, sortie = executer(["dpkg-deb", "--extract", deb, racine])
    verifier(code == 0, "dpkg-deb --extract %s: %s" % (deb, sortie))
    usr = racine + PREFIXE
    verifier_fichiers(usr)
    programme = os.path.join(usr, "bin", "quillon")
    noms = sections(programme)
    verifier(not [n for n in noms if n.startswith(".debug_")] and ".symtab" not in noms and ".gnu_debugdata" in noms,
             "the package's program is not stripped, or without its routines' names: %s" % sorted(noms))
    seul = appel_verifie(programme, os.path.join(dossier, "verifier-seul"))
    verifier(" Routine " in seul and " Module " not in seul,
             "without the debug symbols, the package's program names its stack so: %r" % seul)
    code, sortie = executer(["dpkg-deb", "--extract", ddeb, racine])
    verifier(code == 0, "dpkg-deb --extract %s: %s" % (ddeb, sortie))
    complet = appel_verifie(programme, os.path.join(dossier, "verifier-symboles"))
    verifier(re.search(r" Module main\.cpp \(\s*\d+\) Routine ", complet),
             "with the debug symbols, the package's program names its stack so: %r" % complet)
    print("the package's stack: %r, with its debug symbols: %r" % (seul, complet))
    return programme


def environnement(dossier, *autres):
    """The program's environment: its folders in the work folder, none of
    the user's settings."""
    shutil.rmtree(dossier, ignore_errors=True)
    for d in ("donnees", "config", "systeme", "run") + autres:
        os.makedirs(os.path.join(dossier, d), mode=0o700)
    env = {k: v for k, v in os.environ.items() if not k.startswith("QUILLON_")}
    env.update(LC_ALL="C", QUILLON_DATA_DIR=os.path.join(dossier, "donnees"),
               QUILLON_CONFIG_DIR=os.path.join(dossier, "config"),
               QUILLON_SYSTEM_CONFIG_DIR=os.path.join(dossier, "systeme"), XDG_RUNTIME_DIR=os.path.join(dossier, "run"))
    return env


def lancer(programme, base, dossier):
    """The program started offscreen on a copy of the sample base, logged
    in as the supervisor, its pictures of the login and the main window
    taken; answers the folder of the pictures."""
    env = environnement(dossier, "base")
    copie = os.path.join(dossier, "base")
    for f in os.listdir(os.path.dirname(base)):
        chemin = os.path.join(os.path.dirname(base), f)
        if os.path.isfile(chemin):
            shutil.copy(chemin, copie)
    ecran = os.path.join(dossier, "ecran.json")
    with open(ecran, "w") as f:
        f.write('{"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024, '
                '"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}')
    env.update(QT_QPA_PLATFORM="offscreen:configfile=" + ecran,
               QUILLON_CAPTURES=os.path.join(dossier, "captures"), QUILLON_CONNEXION_SCRIPTEE="SPR")
    code, sortie = executer([programme, os.path.join(copie, os.path.basename(base))], env=env, timeout=300)
    verifier(code == 0, "%s ended with %d:\n%s" % (programme, code, sortie))
    captures = os.path.join(dossier, "captures")
    for c in CAPTURES:
        verifier(os.path.isfile(os.path.join(captures, c)), "%s took no picture %s:\n%s" % (programme, c, sortie))
    return captures


def difference(a, b):
    with Image.open(a) as ia, Image.open(b) as ib:
        if ia.size != ib.size:
            return "sizes %s and %s" % (ia.size, ib.size)
        return ImageChops.difference(ia.convert("RGB"), ib.convert("RGB")).getbbox()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", required=True)
    p.add_argument("--programme", required=True)
    p.add_argument("--base-exemple", required=True)
    p.add_argument("--dossier", required=True)
    a = p.parse_args()
    os.makedirs(a.dossier, exist_ok=True)
    try:
        usr = installer(a.build, os.path.join(a.dossier, "racine"))
        verifier_fichiers(usr)
        verifier_entree_bureau(usr)
        verifier_type_mime(usr, a.dossier)
        deb, ddeb = paquets(a.build, os.path.join(a.dossier, "paquets"))
        verifier_lintian(deb, ddeb)
        programme_paquet = verifier_paquet(deb, ddeb, a.dossier)

        base = os.path.join(a.dossier, "exemple", "Exemple.SMP")
        shutil.rmtree(os.path.dirname(base), ignore_errors=True)
        code, sortie = executer([a.base_exemple, base])
        verifier(code == 0 and os.path.isfile(base), "the sample base: " + sortie)
        avant = lancer(a.programme, base, os.path.join(a.dossier, "avant"))
        installe = lancer(os.path.join(usr, "bin", "quillon"), base, os.path.join(a.dossier, "installe"))
        paquet = lancer(programme_paquet, base, os.path.join(a.dossier, "paquet"))
        apres = lancer(a.programme, base, os.path.join(a.dossier, "apres"))
        for nom, captures in (("installed", installe), ("package's", paquet)):
            for c in CAPTURES:
                ecarts = [difference(os.path.join(captures, c), os.path.join(d, c)) for d in (avant, apres)]
                verifier(None in ecarts, "the %s program's %s differs from the build's (%s): look at %s" %
                         (nom, c, ecarts, os.path.join(captures, c)))
    except Echec as e:
        print("FAILED: %s" % e)
        return 1
    print("installed in %s and packaged, checked, started" % usr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
