// Work objects of one computation: the sites that one course or resource
// uses over a set of weeks (`TUsedSites`, optionally with the rooms and
// course-resource links behind each site), and the travel rules that touch
// those sites with the week margins their prohibitions call for
// (`TUsedTrajetsSites`). Made and freed by their maker; nothing is stored.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "containers/TableIndices.h"
#include "framework/Semaines.h"
#include "platform/Classes.h"
#include "platform/Object.h"

class TSites;

// One used site and its weeks.
class TUsedSite : public TObject {
  Q_CLASS(TUsedSite, TObject)
 public:
  TUsedSite() = default;
  TUsedSite(Cardinal site, const TypeDomaineHebdomadaire& semaines) : Site(site), Semaines(semaines) {}
  virtual void AjouterSemaines(const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien);
  virtual Integer NombreUtilisateurs() const { return 0; }
  virtual Cardinal Ressource() const { return 0; }
  virtual Cardinal Lien() const { return 0; }
  // Steps through the users (start with index -1); false, -1 and nil at the end.
  virtual bool UtilisateurSuivant(Integer& index, TUsedSite*& entree) const;

  Cardinal Site = 0;
  TypeDomaineHebdomadaire Semaines;
};

// One user of a site: a resource and its course-resource link.
class TUsedSiteAvecUtilisateur : public TUsedSite {
  Q_CLASS(TUsedSiteAvecUtilisateur, TUsedSite)
 public:
  TUsedSiteAvecUtilisateur() = default;
  TUsedSiteAvecUtilisateur(Cardinal site, const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien)
      : TUsedSite(site, semaines), ressource_(ressource), lien_(lien) {}
  Cardinal Ressource() const override { return ressource_; }
  Cardinal Lien() const override { return lien_; }

 private:
  Cardinal ressource_ = 0, lien_ = 0;
};

// A list of used sites (owning them).
class TListeUsedSite : public TObjectList {
  Q_CLASS(TListeUsedSite, TObjectList)
 public:
  TListeUsedSite() : TObjectList(true) {}
  // Moves the index to the next non-nil entry after it (start with -1);
  // false, -1 and nil when there is none.
  bool Suivant(Integer& index, TUsedSite*& entree) const;
};

// A used site that keeps its users, the first made with it.
class TUsedSiteAvecUtilisateurs : public TUsedSite {
  Q_CLASS(TUsedSiteAvecUtilisateurs, TUsedSite)
 public:
  TUsedSiteAvecUtilisateurs() = default;
  TUsedSiteAvecUtilisateurs(Cardinal site, const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien);
  void AjouterSemaines(const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien) override;
  Integer NombreUtilisateurs() const override { return utilisateurs_.Count(); }
  bool UtilisateurSuivant(Integer& index, TUsedSite*& entree) const override;

 private:
  TListeUsedSite utilisateurs_;
};

// The sites used over a week domain that limits every addition. The
// undefined-site value given at creation counts as the default site.
class TUsedSites : public TObject {
  Q_CLASS(TUsedSites, TObject)
 public:
  TUsedSites() = default;
  // With `proprietaire` the set frees the entries it holds; entries it makes
  // itself are always its own.
  TUsedSites(const TSites* sites, const TypeDomaineHebdomadaire& domaine, Cardinal indefini, bool proprietaire);
  ~TUsedSites() override;
  TUsedSites(const TUsedSites&) = delete;
  TUsedSites& operator=(const TUsedSites&) = delete;

  virtual void AjouterDepuisEntree(const TUsedSite& entree);
  // Weeks cut to the domain (nothing when none remain); the site normalised;
  // an existing entry gets the weeks, else a new entry is made.
  virtual void AjouterSite(Cardinal site, const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien);
  // As new: a new set of the same class holding this set and the other;
  // else the other is added into this one, which is answered.
  virtual TUsedSites* Fusionner(const TUsedSites* autre, bool commeNouveau);
  // A new empty set of the same class over the same sites and undefined value.
  virtual TUsedSites* CreerSemblable(const TypeDomaineHebdomadaire& domaine, bool proprietaire) const;

  Integer NombreSites() const { return Integer(entrees_.size()); }
  Cardinal SiteNormalise(Cardinal site) const { return site == indefini_ ? defaut_ : site; }
  TUsedSite* UsedSiteDe(Cardinal site) const;
  // Files an existing entry (not a copy) under its site.
  void AjouterUsedSite(TUsedSite* entree);
  void AjouterSalle(Cardinal salle, const TypeDomaineHebdomadaire& semaines);
  bool UtiliseSite(Cardinal site) const { return UsedSiteDe(SiteNormalise(site)) != nullptr; }
  // None or one entry: true with its site and weeks. Several: false, no
  // site, and `disjoints` false once two entries share a week.
  bool AnalyserSites(Cardinal& site, TypeDomaineHebdomadaire& semaines, bool& disjoints) const;
  bool AutreSiteSurSemaines(Cardinal site, const TypeDomaineHebdomadaire& semaines) const;
  bool AutreSiteQueSalle(Cardinal salle, const TypeDomaineHebdomadaire& semaines) const;
  // The entries that clash within the weeks, in a new set that does not
  // own them; answers whether it holds any.
  bool SitesEnConflit(const TypeDomaineHebdomadaire& semaines, TUsedSites*& conflits) const;
  void SemainesTotales(TypeDomaineHebdomadaire& semaines) const;
  void Restreindre(const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& restantes);
  // A new set (always of this base class): the other set, then this set's
  // entries over the weeks the other does not use.
  TUsedSites* Recouvrir(const TUsedSites* autre) const;
  void AjouterSitesA(TypeTableIndices& liste) const;
  bool MemesSites(const TUsedSites& autre) const;
  const std::map<Cardinal, TUsedSite*>& ListeUsedSites() const { return entrees_; }
  bool PourChaqueUsedSite(const std::function<bool(TUsedSite&)>& methode) const;
  // The entry whose first week is the smallest (the lowest site on a tie).
  bool PremierSiteUtilise(Cardinal& site) const;

