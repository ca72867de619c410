/*
 * Supplies the copying, comparing, tracing, writing and reading of single elements to the typed
 * arrays of the article database. Comparisons answer -1, 0 or 1 and treat a missing class, field
 * or index as an empty name, so incomplete elements can still be sorted. The field and index
 * copies build real clones and need an assignment parameter that names the target table. Where
 * elements are stored, writing and reading must handle the same values in the same order, and
 * classes travel as names that are looked up again on reading.
 */
#include "database/TableauxArticles.h"

#include <cstdint>

#include "database/Article.h"
#include "database/CustomChamp.h"
#include "database/CustomTable.h"
#include "database/IndexArticles.h"
#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/Traceur.h"
#include "platform/Collation.h"

namespace {

// Goes through uintptr_t because C++ does not define an order with < for pointers to unrelated
// objects. The order holds only while the objects live, so nothing stored may depend on it.
template <class T>
Integer ComparerAdresses(const T* a, const T* b) {
  auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

// Reduces a comparison result of any size to its sign, for example -32 to -1, so callers can
// return it directly.
Integer Signe(int r) { return r < 0 ? -1 : r > 0 ? 1 : 0; }

// Spares the callers a null test: a null class compares, traces and is written as empty text.
std::string NomClasseOuVide(TClass c) { return c ? std::string(c->Name) : std::string(); }

}  // namespace

// --- Access-path items ---------------------------------------------------------

Integer TMethodesItemInfoAcces::Comparer(const Element& a, const Element& b, TContexteComparaison, Integer) {
  Integer r = Signe(CompareText(NomClasseOuVide(a.ClasseArticle), NomClasseOuVide(b.ClasseArticle)));
  if (r != 0) return r;
  // The unsigned cast puts negative numbers last: -1 becomes the largest Cardinal and sorts after
  // 0, 1 and 2.
  auto na = static_cast<Cardinal>(a.NumeroChamp), nb = static_cast<Cardinal>(b.NumeroChamp);
  return na < nb ? -1 : na > nb ? 1 : 0;
}

void TMethodesItemInfoAcces::Tracer(const Element& e, bool, std::string& texte, TCustomTraceur* traceur) {
  // A null traceur means the default one. The level is raised only between opening and closing the
  // section, so it must come down by the same amount before FermerSection. The filter is left out
  // of the trace.
  if (!traceur) traceur = TraceurParDefaut();
  texte = OuvrirSection(traceur, "Element", "TypeItemInfoAcces");
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += TracerValeur(traceur, "ClasseArticle", NomClasseOuVide(e.ClasseArticle));
  texte += TracerValeur(traceur, "NumeroChamp", IntToStr(e.NumeroChamp));
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += FermerSection(traceur, "Element");
}

void TMethodesItemInfoAcces::Ecrire(const Element& e, IFormatter& formateur, TClass) {
  formateur.EcrireString(NomClasseOuVide(e.ClasseArticle));
  formateur.EcrireInteger(e.NumeroChamp);
}

// Reads in the order Ecrire used. Filtre keeps its null default, so whoever needs a filter must
// set it after loading.
TypeItemInfoAcces TMethodesItemInfoAcces::Lire(IFormatter& formateur, TClass) {
  TypeItemInfoAcces e;
  std::string nom;
  formateur.LireString(nom);
  e.ClasseArticle = TGestionnaireNomsDeClasse::Chercher(nom);
  formateur.LireInteger(e.NumeroChamp);
  return e;
}

// --- Fields ------------------------------------------------------------------------

void TMethodesChamp::Copier(const Element& e, Element& copie, TCustomParametre* contexte) {
  // A field is cloned by its class's blank instance completed by Assigner from
  // the field-assignment parameter, which names the table owning the clone.
  copie = nullptr;
  // The cast gives null for a missing parameter as well as for one of another kind, so one test
  // covers both. It comes before the test on e: even copying a null field requires the parameter.
  auto* p = dynamic_cast<TParametreAssignationChamp*>(contexte);
  if (!p) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  if (!e) return;
  // The blank is made from the field's actual class, so a derived field keeps its type in the
  // clone. If the blank turns out not to be a field it is deleted here, since nobody else holds
  // it.
  TObject* blanc = e->ClassType()->NewInstance();
  auto* champ = dynamic_cast<TCustomChamp*>(blanc);
  if (!champ) {
    delete blanc;
    throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  }
  champ->Assigner(e, p->Mode, p->TableCible, p->TableSource, p->Option);
  copie = champ;
}

// A null field counts as one with an empty name in context 0 and as address zero in context 1.
Integer TMethodesChamp::Comparer(const Element& a, const Element& b, TContexteComparaison contexte, Integer) {
  switch (contexte) {
    case 0: return Signe(CompareText(a ? a->Nom() : std::string(), b ? b->Nom() : std::string()));
    case 1: return ComparerAdresses(a, b);
    default: return 0;
  }
}

void TMethodesChamp::Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur) {
  texte.clear();
  if (e) e->Tracer(detaille ? 1 : 0, traceur, texte);
}

// --- Articles ----------------------------------------------------------------------

