#include "print/lists/SuiviHebdomadaireCFA.h"

#include "data/courses/SupControleCFA.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupQuotites.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"

TServicesSuiviHebdomadaire ServicesSuiviHebdomadaire;

bool OptionSuivi(TOptionSuivi option) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  const Cardinal options = p ? p->Valeurs().ColonnesSuiviCFA : 255;
  return (options >> Integer(option)) & 1;
}

void TApportsSuivi::Preparer() {
  apports_.AffecterSurDomaine(0, TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine));
  if (!Ressources() || UniteRessources.Courant() == 0 || !Quotites()) return;
  TGardePosition garde(UniteQuotites);
  if (AllerQuotite(UniteRessources.Courant())) ValeursQuotiteCourante(apports_);
}

std::string TApportsSuivi::TexteSemaine(Integer semaine) const {
  const Integer v = Semaine(semaine);
  return v == -1 ? "xx" : TCustomTime::CentiemesEnTexte(v, false, true);
}

std::string TApportsSuivi::TexteSemaines(const TypeDomaineHebdomadaire& semaines) const {
  if (semaines.EstVide()) return "";
  const Integer somme = Somme(semaines);
  return somme > 0 ? TCustomTime::CentiemesEnTexte(somme, false, true) : "";
}

namespace {

const TFixedArrayOfValeurHebdomadaire& Tableau(TCompteurSuivi compteur) {
  const TCompteursCFA& e = CompteursCFA();
  switch (compteur) {
    case TCompteurSuivi::T1: return e.T1Semaine;
    case TCompteurSuivi::T2Conv: return e.T2ConvSemaine;
    case TCompteurSuivi::T2Programme: return e.T2ProgrammeSemaine;
    case TCompteurSuivi::T2Realise: return e.T2RealiseSemaine;
    case TCompteurSuivi::EcartT2: return e.EcartT2Semaine;
    case TCompteurSuivi::T3: return e.T3Semaine;
    case TCompteurSuivi::A1: return e.A1Semaine;
    case TCompteurSuivi::Total: return e.TotalSemaine;
    case TCompteurSuivi::HeuresSup: return e.HeuresSupSemaine;
    case TCompteurSuivi::A2: return e.A2Semaine;
    case TCompteurSuivi::Total2: break;
  }
  return e.TotalA2Semaine;
}

}  // namespace

Integer CompteurSuivi(TCompteurSuivi compteur, Integer semaine) { return Tableau(compteur).Valeur(Byte(semaine)); }

Integer SommeCompteurSuivi(TCompteurSuivi compteur, const TypeDomaineHebdomadaire& semaines) {
  return Tableau(compteur).SommeSurDomaine(semaines);
}

std::string TexteSuivi(TCompteurSuivi compteur, Integer semaine) {
  const Integer minutes = CompteurSuivi(compteur, semaine);
  const bool toujours = compteur == TCompteurSuivi::T2Realise || compteur == TCompteurSuivi::EcartT2;
  if (!toujours && minutes <= 0) return "";
  if (minutes < 0) return "- " + TCustomTime::MinutesEnTexte(-minutes);
  return TCustomTime::MinutesEnTexte(minutes);
}

std::string TexteSuiviHeuresComplementairesMois(Integer rang) {
  const Integer minutes = CompteursCFA().HeuresComplementairesMois.Valeur(Byte(rang));
  return minutes > 0 ? TCustomTime::MinutesEnTexte(minutes) : "";
}

std::string TexteSuiviHeuresComplementairesSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide()) return "";
  const TypeEnsembleMois mois = TMethodesDomaine::MoisDuDomaine(semaines, PremiereDateBase());
  Integer minutes = 0;
  for (Integer rang = 1; rang <= 13; ++rang)
    if (mois.Contient(rang)) minutes += CompteursCFA().HeuresComplementairesMois.Valeur(Byte(rang));
  return minutes > 0 ? TCustomTime::MinutesEnTexte(minutes) : "";
}

TypeDomaineHebdomadaire SemainesLigneTotal(Integer genre) {
  switch (genre) {
    case 1: return CompteursCFA().PeriodeCFA;
    case 2: {
      TypeDomaineHebdomadaire d;
      for (Integer semaine : ServicesSuiviHebdomadaire.LignesSelectionnees())
        if (semaine >= kPremiereSemaine && semaine <= kDerniereSemaine) d.Inclure(semaine);
      return d;
    }
    case 3: return TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
    default: return {};
  }
}
