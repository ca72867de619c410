/*
 * Fills the command table with one handler per menu item for opening, saving, merging, archiving
 * and checking bases, and for changing the connected user. A handler tests its conditions, then
 * either calls the base-file layer directly or runs one of the longer sequences defined above the
 * table. A chosen path travels as a plain string, and an empty one means there is nothing to open.
 * The sequences depend on global state (the loaded base, the connected user, the working mode, the
 * current course), so they read it before the calls that change it.
 */
#include "display/main/CommandesMenusFichiers.h"

#include "application/ApplicationZV.h"
#include "application/ArchiveBase.h"
#include "application/EnvoiAssistance.h"
#include "application/Fichier.h"
#include "application/NouvelleBase.h"
#include "application/RapportVerification.h"
#include "application/Registre.h"
#include "application/SupFichiers.h"
#include "application/SupTests.h"
#include "application/Version.h"
#include "containers/TableIndices.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/SupParametresPreferences.h"
#include "database/GardePositionXi.h"
#include "display/Composition.h"
#include "display/main/EcrGlobale.h"
#include "display/main/EcrMenus.h"
#include "display/main/EcranSup.h"
#include "display/main/FicheRechercherBase.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/qt/Menus.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

// An in-place entry under way is ended, and the command stops there.
bool SaisieInterrompue() { return InterrompreSaisieEnPlace(false); }

void Information(const std::string& texte) { AfficherMessage(true, texte, "", GMS_Information, BMS_Ok); }
// Any answer other than Yes counts as a refusal.
bool Question(const std::string& texte) {
  return AfficherMessage(true, texte, "", GMS_Confirmation, BMS_Oui | BMS_Non) == RM_Oui;
}

// The open dialog of a base, on the last base (or the examples folder).
std::string ChoisirBaseAOuvrir(const std::string& cleTitre) {
  // Without the common dialogs the result is empty, which callers handle like a cancelled choice.
  if (!FicheGlobales) return {};
  // nom goes into the dialog as the proposed file and comes out as the chosen one.
  std::string nom = NomFichierBaseParDefaut(".Smp", "Exemples/");
  if (!FicheGlobales->ChoisirFichier(nom, TraduireCle("EcranSupBases") + " Smp (*.Smp)|*.Smp", "Smp", "",
                                     TraduireCle(cleTitre), "",
                                     TOpenOptions{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist},
                                     false, EcranPrincipalCourant))
    return {};
  return nom;
}

// Tag 0 archives and any other tag recovers. The archive folder is created first if it is missing,
// and a failure there ends the command before any base is touched.
void ArchiverOuRecuperer(Integer tag) {
  if (SaisieInterrompue()) return;
  const std::string dossier = DossierArchivesBases();
  if (!DirectoryExists(dossier) && !ForceDirectories(dossier)) {
    AfficherMessage(true, TraduireCle("EcrMenusPbEcritureSurC"), "", GMS_Alerte, BMS_Ok);
    return;
  }
  const bool archiver = tag == 0;
  // BaseRestauree carries the recovered file's name back from the call below. It is emptied first
  // so that a name left by an earlier recovery cannot be reopened by mistake.
  BaseRestauree.clear();
  // The second argument is true only when archiving while a base is loaded; a recovery passes
  // false whatever is open.
  const bool fait = ArchiverOuRecupererBase(archiver ? 1 : 0, archiver && FichierOWK().Charge());
  if (!archiver && fait && !BaseRestauree.empty()) LireLaBase(BaseRestauree);
}

}  // namespace

std::string DossierArchivesBases() { return IncludeTrailingPathDelimiter(UserDataFolder()) + "Archives"; }

