/*
 * Shows the apprentice-centre teachers in one list whose columns, titles and hints change with the
 * current display, and lets the user choose the annual base and the optional overtime columns.
 * Everything starts from DefinirColonnes: it takes a snapshot of the display, preferences and
 * establishment settings into contexte_, then rebuilds the columns, and the header drawing, cursor
 * and placement code read that snapshot afterwards. User choices are therefore written to the
 * preferences first and the list is initialised again second. The settings dialog and the
 * annual-base menu both follow that path, and rows, selection and creation come from
 * TFicheListeRessource.
 */
#include "display/lists/FicheListeProfesseursCFA.h"

#include <algorithm>
#include <utility>

#include "data/courses/SupControleCFA.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/FicheListeEcartsT3ProfesseursCFA.h"
#include "display/lists/GenresAffichage.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

constexpr Byte CatalogueProfesseurs = 4;
// Heading rows 0 (band titles) and 1 (column titles). The creation line is the next fixed row, row
// 2, which is why Construire asks for RangsEntete + 1 fixed rows.
constexpr Integer RangsEntete = 2;

// May be null, so each caller tests it before reading a value.
TParametresUtilisateur* Preferences() { return ParametresUtilisateur(); }

// Whether the cells show the prorated quotas: the summary over the updated
// base (set while the columns are built).
bool proratise = false;
// DessinTexte takes a plain function pointer, which cannot capture anything. These wrappers read
// proratise at drawing time instead, so the flag set by the last DefinirColonnes decides what is
// shown.
std::string HeuresAnnuelles() { return TexteHeuresAnnuelles(proratise); }
std::string QuotaT1() { return TexteQuotaT1(proratise); }
std::string QuotaT2() { return TexteQuotaT2(proratise); }
std::string QuotaT3() { return TexteQuotaT3(proratise); }

// The status: on the line colour unless selected, or unless the connected
// user administers the base.
void DessinerStatut(TOWKCustomList* liste, Integer, Integer, TListOWKDrawState etat, TRect& rect) {
  // The line colour is asked for only when the cell is unselected and the connected user is not an
  // administrator; either condition alone is enough to drop it.
  TCelluleRessource c;
  c.Texte = LibelleStatutProfesseur();
  c.Colorer = !etat.Contains(gdSelected) && !ConnecteEstAdministrateur();
  PeindreCelluleRessource(liste, rect, c);
}

}  // namespace

THook<bool(const TRect& place, Cardinal& statut)> ChoisirStatutProfesseurCFAHook{
    [](const TRect&, Cardinal&) { return false; }};

// Runs as picker, confirmation, change, then refresh, and each step can end the entry. Only a
// picker closed without validation sets continuer to false; a declined confirmation or a refused
// change returns with it untouched, so the entry chain may go on.
void EditerStatutProfesseurCFA(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation&) {
  if (l->ModeInteraction == ModeListeCreation) return;
  // The picker is placed in screen coordinates: only the top left corner is converted, and the
  // cell's width and height are added to it. A 42 by 16 cell whose corner lands at (300, 200)
  // gives the rectangle (300, 200, 342, 216).
  const TRect cellule = l->RectangleCellule(col, row);
  const TPoint haut = l->ClientToScreen(TPoint{cellule.Left, cellule.Top});
  const TRect place{haut.X, haut.Y, haut.X + cellule.Width(), haut.Y + cellule.Height()};
  Cardinal statut = 0;
  if (!ChoisirStatutProfesseurCFAHook(place, statut)) {
    continuer = false;
    return;
  }
  // Passed to the confirmation by reference: it goes in unticked and comes back with the state of
  // the box.
  bool repercuter = false;
  if (!ServicesHotesAffichage.DemanderConfirmation(TraduireCle("SupConstConfirmez-vous_cette_modification_?6"),
                                                   TraduireCle("EcrRessoRepercuterApportHebdomadaire"), repercuter))
    return;
  // No teacher is passed, so the change applies to the record that is current at that moment.
  // Nothing is signalled or refreshed unless the change went through.
  if (!ModifierStatutProfesseur(statut, repercuter)) return;
  SignalerModificationDonnees();
  ActualiserListeExtraction();
  // A list sorted on the status is sorted again.
  RetrierSiTrieSur(TypeListeProfesseurs, 11);
  l->Invalidate();
}

