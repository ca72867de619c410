/*
 * Paints a miniature of one printed sheet. Paint lets the panel draw itself, then DessinerFeuille
 * places the page, turns the millimetre margins into pixels, writes the header and footer and
 * calls DessinerGrille once per sample grid. MesurerGrille fills one TGeometrieGrille that the
 * outline, row and column steps read. The rows set the tops and bottoms of the four sample courses
 * and the columns their lefts and rights, so the courses come last. The steps share the canvas,
 * and those that change its pen or font colour put couleurFont_ back.
 */
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/options/UnitesImpression.h"

namespace {

// Indexed by the sample course's number, for text and for background alike; the first and the last
// course share red.
constexpr TColor kCouleurCoursTemoin[4] = {clRed, clBlue, clGreen, clRed};

}  // namespace

// Example: a 210 by 297 portrait page in a 206 by 306 control. The height gives 300 pixels at
// 1.0101 and the width 212, which does not fit. The width then becomes 200, the scale 200 / 210 =
// 0.952 and the height 283, so the page starts at (3, 11).
bool PlacerPagePrevi(Integer largeurControle, Integer hauteurControle, Integer largeurPage, Integer hauteurPage,
                     TFormat format, TPlacementPagePrevi& placement) {
  // The scale divides by a page side. On false, placement is left as it was, and the caller must
  // reset it.
  if (largeurPage == 0 || hauteurPage == 0) return false;
  // The first side fills its room less 6 pixels; when the other side then
  // does not fit, the other side is fitted instead.
  const auto ajuster = [](Integer place1, Integer page1, Integer place2, Integer page2, Integer& cote1,
                          Integer& cote2, double& echelle) {
    cote1 = place1 - 6;
    echelle = double(cote1) / page1;
    cote2 = ArrondiEntierPair(page2 * echelle);
    // The test asks for the same 6 pixels on the second side, so the page keeps some room around
    // it on both axes.
    if (place2 < cote2 + 6) {
      cote2 = place2 - 6;
      echelle = double(cote2) / page2;
      cote1 = ArrondiEntierPair(page1 * echelle);
    }
  };
  Integer largeur = 0, hauteur = 0;
  double echelle = 0;
  if (format == Portrait)
    ajuster(hauteurControle, hauteurPage, largeurControle, largeurPage, hauteur, largeur, echelle);
  else
    ajuster(largeurControle, largeurPage, hauteurControle, hauteurPage, largeur, hauteur, echelle);
  // The halves are whole numbers: an odd pixel left over goes to the right or the bottom.
  const Integer gauche = (largeurControle - largeur) / 2, haut = (hauteurControle - hauteur) / 2;
  placement.Page = TRect(gauche, haut, gauche + largeur, haut + hauteur);
  placement.Echelle = echelle;
  return true;
}

TQSSkinImpressionPrevi::TQSSkinImpressionPrevi(TComponent* owner)
    : TQSSkinPanel(owner),
      couleurFond_(clWhite),
      couleurMarge_(clRed),
      couleurFont_(clNavy),
      couleurDemiPension_(clLime),
      couleurRecreation_(clYellow),
      couleurFondUni_(0x0080FFFF) {
  SetBevelOuter(bvLowered);
  // This default footer text shows once the footer is switched on; the property's setter replaces
  // it.
  libellePiedDePage_ = TraduireCle("VclPreviPiedDePage");
}

void TQSSkinImpressionPrevi::SetNombreX(Integer v) {
  // Zero is refused because DessinerFeuille divides the sheet's width by this count, and its
  // height by the count down.
  if (v == 0 || v == nombreX_) return;
  nombreX_ = v;
  Invalidate();
}

void TQSSkinImpressionPrevi::SetNombreY(Integer v) {
  if (v == 0 || v == nombreY_) return;
  nombreY_ = v;
  Invalidate();
}

