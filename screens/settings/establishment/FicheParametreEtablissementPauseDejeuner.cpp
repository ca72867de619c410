// The half-day and lunch-break page.
#include "screens/settings/establishment/FicheParametreEtablissementPauseDejeuner.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "grid/CustomGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "data/resources/PlacementHooks.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/settings/BarresDemiPension.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/grid/GeometrieZoom.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

// The grip's width inside the start bar; its height is that of the bar.
constexpr Integer LargeurGrip = 16;
// A bar is 5 pixels high, so half of it counts as 2 wherever a bar is centred. The two masks share
// no bit (28 is 16 + 8 + 4, the other is 1), which lets CheckBoxPauseMouseUp join them in one
// byte.
constexpr Integer LargeurPage = 420, HautGrille = 120, HauteurBarre = 5, GenresEnseignants = 1,
                  GenresDiplomes = 28;

// Returned by reference, not copied: a method that holds it across a setter call, as ListerDurees
// does, reads the fields as they stand after the call.
const TDemiPensionBase& DemiPension() { return BlocPreferencesBase.DemiPension; }

// The page's band, the lunch break's band, its two boxes and the service's
// length.
const TDescriptionControle kPause[] = {
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementPauseDejeuner, PanelTitre)),
     .L = LargeurPage, .H = 22},
    {.Genre = kPanneauTitre,
     .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementPauseDejeuner, PanelTitrePreserverPause)), .Y = 26,
     .L = LargeurPage, .H = 22},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, CheckBoxPauseEnseignants)),
     .X = 10, .Y = 52, .L = 190, .H = 17, .Legende = "EcrParametreEtablissementPauseDejeunerPensionEns"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, CheckBoxDemiPensionDiplome)),
     .X = 10, .Y = 72, .L = 190, .H = 17, .Legende = "EcrParametreEtablissementPauseDejeunerPensionDipl1"},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, LabelDureeService)),
     .X = 210, .Y = 54, .L = 100, .H = 17, .Legende = "EcrParametreEtablissementPauseDejeunerDureeService"},
    {.Genre = kCombo,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, ComboBoxDureeServiceDemiPension)), .X = 314,
     .Y = 52, .L = 90, .H = 20},
};
// Over the grid, the bars of the break's start (its grip drawn on it) and
// end, and the ghost of a bar dragged; each placed by Afficher.
const TDescriptionControle kBarres[] = {
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, PanelBarreDebutDemiPension)), .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, PanelBarreFinDemiPension)),
     .Option = 1},
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementPauseDejeuner, Image1)),
     .Parent = "PanelBarreDebutDemiPension", .L = LargeurGrip, .H = HauteurBarre},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementPauseDejeuner, Fantome)), .Option = 1},
};
// Under the grid (the lines' tops from the grid's bottom), the grouping's
// band and its two choices.
const TDescriptionControle kRegroupement[] = {
    {.Genre = kPanneauTitre,
     .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementPauseDejeuner, PanelTitreRegroupement)), .L = LargeurPage,
     .H = 22},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, RadioButtonAutourDemiJournee)), .X = 10,
     .Y = 26, .L = 390, .H = 17, .Legende = "EcrParametrePreferencePlacementAutourDP"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVuePauseDejeuner, TFicheParametreEtablissementPauseDejeuner, RadioButtonAuPlusTotJournee)),
     .X = 10, .Y = 46, .L = 390, .H = 17, .Legende = "EcrParametrePreferencePlacementAuPlusTot"},
};

}  // namespace

