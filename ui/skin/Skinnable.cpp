/*
 * Spreads skin data through a tree of controls and supplies the drawing helpers that skinned
 * controls share. Two holders answer the same calls: one keeps a weak reference and registers with
 * the data to hear of scheme changes, the other works on the data the control keeps itself. New
 * data goes down to the children before the holder's callback runs, while a control without data
 * climbs its parents to find some. Both walks go through ISkinnable, so the two kinds of holder
 * can mix in one tree.
 */
#include "ui/skin/Skinnable.h"

#include <algorithm>

#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"

// Data whose scheme is empty counts like no data.
TJeuxCouleurs JeuDeSkin(TQSbsSkinData* donnees) {
  if (donnees && !donnees->SkinJeuxCouleurs().EstVide()) return donnees->SkinJeuxCouleurs();
  return JeuCouleurs(JeuCouleursSouris);
}

void CopierPolice(TFont* cible, const TFont& source) {
  if (cible->Name() != source.Name()) cible->SetName(source.Name());
  if (cible->Size() != source.Size()) cible->SetSize(source.Size());
  if (cible->Color() != source.Color()) cible->SetColor(source.Color());
  if (cible->Style() != source.Style()) cible->SetStyle(source.Style());
}

namespace {

bool EnConception(const TControl* c) { return c && c->ComponentState().Contains(csDesigning); }

}  // namespace

// --- TQSCustomSkinnable ------------------------------------------------------------------------

TQSCustomSkinnable::TQSCustomSkinnable(TControl* controle, TSurChangementSkin rappel)
    : controle_(controle), rappel_(std::move(rappel)) {}

TQSCustomSkinnable::~TQSCustomSkinnable() {
  // The data holds a callback that captures this holder, so it must be withdrawn before the holder
  // dies.
  if (TQSbsSkinData* d = GetQSSkinData()) d->RetirerDetenteur(this);
}

TQSbsSkinData* TQSCustomSkinnable::GetQSSkinData() const { return static_cast<TQSbsSkinData*>(donnees_.Get()); }

void TQSCustomSkinnable::Stocker(TQSbsSkinData* donnees) {
  // Must come before the reference is overwritten: GetQSSkinData still reads the old data here.
  if (TQSbsSkinData* ancienne = GetQSSkinData()) ancienne->RetirerDetenteur(this);
  donnees_ = donnees ? donnees->Ref() : TComponentRef();
  // A new scheme on the same data: the control applies it again.
  if (donnees)
    donnees->InscrireDetenteur(this, [this] {
      // Reads the reference and the callback at call time, so a callback replaced later is the one
      // that runs.
      if (TQSbsSkinData* d = GetQSSkinData(); d && rappel_) rappel_(d);
    });
}

void TQSCustomSkinnable::SetQSSkinData(TQSbsSkinData* donnees) {
  if (donnees == GetQSSkinData()) return;
  Stocker(donnees);
  // The reference is already stored, so a child that climbs to this control during the walk finds
  // the new data.
  TOutilSkinnable::AppliquerAuxEnfants(controle_, donnees);
  if (donnees && rappel_) rappel_(donnees);
}

bool TQSCustomSkinnable::EstSkine() const { return EnConception(controle_) || GetQSSkinData() != nullptr; }

bool TQSCustomSkinnable::ChercherSkinDataParent() {
  TQSbsSkinData* d = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParent(controle_, d)) return false;
  // The data may be null here: a design-time ancestor counts as skinned even when it holds none,
  // and the result is still true.
  SetQSSkinData(d);
  return true;
}

void TQSCustomSkinnable::InitialiserSkinData() {
  if (!EstSkine()) ChercherSkinDataParent();
}

void TQSCustomSkinnable::Detacher(bool passer) {
  if (passer) {
    // Without the callback: it is only called with data.
    SetQSSkinData(nullptr);
  } else {
    // Ends the registration too, but leaves the children's data alone.
    Stocker(nullptr);
  }
}