  const TSites* Sites() const { return sites_; }
  const TypeDomaineHebdomadaire& Domaine() const { return domaine_; }
  Cardinal Indefini() const { return indefini_; }

 protected:
  void Ranger(TUsedSite* entree, bool possedee);
  void Retirer(Cardinal site);

  const TSites* sites_ = nullptr;
  Cardinal defaut_ = 0;
  Cardinal indefini_ = 0;
  TypeDomaineHebdomadaire domaine_;
  bool proprietaire_ = true;
  std::map<Cardinal, TUsedSite*> entrees_;  // ascending site record number
  std::map<TUsedSite*, bool> possedees_;    // entries this set frees
};

class TUsedSitesAvecUtilisateurs : public TUsedSites {
  Q_CLASS(TUsedSitesAvecUtilisateurs, TUsedSites)
 public:
  TUsedSitesAvecUtilisateurs() = default;
  TUsedSitesAvecUtilisateurs(const TSites* sites, const TypeDomaineHebdomadaire& domaine, Cardinal indefini,
                             bool proprietaire)
      : TUsedSites(sites, domaine, indefini, proprietaire) {}
  void AjouterDepuisEntree(const TUsedSite& entree) override;
  void AjouterSite(Cardinal site, const TypeDomaineHebdomadaire& semaines, Cardinal ressource, Cardinal lien) override;
  TUsedSites* CreerSemblable(const TypeDomaineHebdomadaire& domaine, bool proprietaire) const override;
};

// One travel rule: a duration or a prohibition.
class TUsedTrajetSite : public TObject {
  Q_CLASS(TUsedTrajetSite, TObject)
 public:
  TUsedTrajetSite() = default;
  TUsedTrajetSite(Cardinal depart, Cardinal arrivee, Integer valeur) : Depart(depart), Arrivee(arrivee), Valeur(valeur) {}
  virtual bool EstInterdit() const { return false; }
  virtual Integer DureeEnPlaces() const { return 0; }
  virtual bool DelaiInterdiction(Integer& jours, Integer& semaines) const;

  Cardinal Depart = 0, Arrivee = 0;
  Integer Valeur = 0;
};

class TUsedTrajetSiteDuree : public TUsedTrajetSite {
  Q_CLASS(TUsedTrajetSiteDuree, TUsedTrajetSite)
 public:
  using TUsedTrajetSite::TUsedTrajetSite;
  TUsedTrajetSiteDuree() = default;
  // value x places per hour / 60 (0 for a negative value).
  Integer DureeEnPlaces() const override;
};

class TUsedTrajetSiteInterdit : public TUsedTrajetSite {
  Q_CLASS(TUsedTrajetSiteInterdit, TUsedTrajetSite)
 public:
  using TUsedTrajetSite::TUsedTrajetSite;
  TUsedTrajetSiteInterdit() = default;
  bool EstInterdit() const override { return true; }
  bool DelaiInterdiction(Integer& jours, Integer& semaines) const override;
};

// The travel rules that touch the sites of a TUsedSites, by kind (0 travel
// time, 1 prohibition) and direction (1: the used site is the from-site, 0:
// the to-site), with one week margin per direction (0 before, 1 after).
class TUsedTrajetsSites : public TObject {
  Q_CLASS(TUsedTrajetsSites, TObject)
 public:
  TUsedTrajetsSites() = default;
  TUsedTrajetsSites(const TSites* sites, const TUsedSites& utilises);
  ~TUsedTrajetsSites() override;
  TUsedTrajetsSites(const TUsedTrajetsSites&) = delete;
  TUsedTrajetsSites& operator=(const TUsedTrajetsSites&) = delete;

  // Files a rule (taking it over): counts it, widens the direction's margin
  // for a prohibition, and keeps it under (kind, direction, other, used).
  void Enregistrer(TUsedTrajetSite* trajet, Integer direction);
  TUsedTrajetSite* Trouver(Integer genre, Integer direction, Cardinal autre, Cardinal utilise) const;
  Integer NombreTrajets(Integer genre) const;
  Integer Nombre(Integer genre, Integer direction) const { return compteurs_[genre & 1][direction & 1]; }
  Integer Marge(Integer direction) const { return marges_[direction & 1]; }
  // The weeks widened by the margins (when one is not 0 and the weeks are
  // neither empty nor 1 to 52); answers whether weeks were added.
  bool DomaineElargi(const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& elargi) const;

 private:
  using TParUtilise = std::map<Cardinal, TUsedTrajetSite*>;
  std::array<std::array<std::map<Cardinal, TParUtilise>, 2>, 2> trajets_;
  std::array<std::array<Integer, 2>, 2> compteurs_{};
  std::array<Integer, 2> marges_{};
};
