/*
 * Copies the open base to a backup file at a regular interval and keeps the timer that triggers
 * it. The settings (active or not, folder, frequency, date of the next backup) live in the base's
 * parameters; the timer and the clock are reached through MinuterieSauvegarde. ArmerSauvegarde is
 * the centre: it runs an overdue backup at once, then starts the timer for the time left. The
 * timer's end leads to SauvegardeAutomatiqueEchue, which copies, moves the date and arms again. A
 * change of the active setting or of the frequency also goes through ArmerSauvegarde, so that the
 * timer follows the stored date.
 */
#include "application/SauvegardeAutomatique.h"

#include <cmath>

#include "application/ApresLecture.h"
#include "application/Fichier.h"
#include "application/SupFichiers.h"
#include "application/SupFichiers_p.h"
#include "data/courses/SupCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

using namespace fichiers_p;

TMinuterieSauvegarde MinuterieSauvegarde{{}, {}, THook<TDateTime()>{[] { return Now(); }}};

// In the order of the frequency codes 0 to 5; must stay in step with HeuresSauvegarde.
const char* const ClesFrequencesSauvegarde[6] = {
    Q_CLE_TRADUCTION("EcrParametreServeurToutesLesHeures"),   Q_CLE_TRADUCTION("EcrParametreServeurToutesLes2Heures"),
    Q_CLE_TRADUCTION("EcrParametreServeurToutesLes4Heures"),  Q_CLE_TRADUCTION("EcrParametreServeurToutesLes6Heures"),
    Q_CLE_TRADUCTION("EcrParametreServeurToutesLes12Heures"), Q_CLE_TRADUCTION("EcrParametreServeurToutesLes24Heures")};

namespace {

// Dates count in days, and a day has 86,400,000 milliseconds.
constexpr TDateTime UneMilliseconde = 1.0 / 86400000.0;

}  // namespace

// Code 0 and any unknown code give one hour, so the interval is never zero.
Integer HeuresSauvegarde(Integer code) {
  switch (code) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    case 4: return 12;
    case 5: return 24;
    default: return 1;
  }
}

TDateTime IntervalleSauvegarde(Integer code) { return HeuresSauvegarde(code) / 24.0; }

// Dates are floating-point sums, so two computations of the same moment may differ in their last
// digits.
bool MemeMoment(TDateTime a, TDateTime b) { return std::fabs(a - b) < UneMilliseconde; }

// A base "Lycee" gives "Lycee_SAUV.SMP", without a folder. The name is the same at each backup.
std::string NomFichierSauvegarde(const std::string& nomBase) {
  return ChangeFileExt(ExtractFileName(nomBase), "") + "_SAUV.SMP";
}

// Sets the values without starting the timer; that is left to ArmerSauvegarde. With no base open
// the folder is empty, which SauvegarderBase reads as the base's own folder.
void SauvegardeParDefaut() {
  TParametresBase* p = ParametresBase();
  TNetBase* base = BaseOuverte();
  p->ModifierSauvegardeActive(true);
  p->ModifierRepertoireSauvegarde(base ? ExtractFilePath(base->NomFichier()) : std::string());
  p->ModifierFrequenceSauvegarde(0);
  p->ModifierDateProchaineSauvegarde(MinuterieSauvegarde.Maintenant() + IntervalleSauvegarde(0));
}

bool SauvegarderBase() {
  TNetBase* base = BaseOuverte();
  if (!base || base->NomFichier().empty()) return false;
  const std::string nom = base->NomFichier();
  std::string dossier = ParametresBase()->RepertoireSauvegarde();
  if (Trim(dossier).empty()) dossier = ExtractFilePath(nom);
  dossier = ExcludeTrailingPathDelimiter(dossier);
  if (!DirectoryExists(dossier) && !ForceDirectories(dossier)) {
    // A timer's backup may run with nobody at the screen: the message
    // closes itself after five seconds.
    constexpr Integer BoutonOk = 0x08;
    AfficherMessageAvecDelaiSkin(TraduireCle("SupArchivageEtSauvegardeRepertoireDeSauvegarde") + " " + FileNameToAnsi(dossier) + " " +
                                     TraduireCle("SupArchivageEtSauvegardeNAPuEtreCree"),
                                 "", 5000, 0, BoutonOk);
    return false;
  }
  // The copy writes every course again: not a change of theirs to stamp.
  AutoriserMarquageCours(false);
  const bool copie = CopierBaseVers(IncludeTrailingPathDelimiter(dossier) + NomFichierSauvegarde(nom), false,
                                    TraduireCle("SupSauvegardeAutomatiqueTitreMssg"),
                                    TraduireCle("SupSauvegardeAutomatiqueSauvegardeImpossiblePlusPlace"));
  AutoriserMarquageCours(true);
  return copie;
}

