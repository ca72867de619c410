// The services (teaching loads) of the establishment as four lists: by
// subject (0), by teacher (1), by diploma (2) and by room (3). The
// computation (ServicesCalcul.cpp) fills a table of rows for the list named
// by ListeServices: one detail row per course, entity (the teacher, class or
// room whose load it is) and group of weeks sharing the same partners, each
// with its duration spread week by week over four arrays (placed on working
// days, placed on public holidays, not placed, weighting supplement); above
// them the subtotal rows of the list's levels; for the teachers list the
// grand totals. The services display, its prints and exports read the rows
// only through the walk and the texts below (ServicesLignes.cpp). Logic
// only, no widget.
//
//   ListeServices = 1;
//   if (CalculerServices())
//     ParcourirLignesServices([](void*) {
//       std::string t;
//       TexteEntiteService(1, t);
//       ...
//       return false;
//     }, nullptr);
//
// Durations are signed seconds; weeks 1 to 52 from the base's first date;
// a weighting coefficient of 36000 is 1; a teacher's quota is kept in
// hundredths of an hour (36 seconds each).
//
// The services: the rows of the four services lists are a table of the unit
// (Services_p.h): each row's key fields in a record, its lists (partners,
// rooms, the four weekly arrays of 64-bit seconds, family columns) beside it
// under the same record number, both freed with the table; display order and
// the subtotal lookup are computed from the key fields. Weekly sums are 64-bit
// over weeks 1 to 52 only. The computation (ServicesCalcul.cpp) runs under
// ServicesCalculServices.PatienterAvecCompteurInterruptible (default: no
// window, never interrupted), refuses a second computation while one runs
// (CalculServicesEnCours), and a period without dates is the whole year. The
// settings screens fill that wait with the print wait window and its
// "Interrompre" button, and CalculInterrompu goes back to the tab's "LISTE"
// display.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// --- weekly values ---------------------------------------------------------------------------

// One signed 64-bit value per week 1 to 52, all 0 at first.
class TypeArrayOfInt64AvecCumul {
 public:
  // The sum of the weeks of the set among weeks 1 to 52 (bits 53 to 55 of
  // a set hold no stored week and are not read).
  Int64 SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const;
  // Adds the other array's value of each week 1 to 52 of the set.
  void Cumuler(const TypeArrayOfInt64AvecCumul& autre, const TypeDomaineHebdomadaire& semaines);
  // The value on the weeks 1 to 52 of the set, 0 on the others.
  void AffecterSurDomaine(Int64 valeur, const TypeDomaineHebdomadaire& semaines);
  Int64 Valeur(Integer semaine) const;  // 0 outside 1 to 52
  void Fixer(Integer semaine, Int64 valeur);  // nothing outside 1 to 52

 private:
  std::array<Int64, 52> valeurs_{};
};

// A family column of a row: "family/sub-family" (30 characters at most) and
// its duration in seconds.
struct TypeColonneRubrique {
  std::string Nom;
  Integer Duree = 0;
};

// The key fields of a row. Positions: `Matiere` in the subjects index
// chosen by MatiereParCode, `Rubrique` in index 1 of the sub-families,
// `Entite` in index 4 (names) of the resource relations; 0 means none.
struct TypeLigneService {
  Byte Affichee = 0;         // shown (1) or only counted (0)
  Cardinal Cours = 0;        // course record number of a detail row; 0 for a subtotal
  Cardinal Matiere = 0;
  Cardinal Rubrique = 0;
  Cardinal LigneParente = 0; // the subtotal row above (record number); 0 for a family row
  Cardinal Niveau = 0;       // 0 family subtotal, 1 and 2 subtotals, 3 detail
  Cardinal Entite = 0;
  Cardinal Ponderation = 0;  // weighting record number
  Int64 Quota = 0;           // seconds: a teacher's yearly quota, a family row's sum
  Integer NombreColonnesRubriques = 0;
  TypeDomaineHebdomadaire Domaine{};  // the row's weeks
};

