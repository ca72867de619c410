#include "exchange/velbrik/ExportVelbrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "data/courses/CoursDeTest.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/LotRafraichissements.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupDomaine.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "placement/SupCalcu.h"
#include "placement/SupContrain.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"

namespace exportvelbriktest {

using coursdetest::BaseDeCours;

// The courses (kind, state, place, weeks, subject, the names and weeks of
// their links) and the groups with their members, by content: record
// numbers may change when families are split and merged again.
std::string Etat() {
  std::ostringstream o;
  TypeCours c{};
  std::vector<std::string> lignes;
  for (Cardinal n = 1; n <= XiNombreFiches(TableCours()) + 64; ++n) {
    if (!XiCopierFiche(TableCours(), n, &c)) continue;
    std::ostringstream l;
    l << int(c.Genre) << '/' << int(c.Etat) << '/' << c.Place << '/' << int(c.Matiere) << '/';
    for (Byte b : c.Semaines.Octets) l << int(b) << '.';
    std::vector<std::string> liens;
    TypeRelationCours r{};
    for (Cardinal k = 1; k <= XiNombreFiches(TableRelationsCours()) + 64; ++k) {
      if (!XiCopierFiche(TableRelationsCours(), k, &r) || r.Cours != n) continue;
      std::ostringstream x;
      XiLire(Ressources(), r.Ressource);
      x << NomRessourceCourante() << ':';
      for (Byte b : r.Semaines.Octets) x << int(b) << '.';
      liens.push_back(x.str());
    }
    std::sort(liens.begin(), liens.end());
    for (const auto& x : liens) l << ' ' << x;
    lignes.push_back(l.str());
  }
  std::sort(lignes.begin(), lignes.end());
  for (const auto& l : lignes) o << l << '\n';
  o << "groupes:";
  for (Cardinal n = 1; n <= XiNombreFiches(Ressources()) + 64; ++n) {
    if (!XiLire(Ressources(), n) || Ressources()->Genre != GenreGroupe) continue;
    o << ' ' << NomRessourceCourante() << '(' << NombreMembresDuGroupe(n) << ')';
  }
  o << "\nliens:" << XiNombreFiches(TableRelationsCours());
  return o.str();
}

class ExportVelbrik : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    a_ = Ressource(GenreClasse, "6A");
    b_ = Ressource(GenreClasse, "6B");
    // Two placed courses of 6A and 6B (weeks 3-5 and 10), one of 6A only.
    for (auto [semaines, classes] : {std::pair{Semaines(3, 5), std::vector<Cardinal>{a_, b_}},
                                     std::pair{Semaines(10, 10), std::vector<Cardinal>{a_, b_}},
                                     std::pair{Semaines(3, 4), std::vector<Cardinal>{a_}}}) {
      const Cardinal c = Cours(semaines);
      for (Cardinal r : classes) EXPECT_TRUE(AjouterRessourceAuCours(c, r, semaines));
      FixerEtat(c, EC_Place, 3);
    }
  }
  Cardinal a_ = 0, b_ = 0;
  testsupport::TempDir dossier_;
};

TEST_F(ExportVelbrik, LaBaseRevientAPresLExportEtLesGroupesSupprimes) {
  const std::string avant = Etat();
  std::vector<TGroupeEtComposition> groupes;
  const TRapportExportVelbrik r = ExporterVersVelbrik(dossier_.Path(), 1, groupes, PremiereDateBase());
  EXPECT_TRUE(r.Reussi) << r.Erreur;
  // 3 + 1 + 2 one-week courses; the two courses of 6A and 6B share a group.
  EXPECT_EQ(r.CoursExportes.size(), 6u);
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(groupes[0].Nom, "_GR_00001");
  EXPECT_EQ(groupes[0].Composition, (std::vector<Cardinal>{a_, b_}));
  EXPECT_TRUE(r.GroupesSupprimes);
  EXPECT_TRUE(r.GroupesNonCrees.empty());
  EXPECT_TRUE(std::filesystem::exists(dossier_.Path() + "/OWK_COURS.DBF"));
  EXPECT_TRUE(std::filesystem::exists(dossier_.Path() + "/OWK_ELEVE.DBF"));
  EXPECT_FALSE(FusionCoursFilsBloquee());
  EXPECT_EQ(Etat(), avant);
}

