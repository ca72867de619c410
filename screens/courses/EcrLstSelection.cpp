/*
 * Shows a modal list of students with a filter box and gives back the numbers of the students in
 * the selected rows. ChoisirElevesListeSelection drives it: it creates the window, has
 * ConfigurerListeEleves fill lignes_, the columns and the box, has Placer size the window from
 * them, runs it modally and copies the selection into the caller's table. Drawing, sizing and
 * selection all index lignes_, so a refill has to clear and rebuild the list's selection. The
 * hooks set at the end let callers open the list through ServicesListeEleves.
 */
#include "screens/courses/EcrLstSelection.h"

#include <algorithm>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/SupAffEleve.h"

bool AfficherElevesSansClasse = true;

namespace {

constexpr Integer HauteurBoutons = 35;
constexpr Integer HauteurLigne = 19;

// True from just before the list is configured until ShowModal returns, whatever the result.
bool ouverte = false;

// The buttons' row (its buttons placed as the list is sized), the filters'
// row (hidden until a list has filters) and the list.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeSelection, PanelBouton)), .L = 400, .H = HauteurBoutons,
     .Option = 3, .Aligne = alBottom},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeSelection, PanelFiltre)), .L = 400, .Option = 3,
     .Aligne = alTop},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSelection, ListeSelection)), .Aligne = alClient},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TFicheListeSelection, BtnAnnuler)), .Parent = "PanelBouton",
     .Legende = "EcrLstSelectionAnnuler"},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_MEMBRE(TFicheListeSelection, BtnValider)), .Parent = "PanelBouton",
     .Legende = "EcrLstSelectionValider"},
};

}  // namespace

TFicheListeSelection::TFicheListeSelection(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poDesigned);
  SetClientWidth(400);
  SetClientHeight(300);
  controles_.Construire(kControles);
  PanelFiltre->SetVisible(false);
  ListeSelection->SetDefaultRowHeight(HauteurLigne);
  ListeSelection->SurSelection = [this](TObject* s) { ListeSelectionSurSelection(s); };
  // A double click validates under the same condition as the button, so it does nothing while no
  // student is selected.
  ListeSelection->OnDblClick = [this](TObject*) {
    if (BtnValider->Enabled()) SetModalResult(mrOk);
  };
  BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
  BtnValider->OnClick = [this](TObject*) { SetModalResult(mrOk); };
  BtnValider->SetEnabled(false);
}

void TFicheListeSelection::Remplir() {
  lignes_ = RemplirListeEleves(ressource_, AfficherElevesSansClasse);
  TrierListeEleves(lignes_, ColonnesListeEleves[0], ColonnesListeEleves[1]);
}

// Runs before Placer, which reads the rows, the columns' width and the filter row set up here.
// Each call builds a new CaseSansClasse, so a window is configured once.
void TFicheListeSelection::ConfigurerListeEleves(Cardinal ressource) {
  ressource_ = ressource;
  SetCaption(TraduireCle("EcrLstSelectionEleves"));
  Remplir();
  TQSSkinListe* l = ListeSelection;
  l->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecModification});
  l->Liste()->SupprimerColonnes();
  static const char* const titres[3] = {Q_CLE_TRADUCTION("SupConstNom1"), Q_CLE_TRADUCTION("EcrlstSelectionPrenom"),
                                             Q_CLE_TRADUCTION("SupConstDiplomes2")};
  static const Integer largeurs[3] = {150, 150, 300};
  for (Integer c = 0; c < 3; ++c) {
    // c is captured by value because the title is drawn after the loop has ended; titres is
    // static, so it outlives this call and needs no capture.
    auto titre = [c](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
      TCanvas* canvas = liste->Canvas();
      canvas->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(titres[c]), 2);
    };
    auto cellule = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCellule(liste, col, row, rect);
    };
    l->Liste()->AjouterColonne(ColonnesListeEleves[c], largeurs[c], titre, nullptr, cellule, nullptr);
  }
  l->SetFixedRows(1);
  l->ActualiserNombreLignes(Integer(lignes_.size()), 0, 1);
  CaseSansClasse = new TQSSkinCheckBox(PanelFiltre);
  CaseSansClasse->SetParent(PanelFiltre);
  CaseSansClasse->SetCaption(TraduireCle("EcrLstSelectionAfficheEleveSansClasse"));
  CaseSansClasse->SetCheckedSansNotification(AfficherElevesSansClasse);
  CaseSansClasse->OnClick = [this](TObject*) { AfficherElevesLibresUniquement(); };
  // The filter row has to be visible, with its height set, before Placer runs, as Placer counts
  // the height of a visible row only.
  PanelFiltre->SetVisible(true);
  PanelFiltre->SetHeight(HauteurFiltres(1, 0));
}

void TFicheListeSelection::Placer(const TPoint& coin) {
  const Integer largeurColonnes = ListeSelection->LargeurTotale();
  const TTailleListeSelection t =
      TailleListeSelection(Integer(lignes_.size()), ListeSelection->FixedRows(), HauteurLigne, HauteurBoutons,
                           largeurColonnes, 0, PanelFiltre->Visible() ? PanelFiltre->Height() : 0);
  SetClientWidth(t.Largeur);
  SetClientHeight(t.Hauteur);
  SetLeft(coin.X);
  SetTop(coin.Y);
  const TPlaceFiltre f = PlaceFiltre(0, 0, t.Largeur);
  if (CaseSansClasse) CaseSansClasse->SetBounds(f.Gauche, f.Haut + 2, f.Largeur, 17);
  // The buttons at the right of the window's client width, once sized.
  BtnAnnuler->SetBounds(ClientWidth() - 84, 5, 80, 25);
  // Both buttons are counted back from the right edge: at a client width of 400 Valider spans 232
  // to 312 and Annuler 316 to 396, which leaves 4 pixels between them and 4 at the edge.
  BtnValider->SetBounds(ClientWidth() - 168, 5, 80, 25);
}

