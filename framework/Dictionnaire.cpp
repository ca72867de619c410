/*
 * Loads translated texts from the program's resources into a two-index table and serves them, by
 * key or by resource id and module, through one shared dictionary. Acquerir builds it on first use
 * and counts its users; it is freed once the end of the program has been signalled and no user is
 * left. Loading reads the CHAINES texts first, then the DRC definitions, which give each known key
 * its id and module or add a default text. A language change fills a second table, then swaps it
 * in. Section guards the singleton and both tables, and must be re-entrant because the Texte
 * methods hold it while calling the lookups.
 */
#include "framework/Dictionnaire.h"

#include <atomic>
#include <memory>

#include "database/ChampObjet.h"
#include "database/ChampsTypes.h"
#include "framework/ClasseFinalisable.h"
#include "framework/Parametre.h"
#include "framework/Resultat.h"
#include "framework/SectionCritique.h"
#include "framework/Traduction.h"
#include "framework/Traceur.h"
#include "platform/SysUtils.h"

namespace {

// The dictionary's lock and singleton state.
TypeSectionCritique Section;
TDictionnaire* Dictionnaire = nullptr;
// Acquerir calls not yet matched by Relacher. Reaching zero frees the dictionary only once
// FinSignalee is set; until then it is kept for the next Acquerir.
Integer Utilisateurs = 0;
bool FinSignalee = false;
// Atomic because EnCreation reads it without taking Section, which Acquerir holds during the whole
// construction.
std::atomic<int> Creations{0};

// Frees the dictionary at program end.
class TFinalisationTraduction : public TClasseFinalisable {
  Q_CLASS_META(TFinalisationTraduction, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static void Inscrire() {
    // Acquerir comes here each time it builds a dictionary, which can happen again after
    // RemettreAZero; the flag keeps that to one registration. Finaliser clears it, so a dictionary
    // built later registers anew.
    if (inscrite_) return;
    inscrite_ = true;
    InscrireAFinaliser(StaticClass());
  }
  static void Finaliser() {
    inscrite_ = false;
    TracerModule("Finalisation du module Traduction.");
    TDictionnaire::LibererALaFin();
  }

 private:
  static inline bool inscrite_ = false;
};

// A work copy of TTraduction, given back when the holder goes.
class TCopieTraduction {
 public:
  TCopieTraduction()
      : copie_(static_cast<TTraduction*>(
            TArticle::ObtenirTransitoire(TTraduction::StaticClass(), nullptr, NumeroAucun))) {}
  ~TCopieTraduction() { copie_->Restituer(); }
  // A second holder of the same copy would give it back twice.
  TCopieTraduction(const TCopieTraduction&) = delete;
  TCopieTraduction& operator=(const TCopieTraduction&) = delete;
  TTraduction* operator->() const { return copie_; }
  TTraduction* get() const { return copie_; }

