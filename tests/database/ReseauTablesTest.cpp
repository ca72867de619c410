// Network tables, articles and bases: identities, article identifiers,
// declarations between two bases, transactions and saved forms.
#include "database/ReseauTables.h"

#include <gtest/gtest.h>

#include "framework/Erreur.h"
#include "tests/database/ObjetReseauDeTest.h"

namespace {

class TArticleReseauA : public TArticleReseau {
  Q_ARTICLE(TArticleReseauA, TArticleReseau)
  Q_PUBLIER(TArticleReseauA, Q_PROPRIETE(1, Nom, String))
};
// Having two article classes lets one base hold two tables that are told apart by their article
// class alone.
class TArticleReseauB : public TArticleReseau {
  Q_ARTICLE(TArticleReseauB, TArticleReseau)
};

// A peer type whose validation fails.
class TTypeEnEchec : public TTypeInterlocuteur {
  Q_CLASS(TTypeEnEchec, TTypeInterlocuteur)
 public:
  // The error is made afresh at each call; the validation test finds it again as a child of the
  // base's own result, by its message.
  TResultat* ValiderTransaction() override { return new TErreur("refusé"); }
};

}  // namespace

// The streams below name the article classes as text, such as "TArticleReseauA", and reading must
// get back from that name to the class.
Q_INSCRIRE_CLASSES(TArticleReseauA, TArticleReseauB)

namespace {

class ReseauTables : public ::testing::Test {
 protected:
  // Both managers are reached through static calls, so what one test registers would still be
  // there for the next. The bases are locals of the test bodies and are already destroyed when
  // this runs.
  void TearDown() override {
    TGestionnaireTypesInterlocuteur::Finaliser();
    TGestionnaireIdentificationReseau::Finaliser();
  }
  // A new article of the class in the table; its identifier.
  TypeIdent Creer(TTable* table, TArticleClass classe) {
    // The article starts outside any table, with no number; Creer then puts it in the table, and a
    // null result means success.
    TArticle* a = TArticle::ObtenirTransitoire(classe, nullptr, NumeroAucun);
    auto r = Garder(a->Creer(table));
    EXPECT_EQ(r, nullptr);
    // The identifier is copied before Restituer, after which the article is not touched again.
    const TypeIdent ident = static_cast<TArticleReseau*>(a)->GetIdent();
    a->Restituer();
    return ident;
  }
};

TEST_F(ReseauTables, ANewTableIsIdentifiedAndNumbersItsArticlesFromOne) {
  TBaseReseau base("Base");
  // CreerTable is used through a cast: a network base must give a TTableReseau, and the assertion
  // stops the test if it does not.
  auto* t = dynamic_cast<TTableReseau*>(base.CreerTable(TArticleReseauA::StaticClass()));
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->GetIdentifiant().EstNul());
  // Nothing in the test registers the table or the base; creating them is enough for the manager
  // to lead from each identifier back to the same object.
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(t->GetIdentifiant()), t);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(base.GetIdentifiant()), &base);
  // The counter holds the last identifier given, so 0 means none yet, and the two articles made
  // next take 1 and 2.
  EXPECT_EQ(t->DernierIdent(), 0u);
  EXPECT_NE(t->NumeroIndex("ArticleParIdent"), NumeroAucun);
  EXPECT_EQ(Creer(t, TArticleReseauA::StaticClass()), 1u);
  EXPECT_EQ(Creer(t, TArticleReseauA::StaticClass()), 2u);
  EXPECT_EQ(t->DernierIdent(), 2u);
  auto* article = static_cast<TArticleReseau*>(t->Article(2));
  EXPECT_EQ(article->GetIdent(), 2u);
}

