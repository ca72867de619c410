// The print screens' setters without events, the list report's preset from
// the shared print options, and the texts counting resources by kind.
#include "print/framework/ImpressionUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "containers/TableIndices.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "database/RecordStore.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "netlib/NetHooks.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/InstallationImpression.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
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
  // Both memo setters under test end up here, so one override is enough to make each of them fail
  // midway.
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
  // A null control reads as unchecked, so a caller may ask without testing the pointer first.
  EXPECT_FALSE(EstCoche(nullptr));

  // Radio buttons: the group is unchecked, no handler runs.
  auto* a = new TQSRadioButton(&fiche);
  auto* b = new TQSRadioButton(&fiche);
  a->SetParent(&fiche);
  b->SetParent(&fiche);
  a->OnClick = [&](TObject*) { ++clics; };
  b->OnClick = [&](TObject*) { ++clics; };
  // The counter still holds 1 from the check box. Checking b afterwards must uncheck a, and
  // neither button's handler may run for it.
  CocherBoutonRadioSansEvenement(a, true);
  CocherBoutonRadioSansEvenement(b, true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clics, 1);
  // A plain SetChecked counts one click, for a only: 1 becomes 2. If b also fired when the group
  // unchecked it, the counter would be 3.
  a->SetChecked(true);
  EXPECT_EQ(clics, 2);

  // Memos.
  auto* m = new TMemo(&fiche);
  m->SetParent(&fiche);
  m->OnChange = [&](TObject*) { ++clics; };
  // The memo's handler adds to the same counter as the buttons, so the final value of 2 shows that
  // neither memo setter ran it. Each string becomes one line.
  RemplirMemoSansEvenement(m, {"un", "deux"});
  EXPECT_EQ(m->Lines()->Count(), 2);
  // The whole text is replaced: the two lines put in just before are gone.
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
  // The setter must let the exception through to its caller and still put the handler back on the
  // way out.
  EXPECT_THROW(TexteMemoSansEvenement(m, "x"), Exception);
  EXPECT_THROW(RemplirMemoSansEvenement(m, {"x"}), Exception);
  // ASSERT rather than EXPECT, since the next line calls the handler and needs one to be there.
  ASSERT_TRUE(bool(m->OnChange));
  // The handler is called by hand because this memo's text cannot change. A count of exactly 1
  // shows that it is the original handler and that neither failed setter ran it.
  m->OnChange(m);
  EXPECT_EQ(changements, 1);
}

TEST(ImpressionUtil, CountTexts) {
  // The hook answers with the key itself in angle brackets, so the expected texts show which key
  // was chosen and depend on no translation.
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
  // A count of 1 takes the singular key and other counts, 0 included, the plural. Kind 3 has one
  // key for both, and kinds outside 1 to 4 give an empty text.
  for (const Cas& c : cas) EXPECT_EQ(LibelleGenreRessource(c.genre, c.nombre), c.texte) << c.genre << " " << c.nombre;
  // The count comes first here and the kind second, the reverse of LibelleGenreRessource; both are
  // integers, so swapped arguments would still compile. A count of 0 gives no text at all, whereas
  // the label alone would be the plural.
  EXPECT_EQ(TexteNombreGenre(0, 2), "");
  EXPECT_EQ(TexteNombreGenre(1, 2), "1 <SupConstDiplome1>");
  EXPECT_EQ(TexteNombreGenre(12, 4), "12 <SupConstOptions2>");
  std::string r = "ancien";
  // The result replaces what r held. Parts are trimmed, and those left empty bring no separator: "
  // " vanishes and " 3 TD " becomes "3 TD", its inner space kept.
  JoindreTextes("", " ", "", " 3 TD ", r);
  EXPECT_EQ(r, "3 TD");
  JoindreTextes(" a", "", "b ", "c", r);
  EXPECT_EQ(r, "a - b - c");
  JoindreTextes("", "", "", "", r);
  EXPECT_EQ(r, "");
}

TEST(ImpressionUtil, DetailTexts) {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; }};
  struct Cas {
    // Indexed by kind, 1 to 4; slot 0 is never counted, as the last case shows with its 9.
    Integer nombres[5];
    // When false, kind 1 is dropped whatever its count, so {0, 5, 0, 0, 0} gives an empty line.
    bool groupes;
    const char* texte;
  } cas[] = {
      {{0, 2, 3, 1, 0}, true, "2 <SupConstRegroupements> - 3 <SupConstDiplomes1> - 1 <SupConstTd2>"},
      {{0, 2, 3, 1, 0}, false, "3 <SupConstDiplomes1> - 1 <SupConstTd2>"},  // the groups left out
      {{0, 1, 0, 0, 1}, true, "1 <SupConstRegroupement> - 1 <SupConstOption2>"},
      {{0, 0, 0, 0, 4}, false, "4 <SupConstOptions2>"},
      {{0, 5, 0, 0, 0}, false, ""},
      {{9, 0, 0, 0, 0}, true, ""},  // no kind 0
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteDetailRessources(c.nombres, c.groupes), c.texte) << c.texte;
}

