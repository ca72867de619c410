// Contribution periods (".RAP"): which period of a calendar a class or part
// gives a contribution, or whether it ticked it.
#include <cstring>
#include <vector>

#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupApports_p.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupRessource.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheRelationApportPeriode> UniteRelationsApportPeriode("SupRelationApportPeriode", NT_RAP);

namespace {

// The buffer of the relation table's current record. The same pointer is also the table handle
// given to XiLire and TGardePosition, and a null one is taken below to mean that there is no
// table.
TFicheRelationApportPeriode* P() { return RelationsApportPeriode(); }

// Turns the calendar address kept in a stored record into the record number used in memory.
// Answers 0 for no table, address 0 or an address not found; the guard keeps the calendar table's
// position for the caller.
Cardinal CalendrierDAdresse(Integer adresse) {
  if (!Calendriers() || adresse == 0) return 0;
  TGardePosition garde(Calendriers());
  return AllerCalendrierAAdresse(adresse) ? UniteCalendriers.Courant() : 0;
}

bool CalendrierExiste(Cardinal calendrier) {
  if (!Calendriers() || calendrier == 0) return false;
  TGardePosition garde(Calendriers());
  return XiLire(Calendriers(), calendrier);
}

// The way back from CalendrierDAdresse: record number to address, 0 when the record can't be read.
Integer AdresseCalendrier(Cardinal calendrier) {
  if (!Calendriers()) return 0;
  TGardePosition garde(Calendriers());
  return XiLire(Calendriers(), calendrier) ? Calendriers()->Adresse : 0;
}

// The relations of index `index` (Ressource, Apport or Calendrier) with
// that value, collected first.
std::vector<Cardinal> Relations(Integer index, Cardinal valeur) {
  using I = IndexRelationsApportPeriode;
  // Callers delete these records or rewrite the very field being searched, which would disturb a
  // walk still under way on that index. Working from a list of numbers avoids it.
  std::vector<Cardinal> numeros;
  // Returns a reference, so one lambda serves both to set the search key in the buffer and to test
  // whether the record reached still has that value.
  auto champ = [index]() -> Cardinal& {
    return index == I::Ressource ? P()->Ressource : index == I::Apport ? P()->Apport : P()->Calendrier;
  };
  UniteRelationsApportPeriode.PourChaqueDepuis(
      index, [&] { champ() = valeur; }, [&] { return champ() == valeur; },
      [&] {
        numeros.push_back(UniteRelationsApportPeriode.Courant());
        return false;
      });
  return numeros;
}

// Reads each record again by its number before calling the routine, so the routine may move the
// position or delete relations; a number that no longer reads is skipped. The routine answers true
// to stop, and that true is passed on.
bool Visiter(const std::vector<Cardinal>& numeros, const std::function<bool()>& routine) {
  if (!P()) return false;
  TGardePosition garde(P());
  for (Cardinal n : numeros)
    if (XiLire(P(), n) && routine()) return true;
  return false;
}

// Deletes the listed relations under `code`; answers whether all went.
bool SupprimerListe(CodeCommandeModification code, const std::vector<Cardinal>& numeros) {
  if (!P()) return false;
  TEmpilementTraitement traitement(code);
  TGardePosition garde(P());
  bool toutes = true;
  // `&& toutes` stands last so that one failure doesn't prevent the following deletions. An
  // unreadable number makes the answer false, while an empty list answers true.
  for (Cardinal n : numeros) toutes = XiLire(P(), n) && UniteRelationsApportPeriode.Supprimer() && toutes;
  return toutes;
}

// Creates (resource, contribution) with the values `remplir` sets, or sets
// them on the existing relation.
template <class F>
bool CreerOuModifier(Cardinal ressource, Cardinal apport, F remplir) {
  // On an existing relation `remplir` changes its own fields and leaves the others: setting a
  // period keeps the tick, and setting the tick keeps the calendar and period.
  if (AllerRelationApportPeriode(ressource, apport)) {
    remplir(*P());
    return UniteRelationsApportPeriode.Modifier();
  }
  // Cleared first, so that fields `remplir` doesn't set start at zero in the new record.
  UniteRelationsApportPeriode.ViderTampon();
  P()->Ressource = ressource;
  P()->Apport = apport;
  remplir(*P());
  return UniteRelationsApportPeriode.Ajouter();
}

// Relies on the class and part kinds having neighbouring values, with GenreClasse lowest and
// GenrePartieOption highest. The resource rule in SupApportsVerification.cpp tests the same range.
bool EstClasseOuPartie(Byte genre) { return genre >= GenreClasse && genre <= GenrePartieOption; }

}  // namespace