TFicheListeProfesseursCFA::TFicheListeProfesseursCFA(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeProfesseurs, CatalogueProfesseurs, GenreProfesseur,
                           "EcrProfesseurRessourceExistante") {}

namespace {

// The annual-base button in its panel, over the list (placed on its band
// as the list is drawn).
const TDescriptionControle kBoutonBaseAnnuelle[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeProfesseursCFA, PanelBtnPopup1)),
     .Parent = "ListeRessources", .L = 17, .H = 17, .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheListeProfesseursCFA, BtnPopup1)), .Parent = "PanelBtnPopup1",
     .X = 1, .Y = 1, .L = 15, .H = 15}};

}  // namespace

// ConstruireListe comes first because it creates the list and title band that the rest configures;
// its defaults of two fixed rows and a key button are then replaced. DefinirColonnes comes last
// because it uses ListeProfesseursCFA, the title band and the annual-base panel.
bool TFicheListeProfesseursCFA::Construire() {
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeProfesseurCliquez"), 16);
  ListeProfesseursCFA = ListeRessources;
  ListeRessources->SetFixedRows(RangsEntete + 1);
  ListeRessources->SetAvecBoutonCle(false);
  PanelTitre->SetHintConfiguration(TraduireCle("EcrListeProfesseurCFATitre"));
  PanelTitre->OnConfigurationClick = [this](TObject*) { BtnParamClick(); };
  // The annual-base button, shown over the summary's band.
  TControlesNommes controles(this);
  // This TControlesNommes did not create the list, so the list is registered by name; the button's
  // panel names "ListeRessources" as its parent and is found through it.
  controles.Nommer(SansNom("ListeRessources"), ListeRessources);
  controles.Construire(kBoutonBaseAnnuelle);
  PanelBtnPopup1->SetVisible(false);
  BtnPopup1->ChargerImage("choixFamille");
  BtnPopup1->OnClick = [this](TObject*) { BtnPopup1Click(); };
  PopupBase = new TQSPopupMenu(this);
  ListeRessources->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { SourisDeplacee(x, y); };
  DefinirColonnes();
  return true;
}

// Takes the snapshot that the drawing, title and cursor code rely on. It is refreshed only from
// DefinirColonnes, so a changed preference or display has no effect here until the columns are
// rebuilt. Without preferences the statutory base is assumed, and without a display hook an empty
// key is looked up.
void TFicheListeProfesseursCFA::ContexteCourant() {
  const TValeursParametresUtilisateur* p = Preferences() ? &Preferences()->Valeurs() : nullptr;
  contexte_.Affichage = AffichageCFADeCle(
      ServicesHotesAffichage.CleAffichageCourant ? ServicesHotesAffichage.CleAffichageCourant() : std::string());
  contexte_.BaseActualisee = p && p->AffichageCFA;
  contexte_.ReferenceAnnuelle = ParametresEtablissement.SeuilHSAProfesseur;
  contexte_.MaximumHeuresSup = ParametresEtablissement.MaxHSAProfesseur;
  contexte_.SemainesCycleT1 = ParametresEtablissement.CycleT1Professeur;
}

