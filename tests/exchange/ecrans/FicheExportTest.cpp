// The export screen offscreen over a small base of subjects: the kind of
// the current display chosen at opening, the field lists and their buttons
// (">>" after the last column and selected, "<<" moving the next ones up,
// up and down only for one selected row away from the end), a services kind
// refused outside its display with the combo box back on the previous
// kind, the dBase format turning EXP_MAT.TXT into EXP_MAT and the export
// writing EXP_MAT.DBF, the Cap Valley presets shown for the courses, the
// preview, and the render checked by pngcheck.
#include "exchange/ecrans/FicheExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"

namespace fiche_export_test {

// The program's catalogue as it was, put back after each test.
class CatalogueExportGarde {
 public:
  CatalogueExportGarde() : copie_(ListeDonneesImportExport()) {
    for (const auto& d : ListeDonneesImportExport().Donnees) {
      genres_.push_back(d->FGenreDonnee);
      for (TChampImportExport* c : d->TousLesChamps()) champs_.push_back({c, c->FPositions, c->FActif, c->TypeDonnee});
    }
  }
  ~CatalogueExportGarde() {
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.AvecEntete = copie_.AvecEntete;
    l.Type = copie_.Type;
    l.Separateur = copie_.Separateur;
    l.DureesEnDecimal = copie_.DureesEnDecimal;
    l.NomsComplets = copie_.NomsComplets;
    l.DiplomeSeulement = copie_.DiplomeSeulement;
    l.CoursDeployes = copie_.CoursDeployes;
    l.CoursParSeance = copie_.CoursParSeance;
    l.FormatNomsProfs = copie_.FormatNomsProfs;
    l.ExportToutesFamilles = copie_.ExportToutesFamilles;
    l.ExportCapValley = copie_.ExportCapValley;
    for (std::size_t i = 0; i < l.Donnees.size() && i < genres_.size(); ++i) l.Donnees[i]->FGenreDonnee = genres_[i];
    for (const Champ& c : champs_) {
      c.C->FPositions = c.Positions;
      c.C->FActif = c.Actif;
      c.C->TypeDonnee = c.Type;
    }
  }

 private:
  struct Reglages {
    explicit Reglages(const TListeDonneesImportExportZV& l)
        : AvecEntete(l.AvecEntete), Type(l.Type), Separateur(l.Separateur), DureesEnDecimal(l.DureesEnDecimal),
          NomsComplets(l.NomsComplets), DiplomeSeulement(l.DiplomeSeulement), CoursDeployes(l.CoursDeployes),
          CoursParSeance(l.CoursParSeance), FormatNomsProfs(l.FormatNomsProfs),
          ExportToutesFamilles(l.ExportToutesFamilles), ExportCapValley(l.ExportCapValley) {}
    bool AvecEntete;
    std::uint8_t Type, Separateur;
    bool DureesEnDecimal, NomsComplets, DiplomeSeulement, CoursDeployes, CoursParSeance;
    std::uint8_t FormatNomsProfs;
    bool ExportToutesFamilles, ExportCapValley;
  };
  struct Champ {
    TChampImportExport* C;
    std::array<TPositions, 2> Positions;
    std::array<bool, 2> Actif;
    int Type;
  };
  Reglages copie_;
  std::vector<std::array<bool, 2>> genres_;
  std::vector<Champ> champs_;
};

class FicheExportEcran : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    garde_ = std::make_unique<CatalogueExportGarde>();
    hooks_.Keep(CrochetAfficherMessage);
    CrochetAfficherMessage = [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                    TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
      messages_.push_back(texte);
      return RM_Oui;
    };
    hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string(); });
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.Type = 2;
    l.Separateur = 59;
    l.AvecEntete = true;
    l.ExportCapValley = false;
    fiche_.reset(new TFicheExport(nullptr));
    fiche_->InitialiserExport();
    fiche_->Etat.FichierExportCourant = dossier_.File("EXP_MAT.TXT");
  }
  void TearDown() override {
    fiche_.reset();
    garde_.reset();
    BaseDeCours::TearDown();
  }
  // What a list shows on its data rows.
  std::vector<std::string> Lignes(TQSSkinListe* b) {
    std::vector<std::string> l;
    for (Integer i = 1; i <= TFicheExport::NombreLignes(b); ++i) l.push_back(fiche_->TexteLigne(b, i));
    return l;
  }
  // Rows chosen (from 0) as a click does: the list reports its selection.
  void Choisir(TQSSkinListe* b, std::vector<Integer> lignes) {
    b->ViderSelection();
    for (Integer i : lignes) b->SelectionnerLigne(i + 1);
    b->Liste()->NotifierSelection();
  }
  bool Choisie(TQSSkinListe* b, Integer ligne) { return b->Liste()->LigneEstSelectionnee(ligne + 1); }

  testsupport::TempDir dossier_;
  std::unique_ptr<CatalogueExportGarde> garde_;
  std::unique_ptr<TFicheExport> fiche_;
  std::vector<std::string> messages_;
};