void ChangerDeConnexion() {
  MasquerFicheCours();
  // The user's number, the login flag, the mode and the base's name are all taken now, because
  // closing the base and the login dialog can change them. Zero stands for no known user and rules
  // out the restoration below.
  const Cardinal utilisateur = Utilisateurs ? XiNumeroCourant(Utilisateurs) : 0;
  const bool etaitConnecte = UtilisateurConnecte;
  const bool modification = ModeTravail == 1;
  const bool baseOuverte = FichierOWK().Charge();
  const std::string base = baseOuverte ? FichierOWK().NomFichier() : std::string();
  // A refusal here leaves before the login dialog, with the user untouched.
  if (baseOuverte && !FermerBaseAvecQuestion(false)) return;
  const std::string titre =
      Format(TraduireCle("EcrMenusConnexionA"), {ConstruireTitreApplication(VersionCourante, 0, true, 1, true)});
  const bool accepte = ServicesDialoguesParametres.ChangerConnexion(titre);
  // Left without a login (a failed attempt forgets who was connected): the
  // former user again, with his rights and his working mode.
  if ((!accepte || !UtilisateurConnecte) && etaitConnecte && utilisateur != 0 &&
      ChercherUtilisateurParNumero(utilisateur)) {
    // ConnecterUtilisateur receives only the mode, not a user number, so the search ending the
    // condition above has to come first: it finds the former user's record.
    UtilisateurConnecte = true;
    ConnecterUtilisateur(modification);
  }
  // Reopening depends only on whether a base was open at the start, so it also happens after a
  // refused login.
  if (baseOuverte) LireLaBase(base);
  if (EcranPrincipalCourant) EcranPrincipalCourant->ActualiserTitre();
}

// Runs up to three passes: a quick one that decides whether there is anything to do, a complete
// one that lists the faulty courses, and the repair itself once the user agrees.
void VerifierEtReparerBase() {
  if (!VerifierBase(ModeVerificationRapide, true, nullptr)) {
    Information(TraduireCle("EcrMenusAucunDefautsDetectes"));
    return;
  }
  // What the repair is about to change, course by course, is told before it
  // changes anything: a full check without repair names them.
  VerifierBase(ModeVerificationComplete, true, nullptr);
  // This list is kept for the text after the repair too, which is built from the courses that were
  // faulty before it.
  const std::vector<TCoursEnDefaut> avant = CoursAvecDefauts();
  if (!Question(TexteAvantReparation(avant))) return;
  // The repair fills this table with the courses it repaired; it belongs to this method, which
  // releases it at the end.
  TypeTableIndices repares{};
  VerifierBase(ModeReparation, true, &repares);
  const std::string apres = TexteApresReparation(avant);
  // The report is written before the next question, so it exists whatever the user answers.
  EcrireRapportReparation(apres);
  if (repares.NombreElements > 0) {
    if (Question(apres + "\r\n" + TraduireCle("EcrMenusExtraireCoursRepares"))) {
      // The working period is widened to weeks 1 to 52 before the repaired courses are extracted.
      ChangerPeriodeTravail(TypeDomaineHebdomadaire::Intervalle(1, 52));
      ExtraireCoursTableIndices(repares);
    }
  } else {
    Information(apres);
  }
  // Both branches come through here; a return added between the repair and this line would skip
  // the release and the refresh.
  TableIndLiberer(repares);
  RafraichirAffichageCourant(true, true, false, 0);
}

// With courses 12 and 15 selected and 7 the parent of 12, the result is 7; if 12 has no parent it
// is 12. With 12 alone selected the result is 12, even if it has a parent. Only the first element
// is looked at, so the family of 15 plays no part.
Cardinal CoursAVerifier(const TypeTableIndices& selection) {
  if (selection.NombreElements == 0) return 0;
  const Cardinal premier = selection.Elements[0];
  if (selection.NombreElements == 1) return premier;
  // LireCours changes the current course, and CoursPere then reads that one; the guard puts the
  // caller's course back on every return.
  TGardeCours garde;
  if (!LireCours(premier)) return 0;
  // A course of no family is checked itself (its parent would be none).
  const Cardinal pere = CoursPere();
  return pere != 0 ? pere : premier;
}

// The result tells that a check took place, not that the course is sound: a faulty course also
// gives true.
bool VerifierCoursSelectionnes() {
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  const Cardinal cours = CoursAVerifier(selection);
  if (cours == 0 || !ExisteCours(cours)) return false;
  bool sain = true;
  {
    // The inner block ends the guard before the message is shown, so the former current course is
    // already back while the user reads it.
    TGardeCours garde;
    sain = VerifierCoursEtFamille(cours, false);
  }
  Information(TraduireCle(sain ? "EcrMenusAucunProblèmedétecté/Cours" : "EcrMenusProblèmeIntégritéCours"));
  return true;
}

