/*
 * Stores rectangles of places over sets of weeks for one resource, and applies a rectangle given
 * in days and places to one resource or to a list. The table half reads, writes and declares the
 * records. The rectangle half turns the rectangle into place ranges and hands each one to the
 * range operations, which merge or split the records. Much of the code works on the shared current
 * resource and current record, so a caller makes the resource current first, and code that moves
 * it holds a position guard or works from copies. Resource number 0 means no resource throughout.
 */
#include "data/resources/SupIndisponibilites.h"

#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "netlib/NetBase.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheIndisponibilite> UniteIndisponibilites("SupDisponibiliteRessource", NT_IRS);
THook<bool(Integer&, Integer&)> ConvertirPlagePlacesHook{[](Integer&, Integer&) { return true; }};

namespace {

// The position in this array is the rank that LireIndisponibiliteStockee receives: 0 is the
// 20-byte layout without a type, 1 the 24-byte one. Reordering or inserting entries means changing
// the offsets chosen there.
const TDispositionStockee Dispositions[] = {
    {{3, 0, 3, 0}, 3, 20},
    {{0, 0, 0, 0}, 0, 24},
};

TFicheIndisponibilite* F() { return Indisponibilites(); }

// Notes the current record's resource as changed. A record left without a resource (0) has nothing
// to note.
void AjouterMAJ() {
  if (F() && F()->Ressource != 0) ReferencesRessource.AjouterRessourceMAJ(F()->Ressource);
}

Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

}  // namespace

std::span<const TDispositionStockee> DispositionsIndisponibilite() { return Dispositions; }

void CreerIndisponibilitesParDefaut() { TEmpilementTraitement t(0x801D0000u); }

void LibererTableIndisponibilites() { UniteIndisponibilites.LibererTable(); }

void CreerTableIndisponibilites() {
  using F = TFicheIndisponibilite;
  // Both indexes accept duplicates; the first must, since one resource usually has several
  // rectangles of the same type.
  UniteIndisponibilites.CreerTable({
      {IndexIndisponibilites::RessourceType, IndexAvecDoublons, {Cle(&F::Ressource), Cle(&F::Type)}},
      {IndexIndisponibilites::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
}

// The old layout has no type field, so its later fields sit 4 bytes earlier: the first place is at
// 4 instead of 8, the last at 8 instead of 12, the weeks at 12 instead of 16. The resource is at 0
// in both. A rank above 1 is refused before anything is touched.
bool LireIndisponibiliteStockee(std::size_t rang, const Byte* s, TFicheIndisponibilite& f, Integer numero) {
  if (rang > 1) return false;
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  const bool ancien = rang == 0;
  f.Type = ancien ? 1 : s[4];
  f.PremierePlace = GetLEInt32(s + (ancien ? 4 : 8));
  f.DernierePlace = GetLEInt32(s + (ancien ? 8 : 12));
  std::memcpy(f.Semaines.Octets, s + (ancien ? 12 : 16), 7);
  // The resource by its stored address; a record of a resource that no
  // longer exists is refused rather than given another resource.
  const Cardinal ressource = UniteRessources.SansBouger<Cardinal>(
      0, [s] { return AllerRessourceNumeroReseau(GetLEInt32(s)) ? UniteRessources.Courant() : 0; });
  if (ressource == 0) return RefuserReferenceIntrouvable(".RES", GetLEInt32(s));
  f.Ressource = ressource;
  // Places are converted only while the open base has this option set. A refused conversion still
  // answers true: the record stays in the table with resource 0, and
  // PourChaqueDisponibiliteRessource does not reach it because it turns resource 0 away.
  const bool conversion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(3);
  if (conversion && !ConvertirPlagePlacesHook(f.PremierePlace, f.DernierePlace)) {
    f.Ressource = 0;  // left without resource: not placed in the new grid
  }
  return true;
}

// Writes the 24-byte layout only. Clearing the buffer first gives the unused bytes 5 to 7 and 23 a
// fixed value of zero. The resource goes out as its network number, which the reader looks up
// again, and not as the local record number.
bool EcrireIndisponibiliteStockee(const TFicheIndisponibilite& f, Byte* s) {
  std::memset(s, 0, TailleStockeeIndisponibilite);
  PutLEInt32(s, f.Ressource != 0 ? NumeroReseauRessource(f.Ressource) : 0);
  s[4] = f.Type;
  PutLEInt32(s + 8, f.PremierePlace);
  PutLEInt32(s + 12, f.DernierePlace);
  std::memcpy(s + 16, f.Semaines.Octets, 7);
  return true;
}

void DeclarerTableIndisponibilites() {
  // The layout is chosen once, from the version of the open base, and captured by value because
  // the reading procedure is called after this function has returned.
  const std::size_t rang = ChoisirDisposition(Dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteIndisponibilites.Conversions(
      [rang](const Byte* s, TFicheIndisponibilite& f, Integer n) { return LireIndisponibiliteStockee(rang, s, f, n); },
      EcrireIndisponibiliteStockee);
  p.AllerAAdresse = AllerIndisponibiliteAAdresse;
  // A deletion has to be noted before it is applied, while the record can still tell its resource.
  // Other changes are noted afterwards, when the record holds its new resource.
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Suppression) AjouterMAJ();
  };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g != GM_Suppression) AjouterMAJ();
  };
  p.ApresSignalement = [](TypeGenreModif, Integer) { AjouterMAJ(); };
  UniteIndisponibilites.Declarer(Dispositions, rang, ".IRS", p);
}

