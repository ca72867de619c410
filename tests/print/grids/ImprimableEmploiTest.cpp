// The grid table of the timetables and the timetable printable over the
// grid tests' base (a teacher with courses in weeks 2 and 3, two classes,
// a room, a group without course), printed to PDF with every grid kind.
#include "print/grids/ImprimableEmploi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <set>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "platform/SysUtils.h"
#include "platform/Colors.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Metafile.h"
#include "framework/Traduction.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/ImpressionPDF.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace imprimable_emploi_test {

using Semaines = TypeDomaineHebdomadaire;

// Passes the week set to the options as its seven raw octets, the form DefinirDomaineSemaines
// takes. Seven octets give 56 flags, enough for the 53 weeks the week strip draws. The length
// appears in both the array and the copy, so the two must change together.
void DefinirPeriode(TOptionsImprimableGrilleZV& o, const Semaines& d) {
  std::array<Byte, 7> octets{};
  std::memcpy(octets.data(), d.Octets, 7);
  o.DefinirDomaineSemaines(octets);
}

// Opens the base before a test and closes it afterwards. The tests read the resource numbers from
// base_, so those numbers are only meaningful between SetUp and TearDown. Several tests also write
// to the open base: relations, labels, working days, the apprenticeship setting.
class ImprimableEmploiTest : public ::testing::Test {
 protected:
  void SetUp() override { grilleessai::OuvrirBase(base_); }
  void TearDown() override { grilleessai::FermerBase(); }
  // A source of that kind over those resources, prepared with options.
  Integer Preparer(TRessourcesGrilles& s, TOptionsImprimableEmploi& o, std::vector<Cardinal> ressources) {
    // The resources go in before the preparation, because the grid table is built from them and
    // from the options. The result is the number of grids, which the tests compare with the size
    // of Entrees().
    TTableauIndices t(16);
    for (Cardinal r : ressources) t.Ajouter(r);
    s.DefinirRessources(t);
    return s.Preparer(o);
  }
  // A student of a class.
  Cardinal Eleve(const std::string& nom, const std::string& prenom, Cardinal classe) {
    // Creation leaves the new student as the current record, so its number has to be read straight
    // away, before another call moves the current record. EXPECT is used because the ASSERT macros
    // can't be used in a function that returns a value.
    EXPECT_TRUE(CreerEleve(nom, prenom, 0));
    const Cardinal e = XiNumeroCourant(Eleves());
    EXPECT_TRUE(AjouterRelationRessourceEleve(classe, e));
    return e;
  }
  grilleessai::TBaseGrille base_;
};

}  // namespace imprimable_emploi_test

using imprimable_emploi_test::ImprimableEmploiTest;
using imprimable_emploi_test::Semaines;

// Runs one preparation per row for the same teacher and compares the resulting week sets. For
// example, weeks 1 to 5 at two lines per grid give three grids: 1-2, 3-4 and the remainder 5. Zero
// lines per grid, or an empty period, give no grid at all.
TEST_F(ImprimableEmploiTest, GridTableByGridKind) {
  struct Cas {
    Byte grille;
    Semaines periode;
    Integer lignes;  // NbLignesParGrille
    bool utiles;
    // The week set expected in each entry, in table order. Its size is also the expected return
    // value of Preparer, so an empty list stands for no grid.
    std::vector<Semaines> domaines;
  } cas[] = {
      {GrillePeriode, Semaines::Intervalle(1, 4), 10, false, {Semaines::Intervalle(1, 4)}},
      {GrillePeriode, Semaines{}, 10, false, {}},
      {GrilleSemaine, Semaines::Intervalle(2, 4), 10, false,
       {Semaines::Intervalle(2, 2), Semaines::Intervalle(3, 3), Semaines::Intervalle(4, 4)}},
      {GrilleSemaine, Semaines{}, 10, false, {}},
      {GrilleLigneParSemaine, Semaines::Intervalle(1, 5), 2, false,
       {Semaines::Intervalle(1, 2), Semaines::Intervalle(3, 4), Semaines::Intervalle(5, 5)}},
      {GrilleLigneParSemaine, Semaines::Intervalle(1, 5), 0, false, {}},
      {GrilleLigneParSemaine, Semaines{}, 2, false, {}},
      // Weeks without course use no line.
      {GrilleLigneParSemaine, Semaines::Intervalle(1, 9), 10, true, {Semaines::Intervalle(2, 3)}},
      // Unchanged timetable: the courses run in weeks 2 and 3.
      {GrillePeriodesInchangees, Semaines::Intervalle(1, 6), 10, false,
       {Semaines::Intervalle(1, 1), Semaines::Intervalle(2, 3), Semaines::Intervalle(4, 6)}},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const auto& c = cas[i];
    TOptionsImprimableEmploi o;
    o.GrilleAImprimer = c.grille;
    o.NbLignesParGrille = c.lignes;
    o.RenduGrille.SeulementTranchesUtiles = c.utiles;
    imprimable_emploi_test::DefinirPeriode(o, c.periode);
    // A new source for each row, so that entries and cursor position don't carry over from the row
    // before.
    TRessourcesGrilles s(0);
    EXPECT_EQ(Preparer(s, o, {base_.Professeur}), Integer(c.domaines.size())) << i;
    // This one must stop the test: the loop below indexes Entrees() up to the expected count.
    ASSERT_EQ(s.Entrees().size(), c.domaines.size()) << i;
    for (std::size_t k = 0; k < c.domaines.size(); ++k) EXPECT_EQ(s.Entrees()[k].Domaine, c.domaines[k]) << i << " " << k;
    // After preparation the cursor stands on the first grid, so the end is reported at once only
    // when the table is empty.
    EXPECT_EQ(s.FinGrilles(), c.domaines.empty()) << i;
  }
  // Month tables are made even over an empty period.
  TOptionsImprimableEmploi o;
  // No period is set on these options. Months 1 and 3 give two entries, and the second carries its
  // month number in Valeur with an empty week set.
  o.GrilleAImprimer = GrilleMois;
  o.MoisAImprimer.set(1).set(3);
  TRessourcesGrilles s(0);
  EXPECT_EQ(Preparer(s, o, {base_.Professeur}), 2);
  EXPECT_EQ(s.Entrees()[1].Valeur, 3);
  EXPECT_TRUE(s.Entrees()[1].Domaine.EstVide());
  // No chosen resource: nothing.
  TRessourcesGrilles vide(0);
  // DefinirRessources was not called on this source, while the options are the ones that gave two
  // grids just above. The zero therefore comes from the lack of resources.
  EXPECT_EQ(vide.Preparer(o), 0);
}

