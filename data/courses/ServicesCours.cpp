#include "data/courses/ServicesCours.h"

#include <algorithm>
#include <vector>

#include "data/courses/LotRafraichissements.h"
#include "data/courses/SupCours.h"

TServicesCours ServicesCours;

Integer NombreTypologiesCours() { return ServicesCours.NombreTypologies(); }
Cardinal RegroupementDAdresse(Integer adresse) { return adresse > 0 ? ServicesCours.RegroupementDAdresse(adresse) : 0; }
Integer AdresseRegroupement(Cardinal regroupement) {
  return regroupement != 0 ? ServicesCours.AdresseRegroupement(regroupement) : 0;
}
Cardinal MemoDeNumero(Cardinal numero) { return numero != 0 ? ServicesCours.MemoDeNumero(numero) : 0; }
Cardinal NumeroDeMemo(Cardinal memo) { return memo != 0 ? ServicesCours.NumeroDeMemo(memo) : 0; }
Cardinal CreerMemoCours(const std::string& texte) { return !texte.empty() ? ServicesCours.CreerMemoCours(texte) : 0; }
bool AccesAuCoursProtege() { return ServicesCours.AccesAuCoursProtege(); }
bool CoursDansPeriodeUtilisateur() {
  return !TableCours() || ServicesCours.CoursDansPeriodeUtilisateur(*TableCours(), true);
}
bool CoursLuDansPeriodeUtilisateur(const TypeCours& cours) { return ServicesCours.CoursDansPeriodeUtilisateur(cours, false); }
void ChangerExtractionCours(bool valeur, bool forcer) { ServicesCours.ChangerExtractionCours(valeur, forcer); }
void RecalculerDifferencesFamille() { ServicesCours.RecalculerDifferencesFamille(); }
void NoterSemainesModifieesRessources(bool liens, const TypeDomaineHebdomadaire& semaines, bool forcer) {
  ServicesCours.NoterSemainesModifieesRessources(liens, semaines, forcer);
}

// --- the batch of refreshes ---------------------------------------------------------------------

THook<void()> ActualiserListesApresLotHook;

namespace {

struct TLotCours {
  Integer Profondeur = 0;
  std::vector<Cardinal> Retires;   // courses whose blocks left the grids (sorted)
  std::vector<Cardinal> Touches;   // every course changed during the batch (sorted)
};
TLotCours& Lot() {
  static TLotCours lot;
  return lot;
}

// Inserts n into the sorted list; false when it was there.
bool Noter(std::vector<Cardinal>& liste, Cardinal n) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it != liste.end() && *it == n) return false;
  liste.insert(it, n);
  return true;
}

}  // namespace

void ActualiserCoursSurGrilles(Cardinal cours, bool ajouter) {
  TLotCours& lot = Lot();
  if (lot.Profondeur == 0) {
    ServicesCours.ActualiserCoursSurGrilles(cours, ajouter);
    return;
  }
  Noter(lot.Touches, cours);
  if (!ajouter && Noter(lot.Retires, cours)) ServicesCours.ActualiserCoursSurGrilles(cours, false);
}

bool LotRafraichissementsCoursOuvert() { return Lot().Profondeur > 0; }

TLotRafraichissementsCours::TLotRafraichissementsCours() { ++Lot().Profondeur; }

TLotRafraichissementsCours::~TLotRafraichissementsCours() {
  TLotCours& lot = Lot();
  if (--lot.Profondeur > 0) return;
  const std::vector<Cardinal> cours = std::move(lot.Touches);
  lot.Touches.clear();
  lot.Retires.clear();
  if (cours.empty()) return;
  // A refresh that fails leaves the screens as they are; the data is
  // already as the batch left it, and the batch may be closing on an
  // exception of its own.
  try {
    for (Cardinal c : cours)
      if (ExisteCours(c)) ServicesCours.ActualiserCoursSurGrilles(c, true);
    ActualiserListesApresLotHook();
  } catch (...) {
  }
}