TEST_F(FicheExportEcran, FieldListsButtonsAndPreview) {
  TFicheExport& f = *fiche_;
  EXPECT_EQ(f.Etat.Donnee(), DonneeMatieres);
  f.BtnAucunClick(f.BtnAucun);
  EXPECT_EQ(TFicheExport::NombreLignes(f.ListChampsAExporter), 0);
  EXPECT_FALSE(f.BtnExporter->Enabled());
  EXPECT_FALSE(f.BtnAucun->Enabled());
  EXPECT_TRUE(f.BtnTous->Enabled());
  EXPECT_TRUE(TFicheExport::NombreLignes(f.AffListe) == 0);
  // Each field its own caption while the test runs (put back after).
  std::vector<std::string> noms;
  auto& champs = f.Etat.Liste().ChercherDonnee(DonneeMatieres)->FChamps;
  for (auto& c : champs) {
    noms.push_back(c->NomCourt);
    c->NomCourt = "champ" + std::to_string(noms.size());
  }
  struct Retour {
    decltype(champs)& c;
    std::vector<std::string>& n;
    ~Retour() {
      for (std::size_t i = 0; i < c.size() && i < n.size(); ++i) c[i]->NomCourt = n[i];
    }
  } retour{champs, noms};
  const std::vector<std::string> disponibles = Lignes(f.ListChampsDisponibles);
  ASSERT_GE(disponibles.size(), 4u);
  EXPECT_NE(disponibles[0], disponibles[1]);
  for (int n = 0; n < 3; ++n) {
    Choisir(f.ListChampsDisponibles, {0});
    f.BtnAjouterChampsClick(f.BtnAjouterChamps);
  }
  // ">>" with three placed: column 4, selected in the list to export.
  Choisir(f.ListChampsDisponibles, {0});
  f.BtnAjouterChampsClick(f.BtnAjouterChamps);
  EXPECT_EQ(Lignes(f.ListChampsAExporter),
            (std::vector<std::string>{disponibles[0], disponibles[1], disponibles[2], disponibles[3]}));
  EXPECT_TRUE(Choisie(f.ListChampsAExporter, 3));
  EXPECT_TRUE(f.BtnUp->Enabled());
  EXPECT_FALSE(f.BtnDown->Enabled());  // the last row
  EXPECT_TRUE(f.BtnSaveFormat->Enabled());
  // Up and down for one row only, away from its end.
  Choisir(f.ListChampsAExporter, {0});
  EXPECT_FALSE(f.BtnUp->Enabled());
  EXPECT_TRUE(f.BtnDown->Enabled());
  Choisir(f.ListChampsAExporter, {1, 2});
  EXPECT_FALSE(f.BtnUp->Enabled());
  EXPECT_FALSE(f.BtnDown->Enabled());
  // "<<" with two rows selected: only the first, the next ones move up.
  f.BtnSupprimerChampsClick(f.BtnSupprimerChamps);
  EXPECT_EQ(Lignes(f.ListChampsAExporter), (std::vector<std::string>{disponibles[0], disponibles[2], disponibles[3]}));
  Choisir(f.ListChampsAExporter, {0});
  f.BtnDownClick(f.BtnDown);
  EXPECT_EQ(Lignes(f.ListChampsAExporter), (std::vector<std::string>{disponibles[2], disponibles[0], disponibles[3]}));
  EXPECT_TRUE(Choisie(f.ListChampsAExporter, 1));
  // A row chosen in one list takes the selection from the other.
  Choisir(f.ListChampsDisponibles, {0});
  EXPECT_EQ(f.ListChampsAExporter->NombreLignesSelectionnees(), 0);
  EXPECT_TRUE(f.BtnAjouterChamps->Enabled());
  EXPECT_FALSE(f.BtnSupprimerChamps->Enabled());
  Choisir(f.ListChampsAExporter, {2});
  EXPECT_EQ(f.ListChampsDisponibles->NombreLignesSelectionnees(), 0);
  EXPECT_FALSE(f.BtnAjouterChamps->Enabled());
  // The preview: the header, then one line per subject, semicolon-separated.
  ASSERT_GE(TFicheExport::NombreLignes(f.AffListe), 2);
  EXPECT_NE(f.TexteLigne(f.AffListe, 1).find(';'), std::string::npos);
  EXPECT_NE(f.TexteLigne(f.AffListe, 2).find("Matiere"), std::string::npos);
  // The family option only with the family field.
  f.BtnTousClick(f.BtnTous);
  EXPECT_TRUE(f.CBExporterToutesFamilles->Enabled());
  f.CBExporterToutesFamilles->SetChecked(true);
  EXPECT_TRUE(ListeDonneesImportExport().ExportToutesFamilles);
  f.BtnAucunClick(f.BtnAucun);
  EXPECT_FALSE(f.CBExporterToutesFamilles->Enabled());
  EXPECT_FALSE(f.CBExporterToutesFamilles->Checked());
  EXPECT_FALSE(ListeDonneesImportExport().ExportToutesFamilles);
}

