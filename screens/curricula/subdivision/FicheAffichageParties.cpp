// The partitions frame (see the header).
#include "screens/curricula/subdivision/FicheAffichageParties.h"

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "platform/SysUtils.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "screens/curricula/subdivision/FicheCreationComposant.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/AffichageParties.h"

namespace {

// HauteurTitre serves the general title band and the title over the three lists alike;
// kDisposition starts a list at this same offset, so changing it moves title and list together.
constexpr Integer HauteurTitre = 22;
constexpr Integer HauteurBouton = 24;
constexpr Integer LargeurBouton = 220;
constexpr Integer HauteurLigne = 18;

// The class of the first row selected in the classes list: the row's own
// resource when it is a class, else the class that carries it.
Cardinal ClasseSelectionnee() {
  // A result of 0 means "no class" throughout the frame: classe_ then blocks the creations and the
  // general title stays blank.
  const TypeInfosListe& infos = InfosListes[TypeListeClasses];
  if (infos.Selection.NombreElements == 0 || !Ressources() || !RelationsRessources()) return 0;
  // AllerRessourceDeRelation changes the current resource, and the genre is then read from that
  // new position. The guard is therefore taken before the move, so that a refresh of this frame
  // does not shift the position other code works from.
  TGardePosition garde(UniteRessources);
  if (!AllerRessourceDeRelation(infos.Selection.Elements[0])) return 0;
  if (Ressources()->Genre == GenreClasse) return UniteRessources.Courant();
  return RessourceDeRattachementCourante();
}

// The empty string is the fallback handed to SurNumero; EtapePartitions tests for it to decide
// whether there is a class name to put in the title.
std::string NomRessource(Cardinal r) {
  return UniteRessources.SurNumero(r, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); });
}

// Any mode other than ModeConsultation counts as allowing changes. The rights are a separate
// question, asked next to this one by the handlers and by Donnees.
bool ModificationPermise() { return ModeTravail != ModeConsultation; }

// The list's creation line (a second fixed row) while a new element may be
// entered there (CreationPartiePossible).
void LigneCreation(TQSSkinListe* liste, bool avec) {
  // The options are read, changed and written back whole, so that switching the creation line
  // leaves the list's other options as they were.
  TOWKStringList* l = liste->Liste();
  TOWKOptions options = l->OWKOptions();
  if (avec)
    options.Include(AvecCreation);
  else
    options.Exclude(AvecCreation);
  l->SetOWKOptions(options);
  // One fixed row holds the column titles, a second one the creation line. CommencerCreationTD
  // relies on this count: it takes FixedRows() == 2 as the sign that the creation line is there.
  const Integer fixes = avec ? 2 : 1;
  // The grid needs at least one ordinary row under its fixed ones. With the creation line wanted
  // and RowCount at 2, the count goes to 3 before the fixed rows are set to 2.
  if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);  // the count follows (ActualiserNombreLignes)
  l->SetFixedRows(fixes);
  liste->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
}

// The message without a class; the title; the parts' panel: above, the
// partitions and the chosen partition's TD side by side, the TD creation
// button under them, the options below with their own creation button.
// Placed by Disposer.
const TDescriptionControle kControles[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageParties, TFicheAffichageParties, LabelMessageAucuneSelection))},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageParties, TFicheAffichageParties, TitreGeneralPartitions))},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageParties, TFicheAffichageParties, PanelParties)), .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, PanelFondSuperieur)), .Parent = "PanelParties",
     .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, PanelFenetrePartition)),
     .Parent = "PanelFondSuperieur", .Option = 1},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, TitreListePartition)),
     .Parent = "PanelFenetrePartition"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, ListePartition)),
     .Parent = "PanelFenetrePartition"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, PanelFenetreTD)),
     .Parent = "PanelFondSuperieur", .Option = 1},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, TitreListeTD)),
     .Parent = "PanelFenetreTD"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, ListeTD)), .Parent = "PanelFenetreTD"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, PanelFondInferieur)), .Parent = "PanelParties",
     .Option = 1},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, TitreListeOptions)),
     .Parent = "PanelFondInferieur"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParties, ListeOption)), .Parent = "PanelFondInferieur"},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageParties, TFicheAffichageParties, BtnCreerTD)), .Parent = "PanelParties",
     .L = LargeurBouton, .H = HauteurBouton},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueAffichageParties, TFicheAffichageParties, BtnCreerOption)),
     .Parent = "PanelFondInferieur", .L = LargeurBouton, .H = HauteurBouton},
};