// The grid is built between two sets of described controls, because the bars must lie over it and
// the grouping's lines hang from its bottom. The first Afficher comes once the controls exist, and
// the boxes' and choices' handlers are joined after it.
TFicheParametreEtablissementPauseDejeuner::TFicheParametreEtablissementPauseDejeuner(TComponent* owner)
    : TQSSkinFrame(owner) {
  // Used here just to enable the grid; the handlers that write ask for the permission again when
  // they run.
  const bool permis = SaisieLibellesHorairesPermise();
  // At least one row, even for a day without places, so that the grid's size and the row height
  // stay positive.
  const Integer places = std::max<Integer>(1, NombrePlacesParJour());
  // Grows with the day: 10 places give 120 + 120 + 120 = 360 pixels, of which the last 120 leave
  // room for the grouping's choices.
  SetBounds(0, 0, LargeurPage, HautGrille + places * 12 + 120);
  TControlesNommes& controles = controles_;
  controles.Construire(kPause);
  PanelTitre->SetCaption(" " + TraduireCle("EcrParametreEtablissementPauseDejeunerTitre"));
  PanelTitrePreserverPause->SetCaption(" " + TraduireCle("EcrParametreEtablissementPauseDejeunerPreserverPause"));
  GrilleFermeture = new TCustomGrilleZoom(this);
  TCustomGrilleZoom* g = GrilleFermeture;
  g->SetParent(this);
  g->SetCell3D(false);
  g->SetEpaisseurTitreColonnes(20);
  g->SetEpaisseurTitreLignes(46);
  g->SetCellulesParLigne(1);
  g->SetCellulesParColonne(1);
  g->SetOrientation(2);
  g->SetRowCount(places);
  g->SetColCount(std::max<Integer>(1, NombreJoursGrille()));
  // As many rows visible as there are, so the grid has nothing to scroll and a place converts to
  // pixels without an offset.
  g->SetVisibleRow(places);
  g->SetVisibleCol(std::max<Integer>(1, NombreJoursGrille()));
  // 12 pixels a row, 20 for the day titles and 4 to spare. With 10 places the grid runs from 100
  // to 244.
  g->SetBounds(10, HautGrille - 20, LargeurPage - 20, places * 12 + 24);
  // The day titles and the hour labels, as the timetable grids show them.
  TStringList colonnes;
  for (const std::string& t : geometrie_zoom::TitresColonnesJours(
           JoursOuvresGrille(), TypeDomaineHebdomadaire::Intervalle(1, 52), PremiereDateGrille(), false))
    colonnes.Add(t);
  g->SetTitreColonnes(colonnes);
  TStringList lignes;
  for (const geometrie_zoom::TTitreHoraire& t : geometrie_zoom::TitresLignesHoraires(places, LibelleHoraire))
    lignes.Add(t.Texte);
  g->SetTitreLignes(lignes);
  g->SetTitreLignesTransparent(true);
  g->SetTitreColonnesTransparent(false);
  // Built after the grid, as they are drawn over it. They have no useful bounds until Afficher
  // places them.
  controles.Construire(kBarres);
  // The ghost is white to stand out from the two lime bars while one of them is dragged.
  for (TPanel* b : {PanelBarreDebutDemiPension, PanelBarreFinDemiPension, Fantome}) {
    b->SetColor(b == Fantome ? clWhite : clLime);
    b->SetCursor(crSizeNS);
  }
  Image1->SetCursor(crSizeNS);
  // Painted one pixel row at a time, because CouleurGrip gives a colour for a row.
  Image1->OnPaint = [this](TObject*) {
    TCanvas* c = Image1->Canvas();
    for (Integer y = 0; y < Image1->Height(); ++y) {
      c->Brush()->SetColor(CouleurGrip(y));
      c->FillRect({0, y, Image1->Width(), y + 1});
    }
  };
  // The grip passes the mouse on to its bar.
  Image1->OnMouseDown = [this](TObject*, TMouseButton bt, TShiftState e, Integer x, Integer y) {
    // The grip's description gives it no offset in the bar, so its y can be used as the bar's y
    // without conversion.
    BarreMouseDown(PanelBarreDebutDemiPension, bt, e, x, y);
  };
  Image1->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
    BarreMouseMove(PanelBarreDebutDemiPension, x, y);
  };
  Image1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
    BarreMouseUp(PanelBarreDebutDemiPension);
  };
  // Shown by BarreMouseDown and hidden again by BarreMouseUp.
  Fantome->SetVisible(false);
  // One set of handlers serves both bars, the sender telling which is dragged. The ghost gets
  // none: the drag stays with the bar that was pressed.
  for (TPanel* b : {PanelBarreDebutDemiPension, PanelBarreFinDemiPension}) {
    b->OnMouseDown = [this](TObject* s, TMouseButton bt, TShiftState e, Integer x, Integer y) {
      BarreMouseDown(static_cast<TPanel*>(s), bt, e, x, y);
    };
    b->OnMouseMove = [this](TObject* s, TShiftState, Integer x, Integer y) {
      BarreMouseMove(static_cast<TPanel*>(s), x, y);
    };
    b->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, Integer, Integer) {
      BarreMouseUp(static_cast<TPanel*>(s));
    };
  }

  controles.Construire(kRegroupement);
  PanelTitreRegroupement->SetCaption(" " + TraduireCle("EcrParametrePreferencePlacementRegrouperCours"));
  // The grouping's tops are described from 0 and moved down together. With 10 places the grid ends
  // at 244, bas is 252 and the last choice lands at 46 + 252 = 298.
  const Integer bas = g->Top() + g->Height() + 8;
  for (TControl* c : std::initializer_list<TControl*>{PanelTitreRegroupement, RadioButtonAutourDemiJournee,
                                                      RadioButtonAuPlusTotJournee})
    c->SetTop(c->Top() + bas);

  GrilleFermeture->SetEnabled(permis);
  // Called before the handlers below are joined, so that filling the boxes and choices for the
  // first time cannot come back as a user's change.
  Afficher();
  // Both boxes share one handler, which reads the two of them and writes their kinds together.
  CheckBoxPauseEnseignants->OnClick = [this](TObject*) { CheckBoxPauseMouseUp(); };
  CheckBoxDemiPensionDiplome->OnClick = [this](TObject*) { CheckBoxPauseMouseUp(); };
  ComboBoxDureeServiceDemiPension->OnChange = [this](TObject*) { ComboBoxDureeServiceDemiPensionChange(); };
  RadioButtonAutourDemiJournee->OnClick = [this](TObject*) { RadioButtonAutourDemiJourneeClick(); };
  RadioButtonAuPlusTotJournee->OnClick = [this](TObject*) { RadioButtonAutourDemiJourneeClick(); };
}

