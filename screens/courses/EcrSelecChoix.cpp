// The value pickers over the selection dialog and the installer of the
// hooks that open it (screens/courses/EcrSelec.h).
#include <algorithm>
#include <functional>

#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SupSite.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "containers/EnsembleNumeros.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "data/courses/SupCours.h"
#include "display/Composition.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/FicheListeCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "display/lists/FicheAffichagePlanning.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "viewmodel/lists/TypesCours.h"
#include "framework/Traduction.h"
#include "platform/qt/Graphics.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrChoixRessourcesCours.h"
#include "screens/courses/EcrLstSelection.h"
#include "screens/courses/EcrSelec.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/grid/DonneesGrilleLabel.h"
#include "viewmodel/lists/TriCours.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/settings/Ponderations.h"

namespace {

// Screen rectangle the pickers pass to Afficher when their caller gives no place. Application and
// its main form are both tested, so a call made before either exists still gets a usable
// rectangle, a fixed 1024 x 768 one at the origin.
TRect RectanglePrincipal() {
  if (TCustomForm* f = Application ? Application->MainForm() : nullptr) return f->BoundsRect();
  return TRect(0, 0, 1024, 768);
}

// A plain list prepared with one column; the caller shows it.
TFicheSelection* PreparerListe(const std::string& titre, Integer largeur, const TDessinColonne& dessin,
                               bool avecAucun, Byte avecNouveau = 0) {
  // The dialog is shared, so it is hidden first and prepared from scratch on each use. Whatever
  // the caller sets on it (CibleNouveau, NombreLignesNouveau, the caption of BoutonAnnuler) has to
  // come after this function returns, since those fields describe the current use only.
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(GS_Liste, avecAucun, avecNouveau, false, 0, false);
  f->SetCaption(titre);
  TOWKStringList* l = f->ListeSelection->Liste();
  // The columns of the previous use, with their drawing routines, go before the new one is added.
  // Without this the list would show both sets side by side.
  l->SupprimerColonnes();
  l->AjouterColonne("1", largeur, nullptr, nullptr, dessin, nullptr);
  // AvecMultiSelec is left out, so at most one row is chosen and the callers read only
  // LigneSelectionnee(1).
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecModification});
  return f;
}

}  // namespace

// On a false answer `ligne` keeps the value the caller gave it. It is written only after a
// validated dialog with a selected row, so a caller can pass its present choice in and ignore a
// cancel.
bool ChoisirLigneSelection(const std::string& titre, Integer largeur, const TDessinColonne& dessin, Integer lignes,
                           Integer& ligne, Byte cibleNouveau, const std::function<Integer()>& lignesApres) {
  // The new-entry button needs both a known target and a way to count the rows again. A target of
  // 1 without `lignesApres`, or a target of 4, gives the same plain list as no target at all.
  const bool nouveau = ((cibleNouveau >= 1 && cibleNouveau <= 3) || cibleNouveau == 5) && lignesApres;
  TFicheSelection* f = PreparerListe(titre, largeur, dessin, false, nouveau ? 1 : 0);
  if (nouveau) {
    f->CibleNouveau = cibleNouveau;
    f->NombreLignesNouveau = lignesApres;
  }
  // The order of the two tests matters: Afficher runs the modal dialog, and the selection is
  // meaningful only once it has returned. A validation with no row selected counts as a cancel.
  if (f->Afficher(RectanglePrincipal(), lignes) != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0)
    return false;
  ligne = f->ListeSelection->LigneSelectionnee(1);
  return true;
}

