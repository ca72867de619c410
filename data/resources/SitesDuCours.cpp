// The sites of the current course or resource, and the travel rules that
// touch a set of used sites.
#include <vector>

#include "data/resources/Sites.h"
#include "data/resources/SitesUtilises.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"

namespace {

Cardinal SiteDuCoursCourant() { return ServicesSites.SiteDuCours(); }

std::vector<TSalleDeCours> SallesDuCoursCourant() {
  std::vector<TSalleDeCours> salles;
  ServicesSites.SallesDuCours(salles);
  return salles;
}

// The own sites of the current course's rooms over their links' weeks;
// with users, each room adds itself and its link.
void RemplirDesSalles(TUsedSites& sites, bool avecUtilisateurs, Cardinal salleExclue = 0) {
  for (const TSalleDeCours& s : SallesDuCoursCourant()) {
    // A `salleExclue` of 0 excludes nothing; the second test keeps entries whose room number is 0
    // from being skipped in that case.
    if (s.Salle == salleExclue && salleExclue != 0) continue;
    if (avecUtilisateurs) sites.AjouterSite(SitePropreDeSalle(s.Salle), s.Semaines, s.Salle, s.Lien);
    else sites.AjouterSalle(s.Salle, s.Semaines);
  }
}

// True when the sites found share no week. This is the answer that the methods below return once
// the rooms decide; the single site and its weeks are dropped.
bool Disjoints(const TUsedSites& sites) {
  Cardinal site;
  TypeDomaineHebdomadaire semaines;
  bool disjoints;
  sites.AnalyserSites(site, semaines, disjoints);
  return disjoints;
}

}  // namespace

Cardinal SitePropreDeSalle(Cardinal salle) {
  if (!Ressources() || salle == 0) return 0;
  // The record is copied into a local, so the resource table does not move. A failed copy or a
  // resource that is not a room gives 0.
  TFicheRessource f{};
  if (!XiCopierFiche(Ressources(), salle, &f) || f.Genre != GenreSalle) return 0;
  return Cardinal(f.Site());
}

Cardinal SiteRessourceCourante() {
  const TFicheRessource* r = Ressources();
  if (!r || XiNumeroCourant(Ressources()) == 0 || r->Genre != GenreSalle) return 0;
  const Cardinal propre = Cardinal(r->Site());
  if (r->Occurrences() > 1) return propre;  // a shared room keeps its own site
  const Cardinal groupe = GroupeDeSalleCourante();
  if (groupe == 0) return propre;
  TFicheRessource g{};
  // A group that is found decides even when its site is 0; the room's own site comes back only if
  // the group cannot be copied.
  return XiCopierFiche(Ressources(), groupe, &g) ? Cardinal(g.Site()) : propre;
}

bool TSites::SiteDe(Integer mode, Cardinal& site, const TypeDomaineHebdomadaire& semaines, bool* unSite) const {
  site = 0;
  // Stays false in modes 0 and 1, and in mode 2 when the course has its own site. Only the search
  // through the rooms can set it.
  if (unSite) *unSite = false;
  switch (mode) {
    case 0:
      site = SiteDuCoursCourant();
      return true;
    case 1:
      site = SiteRessourceCourante();
      return true;
    case 2: {
      site = SiteDuCoursCourant();
      // The course's own site wins over its rooms. Past this line `site` remains 0, and the result
      // tells whether the rooms' sites are disjoint.
      if (site != 0) return true;
      TUsedSites sites(this, semaines, SiteIndefini(), true);
      RemplirDesSalles(sites, false);
      if (unSite) *unSite = sites.NombreSites() > 0;
      return Disjoints(sites);
    }
    default:
      return true;
  }
}

bool TSites::SitesDuCours(Cardinal& site, TUsedSites*& sites, const TypeDomaineHebdomadaire& semaines) const {
  // Null on return means that the course has its own site, in `site`. Otherwise the caller owns
  // the new set and must delete it, even when the answer is false.
  sites = nullptr;
  site = SiteDuCoursCourant();
  if (site != 0) return true;
  sites = new TUsedSites(this, semaines, SiteIndefini(), true);
  RemplirDesSalles(*sites, false);
  return Disjoints(*sites);
}

bool TSites::SitesDesSallesDuCours(Cardinal& site, TypeTableIndices* liste,
                                   const TypeDomaineHebdomadaire& semaines) const {
  TUsedSites* sites = nullptr;
  const bool r = SitesDuCours(site, sites, semaines);
  // With an own site there is no set, so `liste` is left as it was and only `site` carries the
  // answer.
  if (sites) {
    if (liste) sites->AjouterSitesA(*liste);
    delete sites;
  }
  return r;
}

