// The column manager of the subjects list print over the real catalogue and
// the column chooser placed in the print-settings panel's "Contenu" tab:
// what is offered, what must stay printed, the choice applied, the empty
// choice refused, and the order of the printed columns.
#include "print/lists/GestionnaireColonnes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "QtTestSupport.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/ImagesPartagees.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace gestionnairecolonnes_test {

class GestionnaireColonnesMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    NouveauxParametresBase(46000);
    InitialiserCatalogueColonnes(false);
    panneau_ = new TQSSkinImprimante(&fiche_);
    panneau_->SetParent(&fiche_);
    panneau_->Charger();
    choix_ = PlacerChoixColonnes(*panneau_);
  }
  void TearDown() override {
    panneau_->DefinirGestionnaireColonnes(nullptr);
    LibererTableColonnes();
    ParametresBase()->ModifierActivationCFA(false);
    ModeTravail = ModeModification;
  }
  static std::vector<std::string> Cles(const std::vector<Cardinal>& numeros) {
    std::vector<std::string> v;
    for (Cardinal n : numeros) {
      XiLire(TableColonnes, n);
      v.push_back(CleColonne());
    }
    return v;
  }
  static Cardinal Numero(const char* cle) {
    EXPECT_TRUE(TrouverColonne(ListeImpressionMatieres, cle)) << cle;
    return XiNumeroCourant(TableColonnes);
  }
  static bool Contient(const std::vector<std::string>& v, const char* cle) {
    return std::find(v.begin(), v.end(), cle) != v.end();
  }
  TForm fiche_;
  TQSSkinImprimante* panneau_ = nullptr;
  TQSSkinTransfert* choix_ = nullptr;
  std::vector<std::string> messages_;
  testsupport::HookGuard hooks_;
};

TEST_F(GestionnaireColonnesMatieres, OfferedAndMandatoryColumns) {
  TGestionnaireColonnesMatiereListe g(choix_);
  g.RemplirColonnes();
  std::vector<Cardinal> tous = choix_->ElementsOrigine();
  tous.insert(tous.end(), choix_->ElementsDestination().begin(), choix_->ElementsDestination().end());
  const std::vector<std::string> offerts = Cles(tous);
  EXPECT_FALSE(Contient(offerts, "ColMatiereCoeff"));  // no apprentice-centre management
  EXPECT_FALSE(Contient(offerts, "ColMatiereBidon"));
  EXPECT_TRUE(Contient(offerts, "ColMatiereCode"));
  EXPECT_TRUE(Contient(Cles(choix_->ElementsDestination()), "ColMatiereLibelle"));
  EXPECT_FALSE(g.AutoriserPassage(Numero("ColMatiereLibelle")));
  EXPECT_TRUE(g.AutoriserPassage(Numero("ColMatiereCode")));
  EXPECT_FALSE(g.AutoriserPassage(0));  // an entry that cannot be read

  // With the management on, the coefficient is offered.
  ParametresBase()->ModifierActivationCFA(true);
  TGestionnaireColonnesMatiereListe avec(choix_);
  avec.RemplirColonnes();
  tous = choix_->ElementsOrigine();
  tous.insert(tous.end(), choix_->ElementsDestination().begin(), choix_->ElementsDestination().end());
  EXPECT_TRUE(Contient(Cles(tous), "ColMatiereCoeff"));
}

