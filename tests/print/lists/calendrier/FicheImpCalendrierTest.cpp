// The calendars print: the month band's cells over the 52 weeks (tables),
// the rows of a print (empty periods skipped or printed, colour pairs, a
// calendar's rows kept on a page, one page per calendar), and the screen
// opened by the calendars page's two buttons and without a parameter,
// written to PDF.
#include "print/lists/calendrier/FicheImpCalendrier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/print/lists/OuvertureImpression.h"
#include "EpinglageCadres.h"
#include "OutilsPDF.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "display/ObjetAffichage.h"
#include "display/lists/FicheCalendrier.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "platform/qt/Forms.h"
#include "print/framework/InstallationImpression.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheimpcalendrier_test {

// 2 September 2024 (a Monday), 16 and 23 September 2024.
constexpr TDateTime Septembre2 = 45537, Septembre16 = 45551, Septembre23 = 45558;

TEST(BandeMoisCalendrier, MonthsOverTheWeekCells) {
  struct Cas {
    TDateTime debut;
    std::size_t mois;
    Word premierMois, dernierMois, dernierAn;
    Integer droiteSeptembre, droiteDerniere;
  };
  // Cells 10 wide from 0: 520 for the 52 weeks; a month boundary at the
  // first day of the later month, in proportion from the first date.
  const Cas cas[] = {
      // Ends 31 August 2025: August fills up to the band's edge.
      {Septembre2, 12, 9, 8, 2025, 42, 520},
      // Ends 14 September 2025: September 2025 lies more than half after
      // the end and is left out.
      {Septembre16, 12, 9, 8, 2025, 21, 502},
      // Ends 21 September 2025: September 2025 is shown, up to the edge.
      {Septembre23, 13, 9, 9, 2025, 11, 520},
  };
  for (const Cas& c : cas) {
    const std::vector<TMoisBande> m = DecouperBandeMois(c.debut, 0, 10, 0, 520);
    ASSERT_EQ(m.size(), c.mois) << c.debut;
    EXPECT_EQ(m.front().Mois, c.premierMois);
    EXPECT_EQ(m.front().Gauche, 0);  // the first month starts before the first date
    EXPECT_EQ(m.front().Droite, c.droiteSeptembre) << c.debut;
    EXPECT_EQ(m.back().Mois, c.dernierMois) << c.debut;
    EXPECT_EQ(m.back().Annee, c.dernierAn);
    EXPECT_EQ(m.back().Droite, c.droiteDerniere) << c.debut;
    for (std::size_t i = 1; i < m.size(); ++i) EXPECT_EQ(m[i].Gauche, m[i - 1].Droite);
  }
}

TEST(CouleursCalendrier, FixedColours) {
  EXPECT_EQ(CouleurPeriode(1), TColor(0xB5F3B5));
  EXPECT_EQ(CouleurPeriode(2), TColor(0x99CCFF));
  EXPECT_EQ(CouleurPeriode(5), TColor(0xCC99FF));
  EXPECT_EQ(CouleurPeriode(0), clWhite);
  EXPECT_EQ(CouleurPeriode(6), clWhite);
  EXPECT_EQ(CouleurLigneCalendrier(0), TColor(0x33CCFF));
  EXPECT_EQ(CouleurLignePeriode(1), TColor(0xE3FDE3));
}