bool TSites::SitesDuCoursAvecUtilisateurs(TUsedSites*& sites, const TypeDomaineHebdomadaire& semaines,
                                          bool choixSemaines, bool avecUtilisateurs) const {
  // Here `sites` is set in every case, unlike in `SitesDuCours`, and the caller deletes it.
  sites = avecUtilisateurs ? new TUsedSitesAvecUtilisateurs(this, semaines, SiteIndefini(), true)
                           : new TUsedSites(this, semaines, SiteIndefini(), true);
  const Cardinal site = SiteDuCoursCourant();
  if (site == 0) {
    // Room and link are passed for both classes, whatever `avecUtilisateurs` says; the flag only
    // chooses the class that receives them.
    RemplirDesSalles(*sites, true);
    return Disjoints(*sites);
  }
  const TypeDomaineHebdomadaire du = ServicesSites.SemainesDuCours(choixSemaines);
  // The site comes from the course itself, so there is no room or link to name as its user.
  sites->AjouterSite(site, du, 0, 0);
  return true;
}

TUsedSites* TSites::SitesDesCours(const TypeDomaineHebdomadaire& semaines, const std::vector<Cardinal>& cours,
                                  Cardinal salleExclue) const {
  auto* sites = new TUsedSites(this, semaines, SiteIndefini(), true);
  // The loop moves the current course, so the starting one is noted here and made current again
  // before either return.
  const Cardinal avant = ServicesSites.CoursCourant();
  for (Cardinal c : cours) {
    if (!ServicesSites.AllerCours(c)) continue;
    // A course with its own site adds nothing: the set gathers only sites that come from rooms.
    if (SiteDuCoursCourant() == 0) RemplirDesSalles(*sites, false, salleExclue);
  }
  ServicesSites.AllerCours(avant);
  // An empty set is freed and answered as null, so callers must test the pointer before using it.
  if (sites->NombreSites() == 0) {
    delete sites;
    return nullptr;
  }
  return sites;
}

void TSites::RemplirTrajets(TUsedTrajetsSites& trajets, const TUsedSites& sites) const {
  if (!::TableTrajets()) return;
  TGardePosition garde(UniteTrajets);
  for (const auto& [u, entree] : sites.ListeUsedSites()) {
    // Direction 1 walks index 3 by departure site, direction 0 index 4 by arrival site. With A and
    // B both used, the record A to B is registered twice, as a departure from A and as an arrival
    // at B, each time with a new object.
    for (Integer direction = 1; direction >= 0; --direction) {
      const Integer index = direction == 1 ? 3 : 4;
      // The lambdas capture this copy, because capturing the structured binding `u` itself is not
      // allowed before C++20.
      const Cardinal site = u;
      // The first function puts the site in the search key, the second ends the walk once a record
      // has another site, and the third answers false to go on to the next record.
      UniteTrajets.PourChaqueDepuis(
          index,
          [&] { (direction == 1 ? ::TableTrajets()->SiteDepart : ::TableTrajets()->SiteArrivee) = site; },
          [&] { return (direction == 1 ? ::TableTrajets()->SiteDepart : ::TableTrajets()->SiteArrivee) == site; },
          [&] {
            const TFicheTrajet& t = *::TableTrajets();
            // Zero or more is a duration, as in `TSites::EstDuree`. The cast gives both branches
            // the common base type, without which the conditional would not compile.
            TUsedTrajetSite* r = t.Valeur >= 0
                                     ? static_cast<TUsedTrajetSite*>(new TUsedTrajetSiteDuree(t.SiteDepart, t.SiteArrivee, t.Valeur))
                                     : new TUsedTrajetSiteInterdit(t.SiteDepart, t.SiteArrivee, t.Valeur);
            trajets.Enregistrer(r, direction);
            return false;
          });
    }
  }
}

void AjouterSitesDuDomaine(TypeTableIndices& liste, const TypeDomaineHebdomadaire& semaines, bool sansDefaut) {
  const TSites* s = SitesInstance();
  Cardinal site = 0;
  TUsedSites* sites = nullptr;
  // The answer is ignored on purpose of the list: sites that share weeks are added too.
  s->SitesDuCours(site, sites, semaines);
  if (!sansDefaut) {
    if (site != 0) TableIndInsererTrie(site, liste);
    else if (sites) sites->AjouterSitesA(liste);
  } else if (site != 0) {
    Cardinal ressource = 0;
    // Mode 1 looks only at the current resource, so the weeks have no effect on this call.
    s->SiteDe(1, ressource, semaines, nullptr);
    if (site != ressource) TableIndInsererTrie(site, liste);
  }
  delete sites;
}

TColor CouleurSiteDuDomaine(const TypeDomaineHebdomadaire& semaines, bool siteRessource) {
  const TSites* s = SitesInstance();
  Cardinal site = 0;
  TUsedSites* sites = nullptr;
  const bool disjoints = s->SitesDuCours(site, sites, semaines);
  // Sites that share weeks have no single colour to show. A course with its own site never stops
  // here, since `SitesDuCours` then answers true.
  if (!disjoints) {
    delete sites;
    return CouleurSiteParDefaut;
  }
  if (site == 0) {
    // `siteRessource` replaces the rooms' sites with the current resource's site. If neither way
    // finds one, `site` stays 0 and the default colour is used.
    if (siteRessource) s->SiteDe(1, site, semaines, nullptr);
    else if (sites) sites->PremierSiteUtilise(site);
  }
  delete sites;
  return site != 0 ? CouleurDeSite(site) : CouleurSiteParDefaut;
}
