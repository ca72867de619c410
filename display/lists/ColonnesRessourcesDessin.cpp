/*
 * Draws and edits the cells of the resource lists, and runs the menu commands that give one value
 * to a whole selection. RoutinesColonneRessource turns a column key into its routines. Drawing
 * asks the view model to describe the cell of a row and paints that description; editing makes the
 * row's resource current, opens an in-place entry or a pick list, hands the result to a validation
 * routine and re-sorts once the run of entries ends. BrancherLignesRessources lets the list move
 * that same current resource, which drawing and editing share.
 */
#include "display/lists/ColonnesRessourcesDessin.h"

#include <algorithm>
#include <map>
#include <memory>

#include "display/Composition.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/SaisirTexteSkin.h"
#include "ui/skin/Skinnable.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"

// Shared by the cell editors and the selection commands, which open their pick lists, choosers and
// number entries through it.
TServicesEditionListes ServicesEditionListes;

namespace {

using T = TypeCelluleRessource;

// The data row of a grid row (from 1).
Integer Rang(TOWKCustomList* liste, Integer row) { return row - liste->FixedRows() + 1; }

TCanvas* Canevas(TOWKCustomList* liste) { return liste->Canvas(); }

// The left case falls through to the final return, so a value outside the three cases is also
// written from the left.
Cardinal Format(TAlignementCellule a) {
  switch (a) {
    case TAlignementCellule::Centre: return DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    case TAlignementCellule::Droite: return DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    case TAlignementCellule::Gauche: break;
  }
  return DT_LEFT | DT_VCENTER | DT_SINGLELINE;
}

// Font and brush put back as they were once the cell is drawn.
struct TGardeCanevas {
  // The canvas is borrowed and has to outlive the guard.
  TCanvas* c;
  TFontStyles style;
  TColor couleurFonte, brosse, plume;
  Integer taille;
  explicit TGardeCanevas(TCanvas* canevas)
      : c(canevas), style(canevas->Font()->Style()), couleurFonte(canevas->Font()->Color()),
        brosse(canevas->Brush()->Color()), plume(canevas->Pen()->Color()), taille(canevas->Font()->Size()) {}
  // Runs on each way out, which is what lets PeindreCelluleRessource return early after an image
  // without leaking its colours into the next cell.
  ~TGardeCanevas() {
    c->Font()->SetStyle(style);
    c->Font()->SetColor(couleurFonte);
    c->Font()->SetSize(taille);
    c->Brush()->SetColor(brosse);
    c->Pen()->SetColor(plume);
  }
};

}  // namespace

// The images stay in a static cache that owns them: callers may keep the pointer but must not
// delete it.
TGraphic* ImageColonne(const std::string& nom) {
  static std::map<std::string, std::unique_ptr<TGraphic>> images;
  std::unique_ptr<TGraphic>& image = images[nom];
  // An image is loaded at its first use only. A load that gave null leaves the entry empty and is
  // tried again at the next call.
  if (!image) image.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  return image.get();
}

void PeindreCelluleRessource(TOWKCustomList* liste, TRect& rect, const TCelluleRessource& cellule) {
  TCanvas* canevas = Canevas(liste);
  TGardeCanevas garde(canevas);
  // The order decides: when both flags are set, the white of Fond replaces the colour of the rows.
  if (cellule.Colorer) canevas->Brush()->SetColor(CouleurLignesListe(liste));
  if (cellule.Fond) canevas->Brush()->SetColor(clWhite);
  // An image excludes text: the remaining fields of the cell are not looked at.
  if (!cellule.Image.empty()) {
    canevas->FillRect(rect);
    DessinerImageCentree(ImageColonne(cellule.Image), canevas, rect);
    return;
  }
  // Starts from the style the list has set, so bold and italic are added to it rather than
  // replacing it.
  TFontStyles style = canevas->Font()->Style();
  if (cellule.Gras) style.Include(fsBold);
  if (cellule.Italique) style.Include(fsItalic);
  canevas->Font()->SetStyle(style);
  if (cellule.Rouge) canevas->Font()->SetColor(clRed);
  // Placed after the red test, so a cell with both flags comes out navy.
  if (cellule.Nouveau) {
    canevas->Font()->SetSize(8);
    canevas->Font()->SetColor(clNavy);
  }
  // A text read from the left that is wider than its cell ends in "...",
  // so that a name cut by its column shows that it goes on.
  std::string ecrit = cellule.Texte;
  // The font is already final here, since bold or a size of 8 changes the width of the text. In a
  // cell 100 pixels wide with Decalage 12 and Marge 3, the limit is 100 - 12 - 6 + 1 = 83 pixels.
  if (cellule.Alignement == TAlignementCellule::Gauche)
    TQSEcrireTexte::TronquerTexte(ecrit, canevas, "...", rect.Width() - cellule.Decalage - 2 * cellule.Marge + 1);
  if (cellule.Pave || cellule.Decalage > 0) {
    // The text only gets the shifted rectangle, so the whole cell is filled first; otherwise the
    // strip on its left would keep what was painted there before.
    canevas->FillRect(rect);
    TRect texte = rect;
    texte.Left += cellule.Decalage;
    if (cellule.Pave) {
      canevas->Brush()->SetColor(TColor(cellule.CouleurPave));
      canevas->Pen()->SetColor(TColor(cellule.CouleurPave));
      // The mark stands in the strip left of the text: with rect.Left 0 and Decalage 12, it runs
      // from x = 2 to x = 7 and leaves 5 pixels before the text's rectangle.
      const Integer x = texte.Left - 10, y = rect.Top + 5;
      canevas->Rectangle(x, y, x + 5, y + 7);
      canevas->Brush()->SetColor(garde.brosse);
    }
    EcrireTexteCellule(canevas, texte, cellule.Marge, Format(cellule.Alignement), ecrit, 2);
    return;
  }
  DessinerTexteCellule(canevas, rect, cellule.Marge, Format(cellule.Alignement), ecrit, 2);
}

