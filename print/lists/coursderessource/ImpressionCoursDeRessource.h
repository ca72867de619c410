// The printable of a resource's course list: it owns the options and the
// row builder of its kind, answers the list report's row reads, and runs a
// preview, a print, a PDF file or a mailing. One subclass per kind (the
// cumulated list, the timetable written as a list) declares the fixed
// lines, the columns and their cells; this base runs the sequences.
//
// The print-settings panel's values are the report's (TQRVCLReport:
// ModeSortie 1 printer, 2 e-mail, 3 PDF; TitrePage; ImprimeDate;
// ImprimeNumeroPage); the e-mail target's choices come from CibleEmail.
//
//   p.DefinirRessources(ressources);        // makes the builder
//   if (p.Imprimer(bouton)) ...;            // 1 preview, 2 print / mail / PDF
//   p.LibererConstructeur();
#pragma once

#include <memory>
#include <vector>

#include "print/modele/ConstructeurImpression.h"
#include "print/modele/OptionsCoursDeRessource.h"

class TEtatListe;
class TQRVCLBande;
class TOptionsCibleEmail;
class TTableEmailDestinataires;
class TEmailCoursDeRessource;

class TImpressionCoursDeRessource {
 public:
  virtual ~TImpressionCoursDeRessource();
  TImpressionCoursDeRessource(const TImpressionCoursDeRessource&) = delete;
  TImpressionCoursDeRessource& operator=(const TImpressionCoursDeRessource&) = delete;

  const TGenreImpCours Genre;
  TEtatListe& Etat;
  TOptions& Options() const { return *options_; }
  TConstructeurImpression* Constructeur() const { return constructeur_.get(); }
  // The column identifiers of the kind, in printing order.
  std::vector<Cardinal> Colonnes;
  // The record numbers of the resources to print (a student's for students).
  std::vector<Cardinal> Ressources;
  // 1: every resource in one run (a column); 2: one resource per run of a
  // mailing (a heading line).
  Integer PresentationRessource = 1;
  // The e-mail target's choices and the address book of the fixed
  // addresses (not owned; a mailing needs the first).
  const TOptionsCibleEmail* CibleEmail = nullptr;
  const TTableEmailDestinataires* CarnetAdresses = nullptr;

  // The report's fixed lines from the options.
  virtual void DefinirLignesFixes() = 0;
  // The page title, fixed lines and rows per page of a run.
  virtual void AjusterEnTete(TGenreConstruction genre) = 0;
  // Stores the resources (a kind may reorder them) and makes the builder.
  virtual void DefinirRessources(const std::vector<Cardinal>& ressources) = 0;
  // While the report lays out a page, the band's columns; at any other time
  // only empties them.
  virtual void DefinirColonnes(TQRVCLBande* bande) = 0;

  void LibererConstructeur() { constructeur_.reset(); }
  // Builds the rows of a run for the resources, at the report's rows per page.
  void Construire(TGenreConstruction genre);
  Cardinal LignesParPage() const;
  Cardinal LignesFixes() const;
  // The page's width less both margins, in millimetres.
  Extended LargeurImprimable() const;
  // OnLire: row n becomes the builder's current row.
  bool AllerALigne(Cardinal n);

  // Button 1 previews the whole document (whatever the target); button 2
  // prints, writes the PDF file or mails, by the report's target. False when
  // nothing was printed or sent, or for another target. A page too small
  // for one row is refused (with the frame's message) before any row is
  // built. The builder's rows are freed in every case.
  bool Imprimer(Integer bouton);
  // The mails of the last mailing run (0 before).
  Integer NombreCourriers() const { return nombreCourriers_; }

 protected:
  TImpressionCoursDeRessource(TGenreImpCours genre, TEtatListe& etat, std::unique_ptr<TOptions> options);
  std::unique_ptr<TConstructeurImpression> constructeur_;
  // Sends the mails of a mailing run; tests observe them here. Default:
  // the manager's own send with its report.
  virtual bool EnvoyerCourriers(TEmailCoursDeRessource& gestionnaire);

 private:
  bool ImprimerEmail();
  std::unique_ptr<TOptions> options_;
  Integer nombreCourriers_ = 0;
};
