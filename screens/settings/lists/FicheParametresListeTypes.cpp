/*
 * Runs a page listing course types, with columns built from shared routines and two pencil buttons
 * that act on the selected rows. No record numbers are kept per row: AccederLigneType makes a
 * row's type current and later calls read or write that current type, so the methods that walk
 * several rows save the position first and restore it after. The list's SurSelection feeds
 * SelectionnerLignes, and the pencils and the deletion work from the selection_ it stores.
 * pageOuverte gives the column services a way to refresh the page while it exists.
 */
#include "screens/settings/lists/FicheParametresListeTypes.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupTypologieCours.h"
#include "viewmodel/lists/TypesCours.h"
#include "display/lists/TypesCoursColonnes.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "screens/courses/EcrSelec.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/TypesCoursLignes.h"

namespace {

// The page that exists (one at a time).
TFicheParametresListeTypes* pageOuverte = nullptr;

// A cell edit only for whoever may change the types.
TEditionColonne Garde(TEditionColonne edition) {
  // A column without an editor must stay without one; wrapping the empty function would make it
  // look editable, and calling it would throw.
  if (!edition) return nullptr;
  return [edition](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
    // Cleared before the right is tested, so a refused edit stops there; an allowed one may set it
    // again.
    continuer = false;
    if (ReglagesBaseModifiables()) edition(l, col, row, continuer, touche);
  };
}

constexpr Integer TailleCrayon = 20;

// The title, the list, and the two pencils over the list's duration and
// structure columns (placed over their headers, PlacerCrayons), each button
// given to its panel.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 753, .H = 453},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeTypes, PanelTitre)), .L = 400, .H = 22,
     .Legende = "EcrEditionTypes"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeTypes, ListeTypes)), .X = 5, .Y = 45, .L = 331,
     .H = 400},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeTypes, PanelCrayonDuree)), .X = 5 + 150 + 20,
     .Y = 26, .L = TailleCrayon, .H = TailleCrayon, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeTypes, BtnCrayonDuree)),
     .Parent = "PanelCrayonDuree", .L = TailleCrayon, .H = TailleCrayon},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeTypes, PanelCrayonStructure)), .X = 5 + 210 + 40,
     .Y = 26, .L = TailleCrayon, .H = TailleCrayon, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeTypes, BtnCrayonStructure)),
     .Parent = "PanelCrayonStructure", .L = TailleCrayon, .H = TailleCrayon},
};

// A rectangle of a control's client area in screen coordinates.
TRect RectangleEcran(TControl* controle, const TRect& r) {
  const TPoint haut = controle->ClientToScreen(TPoint{r.Left, r.Top});
  const TPoint bas = controle->ClientToScreen(TPoint{r.Right, r.Bottom});
  return TRect{haut.X, haut.Y, bas.X, bas.Y};
}

}  // namespace

