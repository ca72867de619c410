// The export getters of the teachers' apprentice-centre counters and of the
// services rows.
#include "data/courses/SupControleCFA.h"
#include "data/resources/NomsRessources.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "exchange/export/ValeursExport.h"
#include "platform/SysUtils.h"
#include "viewmodel/settings/Services.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// The setting is read at every call and kept nowhere in this code, so a change of it applies from
// the next column written.
bool Decimal() { return ListeDonneesImportExport().DureesEnDecimal; }
// Weeks 1 to 52, built once at the first call and shared by reference. Only the HSS and A2 getters
// pass it, so those two columns ask for the whole year whatever the user period is.
const TypeDomaineHebdomadaire& Annee() {
  static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  return annee;
}
// Asked again at each call and returned by value, unlike the static set of Annee(), so the period
// columns follow the period in force when they are written.
TypeDomaineHebdomadaire PeriodeUtilisateur() { return DomaineTravailExport(); }

// Every services duration: hours ":" minutes, or hundredths of an hour.
TFormatDureeService FormatServices() {
  // Only the two fields below are set; the others keep the type's own defaults.
  TFormatDureeService f;
  f.Centiemes = Decimal();
  f.Separateur = ":";
  return f;
}

// Runs one services routine on a fresh string and right-aligns what it wrote on 9 characters. In
// fixed-width text "12:30" gets four blanks in front; in separated text it stays "12:30". A text
// longer than 9 comes out whole, since the alignment never cuts. The routine must have exactly
// this signature: one that needs another argument, such as a level or a field name, cannot go
// through here.
std::string Duree(void (*texte)(const TFormatDureeService&, std::string&)) {
  std::string t;
  texte(FormatServices(), t);
  return AlignerExport(t, 9);
}

}  // namespace

