/*
 * Supplies the label columns, duration columns and headings of one services print, through hooks
 * that TFicheImpServices calls while it fills and draws the report. ConstruireColonnes and Titre
 * match columns by key and test the same option, FeriesServicesImprimes: when it adds a second
 * duration column, both duration headings gain an upper line.
 */
#include "print/lists/FicheImpServiceMatiere.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "viewmodel/Services.h"

namespace {

// The services display's catalogue list and this print's.
constexpr Byte ListeAffichage = 16;
constexpr Byte ListeImpression = 17;

bool ColonneMatiere() { return !ParametresUtilisateur() || ParametresUtilisateur()->Valeurs().ServicesAfficherColonneMatiere; }

// The teacher column before the diploma column in the display's order.
bool EnseignantDAbord() {
  const auto& ordre = OrdreEntitesServices[0];
  // std::find gives end() for an absent code, so the answer is false without 3, and true with 3
  // but without 4.
  return std::find(ordre.begin(), ordre.end(), Byte(3)) < std::find(ordre.begin(), ordre.end(), Byte(4));
}

}  // namespace

void TFicheimpServiceMatiere::ConstruireColonnes(TColonnesServices& colonnes) {
  colonnes.Libelles = {"ColFamilleSM"};
  if (ColonneMatiere()) colonnes.Libelles.push_back("ColMatiereSM");
  if (EnseignantDAbord())
    colonnes.Libelles.insert(colonnes.Libelles.end(), {"ColProfesseurSM", "ColDiplomeSM"});
  else
    colonnes.Libelles.insert(colonnes.Libelles.end(), {"ColDiplomeSM", "ColProfesseurSM"});
  colonnes.Fixes = {{"ColDureeEnseigneeSM"}};
  if (FeriesServicesImprimes()) colonnes.Fixes.push_back({"ColDureeSurFeriesSM"});
  for (const char* cle : {"ColDureeNonPlacesSM", "ColDureePondereeSM", "ColDureeTotaleSM"})
    if (ColonneImprimee(ListeImpression, cle)) colonnes.Fixes.push_back({cle});
}

Integer TFicheimpServiceMatiere::PoidsLibelle() const {
  const Integer n = Integer(Colonnes().Libelles.size());
  // The label columns share a weight of 960 however many there are: three get 320 each, four get
  // 240.
  return n > 0 ? 240 * 4 / n : 240;
}

TTitreColonneServices TFicheimpServiceMatiere::Titre(const std::string& cle, TCanvas* c, const TRect& cellule) {
  TTitreColonneServices t;
  if (cle == "ColFamilleSM") {
    t.Bas = TitreFamille(0, ListeAffichage, cle, c, cellule);
  } else if (FeriesServicesImprimes() && cle == "ColDureeEnseigneeSM") {
    t.Haut = TraduireCle("SupConstPlac\xE9s2");
    t.Bas = TraduireCle("SupColonSurOuvresL");
    // The short heading replaces the long one when the cell, less the width of two "i", is too
    // narrow; without a canvas the long one stays.
    if (c && c->TextWidth(t.Bas) > cellule.Right - cellule.Left - 2 * c->TextWidth("i"))
      t.Bas = TraduireCle("SupColonSurOuvresC");
  } else if (FeriesServicesImprimes() && cle == "ColDureeSurFeriesSM") {
    t.Haut = TraduireCle("SupConstPlac\xE9s2");
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  } else if (cle == "ColDureeEnseigneeSM") {
    t.Bas = TraduireCle("SupConstPlac\xE9s2");
  } else {
    t.Bas = TitreCatalogue(ListeAffichage, cle, c, cellule);
  }
  return t;
}
