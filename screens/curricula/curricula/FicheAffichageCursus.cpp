/*
 * Shows the content of the selected curricula in two tree lists, modules above and subjects
 * outside modules below, and lets the user add, change and delete entries. Actualiser rebuilds the
 * tree tables from the selection, the column order and the preferred levels, then gives the lists
 * their row counts. Drawing, clicks and edits turn a displayed row into a tree record number and
 * read that record afresh. Positions and record numbers belong to one build of the tree, so the
 * selection is carried across a rebuild as contribution numbers in apportsSelectionnes_.
 * InitialiserListes must have created the columns before Disposer can share out widths and place
 * the buttons.
 */
#include "screens/curricula/curricula/FicheAffichageCursus.h"

#include <algorithm>
#include <array>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/lists/ActionsListes.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/EcrSelec.h"
#include "screens/curricula/ControlesCursus.h"
#include "screens/curricula/curricula/FicheApport.h"
#include "screens/curricula/curricula/FicheListeSelectionCursus.h"
#include "screens/curricula/curricula/FicheListeSelectionModule.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/curricula/ContenuCursus.h"
#include "viewmodel/curricula/ModesApport.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"

namespace {

// Pixel sizes. HauteurTitre serves both kDisposition and Construire, and the lists' offsets in
// kDisposition are computed from it, so a change here moves the lists with their titles.
constexpr Integer HauteurTitre = 22;
constexpr Integer HauteurLigne = 19;
constexpr Cardinal GaucheCentre = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr Cardinal DroiteCentre = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr Integer CoteCrayon = 18;
constexpr Integer CoteInverser = 21;
// Depth of each tree: module, group and detail rows above, group and detail rows below. The
// drawing passes the same numbers to CouleurFondNiveau, so they must match the levels the lists
// are given.
constexpr Integer NiveauxModules = 3;
constexpr Integer NiveauxHorsModules = 2;

// The frame built last, or nullptr; not an owning pointer.
TFicheAffichageCursus* ficheCourante = nullptr;

// The message without selection; the frame's panel: the modules' title and
// list, the outside-modules' title and list, then the swap buttons and the
// pens over their titles. Placed by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 600, .H = 500},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageCursus, TFicheAffichageCursus, LabelMessageAucuneSelection))},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageCursus, TFicheAffichageCursus, PanelFenetreCursus)),
     .Option = 3},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCursus, TitreListeCursusMod)),
     .Parent = "PanelFenetreCursus"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCursus, ListeCursusMod)), .Parent = "PanelFenetreCursus"},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCursus, TitreListeCursusHorsMod)),
     .Parent = "PanelFenetreCursus"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageCursus, ListeCursusHorsMod)),
     .Parent = "PanelFenetreCursus"},
};
// The message halfway down; the panel 10 pixels in on each side; in it the
// modules' pane on its top two thirds, the other under it, 6 pixels apart,
// each list 6 pixels under its title band and at least 40 high (the lower
// one h - 2h / 3 - 34 high, which is (h + 2) / 3 - 34 for every height). In
// the outer sizes.
const TDispositionControle kDisposition[] = {
    {"LabelMessageAucuneSelection", cote::Fixe(2), cote::PartH(1, 2, 0, TCote::kSansMinimum, -32), cote::L(-4, 0),
     cote::Fixe(32), nullptr, 0, true},
    {"PanelFenetreCursus", cote::Fixe(10), cote::Fixe(0), cote::L(-20, 0), cote::H(), nullptr, 0, true},
    {"TitreListeCursusMod", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre), nullptr, 0, true},
    {"ListeCursusMod", cote::Fixe(0), cote::Fixe(HauteurTitre + 6), cote::L(), cote::PartH(2, 3, -HauteurTitre - 6, 40),
     nullptr, 0, true},
    {"TitreListeCursusHorsMod", cote::Fixe(0), cote::PartH(2, 3, 6), cote::L(), cote::Fixe(HauteurTitre), nullptr, 0,
     true},
    {"ListeCursusHorsMod", cote::Fixe(0), cote::PartH(2, 3, HauteurTitre + 12), cote::L(),
     cote::PartH(1, 3, -HauteurTitre - 12, 40, 2), nullptr, 0, true},
};

// Settings that do not depend on the mode. The single fixed row is the title row;
// InitialiserListes makes it two when creation is allowed.
void PreparerListe(TQSSkinListe* l, Integer niveaux) {
  l->SetFixedCols(0);
  l->SetFixedRows(1);
  l->SetDefaultRowHeight(HauteurLigne);
  l->SetScrollBars(ssVertical);
  l->SetNombreNiveaux(niveaux);
}

// The expansion levels kept in the user's preferences: the modules list's
// first, the outside-modules list's second.
Integer NiveauPreference(Integer indice) {
  // Without user preferences each list opens at its deepest level, 3 for modules and 2 outside
  // modules.
  if (!ParametresUtilisateur()) return indice == 0 ? 3 : 2;
  return ParametresUtilisateur()->Valeurs().OptionsAffichageCursus[std::size_t(indice)];
}

// Turns a data row (from 1) into its tree record number n and copies the record into l. It returns
// false when the position has no record or the copy fails, and l must not be used then. Callers
// pass PremiereSelection's 0 straight in and count on this result.
bool LireHorsModule(Integer ligne, Cardinal& n, LigneArbreHorsModule& l) {
  n = LigneHorsModuleALaPosition(ligne);
  return n != 0 && XiCopierFiche(ArbreCursusHorsModules, n, &l);
}
// The same lookup in the modules tree; n is the number the tree functions expect, not the row
// position.
bool LireModule(Integer ligne, Cardinal& n, LigneArbreModule& l) {
  n = LigneModuleALaPosition(ligne);
  return n != 0 && XiCopierFiche(ArbreCursusModules, n, &l);
}