// The extra first row shifts the sites by one. With 3 sites the list has 4 rows; row 1 gives 0 and
// row 3 gives the site at position 2. Without a sites table the count is 0 and the empty choice is
// the only row. `site` is left alone when the dialog is not validated.
bool ChoisirSiteSelection(Integer& site) {
  const TSites* sites = SitesInstance();
  const Integer nombre = sites ? sites->NombreSites() : 0;
  // Row 1 the empty choice, row r the site at position r - 1.
  auto dessin = [sites](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    // `row` is the row as the grid paints it; LigneDonnee turns it into the data row, counted from
    // 1. The mapping to a site below must be the same as the one used after validation, or the
    // user would get another site than the one he read.
    const Integer ligne = liste->LigneDonnee(row);
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (ligne <= 1 || !sites) {
      DessinerTexteCellule(c, r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle("SupConstAucun1"), 2);
      return;
    }
    const Cardinal s = sites->SiteALaPosition(ligne - 1);
    // FillRect paints with the brush, so the cell's colour is put aside while the site's swatch is
    // drawn and restored before the text. The canvas belongs to the list and serves the other
    // cells too.
    const TColor brosse = c->Brush()->Color();
    c->Brush()->SetColor(sites->CouleurSite(s));
    c->FillRect(TRect{r.Left + 3, r.Top + 3, r.Left + 11, r.Bottom - 3});
    c->Brush()->SetColor(brosse);
    // The swatch covers pixels 3 to 11 of the cell. The text zone starts at 12 and the margin of 3
    // is added to it, which keeps the name clear of the colour.
    TRect zone = r;
    zone.Left += 12;
    DessinerTexteCellule(c, zone, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, sites->NomSite(s), 2);
  };
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(GS_Liste, true, 1, false, 0, false);
  f->SetCaption(TraduireCle("EcrEditionSites"));
  // Target 7 is the sites. It needs no NombreLignesNouveau here, because the dialog counts the
  // sites itself after the button was used.
  f->CibleNouveau = 7;
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 140, nullptr, nullptr, dessin, nullptr);
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecModification});
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  if (f->Afficher(RectanglePrincipal(), nombre + 1) != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0)
    return false;
  const Integer ligne = f->ListeSelection->LigneSelectionnee(1);
  site = ligne <= 1 || !sites ? 0 : Integer(sites->SiteALaPosition(ligne - 1));
  return true;
}

// Works on the row table rather than on a plain list: Preparer builds the rows for the kind, the
// drawing routine reads them through LigneTable, and the same rows are read again to collect the
// answer. The result holds record numbers in the order in which the list gives its selected rows.
std::vector<Cardinal> ChoisirRessourcesSelection(Byte genreRessource) {
  std::vector<Cardinal> choisies;
  const Byte genre = GenreSelectionDeRessource(genreRessource);
  // GS_Liste is the answer for a resource kind that has no selection of its own. It is refused
  // here because a plain list has no row table for LigneTable to read.
  if (genre == GS_Liste || !Ressources()) return choisies;
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(genre, false, 0, false, 0, false);
  f->SetCaption(TraduireCle("EcrSelecSelectionner"));
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  auto dessin = [f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    if (!ligne) return;
    std::string texte;
    if (ligne->Rubrique) {
      // A heading's key is its number times BlocCleSelection, plus a remainder the division drops.
      // With a block of B, a key from 3B to 4B - 1 gives the heading 3.
      texte = TexteRubriqueSelection(Integer(ligne->Cle / BlocCleSelection));
    } else if (!ligne->LignePartition) {
      // Painting can happen at any moment while other code relies on the current resource. The
      // position is therefore pushed before the read and popped after it, also when the read
      // fails, in which case the text stays empty.
      XiEmpilerPosition(Ressources());
      if (XiLire(Ressources(), ligne->Element)) texte = NomRessourceCourante();
      XiDepilerPosition(Ressources());
    }
    TRect zone = r;
    // Only the kinds 3 and 4 list classes together with their parts. A class stays at the left
    // edge and its parts are moved 12 pixels to the right, so the eye sees which class they fall
    // under; other kinds are not moved.
    if (ligne->GenreRessource == 3 || ligne->GenreRessource == 4) zone.Left += ligne->LigneClasse ? 0 : 12;
    DessinerTexteCellule(c, zone, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
  };
  l->AjouterColonne("1", 160, nullptr, nullptr, dessin, nullptr);
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecModification});
  if (f->Afficher(RectanglePrincipal(), NombreLignesVisiblesSelection()) != mrOk) return choisies;
  // With several rows selected, headings and partition lines can be among them. They are dropped,
  // as are rows whose record is 0, so the result holds resources only and can be empty even after
  // a validation.
  for (Integer i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (const TypeLigneSelection* ligne = f->LigneTable(f->ListeSelection->LigneSelectionnee(i));
        ligne && !ligne->Rubrique && !ligne->LignePartition && ligne->Element != 0)
      choisies.push_back(ligne->Element);
  return choisies;
}

