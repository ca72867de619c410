"""The installed program: `cmake --install` into a folder (DESTDIR), the
desktop files checked by the desktop's own tools, then the installed
program started offscreen on the sample base with a scripted login.

The installed program must show what the program of the build tree shows:
the login dialog and the main window are captured by both (the build
tree's program just before and just after the installed one, the clock of
the main window showing one of their two minutes) and must be the same
pictures. A language module or a picture that the installed program does
not find changes them (the start-up stops without its module; a missing
picture leaves its button blank).

    installation.py --build <build folder> --programme <build's quillon>
                    --base-exemple <quillon_base_exemple> --dossier <work folder>

Debian's python3 and python3-pil; desktop-file-validate, xmllint and
update-mime-database (scripts/setup.sh installs them).
"""
import argparse
import os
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
              "share/mime/packages/quillon.xml", "share/icons/hicolor/scalable/apps/quillon.svg"):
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


def lancer(programme, base, dossier):
    """The program started offscreen on a copy of the sample base, logged
    in as the supervisor, its pictures of the login and the main window
    taken; answers the folder of the pictures."""
    shutil.rmtree(dossier, ignore_errors=True)
    for d in ("donnees", "config", "systeme", "run", "base"):
        os.makedirs(os.path.join(dossier, d), mode=0o700)
    copie = os.path.join(dossier, "base")
    for f in os.listdir(os.path.dirname(base)):
        chemin = os.path.join(os.path.dirname(base), f)
        if os.path.isfile(chemin):
            shutil.copy(chemin, copie)
    ecran = os.path.join(dossier, "ecran.json")
    with open(ecran, "w") as f:
        f.write('{"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024, '
                '"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}')
    env = {k: v for k, v in os.environ.items() if not k.startswith("QUILLON_")}
    env.update(QT_QPA_PLATFORM="offscreen:configfile=" + ecran, LC_ALL="C",
               QUILLON_DATA_DIR=os.path.join(dossier, "donnees"), QUILLON_CONFIG_DIR=os.path.join(dossier, "config"),
               QUILLON_SYSTEM_CONFIG_DIR=os.path.join(dossier, "systeme"), XDG_RUNTIME_DIR=os.path.join(dossier, "run"),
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

        base = os.path.join(a.dossier, "exemple", "Exemple.SMP")
        shutil.rmtree(os.path.dirname(base), ignore_errors=True)
        code, sortie = executer([a.base_exemple, base])
        verifier(code == 0 and os.path.isfile(base), "the sample base: " + sortie)
        avant = lancer(a.programme, base, os.path.join(a.dossier, "avant"))
        installe = lancer(os.path.join(usr, "bin", "quillon"), base, os.path.join(a.dossier, "installe"))
        apres = lancer(a.programme, base, os.path.join(a.dossier, "apres"))
        for c in CAPTURES:
            ecarts = [difference(os.path.join(installe, c), os.path.join(d, c)) for d in (avant, apres)]
            verifier(None in ecarts, "the installed program's %s differs from the build's (%s): look at %s" %
                     (c, ecarts, os.path.join(installe, c)))
    except Echec as e:
        print("FAILED: %s" % e)
        return 1
    print("installed in %s, checked, started" % usr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
