// The report engine laid out on the screen target at 96 dpi (no printer in
// the tests): block flow, pages, header and footer, copies per sheet.
#include "print/framework/ImpressionMecanisme.h"

#include <gtest/gtest.h>

#include <limits>

#include <map>

#include "framework/Traduction.h"
#include "print/framework/ImpressionCible.h"
#include "support/HookGuard.h"

namespace mecanisme_test {

struct Element {
  Element(TSize taille, Byte drapeaux = 0, bool imprime = true, std::string document = "")
      : Taille(taille), Drapeaux(drapeaux), Imprime(imprime), Document(std::move(document)) {}
  TSize Taille;
  Byte Drapeaux;
  bool Imprime;
  std::string Document;  // a new output document starts with this element
};

// Grants blocks of the sizes given, records where they went, and draws a
// frame in each.
class ImprimableEssai : public TImprimable {
 public:
  ImprimableEssai(TRapport* r, std::vector<Element> elements) : TImprimable(r), elements_(std::move(elements)) {
    Options()->GouttieresBlocs.DefinirUnite(impPixel);
    Options()->GouttieresBlocs.SetHorizontal(10);
    Options()->GouttieresBlocs.SetVertical(5);
  }
  std::vector<std::pair<Integer, TRect>> Blocs;  // page and rectangle
  void DimensionnerBloc(bool, bool, Byte& drapeaux, TSize& taille) override {
    drapeaux = elements_[i_].Drapeaux;
    taille = elements_[i_].Taille;
  }
  bool ImprimerBloc(TBlocImpression& bloc, bool) override {
    if (!elements_[i_].Imprime) return false;
    Blocs.push_back({Rapport()->NombrePages(), bloc.Rect});
    if (!elements_[i_].Document.empty()) documents_[Rapport()->NombrePages()] = elements_[i_].Document;
    bloc.HauteurUtilisee = bloc.Height();
    bloc.Canevas->Brush()->SetStyle(bsClear);
    bloc.Canevas->Rectangle(bloc.Rect);
    return true;
  }
  void Initialiser() override {
    TImprimable::Initialiser();
    i_ = 0;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= elements_.size(); }
  // A page starts a document when one of its elements does.
  bool NomDocument(Integer page, std::string& nom) override {
    auto it = documents_.find(page);
    nom = it == documents_.end() ? std::string() : it->second;
    return it != documents_.end();
  }

 private:
  std::vector<Element> elements_;
  std::size_t i_ = 0;
  std::map<Integer, std::string> documents_;
};

// A report on a 1000 x 800 pixel screen page: no page margins, a header
// band of 20 pixels and a footer band of 10.
struct Essai {
  TRapport Rapport;
  TCibleRapportEcran Cible{&Rapport};
  ImprimableEssai* Imprimable = nullptr;
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  explicit Essai(std::vector<Element> elements, TCibleRapport* cible = nullptr) {
    Rapport.DefinirCible(cible ? cible : &Cible);
    TOptionsCibleImage* image = Cible.OptionsImage();
    image->Rendu.Format = RenduPersonnalise;
    image->Rendu.Largeur = 1000;
    image->Rendu.Hauteur = 800;
    TOptionsRapport& o = *Rapport.Options();
    o.Orientation = 0;
    for (Integer i = 0; i < 4; ++i) o.Marges.DefinirMarge(i, 0);
    o.MargesHautEtBas.DefinirUnite(impPixel);
    o.MargesHautEtBas.SetHaut(20);
    o.MargesHautEtBas.SetBas(10);
    o.ImprimerDate = false;
    Imprimable = new ImprimableEssai(&Rapport, std::move(elements));
  }
  // The texts of a page.
  std::vector<std::string> Textes_(Integer page) const {
    std::vector<std::string> t;
    for (const TMetafileOp& op : Rapport.Page(page)->Operations())
      if (op.Genre == TMetafileOp::Texte) t.push_back(op.Text);
    return t;
  }
};

}  // namespace mecanisme_test

using mecanisme_test::Element;
using mecanisme_test::Essai;

