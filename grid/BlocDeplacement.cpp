// The move block, its shape, the frame drawn during a drag and the mouse
// protocol of the shape: hover cursors, move, resize, double click.
#include "grid/BlocDeplacement.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "framework/Traduction.h"
#include "grid/BlocMeilleurePlace.h"
#include "grid/GrilleZoom.h"
#include "grid/NotationGrille.h"
#include "placement/SupRemplacementRessource.h"
#include "platform/Colors.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/grid/CoursDesBlocs.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/common/HotesAffichage.h"

using namespace geometrie_deplacement;

// MouseDown sets it before the first Basculer and FinirGlissement puts it back to 0. Basculer
// compares it with its own grid's rank, so that one grid alone leads the drawing on the others.
Integer GrilleActiveCadreZoom = 0;

namespace {

// Orientation 2 runs time down the rows, so a place is a Y and a day an X; any other value swaps
// them. A null grid counts as vertical.
bool TempsVertical(const TGrilleControle* g) { return !g || g->Orientation() == 2; }

}  // namespace

// --- the frame drawn during a drag --------------------------------------------------------------

TCadreGlissement::TCadreGlissement(TComponent* owner, TBlocShapeDeplacement* forme)
    : TGraphicControl(owner), forme_(forme) {
  SetMouseThrough(true);
  // Hidden until Basculer has given it bounds, so it is not seen at a stale position.
  SetVisible(false);
}

void TCadreGlissement::Paint() {
  // Nothing is copied from the shape: a change of Texte or CouleurCadre shows here at the next
  // repaint.
  if (forme_) forme_->DessinerSur(Canvas(), ClientRect());
}

// --- the shape ----------------------------------------------------------------------------------

TBlocShapeDeplacement::TBlocShapeDeplacement(TComponent* owner, TBloc* bloc) : TBlocShape(owner, bloc) {}

// The overlay paints through a raw pointer to this shape, so it must not outlive it.
TBlocShapeDeplacement::~TBlocShapeDeplacement() { LibererCadre(); }

// Gives nullptr when the shape has no block or one of another type. The mouse handlers test this
// before they call Glisser, Redimensionner or PlacerParDoubleClic, which use the block untested.
TBlocDeplacement* TBlocShapeDeplacement::BlocDeplacement() const { return dynamic_cast<TBlocDeplacement*>(Bloc()); }

void TBlocShapeDeplacement::LibererCadre() {
  if (cadre_) cadre_->Free();
  // Clearing the pointer lets this run twice, from FinirGlissement then from the destructor, and
  // makes the next Basculer build a new overlay.
  cadre_ = nullptr;
}

void TBlocShapeDeplacement::Dessiner(TObject*, const TRect& rectangle) { DessinerSur(Canvas(), rectangle); }

// Serves both the shape's own painting and the overlay's, which differ only by canvas and
// rectangle. The first Frame3D narrows r by the margin, so the white line and the number fall
// inside the coloured border.
void TBlocShapeDeplacement::DessinerSur(TCanvas* canvas, const TRect& rectangle) {
  const Integer m = Marge();
  TRect r = RectangleCadreDeplacement(rectangle, m);
  Frame3D(canvas, r, CouleurCadre, CouleurCadre, m);
  Frame3D(canvas, r, clWhite, clWhite, 1);
  TBlocDeplacement* bloc = BlocDeplacement();
  if (Texte.empty() || !bloc || !bloc->AvecNumeros) return;
  TFont* police = canvas->Font();
  TBrush* brosse = canvas->Brush();
  // The font and brush belong to the canvas, not to this call: what is changed below is saved here
  // and put back at the end, or later painting on the same canvas would inherit it.
  const Integer hauteur = police->Height();
  const TColor couleur = police->Color(), fond = brosse->Color();
  police->SetHeight(-20);
  // Fitted to "88" rather than to Texte, so that one-digit and two-digit numbers come out at the
  // same size in the same box.
  police->SetHeight(-HauteurPoliceAjustee(canvas, r, "88"));
  const Integer w = canvas->TextWidth("88"), h = canvas->TextHeight("88");
  // Centres the box in r: with r from 10 to 70 and a text 24 wide, the left is 10 + 36 / 2 = 28
  // and the right 10 + 84 / 2 = 52.
  const TRect boite{r.Left + (r.Width() - w) / 2, r.Top + (r.Height() - h) / 2, r.Left + (r.Width() + w) / 2,
                    r.Top + (r.Height() + h) / 2};
  brosse->SetColor(clMedGray);
  canvas->FillRect(boite);
  police->SetColor(clWhite);
  const bool opaque = canvas->BkOpaque();
  canvas->SetBkOpaque(false);
  canvas->TextOut(r.Left + (r.Width() - canvas->TextWidth(Texte)) / 2, r.Top + (r.Height() - h) / 2, Texte);
  canvas->SetBkOpaque(opaque);
  police->SetHeight(hauteur);
  police->SetColor(couleur);
  brosse->SetColor(fond);
}

