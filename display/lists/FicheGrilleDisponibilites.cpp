/*
 * Shows the availabilities of the selected resources, or the constraints of a course sheet, on a
 * zoomed grid and lets the user paint them with one of two brushes. Construire makes the fixed
 * controls, FormCreate adds the grid and chooses the week or planning geometry, Disposer sizes the
 * grid and ActualiserDonnees loads what it draws. A stroke runs from mouse down through the moves
 * to mouse up: the state is copied first, a move to another cell restores the copy and paints the
 * new rectangle in memory, and the release records it. Layout, drawing and painting share
 * geometrie_, so they agree on the place and week behind a cell. While enSaisie_ is set, refreshes
 * are dropped.
 */
#include "display/lists/FicheGrilleDisponibilites.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>

#include "data/courses/FicheCours.h"
#include "display/Composition.h"
#include "display/lists/HachureDisponibilites.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "framework/Traduction.h"
#include "grid/CustomGrilleZoom.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// Shared by the bar, the brushes' panels and the top of the grid, so the grid starts where the bar
// ends. The 428 in kGrille is the panel's 456 less this 28 and has to follow if it changes.
constexpr Integer HauteurBarre = 28;

// One value for the whole program, not one per frame: it outlives the frame, which is why
// FormDestroy clears it when a stroke is still running.
TPlaceGrilleEnfoncee placeEnfoncee;

// The message without a selection, the title band, then the grid's panel:
// the bar (the display's choice, the unavailability and wish brushes, each
// a button and its label) above the grid the frame's creation adds.
const TDescriptionControle kGrilleDisponibilites[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 640, .H = 480},
    {.Genre = kLibelle,
     .Nom =
         SansNom(Q_LIE_MEMBRE(TVueGrilleDisponibilites, TFicheAffichageDonneeGrilleOWK, LabelMessageAucuneSelection)),
     .Y = 40, .L = 640, .H = 20,
     .Texte = "Aucune Selection", .Option = 4},
    {.Genre = kPanneauTitreSkin,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueGrilleDisponibilites, TFicheAffichageDonneeGrilleOWK, TitreGrilleOWK)),
     .L = 640,
     .H = 24},
    {.Genre = kPanneau,
     .Nom =
         SansNom(Q_LIE_MEMBRE(TVueGrilleDisponibilites, TFicheAffichageDonneeGrilleOWK, PanelAffichageDonneeGrilleOWK)),
     .Y = 24, .L = 640, .H = 456, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, PanelDisponibilites)),
     .Parent = "PanelAffichageDonneeGrilleOWK", .L = 640, .H = HauteurBarre, .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, PanelChoixAffichage)),
     .Parent = "PanelDisponibilites", .Option = 1},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, QSbsSkinComboBoxChoixAffichage)),
     .Parent = "PanelChoixAffichage", .Y = 2, .L = 150, .H = 22},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, PanelBtnIndisp)), .Parent = "PanelDisponibilites", .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE_NOMME(TFicheAffichageDonneeGrilleOWK, BtnIndisponibilites, "BtnIndisp")),
     .Parent = "PanelBtnIndisp", .Y = 2, .L = 24, .H = 24},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE_NOMME(TFicheAffichageDonneeGrilleOWK, LabelDisponibilites, "LabelIndisp")),
     .Parent = "PanelBtnIndisp", .Texte = "Indisponibilités"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, PanelBtnVoeux)), .Parent = "PanelDisponibilites", .Option = 1},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, BtnVoeux)), .Parent = "PanelBtnVoeux", .Y = 2, .L = 24,
     .H = 24},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, LabelVoeux)), .Parent = "PanelBtnVoeux", .Texte = "Voeux"}};

// The zoomed grid, below the bar, made when the frame is created.
TControl* CreerGrilleZoom(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // Gives the zoomed grid the same creation signature as the other control kinds, so that a
  // description table can make it and bind it to its member.
  return PlacerControle<TCustomGrilleZoom>(f, d, parent);
}
const TGenreControle GrilleZoom{&CreerGrilleZoom};
// Built by FormCreate, after kGrilleDisponibilites, because the parent named here must already
// exist.
const TDescriptionControle kGrille[] = {
    {.Genre = &GrilleZoom, .Nom = SansNom(Q_MEMBRE(TFicheAffichageDonneeGrilleOWK, GrilleOWKRessource)),
     .Parent = "PanelAffichageDonneeGrilleOWK", .Y = HauteurBarre, .L = 640, .H = 428}};

// The frame placed: its title band, the message and the grid's panel across
// its width.
const TDispositionControle kCadre[] = {
    {"TitreGrilleOWK", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(24)},
    {"LabelMessageAucuneSelection", cote::Fixe(0), cote::Fixe(40), cote::L(), cote::Fixe(20)},
    {"PanelAffichageDonneeGrilleOWK", cote::Fixe(0), cote::Fixe(24), cote::L(), cote::H(-24, 0)}};

// Condition bit for the grid's row in the table below. It is passed only once GrilleOWKRessource
// is set, since the panel can be laid out before the grid is made.
constexpr Cardinal kSiGrille = 1;
// The grid's panel laid out: the bar above the grid (once made) over its
// width, the display's choice 60 wider than its combo, each brush's label
// beside its button, at least 90 wide; the brushes' panels follow in code,
// each after the previous one.
const TDispositionControle kPanneauGrille[] = {
    {"PanelDisponibilites", cote::Fixe(0), cote::Fixe(0), cote::L(), cote::Fixe(HauteurBarre),
     "PanelAffichageDonneeGrilleOWK", 0, true},
    {"GrilleOWKRessource", cote::Fixe(0), cote::Fixe(HauteurBarre), cote::L(), cote::H(-HauteurBarre, 0),
     "PanelAffichageDonneeGrilleOWK", kSiGrille, true},
    {"PanelChoixAffichage", cote::Fixe(0), cote::Fixe(0), cote::L(60), cote::Fixe(HauteurBarre),
     "QSbsSkinComboBoxChoixAffichage", 0, true},
    {"LabelIndisp", cote::L(3), cote::Fixe(6), TCote{.ParPropre = 1, .Min = 90}, cote::Fixe(16), "BtnIndisp", 0,
     true},
    {"LabelVoeux", cote::L(3), cote::Fixe(6), TCote{.ParPropre = 1, .Min = 90}, cote::Fixe(16), "BtnVoeux", 0,
     true}};

}  // namespace