// The answer is the dialog's own modal result, not a plain yes or no. `positions` is emptied only
// once the dialog is validated, so a cancel keeps the caller's content. A validation on headings
// alone returns mrOk with `positions` empty, which callers have to expect.
Integer ChoisirMatieresSelection(bool multiple, std::vector<Cardinal>& positions, const TRect& place) {
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(GS_Matieres, false, 0, false, 0, false);
  f->SetCaption(TraduireCle("SupConstMatières2"));
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  // Column 1 the code, column 2 the name; a heading row its text in column 2,
  // the row filled with the list's colour of its first level while it is
  // not selected.
  auto colonne = [f](bool nom) {
    // `nom` is captured by copy because this inner routine is stored in the column and runs long
    // after the call that made it has returned.
    return [f, nom](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState etat, TRect& r) {
      const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
      TCanvas* c = liste->Canvas();
      // The brush is set before FillRect, which paints with it. A selected heading keeps the brush
      // it was given, so that the selection remains visible on it.
      if (ligne && ligne->Rubrique && !etat.Contains(gdSelected)) c->Brush()->SetColor(CouleurFondNiveau(liste, 1, 2));
      c->FillRect(r);
      if (!ligne) return;
      std::string texte;
      if (ligne->Rubrique) {
        if (nom) texte = TexteRubriqueSelection(Integer(ligne->Cle / BlocCleSelection));
      } else if (LireMatiere(ligne->Element)) {
        texte = nom ? LibelleMatiereCourante() : CodeMatiereCourante();
      }
      DessinerTexteCellule(c, r, 5, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
    };
  };
  l->AjouterColonne("1", 200, nullptr, nullptr, colonne(false), nullptr);
  l->AjouterColonne("2", 310, nullptr, nullptr, colonne(true), nullptr);
  f->ListeSelection->SetOWKOptions(multiple ? TOWKOptions{AvecMultiSelec, AvecModification}
                                            : TOWKOptions{AvecModification});
  // Must come before the rows are counted: NombreLignesVisiblesSelection is evaluated in the call
  // to Afficher just after, and opening a heading changes how many rows are visible.
  f->OuvrirRubriqueUnique();
  const TModalResult resultat = f->Afficher(place, NombreLignesVisiblesSelection());
  if (resultat != mrOk) return resultat;
  positions.clear();
  for (Integer i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i) {
    const TypeLigneSelection* ligne = f->LigneTable(f->ListeSelection->LigneSelectionnee(i));
    if (!ligne || ligne->Rubrique || !TableMatieres()) continue;
    // What is stored is the subject's rank in the NomCode index, not its record number. Such a
    // rank holds only while the index is unchanged, so it should be used before subjects are
    // added, renamed or removed.
    positions.push_back(XiPositionDeFiche(TableMatieres(), ligne->Element, IndexMatieres::NomCode));
    // One subject: made current as well, and its position given as for a
    // multiple choice (the course cards read it from there).
    if (!multiple) {
      // The drawing routine calls LireMatiere for each row it paints, so the current subject after
      // the dialog is whichever cell was painted last. Reading the chosen one again makes the
      // table stand on it for the caller.
      LireMatiere(ligne->Element);
      break;
    }
  }
  return resultat;
}


namespace {

// A plain list of one text column (margin 3 or 8), placed at `place`:
// the row chosen (from 1), 0 when not validated.
Integer ChoisirTexte(const std::string& titre, Integer lignes, const TRect& place, Integer marge,
                     std::function<std::string(Integer ligne)> texte, Cardinal format = DT_LEFT) {
  // `texte`, `marge` and `format` are copied into the routine, which stays in the list's column
  // after this function has returned. Capturing them by reference would leave the column reading
  // dead locals at a later repaint.
  auto dessin = [texte, marge, format](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    liste->Canvas()->FillRect(r);
    DessinerTexteCellule(liste->Canvas(), r, marge, format | DT_VCENTER | DT_SINGLELINE,
                         texte(liste->LigneDonnee(row)), 2);
  };
  TFicheSelection* f = PreparerListe(titre, 140, dessin, false);
  // Zero can stand for "not validated" because rows are counted from 1. The pickers below turn it
  // into -1 and shift the other rows down by one.
  if (f->Afficher(place, lignes) != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0) return 0;
  return f->ListeSelection->LigneSelectionnee(1);
}

}  // namespace

// Row 1 is the empty choice and rows 2 to 6 are the periods 0 to 4. Choosing row 3 shows the name
// of period 1 and returns 2, from which the caller takes 2 - 1 = 1. A cancel gives -1, distinct
// from the 0 of "none".
Integer ChoisirPeriodeSelection(const TRect& place) {
  const Integer ligne = ChoisirTexte(TraduireCle("SupConstPériode2"), 6, place, 3, [](Integer l) {
    return l <= 1 ? TraduireCle("SupConstAucun1") : NomPeriodeCalendrier(l - 2);
  });
  return ligne == 0 ? -1 : ligne - 1;
}

Integer ChoisirStructureSelection(const TRect& place) {
  // The array is static, which lets the captureless routine below read it. Only the keys are
  // stored here; they are translated when a row is painted, so the array holds no text of a
  // particular language.
  static const char* const cles[] = {Q_CLE_TRADUCTION("SupConstAucune1"), Q_CLE_TRADUCTION("SupConstClasse"),
                                     Q_CLE_TRADUCTION("SupConstParties"), Q_CLE_TRADUCTION("SupConstOption1")};
  const Integer ligne = ChoisirTexte(TraduireCle("SupConstStructure"), 4, place, 3, [](Integer l) {
    // Rows outside 1 to 4 give an empty text instead of reading past the array.
    return l >= 1 && l <= 4 ? TraduireCle(cles[l - 1]) : std::string();
  });
  return ligne == 0 ? -1 : ligne - 1;
}

// One row for each place of the day. Row 1 returns 0 and shows 2 half places; row 3 returns 2 and
// shows 2 x 2 + 2 = 6. The caller has to apply the same formula to the returned value, since it is
// a rank and not a length.
Integer ChoisirDureeSelection(const TRect* place) {
  const Integer ligne = ChoisirTexte(
      TraduireCle("SupConstDurée2"), NombrePlacesParJour(), place ? *place : RectanglePrincipal(), 3,
      [](Integer l) { return TexteHeure(2 * (l - 1) + 2); }, DT_CENTER);
  return ligne == 0 ? -1 : ligne - 1;
}

// The fixed row count of 1 passed to Preparer reserves the title row that the `titre` routines
// paint. `duCours` only changes the kind, and so which typologies the row table holds; drawing and
// reading are the same for both.
Cardinal ChoisirTypologieSelection(bool duCours, const TRect* place) {
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(duCours ? GS_TypologiesDuCours : GS_Typologies, false, 1, false, 1, false);
  f->SetCaption(TraduireCle("EcrEditionTypes"));
  f->CibleNouveau = 1;  // the new-entry button edits the types' list
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  auto titre = [](const char* cle) {
    return [cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
      TCanvas* c = liste->Canvas();
      c->FillRect(r);
      // The colour column passes a null key: its title cell is filled but has no text.
      if (!cle) return;
      c->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(c, r, 8, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    };
  };
  auto cellule = [f](Integer colonne) {
    return [f, colonne](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
      const TypeLigneSelection* ligne = f->LigneTable(liste->LigneDonnee(row));
      TCanvas* c = liste->Canvas();
      c->FillRect(r);
      if (!ligne || !TableTypologies()) return;
      // The colour, name and structure routines below read the current typology, so the row's
      // record has to be made current first. Each cell does this for itself and puts the former
      // position back, which keeps the painting from moving the table under its other users.
      XiEmpilerPosition(TableTypologies());
      if (XiLire(TableTypologies(), ligne->Element)) {
        if (colonne == 0) {
          const TColor brosse = c->Brush()->Color();
          c->Brush()->SetColor(CouleurTypeCourant());
          c->FillRect(TRect{r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3});
          c->Brush()->SetColor(brosse);
        } else {
          // Column 1 is the name; the value 3 given to the last column falls in the other branch
          // and paints the structure, with a smaller margin.
          DessinerTexteCellule(c, r, colonne == 1 ? 8 : 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                               colonne == 1 ? NomTypeCourant(false) : TexteStructureTypeCourant(), 2);
        }
      }
      XiDepilerPosition(TableTypologies());
    };
  };
  l->AjouterColonne("0", 30, titre(nullptr), nullptr, cellule(0), nullptr);
  l->AjouterColonne("1", 140, titre("SupConstNom"), nullptr, cellule(1), nullptr);
  l->AjouterColonne("3", 100, titre("SupConstStructure"), nullptr, cellule(3), nullptr);
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecModification});
  if (f->Afficher(place ? *place : RectanglePrincipal(), NombreLignesVisiblesSelection(), nullptr, true) != mrOk ||
      f->ListeSelection->NombreLignesSelectionnees() == 0)
    return 0;
  // The row is looked up after the dialog has closed, so the row table must still be the one it
  // was prepared with. A row that cannot be found gives 0, the same answer as a cancel.
  const TypeLigneSelection* ligne = f->LigneTable(f->ListeSelection->LigneSelectionnee(1));
  return ligne ? ligne->Element : 0;
}

