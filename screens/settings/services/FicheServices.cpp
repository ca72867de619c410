// The services display: its controls, the period's day boxes, the tree
// opened and closed, the level buttons, the swap of the entity columns, the
// weighting and family menus, the course card and its life as a display.
#include "screens/settings/services/FicheServices.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "screens/settings/lists/EditionDesListes.h"
#include "screens/settings/services/ParamServices.h"
#include "ui/controls/Patience.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/ColonnesServicesVue.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/settings/ServicesEcran.h"

// Shows the services display inside a skin frame and links its controls to the computing code.
// Opening a tab sets the global ::ListeServices, a number from 0 to 3 that selects columns, hints,
// opened depth and entity order; the member ListeServices, of the same name, is the list control.
// A change of period or family recomputes through CalculerServices, then AfficherServices rereads
// the visible rows and lays the list out again. Callbacks reach the frame through this pointer,
// tested at each call, because a computation handles messages and the frame can disappear while it
// runs.
TFicheAffichageServices* FicheServices = nullptr;
// True from InitialiserFiche until Terminer. The frame can exist outside that span, so
// ActualiserServices and the columns editor test this flag as well as the pointer.
bool ServicesActifs = false;

// False means that the request added nothing and the display is left alone. True does not imply a
// refresh on screen: with no frame the request is still made, and ActualiserServices does nothing
// while the display is inactive.
bool ExtraireServicesSelectionnes() {
  if (!AjouterDemandeServicesSelectionnes()) return false;
  if (FicheServices) FicheServices->ActualiserServices();
  return true;
}

namespace {

// The period's first box's left in the title band, for the display's life.
constexpr Integer GaucheDateDebut = 240;

// The display's panel and its title band (whose configuration button comes
// before what the band holds), each control given to the panel it sits in.
const TDescriptionControle kPanneaux[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 896, .H = 645},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, PanelServices)), .Option = 3,
     .Aligne = alClient},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, PanelTitreService)),
     .Parent = "PanelServices", .H = 22, .Legende = "SupConstServices_des_enseignants_du4", .Aligne = alTop},
};
// Then the period's boxes in the band, the list and its totals line, the
// three picture buttons each in a panel of its own (placed with the list,
// PanelServiceResize).
const TDescriptionControle kControles[] = {
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, ComboDateDebut)), .Parent = "PanelTitreService",
     .X = GaucheDateDebut, .Y = 3, .L = 200},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, LabelAu)), .Parent = "PanelTitreService"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, ComboDateFin)), .Parent = "PanelTitreService",
     .L = 121, .H = 17},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, LabelDetail)), .Parent = "PanelTitreService"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, ListeServices)), .Parent = "PanelServices"},
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVueColonnesServices, TFicheAffichageServices, ListeTotaux)),
     .Parent = "PanelServices", .L = 320, .H = 24},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueColonnesServices, TFicheAffichageServices, LabelTotaux)),
     .Parent = "PanelServices", .Legende = "EcrAffServicesLabelTotaux"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, PanelBtnPopup1)), .Parent = "PanelServices",
     .L = 21, .H = 21, .Option = 3},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, BtnPopup1)), .Parent = "PanelBtnPopup1",
     .Aligne = alClient},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueColonnesServices, TFicheAffichageServices, PanelBtnPopup2)),
     .Parent = "PanelServices", .L = 21, .H = 21, .Option = 3},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, BtnPopup2)), .Parent = "PanelBtnPopup2",
     .Aligne = alClient},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, PanelBtnInverser)), .Parent = "PanelServices",
     .L = 21, .H = 21, .Option = 3},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheAffichageServices, BtnInverser)),
     .Parent = "PanelBtnInverser", .Aligne = alClient},
};

// The days go in the order of jours.Dates, because the change handlers send back the bare
// ItemIndex as the chosen day. Sorting or filtering the items here would make that index point to
// another date.
void RemplirBoite(TQSbsSkinComboBox* boite, const TBoiteJours& jours) {
  boite->Items()->Clear();
  for (TDateTime d : jours.Dates) boite->Items()->Add(FormatDateTime("dddddd", d));
  boite->SetItemIndex(jours.Selection);
  boite->SetEnabled(jours.Active);
}