TDessinColonne DessinCelluleRessource(TypeCelluleRessource type) {
  // The type is captured by value because the returned routine outlives this call. Only these two
  // types need to know whether a creation is under way.
  if (type == T::NomCreation || type == T::Nouveau)
    return [type](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      // Read at each painting and not when the column is built, since the list changes mode while
      // its columns stay.
      const bool creation = liste->ModeInteraction == ModeListeCreation;
      PeindreCelluleRessource(liste, rect, CelluleRessource(type, Rang(liste, row), creation));
    };
  return [type](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    PeindreCelluleRessource(liste, rect, CelluleRessource(type, Rang(liste, row)));
  };
}

void DessinerNomGroupe(TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState etat, TRect& rect) {
  TCelluleRessource c = CelluleRessource(T::NomGroupe, Rang(liste, row));
  // On a selected row, red text or the colour of the rows would cover the selection's own colours,
  // so the painter is told to leave font and brush as the list set them.
  if (etat.Contains(gdSelected)) {
    c.Rouge = false;
    c.Colorer = false;
  }
  PeindreCelluleRessource(liste, rect, c);
}

// --- titles ---------------------------------------------------------------------------------

namespace {

void DessinerTitreImage(TOWKCustomList* liste, Integer row, const TRect& rect, const char* image) {
  // With several fixed rows, only the topmost carries the image.
  if (row != 0) return;
  Canevas(liste)->FillRect(rect);
  DessinerImageCentree(ImageColonne(image), Canevas(liste), rect);
}

}  // namespace

void DessinerTitreVisible(TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  DessinerTitreImage(liste, row, rect, "Oeil");
}

void DessinerTitrePalette(TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  DessinerTitreImage(liste, row, rect, "PaletteDesCouleurs");
}

void DessinerTitreProprietaire(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
  // The teachers' number and key also serve any list type other than classes and groups.
  Byte numero = 4;
  std::string cle = "ColProfProprietaire";
  if (TypeListeCourante == TypeListeClasses) {
    numero = 8;
    cle = "ColClasseProprietaire";
  } else if (TypeListeCourante == TypeListeGroupes) {
    numero = 6;
    cle = "ColGroupeProprietaire";
  }
  TCanvas* canevas = Canevas(liste);
  TGardeCanevas garde(canevas);
  TFontStyles style = canevas->Font()->Style();
  style.Include(fsBold);
  canevas->Font()->SetStyle(style);
  std::string titre;
  // The title text comes back through the last argument, so this call has to precede the drawing.
  TitreColonne(canevas, rect, numero, cle, titre);
  DessinerTexteCellule(canevas, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre, 2);
}

// --- access cell ----------------------------------------------------------------------------

void DessinerCelluleAcces(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
  // The row number is not used: the cell shows the resource that is current when it is painted, so
  // the list must have moved to the row before.
  TCanvas* canevas = Canevas(liste);
  TGardeCanevas garde(canevas);
  const TQSSkinListe* skin = ListeSkinnee(liste);
  // The room search list is known by its component name; renaming it would give it the margins and
  // colours of the ordinary lists.
  const bool recherche = skin && skin->Name() == "RechercheListeSalles";
  if (recherche) {
    canevas->Font()->SetColor(clBlack);
    // The brush has to be chosen before the FillRect below. In consultation mode the list's own
    // brush stays.
    if (!EnConsultation()) canevas->Brush()->SetColor(CouleurLignesListe(liste));
  }
  canevas->FillRect(rect);
  Integer decalage = 0;
  if (RessourceCouranteProtegee()) {
    // The point appears only for a protected resource: red when the user has no access to it,
    // green otherwise.
    TGraphic* point = ImageColonne(RessourceCouranteInaccessible() ? "PointRougeEnRelief" : "PointVertEnRelief");
    canevas->Draw(rect.Left, rect.Top, point);
    // Moves the initials past the point: one 12 pixels wide shifts them by 15, or by 12 in the
    // search list, which adds no gap.
    decalage = point->Width() + (recherche ? 0 : 3);
  }
  canevas->Font()->SetSize(8);
  TRect texte = rect;
  texte.Left += decalage;
  EcrireTexteCellule(canevas, texte, recherche ? 0 : 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                     InitialesProprietaireCourant(), 2);
}

