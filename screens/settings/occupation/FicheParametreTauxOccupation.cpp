// The occupation rates' settings dialog.
#include "screens/settings/occupation/FicheParametreTauxOccupation.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "grid/CustomGrilleZoom.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/grid/GeometrieZoom.h"
#include "viewmodel/settings/PlacesExcluesOccupation.h"

namespace {

// PasHachures serves both DecalageHachures, which computes the shift from one cell to the next,
// and GrilleDrawCell, which spaces the lines, so both follow a change made here. The box and the
// grid's panel are each LargeurFiche - 20 = 440 wide.
constexpr Integer LargeurFiche = 460, LargeurBouton = 75, HauteurBouton = 25, PasHachures = 12;
constexpr TColor CouleurFond = clGray, CouleurHachures = clWhite;

// Monday first: the index is the grid column modulo 7, so the order of the keys decides which day
// a column is titled with.
const char* const JoursCles[7] = {"SupConstLun.4", "SupConstMar.4", "SupConstMer.4", "SupConstJeu.4",
                                  "SupConstVen.4", "SupConstSam.4", "SupConstDim.4"};

// The pointer is dereferenced without a test, so the user's parameters must exist before an option
// of the dialog is clicked.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// The first pixel row under the control, in its parent's coordinates: top 130 and height 42 give
// 172.
Integer Bas(TControl* c) { return c->Top() + c->Height(); }

// The choices' box: its top, the top and height of its display panel, the
// room its client area keeps under that panel; the grid's panel: its height
// under the box; the grid's label: its top and its height, fixed for the
// form's life, so the grid starts at HautGrille.
constexpr Integer HautChoix = 4, HautAffichage = 130, HauteurAffichage = 42, MargeSousAffichage = 6;
// These 408 pixels are shared out by kGrilleEtBoutons: 34 down to the grid, 345 for the grid (408
// - 34 - 25 - 4), then the buttons from 381 to 406.
constexpr Integer HauteurPanneauGrille = 408;
constexpr Integer HautLibelleGrille = 4, HauteurLibelleGrille = 30;
constexpr Integer HautGrille = HautLibelleGrille + HauteurLibelleGrille;

// The counting choices' box: three boxes, the display's three radio buttons
// and the panel of the split's two; the grid's panel, placed once the box
// has its height, and the grid's label.
const TDescriptionControle kChoix[] = {
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParametreTauxOccupation, GBPrefCalcul)), .X = 10,
     .Y = HautChoix, .L = LargeurFiche - 20, .H = 17},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, CheckBoxOccupationCoursExtrait)),
     .Parent = "GBPrefCalcul", .X = 8, .L = 420, .H = 17, .Legende = "EcrParametresTauxOccupationCBCoursExtrait"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, CheckBoxOccupationJoursFeries)),
     .Parent = "GBPrefCalcul", .X = 8, .Y = 20, .L = 420, .H = 17,
     .Legende = "SupConstComptabiliser_les_jours_fériés6"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, CheckBoxOccupationCoursNonPlaces)),
     .Parent = "GBPrefCalcul", .X = 8, .Y = 40, .L = 420, .H = 17, .Legende = "SupConstComptabiliserCoursNonPlacés"},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, RadioBtnVolHoraire)),
     .Parent = "GBPrefCalcul", .X = 8, .Y = 68, .L = 420, .H = 17, .Legende = "SupConstVolumeHoraire", .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, RadioBtnOccupationDureeBrute)),
     .Parent = "GBPrefCalcul", .X = 8, .Y = 88, .L = 420, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportOccDureeBrute", .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, RadioBtnTauxOccup)),
     .Parent = "GBPrefCalcul", .X = 8, .Y = 108, .L = 420, .H = 17, .Legende = "SupConstTauxDOccupation", .Option = 1},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, GBPrefAffichage)),
     .Parent = "GBPrefCalcul", .X = 24, .Y = HautAffichage, .L = 392, .H = HauteurAffichage, .Option = 3},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, RadioBtnOccupationTotale)),
     .Parent = "GBPrefAffichage", .L = 390, .H = 17, .Legende = "EcrParametrePreferenceDonneesApportOccTotale",
     .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueTauxOccupation, TFicheAffichageParametreTauxOccupation, RadioBtnOccupationPartielle)),
     .Parent = "GBPrefAffichage", .Y = 20, .L = 390, .H = 17,
     .Legende = "EcrParametrePreferenceDonneesApportOccPartielle", .Option = 2},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_MEMBRE(TFicheAffichageParametreTauxOccupation, PanelAffichageDonneeGrilleOWK)), .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParametreTauxOccupation, TextGrilleTauxOccupation)),
     .Parent = "PanelAffichageDonneeGrilleOWK", .X = 5, .Y = HautLibelleGrille, .L = 400, .H = 17,
     .Legende = "EcrParametresTauxOccupationTexte"},
};
// The buttons under the grid, owned by the form, placed by the panel's
// layout.
const TDescriptionControle kBoutons[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParametreTauxOccupation, BtnAnnuler)),
     .Parent = "PanelAffichageDonneeGrilleOWK", .L = LargeurBouton, .H = HauteurBouton, .Legende = "SupConstAnnuler"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheAffichageParametreTauxOccupation, BtnValider)),
     .Parent = "PanelAffichageDonneeGrilleOWK", .L = LargeurBouton, .H = HauteurBouton, .Legende = "SupConstValider"},
};
// In the grid's panel (its outer size): the grid under its label down to the
// buttons' row, the buttons 2 pixels under the grid at the right.
const TDispositionControle kGrilleEtBoutons[] = {
    {"GrilleOWKTauxOccupation", cote::Fixe(0), cote::Fixe(HautGrille), cote::L(),
     cote::H(-HautGrille - HauteurBouton - 4, 0), nullptr, 0, true},
    {"BtnAnnuler", cote::L(-2 * LargeurBouton - 8), cote::H(-HauteurBouton - 2, HautGrille + 2),
     cote::Fixe(LargeurBouton), cote::Fixe(HauteurBouton), nullptr, 0, true},
    {"BtnValider", cote::L(-LargeurBouton - 4), cote::H(-HauteurBouton - 2, HautGrille + 2), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton), nullptr, 0, true},
};

}  // namespace