// Ends an in-place entry under way; true when there was one (the command
// then does nothing more).
bool SaisieInterrompue() { return InterrompreSaisieEnPlace(false); }

}  // namespace

// Registers the frame as the current one but creates no control: the control members are usable
// once Construire has run.
TFicheAffichageServices::TFicheAffichageServices(TComponent* owner) : TQSSkinFrame(owner) {
  FicheServices = this;
  AffichageServicesActif = true;
  CalculInterrompu = false;
}

// The controls come first, since ActualiserHintsNiveaux writes its texts on ListeServices.
bool TFicheAffichageServices::Construire() {
  CreerControles();
  ActualiserHintsNiveaux();
  return true;
}

// The globals are reset if they still belong to this frame. When a newer frame has registered
// itself before this one is destroyed, its pointer and its active flag must survive.
TFicheAffichageServices::~TFicheAffichageServices() {
  if (FicheServices == this) {
    FicheServices = nullptr;
    AffichageServicesActif = false;
  }
}

// Builds the controls from the two tables, then wires their events to the methods below. The
// handlers capture this, so they rely on the controls not outliving the frame.
void TFicheAffichageServices::CreerControles() {
  controles_.Construire(kPanneaux);
  PanelTitreService->SetBoutonConfiguration(true);
  controles_.Construire(kControles);

  PanelTitreService->OnConfigurationClick = [this](TObject* s) { SButtonColonneServiceClick(s); };
  // Indexed by the global list number, in the order set by InitialiserFiche: 0 subjects, 1
  // teachers, 2 diplomas, 3 rooms. The mask with 3 keeps the index within the four entries.
  static const char* const hints[] = {
      "EcrParametresListesPreferencesServicesMatieres", "EcrParametresListesPreferencesServicesEnseignants",
      "EcrParametresListesPreferencesServicesDiplomes", "EcrParametresListesPreferencesServicesSalles"};
  PanelTitreService->SetHintConfiguration(TraduireCle(hints[::ListeServices & 3]));
  for (TQSbsSkinComboBox* boite : {ComboDateDebut, ComboDateFin}) boite->DropDownCount = 7;
  ComboDateDebut->OnChange = [this](TObject* s) { ComboDateDebutClick(s); };
  ComboDateFin->OnChange = [this](TObject* s) { ComboDateFinChange(s); };

  ListeServices->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeServices->SetFixedColor(TColor(0xE5FFFE));
  ListeServices->SetAvecBoutonCle(true);
  ListeServices->SetHintBoutonCle(TraduireCle("SupConstPersonnaliserLesColonnesDeLaListe"));
  // Four levels, to match the four texts that ActualiserHintsNiveaux sets. A change in this number
  // has to be carried over there.
  ListeServices->SetNombreNiveaux(4);
  ListeServices->SetNiveauCourant(1);
  // For teachers the list keeps its vertical bar alone; its sideways position is tied to that of
  // ListeTotaux by the two handlers below.
  if (ServicesHotesAffichage.CleOngletCourant() == "PROFESSEURS") ListeServices->SetScrollBars(ssVertical);
  ListeServices->OnBoutonCleClick = [this](TObject* s) { ListeServicesBoutonCleClick(s); };
  ListeServices->OnBoutonNiveauClick = [this](TObject*) { ListeServicesBoutonNiveauClick(ListeServices->NiveauCourant()); };
  ListeServices->SurSelection = [this](TObject* s) { ListeServicesSurSelection(s); };
  // Starts a walk over the rows at the grid row c.Y. LigneDonnee counts from 1 and lignes_ from 0,
  // so data row 3 gives index 2; a result of 0 or less is brought back to index 0. False is
  // returned when the index is past the last visible row.
  ListeServices->SurAccederAuPremier = [this](TObject*, TListCoord c) {
    ligneCourante_ = std::size_t(std::max(0, ListeServices->Liste()->LigneDonnee(c.Y) - 1));
    return ligneCourante_ < lignes_.size() && AllerLigneService(lignes_[ligneCourante_]);
  };
  // Continues from the index left by SurAccederAuPremier, so it has no meaning without that call
  // first. The bound is tested after the increment: with 5 rows, leaving index 4 gives 5 and ends
  // the walk.
  ListeServices->SurAvancer = [this](TObject*, TListCoord) {
    ++ligneCourante_;
    return ligneCourante_ < lignes_.size() && AllerLigneService(lignes_[ligneCourante_]);
  };
  ListeServices->SurSauverPointeurs = [](TObject*) { SauverPointeurColonne(); };
  ListeServices->SurRestaurerPointeurs = [](TObject*) { RestaurerPointeurColonne(); };
  ListeTotaux->SetScrollBars(ssNone);
  // The two lists scroll sideways together, the totals list having no fixed
  // column.
  ListeTotaux->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord& nouveau) {
    // defilement_ is shared by both handlers. Moving one list can raise the other's event, and
    // without the flag the two would keep answering each other.
    if (defilement_) return;
    defilement_ = true;
    // The offset is the number of fixed columns: with 2 of them, column 5 of the totals goes with
    // column 7 of the list. The other handler subtracts the same number and stops at 0.
    ListeServices->SetPremiereColonneVisible(nouveau.X + ListeServices->FixedCols());
    PanelBtnPopup2->SetVisible(false);
    ListeServices->Invalidate();
    PlacerBoutonInverser();
    defilement_ = false;
  };
  ListeServices->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord& nouveau) {
    // The totals list follows for teachers only, the one list type for which InitialiserFiche
    // offers it to the columns editor.
    if (defilement_ || ::ListeServices != 1) return;
    defilement_ = true;
    ListeTotaux->SetPremiereColonneVisible(std::max(0, nouveau.X - ListeServices->FixedCols()));
    defilement_ = false;
  };
  ListeServices->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    ListeServicesMouseDown(x, y);
  };
  // Both menu buttons share one picture. A picture that is not found leaves its button without
  // one, and the button still works.
  for (auto [bouton, image] : {std::pair{BtnPopup1, "choixFamille"}, std::pair{BtnPopup2, "choixFamille"},
                                std::pair{BtnInverser, "IntervertirColonne"}})
    if (TGraphic* g = ImageColonne(image)) bouton->AffecterImage(g);
  PanelBtnPopup2->SetVisible(false);
  BtnInverser->OnClick = [this](TObject* s) { BtnInverserClick(s); };
  // Both menus are given the frame as owner, so they go with it and need no deletion in the
  // destructor.
  PopupFamille = new TQSPopupMenu(this);
  PopUpPonderation = new TQSPopupMenu(this);
  // The tag is what ChoisirPonderation receives: 1 for the first caption, 2 for the second. It is
  // captured by value because the loop variable is gone by the time an item is clicked.
  for (Integer tag : {1, 2}) {
    auto* item = new TMenuItem(PopUpPonderation);
    item->Caption = TraduireCle(tag == 1 ? "EcrAffServicesEcartPond" : "EcrAffServicesPonderation");
    item->Tag = tag;
    item->OnClick = [this, tag](TObject*) { ChoisirPonderation(tag); };
    PopUpPonderation->Items()->Add(item);
  }
  BtnPopup2->OnClick = [this](TObject*) {
    if (::ListeServices != 1) return;
    // The point (0, height) is the bottom-left corner of the button's panel, so the menu drops
    // just below it.
    const TPoint ecran = PanelBtnPopup2->ClientToScreen(TPoint{0, PanelBtnPopup2->Height()});
    PopUpPonderation->Popup(ecran.X, ecran.Y);
  };
  BtnPopup1->OnClick = [this](TObject*) {
    // The menu is rebuilt at each opening, so it reflects the current families; with none, nothing
    // opens.
    if (ConstruireMenuFamilles() == 0) return;
    const TPoint ecran = PanelBtnPopup1->ClientToScreen(TPoint{0, PanelBtnPopup1->Height()});
    PopupFamille->Popup(ecran.X, ecran.Y);
  };
}