// In the parts' panel: above, the partitions on a quarter of its width and
// the TD beside them, each half of what the buttons leave, the TD creation
// button under them at the right, the options under it, as wide as the TD;
// in each, its title over its list, and the options' creation button at
// their bottom right. PanelFenetreTD's left is max(lp / 4 - 10, 0) + 10, its
// width max(3 lp / 4 + 1 - 10, 0); the heights max((hp - EcartBouton) / 2,
// 0) plus a constant: a minimum of that constant.
constexpr Integer EcartBouton = HauteurBouton + 12;
// With a parts' panel of 800 by 436, EcartBouton is 36 and each half is (436 - 36) / 2 = 200 high.
// The partitions take 190 of the width, the TD start at 200 and are 591 wide. The TD button stands
// at 206 and ends at 230, and the options start at 200 + 36 = 236 and end at 436. Changing
// HauteurBouton moves all of this through EcartBouton.
const TDispositionControle kDisposition[] = {
    {"PanelFondSuperieur", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::PartH(1, 2, 0, 0, -EcartBouton)},
    {"PanelFenetrePartition", cote::Fixe(0), cote::Fixe(0), cote::PartL(1, 4, -10, 0),
     cote::PartH(1, 2, 0, 0, -EcartBouton), "PanelParties"},
    {"PanelFenetreTD", cote::PartL(1, 4, 0, 10), cote::Fixe(0), cote::PartL(3, 4, -9, 0),
     cote::PartH(1, 2, 0, 0, -EcartBouton), "PanelParties"},
    {"BtnCreerTD", cote::L(-LargeurBouton), cote::PartH(1, 2, 6, 6, -EcartBouton), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
    {"PanelFondInferieur", cote::PartL(1, 4, 0, 10), cote::PartH(1, 2, EcartBouton, EcartBouton, -EcartBouton),
     cote::PartL(3, 4, -9, 0), cote::PartH(1, 2, 0, 0, -EcartBouton)},
    {"TitreListePartition", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre)},
    {"ListePartition", cote::Fixe(0), cote::Fixe(HauteurTitre), cote::L(), cote::H(-HauteurTitre, 0)},
    {"TitreListeTD", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre)},
    {"ListeTD", cote::Fixe(0), cote::Fixe(HauteurTitre), cote::L(), cote::H(-HauteurTitre, 0)},
    {"TitreListeOptions", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurTitre)},
    {"ListeOption", cote::Fixe(0), cote::Fixe(HauteurTitre), cote::L(), cote::H(-HauteurTitre - EcartBouton, 0)},
    {"BtnCreerOption", cote::L(-LargeurBouton), cote::H(-HauteurBouton - 6), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
};

}  // namespace

// ContexteParties is a shared pointer to the rows in use; the frame points it at its own
// contexte_, which it must not outlive. croix_ may stay empty, and DessinerCellule tests it before
// drawing.
TFicheAffichageParties::TFicheAffichageParties(TComponent* owner) : TQSSkinFrame(owner) {
  ContexteParties = &contexte_;
  croix_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "CocheCroixRouge"));
}

// The pointer is cleared when it still designates this frame's rows. Another owner may have put
// its own rows there since, and those must stay; leaving our address would have it point into a
// destroyed object.
TFicheAffichageParties::~TFicheAffichageParties() {
  if (ContexteParties == &contexte_) ContexteParties = nullptr;
}