// What a row holds beside its key fields: the sorted relation positions of
// the partners and (rooms list) of the resources of its fourth column, the
// four weekly arrays and the family columns.
struct TListesLigneService {
  std::vector<Cardinal> Partenaires;
  std::vector<Cardinal> Salles;
  TypeArrayOfInt64AvecCumul Ponderes;   // weighted less raw duration
  TypeArrayOfInt64AvecCumul SurOuvres;  // placed on working days
  TypeArrayOfInt64AvecCumul SurFeries;  // placed on public holidays
  TypeArrayOfInt64AvecCumul NonPlaces;  // not placed
  std::vector<TypeColonneRubrique> ColonnesRubriques;
};

// The grand totals of the teachers list.
struct TTotauxServices {
  Int64 Quota = 0;
  Int64 Reserve = 0;  // left at 0
  Int64 SurOuvres = 0;
  Int64 Ponderes = 0;
  Int64 SurFeries = 0;
  Int64 NonPlaces = 0;
  std::vector<TypeColonneRubrique> Colonnes;
};

// --- state of the services lists --------------------------------------------------------------

// The list computed and shown: 0 subjects, 1 teachers, 2 diplomas, 3 rooms.
extern Byte ListeServices;
// Per list, the detail depth: a row of level n is shown when it is n or more.
extern std::array<Integer, 4> ProfondeurServices;
// Per list, the kind of each of its four entity columns (1 family,
// 2 subject, 3 teacher, 4 diploma, 5 room; 0 none), in the order of the
// list's columns. Defaults: subjects (2, 3, 4), teachers (3, 2, 4),
// diplomas (4, 2, 3), rooms (5, 2, 3, 4).
extern std::array<std::array<Byte, 4>, 4> OrdreEntitesServices;
// The teachers list's family columns: 0 none, 1 by subject family, 2 by
// diploma family.
extern Byte RubriquesServicesEnseignants;
// The weighting column names the row's weighting instead of its supplement.
extern bool NomPonderationService;
// 2 when subjects are ordered by code (index 2), else 1; set by each
// computation.
extern Byte MatiereParCode;

// --- operations ----------------------------------------------------------------------------------

// Computes the rows of ListeServices (see ServicesCalcul.cpp). False when
// the user interrupted it (the rows built so far stay) or when a
// computation is already running (nothing done).
bool CalculerServices();
// True while a computation runs: it lets the application handle its
// messages, and the screens refuse every other command meanwhile.
bool CalculServicesEnCours();

// The shown rows (Affichee 1).
Cardinal NombreLignesServices();
// Calls the routine on every row in display order, the row current, until
// it answers true (answered); the current row is restored at the end. The
// routine may change or delete the row it is given.
bool ParcourirLignesServices(const std::function<bool(void* donnees)>& routine, void* donnees);
// The current row (nullptr when none) and its lists.
const TypeLigneService* LigneServiceCourante();
const TListesLigneService* ListesLigneServiceCourante();
// The record number of the current row, 0 when none.
Cardinal NumeroLigneServiceCourante();
// The number of rows of the table (shown or not).
Cardinal NombreTotalLignesServices();
// Makes a row current by record number; false when it does not exist.
bool AllerLigneService(Cardinal numero);
// The totals of the last computation of the teachers list.
const TTotauxServices& TotauxServices();
// Frees the rows and totals (the unit's end, a closed base).
void LibererServices();

// The family kind of the current list (0 subjects, 1 teachers, 2 diplomas,
// 4 rooms) and the resource kind of its entities (teachers 0, diplomas 2,
// rooms 5; subjects: teachers when its second entity column is the
// teacher, else diplomas).
Byte GenreFamilleServices();
Byte GenreEntiteServices();

// --- texts of the current row ----------------------------------------------------------------------

