// The import screen offscreen over a small base: an existing "x.csv" chosen
// in the file dialog is read as chosen; a cancelled dialog or an empty
// clipboard shows nothing; the kind is preselected from the displays and
// the list shown, and the links mode shows only for the part links; the
// password column is in the column menu of the administrator only; a field
// chosen from a column title's menu moves from its former column, a second
// click on the same title opens no menu; the preview follows; the render
// checked by pngcheck.
#include "exchange/ecrans/FicheImport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/EcransHooks.h"
#include "viewmodel/lists/LiensParties.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/ecrans/ApercuFicheImport.h"
#include "exchange/files/FichiersTexte.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ExecutionImport.h"
#include "exchange/import/ImportGenres.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Hints.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"

namespace fiche_import_test {

// The import settings of the program's catalogue, put back after each test.
class CatalogueImportGarde {
 public:
  CatalogueImportGarde() {
    const TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    entete_ = l.AvecEntete;
    type_ = l.Type;
    separateur_ = l.Separateur;
    mode_ = l.ModeImport;
    for (const auto& d : l.Donnees) {
      genres_.push_back(d->FGenreDonnee);
      for (TChampImportExport* c : d->TousLesChamps()) champs_.push_back({c, c->FPositions, c->FActif});
    }
  }
  ~CatalogueImportGarde() {
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.AvecEntete = entete_;
    l.Type = type_;
    l.Separateur = separateur_;
    l.ModeImport = mode_;
    for (std::size_t i = 0; i < l.Donnees.size() && i < genres_.size(); ++i) l.Donnees[i]->FGenreDonnee = genres_[i];
    for (const Champ& c : champs_) {
      c.C->FPositions = c.Positions;
      c.C->FActif = c.Actif;
    }
  }

 private:
  struct Champ {
    TChampImportExport* C;
    std::array<TPositions, 2> Positions;
    std::array<bool, 2> Actif;
  };
  bool entete_;
  std::uint8_t type_, separateur_, mode_;
  std::vector<std::array<bool, 2>> genres_;
  std::vector<Champ> champs_;
};

class FicheImportEcran : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    garde_ = std::make_unique<CatalogueImportGarde>();
    hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [this] { return onglet_; });
    hooks_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    hooks_.Replace(FileDialogHook, [this](TOpenDialog* d, bool) {
      d->FileName = choix_;
      return !choix_.empty();
    });
    hooks_.Keep(CrochetAfficherMessage);
    CrochetAfficherMessage = [](bool, const std::string&, const std::string&, TypeGenreMessage, TypeBoutonsMessage,
                                TControl*, Integer, Integer, Integer, bool) { return RM_Non; };
    TListeDonneesImportExportZV& l = ListeDonneesImportExport();
    l.Separateur = 59;
    l.AvecEntete = false;
    l.Type = 2;
    csv_ = dossier_.File("x.csv");
    std::ofstream(csv_) << "M1;Maths\r\nM2;Histoire\r\nM3;Anglais\r\n";
  }
  void TearDown() override {
    fiche_.reset();
    garde_.reset();
    BaseDeCours::TearDown();
  }
  TFicheImport& Ouvrir(std::uint8_t source) {
    fiche_.reset(new TFicheImport(nullptr));
    fiche_->Source = source;
    return *fiche_;
  }
  bool MenuPropose(TFicheImport& f, int tag) {
    TMenuItem* items = f.PopupChoixColonne->Items();
    for (Integer i = 0; i < items->Count(); ++i)
      if (items->Items(i)->Tag == tag) return true;
    return false;
  }

  testsupport::TempDir dossier_;
  std::unique_ptr<CatalogueImportGarde> garde_;
  std::unique_ptr<TFicheImport> fiche_;
  std::string onglet_, choix_, csv_;
  bool administrateur_ = false;
};

