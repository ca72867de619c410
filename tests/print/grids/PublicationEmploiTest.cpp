// The timetable print screen opened for the publication, offscreen, on the
// grid tests' base: its one target, the options it hides, then the classes'
// timetables published into a temporary folder (a picture and a descriptor
// per class, the site's pages produced again and read back by an HTML
// parser of their own), the published weeks no longer counted as modified,
// and the screen telling the registry that pages were generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "BaseGrilleEssai.h"
#include "data/courses/SupParco.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "print/grids/CadreImpGrilleCible.h"
#include "print/grids/FicheImpressionEmploi.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "web/Descripteurs.h"
#include "web/OutilsPublication.h"

namespace publication_emploi_test {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

TypeDomaineHebdomadaire SemainesModifiees(Cardinal ressource) {
  TypeDomaineHebdomadaire s;
  if (LireRessourceCours(ressource)) s = Ressources()->SemainesModifiees;
  return s;
}

Cardinal IdentifiantDe(Cardinal ressource) { return LireRessourceCours(ressource) ? Ressources()->Identifiant : 0; }

class PublicationEmploi : public ::testing::Test {
 protected:
  void SetUp() override {
    grilleessai::OuvrirBase(base_);
    ASSERT_TRUE(CreerRelation(base_.Classe1, base_.Classe1));
    ASSERT_TRUE(CreerRelation(base_.Classe2, base_.Classe2));
    ancienRepertoire_ = ParametresBase()->RepertoireWeb;
    ParametresBase()->RepertoireWeb = {dossier_.Path() + "/site/", "index.htm"};
    racine_ = fs::path(dossier_.Path()) / "site";
    // Every week of both classes counts as changed since the last pages.
    for (Cardinal c : {base_.Classe1, base_.Classe2}) {
      ASSERT_TRUE(LireRessourceCours(c));
      ReinitialiserDomaineModifie();
    }
  }
  void TearDown() override {
    ParametresBase()->RepertoireWeb = ancienRepertoire_;
    grilleessai::FermerBase();
  }

  // The classes' publication screen reading `p`, shown as the registry
  // shows it (without its modal loop).
  std::unique_ptr<TFicheImpressionEmploi> Ouvrir(TProprietes& p) {
    TArgumentsEcranImprimable a;
    a.GenreImpression = GenreImpDiplomes;
    a.Publication = true;
    a.DomaineTravail = base_.Semaines;
    a.PagesGenerees = &pagesGenerees_;
    auto f = std::make_unique<TFicheImpressionEmploi>(nullptr, a);
    f->DefinirChoix(ChoixTout);
    f->FProprietes = &p;
    f->FormShow();
    return f;
  }
  fs::path Diplomes(Cardinal classe, const char* type, const char* extension) const {
    const std::uint64_t code = CodeSemaines(base_.Semaines);
    return racine_ / DossierDeGenre(GenreClasse) /
           (RadicalFichier(GenreClasse, IdentifiantDe(classe), type[0], code) + extension);
  }

  grilleessai::TBaseGrille base_;
  testsupport::TempDir dossier_;
  fs::path racine_;
  TNomFichierCompletHTML ancienRepertoire_;
  bool pagesGenerees_ = false;
  std::vector<std::string> messages_;
  testsupport::HookGuard message_{
      CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&, TypeGenreMessage,
                                     TypeBoutonsMessage, TControl*, Integer, Integer, Integer, bool) {
        messages_.push_back(texte);
        return Integer(RM_Ok);
      }};
};

