// Pages of ui_gallery for the skinned look, each in the schemes "Souris"
// and "Azur": a rounded dialog with its band (picture, tools, help, close)
// and flat buttons, a balloon and a rounded hint, an open pop-up menu and a
// card form.
#include <memory>
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/gallery/Gallery.h"
#include "ui/skin/Bulles.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/SkinForm.h"
#include "ui/skin/gallery/PagesSkinees.h"

namespace {

using galerie::Donnees;
using galerie::kJeux;

// An 18 x 18 picture for the band: a disc on fuchsia.
std::unique_ptr<TPicture> Pastille(TColor couleur) {
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(18, 18);
  b.Canvas()->Brush()->SetColor(clFuchsia);
  b.Canvas()->FillRect({0, 0, 18, 18});
  b.Canvas()->Brush()->SetColor(couleur);
  b.Canvas()->Pen()->SetColor(clWhite);
  // The circle stays one pixel inside the 18 x 18 square, which leaves a fuchsia margin around its
  // white outline.
  b.Canvas()->Ellipse(1, 1, 17, 17);
  auto p = std::make_unique<TPicture>();
  p->SetGraphic(&b);
  return p;
}

void PageFormeArrondie() {
  // Each pass builds and frees one whole form. The skin data and the picture are local to the pass
  // and die after f->Free(), so the form never outlives what its raw pointers lead to; c is a
  // reference into that same skin data.
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    const auto& c = donnees->SkinJeuxCouleurs().Couleurs;
    auto image = Pastille(c[4]);
    auto* f = TQSSkinFormArrondie::CreateSansRessource(nullptr, image.get(), donnees.get(),
                                                       "Propriétés du cours de mathématiques");
    f->SetPosition(poDesigned);
    f->SetBounds(0, 0, 360, 200);
    f->SetConfiguration(true);
    f->SetAide(true);
    auto* texte = new TLabel(f);
    texte->SetParent(f);
    texte->SetBounds(12, 12, 300, 30);
    texte->SetCaption("Le cours occupe la salle B12 le lundi de 8 h à 10 h.");
    const char* noms[] = {"CroixPourFermetureFenetre", "OutilsPourBandeauTitre", "MonsieurFiche",
                          "AfficherCoursSelection", "AfficherCoursTous"};
    // The flat buttons on a strip of the scheme's dark colour, as in a band.
    auto* bande = new TPanel(f);
    bande->SetParent(f);
    bande->SetBevelOuter(bvNone);
    bande->SetParentColor(false);
    bande->SetColor(c[5]);
    bande->SetBounds(12, 52, 160, 34);
    // The five buttons land at x = 8, 38, 68, 98 and 128 in a strip 160 wide. A sixth would start
    // at 158, two pixels from the edge, so another name needs a wider strip.
    Integer x = 8;
    for (const char* nom : noms) {
      auto* b = new TQSFlatBoutonImage(f);
      b->SetParent(bande);
      b->ChargerImage(nom);
      b->SetLeft(x);
      b->SetTop(8);
      x += 30;
    }
    f->Show();
    SaveGalleryForm(f, std::string("skin_forme_arrondie_") + j.suffixe);
    f->Free();
  }
}

void PageBulles() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* f = NewForm<TQSSkinForm>();
    f->SetBorderStyle(bsNone);
    f->SetBounds(100, 100, 200, 60);
    f->SetQSSkinData(donnees.get());
    auto* cible = new TQSFlatBoutonImage(f);
    cible->SetParent(f);
    cible->ChargerImage("MonsieurFiche");
    cible->SetBounds(90, 20, 18, 18);
    // The hints are computed for cible, so its form is up before them and freed after both.
    // proprietes and data are likewise shared by the two hints and live to the end of the pass.
    f->Show();
    TQSHintProprietes proprietes;
    TQSHintData data(&proprietes, cible);
    auto* bulle = new TQSHintBulle;
    // The same text and data go to the measuring call and to the activation, as the rectangle only
    // fits the text it was measured with.
    TRect r = bulle->CalcHintRect(250, "Aide de la fiche du cours", &data);
    bulle->ActivateHintData(r, "Aide de la fiche du cours", &data);
    SaveGalleryForm(bulle, std::string("skin_bulle_") + j.suffixe);
    bulle->Free();
    auto* arrondi = new TQSHintArrondiBlanc;
    TRect ra = arrondi->CalcHintRect(250, "Salle B12 : 30 places, vidéoprojecteur", &data);
    OffsetRect(ra, 100, 200);
    arrondi->ActivateHintData(ra, "Salle B12 : 30 places, vidéoprojecteur", &data);
    SaveGalleryForm(arrondi, std::string("skin_bulle_arrondie_") + j.suffixe);
    arrondi->Free();
    f->Free();
  }
}