// --- TQSBSCustomSkinnable ----------------------------------------------------------------------

TQSBSCustomSkinnable::TQSBSCustomSkinnable(TControl* controle, TSurChangementSkin rappel)
    : controle_(controle), rappel_(std::move(rappel)) {}

// donnees is the result when reading and the input when writing. A control of neither class reads
// as null and ignores writes.
void TQSBSCustomSkinnable::AccederSkinData(bool ecrire, TControl* controle, bool passer, TQSbsSkinData*& donnees) {
  TbsSkinData* actuelles = nullptr;
  std::function<void(TbsSkinData*)> ecrireDonnees;
  if (auto* c = dynamic_cast<TbsSkinCustomControl*>(controle)) {
    actuelles = c->SkinData();
    ecrireDonnees = [c](TbsSkinData* d) { c->SetSkinData(d); };
  } else if (auto* g = dynamic_cast<TbsSkinGraphicControl*>(controle)) {
    actuelles = g->SkinData();
    ecrireDonnees = [g](TbsSkinData* d) { g->SetSkinData(d); };
  } else {
    if (!ecrire) donnees = nullptr;
    return;
  }
  if (!ecrire) {
    // The static_cast below is unchecked, so data of another class has to be stopped here; null
    // passes through as none.
    if (actuelles && !dynamic_cast<TQSbsSkinData*>(actuelles))
      throw EInvalidCast(Format("%s n'est pas une donnée de skin du programme", {actuelles->ClassName()}));
    donnees = static_cast<TQSbsSkinData*>(actuelles);
    return;
  }
  if (actuelles == donnees) return;
  // Writing none also forgets the skin element (its index goes back to -1).
  ecrireDonnees(donnees);
  // Only real data goes down to the children; clearing stays on this control.
  if (passer && donnees) TOutilSkinnable::AppliquerAuxEnfants(controle, donnees);
}

TQSbsSkinData* TQSBSCustomSkinnable::GetQSSkinData() const {
  TQSbsSkinData* d = nullptr;
  AccederSkinData(false, controle_, false, d);
  return d;
}

void TQSBSCustomSkinnable::SetQSSkinData(TQSbsSkinData* donnees) {
  AccederSkinData(true, controle_, true, donnees);
  // Runs even when the control already held this data, since the equality test only ends
  // AccederSkinData.
  if (donnees && rappel_) rappel_(donnees);
}

bool TQSBSCustomSkinnable::EstSkine() const { return EnConception(controle_) || GetQSSkinData() != nullptr; }

bool TQSBSCustomSkinnable::ChercherSkinDataParent() {
  TQSbsSkinData* d = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParent(controle_, d)) return false;
  SetQSSkinData(d);
  return true;
}

void TQSBSCustomSkinnable::InitialiserSkinData() {
  if (!EstSkine()) ChercherSkinDataParent();
}

void TQSBSCustomSkinnable::Detacher(bool) {
  TQSbsSkinData* aucune = nullptr;
  AccederSkinData(true, controle_, false, aucune);
}

// --- TOutilSkinnable ---------------------------------------------------------------------------

bool TOutilSkinnable::ChercherSkinDataParent(TControl* controle, TQSbsSkinData*& donnees) {
  // Cleared first, so a false result comes with null.
  donnees = nullptr;
  for (TControl* p = controle ? controle->Parent() : nullptr; p; p = p->Parent()) {
    ISkinnable* s = SupportsAs<ISkinnable>(p);
    if (s && s->EstSkine()) {
      donnees = s->GetQSSkinData();
      return true;
    }
  }
  return false;
}