// --- pick-list rows ---------------------------------------------------------------------------

namespace {

void LignePick(TOWKCustomList* liste, Integer row, TRect& rect, Integer marge, Cardinal format,
               std::string (*texte)(Integer)) {
  // The text routines of the pick lists count from 0, unlike Rang: with one fixed row, grid row 3
  // asks for text 2 here, where Rang would give 3.
  DessinerTexteCellule(Canevas(liste), rect, marge, format | DT_VCENTER | DT_SINGLELINE,
                       texte(row - liste->FixedRows()), 2);
}

}  // namespace

void DessinerLigneCivilite(TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  LignePick(l, row, rect, 8, DT_LEFT, TexteLigneCivilite);
}
void DessinerLigneHeuresJour(TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  LignePick(l, row, rect, 0, DT_CENTER, TexteLigneHeuresJour);
}
void DessinerLigneHeuresSemaine(TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  LignePick(l, row, rect, 0, DT_CENTER, TexteLigneHeuresSemaine);
}
void DessinerLigneCursus(TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  LignePick(l, row, rect, 8, DT_LEFT, TexteLigneCursus);
}
void DessinerLigneCalendrier(TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& rect) {
  LignePick(l, row, rect, 7, DT_LEFT, TexteLigneCalendrier);
}

// --- rows -----------------------------------------------------------------------------------

void BrancherLignesRessources(TQSSkinListe* liste) {
  // The events keep this bare pointer, so the inner list has to live as long as they stay
  // installed.
  TOWKStringList* interne = liste->Liste();
  // The first access jumps to a row by its rank; SurAvancer then only steps on from the current
  // position, so the rows have to be read in order after the jump.
  liste->SurAccederAuPremier = [interne](TObject*, TListCoord c) {
    AccederLigneRessource(Rang(interne, c.Y));
    return false;
  };
  liste->SurAvancer = [](TObject*, TListCoord) {
    AvancerLigneRessource();
    return false;
  };
  // The list wants a data row, whatever its fixed rows.
  liste->SurParseur = [](TObject*, const std::string& texte) { return ChercherLigneRessource(texte); };
  liste->SurAccederInfoFantome = [](TObject*, Integer, Integer) { return TexteFantomeListeRessource(); };
  // Saving and restoring go together: walking the rows moves the current records, and the
  // restoration puts back what the rest of the program had current.
  liste->SurSauverPointeurs = [](TObject*) { SauverPositionsLignes(); };
  liste->SurRestaurerPointeurs = [](TObject*) { RestaurerPositionsLignes(); };
  // The row entered is copied for its entries; nothing is entered in
  // consultation mode.
  liste->SurRequeteModification = [interne](TObject*, TListCoord c) {
    // Consultation mode is tested first, so that the row is not even copied when the entry is
    // refused.
    return !EnConsultation() && EntrerLigneRessource(Rang(interne, c.Y));
  };
}

void ActualiserNombreLignesListeCourante() {
  // Done before anything else, so the counters are forgotten even when no list is on screen.
  OublierCompteursCFALignes();
  // The remainder keeps the index below NombreTypesListe. A type whose list has not been created
  // leaves nothing to update.
  IAffichageListe* affichage = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  TQSSkinListe* liste = affichage ? affichage->Liste() : nullptr;
  if (!liste) return;
  // Students have a line table of their own, counted as empty while it does not exist; the other
  // types share the view model's count.
  if (TypeListeCourante == TypeListeEtudiants)
    liste->ActualiserNombreLignes(TableLignesEleves ? Integer(TableLignesEleves->Nombre()) : 0, 2, 0);
  else
    liste->ActualiserNombreLignes(NombreLignesListeRessources(), 2, 0);
}

// --- editing --------------------------------------------------------------------------------

