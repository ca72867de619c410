// The print-settings panel's rules without its widgets: the target's part,
// the e-mail boxes, a format block, the choice of the data when a count is
// nothing, and the report mode.
#include "ui/skin/dialogs/VueImprimante.h"

#include <gtest/gtest.h>

namespace vueimprimantetest {

// Target 1 is the printer, 2 the e-mail and 3 the PDF. The same options serve all three, so what
// differs in the view comes from the target alone.
TEST(VueImprimante, EachTargetShowsItsPartFilledFromTheOptions) {
  TOptionsRapportListe o;
  o.CibleImprimante.NoirEtBlanc = true;
  o.CibleEmail.Rendu.Format = RenduPersonnalise;
  o.CiblePDF.Rendu.Format = RenduA3;
  o.CiblePDF.OuvertureDossier = true;
  for (Integer cible : {1, 2, 3}) {
    SCOPED_TRACE(cible);
    // A new view for each target: Ecrit() tells whether a control was written, and a reused view
    // could still carry the marks of the target before.
    TVueImprimante v;
    ReglerVueCible(cible, o, false, v);
    EXPECT_EQ(v.panneauImprimante_.Visible, cible == 1);
    EXPECT_EQ(v.panneauEmail_.Visible, cible == 2);
    EXPECT_EQ(v.panneauPDF_.Visible, cible == 3);
    EXPECT_EQ(v.BtnApercu.Visible, cible != 3);
    // A custom e-mail image fixes the orientation; a PDF of a paper format
    // does not.
    EXPECT_EQ(v.groupeOrientation_.Actif, cible != 2);
    // Only the shown part's controls are written: the others keep theirs.
    EXPECT_EQ(v.ChkNoirEtBlanc.Ecrit(), cible == 1);
    EXPECT_EQ(v.ChkVersionImprimable.Ecrit(), cible == 2);
    EXPECT_EQ(v.ChkOuvertureDossier.Ecrit(), cible == 3);
    if (cible == 1) {
      EXPECT_TRUE(v.ChkNoirEtBlanc.Coche);
    }
    if (cible == 3) {
      EXPECT_TRUE(v.ChkOuvertureDossier.Coche);
      // One document per resource only where the screen offers it.
      EXPECT_FALSE(v.ChkUnDocumentParRessource.Visible);
    }
  }
}

TEST(VueImprimante, TheTargetButtonsShowWhatIsOffered) {
  TVueImprimante v;
  // The flags offer printer, e-mail and PDF in that order, and the number is the target to tick.
  // The other two end up unticked, whether offered or not.
  ReglerVueSorties(true, false, true, 3, v);
  EXPECT_TRUE(v.RbImprimante.Visible);
  EXPECT_FALSE(v.RbEmail.Visible);
  EXPECT_TRUE(v.RbPDF.Visible);
  EXPECT_FALSE(v.RbImprimante.Coche);
  EXPECT_FALSE(v.RbEmail.Coche);
  EXPECT_TRUE(v.RbPDF.Coche);
}

TEST(VueImprimante, TheEmailBoxesNeverBothOff) {
  // Switching off the only box that is on switches the other on: in the first row the printable
  // version is on alone, the click turns it off, and the preview takes its place. Ticking a box
  // leaves the other alone.
  struct {
    bool imprimable, apercu;    // before
    bool clicImprimable, coche;  // the click
    bool imprimableApres, apercuApres;
  } const cas[] = {
      {true, false, true, false, false, true},   // the printable version off: the preview on
      {false, true, false, false, true, false},  // the preview off: the printable version on
      {true, true, true, false, false, true},    // the other already on stays so
      {true, true, false, false, true, false},
      {false, true, true, true, true, true},
      {true, false, false, true, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.imprimable << c.apercu << c.clicImprimable << c.coche);
    TOptionsCibleEmail e;
    e.DocumentImprimable = c.imprimable;
    e.ApercuDansEditeur = c.apercu;
    CliquerCaseEmail(e, c.clicImprimable, c.coche);
    EXPECT_EQ(e.DocumentImprimable, c.imprimableApres);
    EXPECT_EQ(e.ApercuDansEditeur, c.apercuApres);
    TVueImprimante v;
    // Filled from the options after the click: the two document types follow the printable
    // version, and the fitting follows the preview.
    ReglerVueEmail(e, v);
    EXPECT_EQ(v.ChkVersionImprimable.Coche, c.imprimableApres);
    EXPECT_EQ(v.rbMhtml_.Actif, c.imprimableApres);
    EXPECT_EQ(v.rbPdfDoc_.Actif, c.imprimableApres);
    EXPECT_EQ(v.ChkApercuEmail.Coche, c.apercuApres);
    EXPECT_EQ(v.ChkAjuster.Actif, c.apercuApres);
  }
}

TEST(VueImprimante, TheEmailBoxesTickTheDocumentTypeAndTheFitting) {
  TOptionsCibleEmail e;
  e.TypeDocument = DocumentMhtml;
  e.AjusterDansEditeur = false;
  TVueImprimante v;
  ReglerVueEmail(e, v);
  EXPECT_TRUE(v.rbMhtml_.Coche);
  EXPECT_FALSE(v.rbPdfDoc_.Coche);
  // The fitting keeps its tick while disabled.
  EXPECT_FALSE(v.ChkAjuster.Coche);
  // An unticked box alone would not prove that the option reached it; Ecrit() does.
  EXPECT_TRUE(v.ChkAjuster.Ecrit());
}

TEST(VueImprimante, OnlyACustomFormatOpensItsSize) {
  for (Integer format : {RenduA5, RenduA4, RenduA3, RenduPersonnalise}) {
    SCOPED_TRACE(format);
    TRenduImage r;
    r.Format = format;
    TVueBlocFormat v;
    ReglerVueBlocFormat(r, v);
    // The format number is also the index of its button, so the order of Formats must follow the
    // constants.
    for (Integer i = 0; i < 4; ++i) EXPECT_EQ(v.Formats[std::size_t(i)].Coche, i == format);
    EXPECT_EQ(v.Personnalise.Actif, format == RenduPersonnalise);
  }
}

TEST(VueImprimante, ACountOfNothingMovesTheChoice) {
  // The choices are numbered 0 for the selection, 1 for the extraction and 2 for all. An emptied
  // selection moves to the extraction, then to all; an emptied extraction moves to all, then to
  // the selection. Hidden or disabled choices are passed over, and an emptied "all" answers
  // itself.
  struct {
    const char* quoi;
    std::array<bool, 3> coche, visible, actif;
    // The choice being counted, which need not be the ticked one: a count of 0 for an unticked
    // choice moves nothing.
    Integer choix;
    Cardinal n;
    // The choice to move to, or -1 to stay. With nothing ticked, even a good count asks for a
    // choice: 2 in the extraction gives 0, the selection.
    Integer autre;
  } const cas[] = {
      {"selection emptied", {true, false, false}, {true, true, true}, {true, true, true}, 0, 0, 1},
      {"selection emptied, extraction hidden", {true, false, false}, {true, false, true}, {true, true, true}, 0, 0, 2},
      {"selection emptied, extraction disabled", {true, false, false}, {true, true, true}, {true, false, true}, 0, 0, 2},
      {"selection emptied, not ticked", {false, true, false}, {true, true, true}, {true, true, true}, 0, 0, -1},
      {"selection counted", {true, false, false}, {true, true, true}, {true, true, true}, 0, 3, -1},
      {"extraction emptied", {false, true, false}, {true, true, true}, {true, true, true}, 1, 0, 2},
      {"extraction emptied, all disabled", {false, true, false}, {true, true, true}, {true, true, false}, 1, 0, 0},
      {"extraction counted, nothing ticked", {false, false, false}, {true, true, true}, {true, true, true}, 1, 2, 0},
      {"extraction counted", {false, false, true}, {true, true, true}, {true, true, true}, 1, 2, -1},
      {"all emptied", {true, false, false}, {true, true, true}, {true, true, true}, 2, 0, 2},
      {"all counted", {true, false, false}, {true, true, true}, {true, true, true}, 2, 5, -1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    TChoixRessources r;
    r.Coche = c.coche;
    r.Visible = c.visible;
    r.Actif = c.actif;
    TVueImprimante v;
    // The new choice is only returned. The buttons keep the ticks they came with, as checked
    // below, so moving the tick is left to the caller.
    EXPECT_EQ(CompterRessources(r, c.choix, c.n, v), c.autre);
    const TEtatControle* const boutons[3] = {&v.RbSelection, &v.RbExtraction, &v.RbTout};
    for (std::size_t i = 0; i < 3; ++i) {
      // The counted choice enabled with something to print, the others
      // left as they are.
      EXPECT_EQ(boutons[i]->Actif, i == std::size_t(c.choix) ? c.n != 0 : c.actif[i]);
      EXPECT_EQ(boutons[i]->Visible, c.visible[i]);
      EXPECT_EQ(boutons[i]->Coche, c.coche[i]);
    }
  }
}

TEST(VueImprimante, TheListAloneModeHidesTheTargetsAndButtons) {
  // Mode 1 is the list alone, while 0 and 2 give the same view here. Target 3 is tried beside
  // target 1 because it hides the preview by itself.
  for (Byte mode : {Byte(0), Byte(1), Byte(2)})
    for (Integer cible : {1, 3}) {
      // The cast makes the trace print a digit and not a raw character.
      SCOPED_TRACE(testing::Message() << int(mode) << cible);
      TVueImprimante v;
      ReglerVueModeRapport(mode, cible, v);
      for (const TEtatControle* e : {&v.groupeSortie_, &v.espace_, &v.groupeRessources_, &v.BtnImprimer})
        EXPECT_EQ(e->Visible, mode != 1);
      // Both conditions count: mode 0 with target 3 hides the preview, mode 2 with target 1 shows
      // it.
      EXPECT_EQ(v.BtnApercu.Visible, mode != 1 && cible != 3);
    }
}

}  // namespace vueimprimantetest
