// The translation dictionary: every text shown to a user, looked up by key,
// and the program's resource strings, looked up by identifier.
//
// Its entries are articles TTraduction of an article table TTableTraductions,
// indexed by key (compared as the string fields compare: without regard to
// case, French collation) and by (identifier, module). They come from the
// "CHAINES" text of the language module (framework/ChangementDeLangue.h) and
// from the "DRC" map of the program's resource strings
// (framework/TableRessources.h); a CHAINES entry named after a resource
// string translates it.
//
// "CHAINES" is UTF-8 text; the loader reads, from start to end, every entry
//
//   cle="Key">Text</chaine>
//
// and ignores whatever lies between entries. In the key and the text "&amp;",
// "&lt;", "&gt;" and "&quot;" stand for & < > and the double quote; other
// character references stay as written. Line ends of a text become CR LF.
//
// The lookup routines are in framework/Traduction.h.
#pragma once

#include <cstddef>
#include <string>

#include "database/Article.h"
#include "database/Table.h"
#include "framework/ChaineUnicode.h"
#include "framework/ChangementDeLangue.h"
#include "framework/EntitesSgml.h"
#include "framework/ObjetInterfacable.h"

class TTraduction : public TArticle {
  Q_ARTICLE(TTraduction, TArticle)
  Q_PUBLIER(TTraduction,
            Q_PROPRIETE(0, Cle, String),
            Q_PROPRIETE(1, IdRessource, Integer),
            Q_PROPRIETE(2, Module, Cardinal),
            Q_PROPRIETE_OBJET(3, ChaineUnicode, TChaineUnicode),
            Q_PROPRIETE_OBJET(4, NoeudTexteSgml, TNoeudTexteSgml))
 public:
  enum : Integer { kCle = 0, kIdRessource = 1, kModule = 2, kChaineUnicode = 3, kNoeudTexteSgml = 4 };

  std::string Cle() const { return GetString(kCle); }
  void SetCle(const std::string& v) { SetString(kCle, v); }
  Integer IdRessource() const { return GetInteger(kIdRessource); }
  void SetIdRessource(Integer v) { SetInteger(kIdRessource, v); }
  Cardinal Module() const { return GetCardinal(kModule); }
  void SetModule(Cardinal v) { SetCardinal(kModule, v); }
  // The stored objects; another class raises EInvalidCast.
  TChaineUnicode* ChaineUnicode() const;
  void SetChaineUnicode(TChaineUnicode* v) { SetObject(kChaineUnicode, v); }
  TNoeudTexteSgml* NoeudTexteSgml() const;
  void SetNoeudTexteSgml(TNoeudTexteSgml* v) { SetObject(kNoeudTexteSgml, v); }
};

class TTableTraductions : public TTable {
  Q_CLASS(TTableTraductions, TTable)
 public:
  // Pages of 1,024 articles, the default index and the two indexes below.
  TTableTraductions();
  // Frees the text and HTML objects of every article.
  ~TTableTraductions() override;

  Integer IDX_TraductionParCle() const { return FIndexParCle; }
  Integer IDX_TraductionParIdRessource() const { return FIndexParIdRessource; }

  // Puts the key into the work copy and, on an exact match, binds the copy to
  // the article found with its values copied.
  bool ChercherParCle(const std::string& cle, TTraduction* copie);
  bool ChercherParRessource(Integer id, Cardinal module, TTraduction* copie);
  // The HTML form of the bound article's text, made once and kept.
  void PreparerNoeudHtml(TEntitesSgml* entites, TTraduction* copie);

 private:
  Integer FIndexParCle = NumeroAucun;
  Integer FIndexParIdRessource = NumeroAucun;
};

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
  Q_CLASS(TDictionnaire, TObjetInterfacable)
 public:
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<INotifiableChangementDeLangue>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
  }

  // Loads the program's resource module's "CHAINES" and the modules' maps,
  // and subscribes to language changes.
  TDictionnaire();
  ~TDictionnaire() override;

  // --- The singleton (guarded by the dictionary's lock) -----------------------
  // The dictionary, created on first use; one more user.
  static TDictionnaire* Acquerir();
  // One user fewer; frees the dictionary after the last one once program end
  // was signalled.
  static void Relacher();
  // Program end: frees the dictionary now when nobody uses it.
  static void LibererALaFin();
  // Whether the dictionary exists (tests).
  static bool Existe();
  // Tests: frees the dictionary (when nobody uses it) and forgets that
  // program end was signalled.
  static void RemettreAZero();
  // Whether the dictionary is being built on some thread.
  static bool EnCreation();

  // --- Lookups (the answered objects stay the table's) -------------------------
  TChaineUnicode* ChercherParCle(const std::string& cle);
  TChaineUnicode* ChercherParRessource(Integer id, Cardinal module);
  TNoeudTexteSgml* ChercherHtml(const std::string& cle);
  // The same, converted while the lock is held: a language change cannot
  // free the text while it is read. `trouve` tells an unknown key from an
  // empty text.
  std::string TexteParCle(const std::string& cle, Integer pageDeCode, bool* trouve = nullptr);
  std::string TexteHtml(const std::string& cle, Integer pageDeCode);
  std::string TexteParRessource(Integer id, Cardinal module, Integer pageDeCode, bool* trouve = nullptr);
  std::string TexteUnicodeParRessource(Integer id, Cardinal module);

  // --- INotifiableChangementDeLangue --------------------------------------------
  bool PreparerChangementDeLangue(HMODULE module) override;
  void ValiderChangementDeLangue(HMODULE module) override;

  TTableTraductions* Traductions() const { return FTraductions; }
  HMODULE Module() const { return FModule; }

  // --- Loaders ------------------------------------------------------------------
  // The module's "CHAINES" resource (nothing when it has none).
  static void ChargerChaines(HMODULE module, TTableTraductions* table);
  // Every entry of a CHAINES text. Stops at an entry without its separator
  // or its closing "</chaine>".
  static void ChargerChainesTexte(const std::string& texte, TTableTraductions* table);
  // The definitions of a map text for a module: a name CHAINES already holds
  // gets the identifier; any other is added with its default text. A
  // definition whose identifier is no number raises EConvertError; one
  // without its string-table text (or with an unterminated one) ends the load.
  static void ChargerDefinitions(TTableTraductions* table, const std::string& drc, HMODULE module);
  // The default text of a name, searched from the cursor, which moves
  // behind it; false (cursor unchanged) when the map lacks it.
  static bool LireTexteDRC(const std::string& nom, const std::string& drc, std::string& texte,
                           std::size_t& curseur);
  // The "DRC" map of every module of the process.
  static void ChargerDRC(TTableTraductions* table);

 private:
  TTableTraductions* FTraductions = nullptr;           // owned
  TTableTraductions* FTraductionsPreparees = nullptr;  // owned
  HMODULE FModule = 0;
  HMODULE FModulePrepare = 0;
  TEntitesHtml* FEntitesHtml = nullptr;  // owned
};
