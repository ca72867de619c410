// The civilities list of the parameter-list editor offscreen: the empty
// civility never listed, a new one created, a used name refused, one
// renamed, a new one deleted and the built-in ones kept, nothing changed in
// consultation mode; and the editor itself over each of its three lists,
// opened through the settings screens' installer, and its controls over
// each.
#include "screens/settings/lists/FicheParametresListeCivilites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/lists/FicheEdition.h"
#include "screens/settings/lists/FicheParametresListePonderations.h"
#include "screens/settings/lists/FicheParametresListeTypes.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesParametres.h"

namespace ficheparametreslistecivilitestest {

class ListeCivilites : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
      if (cle == "SupCivilite/DefautM") return std::string("M.");
      if (cle == "SupCivilite/DefautMlle") return std::string("Mlle");
      if (cle == "SupCivilite/DefautMme") return std::string("Mme");
      return cle;
    });
    gardes_.Replace(SignalerModificationHook, [] {});
    gardes_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(texte);
      return RM_Oui;
    });
    ModeTravail = 1;
    CreerTableCivilites();
    CreerCivilitesParDefaut();
  }
  void TearDown() override { LibererTableCivilites(); }
  static std::vector<std::string> Noms(const TFicheParametresListeCivilites& p) {
    std::vector<std::string> n;
    for (Cardinal c : p.Numeros()) n.push_back(TexteCivilite(c));
    return n;
  }
  std::vector<std::string> messages_;
  testsupport::HookGuard gardes_;
};

// The page's controls as made.
TEST_F(ListeCivilites, ItsControls) {
  auto* p = new TFicheParametresListeCivilites(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_civilites.txt", *p);
  p->Free();
}

TEST_F(ListeCivilites, CreateRenameDelete) {
  auto* p = new TFicheParametresListeCivilites(nullptr);
  EXPECT_EQ(Noms(*p), (std::vector<std::string>{"M.", "Mlle", "Mme"}));  // the empty one not listed
  EXPECT_TRUE(p->NommerCivilite(0, " Dr "));
  EXPECT_EQ(Noms(*p), (std::vector<std::string>{"Dr", "M.", "Mlle", "Mme"}));
  EXPECT_FALSE(p->NommerCivilite(0, "mme"));
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrEtatValeurDejaDansListe"}));
  EXPECT_FALSE(p->NommerCivilite(0, "  "));
  EXPECT_TRUE(p->NommerCivilite(1, "Pr"));
  EXPECT_EQ(Noms(*p), (std::vector<std::string>{"M.", "Mlle", "Mme", "Pr"}));
  // The built-in ones stay; the new one goes.
  EXPECT_FALSE(p->SupprimerLignes({1}));
  EXPECT_TRUE(p->SupprimerLignes({2, 4}));
  EXPECT_EQ(Noms(*p), (std::vector<std::string>{"M.", "Mlle", "Mme"}));
  p->Free();
}

TEST_F(ListeCivilites, NothingChangesInConsultation) {
  ModeTravail = ModeConsultation;
  auto* p = new TFicheParametresListeCivilites(nullptr);
  EXPECT_FALSE(p->NommerCivilite(0, "Dr"));
  EXPECT_FALSE(p->NommerCivilite(1, "Pr"));
  EXPECT_FALSE(p->SupprimerLignes({1}));
  EXPECT_EQ(Noms(*p), (std::vector<std::string>{"M.", "Mlle", "Mme"}));
  p->Free();
}

// The editor over each list, through the settings screens' installer:
// the list's own frame and its caption; another list shows nothing.
TEST_F(ListeCivilites, TheEditorOverEachList) {
  gardes_.Keep(ServicesDialoguesParametres);
  InstallerEcransReglages();
  struct Cas {
    Byte Liste;
    const char* Classe;
    const char* Titre;
  };
  for (const Cas& c : {Cas{ListeEditionTypes, "TFicheParametresListeTypes", "EcrEditionTypes"},
                       Cas{ListeEditionPonderations, "TFicheParametresListePonderations", "SupConstPondérations2"},
                       Cas{ListeEditionCivilites, "TFicheParametresListeCivilites", "SupConstCivilités2"}}) {
    std::string classe, titre;
    Application->QueueCall([&] {
      for (Integer n = 0; n < Screen->FormCount(); ++n)
        if (auto* f = dynamic_cast<TFicheEdition*>(Screen->Forms(n))) {
          classe = f->Fiche() ? f->Fiche()->ClassType()->Name : std::string("-");
          titre = f->Caption();
          f->SetModalResult(mrOk);
        }
    });
    EXPECT_TRUE(ServicesDialoguesParametres.EditerListeParametres(c.Liste));
    Application->ProcessMessages();
    EXPECT_EQ(classe, c.Classe);
    EXPECT_EQ(titre, c.Titre);
  }
  EXPECT_FALSE(ServicesDialoguesParametres.EditerListeParametres(4));
  DesinstallerEcransReglages();
}

// The editor's controls over each list, as made and once shown (the
// panel's own, the list's frame and the closing button, under it).
TEST_F(ListeCivilites, TheEditorsControls) {
  InstallerEcransReglages();
  for (const auto& [liste, fichier] : {std::pair{ListeEditionTypes, "controles_edition_types.txt"},
                                       std::pair{ListeEditionPonderations, "controles_edition_ponderations.txt"},
                                       std::pair{ListeEditionCivilites, "controles_edition_civilites.txt"}}) {
    SCOPED_TRACE(fichier);
    auto* f = new TFicheEdition(Application, liste);
    testsupport::EpinglerFiche(
        __FILE__, fichier, *f,
        [f] { return testsupport::TSousArbres{{"PanelParametresDonnees", f->PanelParametresDonnees}}; },
        [f] {
          f->Show();
          Application->ProcessMessages();
        });
    f->Free();
  }
  DesinstallerEcransReglages();
}

}  // namespace ficheparametreslistecivilitestest
