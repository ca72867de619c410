// Family cumulated values (transient table).
#include "data/courses/SupCumulFamille.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"

// The records hold the keys and the four totals of minutes; the weekly and monthly arrays stand
// beside them in Tableaux(), under the same record number. Whoever adds, empties or frees records
// must keep the two in step.
TUniteTable<TFicheCumulFamille> UniteCumulsFamille("SupCumulFamille", 0);

namespace {

// Sizes come from the value types, whose weeks and months are numbered from 1, while the arrays
// below start at 0: week w is kept at index w - 1.
constexpr Integer NS = TFixedArrayOfValeurHebdomadaire::NombreSemaines;
constexpr Integer NM = TFixedArrayOfValeurMensuelle::NombreMois;

// The four arrays of a record, kept by record number (records are never
// deleted while the table lives: a resource's records are emptied).
struct TTableauxCumul {
  std::array<Integer, NS> Hebdo1{}, Hebdo2{};
  std::array<Integer, NM> Mens1{}, Mens2{};
};
// Plain pointers, never destroyed at exit: the table may still be freed
// while the program ends (docs/conventions.md, class-level singletons).
std::unordered_map<Cardinal, TTableauxCumul>* tableauxCumul = nullptr;
// The families to cumulate, filled by SelectionnerFamillesCumulees and emptied by
// LibererTableCumulsFamille.
std::vector<Cardinal>* listeFamilles = nullptr;
std::unordered_map<Cardinal, TTableauxCumul>& Tableaux() {
  if (!tableauxCumul) tableauxCumul = new std::unordered_map<Cardinal, TTableauxCumul>();
  return *tableauxCumul;
}
std::vector<Cardinal>& Familles_() {
  if (!listeFamilles) listeFamilles = new std::vector<Cardinal>();
  return *listeFamilles;
}

TFicheCumulFamille* C() { return CumulsFamille(); }

// Totals kept within 32 bits however many courses add to them.
Integer Borner(Int64 v) {
  // The range is the same on both sides of zero: with 32 bits, 2,000,000,000 plus 500,000,000
  // stops at 2,147,483,647, and the lowest total is -2,147,483,647.
  constexpr Int64 max = std::numeric_limits<Integer>::max();
  return Integer(std::clamp<Int64>(v, -max, max));
}
// The sum is made in 64 bits and bounded afterwards, so the addition itself can't overflow.
void Cumuler(Integer& total, Integer valeur) { total = Borner(Int64(total) + valeur); }

void Copier(std::array<Integer, NS>& cible, const TFixedArrayOfValeurHebdomadaire& source) {
  for (Integer w = 1; w <= NS; ++w) cible[w - 1] = source.Valeur(Byte(w));
}
void Copier(std::array<Integer, NM>& cible, const TFixedArrayOfValeurMensuelle& source) {
  for (Integer m = 1; m <= NM; ++m) cible[m - 1] = source.Valeur(Byte(m));
}
void Ajouter(std::array<Integer, NS>& cible, const TFixedArrayOfValeurHebdomadaire& source) {
  for (Integer w = 1; w <= NS; ++w) Cumuler(cible[w - 1], source.Valeur(Byte(w)));
}
void Ajouter(std::array<Integer, NM>& cible, const TFixedArrayOfValeurMensuelle& source) {
  for (Integer m = 1; m <= NM; ++m) Cumuler(cible[m - 1], source.Valeur(Byte(m)));
}

// Makes the record (kind, resource, family, sub-family) current; false
// (and the former record read back) when it does not exist.
bool AllerCumul(Byte genre, Cardinal ressource, Cardinal famille, Cardinal sousFamille) {
  // The lambda fills the four key fields of the unique index, so at most one record can match;
  // when found, it is in the buffer that C() gives.
  return UniteCumulsFamille.Chercher(IndexCumulsFamille::GenreRessourceFamille, [=] {
    C()->Genre = genre;
    C()->Ressource = ressource;
    C()->Famille = famille;
    C()->SousFamille = sousFamille;
  });
}

// Adds the buffer as a new record (never signalled: the table is not part
// of the base) and answers its arrays.
TTableauxCumul* AjouterCumul(Byte genre, Cardinal ressource, Cardinal famille, Cardinal sousFamille) {
  // Clears the totals of the record read before, which would otherwise be added with the new keys.
  UniteCumulsFamille.ViderTampon();
  C()->Genre = genre;
  C()->Ressource = ressource;
  C()->Famille = famille;
  C()->SousFamille = sousFamille;
  if (!XiAjouter(C())) return nullptr;
  // The address stays good while other entries are added, since an unordered_map doesn't move its
  // elements. The arrays are zeroed in case the number already had an entry.
  TTableauxCumul& t = Tableaux()[XiNumeroCourant(C())];
  t = TTableauxCumul{};
  return &t;
}

// The family of kind 0 with that name; 0 when none. The current family is kept.
Cardinal FamilleDeNom(const std::string& nom) {
  return UniteFamilles.SansBouger<Cardinal>(Cardinal(0), [&] {
    return AllerFamille(nom, GF_Matiere) ? UniteFamilles.Courant() : Cardinal(0);
  });
}
Cardinal SousFamilleDeNom(const std::string& nom, Cardinal famille) {
  // Sub-family names are looked up inside one family, so without a family there is nothing to
  // search.
  if (famille == 0) return 0;
  return UniteSousFamilles.SansBouger<Cardinal>(Cardinal(0), [&] {
    return AllerSousFamille(nom, famille) ? UniteSousFamilles.Courant() : Cardinal(0);
  });
}

// The arrays of a record; nullptr when the record does not exist.
const TTableauxCumul* TableauxDe(Byte genre, Cardinal ressource, Cardinal famille, Cardinal sousFamille) {
  if (!ExisteTableCumulsFamille() || famille == 0) return nullptr;
  // The guard puts the former record back on return, but the answer stays usable because it points
  // into the map and not into the record buffer. It holds until LibererTableCumulsFamille clears
  // the map.
  TGardePosition garde(UniteCumulsFamille);
  if (!AllerCumul(genre, ressource, famille, sousFamille)) return nullptr;
  auto it = Tableaux().find(UniteCumulsFamille.Courant());
  return it == Tableaux().end() ? nullptr : &it->second;
}

std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Hebdo(const TTableauxCumul* t, bool seconde,
                                                       const TypeDomaineHebdomadaire& semaines) {
  // A new array is answered even without a record, so callers needn't test for null. Weeks outside
  // the domain are left as the new array has them: for weeks 2 and 3, only v[1] and v[2] are
  // copied.
  auto r = std::make_unique<TFixedArrayOfValeurHebdomadaire>();
  if (!t) return r;
  const auto& v = seconde ? t->Hebdo2 : t->Hebdo1;
  for (Integer w = 1; w <= NS; ++w)
    if (semaines.Contient(w)) r->SetValeur(w, v[w - 1]);
  return r;
}
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mens(const TTableauxCumul* t, bool seconde,
                                                   const TypeEnsembleMois& mois) {
  auto r = std::make_unique<TFixedArrayOfValeurMensuelle>();
  if (!t) return r;
  const auto& v = seconde ? t->Mens2 : t->Mens1;
  for (Integer m = 1; m <= NM; ++m)
    if (mois.Contient(m)) r->SetValeur(m, v[m - 1]);
  return r;
}

Cardinal RessourceCourante() { return UniteRessources.Courant(); }

// A value multiplied by a factor, rounded to the nearest, halves to even
// (the default rounding mode of the floating-point unit).
Integer Multiplier(Integer valeur, double facteur) {
  // With the default rounding, 3 times 1.5 is 4.5 and gives 4, while 5 times 1.5 is 7.5 and gives
  // 8.
  const double v = std::nearbyint(double(valeur) * facteur);
  constexpr double max = std::numeric_limits<Integer>::max();
  // Only NaN differs from itself. It is caught here, and the rest bounded, before the conversion,
  // because converting NaN or a number out of range to an integer is undefined.
  return v != v ? 0 : Integer(std::clamp(v, -max, max));  // NaN from a damaged factor counts nothing
}

}  // namespace

