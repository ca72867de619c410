/*
 * Builds one panel of the zoomed timetable, a title band above a grid, and turns the grid's events
 * into callbacks, hints and a saved display preference. AfficherRessource drives the display: it
 * sets the grid's resource, asks for the caption, then derives the toggle from the grid's kind and
 * resource, so SetGenre has to come before it. The three own-courses flags live on the grid, are
 * loaded by the constructor, and are written back by a toggle and by the destructor. Mouse moves
 * over cells and column titles meet in DecideIndication, which tests a day for a holiday once per
 * new position.
 */
#include "grid/GrilleZoomAvecLabel.h"

#include "display/Composition.h"
#include "framework/Traduction.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "platform/qt/Forms.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinPanel.h"

namespace {

// MettreAJourBascule tests the range GenreClasse to GenreOption, so these three values must stay
// contiguous.
constexpr Byte GenreGroupe = 1, GenreClasse = 2, GenreTD = 3, GenreOption = 4, GenreEleve = 6;

// Keeps the low eight bits of the shift set, the form in which DecideIndication hands the key
// state to the hovered position.
Byte EtatTouches(TShiftState shift) { return Byte(shift.Bits().to_ulong() & 0xFF); }

}  // namespace

TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(TComponent* owner, TWinControl* parent) : TOWKCustomPanel(owner) {
  if (parent) SetParent(parent);
  SetBevelOuter(bvNone);
  panneauInterieur_ = new TQSSkinPanel(this);
  panneauInterieur_->SetParent(this);
  panneauInterieur_->SetAlign(alClient);
  panneauInterieur_->SetBevelOuter(bvNone);
  panneauInterieur_->SetBevelInner(bvNone);
  panneauInterieur_->SetParentColor(true);
  // The inner panel fills this one, so a new size of the outer panel arrives here and lays out the
  // band and the grid again.
  panneauInterieur_->OnPostResize = [this](TObject*) { Redimensionner(); };

  bandeau_ = new TQSSkinPanelTitre(this);
  bandeau_->SetParent(panneauInterieur_);
  bandeau_->SetDegrade(false);
  bandeau_->OnClick = [](TObject*) {};

  bandeEntetes_ = new TQSSkinPanel(this);
  bandeEntetes_->SetParent(panneauInterieur_);
  bandeEntetes_->SetVisible(false);
  bandeEntetes_->SetParentColor(true);
  bandeEntetes_->SetHeight(20);
  bandeEntetes_->Font()->SetName("Arial");
  bandeEntetes_->Font()->SetSize(10);
  bandeEntetes_->Font()->SetColor(clWindowText);
  bandeEntetes_->SetBevelOuter(bvNone);
  bandeEntetes_->SetBevelInner(bvNone);
  bandeEntetes_->SetShowHint(false);
  for (Integer i = 0; i < Integer(entetes_.size()); ++i) {
    auto* e = new TGraphicPanel(this);
    e->SetParent(bandeEntetes_);
    e->SetVisible(false);
    e->SetHeight(20);
    e->SetWidth(bandeEntetes_->Width() / 7);
    e->SetAlignment(taCenter);
    e->SetParentFont(true);
    e->SetBevelOuter(bvNone);
    // DessinerEntete passes this index on to SurDessinerEntete, which is how the handler knows
    // which heading it draws.
    e->Tag = i;
    e->OnPaint = [this](TObject* s) { DessinerEntete(s); };
    e->SetParentShowHint(true);
    entetes_[std::size_t(i)] = e;
  }
  // Both colours start as the band's own, so activating the panel leaves the band's colour
  // unchanged until one of the colour setters is called.
  couleurInactif_ = couleurActif_ = bandeau_->Color();
  bandeau_->SetBasculeCours(true);
  bandeau_->OnBasculeCoursClick = [this](TObject*) { BasculerCoursPropres(); };

  grille_ = new TGrilleZoom(this, panneauInterieur_);
  grille_->SetBevelOuter(bvNone);
  grille_->SetBevelInner(bvNone);
  // A click on the grid selects the panel in its frame.
  grille_->OnClick = [this](TObject*) {
    // OnClick is read at the moment of the click, so a handler assigned after construction is
    // found.
    if (OnClick) OnClick(this);
  };
  grille_->SetShowHint(true);
  grille_->BlocMeilleurePlace()->PourcentageLargeur = 80;
  grille_->SurGrilleMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y, TCoordonneeGrille c) {
    IndicationCellule(s, sh, x, y, c);
  };
  grille_->SurTitreColonneMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y, Integer titre) {
    IndicationEntete(s, sh, x, y, titre);
  };
  grille_->SurGrilleLeave = [this](TObject* s) { OublierPositionSurvolee(s); };
  grille_->SurEnteteLignesLeave = [this](TObject* s) { OublierPositionSurvolee(s); };
  grille_->SurEnteteColonnesLeave = [this](TObject* s) { OublierPositionSurvolee(s); };
  const TCoursPropres f = LireCoursPropresUtilisateur();
  grille_->CoursPropresParties = f.Parties;
  grille_->CoursPropresClasses = f.Classes;
  grille_->CoursPropresGroupes = f.Groupes;
  // Sized only now that the band, the headings and the grid exist: a resize runs DisposerPanneau,
  // which dereferences them all.
  SetBounds(0, 0, 500, 200);
  SetVisible(true);
}

TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel() {
  // The flags are read from the grid, so this has to happen here, before the base class
  // destructors run.
  if (grille_)
    EcrireCoursPropresUtilisateur({grille_->CoursPropresParties, grille_->CoursPropresClasses, grille_->CoursPropresGroupes});
}

// Changes the grid's kind only; the caption and the toggle follow at the next AfficherRessource.
void TGrilleZoomAvecLabel::SetGenre(Byte genre) { grille_->SetGenreRessource(genre); }

void TGrilleZoomAvecLabel::DisposerPanneau() {
  // The panel is hidden while its children move, and the visibility read here is put back at the
  // end, so a hidden panel stays hidden.
  const bool visible = Visible();
  SetVisible(false);
  panneauInterieur_->SetVisible(true);
  // Hidden first: neither band's bounds read the other. The title band along
  // the top, 3 short of the right edge (its own rules may make it higher),
  // the days' band empty at the bottom.
  bandeEntetes_->SetVisible(false);
  bandeau_->SetBounds(0, 0, Width() - 3, 20);
  bandeEntetes_->SetBounds(0, Height(), Width(), 0);
  const Integer pas = PasEcran[0];
  // A step below 1 or past the end of the table leaves the font size as it was.
  if (pas >= 1 && pas < Integer(TaillesPoliceParPas.size())) bandeEntetes_->Font()->SetSize(TaillesPoliceParPas[std::size_t(pas)]);
  // With a panel of 500 x 200 and a band 20 high, the grid starts at 23, is 497 wide and 200 - 20
  // - 0 - 5 = 175 high, and so ends at 198.
  grille_->SetBounds(0, bandeau_->Height() + 3, bandeau_->Width(),
                     Height() - bandeau_->Height() - bandeEntetes_->Height() - 5);
  for (TGraphicPanel* e : entetes_) {
    e->SetWidth(0);
    e->SetVisible(false);
  }
  SetVisible(visible);
}

// DisposerPanneau is virtual. The version here hides the heading band, and RafraichirEntetes then
// repaints nothing; it matters for a derived layout that shows the band.
void TGrilleZoomAvecLabel::Redimensionner() {
  DisposerPanneau();
  RafraichirEntetes();
}

void TGrilleZoomAvecLabel::AfficherRessource(Cardinal n) {
  if (n != 0) {
    grille_->SetRessource(n);
    // Without a SurLibelle handler the band keeps its former caption.
    if (SurLibelle) {
      std::string texte;
      SurLibelle(this, 0, texte, 0);
      bandeau_->SetText(texte);
    }
  } else {
    grille_->SetRessource(0);
    // The kind is cleared too, so SetGenre is needed again before the next resource is shown.
    grille_->SetGenreRessource(0);
    bandeau_->SetText(" ???");
  }
  // The grid and the toggle are brought up to date before ApresAffichage and
  // SurChangementRessource, so both can read the new state.
  MettreAJourBascule();
  ApresAffichage();
  if (SurChangementRessource) SurChangementRessource(this);
}