// Two classes over weeks 2 and 3 make four grids, ordered by class first: grids 1 and 2 for the
// first class, 3 and 4 for the second. The change flag is therefore set on grid 3 alone; the first
// grid doesn't count as a change.
TEST_F(ImprimableEmploiTest, ResourceChangeFlagsAndPages) {
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = GrilleSemaine;
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3));
  TRessourcesGrilles s(2);
  ASSERT_EQ(Preparer(s, o, {base_.Classe1, base_.Classe2}), 4);
  std::vector<bool> changements;
  while (!s.FinGrilles()) {
    changements.push_back(s.ChangementRessource());
    // Grid numbers start at 1. Grids 1 and 2 are noted on page 1, grids 3 and 4 on page 3, and
    // page 2 is left without a grid on purpose. RessourceDeLaPage must then answer for page 2 with
    // the resource of the page before it.
    s.NoterPageGrille(s.GrilleCourante() <= 2 ? 1 : 3);
    s.GrilleSuivante();
  }
  EXPECT_EQ(changements, (std::vector<bool>{false, false, true, false}));
  // The walk left the cursor past the last grid. Jumping back must restore a usable position, and
  // the flag must be right after a direct jump as well as after stepping with GrilleSuivante.
  s.AllerAGrille(1);
  EXPECT_FALSE(s.ChangementRessource());
  s.AllerAGrille(3);
  EXPECT_TRUE(s.ChangementRessource());
  EXPECT_EQ(s.RessourceDeLaPage(1), base_.Classe1);
  EXPECT_EQ(s.RessourceDeLaPage(2), base_.Classe1);  // a page of footnotes only
  EXPECT_EQ(s.RessourceDeLaPage(3), base_.Classe2);
  EXPECT_EQ(s.GrillesDeLaPage(3), (std::vector<Integer>{3, 4}));
}

TEST_F(ImprimableEmploiTest, GridsShowTheResourcesTheCourseFilterLinks) {
  // The group has no course of its own; a member's courses show once the
  // filter takes the members in.
  ASSERT_TRUE(CreerRelation(base_.Groupe, base_.Classe1));
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = GrilleSemaine;
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 2));
  struct Cas {
    Byte genre;
    // Pointers to members let the constant table name fields of the base; the actual numbers are
    // read through base_ inside the loop.
    Cardinal grilleessai::TBaseGrille::*ressource;
    Word filtre;
    std::vector<Cardinal grilleessai::TBaseGrille::*> montrees;
    bool avecCours;
  };
  using B = grilleessai::TBaseGrille;
  // In the last row the filter leaves the class out of the shown resources. The grid is still made
  // and still belongs to the class, but its list of resources is empty and so it has no course.
  const Cas cas[] = {
      {1, &B::Groupe, FiltreRessource, {&B::Groupe}, false},
      {1, &B::Groupe, FiltreMembresGroupe | FiltreRessource, {&B::Groupe, &B::Classe1}, true},
      {2, &B::Classe1, FiltreRessource, {&B::Classe1}, true},
      {2, &B::Classe1, FiltrePartiesTD, {}, false},  // the class itself left out
  };
  for (const Cas& c : cas) {
    // The options are shared by all the rows and only the filter changes, so differences between
    // rows of the same resource come from the filter.
    o.FiltreCours = c.filtre;
    TRessourcesGrilles s(c.genre);
    ASSERT_EQ(Preparer(s, o, {base_.*c.ressource}), 1) << c.filtre;
    std::vector<Cardinal> montrees;
    for (auto m : c.montrees) montrees.push_back(base_.*m);
    EXPECT_EQ(s.Entrees()[0].Ressource, base_.*c.ressource);
    EXPECT_EQ(s.Entrees()[0].Ressources, montrees) << c.filtre;
    // The courses are created by the source for its current grid, here the only one, and EstVide
    // is read after Initialiser has run with the same options.
    auto cours = s.CreerCoursDansGrille(o);
    cours->Initialiser(o, true);
    EXPECT_EQ(!cours->EstVide(), c.avecCours) << c.filtre;
  }
}

