// The timetable print screen driven through its controls, offscreen, on the
// grid tests' base: the layout and number-per-page controls and their
// rules, the settings written on closing, a preview laying the pages out,
// then the classes' timetables to PDF with one file per class; the tree
// written after the run equals the tree before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BaseGrilleEssai.h"
#include "OutilsPDF.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "mail/print/OptionsEmail.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "print/email/CadreEnTeteEmail.h"
#include "print/email/FichesEmail.h"
#include "print/grids/CadreImpGrilleChoixDonnees.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/CadreImpGrilleDisposition.h"
#include "print/grids/CadreImpGrillePresentation.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/ArbreTLV.h"
#include "print/options/ProprietesImpression.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinImpressionPrevi.h"

namespace fiche_impression_emploi_controles_test {

class FicheEmploiControles : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    ASSERT_TRUE(CreerRelation(base_.Classe1, base_.Classe1));
    ASSERT_TRUE(CreerRelation(base_.Classe2, base_.Classe2));
  }
  void TearDown() override { grilleessai::FermerBase(); }

  // A new screen of the classes' timetables reading `p`, shown as the
  // registry shows it (without its modal loop).
  std::unique_ptr<TFicheImpressionEmploi> Ouvrir(TProprietes& p, bool tout = false) {
    TArgumentsEcranImprimable a;
    a.GenreImpression = GenreImpDiplomes;
    a.DomaineTravail = base_.Semaines;
    auto f = std::make_unique<TFicheImpressionEmploi>(nullptr, a);
    if (tout) f->DefinirChoix(ChoixTout);
    f->FProprietes = &p;
    f->FormShow();
    return f;
  }
  static void Cliquer(TFicheImpressionEmploi& f, const char* nom) {
    TControl* c = f.Controle(nom);
    ASSERT_NE(c, nullptr) << nom;
    if (auto* k = dynamic_cast<TQSCustomCheckBox*>(c))
      k->SetChecked(!k->Checked());
    else if (auto* r = dynamic_cast<TQSCustomRadioButton*>(c))
      r->SetChecked(true);
    else
      c->Click();
  }
  static void ChoisirNombre(TFicheImpressionEmploi& f, const std::string& n) {
    TQSbsSkinComboBox* c = f.ComboBoxNombreGrilleParPage;
    Integer i = 0;
    while (i < c->Items()->Count() && c->Items()->Strings(i) != n) ++i;
    ASSERT_LT(i, c->Items()->Count()) << n;
    c->SetItemIndex(i);
    c->OnChange(c);
  }
  static bool Visible(TFicheImpressionEmploi& f, const char* nom) { return f.Controle(nom)->Visible(); }
  static bool Actif(TFicheImpressionEmploi& f, const char* nom) { return f.Controle(nom)->Enabled(); }

  grilleessai::TBaseGrille base_;
  std::vector<std::string> messages_;
  testsupport::HookGuard message_{
      CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                     TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
        messages_.push_back(texte);
        return Integer(RM_Ok);
      }};
};

