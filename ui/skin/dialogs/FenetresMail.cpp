/*
 * Runs the file picker for attachments and ties a check box to the user's settings.
 */
#include "ui/skin/dialogs/FenetresMail.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "platform/qt/Dialogs.h"
#include "ui/skin/QSCheckBox.h"

std::vector<std::string> ChoisirFichiersAJoindre(TComponent* owner, const std::string& dossier) {
  TOpenDialog d(owner);
  d.Filter = TraduireCle("EcrEnvoiMailTousFichiers");
  d.Title = TraduireCle("EcrEnvoiMailInsererFichier");
  d.OkButtonCaption = TraduireCle("EcrEnvoiMailInserer");
  d.InitialDir = dossier;
  d.Options = {ofHideReadOnly, ofAllowMultiSelect, ofPathMustExist, ofFileMustExist, ofEnableSizing};
  std::vector<std::string> fichiers;
  if (!d.Execute()) return fichiers;
  // The single name serves only when the list is empty, so a file is never added from both.
  if (d.Files()->Count() == 0 && !d.FileName.empty()) fichiers.push_back(d.FileName);
  for (Integer i = 0; i < d.Files()->Count(); ++i) fichiers.push_back(d.Files()->Strings(i));
  return fichiers;
}

void RetenirFermetureApresEnvoi(TQSSkinCheckBox* c) {
  // Replaces a click handler set earlier. The settings are looked up at each click; without them
  // the tick is not stored.
  c->OnClick = [c](TObject*) {
    if (TParametresUtilisateur* p = ParametresUtilisateur()) p->ModifierFermerFenetreMailApresEnvoi(c->Checked());
  };
}