// --- IAffichageFiche ---------------------------------------------------------------------------------

void TFicheAffichageServices::LargeurListe(const TypeTailleAffichage&, TZoneAffichage&, bool& fixe) { fixe = false; }

// Takes the whole rectangle, lays out the list, then chains the band's controls from left to
// right. With the word 20 wide: first box at 240, word at 445, second box at 470, detail at 675.
// The detail stops 40 short of the band's right edge, so a band of 896 gives it 181; a band too
// narrow gives 0 rather than a negative width.
void TFicheAffichageServices::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  PanelServiceResize();
  // The period's boxes and the word between them in the title band (the
  // first box kept at its table's left); the second box and the detail
  // follow the word's width.
  ComboDateDebut->SetBounds(GaucheDateDebut, 3, 200, 20);
  LabelAu->SetBounds(GaucheDateDebut + 205, 3, 20, 16);
  ComboDateFin->SetBounds(LabelAu->Left() + LabelAu->Width() + 5, 3, 200, 20);
  LabelDetail->SetBounds(ComboDateFin->Left() + 205, 3, std::max(0, PanelTitreService->Width() - ComboDateFin->Left() - 245), 16);
}

// Makes the display active and settles the list type before the calls that depend on it: the
// columns' type, the selection and the hints. The columns editor is connected through functions
// that read the globals at each call instead of keeping this frame's address.
void TFicheAffichageServices::InitialiserFiche() {
  ServicesActifs = true;
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant();
  // A tab key other than these four leaves the previous list number in place.
  if (onglet == "MATIERES") ::ListeServices = 0;
  else if (onglet == "PROFESSEURS") ::ListeServices = 1;
  else if (onglet == "CLASSES") ::ListeServices = 2;
  else if (onglet == "SALLES") ::ListeServices = 3;
  ServicesEditeurColonnes.Actifs = [] { return ServicesActifs && FicheServices; };
  ServicesEditeurColonnes.Genre = [] { return ::ListeServices; };
  ServicesEditeurColonnes.Liste = [] { return FicheServices ? FicheServices->ListeServices : nullptr; };
  ServicesEditeurColonnes.Totaux = [] {
    return FicheServices && ::ListeServices == 1 ? FicheServices->ListeTotaux : nullptr;
  };
  ServicesEditeurColonnes.Actualiser = [] {
    if (FicheServices) FicheServices->ActualiserServices();
  };
  ServicesEditeurColonnes.Redisposer = [] {
    if (FicheServices) FicheServices->PanelServiceResize();
  };
  ChoisirTypeListeColonnes();
  PreparerSelectionServices();
  ActualiserHintsNiveaux();
}

