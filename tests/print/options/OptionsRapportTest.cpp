// Report and target options: defaults, the stored keys, reading only what
// exists, and the rule that keeps one e-mail output on.
#include "print/options/OptionsRapport.h"

#include <gtest/gtest.h>

#include "support/HookGuard.h"

namespace {

TEST(OptionsRapportTest, Defaults) {
  TOptionsRapportListe o;
  // The list report starts at 0, whereas the plain report it builds on starts at 1, as
  // ReportDefaultsAndItsKeysInTheirOrder checks.
  EXPECT_EQ(o.Orientation, 0);
  EXPECT_TRUE(o.ImprimerDate && o.ImprimerNumPage && o.ImprimerEtablissement);
  EXPECT_EQ(o.Police.Nom, "Arial");
  EXPECT_EQ(o.Police.TailleSouhaitee, 8);
  EXPECT_EQ(o.Police.TailleMin, 5);
  EXPECT_TRUE(o.AvecEntete);
  EXPECT_FALSE(o.AvecPied);
  EXPECT_EQ(o.CibleImprimante.Copies, 1);
  EXPECT_TRUE(o.CibleEmail.DocumentImprimable);
  EXPECT_FALSE(o.CibleEmail.ApercuDansEditeur);
  EXPECT_TRUE(o.CibleEmail.AjusterDansEditeur);
  EXPECT_EQ(o.CibleEmail.TypeDocument, DocumentPdf);
  EXPECT_EQ(o.CiblePDF.Rendu.Format, RenduA4);
  EXPECT_EQ(o.CiblePDF.Rendu.Largeur, 1024);
  EXPECT_EQ(o.CiblePDF.Rendu.Hauteur, 768);
  EXPECT_EQ(o.CiblePDF.MargesMinimales.Haut(), 0);
}

TEST(OptionsRapportTest, PrinterOffsetsGiveTheMinimumMargins) {
  // The hook must be in place before the options are built, because the margins are already filled
  // in when construction ends. The two resolutions differ so that the axes cannot be confused: 100
  // / 600 and 50 / 300 inch both make 0.4233 cm, while swapping the resolutions would give 0.847
  // and 0.212.
  testsupport::HookGuard h(EtatImprimanteHook, [] {
    TEtatImprimante e;
    e.Nom = "Bureau";
    e.ResolutionX = 600;
    e.ResolutionY = 300;
    e.DecalageX = 100;  // 0.4233 cm
    e.DecalageY = 50;
    return e;
  });
  TOptionsRapportListe o;
  EXPECT_NEAR(o.CibleImprimante.MargesMinimales.Gauche(), 0.42333, 1e-4);
  EXPECT_NEAR(o.CibleImprimante.MargesMinimales.Droite(), 0.42333, 1e-4);
  EXPECT_NEAR(o.CibleImprimante.MargesMinimales.Haut(), 0.42333, 1e-4);
  EXPECT_NEAR(o.CibleEmail.MargesMinimales.Bas(), 0.42333, 1e-4);
  // The e-mail target follows the printer's offsets, but the PDF target does not depend on a
  // printer and keeps 0.
  EXPECT_EQ(o.CiblePDF.MargesMinimales.Bas(), 0);
}

TEST(OptionsRapportTest, WritesTheKeysAndReadsThemBack) {
  TOptionsRapportListe o;
  o.Orientation = 1;
  o.ImprimerDate = false;
  o.Marges.SetHaut(1.5);
  o.Marges.SetDroite(0.75);
  o.Police = {"Courier New", 10, 6};
  o.AvecPied = true;
  o.TexteEntete = "Liste des élèves";
  o.TextePied = "Pied";
  o.CibleImprimante.NoirEtBlanc = true;
  o.CibleImprimante.FormatPapier = 8;
  o.CibleImprimante.Copies = 7;
  o.CibleEmail.TypeDocument = DocumentMhtml;
  o.CibleEmail.Rendu.Format = RenduPersonnalise;
  o.CiblePDF.Rendu.Largeur = 1600;
  o.CiblePDF.OuvertureDossier = true;
  TProprietes p;
  o.EcrireProprietes(p);
  // This list fixes the key names themselves. The reading below could not notice a renamed key if
  // the writer and the reader changed together, yet options already saved would no longer be
  // found.
  for (const char* cle :
       {"Orientation", "Page.Pied", "Page.Entete.NomBase", "Page.Entete.NomEtablissement", "Page.Entete.NumPage",
        "Page.Entete.Date", "Page.Marges.Haut", "Page.Marges.Bas", "Page.Marges.Gauche", "Page.Marges.Droite",
        "PolicePied.TailleSouhaitee", "PolicePied.TailleMin", "PolicePied.Nom", "CibleImprimante.CopiesTriees",
        "CibleImprimante.FormatPapier", "CibleImprimante.NoirEtBlanc", "CibleEmail.FormatDocument",
        "CibleEmail.TailleDocumentPersonnaliseX", "CibleEmail.TailleDocumentPersonnaliseY",
        "CibleEmail.UniteDocumentPersonnalise", "CibleEmail.DocumentImprimable", "CibleEmail.ApercuDansEditeur",
        "CibleEmail.AjusterDansEditeur", "CibleEmail.TypeDocument", "CiblePDF.FormatDocument",
        "CiblePDF.UnDocumentParRessource", "CiblePDF.OuvertureDossier", "AvecEntete", "AvecPied", "TexteEntete",
        "TextePied", "Police.TailleSouhaitee", "Police.TailleMin", "Police.Nom"})
    EXPECT_TRUE(p.Existe(cle)) << cle;
  EXPECT_FALSE(p.Existe("CibleImprimante.Copies"));  // the copies are not stored

  TOptionsRapportListe lu;
  lu.LireProprietes(p);
  EXPECT_EQ(lu.Orientation, 1);
  EXPECT_FALSE(lu.ImprimerDate);
  EXPECT_DOUBLE_EQ(lu.Marges.Haut(), 1.5);
  EXPECT_DOUBLE_EQ(lu.Marges.Droite(), 0.75);
  EXPECT_EQ(lu.Police.Nom, "Courier New");
  EXPECT_EQ(lu.Police.TailleSouhaitee, 10);
  EXPECT_TRUE(lu.AvecPied);
  EXPECT_EQ(lu.TexteEntete, "Liste des élèves");
  EXPECT_TRUE(lu.CibleImprimante.NoirEtBlanc);
  EXPECT_EQ(lu.CibleImprimante.FormatPapier, 8);
  // Seven copies were set before writing. A fresh object comes back to one, so a large print run
  // is not repeated from saved options.
  EXPECT_EQ(lu.CibleImprimante.Copies, 1);
  EXPECT_EQ(lu.CibleEmail.TypeDocument, DocumentMhtml);
  EXPECT_EQ(lu.CibleEmail.Rendu.Format, RenduPersonnalise);
  EXPECT_EQ(lu.CiblePDF.Rendu.Largeur, 1600);
  EXPECT_TRUE(lu.CiblePDF.OuvertureDossier);
}

TEST(OptionsRapportTest, ReadingTakesOnlyTheKeysThatExist) {
  TProprietes p;
  TypeValeurProp v;
  ChaineEnValeurProp("Verdana", v);
  p.AjouterValeur("Police.Nom", v);
  TOptionsRapportListe o;
  // A text different from the default is set before reading, which shows that an absent key keeps
  // the object's current value and does not reset it.
  o.TexteEntete = "gardé";
  o.LireProprietes(p);
  EXPECT_EQ(o.Police.Nom, "Verdana");
  EXPECT_EQ(o.Police.TailleSouhaitee, 8);
  EXPECT_EQ(o.TexteEntete, "gardé");
}

// The tree explicitly stores false for both outputs. Reading takes them, then switches
// DocumentImprimable back on, since a message needs at least one form of the document. The keys
// sit at the root here because the target is read directly, without its CibleEmail subtree.
TEST(OptionsRapportTest, EmailNeverEndsWithBothOutputsOff) {
  TProprietes p;
  TypeValeurProp v;
  BooleenEnValeurProp(false, v);
  p.AjouterValeur("DocumentImprimable", v);
  p.AjouterValeur("ApercuDansEditeur", v);
  TOptionsCibleEmail e;
  e.LireProprietes(p);
  EXPECT_TRUE(e.DocumentImprimable);
  EXPECT_FALSE(e.ApercuDansEditeur);
}

TEST(OptionsRapportTest, MarginsInMillimetres) {
  TMarges cm(impCentimetre);
  cm.SetGauche(1.2);
  cm.SetBas(2);
  // The index order is left 0, top 1, right 2, bottom 3. Any other index, such as 7, gives 0.
  EXPECT_DOUBLE_EQ(cm.MargeMm(0), 12);
  EXPECT_DOUBLE_EQ(cm.MargeMm(3), 20);
  EXPECT_EQ(cm.MargeMm(7), 0);
  TMarges pouces(impInch);
  pouces.SetHaut(1);
  EXPECT_DOUBLE_EQ(pouces.MargeMm(1), 25.4);
  // Only pixels need a converter: the centimetre and inch margins above were converted before this
  // one was set up. 96 pixels at 96 dpi make one inch.
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TMarges px(impPixel);
  px.SetDroite(96);
  EXPECT_NEAR(px.MargeMm(2), 25.4, 1e-9);
}

TEST(OptionsRapportTest, CustomSizeInTenthsOfMillimetres) {
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({96, 96}, {96, 96}));
  TRenduImage r;
  r.Largeur = 96;
  r.Hauteur = 300;
  Integer l = 0, h = 0;
  // Tenths of a millimetre are rounded to the nearest: 96 pixels at 96 dpi are 254, and 300 pixels
  // are 300 * 254 / 96 = 793.75, hence 794.
  r.DimensionsPersonnaliseesDixiemesMm(l, h);
  EXPECT_EQ(l, 254);
  EXPECT_EQ(h, 794);  // 793.75
  TRenduImage copie;
  copie.Copier(r);
  EXPECT_EQ(copie.Hauteur, 300);
}