// --- stored layout ---------------------------------------------------------------------------

bool LireRelationApportPeriodeStockee(const Byte* s, TFicheRelationApportPeriode& f, Integer numero) {
  // Stored layout: resource network number at 0, contribution network number at 4, calendar
  // address at 8, period at 12, tick byte at 16. References are turned into record numbers of the
  // tables in memory, so those tables have to be loaded before this one.
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  if (Ressources()) {
    TGardePosition garde(Ressources());
    if (AllerRessourceNumeroReseau(GetLEInt32(s))) f.Ressource = UniteRessources.Courant();
  }
  f.Apport = ApportMatiereDeNumeroReseau(GetLEInt32(s + 4));
  const Integer adresseCalendrier = GetLEInt32(s + 8);
  f.Calendrier = CalendrierDAdresse(adresseCalendrier);
  f.Periode = GetLEInt32(s + 12);
  f.Coche = s[16];
  // Address 0 means no calendar and is accepted; a non-zero address that finds nothing refuses the
  // record. A resource or contribution is required, so 0 is refused for both.
  if (adresseCalendrier != 0 && f.Calendrier == 0) return RefuserReferenceIntrouvable(".CAL", adresseCalendrier);
  if (f.Ressource == 0) return RefuserReferenceIntrouvable(".RES", GetLEInt32(s));
  if (f.Apport == 0) return RefuserReferenceIntrouvable(".PAM", GetLEInt32(s + 4));
  return true;
}

bool EcrireRelationApportPeriodeStockee(const TFicheRelationApportPeriode& f, Byte* s) {
  // Clears the whole stored record, so that bytes not set below are written as zero.
  std::memset(s, 0, TailleStockeeRelationApportPeriode);
  if (!EstRessourceExistante(f.Ressource)) return false;
  {
    TGardePosition garde(ApportsMatiere());
    if (!ApportsMatiere() || !XiLire(ApportsMatiere(), f.Apport)) return false;
  }
  // A calendar deleted since is written as none (the verification's own
  // repair), so that the base still saves.
  const bool calendrier = f.Calendrier != 0 && CalendrierExiste(f.Calendrier);
  // Network numbers and addresses are written rather than record numbers, matching what the
  // reading function looks up.
  PutLEInt32(s, NumeroReseauRessource(f.Ressource));
  PutLEInt32(s + 4, NumeroReseauApportMatiere(f.Apport));
  PutLEInt32(s + 8, calendrier ? AdresseCalendrier(f.Calendrier) : 0);
  // The period goes with its calendar. For a relation with calendar 7 and period 2 where calendar
  // 7 is gone, both are written as 0, which the reading function accepts as no calendar.
  PutLEInt32(s + 12, calendrier ? f.Periode : 0);
  s[16] = f.Coche;
  return true;
}

// --- table routines ------------------------------------------------------------------------------

void CreerTableRelationsApportPeriode() {
  using F = TFicheRelationApportPeriode;
  using I = IndexRelationsApportPeriode;
  // The unique pair index allows one relation per resource and contribution, which CreerOuModifier
  // depends on. The single-field indexes accept duplicates and serve the walks in Relations.
  const TCleIndex ressource = Cle(&F::Ressource), apport = Cle(&F::Apport);
  UniteRelationsApportPeriode.CreerTable({
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {I::RessourceApport, IndexUnique, {ressource, apport}},
      {I::Ressource, IndexAvecDoublons, {ressource}},
      {I::Apport, IndexAvecDoublons, {apport}},
      {I::Calendrier, IndexAvecDoublons, {Cle(&F::Calendrier)}},
  });
  // Lets the resource code delete and copy relations along with a resource, through hooks set when
  // the table is created. The lambda drops the bool answer.
  CascadeRessource.SupprimerRelationsApportPeriodeDeRessource = [](Cardinal ressource) {
    SupprimerRelationsApportPeriodeDeRessource(ressource);
  };
  CascadeRessource.CopierRelationsApportPeriode = CopierRelationsApportPeriode;
}

void LibererTableRelationsApportPeriode() { UniteRelationsApportPeriode.LibererTable(); }