void CreerTableCumulsFamille() {
  // Starts from nothing even when a table exists. This also empties the list of families, so
  // SelectionnerFamillesCumulees has to run after this call, not before it.
  LibererTableCumulsFamille();
  UniteCumulsFamille.CreerTable({
      {IndexCumulsFamille::GenreRessourceFamille, IndexUnique,
       {Cle(&TFicheCumulFamille::Genre), Cle(&TFicheCumulFamille::Ressource), Cle(&TFicheCumulFamille::Famille),
        Cle(&TFicheCumulFamille::SousFamille)}},
      {IndexCumulsFamille::FamilleSousFamille, IndexAvecDoublons,
       {Cle(&TFicheCumulFamille::Famille), Cle(&TFicheCumulFamille::SousFamille)}},
  });
}

void LibererTableCumulsFamille() {
  // The arrays go with the table: a later table may give the same record numbers again, and old
  // arrays must not be found under them.
  Tableaux().clear();
  Familles_().clear();
  UniteCumulsFamille.LibererTable();
}

bool ExisteTableCumulsFamille() { return UniteCumulsFamille.Existe(); }
void EmpilerCumulFamilleCourant() { UniteCumulsFamille.SauverPointeur(); }
void DepilerCumulFamilleCourant() { UniteCumulsFamille.RestaurerPointeur(); }