// The run is one batch of changes (the course operations as the program
// installs them): while it reshapes the base no course comes back on the
// grids; each course leaves them once at most, every course touched that
// is still there when the base is put back comes back once, and the course
// list is refreshed once.
TEST_F(ExportVelbrik, LesEcransSontRafraichisUneFoisALaFin) {
  testsupport::HookGuard hooks;
  hooks.Keep(ServicesCommandesCours);
  hooks.Keep(ServicesDomaine);
  hooks.Keep(ServicesFamillesCours);
  hooks.Keep(CoursDeplacableHook);
  InstallerCalcul();
  std::vector<std::pair<Cardinal, bool>> appels;
  hooks.Replace(ServicesCours.ActualiserCoursSurGrilles,
                [&appels](Cardinal cours, bool ajouter) { appels.emplace_back(cours, ajouter); });
  Integer listes = 0;
  hooks.Replace(ActualiserListesApresLotHook, [&listes] { ++listes; });
  bool ajoutPendant = false;
  std::vector<TGroupeEtComposition> groupes;
  const TRapportExportVelbrik r =
      ExporterVersVelbrik(dossier_.Path(), 1, groupes, PremiereDateBase(), {}, [&] {
        for (const auto& a : appels) ajoutPendant |= a.second;
        EXPECT_TRUE(LotRafraichissementsCoursOuvert());
      });
  EXPECT_TRUE(r.Reussi) << r.Erreur;
  EXPECT_FALSE(LotRafraichissementsCoursOuvert());
  EXPECT_FALSE(ajoutPendant);
  EXPECT_FALSE(appels.empty());  // the courses merged back left the grids
  std::vector<Cardinal> retires, ajoutes;
  for (const auto& [cours, ajouter] : appels) (ajouter ? ajoutes : retires).push_back(cours);
  for (auto* liste : {&retires, &ajoutes}) {
    std::vector<Cardinal> uniques(*liste);
    std::sort(uniques.begin(), uniques.end());
    EXPECT_EQ(std::unique(uniques.begin(), uniques.end()), uniques.end());
  }
  // The courses still there come back; those merged away do not.
  for (Cardinal c : retires)
    EXPECT_EQ(std::find(ajoutes.begin(), ajoutes.end(), c) != ajoutes.end(), ExisteCours(c)) << c;
  EXPECT_EQ(listes, 1);
}

TEST_F(ExportVelbrik, UnEchecEnCoursDeRouteRestaureAussiLaBase) {
  const std::string avant = Etat();
  std::vector<TGroupeEtComposition> groupes;
  std::string pendant;
  EXPECT_THROW(ExporterVersVelbrik(dossier_.Path(), 1, groupes, PremiereDateBase(), {},
                                   [&pendant] {
                                     pendant = Etat();
                                     throw std::runtime_error("panne");
                                   }),
               std::runtime_error);
  EXPECT_NE(pendant, avant);  // the run had reshaped the base
  EXPECT_FALSE(FusionCoursFilsBloquee());
  // The group stays (nothing was asked): deleted, the base is as before.
  ASSERT_TRUE(AllerRessourceCodeNom(GenreGroupe, "", "_GR_00001"));
  EXPECT_TRUE(SupprimerRessourceNumero(XiNumeroCourant(Ressources())));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ExportVelbrik, GardeOuDemandeLesGroupes) {
  for (Byte mode : {Byte(2), Byte(0)}) {
    std::vector<TGroupeEtComposition> groupes;
    bool demande = false;
    const TRapportExportVelbrik r = ExporterVersVelbrik(dossier_.Path(), mode, groupes, PremiereDateBase(), [&demande] {
      demande = true;
      return true;
    });
    EXPECT_FALSE(r.GroupesSupprimes);
    EXPECT_EQ(demande, mode == 0 && !r.GroupesCrees.empty()) << int(mode);
    EXPECT_NE(Etat().find("_GR_00001(2)"), std::string::npos);
  }
}

}  // namespace exportvelbriktest
