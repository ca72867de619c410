// The course card's rules without widgets: how many courses it counts, the
// texts and pictures of its header and what it shows and enables (its
// view, a member per control, which the card applies), its geometry
// (width, minimum height, resizing, the outline of its window, the border
// zones, stepping aside from a rectangle, staying on its monitor) and the
// indicator pictures of a resource row while a course block is dragged
// over a grid. The card window (EcrFicheCours.h) draws what these give.
// Qt-free.
//
//   TEnteteFicheCours e = EnteteFicheCours(*DonneesFicheCoursCourante());
//   e.Titre;                                   // "Séances 10 / 12"
//   IndicateursRessource(p);                   // pictures and hints of one row
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "viewmodel/common/EtatControle.h"

// Over the card's courses: one for a child or simple course; a parent
// whose children differ (they stand on the card one by one) nothing;
// another parent its children visible under the list reduction and in the
// user's working period.
Integer CompterCoursFicheCours(const DonneesFicheCours& fiche);

// The header of the card. A picture name left empty is hidden.
struct TEnteteFicheCours {
  std::string Titre;
  std::string Periode, IndicationPeriode;
  std::string Placement;  // the placement label's text (blanks leave room for the pictures)
  std::string ImageStatut, IndicationStatut;
  std::string ImageMobilite, IndicationMobilite;
  bool SiteVisible = false;
  Cardinal Site = 0;
  std::string IndicationSite;
  std::string ImageEtat;
  bool Protection = false;
  std::string ImageMemo;  // "PostIt" or "PostItVide"; empty without course
};
// The header of the card data (the current course and resource kept).
TEnteteFicheCours EnteteFicheCours(const DonneesFicheCours& fiche);
// (The picture of a placement state: ImageEtatCours, viewmodel/lists/EtatsCours.h.)

// The card's controls its rules show or enable from the header and the
// card data, each named as its control.
struct TVueFicheCours {
  TEtatControle IconeStatut, IconeMobilite, IconeSite, ImageEtatCours, ImageProtection, BtnMemo, BtnEnvoyerMail;
};
// What they follow besides the header.
struct TDonneesVueFicheCours {
  bool AvecCours = false;        // the card data holds courses
  bool Remplacement = false;     // a resource of the block moved on a grid is being replaced
  bool Mails = false;            // there is card data and the user may send mails
  bool AlerteActivable = false;  // with the right, someone would receive the alert
  bool Sites = false;            // the establishment's sites are loaded (their marks drawn)
};
// The header's pictures shown when it names one (the site's mark when it
// is to be seen and the sites are loaded, the protection mark on a
// protected course); the memo shown on a card of courses; the alert shown
// with the right and enabled when someone would receive it. Neither the
// memo nor the alert is enabled while a replacement is under way.
void ReglerVueFicheCours(const TEnteteFicheCours& e, const TDonneesVueFicheCours& d, TVueFicheCours& v);

// --- geometry -------------------------------------------------------------------------------

constexpr Integer RayonFicheCours = 14;
constexpr Integer LargeurNomMinimaleFicheCours = 106;

// What the width depends on (pixels).
struct TMesuresFicheCours {
  Integer R = RayonFicheCours;
  Integer B = 0;  // the border of the parent form
  Integer LargeurNom = LargeurNomMinimaleFicheCours;
  Integer LargeurIndicateurs = 30;
  Integer LargeurSemaines = 423;
  Integer LargeurDerniere = 0;
  Integer LargeurLigne = 1;
  Integer LargeurLibelleInfo = 0;  // the longer of the period and placement labels, plus 10
  bool Agrandie = false;
};
// The indicator column: 30, or while a block is dragged room for the most
// pictures of a row (10 each, plus 4, at least 30), plus 2.
Integer LargeurIndicateursFicheCours(bool blocDeplace, Integer indicateursMax);
// The card's client width, and the name column's width that fills it.
Integer LargeurClientFicheCours(const TMesuresFicheCours& m);
Integer LargeurNomDansFicheCours(const TMesuresFicheCours& m, Integer largeurClient);
// The minimum client height: each list of 1 to 7 at the height of one row
// (fewer than two rows) or two, less one per list after the first, plus
// 1 + H + the grip's and the close button's heights + 4.
Integer HauteurMinimaleFicheCours(const std::array<Integer, 7>& lignes,
                                  const std::function<Integer(Integer liste, Integer lignes)>& hauteurListe,
                                  Integer H, Integer hauteurPoignee, Integer hauteurFermer);
// A resize keeps the width and never goes below the minimum height.
TSize RedimensionnementFicheCours(TSize demande, Integer largeur, Integer hauteurMinimale);