void DeclarerTableRelationsApportPeriode() {
  TProceduresNetXi p =
      UniteRelationsApportPeriode.Conversions(LireRelationApportPeriodeStockee, EcrireRelationApportPeriodeStockee);
  p.AllerAAdresse = AllerRelationApportPeriodeNumeroReseau;
  p.ApresChargement = [] {
    CreerRelationsApportPeriodeParDefaut();
    return false;
  };
  // The table has to be declared first: the number it receives is what the verification rules use
  // to find it.
  const Integer numero = UniteRelationsApportPeriode.Declarer(TailleStockeeRelationApportPeriode, ".RAP", p);
  apports::AjouterVerificateursRelationsApportPeriode(numero);
}

void InitialiserRelationApportPeriode() { UniteRelationsApportPeriode.ViderTampon(); }
void CreerRelationsApportPeriodeParDefaut() { TEmpilementTraitement t(CM_CREER_RELATION_APPORT_PERIODE_PAR_DEFAUT); }
// Saved positions are stacked, so each save needs its matching restore, in reverse order.
void SauverPositionRelationApportPeriode() {
  if (P()) XiEmpilerPosition(P());
}
void RestaurerPositionRelationApportPeriode() {
  if (P()) XiDepilerPosition(P());
}
bool AllerRelationApportPeriodeNumeroReseau(Integer adresse) {
  return UniteRelationsApportPeriode.AllerAAdresse(adresse, IndexRelationsApportPeriode::Adresse);
}

bool AllerRelationApportPeriode(Cardinal ressource, Cardinal apport) {
  if (!P()) return false;
  // The search key is built in the shared buffer, which overwrites the current record. Its number
  // is kept so that a failed search can read it back; field changes not yet written are lost
  // either way.
  const Cardinal avant = UniteRelationsApportPeriode.Courant();
  UniteRelationsApportPeriode.ViderTampon();
  P()->Ressource = ressource;
  P()->Apport = apport;
  if (UniteRelationsApportPeriode.Chercher(IndexRelationsApportPeriode::RessourceApport, false)) return true;
  XiLire(P(), avant);
  return false;
}

// --- changes -----------------------------------------------------------------------------------

// 2. For a class and a contribution of TD or option structure: the parts of
//    that kind of the class that follow the class's curriculum, each through
//    this same creation; true when each of them has its relation.
// 3. Otherwise (resource, contribution) made, or its calendar and period set.
bool CreerRelationApportPeriode(Cardinal ressource, Cardinal apport, Cardinal calendrier, Integer periode) {
  if (!P() || !ApportsMatiere() || !Ressources()) return false;
  // The guards give the three tables back at the caller's positions, although the reads and walks
  // below move them.
  TEmpilementTraitement traitement(CM_CREER_RELATION_APPORT_PERIODE);
  TGardePosition gardeApports(ApportsMatiere());
  TGardePosition gardeRessources(Ressources());
  TGardePosition gardeCalendriers(Calendriers());
  if (!XiLire(ApportsMatiere(), apport)) return false;
  // Taken now as a plain value, since the branches below need the structure and not the
  // contribution record.
  const Byte structure = StructureDeTypologie(ApportsMatiere()->Typologie);
  if (!XiLire(Ressources(), ressource) || !EstClasseOuPartie(Ressources()->Genre)) return false;
  if (calendrier != 0 && !CalendrierExiste(calendrier)) return false;
  bool fait = false;
  if (Ressources()->Genre == GenreClasse &&
      (structure == StructurePartieTD || structure == StructurePartieOption)) {
    // Kept before the walk, which makes each part in turn the current resource; inside the
    // callback Cursus() is therefore the part's own.
    const Integer cursus = Ressources()->Cursus();
    std::vector<Cardinal> parties;
    PourChaquePartieDeClasse(structure == StructurePartieTD ? GenrePartieTD : GenrePartieOption, ressource, [&] {
      if (Ressources()->Cursus() == cursus) parties.push_back(UniteRessources.Courant());
      return false;
    });
    // A class without a matching part gets no relation, and the answer is false. With three TD
    // parts of which two follow the class's curriculum, two relations are made and none for the
    // class itself.
    fait = !parties.empty();
    // The parts were listed first because each call moves the resource table. The recursion stops
    // at one level, a part not being of kind GenreClasse.
    for (Cardinal partie : parties) fait = CreerRelationApportPeriode(partie, apport, calendrier, periode) && fait;
  } else {
    TGardePosition garde(P());
    fait = CreerOuModifier(ressource, apport, [&](TFicheRelationApportPeriode& f) {
      f.Calendrier = calendrier;
      // A period has no meaning without a calendar, so passing calendar 0 also resets the period.
      f.Periode = calendrier != 0 ? periode : 0;
    });
  }
  SignalerModificationDonnees();
  return fait;
}

