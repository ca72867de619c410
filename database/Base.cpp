#include "database/Base.h"

#include "database/Referentiel.h"
#include "database/Table.h"
#include "database/TableauxArticles.h"
#include "framework/Formatter.h"
#include "platform/SysUtils.h"

TBase::~TBase() {
  FEtat = EB_EnDestruction;
  TReferentiel::SupprimerTables(this);
}

std::string TBase::TexteCourt() const { return ClassName() + " " + FNom; }

std::string TexteCourtBase(TBase* base) { return base ? base->TexteCourt() : std::string("NIL"); }

TCustomTable* TBase::CreerTable(TArticleClass classe) { return new TTable(classe, 1024, true, this); }

void TBase::Ecrire(IFormatter& formateur) {
  formateur.EcrireString(FNom);
  formateur.EcrireByte(FOption);
}

void TBase::Lire(IFormatter& formateur) {
  formateur.LireString(FNom);
  formateur.LireByte(FOption);
}

void TBase::Assigner(TBase* source, bool garderTables) {
  if (!source || source == this) return;
  FNom = source->FNom;
  FOption = source->FOption;
  if (!garderTables) TReferentiel::CopierTables(source, this);
}

void TBase::CreerArticlesParDefaut() {
  Parcourir([](TCustomTable* t) {
    if (auto* table = dynamic_cast<TTable*>(t)) table->CreerArticlesParDefaut();
    return false;
  });
}

std::string TBase::Trace() { return Format("%s contenant %d tables(s)", {ClassName(), NombreTables()}); }

std::string TBase::Tracer(Integer niveau, TCustomTraceur* traceur) {
  if (niveau == 0) return Trace();
  std::string texte;
  Parcourir([&](TCustomTable* t) {
    std::string s;
    t->Tracer(niveau, traceur, s);
    texte += s;
    return false;
  });
  return texte;
}

std::vector<TCustomTable*> TBase::Tables(TClass classe) const {
  return TReferentiel::Tables(classe, const_cast<TBase*>(this));
}

TCustomTable* TBase::Table(TClass classe) const {
  std::vector<TCustomTable*> t = Tables(classe);
  return t.size() == 1 ? t.front() : nullptr;
}

Integer TBase::NombreTables() const { return static_cast<Integer>(Tables(TArticle::StaticClass()).size()); }

bool TBase::Parcourir(const std::function<bool(TCustomTable*)>& visiteur) {
  return TReferentiel::Parcourir(visiteur, this);
}