// With a height of 5 the limit is (5 - 2) / 2 = 1: while the break is active row 0 is fuchsia and
// rows 1 to 4 are lime. Without a break the whole grip is fuchsia.
TColor TFicheParametreEtablissementPauseDejeuner::CouleurGrip(Integer y) const {
  return DemiPension().Active && y >= (Image1->Height() - 2) / 2 ? clLime : clFuchsia;
}

// Whole pixels, at least 1, because BarreMouseDown divides by it. For 10 places it is (144 - 20) /
// 10 = 12.
Integer TFicheParametreEtablissementPauseDejeuner::HauteurLigne() const {
  return std::max<Integer>(1, (GrilleFermeture->Height() - GrilleFermeture->EpaisseurTitreColonnes()) /
                                  std::max<Integer>(1, GrilleFermeture->RowCount()));
}

// A place is the line above its row, so the row count itself is valid and gives the bottom of the
// last row. With the grid at 100, titles of 20 and rows of 12, place 3 gives 100 + 20 + 36 + 1 =
// 157.
Integer TFicheParametreEtablissementPauseDejeuner::HautCellule(Integer place) const {
  return GrilleFermeture->Top() + GrilleFermeture->EpaisseurTitreColonnes() + place * HauteurLigne() + 1;
}

// Centres the bar near the line of its place: for place 3 above, the top is 157 - 2 - 2 = 153. The
// ghost uses the same formula in BarreMouseDown and BarreMouseMove, so a change here must be made
// there too.
void TFicheParametreEtablissementPauseDejeuner::PlacerBarre(TPanel* barre, Integer place) {
  barre->SetBounds(GrilleFermeture->Left() + 1, HautCellule(place) - 2 - HauteurBarre / 2,
                   GrilleFermeture->Width() - 3, HauteurBarre);
  // The place is kept with the bar, so PlaceDeBarre need not work it back from pixels.
  barre->Tag = place;
}

Integer TFicheParametreEtablissementPauseDejeuner::PlaceDeBarre(TPanel* barre) const { return barre->Tag; }

// Brings the page back to the stored values, which also undoes a refused click on a box. It is not
// purely a display: with an active break ListerDurees may correct the stored length.
void TFicheParametreEtablissementPauseDejeuner::Afficher() {
  const TDemiPensionBase& d = DemiPension();
  ReglerVuePauseDejeuner({.Permis = SaisieLibellesHorairesPermise(),
                          .Active = d.Active,
                          .GenresRessources = d.GenresRessources,
                          .AutourDemiJournee = ParametresEtablissement.RegroupementAutourDP},
                         Vue);
  controles_.Appliquer(Vue);
  // The start bar has two meanings: the break's first place while the break is active, the
  // half-day's place otherwise. BarreMouseUp writes according to the same distinction.
  PlacerBarre(PanelBarreDebutDemiPension, d.Active ? d.PremierePlace : ParametresEtablissement.PlaceDemiJournee);
  PlacerBarre(PanelBarreFinDemiPension, d.DernierePlace);
  // The grip's colours depend on whether the break is active, which may just have changed.
  Image1->Invalidate();
  if (d.Active)
    ListerDurees();
  else
    ComboBoxDureeServiceDemiPension->Vider();  // no length chosen among no items
}

