/*
 * Lets the user pick a colour from two grids, six numeric fields or a hue ring around a square,
 * and runs that dialog modally from a component. Free functions convert between colours, field
 * values, selector bytes and pixels; drawing and mouse handling share them, so a click gives what
 * is shown under it. In the form, a change in one input is pushed to the others, while majRVB_,
 * majTSV_ and depuisSelecteur_ keep the pushed values from coming back as new changes. The
 * component hands its colour, custom colours and next slot to the form and reads them back only
 * after OK.
 */
#include "ui/skin/dialogs/QSbsColorCtrls.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/Bitmaps.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace couleurs_dialogue {

// Listed in grid order, row by row, as TGrilleCouleurs::Case counts cells. Red is in the low byte
// and blue in the third, so 0x0000FF is pure red.
const std::array<TColor, 48> CouleursDeBase = {
    TColor(0x000000), TColor(0x000040), TColor(0x000080), TColor(0x404080), TColor(0x0000FF), TColor(0x8080FF),
    TColor(0x008080), TColor(0x004080), TColor(0x0080FF), TColor(0x4080FF), TColor(0x00FFFF), TColor(0x80FFFF),
    TColor(0x408080), TColor(0x004000), TColor(0x008000), TColor(0x00FF00), TColor(0x00FF80), TColor(0x80FF80),
    TColor(0x808080), TColor(0x404000), TColor(0x408000), TColor(0x808000), TColor(0x40FF00), TColor(0x80FF00),
    TColor(0x808040), TColor(0x800000), TColor(0xFF0000), TColor(0x804000), TColor(0xFFFF00), TColor(0xFFFF80),
    TColor(0xC0C0C0), TColor(0x400000), TColor(0xA00000), TColor(0xFF8080), TColor(0xC08000), TColor(0xFF8000),
    TColor(0x400040), TColor(0x4F4280), TColor(0x800080), TColor(0x400080), TColor(0xC08080), TColor(0xC080FF),
    TColor(0xFFFFFF), TColor(0x800040), TColor(0xFF0080), TColor(0x8000FF), TColor(0xFF00FF), TColor(0xFF80FF),
};

namespace {

Integer Rouge(TColor c) { return Integer(Cardinal(c) & 0xFF); }
Integer Vert(TColor c) { return Integer((Cardinal(c) >> 8) & 0xFF); }
Integer Bleu(TColor c) { return Integer((Cardinal(c) >> 16) & 0xFF); }
Integer Arrondi(double x) { return Integer(std::lround(x)); }

}  // namespace

// Gives hue 0..359 and saturation and value 0..100, the ranges of the dialog's fields. For
// 0x0080FF (red 255, green 128, blue 0), V and S are 100 and h is 128 / 255 / 6 = 0.084, so H is
// 30.
TChampsTSV ChampsDeCouleur(TColor c) {
  const Integer r = Rouge(c), g = Vert(c), b = Bleu(c);
  const Integer max = std::max({r, g, b}), min = std::min({r, g, b});
  TChampsTSV t;
  t.V = Arrondi(max * 100.0 / 255);
  // A grey has no hue, so H and S keep their defaults. The return also avoids dividing by zero, by
  // d for greys and by max for black.
  if (max == min) return t;  // a grey
  t.S = Arrondi(double(max - min) / max * 100);
  const double d = max - min;
  double h;
  if (max == r)
    h = (g - b) / d;
  else if (max == g)
    h = 2 + (b - r) / d;
  else
    h = 4 + (r - g) / d;
  h /= 6;
  // With red largest and blue above green, h is negative: red 255, green 0, blue 128 gives -0.084,
  // which wraps to 0.916 and H = 329.
  if (h < 0) h += 1;
  t.H = Arrondi(h * 359);
  return t;
}

// The inverse of ChampsDeCouleur, up to rounding. For 30, 100, 100 the sector is 0 and f is 0.5,
// so green is 127.5, rounded to 128, and the result is 0x0080FF again.
TColor CouleurDeChamps(Integer h, Integer s, Integer v) {
  const double vv = v * 255.0 / 100, ss = s / 100.0;
  if (s == 0) {
    const Integer g = Arrondi(vv);
    return TColor(g | (g << 8) | (g << 16));
  }
  // The modulo brings a hue of 360 back to sector 0.
  const Integer secteur = Integer(std::floor(h / 60.0)) % 6;
  const double f = h / 60.0 - std::floor(h / 60.0);
  const double p = vv * (1 - ss), q = vv * (1 - ss * f), t = vv * (1 - ss * (1 - f));
  double r, g, b;
  switch (secteur) {
    case 0: r = vv, g = t, b = p; break;
    case 1: r = q, g = vv, b = p; break;
    case 2: r = p, g = vv, b = t; break;
    case 3: r = p, g = q, b = vv; break;
    case 4: r = t, g = p, b = vv; break;
    default: r = vv, g = p, b = q; break;
  }
  return TColor(Arrondi(r) | (Arrondi(g) << 8) | (Arrondi(b) << 16));
}

