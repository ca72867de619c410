// The rules of the timetable print screen, without widgets: which option
// controls are offered for the grid layout, the number of grids per page
// and the resource kind, and how each control's click changes the options
// and the other controls. They read and write the report's and the
// timetable printable's options and the screen's view (TVueEmploi, a member
// per control); the screen copies the view onto its controls after each
// rule. A change that puts options aside answers the
// bits of the incompatible-options message (TMessageGrille), which the
// screen shows. Qt-free.
//
// A run changes some options for itself only: TGardeExecutionEmploi takes
// them, fits them to the run, and puts them back when it goes out of scope,
// whatever ends the run.
//
//   TVueEmploi vue;
//   AppliquerDispositionGrille(rapport, emploi, contexte, vue);
//   const Byte bits = ChoisirNombreParPage(rapport, emploi, contexte, vue, 4);
//   { TGardeExecutionEmploi garde(rapport, emploi, execution); rapport.ExecuterCible(); }
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "print/modele/OptionsEmploi.h"
#include "print/modele/ReglesCadresGrille.h"
#include "viewmodel/common/EtatControle.h"

class TOptionsEmail;
class TOptionsRapport;


// The title's boxes, which the occupancy screen's view shares.
struct TVueTitre {
  TEtatControle CheckBoxTitreCode, CheckBoxTitreNom, CheckBoxTitreDate, CheckBoxTitreNumeroSemaine,
      CheckBoxTitrePeriodesCalendrier, CheckBoxTitreLibelleLong, CheckBoxTitreCivilite, CheckBoxTitrePrenom,
      CheckBoxTitreCapacite;
};

// What the rules tell the option frames: the caption of the layout frame's
// day axis, the caption of the presentation frame's box that frames the
// days, whether its box that frames the hours is shown, and (ticked)
// whether several grids share a page.
struct TVueCadres {
  TEtatControle DispositionLibelleJours, PresentationEncadrerJours, PresentationEncadrerHoraires,
      PresentationPlusieursGrilles;
};

// The timetable print screen's controls the rules read or write, each
// named as its control (as made, shown, enabled and unticked). Besides
// them: the items of the number-per-page combo and its selected index (-1:
// none).
struct TVueEmploi : TVueTitre {
  // Outside the tabs.
  TEtatControle GroupBoxChoixDonnees, PanelNomRessourceCoursCourant, CheckBoxImpressionOWKModifie,
      GroupBoxParSemaine, FrameImpDomaine, DomaineMoisImp, PanelCompteurMois;
  // The content: the title, the availabilities, the options by kind.
  TEtatControle GroupBoxTitre, CheckBoxIndispo, CheckBoxVoeux, PanelOptions, OptionsKMWA,
      CheckBoxImprimerRecapitulatifKMWA, CheckBoxAvecCumulDebutAnnee, OptionsRegroupement, CheckBoxListeComposant,
      PanelOptionsDiplome, GroupBoxCoursAImprimer, PanelRegroupement, LabelPourUnRegroupement;
  // The course filter.
  TEtatControle CheckBoxPourDiplomeCoursDiplome, CheckBoxPourDiplomeCoursTD, CheckBoxPourDiplomeCoursOptions,
      CheckBoxPourTDCoursDiplome, CheckBoxPourTDCoursPartiesLies, CheckBoxPourOptionCoursDiplome,
      CheckBoxPourOptionCoursPartiesLies, CheckBoxPourRegroupementCoursComposantes,
      CheckBoxRegrouperRessourcesMemeDiplome, PanelOptionDisposition, GroupBoxPartieDiplome;
  // The layout: the orientation, the hours, the layouts and their boxes.
  TEtatControle GroupBoxOrientation, CheckBoxPlagesUtiles, GroupBoxDispoBlocs, PanelImgCurseurVertical,
      RadioButton1GrilleParPeriode, RadioButton1GrilleOWKDifferent, RadioButton1GrilleParSemaine,
      RadioButton1LigneParSemaine, RadioButton1TableauParMois, LabelNombreParPage, ComboBoxNombreGrilleParPage,
      CheckBoxCalendrierBasPage, CheckBoxSautPageChaqueRessource, CheckBoxMaximiserGrille, CheckBoxSemaineSansCours,
      CheckBoxJoursSansCours, CheckBoxDomainesSansCours, CheckBoxRepeterMemeGrille, CheckBoxMaximiserLigne,
      CheckBoxLibSemaineEnNumero;
  // The presentation: the footnotes.
  TEtatControle GroupBoxRenvois, RadioButtonRenvoisAucun, RadioButtonRenvoisGrille, RadioButtonRenvoisPage,
      RadioButtonRenvoisCumules, LabelInfoNbLignesSousGrille, PanelSeparateurRenvois, CheckBoxRenvoisParBloc;
  TVueCadres Cadres;