// An open pop-up menu, drawn item by item as its window shows them.
void PageMenu() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* hote = NewForm<TQSSkinForm>();
    hote->SetQSSkinData(donnees.get());
    auto* menu = new TQSSkinPopupMenu(hote);
    menu->UseSystemFont = false;
    // The item is owned by the menu and returned, so that a caller can still set its tick or its
    // enabling on the same line. The click handler is empty because no item is ever chosen here.
    auto ajouter = [&](const std::string& caption, bool clic, TShortCut sc = scNone) {
      auto* i = new TMenuItem(menu);
      i->Caption = caption;
      if (clic) i->OnClick = [](TObject*) {};
      i->ShortCut = sc;
      menu->Items()->Add(i);
      return i;
    };
    ajouter("Cours && salles", false);
    ajouter("&Modifier le cours", true, ShortCut('M', {ssCtrl}));
    ajouter("&Dupliquer", true)->Checked = true;
    ajouter("-", false);
    ajouter("&Supprimer", true, VK_DELETE)->Enabled = false;
    ajouter("Placer &automatiquement", true);
    menu->PopupComponent = hote;
    // Answers the menu's choice with no item while Popup runs. The hook is global, so it is
    // cleared right after; left set, it would still be there for the menus of later passes and
    // pages.
    PopupMenuChoiceHook = [](TPopupMenu*, TPoint) { return nullptr; };
    menu->Popup(0, 0);  // takes the scheme's colours
    PopupMenuChoiceHook = nullptr;
    Integer largeur = menu->LargeurMenu() + 16;
    std::vector<std::unique_ptr<TBitmap>> images;
    Integer hauteur = 0;
    for (Integer i = 0; i < menu->Items()->Count(); ++i) {
      TMenuItem* it = menu->Items()->Items(i);
      auto b = std::make_unique<TBitmap>();
      b->SetPixelFormat(pf32bit);
      Integer w = 0, h = 0;
      // The height must be known before the bitmap is sized, so the item is measured on the canvas
      // of the still unsized bitmap. The width is common to all items: largeur.
      menu->MesurerItem(it, b->Canvas(), h, w);
      if (i == menu->Items()->Count() - 1) h += 7;
      b->SetSize(largeur, h);
      menu->DessinerItem(it, b->Canvas(), i == 2, {0, 0, largeur, h});
      hauteur += h;
      images.push_back(std::move(b));
    }
    TForm* f = NewForm<TForm>();
    f->SetBorderStyle(bsNone);
    f->SetBounds(0, 0, largeur, hauteur);
    // images is captured by reference and is still alive whenever the form paints, because the
    // form is freed within the same pass. The bitmaps are stacked from y = 0 and their heights add
    // up to hauteur, the form's height.
    f->OnPaint = [&images, f](TObject*) {
      Integer y = 0;
      for (auto& b : images) {
        f->Canvas()->Draw(0, y, b.get());
        y += b->Height();
      }
    };
    f->Show();
    // The region is built from the same width and height as the form's bounds. By the Win32
    // convention the window takes the region over, hence no deletion here.
    SetWindowRgn(f->Handle(), CreateRegionFrom(TQSPopupMenu::RegionMenu(largeur, hauteur, menu->RayonCourbure)), true);
    SaveGalleryForm(f, std::string("skin_menu_") + j.suffixe);
    f->Free();
    hote->Free();
  }
}

void PageCarte() {
  for (const auto& j : kJeux) {
    auto donnees = Donnees(j.jeu);
    auto* carte = NewForm<TQSSkinFormRubrique>();
    carte->SetBorderStyle(bsNone);
    carte->SetAutoScroll(false);
    carte->SetBounds(0, 0, 260, 180);
    carte->SetQSSkinData(donnees.get());
    auto* titre = new TLabel(carte);
    titre->SetParent(carte);
    titre->SetBounds(12, 12, 200, 20);
    titre->Font()->SetStyle({fsBold});
    titre->SetCaption("Mathématiques - 2nde B");
    auto* corps = new TLabel(carte);
    corps->SetParent(carte);
    corps->SetAutoSize(false);
    corps->SetBounds(24, 70, 200, 60);
    corps->SetCaption("Lundi 8 h - 10 h\nSalle B12\nM. Martin");
    carte->Show();
    // Computed on the shown card at its final size, before the picture is taken.
    carte->CalculerRegion();
    SaveGalleryForm(carte, std::string("skin_carte_") + j.suffixe);
    carte->Free();
  }
}

const TGalleryPage kFormeArrondie("skin_forme_arrondie", &PageFormeArrondie);
// One page, four pictures: two hints in two schemes, each saved under its own name with the
// scheme's suffix.
const TGalleryPage kBulles("skin_bulles", &PageBulles);
const TGalleryPage kMenu("skin_menu", &PageMenu);
const TGalleryPage kCarte("skin_carte", &PageCarte);

}  // namespace
