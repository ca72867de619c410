/*
 * Collects refusals by place, cause and week, then answers queries by combining week masks.
 * TDiagnostics passes each refusal to a list of them all and to either the course list or the
 * resource lists; each list is a TDiagnostic with one entry per place, which sorts the weeks into
 * leading sets and cause sets. Queries only read these sets, and a mode filter, where there is
 * one, is applied last. Vider must run between two evaluations, since Ajouter only adds weeks, and
 * the two public week sets must be filled before a query filters on them.
 */
#include "placement/SupDiagno.h"

#include <algorithm>
#include <cstring>

#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRessource.h"
#include "placement/Semaines64_p.h"

using namespace placement;

namespace {



// A number of 0 stands for the table's current record, so the answer follows the table's position.
// Without a table, 0 stays 0.
Cardinal CourantOuZero(Cardinal numero, void* fiche) {
  if (numero != 0 || fiche == nullptr) return numero;
  return Cardinal(XiNumeroCourant(fiche));
}

}  // namespace

TDiagnostic::TDiagnostic(Integer places) : entrees_(std::size_t(std::max<Integer>(0, places))) { Vider(); }

// Zero bytes read as empty week sets, so one memset clears the whole array; this needs
// TEntreeDiagnostic to stay plain data.
void TDiagnostic::Vider() {
  if (!entrees_.empty()) std::memset(static_cast<void*>(entrees_.data()), 0, entrees_.size() * sizeof(TEntreeDiagnostic));
}

// The place indexes the entries directly and must lie in 0 to Places() - 1. Weeks are joined to
// those already held, so repeating a refusal changes nothing.
void TDiagnostic::Ajouter(Integer place, const TypeDomaineHebdomadaire& semaines, Byte cause) {
  if (cause == CD_Partition || cause >= NombreCausesDiagnostic) return;
  TEntreeDiagnostic& e = entrees_[std::size_t(place)];
  const Masque w = EnMasque(semaines);
  switch (cause) {
    case CD_IndispoCours:
    case CD_IncompatibiliteMatiere:
    case CD_MaxMatiereJour:
    case CD_MaxMatiereSemaine:
    case CD_MaxRessourceJour:
    case CD_MaxRessourceSemaine:
      Unir(e.Premieres, w);
      break;
    case CD_JourFerie:
      Unir(e.Deuxiemes, w);
      break;
    // Wishes enter no leading set: they show in the cause queries alone and do not make a week
    // count as taken.
    case CD_VoeuCours:
    case CD_VoeuRessource:
      break;
    default:
      Unir(e.Troisiemes, w);
  }
  Unir(e.Causes[cause], w);
}

// Bit c of the mask selects cause c: 16386 (bits 1 and 14) joins the weeks of causes 1 and 14,
// then cuts them to the given weeks. Bits from 24 up are ignored.
TypeDomaineHebdomadaire TDiagnostic::SemainesDesCauses(Integer place, Cardinal masque,
                                                       const TypeDomaineHebdomadaire& semaines) const {
  const TEntreeDiagnostic& e = Entree(place);
  Masque r = 0;
  for (Integer c = 0; c < NombreCausesDiagnostic; ++c)
    if ((masque >> c) & 1) r |= EnMasque(e.Causes[c]);
  return EnDomaine(r & EnMasque(semaines));
}

// The reverse question, weeks in and causes out: if only causes 5 and 15 share a week with the
// given set, the answer is 32 + 32768 = 32800.
Cardinal TDiagnostic::MasqueDesCauses(Integer place, const TypeDomaineHebdomadaire& semaines) const {
  const TEntreeDiagnostic& e = Entree(place);
  const Masque w = EnMasque(semaines);
  Cardinal m = 0;
  for (Integer c = 0; c < NombreCausesDiagnostic; ++c)
    if (EnMasque(e.Causes[c]) & w) m |= Cardinal(1) << c;
  return m;
}