// --- apprentice-centre counters ------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNombreMoisProfesseur) { aTexte = AlignerExport(TexteNombreMoisDeTravail(), 5); }
// The getters of this group write aTexte only. They leave aContinuer and aEcrire as the caller set
// them, which is how a teacher without a value still gets its line. The width given to
// AlignerExport is the column's own minimum, not a limit.
Q_LECTEUR_EXPORT(ExporterQuotiteMensuelleProfesseur) { aTexte = AlignerExport(TexteQuotiteMensuelle(), 5); }
Q_LECTEUR_EXPORT(ExporterModeCalculProfesseur) { aTexte = AlignerExport(LibelleColonneT3(), 8); }
// The three quota columns (T1, T2, T3) differ from their neighbours in being handed the recap,
// fetched again by each getter.
Q_LECTEUR_EXPORT(ExporterQuotaT1Professeur) { aTexte = AlignerExport(TexteQuotaT1(RecapCFA()), 7); }
Q_LECTEUR_EXPORT(ExporterStatutProfesseur) { aTexte = AlignerExport(LibelleStatutProfesseur(), 8); }
Q_LECTEUR_EXPORT(ExporterCoefficientProfesseur) { aTexte = AlignerExport(TexteRatioT2T1Statut(), 8); }
Q_LECTEUR_EXPORT(ExporterQuotaT2Professeur) { aTexte = AlignerExport(TexteQuotaT2(RecapCFA()), 7); }
Q_LECTEUR_EXPORT(ExporterQuotaT3Professeur) { aTexte = AlignerExport(TexteQuotaT3(RecapCFA()), 7); }
Q_LECTEUR_EXPORT(ExporterT1MaxHebdoProfesseur) { aTexte = AlignerExport(TexteMaxT1Semaine(), 7); }
Q_LECTEUR_EXPORT(ExporterT1MaxCycleProfesseur) { aTexte = AlignerExport(TexteMaxT1Cycle(), 7); }
Q_LECTEUR_EXPORT(ExporterT1AnnuelProfesseur) { aTexte = AlignerExport(TexteTotalT1(), 10); }
// This column uses the "Realise" routine, while the T2ThRealise columns use the "Conv" ones; the
// same crossing holds for the two period getters below. Go by the routine called rather than by
// the getter's name when changing one of them.
Q_LECTEUR_EXPORT(ExporterT2ThAnnuelProfesseur) { aTexte = AlignerExport(TexteTotalT2Realise(), 10); }
Q_LECTEUR_EXPORT(ExporterT3AnnuelPourHSProfesseur) { aTexte = AlignerExport(TexteT3Retenu(), 10); }
Q_LECTEUR_EXPORT(ExporterA1AnnuelProfesseur) { aTexte = AlignerExport(TexteTotalA1(), 10); }
Q_LECTEUR_EXPORT(ExporterT1DisponibleAnnuelProfesseur) { aTexte = AlignerExport(TexteResteT1(), 10); }
Q_LECTEUR_EXPORT(ExporterT3DisponibleAnnuelProfesseur) { aTexte = AlignerExport(TexteResteT3(), 10); }
Q_LECTEUR_EXPORT(ExporterHSSProfesseur) { aTexte = AlignerExport(TexteHeuresSupSemaines(Annee()), 10); }
Q_LECTEUR_EXPORT(ExporterHSAProfesseur) { aTexte = AlignerExport(TexteTotalHeuresSup(), 10); }
Q_LECTEUR_EXPORT(ExporterA2Professeur) { aTexte = AlignerExport(TexteA2Semaines(Annee()), 10); }
Q_LECTEUR_EXPORT(ExporterHCProfesseur) { aTexte = AlignerExport(TexteTotalHeuresComplementaires(), 10); }
// The call hands over neither weeks nor a format, so both are settled by the routine. The four
// getters that end this group pass them explicitly.
Q_LECTEUR_EXPORT(ExporterT1RealiseProfesseur) { aTexte = AlignerExport(TexteT1Periode(), 10); }
Q_LECTEUR_EXPORT(ExporterT2ThRealiseProfesseur) { aTexte = AlignerExport(TexteT2ConvPeriode(), 10); }
Q_LECTEUR_EXPORT(ExporterT3RealiseProfesseur) { aTexte = AlignerExport(TexteT3Periode(), 10); }
Q_LECTEUR_EXPORT(ExporterA1RealiseProfesseur) { aTexte = AlignerExport(TexteA1Periode(), 10); }
Q_LECTEUR_EXPORT(ExporterTotal1RealiseProfesseur) { aTexte = AlignerExport(TexteTotalPeriode(), 10); }
Q_LECTEUR_EXPORT(ExporterA2RealiseProfesseur) { aTexte = AlignerExport(TexteA2Periode(), 10); }
Q_LECTEUR_EXPORT(ExporterTempsDisponibleProfesseur) { aTexte = AlignerExport(TexteEcartT2Periode(), 10); }
Q_LECTEUR_EXPORT(ExporterT1RestantProfesseur) { aTexte = AlignerExport(TexteCompteurT1(), 10); }
Q_LECTEUR_EXPORT(ExporterT2ThRestantProfesseur) { aTexte = AlignerExport(TexteCompteurT2Realise(), 10); }
Q_LECTEUR_EXPORT(ExporterT3RestantProfesseur) { aTexte = AlignerExport(TexteCompteurT3(), 10); }
Q_LECTEUR_EXPORT(ExporterA1RestantProfesseur) { aTexte = AlignerExport(TexteCompteurA1(), 10); }
Q_LECTEUR_EXPORT(ExporterA2RestantProfesseur) { aTexte = AlignerExport(TexteCompteurA2(), 10); }
// Here the weeks, the decimal switch and the separator are all given by the caller, and the width
// is 8 instead of 10. The three getters that follow keep the same pattern and must stay in step
// with it.
Q_LECTEUR_EXPORT(ExporterT1PeriodeProfesseur) {
  aTexte = AlignerExport(TexteT1Semaines(PeriodeUtilisateur(), Decimal(), ':'), 8);
}
Q_LECTEUR_EXPORT(ExporterT2ThPeriodeProfesseur) {
  aTexte = AlignerExport(TexteT2RealiseSemaines(PeriodeUtilisateur(), Decimal(), ':'), 8);
}
Q_LECTEUR_EXPORT(ExporterT2ThRealisePeriodeProfesseur) {
  aTexte = AlignerExport(TexteT2ConvSemaines(PeriodeUtilisateur(), Decimal(), ':'), 8);
}
Q_LECTEUR_EXPORT(ExporterT3RealisePeriodeProfesseur) {
  aTexte = AlignerExport(TexteT3Semaines(PeriodeUtilisateur(), Decimal(), ':'), 8);
}