// Creates the controls from kControles, then sets their handlers. The control members are null
// until the first line has run, which is why Disposer and AjusterColonnes test one of them before
// working.
bool TFicheAffichageParties::Construire() {
  controles_.Construire(kControles);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  for (TQSSkinListe* l : {ListePartition, ListeTD, ListeOption}) l->Liste()->SetDefaultRowHeight(HauteurLigne);
  // The tag tells the shared click handler which button was pressed: 1 opens the dialog for a TD,
  // 2 for an option.
  BtnCreerTD->Tag = 1;
  BtnCreerOption->Tag = 2;
  for (TButton* b : {BtnCreerTD, BtnCreerOption})
    b->OnClick = [this, b](TObject*) { OuvrirCreation(b->Tag == 1); };

  // List rows count from 1 and Partitions from 0, so row 3 designates Partitions[2]. No selected
  // row, or a row past the data, becomes partition 0, which empties the choice and with it the TD.
  ListePartition->SurSelection = [this](TObject*) {
    const Integer ligne = ListePartition->LigneSelectionnee(1);
    ChoisirPartition(ligne > 0 && std::size_t(ligne) <= contexte_.Partitions.size()
                         ? contexte_.Partitions[std::size_t(ligne - 1)]
                         : 0);
  };
  for (TQSSkinListe* l : {ListePartition, ListeTD, ListeOption}) {
    l->SurSuppression = [this, l](TObject*) { Supprimer(l); };
    // The mode and the right are read at the moment the list asks, so these answers follow a
    // change of either without the handlers being set again.
    l->SurRequeteSuppression = [](TObject*, TListCoord) { return ModificationPermise() && DroitSupprimerTD(); };
    l->SurRequeteCreation = [](TObject*, TListCoord) { return ModificationPermise() && DroitCreerTD(); };
    l->SurRequeteModification = [](TObject*, TListCoord) { return ModificationPermise() && DroitModifierTD(); };
  }
  // The code of the part last selected is the code of the next one entered
  // on the creation line. Entering that line empties the list's selection,
  // so an empty selection keeps the code; a creation empties it.
  for (TQSSkinListe* l : {ListeTD, ListeOption}) {
    l->SurSelection = [this, l](TObject*) {
      const bool td = l == ListeTD;
      const Integer ligne = l->LigneSelectionnee(1);
      const std::size_t n = td ? contexte_.TD.size() : contexte_.Options.size();
      if (ligne < 1 || std::size_t(ligne) > n) return;
      const std::size_t i = std::size_t(ligne - 1);
      // The TD and the options keep separate codes, so selecting an option does not change the
      // code the next TD will receive.
      const Cardinal partie = td ? contexte_.TD[i].Partie : contexte_.Options[i];
      (td ? codeModeleTD_ : codeModeleOption_) = TexteCodePartie(partie);
    };
  }
  // A letter typed goes to the first part whose name does not sort before
  // the text typed (the grid row; -1 for an empty list).
  for (TQSSkinListe* l : {ListeTD, ListeOption}) {
    l->SurParseur = [this, l](TObject*, const std::string& texte) {
      // The names are gathered in row order, so that the position found in this vector is also the
      // data row in the list.
      std::vector<std::string> noms;
      if (l == ListeTD)
        for (const TLigneTD& t : contexte_.TD) noms.push_back(TexteNomPartie(t.Partie));
      else
        for (Cardinal p : contexte_.Options) noms.push_back(TexteNomPartie(p));
      // LigneParNom counts from 1 and uses 0 for nothing found, while the caller expects a grid
      // row; LigneGrille makes the conversion, which depends on the list's fixed rows.
      const Cardinal ligne = LigneParNom(noms, texte);
      return ligne == 0 ? Integer(-1) : l->Liste()->LigneGrille(Integer(ligne));
    };
  }
  ListePartition->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) {
    const Integer i = ListePartition->Liste()->LigneDonnee(row) - 1;
    return i >= 0 && std::size_t(i) < contexte_.Partitions.size()
               ? NomPartitionAffiche(contexte_.Partitions[std::size_t(i)])
               : std::string();
  };
  return true;
}

// --- IAffichageFiche ----------------------------------------------------------------------------

void TFicheAffichageParties::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

// The bounds are set first because Disposer shares out the client size that results from them.
void TFicheAffichageParties::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
  Disposer();
}

// Places the frame's own controls, then the contents of PanelParties, then the column widths. Each
// stage reads sizes set by the one before, so the order matters. Before Construire there is
// nothing to place and the call does nothing.
void TFicheAffichageParties::Disposer() {
  if (!PanelParties) return;
  // The frame's own controls in its client size read once: placing them can
  // show or hide its scroll bars.
  const Integer l = ClientWidth(), h = ClientHeight();
  TitreGeneralPartitions->SetBounds(0, 0, l, HauteurTitre);
  // The message is 20 high and centred: a client height of 420 puts it at 200. A frame lower than
  // 20 puts it at 0 rather than above the top edge.
  LabelMessageAucuneSelection->SetBounds(0, std::max<Integer>((h - 20) / 2, 0), l, 20);
  // The panel takes what the title band and a gap of 6 leave: for a height of 500 it starts at 28
  // and is 472 high.
  PanelParties->SetBounds(0, HauteurTitre + 6, l, std::max<Integer>(h - HauteurTitre - 6, 0));
  DisposerControles(controles_, kDisposition);
  AjusterColonnes();
}

// Rereads everything from the classes list's selection down. The methods that change data end with
// this call, since it is what refills the rows and redraws the lists.
void TFicheAffichageParties::Actualiser(Byte) {
  // The filling and naming functions work on the current context, so this frame's rows are made
  // current for the length of the refresh.
  TContextePartiesCourant actif(contexte_);
  const bool geres = ParametresEtablissement.GestionParEleves;
  // Whether students are managed decides which columns exist and what column "4" means, so a
  // change of that setting rebuilds them, as does the first refresh, when there are none yet.
  if (geres != elevesGeres_ || ListeTD->NombreColonnes() == 0) {
    elevesGeres_ = geres;
    ConstruireColonnes();
  }
  EtapePartitions();
  // Done after the columns are rebuilt, because they are created with a provisional width that
  // AjusterColonnes then replaces.
  Disposer();
}

