/*
 * Two rules check the current course record and can repair it. Verifier takes the finding's text
 * from Controler, wraps it in an error under the rule's class name, and calls Corriger only when
 * correction is requested. The rule classes forward to the free functions below, which can also be
 * called directly. All of them work on the record TableCours() points at, so the table must be
 * positioned first.
 */
#include "data/courses/SupVerificationCours.h"

#include "data/courses/Cours_p.h"
#include "data/courses/SupCours.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "database/Verification.h"
#include "framework/Erreur.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/NetXi.h"
#include "platform/SysUtils.h"

namespace {

const TypeDomaineHebdomadaire& Annee() {
  static const TypeDomaineHebdomadaire a = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  return a;
}

// A rule: the finding's text under the rule's class name; with correction
// the record is repaired.
class TRegleCours : public TCustomVerifiable {
  Q_CLASS(TRegleCours, TCustomVerifiable)
 public:
  TResultat* Verifier(TOptionsVerification* options) override {
    // Null means nothing to report. The tests stand here because the Controler and Corriger
    // functions dereference TableCours() unchecked.
    if (!TableCours() || CoursCourant() == 0) return nullptr;
    const std::string texte = Controler();
    if (texte.empty()) return nullptr;
    auto* erreur = new TErreur(ClassName());
    erreur->AjouterFils(new TErreur(texte));
    // The text was built before the repair, so a corrected course is still reported.
    if (options && options->Options.Contains(OV_AvecCorrection)) Corriger();
    return erreur;
  }

 protected:
  virtual std::string Controler() const = 0;
  virtual void Corriger() = 0;
};

class TVerificateurTypologieCours : public TRegleCours {
  Q_CLASS(TVerificateurTypologieCours, TRegleCours)
 protected:
  std::string Controler() const override { return ControlerTypologieCours(); }
  void Corriger() override { CorrigerTypologieCours(); }
};

class TVerificateurDomainesCours : public TRegleCours {
  Q_CLASS(TVerificateurDomainesCours, TRegleCours)
 protected:
  std::string Controler() const override { return ControlerDomainesCours(); }
  void Corriger() override { CorrigerDomainesCours(); }
};

}  // namespace

std::string ControlerTypologieCours() {
  const Cardinal t = TableCours()->Typologie;
  const bool existe = ExisteTypologie(t);
  // The literal is split after \xE8 because "de" are hex digits and would otherwise be read into
  // the escape.
  return existe ? "" : "Impossible d'acc\xE8" "der au type no = " + IntToStr(Integer(t));
}

void CorrigerTypologieCours() {
  TEmpilementTraitement traitement(0x80190205u);
  TableCours()->Typologie = NumeroTypologieParDefaut();
  ModifierCoursCourant();
}

std::string ControlerDomainesCours() {
  const TypeCours& c = *TableCours();
  if (c.Semaines.InclusDans(Annee()) && c.SemainesPotentielles.InclusDans(Annee())) return "";
  return "Probl\xE8me avec du domaine cours ou potentiel non compris dans [1..52]";
}

void CorrigerDomainesCours() {
  TEmpilementTraitement traitement(0x80190200u);
  TypeCours& c = *TableCours();
  // Only the weeks shared with the year stay: {50, 53} becomes {50}.
  c.Semaines = c.Semaines * Annee();
  c.SemainesPotentielles = c.SemainesPotentielles * Annee();
  ModifierCoursCourant();
}

void AjouterVerificateursCours(Integer numeroTable) {
  if (!BaseExiste(NumeroNetBaseCourante) || numeroTable < 0) return;
  // The cast gives null for a table of another type, and then no rule is added.
  auto* table = dynamic_cast<TNetXi*>(NetBaseNumero(NumeroNetBaseCourante)->Table(numeroTable));
  if (!table) return;
  table->AjouterVerificateur(new TVerificateurTypologieCours());
  table->AjouterVerificateur(new TVerificateurDomainesCours());
}
