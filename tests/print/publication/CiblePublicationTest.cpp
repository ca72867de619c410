// A small printable published through the report to the publication target:
// one PNG per page in the kind folder, each resource's descriptor listing its
// grids, the site produced over them; a resource published again loses the
// images its previous descriptor listed, and a publication killed before any
// step of its writes leaves every page of the site and every grid of a
// descriptor with its image; a kind folder that cannot be made stops the run
// with the user's message naming the publication folder.
#include "print/publication/CiblePublication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "QtTestSupport.h"
#include "framework/Traduction.h"
#include "print/framework/ImpressionDessin.h"
#include "platform/SysUtils.h"
#include "platform/AtomicFile.h"
#include "support/EcrituresTuees.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "web/DossierPublication.h"
#include "web/OutilsPublication.h"
#include "web/ProducteurPages.h"

namespace cible_publication_test {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

TypeDomaineHebdomadaire Semaines(std::initializer_list<Integer> liste) {
  TypeDomaineHebdomadaire s;
  for (Integer n : liste) s.Inclure(n);
  return s;
}

// One grid per page: a resource (identifier = record number) and a week.
struct Grille {
  Cardinal Ressource;
  Integer Semaine;
};

class Emplois : public TImprimable, public IImprimablePublie {
 public:
  Emplois(TRapport* r, std::vector<Grille> grilles, TypeDomaineHebdomadaire semaines)
      : TImprimable(r), grilles_(std::move(grilles)), semaines_(semaines) {}
  bool ImprimerBloc(TBlocImpression& b, bool) override {
    TDessinImp::EcrireTexte(b.Canevas, b.Rect, "Semaine " + std::to_string(grilles_[i_].Semaine), 2, 0, true);
    TDessinImp::Cadre(b.Canevas, {b.Left() + 10, b.Top() + 40, b.Right() - 10, b.Bottom() - 10}, CadreContour);
    return true;
  }
  void DimensionnerBloc(bool premier, bool, Byte& drapeaux, TSize& taille) override {
    drapeaux = BlocHauteurEntiere | (premier ? 0 : BlocNouvellePage);
    taille = Rapport()->TailleBloc(1, 1, nullptr);
  }
  void Initialiser() override {
    TImprimable::Initialiser();
    i_ = 0;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= grilles_.size(); }

  Byte GenrePublie() const override { return 0; }
  TPagePubliee PagePubliee(Integer page) override {
    const Grille& g = grilles_[page - 1];
    TPagePubliee p;
    p.Ressource = g.Ressource;
    p.Identifiant = g.Ressource;
    p.CodePage = CodeSemaines(Semaines({g.Semaine}));
    p.CodeDescripteur = CodeSemaines(semaines_);
    p.PoliceNom = "Arial";
    p.PoliceTaille = 8;
    p.Renvois = {{"Renvois", {"semaine " + std::to_string(g.Semaine)}}};
    return p;
  }
  void RessourcePubliee(const TPagePubliee& p) override { Publiees.push_back(p.Ressource); }

  std::vector<Cardinal> Publiees;