// The names of a tree's values as it keeps them (sorted by name: the writers
// write in the report's order, the tree files them by name), subtrees as
// "name{...}".
std::string OrdreDesCles(const TProprietes& p) {
  std::string s;
  for (Integer i = 0; i < p.Nombre(); ++i) {
    std::string nom;
    TypeValeurProp v;
    // The values are visited by index, so the string shows the order held by the tree and not the
    // order of writing.
    p.LireParIndice(i, nom, v);
    s += (s.empty() ? "" : " ") + nom;
    // A subtree is walked by the same function, and its content follows its name in braces, for
    // example "Police{Nom TailleMin TailleSouhaitee}". The kind is tested first because only such
    // a value can be taken as a tree.
    if (v.Genre == tvProprietes) s += "{" + OrdreDesCles(*ValeurPropEnProprietes(v)) + "}";
  }
  return s;
}

TEST(OptionsRapportTest, ReportDefaultsAndItsKeysInTheirOrder) {
  TOptionsRapport r;
  EXPECT_EQ(r.Orientation, 1);
  for (Integer i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r.Marges.Marge(i), 1.0) << i;
  EXPECT_DOUBLE_EQ(r.MargesHautEtBas.Haut(), 0.5);
  EXPECT_DOUBLE_EQ(r.MargesHautEtBas.Bas(), 0.5);
  EXPECT_DOUBLE_EQ(r.MargePied.Vertical(), 0.3);
  EXPECT_EQ(r.PoliceEntete.Nom, "Arial");
  EXPECT_EQ(r.PolicePied.TailleMin, 5);
  EXPECT_EQ(r.CopiesParFeuille, 1);
  EXPECT_TRUE(r.LignesPied.empty());

  // The empty middle line is there to test the joining. The footer is stored as one string with CR
  // LF between lines, and reading must split it back into three lines, not two.
  r.LignesPied = {"Collège Jean Moulin", "", "Année 2026"};
  r.Marges.SetGauche(1.5);
  TProprietes p;
  r.EcrireProprietes(p);
  // The exact string also shows what is left out: PoliceEntete, CopiesParFeuille, MargesHautEtBas
  // and MargePied have no key.
  EXPECT_EQ(OrdreDesCles(p),
            "Orientation Page{Entete{Date NomBase NomEtablissement NumPage} Marges{Bas Droite Gauche Haut} Pied} "
            "PolicePied{Nom TailleMin TailleSouhaitee}");
  EXPECT_EQ(p.LireChaine("Page.Pied", ""), "Collège Jean Moulin\r\n\r\nAnnée 2026");
  TOptionsRapport lu;
  lu.LireProprietes(p);
  EXPECT_EQ(lu.LignesPied, r.LignesPied);
  EXPECT_DOUBLE_EQ(lu.Marges.Gauche(), 1.5);
  EXPECT_EQ(lu.Marges.Unite(), impCentimetre);

  // The list report: its targets in subtrees of their own, after the report's keys.
  TOptionsRapportListe l;
  EXPECT_EQ(l.Orientation, 0);
  TProprietes pl;
  l.EcrireProprietes(pl);
  // The three targets do not store the same keys: only the e-mail one has TypeDocument, only the
  // PDF one has UnDocumentParRessource, and the printer one has no image size.
  EXPECT_EQ(OrdreDesCles(pl),
            "AvecEntete AvecPied CibleEmail{AjusterDansEditeur ApercuDansEditeur DocumentImprimable FormatDocument "
            "TailleDocumentPersonnaliseX TailleDocumentPersonnaliseY TypeDocument UniteDocumentPersonnalise} "
            "CibleImprimante{CopiesTriees FormatPapier NoirEtBlanc} CiblePDF{FormatDocument OuvertureDossier "
            "TailleDocumentPersonnaliseX TailleDocumentPersonnaliseY UnDocumentParRessource "
            "UniteDocumentPersonnalise} Orientation Page{Entete{Date NomBase NomEtablissement NumPage} "
            "Marges{Bas Droite Gauche Haut} Pied} Police{Nom TailleMin TailleSouhaitee} "
            "PolicePied{Nom TailleMin TailleSouhaitee} TexteEntete TextePied");
}