// Undoes InitialiserFiche: once the flag is false, a late request to refresh returns at once, and
// the emptied structure leaves the columns editor with no function leading to this display.
void TFicheAffichageServices::Terminer() {
  ServicesHotesAffichage.MasquerFicheCours();
  ServicesActifs = false;
  ServicesEditeurColonnes = {};
}

// --- computing and showing -----------------------------------------------------------------------------

void TFicheAffichageServices::ReinitialiserServices() {
  // Done even when the display is inactive; in that case ActualiserServices returns at once and
  // nothing is redrawn.
  ReinitialiserSelectionServices();
  ActualiserServices();
}

// Full refresh, for a change in columns, preferences or selection. The order counts: column
// options first, then the columns built from them, then the days, and the computation last.
void TFicheAffichageServices::ActualiserServices() {
  if (!ServicesActifs) return;
  static const char* const nonPlaces[] = {"ColDureeNonPlacesSM", "ColDureeNonPlacesSP", "ColDureeNonPlacesSC",
                                          "ColNonPlacesSS"};
  const bool compter = ParametresUtilisateur()->Valeurs().CompterCoursNonPlaces;
  // The column of unplaced courses is offered only when the preference counts them. The option is
  // set in two consecutive catalogues, the one for the current list type and the next, before
  // ConstruireColonnesServices runs.
  for (Byte liste : {ListeCatalogueServices(), Byte(ListeCatalogueServices() + 1)})
    ModifierOptionColonne(liste, nonPlaces[::ListeServices & 3], compter, OptionColonneDisponible);
  LignesServicesSelectionnees.clear();
  ConstruireColonnesServices();
  RemplirJours();
  CalculerEtAfficherServices();
}

