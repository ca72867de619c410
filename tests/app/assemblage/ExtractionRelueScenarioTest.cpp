// What the user extracted comes back with the base, in the assembled
// program: a base opened for the first time has every record extracted;
// a subject, the class's line and one of three courses taken out, the base
// saved, closed and opened again, the same records are extracted. Then the
// courses tab's timetable shows the first teacher of the course chosen in
// the list. The outer test runs this test program again, the inner run
// does the work in a process of its own (the program starts once per
// process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/assemblage/BaseAssemblee.h"
#include "app/assemblage/ScenarioAssemble.h"
#include "application/SupFichiers.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"

namespace extraction_relue_scenario_test {

using base_assemblee_test::RessourceNommee;

TEST(ExtractionRelueScenario, ExtractionGardeeEtEmploiDuTempsDuCours) {
  if (std::getenv("QUILLON_EXTRACTION_RELUE_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_EXTRACTION_RELUE_INTERNE", "ExtractionRelueScenarioInterne.*");
}

// The flags of a table by record address.
template <class TFiche>
std::map<Integer, Byte> DrapeauxParAdresse(TUniteTable<TFiche>& u, Byte TFiche::*drapeau) {
  std::map<Integer, Byte> d;
  u.PourChaque([&] {
    d[u.Fiche()->Adresse] = u.Fiche()->*drapeau;
    return false;
  });
  return d;
}

struct TExtraction {
  std::map<Integer, Byte> Matieres, Relations, Cours;
  bool operator==(const TExtraction&) const = default;
};

TExtraction Extraction() {
  return {DrapeauxParAdresse(UniteMatieres, &TFicheMatiere::Extraite),
          DrapeauxParAdresse(UniteRelationsRessources, &TFicheRelationRessource::Extraction),
          DrapeauxParAdresse(UniteCours, &TypeCours::Extrait)};
}

Integer NombreExtraits(const std::map<Integer, Byte>& d) {
  Integer n = 0;
  for (const auto& [adresse, drapeau] : d) n += drapeau != 0;
  return n;
}

std::vector<Cardinal> CoursDeLaBase() {
  std::vector<Cardinal> cours;
  PourChaqueCours([&cours] {
    cours.push_back(CoursCourant());
    return false;
  });
  return cours;
}

TEST(ExtractionRelueScenarioInterne, ExtractionGardeeEtEmploiDuTempsDuCours) {
  if (!std::getenv("QUILLON_EXTRACTION_RELUE_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  const std::string base = dir.File("Lycee.SMP");
  const auto semaines = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBase(dir, base, [&semaines] {
    if (!CreerRessource(GenreProfesseur, "DUR", "Durand", 0, false, 0, "") ||
        !CreerRessource(GenreClasse, "", "6A", 0, false, 0, "") || !CreerMatiere("MA", "Maths"))
      return false;
    const Cardinal matiere = MatiereCourante();
    const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
    const Cardinal classe = RessourceNommee(GenreClasse, "6A");
    for (int i = 0; i < 3; ++i) {
      if (!CreerCours(matiere, 2, 0, false, semaines, semaines)) return false;
      const Cardinal c = CoursCourant();
      // The teacher on the last two only, after the class: the class is
      // first on the card in entry order, the teacher in the headings'.
      if (!AjouterRessourceAuCours(c, classe, semaines) || (i > 0 && !AjouterRessourceAuCours(c, prof, semaines)))
        return false;
    }
    return true;
  }));
  testsupport::HookGuard hooks(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) {
    return ID_Non;
  });
  const Cardinal prof = RessourceNommee(GenreProfesseur, "Durand");
  const std::vector<Cardinal> cours = CoursDeLaBase();
  ASSERT_NE(prof, 0u);
  ASSERT_EQ(cours.size(), 3u);

  // Opened for the first time, without settings of the user's: every
  // record extracted.
  const TExtraction premiere = Extraction();
  EXPECT_EQ(NombreExtraits(premiere.Cours), 3);
  EXPECT_EQ(NombreExtraits(premiere.Relations), 2);
  EXPECT_EQ(NombreExtraits(premiere.Matieres), Integer(premiere.Matieres.size()));

  // Then the subject, the class's line and the middle course taken out.
  ASSERT_TRUE(TrouverMatiereParCodeEtLibelle("MA", "Maths"));
  AffecterExtractionMatiere(false);
  const Cardinal classe = RessourceNommee(GenreClasse, "6A");
  ASSERT_TRUE(AllerRelationRessources(classe, classe));
  AffecterExtractionRelation(false);
  TEnsembleNumeros choisis;
  TableIndInsererTrie(cours[0], choisis);
  TableIndInsererTrie(cours[2], choisis);
  ExtraireCoursTableIndices(choisis);
  ASSERT_TRUE(EnregistrerBase(false, true));
  const TExtraction attendue = Extraction();
  EXPECT_EQ(NombreExtraits(attendue.Cours), 2);
  EXPECT_EQ(NombreExtraits(attendue.Relations), 1);
  EXPECT_TRUE(RessourceExtraite(prof));
  EXPECT_EQ(NombreExtraits(attendue.Matieres), NombreExtraits(premiere.Matieres) - 1);
  EXPECT_EQ(attendue.Cours.count(0), 0u);  // every course has its address once saved

  // Closed and opened again: the same records extracted.
  ASSERT_TRUE(FermerBaseAvecQuestion(false));
  EXPECT_TRUE(Extraction().Cours.empty());
  ASSERT_TRUE(LireLaBase(base));
  EXPECT_EQ(Extraction(), attendue);

  // The courses tab's timetable: the teacher of the course chosen.
  ServicesHotesAffichage.ActiverAffichage("COURS", "GRILLEOWK", true, false);
  TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
  ASSERT_NE(cadre, nullptr);
  const std::vector<Cardinal> relus = CoursDeLaBase();
  ASSERT_EQ(relus.size(), 3u);
  TEnsembleNumeros selection;
  TableIndInsererTrie(relus[2], selection);
  ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  cadre->Actualiser(1);
  EXPECT_EQ(cadre->Grilles(1)->Ressource(), RessourceNommee(GenreProfesseur, "Durand"));
  EXPECT_TRUE(cadre->Grilles(1)->Visible());
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());
}

}  // namespace extraction_relue_scenario_test