// Returns a copy. Outside a stroke, and throughout a stroke on the courses tab, it is a
// default-constructed value.
TPlaceGrilleEnfoncee PlaceGrilleDisponibilitesEnfoncee() { return placeEnfoncee; }

// Only hooks the two life-cycle handlers; the grid, the geometry and the availabilities wait for
// FormCreate.
TFicheAffichageDonneeGrilleOWK::TFicheAffichageDonneeGrilleOWK(TComponent* owner) : TQSSkinFrame(owner) {
  OnCreate = [this] { FormCreate(); };
  OnDestroy = [this] { FormDestroy(); };
}

TFicheAffichageDonneeGrilleOWK::~TFicheAffichageDonneeGrilleOWK() = default;

// Makes and wires everything except the grid. GrilleOWKRessource is not available yet, so nothing
// here may use it.
bool TFicheAffichageDonneeGrilleOWK::Construire() {
  controles_.Construire(kGrilleDisponibilites);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  TitreGrilleOWK->OnConfigurationClick = [this](TObject* s) { TitreGrilleOWKConfigurationClick(s); };
  PanelAffichageDonneeGrilleOWK->SetBevelInner(bvNone);
  QSbsSkinComboBoxChoixAffichage->OnChange = [this](TObject* s) { QSbsSkinComboBoxChoixAffichageChange(s); };
  // The button and its label get the same tag and handler, so a click on the text chooses the
  // brush as well. The tag is the brush value BtnIndispClick reads back.
  auto bouton = [&](TQSFlatBoutonImage* btn, TLabel* label, Integer tag) {
    btn->SetGroupIndex(1);
    for (TControl* c : std::initializer_list<TControl*>{btn, label}) {
      c->Tag = tag;
      c->OnClick = [this](TObject* s) { BtnIndispClick(s); };
    }
  };
  bouton(BtnIndisponibilites, LabelDisponibilites, PinceauIndispo);
  bouton(BtnVoeux, LabelVoeux, PinceauVoeu);
  // A resize can arrive before FormCreate has made the grid; the handler tests for that.
  PanelAffichageDonneeGrilleOWK->OnResize = [this](TObject* s) { PanelAffichageDonneeGrilleOWKPreResize(s); };
  return true;
}

// The grid comes first because the handlers, AppliquerChoix and the final layout all use it. The
// availabilities must exist by the end, since ActualiserDonnees dereferences them without a test.
void TFicheAffichageDonneeGrilleOWK::FormCreate() {
  controles_.Construire(kGrille);
  GrilleOWKRessource->SurGrilleLeave = [this](TObject* s) { FaireSurGrilleMouseLeave(s); };
  GrilleOWKRessource->SurGrilleMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y,
                                                  TCoordonneeGrille c) {
    GrilleOWKRessourceSurGrilleMouseMove(s, sh, x, y, c);
  };
  GrilleOWKRessource->OnDrawCell = [this](TObject* s, Integer c, Integer r, const TRect& rect) {
    GrilleOWKRessourceDrawCell(s, c, r, rect);
  };
  GrilleOWKRessource->SetShowHint(true);
  enSaisie_ = false;
  // The buttons show the brush already current instead of resetting it, so the choice carries over
  // to a new frame.
  BtnIndisponibilites->SetEnfonce(PinceauIndisponibilite == PinceauIndispo);
  BtnVoeux->SetEnfonce(PinceauIndisponibilite == PinceauVoeu);
  LabelDisponibilites->SetCaption(TraduireCle("SupConstIndisponibilités2"));
  LabelVoeux->SetCaption(TraduireCle("SupConstVoeux1"));
  // Stays null for a list type without a message of its own; the caption set by the description
  // table then remains.
  const char* cle = nullptr;
  switch (TypeListeCourante) {
    case TypeListeProfesseurs: cle = Q_CLE_TRADUCTION("EcrAffDonneeGrilleOWKAucuneSelectionProf"); break;
    case TypeListeClasses: cle = Q_CLE_TRADUCTION("EcrAffDonneeGrilleOWKAucuneSelectionClasse"); break;
    case TypeListeGroupes: cle = Q_CLE_TRADUCTION("EcrAffDonneeGrilleOWKAucuneSelectionGroupe"); break;
    case TypeListeSalles: cle = Q_CLE_TRADUCTION("EcrAffDonneeGrilleOWKAucuneSelectionSalle"); break;
    case TypeListeCours: cle = Q_CLE_TRADUCTION("EcrAffDonneeGrilleOWKAucuneSelectionCours"); break;
    default: break;
  }
  if (cle) LabelMessageAucuneSelection->SetCaption(TraduireCle(cle));
  TitreGrilleOWK->SetHintConfiguration(TraduireCle("EcrAffDonneeGrilleOWKParametresEmploisDuTemps"));
  QSbsSkinComboBoxChoixAffichage->Items()->Clear();
  // The order counts: index 0 is the weekly grid and index 1 the planning, the values
  // AppliquerChoix and the combo's handler test.
  QSbsSkinComboBoxChoixAffichage->Items()->Add(TraduireCle("EcrAffDonneeGrilleOWKSurLaGrille"));
  QSbsSkinComboBoxChoixAffichage->Items()->Add(TraduireCle("EcrAffDonneeGrilleOWKSurLePlanning"));
  // Settled once, at creation, from the current list. From here on it decides whether the frame
  // reads and writes a course sheet or the resources' availabilities.
  cours_ = TypeListeCourante == TypeListeCours;
  if (cours_) {
    // The constraints of courses are over the week: the weekly grid only.
    geometrie_.Genre = GenreGrilleSemaine;
    GrilleOWKRessource->GenreGrille = GenreGrilleSemaine;
    GrilleOWKRessource->SurRequeteSeparateurGrille = nullptr;
    TitreGrilleOWK->SetBoutonConfiguration(false);
    PanelChoixAffichage->SetVisible(false);
  } else {
    QSbsSkinComboBoxChoixAffichage->SetItemIndex(ChoixAffichageDisponibilites());
    AppliquerChoix(ChoixAffichageDisponibilites());
  }
  // Remembered so that ActualiserDonnees can tell when the working weeks have changed and the grid
  // needs a new layout.
  semainesAffichees_ = ServicesFicheGrilleDisponibilites.SemainesTravail();
  disponibilites_ = CreerDisponibilite(semainesAffichees_);
  // Run by hand so that the bar and the grid are placed now, without waiting for a resize.
  PanelAffichageDonneeGrilleOWKPreResize(PanelAffichageDonneeGrilleOWK);
}

