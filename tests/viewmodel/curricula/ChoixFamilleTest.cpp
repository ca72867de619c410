// The family choice's tick matrix over the curricula base (BaseCursusEssai.h):
// the curricula families "Filiere" (Industriel, Tertiaire) and "Niveau"
// (N1, N2, N3); the classes family "Site" (Nord, Sud).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewmodel/BaseCursusEssai.h"
#include "data/resources/SupFamilles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "viewmodel/curricula/ChoixFamille.h"

namespace choixfamilletest {

class ChoixFamille : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_OK;
    });
    filiere_ = Famille(GF_Cursus, "Filiere", {"Industriel", "Tertiaire"});
    niveau_ = Famille(GF_Cursus, "Niveau", {"N1", "N2", "N3"});
  }
  static Cardinal Famille(Byte genre, const std::string& nom, const std::vector<std::string>& rubriques) {
    EXPECT_TRUE(CreerFamille(genre, nom)) << nom;
    EXPECT_TRUE(AllerFamille(nom, genre));
    const Cardinal f = XiNumeroCourant(Familles());
    for (const std::string& r : rubriques) EXPECT_TRUE(CreerSousFamille(r, f)) << r;
    return f;
  }
  static void Donner(Cardinal famille, Integer rang, Cardinal element) {
    ASSERT_TRUE(AllerSousFamilleDeRang(rang, famille));
    ASSERT_TRUE(CreerRelationFamille(XiNumeroCourant(SousFamilles()), element));
  }
  static Integer Rang(Cardinal famille, Cardinal element) {
    const Cardinal r = SousFamilleDElement(famille, element);
    return r != 0 ? RangSousFamille(r) : 0;
  }
  // The cells of a family as digits, rank 1 first.
  static std::string Colonne(const TMatriceRubriques& m, Integer f) {
    std::string texte;
    for (Integer h = 1; h <= m.MaxRubriques; ++h) texte += char('0' + m.Cellule(f, h));
    return texte;
  }

  Cardinal filiere_ = 0, niveau_ = 0;
  std::vector<std::string> messages_;
};

TEST_F(ChoixFamille, GreenForEveryElementGreyForSome) {
  // Families in name order: Filiere (0), Niveau (1); three rows (Niveau's count).
  Donner(niveau_, 2, base_.C1);
  Donner(filiere_, 1, base_.C1);
  Donner(niveau_, 3, base_.C2);
  Donner(filiere_, 1, base_.C2);
  struct {
    std::vector<Cardinal> elements;
    const char* filiere;
    const char* niveau;
  } const cas[] = {
      {{base_.C1}, "200", "020"},                    // one element: green only
      {{base_.C1, base_.C2}, "200", "011"},          // same heading green, differing ones grey
      {{base_.C1, base_.C3}, "100", "010"},          // C3 has none: grey
      {{base_.C3}, "000", "000"},
  };
  for (const auto& c : cas) {
    const TMatriceRubriques m = CalculerMatriceRubriques(GF_Cursus, c.elements);
    ASSERT_EQ(m.NombreFamilles(), 2);
    EXPECT_EQ(m.MaxRubriques, 3);
    EXPECT_EQ(Colonne(m, 0), c.filiere) << c.elements.size();
    EXPECT_EQ(Colonne(m, 1), c.niveau) << c.elements.size();
  }
  // A kind without families: an empty matrix.
  EXPECT_EQ(CalculerMatriceRubriques(GF_Module, {base_.M1}).NombreFamilles(), 0);
}

TEST_F(ChoixFamille, ClicksKeepOneHeadingPerFamily) {
  Donner(niveau_, 2, base_.C1);
  Donner(niveau_, 3, base_.C2);
  TMatriceRubriques m = CalculerMatriceRubriques(GF_Cursus, {base_.C1, base_.C2});
  ASSERT_EQ(Colonne(m, 1), "011");
  struct {
    Integer famille, rang;
    bool change;
    const char* filiere;
    const char* niveau;
  } const clics[] = {
      {1, 2, true, "000", "001"},   // a grey cell is cleared
      {1, 1, true, "000", "200"},   // a clear cell: the family cleared, the cell green
      {1, 1, true, "000", "000"},   // a green cell is cleared
      {0, 3, false, "000", "000"},  // beyond Filiere's two headings: nothing
      {0, 2, true, "020", "000"},
      {2, 1, false, "020", "000"},  // no third family
  };
  for (const auto& c : clics) {
    EXPECT_EQ(BasculerCelluleRubrique(m, c.famille, c.rang), c.change) << c.famille << " " << c.rang;
    EXPECT_EQ(Colonne(m, 0), c.filiere) << c.famille << " " << c.rang;
    EXPECT_EQ(Colonne(m, 1), c.niveau) << c.famille << " " << c.rang;
  }
}