// A base of courses with its default calendar, first date 2 September 2024.
class ImpressionCalendriers : public ::testing::Test {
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
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    hooks_.Keep(ServicesMatieres);
    hooks_.Keep(ServicesCours);
    hooks_.Keep(ServicesApports);
    coursdetest::OuvrirBaseDeCours();
    ParametresBase()->ModifierPremiereDate(Septembre2);
    ServicesHotesAffichage.DefinitionImpression = [] { return DefinitionImpressionProgramme(); };
    InstallerImpression();
    InstallerImpressionListes();
  }
  void TearDown() override {
    if (fiche_) fiche_->Free();
    DesinstallerImpressionListes();
    DesinstallerImpression();
    coursdetest::FermerBaseDeCours();
  }
  // A calendar whose five periods hold those weeks (empty sets for none).
  static Cardinal Calendrier(const std::string& nom, const std::vector<TypeDomaineHebdomadaire>& periodes) {
    EXPECT_TRUE(CreerCalendrier(nom, 0)) << nom;
    const Cardinal numero = UniteCalendriers.Courant();
    TFicheCalendrier f = *Calendriers();
    for (std::size_t p = 0; p < 5; ++p) f.Periodes[p].Semaines = p < periodes.size() ? periodes[p] : TypeDomaineHebdomadaire{};
    EXPECT_TRUE(ModifierCalendrier(f));
    return numero;
  }
  static std::vector<Byte> Genres(const TTableLignes<TLigneCalendrier>& lignes) {
    std::vector<Byte> g;
    for (Cardinal n = 1; n <= lignes.Nombre(); ++n) g.push_back(lignes[n].Genre);
    return g;
  }
  // The calendars page on a form, as the program shows it.
  TFicheEcranCalendriers* Page() {
    fiche_ = NewForm<TForm>();
    fiche_->SetClientWidth(1100);
    fiche_->SetClientHeight(600);
    auto* page = static_cast<TFicheEcranCalendriers*>(
        TQSCustomFrame::CreerDeClasse(TFicheEcranCalendriers::StaticClass(), fiche_));
    page->SetParent(fiche_);
    fiche_->Show();
    return page;
  }
  static std::string Texte(const std::string& pdf) {
    return outilspdf::Lancer("pdftotext -layout '" + pdf + "' -").Sortie;
  }
  static std::string Pages(const std::string& pdf) {
    return outilspdf::Champ(outilspdf::Lancer("pdfinfo '" + pdf + "'").Sortie, "Pages");
  }
  testsupport::HookGuard hooks_;
  std::vector<std::string> messages_;
  testsupport::TempDir dir_;
  TForm* fiche_ = nullptr;
};

// The option groups as built, each with its controls.
TEST_F(ImpressionCalendriers, OptionControls) {
  TFicheImpCalendrier f(nullptr);
  std::string s;
  for (TQSSkinGroupBox* g : {f.GroupBoxMode, f.GroupBoxDisposition, f.GroupBoxContenu, f.GroupBoxContenuDetaille,
                             f.GroupBoxPeriodeAImprimer, f.GroupBoxMoisAImprimer})
    s += epinglagecadres::ArbreCadre(*g);
  testsupport::ComparerAuxAttendus(__FILE__, "controles_calendrier.txt", s);
}

// Each mode's groups shown and its choices ticked on the controls.
TEST_F(ImpressionCalendriers, EachModesGroupsAndTicksOnTheControls) {
  TFicheImpCalendrier f(nullptr);
  for (bool general : {false, true}) {
    f.ChoisirMode(general);
    ASSERT_EQ(f.ModeGeneral(), general);
    EXPECT_EQ(f.GroupBoxDisposition->Visible(), general);
    EXPECT_EQ(f.GroupBoxContenu->Visible(), general);
    EXPECT_EQ(f.GroupBoxContenuDetaille->Visible(), !general);
    EXPECT_EQ(f.GroupBoxPeriodeAImprimer->Visible(), !general);
    EXPECT_EQ(f.GroupBoxMoisAImprimer->Visible(), !general);
    EXPECT_EQ(f.RadioButtonCalendrierGeneral->Checked(), general);
    EXPECT_EQ(f.RadioButtonCalendrierDetaille->Checked(), !general);
    const TOptionsCalendrier& o = f.OptionsCalendrier();
    EXPECT_EQ(f.CheckBoxNumeroSemaine->Checked(), o.AvecNumeroSemaine);
    EXPECT_EQ(f.CheckBoxLegendePeriode->Checked(), o.AvecLegendePeriode);
    for (Integer n = 1; n <= 5; ++n)
      EXPECT_EQ(f.CheckBoxPeriode[std::size_t(n - 1)]->Checked(), ((o.Periodes >> n) & 1) != 0) << n;
  }
}

