/*
 * Runs a modal dialog in which modules are ticked in a three-level tree and linked to a set of
 * curricula. ChoisirModulesCursus creates the dialog, fills it through MettreEnPlace, shows it and
 * leaves it to a deferred release. The rows, their ticks and their folding live in the shared tree
 * ArbreSelectionModules, which the list reads again for each cell it draws. Actions that change
 * the visible rows must therefore end with ActualiserFicheSelection, and those that change ticks
 * with MettreAJourBtnValider. Confirming sends the ticked modules and the kept curricula to
 * RelierModulesAuxCursus.
 */
#include "screens/curricula/curricula/FicheListeSelectionCursus.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/controls/FichesGerees.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Patience.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/curricula/SelectionModulesCursus.h"

namespace {

constexpr Integer HauteurLigne = 19;
constexpr Integer LargeurCoche = 25;
constexpr Integer CoteInverser = 21;
constexpr Integer NombreNiveaux = 3;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr Cardinal DroiteCentre = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimaleCoche = 4;

// The columns, the scroll bar and the level buttons beside it.
constexpr Integer LargeurListe = LargeurCoche + 250 + 250 + 80 + 80 + 40;
// The list is 25 + 250 + 250 + 80 + 80 + 40 = 725 wide and has a margin of 8 on each side, hence
// 741. The buttons are placed from this right edge: the confirm button at 643, the cancel button
// at 545.
constexpr Integer LargeurClient = LargeurListe + 16;

// The modules of the curricula with their ticks, the buttons; then the
// swap button over the fourth title (LignesBoutonImage).
const TDescriptionControle kControles[] = {
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionCursus, ListeSelectionCursus)), .X = 8, .Y = 30,
     .L = LargeurListe, .H = 390},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionCursus, BtnValider)),
     .X = LargeurClient - 8 - 90, .Y = 432, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstValider"),
     .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheListeSelectionCursus, BtnAnnuler)),
     .X = LargeurClient - 16 - 180, .Y = 432, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstAnnuler"),
     .Option = 1},
};

// Level 1 stands in when no user settings are loaded.
Integer NiveauPreference() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().OptionSelectionCursus : 1;
}

// Goes from a list position to a record number, then copies the record into l. It answers false
// when the position has no record (number 0) or the copy fails, and l must not be used then.
bool LireLigne(Integer ligne, LigneArbreModule& l) {
  const Cardinal n = LigneSelectionModulesALaPosition(ligne);
  return n != 0 && XiCopierFiche(ArbreSelectionModules, n, &l);
}

}  // namespace

TFicheListeSelectionCursus::TFicheListeSelectionCursus(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  SetClientWidth(LargeurClient);
  SetClientHeight(470);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The tables tie each control to a member of the form, so the code that uses the list and the
  // buttons has to stay after these two calls.
  controles.Construire(kControles);
  controles.Construire(LignesBoutonImage(SansNom(Q_MEMBRE(TFicheListeSelectionCursus, PanelBtnInverser2)), SansNom(Q_MEMBRE(TFicheListeSelectionCursus, BtnInverser2)), nullptr, CoteInverser));
  ListeSelectionCursus->SetFixedCols(0);
  ListeSelectionCursus->SetFixedRows(1);
  ListeSelectionCursus->SetDefaultRowHeight(HauteurLigne);
  ListeSelectionCursus->SetScrollBars(ssVertical);
  ListeSelectionCursus->SetOWKOptions(TOWKOptions{AvecModification});
  ListeSelectionCursus->SetNombreNiveaux(NombreNiveaux);
  ListeSelectionCursus->OnBoutonNiveauClick = [this](TObject*) {
    ListeSelectionCursusBoutonNiveauClick(ListeSelectionCursus->NiveauCourant());
  };
  BtnValider->SetDefault(true);
  // The links are made before the modal result is set. The dialog then closes with mrOk even if
  // some links failed, the failures having been told by message.
  BtnValider->OnClick = [this](TObject*) {
    BtnValiderClick();
    SetModalResult(mrOk);
  };
  // The button and the Escape key close the dialog without passing through BtnValiderClick, so the
  // ticks are dropped.
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  ChargerBoutonImage(BtnInverser2, "IntervertirColonne", TraduireCle("EcrAffModulePermuterMatiereType"));
  BtnInverser2->OnClick = [this](TObject*) { BtnInverser2Click(); };
  coche_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  // An empty coche_ is a supported state: the title of the tick column keeps its background only,
  // and ticked cells get a tick drawn with the pen.
  if (coche_ && coche_->Width() < TailleMinimaleCoche) coche_.reset();
  // Each column's routines know which column they draw, wherever the swap
  // put it.
  static const Integer largeurs[] = {LargeurCoche, 250, 250, 80, 80};
  for (Integer c = 1; c <= 5; ++c) {
    auto titre = [this, c](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) { DessinerTitre(l, c, r); };
    auto cellule = [this, c](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
      Dessiner(l, c, row, r);
    };
    // The key "1" to "5" stays with its column when the swap moves it, which is why later calls
    // look columns up by key and not by position. Keys start at 1 and widths at 0: column "3"
    // takes largeurs[2], 250.
    ListeSelectionCursus->AjouterColonne(std::to_string(c), largeurs[c - 1], titre, nullptr, cellule, nullptr);
  }
  ListeSelectionCursus->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    const TListCoord c = ListeSelectionCursus->CelluleEnPosition(x, y, ListeSelectionCursus->CalculerDimensions());
    // Kept for the double click, whose handler receives no coordinates. It is noted before the
    // title row is ruled out, so a press on a title replaces it too.
    colonneSouris_ = c.X;
    if (c.Y >= ListeSelectionCursus->FixedRows())
      ListeSelectionCursusClick(ListeSelectionCursus->Liste()->LigneDonnee(c.Y), c.X == 0);
  };
  // Double clicks on the tick column are ignored, so that two quick ticks don't also fold or
  // unfold the row.
  ListeSelectionCursus->OnDblClick = [this](TObject*) {
    if (colonneSouris_ != 0 && ListeSelectionCursus->NombreLignesSelectionnees() > 0)
      ListeSelectionCursusDblClick(ListeSelectionCursus->LigneSelectionnee(1));
  };
  SetCaption(TraduireCle("EcrLstSelectionCursusTitre"));
}