// Chooses between the half-board marks and the midday mark in GrilleDrawCell. With half-board
// inactive the answer is false for every list; when it is active, the courses list always gets the
// marks and a resource list only if the bit of its kind is set. With a mask of 5 (binary 101),
// kind 2 gives (5 >> 2) & 1 = 1, true, and kind 1 gives 0, false. Kinds from 8 up are refused
// before the shift.
bool TFicheAffichageParametreTauxOccupation::LignesPauseDejeuner(Byte typeListe) {
  const TDemiPensionBase& d = BlocPreferencesBase.DemiPension;
  if (!d.Active) return false;
  if (typeListe == TypeListeCours) return true;
  const Byte genre = GenreDuTypeListe(typeListe);
  return genre < 8 && ((d.GenresRessources >> genre) & 1) != 0;
}

// The hatch shift added for each column or row, so that lines carry on from cell to cell. A size
// of 50 gives 12 - 50 % 12 = 10, and 50 + 10 is a multiple of the spacing of 12. A size of 24
// gives 12, which the modulo in GrilleDrawCell turns into no shift. A size of 0 takes the second
// return and so never serves as a divisor.
Integer TFicheAffichageParametreTauxOccupation::DecalageHachures(Integer taille) {
  if (taille > 0 && taille < PasHachures + 1) return PasHachures % taille;
  return PasHachures - taille % PasHachures;
}

TFicheAffichageParametreTauxOccupation::TFicheAffichageParametreTauxOccupation(TComponent* owner)
    : TQSSkinFormArrondie(owner) {
  // At least one day and one place, so the grid has a cell even when the base gives zero for
  // either.
  Construire(std::max<Integer>(1, NombreJoursGrille()), std::max<Integer>(1, NombrePlacesParJour()));
}

TFicheAffichageParametreTauxOccupation::TFicheAffichageParametreTauxOccupation(TComponent* owner, Integer jours,
                                                                               Integer placesParJour)
    : TQSSkinFormArrondie(owner) {
  // The dimensions are used as given here, without the minimum of 1 the other constructor applies.
  Construire(jours, placesParJour);
}

