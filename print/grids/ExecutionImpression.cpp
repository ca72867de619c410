// The grid print screens' run guard (see the header).
#include "print/grids/ExecutionImpression.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "print/framework/ImpressionMecanisme.h"
#include "ui/skin/ServicesApplication.h"

TExecutionImpression::TExecutionImpression(TControl& fiche, TRapport& rapport, bool& enCours, const std::string& texte)
    : fiche_(fiche), rapport_(rapport), enCours_(enCours) {
  enCours_ = true;
  fiche_.SetEnabled(false);
  patience_ = TProgressionRef(TQSSkinPatience::CreerAvecTexte(Application, DonneesSkin(1),
                                                              {QSPOAvecInterruption, QSPOChiffreProgression}, texte));
  rapport_.DefinirProgression(patience_.Get());
  patience_->Afficher();
}

TExecutionImpression::~TExecutionImpression() {
  rapport_.DefinirProgression(nullptr);
  patience_->Masquer();
  fiche_.SetEnabled(true);
  enCours_ = false;
}

void TExecutionImpression::MasquerPatience() { patience_->Masquer(); }