// The outline of the window: a polygon of 16 points, less a circle of
// radius R at each of two centres (the second less a rectangle), plus a
// rounded rectangle of corner 2R at the bottom.
struct TRegionFicheCours {
  std::array<TPoint, 16> Polygone;
  Integer Rayon = 0;
  TPoint Centre1, Centre2;
  TRect HorsCercle2;
  TRect Arrondi;
};
// W the width less the week column when enlarged, T1 the top of list 1
// plus the top of list 8 plus H + 2.
TRegionFicheCours RegionFicheCours(Integer largeur, Integer hauteur, Integer H, Integer R, Integer B,
                                   Integer largeurSemaines, bool agrandie, Integer topListe1, Integer topListe8);

// Border zones of the window: 15 the bottom border (the grip, or within 7
// pixels of the bottom), 12 the top border (within 3 pixels of the top),
// 0 elsewhere.
constexpr Integer ZoneBordBas = 15, ZoneBordHaut = 12;
Integer ZoneFicheCours(TPoint client, const TRect& poignee, Integer hauteur);

// The card's new left when it must step aside from the anchor: the card
// not enlarged and meeting the anchor goes to its left; otherwise unchanged.
Integer EviterRectangleFicheCours(const TRect& fiche, const TRect& ancre, bool agrandie);
// A left edge kept on its monitor.
Integer GarderGaucheSurMoniteur(Integer gauche, const TRect& moniteur);
// Where the card first shows: below the main window's menus, tool bar and
// tabs, at its right; when the display shows a detail frame beside its
// list (the timetable grids: `cadreDetail`, empty when none) the card
// steps aside from that frame as from an anchor (EviterRectangleFicheCours)
// and lies over the end of the list, at the foot of the frame, so that no
// day of the grids is hidden and the list's first rows stay in view.
// When the work area of the screen (`travail`, empty: not known) leaves
// room beside the main window, the card goes there instead, level with the
// frame's top, so that it covers neither the list (`liste`) nor the grids:
// at its right, else at its left.
TPoint PositionInitialeFicheCours(const TRect& principale, TSize fiche, const TRect& cadreDetail = TRect(),
                                  const TRect& liste = TRect(), const TRect& travail = TRect());
// The top-left corner that keeps the whole card within the work area of
// its monitor (the card moved the least; its top-left wins when it is
// larger than the area).
TPoint GarderFicheSurEcran(const TRect& fiche, const TRect& travail);

// --- indicators -----------------------------------------------------------------------------

// One indicator of a row: a picture with its hint, or a short text.
struct TIndicateurFicheCours {
  std::string Image;   // empty: the text
  std::string Cle;     // the hint's key (empty: no hint)
  std::string Texte;   // the hint's text (formatted), or the number drawn
  bool operator==(const TIndicateurFicheCours&) const = default;
};
// What a row's indicators depend on. `Causes` holds the causes (bit c for
// cause c) whose diagnostic weeks meet the weeks the dragged block concerns.
struct TLigneIndicateurs {
  Integer Liste = 1;          // 1 the course, 2 to 7 the resource kinds
  Byte GenreRessource = 0;    // TGenreRessource of a resource row
  bool PlusieursCours = false;
  Integer NombreCours = 0;    // the card's courses using the entry
  bool SalleMultiple = false;
  std::string NomRessource;
  bool BlocDeplace = false;
  Integer ValeurPlace = 0;
  Cardinal Causes = 0;
  bool JoursFeries = false;   // holidays in the place's second week set (course row)
};
std::vector<TIndicateurFicheCours> IndicateursRessource(const TLigneIndicateurs& r);
// The hint of a resource row's indicator column while a block is dragged
// to a place of value zero (empty: none).
std::string CleIndicationRessource(Cardinal causes, Byte genreRessource);

// How a row's name is drawn.
struct TNomLigneFicheCours {
  Integer Liste = 1;               // 1 the subject, 2 to 7 the resource kinds
  bool Affichee = true;            // shown under the user's list reduction
  bool CapaciteDepassee = false;   // a room of a one-course card too small for the course in some of its weeks
  bool SiteSansCours = false;      // a room, sites in use, and a course of the card without a site
  bool Entrante = false;           // the resource a replacement under way brings in
  bool HorsSemaines = false;       // the entry marked outside the card's weeks
  bool Inaccessible = false;       // the resource is out of the user's reach
  bool BlocDeplace = false;
  Integer ValeurPlace = 0;
  bool HorsSemainesPlace = false;  // valued place: the entry's weeks (the user's) miss the place's
  bool Bloquee = false;            // place of value zero: busy, locked or protected in the weeks concerned
};
struct TApparenceNomFicheCours {
  TColor Couleur = clNone;         // clNone: the list's font colour
  bool Italique = false;           // hidden: italic instead of bold, the crossed eye after the text
  bool MarqueCapacite = false;     // a red "<" after the name
  bool MarqueSite = false;         // the room's site marker before the name
  bool Fleche = false;             // the incoming-teacher arrow before the name
  bool PointRouge = false;         // the red dot at the cell's right edge
  bool operator==(const TApparenceNomFicheCours&) const = default;
};
TApparenceNomFicheCours ApparenceNomFicheCours(const TNomLigneFicheCours& n);