TFicheAffichageParametreTauxOccupation::~TFicheAffichageParametreTauxOccupation() = default;

void TFicheAffichageParametreTauxOccupation::Construire(Integer jours, Integer placesParJour) {
  // Made before the grid: its dimensions size the rows and columns below, and the paint and mouse
  // handlers use it without testing for null.
  edition_ = std::make_unique<TEditionPlacesExclues>(jours, placesParJour);
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientWidth(LargeurFiche);
  Font()->SetName("Arial");
  SetCaption(TraduireCle("EcrParametresTauxOccupationTitre"));

  // The counting and display choices, then the week grid's panel and its
  // label, each control owned by its parent.
  choix_.Construire(kChoix);
  GBPrefCalcul->SetCaption(TraduireCle("SupConstPreferencesDeCalcul") + " ");
  RadioBtnVolHoraire->Tag = 1;
  RadioBtnOccupationDureeBrute->Tag = 2;
  RadioBtnTauxOccup->Tag = 2;
  // RadioBtnOccupationClick saves mode 1 for this tag and mode 0 for any other, which is why
  // RadioBtnOccupationPartielle gets no tag.
  RadioBtnOccupationTotale->Tag = 1;

  // The week grid under its label, then the two buttons.
  TextGrilleTauxOccupation->SetWordWrap(true);
  // Replaces the 17 of the label's description with the 30 that HautGrille counts on; a taller
  // label would run under the grid, which starts at 34.
  TextGrilleTauxOccupation->SetHeight(HauteurLibelleGrille);
  // Owned by the form, which frees it, but shown inside the panel, whose coordinates the layout
  // uses.
  GrilleOWKTauxOccupation = new TCustomGrilleZoom(this);
  TCustomGrilleZoom* g = GrilleOWKTauxOccupation;
  g->SetParent(PanelAffichageDonneeGrilleOWK);
  g->SetCadrePrioritaire(2);
  g->SetGrilleColor(clGray);
  g->SetCell3D(false);
  g->SetLinesColor(clBtnFace);
  g->SetLinesColorCadre(clBtnFace);
  g->SetForceLinesColor(true);
  // Kept at 1 or more because it divides the row number when the hour titles are made.
  const Integer pph = std::max<Integer>(1, NombrePlacesParHeure());
  // Application and its main form are tested first, so the dialog can be built without them; the
  // normal row heights then apply.
  const bool etroite = Application && Application->MainForm() && Application->MainForm()->Width() < 800;
  // The minimum heights keep an hour about equally tall whatever its division: 2 x 13 = 26, 4 x 6
  // = 24 or 6 x 5 = 30 pixels, and 18, 16 or 18 when the main window is narrow. For another number
  // of places per hour the grid keeps its own minimum.
  if (pph == 2 || pph == 4 || pph == 6)
    g->SetMinRowHeight(etroite ? (pph == 2 ? 9 : pph == 4 ? 4 : 3) : (pph == 2 ? 13 : pph == 4 ? 6 : 5));
  g->SetEpaisseurTitreColonnes(26);
  g->SetEpaisseurTitreLignes(46);
  g->SetCellulesParLigne(1);
  g->SetCellulesParColonne(1);
  g->SetOrientation(2);
  g->SetRowCount(edition_->PlacesParJour());
  g->SetColCount(edition_->Jours());
  // As many visible rows and columns as there are in all, so the whole week is in view without
  // scrolling.
  g->SetVisibleRow(edition_->PlacesParJour());
  g->SetVisibleCol(edition_->Jours());
  TStringList colonnes, lignes;
  // The modulo keeps the index inside the seven keys when the grid has more days than that: the
  // eighth column is titled Monday again.
  for (Integer j = 0; j < edition_->Jours(); ++j) colonnes.Add(TraduireCle(JoursCles[j % 7]));
  // The base's hour labels when it has some (one title more than rows: the
  // end of the day), else the hour numbers.
  if (LibellesHorairesExistent()) {
    for (const geometrie_zoom::TTitreHoraire& t :
         geometrie_zoom::TitresLignesHoraires(edition_->PlacesParJour(), LibelleHoraire))
      lignes.Add(t.Texte);
    g->SetTitreLignesTransparent(true);
  } else {
    // Only the first row of each hour gets a number, but every row adds an entry so that titles
    // and rows stay in step. With 4 places per hour, row 8 gives "2" and rows 9 to 11 an empty
    // title.
    for (Integer l = 0; l < edition_->PlacesParJour(); ++l) lignes.Add(l % pph == 0 ? IntToStr(l / pph) : "");
  }
  g->SetTitreColonnes(colonnes);
  g->SetTitreLignes(lignes);
  g->OnDrawCell = [this](TObject*, Integer c, Integer r, const TRect& rect) { GrilleDrawCell(c, r, rect); };
  g->SurGrilleMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer, TCoordonneeGrille c) {
    GrilleMouseDown(c.X, c.Y);
  };
  g->SurGrilleMouseMove = [this](TObject*, TShiftState, Integer, Integer, TCoordonneeGrille c) {
    GrilleMouseMove(c.X, c.Y);
  };
  // The cell is ignored: releasing the button ends the drag wherever the pointer is.
  g->SurGrilleMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer, TCoordonneeGrille) {
    GrilleMouseUp();
  };
  // The panel was made through choix_, and the grid by hand, so controles_ knows neither yet. The
  // panel must be named before kBoutons is built, since the buttons give it as their parent, and
  // the grid before the first layout, which finds it by name.
  controles_.Nommer(SansNom("PanelAffichageDonneeGrilleOWK"), PanelAffichageDonneeGrilleOWK);
  controles_.Nommer(SansNom("GrilleOWKTauxOccupation"), g);
  controles_.Construire(kBoutons);
  BtnAnnuler->Cancel = true;
  // The modal result closes the dialog, while the OnClick handler deals with the grid's edition;
  // both are needed on each button.
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->OnClick = [this](TObject*) { BtnAnnulerClick(); };
  BtnValider->ModalResult = mrOk;
  BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
  PanelAffichageDonneeGrilleOWK->OnResize = [this](TObject*) { PanelAffichageDonneeGrilleOWKPreResize(); };
  PlacerChoixEtGrille();

  // The preferences shown.
  ReglerVueTauxOccupation(OptionsOccupation(), Vue);
  // Applied before the click handlers are attached below, so showing the stored preferences cannot
  // write them back.
  choix_.Appliquer(Vue);
  for (TQSSkinCheckBox* b : {CheckBoxOccupationCoursExtrait, CheckBoxOccupationJoursFeries,
                             CheckBoxOccupationCoursNonPlaces})
    b->OnClick = [this, b](TObject*) { CheckBoxClick(b); };
  for (TQSSkinRadioButton* r : {RadioBtnVolHoraire, RadioBtnOccupationDureeBrute, RadioBtnTauxOccup})
    r->OnClick = [this](TObject*) { RadioBtnTauxOccupClick(); };
  for (TQSSkinRadioButton* r : {RadioBtnOccupationTotale, RadioBtnOccupationPartielle})
    r->OnClick = [this, r](TObject*) { RadioBtnOccupationClick(r); };
  // Last step of the construction: until then the option handlers return without saving.
  chargement_ = false;
}