TEST_F(FicheExportEcran, ServicesKindRefusedOutsideItsDisplay) {
  TFicheExport& f = *fiche_;
  const std::vector<std::string> avant = Lignes(f.ListChampsAExporter);
  const Integer rang = f.CBTypeDonnees->ItemIndex();
  f.CBTypeDonnees->SetItemIndex(ListeDonneesImportExport().RangDonnee(GIE_Export, DonneeServicesProfs));
  f.CBTypeDonneesOnChange(f.CBTypeDonnees);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrExportDoitEtreDansServiceEnseignant"));
  EXPECT_EQ(f.CBTypeDonnees->ItemIndex(), rang);
  EXPECT_EQ(f.Etat.Donnee(), DonneeMatieres);
  EXPECT_EQ(Lignes(f.ListChampsAExporter), avant);
}

TEST_F(FicheExportEcran, DBaseFormatGivesADbfFile) {
  TFicheExport& f = *fiche_;
  f.BtnTousClick(f.BtnTous);
  f.RBExportDBase->SetChecked(true);
  EXPECT_EQ(f.Etat.FichierExportCourant, dossier_.File("EXP_MAT"));
  EXPECT_FALSE(f.RBSeparateurVirgule->Enabled());
  EXPECT_FALSE(f.CBChampsPremiereLigne->Visible());
  std::string propose, filtre;
  hooks_.Replace(FileDialogHook, [&](TOpenDialog* d, bool save) {
    EXPECT_TRUE(save);
    propose = d->InitialDir + d->FileName;
    filtre = d->Filter;
    return true;
  });
  EXPECT_TRUE(f.BtnExporterClick(f.BtnExporter));
  EXPECT_EQ(propose, dossier_.Path() + "/EXP_MAT");
  EXPECT_NE(filtre.find("*.DBF"), std::string::npos);
  EXPECT_EQ(f.Etat.FichierExportCourant, dossier_.File("EXP_MAT.DBF"));
  EXPECT_TRUE(std::filesystem::exists(dossier_.File("EXP_MAT.DBF")));
  f.RBExportTexteAvecSeparateur->SetChecked(true);
  EXPECT_TRUE(f.RBSeparateurVirgule->Enabled());
  EXPECT_TRUE(f.CBChampsPremiereLigne->Visible());
}

