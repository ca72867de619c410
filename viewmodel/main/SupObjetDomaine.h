// The rules of the main window's period selector at each idle update,
// without widgets: whether the apprentice-centre legend applies, which rows
// are enabled and which is current, the course-period row's caption, and
// the exception timer that puts the user's active period back into the
// work-filter row five seconds after an edit of it.
//
//   const TLignesDomaineActives a = LignesDomaineActives(c, legende);
//   ObjetDomaine->SetItemIndexDomaines(PositionLigne(LigneDomaineCourante(a, legende, consultation), ...));
#pragma once

#include <string>

#include "data/courses/ResumeSemaines.h"
#include "platform/Types.h"

// The rows by role (the selector numbers them from the bottom: resource,
// course period, potential when present, work filter).
enum TRoleLigneDomaine : Integer {
  RLD_Aucune = 0,
  RLD_FiltreTravail = 1,
  RLD_Potentiel = 2,
  RLD_CoursPeriode = 3,
  RLD_Ressource = 4,
};

struct TContexteObjetDomaine {
  bool BaseOuverte = false, OptionCFA = false, Consultation = false;
  Byte TypeListe = 0;
  std::string CleAffichage;
  bool ListeRessourceCourante = false, ListeCoursCourante = false;
  bool AffichageGrille = false, AffichageCoursDeRessource = false, AffichagePlanning = false,
       AffichagePlanningHebdomadaire = false, AffichageServices = false, LigneServicesSelectionnee = false;
  // The course card's courses; its lists' selected rows, and those of its
  // first list.
  Integer CoursFiche = 0, LignesFicheSelectionnees = 0, LignesPremiereListeSelectionnees = 0;
  // In the legend: the weekly and cycle T1 overrun weeks are empty.
  bool T1SemaineVide = true, T1CycleVide = true;

  bool operator==(const TContexteObjetDomaine&) const = default;
};

// The apprentice-centre legend applies: the option on, a base open, the
// teachers list shown, no zoomed grid, courses-of-a-resource, planning or
// weekly planning display, and not the availability grid.
bool LegendeCFAApplicable(const TContexteObjetDomaine& c);

struct TLignesDomaineActives {
  bool CoursPeriode = false, Potentiel = false, Ressource = false;
  bool operator==(const TLignesDomaineActives&) const = default;
};
TLignesDomaineActives LignesDomaineActives(const TContexteObjetDomaine& c, bool legende);
// The current row after a change of the enabled rows: the resource row,
// else the course period, else the potential row (outside the legend),
// when enabled and not in consultation; else the work filter (always
// enabled).
TRoleLigneDomaine LigneDomaineCourante(const TLignesDomaineActives& a, bool legende, bool consultation);
// The selector's row number (1 at the bottom) of a role; 0 for none or a
// row the selector does not have.
Integer PositionLigneDomaine(TRoleLigneDomaine role, Integer nombreLignes);
TRoleLigneDomaine RoleLigneDomaine(Integer position, Integer nombreLignes);

// The course-period row's caption key, and whether it starts at the
// selector's domain offset (else 200 pixels).
struct TLibelleCoursPeriode {
  const char* Cle;
  bool DecalageDomaine;
};
TLibelleCoursPeriode LibelleLigneCoursPeriode(bool periodeEditable, bool valeurEditable);

// The exception timer after an update that saw the row under edit and the
// weeks edited in the work-filter row.
enum class TActionTimerException { Aucune, Armer, Arreter };
TActionTimerException ActionTimerException(TRoleLigneDomaine enEdition, bool semainesEditeesVides, bool timerActif);
constexpr Integer DelaiTimerException = 5000;

// The course card's week part as the selector shows it: the potential row
// while some course has mobile sessions; the course-period row's weeks
// editable while some course has fixed sessions, its session count while
// some has mobile ones, with the summary's bounds and the shared count
// (else the proposed one). From the card's course count, how many of them
// have mobile sessions, how many are family heads, and its summary.
struct TSemainesFicheDomaine {
  bool Potentiel = false, PeriodeEditable = true, ValeurEditable = false, AvecPere = false;
  Integer Minimum = 0, Maximum = 0, Valeur = 0;
  bool operator==(const TSemainesFicheDomaine&) const = default;
};
TSemainesFicheDomaine SemainesFicheDomaine(Integer cours, Integer mobiles, Integer peres, const ResumeSemainesFiche& r);
// The course-period row's value bounds: the card's minimum, and its
// maximum only when a family head is among the courses (else none, -1).
struct TBornesValeurPeriode {
  Integer Minimum, Maximum;
};
TBornesValeurPeriode BornesValeurPeriode(const TSemainesFicheDomaine& s, bool consultation);