// Each box writes its own preference at the click. The Valider and Annuler buttons act on the
// grid's edition only, not on these options.
void TFicheAffichageParametreTauxOccupation::CheckBoxClick(TQSSkinCheckBox* boite) {
  if (chargement_) return;
  const bool v = boite->Checked();
  if (boite == CheckBoxOccupationCoursExtrait)
    Preferences().ModifierOccupationCompterCoursExtraits(v);
  else if (boite == CheckBoxOccupationJoursFeries)
    Preferences().ModifierOccupationCompterJoursFeries(v);
  else if (boite == CheckBoxOccupationCoursNonPlaces)
    Preferences().ModifierOccupationCompterCoursNonPlaces(v);
}

// Shared by the three display buttons, so it reads their states instead of a sender: 2 for the
// gross duration, 3 for the rate, otherwise 1 for the hourly volume. The view is then filled again
// from the options and applied, so the other controls bound to it follow the new choice.
void TFicheAffichageParametreTauxOccupation::RadioBtnTauxOccupClick() {
  if (chargement_) return;
  const bool placesOccupees = RadioBtnOccupationDureeBrute->Checked();
  Preferences().ModifierAffichageOccupation(placesOccupees ? 2 : RadioBtnTauxOccup->Checked() ? 3 : 1);
  ReglerVueTauxOccupation(OptionsOccupation(), Vue);
  choix_.Appliquer(Vue);
}

