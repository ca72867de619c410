/*
 * Gathers which sites are used in which weeks, merges, cuts and compares such sets, and files the
 * travel rules that touch them. Weeks are added through the virtual AjouterSite, which cuts them
 * to the set's domain and normalises the site before an entry is found or made, so a domain has to
 * be widened before later weeks can enter. AjouterUsedSite instead files a ready entry uncut. One
 * map finds entries by site, and a second one records which of them the set must free. The travel
 * rules keep week margins per direction as they are filed, and DomaineElargi later applies them.
 */
#include "data/resources/SitesUtilises.h"

#include <algorithm>
#include <vector>

#include "data/resources/Sites.h"

namespace {

bool SeRencontrent(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a * b).EstVide(); }

}  // namespace

// --- entries ---------------------------------------------------------------------------------

void TUsedSite::AjouterSemaines(const TypeDomaineHebdomadaire& semaines, Cardinal, Cardinal) { Semaines += semaines; }

// A plain entry keeps no users, so a walk ends on its first call.
// TUsedSitesAvecUtilisateurs::AjouterDepuisEntree relies on this to tell the two sorts of entry
// apart.
bool TUsedSite::UtilisateurSuivant(Integer& index, TUsedSite*& entree) const {
  index = -1;
  entree = nullptr;
  return false;
}

bool TListeUsedSite::Suivant(Integer& index, TUsedSite*& entree) const {
  // An index below -1 also starts at 0, and null slots are stepped over, so a true answer comes
  // with a usable entry.
  for (Integer i = std::max(index + 1, 0); i < Count(); ++i) {
    if (Items(i)) {
      index = i;
      entree = static_cast<TUsedSite*>(Items(i));
      return true;
    }
  }
  index = -1;
  entree = nullptr;
  return false;
}

TUsedSiteAvecUtilisateurs::TUsedSiteAvecUtilisateurs(Cardinal site, const TypeDomaineHebdomadaire& semaines,
                                                     Cardinal ressource, Cardinal lien)
    : TUsedSite(site, semaines) {
  utilisateurs_.Add(new TUsedSiteAvecUtilisateur(site, semaines, ressource, lien));
}

void TUsedSiteAvecUtilisateurs::AjouterSemaines(const TypeDomaineHebdomadaire& semaines, Cardinal ressource,
                                                Cardinal lien) {
  // The entry's own weeks are the union over its users, while each user keeps just the weeks it
  // came with. Users are not compared, so the same resource and link added twice make two users.
  Semaines += semaines;
  utilisateurs_.Add(new TUsedSiteAvecUtilisateur(Site, semaines, ressource, lien));
}

bool TUsedSiteAvecUtilisateurs::UtilisateurSuivant(Integer& index, TUsedSite*& entree) const {
  return utilisateurs_.Suivant(index, entree);
}

// --- the set -----------------------------------------------------------------------------------

TUsedSites::TUsedSites(const TSites* sites, const TypeDomaineHebdomadaire& domaine, Cardinal indefini,
                       bool proprietaire)
    : sites_(sites), defaut_(sites ? sites->SiteParDefaut(2) : 0), indefini_(indefini), domaine_(domaine),
      proprietaire_(proprietaire) {}

TUsedSites::~TUsedSites() {
  // The ownership map drives the freeing, so entries filed without ownership are left to their
  // holder.
  for (auto& [entree, possedee] : possedees_) {
    if (possedee) delete entree;
  }
}

void TUsedSites::Ranger(TUsedSite* entree, bool possedee) {
  const auto ancienne = entrees_.find(entree->Site);
  // A different entry already filed under this site is dropped first, and freed if owned;
  // otherwise its ownership record would outlive its place in the map. Filing the same pointer
  // again just renews its flag.
  if (ancienne != entrees_.end() && ancienne->second != entree) Retirer(entree->Site);
  entrees_[entree->Site] = entree;
  possedees_[entree] = possedee;
}

void TUsedSites::Retirer(Cardinal site) {
  const auto i = entrees_.find(site);
  if (i == entrees_.end()) return;
  const auto p = possedees_.find(i->second);
  if (p != possedees_.end()) {
    if (p->second) delete p->first;
    possedees_.erase(p);
  }
  // Erased last, because the iterator still supplies the pointer used to look up the ownership
  // record.
  entrees_.erase(i);
}

TUsedSite* TUsedSites::UsedSiteDe(Cardinal site) const {
  const auto i = entrees_.find(site);
  return i == entrees_.end() ? nullptr : i->second;
}

void TUsedSites::AjouterUsedSite(TUsedSite* entree) {
  if (entree) Ranger(entree, proprietaire_);
}