// Recomputes without rebuilding the columns, which is enough for a new period or family. The panel
// is hidden during the work so that rows of the former result are not drawn while messages are
// handled.
void TFicheAffichageServices::CalculerEtAfficherServices() {
  const bool visible = PanelServices->Visible();
  PanelServices->SetVisible(false);
  // The computation lets the application handle its messages: the frame
  // may be freed meanwhile (its display left), and then nothing follows.
  const TComponentRef moi(this);
  const bool fait = CalculerServices();
  if (!moi || !fait) return;
  // The depth counts from 0 and the level from 1: a depth of 1 reopens level 2. The tree thus
  // comes back opened as far as the depth kept for this list type.
  AfficherNiveauServices(ProfondeurServices[::ListeServices & 3] + 1);
  ListeServices->ViderSelection();
  PanelServices->SetVisible(visible);
  AfficherServices(true);
}

// Copies the numbers of the visible rows, stopping at the first 0, which marks the end. The
// drawing walk reads this copy, so it must be redone after the tree is opened, closed or
// recomputed.
void TFicheAffichageServices::ActualiserLignes() {
  lignes_.clear();
  for (Integer i = 0;; ++i) {
    const Cardinal n = LigneServiceALaLigne(i);
    if (n == 0) break;
    lignes_.push_back(n);
  }
}

// Shows the current state without computing it. The visible rows are read before the row count is
// given to the list, and the selection is restored last, once the rows it refers to exist.
void TFicheAffichageServices::AfficherServices(bool relayout) {
  ActualiserLignes();
  ListeServices->ActualiserNombreLignes(Integer(lignes_.size()), 2, 0);
  if (relayout) PanelServiceResize();
  if (::ListeServices == 1) ListeTotaux->Invalidate();
  RemplirJours();
  for (Integer ligne : ReselectionnerCoursFicheServices())
    ListeServices->SelectionnerLigne(ligne + 1);
}

// Both boxes are refilled from the same period, so that a change of one end shows its effect on
// the choices of the other.
void TFicheAffichageServices::RemplirJours() {
  const TPeriodeServices p = ChoisirPeriodeServices();
  RemplirBoite(ComboDateDebut, p.Debut);
  RemplirBoite(ComboDateFin, p.Fin);
}

// --- period ---------------------------------------------------------------------------------------------

void TFicheAffichageServices::ComboDateDebutClick(TObject*) {
  // The result is ignored here, unlike in the buttons' commands: the box already shows the new
  // day, so the period has to follow even if an entry was interrupted.
  SaisieInterrompue();
  ChoisirDebutServices(ComboDateDebut->ItemIndex());
  CalculerEtAfficherServices();
}

void TFicheAffichageServices::ComboDateFinChange(TObject*) {
  SaisieInterrompue();
  // The index is the position in the list last filled by RemplirJours, not a date.
  ChoisirFinServices(ComboDateFin->ItemIndex());
  CalculerEtAfficherServices();
}

// --- the tree -------------------------------------------------------------------------------------------

void TFicheAffichageServices::BasculerLigne(Integer row) {
  const Integer ligne = ListeServices->Liste()->LigneDonnee(row) - 1;
  // False means that the row had nothing to open or close, and the selection is then kept.
  // Otherwise it is dropped, because the rows below have moved and the old positions would point
  // to other services.
  if (!BasculerLigneServices(ligne)) return;
  LignesServicesSelectionnees.clear();
  ListeServices->ViderSelection();
  AfficherServices(true);
}

void TFicheAffichageServices::ListeServicesBoutonNiveauClick(Integer niveau) {
  if (SaisieInterrompue()) return;
  FairePatienter(TraduireCle("SupConstDéploiement_en_cours4"), [&] {
    AfficherNiveauServices(niveau);
    // Row positions change with the level, so the list's selection, the course card and the
    // selected courses are all emptied before the new rows are shown.
    ListeServices->ViderSelection();
    ServicesHotesAffichage.MasquerFicheCours();
    AfficherCoursSelectionnesServices({});
    AfficherServices(true);
  });
}

void TFicheAffichageServices::ListeServicesSurSelection(TObject*) {
  // The selected rows are collected before ViderSelection, which would lose them. The model
  // answers with the rows to keep, which may differ from those clicked, and the list is made to
  // match that answer.
  std::vector<Integer> lignes;
  for (Integer i = 1; i <= ListeServices->NombreLignesSelectionnees(); ++i)
    lignes.push_back(ListeServices->LigneSelectionnee(i) - 1);
  const std::vector<Integer> choisies = AfficherCoursSelectionnesServices(lignes);
  ListeServices->ViderSelection();
  for (Integer ligne : choisies) ListeServices->SelectionnerLigne(ligne + 1);
  ListeServices->Invalidate();
}

