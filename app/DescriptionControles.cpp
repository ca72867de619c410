// What the program's self-drawn controls tell the journeys of their parts
// (platform/qt/DescriptionEcran.h): the cells of the lists, the course blocks of
// the grids, the tabs and display buttons of the tab strips, whether a check
// box or radio button is ticked, the tabs of the page controls, the rows of
// the options trees, the week cells of the week-set editors. Registered at
// start-up, used only while the program answers an inspection.
#include "app/DescriptionControles.h"

#include <algorithm>
#include <functional>
#include <string>

#include "data/courses/SupCours.h"
#include "display/lists/FicheListe.h"
#include "display/lists/FicheListeCours.h"
#include "grid/Blocs.h"
#include "grid/BlocsCours.h"
#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/DescriptionEcran.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclListe.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "viewmodel/lists/CellulesCours.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

// The catalogue's long and short titles of a column of a screen list (its
// key is that list's alone), added to its title cell.
void AjouterTitresCatalogue(const std::string& cle, std::vector<std::pair<std::string, std::string>>& attributs) {
  if (cle.empty() || !TableColonnes) return;
  TGardeColonne garde;
  for (Byte liste = 0; liste < NombreListesColonnes; liste += 2)
    if (TrouverColonne(liste, cle)) {
      attributs.emplace_back("titre_long", TitreLongColonne());
      attributs.emplace_back("titre_court", TitreCourtColonne());
      attributs.emplace_back("liste_catalogue", IntToStr(liste));
      return;
    }
}

// Every cell the list shows (fixed rows and columns, then the scrolled
// ones in view), its text made of what the list drew there, and whether
// the list shows it whole; a title cell of a column of the catalogue also
// tells the column's long and short titles and its catalogue list.
void DecrireListe(TControl* c, TElementsInspection& elements) {
  auto* l = static_cast<TOWKCustomList*>(c);
  auto* noms = dynamic_cast<TOWKStringList*>(l);
  const TRect client = l->ClientRect();
  std::vector<Integer> lignes, colonnes;
  for (Integer r = 0; r < l->FixedRows(); ++r) lignes.push_back(r);
  for (Integer r = std::max(l->TopRow(), l->FixedRows()); r < l->RowCount() && r <= l->TopRow() + l->VisibleRowCount(); ++r)
    lignes.push_back(r);
  for (Integer k = 0; k < l->FixedCols(); ++k) colonnes.push_back(k);
  for (Integer k = std::max(l->LeftCol(), l->FixedCols()); k < l->ColCount() && k <= l->LeftCol() + l->VisibleColCount(); ++k)
    colonnes.push_back(k);
  for (Integer r : lignes) {
    const bool donnee = r >= l->FixedRows();
    for (Integer k : colonnes) {
      TRect rect = l->RectangleCellule(k, r);
      if (!IntersectRect(rect, rect, client)) continue;
      TElementInspection e;
      e.Genre = "cellule";
      e.Rect = rect;
      e.Attributs = {{"ligne", IntToStr(r)}, {"colonne", IntToStr(k)}};
      // Whole in the list's client area (not cut by its edge as it scrolls).
      if (rect.Width() == l->LargeurColonne(k) && rect.Height() == l->HauteurLigne(r))
        e.Attributs.emplace_back("entiere", "1");
      if (donnee) e.Attributs.emplace_back("ligne_donnee", IntToStr(l->LigneDonnee(r)));
      if (l->EstLigneCreation(r)) e.Attributs.emplace_back("creation", "1");
      if (r < l->FixedRows() && !l->EstLigneCreation(r)) e.Attributs.emplace_back("titre", "1");
      if (noms) e.Attributs.emplace_back("nom_colonne", noms->NomColonneAffichee(k + 1));
      if (noms && r == 0) AjouterTitresCatalogue(noms->NomColonneAffichee(k + 1), e.Attributs);
      if (r == l->Row() && k == l->Col()) e.Attributs.emplace_back("courante", "1");
      e.Selectionne = donnee && l->LigneEstSelectionnee(l->LigneDonnee(r));
      elements.push_back(std::move(e));
    }
  }
}