void TBlocShapeDeplacement::NoterDecalages() {
  TGrilleControle* g = Bloc() ? Bloc()->Grille() : nullptr;
  // These sizes are divisors below. Without a usable grid the previous offsets stay.
  if (!g || g->ColWidth() <= 0 || g->RowHeight() <= 0) return;
  const TRect cellule = g->RectangleCellule(g->CelluleDePixel({Rectangle.Left, Rectangle.Top}));
  // Percentages of a cell carry over to grids with other cell sizes. With columns of 40, a frame
  // from 1 to 80 pixels past the cell's left gives 2 and 200; on columns of 60 Basculer turns
  // these into 1 and 120 pixels.
  Decalages = {(Rectangle.Left - cellule.Left) * 100 / g->ColWidth(), (Rectangle.Top - cellule.Top) * 100 / g->RowHeight(),
               (Rectangle.Right - cellule.Left) * 100 / g->ColWidth(),
               (Rectangle.Bottom - cellule.Top) * 100 / g->RowHeight()};
}

// A toggle driven by ADessiner. Callers use it in pairs: once to erase before they change
// Rectangle or Cellule, once to draw after. An odd call would leave the two out of step.
void TBlocShapeDeplacement::Basculer() {
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleControle* g = bloc ? bloc->Grille() : nullptr;
  if (!g || !g->FenetreCellules()) return;
  // Kept because ADessiner is flipped before the other grids are handled.
  const bool dessine = ADessiner;
  if (ADessiner) {
    if (!cadre_) {
      // Created at the first draw and parented to the cell window, so the frame can be drawn
      // anywhere in the grid and not just within the shape's own bounds.
      cadre_ = new TCadreGlissement(g->FenetreCellules(), this);
      cadre_->SetParent(g->FenetreCellules());
    }
    NoterDecalages();
    cadre_->SetBoundsRect(Rectangle);
    cadre_->SetVisible(true);
    cadre_->BringToFront();
    cadre_->Invalidate();
    ADessiner = false;
  } else {
    // Hidden, not freed: a drag erases and draws at each cell change and reuses the same overlay.
    if (cadre_) cadre_->SetVisible(false);
    ADessiner = true;
  }
  // The other grids of the zoomed frame draw and erase with the grid of the drag.
  TGrilleZoom* zoom = bloc->GrilleZoom();
  // Also ends the recursion: the Basculer called below on another grid's shape finds a rank other
  // than the active one and returns here.
  if (!zoom || zoom->Cadre() != TCadreGrille::Zoom || GrilleActiveCadreZoom != zoom->RangDansCadre()) return;
  for (TGrilleZoom* autre : GrillesOuvertes()) {
    if (autre == zoom || autre->Cadre() != TCadreGrille::Zoom) continue;
    TBlocDeplacement* b = autre->BlocDeplacement();
    TBlocShapeDeplacement* f = b ? b->FormeDeplacement() : nullptr;
    if (!f || !b->JourneeCourante()) continue;
    if (dessine) {
      // The copies take the target and duration of the dragged block, then the same cell
      // coordinates, converted to pixels with their own cell sizes.
      b->Cible = bloc->Cible;
      b->DureeCible = bloc->DureeCible;
      const TRect c = autre->RectangleCellule(Cellule);
      f->Rectangle = {c.Left + Decalages[0] * autre->ColWidth() / 100, c.Top + Decalages[1] * autre->RowHeight() / 100,
                      c.Left + Decalages[2] * autre->ColWidth() / 100, c.Top + Decalages[3] * autre->RowHeight() / 100};
      f->Cellule = Cellule;
      autre->RendreCelluleVisible(Cellule);
    }
    // ADessiner has already been flipped, so its negation is the state this shape started from.
    // Forcing it on the copy makes it draw or erase along with this one, even if it was out of
    // step.
    f->ADessiner = !ADessiner;
    f->Basculer();
  }
}

void TBlocShapeDeplacement::SetCurseur(Integer n) {
  curseur_ = n;
  SetCursor(TCursor(n));
}

void TBlocShapeDeplacement::CMMouseLeave(TMessage& m) {
  TBlocShape::CMMouseLeave(m);
  TBlocDeplacement* bloc = BlocDeplacement();
  // While a button is held the pointer may leave the shape; the cursor then stays as the press
  // found it.
  if (!bloc || !bloc->EnCours) SetCurseur(CurseurDefaut);
}

