/*
 * Refuses, in a course's table, the weeks of start places that the sites of its rooms rule out
 * because of the other courses of its resources. CreerContraintesSitesCours first refuses the
 * weeks in which the course's own rooms conflict, then returns an object holding the course's
 * sites and journeys, or null when nothing is subject to sites. Appliquer is then run for one
 * current resource at a time: it gathers that resource's other courses, refuses places for travel,
 * pauses and delays around each, and ends with the maximum of site changes. The neighbour being
 * handled is passed between methods through members, so they must be set before the refusing
 * methods run.
 */
#include "placement/SupContraintesSites.h"

#include <algorithm>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/Sites.h"
#include "data/resources/SitesUtilises.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "placement/SupDiagno.h"
#include "placement/Semaines64_p.h"
#include "placement/SupMaxChangementsSites.h"

using namespace placement;

namespace {

// Appliquer, the conflict refusals and the creation all filter by this list, so a kind added here
// takes effect in all three. The list that sets descendre in Appliquer is separate.
bool Soumis(Byte genre) {
  return genre == GenreProfesseur || genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption;
}

// The weeks moved by s weeks (later for s > 0), within weeks 1 to 52.
TypeDomaineHebdomadaire Decaler(const TypeDomaineHebdomadaire& w, Integer s) {
  Masque m = EnMasque(w) & MasqueAnnee;
  // Weeks pushed past either end of the year are dropped, not wrapped round: week 50 moved by 3
  // gives nothing. The guard also keeps the shift count below the mask's width.
  if (s >= 52 || s <= -52) return {};
  m = s >= 0 ? m << s : m >> -s;
  return EnDomaine(m & MasqueAnnee);
}

// One site of a course with its weeks.
struct TSiteSemaines {
  Cardinal Site;
  TypeDomaineHebdomadaire Semaines;
};
std::vector<TSiteSemaines> Liste(const TUsedSites& sites) {
  std::vector<TSiteSemaines> r;
  for (const auto& [site, entree] : sites.ListeUsedSites()) r.push_back({site, entree->Semaines});
  return r;
}

// Lives for one course and serves several resources in turn: the constructor fixes what depends on
// the course and the grid, and Appliquer resets what depends on the resource and the weeks.
class TContraintesSitesRessource : public TContraintesSites, private TContrainteMaxChangement::Refus {
 public:
  // liste_ and trajets_ are built from *sitesCours_, so that member must stay declared before
  // them, and the pointer given must not be null.
  TContraintesSitesRessource(const TContexteSites& c, TSites* sites, std::unique_ptr<TUsedSites> sitesCours)
      : c_(c), sites_(sites), sitesCours_(std::move(sitesCours)), liste_(Liste(*sitesCours_)),
        trajets_(std::make_unique<TUsedTrajetsSites>(sites, *sitesCours_)) {
    // At least 1, because places are divided by it throughout to find their day.
    p_ = std::max<Integer>(1, PlacesParJour());
    places_ = c.Table->Places();
    jours_ = places_ / p_;
    n_ = c.Duree;
    maxChangements_ = std::make_unique<TContrainteMaxChangement>(p_, places_, n_);
    if (sites_->AvecPauses()) {
      // Stops at the first inactive pause, so a later active one is not read.
      for (Integer i = 1; i <= 3 && sites_->PauseActive(i); ++i) pauses_.push_back(sites_->PositionPause(i));
    }
  }

