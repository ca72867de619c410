// The grid printable over a fake source on the screen target (1000 x 800
// pixels at 96 dpi, no margins): passes of footnotes under a grid, grids
// per page, empty grids, the column layout, the frame of a grid without
// rows and the HTML footnotes.
#include "print/grids/ImprimableGrille.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "OutilsPDF.h"
#include "framework/Traduction.h"
#include "print/framework/ImpressionCible.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"

namespace imprimable_grille_test {

struct CoursEssai {
  Integer colonne;
  Cardinal debut, duree;
  std::string texte;
};
struct GrilleEssai {
  Integer ressource;
  std::vector<CoursEssai> cours;
};

class CoordsEssai : public TCoordsUtilesGrille {
 public:
  CoordsEssai() : TCoordsUtilesGrille(0) {}
  Integer Colonnes = 5;
  void ColonnesUtiles(const TOptionsImprimableGrille&, std::vector<Integer>& c) override {
    c.clear();
    for (Integer i = 0; i < Colonnes; ++i) c.push_back(i);
  }
  std::string LibelleHoraire(Integer genre, Cardinal position, bool force) override {
    if (!force && genre == LibelleFinCreneau) return "";
    return std::to_string(8 + position + (genre == LibelleFinCreneau ? 1 : 0)) + "h00";
  }
  std::string LibelleJourGrille(Integer jour, bool) override { return "J" + std::to_string(jour); }
  std::string LibelleComplementaire(Integer heure) override { return std::to_string(heure); }
};

class Cours : public TCoursDansGrille {
 public:
  Cours(const GrilleEssai* g, Integer colonnes) : TCoursDansGrille(std::make_unique<CoordsEssai>()), g_(g) {
    static_cast<CoordsEssai&>(Coords()).Colonnes = colonnes;
  }
  void Initialiser(const TOptionsImprimableGrille&, bool) override {
    Cardinal n = 1;
    for (const CoursEssai& c : g_->cours) {
      TCoursGrille k;
      k.Cours = n++;
      k.Colonne = c.colonne;
      k.Debut = c.debut;
      k.Duree = c.duree;
      AjouterCours(k);
    }
  }
  void CouleursCours(const TOptionsImprimableGrille&, Integer& fond, Integer& texte) override {
    fond = 0xFFFFFF;
    texte = 0;
  }
  void TexteCours(const TOptionsImprimableGrille&, TypeInfosCours& infos) override {
    infos = {{g_->cours.at(NumeroCours() - 1).texte, 0, 0}};
  }

 private:
  const GrilleEssai* g_;
};

class Source : public TSourcesGrilles {
 public:
  explicit Source(std::vector<GrilleEssai> grilles) : grilles_(std::move(grilles)) {}
  Integer Colonnes = 5;
  Integer Preparer(const TOptionsImprimableGrille&) override {
    i_ = 0;
    return Integer(grilles_.size());
  }
  void Vider() override {}
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille&) override {
    return std::make_unique<Cours>(&grilles_.at(i_), Colonnes);
  }
  Integer GrilleCourante() override { return Integer(i_) + 1; }
  bool FinGrilles() override { return i_ >= grilles_.size(); }
  void GrilleSuivante() override { ++i_; }
  void AllerAGrille(Integer cle) override { i_ = std::size_t(cle - 1); }
  bool ChangementRessource() override {
    return i_ > 0 && i_ < grilles_.size() && grilles_[i_].ressource != grilles_[i_ - 1].ressource;
  }
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                     TCoordsUtilesGrille&) override {
    return nullptr;
  }
  std::string MentionJour(Integer, Integer, const TOptionsImprimableGrille&) override { return ""; }
  std::string LibelleJour(Integer colonne, bool long_, const TOptionsImprimableGrille&) override {
    return (long_ ? "Jour " : "J") + std::to_string(colonne);
  }
  std::string TitreGrille(const TOptionsImprimableGrille&, Integer, bool) override {
    return "Grille " + std::to_string(i_ + 1);
  }
  void NoterPageGrille(Integer) override {}

 private:
  std::vector<GrilleEssai> grilles_;
  std::size_t i_ = 0;
};