void TGrilleZoomAvecLabel::MettreAJourBascule() {
  // Hidden first, so each early return below leaves the toggle hidden: for a group (1), a pupil
  // (6), resource 0 or an unnamed resource.
  bandeau_->SetBasculeCours(false);
  const Byte genre = grille_->GenreRessource();
  const Cardinal ressource = grille_->Ressource();
  if (genre < GenreClasse || genre > GenreOption || ressource == 0) return;
  if (!RessourceGrilleNommee(ressource)) return;
  const bool classe = genre == GenreClasse;
  // Classes have a flag of their own, while TD and options share CoursPropresParties, as in
  // BasculerCoursPropres.
  const bool drapeau = classe ? grille_->CoursPropresClasses : grille_->CoursPropresParties;
  bandeau_->SetBasculeCours(true);
  bandeau_->SetAfficherCoursSelection(drapeau);
  const char* cle = classe ? (drapeau ? Q_CLE_TRADUCTION("EcrAffGrilleZoomAfficherParties") : Q_CLE_TRADUCTION("EcrAffGrilleZoomMasquerParties"))
                           : (drapeau ? Q_CLE_TRADUCTION("EcrAffGrilleZoomAfficherClasses") : Q_CLE_TRADUCTION("EcrAffGrilleZoomMasquerClasses"));
  bandeau_->SetHintBasculeCours(TraduireCle(cle));
}

void TGrilleZoomAvecLabel::ActualiserRessource() {
  const Cardinal ressource = grille_->Ressource();
  // The existence test needs both kind and number, so it runs before EffacerRessource zeroes them.
  // That call goes through AfficherRessource(0), so SurChangementRessource is told as well.
  if (ressource != 0 && !RessourceGrilleExiste(grille_->GenreRessource(), ressource)) EffacerRessource();
  MettreAJourBascule();
  grille_->ReconstruireBlocs();
}

void TGrilleZoomAvecLabel::BasculerCoursPropres() {
  const Cardinal ressource = grille_->Ressource();
  const Byte genre = grille_->GenreRessource();
  if (ressource == 0 || genre == GenreEleve) return;
  switch (genre) {
    case GenreClasse: grille_->CoursPropresClasses = !grille_->CoursPropresClasses; break;
    case GenreGroupe: grille_->CoursPropresGroupes = !grille_->CoursPropresGroupes; break;
    case GenreTD:
    case GenreOption: grille_->CoursPropresParties = !grille_->CoursPropresParties; break;
    default: break;
  }
  // Taken after the flip, so the frame and the saved preferences receive the same three values.
  const TCoursPropres f{grille_->CoursPropresParties, grille_->CoursPropresClasses, grille_->CoursPropresGroupes};
  // Without a zoomed frame only this panel's grid changes, since its flag was flipped directly
  // above.
  if (TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom()) cadre->AppliquerCoursPropres(f.Parties, f.Classes, f.Groupes);
  EcrireCoursPropresUtilisateur(f);
  MettreAJourBascule();
  RafraichirAffichageCourant(false, false, false, 1);
}

void TGrilleZoomAvecLabel::DessinerEntete(TObject* entete) {
  auto* e = dynamic_cast<TGraphicPanel*>(entete);
  if (!e || !SurDessinerEntete) return;
  TRect r = e->ClientRect();
  // Each bevel present takes its width off all four sides: with a width of 1 and one bevel, a 70 x
  // 20 client area leaves 68 x 18 to draw in.
  const Integer biseau = e->BevelWidth() * ((e->BevelInner() != bvNone) + (e->BevelOuter() != bvNone));
  r = {r.Left + biseau, r.Top + biseau, r.Right - biseau, r.Bottom - biseau};
  SurDessinerEntete(this, Integer(e->Tag), r, e->Canvas());
}

void TGrilleZoomAvecLabel::RafraichirEntetes() {
  if (!SurDessinerEntete || !bandeEntetes_->Visible() || !Visible()) return;
  // Limited by both the columns and the seven headings: 5 columns repaint 5 headings, 10 columns
  // repaint 7.
  const Integer n = std::min<Integer>(grille_->ColCount(), Integer(entetes_.size()));
  for (Integer i = 0; i < n; ++i) entetes_[std::size_t(i)]->Invalidate();
}

// --- holiday hints --------------------------------------------------------------------------

