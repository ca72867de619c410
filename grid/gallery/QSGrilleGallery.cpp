// The skinned grid's page of ui_gallery: a grid in the "Azur" scheme,
// scrolled to a whole cell, with both skinned bars. Its lines take the
// scheme's background colour and so do not show by themselves: the cells
// are drawn as the timetable grids draw theirs, each a white square inside
// them, every fifth row tinted.
#include <memory>

#include "grid/QSGrille.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/SkinData.h"

namespace {

void PageGrilleSkinee() {
  auto donnees = std::make_unique<TQSbsSkinData>();
  donnees->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  TForm* f = NewForm<TForm>();
  f->SetBorderStyle(bsNone);
  f->SetBounds(0, 0, 420, 260);
  auto* g = new TQSCustomGrille(f);
  g->SetParent(f);
  g->SetQSSkinData(donnees.get());
  g->SetColCount(12);
  g->SetRowCount(30);
  g->SetEpaisseurTitreColonnes(24);
  g->SetBounds(8, 8, 404, 244);
  TStringList titres;
  for (Integer i = 1; i <= 12; ++i) titres.Add("S" + IntToStr(i));
  g->SetTitreColonnes(titres);
  g->OnDrawCell = [](TObject* fenetre, Integer, Integer r, const TRect& rect) {
    TCanvas* c = static_cast<TGrille*>(fenetre)->Canvas();
    c->Brush()->SetColor(r % 5 == 4 ? RGB(0xE8, 0xF0, 0xFF) : clWhite);
    c->FillRect({rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom});
  };
  g->Disposer();
  g->AllerACellule(2, 4);
  f->Show();
  SaveGalleryForm(f, "grille_skinee");
  f->Free();
}

const TGalleryPage page("grille_skinee", PageGrilleSkinee);

}  // namespace
