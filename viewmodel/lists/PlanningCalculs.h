// The planning screen's logic without widgets: the grid's sizes in its two
// modes (one column per resource of the list and one row per place of the
// chosen day; or one row per resource the user added and the days of the
// user's planning range across the columns), the day tabs and day column
// titles, the title band's text, the rows kept from one planning to the
// next, the parentage options taken at opening and given back at closing,
// and the planning options (first, last and number of days shown, days
// vertical, date in the grid's hints). The frame reads and writes through
// it; the tests check it without a display.
//
//   const auto c = calculs_planning::ColonnesGenerales(1, 3, 6, PlacesParJour());
//   grille->SetColonnes(c.Colonnes); grille->SetColonnesVisibles(c.ColonnesVisibles);
//
// The planning screen's logic without widgets: the grid's sizes in the list
// mode (one column per resource, one row per place of the chosen day) and the
// general mode (the rows the user added, the days of the user's planning range
// across), the day tabs ("dd mmm" in a single week) and day titles ("dddd dd
// mmmm"), the title band, the rows kept from one planning to the next, the
// parentage options taken at opening and written back at closing, and the
// planning options (days shown; days vertical and date in hints as the user's
// display properties "Planning.*"). The frame over it
// (display/lists/FicheAffichagePlanning.h, TFicheAffichagePlanning): one
// TGrilleZoom whose resource days are the rows (general mode) or the columns
// (list mode, under the skinned day tabs), the title band, the add and remove
// buttons; it reads the resources through ServicesPlanning (the list's
// resources in its order, a relation's resource and name), and writes the
// parentage options back when it closes, as the screen always did. Its
// teachers', classes' and rooms' buttons pick through
// ServicesPlanning.ChoisirRessources, which the course screens' installer fills
// with the planning's pick list (ChoisirRessourcesPlanning,
// screens/courses/EcrChoixRessourcesCours.h: the course pick lists' name
// painter, rooms with their capacity, over the whole main window and over no
// course card). The planning's display options frame
// (display/lists/FicheChoixAffichagePlanning.h) writes the day choices when it
// closes, only when one changed; its two switches at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// --- the resources of the planning ---

// One resource of the planning: its relation record, kind, record and shown name.
struct TRessourcePlanning {
  Cardinal Relation = 0;
  Byte Genre = 0;
  Cardinal Ressource = 0;
  std::string Nom;
};

// The relations' own readings, the services' defaults: the resource of a
// relation record (false when the record is gone), the resources of a kind
// that the lists show in their order. The relations' position is kept.
bool RessourceDeRelationPlanning(Cardinal relation, TRessourcePlanning& ressource);
std::vector<TRessourcePlanning> RessourcesListePlanning(Byte genre);
// The course card's own operations, the services' defaults: the courses
// loaded into the card with no week (nothing without a card); the card
// keeps only the courses of a resource lying on a day.
void ChargerCoursFichePlanning(const std::vector<Cardinal>& cours);
void RestreindreFichePlanning(Cardinal ressource, Integer jour);
// The current list's selected data rows (nothing without a list control;
// its rows read through ServicesListesGrille.LignesSelectionnees) and its
// refresh (through the hosts' table), the services' defaults (with the frame).
std::optional<std::vector<Integer>> LignesSelectionneesListePlanning();
// The course card's course when it holds exactly one, else 0; a course's
// state and place (false when the record is gone).
Cardinal CoursSeulFichePlanning();
bool EtatCoursPlanning(Cardinal cours, Byte& etat, Cardinal& place);
void RafraichirListePlanning();