void TFicheAffichageDonneeGrilleOWK::FormDestroy() {
  // Destroyed in the middle of a stroke, the frame would otherwise leave its pressed place behind
  // in the file-wide variable.
  if (enSaisie_) NoterPlaceEnfoncee(false);
  disponibilites_.reset();
  disponibilitesAvant_.reset();
  BarreSemainesAReconstruire = true;
}

// Switches the geometry and the grid to the same kind, but sizes nothing: rows, columns and titles
// stay those of the previous kind until Disposer runs.
void TFicheAffichageDonneeGrilleOWK::AppliquerChoix(Integer choix) {
  geometrie_.Genre = choix == 1 ? GenreGrillePlanning : GenreGrilleSemaine;
  GrilleOWKRessource->GenreGrille = geometrie_.Genre;
  if (choix == 1) {
    // Draws a separator between two days of the planning. With 20 places a day and weeks in
    // columns, rows 20, 40 and 60 get one; row 0 does not, being the grid's edge. The geometry is
    // read at each call, so a later change of layout needs no new handler.
    GrilleOWKRessource->SurRequeteSeparateurGrille = [this](TObject*, TDirectionStyle direction,
                                                            TCoordonneeGrille c) {
      const Integer ppj = geometrie_.PlacesParJour;
      // Keeps the modulo below from dividing by zero before a layout has set the places per day.
      if (ppj <= 0) return ssDefaut;
      if (direction == dsVertical && geometrie_.Orientation == SemainesEnLignes && c.X > 0 && c.X % ppj == 0)
        return ssSeparateur;
      if (direction == dsHorizontal && geometrie_.Orientation == SemainesEnColonnes && c.Y > 0 && c.Y % ppj == 0)
        return ssSeparateur;
      return ssDefaut;
    };
  } else {
    GrilleOWKRessource->SurRequeteSeparateurGrille = nullptr;
  }
  TitreGrilleOWK->SetBoutonConfiguration(choix == 1);
}

// --- IAffichageFiche ---------------------------------------------------------------------------

void TFicheAffichageDonneeGrilleOWK::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone,
                                                  bool& fixe) {
  zone.Largeur = LargeurListeGrilleZoom(taille.PasLargeur);
  fixe = false;
}

void TFicheAffichageDonneeGrilleOWK::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  // Works from the outside in: the frame's bounds, its children, the panel's contents, then the
  // grid. Disposer comes last because the planning counts its visible columns from the grid's
  // width.
  SetBoundsRect(rectangle);
  DisposerControles(controles_, kCadre);
  PanelAffichageDonneeGrilleOWKPreResize(PanelAffichageDonneeGrilleOWK);
  Disposer();
}

// --- handlers ---------------------------------------------------------------------------------

void TFicheAffichageDonneeGrilleOWK::QSbsSkinComboBoxChoixAffichageChange(TObject*) {
  // An index other than 1, including -1 for no selection, falls back to the weekly grid.
  const Integer choix = QSbsSkinComboBoxChoixAffichage->ItemIndex() == 1 ? 1 : 0;
  ModifierChoixAffichageDisponibilites(choix);
  AppliquerChoix(choix);
  // The layout is asked for here because ActualiserDonnees redoes it only when the weeks change or
  // the grid has at most one row, not when the kind of grid changes.
  Disposer();
  ActualiserDonnees();
}

void TFicheAffichageDonneeGrilleOWK::TitreGrilleOWKConfigurationClick(TObject*) {
  // Disposer reads the range of days and the number shown from the services again, which is how
  // new settings reach the grid. On a return of 2 the layout is left alone.
  if (ServicesCadreZoom.ConfigurationPlanning(1, 0) != 2) Disposer();
}

void TFicheAffichageDonneeGrilleOWK::BtnIndispClick(TObject* sender) {
  const auto* c = static_cast<TComponent*>(sender);
  // A null sender, or a tag other than the wish brush's, selects the unavailability brush.
  PinceauIndisponibilite = c && c->Tag == PinceauVoeu ? PinceauVoeu : PinceauIndispo;
  // Both buttons are set explicitly, since the click may have come from a label and not from a
  // button.
  BtnIndisponibilites->SetEnfonce(PinceauIndisponibilite == PinceauIndispo);
  BtnVoeux->SetEnfonce(PinceauIndisponibilite == PinceauVoeu);
  MettreAJourCurseur();
}

// Read-only mode removes the down and up handlers, so no stroke can start. The move handler stays
// connected and checks modifiable_ itself.
void TFicheAffichageDonneeGrilleOWK::SetModifiable(bool v) {
  if (v) {
    GrilleOWKRessource->SurGrilleMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y,
                                                    TCoordonneeGrille c) {
      GrilleOWKRessourceSurGrilleMouseDown(s, b, sh, x, y, c);
    };
    GrilleOWKRessource->SurGrilleMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y,
                                                  TCoordonneeGrille c) {
      GrilleOWKRessourceSurGrilleMouseUp(s, b, sh, x, y, c);
    };
  } else {
    GrilleOWKRessource->SurGrilleMouseDown = nullptr;
    GrilleOWKRessource->SurGrilleMouseUp = nullptr;
  }
  // Set before the cursor is updated, because MettreAJourCurseur reads it.
  modifiable_ = v;
  MettreAJourCurseur();
}