// Makes a partition the chosen one and refills the two lists under it. It is reached from a
// selection in the partitions list and from EtapePartitions, which passes the previous choice
// again after a refresh.
void TFicheAffichageParties::ChoisirPartition(Cardinal partition) {
  partition_ = partition;
  TContextePartiesCourant actif(contexte_);
  // The selections are emptied before the rows change, as a row number kept from the old contents
  // could designate another element.
  ListePartition->ViderSelection();
  ListeTD->ViderSelection();
  // The partition is searched by its number, not its row, so the choice survives a change of
  // order. With partitions 12, 7 and 30, number 7 selects row 2; a number no longer in the list,
  // after a deletion or a change of class, falls back to 0.
  const auto i = std::find(contexte_.Partitions.begin(), contexte_.Partitions.end(), partition_);
  if (partition_ != 0 && i != contexte_.Partitions.end())
    ListePartition->SelectionnerLigne(Integer(i - contexte_.Partitions.begin()) + 1);
  else
    partition_ = 0;
  ListePartition->Invalidate();
  EtapeTD();
  EtapeOptions();
}

// --- the three steps --------------------------------------------------------------------------

TDonneesAffichageParties TFicheAffichageParties::Donnees() const {
  // Reads classe_, so it describes the current class only once EtapePartitions has set it.
  return {.ClasseChoisie = classe_ != 0, .Modifiable = ModificationPermise(), .DroitCreer = DroitCreerTD()};
}

// First of the three steps. It settles the class, fills the partitions and ends in
// ChoisirPartition, which runs EtapeTD and EtapeOptions; Actualiser therefore has just this one to
// call.
void TFicheAffichageParties::EtapePartitions() {
  // Set before anything else, since the titles, the rows, the creation lines and the view's state
  // all derive from it.
  classe_ = ClasseSelectionnee();
  const std::string nom = NomRessource(classe_);
  TitreGeneralPartitions->SetText(nom.empty() ? " " : nom + " - " + TraduireCle("EcrAffPartiesPartiesDe"));
  TitreListePartition->SetText(" " + TraduireCle("SupConstPartitions1"));
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrAffPartiesAucuneSelection"));
  RemplirPartitionsDeClasse(classe_);
  const TDonneesAffichageParties d = Donnees();
  // The view's state is computed from plain data into Vue, then applied to the controls bound to
  // it; what is shown or enabled is decided there and not in this frame.
  EtatAffichageParties(d, Vue);
  controles_.Appliquer(Vue);
  // The fixed rows are settled before the row count, so that the count is worked out with the
  // creation line already in or out.
  LigneCreation(ListePartition, CreationPartiePossible(d, d.ClasseChoisie));
  ListePartition->ActualiserNombreLignes(Integer(contexte_.Partitions.size()), 2, 0);
  // Passing the member itself keeps the user's partition across a refresh, or drops it when the
  // new rows no longer hold it.
  ChoisirPartition(partition_);
}

void TFicheAffichageParties::EtapeTD() {
  // Without a chosen partition the set is empty, rather than a set containing the number 0.
  RemplirTDDePartitions(partition_ ? TEnsembleNumeros({partition_}) : TEnsembleNumeros());
  std::string titre = " " + TraduireCle("EcrAffPartiesTDsDe") + " <" + NomRessource(classe_) + ">";
  if (partition_ != 0) titre += " <" + NomPartitionAffiche(partition_) + ">";
  TitreListeTD->SetText(titre);
  // A TD belongs to a partition, so its creation line needs a chosen one and not merely a class.
  LigneCreation(ListeTD, CreationPartiePossible(Donnees(), partition_ != 0));
  ListeTD->ActualiserNombreLignes(Integer(contexte_.TD.size()), 0, 0);
}

void TFicheAffichageParties::EtapeOptions() {
  RemplirOptionsDeClasse(classe_);
  TitreListeOptions->SetText(" " + TraduireCle("EcrAffPartiesOptionsDe") + " <" + NomRessource(classe_) + ">");
  // Options need no chosen partition: CreerPartieEnPlace finds theirs from the class, so having a
  // class is enough here.
  LigneCreation(ListeOption, CreationPartiePossible(Donnees(), classe_ != 0));
  ListeOption->ActualiserNombreLignes(Integer(contexte_.Options.size()), 0, 0);
}

// --- columns ----------------------------------------------------------------------------------