// The teachers list's columns: the name always printed, the statute and
// presence columns never offered, the four period counters only under the
// apprentice-centre management (nobody connected has the right to consult
// the teachers, so the hours columns are offered).
TEST_F(GestionnaireColonnesMatieres, TeachersOfferedAndMandatoryColumns) {
  ASSERT_TRUE(DroitConsulterEnseignants());
  auto offerts = [&] {
    TGestionnaireColonnesEnseignantListe g(choix_);
    g.RemplirColonnes();
    std::vector<Cardinal> tous = choix_->ElementsOrigine();
    tous.insert(tous.end(), choix_->ElementsDestination().begin(), choix_->ElementsDestination().end());
    return Cles(tous);
  };
  for (bool cfa : {false, true}) {
    SCOPED_TRACE(cfa);
    ParametresBase()->ModifierActivationCFA(cfa);
    const std::vector<std::string> v = offerts();
    for (const char* cle : {"ColProfNom", "ColProfCode", "ColProfMotDePasse", "ColProfMHJ", "ColProfEcartAnnuel",
                            "ColProfOccPeriode", "ColProfPubliable"})
      EXPECT_TRUE(Contient(v, cle)) << cle;
    EXPECT_FALSE(Contient(v, "ColProfPresents"));
    for (const char* cle : {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode"})
      EXPECT_EQ(Contient(v, cle), cfa) << cle;
    EXPECT_TRUE(Contient(Cles(choix_->ElementsDestination()), "ColProfNom"));
  }
  TGestionnaireColonnesEnseignantListe g(choix_);
  g.RemplirColonnes();
  ASSERT_TRUE(TrouverColonne(ListeImpressionEnseignants, "ColProfNom"));
  EXPECT_FALSE(g.AutoriserPassage(XiNumeroCourant(TableColonnes)));
  ASSERT_TRUE(TrouverColonne(ListeImpressionEnseignants, "ColProfCode"));
  EXPECT_TRUE(g.AutoriserPassage(XiNumeroCourant(TableColonnes)));
}

TEST_F(GestionnaireColonnesMatieres, TheChooserInThePanelReachesTheManager) {
  TGestionnaireColonnesMatiereListe g(choix_);
  g.RemplirColonnes();
  // The chooser's lists: short and long titles, painted.
  for (TQSSkinListe* l : {choix_->ListeOrigine(), choix_->ListeDestination()}) {
    ASSERT_EQ(l->NombreColonnes(), 2);
    EXPECT_EQ(l->LargeurColonne(1), 45);
  }
  EXPECT_EQ(choix_->ListeDestination()->NomColonne(2), "4");
  fiche_.SetBounds(0, 0, 555, 635);
  fiche_.Show();
  auto image = qttest::WhiteBitmap(choix_->ListeDestination()->Width(), choix_->ListeDestination()->Height());
  EXPECT_TRUE(choix_->ListeDestination()->WSHandle()->PaintTo(*image));
  fiche_.Hide();
  panneau_->DefinirGestionnaireColonnes(&g);
  // Everything to the printed side, then everything back: the name stays.
  choix_->AjouterTout();
  EXPECT_TRUE(choix_->ElementsOrigine().empty());
  EXPECT_TRUE(Contient(Cles(g.ColonnesImprimees()), "ColMatiereIdentifiant"));
  choix_->EnleverTout();
  EXPECT_EQ(Cles(g.ColonnesImprimees()), std::vector<std::string>{"ColMatiereLibelle"});
  EXPECT_EQ(Cles(choix_->ElementsDestination()), std::vector<std::string>{"ColMatiereLibelle"});
  EXPECT_TRUE(messages_.empty());

  // An empty printed side is refused and changes nothing.
  choix_->ViderElements();
  g.AppliquerChoixColonnes();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "SupImpContenuSelectionOperationImpossible / SupImpContenuSelectionColonneObligatoire");
  EXPECT_EQ(Cles(choix_->ElementsDestination()), std::vector<std::string>{"ColMatiereLibelle"});
}

TEST(GestionnaireColonnesPicto, VisibilityColumnsShowTheEyeInsteadOfATitle) {
  testsupport::TImagesPartagees images(QUILLON_DOSSIER_PARTAGE);
  // The list cells keep the first picture loaded: in its own process this
  // test loads the program's eye; after a test without the pictures it gets
  // the placeholder, and the place is checked all the same.
  TGraphic* oeil = ImageColonne("Oeil");
  ASSERT_NE(oeil, nullptr);
  auto attendu = qttest::WhiteBitmap(60, 18);
  DessinerImageCentree(oeil, attendu->Canvas(), TRect{5, 1, 21, 17});
  for (const char* cle : {"ColMatiereVisible", "ColProfVisible", "ColClasseVisible", "ColEleveVisible",
                          "ColGroupeVisible", "ColSalleVisible", "ColMatiereLibelle", "ColSalleCapacite"}) {
    const bool visibilite = std::string(cle).find("Visible") != std::string::npos;
    auto image = qttest::WhiteBitmap(60, 18);
    EXPECT_EQ(DessinerPictoChoixColonne(image->Canvas(), TRect{0, 0, 60, 18}, cle), visibilite) << cle;
    // The eye in the square 5 pixels in for a visibility column; nothing
    // drawn (the title's place left to the caller) for the others.
    const int ecarts = qttest::Count(*image, [&](Integer x, Integer y, TColor c) {
      return c != (visibilite ? attendu->Canvas()->Pixel(x, y) : clWhite);
    });
    EXPECT_EQ(ecarts, 0) << cle;
  }
  if (oeil->Width() > 2) {
    EXPECT_GT(qttest::Count(*attendu, [](Integer, Integer, TColor c) { return c != clWhite; }), 0);
  }
}

TEST_F(GestionnaireColonnesMatieres, MovingAPrintedColumnReordersTheCatalogue) {
  TGestionnaireColonnesMatiereListe g(choix_);
  g.RemplirColonnes();
  panneau_->DefinirGestionnaireColonnes(&g);
  choix_->AjouterTout();
  const std::vector<std::string> avant = Cles(g.ColonnesImprimees());
  ASSERT_GE(avant.size(), 3u);
  EXPECT_EQ(Cles(choix_->ElementsDestination()), avant);
  // The first printed column one place down, through the chooser.
  choix_->ListeDestination()->ViderSelection();
  ASSERT_TRUE(choix_->ListeDestination()->SelectionnerLigne(1));
  choix_->Descendre();
  std::vector<std::string> attendu = avant;
  std::swap(attendu[0], attendu[1]);
  EXPECT_EQ(Cles(choix_->ElementsDestination()), attendu);
  EXPECT_EQ(Cles(g.ColonnesImprimees()), attendu);  // the catalogue follows
  // And back up.
  choix_->ListeDestination()->ViderSelection();
  ASSERT_TRUE(choix_->ListeDestination()->SelectionnerLigne(2));
  choix_->Monter();
  EXPECT_EQ(Cles(g.ColonnesImprimees()), avant);
  // The arrows follow the movable bit of the catalogue.
  choix_->ListeDestination()->ViderSelection();
  choix_->ListeDestination()->SelectionnerLigne(1);
  XiLire(TableColonnes, choix_->ElementsDestination()[0]);
  EXPECT_EQ(g.AutoriserDescendre(), (TableColonnes->Options & OptionColonneOptionnelle) != 0);
  EXPECT_FALSE(g.AutoriserMonter());  // the first row never goes up
}

}  // namespace gestionnairecolonnes_test

