/*
 * Stateless helpers that turn a button value into its message result or caption, and a set of
 * buttons into a closing answer, a panel width and left edges. The button's value is the shared
 * index of both lookup tables and of the width and edge arrays, so a button added or moved must
 * change them all together.
 */
#include "ui/skin/dialogs/BoutonsDialogue.h"

#include "framework/Traduction.h"
#include "platform/ResourceStrings.h"

Q_RESOURCESTRING(QSConstDialogueOui, "&Oui");
Q_RESOURCESTRING(QSConstDialogueOuiTous, "Oui pour tous");
Q_RESOURCESTRING(QSConstDialogueNon, "&Non");
Q_RESOURCESTRING(QSConstDialogueNonTous, "Non pour tous");
Q_RESOURCESTRING(QSConstDialogueAnnuler, "&Annuler");
Q_RESOURCESTRING(QSConstDialogueValider, "&Valider");
Q_RESOURCESTRING(QSConstDialogueReessayer, "&Réessayer");
Q_RESOURCESTRING(QSConstDialogueFermer, "&Fermer");
Q_RESOURCESTRING(QSConstDialogueCreer, "&Créer");
Q_RESOURCESTRING(QSConstDialogueImterrompre, "&Interrompre");

Integer ResultatMessage(TQSBDBouton bouton) {
  // Indexed by button value: 3 gives 7, while 9 and 10 give 0, the same answer as a value out of
  // range.
  static const Integer resultats[] = {0, 6, 10, 7, 9, 2, 1, 4, 1, 0, 0};
  Integer i = Integer(bouton);
  return i >= 0 && i <= QSBDernier ? resultats[i] : 0;
}

std::string LibelleBoutonDialogue(TQSBDBouton bouton) {
  static const TResourceString* const chaines[] = {
      nullptr,
      &QSConstDialogueOui,
      &QSConstDialogueOuiTous,
      &QSConstDialogueNon,
      &QSConstDialogueNonTous,
      &QSConstDialogueAnnuler,
      &QSConstDialogueValider,
      &QSConstDialogueReessayer,
      &QSConstDialogueFermer,
      &QSConstDialogueCreer,
      &QSConstDialogueImterrompre,
  };
  Integer i = Integer(bouton);
  // Value 0 has a null entry in the table, so it must leave here before the pointer is read.
  if (i <= 0 || i > QSBDernier) return {};
  return LoadResString(*chaines[i]);
}

TQSBDBouton ResultatFermeture(TQSBDBoutons boutons) {
  if (boutons.Contains(QSBCancel)) return QSBCancel;
  if (boutons.Contains(QSBNoToAll)) return QSBNoToAll;
  if (boutons.Contains(QSBNo)) return QSBNo;
  return QSBFermer;
}

Integer LargeurPanneauBoutons(TQSBDBoutons boutons, const std::array<Integer, 11>& largeurs, bool avecSkin) {
  Integer largeur = 0;
  bool aucun = true;
  for (Integer v = 1; v <= QSBDernier; ++v) {
    if (!boutons.Contains(TQSBDBouton(v))) continue;
    // The extra pixel counts once, with the first button found: widths 60 and 50 give 1 + 62 + 52
    // = 115 without skin data, 111 with it.
    if (aucun) largeur = 1;
    aucun = false;
    largeur += largeurs[std::size_t(v)] + (avecSkin ? 0 : 2);
  }
  return largeur;
}

std::array<Integer, 11> PlacerBoutonsDialogue(TQSBDBoutons boutons, const std::array<Integer, 11>& largeurs,
                                              Integer depart, bool avecSkin) {
  std::array<Integer, 11> gauches{};
  Integer curseur = depart;
  for (Integer v = QSBDernier; v >= 1; --v) {
    if (!boutons.Contains(TQSBDBouton(v))) continue;
    // From depart 200 without skin data, value 3 of width 50 lands at 150 and value 1 of width 60
    // at 148 - 60 = 88. Absent buttons keep 0.
    gauches[std::size_t(v)] = curseur - largeurs[std::size_t(v)];
    curseur = gauches[std::size_t(v)] - (avecSkin ? 0 : 2);
  }
  return gauches;
}

TMargesDialogue TMargesDialogue::De(bool avecBandeau, Integer hautBandeau, Integer hauteurBandeau, bool avecPanneau,
                                    bool avecBoutons, Integer hauteurPanneau, bool coinsArrondis,
                                    Integer largeurBordure) {
  TMargesDialogue m;
  m.Bandeau = avecBandeau ? hautBandeau + hauteurBandeau + 4 : 0;
  m.Boutons = avecPanneau && avecBoutons ? hauteurPanneau + 4 : 0;
  m.Bordure = coinsArrondis ? 2 * largeurBordure : 0;
  return m;
}