void SauverPointeurIndisponibilite() { UniteIndisponibilites.SauverPointeur(); }
void RestaurerPointeurIndisponibilite() { UniteIndisponibilites.RestaurerPointeur(); }
bool AllerIndisponibiliteAAdresse(Integer adresse) {
  return UniteIndisponibilites.AllerAAdresse(adresse, IndexIndisponibilites::Adresse);
}

// The first lambda sets the key the index walk starts from, and the second ends the walk at the
// first record of another resource or type. The routine answers true to stop and false to go on.
// Records skipped for their weeks do not reach it.
bool PourChaqueDisponibiliteRessource(const std::function<bool()>& routine, Byte type,
                                      const TypeDomaineHebdomadaire& semaines, bool toutes) {
  const Cardinal ressource = RessourceCourante();
  if (!F() || ressource == 0) return false;
  return UniteIndisponibilites.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType,
      [ressource, type] {
        F()->Ressource = ressource;
        F()->Type = type;
      },
      [ressource, type] { return F()->Ressource == ressource && F()->Type == type; },
      [&] {
        if (!toutes && (F()->Semaines * semaines).EstVide()) return false;
        // The record number is taken before the call, because afterwards the current record may be
        // another one.
        const Cardinal fiche = XiNumeroCourant(F());
        const bool arret = routine();
        // The routine may move the resources' and the records' current
        // records: both are read back.
        XiLire(Ressources(), ressource);
        XiLire(F(), fiche);
        return arret;
      });
}

// A plain addition: neither the range nor an overlap with existing records is checked, and nothing
// is merged. AjouterPlageIndisponibilite is the way in when the records must stay merged.
bool AjouterIndisponibilite(Cardinal ressource, Byte type, Integer premiere, Integer derniere,
                            const TypeDomaineHebdomadaire& semaines) {
  if (!F() || ressource == 0) return false;
  // Emptying the buffer first keeps fields of the previously current record out of the new one.
  UniteIndisponibilites.ViderTampon();
  F()->Ressource = ressource;
  F()->Type = type;
  F()->PremierePlace = premiere;
  F()->DernierePlace = derniere;
  F()->Semaines = semaines;
  return UniteIndisponibilites.Ajouter();
}

// Unavailabilities come first, then wishes. The empty week set has no effect here because the last
// argument asks for every record.
std::vector<TRectangleIndisponibilite> IndisponibilitesRessourceCourante() {
  std::vector<TRectangleIndisponibilite> r;
  for (Byte type : {Byte(1), Byte(0)}) {
    PourChaqueDisponibiliteRessource(
        [&r] {
          r.push_back({F()->Type, F()->PremierePlace, F()->DernierePlace, F()->Semaines});
          return false;
        },
        type, TypeDomaineHebdomadaire{}, true);
  }
  return r;
}

// The model's rectangles are copied into a vector while the guard is held, and they are written
// only after the current resource is back. When the current resource is itself the model, nothing
// is copied, so its records are not doubled. Records the target already has are kept.
void CopierIndisposModeleRessource() {
  const Cardinal cible = RessourceCourante();
  if (!F() || cible == 0) return;
  std::vector<TRectangleIndisponibilite> modele;
  {
    TGardePosition garde(UniteRessources);
    if (AllerPremiereRessourceDeGenre(TGenreRessource(Ressources()->Genre)) && RessourceCourante() != cible) {
      modele = IndisponibilitesRessourceCourante();
    }
  }
  for (const TRectangleIndisponibilite& r : modele) {
    AjouterIndisponibilite(cible, r.Type, r.PremierePlace, r.DernierePlace, r.Semaines);
  }
}