void TBlocShapeDeplacement::MouseMove(TShiftState shift, Integer x, Integer y) {
  TBlocShape::MouseMove(shift, x, y);
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleControle* g = bloc ? bloc->Grille() : nullptr;
  if (!g) return;
  // Tested before EnCours, because MouseDown sets EnCours for a resize as well: in the other order
  // a resize would be handled as a move.
  if (bloc->Redimensionnement == 1) {
    Redimensionner(x, y);
    return;
  }
  if (bloc->EnCours) {
    Glisser(x, y);
    return;
  }
  // Hover.
  if (bloc->Place() != bloc->Origine || !SemainesModifiables || bloc->RemplacementEnCours()) {
    SetCurseur(CurseurDefaut);
    return;
  }
  if (EnConsultation()) return;
  const bool vertical = TempsVertical(g);
  // Only the coordinate along the time axis counts. The cursor chosen here decides whether the
  // next press moves or resizes.
  SetCurseur(CurseurSurvol(vertical, bloc->FlagsRedimensionnement(), vertical ? y : x, vertical ? Height() : Width(),
                           ZoneBord(Marge())));
}

// Prepares the state that MouseMove and MouseUp work on: the grabbed cell, the target, the frame's
// rectangle. The hover cursor then selects the road: the default one starts a move or handles a
// double click, a border one starts a resize.
void TBlocShapeDeplacement::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TBlocShape::MouseDown(button, shift, x, y);
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleZoom* g = bloc ? bloc->GrilleZoom() : nullptr;
  if (!g || button == mbRight) return;
  // Must come before Basculer, which draws on the other zoomed grids only when this rank matches.
  if (g->Cadre() == TCadreGrille::Zoom) GrilleActiveCadreZoom = g->RangDansCadre();
  bloc->SelectionnerForme(this);
  bloc->EnCours = true;
  if (g->Cadre() == TCadreGrille::Zoom)
    for (TGrilleZoom* autre : GrillesOuvertes())
      if (autre != g && autre->Cadre() == TCadreGrille::Zoom && autre->BlocDeplacement()->JourneeCourante())
        autre->BlocDeplacement()->EnCours = true;
  const bool vertical = TempsVertical(g);
  // The cell grabbed inside the block, and the grid's cell under the pointer.
  const TCoordonneeGrille dans = g->CelluleDePixel({x, y});
  // x and y are relative to the shape; adding Left and Top gives cell window pixels.
  Cellule = g->CelluleDePixel({x + Left() - (vertical ? 0 : 2), y + Top() - (vertical ? 2 : 0)});
  if (vertical) {
    // The number of cells between the block's start and the grabbed one, taken off so that Cellule
    // is the start. Grabbing the third cell (offset 2) with the pointer on row 7 gives row 5; the
    // max keeps it from going below 0.
    bloc->Decalage = dans.Y;
    Cellule.Y = std::max<Integer>(0, Cellule.Y - bloc->Decalage);
  } else {
    bloc->Decalage = dans.X;
    Cellule.X = std::max<Integer>(0, Cellule.X - bloc->Decalage);
  }
  const TInfosCellule infos = g->InfosCellule(Cellule.X, Cellule.Y);
  // Outside any day the cell has no place, so the block's own place stays the target.
  bloc->Cible = Cardinal(infos.Journee ? infos.Place : Integer(bloc->Place()));
  bloc->DureeCible = bloc->Duree();
  const TRect c = g->RectangleCellule(Cellule);
  Rectangle = {c.Left + 1, c.Top + 1, c.Left + 1 + Width(), c.Top + 1 + Height()};
  // MouseUp leaves the flag false; without this the first Basculer of a new press would erase
  // instead of draw.
  ADessiner = true;

  const Integer curseur = curseur_;
  if (curseur == CurseurDefaut) {
    g->PropagerBlocDeplacement();
    Basculer();
    if (!EnConsultation() && shift.Contains(ssDouble)) {
      // The frame drawn for the press goes and the block is idle again
      // before a double click places or replaces: the release of this press
      // goes to the question it may ask, never to the shape, and the next
      // press drags afresh whatever the answer.
      if (!ADessiner) Basculer();
      FinirGlissement();
      if (TRemplacementRessource* r = bloc->Remplacement()) {
        // The result is a set of bits: 1 and 2 each add a message, and 3 shows both, one per line.
        // The replacement is validated only when it is 0.
        const Integer drapeaux = ServicesDeplacement.VerifierRemplacement(r->Cours(), r->Remplacee(), r->Cible(), bloc->Place());
        if (drapeaux != 0) {
          std::string texte;
          if (drapeaux & 1) texte = TraduireCle("SupBlocShapeDeplacementRemplacementRessourceImpossible") + "\r\n";
          if (drapeaux & 2) texte += TraduireCle("SupBlocShapeDeplacementRessourceDejaPresente");
          AfficherMessage(true, texte, TraduireCle("SupBlocShapeDeplacementRemplacementRessource"), GMS_Information,
                          BMS_Ok);
        } else if (r->Valider() != 2 && bloc->Remplacement()) {
          g->InvaliderJourneesDuCours(r->Cours());
          ServicesHotesAffichage.OuvrirFicheCours(r->Cours(), 1);
        }
        bloc->ActualiserDeplacement();
      } else {
        PlacerParDoubleClic();
      }
      return;
    }
    bloc->ActualiserDeplacement();
    return;
  }
  // The vertical resize cursors are consecutive numbers. A border cursor that does not match the
  // grid's time axis starts no resize.
  const bool bordVertical = curseur >= CurseurVersLeBas && curseur <= CurseurDoubleVertical;
  if (bordVertical != vertical || (vertical ? g->Orientation() != 2 : g->Orientation() != 1)) return;
  if (!vertical) {
    bloc->FiltrerJournees();
    bloc->EffacerNumeros();
  }
  const std::vector<Cardinal> fiche = CoursDeFiche();
  // The course card comes first, then the block's own first course (Cours counts from 1), then 0
  // when there is neither.
  const Cardinal cours = fiche.empty() ? (bloc->NombreCours() > 0 ? bloc->Cours(1) : 0) : fiche.front();
  // The :: is needed: inside the shape, SemainesModifiables is the bool member that hides the
  // global function.
  const TDureesPossibles d = DureesPossiblesCours(cours, ::SemainesModifiables());
  bloc->Redimensionnement = 1;
  const Integer p = vertical ? y : x;
  const Integer debut = vertical ? Top() : Left(), longueur = vertical ? Height() : Width();
  const Integer pas = vertical ? g->RowHeight() : g->ColWidth();
  const bool bordDebut = p < ZoneBord(Marge());
  // Codes the edge held: 0 left, 1 right, 2 top, 3 bottom. Redimensionner reads it to know which
  // side of Rectangle follows the pointer.
  bloc->Bord = Byte((vertical ? 2 : 0) + (bordDebut ? 0 : 1));
  const TLimites limites = LimitesRedimensionnement(bordDebut, debut, longueur, pas, d.VersDebut, d.VersFin);
  // Pixel bounds for the moving edge, worked out once at the press; Redimensionner clamps the
  // pointer to them at each move.
  bloc->LimiteMin = limites.Min;
  bloc->LimiteMax = limites.Max;
  // Replaces the cell-based rectangle set above: a resize starts from the shape's real bounds,
  // then the held edge jumps to the pointer.
  Rectangle = BoundsRect();
  const Integer pointeur = p + debut;
  if (vertical)
    (bordDebut ? Rectangle.Top : Rectangle.Bottom) = pointeur;
  else
    (bordDebut ? Rectangle.Left : Rectangle.Right) = pointeur;
  g->PropagerBlocDeplacement();
  Basculer();
  bloc->ActualiserDeplacement();
}

