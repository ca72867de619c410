/*
 * Paints and edits the cells of the course types lists, column by column. The painting routines
 * are not told which type to draw: BrancherLignesTypes makes the list move the current type along
 * as it walks its rows, and the painters read that current type. The editing routines place the
 * current type themselves from the row, except on the add line, which has no type yet.
 * RoutinesColonneType hands these routines out by column name, and the pick lists at the end of an
 * edit work on the current type or on given type numbers.
 */
#include "display/lists/TypesCoursColonnes.h"

#include "display/Composition.h"
#include "viewmodel/lists/TypesCours.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/TypesCoursLignes.h"

TServicesColonnesTypes ServicesColonnesTypes;

namespace {

constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// Turns a grid row into a rank counted from 1, the fixed title rows left out: with one fixed row,
// row 3 gives 3 - 1 + 1 = 3; with two, row 2 gives 1.
Integer Rang(TOWKCustomList* liste, Integer row) { return row - liste->FixedRows() + 1; }
bool LigneAjout(TOWKCustomList* liste) { return liste->ModeInteraction == ModeListeCreation; }

// A bold title centred in the title cell.
TDessinColonne TitreGras(const char* cle) {
  // The closure keeps the pointer `cle`, not a copy of the text, so the key has to outlive the
  // list; the callers here pass literals. It is translated at each painting.
  return [cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    const TFontStyles avant = c->Font()->Style();
    TFontStyles gras = avant;
    gras.Include(fsBold);
    c->Font()->SetStyle(gras);
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    c->Font()->SetStyle(avant);
  };
}

// A left-aligned text of the current type.
TDessinColonne TexteType(std::string (*texte)()) {
  return [texte](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    DessinerTexteCellule(liste->Canvas(), rect, 2, GaucheCentre, texte(), 2);
  };
}

// The pick list of a pen; 0 when not validated.
Integer Choisir(const char* titre, const TDessinColonne& dessin, Integer lignes) {
  Integer ligne = 0;
  return ServicesEditionListes.ChoisirLigne(TraduireCle(titre), 140, dessin, lignes, ligne) ? ligne : 0;
}

}  // namespace

void DessinerCelluleCouleurType(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
  TCanvas* c = liste->Canvas();
  // The canvas serves the other cells too, so the brush colour is put back once the cell is
  // filled.
  const TColor avant = c->Brush()->Color();
  c->Brush()->SetColor(CouleurTypeCourant());
  c->FillRect(rect);
  c->Brush()->SetColor(avant);
}

void DessinerCelluleNomType(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState etat, TRect& rect) {
  TCanvas* c = liste->Canvas();
  const TColor avant = c->Brush()->Color();
  // A built-in type stands out on a line that is not selected.
  if (TypeCourantIntegre() && !etat.Contains(gdSelected)) c->Brush()->SetColor(CouleurLignesListe(liste));
  DessinerTexteCellule(c, rect, 2, GaucheCentre, NomTypeCourant(false), 2);
  c->Brush()->SetColor(avant);
}

void DessinerTitreCouleurType(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
  liste->Canvas()->FillRect(rect);
  DessinerImageCentree(ImageColonne("PaletteDesCouleurs"), liste->Canvas(), rect);
}

