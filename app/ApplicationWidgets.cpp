#include "app/ApplicationWidgets.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMetaObject>
#include <QSessionManager>
#include <functional>
#include <memory>

#include "application/ApplicationQuillon.h"
#include "display/lists/GenresAffichage.h"
#include "platform/ResourceStrings.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"

Q_RESOURCESTRING(SFinDeTraitement, "Fin de traitement");
Q_RESOURCESTRING(SFermerTrace, "Fermer");

namespace {

// The main window's hook the application object installs.
std::function<bool(Integer message)> crochet;
// The loop went to wait for an event since the last question: the queue
// was empty then. True at first: nothing has come yet.
bool attenteAtteinte = true;
QMetaObject::Connection finSession, avantAttente;

void Connecter() {
  auto* qt = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!qt) return;
  if (!finSession)
    finSession = QObject::connect(qt, &QGuiApplication::commitDataRequest, [](QSessionManager&) { FinDeSessionBureau(); });
  if (!avantAttente)
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
      avantAttente = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] { attenteAtteinte = true; });
}

// The title above, the buttons' band below, the trace between; plain
// controls, the window shows without the skin.
const TDescriptionControle kTraceErreur[] = {
    {.Genre = kLibelle, .Nom = SansNom("Entete"), .Aligne = alTop},
    {.Genre = kPanneau, .Nom = SansNom("Boutons"), .H = 36, .Aligne = alBottom},
    {.Genre = kBoutonSimple, .Nom = SansNom("Fermer"), .Parent = "Boutons", .X = 392, .Y = 6, .L = 80, .H = 24},
    {.Genre = kMemoSimple, .Nom = SansNom("Trace"), .Aligne = alClient}};

// The trace window of an error: the application's name as caption, the
// title above, the text and "Fin de traitement" in the trace, kept on the
// screen until the user closes it.
void FenetreTraceErreur(const std::string& titre, const std::string& texte) {
  std::unique_ptr<TForm> fiche(new TForm(nullptr));
  fiche->SetCaption(ObjetApplication()->NomApplication);
  fiche->SetBorderStyle(bsDialog);
  fiche->SetClientWidth(480);
  fiche->SetClientHeight(260);
  TControlesNommes controles{fiche.get()};
  controles.Construire(kTraceErreur);
  TLabel* entete = nullptr;
  TButton* fermer = nullptr;
  TMemo* trace = nullptr;
  controles.Lier(entete, "Entete");
  controles.Lier(fermer, "Fermer");
  controles.Lier(trace, "Trace");
  entete->SetCaption(titre);
  fermer->SetCaption(LoadResString(SFermerTrace));
  fermer->ModalResult = mrOk;
  fermer->SetDefault(true);
  fermer->Cancel = true;
  trace->SetReadOnly(true);
  trace->SetScrollBars(ssVertical);
  trace->Lines()->Add(texte);
  trace->Lines()->Add(LoadResString(SFinDeTraitement));
  TraceErreurOuverte = fiche.get();
  fiche->ShowModal();
  TraceErreurOuverte = nullptr;
}

}  // namespace

TCustomForm* TraceErreurOuverte = nullptr;

bool FinDeSessionBureau() { return crochet ? crochet(WM_ENDSESSION) : false; }

void InstallerApplicationWidgets() {
  TApplicationWidgets& w = ApplicationWidgets;
  w.Existe = [] { return QCoreApplication::instance() && Application && Application->MainForm(); };
  w.DefinirInactivite = [](std::function<void(bool&)> inactivite) {
    if (inactivite)
      Application->OnIdle = [inactivite](TObject*, bool& fait) { inactivite(fait); };
    else
      Application->OnIdle = nullptr;
  };
  w.DefinirCrochet = [](std::function<bool(Integer)> f) { crochet = std::move(f); };
  // The display is open by then (a main form exists); the session's end
  // and the loop's waits are followed from now on.
  w.Initialiser = [] {
    Connecter();
    // An error the application reports is shown in its trace window.
    SignalerErreurHook = FenetreTraceErreur;
  };
  w.Terminer = [] { Application->Terminate(); };
  w.Termine = [] { return Application->Terminated(); };
  w.FileVide = [] {
    const bool vide = attenteAtteinte && !Application->HasQueuedCalls();
    attenteAtteinte = false;
    return vide;
  };
  w.TraiterUnMessage = [] { Application->HandleMessage(); };
  w.GererException = [](TObject* emetteur, const std::exception& e) { Application->HandleException(emetteur, e); };
  w.MontrerFichePrincipale = [] {
    TCustomForm* principale = Application->MainForm();
    if (!principale) return;
    if (principale->WindowState() == wsMinimized)
      Application->Minimize();
    else
      principale->Show();
  };
  w.Detruire = [] {
    SignalerErreurHook = nullptr;
    Application->CancelHint();
    Application->ShowHint = false;
    Application->DestroyComponents();
    Application->SetMainForm(nullptr);
  };
}

void DesinstallerApplicationWidgets() {
  ApplicationWidgets = {};
  SignalerErreurHook = nullptr;
  crochet = nullptr;
  attenteAtteinte = true;
  QObject::disconnect(finSession);
  QObject::disconnect(avantAttente);
  finSession = {};
  avantAttente = {};
}