TFicheParametresListeTypes::TFicheParametresListeTypes(TComponent* owner) : TQSSkinFrame(owner) {
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kControles);
  ListeTypes->SetFixedCols(0);
  ListeTypes->SetDefaultRowHeight(19);
  ListeTypes->SetScrollBars(ssVertical);
  ListeTypes->SetLibelleCreationLong(TraduireCle("EcrParametresListeTypesCreationType"));
  const bool modifiable = ReglagesBaseModifiables();
  if (modifiable) {
    // Two title rows plus the creation line; the read-only list has the titles alone.
    ListeTypes->SetFixedRows(3);
    ListeTypes->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification});
    ListeTypes->SurSuppression = [this](TObject*) { SupprimerSelection(); };
  } else {
    ListeTypes->SetFixedRows(2);
    ListeTypes->SetOWKOptions(TOWKOptions{});
  }
  struct TColonne {
    const char* Nom;
    const char* Routines;
    Integer Largeur;
  };
  for (const TColonne& c : {TColonne{"1", "Couleur", 30}, TColonne{"2", "Nom", 120}, TColonne{"3", "Duree", 60},
                            TColonne{"4", "Structure", 100}}) {
    TRoutinesColonne r = RoutinesColonneType(c.Routines);
    // r is this loop's own object, so replacing its editor here leaves the shared routines as they
    // are. The value comes from a pick list and not from typing in the cell, hence the cleared
    // continuer.
    if (std::string(c.Routines) == "Duree")
      r.Edition = [](TOWKCustomList*, Integer, Integer, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ChoixImbriqueSelection(ChoisirDureeTypeCourant);
      };
    if (std::string(c.Routines) == "Structure")
      r.Edition = [](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        // Converted to screen coordinates to tell the pick list where the cell is. The lambda
        // holds the rectangle by reference, so it has to run before this handler returns.
        const TRect cellule = RectangleEcran(l, l->RectangleCellule(col, row));
        ChoixImbriqueSelection([&cellule] { return ChoisirStructureTypeCourant(cellule); });
      };
    ListeTypes->AjouterColonne(c.Nom, c.Largeur, r.Entete, r.Creation, r.Donnee,
                               modifiable ? Garde(r.Edition) : TEditionColonne());
  }
  ListeTypes->SetOrdreEditionColonne(2, 1);
  BrancherLignesTypes(ListeTypes);
  ListeTypes->SurSelection = [this](TObject*) {
    std::vector<Integer> lignes;
    // Goes through the selected rows by rank until a number below 1 marks the end; with nothing
    // selected, an empty vector is passed on and the pencils are disabled.
    for (Integer i = 1;; ++i) {
      const Integer l = ListeTypes->Liste()->LigneSelectionnee(i);
      if (l < 1) break;
      lignes.push_back(l);
    }
    SelectionnerLignes(lignes);
  };
  for (auto [bouton, bulle] : {std::pair{BtnCrayonDuree, Q_CLE_TRADUCTION("EcrAffModuleBtnCrayonDureeHint")},
                               std::pair{BtnCrayonStructure, Q_CLE_TRADUCTION("EcrAffModuleBtnCrayonStructureHint")}}) {
    bouton->ChargerImage("crayon");
    bouton->SetHint(TraduireCle(bulle));
    bouton->SetShowHint(true);
    bouton->SetEnabled(false);
  }
  BtnCrayonDuree->OnClick = [this](TObject*) { BtnCrayonDureeClick(); };
  BtnCrayonStructure->OnClick = [this](TObject*) { BtnCrayonStructureClick(); };
  // The columns' refresh after a change of colour reaches the page while
  // it exists (InstallerPageTypes).
  pageOuverte = this;
  // Comes after the columns are added, because PlacerCrayons measures their cells.
  Actualiser();
}

TFicheParametresListeTypes::~TFicheParametresListeTypes() {
  // If a second page was built before this one is destroyed, the pointer already designates the
  // second and must be kept.
  if (pageOuverte == this) pageOuverte = nullptr;
}

void InstallerPageTypes() {
  // The lambda captures nothing and looks at pageOuverte at each call, so it can be installed
  // before a page exists and stay in place after one is gone.
  ServicesColonnesTypes.ActualiserListe = [] {
    if (pageOuverte) pageOuverte->Actualiser();
  };
}

void DesinstallerPageTypes() { ServicesColonnesTypes.ActualiserListe = nullptr; }

void TFicheParametresListeTypes::Actualiser() {
  // Without a types table the list gets 0 rows, and NombreLignesTypes is not called.
  ListeTypes->ActualiserNombreLignes(TableTypologies() ? NombreLignesTypes() : 0, 2, 0);
  ListeTypes->Invalidate();
  PlacerCrayons();
}