// The weeks 1 to 52 in which the current course's headcount exceeds the
// capacity of its rooms (none without a course).
TypeDomaineHebdomadaire SemainesCapaciteDepassee();

// --- editing and removing rows ---------------------------------------------------------------

// What the edit of a row (its name or indicator cell) depends on.
struct TEditionLigneFicheCours {
  Integer Liste = 1;                  // 1 the subject, 2 to 7 the resource kinds, 8 the hidden list
  bool AffichageCours = false;        // the course list, zoomed grid, courses of a resource, services or planning shown
  bool PlanningHebdomadaire = false;  // only the weekly planning shows courses
  bool EditionDemandee = false;       // the list's own edit start (the weekly planning's case)
  bool DroitModifierCours = false;
  bool Salle = false;
  bool CoursProtege = false;          // protected against the user
  bool DroitSallesCoursProteges = false;
  bool Consultation = false;
  bool SemainesModifiables = false;   // the card's course weeks meet the treatment's modifiable weeks
};
bool EditionLigneFicheCoursPermise(const TEditionLigneFicheCours& e);

// A row removed (the Delete key, or a drag ending away from the card and
// from every grid): ignored, refused with the rights message, or taken away
// from the card's courses.
enum class TSuppressionLigneFicheCours { Ignorer, Refuser, Retirer };
TSuppressionLigneFicheCours SuppressionLigneFicheCours(Integer liste, Integer ligne, bool consultation,
                                                       bool droitModifierCours, bool salle, bool coursProtege,
                                                       bool droitSallesCoursProteges);
// The card-wide position of row `ligne` (0 the heading's own) of list
// `liste` (1 to 7) for the per-heading row counts (their own row included).
Integer PositionLigneFicheCours(Integer liste, Integer ligne, const Integer (&rubriques)[7]);

// The colour of the ghost that follows a row dragged out of a list.
struct TFantomeFicheCours {
  bool SurListe = false;                // over the list itself
  bool GrilleZoomAffichee = false, SurGrilleZoom = false;
  bool PlanningHebdomadaireAffiche = false, SurPlanningHebdomadaire = false;
  bool Consultation = false;
};
TColor CouleurFantomeFicheCours(const TFantomeFicheCours& f);

// --- the selected rows ----------------------------------------------------------------------

// How many of the selected entries hold each week 1 to 52 (counted only
// when the card holds exactly one course; all zero otherwise).
std::array<Integer, 52> CompteurSemainesSelection(const std::vector<const EntreeFicheCours*>& entrees, bool unCours);
// The text a week shows for its count: blank outside the card's weeks,
// "+" above 99.
std::string TexteCompteurSemaine(Integer valeur, bool dansFiche);

// The main window's resource row for the rows selected in one resource
// list (an entry-less row counts as selected and gives nothing), each
// entry with the name the row takes (a class part's with its parents).
// Nothing selected: weeks 1 to 52 in relief, no weeks, the "resource"
// caption. One row: the card's course relief weeks, the entry's weeks and
// particular weeks, its name. Several: no relief, the entries' weeks, the
// list's kind and the count as caption; on a card of several courses every
// week is particular, on a card of one course each week shows how many of
// the rows hold it (blank outside the card's weeks).
struct TEntreeSelectionFiche {
  const EntreeFicheCours* Entree = nullptr;
  std::string Nom;
};
TLigneRessourceFiche LigneRessourceSelectionFiche(const std::vector<TEntreeSelectionFiche>& selection,
                                                  const std::string& libelleGenre, std::size_t nombreCours,
                                                  const TypeDomaineHebdomadaire& reliefCours,
                                                  const TypeDomaineHebdomadaire& semainesCours);

// The week editor of a card row (the course row when `entree` is null):
// its selection colour, weeks, particular weeks and the weeks the user may
// change, and the mode its edits are applied in (2 the potential weeks of
// a card whose courses have no weeks of their own, 3 the course weeks, 4
// the resource's weeks).
struct TEditeurLigneFiche {
  TColor Couleur = 0;
  TypeDomaineHebdomadaire Domaine, Particulieres, Relief;
  Integer Mode = 3;
};
TEditeurLigneFiche EditeurLigneFiche(const DonneesFicheCours& fiche, const EntreeFicheCours* entree,
                                     const TypeDomaineHebdomadaire& modifiables,
                                     const TypeDomaineHebdomadaire& verrouillees);
// The edit's row number for the week treatments (LS_SemainesPotentielles,
// LS_Semaines, LS_Ressource) by the editor's mode.
Integer LigneSemainesDuMode(Integer mode);

// Some course of the card has no site of its own (the course services'
// site of each course; 0 none).
bool CoursSansSiteDansFiche(const DonneesFicheCours& fiche);

