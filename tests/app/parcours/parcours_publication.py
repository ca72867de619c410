"""The teachers' timetables published as web pages into a typed folder
whose name holds an accent ("publié"). Internet > Publication sur le web >
Dossier de publication...: the folder typed in the field is kept when the
dialog closes, made under that very name (every name in its parent folder
is UTF-8); opened again, the dialog shows it as typed, and "..." chooses
the root file "index.html" there. Créer les pages web...: the publication
window, whole on the screen, publishes every teacher ("Tout", "Publier");
in the supervision window that follows, "Voir les pages" hands the
desktop's opener (a stub xdg-open first in PATH, which notes what it is
given) the teachers' page the site holds, "enseignants.htm", a file that
exists; the window is closed. The folder then holds the root page and one
picture a teacher; the root page opened in chromium headless, the teachers
chosen and the first one picked through its own scripts, shows that
teacher's timetable picture."""

import os
import re
import shutil
import stat
import subprocess
import tempfile
import urllib.parse

import parcours

DOSSIER = "Dossier de publication des emplois du temps"
PUBLICATION = "Publication des emplois du temps"
SUIVI = "Suivi des emplois du temps publiés"

# A page beside the site (not in it) that opens index.htm in a frame, goes
# to the teachers and the first one as a user would, and copies what the
# page then shows into its own body for --dump-dom.
VERIFICATION = """<html><body>
<iframe id="site" src="file://%s" width="1200" height="900"></iframe>
<script>
var f = document.getElementById("site");
f.onload = function () {
  var w = f.contentWindow;
  w.composerBandeauRessource("grEnseignant");
  var liste = w.document.querySelector("#bandeauRessource select");
  liste.selectedIndex = 1;
  w.composerBandeauPeriode(liste.value);
  var grille = w.document.getElementById("grille");
  var copie = document.createElement("div");
  copie.id = "copie";
  copie.setAttribute("data-enseignant", liste.options[1].text);
  copie.innerHTML = grille.innerHTML;
  document.body.appendChild(copie);
};
</script></body></html>
"""


def chromium(arguments, dossier):
    profil = tempfile.mkdtemp(prefix="profil-", dir=dossier)
    try:
        r = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                            "--disable-background-networking", "--disable-component-update", "--disable-sync",
                            "--allow-file-access-from-files", "--virtual-time-budget=10000",
                            "--user-data-dir=" + profil] + arguments,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=120)
        return r.stdout
    finally:
        shutil.rmtree(profil, ignore_errors=True)


