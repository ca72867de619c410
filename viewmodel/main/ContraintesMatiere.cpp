/*
 * Builds the rows of incompatible subjects from the relations table, and adds or deletes the
 * relations behind them. RelationsDe lists a subject's relations as first subject, and Relation
 * searches that list for one pair; the loading, the mirror lookup and the adding all rest on these
 * two. Table positions are pushed before a walk and popped after it, so the caller's current
 * records stay put.
 */
#include "viewmodel/main/ContraintesMatiere.h"

#include <algorithm>

#include "data/courses/SupMatiere.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupRelationsMatieres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// The relation records (a, b) held with a as first subject, with b.
std::vector<std::pair<Cardinal, Cardinal>> RelationsDe(Cardinal a) {
  std::vector<std::pair<Cardinal, Cardinal>> r;
  if (!RelationsMatieres()) return r;
  XiEmpilerPosition(RelationsMatieres());
  PourChaqueRelationDeMatiere(a, [&] {
    // Records that hold the subject only as second one are skipped; they belong to the other
    // subject's rows.
    if (RelationsMatieres()->MatiereA == a) r.emplace_back(XiNumeroCourant(RelationsMatieres()), RelationsMatieres()->MatiereB);
    return false;
  });
  XiDepilerPosition(RelationsMatieres());
  std::stable_sort(r.begin(), r.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  return r;
}

// Answers the record number of (a, b) in that direction only, 0 when there is none; the mirror
// needs a second call with the arguments swapped.
Cardinal Relation(Cardinal a, Cardinal b) {
  for (const auto& [numero, autre] : RelationsDe(a))
    if (autre == b) return numero;
  return 0;
}

}  // namespace

std::vector<TContrainteAffichee> ChargerContraintesAffichees(const TypeTableIndices& matieres) {
  std::vector<TContrainteAffichee> lignes;
  if (!TableMatieres() || !RelationsMatieres()) return lignes;
  XiEmpilerPosition(TableMatieres());
  for (Cardinal i = 0; i < matieres.NombreElements; ++i) {
    const Cardinal s = matieres.Elements[i];
    const Integer cle = Integer(XiPositionDeFiche(TableMatieres(), s, IndexMatieres::NomCode));
    for (const auto& [numero, autre] : RelationsDe(s)) lignes.push_back({cle, s, autre, numero});
  }
  XiDepilerPosition(TableMatieres());
  // The stable sort keeps each subject's rows in the order RelationsDe gave them. Subjects
  // selected in the order of positions 7 then 3 come out as 3 then 7.
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& x, const auto& y) { return x.Cle < y.Cle; });
  return lignes;
}

std::vector<Cardinal> ContraintesDeLaLigne(const TContrainteAffichee& ligne) {
  std::vector<Cardinal> r{ligne.Contrainte};
  // For a subject with itself the mirror would be the same record, listed twice. A row (12, 15)
  // held in record 40 with its mirror in 41 gives {40, 41}; a row (12, 12) gives {40}.
  if (ligne.Matiere1 != ligne.Matiere2)
    if (const Cardinal miroir = Relation(ligne.Matiere2, ligne.Matiere1)) r.push_back(miroir);
  return r;
}

bool ConfirmerSuppressionContraintes(const std::vector<Cardinal>& contraintes) {
  if (contraintes.empty() || EnConsultation()) return false;
  const std::string texte =
      TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
      TraduireCle(contraintes.size() == 1 ? "SupAffContraintesMatiereSuppressionLaContrainte"
                                          : "SupAffContraintesMatiereSuppressionDesContraintes");
  if (AfficherMessage(3, texte, "", MB_Oui | MB_Non) != ID_Oui) return false;
  bool supprime = false;
  // The |= does not short-circuit, so a refused deletion does not stop the following ones.
  for (Cardinal c : contraintes) supprime |= SupprimerRelationMatieres(c);
  if (supprime) SignalerModificationDonnees();
  return supprime;
}

Integer AjouterContraintes(const TypeTableIndices& selection, const std::vector<Cardinal>& choisies) {
  if (EnConsultation() || !RelationsMatieres()) return 0;
  Integer ecrites = 0, echecs = 0;
  for (Cardinal a : choisies)
    for (Cardinal i = 0; i < selection.NombreElements; ++i) {
      const Cardinal s = selection.Elements[i];
      // A pair counts as held only when both directions exist, so a pair with one direction left
      // still goes to CreerRelationMatieres. Two chosen subjects for three selected ones make six
      // pairs; with one held and one failing, the answer is 4 and the message says 1.
      if (Relation(s, a) != 0 && (s == a || Relation(a, s) != 0)) continue;
      if (CreerRelationMatieres(s, a)) ++ecrites;
      else ++echecs;
    }
  if (ecrites > 0) SignalerModificationDonnees();
  if (echecs > 0)
    AfficherMessage(1, TraduireCleFormat("EcrAffContraintesMatiereEchecEcriture", {echecs}), "", MB_Ok);
  return ecrites;
}

bool ContrainteIgnoree(const TContrainteAffichee& ligne) {
  if (ligne.Matiere1 != ligne.Matiere2 || !TableMatieres()) return false;
  XiEmpilerPosition(TableMatieres());
  // LireMatiere comes first because MaxHeuresJour is read from the subject it makes current.
  const bool ignoree = LireMatiere(ligne.Matiere1) && TableMatieres()->MaxHeuresJour != 0;
  XiDepilerPosition(TableMatieres());
  return ignoree;
}

std::string TitreContraintesMatiere(const TypeTableIndices& selection) {
  std::string sujet;
  if (selection.NombreElements == 1)
    sujet = NomMatiere(selection.Elements[0]);
  else
    sujet = std::to_string(selection.NombreElements) + " " + TraduireCle("EcrImportMatieresP");
  return sujet + " - " + TraduireCle("EcrAffContraintesMatieresIncompatibles") + " " +
         TraduireCle("EcrAffContraintesMatieresDansLaMemeJournee");
}

Integer LargeurColonneContraintes(Integer largeurListe, Integer marges, Integer largeurAscenseur, bool debordement) {
  // A list 300 wide with margins of 5 and an overflow bar of 16 leaves 279, so 139 per column; a
  // negative remainder becomes 0.
  const Integer disponible = largeurListe - marges - (debordement ? largeurAscenseur : 0);
  return std::max<Integer>(disponible, 0) / 2;
}

Integer LargeurFicheContraintes(Integer pas) { return pas <= 1 ? 400 : 540; }
