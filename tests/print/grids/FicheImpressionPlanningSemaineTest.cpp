// The weekly planning print screen: its rules as tables (grid kind and
// caption by print kind, the defaults, what the view hides), and the
// screen opened offscreen by the print registry through the installers on
// the grid tests' base: the classes' plannings of twelve weeks a table,
// printed to one PDF file per class; the mailing offered by kind and right.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/Proprietes.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "mail/print/OptionsEmail.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Forms.h"
#include "print/framework/DefinitionImpressionClient.h"
#include "print/framework/ImpressionCible.h"
#include "print/framework/InstallationImpression.h"
#include "print/framework/RegistreImpression.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/FicheImpressionPlanning.h"
#include "print/grids/FicheImpressionPlanningSemaine.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/ReglesPlanningSemaine.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/DefinitionsImpression.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"
#include "viewmodel/common/HotesAffichage.h"

namespace fiche_impression_planning_semaine_test {

TEST(ReglesPlanningSemaine, KindAndCaptionByPrintKind) {
  struct Cas {
    Byte impression, genre;
    const char* cle;
  } cas[] = {{GenreImpEnseignants, 0, "EcrImpressionPlanningSemaineTitreFenetreOWKEnseignants"},
             {GenreImpDiplomes, 2, "EcrImpressionPlanningSemaineTitreFenetreOWKDiplomes"},
             {GenreImpSalles, 5, "EcrImpressionPlanningSemaineTitreFenetreOWKSalles"},
             {GenreImpEtudiants, 0xFF, nullptr},
             {GenreImpCours, 0xFF, nullptr}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.impression));
    EXPECT_EQ(GenrePlanningSemaine(c.impression), c.genre);
    const char* cle = CleTitreFenetrePlanningSemaine(c.impression);
    EXPECT_EQ(cle ? std::string(cle) : "", c.cle ? std::string(c.cle) : "");
  }
}

TEST(ReglesPlanningSemaine, DefaultsOfEveryOpening) {
  TOptionsRapport r;
  TOptionsImprimableEmploi o;
  o.GrilleAImprimer = GrilleMois;
  o.NbGrillesMaxParPage = 4;
  o.AutoriserRepetitionGrilles = true;
  o.OptimiserNbGrillesParPage = true;
  o.PeriodesCalendrierEnBasPage = true;
  o.ContenuTitre = TitreNom | TitrePeriodes;
  r.CopiesParFeuille = 4;
  DefautsPlanningSemaine(r, o);
  EXPECT_EQ(o.GrilleAImprimer, GrilleLigneParSemaine);
  EXPECT_EQ(o.NbGrillesMaxParPage, 1);
  EXPECT_EQ(o.NbLignesParGrille, 10);
  EXPECT_EQ(r.CopiesParFeuille, 1);
  EXPECT_EQ(r.TitreDocument, "Planning par semaine");
  EXPECT_TRUE(o.RenduGrille.MasquerHorairesSiVide);
  EXPECT_TRUE(o.RenduGrille.SeulementHorairesUtiles);
  EXPECT_TRUE(o.AutoriserSautPageAnticipe);
  EXPECT_FALSE(o.AutoriserRepetitionGrilles);
  EXPECT_FALSE(o.OptimiserNbGrillesParPage);
  EXPECT_FALSE(o.PeriodesCalendrierEnBasPage);
  EXPECT_EQ(o.ContenuTitre, TitreNom);
  // Saved settings of another layout are put back to one line per week.
  o.GrilleAImprimer = GrillePeriode;
  ForcerPlanningSemaine(o);
  EXPECT_EQ(o.GrilleAImprimer, GrilleLigneParSemaine);
}