TEST(ImpressionUtil, ListReportPresetFromTheSharedOptions) {
  // Outside the program no shared options exist: the report keeps its own.
  TEtatListe r;
  r.DossierPDF = "/tmp/x";
  MemoriserDossierPDF(r);
  EXPECT_EQ(r.DossierPDF, "/tmp/x");

  // Through the program's installer.
  testsupport::HookGuard garde;
  // Keep must come before the installation, which overwrites these hooks; the guard then puts the
  // earlier values back.
  garde.Keep(HauteurPoliceAjustee);
  garde.Keep(ServicesHotesAffichage);
  garde.Keep(BlocsReglagesUtilisateur);
  garde.Keep(ServicesReglagesUtilisateur);
  garde.Keep(AppliquerJeuCouleursHook);
  garde.Keep(ConnecteEstAdministrateurHook);
  NouveauxParametresBase(45000);
  InstallerImpression();
  ParametresUtilisateurParDefaut();
  // The literal is cut after \xE9 because a hexadecimal escape takes in all the hex digits that
  // follow, and the "e" would be read as one of them.
  ParametresUtilisateur()->ModifierNomEtablissementImpression("Lyc\xE9" "e Pasteur");
  // A reference into the program's own definition, so the folder stored further down shows up
  // through it. It must not be used once the printing is uninstalled.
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
  // Now the other way round: the folder chosen in the report goes back to the shared options.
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
    // Emptied only after being kept, so that services left by other code play no part in these
    // tests.
    ReferencesRessource = {};
    ServicesRelations = {};
    // The identifier counter is a global outside the guard. It is saved by hand, and TearDown
    // restores it after Creer has advanced it.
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
    // EXPECT, because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return XiNumeroCourant(Ressources());
  }
  // Takes a raw copy of each relation record, so a comparison also covers fields that the tests
  // never name.
  std::vector<std::string> Octets() {
    std::vector<std::string> v;
    UniteRelationsRessources.PourChaque([&] {
      const auto* p = reinterpret_cast<const char*>(RelationsRessources());
      // Built from two pointers, the string keeps the zero bytes of the record instead of stopping
      // at the first.
      v.emplace_back(p, p + sizeof(TFicheRelationRessource));
      // False goes on to the next record; true, as in Relation below, ends the walk.
      return false;
    });
    return v;
  }
  testsupport::HookGuard hooks_;
  // The + 0 makes the operand a plain value, so the member is a copy even if the counter is
  // declared as a reference.
  decltype(CompteurIdentifiantsRessources + 0) compteur_ = 0;
};

TEST_F(ImpressionUtilRelations, RewrittenRelationsComeBackByteForByte) {
  const Cardinal g = Creer(GenreGroupe, "Groupe");
  const Cardinal a = Creer(GenreClasse, "6A");
  const Cardinal b = Creer(GenreClasse, "6B");
  ASSERT_TRUE(CreerRelation(g, a));
  ASSERT_TRUE(CreerRelation(g, b));
  const std::vector<std::string> avant = Octets();
  // Without records, the comparisons below would hold between two empty lists and prove nothing.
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
    // Checks that the rewriting really took effect before the guard leaves its scope and restores
    // the records.
    EXPECT_NE(Octets(), avant);
  }
  EXPECT_EQ(Octets(), avant);
  // Also when the treatment fails midway.
  try {
    // Declared inside the try block, so unwinding destroys the guard and restores the relations
    // before the handler is entered.
    TGardeRelationsRessources garde;
    reecrire();
    throw Exception("échec");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Octets(), avant);
  // Nothing saved: restoring changes nothing.
  reecrire();
  // The guards above have used up their saved copies; had one remained, this call would bring the
  // first state back.
  RestaurerRelationsRessources();
  EXPECT_NE(Octets(), avant);
}

// A list frame whose selection is given.
class ListeChoisie : public IAffichageListe {
 public:
  std::vector<Cardinal> Relations;
  TQSSkinListe* Liste() const override { return nullptr; }
  void LireSelection(TypeTableIndices& selection) override {
    // Emptied first, so the selection holds these numbers only, whatever the caller's table
    // contained.
    TableIndVider(selection);
    for (Cardinal n : Relations) TableIndInsererTrie(n, selection);
  }
};

