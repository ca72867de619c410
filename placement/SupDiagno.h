// Diagnostics of an evaluation: why the course valued last may not start
// at a place, week by week, by cause (0 to 23), and which resource and
// course-resource link each refusal is charged to. The timetable grid
// rates and colours places from them, the course card lists the causes of
// a chosen place, the week operations ask which weeks are free somewhere.
#pragma once

#include <memory>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Types.h"

// The causes of a refusal or a penalty.
enum TCauseDiagnostic : Byte {
  CD_Partition = 0,            // never recorded
  CD_Occupation = 1,
  CD_CoursVerrouille = 2,
  CD_CoursVerrouilleSouple = 3,
  CD_CoursProtege = 4,
  CD_CapaciteSalle = 5,
  CD_Intercours = 6,
  CD_IndispoCours = 7,
  CD_IndispoRessource = 8,
  CD_VoeuCours = 9,
  CD_VoeuRessource = 10,
  CD_IncompatibiliteMatiere = 11,
  CD_MaxMatiereJour = 12,
  CD_MaxMatiereSemaine = 13,
  CD_PauseDejeuner = 14,
  CD_JourFerie = 15,
  CD_MaxRessourceJour = 16,
  CD_MaxRessourceSemaine = 17,
  CD_FinDeJournee = 18,
  CD_ChangementSiteHorsPause = 19,
  CD_TrajetSites = 20,
  CD_MaxChangementsSite = 21,
  CD_DelaiSites = 22,
  CD_SitesIncompatibles = 23,
};
constexpr Integer NombreCausesDiagnostic = 24;

// One entry per place: the three leading sets (rule refusals; closed days;
// every other refusal), then one week set per cause. 189 bytes.
struct TEntreeDiagnostic {
  TypeDomaineHebdomadaire Premieres, Deuxiemes, Troisiemes;
  TypeDomaineHebdomadaire Causes[NombreCausesDiagnostic];
};
static_assert(sizeof(TEntreeDiagnostic) == 189, "three leading sets and 24 cause sets of 7 bytes");

class TDiagnostic {
 public:
  explicit TDiagnostic(Integer places);
  Integer Places() const { return Integer(entrees_.size()); }
  void Vider();
  void Ajouter(Integer place, const TypeDomaineHebdomadaire& semaines, Byte cause);
  const TEntreeDiagnostic& Entree(Integer place) const { return entrees_[std::size_t(place)]; }
  TypeDomaineHebdomadaire PremieresSemaines(Integer place) const { return Entree(place).Premieres; }
  TypeDomaineHebdomadaire DeuxiemesSemaines(Integer place) const { return Entree(place).Deuxiemes; }
  TypeDomaineHebdomadaire TroisiemesSemaines(Integer place) const { return Entree(place).Troisiemes; }
  // The union over the causes of the mask of their weeks at the place within W.
  TypeDomaineHebdomadaire SemainesDesCauses(Integer place, Cardinal masque,
                                            const TypeDomaineHebdomadaire& semaines) const;
  // Bit c set for each cause whose weeks at the place meet W.
  Cardinal MasqueDesCauses(Integer place, const TypeDomaineHebdomadaire& semaines) const;

 private:
  std::vector<TEntreeDiagnostic> entrees_;
};

class TDiagnostics {
 public:
  explicit TDiagnostics(Integer places);
  ~TDiagnostics();
  TDiagnostics(const TDiagnostics&) = delete;
  TDiagnostics& operator=(const TDiagnostics&) = delete;

  Integer Places() const { return places_; }
  bool SansLien() const { return sansLien_; }
  // The evaluated course's weeks and potential weeks (mode filters).
  TypeDomaineHebdomadaire SemainesCours, SemainesPotentielles;

  // Stores the flag, clears the four lists and drops every resource list.
  void Vider(bool sansLien);
  // The list of (resource, link): resource 0 is the resource table's
  // current record, link 0 the link table's; the link counts as 0 without
  // links. Made when missing and `creer`; nullptr otherwise.
  TDiagnostic* DiagnosticRessource(Cardinal ressource, Cardinal lien, bool creer);
  // Records a refusal (nothing for an empty week set).
  void Ajouter(Integer place, const TypeDomaineHebdomadaire& semaines, Byte cause, bool parRessource,
               Cardinal ressource, Cardinal lien);

  // Mode filter: 1 keeps the weeks outside the course's weeks, 2 those in
  // them, 3 those in its potential weeks, any other all.
  TypeDomaineHebdomadaire Filtrer(const TypeDomaineHebdomadaire& v, Integer mode) const;
  TypeDomaineHebdomadaire PremieresSemainesDePlace(Integer place, Integer mode) const;
  TypeDomaineHebdomadaire DeuxiemesSemainesDePlace(Integer place, Integer mode) const;
  TypeDomaineHebdomadaire TroisiemesSemainesDePlace(Integer place, Integer mode) const;
  TypeDomaineHebdomadaire PremieresSemainesCoursDePlace(Integer place, Integer mode) const;
  TypeDomaineHebdomadaire PremieresSemainesDeRessource(Integer place, Cardinal ressource, Cardinal lien,
                                                       Integer mode);
  TypeDomaineHebdomadaire TroisiemesSemainesDeRessource(Integer place, Cardinal ressource, Cardinal lien,
                                                        Integer mode);
  // The weeks of W that some place leaves out of the second and third sets
  // of both the course-cause and the non-room lists.
  TypeDomaineHebdomadaire SemainesLibresQuelquePart(const TypeDomaineHebdomadaire& semaines, Integer mode) const;
  TypeDomaineHebdomadaire SemainesCausesCours(Integer place, Cardinal masque,
                                              const TypeDomaineHebdomadaire& semaines) const;
  TypeDomaineHebdomadaire SemainesCausesToutes(Integer place, Cardinal masque,
                                               const TypeDomaineHebdomadaire& semaines) const;
  TypeDomaineHebdomadaire SemainesCausesRessource(Integer place, Cardinal masque, Cardinal ressource, Cardinal lien,
                                                  const TypeDomaineHebdomadaire& semaines);
  Cardinal CausesCoursDePlace(Integer place, const TypeDomaineHebdomadaire& semaines) const;
  Cardinal CausesToutesDePlace(Integer place, const TypeDomaineHebdomadaire& semaines) const;
  Cardinal CausesRessourcesDePlace(Integer place, const TypeDomaineHebdomadaire& semaines) const;
  // Over every list of the resource, whatever its link (the evaluated
  // course may hold the resource by several links): the weeks of the
  // mask's causes at the place within W, and the causes that meet W.
  TypeDomaineHebdomadaire SemainesCausesRessourceTousLiens(Integer place, Cardinal masque, Cardinal ressource,
                                                           const TypeDomaineHebdomadaire& semaines) const;
  Cardinal CausesRessourceDePlace(Integer place, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) const;

  const TDiagnostic& Cours() const { return cours_; }
  const TDiagnostic& Ressources() const { return ressources_; }
  const TDiagnostic& HorsSalles() const { return horsSalles_; }
  const TDiagnostic& Toutes() const { return toutes_; }
  Integer NombreListesRessources() const { return Integer(listes_.size()); }

 private:
  struct TListeRessource {
    Cardinal Ressource, Lien;
    std::unique_ptr<TDiagnostic> Liste;
  };
  Integer places_;
  bool sansLien_ = false;
  TDiagnostic cours_, ressources_, horsSalles_, toutes_;
  std::vector<TListeRessource> listes_;  // sorted on (resource, link)
};
