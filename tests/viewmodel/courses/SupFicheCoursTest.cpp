// The course card's rules without widgets: the count of its courses, its
// header, what it shows and enables, its geometry and the indicators of its
// rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/resources/ParametresTraitement.h"
#include "framework/Traduction.h"
#include "viewmodel/courses/SupFicheCours.h"

namespace supfichecourstest {

using coursdetest::BaseDeCours;

class FicheCoursEntete : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    fiche_ = AllouerDonneesFicheCours();
    InitialiserFicheCours(Semaines(1, 52), *fiche_);
  }
  void Charger(Cardinal cours) { ChargerCoursDansFiche(cours, true, false, {}, *fiche_); }
  std::unique_ptr<DonneesFicheCours> fiche_;
};

TEST_F(FicheCoursEntete, LesTitres) {
  EXPECT_EQ(EnteteFicheCours(*fiche_).Titre, "SupConstAucun1 SupConstCours");
  EXPECT_EQ(EnteteFicheCours(*fiche_).ImageMemo, "");

  // One mobile unplaced course: its sessions twice.
  ASSERT_TRUE(CreerCours(1, 2, 6, true, Semaines(1, 10), Semaines(1, 10)));
  const Cardinal mobile = CoursCourant();
  Charger(mobile);
  TEnteteFicheCours e = EnteteFicheCours(*fiche_);
  EXPECT_EQ(e.Titre, "EcrFicheCoursSeances 6 / 6");
  EXPECT_EQ(e.ImageMobilite, "CoursMobile12Encadrer");
  EXPECT_EQ(e.ImageEtat, "EtatNonPlace");
  EXPECT_EQ(e.ImageMemo, "PostItVide");
  // Unplaced: its duration as a time, as the course list shows it.
  EXPECT_EQ(e.Periode, " 1SupConstH00");  // two places of the grid: one hour
  // Unknown headcount: no headcount part.
  EXPECT_EQ(e.Placement.find(" - "), std::string::npos) << e.Placement;

  // A fixed course: its weeks within the modifiable weeks, over its weeks.
  InitialiserFicheCours(Semaines(1, 52), *fiche_);
  const Cardinal fixe = Cours(Semaines(1, 10));
  TableCours()->Effectif = 25;
  ASSERT_TRUE(ModifierCoursCourant());
  Charger(fixe);
  ParametresTraitement()->ModifierDomaine(Semaines(5, 20));
  e = EnteteFicheCours(*fiche_);
  ParametresTraitement()->Vider();
  EXPECT_EQ(e.Titre, "EcrFicheCoursSeances 6 / 10");
  EXPECT_EQ(e.ImageStatut, "CoursFixe12Encadrer");
  EXPECT_EQ(e.ImageMobilite, "");
  EXPECT_NE(e.Placement.find(" - 25 EcrFicheCoursEffectifEgal"), std::string::npos) << e.Placement;

  // Two courses, one protected: the count of the protected ones.
  Charger(mobile);
  fiche_->CoursProteges = 1;
  e = EnteteFicheCours(*fiche_);
  EXPECT_EQ(e.Titre, "2 SupConstCours - EcrFicheCoursDont 1");
  EXPECT_TRUE(e.Protection);
  EXPECT_EQ(e.ImageEtat, "");
  fiche_->CoursProteges = 2;
  EXPECT_EQ(EnteteFicheCours(*fiche_).Titre, "2 SupConstCours");
}

