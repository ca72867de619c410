// The rules of the grid print screens' option frames, without a widget:
// what a control writes into the options, what it limits, which control it
// checks or enables in turn, and what the layout preview is given. The
// frames (CadreImpGrillePage.h, CadreImpGrilleDisposition.h,
// CadreImpGrilleCible.h, CadreImpGrillePresentation.h,
// CadreImpGrilleChoixDonnees.h) only bind their controls to these.
//
// Margins are in centimetres, paper sizes in tenths of millimetres; margin
// sides are those of TMargesBase (0 left, 1 top, 2 right, 3 bottom).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "print/options/OptionsGrille.h"
#include "print/options/OptionsRapport.h"

// ---- Page frame: margins, header, footer ----

enum : Integer { CoteGauche = 0, CoteHaut = 1, CoteDroite = 2, CoteBas = 3 };
Integer CoteOppose(Integer cote);

// The footer memo's limits.
inline constexpr Integer NombreMaxLignesPied = 13;
inline constexpr Integer NombreMaxCaracteresPied = 150;

// A margin typed on a side: limited so that with the opposite margin it
// keeps within two thirds of the paper's smaller side, then raised to the
// side's minimal margin (the minimum wins). Stores and answers the value
// kept. A paper of unknown size (a side 0, no page laid out yet) sets no
// upper limit: the margins are not cut down to nothing.
Extended ValiderMargeCadre(TMargesBase& marges, Integer cote, Extended x, const TMargesBase& minimales,
                           Integer largeurPapier, Integer hauteurPapier);
// Each margin raised to its minimum and validated, bottom, top, left, right.
void ChargerMargesCadre(TMargesBase& marges, const TMargesBase& minimales, Integer largeurPapier,
                        Integer hauteurPapier);
// After a paper or printer change: each margin := max(its minimum, 1 cm).
void MargesDepuisMinimales(TMargesBase& marges, const TMargesBase& minimales);
// A margin as the edits show it ("0.00", the user's decimal separator).
std::string TexteMargeCadre(Extended cm);
// A typed margin, with "." or "," as separator; false when it is no number.
bool LireMargeSaisie(const std::string& texte, Extended& cm);
// The footer label: "Pied de page (max 13 lignes) :" with a limit, else
// "Pied de page :".
std::string LibellePiedDePageCadre(Integer limite);
// The memo's lines cut to the memo's limits.
std::vector<std::string> BornerLignesPied(const std::vector<std::string>& lignes);

// What the page frame gives the layout preview.
struct TApercuPageCadre {
  Integer MargeHaut = 0, MargeBas = 0, MargeGauche = 0, MargeDroite = 0;  // mm, rounded half to even
  std::string LibellePiedDePage;  // the first footer line
  bool Date = false, NumeroPage = false, NomBase = false, NomEtablissement = false;
  bool operator==(const TApercuPageCadre&) const = default;
};
TApercuPageCadre ApercuPageCadre(const TOptionsRapport& options, bool publication);
// Printing for the web publication: no header.
void EffacerEntetePublication(TOptionsRapport& options);

// ---- Layout frame: axes, label sides, day and hour ranges ----

// The four side boxes: left, right, top, bottom of the grid.
enum TCoteLegendeCadre : Integer { LegendeAGauche, LegendeADroite, LegendeEnHaut, LegendeEnBas };
TCoteLegendeCadre PartenaireCote(TCoteLegendeCadre cote);
// Whether the labels of that side are printed: the left and right boxes
// stand for the hours when the hours run in rows, else for the days; the
// top and bottom boxes for the other axis. Left and top are bit 0, right
// and bottom bit 1.
bool CoteLegendeCoche(const TOptionsImprimableGrille& options, TCoteLegendeCadre cote);
// A click on a side box: sets or clears its bit; when the box and its
// partner are then both clear, the partner's bit is set so that each axis
// keeps a labelled side. Answers whether the partner was checked.
bool CocherCoteLegende(TOptionsImprimableGrille& options, TCoteLegendeCadre cote, bool coche);
// The days and the hours change axes; the label sides follow them (every
// label stays on the side where it was drawn).
void PermuterAxesCadre(TOptionsImprimableGrille& options);