TEST_F(ReseauTables, IdentifiersRepeatAcrossTablesOnly) {
  TBaseReseau base("Base");
  auto* a = static_cast<TTable*>(base.CreerTable(TArticleReseauA::StaticClass()));
  auto* b = static_cast<TTable*>(base.CreerTable(TArticleReseauB::StaticClass()));
  // Each table counts for itself: the first gives 1, the second also gives 1, and the first then
  // goes on to 2 as if the other did not exist.
  EXPECT_EQ(Creer(a, TArticleReseauA::StaticClass()), 1u);
  EXPECT_EQ(Creer(b, TArticleReseauB::StaticClass()), 1u);
  EXPECT_EQ(Creer(a, TArticleReseauA::StaticClass()), 2u);
}

TEST_F(ReseauTables, ParametrisingFromAnotherBasesDeclarationsTakesItsIdentifiers) {
  TBaseReseau source("Source"), cible("Cible");
  auto* sa = dynamic_cast<TTableReseau*>(source.CreerTable(TArticleReseauA::StaticClass()));
  auto* sb = dynamic_cast<TTableReseau*>(source.CreerTable(TArticleReseauB::StaticClass()));
  // The target makes its tables in the opposite order, B then A. The pairs checked at the end, ca
  // with idA and cb with idB, therefore cannot come from the order of creation.
  auto* cb = dynamic_cast<TTableReseau*>(cible.CreerTable(TArticleReseauB::StaticClass()));
  auto* ca = dynamic_cast<TTableReseau*>(cible.CreerTable(TArticleReseauA::StaticClass()));
  TDeclarationObjetsReseau d;
  source.Declarer(&d);
  // One declaration for the base, at place 0, and one for each of its two tables.
  ASSERT_EQ(d.Nombre(), 3);
  auto* db = dynamic_cast<TInfoDeclarationBaseReseau*>(d.Declaration(0));
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->NomBase(), "Source");
  EXPECT_EQ(db->NombreTables(), 2u);

  // Travels through a stream first.
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(&d, nullptr);
  // Writing leaves the position at the end, so it goes back to the start before the same formatter
  // reads.
  f.SetPosition(0);
  // The object read is a new one that the test owns, separate from d.
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relue = dynamic_cast<TDeclarationObjetsReseau*>(lu.get());
  ASSERT_NE(relue, nullptr);

  // The source's identities go first, as the other side would not hold them.
  const TypeIdentifiantReseau idBase = source.GetIdentifiant(), idA = sa->GetIdentifiant(),
                              idB = sb->GetIdentifiant();
  // Both bases live in one process and share one manager, so the source must give up its three
  // identities before the target takes them. The values were copied just above for the
  // comparisons.
  TGestionnaireIdentificationReseau::DesinscrireObjet(&source);
  TGestionnaireIdentificationReseau::DesinscrireObjet(sa);
  TGestionnaireIdentificationReseau::DesinscrireObjet(sb);
  cible.Parametrer(relue);
  EXPECT_EQ(cible.GetIdentifiant(), idBase);
  EXPECT_EQ(ca->GetIdentifiant(), idA);
  EXPECT_EQ(cb->GetIdentifiant(), idB);
  // Applying the declarations empties the list that was passed in.
  EXPECT_EQ(relue->Nombre(), 0);
  // The identity is registered as well as copied: the manager now leads to the target's objects.
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(idA), ca);
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(idBase), &cible);
}

