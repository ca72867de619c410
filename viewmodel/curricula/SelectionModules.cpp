/*
 * Builds two in-memory tables, one of subjects under header rows and one of typologies, lets rows
 * be opened and ticked, then creates a contribution for each combination of element, ticked
 * subject and ticked typology. RemplirSelectionModule must run first: the toggles and the
 * validation read the global tables and do nothing while these are null. A header and its subjects
 * are tied only by their sort texts, so the texts and the indexes have to agree. The counts from
 * the validation feed the failure message.
 */
#include "viewmodel/curricula/SelectionModules.h"

#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/UniteTable.h"
#include "database/ComparaisonsCles.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

LigneSelectionMatiere* TableSelectionMatieres = nullptr;
LigneSelectionType* TableSelectionTypes = nullptr;
// A rank other than 0 takes precedence over TriSelectionParCode, provided the family is found when
// the tables are filled.
Cardinal RangFamilleTriSelection = 0;
bool TriSelectionParCode = false;

namespace {

LigneSelectionMatiere* M() { return TableSelectionMatieres; }
LigneSelectionType* Y() { return TableSelectionTypes; }

template <class T>
void Liberer(T*& table) {
  // The global pointer is cleared before the table is freed, so it never designates a freed table,
  // and a second call does nothing.
  if (!table) return;
  T* t = table;
  table = nullptr;
  XiLiberer(t);
}

std::string Texte(const Byte (&t)[31]) { return LireChaineCourte(t, 30); }

// The sort text and the header text of the current subject.
void TextesMatiere(Cardinal famille, std::string& tri, std::string& entete) {
  // Each sort text starts with what its header shows, so that the header comes just ahead of its
  // group. By name, a subject "Algebra" with code "M1" gives the text "Algebra M1" and the header
  // "A".
  const std::string nom = LibelleMatiereCourante();
  const std::string code = CodeMatiereCourante();
  if (famille != 0) {
    const std::string rubrique = NomSousFamilleElement(famille, GF_Matiere);
    tri = rubrique + " " + nom + " " + code;
    entete = rubrique;
  } else if (TriSelectionParCode) {
    tri = code + " " + nom;
    entete = code.empty() ? std::string() : AnsiUpperCase(code.substr(0, 1));
  } else {
    tri = nom + " " + code;
    entete = nom.empty() ? std::string() : AnsiUpperCase(nom.substr(0, 1));
  }
  // A subject without heading or initial still needs a group: a single zero byte stands for the
  // empty header text and is recognised again when the row is written and when it is drawn.
  if (entete.empty()) entete = std::string(1, '\0');
}

void Ecrire(Byte (&champ)[31], const std::string& texte) { EcrireChaineCourte(champ, 30, texte.substr(0, 30)); }

// Visits every row in the index's order, ticked or not; the routine itself has to test Coche.
template <class T>
void PourChaqueCochee(T* table, Integer index, const std::function<void()>& routine) {
  for (bool lu = XiPremier(table, index); lu; lu = XiSuivant(table, index)) routine();
}

}  // namespace

void LibererSelectionModule() {
  Liberer(TableSelectionMatieres);
  Liberer(TableSelectionTypes);
}