void TFicheAffichageParametreTauxOccupation::RadioBtnOccupationClick(TQSSkinRadioButton* bouton) {
  // A click reported by a button that is not checked is ignored, so only the chosen one of the
  // pair writes the mode.
  if (chargement_ || !bouton->Checked()) return;
  Preferences().ModifierModeCalculOccupation(bouton->Tag == 1 ? 1 : 0);
}

// Starts a drag, unless the cell is no place of the grid (a negative place). The pressed cell then
// goes through GrilleMouseMove like any later one, so a plain click needs no mouse movement to be
// handled.
void TFicheAffichageParametreTauxOccupation::GrilleMouseDown(Integer colonne, Integer ligne) {
  if (edition_->Place(colonne, ligne) < 0) return;
  edition_->Appuyer(colonne, ligne);
  GrilleOWKTauxOccupation->Invalidate();
  GrilleMouseMove(colonne, ligne);
}

void TFicheAffichageParametreTauxOccupation::GrilleMouseMove(Integer colonne, Integer ligne) {
  // Outside the grid the drag goes on but keeps its last extent, until the pointer is back on a
  // valid cell.
  if (!edition_->Glisse() || edition_->Place(colonne, ligne) < 0) return;
  const TRectangleCellules r = edition_->Deplacer(colonne, ligne);
  // Only the cells that Deplacer reports are repainted, which keeps a drag light; an empty
  // rectangle means nothing to redraw.
  if (!r.Vide()) GrilleOWKTauxOccupation->InvaliderZone(TRect(r.Gauche, r.Haut, r.Droite, r.Bas));
}

void TFicheAffichageParametreTauxOccupation::GrilleMouseUp() {
  // Read before Relacher, which ends the drag; read after it, the final repaint would be missed.
  const bool glisse = edition_->Glisse();
  edition_->Relacher();
  if (glisse) GrilleOWKTauxOccupation->Invalidate();
}

// Paints in layers: the background, which wipes former hatches, then the hatches of an excluded
// place, then the lunch break marks, which must come last to stay visible.
void TFicheAffichageParametreTauxOccupation::GrilleDrawCell(Integer colonne, Integer ligne, const TRect& rect) {
  TCustomGrilleZoom* g = GrilleOWKTauxOccupation;
  TCanvas* canvas = g->FenetreCellules()->Canvas();
  canvas->Brush()->SetColor(CouleurFond);
  canvas->FillRect(rect);
  if (edition_->Exclue(colonne, ligne)) {
    // Lines rising from bottom-left to top-right, 2 pixels thick every 12,
    // in step with the neighbouring cells.
    const Integer w = rect.Right - rect.Left, h = rect.Bottom - rect.Top;
    // With columns 50 wide the shift is 10: in row 0, column 0 starts at 3 and column 1 at (10 +
    // 3) % 12 = 1. Column 1's first line, moved right by 50, falls at 51, which is 3 + 4 x 12, so
    // it continues a line of column 0.
    const Integer depart = (colonne * decalageColonne_ + ligne * decalageLigne_ + 3) % PasHachures;
    canvas->Pen()->SetColor(CouleurHachures);
    canvas->Pen()->SetWidth(2);
    // A line crosses the cell only for k between -h (the top left corner) and w (the bottom right
    // one). As depart is from 0 to 11, starting at depart - h misses none.
    for (Integer k = depart - h; k < w; k += PasHachures) {
      // The line u - v = k (u rightwards, v upwards from the bottom-left corner).
      const Integer u1 = std::max<Integer>(0, k), u2 = std::min<Integer>(w, h + k);
      // The two bounds clip the line to the cell: with w = 50, h = 13 and k = -10, u runs from 0
      // to 3 and v from 10 to 13. A line that only touches a corner has no length and is skipped.
      if (u2 <= u1) continue;
      canvas->MoveTo(rect.Left + u1, rect.Bottom - (u1 - k));
      canvas->LineTo(rect.Left + u2, rect.Bottom - (u2 - k));
    }
    // The same canvas goes to the lunch break drawing below, which would otherwise receive it with
    // a pen 2 pixels wide.
    canvas->Pen()->SetWidth(1);
  }
  const Integer place = edition_->Place(colonne, ligne);
  // Place 0 leaves here as well as an invalid one: it can be hatched but gets no break mark.
  if (place <= 0) return;
  if (LignesPauseDejeuner(TypeListeCourante))
    g->DessinerDemiPension(canvas, place, rect);
  else
    g->DessinerMidi(canvas, place, rect);
}