  std::vector<std::string> ElementsNombreParPage;
  Integer IndexNombreParPage = -1;
};
// The layout radio buttons by grid layout (GrillePeriode .. GrilleMois), and
// the footnotes' by footnote management (impRenvoisAucun ..).
const std::array<TEtatControle TVueEmploi::*, 5>& RadiosDispositionEmploi();
const std::array<TEtatControle TVueEmploi::*, 4>& RadiosRenvoisEmploi();

// What the rules know of the screen beside the options.
struct TContexteEmploi {
  Byte Genre = 0;                // grid kind: 0 teacher, 1 group, 2 class, 3 TD, 4 option, 5 room, 6 students
  bool Publication = false;      // the screen generates the web pages
  bool GestionKMWA = false;      // the base manages an apprenticeship centre
  Integer ChoixDonnees = 1;      // ChoixDonneesExtraction .. ChoixDonneesSelection
  bool PartiesDansSelection = false;  // the selection holds a TD or option part
};

// The bits of the incompatible-options message.
enum : Byte {
  IncompatibleTitreSemaines = 1,
  IncompatiblePeriodesCalendrier = 2,
  IncompatibleRenvoisParBloc = 4,
  IncompatibleRenvoisSousGrille = 8,
  IncompatibleRecapitulatifKMWA = 16,
  IncompatibleGroupementParties = 32,
  IncompatibleGroupementCours = 64,
  IncompatibleRappelComposantes = 128,
};

// The items of the number-per-page combo: "1" to "49" lines for one line
// per week, else the copies-per-sheet values up to 18.
std::vector<Integer> NombresParPageProposes(Byte grille);

// Captions and title boxes by grid kind, the window's caption key by print
// kind (3 teachers .. 8 the course display's resource).
void AdapterGenre(const TContexteEmploi& c, TVueEmploi& v);
const char* CleTitreFenetreEmploi(Byte genreImpression, bool publication);

// After opening, a layout change and a click on CheckBoxRepeterMemeGrille:
// captions, what is shown and enabled, the option groups, the month
// editor or the period frame, the footnote rules and the publication's
// hiding; what the frames show (Cadres).
void AppliquerDispositionGrille(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c,
                                TVueEmploi& v);
// The captions that follow the axes (the hours in rows: one column a week).
void LegendesAxes(const TOptionsImprimableEmploi& o, TVueEmploi& v);
void RegleGroupesOptions(const TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v);
void ReglesRenvois(TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v);

// The title boxes from ContenuTitre and ComplementTitre, then the name rule
// (civility and first name only with the name).
void AfficherTitre(const TOptionsImprimableEmploi& o, TVueTitre& v);
// The course-filter boxes and their bits in FiltreCours.
struct TCaseFiltreCours {
  TEtatControle TVueEmploi::*Case;
  Word Bit;
};
const std::array<TCaseFiltreCours, 9>& CasesFiltreCours();
void CocherFiltreCours(Word filtre, TVueEmploi& v);
// The ticked boxes' bits; with `regle257`, the selection and the grouping
// by class give 257 (the class's own courses, grouped by class).
Word FiltreCoursDepuisCases(const TVueEmploi& v, const TContexteEmploi& c, bool regle257 = true);
void PanneauxFiltreCours(const TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v);

// The options shown on the controls at opening, without their handlers
// (the layout radio buttons, the layout boxes, the footnotes, the course
// filter, the summaries), followed by the footnote rules.
void AfficherOptions(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v);

// Civility and first name offered only with the name.
void RegleNomTitre(TVueTitre& v);
// A click on one of the title's boxes `k` (code, name, long label,
// civility, first name, capacity, dates, week numbers, calendar periods, a
// member of `v`): the title's options; one of code, name and long label
// stays ticked (the other of code and name, or the name, ticked again).
// False, nothing done, for another box.
bool CliquerCaseTitre(TOptionsImprimableEmploi& o, TVueTitre& v, const TEtatControle& k, bool coche);
// The handlers. Each writes the options, runs the rules the screen runs
// after it and answers the incompatible-options bits (0: no message).
Byte ChoisirDisposition(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v,
                        Byte grille);
