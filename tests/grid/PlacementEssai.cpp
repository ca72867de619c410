/*
 * Sets up the placement engine around a test base and lets tests read or alter courses directly. A
 * TMoteurEssai is built first, Ouvrir runs once the base is open, and Fermer runs before it
 * closes. The modification hook installed by the constructor feeds a counter shared by the whole
 * file, which SessionModifiee reads and clears.
 */
#include "PlacementEssai.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "netlib/BaseUtilisateurs.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupContrain.h"
#include "placement/SupOptim.h"
#include "placement/SupRemplacementRessource.h"
#include "support/HookGuard.h"

namespace placementessai {

namespace {
Integer modifications = 0;
}  // namespace

struct TMoteurEssai::TImpl {
  // Declared before the card, so the card is destroyed first and the hooks are put back last.
  testsupport::HookGuard hooks;
  std::unique_ptr<DonneesFicheCours> fiche;
};

TMoteurEssai::TMoteurEssai() : impl_(std::make_unique<TImpl>()) {
  // Each hook is kept before InstallerPlacement runs, otherwise the guard would save the engine's
  // own functions as the values to restore.
  impl_->hooks.Keep(ServicesCommandesCours);
  impl_->hooks.Keep(ServicesPlacement);
  impl_->hooks.Keep(CoursDeplacableHook);
  impl_->hooks.Keep(ServicesCalcul);
  impl_->hooks.Keep(ServicesDomaine);
  impl_->hooks.Keep(ServicesRemplacementRessource);
  impl_->hooks.Keep(SignalerModificationHook);
  impl_->hooks.Keep(ServicesCours);
  SignalerModificationHook = [] { ++modifications; };
  modifications = 0;
  InstallerPlacement();
}

TMoteurEssai::~TMoteurEssai() {
  Fermer();
  EtatCalcul = {};
  EtatResolution = {};
}

void TMoteurEssai::Ouvrir(Integer placesSemaine) {
  NouveauxParametresUtilisateur();
  NouveauxParametresTraitement();
  CreerDonneesPlacement(placesSemaine);
  EtatCalcul = {};
  impl_->fiche = AllouerDonneesFicheCours();
  // Reads the user parameters created above, so it can't come before them.
  InitialiserFicheCours(ParametresUtilisateur()->Valeurs().DomaineTravail, *impl_->fiche);
  FicheCoursCourante() = impl_->fiche.get();
  // Signals raised while opening don't count as changes made by the test.
  modifications = 0;
}

void TMoteurEssai::Fermer() {
  // A second call does nothing, so the destructor may follow an explicit Fermer.
  if (!impl_->fiche) return;
  // Cleared before the card is freed, so the global pointer never dangles.
  FicheCoursCourante() = nullptr;
  impl_->fiche.reset();
  LibererDonneesPlacement();
}

TImageCours ImageTableCours() {
  TImageCours image;
  PourChaqueCours([&] {
    // Zero-filled, so bytes left unwritten compare equal between two images.
    std::array<Byte, 128> octets{};
    // A working copy is never stored: its placing fields stand for it.
    if (!EcrireCoursStocke(*TableCours(), octets.data())) {
      const TypeCours& c = *TableCours();
      // Place takes bytes 0 to 3, the duration 4 to 7, the weeks 8 to 14 and the state byte 15.
      std::memcpy(octets.data(), &c.Place, 4);
      std::memcpy(octets.data() + 4, &c.Duree, 4);
      std::memcpy(octets.data() + 8, c.Semaines.Octets, 7);
      octets[15] = c.Etat;
    }
    image.emplace_back(CoursCourant(), octets);
    return false;
  });
  return image;
}

TPlaceCours PlaceCours(Cardinal cours) {
  const TypeCours c = CopieCours(cours);
  return {c.Place, c.Duree, c.Etat, c.Semaines};
}

Cardinal MeilleurePlaceCours(Cardinal cours) { return CopieCours(cours).MeilleurePlace; }

void ModifierPlaceCours(Cardinal cours, Cardinal place, Byte etat) {
  TGardeCours garde;
  // A failed assertion leaves only this function; the calling test runs on with the failure
  // recorded.
  ASSERT_TRUE(LireCours(cours));
  TableCours()->Place = place;
  TableCours()->Etat = etat;
  ASSERT_TRUE(ModifierCoursCourant());
}

void ModifierMeilleurePlace(Cardinal cours, Cardinal place) {
  TGardeCours garde;
  ASSERT_TRUE(LireCours(cours));
  TableCours()->MeilleurePlace = place;
  ASSERT_TRUE(ModifierCoursCourant());
}

TSansDroits::TSansDroits() : code_(CodeUtilisateurConnecte) { CodeUtilisateurConnecte = "ZZQ"; }
TSansDroits::~TSansDroits() { CodeUtilisateurConnecte = code_; }

void InstallerFractionnementEssai() { InstallerFusionEtFractionnement(); }

void ProtegerCoursEssai(Cardinal protege) {
  // Compares with the current course at the time of the call; protecting another course replaces
  // this one.
  ServicesCours.AccesAuCoursProtege = [protege] { return CoursCourant() == protege; };
}

bool SessionModifiee() {
  const bool m = modifications > 0;
  modifications = 0;
  return m;
}

void OublierModification() { modifications = 0; }

}  // namespace placementessai