// DecouperListePeriodes is static and works on the list in place, so no base is opened. Splitting
// 1-10 by 3-5 cuts at both ends of the split set and leaves three runs.
TEST(RessourcesGrilles, PeriodSplit) {
  std::vector<Semaines> liste{Semaines::Intervalle(1, 10)};
  TRessourcesGrilles::DecouperListePeriodes(liste, Semaines::Intervalle(3, 5));
  EXPECT_EQ(liste, (std::vector<Semaines>{Semaines::Intervalle(1, 2), Semaines::Intervalle(3, 5),
                                         Semaines::Intervalle(6, 10)}));
  // Weeks of the split set outside the runs are added in order.
  std::vector<Semaines> l2{Semaines::Intervalle(4, 6)};
  // The run 4-6 is cut into 4 and 5-6, the part shared with the split set. Weeks 1-2 and 7-8 lie
  // outside it and are inserted at their place. 7-8 stays apart from 5-6 although they touch: runs
  // are not merged again.
  TRessourcesGrilles::DecouperListePeriodes(l2, Semaines::Intervalle(1, 2) + Semaines::Intervalle(5, 8));
  EXPECT_EQ(l2, (std::vector<Semaines>{Semaines::Intervalle(1, 2), Semaines::Intervalle(4, 4),
                                      Semaines::Intervalle(5, 6), Semaines::Intervalle(7, 8)}));
}

TEST_F(ImprimableEmploiTest, DesignationsInTitles) {
  // Reading the room makes it the current record, which Ressources() then edits and Modifier()
  // writes back. Without the read, the change would go to another record.
  ASSERT_TRUE(LireRessourceCours(base_.Salle));
  ::Ressources()->SlotA = 3;
  ASSERT_TRUE(UniteRessources.Modifier());
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Salle, TitreNom, 0), "S101 [3]");
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Classe1, TitreNom, 0), "6A");
  EXPECT_NE(TRessourcesGrilles::DesignationTitre(base_.Professeur, TitreNom, 0).find("Martin"), std::string::npos);
  // The long label after the name when asked; alone without the name bit.
  ASSERT_TRUE(AffecterLibelleClasse(base_.Classe1, "  Sixieme A  "));
  ASSERT_TRUE(AffecterLibelleSalle(base_.Salle, "Salle de chimie"));
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Classe1, TitreNom, ComplementLibelleLong), "6A Sixieme A");
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Classe1, 0, ComplementLibelleLong), "Sixieme A");
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Classe1, TitreNom, 0), "6A");
  // The bracketed number of a room stays last, after the long label, rather than following the
  // name.
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Salle, TitreNom, ComplementLibelleLong), "S101 Salle de chimie [3]");
  EXPECT_EQ(TRessourcesGrilles::DesignationTitre(base_.Classe2, 0, ComplementLibelleLong), "6B");  // no label: the name
}

// Prints three kinds of resource with five grid kinds, each as one document and as one document
// per resource: 30 reports in all. The produced files are then examined with outside tools, and
// the test is skipped when one of them isn't installed.
TEST_F(ImprimableEmploiTest, TimetablesToPdf) {
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed";
  std::string fichierPDF;
  // Answers the file dialog in place of a user. The name is captured by reference because each
  // pass of the loops sets a new path before printing.
  testsupport::HookGuard fichier{FileDialogHook, [&fichierPDF](TOpenDialog* d, bool) {
                                   d->FileName = fichierPDF;
                                   return true;
                                 }};
  // Messages get the answer No and folder opening is reported as done, so the run never waits for
  // a user.
  testsupport::HookGuard message{CrochetAfficherMessage,
                                 [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                    TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Non); }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  // When this variable holds a directory, the pages are also written there as images for viewing
  // by eye. The checks are the same with or without it.
  const char* vidage = std::getenv("QUILLON_DUMP_PNG");
  struct Genre {
    Byte genre;
    std::vector<Cardinal> ressources;
    // Text that must appear in the output. For the classes and students it belongs to the second
    // resource, so stopping after the first would be noticed. "Abel Marc (6B)" also shows that the
    // student's class was found through the relation made by Eleve.
    const char* titre;
  } genres[] = {{0, {base_.Professeur}, "Martin"},
                {2, {base_.Classe1, base_.Classe2}, "6B"},
                {6, {Eleve("Durand", "Lucie", base_.Classe1), Eleve("Abel", "Marc", base_.Classe2)}, "Abel Marc (6B)"}};
  for (const Genre& g : genres) {
    for (Byte grille = 0; grille <= 4; ++grille) {
      for (bool parRessource : {false, true}) {
        // Each report gets its own directory, since the loop further down reads all the files it
        // finds there.
        testsupport::TempDir dir;
        TRapport rapport;
        TCibleRapportPDF cible(&rapport);
        rapport.DefinirCible(&cible);
        rapport.Options()->ImprimerDate = false;
        cible.OptionsPDF()->Dossier = dir.Path();
        fichierPDF = dir.File("Emplois.pdf");
        cible.OptionsPDF()->UnDocumentParRessource = parRessource;
        auto source = std::make_unique<TRessourcesGrilles>(g.genre);
        TTableauIndices t(16);
        for (Cardinal r : g.ressources) t.Ajouter(r);
        source->DefinirRessources(t);
        // The constructor attaches the printable to the report, which is how
        // ImprimableEmploiDuRapport later finds it. The test keeps a plain pointer and doesn't
        // delete it. The source is moved in, so from here on it is reached through the printable.
        auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
        TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
        o.GrilleAImprimer = grille;
        // Only the month grid draws on this set, making one grid for each month in it.
        o.MoisAImprimer.set(1);
        o.PeriodesCalendrierEnBasPage = true;
        o.GestionRenvois = impRenvoisApresPage;
        o.RenduGrille.HeureDebut = 0;
        o.RenduGrille.HeureFin = 19;
        o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
        o.RenduGrille.Disponibilites = DispoIndisponibilites | DispoVoeux;
        // Weeks in lines: the hours run across.
        o.RenduGrille.HorairesEnLignes = grille != GrilleLigneParSemaine;
        // Weeks 2, 3 and 5: a period of two runs, whose title leaves its
        // dates to the calendar strips.
        imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3).Inclure(5));
        // Identifies the combination in failure messages and in image names: "2_3_r" is genre 2,
        // grid kind 3, one document per resource.
        const std::string nom = std::to_string(g.genre) + "_" + std::to_string(grille) + (parRessource ? "_r" : "");
        ASSERT_TRUE(rapport.ExecuterCible()) << nom;
        Integer pages = 0;
        std::string texte;
        for (const auto& f : std::filesystem::directory_iterator(dir.Path())) {
          const std::string chemin = "'" + f.path().string() + "'";
          auto check = outilspdf::Lancer("qpdf --check " + chemin);
          EXPECT_EQ(check.Code, 0) << nom << check.Sortie;
          // The leading zero keeps std::stoi from throwing when the Pages field comes back empty:
          // "" becomes "0" and "3" becomes "03", still 3. An unreadable file then shows up as a
          // failed page count instead of an exception.
          pages += std::stoi("0" + outilspdf::Champ(outilspdf::Lancer("pdfinfo " + chemin).Sortie, "Pages"));
          texte += outilspdf::Lancer("pdftotext " + chemin + " -").Sortie;
          if (vidage && *vidage) {
            std::filesystem::create_directories(vidage);
            outilspdf::Lancer("pdftoppm -r 60 -png " + chemin + " '" + (std::filesystem::path(vidage) / (nom + "_" + f.path().stem().string())).string() + "'");
          }
        }
        EXPECT_GT(pages, 0) << nom;
        EXPECT_NE(texte.find(g.titre), std::string::npos) << nom << texte;
        // Every "(n)" of a cell has its footnote.
        static const std::regex marque("\\((\\d+)\\)"), renvoi("\\((\\d+)\\) +[A-Za-z]");
        // The first pattern takes each "(n)" in the text, the second only those followed by spaces
        // and a letter, as in a footnote "(2) Name". Footnotes match both, which does no harm
        // because the sets drop repeats. "(6B)" matches neither, as only digits are accepted
        // between the brackets.
        std::set<int> marques, renvois;
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), marque); it != std::sregex_iterator(); ++it)
          marques.insert(std::stoi((*it)[1]));
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), renvoi); it != std::sregex_iterator(); ++it)
          renvois.insert(std::stoi((*it)[1]));
        for (int n : marques) EXPECT_TRUE(renvois.count(n)) << nom << ": (" << n << ") without its footnote";
        // With two resources and one document for each, the directory must hold exactly two files.
        // The month grid is exempt from this count.
        if (parRessource && g.ressources.size() == 2 && grille != GrilleMois) {
          EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2) << nom;
        }
      }
    }
  }
}