void TFicheAffichageDonneeGrilleOWK::MettreAJourCurseur() {
  if (!GrilleOWKRessource) return;
  // Read-only wins over the brush: the no-drop cursor shows whichever button is pressed.
  if (!modifiable_) GrilleOWKRessource->SetGrilleCursor(crNoDrop);
  else if (BtnIndisponibilites->EstEnfonce()) GrilleOWKRessource->SetGrilleCursor(CurseurPinceauRouge);
  else GrilleOWKRessource->SetGrilleCursor(CurseurPinceauVert);
}

void TFicheAffichageDonneeGrilleOWK::FaireSurGrilleMouseLeave(TObject*) { BarreSemainesAReconstruire = true; }

// --- layout ------------------------------------------------------------------------------------

void TFicheAffichageDonneeGrilleOWK::InitialiserGrille() {
  // Settings common to both kinds of grid. Each layout calls this first and then sets its own
  // values, so switching between them leaves no mixture of colours or frame priority.
  TCustomGrilleZoom* g = GrilleOWKRessource;
  g->SetCadrePrioritaire(2);
  g->SetGrilleColor(clGray);
  g->SetCell3D(false);
  g->SetLinesColor(clBlack);
  g->SetLinesColorCadre(clBlack);
  g->SetForceLinesColor(true);
}

void TFicheAffichageDonneeGrilleOWK::DisposerGrilleSemaine() {
  TCustomGrilleZoom* g = GrilleOWKRessource;
  InitialiserGrille();
  // One column per day and one row per place of the day: 5 days of 20 places give 5 columns and 20
  // rows. There is no week axis here.
  const Integer ppj = geometrie_.PlacesParJour, jours = ServicesFicheGrilleDisponibilites.NombreJours();
  const Integer pph = std::max<Integer>(1, ServicesFicheGrilleDisponibilites.PlacesParHeure());
  // The finer the hour is cut, the lower a row may get: at 2 places an hour the minimum makes 30
  // pixels an hour, at 4 it makes 32, at 6 it makes 42. Other divisions keep the minimum the grid
  // already has.
  g->SetMinRowHeight(pph == 2 ? 15 : pph == 4 ? 8 : pph == 6 ? 7 : g->MinRowHeight());
  g->SetEpaisseurTitreColonnes(26);
  g->SetEpaisseurTitreLignes(46);
  g->SetHorzCadreAdjust(caCenter);
  g->SetCellulesParLigne(1);
  g->SetCellulesParColonne(1);
  g->SetOrientation(2);
  g->SetRowCount(ppj);
  g->SetColCount(jours);
  // As many rows and columns visible as there are, so the whole week shows at once.
  g->SetVisibleRow(ppj);
  g->SetVisibleCol(jours);
  TStringList colonnes, lignes;
  for (Integer j = 0; j < jours; ++j) colonnes.Add(ServicesFicheGrilleDisponibilites.NomJour(j));
  for (Integer p = 0; p < ppj; ++p) lignes.Add(ServicesFicheGrilleDisponibilites.TitreHeure(p));
  g->SetTitreColonnes(colonnes);
  g->SetTitreLignes(lignes);
}

void TFicheAffichageDonneeGrilleOWK::DisposerGrillePlanning() {
  TCustomGrilleZoom* g = GrilleOWKRessource;
  InitialiserGrille();
  const Integer ppj = geometrie_.PlacesParJour;
  // At least one column, even when the domain holds no week.
  const Integer n = std::max<Integer>(1, TMethodesDomaine::NombreSemaines(geometrie_.SemainesTravail));
  // The user's planning days, of which some are shown at once.
  const Integer k =
      std::max<Integer>(1, ServicesFicheGrilleDisponibilites.RangDernierJour() - geometrie_.RangPremierJour + 1);
  const Integer affiches = ServicesFicheGrilleDisponibilites.NombreJoursAffiches();
  // Zero or less means that all the planning's days are shown, and a larger number than there are
  // is cut down. For days of rank 1 to 5, k is 5: asking for 3 shows 3, asking for 8 or 0 shows 5.
  const Integer v = affiches > 0 ? std::min(affiches, k) : k;
  const Integer pph = std::max<Integer>(1, ServicesFicheGrilleDisponibilites.PlacesParHeure());
  // This layout puts weeks in columns. The separators, the stroke and the recording follow this
  // field, so it must agree with the row and column counts set below.
  geometrie_.Orientation = SemainesEnColonnes;
  g->SetCellulesParColonne(1);
  g->SetCellulesParLigne(pph);
  g->SetOrientation(2);
  g->SetSeparateurTitreColonne(sp_Aucun);
  g->SetSeparateurTitreLigne(sp_Aplat);
  // The days follow one another down the rows: 20 places over 5 days make 100 rows, of which 60
  // are visible when 3 days are shown.
  g->SetRowCount(ppj * k);
  g->SetColCount(n);
  g->SetVisibleRow(ppj * v);
  // Beyond 5 weeks, one visible column per 50 pixels, between 1 and the number of weeks: 600
  // pixels show 12 of 40 weeks. With 5 weeks or fewer the count is 6, whatever the width.
  g->SetVisibleCol(n > 5 ? std::clamp<Integer>(g->Width() / 50, 1, n) : 6);
  g->SetMinColWidth(5);
  g->SetEpaisseurTitreColonnes(26);
  g->SetEpaisseurTitreLignes(26);
  g->SetHorzCadreAdjust(caCenter);
  g->SetVertCadreAdjust(caCenter);
  g->SetTitreLignesTransparent(true);
  g->SetTitreColonnesTransparent(false);
  TStringList colonnes, lignes;
  // Starts at 1 because NiemeSemaine counts weeks from 1, whereas the grid's columns start at 0.
  for (Integer i = 1; i <= n; ++i)
    colonnes.Add(LibelleSemaine(TMethodesDomaine::NiemeSemaine(geometrie_.SemainesTravail, i)));
  // The day's name goes on the middle row of its block: with 20 places a day, on rows 10, 30 and
  // 50. The other rows get an empty title so that titles and rows keep the same count.
  for (Integer i = 0; i < ppj * k; ++i)
    lignes.Add(i % ppj == ppj / 2 ? ServicesFicheGrilleDisponibilites.NomJour(geometrie_.RangPremierJour + i / ppj)
                                  : "");
  g->SetTitreColonnes(colonnes);
  g->SetTitreLignes(lignes);
}