TEST_F(FicheImportEcran, ChosenCsvReadAsChosenAndNothingShownOtherwise) {
  choix_ = csv_;
  TFicheImport& f = Ouvrir(0);
  ASSERT_TRUE(f.QueryFormShow());
  EXPECT_EQ(f.NomFichier(), csv_);
  EXPECT_EQ(f.ImportChoisi(), DonneeMatieres);
  EXPECT_TRUE(f.PanelLocalisationFichierImport->Visible());
  EXPECT_FALSE(f.PanelModeImportation->Visible());
  EXPECT_EQ(NombreLignesApercuImport(f.AffListe), 3);
  // No saved format: the tab separator, one column; the semicolon gives two.
  EXPECT_TRUE(f.SelTab->Checked());
  EXPECT_EQ(NombreColonnesApercuImport(f.AffListe), 1);
  f.SelPointVirgule->SetChecked(true);
  EXPECT_EQ(NombreColonnesApercuImport(f.AffListe), 2);
  EXPECT_TRUE(f.FormatModifie());
  EXPECT_EQ(ExtractFileName(f.FichierFormat()), "Defaut.FIM");

  choix_.clear();
  EXPECT_FALSE(Ouvrir(0).QueryFormShow());
  EXPECT_FALSE(Ouvrir(1).QueryFormShow());  // the clipboard is empty
  hooks_.Replace(TextePressePapiersHook, [] { return std::string("M9;Dessin\r\n"); });
  TFicheImport& p = Ouvrir(1);
  ASSERT_TRUE(p.QueryFormShow());
  EXPECT_FALSE(p.PanelLocalisationFichierImport->Visible());
  EXPECT_EQ(NombreLignesApercuImport(p.AffListe), 1);
}

// A file whose name and text hold accents, written in UTF-8: the screen
// names it as text, and its preview reads its text as written.
TEST_F(FicheImportEcran, AFileOfAccentsInUtf8) {
  choix_ = dossier_.File("mati\xC3\xA8res \xC3\xA9t\xC3\xA9.csv");
  std::ofstream(choix_) << "M1;Math\xC3\xA9matiques\r\nM2;Fran\xC3\xA7" "ais\r\n";
  TFicheImport& f = Ouvrir(0);
  ASSERT_TRUE(f.QueryFormShow());
  f.SelPointVirgule->SetChecked(true);
  EXPECT_EQ(f.NomFichier(), choix_);
  EXPECT_EQ(f.LabelNomFichier->Caption(), dossier_.File("mati\xE8res \xE9t\xE9.csv"));
  ASSERT_EQ(NombreLignesApercuImport(f.AffListe), 2);
  EXPECT_EQ(EntreeErreur(1, 2).TexteCellule, "Math\xE9matiques");
  EXPECT_EQ(EntreeErreur(2, 2).TexteCellule, "Fran\xE7" "ais");
}

TEST_F(FicheImportEcran, KindOfTheDisplaysAndThePasswordColumn) {
  choix_ = csv_;
  Integer liste = 4;
  hooks_.Replace(GenreListeAfficheeHook, [&liste] { return liste; });
  // The classes list with the links display: the part links, their mode shown.
  TAffichageLiens liens;
  {
    TAffichageLiensCourant actif(liens);
    TFicheImport& l = Ouvrir(0);
    ASSERT_TRUE(l.QueryFormShow());
    EXPECT_EQ(l.ImportChoisi(), DonneeLiensParties);
    EXPECT_TRUE(l.PanelModeImportation->Visible());
  }
  // A services display follows its tab, not the list.
  onglet_ = "CLASSES";
  AffichageServicesActif = true;
  TFicheImport& s = Ouvrir(0);
  const bool montre = s.QueryFormShow();
  AffichageServicesActif = false;
  ASSERT_TRUE(montre);
  EXPECT_EQ(s.ImportChoisi(), DonneeDiplomes);
  liste = 3;
  onglet_ = "PROFESSEURS";
  TFicheImport& f = Ouvrir(0);
  ASSERT_TRUE(f.QueryFormShow());
  EXPECT_EQ(f.ImportChoisi(), DonneeProfesseurs);
  EXPECT_FALSE(MenuPropose(f, DonneeProfesseurs * 256 + 28));
  EXPECT_TRUE(MenuPropose(f, DonneeProfesseurs * 256 + 1) || MenuPropose(f, DonneeProfesseurs * 256 + 2));
  administrateur_ = true;
  TFicheImport& a = Ouvrir(0);
  ASSERT_TRUE(a.QueryFormShow());
  EXPECT_TRUE(MenuPropose(a, DonneeProfesseurs * 256 + 28));
  // The part links show the links mode.
  const std::vector<TDonneeImportExport*> offertes = ListeDonneesImportExport().DonneesOffertes(GIE_Import);
  for (std::size_t i = 0; i < offertes.size(); ++i)
    if (offertes[i]->Identifiant == DonneeLiensParties) a.CBChoixDonnees->SetItemIndex(Integer(i));
  a.CBChoixDonneesChange(a.CBChoixDonnees);
  EXPECT_TRUE(a.PanelModeImportation->Visible());
  a.RBRemplacerTotalementDonnees->SetChecked(true);
  EXPECT_EQ(ListeDonneesImportExport().ModeImport, 2);
  EXPECT_TRUE(a.FormatModifie());
}

