/*
 * Carries the application through start-up, message loop and shut-down, reaching the widget layer
 * only through the hooks of ApplicationWidgets. Executer calls Initialiser, BouclePrincipale and
 * Finaliser in that order and turns failures into an exit status. The derived classes add their
 * part to these steps: verification events, the network bases and their factory, then the check of
 * the resource module and the error messages. TInstanceApplicationQuillon creates the single
 * application object on first use, and the free functions at the end reach it through there.
 */
#include "application/ApplicationQuillon.h"

#include <unistd.h>

#include <climits>

#include "application/ServiceNT.h"
#include "application/SupNetBase.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "framework/Services.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/SysUtils.h"

// Each hook may be empty, and the code here tests it before calling. Without Existe the program
// runs as if there were no widgets.
TApplicationWidgets ApplicationWidgets;
// Must be filled before the application object is created, because its constructor reads the
// service mode from it.
std::vector<std::string> ArgumentsLigneCommande;
std::function<void(const std::string& titre, const std::string& texte)> SignalerErreurHook;

Q_RESOURCESTRING(SDetailErreur, "Détail :");

namespace {

bool WidgetsExistent() { return ApplicationWidgets.Existe && ApplicationWidgets.Existe(); }

std::string NomExecutable() {
  char chemin[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the length returned. A failed
  // or empty result gives the fixed name; otherwise "/opt/bin/quillon.bin" gives "quillon".
  const ssize_t n = ::readlink("/proc/self/exe", chemin, sizeof chemin - 1);
  if (n <= 0) return "quillon";
  const std::string nom = ExtractFileName(std::string(chemin, std::size_t(n)));
  return ChangeFileExt(nom, "");
}

}  // namespace

// --- root -----------------------------------------------------------------------------------------

TApplicationQuillon::TApplicationQuillon()
    : NomApplication(NomExecutable()), service_(std::make_unique<TServiceNTQuillon>()) {
  ApresCreation();
  service_->DeterminerMode(ArgumentsLigneCommande);
}

TApplicationQuillon::~TApplicationQuillon() = default;

void TApplicationQuillon::Informer(const std::string& titre, const std::string& texte) {
  AfficherMessage(3, texte, titre, MB_Ok);
}

void TApplicationQuillon::SignalerErreur(const std::string& titre, const std::string& texte) {
  AfficherMessage(0, texte, titre, MB_Ok);
}

// The inner block handles a start-up that stops, the middle one makes sure Finaliser runs when the
// loop fails, and the outer one turns what remains into status 1. An EAbort during start-up leaves
// the status at 0.
void TApplicationQuillon::Executer() {
  codeSortie_ = 0;
  try {
    try {
      try {
        Initialiser();
      } catch (const EAbort&) {
        // The user chose to stop: the loop runs one pass and ends.
        if (ApplicationWidgets.Terminer) ApplicationWidgets.Terminer();
      } catch (...) {
        // The step that failed has spoken; the loop runs one pass and ends.
        codeSortie_ = 1;
        if (ApplicationWidgets.Terminer) ApplicationWidgets.Terminer();
      }
      // Reached even after a failed start-up; with the end already requested, no message is
      // handled but the services are still deactivated.
      BouclePrincipale();
    } catch (...) {
      Finaliser();
      throw;
    }
    // Placed outside the middle block, so an exception thrown by Finaliser itself does not make it
    // run a second time.
    Finaliser();
  } catch (...) {
    // Nothing escapes: the program then stops with a failure status.
    codeSortie_ = 1;
  }
}

void TApplicationQuillon::Initialiser() {
  // Calls may nest: only the first one connects the widgets, the others just count. Finaliser
  // lowers the same counter and disconnects at level 1, so each call needs its counterpart.
  if (++niveau_ != 1) return;
  if (WidgetsExistent()) RaccorderWidgets();
}

void TApplicationQuillon::RaccorderWidgets() {
  if (raccorde_ || !WidgetsExistent()) return;
  // Set before the steps below, so that Finaliser undoes the connection even when one of them
  // throws.
  raccorde_ = true;
  if (ApplicationWidgets.DefinirInactivite)
    ApplicationWidgets.DefinirInactivite([this](bool& fait) { SurInactivite(fait); });
  DemarrerService();
  if (ApplicationWidgets.DefinirCrochet)
    ApplicationWidgets.DefinirCrochet([this](Integer message) { return CrochetFenetrePrincipale(message); });
  if (ApplicationWidgets.Initialiser) ApplicationWidgets.Initialiser();
}

void TApplicationQuillon::Finaliser() {
  if (niveau_ == 1 && raccorde_) {
    raccorde_ = false;
    ArreterService();
    DefinirTexteService("");
    // The idle and window callbacks capture this object, so they are withdrawn before the widgets
    // are destroyed.
    if (ApplicationWidgets.DefinirInactivite) ApplicationWidgets.DefinirInactivite(nullptr);
    if (ApplicationWidgets.DefinirCrochet) ApplicationWidgets.DefinirCrochet(nullptr);
    if (ApplicationWidgets.Detruire) ApplicationWidgets.Detruire();
  }
  --niveau_;
}

void TApplicationQuillon::BouclePrincipale() {
  if (!WidgetsExistent() || !ApplicationWidgets.Termine || !ApplicationWidgets.TraiterUnMessage) return;
  // A start-up that failed has asked the loop to end: its hidden main
  // window stays hidden.
  if (ApplicationWidgets.MontrerFichePrincipale && !ApplicationWidgets.Termine())
    ApplicationWidgets.MontrerFichePrincipale();
  while (!ApplicationWidgets.Termine()) {
    try {
      // Services get their turn when the message queue is empty, or on every pass when no FileVide
      // hook can tell.
      if (!ApplicationWidgets.FileVide || ApplicationWidgets.FileVide()) TServicesApplication::Executer(0);
      ApplicationWidgets.TraiterUnMessage();
    } catch (const std::exception& e) {
      // An error in one message does not end the loop, and without this hook it is dropped.
      // Something not derived from std::exception leaves the loop and ends in Executer with status
      // 1.
      if (ApplicationWidgets.GererException) ApplicationWidgets.GererException(this, e);
    }
  }
  // One last turn for the services before they are deactivated.
  TServicesApplication::Executer(0);
  TServicesApplication::ToutDesactiver();
}

void TApplicationQuillon::DemarrerService() {
  if (service_->ModeService()) service_->Demarrer();
}

void TApplicationQuillon::ArreterService() {
  if (service_->ModeService()) service_->Arreter();
}

void TApplicationQuillon::DefinirTexteService(const std::string& texte) { service_->TexteService = texte; }

void TApplicationQuillon::SurInactivite(bool& fait) {
  if (!inactiviteActive_) return;
  if (EvenementInactivite) EvenementInactivite(fait);
  TServicesApplication::Executer(1);
}

// --- verification notifications ------------------------------------------------------------------

namespace {

IObjetAbonnant* PublieurVerifications() {
  return SupportsAs<IObjetAbonnant>(static_cast<TObject*>(TSingletonVerifiables::Instance()));
}

}  // namespace

TApplicationDBQuillon::TApplicationDBQuillon() {
  if (IObjetAbonnant* publieur = PublieurVerifications()) SAbonnerA(publieur, {TypeEventId(-1)});
}

TApplicationDBQuillon::~TApplicationDBQuillon() {
  // Existence is tested first because asking for Instance() could create the singleton again
  // during shut-down.
  if (TSingletonVerifiables::Existe())
    if (IObjetAbonnant* publieur = PublieurVerifications()) SeDesabonnerDe(publieur);
}

bool TApplicationDBQuillon::RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject* parametre) {
  if (evenement == EvenementErreurVerification) {
    // Either cast can give null when the object is of another type; TexteCompletErreur accepts a
    // null error and returns an empty text.
    SurErreurVerification(SupportsAs<IVerifiable>(static_cast<TObject*>(emetteur)), dynamic_cast<TErreur*>(parametre));
  } else if (evenement == EvenementResultatService) {
    if (auto* service = SupportsAs<IServiceApplication>(static_cast<TObject*>(emetteur)))
      SurNotificationService(service);
  }
  return true;
}