void ArmerSauvegarde() {
  MinuterieSauvegarde.Desactiver();
  TParametresBase* p = ParametresBase();
  if (!p->SauvegardeActive()) return;
  const TDateTime maintenant = MinuterieSauvegarde.Maintenant();
  const TDateTime intervalle = IntervalleSauvegarde(p->FrequenceSauvegarde());
  // However many backups were missed, one is made, and the next date counts from now. It is moved
  // before the copy, so a copy that fails waits a full interval.
  if (p->DateProchaineSauvegarde() < maintenant || MemeMoment(p->DateProchaineSauvegarde(), maintenant)) {
    p->ModifierDateProchaineSauvegarde(maintenant + intervalle);
    SauvegarderBase();
  }
  // The clock is read again because the backup above may have taken time. The difference in days
  // becomes milliseconds: two hours give 7,200,000. A date already passed gives 0.
  const double reste = (p->DateProchaineSauvegarde() - MinuterieSauvegarde.Maintenant()) * 86400000.0;
  MinuterieSauvegarde.Armer(reste > 0 ? Int64(std::llround(reste)) : Int64(0));
}

void SauvegardeAutomatiqueEchue() {
  MinuterieSauvegarde.Desactiver();
  TParametresBase* p = ParametresBase();
  // A timer left running by a base since closed, or by one whose backup has
  // since been switched off, copies nothing.
  if (!FichierOWK().Charge() || !p->SauvegardeActive()) return;
  SauvegarderBase();
  // The date must move ahead before ArmerSauvegarde is called, which would otherwise find it
  // overdue and copy a second time.
  p->ModifierDateProchaineSauvegarde(MinuterieSauvegarde.Maintenant() + IntervalleSauvegarde(p->FrequenceSauvegarde()));
  ArmerSauvegarde();
}

THook<std::string(const std::string& titre, const std::string& bouton, const std::string& dossier)>
    ChoisirDossierSauvegardeHook;

void ChangerSauvegardeActive(bool active) {
  if (ParametresBase()->ModifierSauvegardeActive(active)) SignalerModificationDonnees();
  ArmerSauvegarde();
}

void ChangerFrequenceSauvegarde(Integer code) {
  TParametresBase* p = ParametresBase();
  if (p->ModifierFrequenceSauvegarde(code)) SignalerModificationDonnees();
  const TDateTime maintenant = MinuterieSauvegarde.Maintenant();
  // A shorter interval brings the next backup forward, a longer one leaves it in place. With a
  // backup due in 5 hours, code 1 (2 hours) moves it to 2 hours from now, while code 5 (24 hours)
  // applies after that backup.
  if (IntervalleSauvegarde(code) < p->DateProchaineSauvegarde() - maintenant)
    p->ModifierDateProchaineSauvegarde(maintenant + IntervalleSauvegarde(code));
  ArmerSauvegarde();
}

bool ChoisirDossierSauvegarde() {
  TNetBase* base = BaseOuverte();
  const std::string nom = base ? base->NomFichier() : std::string();
  // The folder of the setting (empty: the base's own folder).
  std::string depart = Trim(ParametresBase()->RepertoireSauvegarde());
  if (depart.empty()) depart = ExtractFilePath(nom);
  depart = ExcludeTrailingPathDelimiter(depart);
  if (!DirectoryExists(depart) && !ForceDirectories(depart)) {
    depart = ExtractFilePath(nom) + AnsiToFileName(TraduireCle("EcrArchivageEtSauvegardeRepSauvegarde")) +
             ChangeFileExt(ExtractFileName(nom), "");
    ForceDirectories(depart);
  }
  const std::string choix = Trim(ChoisirDossierSauvegardeHook(
      TraduireCle("SupArchivageEtSauvegardeTitreSelectionRepertoireSauv"), TraduireCle("SupConstValider"), depart));
  if (choix.empty()) return false;
  // The timer need not be armed again: SauvegarderBase reads the folder at each copy.
  if (ParametresBase()->ModifierRepertoireSauvegarde(choix)) SignalerModificationDonnees();
  return true;
}

void InstallerSauvegardeAutomatique() { ServicesApresLecture.ArmerSauvegardeAutomatique = ArmerSauvegarde; }

void DesinstallerSauvegardeAutomatique() {
  ServicesApresLecture.ArmerSauvegardeAutomatique = nullptr;
  MinuterieSauvegarde.Desactiver();
}
