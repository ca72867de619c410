// The special reports: a course's table rows (two teachers and one room give
// two rows, the subject and the week run on the first only), one course per
// page, and the screen through the registry: each kind keeps its own
// options, and "Autres" prints the course of the card to PDF.
#include "print/modele/EtatsParticuliers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/print/lists/OuvertureImpression.h"
#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupSite.h"
#include "platform/SysUtils.h"
#include "framework/Traduction.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/cours/FicheImpEtatsParticuliers.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"

namespace etatsparticuliers_test {

class EtatsParticuliers : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    coursdetest::OuvrirBaseDeCours();
    InstallerImpression();
    InstallerImpressionRessources();
    martin_ = Ressource(GenreProfesseur, "Martin");
    dupont_ = Ressource(GenreProfesseur, "Dupont");
    salle_ = Ressource(GenreSalle, "Labo");
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(3, 4);
    ASSERT_TRUE(CreerCours(2, 2, 0, false, s, s));
    cours_ = CoursCourant();
    ASSERT_TRUE(LireCours(cours_));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    ASSERT_TRUE(ModifierCoursCourant());
    for (Cardinal r : {martin_, dupont_, salle_}) ASSERT_TRUE(AjouterRessourceAuCours(cours_, r, s));
    fiche_ = AllouerDonneesFicheCours();
    fiche_->Cours = {cours_};
    ficheAvant_ = FicheCoursCourante();
    FicheCoursCourante() = fiche_.get();
  }
  void TearDown() override {
    FicheCoursCourante() = ficheAvant_;
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    coursdetest::FermerBaseDeCours();
  }
  static Cardinal Ressource(TGenreRessource genre, const std::string& nom) {
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    EcrireChaineCourte(Ressources()->Code, 16, nom.substr(0, 3));
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal r = XiNumeroCourant(Ressources());
    EXPECT_TRUE(CreerRelation(r, r)) << nom;
    return r;
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
  Cardinal martin_ = 0, dupont_ = 0, salle_ = 0, cours_ = 0;
  std::unique_ptr<DonneesFicheCours> fiche_;
  DonneesFicheCours* ficheAvant_ = nullptr;
};

TEST_F(EtatsParticuliers, KeptCoursesAndTableRows) {
  const TypeDomaineHebdomadaire periode = TypeDomaineHebdomadaire::Intervalle(1, 52);
  EXPECT_EQ(SelectionnerCoursEtat({cours_, cours_}, periode), std::vector<Cardinal>{cours_});
  EXPECT_TRUE(SelectionnerCoursEtat({cours_}, TypeDomaineHebdomadaire::Intervalle(10, 20)).empty());
  {
    // A second course first in the course list's order; a course not placed
    // left out.
    const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(3, 4);
    ASSERT_TRUE(CreerCours(3, 1, 0, false, s, s));
    const Cardinal avant = CoursCourant();
    ASSERT_TRUE(LireCours(avant));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 3;
    TableCours()->ClesTri[0] = 1;
    ASSERT_TRUE(ModifierCoursCourant());
    ASSERT_TRUE(CreerCours(3, 1, 0, false, s, s));
    const Cardinal nonPlace = CoursCourant();
    ASSERT_TRUE(LireCours(cours_));
    TableCours()->ClesTri[0] = 5;
    ASSERT_TRUE(ModifierCoursCourant());
    EXPECT_EQ(SelectionnerCoursEtat({cours_, nonPlace, avant}, periode), (std::vector<Cardinal>{avant, cours_}));
    ASSERT_TRUE(LireCours(avant));
    TableCours()->ClesTri[0] = 9;
    ASSERT_TRUE(ModifierCoursCourant());
    EXPECT_EQ(SelectionnerCoursEtat({cours_, nonPlace, avant}, periode), (std::vector<Cardinal>{cours_, avant}));
  }
  TOptionsEtat o;
  o.Genre = 4;
  TTableLignes<TLigneEtat> lignes;
  ConstruireLignesEtat(o, {cours_}, periode, 20, lignes);
  // Two rows (two teachers, one room), a blank row, the table padded to the
  // page's end and closed on its last row.
  ASSERT_EQ(lignes.Nombre(), 20u);
  EXPECT_NE(lignes[1].Cellules[ColEtatEnseignant], lignes[2].Cellules[ColEtatEnseignant]);
  EXPECT_FALSE(lignes[2].Cellules[ColEtatEnseignant].empty());
  EXPECT_NE(lignes[1].Cellules[ColEtatSalle].find("Labo"), std::string::npos);
  EXPECT_TRUE(lignes[2].Cellules[ColEtatSalle].empty());
  EXPECT_FALSE(lignes[1].Cellules[ColEtatPeriode].empty());
  EXPECT_TRUE(lignes[2].Cellules[ColEtatPeriode].empty());
  EXPECT_FALSE(lignes[1].Cellules[ColEtatPlace].empty());
  {
    // The place text: the weekday, two blanks, the slot's start and end.
    testsupport::HookGuard libelles;
    libelles.Replace(ServicesAffichage.LibelleDebutPlace, [](Integer p) { return std::to_string(8 + p) + "h00"; });
    libelles.Replace(ServicesAffichage.LibelleFinPlace, [](Integer p) { return std::to_string(9 + p) + "h00"; });
    const Integer parJour = NombrePlacesParJour();
    ASSERT_GT(parJour, 2);
    EXPECT_EQ(TextePlaceCoursEtat(Cardinal(parJour + 1), 2), FormatSettings.LongDayNames[2] + "  9h00-11h00");
    EXPECT_EQ(TextePlaceCoursEtat(PlaceIndefinie(), 1), "SupConstNon_plac\xE9" "3");
  }
  EXPECT_TRUE(lignes[20].FinTableau);
  // One course per page: the fields, then the page completed.
  o.UnCoursParPage = true;
  lignes.Vider();
  ConstruireLignesEtat(o, {cours_}, periode, 30, lignes);
  EXPECT_EQ(lignes.Nombre(), 30u);
  EXPECT_EQ(lignes[1].Libelle, "SupConstDiplome7 :");
  // Nothing when no row fits a page.
  lignes.Vider();
  ConstruireLignesEtat(o, {cours_}, periode, 0, lignes);
  EXPECT_EQ(lignes.Nombre(), 0u);
}