// General calendar: a calendar without weeks gives no row unless empty
// periods are printed, and the calendars printed alternate colour pairs.
TEST_F(ImpressionCalendriers, RowsOfTheGeneralCalendar) {
  using D = TypeDomaineHebdomadaire;
  const Cardinal a = Calendrier("A", {D::Intervalle(1, 10), D::Intervalle(11, 20)});
  const Cardinal vide = Calendrier("Vide", {});
  const Cardinal b = Calendrier("B", {D::Intervalle(1, 52)});
  TOptionsCalendrier o;
  TTableLignes<TLigneCalendrier> lignes;
  RemplirLignesCalendrier({a, vide, b}, o, 40, false, lignes);
  EXPECT_EQ(Genres(lignes), (std::vector<Byte>{1, 2, 2, 1, 2}));
  EXPECT_EQ(lignes[1].Nom, "A");
  EXPECT_EQ(lignes[1].Semaines, D::Intervalle(1, 20));
  EXPECT_EQ(lignes[1].Couleur, CouleurLigneCalendrier(0));
  EXPECT_EQ(lignes[2].Couleur, CouleurLignePeriode(0));
  EXPECT_EQ(lignes[3].Nom, "SupConstP\xE9riode2 2");  // a period without a name
  EXPECT_EQ(lignes[4].Nom, "B");
  EXPECT_EQ(lignes[4].Couleur, CouleurLigneCalendrier(1));  // the next pair, "Vide" printed nothing
  EXPECT_EQ(lignes[5].Couleur, CouleurLignePeriode(1));
  // Empty periods printed: every calendar with its five periods.
  o.AvecPeriodeVide = true;
  lignes.Vider();
  RemplirLignesCalendrier({vide}, o, 40, true, lignes);
  EXPECT_EQ(Genres(lignes), (std::vector<Byte>{1, 2, 2, 2, 2, 2}));
  EXPECT_TRUE(lignes[6].Semaines.EstVide());
  EXPECT_EQ(lignes[1].Couleur, clSilver);  // black and white
  EXPECT_EQ(lignes[2].Couleur, clWhite);
}