void TQSSkinImpressionPrevi::SetItems1(TStrings* v) {
  // A null list keeps the present labels. The labels go in as given even when right-to-left
  // reading is already on: the reversal happens in SetSensLectureInverse alone, at the moment the
  // direction changes.
  if (v) items1_.Assign(*v);
  Invalidate();
}

void TQSSkinImpressionPrevi::SetItems2(TStrings* v) {
  if (v) items2_.Assign(*v);
  Invalidate();
}

void TQSSkinImpressionPrevi::SetSensLectureInverse(bool v) {
  if (v == sensLectureInverse_) return;
  sensLectureInverse_ = v;
  TStringList* l = ItemsHorizontaux();
  // Swaps the ends inwards: of five labels, 0 goes with 4 and 1 with 3, and the middle one stays.
  // An empty list gives j = -1 and no swap.
  for (Integer i = 0, j = l->Count() - 1; i < j; ++i, --j) l->Exchange(i, j);
  Invalidate();
}

void TQSSkinImpressionPrevi::Paint() {
  TQSSkinPanel::Paint();
  // Counted afresh at each painting. OnPaint comes after the sheet, so its handler draws over it
  // and can read the new placement and grid count.
  grillesDessinees_ = 0;
  DessinerFeuille();
  if (OnPaint) OnPaint(this);
}

void TQSSkinImpressionPrevi::DessinerFeuille() {
  TCanvas* c = Canvas();
  if (!PlacerPagePrevi(Width(), Height(), largeurPage_, hauteurPage_, format_, placement_)) {
    // With no page to draw, the placement is emptied so that DernierePlacement does not go on
    // reporting the page of an earlier painting.
    placement_ = TPlacementPagePrevi();
    return;
  }
  const TRect& page = placement_.Page;
  const double e = placement_.Echelle;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(couleurFond_);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(couleurFond_);
  c->Rectangle(page);

  // The margins, dotted across the whole page.
  const Integer gauche = page.Left + ArrondiEntierPair(margeGauche_ * e);
  // Margins are millimetres, and e turns them into pixels measured inwards from each page side: 10
  // mm at 0.952 gives 10 pixels.
  const Integer droite = page.Right - ArrondiEntierPair(margeDroite_ * e);
  const Integer haut = page.Top + ArrondiEntierPair(margeHaut_ * e);
  const Integer bas = page.Bottom - ArrondiEntierPair(margeBas_ * e);
  c->Pen()->SetStyle(psDot);
  c->Pen()->SetColor(couleurMarge_);
  c->Brush()->SetStyle(bsClear);
  c->MoveTo(gauche, page.Top);
  c->LineTo(gauche, page.Bottom);
  c->MoveTo(droite, page.Top);
  c->LineTo(droite, page.Bottom);
  c->MoveTo(page.Left, haut);
  c->LineTo(page.Right, haut);
  c->MoveTo(page.Left, bas);
  c->LineTo(page.Right, bas);

  // Header and footer.
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Font()->SetName("Small Font");
  c->Font()->SetSize(5);
  c->Font()->SetColor(couleurFont_);
  c->Brush()->SetStyle(bsClear);
  if (afficheNomEtablissement_) c->TextOut(gauche, haut + 1, TraduireCle("VclPreviEtablissement"));
  // The pieces wanted on the right are joined first and measured as one text, so that it ends at
  // the right margin whichever of them are on.
  std::string droiteEntete;
  if (afficheLaDate_) droiteEntete += TraduireCle("VclPreviDate") + " ";
  if (afficheLeNumeroPage_) droiteEntete += TraduireCle("VclPreviPage") + " ";
  if (afficheNomDeLabase_) droiteEntete += TraduireCle("VclPreviBase") + " ";
  if (!droiteEntete.empty()) c->TextOut(droite - c->TextWidth(droiteEntete), haut + 1, droiteEntete);
  // The header's 7 pixels are kept free even when none of its texts is shown, while the footer
  // takes its 7 only when it is on.
  const Integer hautGrilles = haut + 7;
  Integer basGrilles = bas;
  if (piedDePage_) {
    basGrilles = bas - 7;
    // A copy is shortened to fit: the footer text itself is kept whole, so
    // a wider preview shows it again.
    std::string pied = libellePiedDePage_;
    while (!pied.empty() && c->TextWidth(pied) > droite - gauche - 2) pied.pop_back();
    // When nothing of the footer fits, the height of an "X" stands in, so the centring still has a
    // height to work with.
    const Integer h = c->TextHeight(pied.empty() ? std::string("X") : pied);
    c->TextOut(gauche + 2, basGrilles + (7 - h) / 2, pied);
  }

  // The grids.
  Font()->SetSize(6);
  if (typeDessin_ == Planning) {
    c->Font()->SetName("Small Font");
    c->Font()->SetSize(6);
    c->Font()->SetColor(couleurFont_);
  } else {
    c->Font()->SetSize(6);
  }
  const Integer W = droite - gauche, H = basGrilles - hautGrilles;
  // Joined planning grids are drawn as one grid over the whole area, with its lines forced on. The
  // field is written directly because its setter would ask for another painting from inside this
  // one; the property reads true from then on.
  if (typeDessin_ == Planning && avecGrillesAccolees_) {
    afficheQuadrillage_ = true;
    DessinerGrille(c, gauche + 5, hautGrilles + 5, W - 5, H - 5);
    return;
  }
  // Each cell gives up 5 pixels on its left and top as a gap. With W = 200 and two grids across,
  // lc is 99: the grids start 5 and 104 pixels from the margin and are 94 wide.
  const Integer lc = (W - nombreX_) / nombreX_, hc = (H - nombreY_) / nombreY_;
  for (Integer y = 0; y < nombreY_; ++y)
    for (Integer x = 0; x < nombreX_; ++x)
      DessinerGrille(c, gauche + x * lc + 5, hautGrilles + y * hc + 5, lc - 5, hc - 5);
}