// Offers the lengths that fit between the two bars, in whole places. Item index i stands for i + 1
// places: a break window from place 4 to place 7 gives three items, and a stored length of 2
// selects index 1.
void TFicheParametreEtablissementPauseDejeuner::ListerDurees() {
  const TDemiPensionBase& d = DemiPension();
  // Converted before subtracting so that the difference is signed; a window that is empty or
  // reversed then counts as 1 place and the list is never empty.
  const Integer largeur = std::max<Integer>(1, Integer(d.DernierePlace) - Integer(d.PremierePlace));
  TStrings* items = ComboBoxDureeServiceDemiPension->Items();
  items->Clear();
  for (Integer n = 1; n <= largeur; ++n) items->Add(TexteHeure(2 * n));
  // A stored length outside the window is corrected for a user who may write: with a window of 2
  // places, 0 becomes 1 and 3 becomes 2. For others the data stays as it is and the clamp below
  // just picks an item that exists.
  if (SaisieLibellesHorairesPermise()) {
    if (d.DureeService == 0) ModifierDureeServiceDemiPension(1);
    if (Integer(d.DureeService) > largeur) ModifierDureeServiceDemiPension(largeur);
  }
  ComboBoxDureeServiceDemiPension->SetItemIndex(std::clamp<Integer>(Integer(d.DureeService) - 1, 0, largeur - 1));
}

// Rewrites the kinds from both boxes, whichever was clicked. Without the permission the boxes are
// set back from the stored break.
void TFicheParametreEtablissementPauseDejeuner::CheckBoxPauseMouseUp() {
  if (!SaisieLibellesHorairesPermise()) {
    Afficher();
    return;
  }
  // Both boxes ticked give 1 | 28 = 29, the second alone 28, and none 0.
  const Byte genres = Byte((CheckBoxPauseEnseignants->Checked() ? GenresEnseignants : 0) |
                           (CheckBoxDemiPensionDiplome->Checked() ? GenresDiplomes : 0));
  ModifierGenresRessourcesDemiPension(genres);
  // Read after the kinds are written, since that may have switched the break on. While it is
  // active the half-day must stand on the break's first place, as one bar shows them both.
  if (DemiPension().Active && ParametresEtablissement.PlaceDemiJournee != DemiPension().PremierePlace)
    ModifierPlaceDemiJournee(DemiPension().PremierePlace);
  Afficher();
  // Comes after Afficher, so that a length corrected by ListerDurees is already stored when the
  // other displays and the placement read the break.
  ActualiserApresChangement();
}

// To be called once the new values are stored, since what it refreshes reads them again.
void TFicheParametreEtablissementPauseDejeuner::ActualiserApresChangement() {
  ++actualisations_;
  GrilleFermeture->Invalidate();
  // The timetable displays' grids draw the half-day and the break.
  RafraichirGrilles();
  // The placement keeps the new break.
  ServicesPlacement.AppliquerPauseDejeuner();
  // The list is rebuilt when the teachers' tab is the current one, and skipped if no list is
  // registered for the current type.
  if (ServicesHotesAffichage.CleOngletCourant() == "PROFESSEURS")
    if (IAffichageListe* l = InfosListes[TypeListeCourante].Liste) l->Actualiser(true);
}

void TFicheParametreEtablissementPauseDejeuner::ComboBoxDureeServiceDemiPensionChange() {
  if (!SaisieLibellesHorairesPermise()) return;
  // Index 0 is a length of 1 place, the reverse of the selection made in ListerDurees. The
  // displays are refreshed only if the setter reports a change.
  if (ModifierDureeServiceDemiPension(ComboBoxDureeServiceDemiPension->ItemIndex() + 1)) ActualiserApresChangement();
}