namespace gestionnairecolonnes_test {

// With the arrangement panel: its list, its sort cursor and the print sort.
class GestionnaireColonnesArrangement : public GestionnaireColonnesMatieres {
 protected:
  void SetUp() override {
    GestionnaireColonnesMatieres::SetUp();
    tris_ = TrisListes;
    arrangement_ = new TQSSkinListeParametrable(&fiche_);
    arrangement_->SetParent(&fiche_);
    arrangement_->Charger();
    arrangement_->Liste()->SetNombreTris(1);
  }
  void TearDown() override {
    TrisListes = tris_;
    GestionnaireColonnesMatieres::TearDown();
  }
  std::vector<std::string> ColonnesListe() const {
    std::vector<std::string> v;
    TQSSkinListe* l = arrangement_->Liste();
    for (Integer p = 1; p <= l->NombreColonnes(); ++p) {
      const Integer n = l->NumeroColonneParOrdre(p);
      if (l->ColonneAfficheeNumero(n)) v.push_back(l->NomColonne(n));
    }
    return v;
  }
  TQSSkinListeParametrable* arrangement_ = nullptr;
  decltype(TrisListes) tris_{};
};

TEST_F(GestionnaireColonnesArrangement, RemovingTheSortColumnMovesTheSort) {
  TGestionnaireColonnesMatiereListe g(choix_, arrangement_);
  g.RemplirColonnes();
  panneau_->DefinirGestionnaireColonnes(&g);
  choix_->AjouterTout();
  EXPECT_EQ(ColonnesListe(), Cles(choix_->ElementsDestination()));
  // The print sort on the code column, shown by the cursor.
  g.DefinirTriImpression(NumeroColonneMatiere("ColMatiereCode"));
  g.AfficherTris();
  EXPECT_EQ(arrangement_->Liste()->NomColonneTri(1), "ColMatiereCode");
  // The code column leaves the printed side: the sort goes to the name.
  const auto& d = choix_->ElementsDestination();
  const auto it = std::find(d.begin(), d.end(), Numero("ColMatiereCode"));
  ASSERT_NE(it, d.end());
  choix_->ListeDestination()->ViderSelection();
  ASSERT_TRUE(choix_->ListeDestination()->SelectionnerLigne(Integer(it - d.begin()) + 1));
  choix_->EnleverSelection();
  EXPECT_FALSE(Contient(Cles(choix_->ElementsDestination()), "ColMatiereCode"));
  EXPECT_EQ(g.TriImpression(), NumeroColonneMatiere("ColMatiereLibelle"));
  EXPECT_EQ(arrangement_->Liste()->NomColonneTri(1), "ColMatiereLibelle");
  EXPECT_FALSE(Contient(ColonnesListe(), "ColMatiereCode"));
  // The cursor moved by the user becomes the print sort.
  arrangement_->Liste()->SetColonneTri(1, "ColMatiereIdentifiant");
  g.TrisChanges(TypeTrisChanges{1});
  EXPECT_EQ(g.TriImpression(), NumeroColonneMatiere("ColMatiereIdentifiant"));
}

TEST_F(GestionnaireColonnesArrangement, EitherListReordersTheOther) {
  TGestionnaireColonnesMatiereListe g(choix_, arrangement_);
  g.RemplirColonnes();
  panneau_->DefinirGestionnaireColonnes(&g);
  choix_->AjouterTout();
  const std::vector<std::string> avant = ColonnesListe();
  ASSERT_GE(avant.size(), 3u);
  // The arrangement list: its last printed column moved first.
  arrangement_->Liste()->DeplacerColonne(avant.back(), 1);
  g.ColonneDeplacee();
  std::vector<std::string> attendu = avant;
  std::rotate(attendu.rbegin(), attendu.rbegin() + 1, attendu.rend());
  EXPECT_EQ(Cles(choix_->ElementsDestination()), attendu);
  // The chooser: its first printed column one place down.
  choix_->ListeDestination()->ViderSelection();
  ASSERT_TRUE(choix_->ListeDestination()->SelectionnerLigne(1));
  choix_->Descendre();
  std::swap(attendu[0], attendu[1]);
  EXPECT_EQ(Cles(choix_->ElementsDestination()), attendu);
  EXPECT_EQ(ColonnesListe(), attendu);
}

}  // namespace gestionnairecolonnes_test