void TFicheAffichageParties::ConstruireColonnes() {
  BtnCreerTD->SetCaption(TraduireCle("EcrAffPartiesCreer"));
  BtnCreerOption->SetCaption(TraduireCle("EcrAffPartiesCreerOption"));
  const bool modifier = ModificationPermise();
  // The key is kept as a bare pointer and translated at each drawing. Callers must pass text that
  // lives as long as the column, as the literals below do.
  auto titre = [this](const char* cle) {
    return [this, cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
      DessinerTitre(liste, cle, rect);
    };
  };
  // Each column's drawing knows its column's name.
  auto cellule = [this](const char* nom) {
    // The name is kept as a pointer here too, for the same lifetime reason. DessinerCellule
    // compares it to know what to draw, so a renumbered column must be changed there, in
    // EditerPartie and in AjusterColonnes.
    return [this, nom](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCellule(liste, nom, row, rect);
    };
  };
  // The entry in the out-of-teaching cell is itself the change: it flips the mark and opens no
  // editor. In consultation the handler stays null.
  TEditionColonne bascule = nullptr;
  if (modifier)
    bascule = [this](TOWKCustomList*, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
      continuer = false;
      BasculerHorsEnseignement(row);
    };
  // In consultation the lists take no entry.
  auto edition = [this, modifier](const char* colonne) -> TEditionColonne {
    if (!modifier) return nullptr;
    return [this, colonne](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& t) {
      EditerPartie(l, colonne, col, row, continuer, t);
    };
  };
  TEditionColonne partition = nullptr;
  if (modifier)
    partition = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& t) {
      EditerPartition(l, col, row, continuer, t);
    };
  for (TQSSkinListe* l : {ListePartition, ListeTD, ListeOption}) {
    // The old columns are removed first, otherwise a rebuild would add a second set beside them.
    l->SupprimerColonnes();
    // This replaces the whole option set, AvecCreation included. The steps that follow in
    // Actualiser put the creation line back through LigneCreation, so a rebuild must come before
    // them.
    l->SetOWKOptions(modifier ? TOWKOptions{AvecMultiSelec, AvecModification} : TOWKOptions{AvecMultiSelec});
  }
  // The creation line shows its label in the column a new element is
  // entered in.
  auto creation = [](bool libelle) {
    return [libelle](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
      TCanvas* canvas = l->Canvas();
      canvas->Font()->SetStyle(TFontStyles{fsBold});
      canvas->Font()->SetColor(clNavy);
      DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                           libelle ? TraduireCle("SupConstNouveau1") : std::string(), 2);
    };
  };
  // The partitions have a single column, so the creation label goes there. For the parts it goes
  // in column "2", the one column where EditerPartie accepts a new element.
  ListePartition->AjouterColonne("1", 42, titre(Q_CLE_TRADUCTION("SupConstNom")), creation(true), cellule("1"),
                                 partition);
  for (TQSSkinListe* l : {ListeTD, ListeOption}) {
    const bool td = l == ListeTD;
    l->AjouterColonne("1", 42, titre(Q_CLE_TRADUCTION("SupConstCode")), creation(false), cellule("1"), edition("1"));
    l->AjouterColonne("2", 42, titre(Q_CLE_TRADUCTION("SupConstNom")), creation(true), cellule("2"), edition("2"));
    l->AjouterColonne("3", 42, titre(Q_CLE_TRADUCTION("SupConstEff.2")), nullptr, cellule("3"), edition("3"),
                      TraduireCle(elevesGeres_ ? Q_CLE_TRADUCTION("EcrClasseHintEffectifSaisi")
                                               : Q_CLE_TRADUCTION("EcrClasseHintEff")));
    // The calculated headcount exists only when students are managed. Its edit handler is null
    // because the value is derived and cannot be typed.
    if (elevesGeres_)
      l->AjouterColonne("4", 42, titre(Q_CLE_TRADUCTION("SupConstEffCal")), nullptr, cellule("4"), nullptr,
                        TraduireCle(td ? Q_CLE_TRADUCTION("EcrAffPartiesEffEleveTD")
                                       : Q_CLE_TRADUCTION("EcrAffPartiesEffEleveOption")));
    // The calculated headcount pushes the out-of-teaching column from "4" to "5". DessinerCellule
    // applies the same rule, and the two must stay in step.
    const char* he = elevesGeres_ ? "5" : "4";
    if (td)
      l->AjouterColonne(he, 42, titre(Q_CLE_TRADUCTION("SupColonHSCourt")), nullptr, cellule(he), bascule,
                        TraduireCle(Q_CLE_TRADUCTION("EcrClasseHintTDHS")));
  }
}

