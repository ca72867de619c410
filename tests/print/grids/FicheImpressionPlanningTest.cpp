// The day-planning print screen offscreen on the grid tests' base, made
// through the factory entry the grids' installer fills: refused without
// rooms, the general planning's lines from the planning display, and the
// teachers' planning of two days printed to PDF, the options put back and
// the settings written on closing read again by the next screen.
#include "print/grids/FicheImpressionPlanning.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimablePlanning.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/modele/RessourcesGrilles.h"
#include "print/options/ProprietesImpression.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"

namespace fiche_impression_planning_test {

class FichePlanning : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    InstallerImpressionGrilles();
  }
  void TearDown() override {
    DesinstallerImpressionGrilles();
    grilleessai::FermerBase();
  }
  // A screen as the registry's factory entry makes it.
  static TFicheImpressionPlanning* Creer(Byte genreImpression, const TypeDomaineHebdomadaire& semaines) {
    TFabriqueImpression fabrique = FabriqueImpression("TFicheImpressionPlanning");
    EXPECT_TRUE(fabrique);
    if (!fabrique) return nullptr;
    TArgumentsEcranImprimable a;
    a.GenreImpression = genreImpression;
    a.DomaineTravail = semaines;
    return dynamic_cast<TFicheImpressionPlanning*>(fabrique(nullptr, a));
  }
  static void Cliquer(TFicheImpressionPlanning& f, const std::string& nom) {
    TControl* c = f.Controle(nom);
    ASSERT_NE(c, nullptr) << nom;
    if (auto* k = dynamic_cast<TQSCustomCheckBox*>(c))
      k->SetChecked(!k->Checked());
    else if (auto* r = dynamic_cast<TQSCustomRadioButton*>(c))
      r->SetChecked(true);
    else
      c->Click();
  }
  grilleessai::TBaseGrille base_;
  std::vector<std::string> messages_;
  testsupport::HookGuard message_{
      CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                     TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
        messages_.push_back(texte);
        return Integer(RM_Ok);
      }};
};

}  // namespace fiche_impression_planning_test

using fiche_impression_planning_test::FichePlanning;

// No room in the rooms' list: the rooms' planning says why and does not
// open; the general planning opens whatever the counts, its lines those
// of the planning display.
TEST_F(FichePlanning, RefusedWithoutRoomsAndTheGeneralPlanningsLines) {
  {
    // Opened as the registry opens a screen: the reason told, nothing shown.
    TFicheImpressionPlanning* salles = Creer(GenreImpSalles, base_.Semaines);
    ASSERT_NE(salles, nullptr);
    EXPECT_EQ(salles->FMessageImpossible, TraduireCle("SupImpressionAucuneDonneeAImprimer"));
    TProprietes p;
    EXPECT_FALSE(OuvrirEcranImpression(salles, nullptr, &p));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], TraduireCle("SupImpressionAucuneDonneeAImprimer"));
    messages_.clear();
  }
  ASSERT_TRUE(CreerRelation(base_.Salle, base_.Salle));
  {
    std::unique_ptr<TFicheImpressionPlanning> salles(Creer(GenreImpSalles, base_.Semaines));
    EXPECT_TRUE(salles->FMessageImpossible.empty());
  }
  ASSERT_TRUE(CreerRelation(base_.Professeur, base_.Professeur));
  std::vector<Cardinal> relations;
  for (Cardinal r : {base_.Professeur, base_.Salle}) {
    TGardePosition garde(UniteRelationsRessources);
    ASSERT_TRUE(UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      TFicheRelationRessource& f = *RelationsRessources();
      f.Genre1 = f.Genre2 = r == base_.Salle ? GenreSalle : GenreProfesseur;
      f.Ressource1 = f.Ressource2 = r;
    }));
    relations.push_back(XiNumeroCourant(RelationsRessources()));
  }
  testsupport::HookGuard garde;
  garde.Replace(ServicesRessourcesAImprimer.RelationsPlanningGeneral,
                [&relations] { return std::optional<std::vector<Cardinal>>(relations); });
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpCours;
  a.DomaineTravail = base_.Semaines;
  a.NumeroSeance = true;
  std::unique_ptr<TFicheImpressionPlanning> general(
      dynamic_cast<TFicheImpressionPlanning*>(FabriqueImpression("TFicheImpressionPlanning")(nullptr, a)));
  ASSERT_NE(general, nullptr);
  EXPECT_TRUE(general->FMessageImpossible.empty());
  EXPECT_EQ(general->Lignes().size(), 2u);
  EXPECT_EQ(general->CadreChoixDonnees, nullptr);
  EXPECT_EQ(general->Planning->OptionsPlanning().GenrePlanning(), PlanningGeneral);
  // The lesson-number preference reaches the three kinds' renderings.
  TProprietes p;
  general->FProprietes = &p;
  general->FormShow();
  for (Integer i = 0; i < 3; ++i)
    EXPECT_TRUE(general->Planning->OptionsPlanning().RenduCoursDeGenre(i)->AfficherNumeroSeance) << i;
}