struct TServicesPlanning {
  // The resources of a kind the lists show, in the lists' order (classes
  // with their parts). Default: read from the relations.
  THook<std::vector<TRessourcePlanning>(Byte genre)> RessourcesListe{RessourcesListePlanning};
  // The resource of a relation record; false when the record is gone.
  // Default: read from the relations.
  THook<bool(Cardinal relation, TRessourcePlanning& ressource)> RessourceDeRelation{RessourceDeRelationPlanning};
  // The resource selection dialog for a kind: the relation records of the
  // resources checked, none when it is cancelled. Default: none.
  THook<std::vector<Cardinal>(Byte genre)> ChoisirRessources;
  // The relation records of the course card's resources. Default: none.
  THook<std::vector<Cardinal>()> RessourcesFicheCours;
  // The courses loaded into the course card. Default: the course card's own.
  THook<void(const std::vector<Cardinal>& cours)> ChargerCoursFiche{ChargerCoursFichePlanning};
  // The course card keeps the courses of the resource on the day (rank
  // among the working days). Default: the course card's own.
  THook<void(Cardinal ressource, Integer jour)> RestreindreFiche{RestreindreFichePlanning};
  // The data rows selected in the current list (from 1, ascending); nothing
  // when the list has no list control. Default: read from the list control.
  THook<std::optional<std::vector<Integer>>()> LignesSelectionneesListe{LignesSelectionneesListePlanning};
  // The current list rebuilt after its selection changed. Default: the
  // display's refresh of its list.
  THook<void()> RafraichirListe{RafraichirListePlanning};
  // The course card's only course (0 unless it holds exactly one), and a
  // course's state and place. Defaults: the course card and the courses.
  THook<Cardinal()> CoursSeulFiche{CoursSeulFichePlanning};
  THook<bool(Cardinal cours, Byte& etat, Cardinal& place)> EtatCours{EtatCoursPlanning};
  // The main window's width step (1 to 8). Default: 4.
  THook<Integer()> PasEcran{[] { return 4; }};
  // The main window's width. Default: 1024.
  THook<Integer()> LargeurFenetrePrincipale{[] { return 1024; }};
};
extern TServicesPlanning ServicesPlanning;

