/*
 * Shows the subject contributions of the modules selected in the module list as a two-level tree
 * in a three-column list, and lets the user retype, time, add or delete them. The tree lives in
 * the shared TableContenuModules, not in the frame: Actualiser rebuilds it from the selection, the
 * column order and the preferred level, then resets the list's row count. Clicks arrive as visible
 * row numbers, which LigneTable turns into record numbers before the tree is read or changed.
 * Edits go through the data half, signal the change if something was modified, and end in
 * Actualiser, so record numbers must not be kept across an edit.
 */
#include "screens/curricula/curricula/FicheAffichageModule.h"

#include <algorithm>
#include <array>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrSelec.h"
#include "screens/curricula/ControlesCursus.h"
#include "screens/curricula/curricula/FicheAffichageCursus.h"
#include "screens/curricula/curricula/FicheApport.h"
#include "screens/curricula/curricula/FicheListeSelectionModule.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/curricula/ContenuModules.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/curricula/ModesApport.h"

namespace {

// With the 6-pixel gap the list starts at 28: a frame 500 high leaves it 472, while one 60 high
// would leave 32 and the minimum raises that to 40.
constexpr Integer HauteurTitre = 22;
constexpr Integer HauteurLigne = 19;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr Integer CoteCrayon = 18;
constexpr Integer CoteInverser = 21;

// The title, the list, the message without selection; then the pens and
// the swap button over the list's titles. Placed by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 600, .H = 500},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffichageModule, TitreListeModule))},
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageModule, TFicheAffichageModule, ListeModule))},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageModule, TFicheAffichageModule, LabelMessageAucuneSelection))},
};
// The title, the list 6 pixels under it and at least 40 high, the message
// halfway down; in the outer size.
const TDispositionControle kDisposition[] = {
    {"TitreListeModule", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre), nullptr, 0, true},
    {"ListeModule", cote::Fixe(0), cote::Fixe(HauteurTitre + 6), cote::L(), cote::H(-HauteurTitre - 6, 40), nullptr, 0,
     true},
    {"LabelMessageAucuneSelection", cote::Fixe(2), cote::PartH(1, 2, 0, TCote::kSansMinimum, -32), cote::L(-4, 0),
     cote::Fixe(32), nullptr, 0, true},
};

// Set by the constructor and cleared by the destructor, so code outside can reach the frame
// without owning it. The pointer must be tested for null before use.
bool ficheModulesExiste = false;
TFicheAffichageModule* ficheModule = nullptr;

// Falls back to 2, the number of levels given to the list, while no user preferences are loaded.
// It is read again at each rebuild, so a level saved by the level buttons survives a refresh.
Integer Niveau() {
  return ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().OptionAffichageModules : 2;
}

}  // namespace

bool FicheModulesExiste() { return ficheModulesExiste; }
TFicheAffichageModule* FicheAffichageModuleCourante() { return ficheModule; }

TFicheAffichageModule::TFicheAffichageModule() {
  ficheModulesExiste = true;
  ficheModule = this;
}

// The pointer is cleared only if it still designates this frame, so a frame created since stays
// reachable. The contents may already have been released by Terminer, so the release must bear
// being repeated.
TFicheAffichageModule::~TFicheAffichageModule() {
  ficheModulesExiste = false;
  if (ficheModule == this) ficheModule = nullptr;
  LibererContenuModules();
}