// Without the choice of the kind edited (a teachers' planning), its room
// goes to the content tree and the options, which grow; the general
// planning keeps it. The identification holds a line more for teachers;
// the classes' options sit at the bottom of the options.
TEST_F(FichePlanning, LeChoixDuGenreCedeSaPlaceHorsDuPlanningGeneral) {
  ASSERT_TRUE(CreerRelation(base_.Professeur, base_.Professeur));
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpCours;
  a.DomaineTravail = base_.Semaines;
  std::unique_ptr<TFicheImpressionPlanning> general(
      dynamic_cast<TFicheImpressionPlanning*>(FabriqueImpression("TFicheImpressionPlanning")(nullptr, a)));
  std::unique_ptr<TFicheImpressionPlanning> profs(Creer(GenreImpEnseignants, base_.Semaines));
  ASSERT_NE(general, nullptr);
  ASSERT_NE(profs, nullptr);
  TProprietes pg, pp;
  general->FProprietes = &pg;
  profs->FProprietes = &pp;
  general->FormShow();
  profs->FormShow();
  const auto bornes = [](TFicheImpressionPlanning& f, const char* nom) {
    TControl* c = f.Controle(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c ? c->BoundsRect() : TRect{};
  };
  // The content and the options take the choice's place, and grow by the
  // room it leaves; the tree stays at the top of its group's client area.
  const Integer haut = bornes(*general, "PanelSelectionGenre").Top;
  const Integer gain = bornes(*general, "GroupBoxInformationsCours").Top - haut;
  EXPECT_GT(gain, 0);
  for (const char* nom : {"GroupBoxInformationsCours", "PanelOptions"}) {
    const TRect g = bornes(*general, nom), p = bornes(*profs, nom);
    EXPECT_EQ(p.Top, haut) << nom;
    EXPECT_EQ(p.Height(), g.Height() + gain) << nom;
  }
  EXPECT_EQ(profs->VCLTreeControl1->Top(), 0);
  EXPECT_EQ(profs->VCLTreeControl1->Height(), general->VCLTreeControl1->Height() + gain);
  // Each identification group is 33 pixels higher than its tree.
  EXPECT_EQ(bornes(*profs, "GroupBoxIdentRessources").Height(), 69 + 33);
  EXPECT_EQ(profs->TreeControlIdentRessource->Height(), 69);
  ASSERT_NE(profs->Controle("PanelOptionsDiplome"), nullptr);
  EXPECT_EQ(profs->Controle("PanelOptionsDiplome")->Align(), alBottom);
  EXPECT_GT(bornes(*profs, "PanelOptionsDiplome").Top, bornes(*profs, "GroupBoxIdentRessources").Bottom);
  // The general planning edits the classes: the shorter identification.
  general->ComboBoxChoixGenreRess->SetItemIndex(1);
  general->ComboBoxChoixGenreRess->OnChange(general->ComboBoxChoixGenreRess);
  EXPECT_EQ(bornes(*general, "GroupBoxIdentRessources").Height(), 53 + 33);
  EXPECT_EQ(general->TreeControlIdentRessource->Height(), 53);
}

// Whatever output its settings name, the screen opens on one it offers,
// ticked: the printer at first, and for an output it does not offer (the
// e-mail). The layout's day boxes are named after their days, from the
// base's first day.
TEST_F(FichePlanning, OpensOnAnOfferedOutputWithItsDayBoxesNamed) {
  ASSERT_TRUE(CreerRelation(base_.Professeur, base_.Professeur));
  for (Integer sauvee : {0, Integer(::CibleMailImprimante), Integer(::CiblePDF)}) {
    SCOPED_TRACE(sauvee);
    std::unique_ptr<TFicheImpressionPlanning> f(Creer(GenreImpEnseignants, base_.Semaines));
    ASSERT_NE(f, nullptr);
    TProprietes p;
    if (sauvee) {
      props_imp::Ecrire(p, "NumeroOngletFiche", 0);
      props_imp::Ecrire(p, "ChoixDonnees", 1);
      props_imp::Ecrire(p, "CibleCourante", sauvee);
    }
    f->FProprietes = &p;
    f->FormShow();
    const Integer attendue = sauvee == ::CiblePDF ? ::CiblePDF : ::CibleImprimante;
    EXPECT_EQ(f->CadreCible->CibleCourante, attendue);
    EXPECT_EQ(f->CadreCible->RBCibleImprimante->Checked(), attendue == ::CibleImprimante);
    EXPECT_EQ(f->CadreCible->RBCiblePDF->Checked(), attendue == ::CiblePDF);
  }
  std::unique_ptr<TFicheImpressionPlanning> f(Creer(GenreImpEnseignants, base_.Semaines));
  TProprietes p;
  f->FProprietes = &p;
  f->FormShow();
  const Integer premier = JourDeDate(PremiereDateBase());
  for (Integer i = 0; i < 7; ++i) {
    TControl* c = f->Controle("CheckBoxPlageJour" + std::to_string(i));
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(c->Caption(), NomDuJour((premier - 1 + i) % 7 + 1, true, true, false)) << i;
  }
}

// The period frame shows the weeks of the work period given, and a period
// chosen in it becomes the planning's weeks.
TEST_F(FichePlanning, ThePeriodFrameWritesThePlanningsWeeks) {
  std::unique_ptr<TFicheImpressionPlanning> f(Creer(GenreImpEnseignants, TypeDomaineHebdomadaire::Intervalle(3, 9)));
  ASSERT_NE(f, nullptr);
  TProprietes p;
  f->FProprietes = &p;
  f->FormShow();
  TypeDomaineHebdomadaire montre;
  f->CadreDomaine->LireDomaine(montre);
  EXPECT_EQ(montre, TypeDomaineHebdomadaire::Intervalle(3, 9));
  f->CadreDomaine->DomaineImp->AppliquerBouton(BoutonP1);
  TypeDomaineHebdomadaire choisi;
  f->CadreDomaine->LireDomaine(choisi);
  EXPECT_NE(choisi, montre);
  EXPECT_EQ(PeriodeImpression(f->Planning->OptionsPlanning()), choisi);
}

// The teachers' planning shown modally as the registry shows it: Tuesday
// ticked beside Monday, one grid a page, printed to PDF (two pages, each
// titled with its day); the run's options put back; the settings written
// on closing are read again by the next screen.
TEST_F(FichePlanning, TwoDaysOfATeacherToPdfThroughTheInstallersEntry) {
  for (const char* outil : {"qpdf", "pdfinfo", "pdftotext"})
    if (!outilspdf::Present(outil)) GTEST_SKIP() << outil << " is not installed";
  ASSERT_TRUE(CreerRelation(base_.Professeur, base_.Professeur));
  testsupport::TempDir dir;
  const std::string pdf = dir.File("Planning.pdf");
  testsupport::HookGuard fichier{FileDialogHook, [&pdf](TOpenDialog* d, bool) {
                                   d->FileName = pdf;
                                   return true;
                                 }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  TProprietes p;
  TFicheImpressionPlanning* f = Creer(GenreImpEnseignants, TypeDomaineHebdomadaire().Inclure(2));
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->FMessageImpossible.empty());
  bool imprime = false;
  Application->QueueCall(
      [&] {
        EXPECT_EQ(f->Lignes().size(), 1u);
        Cliquer(*f, "CheckBoxPlageJour1");  // Tuesday
        Cliquer(*f, "RadioButtonNbGrillesParPage");
        EXPECT_EQ(f->Planning->OptionsPlanning().JoursPlanning, (1 << 1) | (1 << 2));
        EXPECT_EQ(f->Planning->OptionsPlanning().GrilleAImprimer, PlanningGrillesParPage);
        f->CiblePDF.OptionsPDF()->Dossier = dir.Path();
        try {
          imprime = f->ImprimerEnPDF();
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
        // The run's changes are undone.
        const TOptionsImprimablePlanning& o = f->Planning->OptionsPlanning();
        EXPECT_EQ(o.NbGrillesMaxParPage, 1);
        EXPECT_FALSE(o.RenduGrille.MasquerHorairesSiVide);
        f->Close();
      },
      f);
  EXPECT_TRUE(OuvrirEcranImpression(f, nullptr, &p));
  ASSERT_TRUE(imprime) << ::testing::PrintToString(messages_);
  const std::string q = "'" + pdf + "'";
  EXPECT_EQ(outilspdf::Lancer("qpdf --check " + q).Code, 0);
  EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo " + q).Sortie, "Pages"), "2");
  const std::string texte = outilspdf::Lancer("pdftotext " + q + " -").Sortie;
  for (Integer jour : {1, 2})
    EXPECT_NE(texte.find(TraduireCle("SupImpressionJoursGrillePlanningDu") + " " + NomDuJour(jour, true, false, false)),
              std::string::npos)
        << jour << texte;
  EXPECT_NE(texte.find("Martin"), std::string::npos);
  // The settings written on closing.
  for (const char* cle : {"NumeroOngletFiche", "ChoixDonnees", "CibleCourante", "Imprimable1.OptionsImprimable.JoursPlanning",
                          "Imprimable1.OptionsImprimable.RessourceTitre.Enseignants"})
    EXPECT_TRUE(p.Existe(cle)) << cle;
  std::unique_ptr<TFicheImpressionPlanning> suivante(Creer(GenreImpEnseignants, base_.Semaines));
  suivante->FProprietes = &p;
  suivante->FormShow();
  EXPECT_EQ(suivante->Planning->OptionsPlanning().JoursPlanning, (1 << 1) | (1 << 2));
  EXPECT_EQ(suivante->CibleCourante(), ::CiblePDF);
  EXPECT_TRUE(dynamic_cast<TQSCustomRadioButton*>(suivante->Controle("RadioButtonNbGrillesParPage"))->Checked());
  EXPECT_TRUE(dynamic_cast<TQSCustomCheckBox*>(suivante->Controle("CheckBoxPlageJour1"))->Checked());
  EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_);
}