// Tells the mode only. The user's right is a separate test, DroitModifierCursus, and the editing
// paths need both.
bool Modification() { return ModeTravail != ModeConsultation; }

// The first selected row of a list (data row from 1), 0 without selection.
Integer PremiereSelection(TQSSkinListe* l) { return l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0; }

}  // namespace

// nullptr when no frame exists, so callers have to test the result.
TFicheAffichageCursus* FicheAffichageCursus() { return ficheCourante; }

TFicheAffichageCursus::TFicheAffichageCursus() { ficheCourante = this; }

// The test keeps a frame built later registered when an older one is destroyed. The tree is freed
// here even if Terminer has already done so, so LibererArbreCursus has to accept a second call.
TFicheAffichageCursus::~TFicheAffichageCursus() {
  if (ficheCourante == this) ficheCourante = nullptr;
  LibererArbreCursus();
}

// Creates the controls, then wires their events. The lists have no columns yet: those depend on
// the mode and the rights and come with InitialiserListes.
bool TFicheAffichageCursus::Construire() {
  // Comes first because the image buttons built next name PanelFenetreCursus, created here, as
  // their parent.
  controles_.Construire(kControles);
  controles_.Construire(LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageCursus, PanelBtnInverser2)), SansNom(Q_MEMBRE(TFicheAffichageCursus, BtnInverser2)), "PanelFenetreCursus",
                                         CoteInverser));
  controles_.Construire(LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageCursus, PanelBtnInverser)), SansNom(Q_MEMBRE(TFicheAffichageCursus, BtnInverser)), "PanelFenetreCursus",
                                         CoteInverser));
  controles_.Construire(
      LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageCursus, PanelCrayonType)),
                        SansNom(Q_LIE_MEMBRE(TVueAffichageCursus, TFicheAffichageCursus, BtnCrayonType)),
                        "PanelFenetreCursus", CoteCrayon));
  controles_.Construire(
      LignesBoutonImage(SansNom(Q_MEMBRE(TFicheAffichageCursus, PanelCrayonDuree)),
                        SansNom(Q_LIE_MEMBRE(TVueAffichageCursus, TFicheAffichageCursus, BtnCrayonDuree)),
                        "PanelFenetreCursus", CoteCrayon));
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  // Hidden at the start; afterwards the view state applied by MettreAJourCrayons governs it, as it
  // does the panel and the pens.
  LabelMessageAucuneSelection->SetVisible(false);
  TitreListeCursusMod->SetHeight(HauteurTitre);
  TitreListeCursusHorsMod->SetHeight(HauteurTitre);
  PreparerListe(ListeCursusMod, NiveauxModules);
  PreparerListe(ListeCursusHorsMod, NiveauxHorsModules);
  const std::string permuter = TraduireCle("EcrAffModulePermuterMatiereType");
  ChargerBoutonImage(BtnInverser2, "IntervertirColonne", permuter);
  BtnInverser2->OnClick = [this](TObject*) { BtnInverser2Click(); };
  ChargerBoutonImage(BtnInverser, "IntervertirColonne", permuter);
  BtnInverser->OnClick = [this](TObject*) { BtnInverserClick(); };
  ChargerBoutonImage(BtnCrayonType, "crayon", TraduireCle("EcrAffModuleBtnCrayonTypeHint"));
  BtnCrayonType->OnClick = [this](TObject*) { BtnCrayonTypeClick(); };
  ChargerBoutonImage(BtnCrayonDuree, "crayon", TraduireCle("EcrAffModuleBtnCrayonDureeHint"));
  BtnCrayonDuree->OnClick = [this](TObject*) { BtnCrayonDureeClick(); };
  // The list already holds the new level when this runs; the handler stores it and applies it to
  // the tree.
  ListeCursusMod->OnBoutonNiveauClick = [this](TObject*) {
    ListeCursusModBoutonNiveauClick(ListeCursusMod->NiveauCourant());
  };
  ListeCursusHorsMod->OnBoutonNiveauClick = [this](TObject*) {
    ListeCursusHorsModBoutonNiveauClick(ListeCursusHorsMod->NiveauCourant());
  };
  // A click acts on the first selected row, not on the row under the pointer, so with several rows
  // selected only the first is opened or closed.
  ListeCursusMod->OnClick = [this](TObject*) { BasculerLigneModule(PremiereSelection(ListeCursusMod)); };
  ListeCursusHorsMod->OnClick = [this](TObject*) { BasculerLigneHorsModule(PremiereSelection(ListeCursusHorsMod)); };
  // Only this list needs a selection handler: the pens and apportsSelectionnes_ depend on its rows
  // alone.
  ListeCursusHorsMod->SurSelection = [this](TObject*) {
    LireSelectionApports();
    MettreAJourCrayons();
  };
  ListeCursusMod->SurSuppression = [this](TObject*) { ListeCursusModSurSuppression(); };
  ListeCursusHorsMod->SurSuppression = [this](TObject*) { ListeCursusHorsModSurSuppression(); };
  // Deletion on module rows above, on detail rows below.
  ListeCursusMod->SurRequeteSuppression = [this](TObject*, TListCoord) {
    // One module row in the selection is enough to allow deletion, even when group or detail rows
    // are selected with it. The deletion handler then receives every selected row.
    for (Integer i = 1; i <= ListeCursusMod->NombreLignesSelectionnees(); ++i) {
      Cardinal n = 0;
      LigneArbreModule l{};
      if (LireModule(ListeCursusMod->LigneSelectionnee(i), n, l) && l.Niveau == NiveauModuleArbre) return true;
    }
    return false;
  };
  ListeCursusHorsMod->SurRequeteSuppression = [this](TObject*, TListCoord) {
    return !LignesHorsModulesSelectionnees().empty();
  };
  // Ghost texts of the first selected row: a module row's label, a detail
  // row's subject.
  ListeCursusMod->SurAccederInfoFantome = [this](TObject*, Integer, Integer) {
    // Without a selection the lookup fails and the ghost text is empty.
    Cardinal n = 0;
    LigneArbreModule l{};
    return LireModule(PremiereSelection(ListeCursusMod), n, l) && l.Niveau == NiveauModuleArbre
               ? LibelleModule(l.Module)
               : std::string();
  };
  ListeCursusHorsMod->SurAccederInfoFantome = [this](TObject*, Integer, Integer) {
    Cardinal n = 0;
    LigneArbreHorsModule l{};
    // Texte1 belongs to the grouping column. The subject is therefore Texte1 when subjects come
    // first and Texte2 after a swap.
    return LireHorsModule(PremiereSelection(ListeCursusHorsMod), n, l) && l.Niveau == NiveauDetailHorsModule
               ? LireChaineCourte(MatiereEnPremier() ? l.Texte1 : l.Texte2, 100)
               : std::string();
  };
  MettreAJourCrayons();
  return true;
}

