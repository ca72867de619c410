"""The teachers' calendars exported to iCalendar, their file names read by
the file system. On the teachers' tab, Fichier > Exporter au format
iCalendar...: the window proposes a folder beside the base; a folder with
accents typed in its place, "Tout" ticked, "Exporter" writes the files and
says the export is finished. In that folder (its name as typed, UTF-8):
one ".ics" file per named teacher, each file's name valid UTF-8 and the
teacher's name and first name with their accents ("Lefèvre", "Aurélie"),
each file UTF-8 text naming its calendar after the teacher."""

import os
import re

import parcours

TITRE = re.compile(r"^Export au format iCalendar")


def fenetre_export(p):
    for f in p.ecran().affichees():
        if f.titre and TITRE.match(f.titre):
            return f
    return None


def parcours_export_ical():
    with parcours.Parcours("export_ical") as p:
        p.demarrer()
        dossier = os.path.join(p.dossier, "Calendriers d'été")
        professeurs = [r for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]]
        attendus = sorted(("%s %s" % (r["nom"], r["prenom"])).strip() + ".ics" for r in professeurs)
        if not any(re.search(r"[^\x00-\x7f]", n) for n in attendus):
            raise parcours.EchecParcours("the sample base's teachers have no accent: %s" % attendus[:5])
        p.ouvrir_onglet("PROFESSEURS")

        p.etape = "export window"
        p.menu("Fichier", "Exporter au format iCalendar...")
        p.attendre(lambda: fenetre_export(p), 60, "no iCalendar export window")
        p.capture("export")
        f = fenetre_export(p)
        champ = f.un(classe="TQSbsSkinEdit")
        propose = champ.texte
        base = os.path.dirname(p.base)
        if not propose.startswith(base):
            raise parcours.EchecParcours("the export proposes the folder %r, not one beside the base %r"
                                         % (propose, base))
        p.saisir(champ, dossier)
        tout = f.un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton")
        p.cliquer(tout)
        p.attendre(lambda: fenetre_export(p).un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton").coche, 20,
                   "a click on 'Tout' does not tick it")
        p.capture("tout")

        p.etape = "export"
        p.cliquer(fenetre_export(p).un(texte="Exporter", classe="TQSbsSkinButton"))
        p.attendre_message(r"L'exportation est terminée", 120)
        p.fermer_message("Fermer")
        p.attendre(lambda: fenetre_export(p) is None, 30, "the export window stays")
        p.quitter(reponse="Non")

        p.etape = "the files"
        dossier_octets = os.fsencode(dossier)
        if not os.path.isdir(dossier_octets):
            raise parcours.EchecParcours("no folder %r (the folders there: %r)"
                                         % (dossier, os.listdir(os.fsencode(p.dossier))))
        fichiers = sorted(os.listdir(dossier_octets))
        invalides = []
        for nom in fichiers:
            try:
                nom.decode("utf-8")
            except UnicodeDecodeError:
                invalides.append(nom)
        if invalides:
            raise parcours.EchecParcours("%d file names are not UTF-8: %r" % (len(invalides), invalides[:5]))
        noms = sorted(n.decode("utf-8") for n in fichiers)
        if noms != attendus:
            raise parcours.EchecParcours("the files %s are not the teachers' %s" % (
                sorted(set(noms) - set(attendus))[:5], sorted(set(attendus) - set(noms))[:5]))
        for nom in noms:
            with open(os.path.join(dossier, nom), "rb") as fichier:
                texte = fichier.read().decode("utf-8")
            if "X-WR-CALNAME:ZV - " + nom[:-4] not in texte.replace("\r\n ", ""):
                raise parcours.EchecParcours("%s does not name its calendar after %r" % (nom, nom[:-4]))
        accents = [n for n in noms if re.search(r"[^\x00-\x7f]", n)]
        p.noter("%d calendars, UTF-8 names, %d with accents: %s" % (len(noms), len(accents), accents[:4]))


if __name__ == "__main__":
    parcours.lancer(parcours_export_ical)
