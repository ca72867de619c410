// The output frame's states: the target buttons of the slots there are, the
// panels of each target, the e-mail's boxes enabled by its contents, the PDF
// files' boxes, the picture format ticked and the custom size enabled.
#include "print/modele/ReglesCibleGrille.h"

#include <gtest/gtest.h>

#include "print/options/OptionsRapport.h"

namespace reglesciblegrille_test {

TEST(ReglesCibleGrille, ATargetButtonPerSlotTheCurrentOneTicked) {
  struct {
    // Slots are named one by one in the table; the last case's empty braces leave every slot at
    // its default, which must show no button.
    TCiblesDisponibles d;
    // 1 ticks the printer, 2 the mail and 3 the PDF; 4 has no button of its own, so all three must
    // come out unticked.
    Integer cible;
    bool imprimante, mail, pdf;  // shown
    bool cocheImprimante, cocheMail, cochePdf;
  } const cas[] = {
      {{.Imprimante = true, .Mail = true, .Pdf = true}, 1, true, true, true, true, false, false},
      {{.Imprimante = true, .Mail = false, .Pdf = true}, 3, true, false, true, false, false, true},
      {{.Imprimante = true, .Mail = true, .Pdf = true}, 2, true, true, true, false, true, false},
      // The publication: no button shown, none ticked.
      {{}, 4, false, false, false, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cible);
    TVueCibleGrille v;
    // Shown and ticked are separate answers: the slots decide which buttons appear, the current
    // target which one is ticked. In the second case the mail slot is missing, so its button is
    // hidden while target 3 still ticks the PDF.
    ReglerBoutonsCible(c.d, c.cible, v);
    EXPECT_EQ(v.RBCibleImprimante.Visible, c.imprimante);
    EXPECT_EQ(v.RBCibleEmail.Visible, c.mail);
    EXPECT_EQ(v.RBCiblePDF.Visible, c.pdf);
    EXPECT_EQ(v.RBCibleImprimante.Coche, c.cocheImprimante);
    EXPECT_EQ(v.RBCibleEmail.Coche, c.cocheMail);
    EXPECT_EQ(v.RBCiblePDF.Coche, c.cochePdf);
  }
}

TEST(ReglesCibleGrille, ThePanelsOfEachTarget) {
  struct {
    Integer cible;
    // False stands for a target whose options are not there: targets 2 and 3 then lose the format
    // and size panels along with their own.
    bool avecOptions;
    bool imprimante, mail, pdf, format, taille;
  } const cas[] = {
      {1, true, true, false, false, false, false},
      {2, true, false, true, false, true, true},
      {3, true, false, false, true, true, true},
      {4, true, false, false, false, false, true},
      // A target without its options shows nothing.
      {2, false, false, false, false, false, false},
      {3, false, false, false, false, false, false},
      {0, true, false, false, false, false, false},
  };
  for (const auto& c : cas) {
    // The message runs both values together, so a failure of the second case is traced as "2true".
    SCOPED_TRACE(testing::Message() << c.cible << c.avecOptions);
    TVueCibleGrille v;
    ReglerPanneauxCible(c.cible, c.avecOptions, v);
    EXPECT_EQ(v.PanelImprimante.Visible, c.imprimante);
    EXPECT_EQ(v.PanelEmail.Visible, c.mail);
    EXPECT_EQ(v.PanelPDF.Visible, c.pdf);
    EXPECT_EQ(v.PanelFormat.Visible, c.format);
    EXPECT_EQ(v.PanelTaille.Visible, c.taille);
    // Every panel written, so that a panel shown before is hidden.
    for (const TEtatControle* e : {&v.PanelImprimante, &v.PanelEmail, &v.PanelPDF, &v.PanelFormat, &v.PanelTaille})
      EXPECT_TRUE(e->Visible.Ecrit());
  }
}

// Two options drive two separate groups of boxes: the printable document enables the choice of
// format, the preview in the editor enables the fit to the image. The third case has the preview
// without a printable document, which would catch a rule that mixed them up.
TEST(ReglesCibleGrille, TheMailBoxesFollowTheContents) {
  struct {
    bool imprimable, apercu, ajuster;
    Integer type;
  } const cas[] = {
      {true, false, true, DocumentPdf},
      {true, true, false, DocumentMhtml},
      {false, true, true, DocumentPdf},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.imprimable << c.apercu << c.ajuster << c.type);
    TOptionsCibleEmail o;
    o.DocumentImprimable = c.imprimable;
    o.ApercuDansEditeur = c.apercu;
    o.AjusterDansEditeur = c.ajuster;
    o.TypeDocument = c.type;
    TVueCibleGrille v;
    ReglerVueEmail(o, v);
    EXPECT_EQ(v.CBAvecVersionImp.Coche, c.imprimable);
    EXPECT_EQ(v.CBAvecImageEmail.Coche, c.apercu);
    // The fit-image box keeps its tick when disabled.
    EXPECT_EQ(v.CBAjusterImage.Coche, c.ajuster);
    // Enabled by the preview only: in the first case the box is ticked but disabled, in the second
    // unticked but enabled.
    EXPECT_EQ(v.CBAjusterImage.Actif, c.apercu);
    EXPECT_EQ(v.RB_HTML.Actif, c.imprimable);
    EXPECT_EQ(v.RB_PDF.Actif, c.imprimable);
    // The format stays ticked even where both buttons are disabled, as in the third case, so the
    // choice is still there when they are enabled again.
    EXPECT_EQ(v.RB_HTML.Coche, c.type == DocumentMhtml);
    EXPECT_EQ(v.RB_PDF.Coche, c.type == DocumentPdf);
  }
}