// Drops the course at the displayed place only if that would change something, so a double click
// on a course already well placed does nothing.
void TBlocShapeDeplacement::PlacerParDoubleClic() {
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleZoom* g = bloc->GrilleZoom();
  if (bloc->NombreCours() < 1) return;
  const Cardinal cours = bloc->Cours(1);
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  const TResultatTestPlacement t =
      ServicesDeplacement.TesterPlacement(cours, bloc->Place(), c.Duree, ::SemainesModifiables(), SemainesModifiablesPropres(), true);
  // The weeks of a refused placement are not used: any code but 0 counts as no week at all.
  const TypeDomaineHebdomadaire w = t.Code == 0 ? t.Semaines : TypeDomaineHebdomadaire{};
  const bool nonPlace = !c.EstPlace() || c.Place >= PlacesSemaineGrille();
  // Three cases lead to a drop: the course is not placed, it is shown away from its origin, or it
  // is variable and the test gives other weeks than its own. With modifiable weeks 1-10, course
  // weeks 5-20 and week 7 locked, its own are 5-6 and 8-10.
  const bool poser =
      nonPlace || bloc->Origine != bloc->Place() ||
      (c.Variable && !w.EstVide() && !(w == (::SemainesModifiables() * c.Semaines) - SemainesVerrouilleesBase()));
  if (poser) g->DeposerCours(bloc->Place());
}