Byte ChoisirNombreParPage(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v,
                          Integer nombre);
void ChoisirRenvois(TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v, Integer gestion);
// Any check box of the screen, `k` its member of `v` (ticked as `coche`); a
// box without a rule changes nothing else.
Byte CliquerCase(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v,
                 TEtatControle& k, bool coche);
// The data-choice frame: before it leaves the selection (the message's
// bit 32 when the parts of a class are grouped), and after the choice.
Byte AvantQuitterSelection(const TContexteEmploi& c, const TVueEmploi& v);
void ChoixDonneesChange(TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v);
// The edit of the grids' footer (trimmed, at most 80 characters).
void ChangerPiedGrille(TOptionsImprimableEmploi& o, const std::string& texte);

// The months 1 to 13 of a month set, counted.
Integer NombreMoisChoisis(const std::bitset<256>& mois);

// Mailing: the recipient kinds offered and chosen by grid kind (teachers:
// the teachers and others; classes and their parts: all three; students:
// the students and others; the others none) with each kind's subject,
// text and attachment name. The saved settings read afterwards may
// replace the choice, the subjects and the texts.
void MailingParDefaut(TOptionsEmail& o, Byte genre);
// The name tags (bit 0 the student's, 1 the teacher's, 2 the class's) the
// e-mail frame offers for a recipient kind.
Byte BalisesInserables(Byte genre, Integer destinataire);

// The content items of the course cells (0 "SupConstMatière2" .. 30 the
// lesson's date) as the content tree holds them: present (a node exists),
// ticked, and active (its parents ticked).
constexpr Integer NombreElementsContenu = 31;
struct TCocheContenu {
  bool Present = false;
  bool Coche = false;
  bool Actif = false;
};
using TypeCochesContenu = std::array<TCocheContenu, NombreElementsContenu>;
// The items' ticks read from the rendering (present: the tree's nodes for
// the grid kind, the layout and whether the base has sites); active as the
// parents' ticks give.
TypeCochesContenu CochesDepuisRendu(const TRenduCoursZV& rendu, Byte genre, Byte grille, bool avecSites);
// Recomputes the active flags from the ticks.
void ActualiserActifs(TypeCochesContenu& coches);
// Writes the ticks into the rendering: a root into its entry's flag, a
// sub-item into its bit. With `actifsSeulement` (a run), ticked and active,
// and an item without a node unticked; otherwise such an item is left.
void RenduDepuisCoches(TRenduCoursZV& rendu, const TypeCochesContenu& coches, bool actifsSeulement);
// The parent of an item (-1 for a root).
Integer ParentElementContenu(Integer element);

// What a run needs beyond the options.
struct TExecutionEmploi {
  Byte Genre = 0;
  Integer ChoixDonnees = 1;
  bool Publication = false;
  bool PDFUnDocumentParRessource = false;  // the PDF target is current and asks for it
  bool NumeroSeance = false;              // the user's lesson-number preference
  TypeCochesContenu Coches{};             // the content tree (all absent: the rendering is left)
  Word FiltreCases = FiltreRessource;     // the course-filter boxes' bits, without the 257 rule
};

// Fits the options to a run on construction and puts them back on
// destruction (exceptions and interruptions included).
class TGardeExecutionEmploi {
 public:
  TGardeExecutionEmploi(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TExecutionEmploi& e);
  ~TGardeExecutionEmploi();
  TGardeExecutionEmploi(const TGardeExecutionEmploi&) = delete;
  TGardeExecutionEmploi& operator=(const TGardeExecutionEmploi&) = delete;

 private:
  TOptionsRapport& rapport_;
  TOptionsImprimableEmploi& options_;
  TExecutionEmploi execution_;
  Integer nbGrilles_, nbLignes_, gestionRenvois_, colonnesMinimum_, copies_;
  bool genererModifies_, sautPage_, repetition_, optimiserGrilles_, optimiserLignes_;
  bool tranchesUtiles_, masquerHoraires_, grillesVidesIgnorees_, renvoisParBloc_;
  Byte contenuTitre_;
  TRenduCoursZV renduAvant_;
};