TEST(ImpressionMecanisme, BlocksFlowInRowsWithTheirGutters) {
  // Half the zone's width each: (1000 - 10) / 2 = 495.
  Essai e({{{495, 100}}, {{495, 150}}, {{495, 100}}, {{300, 50}, BlocNouvelleRangee}, {{2000, 50}}});
  e.Rapport.Preparer();
  const auto& b = e.Imprimable->Blocs;
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0].second, TRect(0, 20, 495, 120));
  EXPECT_EQ(b[1].second, TRect(505, 20, 1000, 170));  // beside it, after the horizontal gutter
  EXPECT_EQ(b[2].second, TRect(0, 175, 495, 275));    // under the taller one, after the vertical gutter
  EXPECT_EQ(b[3].second, TRect(0, 280, 300, 330));    // flag 2: below though it would fit on the right
  // Too wide: a new page, then the whole zone (1000 x 800 - 20 - 10).
  EXPECT_EQ(b[4].first, 2);
  EXPECT_EQ(b[4].second, TRect(0, 20, 1000, 790));
  EXPECT_EQ(e.Rapport.NombrePages(), 2);
}

TEST(ImpressionMecanisme, NewPageFlagCancelledBlocksAndTheLock) {
  Essai e({{{100, 100}, BlocNouvellePage}, {{100, 100}, 0, false}, {{100, 100}}, {{100, 100}, BlocNouvellePage}});
  e.Rapport.Preparer();
  const auto& b = e.Imprimable->Blocs;
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].first, 1);  // flag 1 on the first block of a page opens no other page
  // The element that printed nothing gave its space back.
  EXPECT_EQ(b[1].second, TRect(110, 20, 210, 120));
  EXPECT_EQ(b[2].first, 2);
  EXPECT_EQ(e.Rapport.NombrePages(), 2);

  e.Rapport.Terminer();
  EXPECT_EQ(e.Rapport.NombrePages(), 0);
}

TEST(ImpressionMecanisme, OneBlockAtATime) {
  Essai e({{{100, 100}}});
  e.Rapport.PreparerPages();
  TBlocImpression* b = e.Rapport.DemanderBloc(nullptr, {10, 10}, false);
  ASSERT_NE(b, nullptr);
  EXPECT_THROW(e.Rapport.DemanderBloc(nullptr, {10, 10}, false), EExceptionImpression);
  const Integer x = e.Rapport.PositionX(), haut = e.Rapport.HautLigne(), bas = e.Rapport.BasLigne();
  e.Rapport.RendreBloc(b, false);
  b = e.Rapport.DemanderBloc(nullptr, {10, 10}, false);
  e.Rapport.RendreBloc(b, true);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(e.Rapport.PositionX(), x);  // a cancelled block leaves the flow as it was
  EXPECT_EQ(e.Rapport.HautLigne(), haut);
  EXPECT_EQ(e.Rapport.BasLigne(), bas);
  e.Rapport.Terminer();
}

TEST(ImpressionMecanisme, HeaderTexts) {
  struct Cas {
    bool date, page, base;
    const char* droite;
  } cas[] = {
      {false, true, false, "ImpressionMecanismePage 1"},
      {true, true, true, "15/12/2026 10:30 - ImpressionMecanismePage 1 - Base"},
      {true, false, true, "15/12/2026 10:30 - Base"},
      {false, false, false, nullptr},
  };
  for (const Cas& c : cas) {
    Essai e({{{100, 100}}});
    TOptionsRapport& o = *e.Rapport.Options();
    o.ImprimerDate = c.date;
    o.ImprimerNumPage = c.page;
    o.ImprimerNomBase = c.base;
    o.NomBase = "Base";
    o.NomEtablissement = "Lycée Jean Moulin";
    e.Rapport.TexteDate = [] { return std::string("15/12/2026 10:30"); };
    e.Rapport.Preparer();
    std::vector<std::string> t = e.Textes_(1);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0], "Lycée Jean Moulin");
    if (c.droite) {
      ASSERT_EQ(t.size(), 2u);
      EXPECT_EQ(t[1], c.droite);
    } else {
      EXPECT_EQ(t.size(), 1u);
    }
  }
}