// Creates the controls before setting them up, because the settings and handlers below use the
// member pointers directly. The columns are not made here but in InitialiserFiche, as they depend
// on the work mode and the user's rights.
bool TFicheAffichageModule::Construire() {
  controles_.Construire(kControles);
  controles_.Construire(
      LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageModule, PanelCrayonType)),
                        SansNom(Q_LIE_MEMBRE(TVueAffichageModule, TFicheAffichageModule, BtnCrayonType)), nullptr,
                        CoteCrayon));
  controles_.Construire(
      LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageModule, PanelCrayonDuree)),
                        SansNom(Q_LIE_MEMBRE(TVueAffichageModule, TFicheAffichageModule, BtnCrayonDuree)), nullptr,
                        CoteCrayon));
  controles_.Construire(LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageModule, PanelBtnInverser)), SansNom(Q_MEMBRE(TFicheAffichageModule, BtnInverser)), nullptr, CoteInverser));
  TitreListeModule->SetHeight(HauteurTitre);
  ListeModule->SetFixedCols(0);
  ListeModule->SetFixedRows(1);
  ListeModule->SetDefaultRowHeight(HauteurLigne);
  ListeModule->SetScrollBars(ssVertical);
  ListeModule->SetNombreNiveaux(2);
  // Changes the level of the existing tree without rebuilding it. The preference is saved as well,
  // since the next Actualiser takes the level from there and would otherwise undo the choice. The
  // selection is emptied because it holds visible row numbers, which designate other records once
  // groups open or close.
  ListeModule->OnBoutonNiveauClick = [this](TObject*) {
    const Integer niveau = ListeModule->NiveauCourant();
    if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierOptionAffichageModules(niveau);
    ListeModule->ViderSelection();
    AppliquerNiveauContenu(niveau);
    ListeModule->ActualiserNombreLignes(NombreLignesContenuVisibles(), 0, 0);
  };
  ListeModule->SurSuppression = [this](TObject*) { SupprimerSelection(); };
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetVisible(false);
  // The pens depend on which rows are selected, so their state is worked out again at each
  // selection change.
  ListeModule->SurSelection = [this](TObject*) { MettreAJourCrayon(); };
  ChargerBoutonImage(BtnCrayonType, "crayon", TraduireCle(Q_CLE_TRADUCTION("EcrAffModuleBtnCrayonTypeHint")));
  BtnCrayonType->OnClick = [this](TObject*) { BtnCrayonTypeClick(); };
  ChargerBoutonImage(BtnCrayonDuree, "crayon", TraduireCle(Q_CLE_TRADUCTION("EcrAffModuleBtnCrayonDureeHint")));
  BtnCrayonDuree->OnClick = [this](TObject*) { BtnCrayonDureeClick(); };
  ChargerBoutonImage(BtnInverser, "IntervertirColonne",
                     TraduireCle(Q_CLE_TRADUCTION("EcrAffModulePermuterMatiereType")));
  BtnInverser->OnClick = [this](TObject*) { BtnInverserClick(); };
  MettreAJourCrayon();
  return true;
}

void TFicheAffichageModule::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  LargeurListeContenus(taille, zone, fixe);
}

void TFicheAffichageModule::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  Disposer();
}

// Runs in a fixed order: the controls are placed first, the column widths then come from the
// list's new width, and the pens from the resulting cells. Before InitialiserFiche has added the
// three columns, the pens and swap button are simply hidden; before Construire nothing is done.
void TFicheAffichageModule::Disposer() {
  if (!ListeModule) return;
  DisposerControles(controles_, kDisposition);
  // Subject 11/17 of the width, typology and duration 3/17 each.
  const Integer w = std::max<Integer>(ListeModule->Width() - 7 - GetSystemMetrics(SM_CXVSCROLL), 0);
  if (ListeModule->NombreColonnes() == 3) {
    // Widths go by place, not by content: a swap changes what the columns show, so the first one
    // keeps the wide share even when it shows the typology.
    ListeModule->SetLargeurColonneParNom("1", 11 * w / 17);
    ListeModule->SetLargeurColonneParNom("2", 3 * w / 17);
    ListeModule->SetLargeurColonneParNom("3", 3 * w / 17);
  }
  // The pen centred in the typology title, the swap button astride the
  // left edge of the second column, both over the list's title row.
  const Integer y = ListeModule->Top();
  if (ListeModule->NombreColonnes() == 3) {
    const TRect type = ListeModule->RectangleCellule(ColonneType(), 0);
    // In a cell 101 wide the pen starts (101 - 18) / 2 + 2 = 43 pixels from its left edge. The
    // floor of 0 keeps the pen from rising above the list when the title row is lower than the
    // pen.
    PanelCrayonType->SetBounds(ListeModule->Left() + type.Left + (type.Right - type.Left - CoteCrayon) / 2 + 2,
                               y + std::max<Integer>((type.Bottom - type.Top - CoteCrayon) / 2, 0), CoteCrayon, CoteCrayon);
    const TRect duree = ListeModule->RectangleCellule(2, 0);
    PanelCrayonDuree->SetBounds(ListeModule->Left() + duree.Left + (duree.Right - duree.Left - CoteCrayon) / 2 + 2,
                                y + std::max<Integer>((duree.Bottom - duree.Top - CoteCrayon) / 2, 0), CoteCrayon, CoteCrayon);
    const TRect deuxieme = ListeModule->RectangleCellule(1, 0);
    // Starting 10 pixels before the edge, the 21-pixel button covers as much on both sides of it.
    // There is no floor here: over a 19-pixel title row it starts one pixel above the list.
    PanelBtnInverser->SetBounds(ListeModule->Left() + deuxieme.Left - 10,
                                y + (deuxieme.Bottom - deuxieme.Top - CoteInverser) / 2, CoteInverser, CoteInverser);
  }
  // The panels are not children of the list's visibility, so they copy it here; otherwise they
  // would stay on screen when the list gives way to the message.
  PanelCrayonType->SetVisible(ListeModule->Visible() && ListeModule->NombreColonnes() == 3);
  PanelCrayonDuree->SetVisible(ListeModule->Visible() && ListeModule->NombreColonnes() == 3);
  PanelBtnInverser->SetVisible(ListeModule->Visible() && ListeModule->NombreColonnes() == 3);
  // The panels overlap the list's title row and would be covered by it if they were not raised.
  PanelCrayonType->BringToFront();
  PanelCrayonDuree->BringToFront();
  PanelBtnInverser->BringToFront();
}