void TUsedSites::AjouterDepuisEntree(const TUsedSite& entree) { AjouterSite(entree.Site, entree.Semaines, 0, 0); }

void TUsedSites::AjouterSite(Cardinal site, const TypeDomaineHebdomadaire& semaines, Cardinal ressource,
                             Cardinal lien) {
  // Weeks outside the domain are lost silently: with a domain of weeks 1 to 10, adding 8 to 12
  // keeps 8 to 10, and adding 11 to 12 makes no entry.
  const TypeDomaineHebdomadaire s = semaines * domaine_;
  if (s.EstVide()) return;
  const Cardinal n = SiteNormalise(site);
  if (TUsedSite* e = UsedSiteDe(n)) e->AjouterSemaines(s, ressource, lien);
  else Ranger(new TUsedSite(n, s), true);
}

TUsedSites* TUsedSites::CreerSemblable(const TypeDomaineHebdomadaire& domaine, bool proprietaire) const {
  return new TUsedSites(sites_, domaine, indefini_, proprietaire);
}

// In the new-set case the result is a separate object whose entries are rebuilt, not shared, so
// either set can be freed without touching the other. With a null or empty other set, the target
// comes back with its domain unchanged.
TUsedSites* TUsedSites::Fusionner(const TUsedSites* autre, bool commeNouveau) {
  TUsedSites* cible = this;
  if (commeNouveau) {
    cible = CreerSemblable(domaine_, true);
    for (const auto& [site, e] : entrees_) cible->AjouterDepuisEntree(*e);
  }
  if (!autre || autre->entrees_.empty()) return cible;
  // The domain grows before the entries are added, since AjouterSite cuts to it. With 1 to 10 here
  // and 8 to 20 there, weeks 11 to 20 would otherwise be dropped.
  cible->domaine_ += autre->domaine_;
  for (const auto& [site, e] : autre->entrees_) cible->AjouterDepuisEntree(*e);
  return cible;
}

void TUsedSites::AjouterSalle(Cardinal salle, const TypeDomaineHebdomadaire& semaines) {
  AjouterSite(SitePropreDeSalle(salle), semaines, 0, 0);
}

bool TUsedSites::AnalyserSites(Cardinal& site, TypeDomaineHebdomadaire& semaines, bool& disjoints) const {
  site = 0;
  semaines = TypeDomaineHebdomadaire();
  disjoints = true;
  if (entrees_.size() <= 1) {
    if (!entrees_.empty()) {
      site = entrees_.begin()->second->Site;
      semaines = entrees_.begin()->second->Semaines;
    }
    return true;
  }
  std::vector<const TUsedSite*> e;
  for (const auto& [s, entree] : entrees_) e.push_back(entree);
  for (std::size_t i = 1; i < e.size(); ++i) {
    if (SeRencontrent(e[i]->Semaines, e[i - 1]->Semaines)) disjoints = false;
  }
  if (!disjoints) return false;  // a clash between neighbours: no weeks answered
  for (std::size_t i = 0; i < e.size(); ++i) {
    // Starts two places on because neighbours were cleared above. With sites 3, 5 and 9 on weeks 1
    // to 4, 5 to 8 and 4, no neighbours meet, but sites 3 and 9 share week 4, which is put in
    // semaines.
    for (std::size_t j = i + 2; j < e.size(); ++j) {
      const TypeDomaineHebdomadaire communes = e[i]->Semaines * e[j]->Semaines;
      if (!communes.EstVide()) {
        disjoints = false;
        semaines = communes;
        break;
      }
    }
  }
  return false;
}

// The site is compared with the map keys as given, so the caller passes a normalised one, as
// AutreSiteQueSalle does.
bool TUsedSites::AutreSiteSurSemaines(Cardinal site, const TypeDomaineHebdomadaire& semaines) const {
  if (semaines.EstVide()) return false;
  for (const auto& [s, e] : entrees_) {
    if (s != site && SeRencontrent(e->Semaines, semaines)) return true;
  }
  return false;
}

bool TUsedSites::AutreSiteQueSalle(Cardinal salle, const TypeDomaineHebdomadaire& semaines) const {
  return AutreSiteSurSemaines(SiteNormalise(SitePropreDeSalle(salle)), semaines);
}

