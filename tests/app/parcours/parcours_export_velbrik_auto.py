"""The automatic export to Velbrik set up in its dialog, then run by a
save. Fichier > Export automatique vers Velbrik...: the sample base's
export is off, so every choice of when it runs and of the groups is
disabled, the closing chosen, and the time of day and the interval are not
shown. Ticking "Exporter automatiquement vers Velbrik" enables them;
"à chaque enregistrement de la base" and "les retirer de la base après
l'export" chosen, the box unticked and ticked again keeps both choices. The
folder typed, "Valider" closes the dialog. Fichier > Enregistrer then
writes the 19 Velbrik tables into that folder, without a question; the
groups the export made are gone from the saved base."""

import os

import parcours
from parcours_export_velbrik import TABLES, fichiers_velbrik, groupes

FICHE = "TFicheExportationAutoVelbrik"
MENU = "Export automatique vers Velbrik..."
ACTIVER = "Exporter automatiquement vers Velbrik"
FERMETURE = "chaque fermeture de la base"
ENREGISTREMENT = "chaque enregistrement de la base"
HEURE = "chaque jour"
GARDER = "les garder dans la base"
RETIRER = "les retirer de la base"


def parcours_export_velbrik_auto():
    with parcours.Parcours("export_velbrik_auto") as p:
        p.demarrer()
        groupes_avant = groupes(p.base_initiale)
        dossier = os.path.join(p.dossier, "velbrik-auto")
        os.makedirs(dossier)
        fiche = lambda: p.fenetre(classe=FICHE)
        controle = lambda texte: fiche().un(texte=texte)

        p.etape = "dialog"
        p.menu("Fichier", MENU)
        p.attendre_fenetre(classe=FICHE, active=True)
        p.capture("dialogue")
        if controle(ACTIVER).coche:
            raise parcours.EchecParcours("the sample base's automatic export is on")
        for texte in (FERMETURE, ENREGISTREMENT, GARDER, RETIRER):
            if controle(texte).actif:
                raise parcours.EchecParcours("%r is enabled while the export is off" % texte)
        if not controle(FERMETURE).coche:
            raise parcours.EchecParcours("the closing is not chosen for an export that is off")
        if fiche().trouver(texte=HEURE):
            raise parcours.EchecParcours("the time of day is offered")

        p.etape = "choices"
        p.cliquer(controle(ACTIVER))
        p.attendre(lambda: controle(ACTIVER).coche and controle(ENREGISTREMENT).actif and controle(RETIRER).actif,
                   20, "ticking the export does not enable its choices")
        p.cliquer(controle(ENREGISTREMENT))
        p.attendre(lambda: controle(ENREGISTREMENT).coche and not controle(FERMETURE).coche, 20,
                   "the save is not chosen")
        p.cliquer(controle(RETIRER))
        p.attendre(lambda: controle(RETIRER).coche and not controle(GARDER).coche, 20, "removing is not chosen")
        p.capture("choix")
        p.cliquer(controle(ACTIVER))
        p.attendre(lambda: not controle(ACTIVER).coche and not controle(ENREGISTREMENT).actif, 20,
                   "unticking the export does not disable its choices")
        p.cliquer(controle(ACTIVER))
        p.attendre(lambda: controle(ACTIVER).coche and controle(ENREGISTREMENT).actif, 20,
                   "ticking the export again does not enable its choices")
        p.capture("choix-retrouves")
        if not controle(ENREGISTREMENT).coche or controle(FERMETURE).coche or not controle(RETIRER).coche:
            raise parcours.EchecParcours("the choices are lost once the export is unticked and ticked again")

        p.etape = "folder"
        champ = lambda: fiche().un(classe="TQSbsSkinEdit")
        p.saisir(champ(), dossier, champ)
        p.attendre(lambda: champ().texte == dossier, 20, "the folder field does not take %r" % dossier)
        p.cliquer(controle("Valider"))
        p.attendre(lambda: not p.ecran().fenetre(classe=FICHE), 30, "the dialog stays after Valider")
        p.capture("valide")

        p.etape = "save"
        p.enregistrer()
        p.attendre(lambda: fichiers_velbrik(dossier) == sorted("OWK_%s.DBF" % t for t in TABLES), 120,
                   "the save does not write the Velbrik tables into the folder chosen")
        p.capture("apres-enregistrement")
        p.quitter(reponse="Non")
        apres = groupes(p.lire_base())
        if apres != groupes_avant:
            raise parcours.EchecParcours("the groups removed, the saved base's groups are %s, before %s"
                                         % (apres, groupes_avant))


if __name__ == "__main__":
    parcours.lancer(parcours_export_velbrik_auto)