// Sets the list up for the current work mode. Editing and deletion are offered on the mode alone;
// the right to modify is tested when the action is carried out. The tree is not built here, so
// rows appear with the next Actualiser.
void TFicheAffichageModule::InitialiserFiche() {
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffModuleMessageAucuneSelection"));
  TOWKOptions options{AvecMultiSelec};
  const bool modification = ModeTravail != ModeConsultation;
  if (modification) {
    options.Include(AvecSuppression);
    options.Include(AvecModification);
  }
  // The creation line adds subjects to the selected modules.
  const bool creation = modification && DroitModifierCursus();
  if (creation) {
    options.Include(AvecCreation);
    ListeModule->SetLibelleCreationCourt(TraduireCle("EcrAffModuleAjouterUneMatiere"));
    ListeModule->SetLibelleCreationLong(TraduireCle("EcrAffModuleAjouterUneMatiere"));
  }
  // The creation line counts as a fixed row under the titles, hence 2 with it and 1 without.
  ListeModule->SetFixedRows(creation ? 2 : 1);
  ListeModule->SetOWKOptions(options);
  // Removes the columns of an earlier call, which would otherwise add up; Disposer places the pens
  // only when there are exactly three.
  ListeModule->SupprimerColonnes();
  auto cellule = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
    DessinerCellule(l, col, row, r);
  };
  auto titre = [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& r) { DessinerTitre(l, col, r); };
  // The creation line of the first column adds subjects to the selected
  // modules; on a data row a group opens or closes, and the typology's
  // cell of a detail row moves it to a typology picked in a list.
  TEditionColonne texte1 = [this, creation](TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                                             TypeToucheDeValidation&) {
    continuer = false;
    if (l->ModeInteraction != ModeListeCreation) return EditerTexte(l, col, row);
    // The modules are read at the moment of the click, not when the handler is made, so the
    // subjects go to the current selection. A selection that reports no change leaves the tree as
    // it is.
    if (creation && AfficherSelectionModule(Modules(), GenreApportModule)) Actualiser(0);
  };
  TEditionColonne texte2 = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    if (l->ModeInteraction != ModeListeCreation) EditerTexte(l, col, row);
  };
  // The duration column opens or closes a group too, and on a row whose
  // modules agree it takes a duration in minutes.
  TEditionColonne duree;
  // In consultation the handler stays empty, so the duration column then has no editing of its
  // own.
  if (modification)
    duree = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      if (l->ModeInteraction == ModeListeCreation) return;
      EditerDuree(l, col, row);
    };
  ListeModule->AjouterColonne("1", 84, titre, nullptr, cellule, texte1);
  ListeModule->AjouterColonne("2", 42, titre, nullptr, cellule, texte2);
  ListeModule->AjouterColonne("3", 42, titre, nullptr, cellule, duree);
  // Uses the first selected row; BasculerLigne ignores it if it is a detail row.
  ListeModule->OnClick = [this](TObject*) {
    if (ListeModule->NombreLignesSelectionnees() > 0) BasculerLigne(ListeModule->LigneSelectionnee(1));
  };
  ListeModule->SetNiveauCourant(Niveau());
  Disposer();
  MettreAJourCrayon();
}