void TFicheAffichageDonneeGrilleOWK::Disposer() {
  if (!GrilleOWKRessource) return;
  // The geometry is refreshed before anything is sized, since both layouts and the conversions
  // from cell to place and week depend on it.
  geometrie_.PlacesParJour = ServicesFicheGrilleDisponibilites.PlacesParJour();
  geometrie_.RangPremierJour =
      geometrie_.Genre == GenreGrillePlanning ? ServicesFicheGrilleDisponibilites.RangPremierJour() : 0;
  geometrie_.SemainesTravail = ServicesFicheGrilleDisponibilites.SemainesTravail();
  // Without places there are no rows to lay out, and the planning's titles would divide by zero.
  // The grid keeps its previous layout.
  if (geometrie_.PlacesParJour <= 0) return;
  if (geometrie_.Genre == GenreGrillePlanning) DisposerGrillePlanning();
  else DisposerGrilleSemaine();
  GrilleOWKRessource->Disposer();
  // Run again after the grid has laid itself out, because the hatching offsets come from the cell
  // sizes, which may just have changed.
  PanelAffichageDonneeGrilleOWKPreResize(PanelAffichageDonneeGrilleOWK);
}

void TFicheAffichageDonneeGrilleOWK::PanelAffichageDonneeGrilleOWKPreResize(TObject*) {
  // Must come before the loop below: it gives the brush labels the widths the panels are computed
  // from.
  DisposerControles(controles_, kPanneauGrille, GrilleOWKRessource ? kSiGrille : 0);
  // The brushes' panels, each as wide as its button and its label just
  // placed, after the previous one.
  Integer x = QSbsSkinComboBoxChoixAffichage->Width() + 60;
  for (auto [panneau, btn, label] : {std::tuple{PanelBtnIndisp, BtnIndisponibilites, LabelDisponibilites},
                                     std::tuple{PanelBtnVoeux, BtnVoeux, LabelVoeux}}) {
    // With a combo 150 wide, a button of 24 and a label of 90, the first panel starts at 210 and
    // is 154 wide, so the second starts at 364.
    const Integer l = btn->Width() + label->Width() + 40;
    panneau->SetBounds(x, 0, l, HauteurBarre);
    x += l;
  }
  if (GrilleOWKRessource) {
    // Recomputed whenever the panel is laid out, since DrawCell starts its hatching from these
    // offsets and they are derived from the cell size.
    decalageHachureX_ = DecalageHachure(GrilleOWKRessource->ColWidth());
    decalageHachureY_ = DecalageHachure(GrilleOWKRessource->RowHeight());
  }
}

TPoint TFicheAffichageDonneeGrilleOWK::CelluleDePlace(Integer place, Integer semaine) const {
  // Searches the cells with the same conversions used for drawing, so it is their inverse in
  // either geometry. The first match in column order is returned, or {-1, -1} when the place or
  // week is not on the grid. The cost grows with rows times columns.
  for (Integer c = 0; c < GrilleOWKRessource->ColCount(); ++c)
    for (Integer r = 0; r < GrilleOWKRessource->RowCount(); ++r)
      if (PlaceDeLaCellule(geometrie_, c, r) == place && SemaineDeLaCellule(geometrie_, c, r) == semaine)
        return {c, r};
  return {-1, -1};
}

// --- refresh and drawing ------------------------------------------------------------------------

void TFicheAffichageDonneeGrilleOWK::AppliquerSelection(bool selection) {
  // The view holds what the message, the title and the panel should show for this selection;
  // controles_ carries it to the controls bound to it in the description table.
  TVueGrilleDisponibilites vue;
  ReglerVueGrilleDisponibilites(selection, vue);
  controles_.Appliquer(vue);
}

void TFicheAffichageDonneeGrilleOWK::ActualiserDonnees() {
  // A load now would overwrite the cells painted so far with the recorded ones. The refresh is
  // dropped, not postponed; the release of the button loads the data again.
  if (enSaisie_) return;
  if (cours_) {
    ActualiserCours();
    return;
  }
  // Kept in the member because the stroke loads and records for this same set of resources.
  ressources_ = ServicesFicheGrilleDisponibilites.RessourcesSelectionnees();
  const TypeDomaineHebdomadaire travail = ServicesFicheGrilleDisponibilites.SemainesTravail();
  ServicesFicheGrilleDisponibilites.Charger(ressources_, geometrie_.Genre, travail, *disponibilites_);
  TitreGrilleOWK->SetCaption(ServicesFicheGrilleDisponibilites.Titre(ressources_));
  SetModifiable(ServicesFicheGrilleDisponibilites.Modifiable(ressources_));
  AppliquerSelection(!ressources_.empty());
  BarreSemainesAReconstruire = true;
  // A new layout is needed when the working weeks differ from those last shown, or when the grid
  // has at most one row, as before its first layout.
  if (!(travail == semainesAffichees_) || GrilleOWKRessource->RowCount() <= 1) {
    semainesAffichees_ = travail;
    Disposer();
  }
  GrilleOWKRessource->Invalidate();
}