// --- the library's bases -------------------------------------------------------------------------

TApplicationNetlib::TApplicationNetlib() {
  // CreerBase is called when a base is needed, not now, so the version of the final class is used.
  // The callback holds this object, which is why the destructor clears it.
  FabriqueNetBaseHook = [this] { return CreerBase(); };
}

TApplicationNetlib::~TApplicationNetlib() {
  LibererNetBases();
  FabriqueNetBaseHook = nullptr;
}

TNetBase* TApplicationNetlib::NetBase(Integer numero) { return NetBaseNumero(numero); }

bool TApplicationNetlib::BaseExiste(Integer numero) const { return ::BaseExiste(numero); }

void TApplicationNetlib::Finaliser() {
  // The bases are released while the service and the widgets are still there; the base class takes
  // those down next.
  LibererNetBases();
  TApplicationDBQuillon::Finaliser();
}

// --- common application --------------------------------------------------------------------------

void TApplicationCommuneQuillon::Initialiser() {
  TApplicationNetlib::Initialiser();
  if (!ModuleDeRessourcesCharge()) {
    const std::string texte = MessageModuleDeRessourcesAbsent();
    AfficherMessage(0, texte, "", MB_Ok);
    // The user has already been told, so Executer only has to set the failure status and let the
    // loop end.
    throw Exception(texte);
  }
}