// The rows a list frame shows (its list's data rows in view), each with the
// record it holds.
void DecrireLignes(TControl* cadre, TQSSkinListe* liste, const std::function<Cardinal(Integer)>& element,
                   TElementsInspection& elements) {
  TOWKStringList* l = liste ? liste->Liste() : nullptr;
  if (!l || !l->Showing()) return;
  const TRect client = l->ClientRect();
  for (Integer r = std::max(l->TopRow(), l->FixedRows()); r < l->RowCount() && r <= l->TopRow() + l->VisibleRowCount(); ++r) {
    TRect ligne = l->RectangleZone(l->CalculerDimensions(), 0, r, l->ColCount() - 1, r, false);
    if (!IntersectRect(ligne, ligne, client)) continue;
    const TPoint haut = cadre->ScreenToClient(l->ClientToScreen({ligne.Left, ligne.Top}));
    TElementInspection e;
    e.Genre = "ligne";
    e.Rect = Bounds(haut.X, haut.Y, ligne.Width(), ligne.Height());
    const Integer donnee = l->LigneDonnee(r);
    e.Attributs = {{"ligne_donnee", IntToStr(donnee)}, {"element", IntToStr(Integer(element(donnee)))}};
    if (r == l->Row()) e.Attributs.emplace_back("courante", "1");
    e.Selectionne = l->LigneEstSelectionnee(donnee);
    elements.push_back(std::move(e));
  }
}

// A resource list frame: the element of its list order at the row's rank.
void DecrireFicheListe(TControl* c, TElementsInspection& elements) {
  auto* f = static_cast<TFicheListe*>(c);
  if (!f->DonneesPresentes()) return;
  DecrireLignes(c, f->Liste(), [f](Integer ligne) { return f->ElementDeRang(f->RangDeLigne(ligne)); }, elements);
}

// The course list: the course of each row.
void DecrireFicheListeCours(TControl* c, TElementsInspection& elements) {
  auto* f = static_cast<TFicheListeCours2*>(c);
  if (!TableCours()) return;
  DecrireLignes(c, f->Liste(), [](Integer ligne) { return CoursDeLigne(ligne); }, elements);
}

// The block's courses: the first one, and all of them.
void DecrireBlocCours(TControl* c, TElementsInspection& elements) {
  auto* forme = static_cast<TBlocShapeCours*>(c);
  TBlocCours* bloc = forme->BlocCours();
  if (!bloc || bloc->NombreCours() < 1) return;
  TElementInspection e;
  e.Genre = "bloc";
  e.Rect = forme->ClientRect();
  std::string tous;
  for (Integer i = 1; i <= bloc->NombreCours(); ++i) tous += (i > 1 ? "," : "") + IntToStr(Integer(bloc->Cours(i)));
  e.Attributs = {{"cours", IntToStr(Integer(bloc->Cours(1)))}, {"cours_liste", tous}};
  for (Integer i = 0; i < bloc->NombrePaires(); ++i) {
    const TPaireBlocShapeOWKJourneeRessource& p = bloc->Paire(i);
    if (p.Forme != forme || !p.Journee) continue;
    e.Attributs.emplace_back("jour", IntToStr(p.Journee->Jour));
    e.Attributs.emplace_back("ressource", IntToStr(Integer(p.Journee->Ressource)));
    break;
  }
  e.Selectionne = !forme->Boutons().Selection.EstVide();
  elements.push_back(std::move(e));
}

// The tabs by their key and label, and the active tab's display buttons.
void DecrireOnglets(TControl* c, TElementsInspection& elements) {
  auto* s = static_cast<TQSControleOngletsEtAffichages*>(c);
  ICollectionAffichage* affichages = nullptr;
  for (Integer i = 0; i < s->ControlCount(); ++i) {
    auto* onglet = dynamic_cast<TGraphicTab*>(s->Controls(i));
    if (!onglet || !onglet->Visible() || !onglet->Objet()) continue;
    TElementInspection e;
    e.Genre = "onglet";
    e.Rect = onglet->BoundsRect();
    e.Texte = onglet->Texte();
    e.Attributs = {{"cle", onglet->Objet()->Cle()}, {"libelle", onglet->Objet()->Libelle()}};
    e.Selectionne = onglet->EstActif();
    if (e.Selectionne) affichages = onglet->Objet()->Enfants();
    // The active tab widens to hold its display buttons: its label is the
    // part left of the first of them, where a click chooses the tab.
    if (e.Selectionne)
      for (TQSFlatBoutonImageOptim* b : s->Boutons())
        if (b->Visible() && b->Left() > e.Rect.Left && b->Left() - 4 < e.Rect.Right) e.Rect.Right = b->Left() - 4;
    elements.push_back(std::move(e));
  }
  for (TQSFlatBoutonImageOptim* b : s->Boutons()) {
    TElementInspection e;
    e.Genre = "affichage";
    e.Rect = b->BoundsRect();
    e.Texte = b->Hint();
    e.Selectionne = b->EstEnfonce();
    e.Attributs = {{"visible", b->Visible() ? "1" : "0"}};
    if (affichages && b->Tag >= 0 && b->Tag < affichages->Nombre())
      if (IObjetAffichage* a = affichages->Objet(Integer(b->Tag))) {
        e.Attributs.emplace_back("cle", a->Cle());
        e.Attributs.emplace_back("libelle", a->Libelle());
      }
    elements.push_back(std::move(e));
  }
}