Integer AngleDuPoint(Integer x, Integer y) {
  const double c = TailleSelecteur / 2.0;
  // The usual atan2 arguments are swapped and y is flipped, because screen ordinates grow
  // downwards: straight up gives 0, right 90, and left -90, which becomes 270.
  double a = std::atan2(x - c, c - y) * 180 / M_PI;  // clockwise from the top
  if (a < 0) a += 360;
  Integer r = Arrondi(a);
  // An angle such as 359.6 rounds to 360. Folding it to 0 keeps the result in 0..359, which
  // DessinerSelecteur needs for its table index.
  return r >= 360 ? 0 : r;
}

namespace {

bool DansEllipse(Integer x, Integer y, double gauche, double droite) {
  // The same bounds serve both axes, so the shape is a circle on the diagonal. The 0.5 tests the
  // pixel's centre instead of its corner.
  const double c = (gauche + droite) / 2, rayon = (droite - gauche) / 2;
  const double dx = x + 0.5 - c, dy = y + 0.5 - c;
  return dx * dx + dy * dy <= rayon * rayon;
}

}  // namespace

// Returns 2 for the square, 1 for the ring and 0 elsewhere, a value AppliquerZone ignores. The
// ring is the outer disc less the same disc shrunk by LargeurAnneau on each side.
Byte ZoneDuPoint(Integer x, Integer y) {
  if (x >= HautCarre && x < BasCarre && y >= HautCarre && y < BasCarre) return 2;
  if (DansEllipse(x, y, 0, TailleSelecteur) &&
      !DansEllipse(x, y, LargeurAnneau, TailleSelecteur - LargeurAnneau))
    return 1;
  return 0;
}

// The hue runs against the angle: 0 degrees gives 255, 180 gives 127 and 359 gives 0.
// DessinerSelecteur uses the same direction for the ring's colours and its marker.
Byte TeinteDeAngle(Integer angle) { return Byte(Arrondi((359 - angle) / 359.0 * 255)); }

void TSDuCarre(Integer x, Integer y, Byte& saturation, Byte& luminosite) {
  // Clamping lets a drag that leaves the square slide along its edge. BasCarre is included,
  // although ZoneDuPoint excludes it, so that 255 can be reached.
  x = std::clamp<Integer>(x, HautCarre, BasCarre);
  y = std::clamp<Integer>(y, HautCarre, BasCarre);
  saturation = Byte(Arrondi(double(x - HautCarre) / (BasCarre - HautCarre) * 255));
  luminosite = Byte(Arrondi(double(y - HautCarre) / (BasCarre - HautCarre) * 255));
}

TColor CouleurSelecteur(Byte teinte, Byte saturation, Byte luminosite) {
  // Bytes become degrees and percentages: 51 is a hue of 72 degrees, or 20 percent for the other
  // two.
  return TUtilitairesCouleur::TSLVersCouleur(teinte * 360.0 / 255, saturation * 100.0 / 255,
                                             luminosite * 100.0 / 255);
}

// nombre is the slot to fill next, and 12 means the row is full: filling starts over at slot 0.
Integer CaseSuivante(Integer nombre) { return nombre >= 12 ? 0 : nombre; }

}  // namespace couleurs_dialogue

using namespace couleurs_dialogue;

// --- the grids -----------------------------------------------------------------

TGrilleCouleurs::TGrilleCouleurs(TComponent* owner) : TCustomControl(owner) {}

TRect TGrilleCouleurs::Case(Integer i) const {
  // Whole pixels only, so spare ones stay at the right and bottom: 165 pixels over 6 columns make
  // cells of 27 and leave 3. The outer max keeps a cell at least 1 pixel wide when the control is
  // tiny.
  const Integer l = std::max<Integer>(Width() / std::max<Integer>(Colonnes, 1), 1);
  const Integer h = std::max<Integer>(Height() / std::max<Integer>(Lignes, 1), 1);
  const Integer x = (i % Colonnes) * l, y = (i / Colonnes) * h;
  return TRect{x, y, x + l, y + h};
}

