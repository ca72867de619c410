/*
 * Asks the user before deleting a list selection and deletes only the elements that are not in
 * use. The shared routine splits the selection with the member's use test, builds the message from
 * the member's translation keys, and calls the member's deletion only after a yes. The calendar
 * routine shows how a member is filled in and handed over.
 */
#include "viewmodel/lists/SuppressionSelection.h"

#include "containers/EnsembleNumeros.h"
#include "data/resources/SupCalendrier.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

namespace {
// The message kinds of the message form.
constexpr Integer GenreConfirmation = 1;
constexpr Integer GenreInformation = 3;
}  // namespace

bool ConfirmerSuppressionSelection(const TypeTableIndices& selection, const TMembreSuppression& membre) {
  const Cardinal n = selection.NombreElements;
  if (n == 0) return false;
  TEnsembleNumeros supprimables;
  // Inserted in sorted order, so the deletion receives a sorted set whatever the order of the
  // selection.
  for (Cardinal i = 0; i < n; ++i)
    if (!membre.Utilise(selection.Elements[i])) TableIndInsererTrie(selection.Elements[i], supprimables);
  const Cardinal d = supprimables.NombreElements;

  // Nothing can be deleted, so there is only an OK button. The usual text is built when Impossible
  // is unset or returns an empty string.
  if (d == 0) {
    std::string texte = membre.Impossible ? membre.Impossible(selection) : std::string();
    if (texte.empty())
      texte = TraduireCle("SupConstSuppression_impossible_:4") + " \r\n" +
              TraduireCle(n == 1 ? membre.UtiliseUn : membre.UtilisesTous);
    AfficherMessage(GenreInformation, texte, "", MB_Ok);
    return false;
  }
  std::string texte;
  if (d == n) {
    texte = TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
            TraduireCle(d == 1 ? membre.SelectionUn : membre.SelectionPlusieurs);
    if (membre.Complement) {
      const std::string complement = membre.Complement(supprimables);
      if (!complement.empty()) texte += "\r\n" + complement;
    }
  } else {
    // Here at least one element is in use and one is free. With 5 selected and 2 in use, the text
    // starts with 2, PlusieursSur, 5 and MotUtilisesPlusieurs.
    const Cardinal u = n - d;
    texte = u == 1 ? TraduireCle(membre.UnSur) : IntToStr(Integer(u)) + " " + TraduireCle(membre.PlusieursSur);
    texte += " " + IntToStr(Integer(n)) + " " + TraduireCle(u == 1 ? membre.MotUtiliseUn : membre.MotUtilisesPlusieurs);
    texte += "\r\n" + TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7");
  }
  // Any answer other than yes leaves everything in place.
  if (AfficherMessage(GenreConfirmation, texte, "", MB_Oui + MB_Non) != ID_Oui) return false;
  membre.Supprimer(supprimables);
  return true;
}

bool ConfirmerSuppressionCalendriers(const TypeTableIndices& selection) {
  TMembreSuppression m;
  m.Utilise = CalendrierNumeroUtilise;
  m.Supprimer = [](const TypeTableIndices& s) { SupprimerCalendriers(s); };
  m.SelectionUn = Q_CLE_TRADUCTION("SupAffCalendrierSuppressionDuCalSelectionne");
  m.SelectionPlusieurs = Q_CLE_TRADUCTION("SupAffCalendrierSuppressionDesCalSelectionnes");
  m.UnSur = Q_CLE_TRADUCTION("SupAffCalendrierUnCalendrierSur");
  m.PlusieursSur = Q_CLE_TRADUCTION("SupAffCalendrierCalendriersSur");
  m.UtiliseUn = Q_CLE_TRADUCTION("SupAffCalendrierILEstUtilise");
  m.UtilisesTous = Q_CLE_TRADUCTION("SupAffCalendrierILsSontUtilises");
  // Replaces the feminine default of the structure with the masculine form.
  m.MotUtiliseUn = Q_CLE_TRADUCTION("SupConstEst_utilisé_!4");
  m.MotUtilisesPlusieurs = Q_CLE_TRADUCTION("SupConstSont_utilisés_!4");
  return ConfirmerSuppressionSelection(selection, m);
}
