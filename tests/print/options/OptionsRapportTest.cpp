// Report and target options: defaults, the stored keys, reading only what
// exists, and the rule that keeps one e-mail output on.
#include "print/options/OptionsRapport.h"

#include <gtest/gtest.h>

#include "support/HookGuard.h"

namespace {

TEST(OptionsRapportTest, Defaults) {
  TOptionsRapportListe o;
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
  o.TexteEntete = "gardé";
  o.LireProprietes(p);
  EXPECT_EQ(o.Police.Nom, "Verdana");
  EXPECT_EQ(o.Police.TailleSouhaitee, 8);
  EXPECT_EQ(o.TexteEntete, "gardé");
}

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
  EXPECT_DOUBLE_EQ(cm.MargeMm(0), 12);
  EXPECT_DOUBLE_EQ(cm.MargeMm(3), 20);
  EXPECT_EQ(cm.MargeMm(7), 0);
  TMarges pouces(impInch);
  pouces.SetHaut(1);
  EXPECT_DOUBLE_EQ(pouces.MargeMm(1), 25.4);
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
  r.DimensionsPersonnaliseesDixiemesMm(l, h);
  EXPECT_EQ(l, 254);
  EXPECT_EQ(h, 794);  // 793.75
  TRenduImage copie;
  copie.Copier(r);
  EXPECT_EQ(copie.Hauteur, 300);
}

}  // namespace