// Selects the first cell of exactly this colour, or clears the selection if there is none.
// OnChange is not raised, so marking a cell does not change the form's other inputs.
bool TGrilleCouleurs::Marquer(TColor c) {
  auto it = std::find(Couleurs.begin(), Couleurs.end(), c);
  Selection = it == Couleurs.end() ? -1 : Integer(it - Couleurs.begin());
  Invalidate();
  return Selection >= 0;
}

TColor TGrilleCouleurs::CouleurChoisie() const {
  // clNone stands for no valid selection; DepuisGrille tests for it.
  return Selection >= 0 && Selection < Integer(Couleurs.size()) ? Couleurs[std::size_t(Selection)] : clNone;
}

void TGrilleCouleurs::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  for (Integer i = 0; i < Integer(Couleurs.size()); ++i) {
    TRect r = Case(i);
    c->Brush()->SetColor(i == Selection ? clBlack : TColor(0x999999));
    c->FrameRect(TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    c->Brush()->SetColor(Couleurs[std::size_t(i)]);
    c->FillRect(TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2});
  }
}

void TGrilleCouleurs::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  for (Integer i = 0; i < Integer(Couleurs.size()); ++i)
    if (PtInRect(Case(i), {x, y})) {
      Selection = i;
      Invalidate();
      // Raised after Selection is set, because the handler reads CouleurChoisie. Clicking the
      // selected cell raises it again, which brings back its colour after edits elsewhere.
      if (OnChange) OnChange(this);
      return;
    }
}

// --- the dialog ------------------------------------------------------------------

namespace {

// The font and caption are set before returning because callers lay out neighbours from the
// label's measured size.
TLabel* Libelle(TWinControl* parent, const std::string& texte, Integer x, Integer y) {
  auto* l = new TLabel(parent);
  l->SetParent(parent);
  l->Font()->SetName("Arial");
  l->Font()->SetSize(8);
  l->SetCaption(texte);
  l->SetLeft(x);
  l->SetTop(y);
  return l;
}

}  // namespace