void TBlocShapeDeplacement::Glisser(Integer x, Integer y) {
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleZoom* g = bloc->GrilleZoom();
  if (!g) return;
  BarreSemainesAReconstruire = true;
  TGrille* fenetre = g->FenetreCellules();
  // A pointer outside the window is brought back to its edge, so the drag goes on there. The max
  // keeps the bounds in order for a very narrow window, as std::clamp requires.
  const Integer px = std::clamp<Integer>(x + Left(), 0, std::max<Integer>(0, fenetre->Width() - 3));
  const Integer py = std::clamp<Integer>(y + Top(), 0, fenetre->Height());
  TCoordonneeGrille c = g->CelluleDePixel({px, py});
  const bool vertical = TempsVertical(g);
  // References into c: writing temps or jour below changes the cell that is then compared, stored
  // and drawn.
  Integer& temps = vertical ? c.Y : c.X;
  Integer& jour = vertical ? c.X : c.Y;
  const Integer tempsCellule = vertical ? Cellule.Y : Cellule.X, jourCellule = vertical ? Cellule.X : Cellule.Y;
  if (vertical) {
    // The day is pinned to the one under way in grids of genre 2, and in genre 1 unless a
    // replacement is open with its target still on the origin.
    if (g->GenreGrille == 2 || (g->GenreGrille == 1 && !bloc->RemplacementSurOrigine())) jour = jourCellule;
  } else if (g->GenreGrille == 1 || g->GenreGrille == 2) {
    jour = jourCellule;
  }
  // Outside the days the frame stays where it was; the test must precede the access by index.
  if (jour < 0 || jour >= g->NombreJournees()) return;
  TJourneeRessourceZoom* journee = g->Journee(jour);
  const Integer placesJournee = journee->NombreJours() * journee->PlacesParJour();
  TRemplacementRessource* r = bloc->Remplacement();
  // On the row of a resource other than the replacement's target the time is frozen: the drag then
  // changes the resource, not the place.
  if (vertical && r && journee->Ressource != r->Cible())
    temps = tempsCellule;
  else
    temps = TempsGlissement(temps, bloc->Decalage, tempsCellule, Integer(bloc->Duree()), journee->PlacesParJour(),
                            placesJournee);
  // Most moves stay within one cell; leaving before Basculer avoids a needless erase and redraw.
  if (c.X == Cellule.X && c.Y == Cellule.Y) return;
  // Erases while Cellule and Rectangle still describe the old position; the call further down
  // draws the new one.
  Basculer();
  const bool avance = temps > tempsCellule;
  TCoordonneeGrille visible = c;
  // Going forward, the last cell of the block is brought into view instead of the first: a start
  // at 10 with a duration of 4 shows cell 13.
  if (avance) (vertical ? visible.Y : visible.X) += Integer(bloc->DureeCible) - 1;
  g->RendreCelluleVisible(visible);
  Cellule = c;
  // A place counts from the start of the week, temps from the start of the day: a day whose first
  // place is 48 and a temps of 5 give 53.
  bloc->Cible = Cardinal(journee->PremierePlace + temps);
  bloc->SetJourneeCourante(journee);
  const TRect cr = g->RectangleCellule(c);
  Rectangle = {cr.Left + 1, cr.Top + 1, cr.Left + 1 + Width(), cr.Top + 1 + Height()};
  bloc->SetPlace(bloc->Cible);
  if (r) bloc->PlacerFormes();
  bloc->CalculerNumeros();
  g->PropagerBlocDeplacement();
  Basculer();
  if (r) {
    const Integer code = r->Remplacer(journee->Ressource);
    // The first group of codes leaves the current shape alone on the grid; the second, 4 and 8,
    // brings back one shape per other day of the move. Other codes leave the shapes as they are.
    if (code == 2 || code == 5 || code == 6 || code == 9) {
      g->BlocMeilleurePlace()->AfficherMeilleurePlace(r->Cours());
      bloc->GarderFormeCourante();
      g->InvaliderJourneesDuCours(r->Cours());
    } else if (code == 4 || code == 8) {
      g->BlocMeilleurePlace()->AfficherMeilleurePlace(r->Cours());
      bloc->CreerAutresFormes();
      g->InvaliderJourneesDuCours(r->Cours());
      bloc->SetFormesVisibles(true);
    }
  }
  bloc->ActualiserDeplacement();
  g->PropagerBlocDeplacement();
}

void TBlocShapeDeplacement::Redimensionner(Integer x, Integer y) {
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleZoom* g = bloc->GrilleZoom();
  if (!g) return;
  g->BlocMeilleurePlace()->SetFormesVisibles(CoursDeplacable(g));
  // Remembered to tell, at the end, whether the pointer crossed into another cell or just moved
  // the edge by some pixels.
  const Cardinal cible = bloc->Cible, duree = bloc->DureeCible;
  Basculer();
  const bool vertical = TempsVertical(g);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  const Integer v = std::clamp<Integer>(vertical ? y + Top() : x + Left(), bloc->LimiteMin,
                                        std::max(bloc->LimiteMin, bloc->LimiteMax));
  if (vertical)
    (bloc->Bord == 2 ? Rectangle.Top : Rectangle.Bottom) = v;
  else
    (bloc->Bord != 0 ? Rectangle.Right : Rectangle.Left) = v;
  g->RendreCelluleVisible(g->CelluleDePixel({x + Left(), y + Top()}));
  TRect r = Rectangle;
  if (vertical) {
    // Taking half a cell off each end makes an edge count a cell once it passes its middle. With
    // rows of 20 from 0, a frame from 41 to 101 covers rows 2 to 4; a bottom at 108 still gives
    // row 4, at 112 row 5.
    r.Top += g->RowHeight() / 2;
    r.Bottom -= g->RowHeight() / 2;
  } else {
    r.Left += g->ColWidth() / 2;
    r.Right -= g->ColWidth() / 2;
  }
  const TRect zone = g->ZoneDePixels(r);
  const TInfosCellule infos = g->InfosCellule(zone.Left, zone.Top);
  // Off the days, the last valid target and duration are kept. The zone's bounds are inclusive,
  // hence the + 1: rows 2 to 4 make a duration of 3.
  if (infos.Journee) {
    bloc->Cible = Cardinal(infos.Place);
    bloc->DureeCible = Cardinal(vertical ? zone.Bottom - zone.Top + 1 : zone.Right - zone.Left + 1);
  }
  Basculer();
  // The frame has been redrawn at the pointer, but the course is valued again only when the target
  // or duration changed.
  if (bloc->Cible == cible && bloc->DureeCible == duree) return;
  bloc->ActualiserDeplacement();
  if (bloc->NombreCours() > 0) g->InvaliderJourneesDuCours(bloc->Cours(1));
}