void TFicheAffichageDonneeGrilleOWK::GrilleOWKRessourceDrawCell(TObject*, Integer col, Integer row,
                                                               const TRect& rect) {
  TCanvas* canvas = GrilleOWKRessource->FenetreCellules()->Canvas();
  const Integer p = PlaceDeLaCellule(geometrie_, col, row);
  const Integer w = SemaineDeLaCellule(geometrie_, col, row);
  Cardinal cellule = 0;
  bool image = false;
  // Grey is the neutral colour: it is the background without data, and a hatching colour equal to
  // it means no hatching.
  TCouleursCellule c{clGray, clGray, clGray};
  if (cours_) {
    if (fiche_) c = CouleursCelluleCours(*fiche_, p);
    // The course's own span is marked only when the sheet holds exactly one course. Both ends are
    // included: a span from 4 to 7 marks four places, and a negative start marks none.
    if (fiche_ && fiche_->Cours.size() == 1) {
      const auto [debut, fin] = ServicesFicheGrilleDisponibilites.PlageCours(*fiche_);
      image = debut >= 0 && p >= debut && p <= fin;
    }
  } else {
    // Weeks are indexed from 1 to 52 as they stand. Another week, or a place outside its grid,
    // leaves the cell at 0.
    if (disponibilites_ && w >= 1 && w <= 52) {
      const TGrilleDisponibilite& g = disponibilites_->Grilles[std::size_t(w)];
      if (p >= 0 && std::size_t(p) < g.size()) cellule = g[std::size_t(p)];
    }
    c = CouleursCelluleDisponibilite(cellule);
    image = (cellule & MasqueValeurCellule) != 0;
  }
  // The drawing order is the stacking order: background, hatchings, midday mark, then the image on
  // top.
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(c.Fond);
  canvas->FillRect(rect);
  // Each hatching has its own phase, so a cell carrying both brushes can show the two.
  if (c.Hachure1 != clGray)
    HachurerRectangle(canvas, rect, DebutHachure(col, row, decalageHachureX_, decalageHachureY_, PhaseHachure1),
                      c.Hachure1);
  if (c.Hachure2 != clGray)
    HachurerRectangle(canvas, rect, DebutHachure(col, row, decalageHachureX_, decalageHachureY_, PhaseHachure2),
                      c.Hachure2);
  if (p > 0) GrilleOWKRessource->DessinerMidi(canvas, p, rect);
  if (image) {
    // Without an image nothing is drawn. Otherwise it is centred: 16 pixels wide in a cell of 50,
    // it starts 17 from the left.
    if (TGraphic* dessin = ImageGrille("FicheCours"))
      canvas->Draw(rect.Left + (rect.Right - rect.Left - dessin->Width()) / 2,
                   rect.Top + (rect.Bottom - rect.Top - dessin->Height()) / 2, dessin);
  }
}

// --- the stroke ---------------------------------------------------------------------------------

TRect TFicheAffichageDonneeGrilleOWK::RectanglePeint() const {
  // The rectangle is in cells, not pixels, and includes its right and bottom edges. Taking minima
  // and maxima lets the user drag in any direction: from column 4, row 6 to column 2, row 9 it
  // covers columns 2 to 4 and rows 6 to 9, twelve cells.
  return {std::min(zoneDepart_.Left, zoneCourante_.Left), std::min(zoneDepart_.Top, zoneCourante_.Top),
          std::max(zoneDepart_.Right, zoneCourante_.Right), std::max(zoneDepart_.Bottom, zoneCourante_.Bottom)};
}

TypeDomaineHebdomadaire TFicheAffichageDonneeGrilleOWK::SemainesDuTrait(const TRect& R) const {
  // The weekly grid has no week axis, so a stroke there stands for all the modifiable weeks.
  if (geometrie_.Genre == GenreGrilleSemaine) return ServicesFicheGrilleDisponibilites.SemainesModifiables();
  const bool colonnes = geometrie_.Orientation == SemainesEnColonnes;
  const Integer s1 = colonnes ? R.Left : R.Top, s2 = colonnes ? R.Right : R.Bottom;
  TypeDomaineHebdomadaire semaines;
  for (Integer i = s1; i <= s2; ++i) {
    // Cells count from 0 and weeks in the domain from 1. With working weeks 36 to 40, cells 2 to 4
    // give weeks 38 to 40.
    const Integer w = TMethodesDomaine::NiemeSemaine(geometrie_.SemainesTravail, i + 1);
    if (w >= 1 && w <= 52) semaines += TypeDomaineHebdomadaire::Intervalle(w, w);
  }
  return semaines;
}

void TFicheAffichageDonneeGrilleOWK::NoterPlaceEnfoncee(bool enfoncee) {
  // The courses tab paints constraints, not a resource's weeks.
  TPlaceGrilleEnfoncee p;
  // When neither painting nor on a resources tab, p keeps its default and so clears the previous
  // place.
  if (enfoncee && !cours_) {
    p.Place = placeSurvolee_;
    p.Semaines = SemainesDuTrait(RectanglePeint());
  }
  placeEnfoncee = p;
}