void TFicheAffichageModule::Terminer() { LibererContenuModules(); }

// Read afresh from the module list's selection at each call, so the result follows that list
// without any notification.
std::vector<Cardinal> TFicheAffichageModule::Modules() const {
  const TypeTableIndices& s = InfosListes[TypeListeModules].Selection;
  return NumerosDe(s);
}

// Rebuilds the tree, because the choice of subject or typology as first column decides how the
// rows are grouped.
void TFicheAffichageModule::SetMatierePremiere(bool v) {
  matierePremiere_ = v;
  Actualiser(0);
}

// Ignores the mode and always rebuilds everything. The tree comes first, since the row count is
// taken from it, and the old selection is dropped because its row numbers belong to the previous
// tree.
void TFicheAffichageModule::Actualiser(Byte) {
  const std::vector<Cardinal> modules = Modules();
  ConstruireContenuModules(modules, matierePremiere_, Niveau());
  ListeModule->ViderSelection();
  ListeModule->ActualiserNombreLignes(NombreLignesContenuVisibles(), 0, 0);
  // One module gives its own label, three give "3" followed by the translated word for modules.
  std::string libelle;
  if (modules.size() == 1)
    libelle = LibelleModule(modules[0]);
  else if (modules.size() > 1)
    libelle = std::to_string(modules.size()) + " " + TraduireCle("SupConstModules");
  TitreListeModule->SetText(libelle + " - " + TraduireCle("EcrAffModuleTitreListeModule"));
  // The order matters: the view rules read avecModules_, and Disposer comes last because the pens
  // and swap button take their visibility from the list, which those rules may just have changed.
  avecModules_ = !modules.empty();
  MettreAJourCrayon();
  Disposer();
}

// The position is the rank among displayed rows, in the display index, so it shifts when a group
// opens or closes. Without a tree the result is 0, and callers test the table again before copying
// a record.
Cardinal TFicheAffichageModule::LigneTable(Integer ligne) const {
  return TableContenuModules ? XiFicheALaPosition(TableContenuModules, Cardinal(ligne), IndexContenuAffichage) : 0;
}

void TFicheAffichageModule::BasculerLigne(Integer ligne) {
  const Cardinal n = LigneTable(ligne);
  LigneContenuModule l{};
  if (!TableContenuModules || !XiCopierFiche(TableContenuModules, n, &l) || l.Niveau != NiveauGroupeContenu) return;
  BasculerGroupeContenu(n);
  ListeModule->ViderSelection();
  ListeModule->ActualiserNombreLignes(NombreLignesContenuVisibles(), 0, 0);
}

// A group row opens or closes; a detail row takes a duration in place. Where the modules disagree
// there is no single value to start from, so in-place entry is refused.
void TFicheAffichageModule::EditerDuree(TOWKCustomList* l, Integer col, Integer row) {
  const Cardinal n = LigneTable(l->LigneDonnee(row));
  LigneContenuModule c{};
  if (!TableContenuModules || !XiCopierFiche(TableContenuModules, n, &c)) return;
  if (c.Niveau == NiveauGroupeContenu) return BasculerLigne(l->LigneDonnee(row));
  if (!DroitModifierCursus() || c.Duree == DureesDifferentes) return;
  Integer minutes = TCustomTime::CentiemesEnMinutes(c.Duree);
  const TRect r = l->RectangleCellule(col, row);
  // An abandoned entry returns here with nothing written or refreshed.
  if (!SaisieDureeEnPlace(l, r, true, false, 0, 0, 30000000, minutes)) return;
  if (DefinirDureeLignesContenu({n}, minutes) > 0) SignalerModificationDonnees();
  Actualiser(0);
}