void TApplicationCommuneQuillon::Informer(const std::string& titre, const std::string& texte) {
  AfficherMessage(3, texte, titre, MB_Ok);
}

void TApplicationCommuneQuillon::SignalerErreur(const std::string& titre, const std::string& texte) {
  if (SignalerErreurHook)
    SignalerErreurHook(titre, texte);
  else
    AfficherMessage(0, texte, titre, MB_Ok);
}

void TApplicationCommuneQuillon::SurErreurVerification(IVerifiable*, TErreur* erreur) {
  SignalerErreur("Erreur Base de données", TexteCompletErreur(erreur));
}

TNetBase* TApplicationCommuneQuillon::CreerBase() { return new TSupNetBaseUtilisateur(); }

std::string TexteCompletErreur(TErreur* erreur) {
  if (!erreur) return {};
  std::string texte = erreur->Message();
  if (erreur->NombreFils() > 0) {
    // The children follow the heading after an empty line, one per line: the message, an empty
    // line, "Détail :", an empty line, then each child. Only direct children are listed, not their
    // own children.
    texte += "\r\n\r\n" + LoadResString(SDetailErreur) + "\r\n";
    for (Integer i = 0; i < erreur->NombreFils(); ++i) texte += "\r\n" + erreur->FilsNumero(i)->Message();
  }
  return texte;
}

// --- the holder ----------------------------------------------------------------------------------

TApplicationQuillon* TInstanceApplicationQuillon::Instance() {
  if (!instance_) {
    // ClasseApplication has to be set before the first call; later changes have no effect while
    // the instance exists.
    TClass classe = ClasseApplication ? ClasseApplication : TApplicationCommuneQuillon::StaticClass();
    instance_ = dynamic_cast<TApplicationQuillon*>(classe->NewInstance());
    if (!instance_) throw Exception("Classe d'application invalide");
    // Registered only after a successful creation, so that Finaliser is called for an object that
    // exists. A class of the wrong type throws above and leaves instance_ null.
    InscrireAFinaliser(StaticClass());
  }
  return instance_;
}

void TInstanceApplicationQuillon::Finaliser() {
  delete instance_;
  instance_ = nullptr;
}

TApplicationQuillon* ObjetApplication() { return TInstanceApplicationQuillon::Instance(); }

TApplicationCommuneQuillon* ObjetApplicationCommune() {
  auto* application = dynamic_cast<TApplicationCommuneQuillon*>(ObjetApplication());
  if (!application) throw Exception("Transtypage invalide");
  return application;
}

TNetBase* NetBaseNumeroApplication(Integer numero) {
  // Asks only for the network level of the hierarchy, so an application that is not a
  // TApplicationCommuneQuillon can serve its bases too.
  auto* application = dynamic_cast<TApplicationNetlib*>(ObjetApplication());
  if (!application) throw Exception("Transtypage invalide");
  return application->NetBase(numero);
}