void TFicheAffichageDonneeGrilleOWK::GrilleOWKRessourceSurGrilleMouseDown(TObject*, TMouseButton, TShiftState,
                                                                         Integer x, Integer y,
                                                                         TCoordonneeGrille cellule) {
  // Refuses a second stroke over a running one, a read-only grid, and a stroke with nothing to
  // paint for. Past this line fiche_ is not null on the courses tab, which the next tests rely on.
  if (enSaisie_ || !modifiable_ || (cours_ ? fiche_ == nullptr : ressources_.empty())) return;
  if (cellule.X < 0 || cellule.Y < 0 || cellule.X >= GrilleOWKRessource->ColCount() ||
      cellule.Y >= GrilleOWKRessource->RowCount())
    return;
  if (cours_ && !FicheCoursAvecCoursAccessible(*fiche_)) return;
  placeDepart_ = placeSurvolee_ = PlaceDeLaCellule(geometrie_, cellule.X, cellule.Y);
  // Both zones start on the pressed cell, so the rectangle is that single cell until the pointer
  // moves.
  zoneDepart_ = zoneCourante_ = {cellule.X, cellule.Y, cellule.X, cellule.Y};
  if (cours_) {
    CommencerTraitCours();
    GrilleOWKRessource->Invalidate();
    enSaisie_ = true;
    // Lets the first call to the move handler through although the cell has not changed; without
    // it a plain click would paint nothing. enSaisie_ must be set before that call too.
    premierMouvement_ = true;
    GrilleOWKRessourceSurGrilleMouseMove(GrilleOWKRessource, {}, x, y, cellule);
    return;
  }
  // The shown availability over the modifiable weeks.
  const TypeDomaineHebdomadaire modifiables = ServicesFicheGrilleDisponibilites.SemainesModifiables();
  ServicesFicheGrilleDisponibilites.Charger(
      ressources_, geometrie_.Genre, geometrie_.Genre == GenreGrilleSemaine ? modifiables : geometrie_.SemainesTravail,
      *disponibilites_);
  // The copy covers the same weeks as the loaded data and is taken before any cell is painted; the
  // move handler restores it at each step.
  disponibilitesAvant_ = CreerDisponibilite(disponibilites_->Semaines);
  CopierDisponibilites(*disponibilites_, *disponibilitesAvant_);
  const Integer w = SemaineDeLaCellule(geometrie_, cellule.X, cellule.Y);
  Cardinal depart = 0;
  // A negative place cast to std::size_t becomes huge and fails the size test, so depart then
  // stays 0.
  if (w >= 1 && w <= 52 && std::size_t(placeDepart_) < disponibilites_->Grilles[std::size_t(w)].size())
    depart = disponibilites_->Grilles[std::size_t(w)][std::size_t(placeDepart_)];
  // The starting cell decides for the whole stroke: if it already carries the brush, the rectangle
  // is erased, otherwise painted. It has to be read before the first move changes it.
  ModePeindre = !CelluleAvecPinceau(depart, PinceauIndisponibilite);
  GrilleOWKRessource->Invalidate();
  enSaisie_ = true;
  premierMouvement_ = true;
  GrilleOWKRessourceSurGrilleMouseMove(GrilleOWKRessource, {}, x, y, cellule);
}

void TFicheAffichageDonneeGrilleOWK::GrilleOWKRessourceSurGrilleMouseMove(TObject*, TShiftState, Integer, Integer,
                                                                         TCoordonneeGrille cellule) {
  if (!enSaisie_ || !modifiable_) return;
  // A drag beyond the edge continues on the nearest edge cell instead of ending the stroke.
  const Integer c = std::clamp<Integer>(cellule.X, 0, GrilleOWKRessource->ColCount() - 1);
  const Integer r = std::clamp<Integer>(cellule.Y, 0, GrilleOWKRessource->RowCount() - 1);
  // Movements inside the same cell change nothing and cost no repaint.
  if (!premierMouvement_ && c == zoneCourante_.Left && r == zoneCourante_.Top) return;
  premierMouvement_ = false;
  // Taken before zoneCourante_ changes, since the cells leaving the rectangle must be redrawn as
  // well.
  const TRect avant = RectanglePeint();
  zoneCourante_ = {c, r, c, r};
  const TRect R = RectanglePeint();
  // Either branch starts from the state before the stroke, so painting never accumulates from one
  // move to the next. The loop below serves only the resources, as AppliquerTraitCours has already
  // done the courses.
  if (cours_) AppliquerTraitCours(R);
  else CopierDisponibilites(*disponibilitesAvant_, *disponibilites_);
  for (Integer col = R.Left; col <= R.Right && !cours_; ++col)
    for (Integer row = R.Top; row <= R.Bottom; ++row) {
      const Integer w = SemaineDeLaCellule(geometrie_, col, row), p = PlaceDeLaCellule(geometrie_, col, row);
      if (w < 1 || w > 52) continue;
      TGrilleDisponibilite& g = disponibilites_->Grilles[std::size_t(w)];
      if (p < 0 || std::size_t(p) >= g.size()) continue;
      g[std::size_t(p)] = AppliquerPinceau(g[std::size_t(p)], PinceauIndisponibilite, ModePeindre);
    }
  placeSurvolee_ = PlaceDeLaCellule(geometrie_, c, r);
  NoterPlaceEnfoncee(true);
  // Invalidates the box around the old and new rectangles: when the stroke shrinks from columns 1
  // to 5 to columns 1 to 3, columns 4 and 5 are redrawn with their restored values.
  GrilleOWKRessource->InvaliderZone({std::min(avant.Left, R.Left), std::min(avant.Top, R.Top),
                                     std::max(avant.Right, R.Right), std::max(avant.Bottom, R.Bottom)});
}

void TFicheAffichageDonneeGrilleOWK::GrilleOWKRessourceSurGrilleMouseUp(TObject*, TMouseButton, TShiftState, Integer,
                                                                       Integer, TCoordonneeGrille) {
  if (!enSaisie_) return;
  // Cleared before recording, because ActualiserDonnees would ignore a refresh set off by the
  // recording while a stroke is marked as running.
  enSaisie_ = false;
  NoterPlaceEnfoncee(false);
  if (cours_) EnregistrerContraintesCours();
  else EnregistrerDisponibilites();
  // Sent after the recording, so that whoever reacts to it finds the new state.
  ServicesFicheGrilleDisponibilites.SignalerModification();
}