void TGrilleZoomAvecLabel::DecideIndication(Integer x, Integer y, Byte genre, TShiftState shift, Integer indiceJour) {
  // Stops here while the mouse stays at the same position, so the holiday test is not repeated on
  // each move.
  if (!ChangerPositionSurvolee(grille_->PositionSurvolee(), x, y, genre, EtatTouches(shift))) return;
  if (indiceJour < 0 || indiceJour >= grille_->NombreJournees()) return;
  TJourneeRessourceZoom* j = grille_->Journee(indiceJour);
  // Counted after the range check, so positions that belong to no day do not add to the total.
  ++testsFeries_;
  if (!FerieToutesSemaines(JourOuvreDeRangGrille(j->Jour), j->Semaines)) return;
  SetHint(TraduireCle("SupGrilleFerie"));
  // The text was set on this panel, not on the grid, so the hint is requested for this panel.
  Application->ShowHintFor(this, Mouse->CursorPos());
}

void TGrilleZoomAvecLabel::IndicationCellule(TObject*, TShiftState shift, Integer, Integer, TCoordonneeGrille cellule) {
  if (!grille_->ShowHint()) return;
  // Emptied before the decision, so moving from a holiday to an ordinary day leaves no old text.
  SetHint("");
  // Under orientation 1 the days are rows, otherwise columns: cell (2, 5) means day 5 in the first
  // case and day 2 in the second. The 3, against 1 in IndicationEntete, tells a cell from a title.
  DecideIndication(cellule.X, cellule.Y, 3, shift, grille_->Orientation() == 1 ? cellule.Y : cellule.X);
}

void TGrilleZoomAvecLabel::IndicationEntete(TObject*, TShiftState shift, Integer, Integer, Integer titre) {
  if (!grille_->ShowHint()) return;
  SetHint("");
  // Only under orientation 2 is the title's index used as the day's index. A negative title is
  // turned away later, by the range check in DecideIndication.
  if (grille_->Orientation() != 2 || titre >= grille_->ColCount()) return;
  DecideIndication(titre, 0, 1, shift, titre);
}

// After this the next move counts as a new position, even on the cell just left, so its hint can
// show again.
void TGrilleZoomAvecLabel::OublierPositionSurvolee(TObject*) { OublierPosition(grille_->PositionSurvolee()); }

// --- active panel ---------------------------------------------------------------------------

TColor TGrilleZoomAvecLabel::CouleurBandeau() const { return bandeau_->Color(); }

void TGrilleZoomAvecLabel::AppliquerCouleur() {
  // Reads actif_, so SetActif changes that flag before calling here.
  bandeau_->SetColor(actif_ ? couleurActif_ : couleurInactif_);
  // The caption stays readable on the white band of the active panel.
  if (TLabel* l = bandeau_->Libelle()) l->Font()->SetColor(actif_ ? clWindowText : clWhite);
  bandeau_->Invalidate();
}

void TGrilleZoomAvecLabel::SetCouleurInactif(TColor c) {
  couleurInactif_ = c;
  // On an active panel the new colour is only stored, and appears when SetActif(false) is called.
  if (!actif_) AppliquerCouleur();
}

void TGrilleZoomAvecLabel::SetCouleurActif(TColor c) {
  couleurActif_ = c;
  if (actif_) AppliquerCouleur();
}

void TGrilleZoomAvecLabel::SetActif(bool actif) {
  if (actif == actif_) return;
  actif_ = actif;
  AppliquerCouleur();
  bandeau_->SetBoutonConfiguration(actif);
  if (actif) {
    bandeau_->OnConfigurationClick = surConfiguration_;
    bandeau_->SetHintConfiguration(TraduireCle("SupGrilleZoomParametresEmploisDuTemps"));
  }
}

void TGrilleZoomAvecLabel::SetSurConfiguration(TNotifyEvent e) {
  // Kept here besides being set on the band, because SetActif assigns it again at each activation.
  surConfiguration_ = std::move(e);
  bandeau_->OnConfigurationClick = surConfiguration_;
}

// --- the veil -------------------------------------------------------------------------------

TGrilleBlendControl::TGrilleBlendControl(TWinControl* controle) : TQSBlendControl(controle) {
  if (controle) SetParent(controle);
  SetCouleur(RGB(181, 181, 181));
  SetOpacite(141);
  SetVisible(false);
}
