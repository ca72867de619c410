/*
 * Builds a table's fields from the published properties of its article class, then creates,
 * copies, compares, deletes and traces articles by repeating one step over the fields for a given
 * row. The first field's value marks a row as used, and the article count and the list of freed
 * rows must change along with it. Rows count from 0, whereas a numero counts from 1. Refused row
 * operations return false and leave a code in FDerniereErreur.
 */
#include "database/CustomTable.h"

#include "database/ChampObjet.h"
#include "database/ChampReference.h"
#include "database/Delegues.h"
#include "database/FabriqueArticles.h"
#include "database/Referentiel.h"
#include "framework/TraceTracable.h"
#include "framework/Traceur.h"
#include "platform/SysUtils.h"

TCustomChamp* ChampDeTable(TCustomTable* table, Integer numeroChamp) {
  return table ? table->Champ(numeroChamp) : nullptr;
}

TCustomTable::TCustomTable(TArticleClass classe, Integer elementsParPage, TBase* base)
    : TCustomTable(classe, elementsParPage, base, false) {}

// The transitoire flag is set before the fields are made, because their constructors ask
// EstTableDeTransitoires to choose an event. During construction that virtual call reaches this
// class's version, not a derived override.
TCustomTable::TCustomTable(TArticleClass classe, Integer elementsParPage, TBase* base, bool transitoire)
    : FClasseArticle(classe),
      FBase(base),
      FChamps(std::make_unique<TArrayOfChamp>(32, true, false, false)),
      FElementsParPage(elementsParPage),
      FTransitoire(transitoire) {
  TReferentiel::DeclarerClasse(classe);
  try {
    std::unique_ptr<TListeChampsPublies> liste;
    if (classe && classe->ListeChampsPublies) liste = classe->ListeChampsPublies(classe);
    for (Integer i = 0; liste && i < liste->Nombre(); ++i) {
      TChampPublie* p = liste->Champ(i);
      TCustomChamp* champ = nullptr;
      if (p && p->Type() == tkClass) {
        if (p->EstReferenceArticle())
          champ = new TChampReference(p->Nom(), p->ReferenceIndexee, p->RegleSuppressionReference,
                                      p->ReferenceNulle, p->Classe(), this);
        else
          champ = new TChampObject(p->Nom(), false, this);
      } else if (p && p->Type() == tkInterface) {
        champ = new TChampInterface(p->Nom(), false, this);
      } else {
        // A null published field also lands here and raises the same error with empty names.
        // Construire is null for a class that is abstract or lacks the expected constructor.
        TCustomChampClass c = p ? TCustomChamp::ClasseDuType(p->NomDuType()) : nullptr;
        if (!c || !c->Construire)
          throw EConvertError(Format("Type de champ inconnu : %s.%s (%s)",
                                     {std::string(classe ? classe->Name : ""), p ? p->Nom() : std::string(),
                                      p ? p->NomDuType() : std::string()}));
        champ = c->Construire(p->Nom(), false, this);
      }
      AjouterChamp(champ);
    }
  } catch (...) {
    // The destructor does not run when the constructor throws, and the array does not free its
    // fields, so those already made are deleted here.
    LibererContenu();
    throw;
  }
  // Stays null for a class without published fields; ArticleExiste is then false for any row.
  FPremierChamp = Champ(0);
  TReferentiel::DeclarerTable(this);
}

TCustomTable::~TCustomTable() {
  // The verification service must not keep a verifiable that goes.
  if (FVerifiable) TSingletonVerifiables::Retirer(static_cast<IVerifiable*>(FVerifiable.get()));
  TReferentiel::RetirerTable(this);
  LibererContenu();
}

void TCustomTable::LibererContenu() {
  FFabrique.reset();
  // In the reverse order of their creation.
  for (Integer i = NombreChamps() - 1; i >= 0; --i) delete FChamps->GetElement(i);
  // Emptied after the loop: the array merely holds pointers, and emptying it earlier would lose
  // the fields without freeing them.
  FChamps->Vider();
  FPremierChamp = nullptr;
}

