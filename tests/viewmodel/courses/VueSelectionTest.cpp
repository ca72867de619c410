// The selection dialog's filters: what the kind's settings show and tick,
// the captions that follow the kind, the course card and the sort, and when
// "Valider" may be clicked.
#include "viewmodel/courses/VueSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/Traduction.h"
#include "support/HookGuard.h"

namespace vueselectiontest {

class VueSelection : public testing::Test {
 protected:
  void SetUp() override { hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; }); }
  testsupport::HookGuard hooks_;
};

// The teachers' settings as a course asks them: the extracted box and the
// two teacher boxes shown; a box the kind does not show still carries the
// user's tick, for the kind that shows it.
TEST_F(VueSelection, TheSettingsShowTheirBoxesAndTickThem) {
  TypeReglagesSelection r;
  r.AvecExtraits = r.AvecIntervenants = r.AvecTri = 1;
  r.ExtraitsUniquement = r.NonIntervenantsUniquement = r.CapaciteUniquement = 1;
  TVueSelection v;
  ReglerVueSelection({.Genre = GS_Professeurs, .Reglages = r}, v);
  const struct {
    const char* Nom;
    const TEtatControle& Etat;
    bool Visible, Coche;
  } cases[] = {{"extraits", v.CheckBoxExtrait, true, true},
               {"cursus", v.CheckBoxCursus, false, false},
               {"capacite", v.CheckBoxCapacite, false, true},
               {"site", v.CheckBoxSiteCompatible, false, false},
               {"intervenants", v.CheckBoxIntervenant, true, false},
               {"non intervenants", v.CheckBoxNonIntervenant, true, true},
               {"profs de la matiere", v.CheckBoxProfDeLaMatiere, false, false},
               {"types", v.CheckBoxTypeAdequat, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Etat.Visible, c.Visible);
    EXPECT_EQ(c.Etat.Coche, c.Coche);
    EXPECT_TRUE(c.Etat.Visible.Ecrit() && c.Etat.Coche.Ecrit());
  }
  // The heading of the restriction boxes and the separator above it; no
  // free-time choice, so no second separator.
  EXPECT_TRUE(v.LabelUniquement.Visible);
  EXPECT_TRUE(v.PanelSeparateur.Visible);
  EXPECT_FALSE(v.PanelSeparateur2.Visible);
  EXPECT_FALSE(v.BtnTotalementLibre.Visible);
  EXPECT_TRUE(v.PanelTri.Visible);
  EXPECT_EQ(v.LabelMenu.Legende, "EcrSelecTriParNom");
  // The button's own state is another rule's.
  EXPECT_FALSE(v.BoutonValider.Ecrit());
}

// The free-time choices of a placed course: one of the two ticked, spoken
// of every course when the card holds several.
TEST_F(VueSelection, TheFreeTimeChoices) {
  const struct {
    Byte Toute;
    bool Plusieurs;
    bool Totalement;
    const char *LegendeTotalement, *LegendePartiellement;
  } cas[] = {{1, false, true, "EcrSelecLibreSurPeriode", "EcrSelecPartiellementLibreSurPeriode"},
             {0, false, false, "EcrSelecLibreSurPeriode", "EcrSelecPartiellementLibreSurPeriode"},
             {0, true, false, "EcrSelecBtnTotalementLibre", "EcrSelecBtnPartiellementLibre"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Toute) << c.Plusieurs);
    TypeReglagesSelection r;
    r.AvecLibre = r.AvecCapacite = 1;
    r.LibreSurTouteLaPeriode = c.Toute;
    TVueSelection v;
    ReglerVueSelection({.Genre = GS_Salles, .Reglages = r, .PlusieursCours = c.Plusieurs}, v);
    EXPECT_TRUE(v.BtnTotalementLibre.Visible && v.BtnPartiellementLibre.Visible);
    EXPECT_EQ(v.BtnTotalementLibre.Coche, c.Totalement);
    EXPECT_EQ(v.BtnPartiellementLibre.Coche, !c.Totalement);
    EXPECT_EQ(v.BtnTotalementLibre.Legende, c.LegendeTotalement);
    EXPECT_EQ(v.BtnPartiellementLibre.Legende, c.LegendePartiellement);
    // Between the free-time choices and the restriction boxes.
    EXPECT_TRUE(v.PanelSeparateur2.Visible);
  }
}

TEST_F(VueSelection, TheCaptionsOfTheKindAndOfTheSort) {
  const struct {
    Byte Genre;
    const char* Extraits;
  } genres[] = {{GS_Matieres, "EcrSelecUniquementExtraites"}, {GS_PartiesOption, "EcrSelecUniquementExtraites"},
                {GS_Salles, "EcrSelecUniquementExtraites"},   {GS_Professeurs, "EcrSelecUniquementExtraits"},
                {GS_Classes, "EcrSelecUniquementExtraits"},   {GS_PartiesTD, "EcrSelecUniquementExtraits"}};
  for (const auto& g : genres) {
    TVueSelection v;
    ReglerVueSelection({.Genre = g.Genre}, v);
    EXPECT_EQ(v.CheckBoxExtrait.Legende, g.Extraits) << int(g.Genre);
  }
  // The rooms sorted by site, when sites are in use; by a family, its name
  // after the key, when its record was read.
  TypeReglagesSelection r;
  r.CritereTri = CS_Site;
  TVueSelection site;
  ReglerVueSelection({.Genre = GS_Salles, .Reglages = r, .SitesUtilises = true}, site);
  EXPECT_EQ(site.LabelMenu.Legende, "EcrSelecTriParSite");
  r.FamilleTri = 1;
  for (const auto& [nom, attendu] : {std::pair<std::optional<std::string>, std::string>{"Bloc A", "EcrSelecTriPar Bloc A"},
                                     {std::nullopt, "EcrSelecTriPar"}}) {
    TVueSelection v;
    ReglerVueSelection({.Genre = GS_Salles, .Reglages = r, .NomFamilleTri = nom}, v);
    EXPECT_EQ(v.LabelMenu.Legende, attendu);
  }
}

TEST_F(VueSelection, TheNewButtonAndValider) {
  const struct {
    Byte AvecNouveau;
    bool Consultation, Visible;
  } nouveaux[] = {{0, false, false}, {1, false, true}, {1, true, false}};
  for (const auto& n : nouveaux) {
    TVueSelection v;
    ReglerVueSelection({.AvecNouveau = n.AvecNouveau, .Consultation = n.Consultation}, v);
    EXPECT_EQ(v.PanelNouveau.Visible, n.Visible) << int(n.AvecNouveau) << n.Consultation;
  }
  const struct {
    bool FermerSeulement, Consultation, Validables;
    bool Visible, Actif;
  } validations[] = {{false, false, true, true, true},
                     {false, false, false, true, false},
                     // A dialog that only closes hides the button and
                     // never validates (a double click asks the button).
                     {true, false, true, false, false},
                     {false, true, true, true, false}};
  for (const auto& c : validations) {
    SCOPED_TRACE(testing::Message() << c.FermerSeulement << c.Consultation << c.Validables);
    TVueSelection v;
    ReglerValidationSelection(c.FermerSeulement, c.Consultation, c.Validables, v);
    EXPECT_EQ(v.BoutonValider.Visible, c.Visible);
    EXPECT_EQ(v.BoutonValider.Actif, c.Actif);
    EXPECT_FALSE(v.CheckBoxExtrait.Ecrit());
  }
}

}  // namespace vueselectiontest
