// Errors: messages, cancellations, gathering the errors of several steps,
// and an error tree walked byte by byte by an independent reader.
#include "framework/Erreur.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "SauvegardeEssais.h"
#include "framework/ParametresTypes.h"
#include "support/TestSupport.h"

namespace {

using essais_sauvegarde::Sauver;

// Each test builds errors in memory and checks their class answers, their published parameters or
// the parent that gathers them, and the last one also saves a tree and reads it back. The fixture
// runs the collector pass before and after each test, because the bodies create errors with new
// and never delete them. An object that has to outlive a pass is held through Garder, as the last
// test does. That test compares two readers of the same bytes: an external Python script, which
// prints the tree as text, and the formatter, which rebuilds the objects.
void PasseOisive() { TSingletonRamasseMiettes::Executer(); }

class Erreur : public ::testing::Test {
 protected:
  void SetUp() override {
    InscrireTypesParametres();
    PasseOisive();
  }
  void TearDown() override { PasseOisive(); }
};

TEST_F(Erreur, AnswersByClass) {
  struct TCas {
    TResultat* Resultat;
    const char* Message;
    bool EstErreur, EstAnnulation;
  };
  // The two TErreurStatut rows show that the class alone does not decide the answer: status 68
  // gives a plain error, while 0x10 makes the same class answer as a cancellation. A cancellation
  // still counts as an error.
  const TCas cas[] = {
      {TResultat::Creer(), "", false, false},
      {new TErreur("Disque plein"), "Disque plein", true, false},
      {new TErreurAnnulation("Abandon"), "Abandon", true, true},
      {new TErreurStatut("Impossible de créer un objet IXMLDocument", 68), "Impossible de créer un objet IXMLDocument",
       true, false},
      {new TErreurStatut("Annulé", 0x10), "Annulé", true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Resultat->ClassName());
    EXPECT_EQ(c.Resultat->Message(), c.Message);
    EXPECT_EQ(c.Resultat->EstErreur(), c.EstErreur);
    EXPECT_EQ(c.Resultat->EstAnnulation(), c.EstAnnulation);
    // The free function takes the pointer and must agree with the method of the same name.
    EXPECT_EQ(EstErreur(c.Resultat), c.EstErreur);
  }
}

TEST_F(Erreur, MessageIsTheTextParameterAtPositionZero) {
  auto* e = new TErreur("Réseau absent");
  TCustomParametre* p = e->Parametres()->Parametre(0);
  ASSERT_NE(p, nullptr);
  // The static_cast below is unchecked, so the class has to be established here, with an assertion
  // that ends the test.
  ASSERT_TRUE(p->Is<TParametreString>());
  EXPECT_EQ(p->Nom(), "LeMessage");
  EXPECT_EQ(static_cast<TParametreString*>(p)->GetValeur(), "Réseau absent");
  // The property belongs to the class that declares it, whereas the list of a derived error
  // describes the derived class, as the check on TErreurAnnulation shows.
  EXPECT_EQ(e->Parametres()->Propriete(0)->ClasseProprietaire(), TErreur::StaticClass());
  // A derived class describes itself with the same parameter.
  auto* a = new TErreurAnnulation("Stop");
  EXPECT_EQ(a->Parametres()->ClasseDecrite(), TErreurAnnulation::StaticClass());
  EXPECT_EQ(a->LeMessage(), "Stop");
}

TEST_F(Erreur, StepsAttachTheirErrorsToOneParent) {
  TErreur* global = nullptr;
  TErreur::RattacherA(nullptr, global, "Copie");  // a step that succeeded
  EXPECT_EQ(global, nullptr);
  auto* e1 = new TErreur("Fichier 1 illisible");
  auto* e2 = new TErreur("Fichier 2 illisible");
  TErreur::RattacherA(e1, global, "Copie");
  // Keeps the address of the parent made by the first real failure, so that the later comparison
  // proves it was reused and not replaced by the second one.
  TErreur* premier = global;
  TErreur::RattacherA(nullptr, global, "Copie");
  TErreur::RattacherA(e2, global, "Copie");
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global, premier);
  EXPECT_EQ(global->Message(), "Copie");
  ASSERT_EQ(global->NombreFils(), 2);
  // Children keep the order in which they were attached, and they are the very objects handed in.
  EXPECT_EQ(global->FilsNumero(0), e1);
  EXPECT_EQ(global->FilsNumero(1), e2);
}