void TOutilSkinnable::AppliquerAuxEnfants(TControl* controle, TQSbsSkinData* donnees) {
  auto* w = dynamic_cast<TWinControl*>(controle);
  if (!w) return;
  // A copy: applying the skin may add or remove children.
  std::vector<TComponentRef> enfants;
  for (Integer i = 0; i < w->ControlCount(); ++i) enfants.push_back(w->Controls(i)->Ref());
  for (const TComponentRef& r : enfants) {
    auto* c = static_cast<TControl*>(r.Get());
    // A child freed while an earlier sibling took the skin reads as null.
    if (!c) continue;
    if (ISkinnable* s = SupportsAs<ISkinnable>(c)) {
      // A child that already has its own data keeps it, and its contents are not visited from
      // here. Null overrides that and clears it as well.
      if (!s->EstSkine() || !donnees) s->SetQSSkinData(donnees);
    } else {
      AppliquerAuxEnfants(c, donnees);
    }
  }
}

bool TOutilSkinnable::ChercherSkinData(TComponent* composant, TQSbsSkinData*& donnees) {
  donnees = nullptr;
  if (ISkinnable* s = SupportsAs<ISkinnable>(composant); s && s->EstSkine()) {
    donnees = s->GetQSSkinData();
    return true;
  }
  // A component that is not a control becomes null in the cast, and the search then answers false.
  return ChercherSkinDataParent(dynamic_cast<TControl*>(composant), donnees);
}

// --- drawing -----------------------------------------------------------------------------------

void TQSDessinerObjet::DessinerFondParent(TCanvas* canvas, TControl* controle, bool avecContenu) {
  TWinControl* parent = controle ? controle->Parent() : nullptr;
  if (!parent) return;
  Integer etat = canvas->SaveDC();
  TPoint origine = canvas->ViewportOrg();
  // Moves the parent's origin so that the control's corner falls on the canvas origin: for a
  // control at (10, 20) and an origin of (0, 0), it becomes (-10, -20).
  canvas->SetViewportOrg(origine.X - controle->Left(), origine.Y - controle->Top());
  // Comes after the shift because the client rectangle is in the parent's coordinates.
  canvas->IntersectClipRect(parent->ClientRect());
  // wParam carries the canvas pointer itself, not a device context handle.
  parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas), reinterpret_cast<LPARAM>(canvas));
  if (avecContenu) parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(canvas));
  canvas->RestoreDC(etat);
}