  // The current resource and link records are inputs here. Their numbers are taken before the walk
  // below, and every refusal made by this object is charged to them, whichever course caused it.
  void Appliquer(const TypeDomaineHebdomadaire& w) override {
    genre_ = Ressources()->Genre;
    if (!Soumis(genre_)) return;
    evaluees_ = w;
    delais_ = trajets_->NombreTrajets(1) > 0;
    // The widened weeks let in courses that share no evaluated week but whose delay can still
    // reach one.
    etendues_ = w;
    trajets_->DomaineElargi(w, etendues_);
    ressource_ = XiNumeroCourant(Ressources());
    lien_ = XiNumeroCourant(TableRelationsCours());
    maxChangements_->Reinitialiser(sites_->MaxChangements(genre_));
    const bool descendre = genre_ == GenreClasse || genre_ == GenrePartieTD || genre_ == GenrePartieOption;
    // Neighbours are listed first and handled after the walk, so that the records read for each of
    // them are read outside it.
    std::vector<std::pair<Cardinal, Cardinal>> voisins;  // (link, course)
    TraiterRessourceSelonGenreMethode(true, descendre, nullptr, [&](void*) {
      const Cardinal r = XiNumeroCourant(Ressources());
      TypeRelationCours* l = TableRelationsCours();
      UniteRelationsCours.PourChaqueDepuis(
          IndexRelationsCours::RessourceCours, [&] { l->Ressource = r; }, [&] { return l->Ressource == r; },
          [&] {
            if (!(l->Semaines * etendues_).EstVide()) voisins.push_back({XiNumeroCourant(l), l->Cours});
            return false;
          });
      return false;
    });
    for (const auto& [lien, cours] : voisins) TraiterCoursVoisin(lien, cours);
    // Comes after the neighbours, since they are what has been entered in maxChangements_. Its
    // refusals come back through the Refuser override at the end of the class.
    sitesEvalues_.clear();
    for (const TSiteSemaines& s : liste_) sitesEvalues_.push_back({s.Site, EnMasque(s.Semaines * evaluees_) & MasqueAnnee});
    maxChangements_->Appliquer(sitesEvalues_, *this);
  }

 private:
  void Refuser(Integer premiere, Integer derniere, const TypeDomaineHebdomadaire& w, Byte cause) {
    if (w.EstVide()) return;
    // Callers may pass ranges that overflow the grid or are reversed: the bounds are clamped and a
    // reversed range refuses nothing.
    premiere = std::max(premiere, 0);
    derniere = std::min(derniere, places_ - 1);
    for (Integer i = premiere; i <= derniere; ++i) c_.Table->RefuserSemaines(i, w, ressource_, lien_, true, cause);
  }
  // The start places of whole days, the places of a range left out on its day.
  void RefuserJours(Integer premier, Integer dernier, const Integer* plage, const TypeDomaineHebdomadaire& w) {
    premier = std::max(premier, 0);
    dernier = std::min(dernier, jours_ - 1);
    for (Integer j = premier; j <= dernier; ++j) {
      // fin is the last start from which the course still ends within the day. With 10 places a
      // day and a duration of 3, day 2 runs from 20 to 27; a range of 22 to 25 then leaves 20, 21,
      // 26 and 27 refused.
      const Integer debut = j * p_, fin = j * p_ + p_ - n_;
      if (plage && plage[0] / p_ == j) {
        Refuser(debut, plage[0] - 1, w, CD_DelaiSites);
        Refuser(plage[1] + 1, fin, w, CD_DelaiSites);
      } else {
        Refuser(debut, fin, w, CD_DelaiSites);
      }
    }
  }
  Integer PauseAvant(Integer d) const {
    // Without pauses the offset itself comes back, which makes the out-of-pause range in
    // RefuserTrajet empty. With pauses but none at or before d, the answer is 0, the start of the
    // day.
    if (pauses_.empty() && !sites_->AvecPauses()) return d;
    Integer l = 0;
    for (Integer p : pauses_)
      if (p <= d) l = std::max(l, p);
    return l;
  }
  Integer PauseApres(Integer d) const {
    if (pauses_.empty() && !sites_->AvecPauses()) return d;
    // The end of the day stands in when no pause follows.
    Integer f = p_;
    for (Integer p : pauses_)
      if (p >= d) f = std::min(f, p);
    return f;
  }