// Whether an HTML page is well formed for a reader of its own: libxml2's
// HTML parser when installed, else (and also) Python's, which checks that
// every element opened is closed in order.
bool PageLisible(const fs::path& page, const fs::path& travail) {
  bool lisible = true;
  if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
    const fs::path erreurs = travail / "xmllint.txt";
    const std::string commande =
        "xmllint --html --noout '" + page.string() + "' 2>'" + erreurs.string() + "'";
    lisible = std::system(commande.c_str()) == 0 && Lire(erreurs).empty();
    if (!lisible) ADD_FAILURE() << page << ": " << Lire(erreurs);
  }
  if (std::system("command -v python3 >/dev/null 2>&1") == 0) {
    const fs::path script = travail / "balises.py";
    std::ofstream(script) << R"(import sys
from html.parser import HTMLParser
VIDES = {"meta", "link", "br", "img", "hr", "input", "col", "area", "base", "param"}
class Lecteur(HTMLParser):
    def __init__(self):
        super().__init__()
        self.pile = []
    def handle_starttag(self, balise, attributs):
        if balise not in VIDES:
            self.pile.append(balise)
    def handle_startendtag(self, balise, attributs):
        pass
    def handle_endtag(self, balise):
        if not self.pile or self.pile[-1] != balise:
            sys.exit("fin " + balise + " dans " + "/".join(self.pile))
        self.pile.pop()
lecteur = Lecteur()
lecteur.feed(open(sys.argv[1], encoding="ascii").read())
lecteur.close()
if lecteur.pile:
    sys.exit("non fermes : " + "/".join(lecteur.pile))
)";
    const std::string commande = "python3 '" + script.string() + "' '" + page.string() + "'";
    const bool ok = std::system(commande.c_str()) == 0;
    if (!ok) ADD_FAILURE() << page << " is not read back by html.parser";
    lisible = lisible && ok;
  }
  return lisible;
}

TEST_F(PublicationEmploi, TheOneTargetAndTheOptionsAPictureCannotShow) {
  TProprietes p;
  auto f = Ouvrir(p);
  ASSERT_TRUE(f->FMessageImpossible.empty());
  EXPECT_EQ(f->Caption(), TraduireCle("EcrImpressionEmploiHTMLTitreFenetreOWK"));
  // Only the publication: no printer, e-mail or PDF.
  ASSERT_NE(f->CiblePublie, nullptr);
  EXPECT_EQ(f->Cible(CiblePublication), f->CiblePublie);
  EXPECT_EQ(f->Cible(CibleImprimante), nullptr);
  EXPECT_EQ(f->Cible(CibleMailImprimante), nullptr);
  EXPECT_EQ(f->Cible(CiblePDF), nullptr);
  EXPECT_EQ(f->CibleCourante(), CiblePublication);
  EXPECT_EQ(f->Rapport.Cible(), f->CiblePublie);
  EXPECT_FALSE(f->CadreCible->RBCibleImprimante->Visible());
  EXPECT_FALSE(f->CadreCible->RBCiblePDF->Visible());
  EXPECT_EQ(f->ButtonImprimer->Caption(), TraduireCle("EcrImpressionEmploiHTMLGenerer"));
  EXPECT_EQ(f->Controle("GroupBoxChoixDonnees")->Text(),
            " " + TraduireCle("EcrImpressionEmploiHTMLRessourcesAImprimer") + " ");
  // Only the changed timetables may be asked for; the footnotes follow each
  // page, the orientation follows the picture.
  EXPECT_TRUE(f->Controle("CheckBoxImpressionOWKModifie")->Visible());
  for (const char* cache : {"GroupBoxRenvois", "GroupBoxOrientation", "CheckBoxRepeterMemeGrille",
                            "CheckBoxMaximiserGrille", "ComboBoxNombreGrilleParPage"})
    EXPECT_FALSE(f->Controle(cache)->Visible()) << cache;
  EXPECT_EQ(f->Emploi->Options()->GestionRenvois, impRenvoisApresPage);
  EXPECT_EQ(f->Emploi->OptionsEmploi().NbGrillesMaxParPage, 1);
  EXPECT_FALSE(f->Emploi->OptionsEmploi().AutoriserRepetitionGrilles);
  // The settings keep the publication's target.
  f->FormClose();
  EXPECT_TRUE(p.Existe("CibleCourante"));
  EXPECT_TRUE(p.Existe("OptionsCiblePublication"));
}