void TCustomTable::AjouterChamp(TCustomChamp* champ) {
  // At the next index: the field's number is its position.
  FChamps->SetElement(champ, NombreChamps());
}

void TCustomTable::SetFabrique(std::unique_ptr<TFabriqueArticles> fabrique) { FFabrique = std::move(fabrique); }

bool TCustomTable::ArticleExiste(Integer ligne) const {
  return FPremierChamp && ligne >= 0 && ligne != NumeroAucun && !FPremierChamp->EstLibre(ligne);
}

Integer TCustomTable::NombreLignes() const {
  // Freed rows still lie among the used ones: 3 articles and 2 freed rows mean rows 0 to 4, so the
  // answer is 5.
  return FNombreArticles + static_cast<Integer>(FNumerosLibres.size());
}

void TCustomTable::CopierValeurs(TCustomTable* source, Integer ligneSource, Integer ligne) {
  if (!source) return;
  for (Integer i = 0; i < NombreChamps(); ++i) {
    TCustomChamp* c = Champ(i);
    TCustomChamp* s = source->Champ(i);
    // Fields are paired by position. Derived fields are skipped because their values are computed
    // through the path.
    if (s && !c->AvecInfosAcces()) c->CopierValeur(s, ligneSource, ligne);
  }
}

bool TCustomTable::Affecter(TArticle* article, Integer& ligne) {
  if (!article || !article->Table()) return false;
  if (ligne == NumeroAucun && !NouvelArticle(ligne)) return false;
  CopierValeurs(article->Table(), article->Numero(), ligne);
  return true;
}

void TCustomTable::Assigner(TCustomTable* source, Integer mode, TBase* base) {
  // The source must be another table, since this one's fields go first.
  LibererContenu();
  FClasseArticle = source->FClasseArticle;
  FElementsParPage = source->FElementsParPage;
  // Each field is cloned by the field array's copy, told which tables it
  // copies between.
  TParametreAssignationChamp contexte(mode, this, source, 0);
  try {
    FChamps->Assigner(*source->FChamps, &contexte);
  } catch (...) {
    // The clones made before the failure are this table's.
    LibererContenu();
    throw;
  }
  FPremierChamp = Champ(0);
  FNumerosLibres = source->FNumerosLibres;
  FNombreArticles = source->FNombreArticles;
  FDerniereErreur = 0;
  if (base != FBase) {
    // Withdrawn while FBase still names the old base, then declared again under the new one.
    TReferentiel::RetirerTable(this);
    FBase = base;
    TReferentiel::DeclarerTable(this);
  }
}

void TCustomTable::Reference(Integer ligne, TypeReferenceArticle& reference) {
  reference = {};
  reference.IndiceArticle = ligne;
  reference.Table = this;
}

bool TCustomTable::NouvelArticle(Integer& ligne) {
  // With no freed row, the used rows are exactly 0 to count - 1, so the count is the next row.
  // Example: 3 articles and freed rows 1 and 3 give row 3, then 1, then 5.
  ligne = FNumerosLibres.empty() ? FNombreArticles : FNumerosLibres.back();
  // The next row has reached the value reserved for "no article". Nothing has changed yet, so
  // refusing leaves the rows as they were.
  if (ligne == NumeroAucun) {
    FDerniereErreur = ET_TablePleine;
    return false;
  }
  if (!FNumerosLibres.empty()) FNumerosLibres.pop_back();
  for (Integer i = 0; i < NombreChamps(); ++i) Champ(i)->CreerValeur(ligne);
  ++FNombreArticles;
  return true;
}

bool TCustomTable::SupprimerNumero(Integer numero) {
  Integer ligne = numero - 1;
  // Keeps a row from being freed twice, which would list it twice and hand it to two articles.
  // Number 4 frees row 3, which the next NouvelArticle reuses.
  if (!ArticleExiste(ligne)) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  for (Integer i = 0; i < NombreChamps(); ++i) Champ(i)->SupprimerValeur(ligne);
  FNumerosLibres.push_back(ligne);
  --FNombreArticles;
  return true;
}