void TFicheAffichageParties::AjusterColonnes() {
  if (!ListeTD || ListeTD->NombreColonnes() == 0) return;
  // The widths are shares of what the list leaves to its cells; a narrow
  // list gives 0, never a negative width.
  auto utile = [](TQSSkinListe* l, Integer marge) {
    return std::max<Integer>(l->Width() - GetSystemMetrics(SM_CYVSCROLL) - marge, 0);
  };
  ListePartition->SetLargeurColonneParNom("1", utile(ListePartition, 5));
  // With students managed the TD columns weigh 4, 8, 2, 2 and 2, that is 18: a usable width of 360
  // gives 80, 160, 40, 40 and 40. Otherwise they weigh 4, 8, 1 and 1, that is 14: 280 gives 80,
  // 160, 20 and 20. Multiplying before dividing keeps the integer rounding small.
  const Integer w = utile(ListeTD, 7);
  const Integer partsTD = elevesGeres_ ? 18 : 14, autresTD = elevesGeres_ ? 2 : 1;
  ListeTD->SetLargeurColonneParNom("1", 4 * w / partsTD);
  ListeTD->SetLargeurColonneParNom("2", 8 * w / partsTD);
  // Column "5" is absent when students are not managed, so a column is looked up before its width
  // is set.
  for (const char* c : {"3", "4", "5"})
    if (ListeTD->NumeroColonne(c) > 0) ListeTD->SetLargeurColonneParNom(c, autresTD * w / partsTD);
  const Integer o = utile(ListeOption, 5);
  // The options have no out-of-teaching column, hence 3 + 6 + 2 + 2 = 13 parts with students
  // managed and 3 + 6 + 1 = 10 without. A usable width of 260 gives 60, 120, 40 and 40 in the
  // first case.
  const Integer partsO = elevesGeres_ ? 13 : 10, autresO = elevesGeres_ ? 2 : 1;
  ListeOption->SetLargeurColonneParNom("1", 3 * o / partsO);
  ListeOption->SetLargeurColonneParNom("2", 6 * o / partsO);
  for (const char* c : {"3", "4"})
    if (ListeOption->NumeroColonne(c) > 0) ListeOption->SetLargeurColonneParNom(c, autresO * o / partsO);
}

// --- drawing ----------------------------------------------------------------------------------

void TFicheAffichageParties::DessinerTitre(TOWKCustomList* liste, const char* cle, const TRect& rect) {
  if (!liste) return;
  TCanvas* canvas = liste->Canvas();
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
}

void TFicheAffichageParties::DessinerCellule(TOWKCustomList* liste, const std::string& nom, Integer row,
                                             const TRect& rect) {
  if (!liste) return;
  TCanvas* canvas = liste->Canvas();
  // Turns the grid row into an index from 0 in the rows of contexte_; the bounds are tested before
  // any use, since the list may draw a row that has no data.
  const Integer i = liste->LigneDonnee(row) - 1;
  std::string texte;
  Cardinal format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  if (liste == ListePartition->Liste()) {
    if (i >= 0 && std::size_t(i) < contexte_.Partitions.size())
      texte = NomPartitionAffiche(contexte_.Partitions[std::size_t(i)]);
    DessinerTexteCellule(canvas, rect, 2, format, texte, 2);
    return;
  }
  const bool td = liste == ListeTD->Liste();
  const std::size_t n = td ? contexte_.TD.size() : contexte_.Options.size();
  if (i < 0 || std::size_t(i) >= n) {
    DessinerTexteCellule(canvas, rect, 2, format, "", 2);
    return;
  }
  const Cardinal partie = td ? contexte_.TD[std::size_t(i)].Partie : contexte_.Options[std::size_t(i)];
  // Column "4" has two meanings: the calculated headcount when students are managed, the
  // out-of-teaching mark of a TD when they are not.
  const bool calcule = elevesGeres_ && nom == "4";
  const bool horsEnseignement = td && (nom == (elevesGeres_ ? "5" : "4"));
  // The calculated column takes the lines' colour as background to set it apart from the typed
  // ones. A selected row keeps its own colour; selection counts from 1, hence i + 1.
  if (calcule && !liste->LigneEstSelectionnee(i + 1)) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  if (horsEnseignement) {
    // The empty text is drawn first and the cross over it; the other way round the text drawing
    // could cover the cross.
    DessinerTexteCellule(canvas, rect, 2, format, "", 2);
    if (contexte_.TD[std::size_t(i)].HorsEnseignement && croix_) DessinerImageCentree(croix_.get(), canvas, rect);
    return;
  }
  if (nom == "1") {
    texte = TexteCodePartie(partie);
  } else if (nom == "2") {
    texte = TexteNomPartie(partie);
  } else {
    texte = calcule ? TexteEffectifCalculePartie(partie) : TexteEffectifSaisiPartie(partie);
    format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  }
  DessinerTexteCellule(canvas, rect, 2, format, texte, 2);
}

// --- changes ----------------------------------------------------------------------------------

void TFicheAffichageParties::BasculerHorsEnseignement(Integer row) {
  const Integer i = ListeTD->Liste()->LigneDonnee(row) - 1;
  if (i < 0 || std::size_t(i) >= contexte_.TD.size()) return;
  // The row is copied, so that the number and the old mark stay valid whatever happens to
  // contexte_.TD during the change.
  const TLigneTD ligne = contexte_.TD[std::size_t(i)];
  if (!SurRessourceNumero(ligne.Partie, [&ligne] { return ModifierHorsEnseignement(ligne.HorsEnseignement ? 0 : 1); }))
    return;
  SignalerModificationDonnees();
  Actualiser(0);
}