// The passes through the program's installer: an import pass sorts the list
// shown by its first criterion, a check pass does not; a pass of the
// diplomas, check included, extracts again and sorts the classes.
TEST_F(FicheImportEcran, ListsSortedAgainAfterAPass) {
  const auto tris = TrisListes;
  const Byte ecranProfesseurs = CritereEcran(TypeListeTri::Professeurs);
  const Byte ecranClasses = CritereEcran(TypeListeTri::Classes);
  hooks_.Keep(ApresPasseImportHook);
  InstallerListesApresImport();
  hooks_.Replace(GenreListeAfficheeHook, [] { return Integer(3); });
  int extractions = 0;
  hooks_.Replace(ServicesHotesAffichage.ExtraireRessourcesSelectionnees, [&extractions] { ++extractions; });
  FixerCritereEcran(TypeListeTri::Professeurs, 1);
  FixerCritereEcran(TypeListeTri::Classes, 1);
  auto& professeurs = TrisListes[std::size_t(TypeListeTri::Professeurs)].Courant;
  auto& classes = TrisListes[std::size_t(TypeListeTri::Classes)].Courant;
  professeurs = classes = 0;
  auto passe = [this](int genre, bool verification) {
    TExecutionImport e(genre);
    e.NomFichier = csv_;
    return verification ? e.Verifier() : e.ImporterSansControle();
  };
  passe(GenreImportMatieres, true);
  EXPECT_EQ(professeurs, 0);
  passe(GenreImportMatieres, false);
  EXPECT_EQ(professeurs, 1);
  EXPECT_EQ(classes, 0);
  EXPECT_EQ(extractions, 0);
  professeurs = 0;
  passe(GenreImportDiplomes, true);
  EXPECT_EQ(extractions, 1);
  EXPECT_EQ(classes, 1);
  EXPECT_EQ(professeurs, 0);
  FixerCritereEcran(TypeListeTri::Professeurs, ecranProfesseurs);
  FixerCritereEcran(TypeListeTri::Classes, ecranClasses);
  TrisListes = tris;
}

TEST_F(FicheImportEcran, ColumnMenuMovesAField) {
  choix_ = csv_;
  TFicheImport& f = Ouvrir(0);
  ASSERT_TRUE(f.QueryFormShow());
  TDonneeImportExport* m = ListeDonneesImportExport().ChercherDonnee(DonneeMatieres);
  TChampImportExport* premier = m->ChampEnPosition(GIE_Import, 0, 1);
  ASSERT_NE(premier, nullptr);
  const int tag = DonneeMatieres * 256 + premier->Identifiant;
  // The menu of column 2's title: the field of column 1 chosen there.
  int choisis = 0;
  hooks_.Replace(PopupMenuChoiceHook, [&](TPopupMenu* menu, TPoint) -> TMenuItem* {
    ++choisis;
    for (Integer i = 0; i < menu->Items()->Count(); ++i)
      if (menu->Items()->Items(i)->Tag == tag) return menu->Items()->Items(i);
    return nullptr;
  });
  f.TitreColonneClique(2);
  EXPECT_EQ(choisis, 1);
  if (f.ColonneChoisie() == 2) f.ChoixChampClick(tag);  // when the menu only closed
  EXPECT_EQ(m->ChampEnPosition(GIE_Import, 0, 2), premier);
  EXPECT_EQ(m->ChampEnPosition(GIE_Import, 0, 1), nullptr);
  EXPECT_TRUE(f.FormatModifie());
  EXPECT_TRUE(f.BtnSaveFormat->Enabled());
  // The same title twice: the second click closes the choice, no menu.
  hooks_.Replace(PopupMenuChoiceHook, [&](TPopupMenu*, TPoint) -> TMenuItem* {
    ++choisis;
    return nullptr;
  });
  f.TitreColonneClique(3);
  EXPECT_EQ(choisis, 2);
  f.TitreColonneClique(3);
  EXPECT_EQ(choisis, 2);
  EXPECT_EQ(f.ColonneChoisie(), 0);
  // The release that ends a column resize opens no menu.
  f.ColonneRedimensionnee();
  f.TitreColonneClique(2);
  EXPECT_EQ(choisis, 2);
  EXPECT_EQ(f.ColonneChoisie(), 0);
  // "Not imported" on column 2.
  f.TitreColonneClique(2);
  f.ChoixChampClick(0);
  EXPECT_EQ(m->ChampEnPosition(GIE_Import, 0, 2), nullptr);
}