// Can be called again at any time: the old columns, titles and hints are dropped before the new
// ones are added. The context must be read first, since the keys, the prorated quotas and the
// editing rights all depend on it.
void TFicheListeProfesseursCFA::DefinirColonnes() {
  TQSSkinListe* l = ListeProfesseursCFA;
  if (!l) return;
  ContexteCourant();
  l->SupprimerColonnes();
  const bool recap = contexte_.Affichage == TAffichageCFA::RecapitulatifAnnuel;
  const bool actualisee = recap && contexte_.BaseActualisee;
  // The updated base counts on the annual summary only; on the other displays the quotas stay
  // unprorated even when the preference is set.
  proratise = actualisee;
  const TValeursParametresUtilisateur* p = Preferences() ? &Preferences()->Valeurs() : nullptr;
  const std::vector<std::string> cles =
      ColonnesProfesseursCFA(contexte_.Affichage, DroitConsulterOccupationEnseignants(), p ? p->ColonnesBilanCFA : 7);
  // One routine serves each column. It ignores the cell rectangle it is given and draws in
  // RectangleEntete, so every cell of a band paints the same whole band title, and a partial
  // repaint still leaves the title complete. From row 2 down it draws nothing.
  const TDessinColonne entete = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect&) {
    if (row >= RangsEntete) return;
    TCanvas* canevas = liste->Canvas();
    canevas->Font()->SetStyle(TFontStyles{fsBold});
    canevas->Font()->SetSize(8);
    DessinerTexteCentre(canevas, RectangleEntete(col, row), TexteEntete(col, row), true);
  };
  // Both vectors are filled in the same loop as the columns, one entry per key, because header
  // text and hints are looked up by column index.
  titres_.clear();
  bulles_.clear();
  for (const std::string& cle : cles) {
    TRoutinesColonne r = RoutinesColonneRessource(cle);
    if (cle == "ColProfCivilite") r.Donnee = DessinTexte(LibelleCiviliteProfesseur, false);
    // The first name replaces the whole set of routines, whereas the civility above and the
    // figures below change only the drawing of the data cells.
    if (cle == "ColProfPrenom") r = RoutinesPrenomProfesseurCFA();
    if (cle == "ColProfApportAnnuel") r.Donnee = DessinTexte(HeuresAnnuelles, true);
    if (cle == "ColProfStatut") {
      r.Donnee = DessinerStatut;
      r.Edition = EditerStatutProfesseurCFA;
    }
    if (actualisee && cle == "ColProfT1") r.Donnee = DessinTexte(QuotaT1, true);
    if (actualisee && cle == "ColProfT2Th") r.Donnee = DessinTexte(QuotaT2, true);
    if (actualisee && cle == "ColProfT3") r.Donnee = DessinTexte(QuotaT3, true);
    // The updated base's quotas are computed: not entered.
    if (actualisee && EditionBaseSeulement(cle)) r.Edition = nullptr;
    r.Entete = entete;
    titres_.push_back(TraduireCle(CleTitreProfesseursCFA(cle)));
    bulles_.push_back(BulleProfesseursCFA(cle, contexte_));
    // These are starting widths; Positionner replaces them with those computed for the frame's
    // size.
    AjouterColonne(cle, cle == "ColProfNom" || cle == "ColProfPrenom" ? 92 : 42, r);
  }
  l->OnOWKHint = [this](TObject*, Integer col, Integer row) {
    return row < RangsEntete && col >= 0 && col < Integer(bulles_.size()) ? bulles_[std::size_t(col)] : std::string();
  };
  // The creation line: on the summary the name then the first name, on
  // the others the name then the civility.
  const Integer nom = l->NumeroColonne("ColProfNom"), prenom = l->NumeroColonne("ColProfPrenom");
  const Integer civilite = l->NumeroColonne("ColProfCivilite");
  // The name is entered first in every case; only the second field differs, since the summary
  // continues with the first name and the other displays with the civility.
  l->SetOrdreEditionColonne(nom, 1);
  l->SetOrdreEditionColonne(recap ? prenom : civilite, 2);
  PreparerEdition();
  PanelTitre->SetBoutonConfiguration(recap);
  // The button sits over column index 2, which Positionner reads, so at least three columns are
  // required.
  PanelBtnPopup1->SetVisible(recap && Integer(cles.size()) > 2);
  AppliquerColonnes(true);
}

// Row 1 gives the column's own title. Row 0 gives it too when the column spans both rows,
// otherwise the title of the band containing the column, or nothing when it belongs to no band.
// Indexes out of range give an empty text.
std::string TFicheListeProfesseursCFA::TexteEntete(Integer colonne, Integer rang) const {
  if (colonne < 0 || colonne >= Integer(titres_.size()) || rang < 0 || rang >= RangsEntete) return {};
  if (rang == 1 || ColonneCFASurDeuxRangs(contexte_.Affichage, colonne)) return titres_[std::size_t(colonne)];
  Integer premiere = 0, derniere = 0;
  std::string cle;
  if (!BandeProfesseursCFA(contexte_, colonne, Integer(titres_.size()), premiere, derniere, cle)) return {};
  return TraduireCle(cle);
}

