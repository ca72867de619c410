// The rows of the list-reduction settings page: one per reduction group of
// the timetable data whose profile or user still exists, consultation
// profiles left out, profiles first then users, each kind by name (the
// profile's name, the user's code) case-insensitively in the French order.
// Qt-free.
//
//   std::vector<TGroupeReduction> lignes = RemplirGroupesReduction(groupes, personnalisation);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

constexpr Byte GenreGroupeProfil = 0;
constexpr Byte GenreGroupeUtilisateur = 1;

// A record of the timetable data's reduction-groups table.
struct TGroupeReductionBase {
  Byte Genre = GenreGroupeProfil;
  Cardinal Numero = 0;  // the profile's or the user's record number in the users base
  bool Actif = false;
};

// A row of the page.
struct TGroupeReduction {
  Byte Genre = GenreGroupeProfil;
  Cardinal Numero = 0;
  std::string Nom;  // the profile's name or the user's code
  bool Actif = false;
  bool Personnalise = false;  // the group has its own visibility settings
};

// Whether a profile (by number) or a user (by code) has its own visibility settings.
struct TPersonnalisationReduction {
  std::function<bool(Cardinal profil)> Profil;
  std::function<bool(const std::string& code)> Utilisateur;
};

// The rows from the groups, looked up in the users base (whose current
// user and profile are kept).
std::vector<TGroupeReduction> RemplirGroupesReduction(const std::vector<TGroupeReductionBase>& groupes,
                                                      const TPersonnalisationReduction& personnalisation);
// Some row is personalised (the page's note shows then).
bool ExisteGroupePersonnalise(const std::vector<TGroupeReduction>& lignes);
// The name column's text: the name, and " *" when personalised.
std::string TexteGroupeReduction(const TGroupeReduction& ligne);