TEST_F(FicheEmploiControles, LayoutControlsThenPreviewThenOnePdfPerClass) {
  TProprietes avant;
  {
    auto f = Ouvrir(avant, true);
    ASSERT_TRUE(f->FMessageImpossible.empty());
    EXPECT_EQ(f->Ressources().size(), 2u);
    // The classes' screen: the printer, the e-mail (the right to mail) and the PDF.
    EXPECT_TRUE(f->CadreCible->RBCibleImprimante->Visible());
    EXPECT_TRUE(f->CadreCible->RBCibleEmail->Visible());
    EXPECT_TRUE(f->CadreCible->RBCiblePDF->Visible());
    EXPECT_TRUE(Visible(*f, "CheckBoxTitreLibelleLong"));
    EXPECT_FALSE(Visible(*f, "CheckBoxTitreCivilite"));
    // The layout frame's orientation in its group, followed by the layout preview.
    EXPECT_EQ(f->CadreDisposition->PanelOrientation->Parent(), f->Controle("GroupBoxOrientation"));
    EXPECT_NE(f->CadrePage, nullptr);
    // The resources frame: all the list's classes.
    ASSERT_NE(f->CadreChoixDonnees, nullptr);
    EXPECT_EQ(f->CadreChoixDonnees->ChoixDonnees, ChoixDonneesTout);
    EXPECT_EQ(f->CadreChoixDonnees->Nombre(ChoixDonneesTout), 2);
    EXPECT_EQ(f->CadrePresentation->PanelPolice->Parent(), f->Controle("GroupBoxPolice"));
    EXPECT_EQ(f->CadrePresentation->PanelLigneGrille->Parent(), f->Controle("GroupBoxLignesGrille"));
    f->CadreDisposition->RadioButtonPortrait->SetChecked(true);
    EXPECT_EQ(f->Rapport.Options()->Orientation, 0);
    EXPECT_EQ(f->Visualisation1->Format(), Portrait);
    // The layout preview's columns: the base's five working days.
    EXPECT_EQ(f->Visualisation1->Items1()->Count(), 5);
    // The marker stands beside the chosen layout, and follows it.
    auto marqueur = [&f](const char* radio) {
      return f->Controle("PanelImgCurseurVertical")->Top() == f->Controle(radio)->Top() + 4;
    };
    ASSERT_NE(f->ImageCurseurVertical->Picture()->Graphic(), nullptr);
    EXPECT_TRUE(marqueur("RadioButton1GrilleParPeriode"));
    // One line a week: the lines per table, no repetition box.
    Cliquer(*f, "RadioButton1LigneParSemaine");
    EXPECT_TRUE(marqueur("RadioButton1LigneParSemaine"));
    EXPECT_EQ(f->Emploi->OptionsEmploi().GrilleAImprimer, GrilleLigneParSemaine);
    EXPECT_EQ(f->ComboBoxNombreGrilleParPage->Items()->Count(), 49);
    EXPECT_FALSE(Visible(*f, "CheckBoxRepeterMemeGrille"));
    EXPECT_TRUE(Visible(*f, "CheckBoxMaximiserLigne"));
    // The month tables: the month editor in place of the period.
    Cliquer(*f, "RadioButton1TableauParMois");
    EXPECT_TRUE(Visible(*f, "DomaineMoisImp"));
    EXPECT_FALSE(Visible(*f, "FrameImpDomaine"));
    EXPECT_EQ(f->Controle("PanelCompteurMois")->GetText(), "1");
    // One grid for the period, four a page, each grid repeated.
    Cliquer(*f, "RadioButton1GrilleParPeriode");
    EXPECT_TRUE(Visible(*f, "FrameImpDomaine"));
    ChoisirNombre(*f, "4");
    EXPECT_EQ(f->Emploi->OptionsEmploi().NbGrillesMaxParPage, 4);
    EXPECT_TRUE(Actif(*f, "CheckBoxRepeterMemeGrille"));
    Cliquer(*f, "CheckBoxRepeterMemeGrille");
    EXPECT_TRUE(f->Emploi->OptionsEmploi().AutoriserRepetitionGrilles);
    EXPECT_FALSE(Actif(*f, "CheckBoxMaximiserGrille"));
    EXPECT_FALSE(Actif(*f, "RadioButtonRenvoisCumules"));
    // Grouped by class: bit 8 of the course filter.
    Cliquer(*f, "CheckBoxRegrouperRessourcesMemeDiplome");
    EXPECT_TRUE(f->Emploi->OptionsEmploi().FiltreCours & FiltreRegrouperParCle);
    f->CadreCible->RBCiblePDF->SetChecked(true);
    EXPECT_EQ(f->CibleCourante(), CiblePDF);
    EXPECT_EQ(f->Rapport.Cible(), &f->CiblePDF);
    f->CiblePDF.OptionsPDF()->UnDocumentParRessource = true;
    f->Rapport.Options()->ImprimerDate = false;
    f->PageControl1->SetActivePageIndex(2);
    f->FormClose();
  }
  const std::string attendu = arbre_tlv::PythonPresent() ? arbre_tlv::Dump(avant) : "";
  for (const char* ligne : {"NumeroOngletFiche\tInteger\t2", "CibleCourante\tInteger\t3",
                            "OptionsRapport.Orientation\tInteger\t0", "ChoixDonnees\tInteger\t1",
                            "Imprimable1.OptionsImprimable.NbGrillesMaxParPage\tInteger\t4",
                            "Imprimable1.OptionsImprimable.AutoriserRepetitionGrilles\tBoolean\tTrue",
                            "OptionsCiblePDF.UnDocumentParRessource\tBoolean\tTrue"})
    if (!attendu.empty()) {
      EXPECT_NE(attendu.find(ligne), std::string::npos) << ligne << "\n" << attendu;
    }

  TProprietes apres;
  arbre_tlv::AllerRetour(avant, apres);
  auto f = Ouvrir(apres);
  EXPECT_EQ(f->CibleCourante(), CiblePDF);
  EXPECT_EQ(f->PageControl1->ActivePageIndex(), 2);
  EXPECT_TRUE(dynamic_cast<TQSCustomCheckBox*>(f->Controle("CheckBoxRepeterMemeGrille"))->Checked());
  EXPECT_EQ(f->ComboBoxNombreGrilleParPage->ItemIndex(), 3);
  // Shown as the class's own courses grouped by class.
  EXPECT_EQ(f->Emploi->OptionsEmploi().FiltreCours, 257);
  f->Emploi->OptionsEmploi().NombreColonnesMinimum = 5;

  // The preview lays the pages out: one grid a page, four times on a sheet.
  Integer pages = 0, copies = 0, grilles = 0;
  f->MontrerApercu = [&](TFicheImpressionEmploi& e) {
    pages = e.Rapport.NombrePages();
    copies = e.Rapport.Options()->CopiesParFeuille;
    grilles = e.Emploi->OptionsEmploi().NbGrillesMaxParPage;
    return Integer(0);
  };
  Cliquer(*f, "ButtonApercu");
  EXPECT_GE(pages, 1);
  EXPECT_EQ(copies, 4);
  EXPECT_EQ(grilles, 1);
  EXPECT_EQ(f->Emploi->OptionsEmploi().NbGrillesMaxParPage, 4);
  EXPECT_EQ(f->Rapport.NombrePages(), 0);
  EXPECT_TRUE(f->Enabled());

  if (!outilspdf::Present("qpdf") || !outilspdf::Present("pdfinfo")) GTEST_SKIP() << "qpdf or pdfinfo missing";
  testsupport::TempDir dir;
  testsupport::HookGuard fichier{FileDialogHook, [&dir](TOpenDialog* d, bool) {
                                   d->FileName = dir.File("Classes.pdf");
                                   return true;
                                 }};
  testsupport::HookGuard dossier{OuvrirDossierHook, [](const std::string&) { return true; }};
  f->CiblePDF.OptionsPDF()->Dossier = dir.Path();
  Cliquer(*f, "ButtonImprimer");
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().extension() == ".pdf") fichiers.push_back(e.path().string());
  ASSERT_EQ(fichiers.size(), 2u) << ::testing::PrintToString(messages_);
  for (const std::string& pdf : fichiers) {
    EXPECT_EQ(outilspdf::Lancer("qpdf --check '" + pdf + "'").Code, 0) << pdf;
    EXPECT_EQ(outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages"), "1") << pdf;
  }
  // The options are the user's again; the tree written equals the one read.
  const TOptionsImprimableEmploi& o = f->Emploi->OptionsEmploi();
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(o.AutoriserRepetitionGrilles);
  EXPECT_EQ(o.FiltreCours & FiltreRegrouperParCle, FiltreRegrouperParCle);
  EXPECT_EQ(o.NombreColonnesMinimum, 5);
  EXPECT_EQ(f->Rapport.Options()->CopiesParFeuille, 1);
  TProprietes ecrit;
  f->FProprietes = &ecrit;
  f->FormClose();
  if (arbre_tlv::PythonPresent()) {
    EXPECT_EQ(arbre_tlv::Dump(ecrit), attendu);
  }
}

