// The column editor over the real catalogue: the columns it offers, the
// mandatory ones that stay shown, a cancel that gives back the catalogue and
// the teachers' sub-family choice byte for byte, the sub-family boxes as one
// three-state choice, and a render checked by pngcheck.
#include "screens/settings/lists/EditionDesListes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/Streams.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/settings/EpinglageFiches.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinTransfert.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ServicesReglages.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"
#include "viewmodel/settings/Services.h"

namespace editiondeslistestest {

class EditeurColonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Lire);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Defauts);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Ecrire);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Lire);
    hooks_.Keep(BlocsReglagesUtilisateur.ParametresServices.Defauts);
    hooks_.Keep(ServicesReglagesUtilisateur.CalculerOrdreColonnesServices);
    hooks_.Keep(ServicesColonnes.ListeServicesCourante);
    hooks_.Keep(ServicesColonnes.ColonnesParFamilleDeDiplome);
    hooks_.Keep(ServicesAffichage.SauverPointeurServices);
    hooks_.Keep(ServicesAffichage.RestaurerPointeurServices);
    hooks_.Keep(ServicesAffichage.ReinitialiserColonnes);
    hooks_.Replace(SignalerModificationHook, [this] { ++modifications_; });
    typeListe_ = TypeListeCourante;
    rubriques_ = RubriquesServicesEnseignants;
    InstallerCatalogueColonnes();
    InstallerReglagesServices();
    InitialiserCatalogueColonnes(false);
    TypeListeCourante = 8;  // the courses list
  }
  void TearDown() override {
    ServicesEditeurColonnes = {};
    DesinstallerReglagesServices();
    DesinstallerCatalogueColonnes();
    TypeListeCourante = typeListe_;
    RubriquesServicesEnseignants = rubriques_;
    Application->ProcessMessages();
  }
  // The per-user blocks the editor changes: the catalogue and the services
  // settings.
  static std::vector<Byte> Blocs() {
    TMemoryStream flux;
    BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire(flux);
    BlocsReglagesUtilisateur.ParametresServices.Ecrire(flux);
    return flux.Bytes();
  }
  static TypeColonneListe Entree(Cardinal numero) {
    TypeColonneListe f{};
    EXPECT_TRUE(XiCopierFiche(TableColonnes, numero, &f));
    return f;
  }
  static void Selectionner(TQSSkinTransfert* t, TQSSkinListe* l, Integer ligne) {
    l->Liste()->ViderSelection();
    l->Liste()->SelectionnerLigne(ligne);
    t->MettreAJour();
  }
  testsupport::HookGuard hooks_;
  Byte typeListe_ = 0, rubriques_ = 0;
  Integer modifications_ = 0;
};

// The courses' columns: shown entries on the right, in position order, the
// others offered on the left; a mandatory column refuses to leave.
// The editor's controls as made, then shown (each panel's own under it).
TEST_F(EditeurColonnes, ItsControls) {
  auto* f = NewForm<TFicheEditionDesListes>(Application);
  testsupport::EpinglerFiche(
      __FILE__, "controles_edition_des_listes.txt", *f,
      [f] {
        return testsupport::TSousArbres{{"PanelPrincipal", f->PanelPrincipal},
                                        {"Panel1", f->Panel1},
                                        {"PanelBouton", f->PanelBouton},
                                        {"Panel2", f->Panel2}};
      },
      [f] {
        f->Show();
        Application->ProcessMessages();
      });
  f->Free();
}

TEST_F(EditeurColonnes, MandatoryColumnsStayShown) {
  auto* f = NewForm<TFicheEditionDesListes>(Application);
  EXPECT_EQ(TypeListeColonnesEditee, 14);
  TQSSkinTransfert* t = f->OWKSelectionColonnes;
  ASSERT_FALSE(t->ElementsDestination().empty());
  Cardinal precedente = 0;
  Integer obligatoire = 0;
  for (std::size_t i = 0; i < t->ElementsDestination().size(); ++i) {
    const TypeColonneListe e = Entree(t->ElementsDestination()[i]);
    EXPECT_EQ(e.Liste, 14);
    EXPECT_TRUE(e.Options & OptionColonneAffichee);
    EXPECT_GE(e.Position, precedente);
    precedente = e.Position;
    if (!(e.Options & OptionColonneOptionnelle) && obligatoire == 0) obligatoire = Integer(i) + 1;
  }
  for (Cardinal n : t->ElementsOrigine()) EXPECT_FALSE(Entree(n).Options & OptionColonneAffichee);
  ASSERT_GT(obligatoire, 0);
  const std::size_t montrees = t->ElementsDestination().size();
  Selectionner(t, t->ListeDestination(), obligatoire);
  t->EnleverSelection();
  EXPECT_EQ(t->ElementsDestination().size(), montrees);
  f->Free();
}