TEST_F(PublicationEmploi, ClassesPublishedThenTheSiteReadBack) {
  TProprietes p;
  auto f = Ouvrir(p);
  ASSERT_EQ(f->Ressources().size(), 2u);
  f->ButtonApercuOuImprimerClick(false);
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  EXPECT_TRUE(pagesGenerees_);

  for (Cardinal classe : {base_.Classe1, base_.Classe2}) {
    const fs::path image = Diplomes(classe, "S", ".png");
    ASSERT_TRUE(fs::is_regular_file(image)) << image;
    EXPECT_EQ(Lire(image).substr(0, 8), "\x89PNG\r\n\x1a\n");
    if (std::system("command -v pngcheck >/dev/null 2>&1") == 0) {
      EXPECT_EQ(std::system(("pngcheck -q '" + image.string() + "' >/dev/null").c_str()), 0) << image;
    }
    // The descriptor lists the class's one grid (the run's weeks in its name).
    const TListeGrillesPubliees grilles = LireGrilles(Lire(Diplomes(classe, "S", ".xml")));
    ASSERT_EQ(grilles.size(), 1u);
    EXPECT_EQ(grilles[0].Radical, image.stem().string());
    // The published weeks are up to date; the others are still changed.
    const TypeDomaineHebdomadaire modifiees = SemainesModifiees(classe);
    EXPECT_TRUE((modifiees * base_.Semaines).EstVide());
    EXPECT_TRUE(modifiees.Contient(10));
  }

  // The site's pages, produced over the descriptors, read by parsers of
  // their own; the classes' list names both pictures.
  for (const char* page : {"index.htm", "diplomes.htm", "enseignants.htm", "salles.htm"}) {
    ASSERT_TRUE(fs::is_regular_file(racine_ / page)) << page;
    EXPECT_TRUE(PageLisible(racine_ / page, dossier_.Path())) << page;
  }
  const std::string grilles = Lire(racine_ / "_grille.js");
  for (Cardinal classe : {base_.Classe1, base_.Classe2})
    EXPECT_NE(grilles.find(Diplomes(classe, "S", ".png").stem().string()), std::string::npos);
  // The options were put back after the run.
  EXPECT_FALSE(f->Emploi->Options()->RenvoisSontDelegues);
}

TEST_F(PublicationEmploi, MonthTablesArePublishedByMonth) {
  TProprietes p;
  auto f = Ouvrir(p);
  auto* mois = dynamic_cast<TQSCustomRadioButton*>(f->Controle("RadioButton1TableauParMois"));
  ASSERT_NE(mois, nullptr);
  mois->SetChecked(true);
  ASSERT_EQ(f->Emploi->OptionsEmploi().GrilleAImprimer, GrilleMois);
  f->ButtonApercuOuImprimerClick(false);
  EXPECT_TRUE(pagesGenerees_);
  // Each class: one picture a month ("M" and the month's code), one
  // descriptor for the run's months listing them all.
  for (Cardinal classe : {base_.Classe1, base_.Classe2}) {
    const std::string debut = RadicalFichier(GenreClasse, IdentifiantDe(classe), 'M', 0).substr(0, 12);
    std::vector<std::string> images, descripteurs;
    for (const auto& e : fs::directory_iterator(racine_ / DossierDeGenre(GenreClasse))) {
      const std::string nom = e.path().filename().string();
      if (nom.rfind(debut, 0) != 0) continue;
      (e.path().extension() == ".png" ? images : descripteurs).push_back(e.path().stem().string());
    }
    ASSERT_FALSE(images.empty()) << classe;
    ASSERT_EQ(descripteurs.size(), 1u) << classe;
    const TListeGrillesPubliees grilles = LireGrilles(Lire(racine_ / DossierDeGenre(GenreClasse) /
                                                           (descripteurs[0] + ".xml")));
    EXPECT_EQ(grilles.size(), images.size());
    for (const TGrillePubliee& g : grilles)
      EXPECT_NE(std::find(images.begin(), images.end(), g.Radical), images.end()) << g.Radical;
  }
}

TEST_F(PublicationEmploi, OnlyTheChangedTimetables) {
  // The second class's timetable has not changed since the last pages.
  ASSERT_TRUE(LireRessourceCours(base_.Classe2));
  ModifierDomaineModifie(TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine), false);
  TProprietes p;
  auto f = Ouvrir(p);
  auto* modifie = dynamic_cast<TQSCustomCheckBox*>(f->Controle("CheckBoxImpressionOWKModifie"));
  ASSERT_NE(modifie, nullptr);
  modifie->SetChecked(true);
  EXPECT_TRUE(f->Emploi->OptionsEmploi().GenererEmploisModifies);
  f->ButtonApercuOuImprimerClick(false);
  EXPECT_TRUE(fs::is_regular_file(Diplomes(base_.Classe1, "S", ".png")));
  EXPECT_FALSE(fs::exists(Diplomes(base_.Classe2, "S", ".png")));
  EXPECT_TRUE(f->Emploi->OptionsEmploi().GenererEmploisModifies);
}

}  // namespace publication_emploi_test