Integer TMethodesArticle::Comparer(const Element& a, const Element& b, TContexteComparaison contexte, Integer) {
  switch (contexte) {
    case 0:
      // Identical pointers end the comparison at once, which also settles the case of two nulls.
      // After that at most one side is null, and the null one sorts first.
      if (a == b) return 0;
      if (!a || !b) return a ? 1 : -1;
      // TArticle::Comparer answers the other article against this one.
      return b->Comparer(a);
    case 1:
      if (a == b) return 0;
      if (!a || !b) return a ? 1 : -1;
      // Handles are compared, not subtracted, so large values cannot overflow. The order does not
      // depend on the articles' contents, unlike context 0.
      return a->Handle() < b->Handle() ? -1 : a->Handle() > b->Handle() ? 1 : 0;
    default: return 0;
  }
}

void TMethodesArticle::Tracer(const Element& e, bool detaille, std::string& texte, TCustomTraceur* traceur) {
  texte.clear();
  // A null article, or one whose trace is switched off, yields empty text even when details are
  // asked for.
  if (!e || !e->TraceActive()) return;
  // The detailed form is produced by the table from the article's number, so an article without a
  // table falls back on its own short trace.
  if (detaille && e->Table())
    texte = e->Table()->TracerArticle(e->Numero(), traceur);
  else
    e->Trace(texte);
}

// --- Indexes -------------------------------------------------------------------------

void TMethodesIndex::Copier(const Element& e, Element& copie, TCustomParametre* contexte) {
  // Cloned by TIndex::Assigner from the index-assignment parameter, which
  // names the table owning the clone.
  copie = nullptr;
  // Same rule as for fields: without an index-assignment parameter the copy throws, even for a
  // null index.
  auto* p = dynamic_cast<TParametreAssignationIndex*>(contexte);
  if (!p) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
  if (!e) return;
  auto* index = new TIndex();
  index->Assigner(e, p->TableCible);
  copie = index;
}

Integer TMethodesIndex::Comparer(const Element& a, const Element& b, TContexteComparaison, Integer) {
  return Signe(CompareText(a ? a->Nom() : std::string(), b ? b->Nom() : std::string()));
}

// --- (base, table) pairs ---------------------------------------------------------------

Integer TMethodesBaseEtTable::Comparer(const Element& a, const Element& b, TContexteComparaison, Integer) {
  // Table takes no part, so a pair holding only the base is enough to search with, and two pairs
  // for one base count as equal.
  return ComparerAdresses(a.Base, b.Base);
}

void TMethodesBaseEtTable::Tracer(const Element& e, bool, std::string& texte, TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  texte = OuvrirSection(traceur, "Element", "TypeBaseEtTable");
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += TracerValeur(traceur, "Base", e.Base ? TexteCourtBase(e.Base) : std::string("NIL"));
  texte += TracerValeur(traceur, "Table",
                        e.Table ? Format("%s de %s", {e.Table->ClassName(), NomClasseOuVide(TClass(e.Table->ClasseArticle()))})
                                : std::string("NIL"));
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += FermerSection(traceur, "Element");
}

// --- Field type names -----------------------------------------------------------------

Integer TMethodesNomTypeEtClasseChamp::Comparer(const Element& a, const Element& b, TContexteComparaison,
                                                Integer) {
  // Classe is ignored: an element holding just the name finds its entry, whatever field class is
  // attached to it.
  return Signe(CompareText(a.Nom, b.Nom));
}

void TMethodesNomTypeEtClasseChamp::Tracer(const Element& e, bool, std::string& texte, TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  texte = OuvrirSection(traceur, "Element", "TypeNomTypeEtClasseChamp");
  traceur->SetNiveau(traceur->Niveau() + 1);
  texte += TracerValeur(traceur, "Nom", e.Nom);
  texte += TracerValeur(traceur, "Classe", NomClasseOuVide(e.Classe));
  traceur->SetNiveau(traceur->Niveau() - 1);
  texte += FermerSection(traceur, "Element");
}

void TMethodesNomTypeEtClasseChamp::Ecrire(const Element& e, IFormatter& formateur, TClass) {
  formateur.EcrireString(e.Nom);
  formateur.EcrireString(NomClasseOuVide(e.Classe));
}

TypeNomTypeEtClasseChamp TMethodesNomTypeEtClasseChamp::Lire(IFormatter& formateur, TClass) {
  TypeNomTypeEtClasseChamp e;
  formateur.LireString(e.Nom);
  std::string nom;
  formateur.LireString(nom);
  TClass c = TGestionnaireNomsDeClasse::Chercher(nom);
  // Only a field class can stand there.
  e.Classe = c && c->InheritsFrom(TCustomChamp::StaticClass()) ? static_cast<TCustomChampClass>(c) : nullptr;
  return e;
}

// --- (article class, transient table) pairs -----------------------------------------------

Integer TMethodesClasseEtTableDeTransitoires::Comparer(const Element& a, const Element& b, TContexteComparaison,
                                                       Integer) {
  // Zero is kept for the very same class. Two distinct classes whose names are equal, or differ
  // only in case, reach the last line with r at 0 and answer 1, so they are not taken for one
  // entry.
  if (a.ClasseArticle == b.ClasseArticle) return 0;
  Integer r = Signe(CompareText(NomClasseOuVide(a.ClasseArticle), NomClasseOuVide(b.ClasseArticle)));
  return r != 0 ? r : 1;
}