// --- buttons and menus -----------------------------------------------------------------------------------

void TFicheAffichageServices::BtnInverserClick(TObject*) {
  if (SaisieInterrompue()) return;
  ListeServices->ViderSelection();
  const auto [a, b] = ColonnesEntitesInversees(::ListeServices, ParametresUtilisateur()->Valeurs().ServicesAfficherColonneMatiere);
  // a and b count from 0 while the list numbers its displayed columns from 1. The names are taken
  // because they still identify the columns once these have moved.
  const std::string cleA = ListeServices->NomColonneAffichee(a + 1), cleB = ListeServices->NomColonneAffichee(b + 1);
  // Both positions are read before the first move, since moving cleA can shift cleB.
  const Integer pa = ListeServices->PositionColonne(cleA), pb = ListeServices->PositionColonne(cleB);
  ListeServices->DeplacerColonne(cleA, pb);
  ListeServices->DeplacerColonne(cleB, pa);
  // The order of the entities and the order of the columns must change together: the first drives
  // the grouping, the second what is seen. The positions are then stored, and the services
  // recomputed for the new grouping.
  InverserEntitesServices();
  MemoriserPositionsColonnes(ListeServices);
  const TComponentRef moi(this);
  const bool fait = CalculerServices();
  // The same rule as in CalculerEtAfficherServices: the frame may have been freed during the
  // computation, so moi is tested before any member is used.
  if (!moi || !fait) return;
  AfficherNiveauServices(ProfondeurServices[::ListeServices & 3] + 1);
  AfficherServices(true);
  // The hints name the entities in their order, so they are rewritten after the swap.
  ActualiserHintsNiveaux();
}

void TFicheAffichageServices::SButtonColonneServiceClick(TObject*) {
  if (SaisieInterrompue()) return;
  // The callback goes through the global pointer rather than this, so that it acts on the frame
  // present when it is called.
  AfficherParamServices(::ListeServices, [] {
    if (FicheServices) FicheServices->ActualiserServices();
  });
  // The settings include the display of the subject column, on which the hints depend.
  ActualiserHintsNiveaux();
}

void TFicheAffichageServices::ListeServicesBoutonCleClick(TObject*) { AfficherEditeurColonnes(); }

// Handles presses in the header rows; a press on a data row or outside the cells does nothing
// here.
void TFicheAffichageServices::ListeServicesMouseDown(Integer x, Integer y) {
  const TListCoord cellule = ListeServices->CelluleEnPosition(x, y, ListeServices->CalculerDimensions());
  if (cellule.Y < 0 || cellule.Y >= ListeServices->FixedRows()) return;
  // The menus open at the top-left corner of the cell under the one pressed.
  const TRect sous = ListeServices->RectangleCellule(cellule.X, cellule.Y + 1);
  const TPoint ecran = ListeServices->Liste()->ClientToScreen(TPoint{sous.Left, sous.Top});
  if (cellule.X == 0) {
    // With a single family there is no choice to make, so the title opens no menu.
    if (NombreFamillesDeGenre(GenreFamilleServices()) > 1) {
      ConstruireMenuFamilles();
      PopupFamille->Popup(ecran.X, ecran.Y);
    }
    return;
  }
  // The cell's column counts from 0 and the displayed one from 1. Going through the column's name
  // keeps the test right when the user has moved the columns.
  const std::string cle = ListeServices->NomColonne(ListeServices->NumeroColonneAffichee(cellule.X + 1));
  if (::ListeServices == 1 && cle == "ColDureePondereeSP") PopUpPonderation->Popup(ecran.X, ecran.Y);
}

// Returns the number of families, which lets the caller avoid opening an empty menu. Ranks start
// at 1 and follow the order of the walk, and ChoisirFamille stores that rank.
Integer TFicheAffichageServices::ConstruireMenuFamilles() {
  PopupFamille->Items()->Clear();
  Integer rang = 0;
  PourChaqueFamilleDeGenre(GenreFamilleServices(), [&] {
    auto* item = new TMenuItem(PopupFamille);
    item->Caption = NomFamille();
    item->Tag = ++rang;
    // Each item needs its own copy: rang goes on increasing and disappears when the method
    // returns.
    const Integer r = rang;
    item->OnClick = [this, r](TObject*) { ChoisirFamille(r); };
    PopupFamille->Items()->Add(item);
    return false;
  });
  return rang;
}

