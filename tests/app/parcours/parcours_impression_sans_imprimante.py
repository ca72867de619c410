"""Printing on a machine without a printer (the journeys' machine has
none): the program says so instead of doing nothing. On the teachers'
timetable display, one teacher selected, the tool bar's printer icon
opens the print window, whose printer set-up button says that no printer
is installed, and so does "Imprimer"; the window stays, and the PDF
output still writes the file.
Then the teachers' list print (Fichier > Imprimer...) names the printer
"Aucune" and its "Imprimer" says there is none too."""

import os
import re

import parcours

FICHE = "TFicheImpressionEmploi"
LISTE = "TFicheImpEnseignantListe"
# What the program says, the platform's text.
AUCUNE = r"[Aa]ucune imprimante"


def bouton(p, classe, texte):
    return p.fenetre(classe=classe).un(texte=texte, classe="TQSbsSkinButton")


def dit_sans_imprimante(p, classe, action, etape):
    """The action (a click) shows a message that no printer is installed;
    closed by its button, the print window is still there."""
    p.etape = etape
    action()
    message = p.attendre_message(AUCUNE, 60)
    texte = p.textes_fenetre(message)
    p.capture(etape.replace(" ", "-"))
    boutons = [c for c in message.controle.tous() if c.classe.endswith("Button") and c.actif]
    if not boutons:
        raise parcours.EchecParcours("the message %r has no button" % texte)
    p.cliquer(boutons[0])
    p.attendre(lambda: message.xid not in [f.xid for f in p.ecran().affichees()], 30, "the message stays")
    if not p.ecran().fenetre(classe=classe):
        raise parcours.EchecParcours("the print window closed after the message %r" % texte)
    return texte


def parcours_impression_sans_imprimante():
    with parcours.Parcours("impression_sans_imprimante") as p:
        p.demarrer()
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        liste = p.liste_affichee()
        p.cliquer(p.cellule(liste, "ColProfNom", ligne_donnee="1"))

        p.etape = "timetable print window"
        # The printer icon of the main window's tool bar.
        icone = lambda: p.fenetre_principale().un(classe="TQSFlatBoutonImage", predicat=lambda c: c.bulle == "Imprimer")
        p.attendre(lambda: icone().actif, 20, "the tool bar's printer icon stays disabled")
        p.cliquer(icone())
        p.attendre_fenetre(classe=FICHE, active=True)
        p.capture("impression")
        configurer = p.fenetre(classe=FICHE).un(predicat=lambda c: c.bulle == "Régler l'imprimante")
        textes = [dit_sans_imprimante(p, FICHE, lambda: p.cliquer(configurer), "printer set-up")]
        textes.append(dit_sans_imprimante(p, FICHE, lambda: p.cliquer(p.fenetre(classe=FICHE).un(nom="ButtonImprimer")),
                                          "timetable print"))

        p.etape = "the PDF still"
        pdf = os.path.join(p.dossier, "emploi.pdf")
        p.cliquer(p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton"))
        p.attendre(lambda: p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton").coche, 20,
                   "the PDF output is not ticked")
        p.cliquer(p.fenetre(classe=FICHE).un(nom="ButtonImprimer"))
        p.choisir_fichier(pdf)
        p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 300, "no PDF written")
        if p.ecran().fenetre(classe=FICHE):
            p.cliquer(bouton(p, FICHE, "Fermer"))
            p.attendre_fermeture(classe=FICHE)

        p.etape = "list print window"
        p.ouvrir_affichage("LISTE")
        p.cliquer(p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1"))
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=LISTE, active=True)
        p.capture("liste")
        if not p.fenetre(classe=LISTE).trouver(texte="Aucune"):
            raise parcours.EchecParcours("the list print does not name the printer 'Aucune'")
        textes.append(dit_sans_imprimante(p, LISTE, lambda: p.cliquer(bouton(p, LISTE, "Imprimer")), "list print"))
        p.cliquer(bouton(p, LISTE, "Fermer"))
        p.attendre_fermeture(classe=LISTE)
        p.quitter(reponse="Non")
        p.noter("without a printer the program said: %s" % " / ".join(re.sub(r"\s+", " ", t) for t in textes))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_sans_imprimante)