// The absent teachers follow the period: a teacher without a course in it
// is not listed, his weeks of absence stay within it (widening it again
// brings none back); a checked teacher prints his courses in his weeks of
// absence, his name on his first row and, followed by "(suite)", on the
// first row of a further page.
TEST_F(EtatsParticuliers, AbsentTeachersFollowThePeriod) {
  const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Intervalle(10, 11);
  ASSERT_TRUE(CreerCours(3, 1, 0, false, s, s));
  const Cardinal deuxieme = CoursCourant();
  ASSERT_TRUE(LireCours(deuxieme));
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 2;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(AjouterRessourceAuCours(deuxieme, martin_, s));

  TListeProfAbsent liste;
  liste.Construire({cours_, deuxieme});
  ASSERT_EQ(liste.Nombre(), 2u);
  liste.ActualiserPeriode(TypeDomaineHebdomadaire::Intervalle(10, 20));
  ASSERT_EQ(liste.NombreProfesseursConcernes(), 1u);
  EXPECT_EQ(liste.Entree(0).Professeur, martin_);
  EXPECT_EQ(liste.Entree(0).Absences, TypeDomaineHebdomadaire::Intervalle(10, 20));
  EXPECT_TRUE(liste.AucunCoche());
  liste.ActualiserPeriode(TypeDomaineHebdomadaire::Intervalle(1, 52));
  ASSERT_EQ(liste.NombreProfesseursConcernes(), 2u);
  EXPECT_EQ(liste.Entree(0).Professeur, dupont_);  // by name
  EXPECT_EQ(liste.Entree(1).Absences, TypeDomaineHebdomadaire::Intervalle(10, 20));

  // Martin absent on weeks 10 to 20 only: his second course alone.
  liste.Entree(1).Coche = true;
  TOptionsEtat o;
  TTableLignes<TLigneEtat> lignes;
  ConstruireLignesAbsences(o, liste, TypeDomaineHebdomadaire::Intervalle(1, 52), 20, lignes);
  ASSERT_EQ(lignes.Nombre(), 20u);
  EXPECT_NE(lignes[1].Cellules[ColEtatEnseignant].find("Martin"), std::string::npos);
  EXPECT_FALSE(lignes[1].Cellules[ColEtatPeriode].empty());
  EXPECT_TRUE(lignes[2].Cellules[ColEtatPeriode].empty());

  // A new list: absent on every week, both courses, the second on page 2.
  TListeProfAbsent neuve;
  neuve.Construire({cours_, deuxieme});
  neuve.ActualiserPeriode(TypeDomaineHebdomadaire::Intervalle(1, 52));
  neuve.Entree(1).Coche = true;
  lignes.Vider();
  ConstruireLignesAbsences(o, neuve, TypeDomaineHebdomadaire::Intervalle(1, 52), 3, lignes);
  ASSERT_GE(lignes.Nombre(), 4u);
  EXPECT_NE(lignes[1].Cellules[ColEtatEnseignant].find("Martin"), std::string::npos);
  EXPECT_EQ(lignes[1].Cellules[ColEtatEnseignant].find("SupConstSuiteEntreParentheses"), std::string::npos);
  EXPECT_TRUE(lignes[3].FinTableau);
  EXPECT_NE(lignes[4].Cellules[ColEtatEnseignant].find("Martin"), std::string::npos);
  EXPECT_NE(lignes[4].Cellules[ColEtatEnseignant].find("SupConstSuiteEntreParentheses"), std::string::npos);
  // Nobody checked: nothing.
  neuve.Entree(1).Coche = false;
  lignes.Vider();
  ConstruireLignesAbsences(o, neuve, TypeDomaineHebdomadaire::Intervalle(1, 52), 20, lignes);
  EXPECT_EQ(lignes.Nombre(), 0u);
}