// While the screen is shown the application's hints are the two-part
// window; a data cell in error hints its log message (action, then reason),
// a sound cell none; hiding the screen puts the former class back.
TEST_F(FicheImportEcran, CellHintsInTheTwoPartWindowWhileShown) {
  const TClass avant = Application->HintWindowClass;
  ASSERT_EQ(avant, THintWindow::StaticClass());
  choix_.clear();
  EXPECT_FALSE(Ouvrir(0).QueryFormShow());
  EXPECT_EQ(Application->HintWindowClass, avant) << "a screen not shown changes nothing";
  choix_ = csv_;
  TFicheImport& f = Ouvrir(0);
  ASSERT_TRUE(f.QueryFormShow());
  EXPECT_EQ(Application->HintWindowClass, TErreurHintWindow::StaticClass());

  // The first line's cell in error in the log the check pass left.
  LibererTableErreursImport();
  CreerTableErreursImport();
  PreparerEntreeErreur("", 1, 1, false);
  SignalerErreurChamp("Corrige", "Vide");
  AjouterEntreeErreur();
  PreparerEntreeErreur("M2", 2, 1, false);
  AjouterEntreeErreur();
  const auto centre = [&f](Integer ligne) {
    const TRect r = f.AffListe->RectangleCellule(0, f.AffListe->FixedRows() + ligne - 1);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  };
  const bool bulles = Application->ShowHint;
  Application->ShowHint = true;
  TListCoord derniere{-1, -1};
  const TPoint erreur = centre(1), saine = centre(2);
  EXPECT_EQ(EvaluerBulleApercuImport(f.AffListe, derniere, erreur.X, erreur.Y), "Corrige\r\nVide");
  EXPECT_EQ(derniere, (TListCoord{0, f.AffListe->FixedRows()}));
  THintWindow* fenetre = Application->HintWindow();
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->ClassType(), TErreurHintWindow::StaticClass());
  // Its title and its reason make two lines.
  const TRect deux = fenetre->CalcHintRect(400, "Corrige\r\nVide", nullptr);
  const TRect une = fenetre->CalcHintRect(400, "Corrige", nullptr);
  EXPECT_GT(deux.Height(), une.Height());
  EXPECT_EQ(EvaluerBulleApercuImport(f.AffListe, derniere, erreur.X + 1, erreur.Y), "Corrige\r\nVide");
  EXPECT_EQ(EvaluerBulleApercuImport(f.AffListe, derniere, saine.X, saine.Y), "");
  EXPECT_EQ(derniere, (TListCoord{-1, -1}));
  EXPECT_EQ(f.AffListe->Hint(), "");
  Application->CancelHint();
  Application->ShowHint = bulles;

  f.FormHide();
  EXPECT_EQ(Application->HintWindowClass, avant);
  // Freed while shown, the screen puts it back too.
  ASSERT_TRUE(Ouvrir(0).QueryFormShow());
  fiche_.reset();
  EXPECT_EQ(Application->HintWindowClass, avant);
}

TEST_F(FicheImportEcran, Rendered) {
  choix_ = csv_;
  TFicheImport& f = Ouvrir(0);
  ASSERT_TRUE(f.QueryFormShow());
  auto image = qttest::WhiteBitmap(f.Width(), f.Height());
  ASSERT_TRUE(HandleFromWnd(f.Handle())->PaintTo(*image));
  qttest::DumpPng(*image, "fiche_import");
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = testsupport::ProcessTempDir() + "fiche_import.png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
}

// The lists' request events and the text files' walk events are two
// types, so that a screen may hold a list and a text file together.
TEST(EvenementsListesEtFichiers, BothRequestEventsInOneUnit) {
  TRequeteEvent liste = [](TObject*, TListCoord cellule) { return cellule.Y == 1; };
  Integer appels = 0;
  TRequeteFichierEvent fichier = [&appels](TOWKFichierImportExport&) { return ++appels < 2; };
  EXPECT_TRUE(liste(nullptr, TListCoord{0, 1}));
  TOWKFichierExport f;
  f.SurAvancer = fichier;
  EXPECT_TRUE(f.SurAvancer(f));
  EXPECT_FALSE(f.SurAvancer(f));
}

// Its controls, each caption its key, as built, then once shown over the
// clipboard (no file path in the texts).
TEST_F(FicheImportEcran, ControlsPinned) {
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  hooks_.Replace(TextePressePapiersHook, [] { return std::string("M9;Dessin\r\n"); });
  TFicheImport& f = Ouvrir(1);
  testsupport::EpinglerFormulaire(__FILE__, "controles_import.txt", f, [&f] { ASSERT_TRUE(f.QueryFormShow()); });
}

}  // namespace fiche_import_test