// Converts the width step, from 1, into a list width in pixels. Step 4 reads index 3 and gives
// 600. Steps out of range are brought to the nearest end: 0 gives 400 and 9 gives 700.
void LargeurListeContenus(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  constexpr std::array<Integer, 7> largeurs{400, 560, 560, 600, 650, 700, 700};
  const std::size_t pas = std::clamp<std::size_t>(taille.PasLargeur, 1, largeurs.size()) - 1;
  zone.Largeur = largeurs[pas];
  fixe = true;
}

void TFicheAffichageCursus::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  LargeurListeContenus(taille, zone, fixe);
}

// The bounds are set first because Disposer computes everything from the resulting sizes.
void TFicheAffichageCursus::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  Disposer();
}

// Places the controls, shares the width among the columns, then lays the small buttons over the
// title rows. It has to run again after anything that changes the size, the column order or the
// columns themselves.
void TFicheAffichageCursus::Disposer() {
  // Positionner may come before Construire has made the lists; there is nothing to place then.
  if (!ListeCursusMod) return;
  DisposerControles(controles_, kDisposition);
  // Until InitialiserListes has created all the columns, only the controls are placed: the names
  // and cells used below do not exist yet.
  if (ListeCursusMod->NombreColonnes() != 4 || ListeCursusHorsMod->NombreColonnes() != 3) return;
  // The width left beside the scroll bar and an 8 pixel margin is cut into 17 parts, shared 5, 6,
  // 3 and 3. With 340 pixels the columns get 100, 120, 60 and 60. Integer division can leave up to
  // 3 pixels unused, and a very narrow list gives 0 instead of a negative width.
  const Integer lm = std::max<Integer>(ListeCursusMod->Width() - GetSystemMetrics(SM_CXVSCROLL) - 8, 0);
  ListeCursusMod->SetLargeurColonneParNom("1", 5 * lm / 17);
  ListeCursusMod->SetLargeurColonneParNom("2", 6 * lm / 17);
  ListeCursusMod->SetLargeurColonneParNom("3", 3 * lm / 17);
  ListeCursusMod->SetLargeurColonneParNom("4", 3 * lm / 17);
  // The same 17 parts, shared 11, 3 and 3: 340 pixels give 220, 60 and 60.
  const Integer lh = std::max<Integer>(ListeCursusHorsMod->Width() - GetSystemMetrics(SM_CXVSCROLL) - 8, 0);
  ListeCursusHorsMod->SetLargeurColonneParNom("1", 11 * lh / 17);
  ListeCursusHorsMod->SetLargeurColonneParNom("2", 3 * lh / 17);
  ListeCursusHorsMod->SetLargeurColonneParNom("3", 3 * lh / 17);
  // Over the title rows: the swap buttons astride the left edge of the
  // second title below and of the third above; the pens centred in the
  // typology and duration titles.
  auto placer = [](TPanel* p, TQSSkinListe* l, Integer col, Integer cote, bool centre) {
    // Row 0 is the title row. The rectangle is in the list's coordinates; since the buttons and
    // the lists share the same parent panel, adding the list's Left and Top is enough to convert
    // it.
    const TRect r = l->RectangleCellule(col, 0);
    // An 18 pixel pen in a cell from 100 to 160 starts at 100 + 21 + 2 = 123. A 21 pixel swap
    // button on a cell starting at 100 starts at 90.
    const Integer x = centre ? r.Left + (r.Right - r.Left - cote) / 2 + 2 : r.Left - cote / 2;
    // A button taller than the title row would get a negative offset, (19 - 21) / 2 = -1; it is
    // held at 0 so that it does not rise above the list.
    p->SetBounds(l->Left() + x, l->Top() + std::max<Integer>((r.Bottom - r.Top - cote) / 2, 0), cote, cote);
    // The buttons are siblings of the list and would be hidden behind it without this.
    p->BringToFront();
  };
  // The swap buttons use fixed indexes, from 0, because the two swapped columns keep the same pair
  // of places whatever their order. The pens must follow their own column, so they ask for its
  // displayed position, which counts from 1, and subtract 1.
  placer(PanelBtnInverser2, ListeCursusMod, 2, CoteInverser, false);
  placer(PanelBtnInverser, ListeCursusHorsMod, 1, CoteInverser, false);
  placer(PanelCrayonType, ListeCursusHorsMod, ListeCursusHorsMod->PositionColonneAffichee(2) - 1, CoteCrayon, true);
  placer(PanelCrayonDuree, ListeCursusHorsMod, ListeCursusHorsMod->PositionColonneAffichee(3) - 1, CoteCrayon, true);
}

