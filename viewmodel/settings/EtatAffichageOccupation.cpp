// What the occupation list frame shows, for the lists' sorts.
#include "viewmodel/settings/EtatAffichageOccupation.h"

#include <map>
#include <utility>

#include "data/resources/SupRessource.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

bool initialise = false;
// Allocated at first use and never deleted, so the map stays usable while other static objects are
// destroyed at exit.
std::map<std::pair<Byte, Cardinal>, Integer>& Totaux() {
  static auto* totaux = new std::map<std::pair<Byte, Cardinal>, Integer>();
  return *totaux;
}

// The occupation criterion of each kind's sort.
bool CritereOccupation(Byte genre, Byte critere) {
  switch (genre) {
    case GenreProfesseur: return critere == 52;
    case GenreClasse: return critere == 11;
    case GenreSalle: return critere == 8;
    default: return false;
  }
}

}  // namespace

void OuvrirAffichageOccupation() {
  // Opening drops earlier totals, so FixerTotalOccupation must come after it.
  Totaux().clear();
  initialise = true;
  AffichageTauxOccupationActif = true;
}

void FermerAffichageOccupation() {
  Totaux().clear();
  initialise = false;
  AffichageTauxOccupationActif = false;
}

bool AffichageOccupationInitialise() { return initialise; }

void FixerTotalOccupation(Byte genre, Cardinal ressource, Integer total) { Totaux()[{genre, ressource}] = total; }

void EffacerTotauxOccupation() { Totaux().clear(); }

bool ValeurTriOccupation(Byte genre, Byte critere, Cardinal ressource, Integer& valeur) {
  // On every false answer valeur is left untouched.
  if (!initialise || !CritereOccupation(genre, critere)) return false;
  const auto i = Totaux().find({genre, ressource});
  // A resource without a total answers false rather than 0, so the caller can tell it from a shown
  // total of 0.
  if (i == Totaux().end()) return false;
  valeur = i->second;
  return true;
}

// The hooks read the state when called, so they may be installed before the display opens; until
// then ValeurTriOccupation answers false.
void InstallerAffichageOccupation() {
  ServicesTriListes.ValeurTri = ValeurTriOccupation;
  ServicesTriListes.AffichageTauxOccupationActif = AffichageOccupationInitialise;
}

void DesinstallerAffichageOccupation() {
  // Closing first also drops the totals, so a later installation starts with none.
  FermerAffichageOccupation();
  ServicesTriListes.ValeurTri = nullptr;
  ServicesTriListes.AffichageTauxOccupationActif = nullptr;
}
