// A teachers list on an offscreen form with the resource lists' column
// routines: what it paints, and cell entries typed into its in-place field.
#include "display/lists/ColonnesRessourcesDessin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "ListeEssai.h"
#include "support/HookGuard.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

constexpr const char* Colonnes[] = {"ColProfCode", "ColProfNom", "ColProfNbMois", "ColProfVisible",
                                    "ColProfMotDePasse"};

constexpr const char* Titres[] = {"Code", "Nom", "Mois", "", "Mot de passe"};

class ListeProfesseurs : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    TypeListeCourante = TypeListeProfesseurs;
    GenreListeCourante = 0;
    liste = listesessai::NouvelleListe(fiche, 420, 150, 1);
    for (const char* cle : Colonnes) {
      const TRoutinesColonne r = RoutinesColonneRessource(cle);
      liste->AjouterColonne(cle, std::string(cle) == "ColProfNom" ? 130 : 70, r.Entete, r.Creation, r.Donnee,
                            r.Edition, cle);
    }
    for (Integer i = 1; i <= 5; ++i) liste->SetTitreColonne(i, Titres[i - 1]);
    liste->SetOWKOptions({AvecModification});
    BrancherLignesRessources(liste);
    liste->SetRowCount(1 + NombreLignesListeRessources());
    Montrer();
  }
  // Enters the cell of the column on the data row (from 1).
  void Entrer(const char* cle, Integer ligne) {
    gestes.Jouer();
    liste->Liste()->EditionModification({liste->PositionColonne(cle) - 1, ligne});
    Application->ProcessMessages();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> t;
    for (const auto& m : hotes.messages) t.push_back(m.texte);
    return t;
  }

};

// The civility menu's pick list offers the new-entry button over the
// civilities' list; closed, it gives nobody a civility.
TEST_F(ListeProfesseurs, TheCivilityChoiceOffersTheNewEntryButton) {
  testsupport::HookGuard garde;
  garde.Keep(ServicesEditionListes);
  Byte cibleVue = 0;
  Integer lignes = -1, lignesApres = -1;
  ServicesEditionListes.ChoisirLigneAvecNouveau = [&](const std::string&, Integer, const TDessinColonne&, Integer n,
                                                      Byte cible, const std::function<Integer()>& apres, Integer& l) {
    cibleVue = cible;
    lignes = n;
    lignesApres = apres ? apres() : -1;
    l = 1;
    return false;
  };
  AffecterCiviliteSelectionMenu();
  EXPECT_EQ(cibleVue, 3);
  EXPECT_EQ(lignes, NombreCivilites());
  EXPECT_EQ(lignesApres, lignes);
}

TEST_F(ListeProfesseurs, RendersItsRowsOffscreen) {
  // Arnaud has a password: the last column shows its mask only.
  listesessai::DonnerMotDePasse(base.Arnaud, "secret");
  liste->Invalidate();
  const auto image = listesessai::RenduVerifie(fiche, "liste_professeurs");
  EXPECT_EQ(liste->RowCount(), 5);
  // Text was drawn in the code and name cells of the rows.
  const TRect code = liste->RectangleCellule(0, 1);
  EXPECT_GT(qttest::Count(*image, [&](Integer x, Integer y, TColor c) {
              return x >= code.Left && x < code.Right && y >= code.Top && y < code.Bottom && c == clBlack;
            }),
            0);
}

TEST_F(ListeProfesseurs, TypeAheadAnswersGridRows) {
  ASSERT_TRUE(liste->SurParseur);
  struct Cas {
    const char* tape;
    Integer ligne;
  };
  for (const Cas& c : {Cas{"a", 1}, Cas{"be", 2}, Cas{"col", 3}, Cas{"zz", 4}})
    EXPECT_EQ(liste->SurParseur(liste, c.tape), c.ligne) << c.tape;
}

TEST_F(ListeProfesseurs, ADuplicateCodeTypedInTheCellIsRefusedAndRestored) {
  Taper("ARN", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfCode", 2);  // Blanc
  EXPECT_EQ(listesessai::CodeDe(base.Blanc), "BLA");
  EXPECT_EQ(Messages(), std::vector<std::string>{"EcrRessoCodeDejaDansListe"});
  // Another code is taken; Enter goes on to the next row's code.
  hotes.messages.clear();
  Taper("BLC", VK_RETURN);
  Taper("CO2", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfCode", 2);
  EXPECT_EQ(listesessai::CodeDe(base.Blanc), "BLC");
  EXPECT_EQ(listesessai::CodeDe(base.Colin), "CO2");
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ListeProfesseurs, ANameOfSpacesTypedInTheCellKeepsTheName) {
  Taper("   ", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfNom", 3);  // Colin
  EXPECT_EQ(listesessai::NomDe(base.Colin), "Colin");
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ListeProfesseurs, ThirteenWorkingMonthsTypedInTheCellAreRefused) {
  const Integer avant = listesessai::NombreMoisDe(base.Arnaud);
  Taper("13", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfNbMois", 1);
  EXPECT_EQ(listesessai::NombreMoisDe(base.Arnaud), avant);
  EXPECT_EQ(Messages(), std::vector<std::string>{"EcrRessoNBMoisDeTravail"});
  Taper("12", VK_RETURN);
  Taper("", VK_ESCAPE);
  Entrer("ColProfNbMois", 1);
  EXPECT_EQ(listesessai::NombreMoisDe(base.Arnaud), 12);
}

// On the creation line the code and the months are passed over; the name
// typed goes to the record under entry, and the visibility ends the line.
TEST_F(ListeProfesseurs, TheCreationLineTakesTheName) {
  liste->SetOWKOptions({AvecModification, AvecCreation});
  Taper("Nouveau", VK_RETURN);
  gestes.Jouer();
  liste->Liste()->EditionCreation({liste->PositionColonne("ColProfNom") - 1, 0});
  Application->ProcessMessages();
  EXPECT_EQ(NomEnSaisie(), "Nouveau");
  EXPECT_EQ(liste->Liste()->ModeInteraction, ModeListeNormal);
}

TEST_F(ListeProfesseurs, NothingIsEnteredInConsultationMode) {
  listesessai::ModeConsultationEssai(true);
  Entrer("ColProfCode", 2);
  EXPECT_EQ(ChampsSaisieSimple(), nullptr);
  EXPECT_EQ(listesessai::CodeDe(base.Blanc), "BLA");
}

}  // namespace