void CalculerDisponibiliteRessourceCourante(bool marquer, const TypeDomaineHebdomadaire& semaines,
                                            const std::function<void()>& routine) {
  // Only a room with more than one occurrence counts as multiple; other kinds of resource do not,
  // whatever their occurrences.
  const bool multiple = Ressources() && RessourceCourante() != 0 && Ressources()->Genre == GenreSalle &&
                        Ressources()->Occurrences() > 1;
  CalculerDisponibiliteRessource(marquer ? IndisponibilitesRessourceCourante() : std::vector<TRectangleIndisponibilite>{},
                                 marquer, multiple, semaines, routine);
}

// With 10 places a day, day 1 place 2 to day 3 place 4 gives 12-14, 22-24 and 32-34. Day 0 place 0
// to day 4 place 9 covers whole days, which follow each other without a gap, and gives the single
// range 0-49. No places in a day or reversed days give an empty list.
std::vector<std::pair<Integer, Integer>> PlagesRectangle(Integer d1, Integer f, Integer d2, Integer l,
                                                         Integer places) {
  std::vector<std::pair<Integer, Integer>> plages;
  if (places <= 0 || d2 < d1) return plages;
  if (d1 == d2 || (f == 0 && l == places - 1)) {
    plages.emplace_back(d1 * places + f, d2 * places + l);
  } else {
    for (Integer jour = d1; jour <= d2; ++jour) plages.emplace_back(jour * places + f, jour * places + l);
  }
  return plages;
}

namespace {

bool OperationPlage(Cardinal ressource, Byte type, Integer premiere, Integer derniere,
                    const TypeDomaineHebdomadaire& semaines, bool ajouter) {
  return ajouter ? AjouterPlageIndisponibilite(ressource, TTableIndisponibilites::Ressources, premiere, derniere, type,
                                               semaines)
                 : RetirerPlageIndisponibilite(ressource, TTableIndisponibilites::Ressources, premiere, derniere, type,
                                               semaines);
}

// The unavailability records (type 1) of any resource, read without moving
// the current resource or record.
std::vector<TRectangleIndisponibilite> IndisponibilitesDe(Cardinal ressource) {
  std::vector<TRectangleIndisponibilite> r;
  if (!F() || !Ressources() || ressource == 0) return r;
  // The walk below reads the current resource, so the requested one is made current for its
  // duration and the guard puts the former one back.
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), ressource)) return r;
  PourChaqueDisponibiliteRessource(
      [&r] {
        r.push_back({F()->Type, F()->PremierePlace, F()->DernierePlace, F()->Semaines});
        return false;
      },
      1, TypeDomaineHebdomadaire{}, true);
  return r;
}

// A single room of a room group is unavailable only where its group is:
// each range keeps, place by place, the weeks in which one of the group's
// unavailabilities covers the place; consecutive places with the same
// weeks make one range. 0 when the whole rectangle lay inside the group's
// unavailabilities, 1 when only part of it (or none) could be set.
Integer AjouterDansGroupe(Cardinal salle, Cardinal groupe, const TypeDomaineHebdomadaire& semaines,
                          const std::vector<std::pair<Integer, Integer>>& plages) {
  // Example: places 0 to 3 are asked for weeks 1 to 4, and the group is unavailable at places 1
  // and 2 in weeks 1 and 2. Places 0 and 3 get no weeks, 1 and 2 get weeks 1 and 2, so one range
  // 1-2 is written and the answer is 1.
  const std::vector<TRectangleIndisponibilite> duGroupe = IndisponibilitesDe(groupe);
  bool entier = true;
  for (auto [premiere, derniere] : plages) {
    Integer debut = premiere;
    TypeDomaineHebdomadaire courantes;
    // The loop goes one place beyond the range so that the last run is written too; that extra
    // place is not compared with the group.
    for (Integer place = premiere; place <= derniere + 1; ++place) {
      TypeDomaineHebdomadaire s;
      if (place <= derniere) {
        for (const TRectangleIndisponibilite& r : duGroupe) {
          if (place >= r.PremierePlace && place <= r.DernierePlace) s += r.Semaines * semaines;
        }
        if (!(s == semaines)) entier = false;
      }
      if (place > premiere && (place > derniere || !(s == courantes))) {
        if (!courantes.EstVide()) OperationPlage(salle, 1, debut, place - 1, courantes, true);
        debut = place;
      }
      courantes = s;
    }
  }
  return entier ? 0 : 1;
}

// The rooms whose room group is this room.
std::vector<Cardinal> SallesEnRelation(Cardinal groupe) {
  std::vector<Cardinal> salles;
  // The link from a room to its group comes from a hook; when it is not filled, no room is tied.
  if (!ReferencesRessource.GroupeDeSalle) return salles;
  PourChaqueRessourceDeGenre(GenreSalle, [&] {
    const Cardinal salle = XiNumeroCourant(Ressources());
    if (salle != groupe && ReferencesRessource.GroupeDeSalle(salle) == groupe) salles.push_back(salle);
    return false;
  });
  return salles;
}