TDiagnostics::TDiagnostics(Integer places)
    : places_(places), cours_(places), ressources_(places), horsSalles_(places), toutes_(places) {}

TDiagnostics::~TDiagnostics() = default;

// Dropping the resource lists destroys their diagnostics, so pointers obtained from
// DiagnosticRessource end here. The two public week sets are left as they are.
void TDiagnostics::Vider(bool sansLien) {
  sansLien_ = sansLien;
  cours_.Vider();
  ressources_.Vider();
  horsSalles_.Vider();
  toutes_.Vider();
  listes_.clear();
}

TDiagnostic* TDiagnostics::DiagnosticRessource(Cardinal ressource, Cardinal lien, bool creer) {
  ressource = CourantOuZero(ressource, ::Ressources());
  lien = sansLien_ ? 0 : CourantOuZero(lien, TableRelationsCours());
  auto avant = [](const TListeRessource& l, std::pair<Cardinal, Cardinal> cle) {
    return std::make_pair(l.Ressource, l.Lien) < cle;
  };
  // The lower bound is either the match or the insertion point that keeps the order: with (3, 1)
  // and (5, 2) held, (3, 4) goes between them. Insertion moves the owning pointers, not the
  // diagnostics, so addresses given out earlier stay valid.
  auto it = std::lower_bound(listes_.begin(), listes_.end(), std::make_pair(ressource, lien), avant);
  if (it != listes_.end() && it->Ressource == ressource && it->Lien == lien) return it->Liste.get();
  if (!creer) return nullptr;
  it = listes_.insert(it, {ressource, lien, std::make_unique<TDiagnostic>(places_)});
  return it->Liste.get();
}

void TDiagnostics::Ajouter(Integer place, const TypeDomaineHebdomadaire& semaines, Byte cause, bool parRessource,
                           Cardinal ressource, Cardinal lien) {
  if (semaines.EstVide()) return;
  if (parRessource) {
    ressources_.Ajouter(place, semaines, cause);
    DiagnosticRessource(ressource, lien, true)->Ajouter(place, semaines, cause);
    // Room refusals stay out of horsSalles_, which lets SemainesLibresQuelquePart disregard them.
    if (GenreDeRessource(CourantOuZero(ressource, ::Ressources())) != GenreSalle)
      horsSalles_.Ajouter(place, semaines, cause);
  } else {
    cours_.Ajouter(place, semaines, cause);
  }
  toutes_.Ajouter(place, semaines, cause);
}

TypeDomaineHebdomadaire TDiagnostics::Filtrer(const TypeDomaineHebdomadaire& v, Integer mode) const {
  switch (mode) {
    case 1: return v - SemainesCours;
    case 2: return v * SemainesCours;
    case 3: return v * SemainesPotentielles;
    default: return v;
  }
}

TypeDomaineHebdomadaire TDiagnostics::PremieresSemainesDePlace(Integer p, Integer mode) const {
  return Filtrer(cours_.PremieresSemaines(p) + ressources_.PremieresSemaines(p), mode);
}
TypeDomaineHebdomadaire TDiagnostics::DeuxiemesSemainesDePlace(Integer p, Integer mode) const {
  return Filtrer(cours_.DeuxiemesSemaines(p) + ressources_.DeuxiemesSemaines(p), mode);
}
TypeDomaineHebdomadaire TDiagnostics::TroisiemesSemainesDePlace(Integer p, Integer mode) const {
  return Filtrer(cours_.TroisiemesSemaines(p) + ressources_.TroisiemesSemaines(p), mode);
}
TypeDomaineHebdomadaire TDiagnostics::PremieresSemainesCoursDePlace(Integer p, Integer mode) const {
  return Filtrer(cours_.PremieresSemaines(p), mode);
}
// A missing list means nothing was recorded for this pair, hence the empty set; asking does not
// create one.
TypeDomaineHebdomadaire TDiagnostics::PremieresSemainesDeRessource(Integer p, Cardinal ressource, Cardinal lien,
                                                                   Integer mode) {
  const TDiagnostic* d = DiagnosticRessource(ressource, lien, false);
  return d ? Filtrer(d->PremieresSemaines(p), mode) : TypeDomaineHebdomadaire();
}
TypeDomaineHebdomadaire TDiagnostics::TroisiemesSemainesDeRessource(Integer p, Cardinal ressource, Cardinal lien,
                                                                    Integer mode) {
  const TDiagnostic* d = DiagnosticRessource(ressource, lien, false);
  return d ? Filtrer(d->TroisiemesSemaines(p), mode) : TypeDomaineHebdomadaire();
}