// The default day list (0 .. 6) on a base of six working days: the grid
// has the six days, no seventh column named after Monday, and a course
// whose place lies past the week (a parent kept at "no place") is left out.
TEST_F(ImprimableEmploiTest, DefaultDaysOnASixDayBase) {
  for (const char* outil : {"pdftotext", "pdfinfo"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed";
  // Bit 0 is clear and bits 1 to 6 are set, which makes six working days. This must precede the
  // creation of the printable, so that printing meets a base already set to six days.
  ASSERT_TRUE(ParametresBase()->ModifierJoursOuvres(0b1111110));  // Monday to Saturday
  // Place 120 is the first one after six days of twenty places, numbered 0 to 119, so this course
  // has no column to go in.
  const Cardinal horsSemaine = grilleessai::AjouterCoursEssai(base_.Professeur, 6 * 20, 2, base_.Semaines);
  ASSERT_TRUE(CreerMatiere("HS", "Hors semaine"));
  // The number is taken while the new subject is still the current record. The subject's label
  // serves as a marker: finding "Hors semaine" in the printed text would mean the misplaced course
  // had been drawn.
  const Cardinal matiere = XiNumeroCourant(TableMatieres());
  ASSERT_TRUE(LireCours(horsSemaine));
  TableCours()->Matiere = matiere;
  ASSERT_TRUE(ModifierCoursCourant());
  testsupport::HookGuard message{CrochetAfficherMessage,
                                 [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                    TControl*, Integer, Integer, Integer, bool) { return Integer(RM_Non); }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  testsupport::TempDir dir;
  // The directory is captured by reference, so it is declared before this hook and outlives it.
  testsupport::HookGuard fichier{FileDialogHook, [&dir](TOpenDialog* d, bool) {
                                   d->FileName = dir.File("Emploi.pdf");
                                   return true;
                                 }};
  TRapport rapport;
  TCibleRapportPDF cible(&rapport);
  rapport.DefinirCible(&cible);
  rapport.Options()->ImprimerDate = false;
  cible.OptionsPDF()->Dossier = dir.Path();
  cible.OptionsPDF()->UnDocumentParRessource = true;
  auto source = std::make_unique<TRessourcesGrilles>(Byte(0));
  TTableauIndices t(16);
  t.Ajouter(base_.Professeur);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
  // Confirms the starting point: seven days by default, even on this base. The same list is read
  // again at the end, through the same reference.
  ASSERT_EQ(o.RenduGrille.JoursUtiles, (std::vector<Cardinal>{0, 1, 2, 3, 4, 5, 6}));
  o.GrilleAImprimer = GrillePeriode;
  imprimable_emploi_test::DefinirPeriode(o, base_.Semaines);
  ASSERT_TRUE(rapport.ExecuterCible());
  std::string texte;
  for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
    texte += outilspdf::Lancer("pdftotext -layout '" + f.path().string() + "' -").Sortie;
  ASSERT_NE(texte.find("Martin"), std::string::npos) << texte;
  // Counts each place where the word starts. Exact counts matter here: a second "Lundi" would be a
  // seventh column that had wrapped round to Monday.
  auto occurrences = [&texte](const std::string& mot) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(occurrences("Lundi"), 1u) << texte;
  EXPECT_EQ(occurrences("Samedi"), 1u) << texte;
  EXPECT_EQ(occurrences("Dimanche"), 0u) << texte;
  EXPECT_EQ(occurrences("Hors semaine"), 0u) << texte;
  // Printing has shortened the list in the options themselves, from seven days to the six the base
  // has.
  EXPECT_EQ(o.RenduGrille.JoursUtiles, (std::vector<Cardinal>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ImprimableEmploiTest, WeekStripShadesExactlyThePeriodsWeeks) {
  TRapport rapport;
  auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(0));
  imprimable_emploi_test::DefinirPeriode(emploi->OptionsEmploi(), Semaines().Inclure(5).Inclure(9));
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TMetafile page;
  page.SetSize(1100, 800);
  TMetafileCanvas canevas(&page);
  TBlocImpression bloc;
  bloc.Initialiser(&canevas, TRect(0, 0, 1060, 400));
  emploi->ImprimerBandeSemaines(bloc);
  std::vector<Integer> jaunes;
  // A tenth of the 1060 wide block, 106, is the label column, and the other 954 are shared by 53
  // weeks at 18 each. Week 5 starts at 106 + 4 * 18 = 178, and (178 - 106) / 18 + 1 gives 5 again.
  // A different block width would need these figures adjusted.
  const Integer largeur = (1060 - 106) / 53;
  for (const TMetafileOp& op : page.Operations())
    if (op.Genre == TMetafileOp::Rectangle && op.Fill && op.BrushColor == RGB(255, 255, 204))
      jaunes.push_back((op.Box.Left - 106) / largeur + 1);
  EXPECT_EQ(jaunes, (std::vector<Integer>{5, 9}));
  // A period of one week draws no strip.
  page.Clear();
  // The recorded operations were cleared first and a new block is used, so an empty list shows
  // that this call drew nothing, not even the label.
  imprimable_emploi_test::DefinirPeriode(emploi->OptionsEmploi(), Semaines().Inclure(5));
  TBlocImpression autre;
  autre.Initialiser(&canevas, TRect(0, 0, 1060, 400));
  emploi->ImprimerBandeSemaines(autre);
  EXPECT_TRUE(page.Operations().empty());
}

TEST_F(ImprimableEmploiTest, FontAlignmentAndHeaderText) {
  struct Cas {
    // The base font size asked for, and the size the grid font must end up with: one less for 12,
    // 10 and 9, but 7 stays 7.
    Integer police, grille;
  } cas[] = {{12, 11}, {10, 9}, {9, 8}, {7, 7}};
  for (const Cas& c : cas) {
    TRapport rapport;
    auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(0));
    TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
    o.Police = {"Times New Roman", c.police, 6};
    emploi->HarmoniserPolices();
    EXPECT_EQ(o.PoliceGrille.TailleSouhaitee, c.grille) << c.police;
    EXPECT_EQ(o.PoliceGrille.TailleMin, 4);
    EXPECT_EQ(o.PoliceGrille.Nom, "Times New Roman");
    EXPECT_EQ(o.PoliceCommentaire.Nom, "Times New Roman");
    EXPECT_EQ(rapport.Options()->PoliceEntete.Nom, "Times New Roman");
  }
  TRapport rapport;
  auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(0));
  // Starts with a line already in it to show that LignesEnTete replaces the content. A header made
  // only of spaces gives no line, rather than a blank one.
  std::vector<std::string> lignes{"x"};
  emploi->DefinirTexteEnTete("   ");
  emploi->LignesEnTete(lignes);
  EXPECT_TRUE(lignes.empty());
  emploi->DefinirTexteEnTete("Semaine A");
  emploi->LignesEnTete(lignes);
  EXPECT_EQ(lignes, (std::vector<std::string>{"Semaine A"}));
}

TEST_F(ImprimableEmploiTest, MonthColumnsStartOnTheBasesFirstDay) {
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = GrilleMois;
  o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  // Month 1 is counted from the start of the base: its columns are compared below with the year,
  // month and day of the base's first date, not with January.
  TCoordsUtilesEmploi mois1(Semaines{}, 1);
  std::vector<Integer> colonnes;
  mois1.ColonnesUtiles(o, colonnes);
  Word a, m, d;
  DecodeDate(PremiereDateBase(), a, m, d);
  // front() on an empty vector is undefined, so the test has to stop here if there are no columns.
  ASSERT_FALSE(colonnes.empty());
  EXPECT_EQ(colonnes.front(), Integer(d));
  // The columns hold days of the month. Each is turned back into a date in the same month to check
  // that it falls on one of the five chosen weekdays.
  for (Integer jour : colonnes) EXPECT_LE(JourDeDate(EncodeDate(a, m, Word(jour))), 5) << jour;  // working days only
}

TEST_F(ImprimableEmploiTest, GroupMembersUnderTheGroupsGrid) {
  ASSERT_TRUE(CreerRelation(base_.Groupe, base_.Classe1));
  ASSERT_TRUE(CreerRelation(base_.Groupe, base_.Classe2));
  TRapport rapport;
  auto source = std::make_unique<TRessourcesGrilles>(1);
  TTableauIndices t(16);
  t.Ajouter(base_.Groupe);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3));
  // The complement is measured and drawn for the current grid, so the source must be prepared
  // first. Both weeks fit in a single grid here.
  ASSERT_EQ(emploi->Source().Preparer(o), 1);
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TMetafile page;
  page.SetSize(1100, 800);
  TMetafileCanvas canevas(&page);
  TBlocImpression bloc;
  bloc.Initialiser(&canevas, TRect(0, 0, 1000, 400));
  // Starts at -1 so that the 0 expected below must have been written by the call.
  Integer hauteur = -1, colonnes = 0;
  emploi->DimensionsComplement(bloc, hauteur, colonnes);
  EXPECT_EQ(hauteur, 0);  // not asked
  o.CompositionRegroupements = true;
  emploi->DimensionsComplement(bloc, hauteur, colonnes);
  EXPECT_GT(hauteur, 0);
  emploi->ImprimerComplement(bloc);
  // All the text drawn is joined and compared whole, so an additional label or a repeated class
  // name would fail the test too.
  std::string texte;
  for (const TMetafileOp& op : page.Operations())
    if (op.Genre == TMetafileOp::Texte) texte += op.Text;
  EXPECT_EQ(texte, "6A, 6B");
}