// The e-mail target: offered with the right to mail, its page holding the
// e-mail header frame with the class's name tag; printing opens the print
// mail dialog, and cancelling it sends nothing and changes no option. In
// consultation mode there is no e-mail target at all.
TEST_F(FicheEmploiControles, MailingFromTheScreen) {
  TProprietes p;
  auto f = Ouvrir(p, true);
  ASSERT_NE(f->CadreEmail, nullptr);
  EXPECT_EQ(f->CadreEmail->Parent(), f->Controle("PanelEmail"));
  EXPECT_EQ(f->CadreEmail->Balises(DestinataireEleve), 4);
  EXPECT_EQ(f->CibleMail.OptionsEmail.TextesMail(DestinataireProfesseur).Objet,
            "Emploi du temps " + TBaliseImp::Balise(2));
  EXPECT_FALSE(f->ParametresEmail->TabVisible());
  f->CadreCible->RBCibleEmail->SetChecked(true);
  EXPECT_EQ(f->CibleCourante(), CibleMailImprimante);
  EXPECT_TRUE(f->ParametresEmail->TabVisible());
  EXPECT_EQ(f->Rapport.Cible(), &f->CibleMail);

  bool dialogue = false;
  Application->QueueCall(
      [&] {
        for (Integer i = 0; i < f->ComponentCount(); ++i)
          if (auto* d = dynamic_cast<TFicheEmailEmploi*>(f->Components(i))) {
            dialogue = true;
            d->SetModalResult(mrCancel);
          }
      },
      f.get());
  const Integer grilles = f->Emploi->OptionsEmploi().NbGrillesMaxParPage;
  Cliquer(*f, "ButtonImprimer");
  EXPECT_TRUE(dialogue);
  EXPECT_EQ(f->Rapport.NombrePages(), 0);
  EXPECT_EQ(f->Emploi->OptionsEmploi().NbGrillesMaxParPage, grilles);
  EXPECT_TRUE(f->Enabled());
  f->FormClose();
  // The saved e-mail target: in consultation mode the screen falls back to the printer.
  grilleessai::ModeConsultationEssai(true);
  auto g = Ouvrir(p, true);
  EXPECT_FALSE(g->CadreCible->CibleDisponible(CibleMailImprimante));
  EXPECT_EQ(g->CadreEmail, nullptr);
  EXPECT_EQ(g->CibleCourante(), CibleImprimante);
  EXPECT_FALSE(g->EnvoyerParEmail(false));
  grilleessai::ModeConsultationEssai(false);
}