// Where a sample grid's parts go: its legend bands, its body, the row and
// column steps, and which way the days and hours run.
struct TQSSkinImpressionPrevi::TGeometrieGrille {
  Integer X, Y, W;
  // The span below the title, legend bands included; the four Corps fields at the end give the
  // part inside the bands.
  Integer CorpsHaut, CorpsBas;
  TStringList* Colonnes;
  TStringList* Lignes;
  // Days and hours take opposite axes, so just one of LignesHoraires and ColonnesHoraires is true.
  bool JoursEnColonnes, LignesHoraires, ColonnesHoraires, SeparationsHoraires;
  // Lw is the width of a side legend, Lh the height of a top or bottom one, Lc the column step and
  // Hl the row step.
  Integer Lw, Lh, Lc, Hl, HauteurPolice;
  Integer GaucheCorps, DroiteCorps, HautCorps, BasCorps;
};

// Days keep their own text. Hours give an empty text when they are shown inside the courses, or
// their position from 1 when numbered by sequence, whatever the list holds.
std::string TQSSkinImpressionPrevi::LibelleGrille(TStringList* l, Integer i, bool horaire) const {
  if (!horaire) return l->Strings(i);
  if (horairesAffiches_ == PreviHorairesDansCours) return std::string();
  if (horairesAffiches_ == PreviHorairesParSequence) return std::to_string(i + 1);
  return l->Strings(i);
}

// Puts the pen back to couleurFont_, so a coloured separation does not tint what is drawn after
// it.
void TQSSkinImpressionPrevi::Trait(TCanvas* c, Integer x1, Integer y1, Integer x2, Integer y2, TColor couleur) const {
  c->Pen()->SetColor(couleur);
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
  c->Pen()->SetColor(couleurFont_);
}

