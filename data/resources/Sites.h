// `TSites`: the single object through which the program reaches the sites,
// the travel records and the site parameters (sites mode, three change
// pauses, the maximum number of site changes in a day). `SitesInstance()`
// makes it on first use; it creates no table by itself.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "containers/TableIndices.h"
#include "data/resources/SupSite.h"
#include "framework/Semaines.h"
#include "platform/Object.h"
#include "platform/Streams.h"

class TUsedSites;
class TUsedTrajetsSites;

// The site parameters, 36 bytes in the base preferences block.
struct TParametresSites {
  Byte Mode = 0;  // 0 no sites, 1 sites, 2 sites with change pauses
  std::array<Byte, 3> PauseActive{};   // pauses 1 to 3
  std::array<Integer, 3> PositionPause{};  // place in the day
  Integer MaxChangementsProfesseurs = 0;
  Integer MaxChangementsEleves = 0;
};
constexpr Integer TailleParametresSites = 36;

class TSites : public TObject {
  Q_CLASS(TSites, TObject)
 public:
  TSites() = default;
  ~TSites() override;

  // Both tables: sites first when creating and declaring, travel first when
  // freeing; travel first when restoring positions.
  void CreerTables();
  void LibererTables();
  void DeclarerTables();
  void SauverPointeurs();
  void RestaurerPointeurs();
  void CreerSitesParDefaut();

  // The 36-byte block: defaults, read and written field by field.
  void InitialiserParametres();
  void LireParametres(const Byte* bloc);
  void EcrireParametres(Byte* bloc) const;
  void LireParametres(TStream& flux);
  void EcrireParametres(TStream& flux) const;
  const TParametresSites& Parametres() const { return parametres_; }

  TFicheSite* TableSites() const { return ::TableSites(); }
  TFicheTrajet* TableTrajets() const { return ::TableTrajets(); }

  // Setters answer false and change nothing when the value is the same, or
  // when the base parameters could not be written to the base file (the
  // former value is then kept).
  Byte ModeSites() const { return parametres_.Mode; }
  bool SetModeSites(Byte mode);
  bool AvecSites() const { return parametres_.Mode != 0; }
  bool SitesUtilises() const { return AvecSites(); }
  bool AvecPauses() const { return parametres_.Mode == 2; }
  bool PauseActive(Integer pause) const;
  bool SetPauseActive(Integer pause, bool active);
  Integer PositionPause(Integer pause) const;
  bool SetPositionPause(Integer pause, Integer position);
  Integer MaxChangements(Integer genre) const;
  bool SetMaxChangements(Integer genre, Integer maximum);
  Integer NombrePlacesParJour() const { return ::NombrePlacesParJour(); }

  // Sites in name order.
  Integer NombreSites() const { return NombreDeSites(); }
  Cardinal SiteALaPosition(Integer position) const;  // 1-based
  Cardinal SiteDeRang(Integer rang) const;           // 0-based
  std::string NomSiteDeRang(Integer rang) const;
  // The number of sites + 1 for a site that does not exist.
  Integer RangDuSite(Cardinal site) const;
  std::string NomSite(Cardinal site) const { return NomDeSite(site); }
  TColor CouleurSite(Cardinal site) const { return CouleurDeSite(site); }
  Cardinal IdentifiantSite(Cardinal site) const { return IdentifiantDeSite(site); }
  // The site of an identifier; an unknown one gives SiteParDefaut(mode).
  bool SiteDIdentifiant(Cardinal identifiant, Cardinal& site, Integer mode) const;
  static Cardinal SiteIndefini() { return 0; }
  // Mode 1: no site; another mode: the default site (0 when absent).
  Cardinal SiteParDefaut(Integer mode) const;
  bool EstSiteDefaut(Cardinal site) const;
  bool CreerSite(const std::string& nom, TColor couleur);
  bool RenommerSite(Cardinal site, const std::string& nom);
  bool ModifierCouleurSite(Cardinal site, TColor couleur);
  bool SupprimerSite(Cardinal site);
  // A course carries the site or a room has it as its own site.
  bool SiteUtilise(Cardinal site) const;