// Records the page and rectangle of every grid block.
class Imprimable : public TImprimableGrille {
 public:
  using TImprimableGrille::TImprimableGrille;
  std::vector<std::pair<Integer, TRect>> Blocs;
  std::vector<Integer> Grilles;
  void ImprimerTitreGrille(TBlocImpression& bloc) override {
    if (Blocs.empty() || Blocs.back().second != bloc.Rect || Blocs.back().first != Rapport()->NombrePages() ||
        Grilles.back() != Source().GrilleCourante()) {
      Blocs.push_back({Rapport()->NombrePages(), bloc.Rect});
      Grilles.push_back(Source().GrilleCourante());
    }
    bloc.Canevas->Font()->SetHeight(-12);
    EcrireTexte(bloc.Canevas, bloc.RectangleLignes(0, 0, 1, -1), Source().TitreGrille(OptionsGrille(), 0, false),
                AlignementCentre, 2, true);
    bloc.HauteurLigne = 20;
    bloc.AvancerLignes(1, false);
  }
};

struct Essai {
  TRapport Rapport;
  TCibleRapportEcran Cible{&Rapport};
  Imprimable* Grille = nullptr;
  testsupport::HookGuard Textes{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  testsupport::HookGuard Message{CrochetAfficherMessage,
                                 [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                    TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Non); }};
  explicit Essai(std::vector<GrilleEssai> grilles, Integer colonnes = 5) {
    Rapport.DefinirCible(&Cible);
    TOptionsCibleImage* image = Cible.OptionsImage();
    image->Rendu.Format = RenduPersonnalise;
    image->Rendu.Largeur = 1000;
    image->Rendu.Hauteur = 800;
    TOptionsRapport& o = *Rapport.Options();
    o.Orientation = 0;
    for (Integer i = 0; i < 4; ++i) o.Marges.DefinirMarge(i, 0);
    o.MargesHautEtBas.DefinirUnite(impPixel);
    o.MargesHautEtBas.SetHaut(0);
    o.MargesHautEtBas.SetBas(0);
    o.ImprimerDate = o.ImprimerNumPage = o.ImprimerEtablissement = false;
    auto source = std::make_unique<Source>(std::move(grilles));
    source->Colonnes = colonnes;
    Grille = new Imprimable(&Rapport, std::move(source));
    TOptionsImprimableGrille& g = Grille->OptionsGrille();
    g.Police = {"Courier New", 8, 3};
    g.PoliceCommentaire = {"Courier New", 8, 3};
    g.PoliceGrille = {"Courier New", 8, 3};
    g.RenduGrille.HeureDebut = 0;
    g.RenduGrille.HeureFin = 9;
    g.RenduGrille.CreneauxParHeure = 1;
    g.GouttieresBlocs.DefinirUnite(impPixel);
    g.GouttieresBlocs.SetHorizontal(0);
    g.GouttieresBlocs.SetVertical(0);
  }
  std::vector<std::string> Textes_(Integer page) const {
    std::vector<std::string> t;
    for (const TMetafileOp& op : Rapport.Page(page)->Operations())
      if (op.Genre == TMetafileOp::Texte) t.push_back(op.Text);
    return t;
  }
  std::vector<std::string> TousTextes() const {
    std::vector<std::string> t;
    for (Integer p = 1; p <= Rapport.NombrePages(); ++p)
      for (const std::string& s : Textes_(p)) t.push_back(s);
    return t;
  }
};

// A course text that never fits a cell: a footnote of one line of its own.
std::string Long(char c) { return std::string(200, c); }

}  // namespace imprimable_grille_test

using imprimable_grille_test::Essai;
using imprimable_grille_test::GrilleEssai;
using imprimable_grille_test::Long;

