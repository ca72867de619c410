// Range operations on the unavailability records of a resource: adding a
// range merges it with the records it touches, removing one splits the
// records it overlaps. The records of one resource and type describe a set
// of (place, week) cells; the operations keep that set exact and give one
// record to each run of consecutive places with the same weeks.
#include <algorithm>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRessource.h"

THook<bool(Cardinal, Integer, Integer, Byte, const TypeDomaineHebdomadaire&, bool)> OperationPlageCoursHook;

namespace {

constexpr Cardinal CodeAjouterPlage = 0x801F0100u;
constexpr Cardinal CodeCopierIndispos = 0x801F0101u;
constexpr Cardinal CodeRetirerPlage = 0x801F0300u;
constexpr Cardinal CodeSupprimerType = 0x801F0302u;

TFicheIndisponibilite* F() { return Indisponibilites(); }

// A copy of a record with its number, so that the record can be read again once the walk that
// found it is over.
struct TFicheLue {
  Cardinal Numero;
  TRectangleIndisponibilite Rectangle;
};

// Lets Remplacer recognise a record that needs no writing.
bool Pareil(const TRectangleIndisponibilite& a, const TRectangleIndisponibilite& b) {
  return a.Type == b.Type && a.PremierePlace == b.PremierePlace && a.DernierePlace == b.DernierePlace &&
         a.Semaines == b.Semaines;
}

// The records of a resource and type (RessourceType order) that `garder` accepts.
std::vector<TFicheLue> FichesDe(Cardinal ressource, Byte type,
                                const std::function<bool(const TFicheIndisponibilite&)>& garder) {
  // The matching records are collected before the callers change anything, so that writes do not
  // shift the index under the walk.
  std::vector<TFicheLue> fiches;
  UniteIndisponibilites.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType,
      [ressource, type] {
        F()->Ressource = ressource;
        F()->Type = type;
      },
      [ressource, type] { return F()->Ressource == ressource && F()->Type == type; },
      [&] {
        if (garder(*F()))
          fiches.push_back({XiNumeroCourant(F()), {F()->Type, F()->PremierePlace, F()->DernierePlace, F()->Semaines}});
        return false;
      });
  return fiches;
}

// Replaces the records `anciennes` of a resource by `nouvelles`, rewriting
// the old record numbers first (a record that stays as it was is not
// written), then adding or deleting the difference. Each write signalled.
bool Remplacer(Cardinal ressource, const std::vector<TFicheLue>& anciennes,
               const std::vector<TRectangleIndisponibilite>& nouvelles) {
  // Old and new lists are matched by position. Three old records and one new one give one rewrite
  // and two deletions; one old and three new give one rewrite and two additions. A failure does
  // not stop the remaining writes, it only turns the answer false.
  bool ok = true;
  std::size_t i = 0;
  for (; i < nouvelles.size(); ++i) {
    const TRectangleIndisponibilite& r = nouvelles[i];
    if (i >= anciennes.size()) {
      ok = AjouterIndisponibilite(ressource, r.Type, r.PremierePlace, r.DernierePlace, r.Semaines) && ok;
      continue;
    }
    if (Pareil(anciennes[i].Rectangle, r)) continue;
    if (!XiLire(F(), anciennes[i].Numero)) {
      ok = false;
      continue;
    }
    // The type is not rewritten: the callers pass old and new rectangles of the same type. A
    // caller that changes the type would have to set it here.
    F()->PremierePlace = r.PremierePlace;
    F()->DernierePlace = r.DernierePlace;
    F()->Semaines = r.Semaines;
    ok = UniteIndisponibilites.Modifier() && ok;
  }
  // The index carries on from the first loop, so only the old records beyond the new list are
  // deleted. If one cannot be read, the deletion is not tried, since another record would be
  // current.
  for (; i < anciennes.size(); ++i) {
    ok = XiLire(F(), anciennes[i].Numero) && UniteIndisponibilites.Supprimer() && ok;
  }
  return ok;
}

// Each record is cut on its own and replaced by its pieces, with no merging between records.
// Records that share no week with the removal are left out from the start. Finding nothing to
// remove counts as success.
bool Retirer(Cardinal ressource, Integer premiere, Integer derniere, Byte type,
             const TypeDomaineHebdomadaire& semaines) {
  const std::vector<TFicheLue> touchees = FichesDe(ressource, type, [&](const TFicheIndisponibilite& f) {
    return f.PremierePlace <= derniere && f.DernierePlace >= premiere && !(f.Semaines * semaines).EstVide();
  });
  bool ok = true;
  for (const TFicheLue& f : touchees) {
    ok = Remplacer(ressource, {f}, DecouperPlage(f.Rectangle, premiere, derniere, semaines)) && ok;
  }
  return ok;
}

