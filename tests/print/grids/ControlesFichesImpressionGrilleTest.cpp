// The grid print screens' controls as they are built and as they stand
// once shown: each screen's tree of controls (class, name, owner, bounds,
// alignment, visibility, state, tab order, caption, hint, tick, radio
// group, length limit) written out and compared with the description kept
// in data/controles_<screen>_<kind>.txt, for each print kind whose screen
// differs. A change of a screen's builder that moves, renames, re-parents,
// re-captions or re-orders a control shows here. What a frame, a tree or a
// preview holds is theirs: they are listed, their children are not.
//
// After a wanted change of a screen, the descriptions are written again
// with QUILLON_ECRIRE_ATTENDUS=1 (testsupport::EpinglerFormulaire).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BaseGrilleEssai.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/Proprietes.h"
#include "netlib/NetHooks.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/FicheImpressionOccupation.h"
#include "print/grids/FicheImpressionPlanning.h"
#include "print/grids/FicheImpressionPlanningSemaine.h"
#include "print/modele/RessourcesAImprimer.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"

namespace controles_fiches_grille_test {

class ControlesFichesGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    for (Cardinal r : {base_.Professeur, base_.Classe1, base_.Salle}) ASSERT_TRUE(CreerRelation(r, r));
    InstallerImpressionGrilles();
  }
  void TearDown() override {
    DesinstallerImpressionGrilles();
    grilleessai::FermerBase();
  }
  TArgumentsEcranImprimable Arguments(Byte genre) const {
    TArgumentsEcranImprimable a;
    a.GenreImpression = genre;
    a.DomaineTravail = base_.Semaines;
    return a;
  }
  // The screen's tree once built, then once shown by `montrer`, compared
  // with (or written to) data/controles_<nom>.txt.
  static void Comparer(const std::string& nom, TWinControl& fiche, const std::function<void()>& montrer) {
    testsupport::EpinglerFormulaire(__FILE__, "controles_" + nom + ".txt", fiche, montrer);
  }

  grilleessai::TBaseGrille base_;
  TProprietes proprietes_;
  testsupport::HookGuard message_{CrochetAfficherMessage,
                                  [](bool, const std::string&, const std::string&, TypeGenreMessage,
                                     TypeBoutonsMessage, TControl*, Integer, Integer, Integer,
                                     bool) { return Integer(RM_Ok); }};
  testsupport::HookGuard messageNet_{AfficherMessageHook,
                                     [](Integer, const std::string&, const std::string&, Integer) { return ID_OK; }};
  // The course display hands over the teacher.
  testsupport::HookGuard cours_{ServicesImpressionEmploi.RessourcesAImprimer,
                                [this](Byte) { return std::vector<Cardinal>{base_.Professeur}; }};
};

}  // namespace controles_fiches_grille_test

using controles_fiches_grille_test::ControlesFichesGrille;

// The timetables of each kind whose screen differs: the teachers' summaries,
// the classes' course filter, the rooms without mail, the course display
// without the lines' frame, the publication; and the weekly planning built
// on the same screen.
TEST_F(ControlesFichesGrille, Emplois) {
  const struct {
    const char* Nom;
    Byte Genre;
    bool Publication;
  } cas[] = {{"emploi_enseignants", GenreImpEnseignants, false},
             {"emploi_diplomes", GenreImpDiplomes, false},
             {"emploi_salles", GenreImpSalles, false},
             {"emploi_cours", GenreImpCours, false},
             {"emploi_publication", GenreImpDiplomes, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TArgumentsEcranImprimable a = Arguments(c.Genre);
    bool pagesGenerees = false;
    a.Publication = c.Publication;
    if (c.Publication) a.PagesGenerees = &pagesGenerees;
    TProprietes p;
    TFicheImpressionEmploi f(nullptr, a);
    f.FProprietes = &p;
    Comparer(c.Nom, f, [&f] { f.FormShow(); });
  }
  TProprietes p;
  TFicheImpressionPlanningSemaine semaine(nullptr, Arguments(GenreImpEnseignants));
  semaine.FProprietes = &p;
  Comparer("planning_semaine_enseignants", semaine, [&semaine] { semaine.MontrerPlanning(); });
}

// The day plannings: a kind's own, and the general planning of the course
// display with the kinds' choice and without the lines' frame.
TEST_F(ControlesFichesGrille, Plannings) {
  for (const auto& [nom, genre] : {std::pair{"planning_enseignants", GenreImpEnseignants},
                                   std::pair{"planning_salles", GenreImpSalles}}) {
    SCOPED_TRACE(nom);
    TProprietes p;
    TFicheImpressionPlanning f(nullptr, Arguments(genre));
    f.FProprietes = &p;
    Comparer(nom, f, [&f] { f.FormShow(); });
  }
  testsupport::HookGuard general(ServicesRessourcesAImprimer.RelationsPlanningGeneral,
                                 [] { return std::optional<std::vector<Cardinal>>(std::vector<Cardinal>{}); });
  TProprietes p;
  TFicheImpressionPlanning f(nullptr, Arguments(GenreImpCours));
  f.FProprietes = &p;
  Comparer("planning_general", f, [&f] { f.FormShow(); });
}

// The occupancy grids: the teachers' civility before the name, the rooms'.
TEST_F(ControlesFichesGrille, Occupations) {
  for (const auto& [nom, genre] : {std::pair{"occupation_enseignants", GenreImpEnseignants},
                                   std::pair{"occupation_salles", GenreImpSalles}}) {
    SCOPED_TRACE(nom);
    TProprietes p;
    TFicheImpressionOccupation f(nullptr, Arguments(genre));
    f.FProprietes = &p;
    Comparer(nom, f, [&f] { f.FormShow(); });
  }
}