namespace {

bool EnModification(TOWKCustomList* l) { return l->ModeInteraction == ModeListeModification; }

// The row's resource is current and copied for the entry: the editing loop
// may have moved to another row since the list asked, and painting moves
// the current records.
void EntrerLigne(TOWKCustomList* l) {
  const TListCoord c = l->CelluleEnEdition();
  // Title rows are left out, so the rank handed on is at least 1. On the creation line there is no
  // resource to copy.
  if (EnModification(l) && c.Y >= l->FixedRows()) EntrerLigneRessource(Rang(l, c.Y));
}
bool EnCreation(TOWKCustomList* l) { return l->ModeInteraction == ModeListeCreation; }
// Grid rows count from 0 with the fixed ones included: with a RowCount of 10, row 9 is the last.
bool DerniereLigne(TOWKCustomList* l, Integer row) { return row >= l->RowCount() - 1; }

// A column the creation line does not enter: its editing goes on to the
// next column (as Enter would).
void Suivante(TypeToucheDeValidation& touche) { touche = tvRetour; }

// Whether the entry goes on to the next cell after it ended.
bool Continuer(bool tousLesCas = true) {
  // DrapeauxSaisie describes the entry that has just ended, so this must be asked before another
  // entry starts. A cancelled entry always stops the run; leaving the cell stops it only with
  // tousLesCas.
  if (DrapeauxSaisie & DS_Annule) return false;
  return !(tousLesCas && (DrapeauxSaisie & DS_Sortie));
}

void RetrierSiFin(TOWKCustomList* l, Integer row, bool continuer) {
  // Sorting between two entries would move the rows under the editor, so it waits until the run
  // stops or reaches the last row.
  if (!continuer || DerniereLigne(l, row)) RetrierListeOngletCourant();
}

}  // namespace

void EditerCelluleCode(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  // The refusals come before the entry opens, so the user does not type a code that cannot be
  // kept.
  if (EnModification(l) && (LigneComposanteRefusee() || SalleProtegeeRefusee(true))) {
    continuer = false;
    return;
  }
  std::string texte = CodeEnSaisie();
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 16, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  if (valide) {
    // A change refreshes the display. Both refusals beep and redraw the cell, so that the rejected
    // text gives way to the stored code, but only RefusSignale also ends the run of entries.
    const TIssueSaisie issue = ValiderCodeSaisi(texte);
    if (issue == TIssueSaisie::Modifiee) {
      RafraichirAffichageCourant(true, true, true, 0);
    } else if (issue == TIssueSaisie::RefusSignale || issue == TIssueSaisie::Refusee) {
      MessageBeep(MB_OK);
      if (issue == TIssueSaisie::RefusSignale) continuer = false;
      l->RedessinerCellule(col, row);
    }
  }
  if (!EnCreation(l)) RetrierSiFin(l, row, continuer);
}

void EditerCelluleNom(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  // Read once, so the validation, the refresh and the sort all go by the mode in which the entry
  // began.
  const bool creation = EnCreation(l);
  if (EnModification(l) &&
      (LigneComposanteRefusee() || SalleProtegeeRefusee(true) || DroitsPartiesEtClassesRefuses())) {
    continuer = false;
    return;
  }
  // The name is the column that the creation line does enter: it starts empty there, while the
  // code and the other values send the editing on to the next column.
  std::string texte = creation ? "" : NomEnSaisie();
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 30, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  if (valide) {
    const TIssueSaisie issue = ValiderNomSaisi(texte, creation);
    // A created name brings no refresh and no sort from this routine; both concern only the change
    // of an existing row.
    if (issue == TIssueSaisie::Modifiee && !creation) {
      RafraichirAffichageCourant(true, true, true, 0);
    } else if (issue == TIssueSaisie::RefusSignale || issue == TIssueSaisie::Refusee) {
      MessageBeep(MB_OK);
      if (issue == TIssueSaisie::RefusSignale) continuer = false;
      l->RedessinerCellule(col, row);
    }
  }
  if (!creation) RetrierSiFin(l, row, continuer);
}

