// The content formatter on a recorded page in Courier (6 pixels a character
// at em 10): the printable font is 8 points wished (10 pixels at 96 dpi)
// and 4 points least (5 pixels); no text margins.
#include "print/grids/FormatteurContenu.h"

#include <gtest/gtest.h>

#include "platform/qt/Metafile.h"

namespace formatteur_test {

struct Texte {
  std::string texte;
  Integer x, y, em;
};

struct Page {
  TPorteeConvertisseurUnitesImp Portee{TConvertisseurUnitesImp({96, 96}, {96, 96})};
  TMetafile Metafile;
  std::unique_ptr<TMetafileCanvas> Canevas;
  TOptionsImprimableGrille Options;
  std::vector<TypeInfosCours> Renvois;
  TCacheMesuresTexte Cache;
  Page() {
    Metafile.SetSize(1000, 1000);
    Canevas = std::make_unique<TMetafileCanvas>(&Metafile);
    Options.Police = {"Courier New", 8, 4};
    Options.MargesTexte.DefinirUnite(impPixel);
    for (Integer i = 0; i < 4; ++i) Options.MargesTexte.DefinirMarge(i, 0);
    Options.GestionRenvois = impRenvoisSousBloc;
  }
  std::vector<Texte> Formater(const TRect& cellule, const TypeInfosCours& infos,
                              TFormatteurContenu::TypeTaillesCoins coins = {}) {
    TFormatteurContenu f(
        Canevas.get(), Options,
        [this](const TypeInfosCours& i) {
          Renvois.push_back(i);
          return Cardinal(Renvois.size());
        },
        coins, cellule, &Cache);
    f.Formater(infos);
    std::vector<Texte> t;
    for (const TMetafileOp& op : Metafile.Operations())
      if (op.Genre == TMetafileOp::Texte) t.push_back({op.Text, op.Points[0].X, op.Points[0].Y, op.FontEm});
    Metafile.Clear();
    return t;
  }
  // The line height of Courier at em h.
  Integer Hauteur(Integer h) {
    Canevas->Font()->SetName("Courier New");
    Canevas->Font()->SetHeight(-h);
    return Canevas->TextHeight("X");
  }
};

}  // namespace formatteur_test

using formatteur_test::Page;

TEST(FormatteurContenu, ShortPieceCentredAtTheWishedSize) {
  Page p;
  const Integer h = p.Hauteur(10);
  auto t = p.Formater({0, 0, 200, 100}, {{"Maths", StyleGras, 0}});
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].texte, "Maths");
  EXPECT_EQ(t[0].em, 10);
  EXPECT_EQ(t[0].x, 85);  // (200 - 30) / 2
  EXPECT_EQ(t[0].y, (100 - h) / 2);
  EXPECT_TRUE(p.Renvois.empty());
}

TEST(FormatteurContenu, LongPieceShrunkThenFootnoteOrEllipsis) {
  struct Cas {
    Integer largeur;
    TypeGestionRenvoisImp gestion;
    const char* texte;
    Integer em;
    std::size_t renvois;
  } cas[] = {
      {100, impRenvoisSousBloc, "Mathematiques", 10, 0},  // 78 pixels: fits
      {60, impRenvoisSousBloc, "Mathematiques", 7, 0},    // 10 x 60 / 78
      {30, impRenvoisSousBloc, "(1)", 10, 1},             // 3 pixels would be below the least 5
      {30, impRenvoisApresPage, "(1)", 10, 1},
      {30, impRenvoisAucun, "...", 10, 0},
      {12, impRenvoisAucun, "...", 6, 0},  // the marker itself shrinks (10 x 12 / 18), down to one point
  };
  for (const Cas& c : cas) {
    Page p;
    p.Options.GestionRenvois = c.gestion;
    auto t = p.Formater({0, 0, c.largeur, 100}, {{"Mathematiques", 0, 0}});
    ASSERT_EQ(t.size(), 1u) << c.largeur;
    EXPECT_EQ(t[0].texte, c.texte) << c.largeur;
    EXPECT_EQ(t[0].em, c.em) << c.largeur;
    ASSERT_EQ(p.Renvois.size(), c.renvois) << c.largeur;
    if (c.renvois) {
      EXPECT_EQ(p.Renvois[0][0].Texte, "Mathematiques");
    }
  }
}

