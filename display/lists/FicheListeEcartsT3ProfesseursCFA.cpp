/*
 * Shows teachers with their realised hours and remaining counters under a two-row header, and
 * provides the dialog that picks the realised week and the kind of remaining volume. Both choices
 * live in the user's parameters: the dialog writes them at the click, and the list reads them back
 * when it defines its columns, writes its header and paints its counters. The column set comes
 * from ColonnesEcartsT3, and the cell table here, the hints and the header text are all indexed by
 * that same order. Closing the dialog therefore has to be followed by a rebuild of the list, which
 * BtnParamClick does.
 */
#include "display/lists/FicheListeEcartsT3ProfesseursCFA.h"

#include <algorithm>

#include "data/courses/SupControleCFA.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "display/lists/FicheListeProfesseur.h"
#include "display/lists/GenresAffichage.h"
#include "viewmodel/lists/ReglesEcartsT3CFA.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

// The catalogue number given to the base class and to the key table that CleDeCritere reads, so
// the two must stay the same.
constexpr Byte CatalogueProfesseurs = 4;
// Rows 0 and 1 are the header and row 2 is the creation line, which makes three fixed rows.
constexpr Integer RangsEntete = 2;

// Null when there are no user parameters, so each reader supplies its own default: volume 0 and
// week 1.
const TValeursParametresUtilisateur* Preferences() {
  return ParametresUtilisateur() ? &ParametresUtilisateur()->Valeurs() : nullptr;
}
Byte VolumeRestant() { return Preferences() ? Preferences()->AffichageEcartsT3 : 0; }

// A counter cell: right-aligned, red when asked and negative, on the line
// colour unless selected outside consultation.
TDessinColonne DessinCompteur(std::string (*texte)(), Integer (*compteur)(Integer)) {
  // The two function pointers are captured and called at each paint, so a cell follows the current
  // data and settings without the column being defined again.
  return [texte, compteur](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState etat, TRect& rect) {
    PeindreCelluleRessource(liste, rect,
                            CelluleCompteurEcartsT3(texte(), compteur != nullptr,
                                                    compteur ? compteur(VolumeRestant()) : 0,
                                                    !EnConsultation() && !etat.Contains(gdSelected)));
  };
}

// The counter function is null for the columns that are never shown in red; the painter then
// passes 0 as the value.
struct TCelluleCompteur {
  std::string (*texte)();
  Integer (*compteur)(Integer);
};
// Entry n - 2 serves column n, because the name and the first name come first: column 2 takes the
// first entry and column 13 the twelfth. A column added to ColonnesEcartsT3 needs its entry here
// at the matching place.
const TCelluleCompteur cellules[] = {
    {TexteT1Periode, nullptr},     {TexteT2ConvPeriode, nullptr},     {TexteT3Periode, nullptr},
    {TexteA1Periode, nullptr},     {TexteTotalPeriode, nullptr},      {TexteA2Periode, nullptr},
    {TexteEcartT2Periode, nullptr}, {TexteCompteurT1, CompteurT1},     {TexteCompteurT2Realise, CompteurT2Realise},
    {TexteCompteurT3, CompteurT3}, {TexteCompteurA1, CompteurA1},     {TexteCompteurA2, CompteurA2},
};

// On the creation line no teacher exists yet, so the text comes from the entry under way and not
// from a record.
void DessinerPrenomCreation(TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
  TCelluleRessource c;
  c.Texte = LireChaineCourte(RessourceEnSaisie.Prenom, 30);
  c.Fond = true;
  PeindreCelluleRessource(l, rect, c);
}

}  // namespace

// The header routine is left unset for the caller to supply, as DefinirColonnes does for its own
// columns.
TRoutinesColonne RoutinesPrenomProfesseurCFA() {
  TRoutinesColonne r;
  r.Donnee = TFicheListeRessource::DessinTexte(PrenomProfesseur, false);
  r.Creation = DessinerPrenomCreation;
  r.Edition = EditerPrenomProfesseur;
  return r;
}

TFicheListeEcartsT3ProfesseursCFA::TFicheListeEcartsT3ProfesseursCFA(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeProfesseurs, CatalogueProfesseurs, GenreProfesseur,
                           "EcrProfesseurRessourceExistante") {}

// The order matters: ConstruireListe creates the list the other lines configure, and the columns
// come last because they need it.
bool TFicheListeEcartsT3ProfesseursCFA::Construire() {
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeProfesseurCliquez"), 16);
  // A second name for the same list. DefinirColonnes and Positionner return at once while it is
  // null.
  ListeEcartsT3ProfesseursCFA = ListeRessources;
  // Two header rows above the creation line.
  ListeRessources->SetFixedRows(RangsEntete + 1);
  ListeRessources->SetAvecBoutonCle(false);
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->SetHintConfiguration(TraduireCle("EcrParamSupervisionEcartsT3CFATitre"));
  PanelTitre->OnConfigurationClick = [this](TObject*) { BtnParamClick(); };
  ListeRessources->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { SourisDeplacee(x, y); };
  DefinirColonnes();
  return true;
}