// Answers the live list itself, not a copy, so it changes at the next selection or when the table
// is freed.
const std::vector<Cardinal>& FamillesCumulees() { return Familles_(); }

// Leaves one family in the list, or none. When CFA() is off, the families are not loaded or the
// name is not found, the list stays empty, and CumulsFamillesACalculer then stops all cumulation
// by course.
void SelectionnerFamillesCumulees() {
  Familles_().clear();
  if (!ParametresBase()->CFA() || !UniteFamilles.Existe()) return;
  Cardinal trouvee = 0;
  PourChaqueFamille([&] {
    if (NomFamille() != NomFamilleCFA) return false;
    trouvee = UniteFamilles.Courant();
    return true;
  });
  if (trouvee != 0) Familles_().push_back(trouvee);
}

// Sets the current resource's totals to zero but keeps its records, so that the next cumulation
// finds them by key and adds to zero. Records of another kind are left alone, even under the same
// resource number.
void ViderCumulsRessourceCourante() {
  if (!ExisteTableCumulsFamille()) return;
  const Cardinal ressource = RessourceCourante();
  std::vector<Cardinal> numeros;
  UniteCumulsFamille.PourChaque([&] {
    if (C()->Genre == GenreCumulRessource && C()->Ressource == ressource) numeros.push_back(UniteCumulsFamille.Courant());
    return false;
  });
  TGardePosition garde(UniteCumulsFamille);
  for (Cardinal n : numeros) {
    if (!XiLire(C(), n)) continue;
    // Arrays and minutes are kept apart, so both have to be reset; the write below concerns the
    // minutes only.
    Tableaux()[n] = TTableauxCumul{};
    C()->MinutesPeriode = C()->MinutesPeriodePonderees = 0;
    C()->MinutesAnnee = C()->MinutesAnneePonderees = 0;
    XiModifier(C());
  }
}

bool CumulsFamillesACalculer() {
  return ExisteTableCumulsFamille() && UniteRelationsFamille.Existe() && !Familles_().empty();
}

// Files the course under GenreCumulRessource, the kind that ViderCumulsRessourceCourante empties
// and the sub-family readers look up.
void CumulerCoursRessourceCourante(Cardinal matiere, const TValeursCoursFamille& valeurs) {
  CumulerCoursFamilles(GenreCumulRessource, RessourceCourante(), matiere, valeurs);
}

