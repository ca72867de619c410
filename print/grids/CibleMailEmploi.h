// The e-mail target of the timetable print (target slot CibleMailImprimante):
// instead of printing, each resource's pages become PNG pictures (and, when
// asked, a printable MHTML version or one PDF per resource) that a
// TGestionnaireEmailRessource (mail/print/GestionnaireEmail.h) sends as one
// mail per resource and recipient kind in one SMTP session; then the copies
// the e-mail options ask to print (those without an address, or every one)
// go to the printer.
//
//   TRapport rapport;
//   auto* emploi = new TImprimableEmploi(&rapport, std::move(source));
//   TCibleMailImprimanteZVEmploi cible(&rapport);
//   cible.OptionsEmail.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
//   rapport.DefinirCible(&cible);
//   rapport.ExecuterCible();
//
// Nothing is mailed by a user without the right to send mails, nor in
// consultation mode (DroitEnvoiMails).
#pragma once

#include <string>

#include "containers/TableauIndices.h"
#include "mail/print/GestionnaireEmail.h"
#include "print/framework/RapportZV.h"

class TRessourcesGrilles;

class TCibleMailImprimanteZVEmploi : public TCibleRapportImprimanteZV {
 public:
  explicit TCibleMailImprimanteZVEmploi(TRapport* rapport);

  TOptionsCibleEmail OptionsCibleEmail;
  TOptionsEmail OptionsEmail;

  // The printer options of the printed part: those of the print screen's
  // printer target, kept by it (never freed here); nullptr goes back to the
  // target's own, which it uses until given others.
  void DefinirOptionsImprimante(TOptionsCibleImprimante* options) { EmprunterOptionsCible(options); }

  // The e-mail options, then the target's.
  void LireProprietes(const TProprietes& p) override;
  void EcrireProprietes(TProprietes& p) const override;
  // The inherited preparation with early page breaks allowed.
  void Preparer() override;
  // Mails, then prints what the mode asks; true when something was mailed
  // or printed.
  bool Executer() override;

  // The resource's name in a file name: in US-ASCII, blanks as "_" (kinds 0
  // and 2 the resource's name, 6 the student's; other kinds "").
  std::string NomFichierRessource(Cardinal ressource) const;
  // The entries kept for a purpose of TOptionsEmail::EstConcernee, sorted.
  void FiltrerRessources(Integer objet, TTableauIndices& entrees) const;
  // The resource an entry of the grid source stands for: the entry itself,
  // or for a source given as list lines that line's resource (0 for a line
  // that no longer exists).
  Cardinal RessourceDeLEntree(Cardinal entree) const;
  // Why no mail went: nobody chosen, or the resources (at most ten named)
  // for which no chosen recipient has an address.
  std::string RaisonAucunCourrier(const TTableauIndices& entrees) const;

 protected:
  // Prints the laid-out pages on the printer (the inherited printer run).
  virtual bool ImprimerPages();

 private:
  bool EnvoyerCourriers(const TTableauIndices& entrees);
  void CreerImages(TGestionnaireEmailRessource& gestionnaire, Integer objet);
  // The footnotes of the page's grids as the caption of its picture, by the
  // printable's footnote mode (those accumulated to the end: all the
  // resource's on its first and on the last page).
  std::string LegendePage(Integer page, bool nouvelleRessource);
  void CreerPiecesJointesPDF(TCibleRapportPDF& pdf, TGestionnaireEmailRessource& gestionnaire);
  bool ImprimerSansAdresse(const TTableauIndices& entrees);
  TRessourcesGrilles& Source() const;
  Byte GenreGrilles() const;
  // Restricts the grid source to entries of the kind it was given.
  void Restreindre(const TTableauIndices& entrees);

  // The source was given list lines (positions) rather than records.
  bool parPositions_ = false;
};

// "Aucun courrier n'a été envoyé."
extern const char* const TexteAucunCourrierEnvoye;