// The tree is shared and not owned by one dialog: destroying a dialog releases it whichever dialog
// filled it. Two of these dialogs must not overlap.
TFicheListeSelectionCursus::~TFicheListeSelectionCursus() { LibererArbreSelectionModules(); }

// Keeps its own copy of the curricula, needed again when the swap refills the tree and when the
// choice is confirmed.
void TFicheListeSelectionCursus::MettreEnPlace(const std::vector<Cardinal>& cursus) {
  cursus_ = cursus;
  SetCaption(TraduireCle("EcrLstSelectionCursusTitre"));
  ListeSelectionCursus->SetNiveauCourant(NiveauPreference());
  RemplirSelectionModulesCursus(cursus_, MatiereEnSecondSelection(), NiveauPreference());
  ActualiserFicheSelection();
  MettreAJourBtnValider();
}

// The order of the columns on screen is the only record of the grouping: true while column "3"
// stands before column "4".
bool TFicheListeSelectionCursus::MatiereEnSecondSelection() const {
  return ListeSelectionCursus->PositionColonne("3") < ListeSelectionCursus->PositionColonne("4");
}

// The row count comes from the rows left visible by the folding, so this must follow each fill,
// fold or change of level.
void TFicheListeSelectionCursus::ActualiserFicheSelection() {
  ListeSelectionCursus->ActualiserNombreLignes(NombreLignesSelectionModulesVisibles(), 0, 0);
  // The swap button astride the left edge of the fourth title.
  const TRect quatrieme = ListeSelectionCursus->RectangleCellule(3, 0);
  // RectangleCellule takes a screen position, so the button stays on the fourth title whichever
  // column is there. Half of 21 is 10 in whole numbers, which puts its left side 10 pixels before
  // the edge. In a title 19 high, (19 - 21) / 2 gives -1, raised to 0 to keep the button from
  // rising above the list.
  PanelBtnInverser2->SetBounds(ListeSelectionCursus->Left() + quatrieme.Left - CoteInverser / 2,
                               ListeSelectionCursus->Top() +
                                   std::max<Integer>((quatrieme.Bottom - quatrieme.Top - CoteInverser) / 2, 0),
                               CoteInverser, CoteInverser);
  PanelBtnInverser2->BringToFront();
}

// Only module rows carry a tick; clicks on group or detail rows change nothing. The number of rows
// stays the same, so a repaint is enough.
void TFicheListeSelectionCursus::ListeSelectionCursusClick(Integer ligne, bool surCoche) {
  LigneArbreModule l{};
  if (!surCoche || !LireLigne(ligne, l) || l.Niveau != NiveauModuleArbre) return;
  BasculerCocheSelectionModules(LigneSelectionModulesALaPosition(ligne));
  ListeSelectionCursus->Invalidate();
  MettreAJourBtnValider();
}

