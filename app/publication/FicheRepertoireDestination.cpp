/*
 * Shows and edits the publication folder, root file and change tracking option of the open base in
 * a modal dialog. The constructor builds the controls from a table, locks them for a user who may
 * not change the settings, hooks the events and then fills in the values through
 * MettreAJourAffichage. A new folder arrives by two paths, the save dialog of BtnModifierClick or
 * the text field read by AppliquerDossierSaisi. Both move the root file first, record the consent
 * for the folder, store the parameters, signal the change and refresh the display.
 * AppliquerDossierSaisi also runs when the dialog closes, and its false result keeps the dialog
 * open.
 */
#include "app/publication/FicheRepertoireDestination.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "application/NomFichierComplet.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "web/DossierPublication.h"
#include "web/RepertoirePublication.h"

namespace fs = std::filesystem;

namespace {

constexpr Integer LargeurFiche = 480;

// A small button beside its field, outside the standard look and width: at
// its line's bounds once its caption is written.
const TGenreControle PetitBouton{
    [](TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
      // Creation is left to the ordinary button genre; only the second function, which sets the
      // bounds from the description, differs.
      return kBouton->Creer(f, d, parent);
    },
    [](TControl* c, const TDescriptionControle& d) { c->SetBounds(d.X, d.Y, d.L, d.H); }};
constexpr TGenre kPetitBouton = &PetitBouton;

// The folder, its root file and the change tracking; the close button.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, PanelPrefDossierHTML)), .X = 8, .Y = 8,
     .L = LargeurFiche - 16, .H = 140, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, LabelInfo1)),
     .Parent = "PanelPrefDossierHTML", .X = 4, .Y = 4, .L = 300, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrParametrePreferenceDossierHTMLInfoPath")},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, EditPath)),
     .Parent = "PanelPrefDossierHTML", .X = 4, .Y = 22, .L = LargeurFiche - 60, .H = 20},
    {.Genre = kPetitBouton, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, BtnModifier)),
     .Parent = "PanelPrefDossierHTML", .X = LargeurFiche - 52, .Y = 22, .L = 28, .H = 20, .Texte = "...", .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, LabelInfo3)),
     .Parent = "PanelPrefDossierHTML", .X = 4, .Y = 50, .L = 200, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrParametrePreferenceHTMLFichierRacine")},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, LabelRacine)),
     .Parent = "PanelPrefDossierHTML", .X = 210, .Y = 50, .L = 240, .H = 15},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, LabelInfo2)),
     .Parent = "PanelPrefDossierHTML", .X = 4, .Y = 80, .L = 300, .H = 15,
     .Legende = Q_CLE_TRADUCTION("EcrParametrePreferenceTitreHTMLActiveSuivi")},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, CheckBoxSuiviModification)),
     .Parent = "PanelPrefDossierHTML", .X = 4, .Y = 100, .L = LargeurFiche - 30, .H = 17,
     .Legende = Q_CLE_TRADUCTION("EcrParametrePreferenceHTMLActiveSuivi")},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheRepertoireDestination, ButtonFermer)), .X = LargeurFiche - 98,
     .Y = 156, .L = 90, .H = 26, .Legende = Q_CLE_TRADUCTION("SupConstFermer")},
};

// Removes trailing slashes so that two spellings of a folder compare equal: "/srv/web//" gives
// "/srv/web". The size test keeps a lone "/" whole, and an empty string comes back empty.
std::string SansSeparateur(std::string dossier) {
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return dossier;
}

}  // namespace

TFicheRepertoireDestination::TFicheRepertoireDestination(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(LargeurFiche);
  SetClientHeight(190);
  SetCaption(TraduireCle("EcrRepDestTitre"));
  Font()->SetName("Arial");
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  // The control fields are null until the table has been built, so the settings below cannot come
  // earlier.
  controles.Construire(kControles);
  EditPath->SetReadOnly(true);  // typed in by the administrator only, below
  ButtonFermer->Cancel = true;
  ButtonFermer->ModalResult = mrCancel;
  // Only the base's administrator changes them, and never in consultation.
  const bool modifiable = ConnecteEstAdministrateurNet() && ModeTravail != ModeConsultation;
  BtnModifier->SetEnabled(modifiable);
  // The read-only state does more than block typing: AppliquerDossierSaisi tests it and returns
  // true at once, so a user without the right can still close the dialog.
  EditPath->SetReadOnly(!modifiable);
  CheckBoxSuiviModification->SetEnabled(modifiable);
  OnCloseQuery = [this](TObject*, bool& fermer) { fermer = AppliquerDossierSaisi(); };
  CheckBoxSuiviModification->OnClick = [this](TObject* s) { CheckBoxSuiviModificationClick(s); };
  BtnModifier->OnClick = [this](TObject* s) { BtnModifierClick(s); };
  MettreAJourAffichage();
}

void TFicheRepertoireDestination::MettreAJourAffichage() {
  const TParametresBase* base = ParametresBase();
  // With no base open the controls keep what they already show.
  if (!base) return;
  const std::string fichier = FichierRacinePublication();
  // The folder and root file are the file system's names, shown as text.
  EditPath->SetText(FileNameToAnsi(RepertoireDeFichier(fichier)));
  LabelRacine->SetCaption(FileNameToAnsi(base->RepertoireWeb.FichierRacine));
  // The click handler is already hooked when this runs, so the box is set without notification;
  // otherwise showing the option would write it back to the base.
  CheckBoxSuiviModification->SetCheckedSansNotification(base->SurlignerModificationsWeb());
}