// A format kept without a separator shows the tab, not an empty "Autre :";
// "Autre :" left empty writes nothing and says why.
TEST_F(FicheExportEcran, SeparatedTextAlwaysHasASeparator) {
  ListeDonneesImportExport().Separateur = 0;
  TFicheExport& f = *fiche_;
  f.InitialiserExport();
  f.Etat.FichierExportCourant = dossier_.File("EXP_MAT.TXT");
  EXPECT_TRUE(f.RBSeparateurTabulation->Checked());
  EXPECT_FALSE(f.RBSeparateurAutre->Checked());
  EXPECT_EQ(f.Etat.Liste().Separateur, 9);
  f.BtnTousClick(f.BtnTous);
  int dialogues = 0;
  hooks_.Replace(FileDialogHook, [&](TOpenDialog*, bool) { return ++dialogues, true; });
  EXPECT_TRUE(f.BtnExporterClick(f.BtnExporter));
  std::ifstream lu(f.Etat.FichierExportCourant);
  std::string ligne;
  std::getline(lu, ligne);
  EXPECT_NE(ligne.find('\t'), std::string::npos) << ligne;

  f.EditAutre->SetText("");
  f.RBSeparateurAutre->SetChecked(true);
  EXPECT_EQ(f.Etat.Liste().Separateur, 0);
  messages_.clear();
  EXPECT_FALSE(f.BtnExporterClick(f.BtnExporter));
  EXPECT_EQ(dialogues, 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], TraduireCle("EcrExporSeparateurAutreVide"));
  f.EditAutre->SetText("|");
  EXPECT_EQ(f.Etat.Liste().Separateur, '|');
  EXPECT_TRUE(f.BtnExporterClick(f.BtnExporter));
}

TEST_F(FicheExportEcran, CapValleyPresetsForCourses) {
  TFicheExport& f = *fiche_;
  ListeDonneesImportExport().ExportCapValley = true;
  f.Etat.SignalerParametresModifies(false);
  f.CBTypeDonnees->SetItemIndex(ListeDonneesImportExport().RangDonnee(GIE_Export, DonneeCours));
  f.CBTypeDonneesOnChange(f.CBTypeDonnees);
  EXPECT_EQ(f.Etat.Donnee(), DonneeCours);
  EXPECT_TRUE(f.CheckBoxExportCapValley->Checked());
  EXPECT_TRUE(f.CheckBoxExportCapValley->Visible());
  EXPECT_TRUE(f.RBExportTexteAvecSeparateur->Checked());
  EXPECT_TRUE(f.RBSeparateurTabulation->Checked());
  EXPECT_FALSE(f.CBChampsPremiereLigne->Checked());
  EXPECT_TRUE(f.CBCoursDeployes->Checked());
  EXPECT_TRUE(f.CBDetaillerParSeances->Checked());
  EXPECT_TRUE(f.CBNomsProfsAvecPrenom->Checked());
  EXPECT_FALSE(f.CBNomsProfsAvecCivilite->Checked());
  EXPECT_TRUE(f.BtnSaveFormat->Enabled());  // the presets changed the settings
  f.CheckBoxExportCapValleyClick(f.CheckBoxExportCapValley);
  EXPECT_EQ(TFicheExport::NombreLignes(f.ListChampsAExporter), 8);
  // Another kind: the Cap Valley box is gone.
  f.CBTypeDonnees->SetItemIndex(ListeDonneesImportExport().RangDonnee(GIE_Export, DonneeMatieres));
  f.CBTypeDonneesOnChange(f.CBTypeDonnees);
  EXPECT_FALSE(f.CheckBoxExportCapValley->Visible());
}

TEST_F(FicheExportEcran, Rendered) {
  TFicheExport& f = *fiche_;
  f.BtnTousClick(f.BtnTous);
  auto image = qttest::WhiteBitmap(f.Width(), f.Height());
  ASSERT_TRUE(HandleFromWnd(f.Handle())->PaintTo(*image));
  qttest::DumpPng(*image, "fiche_export");
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + "fiche_export.png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

// Its controls, each caption its key, as built, then once the export of the
// current display's kind is set up.
TEST_F(FicheExportEcran, ControlsPinned) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TFicheExport f(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_export.txt", f, [&f] { f.InitialiserExport(); });
}

}  // namespace fiche_export_test