// After the timetable screen's rules for one line per week, the other
// layouts' controls are hidden whatever the rules said, and the footnote
// label reads three lines at most.
TEST(ReglesPlanningSemaine, ViewAfterTheTimetableRules) {
  TOptionsRapport r;
  TOptionsImprimableEmploi o;
  DefautsPlanningSemaine(r, o);
  o.NbLignesParGrille = 1;
  TContexteEmploi c;
  c.Genre = 0;
  c.GestionKMWA = true;
  TVueEmploi v;
  AdapterGenre(c, v);
  AfficherOptions(r, o, c, v);
  AppliquerDispositionGrille(r, o, c, v);
  const auto& masques = ControlesMasquesPlanningSemaine();
  for (TEtatControle TVueEmploi::*k : masques) (v.*k).Visible = true;
  AjusterVuePlanningSemaine(o, v);
  for (std::size_t i = 0; i < masques.size(); ++i) EXPECT_FALSE((v.*masques[i]).Visible) << i;
  for (const TEtatControle* k :
       {&v.CheckBoxSemaineSansCours, &v.CheckBoxTitreNumeroSemaine, &v.CheckBoxMaximiserLigne, &v.FrameImpDomaine})
    EXPECT_TRUE(k->Visible);
  EXPECT_FALSE(v.CheckBoxMaximiserLigne.Actif);  // one line a table
  EXPECT_TRUE(v.RadioButtonRenvoisGrille.Actif);
  EXPECT_TRUE(v.RadioButtonRenvoisCumules.Actif);
  EXPECT_EQ(v.LabelInfoNbLignesSousGrille.Legende,
            "(" + TraduireCle("EcrImpressionEmploiMax") + " 3 " + TraduireCle("EcrImpressionEmploiLignes") + ")");
  EXPECT_EQ(v.CheckBoxTitreNom.Legende, TraduireCle("SupConstNom"));
  o.NbLignesParGrille = 12;
  AjusterVuePlanningSemaine(o, v);
  EXPECT_TRUE(v.CheckBoxMaximiserLigne.Actif);
}

class FichePlanningSemaine : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    ASSERT_TRUE(CreerRelation(base_.Classe1, base_.Classe1));
    ASSERT_TRUE(CreerRelation(base_.Classe2, base_.Classe2));
    ASSERT_TRUE(CreerRelation(base_.Salle, base_.Salle));
    ASSERT_TRUE(CreerRelation(base_.Professeur, base_.Professeur));
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(OuvrirImpressionHook);
    hooks_.Replace(CrochetAfficherMessage,
                   TCrochetAfficherMessage([this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
                     messages_.push_back(texte);
                     return Integer(RM_Non);
                   }));
    InstallerImpression();
    InstallerImpressionGrilles();
  }
  void TearDown() override {
    DesinstallerImpression();
    grilleessai::FermerBase();
  }

  // Opens the path through the program's registry; `agir` runs on the
  // shown screen, which is closed afterwards if still open.
  bool Ouvrir(const std::vector<std::string>& chemin,
              const std::function<void(TFicheImpressionPlanningSemaine&)>& agir) {
    auto* registre = dynamic_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
    if (!registre) return false;
    const TFabriqueImpression reelle = FabriqueImpression("TFicheImpressionPlanningSemaine");
    if (!reelle) return false;
    bool montree = false;
    TGardeFabriqueImpression espion(
        "TFicheImpressionPlanningSemaine", [&](TComponent* owner, const TArgumentsEcranImprimable& a) {
          TQSSkinFormImpression* f = reelle(owner, a);
          auto* fiche = dynamic_cast<TFicheImpressionPlanningSemaine*>(f);
          if (fiche && fiche->FMessageImpossible.empty())
            Application->QueueCall(
                [&, fiche] {
                  montree = true;
                  agir(*fiche);
                  if (fiche->Modal() && fiche->ModalResult() == mrNone) fiche->Close();
                },
                fiche);
          return f;
        });
    registre->ImprimerChemin(chemin, nullptr);
    return montree;
  }

  grilleessai::TBaseGrille base_;
  testsupport::HookGuard hooks_;
  TGardeFabriqueImpression emploi_{"TFicheImpressionEmploi"};
  TGardeFabriqueImpression planning_{"TFicheImpressionPlanningSemaine"};
  std::vector<std::string> messages_;
};

