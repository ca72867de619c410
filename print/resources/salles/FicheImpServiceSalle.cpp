/*
 * Gives the rooms' services print its label columns and their headings, with the family first and
 * the rest following OrdreEntitesServices[3].
 */
#include "print/resources/salles/FicheImpServiceSalle.h"

#include "data/resources/SupFamilles.h"
#include "viewmodel/settings/Services.h"

namespace {

// The services display's catalogue list.
constexpr Byte ListeAffichage = 22;

}  // namespace

std::vector<std::string> TFicheimpServiceSalle::ClesLibelles() const {
  std::vector<std::string> cles = {"ColFamilleSS"};
  for (Byte genre : OrdreEntitesServices[3]) {
    // A kind other than these four adds no column, so there may be fewer keys than kinds in the
    // order.
    if (genre == 5) cles.push_back("ColSalleSS");
    else if (genre == 2) cles.push_back("ColMatiereSS");
    else if (genre == 3) cles.push_back("ColProfesseurSS");
    else if (genre == 4) cles.push_back("ColDiplomeSS");
  }
  return cles;
}

TTitreColonneServices TFicheimpServiceSalle::Titre(const std::string& cle, TCanvas* c, const TRect& cellule) {
  TTitreColonneServices t;
  // Only the family heading is built from the rooms' family kind.
  t.Bas = cle == "ColFamilleSS" ? TitreFamille(GF_Salle, ListeAffichage, cle, c, cellule)
                                : TitreCatalogue(ListeAffichage, cle, c, cellule);
  return t;
}
