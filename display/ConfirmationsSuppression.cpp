/*
 * Describes a deletion to the shared routine ConfirmerSuppressionSelection: a TMembreSuppression
 * is filled with the in-use test, the deletion itself and the translation keys of the messages,
 * then handed over with the selection. Subjects add two optional texts, Complement and Impossible,
 * which sub-families leave unset. The routine's answer goes back to the caller, and
 * SupprimerMatieresSelectionnees refreshes the display only when it is true.
 */
#include "display/ConfirmationsSuppression.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupFamilles.h"
#include "display/CommandesMatieres.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/EtatListes.h"

bool ConfirmerSuppressionMatieres(const TypeTableIndices& selection) {
  TMembreSuppression m;
  m.Utilise = MatiereUtilisee;
  m.Supprimer = [](const TypeTableIndices& s) {
    // The indices are copied into a set of this lambda's own, since s is const and
    // SupprimerMatieres takes a set.
    TEnsembleNumeros restantes;
    TableIndCopier(s, restantes);
    SupprimerMatieres(restantes);
  };
  m.SelectionUn = Q_CLE_TRADUCTION("SupAffMatiereLaMatiereSelectionnee");
  m.SelectionPlusieurs = Q_CLE_TRADUCTION("SupAffMatiereLesMatieresSelectionnees");
  m.UnSur = Q_CLE_TRADUCTION("SupAffMatiereUneMatiereSur");
  m.PlusieursSur = Q_CLE_TRADUCTION("SupAffMatiereMatieresSur");
  m.UtiliseUn = Q_CLE_TRADUCTION("SupAffMatiereSuppressionImpossibleMatiereUtilisee");
  m.UtilisesTous = Q_CLE_TRADUCTION("SupAffMatiereSuppressionImpossibleLesMatieresUtilisees");
  m.Complement = [](const TypeTableIndices& s) -> std::string {
    const Integer avecApports = NombreMatieresAvecApports(s);
    if (avecApports == 0) return {};
    // With 3 subjects to delete, 3 having contributions give the "Tous" text and 1 or 2 give the
    // other; none gives no extra line.
    return TraduireCle(Cardinal(avecApports) >= s.NombreElements ? "EcrAffMatiereConfirmationTousModuleCursus"
                                                                 : "EcrAffMatiereConfirmationModuleCursus");
  };
  m.Impossible = [](const TypeTableIndices& s) -> std::string {
    // Tested only for a selection of one; with several records the text stays empty even if the
    // unnamed subject is among them.
    if (s.NombreElements == 1 && s.Elements[0] == NumeroMatiereSansNom())
      return TraduireCle("SupAffMatiereSuppressionImpossibleMatiereDefaut");
    return {};
  };
  return ConfirmerSuppressionSelection(selection, m);
}

bool ConfirmerSuppressionSousFamilles(const TypeTableIndices& selection) {
  TMembreSuppression m;
  m.Utilise = EstSousFamilleUtiliseeNumero;
  m.Supprimer = [](const TypeTableIndices& s) {
    for (Cardinal i = 0; i < s.NombreElements; ++i) SupprimerSousFamilleNumero(s.Elements[i]);
  };
  m.SelectionUn = Q_CLE_TRADUCTION("SupAffSousFamilleRubriqueSelectionnee");
  m.SelectionPlusieurs = Q_CLE_TRADUCTION("SupAffSousFamilleRubriquesSelectionnees");
  m.UnSur = Q_CLE_TRADUCTION("SupAffSousFamilleUneRubriqueSur");
  m.PlusieursSur = Q_CLE_TRADUCTION("SupAffSousFamilleRubriquesSur");
  m.UtiliseUn = Q_CLE_TRADUCTION("SupAffSousFamilleRubriqueUtilisee");
  m.UtilisesTous = Q_CLE_TRADUCTION("SupAffSousFamilleRubriquesUtilisees");
  return ConfirmerSuppressionSelection(selection, m);
}

void SupprimerMatieresSelectionnees() {
  // The list is rebuilt without keeping its selection, which named the subjects just deleted.
  if (ConfirmerSuppressionMatieres(InfosListes[TypeListeMatieres].SelectionAffichee))
    RafraichirAffichageCourant(true, false, true, 0);
}