// Column and row choose between two sources: a column spanning both rows, or the second row, shows
// the column's own title, while the first row of a banded column shows the text of its band.
// Positions outside the table give an empty text.
std::string TFicheListeEcartsT3ProfesseursCFA::TexteEntete(Integer colonne, Integer rang) const {
  const std::vector<TColonneEcartsT3> colonnes = ColonnesEcartsT3(VolumeRestant(), ParametresEtablissement.SeuilHSSProfesseur);
  if (colonne < 0 || colonne >= Integer(colonnes.size()) || rang < 0 || rang >= RangsEntete) return {};
  Integer premiere = 0, derniere = 0;
  if (rang == 1 || ColonneEcartsT3SurDeuxRangs(colonne)) return TraduireCle(colonnes[std::size_t(colonne)].CleTitre);
  if (!BandeEcartsT3(colonne, premiere, derniere)) return {};
  // The band that begins at column 2, right after the two name columns, is the realised one;
  // another band is described by the kind of remaining volume.
  if (premiere == 2) {
    const TValeursParametresUtilisateur* p = Preferences();
    return BandeRealiseEcartsT3(p ? p->SemaineCumulRealise : 1, p ? p->DomaineTravail : TypeDomaineHebdomadaire{},
                                PremiereDateBase());
  }
  return BandeRestantEcartsT3(VolumeRestant());
}

// Gives the area a header text is centred in, which can be larger than the cell being painted.
// Each cell of a band gets the same rectangle on the first row, so the band's text lands in the
// same place whichever of them is drawn.
TRect TFicheListeEcartsT3ProfesseursCFA::RectangleEntete(Integer colonne, Integer rang) const {
  TQSSkinListe* l = ListeRessources;
  if (!l) return {};
  // The two cells are joined from top to bottom: with rows at 0 to 20 and 20 to 40, the text is
  // centred between 0 and 40.
  if (ColonneEcartsT3SurDeuxRangs(colonne)) {
    const TRect haut = l->RectangleCellule(colonne, 0), bas = l->RectangleCellule(colonne, 1);
    return TRect{haut.Left, haut.Top, haut.Right, bas.Bottom};
  }
  Integer premiere = 0, derniere = 0;
  if (rang != 0 || !BandeEcartsT3(colonne, premiere, derniere)) return l->RectangleCellule(colonne, rang);
  // The band's end is held to the last existing column: a band ending at 14 in a list of 14
  // columns stops at column 13.
  const TRect a = l->RectangleCellule(premiere, 0), b = l->RectangleCellule(std::min(derniere, l->ColCount() - 1), 0);
  return TRect{a.Left, a.Top, b.Right, a.Bottom};
}

void TFicheListeEcartsT3ProfesseursCFA::DefinirColonnes() {
  TQSSkinListe* l = ListeEcartsT3ProfesseursCFA;
  if (!l) return;
  // The method runs again after a change of settings, so the former columns are removed first or
  // they would be doubled.
  l->SupprimerColonnes();
  const std::vector<TColonneEcartsT3> colonnes = ColonnesEcartsT3(VolumeRestant(), ParametresEtablissement.SeuilHSSProfesseur);
  // The cell's own rectangle is ignored in favour of RectangleEntete, which knows the bands. Fixed
  // rows from row 2 on belong to the creation line and are left alone.
  const TDessinColonne entete = [this](TOWKCustomList* liste, Integer col, Integer row, TListOWKDrawState, TRect&) {
    if (row >= RangsEntete) return;
    TCanvas* canevas = liste->Canvas();
    canevas->Font()->SetStyle(TFontStyles{fsBold});
    canevas->Font()->SetSize(8);
    DessinerTexteCentre(canevas, RectangleEntete(col, row), TexteEntete(col, row), true);
  };
  // The hints are refilled in step with the columns, so a column's number is also the index of its
  // hint.
  bulles_.clear();
  for (std::size_t n = 0; n < colonnes.size(); ++n) {
    const TColonneEcartsT3& c = colonnes[n];
    bulles_.push_back(c.Bulle);
    TRoutinesColonne r;
    if (n == 0) {
      r = RoutinesColonneRessource("ColProfNom");
    } else if (n == 1) {
      r = RoutinesPrenomProfesseurCFA();
    } else {
      r.Donnee = DessinCompteur(cellules[n - 2].texte, cellules[n - 2].compteur);
    }
    // Set after the branches, because the first two replace the whole set of routines and would
    // erase a header assigned earlier.
    r.Entete = entete;
    // The width of 92 is a starting value; Positionner gives every column its width for the size
    // step.
    AjouterColonne(c.Cle, 92, r);
  }
  // The hints of the header cells.
  l->OnOWKHint = [this](TObject*, Integer col, Integer row) {
    return row < RangsEntete && col >= 0 && col < Integer(bulles_.size()) ? bulles_[std::size_t(col)] : std::string();
  };
  // The creation line enters the name, then the first name.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColProfNom"), 1);
  l->SetOrdreEditionColonne(l->NumeroColonne("ColProfPrenom"), 2);
  PreparerEdition();
  AppliquerColonnes(true);
}

