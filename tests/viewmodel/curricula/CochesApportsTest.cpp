// The contribution display's dialogs: the grouping order of each choice and
// the ticks written for the parts over the curricula base.
#include "viewmodel/curricula/CochesApports.h"

#include <gtest/gtest.h>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "viewmodel/curricula/TableApportsMatiere.h"

namespace cochesapportstest {

TEST(OrdreCumulApports, CriteriaOfEachOrder) {
  struct Cas {
    Integer Ordre;
    bool Modules;
    std::array<Byte, 3> Criteres;
  };
  const Byte D = CritereDiplome, M = CritereMatiere, T = CritereType, Mo = CritereModule;
  for (const Cas& c : {Cas{0, false, {M, T, D}}, Cas{1, false, {D, M, T}}, Cas{2, false, {D, T, M}},
                       Cas{0, true, {Mo, M, T}}, Cas{1, true, {D, Mo, M}}, Cas{2, true, {D, Mo, T}},
                       Cas{7, false, {D, M, T}}})
    EXPECT_EQ(CriteresOrdreCumul(c.Ordre, c.Modules), c.Criteres) << c.Ordre << " " << c.Modules;
}

class CochesApports : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    BaseCursus::SetUp();
    saved_[0] = CritereApport1, saved_[1] = CritereApport2, saved_[2] = CritereApport3;
  }
  void TearDown() override {
    LibererTableAffApportMatiere();
    CritereApport1 = saved_[0], CritereApport2 = saved_[1], CritereApport3 = saved_[2];
    BaseCursus::TearDown();
  }
  // The table of the class 6A and the part 6B TD1, every row shown.
  void Remplir() {
    ParametresUtilisateur()->ModifierOptionAffichageApports(3);
    TypeTableIndices diplomes{};
    TableIndAjouterTrie(diplomes, base_.Classe6A);
    TableIndAjouterTrie(diplomes, base_.TD1);
    RemplirTableAffApportMatiere(diplomes);
    TableIndLiberer(diplomes);
  }
  static Integer RelationsCochees(Cardinal ressource) {
    Integer n = 0;
    PourChaqueRelationApportPeriodeDeRessource(ressource, [&] {
      n += RelationsApportPeriode()->Coche != 0;
      return false;
    });
    return n;
  }
  Byte saved_[3] = {};
};

TEST_F(CochesApports, SettingsChangeTheCriteria) {
  ChoisirOrdreCumulApports(OrdreCumulMatiere);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ApportsParDiplome, OrdreCumulMatiere);
  EXPECT_EQ(CritereApport1, CritereModule);
  EXPECT_TRUE(ChoisirModulesApports(false));
  EXPECT_EQ(CritereApport1, CritereMatiere);
  EXPECT_FALSE(ChoisirModulesApports(false));
  EXPECT_EQ(TextesOrdresCumul(false)[1], "EcrParamApportMatiere" "Cumul_par_mati\xE8re2");
  EXPECT_EQ(TextesOrdresCumul(true)[0], "EcrParamApportMatiereCumulParDiplomeModule");
}

TEST_F(CochesApports, TicksAreWrittenForPartsOnly) {
  Remplir();
  ASSERT_GT(XiNombreFiches(TableAffApportMatiere), 0u);
  Integer signalees = 0;
  hooks_.Replace(SignalerModificationHook, [&] { ++signalees; });
  // Every shown row: only the part's contribution rows are written, a
  // relation made for each (the part had none).
  std::vector<Cardinal> positions;
  for (Cardinal p = 1; p <= Cardinal(NombreLignesApportsVisibles()); ++p) positions.push_back(p);
  const std::vector<Cardinal> lignes = LignesCochesApports(CC_MettreSelection, positions);
  EXPECT_EQ(lignes.size(), positions.size());
  const Integer ecrites = EcrireCochesApports(CC_MettreSelection, lignes);
  EXPECT_GT(ecrites, 0);
  EXPECT_GE(signalees, ecrites);
  EXPECT_EQ(RelationsCochees(base_.TD1), ecrites);
  EXPECT_EQ(RelationsCochees(base_.Classe6A), 0);
  // Written again when already ticked; then all cleared.
  EXPECT_EQ(EcrireCochesApports(CC_MettreSelection, lignes), ecrites);
  EXPECT_EQ(EcrireCochesApports(CC_EnleverTous, LignesCochesApports(CC_EnleverTous, {})), ecrites);
  EXPECT_EQ(RelationsCochees(base_.TD1), 0);
}

// The settings dialog ticks the modules' box and the one button of the
// order stored; an unknown order ticks none.
TEST(OrdreCumulApports, TheSettingsDialogTicksTheStoredOrder) {
  struct {
    Integer ordre;
    bool diplome, matiere, type;
  } const cas[] = {{OrdreCumulDiplome, true, false, false},
                   {OrdreCumulMatiere, false, true, false},
                   {OrdreCumulType, false, false, true},
                   {7, false, false, false}};
  for (bool modules : {false, true})
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << modules << c.ordre);
      const TVueParamApports v = VueParamApports(modules, c.ordre);
      EXPECT_EQ(bool(v.CheckBoxModule.Coche), modules);
      EXPECT_EQ(bool(v.RadioBtnDiplome.Coche), c.diplome);
      EXPECT_EQ(bool(v.RadioBtnMatiere.Coche), c.matiere);
      EXPECT_EQ(bool(v.RadioBtnType.Coche), c.type);
    }
}

}  // namespace cochesapportstest