void TFicheListeSelectionCursus::ListeSelectionCursusDblClick(Integer ligne) {
  const Cardinal n = LigneSelectionModulesALaPosition(ligne);
  if (n == 0) return;
  BasculerLigneArbre(ArbreSelectionModules, n);
  // Folding shifts the rows below, and a selection kept by position would then fall on other rows.
  ListeSelectionCursus->ViderSelection();
  ActualiserFicheSelection();
}

// The level is stored as the user's preference, and MettreEnPlace starts from it at the next
// opening.
void TFicheListeSelectionCursus::ListeSelectionCursusBoutonNiveauClick(Integer niveau) {
  if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierOptionSelectionCursus(niveau);
  if (ListeSelectionCursus->NiveauCourant() != niveau) ListeSelectionCursus->SetNiveauCourant(niveau);
  AppliquerNiveauArbre(ArbreSelectionModules, niveau);
  ListeSelectionCursus->ViderSelection();
  ActualiserFicheSelection();
}

void TFicheListeSelectionCursus::BtnInverser2Click() {
  // The ticks are read before the refill, which builds the tree anew, and put back after it. The
  // column must move before the refill too, because MatiereEnSecondSelection reads the new order.
  const std::vector<Cardinal> coches = ModulesCochesSelection();
  ListeSelectionCursus->DeplacerColonne("4", ListeSelectionCursus->PositionColonne("3"));
  RemplirSelectionModulesCursus(cursus_, MatiereEnSecondSelection(), ListeSelectionCursus->NiveauCourant());
  CocherModulesSelection(coches);
  ListeSelectionCursus->ViderSelection();
  ActualiserFicheSelection();
  MettreAJourBtnValider();
}

void TFicheListeSelectionCursus::MettreAJourBtnValider() { BtnValider->SetEnabled(!ModulesCochesSelection().empty()); }

void TFicheListeSelectionCursus::BtnValiderClick() {
  const std::vector<Cardinal> modules = ModulesCochesSelection();
  TBilanRelationsModules bilan;
  FairePatienterAvecCompteur(TraduireCle("SupConstTraitement_en_cours_...7"),
                             [&] { bilan = RelierModulesAuxCursus(cursus_, modules); });
  // One successful link is enough to signal the change. With 6 tries and 2 failures, the change is
  // signalled and the message shown; with 3 tries and 3 failures, only the message appears.
  if (bilan.Essais > bilan.Echecs) SignalerModificationDonnees();
  if (bilan.Echecs > 0)
    AfficherMessage(0, MessageEchecSelectionModulesCursus(bilan, cursus_),
                    TraduireCle("EcrLstSelectionModificationImpossible"), MB_Ok);
}

void TFicheListeSelectionCursus::DessinerTitre(TOWKCustomList* l, Integer colonne, TRect& r) {
  TCanvas* c = l->Canvas();
  c->Font()->SetStyle(TFontStyles{fsBold});
  if (colonne == 1) {
    c->FillRect(r);
    if (coche_)
      c->Draw((r.Left + r.Right - coche_->Width()) / 2, (r.Top + r.Bottom - coche_->Height()) / 2, coche_.get());
    return;
  }
  // Indexed by column number from 1; the first two entries are never read, since column 1 has
  // already returned.
  static const char* const cles[] = {"", "", "SupConstModule", "SupConstMatière2", "SupConstType1", "SupConstDurée"};
  DessinerTexteCellule(c, r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cles[colonne]), 2);
}