void EditerCelluleNomType(TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                          TypeToucheDeValidation& touche) {
  const bool ajout = LigneAjout(l);
  // The add line has no rank among the types, so the current type is moved only for an existing
  // row.
  if (!ajout) AccederLigneType(Rang(l, row));
  if (!ajout && TypeCourantIntegre()) {
    AfficherMessage(true, TraduireCle("EcrEtatModifImpossibleDefaut"), "", GMS_Information, BMS_Ok);
    continuer = false;
    return;
  }
  // ValiderNomType receives 0 for a new type and the type's number for a renaming. Number and rank
  // are both taken before the entry, because the renaming can change the rank.
  const Cardinal type = ajout ? 0 : TypeCourant();
  const Integer avant = ajout ? 0 : RangTypeCourant();
  std::string texte = ajout ? "" : LibelleTypeCourantStocke();
  const bool valide = EditerCelluleListe(l, edtText, col, row, 13, true, false, ValiderSurTabulationOuRetour, touche,
                                         texte);
  // Set before the return below, so that a refused entry stops the editing. A renaming is still at
  // false here and gets its answer from the ranks further down.
  continuer = ajout && valide;
  if (!valide) return;
  const Cardinal fait = ValiderNomType(type, texte);
  if (fait == 0 || ajout) return;
  // The type moved in the name order: the next line is the one after it
  // only when it went up.
  const Integer apres = RangTypeCourant();
  // With the rank going from 5 to 2, 2 < 5 and the editing goes on. From 5 to 8 it stops, since
  // row 5 now holds the type that used to follow; an unchanged rank stops it too.
  continuer = apres < avant;
  RafraichirAffichageCourant(false, false, false, 1);
}

void EditerCelluleCouleurType(TOWKCustomList* l, Integer, Integer row, bool& continuer,
                              TypeToucheDeValidation& touche) {
  // Nothing on the add line: its entry goes on to the name (as Enter would).
  if (LigneAjout(l)) {
    touche = tvRetour;
    return;
  }
  continuer = false;
  if (!AccederLigneType(Rang(l, row))) return;
  TColor couleur = CouleurTypeCourant();
  if (!ServicesColonnesTypes.ChoisirCouleur(couleur)) return;
  if (ModifierCouleurTypeCourant(couleur)) ServicesColonnesTypes.ActualiserListe();
}

bool ChoisirDureeTypeCourant() {
  const Integer ligne = Choisir("SupConstDurée", DessinerLigneHeuresJour, NombreLignesHeuresJour());
  return ligne > 0 && ModifierDureeTypeCourant(ligne - 1);
}

bool ChoisirStructureTypes(const std::vector<Cardinal>& types, const TRect& place) {
  const Integer structure = ServicesEditionListes.ChoisirStructure(place);
  // The range is checked before the conversion, as a -1 cast to Byte would become 255.
  return structure >= 0 && structure <= 3 && AppliquerStructureTypes(Byte(structure), types);
}

bool ChoisirStructureTypeCourant(const TRect& place) {
  const Cardinal type = TypeCourant();
  // With no current type the test fails first and the picker is not opened.
  return type != 0 && ChoisirStructureTypes({type}, place);
}

TRoutinesColonne RoutinesColonneType(const std::string& colonne) {
  TRoutinesColonne r;
  if (colonne == "Couleur") {
    r.Entete = DessinerTitreCouleurType;
    r.Donnee = DessinerCelluleCouleurType;
    r.Edition = EditerCelluleCouleurType;
  } else if (colonne == "Nom") {
    r.Entete = TitreGras("SupConstNom");
    r.Donnee = DessinerCelluleNomType;
    r.Edition = EditerCelluleNomType;
  } else if (colonne == "Duree") {
    r.Entete = TitreGras("SupConstDurée");
    r.Donnee = TexteType(TexteDureeTypeCourant);
  } else if (colonne == "Structure") {
    r.Entete = TitreGras("SupConstStructure");
    r.Donnee = TexteType(TexteStructureTypeCourant);
  }
  // Routines left unset stay empty: duration and structure have no in-place edition, and no column
  // sets Creation.
  return r;
}

void BrancherLignesTypes(TQSSkinListe* liste) {
  TOWKStringList* interne = liste->Liste();
  liste->SurAccederAuPremier = [interne](TObject*, TListCoord c) {
    AccederLigneType(Rang(interne, c.Y));
    return false;
  };
  // The row is ignored because the walk goes forward one type at a time from where
  // SurAccederAuPremier placed it.
  liste->SurAvancer = [](TObject*, TListCoord) {
    AvancerLigneType();
    return false;
  };
  liste->SurSauverPointeurs = [](TObject*) { SauverPositionType(); };
  liste->SurRestaurerPointeurs = [](TObject*) { RestaurerPositionType(); };
}