TEST(OptionsRapportTest, PrintableOptionsDefaultsKeysAndLineHeights) {
  TOptionsImprimable o;
  EXPECT_EQ(o.GestionRenvois, impRenvoisAucun);
  EXPECT_EQ(o.Police.TailleMin, 3);
  EXPECT_EQ(o.RenduTitre.Police.TailleSouhaitee, 12);
  EXPECT_EQ(o.RenduTitre.Police.Nom, "");
  EXPECT_EQ(o.RenduTitre.StylePolice, StyleGras);
  EXPECT_EQ(o.RenduTitre.Alignement, AlignementCentre);
  EXPECT_EQ(o.Titre, "Titre non précisé");
  EXPECT_DOUBLE_EQ(o.GouttieresBlocs.Horizontal(), 1.0);
  o.GestionRenvois = impRenvoisApresPage;
  o.PoliceCommentaire.Nom = "Times New Roman";
  TProprietes p;
  o.EcrireProprietes(p);
  // Of the title's rendering only the font is stored. Its style and alignment, like the title
  // text, have no key and start again from their defaults.
  EXPECT_EQ(OrdreDesCles(p),
            "EstRenvoisParBloc GestionRenvois Police{Nom TailleMin TailleSouhaitee} "
            "PoliceCommentaire{Nom TailleMin TailleSouhaitee} RenduTitre{Police{Nom TailleMin TailleSouhaitee}}");
  TOptionsImprimable lu;
  lu.LireProprietes(p);
  EXPECT_EQ(lu.GestionRenvois, impRenvoisApresPage);
  EXPECT_EQ(lu.PoliceCommentaire.Nom, "Times New Roman");

  // At 600 dpi: 8 points are 66 pixels, 0.05 cm 11 pixels, 0.04 cm 9.
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({600, 600}, {96, 96}));
  EXPECT_EQ(o.Police.TaillePixels(), 66);
  // The argument adds points to the wanted size: 8 + 4 = 12 points, and 12 * 600 / 72 = 100
  // pixels. Without it 8 points make 66.67, cut to 66; the minimum of 3 points makes 25.
  EXPECT_EQ(o.Police.TaillePixels(4), 100);
  EXPECT_EQ(o.Police.TaillePixelsMin(), 25);
  EXPECT_EQ(o.HauteurLignePolice(), 66 + 11 + 11);
  // This is integer arithmetic: 27 / 4 gives 6 pixels.
  EXPECT_EQ(o.EspacementTexte(), 3 * 9 / 4);
}