// The columns are created before Disposer, which would otherwise stop before the widths and the
// buttons. The rows come later, with Actualiser.
void TFicheAffichageCursus::InitialiserFiche() {
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffCursusMessageAucuneSelection"));
  InitialiserListes();
  ListeCursusMod->SetNiveauCourant(NiveauPreference(0));
  ListeCursusHorsMod->SetNiveauCourant(NiveauPreference(1));
  Disposer();
  MettreAJourCrayons();
}

// Gives both lists the options and columns that fit the current mode and rights. Since the columns
// are removed and created again, a swap made earlier is lost and subjects come before typologies
// again.
void TFicheAffichageCursus::InitialiserListes() {
  // Creation needs the editing mode and the right. Deletion and modification below are opened by
  // the mode alone, and their handlers test the right themselves.
  const bool creation = Modification() && DroitModifierCursus();
  for (TQSSkinListe* l : {ListeCursusMod, ListeCursusHorsMod}) {
    TOWKOptions options{AvecMultiSelec};
    if (Modification()) {
      options.Include(AvecSuppression);
      options.Include(AvecModification);
    }
    if (creation) options.Include(AvecCreation);
    // The second fixed row is the creation row, present only with AvecCreation. This is why the
    // drawing and editing code converts rows with LigneDonnee instead of subtracting a constant.
    l->SetFixedRows(creation ? 2 : 1);
    l->SetOWKOptions(options);
    // Without this a second call would add the same column names again.
    l->SupprimerColonnes();
  }
  if (creation) {
    ListeCursusHorsMod->SetLibelleCreationCourt(TraduireCle("EcrAffCursusAjouterUneMatiere"));
    ListeCursusHorsMod->SetLibelleCreationLong(TraduireCle("EcrAffCursusAjouterUneMatiere"));
    ListeCursusMod->SetLibelleCreationCourt(TraduireCle("EcrAffCursusAjouterUneMatiereMod"));
    ListeCursusMod->SetLibelleCreationLong(TraduireCle("EcrAffCursusAjouterUneMatiereMod"));
  }
  // Each column's routines know their column wherever the swap put it.
  for (Integer c = 1; c <= 3; ++c) {
    auto titre = [this, c](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
      DessinerTitreHorsModule(l, c, r);
    };
    auto cellule = [this, c](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
      DessinerHorsModule(l, c, row, r);
    };
    TEditionColonne edition = [this, c](TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                                        TypeToucheDeValidation&) {
      continuer = false;
      // On the creation row only the subject column opens the choice of subjects; the other two do
      // nothing there.
      if (l->ModeInteraction == ModeListeCreation) {
        if (c == 1) AjouterMatieres();
        return;
      }
      EditerHorsModule(l, c, col, row);
    };
    ListeCursusHorsMod->AjouterColonne(std::to_string(c), 42, titre, nullptr, cellule, edition);
  }
  // A provisional width, like the 42 given to the others, until Disposer shares out the real one.
  ListeCursusHorsMod->SetLargeurColonneParNom("1", 84);
  for (Integer c = 1; c <= 4; ++c) {
    auto titre = [this, c](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
      DessinerTitreModule(l, c, r);
    };
    auto cellule = [this, c](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
      DessinerModule(l, c, row, r);
    };
    // Every column of the creation row opens the choice of modules. Existing rows cannot be edited
    // in place in this list, so nothing happens on them.
    TEditionColonne edition = [this](TOWKCustomList* l, Integer, Integer, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      if (l->ModeInteraction == ModeListeCreation) AjouterModules();
    };
    ListeCursusMod->AjouterColonne(std::to_string(c), 42, titre, nullptr, cellule, edition);
  }
}

// Forgetting the contributions keeps the next display from reselecting rows of this one.
void TFicheAffichageCursus::Terminer() {
  LibererArbreCursus();
  apportsSelectionnes_.clear();
}

// Read from the shared list state at each call and never kept, so a change of selection counts at
// once, even for a repaint before the next Actualiser.
std::vector<Cardinal> TFicheAffichageCursus::Cursus() const {
  const TypeTableIndices& s = InfosListes[TypeListeCursus].Selection;
  return NumerosDe(s);
}

// The column order is itself the record of the swap; no flag is kept. Before the columns exist the
// answer is true, the starting order.
bool TFicheAffichageCursus::MatiereEnPremier() const {
  return ListeCursusHorsMod->NombreColonnes() < 3 ||
         ListeCursusHorsMod->PositionColonne("1") < ListeCursusHorsMod->PositionColonne("2");
}

// The same rule for the modules list, where column 1 stays the module and the pair that can be
// swapped is 2 and 3.
bool TFicheAffichageCursus::MatiereEnSecond() const {
  return ListeCursusMod->NombreColonnes() < 4 ||
         ListeCursusMod->PositionColonne("2") < ListeCursusMod->PositionColonne("3");
}