bool Ajouter(Cardinal ressource, Integer premiere, Integer derniere, Byte type,
             const TypeDomaineHebdomadaire& semaines) {
  bool ok = true;
  // An unavailability replaces the wishes it covers.
  if (type == 1) ok = Retirer(ressource, premiere, derniere, 0, semaines);
  // Records that merely touch the range are taken too, whatever their weeks, so that equal
  // neighbours can become one. When adding 10-12, a record ending at 9 is taken and one ending at
  // 8 is not. The 64-bit sums keep the +1 from overflowing at the largest place.
  std::vector<TFicheLue> touchees = FichesDe(ressource, type, [&](const TFicheIndisponibilite& f) {
    return Int64(f.PremierePlace) <= Int64(derniere) + 1 && Int64(f.DernierePlace) >= Int64(premiere) - 1;
  });
  // In place order, as the merged records come: a record that stays as it
  // was meets itself and is not written again.
  std::sort(touchees.begin(), touchees.end(), [](const TFicheLue& a, const TFicheLue& b) {
    return a.Rectangle.PremierePlace < b.Rectangle.PremierePlace;
  });
  std::vector<TRectangleIndisponibilite> rectangles;
  for (const TFicheLue& f : touchees) rectangles.push_back(f.Rectangle);
  // The replacement stands before ok in the condition so that it is carried out even when removing
  // the wishes failed.
  return Remplacer(ressource, touchees, FusionnerPlage(rectangles, type, premiere, derniere, semaines)) && ok;
}

// Refuses negative places, reversed ranges and unknown resources before a range operation opens
// its treatment or writes.
bool PlageValide(Cardinal ressource, Integer premiere, Integer derniere) {
  return F() && Ressources() && premiere >= 0 && derniere >= premiere && EstRessourceExistante(ressource);
}

}  // namespace

std::vector<TRectangleIndisponibilite> FusionnerPlage(const std::vector<TRectangleIndisponibilite>& touchees,
                                                      Byte type, Integer premiere, Integer derniere,
                                                      const TypeDomaineHebdomadaire& semaines) {
  // The places where some range begins or ends cut the span into segments
  // that every range covers wholly or not at all (64-bit: a stored range
  // may end at the largest place number).
  std::vector<Int64> bornes = {premiere, Int64(derniere) + 1};
  // Example: a record 2-5 in weeks 1 to 10, with 4-8 added in weeks 11 to 20, gives the bounds 2,
  // 4, 6, 9. The result is 2-3 in weeks 1 to 10, 4-5 in weeks 1 to 20 and 6-8 in weeks 11 to 20.
  // Each end is stored as last place plus one, so a segment stops just before the next bound.
  for (const TRectangleIndisponibilite& r : touchees) {
    bornes.push_back(r.PremierePlace);
    bornes.push_back(Int64(r.DernierePlace) + 1);
  }
  std::sort(bornes.begin(), bornes.end());
  bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
  std::vector<TRectangleIndisponibilite> resultat;
  for (std::size_t k = 0; k + 1 < bornes.size(); ++k) {
    const Int64 debut = bornes[k], fin = bornes[k + 1] - 1;
    TypeDomaineHebdomadaire s;
    if (debut >= premiere && fin <= derniere) s += semaines;
    for (const TRectangleIndisponibilite& r : touchees) {
      if (debut >= r.PremierePlace && fin <= r.DernierePlace) s += r.Semaines;
    }
    if (s.EstVide()) continue;
    // A segment extends the previous record only if the weeks are equal and no place lies between
    // them. Adding 6-8 to a record 2-5 with the same weeks thus gives 2-8. The end fits an Integer
    // again because it is a given last place or the place before a given first one.
    if (!resultat.empty() && resultat.back().Semaines == s && Int64(resultat.back().DernierePlace) + 1 == debut) {
      resultat.back().DernierePlace = Integer(fin);
    } else {
      resultat.push_back({type, Integer(debut), Integer(fin), s});
    }
  }
  return resultat;
}