// How a duration is written (TCustomTime::DureeEnTexte): the prefix put in
// front of an hour group below 10, hundredths of an hour rather than
// minutes, the hours in blank-separated groups of three, the separator
// (the hour separator when empty), the "mn00s" tail.
struct TFormatDureeService {
  std::string Prefixe;
  bool Centiemes = false;
  bool Milliers = false;
  std::string Separateur;
  bool Mn = false;
};

void TexteEntiteService(Integer colonne, std::string& texte);
void TexteRubriqueService(std::string& texte);
void TexteMatiereService(std::string& texte);
void TextePartieService(std::string& texte);
void TexteDureePlaceeService(const TFormatDureeService& format, std::string& texte);
void TexteDureeSurOuvresService(const TFormatDureeService& format, std::string& texte);
void TexteDureeSurFeriesService(const TFormatDureeService& format, std::string& texte);
void TexteDureeNonPlaceeService(const TFormatDureeService& format, std::string& texte);
void TexteDureeTotaleService(const TFormatDureeService& format, std::string& texte);
void TexteDureePondereeService(const TFormatDureeService& format, std::string& texte);
void TexteQuotaService(const TFormatDureeService& format, std::string& texte);
void TexteEcartQuotaService(const TFormatDureeService& format, std::string& texte);
void TexteEcartQuotaPeriodeService(const TFormatDureeService& format, std::string& texte);
void TexteDureeParIndexService(const std::string& nom, const TFormatDureeService& format, std::string& texte);
void TexteTotalRubriqueService(const std::string& nom, const TFormatDureeService& format, std::string& texte);
// The text of the entity column when its entity or set is empty.
void TexteSansEntiteService(Integer colonne, std::string& texte);

// The difference to the quota over the working weeks (seconds, rounded as
// the period difference column shows it): the placed, not placed and
// weighting totals less Quota x W / 52, W / 52 taken in single precision.
Int64 EcartQuotaPeriode(Int64 total, Int64 quota, Integer semainesTravail);

// --- extraction requests ----------------------------------------------------------------------------

// A request of the services extraction dialog: operation 0 extract, 1
// extract within the services already extracted, 2 add, 3 remove; the
// flag takes only extracted courses in the all-courses case; the sets are
// record numbers (subjects, teachers, diplomas whose parts come too, rooms).
struct TypeDemandeService {
  Byte Operation = 0;
  Byte Drapeau = 0;
  std::vector<Cardinal> Matieres;
  std::vector<Cardinal> Enseignants;
  std::vector<Cardinal> Diplomes;
  std::vector<Cardinal> SallesDemande;
};
// The selection table of the services: the requests, in the order the
// dialog made them, kept between computations (empty: every course
// counts), and at most one marker row (operation 1, flag 1, four empty
// sets) standing for the option of computing from the extracted courses
// only. The computation runs the requests in their order and the marker
// after them all, so that it keeps only the extracted courses of whatever
// the requests gave.
extern std::vector<TypeDemandeService> TableDemandesServices;
bool EstMarqueCoursExtraits(const TypeDemandeService& demande);
// Deletes every request and keeps the marker.
void SupprimerSelectionsServices();

// What the computation asks of the screens. Defaults: no window (never
// interrupted), nothing marked.
struct TServicesCalculServices {
  // Runs the treatment under the counting wait window the user may
  // interrupt; the treatment calls `arreter` before each item, which lets
  // the application handle its messages and answers true once the user
  // asked to stop. Answers false when interrupted.
  using TTraitement = std::function<void(const std::function<bool()>& arreter)>;
  THook<bool(const std::string& titre, const TTraitement& traitement)> PatienterAvecCompteurInterruptible{
      [](const std::string&, const TTraitement& traitement) {
        traitement([] { return false; });
        return true;
      }};
  // The services display was interrupted: it goes back to the tab's list.
  THook<void()> CalculInterrompu;
};
extern TServicesCalculServices ServicesCalculServices;