 private:
  TTraduction* copie_;
};

// Adds the work copy's values as a new article holding `chaine`; the text
// object is freed when the table refuses the article.
void CreerTraduction(TTableTraductions* table, TTraduction* t, const std::string& cle, TChaineUnicode* chaine,
                     Integer id, Cardinal module) {
  // The loaders reuse one work copy for many entries, so the values of the previous one are
  // cleared first.
  t->Reinitialiser();
  t->SetCle(cle);
  t->SetIdRessource(id);
  t->SetModule(module);
  t->SetChaineUnicode(chaine);
  if (t->Creer(table) != nullptr) {  // the result is confided: nothing to free
    // The copy must drop the pointer before the text is freed, as it outlives this call.
    t->SetChaineUnicode(nullptr);
    delete chaine;
  }
}

template <class T>
T* ObjetDeClasse(TObject* o) {
  // A null field is a normal answer (no text, or no node built yet); only an object of another
  // class raises.
  if (!o) return nullptr;
  if (!o->InheritsFrom(T::StaticClass())) throw EInvalidCast(LoadResString(SParametreTranstypage));
  return static_cast<T*>(o);
}

}  // namespace

// --- TTraduction -----------------------------------------------------------------------

TChaineUnicode* TTraduction::ChaineUnicode() const { return ObjetDeClasse<TChaineUnicode>(GetObject(kChaineUnicode)); }

TNoeudTexteSgml* TTraduction::NoeudTexteSgml() const {
  return ObjetDeClasse<TNoeudTexteSgml>(GetObject(kNoeudTexteSgml));
}

// --- TTableTraductions -----------------------------------------------------------------

TTableTraductions::TTableTraductions() : TTable(TTraduction::StaticClass(), 1024, true) {
  FIndexParCle = DeclarerIndexParties("IDX_TraductionParCle", {{TTraduction::kCle, 0, 0}}, ruiSansRegle);
  // Entries loaded from CHAINES all start with id 0 and module 0, so this index has to accept
  // repeats of that pair.
  FIndexParIdRessource =
      DeclarerIndexParties("IDX_TraductionParIdRessource",
                           {{TTraduction::kIdRessource, 0, 0}, {TTraduction::kModule, 0, 0}}, ruiCleUniqueSiNonNulle);
}

// The rows own their text and node objects. They are freed here, before the base class destructor
// runs, while the fields can still be read.
TTableTraductions::~TTableTraductions() {
  auto* chaines = dynamic_cast<TChampObject*>(Champ(TTraduction::kChaineUnicode));
  auto* noeuds = dynamic_cast<TChampObject*>(Champ(TTraduction::kNoeudTexteSgml));
  const Integer lignes = NombreLignes();
  for (Integer ligne = 0; ligne < lignes; ++ligne) {
    if (!ArticleExiste(ligne)) continue;
    if (chaines) delete chaines->Valeur(ligne);
    if (noeuds) delete noeuds->Valeur(ligne);
  }
}

// The work copy is both the search key and the result: its key is overwritten even when nothing is
// found, and only on success is it bound to the article.
bool TTableTraductions::ChercherParCle(const std::string& cle, TTraduction* copie) {
  copie->SetCle(cle);
  Integer code = RR_AuDela;
  const Integer position = ChercherDansIndex(copie, FIndexParCle, code);
  if (code != RR_Trouve) return false;
  const Integer numero = ArticleALaPosition(position, FIndexParCle);
  if (numero == NumeroAucun) return false;
  copie->Lier(this, numero, true);
  return true;
}

bool TTableTraductions::ChercherParRessource(Integer id, Cardinal module, TTraduction* copie) {
  copie->SetIdRessource(id);
  copie->SetModule(module);
  Integer code = RR_AuDela;
  const Integer position = ChercherDansIndex(copie, FIndexParIdRessource, code);
  if (code != RR_Trouve) return false;
  const Integer numero = ArticleALaPosition(position, FIndexParIdRessource);
  if (numero == NumeroAucun) return false;
  copie->Lier(this, numero, true);
  return true;
}

// Builds the HTML node on the first request and stores it in the article, so later requests return
// at once. An article without text gets a node with an empty text.
void TTableTraductions::PreparerNoeudHtml(TEntitesSgml* entites, TTraduction* copie) {
  if (copie->NoeudTexteSgml()) return;
  auto* noeud = new TNoeudTexteSgml(entites, false);
  TChaineUnicode* chaine = copie->ChaineUnicode();
  noeud->SetTexteUtf8(chaine ? chaine->GetTexteUnicode() : std::string());
  copie->SetNoeudTexteSgml(noeud);
  if (copie->Modifier() != nullptr) {  // not written: the article keeps no node
    copie->SetNoeudTexteSgml(nullptr);
    delete noeud;
  }
}

// --- TDictionnaire: life ------------------------------------------------------------------

TDictionnaire::TDictionnaire() {
  RecenserClasseChamp(TChampString::StaticClass());
  RecenserClasseChamp(TChampInteger::StaticClass());
  RecenserClasseChamp(TChampCardinal::StaticClass());
  RecenserClasseChamp(TChampObject::StaticClass());
  // The destructor does not run for an object whose constructor throws, so the members made so far
  // are freed by hand. This relies on both pointers starting as null.
  try {
    FEntitesHtml = new TEntitesHtml;
    FTraductions = new TTableTraductions;
    VerifierRedirection();
    FModule = ModuleDeRessourcesDuProgramme();
    // The texts must be in the table before the DRC is read: ChargerDefinitions looks each name up
    // to decide between completing an entry and adding a default.
    ChargerChaines(FModule, FTraductions);
    ChargerDRC(FTraductions);
  } catch (...) {
    delete FTraductions;
    delete FEntitesHtml;
    throw;
  }
  // Subscribed last, so a failed load leaves no subscription to a destroyed object.
  TChangementDeLangue::Abonner(this);
}

TDictionnaire::~TDictionnaire() {
  TChangementDeLangue::Desabonner(this);
  // The tables go before the entities, which were handed to the nodes the tables own.
  delete FTraductions;
  delete FTraductionsPreparees;
  delete FEntitesHtml;
}

// Each successful call must be matched by one Relacher. If the construction throws, the pointer
// stays null and the user is not counted, so the next call tries again.
TDictionnaire* TDictionnaire::Acquerir() {
  TVerrouSectionCritique verrou(Section);
  if (!Dictionnaire) {
    TFinalisationTraduction::Inscrire();
    ++Creations;
    try {
      Dictionnaire = new TDictionnaire;
    } catch (...) {
      --Creations;
      throw;
    }
    --Creations;
  }
  ++Utilisateurs;
  return Dictionnaire;
}

// With two users and the end signalled, the first call goes from 2 to 1 and keeps the dictionary,
// the second reaches 0 and frees it. A surplus call leaves the count at 0.
void TDictionnaire::Relacher() {
  TVerrouSectionCritique verrou(Section);
  if (Utilisateurs > 0) --Utilisateurs;
  if (Utilisateurs == 0 && FinSignalee) {
    delete Dictionnaire;
    Dictionnaire = nullptr;
  }
}

// When users remain, the deletion falls to the last Relacher.
void TDictionnaire::LibererALaFin() {
  TVerrouSectionCritique verrou(Section);
  FinSignalee = true;
  if (Utilisateurs == 0) {
    delete Dictionnaire;
    Dictionnaire = nullptr;
  }
}

bool TDictionnaire::Existe() {
  TVerrouSectionCritique verrou(Section);
  return Dictionnaire != nullptr;
}

// A dictionary still in use survives; only the end signal is withdrawn, so its last Relacher will
// then keep it.
void TDictionnaire::RemettreAZero() {
  TVerrouSectionCritique verrou(Section);
  if (Utilisateurs == 0) {
    delete Dictionnaire;
    Dictionnaire = nullptr;
  }
  FinSignalee = false;
}

bool TDictionnaire::EnCreation() { return Creations.load() > 0; }

// --- Lookups ------------------------------------------------------------------------------------

TChaineUnicode* TDictionnaire::ChercherParCle(const std::string& cle) {
  TVerrouSectionCritique verrou(Section);
  TCopieTraduction t;
  // The text still belongs to the table: the pointer is valid only until a language change
  // replaces that table.
  return FTraductions->ChercherParCle(cle, t.get()) ? t->ChaineUnicode() : nullptr;
}

TChaineUnicode* TDictionnaire::ChercherParRessource(Integer id, Cardinal module) {
  TVerrouSectionCritique verrou(Section);
  TCopieTraduction t;
  return FTraductions->ChercherParRessource(id, module, t.get()) ? t->ChaineUnicode() : nullptr;
}

TNoeudTexteSgml* TDictionnaire::ChercherHtml(const std::string& cle) {
  TVerrouSectionCritique verrou(Section);
  TCopieTraduction t;
  if (!FTraductions->ChercherParCle(cle, t.get())) return nullptr;
  FTraductions->PreparerNoeudHtml(FEntitesHtml, t.get());
  // Null also when the new node could not be written to the article.
  return t->NoeudTexteSgml();
}

std::string TDictionnaire::TexteParCle(const std::string& cle, Integer pageDeCode, bool* trouve) {
  // Held across the lookup and the conversion, so that a language change cannot free the text in
  // between.
  TVerrouSectionCritique verrou(Section);
  TChaineUnicode* c = ChercherParCle(cle);
  // Tells a missing key from an empty text, which both return an empty string.
  if (trouve) *trouve = c != nullptr;
  return c ? c->GetTexteAnsi(pageDeCode) : std::string();
}

std::string TDictionnaire::TexteHtml(const std::string& cle, Integer pageDeCode) {
  TVerrouSectionCritique verrou(Section);
  TNoeudTexteSgml* n = ChercherHtml(cle);
  return n ? n->GetTexteAnsi(pageDeCode) : std::string();
}

std::string TDictionnaire::TexteParRessource(Integer id, Cardinal module, Integer pageDeCode, bool* trouve) {
  TVerrouSectionCritique verrou(Section);
  TChaineUnicode* c = ChercherParRessource(id, module);
  if (trouve) *trouve = c != nullptr;
  return c ? c->GetTexteAnsi(pageDeCode) : std::string();
}

std::string TDictionnaire::TexteUnicodeParRessource(Integer id, Cardinal module) {
  TVerrouSectionCritique verrou(Section);
  TChaineUnicode* c = ChercherParRessource(id, module);
  return c ? c->GetTexteUnicode() : std::string();
}

// --- Language changes ----------------------------------------------------------------------------

bool TDictionnaire::PreparerChangementDeLangue(HMODULE module) {
  TVerrouSectionCritique verrou(Section);
  auto table = std::make_unique<TTableTraductions>();
  ChargerChaines(module, table.get());
  // Tested before the DRC is loaded, since its default texts would fill the table even for a
  // module without translations.
  if (table->NombreArticles() == 0) return false;
  ChargerDRC(table.get());
  // A second preparation replaces one that was never validated.
  delete FTraductionsPreparees;
  FTraductionsPreparees = table.release();
  FModulePrepare = module;
  return true;
}

void TDictionnaire::ValiderChangementDeLangue(HMODULE) {
  TVerrouSectionCritique verrou(Section);
  if (!FTraductionsPreparees) return;  // nothing prepared: the current texts stay
  // Pointers obtained from earlier lookups die here with the old table.
  delete FTraductions;
  FTraductions = FTraductionsPreparees;
  FTraductionsPreparees = nullptr;
  FModule = FModulePrepare;
  FModulePrepare = 0;
}

// --- Loaders ---------------------------------------------------------------------------------------

void TDictionnaire::ChargerChaines(HMODULE module, TTableTraductions* table) {
  if (const std::string* chaines = TrouverRessource(module, kTypeRessourceTexte, "CHAINES"))
    ChargerChainesTexte(*chaines, table);
}

// Each entry is cut out by three searches. With the opening mark at offset 8, key Foo and text
// Bar, the key starts at 13, the separator is at 16, the text at 18, the closing mark at 21, and
// the next search starts at 30. A truncated entry ends the loading and keeps the earlier ones.
void TDictionnaire::ChargerChainesTexte(const std::string& texte, TTableTraductions* table) {
  static constexpr char kOuverture[] = "cle=\"";
  static constexpr char kSeparateur[] = "\">";
  static constexpr char kFermeture[] = "</chaine>";
  TCopieTraduction t;
  std::size_t position = 0;
  for (;;) {
    const std::size_t ouverture = texte.find(kOuverture, position);
    if (ouverture == std::string::npos) break;
    const std::size_t debutCle = ouverture + sizeof kOuverture - 1;
    const std::size_t separateur = texte.find(kSeparateur, debutCle);
    if (separateur == std::string::npos) break;
    const std::size_t debutTexte = separateur + sizeof kSeparateur - 1;
    const std::size_t fermeture = texte.find(kFermeture, debutTexte);
    if (fermeture == std::string::npos) break;
    // Keys are stored in Windows-1252, so a lookup must pass its key in that encoding; the texts
    // stay in UTF-8.
    const std::string cle = TChaineUnicode::Utf8VersAnsiSimple(
        TFragmentSgml::Desechapper(texte.substr(debutCle, separateur - debutCle)), CP_WINDOWS_1252);
    const std::string valeur = TFragmentSgml::Desechapper(
        ConvertirFinsDeLigne(texte.substr(debutTexte, fermeture - debutTexte), FL_CRLF));
    auto* chaine = new TChaineUnicode;
    chaine->SetTexteUnicode(valeur);
    CreerTraduction(table, t.get(), cle, chaine, 0, 0);
    position = fermeture + sizeof kFermeture - 1;
  }
}

void TDictionnaire::ChargerDefinitions(TTableTraductions* table, const std::string& drc, HMODULE module) {
  static constexpr char kDefine[] = "#define ";
  if (drc.empty()) return;
  TCopieTraduction t;
  // Place reached among the default texts, separate from `position`, which walks the definitions.
  // It only moves forward, so the defaults must come in the same order as their definitions.
  std::size_t curseur = 0;
  std::size_t position = 0;
  for (;;) {
    const std::size_t define = drc.find(kDefine, position);
    if (define == std::string::npos) break;
    const std::size_t debutNom = define + sizeof kDefine - 1;
    const std::size_t blanc = drc.find(' ', debutNom);
    if (blanc == std::string::npos) break;
    const std::string nom = drc.substr(debutNom, blanc - debutNom);
    // The id must fill exactly five characters. For "#define SFoo 65001" at offset 0, the blank is
    // at 12, the id covers 13 to 17, the line end is at 18 and the next search starts at 19.
    const Integer id = StrToInt(drc.substr(blanc + 1, 5));
    position = blanc + 7;
    if (table->ChercherParCle(nom, t.get())) {
      // The language module translates this resource string.
      t->SetIdRessource(id);
      t->SetModule(module);
      t->Modifier();
      continue;
    }
    std::string defaut;
    // One default that cannot be read ends this module's loading; the remaining definitions are
    // not examined.
    if (!LireTexteDRC(nom, drc, defaut, curseur)) break;
    auto* chaine = new TChaineUnicode;
    chaine->SetTexteAnsi(CP_ACP, defaut);
    CreerTraduction(table, t.get(), nom, chaine, id, module);
  }
}

bool TDictionnaire::LireTexteDRC(const std::string& nom, const std::string& drc, std::string& texte,
                                 std::size_t& curseur) {
  texte.clear();
  // The leading tab and the comma delimit the name, so SFoo does not match the entry of SFooBar.
  const std::string ouverture = "\t" + nom + ",\t\"";
  const std::size_t debut = drc.find(ouverture, curseur);
  if (debut == std::string::npos) return false;
  std::size_t c = debut + ouverture.size();
  std::string lu;
  for (;;) {
    // Whichever comes first decides: a quote ends the text, a backslash takes the next character
    // with it. Thus a\"b" gives a, then a literal quote, then b, and stops at the last quote.
    const std::size_t antislash = drc.find('\\', c);
    const std::size_t guillemet = drc.find('"', c);
    if (guillemet == std::string::npos) return false;  // unterminated: the cursor stays
    if (antislash == std::string::npos || guillemet < antislash) {
      lu.append(drc, c, guillemet - c);
      c = guillemet + 1;
      break;
    }
    lu.append(drc, c, antislash - c);
    const char e = drc[antislash + 1];  // the quote lies further: antislash + 1 exists
    lu += e == 'r' ? '\r' : e == 'n' ? '\n' : e;
    c = antislash + 2;
  }
  // Converted after the escapes are decoded, so line ends written as escapes become CRLF too.
  texte = ConvertirFinsDeLigne(lu, FL_CRLF);
  curseur = c;
  return true;
}

void TDictionnaire::ChargerDRC(TTableTraductions* table) {
  // An entry holds a single id and module, so when several modules define the same name, the last
  // one visited wins.
  for (HMODULE m : ModulesDuProcessus())
    if (const std::string* drc = TrouverRessource(m, kTypeRessourceTexte, "DRC")) ChargerDefinitions(table, *drc, m);
}