// Reads the stored figures without running a check. Lines are separated by CR LF, with none after
// the last.
std::string TexteStatistiquesVerification() {
  const TEtatVerificationBase& v = BlocPreferencesBase.Verification;
  return Format("Dernière vérification : %s", {FormatDateTime("c", v.DerniereVerification)}) + "\r\n" +
         Format("Dernière réparation   : %s", {FormatDateTime("c", v.DerniereReparation)}) + "\r\n" +
         Format("Nb erreurs cours      : %d", {Integer(v.ErreursCours)}) + "\r\n" +
         Format("Nb erreurs ressources : %d", {Integer(v.ErreursRessources)}) + "\r\n" +
         Format("Nb erreurs autres     : %d", {Integer(v.ErreursAutres)});
}

// The handlers capture nothing and read the globals at the moment of the click, so the table can
// be filled before a base or a user exists. Filling it again replaces the entries of the same
// name.
void RemplirCommandesMenusFichiers(std::map<std::string, std::function<void(TMenuItem*)>>& c) {
  c["CmdChargerBaseClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    // Titled with the command's words, without the menu's mnemonic and dots.
    const std::string nom = ChoisirBaseAOuvrir("EcrMenusOuvrir");
    if (!nom.empty()) LireLaBase(nom);
  };
  // A remembered base whose file went since does nothing.
  c["RechargerBaseNumeroClick"] = [](TMenuItem* item) {
    if (!item) return;
    // The item's Tag says which remembered base to read.
    const std::string nom = LireBaseMemorisee(Integer(item->Tag));
    if (!Trim(nom).empty() && FileExists(nom)) LireLaBase(nom);
    // This runs even when nothing was opened, so the reopening items are brought up to date after
    // a failed attempt too.
    if (Menus) Menus->ActualiserMenusReouverture();
  };
  c["RechercherBaseClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    AfficherRechercheBase();
  };
  c["CmdNouvelleBaseClick"] = [](TMenuItem*) {
    if (Menus) Menus->ActualiserObjetDomaine();
    // The base is created only once the timetable grid's settings have been accepted.
    if (ParametrerGrilleHoraire(false)) NouvelleBase();
  };
  c["CmdEnregistrerClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    if (FichierOWK().Charge()) EnregistrerBase(false, false);
  };
  c["CmdConvertirBaseClick"] = [](TMenuItem*) {
    if (Menus) Menus->ActualiserObjetDomaine();
    ConvertirBase();
  };
  c["CmdFusionnerAvecClick"] = [](TMenuItem*) {
    const std::string nom = ChoisirBaseAOuvrir("EcrMenusFusionnerAvec");
    if (!nom.empty()) FusionnerAvecBase(nom);
  };
  // A call without an item counts as tag 0, hence an archive.
  c["CmdArchiveBaseClick"] = [](TMenuItem* item) { ArchiverOuRecuperer(item ? Integer(item->Tag) : 0); };
  c["CmdEnvoiBaseAssistanceClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    EnvoyerBaseAssistance();
  };
  c["CmdQuitterClick"] = [](TMenuItem*) {
    if (SaisieInterrompue()) return;
    if (EcranPrincipalCourant) EcranPrincipalCourant->Close();
  };
  c["CmdChangerDeConnexionClick"] = [](TMenuItem*) { ChangerDeConnexion(); };
  c["cmdAdminUtilisateursClick"] = [](TMenuItem*) {
    TGardePositionXi garde(Utilisateurs);
    ServicesDialoguesParametres.AdministrerUtilisateurs();
  };
  c["CmdVerifierBaseClick"] = [](TMenuItem*) { VerifierEtReparerBase(); };
  c["CmdVerifierCoursSelectionnesClick"] = [](TMenuItem*) { VerifierCoursSelectionnes(); };
  c["CmdStatistiquesVerificationBaseClick"] = [](TMenuItem*) { Information(TexteStatistiquesVerification()); };
  // Items this edition keeps hidden (the network edition's loading of a
  // base or of another timetable and its working-mode switch, the desktop
  // shortcut, the developer's network tests and big base): nothing to do.
  for (const char* inerte : {"CmdChargerUneBaseOWKClick", "CmdChargerUnAutrePlanningClick", "CmdCreerRaccourciClick",
                             "BtnModeFonctionnementClick", "CmdTestsReseauClick", "CmdCreationGrosseBaseClick"})
    c[inerte] = [](TMenuItem*) {};
}
