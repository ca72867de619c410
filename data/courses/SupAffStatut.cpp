// Texts of the teacher statuses and the confirmation of their deletion.
#include "data/courses/SupAffStatut.h"

#include "data/resources/SupStatuts.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"

namespace {

// The member pointer lets one helper serve the hour fields. The check for a current status has to
// come first, since the field is read straight from the current record.
std::string Heures(Integer TFicheStatut::*champ) {
  if (UniteStatuts.Courant() == 0) return std::string();
  return TCustomTime::CentiemesEnTexte(Statuts()->*champ, false, true);
}

// Works on the current status without checking that there is one, so callers check first. A ratio
// of 1.5 is formatted as 150 with two decimals.
std::string Ratio() { return FloatToStrF(RapportT2T1Statut() * 100.0, ffFixed, 15, 2); }

}  // namespace

std::string NomStatut(Cardinal statut) {
  return UniteStatuts.SurNumero<std::string>(statut, std::string(), [] { return NomStatutCourant(); });
}

std::string TexteDureeStatut() { return Heures(&TFicheStatut::Quotite); }
std::string TexteT1Statut() { return Heures(&TFicheStatut::T1); }
std::string TexteT2ForfaitStatut() { return Heures(&TFicheStatut::T2Forfait); }
std::string TexteT3Statut() { return Heures(&TFicheStatut::T3); }
std::string TexteQuotiteHebdoStatut() { return Heures(&TFicheStatut::QuotiteHebdo); }
std::string TexteMaxT1SemaineStatut() { return Heures(&TFicheStatut::MaxT1Semaine); }
std::string TexteMaxT1CycleStatut() { return Heures(&TFicheStatut::MaxT1Cycle); }

std::string TexteRatioT2T1StatutCourant() { return UniteStatuts.Courant() == 0 ? std::string() : Ratio(); }
std::string TexteRatioT2T1DeStatut(Cardinal statut) {
  return UniteStatuts.SurNumero<std::string>(statut, std::string(), [] { return Ratio(); });
}

bool ConfirmerSuppressionStatuts(const std::vector<Cardinal>& statuts) {
  if (statuts.empty()) return false;
  std::vector<Cardinal> supprimables;
  // A number that cannot be reached takes the false default and is left out, so it counts with the
  // statuses in use below.
  for (Cardinal s : statuts)
    if (UniteStatuts.SurNumero<bool>(s, false, [] { return true; }) && !StatutUtiliseNumero(s)) supprimables.push_back(s);
  const std::size_t n = statuts.size(), u = n - supprimables.size();
  const Integer question = MB_Oui + MB_Non;
  // Nothing can be deleted, so the user gets a plain message with no question. Only a list of one
  // status tells a built-in status from a used one.
  if (supprimables.empty()) {
    std::string texte = TraduireCle("SupConstSuppression_impossible_:4") + " \r\n";
    if (n > 1) {
      texte += TraduireCle("SupAffStatutsUtilises");
    } else {
      const bool integre = UniteStatuts.SurNumero<bool>(statuts.front(), false, [] { return EstStatutStandard(); });
      texte += TraduireCle(integre ? "SupAffStatutDefaut" : "SupAffStatututilise");
    }
    AfficherMessage(0, texte, "", MB_Ok);
    return false;
  }
  std::string texte;
  if (u == 0) {
    texte = TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
            TraduireCle(n == 1 ? "SupAffStatutVoulezVousSupprimerStatutSelectionne"
                               : "SupAffStatutVoulezVousSupprimerStatutsSelectionnes");
  } else {
    // With 5 statuses listed and 2 in use, u is 2 and n is 5: both numbers are shown, then the
    // question about deleting the other 3.
    texte = u == 1 ? TraduireCle("SupAffStatut1StatutSur")
                   : std::to_string(u) + " " + TraduireCle("SupAffStatutStatutsSur");
    texte += " " + std::to_string(n) + " " + TraduireCle(u == 1 ? "SupConstEst_utilisé_!4" : "SupConstSont_utilisés_!4");
    texte += "\r\n" + TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7");
  }
  // Any answer but yes leaves every status in place, including those that could go.
  if (AfficherMessage(0, texte, "", question) != ID_Oui) return false;
  SupprimerStatuts(supprimables);
  return true;
}
