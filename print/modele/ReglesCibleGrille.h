// The state rules of the grid print screens' output frame
// (print/grids/CadreImpGrilleCible.h), without a widget: which target
// buttons show and which is ticked, which panels show for the current
// target, what the e-mail's and the PDF files' boxes tick and enable, the
// picture format ticked and the custom size enabled. The frame gathers the
// options, these rules fill its view (TVueCibleGrille, a member per
// control, named as the control) and the frame applies it. Targets are the
// report's slots: 1 printer, 2 e-mail, 3 PDF file, 4 the web publication's
// pictures. Qt-free.
//
//   TVueCibleGrille vue;
//   ReglerBoutonsCible({.Imprimante = true, .Pdf = true}, 3, vue);
//   ReglerPanneauxCible(3, true, vue);
//   ReglerVuePDF(optionsPdf, avecUnDocumentParRessource, vue);
//   ReglerVueFormat(optionsPdf.Rendu, vue);
#pragma once

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

struct TRenduImage;
class TOptionsCibleEmail;
class TOptionsCiblePDF;

struct TVueCibleGrille {
  TEtatControle RBCibleImprimante, RBCibleEmail, RBCiblePDF;
  TEtatControle PanelImprimante, PanelEmail, PanelPDF, PanelFormat, PanelTaille;
  TEtatControle CBAvecVersionImp, CBAvecImageEmail, CBAjusterImage, RB_HTML, RB_PDF;
  TEtatControle CBUnDocParRessource, CBOuvertureDossier;
  TEtatControle RB_A5, RB_A4, RB_A3, RB_Personnalise;
  TEtatControle LabelTailleImageX, LabelTailleImageY, EditTailleImageX, EditTailleImageY, ComboTailleImageX,
      ComboTailleImageY;
};

// The target slots the screen's report has.
struct TCiblesDisponibles {
  bool Imprimante = false, Mail = false, Pdf = false;
};

// A button per slot that exists, the current target's ticked.
void ReglerBoutonsCible(const TCiblesDisponibles& d, Integer cibleCourante, TVueCibleGrille& v);
// The panels of the current target, every other hidden: the printer's; the
// e-mail's or the PDF files' with the format and the custom size beside
// them (when the target's options exist, `avecOptions`); the custom size
// alone for the publication.
void ReglerPanneauxCible(Integer cibleCourante, bool avecOptions, TVueCibleGrille& v);
// The e-mail's contents ticked from its options; the document kinds
// enabled with the printable version, the fit-image box with the preview.
void ReglerVueEmail(const TOptionsCibleEmail& o, TVueCibleGrille& v);
// The PDF files' boxes; one document per resource only where the screen
// prints several resources.
void ReglerVuePDF(const TOptionsCiblePDF& o, bool avecUnDocumentParRessource, TVueCibleGrille& v);
// The format's button ticked.
void ReglerVueFormat(const TRenduImage& r, TVueCibleGrille& v);
// The custom size's labels, edits and unit combos enabled with the custom
// format (all disabled without a picture size, `r` nullptr).
void ReglerVueTaille(const TRenduImage* r, TVueCibleGrille& v);