// Taking weeks 1 to 5 from places 4-6 of a record 2-9 in weeks 1 to 10 leaves 2-3 in weeks 1 to
// 10, 4-6 in weeks 6 to 10 and 7-9 in weeks 1 to 10. An empty result means nothing is left, and
// Remplacer then deletes the record.
std::vector<TRectangleIndisponibilite> DecouperPlage(const TRectangleIndisponibilite& f, Integer premiere,
                                                     Integer derniere, const TypeDomaineHebdomadaire& semaines) {
  if (f.DernierePlace < premiere || f.PremierePlace > derniere || (f.Semaines * semaines).EstVide()) return {f};
  std::vector<TRectangleIndisponibilite> pieces;
  // The comparison guarantees a place before the range, so premiere - 1 cannot underflow; the same
  // holds for derniere + 1 in the last piece.
  if (f.PremierePlace < premiere) pieces.push_back({f.Type, f.PremierePlace, premiere - 1, f.Semaines});
  const TypeDomaineHebdomadaire reste = f.Semaines - semaines;
  if (!reste.EstVide())
    pieces.push_back({f.Type, std::max(f.PremierePlace, premiere), std::min(f.DernierePlace, derniere), reste});
  if (f.DernierePlace > derniere) pieces.push_back({f.Type, derniere + 1, f.DernierePlace, f.Semaines});
  return pieces;
}

bool AjouterPlageIndisponibilite(Cardinal element, TTableIndisponibilites table, Integer premiere,
                                 Integer derniere, Byte type, const TypeDomaineHebdomadaire& semaines) {
  if (table == TTableIndisponibilites::Cours)
    return OperationPlageCoursHook(element, premiere, derniere, type, semaines, true);
  if (!PlageValide(element, premiere, derniere)) return false;
  TEmpilementTraitement traitement(CodeAjouterPlage);
  // No weeks means nothing to add, which is a success and not a refusal. It is settled here,
  // before the wishes are looked at.
  if (semaines.EstVide()) return true;
  TGardePosition garde(UniteIndisponibilites);
  return Ajouter(element, premiere, derniere, type, semaines);
}

bool RetirerPlageIndisponibilite(Cardinal element, TTableIndisponibilites table, Integer premiere,
                                 Integer derniere, Byte type, const TypeDomaineHebdomadaire& semaines) {
  if (table == TTableIndisponibilites::Cours)
    return OperationPlageCoursHook(element, premiere, derniere, type, semaines, false);
  if (!PlageValide(element, premiere, derniere)) return false;
  TEmpilementTraitement traitement(CodeRetirerPlage);
  TGardePosition garde(UniteIndisponibilites);
  return Retirer(element, premiere, derniere, type, semaines);
}

bool SupprimerIndisponibilitesDeType(Cardinal ressource, Byte type) {
  if (!F()) return false;
  TEmpilementTraitement traitement(CodeSupprimerType);
  TGardePosition garde(UniteIndisponibilites);
  // An empty replacement list makes Remplacer delete every record found. A resource with no record
  // of the type answers true.
  return Remplacer(ressource, FichesDe(ressource, type, [](const TFicheIndisponibilite&) { return true; }), {});
}

// The target keeps its own records, and the copies are added as they are, without merging. Copying
// a resource onto itself is refused, as it would double its records.
bool CopierIndisponibilites(Cardinal source, Cardinal cible) {
  if (!F() || !EstRessourceExistante(source) || !EstRessourceExistante(cible) || source == cible) return false;
  TEmpilementTraitement traitement(CodeCopierIndispos);
  TGardePosition garde(UniteIndisponibilites);
  bool ok = true;
  for (Byte type : {Byte(1), Byte(0)}) {
    for (const TFicheLue& f : FichesDe(source, type, [](const TFicheIndisponibilite&) { return true; })) {
      const TRectangleIndisponibilite& r = f.Rectangle;
      ok = AjouterIndisponibilite(cible, r.Type, r.PremierePlace, r.DernierePlace, r.Semaines) && ok;
    }
  }
  return ok;
}

bool EnregistrerGrilleIndisponibilites(const TGrilleDisponibilite& grille) {
  const Cardinal ressource = Ressources() ? XiNumeroCourant(Ressources()) : 0;
  if (!F() || ressource == 0) return false;
  // Both types are cleared before the first place is written, so nothing of the former records can
  // merge with the new ones. Flagged places 3, 4 and 5 then grow one record from 3-3 to 3-4 to
  // 3-5.
  bool ok = SupprimerIndisponibilitesDeType(ressource, 1);
  ok = SupprimerIndisponibilitesDeType(ressource, 0) && ok;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (std::size_t place = 0; place < grille.size(); ++place) {
    const Integer p = Integer(place);
    if (grille[place] & BitIndisponible)
      ok = AjouterPlageIndisponibilite(ressource, TTableIndisponibilites::Ressources, p, p, 1, annee) && ok;
    // The wish has to come after the unavailability of the same place: adding an unavailability
    // removes the wishes under it, so in the other order a place with both flags would lose its
    // wish.
    if (grille[place] & BitSouhait)
      ok = AjouterPlageIndisponibilite(ressource, TTableIndisponibilites::Ressources, p, p, 0, annee) && ok;
  }
  return ok;
}