TEST_F(ImprimableEmploiTest, MonthAndDayStrips) {
  TRapport rapport;
  auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(0));
  imprimable_emploi_test::DefinirPeriode(emploi->OptionsEmploi(), Semaines().Inclure(5).Inclure(9));
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TMetafile page;
  page.SetSize(1100, 800);
  TMetafileCanvas canevas(&page);
  TBlocImpression bloc;
  bloc.Initialiser(&canevas, TRect(0, 0, 1060, 400));
  emploi->ImprimerBandeMois(bloc);
  // The used height of the block records how far the strips have gone. Clearing the page later
  // removes the operations but leaves this height, so the day strip must continue below the month
  // strip.
  const Integer apresMois = bloc.HauteurUtilisee;
  EXPECT_GT(apresMois, 0);
  Integer mois = 0;
  for (const TMetafileOp& op : page.Operations())
    for (const std::string& nom : FormatSettings.LongMonthNames) mois += op.Genre == TMetafileOp::Texte && op.Text == nom;
  // A year from a date in March: twelve whole or nearly whole months.
  EXPECT_GE(mois, 11);
  EXPECT_LE(mois, 13);
  page.Clear();
  emploi->ImprimerBandeJours(bloc);
  EXPECT_GT(bloc.HauteurUtilisee, apresMois);
  Integer jaunes = 0;
  std::vector<std::string> textes;
  for (const TMetafileOp& op : page.Operations()) {
    // The day strip shades its weeks with polygons, where the week strip uses rectangles, hence
    // the different kind tested here.
    jaunes += op.Genre == TMetafileOp::Polygone && op.Fill && op.BrushColor == RGB(255, 255, 204);
    if (op.Genre == TMetafileOp::Texte) textes.push_back(op.Text);
  }
  EXPECT_EQ(jaunes, 2);
  ASSERT_EQ(textes.size(), 3u);  // the label, then weeks 5 and 9
  // Checks only the shape of the week text, two characters on each side of a dash, so the test
  // doesn't depend on the base's dates.
  EXPECT_EQ(textes[1].size(), 5u);
  EXPECT_EQ(textes[1][2], '-');
}