void TFicheAffichageDonneeGrilleOWK::EnregistrerDisponibilites() {
  const TRect R = RectanglePeint();
  const bool peindre = ModePeindre;
  TComptesDisponibilites comptes;
  if (geometrie_.Genre == GenreGrilleSemaine) {
    const Integer ppj = geometrie_.PlacesParJour;
    // On the weekly grid a column is a day and a row a place, so the rectangle's sides pass
    // directly as first and last day and place.
    comptes = ServicesFicheGrilleDisponibilites.MarquerRectangle(
        ressources_, ServicesFicheGrilleDisponibilites.SemainesModifiables(), R.Left, R.Top % ppj, R.Right,
        R.Bottom % ppj, PinceauIndisponibilite, peindre);
  } else {
    // Weeks along one axis, places along the other.
    const bool colonnes = geometrie_.Orientation == SemainesEnColonnes;
    // The range runs along the places and may cross days: with 20 places a day, rows 18 to 23 are
    // the last two places of one day and the first four of the next. The places per day and the
    // first day's rank go with it so that the range can be split.
    const Integer haut = colonnes ? R.Top : R.Left, bas = colonnes ? R.Bottom : R.Right;
    const TypeDomaineHebdomadaire semaines = SemainesDuTrait(R);
    comptes = EnregistrerTraitPlanning(ressources_, semaines, haut, bas, geometrie_.PlacesParJour,
                                       geometrie_.RangPremierJour, PinceauIndisponibilite, peindre);
  }
  // The tab's list rebuilt, keeping the selection the user painted for (the
  // selection it would otherwise take back is the one memorised before).
  if (TypeListeCourante < NombreTypesListe && InfosListes[TypeListeCourante].Liste)
    RafraichirAffichageCourant(true, true, true, 1);
  // The stroke is over and nothing restores from this copy any more; the next mouse down makes a
  // new one.
  disponibilitesAvant_.reset();
  const std::string texte = MessageEnregistrementDisponibilites(comptes, Integer(ressources_.size()), peindre);
  // The cells as written.
  ServicesFicheGrilleDisponibilites.Charger(ressources_, geometrie_.Genre, ServicesFicheGrilleDisponibilites.SemainesTravail(),
                                            *disponibilites_);
  GrilleOWKRessource->Invalidate();
  // Shown last, once the recorded cells are loaded and their redrawing asked for. An empty text
  // means there is nothing to report.
  if (!texte.empty()) AfficherMessage(true, texte, "", GMS_Information, BMS_Ok);
}

// --- the courses tab ------------------------------------------------------------------------------

void TFicheAffichageDonneeGrilleOWK::ActualiserCours() {
  fiche_ = ServicesFicheGrilleDisponibilites.FicheCours();
  // A sheet without courses counts as no sheet, so a non-null fiche_ holds at least one course.
  if (fiche_ && fiche_->Cours.empty()) fiche_ = nullptr;
  TitreGrilleOWK->SetCaption(TitreContraintesCours(fiche_));
  SetModifiable(fiche_ != nullptr && ServicesFicheGrilleDisponibilites.CoursModifiables());
  AppliquerSelection(fiche_ != nullptr);
  BarreSemainesAReconstruire = true;
  if (GrilleOWKRessource->RowCount() <= 1) Disposer();
  GrilleOWKRessource->Invalidate();
}

bool TFicheAffichageDonneeGrilleOWK::CommencerTraitCours() {
  // Saves both sets of the chosen brush and fixes the mode for the whole stroke. The union
  // decides: a place in it starts an erasing stroke even when it is missing from the intersection.
  // A starting place out of range counts as unpainted.
  const bool indispo = PinceauIndisponibilite == PinceauIndispo;
  const EnsemblePlaces& peint = indispo ? fiche_->IndisposUnion : fiche_->SouhaitsUnion;
  ModePeindre = placeDepart_ < 0 || std::size_t(placeDepart_) >= peint.size() || !peint.test(std::size_t(placeDepart_));
  placesAvant_ = peint;
  intersectionAvant_ = indispo ? fiche_->IndisposIntersection : fiche_->SouhaitsIntersection;
  return true;
}

void TFicheAffichageDonneeGrilleOWK::AppliquerTraitCours(const TRect& R) {
  const bool indispo = PinceauIndisponibilite == PinceauIndispo;
  // References into the sheet itself: the stroke changes the sheet that DrawCell reads, without a
  // separate working copy.
  EnsemblePlaces& peint = indispo ? fiche_->IndisposUnion : fiche_->SouhaitsUnion;
  EnsemblePlaces& tous = indispo ? fiche_->IndisposIntersection : fiche_->SouhaitsIntersection;
  // Both sets start again from the start of the stroke, so that a
  // rectangle that shrinks gives back what it covered.
  peint = placesAvant_;
  tous = intersectionAvant_;
  for (Integer col = R.Left; col <= R.Right; ++col)
    for (Integer row = R.Top; row <= R.Bottom; ++row) {
      const Integer p = PlaceDeLaCellule(geometrie_, col, row);
      // Places outside the set are skipped, as set() would throw on them.
      if (p < 0 || std::size_t(p) >= peint.size()) continue;
      // Union and intersection take the same value, because the stroke gives or removes the
      // constraint for all the sheet's courses alike.
      peint.set(std::size_t(p), ModePeindre);
      tous.set(std::size_t(p), ModePeindre);
    }
}

void TFicheAffichageDonneeGrilleOWK::EnregistrerContraintesCours() {
  const TRect R = RectanglePeint();
  const Integer ppj = geometrie_.PlacesParJour;
  TComptesDisponibilites comptes;
  // Protects the modulo; without places per day nothing is recorded and the counts keep their
  // defaults.
  if (ppj > 0)
    comptes = ServicesFicheGrilleDisponibilites.ContraintesCours(*fiche_, PinceauIndisponibilite, ModePeindre, R.Left,
                                                                 R.Top % ppj, R.Right, R.Bottom % ppj);
  const std::string texte = MessageEnregistrementContraintesCours(comptes.Protegees);
  // Replaces the sets painted in memory with the recorded constraints, which may differ from the
  // stroke. It comes before the redraw and the message, so the grid behind the dialog is up to
  // date.
  ServicesFicheGrilleDisponibilites.RechargerContraintes(*fiche_);
  GrilleOWKRessource->Invalidate();
  if (!texte.empty()) AfficherMessage(true, texte, "", GMS_Information, BMS_Ok);
}
