// The day grids of the plannings and their printable over the grid tests'
// base (a teacher with courses in weeks 2 and 3, two classes, a room, a
// group without course, Wednesday a public holiday in both weeks): grids
// per day set, titles, line labels and styles, holiday watermarks, and a
// small planning printed to PDF.
#include "print/grids/ImprimablePlanning.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Metafile.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionPDF.h"
#include "print/modele/RessourcesAImprimer.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace imprimable_planning_test {

using Semaines = TypeDomaineHebdomadaire;

void DefinirPeriode(TOptionsImprimableGrilleZV& o, const Semaines& d) {
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), d.Octets, 7);
  o.DefinirDomaineSemaines(octets);
}

class ImprimablePlanningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    // The resources' own lines of their lists.
    for (Cardinal r : {base_.Professeur, base_.Classe1, base_.Classe2, base_.Salle, base_.Groupe})
      ASSERT_TRUE(CreerRelation(r, r));
  }
  void TearDown() override { grilleessai::FermerBase(); }
  // The lines of those resources (kind, record) as the lists give them.
  static void Lignes(const std::vector<std::pair<Byte, Cardinal>>& ressources, TTableauIndices& t) {
    for (const auto& [genre, r] : ressources) AjouterRessourceCourante(genre, r, t);
  }
  // The line of the relation of r1 to r2 (of those kinds).
  static Cardinal Ligne(Byte g1, Cardinal r1, Byte g2, Cardinal r2) {
    TGardePosition garde(UniteRelationsRessources);
    const bool trouvee = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      TFicheRelationRessource& r = *RelationsRessources();
      r.Genre1 = g1, r.Ressource1 = r1, r.Genre2 = g2, r.Ressource2 = r2;
    });
    return trouvee ? XiPositionDeFiche(RelationsRessources(), XiNumeroCourant(RelationsRessources()),
                                       IndexRelationsRessources::Cles)
                   : 0;
  }
  // The lines' own resources of every grid, and its days.
  static std::vector<std::pair<Byte, std::vector<Cardinal>>> Grilles(const TJoursGrilles& s) {
    std::vector<std::pair<Byte, std::vector<Cardinal>>> r;
    for (const TEntreeJours& e : s.Entrees()) {
      std::vector<Cardinal> propres;
      for (const TLignePlanning& l : e.Lignes) propres.push_back(l.empty() ? 0 : l.front());
      r.push_back({e.Jours, propres});
    }
    return r;
  }
  grilleessai::TBaseGrille base_;
};

}  // namespace imprimable_planning_test

using imprimable_planning_test::ImprimablePlanningTest;
using imprimable_planning_test::Semaines;