TFicheCouleur::TFicheCouleur(TComponent* owner, TQSbsSkinData* donnees, TColor couleur,
                             const std::array<TColor, 12>& perso, Integer caseSuivante)
    : TQSSkinFormArrondie(owner), NombrePerso(caseSuivante) {
  SetCaption("Choix de la couleur");
  SetPosition(poScreenCenter);
  SetAutoScroll(false);
  SetClientWidth(378);
  TLabel* base = Libelle(this, "Couleurs de base", 5, 5);
  GrilleBase = new TGrilleCouleurs(this);
  GrilleBase->SetParent(this);
  // The label's height cancels out: the grid starts 5 below the label and its bottom is always at
  // 200. The custom grid's height is built the same way.
  GrilleBase->SetBounds(5, base->Top() + base->Height() + 5, 165, 195 - base->Top() - base->Height());
  GrilleBase->Couleurs.assign(CouleursDeBase.begin(), CouleursDeBase.end());
  GrilleBase->OnChange = [this](TObject*) { DepuisGrille(GrilleBase); };
  TLabel* persos = Libelle(this, "Couleurs personnalisées", 5, GrilleBase->Top() + GrilleBase->Height() + 5);
  GrillePerso = new TGrilleCouleurs(this);
  GrillePerso->SetParent(this);
  GrillePerso->Lignes = 2;
  GrillePerso->SetBounds(5, persos->Top() + persos->Height() + 5, 165, 68 - persos->Height());
  GrillePerso->Couleurs.assign(perso.begin(), perso.end());
  GrillePerso->OnChange = [this](TObject*) { DepuisGrille(GrillePerso); };
  Selecteur = new TImage(this);
  Selecteur->SetParent(this);
  Selecteur->SetBounds(GrilleBase->Left() + GrilleBase->Width() + 5, 5, TailleSelecteur, TailleSelecteur);
  Selecteur->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    // The zone is fixed at the press and kept until release, so a drag begun on the ring goes on
    // changing the hue even when the pointer crosses the square.
    Zone = ZoneDuPoint(x, y);
    if (b == mbLeft) AppliquerZone(x, y);
  };
  Selecteur->OnMouseMove = [this](TObject*, TShiftState s, Integer x, Integer y) {
    if (s.Contains(ssLeft)) AppliquerZone(x, y);
  };
  Selecteur->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) AppliquerZone(x, y);
    Zone = 0;
  };
  const Integer haut = GrillePerso->Top();
  Apercu = new TPanel(this);
  Apercu->SetParent(this);
  Apercu->SetBevelOuter(bvNone);
  Apercu->SetParentColor(false);
  Apercu->SetCaption("");
  Apercu->SetBounds(GrillePerso->Left() + GrillePerso->Width() + 5, haut, GrillePerso->Height(),
                    GrillePerso->Height());
  auto champ = [this](Integer x, Integer y, Integer max, bool rvb) {
    auto* c = new TQSbsSkinSpinEdit(this);
    c->SetParent(this);
    c->SetBounds(x, y, 40, 21);
    c->SetMinValue(0);
    c->SetMaxValue(max);
    // Set before OnChange is attached: a change raised now would run DepuisRVB or DepuisTSV while
    // other fields do not exist yet.
    c->SetValue(0);
    c->OnChange = [this, rvb](TObject*) {
      if (rvb)
        DepuisRVB();
      else
        DepuisTSV();
    };
    return c;
  };
  const Integer y0 = GrilleBase->Top() + GrilleBase->Height() + 10;
  Integer x = Apercu->Left() + Apercu->Width() + 25;
  // Inside the form these names are its edit fields, not the channel functions at the top.
  TQSbsSkinSpinEdit** rvb[] = {&Rouge, &Vert, &Bleu};
  const char* nomsRVB[] = {"R :", "G :", "B :"};
  Integer y = y0;
  for (int i = 0; i < 3; ++i) {
    TLabel* l = Libelle(this, nomsRVB[i], x, y);
    *rvb[i] = champ(x + l->Width() + 2, y, 255, true);
    // The label is placed first because the field's position needs its width, then centred on the
    // field's height of 21.
    l->SetTop(y + (21 - l->Height()) / 2);
    y += 21 + 8;
  }
  x = Rouge->Left() + Rouge->Width() + 5;
  TQSbsSkinSpinEdit** tsv[] = {&Teinte, &Saturation, &Valeur};
  const char* nomsTSV[] = {"H :", "S :", "L :"};
  const Integer max[] = {359, 100, 100};
  y = y0;
  for (int i = 0; i < 3; ++i) {
    TLabel* l = Libelle(this, nomsTSV[i], x, y);
    *tsv[i] = champ(x + l->Width() + 2, y, max[i], false);
    l->SetTop(y + (21 - l->Height()) / 2);
    y += 21 + 8;
  }
  auto bouton = [this](const std::string& texte, Integer droite, Integer y) {
    auto* b = new TQSbsSkinButton(this);
    b->SetParent(this);
    b->SetCaption(texte);
    b->SetHeight(25);
    // Buttons are placed by their right edge, so the row is built from right to left and Annuler
    // takes its place from Valider.
    b->SetBounds(droite - b->Width(), y, b->Width(), 25);
    return b;
  };
  Ajouter = bouton("Ajouter aux couleurs personnalisées", ClientWidth() - 5,
                   Valeur->Top() + Valeur->Height() + 3);
  Ajouter->OnClick = [this](TObject*) { AjouterPerso(); };
  const Integer yb = Ajouter->Top() + Ajouter->Height() + 5;
  Valider = bouton("Valider", ClientWidth() - 5, yb);
  Valider->ModalResult = mrOk;
  Valider->SetDefault(true);
  Annuler = bouton("Annuler", Valider->Left() - 5, yb);
  Annuler->ModalResult = mrCancel;
  Annuler->Cancel = true;
  Valider->SetGroupeAlignementIndex(1);
  Annuler->SetGroupeAlignementIndex(1);
  SetClientHeight(Valider->Top() + Valider->Height() + 5);
  // The initial state: the colour everywhere.
  Apercu->SetColor(couleur);
  GrilleBase->Marquer(couleur);
  DessinerSelecteur();
  // ChampsRVB fills the fields silently, so DepuisRVB is called by hand to bring the preview, the
  // other three fields and the selector to the starting colour.
  ChampsRVB(couleur);
  DepuisRVB();
  if (donnees) SetQSSkinData(donnees);
}

void TFicheCouleur::ChampsRVB(TColor c) {
  // Each SetValue can raise OnChange, and DepuisRVB would then read a mix of new and old channels:
  // going from black to white, it would first see pure red. Callers spread the finished colour
  // themselves.
  majRVB_ = true;
  Rouge->SetValue(Integer(Cardinal(c) & 0xFF));
  Vert->SetValue(Integer((Cardinal(c) >> 8) & 0xFF));
  Bleu->SetValue(Integer((Cardinal(c) >> 16) & 0xFF));
  majRVB_ = false;
}