// A week is free once a single place leaves it free, so the walk stops when all the wanted weeks
// are found. For weeks 1 to 3, with 1 and 2 taken at one place and 2 and 3 at another, the answer
// before filtering is 1 and 3.
TypeDomaineHebdomadaire TDiagnostics::SemainesLibresQuelquePart(const TypeDomaineHebdomadaire& semaines,
                                                               Integer mode) const {
  const Masque w = EnMasque(semaines);
  Masque libres = 0;
  for (Integer p = 0; p < places_ && (libres & w) != w; ++p) {
    const TEntreeDiagnostic& c = cours_.Entree(p);
    const TEntreeDiagnostic& h = horsSalles_.Entree(p);
    // Premieres is left out: a week refused only by those rules still counts as free.
    const Masque prises = EnMasque(c.Deuxiemes) | EnMasque(c.Troisiemes) | EnMasque(h.Deuxiemes) |
                          EnMasque(h.Troisiemes);
    libres |= w & ~prises;
  }
  return Filtrer(EnDomaine(libres), mode);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesCausesCours(Integer p, Cardinal masque,
                                                          const TypeDomaineHebdomadaire& w) const {
  return cours_.SemainesDesCauses(p, masque, w);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesCausesToutes(Integer p, Cardinal masque,
                                                           const TypeDomaineHebdomadaire& w) const {
  return toutes_.SemainesDesCauses(p, masque, w);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesCausesRessource(Integer p, Cardinal masque, Cardinal ressource,
                                                              Cardinal lien, const TypeDomaineHebdomadaire& w) {
  const TDiagnostic* d = DiagnosticRessource(ressource, lien, false);
  return d ? d->SemainesDesCauses(p, masque, w) : TypeDomaineHebdomadaire();
}
// Unlike DiagnosticRessource, this compares the resource number as given, so 0 does not mean the
// current record. A place outside the grid gives an empty set.
TypeDomaineHebdomadaire TDiagnostics::SemainesCausesRessourceTousLiens(Integer p, Cardinal masque, Cardinal ressource,
                                                                      const TypeDomaineHebdomadaire& w) const {
  TypeDomaineHebdomadaire r;
  if (p < 0 || p >= places_) return r;
  for (const TListeRessource& l : listes_)
    if (l.Ressource == ressource) r += l.Liste->SemainesDesCauses(p, masque, w);
  return r;
}
Cardinal TDiagnostics::CausesRessourceDePlace(Integer p, Cardinal ressource, const TypeDomaineHebdomadaire& w) const {
  Cardinal m = 0;
  if (p < 0 || p >= places_) return m;
  for (const TListeRessource& l : listes_)
    if (l.Ressource == ressource) m |= l.Liste->MasqueDesCauses(p, w);
  return m;
}
Cardinal TDiagnostics::CausesCoursDePlace(Integer p, const TypeDomaineHebdomadaire& w) const {
  return cours_.MasqueDesCauses(p, w);
}
Cardinal TDiagnostics::CausesToutesDePlace(Integer p, const TypeDomaineHebdomadaire& w) const {
  return toutes_.MasqueDesCauses(p, w);
}
Cardinal TDiagnostics::CausesRessourcesDePlace(Integer p, const TypeDomaineHebdomadaire& w) const {
  return ressources_.MasqueDesCauses(p, w);
}