void TBlocShapeDeplacement::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TBlocShape::MouseUp(button, shift, x, y);
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleZoom* g = bloc ? bloc->GrilleZoom() : nullptr;
  // After a double click FinirGlissement has already cleared EnCours, so the release that follows
  // is ignored here.
  if (!g || button == mbRight || !bloc->EnCours) return;
  // The next press moves the block, unless a hover has set a resize cursor again in between.
  curseur_ = CurseurDefaut;
  if (bloc->Redimensionnement == 0) {
    BarreSemainesAReconstruire = true;
    // ADessiner is false while the frame is drawn, so this erases it and does nothing if it is
    // already gone.
    if (!ADessiner) Basculer();
    bloc->EnCours = false;
    bloc->SetPlace(bloc->Cible);
    Invalidate();
    g->PropagerBlocDeplacement();
    bloc->ActualiserDeplacement();
  } else {
    if (!ADessiner) Basculer();
    bloc->EnCours = false;
    bloc->SetPlace(bloc->Cible);
    bloc->SetDuree(bloc->DureeCible);
    g->PropagerBlocDeplacement();
    RafraichirGrilles();
    bloc->Redimensionnement = 0;
    // The comparison is with the duration read by LireCours. With origin 10 and duration 4,
    // pulling the start to 9 gives 9 and 5, so the start has moved; pulling the end gives 10 and
    // 5, and it has not.
    if (bloc->DureeCible != bloc->DureeOrigine) {
      // The change of duration shows the course again, with new shapes:
      // this one is done with first.
      const bool debutDeplace = bloc->Cible != bloc->Origine;
      FinirGlissement();
      ADessiner = false;
      g->ChangerDureeCours(debutDeplace);
      return;
    }
  }
  FinirGlissement();
  ADessiner = false;
}

// Does not touch Redimensionnement, which MouseUp resets itself, nor ADessiner, which the next
// press sets.
void TBlocShapeDeplacement::FinirGlissement() {
  TBlocDeplacement* bloc = BlocDeplacement();
  TGrilleZoom* g = bloc ? bloc->GrilleZoom() : nullptr;
  if (bloc) bloc->EnCours = false;
  if (g && g->Cadre() == TCadreGrille::Zoom && GrilleActiveCadreZoom > 0) {
    for (TGrilleZoom* autre : GrillesOuvertes())
      if (autre != g && autre->Cadre() == TCadreGrille::Zoom && autre->BlocDeplacement()->JourneeCourante()) {
        autre->BlocDeplacement()->EnCours = false;
        if (TBlocShapeDeplacement* f = autre->BlocDeplacement()->FormeDeplacement()) f->LibererCadre();
      }
    // Cleared after the loop; later toggles on a zoomed grid then no longer reach the others until
    // a new press.
    GrilleActiveCadreZoom = 0;
  }
  LibererCadre();
}

// --- the block ----------------------------------------------------------------------------------

TBlocDeplacement::TBlocDeplacement(TGrilleControle* grille, TOWKJourneeRessource* journee) : TBloc(grille) {
  AjouterFormeBloc<TBlocShapeDeplacement>(this, journee);
}

TBlocDeplacement::~TBlocDeplacement() {
  // Withdraws what this block announced; a block that announced nothing must not clear the
  // announcement of another.
  if (signale_) SignalerBlocDeplace(nullptr);
}

TGrilleZoom* TBlocDeplacement::GrilleZoom() const { return dynamic_cast<TGrilleZoom*>(Grille()); }

TBlocShapeDeplacement* TBlocDeplacement::FormeDeplacement() const {
  return dynamic_cast<TBlocShapeDeplacement*>(FormeCourante());
}

void TBlocDeplacement::LireCours() {
  TBloc::LireCours();
  const Cardinal semaine = PlacesSemaineGrille();
  // Caps an unplaced course at the number of places in a week, a value no real place has: with 240
  // places, 17 stays 17 and anything from 240 up becomes 240.
  Origine = Place() <= semaine - 1 ? Place() : semaine;
  // Must follow the line above, since it may replace Place by a display place. Origine then
  // differs from Place, which is how the hover and the double click recognise a course not
  // standing there.
  CalculerPlaceAffichage();
  Cible = Place();
  DureeCible = DureeOrigine = Duree();
}