namespace {

// The record at position `ligne` (from 1) of a table's index, 0 past it.
Cardinal FicheALaLigne(void* table, Integer ligne, Integer index) {
  // Zero covers a missing table and a row below 1 as well, so the drawing routines and the pickers
  // need a single test. The row is turned into Cardinal only after the test, as a negative one
  // would become a huge position.
  return table && ligne >= 1 ? XiFicheALaPosition(table, Cardinal(ligne), index) : 0;
}

}  // namespace

Integer DecalageAlignementPonderation(TCanvas* canvas, const std::string& texte, bool coefficient) {
  // The separators of the column's texts fall one under the other: the cell
  // ends the width of its longest tail ("/36000", or ",000" and the rounding
  // mark) before its edge, less the width of this text's own tail.
  const std::string plusLongue = coefficient ? std::string(",000") + MarqueValeurApprochee : "/36000";
  // With characters 6 pixels wide, "/36000" takes 36 and the "/18" of "1/18" takes 18. The offset
  // is 36 - 18 = 18, so the text ends 18 pixels before the edge and its "/" starts 36 before it,
  // as in the other rows. A text without separator has a tail of 0 and ends where the separators
  // begin. Both "," and "." are accepted for a coefficient.
  const std::size_t separateur = texte.find_first_of(coefficient ? ",." : "/");
  const Integer queue = separateur == std::string::npos ? 0 : canvas->TextWidth(texte.substr(separateur));
  return canvas->TextWidth(plusLongue) - queue;
}

