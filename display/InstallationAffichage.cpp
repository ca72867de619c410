/*
 * Connects the lower layers' hooks to the state of the lists and of the current display. Most
 * entries are functions or lambdas that read that state when called, so installing them early
 * freezes no value. DesinstallerAffichage must mirror InstallerAffichage: an entry added to one
 * needs its line in the other.
 */
#include "display/InstallationAffichage.h"

#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "display/Composition.h"
#include "display/OngletsCourants.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

IAffichageListe* ListeDuType(Integer type) {
  // An out-of-range type gives nullptr instead of indexing outside InfosListes.
  return type >= 0 && type < NombreTypesListe ? InfosListes[size_t(type)].Liste : nullptr;
}

void LireSelectionDuType(Integer type, TypeTableIndices& selection) {
  if (IAffichageListe* liste = ListeDuType(type)) {
    liste->LireSelection(selection);
  } else {
    // Emptied so that the caller does not go on with what its table held before the call.
    TableIndVider(selection);
  }
}

}  // namespace

void DessinerCelluleSiteCanevas(void* canevas, Integer gauche, Integer haut, Integer droite, Integer bas,
                                const std::string& texte, bool avecMarque, TColor couleur, bool marqueDAbord) {
  auto* c = static_cast<TCanvas*>(canevas);
  if (!c) return;
  // Filled with the brush the canvas has on entry; couleur serves the mark alone, so the caller
  // sets the background beforehand.
  c->FillRect(TRect{gauche, haut, droite, bas});
  // A cell 4 pixels high or less gets no mark, and its text then starts at 6 even when
  // marqueDAbord is set.
  const bool marque = avecMarque && bas - haut > 4;
  const Integer debut = gauche + (marque && marqueDAbord ? 16 : 6);
  EcrireTexteCellule(c, TRect{debut, haut, droite, bas}, 0, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 0);
  if (!marque) return;
  // A triangle pointing up, 8 pixels wide, in a white outline.
  const Integer x = marqueDAbord ? debut - 12 : debut + c->TextWidth(texte) + 2;
  // Cells over 14 pixels high centre an 8 pixel mark; lower ones stretch it between their edges
  // less one pixel. With haut 0, a height of 20 gives 6 to 14 and a height of 12 gives 1 to 11.
  const Integer haute = bas - haut > 14 ? haut + (bas - haut - 8) / 2 : haut + 1;
  const Integer basse = bas - haut > 14 ? haute + 8 : bas - 1;
  // The canvas belongs to the caller, so both colours are put back at the end.
  const TColor brosse = c->Brush()->Color(), plume = c->Pen()->Color();
  c->Brush()->SetColor(couleur);
  c->Pen()->SetColor(couleur);
  c->Polygon({TPoint{x, basse}, TPoint{x + 8, basse}, TPoint{x + 4, haute}});
  c->Pen()->SetColor(clWhite);
  // One pixel outside the triangle; the first point is repeated because Polyline does not close
  // the figure.
  c->Polyline({TPoint{x - 1, basse + 1}, TPoint{x + 9, basse + 1}, TPoint{x + 4, haute - 1}, TPoint{x - 1, basse + 1}});
  c->Brush()->SetColor(brosse);
  c->Pen()->SetColor(plume);
}

void InstallerAffichage() {
  // The list look-up and the selection reader are plain functions, shared by hooks of several
  // layers so that they all give the same answer.
  ListesHook = ListeDuType;
  ServicesAffichage.GenreListeCourant = [] { return Integer(TypeListeCourante); };
  ServicesAffichage.SelectionDeListe = LireSelectionDuType;
  GenreListeAfficheeHook = [] { return Integer(TypeListeCourante); };
  SelectionListeHook = LireSelectionDuType;
  ServicesAffichage.LibelleDebutPlace = [](Integer place) { return TexteLibelleHeure(LigneLibellesDebut, place); };
  ServicesAffichage.LibelleFinPlace = [](Integer place) { return TexteLibelleHeure(LigneLibellesFin, place); };
  ServicesAffichage.DessinerCelluleSite = DessinerCelluleSiteCanevas;
  ServicesHotesAffichage.CleOngletCourant = CleOngletCourant;
  ServicesHotesAffichage.CleAffichageCourant = CleAffichageCourant;
  ServicesHotesAffichage.RafraichirAffichageCourant = RafraichirAffichageCourant;
  ServicesHotesAffichage.Bip = [](Cardinal son) { MessageBeep(son); };
}

void DesinstallerAffichage() {
  ListesHook = nullptr;
  ServicesAffichage.GenreListeCourant = nullptr;
  ServicesAffichage.SelectionDeListe = nullptr;
  GenreListeAfficheeHook = nullptr;
  SelectionListeHook = nullptr;
  ServicesAffichage.LibelleDebutPlace = nullptr;
  ServicesAffichage.LibelleFinPlace = nullptr;
  ServicesAffichage.DessinerCelluleSite = nullptr;
  ServicesHotesAffichage.CleOngletCourant = nullptr;
  ServicesHotesAffichage.CleAffichageCourant = nullptr;
  ServicesHotesAffichage.RafraichirAffichageCourant = nullptr;
  ServicesHotesAffichage.Bip = nullptr;
}

// InstallerReorganisationAffichage is with the composition (Composition.cpp),
// so that the program's start-up, which calls InstallerAffichage, links
// nothing of the size steps.
