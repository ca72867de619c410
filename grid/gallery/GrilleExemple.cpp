/*
 * Builds a sample timetable: a borderless form filled by a grid of six days and twenty half-hour
 * rows, with two coloured blocks. The form and grid come from a description table, then the
 * titles, days and blocks are added in that order. The returned object holds the form, days and
 * blocks, and its destructor frees the blocks before the form.
 */
#include "grid/gallery/GrilleExemple.h"

#include <string>

#include "grid/CadreLibelles.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/DescriptionFormulaire.h"

namespace {

class TFormeExemple : public TBlocShape {
 public:
  TFormeExemple(TComponent* owner, TBloc* bloc, TColor couleur, std::string texte)
      : TBlocShape(owner, bloc), couleur_(couleur), texte_(std::move(texte)) {}
  void Dessiner(TObject*, const TRect& r) override {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(couleur_);
    c->FillRect(r);
    c->Brush()->SetColor(clBlack);
    c->FrameRect(r);
    TRect texte = r;
    texte.Left += Marge();
    texte.Top += Marge();
    c->Font()->SetColor(clBlack);
    EcrireTexteDansRect(c, texte, texte_, DT_LEFT | DT_TOP | DT_WORDBREAK);
  }

 private:
  TColor couleur_;
  std::string texte_;
};

class TBlocExemple : public TBloc {
 public:
  TBlocExemple(TGrilleControle* grille, TColor couleur, std::string texte)
      : TBloc(grille), couleur_(couleur), texte_(std::move(texte)) {}
  std::vector<TOWKJourneeRessource*> Jours;
  // Makes one shape per entry of Jours, so that list has to be filled before the call. Each shape
  // is owned by the cell window, shown in it and paired with its day.
  void CreerFormes() override {
    for (TOWKJourneeRessource* j : Jours) {
      auto* f = new TFormeExemple(Grille()->FenetreCellules(), this, couleur_, texte_);
      f->SetParent(Grille()->FenetreCellules());
      AjouterPaire(f, j);
    }
  }
  void CreerAutresFormes() override {}

 private:
  TColor couleur_;
  std::string texte_;
};

// The sample's grid, made for its line.
const TGenreControle GrilleExemple{[](TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  return static_cast<TControl*>(PlacerControle<TGrilleControle>(f, d, parent));
}};
constexpr TGenre kGrilleExemple = &GrilleExemple;

// The form and the grid that fills it.
const TDescriptionControle kExemple[] = {{.Genre = kFiche, .L = 360, .H = 230},
                                         {.Genre = kGrilleExemple, .Nom = SansNom("Grille"), .L = 360, .H = 230}};

}  // namespace

TExempleGrille::~TExempleGrille() {
  Blocs.clear();  // their shapes first
  if (Fiche) Fiche->Free();
}

std::unique_ptr<TExempleGrille> ConstruireExempleGrille() {
  auto e = std::make_unique<TExempleGrille>();
  TForm* f = NewForm<TForm>();
  // Stored at once, so that the destructor frees the form if a later step throws.
  e->Fiche = f;
  f->SetBorderStyle(bsNone);
  TControlesNommes controles(f);
  controles.Construire(kExemple);
  f->SetColor(clBtnFace);
  TGrilleControle* g = nullptr;
  controles.Lier(g, "Grille");
  e->Grille = g;
  g->SetBevelOuter(bvNone);
  g->SetColor(RGB(0x40, 0x60, 0x90));
  g->SetEpaisseurTitreColonnes(24);
  g->SetEpaisseurTitreLignes(44);
  g->SetLinesColor(RGB(0xA0, 0xB8, 0xD8));
  g->SetGrilleColor(clWhite);
  g->SetCellulesParLigne(4);
  g->SetColCount(6);
  g->SetRowCount(20);
  g->SetVisibleCol(4);
  g->SetVisibleRow(8);
  // A separator line between the third and fourth days.
  g->SurRequeteSeparateurGrille = [](TObject*, TDirectionStyle d, TCoordonneeGrille c) {
    return d == dsVertical && c.X == 3 ? ssSeparateur : ssDefaut;
  };
  // The lunch places in a light colour.
  g->OnDrawCell = [](TObject* fenetre, Integer, Integer r, const TRect& rect) {
    if (r < 9 || r > 10) return;
    TCanvas* c = static_cast<TGrille*>(fenetre)->Canvas();
    c->Brush()->SetColor(RGB(0xFF, 0xF4, 0xC8));
    // Starts one pixel in from the left and top, which leaves what is drawn on those edges
    // visible.
    c->FillRect({rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom});
  };
  TStringList jours;
  for (const char* j : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}) jours.Add(j);
  g->SetTitreColonnes(jours);
  g->SetHorzCadreAdjust(caCenter);
  g->SetSeparateurTitreColonne(sp_Onglet);
  TStringList heures;
  // Goes up to 20 inclusive, giving 21 titles for 20 rows, one for each row boundary: 0 gives
  // 8h00, 3 gives 9h30 and 20 gives 18h00.
  for (Integer i = 0; i <= 20; ++i)
    heures.Add(std::to_string(8 + i / 2) + "h" + (i % 2 ? "30" : "00"));
  g->SetTitreLignes(heures);
  g->SetVertCadreAdjust(caBarre);
  for (Integer d = 0; d < 6; ++d) {
    auto j = std::make_unique<TOWKJourneeRessource>(g);
    j->Jour = d;
    j->Indice = d;
    // Places are numbered through the whole week, 20 to a day as in SetRowCount, so day 2 starts
    // at place 40.
    j->PremierePlace = d * 20;
    e->Journees.push_back(std::move(j));
  }
  auto bloc = [&](std::vector<Integer> jours, TColor couleur, const char* texte, Cardinal place, Cardinal duree) {
    auto b = std::make_unique<TBlocExemple>(g, couleur, texte);
    // The block keeps plain pointers to days owned by e->Journees. They have to be added before
    // CreerFormes, which walks them.
    for (Integer d : jours) b->Jours.push_back(e->Journees[std::size_t(d)].get());
    b->CreerFormes();
    b->SetDuree(duree);
    b->SetPlace(place);
    b->SetFormesVisibles(true);
    e->Blocs.push_back(std::move(b));
  };
  // Day 1 starts at place 20, so 20 + 5 is its sixth half-hour, 10h30 by the titles, and a
  // duration of 3 ends at 12h00.
  bloc({1}, RGB(0x9C, 0xD6, 0x9C), "Maths 3e B", 20 + 5, 3);
  bloc({2}, RGB(0xF0, 0xB0, 0x80), "Anglais", 40 + 7, 2);
  f->Show();
  g->AllerACellule(1, 4);
  return e;
}