// A check box or radio button: one element, selected while it is ticked.
void DecrireCase(TControl* c, TElementsInspection& elements) {
  auto* b = static_cast<TQSCustomCBRB*>(c);
  TElementInspection e;
  e.Genre = "case";
  e.Rect = b->ClientRect();
  e.Texte = b->GetText();
  e.Selectionne = b->Checked();
  elements.push_back(std::move(e));
}

// The tabs of a tab or page control: caption, place, the selected one.
void DecrireOngletsPages(TControl* c, TElementsInspection& elements) {
  auto* t = static_cast<TCustomTabControl*>(c);
  // The skinned ones shift their tabs by the first one shown.
  const auto* skin = dynamic_cast<const TOngletsSkin*>(t);
  for (Integer i = skin ? skin->PremierOngletVisible() : 0; i < t->TabCount(); ++i) {
    TElementInspection e;
    e.Genre = "onglet";
    e.Rect = skin ? skin->RectangleOnglet(i) : t->TabRect(i);
    e.Texte = t->TabCaption(i);
    e.Selectionne = i == t->CurrentTab();
    e.Attributs = {{"index", IntToStr(i)}};
    elements.push_back(std::move(e));
  }
}

// The rows of an options tree in view: each node's text, its row from its
// tick box on (a click there ticks it), ticked or not, usable or not (its
// parent unticked).
void DecrireArbre(TControl* c, TElementsInspection& elements) {
  auto* a = static_cast<TQSSkinTreeControlFixe*>(c);
  for (const TQSSkinDataNoeud* n : a->Panneau()->Modele().LignesVisibles()) {
    TRect rect = a->RectNoeud(n);
    if (rect.Bottom <= 0 || rect.Top >= a->Height()) continue;
    rect.Left = std::max<Integer>(0, a->XImage(n) - a->Decalage());
    TElementInspection e;
    e.Genre = "noeud";
    e.Rect = rect;
    e.Texte = n->Texte;
    e.Selectionne = n->FCoche;
    e.Attributs = {{"actif", n->FActif ? "1" : "0"}, {"donnee", IntToStr(Integer(n->FDonnee))}};
    elements.push_back(std::move(e));
  }
}

// The week cells of a week-set editor's row: each week by its number
// (from 1), selected while the row holds it, with the row's caption.
void DecrireSemaines(TControl* c, TElementsInspection& elements) {
  auto* panneau = static_cast<TQSSkinCustomPanelDomaine*>(c);
  const auto* editeur = dynamic_cast<const TQSSkinCustomDomaine*>(panneau->Parent());
  if (!editeur) return;
  for (Integer k = 1; k <= editeur->NombreSemaines(); ++k) {
    TElementInspection e;
    e.Genre = "semaine";
    e.Rect = ReglesDomaine::RectCellule(k, panneau->LargeurCellule(), panneau->Height());
    e.Attributs = {{"numero", IntToStr(k)}, {"rangee", editeur->Libelle()}};
    e.Selectionne = editeur->Domaine().Contient(k);
    elements.push_back(std::move(e));
  }
}

}  // namespace

void InscrireDescriptionsControles() {
  InscrireDescriptionElements(TOWKCustomList::StaticClass(), DecrireListe);
  InscrireDescriptionElements(TFicheListe::StaticClass(), DecrireFicheListe);
  InscrireDescriptionElements(TFicheListeCours2::StaticClass(), DecrireFicheListeCours);
  InscrireDescriptionElements(TBlocShapeCours::StaticClass(), DecrireBlocCours);
  InscrireDescriptionElements(TQSControleOngletsEtAffichages::StaticClass(), DecrireOnglets);
  InscrireDescriptionElements(TQSCustomCBRB::StaticClass(), DecrireCase);
  InscrireDescriptionElements(TQSSkinTreeControlFixe::StaticClass(), DecrireArbre);
  InscrireDescriptionElements(TCustomTabControl::StaticClass(), DecrireOngletsPages);
  InscrireDescriptionElements(TQSSkinCustomPanelDomaine::StaticClass(), DecrireSemaines);
}