TEST(OptionsRapportTest, MarginsInPixels) {
  // The horizontal and vertical resolutions differ, so the index chooses the axis as well as the
  // margin. The same 2.54 cm gives 600 pixels on the left (0) and 300 at the top (1).
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({600, 300}, {96, 96}));
  struct Cas {
    TypeUniteImp unite;
    Extended valeur;
    Integer indice, pixels;
  } cas[] = {
      {impCentimetre, 2.54, 0, 600}, {impCentimetre, 2.54, 1, 300}, {impCentimetre, 1.0, 2, 236},
      {impInch, 0.5, 3, 150},        {impInch, 0.5, 0, 300},        {impPixel, 10.5, 1, 11},
      {impPixel, 10.49, 2, 10},
  };
  for (const Cas& c : cas) {
    TMarges m(c.unite);
    m.DefinirMarge(c.indice, c.valeur);
    // Results are rounded to the nearest pixel: 1 cm on the right is 236.2, hence 236. A half goes
    // up, 10.5 giving 11, where rounding to even would give 10.
    EXPECT_EQ(m.EnPixels(c.indice), c.pixels) << c.unite << " " << c.valeur << " " << c.indice;
  }
  // Device pixels to millimetres go through the screen's pixels.
  TMarges px(impPixel);
  px.SetGauche(600);
  EXPECT_NEAR(px.EnMillimetres(0), 25.4, 1e-9);
}