// Both columns paint the same record in two forms, found by its rank in the Valeur index. The
// final lookup uses that same index, so it lands on the row the user saw. After a validation
// `ponderation` is overwritten even if the lookup gives 0, and the answer is then false; after a
// cancel it is untouched.
bool ChoisirPonderationSelection(const std::string& titre, Cardinal& ponderation) {
  auto colonne = [](bool coefficient) {
    return [coefficient](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
      TCanvas* c = liste->Canvas();
      c->FillRect(r);
      const Cardinal p = FicheALaLigne(Ponderations(), liste->LigneDonnee(row), IndexPonderations::Valeur);
      if (p == 0) return;
      const std::string texte = FormaterPonderationNumero(p, coefficient ? 10 : 6, false);
      TRect zone = r;
      zone.Right -= DecalageAlignementPonderation(c, texte, coefficient);
      DessinerTexteCellule(c, zone, 8, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, texte, 2);
    };
  };
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(GS_Liste, false, 1, false, 0, false);
  f->SetCaption(titre);
  f->CibleNouveau = 2;  // the new-entry button edits the weightings' list
  // One routine gives the row count both for the first display and after the list was edited, so
  // the two cannot differ.
  f->NombreLignesNouveau = [] { return Integer(Ponderations() ? XiNombreFiches(Ponderations()) : 0); };
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 140, nullptr, nullptr, colonne(false), nullptr);
  l->AjouterColonne("2", 100, nullptr, nullptr, colonne(true), nullptr);
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecModification});
  if (f->Afficher(RectanglePrincipal(), f->NombreLignesNouveau()) != mrOk ||
      f->ListeSelection->NombreLignesSelectionnees() == 0)
    return false;
  ponderation = FicheALaLigne(Ponderations(), f->ListeSelection->LigneSelectionnee(1), IndexPonderations::Valeur);
  return ponderation != 0;
}