  void TraiterCoursVoisin(Cardinal lien, Cardinal cours) {
    TypeCours o;
    TypeRelationCours l;
    if (cours == c_.Cours || !XiCopierFiche(TableCours(), cours, &o) || !XiCopierFiche(TableRelationsCours(), lien, &l))
      return;
    // Only placed courses that occupy the grid count; a parent course is skipped.
    if (o.Genre == GC_Pere || !EtatPlace(o.Etat) || o.Duree == 0 || o.Place >= Cardinal(places_)) return;
    // When the course being placed is a parent, its own children count only if locked, and, when
    // restricted, only if the bit of their state is set in EtatsFils.
    if (c_.Pere && PereDe(cours) == c_.Cours) {
      if (o.Etat != EC_Verrouille && o.Etat != EC_VerrouilleSouple) return;
      if (c_.FilsRestreints && !((c_.EtatsFils >> (o.Etat & 7)) & 1)) return;
    }
    std::vector<TSiteSemaines> autres;
    {
      TGardeCours garde;
      if (!LireCours(cours)) return;
      TUsedSites* s = nullptr;
      sites_->SitesDuCoursAvecUtilisateurs(s, etendues_, true, false);
      std::unique_ptr<TUsedSites> possede(s);
      if (!s || s->NombreSites() == 0) return;
      // Copies sites and weeks, because the list they come from is freed at the end of this block.
      autres = Liste(*s);
    }
    const TypeDomaineHebdomadaire semO = o.Semaines * l.Semaines;
    TypeDomaineHebdomadaire oEtendues = semO;
    trajets_->DomaineElargi(semO, oEtendues);
    if ((oEtendues * etendues_).EstVide()) return;
    // RefuserDelai and RefuserTrajet read the neighbour's place, duration and weeks from these
    // three members.
    a_ = Integer(o.Place);
    c_o_ = Integer(o.Duree);
    o_ = semO;
    for (const TSiteSemaines& s : liste_) {
      for (const TSiteSemaines& t : autres) {
        const TypeDomaineHebdomadaire ws = s.Semaines * evaluees_;
        // Delays get the evaluated weeks without intersecting them with the neighbour's, since a
        // delay can carry over from another week. Travel matters only in weeks both courses share.
        if (delais_) RefuserDelai(s, t, ws);
        const TypeDomaineHebdomadaire wt = t.Semaines * ws * o_;
        if (!wt.EstVide()) RefuserTrajet(s, t, wt);
      }
    }
    if ((o_ * evaluees_).EstVide()) return;
    TypeDomaineHebdomadaire semainesCours;
    for (const TSiteSemaines& s : liste_) semainesCours += s.Semaines;
    inscrits_.clear();
    for (const TSiteSemaines& t : autres) {
      // Changes of site are counted within a day, so only weeks where both courses have a site are
      // entered.
      const Masque w = EnMasque(t.Semaines * o_ * evaluees_ * semainesCours) & MasqueAnnee;
      if (w) inscrits_.push_back({t.Site, w});
    }
    if (!inscrits_.empty()) maxChangements_->InscrireCours(inscrits_, a_, c_o_);
  }

  static Cardinal PereDe(Cardinal cours) {
    return UniteRelationsParenteCours.SansBouger(Cardinal(0), [cours] {
      return UniteRelationsParenteCours.Chercher(IndexRelationsParenteCours::Fils,
                                                 [cours] { TableRelationsParenteCours()->Fils = cours; })
                 ? TableRelationsParenteCours()->Pere
                 : Cardinal(0);
    });
  }

  // Travel time and pauses between the other course (site T) and the
  // course being placed (site S), before and after it.
  void RefuserTrajet(const TSiteSemaines& s, const TSiteSemaines& t, const TypeDomaineHebdomadaire& w) {
    // d is the neighbour's offset in its day and e that day's first place. Take p = 10, a = 24, c
    // = 2, n = 2, so d = 4 and e = 20.
    const Integer a = a_, c = c_o_, d = a % p_, e = a - d, n = n_, p = p_;
    if (d > 0) {
      if (TUsedTrajetSite* v = trajets_->Trouver(0, 1, t.Site, s.Site)) {
        const Integer f = v->DureeEnPlaces();
        // In that example, a pause at offset 2 refuses starts 21 and 22, while 20 ends before the
        // pause. A journey of 1 place refuses 22, which would leave no gap, and accepts 21.
        Refuser(std::max(e, e + PauseAvant(d) - n + 1), a - n, w, CD_ChangementSiteHorsPause);
        Refuser(a - std::min(f + n - 1, d), a - n, w, CD_TrajetSites);
      }
    }
    if (d + c < p) {
      if (TUsedTrajetSite* v = trajets_->Trouver(0, 0, t.Site, s.Site)) {
        const Integer f = v->DureeEnPlaces();
        // On the other side, a pause at offset 8 refuses starts 26 and 27 and allows 28, which
        // begins at the pause.
        Refuser(a + c, std::min(e + PauseApres(d + c) - 1, e + p - n), w, CD_ChangementSiteHorsPause);
        Refuser(a + c, a + c + std::min(f, p - d - n) - 1, w, CD_TrajetSites);
      }
    }
  }