// Settings without the tab or the data choice are read no further than the
// report's and the targets' options: the saved target is not taken.
TEST_F(FicheEmploiControles, SettingsWithoutTheirMandatoryValues) {
  TProprietes p;
  props_imp::Ecrire(p, "CibleCourante", Integer(CiblePDF));
  props_imp::Ecrire(p, "ChoixDonnees", Integer(ChoixDonneesTout));
  auto f = Ouvrir(p, true);
  EXPECT_EQ(f->CibleCourante(), CibleImprimante);
  props_imp::Ecrire(p, "NumeroOngletFiche", Integer(1));
  auto g = Ouvrir(p, true);
  EXPECT_EQ(g->CibleCourante(), CiblePDF);
  EXPECT_EQ(g->PageControl1->ActivePageIndex(), 1);
}

// Every control of the screen stands within its parent's client area (a
// group's caption above it), the screen's own within the 768 x 680 window,
// for the classes and for their publication.
TEST_F(FicheEmploiControles, NoControlSticksOutOfItsGroup) {
  for (bool publication : {false, true}) {
    TProprietes p;
    TArgumentsEcranImprimable a;
    a.GenreImpression = GenreImpDiplomes;
    a.Publication = publication;
    a.DomaineTravail = base_.Semaines;
    TFicheImpressionEmploi f(nullptr, a);
    f.FProprietes = &p;
    f.FormShow();
    for (Integer i = 0; i < f.ComponentCount(); ++i) {
      auto* c = dynamic_cast<TControl*>(f.Components(i));
      if (!c || c->Name().empty() || !c->Parent() || c->Align() != alNone) continue;
      const TWinControl* parent = c->Parent();
      if (parent != &f && !dynamic_cast<const TQSSkinGroupBox*>(parent)) continue;
      // Boxes, buttons and labels take their caption's width: their start only.
      const bool texte = dynamic_cast<TQSCustomCheckBox*>(c) || dynamic_cast<TQSCustomRadioButton*>(c) ||
                         dynamic_cast<TLabel*>(c);
      EXPECT_LE(c->Left() + (texte ? 1 : c->Width()), parent->ClientWidth()) << c->Name() << " " << publication;
      EXPECT_LE(c->Top() + c->Height(), parent->ClientHeight()) << c->Name() << " " << publication;
    }
  }
}

// A class list showing its parts: "all" then takes the parts' lines too,
// and the settings keep that choice.
TEST_F(FicheEmploiControles, AllWithTheCompositionPrintsTheParts) {
  InitialiserRessource(GenrePartieTD, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, "G1");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal partie = XiNumeroCourant(Ressources());
  ASSERT_TRUE(CreerRelation(base_.Classe1, partie));
  TProprietes p;
  TArgumentsEcranImprimable a;
  a.GenreImpression = GenreImpDiplomes;
  a.Composition = true;
  a.DomaineTravail = base_.Semaines;
  {
    TFicheImpressionEmploi f(nullptr, a);
    f.FProprietes = &p;
    f.FormShow();
    f.CadreChoixDonnees->RadioButtonTout->SetChecked(true);
    EXPECT_EQ(f.CadreChoixDonnees->ChoixDonnees, ChoixDonneesToutComposition);
    EXPECT_EQ(f.Choix(), ChoixToutComposition);
    std::vector<Cardinal> r = f.Ressources();
    std::sort(r.begin(), r.end());
    std::vector<Cardinal> attendues{base_.Classe1, base_.Classe2, partie};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(r, attendues);
    f.FormClose();
  }
  Integer choix = -1;
  props_imp::Lire(p, "ChoixDonnees", choix);
  EXPECT_EQ(choix, ChoixDonneesToutComposition);
  TFicheImpressionEmploi g(nullptr, a);
  g.FProprietes = &p;
  g.FormShow();
  EXPECT_EQ(g.Choix(), ChoixToutComposition);
  EXPECT_EQ(g.Ressources().size(), 3u);
}

}  // namespace fiche_impression_emploi_controles_test
