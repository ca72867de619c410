/*
 * Owns the three course cards and the usage mode as module state, and hooks them into the data
 * layer. Creation frees any earlier set, allocates and initialises the new cards over the working
 * weeks, then publishes the first as the data layer's current card; freeing withdraws that pointer
 * before the card goes. The getters hand out raw pointers, which the next creation or freeing
 * makes invalid.
 */
#include "viewmodel/courses/DonneesFichesCours.h"

#include <memory>

#include "application/ApresLecture.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupVisibilite.h"

namespace {

std::unique_ptr<DonneesFicheCours> courante, creation, extraction;
Integer usage = MEC_Fiche;

TypeDomaineHebdomadaire SemainesTravail() {
  // Weeks 1 to 52 stand in while there are no user parameters.
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                 : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

}  // namespace

DonneesFicheCours* DonneesFicheCoursCourante() { return courante.get(); }
DonneesFicheCours* DonneesFicheCoursCreation() { return creation.get(); }
DonneesFicheCours* DonneesFicheExtraction() { return extraction.get(); }
Integer& UsageListesFiche() { return usage; }

DonneesFicheCours* FicheDeUsage(Integer u) {
  if (u == MEC_Creation) return creation.get();
  if (u == MEC_Extraction) return extraction.get();
  return courante.get();
}

void CreerDonneesFichesCours() {
  LibererDonneesFichesCours();
  courante = AllouerDonneesFicheCours();
  creation = AllouerDonneesFicheCours();
  extraction = AllouerDonneesFicheCours();
  const TypeDomaineHebdomadaire travail = SemainesTravail();
  for (DonneesFicheCours* k : {courante.get(), creation.get(), extraction.get()}) InitialiserFicheCours(travail, *k);
  FicheCoursCourante() = courante.get();
}

void LibererDonneesFichesCours() {
  // Done while `courante` still holds its address, or FicheCoursCourante would keep pointing to a
  // destroyed card. The comparison leaves alone a current card set elsewhere.
  if (FicheCoursCourante() == courante.get()) FicheCoursCourante() = nullptr;
  for (auto* k : {&courante, &creation, &extraction}) {
    // The card's contents are released before `reset` destroys it and leaves null, so a second
    // call finds nothing to free.
    if (*k) LibererDonneesFicheCours(k->get());
    k->reset();
  }
  usage = MEC_Fiche;
}

void InitialiserFicheCoursCourante() {
  if (courante) InitialiserFicheCours(SemainesTravail(), *courante);
}

bool RessourceDeFicheCours(const DonneesFicheCours& fiche, Byte& genre, Cardinal& ressource) {
  // The headings form the outer loop, so their order wins over that of the entries: a shown
  // teacher stored after a shown room is still the one returned.
  for (Byte rubrique = RF_Professeurs; rubrique <= RF_Salles; ++rubrique)
    for (const auto& e : fiche.Entrees)
      if (e->Rubrique == rubrique && e->Ressource != 0 && EstRessourceAffichee(e->Ressource)) {
        genre = GenreDeRubriqueFicheCours(rubrique);
        ressource = e->Ressource;
        return true;
      }
  return false;
}

void InstallerDonneesFichesCours() {
  ServicesOuverture.CreerDonneesFicheCours = [](Integer) { CreerDonneesFichesCours(); };
  ServicesOuverture.LibererDonneesFicheCours = LibererDonneesFichesCours;
  ServicesApresLecture.CreerFicheCours = InitialiserFicheCoursCourante;
  ServicesEdite.ModeEcran = [] { return UsageListesFiche(); };
  ServicesEdite.FicheDuMode = FicheDeUsage;
}

void DesinstallerDonneesFichesCours() {
  ServicesOuverture.CreerDonneesFicheCours = nullptr;
  ServicesOuverture.LibererDonneesFicheCours = nullptr;
  ServicesApresLecture.CreerFicheCours = nullptr;
  ServicesEdite.ModeEcran = nullptr;
  ServicesEdite.FicheDuMode = nullptr;
}