// Rebuilds the whole display; the mode received is ignored. The tree comes first, then the row
// counts taken from it, then the selection, and last the pens and the layout.
void TFicheAffichageCursus::Actualiser(Byte) {
  const std::vector<Cardinal> cursus = Cursus();
  // The column orders decide what the rows are grouped by, so every swap has to come back through
  // here. The levels passed are the preferred ones, not what the user opened or closed by hand.
  ConstruireArbreCursus(cursus, MatiereEnPremier(), MatiereEnSecond(), NiveauPreference(0), NiveauPreference(1));
  // The old positions may point to other rows after the rebuild. The selection is emptied, the new
  // count set, and only then are the rows found again by contribution.
  ListeCursusHorsMod->ViderSelection();
  ListeCursusHorsMod->ActualiserNombreLignes(NombreLignesVisiblesHorsModules(), 0, 0);
  AppliquerSelectionApports();
  std::string tete;
  // One curriculum is named; any other number, zero included, is shown as a count.
  if (cursus.size() == 1)
    tete = LibelleCursus(cursus[0]);
  else
    tete = TexteNombreRessources(TypeListeCursus, Integer(cursus.size()));
  TitreListeCursusHorsMod->SetText(tete + " - " + TraduireCle("EcrAffCursusTitreListeCursus"));
  TitreListeCursusMod->SetText(tete + " - " + TraduireCle("EcrAffCursusTitreListeCursusMod"));
  ListeCursusMod->ActualiserNombreLignes(NombreLignesVisiblesModules(), 0, 0);
  // Must be set before MettreAJourCrayons, which hands it to the view state.
  avecCursus_ = !cursus.empty();
  MettreAJourCrayons();
  Disposer();
}

// Remembers the selection by contribution number, which outlives a rebuild. Group rows stand for
// no single contribution and are skipped.
void TFicheAffichageCursus::LireSelectionApports() {
  apportsSelectionnes_.clear();
  for (Integer i = 1; i <= ListeCursusHorsMod->NombreLignesSelectionnees(); ++i) {
    Cardinal n = 0;
    LigneArbreHorsModule l{};
    if (LireHorsModule(ListeCursusHorsMod->LigneSelectionnee(i), n, l) && l.Niveau == NiveauDetailHorsModule)
      apportsSelectionnes_.push_back(l.Apport);
  }
}

// Selects again the visible detail rows whose contribution is remembered. The last reading then
// drops those that have no visible row: with 12 and 15 remembered and only 12 displayed, 12 alone
// remains.
void TFicheAffichageCursus::AppliquerSelectionApports() {
  for (Integer i = 1; i <= NombreLignesVisiblesHorsModules(); ++i) {
    Cardinal n = 0;
    LigneArbreHorsModule l{};
    if (LireHorsModule(i, n, l) && l.Niveau == NiveauDetailHorsModule &&
        std::find(apportsSelectionnes_.begin(), apportsSelectionnes_.end(), l.Apport) != apportsSelectionnes_.end())
      ListeCursusHorsMod->SelectionnerLigne(i);
  }
  LireSelectionApports();
}

// Gives tree record numbers, for the functions that work on tree rows. They are good only until
// the next rebuild, unlike the contribution numbers kept by LireSelectionApports.
std::vector<Cardinal> TFicheAffichageCursus::LignesHorsModulesSelectionnees() const {
  std::vector<Cardinal> lignes;
  for (Integer i = 1; i <= ListeCursusHorsMod->NombreLignesSelectionnees(); ++i) {
    Cardinal n = 0;
    LigneArbreHorsModule l{};
    if (LireHorsModule(ListeCursusHorsMod->LigneSelectionnee(i), n, l) && l.Niveau == NiveauDetailHorsModule)
      lignes.push_back(n);
  }
  return lignes;
}

void TFicheAffichageCursus::MettreAJourCrayons() {
  // Construire has not made the pens or the list yet when this is called too early.
  if (!BtnCrayonType || !ListeCursusHorsMod) return;
  // The view state depends on three facts: a curriculum is selected, the user may edit, and at
  // least one detail row is selected. Any code that changes one of them has to call this method
  // again.
  controles_.Appliquer(VueAffichageCursus(avecCursus_, Modification() && DroitModifierCursus(),
                                          !LignesHorsModulesSelectionnees().empty()));
}

void TFicheAffichageCursus::BasculerLigneHorsModule(Integer ligne) {
  Cardinal n = 0;
  LigneArbreHorsModule l{};
  // Only group rows open and close; a click on a detail row just selects it. The call that follows
  // goes to the global function of the same name, which takes the tree record number and not the
  // row.
  if (!LireHorsModule(ligne, n, l) || l.Niveau != NiveauGroupeHorsModule) return;
  ::BasculerLigneHorsModule(n);
  // Opening or closing shifts the rows below, so the selected positions are dropped and the count
  // is read again. The remembered contributions and the pens then follow the empty selection.
  ListeCursusHorsMod->ViderSelection();
  ListeCursusHorsMod->ActualiserNombreLignes(NombreLignesVisiblesHorsModules(), 0, 0);
  LireSelectionApports();
  MettreAJourCrayons();
}

void TFicheAffichageCursus::BasculerLigneModule(Integer ligne) {
  Cardinal n = 0;
  LigneArbreModule l{};
  // Three levels here, so both module and group rows can be opened; only the detail rows have
  // nothing under them.
  if (!LireModule(ligne, n, l) || l.Niveau == NiveauDetailArbre) return;
  ::BasculerLigneModule(n);
  ListeCursusMod->ViderSelection();
  ListeCursusMod->ActualiserNombreLignes(NombreLignesVisiblesModules(), 0, 0);
}

// Stores the level as preference 0, which the next Actualiser reads back, and applies it to the
// present tree without rebuilding it. The row count is read after the level is applied, because
// the level decides which rows are visible.
void TFicheAffichageCursus::ListeCursusModBoutonNiveauClick(Integer niveau) {
  if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierOptionAffichageCursus(0, niveau);
  if (ListeCursusMod->NiveauCourant() != niveau) ListeCursusMod->SetNiveauCourant(niveau);
  AppliquerNiveauModules(niveau);
  ListeCursusMod->ViderSelection();
  ListeCursusMod->ActualiserNombreLignes(NombreLignesVisiblesModules(), 0, 0);
  Disposer();
}

