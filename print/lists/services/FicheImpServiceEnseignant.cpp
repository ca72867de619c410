/*
 * Supplies the teachers' services print with its label columns, its kind of value families and its
 * column titles. The choices follow the display's shared settings (entity order, breakdown, named
 * weightings, holidays apart), read again at each call.
 */
#include "print/lists/services/FicheImpServiceEnseignant.h"

#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "viewmodel/settings/Services.h"

namespace {

// The services display's catalogue list.
constexpr Byte ListeAffichage = 18;

// The long text of a key, or its short one when the long one is wider
// than the cell less twice the width of "i".
std::string LongOuCourt(const char* longue, const char* courte, TCanvas* c, const TRect& r) {
  std::string t = TraduireCle(longue);
  // With a cell 100 wide and an "i" of 3, the long text is kept up to 94. Without a canvas nothing
  // can be measured and the long text stays.
  if (c && c->TextWidth(t) > r.Right - r.Left - 2 * c->TextWidth("i")) t = TraduireCle(courte);
  return t;
}

}  // namespace

std::vector<std::string> TFicheimpServiceEnseignant::ClesLibelles() const {
  std::vector<std::string> cles = {"ColFamilleSP"};
  // An order of 3, 2, 4 gives teacher, subject, diploma after the family; any other number adds no
  // column.
  for (Byte genre : OrdreEntitesServices[1]) {
    if (genre == 3) cles.push_back("ColProfesseurSP");
    else if (genre == 2) cles.push_back("ColMatiereSP");
    else if (genre == 4) cles.push_back("ColDiplomeSP");
  }
  return cles;
}

Integer TFicheimpServiceEnseignant::GenreFamillesValeurs() const {
  if (RubriquesServicesEnseignants == 1) return GF_Matiere;
  if (RubriquesServicesEnseignants == 2) return GF_Classe;
  // Any other breakdown has no family kind.
  return -1;
}

std::string TFicheimpServiceEnseignant::CleRouge() const { return NomPonderationService ? "ColDureePondereeSP" : ""; }

TTitreColonneServices TFicheimpServiceEnseignant::Titre(const std::string& cle, TCanvas* c, const TRect& cellule) {
  TTitreColonneServices t;
  const bool feries = FeriesServicesImprimes();
  if (cle == "ColFamilleSP") {
    t.Bas = TitreFamille(GF_Professeur, ListeAffichage, cle, c, cellule);
  } else if (feries && (cle == "ColDureeEnseigneeSP" || cle == "ColDureeSurFeriesSP")) {
    t.Haut = TraduireCle("SupConstPlac\xE9s2");
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  } else if (cle == "ColDureePondereeSP") {
    t.Bas = NomPonderationService ? LongOuCourt("EcrAffServicesPonderation", "EcrAffServicesPond", c, cellule)
                                  : LongOuCourt("EcrAffServicesEcartPond", "EcrAffServicesEcartP", c, cellule);
  } else if (cle == "ColApportSP" || cle == "ColEcartApportSP") {
    t.Haut = TraduireCle("SupConstApport1");
    // The literal is cut after \xE9 because a following "e" would be read as one more hexadecimal
    // digit.
    t.Bas = TraduireCle(cle == "ColApportSP" ? "SupConstDur\xE9" "e" : "SupConstEcart1");
  } else {
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  }
  return t;
}
