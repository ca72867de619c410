// The transfer panel's element sets, without a widget: the origin (kept in
// ascending order), the destination (in arrival order), the selected rows of
// both, and the operations of the panel's buttons with the screen's
// requests and notifications. TQSSkinTransfert (QSSkinTransfert.h) shows the
// sets in its two lists and copies their selections in and out.
//
// Rows are 1-based: row r of a list shows element r of its set. A selection
// is a list of rows in the order they were selected.
//
// Here although Qt-free: the transfer lists' sets: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <functional>
#include <vector>

#include "platform/Types.h"

class TEnsemblesTransfert {
 public:
  std::vector<Cardinal> Origine, Destination;
  std::vector<Integer> SelectionOrigine, SelectionDestination;
  bool BtnEnleverAutorise = true;

  // May the element move (unassigned: yes).
  std::function<bool(Cardinal element)> RequetePassage;
  // Once per transfer: rows asked, elements allowed (unassigned: yes).
  std::function<bool(Integer demandes, Integer accordes)> RequeteTransfert;
  // After elements moved, in ascending order.
  std::function<void(const std::vector<Cardinal>& elements)> PassageVersDestination, PassageVersOrigine;
  // After an arrow swapped two destination elements: the element now above,
  // the element now below.
  std::function<void(Cardinal inf, Cardinal sup)> ClicUp, ClicDown;

  // Into the origin (sorted, no duplicate) or at the end of the destination;
  // answers whether the set changed.
  bool AjouterElement(Cardinal element, bool destination);

  // ">>", "<<", all, none: answer whether the operation ran (the panel then
  // refreshes and raises OnListeChange); "all" on an empty origin and "none"
  // on an empty destination do not run.
  bool AjouterSelection();
  bool EnleverSelection();
  bool AjouterTout();
  bool EnleverTout();
  // The arrows: exactly one destination row selected, not the first (last).
  bool Monter();
  bool Descendre();

  struct TEtatBoutons {
    bool Ajouter = false, Enlever = false, Tous = false, Aucun = false, Haut = false, Bas = false;
  };
  // The enabled state of the buttons; the arrows ask the screen only when
  // they would be enabled.
  TEtatBoutons EtatBoutons(const std::function<bool()>& autoriserHaut = {},
                           const std::function<bool()>& autoriserBas = {}) const;

 private:
  bool Passe(Cardinal e) const { return !RequetePassage || RequetePassage(e); }
  bool Transferer(bool versDestination, std::vector<Integer> lignes, bool viderSelectionCible,
                  bool controlerAutorisation);
};

namespace DispositionTransfert {
// The origin panel's width at the first layout: (client width − 60) / 2.
Integer LargeurOrigineInitiale(Integer largeurClient);
// The buttons' tops, pitch 27, the first at client height / 2 − 53 (0 when
// client height / 2 is below 54).
Integer HautBouton(Integer hauteurClient, Integer rang);
// A list's column width: (list width − column count − 4 with a border) / column count.
Integer LargeurColonne(Integer largeurListe, Integer nombreColonnes, bool avecBordure);
}  // namespace DispositionTransfert