// Monday to Wednesday with one grid per day: three grids, each titled with
// its day for a one-week period; chained, one grid titled with the period;
// grids per page over two weeks, titled with the days' plural.
TEST_F(ImprimablePlanningTest, GridsPerDaySetAndTheirTitles) {
  TTableauIndices lignes(16);
  Lignes({{GenreProfesseur, base_.Professeur}, {GenreSalle, base_.Salle}}, lignes);
  ASSERT_EQ(lignes.NombreElements(), 2);
  const std::vector<Cardinal> deux{base_.Professeur, base_.Salle};
  const std::string du = TraduireCle("SupImpressionJoursGrillePlanningDu");
  struct Cas {
    Byte grille;
    bool sansEnchainement;
    Byte jours;
    Semaines periode;
    std::vector<Byte> grilles;  // the day set of each grid
    std::string debutTitre;     // of the first grid
  } const cas[] = {
      {0, true, 0x0E, Semaines().Inclure(2), {0x02, 0x04, 0x08}, du + " " + NomDuJour(1, true, false, false) + " "},
      {0, false, 0x0A, Semaines::Intervalle(2, 3), {0x0A}, TraduireCle("SupConstPlanning1") + " "},
      {0, false, 0x02, Semaines().Inclure(2), {0x02}, du + " "},
      {1, false, 0x06, Semaines::Intervalle(2, 3), {0x02, 0x04},
       TraduireCle("SupImpressionJoursGrillePlanningDes") + " " + TraduireCle("SupConstLundis") + " "},
      {0, false, 0x00, Semaines::Intervalle(2, 3), {}, ""},
      {0, false, 0x02, Semaines(), {}, ""},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    TJoursGrilles s(PlanningGeneral);
    TOptionsImprimablePlanning o(PlanningGeneral);
    o.GrilleAImprimer = c.grille;
    o.SansEnchainementDesJours = c.sansEnchainement;
    o.JoursPlanning = c.jours;
    imprimable_planning_test::DefinirPeriode(o, c.periode);
    s.DefinirRessources(lignes);
    ASSERT_EQ(s.Preparer(o), Integer(c.grilles.size())) << i;
    for (std::size_t g = 0; g < c.grilles.size(); ++g) {
      EXPECT_EQ(s.Entrees()[g].Jours, c.grilles[g]) << i;
      EXPECT_EQ(s.Entrees()[g].Lignes.size(), 2u) << i;
    }
    if (c.grilles.empty()) continue;
    const std::string titre = s.TitreGrille(o, 0, false);
    EXPECT_EQ(titre.rfind(c.debutTitre, 0), 0u) << i << ": " << titre;
    EXPECT_EQ(s.IndicateursTitre, 0) << i;
    // Every grid after the first starts a new resource.
    EXPECT_FALSE(s.ChangementRessource());
    s.GrilleSuivante();
    EXPECT_EQ(s.ChangementRessource(), c.grilles.size() > 1) << i;
  }
  // Without a resource, nothing.
  TJoursGrilles vide(PlanningEnseignants);
  TOptionsImprimablePlanning o(PlanningEnseignants);
  EXPECT_EQ(vide.Preparer(o), 0);
}

// A title over two runs of weeks leaves its dates and weeks to the strips.
TEST_F(ImprimablePlanningTest, TitleOfWeeksThatDoNotFollowEachOther) {
  TJoursGrilles s(PlanningEnseignants);
  TOptionsImprimablePlanning o(PlanningEnseignants);
  o.ContenuTitre = TitrePlanningDates | TitrePlanningSemaines;
  imprimable_planning_test::DefinirPeriode(o, Semaines::Intervalle(2, 3).Inclure(5));
  TTableauIndices lignes(16);
  Lignes({{GenreProfesseur, base_.Professeur}}, lignes);
  s.DefinirRessources(lignes);
  ASSERT_EQ(s.Preparer(o), 1);
  EXPECT_EQ(s.TitreGrille(o, 0, false), TraduireCle("SupConstPlanning1"));
  EXPECT_EQ(s.IndicateursTitre, TitreSansDates | TitreSansSemaines);
  const std::string force = s.TitreGrille(o, 0, true);
  EXPECT_NE(force.find("(" + TraduireCle("SupConstSemaine")), std::string::npos) << force;
  EXPECT_EQ(s.IndicateursTitre, 0);
}