// --- services rows -------------------------------------------------------------------------------

Q_LECTEUR_EXPORT(ExporterNumeroService) { aTexte = NumeroLigneExport({}); }
// The text columns of a services row are filled in place and not aligned, because right alignment
// is for numbers and durations; the writer brings them to the column's length.
Q_LECTEUR_EXPORT(ExporterRubriqueService) { TexteRubriqueService(aTexte); }
Q_LECTEUR_EXPORT(ExporterMatiereService) { TexteMatiereService(aTexte); }
// One routine serves the four levels and the number is the level asked for, so the getter's name
// and this argument must agree.
Q_LECTEUR_EXPORT(ExporterEntiteNiveau1Service) { TexteEntiteService(1, aTexte); }
Q_LECTEUR_EXPORT(ExporterEntiteNiveau2Service) { TexteEntiteService(2, aTexte); }
Q_LECTEUR_EXPORT(ExporterEntiteNiveau3Service) { TexteEntiteService(3, aTexte); }
Q_LECTEUR_EXPORT(ExporterEntiteNiveau4Service) { TexteEntiteService(4, aTexte); }
Q_LECTEUR_EXPORT(ExporterComposanteService) { TextePartieService(aTexte); }
// The taught duration: on working days while the holidays are counted
// apart, else placed (the services display's own column).
Q_LECTEUR_EXPORT(ExporterDureeService) {
  // For list 3 the test stops at its first half and the placed duration is written, whatever the
  // working-days switch says. For another list the switch decides.
  const bool ouvres = ::ListeServices != 3 && DureesServicesSurJoursOuvres();
  // Both routines share one signature, so the choice is a plain function pointer and the format
  // and width are the same either way.
  aTexte = Duree(ouvres ? TexteDureeSurOuvresService : TexteDureePlaceeService);
}
// Not subject to the choice made for the taught duration: this column is written in both modes.
Q_LECTEUR_EXPORT(ExporterDureeSurFerieService) { aTexte = Duree(TexteDureeSurFeriesService); }
Q_LECTEUR_EXPORT(ExporterDureeNonPlaceeService) { aTexte = Duree(TexteDureeNonPlaceeService); }
Q_LECTEUR_EXPORT(ExporterDureeTotaleService) { aTexte = Duree(TexteDureeTotaleService); }
Q_LECTEUR_EXPORT(ExporterApportService) { aTexte = Duree(TexteQuotaService); }
Q_LECTEUR_EXPORT(ExporterEcartApportService) { aTexte = Duree(TexteEcartQuotaService); }
Q_LECTEUR_EXPORT(ExporterDureePondereeService) { aTexte = Duree(TexteDureePondereeService); }
Q_LECTEUR_EXPORT(ExporterEcartPeriodeService) { aTexte = Duree(TexteEcartQuotaPeriodeService); }

// The family column placed at the column being written: the row's duration
// in the display column named by the sub-field ("family/value"), written as
// the other durations; empty when it is not above 0.
Q_LECTEUR_EXPORT(ExporterDureeFamilleService) {
  // Cleared first so that a missing kind or a position without a field gives an empty column
  // instead of whatever text the caller's string still held.
  aTexte.clear();
  // The kind is fixed here and not read from the export cursor, so the position is always looked
  // up among the fields of the teachers' services.
  const TDonneeImportExport* donnee = ListeDonneesImportExport().ChercherDonnee(DonneeServicesProfs);
  // Several family columns can share this getter, and only aCol tells them apart: the field found
  // at that position carries the name that selects the duration.
  const TChampImportExport* champ = donnee ? donnee->ChampEnPosition(GIE_Export, 0, aCol) : nullptr;
  // Duree cannot be used here, as its function pointer has no place for the field's name; the
  // format is still the common one.
  if (champ) TexteDureeParIndexService(champ->Nom, FormatServices(), aTexte);
}
