// What the list-reduction settings page does with its rows, apart from its
// widgets: the rows rebuilt, a click on a row switching that group's
// reduction on or off, the user's own reduction switch. Qt-free.
//
//   TReductionListe page(ServicesReductionListeDonnees());
//   page.Remplir();
//   page.Selectionner(2);   // the third row's group switched
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/main/GroupesReduction.h"

struct TServicesReductionListe {
  // The reduction groups in their table's order.
  std::function<std::vector<TGroupeReductionBase>()> Groupes;
  // Finds the group of that kind and number, inverts its active flag and
  // stores it (the change signalled); false when there is no such group.
  std::function<bool(Byte genre, Cardinal numero)> InverserGroupe;
  TPersonnalisationReduction Personnalisation;
  // Gives the elements owned by the profile (by name) or the user (by code)
  // that visibility value: 0 hides them (reduction on), 1 shows them.
  std::function<void(Byte valeur, const std::string& profil)> AppliquerProfil;
  std::function<void(Byte valeur, const std::string& code)> AppliquerUtilisateur;
  // The current user's list-reduction preference.
  std::function<bool()> Preference;
  std::function<void(bool)> ModifierPreference;
  // The screens refreshed after a change of visibility.
  std::function<void()> Actualiser;
};

// Over the timetable data: the base's reduction groups (completed with an
// inactive group for every profile and user that has none when they are
// listed; a switch written and signalled), personalisation by the owners'
// visibility values, the visibility commands, the user's preference, the
// recount of the shown elements.
TServicesReductionListe ServicesReductionListeDonnees();

class TReductionListe {
 public:
  explicit TReductionListe(TServicesReductionListe services);

  // Rebuilds the rows (RemplirGroupesReduction).
  void Remplir();
  const std::vector<TGroupeReduction>& Lignes() const { return lignes_; }
  // The note on personalised groups shows.
  bool NoteVisible() const { return ExisteGroupePersonnalise(lignes_); }

  // A click on a row (from 0). When the row's profile or user still exists
  // and its group is switched, the group's reduction is applied (it was
  // off) or removed (it was on) and the rows rebuilt. Any click, even
  // below the last row, ends with the screens refreshed. Answers whether a
  // group was switched.
  bool Selectionner(Integer rangee);

  bool ReductionActive() const;
  // The check box: the preference takes its state, the screens refreshed.
  void ChangerReduction(bool active);

 private:
  TServicesReductionListe services_;
  std::vector<TGroupeReduction> lignes_;
};