TEST(ReglesCibleGrille, ThePdfBoxes) {
  for (const bool plusieurs : {false, true}) {
    SCOPED_TRACE(plusieurs);
    TOptionsCiblePDF o;
    // The option stays true in both passes, so the box must be ticked even when a single document
    // hides it.
    o.UnDocumentParRessource = true;
    o.OuvertureDossier = false;
    TVueCibleGrille v;
    ReglerVuePDF(o, plusieurs, v);
    EXPECT_EQ(v.CBUnDocParRessource.Visible, plusieurs);
    EXPECT_TRUE(v.CBUnDocParRessource.Coche);
    EXPECT_FALSE(v.CBOuvertureDossier.Coche);
    // False could also be a value nobody set; this makes sure the rule wrote it.
    EXPECT_TRUE(v.CBOuvertureDossier.Coche.Ecrit());
  }
}

TEST(ReglesCibleGrille, TheFormatTickedAndTheCustomSizeEnabled) {
  for (const Integer format : {RenduA5, RenduA4, RenduA3, RenduPersonnalise}) {
    SCOPED_TRACE(format);
    TRenduImage r;
    r.Format = format;
    TVueCibleGrille v;
    ReglerVueFormat(r, v);
    // The size is passed by address because it may be absent; the null case is at the end of the
    // test.
    ReglerVueTaille(&r, v);
    EXPECT_EQ(v.RB_A5.Coche, format == RenduA5);
    EXPECT_EQ(v.RB_A4.Coche, format == RenduA4);
    EXPECT_EQ(v.RB_A3.Coche, format == RenduA3);
    EXPECT_EQ(v.RB_Personnalise.Coche, format == RenduPersonnalise);
    // Labels, fields and unit combos go together: the six are enabled for the custom format and
    // disabled for A5, A4 and A3.
    for (const TEtatControle* e : {&v.LabelTailleImageX, &v.LabelTailleImageY, &v.EditTailleImageX,
                                   &v.EditTailleImageY, &v.ComboTailleImageX, &v.ComboTailleImageY})
      EXPECT_EQ(bool(e->Actif), format == RenduPersonnalise);
  }
  // Without a picture size, the size is disabled.
  TVueCibleGrille v;
  // A null size must still write the disabled state, or a view used before would keep its fields
  // enabled.
  ReglerVueTaille(nullptr, v);
  EXPECT_FALSE(v.EditTailleImageX.Actif);
  EXPECT_TRUE(v.EditTailleImageX.Actif.Ecrit());
}

}  // namespace reglesciblegrille_test