TEST(OptionsRapportTest, ImageSizes) {
  TPorteeConvertisseurUnitesImp portee(TConvertisseurUnitesImp({600, 600}, {96, 96}));
  TRenduImage r;
  Integer l = 0, h = 0;
  r.Format = RenduPersonnalise;
  // The size in pixels is counted at the screen's 96 dpi, not at the device's 600: 1024 * 254 / 96
  // = 2709.3 and 768 * 254 / 96 = 2032. Asking for pixels then returns the stored 1024, with no
  // loss from a trip through tenths.
  r.DimensionsDixiemesMm(l, h);
  EXPECT_EQ(l, 2709);
  EXPECT_EQ(h, 2032);
  r.DimensionsPixels(l, h);
  EXPECT_EQ(l, 1024);
  r.Format = RenduA4;
  r.DimensionsDixiemesMm(l, h);
  EXPECT_EQ(l, 2100);
  EXPECT_EQ(h, 2970);
  r.DimensionsPixels(l, h);
  EXPECT_EQ(l, 793);  // 210 mm at 96 dpi, rounded down
  EXPECT_EQ(h, 1122);

  // The screen target's image is a custom size; its keys may sit in "ImageHTML".
  TOptionsCibleImage image;
  EXPECT_EQ(image.Rendu.Format, RenduPersonnalise);
  TProprietes p;
  TypeValeurProp v;
  EntierEnValeurProp(1280, v);
  p.EcrireValeur("ImageHTML.TailleDocumentPersonnaliseX", v);
  EntierEnValeurProp(640, v);
  p.EcrireValeur("TailleDocumentPersonnaliseX", v);
  image.LireProprietes(p);
  // Both places hold a width, and the one in "ImageHTML" wins although the root key was written
  // last.
  EXPECT_EQ(image.Rendu.Largeur, 1280);
}

}  // namespace
