// The verification rules of the contributions and of their periods: each
// checks the table's current record and, when correcting, repairs it (most
// by deleting the record).
#include <string>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupApports_p.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupRessource.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "platform/SysUtils.h"

namespace {

TFicheApportMatiere* A() { return ApportsMatiere(); }
TFicheRelationApportPeriode* P() { return RelationsApportPeriode(); }

// Tells whether a record can be read without moving the table. Number 0 counts as unreadable, so a
// rule for which 0 is acceptable has to test it beforehand.
bool Lisible(void* table, Cardinal numero) {
  if (!table || numero == 0) return false;
  TGardePosition garde(table);
  return XiLire(table, numero);
}

// A rule: Controler answers the finding's text (empty: the record is
// sound); Corriger repairs the record. The finding is attached under the
// rule's class name.
class TRegleApport : public TCustomVerifiable {
  Q_CLASS(TRegleApport, TCustomVerifiable)
 public:
  // Common course of the rules: nothing to say without a table or a current record, otherwise
  // Controler judges and Corriger repairs. The finding is returned whether or not the repair was
  // made.
  TResultat* Verifier(TOptionsVerification* options) override {
    void* table = Table();
    if (!table || XiNumeroCourant(table) == 0) return nullptr;
    // The text is built before any repair, because it quotes numbers from the record that Corriger
    // may delete.
    const std::string texte = Controler();
    if (texte.empty()) return nullptr;
    auto* erreur = new TErreur(ClassName());
    erreur->AjouterFils(new TErreur(texte));
    if (options && options->Options.Contains(OV_AvecCorrection)) Corriger();
    return erreur;
  }

 protected:
  virtual void* Table() const = 0;
  // Called once Verifier has checked the table and its current record, which is why the rules read
  // the buffer without testing it.
  virtual std::string Controler() const = 0;
  virtual void Corriger() = 0;
};

// The contribution goes, its periods first; a repair of the data, so no
// right is asked.
class TRegleApportMatiere : public TRegleApport {
  Q_CLASS(TRegleApportMatiere, TRegleApport)
 protected:
  void* Table() const override { return A(); }
  void Corriger() override {
    // The number is kept so that the contribution can be read again after its relations are gone,
    // whatever record is then current. The relations go first because one whose contribution is
    // missing can be neither saved nor loaded.
    const Cardinal numero = UniteApportsMatiere.Courant();
    TEmpilementTraitement traitement(CM_SUPPRIMER_APPORT_MATIERE);
    SupprimerRelationsApportPeriodeDApport(numero);
    if (XiLire(A(), numero)) UniteApportsMatiere.Supprimer();
  }
};

class TVerificateurMatiereApportMatiere : public TRegleApportMatiere {
  Q_CLASS(TVerificateurMatiereApportMatiere, TRegleApportMatiere)
 protected:
  std::string Controler() const override {
    const Cardinal m = A()->Matiere;
    // A subject is mandatory: number 0 is reported like a number that doesn't exist.
    const bool existe = m != 0 && ServicesApports.MatiereExiste(m);
    // The literal is cut after \xE8 because a hexadecimal escape takes in all the hex digits that
    // follow, and "de" would be read as two more. The + binds tighter than ?:, so the number is
    // joined to the error text alone.
    return existe ? "" : "Impossible d'acc\xE8" "der \xE0 la mati\xE8re no = " + IntToStr(Integer(m));
  }
};

class TVerificateurTypeApportMatiere : public TRegleApportMatiere {
  Q_CLASS(TVerificateurTypeApportMatiere, TRegleApportMatiere)
 protected:
  // A contribution without typology is sound (old bases without a default
  // typology read so).
  std::string Controler() const override {
    const Cardinal t = A()->Typologie;
    if (t == 0) return "";
    // Existence is checked before the structure is asked for, so a missing typology gets its own
    // message rather than the one about incompatible structure.
    if (!ServicesApports.TypologieExiste(t))
      return "Impossible d'acc\xE8" "der au type no = " + IntToStr(Integer(t));
    if (StructureDeTypologie(t) == StructureAucune) return "Structure de type incompatible avec l'apport mati\xE8re";
    return "";
  }
};

class TVerificateurGenreApportMatiere : public TRegleApportMatiere {
  Q_CLASS(TVerificateurGenreApportMatiere, TRegleApportMatiere)
 protected:
  std::string Controler() const override {
    // A contribution belongs either to a curriculum or to a module; another kind leads to its
    // deletion when correcting.
    const Byte g = A()->GenreElement;
    return g == GenreApportCursus || g == GenreApportModule ? "" : "Genre apport mati\xE8re incompatible";
  }
};

class TVerificateurNumeroElementApportMatiere : public TRegleApportMatiere {
  Q_CLASS(TVerificateurNumeroElementApportMatiere, TRegleApportMatiere)
 protected:
  std::string Controler() const override {
    const Cardinal e = A()->Element;
    // The kind decides in which table Element is looked up. Any other kind is answered as sound
    // here, since TVerificateurGenreApportMatiere already reports it.
    if (A()->GenreElement == GenreApportCursus)
      return EstCursusExistant(e) ? "" : "Impossible d'acc\xE8" "der au cursus no = " + IntToStr(Integer(e));
    if (A()->GenreElement == GenreApportModule)
      return EstModuleExistant(e) ? "" : "Impossible d'acc\xE8" "der au module no = " + IntToStr(Integer(e));
    return "";
  }
};

class TRegleRelationApportPeriode : public TRegleApport {
  Q_CLASS(TRegleRelationApportPeriode, TRegleApport)
 protected:
  void* Table() const override { return P(); }
  // Default repair of a relation: the current record is deleted. The calendar and tick rules
  // override it, as their faults can be cleared without losing the relation.
  void Corriger() override {
    TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_APPORT_PERIODE);
    UniteRelationsApportPeriode.Supprimer();
  }
};