bool TUsedSites::SitesEnConflit(const TypeDomaineHebdomadaire& w, TUsedSites*& conflits) const {
  // The result set is created even when the answer is false, so the caller has an object to free
  // either way. Its domain starts empty and collects the shared weeks.
  conflits = CreerSemblable(TypeDomaineHebdomadaire(), false);
  for (const auto& [si, ei] : entrees_) {
    const TypeDomaineHebdomadaire dansW = ei->Semaines * w;
    if (dansW.EstVide()) continue;
    // Each entry plays both roles, so both sides of a clash get filed. With site 3 on weeks 1 to 5
    // and site 5 on 4 to 8, the first pass files site 5, the second files site 3, and the domain
    // becomes 4 to 5.
    for (const auto& [sj, ej] : entrees_) {
      if (sj == si) continue;
      const TypeDomaineHebdomadaire communes = ej->Semaines * dansW;
      if (communes.EstVide()) continue;
      conflits->AjouterUsedSite(ej);
      conflits->domaine_ += communes;
    }
  }
  return conflits->NombreSites() > 0;
}

void TUsedSites::SemainesTotales(TypeDomaineHebdomadaire& semaines) const {
  semaines = TypeDomaineHebdomadaire();
  for (const auto& [s, e] : entrees_) semaines += e->Semaines;
}

void TUsedSites::Restreindre(const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& restantes) {
  std::vector<Cardinal> hors;
  restantes = TypeDomaineHebdomadaire();
  for (auto& [s, e] : entrees_) {
    const TypeDomaineHebdomadaire communes = e->Semaines * semaines;
    if (communes.EstVide()) {
      hors.push_back(s);
    } else {
      e->Semaines = communes;
      restantes += communes;
    }
  }
  // Entries left without weeks are removed after the walk, since erasing the current one inside it
  // would invalidate the iterator.
  for (Cardinal s : hors) Retirer(s);
  domaine_ = restantes;
}

// The other set wins on every week it uses. With site 3 here on weeks 1 to 10 and site 5 there on
// 4 to 6, the result has site 5 on 4 to 6 and site 3 on 1 to 3 and 7 to 10. A null other set
// leaves this set's weeks whole.
TUsedSites* TUsedSites::Recouvrir(const TUsedSites* autre) const {
  TypeDomaineHebdomadaire semainesAutre;
  if (autre) autre->SemainesTotales(semainesAutre);
  auto* r = new TUsedSites(sites_, domaine_ + semainesAutre, indefini_, true);
  r->Fusionner(autre, false);
  for (const auto& [s, e] : entrees_) {
    const TypeDomaineHebdomadaire reste = e->Semaines - semainesAutre;
    if (!reste.EstVide()) r->AjouterSite(s, reste, 0, 0);
  }
  return r;
}

void TUsedSites::AjouterSitesA(TypeTableIndices& liste) const {
  for (const auto& [s, e] : entrees_) TableIndInsererTrie(s, liste);
}

// Equal sizes plus every key found in the other set mean equal site lists; the weeks are not
// compared.
bool TUsedSites::MemesSites(const TUsedSites& autre) const {
  if (entrees_.size() != autre.entrees_.size()) return false;
  for (const auto& [s, e] : entrees_) {
    if (!autre.UsedSiteDe(s)) return false;
  }
  return true;
}

// The walk stops at the first true, and the answer tells whether that happened.
bool TUsedSites::PourChaqueUsedSite(const std::function<bool(TUsedSite&)>& methode) const {
  for (const auto& [s, e] : entrees_) {
    if (methode(*e)) return true;
  }
  return false;
}

bool TUsedSites::PremierSiteUtilise(Cardinal& site) const {
  site = 0;
  Integer meilleure = 0;
  for (const auto& [s, e] : entrees_) {
    const Integer premiere = TMethodesDomaine::PremiereSemaine(e->Semaines);
    if (premiere == 0) continue;
    if (meilleure == 0 || premiere < meilleure) {  // ascending sites: a tie keeps the lower one
      meilleure = premiere;
      site = s;
    }
  }
  return meilleure != 0;
}

// An entry with users is replayed user by user, each with its own weeks, resource and link, so a
// merge keeps them. One without users is added once with zeros.
void TUsedSitesAvecUtilisateurs::AjouterDepuisEntree(const TUsedSite& entree) {
  Integer i = -1;
  TUsedSite* u = nullptr;
  bool avecUtilisateurs = false;
  while (entree.UtilisateurSuivant(i, u)) {
    avecUtilisateurs = true;
    AjouterSite(entree.Site, u->Semaines, u->Ressource(), u->Lien());
  }
  if (!avecUtilisateurs) AjouterSite(entree.Site, entree.Semaines, 0, 0);
}

void TUsedSitesAvecUtilisateurs::AjouterSite(Cardinal site, const TypeDomaineHebdomadaire& semaines,
                                             Cardinal ressource, Cardinal lien) {
  const TypeDomaineHebdomadaire s = semaines * domaine_;
  if (s.EstVide()) return;
  const Cardinal n = SiteNormalise(site);
  if (TUsedSite* e = UsedSiteDe(n)) e->AjouterSemaines(s, ressource, lien);
  else Ranger(new TUsedSiteAvecUtilisateurs(n, s, ressource, lien), true);
}