void TFicheAffichageParties::Supprimer(TQSSkinListe* liste) {
  // Checked again here and not just in SurRequeteSuppression, so the deletion does not depend on
  // the list having asked first.
  if (!ModificationPermise() || !DroitSupprimerTD()) return;
  // The numbers of all the selected elements are collected before anything is deleted, because a
  // deletion changes the rows they are read from.
  TEnsembleNumeros choisis;
  for (Integer k = 1; k <= liste->Liste()->NombreLignesSelectionnees(); ++k) {
    const Integer i = liste->LigneSelectionnee(k) - 1;
    Cardinal n = 0;
    // When LigneSelectionnee gives 0, i is -1 and becomes a huge value once unsigned, so the three
    // bounds tests fail and n stays 0.
    if (liste == ListePartition && std::size_t(i) < contexte_.Partitions.size())
      n = contexte_.Partitions[std::size_t(i)];
    else if (liste == ListeTD && std::size_t(i) < contexte_.TD.size())
      n = contexte_.TD[std::size_t(i)].Partie;
    else if (liste == ListeOption && std::size_t(i) < contexte_.Options.size())
      n = contexte_.Options[std::size_t(i)];
    if (i >= 0 && n != 0) TableIndInsererTrie(n, choisis);
  }
  const bool fait = liste == ListePartition ? DemanderSuppressionPartitions(choisis)
                    : liste == ListeTD      ? DemanderSuppressionTD(choisis)
                                            : DemanderSuppressionOptions(choisis);
  if (!fait) return;
  SignalerModificationDonnees();
  Actualiser(0);
}

// Opens the creation dialog on the current class, for a TD or an option. The refresh at the end
// runs even after a cancel, while the change is signalled only when the dialog was confirmed.
void TFicheAffichageParties::OuvrirCreation(bool modeTD) {
  if (classe_ == 0) return;
  TFicheCreationComposant* fiche = nullptr;
  CreerFicheSkinee(fiche, 1);
  fiche->Preparer(modeTD, classe_, partition_);
  const bool lancee = fiche->ShowModal() != mrCancel;
  // Read before Free, since the dialog holds the answer.
  const Cardinal choisie = fiche->PartitionChoisie();
  fiche->Free();  // the frame's rows are current again
  if (lancee) {
    // The partition used in the dialog becomes the chosen one, so the refresh shows the TD just
    // created. Creating an option leaves the choice alone.
    if (modeTD && choisie != 0) partition_ = choisie;
    SignalerModificationDonnees();
  }
  Actualiser(0);
}

// --- in-place entries -------------------------------------------------------------------------