// A spanning column joins its cells of rows 0 and 1. A banded cell of row 0 stretches from the
// left of the band's first column to the right of its last: with columns at 100-142, 142-184 and
// 184-226, each of the three returns 100-226. Any other cell keeps its own rectangle.
TRect TFicheListeProfesseursCFA::RectangleEntete(Integer colonne, Integer rang) const {
  TQSSkinListe* l = ListeRessources;
  if (!l) return {};
  if (ColonneCFASurDeuxRangs(contexte_.Affichage, colonne)) {
    const TRect haut = l->RectangleCellule(colonne, 0), bas = l->RectangleCellule(colonne, 1);
    return TRect{haut.Left, haut.Top, haut.Right, bas.Bottom};
  }
  Integer premiere = 0, derniere = 0;
  std::string cle;
  if (rang != 0 || !BandeProfesseursCFA(contexte_, colonne, l->ColCount(), premiere, derniere, cle))
    return l->RectangleCellule(colonne, rang);
  const TRect a = l->RectangleCellule(premiere, 0), b = l->RectangleCellule(derniere, 0);
  return TRect{a.Left, a.Top, b.Right, a.Bottom};
}

// The columns follow the current display, so the base class is told to leave the catalogue out
// whatever the caller passed.
void TFicheListeProfesseursCFA::AppliquerColonnes(bool) { TFicheListeRessource::AppliquerColonnes(true); }

// Sets the column widths, lets the base class place the frame, then places the annual-base button,
// with the list hidden meanwhile so that the intermediate states are not shown. Does nothing while
// another list type is current.
void TFicheListeProfesseursCFA::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  TQSSkinListe* l = ListeProfesseursCFA;
  if (!l || TypeListeCourante != TypeListeProfesseurs) return;
  l->SetVisible(false);
  std::vector<std::string> cles;
  // Column names and NumeroColonne count from 1, while the width methods count from 0; hence the +
  // 1 here and the n - 1 below.
  for (Integer c = 0; c < l->ColCount(); ++c) cles.push_back(l->NomColonne(c + 1));
  const std::vector<Integer> largeurs =
      LargeursProfesseursCFA(contexte_.Affichage, DroitConsulterOccupationEnseignants(), cles, taille.IndiceLargeur);
  Integer total = 0;
  for (std::size_t c = 0; c < largeurs.size(); ++c) {
    l->SetLargeurColonneNumero(Integer(c), largeurs[c]);
    total += largeurs[c];
  }
  if (taille.HauteurLigne > 0) l->SetDefaultRowHeight(taille.HauteurLigne);
  // The gain is worked out from the total before widening and added to the name and to the first
  // name, where present. It cannot pile up from one resize to the next, since the loop above has
  // just reset every width.
  const Integer gain =
      PanelTitre ? ElargissementNomsProfesseursCFA(contexte_.Affichage, PanelTitre->Width(), total) : 0;
  for (const char* cle : {"ColProfNom", "ColProfPrenom"})
    if (const Integer n = l->NumeroColonne(cle); n > 0)
      l->SetLargeurColonneNumero(n - 1, l->LargeurColonneNumero(n - 1) + gain);
  TFicheListeRessource::Positionner(taille, rectangle);
  // The annual-base button at the left of the summary's band.
  if (PanelBtnPopup1->Visible()) {
    // Read after the base class has placed the list and the widths are final. The button is
    // centred vertically: a band 27 high puts it 5 below the top, and one lower than 17 puts it at
    // the top.
    const TRect bande = l->RectangleCellule(2, 0);
    PanelBtnPopup1->SetBounds(bande.Left + 3, bande.Top + std::max<Integer>(0, (bande.Height() - 17) / 2), 17, 17);
  }
  l->SetVisible(true);
}

// Header rows and data rows get their cursor from CurseurProfesseursCFA. Positions outside the
// cells, and the creation line between headings and data, leave the present cursor alone.
void TFicheListeProfesseursCFA::SourisDeplacee(Integer x, Integer y) {
  TQSSkinListe* l = ListeProfesseursCFA;
  const TListCoord cellule = l->CelluleEnPosition(x, y, l->CalculerDimensions());
  if (cellule.X < 0 || cellule.Y < 0) return;
  const bool entete = cellule.Y < RangsEntete;
  if (!entete && cellule.Y < l->FixedRows()) return;
  switch (CurseurProfesseursCFA(contexte_.Affichage, entete, l->NomColonneAffichee(cellule.X + 1),
                                l->Liste()->ColonneAvecTitre(cellule.X + 1))) {
    case TCurseurListeCFA::Defaut: l->SetCursor(crDefault); break;
    case TCurseurListeCFA::DoubleClic: l->SetCursor(TCursor(1)); break;
    case TCurseurListeCFA::Inchange: break;
  }
}