TEST_F(ImprimableEmploiTest, ApprenticeshipSummaryUnderATeachersGrid) {
  TRapport rapport;
  auto source = std::make_unique<TRessourcesGrilles>(0);
  TTableauIndices t(16);
  t.Ajouter(base_.Professeur);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3));
  o.RecapitulatifKMWAPourProf = true;
  ASSERT_EQ(emploi->Source().Preparer(o), 1);
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TMetafile page;
  page.SetSize(1100, 800);
  TMetafileCanvas canevas(&page);
  TBlocImpression bloc;
  bloc.Initialiser(&canevas, TRect(0, 0, 900, 400));
  Integer hauteur = -1, colonnes = 0;
  emploi->DimensionsComplement(bloc, hauteur, colonnes);
  // The option alone isn't enough: the summary also requires the apprenticeship setting of the
  // base, which is switched on next.
  EXPECT_EQ(hauteur, 0);  // not an apprenticeship centre
  ASSERT_TRUE(ParametresBase()->ModifierActivationCFA(true));
  const TMarges& m = o.MargesTexte;
  // Height of one text row: the comment font plus its two margins. Computing it from the options
  // keeps the test independent of the actual default sizes.
  const Integer L = o.PoliceCommentaire.TaillePixels() + m.EnPixels(1) + m.EnPixels(3);
  const Integer M = o.MargeCommentaire.EnPixels(1);
  emploi->DimensionsComplement(bloc, hauteur, colonnes);
  EXPECT_EQ(colonnes, 9);
  // Two rows and a margin for the summary, then one row and a margin for the weeks. With L = 20
  // and M = 5, that would be 70.
  EXPECT_EQ(hauteur, 2 * L + M + L + M);  // with the week row
  o.CumulDebutAnneePourProf = true;
  o.ContenuTitre |= TitreSemaines;
  emploi->DimensionsComplement(bloc, hauteur, colonnes);
  // The cumulative option adds a row, giving 3 * L + M, and naming the weeks in the title drops
  // the week row with its margin. With L = 20 and M = 5, the height is 65 instead of 90.
  EXPECT_EQ(hauteur, 3 * L + M);  // no week row when the title names the weeks
  // The block receives its nine columns before the drawing call, matching the count
  // DimensionsComplement returned.
  TColonnesImprimableGrille neuf;
  neuf.NbColonnes = 9;
  bloc.DefinirColonnes(&neuf);
  emploi->ImprimerComplement(bloc);
  std::vector<std::string> textes;
  for (const TMetafileOp& op : page.Operations())
    if (op.Genre == TMetafileOp::Texte) textes.push_back(op.Text);
  // The texts are looked for by their keys, wherever they stand in the list; their order isn't
  // checked.
  for (const char* cle : {"SupConstT12", "SupConstA22", "SupConstPeriode7", "SupConstCUMUL"})
    EXPECT_NE(std::find(textes.begin(), textes.end(), cle), textes.end()) << cle;
}

