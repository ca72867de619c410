// Painting of the grid control's cell window: the owner's cells (with the
// walk events that keep its data cursor in step), the grid lines and the
// frame, between OnPrePaint and OnPostPaint.
#include "grid/Grille.h"

#include "platform/qt/Graphics.h"

using namespace geometrie_grille;

void TGrille::Paint() {
  TPanel::Paint();
  // Grille is null until a control sets it, and the window then paints as a plain panel.
  if (Grille) Grille->PeindreCellules(Canvas(), ClientRect());
}

void TGrilleControle::DessinerCellule(TObject* sender, Integer col, Integer row, const TRect& rect) {
  if (OnDrawCell) OnDrawCell(sender, col, row, rect);
}

// The order decides what ends up on top: cells and lines in the order cellulesAvantLignes_ gives,
// then the frame over both at the edges, then whatever OnPostPaint draws.
void TGrilleControle::PeindreCellules(TCanvas* canvas, const TRect& client) {
  AvantPeinture();
  if (OnPrePaint) OnPrePaint(this);
  const Integer largeur = client.Width(), hauteur = client.Height();
  auto cellules = [&] {
    TEvenementsParcours e;
    // An event without a handler becomes an empty function instead of a wrapper that would call
    // nothing. The wrapper holds a reference to the event member, not a copy, which is enough
    // because e lives only for this walk.
    auto sauve = [this](const TSauveRestaureEvent& ev) {
      return ev ? std::function<void()>([this, &ev] { ev(this); }) : std::function<void()>();
    };
    auto acces = [this](const TAccederEvent& ev) {
      return ev ? std::function<void(TCoordonneeGrille)>([this, &ev](TCoordonneeGrille c) { ev(this, c); })
                : std::function<void(TCoordonneeGrille)>();
    };
    e.SauverLigne = sauve(SurSauverPointeursLigne);
    e.SauverColonne = sauve(SurSauverPointeursColonne);
    e.RestaurerLigne = sauve(SurRestaurerPointeursLigne);
    e.RestaurerColonne = sauve(SurRestaurerPointeursColonne);
    e.PremierLigne = acces(SurAccederAuPremierLigne);
    e.PremierColonne = acces(SurAccederAuPremierColonne);
    e.AvancerLigne = acces(SurAvancerLigne);
    e.AvancerColonne = acces(SurAvancerColonne);
    // Every cell is walked (the owner's cursor keeps step); only those that
    // meet the clipping region are drawn.
    const TRect clip = canvas->ClipRect();
    e.Cellule = [&](Integer c, Integer r, const TRect& rect) {
      // Strict comparisons leave out cells that merely touch the clip: with a clip from 100 to
      // 200, a cell from 200 to 300 fails 200 < 200 and is not drawn.
      if (rect.Left < clip.Right && clip.Left < rect.Right && rect.Top < clip.Bottom && clip.Top < rect.Bottom)
        DessinerCellule(FenetreCellules(), c, r, rect);
    };
    ParcourirCellules(PrioriteAffichage, largeur, hauteur, colWidth_, rowHeight_, e);
  };
  auto lignes = [&](TDirectionStyle direction) {
    TRequeteSeparateur requete;
    // Without a handler requete stays empty, which leaves the choice of separators to the rule in
    // TraitsLignes.
    if (SurRequeteSeparateurGrille)
      requete = [this](TDirectionStyle d, TCoordonneeGrille c) { return SurRequeteSeparateurGrille(this, d, c); };
    const Integer parGroupe = direction == dsHorizontal ? cellulesParLigne_ : cellulesParColonne_;
    TPen* pen = canvas->Pen();
    // Each line sets its own pen width, so the canvas's width is kept here and put back after the
    // loop.
    const Integer epaisseur = pen->Width();
    for (const TTrait& t : TraitsLignes(direction, largeur, hauteur, colWidth_, rowHeight_, colCount_, rowCount_,
                                        parGroupe, Cell3D(), requete)) {
      pen->SetColor(t.Couleur == ctLignes ? LinesColor() : t.Couleur == ctNoir ? clBlack : Color());
      pen->SetWidth(t.Epaisseur);
      canvas->MoveTo(t.X1, t.Y1);
      canvas->LineTo(t.X2, t.Y2);
    }
    pen->SetWidth(epaisseur);
  };
  // Whichever pass runs second covers the other where they overlap, so cells drawn last can hide
  // grid lines.
  if (cellulesAvantLignes_) {
    cellules();
    lignes(dsHorizontal);
    lignes(dsVertical);
  } else {
    lignes(dsHorizontal);
    lignes(dsVertical);
    cellules();
  }
  // A copy, because client is const and Frame3D shrinks the rectangle it is given.
  TRect cadre = client;
  if (GrilleBevelWidth() < 1) {
    const Integer etat = canvas->SaveDC();
    canvas->Brush()->SetColor(LinesColorCadre());
    canvas->FrameRect(cadre);
    canvas->RestoreDC(etat);
  } else {
    Frame3D(canvas, cadre, clBlack, clBtnHighlight, GrilleBevelWidth());
  }
  if (OnPostPaint) OnPostPaint(this);
}