TEST_F(ReseauTables, DeclarationsAreStoredFieldByField) {
  TBaseReseau base("Nom");
  auto* t = dynamic_cast<TTableReseau*>(base.CreerTable(TArticleReseauA::StaticClass()));
  const std::string id = OctetsIdentifiant(base.GetIdentifiant());
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  TInfoDeclarationBaseReseau(&base).Sauver(&f, nullptr);
  // In order: class name, identifier, the name twice, then the table count, 1, on four bytes with
  // the lowest first. The explicit length 4 keeps the zero bytes, at which a plain literal would
  // be cut.
  EXPECT_EQ(OctetsDe(flux), TexteLE("TBaseReseau") + id + TexteLE("Nom") + TexteLE("Nom") + std::string("\x01\0\0\0", 4));

  TMemoryStream ft;
  TBinaryFormatter f2(&ft, false);
  TInfoDeclarationTableReseau(t).Sauver(&f2, nullptr);
  EXPECT_EQ(OctetsDe(ft), TexteLE("TTableReseau") + OctetsIdentifiant(t->GetIdentifiant()) + TexteLE("TArticleReseauA"));

  // The table's own declaration form, read back into a blank table.
  TMemoryStream fd;
  TBinaryFormatter f3(&fd, false);
  // Unlike the direct calls to Sauver above, EcrireObjet puts the class name and the form name
  // ahead of the content.
  f3.EcrireObjet(t, TFSDeclarationObjet::StaticClass());
  EXPECT_EQ(OctetsDe(fd), TexteLE("TTableReseau") + TexteLE("TFSDeclarationObjet") +
                              OctetsIdentifiant(t->GetIdentifiant()) + TexteLE("TArticleReseauA"));
  f3.SetPosition(0);
  std::unique_ptr<TObject> lu(f3.LireObjet());
  auto* relue = dynamic_cast<TTableReseau*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->ClasseArticle(), TArticleReseauA::StaticClass());
  EXPECT_EQ(relue->GetIdentifiant(), t->GetIdentifiant());
  // The table read back carries the same identifier as t, yet the manager still answers t: loading
  // a copy does not take over the registration.
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(t->GetIdentifiant()), t);
}

TEST_F(ReseauTables, ATableIsFoundAgainByReference) {
  TBaseReseau base("Base");
  auto* t = dynamic_cast<TTableReseau*>(base.CreerTable(TArticleReseauA::StaticClass()));
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(t, TFSObjetParReference::StaticClass());
  EXPECT_EQ(OctetsDe(flux), TexteLE("TTableReseau") + TexteLE("TFSObjetParReference") +
                                OctetsIdentifiant(t->GetIdentifiant()));
  f.SetPosition(0);
  // Reading by reference looks the identifier up and returns the existing table, so the result is
  // not put in a unique_ptr as a newly made object would be.
  EXPECT_EQ(f.LireObjet(), t);
}

TEST_F(ReseauTables, InFullATableWritesItsBaseAfterItsForm) {
  TBaseReseau base("Base");
  auto* t = dynamic_cast<TTableReseau*>(base.CreerTable(TArticleReseauA::StaticClass()));
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  t->Sauver(&f, nullptr);  // no form: the base alone, in its own layout
  // "NIL" stands where a form name would be, since none was given.
  EXPECT_EQ(OctetsDe(flux), TexteLE("TBaseReseau") + TexteLE("NIL") + TexteLE("Base") + std::string("\x01", 1));

  TMemoryStream contenu;
  TBinaryFormatter fc(&contenu, false);
  // The reference, then the base as an object by the same form: the form
  // alone writes it (a base has a reference and no content).
  t->Sauver(&fc, TFSContenuObjet::StaticClass());
  const std::string idBase = OctetsIdentifiant(base.GetIdentifiant());
  EXPECT_EQ(OctetsDe(contenu),
            OctetsIdentifiant(t->GetIdentifiant()) + TexteLE("TBaseReseau") + TexteLE("TFSContenuObjet") + idBase);
  // Read back into a blank table, which keeps no base of the stream's.
  fc.SetPosition(0);
  // Built directly, so it belongs to no base before loading.
  TTableReseau vierge;
  vierge.Charger(&fc, TFSContenuObjet::StaticClass());
  EXPECT_EQ(vierge.GetIdentifiant(), t->GetIdentifiant());
  EXPECT_EQ(vierge.Base(), nullptr);
  // The base's part of the stream is consumed even though the table keeps nothing of it; anything
  // written after it would still be read from the right place.
  EXPECT_EQ(fc.Position(), fc.Taille());
  // Loading gave this table the identifier of t. It is blanked so that the two objects do not
  // reach their destruction with one identity.
  vierge.SetIdentifiant({});
}