// The classes' plannings: one line per week whatever the settings hold,
// twelve weeks a table, the layout buttons hidden; a run sets the minimum
// of columns to the twelve lines and gives the options back; printed to one
// PDF file per class, each checked by qpdf, one page, titled by its class.
TEST_F(FichePlanningSemaine, ClassesPlanningsToOnePDFPerClassThroughTheRegistry) {
  testsupport::TempDir dir;
  bool imprime = false;
  Integer colonnesPendant = -1, lignesPendant = -1;
  const bool montree = Ouvrir({"CLASSES", "PLANNINGHEBDO"}, [&](TFicheImpressionPlanningSemaine& f) {
    TOptionsImprimableEmploi& o = f.Emploi->OptionsEmploi();
    EXPECT_EQ(f.Caption(), TraduireCle("EcrImpressionPlanningSemaineTitreFenetreOWKDiplomes"));
    EXPECT_EQ(o.GrilleAImprimer, GrilleLigneParSemaine);
    EXPECT_EQ(f.Rapport.Options()->TitreDocument, "Planning par semaine");
    EXPECT_FALSE(f.Controle("RadioButton1GrilleParPeriode")->Visible());
    EXPECT_FALSE(f.Controle("DomaineMoisImp")->Visible());
    EXPECT_TRUE(f.Controle("CheckBoxMaximiserLigne")->Visible());
    ASSERT_NE(f.VCLTreeControl1->NoeudDeDonnee(7), nullptr);
    EXPECT_EQ(f.VCLTreeControl1->NoeudDeDonnee(7)->Texte, TraduireCle("SupConstNom"));
    f.DefinirChoix(ChoixTout);
    EXPECT_EQ(f.Ressources(), (std::vector<Cardinal>{base_.Classe1, base_.Classe2}));
    // Twelve weeks a table, over the first twelve weeks.
    TQSbsSkinComboBox* c = f.ComboBoxNombreGrilleParPage;
    EXPECT_EQ(c->Items()->Count(), 49);
    c->SetItemIndex(11);
    c->OnChange(c);
    EXPECT_EQ(o.NbLignesParGrille, 12);
    std::array<Byte, 7> semaines{};
    std::memcpy(semaines.data(), TypeDomaineHebdomadaire::Intervalle(1, 12).Octets, semaines.size());
    o.DefinirDomaineSemaines(semaines);
    o.OptimiserNbLignesParPage = false;
    f.MontrerApercu = [&](TFicheImpressionEmploi& e) {
      colonnesPendant = e.Emploi->OptionsEmploi().NombreColonnesMinimum;
      lignesPendant = e.Emploi->OptionsEmploi().NbLignesParGrille;
      return Integer(0);
    };
    f.ButtonApercuOuImprimerClick(true);
    EXPECT_FALSE(o.OptimiserNbLignesParPage);
    EXPECT_EQ(o.NombreColonnesMinimum, 0);
    f.CadreCible->RBCiblePDF->SetChecked(true);
    EXPECT_EQ(f.CibleCourante(), CiblePDF);
    f.CiblePDF.OptionsPDF()->UnDocumentParRessource = true;
    f.CiblePDF.OptionsPDF()->Dossier = dir.Path();
    f.Rapport.Options()->ImprimerDate = false;
    testsupport::HookGuard fichier{FileDialogHook, [&dir](TOpenDialog* d, bool) {
                                     d->FileName = dir.File("Classes.pdf");
                                     return true;
                                   }};
    testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
    imprime = f.ImprimerEnPDF();
  });
  ASSERT_TRUE(montree) << ::testing::PrintToString(messages_);
  EXPECT_EQ(colonnesPendant, 12);
  EXPECT_EQ(lignesPendant, 12);
  EXPECT_TRUE(imprime) << ::testing::PrintToString(messages_);
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().extension() == ".pdf") fichiers.push_back(e.path().string());
  std::sort(fichiers.begin(), fichiers.end());
  ASSERT_EQ(fichiers.size(), 2u) << ::testing::PrintToString(messages_);
  if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdfinfo") || !outilspdf::Present("pdftotext"))
    GTEST_SKIP() << "qpdf or poppler's tools missing";
  const char* classes[] = {"6A", "6B"};
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    const std::string& pdf = fichiers[i];
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << pdf;
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"), "1") << pdf;
    const std::string texte = outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
    EXPECT_NE(texte.find(std::string(classes[i]) + " - du "), std::string::npos) << texte;
    // The twelve weeks of the table, the first and the twelfth, not a thirteenth.
    EXPECT_NE(texte.find("13 mars - 17 mars"), std::string::npos) << texte;
    EXPECT_NE(texte.find("29 mai - 02 juin"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("05 juin"), std::string::npos) << texte;
    EXPECT_EQ(texte.find(classes[1 - i]), std::string::npos) << texte;
  }
}

