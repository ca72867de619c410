/*
 * Independent fillers each write their own part of one view, from the target number or from that
 * target's options. No filler reads or overwrites what another wrote, so they can be called in any
 * order and one part can be refreshed alone.
 */
#include "print/modele/ReglesCibleGrille.h"

#include "print/options/OptionsRapport.h"

// Showing and ticking are decided separately: a current target without its slot is ticked but
// hidden, and target 4 ticks none of the three.
void ReglerBoutonsCible(const TCiblesDisponibles& d, Integer cibleCourante, TVueCibleGrille& v) {
  v.RBCibleImprimante.Visible = d.Imprimante;
  v.RBCibleEmail.Visible = d.Mail;
  v.RBCiblePDF.Visible = d.Pdf;
  v.RBCibleImprimante.Coche = cibleCourante == 1;
  v.RBCibleEmail.Coche = cibleCourante == 2;
  v.RBCiblePDF.Coche = cibleCourante == 3;
}

void ReglerPanneauxCible(Integer cibleCourante, bool avecOptions, TVueCibleGrille& v) {
  const bool image = avecOptions && (cibleCourante == 2 || cibleCourante == 3);
  v.PanelImprimante.Visible = cibleCourante == 1;
  v.PanelEmail.Visible = avecOptions && cibleCourante == 2;
  v.PanelPDF.Visible = avecOptions && cibleCourante == 3;
  v.PanelFormat.Visible = image;
  // Target 4 shows the size panel even when avecOptions is false, whereas targets 2 and 3 need the
  // options.
  v.PanelTaille.Visible = image || cibleCourante == 4;
}

void ReglerVueEmail(const TOptionsCibleEmail& o, TVueCibleGrille& v) {
  v.CBAvecVersionImp.Coche = o.DocumentImprimable;
  v.CBAvecImageEmail.Coche = o.ApercuDansEditeur;
  v.CBAjusterImage.Coche = o.AjusterDansEditeur;
  // Disabling leaves the tick alone, so the stored choice stays displayed while the preview is
  // off.
  v.CBAjusterImage.Actif = o.ApercuDansEditeur;
  v.RB_HTML.Coche = o.TypeDocument == DocumentMhtml;
  v.RB_PDF.Coche = o.TypeDocument == DocumentPdf;
  v.RB_HTML.Actif = o.DocumentImprimable;
  v.RB_PDF.Actif = o.DocumentImprimable;
}

void ReglerVuePDF(const TOptionsCiblePDF& o, bool avecUnDocumentParRessource, TVueCibleGrille& v) {
  v.CBUnDocParRessource.Visible = avecUnDocumentParRessource;
  v.CBUnDocParRessource.Coche = o.UnDocumentParRessource;
  v.CBOuvertureDossier.Coche = o.OuvertureDossier;
}

void ReglerVueFormat(const TRenduImage& r, TVueCibleGrille& v) {
  v.RB_A5.Coche = r.Format == RenduA5;
  v.RB_A4.Coche = r.Format == RenduA4;
  v.RB_A3.Coche = r.Format == RenduA3;
  v.RB_Personnalise.Coche = r.Format == RenduPersonnalise;
}

void ReglerVueTaille(const TRenduImage* r, TVueCibleGrille& v) {
  // The null test must come first, since r is dereferenced right after it.
  const bool actif = r && r->Format == RenduPersonnalise;
  for (TEtatControle* e : {&v.LabelTailleImageX, &v.LabelTailleImageY, &v.EditTailleImageX, &v.EditTailleImageY,
                           &v.ComboTailleImageX, &v.ComboTailleImageY})
    e->Actif = actif;
}
