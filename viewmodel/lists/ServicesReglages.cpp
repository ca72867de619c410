// The services displays' settings and their hooks.
#include "viewmodel/lists/ServicesReglages.h"

#include <array>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/AffichageHooks.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/Services.h"

namespace {

// Row numbers saved by SauverPointeurServices, taken back last in, first out, so a walk started
// inside another restores its own row first.
std::vector<Cardinal> PileServices;

// Moves the current record of TableColonnes, so the caller holds a guard and has checked the
// table. The result is 0 when the list has no such column.
Cardinal PositionCatalogue(Byte liste, const char* cle) {
  return TrouverColonne(liste, cle) ? TableColonnes->Position : 0;
}

// The two entries of a list's entity order at `indice` and after it, for
// the kinds of the two columns, ordered by their catalogue positions.
void Ordonner(Byte liste, std::size_t indice, const char* cleA, Byte genreA, const char* cleB, Byte genreB) {
  // Lists 0 to 3 have the catalogue numbers 16, 18, 20 and 22.
  const Cardinal a = PositionCatalogue(Byte(16 + 2 * liste), cleA);
  const Cardinal b = PositionCatalogue(Byte(16 + 2 * liste), cleB);
  std::array<Byte, 4>& ordre = OrdreEntitesServices[liste];
  // The pair is swapped only when both columns were found. With positions 5 and 3 the second kind
  // comes first; with 5 and 0 the given order stays.
  const bool inverse = a != 0 && b != 0 && b < a;
  ordre[indice] = inverse ? genreB : genreA;
  ordre[indice + 1] = inverse ? genreA : genreB;
}

}  // namespace

// The fixed leading entries are written here, and Ordonner fills the last two of each list.
void CalculerOrdreColonnesServices() {
  if (!TableColonnes) return;
  TGardeColonne garde;
  OrdreEntitesServices[0][0] = 2;
  Ordonner(0, 1, "ColProfesseurSM", 3, "ColDiplomeSM", 4);
  OrdreEntitesServices[1][0] = 3;
  Ordonner(1, 1, "ColMatiereSP", 2, "ColDiplomeSP", 4);
  OrdreEntitesServices[2][0] = 4;
  Ordonner(2, 1, "ColMatiereSC", 2, "ColProfesseurSC", 3);
  OrdreEntitesServices[3][0] = 5;
  OrdreEntitesServices[3][1] = 2;
  Ordonner(3, 2, "ColProfesseurSS", 3, "ColDiplomeSS", 4);
}

void InstallerReglagesServices() {
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.ParametresServices;
  bloc.Ecrire = [](TStream& flux) { EcrireOctetReglages(flux, RubriquesServicesEnseignants); };
  bloc.Lire = [](TStream& flux, const TypeVersionBase&) {
    Byte choix = 0;
    if (!LireOctetReglages(flux, choix)) return false;
    // An unknown choice does not fail the reading: a byte of 7 is consumed and becomes 0.
    RubriquesServicesEnseignants = choix <= 2 ? choix : 0;
    return true;
  };
  bloc.Defauts = [] { RubriquesServicesEnseignants = 0; };
  ServicesReglagesUtilisateur.CalculerOrdreColonnesServices = CalculerOrdreColonnesServices;
  // The mask keeps the list in 0 to 3, matching the catalogue numbers used by Ordonner.
  ServicesColonnes.ListeServicesCourante = [] { return Byte(16 + 2 * (ListeServices & 3)); };
  ServicesColonnes.ColonnesParFamilleDeDiplome = [] { return ListeServices == 1 && RubriquesServicesEnseignants == 2; };
  ServicesAffichage.SauverPointeurServices = [] { PileServices.push_back(NumeroLigneServiceCourante()); };
  ServicesAffichage.RestaurerPointeurServices = [] {
    if (PileServices.empty()) return;
    // The number leaves the stack before the move, so each save serves one restore.
    const Cardinal n = PileServices.back();
    PileServices.pop_back();
    AllerLigneService(n);
  };
}

// Clears every hook set by InstallerReglagesServices; saved rows are dropped too, so a later
// installation starts with an empty stack.
void DesinstallerReglagesServices() {
  TBlocEmbarque& bloc = BlocsReglagesUtilisateur.ParametresServices;
  bloc.Ecrire = nullptr;
  bloc.Lire = nullptr;
  bloc.Defauts = nullptr;
  ServicesReglagesUtilisateur.CalculerOrdreColonnesServices = nullptr;
  ServicesColonnes.ListeServicesCourante = nullptr;
  ServicesColonnes.ColonnesParFamilleDeDiplome = nullptr;
  ServicesAffichage.SauverPointeurServices = nullptr;
  ServicesAffichage.RestaurerPointeurServices = nullptr;
  PileServices.clear();
}