// The same steps with preference 1. This list also feeds the pens, so the remembered contributions
// are read again after the selection is emptied.
void TFicheAffichageCursus::ListeCursusHorsModBoutonNiveauClick(Integer niveau) {
  if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierOptionAffichageCursus(1, niveau);
  if (ListeCursusHorsMod->NiveauCourant() != niveau) ListeCursusHorsMod->SetNiveauCourant(niveau);
  AppliquerNiveauHorsModules(niveau);
  ListeCursusHorsMod->ViderSelection();
  ListeCursusHorsMod->ActualiserNombreLignes(NombreLignesVisiblesHorsModules(), 0, 0);
  LireSelectionApports();
  MettreAJourCrayons();
  Disposer();
}

void TFicheAffichageCursus::BtnInverserClick() {
  // A true answer leaves the columns as they are; moving them during an entry in place would shift
  // the cell being edited.
  if (InterrompreSaisieEnPlace(false)) return;
  // Column 2 takes the place of column 1, so repeated clicks alternate: 1, 2, 3 becomes 2, 1, 3,
  // then column 1 is in second place and column 2 goes back there. The rebuild is needed because
  // the grouping follows this order.
  ListeCursusHorsMod->DeplacerColonne("2", ListeCursusHorsMod->PositionColonne("1"));
  ListeCursusHorsMod->ViderSelection();
  apportsSelectionnes_.clear();
  Actualiser(0);
}

void TFicheAffichageCursus::BtnInverser2Click() {
  if (InterrompreSaisieEnPlace(false)) return;
  // The module column does not move: 1, 2, 3, 4 becomes 1, 3, 2, 4, and the next click restores
  // it. apportsSelectionnes_ is left alone, so the rows selected in the other list are found again
  // by Actualiser.
  ListeCursusMod->DeplacerColonne("3", ListeCursusMod->PositionColonne("2"));
  ListeCursusMod->ViderSelection();
  Actualiser(0);
}

// With no subject to offer, a message replaces the dialog. The display is rebuilt only when the
// dialog reports success.
void TFicheAffichageCursus::AjouterMatieres() {
  if (!DroitModifierCursus()) return;
  if (CompterMatieres(1) == 0) {
    AfficherMessage(0, TraduireCle("EcrAffModulePasMatiere"), "", MB_Ok);
    return;
  }
  if (AfficherSelectionModule(Cursus(), GenreApportCursus)) Actualiser(0);
}

void TFicheAffichageCursus::AjouterModules() {
  if (!DroitModifierCursus()) return;
  // Any result other than mrOk leaves the display untouched.
  if (ChoisirModulesCursus(Cursus(), TraduireCle("EcrLstSelectionSelectionnez")) == mrOk) Actualiser(0);
}

// Edits one detail row in place. colonne is the column's own number and decides what is edited;
// col is its displayed position, needed only to find the cell, and the two differ after a swap.
void TFicheAffichageCursus::EditerHorsModule(TOWKCustomList* l, Integer colonne, Integer col, Integer row) {
  Cardinal n = 0;
  LigneArbreHorsModule c{};
  if (!LireHorsModule(l->LigneDonnee(row), n, c) || c.Niveau != NiveauDetailHorsModule) return;
  if (!Modification() || !DroitModifierCursus()) return;
  const TRect r = l->RectangleCellule(col, row);
  if (colonne == 2) {
    // ChoisirType expects screen coordinates, whereas the duration entry below takes the cell in
    // the list's own coordinates.
    const TPoint haut = l->ClientToScreen(TPoint{r.Left, r.Top});
    const TPoint bas = l->ClientToScreen(TPoint{r.Right, r.Bottom});
    ChoisirType({n}, TRect{haut.X, haut.Y, bas.X, bas.Y});
    return;
  }
  // The subject cannot be changed in place. DureesDifferentesCursus marks a row whose durations
  // differ: it is not a duration, so there is no single value to start the entry from.
  if (colonne != 3 || c.DureeCentiemes == DureesDifferentesCursus) return;
  // The tree holds hundredths of an hour while the entry and the data functions work in minutes:
  // 150 becomes 90.
  Integer minutes = TCustomTime::CentiemesEnMinutes(c.DureeCentiemes);
  if (!SaisieDureeEnPlace(l, r, true, false, 0, 0, DureeApportMaximale, minutes)) return;
  // The data change is signalled only when at least one row was really modified; the display is
  // rebuilt in both cases.
  if (ModifierDureeLignesHorsModules({n}, minutes) > 0) SignalerModificationDonnees();
  Actualiser(0);
}

// Gives one typology to all the rows. The change can be refused for some of them and made for the
// others, so success and refusal are handled separately.
void TFicheAffichageCursus::ChoisirType(const std::vector<Cardinal>& lignes, const TRect& place) {
  if (lignes.empty()) return;
  const Cardinal typologie = ChoisirTypologieSelection(false, &place);
  // 0 means that no typology was chosen; nothing is written or redrawn.
  if (typologie == 0) return;
  Integer essais = 0;
  const Integer refus = ModifierTypeLignesHorsModules(lignes, typologie, essais);
  // With 3 attempts and 1 refusal the change is signalled and the message ends with 1/3 for 3
  // rows. When every attempt is refused nothing has changed, so only the message appears.
  if (refus < essais) SignalerModificationDonnees();
  if (refus > 0) {
    const std::string texte =
        refus == 1 && lignes.size() == 1
            ? TraduireCle("EcrAffModuleModificationTypeImpossible")
            : TraduireCle("EcrAffModuleCertaineModificationTypeImpossible") + " : " + std::to_string(refus) + "/" +
                  std::to_string(lignes.size()) + ".";
    AfficherMessage(0, texte, TraduireCle("EcrArchivageEtSauvegardeModificationImpossible"), MB_Ok);
  }
  Actualiser(0);
}