void TFicheCouleur::ChampsTSV(TColor c) {
  TChampsTSV t = ChampsDeCouleur(c);
  // Without the flag the rounded fields would write back over the exact colour: red 1, green 0,
  // blue 0 has V = 0.39, rounded to 0, and would come back as black.
  majTSV_ = true;
  Teinte->SetValue(t.H);
  Saturation->SetValue(t.S);
  Valeur->SetValue(t.V);
  majTSV_ = false;
}

void TFicheCouleur::SelecteurDeCouleur(TColor c) {
  double h, s, l;
  TUtilitairesCouleur::CouleurVersTSL(c, h, s, l);
  // fmod turns 360 into 0, the same hue. A hue of 180 is stored as 127.5 rounded to 128.
  TeinteSel = Byte(std::lround(std::fmod(h, 360) * 255 / 360));
  SaturationSel = Byte(std::lround(s * 255 / 100));
  LuminositeSel = Byte(std::lround(l * 255 / 100));
  DessinerSelecteur();
}

void TFicheCouleur::DepuisRVB() {
  if (majRVB_) return;
  const TColor c = TColor(Rouge->Value() | (Vert->Value() << 8) | (Bleu->Value() << 16));
  Apercu->SetColor(c);
  ChampsTSV(c);
  // When the change comes from the selector, its bytes are left alone: recomputing them from the
  // colour would lose what the colour does not carry, such as the hue of a black.
  if (!depuisSelecteur_) SelecteurDeCouleur(c);
}

// The counterpart of DepuisRVB: the three fields being typed in keep their values, and the RGB
// fields are rewritten from them.
void TFicheCouleur::DepuisTSV() {
  if (majTSV_) return;
  const TColor c = CouleurDeChamps(Teinte->Value(), Saturation->Value(), Valeur->Value());
  Apercu->SetColor(c);
  ChampsRVB(c);
  if (!depuisSelecteur_) SelecteurDeCouleur(c);
}

void TFicheCouleur::DepuisGrille(TGrilleCouleurs* grille) {
  const TColor c = grille->CouleurChoisie();
  if (c == clNone) return;
  ChampsRVB(c);
  Apercu->SetColor(c);
  // Both groups of fields are filled directly, since ChampsRVB blocks the DepuisRVB call that
  // would have updated the other one.
  ChampsTSV(c);
  if (!depuisSelecteur_) SelecteurDeCouleur(c);
}

void TFicheCouleur::MajDepuisSelecteur() {
  // Set before DepuisRVB runs and cleared after it, so the selector's bytes remain the reference.
  // The explicit call is needed because ChampsRVB suppresses the fields' own notification.
  depuisSelecteur_ = true;
  const TColor c = CouleurSelecteur(TeinteSel, SaturationSel, LuminositeSel);
  ChampsRVB(c);
  DepuisRVB();
  depuisSelecteur_ = false;
}

void TFicheCouleur::AppliquerZone(Integer x, Integer y) {
  if (Zone == 1) {
    const Byte t = TeinteDeAngle(AngleDuPoint(x, y));
    // 360 angles share 256 hue values, so small moves often change nothing; returning saves
    // redrawing the whole picture.
    if (t == TeinteSel) return;
    TeinteSel = t;
    MajDepuisSelecteur();
    DessinerSelecteur();
  } else if (Zone == 2) {
    TSDuCarre(x, y, SaturationSel, LuminositeSel);
    MajDepuisSelecteur();
    // Drawn here because DepuisRVB skips SelecteurDeCouleur, and with it the redraw, while the
    // selector is the source.
    DessinerSelecteur();
  }
}

void TFicheCouleur::AjouterPerso() {
  // With NombrePerso at 11 the last slot is filled and the count becomes 12; the next addition
  // wraps to slot 0 and leaves 1.
  const Integer i = CaseSuivante(NombrePerso);
  GrillePerso->Couleurs[std::size_t(i)] = Couleur();
  NombrePerso = i + 1;
  GrillePerso->Invalidate();
}