void TBlocDeplacement::CreerFormes() {
  TGrilleZoom* g = GrilleZoom();
  if (!Autorise || !g || NombreCours() < 1) return;
  const std::vector<TJourneeRessourceZoom*> journees = g->JourneesDuDeplacement(Cours(1), 0, false);
  // Checked before the old shapes are freed, so a move that concerns no day keeps the existing
  // ones.
  if (journees.empty()) return;
  LibererFormes();
  for (TJourneeRessourceZoom* j : journees) AjouterFormeBloc<TBlocShapeDeplacement>(this, j);
  Actualiser();
}

void TBlocDeplacement::CreerAutresFormes() {
  TGrilleZoom* g = GrilleZoom();
  if (!Autorise || !g || NombreCours() < 1) return;
  const std::vector<TJourneeRessourceZoom*> journees = g->JourneesDuDeplacement(Cours(1), 0, false);
  if (journees.empty()) return;
  GarderFormeCourante();
  for (TJourneeRessourceZoom* j : journees)
    if (j != JourneeCourante()) AjouterFormeBloc<TBlocShapeDeplacement>(this, j);
  PlacerFormes();
}

bool TBlocDeplacement::SelectionnerForme(TBlocShape* forme) {
  const bool nouvelle = TBloc::SelectionnerForme(forme);
  // The replacement follows the selected shape's row, only when the selection changed;
  // SelectionnerJournee below does it each time.
  if (nouvelle && remplacement_ && JourneeCourante()) remplacement_->ChoisirLigne(JourneeCourante()->Ressource);
  return nouvelle;
}

bool TBlocDeplacement::SelectionnerJournee(TOWKJourneeRessource* journee) {
  const bool nouvelle = TBloc::SelectionnerJournee(journee);
  if (remplacement_ && JourneeCourante()) remplacement_->ChoisirLigne(JourneeCourante()->Ressource);
  return nouvelle;
}

void TBlocDeplacement::SetFormesVisibles(bool visibles) {
  TBlocShapeDeplacement* forme = FormeDeplacement();
  TGrilleZoom* g = GrilleZoom();
  if (forme && forme->Visible() != visibles) {
    forme->SetVisible(visibles);
    if (!visibles) {
      // Hiding the block abandons the replacement under way.
      remplacement_.reset();
      if (g && NombreCours() > 0) g->InvaliderJourneesDuCours(Cours(1));
      BarreSemainesAReconstruire = true;
    }
    if (TOWKJourneeRessource* j = JourneeCourante(); j && g) {
      // The cell of the shape's start: its day's index, its place within the day.
      const Integer temps = std::max<Integer>(0, Integer(Place()) - j->PremierePlace);
      forme->Cellule = g->Orientation() == 2 ? TCoordonneeGrille{j->Indice, temps} : TCoordonneeGrille{temps, j->Indice};
    }
    if (visibles && g && NombreCours() > 0) g->InvaliderJourneesDuCours(Cours(1));
    SignalerFiche();
  }
  TBloc::SetFormesVisibles(visibles);
}

void TBlocDeplacement::SignalerFiche() {
  if (!FormeVisible() || NombreCours() < 1) {
    // Only the block that told is heard hiding: the others were never shown.
    if (signale_) SignalerBlocDeplace(nullptr);
    signale_ = false;
    return;
  }
  const Cardinal remplacee = remplacement_ ? remplacement_->Remplacee() : 0;
  const Cardinal cible = remplacement_ ? remplacement_->Cible() : 0;
  // Built on Cible, not Place, so what is told follows a drag or resize before the release.
  const TBlocDeplaceFiche b = LireBlocDeplaceFiche(Cours(1), Cible, false, remplacee, cible);
  SignalerBlocDeplace(&b);
  signale_ = true;
}

bool TBlocDeplacement::AfficherPourCours(TBlocCours* bloc, Cardinal cours) {
  ViderCours();
  TGrilleZoom* g = GrilleZoom();
  TOWKJourneeRessource* journee = bloc ? bloc->JourneeCourante() : nullptr;
  if (!journee && g) journee = g->JourneeDuCours(cours);
  SetJourneeCourante(journee);
  AjouterCours(cours);
  // Without a day there is nowhere to put shapes; the course stays loaded in the block all the
  // same.
  if (!JourneeCourante()) return false;
  CreerFormes();
  CalculerNumeros();
  CalculerSemainesModifiables();
  // Read again, as CreerFormes may have freed the shapes and made new ones.
  TOWKJourneeRessource* j = JourneeCourante();
  const bool concerne = j && CoursConcerneJournee(cours, j->Genre, j->Ressource, TypeDomaineHebdomadaire::Intervalle(1, 52));
  if (concerne) {
    AmenerAuPremierPlan();
    SetFormesVisibles(true);
  }
  return concerne;
}