// The argument is ignored and true is passed on, whatever the caller asks for.
void TFicheListeEcartsT3ProfesseursCFA::AppliquerColonnes(bool) { TFicheListeRessource::AppliquerColonnes(true); }

void TFicheListeEcartsT3ProfesseursCFA::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  TQSSkinListe* l = ListeEcartsT3ProfesseursCFA;
  // Another list may be the current one of this type slot, in which case the sizes computed here
  // would not apply.
  if (!l || TypeListeCourante != TypeListeProfesseurs) return;
  // Hidden while the widths change so that half-finished layouts are not painted; no return stands
  // between here and the line that shows it again.
  l->SetVisible(false);
  Integer total = 0;
  for (Integer c = 0; c < l->ColCount(); ++c) {
    const Integer largeur = c < 2 ? LargeurNomsCFA(taille.IndiceLargeur) : LargeurTotauxCFA(taille.IndiceLargeur);
    l->SetLargeurColonneNumero(c, largeur);
    total += largeur;
  }
  if (taille.HauteurLigne > 0) l->SetDefaultRowHeight(taille.HauteurLigne);
  // The gain is worked out from the title band's width and the sum of the columns, then added to
  // both name columns: a gain of 15 makes the list 30 wider.
  const Integer gain = PanelTitre ? ElargissementNomsEcartsT3(PanelTitre->Width(), total) : 0;
  for (Integer c = 0; c < std::min<Integer>(2, l->ColCount()); ++c)
    l->SetLargeurColonneNumero(c, l->LargeurColonneNumero(c) + gain);
  // The base class runs after the widths are set, so its own fit starts from them.
  TFicheListeRessource::Positionner(taille, rectangle);
  l->SetVisible(true);
}

// Deals with the two header rows alone and leaves the cursor as it is elsewhere.
void TFicheListeEcartsT3ProfesseursCFA::SourisDeplacee(Integer x, Integer y) {
  TQSSkinListe* l = ListeEcartsT3ProfesseursCFA;
  const TListCoord cellule = l->CelluleEnPosition(x, y, l->CalculerDimensions());
  if (cellule.X < 0 || cellule.Y < 0 || cellule.Y >= RangsEntete) return;
  // Cells count from 0 here while the column name and title test are asked for one further: cell 0
  // asks for column 1.
  if (CurseurDefautEcartsT3(cellule.Y, l->NomColonneAffichee(cellule.X + 1), l->Liste()->ColonneAvecTitre(cellule.X + 1)))
    l->SetCursor(crDefault);
}

void TFicheListeEcartsT3ProfesseursCFA::BtnParamClick() {
  // The dialog is modal, so the lines below run once it is closed and the new settings are already
  // stored.
  AfficherParametresEcartsT3();
  Initialiser(true);
  ReorganiserAffichage();
  Actualiser(false);
}

bool TFicheListeEcartsT3ProfesseursCFA::DroitSuppression() const { return DroitSupprimerProf(); }

std::string TFicheListeEcartsT3ProfesseursCFA::CleDeCritere(Byte critere) const {
  const auto table = TableCleColonnes(CatalogueProfesseurs);
  // Both an unknown criterion and an entry without a key give an empty text. The null test is
  // needed because a string cannot be built from a null pointer.
  return critere < table.size() && table[critere].Cle ? table[critere].Cle : std::string();
}

void TFicheListeEcartsT3ProfesseursCFA::Trier() { TrierListeProfesseurs(Criteres[0], true, false); }

std::string TFicheListeEcartsT3ProfesseursCFA::Titre() const {
  return TraduireCle("EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA");
}

bool TFicheListeEcartsT3ProfesseursCFA::CreationPermise() const { return !EnConsultation() && DroitCreerProf(); }

bool TFicheListeEcartsT3ProfesseursCFA::DroitModification() const { return DroitModifierProf(); }

// --- the settings dialog ----------------------------------------------------------------------

