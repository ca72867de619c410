// The codes and names the resource lists refuse, on their creation lines
// and in their code and name cells, over each kind the lists create:
// teachers, classes, groups and rooms.
#include "viewmodel/lists/EditionListes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/SaisiesListes.h"

namespace edition_listes_test {

class EditionListes : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(RessourceEnSaisie);
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    });
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  // A resource of the kind made through the data layer; its number.
  static Cardinal Ressource(TGenreRessource genre, const std::string& code, const std::string& nom,
                            const std::string& prenom = "") {
    EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, 0, prenom)) << nom;
    return XiNumeroCourant(Ressources());
  }
  static Integer Nombre(TGenreRessource genre) {
    Integer n = 0;
    UniteRessources.PourChaque([&] {
      if (Ressources()->Genre == genre) ++n;
      return false;
    });
    return n;
  }
  // What a creation line holds when its walk ends.
  static void Ligne(const std::string& code, const std::string& nom, const std::string& prenom = "") {
    RessourceEnSaisie = TFicheRessource{};
    EcrireChaineCourte(RessourceEnSaisie.Code, 16, code);
    EcrireChaineCourte(RessourceEnSaisie.Nom, 30, nom);
    EcrireChaineCourte(RessourceEnSaisie.Prenom, 30, prenom);
  }
  // The resource's row entered: current, its record under entry.
  static void Entrer(Cardinal ressource) {
    ASSERT_TRUE(XiLire(Ressources(), ressource));
    RessourceEnSaisie = *Ressources();
  }
  static std::string Code(Cardinal ressource) {
    TFicheRessource f{};
    EXPECT_TRUE(XiCopierFiche(Ressources(), ressource, &f));
    return LireChaineCourte(f.Code, 16);
  }

  testsupport::HookGuard hooks_;
  std::vector<std::string> messages;
};

constexpr TGenreRessource GenresListes[] = {GenreProfesseur, GenreClasse, GenreGroupe, GenreSalle};

// A code names one row of its list (compared as the indexes compare texts:
// case ignored); a name comes back with another code; the same name and
// code twice is the data's own refusal.
TEST_F(EditionListes, TheCreationLinesRefuseACodeOrANameWithItsCodeTaken) {
  const struct {
    const char* code;
    const char* nom;
    bool cree;
  } cas[] = {
      {"A1", "Beta", false},   // Alpha's code
      {"a1", "Beta", false},   // in another case
      {"", "Alpha", true},     // Alpha's name, another code
      {"", "ALPHA", false},    // the same name (case ignored) and code again
      {"", "Gamma", true},     // empty codes repeat
      {"B2", "Alpha", true},
      {"", "", false},         // nothing typed
  };
  for (const TGenreRessource genre : GenresListes) {
    const Integer debut = Nombre(genre);
    Ressource(genre, "A1", "Alpha");
    for (const auto& c : cas) {
      const Integer avant = Nombre(genre);
      Ligne(c.code, c.nom);
      EXPECT_EQ(CreerRessourceDeLaListe(genre), c.cree) << Integer(genre) << " " << c.code << " " << c.nom;
      EXPECT_EQ(Nombre(genre), avant + (c.cree ? 1 : 0)) << Integer(genre) << " " << c.code << " " << c.nom;
      if (c.cree) {
        EXPECT_EQ(NomRessourceCourante(), c.nom);
      }
    }
    // Each kind has its own codes: every list took "A1" and "B2".
    EXPECT_EQ(Nombre(genre), debut + 4) << Integer(genre);
  }
  EXPECT_TRUE(messages.empty());
}

// Teachers named alike differ by their first name (or their code).
TEST_F(EditionListes, ATeacherComesBackWithAnotherFirstName) {
  const Integer debut = Nombre(GenreProfesseur);
  Ressource(GenreProfesseur, "", "Dubois", "Marie");
  Ligne("", "Dubois", "Pierre");
  EXPECT_TRUE(CreerRessourceDeLaListe(GenreProfesseur));
  Ligne("", "DUBOIS", "marie");
  EXPECT_FALSE(CreerRessourceDeLaListe(GenreProfesseur));
  Ligne("DUB", "Dubois", "Marie");
  EXPECT_TRUE(CreerRessourceDeLaListe(GenreProfesseur));
  EXPECT_EQ(Nombre(GenreProfesseur), debut + 3);
}

// The code cell of each list: another row's code refused (whatever its
// case, after the right trim), the row's own code and an empty one taken.
TEST_F(EditionListes, ACodeCellRefusesAnotherRowsCode) {
  const struct {
    const char* tape;
    TIssueSaisie issue;
    const char* garde;
  } cas[] = {
      {"A1", TIssueSaisie::Refusee, "B2"},   {"a1  ", TIssueSaisie::Refusee, "B2"},
      {"B2", TIssueSaisie::Modifiee, "B2"},  {"b2", TIssueSaisie::Modifiee, "b2"},
      {"C3 ", TIssueSaisie::Modifiee, "C3"}, {"", TIssueSaisie::Modifiee, ""},
  };
  for (const TGenreRessource genre : GenresListes) {
    Ressource(genre, "A1", "Alpha");
    const Cardinal beta = Ressource(genre, "B2", "Beta");
    Ressource(genre, "", "Gamma");
    ASSERT_TRUE(XiLire(Ressources(), beta));
    ASSERT_TRUE(ModifierCodeRessource("B2"));
    for (const auto& c : cas) {
      Entrer(beta);
      messages.clear();
      EXPECT_EQ(ValiderCodeSaisi(c.tape), c.issue) << Integer(genre) << " " << c.tape;
      EXPECT_EQ(Code(beta), c.garde) << Integer(genre) << " " << c.tape;
      EXPECT_EQ(CodeEnSaisie(), c.garde) << Integer(genre) << " " << c.tape;
      EXPECT_EQ(messages, c.issue == TIssueSaisie::Refusee ? std::vector<std::string>{"EcrRessoCodeDejaDansListe"}
                                                           : std::vector<std::string>{})
          << Integer(genre) << " " << c.tape;
    }
    // Put back for the next kind's rows, which hold the same codes.
    Entrer(beta);
    ASSERT_EQ(ValiderCodeSaisi("B2"), TIssueSaisie::Modifiee);
  }
}

// The name cell: the name another row holds with the same code (none)
// refused, in any case; with another code taken.
TEST_F(EditionListes, ANameCellRefusesTheNameAndCodeOfAnotherRow) {
  for (const TGenreRessource genre : GenresListes) {
    Ressource(genre, "", "Alpha");
    Ressource(genre, "A2", "Delta");
    const Cardinal beta = Ressource(genre, "", "Beta");
    Entrer(beta);
    messages.clear();
    EXPECT_EQ(ValiderNomSaisi(" alpha", false), TIssueSaisie::Refusee) << Integer(genre);
    EXPECT_EQ(NomEnSaisie(), "Beta");
    EXPECT_EQ(messages, std::vector<std::string>{"SupConstCe_nom_est_déjà_dans_la_liste.10"});
    EXPECT_EQ(ValiderNomSaisi("Delta", false), TIssueSaisie::Modifiee) << Integer(genre);
    EXPECT_EQ(NomRessourceCourante(), "Delta");
  }
}

}  // namespace edition_listes_test
