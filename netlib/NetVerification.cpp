#include "netlib/NetVerification.h"

void RattacherResultat(TResultat* resultat, TErreur*& parent, const std::string& titre) {
  if (!resultat) return;
  if (auto* erreur = dynamic_cast<TErreur*>(resultat)) {
    TErreur::RattacherA(erreur, parent, titre);
    return;
  }
  auto* enveloppe = new TErreur(resultat->Message());
  enveloppe->AjouterFils(resultat);
  TErreur::RattacherA(enveloppe, parent, titre);
}

TVerificationArticle::TVerificationArticle() : TCustomVerifiable(/*possedeObjets*/ true) {
  DefinirOptions(OV_Globale, {OV_AvecCorrection});
  DefinirOptions(OV_Partielle, {OV_AvecCorrection});
}

bool TVerificationArticle::AjouterRegle(TObject* regle) {
  if (!regle || !SupportsAs<IVerifiable>(regle)) return false;
  Add(regle);
  return true;
}

// 1. Nothing without rules or without options in common with the origin's.
// 2. The own check, again after each correction that asks for it; only its
//    first finding is kept.
// 3. Every rule in order.
// Both stop early when a check sets Arret, or on a finding with
// OV_ArretSurErreur.
TErreur* TVerificationArticle::VerifierArticle(TOptionsVerificationArticle* options) {
  if (!options || Count() == 0) return nullptr;
  const TypeOptionsVerification effectives = Options(options->Origine) * options->Options;
  if (effectives.Empty()) return nullptr;
  TOptionsVerificationArticle o(options->Origine, effectives);
  const std::string titre = ClassName();
  TErreur* erreur = nullptr;
  auto fini = [&] { return o.Arret || (erreur && effectives.Contains(OV_ArretSurErreur)); };
  bool arreter = false;
  while (o.Reessayer) {
    TResultat* r = VerifierPropre(&o);
    if (!r) break;
    if (!erreur) RattacherResultat(r, erreur, titre);
    if (effectives.Contains(OV_AvecCorrection)) {
      ++o.NombreCorrections;
      Corriger(&o);
    } else {
      o.Reessayer = false;
    }
    if ((arreter = fini())) break;
  }
  for (Integer i = 0; !arreter && i < Count(); ++i) {
    IVerifiable* regle = SousVerifiable(i);
    if (!regle) continue;
    RattacherResultat(regle->Verifier(&o), erreur, titre);
    arreter = fini();
  }
  ApresVerification(&o, erreur);
  options->Arret = o.Arret;
  options->Continuer = o.Continuer;
  return erreur;
}