TEST_F(FicheCoursEntete, LeCompteDesCours) {
  const TFamille f = Famille();
  const Cardinal simple = Cours(Semaines(20, 30));
  for (Cardinal c : {f.Reste, f.Place}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Visible = 1;
    TableCours()->DansPeriode = 1;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  fiche_->Cours = {f.Pere};
  EXPECT_EQ(CompterCoursFicheCours(*fiche_), 2);
  // A child hidden by the list reduction does not count.
  ASSERT_TRUE(LireCours(f.Reste));
  TableCours()->Visible = 0;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_EQ(CompterCoursFicheCours(*fiche_), 1);
  fiche_->Cours = {f.Pere, simple};
  EXPECT_EQ(CompterCoursFicheCours(*fiche_), 2);
  // Children that differ stand on the card themselves: their parent counts nothing.
  ASSERT_TRUE(LireCours(f.Pere));
  TableCours()->DifferencesFamille = DF_DureesOuMatieres;
  ASSERT_TRUE(ModifierCoursCourant());
  fiche_->Cours = {f.Pere, f.Reste, f.Place};
  EXPECT_EQ(CompterCoursFicheCours(*fiche_), 2);
}

// What the card shows and enables from its header and its data.
TEST(FicheCoursVue, LesImagesEtLesBoutons) {
  TEnteteFicheCours e;
  e.ImageStatut = "SupConstFixe";
  e.ImageEtat = "CoursPlace";
  e.SiteVisible = true;
  {
    // A header's pictures follow what it names; the site's mark needs the
    // sites loaded.
    TVueFicheCours v;
    ReglerVueFicheCours(e, {.AvecCours = true, .Sites = false}, v);
    EXPECT_TRUE(v.IconeStatut.Visible);
    EXPECT_FALSE(v.IconeMobilite.Visible);
    EXPECT_FALSE(v.IconeSite.Visible);
    EXPECT_TRUE(v.ImageEtatCours.Visible);
    EXPECT_FALSE(v.ImageProtection.Visible);
    e.ImageStatut.clear();
    e.ImageMobilite = "CoursMobile12Encadrer";
    e.Protection = true;
    ReglerVueFicheCours(e, {.AvecCours = true, .Sites = true}, v);
    EXPECT_FALSE(v.IconeStatut.Visible);
    EXPECT_TRUE(v.IconeMobilite.Visible);
    EXPECT_TRUE(v.IconeSite.Visible);
    EXPECT_TRUE(v.ImageProtection.Visible);
    // Every control's state written, so that applying the view sets it.
    for (const TEtatControle* c : {&v.IconeStatut, &v.IconeMobilite, &v.IconeSite, &v.ImageEtatCours,
                                   &v.ImageProtection, &v.BtnMemo, &v.BtnEnvoyerMail})
      EXPECT_TRUE(c->Ecrit());
  }
  e.SiteVisible = false;
  TVueFicheCours sansSite;
  ReglerVueFicheCours(e, {.Sites = true}, sansSite);
  EXPECT_FALSE(sansSite.IconeSite.Visible);

  struct {
    TDonneesVueFicheCours d;
    bool memo, memoActif, mail, mailActif;
  } const cas[] = {
      // An empty card: no memo; the alert only with the right.
      {{}, false, true, false, false},
      {{.AvecCours = true}, true, true, false, false},
      {{.AvecCours = true, .Mails = true}, true, true, true, false},
      {{.AvecCours = true, .Mails = true, .AlerteActivable = true}, true, true, true, true},
      // A replacement under way: neither the memo nor the alert.
      {{.AvecCours = true, .Remplacement = true, .Mails = true, .AlerteActivable = true}, true, false, true, false},
      // Without the right the alert's recipients are not asked.
      {{.AvecCours = true, .Mails = false, .AlerteActivable = true}, true, true, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.AvecCours << c.d.Remplacement << c.d.Mails << c.d.AlerteActivable);
    TVueFicheCours v;
    ReglerVueFicheCours(e, c.d, v);
    EXPECT_EQ(bool(v.BtnMemo.Visible), c.memo);
    EXPECT_EQ(bool(v.BtnMemo.Actif), c.memoActif);
    EXPECT_EQ(bool(v.BtnEnvoyerMail.Visible), c.mail);
    EXPECT_EQ(bool(v.BtnEnvoyerMail.Actif), c.mailActif);
  }
}

TEST(FicheCoursGeometrie, LaLargeurEtLaColonneDesNoms) {
  TMesuresFicheCours m;
  m.B = 3;
  m.LargeurDerniere = 4;
  // 106 + 30 + 4 + 2 x 2 = 144 against 0 + 21: 144 + 2 x 17 + 11.
  EXPECT_EQ(LargeurClientFicheCours(m), 189);
  EXPECT_EQ(LargeurNomDansFicheCours(m, 189), 189 - 34 - 38 - 10);
  m.LargeurLibelleInfo = 200;  // a long label widens the card
  EXPECT_EQ(LargeurClientFicheCours(m), 221 + 34 + 11);
  m.LargeurLibelleInfo = 0;
  m.Agrandie = true;  // the week column and one more line
  EXPECT_EQ(LargeurClientFicheCours(m), 106 + 30 + 423 + 4 + 6 + 34 + 11);
  EXPECT_EQ(LargeurIndicateursFicheCours(false, 9), 30);
  EXPECT_EQ(LargeurIndicateursFicheCours(true, 1), 32);
  EXPECT_EQ(LargeurIndicateursFicheCours(true, 5), 56);
}

TEST(FicheCoursGeometrie, LaHauteurEtLeRedimensionnement) {
  const std::array<Integer, 7> lignes{1, 0, 3, 1, 2, 0, 1};
  auto hauteur = [](Integer, Integer n) { return 20 + 16 * n; };
  // Lists of 1 row: 36 each; of 2: 52 (lists 3 and 5); less 6.
  EXPECT_EQ(HauteurMinimaleFicheCours(lignes, hauteur, 60, 12, 16), 5 * 36 + 2 * 52 - 6 + 1 + 60 + 12 + 16 + 4);
  struct Cas {
    TSize demande;
    TSize attendu;
  } cas[] = {{{300, 500}, {250, 500}}, {{250, 100}, {250, 371}}, {{100, 371}, {250, 371}}};
  for (const Cas& c : cas) {
    const TSize s = RedimensionnementFicheCours(c.demande, 250, 371);
    EXPECT_EQ(s.cx, c.attendu.cx);
    EXPECT_EQ(s.cy, c.attendu.cy) << c.demande.cy;
  }
}

TEST(FicheCoursGeometrie, LaRegion) {
  const TRegionFicheCours r = RegionFicheCours(300, 400, 60, 14, 2, 100, false, 5, 0);
  const std::array<TPoint, 16> attendu{TPoint(0, 0),     TPoint(0, 46),    TPoint(2, 46),    TPoint(2, 60),
                                       TPoint(16, 60),   TPoint(16, 386),  TPoint(284, 386), TPoint(284, 67),
                                       TPoint(284, 67),  TPoint(284, 59),  TPoint(284, 59),  TPoint(284, 60),
                                       TPoint(298, 60),  TPoint(298, 46),  TPoint(300, 46),  TPoint(300, 0)};
  EXPECT_EQ(r.Polygone, attendu);
  EXPECT_EQ(r.Centre1, TPoint(2, 60));
  EXPECT_EQ(r.Centre2, TPoint(298, 60));
  EXPECT_EQ(r.HorsCercle2, TRect(284, 60, 312, 74));
  EXPECT_EQ(r.Arrondi, TRect(16, 372, 284, 400));
  // Enlarged: the outline leaves the week column outside W.
  const TRegionFicheCours g = RegionFicheCours(400, 400, 60, 14, 2, 100, true, 5, 0);
  EXPECT_EQ(g.Polygone[6], TPoint(284, 386));
  EXPECT_EQ(g.Polygone[8], TPoint(384, 67));
  EXPECT_EQ(g.HorsCercle2, TRect(284, 59, 312, 75));
}

TEST(FicheCoursGeometrie, LesBordsEtLePlacement) {
  const TRect poignee(100, 380, 130, 390);
  EXPECT_EQ(ZoneFicheCours({110, 385}, poignee, 400), ZoneBordBas);
  EXPECT_EQ(ZoneFicheCours({10, 393}, poignee, 400), ZoneBordBas);
  EXPECT_EQ(ZoneFicheCours({10, 392}, poignee, 400), 0);
  EXPECT_EQ(ZoneFicheCours({10, 3}, poignee, 400), ZoneBordHaut);
  EXPECT_EQ(ZoneFicheCours({10, 4}, poignee, 400), 0);

  // A dragged block under the card: the card goes to its left.
  const TRect fiche(500, 100, 700, 400);
  EXPECT_EQ(EviterRectangleFicheCours(fiche, TRect(600, 200, 650, 240), false), 400);
  EXPECT_EQ(EviterRectangleFicheCours(fiche, TRect(600, 200, 650, 240), true), 500);
  EXPECT_EQ(EviterRectangleFicheCours(fiche, TRect(700, 200, 750, 240), false), 500);
  EXPECT_EQ(EviterRectangleFicheCours(fiche, TRect(), false), 500);
  // Reduced, its left edge stays on its monitor.
  EXPECT_EQ(GarderGaucheSurMoniteur(-40, TRect(0, 0, 1920, 1080)), 0);
  EXPECT_EQ(GarderGaucheSurMoniteur(1950, TRect(1920, 0, 3840, 1080)), 1950);
}

// First shown at the main window's right, below its menus and tabs, or
// beside the grids a display shows at the right of its list; always whole
// within the work area of its monitor.
TEST(FicheCoursGeometrie, PremiereApparitionEtEcranEntier) {
  const TPoint p = PositionInitialeFicheCours(TRect(0, 0, 1280, 1024), {220, 300});
  EXPECT_EQ(p.X + 220, 1250);
  EXPECT_GE(p.Y, 110);
  // The grids from x = 600 to the window's right: the card ends where they start.
  const TPoint q = PositionInitialeFicheCours(TRect(0, 0, 1280, 1024), {220, 300}, TRect(600, 110, 1270, 900));
  EXPECT_EQ(q.X + 220, 600);
  EXPECT_EQ(q.Y + 300, 900);
  // A frame too low for the card: it keeps its top below the tabs.
  EXPECT_EQ(PositionInitialeFicheCours(TRect(0, 0, 1280, 1024), {220, 300}, TRect(600, 110, 1270, 300)).Y, p.Y);
  // A frame the card does not meet leaves it at the right.
  EXPECT_EQ(PositionInitialeFicheCours(TRect(0, 0, 1280, 1024), {220, 300}, TRect(0, 110, 400, 900)).X, p.X);
  // A screen that leaves room beside the main window: the card goes there,
  // level with the grids' top, over neither the list nor the grids; at the
  // right first, else at the left; a screen without room keeps the rule above.
  const TRect liste(10, 110, 590, 900), grilles(600, 110, 1270, 900);
  struct Place {
    TRect principale, ecran;
    TPoint attendu;
  };
  for (const Place& c : {Place{TRect(0, 0, 1280, 1024), TRect(0, 0, 1600, 1000), {1284, 110}},
                         Place{TRect(320, 0, 1600, 1024), TRect(0, 0, 1600, 1000), {96, 110}},
                         Place{TRect(0, 0, 1280, 1024), TRect(0, 0, 1400, 1000), q},
                         Place{TRect(0, 0, 1280, 1024), TRect(), q}}) {
    const TRect l = {liste.Left + c.principale.Left, liste.Top, liste.Right + c.principale.Left, liste.Bottom};
    const TRect g = {grilles.Left + c.principale.Left, grilles.Top, grilles.Right + c.principale.Left, grilles.Bottom};
    const TPoint attendu = c.attendu == q ? TPoint(q.X + c.principale.Left, q.Y) : c.attendu;
    EXPECT_EQ(PositionInitialeFicheCours(c.principale, {220, 300}, g, l, c.ecran), attendu)
        << c.principale.Left << " " << c.ecran.Right;
  }
  const TRect travail(0, 0, 1280, 1000);
  struct Cas {
    TRect fiche;
    TPoint attendu;
  };
  for (const Cas& c : {Cas{TRect(100, 100, 320, 400), {100, 100}},    // inside: unchanged
                       Cas{TRect(1200, 100, 1420, 400), {1060, 100}},  // beyond the right
                       Cas{TRect(-50, -20, 170, 280), {0, 0}},         // beyond the top-left
                       Cas{TRect(100, 900, 320, 1200), {100, 700}},    // bottom cut
                       Cas{TRect(500, 10, 900, 1110), {500, 0}}})      // higher than the area
    EXPECT_EQ(GarderFicheSurEcran(c.fiche, travail), c.attendu) << c.fiche.Left << "," << c.fiche.Top;
}

class FicheCoursIndicateurs : public ::testing::Test {
 protected:
  testsupport::HookGuard hooks_{TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }};
  static std::vector<std::string> Images(const std::vector<TIndicateurFicheCours>& v) {
    std::vector<std::string> r;
    for (const auto& i : v) r.push_back(i.Image.empty() ? "#" + i.Texte : i.Image);
    return r;
  }
};