def ouvreur(p):
    """A stub xdg-open first in the program's PATH: it notes each argument
    it is given, one a line, in the file it answers."""
    dossier = os.path.join(p.dossier, "bin")
    os.makedirs(dossier, exist_ok=True)
    appels = os.path.join(p.dossier, "ouvertures.txt")
    script = os.path.join(dossier, "xdg-open")
    with open(script, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%%s\\n' \"$a\" >> '%s'; done\n" % appels)
    os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    os.environ["PATH"] = dossier + os.pathsep + os.environ.get("PATH", "")
    return appels


def parcours_publication():
    with parcours.Parcours("publication") as p:
        if not shutil.which("chromium"):
            raise parcours.EchecParcours("chromium is missing (scripts/setup.sh installs it)")
        appels = ouvreur(p)
        p.demarrer()
        parent = os.path.join(p.dossier, "pages web")
        site = os.path.join(parent, "publié")
        p.ouvrir_onglet("PROFESSEURS")

        p.etape = "publication folder"
        p.menu("Internet", "Publication sur le web", "Dossier de publication...")
        p.attendre_fenetre(titre=DOSSIER, active=True)
        p.capture("dossier")
        champ = lambda: p.fenetre(titre=DOSSIER).un(classe="TQSbsSkinEdit")
        p.saisir(champ(), site, champ)
        p.capture("dossier-saisi")
        p.cliquer(p.fenetre(titre=DOSSIER).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(titre=DOSSIER)
        if not os.path.isdir(site):
            raise parcours.EchecParcours("the typed folder %s was not made: %s" % (site, os.listdir(os.fsencode(parent))))

        p.etape = "root file"
        p.menu("Internet", "Publication sur le web", "Dossier de publication...")
        p.attendre_fenetre(titre=DOSSIER, active=True)
        if champ().texte != site:
            raise parcours.EchecParcours("the publication folder shows %r, not %r" % (champ().texte, site))
        p.cliquer(p.fenetre(titre=DOSSIER).un(texte="...", classe="TQSbsSkinButton"))
        p.choisir_fichier(os.path.join(site, "index.html"))
        p.attendre(lambda: p.fenetre(titre=DOSSIER).un(texte="index.html"), 20, "the root file is not index.html")
        p.capture("racine")
        p.cliquer(p.fenetre(titre=DOSSIER).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(titre=DOSSIER)

        p.etape = "publication window"
        p.menu("Internet", "Publication sur le web", "Créer les pages web...")
        p.attendre_fenetre(titre=PUBLICATION, active=True)
        p.capture("publication")
        f = p.fenetre(titre=PUBLICATION)
        if not parcours.Rect((0, 0, parcours.LARGEUR_ECRAN, parcours.HAUTEUR_ECRAN)).contient(f.cadre):
            raise parcours.EchecParcours("the publication window %s goes beyond the screen" % f.cadre)
        p.cliquer(f.un(texte="Tout", classe="TQSSkinRadioButton"))
        p.attendre(lambda: p.fenetre(titre=PUBLICATION).un(texte="Tout", classe="TQSSkinRadioButton").coche, 20,
                   "'Tout' is not ticked")
        p.cliquer(p.fenetre(titre=PUBLICATION).un(nom="ButtonImprimer"))
        p.etape = "publication run"
        p.attendre_fenetre(titre=SUIVI, delai=300)
        p.capture("suivi")

        p.etape = "pages viewed"
        p.cliquer(p.fenetre(titre=SUIVI).un(texte="Voir les pages", classe="TQSbsSkinButton"))
        p.attendre(lambda: os.path.exists(appels) and open(appels, "rb").read().endswith(b"\n"), 30,
                   "'Voir les pages' did not call the desktop's opener")
        with open(appels, encoding="utf-8") as f:
            adresses = [l.strip() for l in f if l.strip()]
        if len(adresses) != 1 or not adresses[0].startswith("file://"):
            raise parcours.EchecParcours("the opener was given %r" % adresses)
        ouverte = urllib.parse.unquote(urllib.parse.urlparse(adresses[0]).path)
        if ouverte != os.path.join(site, "enseignants.htm") or not os.path.isfile(ouverte):
            raise parcours.EchecParcours("the opener was given %r, the site holds %s" % (ouverte, sorted(os.listdir(site))))
        p.noter("the opener was given %s" % adresses[0])
        p.cliquer(p.fenetre(titre=SUIVI).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(titre=SUIVI)
        p.quitter(reponse="Non")

        p.etape = "published pages"
        for nom in os.listdir(os.fsencode(parent)):
            try:
                nom.decode("utf-8")
            except UnicodeDecodeError:
                raise parcours.EchecParcours("the folder %s holds a name that is not UTF-8: %r" % (parent, nom))
        professeurs = [r["nom"] for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]]
        # The pages name a teacher by name and first name.
        noms_complets = {(r["nom"] + " " + r["prenom"]).strip() for r in p.base_initiale["ressources"]["professeurs"]
                         if r["nom"]}
        racines = [n for n in os.listdir(site) if n.lower() in ("index.htm", "index.html")]
        if not racines:
            raise parcours.EchecParcours("no index.htm in %s: %s" % (site, sorted(os.listdir(site))))
        index = os.path.join(site, racines[0])
        images = [n for n in os.listdir(os.path.join(site, "enseignants")) if n.lower().endswith(".png")]
        if len(images) != len(professeurs):
            raise parcours.EchecParcours("%d teachers' pictures for %d teachers" % (len(images), len(professeurs)))
        page = os.path.join(p.dossier, "verification.htm")
        with open(page, "w", encoding="utf-8") as e:
            e.write(VERIFICATION % index)
        dom = chromium(["--dump-dom", "file://" + page], p.dossier)
        copie = re.search(r'<div id="copie" data-enseignant="([^"]*)">(.*?)</div>', dom, re.S)
        if not copie:
            raise parcours.EchecParcours("index.htm shows no timetable once a teacher is chosen: %s" % dom[-800:])
        image = re.search(r'<img[^>]*src="([^"]+\.png)"', copie.group(2))
        if copie.group(1) not in noms_complets or not image:
            raise parcours.EchecParcours("the page shows %r for the teacher %r" % (copie.group(2)[:300], copie.group(1)))
        chemin = os.path.join(site, image.group(1))
        with open(chemin, "rb") as e:
            if e.read(8) != b"\x89PNG\r\n\x1a\n":
                raise parcours.EchecParcours("%s is not a PNG picture" % chemin)
        chromium(["--screenshot=" + os.path.join(p.ecrans, "navigateur.png"), "--window-size=1280,1000",
                  "file://" + page], p.dossier)
        p.noter("index.htm shows %s's timetable: %s" % (copie.group(1), image.group(1)))


if __name__ == "__main__":
    parcours.lancer(parcours_publication)