bool PythonPresent() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

// Reads in binary so that accented text is compared byte for byte; a file that cannot be opened
// gives an empty string.
std::string LireTexte(const std::string& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(Erreur, ErrorWithTwoChildrenIsWalkedByAnIndependentReader) {
  if (!PythonPresent()) GTEST_SKIP() << "python3 absent";
  TErreur* global = nullptr;
  TErreur::RattacherA(new TErreur("Élève inconnu"), global, "Importation");
  TErreur::RattacherA(new TErreurAnnulation("Arrêt demandé"), global, "Importation");

  testsupport::TempDir dir;
  const std::vector<Byte> octets = Sauver(global);
  {
    // The inner block closes the file before the script opens it.
    TFileStream f(dir.File("erreur.bin"), fmCreate);
    f.Write(octets.data(), Integer(octets.size()));
  }
  // The script is located from the path of this source file, so the source tree must be reachable
  // when the test runs.
  const std::string script =
      (std::filesystem::path(__FILE__).parent_path() / "tools" / "walk_saved_objects.py").string();
  // Standard error goes to the same file as the output, so a failing script shows its own message
  // in the assertion.
  const std::string cmd =
      "python3 '" + script + "' '" + dir.File("erreur.bin") + "' > '" + dir.File("arbre.txt") + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << LireTexte(dir.File("arbre.txt"));
  // Two spaces mark one level of nesting. The parameter list of an error comes before its
  // children, and each child repeats the same layout one level deeper.
  const std::string attendu =
      "TErreur confie=1 fils=2\n"
      "  TListeParametresPublies emplacements=32 elements=1 page=32 decrite=TErreur element=TParametrePublie\n"
      "    [0] TParametrePublie TErreur.LeMessage STRING genre=10\n"
      "      TParametreString nom=LeMessage reserve=0 confie=0 valeur='Importation'\n"
      "  TErreur confie=1 fils=0\n"
      "    TListeParametresPublies emplacements=32 elements=1 page=32 decrite=TErreur element=TParametrePublie\n"
      "      [0] TParametrePublie TErreur.LeMessage STRING genre=10\n"
      "        TParametreString nom=LeMessage reserve=0 confie=0 valeur='Élève inconnu'\n"
      "  TErreurAnnulation confie=1 fils=0\n"
      "    TListeParametresPublies emplacements=32 elements=1 page=32 decrite=TErreurAnnulation "
      "element=TParametrePublie\n"
      "      [0] TParametrePublie TErreurAnnulation.LeMessage STRING genre=10\n"
      "        TParametreString nom=LeMessage reserve=0 confie=0 valeur='Arrêt demandé'\n";
  EXPECT_EQ(LireTexte(dir.File("arbre.txt")), attendu);

  // And read back by the program itself.
  TMemoryStream flux;
  flux.Write(octets.data(), Integer(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&flux, false);
  // Garder keeps the tree alive through the collector pass run below.
  auto relu = Garder(static_cast<TErreur*>(f.LireObjet()));
  ASSERT_EQ(relu->NombreFils(), 2);
  EXPECT_EQ(relu->Message(), "Importation");
  EXPECT_EQ(relu->FilsNumero(0)->Message(), "Élève inconnu");
  EXPECT_TRUE(relu->FilsNumero(1)->EstAnnulation());
  PasseOisive();
  EXPECT_EQ(relu->NombreFils(), 2);  // kept, with its children
  // Saving again compares the sizes only, not the content.
  EXPECT_EQ(Sauver(relu.get()).size(), octets.size());
}

}  // namespace
