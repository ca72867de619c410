/*
 * Translates the report options, the target number and the resource counts into visible, enabled
 * and ticked flags of the view. The functions write the view without reading it back, and controls
 * a call does not mention keep their earlier flags. CliquerCaseEmail changes the options instead,
 * so ReglerVueEmail has to run after it for the boxes to follow. ReglerVueCible and
 * ReglerVueModeRapport both set the preview button: the mode must be applied last, or mode 1 would
 * show it again.
 */
#include "ui/skin/dialogs/VueImprimante.h"

void ReglerVueSorties(bool imprimante, bool email, bool pdf, Integer cible, TVueImprimante& v) {
  v.RbImprimante.Visible = imprimante;
  v.RbEmail.Visible = email;
  v.RbPDF.Visible = pdf;
  v.RbImprimante.Coche = cible == 1;
  v.RbEmail.Coche = cible == 2;
  v.RbPDF.Coche = cible == 3;
}

void ReglerVueCible(Integer cible, const TOptionsRapportListe& o, bool pdfParRessource, TVueImprimante& v) {
  v.panneauImprimante_.Visible = cible == 1;
  v.panneauEmail_.Visible = cible == 2;
  v.panneauPDF_.Visible = cible == 3;
  v.BtnApercu.Visible = cible != 3;
  // A target outside 1..3 hides the three parts and leaves the orientation group as it was.
  switch (cible) {
    case 1:
      v.ChkNoirEtBlanc.Coche = o.CibleImprimante.NoirEtBlanc;
      v.groupeOrientation_.Actif = true;
      break;
    case 2:
      ReglerVueEmail(o.CibleEmail, v);
      v.groupeOrientation_.Actif = o.CibleEmail.Rendu.Format != RenduPersonnalise;
      break;
    case 3:
      v.ChkUnDocumentParRessource.Visible = pdfParRessource;
      v.ChkUnDocumentParRessource.Coche = o.CiblePDF.UnDocumentParRessource;
      v.ChkOuvertureDossier.Coche = o.CiblePDF.OuvertureDossier;
      v.groupeOrientation_.Actif = o.CiblePDF.Rendu.Format != RenduPersonnalise;
      break;
  }
}

void ReglerVueEmail(const TOptionsCibleEmail& e, TVueImprimante& v) {
  v.ChkVersionImprimable.Coche = e.DocumentImprimable;
  v.rbMhtml_.Actif = e.DocumentImprimable;
  v.rbPdfDoc_.Actif = e.DocumentImprimable;
  v.rbMhtml_.Coche = e.TypeDocument == DocumentMhtml;
  v.rbPdfDoc_.Coche = e.TypeDocument != DocumentMhtml;
  v.ChkApercuEmail.Coche = e.ApercuDansEditeur;
  v.ChkAjuster.Actif = e.ApercuDansEditeur;
  v.ChkAjuster.Coche = e.AjusterDansEditeur;
}

void CliquerCaseEmail(TOptionsCibleEmail& e, bool imprimable, bool coche) {
  (imprimable ? e.DocumentImprimable : e.ApercuDansEditeur) = coche;
  // With only the printable version on, unticking it turns the preview on. Ticking a box never
  // changes the other.
  if (!coche) (imprimable ? e.ApercuDansEditeur : e.DocumentImprimable) = true;
}

void ReglerVueBlocFormat(const TRenduImage& r, TVueBlocFormat& v) {
  for (Integer i = 0; i < 4; ++i) v.Formats[std::size_t(i)].Coche = r.Format == i;
  v.Personnalise.Actif = r.Format == RenduPersonnalise;
}

Integer CompterRessources(const TChoixRessources& c, Integer choix, Cardinal n, TVueImprimante& v) {
  TEtatControle* const boutons[3] = {&v.RbSelection, &v.RbExtraction, &v.RbTout};
  for (std::size_t i = 0; i < 3; ++i) {
    boutons[i]->Visible = c.Visible[i];
    // Only the counted choice takes its state from n; the result goes to the view, so c still
    // holds the state before this count.
    boutons[i]->Actif = i == std::size_t(choix) ? n != 0 : c.Actif[i];
    boutons[i]->Coche = c.Coche[i];
  }
  const auto offert = [&](std::size_t i) { return c.Actif[i] && c.Visible[i]; };
  switch (choix) {
    case 0:
      // With the selection ticked and empty, the answer is 1 if the extraction is offered, else 2.
      // An unticked selection moves nothing.
      if (n == 0 && c.Coche[0]) return offert(1) ? 1 : 2;
      return -1;
    case 1:
      if (n == 0 && c.Coche[1]) return offert(2) ? 2 : 0;
      // Reached with a non-zero count too, so that a panel with nothing ticked falls back on the
      // selection.
      return c.Coche[0] || c.Coche[1] || c.Coche[2] ? -1 : 0;
    default:
      return n == 0 ? 2 : -1;
  }
}

void ReglerVueModeRapport(Byte mode, Integer cible, TVueImprimante& v) {
  const bool visible = mode != 1;
  v.groupeSortie_.Visible = visible;
  v.espace_.Visible = visible;
  v.groupeRessources_.Visible = visible;
  v.BtnApercu.Visible = visible && cible != 3;
  v.BtnImprimer.Visible = visible;
}
