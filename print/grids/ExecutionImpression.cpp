// The grid print screens' run guard (see the header).
#include "print/grids/ExecutionImpression.h"

#include <array>
#include <cstring>
#include <memory>

#include "framework/MessagesSkin.h"
#include "framework/Traduction.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "print/framework/CadreImpDomaine.h"
#include "print/framework/ImpressionMecanisme.h"
#include "print/grids/ApercuImpression.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/modele/RessourcesGrilles.h"
#include "ui/skin/ServicesApplication.h"

// The guard keeps references to the screen, the report and the flag, so all three must outlive it.
// The flag is raised and the screen disabled before the wait window exists, so a second run is
// already refused while it opens.
TExecutionImpression::TExecutionImpression(TControl& fiche, TRapport& rapport, bool& enCours, const std::string& texte)
    : fiche_(fiche), rapport_(rapport), enCours_(enCours) {
  enCours_ = true;
  fiche_.SetEnabled(false);
  patience_ = TProgressionRef(TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1),
                                                              {QSPOAvecInterruption, QSPOChiffreProgression}, texte));
  // The report receives a plain pointer; patience_ keeps the window alive.
  rapport_.DefinirProgression(patience_.Get());
  patience_->Afficher();
}

// The report is detached first, because patience_ is released as a member just after this body and
// the report would otherwise keep a dangling pointer.
TExecutionImpression::~TExecutionImpression() {
  rapport_.DefinirProgression(nullptr);
  patience_->Masquer();
  fiche_.SetEnabled(true);
  enCours_ = false;
}

void TExecutionImpression::MasquerPatience() { patience_->Masquer(); }

// A guard created inside `executer` is destroyed by unwinding before a handler here runs, so the
// message appears over an enabled screen. Other exception types pass through to the caller.
bool ExecuterImpressionGrille(const std::function<bool()>& executer) {
  try {
    return executer();
  } catch (const EExceptionImpressionInterruption&) {
    return false;
  } catch (const EExceptionImpressionAnnoncee& e) {
    // A failure without text gives false and no message box.
    if (!e.Message.empty())
      AfficherMessageSkin(true, e.Message, TraduireCle("VclQrReportImpressionImpossible"), 0, 0x08, nullptr);
    return false;
  }
}

Integer MontrerFenetreApercu(TComponent* proprietaire, TRapport& rapport, Integer mode,
                             TCustomForm* dialogueAvantImpression) {
  // The window is destroyed on return rather than left to its owner.
  std::unique_ptr<TFicheApercuImpression> apercu(NewForm<TFicheApercuImpression>(proprietaire));
  InitialiserApercu(apercu.get(), &rapport);
  apercu->Mode = mode;
  apercu->DialogueAvantImpression = dialogueAvantImpression;
  return apercu->ShowModal();
}

void InitialiserCadreSemaines(TFrameImpDomaine& cadre, TImprimableGrilleZV& imprimable, bool semainesCalendaires,
                              TObject* proprietaire) {
  // The callback captures the frame and the printable by reference, so both must live as long as
  // the frame can report changes.
  cadre.Initialiser(PeriodeImpression(imprimable.OptionsGrilleZV()), semainesCalendaires,
                    [&cadre, &imprimable](TObject*, Integer) {
                      TypeDomaineHebdomadaire p;
                      cadre.LireDomaine(p);
                      std::array<Byte, 7> b{};
                      std::memcpy(b.data(), p.Octets, b.size());
                      imprimable.OptionsGrilleZV().DefinirDomaineSemaines(b);
                    },
                    proprietaire);
}