TEST(ImpressionMecanisme, PageNumbersRestartWithEachDocument) {
  TRapport* r = nullptr;
  Essai e({{{1000, 600}, 0, true, "Dupont"},
           {{1000, 600}},
           {{1000, 600}, 0, true, "Martin"},
           {{1000, 600}, 0, true, "Zoé"}},
          nullptr);
  r = &e.Rapport;
  TCibleRapportPDF pdf(r);
  pdf.OptionsPDF()->UnDocumentParRessource = true;
  pdf.OptionsPDF()->Rendu = e.Cible.OptionsImage()->Rendu;
  r->DefinirCible(&pdf);
  r->Preparer();
  ASSERT_EQ(r->NombrePages(), 4);
  TListeDocuments& d = pdf.Documents();
  ASSERT_EQ(d.Nombre(), 3);
  EXPECT_EQ(d.NomDocument(0), "Dupont");
  EXPECT_EQ(d.Document(0).Pages, (std::vector<Integer>{1, 2}));
  EXPECT_EQ(d.NomDocument(2), "Zoe");  // US-ASCII
  EXPECT_EQ(e.Textes_(2).back(), "ImpressionMecanismePage 2");
  EXPECT_EQ(e.Textes_(3).back(), "ImpressionMecanismePage 1");
  EXPECT_EQ(e.Textes_(4).back(), "ImpressionMecanismePage 1");
  r->Terminer();
}

TEST(ImpressionMecanisme, FooterLinesFromTheBottomOfTheirBand) {
  Essai e({{{100, 100}}});
  TOptionsRapport& o = *e.Rapport.Options();
  o.ImprimerNumPage = false;
  o.ImprimerEtablissement = false;
  o.LignesPied = {"Première ligne", "Seconde ligne"};
  e.Rapport.Preparer();
  // 8 points at 96 dpi: 10 pixels a line; the band grows to the two lines.
  EXPECT_EQ(e.Rapport.HauteurPied(), 20);
  EXPECT_EQ(e.Rapport.ZonePage().Height, 800 - 20 - 20);
  std::vector<std::string> t = e.Textes_(1);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "Première ligne");
  const TMetafileOp* derniere = nullptr;
  for (const TMetafileOp& op : e.Rapport.Page(1)->Operations())
    if (op.Genre == TMetafileOp::Texte) derniere = &op;
  ASSERT_NE(derniere, nullptr);
  EXPECT_GE(derniere->Points[0].Y, 790 - 10);
  EXPECT_LT(derniere->Points[0].Y, 800);
}

TEST(ImpressionMecanisme, CopiesPerSheet) {
  struct Cas {
    Integer copies, orientation, colonnes, rangees;
  } cas[] = {{1, 0, 1, 1}, {0, 0, 1, 1}, {4, 0, 2, 2},  {5, 0, 2, 3},  {5, 1, 3, 2},   {7, 0, 2, 4},
             {10, 1, 5, 2}, {13, 0, 3, 5}, {26, 0, 6, 6}, {64, 0, 8, 8}, {100, 0, 1, 1}, {100, 1, 1, 1}};
  TRapport r;
  for (const Cas& c : cas) {
    Integer col = 0, rang = 0;
    r.DispositionPages(c.copies, c.orientation, col, rang);
    EXPECT_EQ(col, c.colonnes) << c.copies << " " << c.orientation;
    EXPECT_EQ(rang, c.rangees) << c.copies << " " << c.orientation;
  }

  // Four copies: each page laid out in a 500 x 400 cell and drawn four times on its sheet.
  Essai e({{{100, 100}}, {{2000, 100}}});
  e.Rapport.Options()->CopiesParFeuille = 4;
  e.Rapport.Preparer();
  EXPECT_EQ(e.Rapport.ZonePage().Width, 500);
  EXPECT_EQ(e.Rapport.ZonePage().Height, 400 - 20 - 10);
  ASSERT_EQ(e.Rapport.NombrePages(), 2);
  std::vector<TRect> cellules;
  for (const TMetafileOp& op : e.Rapport.Page(1)->Operations()) {
    ASSERT_EQ(op.Genre, TMetafileOp::Page);
    cellules.push_back(op.Box);
  }
  EXPECT_EQ(cellules, (std::vector<TRect>{{0, 0, 1000, 800}, {500, 0, 1500, 800}, {0, 400, 1000, 1200},
                                          {500, 400, 1500, 1200}}));
}