void EditerCelluleNbMois(TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                         TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  std::string texte = NombreMoisCourant();
  const bool valide =
      EditerCelluleListe(l, edtInteger, col, row, 2, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  // Validation and continuation are independent: a value validated while leaving the cell is
  // stored although the run stops.
  if (valide) ValiderNombreMoisSaisi(texte);
  if (!continuer || DerniereLigne(l, row)) RetrierListe(TypeListeProfesseurs);
}

void EditerCelluleEffectif(TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                           TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  continuer = true;
  // These refusals are tested before the creation line here, so they can also stop the entry on
  // that line.
  if (LigneComposanteRefusee() || DroitsPartiesEtClassesRefuses()) {
    continuer = false;
    return;
  }
  if (EnCreation(l)) return Suivante(touche);
  if (SalleProtegeeRefusee(true)) {
    continuer = false;
    return;
  }
  std::string texte = std::to_string(EffectifDepartSaisie());
  const bool valide =
      EditerCelluleListe(l, edtInteger, col, row, 5, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  if (valide) ValiderEffectifSaisi(texte);
  if (!continuer || DerniereLigne(l, row)) {
    // The column serves both classes and rooms, so both lists are asked whether their sort depends
    // on it.
    RetrierSiTrieSur(TypeListeClasses, 6);
    RetrierSiTrieSur(TypeListeSalles, 6);
  }
}

void EditerCelluleLibelleLong(TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                              TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  if (DroitsPartiesEtClassesRefuses()) {
    continuer = false;
    return;
  }
  std::string texte = LibelleLongCourant();
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 73, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  if (valide) ValiderLibelleLongSaisi(texte);
  if (!continuer || DerniereLigne(l, row)) RetrierSiTrieSur(TypeListeClasses, 16);
}

namespace {

// A toggle: the entry stops at once; nothing on the creation line.
void Bascule(TOWKCustomList* l, bool& continuer, TypeToucheDeValidation& touche, TIssueSaisie (*basculer)(),
             Byte typeListe, Byte critere) {
  // Set before the creation test: on the creation line it is the key set by Suivante that carries
  // the editing on.
  continuer = false;
  if (EnCreation(l)) return Suivante(touche);
  // The sort follows a real change only; a refused toggle leaves the order of the rows alone.
  if (basculer() == TIssueSaisie::Modifiee) RetrierSiTrieSur(typeListe, critere);
}

}  // namespace

void EditerCelluleVisible(TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  continuer = false;
  if (EnCreation(l)) return Suivante(touche);
  // Nothing is typed in this cell: entering it flips the value and the editing ends there.
  BasculerVisibiliteCourante();
  // The sort criterion bears a different number in each list. A list type absent from this table
  // is toggled without being sorted again.
  static const std::map<Byte, Byte> criteres = {
      {TypeListeProfesseurs, 62}, {TypeListeClasses, 19}, {TypeListeGroupes, 7}, {TypeListeSalles, 10}};
  const auto c = criteres.find(TypeListeCourante);
  if (c != criteres.end()) RetrierSiTrieSur(c->first, c->second);
}

void EditerCellulePubliable(TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  continuer = false;
  if (EnCreation(l)) return Suivante(touche);
  BasculerPublicationCourante();
  // Comes before the sort and whatever the list type, so the types absent from the table below are
  // refreshed too.
  RafraichirAffichageCourant(true, true, true, 0);
  static const std::map<Byte, Byte> criteres = {
      {TypeListeMatieres, 12}, {TypeListeProfesseurs, 63}, {TypeListeClasses, 20}, {TypeListeSalles, 11}};
  const auto c = criteres.find(TypeListeCourante);
  if (c != criteres.end()) RetrierSiTrieSur(c->first, c->second);
}

void EditerCelluleModeCalcul(TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  continuer = false;
  if (EnCreation(l)) return Suivante(touche);
  BasculerModeCalculCourant();
  RetrierListeOngletCourant();
}

void EditerCelluleLiensEleve(TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  Bascule(l, continuer, touche, BasculerLiensEleveCourant, TypeListeClasses, 18);
}

namespace {

// Serves both limits: parJour picks the title, the drawing routine, the line count, the validation
// and the sort criteria, which have to stay in step.
void MaxHeures(TOWKCustomList* l, Integer row, bool& continuer, TypeToucheDeValidation& touche, bool parJour) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  if (!EnCreation(l) && SalleProtegeeRefusee(true)) {
    continuer = false;
    return;
  }
  Integer ligne = 0;
  const bool valide = ServicesEditionListes.ChoisirLigne(
      TraduireCle(parJour ? "SupConstMhj3" : "SupConstMhh3"), 140,
      parJour ? TDessinColonne(DessinerLigneHeuresJour) : TDessinColonne(DessinerLigneHeuresSemaine),
      parJour ? NombreLignesHeuresJour() : NombreLignesHeuresSemaine(), ligne);
  if (!valide) {
    continuer = false;
  } else if (ligne > 0) {
    parJour ? ValiderMaxHeuresJour(ligne) : ValiderMaxHeuresSemaine(ligne);
  }
  if (!continuer || DerniereLigne(l, row)) {
    // The column exists for teachers and classes, each with its own criterion numbers, so both
    // lists are asked.
    RetrierSiTrieSur(TypeListeProfesseurs, parJour ? 45 : 46);
    RetrierSiTrieSur(TypeListeClasses, parJour ? 8 : 9);
  }
}

}  // namespace

void EditerCelluleMHJ(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  MaxHeures(l, row, continuer, touche, true);
}
void EditerCelluleMHH(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  MaxHeures(l, row, continuer, touche, false);
}

namespace {

// The pick list of the selection dialog; 0 when not validated.
Integer Choisir(const char* titre, Integer largeur, TDessinColonne dessin, Integer lignes) {
  Integer ligne = 0;
  // Row 0 can be a real choice, so a cancelled dialog has to answer something else: the first row
  // gives 0, a cancel gives -1, and callers test the sign.
  return ServicesEditionListes.ChoisirLigne(TraduireCle(titre), largeur, dessin, lignes, ligne) ? std::max(ligne, 0)
                                                                                                 : -1;
}

}  // namespace

void EditerCelluleMatieres(TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  continuer = false;
  if (EnCreation(l)) return Suivante(touche);
  // The subjects are edited outside the cell, so continuer stays false and no run down the column
  // starts.
  EditerMatieresLigneCourante();
}

void EditerCelluleCursus(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  const Integer ligne = Choisir("SupConstCursus1", 210, DessinerLigneCursus, NombreCursus() + 1);
  if (ligne < 0)
    continuer = false;
  else
    ValiderCursusChoisi(ligne);
  if (DerniereLigne(l, row) || !continuer) RetrierListe(TypeListeClasses);
}

void EditerCelluleCalendrier(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  // No line is added here, unlike the cursus: the view model's count is already one of lines.
  const Integer ligne = Choisir("SupConstCalendriers1", 140, DessinerLigneCalendrier, NombreLignesCalendriers());
  if (ligne < 0)
    continuer = false;
  else
    ValiderCalendrierChoisi(ligne);
  if (!continuer || DerniereLigne(l, row)) RetrierSiTrieSur(TypeListeClasses, 12);
}

void AffecterCiviliteSelectionMenu() {
  // The new-entry button edits the civilities' list.
  Integer ligne = 0;
  // The count is given twice, as its present value and as the function itself, so that it can be
  // taken again once an entry has been added.
  if (!ServicesEditionListes.ChoisirLigneAvecNouveau(TraduireCle("SupConstCivilités2"), 140, DessinerLigneCivilite,
                                                     NombreCivilites(), 3, NombreCivilites, ligne))
    return;
  if (ligne > 0) AffecterCiviliteSelection(ligne);
}

void AffecterMaxHeuresSelectionMenu(bool parJour) {
  // Each branch keeps a title, a drawing routine and a count that belong together: the drawing
  // reads lines up to that count.
  const Integer ligne =
      parJour ? Choisir("SupConstMhj3", 140, DessinerLigneHeuresJour, NombreLignesHeuresJour())
              : Choisir("SupConstMhh3", 140, DessinerLigneHeuresSemaine, NombreLignesHeuresSemaine());
  if (ligne >= 0) AffecterMaxHeuresSelection(parJour, ligne);
}

void AffecterCursusSelectionMenu() {
  const Integer ligne = Choisir("SupConstCursus1", 210, DessinerLigneCursus, NombreCursus() + 1);
  if (ligne >= 0) AffecterCursusSelection(ligne);
}

void AffecterCalendrierSelectionMenu() {
  const Integer ligne = Choisir("SupConstCalendriers1", 140, DessinerLigneCalendrier, NombreLignesCalendriers());
  // A cancelled list gives -1 and leaves the selection untouched.
  if (ligne >= 0) AffecterCalendrierSelection(ligne);
}

void EditerCelluleFamille(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  if (EnCreation(l)) return Suivante(touche);
  if (SalleProtegeeRefusee(true)) {
    continuer = false;
    return;
  }
  // Stops the run by default; the chooser receives the flag by reference and sets it when the
  // entry may go on.
  continuer = false;
  ServicesEditionListes.ChoisirFamilleCellule(l, col, row, continuer);
  RetrierSiFin(l, row, continuer);
}

void EditerCelluleProprietaire(TOWKCustomList* l, Integer, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  EntrerLigne(l);
  continuer = false;
  if (EnCreation(l)) return Suivante(touche);
  // Tested after continuer was set to false, so in consultation mode the cell simply closes
  // without a chooser.
  if (EnConsultation()) return;
  continuer = ServicesEditionListes.ChoisirProprietaire(l);
  // While the run goes on and rows remain, the sorting waits. Otherwise the three lists that have
  // an owner column are asked, each with its own criterion.
  if (continuer && !DerniereLigne(l, row)) return;
  RetrierSiTrieSur(TypeListeProfesseurs, 60);
  RetrierSiTrieSur(TypeListeClasses, 17);
  RetrierSiTrieSur(TypeListeGroupes, 6);
}

TEditionColonne DetailCours(const std::string& valeur) {
  // The text is captured by copy: the routine is kept in the static table of
  // RoutinesColonneRessource, long after the argument is gone.
  return [valeur](TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
    EntrerLigne(l);
    continuer = false;
    if (EnCreation(l)) return Suivante(touche);
    DetailCoursRubrique(valeur);
  };
}

void AffecterSiteSelectionMenu() {
  Integer site = 0;
  // The chosen site comes back through the argument and is read only when the chooser was
  // validated.
  if (ServicesEditionListes.ChoisirSite(site)) AffecterSiteSelection(site);
}

void AffecterFamilleSelectionMenu() {
  // One inaccessible resource is enough to refuse the whole selection: with 1 out of 5, no family
  // is assigned and the singular message is shown.
  const Integer hors = NombreSelectionneesInaccessibles();
  if (hors == 0)
    ServicesEditionListes.ChoisirFamilleSelection();
  else
    AfficherMessage(true, TraduireCle(hors == 1 ? "EcrRessoUneFamilleNonModifiable" : "EcrRessoDesFamillesNonModifiables"),
                    "", GMS_Information, BMS_Ok);
}

TEditionColonne EditionQuotite(TQuotiteCFA quotite) {
  // Captured by value, so that each column of the table gets an editor bound to its own quota.
  return [quotite](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
    EntrerLigne(l);
    if (EnCreation(l)) return Suivante(touche);
    Integer minutes = MinutesQuotiteEnSaisie(quotite);
    const bool valide =
        SaisieDureeEnPlace(l, l->RectangleCellule(col, row), true, false, 0, 0, 2147483647, minutes);
    // For the monthly quota, leaving the cell does not stop the run; only a cancelled entry does.
    continuer = Continuer(quotite != TQuotiteCFA::Mensuelle);
    if (valide) ValiderQuotiteSaisie(quotite, minutes);
    if (!continuer || DerniereLigne(l, row)) RetrierListe(TypeListeProfesseurs);
  };
}

// --- column keys ----------------------------------------------------------------------------

TRoutinesColonne RoutinesColonneRessource(const std::string& cle) {
  // Up to four keys share a cell type and an editor; the places left over in cles are null.
  struct TEntree {
    const char* cles[4];
    T type;
    TEditionColonne edition;
  };
  // Built at the first call and kept. A null edition means that the column is drawn but cannot be
  // entered.
  static const TEntree entrees[] = {
      {{"ColProfCode", "ColClasseCode", "ColGroupeCode", "ColSalleCode"}, T::Code, EditerCelluleCode},
      {{"ColSalleNom"}, T::NomSalle, EditerCelluleNom},
      {{"ColProfIdentifiant", "ColClasseIdentifiant", "ColGroupeIdentifiant", "ColSalleIdentifiant"},
       T::Identifiant,
       nullptr},
      {{"ColProfFamille", "ColClasseFamille", "ColSalleFamille"}, T::Famille, EditerCelluleFamille},
      {{"ColProfMHJ", "ColClasseMHJ"}, T::MHJ, EditerCelluleMHJ},
      {{"ColProfMHH", "ColClasseMHH"}, T::MHH, EditerCelluleMHH},
      {{"ColProfOccAnnuel", "ColClasseOccAnnuel", "ColSalleOcc"}, T::OccAnnuel, nullptr},
      {{"ColProfOccPeriode", "ColClasseOccPeriode"}, T::OccPeriode, nullptr},
      {{"ColProfProprietaire", "ColClasseProprietaire", "ColGroupeProprietaire"}, T::Proprietaire,
       EditerCelluleProprietaire},
      {{"ColProfVisible", "ColClasseVisible", "ColGroupeVisible", "ColSalleVisible"}, T::Visible,
       EditerCelluleVisible},
      {{"ColProfPubliable", "ColClassePubliable", "ColSallePubliable"}, T::Publiable, EditerCellulePubliable},
      {{"ColProfMatiere"}, T::Matieres, EditerCelluleMatieres},
      {{"ColProfT1Periode"}, T::T1Periode, DetailCours("T1")},
      {{"ColProfT2ThPeriode"}, T::T2ThPeriode, nullptr},
      {{"ColProfT2ThRealisePeriode"}, T::T2ThRealisePeriode, DetailCours("T2")},
      {{"ColProfT3RealisePeriode"}, T::T3RealisePeriode, DetailCours("T3")},
      {{"ColProfNbMois"}, T::NbMois, EditerCelluleNbMois},
      {{"ColProfQuotiteMensuelle"}, T::QuotiteMensuelle, EditionQuotite(TQuotiteCFA::Mensuelle)},
      {{"ColProfModeCalcul"}, T::ModeCalcul, EditerCelluleModeCalcul},
      {{"ColProfT1"}, T::T1, EditionQuotite(TQuotiteCFA::T1)},
      {{"ColProfT2Th"}, T::T2Th, nullptr},
      {{"ColProfT3"}, T::T3, EditionQuotite(TQuotiteCFA::T3)},
      {{"ColProfCoefficient"}, T::Coefficient, nullptr},
      {{"ColProfT1MaxHebdo"}, T::T1MaxHebdo, EditionQuotite(TQuotiteCFA::T1MaxHebdo)},
      {{"ColProfT1MaxCycle"}, T::T1MaxCycle, EditionQuotite(TQuotiteCFA::T1MaxCycle)},
      {{"ColProfT1Annuel"}, T::T1Annuel, DetailCours("T1")},
      {{"ColProfT2ThAnnuel"}, T::T2ThAnnuel, nullptr},
      {{"ColProfT3AnnuelPourHS"}, T::T3AnnuelPourHS, nullptr},
      {{"ColProfA1"}, T::A1, DetailCours("A1")},
      {{"ColProfT1Disponible"}, T::T1Disponible, nullptr},
      {{"ColProfT3Disponible"}, T::T3Disponible, nullptr},
      {{"ColProfHSS"}, T::HSS, nullptr},
      {{"ColProfHSA"}, T::HSA, nullptr},
      {{"ColProfA2"}, T::A2, DetailCours("A2")},
      {{"ColProfHC"}, T::HC, nullptr},
      {{"ColClasseCursus"}, T::Cursus, EditerCelluleCursus},
      {{"ColClasseEffSaisi", "ColClasseEffectif"}, T::EffectifSaisi, EditerCelluleEffectif},
      {{"ColClasseEffCalcule"}, T::EffectifCalcule, nullptr},
      {{"ColClasseCalendrier"}, T::Calendrier, EditerCelluleCalendrier},
      {{"ColGroupeEffSaisi"}, T::EffectifSaisiGroupe, EditerCelluleEffectif},
      {{"ColGroupeEffCalcule"}, T::EffectifGroupe, nullptr},
      {{"ColProfMotDePasse"}, T::MotDePasse, nullptr},
  };
  TRoutinesColonne r;
  // The search does not stop at a match, so a key written in two entries would get the routines of
  // the later one.
  for (const TEntree& e : entrees)
    for (const char* c : e.cles)
      if (c && cle == c) {
        r.Donnee = DessinCelluleRessource(e.type);
        r.Edition = e.edition;
      }
  // The name columns also need a routine for the creation line. "ColSalleNom" keeps the drawing
  // found in the table above, so this block has to come after the search.
  if (cle == "ColProfNom" || cle == "ColGroupeNom" || cle == "ColClasseNom" || cle == "ColSalleNom") {
    r.Edition = EditerCelluleNom;
    r.Creation = DessinCelluleRessource(T::NomCreation);
    // The plain name, unless the list draws its own (the rooms' has its group, the groups' their marks).
    if (cle == "ColGroupeNom")
      r.Donnee = DessinerNomGroupe;
    else if (cle != "ColSalleNom")
      r.Donnee = DessinCelluleRessource(T::Nom);
  }
  if (cle == "ColProfProprietaire" || cle == "ColClasseProprietaire" || cle == "ColGroupeProprietaire")
    r.Entete = DessinerTitreProprietaire;
  if (cle == "ColProfVisible" || cle == "ColClasseVisible" || cle == "ColGroupeVisible" || cle == "ColSalleVisible")
    r.Entete = DessinerTitreVisible;
  // These three keys have no entry in the table, so only their editing is supplied here and Donnee
  // stays unset. "ColSalleAcces" is the reverse case, with a drawing and no editing.
  if (cle == "ColClasseLibelleLong") r.Edition = EditerCelluleLibelleLong;
  if (cle == "ColClasseLiensEleve") r.Edition = EditerCelluleLiensEleve;
  if (cle == "ColSalleEff") r.Edition = EditerCelluleEffectif;
  if (cle == "ColSalleAcces") r.Donnee = DessinerCelluleAcces;
  // An unknown key gives back the default value, without any routine from here.
  return r;
}

// --- menu commands ----------------------------------------------------------------------------

void AffecterMotDePasseSelection() {
  std::string motDePasse;
  if (!SaisirTexteSkin(TraduireCle("SupConstAffecter"), 30, TraduireCle("SupAffCoursMotDePasse"), motDePasse, true))
    return;
  // The rows are counted again only when the assignment reports a change.
  if (ModifierMotDePasseSelection(motDePasse)) ActualiserNombreLignesListeCourante();
  // Overwrites the characters before the string is released. The length is unchanged, so the
  // existing buffer is reused and not replaced by a new one.
  motDePasse.assign(motDePasse.size(), '\0');
}

void AffecterNbSallesSelectionMenu() {
  // The entry proposes the value of the first selected resource; once validated, the number goes
  // to the whole selection.
  Integer valeur = NombreSallesPremiereSelection();
  if (ServicesEditionListes.SaisirNombre(valeur)) AffecterNbSallesSelection(valeur);
}

void AffecterEffectifSelectionMenu() {
  Integer valeur = EffectifPremiereSelection();
  // A cancelled entry leaves each resource with its own headcount, even when they differ.
  if (ServicesEditionListes.SaisirNombre(valeur)) AffecterEffectifSelection(valeur);
}
