#include "print/grids/FicheImpressionPlanningSemaine.h"

#include "framework/Traduction.h"
#include "mail/print/OptionsEmail.h"
#include "print/grids/ImprimableEmploi.h"
#include "print/options/ImpressionCommunZV.h"
#include "platform/qt/Controls.h"
#include "print/modele/ReglesPlanningSemaine.h"
#include "ui/skin/dialogs/QSSkinTreeControl.h"

namespace {

// The timetable screen's arguments for a weekly planning: never published.
TArgumentsEcranImprimable ArgumentsPlanning(TArgumentsEcranImprimable a) {
  a.Publication = false;
  a.PagesGenerees = nullptr;
  return a;
}

}  // namespace

TFicheImpressionPlanningSemaine::TFicheImpressionPlanningSemaine(TComponent* owner,
                                                                 const TArgumentsEcranImprimable& arguments)
    : TFicheImpressionEmploi(owner, ArgumentsPlanning(arguments)) {
  MailingParDefautAvecDroit = true;
  if (GenrePlanningSemaine(arguments.GenreImpression) == 0xFF && FMessageImpossible.empty())
    FMessageImpossible = TraduireCle("ImpEmploiAucuneRessource");
  // The ticks of the content tree reach the courses' rendering when a run
  // prepares its options, not on each click.
  VCLTreeControl1->OnMouseUpArbre = nullptr;
  OnShow = [this](TObject*) { MontrerPlanning(); };
}

void TFicheImpressionPlanningSemaine::MontrerPlanning() {
  FormShow();
  // The teacher's name in the courses is "Nom" here.
  if (TQSSkinDataNoeud* nom = VCLTreeControl1->NoeudDeDonnee(7)) {
    nom->Texte = TraduireCle("SupConstNom");
    VCLTreeControl1->Invalidate();
  }
  // A teacher's title: the civility box beside the first name's, under the
  // name's (the name keeps its place: further right it would run into the
  // date's box).
  if (Arguments().GenreImpression == GenreImpEnseignants) {
    TControl* civilite = Controle("CheckBoxTitreCivilite");
    TControl* prenom = Controle("CheckBoxTitrePrenom");
    if (civilite && prenom) civilite->SetLeft(prenom->Left() + prenom->Width() + 6);
  }
}

void TFicheImpressionPlanningSemaine::DefautsEcran() {
  if (const char* cle = CleTitreFenetrePlanningSemaine(Arguments().GenreImpression)) SetCaption(TraduireCle(cle));
  DefautsPlanningSemaine(*Rapport.Options(), Emploi->OptionsEmploi());
  // No recipient chosen for a user who may not mail.
  if (!MailingAutorise()) CibleMail.OptionsEmail.DefinirGenresChoisis(0);
}

void TFicheImpressionPlanningSemaine::ApresLectureReglages() { ForcerPlanningSemaine(Emploi->OptionsEmploi()); }

void TFicheImpressionPlanningSemaine::AjusterVue() { AjusterVuePlanningSemaine(Emploi->OptionsEmploi(), Vue); }

TQSSkinFormImpression* FabriqueFicheImpressionPlanningSemaine(TComponent* owner,
                                                              const TArgumentsEcranImprimable& arguments) {
  return new TFicheImpressionPlanningSemaine(owner, arguments);
}
