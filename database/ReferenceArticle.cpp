/*
 * Supplies the element functions a typed array of article references needs: copy, order, text and
 * trace. Copy and order both read a context object that changes their result: an assignment
 * parameter redirects the table to another base, a field number makes the order follow field
 * values instead of identity. Text and trace are left to the referenced table.
 */
#include "database/ReferenceArticle.h"

#include <cstdint>

#include "database/CustomChamp.h"
#include "database/Base.h"
#include "database/CustomTable.h"
#include "framework/ParametresTypes.h"
#include "framework/TraceTracable.h"
#include "framework/Traceur.h"

void TMethodesReferenceArticle::Copier(const TypeReferenceArticle& e, TypeReferenceArticle& copie,
                                       TCustomParametre* contexte) {
  // Parametre stays with its slot.
  copie.IndiceArticle = e.IndiceArticle;
  copie.Table = e.Table;
  // Copied into a table of a base: the reference follows to that base's
  // table of the same article class (nil when it has none or several).
  auto* p = dynamic_cast<TParametreAssignationChamp*>(contexte);
  // A nil context, one of another type, or a target table without a base all leave base nil, and
  // the table copied above stays.
  TBase* base = p && p->TableCible ? p->TableCible->Base() : nullptr;
  if (base && e.Table) copie.Table = base->Table(e.Table->ClasseArticle());
}

Integer TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b,
                                            TContexteComparaison contexte, Integer parametre) {
  if (contexte) {
    auto* c = dynamic_cast<TParametreInteger*>(reinterpret_cast<TObject*>(contexte));
    if (!c) throw EInvalidCast(LoadResString(STableauTranstypageIncorrect));
    Integer numero = c->GetValeur();
    TCustomChamp* champA = a.Table ? a.Table->Champ(numero) : nullptr;
    TCustomChamp* champB = b.Table ? b.Table->Champ(numero) : nullptr;
    if (champA && champB) {
      Integer r = champB->Comparer(champA, a.IndiceArticle, parametre, 0, b.IndiceArticle);
      if (r != ComparaisonSansValeur) return r;
    }
    // Without both values the references order as without context.
  }
  // Addresses are compared as integers because < on unrelated pointers has no specified result.
  // The order groups references by table but can differ from one run to the next.
  auto ta = reinterpret_cast<std::uintptr_t>(a.Table), tb = reinterpret_cast<std::uintptr_t>(b.Table);
  if (ta != tb) return ta < tb ? -1 : 1;
  // Unsigned, so a row of -1 counts as 0xFFFFFFFF and comes last in its table. With no table, the
  // empty reference (row 0) comes before the absent one (0x7FFFFFFF).
  auto ia = static_cast<Cardinal>(a.IndiceArticle), ib = static_cast<Cardinal>(b.IndiceArticle);
  return ia < ib ? -1 : ia > ib ? 1 : 0;
}

std::string TMethodesReferenceArticle::EnTexte(const TypeReferenceArticle& e) {
  return e.Table ? e.Table->TexteArticle(e.IndiceArticle) : std::string();
}

void TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& e, bool detaille, std::string& texte,
                                       TCustomTraceur* traceur) {
  texte.clear();
  if (!e.Table || e.IndiceArticle == NumeroAucun) return;
  if (!traceur) traceur = TraceurParDefaut();
  if (detaille) {
    texte = e.Table->TracerArticle(e.IndiceArticle, traceur);
    return;
  }
  // The block's own texte hides the parameter; only what the lambda returns reaches the caller.
  texte = TracerBlocClasse(traceur, "_DATA_CLASS_METHODS_", [&](TCustomTraceur* tr) {
    std::string texte = TracerValeur(tr, "IndiceArticle", IntToStr(e.IndiceArticle));
    std::string table;
    e.Table->Tracer(0, tr, table);
    return texte + TracerValeur(tr, "Table", table);
  });
}
