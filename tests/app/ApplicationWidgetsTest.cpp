// The application object over the widget layer's application: the loop
// runs while a main form exists, reaches the idle event, shows the main
// form, hands the desktop session's end to the main window's hook, and the
// finalisation destroys the forms and removes the hook.
#include <gtest/gtest.h>

#include "app/ApplicationWidgets.h"
#include "application/ApplicationQuillon.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"

namespace {

TEST(ApplicationWidgets, TheLoopRunsOverTheWidgetApplicationWhileItHasAMainForm) {
  InstallerApplicationWidgets();
  EXPECT_FALSE(ApplicationWidgets.Existe());
  EXPECT_FALSE(FinDeSessionBureau());

  auto* principale = new TForm(Application);
  Application->SetMainForm(principale);
  EXPECT_TRUE(ApplicationWidgets.Existe());
  TComponentRef reste = principale->Ref();

  TApplicationQuillon application;
  int inactivites = 0;
  bool visible = false, finDeSession = false;
  application.EvenementInactivite = [&](bool&) {
    ++inactivites;
    visible = principale->Visible();
    finDeSession = FinDeSessionBureau();
    Application->Terminate();
  };
  application.Executer();
  EXPECT_EQ(inactivites, 1);
  EXPECT_TRUE(visible);
  // The hook answers WM_ENDSESSION as handled while the loop runs...
  EXPECT_TRUE(finDeSession);
  // ...and is gone, with the forms, once the application is finalised.
  EXPECT_FALSE(FinDeSessionBureau());
  EXPECT_FALSE(reste);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_FALSE(ApplicationWidgets.Existe());
  EXPECT_EQ(application.Niveau(), 0);
  DesinstallerApplicationWidgets();
}

}  // namespace

namespace {

// An error the application reports while its widget application runs is
// shown in the trace window, which stays until the user closes it.
TEST(ApplicationWidgets, AnErrorIsShownInItsTraceWindowUntilClosed) {
  InstallerApplicationWidgets();
  auto* principale = new TForm(Application);
  Application->SetMainForm(principale);
  TApplicationQuillon& application = *ObjetApplicationCommune();
  application.NomApplication = "Quillon";
  ApplicationWidgets.Initialiser();
  std::string legende, trace;
  bool ouverte = false;
  Application->QueueCall([&] {
    ouverte = TraceErreurOuverte && TraceErreurOuverte->Visible();
    if (!ouverte) return;
    legende = TraceErreurOuverte->Caption();
    testsupport::EpinglerFormulaire(__FILE__, "controles_trace_erreur.txt", *TraceErreurOuverte);
    for (Integer i = 0; i < TraceErreurOuverte->ComponentCount(); ++i)
      if (auto* memo = dynamic_cast<TMemo*>(TraceErreurOuverte->Components(i))) trace = memo->Lines()->Text();
    for (Integer i = 0; i < TraceErreurOuverte->ComponentCount(); ++i)
      if (auto* bouton = dynamic_cast<TButton*>(TraceErreurOuverte->Components(i))) bouton->Click();
  });
  application.SignalerErreur("Erreur Base de données", "Table .CRS illisible");
  EXPECT_TRUE(ouverte);
  EXPECT_EQ(legende, "Quillon");
  EXPECT_NE(trace.find("Table .CRS illisible"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Fin de traitement"), std::string::npos) << trace;
  EXPECT_EQ(TraceErreurOuverte, nullptr);
  ApplicationWidgets.Detruire();
  EXPECT_FALSE(SignalerErreurHook);
  DesinstallerApplicationWidgets();
  TInstanceApplicationQuillon::Finaliser();
}

}  // namespace