// Lines named by their kind's identification bits; classes in bold, parts
// in italics; a part named and styled as its class when the course filter
// merges a class's lines; the lines without courses left out when asked.
TEST_F(ImprimablePlanningTest, LineLabelsStylesAndLinesWithoutCourses) {
  testsupport::HookGuard garde;
  garde.Replace(ServicesRelations.ClasseDePartition,
                [this](Integer partition) { return partition == 7 ? base_.Classe1 : Cardinal(0); });
  InitialiserRessource(GenrePartieTD, 0);
  Ressources()->Partition = 7;
  EcrireChaineCourte(Ressources()->Nom, 30, "A1");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal partie = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRelation(base_.Classe1, partie));
  TTableauIndices lignes(16);
  Lignes({{GenreProfesseur, base_.Professeur},
          {GenreClasse, base_.Classe1},
          {GenreSalle, base_.Salle},
          {GenreGroupe, base_.Groupe}},
         lignes);
  const Cardinal lignePartie = Ligne(GenreClasse, base_.Classe1, GenrePartieTD, partie);
  ASSERT_NE(lignePartie, 0u);
  lignes.AjouterTrie(lignePartie);
  TJoursGrilles s(PlanningGeneral);
  TOptionsImprimablePlanning o(PlanningGeneral);
  o.JoursPlanning = 0x02;
  imprimable_planning_test::DefinirPeriode(o, base_.Semaines);
  s.DefinirRessources(lignes);
  ASSERT_EQ(s.Preparer(o), 1);
  std::map<Cardinal, Integer> ligneDe;
  const TEntreeJours& e = s.Entrees()[0];
  ASSERT_EQ(e.Lignes.size(), 5u);
  for (std::size_t l = 0; l < e.Lignes.size(); ++l) ligneDe[e.Lignes[l].front()] = Integer(l) + 1;
  EXPECT_EQ(s.LibelleJour(ligneDe[base_.Professeur], true, o), "Martin");
  EXPECT_EQ(s.LibelleJour(ligneDe[base_.Classe1], true, o), "6A");
  EXPECT_EQ(s.LibelleJour(ligneDe[partie], true, o), "A1");
  EXPECT_EQ(s.StylePoliceGrille(ligneDe[base_.Classe1], o), StyleGras);
  EXPECT_EQ(s.StylePoliceGrille(ligneDe[partie], o), StyleItalique);
  EXPECT_EQ(s.StylePoliceGrille(ligneDe[base_.Salle], o), o.StylePoliceGrille);
  EXPECT_EQ(s.LibelleJour(6, true, o), "");
  o.FiltreCours = FiltreRessource | FiltreRegrouperParCle;
  EXPECT_EQ(s.LibelleJour(ligneDe[partie], true, o), "6A");
  EXPECT_EQ(s.StylePoliceGrille(ligneDe[partie], o), StyleGras);
  o.GrilleAImprimer = 2;
  EXPECT_EQ(s.LibelleJour(ligneDe[base_.Professeur], true, o), "");
  // Only the resources with a course on Monday.
  o.GrilleAImprimer = 0;
  o.FiltreCours = FiltreRessource;
  o.RenduGrille.SeulementTranchesUtiles = true;
  ASSERT_EQ(s.Preparer(o), 1);
  std::vector<Cardinal> propres;
  for (const TLignePlanning& l : s.Entrees()[0].Lignes) propres.push_back(l.front());
  EXPECT_EQ(std::count(propres.begin(), propres.end(), base_.Groupe), 0);
  EXPECT_EQ(std::count(propres.begin(), propres.end(), partie), 0);
  EXPECT_EQ(std::count(propres.begin(), propres.end(), base_.Professeur), 1);
  // The page break before each resource: the class with its part, then
  // one grid per other line.
  o.RenduGrille.SeulementTranchesUtiles = false;
  o.AutoriserSautPageAnticipe = true;
  ASSERT_EQ(s.Preparer(o), 4);
  EXPECT_EQ(s.Entrees()[ligneDe[base_.Classe1] - 1].Lignes.size(), 2u);
}

TEST_F(ImprimablePlanningTest, IdentificationBits) {
  TJoursGrilles s(PlanningEnseignants);
  EXPECT_EQ(TJoursGrilles::DesignationLigne(base_.Salle, IdentNom), "S101");
  EXPECT_EQ(TJoursGrilles::DesignationLigne(base_.Salle, 0), "S101");  // nothing else to show: the name
  EXPECT_EQ(TJoursGrilles::DesignationLigne(base_.Professeur, IdentNom), "Martin");
  EXPECT_EQ(TJoursGrilles::DesignationLigne(0, IdentNom), "");
}