void TBlocDeplacement::CalculerPlaceAffichage() {
  // A place within the week is displayed as it is; only an unplaced course needs one worked out.
  if (Place() < PlacesSemaineGrille() || NombreCours() < 1) return;
  const Cardinal cours = Cours(1);
  // The evaluation comes first because the best place is read from the course's record just after.
  EvaluerPlacesCoursGrille(cours, SemainesModifiables());
  if (remplacement_) {
    SetPlace(Cible);
    return;
  }
  SetPlace(PlaceAffichageSurJournee(*this, LireCoursDeplacement(cours).MeilleurePlace));
}

void TBlocDeplacement::PreparerRemplacement(Cardinal ressource, Cardinal cours) {
  // Any earlier replacement goes first. The new one gets the course's resources as a sorted list,
  // and the current day's resource, or 0 without a day.
  remplacement_.reset();
  const std::vector<Cardinal> ressources = RessourcesDuCoursDeGenre(cours, ressource);
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  for (Cardinal r : ressources) TableIndInsererTrie(r, liste);
  remplacement_ = std::make_unique<TRemplacementRessource>(cours, liste, JourneeCourante() ? JourneeCourante()->Ressource : 0);
}

bool TBlocDeplacement::RemplacementEnCours() const { return remplacement_ && remplacement_->EnCours(); }

bool TBlocDeplacement::RemplacementSurOrigine() const { return remplacement_ && Origine == Cible; }

void TBlocDeplacement::CalculerRedimensionnement(bool verrouille) {
  if (verrouille || NombreCours() < 1) {
    // With all flags cleared the hover has no edge to offer, so no resize can start.
    peut_ = {};
    return;
  }
  const TDureesPossibles d = DureesPossiblesCours(Cours(1), SemainesModifiables());
  // Qualified because the class has a method of the same name that hides the function.
  peut_ = geometrie_deplacement::FlagsRedimensionnement(Integer(Duree()), d.VersDebut, d.VersFin, d.Minimum);
}

void TBlocDeplacement::CalculerNumeros() {
  if (!Autorise || !AvecNumeros) return;
  const std::vector<Cardinal> fiche = CoursDeFiche();
  const Cardinal cours = !fiche.empty() ? fiche.front() : (NombreCours() > 0 ? Cours(1) : 0);
  if (cours == 0) return;
  const TCoursDeplacement c = LireCoursDeplacement(cours);
  const TResultatTestPlacement t =
      ServicesDeplacement.TesterPlacement(cours, Place(), Duree(), DomaineTraitement(), SemainesModifiables(), false);
  // A refused placement gives an empty set of weeks.
  const TypeDomaineHebdomadaire w = t.Code == 0 ? t.Semaines : TypeDomaineHebdomadaire{};
  for (Integer i = 0; i < NombrePaires(); ++i) {
    auto* f = dynamic_cast<TBlocShapeDeplacement*>(Paire(i).Forme);
    TOWKJourneeRessource* j = Paire(i).Journee;
    if (!f || !j) continue;
    // The tested weeks are matched with those of each shape's own day, so two shapes may differ.
    // With no text, a variable course changes the frame's colour and any other keeps the colour it
    // had.
    f->Texte = NumeroSemaine(w, j->Semaines);
    if (!f->Texte.empty())
      f->CouleurCadre = TColor(0x00BF00);
    else if (c.Variable)
      f->CouleurCadre = TColor(0xFFB793);
  }
}

void TBlocDeplacement::EffacerNumeros() {
  for (Integer i = 0; i < NombrePaires(); ++i)
    if (auto* f = dynamic_cast<TBlocShapeDeplacement*>(Paire(i).Forme)) {
      f->Texte.clear();
      f->CouleurCadre = TColor(0x00BF00);
      f->Invalidate();
    }
}

void TBlocDeplacement::CalculerSemainesModifiables() {
  if (!Autorise) return;
  const TypeDomaineHebdomadaire modifiables = SemainesModifiables();
  // A day is modifiable when it shares at least one week with the modifiable ones: weeks 1-10
  // against 11-20 share none and give false. The hover reads the flag before offering a resize.
  for (Integer i = 0; i < NombrePaires(); ++i)
    if (auto* f = dynamic_cast<TBlocShapeDeplacement*>(Paire(i).Forme))
      f->SemainesModifiables = Paire(i).Journee && !(Paire(i).Journee->Semaines * modifiables).EstVide();
}

void TBlocDeplacement::ActualiserDeplacement() {
  if (!FormeVisible()) return;
  const std::vector<Cardinal> fiche = CoursDeFiche();
  // The trial is made for a single course; with several on the card, or none, only the mark and
  // the announcements are updated.
  if (Redimensionnement == 1 && fiche.size() == 1) {
    EssayerPlaceEtDuree(fiche.front(), Cible, DureeCible, SemainesModifiables());
    BarreSemainesAReconstruire = true;
  }
  SetAspect(MarquePlace(Cible));
  SignalerFiche();
  ServicesHotesAffichage.AfficherFicheCoursPres(RectangleFormeCourante());
}