void TFicheAffichageCursus::BtnCrayonTypeClick() {
  if (!Modification() || !DroitModifierCursus()) return;
  // There is no edited cell here, so the choice is given a strip one row high along the top of the
  // list, in screen coordinates. An empty selection is stopped by ChoisirType.
  const TPoint haut = ListeCursusHorsMod->ClientToScreen(TPoint{0, 0});
  ChoisirType(LignesHorsModulesSelectionnees(),
              TRect{haut.X, haut.Y, haut.X + ListeCursusHorsMod->Width(), haut.Y + HauteurLigne});
}

void TFicheAffichageCursus::BtnCrayonDureeClick() {
  if (!Modification() || !DroitModifierCursus()) return;
  // Only opens the dialog; nothing is written here. ModifierDureeApportsSelection is the method
  // that gives a duration to the selected rows.
  AfficherFicheApport(ModeApportDureeModule);
}

// Takes minutes, like the entry in place, and applies them to the rows selected at the time of the
// call, not to those selected when a dialog was opened.
void TFicheAffichageCursus::ModifierDureeApportsSelection(Integer minutes) {
  if (!DroitModifierCursus()) return;
  if (ModifierDureeLignesHorsModules(LignesHorsModulesSelectionnees(), minutes) > 0) SignalerModificationDonnees();
  Actualiser(0);
}

void TFicheAffichageCursus::ListeCursusHorsModSurSuppression() {
  // The rows are turned into contributions, limited to the selected curricula. Without the right
  // the list stays empty, and the method ends without asking anything.
  const std::vector<Cardinal> apports =
      DroitModifierCursus() ? ApportsDesLignesHorsModules(LignesHorsModulesSelectionnees(), Cursus())
                            : std::vector<Cardinal>{};
  if (apports.empty()) return;
  // The wording follows the number of contributions, not of rows: a single row that yields two
  // contributions gets the plural question.
  const std::string question = TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
                               TraduireCle(apports.size() == 1 ? Q_CLE_TRADUCTION("SupAffCursusLApportMatiereSelec")
                                                               : Q_CLE_TRADUCTION("SupAffCursusLesApportsMatieresSelec"));
  if (AfficherMessage(1, question, "", MB_Oui + MB_Non) != ID_Oui) return;
  SupprimerApportsMatiere(TEnsembleNumeros(apports));
  SignalerModificationDonnees();
  ListeCursusHorsMod->ViderSelection();
  // Actualiser reselects rows by these numbers, so the deleted ones must be forgotten before it
  // runs.
  apportsSelectionnes_.clear();
  Actualiser(0);
}

void TFicheAffichageCursus::ListeCursusModSurSuppression() {
  std::vector<Cardinal> lignes;
  // Every selected row is passed on, whatever its level, as a tree record number;
  // RelationsDesLignesModules decides which relations they give.
  for (Integer i = 1; i <= ListeCursusMod->NombreLignesSelectionnees(); ++i)
    lignes.push_back(LigneModuleALaPosition(ListeCursusMod->LigneSelectionnee(i)));
  const std::vector<Cardinal> relations =
      DroitModifierCursus() ? RelationsDesLignesModules(lignes, Cursus()) : std::vector<Cardinal>{};
  if (relations.empty()) return;
  const std::string question =
      TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
      TraduireCle(relations.size() == 1 ? Q_CLE_TRADUCTION("SupAffModuleVoulezVousSupprimerLeModuleSelec")
                                        : Q_CLE_TRADUCTION("SupAffModuleVoulezVousSupprimerLesModulesSelec"));
  // Any answer but yes leaves everything in place.
  if (AfficherMessage(1, question, "", MB_Oui + MB_Non) != ID_Oui) return;
  // The relations have to be collected before this point, because the rebuild at the end replaces
  // the tree they were found through.
  SupprimerRelationsCursusModuleDuTableau(TEnsembleNumeros(relations));
  SignalerModificationDonnees();
  ListeCursusMod->ViderSelection();
  Actualiser(0);
}

// --- drawing ---

void TFicheAffichageCursus::DessinerTitreHorsModule(TOWKCustomList* l, Integer colonne, TRect& r) {
  // Indexed by the column's own number, from 1, so entry 0 is never read. A new column needs its
  // key here as well as its creation in InitialiserListes.
  static const char* const cles[] = {"", "SupConstMatière2", "SupConstType1", "SupConstDurée"};
  l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(l->Canvas(), r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cles[colonne]), 2);
}

void TFicheAffichageCursus::DessinerTitreModule(TOWKCustomList* l, Integer colonne, TRect& r) {
  static const char* const cles[] = {"", "SupConstModule", "SupConstMatière2", "SupConstType1", "SupConstDurée"};
  l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(l->Canvas(), r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cles[colonne]), 2);
}

namespace {
// Black when the row holds every selected curriculum, grey otherwise.
TColor ParNombre(std::size_t cursusLigne, std::size_t selectionnes) {
  // With three curricula selected, a row found in two of them is grey. With one selected, a row
  // that belongs to it is black.
  return cursusLigne == selectionnes ? clBlack : clGray;
}
}  // namespace

