/*
 * Puts dialogs and messages around the Velbrik export, whose run itself lives in ExportVelbrik.h.
 * A manual command collects a date and a folder, then starts the run, which calls back here for
 * the groups choice and returns a report that is turned into messages. Two global hooks give the
 * export code its confirmation question and its wait window without it knowing the screens; they
 * hold from installation until removal.
 */
#include "exchange/ecrans/CommandesVelbrik.h"

#include <vector>

#include "application/SupDebug.h"
#include "exchange/ecrans/FicheExportVelbrik.h"
#include "exchange/velbrik/ExportVelbrikAuto.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/RafraichissementEcran.h"
#include "display/ObjetAffichage.h"
#include "print/options/DefinitionsImpression.h"
#include "screens/settings/dialogs/EcrConfi.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"

namespace {

const char* const CleOptionsManuel = "ImpExportManuelVelbrik";

}  // namespace

TProprietes* OptionsExportManuelVelbrik() {
  auto* definitions = dynamic_cast<TEnsembleDefinitionsImpression*>(ServicesHotesAffichage.DefinitionImpression());
  if (!definitions) return nullptr;
  // The key is declared before its properties are asked for, on each call, so callers need no
  // set-up of their own.
  definitions->DeclarerProprietes(CleOptionsManuel);
  return definitions->ProprietesDe(CleOptionsManuel);
}

bool ConserverGroupesVelbrik() {
  TOptionConfirmation choix[2] = {{TraduireCle("SupDBaseExportVelbrikConservation"), true, nullptr},
                                  {TraduireCle("SupDBaseExportVelbrikSuppression"), false, nullptr}};
  const Integer reponse = DemanderChoixCoches(TraduireCle("SupDBaseExportVelbrikTitre1"),
                                              TraduireCle("SupDBaseExportVelbrikTitre2"), choix, 2, true,
                                              BMS_Ok | BMS_Annuler);
  // Cancelling keeps the groups even if deletion was ticked: only RM_Ok together with the second
  // choice ticked returns false.
  return reponse != RM_Ok || !choix[1].Checked;
}

TRapportExportVelbrik ExporterVersVelbrikAvecEcrans(const std::string& dossier, Byte mode, TDateTime date) {
  std::vector<TGroupeEtComposition> groupes;
  // The question is passed as a function, so it is the run that decides if and when to ask it.
  TRapportExportVelbrik r = ExporterVersVelbrik(dossier, mode, groupes, date, ConserverGroupesVelbrik);
  if (!r.Reussi) {
    std::string texte = TraduireCle("SupDBaseErreurEcriture");
    if (!r.Erreur.empty()) texte += "\r\n" + r.Erreur;
    AfficherMessage(true, texte, "", GMS_Alerte, BMS_Ok);
  }
  // Tested apart from the failure above: a run that failed and also capped values shows both
  // messages, one after the other.
  if (!r.ValeursPlafonnees.empty()) {
    // The first ones in the message; all of them are in the log.
    constexpr std::size_t Montrees = 20;
    std::string texte = TraduireCle("SupDBaseValeursPlafonnees");
    for (std::size_t i = 0; i < r.ValeursPlafonnees.size() && i < Montrees; ++i)
      texte += "\r\n" + TexteValeurPlafonneeVelbrik(r.ValeursPlafonnees[i]);
    // With 23 capped values, the message lists 20 and this line announces the other 3 with the
    // name of the log; with exactly 20 it is left out.
    if (r.ValeursPlafonnees.size() > Montrees)
      texte += "\r\n" + TraduireCleFormat("SupDBaseValeursPlafonneesSuite_DS",
                                          {Integer(r.ValeursPlafonnees.size() - Montrees), NomJournalDebug()});
    AfficherMessage(true, texte, "", GMS_Alerte, BMS_Ok);
  }
  return r;
}

void CommandeExporterVersVelbrik() {
  TDateTime date = 0;
  std::string dossier;
  if (!DemanderExportManuelVelbrik(date, dossier)) return;
  // The main window repaints where the dialog stood before the run holds
  // the main thread.
  RafraichirEcran();
  // Mode 0 is the one in which the user may be asked about the created groups.
  ExporterVersVelbrikAvecEcrans(dossier, 0, date);
}

void CommandeExporterAutoVersVelbrik() { OuvrirExportationAutoVelbrik(); }

bool QuestionExportAutoVelbrik(const std::string& base, const std::string& dossier) {
  return AfficherMessage(true, Format(TraduireCle("EcrExportationAutoVelbrikConfirmerDossier"), {base, dossier}),
                         TraduireCle("EcrExportationAutoVelbrikTitre"), GMS_Confirmation,
                         BMS_Oui | BMS_Non) == RM_Oui;
}

void InstallerEcransVelbrik() {
  ConfirmerExportAutoVelbrikHook = QuestionExportAutoVelbrik;
  EtapeExportVelbrikHook = [](const std::string& texte, const std::function<void()>& etape) {
    // The wait window is up when the stage starts: it reaches the screen
    // before the stage holds the main thread.
    FairePatienter(texte, [&etape] {
      // Repainting comes first because the stage then keeps the main thread busy and nothing would
      // be drawn until it ends.
      RafraichirEcran();
      etape();
    });
  };
}

void DesinstallerEcransVelbrik() {
  ConfirmerExportAutoVelbrikHook = nullptr;
  EtapeExportVelbrikHook = nullptr;
}
