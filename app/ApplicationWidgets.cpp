#include "app/ApplicationWidgets.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMetaObject>
#include <QSessionManager>
#include <functional>

#include "application/ApplicationQuillon.h"
#include "platform/qt/Forms.h"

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

}  // namespace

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
  w.Initialiser = [] { Connecter(); };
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
    Application->CancelHint();
    Application->ShowHint = false;
    Application->DestroyComponents();
    Application->SetMainForm(nullptr);
  };
}

void DesinstallerApplicationWidgets() {
  ApplicationWidgets = {};
  crochet = nullptr;
  attenteAtteinte = true;
  QObject::disconnect(finSession);
  QObject::disconnect(avantAttente);
  finSession = {};
  avantAttente = {};
}
