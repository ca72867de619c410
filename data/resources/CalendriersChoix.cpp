/*
 * Converts between the 0-based positions of a chooser and the record numbers of the calendar
 * table, going through the name index, whose ranks count from 1; the user's calendar is held as a
 * record number, so its position is worked out again at each request.
 */
#include "data/resources/CalendriersChoix.h"

#include "database/RecordStore.h"
#include "framework/Traduction.h"

Cardinal CalendrierALaPosition(Integer position, TFicheCalendrier* fiche) {
  if (!Calendriers() || position < 0) return 0;
  const Cardinal numero = XiFicheALaPosition(Calendriers(), Cardinal(position + 1), IndexCalendriers::Nom);
  if (numero != 0 && fiche && !XiCopierFiche(Calendriers(), numero, fiche)) return 0;
  return numero;
}

Integer PositionCalendrier(Cardinal numero) {
  if (!Calendriers() || numero == 0) return -1;
  // Rank 1 gives position 0, and a rank of 0 gives -1, the answer for none.
  return Integer(XiPositionDeFiche(Calendriers(), numero, IndexCalendriers::Nom)) - 1;
}

Integer PositionCalendrierUtilisateur() {
  const Integer position = PositionCalendrier(CalendrierUtilisateurHook());
  return position < 0 ? 0 : position;
}

std::string NomCalendrierAffiche(Integer position) {
  // Answered without a read, since the first record's own name is empty.
  if (position == 0) return TraduireCle("SupConstDéfaut1");
  TFicheCalendrier fiche{};
  if (CalendrierALaPosition(position, &fiche) == 0) return "";
  return LireChaineCourte(fiche.Nom, 30);
}

Cardinal ChoisirCalendrierUtilisateur(Integer position, TFicheCalendrier& fiche) {
  const Cardinal numero = CalendrierALaPosition(position, &fiche);
  if (numero == 0) return 0;
  // The chosen calendar becomes the current one too: the period names of
  // the current calendar are those the screens then show.
  XiLire(Calendriers(), numero);
  ModifierCalendrierUtilisateurHook(numero);
  return numero;
}