void RemplirSelectionModule(bool extraitesSeules) {
  LibererSelectionModule();
  XiCreer(TableSelectionMatieres, 0, sizeof(LigneSelectionMatiere), 2);
  XiCreer(TableSelectionTypes, 0, sizeof(LigneSelectionType), 1);
  LigneSelectionMatiere* m = M();
  LigneSelectionType* y = Y();
  if (!m || !y) return;
  XiDeclarerIndex(m, 1, 2, true);
  // Visible sorts in descending order, so the shown rows form one block at the start of index 1.
  // The count of visible rows relies on this to stop at the first hidden one.
  XiDeclarerCle(m, 1, 1, &m->Visible, 1, ComparerOctetDecroissant);
  XiDeclarerCle(m, 1, 2, &m->Texte, sizeof(m->Texte), ComparerChaineCourte);
  // Index 2 ignores Visible: a header is followed by its subjects even while they are hidden,
  // which is what opening a closed group needs.
  XiDeclarerIndex(m, 2, 1, false);
  XiDeclarerCle(m, 2, 1, &m->Texte, sizeof(m->Texte), ComparerChaineCourte);
  XiDeclarerIndex(y, 1, 2, true);
  XiDeclarerCle(y, 1, 1, &y->Ordre, 4, ComparerEntier);
  XiDeclarerCle(y, 1, 2, &y->Type, 4, ComparerCardinal);
  Cardinal famille = 0;
  if (RangFamilleTriSelection != 0 && Familles()) {
    TGardePosition garde(UniteFamilles);
    // When no family has this rank, famille stays 0 and the sort falls back to code or name.
    if (AllerFamilleDeRang(Integer(RangFamilleTriSelection), GF_Matiere)) famille = XiNumeroCourant(Familles());
  }
  if (TableMatieres()) {
    TGardePosition garde(UniteMatieres);
    ParcourirMatieres([&] {
      if (!MatiereCouranteAffichee() || (extraitesSeules && !TableMatieres()->Extraite)) return false;
      std::string tri, entete;
      TextesMatiere(famille, tri, entete);
      *m = LigneSelectionMatiere{};
      // Visible is left at 0 on a subject row, so each group starts closed; the header added next
      // is the row that shows.
      m->Matiere = MatiereCourante();
      Ecrire(m->Texte, tri);
      XiAjouter(m);
      *m = LigneSelectionMatiere{};
      m->Visible = 1;
      if (entete.size() == 1 && entete[0] == '\0') {
        // Written by hand as a length of 1 followed by a zero character, the form
        // TexteEnteteSelection tests for.
        m->Texte[0] = 1;
        m->Texte[1] = 0;
      } else {
        Ecrire(m->Texte, entete);
      }
      XiAjouter(m);  // a header already there is refused by the unique index
      return false;
    });
  }
  if (TableTypologies()) {
    TGardePosition garde(UniteTypologies);
    for (bool lu = XiPremier(TableTypologies(), IndexTypologies::Nom); lu;
         lu = XiSuivant(TableTypologies(), IndexTypologies::Nom)) {
      if (TableTypologies()->Nom[0] == 0 || TableTypologies()->Categorie == 0) continue;
      *y = LigneSelectionType{};
      y->Type = XiNumeroCourant(TableTypologies());
      // The position counts the typologies skipped above too, so Ordre may have gaps: with the
      // third one skipped, the values run 1, 2, 4. Only their order matters.
      y->Ordre = Integer(XiPosition(TableTypologies(), IndexTypologies::Nom));
      XiAjouter(y);
    }
  }
}

Integer NombreLignesSelectionVisibles() {
  if (!M()) return 0;
  // The walk moves the current row, so its number is kept here and read again at the end.
  const Cardinal courant = XiNumeroCourant(M());
  Integer n = 0;
  for (bool lu = XiPremier(M(), 1); lu && M()->Visible; lu = XiSuivant(M(), 1)) ++n;
  XiLire(M(), courant);
  return n;
}

void BasculerGroupeSelection(Cardinal ligne) {
  if (!M() || !XiLire(M(), ligne) || M()->Matiere != 0) return;
  std::vector<Cardinal> matieres;
  // Starts from the header just read and stops at the next header or the end of the table. The
  // numbers are gathered first, so the walk is over before any row is modified.
  for (bool lu = XiSuivant(M(), 2); lu && M()->Matiere != 0; lu = XiSuivant(M(), 2))
    matieres.push_back(XiNumeroCourant(M()));
  for (Cardinal n : matieres) {
    if (!XiLire(M(), n)) continue;
    // Only Visible changes. A subject ticked before its group was closed keeps its tick and still
    // counts in the validation.
    M()->Visible = !M()->Visible;
    XiModifier(M());
  }
}