TEST(FormatteurContenu, JoinedPiecesSplitBeforeShrinking) {
  Page p;
  const Integer h = p.Hauteur(10);
  // "Anglais Allemand" is 96 pixels: two lines at the wished size rather
  // than one line at 10 x 60 / 96.
  auto t = p.Formater({0, 0, 60, 100}, {{"Anglais", 0, 0}, {"Allemand", 0, InfoSuiteVirgule}});
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].em, 10);
  EXPECT_EQ(t[1].em, 10);
  EXPECT_EQ(t[0].x, 9);  // (60 - 42) / 2
  EXPECT_EQ(t[1].x, 6);  // (60 - 48) / 2
  EXPECT_EQ(t[1].y - t[0].y, h);
  // Side by side when the cell is wide enough: one space between them.
  auto u = p.Formater({0, 0, 200, 100}, {{"Anglais", 0, 0}, {"Allemand", 0, InfoSuiteVirgule}});
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].y, u[1].y);
  EXPECT_EQ(u[1].x - u[0].x, 48);
}

TEST(FormatteurContenu, TooTallLinesJoined) {
  Page p;
  const Integer h = p.Hauteur(10);
  // Three lines do not fit a cell of two line heights; joining two of them
  // does, at the wished size.
  auto t = p.Formater({0, 0, 200, 2 * h}, {{"Maths", 0, 0}, {"Dupont", 0, 0}, {"S12", 0, 0}});
  ASSERT_EQ(t.size(), 3u);
  for (const auto& x : t) EXPECT_EQ(x.em, 10) << x.texte;
  EXPECT_EQ(t[1].y, t[2].y);  // the shortest pair joined
  EXPECT_NE(t[0].y, t[1].y);
}

TEST(FormatteurContenu, TopLeftLabelNarrowsTheFirstLine) {
  Page p;
  const Integer h = p.Hauteur(10);
  ASSERT_GE(2 * h, 19);
  ASSERT_LE(2 * h, 30);
  TFormatteurContenu::TypeTaillesCoins coins{TSize(30, 12), TSize(), TSize(), TSize()};
  auto t = p.Formater({0, 0, 100, 30}, {{"AAAAAAAAAA", 0, 0}, {"BBB", 0, 0}}, coins);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].em, 10);
  // Centred between the label's limit (12) and the bottom, the block would
  // leave the cell: it is moved up to end at the bottom.
  EXPECT_EQ(t[0].y, 30 - 2 * h);
  EXPECT_LT(t[0].y, 12);
  EXPECT_EQ(t[0].x, 35);  // centred right of the label: 30 + (70 - 60) / 2
  EXPECT_EQ(t[1].x, 41);  // below the label: the whole width
  // One line: centred between the label's limit and the bottom.
  auto u = p.Formater({0, 0, 100, 60}, {{"Maths", 0, 0}}, coins);
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].y, 12 + (48 - h) / 2);
  EXPECT_EQ(u[0].x, 35);
}

TEST(FormatteurContenu, WidthsMeasuredOncePerFontAndText) {
  Page p;
  p.Formater({0, 0, 60, 100}, {{"Anglais", 0, 0}, {"Allemand", 0, InfoSuiteVirgule}});
  const std::size_t n = p.Cache.Nombre();
  EXPECT_GT(n, 0u);
  p.Formater({0, 0, 60, 100}, {{"Anglais", 0, 0}, {"Allemand", 0, InfoSuiteVirgule}});
  EXPECT_EQ(p.Cache.Nombre(), n);
}

TEST(FormatteurContenu, NoTextNoMarker) {
  formatteur_test::Page p;
  EXPECT_TRUE(p.Formater({0, 0, 10, 10}, {}).empty());
  EXPECT_TRUE(p.Renvois.empty());
}