// Shared by the two choices: the state of the first is enough to know which is chosen.
void TFicheParametreEtablissementPauseDejeuner::RadioButtonAutourDemiJourneeClick() {
  if (!SaisieLibellesHorairesPermise()) return;
  const bool autour = RadioButtonAutourDemiJournee->Checked();
  // Compared with the stored choice, so clicking the one already chosen writes nothing.
  if (autour != ParametresEtablissement.RegroupementAutourDP) ModifierRegroupementAutourDP(autour);
}

// Starts a drag with the left button alone. Nothing is stored before the release; until then the
// place lives in place_ and is shown by the ghost.
void TFicheParametreEtablissementPauseDejeuner::BarreMouseDown(TPanel* barre, TMouseButton bouton, TShiftState etat,
                                                               Integer, Integer y) {
  if (!SaisieLibellesHorairesPermise() || bouton != mbLeft || etat.Contains(ssRight)) return;
  glisse_ = true;
  const Integer h = HauteurLigne();
  // The bar's top measured from the first row, negative for a bar at place 0, which stands
  // slightly above it.
  const Integer haut = barre->Top() - GrilleFermeture->Top() - GrilleFermeture->EpaisseurTitreColonnes();
  // The grid shows its rows without scrolling, so the drag starts from a first visible row of 0.
  decalage_ = 0;
  // Half a row is added to round to the nearest line. For the bar of place 3, haut is 33; pressed
  // at y = 2 with rows of 12, (33 + 2 + 6) / 12 = 3. The upper limit is the row count, not one
  // less, because the end may lie under the last row.
  place_ = std::clamp<Integer>((haut + y + h / 2) / h, 0, GrilleFermeture->RowCount());
  Fantome->SetBounds(barre->Left(), HautCellule(place_) - 2 - HauteurBarre / 2, barre->Width(), HauteurBarre);
  Fantome->SetVisible(true);
  Fantome->BringToFront();
}

// Moves the ghost alone. The bar keeps its position during the drag, so y stays relative to a
// fixed origin and haut is the same at each move.
void TFicheParametreEtablissementPauseDejeuner::BarreMouseMove(TPanel* barre, Integer, Integer y) {
  if (!glisse_) return;
  TGeometrieBarre geo;
  geo.HauteurLigne = HauteurLigne();
  geo.HauteurFenetre = GrilleFermeture->Height() - GrilleFermeture->EpaisseurTitreColonnes();
  geo.LigneDecalage = decalage_;
  geo.NombreLignes = GrilleFermeture->RowCount();
  const Integer haut = barre->Top() - GrilleFermeture->Top() - GrilleFermeture->EpaisseurTitreColonnes();
  const TDemiPensionBase& d = DemiPension();
  // The place depends on which bar is dragged and on the break's two ends as stored, which do not
  // change until the release.
  const Integer candidat = PlaceBarreGlissee(geo, y, haut, d.Active, barre == PanelBarreDebutDemiPension,
                                             d.PremierePlace, d.DernierePlace);
  // Most moves stay near the same line; the ghost is left alone then.
  if (candidat == place_) return;
  place_ = candidat;
  Fantome->SetTop(HautCellule(place_) - 2 - HauteurBarre / 2);
}

// Ends the drag and stores its place. A release without an accepted press is ignored, so a right
// click or a user without the permission writes nothing.
void TFicheParametreEtablissementPauseDejeuner::BarreMouseUp(TPanel* barre) {
  if (!glisse_) return;
  glisse_ = false;
  Fantome->SetVisible(false);
  const Integer p = place_;
  const TDemiPensionBase& d = DemiPension();
  // The setters mark the session modified when they change something.
  if (d.Active && barre == PanelBarreDebutDemiPension) {
    // The half-day follows the break's start: dragged from place 4 to 5, both are written as 5,
    // which keeps the rule set in CheckBoxPauseMouseUp.
    if (ParametresEtablissement.PlaceDemiJournee != p) ModifierPlaceDemiJournee(p);
    ModifierDebutDemiPension(p);
  } else if (d.Active) {
    // The end bar moves the window's end alone; the half-day is not concerned.
    ModifierFinDemiPension(p);
  } else {
    // Without a break there is just the half-day to move.
    ModifierPlaceDemiJournee(p);
  }
  // Puts the bars where the stored values say, which need not be where the ghost was left, and
  // lists the lengths again for the new window.
  Afficher();
  ActualiserApresChangement();
}
