// The editor of a reference list the student frames' "..." buttons open
// (places, countries by nationality, admission modes): the list's elements
// in the combo's order, an entry field, Add and Rename (the entry's label
// given to a new element or to the selected one) and the choice of an
// element (double click or Validate). An empty label or one already in the
// list is refused with its message; without the right to change students,
// or in consultation, only the choice is offered.
//
//   if (const Cardinal fiche = EditerListeReferenceModal(TListeReference::Ville, titre)) ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/InfosEleve.h"

class TEdit;
class TListBox;
class TQSbsSkinButton;

class TFicheListeReference : public TQSSkinFormArrondie {
  Q_CLASS(TFicheListeReference, TQSSkinFormArrondie)
 public:
  explicit TFicheListeReference(TComponent* owner = nullptr);

  TListBox* ListeElements = nullptr;
  TEdit* EditLibelle = nullptr;
  TQSbsSkinButton *BtnAjouter = nullptr, *BtnRenommer = nullptr, *BtnValider = nullptr, *BtnAnnuler = nullptr;

  // The list edited and the caption; the elements read again.
  void Preparer(TListeReference liste, const std::string& titre);
  // The records shown, in the list's order.
  const std::vector<Cardinal>& Fiches() const { return fiches_; }
  // The entry's label added, or given to the selected element; a refusal
  // shows its message. True when written.
  bool Ajouter();
  bool Renommer();
  // Closes with OK on the selected element (nothing without one).
  void Choisir();
  // The element chosen, 0 before a choice.
  Cardinal Choix() const { return choix_; }

 private:
  void Remplir(Cardinal selection);
  bool Traiter(TIssueReference issue, Cardinal selection);
  void Selectionner();
  TListeReference liste_ = TListeReference::LieuNaissance;
  std::vector<Cardinal> fiches_;
  Cardinal choix_ = 0;
};

// Shows the editor modally; the record chosen, 0 when cancelled.
Cardinal EditerListeReferenceModal(TListeReference liste, const std::string& titre);