// The relation (parent, member), listed, extracted as asked.
Cardinal Relation(Cardinal parent, Cardinal membre, bool extraite) {
  // The parent may be the member itself: such a relation stands for the resource's own row in its
  // list.
  EXPECT_TRUE(CreerRelation(parent, membre));
  Cardinal trouvee = 0;
  // CreerRelation only tells whether it succeeded, so the record is looked up again to set its
  // flags and get its number.
  UniteRelationsRessources.PourChaque([&] {
    TFicheRelationRessource& r = *RelationsRessources();
    if (r.Ressource1 != parent || r.Ressource2 != membre) return false;
    r.Listee = 1;
    r.Extraction = extraite ? 1 : 0;
    // The flags were set in the current record and must be written back before the walk moves on.
    EXPECT_TRUE(XiModifier(RelationsRessources()));
    trouvee = XiNumeroCourant(RelationsRessources());
    return true;
  });
  EXPECT_NE(trouvee, 0u);
  return trouvee;
}

// The detail line of the three choices, counted on the groups' list and on
// the classes' list; the panel shows the checked choice's text.
TEST_F(ImpressionUtilRelations, DetailOfTheChoices) {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; }};
  // Puts the global lists back even if the test ends early; otherwise they would keep pointers to
  // the two local frames below.
  struct TGardeListes {
    std::array<TypeInfosListe, NombreTypesListe> avant = InfosListes;
    ~TGardeListes() { InfosListes = avant; }
  } gardeListes;
  const Cardinal g1 = Creer(GenreGroupe, "Sciences"), g2 = Creer(GenreGroupe, "Langues");
  const Cardinal a = Creer(GenreClasse, "6A"), b = Creer(GenreClasse, "6B");
  const Cardinal td = Creer(GenrePartieTD, "TD1"), option = Creer(GenrePartieOption, "Latin");
  // Sciences (extracted): 6A and its TD; Langues: 6B and the Latin option.
  const Cardinal rg1 = Relation(g1, g1, true), rg1a = Relation(g1, a, true);
  Relation(g1, td, true);
  const Cardinal rg2 = Relation(g2, g2, false);
  Relation(g2, b, false);
  Relation(g2, option, false);
  // The classes' list: 6A (extracted) with its TD, 6B with the option.
  const Cardinal ra = Relation(a, a, true), rtd = Relation(a, td, true);
  Relation(b, b, false);
  Relation(b, option, false);
  ListeChoisie groupes, classes;
  // These relations lead to Sciences, 6A and Langues: two groups and one class, the selection text
  // expected in the first case.
  groupes.Relations = {rg1, rg1a, rg2};
  classes.Relations = {ra, rtd};
  InfosListes[TypeListeGroupes].Liste = &groupes;
  InfosListes[TypeListeClasses].Liste = &classes;

  TForm fiche;
  auto* panneau = new TQSSkinImprimante(&fiche);
  panneau->SetRessourcesAffichage(true);
  CalculerDetailRessources(*panneau, true);  // no detail line: nothing counted
  EXPECT_EQ(panneau->DetailTout(), "");
  panneau->SetB_DetailRessources(true);
  struct Cas {
    bool groupes;
    // TD1 is extracted under both Sciences and 6A, yet each list counts it once. On the classes'
    // list the groups are left out of all three texts.
    const char *selection, *extraction, *tout;
  } cas[] = {
      {true, "2 <SupConstRegroupements> - 1 <SupConstDiplome1>",
       "1 <SupConstRegroupement> - 1 <SupConstDiplome1> - 1 <SupConstTd2>",
       "2 <SupConstRegroupements> - 2 <SupConstDiplomes1> - 1 <SupConstTd2> - 1 <SupConstOption2>"},
      {false, "1 <SupConstDiplome1> - 1 <SupConstTd2>", "1 <SupConstDiplome1> - 1 <SupConstTd2>",
       "2 <SupConstDiplomes1> - 1 <SupConstTd2> - 1 <SupConstOption2>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.groupes);
    CalculerDetailRessources(*panneau, c.groupes);
    EXPECT_EQ(panneau->DetailSelection(), c.selection);
    EXPECT_EQ(panneau->DetailExtraction(), c.extraction);
    EXPECT_EQ(panneau->DetailTout(), c.tout);
    // Checking a button is enough to change the caption, with no new calculation. The extraction
    // comes last, so the second case starts from another choice and this click is a real change.
    panneau->RbSelection->SetChecked(true);
    EXPECT_EQ(panneau->LblDetail->Caption(), c.selection);
    panneau->RbTout->SetChecked(true);
    EXPECT_EQ(panneau->LblDetail->Caption(), c.tout);
    panneau->RbExtraction->SetChecked(true);
    EXPECT_EQ(panneau->LblDetail->Caption(), c.extraction);
  }
}

}  // namespace impressionutil_test