namespace {

// The realised hours' week and the remaining volume, each a label and its
// radio buttons, in the display preferences' box; then Close.
const TDescriptionControle kSupervisionEcartsT3[] = {
    {.Genre = kGroupeSansSkin, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, GB_Options)), .X = 9, .Y = 8,
     .L = 392, .H = 262, .Legende = "SupConstPreferencesDAffichage"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, LabelRealise)),
     .Parent = "GB_Options", .X = 12, .Y = 22, .L = 370, .H = 16, .Legende = "EcrParamQuotiteCFACheckBoxRealise"},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, RBSemainePrecedente)), .Parent = "GB_Options", .X = 30, .Y = 42, .L = 350,
     .H = 20, .Legende = "EcrParamQuotiteCFARBSemainePrecedente", .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, RBSemaineCourante)), .Parent = "GB_Options", .X = 30, .Y = 64, .L = 350,
     .H = 20, .Legende = "EcrParamQuotiteCFARBSemaineCourante", .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, RBSemaineFiltre)), .Parent = "GB_Options", .X = 30, .Y = 86, .L = 350,
     .H = 20, .Legende = "EcrParamQuotiteCFARBSemaineFiltre", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, LabelVolumeRestant)),
     .Parent = "GB_Options", .X = 12, .Y = 124, .L = 370, .H = 16, .Legende = "EcrParamQuotiteCFALabelVolumeRestant"},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, RBVolumeRestantTheorique)), .Parent = "GB_Options", .X = 30, .Y = 144, .L = 350,
     .H = 20, .Legende = "EcrParamQuotiteCFARBVolumeRestantTheorique", .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, RBVolumeRestantProgramme)), .Parent = "GB_Options", .X = 30, .Y = 166, .L = 350,
     .H = 20, .Legende = "EcrParamQuotiteCFARBVolumeRestantProgramme", .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, RBVolumeRestantTheoriqueNonProgramme)), .Parent = "GB_Options", .X = 30, .Y = 188, .L = 350,
     .H = 20, .Legende = "EcrParamQuotiteCFARBVolumeRestantTheoriqueNonProgramme", .Option = 2},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheParamSupervisionEcartsT3CFA, BtnFermer)),
     .X = 409 - 75 - 9, .Y = 311 - 25 - 8, .L = 75, .H = 25, .Legende = "SupConstFermer"}};

}  // namespace

// The table fills the control members by name, so it has to be built before the radio buttons are
// used below.
TFicheParamSupervisionEcartsT3CFA::TFicheParamSupervisionEcartsT3CFA(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrParamSupervisionEcartsT3CFATitre"));
  SetClientWidth(409);
  SetClientHeight(311);
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kSupervisionEcartsT3);
  const TValeursParametresUtilisateur* p = Preferences();
  // Without user parameters the dialog opens on the same defaults as the list: week 1 and volume
  // 0.
  const Byte semaine = p ? p->SemaineCumulRealise : 1, volume = p ? p->AffichageEcartsT3 : 0;
  // The button is checked before its click handler is attached, so opening the dialog cannot store
  // a setting. The action is copied into the handler because it is called long after the
  // constructor has returned.
  auto radio = [&](TQSSkinRadioButton* r, bool coche, std::function<void()> clic) {
    if (coche) r->SetChecked(true);
    r->OnClick = [clic](TObject*) { clic(); };
  };
  radio(RBSemainePrecedente, semaine == 0, [this] { RBSemaineClick(0); });
  radio(RBSemaineCourante, semaine == 1, [this] { RBSemaineClick(1); });
  radio(RBSemaineFiltre, semaine == 2, [this] { RBSemaineClick(2); });
  // The numbers are the stored values and do not follow the order on screen: the first button of
  // this group stores 1 and the second stores 0.
  radio(RBVolumeRestantTheorique, volume == 1, [this] { RBVolumeClick(1); });
  radio(RBVolumeRestantProgramme, volume == 0, [this] { RBVolumeClick(0); });
  radio(RBVolumeRestantTheoriqueNonProgramme, volume == 2, [this] { RBVolumeClick(2); });
  // A non-zero result ends the modal display, and Cancel ties the Escape key to the same button.
  // Neither undoes the choices, which were stored at the click.
  BtnFermer->ModalResult = 1;
  BtnFermer->Cancel = true;
}

void TFicheParamSupervisionEcartsT3CFA::RBSemaineClick(Byte tag) {
  // Without user parameters the click has no effect beyond the button itself.
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->ModifierSemaineCumulRealise(tag);
}

void TFicheParamSupervisionEcartsT3CFA::RBVolumeClick(Byte tag) {
  if (TParametresUtilisateur* p = ParametresUtilisateur()) p->ModifierAffichageEcartsT3(tag);
}

void AfficherParametresEcartsT3() {
  TFicheParamSupervisionEcartsT3CFA* f = nullptr;
  CreerFicheSkinee(f, 1);
  // The pointer starts null and stays so if the form could not be created, in which case nothing
  // is shown.
  if (!f) return;
  f->ShowModal();
  f->Free();
}