void TFicheListeProfesseursCFA::BtnParamClick() {
  AfficherParametresRecapitulatifAnnuel();
  ReconstruireListeCourante();
}

// The menu is refilled at each opening so that the tick follows the base in use. The emptying loop
// relies on a deleted item leaving the menu.
void TFicheListeProfesseursCFA::BtnPopup1Click() {
  TMenuItem* items = PopupBase->Items();
  while (items->Count() > 0) delete items->Items(0);
  const char* libelles[] = {"SupConstBase_annuelle_statutaire3", "EcrProfesseurBaseAnnuelleActualisee"};
  for (Integer tag = 0; tag < 2; ++tag) {
    auto* item = new TMenuItem(PopupBase);
    item->Caption = TraduireCle(libelles[tag]);
    item->Tag = tag;
    // True for exactly one item: with the statutory base in use, tag 0 compares false with false
    // and is ticked, while tag 1 compares true with false and is not.
    item->Checked = (tag == 1) == contexte_.BaseActualisee;
    item->OnClick = [this, tag](TObject*) { ChoisirBaseAnnuelle(tag == 1); };
    items->Add(item);
  }
  const TPoint p = BtnPopup1->ClientToScreen(TPoint{0, BtnPopup1->Height()});
  PopupBase->Popup(p.X, p.Y);
}

// Choosing the base already in use does nothing. The preference is stored before Initialiser
// because ContexteCourant reads it back while the columns are rebuilt.
void TFicheListeProfesseursCFA::ChoisirBaseAnnuelle(bool actualisee) {
  TParametresUtilisateur* p = Preferences();
  if (!p || p->Valeurs().AffichageCFA == actualisee) return;
  p->ModifierAffichageCFA(actualisee);
  Initialiser(true);
  Actualiser(false);
}

bool TFicheListeProfesseursCFA::DroitSuppression() const { return DroitSupprimerProf(); }

// The criterion is an index into the column catalogue; one beyond the table, or an entry without a
// key, gives an empty string.
std::string TFicheListeProfesseursCFA::CleDeCritere(Byte critere) const {
  const auto table = TableCleColonnes(CatalogueProfesseurs);
  return critere < table.size() && table[critere].Cle ? table[critere].Cle : std::string();
}

void TFicheListeProfesseursCFA::Trier() { TrierListeProfesseurs(Criteres[0], true, false); }

// Follows the display recorded by the last DefinirColonnes, not the one current at the time of the
// call.
std::string TFicheListeProfesseursCFA::Titre() const {
  switch (contexte_.Affichage) {
    case TAffichageCFA::BaseStatutaire: return TraduireCle("EcrListeProfesseurCFATitreBaseStatutaire");
    case TAffichageCFA::RecapitulatifAnnuel: return TraduireCle("EcrListeProfesseurCFATitreRecapAnnuel");
    default: return TraduireCle("SupConstEnseignants1");
  }
}

bool TFicheListeProfesseursCFA::CreationPermise() const { return !EnConsultation() && DroitCreerProf(); }

bool TFicheListeProfesseursCFA::ColonneToujoursEditable(const std::string& cle) const {
  return ColonneCFAToujoursEditable(cle);
}

bool TFicheListeProfesseursCFA::DroitModification() const { return DroitModifierProf(); }

void TFicheListeProfesseursCFA::RendreCourant(Cardinal element) {
  TFicheListeRessource::RendreCourant(element);
  // Assigned rather than only raised: without base settings, or on a base without an apprentice
  // centre, the mark is cleared.
  ObjetDomaineARafraichir = ParametresBase() && ParametresBase()->CFA();
}

// --- the summary's settings ------------------------------------------------------------------