bool TCustomTable::AffecterArticle(TArticle* article, Integer ligne) {
  // NumeroAucun is refused too, so Affecter cannot create a new row from here.
  if (!ArticleExiste(ligne)) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  if (!Affecter(article, ligne)) {
    FDerniereErreur = ET_AssignationImpossible;
    return false;
  }
  return true;
}

bool TCustomTable::AffecterArticleEtLier(TArticle* article, Integer ligne) { return AffecterArticle(article, ligne); }

bool TCustomTable::AffecterNumero(Integer numero, TArticle* article) {
  Integer ligne = numero - 1;
  // Writing into a row that holds no article would bring it back without
  // counting it: refused.
  if (!ArticleExiste(ligne)) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  return Affecter(article, ligne);
}

bool TCustomTable::SupprimerArticle(TArticle* article) {
  if (!article || article->Numero() == NumeroAucun) {
    FDerniereErreur = ET_ArticleInexistant;
    return false;
  }
  // Numero() is a row counted from 0, while SupprimerNumero expects a number counted from 1.
  return SupprimerNumero(article->Numero() + 1);
}

bool TCustomTable::Supprimer(Integer numero) { return SupprimerNumero(numero); }

// Codes -2, -3 and -4 give an empty text here.
std::string TCustomTable::TexteErreurCommune(Integer code) const {
  switch (code) {
    case ET_ArticleInexistant: return "CustomTable : Article inexistant";
    case ET_SuppressionImpossible: return "CustomTable : Suppression article impossible";
    case ET_AssignationImpossible: return "CustomTable : Assignation impossible";
    case ET_TablePleine: return "CustomTable : Table pleine";
    default: return {};
  }
}

std::string TCustomTable::TexteErreur() { return TexteErreurCommune(FDerniereErreur); }

void TCustomTable::Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
  texte.clear();
  if (!FTraceActive) return;
  if (!traceur) traceur = TraceurParDefaut();
  texte = TracerBlocClasse(traceur, ClassName(), [&](TCustomTraceur* t) {
    std::string entete, valeurs;
    TexteTraceEntete(t, entete);
    TexteTraceValeurs(niveau, t, valeurs);
    return entete + valeurs;
  });
}

void TCustomTable::Trace(std::string& texte) {
  texte = Format("Table de '%s' (%d élément(s))",
                 {std::string(FClasseArticle ? FClasseArticle->Name : ""), FNombreArticles});
}

Integer TCustomTable::ComparerArticles(TArticle* source, Integer ligne) {
  TCustomTable* t = source ? source->Table() : nullptr;
  // A missing source or table answers 0, the same as equality.
  if (!t) return 0;
  for (Integer i = 0; i < NombreChamps(); ++i) {
    TCustomChamp* s = t->Champ(i);
    if (!s) break;
    Integer r = Champ(i)->Comparer(s, source->Numero(), 0, 0, ligne);
    // ComparaisonSansValeur (254) is neither 1 nor -1, so a field without a value at this row is
    // passed over and the next one decides.
    if (r == 1 || r == -1) return r;
  }
  return 0;
}

std::string TCustomTable::TexteArticle(Integer ligne) {
  if (!FTraceActive || !ArticleExiste(ligne)) return {};
  std::string texte, v;
  for (Integer i = 0; i < NombreChamps(); ++i) {
    Champ(i)->ValeurEnTexte(ligne, v);
    if (i > 0) texte += " | ";
    texte += v;
  }
  return texte;
}

std::string TCustomTable::TracerArticle(Integer ligne, TCustomTraceur* traceur) {
  if (!FTraceActive || !ArticleExiste(ligne)) return {};
  if (!traceur) traceur = TraceurParDefaut();
  return TracerBlocClasse(traceur, FClasseArticle ? FClasseArticle->Name : "", [&](TCustomTraceur* t) {
    std::string texte, v;
    for (Integer i = 0; i < NombreChamps(); ++i) {
      TCustomChamp* c = Champ(i);
      c->ValeurEnTexte(ligne, v);
      texte += TracerValeur(t, c->Nom(), v);
    }
    return texte;
  });
}