class TVerificateurRessourceRelationApportPeriode : public TRegleRelationApportPeriode {
  Q_CLASS(TVerificateurRessourceRelationApportPeriode, TRegleRelationApportPeriode)
 protected:
  std::string Controler() const override {
    const Cardinal r = P()->Ressource;
    // Tested before the kind, which can be judged only for a resource that exists.
    if (!EstRessourceExistante(r))
      return "Impossible d'acc\xE8" "der \xE0 la ressource no = " + IntToStr(Integer(r));
    const Byte g = GenreDeRessource(r);
    return g >= GenreClasse && g <= GenrePartieOption ? "" : "Genre de ressource incompatible";
  }
};

class TVerificateurApportMatiereRelationApportPeriode : public TRegleRelationApportPeriode {
  Q_CLASS(TVerificateurApportMatiereRelationApportPeriode, TRegleRelationApportPeriode)
 protected:
  std::string Controler() const override {
    const Cardinal a = P()->Apport;
    // Lisible refuses 0, so a relation without a contribution is also a finding.
    return Lisible(A(), a) ? "" : "Impossible d'acc\xE8" "der \xE0 l'apport mati\xE8re no = " + IntToStr(Integer(a));
  }
};

class TVerificateurCalendrierRelationApportPeriode : public TRegleRelationApportPeriode {
  Q_CLASS(TVerificateurCalendrierRelationApportPeriode, TRegleRelationApportPeriode)
 protected:
  std::string Controler() const override {
    const Cardinal c = P()->Calendrier;
    // Calendar 0 is sound and means that none was chosen.
    return c == 0 || Lisible(Calendriers(), c) ? "" : "Impossible d'acc\xE8" "der au calendrier no =" + IntToStr(Integer(c));
  }
  // Keeps the relation and its tick and clears the calendar with its period, the same result as
  // SupprimerRelationsApportPeriodeDeCalendrier gives when a calendar is deleted.
  void Corriger() override {
    TEmpilementTraitement traitement(CM_SUPPRIMER_RELATION_APPORT_PERIODE_DE_CALENDRIER);
    P()->Calendrier = 0;
    P()->Periode = 0;
    UniteRelationsApportPeriode.Modifier();
  }
};

class TVerificateurCocheRelationApportPeriode : public TRegleRelationApportPeriode {
  Q_CLASS(TVerificateurCocheRelationApportPeriode, TRegleRelationApportPeriode)
 protected:
  std::string Controler() const override {
    // Only a ticked relation is judged. The tick belongs to a TD or option part, and the
    // contribution must have the structure of the same kind: a TD part ticked for a contribution
    // of option structure is a finding.
    if (!P()->Coche) return "";
    const Byte g = GenreDeRessource(P()->Ressource);
    if (g != GenrePartieTD && g != GenrePartieOption) return "Genre d'apport p\xE9riode incompatible ";
    // Stays so when the contribution can't be read, which then comes out as an incompatible
    // structure.
    Byte structure = StructureAucune;
    if (A()) {
      TGardePosition garde(A());
      if (XiLire(A(), P()->Apport)) structure = StructureDeTypologie(A()->Typologie);
    }
    const Byte attendue = g == GenrePartieTD ? StructurePartieTD : StructurePartieOption;
    return structure == attendue ? "" : "Structure d'apport p\xE9riode incompatible";
  }
  // Clears the tick through the ordinary routine, so the relation keeps its calendar and period.
  // Both numbers are passed by value, hence read before that routine reuses the buffer.
  void Corriger() override { CreerRelationApportPeriodeCoche(P()->Ressource, P()->Apport, false); }
};

TNetXi* TableDeNumero(Integer numero) {
  // Answers null without a current base, or when the table of that number is not a TNetXi; the
  // callers then add no rules.
  if (!BaseExiste(NumeroNetBaseCourante)) return nullptr;
  return dynamic_cast<TNetXi*>(NetBaseNumero(NumeroNetBaseCourante)->Table(numero));
}

}  // namespace

namespace apports {

// The rules are new objects at each call and belong to one table, so this has to run again for a
// table declared in another base.
void AjouterVerificateursApports(Integer numeroTable) {
  TNetXi* table = TableDeNumero(numeroTable);
  if (!table) return;
  table->AjouterVerificateur(new TVerificateurMatiereApportMatiere());
  table->AjouterVerificateur(new TVerificateurTypeApportMatiere());
  table->AjouterVerificateur(new TVerificateurGenreApportMatiere());
  table->AjouterVerificateur(new TVerificateurNumeroElementApportMatiere());
}

// Receives the number that Declarer has just returned in DeclarerTableRelationsApportPeriode.
void AjouterVerificateursRelationsApportPeriode(Integer numeroTable) {
  TNetXi* table = TableDeNumero(numeroTable);
  if (!table) return;
  table->AjouterVerificateur(new TVerificateurRessourceRelationApportPeriode());
  table->AjouterVerificateur(new TVerificateurApportMatiereRelationApportPeriode());
  table->AjouterVerificateur(new TVerificateurCalendrierRelationApportPeriode());
  table->AjouterVerificateur(new TVerificateurCocheRelationApportPeriode());
}

}  // namespace apports
