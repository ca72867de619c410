/*
 * Chooses the label columns of the diplomas' services print in the order of the shared services
 * settings, and builds their titles.
 */
#include "print/resources/diplomes/FicheImpServiceDiplome.h"

#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "viewmodel/settings/Services.h"

namespace {

// The services display's catalogue list.
constexpr Byte ListeAffichage = 20;

}  // namespace

std::vector<std::string> TFicheimpServiceDiplome::ClesLibelles() const {
  std::vector<std::string> cles = {"ColFamilleSC"};
  // Kinds other than 4, 2 and 3 add no column: an order of 4, 3, 2 gives family, diploma, teacher,
  // subject.
  for (Byte genre : OrdreEntitesServices[2]) {
    if (genre == 4) cles.push_back("ColDiplomeSC");
    else if (genre == 2) cles.push_back("ColMatiereSC");
    else if (genre == 3) cles.push_back("ColProfesseurSC");
  }
  return cles;
}

// Always the subject families, whatever the display's breakdown.
Integer TFicheimpServiceDiplome::GenreFamillesValeurs() const { return GF_Matiere; }

TTitreColonneServices TFicheimpServiceDiplome::Titre(const std::string& cle, TCanvas* c, const TRect& cellule) {
  TTitreColonneServices t;
  if (cle == "ColFamilleSC") {
    // This label is titled from the class families, although the value columns are split by
    // subject families.
    t.Bas = TitreFamille(GF_Classe, ListeAffichage, cle, c, cellule);
  } else if (FeriesServicesImprimes() && (cle == "ColDureeEnseigneeSC" || cle == "ColDureeSurFeriesSC")) {
    t.Haut = TraduireCle("SupConstPlac\xE9s2");
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  } else {
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  }
  return t;
}