TEST(ImpressionMecanisme, NothingToPrintAndTooSmallZones) {
  {
    Essai e({{{100, 100}, 0, false}});
    EXPECT_THROW(e.Rapport.Preparer(), EExceptionImpressionAnnoncee);
    EXPECT_EQ(e.Rapport.NombrePages(), 0);
  }
  {
    // Margins wider than the page.
    Essai e({{{100, 100}}});
    e.Rapport.Options()->Marges.SetGauche(15);
    e.Rapport.Options()->Marges.SetDroite(15);
    try {
      e.Rapport.Preparer();
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionImpressionAnnoncee& x) {
      EXPECT_EQ(x.Message, TexteZoneImpressionTropPetite);
    }
    EXPECT_EQ(e.Rapport.NombrePages(), 0);
  }
}

// Page margins read from damaged settings (not a number, infinite, far
// beyond any page): the run prints or says the zone is too small.
TEST(ImpressionMecanisme, DamagedStoredMarginsPrintOrSayTheZoneIsTooSmall) {
  for (const Extended marge : {Extended(1e300), Extended(-1e300), std::numeric_limits<Extended>::infinity(),
                               -std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN(),
                               Extended(3e9), Extended(-3e9)}) {
    for (const char* cote : {"Gauche", "Haut", "Droite", "Bas"}) {
      SCOPED_TRACE(std::string(cote) + " " + std::to_string(double(marge)));
      Essai e({{{100, 100}}});
      TProprietes p;
      e.Rapport.Options()->EcrireProprietes(p);
      TypeValeurProp v;
      ExtendedEnValeurProp(marge, v);
      p.EcrireValeur(std::string("Page.Marges.") + cote, v);
      e.Rapport.Options()->LireProprietes(p);
      try {
        e.Rapport.Preparer();
      } catch (const EExceptionImpressionAnnoncee& x) {
        EXPECT_EQ(x.Message, TexteZoneImpressionTropPetite);
      }
    }
  }
}

TEST(ImpressionMecanisme, BlockLinesAndFrames) {
  TBlocImpression b;
  b.Initialiser(nullptr, {10, 20, 110, 120});
  EXPECT_EQ(b.HauteurLigne, 100);
  b.HauteurReservee = 20;
  b.RepartirLignes(4);
  EXPECT_EQ(b.HauteurLigne, 20);
  EXPECT_EQ(b.NombreLignesRestantes(), 4);
  b.AvancerLignes(2, true);
  EXPECT_EQ(b.HauteurUtilisee, 40);
  EXPECT_EQ(b.RectangleLigne(2, 1), TRect(10, 60, 110, 80));
  EXPECT_EQ(b.BasUtilise(), 60);
  b.PasserALaReserve();
  EXPECT_EQ(b.RectangleLigne(0, 1), TRect(10, 100, 110, 120));
  EXPECT_TRUE(b.Contient({10, 20, 110, 120}));
  EXPECT_FALSE(b.Contient({9, 20, 110, 120}));
  b.Encadrer({0, 0, 500, 500}, 0);  // no side: nothing checked
  EXPECT_THROW(b.Encadrer({0, 0, 500, 500}, 1), EExceptionImpressionAnnoncee);

  TRect r{0, 0, 101, 50};
  TImprimable::ReduireRectangle(r, 0.5);
  EXPECT_EQ(r, TRect(25, 12, 76, 38));  // 25.25 and 12.5 rounded half to even
}