TEST(ImprimablePlanning, ReportAccessors) {
  TRapport vide;
  EXPECT_THROW(ImprimablePlanningDuRapport(vide), EInvalidCast);
  TRapport rapport;
  auto* planning = new TImprimablePlanning(&rapport, std::make_unique<TJoursGrilles>(PlanningSalles));
  EXPECT_EQ(&ImprimablePlanningDuRapport(rapport), planning);
  EXPECT_EQ(&OptionsPlanningDuRapport(rapport), &planning->OptionsPlanning());
  EXPECT_EQ(OptionsPlanningDuRapport(rapport).GenrePlanning(), PlanningSalles);
  EXPECT_EQ(&JoursGrillesDuRapport(rapport), &planning->SourcePlanning());
  EXPECT_EQ(&OptionsGrilleZVDuRapport(rapport), &planning->OptionsPlanning());
  EXPECT_THROW(ImprimableEmploiDuRapport(rapport), EInvalidCast);
  TRapport emploi;
  new TImprimableEmploi(&emploi, std::make_unique<TRessourcesGrilles>(0));
  EXPECT_THROW(OptionsPlanningDuRapport(emploi), EInvalidCast);
  EXPECT_THROW(JoursGrillesDuRapport(emploi), EInvalidCast);
}

// Wednesday is a holiday in both weeks: its own grid carries one large
// watermark; chained with Monday, the Wednesday rows carry theirs and
// Monday's none.
TEST_F(ImprimablePlanningTest, HolidayWatermarks) {
  for (bool parJour : {true, false}) {
    TRapport rapport;
    TCibleRapportEcran cible(&rapport);
    rapport.DefinirCible(&cible);
    rapport.Options()->ImprimerDate = false;
    auto source = std::make_unique<TJoursGrilles>(PlanningEnseignants);
    TTableauIndices lignes(16);
    Lignes({{GenreProfesseur, base_.Professeur}, {GenreSalle, base_.Salle}}, lignes);
    source->DefinirRessources(lignes);
    auto* planning = new TImprimablePlanning(&rapport, std::move(source));
    TOptionsImprimablePlanning& o = planning->OptionsPlanning();
    o.JoursPlanning = parJour ? 0x08 : 0x0A;
    o.SansEnchainementDesJours = parJour;
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    imprimable_planning_test::DefinirPeriode(o, base_.Semaines);
    rapport.Preparer();
    ASSERT_GE(rapport.NombrePages(), 1);
    Integer filigranes = 0;
    TRect etendue{1 << 20, 1 << 20, -1, -1};
    for (const TMetafileOp& op : rapport.Page(1)->Operations()) {
      if (op.Genre != TMetafileOp::Texte || op.Text != TraduireCle("SupGrilleFerie")) continue;
      EXPECT_EQ(op.Orientation, 450);
      ++filigranes;
      etendue.Top = std::min(etendue.Top, op.Points[0].Y);
      etendue.Bottom = std::max(etendue.Bottom, op.Points[0].Y);
    }
    EXPECT_GE(filigranes, 1) << parJour;
    if (!parJour) {
      // Only over Wednesday's rows: the lower part of the chained grid.
      const TZoneImpression zone = rapport.Zone();
      EXPECT_GT(etendue.Top, zone.Top + zone.Height / 3) << etendue.Top;
    }
  }
}

