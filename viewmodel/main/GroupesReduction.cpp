/*
 * Turns the stored reduction groups into sorted page rows by looking each one up in the users
 * base. The lookups move the current user and profile, so a TPositionsUtilisateurs object guards
 * the loop and puts them back when its block ends, before the sort. The two remaining functions
 * only read the finished rows.
 */
#include "viewmodel/main/GroupesReduction.h"

#include <algorithm>

#include "netlib/BaseUtilisateurs.h"
#include "platform/Collation.h"

namespace {

constexpr Byte GenreProfilConsultation = 3;

// Puts the users base's current user and profile back as they were.
class TPositionsUtilisateurs {
 public:
  TPositionsUtilisateurs()
      : utilisateur_(Utilisateurs ? Utilisateurs->Numero : 0),
        profil_(GroupesUtilisateurs ? GroupesUtilisateurs->Numero : 0) {}
  // Runs on every way out of the guarded block. A remembered number of 0 means there was no
  // current record, and nothing is looked up for it.
  ~TPositionsUtilisateurs() {
    if (utilisateur_) ChercherUtilisateurParNumero(utilisateur_);
    if (profil_) ChercherProfilParNumero(profil_);
  }

 private:
  Cardinal utilisateur_, profil_;
};

}  // namespace

std::vector<TGroupeReduction> RemplirGroupesReduction(const std::vector<TGroupeReductionBase>& groupes,
                                                      const TPersonnalisationReduction& personnalisation) {
  std::vector<TGroupeReduction> lignes;
  {
    TPositionsUtilisateurs positions;
    for (const TGroupeReductionBase& g : groupes) {
      if (g.Genre == GenreGroupeProfil) {
        // The lookup must come before the Genre test, which reads the profile just made current.
        if (!ChercherProfilParNumero(g.Numero) || GroupesUtilisateurs->Genre == GenreProfilConsultation) continue;
        const std::string nom = GroupesUtilisateurs->Nom.Texte();
        // An empty callback counts as not personalised instead of being called.
        lignes.push_back({g.Genre, g.Numero, nom, g.Actif, personnalisation.Profil && personnalisation.Profil(g.Numero)});
      } else if (g.Genre == GenreGroupeUtilisateur) {
        if (!ChercherUtilisateurParNumero(g.Numero)) continue;
        const std::string code = Utilisateurs->Code.Texte();
        lignes.push_back(
            {g.Genre, g.Numero, code, g.Actif, personnalisation.Utilisateur && personnalisation.Utilisateur(code)});
      }
    }
  }
  // Profiles (0) come before users (1); rows whose names compare equal keep the order of the
  // groups.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TGroupeReduction& a, const TGroupeReduction& b) {
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    return CollateStringCI(a.Nom, b.Nom) < 0;
  });
  return lignes;
}

bool ExisteGroupePersonnalise(const std::vector<TGroupeReduction>& lignes) {
  return std::any_of(lignes.begin(), lignes.end(), [](const TGroupeReduction& l) { return l.Personnalise; });
}

std::string TexteGroupeReduction(const TGroupeReduction& ligne) { return ligne.Personnalise ? ligne.Nom + " *" : ligne.Nom; }