void TFicheListeSelectionCursus::Dessiner(TOWKCustomList* l, Integer colonne, Integer row, TRect& r) {
  LigneArbreModule m{};
  if (!LireLigne(l->LigneDonnee(row), m)) return;
  TCanvas* c = l->Canvas();
  // While column 3 comes first, enSecond is true and column 3 is the grouping column; after a swap
  // it is false and column 4 takes that part.
  const bool enSecond = MatiereEnSecondSelection();
  if (colonne == 1) {
    c->Brush()->SetColor(m.Niveau == NiveauModuleArbre ? clWhite : CouleurLignesListe(l));
    c->FillRect(r);
    if (m.Niveau != NiveauModuleArbre || !m.Coche) return;
    const Integer cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    if (coche_) {
      c->Draw(cx - coche_->Width() / 2, cy - coche_->Height() / 2, coche_.get());
      return;
    }
    // Two strokes around the centre: in a cell 25 by 19 with its corner at 0, the centre is (12,
    // 9) and the tick runs from (7, 9) through (11, 13) to (18, 5).
    c->Pen()->SetColor(TColor(0x00A000));
    c->Pen()->SetWidth(2);
    c->MoveTo(cx - 5, cy);
    c->LineTo(cx - 1, cy + 4);
    c->LineTo(cx + 6, cy - 4);
    return;
  }
  // Backgrounds and weights by level; the module column of group and
  // detail rows and the grouping column of detail rows repeat a row above:
  // grey.
  const bool groupement = (colonne == 3) == enSecond && (colonne == 3 || colonne == 4);
  bool gris = false;
  switch (m.Niveau) {
    case NiveauModuleArbre:
      c->Font()->SetStyle(TFontStyles{fsBold});
      c->Brush()->SetColor(CouleurFondNiveau(l, 1, NombreNiveaux));
      break;
    case NiveauGroupeArbre:
      c->Font()->SetStyle(TFontStyles{fsBold});
      c->Brush()->SetColor(colonne == 2 ? CouleurLignesListe(l) : CouleurFondNiveau(l, 2, NombreNiveaux));
      gris = colonne == 2;
      break;
    default:
      c->Brush()->SetColor(CouleurLignesListe(l));
      gris = colonne == 2 || groupement;
  }
  c->Font()->SetColor(gris ? clGray : clBlack);
  std::string texte;
  Cardinal format = GaucheCentre;
  switch (colonne) {
    case 2: texte = LireChaineCourte(m.Texte1, 100); break;
    case 3:
    case 4:
      // Texte2 is the grouping column's, Texte3 the other's.
      if (m.Niveau != NiveauModuleArbre)
        texte = LireChaineCourte(groupement ? m.Texte2 : m.Texte3, 100);
      // A group row names only its group. With column 3 grouping, it shows Texte2 there and leaves
      // column 4 empty, while a detail row shows Texte2 in grey and Texte3 in black. Module rows
      // leave both columns empty.
      if (m.Niveau == NiveauGroupeArbre && !groupement) texte.clear();
      break;
    case 5:
      format = DroiteCentre;
      texte = TexteDureeModule(m);
      break;
  }
  DessinerTexteCellule(c, r, 2, format, texte, 2);
}

namespace {
// The last dialog, waiting for its deferred free once its modal run is over.
TComponentRef DerniereSelectionCursus;
}  // namespace

Integer ChoisirModulesCursus(const std::vector<Cardinal>& cursus, const std::string& titre) {
  // The previous dialog is taken back from the deferred frees and freed now.
  if (DerniereSelectionCursus) {
    // Withdrawn from the deferred releases first, otherwise the form would be freed a second time.
    // Freeing it before the new dialog is filled also matters because its destructor releases the
    // shared tree.
    AnnulerLiberationDifferee(DerniereSelectionCursus);
    DerniereSelectionCursus.Get()->Free();
  }
  // Cleared before the creation, so that a failed one leaves no dialog for
  // SelectionCursusEnAttente to find.
  DerniereSelectionCursus = TComponentRef();
  TFicheListeSelectionCursus* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return mrCancel;
  DerniereSelectionCursus = f->Ref();
  Integer resultat = mrCancel;
  try {
    f->SetCaption(titre);
    f->MettreEnPlace(cursus);
    // Nothing is ticked at opening; the first tick enables the button through
    // MettreAJourBtnValider.
    f->BtnValider->SetEnabled(false);
    resultat = f->ShowModal();
  } catch (...) {
    // An exception leaves the dialog to the same deferred release as a normal end, then goes on to
    // the caller.
    if (DerniereSelectionCursus) DifererLiberationFiche(DerniereSelectionCursus);
    throw;
  }
  // Freed later, outside the handlers that may still be running on it.
  if (DerniereSelectionCursus) DifererLiberationFiche(DerniereSelectionCursus);
  return resultat;
}

// Finds the dialog while it is shown and afterwards until it is freed; nullptr when there is none.
TFicheListeSelectionCursus* SelectionCursusEnAttente() {
  return dynamic_cast<TFicheListeSelectionCursus*>(DerniereSelectionCursus.Get());
}

// Works on the current selection of the curricula list, turned into numbers before the dialog
// opens.
Integer ChoisirModulesCursus(const std::string& titre) {
  const TypeTableIndices& s = InfosListes[TypeListeCursus].Selection;
  return ChoisirModulesCursus(NumerosDe(s), titre);
}