void BasculerCocheSelection(Cardinal ligne) {
  if (!M() || !XiLire(M(), ligne) || M()->Matiere == 0) return;
  M()->Coche = !M()->Coche;
  XiModifier(M());
}

void BasculerCocheType(Cardinal ligne) {
  if (!Y() || !XiLire(Y(), ligne)) return;
  Y()->Coche = !Y()->Coche;
  XiModifier(Y());
}

bool SelectionModuleValidable() {
  if (!M() || !Y()) return false;
  bool matiere = false, type = false;
  // Hidden rows are visited too, and header rows are ruled out by their zero Matiere.
  PourChaqueCochee(M(), 0, [&] { matiere = matiere || (M()->Matiere != 0 && M()->Coche); });
  PourChaqueCochee(Y(), 0, [&] { type = type || Y()->Coche; });
  return matiere && type;
}

std::string TexteEnteteSelection(const LigneSelectionMatiere& l) {
  if (l.Texte[0] == 1 && l.Texte[1] == 0)
    return TraduireCle(RangFamilleTriSelection != 0 ? Q_CLE_TRADUCTION("SupConstSans_rubrique2")
                                                    : Q_CLE_TRADUCTION("SupConstSans"));
  return AnsiUpperCase(Texte(l.Texte));
}

TResultatSelectionModule ValiderSelectionModule(const std::vector<Cardinal>& elements, Byte genre) {
  TResultatSelectionModule r;
  if (!M() || !Y() || !ApportsMatiere()) return r;
  std::vector<Cardinal> matieres, types;
  // The ticked subjects and typologies are copied into lists first, so the loops below no longer
  // depend on the tables' current rows.
  PourChaqueCochee(M(), 1, [&] {
    if (M()->Matiere != 0 && M()->Coche) matieres.push_back(M()->Matiere);
  });
  PourChaqueCochee(Y(), 1, [&] {
    if (Y()->Coche) types.push_back(Y()->Type);
  });
  TGardePosition garde(UniteApportsMatiere);
  // Every combination is tried, and a refusal does not stop the rest: 2 elements, 3 subjects and 2
  // typologies make 12 attempts.
  for (Cardinal e : elements)
    for (Cardinal m : matieres)
      for (Cardinal t : types) {
        ++r.Essais;
        // A zero duration added to a pair the element has already changes
        // nothing: a refusal too.
        if (AllerApportMatiere(genre, e, m, t) || !AjouterApportPourMatiereEtElement(0, m, e, t, genre)) ++r.Refus;
      }
  return r;
}

std::string MessageEchecSelectionModule(const TResultatSelectionModule& r, const std::vector<Cardinal>& elements,
                                        Byte genre) {
  const bool cursus = genre == GenreApportCursus;
  std::string texte = TraduireCle("EcrLstSelectionModuleMessageEchec") + " ";
  // A single element is named, without figures. Otherwise the counts follow, so 3 refusals out of
  // 12 attempts end the message with "3/12".
  if (elements.size() == 1)
    return texte +
           TraduireCle(cursus ? Q_CLE_TRADUCTION("EcrLstSelectionModuleMessageEchecCursusMono")
                              : Q_CLE_TRADUCTION("EcrLstSelectionModuleMessageEchecMono")) +
           " " + (cursus ? LibelleCursus(elements[0]) : LibelleModule(elements[0]));
  return texte +
         TraduireCle(cursus ? Q_CLE_TRADUCTION("EcrLstSelectionModuleMessageEchecCursusMulti")
                            : Q_CLE_TRADUCTION("EcrLstSelectionModuleMessageEchecMulti")) +
         " : " + std::to_string(r.Refus) + "/" + std::to_string(r.Essais);
}