bool ChoisirRegroupementSelection(const TRect& place, Cardinal& regroupement) {
  // Row 1 no grouping, row r the grouping at position r - 1 by name.
  auto dessin = [](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    liste->Canvas()->FillRect(r);
    const Integer ligne = liste->LigneDonnee(row);
    std::string texte = TraduireCle("SupConstAucune1");
    // Row 1 is the empty choice, so the index position is one less than the row: row 4 shows the
    // third grouping by name. The same shift is applied when the answer is read below.
    if (ligne > 1) texte = NomRegroupement(FicheALaLigne(TableRegroupements(), ligne - 1, IndexRegroupements::Nom));
    DessinerTexteCellule(liste->Canvas(), r, 8, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
  };
  TFicheSelection* f = PreparerListe(TraduireCle("EcrSelecRegroupementCours"), 140, dessin, true);
  f->CibleNouveau = 4;  // nothing to create from here
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  // The empty choice adds one row, so the list is never empty, even with no grouping or no table.
  const Integer lignes = Integer(TableRegroupements() ? XiNombreFiches(TableRegroupements()) : 0) + 1;
  if (f->Afficher(place, lignes) != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0) return false;
  const Integer ligne = f->ListeSelection->LigneSelectionnee(1);
  regroupement = ligne > 1 ? FicheALaLigne(TableRegroupements(), ligne - 1, IndexRegroupements::Nom) : 0;
  return true;
}

// `avecNouveau` only decides whether the button is offered; the target and the row count are set
// in both cases. `statut` is written after a validation only, and a true answer guarantees that it
// is not 0.
bool ChoisirStatutSelection(const TRect& place, bool avecNouveau, Cardinal& statut) {
  auto nombre = [] { return Integer(Statuts() ? XiNombreFiches(Statuts()) : 0); };
  // Row r the status at position r by name.
  auto dessin = [](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    liste->Canvas()->FillRect(r);
    const Cardinal s = FicheALaLigne(Statuts(), liste->LigneDonnee(row), IndexStatuts::Nom);
    TFicheStatut fiche{};
    // The record is copied into a local structure, so no current position of the table has to be
    // saved or restored here. A row without a record stays blank.
    if (s == 0 || !XiCopierFiche(Statuts(), s, &fiche)) return;
    DessinerTexteCellule(liste->Canvas(), r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, LireChaineCourte(fiche.Nom, 30),
                         2);
  };
  TFicheSelection* f = PreparerListe(TraduireCle("SupConstStatut1"), 140, dessin, false, avecNouveau ? 1 : 0);
  f->CibleNouveau = 6;  // the new-entry button opens the statuses' page
  f->NombreLignesNouveau = nombre;
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  if (f->Afficher(place, nombre()) != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0) return false;
  statut = FicheALaLigne(Statuts(), f->ListeSelection->LigneSelectionnee(1), IndexStatuts::Nom);
  return statut != 0;
}

void ChoisirMaxHeuresMatieresSelection(bool parJour, const TRect& place) {
  const std::string titre = " " + TraduireCle("SupConstMh.2") + " " +
                            TraduireCle(parJour ? "EcrMatiereJournalier" : "EcrMatiereHebdo");
  TFicheSelection* f =
      PreparerListe(titre, 140, parJour ? TDessinColonne(DessinerLigneHeuresJour) : TDessinColonne(DessinerLigneHeuresSemaine),
                    false);
  const Integer lignes = parJour ? NombreLignesHeuresJour() : NombreLignesHeuresSemaine();
  if (f->Afficher(place, lignes) != mrOk || f->ListeSelection->NombreLignesSelectionnees() == 0) return;
  const Integer r = f->ListeSelection->LigneSelectionnee(1);
  // The selection is copied after the dialog has closed and the change works on that copy. An
  // empty selection ends here, before any subject or list is touched.
  TEnsembleNumeros matieres;
  TableIndCopier(InfosListes[1].SelectionAffichee, matieres);
  if (matieres.NombreElements == 0) return;
  // Row 1 stands for 0. Row 4 gives 3 places a day as it is, while the weekly limit is converted
  // from hours to places: with 2 places an hour, row 4 stores 3 x 2 = 6.
  if (parJour) ModifierMHJMatieres(matieres, r - 1);
  else ModifierMHHMatieres(matieres, (r - 1) * NombrePlacesParHeure());
  if (IAffichageListe* liste = InfosListes[1].Liste) liste->Actualiser(true);
}

namespace {

// The screen rectangle of the current list's control, else a strip 100
// pixels wide of the main window's height.
TRect RectangleListeCourante() {
  // The bounds protect the index into InfosListes; 0 and out-of-range values go to the fallback,
  // as does a list without an object or a control. The control's corner is converted with
  // ClientToScreen because the dialog is placed by screen coordinates.
  if (TypeListeCourante > 0 && TypeListeCourante < NombreTypesListe)
    if (IAffichageListe* liste = InfosListes[TypeListeCourante].Liste)
      if (TControl* c = liste->Liste()) {
        const TPoint coin = c->ClientToScreen(TPoint{0, 0});
        return TRect{coin.X, coin.Y, coin.X + c->Width(), coin.Y + c->Height()};
      }
  const TRect principale = RectanglePrincipal();
  return TRect{principale.Left, principale.Top, principale.Left + 100, principale.Bottom};
}

}  // namespace

// The courses are collected once, before the dialog opens, and the row number is the rank in that
// vector for painting and for the answer alike. The course card opens last, after
// ChoisirCoursNonPlace has accepted the course and the display has been refreshed.
void AfficherCoursNonPlacesDeRessource(Cardinal ressource) {
  const std::vector<Cardinal> cours = CoursNonPlacesRessource(ressource);
  TFicheSelection* f = FicheSelection();
  f->Hide();
  f->Preparer(GS_Liste, false, 0, false, 1, false);
  f->SetCaption(TitreCoursNonPlacesRessource(ressource));
  f->BoutonAnnuler->SetCaption(TraduireCle("SupConstFermer"));
  struct TColonne {
    const char* Nom;
    Integer Largeur;
    Byte Colonne;
    const char* Titre;
  };
  static constexpr TColonne colonnes[] = {
      {"1", 42, colonne_cours::Duree, "SupConstDurée2"},     {"2", 18, colonne_cours::Couleur, "SupConstC.2"},
      {"3", 92, colonne_cours::Prof, "SupConstEnseignant1"}, {"4", 92, colonne_cours::Matiere, "SupConstMatière2"},
      {"5", 92, colonne_cours::Classe, "SupConstDiplome2"},  {"6", 92, colonne_cours::Salle, "SupConstSalle1"}};
  TOWKStringList* l = f->ListeSelection->Liste();
  l->SupprimerColonnes();
  for (const TColonne& k : colonnes) {
    // The title key is copied out of `k`, because the routine outlives the loop's turn.
    auto titre = [cle = k.Titre](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& r) {
      TCanvas* c = liste->Canvas();
      c->FillRect(r);
      c->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
    };
    // Each row paints the course at its rank, made current for the cell.
    auto dessin = [&cours, colonne = k.Colonne](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState etat,
                                                TRect& r) {
      const Integer ligne = liste->LigneDonnee(row);
      // The guard is declared before LireCours, so its scope covers the whole time the row's
      // course is current, including the early return.
      TGardeCours garde;
      if (ligne < 1 || ligne > Integer(cours.size()) || !LireCours(cours[std::size_t(ligne - 1)])) {
        liste->Canvas()->FillRect(r);
        return;
      }
      DessinerCelluleCours(liste, colonne, etat.Contains(gdSelected), false, r);
    };
    l->AjouterColonne(k.Nom, k.Largeur, titre, nullptr, dessin, nullptr);
  }
  f->ListeSelection->SetOWKOptions(TOWKOptions{AvecModification});
  f->ListeSelection->SetOptions(TListOptions{goFixedHorzLine, goVertLine, goHorzLine});
  const bool choisi = f->Afficher(RectangleListeCourante(), Integer(cours.size())) == mrOk &&
                      f->ListeSelection->NombreLignesSelectionnees() > 0;
  // The selected row is read before the columns are removed, and 0 stands for no choice. The
  // bounds test further down then handles a cancel and an unexpected row in the same way.
  const Integer ligne = choisi ? f->ListeSelection->LigneSelectionnee(1) : 0;
  // The rows' routines read `cours`, which ends here.
  l->SupprimerColonnes();
  if (ligne < 1 || ligne > Integer(cours.size()) || !ChoisirCoursNonPlace(cours[std::size_t(ligne - 1)])) return;
  RafraichirAffichageCourant(true, true, true, 0);
  ServicesHotesAffichage.OuvrirFicheCours(cours[std::size_t(ligne - 1)], 1);
}

namespace {

// The relation record a resource is listed by: its own, or, for a part,
// the one under its class.
Cardinal RelationDeRessource(Cardinal ressource) {
  // The search moves the relations table, so its position is saved around it, and the record
  // number is read before the position is restored. A part 12 of class 5 is searched as the pair
  // (5, 12); a resource 7 without a class as (7, 7). Zero means that no relation was found, and
  // the callers drop it.
  XiEmpilerPosition(RelationsRessources());
  const Cardinal classe = ClasseDeRessource(ressource);
  Cardinal relation = 0;
  if (AllerRelationRessources(classe != 0 ? classe : ressource, ressource))
    relation = XiNumeroCourant(RelationsRessources());
  XiDepilerPosition(RelationsRessources());
  return relation;
}

}  // namespace

// The hooks let the lists, grids and planning open the dialog without calling this code directly.
// Some targets are wrapped in a lambda because a default argument does not carry over to a
// function object: ChoisirLigne has five parameters where ChoisirLigneSelection has seven.
// DesinstallerFicheSelection must undo each hook set here, so a new one has to be added in both
// places.
void InstallerFicheSelection() {
  ServicesEditionListes.ChoisirLigne = [](const std::string& titre, Integer largeur, const TDessinColonne& dessin,
                                          Integer lignes, Integer& ligne) {
    return ChoisirLigneSelection(titre, largeur, dessin, lignes, ligne);
  };
  ServicesEditionListes.ChoisirLigneAvecNouveau = [](const std::string& titre, Integer largeur,
                                                     const TDessinColonne& dessin, Integer lignes, Byte cible,
                                                     const std::function<Integer()>& lignesApres, Integer& ligne) {
    return ChoisirLigneSelection(titre, largeur, dessin, lignes, ligne, cible, lignesApres);
  };
  ServicesEditionListes.ChoisirSite = [](Integer& site) { return ChoisirSiteSelection(site); };
  ServicesEditionListes.ChoisirPonderation = ChoisirPonderationSelection;
  ServicesEditionListes.ChoisirStructure = ChoisirStructureSelection;
  // The planning frame's add-resource buttons: the kind's pick list, its
  // caption the kind's, several at once.
  ServicesPlanning.ChoisirRessources = [](Byte genre) {
    std::vector<Cardinal> relations;
    // The lookup in RelationDeRessource works on this table, so without it the answer is an empty
    // list and no dialog is opened.
    if (!RelationsRessources()) return relations;
    for (Cardinal r : ChoisirRessourcesPlanning(genre, "", true))
      if (const Cardinal relation = RelationDeRessource(r)) relations.push_back(relation);
    return relations;
  };
  // The planning's "courses" button: the resources of the course card's
  // entries (teachers, groups, classes, parts, rooms; not the subject).
  ServicesPlanning.RessourcesFicheCours = [] {
    std::vector<Cardinal> relations;
    DonneesFicheCours* fiche = DonneesFicheCoursCourante();
    if (!fiche || !RelationsRessources()) return relations;
    ParcourirRessourcesFicheCours(*fiche, [&relations](EntreeFicheCours& e) {
      if (e.Rubrique != RF_Matiere && e.Ressource != 0)
        if (const Cardinal relation = RelationDeRessource(e.Ressource)) relations.push_back(relation);
      return false;
    });
    return relations;
  };
  ServicesHotesAffichage.EtatCtrlSelection = [] {
    // The hooks that only query or hide the dialog use FicheSelectionExistante. FicheSelection
    // would create it just to report that nothing was held or shown.
    const TFicheSelection* f = FicheSelectionExistante();
    return f && f->CtrlMemorise;
  };
  ServicesHotesAffichage.EffacerEtatCtrlSelection = [] {
    if (TFicheSelection* f = FicheSelectionExistante()) f->CtrlMemorise = false;
  };
  ServicesDeplacement.MasquerSelection = [] {
    if (TFicheSelection* f = FicheSelectionExistante()) f->Hide();
  };
  ServicesSelection.UsageListesFiche = [] { return Byte(UsageListesFiche()); };
  ServicesSelection.FicheEnUsage = [] { return FicheDeUsage(UsageListesFiche()); };
  ServicesSelection.PlanningOuvert = [] { return FichePlanning() != nullptr; };
  ServicesSelection.RessourcesDuPlanning = [] {
    std::vector<Cardinal> ressources;
    if (const TFicheAffichagePlanning* p = FichePlanning())
      for (Cardinal relation : p->RessourcesAffichees)
        if (TRessourcePlanning r; ServicesPlanning.RessourceDeRelation(relation, r)) ressources.push_back(r.Ressource);
    return ressources;
  };
  ServicesSelection.ChoisirMatieres = ChoisirMatieresSelection;
  ServicesSelection.ChoisirMaxHeuresMatieres = ChoisirMaxHeuresMatieresSelection;
  // The grids' "Cours non placés".
  ServicesCadreZoom.ListeCoursNonPlaces = AfficherCoursNonPlacesDeRessource;
  InstallerListeSelectionEleves();
}

// The hooks are cleared before the dialog is freed, because the picking ones go through
// FicheSelection, which would create it again on a late call.
void DesinstallerFicheSelection() {
  ServicesEditionListes.ChoisirLigne = nullptr;
  ServicesEditionListes.ChoisirLigneAvecNouveau = nullptr;
  ServicesEditionListes.ChoisirSite = nullptr;
  ServicesEditionListes.ChoisirPonderation = nullptr;
  ServicesEditionListes.ChoisirStructure = nullptr;
  ServicesPlanning.ChoisirRessources = nullptr;
  ServicesPlanning.RessourcesFicheCours = nullptr;
  ServicesHotesAffichage.EtatCtrlSelection = nullptr;
  ServicesHotesAffichage.EffacerEtatCtrlSelection = nullptr;
  ServicesDeplacement.MasquerSelection = nullptr;
  ServicesSelection.UsageListesFiche = nullptr;
  // This hook goes back to a default function instead of nullptr, so it can still be called after
  // the dialog is gone.
  ServicesSelection.FicheEnUsage = FicheCoursSelectionParDefaut;
  ServicesSelection.PlanningOuvert = nullptr;
  ServicesSelection.RessourcesDuPlanning = nullptr;
  ServicesSelection.ChoisirMatieres = nullptr;
  ServicesSelection.ChoisirMaxHeuresMatieres = nullptr;
  ServicesCadreZoom.ListeCoursNonPlaces = nullptr;
  DesinstallerListeSelectionEleves();
  LibererFicheSelection();
}
