// Verification of article tables: the integrity rules of reference fields,
// then each article's own checks.
#include "database/ChampReference.h"
#include "database/Table.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "platform/SysUtils.h"

namespace {
void Rattacher(TResultat* resultat, TErreur*& parent, const std::string& message) {
  if (!resultat) return;
  if (!parent) parent = new TErreur(message);
  parent->AjouterFils(resultat);
}
}  // namespace

TResultat* TCustomTable::VerifierReferences(Integer ligne) {
  TErreur* erreurs = nullptr;
  for (Integer i = 0; i < NombreChamps(); ++i) {
    auto* ref = dynamic_cast<TChampReference*>(Champ(i));
    if (!ref || ref->ReferenceValide(ref->ValeurStockee(ligne))) continue;
    Rattacher(new TErreur(Format("Référence nulle non autorisée pour le champ %s.%s",
                                 {std::string(FClasseArticle ? FClasseArticle->Name : ""), ref->Nom()})),
              erreurs, "Erreur de règle d'intégrité du champ référence");
  }
  return erreurs;
}

TResultat* TTable::Verifier(TOptionsVerification* options) {
  if (!FListeVerification) {
    FListeVerification = std::make_unique<TListeArticles>(false);
    if (TIndex* i = Index(FNumeroIndex0))
      for (Integer l : i->Tries()) FListeVerification->AjouterNumero(l, this);
    else
      for (Integer l = 0, n = NombreLignes(); l < n; ++l)
        if (ArticleExiste(l)) FListeVerification->AjouterNumero(l, this);
  }
  TErreur* erreurs = nullptr;
  // The list may lose entries while articles correct themselves: it is read
  // by position each time, and entries of deleted articles are skipped.
  for (Integer i = 0; i < FListeVerification->NombreElements(); ++i) {
    TypeReferenceArticle r = FListeVerification->GetElementDuNieme(i);
    if (!ArticleExiste(r.IndiceArticle)) continue;
    Rattacher(VerifierReferences(r.IndiceArticle), erreurs, "Erreur Verification Articles");
    if (TArticle* a = Article(r.IndiceArticle + 1)) Rattacher(a->Verifier(options), erreurs, "Erreur Verification Articles");
  }
  if (!options || options->Origine == OV_Globale)
    FListeVerification.reset();
  else
    FListeVerification->Vider();
  return erreurs;
}