TEST(EtatsParticuliersLargeurs, WidthsTable) {
  struct Cas {
    Integer W, n, periode, place, attenduPeriode, attenduPlace, attenduAutre;
  };
  for (const Cas& c : {Cas{1800, 6, 100, 100, 300, 300, 300}, Cas{1800, 6, 500, 100, 500, 260, 260},
                       Cas{1800, 6, 500, 400, 500, 400, 225}, Cas{1800, 6, 1700, 400, 1700, 400, 0}}) {
    const auto l = LargeursColonnesEtat(c.W, c.n, c.periode, c.place);
    EXPECT_EQ(l[ColEtatPeriode], c.attenduPeriode);
    EXPECT_EQ(l[ColEtatPlace], c.attenduPlace);
    EXPECT_EQ(l[ColEtatEnseignant], c.attenduAutre);
  }
  TOptionsEtat o;
  o.AvecType = true;
  EXPECT_EQ(ColonnesImprimeesEtat(o).size(), 7u);
  EXPECT_EQ(ColonnesImprimeesEtat(o).back(), ColEtatType);
}

TEST(EtatsParticuliersTextes, LinesCutAtCrLfOnly) {
  EXPECT_EQ(CouperLignesEtat("a\r\nb\nc"), (std::vector<std::string>{"a", "b\nc"}));
  // The text measured: the most characters, the later one on ties.
  EXPECT_EQ(TexteLePlusLong({"ab", "cd", "e"}), "cd");
  EXPECT_EQ(TexteLePlusLong({}), "");
}

// The option groups as built, each with its controls.
TEST_F(EtatsParticuliers, OptionControls) {
  TFicheImpEtatsParticuliers f(nullptr);
  std::string s;
  for (TQSSkinGroupBox* g : {f.PanelChoixImpression, f.GroupBoxDisposition, f.GroupBoxInfosOptionnelles,
                             f.GroupBoxParSemaine, f.GroupBoxDefinitionAbsence})
    s += epinglagecadres::ArbreCadre(*g);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_etats_particuliers.txt", s);
}