// Hiding a column, moving another and switching the sub-family columns,
// then cancelling: the two blocks written before and after are the same.
TEST_F(EditeurColonnes, CancelGivesBackTheCatalogueAndTheSubFamilyChoice) {
  Integer actualisations = 0;
  const std::vector<Byte> avant = Blocs();
  {
    auto* f = NewForm<TFicheEditionDesListes>(Application);
    TQSSkinTransfert* t = f->OWKSelectionColonnes;
    const std::size_t montrees = t->ElementsDestination().size();
    Integer optionnelle = 0;
    for (std::size_t i = 0; i < montrees && optionnelle == 0; ++i)
      if (Entree(t->ElementsDestination()[i]).Options & OptionColonneOptionnelle) optionnelle = Integer(i) + 1;
    ASSERT_GT(optionnelle, 0);
    const Cardinal cachee = t->ElementsDestination()[std::size_t(optionnelle - 1)];
    Selectionner(t, t->ListeDestination(), optionnelle);
    t->EnleverSelection();
    EXPECT_EQ(t->ElementsDestination().size(), montrees - 1);
    EXPECT_FALSE(Entree(cachee).Options & OptionColonneAffichee);
    if (t->ElementsDestination().size() >= 2) {
      Selectionner(t, t->ListeDestination(), Integer(t->ElementsDestination().size()));
      t->Monter();
    }
    EXPECT_NE(Blocs(), avant);
    f->BtnAnnulerClick(nullptr);
    f->Free();
  }
  EXPECT_EQ(Blocs(), avant);

  // The services display of the teachers: the two boxes as one choice.
  ServicesEditeurColonnes.Actifs = [] { return true; };
  ServicesEditeurColonnes.Genre = [] { return Byte(1); };
  ServicesEditeurColonnes.Actualiser = [&] { ++actualisations; };
  {
    auto* f = NewForm<TFicheEditionDesListes>(Application);
    EXPECT_EQ(TypeListeColonnesEditee, 18);
    EXPECT_FALSE(f->LargeursParDefaut->Enabled());
    EXPECT_TRUE(f->PanelBouton->Visible());
    f->CheckBoxClasseMouseUp(1);
    EXPECT_EQ(RubriquesServicesEnseignants, 1);
    EXPECT_TRUE(f->CheckBoxMatiere->Checked());
    f->CheckBoxClasseMouseUp(2);
    EXPECT_EQ(RubriquesServicesEnseignants, 2);
    EXPECT_FALSE(f->CheckBoxMatiere->Checked());
    EXPECT_TRUE(f->CheckBoxClasse->Checked());
    f->CheckBoxClasseMouseUp(2);
    EXPECT_EQ(RubriquesServicesEnseignants, 0);
    f->CheckBoxClasseMouseUp(1);
    EXPECT_EQ(modifications_, 4);
    EXPECT_EQ(actualisations, 4);
    EXPECT_NE(Blocs(), avant);
    f->BtnAnnulerClick(nullptr);
    f->Free();
  }
  EXPECT_EQ(actualisations, 5);  // the cancel applies the catalogue again
  EXPECT_EQ(RubriquesServicesEnseignants, rubriques_);
  EXPECT_EQ(Blocs(), avant);
}

// A list frame of the courses over a plain list holding every column of
// the catalogue's courses list.
class ListeCoursFactice : public IAffichageListe {
 public:
  explicit ListeCoursFactice(TQSSkinListe* l) : liste_(l) {}
  TQSSkinListe* Liste() const override { return liste_; }
  void AppliquerColonnes(bool sansCatalogue) override { appels.push_back(sansCatalogue); }
  std::vector<bool> appels;

 private:
  TQSSkinListe* liste_;
};

// Hiding the column the courses are sorted on: that sort goes to the
// teacher (the other sort column not being the teacher) and the list is
// sorted again; a list type outside the table keeps the type edited last.
TEST_F(EditeurColonnes, HiddenSortColumnGivesWay) {
  TForm* forme = NewForm<TForm>();
  auto* l = new TQSSkinListe(forme);
  l->SetParent(forme);
  l->SetNombreTris(2);
  for (const TColonneDeTable& c : TableCleColonnes(14)) l->AjouterColonne(c.Cle, 50, nullptr, nullptr, nullptr, nullptr);
  ListeCoursFactice frame(l);
  IAffichageListe* avant = InfosListes[8].Liste;
  InfosListes[8].Liste = &frame;
  auto* f = NewForm<TFicheEditionDesListes>(Application);
  TQSSkinTransfert* t = f->OWKSelectionColonnes;
  Integer ligne = 0;
  std::string cle;
  for (std::size_t i = 0; i < t->ElementsDestination().size() && ligne == 0; ++i) {
    const TypeColonneListe e = Entree(t->ElementsDestination()[i]);
    const std::string k(reinterpret_cast<const char*>(e.Cle + 1), e.Cle[0]);
    if ((e.Options & OptionColonneOptionnelle) && k != "ColCoursProf" && k != "ColCoursMatiere") {
      ligne = Integer(i) + 1;
      cle = k;
    }
  }
  ASSERT_GT(ligne, 0);
  l->SetColonneTri(1, cle);
  l->SetColonneTri(2, "ColCoursMatiere");
  Selectionner(t, t->ListeDestination(), ligne);
  t->EnleverSelection();
  EXPECT_FALSE(l->ColonneAffichee(cle));
  EXPECT_EQ(l->NomColonneTri(1), "ColCoursProf");
  EXPECT_EQ(l->NomColonneTri(2), "ColCoursMatiere");
  EXPECT_EQ(frame.appels, std::vector<bool>{true});
  f->BtnAnnulerClick(nullptr);
  f->Free();
  // The cancel applies the catalogue again.
  EXPECT_EQ(frame.appels, (std::vector<bool>{true, false}));
  InfosListes[8].Liste = avant;
  TypeListeCourante = 9;  // the curricula: no columns to edit
  auto* g = NewForm<TFicheEditionDesListes>(Application);
  EXPECT_EQ(TypeListeColonnesEditee, 14);
  g->Free();
  forme->Free();
}

TEST_F(EditeurColonnes, Render) {
  auto* f = NewForm<TFicheEditionDesListes>(Application);
  f->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "EditeurColonnes");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "EditeurColonnes.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  f->Close();
  f->Free();
}

}  // namespace editiondeslistestest