TEST_F(ReseauTables, ASavedArticleLoadsAsAReferenceToItsIdentifier) {
  TBaseReseau base("Base");
  auto* t = static_cast<TTable*>(base.CreerTable(TArticleReseauA::StaticClass()));
  Creer(t, TArticleReseauA::StaticClass());
  Creer(t, TArticleReseauA::StaticClass());
  auto* article = static_cast<TArticleReseau*>(t->Article(2));
  TMemoryStream flux;
  TBinaryFormatter f(&flux, false);
  f.EcrireObjet(article, nullptr);
  // The article is stored as its identifier, 2 on four bytes, followed by its table by reference.
  // The Nom property is not in the stream, so what is read back can only point to the article.
  EXPECT_EQ(OctetsDe(flux), TexteLE("TArticleReseauA") + TexteLE("NIL") + std::string("\x02\0\0\0", 4) +
                                TexteLE("TTableReseau") + TexteLE("TFSObjetParReference") +
                                OctetsIdentifiant(dynamic_cast<TTableReseau*>(t)->GetIdentifiant()));
  f.SetPosition(0);
  std::unique_ptr<TObject> lu(f.LireObjet());
  auto* relu = dynamic_cast<TArticleReseauA*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Genre(), GA_Reference);
  EXPECT_EQ(relu->Numero(), 2);
  // The same table object, found through its identifier, which is why the base must still be alive
  // when the article is read.
  EXPECT_EQ(relu->Table(), t);
}

TEST_F(ReseauTables, ValidationGathersTheFailuresOfThePeerTypes) {
  TBaseReseau base("Base");
  EXPECT_NE(base.AjouterTypeInterlocuteur(TTypeInterlocuteurBase::StaticClass()), nullptr);
  TTypeInterlocuteur* echec = base.AjouterTypeInterlocuteur(TTypeEnEchec::StaticClass());
  // Adding a class a second time adds no entry, so the count below is 2 and not 3.
  base.AjouterTypeInterlocuteur(TTypeEnEchec::StaticClass());  // listed once
  EXPECT_EQ(base.TypesInterlocuteurs().NombreElements(), 2);
  EXPECT_EQ(base.TypeInterlocuteurInscrit(TTypeEnEchec::StaticClass()), echec);
  EXPECT_EQ(base.TypeInterlocuteurInscrit(TTypeInterlocuteurPersistanceZV::StaticClass()), nullptr);

  base.DebuterTransaction();
  EXPECT_TRUE(base.EnTransaction());
  // Starting the transaction on the base starts it on its peer types too.
  EXPECT_TRUE(echec->EnTransaction());
  auto r = Garder(base.ValiderTransaction());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TBaseReseau : ValiderTransaction");
  // Two types are listed but only the failing one leaves a child; the parent's message names the
  // base's class and the method.
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(r->FilsNumero(0)->Message(), "refusé");
  // The transaction is ended explicitly after the failed validation, for the base and its types
  // together.
  base.TerminerTransaction();
  EXPECT_FALSE(base.EnTransaction());
  EXPECT_FALSE(echec->EnTransaction());
  EXPECT_EQ(base.SerialiserTransaction(nullptr), nullptr);
}

TEST_F(ReseauTables, AssigningANetworkBaseCopiesItsIdentifier) {
  TBaseReseau a("A"), b("B");
  b.Assigner(&a, true);
  EXPECT_EQ(b.Nom(), "A");
  EXPECT_EQ(b.GetIdentifiant(), a.GetIdentifiant());
  // Two bases now carry one identifier, and the manager still leads to the one that had it first.
  EXPECT_EQ(TGestionnaireIdentificationReseau::ObjetParIdentifiant(a.GetIdentifiant()), &a);
}

}  // namespace