// For each selected family, finds the sub-family the subject belongs to, then adds the course's
// values to the record of that kind, resource, family and sub-family, creating it at the first
// course. A subject without a relation to the family adds nothing there. Calling it twice for one
// course counts the course twice, so totals must be emptied before a new calculation.
void CumulerCoursFamilles(Byte genre, Cardinal ressource, Cardinal matiere, const TValeursCoursFamille& valeurs) {
  if (!CumulsFamillesACalculer()) return;
  TGardePosition gardeFamille(UniteFamilles);
  TGardePosition gardeCumul(UniteCumulsFamille);
  // Loops over a copy, so the calls made inside can't disturb the list being walked.
  const std::vector<Cardinal> familles = Familles_();
  for (Cardinal famille : familles) {
    if (!XiLire(Familles(), famille) || Familles()->Genre != GF_Matiere) continue;
    // The subject's first relation with the family: its sub-family is the
    // subject's value there (a subject put twice counts once).
    Cardinal sousFamille = 0;
    {
      TGardePosition gardeRelation(UniteRelationsFamille);
      // Searching with sub-family 0 lands on the first relation at or after that key. If subject
      // 12 is in family 3 under sub-families 5 and 8, the search for (12, 3, 0) stops at (12, 3,
      // 5) and 5 is kept. The search may also stop on another subject or family, hence the
      // comparison afterwards.
      UniteRelationsFamille.ViderTampon();
      RelationsFamille()->Element = matiere;
      RelationsFamille()->Famille = famille;
      RelationsFamille()->SousFamille = 0;
      XiChercher(RelationsFamille(), IndexRelationsFamille::ElementFamilleSousFamille);
      if (XiStatut <= 0 || RelationsFamille()->Element != matiere || RelationsFamille()->Famille != famille) continue;
      sousFamille = RelationsFamille()->SousFamille;
    }
    if (AllerCumul(genre, ressource, famille, sousFamille)) {
      // The arrays are changed in place in the map; the minutes are changed in the record buffer
      // and reach the table only with XiModifier.
      TTableauxCumul& t = Tableaux()[UniteCumulsFamille.Courant()];
      Ajouter(t.Hebdo1, valeurs.Hebdo1);
      Ajouter(t.Hebdo2, valeurs.Hebdo2);
      Ajouter(t.Mens1, valeurs.Mens1);
      Ajouter(t.Mens2, valeurs.Mens2);
      Cumuler(C()->MinutesPeriode, valeurs.MinutesPeriode);
      Cumuler(C()->MinutesPeriodePonderees, valeurs.MinutesPeriodePonderees);
      Cumuler(C()->MinutesAnnee, valeurs.MinutesAnnee);
      Cumuler(C()->MinutesAnneePonderees, valeurs.MinutesAnneePonderees);
      XiModifier(C());
    } else if (TTableauxCumul* t = AjouterCumul(genre, ressource, famille, sousFamille)) {
      // First values are copied as they are, since there is no total yet to bound. AjouterCumul
      // stored the record with empty minutes, so it is written a second time once they are filled.
      Copier(t->Hebdo1, valeurs.Hebdo1);
      Copier(t->Hebdo2, valeurs.Hebdo2);
      Copier(t->Mens1, valeurs.Mens1);
      Copier(t->Mens2, valeurs.Mens2);
      C()->MinutesPeriode = valeurs.MinutesPeriode;
      C()->MinutesPeriodePonderees = valeurs.MinutesPeriodePonderees;
      C()->MinutesAnnee = valeurs.MinutesAnnee;
      C()->MinutesAnneePonderees = valeurs.MinutesAnneePonderees;
      XiModifier(C());
    }
    // T1 courses of the apprentice-centre family earn T2 hours.
    if (!EstFamilleCFA() || sousFamille == 0) continue;
    const bool t1 = UniteSousFamilles.SurNumero<bool>(sousFamille, false, [] { return NomSousFamille() == "T1"; });
    if (!t1) continue;
    // The coefficient is stored in ten-thousandths: 15000 gives 1.5. A subject that can't be read
    // counts as 0, which leaves the choice to the status ratio.
    const double coefficient =
        UniteMatieres.SurNumero<double>(matiere, 0.0, [] { return TableMatieres()->Coefficient / 10000.0; });
    const Cardinal statut =
        UniteRessources.SurNumero<Cardinal>(ressource, Cardinal(0), [] { return Cardinal(Ressources()->Statut()); });
    const double rapport = RapportT2T1StatutNumero(statut);
    // The larger factor wins: with a coefficient of 1.5 and a ratio of 1.25, a week worth 60 in
    // Hebdo2 adds 90 to Hebdo1. The sum goes to the family's record with sub-family 0, beside the
    // sub-family's record filled above.
    AjouterCumulFamille(genre, ressource, famille, std::max(coefficient, rapport), valeurs.Mens2, valeurs.Hebdo2);
  }
}

