"""The teachers' timetables published as web pages into a typed folder.
Internet > Publication sur le web > Dossier de publication...: the folder
typed in the field is kept when the dialog closes. Créer les pages web...:
the publication window, whole on the screen, publishes every teacher
("Tout", "Publier"); the supervision window that follows is closed. The
folder then holds index.htm and one picture a teacher; index.htm opened in
chromium headless, the teachers chosen and the first one picked through
its own scripts, shows that teacher's timetable picture."""

import os
import re
import shutil
import subprocess
import tempfile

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


def parcours_publication():
    with parcours.Parcours("publication") as p:
        if not shutil.which("chromium"):
            raise parcours.EchecParcours("chromium is missing (scripts/setup.sh installs it)")
        p.demarrer()
        site = os.path.join(p.dossier, "pages web", "emplois")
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
            raise parcours.EchecParcours("the typed folder %s was not made" % site)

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
        p.cliquer(p.fenetre(titre=SUIVI).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(titre=SUIVI)
        p.quitter(reponse="Non")

        p.etape = "published pages"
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
