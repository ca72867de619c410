// The T1 overrun weeks the period selector's apprentice-centre legend shows
// for the one teacher selected in the teachers list: none without exactly
// one teacher, computed again only when the teacher or the data changed,
// the resource table's position kept.
#include "viewmodel/main/SemainesT1Legende.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/courses/SupControleCFA.h"
#include "data/courses/SupCumulFamille.h"
#include "data/courses/TotauxDeTest.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "application/ApplicationZV.h"
#include "application/Fichier.h"
#include "application/Registre.h"
#include "application/SupFichiers.h"
#include "support/RegistreDansDossier.h"
#include "support/TestSupport.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"

namespace semainest1legendetest {

using Dom = TypeDomaineHebdomadaire;

class SemainesT1LegendeTest : public totauxdetest::BaseDeTotaux {
 protected:
  void SetUp() override {
    BaseDeTotaux::SetUp();
    if (HasFatalFailure()) return;
    hooks_.Keep(AujourdhuiCompteursCFA);
    hooks_.Replace(ServicesFicheGrilleDisponibilites.RessourcesSelectionnees, [this] { return selection_; });
    typeListe_ = TypeListeCourante;
    TypeListeCourante = Byte(TypeListeProfesseurs);
    Classer(2, SousFamille(ActiverCFA(), "T1"));
    InitialiserCompteursCFA();
  }
  void TearDown() override {
    TypeListeCourante = typeListe_;
    LibererCompteursCFA();
    BaseDeTotaux::TearDown();
  }
  // A teacher with his weekly and cycle T1 maxima (hundredths).
  Cardinal Enseignant(const std::string& nom, Integer maxSemaine, Integer maxCycle) {
    const Cardinal p = Professeur(nom, 60000, 0);
    XiLire(Ressources(), p);
    Ressources()->MaxT1Semaine = maxSemaine;
    Ressources()->MaxT1Cycle = maxCycle;
    XiModifier(Ressources());
    return p;
  }
  // T1 minutes of a teacher in a week.
  static void T1(Cardinal professeur, Integer semaine, Integer minutes) {
    TValeursCoursFamille v;
    v.Hebdo1.SetValeur(semaine, minutes);
    v.Hebdo2.SetValeur(semaine, minutes);
    CumulerCoursFamilles(GenreCumulRessource, professeur, 2, v);
  }
  std::vector<Cardinal> selection_;
  Byte typeListe_ = 0;
};

TEST_F(SemainesT1LegendeTest, TheOneSelectedTeachersOverrunWeeks) {
  ParametresEtablissement.CycleT1Professeur = 3;
  const Cardinal a = Enseignant("DUPONT", 40, 100);  // 0:24 a week, 1:00 a cycle
  const Cardinal b = Enseignant("MARTIN", 10000, 10000);
  for (Integer w : {49, 50, 51}) T1(a, w, 30);
  T1(b, 20, 30);
  const Cardinal courante = Ressource(GenreClasse, "6A");
  TSemainesT1Legende t1;

  struct Cas {
    const char* Nom;
    Byte TypeListe;
    std::vector<Cardinal> Selection;
    bool Vides;
  };
  const Cas cas[] = {
      {"no teacher selected", Byte(TypeListeProfesseurs), {}, true},
      {"two teachers", Byte(TypeListeProfesseurs), {a, b}, true},
      {"another list", Byte(TypeListeClasses), {a}, true},
      {"a teacher within his maxima", Byte(TypeListeProfesseurs), {b}, true},
      {"a resource that is no teacher", Byte(TypeListeProfesseurs), {courante}, true},
      {"the teacher over his maxima", Byte(TypeListeProfesseurs), {a}, false},
  };
  for (const Cas& c : cas) {
    TypeListeCourante = c.TypeListe;
    selection_ = c.Selection;
    XiLire(Ressources(), courante);
    const TSemainesT1 s = t1.Lire();
    EXPECT_EQ(s.Semaine.EstVide() && s.Cycle.EstVide(), c.Vides) << c.Nom;
    EXPECT_EQ(UniteRessources.Courant(), courante) << c.Nom;
  }
  const TSemainesT1 s = t1.Lire();
  for (Integer w : {49, 50, 51}) EXPECT_TRUE(s.Semaine.Contient(w)) << w;
  EXPECT_FALSE(s.Semaine.Contient(20));
  EXPECT_TRUE(s.Cycle.Contient(49));
  EXPECT_FALSE(s.Cycle.Contient(20));

  // More hours: nothing moves until the data are signalled as changed.
  T1(a, 10, 30);
  EXPECT_FALSE(t1.Lire().Semaine.Contient(10));
  SignalerModificationDonnees();
  EXPECT_TRUE(t1.Lire().Semaine.Contient(10));
}

// On the main window's selector: the legend's resource row shows the cycle
// overrun weeks and its course-period row the weekly ones, each row enabled
// only while its weeks are not empty.
TEST_F(SemainesT1LegendeTest, TheSelectorsLegendRowsShowTheWeeks) {
  testsupport::TempDir dir;
  testsupport::TRegistreDansDossier registre(dir.File("config"));
  const bool charge = FichierOWK().Charge();
  FichierOWK().SetCharge(true);
  ParametresEtablissement.CycleT1Professeur = 3;
  const Cardinal a = Enseignant("DUPONT", 40, 10000);  // over the week only
  for (Integer w : {5, 6}) T1(a, w, 30);
  auto* ecran = new TEcranPrincipal();
  ecran->SetWidth(1024);
  auto* menus = new TFicheMenus(ecran);
  ecran->InitialiserObjetDomaine(false, true, false);
  TQSSkinObjetDomaine* od = ecran->ObjetDomaine;
  const Integer n = od->NombreDomaines();
  TQSSkinCustomDomaine* periode = od->Domaine(PositionLigneDomaine(RLD_CoursPeriode, n));
  TQSSkinCustomDomaine* ressource = od->Domaine(PositionLigneDomaine(RLD_Ressource, n));
  ASSERT_NE(periode, nullptr);
  ASSERT_NE(ressource, nullptr);

  selection_ = {a};
  menus->ActualiserObjetDomaine();
  EXPECT_TRUE(menus->LegendeCFAActive());
  EXPECT_EQ(periode->Domaine(), Dom::Intervalle(5, 6));
  EXPECT_TRUE(periode->Enabled());
  EXPECT_TRUE(ressource->Domaine().EstVide());
  EXPECT_FALSE(ressource->Enabled());

  selection_ = {};
  menus->ActualiserObjetDomaine();
  EXPECT_TRUE(periode->Domaine().EstVide());
  EXPECT_FALSE(periode->Enabled());

  delete ecran;
  FichierOWK().SetCharge(charge);
}

}  // namespace semainest1legendetest