void AjouterCumulFamille(Byte genre, Cardinal ressource, Cardinal famille, double facteur,
                         const TFixedArrayOfValeurMensuelle& mensuelles,
                         const TFixedArrayOfValeurHebdomadaire& hebdomadaires) {
  if (!ExisteTableCumulsFamille()) return;
  std::array<Integer, NS> h{};
  std::array<Integer, NM> m{};
  // Each value is rounded by itself, at each call: two calls with 3 and a factor of 0.5 add 2 and
  // 2, so 4 and not 3.
  for (Integer w = 1; w <= NS; ++w) h[w - 1] = Multiplier(hebdomadaires.Valeur(Byte(w)), facteur);
  for (Integer r = 1; r <= NM; ++r) m[r - 1] = Multiplier(mensuelles.Valeur(Byte(r)), facteur);
  TGardePosition garde(UniteCumulsFamille);
  // Sub-family 0 is the family's own record, also used for subjects put in the family without a
  // sub-family.
  if (AllerCumul(genre, ressource, famille, 0)) {
    TTableauxCumul& t = Tableaux()[UniteCumulsFamille.Courant()];
    for (Integer i = 0; i < NS; ++i) Cumuler(t.Hebdo1[i], h[i]);
    for (Integer i = 0; i < NM; ++i) Cumuler(t.Mens1[i], m[i]);
    XiModifier(C());
  } else if (TTableauxCumul* t = AjouterCumul(genre, ressource, famille, 0)) {
    t->Hebdo1 = h;
    t->Mens1 = m;
    Copier(t->Hebdo2, hebdomadaires);
    Copier(t->Mens2, mensuelles);
  }
}

std::unique_ptr<TFixedArrayOfValeurHebdomadaire> ValeursHebdoFamille(Byte genre,
                                                                     const TypeDomaineHebdomadaire& semaines,
                                                                     const std::string& famille) {
  const Cardinal f = FamilleDeNom(famille);
  // Reads the family's own record, not the sum of its sub-families. Kind 0 is looked up under
  // resource 0, any other kind under the current resource. An unknown name gives family 0, and so
  // an array with nothing copied into it.
  return Hebdo(TableauxDe(genre, genre != 0 ? RessourceCourante() : 0, f, 0), false, semaines);
}

std::unique_ptr<TFixedArrayOfValeurMensuelle> ValeursMensFamille(Byte genre, const TypeEnsembleMois& mois,
                                                                 const std::string& famille) {
  const Cardinal f = FamilleDeNom(famille);
  return Mens(TableauxDe(genre, genre != 0 ? RessourceCourante() : 0, f, 0), false, mois);
}

namespace {
const TTableauxCumul* TableauxSousFamille(const std::string& famille, const std::string& sousFamille) {
  const Cardinal f = FamilleDeNom(famille);
  const Cardinal s = SousFamilleDeNom(sousFamille, f);
  // An unknown sub-family must stop here: passed on as 0, it would bring back the family's own
  // record instead.
  return s == 0 ? nullptr : TableauxDe(GenreCumulRessource, RessourceCourante(), f, s);
}
}  // namespace

std::unique_ptr<TFixedArrayOfValeurHebdomadaire> ValeursHebdoSousFamille(const TypeDomaineHebdomadaire& semaines,
                                                                         const std::string& famille,
                                                                         const std::string& sousFamille) {
  return Hebdo(TableauxSousFamille(famille, sousFamille), false, semaines);
}
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> ValeursHebdoSousFamille2(const TypeDomaineHebdomadaire& semaines,
                                                                          const std::string& famille,
                                                                          const std::string& sousFamille) {
  // True picks Hebdo2, the second weekly values of the same record that ValeursHebdoSousFamille
  // reads.
  return Hebdo(TableauxSousFamille(famille, sousFamille), true, semaines);
}
std::unique_ptr<TFixedArrayOfValeurMensuelle> ValeursMensSousFamille(const TypeEnsembleMois& mois,
                                                                     const std::string& famille,
                                                                     const std::string& sousFamille) {
  return Mens(TableauxSousFamille(famille, sousFamille), false, mois);
}
std::unique_ptr<TFixedArrayOfValeurMensuelle> ValeursMensSousFamille2(const TypeEnsembleMois& mois,
                                                                      const std::string& famille,
                                                                      const std::string& sousFamille) {
  return Mens(TableauxSousFamille(famille, sousFamille), true, mois);
}

bool LireCumulFamille(Byte genre, Cardinal ressource, Cardinal famille, Cardinal sousFamille,
                      TFicheCumulFamille& fiche) {
  // Reset before any test, so that a false answer leaves an empty record and not the caller's
  // former one.
  fiche = TFicheCumulFamille{};
  if (!ExisteTableCumulsFamille()) return false;
  TGardePosition garde(UniteCumulsFamille);
  if (!AllerCumul(genre, ressource, famille, sousFamille)) return false;
  // Copied while the record is still current, before the guard puts the former one back. The copy
  // carries keys and minutes; the weekly and monthly arrays have to be read through the functions
  // above.
  fiche = *C();
  return true;
}