// The timetable screens and the day planning take the user's lesson-number
// preference from the registry's arguments.
TEST_F(FichePlanningSemaine, LessonNumberFromTheArguments) {
  for (bool preference : {false, true}) {
    TArgumentsEcranImprimable a;
    a.GenreImpression = GenreImpEnseignants;
    a.NumeroSeance = preference;
    EXPECT_EQ(TFicheImpressionPlanningSemaine(nullptr, a).NumeroSeance, preference);
    EXPECT_EQ(TFicheImpressionEmploi(nullptr, a).NumeroSeance, preference);
    EXPECT_EQ(TFicheImpressionPlanning(nullptr, a).NumeroSeance, preference);
  }
}

// Mailing: teachers and classes offer the e-mail target and its page to a
// user who may mail; rooms never do (no one to mail), nor does any kind in
// consultation mode, where no default recipient is set either.
TEST_F(FichePlanningSemaine, MailingByKindAndRight) {
  struct Cas {
    const char* onglet;
    bool consultation, cible;
  } cas[] = {{"PROFESSEURS", false, true}, {"CLASSES", false, true}, {"SALLES", false, false},
             {"PROFESSEURS", true, false}, {"CLASSES", true, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.onglet) + (c.consultation ? " consultation" : ""));
    grilleessai::ModeConsultationEssai(c.consultation);
    // Each case from new settings (a closed screen keeps its mail options).
    const std::string chemin = std::string(c.onglet) + ".PLANNINGHEBDO";
    for (const TLigneRegistreImpression& l : LignesRegistreImpression())
      if (chemin == l.Chemin)
        if (TProprietes* p = DefinitionImpressionProgramme()->ProprietesDe(l.Cle)) p->Vider();
    bool vu = false;
    EXPECT_TRUE(Ouvrir({c.onglet, "PLANNINGHEBDO"}, [&](TFicheImpressionPlanningSemaine& f) {
      vu = true;
      EXPECT_EQ(f.Cible(CibleMailImprimante) != nullptr, c.cible);
      EXPECT_EQ(f.CadreEmail != nullptr, c.cible);
      EXPECT_EQ(f.CadreCible->CibleDisponible(CibleMailImprimante), c.cible);
      EXPECT_FALSE(f.ParametresEmail->TabVisible());
      // The default recipients and texts only with the target.
      EXPECT_EQ(f.CibleMail.OptionsEmail.GenresChoisis() != 0, c.cible);
      EXPECT_EQ(f.CibleMail.OptionsEmail.TextesMail(DestinataireAutre).Objet.empty(), !c.cible);
      // A run with the e-mail target is refused without the right.
      EXPECT_EQ(f.EnvoyerParEmail(false) && !c.cible, false);
    }));
    EXPECT_TRUE(vu);
  }
  grilleessai::ModeConsultationEssai(false);
}

}  // namespace fiche_impression_planning_semaine_test
