// The print screens' setters without events, the list report's preset from
// the shared print options, and the texts counting resources by kind.
#include "print/framework/ImpressionUtil.h"

#include <gtest/gtest.h>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "netlib/NetHooks.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/InstallationImpression.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/HotesAffichage.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "print/framework/EtatListe.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace impressionutil_test {

// A memo whose text cannot be set.
class MemoRebelle : public TMemo {
 public:
  using TMemo::TMemo;
  void SetText(const std::string&) override { throw Exception("refus"); }
};

}  // namespace impressionutil_test

TEST(ImpressionUtil, SettersRunNoHandler) {
  TForm fiche;
  int clics = 0;
  auto* c = new TQSCheckBox(&fiche);
  c->SetParent(&fiche);
  c->OnClick = [&](TObject*) { ++clics; };
  CocherSansEvenement(c, true);
  EXPECT_TRUE(EstCoche(c));
  CocherSansEvenement(c, true);  // already checked: nothing
  CocherSansEvenement(c, false);
  EXPECT_FALSE(EstCoche(c));
  EXPECT_EQ(clics, 0);
  c->SetChecked(true);  // the handler is back
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(EstCoche(nullptr));

  // Radio buttons: the group is unchecked, no handler runs.
  auto* a = new TQSRadioButton(&fiche);
  auto* b = new TQSRadioButton(&fiche);
  a->SetParent(&fiche);
  b->SetParent(&fiche);
  a->OnClick = [&](TObject*) { ++clics; };
  b->OnClick = [&](TObject*) { ++clics; };
  CocherBoutonRadioSansEvenement(a, true);
  CocherBoutonRadioSansEvenement(b, true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clics, 1);
  a->SetChecked(true);
  EXPECT_EQ(clics, 2);

  // Memos.
  auto* m = new TMemo(&fiche);
  m->SetParent(&fiche);
  m->OnChange = [&](TObject*) { ++clics; };
  RemplirMemoSansEvenement(m, {"un", "deux"});
  EXPECT_EQ(m->Lines()->Count(), 2);
  TexteMemoSansEvenement(m, "trois");
  EXPECT_EQ(m->Text(), "trois");
  EXPECT_EQ(clics, 2);
}

TEST(ImpressionUtil, SetterThatRaisesPutsTheHandlerBack) {
  TForm fiche;
  auto* m = new impressionutil_test::MemoRebelle(&fiche);
  m->SetParent(&fiche);
  int changements = 0;
  m->OnChange = [&](TObject*) { ++changements; };
  EXPECT_THROW(TexteMemoSansEvenement(m, "x"), Exception);
  EXPECT_THROW(RemplirMemoSansEvenement(m, {"x"}), Exception);
  ASSERT_TRUE(bool(m->OnChange));
  m->OnChange(m);
  EXPECT_EQ(changements, 1);
}