// The working days of a day set (bit d for day d, 1 Monday .. 7 Sunday) in
// week order: the day combos' items, whose indexes are the ranks that
// JoursUtiles holds.
std::vector<Integer> JoursOuvresCadre(Byte jours);
// A saved range from another base brought back within the day and hour
// items (nothing to bring back when a combo has no item).
void BornerPlagesCadre(TOptionsImprimableGrille& options, Integer nombreJours, Integer nombreHeures);
// The useful days run from the first to the last rank.
void DefinirJoursUtiles(TOptionsImprimableGrille& options, Integer premier, Integer dernier);
Integer PremierJourUtile(const TOptionsImprimableGrille& options);
Integer DernierJourUtile(const TOptionsImprimableGrille& options);
// A start day after the end day moves the end to it, and the reverse; the
// same for the hours.
void ChoisirJourDebutCadre(TOptionsImprimableGrille& options, Integer rang);
void ChoisirJourFinCadre(TOptionsImprimableGrille& options, Integer rang);
void ChoisirHeureDebutCadre(TOptionsImprimableGrille& options, Integer creneau);
void ChoisirHeureFinCadre(TOptionsImprimableGrille& options, Integer creneau);

// ---- Output frame ----

// The current image rendering of a target choice (2 e-mail, 3 PDF, 4 the
// publication's screen); nullptr for the printer or a missing target.
// Whether a custom image size forces the orientation: only for an image
// target with the custom format, portrait when the height is at least the
// width.
bool OrientationImposeeCadre(Integer cibleCourante, const TRenduImage* rendu, bool& portrait);
// Both custom sides within 300 .. 1600 pixels.
void BornerRenduCadre(TRenduImage& rendu);
// A custom side as the edit shows it: pixels, or millimetres through the
// converter in use (truncated when loading, rounded half to even after an
// entry).
Integer TailleRenduAffichee(const TRenduImage& rendu, bool largeur, bool arrondi);
// The e-mail's two contents: never both off. Answers whether the other
// box had to be checked.
bool CocherDocumentImprimable(TOptionsCibleEmail& options, bool coche);
bool CocherApercuDansEditeur(TOptionsCibleEmail& options, bool coche);

// ---- Presentation frame ----

// The size combos' twenty items " 1" .. " 9", "10" .. "20" (index = size - 1).
std::vector<std::string> TaillesPoliceCadre();
// A wished size below the least size lowers the least size; a least size
// above the wished size raises the wished size. Answers whether the other
// size changed.
bool ChoisirTailleSouhaitee(TPoliceImpression& police, Integer taille);
bool ChoisirTailleMin(TPoliceImpression& police, Integer taille);
// The comment's and the page footer's one combo: the wished size; a size
// below (least size div 2) + 1 becomes the least size too.
bool ChoisirTaillePetitePolice(TPoliceImpression& police, Integer taille);

// Course colouring (CouleurCours 0 .. 7): the main choice (none,
// background, text) and the sub-choice (subject, course type, site, one
// colour).
enum TCouleurPrincipale : Integer { CouleurAucune, CouleurFond, CouleurTexte };
enum TCouleurSecondaire : Integer { CouleurMatiere, CouleurTypologie, CouleurSite, CouleurUnie };
struct TChoixCouleurCours {
  TCouleurPrincipale Principal = CouleurAucune;
  TCouleurSecondaire Secondaire = CouleurMatiere;
  bool operator==(const TChoixCouleurCours&) const = default;
};
TChoixCouleurCours ChoixCouleurCours(Byte couleurCours);
// The value of a main choice and sub-choice; text with one colour, which
// does not exist, gives the subject's.
Byte CouleurCoursDuChoix(TCouleurPrincipale principal, TCouleurSecondaire secondaire);
// Without sites, colouring by site is colouring by subject.
Byte CouleurCoursSansSites(Byte couleurCours);
// The preview's sample colouring (TypeCouleurCoursPrevi of the preview):
// 0 none, 3 background of a colour, 4 text of a colour, 5 one colour.
Integer TemoinCouleurCours(Byte couleurCours);

// ---- Resources frame ----

// The choices of the data to print.
enum : Byte { ChoixDonneesExtraction = 0, ChoixDonneesTout = 1, ChoixDonneesToutComposition = 2, ChoixDonneesSelection = 3 };
// The counts of each choice: main resources and their parts or components.
struct TNombresChoixDonnees {
  std::array<Integer, 4> Principales{};
  std::array<Integer, 4> Parties{};
};
// The count of a choice: 0 for list types below 3 or above 8, 1 for 8,
// main resources and parts together for diplomas and groupings with their
// composition, else the main resources.
Integer NombreDuChoix(Byte typeListe, bool composition, const TNombresChoixDonnees& n, Byte choix);
// The choix of "all": with the composition or not.
Byte ChoixDonneesDeTout(bool composition);
// The choice offered when the screen opens: never an empty one (a saved
// selection falls back to the extraction, then to all).
Byte ChoixInitialDonnees(Byte typeListe, bool composition, const TNombresChoixDonnees& n, Byte choix);
// The two composition labels of diplomas and groupings ("2 classes",
// "5 parties"); empty otherwise and for a count of 0.
std::pair<std::string, std::string> LibellesCompositionCadre(Byte typeListe, bool composition,
                                                              const TNombresChoixDonnees& n, Byte choix);