  // Delays of days or weeks between the two sites, on either side.
  void RefuserDelai(const TSiteSemaines& s, const TSiteSemaines& t, const TypeDomaineHebdomadaire& ws) {
    // y holds the weeks the neighbour spends on its site, wd those of them also evaluated. plage
    // holds the starts at which the two courses would overlap.
    const Integer a = a_, c = c_o_, n = n_, p = p_, g = a / p, e = g * p;
    const TypeDomaineHebdomadaire y = o_ * t.Semaines, wd = ws * y;
    const Integer plage[2] = {a - n + 1, a + c - 1};
    for (Integer direction : {1, 0}) {
      TUsedTrajetSite* v = trajets_->Trouver(1, direction, t.Site, s.Site);
      Integer jours = 0, semaines = 0;
      if (!v || !v->DelaiInterdiction(jours, semaines)) continue;
      const bool avant = direction == 1;
      // Any delay, whatever its length, refuses the rest of the neighbour's day on that side.
      if (avant) Refuser(e, a - n, wd, CD_DelaiSites);
      else Refuser(a + c, e + p - n, wd, CD_DelaiSites);
      // A delay in days takes precedence over one in weeks, and one day is already covered by the
      // lines above.
      if (jours == 1) continue;
      if (jours > 1) {
        RefuserJoursCalendaires(avant, g, plage, ws, y, jours - 1);
      } else if (semaines > 0) {
        if (avant) RefuserJours(0, g - 1, nullptr, wd);
        else RefuserJours(g + 1, jours_ - 1, nullptr, wd);
        // A delay of 1 week stops at the days refused just above; with 2, the adjacent week is
        // refused too. The overlapping starts are left out only for weeks moved from wd.
        for (Integer k = 1; k < semaines; ++k) {
          const Integer decalage = avant ? -k : k;
          RefuserJours(0, jours_ - 1, plage, Decaler(wd, decalage) * ws);
          RefuserJours(0, jours_ - 1, nullptr, Decaler(y - wd, decalage) * ws);
        }
      }
    }
  }

  // The calendar days next to the other course's day, on the delay's side,
  // mapped to grid days through the working days; a day of a later (or
  // earlier) week is refused in the weeks moved as far.
  void RefuserJoursCalendaires(bool avant, Integer g, const Integer* plage, const TypeDomaineHebdomadaire& ws,
                               const TypeDomaineHebdomadaire& y, Integer nombre) {
    const TParametresBase* pb = ParametresBase();
    if (!pb) return;
    const Integer premier = pb->PremierJourOuvre();
    const Integer decalageJour = pb->JourOuvreDeRang(g) - premier;  // from the week's first working day
    for (Integer t = 1; t <= nombre && t <= 7 * 52; ++t) {
      const Integer position = decalageJour + (avant ? -t : t);
      // Division rounded down, as C++ would round towards zero: position -1 gives week -1, and 7
      // gives week 1. With a first working day of 1, these are days 7 and 1.
      const Integer semaine = position >= 0 ? position / 7 : -((6 - position) / 7);
      const Integer jour = (premier - 1 + position - 7 * semaine) % 7 + 1;
      // Days that are not worked use up the delay but refuse nothing.
      if (!pb->EstJourOuvre(jour)) continue;
      const Integer rang = pb->RangJourOuvre(jour, premier);
      if (rang >= jours_) continue;
      // A move of 0 only trims the weeks to the year.
      const TypeDomaineHebdomadaire wd = Decaler(y * ws, 0);
      if (semaine == 0) {
        RefuserJours(rang, rang, nullptr, wd);
      } else if (rang == g) {
        RefuserJours(rang, rang, plage, Decaler(wd, semaine) * ws);
        RefuserJours(rang, rang, nullptr, Decaler(y - wd, semaine) * ws);
      } else {
        RefuserJours(rang, rang, nullptr, Decaler(y, semaine) * ws);
      }
    }
  }

  // A week of a start place where the changes of site of the day exceed the maximum.
  void Refuser(Integer place, Masque semaines) override {
    // Called by maxChangements_ during its Appliquer, one place at a time with a mask of weeks.
    Refuser(place, place, EnDomaine(semaines), CD_MaxChangementsSite);
  }