void TFicheCouleur::DessinerSelecteur() {
  TBitmap image;
  image.SetPixelFormat(pf32bit);
  image.SetSize(TailleSelecteur, TailleSelecteur);
  TCanvas* c = image.Canvas();
  TQSbsSkinData* donnees = GetQSSkinData();
  // Fills the pixels outside the ring and square, from the skin when it has colours and otherwise
  // with the system's button face.
  const TColor fond =
      donnees && !donnees->SkinJeuxCouleurs().EstVide() ? donnees->SkinJeuxCouleurs().Couleurs[0] : clBtnFace;
  c->Brush()->SetColor(fond);
  c->FillRect(TRect{0, 0, TailleSelecteur, TailleSelecteur});
  std::array<TColor, 360> teintes;
  // The ring's colours are computed once per degree instead of once per pixel. They use a fixed
  // saturation and lightness, so the ring does not change with the selection.
  for (Integer i = 0; i < 360; ++i) teintes[std::size_t(i)] = TUtilitairesCouleur::TSLVersCouleur(i * 360.0 / 359, 100, 47);
  for (Integer y = 0; y < TailleSelecteur; ++y)
    for (Integer x = 0; x < TailleSelecteur; ++x) {
      const Byte zone = ZoneDuPoint(x, y);
      if (zone == 1) {
        // The index is reversed like TeinteDeAngle, so the colour shown at a point matches the hue
        // a click there selects.
        c->SetPixel(x, y, teintes[std::size_t(359 - AngleDuPoint(x, y))]);
      } else if (zone == 2) {
        Byte s, l;
        TSDuCarre(x, y, s, l);
        // The square is drawn for the current hue, which is why a move on the ring needs a full
        // redraw.
        c->SetPixel(x, y, CouleurSelecteur(TeinteSel, s, l));
      }
    }
  // The markers: on the square at the saturation and lightness, on the
  // ring's middle line at the hue.
  c->Pen()->SetColor(clWhite);
  c->Brush()->SetStyle(bsClear);
  // The inverse of TSDuCarre: a saturation of 0 puts the marker on the left edge, 255 on the right
  // one.
  const Integer xs = HautCarre + Integer(std::lround(SaturationSel / 255.0 * (BasCarre - HautCarre)));
  const Integer ys = HautCarre + Integer(std::lround(LuminositeSel / 255.0 * (BasCarre - HautCarre)));
  c->Ellipse(xs - 5, ys - 5, xs + 5, ys + 5);
  // The inverse of TeinteDeAngle: a hue of 255 gives angle 0, the top of the ring. Sine therefore
  // serves x, and minus cosine serves y.
  const double angle = (359 - TeinteSel * 359.0 / 255) * M_PI / 180;
  const double rayon = (TailleSelecteur - LargeurAnneau) / 2.0, centre = TailleSelecteur / 2.0;
  const Integer xa = Integer(std::lround(centre + rayon * std::sin(angle)));
  const Integer ya = Integer(std::lround(centre - rayon * std::cos(angle)));
  c->Ellipse(xa - 5, ya - 5, xa + 5, ya + 5);
  Selecteur->Picture()->SetGraphic(&image);
}

// --- the component ---------------------------------------------------------------

TQSbsSkinColorDialog::TQSbsSkinColorDialog(TComponent* owner) : TComponent(owner) { CouleursPerso.fill(clWhite); }

TQSbsSkinData* TQSbsSkinColorDialog::SkinData() const { return static_cast<TQSbsSkinData*>(donnees_.Get()); }

bool TQSbsSkinColorDialog::Executer(TQSbsSkinData* donnees) {
  donnees_ = donnees ? donnees->Ref() : TComponentRef();
  auto* f = NewForm<TFicheCouleur>(Application, donnees, Color, CouleursPerso, NombrePerso);
  // The reference tells, once the modal loop ends, whether the form still exists; f itself cannot
  // be tested for that.
  TComponentRef ref = f->Ref();
  fiche_ = ref;
  bool valide = false;
  try {
    valide = f->ShowModal() == mrOk;
  } catch (...) {
    // fiche_ is cleared on this path too, and the form is freed if it is still there, before the
    // exception goes on to the caller.
    fiche_ = TComponentRef();
    if (ref) f->Free();
    throw;
  }
  fiche_ = TComponentRef();
  // The form was destroyed while it was shown: nothing can be read from it, so the result is false
  // and the component keeps its values.
  if (!ref) return false;
  // Read before the form is freed. After a cancel the custom colours added in the dialog are
  // dropped along with the colour.
  if (valide) {
    Color = f->Couleur();
    for (std::size_t i = 0; i < 12; ++i) CouleursPerso[i] = f->GrillePerso->Couleurs[i];
    NombrePerso = f->NombrePerso;
  }
  f->Free();
  return valide;
}