void TQSDessinerObjet::Degrade(HDC dc, const TRect& rect, const std::vector<TColor>& couleurs, bool horizontal) {
  // System colours have the high bit set and so are negative. The test precedes the count, so even
  // a lone one throws.
  for (TColor c : couleurs)
    if (c < 0) throw ERangeError(Format("Couleur système refusée dans un dégradé : %d", {Integer(c)}));
  if (couleurs.size() < 2) return;
  Integer n = Integer(couleurs.size()) - 1;
  Integer w = rect.Width(), h = rect.Height();
  std::vector<TRIVERTEX> sommets(static_cast<std::size_t>(n + 1));
  for (Integer i = 0; i <= n; ++i) {
    TRIVERTEX& v = sommets[std::size_t(i)];
    // Successive vertices alternate between the two edges, so each neighbouring pair forms
    // opposite corners of a band. Three colours over a width of 100 give (0, 0), (50, h), (100,
    // 0).
    if (horizontal) {
      v.x = Integer(ArrondiPair(double(w) / n * i));
      v.y = i % 2 ? h : 0;
    } else {
      v.y = Integer(ArrondiPair(double(h) / n * i));
      v.x = i % 2 ? w : 0;
    }
    TColor c = couleurs[std::size_t(i)];
    // TRIVERTEX channels are 16 bits wide: 255 becomes 65280.
    v.Red = Word(GetRValue(c) * 256);
    v.Green = Word(GetGValue(c) * 256);
    v.Blue = Word(GetBValue(c) * 256);
  }
  std::vector<GRADIENT_RECT> bandes(static_cast<std::size_t>(n));
  for (Integer i = 0; i < n; ++i) bandes[std::size_t(i)] = {Cardinal(i), Cardinal(i + 1)};
  GradientFill(dc, sommets.data(), Cardinal(n + 1), bandes.data(), Cardinal(n),
               horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void TQSDessinerObjet::DegradeCanvas(TCanvas* canvas, const TRect& rect, const std::vector<TColor>& couleurs,
                                     bool horizontal) {
  Degrade(canvas->Handle(), rect, couleurs, horizontal);
}

void TQSDessinerObjet::Hachurer(TBitmap* bitmap, const TRect& rect, TColor couleur, Integer ecart, Integer trait) {
  TCanvas* c = bitmap->Canvas();
  TColor brosse = c->Brush()->Color();
  for (Integer y = 0; y < rect.Height(); ++y) {
    Integer x = rect.Left;
    // The run left over from the row above: each row starts one pixel further right.
    Integer debut = (y + 1) % (trait + 1);
    // With trait at 2, rows 0 to 3 begin with 1, 2, 0 and 1 filled pixels.
    for (Integer k = 0; k < debut && x < rect.Right; ++k) c->SetPixel(x++, rect.Top + y, couleur);
    while (x < rect.Right) {
      x += ecart;
      for (Integer k = 0; k < trait && x < rect.Right; ++k) c->SetPixel(x++, rect.Top + y, couleur);
    }
  }
  c->Brush()->SetColor(brosse);
}

void TQSEcrireTexte::PlacerTexte(TRect& rect, Cardinal& format, Integer largeur) {
  // Centring is dropped slightly before the text overflows: in a width of 100, a text of 97 stays
  // centred and one of 98 does not.
  if ((format & DT_CENTER) && rect.Width() + 1 < largeur + 4) {
    InflateRect(rect, -3, 0);
    format &= ~Cardinal(DT_CENTER);
  }
  if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
  format |= DT_NOPREFIX;
}

void TQSEcrireTexte::EcrireTexte(TCanvas* canvas, const TRect& rect, Cardinal format, const std::string& texte) {
  bool opaque = canvas->BkOpaque();
  canvas->SetBkOpaque(false);
  // PlacerTexte may shrink the rectangle, so it works on a copy.
  TRect r = rect;
  PlacerTexte(r, format, canvas->TextWidth(texte));
  TBrushStyle style = canvas->Brush()->Style();
  canvas->Brush()->SetStyle(bsClear);
  canvas->DrawText(texte, r, format);
  canvas->Brush()->SetStyle(style);
  canvas->SetBkOpaque(opaque);
}

// For output that treats "&" as a prefix. EcrireTexte sets DT_NOPREFIX, so doubled text would show
// both.
std::string TQSEcrireTexte::DoublerEsperluettes(const std::string& texte) {
  std::string r;
  for (char c : texte) {
    r += c;
    if (c == '&') r += '&';
  }
  return r;
}

void TQSEcrireTexte::TronquerTexte(std::string& texte, TCanvas* canvas, const std::string& suffixe, Integer largeur) {
  if (texte.empty() || !canvas) return;
  if (largeur <= 0) {
    texte.clear();
    return;
  }
  // The comparison is strict: a text exactly as wide as largeur is cut.
  if (canvas->TextWidth(texte) < largeur) return;  // it fits whole: no suffix
  std::string copie = texte;
  // At 10 pixels a character, "ABCDEFG" with suffix ".." and a largeur of 60 becomes "ABC..", 50
  // wide, because "ABCD.." reaches 60.
  do {
    copie.pop_back();
  } while (!copie.empty() && canvas->TextWidth(copie + suffixe) >= largeur);
  if (!copie.empty()) texte = copie + suffixe;
}

Integer TQSRetaillageObjet::LargeurTexte(const TFont& police, const std::string& texte) {
  // A temporary canvas lets a text be measured without a control and without touching another
  // canvas's font.
  TCanvas c;
  c.Font()->Assign(police);
  return c.TextWidth(texte);
}