// On a detail row only the typology column reacts, and only with the right to modify outside
// consultation. The cell's two corners are converted to screen coordinates because the typology
// list is placed on the screen, not inside the grid.
void TFicheAffichageModule::EditerTexte(TOWKCustomList* l, Integer col, Integer row) {
  const Integer ligne = l->LigneDonnee(row);
  const Cardinal n = LigneTable(ligne);
  LigneContenuModule c{};
  if (!TableContenuModules || !XiCopierFiche(TableContenuModules, n, &c)) return;
  if (c.Niveau == NiveauGroupeContenu) {
    if (col == 1) BasculerLigne(ligne);  // the first column's click opens it already
    return;
  }
  if (col != ColonneType() || ModeTravail == ModeConsultation || !DroitModifierCursus()) return;
  const TRect r = l->RectangleCellule(col, row);
  const TPoint haut = l->ClientToScreen(TPoint{r.Left, r.Top});
  const TPoint bas = l->ClientToScreen(TPoint{r.Right, r.Bottom});
  ChoisirType({n}, TRect{haut.X, haut.Y, bas.X, bas.Y});
}

// Selected rows are counted from 1. Group rows are left out, so selecting a group alone gives an
// empty result and does not reach its details; SupprimerSelection, by contrast, passes group rows
// on.
std::vector<Cardinal> TFicheAffichageModule::LignesSelectionnees() const {
  std::vector<Cardinal> lignes;
  for (Integer i = 1; i <= ListeModule->NombreLignesSelectionnees(); ++i) {
    const Cardinal n = LigneTable(ListeModule->LigneSelectionnee(i));
    LigneContenuModule c{};
    if (TableContenuModules && XiCopierFiche(TableContenuModules, n, &c) && c.Niveau != NiveauGroupeContenu)
      lignes.push_back(n);
  }
  return lignes;
}

void TFicheAffichageModule::MettreAJourCrayon() {
  if (!BtnCrayonType || !ListeModule) return;
  controles_.Appliquer(VueAffichageModule(avecModules_, ModeTravail != ModeConsultation && DroitModifierCursus(),
                                          !LignesSelectionnees().empty()));
}

// Shared by the cell and the pen. A typology of 0 means nothing was picked, and nothing changes.
void TFicheAffichageModule::ChoisirType(const std::vector<Cardinal>& lignes, const TRect& place) {
  if (lignes.empty()) return;
  const Cardinal typologie = ChoisirTypologieSelection(false, &place);
  if (typologie == 0) return;
  Integer essais = 0;
  const Integer refus = ModifierTypeLignesContenu(lignes, typologie, essais);
  // Compares refusals with attempts: with 5 attempts and 2 refusals, 3 changes went through, so
  // the modification is signalled and the refusals are reported too. With no attempt at all, 0 < 0
  // is false and nothing is signalled.
  if (refus < essais) SignalerModificationDonnees();
  if (refus > 0)
    AfficherMessage(8, MessageModificationTypeImpossible(refus, Integer(lignes.size())),
                    TraduireCle("EcrArchivageEtSauvegardeModificationImpossible"), MB_Ok);
  Actualiser(0);
}

void TFicheAffichageModule::BtnCrayonTypeClick() {
  if (ModeTravail == ModeConsultation || !DroitModifierCursus()) return;
  const TPoint haut = ListeModule->ClientToScreen(TPoint{0, 0});
  // The typology list gets a place one row high, across the list's width from its top left corner.
  ChoisirType(LignesSelectionnees(), TRect{haut.X, haut.Y, haut.X + ListeModule->Width(), haut.Y + HauteurLigne});
}

// Only opens the dialog: applying minutes to the selected rows and refreshing is the work of
// DefinirDureeLignesSelectionnees.
void TFicheAffichageModule::BtnCrayonDureeClick() {
  if (ModeTravail == ModeConsultation || !DroitModifierCursus()) return;
  AfficherFicheApport(ModeApportDureeModule);
}

