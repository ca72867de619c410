#include "database/ChampPublie.h"

#include "database/Article.h"
#include "database/InfosAcces.h"
#include "framework/Traceur.h"
#include "platform/Collation.h"

Q_INSCRIRE_CLASSES(TChampPublie, TListeChampsPublies)

std::string NomRegleSuppressionReference(Byte regle) {
  switch (regle) {
    case RSR_Suppression: return "RSR_Suppression";
    case RSR_SuppressionInterdite: return "RSR_SuppressionInterdite";
    case RSR_ValeurParDefaut: return "RSR_ValeurParDefaut";
    default: return "Inconnu";
  }
}

TChampPublie::~TChampPublie() { delete FInfosAcces; }

void TChampPublie::Initialiser(TClass proprietaire, const std::string& libelle, const std::string& nomDuType,
                               Byte type, TClass classe, Boolean stocke) {
  TProprietePubliee::Initialiser(proprietaire, libelle, nomDuType, type, classe, stocke);
  ReferenceIndexee = true;
  ReferenceNulle = true;
  RegleSuppressionReference = RSR_ValeurParDefaut;
  delete FInfosAcces;
  FInfosAcces = nullptr;
}

TChampPublie* TChampPublie::CreerComplet(TClass proprietaire, TInfosAcces* infos, Byte regle, bool nulle,
                                         bool indexee, const std::string& libelle, const std::string& nomDuType,
                                         Byte type, TClass classe, bool stocke) {
  auto* c = new TChampPublie();
  c->TChampPublie::Initialiser(proprietaire, libelle, nomDuType, type, classe, stocke);
  c->FInfosAcces = infos;
  c->RegleSuppressionReference = regle;
  c->ReferenceNulle = nulle;
  c->ReferenceIndexee = indexee;
  return c;
}

bool TChampPublie::EstReferenceArticle() const {
  return Type() == tkClass && Classe() && Classe()->InheritsFrom(TArticle::StaticClass());
}

void TChampPublie::SetInfosAcces(TInfosAcces* chemin) {
  if (chemin == FInfosAcces) return;
  delete FInfosAcces;
  FInfosAcces = chemin;
  // A derived field is not stored.
  TProprietePubliee::Initialiser(ClasseProprietaire(), Libelle(), NomDuType(), Type(), Classe(), false);
}

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur) {
  std::string t = TProprietePubliee::TracerProprietes(traceur);
  if (!GetTraceActive()) return t;
  if (!traceur) traceur = TraceurParDefaut();
  t += traceur->TracerValeur("ReferenceIndexee", ReferenceIndexee ? "-1" : "0");
  t += traceur->TracerValeur("ReferenceNulle", ReferenceNulle ? "-1" : "0");
  t += traceur->TracerValeur("RegleSuppressionReference", NomRegleSuppressionReference(RegleSuppressionReference));
  if (FInfosAcces) {
    // The name, then the path's own trace (its steps) one level deeper.
    t += traceur->TracerValeur("InfosAcces", "");
    traceur->SetNiveau(traceur->Niveau() + 1);
    t += FInfosAcces->Tracer(false, traceur);
    traceur->SetNiveau(traceur->Niveau() - 1);
  }
  return t;
}

TListeChampsPublies::TListeChampsPublies(TClass classeDecrite, TClass classeElement)
    : TListeProprietesPubliees(classeDecrite, classeElement ? classeElement : TChampPublie::StaticClass()) {}

TChampPublie* TListeChampsPublies::Champ(Integer rang) const { return dynamic_cast<TChampPublie*>(Propriete(rang)); }

TChampPublie* TListeChampsPublies::ChercherChamp(const std::string& nom) const {
  for (Integer i = 0; i < Nombre(); ++i)
    if (TChampPublie* c = Champ(i); c && SameText(c->Nom(), nom)) return c;
  return nullptr;
}
