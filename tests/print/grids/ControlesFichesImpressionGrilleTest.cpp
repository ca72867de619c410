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
// with QUILLON_REECRIRE_CONTROLES=1 (the test then passes without comparing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BaseGrilleEssai.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/Proprietes.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/FicheImpressionOccupation.h"
#include "print/grids/FicheImpressionPlanning.h"
#include "print/grids/FicheImpressionPlanningSemaine.h"
#include "print/grids/RessourcesAImprimer.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace controles_fiches_grille_test {

// One line per control, its children below it two blanks further in.
void Decrire(const TControl* c, const TComponent* fiche, Integer profondeur, std::string& sortie) {
  sortie += std::string(std::size_t(2 * profondeur), ' ') + c->ClassName() + " " + c->Name();
  const TComponent* proprietaire = c->Owner();
  sortie += " <" + std::string(proprietaire == fiche ? "fiche" : proprietaire ? proprietaire->Name() : "-") + ">";
  sortie += " (" + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," + std::to_string(c->Width()) +
            "," + std::to_string(c->Height()) + ")";
  if (c->Align() != alNone) sortie += " a" + std::to_string(Integer(c->Align()));
  if (!c->Visible()) sortie += " cache";
  if (!c->Enabled()) sortie += " inactif";
  const auto* fenetre = dynamic_cast<const TWinControl*>(c);
  if (fenetre && c != fiche) sortie += " t" + std::to_string(fenetre->TabOrder());
  if (const auto* k = dynamic_cast<const TQSCustomCheckBox*>(c); k && k->Checked()) sortie += " coche";
  if (const auto* r = dynamic_cast<const TQSCustomRadioButton*>(c)) {
    sortie += " g" + std::to_string(r->GroupeIndex);
    if (r->Checked()) sortie += " coche";
  }
  if (const auto* e = dynamic_cast<const TEdit*>(c); e && e->MaxLength()) sortie += " m" + std::to_string(e->MaxLength());
  if (c != fiche && !c->Caption().empty()) sortie += " \"" + AnsiToUtf8(c->Caption()) + "\"";
  if (!c->Hint().empty()) sortie += " ?\"" + AnsiToUtf8(c->Hint()) + "\"";
  sortie += "\n";
  // The form's own controls are walked; a frame's or another control's
  // insides are theirs.
  if (!fenetre || (c != fiche && (c->Owner() != fiche || dynamic_cast<const TCustomFrame*>(c)))) return;
  for (Integer i = 0; i < fenetre->ControlCount(); ++i) Decrire(fenetre->Controls(i), fiche, profondeur + 1, sortie);
}

std::string Arbre(const TWinControl& fiche) {
  std::string s;
  Decrire(&fiche, &fiche, 0, s);
  return s;
}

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
    std::string obtenu = "== construit\n" + Arbre(fiche);
    montrer();
    obtenu += "== montre\n" + Arbre(fiche);
    const std::string fichier = "controles_" + nom + ".txt";
    if (std::getenv("QUILLON_REECRIRE_CONTROLES")) {
      const auto chemin = std::filesystem::path(__FILE__).parent_path() / "data" / fichier;
      std::filesystem::create_directories(chemin.parent_path());
      testsupport::WriteFileBytes(chemin.string(), std::vector<Byte>(obtenu.begin(), obtenu.end()));
      return;
    }
    const std::vector<Byte> octets = testsupport::FixtureBytes(__FILE__, fichier);
    EXPECT_EQ(std::string(octets.begin(), octets.end()), obtenu) << fichier;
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