namespace {

// The overtime columns the summary shows, each a check box, and Close.
const TDescriptionControle kRecapitulatifAnnuelCFA[] = {
    {.Genre = kGroupeSansSkin, .Nom = SansNom(Q_MEMBRE(TFicheParamRecapitulatifAnnuelCFA, GB_Options)), .X = 9, .Y = 8,
     .L = 392, .H = 118, .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kCaseSimple,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueRecapitulatifAnnuelCFA, TFicheParamRecapitulatifAnnuelCFA, CheckBoxHSS)),
     .Parent = "GB_Options", .X = 12,
     .Y = 24, .L = 370, .H = 20, .Legende = "EcrParamRecapitulatifAnnuelCFA/CheckBoxHSS"},
    {.Genre = kCaseSimple,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueRecapitulatifAnnuelCFA, TFicheParamRecapitulatifAnnuelCFA, CheckBoxHSA)),
     .Parent = "GB_Options", .X = 12,
     .Y = 52, .L = 370, .H = 20, .Legende = "EcrParamRecapitulatifAnnuelCFA/CheckBoxHSA"},
    {.Genre = kCaseSimple,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueRecapitulatifAnnuelCFA, TFicheParamRecapitulatifAnnuelCFA, CheckBoxHC)),
     .Parent = "GB_Options", .X = 12,
     .Y = 80, .L = 370, .H = 20, .Legende = "EcrParamRecapitulatifAnnuelCFA/CheckBoxHC"},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheParamRecapitulatifAnnuelCFA, BtnFermer)),
     .X = 409 - 75 - 9, .Y = 174 - 25 - 8, .L = 75, .H = 25, .Legende = "SupConstFermer"}};

}  // namespace

// The controls must be built before the boxes are paired with their bits, as the pairs copy the
// member pointers. The stored state is applied before the click handlers are attached, so opening
// the dialog stores nothing.
TFicheParamRecapitulatifAnnuelCFA::TFicheParamRecapitulatifAnnuelCFA(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrListeProfesseurCFATitre"));
  SetClientWidth(409);
  SetClientHeight(174);
  controles_.Construire(kRecapitulatifAnnuelCFA);
  TVueRecapitulatifAnnuelCFA vue;
  ReglerVueRecapitulatifAnnuelCFA(Preferences() ? Preferences()->Valeurs().ColonnesBilanCFA : 0, vue);
  controles_.Appliquer(vue);
  for (const auto& [b, bit] : {std::pair{CheckBoxHSS, ColonneBilanHSS}, std::pair{CheckBoxHSA, ColonneBilanHSA},
                               std::pair{CheckBoxHC, ColonneBilanHC}})
    b->OnClick = [this, b, bit](TObject*) { CheckBoxMouseUp(b, bit); };
  // A non-zero modal result ends ShowModal, and Cancel lets the Escape key do the same. Neither
  // undoes anything, as each click has already been stored.
  BtnFermer->ModalResult = 1;
  BtnFermer->Cancel = true;
}

// Starts from the options stored now, not from those at opening, so successive clicks add up: with
// options 5, ticking a box whose bit is 2 stores 7, and unticking it gives 5 again.
void TFicheParamRecapitulatifAnnuelCFA::CheckBoxMouseUp(TQSCheckBox* boite, Cardinal bit) {
  TParametresUtilisateur* p = Preferences();
  if (!p || !boite) return;
  const Cardinal options = p->Valeurs().ColonnesBilanCFA;
  p->ModifierColonnesBilanCFA(OptionsBilanCFACochees(options, bit, boite->Checked()));
  ReconstruireListeCourante();
}

void AfficherParametresRecapitulatifAnnuel() {
  TFicheParamRecapitulatifAnnuelCFA* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return;
  f->ShowModal();
  f->Free();
}

// Works on whichever list is current, through its interface, and does nothing when the type is
// outside the table or has no list. The layout is redone between the column rebuild and the
// refresh because the new columns need their widths before the rows are shown.
void ReconstruireListeCourante() {
  if (TypeListeCourante >= NombreTypesListe) return;
  IAffichageListe* liste = InfosListes[TypeListeCourante].Liste;
  if (!liste) return;
  liste->Initialiser(true);
  ReorganiserAffichage();
  liste->Actualiser(false);
}
