// Mailing a resource's course lists: the texts each kind of list offers to
// each kind of recipient, and the manager of a mailing run, which attaches
// each page picture and the whole document to the mails of the resources
// whose rows lie on it. Pages are pictures and PDF made in memory, never
// files. Names and addresses reach the mails only through the mail
// library, which refuses line breaks in them and escapes the HTML.
//
//   TEmailCoursDeRessource g(options.Email, DocumentPdf, false, true, true, GenreConcerneProfesseur);
//   g.PagesParRessource = &constructeur.PagesParRessource;
//   etat.ExporterPagesPNG(...g.AjouterPagePNG(page, png)...);
//   etat.ExporterPDFFlux(...g.AjouterPDF(pdf)...);
//   g.ConstruireCourriers();
#pragma once

#include <string>
#include <vector>

#include "mail/print/GestionnaireEmail.h"
#include "print/modele/OptionsCoursDeRessource.h"

// The recipient kinds offered and chosen and the text sets (the subject as
// Objet; the heading, a line break and the introduction as Contenu; no
// document name, the document keeping its own) of the cumulated
// list (teachers only can be mailed) and of the timetable written as a list
// (teachers, diplomas, students); the other kinds offer nothing.
void DefinirTextesEmailCumul(TOptionsEmail& options, TGenreImpCours genre);
void DefinirTextesEmailOWK(TOptionsEmail& options, TGenreImpCours genre);

// The name of the picture of page n: "REPORT001.png".
std::string NomPageEmail(Integer page);
// The name of the document attached: "VersionImprimable.pdf".
extern const char* const NomVersionImprimable;

class TEmailCoursDeRessource : public TGestionnaireEmailRessource {
 public:
  using TGestionnaireEmailRessource::TGestionnaireEmailRessource;

  // The builder's pages of each resource (not owned), given before the
  // pages are exported.
  TTableCardinalObjet<std::vector<Cardinal>>* PagesParRessource = nullptr;

  // Page n's picture to the mail of each resource on that page (in the
  // table's order), also to its printable version unless it is a PDF.
  void AjouterPagePNG(Integer page, const std::string& png);
  // The whole document to each resource's mail as its printable version,
  // when that version is a PDF.
  void AjouterPDF(const std::string& pdf);
};