TEST(ImprimableGrille, FootnotesUnderTheGridInPasses) {
  struct Cas {
    std::size_t renvois;
    Integer passes;
    bool sousLaGrille;
  } cas[] = {{0, 1, false}, {1, 2, true}, {2, 3, true}, {3, 4, true}, {4, 5, false}};
  for (const Cas& c : cas) {
    std::vector<imprimable_grille_test::CoursEssai> cours;
    for (std::size_t i = 0; i < c.renvois; ++i) cours.push_back({Integer(i), 1, 2, Long(char('a' + i))});
    cours.push_back({4, 1, 1, "Court"});
    Essai e({{1, cours}});
    e.Grille->OptionsGrille().GestionRenvois = impRenvoisSousBloc;
    e.Rapport.Preparer();
    EXPECT_EQ(e.Grille->PassesDessinees, c.passes) << c.renvois;
    // The page keeps the last pass only: one title, one "Court".
    auto t = e.Textes_(1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Grille 1"), 1) << c.renvois;
    EXPECT_EQ(std::count(t.begin(), t.end(), "Court"), 1) << c.renvois;
    // Every marker has its footnote, under the grid or on the footnote page.
    auto tous = e.TousTextes();
    for (std::size_t i = 1; i <= c.renvois; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(std::count(tous.begin(), tous.end(), "(" + n + ")"), 1) << c.renvois << " " << n;
      EXPECT_EQ(std::count(tous.begin(), tous.end(), "(" + n + ") "), 1) << c.renvois << " " << n;
    }
    EXPECT_EQ(e.Rapport.NombrePages(), c.renvois == 4 ? 2 : 1) << c.renvois;
  }
}

TEST(ImprimableGrille, OptimisedGridsPerPageStopAtAnotherResource) {
  Essai e({{1, {{0, 1, 1, "A"}}}, {1, {{0, 1, 1, "B"}}}, {2, {{0, 1, 1, "C"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.NbGrillesMaxParPage = 4;
  o.OptimiserNbGrillesParPage = true;
  o.AutoriserSautPageAnticipe = true;
  e.Rapport.Preparer();
  const auto& b = e.Grille->Blocs;
  ASSERT_EQ(b.size(), 3u);
  // Two grids: one column of two rows on the portrait page.
  EXPECT_EQ(b[0].first, 1);
  EXPECT_EQ(b[1].first, 1);
  EXPECT_EQ(b[0].second.Width(), 1000);
  EXPECT_EQ(b[1].second.Top, b[0].second.Bottom);
  EXPECT_EQ(b[1].second.Height(), b[0].second.Height());
  // The last grid alone on its page: the whole zone.
  EXPECT_EQ(b[2].first, 2);
  EXPECT_EQ(b[2].second.Height(), 2 * b[0].second.Height());
}

TEST(ImprimableGrille, EmptyGridsIgnoredTakeNoBlock) {
  Essai e({{1, {{0, 1, 1, "A"}}}, {1, {}}, {1, {{0, 1, 1, "C"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.NbGrillesMaxParPage = 2;
  o.IgnorerGrillesVides = true;
  e.Rapport.Preparer();
  EXPECT_EQ(e.Grille->Grilles, (std::vector<Integer>{1, 3}));
  ASSERT_EQ(e.Grille->Blocs.size(), 2u);
  EXPECT_EQ(e.Grille->Blocs[1].first, 1);
  EXPECT_EQ(e.Grille->Blocs[1].second.Top, e.Grille->Blocs[0].second.Bottom);  // the second block of the page
  EXPECT_EQ(e.Rapport.NombrePages(), 1);
}

TEST(ImprimableGrille, ColumnLayout) {
  TColonnesImprimableGrille c;
  c.LargeurGauche = 40;
  c.LargeurDroite = 30;
  c.DefinirLargeurTotale(770);
  c.Configurer(7, 5);
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurColonne(1), 100);
  EXPECT_EQ(c.PositionColonne(-1), 0);
  EXPECT_EQ(c.PositionColonne(1), 40);
  EXPECT_EQ(c.PositionColonne(6), 540);
  EXPECT_EQ(c.PositionColonne(7), c.PositionColonne(6));  // N + 2 at N + 1
  EXPECT_EQ(c.PositionColonne(8), 570);
  c.Configurer(5, 0);
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurColonne(3), 140);
}

TEST(ImprimableGrille, SevenColumnsMinimumOverFive) {
  Essai e({{1, {{0, 1, 1, "A"}}}});
  TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
  o.NombreColonnesMinimum = 7;
  o.PositionsHoraire = PositionAvant | PositionApres;
  e.Rapport.Preparer();
  TColonnesImprimableGrille& c = e.Grille->Colonnes();
  EXPECT_EQ(c.NombreColonnes(), 5);
  EXPECT_EQ(c.LargeurCol, (1000 - 2 * c.LargeurGauche) / 7);
  EXPECT_EQ(c.PositionColonne(7), c.LargeurGauche + 5 * c.LargeurCol);
}

TEST(ImprimableGrille, GridWithoutRowsShowsTheMessageInEveryColumn) {
  Essai e(std::vector<GrilleEssai>{{1, {}}});
  e.Grille->OptionsGrille().RenduGrille.SeulementHorairesUtiles = true;
  e.Grille->OptionsGrille().RenduGrille.MasquerHorairesSiVide = true;
  e.Rapport.Preparer();
  auto t = e.Textes_(1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "ImprimableGrilleAucunCours"), 5);
}

TEST(ImprimableGrille, HourRulerWithoutSlotsPerHour) {
  for (Cardinal parHeure : {0u, 1u, 2u}) {
    Essai e({{1, {{0, 1, 1, "A"}}}});
    TOptionsImprimableGrille& o = e.Grille->OptionsGrille();
    o.HorairesAffiches = HorairesRegle;
    o.RenduGrille.QuadrillerFond = true;
    o.RenduGrille.CreneauxParHeure = parHeure;
    EXPECT_NO_THROW(e.Rapport.Preparer()) << parHeure;
    auto t = e.Textes_(1);
    // Ten slots: no label without a count, else one per whole mark.
    const long marques = std::count_if(t.begin(), t.end(), [](const std::string& s) {
      return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0])) && s.find('h') == std::string::npos;
    });
    EXPECT_EQ(marques, parHeure == 0 ? 0 : parHeure == 1 ? 10 : 5) << parHeure;
  }
}

TEST(ImprimableGrille, HtmlFootnotesTable) {
  Essai e({{1, {}}, {1, {}}});
  TImprimableGrille& g = *e.Grille;
  g.Renvois().AjouterGrille(1, "Dupont & fils")->AjouterRenvoi({{"Maths <avanc\xE9" "es>", StyleGras, 0}});
  g.Renvois().AjouterGrille(2, "Durand")->AjouterRenvoi({{"Anglais", 0, 0}, {"S12", StyleItalique, InfoSuiteTiret}});
  g.OptionsGrille().Police = {"Verdana\" onload=\"x", 9, 3};
  std::string html;
  g.TableauRenvoisHTML({1, 2}, true, html);
  EXPECT_EQ(html.find("onload"), std::string::npos);
  EXPECT_NE(html.find("<table style=\"font-family:Arial;font-size:9px\">"), std::string::npos);
  EXPECT_NE(html.find("Dupont &amp; fils"), std::string::npos);
  EXPECT_NE(html.find("Maths &lt;avanc&#233;es&gt;"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 10), "\r\n</table>");
  EXPECT_EQ(g.Renvois().PremiereGrille(), 0u);  // consumed
  if (outilspdf::Present("xmllint")) {
    const std::string chemin = testing::TempDir() + "renvois_grille.html";
    {
      std::ofstream f(chemin, std::ios::binary);
      f << "<html><body>" << html << "</body></html>";
    }
    auto r = outilspdf::Lancer("xmllint --html --noout " + chemin);
    EXPECT_EQ(r.Code, 0) << r.Sortie;
    EXPECT_EQ(r.Sortie, "");
    std::remove(chemin.c_str());
  }
  std::string vide = "x";
  g.TableauRenvoisHTML({1, 2}, true, vide);
  EXPECT_EQ(vide, "");

  g.Renvois().AjouterGrille(3, "\xC9l\xE8ve")->AjouterRenvoi({{"Maths", StyleGras | StyleItalique, 0}});
  TypePublicationRenvois pub;
  g.RenvoisPublication({3}, pub);
  ASSERT_EQ(pub.Nombre(), 1);
  EXPECT_EQ(pub.Titre(0), "&#201;l&#232;ve");
  EXPECT_EQ(pub.Renvois(0), (std::vector<std::string>{"<b><i>Maths</b></i>;"}));
}