// Tag 2 gives true and tag 1 false. Choosing the current setting again does nothing; a change
// needs a new display but no computation.
void TFicheAffichageServices::ChoisirPonderation(Integer tag) {
  if (SaisieInterrompue()) return;
  const bool nom = tag == 2;
  if (nom == NomPonderationService) return;
  NomPonderationService = nom;
  AfficherServices(true);
}

// The choice is kept by genre, so each genre remembers its own family. The services are
// recomputed, not just redrawn.
void TFicheAffichageServices::ChoisirFamille(Integer rang) {
  FamilleAfficheeParGenre[GenreFamilleServices()] = Cardinal(rang);
  CalculerEtAfficherServices();
}

// Writes the text of the four level buttons, each one extending the one before by a further
// grouping. It has to be called again whenever the list type, the entity order or the subject
// column preference changes.
void TFicheAffichageServices::ActualiserHintsNiveaux() {
  const bool matiere = ParametresUtilisateur()->Valeurs().ServicesAfficherColonneMatiere;
  auto mot = [](Byte genre) -> const char* {
    switch (genre) {
      case 2: return "SupConstMatiereMin";
      case 3: return "SupConstEnseignantMin";
      case 4: return "SupConstDiplome1";
      default: return "SupConstSalle";
    }
  };
  const auto& ordre = OrdreEntitesServices[::ListeServices & 3];
  Byte premiere = ordre[0], seconde = ordre[1];
  // Without the subject column, the subjects' list groups by the entities that follow: for an
  // order of 2, 3, 4 the hints name 3 then 4, instead of 2 then 3.
  if (::ListeServices == 0 && !matiere) {
    premiere = ordre[1];
    seconde = ordre[2];
  } else if (::ListeServices == 3) {
    seconde = ordre[1];
  }
  std::string texte = TraduireCle("EcrAffCoursDeRessourceCumulerPar") + " " + TraduireCle("EcrImportFamillesS");
  ListeServices->SetHintNiveau(1, texte);
  texte += " / " + TraduireCle(mot(premiere));
  ListeServices->SetHintNiveau(2, texte);
  texte += " / " + TraduireCle(mot(seconde));
  ListeServices->SetHintNiveau(3, texte);
  texte += " / " + TraduireCle("SupConstDetailDesCoursMin");
  ListeServices->SetHintNiveau(4, texte);
}

// --- installation ------------------------------------------------------------------------------------------

void InstallerFicheServices() {
  // The subjects' families edited: the columns and titles that name them.
  ActualiserLibellesServicesHook = [] {
    if (!FicheServices || !ServicesActifs) return;
    FicheServices->ConstruireColonnesServices();
    FicheServices->AfficherServices(true);
  };
  ServicesCalculServices.PatienterAvecCompteurInterruptible = [](const std::string& titre,
                                                                  const TServicesCalculServices::TTraitement& t) {
    // Set by the stop button's handler and read by the function given to the computation. That
    // function handles pending messages first, without which the click would not be seen before
    // the end. The result is true when no stop was asked.
    bool arret = false;
    FairePatienterImpression(
        titre, [&] { t([&] {
          Application->ProcessMessages();
          return arret;
        }); },
        false, true, [&](TObject*) { arret = true; });
    return !arret;
  };
  ServicesCalculServices.CalculInterrompu = [] {
    // The frame is marked before the tab's "LISTE" display is activated, as that change of display
    // may remove it.
    if (FicheServices) FicheServices->CalculInterrompu = true;
    ServicesHotesAffichage.ActiverAffichage(ServicesHotesAffichage.CleOngletCourant(), "LISTE", false, true);
  };
}

// Clears the three callbacks set by InstallerFicheServices, so that the computing code no longer
// calls into this display.
void DesinstallerFicheServices() {
  ActualiserLibellesServicesHook = nullptr;
  ServicesCalculServices.PatienterAvecCompteurInterruptible = nullptr;
  ServicesCalculServices.CalculInterrompu = nullptr;
}
