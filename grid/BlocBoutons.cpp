/*
 * Keeps the strip's layout, selection and displayed courses in step, and draws them. Dessiner sets
 * the strip, and Cliquer and CoursSousPoint then test points against that stored strip, so a point
 * is judged by the last layout. Cliquer scrolls by itself but does not select: the caller passes
 * the course it answers to SelectionnerCours, and redraws.
 */
#include "grid/BlocBoutons.h"

#include <algorithm>

#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"

using namespace geometrie_zoom;

bool TListeIndices::Contient(Integer i) const { return std::binary_search(v_.begin(), v_.end(), i); }

bool TListeIndices::Inserer(Integer i) {
  // The list stays sorted and without duplicates, which the binary searches rely on: 2 put into
  // {1, 3} lands before the 3.
  auto it = std::lower_bound(v_.begin(), v_.end(), i);
  if (it != v_.end() && *it == i) return false;
  v_.insert(it, i);
  return true;
}

bool TListeIndices::Retirer(Integer i) {
  auto it = std::lower_bound(v_.begin(), v_.end(), i);
  // lower_bound may stop on a larger value: looking for 2 in {1, 3} finds 3, which must stay.
  if (it == v_.end() || *it != i) return false;
  v_.erase(it);
  return true;
}

void TBlocBoutons::SetNombreCours(Integer n) {
  if (n == nombreCours_) return;
  nombreCours_ = n;
  if (Affiches.EstVide()) Affiches.Inserer(1);
  CalculerDisposition();
}

void TBlocBoutons::SetBande(const TRect& bande) {
  if (bande == bande_) return;
  bande_ = bande;
  CalculerDisposition();
}

void TBlocBoutons::CalculerDisposition() {
  // The current first course is passed back in, so that a new size or count starts from the
  // present scroll position. TempsVertical is a plain field: changing it does not lay the strip
  // out again by itself.
  disposition_ = DisposerBoutons(bande_, TempsVertical, nombreCours_, disposition_.Premier);
}

void TBlocBoutons::SelectionnerCours(Integer index, bool ctrl) {
  if (!ctrl) {
    Selection.Vider();
    Selection.Inserer(index);
  } else if (!Selection.Inserer(index))
    Selection.Retirer(index);
  if (!Selection.EstVide())
    Affiches = Selection;
  else
    Affiches.Inserer(1);
}

void TBlocBoutons::Dessiner(TCanvas* canvas, TRect& r, Integer epaisseur, const std::function<Byte(Integer)>& etat) {
  InflateRect(r, -1, -1);
  SetBande(CalculerBande(r, epaisseur));
  TBrush* brosse = canvas->Brush();
  const TColor couleurBrosse = brosse->Color();
  // Black under a hatch of the button face.
  brosse->SetColor(clBlack);
  canvas->FillRect(bande_);
  brosse->SetColor(clBtnFace);
  brosse->SetStyle(bsBDiagonal);
  canvas->Rectangle(bande_);
  // Back to solid before the cells are filled, or they would be hatched too.
  brosse->SetStyle(bsSolid);
  // Frame3D gets a copy, so that bande_, from which the cells and the hit tests are worked out,
  // stays as it was.
  TRect cadre = bande_;
  Frame3D(canvas, cadre, clBtnHighlight, clBtnShadow, 1);

  // With fewer courses than cells, the cells left over keep the hatched background.
  const Integer n = std::min(nombreCours_, disposition_.NombreCases);
  for (Integer c = 1; c <= n; ++c) {
    TRect cellule = CaseBande(bande_, TempsVertical, c);
    const Integer x = CoursDeCase(disposition_, c);
    bool enfonce = false;
    if (EstCaseFleche(disposition_, c)) {
      brosse->SetColor(clBtnFace);
      canvas->FillRect(cellule);
      TRect f = cellule;
      InflateRect(f, -2, -2);
      const Integer mx = (f.Left + f.Right) / 2, my = (f.Top + f.Bottom) / 2;
      std::vector<TPoint> triangle;
      const bool premiere = c == 1;
      if (TempsVertical)
        triangle = premiere ? std::vector<TPoint>{{mx, f.Top}, {f.Left, f.Bottom}, {f.Right, f.Bottom}}
                            : std::vector<TPoint>{{f.Left, f.Top}, {f.Right, f.Top}, {mx, f.Bottom}};
      else
        triangle = premiere ? std::vector<TPoint>{{f.Left, my}, {f.Right, f.Top}, {f.Right, f.Bottom}}
                            : std::vector<TPoint>{{f.Left, f.Top}, {f.Left, f.Bottom}, {f.Right, my}};
      brosse->SetColor(clBlack);
      const TColor plume = canvas->Pen()->Color();
      canvas->Pen()->SetColor(clBlack);
      canvas->Polygon(triangle);
      canvas->Pen()->SetColor(plume);
    } else {
      TColor fond = clBtnFace;
      // Tested before Affiches because a selected course is normally in both lists, and yellow
      // must win over white.
      if (Selection.Contient(x)) {
        fond = clYellow;
        enfonce = true;
      } else if (Affiches.Contient(x)) {
        fond = clWhite;
        enfonce = true;
      }
      brosse->SetColor(fond);
      canvas->FillRect(cellule);
      TFont* police = canvas->Font();
      const Integer taille = police->Size();
      const TColor couleur = police->Color();
      police->SetSize(TaillePolice);
      // Without a state function the value is 2, which leaves the number in the font's own colour.
      const Byte e = etat ? etat(x) : 2;
      if (e == 1) police->SetColor(clRed);
      else if (e == 5) police->SetColor(clGreen);
      TRect texte = cellule;
      const bool opaque = canvas->BkOpaque();
      // The number is drawn without a background of its own, so that the cell's colour shows
      // around it.
      canvas->SetBkOpaque(false);
      canvas->DrawText(IntToStr(x), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      canvas->SetBkOpaque(opaque);
      police->SetSize(taille);
      police->SetColor(couleur);
    }
    Frame3D(canvas, cellule, enfonce ? clBtnShadow : clBtnHighlight, enfonce ? clBtnHighlight : clBtnShadow, 1);
  }
  brosse->SetColor(couleurBrosse);
  // What is left of r for the texts.
  if (TempsVertical)
    r.Left = bande_.Right;
  else
    r.Top = bande_.Bottom;
  InflateRect(r, 1, 1);
}

bool TBlocBoutons::DansBande(TPoint p) const { return PtInRect(bande_, p); }

TBlocBoutons::TClic TBlocBoutons::Cliquer(TPoint p) {
  TClic clic;
  const Integer c = CaseDePoint(bande_, TempsVertical, disposition_, nombreCours_, p);
  if (c == 0) return clic;
  if (!EstCaseFleche(disposition_, c)) {
    clic.Cours = CoursDeCase(disposition_, c);
    return clic;
  }
  const Integer premier = DefilerBoutons(disposition_, nombreCours_, c != 1);
  // At the end of the scroll nothing changes, and the answer is the same as for a press outside
  // the cells: no course, no scrolling.
  if (premier != disposition_.Premier) {
    disposition_.Premier = premier;
    clic.Defilement = true;
  }
  return clic;
}

Integer TBlocBoutons::CoursSousPoint(TPoint p) const {
  const Integer c = CaseDePoint(bande_, TempsVertical, disposition_, nombreCours_, p);
  if (c == 0 || EstCaseFleche(disposition_, c)) return 0;
  return CoursDeCase(disposition_, c);
}