TEST_F(ImprimableEmploiTest, OnlyChangedTimetablesWhenAsked) {
  for (Cardinal r : {base_.Classe1, base_.Classe2}) {
    // The classes differ only in their set of modified weeks: week 3 for the second, none for the
    // first. Over weeks 2 and 3 the second class alone is kept. Over weeks 4 to 6 neither set
    // meets the period, so no grid is made.
    ASSERT_TRUE(LireRessourceCours(r));
    ::Ressources()->SemainesModifiees = r == base_.Classe2 ? Semaines().Inclure(3) : Semaines();
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  TOptionsImprimableEmploi o;
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3));
  o.GenererEmploisModifies = true;
  TRessourcesGrilles s(2);
  ASSERT_EQ(Preparer(s, o, {base_.Classe1, base_.Classe2}), 1);
  EXPECT_EQ(s.Entrees()[0].Ressource, base_.Classe2);
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(4, 6));
  TRessourcesGrilles t(2);
  EXPECT_EQ(Preparer(t, o, {base_.Classe1, base_.Classe2}), 0);
}

TEST_F(ImprimableEmploiTest, CalendarPeriodsUnderAClassGrid) {
  const Cardinal calendrier = CalendrierParDefaut();
  ASSERT_NE(calendrier, 0u);
  // For a class this slot holds the calendar number, whereas the title test sets it on a room to
  // get the bracketed number. Its meaning thus depends on the kind of resource.
  ASSERT_TRUE(LireRessourceCours(base_.Classe1));
  ::Ressources()->SlotA = Integer(calendrier);
  ASSERT_TRUE(UniteRessources.Modifier());
  TRapport rapport;
  auto source = std::make_unique<TRessourcesGrilles>(2);
  TTableauIndices t(16);
  t.Ajouter(base_.Classe1);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3));
  o.PeriodesCalendrierEnBasPage = true;
  ASSERT_EQ(emploi->Source().Preparer(o), 1);
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TMetafile page;
  page.SetSize(1100, 800);
  TMetafileCanvas canevas(&page);
  TBlocImpression bloc;
  bloc.Initialiser(&canevas, TRect(0, 0, 1000, 400));
  Integer hauteur = 0, colonnes = 0;
  emploi->DimensionsComplement(bloc, hauteur, colonnes);
  const TMarges& m = o.MargesTexte;
  // Five rows, one for each calendar period listed under the grid. The count of drawn lines below
  // must agree, otherwise the space reserved and the space used would differ.
  EXPECT_EQ(hauteur, 5 * (o.PoliceCommentaire.TaillePixels() + m.EnPixels(1) + m.EnPixels(3)));
  emploi->ImprimerComplement(bloc);
  Integer lignes = 0;
  for (const TMetafileOp& op : page.Operations()) lignes += op.Genre == TMetafileOp::Texte && op.Text.find(" : ") != std::string::npos;
  EXPECT_EQ(lignes, 5);
}

TEST(ImprimableEmploi, ReportAccessors) {
  TRapport vide;
  // A report without a printable raises EInvalidCast instead of returning something unusable, so
  // callers need no null check.
  EXPECT_THROW(ImprimableEmploiDuRapport(vide), EInvalidCast);
  EXPECT_THROW(OptionsPremierImprimable(vide), EInvalidCast);
  TRapport rapport;
  auto* emploi = new TImprimableEmploi(&rapport, std::make_unique<TRessourcesGrilles>(5));
  // Addresses are compared, not values: each accessor must lead to the one printable or to its own
  // options, so that a change made through one is seen through the others. An accessor handing out
  // a copy would fail here.
  EXPECT_EQ(&ImprimableEmploiDuRapport(rapport), emploi);
  EXPECT_EQ(&ImprimableGrilleZVDuRapport(rapport), emploi);
  EXPECT_EQ(&OptionsEmploiDuRapport(rapport), &emploi->OptionsEmploi());
  EXPECT_EQ(&OptionsGrilleZVDuRapport(rapport), &emploi->OptionsEmploi());
  EXPECT_EQ(&RenduGrilleDuRapport(rapport), &emploi->OptionsEmploi().RenduGrille);
  EXPECT_EQ(&OptionsPremierImprimable(rapport), emploi->Options());
  EXPECT_EQ(RessourcesGrillesDuRapport(rapport).Genre(), 5);
}

