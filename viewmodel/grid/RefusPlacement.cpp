/*
 * Decides whether a dropped course may be placed and words the outcome. TesterDepot yields a code,
 * MessageRefusDepot turns a refusal into text through the table, and QuestionDepot words the
 * confirmation of an accepted drop from the test's result. Nothing is displayed or modified here:
 * callers receive strings and flags.
 */
#include "viewmodel/grid/RefusPlacement.h"

#include <iterator>
#include <vector>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// The row of CP_SemainesVerrouillees must stay, since MessageRefusDepot falls back on it without
// testing for null. Unused keys are "" and not nullptr, because their first character is read. The
// first row with a code wins.
constexpr TRefusPlacement TableRefus[] = {
    {CP_CoursVerrouilleOuProtege, Q_CLE_TRADUCTION("SupGrillPresenceCoursVerrOuProtege"), "", "", false},
    {CP_SallesInsuffisantes, Q_CLE_TRADUCTION("SupGrillPasAssezSallesLibresPourGroupe"),
     Q_CLE_TRADUCTION("SupGrillACettePlaceHorairePourPlacerCours"), Q_CLE_TRADUCTION("SupConstPlacementImpossible"),
     false},
    {CP_HorsSemainesDemandees, Q_CLE_TRADUCTION("SupGrillPeriodeCoursNonCompriseDansFiltreTravail"), "",
     Q_CLE_TRADUCTION("SupConstPlacementImpossible"), true},
    {CP_SemainesVerrouillees, Q_CLE_TRADUCTION("SupGrillPeriodeCoursVerrouilleNonModifiable"), "", "", true},
    {CP_FicheProtegee, Q_CLE_TRADUCTION("SupGrillAccesProtegeAuCoursInterditChangerDePlace"), "",
     Q_CLE_TRADUCTION("SupConstPlacementImpossible"), false},
    {CP_ModificationRefusee, Q_CLE_TRADUCTION("SupRessourceSuppressionImpossibleDroitUtilisateur"), "",
     Q_CLE_TRADUCTION("SupConstPlacementImpossible"), false},
};

// Each word brings its own leading space, so the pieces of a question are joined without
// separators.
std::string Mot(const char* cle) { return " " + TraduireCle(cle); }

}  // namespace

const TRefusPlacement* RefusPlacement(Byte code) {
  for (const TRefusPlacement& r : TableRefus)
    if (r.Code == code) return &r;
  return nullptr;
}

const char* CleRefusPlacement(Byte code) {
  const TRefusPlacement* r = RefusPlacement(code);
  return r ? r->Cle : "";
}

TResultatTestPlacement TesterDepot(Cardinal cours, Cardinal place, Cardinal duree, const TypeDomaineHebdomadaire& demandees) {
  TResultatTestPlacement refus;
  refus.Semaines = demandees;
  const std::vector<Cardinal> fiche = CoursDeFiche();
  // The empty test matters: with no course on the card, 0 protected out of 0 would count as all
  // protected. With 2 protected out of 3 the drop goes on to the next check.
  if (!fiche.empty() && CoursProtegesFiche() == Integer(fiche.size())) {
    refus.Code = CP_FicheProtegee;
    return refus;
  }
  if (!ModificationCoursPermise()) {
    refus.Code = CP_ModificationRefusee;
    return refus;
  }
  return ServicesDeplacement.TesterPlacement(cours, place, duree, demandees, SemainesModifiables(), true);
}

TMessageRefus MessageRefusDepot(Byte code) {
  const TRefusPlacement* r = RefusPlacement(code);
  if (!r) r = RefusPlacement(CP_SemainesVerrouillees);
  TMessageRefus m;
  m.Texte = TraduireCle(r->Cle);
  if (*r->CleSuite) m.Texte += "\r\n" + TraduireCle(r->CleSuite);
  m.CleTitre = r->CleTitre;
  m.Alerte = r->Alerte;
  return m;
}

TQuestionDepot QuestionDepot(TActionDepot action, const TCoursDeplacement& c, Cardinal place,
                             const TResultatTestPlacement& t, const TSemainesDePlace& etat) {
  const char* mot1 = action == AD_Deplacement ? "SupGrillDeplacement" : "SupGrillPlacement";
  const char* mot2 = action == AD_CreationEtPlacement ? "SupGrillCreationCoursEtPlacement"
                     : action == AD_Placement         ? "SupGrillCePlacement"
                                                      : "SupGrillCeDeplacement";
  // Counts the weeks the test returned, not those asked. For a course of 10 weeks, 8 returned
  // weeks make the question partial and 8 is the number shown.
  const Integer changees = Integer(TMethodesDomaine::NombreSemaines(t.Semaines));
  TQuestionDepot q;
  q.Partiel = changees < c.NombreSemaines;
  std::string& texte = q.Texte;
  // At most one warning appears, in this order of priority: locked course, courses taken off their
  // places, split. The split warning is left out when the course stays at its present place.
  if (c.Etat == 1)
    texte = TraduireCle("SupConstAttention,_ce_cours_est_verrouillé_!9") + "\r\n";
  else if (t.Deposition)
    texte = Mot("SupGrillAttention") + Mot(mot1) + Mot("SupGrillProvoquerDepositionnement") + "\r\n\r\n";
  else if (q.Partiel && c.Genre == 2 && place != c.Place)
    texte = Mot("SupGrillAttention") + Mot(mot1) + Mot("SupGrillProvoquerFractionnement") + "\r\n\r\n";
  texte += Mot("SupGrillConfirmer") + Mot(mot2);
  if (q.Partiel) {
    // The first condition met names the weeks: blocking, then holiday, then tolerated. The service
    // is asked about holidays only when none of these holds and holidays are signalled.
    const char* qualificatif = etat.Bloquantes ? "SupGrillSurBloquant"
                               : etat.Feriees  ? "SupGrillSurFerie"
                               : etat.Tolerees ? "SupGrillSurTolere"
                               : JoursFeriesSignales() && ServicesDeplacement.JourFerieDansSemaines(place, t.Semaines)
                                   ? "SupGrillSurPossibleOuFerie"
                                   : "SupGrillSurPossible";
    texte += Mot("SupGrillSurLes") + " " + IntToStr(changees) + Mot("SupConstSemaines") + Mot(qualificatif);
  }
  texte += " ?";
  return q;
}
