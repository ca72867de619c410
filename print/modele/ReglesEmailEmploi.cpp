/*
 * Derives the dialog's state from the mail options, which are only read here, and from the ticks
 * held in the view. The rules that can change a recipient's tick or the addresses' state end by
 * recomputing OK.
 */
#include "print/modele/ReglesEmailEmploi.h"

#include <algorithm>

#include "platform/SysUtils.h"

bool AdresseAutreExiste(const TOptionsEmail& o) {
  // A field holding only blanks counts as empty.
  for (Integer i = 0; i < 3; ++i)
    if (!Trim(o.Adresses(i)).empty()) return true;
  return false;
}

void OuvrirVueEmailEmploi(const TOptionsEmail& o, bool noteProposee, bool equipes, TVueEmailEmploi& v) {
  const bool un = o.NombreDestinatairesProposes() == 1;
  v.PanelEleve.Visible = !un && o.EstPropose(DestinataireEleve);
  v.PanelProfesseur.Visible = !un && o.EstPropose(DestinataireProfesseur);
  v.PanelAutres.Visible = !un && o.EstPropose(DestinataireAutre);
  v.BtnProfesseur.Visible = equipes;
  v.LabelNombreProfesseur.Visible = equipes;
  v.CBTxtImpression.Visible = noteProposee;
  const bool autre = AdresseAutreExiste(o);
  v.LabelAutreAucun.Visible = !autre;
  v.CBDestEleve.Coche = o.EstChoisi(DestinataireEleve) && o.EstPropose(DestinataireEleve);
  v.CBDestProfesseur.Coche = o.EstChoisi(DestinataireProfesseur) && o.EstPropose(DestinataireProfesseur);
  v.CBDestAutres.Coche = o.EstChoisi(DestinataireAutre) && o.EstPropose(DestinataireAutre) && autre;
  v.CBDestAutres.Actif = autre;
  // Reads the recipient boxes' ticks and the others' Actif, so it must come after they are set.
  ReglerOKEmailEmploi(o, v);
  // A stored mode above ModeMailEtImprimer is read as that one.
  ChoisirModeEmail(v, std::min<Byte>(o.Mode, ModeMailEtImprimer));
  v.CBTxtImpression.Coche = o.TexteImpression;
}

void ReglerOKEmailEmploi(const TOptionsEmail& o, TVueEmailEmploi& v) {
  const bool un = o.NombreDestinatairesProposes() == 1;
  const auto coche = [&](Integer g, const TEtatControle& c) {
    // When a single kind is proposed its panel is hidden, so a choice held in the options counts
    // as a tick.
    return o.EstPropose(g) && (c.Coche || (un && o.EstChoisi(g)));
  };
  v.ButtonOK.Actif = coche(DestinataireEleve, v.CBDestEleve) || coche(DestinataireProfesseur, v.CBDestProfesseur) ||
                     (coche(DestinataireAutre, v.CBDestAutres) && v.CBDestAutres.Actif);
}

void CliquerCaseEmail(const TOptionsEmail& o, TVueEmailEmploi& v, TEtatControle& k, bool coche) {
  k.Coche = coche;
  ReglerOKEmailEmploi(o, v);
}

void ChoisirModeEmail(TVueEmailEmploi& v, Byte mode) {
  v.RBMailer.Coche = mode == ModeMailSeul;
  v.RBMailerOuImprimer.Coche = mode == ModeMailOuImprimer;
  v.RBMailerEtImprimer.Coche = mode == ModeMailEtImprimer;
}

void AdressesAutresSaisies(const TOptionsEmail& o, TVueEmailEmploi& v) {
  const bool autre = AdresseAutreExiste(o);
  v.LabelAutreAucun.Visible = !autre;
  v.CBDestAutres.Actif = autre;
  // Ticks the box even if it had been unticked. Without an address the old tick stays, but the
  // disabled box no longer counts for OK.
  if (autre) v.CBDestAutres.Coche = true;
  ReglerOKEmailEmploi(o, v);
}