namespace calculs_planning {

// --- grid sizes ---

// Minimum column width and row height of the grid.
struct TTaillesMinimales {
  Integer Largeur = 0;
  Integer Hauteur = 0;
  bool operator==(const TTaillesMinimales&) const = default;
};
// At creation: 11 on a main window narrower than 800 pixels, else 15.
TTaillesMinimales TaillesMinimalesCreation(Integer largeurFenetre);
// By width step (1 to 8) and places per hour (2, 4 or 6); nothing for other
// places per hour (the previous minimums stay).
std::optional<TTaillesMinimales> TaillesMinimalesGenerales(Integer pasEcran, Integer placesParHeure);
std::optional<TTaillesMinimales> TaillesMinimalesListe(Integer pasEcran, Integer placesParHeure);

// The general mode's columns: the days from the first to the last planning
// day (ranks among the working days, from 0), each of `placesParJour`
// columns; at most `nombreJoursMax` days visible at once.
struct TColonnesGenerales {
  Integer Jours = 0;
  Integer Colonnes = 0;
  Integer ColonnesVisibles = 0;
  bool operator==(const TColonnesGenerales&) const = default;
};
TColonnesGenerales ColonnesGenerales(Integer rangPremierJour, Integer rangDernierJour, Integer nombreJoursMax,
                                     Integer placesParJour);
// The general mode's visible rows: 12 up to 11 rows, else as many as fit
// 35 pixels each in the grid's height (at most the rows).
Integer LignesVisiblesGenerales(Integer lignes, Integer hauteurGrille);
// The list mode's visible columns: 6 up to 5 resources, else as many as fit
// 50 pixels each in the grid's width (at most the resources).
Integer ColonnesVisiblesListe(Integer ressources, Integer largeurGrille);
// The grid's font size by width step: 8 for steps 1 to 7, 0 for step 8.
Integer TaillePoliceGrille(Integer pasEcran);

// --- days ---

// The working days (bit d for day d, Monday 1) in order.
std::vector<Integer> JoursOuvres(Byte joursOuvres);
// The rank of a day among the working days (the number of working days
// before it); -1 for a day that is not a working day.
Integer RangJourOuvre(Byte joursOuvres, Integer jour);
// The captions of the day tabs: each working day's name, followed, when the
// weeks shown hold a single week, by a blank and that week's date of the
// day as "dd mmm".
std::vector<std::string> OngletsJours(Byte joursOuvres, const TypeDomaineHebdomadaire& semaines,
                                      TDateTime premiereDate);
// The general mode's column titles: the column at the middle of its day
// carries the day's name, or when the weeks shown hold a single week the
// date as "dddd dd mmmm"; the others are empty. Column c lies on the
// working day of rank rangPremierJour + c div placesParJour.
std::vector<std::string> TitresJoursPlanning(Integer colonnes, Integer placesParJour, Integer rangPremierJour,
                                             Byte joursOuvres, const TypeDomaineHebdomadaire& semaines,
                                             TDateTime premiereDate);

// --- title band ---

// " Plannings des ..." for a resource kind (0 teachers, 1 groups, 2
// classes, 3 TD parts, 4 option parts, 5 rooms) in the list mode, the
// general planning's title in the general mode.
std::string TitrePlanning(bool general, Byte genre);
// The switch of the classes' parts is offered on a classes planning only,
// when the kind's parentage is not forced.
bool BasculeCoursVisible(Byte genre, bool parenteForcee);

// --- resources of the general mode ---

// The rows kept from one planning to the next (in record order), and the
// display's list type before the planning took over.
struct TEtatPlanning {
  std::vector<Cardinal> RessourcesMemorisees;
  Integer JourPlanning = 0;
  Byte TypeListeAvantPlanning = 0;
};
TEtatPlanning& EtatPlanning();
// The kept rows whose relation record still exists.
std::vector<Cardinal> RestaurerRessources(const std::vector<Cardinal>& memorisees,
                                          const std::function<bool(Cardinal)>& existe);
// Inserts a relation record number in order; false when it was there.
bool AjouterRessourcePlanning(std::vector<Cardinal>& ressources, Cardinal numero);
// Opening over the courses list (type 8) shows the general planning: the
// list type becomes 0; closing gives the list type back.
void EntrerPlanning(Byte& typeListeCourante);
void QuitterPlanning(Byte& typeListeCourante);
// The row titles edit an hour label by double click outside consultation
// when a list type is current (the entry itself admits administrators only).
bool EditionTitresHeuresOfferte(bool consultation, Byte typeListeCourante);

// --- preferences ---

// The three parentage options, taken from the user's preferences when the
// planning opens and written back when it closes: a change made elsewhere
// meanwhile is undone, except what the planning changed through
// BasculerParenteClasses.
struct TParentesPlanning {
  bool Parties = true;
  bool Classes = true;
  bool Groupes = true;
  static TParentesPlanning Prendre();
  void Rendre() const;
  // Inverts the classes option and stores it in the preferences.
  void BasculerParenteClasses();
};

// The planning options frame's values: the first and last day shown (indexes
// in the list of working days) and the number of days shown at once.
class TChoixJoursPlanning {
 public:
  // From the user's preferences.
  TChoixJoursPlanning();
  Integer PremierJour() const { return premier_; }
  Integer DernierJour() const { return dernier_; }
  Integer NombreJours() const { return nombre_; }
  // The names of the working days, and the numbers 1 to their count.
  std::vector<std::string> NomsJours() const;
  std::vector<std::string> Nombres() const;
  // A first day after the last one moves the last day with it; a last day
  // before the first one moves the first day.
  void ChoisirPremierJour(Integer indice);
  void ChoisirDernierJour(Integer indice);
  void ChoisirNombreJours(Integer nombre);
  // Writes the three values to the preferences when any of them differs from
  // what they hold; else writes nothing. Answers whether it wrote.
  bool Valider() const;

 private:
  std::vector<Integer> jours_;
  Integer premier_ = 0, dernier_ = 0, nombre_ = 1;
};

// The days shown vertically and the date shown in the grid's hints (the
// user's display properties; both off by default). The setters mark the
// preferences modified when the value changes.
bool JoursVerticaux();
bool ModifierJoursVerticaux(bool valeur);
bool DateDansHint();
bool ModifierDateDansHint(bool valeur);

// --- what the frame reads of the base and the user ---

// The base's places per day and per hour.
Integer PlacesParJourBase();
Integer PlacesParHeureBase();
// The day tabs of the base's working days over the user's weeks.
std::vector<std::string> OngletsJoursCourants();
// The general mode's columns over the user's planning days, and their titles.
TColonnesGenerales ColonnesGeneralesCourantes();
std::vector<std::string> TitresJoursCourants(Integer colonnes);
// Whether the program works in consultation mode.
bool ModeConsultationCourant();
// The user's weeks and the rank of the user's first planning day.
TypeDomaineHebdomadaire SemainesUtilisateur();
Integer RangPremierJourUtilisateur();

}  // namespace calculs_planning