void TQSSkinImpressionPrevi::DessinerGrille(TCanvas* c, Integer x, Integer y, Integer w, Integer h) {
  // Counted before measuring: a grid without labels, which stops after its title, still counts.
  ++grillesDessinees_;
  c->Pen()->SetColor(couleurFont_);
  c->Font()->SetColor(couleurFont_);
  c->Brush()->SetStyle(bsClear);
  // Title.
  {
    TRect r(x + 2, y, x + w - 2, y + h - 2);
    std::string titre = TraduireCle("VclPreviTitre") + " " + commentaireTitre_;
    c->DrawText(titre, r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  TGeometrieGrille g;
  if (!MesurerGrille(c, x, y, w, h, g)) return;
  DessinerContoursGrille(c, g);
  // Starts at zero because a side still at 0 later means that the course's row or column was not
  // drawn.
  TRect cours[4] = {};
  DessinerLignesGrille(c, g, cours);
  DessinerColonnesGrille(c, g, cours);
  DessinerCoursTemoins(c, cours);
}

// The legends' sizes and the steps of rows and columns (false without
// rows or columns: nothing more is drawn).
bool TQSSkinImpressionPrevi::MesurerGrille(TCanvas* c, Integer x, Integer y, Integer w, Integer h,
                                           TGeometrieGrille& g) {
  g.X = x;
  g.Y = y;
  g.W = w;
  // The title takes 9 pixels and 2 stay free below, so the body ends at y + h - 2.
  g.CorpsHaut = y + 9;
  const Integer corpsHauteur = h - 11;
  g.CorpsBas = g.CorpsHaut + corpsHauteur;
  g.JoursEnColonnes = orientation_ == Abscisse;
  g.Colonnes = g.JoursEnColonnes ? &items1_ : &items2_;
  g.Lignes = g.JoursEnColonnes ? &items2_ : &items1_;
  g.LignesHoraires = g.JoursEnColonnes;
  g.ColonnesHoraires = !g.JoursEnColonnes;
  g.SeparationsHoraires = typeDessin_ == EmploiDuTemps || !avecGrillesAccolees_;
  // Leaves before the divisions by the row and column counts below.
  if (g.Colonnes->Count() == 0 || g.Lignes->Count() == 0) return false;

  Integer lw = 0, lhMax = 0, cwMax = 0;
  for (Integer i = 0; i < g.Lignes->Count(); ++i) {
    const std::string t = LibelleGrille(g.Lignes, i, g.LignesHoraires);
    lw = std::max(lw, c->TextWidth(t));
    lhMax = std::max(lhMax, c->TextHeight(t.empty() ? std::string("X") : t));
  }
  lw += 6;
  for (Integer i = 0; i < g.Colonnes->Count(); ++i)
    cwMax = std::max(cwMax, c->TextWidth(LibelleGrille(g.Colonnes, i, g.ColonnesHoraires)));
  g.HauteurPolice = c->Font()->Height();  // negative for a size in points
  // A font height of -8 gives a legend band of 12 pixels.
  const Integer lh = std::abs(g.HauteurPolice - 4);
  Integer lc = (w - (Integer(legendeGauche_) + Integer(legendeDroite_)) * lw) / g.Colonnes->Count();
  Integer hl = (corpsHauteur - (Integer(legendeHaut_) + Integer(legendeBas_)) * lh) / g.Lignes->Count();
  g.Lw = lw;
  g.Lh = lh;
  // A column is never narrower than its widest label plus 6. With 74 pixels for five columns the
  // share is 14, but a 12-pixel label asks for 18: four columns then fit, and
  // DessinerColonnesGrille leaves the fifth out.
  g.Lc = std::max(lc, cwMax + 6);
  g.Hl = std::max(hl, lhMax + 4);

  g.GaucheCorps = x + (legendeGauche_ ? lw : 0);
  g.DroiteCorps = x + w - (legendeDroite_ ? lw : 0);
  g.HautCorps = g.CorpsHaut + (legendeHaut_ ? lh : 0);
  g.BasCorps = g.CorpsBas - (legendeBas_ ? lh : 0);
  return true;
}

// The legend bands' outlines and the body's frame (its left side drawn with
// the columns).
void TQSSkinImpressionPrevi::DessinerContoursGrille(TCanvas* c, const TGeometrieGrille& g) const {
  // The outline switches are set for days and hours, so the orientation decides which of them
  // governs the column legends and which the row legends.
  const bool contourColonnes = g.JoursEnColonnes ? afficheContourJours_ : afficheContourHoraires_;
  const bool contourLignes = g.JoursEnColonnes ? afficheContourHoraires_ : afficheContourJours_;
  if (contourColonnes) {
    if (legendeHaut_) Trait(c, g.GaucheCorps, g.CorpsHaut, g.DroiteCorps, g.CorpsHaut, couleurFont_);
    if (legendeBas_) Trait(c, g.GaucheCorps, g.CorpsBas, g.DroiteCorps, g.CorpsBas, couleurFont_);
  }
  if (contourLignes) {
    if (legendeGauche_) Trait(c, g.X, g.HautCorps, g.X, g.BasCorps, couleurFont_);
    if (legendeDroite_) Trait(c, g.X + g.W, g.HautCorps, g.X + g.W, g.BasCorps, couleurFont_);
  }
  Trait(c, g.GaucheCorps, g.BasCorps, g.DroiteCorps, g.BasCorps, couleurFont_);
  Trait(c, g.DroiteCorps, g.HautCorps, g.DroiteCorps, g.BasCorps, couleurFont_);
  Trait(c, g.GaucheCorps, g.HautCorps, g.DroiteCorps, g.HautCorps, couleurFont_);
}

// The rows: their legends, the lunch and break separations on hour rows,
// the grid lines; the sample courses' tops and bottoms.
void TQSSkinImpressionPrevi::DessinerLignesGrille(TCanvas* c, const TGeometrieGrille& g, TRect (&cours)[4]) const {
  const Integer x = g.X, w = g.W, hl = g.Hl;
  Integer yl = g.HautCorps;
  // A row is drawn when it starts far enough above the bottom for its text: with a font height of
  // -8, more than 12 pixels. Unlike a column, it need not fit whole.
  for (Integer i = 0; i < g.Lignes->Count() && yl < g.BasCorps + g.HauteurPolice - 4; ++i, yl += hl) {
    const std::string t = LibelleGrille(g.Lignes, i, g.LignesHoraires);
    if (legendeGauche_) {
      TRect r(x, yl, g.GaucheCorps, yl + hl);
      c->DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (legendeDroite_) {
      TRect r(g.DroiteCorps, yl, x + w, yl + hl);
      c->DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const Integer fin = yl + hl;
    if (g.LignesHoraires && g.SeparationsHoraires) {
      // The two lunch lines enclose the fifth and sixth hours. With the body starting at 50 and
      // rows of 10, they fall at 91, just under the fourth row, and at 109, just above the end of
      // the sixth.
      if (afficheDemiPension_ && i == 3) Trait(c, g.GaucheCorps, fin + 1, g.DroiteCorps, fin + 1, couleurDemiPension_);
      if (afficheDemiPension_ && i == 5) Trait(c, g.GaucheCorps, fin - 1, g.DroiteCorps, fin - 1, couleurDemiPension_);
      if ((afficheRecreationMatin_ && i == 1) || (afficheRecreationSoir_ && i == 7))
        Trait(c, g.GaucheCorps, fin + 1, g.DroiteCorps, fin + 1, couleurRecreation_);
    }
    // Day rows are ruled whether or not the grid lines are on. A line that would reach the body's
    // bottom is left out, as the frame is already there.
    if ((afficheQuadrillage_ || !g.LignesHoraires) && fin < g.BasCorps)
      Trait(c, g.GaucheCorps, fin, g.DroiteCorps, fin, couleurFont_);
    for (Integer k = 0; k < 4; ++k) {
      // Sample k sits on row k; the added pixel at its top keeps it off the line above.
      const Integer ligneCours = k < 3 ? k : 3;
      if (i == ligneCours) {
        cours[k].Top = yl + 1;
        cours[k].Bottom = fin;
      }
    }
  }
}

// The columns: their legends, the separations on hour columns, the grid
// lines; the sample courses' lefts and rights.
void TQSSkinImpressionPrevi::DessinerColonnesGrille(TCanvas* c, const TGeometrieGrille& g,
                                                    TRect (&cours)[4]) const {
  const Integer lc = g.Lc;
  Trait(c, g.GaucheCorps, g.HautCorps, g.GaucheCorps, g.BasCorps, couleurFont_);
  Integer xc = g.GaucheCorps;
  for (Integer i = 0; i < g.Colonnes->Count() && xc + lc <= g.DroiteCorps; ++i, xc += lc) {
    const std::string t = LibelleGrille(g.Colonnes, i, g.ColonnesHoraires);
    if (legendeHaut_) {
      TRect r(xc, g.CorpsHaut, xc + lc, g.HautCorps);
      c->DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (legendeBas_) {
      TRect r(xc, g.BasCorps, xc + lc, g.CorpsBas);
      c->DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const Integer fin = xc + lc;
    if (g.ColonnesHoraires && g.SeparationsHoraires) {
      if (afficheDemiPension_ && i == 3) Trait(c, fin + 1, g.HautCorps, fin + 1, g.BasCorps, couleurDemiPension_);
      if (afficheDemiPension_ && i == 5) Trait(c, fin - 1, g.HautCorps, fin - 1, g.BasCorps, couleurDemiPension_);
      if ((afficheRecreationMatin_ && i == 1) || (afficheRecreationSoir_ && i == 7))
        Trait(c, fin - 1, g.HautCorps, fin - 1, g.BasCorps, couleurRecreation_);
    }
    if (afficheQuadrillage_ || !g.ColonnesHoraires) Trait(c, fin, g.HautCorps, fin, g.BasCorps, couleurFont_);
    for (Integer k = 0; k < 4; ++k) {
      // The first three samples share the first column and the fourth goes to the second, so with
      // one column drawn the fourth keeps a zero side and is skipped.
      const Integer colonneCours = k < 3 ? 0 : 1;
      if (i == colonneCours) {
        cours[k].Left = xc + 1;
        cours[k].Right = fin;
      }
    }
  }
}

// The sample courses in the colours chosen, with their hours' box when the
// hours are shown in the courses.
void TQSSkinImpressionPrevi::DessinerCoursTemoins(TCanvas* c, const TRect (&cours)[4]) const {
  for (Integer k = 0; k < 4; ++k) {
    const TRect& r = cours[k];
    if (r.Left == 0 || r.Top == 0 || r.Right == 0 || r.Bottom == 0) continue;
    TColor texte = clBlack;
    switch (couleurCoursTemoin_) {
      case PreviCouleurSans:
        break;
      case PreviCouleurTexteSite:
      case PreviCouleurTexteMatiere:
        texte = kCouleurCoursTemoin[k];
        break;
      case PreviCouleurFondSite:
      case PreviCouleurFondMatiere:
        c->Brush()->SetColor(kCouleurCoursTemoin[k]);
        c->FillRect(r);
        break;
      case PreviCouleurFondUni:
        c->Brush()->SetColor(couleurFondUni_);
        c->FillRect(r);
        break;
    }
    if (horairesAffiches_ == PreviHorairesDansCours) {
      c->Brush()->SetColor(clWhite);
      c->Pen()->SetColor(clBlack);
      // The hours' box takes the top left third of the course each way.
      c->Rectangle(r.Left, r.Top, r.Left + r.Width() / 3, r.Top + r.Height() / 3);
      c->Pen()->SetColor(couleurFont_);
    }
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(texte);
    TRect t = r;
    c->DrawText("xx", t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Restored because the next grid on the sheet uses the same canvas.
    c->Font()->SetColor(couleurFont_);
  }
}
