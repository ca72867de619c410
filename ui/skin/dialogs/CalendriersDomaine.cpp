/*
 * Fills a domain panel from the calendars table: one function renames the chooser's items, the
 * other loads a chosen calendar and copies its periods and their names to the panel's buttons.
 */
#include "ui/skin/dialogs/CalendriersDomaine.h"

#include "data/resources/CalendriersChoix.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

void AppliquerCalendrierAuDomaine(TQSSkinObjetDomaine* objet, Integer position) {
  if (!objet || position < 0) return;
  TFicheCalendrier fiche{};
  // Tested before the panel is touched, so a result of 0 leaves its sets as they were.
  if (ChoisirCalendrierUtilisateur(position, fiche) == 0) return;
  for (Integer i = 0; i < NombrePeriodesCalendrier_; ++i) {
    objet->SetDomaineBouton(BoutonP1 + i, fiche.Periodes[i].Semaines);
    objet->SetLibelleBouton(BoutonP1 + i, LireChaineCourte(fiche.Periodes[i].Nom, 12));
  }
}

void NommerCalendriersDomaine(TQSSkinObjetDomaine* objet) {
  if (!objet || !objet->Calendriers()) return;
  TQSbsSkinComboBox* combo = objet->Calendriers();
  combo->Font()->SetName("Arial");
  combo->Font()->SetSize(8);
  combo->Font()->SetStyle({fsBold});
  TStrings* items = combo->Items();
  // Renames in place: the items must exist already, as none is added here.
  for (Integer i = 0; i < items->Count(); ++i) items->Put(i, NomCalendrierAffiche(i));
  combo->Invalidate();
}