// Answers 0 for done, 1 for set in part, 2 for refused and 3 for a failed removal. Only adding an
// unavailability to a single room of a group is limited by the group; wishes and removals take the
// general path below.
Integer AppliquerRectangle(Cardinal code, bool ajouter, Byte type, const TypeDomaineHebdomadaire& semaines,
                           Integer d1, Integer f, Integer d2, Integer l) {
  const Cardinal ressource = RessourceCourante();
  if (ressource == 0) return 2;
  TEmpilementTraitement traitement(code);
  if (RessourceInaccessibleHook(ressource)) return 2;
  const std::vector<std::pair<Integer, Integer>> plages = PlagesRectangle(d1, f, d2, l, PlacesParJour());
  if (ajouter && type == 1 && EstSalleSimpleDansGroupe()) {
    return AjouterDansGroupe(ressource, ReferencesRessource.GroupeDeSalle(ressource), semaines, plages);
  }
  // Removing an unavailability of a multiple room frees its tied rooms at
  // the same places and weeks, so that they stay inside the group's.
  std::vector<Cardinal> liees;
  if (!ajouter && type == 1 && EstSalleMultiple()) liees = SallesEnRelation(ressource);
  Integer resultat = 0;
  for (auto [premiere, derniere] : plages) {
    const bool fait = OperationPlage(ressource, type, premiere, derniere, semaines, ajouter);
    if (!fait && !ajouter) resultat = 3;
    for (Cardinal salle : liees) {
      for (Integer place = premiere; place <= derniere; ++place) {
        if (!OperationPlage(salle, type, place, place, semaines, false)) resultat = 3;
      }
    }
  }
  return resultat;
}

}  // namespace

Integer ModifierIndisponibiliteRessource(Byte type, const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f,
                                         Integer d2, Integer l) {
  return AppliquerRectangle(0x801D0001u, true, type, semaines, d1, f, d2, l);
}

Integer SupprimerIndisponibiliteRessource(Byte type, const TypeDomaineHebdomadaire& semaines, Integer d1,
                                          Integer f, Integer d2, Integer l) {
  return AppliquerRectangle(0x801D0003u, false, type, semaines, d1, f, d2, l);
}

namespace {

// Only adds to the counters, so the caller sets them to zero beforehand. Numbers that cannot be
// read are skipped and counted nowhere.
void SurLaListe(Cardinal code, bool ajouter, const TypeTableIndices& ressources, Byte type,
                const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f, Integer d2, Integer l,
                Integer compteurs[3]) {
  if (!Ressources()) return;
  TEmpilementTraitement traitement(code);
  // If every requested week is locked, this set is empty: nothing is written, yet an accessible
  // resource still counts in [0], because the range operations succeed on an empty week set.
  const TypeDomaineHebdomadaire ouvertes = semaines - ParametresBase()->DomaineVerrouillage();
  std::vector<Cardinal> ordre, sallesSimples;
  TGardePosition garde(UniteRessources);
  for (Cardinal i = 0; i < ressources.NombreElements; ++i) {
    const Cardinal n = ressources.Elements[i];
    if (!XiLire(Ressources(), n)) continue;
    (EstSalleSimple() ? sallesSimples : ordre).push_back(n);
  }
  // Single rooms go last because their additions are limited by what their group holds at that
  // moment. With a room listed before its own group, the group still receives the rectangle first,
  // and the room then finds it covered.
  ordre.insert(ordre.end(), sallesSimples.begin(), sallesSimples.end());
  for (Cardinal n : ordre) {
    if (!XiLire(Ressources(), n)) continue;
    const Integer r = ajouter ? ModifierIndisponibiliteRessource(type, ouvertes, d1, f, d2, l)
                              : SupprimerIndisponibiliteRessource(type, ouvertes, d1, f, d2, l);
    // A result of 3, a failed removal, falls outside the three counters and is counted in [2] with
    // the refusals.
    ++compteurs[r >= 0 && r <= 2 ? r : 2];
  }
}

}  // namespace

void ModifierIndisponibilitesRessources(const TypeTableIndices& ressources, Byte type,
                                        const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f, Integer d2,
                                        Integer l, Integer compteurs[3]) {
  SurLaListe(0x801D0002u, true, ressources, type, semaines, d1, f, d2, l, compteurs);
}

void SupprimerIndisponibilitesRessources(const TypeTableIndices& ressources, Byte type,
                                         const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f, Integer d2,
                                         Integer l, Integer compteurs[3]) {
  SurLaListe(0x801D0004u, false, ressources, type, semaines, d1, f, d2, l, compteurs);
}