// Works downwards from the display panel's bottom: 172 + 6 gives the box a client height of 178.
// The form is then sized from the box's outer bottom, which depends on its frame, so this must run
// again once the skin is applied.
void TFicheAffichageParametreTauxOccupation::PlacerChoixEtGrille() {
  GBPrefCalcul->SetClientHeight(Bas(GBPrefAffichage) + MargeSousAffichage);
  const Integer basChoix = Bas(GBPrefCalcul);
  // With the box ending at 200, the form's client height is 624 and the panel goes from 208 to
  // 616, its height 624 - 200 - 16 being the 408 planned.
  SetClientHeight(basChoix + 8 + HauteurPanneauGrille + 8);
  // The grid's panel under the choices' box, down to 8 pixels above the
  // form's bottom.
  PanelAffichageDonneeGrilleOWK->SetBounds(10, basChoix + 8, LargeurFiche - 20, ClientHeight() - basChoix - 16);
  // Called directly, so the layout is done even if setting the bounds raises no resize event.
  PanelAffichageDonneeGrilleOWKPreResize();
}

// The order matters: DisposerControles gives the grid its size, and only then are the column width
// and row height right for the hatch shifts. Computed earlier, they would match the former cells.
void TFicheAffichageParametreTauxOccupation::PanelAffichageDonneeGrilleOWKPreResize() {
  TPanel* p = PanelAffichageDonneeGrilleOWK;
  // Leaves 5 pixels on each side of the label, which starts at 5, and never goes below 0 in a very
  // narrow panel.
  TextGrilleTauxOccupation->SetWidth(std::max<Integer>(0, p->Width() - 10));
  DisposerControles(controles_, kGrilleEtBoutons);
  decalageColonne_ = DecalageHachures(GrilleOWKTauxOccupation->ColWidth());
  decalageLigne_ = DecalageHachures(GrilleOWKTauxOccupation->RowHeight());
}

// Settles only the grid's excluded places; the button's mrOk closes the dialog and becomes the
// result of AfficherParametresTauxOccupation.
void TFicheAffichageParametreTauxOccupation::BtnValiderClick() { edition_->Valider(); }

void TFicheAffichageParametreTauxOccupation::BtnAnnulerClick() { edition_->Annuler(); }

// Runs the dialog modally and returns true only when it closes with mrOk, which tells the caller
// to recompute its list.
bool AfficherParametresTauxOccupation() {
  auto* brut = new TFicheAffichageParametreTauxOccupation(Application);
  AppliquerDonneesSkin(brut, 0);
  // The constructor has already placed everything, but the skin can change the box's frame, so the
  // heights are taken again before the form is shown.
  brut->PlacerChoixEtGrille();
  // The form is released with Free on leaving the function, after the modal result has been
  // compared, instead of staying with its owner Application until the program ends.
  const std::unique_ptr<TFicheAffichageParametreTauxOccupation, void (*)(TFicheAffichageParametreTauxOccupation*)>
      fiche(brut, [](TFicheAffichageParametreTauxOccupation* f) { f->Free(); });
  return fiche->ShowModal() == mrOk;
}