// "Autres" through the registry: the kinds keep their own options, and the
// card's course prints to PDF with its teachers and room.
TEST_F(EtatsParticuliers, OtherNoticesToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const std::string pdf = dir_.File("Etats.pdf");
  auto& registre = *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  bool memoAutres = false, memoRattrapage = true;
  // The controls of the catch-up lessons' kind: its radio button alone,
  // no absent teachers' list, the memo box as its options hold.
  bool radioRattrapage = false, listeRattrapage = true, caseMemoRattrapage = true;
  TypeDomaineHebdomadaire periode;
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      registre, "SPECIAL.ETATSPARTICULIERS", pdf, [&](TFicheImpressionListe& f) {
        auto& e = dynamic_cast<TFicheImpEtatsParticuliers&>(f);
        periode = e.Periode();
        e.ChoisirGenre(4);
        e.CBMemo->SetChecked(true);
        e.ChoisirGenre(1);
        memoRattrapage = e.OptionsEtat().AvecMemo;
        radioRattrapage = e.RBGenre[1]->Checked() && !e.RBGenre[4]->Checked() && !e.RBGenre[0]->Checked();
        listeRattrapage = e.GroupBoxDefinitionAbsence->Visible();
        caseMemoRattrapage = e.CBMemo->Checked();
        e.ChoisirGenre(4);
        memoAutres = e.OptionsEtat().AvecMemo;
      });
  ASSERT_TRUE(r.Montree);
  EXPECT_FALSE(memoRattrapage);
  EXPECT_TRUE(memoAutres);
  EXPECT_TRUE(radioRattrapage);
  EXPECT_FALSE(listeRattrapage);
  EXPECT_FALSE(caseMemoRattrapage);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  for (const char* mot : {"Martin", "Dupont", "Labo", "EcrImpEtatsParticuliersAUTRETITRE"})
    EXPECT_NE(texte.find(mot), std::string::npos) << mot << texte;
  // The period's text, wider than a share of the page, widens its column
  // just enough to be printed whole.
  const TChampsCoursEtat champs = ChampsCoursEtat(cours_, periode, false);
  ASSERT_EQ(champs.Periodes.size(), 1u);
  EXPECT_NE(texte.find(champs.Periodes[0] + " "), std::string::npos) << champs.Periodes[0] << texte;
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
}

// The absent teachers through the registry: the list shows the concerned
// teachers under its two title rows and follows the period; a ticked
// teacher prints his courses of the period to PDF.
TEST_F(EtatsParticuliers, AbsentTeacherToPdf) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  const std::string pdf = dir_.File("Absences.pdf");
  auto& registre = *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  Integer lignesHorsPeriode = -1, lignes = -1;
  bool editeurDeLEntree = false;
  TypeDomaineHebdomadaire periodeChoisie;
  const auto r = ouvertureimpression::ImprimerCheminEnPDF(
      registre, "SPECIAL.ETATSPARTICULIERS", pdf, [&](TFicheImpressionListe& f) {
        auto& e = dynamic_cast<TFicheImpEtatsParticuliers&>(f);
        e.ChoisirGenre(0);
        lignes = e.ListeProf->RowCount();
        e.BasculerCoche(2);  // Martin, after Dupont
        // His week editor belongs to his entry and shows in the list.
        TQSSkinCustomDomaine* editeur = e.EditeurSemaines(1);
        editeurDeLEntree = editeur && editeur == e.ListeProfAbsent().Entree(1).Editeur.get() &&
                           editeur->Parent() == e.ListeProf;
      });
  ASSERT_TRUE(r.Montree);
  EXPECT_EQ(lignes, 4);
  EXPECT_TRUE(editeurDeLEntree);
  // A period without the course: nobody listed.
  ouvertureimpression::ImprimerCheminEnPDF(
      registre, "SPECIAL.ETATSPARTICULIERS", pdf,
      [&](TFicheImpressionListe& f) {
        auto& e = dynamic_cast<TFicheImpEtatsParticuliers&>(f);
        // Through the period frame: the ready-made set of the default
        // calendar's third period (its second quarter), weeks 14 to 26.
        e.CadrePeriode->DomaineImp->SetItemIndexDomaines(1);
        e.CadrePeriode->DomaineImp->AppliquerBouton(BoutonP3);
        periodeChoisie = e.Periode();
        lignesHorsPeriode = e.ListeProf->RowCount();
      },
      false);
  EXPECT_EQ(periodeChoisie, TypeDomaineHebdomadaire::Intervalle(14, 26));
  EXPECT_EQ(lignesHorsPeriode, 2);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  for (const char* mot : {"Martin", "Labo", "SupConstAbsence7"})
    EXPECT_NE(texte.find(mot), std::string::npos) << mot << texte;
  if (outilspdf::Present("qpdf")) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0);
  }
}

}  // namespace etatsparticuliers_test
