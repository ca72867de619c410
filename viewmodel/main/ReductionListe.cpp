/*
 * Supplies the settings page with callbacks over the data tables and turns a click on a row into a
 * switch of that group. A click checks that the owner still exists, inverts the stored flag, gives
 * the owner's elements the matching visibility, then rebuilds the rows and refreshes the screens.
 * The page object reaches the data through its callbacks, except for the existence check, which
 * searches the users base directly. Searches move the current records of that base, so they run
 * under a guard that restores them.
 */
#include "viewmodel/main/ReductionListe.h"

#include <utility>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupGroupesReduction.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "netlib/BaseUtilisateurs.h"

namespace {

constexpr Byte VisibiliteMasquee = 0;
constexpr Byte VisibiliteVisible = 1;

// Puts the users base's current user and profile back as they were.
class TPositionsUtilisateursGardees {
 public:
  // The numbers are read at construction, so the guard has to be declared before the first search.
  // A base that is not there gives 0, and the destructor then skips that search.
  TPositionsUtilisateursGardees()
      : utilisateur_(Utilisateurs ? Utilisateurs->Numero : 0),
        profil_(GroupesUtilisateurs ? GroupesUtilisateurs->Numero : 0) {}
  ~TPositionsUtilisateursGardees() {
    if (utilisateur_) ChercherUtilisateurParNumero(utilisateur_);
    if (profil_) ChercherProfilParNumero(profil_);
  }

 private:
  Cardinal utilisateur_, profil_;
};

// The answer is computed before the guard's destructor runs, so restoring the positions does not
// alter it. A row of any other kind counts as gone.
bool GroupeExiste(const TGroupeReduction& ligne) {
  TPositionsUtilisateursGardees positions;
  if (ligne.Genre == GenreGroupeProfil) return ChercherProfilParNumero(ligne.Numero);
  if (ligne.Genre == GenreGroupeUtilisateur) return ChercherUtilisateurParNumero(ligne.Numero);
  return false;
}

}  // namespace

TServicesReductionListe ServicesReductionListeDonnees() {
  TServicesReductionListe s;
  // Listing the groups first gives every profile and user that has none
  // its own, inactive.
  s.Groupes = [] {
    CompleterGroupesReduction();
    std::vector<TGroupeReductionBase> groupes;
    for (const TGroupeReductionStocke& g : GroupesReductionStockes()) groupes.push_back({g.Genre, g.Numero, g.Actif});
    return groupes;
  };
  // The search by number has to come first: ChercherGroupeReduction receives the kind alone, so
  // the number counts only through the profile or user that search made current. Both guards last
  // until the flag is written, then put the positions back.
  s.InverserGroupe = [](Byte genre, Cardinal numero) {
    TPositionsUtilisateursGardees positions;
    TGardePosition groupe(UniteGroupesReduction);
    const bool existe = genre == GenreGroupeProfil ? ChercherProfilParNumero(numero)
                        : genre == GenreGroupeUtilisateur ? ChercherUtilisateurParNumero(numero)
                                                          : false;
    if (!existe || !ChercherGroupeReduction(genre)) return false;
    // A flag of 0 is written as true and any other value as false; the answer is the one the write
    // gives.
    return ModifierGroupeReductionActif(TableGroupesReduction()->Actif == 0);
  };
  s.Personnalisation.Profil = [](Cardinal profil) { return ExisteElementVisibiliteProfil(profil); };
  s.Personnalisation.Utilisateur = [](const std::string& code) { return ExisteElementVisibiliteUtilisateur(code); };
  s.AppliquerProfil = [](Byte valeur, const std::string& profil) { AffecterVisibiliteProfil(valeur, profil); };
  s.AppliquerUtilisateur = [](Byte valeur, const std::string& code) { AffecterVisibiliteUtilisateur(valeur, code); };
  s.Preference = [] { return ParametresUtilisateur()->FiltrageVisibilite(); };
  s.ModifierPreference = [](bool v) { ParametresUtilisateur()->ModifierFiltrageVisibilite(v); };
  s.Actualiser = [] { RecalculerElementsAffiches(); };
  return s;
}

TReductionListe::TReductionListe(TServicesReductionListe services) : services_(std::move(services)) {}

void TReductionListe::Remplir() {
  // Without a Groupes callback the rows are built from an empty list of groups.
  lignes_ = RemplirGroupesReduction(services_.Groupes ? services_.Groupes() : std::vector<TGroupeReductionBase>{},
                                    services_.Personnalisation);
}

bool TReductionListe::Selectionner(Integer rangee) {
  bool change = false;
  if (rangee >= 0 && static_cast<size_t>(rangee) < lignes_.size()) {
    // A copy, because it must keep the flag as it was before the switch, while Remplir replaces
    // lignes_ further down.
    const TGroupeReduction ligne = lignes_[static_cast<size_t>(rangee)];
    // The tests run in this order so that nothing is inverted for an owner that has gone, and no
    // visibility is written when the inversion fails.
    if (GroupeExiste(ligne) && services_.InverserGroupe && services_.InverserGroupe(ligne.Genre, ligne.Numero)) {
      // The reduction follows the switched flag: on hides the group's
      // elements, off shows them again.
      const Byte valeur = ligne.Actif ? VisibiliteVisible : VisibiliteMasquee;
      if (ligne.Genre == GenreGroupeUtilisateur) {
        if (services_.AppliquerUtilisateur) services_.AppliquerUtilisateur(valeur, ligne.Nom);
      } else if (services_.AppliquerProfil) {
        services_.AppliquerProfil(valeur, ligne.Nom);
      }
      change = true;
    }
    // Rebuilt even when nothing was switched, so the rows follow the tables again after a refused
    // click.
    Remplir();
  }
  if (services_.Actualiser) services_.Actualiser();
  return change;
}

bool TReductionListe::ReductionActive() const { return services_.Preference && services_.Preference(); }

void TReductionListe::ChangerReduction(bool active) {
  // Actualiser takes no argument, so the new state has to be stored before it runs for the refresh
  // to be able to take it into account.
  if (services_.ModifierPreference) services_.ModifierPreference(active);
  if (services_.Actualiser) services_.Actualiser();
}