// Unlike CreerRelationApportPeriode, this acts on the given resource itself and doesn't spread a
// class's tick over its parts. Unticking a pair that has no relation yet creates one, with the
// tick at 0.
bool CreerRelationApportPeriodeCoche(Cardinal ressource, Cardinal apport, bool coche) {
  if (!P() || !ApportsMatiere() || !Ressources()) return false;
  TEmpilementTraitement traitement(CM_CREER_RELATION_APPORT_PERIODE_COCHE);
  {
    TGardePosition gardeApports(ApportsMatiere());
    if (!XiLire(ApportsMatiere(), apport)) return false;
  }
  if (!EstClasseOuPartie(GenreDeRessource(ressource))) return false;
  TGardePosition garde(P());
  return CreerOuModifier(ressource, apport, [coche](TFicheRelationApportPeriode& f) { f.Coche = coche ? 1 : 0; });
}

bool SupprimerRelationApportPeriode() {
  if (!P() || UniteRelationsApportPeriode.Courant() == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_APPORT_PERIODE);
  return UniteRelationsApportPeriode.Supprimer();
}

bool SupprimerRelationsApportPeriodeDeRessource(Cardinal ressource) {
  return SupprimerListe(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_RESSOURCE,
                        Relations(IndexRelationsApportPeriode::Ressource, ressource));
}

bool SupprimerRelationsApportPeriodeDApport(Cardinal apport) {
  return SupprimerListe(CM_SUPPRIMER_RELATION_APPORT_PERIODE_D_APPORT,
                        Relations(IndexRelationsApportPeriode::Apport, apport));
}

bool SupprimerRelationsApportPeriodeDeCalendrier(Cardinal calendrier) {
  // Calendar 0 is refused because it means none: searching for it would select the relations that
  // have no calendar.
  if (!P() || calendrier == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER);
  TGardePosition garde(P());
  bool toutes = true;
  // No relation is deleted here: each loses its calendar and period but keeps its tick. The list
  // is complete before the loop starts, which matters because Modifier changes the key of the
  // index it came from.
  for (Cardinal n : Relations(IndexRelationsApportPeriode::Calendrier, calendrier)) {
    if (!XiLire(P(), n)) continue;
    P()->Calendrier = 0;
    P()->Periode = 0;
    toutes = UniteRelationsApportPeriode.Modifier() && toutes;
  }
  return toutes;
}

void CopierRelationsApportPeriode(Cardinal source, Cardinal copie) {
  struct TPeriode {
    Cardinal Apport, Calendrier;
    Integer Periode;
    bool Coche;
  };
  // The values are copied out first, since creating relations for the copy reuses the buffer and
  // adds records to the table being read.
  std::vector<TPeriode> periodes;
  PourChaqueRelationApportPeriodeDeRessource(source, [&] {
    const TFicheRelationApportPeriode& f = *P();
    periodes.push_back({f.Apport, f.Calendrier, f.Periode, f.Coche != 0});
    return false;
  });
  for (const TPeriode& p : periodes) {
    // Goes through the ordinary creation, so for a class a TD or option contribution is spread
    // over the parts of the copy. The tick is set afterwards, on the relation of the copy itself.
    CreerRelationApportPeriode(copie, p.Apport, p.Calendrier, p.Periode);
    if (p.Coche) CreerRelationApportPeriodeCoche(copie, p.Apport, true);
  }
}

// --- walks -------------------------------------------------------------------------------------

bool PourChaqueRelationApportPeriodeDeRessource(Cardinal ressource, const std::function<bool()>& routine) {
  // The three walks differ by the index they collect from. Relations created by the routine are
  // not visited, as the list is already fixed.
  return Visiter(Relations(IndexRelationsApportPeriode::Ressource, ressource), routine);
}
bool PourChaqueRelationApportPeriodeDApport(Cardinal apport, const std::function<bool()>& routine) {
  return Visiter(Relations(IndexRelationsApportPeriode::Apport, apport), routine);
}
bool PourChaqueRelationApportPeriodeDeCalendrier(Cardinal calendrier, const std::function<bool()>& routine) {
  return Visiter(Relations(IndexRelationsApportPeriode::Calendrier, calendrier), routine);
}