void TFicheParametresListeTypes::PlacerCrayons() {
  // Cell rectangles are relative to the inner list, so its offset and that of the control around
  // it are added to reach the page's coordinates.
  const Integer x0 = ListeTypes->Left() + ListeTypes->Liste()->Left();
  const Integer y0 = ListeTypes->Top() + ListeTypes->Liste()->Top();
  const TRect titre0 = ListeTypes->RectangleCellule(2, 0), titre1 = ListeTypes->RectangleCellule(2, 1);
  auto placer = [&](TPanel* panneau, TQSFlatBoutonImage* bouton, Integer colonne, Integer hauteur) {
    const TRect r = ListeTypes->RectangleCellule(colonne, 1);
    // Columns count from 0 here, so 2 is the duration and 3 the structure. In a cell 60 pixels
    // wide the pencil starts (60 - 20) / 2 + 2 = 22 pixels from the left; in one of 100 pixels,
    // 42.
    panneau->SetBounds(x0 + r.Left + (r.Width() - TailleCrayon) / 2 + 2, y0 + r.Top, TailleCrayon, hauteur);
    bouton->SetBounds(0, 0, TailleCrayon, TailleCrayon);
  };
  // The duration pencil's panel is as high as the two header rows less the
  // second one; the structure pencil's as high as its button.
  placer(PanelCrayonDuree, BtnCrayonDuree, 2, (titre1.Bottom - titre0.Top) - titre1.Height());
  placer(PanelCrayonStructure, BtnCrayonStructure, 3, TailleCrayon);
}

void TFicheParametresListeTypes::SelectionnerLignes(const std::vector<Integer>& lignes) {
  selection_ = lignes;
  // The first selected row's type becomes the current one and stays so: the position is not
  // restored here, unlike in TypesSelectionnes.
  if (!selection_.empty()) AccederLigneType(selection_.front());
  const bool avec = !selection_.empty() && ReglagesBaseModifiables();
  BtnCrayonStructure->SetEnabled(avec);
  BtnCrayonDuree->SetEnabled(avec);
}

std::vector<Cardinal> TFicheParametresListeTypes::TypesSelectionnes() const {
  std::vector<Cardinal> types;
  // The walk changes the current type, so the position is saved before it and restored after. A
  // row that cannot be reached is left out, and the result may be shorter than selection_.
  SauverPositionType();
  for (Integer l : selection_)
    if (AccederLigneType(l)) types.push_back(TypeCourant());
  RestaurerPositionType();
  return types;
}

bool TFicheParametresListeTypes::BtnCrayonDureeClick() {
  if (!ReglagesBaseModifiables() || selection_.empty() || !TableTypologies()) return false;
  // Works on a copy, so that a change of selection_ while the choice is open cannot alter the rows
  // being walked.
  const std::vector<Integer> lignes = selection_;
  bool change = false;
  SauverPositionType();
  // The choice applies to the current type, so the first row must be reached before it opens; if
  // that fails, no choice is offered.
  if (AccederLigneType(lignes.front()) && ChoixImbriqueSelection(ChoisirDureeTypeCourant)) {
    change = true;
    // Read while the first type is still current, because the next AccederLigneType moves away
    // from it. With rows 2, 5 and 7 selected, the choice is made on 2 and the loop, starting at
    // index 1, gives its duration to 5 and 7.
    const Integer duree = TableTypologies()->Duree;
    for (std::size_t i = 1; i < lignes.size(); ++i)
      if (AccederLigneType(lignes[i])) ModifierDureeTypeCourant(duree);
  }
  // Reached after an abandoned choice too, so the saved position is restored either way.
  RestaurerPositionType();
  Actualiser();
  return change;
}

bool TFicheParametresListeTypes::BtnCrayonStructureClick() {
  if (!ReglagesBaseModifiables() || selection_.empty()) return false;
  // The type numbers are gathered before the choice opens, so ChoisirStructureTypes works on types
  // and does not depend on row positions.
  const std::vector<Cardinal> types = TypesSelectionnes();
  const TRect place = RectangleEcran(PanelCrayonStructure, PanelCrayonStructure->ClientRect());
  const bool change = ChoixImbriqueSelection([&types, &place] { return ChoisirStructureTypes(types, place); });
  if (change) Actualiser();
  return change;
}

bool TFicheParametresListeTypes::SupprimerSelection() {
  if (!ReglagesBaseModifiables()) return false;
  TEnsembleNumeros types;
  TableIndInitialiser(types);
  for (Cardinal t : TypesSelectionnes()) TableIndInsererTrie(t, types);
  // A false answer returns here with the selection and the pencils untouched.
  if (!ConfirmerSuppressionTypes(types)) return false;
  ListeTypes->ViderSelection();
  selection_.clear();
  // Disables both pencils through the usual path, without relying on ViderSelection to call
  // SurSelection.
  SelectionnerLignes({});
  Actualiser();
  return true;
}