// A small general planning printed to PDF: one page per day of three,
// titled with the day, passing qpdf's check.
TEST_F(ImprimablePlanningTest, PlanningToPdf) {
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed";
  std::string fichierPDF;
  testsupport::HookGuard fichier{FileDialogHook, [&fichierPDF](TOpenDialog* d, bool) {
                                   d->FileName = fichierPDF;
                                   return true;
                                 }};
  testsupport::HookGuard message{CrochetAfficherMessage,
                                 [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                    TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Non); }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  testsupport::TempDir dir;
  TRapport rapport;
  TCibleRapportPDF cible(&rapport);
  rapport.DefinirCible(&cible);
  rapport.Options()->ImprimerDate = false;
  rapport.Options()->TitreDocument = "Planning";
  cible.OptionsPDF()->Dossier = dir.Path();
  fichierPDF = dir.File("Planning.pdf");
  auto source = std::make_unique<TJoursGrilles>(PlanningGeneral);
  TTableauIndices lignes(16);
  Lignes({{GenreProfesseur, base_.Professeur},
          {GenreClasse, base_.Classe1},
          {GenreClasse, base_.Classe2},
          {GenreSalle, base_.Salle}},
         lignes);
  source->DefinirRessources(lignes);
  auto* planning = new TImprimablePlanning(&rapport, std::move(source));
  TOptionsImprimablePlanning& o = planning->OptionsPlanning();
  o.JoursPlanning = 0x0E;  // Monday to Wednesday
  o.SansEnchainementDesJours = true;
  o.NbGrillesMaxParPage = 1;
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = 19;
  o.RenduGrille.Disponibilites = DispoIndisponibilites | DispoVoeux;
  o.GestionRenvois = impRenvoisApresPage;
  imprimable_planning_test::DefinirPeriode(o, Semaines().Inclure(2));
  ASSERT_TRUE(rapport.ExecuterCible());
  ASSERT_TRUE(std::filesystem::exists(fichierPDF));
  const std::string f = "'" + fichierPDF + "'";
  const auto check = outilspdf::Lancer("qpdf --check " + f);
  EXPECT_EQ(check.Code, 0) << check.Sortie;
  EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo " + f).Sortie, "Pages"), "3");
  const std::string texte = outilspdf::Lancer("pdftotext " + f + " -").Sortie;
  for (Integer jour : {1, 2, 3})
    EXPECT_NE(texte.find(TraduireCle("SupImpressionJoursGrillePlanningDu") + " " + NomDuJour(jour, true, false, false)),
              std::string::npos)
        << jour << texte;
  for (const char* ligne : {"Martin", "6A", "6B", "S101"}) EXPECT_NE(texte.find(ligne), std::string::npos) << ligne;
  if (const char* vidage = std::getenv("QUILLON_DUMP_PNG"); vidage && *vidage) {
    std::filesystem::create_directories(vidage);
    outilspdf::Lancer("pdftoppm -r 60 -png " + f + " '" + (std::filesystem::path(vidage) / "planning").string() + "'");
  }
}

// The availability shading of the lines: a teacher's own, nothing for a
// group even when the group has records of its own.
TEST_F(ImprimablePlanningTest, AGroupsLineHasNoAvailabilityShading) {
  const Semaines semaines = base_.Semaines;
  for (Cardinal r : {base_.Professeur, base_.Groupe}) ASSERT_TRUE(AjouterIndisponibilite(r, 1, 0, 1, semaines));
  TTableauIndices lignes(16);
  Lignes({{GenreProfesseur, base_.Professeur}, {GenreGroupe, base_.Groupe}}, lignes);
  TJoursGrilles s(PlanningGeneral);
  TOptionsImprimablePlanning o(PlanningGeneral);
  o.JoursPlanning = 1 << 1;
  o.SansEnchainementDesJours = true;
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = 19;
  o.RenduGrille.Disponibilites = DispoIndisponibilites;
  imprimable_planning_test::DefinirPeriode(o, semaines);
  s.DefinirRessources(lignes);
  ASSERT_EQ(s.Preparer(o), 1);
  const std::vector<Cardinal> propres{s.Entrees()[0].Lignes[0].front(), s.Entrees()[0].Lignes[1].front()};
  auto cours = s.CreerCoursDansGrille(o);
  cours->Initialiser(o, false);
  cours->Coords().Calculer(o);
  auto matrice = s.CreerMatriceDisponibilites(o, cours->Coords());
  ASSERT_NE(matrice, nullptr);
  const Integer rangee = cours->Coords().IndiceLigne(0);
  ASSERT_GE(rangee, 0);
  for (Integer c = 0; c < 2; ++c) {
    auto* cellule = dynamic_cast<TDisponibilitesImp*>(matrice->Cellule(c, rangee));
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->Present(TDisponibilitesImp::Indisponibilite), propres[std::size_t(c)] == base_.Professeur) << c;
  }
  // Without availabilities shown, no matrix.
  o.RenduGrille.Disponibilites = 0;
  EXPECT_EQ(s.CreerMatriceDisponibilites(o, cours->Coords()), nullptr);
}