TEST_F(ChoixFamille, ValidationWritesGreenAndClearCellsOnly) {
  Donner(niveau_, 2, base_.C1);
  Donner(niveau_, 3, base_.C2);
  Donner(filiere_, 1, base_.C1);
  TMatriceRubriques m = CalculerMatriceRubriques(GF_Cursus, {base_.C1, base_.C2});
  // Niveau: N1 for both. Filiere stays grey: C1 keeps Industriel, C2 none.
  ASSERT_TRUE(BasculerCelluleRubrique(m, 1, 1));
  ASSERT_EQ(Colonne(m, 0), "100");
  ASSERT_TRUE(ValiderMatriceRubriques(m, GF_Cursus, {base_.C1, base_.C2}));
  EXPECT_EQ(Rang(niveau_, base_.C1), 1);
  EXPECT_EQ(Rang(niveau_, base_.C2), 1);
  EXPECT_EQ(Rang(filiere_, base_.C1), 1);
  EXPECT_EQ(Rang(filiere_, base_.C2), 0);
  // Clearing Filiere's grey cell takes the heading away.
  m = CalculerMatriceRubriques(GF_Cursus, {base_.C1, base_.C2});
  ASSERT_TRUE(BasculerCelluleRubrique(m, 0, 1));
  ASSERT_TRUE(ValiderMatriceRubriques(m, GF_Cursus, {base_.C1, base_.C2}));
  EXPECT_EQ(Rang(filiere_, base_.C1), 0);
  EXPECT_EQ(Rang(niveau_, base_.C1), 1);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ChoixFamille, ARefusedElementChangesNothing) {
  // A user who may change classes but not TD parts.
  const Cardinal site = Famille(GF_Classe, "Site", {"Nord", "Sud"});
  Donner(site, 1, base_.Classe6B);
  Donner(site, 1, base_.TD1);
  ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
  NumeroBaseCourante = ProfilsServeurs->Numero;
  ASSERT_TRUE(CreerUtilisateur("MOD"));
  const Cardinal utilisateur = Utilisateurs->Numero;
  ASSERT_TRUE(ChercherGroupeParNom(NomGroupeModification));
  TypeDroitsUtilisateur droits, droitsAvant;
  DroitsGroupeCourant(droitsAvant);
  droits = droitsAvant;
  droits[23] = 0;  // changing TD parts
  ModifierDroitsGroupeCourant(droits);
  AffecterProfil(utilisateur, GroupesUtilisateurs->Numero, NumeroBaseCourante);
  const std::string avant = CodeUtilisateurConnecte;
  CodeUtilisateurConnecte = "MOD";
  EXPECT_TRUE(DroitModifierDiplome());
  EXPECT_FALSE(DroitModifierTD());
  const std::vector<Cardinal> elements{base_.Classe6B, base_.TD1};
  TMatriceRubriques m = CalculerMatriceRubriques(GF_Classe, elements);
  ASSERT_EQ(Colonne(m, 0), "20");
  ASSERT_TRUE(BasculerCelluleRubrique(m, 0, 2));
  EXPECT_EQ(ElementSansDroitFamille(GF_Classe, elements), base_.TD1);
  EXPECT_FALSE(ValiderMatriceRubriques(m, GF_Classe, elements));
  CodeUtilisateurConnecte = avant;
  ASSERT_TRUE(ChercherGroupeParNom(NomGroupeModification));
  ModifierDroitsGroupeCourant(droitsAvant);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "SupRessourceSuppressionImpossibleDroitUtilisateur");
  // The class, treated first, kept its heading too.
  EXPECT_EQ(Rang(site, base_.Classe6B), 1);
  EXPECT_EQ(Rang(site, base_.TD1), 1);
}

TEST(ChoixFamillePlacement, FirstColumnShowsTheListsFamily) {
  const struct {
    Cardinal rang;
    Integer colonne;
  } cas[] = {{0, 0}, {1, 0}, {3, 0}, {4, 2}, {5, 4}, {7, 8}};
  for (const auto& c : cas) EXPECT_EQ(PremiereColonneChoixFamille(c.rang), c.colonne) << c.rang;
}

// The grid and its validation only for a kind that has families; the
// message otherwise.
TEST(ChoixFamilleVue, TheGridOrTheMessage) {
  for (bool familles : {false, true}) {
    SCOPED_TRACE(familles);
    TMatriceRubriques m;
    if (familles) m.Familles = {7};
    const TVueChoixFamille v = VueChoixFamille(m);
    EXPECT_EQ(bool(v.ListeFamille.Visible), familles);
    EXPECT_EQ(bool(v.BtnValider.Actif), familles);
    EXPECT_EQ(bool(v.PanelAucuneFamille.Visible), !familles);
  }
}

}  // namespace choixfamilletest