namespace {

// A refused name or code: the beep, the message, the old value shown again.
void RefuserNom() {
  // The cell itself is not touched here: the methods that edit an existing value call
  // RedessinerCellule afterwards to bring the old text back.
  MessageBeep(0);
  AfficherMessage(3, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", MB_Ok);
}

}  // namespace

void TFicheAffichageParties::EditerPartition(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                             TypeToucheDeValidation& touche) {
  continuer = false;
  // The creation line is handled first because it has no partition behind it; the index worked out
  // below makes sense for data rows alone.
  if (liste->EstLigneCreation(row)) return CreerPartitionEnPlace(liste, col, row, touche);
  const Integer i = liste->LigneDonnee(row) - 1;
  if (i < 0 || std::size_t(i) >= contexte_.Partitions.size() || !DroitModifierTD()) return;
  const Cardinal partition = contexte_.Partitions[std::size_t(i)];
  std::string texte = NomPartitionAffiche(partition);
  if (!EditerCelluleListe(liste, edtText, col, row, 30, true, true, ValiderSurTabulationOuRetour, touche, texte))
    return;
  texte = TrimRight(texte);
  // An empty or unchanged name ends the entry quietly, without a message and without signalling a
  // change.
  if (texte.empty() || texte == NomPartitionAffiche(partition)) return;
  bool renommee = false;
  {
    // LirePartition makes the partition current and the renaming acts on the current one. The
    // block releases the guard before the message or the refresh runs.
    TGardePartition garde;
    renommee = LirePartition(partition) && RenommerPartitionCourante(texte);
  }
  if (!renommee) {
    RefuserNom();
    liste->RedessinerCellule(col, row);
    return;
  }
  SignalerModificationDonnees();
  Actualiser(0);
}

// Serves the columns "1" (code), "2" (name) and "3" (typed headcount) of both the TD and the
// options; the list tells which kind of part is edited, the column which value.
void TFicheAffichageParties::EditerPartie(TOWKCustomList* liste, const std::string& colonne, Integer col, Integer row,
                                          bool& continuer, TypeToucheDeValidation& touche) {
  const bool td = liste == ListeTD->Liste();
  if (liste->EstLigneCreation(row)) {
    // A new part is entered by its name alone.
    if (colonne != "2") {
      // The other columns of the creation line open no editor: the key is reported as tvRetour and
      // continuer keeps the value it came with.
      touche = tvRetour;
      return;
    }
    continuer = false;
    return CreerPartieEnPlace(liste, td, col, row, touche);
  }
  continuer = false;
  const Integer i = liste->LigneDonnee(row) - 1;
  const std::size_t n = td ? contexte_.TD.size() : contexte_.Options.size();
  if (i < 0 || std::size_t(i) >= n || !DroitModifierTD()) return;
  const Cardinal partie = td ? contexte_.TD[std::size_t(i)].Partie : contexte_.Options[std::size_t(i)];
  const bool effectif = colonne == "3";
  std::string texte = colonne == "1" ? TexteCodePartie(partie)
                      : effectif     ? TexteEffectifSaisiPartie(partie)
                                     : TexteNomPartie(partie);
  const Integer longueur = colonne == "1" ? 16 : effectif ? 5 : 30;
  if (!EditerCelluleListe(liste, effectif ? edtInteger : edtText, col, row, longueur, true, false,
                          ValiderSurTabulationOuRetour, touche, texte))
    return;
  texte = TrimRight(texte);
  bool fait = false;
  if (effectif) {
    Integer valeur = 0;
    // Text that is not a number counts as 0, so emptying the cell enters a headcount of 0, while
    // "25 " enters 25.
    if (!TryStrToInt(Trim(texte), valeur)) valeur = 0;
    fait = SurRessourceNumero(partie, [valeur] { return ModifierEffectifSaisi(valeur); });
  } else if (colonne == "1") {
    fait = SurRessourceNumero(partie, [&texte] { return ModifierCodeRessource(texte); });
  } else {
    // An empty name is not passed on: fait stays false and the entry is refused with the message,
    // where an empty partition name is merely ignored.
    fait = !texte.empty() && SurRessourceNumero(partie, [&texte] { return ModifierNomRessource(texte); });
  }
  // The refusal message speaks of a name already in the list, so it is kept for names and codes. A
  // headcount goes straight to the refresh, which draws the stored value.
  if (!fait && !effectif) {
    RefuserNom();
    liste->RedessinerCellule(col, row);
    return;
  }
  SignalerModificationDonnees();
  Actualiser(0);
}

void TFicheAffichageParties::CreerPartitionEnPlace(TOWKCustomList* liste, Integer col, Integer row,
                                                   TypeToucheDeValidation& touche) {
  std::string texte;
  if (!EditerCelluleListe(liste, edtText, col, row, 30, true, false, ValiderSurTabulationOuRetour, touche, texte))
    return;
  texte = TrimRight(texte);
  if (texte.empty() || classe_ == 0) return;
  if (!CreerPartition(texte, classe_)) {
    RefuserNom();
    return;
  }
  // CreerPartition reports success but not the new number, so it is looked up by class and name.
  // Setting partition_ before the refresh makes ChoisirPartition select the new row and gives the
  // TD list its creation line.
  partition_ = NumeroPartitionParClasseEtNom(classe_, texte);
  SignalerModificationDonnees();
  Actualiser(0);
  // The first part of the new partition is entered at once on the TD
  // list's creation line, once this entry has ended.
  Application->QueueCall([this] { CommencerCreationTD(); });
}

void TFicheAffichageParties::CommencerCreationTD() {
  TOWKStringList* l = ListeTD->Liste();
  // This runs later than the creation that queued it, so both conditions are tested again: a
  // partition must be chosen and the creation line present. The cell is row 1, under the titles,
  // in the name column, whose position counts from 1 where the grid counts from 0.
  if (partition_ != 0 && l->FixedRows() == 2) l->EditionCreation({ListeTD->PositionColonne("2") - 1, 1});
}

void TFicheAffichageParties::CreerPartieEnPlace(TOWKCustomList* liste, bool td, Integer col, Integer row,
                                                TypeToucheDeValidation& touche) {
  std::string texte;
  if (!EditerCelluleListe(liste, edtText, col, row, 30, true, false, ValiderSurTabulationOuRetour, touche, texte))
    return;
  texte = TrimRight(texte);
  if (texte.empty() || classe_ == 0) return;
  // A TD goes into the chosen partition, an option into the partition that holds the class's
  // options. A result of 0 is refused below like a rejected name.
  const Cardinal partition = td ? partition_ : NumeroPartitionOptions(classe_);
  // A reference, so that the clear after a successful creation empties the code of the right list.
  std::string& code = td ? codeModeleTD_ : codeModeleOption_;
  if (partition == 0 ||
      !CreerRessource(td ? GenrePartieTD : GenrePartieOption, code, texte, 0, true, Integer(partition), "")) {
    RefuserNom();
    return;
  }
  if (AllerRessourceDeRattachement()) ChangerExtractionRessource(true);
  // Reached only when the creation succeeded: a refused name keeps the code for another try. After
  // a success the next part starts with an empty code, until a part is selected again.
  code.clear();
  SignalerModificationDonnees();
  Actualiser(0);
}