TUsedSites* TUsedSitesAvecUtilisateurs::CreerSemblable(const TypeDomaineHebdomadaire& domaine,
                                                       bool proprietaire) const {
  return new TUsedSitesAvecUtilisateurs(sites_, domaine, indefini_, proprietaire);
}

// --- travel rules -----------------------------------------------------------------------------------

bool TUsedTrajetSite::DelaiInterdiction(Integer& jours, Integer& semaines) const {
  jours = semaines = 0;
  return false;
}

Integer TUsedTrajetSiteDuree::DureeEnPlaces() const {
  // The product is taken in 64 bits to avoid overflow and the division rounds down: 50 minutes at
  // 4 places per hour give 200 / 60 = 3 places.
  return Valeur < 0 ? 0 : Integer(Int64(Valeur) * NombrePlacesParHeure() / 60);
}

bool TUsedTrajetSiteInterdit::DelaiInterdiction(Integer& jours, Integer& semaines) const {
  jours = semaines = 0;
  switch (Valeur) {
    case TrajetPasAvantSemaine: semaines = 1; return true;
    case TrajetPasAvantQuinzaine: semaines = 2; return true;
    case TrajetPasAvantMois: semaines = 4; return true;
    default: break;
  }
  if (Valeur >= 0) return false;
  // Negating in 64 bits keeps the lowest 32-bit value from overflowing; the result is then capped
  // at the largest positive one.
  jours = Integer(std::min<Int64>(-Int64(Valeur), 0x7FFFFFFF));  // -1 one day, -2 two, -N N days
  return true;
}

TUsedTrajetsSites::TUsedTrajetsSites(const TSites* sites, const TUsedSites& utilises) {
  if (sites) sites->RemplirTrajets(*this, utilises);
}

TUsedTrajetsSites::~TUsedTrajetsSites() {
  for (auto& parDirection : trajets_) {
    for (auto& parAutre : parDirection) {
      for (auto& [autre, parUtilise] : parAutre) {
        for (auto& [utilise, t] : parUtilise) delete t;
      }
    }
  }
}

void TUsedTrajetsSites::Enregistrer(TUsedTrajetSite* trajet, Integer direction) {
  if (!trajet) return;
  direction &= 1;
  const Integer genre = trajet->EstInterdit() ? 1 : 0;
  ++compteurs_[genre][direction];
  Integer jours = 0, semaines = 0;
  if (trajet->DelaiInterdiction(jours, semaines)) {
    Integer& marge = marges_[direction];
    // A ban of n weeks reaches n - 1 weeks beyond the current one, so 2 weeks give a margin of 1
    // and 1 week gives none.
    if (semaines > 0) marge = std::max(marge, semaines - 1);
    // Days beyond the first are rounded up to whole weeks: 8 days give (7 + 6) / 7 = 1, 9 days
    // give 2. The sum is done in 64 bits because jours may be at its cap.
    if (jours > 1) marge = std::max(marge, Integer((Int64(jours) - 1 + 6) / 7));
  }
  const Cardinal autre = direction == 1 ? trajet->Arrivee : trajet->Depart;
  const Cardinal utilise = direction == 1 ? trajet->Depart : trajet->Arrivee;
  TUsedTrajetSite*& place = trajets_[genre][direction][autre][utilise];
  delete place;  // a rule filed twice keeps the last one
  place = trajet;
}

TUsedTrajetSite* TUsedTrajetsSites::Trouver(Integer genre, Integer direction, Cardinal autre, Cardinal utilise) const {
  if (genre < 0 || genre > 1 || direction < 0 || direction > 1) return nullptr;
  const auto& parAutre = trajets_[genre][direction];
  const auto i = parAutre.find(autre);
  if (i == parAutre.end()) return nullptr;
  const auto j = i->second.find(utilise);
  return j == i->second.end() ? nullptr : j->second;
}

Integer TUsedTrajetsSites::NombreTrajets(Integer genre) const {
  if (genre < 0 || genre > 1) return 0;
  return compteurs_[genre][0] + compteurs_[genre][1];
}

bool TUsedTrajetsSites::DomaineElargi(const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& elargi) const {
  elargi = semaines;
  if (marges_[0] == 0 && marges_[1] == 0) return false;
  // A full year cannot grow and an empty domain has nothing to widen, so both come back as an
  // unchanged copy with false.
  if (semaines.EstVide() || semaines == TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine))
    return false;
  TMethodesDomaine::Elargir(Cardinal(marges_[0]), Cardinal(marges_[1]), elargi, semaines);
  return !(elargi == semaines);
}