// A calendar's rows move whole to the next page when they do not fit in the
// rest of the page; "one calendar a page" and the detailed calendar start
// each calendar on a page.
TEST_F(ImpressionCalendriers, CalendarsKeptOnAPage) {
  using D = TypeDomaineHebdomadaire;
  const Cardinal a = Calendrier("A", {D::Intervalle(1, 10), D::Intervalle(11, 20), D::Intervalle(21, 30)});
  const Cardinal b = Calendrier("B", {D::Intervalle(1, 10), D::Intervalle(11, 20), D::Intervalle(21, 30)});
  struct Cas {
    bool general, parPage;
    Cardinal lignesParPage;
    std::vector<Byte> genres;
  };
  const Cas cas[] = {
      {true, false, 12, {1, 2, 2, 2, 1, 2, 2, 2}},                    // both fit on the page
      {true, false, 6, {1, 2, 2, 2, 0, 0, 1, 2, 2, 2}},              // B moves to page 2
      {true, false, 3, {1, 2, 2, 2, 1, 2, 2, 2}},                    // longer than a page: never moved
      {true, true, 12, {1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {false, false, 3, {1, 0, 0, 1, 0, 0}},                          // detailed: one page each
  };
  for (const Cas& c : cas) {
    TOptionsCalendrier o;
    o.General = c.general;
    o.UnCalendrierParPage = c.parPage;
    TTableLignes<TLigneCalendrier> lignes;
    RemplirLignesCalendrier({a, b}, o, c.lignesParPage, false, lignes);
    EXPECT_EQ(Genres(lignes), c.genres) << c.general << c.parPage << c.lignesParPage;
  }
}

// The calendars page's buttons open the screen in the general (1) and the
// detailed (0) mode; the registry without a parameter opens the general
// one. Every calendar printed ("Extraction"): the general calendar on one
// page, the detailed one a page per calendar.
TEST_F(ImpressionCalendriers, OpenedByThePagesButtonsAndWithoutParameter) {
  using D = TypeDomaineHebdomadaire;
  Calendrier("Trimestres", {D::Intervalle(1, 13), D::Intervalle(14, 26), D::Intervalle(27, 39)});
  Calendrier("Semestres", {D::Intervalle(1, 26), D::Intervalle(27, 52)});
  const Cardinal nombre = Cardinal(NombreCalendriers());
  ASSERT_EQ(nombre, 3u);  // with the default calendar
  TFicheEcranCalendriers* page = Page();
  struct Cas {
    const char* nom;
    std::function<void()> ouvrir;
    bool general;
  };
  const Cas cas[] = {
      {"General.pdf", [page] { page->ButtonImprimerGeneralClick(nullptr); }, true},
      {"Detaille.pdf", [page] { page->ButtonImprimerDetailleClick(nullptr); }, false},
      {"SansParametre.pdf",
       [] { static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme())->ImprimerChemin(
                {"SPECIAL", "CALENDRIER"}, nullptr); },
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bool general = !c.general;
    bool toutOffert = true;
    const std::string pdf = dir_.File(c.nom);
    const auto r = ouvertureimpression::OuvrirEtImprimerEnPDF(
        "TFicheImpCalendrier", c.ouvrir, pdf, [&](TFicheImpressionListe& f) {
          auto& calendriers = dynamic_cast<TFicheImpCalendrier&>(f);
          general = calendriers.ModeGeneral();
          toutOffert = f.QRVCLImprimante1->RbTout->Enabled();
          f.QRVCLImprimante1->RbExtraction->SetChecked(true);
          f.QRVCLImprimante1->CliquerRessource(2);
        });
    ASSERT_TRUE(r.Montree);
    EXPECT_EQ(general, c.general);
    EXPECT_FALSE(toutOffert);
    if (!outilspdf::Present("pdftotext") || !outilspdf::Present("pdfinfo")) continue;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
    const std::string texte = Texte(pdf);
    for (const char* nom : {"Trimestres", "Semestres"}) EXPECT_NE(texte.find(nom), std::string::npos) << nom << texte;
    EXPECT_EQ(Pages(pdf), c.general ? "1" : "3");
    if (c.general) {
      EXPECT_NE(texte.find("Octobre"), std::string::npos) << texte;
      EXPECT_NE(texte.find("2024 - 2025"), std::string::npos) << texte;
    }
    if (outilspdf::Present("qpdf")) {
      const auto controle = outilspdf::Lancer("qpdf --check '" + pdf + "'");
      EXPECT_EQ(controle.Code, 0) << controle.Sortie;
    }
  }
}

// The detailed calendar prints the months chosen on the month editor, and
// finds them again when it opens next.
TEST_F(ImpressionCalendriers, TheMonthsChosenOnTheEditor) {
  if (!outilspdf::Present("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  TFicheEcranCalendriers* page = Page();
  const std::string pdf = dir_.File("Septembre.pdf");
  const auto r = ouvertureimpression::OuvrirEtImprimerEnPDF(
      "TFicheImpCalendrier", [page] { page->ButtonImprimerDetailleClick(nullptr); }, pdf,
      [](TFicheImpressionListe& f) {
        auto& c = dynamic_cast<TFicheImpCalendrier&>(f);
        f.QRVCLImprimante1->RbExtraction->SetChecked(true);
        f.QRVCLImprimante1->CliquerRessource(2);
        TypeEnsembleMois septembre;
        septembre.Inclure(1);
        c.DomaineMoisImp->SetMoisSelectionnes(septembre);
        c.DomaineMoisImp->SurPostModificationDomaine(nullptr);
      });
  ASSERT_TRUE(r.Montree);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages_.empty() ? "" : messages_.back());
  const std::string texte = Texte(pdf);
  EXPECT_NE(texte.find("Septembre"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Octobre"), std::string::npos) << texte;
  Word mois = 0;
  ouvertureimpression::OuvrirEtImprimerEnPDF(
      "TFicheImpCalendrier", [page] { page->ButtonImprimerDetailleClick(nullptr); }, "",
      [&](TFicheImpressionListe& f) { mois = dynamic_cast<TFicheImpCalendrier&>(f).OptionsCalendrier().Mois; }, false);
  EXPECT_EQ(mois, Word(1u << 1));
}

}  // namespace ficheimpcalendrier_test
