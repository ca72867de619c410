// The XML saves of fields, articles, tables, indexes, bases and the schema
// tree.
#include "database/SauvegardeXML.h"

#include "database/Article.h"
#include "database/Base.h"
#include "database/CustomChamp.h"
#include "database/IndexArticles.h"
#include "database/Referentiel.h"
#include "database/Table.h"
#include "platform/SysUtils.h"

// Answers ISauvegardeXML itself and hands other interface ids on to the base class; the index and
// the base below do the same.
bool TCustomChamp::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISauvegardeXML>(this, iid, obj) || TObjetAbonnant::GetInterface(iid, obj);
}

// Adds a bare element and leaves the rest to the caller through `noeud`: an article sets the value
// as text, an index adds the direction and mode of the key part.
void TCustomChamp::SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) {
  noeud = parent.AddChild("champ");
  noeud.SetAttribute("nom", FNom);
  if (mode != MSX_Donnees) noeud.SetAttribute("type", NomDuType());
}



void TArticle::SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) {
  noeud = parent.AddChild("article");
  Integer numero = NumeroAucun;
  if (EstValide()) {
    TypeReferenceArticle r = Reference();
    // A work copy shows the number of its origin, or NumeroAucun when it has none. Numbers are the
    // zero-based row plus one, so row 4 is written as 5.
    numero = FGenre == GA_Transitoire ? (r.Table ? r.IndiceArticle + 1 : NumeroAucun) : FNumero + 1;
  }
  noeud.SetAttribute("numero", IntToStr(numero));
  // The element is already added here, so an invalid article still appears, numbered NumeroAucun
  // and without fields.
  if (!EstValide()) return;
  std::string valeur;
  for (Integer i = 0; i < FTable->NombreChamps(); ++i) {
    TCustomChamp* c = FTable->Champ(i);
    IXMLNode champ;
    c->SauverNoeudXML(noeud, mode, champ);
    // Values are read at FNumero in the article's own table, which for a work copy need not match
    // the number written above.
    c->ValeurEnTexte(FNumero, valeur);
    champ.SetText(valeur);
  }
}



void TCustomTable::SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) {
  noeud = parent.AddChild("table");
  noeud.SetAttribute("classe", FClasseArticle ? FClasseArticle->Name : "");
}

void TTable::SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) {
  TCustomTable::SauverNoeudXML(parent, mode, noeud);
  IXMLNode fils;
  if (mode == MSX_Schema) {
    // Indexes added after the declared ones are left out, and so is the default index. The second
    // bound covers a table that holds fewer indexes than were declared.
    for (Integer i = 0; i < FNombreIndexDeclares && i < NombreIndex(); ++i)
      if (i != FNumeroIndex0) Index(i)->SauverNoeudXML(noeud, mode, fils);
  } else if (mode == MSX_Donnees) {
    // With a default index the articles come out in its order; without one they come out in row
    // order, free rows skipped.
    if (TIndex* i = Index(FNumeroIndex0)) {
      for (Integer l : i->Tries())
        if (TArticle* a = Article(l + 1)) a->SauverNoeudXML(noeud, mode, fils);
    } else {
      for (Integer l = 0, n = NombreLignes(); l < n; ++l)
        if (TArticle* a = ArticleExiste(l) ? Article(l + 1) : nullptr) a->SauverNoeudXML(noeud, mode, fils);
    }
  }
}

bool TIndex::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISauvegardeXML>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

void TIndex::SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) {
  // Cleared first, so that outside schema mode the caller gets an empty node and not the one of a
  // previous index.
  noeud = IXMLNode();
  if (mode != MSX_Schema) return;
  noeud = parent.AddChild("index");
  noeud.SetAttribute("nom", FNom);
  static const char* const unicite[] = {"sans", "unique", "saufzero"};
  // The comparison keeps the lookup inside the three texts; a rule beyond them is written as an
  // empty one.
  noeud.SetAttribute("unicite", FRegle <= ruiCleUniqueSiNonNulle ? unicite[FRegle] : "");
  for (const PartieCle& p : FParties) {
    if (!p.Champ) continue;
    IXMLNode champ;
    p.Champ->SauverNoeudXML(noeud, mode, champ);
    champ.SetAttribute("sens", p.Decroissant ? "decroissant" : "croissant");
    champ.SetAttribute("mode", IntToStr(p.Option));
  }
}

bool TBase::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISauvegardeXML>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

void TBase::SauverNoeudXML(IXMLNode parent, Integer mode, IXMLNode& noeud) {
  // The schema tree, cut down to this base, goes straight under `parent`, so there is no element
  // of the base's own to answer.
  if (mode == MSX_Referentiel) {
    TReferentiel::SauverXML(parent, 1, this);
    noeud = parent;
    return;
  }
  noeud = parent.AddChild("base");
  noeud.SetAttribute("classe", ClassName());
  IXMLNode element = noeud;
  Parcourir([&](TCustomTable* t) {
    IXMLNode fils;
    t->SauverNoeudXML(element, mode, fils);
    return false;
  });
}

namespace {
// Works down the tree. A node that does not contain `base` is dropped with its whole subtree; a
// null `base` keeps all nodes.
void SauverNoeud(TNoeudReferentiel* n, IXMLNode parent, TBase* base) {
  if (base && !n->ContientBase(base)) return;
  IXMLNode noeud = parent.AddChild("noeud");
  noeud.SetAttribute("classe", n->ClasseArticle()->Name);
  for (Integer i = 0; i < n->NombreChampsPropres(); ++i) {
    TChampPublie* c = n->ChampPropre(i);
    IXMLNode champ = noeud.AddChild("champ");
    champ.SetAttribute("nom", c->Nom());
    champ.SetAttribute("type", c->NomDuType());
  }
  for (TNoeudReferentiel* f : n->Fils()) SauverNoeud(f, noeud, base);
}
}  // namespace

void TReferentiel::SauverXML(IXMLNode parent, Integer indicateurs, TBase* base) {
  // Only the lowest bit counts: 1 or 3 saves the tree, 2 adds nothing.
  if (!(indicateurs & 1)) return;
  IXMLNode referentiel = parent.AddChild("referentiel");
  SauverNoeud(Racine(), referentiel, base);
}