TEST(ImpressionUtil, CountTexts) {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; }};
  struct Cas {
    Integer genre, nombre;
    const char* texte;
  } cas[] = {
      {1, 1, "<SupConstRegroupement>"}, {1, 3, "<SupConstRegroupements>"}, {2, 1, "<SupConstDiplome1>"},
      {2, 0, "<SupConstDiplomes1>"},    {3, 1, "<SupConstTd2>"},           {3, 5, "<SupConstTd2>"},
      {4, 1, "<SupConstOption2>"},      {4, 2, "<SupConstOptions2>"},      {0, 1, ""},
      {5, 2, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(LibelleGenreRessource(c.genre, c.nombre), c.texte) << c.genre << " " << c.nombre;
  EXPECT_EQ(TexteNombreGenre(0, 2), "");
  EXPECT_EQ(TexteNombreGenre(1, 2), "1 <SupConstDiplome1>");
  EXPECT_EQ(TexteNombreGenre(12, 4), "12 <SupConstOptions2>");
  std::string r = "ancien";
  JoindreTextes("", " ", "", " 3 TD ", r);
  EXPECT_EQ(r, "3 TD");
  JoindreTextes(" a", "", "b ", "c", r);
  EXPECT_EQ(r, "a - b - c");
  JoindreTextes("", "", "", "", r);
  EXPECT_EQ(r, "");
}

TEST(ImpressionUtil, ListReportPresetFromTheSharedOptions) {
  // Outside the program no shared options exist: the report keeps its own.
  TEtatListe r;
  r.DossierPDF = "/tmp/x";
  MemoriserDossierPDF(r);
  EXPECT_EQ(r.DossierPDF, "/tmp/x");

  // Through the program's installer.
  testsupport::HookGuard garde;
  garde.Keep(HauteurPoliceAjustee);
  garde.Keep(ServicesHotesAffichage);
  garde.Keep(BlocsReglagesUtilisateur);
  garde.Keep(ServicesReglagesUtilisateur);
  garde.Keep(AppliquerJeuCouleursHook);
  garde.Keep(ConnecteEstAdministrateurHook);
  NouveauxParametresBase(45000);
  InstallerImpression();
  ParametresUtilisateurParDefaut();
  ParametresUtilisateur()->ModifierNomEtablissementImpression("Lyc\xE9" "e Pasteur");
  TOptionsImpressionCommun& c = DefinitionImpressionProgramme()->OptionsCommunes();
  c.AlerteDeclencher = true;
  c.AlerteLimite = 30;
  c.Repertoire = "/srv/pdf";
  TForm fiche;
  auto* panneau = new TQSSkinImprimante(&fiche);
  panneau->Etat = &r;
  InitialiserRapportListe(*panneau, r);
  EXPECT_EQ(panneau->A_NomEtablissement(), "Lyc\xE9" "e Pasteur");
  EXPECT_EQ(r.NomEtablissement, "Lyc\xE9" "e Pasteur");
  EXPECT_EQ(r.PrefixeTitre, "Zendrovalique");
  EXPECT_TRUE(r.DeclencherAlerte);
  EXPECT_EQ(r.LimiteAlerte, 30);
  EXPECT_EQ(r.DossierPDF, "/srv/pdf");
  r.DossierPDF = "/home/u/PDF";
  MemoriserDossierPDF(r);
  EXPECT_EQ(c.Repertoire, "/home/u/PDF");
  DesinstallerImpression();
}

namespace impressionutil_test {

// Resources and relations in memory, the units' hooks put back afterwards.
class ImpressionUtilRelations : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    ReferencesRessource = {};
    ServicesRelations = {};
    compteur_ = CompteurIdentifiantsRessources;
    CreerTableRessources();
    CreerTableRelationsRessources();
  }
  void TearDown() override {
    LibererTableRelationsRessources();
    LibererTableRessources();
    CompteurIdentifiantsRessources = compteur_;
  }
  Cardinal Creer(TGenreRessource genre, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteRelationsRessources.PourChaque([&] {
      const auto* p = reinterpret_cast<const char*>(RelationsRessources());
      v.emplace_back(p, p + sizeof(TFicheRelationRessource));
      return false;
    });
    return v;
  }
  testsupport::HookGuard hooks_;
  decltype(CompteurIdentifiantsRessources + 0) compteur_ = 0;
};

TEST_F(ImpressionUtilRelations, RewrittenRelationsComeBackByteForByte) {
  const Cardinal g = Creer(GenreGroupe, "Groupe");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenreClasse, "6B");
  ASSERT_TRUE(CreerRelation(g, a));
  ASSERT_TRUE(CreerRelation(g, b));
  const std::vector<std::string> avant = Octets();
  ASSERT_GE(avant.size(), 2u);
  auto reecrire = [] {
    UniteRelationsRessources.PourChaque([] {
      RelationsRessources()->Option = 7;
      RelationsRessources()->CleA = 42;
      EcrireChaineCourte(RelationsRessources()->Nom2, 30, "autre");
      UniteRelationsRessources.Modifier();
      return false;
    });
  };
  {
    TGardeRelationsRessources garde;
    reecrire();
    EXPECT_NE(Octets(), avant);
  }
  EXPECT_EQ(Octets(), avant);
  // Also when the treatment fails midway.
  try {
    TGardeRelationsRessources garde;
    reecrire();
    throw Exception("échec");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Octets(), avant);
  // Nothing saved: restoring changes nothing.
  reecrire();
  RestaurerRelationsRessources();
  EXPECT_NE(Octets(), avant);
}

}  // namespace impressionutil_test