  TContexteSites c_;
  // Not owned, unlike sitesCours_ and trajets_.
  TSites* sites_;
  std::unique_ptr<TUsedSites> sitesCours_;
  std::vector<TSiteSemaines> liste_;
  std::unique_ptr<TUsedTrajetsSites> trajets_;
  // Offsets within a day, not places of the grid.
  std::vector<Integer> pauses_;
  Integer p_ = 1, places_ = 0, jours_ = 0, n_ = 1;
  Byte genre_ = 0;
  TypeDomaineHebdomadaire evaluees_, etendues_, o_;
  bool delais_ = false;
  Cardinal ressource_ = 0, lien_ = 0;
  Integer a_ = 0, c_o_ = 0;
  std::unique_ptr<TContrainteMaxChangement> maxChangements_;
  TSitesMasques inscrits_, sitesEvalues_;  // kept for their room
};

TypeDomaineHebdomadaire SemainesLienPourSites(const TContexteSites& c, const TypeDomaineHebdomadaire& lien) {
  if (!c.SemainesEtrangeres) return lien;
  // With foreign weeks on, the link also counts in the weeks outside Potentielles: potential weeks
  // 1 to 10 and a link in 3 to 5 give 3 to 5 and 11 to 52.
  return lien + (TypeDomaineHebdomadaire::Intervalle(1, 52) - c.Potentielles);
}

// Every place of the weeks in which the course's rooms lie on two sites.
void RefuserIncompatibilitesSites(const TContexteSites& c, const TUsedSites& sitesCours,
                                  const TypeDomaineHebdomadaire& w) {
  TUsedSites* conflits = nullptr;
  const bool enConflit = sitesCours.SitesEnConflit(w, conflits);
  // Takes ownership before the test, so the list is freed on either way out.
  std::unique_ptr<TUsedSites> possede(conflits);
  if (!enConflit) return;
  const TypeDomaineHebdomadaire communes = conflits->Domaine();
  const Integer places = c.Table->Places();
  auto toutes = [&](const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien) {
    if (semaines.EstVide()) return;
    for (Integer i = 0; i < places; ++i) c.Table->RefuserSemaines(i, semaines, ressource, lien, true, CD_SitesIncompatibles);
  };
  for (const auto& [site, entree] : conflits->ListeUsedSites()) {
    Integer index = -1;
    TUsedSite* utilisateur = nullptr;
    while (entree->UtilisateurSuivant(index, utilisateur)) {
      // Only users that came through a link to a resource can be named as the cause of a refusal.
      if (!utilisateur || utilisateur->Lien() == 0 || utilisateur->Ressource() == 0) continue;
      toutes(utilisateur->Semaines * communes * entree->Semaines, utilisateur->Ressource(), utilisateur->Lien());
    }
  }
  // The course's resources subject to sites are refused in the same weeks, though they need not be
  // users of a conflicting site.
  const TypeDomaineHebdomadaire wc = w * communes;
  ParcourirRessourcesDuCours(
      [&] {
        if (Soumis(Ressources()->Genre))
          toutes(SemainesLienPourSites(c, TableRelationsCours()->Semaines) * wc, XiNumeroCourant(Ressources()),
                 XiNumeroCourant(TableRelationsCours()));
        return false;
      },
      true, c.Potentielles, false);
}

}  // namespace

std::unique_ptr<TContraintesSites> CreerContraintesSitesCours(const TContexteSites& c,
                                                             const TypeDomaineHebdomadaire& w) {
  TSites* sites = SitesInstance();
  // Null means there is nothing to apply, so callers must test the result.
  if (!sites || !sites->AvecSites() || !c.Table) return nullptr;
  bool soumis = false;
  ParcourirRessourcesDuCours(
      [&soumis] {
        soumis = Soumis(Ressources()->Genre);
        return soumis;
      },
      false, c.Potentielles, false);
  if (!soumis) return nullptr;
  TUsedSites* s = nullptr;
  const bool disjoints = sites->SitesDuCoursAvecUtilisateurs(s, w, false, true);
  std::unique_ptr<TUsedSites> sitesCours(s);
  if (!sitesCours || sitesCours->NombreSites() == 0) return nullptr;
  // This writes refusals in the table during creation, before any Appliquer.
  if (!disjoints) RefuserIncompatibilitesSites(c, *sitesCours, w);
  return std::make_unique<TContraintesSitesRessource>(c, sites, std::move(sitesCours));
}
