// Article classes for the article-database tests.
#pragma once

#include <string>
#include <vector>

#include "database/Article.h"
#include "database/ChampPublie.h"
#include "database/Table.h"

// Every plain field kind the program uses: fields 0 to 4.
class TArticleEssai : public TArticle {
  Q_ARTICLE(TArticleEssai, TArticle)
  Q_PUBLIER(TArticleEssai,
            Q_PROPRIETE(0, Nom, String),
            Q_PROPRIETE(1, Code, Integer),
            Q_PROPRIETE(2, Module, Cardinal),
            Q_PROPRIETE(3, Actif, Boolean),
            Q_PROPRIETE_OBJET(4, Objet, TObject))
 public:
  std::string Nom() const { return GetString(0); }
  void SetNom(const std::string& v) { SetString(0, v); }
  Integer Code() const { return GetInteger(1); }
  void SetCode(Integer v) { SetInteger(1, v); }
};

// A subclass adding one field after its parent's.
class TArticleEssaiDerive : public TArticleEssai {
  Q_ARTICLE(TArticleEssaiDerive, TArticleEssai)
  Q_PUBLIER(TArticleEssaiDerive, Q_PROPRIETE(5, Note, Double))
};

// A subclass publishing nothing of its own.
class TArticleEssaiSansChamp : public TArticleEssai {
  Q_ARTICLE(TArticleEssaiSansChamp, TArticleEssai)
};

// A class whose table declares its indexes itself.
class TArticleIndexe : public TArticle {
  Q_ARTICLE(TArticleIndexe, TArticle)
  Q_PUBLIER(TArticleIndexe,
            Q_PROPRIETE(0, Cle, String),
            Q_PROPRIETE(1, Id, Integer),
            Q_PROPRIETE(2, Module, Cardinal))
 public:
  static void InitialiserTable(TTable* t) {
    t->DeclarerIndexParties("ParCle", {{0, 0, 0}}, ruiSansRegle);
    t->DeclarerIndexParties("ParId", {{1, 0, 0}, {2, 0, 0}}, ruiCleUniqueSiNonNulle);
  }
};

// An article holding a reference to a TArticleEssai that may not be null.
class TArticleLien : public TArticle {
  Q_ARTICLE(TArticleLien, TArticle)
  Q_PUBLIER(TArticleLien,
            Q_PROPRIETE(0, Nom, String),
            Q_PROPRIETE_OBJET(1, Cible, TArticleEssai))
 public:
  static std::unique_ptr<TListeChampsPublies> ListeChampsPublies(TArticleClass classe) {
    auto l = TArticle::ListeChampsPublies(classe);
    l->Champ(1)->ReferenceNulle = false;
    l->Champ(1)->RegleSuppressionReference = RSR_Suppression;
    return l;
  }
};

// A work copy of an empty TArticleEssai, filled; given back by the caller.
inline TArticle* CopieEssai(const std::string& nom, Integer code = 0, Cardinal module = 0) {
  auto* a = TArticle::ObtenirTransitoire(TArticleEssai::StaticClass(), nullptr, NumeroAucun);
  a->SetString(0, nom);
  a->SetInteger(1, code);
  a->SetCardinal(2, module);
  return a;
}

// Adds an article through a work copy; its number (NumeroAucun when refused).
inline Integer AjouterEssai(TTable& t, const std::string& nom, Integer code = 0, Cardinal module = 0) {
  TArticle* a = CopieEssai(nom, code, module);
  Integer n = t.Inserer(a);
  a->Restituer();
  return n;
}

// The rows of an index in order, as article numbers.
inline std::vector<Integer> NumerosDeLIndex(TTable& t, Integer index) {
  std::vector<Integer> r;
  for (Integer l : t.Index(index)->Tries()) r.push_back(l + 1);
  return r;
}