TEST_F(ImprimableEmploiTest, WeekStripPixelProbe) {
  for (const char* outil : {"pdftoppm"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed";
  testsupport::TempDir dir;
  const std::string fichierPDF = dir.File("Bande.pdf");
  testsupport::HookGuard fichier{FileDialogHook, [&fichierPDF](TOpenDialog* d, bool) {
                                   d->FileName = fichierPDF;
                                   return true;
                                 }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  TRapport rapport;
  TCibleRapportPDF cible(&rapport);
  rapport.DefinirCible(&cible);
  rapport.Options()->ImprimerDate = false;
  cible.OptionsPDF()->Dossier = dir.Path();
  auto source = std::make_unique<TRessourcesGrilles>(0);
  TTableauIndices t(16);
  t.Ajouter(base_.Professeur);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
  o.ContenuTitre |= TitreSemaines;  // weeks 5 and 9 are not one run: the week strip
  imprimable_emploi_test::DefinirPeriode(o, Semaines().Inclure(5).Inclure(9));
  // Laying out the pages first lets the test read the recorded rectangles, which then tell where
  // to look in the exported image.
  rapport.Preparer();
  ASSERT_GE(rapport.NombrePages(), 1);
  std::vector<TRect> jaunes;
  for (const TMetafileOp& op : rapport.Page(1)->Operations())
    if (op.Genre == TMetafileOp::Rectangle && op.Fill && op.BrushColor == RGB(255, 255, 204)) jaunes.push_back(op.Box);
  ASSERT_EQ(jaunes.size(), 2u);
  // The left edges of weeks 5 and 9 are four cells apart, so a quarter of the distance is the
  // width of one cell.
  const Integer largeur = (jaunes[1].Left - jaunes[0].Left) / 4;  // weeks 5 to 9
  ASSERT_TRUE(rapport.ExecuterCible());
  // The probes below use the recorded coordinates directly as pixel positions, so the image has to
  // be rendered at the resolution the page was laid out for.
  auto ppm = outilspdf::Lancer("pdftoppm -r 96 -f 1 -l 1 -png '" + fichierPDF + "' '" + dir.File("p") + "'");
  ASSERT_EQ(ppm.Code, 0) << ppm.Sortie;
  std::string png;
  // pdftoppm adds a page number to the given prefix, so the image is found by its extension rather
  // than by a fixed name.
  for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
    if (f.path().extension() == ".png") png = f.path().string();
  ASSERT_FALSE(png.empty());
  TPngImage image;
  image.LoadFromFile(png);
  TBitmap b;
  b.Assign(&image);
  auto couleur = [&](Integer x, Integer y) { return ColorToRGB(b.Canvas()->Pixel(x, y)); };
  // Red is in the low byte of a TColor and blue in the third. The tolerance of 24 absorbs small
  // rendering differences yet still tells this yellow from white, whose blue is 255 - 204 = 51
  // away.
  auto jaune = [](TColor c) {
    return std::abs(Integer(c & 0xFF) - 255) < 24 && std::abs(Integer((c >> 8) & 0xFF) - 255) < 24 &&
           std::abs(Integer((c >> 16) & 0xFF) - 204) < 24;
  };
  // A corner of each shaded cell (clear of its number), and of the weeks
  // between them.
  for (Integer k = 0; k <= 4; ++k) {
    // Two pixels in from the corner avoids the cell's border as well as its number.
    const Integer x = jaunes[0].Left + k * largeur + 2, y = jaunes[0].Top + 2;
    // Offsets 0 and 4 are weeks 5 and 9 and must be yellow; offsets 1 to 3 are weeks 6 to 8 and
    // must not be.
    EXPECT_EQ(jaune(couleur(x, y)), k == 0 || k == 4) << "week " << 5 + k;
  }
}

TEST_F(ImprimableEmploiTest, HolidayColumnCarriesItsSlantedWatermark) {
  // Wednesday is a holiday in weeks 2 and 3, Thursday in week 2 only.
  TRapport rapport;
  TCibleRapportEcran cible(&rapport);
  rapport.DefinirCible(&cible);
  rapport.Options()->ImprimerDate = false;
  auto source = std::make_unique<TRessourcesGrilles>(0);
  TTableauIndices t(16);
  t.Ajouter(base_.Professeur);
  source->DefinirRessources(t);
  auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
  TOptionsImprimableEmploi& o = emploi->OptionsEmploi();
  o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  imprimable_emploi_test::DefinirPeriode(o, Semaines::Intervalle(2, 3));
  rapport.Preparer();
  ASSERT_GE(rapport.NombrePages(), 1);
  // Read after the preparation, as the column positions belong to the layout that has just been
  // made.
  const TColonnesImprimableGrille& c = emploi->Colonnes();
  Integer mercredi = 0, jeudi = 0;
  for (const TMetafileOp& op : rapport.Page(1)->Operations()) {
    if (op.Genre != TMetafileOp::Texte || op.Text != TraduireCle("SupGrilleFerie")) continue;
    // Orientation is in tenths of a degree, so 450 is a slant of 45 degrees.
    EXPECT_EQ(op.Orientation, 450);
    EXPECT_TRUE(op.FontStyle.Contains(fsBold));
    // Column positions are relative to the printing zone, while recorded points are relative to
    // the page, so the zone's left edge is taken off. Days 0 to 4 fill columns 1 to 5, which puts
    // Wednesday in column 3 and Thursday in column 4. The half-open ranges keep a text on a
    // boundary from counting twice.
    const Integer x = op.Points[0].X - rapport.Zone().Left;
    if (x >= c.PositionColonne(3) && x < c.PositionColonne(4)) ++mercredi;
    if (x >= c.PositionColonne(4) && x < c.PositionColonne(5)) ++jeudi;
  }
  EXPECT_GE(mercredi, 1);
  EXPECT_EQ(jeudi, 0);  // a holiday in one week of two: no mention
}