void TFicheAffichageModule::BtnInverserClick() {
  // A click during an in-place entry ends that entry and does not swap; another click is needed
  // for the swap.
  if (InterrompreSaisieEnPlace(false)) return;
  ListeModule->ViderSelection();
  SetMatierePremiere(!matierePremiere_);
}

void TFicheAffichageModule::DefinirDureeLignesSelectionnees(Integer minutes) {
  if (!DroitModifierCursus()) return;
  // The selected rows must be read before Actualiser, which empties the selection.
  if (DefinirDureeLignesContenu(LignesSelectionnees(), minutes) > 0) SignalerModificationDonnees();
  Actualiser(0);
}

// Turns the selected rows, groups included, into contributions of the selected modules. Without
// the right to modify the list is empty, so the method ends before any question.
void TFicheAffichageModule::SupprimerSelection() {
  std::vector<Cardinal> lignes;
  for (Integer i = 1; i <= ListeModule->NombreLignesSelectionnees(); ++i)
    lignes.push_back(LigneTable(ListeModule->LigneSelectionnee(i)));
  const std::vector<Cardinal> apports = DroitModifierCursus() ? ApportsDesLignesContenu(lignes, Modules())
                                                               : std::vector<Cardinal>{};
  if (apports.empty()) return;
  const std::string question =
      TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
      TraduireCle(apports.size() == 1 ? Q_CLE_TRADUCTION("SupAffModuleLApportMatiereSelec")
                                      : Q_CLE_TRADUCTION("SupAffModuleLesApportsMatieresSelec"));
  if (AfficherMessage(1, question, "", MB_Oui + MB_Non) != ID_Oui) return;
  const TEnsembleNumeros ensemble(apports);
  SupprimerApportsMatiere(ensemble);
  SignalerModificationDonnees();
  Actualiser(0);
}

void TFicheAffichageModule::DessinerTitre(TOWKCustomList* l, Integer col, TRect& r) {
  static const char* const cles[] = {"SupConstMatière2", "SupConstType1", "SupConstDurée"};
  // Picks the title for the place: with the subject first, columns 0, 1, 2 take keys 0, 1, 2;
  // after a swap they take 1, 0, 2. Duration stays last.
  const Integer colonne = col == 0 ? (matierePremiere_ ? 0 : 1) : col == 1 ? (matierePremiere_ ? 1 : 0) : 2;
  l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(l->Canvas(), r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cles[colonne]), 2);
}

void TFicheAffichageModule::DessinerCellule(TOWKCustomList* l, Integer col, Integer row, TRect& r) {
  const Integer ligne = l->LigneDonnee(row);
  const Cardinal n = LigneTable(ligne);
  LigneContenuModule c{};
  if (!TableContenuModules || !XiCopierFiche(TableContenuModules, n, &c)) return;
  // A row is complete when as many modules carry it as are selected: with three selected and two
  // carrying it, the row is drawn grey.
  const bool complete = ModulesDeLigneContenu(n).size() == Modules().size();
  TCanvas* canvas = l->Canvas();
  const bool groupe = c.Niveau == NiveauGroupeContenu;
  if (groupe) {
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    canvas->Brush()->SetColor(CouleurFondNiveau(l, 1, 2));
  }
  canvas->Font()->SetColor(complete ? clBlack : clGray);
  std::string texte;
  Cardinal format = GaucheCentre;
  if (col == 2) {
    texte = TexteDureeContenu(c);
    format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  } else if (col == 0) {
    // The first column's text is drawn for groups and details alike; the second column's only for
    // details, which leaves it blank on a group.
    texte = LireChaineCourte(c.Texte1, 100);
  } else if (!groupe) {
    texte = LireChaineCourte(c.Texte2, 100);
  }
  // The word for "none" replaces an empty text only if the record has neither subject nor
  // typology. A blank second cell on a group that does name one of them therefore stays blank, as
  // does an empty duration.
  if (texte.empty() && col != 2 && c.Typologie == 0 && c.Matiere == 0) texte = TraduireCle("SupConstAucun1");
  DessinerTexteCellule(canvas, r, 2, format, texte, 2);
}