void TFicheRepertoireDestination::CheckBoxSuiviModificationClick(TObject*) {
  if (TParametresBase* base = ParametresBase())
    base->ModifierOptionFichierRacineHtml(CheckBoxSuiviModification->Checked());
}

void TFicheRepertoireDestination::BtnModifierClick(TObject*) {
  TParametresBase* base = ParametresBase();
  if (!base) return;
  // A folder typed first is taken before the dialog opens there.
  if (!AppliquerDossierSaisi()) return;
  // Read after the typed folder has been applied, since that step may have changed where the root
  // file is.
  const std::string ancien = FichierRacinePublication();
  std::string ancienDossier = SansSeparateur(base->RepertoireWeb.Repertoire).empty() ? std::string()
                                                                                     : RepertoireDeFichier(ancien);
  // No folder yet: the dialog opens in the base's own folder.
  if (ancienDossier.empty()) ancienDossier = SansSeparateur(ExtractFilePath(NomBaseOuverte()));
  std::error_code e;
  // The missing folder made so that the dialog opens there.
  const bool cree = !fs::is_directory(ancienDossier, e) && CreerDossier(ancienDossier);
  TSaveDialog dialogue(this);
  dialogue.FileName = base->RepertoireWeb.FichierRacine;
  dialogue.Filter = TraduireCle("EcrParametrePreferenceDossierHTMLFilter");
  dialogue.Title = TraduireCle("EcrParametrePreferenceDossierHTMLEnregistrerSous");
  dialogue.OkButtonCaption = TraduireCle("SupConstValider");
  // With the trailing slash the whole path is given as a folder, not as a folder followed by a
  // file name.
  dialogue.InitialDir = ancienDossier + "/";
  dialogue.DefaultExt = TraduireCle("EcrParametrePreferenceDossierHTMLDefaultExt");
  dialogue.Options.Include(ofOverwritePrompt);
  const bool choisi = dialogue.Execute();
  const std::string nouveau = dialogue.FileName;
  const std::string nouveauDossier = RepertoireDeFichier(nouveau);
  // Only a folder made by this call is taken away again, when the user cancels or chooses
  // elsewhere. If "/srv/site" was made and "/srv/site/web" is chosen, the start of the path
  // matches and the folder stays. The removal does not delete a folder that has content, and with
  // the error code it reports failure without throwing.
  if (cree && (!choisi || UpperCase(nouveauDossier.substr(0, ancienDossier.size())) != UpperCase(ancienDossier)))
    fs::remove(ancienDossier, e);
  if (!choisi || nouveau.empty()) return;
  // Done while the base still holds the old folder and file name; the parameters change only after
  // this returns.
  DeplacerFichierRacine(ancien, nouveau);
  BtnModifier->SetEnabled(false);
  // Chosen here: renaming and deleting there is agreed on this machine.
  ConsentirDossierPublication(nouveauDossier);
  // The folder is stored with its trailing slash, whichever way the dialog gave it: "/srv/web" and
  // "/srv/web/" both become "/srv/web/".
  base->RepertoireWeb.Repertoire = SansSeparateur(nouveauDossier) + "/";
  ModifierFichierRacineHtml(ExtractFileName(nouveau));
  SignalerModificationDonnees();
  BtnModifier->SetEnabled(true);
  MettreAJourAffichage();
}

bool TFicheRepertoireDestination::AppliquerDossierSaisi() {
  TParametresBase* base = ParametresBase();
  if (!base || EditPath->ReadOnly()) return true;
  // The text typed becomes the file system's name here.
  const std::string texte = SansSeparateur(Trim(EditPath->Text()));
  const std::string ancien = FichierRacinePublication();
  const std::string saisi = TypedFileName(texte, SansSeparateur(RepertoireDeFichier(ancien)));
  // An emptied field or an unchanged folder counts as success and leaves the base alone. Both
  // sides are compared without trailing slashes, so adding one is no change. The test for empty
  // must also come before saisi[0] is read below.
  if (saisi.empty() || saisi == SansSeparateur(RepertoireDeFichier(ancien))) return true;
  std::error_code e;
  // The absolute path test comes first, so a relative name is refused before any folder could be
  // made for it.
  if (saisi[0] != '/' || (!fs::is_directory(saisi, e) && !CreerDossier(saisi))) {
    AfficherMessage(0, Format(TraduireCle("EcrRepDestDossierImpossible"), {texte}), TraduireCle("EcrRepDestTitre"),
                    MB_Ok);
    if (EditPath->CanFocus()) EditPath->SetFocus();
    return false;
  }
  // Only the folder changes here; the root file keeps its name, so "/srv/web" with "index.html"
  // gives "/srv/web/index.html".
  DeplacerFichierRacine(ancien, saisi + "/" + base->RepertoireWeb.FichierRacine);
  // Typed here: renaming and deleting there is agreed on this machine.
  ConsentirDossierPublication(saisi);
  base->RepertoireWeb.Repertoire = saisi + "/";
  SignalerModificationDonnees();
  // The field then shows the stored folder again, so the next call, for example on closing, finds
  // nothing left to apply.
  MettreAJourAffichage();
  return true;
}

void OuvrirRepertoireDestination() {
  auto* brut = NewForm<TFicheRepertoireDestination>(Application);
  // The form is released through Free by the pointer's deleter, even when ShowModal leaves with an
  // exception.
  const std::unique_ptr<TFicheRepertoireDestination, void (*)(TFicheRepertoireDestination*)> fiche(
      brut, [](TFicheRepertoireDestination* f) { f->Free(); });
  fiche->ShowModal();
}