// Sets the colours and the text of one cell, according to the row's level and to whether the
// column is the grouping one, then draws it once at the end.
void TFicheAffichageCursus::DessinerHorsModule(TOWKCustomList* l, Integer colonne, Integer row, TRect& r) {
  Cardinal n = 0;
  LigneArbreHorsModule c{};
  if (!LireHorsModule(l->LigneDonnee(row), n, c)) return;
  TCanvas* canvas = l->Canvas();
  const TColor nombre = ParNombre(CursusDeLigneHorsModule(n).size(), Cursus().size());
  // Subjects first makes column 1 the grouping one; after a swap it is column 2. Column 3 has to
  // be excluded explicitly, since after a swap it would pass the comparison too.
  const bool parMatiere = MatiereEnPremier();
  const bool groupe = c.Niveau == NiveauGroupeHorsModule;
  // Texte1 is the first column's (the grouping's), Texte2 the other's.
  const bool colonneGroupe = (colonne == 1) == parMatiere && colonne != 3;
  std::string texte;
  if (groupe) {
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    canvas->Brush()->SetColor(CouleurFondNiveau(l, 1, NiveauxHorsModules));
    canvas->Font()->SetColor(nombre);
    if (colonneGroupe) texte = LireChaineCourte(c.Texte1, 100);
    if (colonne == 2 && parMatiere) texte.clear();
  } else {
    // Selected rows are recognised by their remembered contribution and keep the colours the list
    // has already set on the canvas; only the others are coloured here.
    const bool selectionne = std::find(apportsSelectionnes_.begin(), apportsSelectionnes_.end(), c.Apport) !=
                             apportsSelectionnes_.end();
    if (!selectionne) {
      if (colonne == 1) canvas->Brush()->SetColor(CouleurLignesListe(l));
      if (colonne == 2) canvas->Brush()->SetColor(clWhite);
      // The grouping text repeated on each detail row is grey, so that the row's own text and its
      // duration stand out.
      canvas->Font()->SetColor(colonne == 3 || !colonneGroupe ? nombre : clGray);
    }
    if (colonne != 3) texte = LireChaineCourte(colonneGroupe ? c.Texte1 : c.Texte2, 100);
  }
  // Comes after the general case on purpose: a row with neither typology nor subject has its
  // typology text replaced by this one.
  if (colonne == 2 && c.Type == 0 && c.Matiere == 0) texte = TexteTypeHorsModule(c);
  if (colonne == 3) texte = TexteDureeHorsModule(c);
  DessinerTexteCellule(canvas, r, 2, colonne == 3 ? DroiteCentre : GaucheCentre, texte, 2);
}

// Draws one cell of the three-level tree. Each level shows its own text in bold or in the count
// colour, and repeats the texts of the levels above it in grey.
void TFicheAffichageCursus::DessinerModule(TOWKCustomList* l, Integer colonne, Integer row, TRect& r) {
  Cardinal n = 0;
  LigneArbreModule c{};
  if (!LireModule(l->LigneDonnee(row), n, c)) return;
  TCanvas* canvas = l->Canvas();
  const TColor nombre = ParNombre(CursusDeLigneModule(n).size(), Cursus().size());
  // With subjects before typologies, a detail row shows Texte2 in column 2 and Texte3 in column 3;
  // after a swap it is the reverse.
  const bool parMatiere = MatiereEnSecond();
  // Column "2" shows subjects, "3" typologies: the grouping one holds Texte2.
  const bool colonneGroupe = (colonne == 2 && parMatiere) || (colonne == 3 && !parMatiere);
  std::string texte;
  TColor couleur = clBlack;
  switch (c.Niveau) {
    case NiveauModuleArbre:
      canvas->Font()->SetStyle(TFontStyles{fsBold});
      couleur = colonne == 1 || colonne == 4 ? nombre : clBlack;
      if (colonne == 1) texte = LireChaineCourte(c.Texte1, 100);
      {
        // No selection is remembered for this list, so the row is compared with the list's own
        // selected data rows. A selected module row keeps the list's colours.
        bool selectionne = false;
        for (Integer i = 1; i <= ListeCursusMod->NombreLignesSelectionnees(); ++i)
          selectionne = selectionne || ListeCursusMod->LigneSelectionnee(i) == l->LigneDonnee(row);
        if (!selectionne) {
          canvas->Brush()->SetColor(CouleurFondNiveau(l, 1, NiveauxModules));
          canvas->Font()->SetColor(couleur);
        }
      }
      break;
    case NiveauGroupeArbre:
      canvas->Font()->SetStyle(TFontStyles{fsBold});
      // On a group row the module name is only a reminder, so it takes the plain row background;
      // the other columns take the background of level 2.
      if (colonne == 1) {
        canvas->Brush()->SetColor(CouleurLignesListe(l));
        couleur = clGray;
        texte = LireChaineCourte(c.Texte1, 100);
      } else {
        canvas->Brush()->SetColor(CouleurFondNiveau(l, 2, NiveauxModules));
        couleur = colonne == 2 && !parMatiere ? clGray : nombre;
        if (colonneGroupe) texte = LireChaineCourte(c.Texte2, 100);
      }
      canvas->Font()->SetColor(couleur);
      break;
    default:
      canvas->Brush()->SetColor(CouleurLignesListe(l));
      if (colonne == 1) {
        couleur = clGray;
        texte = LireChaineCourte(c.Texte1, 100);
      } else if (colonne != 4) {
        // The group's text is repeated in grey, and the detail's own text shows through its colour
        // whether every selected curriculum has it.
        couleur = colonneGroupe ? clGray : nombre;
        texte = LireChaineCourte(colonneGroupe ? c.Texte2 : c.Texte3, 100);
      } else {
        couleur = nombre;
      }
      canvas->Font()->SetColor(couleur);
  }
  // Done after the switch because all three levels show a duration in the last column.
  if (colonne == 4) texte = TexteDureeModule(c);
  DessinerTexteCellule(canvas, r, 2, colonne == 4 ? DroiteCentre : GaucheCentre, texte, 2);
}