// A row of list `liste`: the card's courses using it (0: the card holds one
// course), a shared room, and, with a dragged block, its place value and causes.
TLigneIndicateurs LigneIndicateurs(Integer liste, Integer cours, bool salleMultiple, bool bloc, Integer valeur = 0,
                                   Cardinal causes = 0, bool feries = false) {
  TLigneIndicateurs l;
  l.Liste = liste;
  l.PlusieursCours = cours > 0;
  l.NombreCours = cours;
  l.SalleMultiple = salleMultiple;
  l.BlocDeplace = bloc;
  l.ValeurPlace = valeur;
  l.Causes = causes;
  l.JoursFeries = feries;
  return l;
}

TEST_F(FicheCoursIndicateurs, SelonLaValeurDeLaPlaceEtLeGenre) {
  using V = std::vector<std::string>;
  const Cardinal toutes = 0xFFFFFFu;
  struct Cas {
    TLigneIndicateurs ligne;
    V attendu;
  } cas[] = {
      // No dragged block: the count of courses, or the shared room.
      {LigneIndicateurs(2, 3, false, false), {"#3"}},
      {LigneIndicateurs(7, 0, true, false), {"GroupeSalle"}},
      {LigneIndicateurs(7, 2, true, false), {"#2"}},
      {LigneIndicateurs(2, 0, true, false), {}},
      // Place value not zero: only unavailability or wish.
      {LigneIndicateurs(2, 0, false, true, 5, toutes), {"DiagFicheCoursIndispo"}},
      {LigneIndicateurs(2, 0, false, true, 5, 1u << 10), {"DiagFicheCoursVoeu"}},
      // Place value zero: every cause that applies, in order.
      {LigneIndicateurs(2, 0, false, true, 0, (1u << 2) | (1u << 4) | (1u << 16) | (1u << 13)),
       {"VerrouRougePetit", "PointRougeEnRelief", "MaximumHoraireRessourceJour", "MaximumHoraireMatiereHebdo"}},
      {LigneIndicateurs(3, 0, false, true, 0, (1u << 3) | (1u << 20) | (1u << 6) | (1u << 14)),
       {"VerrouVertPetit", "IncompatibiliteSite", "Intercours", "PauseDejeuner"}},
      // The course row: its own unavailability, the holidays at a zero value.
      {LigneIndicateurs(1, 0, false, true, 0, 1u << 9, true), {"DiagFicheCoursVoeu", "JoursFeries"}},
      {LigneIndicateurs(1, 0, false, true, 2, 1u << 7, true), {"DiagFicheCoursIndispo"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Images(IndicateursRessource(c.ligne)), c.attendu) << c.ligne.Liste;
}

TEST_F(FicheCoursIndicateurs, LesClesDesDiplomesTDEtOptions) {
  TLigneIndicateurs l = LigneIndicateurs(4, 0, false, true, 0, (1u << 8) | (1u << 13));
  l.GenreRessource = GenreClasse;
  l.NomRessource = "6A";
  const auto v = IndicateursRessource(l);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].Cle, "EcrFicheCoursHintIndispoRessourceDiplomeTDOpt");
  EXPECT_EQ(v[1].Cle, "EcrFicheCoursHintMHMatiereSemaineDiplomeTDOpt");
  l.GenreRessource = GenreProfesseur;
  EXPECT_EQ(IndicateursRessource(l)[0].Cle, "EcrFicheCoursHintIndispoRessource");

  EXPECT_EQ(CleIndicationRessource(4 | 16, GenreProfesseur), "EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo");
  EXPECT_EQ(CleIndicationRessource(16 | 2, GenrePartieTD), "EcrFicheCoursHintRessourceProtegeeRougeInfoDiplomeTDOpt");
  EXPECT_EQ(CleIndicationRessource(8, GenreSalle), "EcrFicheCoursHintRessourceVerrouilleeRougeInfo");
  EXPECT_EQ(CleIndicationRessource(2, GenrePartieOption), "EcrFicheCoursHintOccupationRessourceDiplomeTDOption");
  EXPECT_EQ(CleIndicationRessource(1, GenreProfesseur), "");
}

}  // namespace supfichecourstest
