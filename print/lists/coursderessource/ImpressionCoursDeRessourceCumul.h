// The printable of the cumulated course list: the resources in name order
// without repeats, two heading lines, the columns chosen from the options
// and every cell drawn from the builder's current row. In cumulated order
// the columns form a staircase: a resource line fills the row from the
// resource column, a type line from the type column, a subject line from
// the subject column, a course line from the other resources' column, each
// on its level's colour, and the lesson lines fill the detail columns.
//
// Column identifiers: 0 resource, 1 other resources, 2 type, 3 subject,
// 4 rooms, 5 state, 6 date, 7 duration, 8 weighting gap, 9 total,
// 10 contribution, 11 gap. A listed column's band number is its index in
// the list plus 2 (the band's first column, of no width, draws the title
// lines).
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessource.h"

struct TEtatLigne;
class TCanvas;
struct TLigneCumul;

// The base widths (tenths of a millimetre before scaling) by identifier.
Integer LargeurBaseColonneCumul(Cardinal colonne);
// The listed columns: the resource's when every resource is in one run
// (presentation 1), then by order and options.
std::vector<Cardinal> ColonnesCumul(const TOptionsCumul& o, TGenreImpCours genre, Integer presentation);
// Printable width (mm) x 10 / the listed columns' base widths; 1 when they
// sum to 0.
Extended EchelleColonnesCumul(Extended largeurImprimable, const std::vector<Cardinal>& colonnes);
// Two heading lines, one for the period header, and the strip's lines when
// the weeks are broken.
Cardinal LignesFixesCumul(const TOptions& o);
// The background and text colours of level L at threshold T (the skin's
// colour scheme below the threshold, white and gray at or above it).
TColor CouleurFondNiveauCumul(Cardinal niveau, Cardinal seuil);
TColor CouleurTexteNiveauCumul(Cardinal niveau, Cardinal seuil);

class TImpressionCoursDeRessourceCumul : public TImpressionCoursDeRessource {
 public:
  TImpressionCoursDeRessourceCumul(TGenreImpCours genre, TEtatListe& etat);
  TOptionsCumul& OptionsCumul() const { return static_cast<TOptionsCumul&>(Options()); }
  // 1: the user works with sub-families of subjects in place of types; the
  // type column is then headed by the family's name (EnteteFamille).
  Byte ModeFamille = 0;
  std::string EnteteFamille;

  void DefinirLignesFixes() override;
  void AjusterEnTete(TGenreConstruction genre) override;
  void DefinirRessources(const std::vector<Cardinal>& ressources) override;
  void DefinirColonnes(TQRVCLBande* bande) override;

 private:
  struct TContexteCellule;
  void DessinerTitre(TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r);
  void DessinerColonne(Cardinal id, TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r);
  void DessinerEntete(Cardinal id, TQRVCLBande& b, Integer ligne, TCanvas* c, const TRect& r);
  void DessinerEscalier(const TContexteCellule& x, Cardinal niveauBarre, const std::string& texte, bool ecrire);
  Cardinal NumeroBande(Cardinal id) const;
  bool PremiereLignePage(const TLigneCumul& l) const;
};