// Selected rows count from 1 and lignes_ from 0, so row 3 gives lignes_[2]. A row outside lignes_
// is skipped, and the students come in the order of the list's selection.
std::vector<Cardinal> TFicheListeSelection::ElevesSelectionnes() const {
  std::vector<Cardinal> eleves;
  for (Integer i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i) {
    const Integer ligne = ListeSelection->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= Integer(lignes_.size())) eleves.push_back(lignes_[std::size_t(ligne - 1)].Eleve);
  }
  return eleves;
}

void TFicheListeSelection::AfficherElevesLibresUniquement() {
  AfficherElevesSansClasse = CaseSansClasse && CaseSansClasse->Checked();
  // Read before Remplir: the selection holds row numbers, which may stand for other students once
  // lignes_ is rebuilt. With students 12 and 40 selected, a refill that drops 40 leaves only 12
  // selected, and 40 does not come back selected when the box is ticked again.
  const std::vector<Cardinal> gardes = ElevesSelectionnes();
  Remplir();
  ListeSelection->ViderSelection();
  ListeSelection->ActualiserNombreLignes(Integer(lignes_.size()), 0, 1);
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (std::find(gardes.begin(), gardes.end(), lignes_[i].Eleve) != gardes.end())
      ListeSelection->SelectionnerLigne(Integer(i + 1));
  // Called directly so that Valider follows even when no kept student was found again and no row
  // was selected.
  ListeSelectionSurSelection(this);
  ListeSelection->Invalidate();
}

void TFicheListeSelection::ListeSelectionSurSelection(TObject*) {
  BtnValider->SetEnabled(!ElevesSelectionnes().empty());
}

void TFicheListeSelection::Deactivate() {
  TQSSkinFormArrondie::Deactivate();
  // An mrOk set by Valider or a double click survives the loss of focus; any other result becomes
  // mrCancel, which ends the modal display.
  if (ModalResult() != mrOk) SetModalResult(mrCancel);
  Hide();
}

void TFicheListeSelection::DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, const TRect& rect) {
  const Integer ligne = liste->LigneDonnee(row);
  TCanvas* canvas = liste->Canvas();
  // A row with no student behind it is drawn blank instead of indexing lignes_ out of range.
  if (ligne < 1 || ligne > Integer(lignes_.size())) {
    DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    return;
  }
  const TLigneListeEleve& l = lignes_[std::size_t(ligne - 1)];
  const bool selectionnee = liste->LigneEstSelectionnee(ligne);
  // The first two columns are read by student number; in the third the key "zzzz" counts as
  // nothing to show and leaves the cell blank.
  std::string texte;
  if (col == 0) texte = NomEleve(l.Eleve);
  else if (col == 1) texte = PrenomEleve(l.Eleve);
  else if (const std::string r = TexteCleTriEleve(l.Eleve, ColonnesListeEleves[2]); r != "zzzz") texte = r;
  // Red marks a student without a class, in the two name columns only. A selected row is left in
  // the colour the list gave it.
  if (col < 2 && l.SansClasse && !selectionnee) canvas->Font()->SetColor(clRed);
  DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte, 2);
}

bool ChoisirElevesListeSelection(Cardinal ressource, const TPoint& coin, TypeTableIndices& coches) {
  TFicheListeSelection* f = nullptr;
  CreerFicheSkinee(f, 1);
  // ref is tested after ShowModal because the window may have been destroyed meanwhile; f is then
  // neither read nor freed, and the result is false.
  TComponentRef ref = f->Ref();
  ouverte = true;
  f->ConfigurerListeEleves(ressource);
  f->Placer(coin);
  const TModalResult r = f->ShowModal();
  ouverte = false;
  bool valide = false;
  if (ref) {
    if (r == mrOk) {
      // The caller's table is emptied only on validation, so a cancel leaves it as it was. An mrOk
      // with no student selected still empties it and returns false.
      TableIndVider(coches);
      for (Cardinal e : f->ElevesSelectionnes()) TableIndInsererTrie(e, coches);
      valide = coches.NombreElements > 0;
    }
    f->Free();
  }
  return valide;
}

bool ListeSelectionElevesOuverte() { return ouverte; }

void InstallerListeSelectionEleves() {
  // The hook's Byte argument is ignored, and the list opens at the fixed point 300, 200.
  ServicesListeEleves.ListeSelectionEleves = [](Cardinal ressource, Byte, TypeTableIndices& coches) {
    return ChoisirElevesListeSelection(ressource, TPoint{300, 200}, coches);
  };
  ServicesListeEleves.ListeSelectionOccupee = [] { return ListeSelectionElevesOuverte(); };
}

void DesinstallerListeSelectionEleves() {
  ServicesListeEleves.ListeSelectionEleves = nullptr;
  ServicesListeEleves.ListeSelectionOccupee = nullptr;
}