namespace gestionnairecolonnes_test {

// The print sorts' replacement table, for every kind of list.
TEST(GestionnaireColonnesTris, RemovedSortColumnsAndTheirReplacements) {
  const auto trisListes = TrisListes;
  const auto triEtudiants = TriEtudiants;
  const auto triCours = TriCoursImpression;
  struct Cas {
    Byte liste;
    const char* tri1;
    const char* tri2;  // "" for the single-sort lists
    const char* retiree;
    const char* attendu1;
    const char* attendu2;
  } cas[] = {
      {1, "ColMatiereCode", "", "ColMatiereCode", "ColMatiereLibelle", ""},
      {1, "ColMatiereCode", "", "ColMatiereIdentifiant", "ColMatiereCode", ""},  // not the sort: kept
      {5, "ColProfCode", "", "ColProfCode", "ColProfNom", ""},
      {7, "ColGroupeCode", "", "ColGroupeCode", "ColGroupeNom", ""},
      {9, "ColClasseCode", "", "ColClasseCode", "ColClasseNom", ""},
      {11, "ColSalleCode", "", "ColSalleCode", "ColSalleNom", ""},
      {15, "ColCoursSalle", "ColCoursMatiere", "ColCoursSalle", "ColCoursProf", "ColCoursMatiere"},
      {15, "ColCoursSalle", "ColCoursProf", "ColCoursSalle", "ColCoursMatiere", "ColCoursProf"},
      {15, "ColCoursProf", "ColCoursSalle", "ColCoursSalle", "ColCoursProf", "ColCoursMatiere"},
      {13, "ColEleveClasse", "ColElevePrenom", "ColEleveClasse", "ColEleveClasse", "ColElevePrenom"},
      {13, "ColEleveClasse", "ColEleveNom", "ColEleveClasse", "ColEleveNom", "ColEleveNom"},
      {13, "ColEleveNom", "ColEleveClasse", "ColEleveClasse", "ColEleveNom", "ColEleveClasse"},
      {13, "ColElevePrenom", "ColEleveClasse", "ColEleveClasse", "ColElevePrenom", "ColEleveNom"},
  };
  auto numero = [](Byte liste, const char* cle) -> Byte {
    Byte n = 0;
    for (const TColonneDeTable& e : TableCleColonnes(liste)) {
      if (std::string(e.Cle) == cle) return n;
      ++n;
    }
    ADD_FAILURE() << cle;
    return 0;
  };
  for (const Cas& c : cas) {
    TGestionnaireColonnes g(nullptr, c.liste);
    g.DefinirTriImpression(numero(c.liste, c.tri1), 1);
    if (*c.tri2) g.DefinirTriImpression(numero(c.liste, c.tri2), 2);
    g.RemplacerTriSupprime(c.retiree);
    EXPECT_EQ(g.TriImpression(1), numero(c.liste, c.attendu1)) << int(c.liste) << " " << c.retiree;
    if (*c.attendu2) {
      EXPECT_EQ(g.TriImpression(2), numero(c.liste, c.attendu2)) << int(c.liste) << " " << c.retiree;
    }
  }
  TrisListes = trisListes;
  TriEtudiants = triEtudiants;
  TriCoursImpression = triCours;
}

}  // namespace gestionnairecolonnes_test
