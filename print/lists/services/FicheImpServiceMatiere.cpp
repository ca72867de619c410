/*
 * Supplies the subjects' services print with its label columns, their width and their titles. The
 * subject column and the teacher and diploma order follow the user's display settings, and the
 * label width adapts to the number of columns kept.
 */
#include "print/lists/services/FicheImpServiceMatiere.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "viewmodel/settings/Services.h"

namespace {

// The services display's catalogue list.
constexpr Byte ListeAffichage = 16;

// Without user preferences the column is shown.
bool ColonneMatiere() { return !ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().ServicesAfficherColonneMatiere; }

// The teacher column before the diploma column in the display's order.
bool EnseignantDAbord() {
  const auto& ordre = OrdreEntitesServices[0];
  // Compares positions: if 3 is absent its search gives the end, so the diploma comes first.
  return std::find(ordre.begin(), ordre.end(), Byte(3)) < std::find(ordre.begin(), ordre.end(), Byte(4));
}

}  // namespace

std::vector<std::string> TFicheimpServiceMatiere::ClesLibelles() const {
  std::vector<std::string> cles = {"ColFamilleSM"};
  if (ColonneMatiere()) cles.push_back("ColMatiereSM");
  if (EnseignantDAbord())
    cles.insert(cles.end(), {"ColProfesseurSM", "ColDiplomeSM"});
  else
    cles.insert(cles.end(), {"ColDiplomeSM", "ColProfesseurSM"});
  return cles;
}

Integer TFicheimpServiceMatiere::PoidsLibelle() const {
  const Integer n = Integer(Colonnes().Libelles.size());
  // Shares 960 between the label columns: 4 columns get 240 each, 3 get 320. The test avoids
  // dividing by zero when there are none.
  return n > 0 ? 240 * 4 / n : 240;
}

TTitreColonneServices TFicheimpServiceMatiere::Titre(const std::string& cle, TCanvas* c, const TRect& cellule) {
  TTitreColonneServices t;
  if (cle == "ColFamilleSM") {
    t.Bas = TitreFamille(0, ListeAffichage, cle, c, cellule);
  } else if (FeriesServicesImprimes() && cle == "ColDureeEnseigneeSM") {
    t.Haut = TraduireCle("SupConstPlac\xE9s2");
    t.Bas = TraduireCle("SupColonSurOuvresL");
    // The short title replaces the long one when it exceeds the cell less two "i"; without a
    // canvas the long one stays.
    if (c && c->TextWidth(t.Bas) > cellule.Right - cellule.Left - 2 * c->TextWidth("i"))
      t.Bas = TraduireCle("SupColonSurOuvresC");
  } else if (FeriesServicesImprimes() && cle == "ColDureeSurFeriesSM") {
    t.Haut = TraduireCle("SupConstPlac\xE9s2");
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  } else if (cle == "ColDureeEnseigneeSM") {
    // Reached only when holidays are not counted apart: the placed title then stands alone on the
    // lower line.
    t.Bas = TraduireCle("SupConstPlac\xE9s2");
  } else {
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  }
  return t;
}
