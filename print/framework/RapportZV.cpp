/*
 * Prefills a report and its output targets from the user's settings and the shared print options,
 * and stores the targets' options under one key each. The target list owns up to four targets in
 * numbered slots, and reading and writing pass over the empty ones.
 */
#include "print/framework/RapportZV.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "netlib/NetBase.h"
#include "print/modele/DefinitionsProgramme.h"
#include "print/options/OptionsGrilleZV.h"
#include "print/options/OptionsImpressionCommun.h"
#include "print/options/ProprietesImpression.h"

const char* const TitreApplicationImpression = "Zendrovalique";

TRapportZV::TRapportZV() {
  TOptionsRapport* o = Options();
  if (TParametresUtilisateur* p = ParametresUtilisateur()) o->NomEtablissement = p->NomEtablissementImpression();
  if (TNetBase* base = NetBaseNumero(0)) o->NomBase = NomBaseImpression(base->NomFichier());
  o->TitreApplication = TitreApplicationImpression;
}

// Numbers start at 1: target 1 is slot 0, target 4 slot 3. An empty slot and a number out of range
// both give nullptr.
TCibleRapport* TListeCibleRapportZV::Cible(Integer indice) const {
  return indice >= 1 && indice <= 4 ? cibles_[std::size_t(indice - 1)].get() : nullptr;
}

// The list takes ownership; the target it replaces is destroyed, as is one given with a number out
// of range.
void TListeCibleRapportZV::DefinirCible(std::unique_ptr<TCibleRapport> cible, Integer indice) {
  if (indice >= 1 && indice <= 4) cibles_[std::size_t(indice - 1)] = std::move(cible);
}

// These keys name the stored subtrees: after renaming one, options written under the old key would
// no longer be found.
std::string TListeCibleRapportZV::CleCible(Integer indice) {
  switch (indice) {
    case CibleImprimante: return "OptionsCibleImprimante";
    case CibleMailImprimante: return "OptionsCibleMailImprimante";
    case CiblePDF: return "OptionsCiblePDF";
    case CiblePublication: return "OptionsCiblePublication";
  }
  return "";
}

// A target whose subtree is absent keeps its present options.
void TListeCibleRapportZV::LireProprietes(const TProprietes& p) {
  for (Integer i = 1; i <= 4; ++i)
    if (TCibleRapport* c = Cible(i))
      if (const TProprietes* s = props_imp::SousArbreLu(p, CleCible(i))) c->LireProprietes(*s);
}

void TListeCibleRapportZV::EcrireProprietes(TProprietes& p) const {
  for (Integer i = 1; i <= 4; ++i)
    if (TCibleRapport* c = Cible(i)) c->EcrireProprietes(props_imp::SousArbreVide(p, CleCible(i)));
}

TCibleRapportImprimanteZV::TCibleRapportImprimanteZV(TRapport* rapport) : TCibleRapportImprimante(rapport) {
  if (TOptionsImpressionCommun* c = OptionsCommunesProgramme()) {
    Options()->AlerteDeclencher = c->AlerteDeclencher;
    Options()->AlerteLimite = c->AlerteLimite;
  }
}

TCibleRapportPDFZV::TCibleRapportPDFZV(TRapport* rapport) : TCibleRapportPDF(rapport) {
  if (TOptionsImpressionCommun* c = OptionsCommunesProgramme()) OptionsPDF()->Dossier = c->Repertoire;
}

// The folder copied in by the constructor goes back when the target is destroyed, so the last
// target destroyed decides the shared folder.
TCibleRapportPDFZV::~TCibleRapportPDFZV() {
  if (TOptionsImpressionCommun* c = OptionsCommunesProgramme()) c->Repertoire = OptionsPDF()->Dossier;
}