  // Travel records.
  Integer ValeurTrajet(Cardinal trajet) const { return ValeurDeTrajet(trajet); }
  bool ModifierValeurTrajet(Cardinal trajet, Integer valeur) { return ModifierValeurTrajetNumero(trajet, valeur); }
  bool ValeurTrajetDifferente(Cardinal trajet, Integer valeur) const { return ValeurDeTrajet(trajet) != valeur; }
  std::string NomSiteDepart(Cardinal trajet) const { return NomDeSite(SiteDepartTrajet(trajet)); }
  std::string NomSiteArrivee(Cardinal trajet) const { return NomDeSite(SiteArriveeTrajet(trajet)); }
  std::string TexteValeurTrajet(Cardinal trajet) const { return TexteTrajet(ValeurDeTrajet(trajet)); }
  // Every ordered pair of distinct sites, by (from name, to name), with its
  // travel record (0 when the pair has none); empty when there is no travel
  // record. Answers the length.
  Integer ListeTrajets(std::vector<Integer>& trajets) const;

  // Travel values (class operations).
  static std::string TexteTrajet(Integer valeur);
  static bool EstDuree(Integer valeur) { return valeur >= 0; }
  // The kind (0 none, 1 duration, 2 days, 3 period) and the choice index.
  static Integer AnalyserTrajet(Integer valeur, Integer& index);
  static Integer NombreDurees() { return 30; }
  static Integer DureeDeRang(Integer index);
  static std::string TexteDureeDeRang(Integer index) { return TexteTrajet(DureeDeRang(index)); }
  static Integer NombreDelaisJours() { return 14; }
  static Integer DelaiJours(Integer index);
  static std::string TexteDelaiJours(Integer index) { return TexteTrajet(DelaiJours(index)); }
  static Integer NombreDelaisPeriodes() { return 3; }
  static Integer DelaiPeriode(Integer index);
  static std::string TexteDelaiPeriode(Integer index) { return TexteTrajet(DelaiPeriode(index)); }

  // Sites of the current course or resource (SitesUtilises.cpp).
  bool SiteDe(Integer mode, Cardinal& site, const TypeDomaineHebdomadaire& semaines, bool* unSite) const;
  bool SitesDuCours(Cardinal& site, TUsedSites*& sites, const TypeDomaineHebdomadaire& semaines) const;
  bool SitesDesSallesDuCours(Cardinal& site, TypeTableIndices* liste, const TypeDomaineHebdomadaire& semaines) const;
  bool SitesDuCoursAvecUtilisateurs(TUsedSites*& sites, const TypeDomaineHebdomadaire& semaines, bool choixSemaines,
                                    bool avecUtilisateurs) const;
  TUsedSites* SitesDesCours(const TypeDomaineHebdomadaire& semaines, const std::vector<Cardinal>& cours,
                            Cardinal salleExclue) const;
  void RemplirTrajets(TUsedTrajetsSites& trajets, const TUsedSites& sites) const;

  // Draws a cell with the site's mark through the widget layer
  // (ServicesAffichage.DessinerCelluleSite); nothing without it.
  void DessinerCelluleSite(void* canevas, Integer gauche, Integer haut, Integer droite, Integer bas,
                           const std::string& texte, bool avecMarque, Cardinal site, bool marqueDAbord) const;

 private:
  bool Changer(Cardinal code, const std::function<void()>& appliquer, const std::function<void()>& annuler);
  TParametresSites parametres_;
};

TSites* SitesInstance();
// Frees the instance (program end); the next SitesInstance() makes a new one.
void LibererSitesInstance();

// The site of the current resource (mode 1 of TSites::SiteDe): a room that
// is not shared and belongs to a room group answers the group's site, else
// its own; other kinds no site.
Cardinal SiteRessourceCourante();
// A room's own site (0 when none or not a room); the current record is kept.
Cardinal SitePropreDeSalle(Cardinal salle);
// Adds the sites of the current course into a sorted list: without
// `sansDefaut` its own site, or else every room site; with it only its own
// site, and only when it differs from the current resource's site.
void AjouterSitesDuDomaine(TypeTableIndices& liste, const TypeDomaineHebdomadaire& semaines, bool sansDefaut);
// The colour of the current course's site over the weeks (CouleurSiteParDefaut
// when its rooms' sites share weeks).
TColor CouleurSiteDuDomaine(const TypeDomaineHebdomadaire& semaines, bool siteRessource);
