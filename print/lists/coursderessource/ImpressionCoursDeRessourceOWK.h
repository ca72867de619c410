// The printable of a resource's timetable written as a list: no column
// headings; every page's fixed lines name the copy's recipient (a named
// copy of a mailing's printed part), the resource's title with its page
// count "n/m" within the resource, and the period; the data lines show the
// headings across the page and, under each, the framed course entries with
// their resource rows.
//
// Column identifiers: 0 headings, frames and the fixed lines (5 mm), 1 the
// entry's dates (headings by subject), 2 day and hours, 3 weighting,
// 4 type, 5 subject (headings by dates), 6 persons, 7 rooms, 8 sites,
// 9 memo. A listed column's band number is its index in the list plus 1.
#pragma once

#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "print/lists/coursderessource/ImpressionCoursDeRessource.h"

struct TEtatLigne;
class TCanvas;
struct TLigneOWK;

Integer LargeurBaseColonneOWK(Cardinal colonne);
std::vector<Cardinal> ColonnesOWK(const TOptionsOWK& o, TGenreImpCours genre);
// (Printable width (mm) x 10 - 50) / the other listed columns' base widths;
// 1 when they do not sum above 0.
Extended EchelleColonnesOWK(Extended largeurImprimable, const std::vector<Cardinal>& colonnes);
// Unbroken weeks: 3, and 1 more for the period; else 4 + 2 with the dates
// + 1 with the week numbers.
Cardinal LignesFixesOWK(const TOptions& o);
// A resource's title by the options: a teacher's display name, a class's
// or group's, a student's name with the classes it belongs to.
std::string TitreRessourceOWK(const TOptionsOWK& o, TGenreImpCours genre, Cardinal ressource);

class TImpressionCoursDeRessourceOWK : public TImpressionCoursDeRessource {
 public:
  TImpressionCoursDeRessourceOWK(TGenreImpCours genre, TEtatListe& etat);
  TOptionsOWK& OptionsOWK() const { return static_cast<TOptionsOWK&>(Options()); }

  void DefinirLignesFixes() override;
  void AjusterEnTete(TGenreConstruction genre) override;
  void DefinirRessources(const std::vector<Cardinal>& ressources) override;
  void DefinirColonnes(TQRVCLBande* bande) override;

 private:
  void DessinerLignesFixes(TQRVCLBande& b, Integer ligne, TCanvas* c, const TRect& r);
  void DessinerColonne(Cardinal id, TQRVCLBande& b, Integer ligne, TEtatLigne& e, TCanvas* c, TRect& r);
  Cardinal NumeroBande(Cardinal id) const;
  bool DestinataireNomme(const TLigneOWK& l) const;
};
