// The print-settings panel's state rules, without a widget: which targets
// it offers and ticks, what each target's part shows, enables and ticks
// from the options, the two e-mail boxes of which one always stays ticked,
// a format block's custom size, the choice of the data to print when a
// count leaves nothing to print, and the parts the report mode hides. They
// fill the panel's view (TVueImprimante, a member per control); the panel
// (TQSSkinImprimante, QSSkinImprimante.h) copies it onto its controls.
//
// Here although Qt-free: the panel's rules: read only by the widget layers,
// it stays beside the controls it serves.
//
//   TVueImprimante v;
//   ReglerVueCible(2, options, false, v);  // the e-mail part shown and filled
//   controles_.Appliquer(v);
#pragma once

#include <array>

#include "platform/Types.h"
#include "print/options/OptionsRapport.h"
#include "viewmodel/common/EtatControle.h"

// The panel's controls the rules write, each named as its member.
struct TVueImprimante {
  // The target buttons.
  TEtatControle RbImprimante, RbEmail, RbPDF;
  // Each target's part and what it shows.
  TEtatControle panneauImprimante_, panneauEmail_, panneauPDF_, BtnApercu, groupeOrientation_;
  TEtatControle ChkNoirEtBlanc;
  TEtatControle ChkVersionImprimable, rbMhtml_, rbPdfDoc_, ChkApercuEmail, ChkAjuster;
  TEtatControle ChkUnDocumentParRessource, ChkOuvertureDossier;
  // The choices of the data to print.
  TEtatControle RbSelection, RbExtraction, RbTout;
  // What the report mode hides.
  TEtatControle groupeSortie_, espace_, groupeRessources_, BtnImprimer;
};

// The targets offered (printer, e-mail, PDF), each shown when offered and
// `cible` (1 printer, 2 e-mail, 3 PDF) ticked.
void ReglerVueSorties(bool imprimante, bool email, bool pdf, Integer cible, TVueImprimante& v);

// The part of `cible` shown, the others hidden, the preview button but for
// the PDF target, and the part filled from the options: the printer's black
// and white; the e-mail's boxes (ReglerVueEmail); the PDF's one document per
// resource (shown with `pdfParRessource`) and opened folder. The orientation
// is chosen but for a custom image size.
void ReglerVueCible(Integer cible, const TOptionsRapportListe& o, bool pdfParRessource, TVueImprimante& v);

// The e-mail boxes from their options: the document types with the
// printable version, the fitting with the preview.
void ReglerVueEmail(const TOptionsCibleEmail& e, TVueImprimante& v);
// One of the e-mail boxes clicked (`imprimable` the printable version, else
// the preview), ticked as `coche`: unticking one while the other is off
// ticks the other, so that the mail always carries something.
void CliquerCaseEmail(TOptionsCibleEmail& e, bool imprimable, bool coche);

// A format block: the four formats (A5, A4, A3, custom) and the custom
// size's labels, entries and units, enabled for the custom format only.
struct TVueBlocFormat {
  std::array<TEtatControle, 4> Formats;
  TEtatControle Personnalise;
};
void ReglerVueBlocFormat(const TRenduImage& r, TVueBlocFormat& v);

// The three choices of the data to print (0 selection, 1 extraction, 2
// all) as the panel holds them.
struct TChoixRessources {
  std::array<bool, 3> Coche{}, Visible{true, true, true}, Actif{true, true, true};
};
// A count `n` given to choice `choix` (0 to 2): the choice enabled when it
// has something to print, the others as they are. Answers the choice to
// tick in its place (-1: none): nothing in the selection moves a ticked
// selection to the extraction when it is offered, else to all; nothing in
// the extraction moves it to all, else to the selection, and with nothing
// ticked the selection is; nothing in all always ticks all.
Integer CompterRessources(const TChoixRessources& c, Integer choix, Cardinal n, TVueImprimante& v);

// The report mode: mode 1 (the list alone) hides the targets, the choices
// of data, the print and preview buttons; the others show them, the
// preview but for the PDF target.
void ReglerVueModeRapport(Byte mode, Integer cible, TVueImprimante& v);