 private:
  std::vector<Grille> grilles_;
  TypeDomaineHebdomadaire semaines_;
  std::size_t i_ = 0;
};

class CiblePublication : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(ServicesPublication.RessourceParIdentifiant, [](Cardinal id) -> std::optional<TRessourcePubliee> {
      if (id == 12) return TRessourcePubliee{12, 0, "DUPONT Marie", {}};
      if (id == 7) return TRessourcePubliee{7, 0, "MARTIN Paul", {}};
      return std::nullopt;
    });
    hooks_.Replace(ServicesPublication.Version, [] { return std::string("6.0.7.2"); });
    hooks_.Replace(ServicesPublication.Maintenant, []() -> TDateTime { return ::EncodeDate(2026, 9, 14); });
    hooks_.Replace(ServicesPublication.PremiereDate, []() -> TDateTime { return ::EncodeDate(2026, 8, 31); });
    hooks_.Replace(ServicesPublication.LibellePeriode, [](const TypeDomaineHebdomadaire& s) {
      return std::string("semaines ") + CodeEnHexa(CodeSemaines(s));
    });
    racine_ = racineTemp_.Path();
  }

  // Runs the report over those grids to the publication target.
  std::vector<Cardinal> Publier(std::vector<Grille> grilles, TypeDomaineHebdomadaire semaines) {
    TRapport rapport;
    auto* emplois = new Emplois(&rapport, std::move(grilles), semaines);
    TCiblePublication cible(&rapport, emplois, racine_ + "/index.htm");
    rapport.DefinirCible(&cible);
    EXPECT_TRUE(cible.Executer());
    EXPECT_FALSE(emplois->Options()->RenvoisSontDelegues);
    EXPECT_EQ(emplois->Options()->GestionRenvois, impRenvoisApresPage);
    return emplois->Publiees;
  }

  fs::path Enseignants(const std::string& radical) const { return fs::path(racine_) / "enseignants" / radical; }

  // The files of the site, by their path under the root.
  std::map<std::string, std::string> Site() const {
    std::map<std::string, std::string> site;
    for (const auto& e : fs::recursive_directory_iterator(racine_))
      if (e.is_regular_file()) site[fs::relative(e.path(), racine_).string()] = Lire(e.path());
    return site;
  }
  void Restaurer(const std::map<std::string, std::string>& site) const {
    for (const auto& e : fs::directory_iterator(racine_)) fs::remove_all(e.path());
    for (const auto& [nom, octets] : site) {
      fs::create_directories((fs::path(racine_) / nom).parent_path());
      std::ofstream(fs::path(racine_) / nom, std::ios::binary) << octets;
    }
  }
  // What the site shows that has no image: the periods of "_periode.js"
  // and the grids of "_grille.js" whose image is missing, and the grids a
  // descriptor lists without their image.
  std::vector<std::string> PagesSansImage() const {
    std::vector<std::string> manquantes;
    const auto verifier = [&](const std::string& quoi, const fs::path& image) {
      if (!fs::exists(image)) manquantes.push_back(quoi + ": " + image.filename().string());
    };
    const std::string periodes = Lire(fs::path(racine_) / "_periode.js");
    const std::regex periode(R"re(new Periode \("[^"]*","[^"]*","([^"]*)"\))re");
    for (std::sregex_iterator i(periodes.begin(), periodes.end(), periode), fin; i != fin; ++i)
      if ((*i)[1] != "vide") verifier("_periode.js", Enseignants((*i)[1].str() + ".png"));
    const std::string grilles = Lire(fs::path(racine_) / "_grille.js");
    const std::regex grille(R"re("(enseignants/[^"]+\.png)")re");
    for (std::sregex_iterator i(grilles.begin(), grilles.end(), grille), fin; i != fin; ++i)
      verifier("_grille.js", fs::path(racine_) / (*i)[1].str());
    for (const auto& e : fs::directory_iterator(fs::path(racine_) / "enseignants"))
      if (e.path().extension() == ".xml")
        for (const TGrillePubliee& g : LireGrilles(Lire(e.path())))
          verifier(e.path().filename().string(), Enseignants(g.Radical + ".png"));
    return manquantes;
  }

  testsupport::HookGuard hooks_;
  testsupport::TempDir racineTemp_;
  std::string racine_;
};

TEST_F(CiblePublication, PagesBecomeImagesDescriptorsAndTheSite) {
  const std::vector<Cardinal> publiees = Publier({{12, 1}, {12, 2}, {7, 3}}, Semaines({1, 2, 3}));
  EXPECT_EQ(publiees, (std::vector<Cardinal>{12, 7}));

  for (const char* image : {"E0000000012S0000000000001.png", "E0000000012S0000000000002.png",
                            "E0000000007S0000000000004.png"})
    EXPECT_EQ(Lire(Enseignants(image)).substr(0, 8), "\x89PNG\r\n\x1a\n") << image;
  if (std::system("command -v pngcheck >/dev/null 2>&1") == 0) {
    const std::string image = Enseignants("E0000000012S0000000000001.png").string();
    EXPECT_EQ(std::system(("pngcheck -q '" + image + "'").c_str()), 0);
  }

  // Each resource's descriptor lists its own grids with their footnotes.
  const TListeGrillesPubliees douze = LireGrilles(Lire(Enseignants("E0000000012S0000000000007.xml")));
  ASSERT_EQ(douze.size(), 2u);
  EXPECT_EQ(douze[0], (TGrillePubliee{"E0000000012S0000000000001", "Arial", 8, {{"Renvois", {"semaine 1"}}}}));
  EXPECT_EQ(douze[1].Radical, "E0000000012S0000000000002");
  const TListeGrillesPubliees sept = LireGrilles(Lire(Enseignants("E0000000007S0000000000007.xml")));
  ASSERT_EQ(sept.size(), 1u);
  EXPECT_EQ(sept[0].Radical, "E0000000007S0000000000004");

  // The producer read them back: the site lists every grid.
  const std::string site = Lire(fs::path(racine_) / "_grille.js");
  for (const char* radical : {"E0000000012S0000000000001", "E0000000012S0000000000002", "E0000000007S0000000000004"})
    EXPECT_NE(site.find(std::string("\"enseignants/") + radical + ".png\""), std::string::npos) << radical;
  EXPECT_NE(Lire(fs::path(racine_) / "_ressource.js").find("\"DUPONT Marie\",\"E0000000012\""), std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(racine_) / "index.htm"));
}

TEST_F(CiblePublication, PublishingAgainRemovesWhatTheDescriptorListed) {
  Publier({{12, 1}, {12, 2}}, Semaines({1, 2}));
  std::ofstream(Enseignants("notes.png")) << "user";
  Publier({{12, 1}}, Semaines({1, 2}));

  EXPECT_TRUE(fs::exists(Enseignants("E0000000012S0000000000001.png")));
  EXPECT_FALSE(fs::exists(Enseignants("E0000000012S0000000000002.png")));
  EXPECT_TRUE(fs::exists(Enseignants("notes.png")));
  EXPECT_EQ(LireGrilles(Lire(Enseignants("E0000000012S0000000000003.xml"))).size(), 1u);
  EXPECT_EQ(Lire(fs::path(racine_) / "_grille.js").find("E0000000012S0000000000002"), std::string::npos);
}

// A publication over an earlier one, killed before each step of its
// writes (every image, descriptor and page of the site written beside its
// target and renamed): every period and grid the site shows, and every grid
// a descriptor lists, has its image, the earlier one or the new one; the
// run to its end leaves the images it did not write again deleted and each
// descriptor listing its own grids.
TEST_F(CiblePublication, KilledAtEveryStepEveryPageKeepsItsPicture) {
  Publier({{12, 1}, {12, 2}, {7, 1}}, Semaines({1, 2}));
  ASSERT_TRUE(PagesSansImage().empty());
  const auto avant = Site();
  const auto publier = [this] {
    TRapport rapport;
    auto* emplois = new Emplois(&rapport, {{12, 1}, {7, 2}}, Semaines({1, 2}));
    TCiblePublication cible(&rapport, emplois, racine_ + "/index.htm");
    rapport.DefinirCible(&cible);
    cible.Executer();
  };
  const int etapes = testsupport::EtapesDEcriture(publier);
  ASSERT_GT(etapes, 40);
  const auto apres = Site();
  EXPECT_EQ(apres.count("enseignants/E0000000012S0000000000002.png"), 0u);
  EXPECT_EQ(apres.count("enseignants/E0000000007S0000000000001.png"), 0u);
  ASSERT_EQ(apres.count("enseignants/E0000000007S0000000000002.png"), 1u);
  EXPECT_EQ(LireGrilles(apres.at("enseignants/E0000000012S0000000000003.xml")).size(), 1u);
  EXPECT_EQ(LireGrilles(apres.at("enseignants/E0000000007S0000000000003.xml")).size(), 1u);
  EXPECT_TRUE(PagesSansImage().empty());
  for (int k = 1; k <= etapes; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    Restaurer(avant);
    ASSERT_TRUE(testsupport::TueeAvantEtape(publier, k));
    RemoveStaleTemporaries(racine_);
    RemoveStaleTemporaries(racine_ + "/enseignants");
    const std::vector<std::string> manquantes = PagesSansImage();
    EXPECT_TRUE(manquantes.empty()) << manquantes.front();
  }
}

TEST_F(CiblePublication, AKindFolderThatCannotBeMadeStopsTheRun) {
  std::ofstream(fs::path(racine_) / "enseignants") << "not a folder";
  TRapport rapport;
  auto* emplois = new Emplois(&rapport, {{12, 1}}, Semaines({1}));
  TCiblePublication cible(&rapport, emplois, racine_ + "/index.htm");
  rapport.DefinirCible(&cible);
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupGestImpHtmlProblemeRepertoire" ? std::string("dossier %s") : cle;
  });
  try {
    cible.Executer();
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionImpressionAnnoncee& e) {
    EXPECT_NE(e.Message.find(racine_), std::string::npos) << e.Message;
  }
  EXPECT_FALSE(emplois->Options()->RenvoisSontDelegues);
  EXPECT_EQ(rapport.NombrePages(), 0);
}

}  // namespace cible_publication_test
